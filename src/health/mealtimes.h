#pragma once

#include "core/opresult.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace kk {

struct Session;

inline constexpr int kMealTimeCount = 6;

// "Завтрак", "Утренний перекус", "Обед", "Дневной перекус", "Ужин", "Вечерний перекус".
const QStringList& mealTimeCaptions();
// 07:00, 10:00, 13:00, 16:00, 19:00, 20:30.
const QList<QTime>& defaultMealTimes();

// The six "hh:mm" lines of "times.ini" (blank lines after them are allowed); nullopt for
// fewer or more times or anything that is not a time of day.
std::optional<QList<QTime>> parseMealTimes(const QStringList& lines);
QStringList mealTimeLines(const QList<QTime>& times);
// Writes "times.ini" of the profile folder (trailing "/") through the safe writer.
bool writeMealTimesFile(const QString& profileFolder, const QList<QTime>& times, QString* error = nullptr);

// The six preset meal times of the open profile ("times.ini"), read when the meal-time
// window comes up and written when it goes.
class MealTimes {
public:
    explicit MealTimes(Session& session);

    static QString path(const QString& profileFolder);

    const QList<QTime>& times() const { return m_times; }
    // Reads the file when it exists. A malformed file is refused with "Ошибка в файле
    // times.ini" and the times stay as they are; the file is kept beside itself before the
    // next save replaces it.
    OpResult read();
    // The times as the window shows them, written to the file.
    OpResult setTimes(const QList<QTime>& times);
    // Back to the preset times (the profile closes).
    void reset();

private:
    Session& m_session;
    QList<QTime> m_times = defaultMealTimes();
};

} // namespace kk
