#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kk::test {

// Makes a file immutable while it lives: it can be read but neither renamed nor replaced,
// even by root, as a file another program holds open is on some systems. `ok()` is false
// where the file system or the user's rights do not allow it (the test then skips).
class PinnedFile {
public:
    explicit PinnedFile(const QString& path) : m_path(QFile::encodeName(path)) { m_ok = set(true); }
    ~PinnedFile() { release(); }
    PinnedFile(const PinnedFile&) = delete;
    PinnedFile& operator=(const PinnedFile&) = delete;

    bool ok() const { return m_ok; }
    void release()
    {
        if (m_ok)
            set(false);
        m_ok = false;
    }

private:
    bool set(bool on) const
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QByteArray m_path;
    bool m_ok = false;
};

} // namespace kk::test
