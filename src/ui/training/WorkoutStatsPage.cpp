/*
 * Shows statistics of past workouts from the workspace's WorkoutStatistics. It has a list of all
 * workouts, or only those containing the chosen exercise when the checkbox is on, plus the
 * exercise list, six totals for the chosen exercise, and that exercise's history as a table and as
 * a three-line chart. Tables read the statistics' grids through GridModel, and everything is
 * redrawn in refresh whenever the statistics emit changed; showing the page asks them to rebuild.
 * Picking an exercise is handed to the statistics rather than drawn directly, and double-clicking
 * a workout or history row emits openWorkoutDate with that day. The chart's series order is fixed
 * by the Series enum, and its colours follow the view's palette.
 */
#include "ui/training/WorkoutStatsPage.h"

#include "core/opresult.h"
#include "core/platform/printer.h"
#include "core/platform/prompts.h"
#include "core/text.h"
#include "features/workoutstatistics.h"
#include "session/workspace.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/widgets.h"

#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <cmath>

namespace kk {

namespace {

// These are the base column widths handed to ScaledColumns for the workout lists and the history
// table.
const QList<int> kListWidths = {74, 142, 56, 56, 53, 58, 24};
const QList<int> kHistoryWidths = {70, 64, 64, 64, 64, 64, 64, 105, 154};
const QString kChartTitle = QStringLiteral("Выбранное упражнение");

// Each value is an index into m_series. buildChart creates the series in this order, and
// drawChart, fitAxes and colourChart rely on it.
enum Series { Reps = 0, MaxWeight = 1, Minutes = 2 };

// At most this many dates are written under the chart; the others keep their points.
constexpr int kMostLabels = 15;

// The tables are read-only, select one whole row at a time, and have no row header. Each row's
// height is the font height plus 8 pixels.
QTableView* makeGrid(QWidget* parent, const char* name, const QString& accessible)
{
    auto* view = new QTableView(parent);
    view->setObjectName(QLatin1String(name));
    view->setAccessibleName(accessible);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

// A file name made of the exercise: the characters no file name takes become blanks.
QString pdfName(const QString& exercise)
{
    // For example, "Жим: лёжа/узко" becomes "Жим лёжа узко.pdf" once simplified collapses the
    // blanks. A name made only of such characters gives "Упражнение.pdf".
    QString name = exercise;
    for (QChar c : QStringLiteral("\\/:*?\"<>|"))
        name.replace(c, QLatin1Char(' '));
    name = name.simplified();
    return (name.isEmpty() ? QStringLiteral("Упражнение") : name) + QStringLiteral(".pdf");
}

} // namespace

// buildLists runs first because it creates m_statModel and m_filtrModel, which refresh reads;
// buildHistory creates the history model and the chart. refresh runs last.
WorkoutStatsPage::WorkoutStatsPage(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("WorkoutStatsPage"));
    QWidget* lists = buildLists();

    sListBox4 = new QListWidget(this);
    sListBox4->setObjectName(QStringLiteral("sListBox4"));
    sListBox4->setMinimumWidth(160);
    QLabel* exercisesCaption = makeCaption(QStringLiteral("Упражнения"), sListBox4, this);
    // A user's selection reaches chooseExercise through this signal. refresh blocks it while
    // redrawing the list.
    connect(sListBox4, &QListWidget::currentTextChanged, this, &WorkoutStatsPage::chooseExercise);
    auto* exercises = new QVBoxLayout;
    exercises->setSpacing(3);
    exercises->addWidget(exercisesCaption);
    exercises->addWidget(sListBox4, 1);
    exercises->addWidget(buildTotals());

