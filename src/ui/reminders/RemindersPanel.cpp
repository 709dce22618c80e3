/*
 * Shows and edits the workspace's daily reminders in a group box: an entry row (time, name with
 * suggestions, comment, "Добавить") adds through the reminders owner, and a grid shows the owner's
 * data through ReminderModel. Mouse presses on the grid reach memoryMouseDown through the event
 * filter: the comment and time cells open small popup windows whose callbacks write back, and the
 * mark columns toggle or remove at once. The owner's changed signal drives refresh, so the grid is
 * never edited directly. Suggestions are reloaded whenever a profile opens.
 */
#include "ui/reminders/RemindersPanel.h"

#include "core/nameorder.h"
#include "core/opresult.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "health/reminders.h"
#include "session/workspace.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/TForm16.h"
#include "ui/common/TForm19.h"
#include "ui/common/widgets.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace kk {

namespace {

constexpr int kTime = static_cast<int>(ReminderCol::Time);
constexpr int kComment = static_cast<int>(ReminderCol::Comment);
constexpr int kOn = static_cast<int>(ReminderCol::On);
// ReminderCol::Group is the column that carries the delete mark in this grid.
constexpr int kDelete = static_cast<int>(ReminderCol::Group);

// The switched-on mark: a green disc with a white tick; switched off, an empty grey ring.
QPixmap onPicture(bool on, int size, qreal ratio)
{
    // Drawn at physical resolution but marked with the ratio, so it keeps its logical size: size
    // 14 at ratio 2 gives a 28×28 pixmap shown as 14×14.
    QPixmap pm(QSize(size, size) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (!on) {
        p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.5));
        // Inset by 1 so the 1.5 wide pen is not clipped at the pixmap's edge.
        p.drawEllipse(QRectF(1, 1, size - 2.0, size - 2.0));
        return pm;
    }
    p.setPen(QPen(QColor(0x1b, 0x7a, 0x2e), 1));
    p.setBrush(QColor(0x3c, 0xb3, 0x4f));
    p.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    QPainterPath tick;
    tick.moveTo(size * 0.27, size * 0.52);
    tick.lineTo(size * 0.44, size * 0.69);
    tick.lineTo(size * 0.74, size * 0.33);
    // The tick's width grows with the size but never drops below 1.5; at size 14 it is 14 / 8 =
    // 1.75.
    p.setPen(QPen(Qt::white, qMax(1.5, size / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    return pm;
}

} // namespace

// The owner's reminder grid as the user reads it: the time on the first row of each group,
// the switched-on mark, the delete mark.
class ReminderModel final : public QAbstractTableModel {
public:
    ReminderModel(const Reminders& reminders, QObject* parent) : QAbstractTableModel(parent), m_r(reminders)
    {
    }

    // The data lives in Reminders, so an empty reset is enough to make the view read every cell
    // again.
    void refresh()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_r.count(); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(ReminderCol::Count);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        // Grid row 0 holds the headers (see headerData), so view row 0 is grid row 1.
        const int row = index.row() + 1;
        const int col = index.column();
        if (role == Qt::DisplayRole) {
            // Within a group the time is shown only on rows where showsTime says so; the other
            // rows leave it blank.
            if (col == kTime)
                return m_r.showsTime(row) ? m_r.cell(row, ReminderCol::Time) : QString();
            if (col == kTime + 1 || col == kComment)
                return m_r.grid().cell(row, col);
            return {};
        }
        if (role == Qt::DecorationRole && col == kOn)
            return onPicture(m_r.isOn(row), 14, m_ratio);
        if (role == Qt::AccessibleTextRole) {
            // Unlike the display text, the accessible text gives the time on every row, including
            // ones where the cell looks blank.
            if (col == kTime)
                return m_r.cell(row, ReminderCol::Time);
            if (col == kOn)
                return m_r.isOn(row) ? QStringLiteral("Включено") : QStringLiteral("Выключено");
            if (col == kDelete)
                return QStringLiteral("Удалить");
            return m_r.grid().cell(row, col);
        }
        if (role == Qt::ToolTipRole) {
            if (col == kOn)
                return m_r.isOn(row) ? QStringLiteral("Включено: щелчок выключит напоминание")
                                     : QStringLiteral("Выключено: щелчок включит напоминание");
            if (col == kDelete)
                return QStringLiteral("Удалить напоминание");
        }
        if (role == Qt::TextAlignmentRole && (col == kOn || col == kTime))
            return int(Qt::AlignCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_r.grid().cell(0, section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    void setRatio(qreal ratio) { m_ratio = ratio; }

private:
    // Held by reference; the reminders owner must outlive the model.
    const Reminders& m_r;
    qreal m_ratio = 1;
};

RemindersPanel::RemindersPanel(Workspace& ws, QWidget* parent)
    : QGroupBox(QStringLiteral("Напоминания (на каждый день)"), parent), m_ws(ws)
{
    setObjectName(QStringLiteral("RemindersPanel"));

    sTimePicker3 = new QTimeEdit(QTime(0, 0), this);
    sTimePicker3->setObjectName(QStringLiteral("sTimePicker3"));
    sTimePicker3->setDisplayFormat(QStringLiteral("HH:mm"));
    sTimePicker3->setToolTip(QStringLiteral("Двойной клик чтобы установить текущее время"));
    nameField(sTimePicker3, QStringLiteral("Время напоминания"));
    // The double-click arrives at the picker's inner line edit.
    sTimePicker3->installEventFilter(this);
    // Guarded because the picker may have no inner line edit to find.
    if (auto* edit = sTimePicker3->findChild<QLineEdit*>())
        edit->installEventFilter(this);

    napom = makeEdit(this, "napom", 16777215);
    napom->setPlaceholderText(QStringLiteral("Лекарство или параметр"));
    napom->setToolTip(QStringLiteral("Название лекарства или измеряемый параметр"));
    nameField(napom, QStringLiteral("Напоминание"));
    m_completer = new QCompleter(new QStringListModel(this), this);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setFilterMode(Qt::MatchContains);
    napom->setCompleter(m_completer);
    sedit30 = makeEdit(this, "sedit30", 16777215);
    sedit30->setPlaceholderText(QStringLiteral("Комментарий"));
    nameField(sedit30, QStringLiteral("Комментарий к напоминанию"));
    sBitBtn37 = new QPushButton(QStringLiteral("Добавить"), this);
    sBitBtn37->setObjectName(QStringLiteral("sBitBtn37"));
    sBitBtn37->setAutoDefault(false);

    memory = new QTableView(this);
    memory->setObjectName(QStringLiteral("memory"));
    memory->setAccessibleName(QStringLiteral("Напоминания"));
    m_model = new ReminderModel(ws.reminders(), this);
    // The on/off picture is drawn for the current screen's pixel ratio; refresh updates it again
    // later.
    m_model->setRatio(devicePixelRatioF());
    memory->setModel(m_model);
    auto* bin = new DeleteIconDelegate(kTime, memory);
    // The delete mark is shown on every row.
    bin->setShownFor([](int) { return true; }); // every reminder has a time
    memory->setItemDelegateForColumn(kDelete, bin);
    memory->setAlternatingRowColors(true);
    memory->setSelectionMode(QAbstractItemView::SingleSelection);
    memory->setSelectionBehavior(QAbstractItemView::SelectRows);
    memory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    memory->setWordWrap(false);
    memory->verticalHeader()->hide();
    memory->verticalHeader()->setDefaultSectionSize(gridRowHeight(font()));
    memory->horizontalHeader()->setHighlightSections(false);
    memory->horizontalHeader()->setStretchLastSection(false);
    // Presses on the grid cells arrive in eventFilter before the view handles them.
    memory->viewport()->installEventFilter(this);
    m_columns = new ScaledColumns(memory, {60, 243, 276, 29, 29});

    auto* entry = new QHBoxLayout;
    entry->setSpacing(4);
    entry->addWidget(sTimePicker3);
    entry->addWidget(napom, 3);
    entry->addWidget(sedit30, 3);
    entry->addWidget(sBitBtn37);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(entry);
    layout->addWidget(memory, 1);

    timeWindow = new TForm16(ws.services().clock, this);
    // TForm16's checkbox is hidden; the flag its callback passes back is ignored in
    // memoryMouseDown.
    timeWindow->sCheckBox1->hide(); // a reminder has no meal
    textWindow = new TForm19(this);

    connect(sBitBtn37, &QPushButton::clicked, this, &RemindersPanel::sBitBtn37Click);
    connect(napom, &QLineEdit::returnPressed, this, [this] { sedit30->setFocus(); });
    connect(sedit30, &QLineEdit::returnPressed, this, &RemindersPanel::sBitBtn37Click);
    // Any change by the owner, from here or elsewhere, redraws the grid.
    connect(&ws.reminders(), &Reminders::changed, this, &RemindersPanel::refresh);
    connect(&ws, &Workspace::profileOpened, this, &RemindersPanel::loadSuggestions);
    // Fills suggestions and the grid once now; later updates come from the signals above.
    loadSuggestions();
    refresh();
}

void RemindersPanel::refresh()
{
    // The ratio is set before the reset so the marks are redrawn for the screen the panel is on
    // now.
    m_model->setRatio(devicePixelRatioF());
    m_model->refresh();
}

void RemindersPanel::loadSuggestions()
{
    QStringList names = reminderSuggestions(m_ws.session().programFolder, m_ws.session().dataFolder);
    const QCollator order = nameCollator();
    std::sort(names.begin(), names.end(),
              [&order](const QString& a, const QString& b) { return order(a, b); });
    // The cast holds because the constructor gave the completer a QStringListModel.
    static_cast<QStringListModel*>(m_completer->model())->setStringList(names);
}

void RemindersPanel::sBitBtn37Click()
{
    // Commits text still being typed in the picker, so time() returns what the user sees.
    sTimePicker3->interpretText();
    const OpResult r = m_ws.reminders().add(sTimePicker3->time(), napom->text(), sedit30->text());
    if (!r.ok) {
        // On failure the fields are kept for correction and focus returns to the name.
        if (!r.message.isEmpty())
            m_ws.services().prompts.message(r.message);
        napom->setFocus();
        return;
    }
    napom->clear();
    sedit30->clear();
    napom->setFocus();
    memory->scrollToBottom();
}

void RemindersPanel::memoryMouseDown(Qt::MouseButton button, const QPoint& pos, const QPoint& globalPos)
{
    // Any press on the grid first closes both popups, so at most one is open and pressing
    // elsewhere dismisses it.
    timeWindow->hide();
    textWindow->hide();
    const QModelIndex index = memory->indexAt(pos);
    if (!index.isValid())
        return;
    const int row = index.row() + 1;
    const Reminders& r = m_ws.reminders();
    // A right press only selects the row; it never edits.
    if (button == Qt::RightButton) {
        memory->selectRow(index.row());
        return;
    }
    if (button != Qt::LeftButton)
        return;
    switch (index.column()) {
    case kComment:
        // The row is captured at press time; the callback writes that row's comment once the text
        // is confirmed.
        textWindow->ask(globalPos, r.cell(row, ReminderCol::Comment), [this, row](const QString& text) {
            const OpResult res = m_ws.reminders().setComment(row, text);
            showResult(res.ok, res.message);
        });
        break;
    case kTime:
        // The stored time is parsed as "hh:mm"; the second callback argument is ignored because
        // reminders have no meal.
        timeWindow->ask(globalPos, QTime::fromString(r.cell(row, ReminderCol::Time), QStringLiteral("hh:mm")),
                        [this, row](QTime time, bool) {
                            const OpResult res = m_ws.reminders().setTime(row, time);
                            showResult(res.ok, res.message);
                        });
        break;
    case kOn: {
        const OpResult res = m_ws.reminders().toggle(row);
        showResult(res.ok, res.message);
        break;
    }
    // Removal happens at once, with no confirmation here.
    case kDelete: {
        const OpResult res = m_ws.reminders().remove(row);
        showResult(res.ok, res.message);
        break;
    }
    default:
        break;
    }
}

bool RemindersPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == memory->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        memoryMouseDown(me->button(), me->position().toPoint(), me->globalPosition().toPoint());
        // Returning false for a left press lets the view also handle it and select the row; other
        // buttons are consumed.
        return me->button() != Qt::LeftButton; // a left press still selects the row
    }
    // Besides the viewport, only the time picker and its inner edit are filtered, so this
    // double-click came from the picker.
    if (watched != memory->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QTime now = m_ws.services().clock.now().time();
        // Seconds are dropped: at 14:37:52 the picker is set to 14:37.
        sTimePicker3->setTime(QTime(now.hour(), now.minute()));
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void RemindersPanel::showResult(bool ok, const QString& message)
{
    // Failures with an empty message stay silent.
    if (!ok && !message.isEmpty())
        m_ws.services().prompts.error(message);
}

} // namespace kk
