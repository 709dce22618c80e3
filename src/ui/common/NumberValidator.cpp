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
    int commas = 0;
    int wholeDigits = 0;
    for (const QChar c : input) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (commas == 0 && m_maxWholeDigits > 0 && ++wholeDigits > m_maxWholeDigits)
                return Invalid;
            continue;
        }
        if (m_kind == NumberKind::Decimal && c == QLatin1Char(',') && ++commas == 1)
            continue;
        return Invalid;
    }
    if (!m_max)
        return Acceptable;
    // "12," reads as 12 while the decimals are being typed.
    QString number = input;
    if (number.endsWith(QLatin1Char(',')))
        number.chop(1);
    const std::optional<double> value = parseNumber(number);
    if (value && *value > *m_max)
        return Invalid;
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
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        setNumberInput(edit, m_kind, m_maxWholeDigits);
    return editor;
}

} // namespace kk
