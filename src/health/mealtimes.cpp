/*
 * Keeps the open profile's six meal times in step with its "times.ini" file. parseTime checks each
 * line's shape by hand before building a QTime, parseMealTimes applies it to exactly six lines,
 * and mealTimeLines turns times back into "hh:mm" lines, filling gaps from the presets;
 * writeMealTimesFile joins that to the file writer. MealTimes holds the current list in m_times,
 * which starts at the presets and returns to them on reset. read replaces it from the file only
 * when every line parses, while setTimes changes it first and then writes the file when a profile
 * is open.
 */
#include "health/mealtimes.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/clock.h"
#include "core/session.h"
#include "core/setaside.h"

#include <QFileInfo>

namespace kk {

namespace {

// Two-digit hours and minutes, so a time read from "7:05" is written back as "07:05", which
// parseTime accepts again.
const QString kFormat = QStringLiteral("hh:mm");

std::optional<QTime> parseTime(const QString& text)
{
    const QString t = text.trimmed();
    // "7:05" and "07:05" are both times; seconds or anything else are not.
    const int colon = t.indexOf(QLatin1Char(':'));
    // The colon must follow one or two characters and be followed by exactly two: "7:05" has colon
    // 1 and size 4 and passes, "07:5" has colon 2 and size 4 and is refused, "123:45" has colon 3
    // and is refused.
    if (colon < 1 || colon > 2 || t.size() != colon + 3)
        return std::nullopt;
    // Every character but the colon must be a digit, so signs and inner spaces are refused before
    // toInt could read them.
    for (int i = 0; i < t.size(); ++i)
        if (i != colon && !t.at(i).isDigit())
            return std::nullopt;
    const QTime time(t.left(colon).toInt(), t.mid(colon + 1).toInt());
    // The digits alone still allow "25:00" or "7:60"; QTime marks those invalid and they are
    // refused here.
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace

const QStringList& mealTimeCaptions()
{
    static const QStringList captions = {QStringLiteral("Завтрак"), QStringLiteral("Утренний перекус"),
                                         QStringLiteral("Обед"),    QStringLiteral("Дневной перекус"),
                                         QStringLiteral("Ужин"),    QStringLiteral("Вечерний перекус")};
    return captions;
}

const QList<QTime>& defaultMealTimes()
{
    static const QList<QTime> times = {QTime(7, 0),  QTime(10, 0), QTime(13, 0),
                                       QTime(16, 0), QTime(19, 0), QTime(20, 30)};
    return times;
}

std::optional<QList<QTime>> parseMealTimes(const QStringList& lines)
{
    // Only blank lines after the last one are ignored; a blank line before or between the times
    // still counts, so the count or the parse of that line fails.
    int used = static_cast<int>(lines.size());
    while (used > 0 && lines.at(used - 1).trimmed().isEmpty())
        --used;
    if (used != kMealTimeCount)
        return std::nullopt;
    QList<QTime> times;
    for (int i = 0; i < kMealTimeCount; ++i) {
        const std::optional<QTime> t = parseTime(lines.at(i));
        if (!t)
            return std::nullopt;
        times.append(*t);
    }
    return times;
}

QStringList mealTimeLines(const QList<QTime>& times)
{
    QStringList lines;
    // Always six lines: an entry the list does not have takes the preset time of that slot, so a
    // list of four gets 19:00 and 20:30 added.
    for (int i = 0; i < kMealTimeCount; ++i)
        lines.append(times.value(i, defaultMealTimes().at(i)).toString(kFormat));
    return lines;
}

bool writeMealTimesFile(const QString& profileFolder, const QList<QTime>& times, QString* error)
{
    return writeTextFile(MealTimes::path(profileFolder), mealTimeLines(times), error);
}

MealTimes::MealTimes(Session& session) : m_session(session) {}

QString MealTimes::path(const QString& profileFolder)
{
    return profileFolder + QStringLiteral("times.ini");
}

OpResult MealTimes::read()
{
    const QString file = path(m_session.profileFolder());
    // With no profile or no file there is nothing to read; m_times keeps its values and the call
    // succeeds.
    if (m_session.profile.isEmpty() || !QFileInfo::exists(file))
        return OpResult::done();
    const SetAsideTo to{&m_session.prompts, m_session.clock.now()};
    bool found = false;
    const QStringList lines = loadOrSetAside(file, fallbackCodepage(m_session), to, {}, &found);
    if (!found)
        return OpResult::done(); // set aside and reported; the times stay
    const std::optional<QList<QTime>> times = parseMealTimes(lines);
    if (!times) {
        // The window writes its times back when it closes: the file is kept first.
        keepDroppedLines(file, qMax(1, contentLines(lines)), {nullptr, to.when});
        return OpResult::refused(QStringLiteral("Ошибка в файле times.ini"));
    }
    m_times = *times;
    return OpResult::done();
}

OpResult MealTimes::setTimes(const QList<QTime>& times)
{
    // m_times always holds six times, so at(i) is in range. Each slot takes the given time with
    // seconds and milliseconds dropped; a missing or invalid entry keeps the slot's current time,
    // so a list of three changes only the first three slots.
    QList<QTime> next;
    for (int i = 0; i < kMealTimeCount; ++i) {
        const QTime t = times.value(i);
        next.append(t.isValid() ? QTime(t.hour(), t.minute()) : m_times.at(i));
    }
    // The new times stay in memory even when there is no profile or the write fails; only the file
    // is left behind.
    m_times = next;
    if (m_session.profile.isEmpty())
        return OpResult::done();
    QString error;
    const QString folder = m_session.profileFolder();
    const bool ok = writeMealTimesFile(folder, m_times, &error);
    return ok ? OpResult::done() : OpResult::refused(writeFailureText(path(folder), error));
}

void MealTimes::reset()
{
    m_times = defaultMealTimes();
}

} // namespace kk
