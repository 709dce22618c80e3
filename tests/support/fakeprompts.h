#pragma once

#include "core/platform/prompts.h"

#include <QList>
#include <QStringList>

namespace kk::test {

// Records every prompt and answers from a script; unscripted questions answer OK / Yes
// and unscripted dialogs are cancelled.
class FakePrompts final : public Prompts {
public:
    struct Call {
        QString kind; // "message", "error", "confirm", "yesno", "balloon", "open", "save", "folder"
        QString text;
        int seconds = 0; // how long a balloon stays
    };

    QList<Call> calls;
    QList<bool> answers;       // for confirm and askYesNo, in order
    QStringList dialogResults; // for the file and folder dialogs, in order

    void message(const QString& text) override { calls.append({QStringLiteral("message"), text}); }
    void error(const QString& text) override { calls.append({QStringLiteral("error"), text}); }
    bool confirm(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void balloon(QObject* anchor, const QString& title, const QString& text, int seconds) override;
    QString openFile(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFile(const QString& title, const QString& path, const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& folder) override;

    QStringList texts(const QString& kind) const;
    QString lastText() const { return calls.isEmpty() ? QString() : calls.last().text; }

private:
    bool nextAnswer();
    QString nextDialog();
};

} // namespace kk::test
