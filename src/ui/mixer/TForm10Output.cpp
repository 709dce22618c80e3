#include "ui/mixer/TForm10.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/clipboard.h"
#include "core/platform/opener.h"
#include "core/platform/prompts.h"
#include "core/text.h"
#include "foods/foldednames.h"
#include "session/workspace.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/TForm15.h"
#include "ui/common/widgets.h"
#include "ui/mixer/TForm30.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace kk {

void TForm10::R2Click()
{
    m_ws.services.clipboard.setText(forumText(m_mixer, sComboBox1->currentText()));
    m_ws.services.prompts.message(
        QStringLiteral("Микс скопирован в буфер обмена, теперь его можно вставить в сообщение на форуме."));
}

void TForm10::r1Click()
{
    m_ws.services.clipboard.setText(plainText(m_mixer, sComboBox1->currentText(), zametka->text()));
}

void TForm10::sBitBtn23Click()
{
    const QStringList lines = exportLines(m_mixer, sComboBox1->currentText(), sEdit1->text());
    if (lines.isEmpty())
        return;
    const QString path = m_ws.services.prompts.saveFile(
        QStringLiteral("Экспортировать"), cleanRecipeName(sComboBox1->currentText()) + QStringLiteral(".csv"),
        QStringLiteral("Excel CSV (*.csv);;TXT (*.txt)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!writeExport(path, lines, m_ws.session.settings.csvEncoding == 1, &error)) {
        reportWriteFailure(m_ws.services.prompts, path, error);
        return;
    }
    if (m_ws.services.prompts.confirm(QStringLiteral("Экспорт завершен, открыть файл?")))
        m_ws.services.opener.openFile(path);
}

void TForm10::printGrid(QPainter& painter, const TextGrid& grid, const QList<int>& columns,
                        const QList<int>& widths, int left, int top, double scale)
{
    const int rowHeight = qRound(painter.fontMetrics().height() * 1.4);
    const int pageBottom = painter.device()->height() - 200; // bottom margin
    int y = top;
    for (int r = 0; r < grid.rowCount(); ++r) {
        if (y + rowHeight > pageBottom) {
            if (auto* printer = dynamic_cast<QPrinter*>(painter.device()))
                printer->newPage();
            y = top;
        }
        int x = left;
        QFont font = painter.font();
        font.setBold(r == 0 || r == grid.rowCount() - 1);
        painter.setFont(font);
        for (int i = 0; i < columns.size(); ++i) {
            const int w = qRound(widths.value(i) * scale);
            const QRect cell(x, y, w, rowHeight);
            painter.drawRect(cell);
            painter.drawText(cell.adjusted(qRound(3 * scale), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             grid.cell(r, columns.at(i)));
            x += w;
        }
        y += rowHeight;
    }
}

void TForm10::sBitBtn12Click()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_ws.services.prompts.error(QStringLiteral("Не удалось начать печать."));
        return;
    }
    QFont title = painter.font();
    title.setPointSizeF(title.pointSizeF() + 2);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(200, 100 + painter.fontMetrics().ascent(),
                     printTitle(m_mixer, sComboBox1->currentText()));
    QFont body = painter.font();
    body.setPointSizeF(body.pointSizeF() - 2);
    body.setBold(false);
    painter.setFont(body);
    const double scale = printer.resolution() / double(logicalDpiX()) * 1.2;
    QList<int> columns;
    QList<int> widths;
    for (int c = 0; c <= int(MixCol::GI); ++c) {
        columns.append(c);
        widths.append(sg->columnWidth(c));
    }
    printGrid(painter, m_mixer.grid, columns, widths, 200, 300, scale);
    painter.end();
}

void TForm10::screenshotClick()
{
    const QPixmap shot = grab();
    QImage picture(shot.width(), shot.height() + 20, QImage::Format_RGB888);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.drawPixmap(0, 0, shot);
        QFont font(QStringLiteral("Verdana"), 12);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::blue);
        p.drawText(QRect(10, shot.height(), picture.width() - 10, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   pictureCaption());
    }
    QString path =
        m_ws.services.prompts.saveFile(QStringLiteral("Сохранить скриншот"),
                                       cleanRecipeName(sComboBox1->currentText()) + QStringLiteral(".jpg"),
                                       QStringLiteral("Jpeg (*.jpg);;All Files (*.*)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
        path += QStringLiteral(".jpg");
    QString error;
    if (!writeImageFile(path, picture, "JPG", 95, &error)) {
        reportWriteFailure(m_ws.services.prompts, path, error);
        return;
    }
    m_ws.services.clipboard.setImage(picture);
    m_ws.services.prompts.message(
        QStringLiteral("Скриншот сохранен и скопирован в буфер обмена. (Ctrl+V для вставки)"));
}

} // namespace kk
