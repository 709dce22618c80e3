#include "ui/stats/StatsPage.h"

#include "core/datafolder.h"
#include "core/gridwidths.h"
#include "core/platform/prompts.h"
#include "core/profilesettings.h"
#include "core/text.h"
#include "diary/dayfile.h"
#include "diary/dayfill.h"
#include "diary/daystore.h"
#include "health/profilecalc.h"
#include "session/workspace.h"
#include "ui/common/DeleteIconDelegate.h"
#include "ui/common/GridModel.h"
#include "ui/common/ScaledColumns.h"
#include "ui/common/TForm19.h"
#include "ui/common/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPromise>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QValueAxis>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace kk {

namespace {

constexpr int col(StatCol c)
{
    return static_cast<int>(c);
}

struct Line {
    const char* name;
    QColor colour;
};

const QColor kWeight(255, 0, 0), kKcal(0, 0, 255), kBurned(255, 128, 0), kProtein(0, 128, 0),
    kFat(255, 255, 0), kCarbs(255, 159, 159), kProteinNorm(164, 255, 164), kFatNorm(255, 255, 193),
    kCarbsNorm(255, 191, 191), kLimit(0, 0, 255);

double msecs(const QDate& d)
{
    return double(d.startOfDay().toMSecsSinceEpoch());
}

// The legend shows a check box before every series name. A hidden series keeps its entry,
// or the user could not show it again.
void markLegend(QChart* chart, QAbstractSeries* series)
{
    const auto markers = chart->legend()->markers(series);
    if (markers.isEmpty())
        return;
    markers.first()->setVisible(true);
    markers.first()->setLabel((series->isVisible() ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) +
                              series->name());
}

} // namespace

StatsGrid::StatsGrid(QWidget* parent) : QTableView(parent) {}

bool StatsGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QModelIndex idx = indexAt(me->position().toPoint());
        setFocus(Qt::MouseFocusReason);
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (idx.isValid())
                Q_EMIT cellDoubleClicked(idx.row() + 1);
            return true;
        }
        Q_EMIT cellPressed(idx.isValid() ? idx.row() + 1 : -1, idx.isValid() ? idx.column() : -1,
                           me->button(), me->globalPosition().toPoint());
        return true;
    }
    return QTableView::viewportEvent(event);
}

StatsPage::StatsPage(Workspace& ws, QWidget* parent)
    : QWidget(parent), m_ws(ws), m_cancel(std::make_shared<std::atomic<bool>>(false))
{
    setObjectName(QStringLiteral("StatsPage"));
    m_result.grid.appendRow(statisticsHeaders());
    m_result.grid.appendRow();
    m_form19 = new TForm19(this);
    buildControls();
    buildCharts();
    buildMenu();

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    auto* daysCaption = makeCaption(QStringLiteral("Загружать последние:"), sComboBox3, this);
    top->addWidget(daysCaption);
    top->addWidget(sComboBox3);
    top->addWidget(new QLabel(QStringLiteral("дней"), this));
    top->addSpacing(12);
    top->addWidget(makeCaption(QStringLiteral("С"), sDateEdit6, this));
    top->addWidget(sDateEdit6);
    top->addWidget(makeCaption(QStringLiteral("по"), sDateEdit7, this));
    top->addWidget(sDateEdit7);
    top->addSpacing(12);
    top->addWidget(statShowOnlyMainInfo);
    top->addStretch(1);
    top->addWidget(progressBar);

    auto* charts = new QWidget(this);
    auto* chartsLayout = new QHBoxLayout(charts);
    chartsLayout->setContentsMargins(0, 0, 0, 0);
    // The chart switch sits over the charts, leaving the top row room for whole dates.
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(sCheckBox5, 0, Qt::AlignLeft);
    lines->addWidget(chartStack, 1);
    chartsLayout->addLayout(lines, 3);
    chartsLayout->addWidget(Chart3, 1);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("statsSplitter"));
    split->addWidget(StringGrid2);
    split->addWidget(charts);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addWidget(split, 1);

    connect(&m_watcher, &QFutureWatcher<StatsResult>::finished, this, &StatsPage::scanFinished);
    connect(&m_watcher, &QFutureWatcher<StatsResult>::progressRangeChanged, progressBar,
            &QProgressBar::setRange);
    connect(&m_watcher, &QFutureWatcher<StatsResult>::progressValueChanged, progressBar,
            &QProgressBar::setValue);
    connect(&ws, &Workspace::profileOpened, this, &StatsPage::profileOpened);
    connect(&ws, &Workspace::profileClosed, this, &StatsPage::profileClosed);
    connect(&ws, &Workspace::aboutToSave, this, &StatsPage::storeSettings);
    // The diary went to another date: an open tab shows the days as they are now.
    connect(&ws, &Workspace::dayChanged, this, [this] {
        if (isVisible())
            rebuild();
    });
    // A page made while a profile is open shows it at once.
    if (ws.isOpen())
        profileOpened();
}

