/*
 * Applies the diary's edit windows and clicks to the open day: entry weight, time and comment, the
 * day's comment and weight, the reminder and animal-fat marks, and the selection. Each change
 * writes into the day grid sg. It then calls recalcAndSave when totals depend on the change, or
 * saveDay when only text fields change. Weight edits rebuild an entry's nutrients from the
 * product's per-100 g values, found in the base or the user table. Time changes on "Вода" entries
 * update the water log before the grid's time is overwritten.
 */
#include "diary/diarycells.h"

#include "core/cellnumbers.h"
#include "core/platform/clock.h"
#include "core/session.h"
#include "core/text.h"
#include "diary/daygrids.h"
#include "diary/daystore.h"
#include "diary/diarycolumns.h"
#include "diary/diaryenv.h"
#include "diary/waterlink.h"
#include "foods/productcolumns.h"

#include <optional>

namespace kk {

namespace {

// A product's values per 100 g, read from table columns 1 to 4 and the table's extra column. A
// cell that toNumber cannot read counts as 0.
struct Per100 {
    double protein = 0, fat = 0, carbs = 0, kcal = 0, extra = 0;
};

template <typename Col> std::optional<Per100> findIn(const TextGrid& table, const QString& name, Col extraCol)
{
    // The first row from row 1 whose column 0 equals the name, ignoring case, wins; later rows
    // with the same name are never read.
    for (int r = 1; r < table.rowCount(); ++r) {
        if (QString::compare(table.cell(r, 0), name, Qt::CaseInsensitive) != 0)
            continue;
        auto v = [&](int c) { return toNumber(table.cell(r, c), 0); };
        return Per100{v(1), v(2), v(3), v(4), v(static_cast<int>(extraCol))};
    }
    return std::nullopt;
}

std::optional<Per100> findProduct(const QString& name, bool fromBase, const TextGrid& base,
                                  const TextGrid& user)
{
    auto inBase = [&] { return findIn(base, name, BaseCol::Extra); };
    auto inUser = [&] { return findIn(user, name, UserCol::Extra); };
    // The preferred table is searched first, then the other. An entry whose product is only in the
    // other table is still found.
    if (auto p = fromBase ? inBase() : inUser())
        return p;
    return fromBase ? inUser() : inBase();
}

void setTime(OpenDay& day, int row, const QString& time)
{
    // retimeWater needs the old time, so it reads the grid before the new time is set. The mark is
    // cleared so the row leaves the selection.
    if (day.sg.at(row, DiaryCol::Name) == kWaterName)
        retimeWater(day, day.sg.at(row, DiaryCol::Time), time);
    day.sg.set(row, DiaryCol::Time, time);
    day.sg.set(row, DiaryCol::Mark, QString());
}

} // namespace

bool setEntryWeight(OpenDay& day, DiaryEnv& env, int row, const QString& number, const TextGrid& base,
                    const TextGrid& user)
{
    TextGrid& sg = day.sg;
    // Nothing is changed until the row is an entry, the number parses and the product is found.
    const auto w = parseNumber(number);
    if (!isEntry(sg, row) || !w)
        return false;
    const bool fromBase = !sg.at(row, DiaryCol::ProductId).isEmpty();
    const auto p = findProduct(sg.at(row, DiaryCol::Name), fromBase, base, user);
    if (!p)
        return false;
    sg.set(row, DiaryCol::Grams, formatNumber(*w));
    // Example: 150 g of a product with 12 g protein per 100 g gives 150*12/100 = 18, stored with
    // at most two truncated decimals.
    sg.set(row, DiaryCol::Protein, truncDigits(2, *w * p->protein / 100));
    sg.set(row, DiaryCol::Fat, truncDigits(2, *w * p->fat / 100));
    // Carbs are kept as the stored text and read back, so glycaemic load and bread units use the
    // truncated figure.
    const QString carbs = truncDigits(2, *w * p->carbs / 100);
    sg.set(row, DiaryCol::Carbs, carbs);
    sg.set(row, DiaryCol::Kcal, roundedText(*w * p->kcal / 100));
    const double extra = *w * p->extra / 100;
    // A zero or negative extra value leaves the cell empty.
    sg.set(row, DiaryCol::Extra, extra > 0 ? truncDigits(2, extra) : QString());
    // The load is rewritten only when GI parses as an integer; otherwise the old load stays.
    // Example: GI 50 and carbs 30 give 50*30/100 = 15.
    if (const auto gi = parseInt(sg.at(row, DiaryCol::GI)))
        sg.set(row, DiaryCol::GlycLoad, roundedText(*gi * toNumber(carbs, 0) / 100));
    const QString& size = env.session.settings.breadUnitGrams;
    sg.set(row, DiaryCol::BreadUnits,
           p->carbs != 0 ? truncDigits(2, toNumber(carbs, 0) / breadUnitGrams(size)) : QStringLiteral("0"));
    recalcAndSave(day, env);
    return true;
}

bool setEntryTime(OpenDay& day, DiaryEnv& env, int currentRow, const QTime& time, bool wholeMeal)
{
    TextGrid& sg = day.sg;
    if (!isEntry(sg, currentRow) || !time.isValid())
        return false;
    const QString text = formatTime(time);
    // Meals are matched by the exact text of the meal cell. Only the rows that get the new time
    // lose their marks.
    if (wholeMeal) {
        const QString meal = sg.at(currentRow, DiaryCol::Meal);
        for (int r = 1; r < sg.rowCount(); ++r)
            if (isEntry(sg, r) && sg.at(r, DiaryCol::Meal) == meal)
                setTime(day, r, text);
    } else {
        bool anyMarked = false;
        for (int r = 1; r < sg.rowCount(); ++r)
            if (isEntry(sg, r) && isMarked(sg, r)) {
                setTime(day, r, text);
                anyMarked = true;
            }
        // The current row is retimed only when no entry was marked, so a selection takes priority
        // over the cursor.
        if (!anyMarked)
            setTime(day, currentRow, text);
    }
    recalcAndSave(day, env);
    return true;
}

bool setEntryComment(OpenDay& day, DiaryEnv& env, int row, int column, const QString& text)
{
    // Only the comment and the three additional fields are editable. These cells do not feed the
    // totals, so the day is saved without recalculation.
    const bool editable = column == colIndex(DiaryCol::Comment) || column == colIndex(DiaryCol::Field1) ||
                          column == colIndex(DiaryCol::Field2) || column == colIndex(DiaryCol::Field3);
    if (!editable || !isEntry(day.sg, row))
        return false;
    day.sg.setCell(row, column, storableField(text));
    saveDay(day, env);
    return true;
}

QString setDayComment(OpenDay& day, DiaryEnv& env, const QString& text)
{
    day.comment = storableField(text);
    saveDay(day, env);
    return dayCommentHint(day.comment);
}

bool setDayWeight(OpenDay& day, DiaryEnv& env, const QString& text)
{
    // When the day had no weight, clearing the field saves nothing.
    if (text.isEmpty()) {
        // A weight the user cleared must not come back from the file; the profile's
        // weight keeps its value.
        if (!day.weight.isEmpty()) {
            day.weight.clear();
            saveDay(day, env);
        }
        return false;
    }
    day.weight = storableField(text);
    saveDay(day, env);
    // The day is compared with the session clock's date, not with the date the grid was opened on.
    return day.date == env.session.clock.today();
}

bool toggleEntryMark(OpenDay& day, DiaryEnv& env, int row, int column)
{
    if (column != colIndex(DiaryCol::Reminder) && column != colIndex(DiaryCol::AnimalFat))
        return false;
    if (!isEntry(day.sg, row))
        return false;
    // Any text other than exactly "1", including an empty cell, turns the mark on.
    const bool set = day.sg.cell(row, column) != QLatin1String("1");
    day.sg.setCell(row, column, set ? QStringLiteral("1") : QString());
    if (column == colIndex(DiaryCol::AnimalFat)) {
        QStringList& fats = env.session.animalFats;
        const QString name = day.sg.at(row, DiaryCol::Name);
        // A name is added once, ignoring case. Turning the mark off removes every case-insensitive
        // match.
        if (set && !fats.contains(name, Qt::CaseInsensitive))
            fats.append(name);
        else if (!set)
            fats.removeIf(
                [&name](const QString& n) { return QString::compare(n, name, Qt::CaseInsensitive) == 0; });
    }
    recalcAndSave(day, env);
    return true;
}

// Works on any row below the header, including subtotal rows. It neither saves nor recalculates,
// since the mark is never saved.
void toggleSelection(TextGrid& sg, int row)
{
    if (row < 1 || row >= sg.rowCount())
        return;
    sg.set(row, DiaryCol::Mark, isMarked(sg, row) ? QString() : QStringLiteral("1"));
}

} // namespace kk
