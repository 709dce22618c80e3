/*
 * Keeps the photo list of the open profile: a text file of "name;comment;" lines in the profile's
 * photo folder, the pictures beside it, and the names of the current and previous photo. load()
 * reads the list, hides entries whose file is gone, and scans the folder only when the list yields
 * no lines at all. Methods that change the list first change the files on disk where needed, then
 * m_photos, then call saved(), which writes the list and rebuilds the grid. isSafePhotoName guards
 * names that are read, written or typed, so a name cannot leave the folder or split a list line. A
 * failed write leaves m_edited set so saveIfEdited() can try again.
 */
#include "health/photos.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/nameorder.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/setaside.h"
#include "core/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kk {

namespace {

// The extension of a file name with its dot, or empty.
QString extensionOf(const QString& name)
{
    // suffix() is the part after the last dot, with its case kept. For example, "a.b.JPG" gives
    // ".JPG", and "photo" gives an empty result, so no lone dot is returned.
    const QString suffix = QFileInfo(name).suffix();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
}

// The pictures of a folder without a list: ".png", then ".jpg", then ".jpeg", each by name.
QList<PhotoEntry> picturesOf(const QString& folder)
{
    QList<PhotoEntry> out;
    const QDir dir(folder);
    const QCollator collator = nameCollator();
    // The patterns are taken one after another, so every ".png" comes before any ".jpg", and each
    // group is sorted on its own.
    for (const char* pattern : {"*.png", "*.jpg", "*.jpeg"}) {
        QStringList names = dir.entryList({QLatin1String(pattern)}, QDir::Files);
        // QCollator works as the comparator here, so the order follows nameCollator() rather than
        // QDir's own listing order.
        std::sort(names.begin(), names.end(), collator);
        // Unsafe names are skipped here, so they never reach m_photos and are never written to the
        // list.
        for (const QString& name : names)
            if (isSafePhotoName(name))
                out.append({name, QString()});
    }
    return out;
}

} // namespace

bool isSafePhotoName(const QString& name)
{
    // ".." anywhere is refused, so "a..b.jpg" is refused as well as "../x.jpg".
    if (name.trimmed().isEmpty() || name.contains(QLatin1String("..")))
        return false;
    // ';' would split the list line, a line break would split the file, and the separators and ':'
    // could point outside the folder.
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c == u';' || c == u'\r' || c == u'\n' || c == QChar(0))
            return false;
    // "." or " . " name the folder itself.
    return !QString(name).remove(u'.').trimmed().isEmpty();
}

PhotoListRead readPhotoList(const QStringList& lines)
{
    PhotoListRead out;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        // Field 0 is the name and field 1 the comment, matching the "name;comment;" lines that
        // photoListLines produces.
        const QString name = getparam(line, 0);
        if (!isSafePhotoName(name)) {
            // A line is only counted and not kept. This lets load() deal with lines that the next
            // write would otherwise drop.
            ++out.leftOut;
            continue;
        }
        out.entries.append({name, getparam(line, 1)});
    }
    return out;
}

QStringList photoListLines(const QList<PhotoEntry>& photos)
{
    QStringList lines;
    for (const PhotoEntry& p : photos)
        if (isSafePhotoName(p.name))
            lines.append(p.name + QLatin1Char(';') + storableField(p.comment) + QLatin1Char(';'));
    return lines;
}

bool writePhotoList(const QString& profileFolder, const QList<PhotoEntry>& photos, QString* error)
{
    return writeTextFile(Photos::listPath(profileFolder), photoListLines(photos), error);
}

QString photoName(const QDate& date, int number, const QString& extension)
{
    // With number 3 and ".jpg" this gives the formatted date, a space, then "3.jpg". An empty
    // extension gives just the date and number, which add() uses as a base name.
    return formatDate(date) + QLatin1Char(' ') + QString::number(number) + extension;
}

QString renamedPhotoName(const QString& typed, const QString& oldName)
{
    const QString text = typed.trimmed();
    const QString ext = extensionOf(oldName);
    // If the old name is "x.jpg", typing "Beach" gives "Beach.jpg" and typing "beach.JPG" is kept
    // as typed. An old name without an extension keeps the typed text.
    if (ext.isEmpty() || text.endsWith(ext, Qt::CaseInsensitive))
        return text;
    return text + ext;
}

QString savedPhotoPath(const QString& chosen, const QString& photoName)
{
    const QString ext = extensionOf(photoName);
    // For a photo "x.png", the path "pic" becomes "pic.png" and "pic.PNG" stays as it is.
    // "pic.jpg" becomes "pic.jpg.png" because the extensions differ.
    if (ext.isEmpty() || extensionOf(chosen).compare(ext, Qt::CaseInsensitive) == 0)
        return chosen;
    return chosen + ext;
}

Photos::Photos(Session& session, QObject* parent) : QObject(parent), m_session(session) {}

QString Photos::folder(const QString& profileFolder)
{
    // The result is a plain concatenation, so profileFolder must already end with a separator.
    return profileFolder + QStringLiteral("photo/");
}

