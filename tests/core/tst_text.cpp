/*
 * Checks the core text helpers: splitting and cleaning semicolon-separated fields, cutting and
 * rounding numbers, comma-decimal formatting and parsing under any default locale, checking number
 * entry while it is typed, date and time text, environment expansion, the time since the last food
 * and the built-in phrase list. Most checks come in pairs: a `_data` slot fills a QTest table and
 * the slot of the same name fetches its columns and compares one call. The class is registered
 * through `KK_TEST`, and the generated moc file is included at the end because `Q_OBJECT` is
 * declared in this source file.
 */
#include "core/phrases.h"
#include "core/text.h"
#include "support/testregistry.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <limits>

using namespace kk;
using namespace Qt::Literals::StringLiterals;

// QtTest runs the private slots in the order they are declared, and each `X_data` slot supplies
// the rows for the slot `X`.
class TestText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void getparamFields_data();
    void getparamFields();
    void getnumFields_data();
    void getnumFields();
    void splitFieldsPadsAndCuts_data();
    void splitFieldsPadsAndCuts();
    void storableField_data();
    void storableField();
    void removeSpecialKeepsLetters();
    void truncDigitsRule_data();
    void truncDigitsRule();
    void truncDigitsStrCutsNegativeToo();
    void roundingTiesToEven_data();
    void roundingTiesToEven();
    void numbersUseCommaWhateverTheLocale();
    void parseNumberRefusesNonNumbers_data();
    void parseNumberRefusesNonNumbers();
    void numberEntryWhileTyping_data();
    void numberEntryWhileTyping();
    void datesAndTimes();
    void antiDrobAndDots();
    void expandEnvLimits();
    void elapsedSinceLastFoodCrossesMidnight_data();
    void elapsedSinceLastFoodCrossesMidnight();
    void phrasesAreBuiltIn();
};

// As the rows show, getparam returns field n untrimmed. A field of exactly one blank comes back
// empty, but two blanks come back as they are. An index past the last field, a negative index, or
// the empty field after a trailing separator all give an empty string.
void TestText::getparamFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty middle") << "a;;c" << 1 << "";
    QTest::newRow("one blank is empty") << "a; ;c" << 1 << "";
    QTest::newRow("two blanks kept") << "a;  ;c" << 1 << "  ";
    QTest::newRow("beyond last") << "a;b" << 5 << "";
    QTest::newRow("first") << "Гречка;12,6" << 0 << "Гречка";
    QTest::newRow("trailing separator") << "a;b;" << 2 << "";
    QTest::newRow("not trimmed") << " a ;b" << 0 << " a ";
    QTest::newRow("negative index") << "a;b" << -1 << "";
}

void TestText::getparamFields()
{
    QFETCH(QString, line);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(getparam(line, n), expected);
}

// getnum removes blanks both inside and around the field, so "1 200" gives "1200" and " 12,5 "
// gives "12,5". The decimal comma is kept. A field that is empty or missing reads as "0", never as
// empty text.
void TestText::getnumFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blanks dropped") << "1 200;x" << 0 << "1200";
    QTest::newRow("empty is zero") << ";x" << 0 << "0";
    QTest::newRow("missing is zero") << "x" << 3 << "0";
    QTest::newRow("decimal kept") << "x; 12,5 " << 1 << "12,5";
}

void TestText::getnumFields()
{
    QFETCH(QString, line);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(getnum(line, n), expected);
}

// splitFields returns exactly `count` fields. It pads with empty strings or cuts the extra fields.
// A trailing separator adds one empty field, so "a;b;" with count 3 gives a, b and an empty field,
// and with count 4 gets one more pad.
void TestText::splitFieldsPadsAndCuts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("short line padded") << "a;b" << 4 << QStringList{u"a"_s, u"b"_s, u""_s, u""_s};
    QTest::newRow("long line cut") << "a;b;c;d" << 2 << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("trailing separator is one empty field")
        << "a;b;" << 3 << QStringList{u"a"_s, u"b"_s, u""_s};
    QTest::newRow("trailing separator, more asked")
        << "a;b;" << 4 << QStringList{u"a"_s, u"b"_s, u""_s, u""_s};
    QTest::newRow("empty line") << "" << 2 << QStringList{u""_s, u""_s};
    QTest::newRow("empty fields kept") << ";;x" << 3 << QStringList{u""_s, u""_s, u"x"_s};
    QTest::newRow("exactly count") << "1;2;3" << 3 << QStringList{u"1"_s, u"2"_s, u"3"_s};
}

