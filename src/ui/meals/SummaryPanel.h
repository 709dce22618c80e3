#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace kk {

struct DayNorms;
struct DaySummary;
struct ProfileSettings;

// The gauges and labels of the Meals page that compare the day with the norms: kcal
// (sGauge1, slabel13, Label300), protein, fat and carbohydrates (gauge, norm, percentage
// and excess labels), bread units, glycaemic load, animal fats and water.
class SummaryPanel : public QWidget {
    Q_OBJECT
public:
    explicit SummaryPanel(QWidget* parent = nullptr);

    // Gauge maxima from the norms, gauge colours from the settings.
    void applyNorms(const DayNorms& norms, int waterNorm, const ProfileSettings& settings);
    // The result of the day's last recalculation.
    void showSummary(const DaySummary& summary, int waterMl);

    QLabel* Label42 = nullptr; // "Калории"
    QProgressBar* sGauge1 = nullptr;
    QLabel* slabel13 = nullptr;
    QLabel* Label300 = nullptr;
    QProgressBar* sGauge2 = nullptr; // protein
    QLabel* slabel14 = nullptr;
    QLabel* label200 = nullptr;
    QLabel* Label100 = nullptr;
    QProgressBar* sGauge4 = nullptr; // fat
    QLabel* slabel19 = nullptr;
    QLabel* Label201 = nullptr;
    QLabel* Label101 = nullptr;
    QProgressBar* sGauge5 = nullptr; // carbohydrates
    QLabel* slabel27 = nullptr;
    QLabel* label202 = nullptr;
    QLabel* Label102 = nullptr;
    QLabel* slabel12 = nullptr; // bread units
    QLabel* GNlabel = nullptr;
    QLabel* sLabel18 = nullptr; // animal fats
    QLabel* sLabel6 = nullptr;  // "Вода"
    QProgressBar* waterGauge = nullptr;

Q_SIGNALS:
    // A click on the water gauge or its label: the water counter opens.
    void waterClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kk
