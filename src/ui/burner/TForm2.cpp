/*
 * Dialog for keeping the user's own activities. The grid holds a header row, then one row per
 * activity with its name and its rate per kilogram and hour, plus a third column that only draws a
 * delete mark. openBase loads the rows from the workspace's burner and opens the dialog. Adding,
 * editing a cell and deleting change only the in-memory grid and set m_changed. save writes every
 * row after the header back through the burner, either from "Сохранить изменения", which then
 * closes, or when a close with unsaved changes is confirmed.
 */
#include "ui/burner/TForm2.h"

#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/text.h"
#include "features/burner.h"
#include "session/workspace.h"
#include "training/activitybase.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/NumberValidator.h"
#include "ui/common/widgets.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kk {

namespace {

// Column order of m_rows and of the model; Count sizes the grid in the constructor.
enum UserActivityCol { Name = 0, Rate = 1, Delete = 2, Count = 3 };

QString weightText(const Workspace& ws)
{
    return ws.settings().weight.trimmed();
}

} // namespace

// The grid starts with one row, the header, which the model shows as column titles rather than as
// data.
TForm2::TForm2(Workspace& ws, QWidget* parent) : QDialog(parent), m_ws(ws), m_rows(UserActivityCol::Count, 1)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Добавить новый вид деятельности"));
    setModal(true);
    m_rows.setRow(0, {QStringLiteral("Вид деятельности"), QStringLiteral("ккал / кг (час)"), QString()});

    auto* intro = new QLabel(
        QStringLiteral(
            "Добавляйте новые виды деятельности, если вы их не нашли на вкладке сжигателя калорий"),
        this);
    intro->setWordWrap(true);
    auto* example = new QLabel(
        QStringLiteral(
            "Для примера \"Бег вверх по ступенькам\" - сжигает 12,9 ККал на килограмм веса в час."),
        this);
    example->setWordWrap(true);
    sEdit1 = makeEdit(this, "sEdit1", 400);
    sEdit2 = makeEdit(this, "sEdit2", NumberKind::Decimal, 80);
    sEdit3 = makeEdit(this, "sEdit3", NumberKind::Decimal, 80);
    // A larger rate or kcal per hour is refused as it is typed; "Добавить" checks the rest.
    setBoundedInput(sEdit2, NumberKind::Decimal, kMaxActivityRate);
    setBoundedInput(sEdit3, NumberKind::Decimal, kMaxActivityKcal);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setBuddy(sEdit3);
    sEdit3->setAccessibleName(QStringLiteral("ккал в час"));
    sButton1 = new QPushButton(QStringLiteral("Добавить"), this);
    sButton1->setObjectName(QStringLiteral("sButton1"));
    sButton1->setEnabled(false);
    sButton1->setAutoDefault(false);

    StringGrid3 = new QTableView(this);
    StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
    StringGrid3->setAccessibleName(QStringLiteral("Свои виды деятельности"));
    m_model = new GridModel(&m_rows, true, this);
    // Only the name and rate columns take typing. A non-empty rate that activityRateValue rejects
    // is refused and the cell keeps its old text. An emptied rate is accepted here;
    // sButton1Click's zero and empty check does not cover grid edits.
    m_model->setEditable(
        {UserActivityCol::Name, UserActivityCol::Rate}, [this](int row, int col, const QString& text) {
            if (col == UserActivityCol::Rate && !text.trimmed().isEmpty() && !activityRateValue(text))
                return false;
            // The edit goes straight into m_rows; the model's setData then signals the changed
            // cell, so no refresh is needed.
            m_rows.setCell(row, col, storableField(text.trimmed()));
            m_changed = true;
            return true;
        });
    StringGrid3->setModel(m_model);
    StringGrid3->setItemDelegateForColumn(UserActivityCol::Rate,
                                          new NumberItemDelegate(NumberKind::Decimal, StringGrid3, 2));
    StringGrid3->setItemDelegateForColumn(UserActivityCol::Delete,
                                          new DeleteIconDelegate(UserActivityCol::Name, StringGrid3));
    StringGrid3->verticalHeader()->hide();
    StringGrid3->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    StringGrid3->setColumnWidth(UserActivityCol::Name, 330);
    StringGrid3->setColumnWidth(UserActivityCol::Rate, 110);
    StringGrid3->setColumnWidth(UserActivityCol::Delete, 26);
    sButton2 = new QPushButton(QStringLiteral("Сохранить изменения"), this);
    sButton2->setObjectName(QStringLiteral("sButton2"));
    sButton2->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(makeCaption(QStringLiteral("Название вида деятельности"), sEdit1, this), 0, 0, 1, 4);
    fields->addWidget(sEdit1, 1, 0, 1, 4);
    fields->addWidget(sEdit2, 2, 0);
    fields->addWidget(makeCaption(QStringLiteral("ккал на 1 кг / час"), sEdit2, this), 2, 1);
    fields->addWidget(sEdit3, 2, 2);
    fields->addWidget(Label3, 2, 3);
    fields->addWidget(sButton1, 3, 3, Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(example);
    layout->addLayout(fields);
    layout->addWidget(StringGrid3, 1);
    layout->addWidget(sButton2, 0, Qt::AlignRight);
    resize(520, 480);

    // "Добавить" is live only while the trimmed name has text, so sButton1Click's empty-name
    // return is reached only if storableField empties the name.
    connect(sEdit1, &QLineEdit::textChanged, this,
            [this](const QString& text) { sButton1->setEnabled(!text.trimmed().isEmpty()); });
    // textEdited fires only for the user's typing, not for setText. When sEdit2Change fills
    // sEdit3, this keeps sEdit3Change from firing back and rewriting sEdit2 in a loop.
    connect(sEdit2, &QLineEdit::textEdited, this, &TForm2::sEdit2Change);
    connect(sEdit3, &QLineEdit::textEdited, this, &TForm2::sEdit3Change);
    connect(sButton1, &QPushButton::clicked, this, &TForm2::sButton1Click);
    connect(sButton2, &QPushButton::clicked, this, &TForm2::sButton2Click);
    connect(StringGrid3, &QTableView::clicked, this, &TForm2::gridPressed);
}

