/*
 * Exercises the file layer: loading text in UTF-8 or Windows-1251, splitting lines on any line
 * end, the writer's byte layout, messages on failed writes, refusing to overwrite a file that
 * cannot be read, recursive folder deletion, the Windows-1251 codec, the scrambled base format,
 * TextGrid's row shape and picture writing. Each file test works in its own TempData folder,
 * putting bytes there and reading them back raw. FailDevice stands in for a disk that fills up, so
 * a write failure can be produced on demand.
 */
#include "core/cp1251.h"
#include "core/files.h"
#include "core/scramble.h"
#include "core/textgrid.h"
#include "support/tempprofile.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A device that accepts `limit` bytes and then fails, like a full disk.
class FailDevice final : public QIODevice {
public:
    // Opens itself write-only at construction, so writeAll gets a device that is already open;
    // reads always fail.
    explicit FailDevice(qint64 limit) : m_limit(limit) { open(QIODevice::WriteOnly); }
    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Takes as much as fits and reports the short count; with no room left it sets a Russian error
    // string and returns -1. With a limit of 5 and a 100-byte write, one call stores 5 bytes and
    // any later call fails.
    qint64 writeData(const char* data, qint64 len) override
    {
        const qint64 room = m_limit - written.size();
        if (room <= 0) {
            setErrorString(QStringLiteral("на диске нет места"));
            return -1;
        }
        const qint64 n = qMin(room, len);
        written.append(data, n);
        return n;
    }

private:
    qint64 m_limit;
};

} // namespace

class TestFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsEveryEncoding_data();
    void loadsEveryEncoding();
    void lineEnds_data();
    void lineEnds();
    void writerEmitsBomCrlfAndTerminatesEveryLine();
    void writeFailureIsReported();
    void pictureIsWrittenAndReadsBack();
    void unreadableFileIsNeverWrittenOver_data();
    void unreadableFileIsNeverWrittenOver();
    void deleteFolderRemovesReadOnlyTree();
    void cp1251RoundTripsEveryByte();
    void scrambleRoundTripsEveryByteValue();
    void unscrambleCutsAtSeparators();
    void textGridKeepsShape();
};

// The same two lines in three encodings must load to identical strings, so UTF-8 is recognised
// with or without its mark and other bytes go through the fallback codepage.
void TestFiles::loadsEveryEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text = QStringLiteral("Гречка ядрица;12,6\r\nЁжик\r\n");
    QTest::newRow("utf8 with bom") << (QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    QTest::newRow("utf8 without bom") << text.toUtf8();
    QTest::newRow("windows-1251") << cp1251::encode(text);
}

void TestFiles::loadsEveryEncoding()
{
    QFETCH(QByteArray, bytes);
    TempData d;
    d.put(QStringLiteral("f.txt"), bytes);
    bool ok = false;
    // Windows-1251 is named as the fallback; the third row needs it to come back as the same
    // Cyrillic text.
    const QStringList lines =
        TryToLoadFile(d.path(QStringLiteral("f.txt")), FallbackCodepage::Windows1251, &ok);
    QVERIFY(ok);
    QCOMPARE(lines, (QStringList{QStringLiteral("Гречка ядрица;12,6"), QStringLiteral("Ёжик")}));
}

// CRLF, lone LF and lone CR each end a line. A break at the end adds no line, an empty line
// between breaks is kept, and a file holding nothing or only the UTF-8 mark yields no lines.
void TestFiles::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("crlf final") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lf no final") << QByteArray("a\nb") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("cr only") << QByteArray("a\rb\r") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("empty line kept") << QByteArray("a\r\n\r\nb") << QStringList{u"a"_s, u""_s, u"b"_s};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("bom only") << QByteArray("\xEF\xBB\xBF") << QStringList{};
    // Only the first mark is the file's; a second one belongs to the first line.
    QTest::newRow("two boms") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                            "a\r\n")
                              << QStringList{QString(QChar(0xFEFF)) + QLatin1Char('a')};
}

void TestFiles::lineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QCOMPARE(decodeLines(bytes), expected);
}

void TestFiles::writerEmitsBomCrlfAndTerminatesEveryLine()
{
    TempData d;
    const QString path = d.path(QStringLiteral("sub/dir/out.txt"));
    QString error;
    // By default the file starts with the UTF-8 mark, and every line, the empty one and the last
    // included, ends in CRLF; sub/dir did not exist and has been made.
    QVERIFY(writeTextFile(path, {QStringLiteral("Мед"), QString(), QStringLiteral("x")}, &error));
    QCOMPARE(d.bytes(QStringLiteral("sub/dir/out.txt")),
             QByteArray("\xEF\xBB\xBF") + QStringLiteral("Мед\r\n\r\nx\r\n").toUtf8());
    // With the options {false, false} the writer puts out neither the mark nor CR, so the one line
    // "a" becomes "a\n".
    QVERIFY(writeTextFile(path, {QStringLiteral("a")}, &error, {false, false}));
    QCOMPARE(d.bytes(QStringLiteral("sub/dir/out.txt")), QByteArray("a\n"));
    QVERIFY(writeTextFile(path, {}, &error));
    QCOMPARE(d.bytes(QStringLiteral("sub/dir/out.txt")), QByteArray("\xEF\xBB\xBF"));
    // A pasted NUL would make the file unreadable at the next load: it is written as a blank.
    QVERIFY(writeTextFile(path, {QStringLiteral("a") + QChar(0) + QStringLiteral("b")}, &error));
    QCOMPARE(d.bytes(QStringLiteral("sub/dir/out.txt")), QByteArray("\xEF\xBB\xBF"
                                                                    "a b\r\n"));
    // Writing over the file just made succeeds, so a file this writer produced passes its own
    // check before an overwrite.
    QVERIFY(writeTextFile(path, {QStringLiteral("c")}, &error));
}