StatsPage::~StatsPage()
{
    m_cancel->store(true);
    m_watcher.waitForFinished();
}

void StatsPage::buildControls()
{
    sComboBox3 = new QComboBox(this);
    sComboBox3->setObjectName(QStringLiteral("sComboBox3"));
    sComboBox3->setEditable(true);
    sComboBox3->addItems({QStringLiteral("7"), QStringLiteral("14"), QStringLiteral("30"),
                          QStringLiteral("45"), QStringLiteral("60"), QStringLiteral("120"),
                          QStringLiteral("1000")});
    sComboBox3->setCurrentText(QString::number(kDefaultStatDays));
    sComboBox3->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), sComboBox3));
    sComboBox3->setInsertPolicy(QComboBox::NoInsert);
    sComboBox3->setCompleter(nullptr); // "3" stays 3 rather than completing to 30
    // Wide enough for the five digits it takes.
    sComboBox3->setMinimumContentsLength(5);
    sComboBox3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(sComboBox3, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!isStatDays(text))
            return;
        m_period = text.toInt();
        rebuild();
    });

    const auto makeDateField = [this](const char* name, const QString& hint) {
        auto* e = makeEdit(this, name, 100);
        e->setPlaceholderText(QStringLiteral("дд.мм.гггг"));
        e->setToolTip(hint);
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,10}")), e));
        e->setClearButtonEnabled(true);
        connect(e, &QLineEdit::textChanged, this, [this] {
            // Only a complete date or an empty field changes the filter.
            const std::pair<QDate, QDate> dates{dateField(sDateEdit6), dateField(sDateEdit7)};
            if (dates != m_dates)
                rebuild();
        });
        return e;
    };
    sDateEdit6 = makeDateField("sDateEdit6", QStringLiteral("Первый день (пусто - без ограничения)"));
    sDateEdit7 = makeDateField("sDateEdit7", QStringLiteral("Последний день (пусто - без ограничения)"));
    for (QLineEdit* e : {sDateEdit6, sDateEdit7}) {
        fitDateField(e);
        e->installEventFilter(this); // a new font or skin fits them again
    }

    statShowOnlyMainInfo = new QCheckBox(QStringLiteral("Только основная информация"), this);
    statShowOnlyMainInfo->setObjectName(QStringLiteral("statShowOnlyMainInfo"));
    connect(statShowOnlyMainInfo, &QCheckBox::toggled, this, &StatsPage::applyMainInfo);
    sCheckBox5 = new QCheckBox(QStringLiteral("Показать график Вес / БЖУ"), this);
    sCheckBox5->setObjectName(QStringLiteral("sCheckBox5"));
    connect(sCheckBox5, &QCheckBox::toggled, this,
            [this](bool on) { chartStack->setCurrentWidget(on ? Chart4 : Chart2); });

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("statsProgress"));
    progressBar->setAccessibleName(QStringLiteral("Чтение дней"));
    progressBar->setMaximumWidth(160);
    progressBar->setTextVisible(false);
    progressBar->hide();

    StringGrid2 = new StatsGrid(this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setAccessibleName(QStringLiteral("Статистика по дням"));
    m_model = new GridModel(&m_result.grid, true, this);
    m_model->setStyle([this](int row, int c) {
        CellStyle st;
        const TextGrid& g = m_result.grid;
        if (g.at(row, col(StatCol::Date)) == averagesCaption()) {
            st.background = QColor(Qt::yellow);
            st.foreground = QColor(Qt::black);
        } else if (!isStatsDayRow(g, row)) {
            return st;
        } else if (row % 2 == 0) {
            // The grid's own palette carries the skin's row colours.
            st.background = StringGrid2->palette().color(QPalette::AlternateBase);
            st.foreground = StringGrid2->palette().color(QPalette::Text);
        }
        st.bold = c == col(StatCol::Kcal);
        return st;
    });
    StringGrid2->setModel(m_model);
    auto* deleteIcon = new DeleteIconDelegate(col(StatCol::Date), StringGrid2);
    deleteIcon->setShownFor(
        [this](int modelRow) { return isStatsDayRow(m_result.grid, m_model->gridRow(modelRow)); });
    StringGrid2->setItemDelegateForColumn(col(StatCol::Delete), deleteIcon);
    StringGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid2->setWordWrap(false);
    StringGrid2->verticalHeader()->hide();
    StringGrid2->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    StringGrid2->horizontalHeader()->setHighlightSections(false);
    // The widths suit a small font; a larger one widens them so the headers stay whole.
    m_columns = new ScaledColumns(StringGrid2, statDefaultWidths(), QStringLiteral("Сжигатель"), 66);
    // The comment takes the room the other columns leave.
    StringGrid2->horizontalHeader()->setSectionResizeMode(col(StatCol::Comment), QHeaderView::Stretch);
    StringGrid2->viewport()->installEventFilter(this); // a narrower grid keeps the comment readable
    connect(StringGrid2->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section) {
        if (section != col(StatCol::Comment))
            fitComment();
    });
    connect(StringGrid2, &StatsGrid::cellPressed, this, &StatsPage::StringGrid2MouseDown);
    connect(StringGrid2, &StatsGrid::cellDoubleClicked, this, [this](int row) {
        if (isStatsDayRow(m_result.grid, row))
            Q_EMIT goToDayRequested(rowDate(row));
    });
    connect(StringGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& cur) {
                if (cur.isValid())
                    StringGrid2SelectCell(m_model->gridRow(cur.row()));
            });
}

