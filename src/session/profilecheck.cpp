// The profile check reads each stored file as its owner does, through the same pure readers,
// but never through the paths that set files aside or keep copies: it only reads.
#include "session/profilecheck.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/gridwidths.h"
#include "core/nameorder.h"
#include "core/sectionlines.h"
#include "core/setaside.h"
#include "core/text.h"
#include "diary/dayfile.h"
#include "diary/daygrids.h"
#include "diary/daystore.h"
#include "foods/baseloader.h"
#include "foods/measures.h"
#include "foods/prices.h"
#include "foods/productbase.h"
#include "foods/recipes.h"
#include "foods/userbase.h"
#include "health/mealtimes.h"
#include "health/measurements.h"
#include "health/photos.h"
#include "health/questionnaire.h"
#include "health/readingnames.h"
#include "health/readings.h"
#include "health/reminders.h"
#include "health/weekdayplan.h"
#include "training/activitybase.h"
#include "training/exercisebase.h"
#include "training/program.h"
#include "training/programs.h"
#include "training/workout.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace kk {

namespace {

// How the program reads one kind of file.
struct Reader {
    // The file is moved aside when it cannot be read (the owner reads it with loadOrSetAside).
    bool setsAside = false;
    // Why the owner refuses the whole file (and sets it aside), or empty.
    std::function<QString(const QStringList&)> refuse;
    // What the owner does with a refused file, when it is not setting it aside.
    QString whenRefused;
    // The lines the owner's reader leaves out, so that its next save no longer writes them.
    std::function<int(const QStringList&)> leftOut;
    // The reader judges every line by itself, whatever stands around it.
    bool eachLineAlone = false;
    // Lines never blanked while the dropped ones are searched: they give the file its shape.
    std::function<bool(const QString&)> keepsShape;
};

// Beyond this many line readings the dropped lines of a file whose lines depend on each
// other are only counted: a huge damaged file must not keep the check busy for hours.
constexpr qint64 kSearchBudget = 50'000'000;

bool isDayMarker(const QString& line)
{
    static const QStringList markers{QStringLiteral("1%%"), QStringLiteral("2%%"), QStringLiteral("3%%"),
                                     QStringLiteral("4%%"), QStringLiteral("5%%"), QStringLiteral("6%%")};
    return markers.contains(line.trimmed());
}

class Checker {
public:
    explicit Checker(const QString& dataFolder) : m_data(withSlash(QDir::fromNativeSeparators(dataFolder))) {}

    QString folder() const { return m_data; }

    // Checks the file or folder at `path` (under the data folder) as `reader` reads it; a
    // missing one is no problem. Returns the lines when the file was read.
    std::optional<QStringList> check(const QString& path, const Reader& reader)
    {
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            return std::nullopt;
        // A pipe or device would block the reading or never end; the check only looks at it.
        if (info.exists() && !info.isFile() && !info.isDir()) {
            add(path, 0, QStringLiteral("на месте файла не обычный файл: программа не сможет его прочитать"));
            return std::nullopt;
        }
        QByteArray bytes;
        if (const QString reason = unreadableReason(path, &bytes); !reason.isEmpty()) {
            add(path, 0,
                reader.setsAside
                    ? QStringLiteral(
                          "файл не читается (%1): программа отложит его в сторону и продолжит без него")
                          .arg(reason)
                    : QStringLiteral("файл не читается (%1): программа продолжит без него").arg(reason));
            return std::nullopt;
        }
        const QStringList lines = decodeLines(bytes, FallbackCodepage::Windows1251);
        if (reader.refuse && contentLines(lines) > 0) {
            if (const QString reason = reader.refuse(lines); !reason.isEmpty()) {
                add(path, 0,
                    QStringLiteral("файл не читается (%1): %2")
                        .arg(reason,
                             reader.whenRefused.isEmpty()
                                 ? QStringLiteral("программа отложит его в сторону и начнёт файл заново")
                                 : reader.whenRefused));
                return lines;
            }
        }
        if (reader.leftOut)
            reportLeftOut(path, lines, reader);
        return lines;
    }

    // False, with a finding, when there is no data folder to check.
    bool dataFolderFound()
    {
        if (QFileInfo(m_data).isDir())
            return true;
        m_found.append({m_data, 0, QStringLiteral("папки данных нет")});
        return false;
    }

