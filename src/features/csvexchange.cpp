/*
 * Moves the diary's meals, the statistics and the measurements to and from ";"-separated text.
 * Writers build lines from a grid, then either encode them with encodeCsv or pass them to
 * writeTextFile, and report the outcome through written(). Readers run in a fixed order:
 * importBytes loads the file, csvLines checks the bytes and splits them into lines, a per-kind
 * reader checks every row, and the public wrapper throws away anything read before an error. Both
 * import paths stop at the first bad line and return its 1-based line number in the message.
 */
#include "features/csvexchange.h"

#include "core/cp1251.h"
#include "core/files.h"
#include "core/text.h"
#include "diary/diarycolumns.h"
#include "health/measurements.h"

#include <QFile>
#include <QStringDecoder>

namespace kk {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Imported numbers: never negative, never beyond these.
constexpr double kMaxAmount = 100000;  // grams, nutrients, bread units, glycaemic load
constexpr double kMaxKcal = 1000000;   // kilocalories of one row
constexpr double kMaxGlycIndex = 1000; // glycaemic index
constexpr int kMaxFieldLength = 1000;  // characters of one field
// The byte cap is shared by importBytes and csvLines, so a file and raw bytes get the same 4 MiB
// limit.
constexpr qint64 kMaxCsvBytes = 4 * 1024 * 1024;

// Callers pass a 1-based line number, which is why the readers give i + 1.
QString lineError(int line, const QString& what)
{
    return QStringLiteral("Строка ") + QString::number(line) + QStringLiteral(": ") + what;
}

OpResult written(bool ok, const QString& path, const QString& error)
{
    if (ok)
        return OpResult::done();
    // The failed path goes into the message as given, with no separator conversion.
    return OpResult::refused(QStringLiteral("Не удалось записать файл ") + path + QStringLiteral(": ") +
                             error);
}

// A number field of an imported product row: empty allowed only where `optional`.
QString checkNumber(const QString& text, double max, bool optional, const QString& caption)
{
    // Text is trimmed first, so a field of spaces counts as empty and "12 " is accepted as 12.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return optional ? QString() : caption + QStringLiteral(" не указано");
    const std::optional<double> v = parseNumber(t);
    if (!v)
        return caption + QStringLiteral(" не число: \"") + t.left(40) + QStringLiteral("\"");
    // Both ends are inclusive: with kMaxKcal, "1000000" passes, while "1000001" and "-1" are
    // refused.
    if (*v < 0 || *v > max)
        return caption + QStringLiteral(" вне пределов 0…") + formatNumber(max) + QStringLiteral(": \"") +
               t.left(40) + QStringLiteral("\"");
    return {};
}

// Unlike join, every field gets a trailing ";": ["a","b"] becomes "a;b;", and an empty list gives
// an empty line.
QString joinTerminated(const QStringList& fields)
{
    QString out;
    for (const QString& f : fields)
        out += f + QLatin1Char(';');
    return out;
}

// The bytes of a file to import, or the reason it is refused.
QByteArray importBytes(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Не удалось открыть файл.");
        return {};
    }
    // The size is checked before anything is read. Reading at most one byte past the cap means a
    // file that grew afterwards still fails the size check in csvLines.
    if (file.size() > kMaxCsvBytes) {
        *error = QStringLiteral("Файл слишком большой.");
        return {};
    }
    return file.read(kMaxCsvBytes + 1);
}

} // namespace

QByteArray encodeCsv(const QStringList& lines, int encoding)
{
    // Only 1 picks UTF-8. Every other value takes the Windows-1251 path, where each line, the last
    // one included, ends in CR LF.
    if (encoding == 1)
        return encodeLines(lines, TextWriteOptions{true, true});
    QString text;
    for (const QString& line : lines)
        text += line + kCrLf;
    // NUL characters become spaces, so csvLines, which refuses any NUL byte, can read the output
    // back.
    text.replace(QChar(0), QLatin1Char(' '));
    return cp1251::encode(text);
}

