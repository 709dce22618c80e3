/*
 * Replaces the open day's diary rows with the food lines of another day file. fillFromDay checks
 * that the source is a file, asks the question of the chosen source, and reads the lines with the
 * session's fallback codepage. Each line becomes a row through filledRow, which keeps only the
 * first ten fields. The day is then recalculated and saved with recalcAndSave.
 */
#include "diary/dayfill.h"

#include "core/files.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "diary/dayfile.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"
#include "diary/diaryenv.h"

#include <QFileInfo>

namespace kk {

namespace {

QStringList filledRow(const QString& line)
{
    const QStringList f = line.split(QLatin1Char(';'));
    auto field = [&f](int n) { return n < f.size() ? f.at(n).trimmed() : QString(); };
    auto number = [&field](int n) {
        const QString v = field(n);
        return v.isEmpty() ? QStringLiteral("0") : v;
    };
    QStringList row(colIndex(DiaryCol::Count));
    row[colIndex(DiaryCol::Name)] = field(0);
    // Fields 1 to 5 (grams, protein, fat, carbs, kcal) go by position into columns 2 to 6, the
    // header's order there; an empty field becomes "0".
    for (int i = 1; i <= 5; ++i)
        row[1 + i] = number(i);
    // Field 6 is copied into the load column as it stands, and the index is copied as written.
    row[colIndex(DiaryCol::GlycLoad)] = field(6);
    row[colIndex(DiaryCol::BreadUnits)] = number(7);
    row[colIndex(DiaryCol::GI)] = field(8);
    row[colIndex(DiaryCol::Time)] = field(9);
    return row;
}

} // namespace

bool fillFromDay(OpenDay& day, DiaryEnv& env, const QString& sourcePath, FillSource source)
{
    if (!QFileInfo(sourcePath).isFile())
        return false;
    const QString question =
        source == FillSource::LastFilledDay
            ? QStringLiteral("Приемы пищи этого дня будут полностью заменены. Вы уверены?")
            : QStringLiteral("Приемы пищи текущего дня будут полностью заменены. Вы уверены?");
    if (!env.session.prompts.confirm(question))
        return false;
    const QStringList lines = TryToLoadFile(sourcePath, fallbackCodepage(env.session));
    // Keeps only the header row before the source rows are added.
    day.sg.truncate(1);
    for (int i = 1; i < lines.size() && !endsFoodLines(lines.at(i)); ++i)
        if (!lines.at(i).trimmed().isEmpty())
            day.sg.appendRow(filledRow(lines.at(i)));
    // A source with no food lines still leaves one blank row below the header.
    if (day.sg.rowCount() == 1)
        day.sg.appendRow();
    recalcAndSave(day, env);
    return true;
}

} // namespace kk
