#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace kk {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual void setImage(const QImage& image) = 0;
};

// The desktop's clipboard (needs a QGuiApplication).
std::unique_ptr<Clipboard> makeSystemClipboard();

} // namespace kk
