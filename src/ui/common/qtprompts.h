#pragma once

#include "core/platform/prompts.h"

class QWidget;

namespace kk {

// Message boxes and dialogs with the exact texts given, parented to the active window.
class QtPrompts final : public Prompts {
public:
    void message(const QString& text) override;
    void error(const QString& text) override;
    bool confirm(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void balloon(QObject* anchor, const QString& title, const QString& text, int seconds) override;
    QString openFile(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFile(const QString& title, const QString& path, const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& folder) override;
};

} // namespace kk
