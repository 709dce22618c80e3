/*
 * Reads, checks and writes the client card kept in "anketa.ini" in a profile folder. The file has
 * fourteen lines: twelve one-line fields, then the memo joined with "~", then the print header.
 * Reading and saving both go through checkedField, so the weights, age and dates meet the same
 * bounds either way. On reading, a bad value becomes empty and is counted; on saving, it refuses
 * with a message that names the field. Questionnaire holds the open profile's card: load fills it,
 * close empties it, and save writes the file, then rereads its own lines. Each of the three emits
 * changed.
 */
#include "health/questionnaire.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/setaside.h"
#include "core/text.h"

namespace kk {

namespace {

// One line of the file: no line break inside.
QString oneLine(QString text)
{
    // Both CR and LF become spaces. A line break inside a field would split it into extra file
    // lines and shift every later field on reading.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The bounded value of a one-line field, or nullopt when the text does not fit it.
std::optional<QString> checkedField(CardLine line, const QString& text)
{
    // Only the weights, age and dates are bounded. Every other field, Phone2 included, passes
    // through oneLine and never yields nullopt.
    switch (line) {
    case CardLine::StartWeight:
    case CardLine::Weight:
        return cardWeight(text);
    case CardLine::Age:
        return cardAge(text);
    case CardLine::Date:
    case CardLine::Date2:
        return cardDate(text);
    default:
        return oneLine(text);
    }
}

} // namespace

QString cardCaption(CardLine line)
{
    switch (line) {
    case CardLine::Name:
        return QStringLiteral("ФИО");
    case CardLine::Address:
        return QStringLiteral("Адрес");
    case CardLine::Phone:
        return QStringLiteral("Телефон");
    case CardLine::Email:
        return QStringLiteral("E-mail");
    case CardLine::Illness:
        return QStringLiteral("Хрон. болезни");
    case CardLine::Sport:
        return QStringLiteral("Спорт");
    case CardLine::Phone2:
        return QStringLiteral("Телефон 2");
    case CardLine::StartWeight:
        return QStringLiteral("Начальный вес");
    case CardLine::Weight:
        return QStringLiteral("Вес сейчас");
    case CardLine::Age:
        return QStringLiteral("Возраст");
    case CardLine::Date:
        return QStringLiteral("Дата");
    case CardLine::Date2:
        return QStringLiteral("Дата 2");
    case CardLine::Memo:
        return QStringLiteral("Дополнительная информация");
    case CardLine::PrintHeader:
        return QStringLiteral("Подпись печатного рациона сверху листа");
    }
    // Gives an empty caption for a value outside the enum, such as an index cast past PrintHeader.
    return QString();
}

std::optional<QString> cardWeight(const QString& typed)
{
    // The weight is trimmed and its decimal mark made a comma before the check. Blank input gives
    // "" rather than nullopt, so an empty field is valid. The result is formatNumber's text, not
    // the typed text.
    const QString text = toComma(typed.trimmed());
    if (text.isEmpty())
        return QString();
    if (checkNumberEntry(text, {3, 1, false}) != NumberEntry::Complete)
        return std::nullopt;
    const std::optional<double> value = parseNumber(text);
    // A value above kCardMaxWeight (500) or below zero is refused even when checkNumberEntry
    // reports it complete.
    if (!value || *value < 0 || *value > kCardMaxWeight)
        return std::nullopt;
    return formatNumber(*value);
}

std::optional<QString> cardAge(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QString();
    if (checkNumberEntry(text, {3, 0, false}) != NumberEntry::Complete)
        return std::nullopt;
    const std::optional<int> value = parseInt(text);
    if (!value || *value < 0 || *value > kCardMaxAge)
        return std::nullopt;
    // Returns QString::number of the parsed value, not the typed text.
    return QString::number(*value);
}

std::optional<QString> cardDate(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QString();
    const std::optional<QDate> date = parseDate(text);
    // A date that parses but is not a valid calendar date is refused. An accepted date is
    // rewritten with formatDate.
    if (!date || !date->isValid())
        return std::nullopt;
    return formatDate(*date);
}

QString joinMemo(const QStringList& lines)
{
    QString out;
    for (const QString& line : lines)
        out += QLatin1Char('~') + oneLine(line);
    return out;
}

QStringList splitMemo(const QString& line)
{
    // SkipEmptyParts drops the empty piece before the leading "~" and any empty memo line, so
    // "~a~~b" reads back as {"a", "b"}.
    return line.split(QLatin1Char('~'), Qt::SkipEmptyParts);
}

QList<QStringList> cardRows(const ClientCard& card)
{
    QList<QStringList> out;
    // fields.value(i) gives an empty string past the end of the list, so a short fields list still
    // yields twelve rows.
    for (int i = 0; i < kCardFields; ++i)
        out.append({cardCaption(static_cast<CardLine>(i)), card.fields.value(i)});
    // For display, memo lines are joined with line breaks, not the "~" the file uses.
    out.append({cardCaption(CardLine::Memo), card.memo.join(QLatin1Char('\n'))});
    out.append({cardCaption(CardLine::PrintHeader), card.printHeader});
    return out;
}

QString cardText(const ClientCard& card)
{
    QStringList lines;
    for (const QStringList& row : cardRows(card))
        lines.append(row.at(0) + QStringLiteral(": ") + row.at(1));
    return lines.join(QLatin1Char('\n'));
}

CardRead readClientCard(const QStringList& lines)
{
    CardRead out;
    // Stops at kCardFields or at the end of a short file. Fields that are not read keep the empty
    // strings ClientCard starts with.
    for (int i = 0; i < kCardFields && i < lines.size(); ++i) {
        const std::optional<QString> value = checkedField(static_cast<CardLine>(i), lines.at(i));
        if (value)
            out.card.fields[i] = *value;
        else
            ++out.leftOut;
    }
    if (lines.size() > static_cast<int>(CardLine::Memo))
        out.card.memo = splitMemo(lines.at(static_cast<int>(CardLine::Memo)));
    // The print header is taken as stored, without oneLine.
    if (lines.size() > static_cast<int>(CardLine::PrintHeader))
        out.card.printHeader = lines.at(static_cast<int>(CardLine::PrintHeader));
    // Lines from index kCardLines on are not part of the card. contentLines adds its count of them
    // to leftOut.
    out.leftOut += contentLines(lines.mid(kCardLines));
    return out;
}

QStringList clientCardLines(const ClientCard& card)
{
    QStringList lines;
    for (int i = 0; i < kCardFields; ++i)
        lines.append(oneLine(card.fields.value(i)));
    lines.append(joinMemo(card.memo));
    lines.append(oneLine(card.printHeader));
    return lines;
}

bool writeClientCard(const QString& profileFolder, const ClientCard& card, QString* error)
{
    return writeTextFile(Questionnaire::path(profileFolder), clientCardLines(card), error);
}

Questionnaire::Questionnaire(Session& session, QObject* parent) : QObject(parent), m_session(session) {}

QString Questionnaire::path(const QString& profileFolder)
{
    // The folder is joined to the name without a separator, so it must end with one.
    return profileFolder + QStringLiteral("anketa.ini");
}

void Questionnaire::load()
{
    const QString file = path(m_session.profileFolder());
    // One SetAsideTo, with a single clock reading, serves both the load and the keeping of dropped
    // lines.
    const SetAsideTo to{&m_session.prompts, m_session.clock.now()};
    const CardRead read = readClientCard(loadOrSetAside(file, fallbackCodepage(m_session), to));
    if (read.leftOut > 0)
        keepDroppedLines(file, read.leftOut, to);
    m_card = read.card;
    Q_EMIT changed();
}

void Questionnaire::close()
{
    // A fresh ClientCard has twelve empty fields, so field() stays in range after close.
    m_card = ClientCard();
    Q_EMIT changed();
}

OpResult Questionnaire::save(const ClientCard& typed)
{
    // With no open profile, save refuses without a message and before checking anything.
    if (m_session.profile.isEmpty())
        return OpResult::refused();
    ClientCard card;
    // Fields are checked in file order and the first failure returns. Nothing is written, and
    // m_card keeps its old value.
    for (int i = 0; i < kCardFields; ++i) {
        const auto line = static_cast<CardLine>(i);
        const std::optional<QString> value = checkedField(line, typed.fields.value(i));
        if (!value) {
            QString rule;
            // The default branch covers the two weight lines, the only other lines checkedField
            // can refuse.
            switch (line) {
            case CardLine::Age:
                rule = QStringLiteral("целое число от 0 до 150");
                break;
            case CardLine::Date:
            case CardLine::Date2:
                rule = QStringLiteral("дата в виде дд.мм.гггг");
                break;
            default:
                rule = QStringLiteral("число от 0 до 500 с одним знаком после запятой");
                break;
            }
            return OpResult::refused(QStringLiteral("%1: \"%2\" не подходит, нужно %3")
                                         .arg(cardCaption(line), typed.fields.value(i), rule));
        }
        card.fields[i] = *value;
    }
    for (const QString& line : typed.memo)
        card.memo.append(oneLine(line));
    card.printHeader = oneLine(typed.printHeader);
    QString error;
    if (!writeClientCard(m_session.profileFolder(), card, &error))
        return OpResult::refused(writeFailureText(path(m_session.profileFolder()), error));
    // The card as the file gives it back (the memo without its empty lines).
    m_card = readClientCard(clientCardLines(card)).card;
    Q_EMIT changed();
    return OpResult::done();
}

} // namespace kk
