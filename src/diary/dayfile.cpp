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

bool isSectionMarker(const QString& line)
{
    static const QStringList markers{QStringLiteral("1%%"), QStringLiteral("2%%"), QStringLiteral("3%%"),
                                     QStringLiteral("4%%"), QStringLiteral("5%%"), QStringLiteral("6%%")};
    return markers.contains(line.trimmed());
}

// Only the weight is read back; the recalculation makes the totals. `from` is the line
// that ended the food lines. A section cut short leaves no weight: the next marker is none.
int readTotalsSection(const QStringList& lines, int from, OpenDay& day)
{
    if (from < lines.size() && lines.at(from).trimmed() == QLatin1String("1%%") && from + 2 < lines.size() &&
        !isSectionMarker(lines.at(from + 1)) && !isSectionMarker(lines.at(from + 2)))
        day.weight = lines.at(from + 2);
    return 0;
}

// "3%%": kcal burned by the activities and the water drunk in ml.
void writeBalanceSection(const OpenDay& day, QStringList& out)
{
    out << QStringLiteral("3%%") << truncDigits(2, day.burned) << QString::number(day.waterMl);
}

// A water amount that is not a number counts 0, and the next save writes the 0.
int readBalanceSection(const QStringList& lines, int from, OpenDay& day)
{
    const int s3 = indexOfMarker(lines, "3%%", from);
    if (s3 < 0 || s3 + 2 >= lines.size() || isSectionMarker(lines.at(s3 + 1)) ||
        isSectionMarker(lines.at(s3 + 2)))
        return 0;
    const QString water = lines.at(s3 + 2).trimmed();
    const std::optional<double> ml = parseNumber(water);
    day.waterMl = roundToInt(ml.value_or(0));
    return !ml && !water.isEmpty();
}

// The sections after the food lines, in file order. Each reader finds its own marker
// from the end of the food lines, so a missing section leaves its part of the day empty.
// A reader returns the lines of its section the next save will not write.
struct DaySection {
    void (*write)(const OpenDay& day, QStringList& out);
    int (*read)(const QStringList& lines, int from, OpenDay& day);
};

constexpr DaySection kSections[] = {
    {writeTotalsSection, readTotalsSection},
    {[](const OpenDay& d, QStringList& out) { writeActivitySection(d.activities, out); },
     [](const QStringList& lines, int from, OpenDay& d) {
         return readActivitySection(lines, from, d.activities);
     }},
    {writeBalanceSection, readBalanceSection},
    {[](const OpenDay& d, QStringList& out) { writeReadingsSection(d.readings, out); },
     [](const QStringList& lines, int from, OpenDay& d) {
         return readReadingsSection(lines, from, d.readings);
     }},
    {[](const OpenDay& d, QStringList& out) { writeWaterSection(d.water, out); },
     [](const QStringList& lines, int from, OpenDay& d) { return readWaterSection(lines, from, d.water); }},
};

// The lines from `from` (the end of the food lines) up to "6%%" that no section reader
// looks at: a section without its closing marker, lines after the totals or the balance.
// The lines each reader finds are its own to count.
// The lines the section readers take, found from the end of the food lines (`from`): the
// value lines after "1%%" and "3%%", and the lines between each section's marker and the next.
QList<bool> sectionLinesTaken(const QStringList& lines, int from)
{
    const int size = static_cast<int>(lines.size());
    QList<bool> seen(size, false);
    const auto between = [&](int first, int last) {
        for (int k = first + 1; k < last; ++k)
            seen[k] = true;
    };
    // A fixed number of value lines after a marker, up to the next marker.
    const auto after = [&](int marker, int count) {
        for (int k = marker + 1; k <= marker + count && k < size && !isSectionMarker(lines.at(k)); ++k)
            seen[k] = true;
    };
    const auto pair = [&](const char* first, const char* last) {
        const int a = indexOfMarker(lines, first, from);
        const int b = a < 0 ? -1 : indexOfMarker(lines, last, a + 1);
        if (b >= 0)
            between(a, b);
    };
    if (from < size && lines.at(from).trimmed() == QLatin1String("1%%"))
        after(from, 5);
    pair("2%%", "3%%");
    if (const int s3 = indexOfMarker(lines, "3%%", from); s3 >= 0)
        after(s3, 2);
    pair("4%%", "5%%");
    pair("5%%", "6%%");
    return seen;
}

// The lines of [first, last) that carry text no section reader takes.
int linesNoSectionTakes(const QStringList& lines, const QList<bool>& taken, int first, int last)
{
    int count = 0;
    for (int k = first; k < last; ++k) {
        QString text = lines.at(k);
        count += !taken.at(k) && !isSectionMarker(text) && !text.remove(QLatin1Char(';')).trimmed().isEmpty();
    }
    return count;
}

int linesOutsideTheSections(const QStringList& lines, int from)
{
    const int end6 = indexOfMarker(lines, "6%%", from);
    return linesNoSectionTakes(lines, sectionLinesTaken(lines, from), from,
                               end6 < 0 ? static_cast<int>(lines.size()) : end6);
}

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
    // A section written after "6%%" is still read, and written back in its place.
    return linesNoSectionTakes(lines, sectionLinesTaken(lines, i), end + 1, static_cast<int>(lines.size()));
}

int readDayFileLines(const QStringList& lines, OpenDay& day, int* sectionLinesLeftOut)
{
    if (sectionLinesLeftOut)
        *sectionLinesLeftOut = 0;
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
    int leftOut = linesOutsideTheSections(lines, i);
    for (const DaySection& section : kSections)
        leftOut += section.read(lines, i, day);
    if (sectionLinesLeftOut)
        *sectionLinesLeftOut = leftOut;
    return foodLines;
}

} // namespace kk
