#pragma once

#include "core/printtable.h"

#include <QDate>
#include <QWidget>

#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kk {

class DayStars;
class DiaryGrid;
class EntryPanel;
class SearchPanel;
class SummaryPanel;
class TForm15;
class TForm16;
class TForm17;
class TForm19;
class TForm5;
class TemplateBar;
class Workspace;

// The main window's page "Приемы пищи": the open day's diary `sg` with its date, weight
// and comment, the entry fields with the product search `Edit2` and its panel `pc2`, and
// the gauges and labels against the norms. The page binds controls to the workspace's
// day; every change goes through the day's owner, whose announcement redraws the page once.
class MealsPage : public QWidget {
    Q_OBJECT
public:
    explicit MealsPage(Workspace& ws, QWidget* parent = nullptr);
    ~MealsPage() override;

    // After a log-in, once the day's owner holds the chosen day: fills every control.
    void profileOpened();
    // The profile was closed: empties the page.
    void profileClosed();
    // The open day or the norms changed (entries, water, activities, limit): redraw.
    void refreshDay();
    // Options of the settings window that show, hide or colour parts of the page.
    void applySettings();
    // Column widths into the session's settings, before they are saved.
    void storeColumnWidths();
    // Shows another day, as the date field does ("Перейти на выбранный день").
    void goToDay(const QDate& date);
    // The statistics found the last filled day (invalid: none).
    void setLastFilledDay(const QDate& date);
    // Escape of the main window and leaving the page: the search panel and small windows go.
    void hideTransient();

    TForm15* form15() const { return m_form15; }
    TForm16* form16() const { return m_form16; }
    TForm19* form19() const { return m_form19; }
    TForm5* waterWindow() const { return m_form5; }
    // "Порции", created at its first use. A window of its own, not a child of the page, so
    // that its fields (gram1, sg ...) never shadow the page's when looked up by name.
    TForm17* portionsWindow();

    QPushButton* sBitBtn30 = nullptr; // previous day
    QDateEdit* sDateEdit1 = nullptr;
    QPushButton* sBitBtn45 = nullptr; // next day
    QLineEdit* sEdit6 = nullptr;      // "Сегодня мой Вес"
    QPushButton* sBitBtn85 = nullptr; // "К": the day's comment
    // Sharing and exchange of the day.
    QPushButton* sBitBtn44 = nullptr; // "Копировать для форума [bbcode]"
    QPushButton* sBitBtn11 = nullptr; // "Выложить рацион и получить ссылку"
    QPushButton* sBitBtn74 = nullptr; // export to CSV
    QPushButton* sBitBtn75 = nullptr; // import from CSV
    SummaryPanel* summary = nullptr;
    EntryPanel* entry = nullptr;
    DiaryGrid* sg = nullptr;
    SearchPanel* pc2 = nullptr;
    DayStars* stars = nullptr;
    TemplateBar* templates = nullptr; // sComboBox8 and its buttons

    // The date field's change: loads the chosen day.
    void sDateEdit1Change();
    void sBitBtn30Click();
    void sBitBtn45Click();
    // Leaving "Сегодня мой Вес".
    void sEdit6Exit();
    void sBitBtn85Click();
    // "Настроить порции / добавить новую порцию": the portions of the searched product.
    void sBitBtn13Click();

    // Printing and pictures of the day.
    QPushButton* sBitBtn12 = nullptr;  // "Печать"
    QPushButton* sBitBtnPdf = nullptr; // "Сохранить в PDF"
    QPushButton* sBitBtn78 = nullptr;  // "Сделать скриншот"
    // The day's diary as printed: the questionnaire's print header above the grid's shown
    // columns, without the meal number and the picture columns.
    PrintTable printTable() const;
    // "Печать": the print preview of the diary.
    void sBitBtn12Click();
    // "Сохранить в PDF": the same pages into a PDF file.
    void savePdf();

Q_SIGNALS:
    // "Добавить новый продукт" of the search panel: the Products tab takes over.
    void newProductRequested();
    // The screenshot button: the main window takes the picture of the shown tab.
    void screenshotRequested();
    // "Синхронизация (Ctrl+Shift+S)": the synchronisation window opens.
    void syncRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildDayRow();
    QWidget* buildShareRow();
    QWidget* buildOutputButtons();
    void showDay();
    void placeSearchPanel();
    void placeSummary();

    Workspace& m_ws;
    TForm15* m_form15 = nullptr;
    TForm16* m_form16 = nullptr;
    TForm19* m_form19 = nullptr;
    TForm5* m_form5 = nullptr;
    std::unique_ptr<TForm17> m_form17;
    QLabel* m_weightLabel = nullptr;
    QVBoxLayout* m_layout = nullptr;
    bool m_filling = false;
};

} // namespace kk
