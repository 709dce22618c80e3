#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kk {

// "Комментарий": one line of free text. The mode tells the caller which text it edits
// (0 a diary cell, 7 the day's comment; other pages use their own numbers).
class TForm19 : public QDialog {
    Q_OBJECT
public:
    explicit TForm19(QWidget* parent = nullptr);

    // Shows the window with its right edge at `rightEdge` and `text` to edit.
    void openAt(const QPoint& rightEdge, const QString& text, int mode);
    int mode() const { return m_mode; }

    QLabel* sLabel1 = nullptr; // "Введите произвольный текст"
    QLineEdit* sEdit1 = nullptr;
    QPushButton* sBitBtn2 = nullptr; // OK
    QPushButton* sBitBtn1 = nullptr; // cancel

    void sBitBtn2Click();

Q_SIGNALS:
    void commentEntered(int mode, const QString& text);

private:
    int m_mode = 0;
};

} // namespace kk
