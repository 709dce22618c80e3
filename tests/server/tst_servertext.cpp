// The field checks every request goes through.
#include "support/testregistry.h"
#include "text.h"

#include <QTest>

using namespace mavo;

// Qt test class for the text helpers; each slot walks a table of input and expected result.
class TestServerText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lowerCaseCoversRussian();
    void numbersAreBounded();
    void plainFieldsRefuseWhatBreaksLines();
};

void TestServerText::lowerCaseCoversRussian()
{
    // The cases go past the basic Cyrillic capitals to Ё, to other Cyrillic letters and to Latin-1
    // capitals. The multiplication sign has no lower case and stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"ГРЕЧКА Особая", "гречка особая"},
        {"ЁЖИК ЇЄІЎ", "ёжик їєіў"}, // letters outside А-Я
        {"ÀÉ ×", "àé ×"},           // Latin-1, the sign stays
        {"Mix 12%", "mix 12%"},
        {"\xff\xfe", "\xff\xfe"}, // not UTF-8: left as it is
    };
    for (const auto& [given, expected] : cases)
        QCOMPARE(text::lower(given), expected);
}

void TestServerText::numbersAreBounded()
{
    // With bounds 0 and 100, a comma or a point works as the decimal mark and both bounds are
    // allowed. Exponents, nan, inf, empty text, a leading space and more than one mark give no
    // value.
    const std::pair<std::string, std::optional<double>> cases[] = {
        {"12,6", 12.6}, {"3.3", 3.3}, {"100", 100}, {"0", 0}, {"100.01", {}}, {"-1", {}},
        {"1e2", {}},    {"nan", {}},  {"inf", {}},  {"", {}}, {" 1", {}},     {"1,2,3", {}},
    };
    for (const auto& [given, expected] : cases)
        QVERIFY2(text::number(given, 0, 100) == expected, given.c_str());
    QCOMPARE(text::whole("42", 1, 100), std::optional<std::int64_t>(42));
    // Twenty nines exceed INT64_MAX, so whole returns no value rather than a wrapped number.
    QCOMPARE(text::whole("99999999999999999999", 1, INT64_MAX), std::optional<std::int64_t>());
    QCOMPARE(text::formatNumber(12.6), std::string("12.6"));
    QCOMPARE(text::formatNumber(313), std::string("313"));
}

void TestServerText::plainFieldsRefuseWhatBreaksLines()
{
    // With the limit of 200 passed below, 200 letters pass and 201 fail; tabs, newlines, overlong
    // or truncated UTF-8, encoded surrogates and the Unicode line breaks each make a field fail.
    const std::pair<std::string, bool> cases[] = {
        {"Иван Петров", true},
        {std::string(200, 'a'), true},
        {std::string(201, 'a'), false},
        {"a\nb", false},
        {"a\tb", false},
        {"\xc0\xaf", false},      // overlong "/"
        {"\xed\xa0\x80", false},  // a surrogate
        {"\xd0", false},          // cut short
        {"a\xc2\x85", false},     // C1 line break
        {"a\xe2\x80\xa8", false}, // line separator
    };
    for (const auto& [given, expected] : cases)
        QVERIFY2(text::plainField(given, 200) == expected, given.c_str());
    // Each ";", "\n" and "\r" becomes one space, so the seven bytes stay seven.
    QCOMPARE(text::lineSafe("a;b\nc\rd"), std::string("a b c d"));
    // Zero seconds print as the first second of the epoch, as day.month.year
    // hours:minutes:seconds.
    QCOMPARE(text::stamp(0), std::string("01.01.1970 00:00:00"));
}

KK_TEST(TestServerText)
#include "tst_servertext.moc"