    // The workouts, the exercises and the chosen one's totals above; its history and chart
    // below, as wide as the page, the border between them movable.
    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(lists, 2);
    topLayout->addLayout(exercises, 1);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("workoutStatsSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(top);
    splitter->addWidget(buildHistory());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(splitter);

    // All redrawing after construction goes through refresh, triggered by the statistics' changed
    // signal.
    connect(&ws.workoutStatistics(), &WorkoutStatistics::changed, this, &WorkoutStatsPage::refresh);
    refresh();
}

// The new model is stored through the reference, so the caller's member points at it. `filtered`
// chooses the grid behind the table and is passed to the statistics with each row number, so rows
// refer to the list they came from.
QTableView* WorkoutStatsPage::workoutList(const char* name, const QString& accessible, GridModel*& model,
                                          bool filtered)
{
    WorkoutStatistics& owner = m_ws.workoutStatistics();
    QTableView* view = makeGrid(this, name, accessible);
    model = new GridModel(filtered ? &owner.filteredGrid() : &owner.workoutGrid(), false, this);
    model->setHeaders(workoutListHeaders());
    view->setModel(model);
    // The delete column is painted as an icon, and single clicks act only on that column (see
    // workoutClicked).
    view->setItemDelegateForColumn(kWorkoutListDelete, new DeleteIconDelegate(0, view));
    new ScaledColumns(view, kListWidths, QStringLiteral("00.00.0000"), 66);
    connect(view, &QTableView::clicked, this,
            [this, filtered](const QModelIndex& index) { workoutClicked(index, filtered); });
    // A double-click opens the workout's day, except on the delete column. A row without a valid
    // date emits nothing.
    connect(view, &QTableView::doubleClicked, this, [this, filtered](const QModelIndex& index) {
        if (index.column() == kWorkoutListDelete)
            return;
        const QDate date = m_ws.workoutStatistics().workoutDate(index.row(), filtered);
        if (date.isValid())
            Q_EMIT openWorkoutDate(date);
    });
    return view;
}

QWidget* WorkoutStatsPage::buildLists()
{
    auto* box = new QWidget(this);
    sCheckBox3 = new QCheckBox(QStringLiteral("Показать дни в которых было выбранное упражнение"), box);
    sCheckBox3->setObjectName(QStringLiteral("sCheckBox3"));
    // stat is added to the stack first, so it is the one shown while the checkbox starts
    // unchecked.
    stat = workoutList("stat", QStringLiteral("Тренировки"), m_statModel, false);
    filtr = workoutList("filtr", QStringLiteral("Тренировки с выбранным упражнением"), m_filtrModel, true);
    workoutLists = new QStackedWidget(box);
    workoutLists->addWidget(stat);
    workoutLists->addWidget(filtr);
    connect(sCheckBox3, &QCheckBox::toggled, this,
            [this](bool on) { workoutLists->setCurrentWidget(on ? filtr : stat); });
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(sCheckBox3);
    layout->addWidget(workoutLists, 1);
    return box;
}

QWidget* WorkoutStatsPage::buildTotals()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    struct Field {
        QLineEdit** edit;
        const char* name;
        QString caption;
        QString hint;
    };
    // Each entry holds the address of a member pointer, so the loop can store the edit it creates
    // there.
    const Field fields[] = {
        {&sEdit37, "sEdit37", QStringLiteral("М. вес"), QStringLiteral("Максимальный вес в упражнении")},
        {&sEdit38, "sEdit38", QStringLiteral("Повторений"),
         QStringLiteral("Количество повторений за все время выбранного упражнения")},
        {&sEdit39, "sEdit39", QStringLiteral("Время"), QStringLiteral("Минут за все время")},
        {&sEdit40, "sEdit40", QStringLiteral("Подходов"), QStringLiteral("Подходов за все время")},
        {&sEdit41, "sEdit41", QStringLiteral("Тренировок"),
         QStringLiteral("Всего тренировок с этим упражнением")},
        {&sEdit42, "sEdit42", QStringLiteral("М. повторений"),
         QStringLiteral("Максимальное число повторений в подходе")},
    };
    int k = 0;
    for (const Field& f : fields) {
        QLineEdit* edit = makeEdit(box, f.name, 90);
        edit->setReadOnly(true);
        edit->setToolTip(f.hint);
        edit->setAccessibleDescription(f.hint);
        QLabel* caption = makeCaption(f.caption, edit, box);
        caption->setToolTip(f.hint);
        *f.edit = edit;
        // The edit is made wide enough for "99999,9" plus 12 pixels.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("99999,9")) + 12);
        // Three rows of two captioned fields under the exercises.
        grid->addWidget(caption, k % 3, (k / 3) * 2);
        grid->addWidget(edit, k % 3, (k / 3) * 2 + 1);
        ++k;
    }
    return box;
}

QWidget* WorkoutStatsPage::buildHistory()
{
    historyTabs = new QTabWidget(this);
    historyTabs->setObjectName(QStringLiteral("historyTabs"));

    auto* table = new QWidget(historyTabs);
    table->setObjectName(QStringLiteral("historySheet"));
    trentable = makeGrid(table, "trentable", QStringLiteral("Выбранное упражнение по дням"));
    WorkoutStatistics& owner = m_ws.workoutStatistics();
    m_historyModel = new GridModel(&owner.historyGrid(), false, this);
    m_historyModel->setHeaders(historyHeaders());
    // A technique is painted in its colour, its text dark on the light colour in either skin.
    m_historyModel->setStyle([this](int row, int col) {
        CellStyle st;
        // Only the technique column is styled; every other cell keeps the default style.
        if (col != kHistoryTechnique)
            return st;
        // An invalid background means the technique has no colour, so the default text colour is
        // kept as well.
        st.background = techniqueBackground(m_ws.workoutStatistics().historyGrid().cell(row, col));
        if (st.background.isValid())
            st.foreground = Qt::black;
        return st;
    });
    trentable->setModel(m_historyModel);
    new ScaledColumns(trentable, kHistoryWidths, QStringLiteral("00.00.0000"), 66);
    // The table row is used as an index into history().rows. Rows outside that list emit nothing.
    connect(trentable, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const QList<ExerciseSetRow>& rows = m_ws.workoutStatistics().history().rows;
        if (index.row() >= 0 && index.row() < rows.size())
            Q_EMIT openWorkoutDate(rows.at(index.row()).date);
    });
    printButton = new QPushButton(QStringLiteral("Печать"), table);
    printButton->setObjectName(QStringLiteral("printButton"));
    printButton->setToolTip(QStringLiteral("Печать"));
    printButton->setAutoDefault(false);
    connect(printButton, &QPushButton::clicked, this, &WorkoutStatsPage::print);
    pdfButton = new QPushButton(QStringLiteral("Сохранить в PDF"), table);
    pdfButton->setObjectName(QStringLiteral("pdfButton"));
    pdfButton->setAutoDefault(false);
    connect(pdfButton, &QPushButton::clicked, this, &WorkoutStatsPage::savePdf);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    buttons->addStretch(1);
    auto* tableLayout = new QVBoxLayout(table);
    tableLayout->setContentsMargins(4, 4, 4, 4);
    tableLayout->addWidget(trentable, 1);
    tableLayout->addLayout(buttons);

