// "anketa.ini", the client questionnaire of a profile.
#include "core/files.h"
#include "fuzzsupport.h"
#include "health/questionnaire.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = decodeLines(fuzz::bytesOf(data, size));
    // Whatever the input, the card must hold all kCardFields fields.
    const CardRead read = readClientCard(lines);
    const ClientCard& card = read.card;
    fuzz::check(card.fields.size() == kCardFields, "every field is there");
    // A weight or age that cardWeight or cardAge returns unchanged already lies within the bounds
    // those functions keep. The check demands this of every value the reader leaves in the card.
    fuzz::check(cardWeight(card.field(CardLine::StartWeight)) == card.field(CardLine::StartWeight) &&
                    cardWeight(card.field(CardLine::Weight)) == card.field(CardLine::Weight),
                "weights stay in bounds");
    fuzz::check(cardAge(card.field(CardLine::Age)) == card.field(CardLine::Age), "the age stays in bounds");
    // Each memo line is one non-empty piece, with no '~' left in it.
    for (const QString& line : card.memo)
        fuzz::check(!line.isEmpty() && !line.contains(QLatin1Char('~')), "memo lines are the pieces");
    // What is read is written and read back unchanged.
    const QStringList written = clientCardLines(card);
    // The writer always gives kCardLines lines, whatever the card holds. The card must read back
    // with no lines dropped.
    fuzz::check(written.size() == kCardLines, "fourteen lines are written");
    const CardRead again = readClientCard(written);
    fuzz::check(again.leftOut == 0 && again.card == card, "the card reads back unchanged");
    return 0;
}
