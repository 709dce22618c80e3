/*
 * Stores and reloads named templates as ";"-joined text lines in ".csv" files. Meal templates hold
 * 18 diary columns per row and activity templates hold five activity columns. Each public
 * operation first turns the name into a path with templateFile, which rejects an unusable name
 * with NeedName before any prompt or file access. Loading reads the non-blank lines, places them
 * in the open day's grid through targetRow, then recalculates and saves the day. Saving asks
 * before replacing an existing file and shows write errors itself, and water rows of a loaded meal
 * template are also added to the day's water log.
 */
#include "diary/templates.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/text.h"
#include "diary/activitytotals.h"
#include "diary/diarycolumns.h"
#include "diary/diaryenv.h"
#include "diary/openday.h"
#include "diary/waterlink.h"
#include "health/roundint.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kk {

namespace {

// Field counts of a template line: splitFields is asked for exactly this many fields, and the
// loops read fields.at(i) up to this count.
constexpr int kMealFields = 18;
constexpr int kActivityFields = 5;

// Diary columns of a meal template line, in the order of its fields.
constexpr int kMealColumns[kMealFields] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18};

// Field i of an activity line maps to kActivityColumns[i], so a stored line reads
// name;minutes;kcal;comment;id, and reading and writing use the same order.
constexpr DayActivityCol kActivityColumns[kActivityFields] = {DayActivityCol::Name, DayActivityCol::Minutes,
                                                              DayActivityCol::Kcal, DayActivityCol::Comment,
                                                              DayActivityCol::Id};

// True only when every cell of the row is an empty string; a row holding only spaces counts as
// filled.
bool rowIsEmpty(const TextGrid& grid, int row)
{
    for (const QString& cell : grid.row(row))
        if (!cell.isEmpty())
            return false;
    return true;
}

// The row a loaded line goes to: the first data row while it is still empty, else a new one.
int targetRow(TextGrid& grid, bool first)
{
    // Reuse is allowed only for the first line of a load, and only when row 1 exists and is empty.
    // For example, a grid with the header and one blank row gets the first line in row 1 and the
    // second line in a new row 2.
    if (first && grid.rowCount() > 1 && rowIsEmpty(grid, 1))
        return 1;
    grid.appendRow();
    return grid.rowCount() - 1;
}

// Blank and whitespace-only lines are dropped so they never become empty rows; the file is read
// with the session's fallback codepage.
QStringList readTemplate(const Session& session, const QString& path)
{
    QStringList lines;
    for (const QString& line : TryToLoadFile(path, fallbackCodepage(session)))
        if (!line.trimmed().isEmpty())
            lines.append(line);
    return lines;
}

// Asks before an existing template is replaced; false when the user cancels.
bool mayWrite(Session& session, const QString& path)
{
    // A missing file needs no question; the prompt appears only for an existing path.
    return !QFileInfo::exists(path) || session.prompts.confirm(replaceTemplateQuestion());
}

// On failure the error text from writeTextFile is shown here, so callers only see Failed.
TemplateStatus write(Session& session, const QString& path, const QStringList& lines)
{
    QString error;
    if (!writeTextFile(path, lines, &error)) {
        reportWriteFailure(session.prompts, path, error);
        return TemplateStatus::Failed;
    }
    return TemplateStatus::Done;
}

} // namespace

QString templatesFolder(const Session& session)
{
    // With shared templates on, both kinds of template live under the "data/" data folder;
    // otherwise they live under the profile folder.
    return session.settings.sharedTemplates ? session.dataFile(QStringLiteral("data/"))
                                            : session.profileFolder();
}

QString mealTemplatesFolder(const Session& session)
{
    return templatesFolder(session) + QStringLiteral("template/");
}

QString activityTemplatesFolder(const Session& session)
{
    return templatesFolder(session) + QStringLiteral("template2/");
}

