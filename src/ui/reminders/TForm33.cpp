/*
 * Builds the non-modal, stay-on-top dialog that announces an alarm: a large time label, the
 * reminder text, an optional comment, and "ОК", which closes the dialog. ring() fills the labels
 * from the alarm, starts the sound only when the file exists, centres the dialog on the primary
 * screen and brings it to the front. m_playing records whether ring() started a sound, so
 * stopSound() calls the player only when it did and only once per start.
 */
#include "ui/reminders/TForm33.h"

#include "core/platform/sound.h"
#include "features/alarms.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kk {

TForm33::TForm33(SoundPlayer& sound, QWidget* parent) : QDialog(parent), m_sound(sound)
{
    setObjectName(QStringLiteral("TForm33"));
    setWindowTitle(QStringLiteral("Сработал таймер - Калькулятор калорий Маво"));
    // Setting these flags replaces the defaults: the dialog keeps a title and a close button and
    // stays above other windows.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);

    sPanel1 = new QLabel(this);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    sPanel1->setAlignment(Qt::AlignCenter);
    sPanel1->setFrameShape(QFrame::StyledPanel);
    QFont big = sPanel1->font();
    // The time is drawn at 2.2 times the base point size. The minimum width is measured on "00:00"
    // plus 30 px, so a five-character time such as 07:30 fits.
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    sPanel1->setFont(big);
    sPanel1->setMinimumWidth(sPanel1->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 30);
    sPanel1->setAccessibleName(QStringLiteral("Время"));
    sLabel1 = new QLabel(this);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    QFont bold = sLabel1->font();
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    bold.setBold(true);
    sLabel1->setFont(bold);
    sLabel1->setWordWrap(true);
    sLabel1->setAccessibleName(QStringLiteral("Напоминание"));
    sLabel2 = new QLabel(this);
    sLabel2->setObjectName(QStringLiteral("sLabel2"));
    sLabel2->setWordWrap(true);
    sLabel2->setAccessibleName(QStringLiteral("Комментарий"));
    sButton1 = new QPushButton(QStringLiteral("ОК"), this);
    sButton1->setObjectName(QStringLiteral("sButton1"));
    sButton1->setDefault(true);

    auto* texts = new QVBoxLayout;
    texts->addWidget(sLabel1);
    texts->addWidget(sLabel2);
    texts->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(sPanel1);
    top->addSpacing(8);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(sButton1);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    setMinimumSize(380, 150);

    connect(sButton1, &QPushButton::clicked, this, &QWidget::close);
}

void TForm33::ring(const Alarm& alarm, const QString& soundFile)
{
    sPanel1->setText(alarm.time);
    sLabel1->setText(alarm.text);
    sLabel2->setText(alarm.comment);
    // An empty comment hides its label so no blank line is left under the text.
    sLabel2->setVisible(!alarm.comment.isEmpty());
    // A missing file rings silently.
    if (!soundFile.isEmpty() && QFileInfo(soundFile).isFile()) {
        m_sound.play(soundFile);
        m_playing = true;
    }
    // The dialog is resized to its new text before centring, so rect() has the size it will
    // actually have.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // showNormal() also restores the dialog if it was minimized after an earlier alarm.
    showNormal();
    raise();
    activateWindow();
}

void TForm33::stopSound()
{
    if (!m_playing)
        return;
    // The flag is cleared before stopping, so later hides call stop() only after another ring()
    // has started a sound.
    m_playing = false;
    m_sound.stop();
}

void TForm33::hideEvent(QHideEvent* event)
{
    // "ОК", Escape and the title bar's close all end the sound.
    stopSound();
    QDialog::hideEvent(event);
}

} // namespace kk
