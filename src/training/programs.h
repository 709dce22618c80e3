#pragma once

#include "core/opresult.h"
#include "core/printtable.h"
#include "core/textgrid.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace kk {

struct Session;

// The training programs of the open profile: the user's program files "training2/<name>.csv"
// and the read-only built-in ones of "data/training2/" beside the program (a user program
// hides the built-in one of its name), the program shown with its grid TrenPlan, and the
// program last shown (the machine store's "tren"). Every change is written at once and
// announced with changed().
class TrainingPrograms : public QObject {
    Q_OBJECT
public:
    explicit TrainingPrograms(Session& session, QObject* parent = nullptr);

    static QString userFolder(const QString& profileFolder);
    QString builtinFolder() const;
    QString userPath(const QString& name) const;

    // Lists the programs and shows the one last shown, else the first.
    void load();
    void close();

    // The user programs, then the built-in ones not already listed.
    const QStringList& names() const { return m_names; }
    bool isUserProgram(const QString& name) const;
    bool isBuiltin(const QString& name) const;
    const QString& current() const { return m_current; }
    const TextGrid& grid() const { return m_grid; }
    // A program's rows without showing it (the workout loads it).
    TextGrid rowsOf(const QString& name) const;

    // sComboBox7Change: shows the program (its user file, else the built-in one).
    void select(const QString& name);
    // A new program: the grid and the name are emptied; the file is written once a name is
    // given and an exercise added.
    void newProgram();
    // Adds the exercise to the program `name` (the name box's text): a new name becomes the
    // shown program. Refused with a message for a name a file cannot have.
    OpResult addExercise(const QString& name, const QString& exercise);
    // A set of row `row`, column 2-7; "" clears it. Refused for a text not a set.
    OpResult setSet(int row, int column, const QString& text);
    OpResult setComment(int row, const QString& text);
    // One of techniqueNames() or "".
    OpResult setTechnique(int row, const QString& technique);
    // Asks "Удалить "<name>"?" (the delete icon) and removes the row.
    OpResult deleteRow(int row);
    // The menu's "Удалить": asks "Удалить - <name>?".
    OpResult deleteRowFromMenu(int row);
    // Drags row `from` to the place of `to`.
    OpResult moveRow(int from, int to);
    // Clipboard texts of the menu.
    QString copyRow(int row) const;
    QString copyAll() const;
    // "Вырезать": the row's text without the technique; the row is removed.
    QString cutRow(int row);
    // "Вставить": clipboard lines become rows at `row`. Returns the rows inserted.
    int paste(const QString& text, int row);
    // "Очистить все" after the question.
    OpResult clearAll();
    // The rename: forbidden characters are removed; the old file is deleted and the
    // program saved under the new name.
    OpResult rename(const QString& newName);
    // "Удалить выбранную тренировку" after the question: the user file is deleted.
    OpResult deleteProgram();

    // Outputs of the shown program.
    // The forum text, or nullopt-like empty with the refusal "Список упражнений пуст!".
    OpResult forumText(QString& text) const;
    // Writes "data/share.htm" and "data/share.csv" (a copy of the program file).
    OpResult writeShareFiles() const;
    // Saves the program and copies its file to `path` (an existing file is replaced).
    OpResult exportTo(const QString& path);
    // The file replaces the grid's rows.
    OpResult importFrom(const QString& path);
    PrintTable printTable() const;

Q_SIGNALS:
    void changed();

private:
    bool emptyList() const;
    // Writes the shown program when it has a name; refused with the write failure.
    OpResult save();
    void listPrograms();
    // Renumber, list a new name, save, announce.
    OpResult finish();

    Session& m_session;
    QStringList m_names;
    QStringList m_user;
    QStringList m_builtin;
    QString m_current;
    TextGrid m_grid;
};

} // namespace kk
