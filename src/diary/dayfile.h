#pragma once

#include "diary/openday.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kk {

// "dd.mm.yyyy"; any "\", "/" or ":" a date format might give becomes ".".
QString dayFileDate(const QDate& date);
// The day file, the readings file "med/<date>.txt" and the workout file
// "training2/<date>.txt" of a profile folder (with trailing "/").
QString dayFilePath(const QString& profileFolder, const QDate& date);
QString readingsFilePath(const QString& profileFolder, const QDate& date);
QString workoutFilePath(const QString& profileFolder, const QDate& date);

// The lines of the day file: comment, food lines, then the sections "1%%" to "5%%" of
// the diary and the other features, and "6%%". The nutrient totals are summed from the
// food lines written.
QStringList dayFileLines(const OpenDay& day);
// One food line: 18 fields of diary row `row`.
QString foodLine(const TextGrid& sg, int row);

// Fills a reset day from the lines of its day file. Malformed lines never stop the
// reading: sections that are missing are left empty, the totals of the file are not
// read (the recalculation makes them), a water amount that is not a number counts 0.
// Returns the number of food lines read; those the recalculation finds no entry in are
// left out by the next save. `sectionLinesLeftOut`: the lines of the sections ("1%%" to
// "6%%") the next save will not write: values a reader cannot take, rows without their key
// field, lines no section reader looks at.
int readDayFileLines(const QStringList& lines, OpenDay& day, int* sectionLinesLeftOut = nullptr);
// The lines after the sections ("6%%" and below) that no section reader takes: no save writes them.
int linesAfterTheSections(const QStringList& lines);
// A section marker ends the food lines. Food lines always hold ";", so a product name
// with "%%" in it does not end them.
bool endsFoodLines(const QString& line);
// Appends a diary row for a food line (empty numbers become "0").
void appendFoodRow(TextGrid& sg, const QString& line);

} // namespace kk
