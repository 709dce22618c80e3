/*
 * Validator that normalises a decimal "." to "," and then checks the text against the core number
 * syntax, the whole-digit limit and an optional range. setNumberInput and setBoundedInput attach
 * validators owned by the edit. NumberItemDelegate does the same for each grid editor it creates.
 */
#include "ui/common/NumberValidator.h"

#include "core/text.h"

#include <QLineEdit>

namespace kk {

NumberValidator::NumberValidator(NumberKind kind, QObject* parent, int maxWholeDigits)
    : QValidator(parent), m_kind(kind), m_maxWholeDigits(maxWholeDigits)
{
}

void NumberValidator::setMaximum(double max)
{
    m_max = max;
}

void NumberValidator::setRange(double min, double max)
{
    m_min = min;
    m_max = max;
}

QValidator::State NumberValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    if (m_kind == NumberKind::Decimal)
        input.replace(QLatin1Char('.'), QLatin1Char(','));
    NumberSyntax syntax;
    syntax.wholeDigits = m_maxWholeDigits;
    syntax.decimals = m_kind == NumberKind::Whole ? 0 : -1;
    // A leading "-" is allowed only when setRange set a negative minimum.
    syntax.negative = m_min && *m_min < 0;
    const NumberEntry entry = checkNumberEntry(input, syntax);
    if (entry == NumberEntry::Invalid)
        return Invalid;
    // Without a maximum no range check runs, and setRange always sets one.
    if (!m_max)
        return Acceptable;
    const std::optional<double> value = parseNumber(input);
    // Over the maximum is Invalid, so the keystroke is refused. With a maximum of 50, typing "6"
    // after "5" yields "56" and is rejected.
    if (value && *value > *m_max)
        return Invalid;
    // Below the minimum, or no number parsed yet (an empty field, a lone "-"), is Intermediate.
    // With a minimum of 1, "0" can be typed but the field is not accepted as done.
    if (m_min && !(value && *value >= *m_min))
        return Intermediate;
    return Acceptable;
}

void setNumberInput(QLineEdit* edit, NumberKind kind, int maxWholeDigits)
{
    edit->setValidator(new NumberValidator(kind, edit, maxWholeDigits));
}

void setBoundedInput(QLineEdit* edit, NumberKind kind, double max)
{
    auto* validator = new NumberValidator(kind, edit);
    validator->setMaximum(max);
    edit->setValidator(validator);
}

NumberItemDelegate::NumberItemDelegate(NumberKind kind, QObject* parent, int maxWholeDigits)
    : QStyledItemDelegate(parent), m_kind(kind), m_maxWholeDigits(maxWholeDigits)
{
}

QWidget* NumberItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Only line-edit editors get the validator; any other editor is returned as is.
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        setNumberInput(edit, m_kind, m_maxWholeDigits);
    return editor;
}

} // namespace kk
