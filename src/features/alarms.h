#pragma once

#include "core/textgrid.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace kk {

// What the alarm window shows.
struct Alarm {
    QString time;    // "hh:mm"
    QString text;    // the reminder's text or the product's name
    QString comment; // the reminder's or the diary row's comment
    bool fromDiary = false;

    bool operator==(const Alarm&) const = default;
};

// The alarm due at `time` ("hh:mm"): the first switched-on reminder of the grid memory at
// that time, else the first diary row (sg) with the alarm mark at that time; none else.
std::optional<Alarm> alarmAt(const QString& time, const TextGrid& memory, const TextGrid& diary);

// Looks for an alarm once in every minute of the clock: the first tick within a minute
// checks it, later ticks of the same minute do not, so a late or doubled timer tick neither
// skips nor repeats an alarm.
class AlarmCheck {
public:
    std::optional<Alarm> tick(const QDateTime& now, const TextGrid& memory, const TextGrid& diary);

private:
    QDateTime m_checked; // the minute checked last
};

// The file the alarm plays for the settings' "Мелодия для оповещений": "\" becomes "/"; a
// name that is not absolute ("C:..." or "/...") is taken from the program's folder
// (trailing "/"). The old default "data\eat.mp3", when it is not there, gives the chime the
// program ships. Empty for an empty name.
QString alarmSoundFile(const QString& setting, const QString& programFolder);

} // namespace kk