CsvBytes csvLines(const QByteArray& bytes, int maxLines)
{
    CsvBytes out;
    // A quick check on the raw bytes before decoding. maxLines + 1 newlines are allowed: with 200
    // lines, a final line break or one trailing blank line still passes, and the exact count is
    // checked again once blank lines are trimmed.
    if (bytes.size() > kMaxCsvBytes || bytes.count('\n') > maxLines + 1) {
        out.error = QStringLiteral("Файл слишком большой: не более ") + QString::number(maxLines) +
                    QStringLiteral(" строк.");
        return out;
    }
    if (bytes.contains('\0')) {
        out.error = QStringLiteral("Файл не является текстовым.");
        return out;
    }
    // With a UTF-8 byte-order mark, the whole buffer must decode without error. The decoded text
    // is thrown away; only the decoder's error flag matters here.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)QString(utf8(bytes));
        if (utf8.hasError()) {
            out.error = QStringLiteral("Файл повреждён: текст не в кодировке UTF-8.");
            return out;
        }
    }
    QStringList lines = decodeLines(bytes, FallbackCodepage::Windows1251);
    for (const QString& line : lines) {
        // Tab is the only control character allowed in a decoded line.
        for (QChar ch : line) {
            if (ch.unicode() < 0x20 && ch != QLatin1Char('\t')) {
                out.error = QStringLiteral("Файл не является текстовым.");
                return out;
            }
        }
    }
    // Trailing blank lines are removed before the line count and the empty check, so a file of
    // blank lines only is reported as empty.
    while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
        lines.removeLast();
    if (lines.size() > maxLines) {
        out.error = QStringLiteral("Файл слишком большой: не более ") + QString::number(maxLines) +
                    QStringLiteral(" строк.");
        return out;
    }
    if (lines.isEmpty()) {
        out.error = QStringLiteral("Файл пуст.");
        return out;
    }
    out.lines = lines;
    return out;
}

// Column 12 is skipped, so each row gives 19 fields joined by ";" with no trailing separator. Row
// 0, the header, is exported like any other row.
QStringList rationLines(const TextGrid& sg)
{
    QStringList lines;
    for (int r = 0; r < sg.rowCount(); ++r) {
        QStringList fields;
        for (int c = 0; c <= 11; ++c)
            fields << sg.cell(r, c);
        for (int c = 13; c <= 19; ++c)
            fields << sg.cell(r, c);
        lines << fields.join(QLatin1Char(';'));
    }
    return lines;
}

bool canExportRation(const TextGrid& sg)
{
    // Row 1 must be a product (it has a time), not just the header followed by a total.
    return sg.rowCount() > 1 && sg.rowCount() <= kMaxRationExportRows &&
           !sg.at(1, DiaryCol::Time).trimmed().isEmpty();
}

OpResult writeRation(const TextGrid& sg, const QString& path, int encoding)
{
    // Refused without a message; callers check canExportRation first when they need a reason.
    if (!canExportRation(sg))
        return OpResult::refused();
    QString error;
    const bool ok = writeBinaryFile(path, encodeCsv(rationLines(sg), encoding), &error);
    return written(ok, path, error);
}

