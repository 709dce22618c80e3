/*
 * Builds the borderless "Время" tool window, which has one time picker per meal time, each with
 * its own "Выбрать" button, and a clock button that picks the current time. Every choice is sent
 * through timeChosen() and then closes the window. popup() places the window so it stays on the
 * screen, shows it, and loads the pickers from the workspace's meal times. Hiding the window
 * writes the pickers back, so edited times are kept even when nothing was chosen. eventFilter()
 * watches the header and the pickers: a press on the header drags the window through m_dragging
 * and m_dragFrom, and Enter in a picker clicks the button at the same index.
 */
#include "ui/reminders/TForm32.h"

#include "core/opresult.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "health/mealtimes.h"
#include "session/workspace.h"
#include "ui/common/PaintedIcon.h"
#include "ui/common/widgets.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace kk {

// A small clock face showing ten past ten, drawn in the palette's colours.
QIcon clockIcon(const QPalette& palette, int size)
{
    // The colours are read once and captured by value, so the icon keeps the palette it was made
    // with.
    const QColor hands = palette.color(QPalette::WindowText);
    const QColor face = palette.color(QPalette::Base);
    const QColor minute = palette.color(QPalette::Highlight);
    return paintedIcon(QSizeF(size, size), [=](QPainter& p) {
        // The dial is inset 1.5 px on every side so the 2 px outline stays inside the icon; for
        // size 40 the dial spans 1.5 to 38.5.
        const QRectF dial(1.5, 1.5, size - 3.0, size - 3.0);
        p.setPen(QPen(hands, 2));
        p.setBrush(face);
        p.drawEllipse(dial);
        const QPointF c = dial.center();
        const double r = dial.width() / 2;
        for (int h = 0; h < 12; ++h) {
            // The hour marks are pi/6 apart, that is 30 degrees. Using sine for x and minus cosine
            // for y puts mark 0 at twelve o'clock and runs clockwise, because y grows downward.
            // The marks sit at 80% of the radius.
            const double a = h * M_PI / 6;
            p.drawPoint(QPointF(c.x() + std::sin(a) * r * 0.8, c.y() - std::cos(a) * r * 0.8));
        }
        p.setPen(QPen(hands, 2.2, Qt::SolidLine, Qt::RoundCap));
        // The hour hand is shorter and points left and up, towards ten.
        p.drawLine(c, QPointF(c.x() - r * 0.45, c.y() - r * 0.25));
        p.setPen(QPen(minute, 1.8, Qt::SolidLine, Qt::RoundCap));
        // The minute hand is longer and points right and up, towards two, in the highlight colour.
        p.drawLine(c, QPointF(c.x() + r * 0.45, c.y() - r * 0.55));
    });
}

