#pragma once

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kk {

class ExerciseCard;
class ExerciseChooser;
class Workspace;

// "Добавить упражнение в базу": the user's own exercises of "userex2.csv". Every addition and
// deletion is written at once by the exercise list's owner; closing reads the bases again.
class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(Workspace& ws, QWidget* parent = nullptr);

    // Clears the fields, centres the window on its parent and shows it modally.
    void openBase();

    QLineEdit* sEdit1 = nullptr;          // name
    QList<QComboBox*> degreeBoxes;        // one per muscle group, "" or "1".."3"
    QLineEdit* sEdit12 = nullptr;         // picture file name
    QPushButton* sSpeedButton1 = nullptr; // choose a picture
    QLineEdit* sEdit13 = nullptr;         // description
    QLineEdit* sEdit2 = nullptr;          // link
    QPushButton* sSpeedButton3 = nullptr; // "Добавить"
    QTableWidget* StringGrid5 = nullptr;  // the user's exercises
    QPushButton* closeButton = nullptr;   // "Закрыть"
    // The exercise list beside the form: what the base holds already, and a starting point.
    ExerciseChooser* chooser = nullptr;
    ExerciseCard* card = nullptr;

    void sSpeedButton1Click();
    void sSpeedButton3Click();

    void done(int result) override;

private:
    void buildGrid(); // the user's exercises with their delete column
    void fillGrid();
    void gridClicked(int row, int column);
    void clearFields();
    // Fills the form from the exercise at `position` for a new one to start from.
    void startFrom(int position);

    Workspace& m_ws;
};

} // namespace kk
