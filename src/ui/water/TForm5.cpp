/*
 * A modal counter over the open day's water log. A GridModel on the workspace's water log feeds
 * watersg, and each of the four AmountSpinBox fields hands its value to drinkQuick through its
 * button. Обнулить calls reset, and every change goes through the water object. refresh redraws
 * the table, the gauge and the total panel when the window opens, on the diary's edited signal and
 * on dayChanged. The quick amounts are loaded when a profile opens and written back when the
 * dialog finishes or the workspace is about to save. An event filter turns left clicks on the log
 * into row deletions and a click on the total panel into closing the window.
 */
#include "ui/water/TForm5.h"

#include "core/platform/prompts.h"
#include "features/water.h"
#include "health/waterlog.h"
#include "session/workspace.h"
#include "ui/common/GridModel.h"
#include "ui/common/widgets.h"
#include "ui/meals/DiaryDelegate.h"
#include "ui/water/AmountSpinBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace kk {

namespace {

// Column 2 of a row with a time shows the delete picture.
class WaterDelegate final : public QStyledItemDelegate {
public:
    WaterDelegate(const GridModel* model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const TextGrid* grid = m_model->grid();
        // The picture goes only in the delete column, and only on rows whose time cell holds text,
        // so blank rows show no delete mark. gridRow maps the view row to the grid row.
        if (index.column() != static_cast<int>(DayWaterCol::Delete) || !grid ||
            grid->at(m_model->gridRow(index.row()), DayWaterCol::Time).isEmpty())
            return;
        // The icon is 2 px smaller than the cell's shorter side, capped at 16. A 20x18 cell gives
        // 16, a 10x8 cell gives 6, and a 10x7 cell gives 5, so nothing is drawn.
        const int size = qMin(16, qMin(option.rect.width(), option.rect.height()) - 2);
        if (size < 6)
            return;
        painter->drawPixmap(option.rect.center().x() - size / 2 + 1, option.rect.center().y() - size / 2 + 1,
                            DiaryDelegate::picture(DiaryPicture::Delete, size));
    }

private:
    const GridModel* m_model;
};

QPushButton* button(const char* name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // The button doesn't turn into the default when it has focus, so Enter doesn't click whichever
    // button was focused last. Enter reaches a button only through its field's returnPressed.
    b->setAutoDefault(false);
    return b;
}

AmountSpinBox* amountField(const char* name, bool negative, QWidget* parent)
{
    auto* f = new AmountSpinBox(negative, parent);
    f->setObjectName(QLatin1String(name));
    // The field is as wide as the sample text "-00000,0" plus 40 px.
    f->setMinimumWidth(f->fontMetrics().horizontalAdvance(QStringLiteral("-00000,0")) + 40);
    return f;
}

} // namespace