void StatsPage::buildCharts()
{
    const auto lineChart = [this](const char* name, QChart*& chart, QDateTimeAxis*& x, QValueAxis*& left,
                                  QValueAxis*& right) {
        chart = new QChart;
        chart->setTitle(QStringLiteral("График по дням"));
        chart->legend()->setAlignment(Qt::AlignRight);
        chart->setMargins(QMargins(2, 2, 2, 2));
        x = new QDateTimeAxis(chart);
        x->setFormat(QStringLiteral("dd.MM"));
        x->setTickCount(8);
        left = new QValueAxis(chart);
        right = new QValueAxis(chart);
        left->setLabelFormat(QStringLiteral("%.0f"));
        right->setLabelFormat(QStringLiteral("%.0f"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(left, Qt::AlignLeft);
        chart->addAxis(right, Qt::AlignRight);
        auto* view = new QChartView(chart, this);
        view->setObjectName(QLatin1String(name));
        view->setAccessibleName(chart->title());
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumHeight(220);
        return view;
    };
    Chart2 = lineChart("Chart2", m_chart2, m_x2, m_left2, m_right2);
    Chart4 = lineChart("Chart4", m_chart4, m_x4, m_left4, m_right4);

    const auto addLine = [this](QChart* chart, QChartView* view, QList<QLineSeries*>& list,
                                const QString& name, const QColor& colour, QValueAxis* axis, QDateTimeAxis* x,
                                bool active, bool inLegend) {
        auto* s = new QLineSeries(chart);
        s->setName(name);
        s->setColor(colour);
        s->setPen(QPen(colour, 2));
        s->setPointsVisible(true);
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(axis);
        s->setVisible(active);
        const auto markers = chart->legend()->markers(s);
        if (!markers.isEmpty()) {
            markers.first()->setVisible(inLegend);
            connect(markers.first(), &QLegendMarker::clicked, this, [this, s] { legendClicked(s); });
        }
        connect(s, &QLineSeries::hovered, this,
                [this, view](const QPointF& p, bool state) { showHint(view, p, state); });
        list.append(s);
        if (inLegend)
            markLegend(chart, s);
    };
    addLine(m_chart2, Chart2, m_series2, QStringLiteral("Вес"), kWeight, m_right2, m_x2, true, true);
    addLine(m_chart2, Chart2, m_series2, QStringLiteral("Калории"), kKcal, m_left2, m_x2, true, true);
    addLine(m_chart2, Chart2, m_series2, QStringLiteral("Сжигатель"), kBurned, m_left2, m_x2, false, true);
    addLine(m_chart2, Chart2, m_series2, QStringLiteral("Белки"), kProtein, m_right2, m_x2, false, true);
    addLine(m_chart2, Chart2, m_series2, QStringLiteral("Жиры"), kFat, m_right2, m_x2, false, true);
    addLine(m_chart2, Chart2, m_series2, QStringLiteral("Углеводы"), kCarbs, m_right2, m_x2, false, true);
    addLine(m_chart2, Chart2, m_series2, QStringLiteral("Норма белков"), kProteinNorm, m_right2, m_x2, false,
            false);
    addLine(m_chart2, Chart2, m_series2, QStringLiteral("Норма жиров"), kFatNorm, m_right2, m_x2, false,
            false);
    addLine(m_chart2, Chart2, m_series2, QStringLiteral("Норма углеводов"), kCarbsNorm, m_right2, m_x2, false,
            false);
    addLine(m_chart2, Chart2, m_series2, QStringLiteral("Лимит калорий"), kLimit, m_left2, m_x2, false,
            false);
    m_series2.at(9)->setPen(QPen(kLimit, 1, Qt::DashLine));

    addLine(m_chart4, Chart4, m_series4, QStringLiteral("Вес"), kWeight, m_right4, m_x4, true, true);
    addLine(m_chart4, Chart4, m_series4, QStringLiteral("Белки"), kProtein, m_left4, m_x4, true, true);
    addLine(m_chart4, Chart4, m_series4, QStringLiteral("Жиры"), kFat, m_left4, m_x4, true, true);
    addLine(m_chart4, Chart4, m_series4, QStringLiteral("Углеводы"), kCarbs, m_left4, m_x4, true, true);
    addLine(m_chart4, Chart4, m_series4, QStringLiteral("Цель по белкам"), kProteinNorm, m_left4, m_x4, false,
            true);
    addLine(m_chart4, Chart4, m_series4, QStringLiteral("Цель по жирам"), kFatNorm, m_left4, m_x4, false,
            true);
    addLine(m_chart4, Chart4, m_series4, QStringLiteral("Цель по углеводам"), kCarbsNorm, m_left4, m_x4,
            false, true);

    chartStack = new QStackedWidget(this);
    chartStack->setObjectName(QStringLiteral("chartStack"));
    chartStack->addWidget(Chart2);
    chartStack->addWidget(Chart4);

    auto* pieChart = new QChart;
    pieChart->setTitle(QStringLiteral("Баланс БЖУ (% ккал)"));
    pieChart->legend()->setAlignment(Qt::AlignBottom);
    pieChart->setMargins(QMargins(2, 2, 2, 2));
    m_pie = new QPieSeries(pieChart);
    pieChart->addSeries(m_pie);
    Chart3 = new QChartView(pieChart, this);
    Chart3->setObjectName(QStringLiteral("Chart3"));
    Chart3->setAccessibleName(pieChart->title());
    Chart3->setRenderHint(QPainter::Antialiasing);
    Chart3->setMinimumWidth(220);
    for (QChartView* view : {Chart2, Chart4, Chart3}) {
        colourChart(view);
        view->installEventFilter(this); // a new skin colours them again
    }
}

void StatsPage::buildMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("statsPopupMenu"));
    E2 = PopupMenu->addAction(QStringLiteral("Удалить"));
    E2->setObjectName(QStringLiteral("E2"));
    connect(E2, &QAction::triggered, this, [this] {
        const int row = currentGridRow();
        if (isStatsDayRow(m_result.grid, row))
            deleteDay(row);
    });
    PopupMenu->addSeparator();
    p1 = PopupMenu->addAction(QStringLiteral("Заполнить приемы пищи из выбранного дня"));
    p1->setObjectName(QStringLiteral("p1"));
    connect(p1, &QAction::triggered, this, [this] {
        const int row = currentGridRow();
        if (!isStatsDayRow(m_result.grid, row) || m_ws.session.dayPath.isEmpty())
            return;
        if (fillFromDay(m_ws.day, m_ws.diary, dayFilePath(m_ws.session.profileFolder(), rowDate(row)),
                        FillSource::SelectedDay))
            m_ws.dayWasEdited();
    });
    N51 = PopupMenu->addAction(QStringLiteral("Перейти на выбранный день"));
    N51->setObjectName(QStringLiteral("N51"));
    connect(N51, &QAction::triggered, this, [this] {
        const int row = currentGridRow();
        if (isStatsDayRow(m_result.grid, row))
            Q_EMIT goToDayRequested(rowDate(row));
    });
    p1->setEnabled(false);
    N51->setEnabled(false);
    StringGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid2, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        E2->setEnabled(isStatsDayRow(m_result.grid, currentGridRow()));
        PopupMenu->popup(StringGrid2->viewport()->mapToGlobal(pos));
    });
}

