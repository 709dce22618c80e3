#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>
#include <QStringList>

namespace kk {

enum class FallbackCodepage { Windows1251, System };

// Text files larger than this are not read.
inline constexpr qint64 kMaxTextFileSize = 512LL * 1024 * 1024;

// Reads a text file as lines: strict UTF-8 first (a byte-order mark is honoured), then,
// when the bytes are not valid UTF-8, as single-byte text. Any line end is accepted and
// a final line end adds no empty line. A missing, unreadable or oversized file gives
// no lines and `ok` false.
QStringList TryToLoadFile(const QString& path, FallbackCodepage fallback = FallbackCodepage::Windows1251,
                          bool* ok = nullptr);
QStringList decodeLines(const QByteArray& bytes, FallbackCodepage fallback = FallbackCodepage::Windows1251);

struct TextWriteOptions {
    bool bom = true;  // UTF-8 byte-order mark
    bool crlf = true; // line ends
};

// A NUL character is written as a blank.
QByteArray encodeLines(const QStringList& lines, const TextWriteOptions& options = {});

// Writes the lines atomically (QSaveFile): the old file stays whole until the new one is
// complete. Creates missing parent folders. Never writes over a file that cannot be read
// (unreadableReason): that one waits for the user to move it. Returns false with a reason
// in `error`.
bool writeTextFile(const QString& path, const QStringList& lines, QString* error = nullptr,
                   const TextWriteOptions& options = {});
// Why the file at `path` must not be replaced or removed now, or empty: it exists and cannot
// be read (see unreadableReason), so it is left for the user to move.
QString refusalToReplace(const QString& path);
bool writeBinaryFile(const QString& path, const QByteArray& data, QString* error = nullptr);
// Encodes the picture (`format` such as "JPG" or "PNG", `quality` 0-100 or -1 for the
// default) and writes it as writeBinaryFile does.
bool writeImageFile(const QString& path, const QImage& image, const char* format, int quality,
                    QString* error = nullptr);
// Writes to an open device and checks the byte count; used by writeTextFile and tests.
bool writeAll(QIODevice& device, const QByteArray& data, QString* error = nullptr);

// Recursive delete. `clearReadOnly` makes entries writable first; `stopAtFirstFailure`
// ends the walk at the first entry that cannot be removed; `removeItself` removes the
// emptied folder too. A folder that does not exist gives false.
bool deleteFolder(const QString& folder, bool clearReadOnly, bool stopAtFirstFailure, bool removeItself);

} // namespace kk
