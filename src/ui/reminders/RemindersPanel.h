#pragma once

#include <QGroupBox>

class QCompleter;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimeEdit;

namespace kk {

class ScaledColumns;
class TForm16;
class TForm19;
class Workspace;

// "Напоминания (на каждый день)": a new reminder's time sTimePicker3, text napom and comment
// sedit30 with "Добавить", and the reminder grid memory. The reminders belong to the
// workspace's owner; the panel calls its operations and redraws on its changes.
class RemindersPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit RemindersPanel(Workspace& ws, QWidget* parent = nullptr);

    QTimeEdit* sTimePicker3 = nullptr;
    QLineEdit* napom = nullptr;
    QLineEdit* sedit30 = nullptr;
    QPushButton* sBitBtn37 = nullptr; // "Добавить"
    QTableView* memory = nullptr;
    TForm16* timeWindow = nullptr;
    TForm19* textWindow = nullptr;

    // "Добавить".
    void sBitBtn37Click();
    // A press on the grid at `pos` of its viewport with `button`; `globalPos` places the
    // editing windows.
    void memoryMouseDown(Qt::MouseButton button, const QPoint& pos, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void loadSuggestions();
    void showResult(bool ok, const QString& message);

    Workspace& m_ws;
    class ReminderModel* m_model = nullptr;
    ScaledColumns* m_columns = nullptr;
    QCompleter* m_completer = nullptr;
};

} // namespace kk
