/*
 * Loads and edits the exercise base: the scrambled built-in list plus the user's userex2.csv, each
 * record a line of five ';' fields and an empty closing one. loadexe reads the user file, passes
 * the count of lines that would not be written back to keepDroppedLines, reads the category list
 * and calls setRecords, which puts built-in records first and user records after them and rebuilds
 * the index-aligned names list. Every change to user exercises goes through writeUser: the file is
 * written first, and the records in memory are replaced only on success. The muscles field is a
 * comma list of "degree.group" entries, written by musclesField and read by parseMuscles.
 */
#include "training/exercisebase.h"

#include "core/datafolder.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/scramble.h"
#include "core/session.h"
#include "core/setaside.h"
#include "core/text.h"
#include "foods/localeorder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace kk {

namespace {

// Fields from index kFields - 1 onward must be empty for a line to be written back unchanged.
constexpr int kFields = 6; // the five texts and the empty closing field
// A picture larger than this is not copied into the exercise folder.
constexpr qint64 kMaxPictureBytes = 20LL * 1024 * 1024;

// A bare file name: no folder part, nothing that leads out of the picture folder.
bool plainFileName(const QString& name)
{
    // Both kinds of slash and ':' are refused, so the name cannot point to a drive or to another
    // folder.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char(':'));
}

QString cleanText(const QString& text)
{
    return storableField(text).trimmed();
}

} // namespace

QString Exercise::line() const
{
    // The empty sixth field makes every written line end with ';'.
    return QStringList{storableField(name),        storableField(muscles), storableField(picture),
                       storableField(description), storableField(link),    QString()}
        .join(QLatin1Char(';'));
}

Exercise Exercise::fromLine(const QString& line)
{
    // Only the first five fields are read; anything after them is dropped.
    return {getparam(line, 0), getparam(line, 1), getparam(line, 2), getparam(line, 3), getparam(line, 4)};
}

QList<MuscleEntry> parseMuscles(const QString& field)
{
    QList<MuscleEntry> out;
    const QStringList entries = field.split(QLatin1Char(','));
    for (const QString& raw : entries) {
        const QString entry = raw.trimmed();
        if (entry.isEmpty())
            continue;
        MuscleEntry m;
        const QChar d = entry.at(0);
        // A prefix is a digit from 1 to 3 followed by '.', with at least one character after it:
        // "2.Бицепс" gives degree 2 and text "Бицепс", while "2." alone stays plain text.
        if (entry.size() > 2 && d >= QLatin1Char('1') && d <= QLatin1Char('3') &&
            entry.at(1) == QLatin1Char('.')) {
            m.degree = d.digitValue();
            m.text = entry.mid(2).trimmed();
        } else {
            // An entry without a prefix counts as the main one only when it comes first; later
            // bare entries get degree 0.
            m.degree = out.isEmpty() ? kMainDegree : 0;
            m.text = entry;
        }
        // Text before the first colon is the group and text after it the muscle; without a colon
        // the whole text is the group.
        const qsizetype colon = m.text.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            m.group = m.text.left(colon).trimmed();
            m.muscle = m.text.mid(colon + 1).trimmed();
        } else {
            m.group = m.text;
        }
        out.append(m);
    }
    return out;
}

QString musclesField(const QList<MuscleChoice>& choices)
{
    QStringList entries;
    for (const MuscleChoice& c : choices)
        entries.append(QString::number(c.degree) + QLatin1Char('.') + c.group);
    return entries.join(QLatin1Char(','));
}

const QStringList& muscleGroups()
{
    // addExercise accepts only groups from this list, compared exactly.
    static const QStringList groups{QStringLiteral("Трапеция"),     QStringLiteral("Плечи"),
                                    QStringLiteral("Бицепс"),       QStringLiteral("Трицепс"),
                                    QStringLiteral("Предплечье"),   QStringLiteral("Грудь"),
                                    QStringLiteral("Спина"),        QStringLiteral("Пресс"),
                                    QStringLiteral("Ягодицы"),      QStringLiteral("Бедра квадрицепс"),
                                    QStringLiteral("Бедра бицепс"), QStringLiteral("Голень"),
                                    QStringLiteral("Шея")};
    return groups;
}

QString allExercisesItem()
{
    return QStringLiteral("Все упражнения");
}

