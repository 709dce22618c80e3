#pragma once

#include "features/alarms.h"

#include <QMainWindow>
#include <QRect>

class QAction;
class QComboBox;
class QFont;
class QLabel;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;

namespace kk {

class BurnerPage;
class MealsPage;
class ProductsPage;
class ProfilePage;
class StatsPage;
class MeasurementsPage;
class ReadingsPage;
class ForumPage;
class InfoPage;
class PhotosPage;
class TForm28;
class TrainingPage;
class TForm3;
class TForm31;
class TForm33;
class TForm35;
class TForm21;
class TForm10;
class TForm18;
class TForm34;
class Workspace;
struct Session;

// The main window "Калькулятор калорий Маво": hosts the eleven pages, the menus, the status
// line, the tray icon and the profile windows. The pages talk through the workspace.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Workspace& workspace, QWidget* parent = nullptr);

    TForm3* profileWindow() const { return m_form3; }
    TForm31* passwordWindow() const { return m_form31; }
    TForm35* loadingWindow() const { return m_form35; }
    // The settings window, created at its first opening.
    TForm21* settingsWindow();
    // The pages, each created when its tab is first shown or something first needs it; a page
    // created while a profile is open shows that profile at once.
    ProfilePage* profilePage();
    MealsPage* mealsPage();
    BurnerPage* burnerPage();
    StatsPage* statsPage();
    MeasurementsPage* measurementsPage();
    ReadingsPage* readingsPage();
    ForumPage* forumPage();
    InfoPage* infoPage();
    PhotosPage* photosPage();
    // "Анкета клиента", created at its first opening.
    TForm28* questionnaireWindow();
    // Opens the questionnaire (not modal).
    void openQuestionnaire();
    // The questionnaire's "Загрузить другой профиль": saves and closes the open profile and
    // opens `name`; a profile with a password is entered through the profile window.
    void openOtherProfile(const QString& name);
    TrainingPage* trainingPage();
    ProductsPage* productsPage();
    // The product mixer, created at its first opening.
    TForm10* mixerWindow();

    // Opens the product mixer: empty for an empty name, else with that dish's recipe loaded
    // (modally).
    void openMixer(const QString& recipeName);
    // "Добавить новый продукт": the Products tab with the cursor in the new product's name.
    void showNewProduct();

    // "Сделать скриншот": the window with the caption line as a PNG file and on the clipboard,
    // under a name proposed by the shown tab.
    void takeScreenshot();
    QPushButton* sBitBtn86 = nullptr; // the screenshot button of the status line
    // "Синхронизация", created at its first opening; the exchange window, made with the main window.
    TForm18* syncWindow();
    TForm34* exchangeWindow() const { return m_form34; }
    void openSync();

    // Saves the open profile when a newer copy takes over.
    void saveForHandOver();

    // First showing: the profile window, modally.
    void firstShow();
    // Before the first log-in the main window appears only once the event loop runs, so the
    // profile window comes first; it then stays in front.
    void setVisible(bool visible) override;
    // "Выбрать профиль": saves, empties the window and returns to the profile window.
    void D2Click();
    // "Удалить профиль".
    void N12Click();

    static const QStringList& pageCaptions();

    // Window geometry from the stored values, moved back onto the screen.
    static QRect correctedGeometry(QRect stored, const QRect& screen);

    QTabWidget* sPageControl1 = nullptr;
    QLabel* Label44 = nullptr;
    QLabel* motivatorLabel = nullptr;
    QLabel* onlineImage = nullptr;    // "Онлайн": the update check reached the server
    QComboBox* sComboBox2 = nullptr;  // skin selector
    QComboBox* sComboBox30 = nullptr; // profile selector: another profile opens the profile window on it

    // The selector's change: applies and remembers the skin.
    void sComboBox2Change();
    // Applies the profile's skin options after a log-in (line 6 and "switch off skins").
    void applySkinSettings();
    // Tabs on the top or the left, with or without captions, as the options say.
    void applyTabSettings();
    QTimer* Timer1 = nullptr; // a new phrase every 15 s
    QTimer* Timer8 = nullptr; // time since the last food, every second

