#pragma once

#include <QMainWindow>
#include <QRect>

class QAction;
class QLabel;
class QSystemTrayIcon;
class QTabWidget;

namespace kk {

struct Session;

// The main window "Калькулятор калорий Маво" with its eleven pages.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Session& session, QWidget* parent = nullptr);

    static const QStringList& pageCaptions();

    // Window geometry from the stored values, moved back onto the screen.
    static QRect correctedGeometry(QRect stored, const QRect& screen);

    QTabWidget* sPageControl1 = nullptr;
    QLabel* Label44 = nullptr;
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
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void saveDay();

    Session& m_session;
    bool m_closing = false;
};

} // namespace kk
