#pragma once

#include <QAbstractSpinBox>

#include <optional>

namespace kk {

// A millilitre field of the water counter: one decimal, step 10, no trailing zeros, and
// it may stay empty. Enter presses the field's button instead of the dialog's.
class AmountSpinBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    AmountSpinBox(bool negativeAllowed, QWidget* parent = nullptr);

    // Empty, or a number that cannot be read: nullopt.
    std::optional<double> value() const;
    void setText(const QString& text);

    QValidator::State validate(QString& input, int& pos) const override;
    void stepBy(int steps) override;

Q_SIGNALS:
    void returnPressed();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_negative;
};

} // namespace kk
