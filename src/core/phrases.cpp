/*
 * Loads the phrase list from a resource and formats the time elapsed since the last food entry.
 */
#include "core/phrases.h"

#include "core/cp1251.h"
#include "core/files.h"
#include "core/text.h"

#include <QFile>

namespace kk {

QStringList loadPhrases()
{
    QFile f(QStringLiteral(":/FRASE"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = decodeLines(f.readAll());
    // Blank lines are dropped so that every entry is a phrase.
    lines.removeAll(QString());
    return lines;
}

QString elapsedSinceLastFood(const QTime& last, const QTime& now)
{
    const int lastSecs = last.msecsSinceStartOfDay() / 1000;
    const int nowSecs = now.msecsSinceStartOfDay() / 1000;
    // Equal times mean "just now", not a whole day.
    int elapsed = nowSecs >= lastSecs ? nowSecs - lastSecs : nowSecs + (86399 - lastSecs);
    elapsed %= 86400;
    return formatLongTime(QTime(0, 0).addSecs(elapsed));
}

} // namespace kk
