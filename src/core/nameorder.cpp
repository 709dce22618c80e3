/*
 * Builds the collator that orders names: Russian locale, case ignored.
 */
#include "core/nameorder.h"

#include <QLocale>

namespace kk {

QCollator nameCollator()
{
    QCollator collator(QLocale(QLocale::Russian, QLocale::Russia));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace kk
