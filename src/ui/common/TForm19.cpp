#include "ui/common/TForm19.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kk {

TForm19::TForm19(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm19"));
    setWindowTitle(QStringLiteral("Комментарий"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    sLabel1 = new QLabel(QStringLiteral("Введите произвольный текст"), this);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    sEdit1 = new QLineEdit(this);
    sEdit1->setObjectName(QStringLiteral("sEdit1"));
    sEdit1->setMinimumWidth(260);
    sBitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    sBitBtn2->setObjectName(QStringLiteral("sBitBtn2"));
    sBitBtn2->setDefault(true);
    sBitBtn1 = new QPushButton(QStringLiteral("Отмена"), this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(sLabel1, 0, 0, 1, 3);
    grid->addWidget(sEdit1, 1, 0);
    grid->addWidget(sBitBtn2, 1, 1);
    grid->addWidget(sBitBtn1, 1, 2);

    // Enter in the field presses the default button OK.
    connect(sBitBtn2, &QPushButton::clicked, this, &TForm19::sBitBtn2Click);
    connect(sBitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm19::openAt(const QPoint& rightEdge, const QString& text, int mode)
{
    m_mode = mode;
    sEdit1->setText(text);
    adjustSize();
    show();
    // The frame is known once shown.
    move(rightEdge.x() - frameGeometry().width(), rightEdge.y());
    raise();
    activateWindow();
    sEdit1->setFocus();
    sEdit1->selectAll();
}

void TForm19::sBitBtn2Click()
{
    const QString text = sEdit1->text();
    hide();
    Q_EMIT commentEntered(m_mode, text);
}

} // namespace kk
