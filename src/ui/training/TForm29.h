#pragma once

#include "ui/common/SmallEditWindow.h"

#include <functional>

class QLabel;
class QLineEdit;

namespace kk {

class Prompts;
struct SetParts;

// "Повторений": the set window of the program and workout grids. Repetitions and weight
// empty the time and the time empties them; OK composes the set text (composeSet) and
// refuses a weight without repetitions, staying open.
class TForm29 : public SmallEditWindow {
    Q_OBJECT
public:
    TForm29(Prompts& prompts, QWidget* parent = nullptr);

    // Shows the window at `pos` with the cell's starting value; OK calls `reply` with the set.
    void ask(const QPoint& pos, const SetParts& start, std::function<void(const QString&)> reply);
    void accept() override;

    QLineEdit* sSpinEdit1 = nullptr; // "Повторений"
    QLineEdit* sSpinEdit2 = nullptr; // "Вес (по необходимости)"
    QLineEdit* sSpinEdit3 = nullptr; // "Время (минут)"
    QLabel* sLabel1 = nullptr;       // the note on timed sets

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Prompts& m_prompts;
    QString m_text;
    QPoint m_drag;
};

} // namespace kk
