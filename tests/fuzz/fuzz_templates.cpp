// Meal templates ("template/<name>.csv") and activity templates ("template2/<name>.csv"):
// as loading adds them to the day's grids, and as saving writes those grids back.
#include "core/files.h"
#include "diary/diarycolumns.h"
#include "diary/templates.h"
#include "fuzzsupport.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList lines = decodeLines(bytes);

    // A grid of the diary's columns with one starting row; loading appends after it, so n lines
    // give n + 1 rows.
    TextGrid sg(colIndex(DiaryCol::Count), 1);
    fuzz::check(appendMealTemplate(sg, lines, QString()) == lines.size(), "one diary row per line");
    fuzz::check(sg.rowCount() == lines.size() + 1, "rows are only added");
    for (int r = 1; r < sg.rowCount(); ++r)
        fuzz::check(sg.at(r, DiaryCol::Mark).isEmpty() && sg.at(r, DiaryCol::Extra).isEmpty(),
                    "the mark and the additional column are not loaded");
    const QStringList meals = mealTemplateLines(sg);
    TextGrid again(colIndex(DiaryCol::Count), 1);
    // The written lines pass through encodeLines and decodeLines, as a saved file would, before
    // loading again.
    appendMealTemplate(again, decodeLines(encodeLines(meals)), QString());
    // Inputs with a NUL byte are excused, since a NUL is written as a blank and cannot read back
    // the same.
    fuzz::check(fuzz::hasNul(bytes) || mealTemplateLines(again) == meals,
                "a written meal template reads back unchanged");

    TextGrid timed(colIndex(DiaryCol::Count), 1);
    // Rows loaded at a given time must all be kept when written back.
    appendMealTemplate(timed, lines, QStringLiteral("12:00"));
    fuzz::check(mealTemplateLines(timed).size() == lines.size(), "every row loaded at a time is kept");

    // Activity templates use their own column set but the same load, write and reload round trip.
    TextGrid activities(int(DayActivityCol::Count), 1);
    fuzz::check(appendActivityTemplate(activities, lines) == lines.size(), "one activity row per line");
    const QStringList written = activityTemplateLines(activities);
    TextGrid back(int(DayActivityCol::Count), 1);
    appendActivityTemplate(back, decodeLines(encodeLines(written)));
    fuzz::check(fuzz::hasNul(bytes) || activityTemplateLines(back) == written,
                "a written activity template reads back unchanged");
    return 0;
}
