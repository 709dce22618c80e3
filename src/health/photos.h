#pragma once

#include "core/opresult.h"
#include "core/textgrid.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kk {

struct Session;

// One photo of the list: its file name in the photo folder and the user's comment.
struct PhotoEntry {
    QString name;
    QString comment;
    bool operator==(const PhotoEntry&) const = default;
};

// The grid of the photo page: an empty column, the delete column, the name, the comment.
inline constexpr int kPhotoNameColumn = 2;
inline constexpr int kPhotoCommentColumn = 3;
inline constexpr int kPhotoColumns = 4;

// A name that stays inside the photo folder and can be written to "list.txt": not empty,
// no "/", "\\", ":", ";", no "..", no line break, not only dots and blanks.
bool isSafePhotoName(const QString& name);

// The lines of "photo/list.txt": "name;comment;". A blank line gives nothing; a line whose
// name is not a safe photo name is left out and counted in `leftOut`.
struct PhotoListRead {
    QList<PhotoEntry> entries;
    int leftOut = 0;
};
PhotoListRead readPhotoList(const QStringList& lines);
QStringList photoListLines(const QList<PhotoEntry>& photos);
// Writes "list.txt" into the photo folder of the profile folder (trailing "/").
bool writePhotoList(const QString& profileFolder, const QList<PhotoEntry>& photos, QString* error = nullptr);

// "dd.mm.yyyy n.ext" (`extension` with its dot, lower case as given).
QString photoName(const QDate& date, int number, const QString& extension);
// The name a rename gives: the typed text, with the old name's extension appended when the
// text does not end with it.
QString renamedPhotoName(const QString& typed, const QString& oldName);
// The file a "save as" writes: the chosen path, with the photo's extension appended when
// the chosen one differs.
QString savedPhotoPath(const QString& chosen, const QString& photoName);

// The photo reports of the open profile: the list of "photo/list.txt" (or, without one,
// the pictures of the folder), the current and the previous photo. Every change saves the
// list at once and emits changed().
class Photos : public QObject {
    Q_OBJECT
public:
    explicit Photos(Session& session, QObject* parent = nullptr);

    static QString folder(const QString& profileFolder);
    static QString listPath(const QString& profileFolder);
    QString folderPath() const;

    // Reads the list; photos whose file is gone are not shown. The first one becomes current.
    void load();
    void close();

    const QList<PhotoEntry>& photos() const { return m_photos; }
    int count() const { return static_cast<int>(m_photos.size()); }
    const TextGrid& grid() const { return m_grid; }
    // The full path of the photo of `row`, empty for no such row.
    QString pathOf(int row) const;
    // The first photo of the list whose file exists, or empty.
    QString firstPhotoPath() const;

    // The picture shown and the one shown before it (names; empty when none).
    const QString& current() const { return m_current; }
    const QString& previous() const { return m_previous; }
    QString currentPath() const;
    // Empty when there is none or its file is gone.
    QString previousPath() const;

    // Copies `source` into the photo folder as the next free name of `date`, at the top of
    // the list, and makes it current. The source is never moved or changed.
    OpResult add(const QString& source, const QDate& date);
    // Makes the photo of `row` current; the current one becomes the previous one.
    OpResult select(int row);
    // Renames the photo's file; refused for a name outside the folder or one already taken.
    OpResult rename(int row, const QString& typed);
    OpResult setComment(int row, const QString& text);
    // Asks "Удалить фото "<name>"?", deletes the file and the row; the list file goes with
    // the last photo.
    OpResult remove(int row);
    // Copies the photo to `chosen` (see savedPhotoPath); an existing file is not replaced.
    OpResult saveAs(int row, const QString& chosen);
    // Moves the row `from` to the place `to`.
    OpResult move(int from, int to);
    // Writes the list when an earlier write failed; the error text when it fails again.
    std::optional<QString> saveIfEdited();

Q_SIGNALS:
    void changed();

private:
    bool validRow(int row) const { return row >= 0 && row < m_photos.size(); }
    std::optional<QString> write();
    OpResult saved();
    void publish();

    Session& m_session;
    QList<PhotoEntry> m_photos;
    TextGrid m_grid{kPhotoColumns};
    QString m_current;
    QString m_previous;
    bool m_edited = false;
};

} // namespace kk
