#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

// Text, number and date rules shared by every reader and writer of profile files.
// Numbers use "," as the decimal separator and dates "dd.mm.yyyy" whatever the
// user's locale: nothing here consults QLocale::system().
namespace kk {

QString getparam(const QString& line, int n);
QString getnum(const QString& line, int n);
// The first `count` fields of a line, padded with empty fields.
QStringList splitFields(const QString& line, QChar separator, int count);
// Profile files have no escaping: a ";" would split a field and a line break the line.
// Text typed by the user is stored with "," in place of ";" and a blank for a line break.
QString storableField(QString text);
QString removeSpecial(const QString& text);
QString antiDrob(const QString& number);
QString truncDigits(int digits, double x);
QString truncDigitsStr(const QString& number, int digits);
QString toDot(QString text);
QString toComma(QString text);
QString expandEnv(const QString& text);

// Rounds to the nearest integer, halves to the even neighbour; values beyond the range of
// long long give its bounds, not-a-number gives 0.
long long roundEven(double x);

// Shortest general form (15 significant digits) with "," as decimal separator.
QString formatNumber(double x);
// Parses a number written with "," (a "." is refused, as the original conversion did).
std::optional<double> parseNumber(const QString& text);
std::optional<int> parseInt(const QString& text);
// parseNumber, or `fallback` when the text is not a number.
double toNumber(const QString& text, double fallback = 0);

// What a number field takes while it is typed: digits, at most one decimal comma, and a
// leading "-" where negative numbers are allowed. No blanks, signs "+" or exponents.
struct NumberSyntax {
    int wholeDigits = 0;   // most digits before the comma; 0: no limit
    int decimals = -1;     // most digits after the comma; 0: whole numbers; -1: no limit
    bool negative = false; // a leading "-" is allowed
};
enum class NumberEntry {
    Invalid,  // no further typing makes it a number of the syntax
    Partial,  // not a number yet: "", "-", ","
    Complete, // parseNumber reads it ("12," reads as 12)
};
NumberEntry checkNumberEntry(const QString& text, const NumberSyntax& syntax);

QString formatDate(const QDate& date);               // dd.mm.yyyy
std::optional<QDate> parseDate(const QString& text); // dd.mm.yyyy, d.m.yyyy accepted
QString formatTime(const QTime& time);               // hh:mm
QString formatLongTime(const QTime& time);           // hh:mm:ss
std::optional<QTime> parseTime(const QString& text); // h:mm or h:mm:ss
// Minutes (with seconds as a fraction) since midnight of a time cell, or -1.
double minutesOfDay(const QString& time);

} // namespace kk
