#include "core/platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kk {

namespace {

// Implements Clipboard by forwarding each call to the application's system clipboard;
// makeSystemClipboard returns it as an owned object.
class SystemClipboard final : public Clipboard {
public:
    QString text() const override { return QGuiApplication::clipboard()->text(); }
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    void setImage(const QImage& image) override { QGuiApplication::clipboard()->setImage(image); }
};

} // namespace

std::unique_ptr<Clipboard> makeSystemClipboard()
{
    return std::make_unique<SystemClipboard>();
}

} // namespace kk
