/*
 * Turns the open day's diary into three reports: a forum table in square-bracket tags, a plain
 * HTML table, and a styled web page with progress bars, colour grades and an optional water bar.
 * reportDay copies the diary and settings into a ReportDay and recomputes the totals on that copy
 * when early-first ordering is needed. tableRows classifies each grid row as header, subtotal,
 * product or total, and Cells wraps its text in the markup of the chosen report. writeShareFiles
 * writes the web page, then the meal CSV when the diary can be exported.
 */
#include "features/mealreports.h"

#include "core/files.h"
#include "core/profilesettings.h"
#include "core/sharefiles.h"
#include "core/text.h"
#include "diary/daydiary.h"
#include "diary/diarycolumns.h"
#include "diary/recalculation.h"
#include "features/csvexchange.h"

#include <QDir>

#include <algorithm>

namespace kk {

namespace {

enum class Report { Forum, Html, Page };
enum class RowKind { Header, Subtotal, Product, Total };

// Both texts are removed from the first column of header and subtotal rows: the hint in every
// report except Html, and the total prefix only on the page.
const QString kSelectHint = QStringLiteral(" (выделять через Ctrl + Лкм)");
const QString kTotalFor = QStringLiteral("Итого за ");

QString cellText(const TextGrid& sg, int row, int col)
{
    return sg.cell(row, col);
}

// The colour of a glycaemic cell: below `low` green, below `high` yellow, else red.
QString gradeColour(const QString& text, double low, double high)
{
    // Text that is not a number counts as 0, so it is always graded lime. With thresholds 30/60, a
    // GI of 45 is yellow; with 10/20, a load of exactly 20 is red because it is not below high.
    const double v = toNumber(text.trimmed(), 0);
    if (v < low)
        return QStringLiteral("lime");
    if (v < high)
        return QStringLiteral("yellow");
    return QStringLiteral("#ff6666");
}

// Each method returns one complete cell for the report kind. Only the page uses coloured(), which
// always emits HTML.
struct Cells {
    Report report;

