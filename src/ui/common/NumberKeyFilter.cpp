/*
 * Event filter placed on a line edit that swallows any printable key not allowed for its kind,
 * passing ASCII digits through. For decimals, a typed "." or "," inserts a single "," unless the
 * text outside the selection already has one.
 */
#include "ui/common/NumberKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kk {

NumberKeyFilter::NumberKeyFilter(Kind kind, QObject* parent) : QObject(parent), m_kind(kind) {}

void NumberKeyFilter::install(QLineEdit* edit, Kind kind)
{
    edit->installEventFilter(new NumberKeyFilter(kind, edit));
}

bool NumberKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    // Keys without a printable character (editing keys, shortcuts) are not ours to judge.
    if (!edit || typed.isEmpty() || typed.at(0).unicode() < 0x20 || typed.at(0).unicode() == 0x7f)
        return false;
    // Only ASCII digits pass, so other scripts' digits, which isDigit also accepts, are refused.
    if (typed.size() == 1 && typed.at(0).isDigit() && typed.at(0).unicode() < 0x80)
        return false;
    if (m_kind == Kind::Decimal && typed.size() == 1 &&
        (typed == QLatin1String(".") || typed == QLatin1String(","))) {
        QString rest = edit->text();
        if (edit->hasSelectedText())
            rest.remove(edit->selectionStart(), edit->selectedText().size());
        // The selection is left out because the insert will replace it; a selected "," can thus be
        // retyped.
        if (!rest.contains(QLatin1Char(',')))
            edit->insert(QStringLiteral(","));
    }
    // Every other printable key, including the "." or "," just handled, is consumed so the edit
    // never inserts it itself.
    return true;
}

} // namespace kk
