/*
 * Keeps the two measure grids of the portions window and moves them between files and memory.
 * openFromFile or openFrom fills the general grid, and chooseProduct refills the portion grid and
 * sets `product`, which addPortion and save then read. Row 0 of each grid is its header. The add
 * and remove methods edit rows, and save writes both files from rows that have a name, so unnamed
 * rows never reach a file.
 */
#include "foods/portioneditor.h"

#include "core/text.h"

#include <QDir>

namespace kk {

namespace {

bool noWeight(const QString& weight)
{
    const QString w = weight.trimmed();
    // Blank or exactly "0" after trimming counts as no weight; "00" or "0,0" do not.
    return w.isEmpty() || w == QStringLiteral("0");
}

MeasureList measuresOf(const TextGrid& grid)
{
    MeasureList list;
    // Starts at row 1 to skip the header, and leaves out rows with an empty name.
    for (int r = 1; r < grid.rowCount(); ++r)
        if (!grid.cell(r, PortionEditor::Name).isEmpty())
            list.append({grid.cell(r, PortionEditor::Name), grid.cell(r, PortionEditor::Weight)});
    return list;
}

void fill(TextGrid& grid, const MeasureList& measures)
{
    // truncate(1) keeps only the header, so a refill replaces the old rows rather than adding to
    // them; the delete column starts empty.
    grid.truncate(1);
    for (const Measure& m : measures)
        grid.appendRow({m.name, m.weight, QString()});
}

bool removeNamed(TextGrid& grid, int row)
{
    // The header, unnamed rows and rows past the end are refused, so only real entries can be
    // removed.
    if (row < 1 || row >= grid.rowCount() || grid.cell(row, PortionEditor::Name).isEmpty())
        return false;
    grid.removeRow(row);
    return true;
}

} // namespace

PortionEditor::PortionEditor() : general(Count, 1), portions(Count, 1)
{
    general.setRow(0, {QStringLiteral("Мера"), QStringLiteral("Вес"), QString()});
    portions.setRow(0, {QStringLiteral("Порция"), QStringLiteral("Вес"), QString()});
}

void PortionEditor::openFromFile(const QString& dataFolder)
{
    fill(general, readMeasureFile(generalMeasuresPath(dataFolder)));
    // Opening from the file also empties the portion grid down to its header.
    portions.truncate(1);
}

void PortionEditor::openFrom(const MeasureList& measures)
{
    fill(general, measures);
}

void PortionEditor::chooseProduct(const QString& dataFolder, const QString& name, const SetAsideTo* aside)
{
    product = name;
    const QString path = portionFilePath(dataFolder, name);
    // An empty path means no file can be named for this product, and the portion grid is then
    // emptied.
    if (path.isEmpty())
        fill(portions, MeasureList());
    else
        fill(portions, aside ? readMeasureFile(path, *aside) : readMeasureFile(path));
}

PortionEditor::AddStatus PortionEditor::addGeneral(const QString& name, const QString& weight)
{
    const QString n = storableField(name.trimmed());
    // An empty name gives Ignored here, while addPortion answers NeedName for the same case.
    if (n.isEmpty())
        return AddStatus::Ignored;
    if (noWeight(weight))
        return AddStatus::NeedWeight;
    general.appendRow({n, weight.trimmed(), QString()});
    return AddStatus::Added;
}

PortionEditor::AddStatus PortionEditor::addPortion(const QString& name, const QString& weight)
{
    const QString n = storableField(name.trimmed());
    if (n.isEmpty())
        return AddStatus::NeedName;
    QString p = product;
    // The check runs on a copy with quote marks removed, so a name made only of quotes and blanks
    // counts as no product; `product` itself is unchanged.
    if (p.remove(QLatin1Char('"')).trimmed().isEmpty())
        return AddStatus::NeedProduct;
    // A portion that no file could hold would be lost at the save.
    if (portionFilePath(QString(), product).isEmpty())
        return AddStatus::BadProduct;
    if (noWeight(weight))
        return AddStatus::NeedWeight;
    portions.appendRow({n, weight.trimmed(), QString()});
    return AddStatus::Added;
}

int PortionEditor::addTypicalMeasures()
{
    QStringList names;
    // Existing names are trimmed and lower-cased, and typical names are lower-cased only. For
    // example, a row "Стакан " blocks the typical "Стакан".
    for (const Measure& m : generalMeasures())
        names.append(m.name.trimmed().toLower());
    int added = 0;
    for (const Measure& m : typicalMeasures()) {
        if (names.contains(m.name.toLower()))
            continue;
        general.appendRow({m.name, m.weight, QString()});
        ++added;
    }
    return added;
}

bool PortionEditor::removeGeneral(int row)
{
    return removeNamed(general, row);
}

bool PortionEditor::removePortion(int row)
{
    return removeNamed(portions, row);
}

MeasureList PortionEditor::generalMeasures() const
{
    return measuresOf(general);
}

MeasureList PortionEditor::productPortions() const
{
    return measuresOf(portions);
}

bool PortionEditor::save(const QString& dataFolder, QString* failedPath, QString* error) const
{
    const QString meri = generalMeasuresPath(dataFolder);
    // The general file is written first; if that fails, nothing else is attempted and failedPath
    // names that file.
    if (!writeMeasureFile(meri, generalMeasures(), error)) {
        if (failedPath)
            *failedPath = meri;
        return false;
    }
    // The portions folder is made even when no product is chosen.
    QDir().mkpath(portionsFolder(dataFolder));
    QString p = product;
    // With no product (quotes aside), only the general file is written and the save succeeds.
    if (p.remove(QLatin1Char('"')).isEmpty())
        return true;
    // Only the portion rows that have a name are passed to savePortions.
    if (!savePortions(dataFolder, product, productPortions(), error)) {
        if (failedPath)
            *failedPath = portionFilePath(dataFolder, product);
        return false;
    }
    return true;
}

QString PortionEditor::addStatusText(AddStatus status)
{
    switch (status) {
    case AddStatus::NeedName:
        return QStringLiteral("Сперва нужно дать название порции.");
    case AddStatus::NeedProduct:
        return QStringLiteral("Не выбран продукт для которого добавляется порция.");
    case AddStatus::NeedWeight:
        return QStringLiteral("Сперва нужно заполнить вес.");
    case AddStatus::BadProduct:
        return QStringLiteral("Для этого продукта порцию сохранить нельзя: в названии есть символы, "
                              "недопустимые в имени файла.");
    case AddStatus::Ignored:
    case AddStatus::Added:
        break;
    }
    // Ignored and Added give an empty text, so a caller has nothing to show for them.
    return {};
}

QString PortionEditor::removeGeneralQuestion(const QString& name)
{
    return QStringLiteral("Удалить меру \"") + name + QStringLiteral("\"?");
}

QString PortionEditor::removePortionQuestion(const QString& name)
{
    return QStringLiteral("Удалить порцию \"") + name + QStringLiteral("\"?");
}

MeasureList typicalMeasures()
{
    return {
        {QStringLiteral("Стакан"), QStringLiteral("200")},
        {QStringLiteral("Кружка"), QStringLiteral("250")},
        {QStringLiteral("Тарелка"), QStringLiteral("250")},
        {QStringLiteral("Столовая ложка"), QStringLiteral("15")},
        {QStringLiteral("Десертная ложка"), QStringLiteral("10")},
        {QStringLiteral("Чайная ложка"), QStringLiteral("5")},
    };
}

} // namespace kk
