// The ";"-separated exports and imports: the day's meals there and back, the statistics and
// the measurements as written, and the files an import refuses without changing anything.
#include "core/cp1251.h"
#include "dayfixture.h"
#include "features/csvexchange.h"
#include "health/measurements.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Diary rows in the day file's field order: name, grams, protein, fat, carbs, kcal, an empty
// field, bread units, glycaemic index, time and comment, then extra fields. The first row fills
// the extra fields, so the round trip must carry them through.
const QStringList kDay{
    u"Овсянка;200;6;3;22;130;;1,83;55;08:00;с мёдом;1;a;b;c;42;1;7,5"_s,
    u"Кофе;150;0,3;0;0;3;;0;;08:10;;;;;;;;"_s,
    u"Рис;150;4;1;36;170;;3;70;13:00;;;;;;;;"_s,
};

// The header an export writes first and an import expects first. Its columns put time before the
// name, and the index before bread units.
const QString kHeader =
    u"Время;Название (выделять через Ctrl + Лкм);Грамм;Белки;Жиры;Углеводы;Ккал;ГИ;ХЕ;ГН;;"
    u"Комментарий;;1;2;3;;;"_s;

QByteArray csv(const QStringList& lines)
{
    // Encodes lines with the same options that statisticsFile compares its written file against,
    // so import cases read bytes shaped like a written file.
    return encodeLines(lines, TextWriteOptions{true, true});
}

// Returns first followed by count copies of line, count + 1 lines in all. A header plus 9999
// copies makes the 10000 lines the size cases need.
QStringList manyLines(const QString& first, const QString& line, int count)
{
    QStringList lines{first};
    for (int i = 0; i < count; ++i)
        lines << line;
    return lines;
}

} // namespace

