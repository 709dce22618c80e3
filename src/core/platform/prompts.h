#pragma once

#include <QObject>
#include <QString>

namespace kk {

// Message boxes, balloon hints and file dialogs. Windows use the Qt implementation in
// src/ui; tests script a fake. Texts are passed exactly as the user must see them.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual void message(const QString& text) = 0;  // information, OK
    virtual void error(const QString& text) = 0;    // error, OK
    virtual bool confirm(const QString& text) = 0;  // OK / Cancel; true for OK
    virtual bool askYesNo(const QString& text) = 0; // Yes / No; true for Yes
    // Balloon hint on a control (any QObject: windows pass the widget), hidden after `seconds`.
    virtual void balloon(QObject* anchor, const QString& title, const QString& text, int seconds) = 0;
    // Dialogs return an empty text when cancelled.
    virtual QString openFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString saveFile(const QString& title, const QString& path, const QString& filter) = 0;
    virtual QString chooseFolder(const QString& title, const QString& folder) = 0;
};

} // namespace kk
