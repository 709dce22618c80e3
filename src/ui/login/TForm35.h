#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace kk {

// "Загрузка": shown while the product bases load at the first log-in.
class TForm35 : public QDialog {
    Q_OBJECT
public:
    explicit TForm35(QWidget* parent = nullptr);

    // Moves the bar and lets the window repaint between records.
    void setProgress(int done, int total);

    QLabel* sLabel1 = nullptr;
    QProgressBar* sGauge1 = nullptr;
};

} // namespace kk
