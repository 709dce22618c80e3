#pragma once

#include "core/opresult.h"
#include "core/textgrid.h"
#include "diary/totalstypes.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kk {

class DayDiary;
struct ProfileSettings;

inline const QString kEmptyDiaryMessage = QStringLiteral("Список продуктов пуст!");
inline const QString kForumCopiedMessage =
    QStringLiteral("Рацион скопирован в буфер обмена (CTRL+V для вставки).");
inline const QString kHtmlCopiedMessage = QStringLiteral("HTML код рациона скопирован в буфер обмена.");

// Everything the three meal reports read: the diary rows as the reports show them and the
// day's values beside them.
struct ReportDay {
    TextGrid sg{20};
    QDate date;
    bool noGlycIndex = false; // "Отключить Гликемический Индекс": no columns 7 and 9
    bool noBreadUnits = false; // "Отключить Хлебные Единицы": no column 8
    bool noComments = false; // "Отключить Комментарии в приемах пищи" (HTML table only)
    bool showEachTime = false; // the time on every product row
    DayNorms norms;
    DayPercents percents;
    DaySums sums;
    int waterMl = 0;
    QString waterNormText; // the water norm field as typed
    QString site;          // footer address (siteAddress of training/program.h)
};

// The open day for the reports. `timeOrdered`: the rows are ordered early to late in a copy
// (the forum table and the report page); the open day itself is neither re-sorted nor
// saved. Otherwise the rows as the diary shows them (the HTML table).
ReportDay reportDay(const DayDiary& diary, const ProfileSettings& settings, const QString& site,
                    bool timeOrdered);

// The diary has a first product row (row 1 has a time).
bool hasProducts(const TextGrid& sg);

// The forum table in BB code, one text without separators.
QString forumTable(const ReportDay& day);
// The plain HTML table, one text without separators.
QString htmlTable(const ReportDay& day);
// The report page's bars and table (without the frame and the water bar).
QString reportBody(const ReportDay& day);
// The lines of "data/share.htm": the frame, the body and the water bar when water was drunk.
QStringList reportPageLines(const ReportDay& day);

// "data/share.htm" and "data/share.csv" (the ration export in the settings' encoding) of the
// data folder (trailing "/"); refused with a message when the diary is empty or a file
// cannot be written.
struct ShareFiles {
    QString page; // path of share.htm
    QString csv;  // path of share.csv, empty when the ration was too long to export
};
OpResult writeShareFiles(const ReportDay& day, const QString& dataFolder, int csvEncoding, ShareFiles* out);

} // namespace kk
