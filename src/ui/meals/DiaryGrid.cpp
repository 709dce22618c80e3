/*
 * Shows the open day's diary entries in a table and turns clicks, keys and menu actions into edits
 * on the workspace's DayDiary. DiaryModel wraps the diary's TextGrid and adds header pictures,
 * hints and the extra column's name. Viewport presses go through eventFilter to sgMouseDown, which
 * selects, marks, deletes, toggles or opens a small window for grams, time or text. A window's
 * answer is applied only if its row still holds the same product. Column widths are stored in
 * application-font units and scaled by the grid font.
 */
#include "ui/meals/DiaryGrid.h"

#include "core/gridwidths.h"
#include "core/platform/clipboard.h"
#include "core/platform/clock.h"
#include "core/session.h"
#include "core/text.h"
#include "diary/daydiary.h"
#include "diary/dayfile.h"
#include "diary/dayfill.h"
#include "diary/daygrids.h"
#include "diary/diaryclipboard.h"
#include "diary/diarycolumns.h"
#include "diary/entryfields.h"
#include "session/workspace.h"
#include "ui/common/GridModel.h"
#include "ui/common/Screenshot.h"
#include "ui/common/TForm15.h"
#include "ui/common/TForm16.h"
#include "ui/common/TForm19.h"
#include "ui/common/widgets.h"
#include "ui/meals/DiaryDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QtMath>

namespace kk {

namespace {

// Widths for a profile that has none stored yet: wide enough for the header caption, and
// the name column for the day's total label.
int defaultWidth(int col, const ProfileSettings& s, const QFont& font, const QString& header)
{
    static const int widths[colIndex(DiaryCol::Count)] = {44, 223, 48, 48, 48, 64, 48, 30, 40, 40,
                                                          22, 160, 0,  25, 30, 30, 30, 0,  25, 50};
    int w = col == colIndex(DiaryCol::Name) && s.noBreadUnits ? 265 : widths[col];
    // The three picture columns keep their table width. Every other column widens to fit its
    // header text plus 16 px, so a 40 px caption gives at least 56 px.
    if (col == colIndex(DiaryCol::Meal) || col == colIndex(DiaryCol::Reminder) ||
        col == colIndex(DiaryCol::AnimalFat))
        return w;
    w = qMax(w, QFontMetrics(font).horizontalAdvance(header) + 16);
    // The name column must also fit the bold total caption plus 12 px.
    if (col == colIndex(DiaryCol::Name)) {
        QFont bold = font;
        bold.setBold(true);
        w = qMax(w,
                 QFontMetrics(bold).horizontalAdvance(QStringLiteral("Баланс 20/30/50  |  Итого за день: ")) +
                     12);
    }
    return w;
}

// What the picture columns do, for their hints and for assistive technology.
QString pictureHint(int col)
{
    // Only the three picture columns have a hint; callers treat the empty string returned for any
    // other column as having none.
    switch (static_cast<DiaryCol>(col)) {
    case DiaryCol::Meal:
        return QStringLiteral("Удалить продукт из приемов пищи");
    case DiaryCol::Reminder:
        return QStringLiteral("Напоминание в это время (щелчок ставит или снимает)");
    case DiaryCol::AnimalFat:
        return QStringLiteral("Продукт животного происхождения (щелчок ставит или снимает)");
    default:
        return {};
    }
}

// Header pictures for the reminder and animal-fat columns, the user's name for the
// additional column, hints for the picture columns.
class DiaryModel final : public GridModel {
public:
    DiaryModel(const TextGrid* grid, const ProfileSettings& settings, QObject* parent)
        : GridModel(grid, true, parent), m_settings(settings)
    {
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Cell hints appear only on rows that isEntry accepts, and only in the picture columns.
        if ((role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) && index.isValid() && grid() &&
            isEntry(*grid(), gridRow(index.row())) && !pictureHint(index.column()).isEmpty())
            return pictureHint(index.column());
        return GridModel::data(index, role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal) {
            if ((role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) &&
                !pictureHint(section).isEmpty())
                return pictureHint(section);
            if (role == Qt::DecorationRole && section == colIndex(DiaryCol::Reminder))
                return DiaryDelegate::picture(DiaryPicture::Reminder, 14);
            if (role == Qt::DecorationRole && section == colIndex(DiaryCol::AnimalFat))
                return DiaryDelegate::picture(DiaryPicture::AnimalFat, 14);
            if (role == Qt::DisplayRole && section == colIndex(DiaryCol::Extra))
                return m_settings.extraColumnName;
        }
        // Row numbers are blanked, although the vertical header is hidden anyway.
        if (orientation == Qt::Vertical && role == Qt::DisplayRole)
            return {};
        return GridModel::headerData(section, orientation, role);
    }

private:
    // Held by reference, so the header shows the current extra column name; the settings must
    // outlive the model.
    const ProfileSettings& m_settings;
};

} // namespace

DiaryGrid::DiaryGrid(Workspace& ws, Clipboard& clipboard, TForm15* form15, TForm16* form16, TForm19* form19,
                     QWidget* parent)
    : QTableView(parent), m_ws(ws), m_clipboard(clipboard), m_form15(form15), m_form16(form16),
      m_form19(form19)
{
    setObjectName(QStringLiteral("sg"));
    setAccessibleName(QStringLiteral("Дневник питания"));
    // The model points at the diary's entries grid itself. The style callback reads the entries
    // and m_look each time it is called, so new settings show after a refresh.
    m_model = new DiaryModel(&m_ws.dayDiary().entries(), m_ws.settings(), this);
    m_model->setStyle(
        [this](int row, int col) { return diaryCellStyle(m_ws.dayDiary().entries(), row, col, m_look); });
    setModel(m_model);
    // The delegate gets m_look through a callback, so it always paints with the look applySettings
    // or changeEvent set last.
    setItemDelegate(new DiaryDelegate(
        m_model, [this]() -> const DiaryLook& { return m_look; }, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(gridRowHeight(font()));
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setStretchLastSection(false);
    // A header click sorts; it must not select the column.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, &QTableView::selectColumn);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DiaryGrid::headerClicked);
    // Moving with the keys decides, as a click does, what the row's items may do.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& cur) {
        updateMenu(cur.isValid() && isEntry(m_ws.dayDiary().entries(), m_model->gridRow(cur.row())));
    });
    // Viewport presses go to eventFilter, which handles them instead of the view's own selection.
    viewport()->installEventFilter(this);

    buildMenu();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu->popup(viewport()->mapToGlobal(pos)); });

    applySettings();
}

