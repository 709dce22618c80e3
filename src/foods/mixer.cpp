/*
 * Builds a dish from ingredients. Mixer keeps a grid with a header row, one row per ingredient and
 * a final totals row, plus a list of tails kept aligned with the ingredient rows. Ingredient
 * values are scaled from per-100-gram product values. recalc must run after changes; it rebuilds
 * the totals, the weight after the boil loss, the per-100-gram values and the cost, which the
 * portion, export and text helpers then read. saveDish writes the mix as a recipe file, copies its
 * per-100-gram values into a user table row and saves the user base.
 */
#include "foods/mixer.h"

#include "core/cp1251.h"
#include "core/files.h"
#include "core/text.h"
#include "foods/foldednames.h"
#include "foods/userbase.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace kk {

namespace {

const QString kTotals = QStringLiteral("Итого:");

QString whole(double x)
{
    return QString::number(roundEven(x));
}

std::optional<double> number(const QString& text)
{
    return parseNumber(text.trimmed());
}

// Reads a product row of either table through the same columns. Columns 1 to 4 are read as
// numbers, and the GI text is copied only when it parses as an integer, so a blank or fractional
// GI is not taken.
Per100 valuesOfRow(const TextGrid& table, int row)
{
    Per100 p;
    p.protein = toNumber(table.cell(row, 1));
    p.fat = toNumber(table.cell(row, 2));
    p.carbs = toNumber(table.cell(row, 3));
    p.kcal = toNumber(table.cell(row, 4));
    if (parseInt(table.cell(row, 5)))
        p.gi = table.cell(row, 5);
    return p;
}

// Seven titles are padded with empty cells up to the grid's column count, so the header is as wide
// as the ingredient rows.
QStringList headerRow()
{
    QStringList h = {QStringLiteral("Ингредиенты"), QStringLiteral("грамм"),    QStringLiteral("Белки"),
                     QStringLiteral("Жиры"),        QStringLiteral("Углеводы"), QStringLiteral("ккал"),
                     QStringLiteral("ГИ")};
    while (h.size() < int(MixCol::Count))
        h.append(QString());
    return h;
}

} // namespace

QString breadUnitsText(double carbs, double unitGrams)
{
    // Zero carbs give "0" without dividing. Otherwise the result is carbs per bread unit truncated
    // to one decimal: 25 g at 12 g per unit is 2.08 before truncation.
    if (carbs == 0)
        return QStringLiteral("0");
    return truncDigits(1, carbs / unitGrams);
}

IngredientValues ingredientForWeight(const Per100& product, double grams, double unitGrams)
{
    IngredientValues v;
    // Each value is the per-100 value times grams over 100; for example, 12.5 g of protein per 100
    // at 80 g gives 10. Bread units come from the already truncated carbs text, so the two numbers
    // shown agree.
    v.protein = truncDigits(1, product.protein * grams / 100);
    v.fat = truncDigits(1, product.fat * grams / 100);
    v.carbs = truncDigits(1, product.carbs * grams / 100);
    v.breadUnits = breadUnitsText(toNumber(v.carbs), unitGrams);
    v.kcal = whole(product.kcal * grams / 100);
    return v;
}

QString glycaemicLoad(const QString& gi, double carbs)
{
    // The GI must parse as an integer, otherwise the load is empty. Example: GI 50 with 30 g of
    // carbs gives 15.
    const std::optional<int> g = parseInt(gi.trimmed());
    if (!g)
        return {};
    return whole(*g * carbs / 100);
}

std::optional<Per100> productValues(ProductBase& base, const QString& name)
{
    // User products are searched first, so a user product shadows a base product of the same name,
    // compared without case. Row 0 of each table is skipped.
    for (int r = 1; r < base.userTable.rowCount(); ++r)
        if (base.userTable.cell(r, 0).compare(name, Qt::CaseInsensitive) == 0)
            return valuesOfRow(base.userTable, r);
    for (int r = 1; r < base.baseTable.rowCount(); ++r)
        if (base.baseTable.cell(r, 0).compare(name, Qt::CaseInsensitive) == 0)
            return valuesOfRow(base.baseTable, r);
    return std::nullopt;
}

