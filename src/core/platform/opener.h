#pragma once

#include <QString>

#include <memory>

namespace kk {

// Opens files, folders and web addresses with the desktop's associated programs.
class Opener {
public:
    virtual ~Opener() = default;
    virtual bool openFile(const QString& path) = 0;
    virtual bool openFolder(const QString& path) = 0;
    virtual bool openUrl(const QString& url) = 0;
    // The desktop's calculator: whether one is installed, and starting it.
    virtual bool hasCalculator() const = 0;
    virtual bool openCalculator() = 0;
};

std::unique_ptr<Opener> makeDesktopOpener();

} // namespace kk
