/*
 * A one-line text window. The constructor puts a caption over an edit, with the base class's two
 * buttons beside the edit. ask fills the edit, shows the window and then shifts it left so that
 * its right edge sits on the given point, with the text selected so that typing replaces it.
 */
#include "ui/common/TForm19.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kk {

TForm19::TForm19(QWidget* parent)
    : SmallEditWindow("TForm19", QStringLiteral("Комментарий"), QStringLiteral("Отмена"), parent)
{
    sEdit1 = new QLineEdit(this);
    sEdit1->setObjectName(QStringLiteral("sEdit1"));
    sEdit1->setMinimumWidth(260);
    sLabel1 = new QLabel(QStringLiteral("Введите произвольный текст"), this);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    sLabel1->setBuddy(sEdit1);
    sEdit1->setAccessibleName(sLabel1->text());

    auto* grid = new QGridLayout(this);
    grid->addWidget(sLabel1, 0, 0, 1, 3);
    grid->addWidget(sEdit1, 1, 0);
    grid->addWidget(sBitBtn2, 1, 1);
    grid->addWidget(sBitBtn1, 1, 2);
}

void TForm19::ask(const QPoint& rightEdge, const QString& text, std::function<void(const QString&)> reply)
{
    // The closure reads the edit only when it runs, so it reports the text as edited, not the text
    // passed in.
    begin([this, reply = std::move(reply)] { reply(sEdit1->text()); });
    sEdit1->setText(text);
    present(rightEdge);
    // The frame is known once shown.
    move(rightEdge.x() - frameGeometry().width(), rightEdge.y());
    sEdit1->setFocus();
    sEdit1->selectAll();
}

} // namespace kk
