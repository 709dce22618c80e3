#pragma once

#include "core/files.h"
#include "core/opresult.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace kk {

struct Session;

// One exercise: "name;muscles;picture;description;link;" in the bases. `muscles` holds
// entries "degree.group" separated by ",", e.g. "1.Грудь,2.Трицепс"; an entry may also name
// the muscle: "1.Грудь : Большая грудная".
struct Exercise {
    QString name;
    QString muscles;
    QString picture;     // file name in "data/ex/", may be empty
    QString description; // simple HTML ("<br>")
    QString link;        // a page with a video, may be empty

    // The stored line, ending with the empty sixth field.
    QString line() const;
    static Exercise fromLine(const QString& line);
    bool operator==(const Exercise&) const = default;
};

// Degree 1 is the main load, 2 a medium one, 3 a light one; 0 an entry without a degree.
inline constexpr int kMainDegree = 1;
inline constexpr int kLightDegree = 3;

// One entry of the muscles field.
struct MuscleEntry {
    int degree = 0;
    QString group; // "Грудь"
    QString muscle; // "Большая грудная" for "Грудь : Большая грудная", else empty
    // What a card shows: the entry after its degree ("Грудь : Большая грудная").
    QString text;
    bool operator==(const MuscleEntry&) const = default;
};

// The entries of a muscles field in order; empty entries are skipped. An entry that does
// not start with a degree digit 1-3 and "." is shown whole: the first such entry counts as
// the main load, later ones have degree 0.
QList<MuscleEntry> parseMuscles(const QString& field);
// The muscles field of chosen groups with degrees: "1.Грудь,3.Плечи".
struct MuscleChoice {
    QString group;
    int degree = 0;
};
QString musclesField(const QList<MuscleChoice>& choices);

// The thirteen muscle groups the add window offers (and "cats.txt" ships).
const QStringList& muscleGroups();
// The category item that lists every exercise.
QString allExercisesItem();

// The scrambled built-in base ":/exercise".
QByteArray exerciseResource();
// The built-in records: unscrambled and sorted by their whole text (Russian order, case
// ignored). Lines without a name are left out.
QList<Exercise> builtinExercises(const QByteArray& resource);

// "userex2.csv" of the data folder (trailing "/"), one file for all profiles.
QString userExercisesPath(const QString& dataFolder);
// "data/ex/" under a folder: the exercise pictures.
QString exercisePictureFolder(const QString& folder);

// The lines of "userex2.csv" as records, in file order. A line without a name, or one with
// text past the sixth field, is counted in `leftOut`: the next save would lose its text.
struct UserExerciseRead {
    QList<Exercise> records;
    int leftOut = 0;
};
UserExerciseRead readUserExerciseLines(const QStringList& lines);
// The lines written for the records; ";" and line breaks inside a field do not survive.
QStringList userExerciseLines(const QList<Exercise>& records);
// Writes "userex2.csv" of the data folder through the safe writer (UTF-8, byte-order mark).
bool writeUserExercises(const QString& dataFolder, const QList<Exercise>& records, QString* error = nullptr);

// What the add window hands over for a new exercise.
struct NewExercise {
    QString name;
    QList<MuscleChoice> muscles; // groups of muscleGroups() with degrees 1-3
    QString picture;             // a file name in the data folder's "data/ex/", or empty
    QString description;
    QString link;
};

// The exercise list: the sorted built-in base, then "userex2.csv" in file order. An exercise
// is addressed by its position; positions change when the user base changes, so other
// features keep names. Changes of the user base are written at once and emit changed().
class ExerciseBase : public QObject {
    Q_OBJECT
public:
    explicit ExerciseBase(Session& session, QObject* parent = nullptr);

    // (Re)loads both bases and the categories of the program's "data/cats.txt". Lines of
    // "userex2.csv" it cannot take are kept beside the file (and the user told) first.
    void loadexe();
    void loadexe(const QByteArray& builtin);
    // Forgets the lists (the profile closes).
    void close();

    int count() const { return static_cast<int>(m_records.size()); }
    int builtinCount() const { return m_builtinCount; }
    bool isUserExercise(int position) const { return position >= m_builtinCount && position < count(); }
    // The record at `position`; an empty one outside the list.
    const Exercise& at(int position) const;
    // The first exercise named exactly `name`, or -1.
    int indexOf(const QString& name) const;
    const QStringList& names() const { return m_names; }
    // "Все упражнения" then the lines of "cats.txt".
    const QStringList& categories() const { return m_categories; }

    // Positions of the exercises that work `category` (any degree); every position for
    // allExercisesItem() or an empty category.
    QList<int> inCategory(const QString& category) const;
    // Positions of the exercises whose name contains `text`, or whose main muscle begins with
    // it (case ignored), in list order.
    QList<int> matching(const QString& text) const;
    QList<MuscleEntry> muscles(int position) const { return parseMuscles(at(position).muscles); }
    // The exercise's picture: the data folder's "data/ex/" first, then the program folder's;
    // empty when neither holds it.
    QString picturePath(int position) const;

    // The user's exercises (the add window's grid).
    QList<Exercise> userExercises() const { return m_records.mid(m_builtinCount); }
    // Adds an exercise to "userex2.csv". Refused with a message for an empty name, a name the
    // list holds already (case ignored), a group not offered or a degree not 1-3, or a file
    // that cannot be written. ";" and line breaks in the texts become "," and blanks.
    OpResult addExercise(const NewExercise& exercise);
    // Deletes user exercise `row` (0 = the first of "userex2.csv") after the question
    // "Удалить - <name>?".
    OpResult deleteUserExercise(int row);
    // Copies a picture file into the data folder's "data/ex/" (an existing file of that name
    // is kept) and gives its file name. Refused for a file that is not a PNG or JPEG picture.
    OpResult importPicture(const QString& sourcePath, QString* fileName);

Q_SIGNALS:
    // The list was loaded, closed or changed.
    void changed();

private:
    OpResult writeUser(const QList<Exercise>& user);
    void setRecords(QList<Exercise> builtin, const QList<Exercise>& user);

    Session& m_session;
    QList<Exercise> m_records;
    QStringList m_names;
    QStringList m_categories;
    int m_builtinCount = 0;
};

} // namespace kk
