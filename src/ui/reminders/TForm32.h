#pragma once

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QTime>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimeEdit;
class QToolButton;

namespace kk {

class Workspace;

// A clock face `size` pixels wide in the palette's colours.
QIcon clockIcon(const QPalette& palette, int size);

// "Время": six preset meal times, each with "Выбрать", and the clock that takes the current
// time. A choice goes to the diary's time field through timeChosen() and closes the window.
// The times come from the workspace's meal times each time the window opens and go back
// when it closes. Borderless; the header drags it.
class TForm32 : public QWidget {
    Q_OBJECT
public:
    explicit TForm32(Workspace& ws, QWidget* parent = nullptr);

    // Shows the window with its top left corner at `globalPos`, kept on the screen.
    void popup(const QPoint& globalPos);

    QLabel* header = nullptr; // "Выбрать время"
    QList<QTimeEdit*> pickers;
    QList<QPushButton*> chooseButtons;
    QToolButton* clock = nullptr;
    QLabel* note = nullptr;
    QPushButton* closeButton = nullptr;

Q_SIGNALS:
    void timeChosen(const QTime& time);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(const QTime& time);
    void readTimes();
    void storeTimes();

    Workspace& m_ws;
    QPoint m_dragFrom;
    bool m_dragging = false;
};

} // namespace kk