    auto* chartSheet = new QWidget(historyTabs);
    chartSheet->setObjectName(QStringLiteral("chartSheet"));
    // buildChart creates Chart1 with the page as its parent, and it is then moved onto the chart
    // sheet.
    buildChart();
    Chart1->setParent(chartSheet);
    auto* chartLayout = new QVBoxLayout(chartSheet);
    chartLayout->setContentsMargins(4, 4, 4, 4);
    chartLayout->addWidget(Chart1);

    historyTabs->addTab(table, QStringLiteral("История"));
    historyTabs->addTab(chartSheet, QStringLiteral("График"));
    return historyTabs;
}

void WorkoutStatsPage::buildChart()
{
    m_chart = new QChart;
    m_chart->setTitle(kChartTitle);
    m_chart->legend()->setAlignment(Qt::AlignRight);
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    // Labels are placed on values, so each date sits under its own point rather than between two
    // points.
    m_x = new QCategoryAxis(m_chart);
    m_x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_left = new QValueAxis(m_chart);
    m_left->setTitleText(QStringLiteral("Повторений"));
    m_left->setLabelFormat(QStringLiteral("%.0f"));
    m_right = new QValueAxis(m_chart);
    m_right->setTitleText(QStringLiteral("Макс. вес"));
    m_right->setLabelFormat(QStringLiteral("%.0f"));
    m_chart->addAxis(m_x, Qt::AlignBottom);
    m_chart->addAxis(m_left, Qt::AlignLeft);
    m_chart->addAxis(m_right, Qt::AlignRight);
    const QString names[] = {QStringLiteral("Повторений"), QStringLiteral("Макс. вес"),
                             QStringLiteral("Минут")};
    for (int k = 0; k < 3; ++k) {
        auto* s = new QLineSeries(m_chart);
        s->setName(names[k]);
        s->setPointsVisible(true);
        m_chart->addSeries(s);
        s->attachAxis(m_x);
        // Maximum weight uses the right axis, while reps and minutes share the left one.
        s->attachAxis(k == MaxWeight ? m_right : m_left);
        // Clicking a series' legend marker toggles that series through legendClicked.
        for (QLegendMarker* marker : m_chart->legend()->markers(s))
            connect(marker, &QLegendMarker::clicked, this, [this, s] { legendClicked(s); });
        // The hover handler receives k, which equals the series' Series value and indexes
        // m_series.
        connect(s, &QLineSeries::hovered, this,
                [this, k](const QPointF& p, bool state) { showHint(k, p, state); });
        m_series.append(s);
    }
    Chart1 = new QChartView(m_chart, this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setAccessibleName(kChartTitle);
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setMinimumHeight(220);
    Chart1->installEventFilter(this); // a new skin colours it again; leaving hides the hint
    // Colouring reads Chart1's palette, so it can only run after the view exists.
    colourChart();
    markLegend();
}

// The statistics are rebuilt each time the page becomes visible, so changes made on other pages
// are picked up. The page draws them in refresh when the statistics emit changed.
void WorkoutStatsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_ws.workoutStatistics().rebuild();
}

