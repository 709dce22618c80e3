#include "ui/common/NumberValidator.h"

#include <QLineEdit>

namespace kk {

NumberValidator::NumberValidator(NumberKind kind, QObject* parent, int maxWholeDigits)
    : QValidator(parent), m_kind(kind), m_maxWholeDigits(maxWholeDigits)
{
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
    return Acceptable;
}

void setNumberInput(QLineEdit* edit, NumberKind kind, int maxWholeDigits)
{
    edit->setValidator(new NumberValidator(kind, edit, maxWholeDigits));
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
