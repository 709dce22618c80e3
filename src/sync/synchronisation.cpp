/*
 * Carries profile data between this program and synchronisation documents or transfer files, and
 * checks the account and key fields typed for synchronisation. writeDocument gathers the open
 * profile's settings, norms, meal times, product base and activities into SyncSources and hands
 * them to buildSyncDocument. mergeDocument parses a document with readSyncDocument and writes a
 * transfer-file backup first. It then merges profile info, products with their recipes,
 * activities, portions, measures, templates and days into files, emitting profileDataReplaced once
 * the writing is done. writeTransferFile and readTransferFile save and restore a whole profile as
 * one text file. Skipped names and dates collect in m_refused, while write failures are joined
 * into the returned OpResult.
 */
#include "sync/synchronisation.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/setaside.h"
#include "core/text.h"
#include "diary/dayfile.h"
#include "diary/templates.h"
#include "features/burner.h"
#include "features/profileowner.h"
#include "foods/measures.h"
#include "foods/producttables.h"
#include "foods/recipes.h"
#include "health/mealtimes.h"
#include "sync/syncdoc.h"
#include "sync/transferfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace kk {

namespace {

// Shared by checkPhoneAccount and checkAccountKey, so both failures show the same text.
const QString kFillAccount = QStringLiteral("Заполните аккаунт.");

} // namespace

// Each check returns an empty string when the value passes and the message to show otherwise; here
// the account only has to contain "@" somewhere, so "a@" passes.
QString checkPhoneAccount(const QString& account)
{
    return account.contains(QLatin1Char('@')) ? QString() : kFillAccount;
}

// A key passes only with more than four characters: five characters pass, four get the message.
QString checkSyncKey(const QString& key)
{
    return key.size() > 4 ? QString() : QStringLiteral("Нужно ввести ключ \"синхронизации\".");
}

// The length must lie between 14 and 16 characters inclusive; 13 or 17 characters get the
// fill-account message.
QString checkAccountKey(const QString& key)
{
    return key.size() >= 14 && key.size() <= 16 ? QString() : kFillAccount;
}

// Tests presence only, unlike checkAccountKey's length range.
QString checkAccountKeyPresent(const QString& key)
{
    return key.isEmpty() ? QStringLiteral("Не заполнен аккаунт!") : QString();
}

bool isForbiddenSyncCharacter(QChar c)
{
    static const QString forbidden = QStringLiteral("\"*/:<>?\\`|\r\n");
    return forbidden.contains(c);
}

// Keeps every allowed character in its order and drops the forbidden ones, so "a/b:c" becomes
// "abc".
QString withoutForbiddenSyncCharacters(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!isForbiddenSyncCharacter(c))
            out += c;
    return out;
}

// Only references are kept, so every collaborator must outlive this object.
Synchronisation::Synchronisation(Session& session, ProductTables& products, Burner& burner,
                                 ProfileOwner& profile, MealTimes& mealTimes, QObject* parent)
    : QObject(parent), m_session(session), m_products(products), m_burner(burner), m_profile(profile),
      m_mealTimes(mealTimes)
{
}

Synchronisation::~Synchronisation() = default;

// The name is lower-cased first. Each letter of the contiguous range а..я is then looked up by its
// offset from а, so the table order must follow that range. ё lies outside the range and has its
// own case, and any other character (Latin letters, digits, spaces) is copied unchanged.
QString Synchronisation::translit(const QString& name)
{
    static const char* const table[] = {"a",  "b",  "v",  "g",    "d", "e", "zh", "z", "i",  "y", "k",
                                        "l",  "m",  "n",  "o",    "p", "r", "s",  "t", "u",  "f", "h",
                                        "ts", "ch", "sh", "shch", "",  "y", "",   "e", "yu", "ya"};
    QString out;
    out.reserve(name.size() * 2);
    for (QChar c : name.toLower()) {
        const char16_t u = c.unicode();
        if (u >= u'а' && u <= u'я')
            out += QLatin1String(table[u - u'а']);
        else if (u == u'ё')
            out += QLatin1String("yo");
        else
            out += c;
    }
    return out;
}

