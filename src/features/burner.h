#pragma once

#include "core/opresult.h"
#include "core/textgrid.h"
#include "diary/daychange.h"
#include "diary/templates.h"
#include "training/activitybase.h"

#include "training/activitygrid.h"
#include <functional>

#include <QList>
#include <QObject>

namespace kk {

class DayDiary;
struct Session;

// What "Сжечь!" did: refused with the message of the field to fix, or logged. A logged
// activity whose user rate could not be written to "userburn.csv" is done with the
// message of that failure.
struct BurnReply : OpResult {
    BurnStatus status = BurnStatus::Ignored;
};

// The owner of the burner: the activity bases (built-in and "userburn.csv") and the open
// day's activity rows. Its operations change the rows through the day's owner, which
// saves the day and announces the change with DayDiary::edited().
class Burner : public QObject {
    Q_OBJECT
public:
    Burner(DayDiary& diary, Session& session, QObject* parent = nullptr);
    ~Burner() override;

    const ActivityBases& bases() const { return m_bases; }
    const TextGrid& activities() const;
    // The body weight the figures are calculated with.
    double weight() const;
    // The burned total and the tab's texts for the rows as they are.
    BurnerLabels labels() const;
    // The chooser under the activity name for the typed text.
    ChooserResult choose(const QString& text, int chooserCount) const;
    // The kcal of the hours and minutes fields at `rate`.
    int kcalFor(const QString& hours, const QString& minutes, double rate) const;
    bool rowHasName(int row) const;
    bool hasMarks() const;
    // The user's own activities as the add window lists them (read from "userburn.csv").
    QList<UserActivity> userActivities() const;

    // Both bases of the data folder, at the log-in; forgotten when the profile closes.
    void loadBases();
    void closeBases();

    // The burner page's date: the day's owner opens it and the activities' kcal are counted
    // again for the profile's weight before the day is announced.
    bool openDate(const QDate& date, const WeekdayNormsFn& plan);

    // "Сжечь!": checks the fields, logs the row and keeps the user's rate in step.
    BurnReply burn(const BurnInput& in);
    // Removes row `row`; refused for a row without an activity.
    OpResult deleteRow(int row);
    OpResult deleteMarked();
    OpResult deleteAll();
    // The clipboard's activity lines inserted at `row`; refused when none was usable.
    OpResult paste(const QString& text, int row);
    // New minutes of a row (its kcal follow); refused beyond a day or for an empty row.
    OpResult setMinutes(int row, int minutes);
    OpResult setComment(int row, const QString& text);
    // The activity template `name` appended to the day.
    TemplateStatus loadTemplate(const QString& name);
    // The activity templates' folder; the day's activities written as template `name`
    // (asks before replacing one); a template deleted after a question.
    QString templatesFolder() const;
    TemplateStatus saveTemplate(const QString& name);
    TemplateStatus deleteTemplate(const QString& name);
    // Writes the add window's rows as "userburn.csv" and reads the user base again.
    OpResult saveUserActivities(const QList<UserActivity>& rows);

    // The marks of the grid (Ctrl or Shift and a click) are not kept in the day file.
    void toggleMark(int row);
    void clearMarks();
    // The lines of the marked rows, else of `row`; the marks are cleared.
    QString copy(int row);
    QString copyAll();

private:
    // Runs a change of the rows, then the burned total, the diary totals and the save.
    OpResult changeRows(const std::function<bool(TextGrid&)>& change);
    // A change of the marks only: nothing is saved or announced.
    void changeMarks(const std::function<void(TextGrid&)>& change);

    friend class Workspace;

    DayDiary& m_diary;
    Session& m_session;
    ActivityBases m_bases;
};

} // namespace kk
