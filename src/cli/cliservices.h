#pragma once

#include "core/platform/clipboard.h"
#include "core/platform/clock.h"
#include "core/platform/http.h"
#include "core/platform/machinestore.h"
#include "core/platform/opener.h"
#include "core/platform/printer.h"
#include "core/platform/prompts.h"
#include "core/platform/sound.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>

namespace kk::cli {

// The command line never waits for input: messages go to stderr as one line each, and a
// question is answered "no" unless the command itself is the user's answer to it (see
// expectQuestion). File dialogs are cancelled.
class CliPrompts final : public Prompts {
public:
    void message(const QString& text) override;
    void error(const QString& text) override;
    bool confirm(const QString& text) override { return answer(text); }
    bool askYesNo(const QString& text) override { return answer(text); }
    void balloon(QObject*, const QString& title, const QString& text, int) override;
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }

    // Questions containing `fragment` are answered "yes": the command was asked for by name.
    void expectQuestion(const QString& fragment) { m_expected.append(fragment); }
    // The error messages shown so far.
    const QStringList& errors() const { return m_errors; }

private:
    bool answer(const QString& text);

    QStringList m_expected;
    QStringList m_errors;
};

// The program's machine store, read as it is; what a command would change in it (the last
// profile, a folder choice) stays in memory, so a command never changes how the program
// starts.
class ReadingStore final : public MachineStore {
public:
    explicit ReadingStore(std::unique_ptr<MachineStore> base) : m_base(std::move(base)) {}
    bool contains(const QString& name) const override;
    QVariant value(const QString& name) const override;
    void setValue(const QString& name, const QVariant& value) override;
    void remove(const QString& name) override;

private:
    std::unique_ptr<MachineStore> m_base;
    QHash<QString, QVariant> m_changed; // lower-case names
    QSet<QString> m_removed;
};

// Services a command never uses for real: no desktop, no printer, no sound, no network.
class MemoryClipboard final : public Clipboard {
public:
    QString text() const override { return m_text; }
    void setText(const QString& text) override { m_text = text; }
    void setImage(const QImage&) override {}

private:
    QString m_text;
};

class NoOpener final : public Opener {
public:
    bool openFile(const QString&) override { return false; }
    bool openFolder(const QString&) override { return false; }
    bool openUrl(const QString&) override { return false; }
    bool hasCalculator() const override { return false; }
    bool openCalculator() override { return false; }
};

class NoPrinter final : public Printer {
public:
    void preview(const PrintTable&) override {}
    bool savePdf(const PrintTable&, const QString&) override { return false; }
};

class NoSound final : public SoundPlayer {
public:
    void play(const QString&) override {}
    void stop() override {}
};

// Nothing is sent: every request fails at once.
class NoNetwork final : public HttpClient {
public:
    HttpReply get(const QUrl&) override;
};

// Writes `text` to stderr as one line (line breaks become blanks).
void printError(const QString& text);

} // namespace kk::cli
