#pragma once

#include <QDialog>
#include <QTime>

class QCheckBox;
class QPushButton;
class QTimeEdit;

namespace kk {

class Clock;

// "Изменить время": picks a time for one entry or, with the check box, for the whole meal.
// A double-click on the picker sets the current time.
class TForm16 : public QDialog {
    Q_OBJECT
public:
    explicit TForm16(Clock& clock, QWidget* parent = nullptr);

    void openAt(const QPoint& globalPos, const QTime& time, int mode);
    int mode() const { return m_mode; }

    QTimeEdit* sTimePicker1 = nullptr;
    QCheckBox* sCheckBox1 = nullptr; // "Изменить время всего приема пищи"
    QPushButton* sBitBtn2 = nullptr; // OK
    QPushButton* sBitBtn1 = nullptr; // close

    void sBitBtn2Click();

Q_SIGNALS:
    void timeChosen(int mode, const QTime& time, bool wholeMeal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Clock& m_clock;
    int m_mode = 0;
};

} // namespace kk
