#include "ui/common/TForm15.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace kk {

TForm15::TForm15(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm15"));
    setWindowTitle(QStringLiteral("Введите число"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    sSpinEdit1 = new QSpinBox(this);
    sSpinEdit1->setObjectName(QStringLiteral("sSpinEdit1"));
    sSpinEdit1->setRange(0, 999999);
    sSpinEdit1->setMinimumWidth(90);
    sBitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    sBitBtn2->setObjectName(QStringLiteral("sBitBtn2"));
    sBitBtn2->setDefault(true);
    sBitBtn1 = new QPushButton(QStringLiteral("Закрыть"), this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setAutoDefault(false);

    auto* row = new QHBoxLayout(this);
    row->addWidget(sSpinEdit1, 1);
    row->addWidget(sBitBtn2);
    row->addWidget(sBitBtn1);

    connect(sBitBtn2, &QPushButton::clicked, this, &TForm15::sBitBtn2Click);
    connect(sBitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm15::openAt(const QPoint& globalPos, int value, int mode)
{
    m_mode = mode;
    sSpinEdit1->setValue(value);
    adjustSize();
    move(globalPos);
    show();
    raise();
    activateWindow();
    sSpinEdit1->setFocus();
    sSpinEdit1->selectAll();
}

void TForm15::sBitBtn2Click()
{
    sSpinEdit1->interpretText();
    const int value = sSpinEdit1->value();
    hide();
    Q_EMIT numberEntered(m_mode, value);
}

} // namespace kk
