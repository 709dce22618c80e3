#include "ui/common/TForm16.h"

#include "core/platform/clock.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace kk {

TForm16::TForm16(Clock& clock, QWidget* parent) : QDialog(parent), m_clock(clock)
{
    setObjectName(QStringLiteral("TForm16"));
    setWindowTitle(QStringLiteral("Изменить время"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    sTimePicker1 = new QTimeEdit(this);
    sTimePicker1->setObjectName(QStringLiteral("sTimePicker1"));
    sTimePicker1->setDisplayFormat(QStringLiteral("HH:mm"));
    sTimePicker1->setToolTip(QStringLiteral("Двойной щелчок - текущее время"));
    sCheckBox1 = new QCheckBox(QStringLiteral("Изменить время всего приема пищи"), this);
    sCheckBox1->setObjectName(QStringLiteral("sCheckBox1"));
    sBitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    sBitBtn2->setObjectName(QStringLiteral("sBitBtn2"));
    sBitBtn2->setDefault(true);
    sBitBtn1 = new QPushButton(QStringLiteral("Закрыть"), this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(sTimePicker1, 0, 0);
    grid->addWidget(sBitBtn2, 0, 1);
    grid->addWidget(sBitBtn1, 0, 2);
    grid->addWidget(sCheckBox1, 1, 0, 1, 3);

    // The picker's double-click arrives at its inner line edit.
    if (auto* edit = sTimePicker1->findChild<QLineEdit*>())
        edit->installEventFilter(this);
    sTimePicker1->installEventFilter(this);

    connect(sBitBtn2, &QPushButton::clicked, this, &TForm16::sBitBtn2Click);
    connect(sBitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm16::openAt(const QPoint& globalPos, const QTime& time, int mode)
{
    m_mode = mode;
    sTimePicker1->setTime(time.isValid() ? time : QTime(0, 0));
    sCheckBox1->setChecked(false);
    adjustSize();
    move(globalPos);
    show();
    raise();
    activateWindow();
    sTimePicker1->setFocus();
}

void TForm16::sBitBtn2Click()
{
    sTimePicker1->interpretText();
    const QTime time = sTimePicker1->time();
    const bool wholeMeal = sCheckBox1->isChecked();
    hide();
    Q_EMIT timeChosen(m_mode, time, wholeMeal);
}

bool TForm16::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const QTime now = m_clock.now().time();
        sTimePicker1->setTime(QTime(now.hour(), now.minute()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kk
