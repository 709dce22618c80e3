/*
 * A small window that edits a time of day together with a whole-meal flag. The constructor lays
 * out a time picker, the base class's two buttons and a check box. ask loads the time, clears the
 * box, shows the window and hands begin a closure that reports both values. The event filter turns
 * a double-click on the picker into the current hour and minute, taken from the injected clock.
 */
#include "ui/common/TForm16.h"

#include "core/platform/clock.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace kk {

TForm16::TForm16(Clock& clock, QWidget* parent)
    : SmallEditWindow("TForm16", QStringLiteral("Изменить время"), QStringLiteral("Закрыть"), parent),
      m_clock(clock)
{
    sTimePicker1 = new QTimeEdit(this);
    sTimePicker1->setObjectName(QStringLiteral("sTimePicker1"));
    sTimePicker1->setDisplayFormat(QStringLiteral("HH:mm"));
    sTimePicker1->setToolTip(QStringLiteral("Двойной щелчок - текущее время"));
    sTimePicker1->setAccessibleName(windowTitle());
    sCheckBox1 = new QCheckBox(QStringLiteral("Изменить время всего приема пищи"), this);
    sCheckBox1->setObjectName(QStringLiteral("sCheckBox1"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(sTimePicker1, 0, 0);
    grid->addWidget(sBitBtn2, 0, 1);
    grid->addWidget(sBitBtn1, 0, 2);
    grid->addWidget(sCheckBox1, 1, 0, 1, 3);

    // The picker's double-click arrives at its inner line edit.
    if (auto* edit = sTimePicker1->findChild<QLineEdit*>())
        edit->installEventFilter(this);
    // The picker itself is filtered too, so a double-click lands in eventFilter whichever of the
    // two receives it.
    sTimePicker1->installEventFilter(this);
}

void TForm16::ask(const QPoint& globalPos, const QTime& time, std::function<void(QTime, bool)> reply)
{
    begin([this, reply = std::move(reply)] {
        // This commits any typed text that is not yet parsed, so a half-finished edit is still
        // read as the time.
        sTimePicker1->interpretText();
        reply(sTimePicker1->time(), sCheckBox1->isChecked());
    });
    // An invalid time, such as a default-built QTime, opens at 00:00.
    sTimePicker1->setTime(time.isValid() ? time : QTime(0, 0));
    // The box is cleared on every call, so an earlier whole-meal choice never carries over.
    sCheckBox1->setChecked(false);
    present(globalPos);
    sTimePicker1->setFocus();
}

bool TForm16::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const QTime now = m_clock.now().time();
        // Seconds are dropped to match the HH:mm display; for example, 14:37:52 becomes 14:37.
        sTimePicker1->setTime(QTime(now.hour(), now.minute()));
        // Returning true consumes the double-click, so the edit does not also handle it.
        return true;
    }
    return SmallEditWindow::eventFilter(watched, event);
}

} // namespace kk
