/*
 * Gives the fuzz targets one temporary folder per process, writes their inputs there as files,
 * builds base-loading options over that folder, and stops the run when a property fails. folder()
 * makes its directory on the first call and returns the same path on each later call, so files
 * from put() and baseOptions() land where the readers look.
 */
#include "fuzzsupport.h"

#include "core/scramble.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace kk::fuzz {

QString folder()
{
    // Static, so one directory serves the whole process; /dev/shm is used when writable, otherwise
    // the system temp path.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/kk_fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/kk_fuzz-XXXXXX"));
    return dir.path() + QLatin1Char('/');
}

void put(const QString& relative, const QByteArray& bytes)
{
    const QString path = folder() + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        check(false, "cannot write the input file");
}

LoadBaseOptions baseOptions(const QByteArray& ru)
{
    static const QByteArray en = scrambleBase({QStringLiteral("Apple;0,3;0,2;13,8;52;;Fruits;1;;;;;;;"),
                                               QStringLiteral("Бекон;12;40;0;420;;Мясо;0;;;;;;;"),
                                               QStringLiteral("Гречка;13;3;60;330;50;Крупы;0;;;;;;;")});
    LoadBaseOptions o;
    o.dataFolder = folder();
    // en is built and scrambled once; the lambda captures ru by value and returns en only for the
    // name "en_base".
    o.source = [ru](const QString& name) { return name == QLatin1String("en_base") ? en : ru; };
    return o;
}

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

} // namespace kk::fuzz
