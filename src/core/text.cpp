#include "core/text.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace kk {

QString getparam(const QString& line, int n)
{
    if (n < 0)
        return {};
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const int sep = line.indexOf(QLatin1Char(';'), start);
        if (sep < 0)
            return {};
        start = sep + 1;
    }
    int end = line.indexOf(QLatin1Char(';'), start);
    if (end < 0)
        end = line.size();
    const QString field = line.mid(start, end - start);
    if (field == QLatin1String(" "))
        return {};
    return field;
}

QString getnum(const QString& line, int n)
{
    QString field = getparam(line, n);
    field.remove(QLatin1Char(' '));
    field = field.trimmed();
    return field.isEmpty() ? QStringLiteral("0") : field;
}

QStringList splitFields(const QString& line, QChar separator, int count)
{
    QStringList out;
    out.reserve(count);
    qsizetype start = 0;
    while (out.size() < count && start <= line.size()) {
        qsizetype sep = line.indexOf(separator, start);
        if (sep < 0)
            sep = line.size();
        out.append(line.mid(start, sep - start));
        start = sep + 1;
    }
    while (out.size() < count)
        out.append(QString());
    return out;
}

QString storableField(QString text)
{
    text.replace(QLatin1Char(';'), QLatin1Char(','));
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString removeSpecial(const QString& text)
{
    static const QString forbidden = QStringLiteral("\"*/:<>?\\`|");
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!forbidden.contains(c))
            out.append(c);
    return out;
}

QString antiDrob(const QString& number)
{
    const int comma = number.indexOf(QLatin1Char(','));
    return comma < 0 ? number : number.left(comma);
}

QString formatNumber(double x)
{
    if (x == 0)
        return QStringLiteral("0"); // also folds -0
    QString s = QString::number(x, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// Cuts the decimals of an already rendered number text to at most `digits`.
static QString cutDecimals(const QString& s, int digits)
{
    const int comma = s.indexOf(QLatin1Char(','));
    if (comma < 0)
        return s;
    if (digits == 0)
        return s.left(comma);
    const QString frac = s.mid(comma + 1);
    if (frac.size() <= digits || frac.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return s;
    const QString kept = frac.left(digits);
    bool allZero = true;
    for (const QChar c : kept)
        if (c != QLatin1Char('0'))
            allZero = false;
    if (allZero)
        return s.left(comma);
    return s.left(comma + 1) + kept;
}

QString truncDigits(int digits, double x)
{
    const QString s = formatNumber(x);
    if (digits == 0)
        return cutDecimals(s, 0);
    if (x > 0)
        return cutDecimals(s, digits);
    return s;
}

QString truncDigitsStr(const QString& number, int digits)
{
    return cutDecimals(number, digits);
}

QString toDot(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString toComma(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString expandEnv(const QString& text)
{
    static const QRegularExpression ref(QStringLiteral("%([^%]+)%"));
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString out;
    int last = 0;
    auto it = ref.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        out += env.contains(name) ? env.value(name) : m.captured(0);
        last = m.capturedEnd();
    }
    out += text.mid(last);
    return out.left(255);
}

long long roundEven(double x)
{
    if (std::isnan(x))
        return 0;
    // 2^63 is the first double beyond the range; the conversion of larger values is undefined.
    constexpr double kLimit = 9223372036854775808.0;
    if (x >= kLimit)
        return std::numeric_limits<long long>::max();
    if (x < -kLimit)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(std::nearbyint(x)); // default rounding mode: ties to even
}

std::optional<double> parseNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.contains(QLatin1Char('.')))
        return std::nullopt;
    QString c = t;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only plain decimal notation with an optional exponent; no hex, inf or nan.
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!re.match(c).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = c.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> parseInt(const QString& text)
{
    const QString t = text.trimmed();
    static const QRegularExpression re(QStringLiteral("^[+-]?\\d+$"));
    if (!re.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

double toNumber(const QString& text, double fallback)
{
    return parseNumber(text).value_or(fallback);
}

NumberEntry checkNumberEntry(const QString& text, const NumberSyntax& syntax)
{
    int whole = 0;
    int decimals = 0;
    bool comma = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            ++(comma ? decimals : whole);
        } else if (c == QLatin1Char(',') && !comma && syntax.decimals != 0) {
            comma = true;
        } else if (c == QLatin1Char('-') && i == 0 && syntax.negative) {
            continue;
        } else {
            return NumberEntry::Invalid;
        }
    }
    if ((syntax.wholeDigits > 0 && whole > syntax.wholeDigits) ||
        (syntax.decimals >= 0 && decimals > syntax.decimals))
        return NumberEntry::Invalid;
    return parseNumber(text) ? NumberEntry::Complete : NumberEntry::Partial;
}

QString formatDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<QDate> parseDate(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QString formatTime(const QTime& time)
{
    return time.toString(QStringLiteral("hh:mm"));
}

QString formatLongTime(const QTime& time)
{
    return time.toString(QStringLiteral("hh:mm:ss"));
}

std::optional<QTime> parseTime(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt(),
                  m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    if (!t.isValid())
        return std::nullopt;
    return t;
}

double minutesOfDay(const QString& time)
{
    // "hh:mm" and "h:mm" directly; other forms (seconds, blanks) by the core rule.
    const qsizetype n = time.size();
    if ((n == 4 || n == 5) && time.at(n - 3) == QLatin1Char(':')) {
        int value[2] = {0, 0};
        bool ok = true;
        for (qsizetype i = 0; i < n && ok; ++i) {
            if (i == n - 3)
                continue;
            const char16_t u = time.at(i).unicode();
            ok = u >= '0' && u <= '9';
            int& part = value[i < n - 3 ? 0 : 1];
            part = part * 10 + (u - '0');
        }
        if (ok)
            return value[0] < 24 && value[1] < 60 ? value[0] * 60 + value[1] : -1;
    }
    const auto t = parseTime(time);
    if (!t)
        return -1;
    return t->hour() * 60 + t->minute() + t->second() / 60.0;
}

} // namespace kk
