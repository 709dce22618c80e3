#include "foods/userbase.h"

#include "core/files.h"
#include "core/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kk {

namespace {

constexpr int kSavedColumns[] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13};

bool copyPrevious(const QString& from, const QString& to, QString* error)
{
    QFile file(from);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("не удалось прочитать \"%1\"").arg(QDir::toNativeSeparators(from));
        return false;
    }
    return writeBinaryFile(to, file.readAll(), error);
}

} // namespace

QString userBasePath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("userbase.csv");
}

QString userBaseCopyPath(const QString& dataFolder)
{
    return userBaseCopyPath(dataFolder);
}

QString baseEditsPath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("data/redact.csv");
}

bool writeBaseEdits(const QString& dataFolder, const QStringList& lines, QString* error)
{
    const QString path = baseEditsPath(dataFolder);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeTextFile(path, lines, error);
}

QString userBaseLine(const TextGrid& userTable, int row)
{
    QString line;
    for (const int c : kSavedColumns)
        line += storableField(userTable.cell(row, c)) + QLatin1Char(';');
    return line;
}

bool saveUserBase(ProductBase& base, const QString& dataFolder, QString* error)
{
    const QString path = userBasePath(dataFolder);
    // An unreadable file is neither copied over the previous copy nor replaced.
    if (const QString refusal = refusalToReplace(path); !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    if (!copyPrevious(path, dataFolder + QStringLiteral("copy_userbase.csv"), error))
        return false;
    QStringList lines;
    for (int r = 1; r < base.userTable.rowCount(); ++r)
        if (!base.userTable.at(r, UserCol::Name).isEmpty())
            lines.append(userBaseLine(base.userTable, r));
    if (!writeTextFile(path, lines, error))
        return false;
    base.userLines = lines;
    // The renamed products are in the file now, and so their recipes' names stay.
    base.movedRecipes.clear();
    // The deleted products are gone from the file, and so are their recipes; a file that
    // cannot be removed stays hidden.
    for (const QString& recipe : std::as_const(base.deletedRecipes))
        QFile::remove(recipe);
    base.deletedRecipes.clear();
    return true;
}

} // namespace kk