TForm5::TForm5(Workspace& ws, QWidget* parent) : QDialog(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("Счетчик чистой воды"));
    setModal(true);

    watersg = new QTableView(this);
    watersg->setObjectName(QStringLiteral("watersg"));
    nameField(watersg, QStringLiteral("Выпитая вода"));
    m_model = new GridModel(&ws.water().log(), true, this);
    m_model->setHeaders({QStringLiteral("Время"), QStringLiteral("Объем (мл.)"), QString()});
    watersg->setModel(m_model);
    watersg->setItemDelegate(new WaterDelegate(m_model, watersg));
    watersg->verticalHeader()->hide();
    watersg->setSelectionMode(QAbstractItemView::NoSelection);
    // The cells can't be selected or edited: the only action on the log is a click that the
    // viewport filter turns into a delete.
    watersg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // At least the headers' width: the font may be larger than the grid was drawn for.
    const QFontMetrics header(watersg->horizontalHeader()->font());
    int width = 0;
    const int widths[] = {60, 76, 25};
    // Each column takes the larger of its base width and its header text plus 16 px. For example,
    // a 70 px header in column 0 gives 86, not 60. The sum of the columns gives the table's fixed
    // width.
    for (int c = 0; c < 3; ++c) {
        const int w =
            qMax(widths[c], header.horizontalAdvance(m_model->headerData(c, Qt::Horizontal).toString()) + 16);
        watersg->setColumnWidth(c, w);
        width += w;
    }
    watersg->horizontalHeader()->setStretchLastSection(false);
    // The table's width is the columns plus the vertical scroll bar plus both frame edges, so the
    // columns still fit when the scroll bar shows.
    watersg->setFixedWidth(width + watersg->verticalScrollBar()->sizeHint().width() +
                           2 * watersg->frameWidth());
    // There is room for eight rows at the default row height.
    watersg->setMinimumHeight(watersg->verticalHeader()->defaultSectionSize() * 8);
    // The filter goes on the viewport, not the view, because the viewport is what receives the
    // mouse presses on the cells.
    watersg->viewport()->installEventFilter(this);

    st1 = amountField("st1", false, this);
    st2 = amountField("st2", false, this);
    st3 = amountField("st3", false, this);
    // Only the custom amount may be negative, which takes water back.
    st4 = amountField("st4", true, this);
    st4->setToolTip(QStringLiteral("Отрицательное значение чтобы уменьшить воду"));
    sBitBtn3 = button("sBitBtn3", QStringLiteral("Выпить стакан"), this);
    sBitBtn1 = button("sBitBtn1", QStringLiteral("Выпить полстакана"), this);
    sBitBtn4 = button("sBitBtn4", QStringLiteral("Выпить четверть стакана"), this);
    sBitBtn2 = button("sBitBtn2", QStringLiteral("Произвольное количество"), this);
    sBitBtn5 = button("sBitBtn5", QStringLiteral("Обнулить"), this);

    sGauge3 = new QProgressBar(this);
    sGauge3->setObjectName(QStringLiteral("sGauge3"));
    sGauge3->setFormat(QStringLiteral("%v мл"));
    sGauge3->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: #50a0e6; }"));
    sPanel3 = makeLabel(this, "sPanel3");
    sPanel3->setAlignment(Qt::AlignCenter);
    sPanel3->setFrameShape(QFrame::StyledPanel);
    sPanel3->setMinimumHeight(fontMetrics().height() * 3);
    sPanel3->setCursor(Qt::PointingHandCursor);
    sPanel3->setToolTip(QStringLiteral("Закрыть"));
    sPanel3->installEventFilter(this);

    auto* amounts = new QGridLayout;
    // Each field is paired with its button. The pair shares a grid row, the field's accessible
    // name is the button text plus ", мл", and below they share the Enter connection.
    const std::pair<AmountSpinBox*, QPushButton*> rows[] = {
        {st1, sBitBtn3}, {st2, sBitBtn1}, {st3, sBitBtn4}, {st4, sBitBtn2}};
    int r = 0;
    for (const auto& [field, btn] : rows) {
        nameField(field, btn->text() + QStringLiteral(", мл"));
        amounts->addWidget(field, r, 0);
        amounts->addWidget(btn, r, 1);
        ++r;
    }
    // Reset has no field and sits under the four pairs, in the button column.
    amounts->addWidget(sBitBtn5, r, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(amounts);
    right->addStretch(1);
    right->addWidget(sGauge3);
    right->addWidget(sPanel3);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(watersg);
    layout->addLayout(right, 1);
    // The tab order goes from each field to its own button.
    setReadingOrder({watersg, st1, sBitBtn3, st2, sBitBtn1, st3, sBitBtn4, st4, sBitBtn2, sBitBtn5});

    // Each button passes its field's value, which is nullopt when the field is empty or can't be
    // read; drinkQuick decides what that means.
    connect(sBitBtn3, &QPushButton::clicked, this, [this] { drink(WaterAmount::Glass, st1); });
    connect(sBitBtn1, &QPushButton::clicked, this, [this] { drink(WaterAmount::HalfGlass, st2); });
    connect(sBitBtn4, &QPushButton::clicked, this, [this] { drink(WaterAmount::QuarterGlass, st3); });
    connect(sBitBtn2, &QPushButton::clicked, this, [this] { drink(WaterAmount::Custom, st4); });
    for (const auto& [field, btn] : rows)
        connect(field, &AmountSpinBox::returnPressed, btn, &QPushButton::click);
    connect(sBitBtn5, &QPushButton::clicked, this, &TForm5::sBitBtn5Click);
    // The amounts are stored both when the dialog ends and before the workspace saves, so a save
    // made while the window is open also gets them.
    connect(this, &QDialog::finished, this, &TForm5::storeAmounts);
    // Water eaten in the diary, another day opened: the log and the total follow.
    connect(&ws.dayDiary(), &DayDiary::edited, this, &TForm5::refresh);
    connect(&ws, &Workspace::dayChanged, this, &TForm5::refresh);
    // A newly opened profile brings its own quick amounts into the fields.
    connect(&ws, &Workspace::profileOpened, this, &TForm5::fillAmounts);
    connect(&ws, &Workspace::aboutToSave, this, &TForm5::storeAmounts);
    // This fills the fields from whatever the water object holds when the dialog is built.
    fillAmounts();
}