Suggestions ingredientSuggestions(ProductBase& base, const QString& text, bool noSharedBase)
{
    Suggestions s;
    // Texts of one or two characters return with ran false and no names.
    if (text.size() == 1 || text.size() == 2)
        return s;
    s.ran = true;
    const FoldedNames& users = base.userSearchNames();
    const FoldedNames& bases = base.baseSearchNames();
    const TextGrid& ut = base.userTable;
    const TextGrid& bt = base.baseTable;
    auto add = [&s](const QString& name, bool user) {
        s.names.append(name);
        s.user.append(user);
    };
    // An empty text lists every named user product, then every named base product unless the
    // shared base is off.
    if (text.isEmpty()) {
        for (int r = 1; r < ut.rowCount(); ++r)
            if (!ut.cell(r, 0).isEmpty())
                add(ut.cell(r, 0), true);
        if (!noSharedBase)
            for (int r = 1; r < bt.rowCount(); ++r)
                if (!bt.cell(r, 0).isEmpty())
                    add(bt.cell(r, 0), false);
        return s;
    }
    const QString query = foldForSearch(text);
    const QString lower = text.toLower();
    QSet<int> listed;
    // A non-empty text makes three passes. The first lists base names that start with the folded
    // query, the second user names that contain it, and the third base names that contain it but
    // were not listed in the first pass. Each loop also stops at the end of its cached name list.
    if (!noSharedBase)
        for (int r = 1; r < bt.rowCount() && r < bases.folded().size(); ++r)
            if (!bt.cell(r, 0).isEmpty() && bases.folded().at(r).startsWith(query)) {
                add(bt.cell(r, 0), false);
                listed.insert(r);
            }
    for (int r = 1; r < ut.rowCount() && r < users.folded().size(); ++r) {
        if (ut.cell(r, 0).isEmpty() || findText(users.folded().at(r), query) < 0)
            continue;
        add(ut.cell(r, 0), true);
        // The chosen product is an exact lower-case match without the "ё" folding. A later match
        // replaces an earlier one, so a base match in the last pass wins over a user match.
        if (users.lower().at(r) == lower) {
            s.chosenName = ut.cell(r, 0);
            s.chosen = valuesOfRow(ut, r);
        }
    }
    if (!noSharedBase)
        for (int r = 1; r < bt.rowCount() && r < bases.folded().size(); ++r) {
            if (bt.cell(r, 0).isEmpty() || findText(bases.folded().at(r), query) < 0)
                continue;
            if (!listed.contains(r))
                add(bt.cell(r, 0), false);
            if (bases.lower().at(r) == lower) {
                s.chosenName = bt.cell(r, 0);
                s.chosen = valuesOfRow(bt, r);
            }
        }
    return s;
}

GiLevel giLevel(const QString& gi)
{
    const std::optional<double> g = number(gi);
    // Uses the same thresholds as giBand, but accepts any number, and text that is not a number
    // gives None.
    if (!g)
        return GiLevel::None;
    if (*g < 30)
        return GiLevel::Low;
    if (*g >= 60)
        return GiLevel::High;
    return GiLevel::Middle;
}

Mixer::Mixer() : grid(int(MixCol::Count), 0)
{
    clear();
}

void Mixer::clear()
{
    // Resets the grid to the header plus an empty totals row, with no tails, a zero boil loss and
    // "0" for each per-100 value.
    grid.clear();
    grid.appendRow(headerRow());
    grid.appendRow();
    m_tails.clear();
    boil = QStringLiteral("0");
    rawWeight = finalWeight = cost = 0;
    for (QString& v : per100)
        v = QStringLiteral("0");
    finalWeightText.clear();
    costText.clear();
}