class TestCsvExchange : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The ration file as the settings' encoding asks; read back into an empty day it gives
    // the same diary (header, entries, subtotals, total), recalculated and saved.
    void rationThereAndBack_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("start");
        // Encoding 1 writes a UTF-8 byte-order mark before the header; encoding 0 writes the
        // header in cp1251 without one. Both end lines with CRLF.
        QTest::newRow("UTF8") << 1 << QByteArray("\xEF\xBB\xBF") + kHeader.toUtf8() + "\r\n";
        QTest::newRow("Default") << 0 << cp1251::encode(kHeader) + "\r\n";
    }
    void rationThereAndBack()
    {
        QFETCH(int, encoding);
        QFETCH(QByteArray, start);
        DayFixture from(kDay);
        const TextGrid sg = from.ws.dayDiary().entries();
        const QString path = from.data.path(u"ration.csv"_s);
        QVERIFY(writeRation(sg, path, encoding).ok);
        const QByteArray bytes = from.data.bytes(u"ration.csv"_s);
        QVERIFY(bytes.startsWith(start));
        // Each grid row becomes one line ended by "\n", so the newline count equals the grid's row
        // count.
        QCOMPARE(bytes.count('\n'), sg.rowCount());
        // The exported line reorders the day row: time, name, grams, the three nutrients, kcal,
        // index 55, bread units 1,83, then the load 12,1, which is 55 × 22 / 100. The extra fields
        // follow the comment unchanged.
        QVERIFY(bytes.contains(
            encoding == 1
                ? u"08:00;Овсянка;200;6;3;22;130;55;1,83;12,1;1;с мёдом;1;a;b;c;42;1;7,5\r\n"_s.toUtf8()
                : cp1251::encode(
                      u"08:00;Овсянка;200;6;3;22;130;55;1,83;12,1;1;с мёдом;1;a;b;c;42;1;7,5\r\n"_s)));

        // The bytes are parsed into a grid and an error text; a day changes only when replaceGrid
        // is called with that grid.
        const RationRead read = readRation(bytes);
        QCOMPARE(read.error, QString());
        DayFixture to;
        // Replacing the grid of a new, empty day must announce one edit and reproduce the exported
        // diary exactly.
        QVERIFY(to.ws.dayDiary().replaceGrid(read.grid).ok);
        QCOMPARE(to.ws.dayDiary().entries(), sg);
        QCOMPARE(to.edited->count(), 1);
        // The expected names come in the reverse of the diary's order.
        QCOMPARE(to.foodNames(), (QStringList{u"Рис"_s, u"Кофе"_s, u"Овсянка"_s}));
    }

    // At most 50 rows and a first product: a longer or empty diary writes no file.
    void rationLimits()
    {
        // Teas at one-minute steps. The hour is 8 + i / 60 and the minute i % 60, both padded to
        // two digits, so i = 0 gives 08:00 and i = 46 gives 08:46.
        QStringList food;
        for (int i = 0; i < 47; ++i)
            food << u"Чай;200;0;0;0;2;;0;;%1:%2;;;;;;;;"_s.arg(8 + i / 60, 2, 10, QLatin1Char('0'))
                        .arg(i % 60, 2, 10, QLatin1Char('0'));
        DayFixture fifty(food);
        // 47 products give 50 rows, so the grid holds three rows besides the products, and 50 is
        // still exportable.
        QCOMPARE(fifty.ws.dayDiary().entries().rowCount(), 50);
        QVERIFY(canExportRation(fifty.ws.dayDiary().entries()));
        // A 48th tea adds exactly one row, taking the grid past the limit to 51.
        food << u"Чай;200;0;0;0;2;;0;;09:00;;;;;;;;"_s;
        DayFixture fiftyOne(food);
        QCOMPARE(fiftyOne.ws.dayDiary().entries().rowCount(), 51);
        QVERIFY(!writeRation(fiftyOne.ws.dayDiary().entries(), fiftyOne.data.path(u"r.csv"_s), 1).ok);
        // A refused export leaves no file behind, not even an empty one.
        QVERIFY(!QFile::exists(fiftyOne.data.path(u"r.csv"_s)));
        DayFixture empty;
        QVERIFY(!canExportRation(empty.ws.dayDiary().entries()));
    }

    // Files an import refuses with a message naming the fault; the day is not touched.
    void badRationFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString entry = u"08:00;Овсянка;200;6;3;22;130;55;1,83;12,1;1;;;;;;;;"_s;
        // The explicit length 12 keeps the zero bytes inside the array, which would otherwise end
        // at the first of them.
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\0\0\1\2;;;\n",
                                              12)
                                << u"Файл не является текстовым."_s;
        // Control characters make a file non-text even when it starts like a header.
        QTest::newRow("control characters")
            << QByteArray("Время;\x01\x02\x03\n") << u"Файл не является текстовым."_s;
        // After a byte-order mark the rest must be valid UTF-8, which these bytes are not.
        QTest::newRow("broken UTF-8 after a byte-order mark")
            << QByteArray("\xEF\xBB\xBF\xD0;\xFF\xFE\n") << u"Файл повреждён: текст не в кодировке UTF-8."_s;
        // 10000 lines against a limit of 200. Every entry line is valid, so only the size can be
        // refused.
        QTest::newRow("10000 lines") << csv(manyLines(kHeader, entry, 9999))
                                     << u"Файл слишком большой: не более 200 строк."_s;
        QTest::newRow("empty") << QByteArray() << u"Файл пуст."_s;
        // A first line that is an entry, not a header, is refused with a hint to use an exported
        // file.
        QTest::newRow("no header") << csv({entry})
                                   << u"В файле нет строки заголовков: первая строка — продукт. "
                                      u"Импортируйте файл, сохранённый экспортом приемов пищи."_s;
        QTest::newRow("too few fields")
            << csv({kHeader, u"08:00;Овсянка;200;6"_s}) << u"Строка 2: мало полей (4)."_s;
        // A kcal value far beyond 0…1000000 is reported with its text exactly as typed.
        QTest::newRow("20 digits") << csv({kHeader,
                                           u"08:00;Овсянка;200;6;3;22;12345678901234567890;55;1;1;1;"_s})
                                   << u"Строка 2: Ккал вне пределов 0…1000000: \"12345678901234567890\"."_s;
        QTest::newRow("negative") << csv({kHeader, entry, u"09:00;Сыр;-30;6;3;22;130;;;;;"_s})
                                  << u"Строка 3: Вес вне пределов 0…100000: \"-30\"."_s;
        QTest::newRow("not a number") << csv({kHeader, u"09:00;Сыр;30;шесть;3;22;130;;;;;"_s})
                                      << u"Строка 2: Белки не число: \"шесть\"."_s;
        QTest::newRow("glycaemic index") << csv({kHeader, u"09:00;Сыр;30;6;3;22;130;5000;;;;"_s})
                                         << u"Строка 2: ГИ вне пределов 0…1000: \"5000\"."_s;
        QTest::newRow("bad time") << csv({kHeader, u"25:99;Сыр;30;6;3;22;130;;;;;"_s})
                                  << u"Строка 2: неверное время \"25:99\"."_s;
        // A name made of a single space counts as no name.
        QTest::newRow("no name") << csv({kHeader, u"09:00; ;30;6;3;22;130;;;;;"_s})
                                 << u"Строка 2: нет названия продукта."_s;
        // A 2000-character name is refused as too long.
        QTest::newRow("long field") << csv({kHeader,
                                            u"09:00;"_s + QString(2000, u'я') + u";30;6;3;22;130;;;;;"_s})
                                    << u"Строка 2: слишком длинное поле."_s;
    }
    void badRationFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // Each case is checked through the error text alone.
        QCOMPARE(readRation(bytes).error, message);
    }

    // The statistics: 14 fields each closed by ";", the nutrient cells up to their "|", the
    // averages row last.
    void statisticsFile()
    {
        // Fifteen columns, of which the fourteenth (empty caption, "x" in the day row) is left out
        // of the file, leaving 14 fields.
        TextGrid grid(15);
        grid.appendRow({u"Дата"_s, u"Вес"_s, u"Белки"_s, u"Б/кг"_s, u"Жиры"_s, u"Ж/кг"_s, u"Углеводы"_s,
                        u"У/кг"_s, u"Ккал"_s, u"Дефицит"_s, u"Сожжено"_s, u"Вода"_s, u"ХЕ"_s, QString(),
                        u"Комментарий"_s});
        // Cells such as "90|110" are written only up to the "|", so the file holds 90, 60 and 200.
        grid.appendRow({u"12.12.2026"_s, u"70,5"_s, u"90|110"_s, u"1,3"_s, u"60|70"_s, u"0,9"_s, u"200|250"_s,
                        u"2,8"_s, u"1800"_s, u"200"_s, u"300"_s, u"1500"_s, u"16,7"_s, u"x"_s, u"день"_s});
        grid.appendRow({u"В среднем:"_s, u""_s, u"90"_s, u"1,3"_s, u"60"_s, u"0,9"_s, u"200"_s, u"2,8"_s,
                        u"1800"_s, u"200"_s, u"300"_s, u"1500"_s, u"16,7"_s, QString(), QString()});
        const QStringList expected{
            u"Дата;Вес;Белки;Б/кг;Жиры;Ж/кг;Углеводы;У/кг;Ккал;Дефицит;Сожжено;Вода;ХЕ;Комментарий;"_s,
            u"12.12.2026;70,5;90;1,3;60;0,9;200;2,8;1800;200;300;1500;16,7;день;"_s,
            u"В среднем:;;90;1,3;60;0,9;200;2,8;1800;200;300;1500;16,7;;"_s};
        // Every line, including the averages row, ends in ";", even after an empty comment.
        QCOMPARE(statisticsLines(grid), expected);
        TempData data;
        QVERIFY(writeStatistics(grid, data.path(u"stat.csv"_s)).ok);
        // The file's bytes must equal the expected lines encoded with the same options csv() uses.
        QCOMPARE(data.bytes(u"stat.csv"_s), encodeLines(expected, TextWriteOptions{true, true}));
    }

    // The measurements with their captions as the first line; read back into a profile they
    // give the same table and captions.
    void measurementsThereAndBack()
    {
        DayFixture fx;
        Measurements& m = fx.ws.measurements();
        // Starts from kMeasureValues and types over the first and third values before each save.
        QStringList typed(kMeasureValues);
        typed[0] = u"70,5"_s;
        typed[2] = u"90"_s;
        QVERIFY(m.saveMeasurement(QDate(2026, 12, 1), typed).ok);
        typed[0] = u"69"_s;
        QVERIFY(m.saveMeasurement(QDate(2026, 12, 8), typed).ok);
        // Caption 15 is the last one, so the header line ends with it.
        m.setCaption(15, u"Запястье"_s);
        const QStringList lines = measurementLines(m.captions(), m.rows());
        // One caption line plus the two saved measurements.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).startsWith(u"Дата;"_s + m.captions().at(0) + u";"_s));
        QVERIFY(lines.at(0).endsWith(u";Запястье;"_s));
        // Value 0 sits in field 1 after the date and value 2 in field 3, with empty fields between
        // and after.
        QCOMPARE(lines.at(1), u"01.12.2026;70,5;;90;;;;;;;;;;;;;;"_s);
        const QString path = fx.data.path(u"zamer.csv"_s);
        QVERIFY(writeMeasurementsCsv(m.captions(), m.rows(), path).ok);
        // The written file begins with a UTF-8 byte-order mark.
        QVERIFY(fx.data.bytes(u"zamer.csv"_s).startsWith("\xEF\xBB\xBF"));

        const MeasureCsvRead read = readMeasurementsCsv(fx.data.bytes(u"zamer.csv"_s));
        QCOMPARE(read.error, QString());
        DayFixture other;
        Measurements& n = other.ws.measurements();
        // The read captions and rows replace the other profile's measurements as a whole.
        QVERIFY(n.replaceAll(read.captions, read.rows).ok);
        QCOMPARE(n.rows(), m.rows());
        QCOMPARE(n.captions(), m.captions());
        // Both profiles' measurement files must match line for line, so the import saved exactly
        // what was read.
        QCOMPARE(TryToLoadFile(Measurements::path(other.session.profileFolder())),
                 TryToLoadFile(Measurements::path(fx.session.profileFolder())));
    }

    void badMeasurementFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString header = u"Дата;Вес;Талия;;;;;;;;;;;;;;;"_s;
        // A first line that is a measurement, not captions, is refused as a missing header.
        QTest::newRow("no header") << csv({u"01.12.2026;70;80;"_s, u"08.12.2026;69;79;"_s})
                                   << u"В файле нет строки заголовков: первая строка — замер. "
                                      u"Первой строкой должны идти названия столбцов (Дата;...)."_s;
        // As with the ration case, the explicit length 7 keeps the zero bytes inside the array.
        QTest::newRow("binary") << QByteArray("PK\3\4\0\0\0", 7) << u"Файл не является текстовым."_s;
        // The measurement limit is 5001 lines, far above the ration limit of 200.
        QTest::newRow("10000 lines") << csv(manyLines(header, u"01.12.2026;70;"_s, 9999))
                                     << u"Файл слишком большой: не более 5001 строк."_s;
        // Values must be numbers from 0 to 999,9; both a 20-digit value and a negative one fail,
        // quoted as typed.
        QTest::newRow("20 digits")
            << csv({header, u"01.12.2026;12345678901234567890;"_s})
            << u"Строка 2: значение \"12345678901234567890\" не число от 0 до 999,9."_s;
        QTest::newRow("negative") << csv({header, u"01.12.2026;70;"_s, u"02.12.2026;-5;"_s})
                                  << u"Строка 3: значение \"-5\" не число от 0 до 999,9."_s;
        // A day the month does not have is reported as a bad date, not as a bad number.
        QTest::newRow("bad date") << csv({header, u"31.02.2026;70;"_s})
                                  << u"Строка 2: неверная дата \"31.02.2026\"."_s;
        // A date followed by 20 ";" gives more fields than a measurement line may have.
        QTest::newRow("too many fields")
            << csv({header, u"01.12.2026"_s + QString(20, u';')}) << u"Строка 2: слишком много полей."_s;
    }
    void badMeasurementFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // Only the error text is compared; each case has a single fault.
        QCOMPARE(readMeasurementsCsv(bytes).error, message);
    }
};

KK_TEST(TestCsvExchange)
#include "tst_csvexchange.moc"