QByteArray exerciseResource()
{
    QFile file(QStringLiteral(":/exercise"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<Exercise> builtinExercises(const QByteArray& resource)
{
    QStringList lines = unscrambleBase(resource);
    LocaleOrder().sort(lines);
    QList<Exercise> out;
    out.reserve(lines.size());
    for (const QString& line : lines) {
        Exercise e = Exercise::fromLine(line);
        // Built-in records without a name are dropped.
        if (!e.name.trimmed().isEmpty())
            out.append(e);
    }
    return out;
}

QString userExercisesPath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("userex2.csv");
}

QString exercisePictureFolder(const QString& folder)
{
    return folder + QStringLiteral("data/ex/");
}

UserExerciseRead readUserExerciseLines(const QStringList& lines)
{
    UserExerciseRead read;
    for (const QString& line : lines) {
        // Blank lines are skipped without being counted.
        if (line.trimmed().isEmpty())
            continue;
        const Exercise e = Exercise::fromLine(line);
        // What follows the sixth field, or a line with no name, would not be written back.
        const QStringList fields = line.split(QLatin1Char(';'));
        bool extra = false;
        for (qsizetype i = kFields - 1; i < fields.size(); ++i)
            extra = extra || !fields.at(i).isEmpty();
        // A line with no name, extra fields or a NUL character counts as left out; nameless lines
        // are dropped, the others are kept but would be written back changed.
        if (e.name.trimmed().isEmpty() || extra || line.contains(QChar(0))) {
            ++read.leftOut;
            if (e.name.trimmed().isEmpty())
                continue;
        }
        read.records.append(e);
    }
    return read;
}

QStringList userExerciseLines(const QList<Exercise>& records)
{
    QStringList lines;
    lines.reserve(records.size());
    for (const Exercise& e : records)
        lines.append(e.line());
    return lines;
}

bool writeUserExercises(const QString& dataFolder, const QList<Exercise>& records, QString* error)
{
    return writeTextFile(userExercisesPath(dataFolder), userExerciseLines(records), error);
}

ExerciseBase::ExerciseBase(Session& session, QObject* parent) : QObject(parent), m_session(session) {}

void ExerciseBase::loadexe()
{
    loadexe(exerciseResource());
}

void ExerciseBase::loadexe(const QByteArray& builtin)
{
    const QString file = userExercisesPath(m_session.dataFolder);
    // The session's prompts and the current time go to both loadOrSetAside and keepDroppedLines.
    const SetAsideTo to{&m_session.prompts, m_session.clock.now()};
    const UserExerciseRead read =
        readUserExerciseLines(loadOrSetAside(file, fallbackCodepage(m_session), to));
    if (read.leftOut > 0)
        keepDroppedLines(file, read.leftOut, to);

    // The all-exercises item always comes first; cats.txt from the program folder adds trimmed,
    // non-empty groups and skips exact repeats.
    m_categories = QStringList{allExercisesItem()};
    const QString cats = m_session.programFolder + QStringLiteral("data/cats.txt");
    for (const QString& line : TryToLoadFile(cats, fallbackCodepage(m_session))) {
        const QString group = line.trimmed();
        if (!group.isEmpty() && !m_categories.contains(group))
            m_categories.append(group);
    }
    setRecords(builtinExercises(builtin), read.records);
}

void ExerciseBase::close()
{
    m_categories.clear();
    // Setting empty records still emits changed, so listeners see the base emptied.
    setRecords({}, {});
}

void ExerciseBase::setRecords(QList<Exercise> builtin, const QList<Exercise>& user)
{
    // This count is what lets writeUser cut the built-in part back out of m_records.
    m_builtinCount = static_cast<int>(builtin.size());
    m_records = std::move(builtin);
    m_records.append(user);
    // m_names stays index-aligned with m_records; indexOf and matching rely on that.
    m_names.clear();
    m_names.reserve(m_records.size());
    for (const Exercise& e : m_records)
        m_names.append(e.name);
    Q_EMIT changed();
}

const Exercise& ExerciseBase::at(int position) const
{
    // A position out of range gets one shared empty Exercise instead of failing.
    static const Exercise none;
    return position >= 0 && position < count() ? m_records.at(position) : none;
}

int ExerciseBase::indexOf(const QString& name) const
{
    // Exact, case-sensitive, first match; -1 when the name is absent.
    return static_cast<int>(m_names.indexOf(name));
}

QList<int> ExerciseBase::inCategory(const QString& category) const
{
    QList<int> out;
    // An empty category or the all-exercises item lists every position.
    const bool all = category.trimmed().isEmpty() || category == allExercisesItem();
    for (int i = 0; i < count(); ++i) {
        if (all) {
            out.append(i);
            continue;
        }
        // A group match in any letter case on any entry lists the exercise once.
        for (const MuscleEntry& m : muscles(i))
            if (m.group.compare(category.trimmed(), Qt::CaseInsensitive) == 0) {
                out.append(i);
                break;
            }
    }
    return out;
}

QList<int> ExerciseBase::matching(const QString& text) const
{
    QList<int> out;
    const QString typed = text.trimmed();
    for (int i = 0; i < count(); ++i) {
        // An empty text matches every name, because every string contains the empty string.
        bool hit = m_names.at(i).contains(typed, Qt::CaseInsensitive);
        if (!hit)
            for (const MuscleEntry& m : muscles(i))
                if (m.degree == kMainDegree && m.text.startsWith(typed, Qt::CaseInsensitive)) {
                    hit = true;
                    break;
                }
        if (hit)
            out.append(i);
    }
    return out;
}

QString ExerciseBase::picturePath(int position) const
{
    const QString name = at(position).picture.trimmed();
    if (!plainFileName(name))
        return {};
    // The data folder is tried before the program folder; the first existing file wins, and an
    // empty folder is skipped.
    for (const QString& folder : {m_session.dataFolder, m_session.programFolder}) {
        if (folder.isEmpty())
            continue;
        const QString path = exercisePictureFolder(folder) + name;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

OpResult ExerciseBase::writeUser(const QList<Exercise>& user)
{
    QString error;
    // Nothing in memory changes when the write fails.
    if (!writeUserExercises(m_session.dataFolder, user, &error))
        return OpResult::refused(writeFailureText(userExercisesPath(m_session.dataFolder), error));
    // The built-in part is carried over unchanged from the current records.
    setRecords(m_records.mid(0, m_builtinCount), user);
    return OpResult::done();
}

OpResult ExerciseBase::addExercise(const NewExercise& exercise)
{
    Exercise e;
    e.name = cleanText(exercise.name);
    if (e.name.isEmpty())
        return OpResult::refused(QStringLiteral("Сперва нужно ввести название создаваемого упражнения"));
    // Repeats are checked against built-in and user names alike, trimmed and in any letter case.
    for (const QString& existing : m_names)
        if (existing.trimmed().compare(e.name, Qt::CaseInsensitive) == 0)
            return OpResult::refused(QStringLiteral("Упражнение \"") + existing +
                                     QStringLiteral("\" уже есть в базе."));
    QStringList chosen;
    // Each muscle must name a known group, carry a degree from kMainDegree to kLightDegree and
    // appear only once; the first failure refuses the whole exercise.
    for (const MuscleChoice& m : exercise.muscles) {
        if (!muscleGroups().contains(m.group))
            return OpResult::refused(QStringLiteral("Неизвестная группа мышц: ") + m.group);
        if (m.degree < kMainDegree || m.degree > kLightDegree)
            return OpResult::refused(QStringLiteral("Заполните степень воздействия на мышцу"));
        if (chosen.contains(m.group))
            return OpResult::refused(QStringLiteral("Группа мышц выбрана дважды: ") + m.group);
        chosen.append(m.group);
    }
    e.muscles = musclesField(exercise.muscles);
    e.picture = cleanText(exercise.picture);
    // Only a bare file name is stored; picturePath looks it up in the exercise folders.
    if (!e.picture.isEmpty() && !plainFileName(e.picture))
        return OpResult::refused(QStringLiteral("Картинка указывается именем файла из папки упражнений."));
    e.description = cleanText(exercise.description);
    e.link = cleanText(exercise.link);
    QList<Exercise> user = userExercises();
    // A new exercise goes to the end of the user list, and the file keeps that order.
    user.append(e);
    return writeUser(user);
}

OpResult ExerciseBase::deleteUserExercise(int row)
{
    // row counts within the user exercises only, not the whole base.
    QList<Exercise> user = userExercises();
    if (row < 0 || row >= user.size())
        return OpResult::refused();
    if (!m_session.prompts.confirm(QStringLiteral("Удалить - ") + user.at(row).name + QStringLiteral("?")))
        return OpResult::refused();
    user.removeAt(row);
    return writeUser(user);
}

OpResult ExerciseBase::importPicture(const QString& sourcePath, QString* fileName)
{
    const QFileInfo source(sourcePath);
    const QString name = source.fileName();
    // A ';' in the name would split the picture field once the record is written, so it is refused
    // too.
    if (!source.isFile() || !plainFileName(name) || name.contains(QLatin1Char(';')))
        return OpResult::refused(QStringLiteral("Не удалось прочитать картинку ") + sourcePath);
    if (source.size() > kMaxPictureBytes)
        return OpResult::refused(QStringLiteral("Картинка слишком большая: ") + name);
    const QString folder = exercisePictureFolder(m_session.dataFolder);
    const QString target = folder + name;
    // When a file of that name already exists in the exercise folder, nothing is read or copied
    // and the existing file's name is returned.
    if (!QFileInfo::exists(target)) {
        QFile in(sourcePath);
        if (!in.open(QIODevice::ReadOnly))
            return OpResult::refused(QStringLiteral("Не удалось прочитать картинку ") + sourcePath);
        QByteArray bytes = in.readAll();
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        // The format is taken from the file's content, not from its extension.
        const QByteArray format = reader.format();
        if (format != "png" && format != "jpeg" && format != "jpg")
            return OpResult::refused(QStringLiteral("Это не картинка PNG или JPEG: ") + name);
        QString error;
        // The bytes are written exactly as read; the image is not re-encoded.
        if (!writeBinaryFile(target, bytes, &error))
            return OpResult::refused(writeFailureText(target, error));
    }
    if (fileName)
        *fileName = name;
    return OpResult::done();
}

} // namespace kk
