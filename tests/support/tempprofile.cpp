/*
 * Gives each test a throw-away data folder and fills it with raw bytes or with copies of files and
 * folders from the fixtures directory. Every write goes through put, which builds the path from
 * folder(), creates missing parent folders, then truncates and writes. The readers return an empty
 * array when a file cannot be opened.
 */
#include "support/tempprofile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kk::test {

TempData::TempData() = default;

QString TempData::folder() const
{
    // QTemporaryDir's path has no trailing slash; adding one lets path() append relative names
    // directly.
    return m_dir.path() + QLatin1Char('/');
}

void TempData::put(const QString& relative, const QByteArray& bytes) const
{
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray TempData::bytes(const QString& relative) const
{
    QFile f(path(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString fixturePath(const QString& relative)
{
    return QStringLiteral(KK_FIXTURES "/") + relative;
}

QByteArray fixtureBytes(const QString& relative)
{
    QFile f(fixturePath(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TempData::copyFixture(const QString& fixture, const QString& relative) const
{
    const QString src = fixturePath(fixture);
    if (QFileInfo(src).isFile()) {
        put(relative, fixtureBytes(fixture));
        return;
    }
    QDirIterator it(src, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            put(relative + QLatin1Char('/') + QDir(src).relativeFilePath(file), f.readAll());
    }
}

} // namespace kk::test
