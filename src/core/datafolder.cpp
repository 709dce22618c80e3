/*
 * Settles where profiles and shared data live and manages the profile folders inside it. The drive
 * type of the program folder decides first. A removable drive keeps data beside the program, while
 * optical, RAM and network drives give none. A fixed drive uses the folder stored under the
 * UserData key, or else a default that depends on whether the program is installed. commonTail is
 * the only code here that writes that key, so a chosen or restored folder is what findDataFolder
 * returns on the next run. Profiles are folders under the data folder, and data/profile.ini holds
 * their list.
 */
#include "core/datafolder.h"

#include "core/files.h"
#include "core/platform/drives.h"
#include "core/platform/machinestore.h"
#include "core/platform/prompts.h"
#include "core/text.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace kk {

QString withSlash(QString folder)
{
    // Backslashes become "/" first, so "C:\nk" gives "C:/nk/", ready to join with names such as
    // "data".
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/')))
        folder.append(QLatin1Char('/'));
    return folder;
}

bool isInstalledProgramFolder(const QString& programFolder)
{
    const QString p = QDir::cleanPath(programFolder);
    if (p == QLatin1String("/usr") || p.startsWith(QLatin1String("/usr/")) || p == QLatin1String("/opt") ||
        p.startsWith(QLatin1String("/opt/")))
        return true;
    // Installed under any other prefix (e.g. ~/.local): the profiles do not go in there.
    if (p.endsWith(QLatin1String("/share/mavo-kk")))
        return true;
    // Any other folder counts as installed only when it cannot be written, so a copy unpacked into
    // the home folder gives false.
    return !QFileInfo(p).isWritable();
}

QString shippedFilesFolder(const QString& binaryFolder, const QString& installedRelative)
{
    const QString beside = withSlash(binaryFolder);
    const auto holdsShippedFiles = [](const QString& folder) {
        return QFileInfo(folder + QStringLiteral("skins")).isDir() ||
               QFileInfo(folder + QStringLiteral("data")).isDir();
    };
    // Files beside the binary win. For /usr/bin with "../share/mavo-kk" the result is
    // /usr/share/mavo-kk/ only when that folder holds skins or data, otherwise /usr/bin/.
    if (holdsShippedFiles(beside) || installedRelative.isEmpty())
        return beside;
    const QString installed = withSlash(QDir::cleanPath(beside + installedRelative));
    return holdsShippedFiles(installed) ? installed : beside;
}

std::optional<QString> portableDataFolder(const QString& path, const QString& currentFolder, QString* error)
{
    if (path.trimmed().isEmpty()) {
        if (error)
            *error = QStringLiteral("не указана папка с профилями");
        return std::nullopt;
    }
    // A relative path resolves against currentFolder, not the process's own folder: "p" with
    // "/home/u" gives "/home/u/p/".
    const QString folder = withSlash(QDir::cleanPath(QDir(currentFolder).absoluteFilePath(path)));
    // Writability is tested after mkpath, so an existing read-only folder also fails.
    if (!QDir().mkpath(folder + QStringLiteral("data")) || !QFileInfo(folder).isWritable()) {
        if (error)
            *error = QStringLiteral("не удалось создать папку \"%1\" или записать в неё")
                         .arg(QDir::toNativeSeparators(folder));
        return std::nullopt;
    }
    return folder;
}

namespace {

QString defaultFolder(const DataFolderContext& ctx)
{
    const QString beside = ctx.programFolder + QStringLiteral("nk/");
    // An existing nk folder beside the program wins even in an installed folder; otherwise an
    // installed program keeps its data in the per-user folder.
    if (QFileInfo(beside).isDir() || !isInstalledProgramFolder(ctx.programFolder))
        return beside;
    return ctx.appDataFolder + QStringLiteral("Mavo-Soft/nk/");
}

QString commonTail(DataFolderContext& ctx, const QString& chosen)
{
    const QString folder = withSlash(chosen);
    // On a removable drive findDataFolder rebuilds the folder from the program folder on each run,
    // so nothing is stored.
    if (ctx.drives.driveType(ctx.programFolder) != DriveType::Removable)
        ctx.store.setValue(QString::fromLatin1(store::UserData), folder);
    QDir().mkpath(folder + QStringLiteral("data"));
    return folder;
}

} // namespace

std::optional<QString> findDataFolder(const DataFolderContext& ctx)
{
    switch (ctx.drives.driveType(ctx.programFolder)) {
    case DriveType::Removable:
        return ctx.programFolder + QStringLiteral("nk/");
    case DriveType::Optical:
    case DriveType::RamDisk:
    case DriveType::Network:
        return std::nullopt;
    case DriveType::Fixed:
        break;
    }
    const QString userData = ctx.store.text(QString::fromLatin1(store::UserData));
    // A stored folder that no longer exists is skipped in favour of the default, and the store is
    // left as it is.
    if (!userData.isEmpty() && QFileInfo(userData).isDir())
        return withSlash(userData);
    return defaultFolder(ctx);
}