QString Photos::listPath(const QString& profileFolder)
{
    return folder(profileFolder) + QStringLiteral("list.txt");
}

QString Photos::folderPath() const
{
    return folder(m_session.profileFolder());
}

void Photos::load()
{
    const QString dir = folderPath();
    const QString file = listPath(m_session.profileFolder());
    // One set-aside target, holding the prompts and a single timestamp, serves both the
    // unreadable-file path and the dropped lines.
    const SetAsideTo to{&m_session.prompts, m_session.clock.now()};
    const PhotoListRead read = readPhotoList(loadOrSetAside(file, fallbackCodepage(m_session), to));
    if (read.leftOut > 0)
        keepDroppedLines(file, read.leftOut, to);
    m_photos.clear();
    // A photo deleted outside the program is not shown; the others keep their order.
    for (const PhotoEntry& p : read.entries)
        if (QFileInfo(dir + p.name).isFile())
            m_photos.append(p);
    // The folder is scanned only when the file gave no lines at all, as with a missing or blank
    // list. A list whose photos have all gone stays empty and is not replaced by a scan.
    if (read.entries.isEmpty() && read.leftOut == 0)
        m_photos = picturesOf(dir);
    // After a load there is no previous photo, and the first listed photo becomes current.
    m_previous.clear();
    m_current = !m_photos.isEmpty() ? m_photos.first().name : QString();
    m_edited = false;
    publish();
}

// Only the in-memory state is emptied, and nothing is written. publish() then empties the grid.
void Photos::close()
{
    m_photos.clear();
    m_current.clear();
    m_previous.clear();
    m_edited = false;
    publish();
}

QString Photos::pathOf(int row) const
{
    return validRow(row) ? folderPath() + m_photos.at(row).name : QString();
}

QString Photos::firstPhotoPath() const
{
    // Rows are checked in list order. A row whose file vanished after load() is passed over in
    // favour of the next one.
    for (int r = 0; r < count(); ++r)
        if (QFileInfo(pathOf(r)).isFile())
            return pathOf(r);
    return QString();
}

QString Photos::currentPath() const
{
    return m_current.isEmpty() ? QString() : folderPath() + m_current;
}

QString Photos::previousPath() const
{
    // Unlike currentPath(), this checks that the file still exists and returns empty when it is
    // gone.
    if (m_previous.isEmpty() || !QFileInfo(folderPath() + m_previous).isFile())
        return QString();
    return folderPath() + m_previous;
}

std::optional<QString> Photos::write()
{
    const QString file = listPath(m_session.profileFolder());
    QString error;
    bool ok = true;
    if (m_photos.isEmpty()) {
        // No photo left: no list either. A list that cannot be read waits for the user.
        error = refusalToReplace(file);
        if (error.isEmpty() && QFile::exists(file) && !QFile::remove(file))
            error = QStringLiteral("файл не удаляется");
        ok = error.isEmpty();
    } else {
        ok = writePhotoList(m_session.profileFolder(), m_photos, &error);
    }
    // m_edited holds only whether the last write failed, and saveIfEdited() reads it.
    m_edited = !ok; // the next save tries again
    if (!ok)
        return writeFailureText(file, error);
    return std::nullopt;
}

void Photos::publish()
{
    m_grid.clear();
    for (const PhotoEntry& p : m_photos)
        m_grid.appendRow({QString(), QString(), p.name, p.comment});
    Q_EMIT changed();
}

OpResult Photos::saved()
{
    const std::optional<QString> error = write();
    // The grid is rebuilt even after a failed write, because m_photos has already changed.
    publish();
    return error ? OpResult::refused(*error) : OpResult::done();
}

std::optional<QString> Photos::saveIfEdited()
{
    if (!m_edited)
        return std::nullopt;
    return write();
}

OpResult Photos::add(const QString& source, const QDate& date)
{
    // An empty source is refused without a message.
    if (source.isEmpty())
        return OpResult::refused();
    if (!QFileInfo(source).isFile())
        return OpResult::refused(QStringLiteral("Файл \"%1\" не найден").arg(source));
    if (!date.isValid())
        return OpResult::refused(QStringLiteral("Неверная дата фото"));
    const QString dir = folderPath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dir))
        return OpResult::refused(
            QStringLiteral("Не удалось создать папку %1").arg(QDir::toNativeSeparators(dir)));
    const QString ext = extensionOf(QFileInfo(source).fileName());
    // The smallest number no photo of that date uses, whatever its extension.
    const QDir folder(dir);
    // A number counts as taken when a file with that base exists in any extension, or when a list
    // entry has that base. For example, with "<date> 1.jpg" on disk and "<date> 2.png" listed, the
    // new photo gets 3.
    int n = 1;
    auto taken = [&](int k) {
        const QString base = photoName(date, k, QString());
        if (QFileInfo::exists(dir + base + ext) || !folder.entryList({base + QStringLiteral(".*")}).isEmpty())
            return true;
        for (const PhotoEntry& p : m_photos)
            if (QFileInfo(p.name).completeBaseName() == base)
                return true;
        return false;
    };
    while (taken(n))
        ++n;
    const QString name = photoName(date, n, ext);
    QFile in(source);
    // QFile::copy never writes over an existing file.
    if (!in.copy(dir + name))
        return OpResult::refused(QStringLiteral("Не удалось скопировать фото в %1: %2")
                                     .arg(QDir::toNativeSeparators(dir + name), in.errorString()));
    // New photos go to the top of the list.
    m_photos.prepend({name, QString()});
    if (m_current != name)
        m_previous = m_current;
    m_current = name;
    return saved();
}

