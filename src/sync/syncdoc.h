#pragma once

#include "core/opresult.h"
#include "core/profilesettings.h"
#include "health/calorielimit.h"
#include "training/activitybase.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

namespace kk {

class ProductBase;

// One element of a synchronisation document: its attributes in document order, its text
// and its child elements.
struct SyncNode {
    QString name;
    QList<QPair<QString, QString>> attributes;
    QString text;
    QList<SyncNode> children;

    bool has(const QString& attribute) const;
    QString attr(const QString& attribute) const; // empty when absent
    // The first child of that name, or nullptr.
    const SyncNode* child(const QString& element) const;
};

enum class SyncReadStatus { Read, Empty, Damaged };

// Reads a document: the root element with everything below it. Empty: no root element
// (also an empty file). Damaged: not well-formed, nested deeper than any document is, or
// larger than a text file may be.
SyncReadStatus readSyncDocument(const QByteArray& bytes, SyncNode& root);

// What the document writer reads of the open profile.
struct SyncSources {
    QString profileName;
    ProfileSettings settings;
    NormDisplay grams;  // the current gram norms, as the Profile tab shows them
    QList<QTime> times; // the six preset meal times
    const ProductBase* products = nullptr;
    ActivityBases activities;
    QString dataFolder;      // trailing "/"
    QString profileFolder;   // trailing "/"
    QString templatesFolder; // meal templates, trailing "/"
    FallbackCodepage fallback = FallbackCodepage::Windows1251;
    bool ignoreEmptyDays = true;
    // Names of eaten or template products found in no base (sent with identifier "-1"),
    // each once, when given.
    QStringList* unknownProducts = nullptr;
};

// R(x) of the document: the nearest whole number, halves to the even neighbour.
QString syncRound(const QString& number);

// The day files of a profile folder (base name a date), oldest first.
QList<QDate> profileDayDates(const QString& profileFolder);

// Writes the document as UTF-8 bytes into `out`: all days (dayCount 0) or the newest
// dayCount, newest first. The readings section of every exported day is written to
// "med/<date>.txt"; `failedReadings` collects the files that could not be. False when
// `progress` cancelled.
using SyncDayProgress = std::function<bool(int done, int total)>;
bool buildSyncDocument(const SyncSources& sources, int dayCount, QByteArray& out,
                       const SyncDayProgress& progress = {}, QStringList* failedReadings = nullptr);

// The lines of a day file rebuilt from a `day` element.
QStringList syncDayLines(const SyncNode& day);

} // namespace kk
