/*
 * The list is hidden until showBelow places it under a field in its parent's coordinates. fill
 * rebuilds it from a Suggestions result and colours user products. step moves the selection from
 * the keys or the wheel.
 */
#include "ui/mixer/SuggestionList.h"

#include "foods/mixer.h"

namespace kk {

QColor userNameColour(const QWidget* on)
{
    const QColor background = on->palette().color(on->backgroundRole());
    // A background lightness below 128 counts as dark and gets the lighter red.
    return background.lightness() < 128 ? QColor(255, 120, 120) : QColor(200, 0, 0);
}

SuggestionList::SuggestionList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("ListBox1"));
    setAccessibleName(QStringLiteral("Найденные продукты"));
    hide();
}

void SuggestionList::fill(const Suggestions& s)
{
    clear();
    // The widget is polished first, so the viewport's palette is settled before the colour is
    // chosen from it.
    ensurePolished();
    for (int i = 0; i < s.names.size(); ++i) {
        auto* item = new QListWidgetItem(s.names.at(i), this);
        // s.user runs parallel to s.names, so it must have at least as many entries.
        if (s.user.at(i))
            item->setForeground(userNameColour(viewport()));
    }
    if (count() > 0)
        setCurrentRow(0);
}

void SuggestionList::showBelow(const QWidget* field, int height)
{
    // The field's bottom-left corner, mapped into the parent's coordinates, because the list is
    // placed by setGeometry inside that parent.
    const QPoint below = field->mapTo(parentWidget(), QPoint(0, field->height()));
    setGeometry(below.x(), below.y(), qMax(field->width(), 360), height);
    raise();
    show();
}

void SuggestionList::step(int step)
{
    if (!isVisible() || count() == 0)
        return;
    // The row is clamped at both ends. With 5 rows, current row 4 and step +1, the selection stays
    // on row 4.
    setCurrentRow(qBound(0, currentRow() + step, count() - 1));
}

} // namespace kk
