// Number fields as the user types into them: the shared validator and the water amount
// field refuse what the core's number syntax refuses and read what its parser reads.
#include "support/testregistry.h"
#include "typing.h"
#include "ui/common/NumberValidator.h"
#include "ui/water/AmountSpinBox.h"

#include <QLineEdit>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

// Drives real QLineEdit and AmountSpinBox widgets key by key, so rejected keystrokes are dropped
// just as they would be for a user.
class TestNumberInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void validatorKeepsWhatTheSyntaxTakes_data();
    void validatorKeepsWhatTheSyntaxTakes();
    void rangeLeavesTooSmallNumbersUnfinished();
    void amountFieldKeepsWhatTheSyntaxTakes_data();
    void amountFieldKeepsWhatTheSyntaxTakes();
};

// decimal picks the NumberKind, and wholeDigits 0 uses the constructor's default. typed goes in
// one key at a time, and shown is what survives. With "1,2,3", the second comma is refused but the
// 3 is kept, giving "1,23". With kWeightDigits, "1234567,5" stops at five whole digits and then
// takes ",5".
void TestNumberInput::validatorKeepsWhatTheSyntaxTakes_data()
{
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<int>("wholeDigits");
    QTest::addColumn<double>("max"); // 0: none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("decimal with comma") << true << 0 << 0.0 << u"12,5"_s << u"12,5"_s;
    QTest::newRow("point becomes comma") << true << 0 << 0.0 << u"12.5"_s << u"12,5"_s;
    QTest::newRow("second comma refused") << true << 0 << 0.0 << u"1,2,3"_s << u"1,23"_s;
    QTest::newRow("letters and blanks refused") << true << 0 << 0.0 << u"1 a2e"_s << u"12"_s;
    QTest::newRow("minus refused") << true << 0 << 0.0 << u"-5"_s << u"5"_s;
    QTest::newRow("whole takes no comma") << false << 0 << 0.0 << u"12,5"_s << u"125"_s;
    QTest::newRow("five digits of grams") << true << kWeightDigits << 0.0 << u"1234567,5"_s << u"12345,5"_s;
    // With a maximum of 100, typing "100" is accepted; the final 5 would make 1005, so it is
    // refused.
    QTest::newRow("above the maximum refused") << true << 0 << 100.0 << u"1005"_s << u"100"_s;
    QTest::newRow("comma before decimals of the maximum") << true << 0 << 100.0 << u"99,9"_s << u"99,9"_s;
}

void TestNumberInput::validatorKeepsWhatTheSyntaxTakes()
{
    QFETCH(bool, decimal);
    QFETCH(int, wholeDigits);
    QFETCH(double, max);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLineEdit edit;
    auto* validator =
        new NumberValidator(decimal ? NumberKind::Decimal : NumberKind::Whole, &edit, wholeDigits);
    // setMaximum is called only when the row gives a positive maximum.
    if (max > 0)
        validator->setMaximum(max);
    edit.setValidator(validator);
    edit.show();
    edit.setFocus();
    typeText(&edit, typed);
    QCOMPARE(edit.text(), shown);
    // Beyond the shown text, the end result must be a complete, acceptable number.
    QVERIFY(edit.hasAcceptableInput());
}

void TestNumberInput::rangeLeavesTooSmallNumbersUnfinished()
{
    QLineEdit edit;
    auto* validator = new NumberValidator(NumberKind::Decimal, &edit);
    // With range 5 to 25, "2" is left unfinished because it may still become 20. A further 0 would
    // make 200, so it is refused and the text stays "20".
    validator->setRange(5, 25);
    edit.setValidator(validator);
    edit.show();
    edit.setFocus();
    typeText(&edit, u"2"_s);
    QVERIFY(!edit.hasAcceptableInput()); // may still become 20
    typeText(&edit, u"0"_s);
    QVERIFY(edit.hasAcceptableInput());
    typeText(&edit, u"0"_s);
    QCOMPARE(edit.text(), u"20"_s);

    // A range below zero takes a "-", in front only.
    QLineEdit change;
    // A whole number with 3 digits and range -999 to 999. Typing "5-0,1a2": the 5 and 0 are taken,
    // the second minus, the comma and the "a" are refused, the 1 is taken, and the 2 would be a
    // fourth digit, giving "-501".
    auto* both = new NumberValidator(NumberKind::Whole, &change, 3);
    both->setRange(-999, 999);
    change.setValidator(both);
    change.show();
    change.setFocus();
    typeText(&change, u"-"_s);
    QVERIFY(!change.hasAcceptableInput());
    typeText(&change, u"5-0,1a2"_s);
    QCOMPARE(change.text(), u"-501"_s);
    QVERIFY(change.hasAcceptableInput());
}

// negative is passed to AmountSpinBox. value -1 stands for "no value", because value() is read
// through value_or(-1).
void TestNumberInput::amountFieldKeepsWhatTheSyntaxTakes_data()
{
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value"); // -1: none
    QTest::newRow("millilitres") << false << u"250"_s << u"250"_s << 250.0;
    // The point turns into a comma and only one decimal is kept, so the second 5 is refused.
    QTest::newRow("one decimal") << false << u"250.55"_s << u"250,5"_s << 250.5;
    QTest::newRow("six digits") << false << u"12345678"_s << u"123456"_s << 123456.0;
    QTest::newRow("minus refused") << false << u"-150"_s << u"150"_s << 150.0;
    QTest::newRow("minus allowed") << true << u"-150"_s << u"-150"_s << -150.0;
    QTest::newRow("minus alone") << true << u"-"_s << u"-"_s << -1.0;
    QTest::newRow("letters refused") << true << u"1e2"_s << u"12"_s << 12.0;
}

void TestNumberInput::amountFieldKeepsWhatTheSyntaxTakes()
{
    QFETCH(bool, negative);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, value);
    AmountSpinBox field(negative);
    field.show();
    field.setFocus();
    // Uses raw QTest::keyClicks rather than typeText.
    QTest::keyClicks(&field, typed);
    QCOMPARE(field.text(), shown);
    QCOMPARE(field.value().value_or(-1), value);
}

KK_TEST(TestNumberInput)
#include "tst_numberinput.moc"
