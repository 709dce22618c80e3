#pragma once

#include <QTime>
#include <QWidget>

#include <functional>

class QComboBox;
class QPushButton;

namespace kk {

class TForm19;
class Workspace;

enum class TemplateKind { Meals, Activities };

// The template name field and its buttons: meal templates on the Meals page (`sComboBox8`,
// load `sBitBtn71`, save `sBitBtn72`, delete `sBitBtn73`, rename `sBitBtn89`) and activity
// templates on the Burner page (`sComboBox32`, `sBitBtn43`, `sBitBtn81`, `sBitBtn82`).
class TemplateBar : public QWidget {
    Q_OBJECT
public:
    // `rename` is the comment window used to rename meal templates; `picker` gives the
    // diary's time picker for meal templates loaded at the chosen time.
    TemplateBar(Workspace& ws, TemplateKind kind, TForm19* rename = nullptr,
                std::function<QTime()> picker = {}, QWidget* parent = nullptr);

    QComboBox* nameBox = nullptr;        // sComboBox8 / sComboBox32
    QPushButton* loadButton = nullptr;   // sBitBtn71 / sBitBtn43
    QPushButton* saveButton = nullptr;   // sBitBtn72 / sBitBtn81
    QPushButton* deleteButton = nullptr; // sBitBtn73 / sBitBtn82
    QPushButton* renameButton = nullptr; // sBitBtn89 (meals only)

    // loadTemplate: the names of the templates folder chosen by the settings.
    void loadTemplate();
    void loadClick();
    void saveClick();
    void deleteClick();
    void renameClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString folder() const;
    QString name() const;
    void addName(const QString& name);
    void removeName(const QString& name);

    Workspace& m_ws;
    TemplateKind m_kind;
    TForm19* m_rename;
    std::function<QTime()> m_picker;
};

} // namespace kk