void DiaryGrid::buildMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // Adds an action with its caption and object name, connects triggered to handler, and returns
    // it for the member that keeps it.
    auto add = [this](const char* name, const QString& caption, auto handler) {
        QAction* a = PopupMenu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    R1 = add("R1", QStringLiteral("Копировать"), [this] {
        if (m_ws.dayDiary().copy(currentGridRow(), m_clipboard))
            refresh(); // the marks are gone
    });
    R4 = add("R4", QStringLiteral("Копировать все"),
             [this] { copyAllEntries(m_ws.dayDiary().entries(), m_clipboard); });
    N60 = add("N60", QStringLiteral("Копировать прием пищи"),
              [this] { copyMeal(m_ws.dayDiary().entries(), currentGridRow(), m_clipboard); });
    PopupMenu->addSeparator();
    // The three paste items differ only in the PasteTime mode given to pasteAs.
    D3 = add("D3", QStringLiteral("Вставить"), [this] { pasteAs(int(PasteTime::Own)); });
    N61 =
        add("N61", QStringLiteral("Вставить в прием пищи"), [this] { pasteAs(int(PasteTime::CurrentRow)); });
    N62 = add("N62", QStringLiteral("Вставить выбранным временем"),
              [this] { pasteAs(int(PasteTime::Picker)); });
    PopupMenu->addSeparator();
    D5 =
        add("D5", QStringLiteral("Вырезать"), [this] { m_ws.dayDiary().cut(currentGridRow(), m_clipboard); });
    E1 = add("E1", QStringLiteral("Удалить"), [this] { m_ws.dayDiary().deleteSelected(currentGridRow()); });
    J2 = add("J2", QStringLiteral("Удалить все"), [this] { m_ws.dayDiary().deleteAll(); });
    N16 = add("N16", QStringLiteral("Очистить всё"), [this] { m_ws.dayDiary().deleteAll(); });
    PopupMenu->addSeparator();
    N63 = add("N63", QStringLiteral("Отменить"), [this] { m_ws.dayDiary().undo(); });
    N11 = add("N11", QStringLiteral("Заполнить рационом из"),
              [this] { m_ws.dayDiary().fillFrom(m_lastFilledPath, FillSource::LastFilledDay); });
    // Stays disabled until setLastFilledDay gets a usable date.
    N11->setEnabled(false);
    PopupMenu->addSeparator();
    N_picture = add("N_picture", QStringLiteral("Сохранить как картинку"), [this] { saveAsPicture(); });

    // The keys act on the grid as the items do; the menu shows them.
    const std::pair<QAction*, QKeySequence> keys[] = {{R1, QKeySequence(Qt::CTRL | Qt::Key_C)},
                                                      {D3, QKeySequence(Qt::CTRL | Qt::Key_V)},
                                                      {D5, QKeySequence(Qt::CTRL | Qt::Key_X)},
                                                      {E1, QKeySequence(Qt::Key_Delete)},
                                                      {N63, QKeySequence(Qt::CTRL | Qt::Key_Z)}};
    // Each action is also added to the grid, so its key works while the grid or a child has focus,
    // not only while the menu is open.
    for (const auto& [action, key] : keys) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
    }
}

