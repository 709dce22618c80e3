/*
 * Progress dialog for a ProfileExchange, driven entirely by the exchange's signals.
 * exchangeStarted resets, centres and shows it; captionChanged and progressChanged feed the
 * caption and gauge; unsentProducts fills the list. exchangeEnded hides the dialog unless the list
 * holds names, in which case it stays open so they can be read. The one button either cancels a
 * running exchange or closes the dialog, depending on ProfileExchange::busy().
 */
#include "ui/sync/TForm34.h"

#include "sync/exchangeowner.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kk {

TForm34::TForm34(ProfileExchange& exchange, QWidget* parent) : QDialog(parent), m_exchange(exchange)
{
    setObjectName(QStringLiteral("TForm34"));
    setWindowTitle(QStringLiteral("Обмен с сервером"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    sLabel1 = new QLabel(QStringLiteral("Синхронизация"), this);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    sLabel1->setAlignment(Qt::AlignCenter);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->setAccessibleName(QStringLiteral("Ход обмена"));
    sGauge1->setMinimumWidth(360);
    sLabel2 = new QLabel(
        QStringLiteral("Продукты с такими названиями отсутствуют \nв базе и не могут быть отправлены:"),
        this);
    sLabel2->setObjectName(QStringLiteral("sLabel2"));
    sMemo1 = new QPlainTextEdit(this);
    sMemo1->setObjectName(QStringLiteral("sMemo1"));
    sMemo1->setReadOnly(true);
    sMemo1->setAccessibleName(QStringLiteral("Продукты, которые не могут быть отправлены"));
    cancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);
    layout->addWidget(sLabel1);
    layout->addWidget(sGauge1);
    layout->addWidget(sLabel2);
    layout->addWidget(sMemo1);
    layout->addWidget(cancelButton, 0, Qt::AlignRight);

    // While the exchange is busy the button asks it to stop; once it is not busy (the dialog kept
    // open by ended()), the same button just closes the window.
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        if (m_exchange.busy())
            m_exchange.cancel();
        else
            hide();
    });
    connect(&m_exchange, &ProfileExchange::exchangeStarted, this, &TForm34::started);
    connect(&m_exchange, &ProfileExchange::captionChanged, sLabel1, &QLabel::setText);
    connect(&m_exchange, &ProfileExchange::progressChanged, this, [this](int done, int total) {
        // A total of 0 would give an empty range, so the maximum is kept at least 1 and done is
        // clamped into it: done 5, total 0 gives range 0..1 and value 1.
        sGauge1->setRange(0, qMax(total, 1));
        sGauge1->setValue(qBound(0, done, qMax(total, 1)));
    });
    connect(&m_exchange, &ProfileExchange::unsentProducts, this, &TForm34::showUnsent);
    connect(&m_exchange, &ProfileExchange::exchangeEnded, this, &TForm34::ended);
    fitList();
}

void TForm34::started()
{
    sMemo1->clear();
    sGauge1->setRange(0, 100);
    sGauge1->setValue(0);
    sLabel1->setText(QStringLiteral("Синхронизация"));
    cancelButton->setText(QStringLiteral("Отмена"));
    fitList();
    // adjustSize() runs first so rect() is the final size, and the dialog is centred on the
    // owner's top-level window, not on the owner widget itself.
    if (QWidget* owner = parentWidget()) {
        adjustSize();
        move(owner->window()->geometry().center() - rect().center());
    }
    show();
    raise();
}

void TForm34::ended()
{
    // With no unsent names nothing more needs showing; otherwise the button becomes "Закрыть" and
    // the dialog stays until the user dismisses it.
    if (sMemo1->document()->isEmpty()) {
        hide();
        return;
    }
    cancelButton->setText(QStringLiteral("Закрыть"));
}

void TForm34::showUnsent(const QStringList& names)
{
    sMemo1->setPlainText(names.join(QLatin1Char('\n')));
    fitList();
}

void TForm34::fitList()
{
    // adjustSize() after toggling lets the dialog shrink back when the list disappears.
    const bool any = !sMemo1->document()->isEmpty();
    sLabel2->setVisible(any);
    sMemo1->setVisible(any);
    adjustSize();
}

} // namespace kk
