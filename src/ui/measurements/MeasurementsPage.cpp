/*
 * Builds the measurements page: a tab widget holding the input fields and the chart, above the
 * table of measurements. User actions go to the workspace's Measurements object through
 * setCaption, setAddAtTop, saveMeasurement, editCell, deleteRow and sortByDate. Its changed signal
 * runs refresh, which copies the headers, captions and add-at-top flag back into the widgets with
 * their signals blocked, so the copies do not feed back into the owner. The chart is redrawn only
 * while its tab is current, and switching to that tab redraws it. Cells typed into the table are
 * saved when focus leaves the grid or the page is hidden.
 */
#include "ui/measurements/MeasurementsPage.h"

#include "core/opresult.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/text.h"
#include "health/measurements.h"
#include "session/workspace.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/widgets.h"
#include "ui/forum/ShareActions.h"
#include "ui/measurements/MeasureChart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>

namespace kk {

namespace {

// The bin column comes right after the field columns. buildGrid makes columns 0 to kMeasureFields
// - 1 editable: the date first, then the values.
constexpr int kDeleteColumn = kMeasureFields;

// The caption lists and value fields of columns 1 to 16.
const char* const kCaptionNames[kMeasureValues] = {
    "sComboBox13", "sComboBox14", "sComboBox15", "sComboBox16", "sComboBox17", "sComboBox19",
    "sComboBox20", "sComboBox21", "sComboBox22", "sComboBox23", "sComboBox24", "sComboBox18",
    "sComboBox26", "sComboBox28", "sComboBox27", "sComboBox29"};
// Index k of this array and of kCaptionNames belongs to value column k + 1. Each name is set as an
// object name exactly as written, case included.
const char* const kValueNames[kMeasureValues] = {
    "sEdit14", "sedit15", "sedit19", "sEdit17", "sedit18", "sedit23", "sedit22", "sEdit21",
    "sEdit20", "sEdit16", "sEdit24", "sEdit26", "sedit33", "sedit35", "sEdit34", "sEdit36"};
// One width per grid column: the date, the sixteen values, then the bin column. That is 18
// entries, matching the 18 headers that refresh builds.
const QList<int> kWidths = {75, 50, 47, 59, 55, 46, 65, 63, 58, 59, 52, 60, 60, 67, 64, 64, 64, 24};

// A measurement as it is typed: at most 999,9 with one decimal, never negative.
class MeasureValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // A Partial entry returns Intermediate, so the user can keep typing. A syntactically Complete
    // entry is still rejected unless measureValue accepts it.
    State validate(QString& input, int&) const override
    {
        // The replacement changes the field's own text, so a typed "12.5" shows and is checked as
        // "12,5".
        input.replace(QLatin1Char('.'), QLatin1Char(','));
        switch (checkNumberEntry(input, {3, 1, false})) {
        case NumberEntry::Invalid:
            return Invalid;
        case NumberEntry::Partial:
            return Intermediate;
        case NumberEntry::Complete:
            break;
        }
        return measureValue(input) ? Acceptable : Invalid;
    }
};

// Value cells edit with the fields' rule; the date cell as text, checked by the owner.
class MeasureCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Column 0 is the date and keeps the plain editor. The value columns get the validator, but
    // only when the default editor is a QLineEdit.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && index.column() > 0)
            edit->setValidator(new MeasureValidator(edit));
        return editor;
    }
};

// Walks up the parent chain from w and is true when root is w itself or one of its ancestors. A
// null w, when focus has left the application's widgets, gives false.
bool inside(const QWidget* w, const QWidget* root)
{
    for (; w; w = w->parentWidget())
        if (w == root)
            return true;
    return false;
}

} // namespace