QStringList templateNames(const QString& folder)
{
    QStringList names;
    // Hidden files are listed too, sorted by name. chop(4) removes ".csv", and a file named just
    // ".csv" yields an empty name, which is skipped.
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (QString name : files) {
        name.chop(4);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QString cleanTemplateName(const QString& typed)
{
    QString name;
    // After removeSpecial, control characters below U+0020, such as tab and newline, are dropped
    // as well.
    for (const QChar c : removeSpecial(typed))
        if (c.unicode() >= 0x20)
            name.append(c);
    return name;
}

QString templateFile(const QString& folder, const QString& name)
{
    const QString trimmed = name.trimmed();
    // A name is accepted only when cleaning leaves it unchanged, so a name with any character that
    // cleanTemplateName removes is rejected rather than altered. Whitespace-only names, "." and
    // ".." are rejected as well.
    if (trimmed.isEmpty() || trimmed == QStringLiteral(".") || trimmed == QStringLiteral("..") ||
        cleanTemplateName(name) != name)
        return {};
    return folder + name + QStringLiteral(".csv");
}

QStringList mealTemplateLines(const TextGrid& sg)
{
    QStringList lines;
    // Row 0 is the header; rows without a time are left out of the template.
    for (int r = 1; r < sg.rowCount(); ++r) {
        if (sg.at(r, DiaryCol::Time).isEmpty())
            continue;
        QStringList fields;
        for (int col : kMealColumns)
            fields.append(storableField(sg.cell(r, col)));
        lines.append(fields.join(QLatin1Char(';')));
    }
    return lines;
}

int appendMealTemplate(TextGrid& sg, const QStringList& lines, const QString& time)
{
    int added = 0;
    for (const QString& line : lines) {
        // fields.at(i) needs splitFields to return kMealFields fields for every line.
        const QStringList fields = splitFields(line, QLatin1Char(';'), kMealFields);
        const int row = targetRow(sg, added == 0);
        for (int i = 0; i < kMealFields; ++i)
            sg.setCell(row, kMealColumns[i], fields.at(i));
        // With a time given, every loaded row gets it; otherwise the stored times stay.
        if (!time.isEmpty())
            sg.set(row, DiaryCol::Time, time);
        ++added;
    }
    return added;
}

QStringList activityTemplateLines(const TextGrid& activities)
{
    QStringList lines;
    // Unlike meal lines, every activity row from row 1 on is written, named or not.
    for (int r = 1; r < activities.rowCount(); ++r) {
        QStringList fields;
        for (DayActivityCol col : kActivityColumns)
            fields.append(storableField(activities.at(r, col)));
        lines.append(fields.join(QLatin1Char(';')));
    }
    return lines;
}

int appendActivityTemplate(TextGrid& activities, const QStringList& lines)
{
    int added = 0;
    for (const QString& line : lines) {
        const QStringList fields = splitFields(line, QLatin1Char(';'), kActivityFields);
        const int row = targetRow(activities, added == 0);
        for (int i = 0; i < kActivityFields; ++i)
            activities.set(row, kActivityColumns[i], fields.at(i));
        ++added;
    }
    return added;
}

QString templateTime(const Session& session, const QTime& picker)
{
    // An invalid picker time and midnight both count as no choice and give the clock's current
    // time. For example, a picker at 00:00 during a load at 13:20 gives formatTime of 13:20.
    if (picker.isValid() && picker != QTime(0, 0))
        return formatTime(picker);
    return formatTime(session.clock.now().time());
}

TemplateStatus loadMealTemplate(OpenDay& day, DiaryEnv& env, const QString& name, const QTime& picker)
{
    Session& s = env.session;
    const QString path = templateFile(mealTemplatesFolder(s), name);
    // Order matters: a bad name is reported before the question, and the file is checked only
    // after the user agrees, so a missing file gives Missing after confirmation.
    if (path.isEmpty())
        return TemplateStatus::NeedName;
    if (!s.prompts.confirm(loadTemplateQuestion()))
        return TemplateStatus::Cancelled;
    if (!QFileInfo::exists(path))
        return TemplateStatus::Missing;
    // An empty time keeps the template's own times.
    const QString time = s.settings.templatesAtTime ? templateTime(s, picker) : QString();
    const int added = appendMealTemplate(day.sg, readTemplate(s, path), time);
    // Water from the template is drunk as water eaten from the search: the counter logs it.
    for (int r = day.sg.rowCount() - added; r < day.sg.rowCount(); ++r) {
        // The loop walks the last `added` rows of the grid. A row is logged as water only when its
        // name is kWaterName, both grams and kcal parse, and it has a time. The grams are logged
        // as millilitres, so 250.4 g logs 250 ml.
        const auto grams = parseNumber(day.sg.at(r, DiaryCol::Grams));
        const QString rowTime = day.sg.at(r, DiaryCol::Time);
        if (day.sg.at(r, DiaryCol::Name) == kWaterName && grams &&
            parseNumber(day.sg.at(r, DiaryCol::Kcal)) && !rowTime.isEmpty())
            logWater(day, rowTime, roundToInt(*grams));
    }
    // Recalculation and saving run even when the template added no lines.
    recalcAndSave(day, env);
    return TemplateStatus::Done;
}

TemplateStatus saveMealTemplate(const OpenDay& day, Session& session, const QString& name)
{
    const QString path = templateFile(mealTemplatesFolder(session), name);
    if (path.isEmpty())
        return TemplateStatus::NeedName;
    if (!mayWrite(session, path))
        return TemplateStatus::Cancelled;
    return write(session, path, mealTemplateLines(day.sg));
}

TemplateStatus loadActivityTemplate(OpenDay& day, DiaryEnv& env, const QString& name)
{
    Session& s = env.session;
    const QString path = templateFile(activityTemplatesFolder(s), name);
    if (path.isEmpty())
        return TemplateStatus::NeedName;
    // Unlike meal templates, activity templates load without asking.
    if (!QFileInfo::exists(path))
        return TemplateStatus::Missing;
    // recalcBurner then counts the activity rows again, and the day is saved.
    appendActivityTemplate(day.activities, readTemplate(s, path));
    recalcBurner(day, env);
    saveDay(day, env);
    return TemplateStatus::Done;
}

TemplateStatus saveActivityTemplate(const OpenDay& day, Session& session, const QString& name)
{
    const QString path = templateFile(activityTemplatesFolder(session), name);
    if (path.isEmpty())
        return TemplateStatus::NeedName;
    if (!mayWrite(session, path))
        return TemplateStatus::Cancelled;
    return write(session, path, activityTemplateLines(day.activities));
}

TemplateStatus deleteTemplate(Session& session, const QString& folder, const QString& name)
{
    const QString path = templateFile(folder, name);
    if (path.isEmpty())
        return TemplateStatus::NeedName;
    // Existence is checked only after the user confirms; a file that is already gone counts as
    // Done.
    if (!session.prompts.confirm(deleteTemplateQuestion()))
        return TemplateStatus::Cancelled;
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        session.prompts.error(
            QStringLiteral("Не удалось удалить файл \"%1\".").arg(QDir::toNativeSeparators(path)));
        return TemplateStatus::Failed;
    }
    return TemplateStatus::Done;
}

TemplateStatus renameMealTemplate(Session& session, const QString& oldName, const QString& typed,
                                  QString* newName)
{
    const QString folder = mealTemplatesFolder(session);
    const QString from = templateFile(folder, oldName);
    // The typed name is cleaned first, so typed removable characters are dropped instead of
    // rejected. The old name must already be a valid name as given.
    const QString name = cleanTemplateName(typed);
    const QString to = templateFile(folder, name);
    if (from.isEmpty() || to.isEmpty())
        return TemplateStatus::NeedName;
    if (!QFileInfo::exists(from))
        return TemplateStatus::Missing;
    // When source and target are the same there is nothing to rename, and the result is Done.
    if (from != to && !QFile::rename(from, to)) {
        // Renaming never replaces another template.
        session.prompts.error(
            QStringLiteral("Не удалось переименовать шаблон \"%1\" в \"%2\".").arg(oldName, name));
        return TemplateStatus::Failed;
    }
    // newName receives the cleaned name, which may differ from what was typed.
    if (newName)
        *newName = name;
    return TemplateStatus::Done;
}

QString loadTemplateQuestion()
{
    return QStringLiteral("Добавить продукты из шаблона в текущий день?");
}

QString replaceTemplateQuestion()
{
    return QStringLiteral("Шаблон с таким именем уже существует, заменить?\"");
}

QString deleteTemplateQuestion()
{
    return QStringLiteral("Удалить выбранный шаблон?");
}

QString mealTemplateSavedText()
{
    return QStringLiteral("Список продуктов сохранен в шаблоны.");
}

QString chooseTemplateHint()
{
    return QStringLiteral("Сперва выберите шаблон для загрузки");
}

QString nameTemplateHint()
{
    return QStringLiteral("Сперва введите название будущего шаблона");
}

} // namespace kk
