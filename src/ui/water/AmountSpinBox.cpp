/*
 * A millilitre entry field that keeps its value only as text: validate filters what is typed,
 * value parses the trimmed text, stepBy rewrites the text ten at a time, and stepEnabled offers
 * the down arrow only when the value can still go down. Return and Enter become the returnPressed
 * signal, for the owner to connect.
 */
#include "ui/water/AmountSpinBox.h"

#include "core/text.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kk {

namespace {

constexpr double kStep = 10;
constexpr int kWholeDigits = 6; // up to 999999 ml

} // namespace

AmountSpinBox::AmountSpinBox(bool negativeAllowed, QWidget* parent)
    : QAbstractSpinBox(parent), m_negative(negativeAllowed)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
}

std::optional<double> AmountSpinBox::value() const
{
    return parseNumber(text().trimmed());
}

void AmountSpinBox::setText(const QString& text)
{
    lineEdit()->setText(text);
}

QValidator::State AmountSpinBox::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    // Points turn into commas before the check, so either key types the decimal separator.
    input.replace(QLatin1Char('.'), QLatin1Char(','));
    if (input.isEmpty())
        return QValidator::Acceptable; // the field may stay empty
    switch (checkNumberEntry(input, {kWholeDigits, 1, m_negative})) {
    case NumberEntry::Complete:
        return QValidator::Acceptable;
    case NumberEntry::Partial:
        return QValidator::Intermediate;
    case NumberEntry::Invalid:
        break;
    }
    return QValidator::Invalid;
}

void AmountSpinBox::stepBy(int steps)
{
    // An empty or unreadable field counts as 0. Two steps up from empty give 20; without
    // negatives, one step down from 5 gives 0, not -5.
    double v = value().value_or(0) + steps * kStep;
    if (!m_negative)
        v = qMax(0.0, v);
    setText(formatNumber(v));
}

QAbstractSpinBox::StepEnabled AmountSpinBox::stepEnabled() const
{
    StepEnabled e = StepUpEnabled;
    // This follows the clamp in stepBy: without negatives, down is offered only above 0.
    if (m_negative || value().value_or(0) > 0)
        e |= StepDownEnabled;
    return e;
}

void AmountSpinBox::keyPressEvent(QKeyEvent* event)
{
    // The event is accepted and not passed on, so neither the base class nor the dialog acts on
    // the key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT returnPressed();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

} // namespace kk