// The backup sits in the "data" subfolder under the transliterated profile name with ".bak", the
// same path transferDoneMessage reports.
QString Synchronisation::backupPath() const
{
    return m_session.dataFile(QStringLiteral("data/") + translit(m_session.profile) + QStringLiteral(".bak"));
}

// Compares case-insensitively the profile written by the last readTransferFile with the open one;
// false until a transfer has set m_transferProfile.
bool Synchronisation::transferWasOpenProfile() const
{
    return !m_transferProfile.isEmpty() && m_transferProfile.toLower() == m_session.profile.toLower();
}

QString Synchronisation::transferDoneMessage() const
{
    return QStringLiteral("Данные успешно получены! Резервная копия сохранена в папке data\\") +
           translit(m_session.profile) + QStringLiteral(".bak");
}

namespace {

const QString kEmptyDocument = QStringLiteral("Документ пуст. Действие отменено.");
const QString kDamagedDocument = QStringLiteral("Документ поврежден. Действие отменено.");
const QString kSomethingWrong = QStringLiteral("Что-то пошло не так!");

// Gives ok false and no bytes when the file cannot be opened or is larger than kMaxTextFileSize,
// before anything is read; otherwise ok tells whether reading left a device error.
QByteArray readAll(const QString& path, bool* ok)
{
    QFile file(path);
    *ok = false;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxTextFileSize)
        return {};
    QByteArray bytes = file.readAll();
    *ok = file.error() == QFileDevice::NoError;
    return bytes;
}

QString field(const SyncNode& n, const QString& a)
{
    // Every text attribute goes through storableField; comma() additionally passes it through
    // toComma and is used for the numeric attributes.
    return storableField(n.attr(a));
}

QString comma(const SyncNode& n, const QString& a)
{
    return toComma(field(n, a));
}

// The recipe file name of a product: the name without double quotes, "«" and "»".
QString recipeBaseName(QString name)
{
    // The name arrives by value, so the removals leave the caller's string untouched; "\"Soup\""
    // gives the file name Soup.
    name.remove(QLatin1Char('"'));
    name.remove(QChar(0x00AB));
    name.remove(QChar(0x00BB));
    return name;
}

} // namespace

OpResult Synchronisation::writeDocument(const QString& path, int dayCount, const SyncProgress& progress)
{
    if (m_session.profile.isEmpty())
        return OpResult::refused();
    // buildSyncDocument reads the raw base through src.products, so the tables are loaded first
    // when they are not yet.
    if (!m_products.loaded())
        m_products.loadForProfile();
    // The SyncRow column is rewritten on every export from rows 1 on, so identifiers follow the
    // table's current order and a row moved since the last export gets a new one.
    ProductBase& base = m_products.rawBase();
    // A user product's identifier in the document is its row number.
    for (int r = 1; r < base.userTable.rowCount(); ++r)
        base.userTable.set(r, UserCol::SyncRow, QString::number(r));

    // src holds copies, except products and unknownProducts, which point at members of this object
    // and stay alive until buildSyncDocument returns.
    SyncSources src;
    src.profileName = m_session.profile;
    src.settings = m_session.settings;
    src.grams = m_profile.gramNorms();
    m_mealTimes.read();
    src.times = m_mealTimes.times();
    src.products = &base;
    // User activities are numbered from 0 in the document; the burner keeps its own list.
    src.activities = m_burner.bases();
    // Each record in the copied list is rebuilt from its first two getparam parameters plus its
    // index, e.g. index 2 gives "<p0>;<p1>;2"; the burner's own list is not touched.
    for (int i = 0; i < src.activities.user.size(); ++i) {
        const QString& record = src.activities.user.at(i);
        src.activities.user[i] = getparam(record, 0) + QLatin1Char(';') + getparam(record, 1) +
                                 QLatin1Char(';') + QString::number(i);
    }
    src.dataFolder = m_session.dataFolder;
    src.profileFolder = m_session.profileFolder();
    src.templatesFolder = mealTemplatesFolder(m_session);
    src.fallback = fallbackCodepage(m_session);
    src.ignoreEmptyDays = m_ignoreEmptyDays;
    // Cleared on every export, so the list holds only the names missing from this document.
    m_unknownProducts.clear();
    src.unknownProducts = &m_unknownProducts;

    QByteArray bytes;
    QStringList failedReadings;
    // A negative count is clamped to 0, which buildSyncDocument takes as all days; a false return
    // means progress cancelled and is a refusal with no message.
    if (!buildSyncDocument(src, qMax(0, dayCount), bytes, progress, &failedReadings))
        return OpResult::refused();
    QString error;
    if (!writeBinaryFile(path, bytes, &error))
        return OpResult::refused(writeFailureText(path, error));
    // Failed readings do not fail the export: the document is already written, and the med files
    // that could not be written are listed in one error prompt.
    if (!failedReadings.isEmpty())
        m_session.prompts.error(QStringLiteral("Не удалось записать показания:\n") +
                                failedReadings.join(QLatin1Char('\n')));
    return OpResult::done();
}