void TestText::splitFieldsPadsAndCuts()
{
    QFETCH(QString, line);
    QFETCH(int, count);
    QFETCH(QStringList, expected);
    QCOMPARE(splitFields(line, QLatin1Char(';'), count), expected);
}

// storableField turns each ';' into ',' and each line break into one blank. A CR LF pair counts as
// one break, while a lone CR or a lone LF is one break each. Stored text can therefore add no
// field and no line.
void TestText::storableField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "Гречка 1,5"
                           << "Гречка 1,5";
    QTest::newRow("separator becomes comma") << "a;b;"
                                             << "a,b,";
    QTest::newRow("CRLF is one blank") << "a\r\nb"
                                       << "a b";
    QTest::newRow("lone CR and LF") << "a\rb\nc"
                                    << "a b c";
    QTest::newRow("empty") << ""
                           << "";
}

void TestText::storableField()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(kk::storableField(typed), stored);
    // Splitting the stored text into two fields must leave the second one empty, which proves that
    // no separator survived in the text.
    QCOMPARE(splitFields(kk::storableField(typed), QLatin1Char(';'), 2).at(1), QString());
}

void TestText::removeSpecialKeepsLetters()
{
    QCOMPARE(removeSpecial(QStringLiteral("Суп: рецепт/1?")), QStringLiteral("Суп рецепт1"));
    QCOMPARE(removeSpecial(QStringLiteral("a\"*/:<>?\\`|b")), QStringLiteral("ab"));
    QCOMPARE(removeSpecial(QStringLiteral("../..")), QStringLiteral("...."));
}

// truncDigits cuts to `digits` decimals without rounding: 12.3456 gives "12,34" and 3.96 gives
// "3,9". The fraction disappears only when every kept digit is zero (7.001 gives "7"); otherwise a
// trailing zero stays (1.5034 gives "1,50").
void TestText::truncDigitsRule_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cut two") << 2 << 12.3456 << "12,34";
    QTest::newRow("zeros dropped") << 2 << 7.001 << "7";
    QTest::newRow("integer") << 2 << 100.0 << "100";
    QTest::newRow("short kept") << 2 << 0.5 << "0,5";
    QTest::newRow("trailing zero of the cut stays") << 2 << 1.5034 << "1,50";
    QTest::newRow("one digit") << 1 << 3.96 << "3,9";
    QTest::newRow("no digits") << 0 << 1999.7 << "1999";
    QTest::newRow("zero") << 2 << 0.0 << "0";
    QTest::newRow("tiny positive") << 2 << 0.004 << "0";
    // With two digits asked, a negative value comes back whole, with all its decimals. Only the
    // zero-digit row below cuts a negative value, toward zero.
    QTest::newRow("negative untouched") << 2 << -1.23456 << "-1,23456";
    QTest::newRow("negative with no digits is cut") << 0 << -7.9 << "-7";
    // 0.1 + 0.2 is not exactly 0.3 in binary, yet the result must read "0,3" and not end in a
    // string of nines or noise digits.
    QTest::newRow("float noise") << 2 << 0.1 + 0.2 << "0,3";
}

void TestText::truncDigitsRule()
{
    QFETCH(int, digits);
    QFETCH(double, x);
    QFETCH(QString, expected);
    QCOMPARE(truncDigits(digits, x), expected);
}

// truncDigitsStr works on text and cuts negative values as well: "-1,23456" gives "-1,23". "5,009"
// with 2 digits keeps "00", which is all zeros, so the result is "5". Integer text passes through
// unchanged.
void TestText::truncDigitsStrCutsNegativeToo()
{
    QCOMPARE(truncDigitsStr(QStringLiteral("-1,23456"), 2), QStringLiteral("-1,23"));
    QCOMPARE(truncDigitsStr(QStringLiteral("5,009"), 2), QStringLiteral("5"));
    QCOMPARE(truncDigitsStr(QStringLiteral("42"), 1), QStringLiteral("42"));
}

// roundEven sends exact halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2,
// while 2.51 gives 3. Values outside the qlonglong range clamp to its max or min, and NaN gives 0.
void TestText::roundingTiesToEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<qlonglong>("expected");
    QTest::newRow("2,5") << 2.5 << 2LL;
    QTest::newRow("3,5") << 3.5 << 4LL;
    QTest::newRow("-2,5") << -2.5 << -2LL;
    QTest::newRow("2,51") << 2.51 << 3LL;
    QTest::newRow("1499,5") << 1499.5 << 1500LL;
    // 5.55556e24 is far above the qlonglong maximum of about 9.22e18, so the result must be the
    // clamp and not an overflowed value.
    QTest::newRow("past the range") << 5.55556e24 << std::numeric_limits<qlonglong>::max();
    QTest::newRow("below the range") << -1e300 << std::numeric_limits<qlonglong>::min();
    QTest::newRow("not a number") << std::nan("") << 0LL;
}