// Closes the small windows, then saves a PNG of the grid with a caption below, passing along the
// day's formatted date.
void DiaryGrid::saveAsPicture()
{
    closeSmallWindows();
    savePicture(m_ws.services(),
                captionedGrab(*this, screenshotCaption(m_ws.services().store), CaptionPlace::Below),
                formatDate(m_ws.dayDiary().date()), PictureFormat::Png);
}

void DiaryGrid::setLastFilledDay(const QDate& date)
{
    // Today is never the source: copying it would replace the day by itself.
    const bool known =
        date.isValid() && !m_ws.session().profile.isEmpty() && date != m_ws.services().clock.today();
    // An empty path means there is no source day. With no profile, an invalid date or today's
    // date, the item is disabled and its caption drops the date.
    m_lastFilledPath = known ? dayFilePath(m_ws.session().profileFolder(), date) : QString();
    N11->setText(known ? QStringLiteral("Заполнить рационом из (") + formatDate(date) + QLatin1Char(')')
                       : QStringLiteral("Заполнить рационом из"));
    N11->setEnabled(known);
}

void DiaryGrid::updateMenu(bool rowHasTime)
{
    // These four items act on the current row's entry and need a row that has a time; the other
    // items are left as they are.
    for (QAction* a : {R1, N60, N61, D5})
        a->setEnabled(rowHasTime);
}

void DiaryGrid::pasteAs(int mode)
{
    // Without a picker callback the chosen time is midnight.
    const QTime picker = m_picker ? m_picker() : QTime(0, 0);
    // The row is clamped to at least 1, so with no current cell (-1) the paste goes to row 1; row
    // 0 is never passed.
    const int row = qBound(1, currentGridRow(), m_ws.dayDiary().entries().rowCount() - 1);
    m_ws.dayDiary().paste(m_clipboard.text(), static_cast<PasteTime>(mode), row, picker);
}

// Keeps the cursor's place across the refresh. With no current cell it goes to row 0 in the name
// column. If the cursor was on row 7 and 5 rows remain, it lands on row 4.
void DiaryGrid::refresh()
{
    const QModelIndex cur = currentIndex();
    const int row = cur.isValid() ? cur.row() : 0;
    const int col = cur.isValid() ? cur.column() : colIndex(DiaryCol::Name);
    m_model->refresh();
    // The rows a small window was opened for may have moved: it closes unapplied.
    closeSmallWindows();
    if (m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(qMin(row, m_model->rowCount() - 1), col));
}

