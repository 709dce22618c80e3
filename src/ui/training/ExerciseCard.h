#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QVBoxLayout;

namespace kk {

class BodyMap;
class Workspace;

// The card of one exercise: its name, the user's picture from "data/ex/" or else the body
// map, the muscles with their degrees, the description and the link to a video.
class ExerciseCard : public QWidget {
    Q_OBJECT
public:
    explicit ExerciseCard(Workspace& ws, QWidget* parent = nullptr);

    // Shows the exercise at `position` of the exercise list; an empty card outside it.
    void showExercise(int position);
    void clear();
    int position() const { return m_position; }

    QLabel* nameLabel = nullptr;
    QStackedWidget* pictureStack = nullptr;
    QLabel* Image10 = nullptr; // the user's picture
    BodyMap* bodyMap = nullptr;
    QWidget* muscleList = nullptr;
    QTextBrowser* description = nullptr;
    QPushButton* sBitBtn40 = nullptr; // "Ссылка"
    // The card's controls as Tab reaches them: the muscles, the description, the link.
    QList<QWidget*> readingOrder() const;

Q_SIGNALS:
    // A muscle line was clicked: its text (the group, or "group : muscle").
    void muscleClicked(const QString& text);
    // The muscle buttons were made anew (their place in the Tab order with them).
    void musclesShown();

private:
    void openLink();
    void setPicture(const QString& path);

    Workspace& m_ws;
    QVBoxLayout* m_muscleRows = nullptr;
    int m_position = -1;
    QString m_link;
};

} // namespace kk