void StatsPage::fitDateField(QLineEdit* edit)
{
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit);
    // The text with the line edit's inner margins and cursor, and the clear button's room.
    const int text = edit->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 6;
    const int button = edit->style()->pixelMetric(QStyle::PM_LineEditIconSize, nullptr, edit) + 6 +
                       edit->style()->pixelMetric(QStyle::PM_LineEditIconMargin, nullptr, edit);
    const QSize size = edit->style()->sizeFromContents(
        QStyle::CT_LineEdit, &frame, QSize(text + button, edit->fontMetrics().height()), edit);
    edit->setFixedWidth(size.width() + 2);
}

void StatsPage::colourChart(QChartView* view)
{
    const QPalette pal = view->palette();
    const QColor back = pal.color(QPalette::Base);
    const QColor text = pal.color(QPalette::Text);
    QColor grid = text;
    grid.setAlphaF(0.2);
    QChart* chart = view->chart();
    chart->setBackgroundBrush(back);
    chart->setBackgroundPen(QPen(back));
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsColor(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
        axis->setTitleBrush(text);
    }
    view->setBackgroundBrush(back);
}

// The comment stretches over the room the other columns leave, but never below a readable
// width: when the room is smaller, it keeps that width and the grid scrolls sideways.
void StatsPage::fitComment()
{
    constexpr int kCommentMin = 140;
    QHeaderView* header = StringGrid2->horizontalHeader();
    const int comment = col(StatCol::Comment);
    if (header->isSectionHidden(comment) || m_fittingComment)
        return;
    int others = 0;
    for (int i = 0; i < header->count(); ++i)
        if (i != comment && !header->isSectionHidden(i))
            others += header->sectionSize(i);
    const bool room = StringGrid2->viewport()->width() - others >= kCommentMin;
    m_fittingComment = true;
    if (room) {
        header->setSectionResizeMode(comment, QHeaderView::Stretch);
    } else {
        header->setSectionResizeMode(comment, QHeaderView::Interactive);
        header->resizeSection(comment, kCommentMin);
    }
    m_fittingComment = false;
}