// Defaults come from the application font and are merged with the stored widths by diaryWidths.
// Each shown column is then set to its width times the font scale, rounded up, so a stored 48 at
// scale 1.25 becomes 60.
void DiaryGrid::applySettings()
{
    const ProfileSettings& s = m_ws.settings();
    m_look =
        DiaryLook::from(s, palette().color(QPalette::AlternateBase), palette().color(QPalette::WindowText));
    QList<int> defaults(colIndex(DiaryCol::Count));
    for (int c = 0; c < defaults.size(); ++c)
        defaults[c] = defaultWidth(c, s, QApplication::font(),
                                   m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    const QList<int> widths = diaryWidths(s.diaryColumnWidths, defaults);
    m_widthScale = fontScale();
    for (int c = 0; c < widths.size(); ++c) {
        const bool shown = diaryColumnShown(c, s);
        setColumnHidden(c, !shown);
        if (shown)
            setColumnWidth(c, qCeil(widths.at(c) * m_widthScale));
    }
    m_model->refresh();
}

void DiaryGrid::storeColumnWidths()
{
    QList<int> widths;
    QList<bool> hidden;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        // Widths are divided back by the scale, so 60 px at 1.25 is stored as 48. The hidden flag
        // of each column is stored with it.
        widths.append(qRound(columnWidth(c) / m_widthScale));
        hidden.append(isColumnHidden(c));
    }
    m_ws.options().setDiaryColumnWidths(storedDiaryWidths(widths, hidden));
}

double DiaryGrid::fontScale() const
{
    // Ratio of the grid font's average character width to the application font's, or 1 when the
    // base width is zero. For example, 9 px over 7 px gives about 1.29.
    const double base = QFontMetricsF(QApplication::font()).averageCharWidth();
    return base > 0 ? QFontMetricsF(font()).averageCharWidth() / base : 1;
}

void DiaryGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        // A new skin brings new row colours.
        m_look = DiaryLook::from(m_ws.settings(), palette().color(QPalette::AlternateBase),
                                 palette().color(QPalette::WindowText));
        viewport()->update();
        return;
    }
    // Only font changes go on, and nothing is done before m_model is set.
    if (event->type() != QEvent::FontChange || !m_model)
        return;
    verticalHeader()->setDefaultSectionSize(gridRowHeight(font()));
    const double scale = fontScale();
    // Each shown column is rescaled by the new scale over the old one. From 1.0 to 1.5, a 40 px
    // column becomes 60 px.
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (!isColumnHidden(c))
            setColumnWidth(c, qRound(columnWidth(c) * scale / m_widthScale));
    m_widthScale = scale;
}

// Returns -1 with no current cell; otherwise the view row is mapped to its grid row.
int DiaryGrid::currentGridRow() const
{
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? m_model->gridRow(cur.row()) : -1;
}

void DiaryGrid::setCurrentCell(int gridRow, int col)
{
    setCurrentIndex(m_model->index(m_model->modelRow(gridRow), col));
}

void DiaryGrid::closeSmallWindows()
{
    m_form15->hide();
    m_form16->hide();
    m_form19->hide();
}

