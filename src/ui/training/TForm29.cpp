/*
 * A small frameless window, kept on top, that edits one set of a program or workout cell as
 * repetitions, weight or minutes. ask fills the fields, places the window and registers the reply.
 * accept composes the set text and stays open on an error. The mouse handlers let the frameless
 * window be dragged.
 */
#include "ui/training/TForm29.h"

#include "core/platform/prompts.h"
#include "training/program.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace kk {

namespace {

// Builds a 90-wide line edit whose NumberValidator limits the input to the given kind of number
// and the given maximum.
QLineEdit* numberBox(QWidget* parent, const char* name, NumberKind kind, double max)
{
    QLineEdit* e = makeEdit(parent, name, 90);
    auto* v = new NumberValidator(kind, e, 4);
    v->setMaximum(max);
    e->setValidator(v);
    return e;
}

} // namespace

TForm29::TForm29(Prompts& prompts, QWidget* parent)
    : SmallEditWindow("TForm29", QStringLiteral("Повторений"), QStringLiteral("Отмена"), parent),
      m_prompts(prompts)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    sSpinEdit1 = numberBox(this, "sSpinEdit1", NumberKind::Whole, kMaxRepetitions);
    sSpinEdit2 = numberBox(this, "sSpinEdit2", NumberKind::Decimal, kMaxSetWeight);
    sSpinEdit3 = numberBox(this, "sSpinEdit3", NumberKind::Whole, kMaxSetMinutes);
    sLabel1 =
        makeLabel(this, "sLabel1",
                  QStringLiteral("Если упражнение на время, то \"Повторений\" и \"Вес\" не используется"));
    sLabel1->setWordWrap(true);
    sBitBtn2->setText(QStringLiteral("OK"));

    // Repetitions and weight exclude the time, and the other way round.
    connect(sSpinEdit1, &QLineEdit::textEdited, this, [this] { sSpinEdit3->clear(); });
    connect(sSpinEdit2, &QLineEdit::textEdited, this, [this] { sSpinEdit3->clear(); });
    connect(sSpinEdit3, &QLineEdit::textEdited, this, [this] {
        sSpinEdit1->clear();
        sSpinEdit2->clear();
    });

    auto* grid = new QGridLayout(this);
    grid->addWidget(makeCaption(QStringLiteral("Повторений"), sSpinEdit1, this), 0, 0);
    grid->addWidget(sSpinEdit1, 0, 1);
    grid->addWidget(makeCaption(QStringLiteral("Вес (по необходимости)"), sSpinEdit2, this), 1, 0);
    grid->addWidget(sSpinEdit2, 1, 1);
    grid->addWidget(makeCaption(QStringLiteral("Время (минут)"), sSpinEdit3, this), 2, 0);
    grid->addWidget(sSpinEdit3, 2, 1);
    grid->addWidget(sLabel1, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(sBitBtn2);
    buttons->addWidget(sBitBtn1);
    grid->addLayout(buttons, 4, 0, 1, 2);
    setMaximumWidth(320);
}

void TForm29::ask(const QPoint& pos, const SetParts& start, std::function<void(const QString&)> reply)
{
    // The reply reads m_text when the base window completes, so it receives whatever accept stored
    // last.
    begin([this, reply = std::move(reply)] { reply(m_text); });
    sSpinEdit1->setText(start.repetitions);
    sSpinEdit2->setText(start.weight);
    sSpinEdit3->setText(start.minutes);
    present(pos);
    // A start with minutes is a timed set, so focus goes to the time box; otherwise it goes to
    // repetitions.
    QLineEdit* first = start.minutes.isEmpty() ? sSpinEdit1 : sSpinEdit3;
    first->setFocus();
    first->selectAll();
}

void TForm29::accept()
{
    const SetText set = composeSet({sSpinEdit1->text(), sSpinEdit2->text(), sSpinEdit3->text()});
    if (!set.error.isEmpty()) {
        m_prompts.error(set.error);
        sSpinEdit1->setFocus();
        return;
    }
    // m_text is stored before the base accept runs, so the reply sees the new set.
    m_text = set.text;
    SmallEditWindow::accept();
}

void TForm29::mousePressEvent(QMouseEvent* event)
{
    // Records the cursor's offset from the window's corner. A press at (500,300) with the frame at
    // (450,280) gives (50,20), and moving to (600,350) places the window at (550,330).
    m_drag = event->globalPosition().toPoint() - frameGeometry().topLeft();
    SmallEditWindow::mousePressEvent(event);
}

void TForm29::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_drag);
    SmallEditWindow::mouseMoveEvent(event);
}

} // namespace kk