MeasurementsPage::MeasurementsPage(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("MeasurementsPage"));
    sPageControl4 = new QTabWidget(this);
    sPageControl4->setObjectName(QStringLiteral("sPageControl4"));
    // buildInput fills captionBoxes and valueFields. placeBefore and refresh below read both
    // lists.
    sTabSheet20 = buildInput();
    sTabSheet21 = new QWidget(sPageControl4);
    sTabSheet21->setObjectName(QStringLiteral("sTabSheet21"));
    chart = new MeasureChart(sTabSheet21);
    auto* chartLayout = new QVBoxLayout(sTabSheet21);
    chartLayout->setContentsMargins(4, 4, 4, 4);
    chartLayout->addWidget(chart);
    sPageControl4->addTab(sTabSheet20, QStringLiteral("Внести замер"));
    sPageControl4->addTab(sTabSheet21, QStringLiteral("Графики"));
    // buildGrid creates m_model and m_columns. Both must exist before refresh runs, or before the
    // changed signal can reach it.
    buildGrid();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(sPageControl4);
    // A stretch factor of 1 gives any extra height to the table, not to the tabs.
    layout->addWidget(StringGrid6, 1);

    Measurements& m = ws.measurements();
    connect(&m, &Measurements::changed, this, &MeasurementsPage::refresh);
    connect(sPageControl4, &QTabWidget::currentChanged, this, [this](int index) {
        // Index 1 is the charts tab, added second. redrawChart skips drawing while that tab is
        // hidden, so the chart is drawn here when it appears.
        if (index == 1)
            redrawChart();
    });
    // Cells typed in place are saved when the grid is left.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The save is posted to the event loop instead of running inside the focus-change signal.
        // It is only queued while the measurements report an unsaved edit.
        if (m_ws.measurements().isEdited() && !inside(now, StringGrid6))
            QTimer::singleShot(0, this, &MeasurementsPage::saveEdits);
    });
    connect(&ws, &Workspace::profileOpened, this,
            [this] { sDateEdit2->setDate(m_ws.services().clock.today()); });
    placeBefore(sPageControl4->tabBar(), captionBoxes.value(0)); // the tabs above the fields
    // The first fill of the table, captions, check box and chart from the workspace.
    refresh();
}

QWidget* MeasurementsPage::buildInput()
{
    auto* page = new QWidget(sPageControl4);
    page->setObjectName(QStringLiteral("sTabSheet20"));
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(3);
    for (int k = 0; k < kMeasureValues; ++k) {
        auto* box = new QComboBox(page);
        box->setObjectName(QLatin1String(kCaptionNames[k]));
        box->setEditable(true);
        // With NoInsert, typed captions are not added as list items. The text reaches the owner
        // through currentTextChanged instead.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(measureCaptionItems());
        box->setMinimumWidth(120);
        nameField(box, QStringLiteral("Название столбца %1").arg(k + 1));
        // Every change of the caption text, keystrokes included, is sent to setCaption. refresh
        // writes captions back with this signal blocked, so nothing loops.
        connect(box, &QComboBox::currentTextChanged, this,
                [this, k](const QString& text) { m_ws.measurements().setCaption(k, text); });
        QLineEdit* edit = makeEdit(page, kValueNames[k], 70);
        edit->setValidator(new MeasureValidator(edit));
        nameField(edit, QStringLiteral("Значение столбца %1").arg(k + 1));
        // Enter in any value field saves the measurement, just as the button does.
        connect(edit, &QLineEdit::returnPressed, this, &MeasurementsPage::sBitBtn50Click);
        captionBoxes.append(box);
        valueFields.append(edit);
        // Two blocks of eight, side by side.
        const int row = k % 8;
        // For example, k = 10 gives row 2 and layout column 3, so caption 11 sits in column 3 and
        // its value in column 4. Layout column 2 stays empty as the gap between the two blocks.
        const int col = (k / 8) * 3;
        fields->addWidget(box, row, col);
        fields->addWidget(edit, row, col + 1);
    }
    // This is the empty layout column between the two blocks of eight.
    fields->setColumnMinimumWidth(2, 16);

    sDateEdit2 = new QDateEdit(page);
    sDateEdit2->setObjectName(QStringLiteral("sDateEdit2"));
    sDateEdit2->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    sDateEdit2->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    sDateEdit2->setCalendarPopup(true);
    sDateEdit2->setDate(m_ws.services().clock.today());
    QLabel* dateCaption = makeCaption(QStringLiteral("Дата замера"), sDateEdit2, page);
    sCheckBox4 = new QCheckBox(QStringLiteral("Добавлять в начало списка"), page);
    sCheckBox4->setObjectName(QStringLiteral("sCheckBox4"));
    connect(sCheckBox4, &QCheckBox::toggled, this, [this](bool on) { m_ws.measurements().setAddAtTop(on); });
    sBitBtn50 = new QPushButton(QStringLiteral("Сохранить замер"), page);
    sBitBtn50->setObjectName(QStringLiteral("sBitBtn50"));
    sBitBtn50->setAutoDefault(false);
    connect(sBitBtn50, &QPushButton::clicked, this, &MeasurementsPage::sBitBtn50Click);

    auto* side = new QVBoxLayout;
    side->addWidget(dateCaption);
    side->addWidget(sDateEdit2);
    side->addWidget(sCheckBox4);
    side->addWidget(sBitBtn50);
    side->addLayout(transferButtons(page));
    side->addStretch(1);

    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(fields);
    layout->addSpacing(20);
    layout->addLayout(side);
    layout->addStretch(1);
    return page;
}

