// TryToLoadFile's decoding: strict UTF-8, then Windows-1251 or the system code page.
#include "core/files.h"
#include "fuzzsupport.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList lines = decodeLines(bytes, FallbackCodepage::Windows1251);
    decodeLines(bytes, FallbackCodepage::System);
    // What is decoded and written again reads back line for line, a NUL as a blank.
    QStringList expected = lines;
    for (QString& line : expected)
        line.replace(QChar(0), QLatin1Char(' '));
    fuzz::check(decodeLines(encodeLines(lines)) == expected, "decode(encode(lines)) == lines");
    // Without a byte-order mark a first line that starts with U+FEFF cannot be told from one.
    if (!lines.value(0).startsWith(QChar(0xFEFF)))
        fuzz::check(decodeLines(encodeLines(lines, {false, false})) == expected,
                    "the same without BOM and CR");
    return 0;
}