void Mixer::addIngredient(const QString& name, const QString& grams, const IngredientValues& values,
                          const QString& gi)
{
    QStringList row;
    row.resize(int(MixCol::Count));
    row[int(MixCol::Name)] = storableField(name);
    row[int(MixCol::Grams)] = grams;
    row[int(MixCol::Protein)] = values.protein;
    row[int(MixCol::Fat)] = values.fat;
    row[int(MixCol::Carbs)] = values.carbs;
    row[int(MixCol::Kcal)] = values.kcal;
    row[int(MixCol::GI)] = gi;
    row[int(MixCol::BreadUnits)] = values.breadUnits;
    row[int(MixCol::GlycLoad)] = glycaemicLoad(gi, toNumber(values.carbs));
    // The row goes in at the totals row's index, pushing the totals down. Its tail goes in at the
    // matching ingredient index, row minus one, and only when that index is within the list, so
    // the tails stay aligned.
    const int at = totalsRow();
    grid.insertRow(at, row);
    if (at - 1 <= m_tails.size())
        m_tails.insert(at - 1, QString());
}

void Mixer::removeIngredient(int row)
{
    if (isIngredientRow(row))
        removeRow(row);
}

void Mixer::removeRow(int row)
{
    grid.removeRow(row);
    // A row beyond the tail list has no tail to remove.
    if (row - 1 < m_tails.size())
        m_tails.removeAt(row - 1);
}

void Mixer::setIngredientGrams(int row, double grams, const std::optional<Per100>& product, double unitGrams)
{
    if (!isIngredientRow(row))
        return;
    Per100 p;
    if (product) {
        p = *product;
    } else {
        const double old = toNumber(grid.at(row, MixCol::Grams));
        if (old > 0) {
            p.protein = toNumber(grid.at(row, MixCol::Protein)) * 100 / old;
            p.fat = toNumber(grid.at(row, MixCol::Fat)) * 100 / old;
            p.carbs = toNumber(grid.at(row, MixCol::Carbs)) * 100 / old;
            p.kcal = toNumber(grid.at(row, MixCol::Kcal)) * 100 / old;
        }
    }
    const double carbs = p.carbs * grams / 100;
    grid.set(row, MixCol::Grams, formatNumber(grams));
    // Values keep two decimals here. Bread units use carbs truncated to one decimal, as in
    // ingredientForWeight, while the glycaemic load uses the untruncated carbs.
    grid.set(row, MixCol::Protein, truncDigits(2, p.protein * grams / 100));
    grid.set(row, MixCol::Fat, truncDigits(2, p.fat * grams / 100));
    grid.set(row, MixCol::Carbs, truncDigits(2, carbs));
    grid.set(row, MixCol::Kcal, whole(p.kcal * grams / 100));
    grid.set(row, MixCol::BreadUnits, breadUnitsText(toNumber(truncDigits(1, carbs)), unitGrams));
    grid.set(row, MixCol::GlycLoad, glycaemicLoad(grid.at(row, MixCol::GI), carbs));
}

void Mixer::recalc(const PriceList& prices)
{
    // Drops every ingredient row in which any of grams, protein, fat, carbs or kcal is not a
    // number. The scan runs bottom up, so a removal does not shift rows still to be checked.
    for (int r = totalsRow() - 1; r >= 1; --r) {
        for (MixCol c : {MixCol::Grams, MixCol::Protein, MixCol::Fat, MixCol::Carbs, MixCol::Kcal})
            if (!number(grid.at(r, c))) {
                removeRow(r);
                break;
            }
    }
    const int totals = totalsRow();
    cost = 0;
    // With no ingredient left, the totals cells up to kcal are cleared and every result is reset
    // before returning.
    if (ingredientCount() <= 0) {
        rawWeight = finalWeight = 0;
        for (int c = 0; c <= int(MixCol::Kcal); ++c)
            grid.setCell(totals, c, QString());
        for (QString& v : per100)
            v = QStringLiteral("0");
        finalWeightText.clear();
        costText.clear();
        return;
    }
    // The five sums are read from the grams column onward, so the code relies on Grams, Protein,
    // Fat, Carbs and Kcal being adjacent in that order.
    double sums[5] = {};
    for (int r = 1; r < totals; ++r) {
        for (int i = 0; i < 5; ++i)
            sums[i] += toNumber(grid.cell(r, int(MixCol::Grams) + i));
        // Prices are per kilogram: 200 g at a price of 300 adds 60.
        if (const std::optional<double> price = priceOf(prices, grid.at(r, MixCol::Name)))
            cost += toNumber(grid.at(r, MixCol::Grams)) * (*price / 1000);
    }
    rawWeight = sums[0];
    // A boil loss that is not an integer is reset to "0".
    if (!parseInt(boil.trimmed()))
        boil = QStringLiteral("0");
    grid.set(totals, MixCol::Name, kTotals);
    for (int i = 0; i < 5; ++i)
        grid.setCell(totals, int(MixCol::Grams) + i, whole(sums[i]));
    // A loss larger than the dish leaves nothing, never a negative weight.
    finalWeight = std::max(0.0, rawWeight - parseInt(boil.trimmed()).value_or(0));
    finalWeightText = whole(finalWeight);
    // Example: 500 g raw with a loss of 100 gives 400 g, and 40 g of protein in total gives 10 per
    // 100. A zero final weight gives "0" values.
    for (int i = 0; i < 4; ++i)
        per100[i] = finalWeight > 0 ? truncDigits(1, sums[i + 1] * 100 / finalWeight) : QStringLiteral("0");
    costText = cost > 0 ? QStringLiteral("Стоимость блюда: ") + truncDigits(1, cost) : QString();
}