QLayout* MeasurementsPage::transferButtons(QWidget* page)
{
    sBitBtn26 = new QPushButton(QStringLiteral("Экспорт"), page);
    sBitBtn26->setObjectName(QStringLiteral("sBitBtn26"));
    sBitBtn26->setToolTip(QStringLiteral("Экспортировать замеры в Excel (*.csv)"));
    sBitBtn31 = new QPushButton(QStringLiteral("Импорт"), page);
    sBitBtn31->setObjectName(QStringLiteral("sBitBtn31"));
    sBitBtn31->setToolTip(QStringLiteral("Импортировать замеры из Excel (*.csv)"));
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {sBitBtn26, sBitBtn31}) {
        b->setAutoDefault(false);
        nameField(b, b->toolTip());
        row->addWidget(b);
    }
    // Both transfer buttons hand the whole workspace to the shared export and import functions.
    connect(sBitBtn26, &QPushButton::clicked, this, [this] { exportMeasurements(m_ws); });
    connect(sBitBtn31, &QPushButton::clicked, this, [this] { importMeasurements(m_ws); });
    return row;
}

void MeasurementsPage::buildGrid()
{
    StringGrid6 = new QTableView(this);
    StringGrid6->setObjectName(QStringLiteral("StringGrid6"));
    StringGrid6->setAccessibleName(QStringLiteral("Замеры"));
    // The table model reads the measurements' own grid directly rather than a copy made by the
    // page.
    m_model = new GridModel(&m_ws.measurements().grid(), false, this);
    QSet<int> editable;
    for (int c = 0; c < kMeasureFields; ++c)
        editable.insert(c);
    // m_inEdit makes any refresh raised during editCell return early, so the model is not reset
    // while it is committing this cell. The chart is redrawn here instead. The returned flag tells
    // the model whether the edit was taken.
    m_model->setEditable(editable, [this](int row, int col, const QString& text) {
        m_inEdit = true;
        const OpResult r = m_ws.measurements().editCell(row, col, text);
        m_inEdit = false;
        if (!r.ok && !r.message.isEmpty())
            m_ws.services().prompts.balloon(StringGrid6, QStringLiteral("Замеры"), r.message, 3);
        if (r.ok)
            redrawChart();
        return r.ok;
    });
    StringGrid6->setModel(m_model);
    StringGrid6->setItemDelegate(new MeasureCellDelegate(StringGrid6));
    // The bin column gets its own delegate. It overrides the general cell delegate set on the line
    // before.
    auto* bin = new DeleteIconDelegate(0, StringGrid6);
    StringGrid6->setItemDelegateForColumn(kDeleteColumn, bin);
    StringGrid6->setAlternatingRowColors(true);
    StringGrid6->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing over a selected cell start editing it at once.
    StringGrid6->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    StringGrid6->setWordWrap(false);
    StringGrid6->verticalHeader()->hide();
    // Each row is the font height plus 8 pixels.
    StringGrid6->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    StringGrid6->horizontalHeader()->setHighlightSections(false);
    StringGrid6->horizontalHeader()->setSectionsClickable(true);
    // Widths are managed by ScaledColumns from kWidths. applyCaption later divides by its scale()
    // to store a width in these units.
    m_columns = new ScaledColumns(StringGrid6, kWidths, QStringLiteral("00.00.0000"), 66);
    connect(StringGrid6->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Only a click on the date header (section 0) sorts the rows. Clicks on other headers are
        // ignored.
        if (section != 0)
            return;
        const OpResult r = m_ws.measurements().sortByDate();
        showResult(r.ok, r.message);
    });
    connect(StringGrid6, &QTableView::clicked, this, &MeasurementsPage::StringGrid6Click);
}