// Only the current and previous names change, so the grid is rebuilt but the list is not written.
OpResult Photos::select(int row)
{
    // A row that is already current, or whose file is gone, is refused without a message.
    if (!validRow(row) || m_photos.at(row).name == m_current || !QFileInfo(pathOf(row)).isFile())
        return OpResult::refused();
    m_previous = m_current;
    m_current = m_photos.at(row).name;
    publish();
    return OpResult::done();
}

OpResult Photos::rename(int row, const QString& typed)
{
    if (!validRow(row) || typed.trimmed().isEmpty())
        return OpResult::refused();
    const QString old = m_photos.at(row).name;
    const QString name = renamedPhotoName(typed, old);
    if (!isSafePhotoName(name))
        return OpResult::refused(
            QStringLiteral("Имя фото не может содержать \"/\", \"\\\", \":\", \";\" и \"..\""));
    if (name == old)
        return OpResult::done();
    const QString dir = folderPath();
    // When only the case changes, the file found under the new name may be the old file itself, so
    // the disk check below is skipped.
    const bool sameFile = name.compare(old, Qt::CaseInsensitive) == 0; // only the case changes
    bool listed = false;
    for (int r = 0; r < count(); ++r)
        listed = listed || (r != row && m_photos.at(r).name.compare(name, Qt::CaseInsensitive) == 0);
    if (listed || (!sameFile && QFileInfo::exists(dir + name)))
        return OpResult::refused(QStringLiteral("Фото с именем \"%1\" уже есть").arg(name));
    // When the file is already gone, only the list entry is renamed.
    if (QFileInfo(dir + old).isFile()) {
        QFile file(dir + old);
        if (!file.rename(dir + name))
            return OpResult::refused(
                QStringLiteral("Не удалось переименовать фото \"%1\": %2").arg(old, file.errorString()));
    }
    m_photos[row].name = name;
    // current and previous store names, so they must follow the rename or they would point at
    // nothing.
    if (m_current == old)
        m_current = name;
    if (m_previous == old)
        m_previous = name;
    return saved();
}

OpResult Photos::setComment(int row, const QString& text)
{
    if (!validRow(row))
        return OpResult::refused();
    // The text is compared after storableField, so a text that stores the same way causes no
    // write.
    const QString comment = storableField(text);
    if (m_photos.at(row).comment == comment)
        return OpResult::done();
    m_photos[row].comment = comment;
    return saved();
}

OpResult Photos::remove(int row)
{
    if (!validRow(row))
        return OpResult::refused();
    const QString name = m_photos.at(row).name;
    if (!m_session.prompts.confirm(QStringLiteral("Удалить фото \"") + name + QStringLiteral("\"?")))
        return OpResult::refused();
    QFile file(pathOf(row));
    // A file that is already missing does not block removing its row.
    if (file.exists() && !file.remove())
        return OpResult::refused(
            QStringLiteral("Не удалось удалить фото \"%1\": %2").arg(name, file.errorString()));
    m_photos.removeAt(row);
    if (m_current == name)
        m_current.clear();
    if (m_previous == name)
        m_previous.clear();
    // When this was the last row, write() deletes the list file instead of writing an empty one.
    return saved();
}

OpResult Photos::saveAs(int row, const QString& chosen)
{
    if (!validRow(row) || chosen.isEmpty())
        return OpResult::refused();
    // The list is not changed, so nothing is saved or published afterwards.
    const QString target = savedPhotoPath(chosen, m_photos.at(row).name);
    if (QFileInfo::exists(target))
        return OpResult::refused(
            QStringLiteral("Файл %1 уже существует").arg(QDir::toNativeSeparators(target)));
    QFile file(pathOf(row));
    if (!file.copy(target))
        return OpResult::refused(QStringLiteral("Не удалось сохранить фото в %1: %2")
                                     .arg(QDir::toNativeSeparators(target), file.errorString()));
    return OpResult::done();
}

OpResult Photos::move(int from, int to)
{
    if (!validRow(from) || !validRow(to))
        return OpResult::refused();
    if (from == to)
        return OpResult::done();
    // QList::move puts the item at index `to`. For example, move(0, 2) on [a, b, c] gives [b, c,
    // a].
    m_photos.move(from, to);
    return saved();
}

} // namespace kk