QString Mixer::boilFromSlider(int percent) const
{
    // Returns the loss for a slider percent of the raw weight: 20 percent of 500 g gives 100.
    return whole(rawWeight / 100 * percent);
}

QString Mixer::boilFromFinalWeight(const QString& text) const
{
    // Returns the loss that yields the typed final weight: 500 g raw and 420 typed give 80. Text
    // that is not an integer gives empty.
    const std::optional<int> w = parseInt(text.trimmed());
    if (!w)
        return {};
    return QString::number(roundEven(rawWeight) - *w);
}

QString Mixer::portionGrams(const QString& count) const
{
    // Returns the grams of one of n equal portions: 400 g in 4 gives 100. Zero, negative or
    // non-integer counts give empty.
    const std::optional<int> n = parseInt(count.trimmed());
    if (!n || *n <= 0)
        return {};
    return truncDigits(1, finalWeight / *n);
}

std::optional<PortionValues> Mixer::portion(const QString& gramsText, double unitGrams) const
{
    const std::optional<double> p = number(gramsText);
    if (!p)
        return std::nullopt;
    PortionValues v;
    // Portion cost is the cost per gram of the final weight times the portion grams, shown only
    // when both are non-zero. The nutrient values scale per100 to the portion.
    if (cost != 0 && finalWeight != 0)
        v.costText = QStringLiteral("Стоимость порции: ") + truncDigits(1, cost / finalWeight * *p);
    v.protein = truncDigits(1, toNumber(per100[0]) * *p / 100);
    v.fat = truncDigits(1, toNumber(per100[1]) * *p / 100);
    v.carbs = truncDigits(1, toNumber(per100[2]) * *p / 100);
    v.kcal = whole(toNumber(per100[3]) * *p / 100);
    v.breadUnits = breadUnitsText(toNumber(v.carbs), unitGrams);
    return v;
}

void Mixer::loadRecipe(const Recipe& recipe)
{
    grid.clear();
    grid.appendRow(headerRow());
    m_tails.clear();
    // Tails are copied one per ingredient, and value(i) gives an empty tail where the recipe has
    // fewer.
    for (qsizetype i = 0; i < recipe.ingredients.size(); ++i)
        m_tails.append(recipe.tails.value(i));
    for (const QStringList& f : recipe.ingredients) {
        // Only the recipe's fields are taken, padded to the grid width, and the delete column is
        // emptied. The trailing empty row becomes the totals row, which the next recalc fills.
        QStringList row = f.mid(0, int(RecipeField::Count));
        while (row.size() < int(MixCol::Count))
            row.append(QString());
        row[int(MixCol::Delete)].clear();
        grid.appendRow(row);
    }
    grid.appendRow();
}

Recipe Mixer::recipe(const QString& note) const
{
    Recipe recipe;
    for (int r = 1; r < totalsRow(); ++r) {
        QStringList f = grid.row(r).mid(0, int(RecipeField::Count));
        // The current boil loss is written into every ingredient's field.
        f[int(RecipeField::Boil)] = boil;
        recipe.ingredients.append(f);
        recipe.tails.append(m_tails.value(r - 1));
    }
    // A recipe whose tails are all empty carries none.
    if (std::all_of(recipe.tails.cbegin(), recipe.tails.cend(), [](const QString& t) { return t.isEmpty(); }))
        recipe.tails.clear();
    recipe.note = note;
    return recipe;
}

