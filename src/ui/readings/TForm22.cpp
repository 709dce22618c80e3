/*
 * Edits the user's own reading names in a dialog. showNames loads them from the workspace's
 * readings owner into a text grid whose row 0 is the header; the field and "Добавить" add rows,
 * and a click on a row's second column removes that row after a confirmation. done hands the
 * non-blank names back to the owner to save. Below the header the grid always keeps at least one
 * row, a blank one when the list is empty, so adding and deleting both check for that row.
 */
#include "ui/readings/TForm22.h"

#include "core/platform/prompts.h"
#include "features/readingsowner.h"
#include "health/readingnames.h"
#include "session/workspace.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kk {

namespace {

constexpr int kMaxNameLength = 200;

} // namespace

// Two columns, the name and the delete mark; the second column's cell is always left empty, and
// the row appended below is the header.
TForm22::TForm22(Workspace& ws, QWidget* parent) : QDialog(parent), m_ws(ws), m_rows(2, 0)
{
    setObjectName(QStringLiteral("TForm22"));
    setWindowTitle(QStringLiteral("Новое лекарство или параметр"));
    m_rows.appendRow({QStringLiteral("Название"), QString()});

    sg = new QTableView(this);
    sg->setObjectName(QStringLiteral("sg"));
    sg->setAccessibleName(QStringLiteral("Свои лекарства и параметры"));
    m_model = new GridModel(&m_rows, true, this);
    sg->setModel(m_model);
    sg->setItemDelegateForColumn(1, new DeleteIconDelegate(0, sg));
    sg->setAlternatingRowColors(true);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setWordWrap(false);
    sg->verticalHeader()->hide();
    sg->verticalHeader()->setDefaultSectionSize(gridRowHeight(font()));
    sg->horizontalHeader()->setHighlightSections(false);
    new ScaledColumns(sg, {263, 25});
    sg->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(sg, &QTableView::clicked, this, &TForm22::sgClick);

    sEdit1 = new QLineEdit(this);
    sEdit1->setObjectName(QStringLiteral("sEdit1"));
    sEdit1->setMaxLength(kMaxNameLength);
    sEdit1->setPlaceholderText(QStringLiteral("Название параметра или лекарства"));
    nameField(sEdit1, QStringLiteral("Название параметра или лекарства"));
    sButton1 = new QPushButton(QStringLiteral("Добавить"), this);
    sButton1->setObjectName(QStringLiteral("sButton1"));
    sButton1->setEnabled(false);
    // Not auto-default, so Enter in the name field does not also press a dialog button and close
    // the window; the returnPressed lambda handles Enter instead.
    sButton1->setAutoDefault(false);
    sButton2 = new QPushButton(QStringLiteral("Закрыть"), this);
    sButton2->setObjectName(QStringLiteral("sButton2"));
    sButton2->setAutoDefault(false);
    connect(sEdit1, &QLineEdit::textChanged, this,
            [this](const QString& text) { sButton1->setEnabled(!text.isEmpty()); });
    connect(sEdit1, &QLineEdit::returnPressed, this, [this] {
        if (sButton1->isEnabled())
            sButton1Click();
    });
    connect(sButton1, &QPushButton::clicked, this, &TForm22::sButton1Click);
    connect(sButton2, &QPushButton::clicked, this, &QDialog::accept);

    auto* add = new QHBoxLayout;
    add->addWidget(sEdit1, 1);
    add->addWidget(sButton1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(sButton2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Свои лекарства и измеряемые параметры:"), this));
    layout->addWidget(sg, 1);
    layout->addLayout(add);
    layout->addLayout(bottom);
    resize(360, 420);
}

void TForm22::showNames()
{
    // Keeps only the header row before reading the names again, so opening the window again does
    // not pile up old rows.
    m_rows.truncate(1);
    for (const QString& name : m_ws.readings().userNames())
        m_rows.appendRow({name, QString()});
    // An empty list still gets one blank row; sButton1Click fills it and sgClick ignores it.
    if (m_rows.rowCount() == 1)
        m_rows.appendRow();
    m_model->refresh();
    sEdit1->clear();
    sButton1->setEnabled(false);
    followProgramFont(this, {sg});
    // open() shows the window modally and returns at once; the list is saved later, in done.
    open();
    sEdit1->setFocus();
}

QStringList TForm22::names() const
{
    QStringList out;
    // Starts at 1 to skip the header; blank rows such as the placeholder are left out, and
    // duplicates are kept.
    for (int r = 1; r < m_rows.rowCount(); ++r)
        if (!m_rows.cell(r, 0).trimmed().isEmpty())
            out.append(m_rows.cell(r, 0));
    return out;
}

void TForm22::sButton1Click()
{
    const QString name = sEdit1->text().trimmed();
    if (!name.isEmpty()) {
        // The empty row of an empty list takes the first name.
        const int last = m_rows.rowCount() - 1;
        // Example: after the only name was deleted, the rows are the header and one blank row, so
        // last is 1 and the name fills row 1 instead of becoming row 2; duplicate names are not
        // checked.
        if (last >= 1 && m_rows.cell(last, 0).isEmpty())
            m_rows.setCell(last, 0, name);
        else
            m_rows.appendRow({name, QString()});
        m_model->refresh();
        sg->scrollToBottom();
    }
    sEdit1->clear();
    sButton1->setEnabled(false);
    sEdit1->setFocus();
}

void TForm22::sgClick(const QModelIndex& index)
{
    // gridRow maps the view's row to a row of m_rows; the header and the blank placeholder row
    // have nothing to delete.
    const int row = m_model->gridRow(index.row());
    if (index.column() != 1 || row < 1 || row >= m_rows.rowCount() || m_rows.cell(row, 0).isEmpty())
        return;
    // Answering no leaves the grid unchanged.
    if (!m_ws.services().prompts.confirm(deleteReadingQuestion(m_rows.cell(row, 0))))
        return;
    m_rows.removeRow(row);
    // Deleting the last name brings back the blank placeholder row.
    if (m_rows.rowCount() == 1)
        m_rows.appendRow();
    m_model->refresh();
}

void TForm22::done(int result)
{
    // Saves only while the window is shown; "Закрыть" (accept) and Escape (reject) both end here,
    // so each close of the shown window writes the list.
    if (isVisible()) {
        const OpResult r = m_ws.readings().saveUserNames(names());
        // A failure with an empty message stays silent.
        if (!r.ok && !r.message.isEmpty())
            m_ws.services().prompts.error(r.message);
    }
    QDialog::done(result);
}

} // namespace kk