std::optional<QString> resolveDataFolder(DataFolderContext& ctx)
{
    const QString userDataName = QString::fromLatin1(store::UserData);
    const QString userData = ctx.store.text(userDataName);
    const std::optional<QString> found = findDataFolder(ctx);
    if (!found) {
        ctx.prompts.error(kBadDriveMessage);
        return std::nullopt;
    }
    QString data = *found;

    // Only an entry that is present but empty is removed; one naming a missing folder stays.
    if (ctx.store.contains(userDataName) && userData.isEmpty())
        ctx.store.remove(userDataName);

    QDir().mkpath(data);
    // If the folder could not be made, this per-user folder is returned without being created or
    // checked.
    if (!QFileInfo(data).isDir())
        data = ctx.appDataFolder + QStringLiteral("Mavo Soft/nk/");
    return data;
}

std::optional<QString> restoreDefaultDataFolder(DataFolderContext& ctx)
{
    if (!ctx.prompts.confirm(
            QStringLiteral("Вы уверены что хотите восстановить стандартный путь к папке с профилями?")))
        return std::nullopt;
    // The default is worked out again, so an nk folder beside the program still takes precedence,
    // and the store is overwritten with it.
    return commonTail(ctx, defaultFolder(ctx));
}

QString chooseDataFolder(DataFolderContext& ctx, const QString& path)
{
    return commonTail(ctx, path);
}

bool isReservedProfileName(const QString& name)
{
    static const QStringList reserved = {
        QStringLiteral("."),         QStringLiteral(".."),     QStringLiteral("data"),
        QStringLiteral("recipes"),   QStringLiteral("porcii"), QStringLiteral("template"),
        QStringLiteral("template2"), QStringLiteral("med"),    QStringLiteral("training2")};
    // The match is case-sensitive, so "Data" or "Med" are accepted.
    return reserved.contains(name, Qt::CaseSensitive);
}

bool isForbiddenProfileChar(QChar c)
{
    return QStringLiteral("\"*/:<>?\\`|").contains(c);
}

QStringList listProfiles(const QString& dataFolder)
{
    QStringList out;
    // Hidden folders are listed too, and names keep the iterator's order, unsorted.
    QDirIterator it(dataFolder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (isReservedProfileName(name) || out.contains(name))
            continue;
        out.append(name);
    }
    return out;
}

std::optional<QString> profileNameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("Имя профиля не может состоять из одних пробелов.");
    if (isReservedProfileName(name))
        return QStringLiteral("Имя \"%1\" занято программой, выберите другое имя профиля.").arg(name);
    // Any change removeSpecial makes to the name counts as a forbidden character.
    if (removeSpecial(name) != name)
        return QStringLiteral("Имя профиля не может содержать символы \" * / : < > ? \\ ` |");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return QStringLiteral("Имя профиля не может содержать служебные символы.");
    // A folder name holds at most 255 bytes on the usual file systems.
    if (name.toUtf8().size() > 255)
        return QStringLiteral("Имя профиля слишком длинное, сократите его.");
    return std::nullopt;
}

CreateProfileResult createProfile(const QString& dataFolder, const QString& name, Prompts& prompts)
{
    if (!prompts.confirm(QStringLiteral("Профиля \"%1\" не существует, создать?").arg(name)))
        return CreateProfileResult::Cancelled;
    // The name is joined directly, so dataFolder must already end with "/".
    const QString folder = dataFolder + name;
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        prompts.error(
            QStringLiteral("Не могу создать папку для профиля, возможно не обладаю достаточными правами."));
        return CreateProfileResult::FolderFailed;
    }
    // The shared data folder is made too, and a failure there is not reported.
    QDir().mkpath(dataFolder + QStringLiteral("data"));
    return CreateProfileResult::Created;
}

bool confirmDeleteProfile(const QString& name, Prompts& prompts)
{
    return prompts.confirm(
        QStringLiteral("Вы точно хотите удалить профиль \"%1\" и все данные без возможности восстановиления?")
            .arg(name));
}

bool deleteProfile(const QString& dataFolder, const QString& name, QStringList& profiles, Prompts& prompts)
{
    profiles.removeAll(name);
    const QString listPath = dataFolder + QStringLiteral("data/profile.ini");
    QString error;
    // The list is rewritten before the name is checked, and a failed write is shown without
    // stopping the deletion.
    if (!writeTextFile(listPath, profiles, &error))
        reportWriteFailure(prompts, listPath, error);
    // An empty or reserved name would point at the data folder itself or a shared folder.
    if (name.trimmed().isEmpty() || isReservedProfileName(name) || name.contains(QLatin1Char('/')))
        return false;
    const QString folder = dataFolder + name;
    deleteFolder(folder, true, false, true);
    // Success is judged by whether the folder is gone, not by what the calls return.
    QDir(dataFolder).rmdir(name);
    return !QFileInfo::exists(folder);
}

QString writeFailureText(const QString& path, const QString& reason)
{
    // Separators are shown in the platform's native form, e.g. backslashes on Windows.
    return QStringLiteral("Не удалось сохранить файл \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

void reportWriteFailure(Prompts& prompts, const QString& path, const QString& reason)
{
    prompts.error(writeFailureText(path, reason));
}

} // namespace kk
