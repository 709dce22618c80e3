#pragma once

#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// Day files as the diary writes them, for tests and benchmarks that need many days.
namespace kk::test {

struct DaySpec {
    QString comment;
    QString kcal = QStringLiteral("1800");
    QString weight; // empty: not weighed that day
    QString protein = QStringLiteral("90");
    QString fat = QStringLiteral("60");
    QString carbs = QStringLiteral("200");
    QString burned = QStringLiteral("0");
    QString water = QStringLiteral("1500");
    QStringList foods{QStringLiteral("Овсянка;200;24,6;12,4;132;704;;11;55;08:10;;;;;;1234;;")};
    QStringList activities;
};

inline QStringList dayLines(const DaySpec& d)
{
    QStringList out{d.comment};
    out << d.foods << QStringLiteral("1%%") << d.kcal << d.weight << d.protein << d.fat << d.carbs
        << QStringLiteral("2%%") << d.activities << QStringLiteral("3%%") << d.burned << d.water
        << QStringLiteral("4%%") << QStringLiteral("5%%") << QStringLiteral("6%%");
    return out;
}

// Writes "<dd.mm.yyyy>.txt" into the folder as UTF-8 with a byte-order mark and CRLF.
inline bool putDay(const QString& folder, const QDate& date, const DaySpec& d)
{
    QDir().mkpath(folder);
    QFile f(folder + QLatin1Char('/') + date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(".txt"));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = "\xEF\xBB\xBF" + dayLines(d).join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    return f.write(bytes) == bytes.size();
}

} // namespace kk::test
