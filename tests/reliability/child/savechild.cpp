// Runs one save path of the program in an endless loop, alternating its two versions,
// until the crash test kills it. Usage: kk_savechild PATH FOLDER
// Writes "r" to stdout once the first version is completely saved, twice, so that the backups
// a save makes of the previous file exist as well.

#include "reliability/savepaths.h"

#include <QString>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PATH FOLDER\n", argv[0]);
        return 2;
    }
    const kk::test::SavePath* path = kk::test::findSavePath(QString::fromUtf8(argv[1]));
    if (!path) {
        std::fprintf(stderr, "unknown save path %s\n", argv[1]);
        return 2;
    }
    QString folder = QString::fromLocal8Bit(argv[2]);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    for (int first = 0; first < 2; ++first)
        if (!path->save(folder, 0))
            return 3;
    if (::write(STDOUT_FILENO, "r", 1) != 1)
        return 4;
    for (int version = 1;; version ^= 1)
        if (!path->save(folder, version))
            return 3;
}
