// The profile parts of the features built so far. The order of addProfileParts is the
// order of every save: the day, the settings, the product corrections, the animal-fat list.
#include "session/workspace.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/setaside.h"
#include "core/text.h"
#include "diary/daystore.h"
#include "foods/measures.h"
#include "foods/prices.h"
#include "foods/productfiles.h"
#include "foods/productsedit.h"
#include "session/productsession.h"
#include "training/activitybase.h"

#include <QFileInfo>

namespace kk {

namespace {

class PartBase : public ProfilePart {
public:
    explicit PartBase(Workspace& ws) : m_ws(ws) {}

protected:
    Workspace& m_ws;
    Session& session() { return m_ws.session; }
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
        m_ws.plan.load(session().profileFolder(), fallbackCodepage(session()));
    }
    std::optional<QString> save(SaveReason) override { return std::nullopt; } // saved by its window
    void close() override { m_ws.plan = WeekdayPlan(); }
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
        // A profile without a settings file starts as a new one: its limit follows the
        // recommendation until the user types one.
        m_ws.newProfile = !read.read;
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
        OpenDay& day = m_ws.day;
        day.date = ctx.date.isValid() ? ctx.date : session().clock.today();
        m_ws.refreshNorms();
        loadDay(day, m_ws.diary, session().dayPath);
        day.loadedDate = formatDate(day.date);
    }
    std::optional<QString> save(SaveReason) override
    {
        Session& s = session();
        if (s.dayPath.isEmpty())
            return std::nullopt;
        const DaySaveResult r = savedata(m_ws.day, s.dayPath, s.dataFolder, s.profile);
        if (r.status == DaySaveStatus::ProfileFolderFailed)
            return r.message;
        if (r.status == DaySaveStatus::WriteFailed)
            return writeFailureText(r.failedPath, r.error);
        return std::nullopt;
    }
    void close() override
    {
        m_ws.day.reset(session().clock.now().time());
        m_ws.day.loadedDate.clear();
    }
};

// "favorit.ini" and the recently eaten products of the profile.
class FavouritesPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::ProfileLists; }
    void load(const LoginContext&) override
    {
        m_ws.products.favourites = readFavourites(session().profileFolder(), fallbackCodepage(session()));
    }
    std::optional<QString> save(SaveReason) override { return std::nullopt; } // saved on every change
    void close() override
    {
        m_ws.products.favourites.clear();
        // What one profile ate lately is not offered to the next one.
        m_ws.products.used.clear();
    }
};

// The product bases, loaded at the first log-in after a start or a switch, and the
// corrections of built-in products ("data/redact.csv").
class ProductsPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::Products; }
    void load(const LoginContext&) override
    {
        if (m_ws.productsLoaded())
            return;
        m_ws.products.userTableUnsaved = false;
        loadbase(m_ws.products, productLoadOptions(m_ws));
    }
    std::optional<QString> save(SaveReason reason) override
    {
        const std::optional<QString> userError = saveUserTable(reason);
        if (m_ws.products.baseEdits.isEmpty())
            return userError;
        const QString path = session().dataFile(QStringLiteral("data/redact.csv"));
        QString error;
        if (!writeTextFile(path, m_ws.products.baseEdits, &error)) {
            const QString text = writeFailureText(path, error);
            return userError ? *userError + QLatin1Char('\n') + text : text;
        }
        return userError;
    }
    // The next profile may choose other built-in bases: they load again at its log-in.
    void close() override
    {
        m_ws.products.baseNames.clear();
        m_ws.products.userTableUnsaved = false;
    }

private:
    // Unsaved products of the user table: closing and switching ask whether to keep them, a
    // newer copy taking over keeps them without asking.
    std::optional<QString> saveUserTable(SaveReason reason)
    {
        ProductBase& p = m_ws.products;
        if (!p.userTableUnsaved || reason == SaveReason::Explicit)
            return std::nullopt;
        if (reason != SaveReason::HandOver && !session().prompts.confirm(productmsg::Unsaved)) {
            QStringList failures;
            for (const RecipeMoveFailure& f : discardUserChanges(p))
                failures.append(writeFailureText(f.path, f.error));
            if (failures.isEmpty())
                return std::nullopt;
            return failures.join(QLatin1Char('\n'));
        }
        QString error;
        if (!saveUserProducts(p, session().dataFolder, &error))
            return writeFailureText(session().dataFile(QStringLiteral("userbase.csv")), error);
        return std::nullopt;
    }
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
        const QStringList lines = TryToLoadFile(path, fallbackCodepage(session()));
        int named = 0;
        for (const UserActivity& a : userActivities(lines))
            named += !a.name.trimmed().isEmpty();
        keepDropped(path, contentLines(lines) - named);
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
        m_ws.statisticsBuilt(buildStatistics(m_ws.statisticsRequest(period)));
    }
    std::optional<QString> save(SaveReason) override { return std::nullopt; } // derived from the day files
    void close() override
    {
        m_ws.lastFilledDay = QDate();
        m_ws.statisticsLine.clear();
        m_ws.setGoalText(QString()); // the next profile's text comes from its own days
    }
};

// The general measures of "meri.csv", shared by all profiles and saved by the portions window.
class MeasuresPart final : public PartBase {
public:
    using PartBase::PartBase;
    LoginStage stage() const override { return LoginStage::Pages; }
    void load(const LoginContext&) override
    {
        m_ws.products.measures.load(session().dataFolder, QString());
        // A measure without a name is not read, and the portions window saves without it.
        const QString path = generalMeasuresPath(session().dataFolder);
        keepDropped(path, contentLines(TryToLoadFile(path)) -
                              static_cast<int>(m_ws.products.measures.general.size()));
    }
    std::optional<QString> save(SaveReason) override { return std::nullopt; }
    void close() override { m_ws.products.measures = Measures(); }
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
        m_ws.products.prices = parsePrices(lines);
        // A price without a name is not read, and the prices window saves without it.
        keepDropped(pricesPath(session().dataFolder),
                    contentLines(lines) - static_cast<int>(m_ws.products.prices.size()));
    }
    std::optional<QString> save(SaveReason) override { return std::nullopt; } // saved by its window
    void close() override { m_ws.products.prices.clear(); }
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
}

} // namespace kk
