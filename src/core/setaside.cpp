#include "core/setaside.h"

#include "core/platform/prompts.h"
#include "core/profilesettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace kk {

QString unreadableReason(const QString& path, QByteArray* bytes)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("на месте файла папка");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    if (file.size() > kMaxTextFileSize)
        return QStringLiteral("файл слишком большой");
    const QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError || all.size() != file.size())
        return file.errorString();
    if (all.contains('\0'))
        return QStringLiteral("в файле двоичные данные");
    // A file that says it is UTF-8 but is not would be read as Windows-1251, every
    // Cyrillic letter garbled, and written back so.
    if (all.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(all);
        if (utf8.hasError())
            return QStringLiteral("текст в кодировке UTF-8 повреждён");
    }
    if (bytes)
        *bytes = all;
    return {};
}

QString setAsideName(const QString& path, const QDateTime& when)
{
    const QString base =
        path + QStringLiteral(".unreadable-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

QString setAside(const QString& path, const QString& reason, Prompts* prompts, const QDateTime& when)
{
    const QString target = setAsideName(path, when);
    const bool moved = QFile::rename(path, target);
    if (prompts) {
        const QString head = QStringLiteral("Не удаётся прочитать файл \"%1\": %2.")
                                 .arg(QDir::toNativeSeparators(path), reason);
        prompts->error(moved ? head + QStringLiteral("\nОн сохранён как \"%1\" и не будет перезаписан; "
                                                     "программа продолжает без него.")
                                          .arg(QDir::toNativeSeparators(target))
                             : head + QStringLiteral("\nОтложить его в сторону тоже не удалось. Пока он на "
                                                     "месте, программа не сохраняет в него ничего: "
                                                     "переместите или переименуйте его."));
    }
    return moved ? target : QString();
}

QStringList loadOrSetAside(const QString& path, FallbackCodepage fallback, const SetAsideTo& to,
                           const LinesCheck& check, bool* found, bool* held)
{
    if (found)
        *found = false;
    if (held)
        *held = false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    QByteArray bytes;
    QString reason = unreadableReason(path, &bytes);
    QStringList lines;
    if (reason.isEmpty()) {
        lines = decodeLines(bytes, fallback);
        const bool blank =
            std::all_of(lines.cbegin(), lines.cend(), [](const QString& l) { return l.trimmed().isEmpty(); });
        if (check && !blank)
            reason = check(lines);
    }
    if (!reason.isEmpty()) {
        if (setAside(path, reason, to.prompts, to.when).isEmpty() && held)
            *held = true;
        return {};
    }
    if (found)
        *found = true;
    return lines;
}

namespace {

// A copy beside `path` made by an earlier keepDroppedLines or setAside with these bytes.
bool alreadyKept(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    const QDir folder = info.dir();
    const QStringList copies = folder.entryList({info.fileName() + QStringLiteral(".unreadable-*")},
                                                QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : copies) {
        QFile copy(folder.filePath(name));
        if (copy.size() == bytes.size() && copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes)
            return true;
    }
    return false;
}

} // namespace

bool keepDroppedLines(const QString& path, int dropped, const SetAsideTo& to)
{
    if (dropped <= 0)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // nothing left to keep
    const QByteArray bytes = file.readAll();
    file.close();
    if (alreadyKept(path, bytes))
        return true;
    const QString target = setAsideName(path, to.when);
    QString error;
    const bool kept = writeBinaryFile(target, bytes, &error);
    if (to.prompts) {
        const QString head = QStringLiteral("В файле \"%1\" не удалось прочитать строк: %2. При следующем "
                                            "сохранении файла их в нём не будет.")
                                 .arg(QDir::toNativeSeparators(path))
                                 .arg(dropped);
        to.prompts->error(
            kept ? head + QStringLiteral("\nФайл целиком сохранён как \"%1\".")
                              .arg(QDir::toNativeSeparators(target))
                 : head + QStringLiteral("\nСохранить его копию не удалось (%1): сохраните её сами, "
                                         "пока программа не записала файл заново.")
                              .arg(error));
    }
    return kept;
}

int contentLines(const QStringList& lines)
{
    return static_cast<int>(
        std::count_if(lines.cbegin(), lines.cend(), [](const QString& l) { return !l.trimmed().isEmpty(); }));
}

QString unplacedSettingsLines(const QStringList& lines)
{
    ProfileSettings scratch;
    if (readSettingsLines(lines, scratch, true).read)
        return {};
    return QStringLiteral("в файле %1 строк из %2").arg(lines.size()).arg(ProfileSettings::kLineCount);
}

} // namespace kk