OpResult Synchronisation::mergeDocument(const QString& path, const SyncProgress& progress)
{
    if (m_session.profile.isEmpty())
        return OpResult::refused();
    // m_refused lists only the names and dates skipped during this merge.
    m_refused.clear();
    bool ok = false;
    const QByteArray bytes = readAll(path, &ok);
    // An unreadable or oversized file gets the empty-document message, the same as a document
    // without a root.
    if (!ok)
        return OpResult::refused(kEmptyDocument);
    SyncNode root;
    const SyncReadStatus status = readSyncDocument(bytes, root);
    if (status == SyncReadStatus::Damaged)
        return OpResult::refused(kDamagedDocument);
    // A root without a "profile" child counts as empty too; nothing has been written before this
    // point.
    const SyncNode* profile = root.child(QStringLiteral("profile"));
    if (status == SyncReadStatus::Empty || !profile)
        return OpResult::refused(kEmptyDocument);
    // The open profile is backed up before the first change; if that fails the merge stops and
    // returns the backup's own result.
    if (const OpResult backup = writeBackup(); !backup)
        return backup;

    QStringList failures;
    auto note = [&failures](const QString& path, const QString& error) {
        failures.append(writeFailureText(path, error));
    };
    // Settings and meal times go first; their errors become prompts, not entries in failures.
    mergeProfileInfo(*profile);

    // Decides whether loaded product tables are reloaded at the end.
    bool productsChanged = false;
    // The user table is written whole: it must hold the user base before it is merged into.
    if (!m_products.loaded())
        m_products.loadForProfile();
    // mixs may be null, and then no recipe files are written; mergeProducts returns true on every
    // path, so the products count as changed whenever the element is present.
    if (const SyncNode* products = profile->child(QStringLiteral("products")))
        productsChanged = mergeProducts(*products, profile->child(QStringLiteral("mixs")), failures);

    if (const SyncNode* burns = profile->child(QStringLiteral("user_burns"))) {
        QList<UserActivity> rows;
        // Burn entries with an empty name are dropped; the rest go to saveUserActivities, whose
        // failure message joins failures.
        for (const SyncNode& b : burns->children)
            if (b.name == QLatin1String("burn") && !field(b, QStringLiteral("n")).isEmpty())
                rows.append({field(b, QStringLiteral("n")), comma(b, QStringLiteral("kgchas"))});
        if (const OpResult r = m_burner.saveUserActivities(rows); !r)
            failures.append(r.message);
    }

    const QString data = m_session.dataFolder;
    if (const SyncNode* portions = profile->child(QStringLiteral("portions"))) {
        for (const SyncNode& p : portions->children) {
            if (p.name != QLatin1String("portprod"))
                continue;
            const QString name = p.attr(QStringLiteral("n"));
            // A portion product is refused when its name gives no portion file path or its recipe
            // base name is not a plain file name.
            if (portionFilePath(data, name).isEmpty() || !isPlainFileName(recipeBaseName(name))) {
                m_refused.append(name);
                continue;
            }
            MeasureList list;
            for (const SyncNode& q : p.children)
                if (q.name == QLatin1String("portion") && !field(q, QStringLiteral("n")).isEmpty())
                    list.append({field(q, QStringLiteral("n")), comma(q, QStringLiteral("w"))});
            QString error;
            // Each accepted product's portion list is saved whole, and productsChanged is set even
            // when that save failed.
            if (!savePortions(data, name, list, &error))
                note(portionFilePath(data, name), error);
            productsChanged = true;
        }
    }

    if (const SyncNode* measures = profile->child(QStringLiteral("measuries"))) {
        // The measures are merged by name into the existing file: a document measure replaces
        // every entry of that name, new names go at the end, and measures absent from the document
        // are kept.
        const QString path = generalMeasuresPath(data);
        MeasureList list = readMeasureFile(path, SetAsideTo{&m_session.prompts, m_session.clock.now()});
        for (const SyncNode& m : measures->children) {
            if (m.name != QLatin1String("measure") || field(m, QStringLiteral("n")).isEmpty())
                continue;
            const Measure next{field(m, QStringLiteral("n")), comma(m, QStringLiteral("w"))};
            bool found = false;
            for (Measure& old : list)
                if (old.name == next.name) {
                    old = next;
                    found = true;
                }
            if (!found)
                list.append(next);
        }
        QString error;
        if (!writeMeasureFile(path, list, &error))
            note(path, error);
        productsChanged = true;
    }

    // Template write failures join failures; refused template names go to m_refused.
    if (const SyncNode* templates = profile->child(QStringLiteral("templates")))
        mergeTemplates(*templates, failures);

    if (const SyncNode* days = profile->child(QStringLiteral("days"))) {
        const int total = int(days->children.size());
        for (int i = 0; i < total; ++i) {
            const SyncNode& d = days->children.at(i);
            // progress is asked before each child with the count done so far; false stops the
            // loop, keeps the days already written, and the merge still reloads and emits.
            if (progress && !progress(i, total))
                break;
            if (d.name != QLatin1String("day"))
                continue;
            const QString dateText = d.attr(QStringLiteral("date"));
            const auto date = parseDate(dateText);
            // The date must round-trip: formatted back by dayFileDate it has to equal the
            // attribute text exactly, so a date that parses but is spelled differently is refused.
            if (!date || dayFileDate(*date) != dateText) {
                m_refused.append(dateText);
                continue;
            }
            // With m_ignoreEmptyDays set, a day without an eating_item child is skipped and any
            // existing file for that date stays as it is.
            if (m_ignoreEmptyDays && !d.child(QStringLiteral("eating_item")))
                continue;
            const QString file = dayFilePath(m_session.profileFolder(), *date);
            QString error;
            // The day file is overwritten whole with the lines rebuilt from the element.
            if (!writeTextFile(file, syncDayLines(d), &error))
                note(file, error);
        }
    }

    if (productsChanged && m_products.loaded())
        m_products.reload();
    // Emitted even when some writes failed, because earlier writes have already replaced data.
    Q_EMIT profileDataReplaced();
    if (!failures.isEmpty())
        return OpResult::refused(failures.join(QLatin1Char('\n')));
    return OpResult::done();
}