    void add(const QString& path, int line, const QString& problem)
    {
        m_found.append({relative(path), line, problem});
    }

    QList<ProfileFinding> sorted()
    {
        const QCollator order = nameCollator();
        std::stable_sort(m_found.begin(), m_found.end(),
                         [&](const ProfileFinding& a, const ProfileFinding& b) {
                             const int c = order.compare(a.file, b.file);
                             if (c != 0)
                                 return c < 0;
                             if (a.file != b.file)
                                 return a.file < b.file;
                             return a.line < b.line;
                         });
        return m_found;
    }

    // The entries of `folder` (under the data folder) whose names `wanted` takes, files or
    // folders in their place, in name order.
    static QStringList entries(const QString& folder, const std::function<bool(const QString&)>& wanted)
    {
        QStringList out;
        const QStringList names = QDir(folder).entryList(
            QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : names)
            if (wanted(name))
                out.append(folder + name);
        return out;
    }

private:
    QString relative(const QString& path) const
    {
        const QString p = QDir::fromNativeSeparators(path);
        return p.startsWith(m_data) ? p.mid(m_data.size()) : p;
    }

    // Finds which lines the reader leaves out by blanking parts of the file: a part whose
    // blanking lowers the count holds a dropped line.
    void reportLeftOut(const QString& path, const QStringList& lines, const Reader& reader)
    {
        const int total = reader.leftOut(lines);
        if (total <= 0)
            return;
        QList<int> candidates;
        for (int i = 0; i < lines.size(); ++i)
            if (!lines.at(i).trimmed().isEmpty() && !(reader.keepsShape && reader.keepsShape(lines.at(i))))
                candidates.append(i);
        QList<int> found;
        if (reader.eachLineAlone) {
            for (int i : std::as_const(candidates))
                if (reader.leftOut({lines.at(i)}) > 0)
                    found.append(i);
        }
        // Each step reads the whole file; about total * log2(n) steps find the lines.
        qint64 steps = 1;
        for (qsizetype n = candidates.size(); n > 1; n /= 2)
            ++steps;
        const bool searchable = static_cast<qint64>(total) * steps * lines.size() <= kSearchBudget;
        const std::function<void(int, int)> search = [&](int from, int to) {
            if (from >= to)
                return;
            QStringList blanked = lines;
            for (int k = from; k < to; ++k)
                blanked[candidates.at(k)].clear();
            if (reader.leftOut(blanked) >= total)
                return;
            if (to - from == 1) {
                found.append(candidates.at(from));
                return;
            }
            const int middle = from + (to - from) / 2;
            search(from, middle);
            search(middle, to);
        };
        if (!reader.eachLineAlone && searchable)
            search(0, static_cast<int>(candidates.size()));
        for (int i : std::as_const(found))
            add(path, i + 1,
                QStringLiteral(
                    "строка не читается: программа её пропустит, и при следующем сохранении файла её "
                    "не будет"));
        if (found.size() < total)
            add(path, 0,
                QStringLiteral(
                    "строк, которые не читаются: %1 (место не найдено); при следующем сохранении файла "
                    "их не будет")
                    .arg(total - found.size()));
    }