bool StatsPage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize && watched == StringGrid2->viewport())
        fitComment();
    if (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::PaletteChange) {
        if (watched == sDateEdit6 || watched == sDateEdit7)
            fitDateField(static_cast<QLineEdit*>(watched));
        else if (watched == Chart2 || watched == Chart3 || watched == Chart4)
            colourChart(static_cast<QChartView*>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

void StatsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    rebuild();
}

void StatsPage::rebuild()
{
    if (!m_ws.isOpen())
        return;
    if (m_scanning) {
        m_cancel->store(true);
        m_pending = true;
        return;
    }
    startScan();
}

void StatsPage::startScan()
{
    m_pending = false;
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_dates = {dateField(sDateEdit6), dateField(sDateEdit7)};
    const StatsRequest request = m_ws.statisticsRequest(period(), m_dates.first, m_dates.second);
    m_scanGeneration = m_generation;
    m_scanning = true;
    progressBar->setRange(0, 0);
    progressBar->show();
    const std::shared_ptr<std::atomic<bool>> cancel = m_cancel;
    m_watcher.setFuture(QtConcurrent::run([request, cancel](QPromise<StatsResult>& promise) {
        promise.addResult(buildStatistics(
            request,
            [&promise](int done, int total) {
                if (done == 1)
                    promise.setProgressRange(0, total);
                promise.setProgressValue(done);
            },
            cancel.get()));
    }));
}

void StatsPage::scanFinished()
{
    m_scanning = false;
    if (m_pending && m_ws.isOpen()) {
        startScan();
        return;
    }
    progressBar->hide();
    m_pending = false;
    const QFuture<StatsResult> future = m_watcher.future();
    if (m_scanGeneration != m_generation || future.resultCount() == 0)
        return;
    StatsResult result = future.result();
    if (result.cancelled)
        return;
    m_result = std::move(result);
    applyResult();
}

void StatsPage::applyResult()
{
    m_model->setGrid(&m_result.grid);
    m_ws.statisticsBuilt(m_result);
    fillCharts();
    if (m_model->rowCount() > 0)
        StringGrid2->setCurrentIndex(m_model->index(0, col(StatCol::Date)));
    StringGrid2SelectCell(1);
}

void StatsPage::fillCharts()
{
    const StatsSeries& d = m_result.series;
    const auto points = [&d](const QVector<double>& values) {
        QList<QPointF> out;
        out.reserve(values.size());
        for (int i = 0; i < values.size() && i < d.dates.size(); ++i)
            out.append(QPointF(msecs(d.dates.at(i)), values.at(i)));
        return out;
    };
    const auto flat = [&d](double value) { return QVector<double>(d.dates.size(), value); };
    const ProfileNorms n = profileNorms(m_ws.session.settings);
    m_series2.at(0)->replace(points(d.weight));
    m_series2.at(1)->replace(points(d.kcal));
    m_series2.at(2)->replace(points(d.burned));
    m_series2.at(3)->replace(points(d.protein));
    m_series2.at(4)->replace(points(d.fat));
    m_series2.at(5)->replace(points(d.carbs));
    m_series2.at(6)->replace(points(flat(n.protein)));
    m_series2.at(7)->replace(points(flat(n.fat)));
    m_series2.at(8)->replace(points(flat(n.carbs)));
    m_series2.at(9)->replace(points(flat(n.limit)));
    m_series4.at(0)->replace(points(d.weight));
    m_series4.at(1)->replace(points(d.protein));
    m_series4.at(2)->replace(points(d.fat));
    m_series4.at(3)->replace(points(d.carbs));
    m_series4.at(4)->replace(points(flat(n.protein)));
    m_series4.at(5)->replace(points(flat(n.fat)));
    m_series4.at(6)->replace(points(flat(n.carbs)));
    const bool many = d.dates.size() > 60;
    for (QLineSeries* s : m_series2 + m_series4)
        s->setPointsVisible(!many);
    for (QDateTimeAxis* x : {m_x2, m_x4}) {
        if (d.dates.isEmpty()) {
            x->setRange(QDate::currentDate().startOfDay(), QDate::currentDate().addDays(1).startOfDay());
        } else {
            // A single day still gets a span to draw in.
            x->setRange(d.dates.first().startOfDay(),
                        (d.dates.size() > 1 ? d.dates.last() : d.dates.last().addDays(1)).startOfDay());
        }
    }
    followActivity();
}

void StatsPage::fitAxes(QChart* chart)
{
    for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
        double lo = 0;
        double hi = 0;
        bool any = false;
        for (QAbstractSeries* series : chart->series()) {
            auto* line = static_cast<QLineSeries*>(series);
            if (!line->isVisible() || !line->attachedAxes().contains(axis))
                continue;
            for (const QPointF& p : line->points()) {
                lo = any ? qMin(lo, p.y()) : p.y();
                hi = any ? qMax(hi, p.y()) : p.y();
                any = true;
            }
        }
        auto* value = static_cast<QValueAxis*>(axis);
        if (!any) {
            value->setRange(0, 1);
            continue;
        }
        const double pad = qMax(1.0, (hi - lo) * 0.08);
        value->setRange(lo >= 0 ? qMax(0.0, lo - pad) : lo - pad, hi + pad);
        value->applyNiceNumbers();
    }
}

