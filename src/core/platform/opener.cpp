/*
 * Opens files, folders and web addresses with the desktop's default handlers through
 * QDesktopServices. It also starts the first calculator found on the PATH. The calculator is
 * looked up once, when the opener is built, so one installed later is seen only by a new opener.
 */
#include "core/platform/opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace kk {

namespace {

// The first calculator of the common desktops found on the path.
QString findCalculator()
{
    // Names are tried in this order, and the first one found wins.
    for (const char* name : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

class DesktopOpener final : public Opener {
public:
    bool hasCalculator() const override { return !m_calculator.isEmpty(); }
    // Returns false when no calculator was found or it failed to start; it never waits for the
    // calculator to exit.
    bool openCalculator() override { return hasCalculator() && QProcess::startDetached(m_calculator, {}); }
    bool openFile(const QString& path) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    bool openFolder(const QString& path) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    bool openUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }

private:
    QString m_calculator = findCalculator();
};

} // namespace

std::unique_ptr<Opener> makeDesktopOpener()
{
    return std::make_unique<DesktopOpener>();
}

} // namespace kk