// Each meal template is written whole, its rows in the order the document gives.
void Synchronisation::mergeTemplates(const SyncNode& templates, QStringList& failures)
{
    auto note = [&failures](const QString& path, const QString& error) {
        failures.append(writeFailureText(path, error));
    };
    const QString folder = mealTemplatesFolder(m_session);
    for (const SyncNode& t : templates.children) {
        if (t.name != QLatin1String("template"))
            continue;
        // Refused unless the name gives a template file and is a plain file name; refused
        // templates are recorded by their raw name.
        const QString file = templateFile(folder, t.attr(QStringLiteral("n")));
        if (file.isEmpty() || !isPlainFileName(t.attr(QStringLiteral("n")))) {
            m_refused.append(t.attr(QStringLiteral("n")));
            continue;
        }
        QStringList lines;
        for (const SyncNode& r : t.children) {
            if (r.name != QLatin1String("row"))
                continue;
            // Each row becomes 17 ';'-separated fields in template-file order, with the 11th and
            // 17th left empty; "r" gives "1" only for the exact text "true", so "TRUE" gives "0".
            lines.append(QStringList{
                field(r, QStringLiteral("t")), field(r, QStringLiteral("n")), comma(r, QStringLiteral("w")),
                comma(r, QStringLiteral("p")), comma(r, QStringLiteral("f")), comma(r, QStringLiteral("c")),
                field(r, QStringLiteral("ca")), field(r, QStringLiteral("gi")),
                comma(r, QStringLiteral("xe")), comma(r, QStringLiteral("gn")), QString(),
                field(r, QStringLiteral("c0")),
                r.attr(QStringLiteral("r")) == QLatin1String("true") ? QStringLiteral("1")
                                                                     : QStringLiteral("0"),
                field(r, QStringLiteral("c1")), field(r, QStringLiteral("c2")),
                field(r, QStringLiteral("c3")), QString()}
                             .join(QLatin1Char(';')));
        }
        QString error;
        if (!writeTextFile(file, lines, &error))
            note(file, error);
    }
}

