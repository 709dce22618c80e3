// The profile parts of the features built so far. The order of addProfileParts is the
// order of every save: the day, the settings, the product corrections, the animal-fat list.
#include "session/workspace.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/gridwidths.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/setaside.h"
#include "core/text.h"
#include "diary/daystore.h"
#include "foods/measures.h"
#include "foods/prices.h"
#include "foods/productfiles.h"
#include "foods/productsedit.h"
#include "health/calorielimit.h"
#include "training/activitybase.h"

#include <QFileInfo>

namespace kk {

namespace {

class PartBase : public ProfilePart {
public:
    explicit PartBase(Workspace& ws) : m_ws(ws) {}

protected:
    Workspace& m_ws;
    Session& session() { return m_ws.mutableSession(); }
    // A file whose reader left `dropped` lines out is kept whole beside it (and the user
    // told) before the part's owner saves it without them.
    void keepDropped(const QString& path, int dropped)
    {
        keepDroppedLines(path, dropped, {&session().prompts, session().clock.now()});
    }
};

// "chered.ini": the weekday plan, read before the settings.
class WeekdayPlanPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::WeekdayPlan; }
    void load(const LoginContext&) override
    {
        // Lines the plan's grid cannot hold are kept beside the file before its window saves it.
        const QString folder = session().profileFolder();
        keepDropped(WeekdayPlan::path(folder), m_ws.plan().load(folder, fallbackCodepage(session())));
    }
    std::optional<QString> save(SaveReason) override { return std::nullopt; } // saved by its window
    void close() override { m_ws.plan() = WeekdayPlan(); }
};

// "settings.ini" and "ColWidths2.ini", then the profile's norms.
class SettingsPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::Settings; }
    void load(const LoginContext& ctx) override
    {
        Session& s = session();
        s.settings = ProfileSettings();
        s.widths = ColumnWidths();
        if (ctx.created) {
            s.settings.waterNorm = 1499;
            s.settings.mainTab = 0;
            s.settings.activityIndex = 1;
        }
        s.settings.limit = 0;
        const SettingsReadResult read = readProfileSettings(s);
        // Widths that cannot be read are replaced by the ones in use at the next save.
        if (!s.resetColumnWidths) {
            const QString widths = s.profileFile(QStringLiteral("ColWidths2.ini"));
            keepDropped(widths, widthLinesLeftOut(TryToLoadFile(widths, fallbackCodepage(s))));
        }
        // A profile without a settings file starts as a new one: its limit follows the
        // recommendation until the user types one.
        m_ws.profile().start(!read.read);
        // The stored limit gives the gram norms by the profile's shares, as the Profile
        // page's opening does, with or without the page.
        if (isProfileText(ProfileField::Limit, s.settings.limitText))
            changeCalorieLimit(s.settings, 0);
        recalculateProfile(s.settings, ProfileContext());
        m_ws.refreshNorms();
    }
    std::optional<QString> save(SaveReason) override { return saveProfileSettings(session()); }
    void close() override {}
};

// The open day: loaded at the log-in, written by every save.
class DayPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::Day; }
    void load(const LoginContext& ctx) override
    {
        const QDate date = ctx.date.isValid() ? ctx.date : session().clock.today();
        m_ws.dayDiary().openAtLogIn(date, m_ws.dayNormsFor(date));
    }
    std::optional<QString> save(SaveReason) override
    {
        if (!m_ws.dayDiary().hasDayFile())
            return std::nullopt;
        const DaySaveResult r = m_ws.dayDiary().writeFile();
        if (r.status == DaySaveStatus::ProfileFolderFailed)
            return r.message;
        if (r.status == DaySaveStatus::WriteFailed)
            return writeFailureText(r.failedPath, r.error);
        return std::nullopt;
    }
    void close() override { m_ws.dayDiary().close(session().clock.now().time()); }
};