void WorkoutStatsPage::chooseExercise(const QString& exercise)
{
    // Empty text arrives, for example, when the list is cleared. Reselecting the exercise that is
    // already chosen is skipped as well.
    if (exercise.isEmpty() || exercise == m_ws.workoutStatistics().chosen())
        return;
    m_ws.workoutStatistics().chooseExercise(exercise);
}

void WorkoutStatsPage::refresh()
{
    const WorkoutStatistics& owner = m_ws.workoutStatistics();
    m_statModel->refresh();
    m_filtrModel->refresh();
    m_historyModel->refresh();

    QStringList shown;
    for (int i = 0; i < sListBox4->count(); ++i)
        shown.append(sListBox4->item(i)->text());
    {
        const QSignalBlocker quiet(sListBox4);
        // The list is refilled only when the names differ. Because signals are blocked, neither
        // the refill nor setCurrentRow calls chooseExercise back.
        if (shown != owner.stats().exercises) {
            sListBox4->clear();
            sListBox4->addItems(owner.stats().exercises);
        }
        // indexOf gives -1 when no exercise is chosen or the chosen one is no longer listed. In
        // that case the row is unset and any selection is cleared.
        const int chosen = static_cast<int>(owner.stats().exercises.indexOf(owner.chosen()));
        sListBox4->setCurrentRow(chosen);
        if (chosen < 0)
            sListBox4->clearSelection();
    }

    const ExerciseHistory& h = owner.history();
    const bool any = !h.exercise.isEmpty();
    setTextQuietly(sEdit37, any ? truncDigits(1, h.maxWeightTotal) : QString());
    setTextQuietly(sEdit38, any ? truncDigits(1, h.repsTotal) : QString());
    setTextQuietly(sEdit39, any ? truncDigits(1, h.minutesTotal) : QString());
    setTextQuietly(sEdit40, any ? QString::number(h.setsTotal) : QString());
    setTextQuietly(sEdit41, any ? QString::number(h.workoutCount) : QString());
    setTextQuietly(sEdit42, any ? truncDigits(1, h.maxRepsTotal) : QString());
    drawChart();
}

