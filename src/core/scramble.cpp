/*
 * Converts built-in base text between a list of lines and its scrambled resource form. hideRecord
 * and restoreRecord shift each byte by a repeating step and undo each other. Records are joined by
 * a three-byte separator, which the resource carries as its own first three bytes. scrambleBase
 * encodes the lines to Windows-1251, hides them, and tries candidate separators until
 * unscrambleBase reads the result back unchanged.
 */
#include "core/scramble.h"

#include "core/cp1251.h"

namespace kk {

namespace {

// Step before each byte of a record: 3, 6, 9, 12, 0, 3, ...
inline int nextStep(int step)
{
    // Cycles with period five, so every fifth byte gets the same shift.
    return step >= 12 ? 0 : step + 3;
}

// Into `out`, whose buffer the next record reuses.
void restoreRecord(QByteArrayView record, QByteArray& out)
{
    out.resize(record.size());
    char* d = out.data();
    int step = 0;
    for (qsizetype i = 0; i < record.size(); ++i) {
        step = nextStep(step);
        // Adds back step + 8 modulo 256. For a first byte of 54, step is 3, so 54 + 11 = 65.
        d[i] = static_cast<char>((static_cast<unsigned char>(record[i]) + step + 8) & 0xFF);
    }
}

QByteArray hideRecord(const QByteArray& plain)
{
    QByteArray out(plain.size(), Qt::Uninitialized);
    int step = 0;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        step = nextStep(step);
        // Subtracts step + 8 and wraps modulo 256. For a first byte of 65, step is 3, so 65 − 11 =
        // 54.
        out[i] = static_cast<char>((static_cast<unsigned char>(plain[i]) - step - 8) & 0xFF);
    }
    return out;
}

} // namespace

QStringList unscrambleBase(const QByteArray& resource)
{
    QStringList lines;
    if (resource.size() < 3)
        return lines;
    const QByteArrayView sep(resource.constData(), 3);
    const QByteArrayView all(resource);
    lines.reserve(all.count(sep));
    QByteArray record;
    qsizetype pos = 0;
    // The separator at position 0 gives next == pos, so nothing is read and pos moves to 3. The
    // last record ends at size, which pushes pos past size and ends the loop.
    while (pos <= all.size()) {
        qsizetype next = all.indexOf(sep, pos);
        if (next < 0)
            next = all.size();
        // Empty records between adjacent separators are skipped, which is why scrambleBase refuses
        // empty lines.
        if (next > pos) {
            restoreRecord(all.sliced(pos, next - pos), record);
            lines.append(cp1251::decode(record));
        }
        pos = next + 3;
    }
    return lines;
}

QByteArray scrambleBase(const QStringList& lines, QString* error)
{
    QList<QByteArray> records;
    records.reserve(lines.size());
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            if (error)
                *error = QStringLiteral("empty line");
            return {};
        }
        bool ok = true;
        const QByteArray bytes = cp1251::encode(line, &ok);
        if (!ok) {
            if (error)
                *error = QStringLiteral("no Windows-1251 byte for a character of: %1").arg(line);
            return {};
        }
        records.append(hideRecord(bytes));
    }
    // Pick the first separator that the unscrambler splits back into exactly these records.
    for (int a = 1; a < 256; ++a) {
        QByteArray sep;
        sep.append(char(a)).append(char(255 - a)).append(char(a ^ 0x5A));
        QByteArray out = sep;
        for (const QByteArray& r : records)
            out.append(r).append(sep);
        out.chop(3);
        // The round trip rejects any separator that also occurs inside a hidden record or across a
        // record boundary.
        if (unscrambleBase(out) == lines)
            return out;
    }
    if (error)
        *error = QStringLiteral("no separator keeps the records apart");
    return {};
}

} // namespace kk
