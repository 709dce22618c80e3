/*
 * Reads text files into lines and writes text, binary and image files, and deletes folder trees.
 * Reading tries strict UTF-8 first and falls back to a single-byte codepage, then splits on any
 * line end. Writing encodes lines to UTF-8 with an optional byte-order mark and CRLF ends, then
 * passes the bytes to writeBinaryFile. That function creates parent folders and writes through
 * QSaveFile, so the target changes only on commit. writeTextFile first asks refusalToReplace
 * whether an unreadable file is in the way. Failures return false and put a Russian reason from
 * fileErrorText into the optional error string.
 */
#include "core/files.h"

#include "core/cp1251.h"
#include "core/setaside.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>

namespace kk {

namespace {

// CR, LF and CRLF each end one line. Consecutive ends give empty lines, and a final end adds
// nothing. Example: "a\r\nb\n\nc" gives "a", "b", "", "c". Empty text gives no lines.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    int start = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            // The LF of a CRLF pair is skipped so that it does not close an extra empty line.
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // Text after the last line end becomes the final line; text ending on a line end adds nothing
    // here.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

QStringList decodeLines(const QByteArray& bytes, FallbackCodepage fallback)
{
    // The decoder keeps the byte-order mark so that exactly one is removed below.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    // Stateless decoding reports invalid UTF-8 through hasError, and then the whole array is
    // decoded again by the fallback, so no line mixes both decodings.
    if (utf8.hasError()) {
        if (fallback == FallbackCodepage::System) {
            QStringDecoder system(QStringDecoder::System);
            text = system.decode(bytes);
        } else {
            text = cp1251::decode(bytes);
        }
    } else if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    return splitLines(text);
}

QStringList TryToLoadFile(const QString& path, FallbackCodepage fallback, bool* ok)
{
    if (ok)
        *ok = false;
    QFile file(path);
    // The size is checked before reading, so an oversized file is never loaded into memory and
    // reports not ok, like a missing one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxTextFileSize)
        return {};
    const QByteArray bytes = file.readAll();
    // ok turns true once the bytes are read, whatever their encoding; an empty file gives ok with
    // no lines.
    if (ok)
        *ok = true;
    return decodeLines(bytes, fallback);
}

QByteArray encodeLines(const QStringList& lines, const TextWriteOptions& options)
{
    QString text;
    // The capacity covers the byte-order mark plus each line with up to two end characters.
    qsizetype total = 1;
    for (const QString& l : lines)
        total += l.size() + 2;
    text.reserve(total);
    if (options.bom)
        text.append(QChar(0xFEFF));
    const QLatin1String end = options.crlf ? QLatin1String("\r\n") : QLatin1String("\n");
    for (const QString& l : lines) {
        text.append(l);
        text.append(end);
    }
    // A NUL byte marks a file as unreadable (binary junk): a typed or pasted one is written as a blank.
    text.replace(QChar(0), QLatin1Char(' '));
    // Every line, the last included, gets the line end, so decodeLines reads back the same list
    // when no line holds CR, LF or NUL.
    return text.toUtf8();
}

namespace {

// The reason shown to the user, in the program's language: from the system's error code
// when it tells more, else from the file's error kind.
QString fileErrorText(QFileDevice::FileError e, int systemError = 0)
{
    // A zero or unlisted systemError falls through to the switch on the error kind.
    switch (systemError) {
    case ENOSPC:
        return QStringLiteral("на диске нет места");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    default:
        break;
    }
    switch (e) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("нет прав на запись");
    case QFileDevice::OpenError:
        return QStringLiteral("файл не открывается для записи");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return QStringLiteral("ошибка записи, возможно, диск заполнен");
    case QFileDevice::RenameError:
        return QStringLiteral("не удалось заменить старый файл новым");
    default:
        return QStringLiteral("ошибка файловой системы");
    }
}

} // namespace

// Loops because a device may accept fewer bytes than asked; each call resumes at the first
// unwritten byte. A result of 0 or -1 stops the loop, so a device that takes nothing cannot spin
// it. Empty data returns true.
bool writeAll(QIODevice& device, const QByteArray& data, QString* error)
{
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 n = device.write(data.constData() + done, data.size() - done);
        if (n <= 0) {
            // errno is read straight after the failing write, before another call can change it.
            const int systemError = errno;
            if (error) {
                // A device that is not a QFileDevice, such as a buffer, is reported as a write
                // error.
                auto* file = qobject_cast<QFileDevice*>(&device);
                *error = fileErrorText(file ? file->error() : QFileDevice::WriteError, systemError);
            }
            return false;
        }
        done += n;
    }
    return true;
}