// row is a grid row and col a column, each -1 for a press outside the cells; globalPos places any
// small window that opens.
void DiaryGrid::sgMouseDown(int row, int col, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                            const QPoint& globalPos)
{
    DayDiary& diary = m_ws.dayDiary();
    const TextGrid& sg = diary.entries();
    // Row 0 and rows past the end count as off the entries.
    const bool onRow = row >= 1 && row < sg.rowCount();
    if (onRow)
        setCurrentCell(row, col);
    // Ctrl or Shift makes the press a marking one.
    const bool marking = (mods & (Qt::ControlModifier | Qt::ShiftModifier)) != 0;
    if (button != Qt::RightButton) {
        // A marking press toggles the row's mark and repaints only that row when toggleSelection
        // reports a change.
        if (marking && onRow && diary.toggleSelection(row)) {
            m_model->refreshRow(row);
        } else if (!marking && button == Qt::LeftButton && col != colIndex(DiaryCol::Time)) {
            if (diary.clearSelection())
                m_model->refresh();
            if (onRow)
                setCurrentCell(row, col);
        }
    }
    // Every press hides the search and closes any open small window, even when nothing is edited.
    Q_EMIT searchHideRequested();
    closeSmallWindows();

    const bool hasTime = onRow && isEntry(sg, row);
    updateMenu(hasTime);
    if (!hasTime)
        return;
    // The product name is kept with the row, so a late answer can tell whether the row still holds
    // that product.
    const EditTarget target{row, col, sg.at(row, DiaryCol::Name)};
    // A marking click only marks; the right button only selects for the menu.
    if (button != Qt::LeftButton || marking)
        return;
    // Each small window answers the cell it was opened for.
    switch (static_cast<DiaryCol>(col)) {
    case DiaryCol::Grams:
        m_form15->ask(globalPos, entryWholeGrams(sg, row), [this, target](int grams) {
            const int r = editedRow(target);
            if (r > 0)
                m_ws.dayDiary().setEntryGrams(r, grams, m_ws.products().baseTable, m_ws.products().userTable);
        });
        break;
    case DiaryCol::Time:
        m_form16->ask(globalPos, entryTime(sg, row), [this, target](QTime time, bool wholeMeal) {
            const int r = editedRow(target);
            if (r > 0)
                m_ws.dayDiary().setEntryTime(r, time, wholeMeal);
        });
        break;
    case DiaryCol::Comment:
    case DiaryCol::Field1:
    case DiaryCol::Field2:
    case DiaryCol::Field3:
        // The text fields open their editor only when the row's Meal cell is non-blank.
        if (!sg.at(row, DiaryCol::Meal).trimmed().isEmpty())
            m_form19->ask(globalPos, sg.cell(row, col), [this, target](const QString& text) {
                const int r = editedRow(target);
                if (r > 0)
                    m_ws.dayDiary().setEntryText(r, target.col, text);
            });
        break;
    case DiaryCol::Meal:
        // The cursor moves to the Name column of the row before that row's entry is deleted.
        setCurrentCell(row, colIndex(DiaryCol::Name));
        diary.deleteEntry(row);
        break;
    case DiaryCol::Reminder:
    case DiaryCol::AnimalFat:
        diary.toggleEntryMark(row, col);
        break;
    default:
        break;
    }
}

// ascending is passed as a variable and written back afterwards, so any change sortByColumn makes
// to it is kept for the next header click.
void DiaryGrid::headerClicked(int col)
{
    Q_EMIT searchHideRequested();
    closeSmallWindows();
    bool ascending = m_ws.sortAscending();
    m_ws.dayDiary().sortByColumn(col, ascending);
    m_ws.setSortAscending(ascending);
}

// Returns target.row only if that row is still in range, is still an entry and still holds the
// same product name; otherwise it returns -1 and the answer changes nothing. For example, after a
// sort puts another product at row 3, an answer for row 3 is dropped.
int DiaryGrid::editedRow(const EditTarget& target) const
{
    const TextGrid& sg = m_ws.dayDiary().entries();
    if (target.row < 1 || target.row >= sg.rowCount() || !isEntry(sg, target.row) ||
        sg.at(target.row, DiaryCol::Name) != target.name)
        return -1;
    return target.row;
}

// Consumes every press and double click on the viewport, so the table's own selection and
// double-click handling never run. Only single presses reach sgMouseDown, and focus is taken here
// because the view no longer sees the press.
bool DiaryGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress) {
            const QModelIndex idx = indexAt(me->position().toPoint());
            const int row = idx.isValid() ? m_model->gridRow(idx.row()) : -1;
            setFocus(Qt::MouseFocusReason);
            sgMouseDown(row, idx.isValid() ? idx.column() : -1, me->button(), me->modifiers(),
                        me->globalPosition().toPoint());
        }
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace kk