void StatsPage::legendClicked(QXYSeries* series)
{
    series->setVisible(!series->isVisible());
    followActivity();
}

void StatsPage::followActivity()
{
    // The norm lines follow their nutrients, the limit the calories; the weight takes
    // the right axis while the calories use the left one, else the left.
    for (int i = 0; i < 3; ++i)
        m_series2.at(6 + i)->setVisible(m_series2.at(3 + i)->isVisible());
    m_series2.at(9)->setVisible(m_series2.at(1)->isVisible());
    QLineSeries* weight = m_series2.at(0);
    QValueAxis* wanted = m_series2.at(1)->isVisible() ? m_right2 : m_left2;
    if (!weight->attachedAxes().contains(wanted)) {
        weight->detachAxis(wanted == m_right2 ? m_left2 : m_right2);
        weight->attachAxis(wanted);
    }
    for (int i = 0; i < 6; ++i)
        markLegend(m_chart2, m_series2.at(i));
    for (QLineSeries* s : m_series4)
        markLegend(m_chart4, s);
    // The norm lines stay out of the legend, shown or not.
    for (int i = 6; i < m_series2.size(); ++i)
        for (QLegendMarker* marker : m_chart2->legend()->markers(m_series2.at(i)))
            marker->setVisible(false);
    fitAxes(m_chart2);
    fitAxes(m_chart4);
}