void TestFiles::writeFailureIsReported()
{
    // There is room for 5 of the 100 bytes, so writeAll sees the device fail partway and must
    // return false.
    FailDevice device(5);
    QString error;
    QVERIFY(!writeAll(device, QByteArray(100, 'x'), &error));
    // The reason is told in the program's language, never in the system's English.
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    // The expected text is writeAll's own, not the device's error string, which reads differently.
    QCOMPARE(error, QStringLiteral("ошибка записи, возможно, диск заполнен"));

    TempData d;
    // A plain file named blocker sits where a folder is needed, so making the folder for
    // settings.ini fails.
    d.put(QStringLiteral("blocker"), "file, not a folder");
    QVERIFY(!writeTextFile(d.path(QStringLiteral("blocker/settings.ini")), {QStringLiteral("x")}, &error));
    QVERIFY(error.startsWith(QStringLiteral("не удалось создать папку")));
    QVERIFY(!error.left(24).contains(latin));
}

void TestFiles::unreadableFileIsNeverWrittenOver_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("written");

    // sizeof nul - 1 leaves out the literal's terminating NUL, so only the NUL bytes inside the
    // line are stored.
    const char nul[] = "Сыр;30\0\0\0;7\r\n";
    QTest::newRow("NUL bytes") << QByteArray(nul, sizeof nul - 1) << false;
    QTest::newRow("zero-filled") << QByteArray(512, '\0') << false;
    QTest::newRow("says UTF-8 but is not") << QByteArray("\xEF\xBB\xBF\xEA\xEE\xEC\r\n") << false;
    QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF") + QStringLiteral("Сыр;30\r\n").toUtf8() << true;
    // High bytes with no mark, read through the Windows-1251 fallback, count as readable, as does
    // an empty file.
    QTest::newRow("Windows-1251") << QByteArray("\xD1\xFB\xF0;30\r\n") << true;
    QTest::newRow("empty") << QByteArray() << true;
}

void TestFiles::unreadableFileIsNeverWrittenOver()
{
    QFETCH(QByteArray, old);
    QFETCH(bool, written);
    TempData d;
    d.put(QStringLiteral("day.txt"), old);
    QString error;
    QCOMPARE(writeTextFile(d.path(QStringLiteral("day.txt")), {QStringLiteral("Мёд;20")}, &error), written);
    if (written) {
        QCOMPARE(d.bytes(QStringLiteral("day.txt")),
                 QByteArray("\xEF\xBB\xBF") + QStringLiteral("Мёд;20\r\n").toUtf8());
        return;
    }
    QCOMPARE(d.bytes(QStringLiteral("day.txt")), old);
    QVERIFY2(error.contains(QStringLiteral("не будет перезаписан")), qPrintable(error));
    // Once the user has moved it, the file is written anew.
    QVERIFY(QFile::rename(d.path(QStringLiteral("day.txt")), d.path(QStringLiteral("day.old"))));
    QVERIFY(writeTextFile(d.path(QStringLiteral("day.txt")), {QStringLiteral("Мёд;20")}, &error));
}

