#pragma once

#include <QDialog>

class QPushButton;
class QSpinBox;

namespace kk {

// "Введите число": a small window that asks for a whole number. The caller sets the mode
// that says which cell the number goes to and receives it with numberEntered.
class TForm15 : public QDialog {
    Q_OBJECT
public:
    explicit TForm15(QWidget* parent = nullptr);

    // Shows the window at `globalPos` with `value` selected; `mode` comes back with the number.
    void openAt(const QPoint& globalPos, int value, int mode);
    int mode() const { return m_mode; }

    QSpinBox* sSpinEdit1 = nullptr;
    QPushButton* sBitBtn2 = nullptr; // OK
    QPushButton* sBitBtn1 = nullptr; // close

    // OK: hides the window and reports the number.
    void sBitBtn2Click();

Q_SIGNALS:
    void numberEntered(int mode, int value);

private:
    int m_mode = 0;
};

} // namespace kk