// Qt::Tool with no frame gives a window without a title bar, which is why the header drags the
// window and the close button is separate.
TForm32::TForm32(Workspace& ws, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_ws(ws)
{
    setObjectName(QStringLiteral("TForm32"));
    setWindowTitle(QStringLiteral("Время"));
    setAttribute(Qt::WA_StyledBackground);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("sPanel1"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    header = new QLabel(QStringLiteral("Выбрать время"), frame);
    header->setObjectName(QStringLiteral("sLabel7"));
    header->setAlignment(Qt::AlignCenter);
    header->setCursor(Qt::SizeAllCursor);
    header->setToolTip(QStringLiteral("Потяните, чтобы передвинуть окно"));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    header->installEventFilter(this);
    closeButton = new QPushButton(QStringLiteral("×"), frame);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setFlat(true);
    closeButton->setStyleSheet(QStringLiteral("padding: 0px;")); // a skin's padding would hide the glyph
    // The button is square, with each side equal to the height of its own size hint.
    closeButton->setFixedSize(closeButton->sizeHint().height(), closeButton->sizeHint().height());
    closeButton->setToolTip(QStringLiteral("Закрыть"));
    nameField(closeButton, QStringLiteral("Закрыть"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    const QStringList& captions = mealTimeCaptions();
    // Row i holds the caption, picker and button of meal time i. pickers and chooseButtons are
    // appended in this same order, and eventFilter's index lookup depends on that. The default
    // times only last until readTimes() runs in popup().
    for (int i = 0; i < kMealTimeCount; ++i) {
        auto* picker = new QTimeEdit(defaultMealTimes().at(i), frame);
        picker->setObjectName(QStringLiteral("sTimePicker%1").arg(i + 1));
        picker->setDisplayFormat(QStringLiteral("HH:mm"));
        picker->installEventFilter(this);
        QLabel* label = makeCaption(captions.at(i), picker, frame);
        auto* button = new QPushButton(QStringLiteral("Выбрать"), frame);
        button->setObjectName(QStringLiteral("sButton%1").arg(i + 1));
        button->setAutoDefault(false);
        button->setAccessibleName(QStringLiteral("Выбрать: ") + captions.at(i));
        connect(button, &QPushButton::clicked, this, [this, picker] {
            // interpretText() commits text that is still being typed, so the chosen time is the
            // one the picker shows rather than its last committed value.
            picker->interpretText();
            choose(picker->time());
        });
        grid->addWidget(label, i, 0);
        grid->addWidget(picker, i, 1);
        grid->addWidget(button, i, 2);
        pickers.append(picker);
        chooseButtons.append(button);
    }

    clock = new QToolButton(frame);
    clock->setObjectName(QStringLiteral("Image1"));
    clock->setAutoRaise(true);
    clock->setIconSize(QSize(40, 40));
    clock->setIcon(clockIcon(palette(), 40));
    clock->setToolTip(QStringLiteral("Клик по часикам установит текущее время"));
    nameField(clock, QStringLiteral("Текущее время"));
    connect(clock, &QToolButton::clicked, this, [this] {
        // Seconds are dropped to match the pickers' HH:mm precision; for example, 14:07:52 becomes
        // 14:07.
        const QTime now = m_ws.services().clock.now().time();
        choose(QTime(now.hour(), now.minute()));
    });
    note = new QLabel(QStringLiteral("Время можно изменять на свой вкус, оно сохранится."), frame);
    note->setObjectName(QStringLiteral("sLabel8"));
    note->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->addWidget(header, 1);
    top->addWidget(closeButton);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(clock);
    bottom->addWidget(note, 1);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    // Only the width is fixed, at the layout's hint plus 20 px; adjustSize() in popup() settles
    // the height.
    setFixedWidth(sizeHint().width() + 20);
}

void TForm32::popup(const QPoint& globalPos)
{
    // adjustSize() runs first so that size() is already final when the window is clamped to the
    // screen.
    adjustSize();
    QRect frame(globalPos, size());
    if (const QScreen* screen = QGuiApplication::screenAt(globalPos)) {
        const QRect free = screen->availableGeometry();
        // Right and bottom are clamped before left and top, so a window larger than the screen
        // ends up with its top-left corner on the screen. For example, with a free area ending at
        // x=1919, a 300 px window at x=1800 has its right edge at 2099; it is pulled back to 1919,
        // which puts its left edge at 1620. When no screen contains globalPos, the window is
        // placed as given.
        frame.moveRight(qMin(frame.right(), free.right()));
        frame.moveBottom(qMin(frame.bottom(), free.bottom()));
        frame.moveLeft(qMax(frame.left(), free.left()));
        frame.moveTop(qMax(frame.top(), free.top()));
    }
    move(frame.topLeft());
    show();
    raise();
    activateWindow();
    // The times are reloaded on every popup, after the window is shown.
    readTimes();
}

void TForm32::choose(const QTime& time)
{
    // The signal is sent before close(); close() then hides the window, and hideEvent stores the
    // pickers.
    Q_EMIT timeChosen(time);
    close();
}

void TForm32::readTimes()
{
    const OpResult r = m_ws.mealTimes().read();
    // A failure with an empty message shows nothing and still goes on to copy the times into the
    // pickers. That copy needs times() to hold at least kMealTimeCount entries.
    if (!r.ok && !r.message.isEmpty()) {
        m_ws.services().prompts.error(r.message);
        return; // the pickers stay as they are
    }
    const QList<QTime>& times = m_ws.mealTimes().times();
    for (int i = 0; i < kMealTimeCount; ++i)
        pickers.at(i)->setTime(times.at(i));
}

void TForm32::storeTimes()
{
    QList<QTime> times;
    for (QTimeEdit* picker : std::as_const(pickers)) {
        // Text that has been typed but not yet committed is committed here, so it is what gets
        // stored.
        picker->interpretText();
        times.append(picker->time());
    }
    // All pickers are stored together, in row order.
    const OpResult r = m_ws.mealTimes().setTimes(times);
    if (!r.ok && !r.message.isEmpty())
        m_ws.services().prompts.error(r.message);
}

void TForm32::hideEvent(QHideEvent* event)
{
    // This runs on every hide: the close button, Escape, and a choice all end up here, so edits
    // are stored without an explicit save.
    storeTimes();
    QWidget::hideEvent(event);
}

void TForm32::keyPressEvent(QKeyEvent* event)
{
    // Escape is handled here because this is a plain QWidget, and a plain QWidget does not close
    // on Escape by itself.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TForm32::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == header) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton) {
                m_dragging = true;
                // The offset from the window's top-left corner keeps the same point of the header
                // under the cursor. For example, a window at (100,100) pressed at (130,110) gives
                // an offset of (30,10); when the cursor then reaches (200,150), the window moves
                // to (170,140).
                m_dragFrom = me->globalPosition().toPoint() - frameGeometry().topLeft();
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_dragging) {
                move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_dragFrom);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // Release ends the drag but is not consumed, so the label still receives it.
            m_dragging = false;
            break;
        default:
            break;
        }
    }
    // Enter in a picker presses its button.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // qobject_cast returns null for watched objects that are not QTimeEdit, such as the
        // header. indexOf(null) is then -1, so only key presses in a picker reach the button.
        const int i = static_cast<int>(pickers.indexOf(qobject_cast<QTimeEdit*>(watched)));
        if (i >= 0 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            chooseButtons.at(i)->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kk