void TestFiles::deleteFolderRemovesReadOnlyTree()
{
    TempData d;
    d.put(QStringLiteral("prof/a.txt"), "1");
    d.put(QStringLiteral("prof/med/b.txt"), "2");
    // b.txt is read-only, and its folder med may be listed and entered but not written, so on
    // POSIX b.txt cannot be unlinked while med stays as set here.
    QFile::setPermissions(d.path(QStringLiteral("prof/med/b.txt")), QFileDevice::ReadOwner);
    QFile::setPermissions(d.path(QStringLiteral("prof/med")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // With these flags the whole tree goes; a folder that does not exist gives false.
    QVERIFY(deleteFolder(d.path(QStringLiteral("prof")), true, false, true));
    QVERIFY(!QFileInfo::exists(d.path(QStringLiteral("prof"))));
    QVERIFY(!deleteFolder(d.path(QStringLiteral("nothing")), true, false, true));

    d.put(QStringLiteral("keep/x.txt"), "1");
    // With the second and third flags swapped, the contents go but the folder itself stays, now
    // empty.
    QVERIFY(deleteFolder(d.path(QStringLiteral("keep")), true, true, false));
    QVERIFY(QFileInfo(d.path(QStringLiteral("keep"))).isDir());
    QVERIFY(QDir(d.path(QStringLiteral("keep"))).isEmpty());
}

void TestFiles::cp1251RoundTripsEveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = cp1251::decode(all);
    // Each of the 256 bytes decodes to one character: byte 0x98 comes back as U+0098, and encoding
    // the result restores every byte with ok set, while a character outside the codepage clears
    // ok.
    QCOMPARE(text.at(0x98).unicode(), char16_t(0x0098));
    QCOMPARE(text.at(0xC0), QChar(0x0410)); // А
    QCOMPARE(text.at(0xB8), QChar(0x0451)); // ё
    bool ok = false;
    QCOMPARE(cp1251::encode(text, &ok), all);
    QVERIFY(ok);
    cp1251::encode(QStringLiteral("中"), &ok);
    QVERIFY(!ok);
}

void TestFiles::scrambleRoundTripsEveryByteValue()
{
    // Lines holding every byte value except the line breaks, some of them long.
    QStringList lines;
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            bytes.append(char(b));
    // The second line is the first rotated by 100 bytes, so the same byte values sit at other
    // positions and in other neighbours.
    lines << cp1251::decode(bytes) << cp1251::decode(bytes.mid(100) + bytes.left(100))
          << QStringLiteral("Гречка (ядрица);12,6;3,3;57,1;308;45;Крупы;100001;") << QStringLiteral("x");
    QString error;
    const QByteArray data = scrambleBase(lines, &error);
    QVERIFY2(!data.isEmpty(), qPrintable(error));
    QCOMPARE(unscrambleBase(data), lines);
    QVERIFY(!data.contains("Гречка"));

    // An empty line among the input, or a character Windows-1251 cannot hold, makes scrambleBase
    // return empty data.
    QVERIFY(scrambleBase({QStringLiteral("ok"), QString()}, &error).isEmpty());
    QVERIFY(scrambleBase({QStringLiteral("中")}, &error).isEmpty());
}

void TestFiles::unscrambleCutsAtSeparators()
{
    // Records restored with the steps 3, 6, 9, 12, 0, 3 ... plus 8.
    auto hide = [](const QByteArray& plain) {
        QByteArray out;
        int step = 0;
        for (char c : plain) {
            // For "abcdef", 'a' (97) at step 3 is stored as 86, and 'e' (101), fifth and so at
            // step 0, as 93; the 0xFF mask wraps values that fall below zero.
            step = step >= 12 ? 0 : step + 3;
            out.append(char((quint8(c) - step - 8) & 0xFF));
        }
        return out;
    };
    const QByteArray sep("\x01\x02\x03", 3);
    // This has a leading separator, two separators in a row, and a last record with no separator
    // after it. The doubled separator yields no empty record, and two bytes with no separator at
    // all yield no records.
    const QByteArray data = sep + hide("abcdef") + sep + sep + hide("xy");
    QCOMPARE(unscrambleBase(data), (QStringList{QStringLiteral("abcdef"), QStringLiteral("xy")}));
    QCOMPARE(unscrambleBase(QByteArray("ab")), QStringList{});
}

void TestFiles::textGridKeepsShape()
{
    TextGrid g(3, 1);
    // Writing row 2 grows the grid to three rows of three cells each.
    g.setCell(2, 1, QStringLiteral("x"));
    QCOMPARE(g.rowCount(), 3);
    QCOMPARE(g.row(1).size(), 3);
    // A four-cell row is cut to the grid's three columns, and the x moves down from row 2 to row
    // 3; reading past the last row gives an empty string.
    g.insertRow(1, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("extra")});
    QCOMPARE(g.row(1).size(), 3);
    QCOMPARE(g.cell(3, 1), QStringLiteral("x"));
    QCOMPARE(g.cell(99, 0), QString());
    g.truncate(1);
    QCOMPARE(g.rowCount(), 1);
}

// A picture goes through the same safe writer; an unknown format is refused, nothing written.
void TestFiles::pictureIsWrittenAndReadsBack()
{
    TempData d;
    QImage picture(40, 30, QImage::Format_RGB888);
    picture.fill(Qt::blue);
    // The folder shots does not exist yet and the file name is Cyrillic, so this covers both
    // creating a folder and a non-Latin path.
    const QString path = d.path(QStringLiteral("shots/блюдо.jpg"));
    QString error;
    QVERIFY2(writeImageFile(path, picture, "JPG", 95, &error), qPrintable(error));
    const QImage back(path);
    QCOMPARE(back.size(), picture.size());
    // JPEG loses detail, so the blue channel at the centre need only be within 8 of full.
    QVERIFY(qAbs(back.pixelColor(20, 15).blue() - 255) < 8);

    const QString bad = d.path(QStringLiteral("shots/x.nope"));
    // An unknown format name fails with a message and leaves no file behind.
    QVERIFY(!writeImageFile(bad, picture, "NOPE", -1, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(bad));
}

KK_TEST(TestFiles)
#include "tst_files.moc"