void TestText::roundingTiesToEven()
{
    QFETCH(double, x);
    QFETCH(qlonglong, expected);
    QCOMPARE(roundEven(x), expected);
}

// Each of three default locales must give the same comma decimal, no group separator (1234567,25),
// and a day.month.year date with two-digit day and month. The default locale in force before the
// loop is saved first and set back at the end, so later slots do not run under the last language.
void TestText::numbersUseCommaWhateverTheLocale()
{
    const QLocale saved;
    for (const auto language : {QLocale::German, QLocale::English, QLocale::Russian}) {
        QLocale::setDefault(QLocale(language));
        QCOMPARE(formatNumber(12.5), QStringLiteral("12,5"));
        QCOMPARE(formatNumber(1234567.25), QStringLiteral("1234567,25"));
        QCOMPARE(parseNumber(QStringLiteral("12,5")).value_or(-1), 12.5);
        QCOMPARE(formatDate(QDate(2026, 3, 7)), QStringLiteral("07.03.2026"));
    }
    QLocale::setDefault(saved);
}

// parseNumber accepts only an optional leading minus, digits and a single decimal comma. A point,
// letters, empty text, a blank used as a group separator, "inf" and a second comma are all
// refused.
void TestText::parseNumberRefusesNonNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("comma") << "0,35" << true;
    QTest::newRow("negative") << "-4" << true;
    QTest::newRow("point refused") << "12.5" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("thousands blank") << "1 200" << false;
    QTest::newRow("inf") << "inf" << false;
    QTest::newRow("two commas") << "1,2,3" << false;
}

void TestText::parseNumberRefusesNonNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(parseNumber(text).has_value(), valid);
}

// checkNumberEntry judges text while it is typed. Partial means the text could still become a
// number: empty text, "," alone, or "-" alone when negatives are allowed. The rows show that
// wholeDigits 0 sets no limit, that decimals -1 sets no limit, and that decimals 0 refuses the
// comma.
void TestText::numberEntryWhileTyping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wholeDigits");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<NumberEntry>("expected");
    const auto P = NumberEntry::Partial;
    const auto C = NumberEntry::Complete;
    const auto I = NumberEntry::Invalid;
    QTest::newRow("empty") << "" << 0 << -1 << false << P;
    QTest::newRow("whole") << "250" << 0 << -1 << false << C;
    QTest::newRow("decimal comma") << "12,5" << 0 << -1 << false << C;
    // "12," is Complete because it reads as a whole number; the check in the slot body then
    // requires parseNumber to accept it as well.
    QTest::newRow("comma typed last reads as whole") << "12," << 0 << -1 << false << C;
    QTest::newRow("comma first") << ",5" << 0 << -1 << false << C;
    QTest::newRow("comma alone") << "," << 0 << -1 << false << P;
    QTest::newRow("point") << "12.5" << 0 << -1 << false << I;
    QTest::newRow("two commas") << "1,2,3" << 0 << -1 << false << I;
    QTest::newRow("letters") << "12a" << 0 << -1 << false << I;
    QTest::newRow("blank") << "1 200" << 0 << -1 << false << I;
    QTest::newRow("exponent") << "1e5" << 0 << -1 << false << I;
    QTest::newRow("plus") << "+5" << 0 << -1 << false << I;
    QTest::newRow("minus refused") << "-5" << 0 << -1 << false << I;
    QTest::newRow("minus allowed") << "-5" << 0 << -1 << true << C;
    QTest::newRow("minus alone") << "-" << 0 << -1 << true << P;
    QTest::newRow("minus inside") << "5-" << 0 << -1 << true << I;
    QTest::newRow("whole digits at the limit") << "12345" << 5 << -1 << false << C;
    QTest::newRow("whole digits past the limit") << "123456" << 5 << -1 << false << I;
    // The whole-digit limit counts only the digits before the comma, so five whole digits plus
    // three decimals pass a limit of 5.
    QTest::newRow("limit counts digits before the comma") << "12345,678" << 5 << -1 << false << C;
    QTest::newRow("whole numbers take no comma") << "12," << 0 << 0 << false << I;
    QTest::newRow("one decimal") << "-150,5" << 6 << 1 << true << C;
    QTest::newRow("second decimal") << "150,55" << 6 << 1 << false << I;
}