namespace {

RationRead readRationRows(const QByteArray& bytes)
{
    RationRead out;
    const CsvBytes file = csvLines(bytes, kMaxRationImportLines);
    if (!file.error.isEmpty()) {
        out.error = file.error;
        return out;
    }
    // If the first line's first field parses as a time, that line is a product, so the file has no
    // header and is refused.
    if (parseTime(getparam(file.lines.first(), 0).trimmed())) {
        out.error = QStringLiteral("В файле нет строки заголовков: первая строка — продукт. "
                                   "Импортируйте файл, сохранённый экспортом приемов пищи.");
        return out;
    }
    struct NumberField {
        DiaryCol col;
        double max;
        bool optional;
        const char* caption;
    };
    // Weight, nutrients and kcal are required; GI, bread units, load and the extra column may be
    // left empty.
    static const NumberField numbers[] = {
        {DiaryCol::Grams, kMaxAmount, false, "Вес"},         {DiaryCol::Protein, kMaxAmount, false, "Белки"},
        {DiaryCol::Fat, kMaxAmount, false, "Жиры"},          {DiaryCol::Carbs, kMaxAmount, false, "Углеводы"},
        {DiaryCol::Kcal, kMaxKcal, false, "Ккал"},           {DiaryCol::GI, kMaxGlycIndex, true, "ГИ"},
        {DiaryCol::BreadUnits, kMaxAmount, true, "ХЕ"},      {DiaryCol::GlycLoad, kMaxAmount, true, "ГН"},
        {DiaryCol::Extra, kMaxAmount, true, "Доп. столбец"},
    };
    for (int i = 0; i < file.lines.size(); ++i) {
        const QString& line = file.lines.at(i);
        const QStringList fields = line.split(QLatin1Char(';'));
        // Fields 0–11 go to the same columns and fields 12–18 go to columns 13–19, the inverse of
        // rationLines. For example, field 12 lands in column 13, column 12 stays empty, and fields
        // past the 19th are dropped.
        QStringList row(colIndex(DiaryCol::Count));
        for (int f = 0; f < fields.size() && f < 19; ++f)
            row[f <= 11 ? f : f + 1] = fields.at(f);
        // The length limit covers every cell, the header line's included.
        for (const QString& cell : row) {
            if (cell.size() > kMaxFieldLength) {
                out.error = lineError(i + 1, QStringLiteral("слишком длинное поле."));
                return out;
            }
        }
        const QString time = row.at(0).trimmed();
        if (i > 0 && !time.isEmpty()) {
            if (!parseTime(time)) {
                out.error = lineError(i + 1, QStringLiteral("неверное время \"") + time.left(20) +
                                                 QStringLiteral("\"."));
                return out;
            }
            // Seven fields cover the time, the name and the required numbers up to kcal.
            if (fields.size() < 7) {
                out.error = lineError(i + 1, QStringLiteral("мало полей (") + QString::number(fields.size()) +
                                                 QStringLiteral(")."));
                return out;
            }
            if (row.at(1).trimmed().isEmpty()) {
                out.error = lineError(i + 1, QStringLiteral("нет названия продукта."));
                return out;
            }
            for (const NumberField& n : numbers) {
                const QString why =
                    checkNumber(row.at(colIndex(n.col)), n.max, n.optional, QString::fromUtf8(n.caption));
                if (!why.isEmpty()) {
                    out.error = lineError(i + 1, why + QLatin1Char('.'));
                    return out;
                }
            }
        }
        out.grid.appendRow(row);
    }
    return out;
}

} // namespace

// A refused file gives no rows, whatever was read before the line at fault.
RationRead readRation(const QByteArray& bytes)
{
    // Any error resets the grid to a fresh empty 20-column one.
    RationRead out = readRationRows(bytes);
    if (!out.ok())
        out.grid = RationRead().grid;
    return out;
}

RationRead readRationFile(const QString& path)
{
    QString error;
    const QByteArray bytes = importBytes(path, &error);
    if (!error.isEmpty()) {
        RationRead out;
        out.error = error;
        return out;
    }
    return readRation(bytes);
}

QStringList statisticsLines(const TextGrid& grid)
{
    // Column 13 is left out, so each row gives 14 fields.
    static const int columns[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14};
    QStringList lines;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList fields;
        for (int c : columns) {
            QString cell = grid.cell(r, c);
            // For columns 2, 4 and 6, only the text before the first "|" is kept: "120|35" is
            // written as "120".
            if ((c == 2 || c == 4 || c == 6) && cell.contains(QLatin1Char('|')))
                cell = cell.section(QLatin1Char('|'), 0, 0);
            fields << cell;
        }
        lines << joinTerminated(fields);
    }
    return lines;
}

OpResult writeStatistics(const TextGrid& grid, const QString& path)
{
    QString error;
    // Statistics are always written with fixed text options; the CSV encoding setting is not used
    // here.
    const bool ok = writeTextFile(path, statisticsLines(grid), &error, TextWriteOptions{true, true});
    return written(ok, path, error);
}

