#pragma once

#include <QValidator>

class QLineEdit;

namespace kk {

enum class NumberKind;

// Numbers of one kind no larger than a maximum: a change that breaks the grammar of the
// kind or goes above the maximum is refused whole, typed, pasted or dropped. The lower
// bound is for the operation that takes the number to check: "0," must stay typeable.
class BoundedNumberValidator final : public QValidator {
    Q_OBJECT
public:
    BoundedNumberValidator(NumberKind kind, double maximum, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    QValidator* m_grammar;
    double m_maximum;
};

// Gives `edit` a BoundedNumberValidator, owned by the edit.
void setBoundedInput(QLineEdit* edit, NumberKind kind, double maximum);

} // namespace kk
