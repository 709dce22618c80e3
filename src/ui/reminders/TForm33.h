#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kk {

struct Alarm;
class SoundPlayer;

// "Сработал таймер": the time, the text and the comment of the alarm that rang, in front of
// everything; "ОК" stops the sound and closes.
class TForm33 : public QDialog {
    Q_OBJECT
public:
    explicit TForm33(SoundPlayer& sound, QWidget* parent = nullptr);

    // Shows `alarm` centred on the screen and plays `soundFile` (none when empty or missing).
    void ring(const Alarm& alarm, const QString& soundFile);

    QLabel* sPanel1 = nullptr;       // the time
    QLabel* sLabel1 = nullptr;       // the text
    QLabel* sLabel2 = nullptr;       // the comment
    QPushButton* sButton1 = nullptr; // "ОК"

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void stopSound();

    SoundPlayer& m_sound;
    bool m_playing = false;
};

} // namespace kk
