// A file imported into the user base: merged with the user table, written as "userbase.csv"
// and loaded again.
#include "foods/productsedit.h"
#include "foods/userbase.h"
#include "fuzzsupport.h"

#include <QSet>

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The user base is seeded with two products, with a byte-order mark and CRLF endings, so the
    // import has rows that must survive the merge (checked below).
    fuzz::put(QStringLiteral("userbase.csv"), QByteArrayLiteral("\xEF\xBB\xBFОмлет;10;12;2;160;;0;;;;;;\r\n"
                                                                "Борщ;2;3;6;60;;0;;;;;;\r\n"));
    fuzz::put(QStringLiteral("copy_userbase.csv"), QByteArray());
    fuzz::put(QStringLiteral("data/redact.csv"), QByteArray());
    fuzz::put(QStringLiteral("import.csv"), fuzz::bytesOf(data, size));
    ProductBase base;
    loadbase(base, fuzz::baseOptions());
    // The count before the import lets the reloaded size be compared with the number the import
    // reports as added.
    const int before = int(base.userNames.size());
    const ImportResult r = importUserBase(base, fuzz::folder() + QStringLiteral("import.csv"), fuzz::folder(),
                                          FallbackCodepage::Windows1251);
    fuzz::check(r.written, "the merged base is written");
    fuzz::check(r.added >= 0, "an import never loses a product");
    fuzz::check(base.findUserRow(QStringLiteral("Омлет")) >= 1 &&
                    base.findUserRow(QStringLiteral("Борщ")) >= 1,
                "the products present before stay");

    // What was written loads back as the same table.
    ProductBase again;
    // A fresh base loaded from the same folder reads the file importUserBase wrote, not the
    // in-memory table.
    loadbase(again, fuzz::baseOptions());
    fuzz::check(again.userTable == base.userTable, "the written base loads back unchanged");
    fuzz::check(int(again.userNames.size()) == before + r.added,
                "the count of the message is what was added");

    // The merge keeps every line once, ignoring case.
    const QStringList current = {QStringLiteral("Омлет;10;12;2;160;;0;;;;;;"),
                                 QStringLiteral("омлет;10;12;2;160;;0;;;;;;")};
    // The input is split on '\n' only, so a trailing '\r' stays in the line and makes a key of its
    // own.
    const QStringList imported = QString::fromUtf8(fuzz::bytesOf(data, size)).split(QLatin1Char('\n'));
    const QStringList merged = mergeUserLines(current, imported);
    QSet<QString> keys;
    for (const QString& line : merged)
        keys.insert(line.toCaseFolded());
    // Equal sizes mean no two merged lines fold to the same key.
    fuzz::check(keys.size() == merged.size(), "each line once, ignoring case");
    // Blank and whitespace-only lines may be dropped. Every other line, current or imported, must
    // appear in some case-folded form.
    for (const QString& line : current + imported)
        fuzz::check(line.trimmed().isEmpty() || keys.contains(line.toCaseFolded()), "no line lost");
    return 0;
}
