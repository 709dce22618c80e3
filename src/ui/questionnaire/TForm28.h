#pragma once

#include "health/questionnaire.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kk {

class PhotoView;
class Workspace;

// "Анкета клиента": a card about the person behind the open profile, with the profile's
// first photo. Not modal; it can switch the program to another profile.
class TForm28 : public QDialog {
    Q_OBJECT
public:
    explicit TForm28(Workspace& ws, QWidget* parent = nullptr);

    // Fills the card from the open profile, selects it in the profile list and shows the window.
    void open() override;
    // The card as typed.
    ClientCard typedCard() const;

    // "Сохранить изменения".
    void sBitBtn3Click();
    // "Загрузить другой профиль": asks the main window to open the chosen profile.
    void sBitBtn2Click();
    // "Обновить дату": the second date becomes today.
    void sSpeedButton1Click();
    // "Копировать", "Печать", "Сохранить в PDF".
    void copyCard();
    void printCard();
    void savePdf();

    QLineEdit* sEdit1 = nullptr;     // "ФИО"
    QLineEdit* sEdit2 = nullptr;     // "Адрес"
    QLineEdit* sEdit3 = nullptr;     // "Телефон"
    QLineEdit* sEdit4 = nullptr;     // "E-mail"
    QLineEdit* sEdit5 = nullptr;     // "Хрон. болезни"
    QLineEdit* sEdit6 = nullptr;     // "Спорт"
    QLineEdit* sEdit7 = nullptr;     // second phone
    QLineEdit* sSpinEdit1 = nullptr; // "Начальный вес"
    QLineEdit* sSpinEdit2 = nullptr; // "Вес сейчас"
    QLineEdit* sSpinEdit3 = nullptr; // "Возраст"
    QDateEdit* sDateEdit1 = nullptr;
    QDateEdit* sDateEdit2 = nullptr;
    QPlainTextEdit* sMemo1 = nullptr;
    QLineEdit* sEdit8 = nullptr; // the print header
    PhotoView* Image1 = nullptr;
    QComboBox* sComboBox1 = nullptr;      // profiles
    QPushButton* sBitBtn3 = nullptr;      // "Сохранить изменения"
    QPushButton* sBitBtn1 = nullptr;      // "Отменить"
    QPushButton* sBitBtn2 = nullptr;      // "Загрузить другой профиль"
    QToolButton* sSpeedButton1 = nullptr; // "Обновить дату"
    QPushButton* copyButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* pdfButton = nullptr;

Q_SIGNALS:
    // The user chose another profile than the open one.
    void otherProfileRequested(const QString& name);

private:
    void build();
    // The fields, the picture and the profile list as the open profile has them.
    void fill();
    // Image1: the first photo of the open profile, hidden without one.
    void showPicture();
    QList<QLineEdit*> lineFields() const;
    void setDate(QDateEdit* edit, const QString& text);
    QString dateText(const QDateEdit* edit) const;

    Workspace& m_ws;
};

} // namespace kk