void WorkoutStatsPage::drawChart()
{
    const ExerciseHistory& h = m_ws.workoutStatistics().history();
    m_chart->setTitle(h.exercise.isEmpty() ? kChartTitle : kChartTitle + QStringLiteral(" ") + h.exercise);
    // The order here must match Series, so each list of points fills its own line.
    const QList<WorkoutPoint>* lines[] = {&h.reps, &h.maxWeight, &h.minutes};
    for (int k = 0; k < m_series.size(); ++k) {
        QList<QPointF> points;
        for (const WorkoutPoint& p : *lines[k])
            points.append(QPointF(p.position, p.value));
        m_series.at(k)->replace(points);
    }
    // The old categories are removed one by one by label before the new ones are appended.
    for (const QString& label : m_x->categoriesLabels())
        m_x->remove(label);
    const int n = static_cast<int>(h.labels.size());
    // Only every step-th date gets a label, so at most kMostLabels appear. For example, n = 40
    // gives step (40 + 14) / 15 = 3 and labels at 0, 3, …, 39, fourteen in all. With n up to 15,
    // every point is labelled.
    const int step = qMax(1, (n + kMostLabels - 1) / kMostLabels);
    // Category labels must differ: a date of another year gets an invisible blank.
    QStringList used;
    for (int i = 0; i < n; i += step) {
        QString label = h.labels.at(i);
        // Each repeat of a label gets one more zero-width space, so the second copy has one and
        // the third has two.
        while (used.contains(label))
            label += QChar(0x200B);
        used.append(label);
        m_x->append(label, i);
    }
    m_x->setStartValue(-0.5);
    // The range reaches half a step beyond the first and last points; for example, n = 3 gives
    // -0.5 to 2.5. With no points the upper bound of 0.5 keeps the range from being empty.
    m_x->setRange(-0.5, qMax(0.5, n - 0.5));
    fitAxes();
}

void WorkoutStatsPage::fitAxes()
{
    // This returns the highest y among visible series only, and 0 when none is visible or all are
    // empty.
    const auto top = [](std::initializer_list<QLineSeries*> series) {
        double hi = 0;
        for (QLineSeries* s : series)
            if (s->isVisible())
                for (const QPointF& p : s->points())
                    hi = qMax(hi, p.y());
        return hi;
    };
    for (auto [axis, hi] : {std::pair{m_left, top({m_series.at(Reps), m_series.at(Minutes)})},
                            std::pair{m_right, top({m_series.at(MaxWeight)})}}) {
        // The axis gets 10% headroom above the highest point, or 0 to 1 when nothing lies above
        // zero. applyNiceNumbers then rounds the bounds to readable steps.
        axis->setRange(0, hi > 0 ? hi * 1.1 : 1);
        axis->applyNiceNumbers();
    }
}

void WorkoutStatsPage::markLegend()
{
    for (QLineSeries* s : m_series) {
        const auto markers = m_chart->legend()->markers(s);
        if (markers.isEmpty())
            continue;
        // Only the series' first marker is relabelled, with a ticked or empty box that matches its
        // visibility.
        markers.first()->setLabel((s->isVisible() ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) + s->name());
    }
}

void WorkoutStatsPage::legendClicked(QXYSeries* series)
{
    series->setVisible(!series->isVisible());
    // A hidden series keeps its entry, or it could not be shown again.
    for (QLegendMarker* marker : m_chart->legend()->markers(series))
        marker->setVisible(true);
    markLegend();
    fitAxes();
}

void WorkoutStatsPage::showHint(int series, const QPointF& point, bool state)
{
    // Leaving a point hides the tooltip and forgets its text, so the next hover shows it again
    // even if the text is the same.
    if (!state) {
        QToolTip::hideText();
        m_lastHint.clear();
        return;
    }
    const QList<QPointF> points = m_series.at(series)->points();
    if (points.isEmpty())
        return;
    // The hint names the point nearest to the pointer.
    int nearest = 0;
    for (int i = 1; i < points.size(); ++i)
        if (std::fabs(points.at(i).x() - point.x()) < std::fabs(points.at(nearest).x() - point.x()))
            nearest = i;
    const QPointF p = points.at(nearest);
    // The hint is the value with one decimal digit and the date at the rounded x position.
    // labels.value returns an empty string when that position has no label.
    const QString text = truncDigits(1, p.y()) + QStringLiteral(" (") +
                         m_ws.workoutStatistics().history().labels.value(qRound(p.x())) + QLatin1Char(')');
    // The same text is not shown again while it is still visible, so moving within one point
    // leaves the tooltip in place.
    if (text == m_lastHint && QToolTip::isVisible())
        return;
    m_lastHint = text;
    QToolTip::showText(QCursor::pos() + QPoint(12, 12), text, Chart1, {}, 3000);
}