void Synchronisation::mergeProfileInfo(const SyncNode& profile)
{
    // s refers to the session's settings, so every change lands there directly and is then stored
    // by saveProfileSettings.
    ProfileSettings& s = m_session.settings;
    if (const SyncNode* info = profile.child(QStringLiteral("profile_info"))) {
        // nullopt only when the child element is missing; an empty element still yields an empty
        // string and counts as present.
        auto text = [info](const char* name) -> std::optional<QString> {
            if (const SyncNode* n = info->child(QString::fromLatin1(name)))
                return n->text.trimmed();
            return std::nullopt;
        };
        // Missing or empty values are skipped before setField is called.
        auto number = [&](const char* name, ProfileField f) {
            if (const auto t = text(name); t && !t->isEmpty())
                m_profile.setField(f, toComma(*t)); // a value out of range is refused and the old one stays
        };
        // Only the exact texts "true" and "false" change the option; anything else leaves it as it
        // was.
        auto onOff = [&](const char* name, bool& option) {
            if (const auto t = text(name); t && (*t == QLatin1String("true") || *t == QLatin1String("false")))
                option = *t == QLatin1String("true");
        };
        // Applied even when the text is empty, since only a missing element skips it.
        if (const auto t = text("name"))
            m_profile.setPersonName(storableField(*t));
        // Any text other than "female", including an empty one, sets index 0.
        if (const auto t = text("sex"))
            s.sexIndex = *t == QLatin1String("female") ? 1 : 0;
        // The index is the position in the list, so "normal" gives 3; unknown text leaves the old
        // index.
        if (const auto t = text("activity")) {
            static const QStringList items = {QStringLiteral("ignoring"), QStringLiteral("no"),
                                              QStringLiteral("low"),      QStringLiteral("normal"),
                                              QStringLiteral("high"),     QStringLiteral("extra")};
            if (items.contains(*t))
                s.activityIndex = int(items.indexOf(*t));
        }
        // "satisfied" gives goal 1; unknown text leaves the old goal.
        if (const auto t = text("targetType")) {
            static const QStringList goals = {QStringLiteral("toLooseWeight"), QStringLiteral("satisfied"),
                                              QStringLiteral("toGainWeight")};
            if (goals.contains(*t))
                s.goal = int(goals.indexOf(*t));
        }
        // A custom gram norm is stored as a number only when isProfileText accepts its comma form.
        for (auto [name, target] : {std::pair{"proteins", &s.customProtein}, std::pair{"fats", &s.customFat},
                                    std::pair{"carbohydrates", &s.customCarbs}})
            if (const auto t = text(name); t && isProfileText(ProfileField::Grams, toComma(*t)))
                *target = toNumber(toComma(*t));
        // Shares must parse as numbers from 0 to 100 inclusive and are stored in their comma form,
        // so 101 or text is ignored.
        for (auto [name, target] :
             {std::pair{"proteinsPart", &s.shareProtein}, std::pair{"fatsPart", &s.shareFat},
              std::pair{"carbohydratesPart", &s.shareCarbs}})
            if (const auto t = text(name); t && parseNumber(toComma(*t)) && *parseNumber(toComma(*t)) >= 0 &&
                                           *parseNumber(toComma(*t)) <= 100)
                *target = toComma(*t);
        onOff("customPFC", s.customNorms);
        onOff("splitMeals", s.separateMeals);
        onOff("caloriesLimitAuto", s.autoLimit);
        onOff("waterNormAuto", s.autoWater);
        // Stored as the given text when isMealGapMinutes accepts it.
        if (const auto t = text("mealsGap"); t && isMealGapMinutes(*t))
            s.newMealMinutes = *t;
        number("age", ProfileField::Age);
        number("height", ProfileField::Height);
        number("weight", ProfileField::Weight);
        number("waist", ProfileField::Waist);
        number("neck", ProfileField::Neck);
        number("thigh", ProfileField::Hips);
        number("caloriesLimit", ProfileField::Limit);
        number("waterNorm", ProfileField::WaterNorm);
        // Runs once after every field has been set and before the settings are saved.
        m_profile.recalculateOpened();
        if (const auto error = saveProfileSettings(m_session))
            m_session.prompts.error(*error);
    }
    // time1 to time6 are read in order; a missing or unparsable time becomes a null QTime, so the
    // list always has six entries in their positions.
    if (const SyncNode* times = profile.child(QStringLiteral("time_template"))) {
        QList<QTime> list;
        for (int i = 1; i <= 6; ++i) {
            const auto t = parseTime(times->attr(QStringLiteral("time%1").arg(i)));
            list.append(t ? *t : QTime());
        }
        // A setTimes failure becomes an error prompt and does not stop the merge.
        m_mealTimes.read();
        if (const OpResult r = m_mealTimes.setTimes(list); !r)
            m_session.prompts.error(r.message);
    }
}