    QString total(const QString& t) const
    {
        switch (report) {
        case Report::Forum:
            return QStringLiteral("[td][color=red][b]") + t + QStringLiteral("[/b][/color][/td]");
        case Report::Html:
            return QStringLiteral("<td><font color=\"red\"><b>") + t + QStringLiteral("</b></font></td>");
        case Report::Page:
            return QStringLiteral("<td bgcolor=\"yellow\"><b>") + t + QStringLiteral("</b></td>");
        }
        return {};
    }
    QString totalFirst() const
    {
        // On the page, the total row's first cell is an empty yellow cell so it matches the yellow
        // totals next to it.
        return report == Report::Page ? QStringLiteral("<td bgcolor=\"yellow\"></td>") : empty();
    }
    QString bold(const QString& t) const
    {
        if (report == Report::Forum)
            return QStringLiteral("[td][b]") + t + QStringLiteral("[/b][/td]");
        return QStringLiteral("<td><b>") + t + QStringLiteral("</b></td>");
    }
    QString plain(const QString& t) const
    {
        if (report == Report::Forum)
            return QStringLiteral("[td]") + t + QStringLiteral("[/td]");
        return QStringLiteral("<td>") + t + QStringLiteral("</td>");
    }
    QString empty() const
    {
        return report == Report::Forum ? QStringLiteral("[td][/td]") : QStringLiteral("<td></td>");
    }
    QString coloured(const QString& colour, const QString& t, bool isBold) const
    {
        const QString open = QStringLiteral("<td bgcolor=\"") + colour + QStringLiteral("\">");
        if (isBold)
            return open + QStringLiteral("<b>") + t + QStringLiteral("</b></td>");
        return open + t + QStringLiteral("</td>");
    }
};

// A comment on any entry (the header's caption does not count).
bool commentFlag(const TextGrid& sg)
{
    // The scan starts at row 1 so the header is skipped.
    for (int r = 1; r < sg.rowCount(); ++r)
        if (!sg.at(r, DiaryCol::Comment).trimmed().isEmpty())
            return true;
    return false;
}

// The columns after the time: 1 to 6, then 7, 8, 9 and 11 as switched on.
QList<int> reportColumns(const ReportDay& day, bool comments)
{
    // Column 0 is left out because tableRows writes it separately, in a different style for each
    // row kind.
    QList<int> cols{1, 2, 3, 4, 5, 6};
    if (!day.noGlycIndex)
        cols << 7;
    if (!day.noBreadUnits)
        cols << 8;
    if (!day.noGlycIndex)
        cols << 9;
    if (comments)
        cols << 11;
    return cols;
}

RowKind kindOf(const TextGrid& sg, int r)
{
    // The last row is the total only when it is not row 0, so a grid holding only the header still
    // renders as a header.
    if (r == sg.rowCount() - 1 && r > 0)
        return RowKind::Total;
    if (r == 0)
        return RowKind::Header;
    return sg.at(r, DiaryCol::Time).trimmed().isEmpty() ? RowKind::Subtotal : RowKind::Product;
}

QString rowStart(Report report, const TextGrid& sg, int r)
{
    if (report == Report::Forum)
        return QStringLiteral("[tr]");
    if (report == Report::Html)
        return QStringLiteral("<tr>");
    // Rows with an odd meal number get the "even" class, so meal 3 is striped and meal 2 is not.
    // Rows without a numeric meal are plain, except the header, which gets "onerow".
    const std::optional<int> meal = parseInt(sg.at(r, DiaryCol::Meal).trimmed());
    if (meal)
        return *meal % 2 != 0 ? QStringLiteral("<tr class=\"even\">") : QStringLiteral("<tr>");
    return r == 0 ? QStringLiteral("<tr class=\"onerow\">") : QStringLiteral("<tr>");
}

QString rowEnd(Report report)
{
    return report == Report::Forum ? QStringLiteral("[/tr]") : QStringLiteral("</tr>");
}

QString tableRows(const ReportDay& day, Report report)
{
    const TextGrid& sg = day.sg;
    // Html follows the profile's comment setting, while the forum and page reports show the column
    // only when an entry actually has a comment.
    const bool comments = report == Report::Html ? !day.noComments : commentFlag(sg);
    const QList<int> cols = reportColumns(day, comments);
    const Cells cells{report};
    QString out;
    for (int r = 0; r < sg.rowCount(); ++r) {
        out += rowStart(report, sg, r);
        const RowKind kind = kindOf(sg, r);
        switch (kind) {
        case RowKind::Total:
            out += cells.totalFirst();
            for (int c : cols)
                out += cells.total(cellText(sg, r, c));
            break;
        case RowKind::Header:
        case RowKind::Subtotal:
            out += cells.bold(cellText(sg, r, 0));
            for (int c : cols) {
                QString t = cellText(sg, r, c);
                if (c == 1 && report != Report::Html)
                    t.remove(kSelectHint);
                if (c == 1 && report == Report::Page)
                    t.remove(kTotalFor);
                // Only on the page is a subtotal's glycaemic load coloured (thresholds 10 and 20),
                // and it stays bold.
                const bool graded = report == Report::Page && kind == RowKind::Subtotal &&
                                    c == colIndex(DiaryCol::GlycLoad) && !t.isEmpty();
                out += graded ? cells.coloured(gradeColour(t, 10, 20), t, true) : cells.bold(t);
            }
            break;
        case RowKind::Product: {
            const bool showTime =
                day.showEachTime || sg.at(r, DiaryCol::Meal) != sg.at(r - 1, DiaryCol::Meal);
            out += showTime ? cells.plain(cellText(sg, r, 0)) : cells.empty();
            for (int c : cols) {
                const QString t = cellText(sg, r, c);
                if (report == Report::Page && !t.isEmpty() && c == colIndex(DiaryCol::GI))
                    out += cells.coloured(gradeColour(t, 30, 60), t, false);
                else if (report == Report::Page && !t.isEmpty() && c == colIndex(DiaryCol::GlycLoad))
                    out += cells.coloured(gradeColour(t, 10, 20), t, false);
                else
                    out += cells.plain(t);
            }
            break;
        }
        }
        out += rowEnd(report);
    }
    return out;
}

QString rounded(double x)
{
    // Gives an integer's text via roundEven, with no decimals.
    return QString::number(roundEven(x));
}

QString bar(const QString& opening, const QString& label, double eaten, double norm, int percent)
{
    const QString e = rounded(eaten);
    const QString n = rounded(norm);
    // The bar's width is capped at 100%, but the label shows the real figures: a percent of 130
    // with 2600 of 2000 draws a full bar labelled "2600/2000".
    return opening + e + QStringLiteral("\" aria-valuemin=\"0\" aria-valuemax=\"") + n +
           QStringLiteral("\" style=\"width: ") + QString::number(std::min(percent, 100)) + label + e +
           QStringLiteral("/") + n + QStringLiteral("</div></div>");
}

QString opening(const QString& kind, bool first)
{
    // Only the first bar gets the zero left margin. The returned text ends inside aria-valuenow so
    // that bar() can append the eaten value.
    return QStringLiteral("<div class=\"progress\"") +
           (first ? QStringLiteral(" style=\"margin-left:0px\"") : QString()) +
           QStringLiteral("><div class=\"progress-bar progress-bar-") + kind +
           QStringLiteral("\" role=\"progressbar\" aria-valuenow=\"");
}

QString waterBar(const ReportDay& day)
{
    const std::optional<int> whole = parseInt(day.waterNormText.trimmed());
    // The norm is the setting's text read as an integer, or 1500 when that text is not a whole
    // number. For 750 ml against "1500", the width is "50", and it is not capped.
    const int norm = whole ? *whole : 1500;
    const QString water = QString::number(day.waterMl);
    // A zero norm gives a width of 0 rather than a division by zero.
    const QString percent = norm != 0 ? rounded(day.waterMl * 100.0 / norm) : QStringLiteral("0");
    return QStringLiteral("<div class=\"progress\" style=\"width: 100%; margin-left: 0px;\"><div "
                          "class=\"progress-bar progress-bar-water\" role=\"progressbar\" aria-valuenow=\"") +
           water + QStringLiteral("\" aria-valuemin=\"0\" aria-valuemax=\"") + day.waterNormText +
           QStringLiteral("\" style=\"width: ") + percent + QStringLiteral("%;\">Вода&nbsp;") + water +
           QStringLiteral("/") + QString::number(norm) + QStringLiteral("</div></div>");
}

} // namespace

ReportDay reportDay(const DayDiary& diary, const ProfileSettings& settings, const QString& site,
                    bool timeOrdered)
{
    ReportDay d;
    d.sg = diary.entries();
    d.date = diary.date();
    d.noGlycIndex = settings.noGlycIndex;
    d.noBreadUnits = settings.noBreadUnits;
    d.noComments = settings.noComments;
    d.showEachTime = settings.showEachTime;
    d.norms = diary.norms();
    d.percents = diary.summary().percents;
    d.sums = diary.summary().sums;
    d.waterMl = diary.waterMl();
    // When no text is stored but a positive numeric norm is set, the number is used as the text.
    d.waterNormText = settings.waterNormText.isEmpty() && settings.waterNorm > 0
                          ? QString::number(settings.waterNorm)
                          : settings.waterNormText;
    d.site = site;
    if (timeOrdered && !settings.sortEarlyFirst) {
        // The reports read the meals early to late: a sorted copy, the open day stays as it is.
        TotalsOptions options = TotalsOptions::from(settings);
        options.sortEarlyFirst = true;
        // The summary is computed for the report's grid and the diary's burned figure, and only
        // its percents and sums are kept.
        const DaySummary summary = peresch1(d.sg, options, d.norms, diary.day().burned, d.waterMl);
        d.percents = summary.percents;
        d.sums = summary.sums;
    }
    return d;
}

bool hasProducts(const TextGrid& sg)
{
    // The same product test as canExportRation, but with no row cap.
    return sg.rowCount() > 1 && !sg.at(1, DiaryCol::Time).trimmed().isEmpty();
}

QString forumTable(const ReportDay& day)
{
    return QStringLiteral("[b]") + formatDate(day.date) + QStringLiteral("[/b]") + QStringLiteral("[table]") +
           tableRows(day, Report::Forum) + QStringLiteral("[/table]") +
           QStringLiteral("Отчет составлен в программе [URL=") + day.site +
           QStringLiteral("]Калькулятор калорий Маво [4.60][/URL]");
}

QString htmlTable(const ReportDay& day)
{
    return QStringLiteral("<table borer=\"1\">") + tableRows(day, Report::Html) + QStringLiteral("</table>") +
           QStringLiteral("Отчет составлен в программе ") + QStringLiteral("<a href=\"") + day.site +
           QStringLiteral("\">") + QStringLiteral("Калькулятор калорий Mavo [4.60]") + QStringLiteral("</a>");
}

QString reportBody(const ReportDay& day)
{
    const DayPercents& p = day.percents;
    // The first three bars compare against the nutrient norms; the calories bar compares against
    // the limit.
    return QStringLiteral("<div class=\"date-div\">") + formatDate(day.date) + QStringLiteral("</div>") +
           bar(opening(QStringLiteral("prot"), true), QStringLiteral("%;\">Белки&nbsp;"), day.sums.protein,
               day.norms.protein, p.protein) +
           bar(opening(QStringLiteral("fat"), false), QStringLiteral("%;\">Жиры&nbsp;"), day.sums.fat,
               day.norms.fat, p.fat) +
           bar(opening(QStringLiteral("carb"), false), QStringLiteral("%;\">Углеводы&nbsp;"), day.sums.carbs,
               day.norms.carbs, p.carbs) +
           bar(opening(QStringLiteral("kkal"), false), QStringLiteral("%;\">Калории&nbsp;"), day.sums.kcal,
               day.norms.limit, p.kcal) +
           QStringLiteral("<table class=\"simple-little-table\" cellspacing=\"0\">") +
           tableRows(day, Report::Page) + QStringLiteral("</table>");
}

QStringList reportPageLines(const ReportDay& day)
{
    QStringList lines{QStringLiteral("<div class=\"contentall\">"), reportBody(day)};
    // The water bar is added only when some water was logged.
    if (day.waterMl > 0)
        lines << waterBar(day);
    lines << QStringLiteral("</div>");
    return lines;
}

OpResult writeShareFiles(const ReportDay& day, const QString& dataFolder, int csvEncoding, ShareFiles* out)
{
    // A diary without products is refused before any file is touched.
    if (!hasProducts(day.sg))
        return OpResult::refused(kEmptyDiaryMessage);
    const QString page = sharePagePath(dataFolder);
    QString error;
    if (!writeTextFile(page, reportPageLines(day), &error, TextWriteOptions{false, true}))
        return OpResult::refused(QStringLiteral("Не удалось записать файл ") +
                                 QDir::toNativeSeparators(page) + QStringLiteral(": ") + error);
    QString csv = shareTablePath(dataFolder);
    if (canExportRation(day.sg)) {
        // When the CSV fails, the page already written stays on disk and out is not filled.
        if (const OpResult r = writeRation(day.sg, csv, csvEncoding); !r)
            return r;
    } else {
        // An empty CSV path tells the caller that only the page was written.
        csv.clear();
    }
    // out may be null when the caller only needs the outcome.
    if (out)
        *out = {page, csv};
    return OpResult::done();
}

} // namespace kk
