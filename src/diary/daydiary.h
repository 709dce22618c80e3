#pragma once

#include "core/opresult.h"
#include "diary/daychange.h"
#include "diary/dayfill.h"
#include "diary/daystore.h"
#include "diary/diaryclipboard.h"
#include "diary/diaryenv.h"
#include "diary/openday.h"
#include "diary/templates.h"
#include "diary/totalstypes.h"

#include <QDate>
#include <QObject>
#include <QTime>

#include <functional>

namespace kk {

class Clipboard;
class UsedProducts;
struct EntryProduct;
struct ProductEntry;
struct Session;

// What "Сегодня мой Вес" did to the day.
struct WeightChange {
    bool changed = false; // the day's weight is new and was saved
    bool today = false;   // the day shown is today and a weight was typed: the profile follows
};

// The owner of the open day: its rows, norms and last save. Pages read it through the
// const reads and change it through its operations, each of which checks, changes,
// recalculates, saves and announces the change once with edited().
class DayDiary : public QObject {
    Q_OBJECT
public:
    explicit DayDiary(Session& session, QObject* parent = nullptr);
    ~DayDiary() override;

    const OpenDay& day() const { return m_day; }
    const TextGrid& entries() const { return m_day.sg; }
    const DaySummary& summary() const { return m_day.summary; }
    const DayNorms& norms() const { return m_env.norms; }
    const DaySaveResult& lastSave() const { return m_env.lastSave; }
    QDate date() const { return m_day.date; }
    double kcal() const { return m_day.summary.sums.kcal; }
    int waterMl() const { return m_day.waterMl; }
    // A day file is chosen: changes are saved into it.
    bool hasDayFile() const;

    // The hook of the owners whose rows live in the day (water, activities, readings):
    // runs `change`, which recalculates and saves as it needs; when it returns true the
    // change is announced with edited(). Returns what `change` returned.
    bool apply(const std::function<bool(OpenDay&, DiaryEnv&)>& change);

    // Opening and writing the day.

    // The log-in opens `date` from the session's day file with `norms`. No signal: the
    // log-in announces the whole profile.
    DayLoadResult openAtLogIn(const QDate& date, const DayNorms& norms);
    // Another date: its day file becomes the session's and is read (`plan` sets the
    // weekday's norms first when the weekday plan is on). False when the date is the one
    // already open. `prepare` runs on the loaded day before it is announced. Emits opened().
    bool openDate(const QDate& date, const WeekdayNormsFn& plan,
                  const std::function<void(OpenDay&, DiaryEnv&)>& prepare = {});
    // Reads the open day's file again. Emits opened().
    bool reload();
    // The profile closes: the day is emptied; the workout times become `now`.
    void close(const QTime& now);
    // Writes the day file as the profile's save does; the caller shows a failure.
    DaySaveResult writeFile();
    // Writes the open day now; a failure is shown. No signal: nothing changed.
    DaySaveResult save();
    // The norms the summary is measured against; recalculate() applies them.
    void setNorms(const DayNorms& norms);
    // Recalculates with the current settings and norms; nothing is saved or announced.
    void recalculate();

    // Changes of the entries: each recalculates, saves and emits edited() once when
    // something changed.

    // "Съесть": the entry becomes the top row (see addProductEntry). Refused without
    // words when the name is empty.
    OpResult eat(ProductEntry& entry, EntryProduct& product, UsedProducts& used);
    // "Удалить": the marked entries, else the entry at `currentRow`, after a question.
    bool deleteSelected(int currentRow);
    // The delete picture of the entry at `row`, after a question.
    bool deleteEntry(int row);
    // "Удалить все" / "Очистить всё", after a question.
    bool deleteAll();
    // "Отменить": the diary as it was before the last saved change.
    void undo();
    // The number window: the entry's weight in whole grams, its values from the tables.
    bool setEntryGrams(int row, int grams, const TextGrid& base, const TextGrid& user);
    // The time window (see setEntryTime).
    bool setEntryTime(int row, const QTime& time, bool wholeMeal);
    // The comment window on a comment or additional-field cell.
    bool setEntryText(int row, int column, const QString& text);
    // A click on the reminder or animal-fat cell.
    bool toggleEntryMark(int row, int column);
    // A click on a header cell sorts the entries (nothing is saved; see sortByHeader).
    void sortByColumn(int column, bool& ascending);
    // Pastes the clipboard's lines; returns the number of rows pasted.
    int paste(const QString& text, PasteTime mode, int currentRow, const QTime& picker);
    // "Вырезать".
    bool cut(int currentRow, Clipboard& clipboard);
    // Adds a meal template's rows after a question.
    TemplateStatus loadMealTemplate(const QString& name, const QTime& picker);
    // The meal templates' folder, and the day's entries written as template `name` (asks
    // before replacing one), deleted after a question, renamed to a typed name.
    QString mealTemplatesFolder() const;
    TemplateStatus saveMealTemplate(const QString& name);
    TemplateStatus deleteMealTemplate(const QString& name);
    TemplateStatus renameMealTemplate(const QString& oldName, const QString& typed, QString* newName);
    // Replaces the entries by another day's food lines after a question. Refused for the
    // open day's own file, which would lose the entries' comments and fields.
    bool fillFrom(const QString& sourcePath, FillSource source);
    // An imported diary: `grid` (row 0 its header) replaces the entries, which are then
    // recalculated and saved. Refused when no day file is chosen.
    OpResult replaceGrid(const TextGrid& grid);
    // The day's comment. False when no day file is chosen.
    bool setComment(const QString& text);
    // "Сегодня мой Вес".
    WeightChange setWeight(const QString& text);

    // Selection marks: not part of what is saved, so they are neither saved nor announced;
    // the caller redraws.

    // "Копировать": the marked entries (their marks are cleared), else the current entry.
    bool copy(int currentRow, Clipboard& clipboard);
    // Ctrl or Shift click on an entry: toggles its mark. False when `row` is no entry.
    bool toggleSelection(int row);
    // A plain click: every mark is cleared. False when none was set.
    bool clearSelection();

Q_SIGNALS:
    // The open day changed (and was saved where the operation saves).
    void edited();
    // Another day was opened, or the open one was read again.
    void opened();
    // A save could not create the profile folder (the message was shown): the main window
    // closes.
    void profileFolderFailed();

private:
    friend class Workspace;

    // After a change: a failed profile folder first, then edited().
    void announce();
    // Runs a change of the entries and announces it when it returns true.
    bool change(const std::function<bool()>& run);

    Session& m_session;
    OpenDay m_day;
    DiaryEnv m_env;
};

} // namespace kk
