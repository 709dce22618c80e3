#include "ui/common/qtprompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>
#include <QWidget>

namespace kk {

namespace {

const QString kTitle = QStringLiteral("Калькулятор калорий Маво");

QWidget* parentWindow()
{
    return QApplication::activeWindow();
}

} // namespace

// Texts carry names the user typed or a file brought: shown as they are, never as markup.
static void inform(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, kTitle, text, QMessageBox::Ok, parentWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtPrompts::message(const QString& text)
{
    inform(QMessageBox::Information, text);
}

void QtPrompts::error(const QString& text)
{
    inform(QMessageBox::Critical, text);
}

// A question with Russian button captions, whatever translations are installed.
static bool ask(const QString& text, QMessageBox::StandardButton yes, const QString& yesText,
                QMessageBox::StandardButton no, const QString& noText)
{
    QMessageBox box(QMessageBox::Question, kTitle, text, yes | no, parentWindow());
    box.setTextFormat(Qt::PlainText);
    box.button(yes)->setText(yesText);
    box.button(no)->setText(noText);
    box.setDefaultButton(yes);
    return box.exec() == yes;
}

bool QtPrompts::confirm(const QString& text)
{
    return ask(text, QMessageBox::Ok, QStringLiteral("ОК"), QMessageBox::Cancel, QStringLiteral("Отмена"));
}

bool QtPrompts::askYesNo(const QString& text)
{
    return ask(text, QMessageBox::Yes, QStringLiteral("Да"), QMessageBox::No, QStringLiteral("Нет"));
}

void QtPrompts::balloon(QObject* anchor, const QString& title, const QString& text, int seconds)
{
    auto* w = qobject_cast<QWidget*>(anchor);
    if (!w)
        return;
    const QString tip =
        title.isEmpty() ? text
                        : QStringLiteral("<b>%1</b><br>%2").arg(title.toHtmlEscaped(), text.toHtmlEscaped());
    QToolTip::showText(w->mapToGlobal(QPoint(w->width() / 2, w->height())), tip, w, QRect(), seconds * 1000);
}

QString QtPrompts::openFile(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parentWindow(), title, folder, filter);
}

QString QtPrompts::saveFile(const QString& title, const QString& path, const QString& filter)
{
    return QFileDialog::getSaveFileName(parentWindow(), title, path, filter);
}

QString QtPrompts::chooseFolder(const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parentWindow(), title, folder);
}

} // namespace kk
