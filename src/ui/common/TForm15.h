#pragma once

#include "ui/common/SmallEditWindow.h"

class QSpinBox;

namespace kk {

// "Введите число": asks for a whole number.
class TForm15 : public SmallEditWindow {
    Q_OBJECT
public:
    explicit TForm15(QWidget* parent = nullptr);

    // Shows the window at `globalPos` with `value` selected; OK calls `reply` with the number.
    void ask(const QPoint& globalPos, int value, std::function<void(int)> reply);

    QSpinBox* sSpinEdit1 = nullptr;
};

} // namespace kk
