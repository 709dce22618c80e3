/*
 * Finds the alarm due in a given minute, first among switched-on reminders and then among diary
 * rows marked for an alarm, and checks this once per clock minute. Times from both grids are
 * turned into "hh:mm" by minuteOf before they are compared with the minute text AlarmCheck builds.
 * It also works out which sound file an alarm plays.
 */
#include "features/alarms.h"

#include "diary/daygrids.h"
#include "diary/diarycolumns.h"
#include "health/reminders.h"

#include <QFileInfo>

namespace kk {

namespace {

// "7:05", "07:05" and "07:05:30" all name the minute 07:05.
QString minuteOf(const QString& cell)
{
    const QString t = cell.trimmed();
    const int colon = t.indexOf(QLatin1Char(':'));
    // Only a colon at index 1 or 2 is read as a time. Any other text, such as text without a
    // colon, is compared as it is and matches only an identical "hh:mm".
    if (colon < 1 || colon > 2)
        return t;
    const QString hours = t.left(colon);
    // A one-digit hour gets a leading zero, and mid(colon, 3) keeps ":MM" and drops the seconds,
    // so "7:05:30" gives "07:05".
    return (hours.size() == 1 ? QLatin1Char('0') + hours : hours) + t.mid(colon, 3);
}

} // namespace

std::optional<Alarm> alarmAt(const QString& time, const TextGrid& memory, const TextGrid& diary)
{
    // Reminders are searched before diary rows, so a reminder wins when both fall on the same
    // minute; rows start at 1 to skip the header.
    for (int r = 1; r < memory.rowCount(); ++r) {
        if (memory.at(r, ReminderCol::On).trimmed() == QLatin1String("1") &&
            minuteOf(memory.at(r, ReminderCol::Time)) == time)
            return Alarm{time, memory.at(r, ReminderCol::Text), memory.at(r, ReminderCol::Comment), false};
    }
    for (int r = 1; r < diary.rowCount(); ++r) {
        if (isEntry(diary, r) && diary.at(r, DiaryCol::Reminder).trimmed() == QLatin1String("1") &&
            minuteOf(diary.at(r, DiaryCol::Time)) == time)
            return Alarm{time, diary.at(r, DiaryCol::Name), diary.at(r, DiaryCol::Comment), true};
    }
    return std::nullopt;
}

std::optional<Alarm> AlarmCheck::tick(const QDateTime& now, const TextGrid& memory, const TextGrid& diary)
{
    // Seconds and milliseconds are dropped but the date stays, so the same time on the next day is
    // checked again. The first tick always checks, because m_checked starts as a null date-time.
    const QDateTime minute(now.date(), QTime(now.time().hour(), now.time().minute()));
    if (minute == m_checked)
        return std::nullopt;
    m_checked = minute;
    return alarmAt(minute.time().toString(QStringLiteral("hh:mm")), memory, diary);
}

QString alarmSoundFile(const QString& setting, const QString& programFolder)
{
    QString name = setting.trimmed();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty())
        return {};
    // A leading "/" or a drive letter followed by ":" counts as absolute; any other name is
    // appended to programFolder.
    const bool absolute =
        name.startsWith(QLatin1Char('/')) || (name.size() > 1 && name.at(1) == QLatin1Char(':'));
    const QString path = absolute ? name : programFolder + name;
    // Profiles made before the chime shipped still name the old sound.
    if (name.compare(QLatin1String("data/eat.mp3"), Qt::CaseInsensitive) == 0 && !QFileInfo::exists(path))
        return programFolder + QStringLiteral("data/eat.wav");
    return path;
}

} // namespace kk
