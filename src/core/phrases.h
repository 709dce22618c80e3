#pragma once

#include <QStringList>
#include <QTime>

namespace kk {

// The motivational phrases of the resource ":/FRASE" (Windows-1251 text, one a line).
QStringList loadPhrases();

// Time since the last food entry; over midnight it counts on from the end of the day.
// Gives the long form "hh:mm:ss".
QString elapsedSinceLastFood(const QTime& last, const QTime& now);

} // namespace kk
