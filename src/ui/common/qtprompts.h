#pragma once

#include "core/platform/prompts.h"

#include <QStringList>

class QFileDialog;
class QWidget;

namespace kk {

// What decides whether file dialogs come from the desktop through its portal.
struct DesktopDialogCheck {
    QString platform;      // QT_QPA_PLATFORM ("" = the default display platform)
    QString platformTheme; // QT_QPA_PLATFORMTHEME as the user set it
    bool sessionBus = false;
    bool portalPlugin = false;  // Qt's portal platform theme is installed
    bool portalService = false; // the desktop portal is on the session bus
};

// The portal theme is taken only on a display, when the user chose no theme of their own,
// the plugin is installed and the portal answers on the session bus.
bool usePortalTheme(const DesktopDialogCheck& check);
// The check for this process, from its environment and the installed files.
DesktopDialogCheck desktopDialogCheck();
// Called before QApplication exists: chooses the portal theme when usePortalTheme says so.
// Returns whether the desktop's own file dialogs are in use (the portal's or those of a
// theme the user set).
bool preferDesktopFileDialogs();

// The column captions of Qt's file dialog: name, size, type, date of change.
const QStringList& fileColumnCaptions();

// Message boxes and dialogs with the exact texts given, parented to the active window.
// File dialogs are the desktop's own where it offers them, else Qt's dialog, all in Russian.
class QtPrompts final : public Prompts {
public:
    explicit QtPrompts(bool desktopFileDialogs = false) : m_desktopDialogs(desktopFileDialogs) {}

    void message(const QString& text) override;
    void error(const QString& text) override;
    bool confirm(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void balloon(QObject* anchor, const QString& title, const QString& text, int seconds) override;
    QString openFile(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFile(const QString& title, const QString& path, const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& folder) override;

private:
    // The dialog's look: Qt's own dialog gets Russian columns wide enough for their texts.
    void prepare(QFileDialog& dialog) const;
    QString run(QFileDialog& dialog) const;

    bool m_desktopDialogs;
};

} // namespace kk
