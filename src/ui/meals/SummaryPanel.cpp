/*
 * Builds the Meals page's day summary: four columns (kcal, protein, fat, carbohydrates), each with
 * a caption and amount, a gauge, and a percentage line, next to a water column and a full-width
 * animal-fats line. applyNorms sets each gauge's maximum and colour. showSummary then fills the
 * gauges and labels from a DaySummary. Because setGauge clamps against the bar's current maximum,
 * the norms should be applied before a summary is shown. Presses on the water gauge or its caption
 * reach eventFilter, which emits waterClicked.
 */
#include "ui/meals/SummaryPanel.h"

#include "core/colortext.h"
#include "core/profilesettings.h"
#include "diary/totalstypes.h"
#include "health/roundint.h"
#include "health/watercounter.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include <array>

namespace kk {

namespace {

// Each gauge starts with range 0..1 and value 0, so it is empty until applyNorms gives it a
// maximum; its height is one font line minus two pixels.
QProgressBar* gauge(const char* name, QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setTextVisible(false);
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setFixedHeight(parent->fontMetrics().height() - 2);
    bar->setMinimumWidth(120);
    return bar;
}

QLabel* label(const char* name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // A long amount is cut at the label's edge; it never widens the window.
    l->setMinimumWidth(1);
    return l;
}

// QProgressBar ignores values outside its range; a day over its norm shows a full gauge.
void setGauge(QProgressBar* bar, int value)
{
    bar->setValue(qBound(bar->minimum(), value, bar->maximum()));
    // The gauge's own whole units, shown as its hint.
    bar->setToolTip(QString::number(value) + QStringLiteral(" / ") + QString::number(bar->maximum()));
}

// A norm that rounds to -70 becomes a maximum of 70, and one that rounds to 0 becomes 1.
void setMaximum(QProgressBar* bar, double max)
{
    // A gauge counts in whole units and needs a range of at least one.
    bar->setMaximum(qMax(1, int(qAbs(roundToInt(max)))));
}

// The colour only paints the bar's chunk, and setStyleSheet replaces whatever sheet the bar had
// before.
void colorGauge(QProgressBar* bar, const QString& stored, const QColor& fallback)
{
    const QColor c = colorFromText(stored, fallback);
    bar->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: %1; }").arg(c.name()));
}

} // namespace

SummaryPanel::SummaryPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SummaryPanel"));
    Label42 = label("Label42", this);
    Label42->setText(QStringLiteral("Калории"));
    sGauge1 = gauge("sGauge1", this);
    slabel13 = label("slabel13", this);
    Label300 = label("Label300", this);
    sGauge2 = gauge("sGauge2", this);
    slabel14 = label("slabel14", this);
    label200 = label("label200", this);
    Label100 = label("Label100", this);
    sGauge4 = gauge("sGauge4", this);
    slabel19 = label("slabel19", this);
    Label201 = label("Label201", this);
    Label101 = label("Label101", this);
    sGauge5 = gauge("sGauge5", this);
    slabel27 = label("slabel27", this);
    label202 = label("label202", this);
    Label102 = label("Label102", this);
    slabel12 = label("slabel12", this);
    GNlabel = label("GNlabel", this);
    sLabel18 = label("sLabel18", this);
    // Stays hidden until showSummary receives a non-empty animal-fats text.
    sLabel18->hide();
    sLabel6 = label("sLabel6", this);
    sLabel6->setText(QStringLiteral("Вода"));
    waterGauge = gauge("waterGauge", this);
    // Unlike the nutrient gauges, the water gauge prints its value as millilitres, so it is four
    // pixels taller than they are.
    waterGauge->setTextVisible(true);
    waterGauge->setFormat(QStringLiteral("%v мл"));
    waterGauge->setFixedHeight(fontMetrics().height() + 2);
    // applyNorms never recolours the water gauge, so the colouring made here, with no stored text
    // and a fixed fallback, remains.
    colorGauge(waterGauge, QString(), QColor(80, 160, 230));
    // Filtering both widgets lets eventFilter turn a press on either into waterClicked; the hand
    // cursor marks them as clickable.
    for (QWidget* w : std::initializer_list<QWidget*>{waterGauge, sLabel6}) {
        w->installEventFilter(this);
        w->setCursor(Qt::PointingHandCursor);
    }

    // One column per gauge: caption and amount, gauge, percentage and excess.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(1);
    struct Column {
        QString caption;
        QLabel* captionLabel;
        QLabel* amount;
        QProgressBar* bar;
        QLabel* percent;
        QLabel* excess;
    };
    // The kcal column reuses Label42 and has no excess label; each nutrient column gets a new bold
    // caption label made in the loop.
    const Column columns[] = {
        {QString(), Label42, slabel13, sGauge1, Label300, nullptr},
        {QStringLiteral("Белки"), nullptr, slabel14, sGauge2, label200, Label100},
        {QStringLiteral("Жиры"), nullptr, slabel19, sGauge4, Label201, Label101},
        {QStringLiteral("Углеводы"), nullptr, slabel27, sGauge5, label202, Label102},
    };
    int c = 0;
    for (const Column& col : columns) {
        QLabel* cap = col.captionLabel ? col.captionLabel : new QLabel(col.caption, this);
        QFont bold = cap->font();
        bold.setBold(true);
        cap->setFont(bold);
        auto* top = new QHBoxLayout;
        top->addWidget(cap);
        top->addStretch(1);
        top->addWidget(col.amount);
        grid->addLayout(top, 0, c);
        grid->addWidget(col.bar, 1, c);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(col.percent);
        bottom->addStretch(1);
        // Only the nutrient columns have an excess label, and it is drawn in red.
        if (col.excess) {
            col.excess->setStyleSheet(QStringLiteral("color: red;"));
            bottom->addWidget(col.excess);
        }
        grid->addLayout(bottom, 2, c);
        grid->setColumnStretch(c, 1);
        ++c;
    }
    // After the loop c is 4, so water sits in row 0 and the bread-unit and glycaemic labels in row
    // 1 of a fifth column.
    auto* water = new QHBoxLayout;
    water->setSpacing(6);
    water->addWidget(sLabel6);
    water->addWidget(waterGauge, 1);
    grid->addLayout(water, 0, c);
    auto* extra = new QHBoxLayout;
    extra->addWidget(slabel12);
    extra->addSpacing(10);
    extra->addWidget(GNlabel);
    extra->addStretch(1);
    grid->addLayout(extra, 1, c);
    // The animal-fats line takes row 3 across all c + 1 = 5 columns.
    grid->addWidget(sLabel18, 3, 0, 1, c + 1);
    grid->setColumnStretch(c, 1);
}