    QString m_data;
    QList<ProfileFinding> m_found;
};

Reader readableOnly()
{
    return {};
}

Reader setAsideWhole()
{
    Reader r;
    r.setsAside = true;
    return r;
}

Reader countedBy(std::function<int(const QStringList&)> leftOut, bool setsAside = true,
                 bool eachLineAlone = false)
{
    Reader r;
    r.setsAside = setsAside;
    r.eachLineAlone = eachLineAlone;
    r.leftOut = std::move(leftOut);
    return r;
}

bool readable(const QString& path)
{
    return QFileInfo::exists(path) && unreadableReason(path).isEmpty();
}

// The name the program gives the file of a date: "dd.mm.yyyy" and the suffix.
bool isDateFile(const QString& name, const char* suffix)
{
    if (!name.endsWith(QLatin1String(suffix)))
        return false;
    const QString base = name.chopped(static_cast<int>(qstrlen(suffix)));
    const std::optional<QDate> date = parseDate(base);
    return date && dayFileDate(*date) == base;
}

// The sections after the food lines that the day's readers would not find.
void checkDaySections(Checker& c, const QString& path, const QStringList& lines)
{
    if (contentLines(lines) == 0) {
        c.add(path, 0, QStringLiteral("файл дня пуст: день откроется пустым"));
        return;
    }
    int from = 1;
    while (from < lines.size() && !endsFoodLines(lines.at(from)))
        ++from;
    const int size = static_cast<int>(lines.size());
    // Where a lost section was expected: at the next marker that is there, else at the end.
    const auto expectedAt = [&](int after) {
        for (int k = after; k < size; ++k)
            if (isDayMarker(lines.at(k)))
                return k + 1;
        return size;
    };
    struct Section {
        const char* marker;
        const char* holds;
    };
    const Section sections[] = {{"1%%", "итоги дня и вес"},       {"2%%", "занятия"},
                                {"3%%", "расход и выпитая вода"}, {"4%%", "показания"},
                                {"5%%", "вода по времени"},       {"6%%", "конец дня"}};
    int previous = from;
    for (const Section& s : sections) {
        const QString marker = QString::fromLatin1(s.marker);
        // The totals are read only right after the food lines.
        const int at = marker == QLatin1String("1%%")
                           ? (from < size && lines.at(from).trimmed() == marker ? from : -1)
                           : indexOfMarker(lines, s.marker, from);
        if (at < 0) {
            c.add(path, expectedAt(previous),
                  QStringLiteral("нет раздела «%1» (%2): файл оборван или повреждён, день откроется без "
                                 "этих данных")
                      .arg(marker, QString::fromUtf8(s.holds)));
            continue;
        }
        previous = at + 1;
        // The sections with a fixed number of value lines: the weight and the water are read
        // only when their lines are there.
        const bool totals = marker == QLatin1String("1%%");
        const int needed = totals || marker == QLatin1String("3%%") ? 2 : 0;
        bool cut = false;
        for (int k = at + 1; k <= at + needed; ++k)
            cut = cut || k >= size || isDayMarker(lines.at(k));
        if (cut)
            c.add(path, at + 1,
                  totals ? QStringLiteral("раздел «1%%» оборван: вес дня не будет прочитан")
                         : QStringLiteral("раздел «3%%» оборван: выпитая вода не будет прочитана"));
    }
}

void checkDay(Checker& c, const QString& profileFolder, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const bool readingsFile = readable(profileFolder + QStringLiteral("med/") + name);
    Reader day =
        countedBy([readingsFile](const QStringList& l) { return dayFileLinesLeftOut(l, readingsFile); });
    day.keepsShape = isDayMarker;
    if (const auto lines = c.check(path, day))
        checkDaySections(c, path, *lines);
}

Reader userBaseReader()
{
    const auto skipped = [](const QStringList& lines) {
        ProductBase base;
        base.userLines = lines;
        return refillUserTable(base);
    };
    Reader r = countedBy(skipped, true, true);
    r.refuse = [skipped](const QStringList& lines) {
        return skipped(lines) >= contentLines(lines)
                   ? QStringLiteral("ни одна строка не читается как продукт")
                   : QString();
    };
    return r;
}

void checkProfileFolder(Checker& c, const QString& profile)
{
    const QString folder = c.folder() + profile + QLatin1Char('/');

    for (const QString& path :
         Checker::entries(folder, [](const QString& n) { return isDateFile(n, ".txt"); }))
        checkDay(c, folder, path);
    for (const QString& path : Checker::entries(folder + QStringLiteral("med/"),
                                                [](const QString& n) { return isDateFile(n, ".txt"); }))
        c.check(path, countedBy(
                          [](const QStringList& l) {
                              TextGrid readings = makeReadingsGrid();
                              return readReadingsLines(l, readings);
                          },
                          true, true));
    const QString training = TrainingPrograms::userFolder(folder);
    for (const QString& path :
         Checker::entries(training, [](const QString& n) { return isDateFile(n, ".txt"); }))
        c.check(path, countedBy([](const QStringList& l) {
                    WorkoutHeader header;
                    TextGrid workout = makeWorkoutGrid();
                    return readWorkoutLines(l, header, workout);
                }));
    for (const QString& path :
         Checker::entries(training, [](const QString& n) { return n.endsWith(QLatin1String(".csv")); }))
        c.check(path, countedBy(
                          [](const QStringList& l) {
                              TextGrid plan = makeExerciseGrid();
                              return readProgramLines(l, plan, false);
                          },
                          true, true));

    Reader settings = setAsideWhole();
    settings.refuse = unplacedSettingsLines;
    c.check(folder + QStringLiteral("settings.ini"), settings);
    c.check(folder + QStringLiteral("ColWidths2.ini"), countedBy(widthLinesLeftOut));
    c.check(Measurements::path(folder),
            countedBy([](const QStringList& l) { return readMeasureLines(l).leftOut; }, true, true));
    c.check(Reminders::path(folder),
            countedBy([](const QStringList& l) { return readReminderLines(l).leftOut; }, true, true));
    c.check(Photos::listPath(folder),
            countedBy([](const QStringList& l) { return readPhotoList(l).leftOut; }, true, true));
    c.check(Questionnaire::path(folder),
            countedBy([](const QStringList& l) { return readClientCard(l).leftOut; }));
    Reader times = setAsideWhole();
    times.refuse = [](const QStringList& l) {
        return parseMealTimes(l) ? QString() : QStringLiteral("времена приёмов пищи не читаются");
    };
    times.whenRefused = QStringLiteral("окно времени приёмов пищи запишет вместо него свои времена");
    c.check(MealTimes::path(folder), times);
    c.check(WeekdayPlan::path(folder), countedBy(WeekdayPlan::linesLeftOut, false));
    c.check(folder + QStringLiteral("favorit.ini"), readableOnly());
    for (const char* sub : {"template/", "template2/"})
        for (const QString& path : Checker::entries(folder + QLatin1String(sub), [](const QString& n) {
                 return n.endsWith(QLatin1String(".csv"));
             }))
            c.check(path, readableOnly());
}

void checkSharedFiles(Checker& c)
{
    const QString data = c.folder();
    c.check(userBasePath(data), userBaseReader());
    c.check(baseEditsPath(data), setAsideWhole());
    c.check(userBurnPath(data), countedBy(userActivityLinesLeftOut, false, true));
    c.check(userExercisesPath(data),
            countedBy([](const QStringList& l) { return readUserExerciseLines(l).leftOut; }, true, true));
    c.check(userReadingNamesPath(data), readableOnly());
    c.check(generalMeasuresPath(data), countedBy(measureLinesLeftOut, false, true));
    for (const QString& path : Checker::entries(
             portionsFolder(data), [](const QString& n) { return n.endsWith(QLatin1String(".csv")); }))
        c.check(path, countedBy(measureLinesLeftOut, false, true));
    c.check(pricesPath(data), countedBy(priceLinesLeftOut, false, true));
    c.check(data + QStringLiteral("data/fats.ini"), readableOnly());
    c.check(data + QStringLiteral("data/profile.ini"), readableOnly());
    for (const QString& path : Checker::entries(
             recipesFolder(data), [](const QString& n) { return n.endsWith(QLatin1String(".txt")); }))
        c.check(path, readableOnly());
    for (const char* sub : {"data/template/", "data/template2/"})
        for (const QString& path : Checker::entries(data + QLatin1String(sub), [](const QString& n) {
                 return n.endsWith(QLatin1String(".csv"));
             }))
            c.check(path, readableOnly());
}

} // namespace

QList<ProfileFinding> checkProfile(const QString& dataFolder, const QString& profile)
{
    Checker c(dataFolder);
    if (!c.dataFolderFound())
        return c.sorted();
    // A profile is a folder right inside the data folder: a name that leads elsewhere is none.
    if (profile.isEmpty() || profile == QLatin1String(".") || profile == QLatin1String("..") ||
        profile.contains(QLatin1Char('/')) || profile.contains(QLatin1Char('\\'))) {
        c.add(c.folder() + profile, 0,
              QStringLiteral("это не имя профиля: папка профиля лежит прямо в папке данных"));
        return c.sorted();
    }
    if (!QFileInfo(c.folder() + profile).isDir()) {
        c.add(c.folder() + profile, 0, QStringLiteral("папки профиля нет"));
        return c.sorted();
    }
    checkProfileFolder(c, profile);
    return c.sorted();
}

QList<ProfileFinding> checkDataFolder(const QString& dataFolder)
{
    Checker c(dataFolder);
    if (!c.dataFolderFound())
        return c.sorted();
    for (const QString& profile : listProfiles(c.folder()))
        checkProfileFolder(c, profile);
    checkSharedFiles(c);
    return c.sorted();
}

} // namespace kk