bool Synchronisation::mergeProducts(const SyncNode& products, const SyncNode* mixs, QStringList& failures)
{
    // The user table is edited in place and written whole below.
    ProductBase& base = m_products.rawBase();
    TextGrid& t = base.userTable;
    struct Remembered {
        QString name, id, note;
    };
    QList<Remembered> recipes;
    for (const SyncNode& p : products.children) {
        if (p.name != QLatin1String("product"))
            continue;
        const QString name = field(p, QStringLiteral("n"));
        QStringList values;
        for (const char* a : {"p", "f", "c", "ca"})
            values.append(comma(p, QString::fromLatin1(a)));
        const QString gi = field(p, QStringLiteral("gi"));
        const bool numbers = std::all_of(values.begin(), values.end(),
                                         [](const QString& v) { return parseNumber(v).has_value(); }) &&
                             (gi.isEmpty() || parseNumber(gi));
        // A product is refused when its name is empty, any of p, f, c or ca does not parse, or gi
        // is set and does not parse; an empty gi is accepted.
        if (name.isEmpty() || !numbers) {
            m_refused.append(p.attr(QStringLiteral("n")));
            continue;
        }
        // Only the exact text "true" marks a mix.
        const bool mix = p.attr(QStringLiteral("mix")) == QLatin1String("true");
        bool found = false;
        // Every row with that name is updated, not just the first, and row 0 is never matched.
        for (int r = 1; r < t.rowCount(); ++r) {
            if (t.at(r, UserCol::Name) != name)
                continue;
            found = true;
            t.set(r, UserCol::Protein, values.at(0));
            t.set(r, UserCol::Fat, values.at(1));
            t.set(r, UserCol::Carbs, values.at(2));
            t.set(r, UserCol::Kcal, values.at(3));
            t.set(r, UserCol::GI, gi);
            // A mix sets Recipe to "1" but a non-mix never clears it.
            if (mix)
                t.set(r, UserCol::Recipe, QStringLiteral("1"));
            // When "del" is present, "true" marks the row deleted and any other value clears the
            // mark; uv, c0 and bar change only when present.
            if (p.has(QStringLiteral("del")))
                t.set(r, UserCol::Deleted,
                      p.attr(QStringLiteral("del")) == QLatin1String("true") ? QStringLiteral("deleted")
                                                                             : QString());
            if (p.has(QStringLiteral("uv")))
                t.set(r, UserCol::Boil, comma(p, QStringLiteral("uv")));
            if (p.has(QStringLiteral("c0")))
                t.set(r, UserCol::Comment, field(p, QStringLiteral("c0")));
            if (p.has(QStringLiteral("bar")))
                t.set(r, UserCol::Extra, field(p, QStringLiteral("bar")));
        }
        // A new row takes Boil, Comment and Extra even when the attributes are absent, leaving
        // them empty.
        if (!found) {
            QStringList row(static_cast<int>(UserCol::Count));
            row[int(UserCol::Name)] = name;
            row[int(UserCol::Protein)] = values.at(0);
            row[int(UserCol::Fat)] = values.at(1);
            row[int(UserCol::Carbs)] = values.at(2);
            row[int(UserCol::Kcal)] = values.at(3);
            row[int(UserCol::GI)] = gi;
            if (mix)
                row[int(UserCol::Recipe)] = QStringLiteral("1");
            row[int(UserCol::Boil)] = comma(p, QStringLiteral("uv"));
            row[int(UserCol::Comment)] = field(p, QStringLiteral("c0"));
            row[int(UserCol::Extra)] = field(p, QStringLiteral("bar"));
            // The empty row the table keeps for typing stays last.
            int at = t.rowCount();
            // Steps back over trailing rows with empty names, never before row 1: with rows 0..5
            // and row 5 empty, at goes from 6 to 5 and the new row goes in ahead of the empty one.
            while (at > 1 && t.at(at - 1, UserCol::Name).isEmpty())
                --at;
            t.insertRow(at, row);
        }
        if (mix)
            recipes.append({name, p.attr(QStringLiteral("id")), field(p, QStringLiteral("c0"))});
    }
    // Marked unsaved and written even when no product was accepted.
    base.userTableUnsaved = true;
    if (const OpResult r = m_products.saveUserTable(); !r)
        failures.append(r.message);

    if (mixs) {
        QList<QPair<QString, QString>> lines; // recipe line, its mid
        for (const SyncNode& m : mixs->children) {
            if (m.name != QLatin1String("mix_item") || !m.has(QStringLiteral("n")))
                continue;
            // Each item becomes 12 ';'-separated fields with the eighth empty and mid last; items
            // without an "n" attribute are skipped.
            lines.append({QStringList{field(m, QStringLiteral("n")), comma(m, QStringLiteral("w")),
                                      comma(m, QStringLiteral("p")), comma(m, QStringLiteral("f")),
                                      comma(m, QStringLiteral("c")), comma(m, QStringLiteral("ca")),
                                      field(m, QStringLiteral("gi")), QString(),
                                      comma(m, QStringLiteral("xe")), comma(m, QStringLiteral("gn")),
                                      field(m, QStringLiteral("c0")), field(m, QStringLiteral("mid"))}
                              .join(QLatin1Char(';')),
                          m.attr(QStringLiteral("mid"))});
        }
        for (const Remembered& recipe : recipes) {
            const QString fileName = recipeBaseName(recipe.name);
            // The recipe file name must be plain and must not start with '.'.
            if (!isPlainFileName(fileName) || fileName.startsWith(QLatin1Char('.'))) {
                m_refused.append(recipe.name);
                continue;
            }
            QStringList out;
            // Matched lines are erased, so an item goes to at most one recipe even when two
            // recipes share an id; items matching no recipe are not written.
            for (auto it = lines.begin(); it != lines.end();) {
                if (it->second == recipe.id) {
                    out.append(it->first);
                    it = lines.erase(it);
                } else {
                    ++it;
                }
            }
            // The item lines are followed by "1%%", the note and "2%%", so a recipe without items
            // still gets a file with these three lines.
            out << QStringLiteral("1%%") << recipe.note << QStringLiteral("2%%");
            const QString path = recipesFolder(m_session.dataFolder) + fileName + QStringLiteral(".txt");
            QString error;
            if (!writeTextFile(path, out, &error))
                failures.append(writeFailureText(path, error));
        }
    }
    return true;
}

