#pragma once

#include <QStyledItemDelegate>
#include <QValidator>

#include <optional>

class QLineEdit;

namespace kk {

// Whole numbers: digits only. Decimal numbers: digits with one decimal comma; a "." is
// taken as ",". An empty field is allowed for both.
enum class NumberKind { Whole, Decimal };

// Checks every change of a field, typed, pasted or dropped, by the core's number syntax
// (checkNumberEntry): a change that breaks it, or has more than `maxWholeDigits` digits
// before the comma (0: no limit), is refused whole.
class NumberValidator final : public QValidator {
    Q_OBJECT
public:
    NumberValidator(NumberKind kind, QObject* parent, int maxWholeDigits = 0);
    // Refuses a number above `max`.
    void setMaximum(double max);
    // As setMaximum; a number below `min`, or no number yet, is intermediate (still being typed).
    // A `min` below zero lets a leading "-" be typed.
    void setRange(double min, double max);
    State validate(QString& input, int& pos) const override;

private:
    NumberKind m_kind;
    int m_maxWholeDigits;
    std::optional<double> m_min;
    std::optional<double> m_max;
};

// Weights of food in grams: at most 99999 g before the comma.
inline constexpr int kWeightDigits = 5;

// Gives `edit` a validator of `kind`, owned by the edit.
void setNumberInput(QLineEdit* edit, NumberKind kind, int maxWholeDigits = 0);

// Gives `edit` a validator of `kind` that refuses numbers above `max`, owned by the edit.
void setBoundedInput(QLineEdit* edit, NumberKind kind, double max);

// Grid cells whose editor takes numbers of one kind only.
class NumberItemDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    NumberItemDelegate(NumberKind kind, QObject* parent, int maxWholeDigits = 0);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    NumberKind m_kind;
    int m_maxWholeDigits;
};

} // namespace kk