QStringList measurementLines(const QStringList& captions, const QList<QStringList>& rows)
{
    QStringList header{QStringLiteral("Дата")};
    // A missing caption is written as an empty field.
    for (int k = 0; k < kMeasureValues; ++k)
        header << captions.value(k);
    QStringList lines{joinTerminated(header)};
    for (const QStringList& row : rows) {
        QStringList fields;
        // Each row is padded with empty cells or cut to exactly kMeasureFields cells.
        for (int c = 0; c < kMeasureFields; ++c)
            fields << row.value(c);
        lines << joinTerminated(fields);
    }
    return lines;
}

OpResult writeMeasurementsCsv(const QStringList& captions, const QList<QStringList>& rows,
                              const QString& path)
{
    QString error;
    const bool ok =
        writeTextFile(path, measurementLines(captions, rows), &error, TextWriteOptions{true, true});
    return written(ok, path, error);
}

namespace {

MeasureCsvRead readMeasurementRows(const QByteArray& bytes)
{
    MeasureCsvRead out;
    // One line is added to the limit for the header.
    const CsvBytes file = csvLines(bytes, kMaxMeasureImportLines + 1);
    if (!file.error.isEmpty()) {
        out.error = file.error;
        return out;
    }
    // A first field that parses as a date means the first line is data, so the header is missing.
    if (parseDate(getparam(file.lines.first(), 0).trimmed())) {
        out.error = QStringLiteral("В файле нет строки заголовков: первая строка — замер. "
                                   "Первой строкой должны идти названия столбцов (Дата;...).");
        return out;
    }
    // Captions come from header fields 1 onward; field 0 holds the date column's title and is not
    // stored.
    for (int k = 0; k < kMeasureValues; ++k) {
        const QString caption = getparam(file.lines.first(), k + 1).trimmed();
        if (caption.size() > 100) {
            out.error = lineError(1, QStringLiteral("слишком длинное название столбца."));
            return out;
        }
        out.captions << caption;
    }
    for (int i = 1; i < file.lines.size(); ++i) {
        const QString& line = file.lines.at(i);
        // Inner blank lines are skipped. Trailing ones were already removed by csvLines.
        if (line.trimmed().isEmpty())
            continue;
        const QString dateText = getparam(line, 0).trimmed();
        const std::optional<QDate> date = parseDate(dateText);
        if (!date || !date->isValid()) {
            out.error = lineError(i + 1, QStringLiteral("неверная дата \"") + dateText.left(20) +
                                             QStringLiteral("\"."));
            return out;
        }
        // measurementLines ends each of its kMeasureFields fields with ";", so a written line has
        // exactly that many separators; one more is refused.
        if (line.count(QLatin1Char(';')) > kMeasureFields) {
            out.error = lineError(i + 1, QStringLiteral("слишком много полей."));
            return out;
        }
        // The date is stored as formatDate writes it, not as it was typed.
        QStringList row{formatDate(*date)};
        for (int k = 1; k < kMeasureFields; ++k) {
            const QString typed = getparam(line, k).trimmed();
            // measureValue returns the text the table keeps, or nothing; an empty optional refuses
            // the line.
            const std::optional<QString> value = measureValue(typed);
            if (!value) {
                out.error = lineError(i + 1, QStringLiteral("значение \"") + typed.left(40) +
                                                 QStringLiteral("\" не число от 0 до 999,9."));
                return out;
            }
            row << *value;
        }
        out.rows << row;
    }
    return out;
}

} // namespace

// A refused file gives no captions and no rows, whatever was read before the line at fault.
MeasureCsvRead readMeasurementsCsv(const QByteArray& bytes)
{
    MeasureCsvRead out = readMeasurementRows(bytes);
    // Captions and rows are both cleared, so a partial header never survives an error.
    if (!out.ok()) {
        out.captions.clear();
        out.rows.clear();
    }
    return out;
}

MeasureCsvRead readMeasurementsFile(const QString& path)
{
    QString error;
    const QByteArray bytes = importBytes(path, &error);
    if (!error.isEmpty()) {
        MeasureCsvRead out;
        out.error = error;
        return out;
    }
    return readMeasurementsCsv(bytes);
}

} // namespace kk
