/*
 * Implements the scripted prompts. Each call is first appended to `calls` with its kind and text,
 * so a test can check what was asked and in what order. Yes/no questions then take the next entry
 * from the front of `answers`. File and folder dialogs take theirs from `dialogResults`. `texts`
 * filters that record by kind.
 */
#include "support/fakeprompts.h"

namespace kk::test {

bool FakePrompts::nextAnswer()
{
    // When the script runs out, the question counts as agreed. With answers {false}, the first
    // confirm returns false and every later one returns true.
    return answers.isEmpty() ? true : answers.takeFirst();
}

QString FakePrompts::nextDialog()
{
    // An empty result here stands for a cancelled dialog.
    return dialogResults.isEmpty() ? QString() : dialogResults.takeFirst();
}

bool FakePrompts::confirm(const QString& text)
{
    calls.append({QStringLiteral("confirm"), text});
    return nextAnswer();
}

bool FakePrompts::askYesNo(const QString& text)
{
    calls.append({QStringLiteral("yesno"), text});
    return nextAnswer();
}

void FakePrompts::balloon(QObject* anchor, const QString& title, const QString& text, int seconds)
{
    // The anchor's object name, the title and the text are joined with '|'. A null anchor with
    // title "T" and text "B" is recorded as "|T|B", along with the seconds.
    calls.append(
        {QStringLiteral("balloon"),
         (anchor ? anchor->objectName() : QString()) + QLatin1Char('|') + title + QLatin1Char('|') + text,
         seconds});
}

QString FakePrompts::openFile(const QString& title, const QString&, const QString&)
{
    calls.append({QStringLiteral("open"), title});
    return nextDialog();
}

QString FakePrompts::saveFile(const QString& title, const QString&, const QString&)
{
    calls.append({QStringLiteral("save"), title});
    return nextDialog();
}

QString FakePrompts::chooseFolder(const QString& title, const QString&)
{
    calls.append({QStringLiteral("folder"), title});
    return nextDialog();
}

QStringList FakePrompts::texts(const QString& kind) const
{
    QStringList out;
    for (const Call& c : calls)
        if (c.kind == kind)
            out.append(c.text);
    return out;
}

} // namespace kk::test
