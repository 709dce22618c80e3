/*
 * Checks a number field's text in two steps: first the grammar validator of the kind, owned as a
 * child, then the value against the maximum. A text the grammar accepts is still refused when it
 * reads above the bound.
 */
#include "ui/burner/BoundedNumberInput.h"

#include "ui/common/NumberValidator.h"

#include <QLineEdit>

namespace kk {

BoundedNumberValidator::BoundedNumberValidator(NumberKind kind, double maximum, QObject* parent)
    : QValidator(parent), m_grammar(new NumberValidator(kind, this)), m_maximum(maximum)
{
}

QValidator::State BoundedNumberValidator::validate(QString& input, int& pos) const
{
    const State grammar = m_grammar->validate(input, pos);
    if (grammar == Invalid)
        return Invalid;
    // The grammar leaves digits and at most one ",": "12," and "," read as numbers too.
    QString number = input;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    // An empty or lone-comma text goes back to the grammar's answer, so the field can still be
    // emptied.
    if (number.isEmpty())
        return grammar;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && value <= m_maximum ? grammar : Invalid;
}

void setBoundedInput(QLineEdit* edit, NumberKind kind, double maximum)
{
    edit->setValidator(new BoundedNumberValidator(kind, maximum, edit));
}

} // namespace kk