TForm5::~TForm5() = default;

void TForm5::showCounter()
{
    refresh();
    show();
    raise();
    activateWindow();
    st1->setFocus(); // Enter drinks a glass
}

void TForm5::refresh()
{
    m_model->refresh();
    const Water& water = m_ws.water();
    // The maximum is the norm but at least 1, so a zero norm still gives a valid range. The value
    // is clamped: 2500 ml against a norm of 2000 shows a full bar.
    sGauge3->setMaximum(qMax(1, water.norm()));
    sGauge3->setValue(qBound(0, water.totalMl(), sGauge3->maximum()));
    sPanel3->setText(water.panelText());
}

void TForm5::fillAmounts()
{
    const QStringList amounts = m_ws.water().quickAmounts();
    AmountSpinBox* fields[] = {st1, st2, st3, st4};
    // value(i) gives an empty string when fewer than four amounts are stored, and that field is
    // left empty.
    for (int i = 0; i < 4; ++i)
        fields[i]->setText(amounts.value(i));
}

void TForm5::storeAmounts()
{
    m_ws.water().setQuickAmounts({st1->text(), st2->text(), st3->text(), st4->text()});
}

void TForm5::tell(const OpResult& result)
{
    // Successes and refusals without a message stay silent.
    if (!result.ok && !result.message.isEmpty())
        m_ws.services().prompts.message(result.message);
}

void TForm5::drink(WaterAmount which, AmountSpinBox* field)
{
    tell(m_ws.water().drinkQuick(which, field->value()));
}

void TForm5::watersgMouseDown(int row, int col)
{
    if (col != static_cast<int>(DayWaterCol::Delete))
        return;
    const QString question = m_ws.water().deleteQuestion(row);
    // An empty question means the row can't be deleted, so nothing is asked. The row is deleted
    // only after the user confirms.
    if (question.isEmpty() || !m_ws.services().prompts.confirm(question))
        return;
    tell(m_ws.water().deleteRow(row));
}

void TForm5::sBitBtn5Click()
{
    tell(m_ws.water().reset());
}

bool TForm5::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        // Accepting the dialog emits finished, which also stores the amounts.
        if (watched == sPanel3 && me->button() == Qt::LeftButton) {
            accept();
            return true;
        }
        // Left presses on the log are always consumed, even below the last row, so the view never
        // handles them. Only a press on a cell reaches watersgMouseDown, with the grid row and the
        // column.
        if (watched == watersg->viewport() && me->button() == Qt::LeftButton) {
            const QModelIndex idx = watersg->indexAt(me->position().toPoint());
            if (idx.isValid())
                watersgMouseDown(m_model->gridRow(idx.row()), idx.column());
            return true;
        }
    }
    // Everything else gets the dialog's default handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace kk
