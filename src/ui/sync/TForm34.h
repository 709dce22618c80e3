#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace kk {

class ProfileExchange;

// "Обмен с сервером": the caption of the exchange's step, its progress, and the products that
// cannot be sent. Shown modally while an exchange runs; "Отмена" stops it.
class TForm34 : public QDialog {
    Q_OBJECT
public:
    TForm34(ProfileExchange& exchange, QWidget* parent = nullptr);

    QLabel* sLabel1 = nullptr; // the caption of the step
    QProgressBar* sGauge1 = nullptr;
    QLabel* sLabel2 = nullptr; // "Продукты с такими названиями отсутствуют ..."
    QPlainTextEdit* sMemo1 = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    void started();
    void ended();
    void showUnsent(const QStringList& names);
    // The list and its heading only while the list holds names.
    void fitList();

    ProfileExchange& m_exchange;
};

} // namespace kk
