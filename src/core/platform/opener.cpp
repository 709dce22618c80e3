#include "core/platform/opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace kk {

namespace {

class DesktopOpener final : public Opener {
public:
    bool openFile(const QString& path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
    bool openFolder(const QString& path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
    bool openUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
};

} // namespace

std::unique_ptr<Opener> makeDesktopOpener()
{
    return std::make_unique<DesktopOpener>();
}

} // namespace kk
