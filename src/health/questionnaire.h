#pragma once

#include "core/opresult.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kk {

struct Session;

// The lines of "anketa.ini", in file order.
enum class CardLine {
    Name,        // "ФИО"
    Address,     // "Адрес"
    Phone,       // "Телефон"
    Email,       // "E-mail"
    Illness,     // "Хрон. болезни"
    Sport,       // "Спорт"
    Phone2,      // the second field of the "Телефон" line
    StartWeight, // "Начальный вес", 0..500 with one decimal
    Weight,      // "Вес сейчас", 0..500 with one decimal
    Age,         // "Возраст", 0..150
    Date,        // "Дата", dd.mm.yyyy
    Date2,       // the second date ("Обновить дату")
    Memo,        // "Дополнительная информация", each line preceded by "~"
    PrintHeader, // "Подпись печатного рациона сверху листа"
};
inline constexpr int kCardFields = 12; // the one-line fields before the memo
inline constexpr int kCardLines = 14;
inline constexpr double kCardMaxWeight = 500;
inline constexpr int kCardMaxAge = 150;

// The card of the person behind a profile.
struct ClientCard {
    QStringList fields = QStringList(kCardFields); // lines 0..11
    QStringList memo;                              // the memo's lines
    QString printHeader;
    bool operator==(const ClientCard&) const = default;

    const QString& field(CardLine line) const { return fields.at(static_cast<int>(line)); }
    void setField(CardLine line, const QString& text) { fields[static_cast<int>(line)] = text; }
};

// The caption of each one-line field (the second phone and the second date have none of
// their own: "Телефон 2", "Дата 2").
QString cardCaption(CardLine line);

// A typed weight as the card keeps it: "" for nothing, else the number with at most one
// decimal and "," within 0..500; nullopt for anything else.
std::optional<QString> cardWeight(const QString& typed);
// A typed age: "" or a whole number 0..150.
std::optional<QString> cardAge(const QString& typed);
// A typed date: "" or dd.mm.yyyy.
std::optional<QString> cardDate(const QString& typed);

// The memo's lines as line 12 keeps them: each preceded by "~"; read back without the
// empty ones.
QString joinMemo(const QStringList& lines);
QStringList splitMemo(const QString& line);

// The card as label/value rows for printing, and as "label: value" lines for copying.
QList<QStringList> cardRows(const ClientCard& card);
QString cardText(const ClientCard& card);

// Reads the lines of "anketa.ini": a thirteen-line file (written before the print header
// existed) leaves the header empty. A number or date out of its bounds is read as empty
// and counted in `leftOut`, as are the lines after the fourteenth.
struct CardRead {
    ClientCard card;
    int leftOut = 0;
};
CardRead readClientCard(const QStringList& lines);
QStringList clientCardLines(const ClientCard& card);
// Writes "anketa.ini" of the profile folder (trailing "/") through the safe writer.
bool writeClientCard(const QString& profileFolder, const ClientCard& card, QString* error = nullptr);

// The client questionnaire of the open profile: read when the profile opens, written by
// save(), which checks the numbers and dates first.
class Questionnaire : public QObject {
    Q_OBJECT
public:
    explicit Questionnaire(Session& session, QObject* parent = nullptr);

    static QString path(const QString& profileFolder);

    void load();
    void close();

    const ClientCard& card() const { return m_card; }
    // The line printed above a printed ration.
    const QString& printHeader() const { return m_card.printHeader; }

    // Checks the typed card (weights, age, dates) and writes "anketa.ini". Refused with
    // the message of the first field that does not fit, or when the file cannot be written.
    OpResult save(const ClientCard& typed);

Q_SIGNALS:
    void changed();

private:
    Session& m_session;
    ClientCard m_card;
};

} // namespace kk