void StatsPage::showHint(QChartView* view, const QPointF& point, bool state)
{
    if (!state) {
        QToolTip::hideText();
        m_lastHint.clear();
        return;
    }
    const StatsSeries& d = m_result.series;
    if (d.dates.isEmpty())
        return;
    // The hint names the day nearest to the pointer and the series' value there.
    auto* series = qobject_cast<QLineSeries*>(sender());
    int nearest = 0;
    for (int i = 1; i < d.dates.size(); ++i)
        if (std::fabs(msecs(d.dates.at(i)) - point.x()) < std::fabs(msecs(d.dates.at(nearest)) - point.x()))
            nearest = i;
    double value = point.y();
    if (series && nearest < series->count())
        value = series->at(nearest).y();
    const QString text =
        truncDigits(1, value) + QStringLiteral(" (") + d.labels.value(nearest) + QLatin1Char(')');
    if (text == m_lastHint && QToolTip::isVisible())
        return;
    m_lastHint = text;
    QToolTip::showText(QCursor::pos() + QPoint(12, 12), text, view, {}, 3000);
}

void StatsPage::StringGrid2SelectCell(int row)
{
    const PieShares p =
        pieShares(m_result.grid, row, KcalFactors::forRounding(m_ws.session.settings.roundEnergyFactors));
    m_pie->clear();
    Chart3->chart()->setTitle(p.valid ? p.title : QStringLiteral("Баланс БЖУ (% ккал)"));
    const double total = p.protein + p.fat + p.carbs;
    if (!p.valid || total <= 0)
        return;
    const std::pair<QString, std::pair<double, QColor>> slices[] = {
        {QStringLiteral("Белки"), {p.protein, kProtein}},
        {QStringLiteral("Жиры"), {p.fat, kFat}},
        {QStringLiteral("Углеводы"), {p.carbs, kCarbs}}};
    for (const auto& [name, v] : slices) {
        QPieSlice* slice = m_pie->append(
            QString::number(std::lround(v.first * 100 / total)) + QStringLiteral(" %"), v.first);
        slice->setColor(v.second);
        slice->setLabelVisible(true);
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        slice->setLabelColor(Qt::black);
        // The legend names the nutrient; the slice shows its share.
        for (QLegendMarker* marker : Chart3->chart()->legend()->markers(m_pie))
            if (static_cast<QPieLegendMarker*>(marker)->slice() == slice)
                marker->setLabel(name);
    }
    // The new slices' legend entries in the skin's text colour.
    Chart3->chart()->legend()->setLabelColor(Chart3->palette().color(QPalette::Text));
}

void StatsPage::StringGrid2MouseDown(int row, int c, Qt::MouseButton button, const QPoint& globalPos)
{
    const bool day = isStatsDayRow(m_result.grid, row);
    p1->setEnabled(day);
    N51->setEnabled(day);
    if (!day)
        return;
    StringGrid2->setCurrentIndex(m_model->index(m_model->modelRow(row), qMax(0, c)));
    if (button != Qt::LeftButton)
        return;
    if (c == col(StatCol::Delete))
        deleteDay(row);
    else if (c == col(StatCol::Comment))
        editComment(row, globalPos);
}

void StatsPage::deleteDay(int row)
{
    const QDate date = rowDate(row);
    if (!m_ws.session.prompts.confirm(QStringLiteral("Удалить без возврата данные за ") + formatDate(date) +
                                      QLatin1Char('?')))
        return;
    if (!deleteDayFile(m_ws.session.profileFolder(), date))
        m_ws.session.prompts.error(QStringLiteral("Не удалось удалить файл ") +
                                   dayFilePath(m_ws.session.profileFolder(), date));
    rebuild();
}