void WorkoutStatsPage::colourChart()
{
    const QPalette pal = Chart1->palette();
    const QColor back = pal.color(QPalette::Base);
    const QColor text = pal.color(QPalette::Text);
    // A base colour with lightness below 128 counts as a dark background.
    const bool dark = back.lightness() < 128;
    // Red, blue and black as on paper; on a dark background lighter shades, and the text colour.
    const QColor colours[] = {dark ? QColor(255, 96, 96) : QColor(255, 0, 0),
                              dark ? QColor(110, 160, 255) : QColor(0, 0, 255), text};
    QColor grid = text;
    grid.setAlphaF(0.2);
    m_chart->setBackgroundBrush(back);
    m_chart->setBackgroundPen(QPen(back));
    m_chart->setTitleBrush(text);
    m_chart->legend()->setLabelColor(text);
    for (int k = 0; k < m_series.size(); ++k) {
        m_series.at(k)->setColor(colours[k]);
        m_series.at(k)->setPen(QPen(colours[k], 2));
    }
    // The x axis uses the text colour. The left axis takes the reps colour and the right axis the
    // maximum-weight colour, matching the series drawn on them.
    const QColor axisColours[] = {text, colours[Reps], colours[MaxWeight]};
    QAbstractAxis* const axes[] = {m_x, m_left, m_right};
    for (int k = 0; k < 3; ++k) {
        QAbstractAxis* axis = axes[k];
        axis->setLabelsColor(axisColours[k]);
        axis->setLinePenColor(axisColours[k]);
        axis->setTitleBrush(axisColours[k]);
        axis->setGridLineColor(grid);
    }
    Chart1->setBackgroundBrush(back);
}

bool WorkoutStatsPage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A style or palette change, such as switching skins, recolours the chart from the new
    // palette.
    if (watched == Chart1 && (type == QEvent::StyleChange || type == QEvent::PaletteChange))
        colourChart();
    if (watched == Chart1 && type == QEvent::Leave) {
        QToolTip::hideText();
        m_lastHint.clear();
    }
    return QWidget::eventFilter(watched, event);
}

void WorkoutStatsPage::workoutClicked(const QModelIndex& index, bool filtered)
{
    // Only clicks on the delete column delete the workout, and failures that carry a message are
    // shown.
    if (!index.isValid() || index.column() != kWorkoutListDelete)
        return;
    const OpResult r = m_ws.workoutStatistics().deleteWorkout(index.row(), filtered);
    if (!r.ok && !r.message.isEmpty())
        m_ws.services().prompts.error(r.message);
}

void WorkoutStatsPage::print()
{
    const WorkoutStatistics& owner = m_ws.workoutStatistics();
    // Printing needs a chosen exercise because the history table belongs to that exercise; savePdf
    // checks the same.
    if (owner.chosen().isEmpty()) {
        m_ws.services().prompts.message(QStringLiteral("Сначала выберите упражнение в списке."));
        return;
    }
    m_ws.services().printer.preview(owner.historyTable());
}

void WorkoutStatsPage::savePdf()
{
    const WorkoutStatistics& owner = m_ws.workoutStatistics();
    if (owner.chosen().isEmpty()) {
        m_ws.services().prompts.message(QStringLiteral("Сначала выберите упражнение в списке."));
        return;
    }
    // The suggested path is the user's Documents folder plus a file name built from the exercise.
    // An empty path returned by the dialog means the user cancelled.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = m_ws.services().prompts.saveFile(QStringLiteral("Сохранить в PDF"),
                                                          folder + QLatin1Char('/') + pdfName(owner.chosen()),
                                                          QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // When saving fails, the error message names the path with the platform's own separators.
    if (!m_ws.services().printer.savePdf(owner.historyTable(), path))
        m_ws.services().prompts.error(QStringLiteral("Не удалось сохранить файл \"") +
                                      QDir::toNativeSeparators(path) + QStringLiteral("\"."));
}

} // namespace kk
