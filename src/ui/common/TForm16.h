#pragma once

#include "ui/common/SmallEditWindow.h"

#include <QTime>

class QCheckBox;
class QTimeEdit;

namespace kk {

class Clock;

// "Изменить время": picks a time for one entry or, with the check box, for the whole meal.
// A double-click on the picker sets the current time.
class TForm16 : public SmallEditWindow {
    Q_OBJECT
public:
    explicit TForm16(Clock& clock, QWidget* parent = nullptr);

    // Shows the window at `globalPos` with `time`; OK calls `reply` with the time and the box.
    void ask(const QPoint& globalPos, const QTime& time, std::function<void(QTime, bool wholeMeal)> reply);

    QTimeEdit* sTimePicker1 = nullptr;
    QCheckBox* sCheckBox1 = nullptr; // "Изменить время всего приема пищи"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Clock& m_clock;
};

} // namespace kk
