#pragma once

#include "core/login.h"
#include "core/session.h"
#include "diary/daydiary.h"
#include "diary/diaryenv.h"
#include "diary/openday.h"
#include "features/burner.h"
#include "features/profileoptions.h"
#include "features/profileowner.h"
#include "features/readingsowner.h"
#include "features/statisticsowner.h"
#include "features/water.h"
#include "features/workouts.h"
#include "features/workoutstatistics.h"
#include "foods/baseloader.h"
#include "foods/onlinesearch.h"
#include "foods/productbase.h"
#include "foods/producttables.h"
#include "health/mealtimes.h"
#include "health/measurements.h"
#include "health/photos.h"
#include "health/profilenorms.h"
#include "health/questionnaire.h"
#include "health/reminders.h"
#include "health/weekdayplan.h"
#include "session/appservices.h"
#include "session/profilepart.h"
#include "sync/exchangeowner.h"
#include "sync/synchronisation.h"
#include "training/activitybase.h"
#include "training/exercisebase.h"
#include "training/programs.h"

#include <QObject>

#include <memory>
#include <vector>

namespace kk {

// The owner of the open profile's state: folders and settings (the session), the product
// tables, the weekday plan, the open day with its diary environment, and the state the
// pages share. Pages call its operations and follow its signals; no page sets another
// page's controls. Each feature that keeps files adds one ProfilePart.
class Workspace : public QObject {
    Q_OBJECT
public:
    explicit Workspace(const AppServices& services, QObject* parent = nullptr);
    ~Workspace() override;

    // The program's services: prompts, clock, clipboard, printer ...
    const AppServices& services() const { return m_services; }
    // The profile's folders and settings, read by the windows; changed only by the owners
    // and by the composition (and test fixtures) through mutableSession().
    const Session& session() const { return m_session; }
    Session& mutableSession() { return m_session; }
    // The open profile's settings, for the windows that only read them.
    const ProfileSettings& settings() const { return m_session.settings; }
    ProductTables& productTables() { return m_productTables; }
    const ProductTables& productTables() const { return m_productTables; }
    // The owner's tables, read in place by the pages not yet moved onto its operations.
    ProductBase& products() { return m_products; }
    const ProductBase& products() const { return m_products; }
    WeekdayPlan& plan() { return m_plan; }
    Statistics& statistics() { return m_statistics; }
    ProfileOptions& options() { return m_options; } // the settings window's options
    // The program's server: its settings, the online search and the reports.
    OnlineProducts& online() { return m_online; }
    // The header-sort direction shared by every grid, for the run.
    bool sortAscending() const { return m_sortAscending; }
    void setSortAscending(bool ascending) { m_sortAscending = ascending; }
    // The statistics' last filled day, read here by the diary.
    const QDate& lastFilledDay() const { return m_statistics.lastFilledDay(); }

    // The owner of the measurement table.
    Measurements& measurements() { return m_measurements; }
    // The owner of the readings diary, its name lists and statistics.
    Readings& readings() { return m_readings; }
    // The owners of the training programs and of the open day's workout.
    TrainingPrograms& programs() { return m_programs; }
    Workouts& workouts() { return m_workouts; }
    // The owner of the exercise list (built-in and "userex2.csv").
    ExerciseBase& exercises() { return m_exercises; }
    const ExerciseBase& exercises() const { return m_exercises; }
    // The owners of the daily reminders and of the six preset meal times.
    Reminders& reminders() { return m_reminders; }
    const Reminders& reminders() const { return m_reminders; }
    MealTimes& mealTimes() { return m_mealTimes; }
    // The owners of the photo reports and of the client questionnaire.
    Photos& photos() { return m_photos; }
    Questionnaire& questionnaire() { return m_questionnaire; }
    // The owner of the workout statistics.
    WorkoutStatistics& workoutStatistics() { return m_workoutStatistics; }
    // The owner of the synchronisation document and the profile transfer file.
    Synchronisation& sync() { return m_sync; }
    // The owner of the exchanges with the server.
    ProfileExchange& exchange() { return m_exchange; }

    // The owner of the open day.
    DayDiary& dayDiary() { return m_dayDiary; }
    const DayDiary& dayDiary() const { return m_dayDiary; }
    // The owner of the profile's body data, goal, norms and password.
    ProfileOwner& profile() { return m_profile; }
    const ProfileOwner& profile() const { return m_profile; }
    // The owners of the open day's water counter and of the burner's activities.
    Water& water() { return m_water; }
    const Water& water() const { return m_water; }
    Burner& burner() { return m_burner; }
    const Burner& burner() const { return m_burner; }

    bool isOpen() const { return !m_session.profile.isEmpty(); }
    bool productsLoaded() const { return m_productTables.loaded(); }
    double dayKcal() const { return m_dayDiary.kcal(); }
    int dayWater() const { return m_dayDiary.waterMl(); }

    // Parts save in the order they are added and load by stage, then in that order.
    void addPart(std::unique_ptr<ProfilePart> part);

