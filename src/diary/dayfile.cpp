#include "diary/dayfile.h"

#include "core/text.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"
#include "diary/diarynumbers.h"
#include "diary/diarysubtotals.h"

namespace kk {

namespace {

// Field n of a ";" line: trimmed, a lone blank counting as empty.
QString field(const QStringList& fields, int n)
{
    return n < fields.size() ? fields.at(n).trimmed() : QString();
}

QString zeroIfEmpty(const QString& s)
{
    return s.isEmpty() ? QStringLiteral("0") : s;
}

// Diary columns of the 18 food-line fields, in field order.
constexpr DiaryCol kFoodFields[] = {
    DiaryCol::Name,      DiaryCol::Grams,     DiaryCol::Protein,    DiaryCol::Fat,    DiaryCol::Carbs,
    DiaryCol::Kcal,      DiaryCol::GlycLoad,  DiaryCol::BreadUnits, DiaryCol::GI,     DiaryCol::Time,
    DiaryCol::Comment,   DiaryCol::Reminder,  DiaryCol::Field1,     DiaryCol::Field2, DiaryCol::Field3,
    DiaryCol::ProductId, DiaryCol::AnimalFat, DiaryCol::Extra};

int indexOfMarker(const QStringList& lines, const char* marker, int from)
{
    const QLatin1String m(marker);
    for (int i = from; i < lines.size(); ++i)
        if (lines.at(i).trimmed() == m)
            return i;
    return -1;
}

template <typename Fn> void forLinesBetween(const QStringList& lines, int first, int last, Fn fn)
{
    for (int i = first + 1; i < last; ++i)
        if (!lines.at(i).trimmed().isEmpty())
            fn(lines.at(i).split(QLatin1Char(';')));
}

void readActivities(const QStringList& lines, int from, TextGrid& g)
{
    const int s2 = indexOfMarker(lines, "2%%", from);
    const int s3 = s2 < 0 ? -1 : indexOfMarker(lines, "3%%", s2 + 1);
    if (s3 < 0)
        return;
    g.truncate(1);
    forLinesBetween(lines, s2, s3, [&](const QStringList& f) {
        QStringList row(static_cast<int>(DayActivityCol::Count));
        row[0] = f.value(0) == QLatin1String(" ") ? QString() : f.value(0);
        row[1] = zeroIfEmpty(field(f, 1));
        row[2] = zeroIfEmpty(field(f, 2));
        row[3] = f.value(3) == QLatin1String(" ") ? QString() : f.value(3);
        row[6] = field(f, 4);
        g.appendRow(row);
    });
    if (g.rowCount() == 1)
        g.appendRow();
}

void readRowsBetween(const QStringList& lines, int from, const char* first, const char* last, TextGrid& g,
                     int count)
{
    const int a = indexOfMarker(lines, first, from);
    const int b = a < 0 ? -1 : indexOfMarker(lines, last, a + 1);
    if (b < 0)
        return;
    g.truncate(1);
    forLinesBetween(lines, a, b, [&](const QStringList& f) {
        QStringList row;
        for (int i = 0; i < count; ++i)
            row.append(field(f, i));
        g.appendRow(row);
    });
    if (g.rowCount() == 1)
        g.appendRow();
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
    const DaySums s = sumEntries(day.sg);
    out << QStringLiteral("1%%") << roundedText(s.kcal) << storableField(day.weight)
        << truncDigits(2, s.protein) << truncDigits(2, s.fat) << truncDigits(2, s.carbs)
        << QStringLiteral("2%%");
    const TextGrid& a = day.activities;
    for (int r = 1; r < a.rowCount(); ++r)
        if (!a.at(r, DayActivityCol::Name).isEmpty())
            out.append(QStringList{storableField(a.cell(r, 0)), storableField(a.cell(r, 1)),
                                   storableField(a.cell(r, 2)), storableField(a.cell(r, 3)),
                                   storableField(a.cell(r, 6))}
                           .join(QLatin1Char(';')));
    out << QStringLiteral("3%%") << truncDigits(2, day.burned) << QString::number(day.waterMl)
        << QStringLiteral("4%%") << QStringLiteral("5%%");
    for (int r = 1; r < day.water.rowCount(); ++r)
        if (!day.water.at(r, DayWaterCol::Time).isEmpty())
            out.append(storableField(day.water.at(r, DayWaterCol::Time)) + QLatin1Char(';') +
                       storableField(day.water.at(r, DayWaterCol::Ml)) + QLatin1Char(';'));
    out << QStringLiteral("6%%");
    return out;
}

void appendFoodRow(TextGrid& sg, const QString& line)
{
    const QStringList f = line.split(QLatin1Char(';'));
    QStringList row(colIndex(DiaryCol::Count));
    for (int i = 0; i < 18; ++i)
        row[colIndex(kFoodFields[i])] = field(f, i);
    // Field 6 is the stored glycaemic load; it lands in the meal column, which the
    // recalculation overwrites. The load is computed again from the index.
    row[colIndex(DiaryCol::Meal)] = row[colIndex(DiaryCol::GlycLoad)];
    row[colIndex(DiaryCol::GlycLoad)].clear();
    for (DiaryCol c : {DiaryCol::Grams, DiaryCol::Protein, DiaryCol::Fat, DiaryCol::Carbs, DiaryCol::Kcal,
                       DiaryCol::BreadUnits})
        row[colIndex(c)] = zeroIfEmpty(row[colIndex(c)]);
    const QString gi = row[colIndex(DiaryCol::GI)];
    if (!gi.isEmpty()) {
        const auto index = cellNumber(gi);
        const auto carbs = cellNumber(row[colIndex(DiaryCol::Carbs)]);
        if (index && carbs)
            row[colIndex(DiaryCol::GlycLoad)] = formatNumber(*index * *carbs / 100);
    }
    sg.appendRow(row);
}

void readDayFileLines(const QStringList& lines, OpenDay& day)
{
    if (lines.isEmpty())
        return;
    day.comment = lines.at(0);
    int i = 1;
    day.sg.truncate(1);
    for (; i < lines.size() && !endsFoodLines(lines.at(i)); ++i)
        if (!lines.at(i).trimmed().isEmpty())
            appendFoodRow(day.sg, lines.at(i));
    if (day.sg.rowCount() == 1)
        day.sg.appendRow();
    if (i < lines.size() && lines.at(i).trimmed() == QLatin1String("1%%") && i + 2 < lines.size())
        day.weight = lines.at(i + 2);
    readActivities(lines, i, day.activities);
    const int s3 = indexOfMarker(lines, "3%%", i);
    if (s3 >= 0 && s3 + 2 < lines.size())
        day.waterMl = static_cast<int>(roundEven(toNumber(lines.at(s3 + 2).trimmed(), 0)));
    readRowsBetween(lines, i, "4%%", "5%%", day.readings, static_cast<int>(DayReadingCol::Count));
    readRowsBetween(lines, i, "5%%", "6%%", day.water, 2);
}

QStringList readingsFileLines(const TextGrid& readings)
{
    QStringList out;
    for (int r = 1; r < readings.rowCount(); ++r) {
        if (readings.at(r, DayReadingCol::Time).isEmpty())
            continue;
        out.append(storableField(readings.at(r, DayReadingCol::Time)) + QLatin1Char(';') +
                   storableField(readings.at(r, DayReadingCol::Name)) + QLatin1Char(';') +
                   storableField(readings.at(r, DayReadingCol::Value).trimmed()) + QLatin1Char(';') +
                   storableField(readings.at(r, DayReadingCol::Comment).trimmed()) + QLatin1Char(';'));
    }
    return out;
}

void readReadingsLines(const QStringList& lines, TextGrid& readings)
{
    readings.truncate(1);
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(';'));
        QStringList row;
        for (int i = 0; i < static_cast<int>(DayReadingCol::Count); ++i)
            row.append(field(f, i));
        readings.appendRow(row);
    }
    if (readings.rowCount() == 1)
        readings.appendRow();
}

void readWorkoutLines(const QStringList& lines, OpenDay& day)
{
    if (lines.isEmpty())
        return;
    const QStringList head = lines.at(0).split(QLatin1Char(';'));
    WorkoutHeader& h = day.workoutHeader;
    h.program = field(head, 0);
    if (!field(head, 1).isEmpty())
        h.start = field(head, 1);
    if (!field(head, 2).isEmpty())
        h.end = field(head, 2);
    h.mood = field(head, 3);
    h.notes = field(head, 4);
    TextGrid& g = day.workout;
    g.truncate(1);
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const QStringList f = lines.at(i).split(QLatin1Char(';'));
        QStringList row(static_cast<int>(DayWorkoutCol::Count));
        for (int c = 1; c <= 10; ++c)
            row[c] = field(f, c);
        g.appendRow(row);
    }
    if (g.rowCount() == 1)
        g.appendRow();
}

} // namespace kk
