#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;

namespace kk {

struct ExchangeResult;
class Workspace;

// "Синхронизация профиля: <имя>": the phone route (the document on the server under the
// phone account and key) and the computer route (the transfer file under the account key),
// with the export to and the import from a file.
class TForm18 : public QDialog {
    Q_OBJECT
public:
    explicit TForm18(Workspace& ws, QWidget* parent = nullptr);

    // Saves the day, fills the fields from the open profile and shows the window.
    void open() override;

    void sBitBtn5Click(); // "Закачать все данные на сервер" (phone)
    void sBitBtn7Click(); // "Закачать несколько дней"
    void sBitBtn6Click(); // "Скачать данные в программу" (phone)
    void sBitBtn1Click(); // "Закачать все данные на сервер" (computer)
    void sBitBtn2Click(); // "Скачать данные в программу" (computer)
    void sBitBtn3Click(); // "Экспорт в файл"
    void sBitBtn4Click(); // "Импорт из файла"

    QTabWidget* sPageControl1 = nullptr;
    QLineEdit* sEdit1 = nullptr; // the phone account
    QLineEdit* sEdit2 = nullptr; // "Ключ синхронизации"
    QLineEdit* sEdit3 = nullptr; // "Выбран профиль"
    QPushButton* sBitBtn5 = nullptr;
    QPushButton* sBitBtn7 = nullptr;
    QSpinBox* sSpinEdit1 = nullptr; // days of the partial upload
    QPushButton* sBitBtn6 = nullptr;
    QCheckBox* sCheckBox2 = nullptr; // "Игнорировать дни с пустыми приемами пищи"
    QCheckBox* sCheckBox3 = nullptr; // the auto-synchronisation, hidden
    QLabel* stampLabel = nullptr;    // the last synchronisation
    QLineEdit* sMaskEdit2 = nullptr; // the account key
    QCheckBox* sCheckBox1 = nullptr; // "Показать ключ"
    QPushButton* sBitBtn1 = nullptr;
    QPushButton* sBitBtn2 = nullptr;
    QPushButton* sBitBtn3 = nullptr;
    QPushButton* sBitBtn4 = nullptr;
    QTimer* Timer1 = nullptr; // re-enables the upload buttons

Q_SIGNALS:
    // A transfer file was unpacked: the open profile is read again (`openProfile`: it was
    // the open profile's own data), then `message` is shown.
    void transferImported(bool openProfile, const QString& message);

private:
    QWidget* buildPhonePage();
    QWidget* buildComputerPage();
    // Shows a refusal and puts the cursor into the field it names; false for a refusal.
    bool handled(const ExchangeResult& result);
    void uploadPhone(int days);
    void showStamp();
    // After a successful import or computer download.
    void imported();

    Workspace& m_ws;
};

} // namespace kk
