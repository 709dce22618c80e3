/*
 * Implements the command line's prompts, the in-memory overlay over the machine store and the
 * network that always fails. Every message reaches stderr as one line through printError, and
 * error texts are also collected in errors().
 */
#include "cli/cliservices.h"

#include <cstdio>

namespace kk::cli {

void printError(const QString& text)
{
    QString line = text;
    // "\r\n" is replaced first, so a Windows line break becomes one blank rather than two.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    std::fprintf(stderr, "mavo-kk-cli: %s\n", line.trimmed().toUtf8().constData());
    std::fflush(stderr);
}

void CliPrompts::message(const QString& text)
{
    printError(text);
}

void CliPrompts::error(const QString& text)
{
    m_errors.append(text);
    printError(text);
}

void CliPrompts::balloon(QObject*, const QString& title, const QString& text, int)
{
    printError(title.isEmpty() ? text : title + QStringLiteral(": ") + text);
}

bool CliPrompts::answer(const QString& text)
{
    // The answer is yes only when the question contains a fragment given to expectQuestion; any
    // other question is logged with " — нет" and refused.
    for (const QString& fragment : m_expected)
        if (text.contains(fragment))
            return true;
    printError(text + QStringLiteral(" — нет"));
    return false;
}

bool ReadingStore::contains(const QString& name) const
{
    // Overlay keys are lower-cased so that case does not matter in them, while the base store is
    // still asked with the name as given.
    const QString key = name.toLower();
    if (m_changed.contains(key))
        return true;
    return !m_removed.contains(key) && m_base->contains(name);
}

QVariant ReadingStore::value(const QString& name) const
{
    const QString key = name.toLower();
    if (m_changed.contains(key))
        return m_changed.value(key);
    return m_removed.contains(key) ? QVariant() : m_base->value(name);
}

void ReadingStore::setValue(const QString& name, const QVariant& value)
{
    // Writing undoes an earlier remove and remove drops an earlier write, so the latest call wins;
    // neither reaches the base store.
    m_removed.remove(name.toLower());
    m_changed.insert(name.toLower(), value);
}

void ReadingStore::remove(const QString& name)
{
    m_changed.remove(name.toLower());
    m_removed.insert(name.toLower());
}

HttpReply NoNetwork::get(const QUrl&)
{
    HttpReply reply;
    reply.errorText = QStringLiteral("Нет сети в командной строке");
    return reply;
}

} // namespace kk::cli