// "favorit.ini" and the recently eaten products of the profile.
class FavouritesPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::ProfileLists; }
    void load(const LoginContext&) override
    {
        m_ws.products().favourites = readFavourites(session().profileFolder(), fallbackCodepage(session()));
    }
    std::optional<QString> save(SaveReason) override { return std::nullopt; } // saved on every change
    void close() override
    {
        m_ws.products().favourites.clear();
        // What one profile ate lately is not offered to the next one.
        m_ws.products().used.clear();
    }
};

// The product bases, loaded at the first log-in after a start or a switch, with the user
// base and the corrections of built-in products: the owner of the tables reads and writes them.
class ProductsPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::Products; }
    void load(const LoginContext&) override { m_ws.productTables().loadForProfile(); }
    std::optional<QString> save(SaveReason reason) override
    {
        using Unsaved = ProductTables::Unsaved;
        switch (reason) {
        case SaveReason::Explicit:
            return m_ws.productTables().saveForProfile(Unsaved::Leave);
        case SaveReason::HandOver:
            return m_ws.productTables().saveForProfile(Unsaved::Keep);
        case SaveReason::Close:
        case SaveReason::Switch:
            break;
        }
        return m_ws.productTables().saveForProfile(Unsaved::Ask);
    }
    void close() override { m_ws.productTables().closeProfile(); }
};

// "data/fats.ini", the animal-fat list shared by all profiles.
class AnimalFatsPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::ProfileLists; }
    void load(const LoginContext&) override {}
    std::optional<QString> save(SaveReason) override
    {
        QString error;
        if (!saveAnimalFats(session().dataFolder, session().animalFats, &error))
            return writeFailureText(session().dataFile(QStringLiteral("data/fats.ini")), error);
        return std::nullopt;
    }
    void close() override {}
};

// The burner's activity bases: the built-in one and "userburn.csv" of the data folder.
class ActivitiesPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::Activities; }
    void load(const LoginContext&) override
    {
        m_ws.burner().loadBases();
        // The add window saves only the activities with a name.
        const QString path = userBurnPath(session().dataFolder);
        keepDropped(path, userActivityLinesLeftOut(TryToLoadFile(path, fallbackCodepage(session()))));
    }
    std::optional<QString> save(SaveReason) override { return std::nullopt; } // saved on every change
    void close() override { m_ws.burner().closeBases(); }
};

// The statistics scan of the newest days at the log-in: the quick lists of eaten products
// and activities and the last filled day are there before the tab is first shown.
class StatisticsPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::Pages; }
    void load(const LoginContext&) override
    {
        const int period = parseInt(session().settings.statDays).value_or(kDefaultStatDays);
        m_ws.statistics().scanNow(period);
    }
    std::optional<QString> save(SaveReason) override { return std::nullopt; } // derived from the day files
    void close() override
    {
        m_ws.statistics().close();
        m_ws.profile().setGoalText(QString()); // the next profile's text comes from its own days
    }
};

// The general measures of "meri.csv", shared by all profiles and saved by the portions window.
class MeasuresPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::Pages; }
    void load(const LoginContext&) override
    {
        m_ws.products().measures.load(session().dataFolder, QString());
        // A measure without a name, or what follows a weight, is not read, and the portions
        // window saves without it.
        const QString path = generalMeasuresPath(session().dataFolder);
        keepDropped(path, measureLinesLeftOut(TryToLoadFile(path)));
    }
    std::optional<QString> save(SaveReason) override { return std::nullopt; }
    void close() override { m_ws.products().measures = Measures(); }
};

// "data/prices.ini", the price list of the mixer, shared by all profiles.
class PricesPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::ProfileLists; }
    void load(const LoginContext&) override
    {
        const QStringList lines =
            TryToLoadFile(pricesPath(session().dataFolder), fallbackCodepage(session()));
        m_ws.products().prices = parsePrices(lines);
        // A price without a name is not read, and the prices window saves without it.
        keepDropped(pricesPath(session().dataFolder), priceLinesLeftOut(lines));
    }
    std::optional<QString> save(SaveReason) override { return std::nullopt; } // saved by its window
    void close() override { m_ws.products().prices.clear(); }
};

