/*
 * A base dialog that holds one waiting reply. begin stores the reply, accept takes it and calls it
 * after hiding, and any hide clears it. Subclasses build their contents, then call begin and
 * present for each request.
 */
#include "ui/common/SmallEditWindow.h"

#include <QPushButton>

#include <utility>

namespace kk {

SmallEditWindow::SmallEditWindow(const char* name, const QString& title, const QString& closeCaption,
                                 QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    sBitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    sBitBtn2->setObjectName(QStringLiteral("sBitBtn2"));
    // OK is the default and the close button is not auto-default, so Enter always answers OK.
    sBitBtn2->setDefault(true);
    sBitBtn1 = new QPushButton(closeCaption, this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setAutoDefault(false);
    connect(sBitBtn2, &QPushButton::clicked, this, &SmallEditWindow::accept);
    connect(sBitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void SmallEditWindow::begin(std::function<void()> answer)
{
    m_answer = std::move(answer);
}

void SmallEditWindow::present(const QPoint& globalPos)
{
    adjustSize();
    move(globalPos);
    show();
    raise();
    activateWindow();
}

void SmallEditWindow::accept()
{
    // Taken before hiding, which drops whatever still waits.
    std::function<void()> answer = std::exchange(m_answer, {});
    QDialog::accept();
    // Called after the hide, so a reply that opens a new request keeps it.
    if (answer)
        answer();
}

void SmallEditWindow::hideEvent(QHideEvent* event)
{
    // Any hide, whether close, cancel or OK, drops the reply still waiting.
    m_answer = {};
    QDialog::hideEvent(event);
}

} // namespace kk
