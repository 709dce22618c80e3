#pragma once

#include "ui/common/SmallEditWindow.h"

class QLabel;
class QLineEdit;

namespace kk {

// "Комментарий": one line of free text.
class TForm19 : public SmallEditWindow {
    Q_OBJECT
public:
    explicit TForm19(QWidget* parent = nullptr);

    // Shows the window with its right edge at `rightEdge` and `text` to edit; OK calls
    // `reply` with the text.
    void ask(const QPoint& rightEdge, const QString& text, std::function<void(const QString&)> reply);

    QLabel* sLabel1 = nullptr; // "Введите произвольный текст"
    QLineEdit* sEdit1 = nullptr;
};

} // namespace kk
