/*
 * Reads, writes and looks up household measures: general ones from one file and per-product
 * portion files in a subfolder, each parsed line by line into name and weight pairs.
 * Measures::load fills the two lists, names offers them in that order, and grams turns a chosen
 * measure and count into grams. A portion file is found by turning the product name into a file
 * name, and savePortions writes that file or deletes it.
 */
#include "foods/measures.h"

#include "core/files.h"
#include "core/setaside.h"
#include "core/text.h"
#include "foods/foldednames.h"
#include "foods/localeorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kk {

namespace {

// The name is the first ";" field, kept untrimmed, and the weight is the second. Lines whose name
// is blank after trimming are skipped.
MeasureList measuresOf(const QStringList& lines)
{
    MeasureList measures;
    for (const QString& line : lines) {
        const QString name = getparam(line, 0);
        if (name.trimmed().isEmpty())
            continue;
        measures.append({name, getparam(line, 1)});
    }
    return measures;
}

} // namespace

MeasureList readMeasureFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    return measuresOf(TryToLoadFile(path));
}

MeasureList readMeasureFile(const QString& path, const SetAsideTo& aside)
{
    if (!QFileInfo::exists(path))
        return {};
    const QStringList lines = TryToLoadFile(path);
    keepDroppedLines(path, measureLinesLeftOut(lines), aside);
    return measuresOf(lines);
}

int measureLinesLeftOut(const QStringList& lines)
{
    // Separators and blanks alone hold nothing: a trailing ";" is no loss.
    const auto holdsText = [](QString text) { return !text.remove(QLatin1Char(';')).trimmed().isEmpty(); };
    int count = 0;
    // Each line with text counts once when its name is blank or anything other than separators
    // follows the second ";". Example: "cup;15;" counts nothing, while "cup;15;x" and ";15" count
    // one each.
    for (const QString& line : lines)
        if (holdsText(line))
            count += getparam(line, 0).trimmed().isEmpty() || holdsText(line.section(QLatin1Char(';'), 2));
    return count;
}

bool writeMeasureFile(const QString& path, const MeasureList& measures, QString* error)
{
    QStringList lines;
    for (const Measure& m : measures)
        if (!m.name.isEmpty())
            lines.append(storableField(m.name) + QLatin1Char(';') + storableField(m.weight));
    return writeTextFile(path, lines, error);
}

QString generalMeasuresPath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("meri.csv");
}

QString portionsFolder(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("porcii/");
}

QString portionFilePath(const QString& dataFolder, const QString& productName)
{
    QString name = productName;
    // Quotes are stripped first. What is left is rejected when it is empty, "." or "..", or holds
    // a slash, a backslash or a NUL, so the result stays a single entry inside the portions
    // folder.
    name.remove(QLatin1Char('"'));
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return {};
    return portionsFolder(dataFolder) + name + QStringLiteral(".csv");
}

QStringList portionProductNames(const QString& dataFolder)
{
    // Hidden files are listed too. The four-character ".csv" is chopped, a file named just ".csv"
    // is dropped, and the names are re-sorted in LocaleOrder, replacing the directory's own order.
    QStringList names = QDir(portionsFolder(dataFolder))
                            .entryList({QStringLiteral("*.csv")}, QDir::Files | QDir::Hidden, QDir::Name);
    QStringList result;
    for (QString& n : names) {
        n.chop(4);
        if (!n.isEmpty())
            result.append(n);
    }
    LocaleOrder().sort(result);
    return result;
}

bool savePortions(const QString& dataFolder, const QString& productName, const MeasureList& portions,
                  QString* error)
{
    const QString path = portionFilePath(dataFolder, productName);
    // A product name that gives no usable file name writes nothing and still reports success.
    if (path.isEmpty())
        return true;
    bool any = false;
    for (const Measure& m : portions)
        any = any || !m.name.isEmpty();
    // With at least one named portion the file is rewritten. With none the file is removed, and
    // only a failed removal is an error.
    if (any)
        return writeMeasureFile(path, portions, error);
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        if (error)
            *error = QStringLiteral("Не удалось удалить файл \"%1\".").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

void Measures::load(const QString& dataFolder, const QString& productName)
{
    // The general list is read again on every load, so changes to the general file show up with
    // the next product chosen.
    general = readMeasureFile(generalMeasuresPath(dataFolder));
    product.clear();
    if (!productName.isEmpty()) {
        // The portions window writes "ё" as "е" in the file name.
        QString path = portionFilePath(dataFolder, productName);
        // The "ё"-folded name is tried only when the exact name has no file.
        if (!path.isEmpty() && !QFileInfo::exists(path))
            path = portionFilePath(dataFolder, foldYo(productName));
        if (!path.isEmpty())
            product = readMeasureFile(path);
    }
}

QStringList Measures::names() const
{
    QStringList result;
    for (const Measure& m : general)
        result.append(m.name);
    for (const Measure& m : product)
        result.append(m.name);
    return result;
}

std::optional<double> Measures::grams(const QString& measureName, double count) const
{
    const QString name = measureName.trimmed();
    QString weight;
    // Without a name, the product's first portion is used. With a name, every match is taken in
    // turn, so the last general one wins and then any product portion with the same trimmed name
    // overrides it. Example: general "cup;200" and portion "cup;250" with count 2 give 500.
    if (name.isEmpty()) {
        if (product.isEmpty())
            return std::nullopt;
        weight = product.first().weight;
    } else {
        bool found = false;
        for (const Measure& m : general)
            if (m.name.trimmed() == name) {
                weight = m.weight;
                found = true;
            }
        for (const Measure& m : product)
            if (m.name.trimmed() == name) {
                weight = m.weight;
                found = true;
            }
        if (!found)
            return std::nullopt;
    }
    const std::optional<double> w = parseNumber(weight);
    if (!w)
        return std::nullopt;
    return *w * count;
}

QString measureCount(const QString& countText)
{
    const QString count = countText.trimmed();
    if (count.isEmpty() || count == QStringLiteral("0"))
        return QStringLiteral("1");
    return count;
}

} // namespace kk