    // Timer8's work: the hint and the status text.
    void Timer8Timer();
    QTimer* Timer2 = nullptr; // the alarm check, every second
    // Timer2's work: once a minute, the alarm due on the clock rings.
    void Timer2Timer();
    // The alarm window, made at the first alarm.
    TForm33* alarmWindow() const { return m_form33; }
    QSystemTrayIcon* TrayIcon1 = nullptr;

    // Point size of the window and its grids (at least 1).
    void setFontSize(int points);
    int fontSize() const;
    // "Размер шрифта +/-" and Ctrl++/Ctrl+-/Ctrl+0: the size by `step` points within
    // kMinFontSize..kMaxFontSize, step 0 the standard size; kept in the machine store at once.
    void zoomFont(int step);
    static constexpr int kMinFontSize = 6;
    static constexpr int kMaxFontSize = 32;

    // Alt+Left/Alt+Right: opens the day `days` before or after the open one.
    void stepDay(int days);
    // Ctrl+F: the cursor into the search field of the open page, when it has one.
    void focusSearch();
    // Ctrl+P: presses the open page's shown "Печать".
    void printPage();

    // Shows the window again from the tray.
    void restoreFromTray();
    // Applies the stored geometry once, before the first showing.
    void applyStoredGeometry();
    // Saves the open profile and the window values (close path).
    void saveAll();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    // "Копировать рацион для форума", the meal export and import, the statistics export.
    void addShareMenuItems(QMenu* menu);
    // The tray icon with its menu.
    void buildTray();
    // The profile and skin selectors at the right of the menu bar.
    void buildCornerSelectors();
    // The page of tab `index`, created when it is not yet.
    void buildPage(int index);
    QWidget* placePage(QWidget* page, int index);
    static void applyGridFont(QWidget* root, const QFont& f);
    // The window-wide keys with their menu items.
    void buildKeys();
    // The search field of the open page, or null.
    QWidget* searchField();
    // The buttons of the built pages name their keys in their hints.
    void showKeysInHints();
    void applyTabFont();

    Workspace& m_ws;
    ProfilePage* m_profilePage = nullptr;
    MealsPage* m_mealsPage = nullptr;
    BurnerPage* m_burnerPage = nullptr;
    StatsPage* m_statsPage = nullptr;
    MeasurementsPage* m_measurementsPage = nullptr;
    ReadingsPage* m_readingsPage = nullptr;
    ForumPage* m_forumPage = nullptr;
    InfoPage* m_infoPage = nullptr;
    PhotosPage* m_photosPage = nullptr;
    TForm28* m_form28 = nullptr;
    TrainingPage* m_trainingPage = nullptr;
    ProductsPage* m_productsPage = nullptr;

    // After a log-in: caption, skin, page and the window shown.
    void profileOpened();
    void showGoalText();
    void fillProfileSelector();
    void sComboBox30Select(const QString& name);
    TForm3* m_form3 = nullptr;
    TForm31* m_form31 = nullptr;
    TForm35* m_form35 = nullptr;
    TForm21* m_form21 = nullptr;
    TForm10* m_form10 = nullptr;
    TForm33* m_form33 = nullptr;
    TForm18* m_form18 = nullptr;
    TForm34* m_form34 = nullptr;
    // A transfer file was unpacked: the profile is read again, unsaved, so nothing held in
    // memory writes over what arrived.
    void transferImported(bool openProfile, const QString& message);
    AlarmCheck m_alarmCheck;
    bool m_closing = false;
    bool m_firstShowing = true; // no showing asked for yet
    bool m_showPending = false; // a first showing waits for the event loop
    QStringList m_phrases;
    QString m_activeSkin;
    bool m_skinPalette = false; // the application's palette is the skin's
    int m_standardFontSize = 0; // the application's, before a stored size is applied
};

} // namespace kk
