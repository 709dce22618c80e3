/*
 * The number-entry window: a spin box followed by OK and close in one row. ask arms a reply that
 * reads the spin box when OK is pressed, then shows the window with the value selected.
 */
#include "ui/common/TForm15.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

namespace kk {

TForm15::TForm15(QWidget* parent)
    : SmallEditWindow("TForm15", QStringLiteral("Введите число"), QStringLiteral("Закрыть"), parent)
{
    sSpinEdit1 = new QSpinBox(this);
    sSpinEdit1->setObjectName(QStringLiteral("sSpinEdit1"));
    sSpinEdit1->setRange(0, 99999); // a weight in grams
    sSpinEdit1->setMinimumWidth(90);
    sSpinEdit1->setAccessibleName(windowTitle());

    auto* row = new QHBoxLayout(this);
    row->addWidget(sSpinEdit1, 1);
    row->addWidget(sBitBtn2);
    row->addWidget(sBitBtn1);
}

void TForm15::ask(const QPoint& globalPos, int value, std::function<void(int)> reply)
{
    begin([this, reply = std::move(reply)] {
        // Commits digits typed but not yet taken in, so Enter right after typing gives the typed
        // number.
        sSpinEdit1->interpretText();
        reply(sSpinEdit1->value());
    });
    // QSpinBox clamps the value to 0..99999.
    sSpinEdit1->setValue(value);
    present(globalPos);
    sSpinEdit1->setFocus();
    // Selected, so typing replaces the old number.
    sSpinEdit1->selectAll();
}

} // namespace kk