void TestText::numberEntryWhileTyping()
{
    QFETCH(QString, text);
    QFETCH(int, wholeDigits);
    QFETCH(int, decimals);
    QFETCH(bool, negative);
    QFETCH(NumberEntry, expected);
    // The braces fill the limits in the order wholeDigits, decimals, negative, matching the
    // columns of the table.
    QCOMPARE(checkNumberEntry(text, {wholeDigits, decimals, negative}), expected);
    // What the typing check calls complete, the one parser reads.
    if (expected == NumberEntry::Complete)
        QVERIFY(parseNumber(text).has_value());
}

// parseDate takes only day.month.year text, refuses an ISO date, and refuses a leap day in a year
// that has none. formatTime zero-pads to HH:mm and formatLongTime adds seconds. parseTime accepts
// a one-digit hour and refuses hour 25.
void TestText::datesAndTimes()
{
    QCOMPARE(parseDate(QStringLiteral("29.02.2024")), std::optional<QDate>(QDate(2024, 2, 29)));
    QVERIFY(!parseDate(QStringLiteral("29.02.2023")));
    QVERIFY(!parseDate(QStringLiteral("2024-02-29")));
    QCOMPARE(formatTime(QTime(7, 5)), QStringLiteral("07:05"));
    QCOMPARE(formatLongTime(QTime(19, 45, 10)), QStringLiteral("19:45:10"));
    QCOMPARE(parseTime(QStringLiteral("9:30")), std::optional<QTime>(QTime(9, 30)));
    QVERIFY(!parseTime(QStringLiteral("25:00")));
}

void TestText::antiDrobAndDots()
{
    QCOMPARE(antiDrob(QStringLiteral("250,7")), QStringLiteral("250"));
    QCOMPARE(antiDrob(QStringLiteral("250")), QStringLiteral("250"));
    QCOMPARE(toDot(QStringLiteral("1,5;2,5")), QStringLiteral("1.5;2.5"));
    QCOMPARE(toComma(QStringLiteral("1.5")), QStringLiteral("1,5"));
}

// expandEnv replaces %NAME% with the value of the environment variable. A 300-character value
// gives a 255-character result, and an unknown name leaves its text unchanged. qputenv changes the
// variable for this whole process.
void TestText::expandEnvLimits()
{
    qputenv("KK_TEST_VAR", QByteArray(300, 'x'));
    QCOMPARE(expandEnv(QStringLiteral("%KK_TEST_VAR%")).size(), 255);
    qputenv("KK_TEST_VAR", "/home/u");
    QCOMPARE(expandEnv(QStringLiteral("%KK_TEST_VAR%/nk")), QStringLiteral("/home/u/nk"));
    QCOMPARE(expandEnv(QStringLiteral("%NO_SUCH_VAR_KK%")), QStringLiteral("%NO_SUCH_VAR_KK%"));
}

// elapsedSinceLastFood formats the time from `last` to `now` as HH:mm:ss. When `now` is earlier,
// the expected values equal the time up to 23:59:59 plus the time since midnight: 23:00 to 01:00
// gives 59:59 + 1:00 = 01:59:59. Equal times give 00:00:00.
void TestText::elapsedSinceLastFoodCrossesMidnight_data()
{
    QTest::addColumn<QTime>("last");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("expected");
    QTest::newRow("same day") << QTime(12, 0) << QTime(13, 30, 5) << "01:30:05";
    QTest::newRow("over midnight") << QTime(23, 0) << QTime(1, 0) << "01:59:59";
    QTest::newRow("same second: just now") << QTime(8, 0) << QTime(8, 0) << "00:00:00";
    QTest::newRow("a second before: over midnight") << QTime(8, 0) << QTime(7, 59, 59) << "23:59:58";
}

void TestText::elapsedSinceLastFoodCrossesMidnight()
{
    QFETCH(QTime, last);
    QFETCH(QTime, now);
    QFETCH(QString, expected);
    QCOMPARE(elapsedSinceLastFood(last, now), expected);
}

// loadPhrases must return 247 built-in phrases, and the first one must contain a Cyrillic letter.
void TestText::phrasesAreBuiltIn()
{
    const QStringList phrases = loadPhrases();
    QCOMPARE(phrases.size(), 247);
    QVERIFY(phrases.first().contains(QRegularExpression(QStringLiteral("[А-Яа-я]"))));
}

KK_TEST(TestText)
#include "tst_text.moc"
