#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace kk {

class Workspace;

// The main window's page "Форум": where the open day is shared. Live previews of the day's
// forum table (its BB code shown as a table), of its HTML table and of the workout's forum
// text, each with its copy button, and "Выложить рацион и получить ссылку" with the link it
// gives. The page follows the day, its norms and the settings.
class ForumPage : public QWidget {
    Q_OBJECT
public:
    explicit ForumPage(Workspace& ws, QWidget* parent = nullptr);

    // Draws the three previews from the open day again.
    void refresh();

    QTextBrowser* forumPreview = nullptr;
    QPushButton* sBitBtn44 = nullptr; // "Копировать для форума [bbcode]"
    QTextBrowser* htmlPreview = nullptr;
    QPushButton* copyHtml = nullptr; // "Копировать HTML"
    QTextBrowser* workoutPreview = nullptr;
    QPushButton* copyWorkout = nullptr;
    QPushButton* sBitBtn11 = nullptr; // "Выложить рацион и получить ссылку"
    QLineEdit* Edit1 = nullptr;       // the link

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* section(const QString& caption, QTextBrowser*& preview, QPushButton*& button,
                     const QString& buttonText, const QString& objectName);

    Workspace& m_ws;
};

} // namespace kk
