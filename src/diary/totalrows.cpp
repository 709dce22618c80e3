/*
 * Builds the diary's sum rows. It sums entry rows into DaySums, inserts a subtotal row after each
 * run of one meal, and appends the day's total row. Subtotal and total rows share sumRow for their
 * cells. They differ in the label and in how protein, fat and carbohydrates are shown: one decimal
 * for subtotals, roundedText for the total.
 */
#include "diary/totalrows.h"

#include "core/cellnumbers.h"
#include "core/text.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"

namespace kk {

namespace {

// Each cell's text is turned into a number by cellValue before it is added.
double num(const TextGrid& sg, int r, DiaryCol c)
{
    return cellValue(sg.at(r, c));
}

// Cells shared by subtotal and total rows; `nutrients` renders protein, fat and carbohydrates.
QStringList sumRow(const DaySums& s, const QString& label, QString (*nutrient)(double))
{
    // The row has one empty string per diary column; only the label and the sum columns are
    // filled.
    QStringList row(colIndex(DiaryCol::Count));
    row[colIndex(DiaryCol::Name)] = label;
    row[colIndex(DiaryCol::Grams)] = roundedText(s.grams);
    row[colIndex(DiaryCol::Protein)] = nutrient(s.protein);
    row[colIndex(DiaryCol::Fat)] = nutrient(s.fat);
    row[colIndex(DiaryCol::Carbs)] = nutrient(s.carbs);
    row[colIndex(DiaryCol::Kcal)] = roundedText(s.kcal);
    row[colIndex(DiaryCol::BreadUnits)] = truncDigits(1, s.breadUnits);
    // A zero glycemic load leaves its cell empty, and so does an extra value that is not positive.
    if (s.glycLoad != 0)
        row[colIndex(DiaryCol::GlycLoad)] = formatNumber(s.glycLoad);
    if (s.extra > 0)
        row[colIndex(DiaryCol::Extra)] = roundedDecimals(s.extra, 2);
    return row;
}

QString oneDecimal(double x)
{
    return roundedDecimals(x, 1);
}

QStringList subtotalRow(const DaySums& s, const QString& meal)
{
    // For example, meal "2" gives "Итого за 2-й прием пищи:" with protein, fat and carbohydrates
    // at one decimal; the Meal cell ties the subtotal to its meal.
    QStringList row =
        sumRow(s, QStringLiteral("Итого за ") + meal + QStringLiteral("-й прием пищи:"), &oneDecimal);
    row[colIndex(DiaryCol::Meal)] = meal;
    return row;
}

} // namespace

void addEntryToSums(const TextGrid& sg, int r, DaySums& s)
{
    s.grams += num(sg, r, DiaryCol::Grams);
    s.kcal += num(sg, r, DiaryCol::Kcal);
    s.breadUnits += num(sg, r, DiaryCol::BreadUnits);
    s.glycLoad += num(sg, r, DiaryCol::GlycLoad);
    s.protein += num(sg, r, DiaryCol::Protein);
    s.fat += num(sg, r, DiaryCol::Fat);
    s.carbs += num(sg, r, DiaryCol::Carbs);
    // Animal fat and protein grow only for rows whose AnimalFat cell is exactly "1", taking that
    // row's fat and protein.
    if (sg.at(r, DiaryCol::AnimalFat) == QLatin1String("1")) {
        s.animalFat += num(sg, r, DiaryCol::Fat);
        s.animalProtein += num(sg, r, DiaryCol::Protein);
    }
    s.extra += num(sg, r, DiaryCol::Extra);
}

DaySums sumEntries(const TextGrid& sg)
{
    DaySums s;
    for (int r = 1; r < sg.rowCount(); ++r)
        if (isEntry(sg, r))
            addEntryToSums(sg, r, s);
    return s;
}

void insertMealSubtotals(TextGrid& sg)
{
    DaySums meal;
    // Rows of one meal must be contiguous, because a subtotal is inserted whenever the Meal cell
    // changes. Meals 1,1,2 become 1,1,subtotal 1,2,subtotal 2, and a meal number that reappears
    // later gets a second subtotal. Every row is summed here, without an isEntry check.
    QString current = sg.at(1, DiaryCol::Meal);
    int r = 1;
    while (r < sg.rowCount()) {
        const QString number = sg.at(r, DiaryCol::Meal);
        if (number != current) {
            sg.insertRow(r, subtotalRow(meal, current));
            // Steps past the inserted row so that r again points at the first row of the new meal.
            ++r;
            meal = DaySums();
            current = number;
        }
        addEntryToSums(sg, r, meal);
        ++r;
    }
    sg.appendRow(subtotalRow(meal, current));
}

void appendTotalRow(TextGrid& sg, const DaySums& sums, int p, int f, int c)
{
    // For example, p=30, f=25, c=45 gives "Баланс 30/25/45  |  Итого за день: ".
    const QString label = QStringLiteral("Баланс ") + QString::number(p) + QLatin1Char('/') +
                          QString::number(f) + QLatin1Char('/') + QString::number(c) +
                          QStringLiteral("  |  Итого за день: ");
    sg.appendRow(sumRow(sums, label, &roundedText));
}

} // namespace kk
