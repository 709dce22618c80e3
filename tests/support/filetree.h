#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kk::test {

// Every file under `folder` (with trailing "/"), by its path relative to it, with its bytes.
inline QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files.insert(path.mid(folder.size()),
                     f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

// Every line (split at "\n") where two contents differ, both sides shown; empty when they
// are equal.
inline QString lineDifferences(const QByteArray& a, const QByteArray& b)
{
    if (a == b)
        return {};
    const QList<QByteArray> la = a.split('\n');
    const QList<QByteArray> lb = b.split('\n');
    QStringList lines;
    for (qsizetype i = 0; i < qMax(la.size(), lb.size()); ++i) {
        const QByteArray x = la.value(i, "<none>");
        const QByteArray y = lb.value(i, "<none>");
        if (x != y)
            lines << QStringLiteral("line %1: \"%2\" / \"%3\"")
                         .arg(i + 1)
                         .arg(QString::fromUtf8(x).trimmed(), QString::fromUtf8(y).trimmed());
    }
    return lines.isEmpty() ? QStringLiteral("same lines, other bytes") : lines.join(QStringLiteral("; "));
}

} // namespace kk::test