OpResult Synchronisation::writeTransferFile(const QString& path)
{
    if (m_session.profile.isEmpty())
        return OpResult::refused();
    TransferSources src;
    src.profileName = m_session.profile;
    // The date comes from the session clock, not from the system directly.
    src.today = m_session.clock.now().date();
    src.profileFolder = m_session.profileFolder();
    src.templatesFolder = mealTemplatesFolder(m_session);
    src.dataFolder = m_session.dataFolder;
    src.fallback = fallbackCodepage(m_session);
    QString error;
    if (!writeTextFile(path, transferFileLines(src), &error))
        return OpResult::refused(writeFailureText(path, error));
    return OpResult::done();
}

// The backup is a transfer file at backupPath, so readTransferFile can read it back.
OpResult Synchronisation::writeBackup()
{
    return writeTransferFile(backupPath());
}

OpResult Synchronisation::readTransferFile(const QString& path, bool backupFirst)
{
    if (m_session.profile.isEmpty())
        return OpResult::refused();
    // Both are cleared up front; m_transferProfile is set again only after the sections have been
    // written.
    m_refused.clear();
    m_transferProfile.clear();
    if (!QFileInfo(path).isFile())
        return OpResult::refused(kSomethingWrong);
    // The whole file is read before anything is written.
    bool ok = false;
    const QByteArray bytes = readAll(path, &ok);
    TransferFile file;
    // A file with any NUL byte is rejected before decoding with the fallback codepage.
    if (!ok || bytes.contains('\0') ||
        !parseTransferFile(decodeLines(bytes, fallbackCodepage(m_session)), file))
        return OpResult::refused(kSomethingWrong);
    const QString name = file.profile.trimmed();
    // The name must be unchanged by trimming, so a name with a leading space is refused rather
    // than renamed.
    if (name != file.profile || profileNameProblem(name))
        return OpResult::refused(QStringLiteral("Недопустимое имя профиля в файле: ") + file.profile);
    // Declining refuses with no message, before anything is written.
    if (!m_session.prompts.confirm(QStringLiteral("[ Дата: ") + file.header +
                                   QStringLiteral(" ]  Синхронизировать?")))
        return OpResult::refused();
    // backupPath uses the open profile, so the backup is of the open profile even when the file
    // names another one.
    if (backupFirst)
        if (const OpResult r = writeBackup(); !r)
            return r;

    // Files go to the profile named in the file; templates go to the shared data/template folder
    // or to that profile's own one, depending on sharedTemplates.
    const QString profileFolder = m_session.dataFolder + name + QLatin1Char('/');
    const QString templates = m_session.settings.sharedTemplates
                                  ? m_session.dataFile(QStringLiteral("data/template/"))
                                  : profileFolder + QStringLiteral("template/");
    QStringList failures;
    bool userBaseWritten = false;
    if (!QDir().mkpath(profileFolder))
        return OpResult::refused(writeFailureText(profileFolder, QString()));
    for (const TransferSection& section : file.sections) {
        // A section with a problem is recorded in m_refused and skipped, and the others are still
        // written.
        if (!transferSectionProblem(section).isEmpty()) {
            m_refused.append(section.name);
            continue;
        }
        const QString target = transferDestination(section, profileFolder, templates, m_session.dataFolder);
        QStringList lines = section.lines;
        QString error;
        // For a profile section named like a day file, the readings are taken out of the lines
        // first and written to med/<name> only when there are any.
        if (section.kind == TransferKind::ProfileFile && dayFileNameDate(section.name).isValid()) {
            // The day's readings go back to their own file.
            const QStringList readings = takeDayReadings(lines);
            const QString med = profileFolder + QStringLiteral("med/") + section.name;
            if (!readings.isEmpty() && !writeTextFile(med, readings, &error))
                failures.append(writeFailureText(med, error));
        }
        if (!writeTextFile(target, lines, &error))
            failures.append(writeFailureText(target, error));
        else if (section.kind == TransferKind::DataFile && section.name == QLatin1String("userbase.csv"))
            userBaseWritten = true;
    }
    m_transferProfile = name;
    // The match is case-insensitive, so a file for "Profile" also counts for an open "profile".
    if (transferWasOpenProfile()) {
        // The open profile's settings are the imported ones from now on, so that its next
        // save keeps them.
        readProfileSettings(m_session);
        m_profile.recalculateOpened();
    }
    if (userBaseWritten && m_products.loaded())
        m_products.reload();
    Q_EMIT profileDataReplaced();
    if (!failures.isEmpty())
        return OpResult::refused(failures.join(QLatin1Char('\n')));
    return OpResult::done();
}

} // namespace kk