bool writeImageFile(const QString& path, const QImage& image, const char* format, int quality, QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is encoded in memory first, so an encoding failure leaves the target untouched.
    // The bytes then take the same atomic path as any other file.
    if (!image.save(&buffer, format, quality)) {
        if (error)
            *error = QStringLiteral("не удалось закодировать изображение");
        return false;
    }
    return writeBinaryFile(path, bytes, error);
}

bool writeBinaryFile(const QString& path, const QByteArray& data, QString* error)
{
    const QFileInfo info(path);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("не удалось создать папку \"%1\"")
                         .arg(QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    QSaveFile file(path);
    // errno is cleared before open and commit so that a code left over from earlier calls is not
    // taken as this failure's cause.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int systemError = errno;
        if (error)
            *error = fileErrorText(file.error(), systemError);
        return false;
    }
    if (!writeAll(file, data, error)) {
        // Discards the partial write so that the old file stays as it was.
        file.cancelWriting();
        return false;
    }
    errno = 0;
    // The target is replaced only here; if commit fails, the old file is unchanged.
    if (!file.commit()) {
        const int systemError = errno;
        if (error)
            *error = fileErrorText(file.error(), systemError);
        return false;
    }
    return true;
}

QString refusalToReplace(const QString& path)
{
    // A file that cannot be read is set aside when it is loaded; one still in place could
    // not be moved, and stays as it is until the user has moved it.
    const QFileInfo info(path);
    // A missing path or a folder gives no refusal. Only an existing file with a non-empty
    // unreadableReason blocks the write.
    if (!info.exists() || info.isDir())
        return {};
    const QString reason = unreadableReason(path);
    if (reason.isEmpty())
        return {};
    return QStringLiteral("файл не читается (%1) и не будет перезаписан, пока он на месте: "
                          "переместите или переименуйте его")
        .arg(reason);
}

bool writeTextFile(const QString& path, const QStringList& lines, QString* error,
                   const TextWriteOptions& options)
{
    // The check runs before encoding, so an unreadable file is never replaced, even by identical
    // lines.
    if (const QString refusal = refusalToReplace(path); !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    return writeBinaryFile(path, encodeLines(lines, options), error);
}

bool deleteFolder(const QString& folder, bool clearReadOnly, bool stopAtFirstFailure, bool removeItself)
{
    QDir dir(folder);
    if (!dir.exists())
        return false;
    // The folder's own bits are widened first, because owner write and execute are needed to
    // remove its entries.
    if (clearReadOnly)
        QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::WriteOwner |
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    bool allOk = true;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& e : entries) {
        const QString path = e.absoluteFilePath();
        // Links get no permission change and are not followed. setPermissions would reach the
        // target, and a link to a folder is removed as a file, leaving its target.
        if (clearReadOnly && !e.isSymLink())
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner |
                                            QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        bool ok;
        if (e.isDir() && !e.isSymLink())
            ok = deleteFolder(path, clearReadOnly, stopAtFirstFailure, true);
        else
            ok = QFile::remove(path);
        if (!ok) {
            allOk = false;
            if (stopAtFirstFailure)
                return false;
        }
    }
    // The folder is removed through its parent with rmdir, which works only on an empty folder;
    // after any failure it is kept.
    if (allOk && removeItself) {
        const QString name = dir.dirName();
        QDir parent(dir);
        if (!parent.cdUp() || !parent.rmdir(name))
            return false;
    }
    // Without stopAtFirstFailure the walk removes what it can and still reports false.
    return allOk;
}

} // namespace kk
