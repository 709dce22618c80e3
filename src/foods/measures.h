#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kk {
struct SetAsideTo;
}

// Household measures: general ones valid for any product ("meri.csv" of the data folder)
// and portions of one product ("porcii/<name>.csv"). A measure line is name ";" grams.
// Folders are given with a trailing "/".
namespace kk {

struct Measure {
    QString name;
    QString weight; // grams as written, "," as decimal separator
};

using MeasureList = QList<Measure>;

// Reads measure lines; lines without a name are skipped. A missing file gives an empty list.
MeasureList readMeasureFile(const QString& path);
// The same for a file its reader will write back: when lines are left out, the whole file is
// first kept beside it and the user told (keepDroppedLines).
MeasureList readMeasureFile(const QString& path, const SetAsideTo& aside);
// Lines of a measure file that its list does not hold in full: a line without a name, or
// one with more after the weight. Writing the list back would lose them.
int measureLinesLeftOut(const QStringList& lines);
// Writes one line per measure with a name (UTF-8 with byte-order mark).
bool writeMeasureFile(const QString& path, const MeasureList& measures, QString* error = nullptr);

QString generalMeasuresPath(const QString& dataFolder); // "meri.csv"
QString portionsFolder(const QString& dataFolder);      // "porcii/"
// The product's portion file: double quotes are removed from the name. Empty when nothing
// of the name is left, or when it would not stay a plain file name inside "porcii/".
QString portionFilePath(const QString& dataFolder, const QString& productName);
// Names of the portion files, without ".csv" (the products that have portions).
QStringList portionProductNames(const QString& dataFolder);

// Writes the product's portions, or deletes its file when none is left.
bool savePortions(const QString& dataFolder, const QString& productName, const MeasureList& portions,
                  QString* error = nullptr);

// The measures the choosers offer: the general ones, then the current product's portions.
class Measures {
public:
    MeasureList general;
    MeasureList product; // empty when the chosen product has no portion file

    // loadmeri: the general measures and, when given and present, the product's portions
    // (their file found with "ё" in the name written "е" as well).
    void load(const QString& dataFolder, const QString& productName);
    // A chosen product without a portion file: only the general measures stay.
    void clearProduct() { product.clear(); }
    QStringList names() const;

    // Grams of `count` of the measure. With a name, the weight of the general measure of that
    // name, overridden by the product's portion of that name; without a name, the product's
    // first portion. Nothing when no weight is found or it is not a number.
    std::optional<double> grams(const QString& measureName, double count) const;
};

// The count text of a chosen measure: "0" or empty becomes "1", otherwise trimmed.
QString measureCount(const QString& countText);

} // namespace kk