void TForm2::openBase()
{
    // Drops every activity row but keeps row 0, the header, before reloading, so repeated opens do
    // not stack rows.
    m_rows.truncate(1);
    for (const UserActivity& a : m_ws.burner().userActivities())
        m_rows.appendRow({a.name, a.rate, QString()});
    m_model->refresh();
    // Reopening starts clean: nothing unsaved, and a previous save-and-close no longer suppresses
    // the close question.
    m_changed = false;
    m_closing = false;
    sEdit1->clear();
    sEdit2->clear();
    sEdit3->clear();
    // Centres the dialog over the parent's top-level window before it is shown.
    if (QWidget* p = parentWidget(); p && p->window())
        move(p->window()->geometry().center() - rect().center());
    open();
    sEdit1->setFocus();
}

void TForm2::showEvent(QShowEvent* event)
{
    // Rebuilt on every show so the label follows a weight changed in the settings since the last
    // open.
    Label3->setText(QStringLiteral("ккал на ") + weightText(m_ws) + QStringLiteral(" кг / час"));
    QDialog::showEvent(event);
}

void TForm2::sEdit2Change()
{
    // An emptied field empties its partner rather than converting an empty text.
    sEdit3->setText(sEdit2->text().isEmpty() ? QString() : kcalPerHourText(sEdit2->text(), weightText(m_ws)));
}

void TForm2::sEdit3Change()
{
    sEdit2->setText(sEdit3->text().isEmpty() ? QString()
                                             : rateFromKcalPerHour(sEdit3->text(), weightText(m_ws)));
}

void TForm2::sButton1Click()
{
    // The rate is checked before the name, so a missing or zero rate is reported even when the
    // name is also bad. Only the literal "0" counts as zero here; activityRateValue judges forms
    // such as "0,0".
    const QString name = storableField(sEdit1->text().trimmed());
    const QString rate = sEdit2->text().trimmed();
    if (rate.isEmpty() || rate == QLatin1String("0")) {
        m_ws.services().prompts.message(QStringLiteral(
            "Сперва нужно заполнить, сколько калорий в час на килограмм веса вы сожжете на этом "
            "виде деятельности."));
        sEdit2->setFocus();
        return;
    }
    if (!activityRateValue(rate)) {
        m_ws.services().prompts.message(activityRateRangeText());
        sEdit2->setFocus();
        return;
    }
    if (name.isEmpty())
        return;
    m_changed = true;
    // The server collects the users' activities; nothing waits for it.
    m_ws.online().reportActivity(name, rate, m_ws.settings().personName);
    m_rows.appendRow({name, rate, QString()});
    m_model->refresh();
    sButton1->setEnabled(false);
    sEdit1->clear();
    sEdit2->clear();
    sEdit3->clear();
}

void TForm2::gridPressed(const QModelIndex& index)
{
    // Model rows skip the header, so model row 0 is grid row 1; removeRow and cell take grid rows.
    const int row = m_model->gridRow(index.row());
    // Only a click in the delete column of a named row deletes; clicks elsewhere, or on a row
    // whose delete mark is not drawn, do nothing.
    if (index.column() != UserActivityCol::Delete || m_rows.cell(row, UserActivityCol::Name).isEmpty())
        return;
    if (!m_ws.services().prompts.confirm(QStringLiteral("Удалить - ") +
                                         m_rows.cell(row, UserActivityCol::Name) + QLatin1Char('?')))
        return;
    m_rows.removeRow(row);
    m_changed = true;
    m_model->refresh();
}

bool TForm2::save()
{
    QList<UserActivity> rows;
    // Starts at 1 to leave the header row out of the saved list.
    for (int r = 1; r < m_rows.rowCount(); ++r)
        rows.append({m_rows.cell(r, UserActivityCol::Name), m_rows.cell(r, UserActivityCol::Rate)});
    // On failure m_changed stays set, so a later close still asks to save.
    if (const OpResult r = m_ws.burner().saveUserActivities(rows); !r) {
        m_ws.services().prompts.error(r.message);
        return false;
    }
    m_changed = false;
    return true;
}

bool TForm2::saveAndTell()
{
    if (!save())
        return false;
    m_ws.services().prompts.message(QStringLiteral("База сохранена. Все последние изменения внесены."));
    return true;
}

bool TForm2::sButton2Click()
{
    if (!saveAndTell())
        return false;
    // Bypasses the overridden reject, so confirmClose is not asked right after a save.
    m_closing = true;
    QDialog::reject();
    return true;
}

bool TForm2::confirmClose()
{
    // Nothing to ask after a save-and-close or when nothing changed; true lets the window close.
    if (m_closing || !m_changed)
        return true;
    if (m_ws.services().prompts.confirm(
            QStringLiteral("Вы не сохранили внесенные изменения в базу сжигателя калорий, сохранить?")))
        return saveAndTell();
    // Declining drops the flag, so isChanged reports false even though the file was not written.
    m_changed = false;
    return true;
}

void TForm2::reject()
{
    if (confirmClose())
        QDialog::reject();
}

} // namespace kk