void SummaryPanel::applyNorms(const DayNorms& norms, int waterNorm, const ProfileSettings& settings)
{
    setMaximum(sGauge1, norms.limit);
    setMaximum(sGauge2, norms.protein);
    setMaximum(sGauge4, norms.fat);
    setMaximum(sGauge5, norms.carbs);
    // The water norm is already whole millilitres, so it skips the rounding; qMax still keeps the
    // range at least 1.
    waterGauge->setMaximum(qMax(1, waterNorm));
    // The settings store colours in the order protein, fat, carbohydrates, kcal, which differs
    // from the on-screen order.
    colorGauge(sGauge2, settings.gaugeColors[0], defaultGaugeColor(0));
    colorGauge(sGauge4, settings.gaugeColors[1], defaultGaugeColor(1));
    colorGauge(sGauge5, settings.gaugeColors[2], defaultGaugeColor(2));
    colorGauge(sGauge1, settings.gaugeColors[3], defaultGaugeColor(3));
}

void SummaryPanel::showSummary(const DaySummary& s, int waterMl)
{
    setGauge(sGauge1, s.kcalGauge);
    slabel13->setText(s.eatenKcalText);
    slabel13->setToolTip(s.eatenKcalHint);
    Label42->setToolTip(s.nutrientKcalHint);
    Label300->setText(s.limitStateText);
    // Black stands for the normal text colour, which a dark skin makes light.
    Label300->setStyleSheet(s.limitStateColor == QColor(Qt::black)
                                ? QString()
                                : QStringLiteral("color: %1;").arg(s.limitStateColor.name()));
    // The four widgets must stay in the order gauge, amount, percentage, excess, because the loop
    // casts them by position.
    const std::pair<const NutrientView*, std::array<QWidget*, 4>> nutrients[] = {
        {&s.protein, {sGauge2, slabel14, label200, Label100}},
        {&s.fat, {sGauge4, slabel19, Label201, Label101}},
        {&s.carbs, {sGauge5, slabel27, label202, Label102}},
    };
    for (const auto& [view, w] : nutrients) {
        setGauge(static_cast<QProgressBar*>(w[0]), view->gauge);
        static_cast<QLabel*>(w[1])->setText(view->norm);
        static_cast<QLabel*>(w[2])->setText(view->percent);
        static_cast<QLabel*>(w[3])->setText(view->excess);
        // The excess label shows only when the day has an excess text.
        w[3]->setVisible(!view->excess.isEmpty());
    }
    slabel12->setText(s.breadUnitsLabel);
    GNlabel->setText(s.glycLoadLabel);
    sLabel18->setText(s.animalFatsLabel);
    sLabel18->setVisible(!s.animalFatsLabel.isEmpty());
    setGauge(waterGauge, waterMl);
    // This replaces the plain "value / maximum" hint that setGauge just set.
    waterGauge->setToolTip(waterText(waterMl, waterGauge->maximum()));
}

bool SummaryPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The press is not consumed: the base filter's result is returned, so the widgets still get
    // the event.
    if (event->type() == QEvent::MouseButtonPress && (watched == waterGauge || watched == sLabel6))
        Q_EMIT waterClicked();
    return QWidget::eventFilter(watched, event);
}

} // namespace kk
