#include "diary/dayfile.h"

#include "core/cellnumbers.h"
#include "core/sectionlines.h"
#include "core/text.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"
#include "diary/totalrows.h"
#include "health/roundint.h"

namespace kk {

namespace {

// Diary columns of the 18 food-line fields, in field order.
constexpr DiaryCol kFoodFields[] = {
    DiaryCol::Name,      DiaryCol::Grams,     DiaryCol::Protein,    DiaryCol::Fat,    DiaryCol::Carbs,
    DiaryCol::Kcal,      DiaryCol::GlycLoad,  DiaryCol::BreadUnits, DiaryCol::GI,     DiaryCol::Time,
    DiaryCol::Comment,   DiaryCol::Reminder,  DiaryCol::Field1,     DiaryCol::Field2, DiaryCol::Field3,
    DiaryCol::ProductId, DiaryCol::AnimalFat, DiaryCol::Extra};

// "1%%": the day's kcal, the weight as typed, protein, fat and carbohydrates.
void writeTotalsSection(const OpenDay& day, QStringList& out)
{
    const DaySums s = sumEntries(day.sg);
    // A weight typed as "3%%" would read back as a section marker and hide the sections after it.
    QString weight = storableField(day.weight);
    if (weight.trimmed().endsWith(QLatin1String("%%")))
        weight.remove(QLatin1Char('%'));
    out << QStringLiteral("1%%") << roundedText(s.kcal) << weight << truncDigits(2, s.protein)
        << truncDigits(2, s.fat) << truncDigits(2, s.carbs);
}

// Only the weight is read back; the recalculation makes the totals. `from` is the line
// that ended the food lines.
void readTotalsSection(const QStringList& lines, int from, OpenDay& day)
{
    if (from < lines.size() && lines.at(from).trimmed() == QLatin1String("1%%") && from + 2 < lines.size())
        day.weight = lines.at(from + 2);
}

// "3%%": kcal burned by the activities and the water drunk in ml.
void writeBalanceSection(const OpenDay& day, QStringList& out)
{
    out << QStringLiteral("3%%") << truncDigits(2, day.burned) << QString::number(day.waterMl);
}

void readBalanceSection(const QStringList& lines, int from, OpenDay& day)
{
    const int s3 = indexOfMarker(lines, "3%%", from);
    if (s3 >= 0 && s3 + 2 < lines.size())
        day.waterMl = roundToInt(toNumber(lines.at(s3 + 2).trimmed(), 0));
}

// The sections after the food lines, in file order. Each reader finds its own marker
// from the end of the food lines, so a missing section leaves its part of the day empty.
struct DaySection {
    void (*write)(const OpenDay& day, QStringList& out);
    void (*read)(const QStringList& lines, int from, OpenDay& day);
};

constexpr DaySection kSections[] = {
    {writeTotalsSection, readTotalsSection},
    {[](const OpenDay& d, QStringList& out) { writeActivitySection(d.activities, out); },
     [](const QStringList& lines, int from, OpenDay& d) { readActivitySection(lines, from, d.activities); }},
    {writeBalanceSection, readBalanceSection},
    {[](const OpenDay& d, QStringList& out) { writeReadingsSection(d.readings, out); },
     [](const QStringList& lines, int from, OpenDay& d) { readReadingsSection(lines, from, d.readings); }},
    {[](const OpenDay& d, QStringList& out) { writeWaterSection(d.water, out); },
     [](const QStringList& lines, int from, OpenDay& d) { readWaterSection(lines, from, d.water); }},
};

} // namespace

bool endsFoodLines(const QString& line)
{
    return line.contains(QLatin1String("%%")) && !line.contains(QLatin1Char(';'));
}

QString dayFileDate(const QDate& date)
{
    QString s = formatDate(date);
    for (QChar c : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char(':')})
        s.replace(c, QLatin1Char('.'));
    return s;
}

QString dayFilePath(const QString& profileFolder, const QDate& date)
{
    return profileFolder + dayFileDate(date) + QStringLiteral(".txt");
}

QString readingsFilePath(const QString& profileFolder, const QDate& date)
{
    return profileFolder + QStringLiteral("med/") + dayFileDate(date) + QStringLiteral(".txt");
}

QString workoutFilePath(const QString& profileFolder, const QDate& date)
{
    return profileFolder + QStringLiteral("training2/") + dayFileDate(date) + QStringLiteral(".txt");
}

QString foodLine(const TextGrid& sg, int row)
{
    QStringList f;
    f.reserve(18);
    for (DiaryCol c : kFoodFields)
        f.append(storableField(sg.at(row, c)));
    return f.join(QLatin1Char(';'));
}

QStringList dayFileLines(const OpenDay& day)
{
    QStringList out{storableField(day.comment)};
    for (int r = 1; r < day.sg.rowCount(); ++r)
        if (isEntry(day.sg, r))
            out.append(foodLine(day.sg, r));
    for (const DaySection& section : kSections)
        section.write(day, out);
    out << QStringLiteral("6%%");
    return out;
}

void appendFoodRow(TextGrid& sg, const QString& line)
{
    const QStringList f = line.split(QLatin1Char(';'));
    QStringList row(colIndex(DiaryCol::Count));
    for (int i = 0; i < 18; ++i)
        row[colIndex(kFoodFields[i])] = trimmedField(f, i);
    // Field 6 is the stored glycaemic load; it lands in the meal column, which the
    // recalculation overwrites. The load is computed again from the index.
    row[colIndex(DiaryCol::Meal)] = row[colIndex(DiaryCol::GlycLoad)];
    row[colIndex(DiaryCol::GlycLoad)].clear();
    for (DiaryCol c : {DiaryCol::Grams, DiaryCol::Protein, DiaryCol::Fat, DiaryCol::Carbs, DiaryCol::Kcal,
                       DiaryCol::BreadUnits})
        row[colIndex(c)] = emptyAsZero(row[colIndex(c)]);
    const QString gi = row[colIndex(DiaryCol::GI)];
    if (!gi.isEmpty()) {
        // The index the recalculation keeps: its whole part, as "55 ,5" becomes "55".
        const auto index = cellNumber(antiDrob(gi).trimmed());
        const auto carbs = cellNumber(row[colIndex(DiaryCol::Carbs)]);
        if (index && carbs)
            row[colIndex(DiaryCol::GlycLoad)] = formatNumber(*index * *carbs / 100);
    }
    sg.appendRow(row);
}

int linesAfterTheSections(const QStringList& lines)
{
    int i = 1;
    while (i < lines.size() && !endsFoodLines(lines.at(i)))
        ++i;
    const int end = indexOfMarker(lines, "6%%", i);
    if (end < 0)
        return 0;
    int count = 0;
    for (int j = end + 1; j < lines.size(); ++j)
        count += !lines.at(j).trimmed().isEmpty();
    return count;
}

int readDayFileLines(const QStringList& lines, OpenDay& day)
{
    if (lines.isEmpty())
        return 0;
    day.comment = lines.at(0);
    int i = 1;
    int foodLines = 0;
    day.sg.truncate(1);
    for (; i < lines.size() && !endsFoodLines(lines.at(i)); ++i) {
        if (!lines.at(i).trimmed().isEmpty()) {
            appendFoodRow(day.sg, lines.at(i));
            ++foodLines;
        }
    }
    if (day.sg.rowCount() == 1)
        day.sg.appendRow();
    for (const DaySection& section : kSections)
        section.read(lines, i, day);
    return foodLines;
}

} // namespace kk
