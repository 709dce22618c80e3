/*
 * Tracks the open day's water: it reads the log and total from DayDiary and the norm and
 * quick-amount texts from the Session settings. Each change first checks that a day is open,
 * meaning the session's dayPath is not empty. It then edits the OpenDay inside DayDiary::apply and
 * ends with recalcAndSave. saved() turns that save's success into done or a refusal without words.
 */
#include "features/water.h"

#include "core/platform/clock.h"
#include "core/session.h"
#include "core/text.h"
#include "diary/daydiary.h"
#include "diary/daygrids.h"
#include "diary/diarycolumns.h"
#include "diary/diaryenv.h"
#include "diary/waterlink.h"
#include "health/roundint.h"
#include "health/waterlog.h"

#include <cmath>

namespace kk {

namespace {

// Both quickAmounts() and setQuickAmounts() walk exactly this many entries of settings.waterQuick.
constexpr int kQuickFields = 4;

// The day's change ends with the recalculation and the save; a failed save was shown.
OpResult saved(bool ok)
{
    return ok ? OpResult::done() : OpResult::refused();
}

OpResult tooMuch()
{
    return OpResult::refused(QStringLiteral("Укажите не больше ") + QString::number(kMaxDrinkMl) +
                             QStringLiteral(" мл."));
}

} // namespace

Water::Water(DayDiary& diary, Session& session, QObject* parent)
    : QObject(parent), m_diary(diary), m_session(session)
{
}

const TextGrid& Water::log() const
{
    return m_diary.day().water;
}

int Water::totalMl() const
{
    return m_diary.waterMl();
}

int Water::norm() const
{
    return m_session.settings.waterNorm;
}

QString Water::panelText() const
{
    return waterText(totalMl(), norm());
}

QStringList Water::quickAmounts() const
{
    QStringList out;
    for (int i = 0; i < kQuickFields; ++i)
        out.append(m_session.settings.waterQuick[i]);
    return out;
}

QString Water::deleteQuestion(int row) const
{
    const TextGrid& w = log();
    // Row 0 is the header, and a row without a time is an empty placeholder. The empty answer also
    // serves deleteRow() as its check that the row is real.
    if (row < 1 || row >= w.rowCount() || w.at(row, DayWaterCol::Time).isEmpty())
        return {};
    return QStringLiteral("Удалить ") + w.at(row, DayWaterCol::Ml) + QStringLiteral(" мл. воды?");
}

bool Water::dayOpen() const
{
    return !m_session.dayPath.isEmpty();
}

OpResult Water::drink(int ml)
{
    if (!dayOpen())
        return OpResult::refused();
    // The absolute value limits removals as well: -12000 is refused and -500 passes.
    if (std::abs(ml) > kMaxDrinkMl)
        return tooMuch();
    const QString time = formatTime(m_session.clock.now().time());
    bool ok = true;
    m_diary.apply([&](OpenDay& day, DiaryEnv& env) {
        logWater(day, time, ml);
        // The lambda returns true even when the save fails, so the day keeps the change; `ok`
        // carries the failure out to saved().
        ok = recalcAndSave(day, env);
        return true;
    });
    return saved(ok);
}

OpResult Water::drinkQuick(WaterAmount which, std::optional<double> value)
{
    // A value beyond any drink is refused before it is rounded to whole millilitres.
    if (value && std::abs(*value) > kMaxDrinkMl)
        return tooMuch();
    // An empty field gives nullopt and is refused without words.
    const std::optional<int> ml = quickAmount(which, value);
    if (!ml)
        return OpResult::refused();
    return drink(*ml);
}

OpResult Water::deleteRow(int row)
{
    if (!dayOpen() || deleteQuestion(row).isEmpty())
        return OpResult::refused();
    bool ok = true;
    m_diary.apply([&](OpenDay& day, DiaryEnv& env) {
        // The time is read before the log row goes; it is the key that joins the row to its diary
        // entries. The loop runs backwards so each removal leaves the rows still to check in
        // place.
        const QString time = day.water.at(row, DayWaterCol::Time);
        for (int r = day.sg.rowCount() - 1; r >= 1; --r)
            if (day.sg.at(r, DiaryCol::Name) == kWaterName && day.sg.at(r, DiaryCol::Time) == time)
                day.sg.removeRow(r);
        // At least one data row always stays under the header.
        if (day.sg.rowCount() < 2)
            day.sg.appendRow();
        // A volume that is not a number counts as 0; for example, a row "200" takes a total of 600
        // down to 400.
        day.waterMl -= roundToInt(toNumber(day.water.at(row, DayWaterCol::Ml).trimmed(), 0));
        day.water.removeRow(row);
        if (day.water.rowCount() < 2)
            day.water.appendRow();
        ok = recalcAndSave(day, env);
        return true;
    });
    return saved(ok);
}

OpResult Water::reset()
{
    if (!dayOpen())
        return OpResult::refused();
    bool ok = true;
    m_diary.apply([&](OpenDay& day, DiaryEnv& env) {
        // Only the water log and total are reset; day.sg and its entries are left as they are.
        resetGrid(day.water);
        day.waterMl = 0;
        ok = recalcAndSave(day, env);
        return true;
    });
    return saved(ok);
}

void Water::setQuickAmounts(const QStringList& texts)
{
    // texts.value() gives an empty string past the list's end, so a list of two texts clears the
    // third and fourth fields.
    for (int i = 0; i < kQuickFields; ++i)
        m_session.settings.waterQuick[i] = texts.value(i).trimmed();
}

} // namespace kk
