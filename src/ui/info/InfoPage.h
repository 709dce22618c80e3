#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace kk {

class Workspace;

// The main window's page "Информация": the program's own help (a guide by page, the keyboard
// shortcuts, the built-in bases and their sources), the folders this run keeps its data in,
// each with a button that opens it, and the version.
class InfoPage : public QWidget {
    Q_OBJECT
public:
    explicit InfoPage(Workspace& ws, QWidget* parent = nullptr);

    QLabel* titleLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLineEdit* dataFolderField = nullptr;
    QLineEdit* profileFolderField = nullptr;
    QLineEdit* programDataField = nullptr;
    QPushButton* openDataFolder = nullptr;
    QPushButton* openProfileFolder = nullptr;
    QPushButton* openProgramData = nullptr;
    QTextBrowser* helpText = nullptr;

    // The folders of this run: the data folder, the open profile's folder (empty while none is
    // open) and the program's own "data/".
    QString dataFolder() const;
    QString profileFolder() const;
    QString programDataFolder() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showFolders();
    // The title a third larger than the page's font, in bold.
    void applyTitleFont();
    void openFolder(const QString& path);
    // Links in the colour the skin's background reads best with.
    void applyLinkColour();

    Workspace& m_ws;
};

} // namespace kk