DishSaveResult saveDish(ProductBase& base, const QString& dataFolder, const Mixer& mixer,
                        const DishInput& dish)
{
    DishSaveResult result;
    // The user base cannot hold a ";" in a name: the recipe file takes the name stored there.
    const QString name = storableField(cleanRecipeName(dish.name));
    result.name = name;
    if (name.isEmpty()) {
        result.status = DishSaveStatus::EmptyName;
        result.message = QStringLiteral("Введите название создаваемого блюда.");
        return result;
    }
    // These checks run before any write: an empty name, and then the name of a base product
    // compared without case, each stop with a message.
    if (base.baseNames.contains(name, Qt::CaseInsensitive)) {
        result.status = DishSaveStatus::BaseName;
        result.message = QStringLiteral(
            "Название создаваемого блюда не должно совпадать с названиями продуктов из общей базы.");
        return result;
    }
    const QString folder = recipesFolder(dataFolder);
    if (!QDir().mkpath(folder)) {
        result.status = DishSaveStatus::FolderFailed;
        result.message = QStringLiteral("Не могу создать папку для рецептов \"") +
                         QDir::toNativeSeparators(folder) +
                         QStringLiteral("\"\nвозможно не обладаю достаточными правами.");
        return result;
    }
    const QString path = recipeFilePath(dataFolder, name);
    // A name that gives no file path is reported as a recipe write failure, with the folder plus
    // the name as the path.
    if (path.isEmpty() || !writeRecipe(path, mixer.recipe(dish.note), &result.error)) {
        result.status = DishSaveStatus::RecipeWriteFailed;
        result.path = path.isEmpty() ? folder + name : path;
        return result;
    }

    // The table is marked unsaved before it changes and cleared only after the user base is
    // written, so a failed save leaves it marked.
    base.userTableUnsaved = true;
    if (!base.recipeNames.contains(name, Qt::CaseInsensitive))
        base.recipeNames.append(name);
    TextGrid& ut = base.userTable;
    // An existing row of that name is overwritten. Otherwise the last row is reused when it is an
    // empty non-header row, or else a row is appended, and the name joins the user names.
    int row = base.findUserRow(name);
    if (row < 0) {
        row = ut.rowCount() - 1;
        if (row < 1 || !ut.at(row, UserCol::Name).isEmpty()) {
            ut.appendRow();
            row = ut.rowCount() - 1;
        }
        ut.set(row, UserCol::Name, name);
        base.userNames.append(name);
    }
    ut.set(row, UserCol::Protein, toComma(mixer.per100[0]));
    ut.set(row, UserCol::Fat, toComma(mixer.per100[1]));
    ut.set(row, UserCol::Carbs, toComma(mixer.per100[2]));
    ut.set(row, UserCol::Kcal, antiDrob(toComma(mixer.per100[3])));
    ut.set(row, UserCol::GI, storableField(dish.gi.trimmed()));
    ut.set(row, UserCol::Recipe, QStringLiteral("1"));
    ut.set(row, UserCol::Boil, mixer.boil);
    ut.set(row, UserCol::Comment, storableField(dish.note));
    // The recipe flag of every named row is recomputed from hasRecipe, not only the new dish's
    // flag.
    for (int r = 1; r < ut.rowCount(); ++r)
        if (!ut.at(r, UserCol::Name).isEmpty())
            ut.set(r, UserCol::Recipe,
                   base.hasRecipe(ut.at(r, UserCol::Name)) ? QStringLiteral("1") : QStringLiteral("0"));

    if (!saveUserBase(base, dataFolder, &result.error)) {
        result.status = DishSaveStatus::UserBaseFailed;
        result.path = userBasePath(dataFolder);
        return result;
    }
    base.userTableUnsaved = false;
    return result;
}