// "zamer.ini", the measurement table: every change is saved at once, an in-place edit
// when the grid is left or the profile saved.
class MeasurementsPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::Pages; }
    void load(const LoginContext&) override { m_ws.measurements().load(); }
    std::optional<QString> save(SaveReason) override { return m_ws.measurements().saveIfEdited(); }
    void close() override { m_ws.measurements().close(); }
};

// The name lists of the readings ("data/med.csv" beside the program, "usermed.csv" of the
// data folder, saved by their window) and the readings statistics of the profile.
class ReadingsPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::NameLists; }
    void load(const LoginContext&) override { m_ws.readings().loadNames(); }
    std::optional<QString> save(SaveReason) override { return std::nullopt; } // the day saves the readings
    void close() override { m_ws.readings().closeStatistics(); }
};

// The training programs: listed at the log-in, each change written at once.
class ProgramsPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::Pages; }
    void load(const LoginContext&) override { m_ws.programs().load(); }
    std::optional<QString> save(SaveReason) override { return std::nullopt; }
    void close() override { m_ws.programs().close(); }
};

// The exercise list: the built-in base, "userex2.csv" of the data folder and the categories.
// The add window saves every change at once.
class ExercisesPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::Activities; }
    void load(const LoginContext&) override { m_ws.exercises().loadexe(); }
    std::optional<QString> save(SaveReason) override { return std::nullopt; }
    void close() override { m_ws.exercises().close(); }
};

// "memo.ini", the daily reminders, saved by each change; "times.ini", the meal times, read
// and written by their window.
class RemindersPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::ProfileLists; }
    void load(const LoginContext&) override
    {
        m_ws.reminders().load();
        m_ws.mealTimes().reset();
    }
    std::optional<QString> save(SaveReason) override { return std::nullopt; }
    void close() override
    {
        m_ws.reminders().close();
        m_ws.mealTimes().reset();
    }
};

// "photo/list.txt": every change is saved at once; a failed write is tried again here.
class PhotosPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::Pages; }
    void load(const LoginContext&) override { m_ws.photos().load(); }
    std::optional<QString> save(SaveReason) override { return m_ws.photos().saveIfEdited(); }
    void close() override { m_ws.photos().close(); }
};

// "anketa.ini", the client questionnaire, written by its window's "Сохранить изменения".
class QuestionnairePart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::ProfileLists; }
    void load(const LoginContext&) override { m_ws.questionnaire().load(); }
    std::optional<QString> save(SaveReason) override { return std::nullopt; }
    void close() override { m_ws.questionnaire().close(); }
};

} // namespace

void addProfileParts(Workspace& ws)
{
    ws.addPart(std::make_unique<DayPart>(ws));
    ws.addPart(std::make_unique<SettingsPart>(ws));
    ws.addPart(std::make_unique<ProductsPart>(ws));
    ws.addPart(std::make_unique<AnimalFatsPart>(ws));
    ws.addPart(std::make_unique<WeekdayPlanPart>(ws));
    ws.addPart(std::make_unique<FavouritesPart>(ws));
    ws.addPart(std::make_unique<ActivitiesPart>(ws));
    ws.addPart(std::make_unique<StatisticsPart>(ws));
    ws.addPart(std::make_unique<MeasuresPart>(ws));
    ws.addPart(std::make_unique<PricesPart>(ws));
    ws.addPart(std::make_unique<MeasurementsPart>(ws));
    ws.addPart(std::make_unique<ReadingsPart>(ws));
    ws.addPart(std::make_unique<ProgramsPart>(ws));
    ws.addPart(std::make_unique<ExercisesPart>(ws));
    ws.addPart(std::make_unique<RemindersPart>(ws));
    ws.addPart(std::make_unique<PhotosPart>(ws));
    ws.addPart(std::make_unique<QuestionnairePart>(ws));
}

} // namespace kk
