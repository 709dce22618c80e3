/*
 * Builds a loading window with a caption and a progress bar, shown with a title bar only.
 * setProgress resets the bar's maximum whenever the total changes and lets queued events run so
 * the window repaints.
 */
#include "ui/login/TForm35.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kk {

TForm35::TForm35(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm35"));
    setWindowTitle(QStringLiteral("Загрузка"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    sLabel1 = new QLabel(QStringLiteral("Программа загружается"), this);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    sLabel1->setAlignment(Qt::AlignCenter);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    // Range 0 to 1 until the first setProgress brings the real total.
    sGauge1->setRange(0, 1);
    sGauge1->setValue(0);
    layout->addWidget(sLabel1);
    layout->addWidget(sGauge1);
    setMinimumWidth(320);
}

void TForm35::setProgress(int done, int total)
{
    // A total of zero or less becomes a maximum of 1, so the bar never has an empty range.
    if (sGauge1->maximum() != total)
        sGauge1->setMaximum(total > 0 ? total : 1);
    // With a total of 1000, events run at done 0, 10, 20 up to 1000. With 100 or fewer records
    // they run after each one. User input is held back while they run.
    sGauge1->setValue(done);
    // Repaint often enough to move, seldom enough not to slow the load down.
    if (total <= 100 || done % (total / 100) == 0 || done == total)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kk
