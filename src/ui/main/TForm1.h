#pragma once

#include <QMainWindow>
#include <QRect>

class QAction;
class QComboBox;
class QLabel;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;

namespace kk {

class Clipboard;
class DriveProbe;
class MealsPage;
class Opener;
class ProfilePage;
class TForm3;
class TForm31;
class TForm35;
struct Session;
struct Workspace;

// The main window "Калькулятор калорий Маво" with its eleven pages.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(Workspace& workspace, Opener& opener, const DriveProbe& drives, Clipboard& clipboard,
           QWidget* parent = nullptr);

    TForm3* profileWindow() const { return m_form3; }
    TForm31* passwordWindow() const { return m_form31; }
    TForm35* loadingWindow() const { return m_form35; }
    ProfilePage* profilePage() const { return m_profilePage; }
    MealsPage* mealsPage() const { return m_mealsPage; }

    // Saves the open profile when a newer copy takes over.
    void saveForHandOver();

    // First showing: the profile window, modally.
    void firstShow();
    // "Выбрать профиль": saves, empties the window and returns to the profile window.
    void D2Click();
    // "Удалить профиль".
    void N12Click();
    // After a log-in: caption and the window shown.
    void profileOpened();

    static const QStringList& pageCaptions();

    // Window geometry from the stored values, moved back onto the screen.
    static QRect correctedGeometry(QRect stored, const QRect& screen);

    QTabWidget* sPageControl1 = nullptr;
    QLabel* Label44 = nullptr;
    QLabel* motivatorLabel = nullptr;
    QComboBox* sComboBox2 = nullptr; // skin selector

    // Names of "skins/*.qss" beside the program, without the extension.
    QStringList skinNames() const;
    // The selector's change: applies and remembers the skin.
    void sComboBox2Change();
    // Applies the profile's skin options after a log-in (line 6 and "switch off skins").
    void applySkinSettings();
    QTimer* Timer1 = nullptr; // a new phrase every 15 s
    QTimer* Timer8 = nullptr; // time since the last food, every second

    // Timer8's work: the hint and the status text.
    void Timer8Timer();
    // The goal text the status label shows off the meals page.
    void setGoalText(const QString& text) { m_goalText = text; }
    QSystemTrayIcon* TrayIcon1 = nullptr;

    // Point size of the window and its grids; no bounds.
    void setFontSize(int points);
    int fontSize() const;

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

    Workspace& m_ws;
    Session& m_session;
    ProfilePage* m_profilePage = nullptr;
    MealsPage* m_mealsPage = nullptr;

    // Copies what the pages hold into the settings before they are written.
    void collectSettings();
    // The Profile tab follows the day's eaten kcal and water.
    void dayTotalsToProfile();
    TForm3* m_form3 = nullptr;
    TForm31* m_form31 = nullptr;
    TForm35* m_form35 = nullptr;
    bool m_closing = false;
    QStringList m_phrases;
    QString m_activeSkin;
    QString m_goalText;
};

} // namespace kk
