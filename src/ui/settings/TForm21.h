#pragma once

#include "core/profilesettings.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QColorDialog;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace kk {

class Workspace;

// "Настройки": the options that change how the other pages show and compute things, on
// pages listed at the left. Every option acts when it changes: the profile's options owner
// takes it into the settings (or the machine store) and announces the change.
class TForm21 : public QDialog {
    Q_OBJECT
public:
    explicit TForm21(Workspace& ws, QWidget* parent = nullptr);

    // Shows the current options, the first page selected.
    void prepare();

    QListWidget* pageList = nullptr;
    QStackedWidget* pages = nullptr;

    // "Общие"
    QCheckBox* tray1 = nullptr;
    QCheckBox* n33 = nullptr;
    QCheckBox* sCheckBox1 = nullptr;
    QComboBox* sComboBox2 = nullptr; // grams per bread unit
    QCheckBox* sCheckBox6 = nullptr;
    QCheckBox* sCheckBox8 = nullptr;
    QCheckBox* sCheckBox20 = nullptr;
    QCheckBox* sCheckBox10 = nullptr;
    QCheckBox* sCheckBox11 = nullptr;
    QCheckBox* sCheckBox17 = nullptr;
    QLineEdit* sEdit1 = nullptr; // alarm sound
    QPushButton* sButton1 = nullptr;
    QComboBox* settingsCodePageBox = nullptr;
    QComboBox* settingsCodePageUse = nullptr;
    QPushButton* sBitBtn1 = nullptr;

    // "Приемы пищи"
    QComboBox* sComboBox25 = nullptr;
    QCheckBox* D3 = nullptr;
    QCheckBox* n28 = nullptr;
    QCheckBox* n29 = nullptr;
    QCheckBox* sCheckBox7 = nullptr;
    QCheckBox* sCheckBox2 = nullptr;
    QCheckBox* sCheckBox3 = nullptr;
    QCheckBox* sCheckBox15 = nullptr;
    QCheckBox* sCheckBox5 = nullptr;
    QCheckBox* sCheckBox12 = nullptr;
    QCheckBox* sCheckBox13 = nullptr;
    QCheckBox* sCheckBox14 = nullptr;
    QCheckBox* sCheckBox16 = nullptr;
    QCheckBox* sCheckBox18 = nullptr;
    QCheckBox* sCheckBox19 = nullptr;
    QCheckBox* sCheckBox22 = nullptr;
    QCheckBox* sCheckBox23 = nullptr;
    QCheckBox* animalfats = nullptr;

    // "Сжигатель калорий", "Показания / измерения", "Тренировки"
    QCheckBox* C2 = nullptr;
    QCheckBox* sCheckBox4 = nullptr;
    QCheckBox* sCheckBox9 = nullptr;

    // "Цвет": gauges (protein, fat, carbohydrates, calories), then the diary's colours
    QPushButton* sColorSelect[8] = {};

    // "Базы продуктов"
    QCheckBox* base_ru = nullptr;
    QCheckBox* base_usda = nullptr;
    QCheckBox* sCheckBox24 = nullptr;
    QLineEdit* sEdit2 = nullptr;

    // "Сервер": the address of the synchronisation server and online base, and its TLS trust
    QLineEdit* serverAddress = nullptr;
    QLineEdit* serverCaFile = nullptr;
    QPushButton* serverCaButton = nullptr;
    QLineEdit* serverPin = nullptr;
    QLabel* serverError = nullptr; // why a typed value was not taken

    // The colour chooser of the "Цвет" page, while one is open.
    QColorDialog* colorDialog() const { return m_colorDialog; }

Q_SIGNALS:
    // "Установить пароль на профиль".
    void passwordRequested();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildGeneral();
    QWidget* buildMeals();
    QWidget* buildColours();
    QWidget* buildBases();
    QWidget* buildServer();
    // A server field left or confirmed: the owner takes the value or says why not.
    void serverFieldDone(QLineEdit* field);
    void serverCaButtonClick();
    QCheckBox* flag(QWidget* page, const char* name, const QString& caption, bool ProfileSettings::*member);
    void addPage(const QString& caption, QWidget* page);
    void sComboBox2Change(const QString& text);
    void sComboBox25Change(const QString& text);
    void sCheckBox17Click(bool checked);
    void settingsCodePageUseChange(int index);
    void sButton1Click();
    void baseClick();
    void sEdit2Change(const QString& text);
    void chooseColor(int picker);
    void colorChosen(const QColor& color);
    QColor pickerColor(int picker) const;
    void showPickerColor(int picker);

    Workspace& m_ws;
    std::vector<std::pair<QCheckBox*, bool ProfileSettings::*>> m_flags;
    QColorDialog* m_colorDialog = nullptr;
    int m_picker = -1;
};

} // namespace kk