QStringList exportLines(const Mixer& mixer, const QString& name, const QString& gi)
{
    // Nothing is exported when the mix has no ingredients or the grid has more than 50 rows.
    if (mixer.ingredientCount() <= 0 || mixer.grid.rowCount() > 50)
        return {};
    QStringList lines;
    lines << QStringLiteral("Название;Грамм;Белки;Жиры;Углеводы;Калории;ГИ");
    // A summary line gives the dish per 100 g. After a blank line come every grid row, header and
    // totals included, with each cell followed by ";".
    lines << name + QStringLiteral(";100;") + mixer.per100[0] + QLatin1Char(';') + mixer.per100[1] +
                 QLatin1Char(';') + mixer.per100[2] + QLatin1Char(';') + mixer.per100[3] + QLatin1Char(';') +
                 gi;
    lines << QString();
    for (int r = 0; r < mixer.grid.rowCount(); ++r) {
        QString line;
        for (int c = 0; c <= int(MixCol::Delete); ++c)
            line += mixer.grid.cell(r, c) + QLatin1Char(';');
        lines << line;
    }
    return lines;
}

bool writeExport(const QString& path, const QStringList& lines, bool utf8, QString* error)
{
    // UTF-8 output goes through writeTextFile. Otherwise the lines are joined with CR LF and
    // encoded as Windows-1251.
    if (utf8)
        return writeTextFile(path, lines, error);
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return writeBinaryFile(path, cp1251::encode(text), error);
}

QString forumText(const Mixer& mixer, const QString& name, const QString& site)
{
    // Builds forum markup: the per-100 values go in the heading, followed by a table of the
    // columns up to GI with a bold header and a red bold totals row.
    QString t = QStringLiteral("[b][color=blue]") + name + QStringLiteral("[/color][/b] /  Белки [b]") +
                mixer.per100[0] + QStringLiteral("[/b]  Жиры: [b]") + mixer.per100[1] +
                QStringLiteral("[/b]  Углеводы: [b]") + mixer.per100[2] +
                QStringLiteral("[/b]  |  ккал: [b]") + mixer.per100[3] + QStringLiteral("[/b]");
    t += QStringLiteral("[table]");
    for (int r = 0; r < mixer.grid.rowCount(); ++r) {
        t += QStringLiteral("[tr]");
        for (int c = 0; c <= int(MixCol::GI); ++c) {
            const QString& cell = mixer.grid.cell(r, c);
            if (r == 0)
                t += QStringLiteral("[td][b]") + cell + QStringLiteral("[/b][/td]");
            else if (r == mixer.totalsRow())
                t += QStringLiteral("[td][color=red][b]") + cell + QStringLiteral("[/b][/color][/td]");
            else
                t += QStringLiteral("[td]") + cell + QStringLiteral("[/td]");
        }
        t += QStringLiteral("[/tr]");
    }
    t += QStringLiteral("[/table]");
    t += QStringLiteral("Микс составлен в программе [URL=") + site +
         QStringLiteral("]Калькулятор калорий Mavo[/URL]");
    return t;
}

QString plainText(const Mixer& mixer, const QString& name, const QString& note)
{
    QStringList lines;
    lines << name << QString();
    // Lists grams and name for the rows before the totals, the header row included. It then adds
    // the per-100 line and, when there is one, the note, all joined with CR LF.
    for (int r = 0; r < mixer.totalsRow(); ++r)
        lines << mixer.grid.at(r, MixCol::Grams) + QStringLiteral("   ") + mixer.grid.at(r, MixCol::Name);
    lines << QString();
    lines << QStringLiteral("На 100 грамм микса (белки: ") + mixer.per100[0] + QStringLiteral(" гр. жиры: ") +
                 mixer.per100[1] + QStringLiteral(" гр. углеводы:") + mixer.per100[2] +
                 QStringLiteral(" гр. калорийность: ") + mixer.per100[3] + QStringLiteral(" ккал)");
    if (!note.isEmpty())
        lines << QString() << note;
    return lines.join(QStringLiteral("\r\n"));
}

QString printTitle(const Mixer& mixer, const QString& name)
{
    return name + QStringLiteral(" | Белки: ") + mixer.per100[0] + QStringLiteral("  Жиры: ") +
           mixer.per100[1] + QStringLiteral("  Углеводы: ") + mixer.per100[2] +
           QStringLiteral("  Калории: ") + mixer.per100[3];
}

} // namespace kk
