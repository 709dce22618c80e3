#pragma once

#include <QDialog>

#include <functional>

class QPushButton;

namespace kk {

// Base of the small editing windows (number, time, comment). Each opening is one request
// with its own reply: OK hides the window and answers that request once; closing the
// window, cancelling or a newer request drops the reply unanswered.
class SmallEditWindow : public QDialog {
    Q_OBJECT
public:
    QPushButton* sBitBtn2 = nullptr; // OK
    QPushButton* sBitBtn1 = nullptr; // close or cancel

    // OK (also Enter): hides the window and answers the request that opened it.
    void accept() override;
    // A request is waiting for this window's answer.
    bool isOpenRequest() const { return bool(m_answer); }

protected:
    SmallEditWindow(const char* name, const QString& title, const QString& closeCaption, QWidget* parent);
    // Arms the reply of a new request, replacing one still waiting.
    void begin(std::function<void()> answer);
    // Shows the window at `globalPos`, in front.
    void present(const QPoint& globalPos);
    void hideEvent(QHideEvent* event) override;

private:
    std::function<void()> m_answer;
};

} // namespace kk
