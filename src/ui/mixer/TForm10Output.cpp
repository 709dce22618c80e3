/*
 * Output actions of the mixer window: copying the mix to the clipboard as forum text or plain
 * text, exporting it to a CSV file, print preview, saving as PDF and saving a captioned JPEG
 * screenshot. Each action reads the mix from m_mixer and the recipe name from sComboBox1, and
 * suggested file names pass through cleanRecipeName. Preview and PDF share one table built by
 * printTable from the mixer grid, so both show the same columns and widths.
 */
#include "ui/common/CsvExport.h"
#include "ui/mixer/TForm10.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/clipboard.h"
#include "core/platform/machinestore.h"
#include "core/platform/opener.h"
#include "core/platform/printer.h"
#include "core/platform/prompts.h"
#include "core/text.h"
#include "foods/foldednames.h"
#include "session/workspace.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/Screenshot.h"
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
    // The forum text also carries the site address read from the machine store.
    m_ws.services().clipboard.setText(
        forumText(m_mixer, sComboBox1->currentText(), siteAddress(m_ws.services().store)));
    // The message is shown right after the clipboard is set, whether or not the text was empty.
    m_ws.services().prompts.message(
        QStringLiteral("Микс скопирован в буфер обмена, теперь его можно вставить в сообщение на форуме."));
}

void TForm10::r1Click()
{
    // The plain text adds the note from zametka; no message follows, unlike R2Click.
    m_ws.services().clipboard.setText(plainText(m_mixer, sComboBox1->currentText(), zametka->text()));
}

void TForm10::sBitBtn23Click()
{
    const QStringList lines = exportLines(m_mixer, sComboBox1->currentText(), sEdit1->text());
    // An empty export has nothing to write, so no file dialog is opened.
    if (lines.isEmpty())
        return;
    exportCsvFile(m_ws, QStringLiteral("Экспортировать"),
                  cleanRecipeName(sComboBox1->currentText()) + QStringLiteral(".csv"),
                  [this, &lines](const QString& path) {
                      QString error;
                      // csvEncoding 1 selects the alternative encoding. A write failure becomes a
                      // refused result carrying the path and the error text, and exportCsvFile
                      // reports it.
                      if (!writeExport(path, lines, m_ws.settings().csvEncoding == 1, &error))
                          return OpResult::refused(writeFailureText(path, error));
                      return OpResult::done();
                  });
}

PrintTable TForm10::printTable() const
{
    PrintTable table;
    table.title = printTitle(m_mixer, sComboBox1->currentText());
    table.documentName = cleanRecipeName(sComboBox1->currentText());
    const TextGrid& grid = m_mixer.grid;
    // Row 0 of the grid is the header. Columns run from 0 through MixCol::GI inclusive, and each
    // width is copied from the on-screen sg column so the printout keeps the view's proportions.
    for (int c = 0; c <= int(MixCol::GI); ++c) {
        table.header.append(grid.cell(0, c));
        table.widths.append(sg->columnWidth(c));
    }
    // Data rows start at 1, below the header row.
    for (int r = 1; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c <= int(MixCol::GI); ++c)
            row.append(grid.cell(r, c));
        table.rows.append(row);
    }
    return table;
}

void TForm10::sBitBtn12Click()
{
    m_ws.services().printer.preview(printTable());
}

void TForm10::savePdf()
{
    const QString name = cleanRecipeName(sComboBox1->currentText());
    // A recipe name that cleans to empty falls back to "Микс", which gives "Микс.pdf".
    const QString path = m_ws.services().prompts.saveFile(QStringLiteral("Сохранить в PDF"),
                                                          (name.isEmpty() ? QStringLiteral("Микс") : name) +
                                                              QStringLiteral(".pdf"),
                                                          QStringLiteral("PDF (*.pdf)"));
    // A cancelled dialog returns an empty path.
    if (path.isEmpty())
        return;
    if (!m_ws.services().printer.savePdf(printTable(), path))
        m_ws.services().prompts.error(QStringLiteral("Не удалось сохранить файл \"") + path +
                                      QStringLiteral("\"."));
}

void TForm10::screenshotClick()
{
    // The whole window is grabbed with the store's caption below it and saved as JPEG under the
    // recipe name.
    savePicture(m_ws.services(),
                captionedGrab(*this, screenshotCaption(m_ws.services().store), CaptionPlace::Below),
                cleanRecipeName(sComboBox1->currentText()), PictureFormat::Jpeg);
}

} // namespace kk