void MeasurementsPage::refresh()
{
    if (m_inEdit)
        return; // the edited cell redraws itself
    const Measurements& m = m_ws.measurements();
    const QStringList captions = m.captions();
    QStringList headers{QStringLiteral("Дата")};
    headers += captions;
    // The empty header belongs to the bin column.
    headers.append(QString());
    m_model->setHeaders(headers);
    m_model->refresh();
    for (int k = 0; k < kMeasureValues; ++k) {
        QComboBox* box = captionBoxes.at(k);
        // Only a box whose text differs is rewritten, so a box already showing the owner's
        // caption, such as one being typed into, is left alone.
        if (box->currentText() != captions.at(k)) {
            const QSignalBlocker quiet(box);
            box->setEditText(captions.at(k));
        }
        // Grid column k + 1, because column 0 holds the date.
        applyCaption(k + 1, captions.at(k));
    }
    if (sCheckBox4->isChecked() != m.addAtTop()) {
        const QSignalBlocker quiet(sCheckBox4);
        sCheckBox4->setChecked(m.addAtTop());
    }
    redrawChart();
}

void MeasurementsPage::applyCaption(int column, const QString& caption)
{
    // Columns 14 and 16 have no caption by default and are hidden without one.
    const bool optional = column == 14 || column == 16;
    // A column is hidden only when it is optional and has no caption, so a caption given later
    // shows it again.
    StringGrid6->setColumnHidden(column, optional && caption.isEmpty());
    // Only a new caption sets the width: a column the user widened keeps its width.
    if (m_shownCaptions.value(column) == caption)
        return;
    // m_shownCaptions starts as "\n" in every slot, so the first call passes the check above for
    // any other caption, including an empty one.
    m_shownCaptions[column] = caption;
    // The width is the caption's pixel advance plus 10, in unscaled units. For example, an advance
    // of 90 with scale 1.5 gives qRound(100 / 1.5) = 67. An empty caption leaves the width
    // unchanged.
    if (!caption.isEmpty())
        m_columns->setWidth(column,
                            qRound((fontMetrics().horizontalAdvance(caption) + 10) / m_columns->scale()));
}

void MeasurementsPage::redrawChart()
{
    if (sPageControl4->currentWidget() != sTabSheet21)
        return; // drawn when the charts are shown
    const Measurements& m = m_ws.measurements();
    // The chart gets the curves and row dates in the order the owner holds them.
    chart->draw(m.curves(), m.curveDates());
}

void MeasurementsPage::sBitBtn50Click()
{
    // The sixteen field texts are collected in column order, empty ones included.
    QStringList typed;
    for (QLineEdit* edit : valueFields) {
        // A field left at 0 is not a measurement.
        if (edit->text().trimmed() == QLatin1String("0"))
            edit->clear();
        typed.append(edit->text());
    }
    // The owner checks the date and values. A failure's message is shown as an error.
    const OpResult r = m_ws.measurements().saveMeasurement(sDateEdit2->date(), typed);
    showResult(r.ok, r.message);
    // Focus goes back to the first value field, ready for the next measurement.
    valueFields.first()->setFocus();
}

void MeasurementsPage::StringGrid6Click(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const Measurements& m = m_ws.measurements();
    // The view's row is translated to the row of the measurements grid before it is used.
    const int row = m_model->gridRow(index.row());
    if (index.column() == kDeleteColumn) {
        // A click on the bin deletes the row at once, with no confirmation.
        const OpResult r = m_ws.measurements().deleteRow(row);
        showResult(r.ok, r.message);
        return;
    }
    // Other cells copy grid columns 1 to 16 into the value fields, so the row can be entered
    // again. The date field is left as it is.
    for (int k = 0; k < kMeasureValues; ++k)
        valueFields.at(k)->setText(m.cell(row, k + 1));
}

void MeasurementsPage::saveEdits()
{
    // saveIfEdited returns a message only when saving failed.
    if (const std::optional<QString> error = m_ws.measurements().saveIfEdited())
        m_ws.services().prompts.error(*error);
}

void MeasurementsPage::showResult(bool ok, const QString& message)
{
    if (!ok && !message.isEmpty())
        m_ws.services().prompts.error(message);
}

void MeasurementsPage::hideEvent(QHideEvent* event)
{
    // Any pending cell edits are saved before the page goes out of view.
    saveEdits();
    QWidget::hideEvent(event);
}

} // namespace kk