void StatsPage::editComment(int row, const QPoint& globalPos)
{
    saveOpenDay(m_ws.session, m_ws.day);
    const QDate date = rowDate(row);
    m_form19->ask(globalPos, m_result.grid.at(row, col(StatCol::Comment)), [this, date](const QString& text) {
        QString error;
        const QString folder = m_ws.session.profileFolder();
        if (!writeDayComment(folder, date, text, fallbackCodepage(m_ws.session), &error)) {
            reportWriteFailure(m_ws.session.prompts, dayFilePath(folder, date), error);
            return;
        }
        for (int r = 1; r < m_result.grid.rowCount(); ++r)
            if (rowDate(r) == date) {
                m_result.grid.setCell(r, col(StatCol::Comment), storableField(text));
                m_model->refreshRow(r);
            }
        if (m_ws.day.date == date)
            m_ws.reloadDay();
    });
}

void StatsPage::applyMainInfo()
{
    const bool only = statShowOnlyMainInfo->isChecked();
    const std::pair<StatCol, int> restore[] = {{StatCol::ProteinPerKg, 40},
                                               {StatCol::FatPerKg, 40},
                                               {StatCol::CarbsPerKg, 40},
                                               {StatCol::Deficit, 60},
                                               {StatCol::Comment, 120}};
    for (const auto& [c, width] : restore) {
        StringGrid2->setColumnHidden(col(c), only);
        if (!only)
            m_columns->setWidth(col(c), width);
    }
    // Without the comment the dates take its room; the delete icon keeps its narrow column.
    StringGrid2->horizontalHeader()->setSectionResizeMode(
        col(StatCol::Date), only ? QHeaderView::Stretch : QHeaderView::Interactive);
    if (!only)
        m_columns->setWidth(col(StatCol::Date), m_columns->widths().at(col(StatCol::Date)));
    fitComment();
}

int StatsPage::currentGridRow() const
{
    const QModelIndex cur = StringGrid2->currentIndex();
    return cur.isValid() ? m_model->gridRow(cur.row()) : -1;
}

QDate StatsPage::rowDate(int row) const
{
    return parseDate(m_result.grid.at(row, col(StatCol::Date))).value_or(QDate());
}

int StatsPage::period() const
{
    return m_period;
}

QDate StatsPage::dateField(const QLineEdit* edit) const
{
    const QString t = edit->text().trimmed();
    return t.size() == 10 ? parseDate(t).value_or(QDate()) : QDate();
}

void StatsPage::profileOpened()
{
    const ProfileSettings& s = m_ws.session.settings;
    {
        const QSignalBlocker block(sComboBox3);
        m_period = isStatDays(s.statDays) ? s.statDays.toInt() : kDefaultStatDays;
        sComboBox3->setCurrentText(QString::number(m_period));
    }
    {
        const QSignalBlocker block(statShowOnlyMainInfo);
        statShowOnlyMainInfo->setChecked(s.statMainOnly);
    }
    applyMainInfo();
    m_columns->setWidths(statWidths(s.statColumnWidths));
    // The curves the user chose to show: weight, calories, burned.
    for (int i = 0; i < 3; ++i)
        m_series2.at(i)->setVisible(s.weightSeries[i]);
    followActivity();
    if (isVisible())
        rebuild();
    else
        m_ws.showStatisticsLine(); // the profile's goal distance came after the log-in's scan
}

void StatsPage::storeSettings()
{
    ProfileSettings& s = m_ws.session.settings;
    // The last period the field held; a period of no days is not kept.
    s.statDays = QString::number(m_period);
    s.statMainOnly = statShowOnlyMainInfo->isChecked();
    s.statColumnWidths = storedStatWidths(m_columns->widths(), m_columns->hidden());
    for (int i = 0; i < 3; ++i)
        s.weightSeries[i] = m_series2.at(i)->isVisible();
}

void StatsPage::profileClosed()
{
    ++m_generation;
    m_cancel->store(true);
    m_pending = false;
    m_result = StatsResult();
    m_result.grid.appendRow(statisticsHeaders());
    m_result.grid.appendRow();
    m_model->setGrid(&m_result.grid);
    fillCharts();
    StringGrid2SelectCell(-1);
}

} // namespace kk