    // Checks the password, creates the profile after a question, then loads every part
    // and opens `date`. Every profile starts from default settings, so nothing of the
    // previous profile (its password least of all) carries over.
    // `resetWidths`: the profile's column widths start from the defaults.
    LoginResult login(const QString& typedName, const QString& typedPassword, const QDate& date,
                      bool resetWidths = false);
    // The same log-in for reading only: the parts of the stages up to `lastStage` load (one
    // day needs neither the product bases nor the statistics scan), and saveProfile writes
    // nothing and fails while the profile is so open.
    LoginResult loginForReading(const QString& typedName, const QString& typedPassword, const QDate& date,
                                LoginStage lastStage);
    // The profiles of the data folder, read again.
    const QStringList& readProfileList();
    // "Папка с профилями": the chosen folder becomes the data folder (asks, may create it).
    void chooseDataFolder(const QString& folder);
    // Back to the default data folder after a question; false when cancelled.
    bool restoreDataFolder();
    // Saves every part; each failure is shown. False when anything was not written.
    bool saveProfile(SaveReason reason);
    // "Выбрать профиль": saves, then forgets the profile (bases reload at the next log-in).
    bool switchProfile();
    // Forgets the open profile without saving it: its files were replaced from elsewhere.
    void closeWithoutSaving();
    // "Удалить профиль": asks, switches away and deletes the folder. True when deleted.
    bool deleteOpenProfile();

    // The profile's norms changed: the diary follows (keeping the weekday plan of the open
    // day) and the day is recalculated.
    void profileNormsChanged();
    // The diary's norms on `date`: the profile's, with that weekday's plan applied.
    DayNorms dayNormsFor(const QDate& date) const;
    // The diary's norms for the open day.
    void refreshNorms();
    // A weight typed on the Profile page becomes the open day's weight.
    void setWeightFromProfile(const QString& weight);
    // "Сегодня мой Вес" left with `weight`: stored with the day; on today's page the
    // profile's weight follows.
    void setDayWeight(const QString& weight);
    // Opens another date of the profile with that weekday's norms. False when it is
    // already open or no profile is.
    bool openDate(const QDate& date);
    // An option of the settings changed: the open day is recalculated with it and every
    // page applies it at once.
    void settingsWereChanged();
    // The goal text: the goal distance, then the day count and weight change of the last scan.
    void showStatisticsLine();
    // Reads the open day's file again (after a page rewrote it).
    void reloadDay();
    // The product load's progress, for the loading window.
    void reportProgress(int done, int total) { Q_EMIT loadProgress(done, total); }

Q_SIGNALS:
    void profileOpened();
    void profileClosed();
    // The pages copy what their controls hold into the settings.
    void aboutToSave();
    void dayChanged();
    void dayEdited();
    void normsChanged();
    void settingsChanged();
    void dayWeightChanged(const QString& weight);
    void profileWeightChanged(const QString& weight);
    void goalTextChanged(const QString& text);
    void loadProgress(int done, int total);
    void lastFilledDayChanged();
    // The product tables were loaded again, changed as a whole (import, undone correction)
    // or gained or lost rows (a saved dish): follows the owner's change signal.
    void productsChanged();
    // The profile folder could not be created: the main window closes.
    void profileFolderFailed();

private:
    void closeParts();
    LoginResult loginUpTo(const QString& typedName, const QString& typedPassword, const QDate& date,
                          LoginStage lastStage);

    AppServices m_services;
    Session m_session;
    ProductTables m_productTables;
    ProductBase& m_products{m_productTables.rawBase()};
    WeekdayPlan m_plan;
    DayDiary m_dayDiary{m_session};
    ProfileOwner m_profile{m_session, m_plan, m_dayDiary};
    Water m_water{m_dayDiary, m_session};
    Burner m_burner{m_dayDiary, m_session};
    Statistics m_statistics{m_session, m_dayDiary, m_products, m_burner.m_bases.used};
    ProfileOptions m_options{m_session};
    OnlineProducts m_online{m_services.store, m_services.http};
    bool m_sortAscending = true;
    bool m_readingOnly = false; // loginForReading: some parts are not loaded

    std::vector<std::unique_ptr<ProfilePart>> m_parts;
    Measurements m_measurements{m_session};
    Readings m_readings{m_dayDiary, m_session};
    TrainingPrograms m_programs{m_session};
    Workouts m_workouts{m_dayDiary, m_session, m_programs};
    ExerciseBase m_exercises{m_session};
    Reminders m_reminders{m_session};
    MealTimes m_mealTimes{m_session};
    Photos m_photos{m_session};
    Questionnaire m_questionnaire{m_session};
    WorkoutStatistics m_workoutStatistics{m_session, m_dayDiary};
    Synchronisation m_sync{m_session, m_productTables, m_burner, m_profile, m_mealTimes};
    ProfileExchange m_exchange{m_session, m_sync};
};

// The parts of everything built so far, in the order the close and switch lists save them.
void addProfileParts(Workspace& ws);

} // namespace kk
