/*
 * Packs a profile's files into one list of lines for the transfer file, reads such a list back
 * into sections, and decides whether and where each section may be written. transferFileLines
 * starts with a header line. For each packed file it then adds a marker from transferMarker,
 * followed by the file's lines passed through escapeTransferLine. parseTransferFile splits the
 * list at lines that markerBrackets counts as exactly one bracket, and undoes the escape on every
 * other line. On the way out, day files carry their med/ readings inside the "4%%".."5%%" section,
 * and takeDayReadings lifts them out again.
 */
#include "sync/transferfile.h"

#include "core/text.h"

#include <QDir>
#include <QFileInfo>

namespace kk {

namespace {

// Pairs each kind with the keyword that follows "[" in its marker. keywordAt and markerBrackets
// match lines only against this table, so a kind without an entry can be neither written nor
// recognised.
struct Keyword {
    TransferKind kind;
    QLatin1String text;
};
const Keyword kKeywords[] = {
    {TransferKind::ProfileFile, QLatin1String("FILE=")},
    {TransferKind::WorkoutText, QLatin1String("TRN2TXT=")},
    {TransferKind::ProgramCsv, QLatin1String("TRN2CSV=")},
    {TransferKind::TemplateCsv, QLatin1String("TEMPCSV=")},
    {TransferKind::DataFile, QLatin1String("DATA=")},
};

// The only data-folder files that are packed, and the only names a DataFile section is accepted
// under (compared exactly, case included).
const QLatin1String kDataFiles[] = {QLatin1String("userbase.csv"), QLatin1String("userex2.csv")};

// The keyword that follows `from` in the line, or null.
const Keyword* keywordAt(const QString& line, qsizetype from)
{
    // No keyword is a prefix of another, so at most one entry can match at `from`.
    for (const Keyword& k : kKeywords)
        if (QStringView(line).mid(from).startsWith(k.text))
            return &k;
    return nullptr;
}

// Number of leading "[" when the line reads as a (possibly escaped) marker, else 0.
qsizetype markerBrackets(const QString& line)
{
    // Counts every leading "[" and then needs a keyword right after them: "[FILE=a.txt]" gives 1
    // and "[[FILE=a.txt]" gives 2. "[DATE=..." and "[note" give 0, because DATE= is not a marker
    // keyword.
    qsizetype n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char('['))
        ++n;
    return n > 0 && keywordAt(line, n) ? n : 0;
}

void addFiles(QStringList& out, TransferKind kind, const QString& folder, const QString& pattern,
              FallbackCodepage fallback)
{
    // Files only, sorted by name, so the same folder contents always yield sections in the same
    // order.
    const QStringList files = QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        out.append(transferMarker(kind, file));
        QStringList lines = TryToLoadFile(folder + file, fallback);
        // Only profile-folder files whose names read as a day get their med/ readings folded in; a
        // file with the same name under training2 is left as it is.
        if (kind == TransferKind::ProfileFile && dayFileNameDate(file).isValid())
            lines = withDayReadings(lines, TryToLoadFile(folder + QStringLiteral("med/") + file, fallback));
        for (const QString& line : lines)
            out.append(escapeTransferLine(line));
    }
}

// The positions of "4%%" and the following "5%%" after the food lines, or -1.
std::pair<int, int> readingsSection(const QStringList& lines)
{
    // The search starts at index 1, so a first line reading "4%%" is never taken as the section
    // start.
    int a = -1;
    for (int i = 1; i < lines.size(); ++i)
        if (lines.at(i) == QLatin1String("4%%")) {
            a = i;
            break;
        }
    if (a < 0)
        return {-1, -1};
    for (int i = a + 1; i < lines.size(); ++i)
        if (lines.at(i) == QLatin1String("5%%"))
            return {a, i};
    // A "4%%" with no later "5%%" counts as no section at all.
    return {-1, -1};
}

QString extensionOf(const QString& name)
{
    return QFileInfo(name).suffix().toLower();
}

} // namespace

QStringList withDayReadings(const QStringList& dayLines, const QStringList& readings)
{
    const auto [a, b] = readingsSection(dayLines);
    // Readings go only into a section that exists and is empty ("5%%" right after "4%%"), so a day
    // file that already holds readings keeps its own. Example: [h, "4%%", "5%%", x] with readings
    // [r1, r2] gives [h, "4%%", r1, r2, "5%%", x].
    if (readings.isEmpty() || a < 0 || b != a + 1)
        return dayLines;
    QStringList out = dayLines.mid(0, a + 1);
    out << readings << dayLines.mid(b);
    return out;
}

QStringList takeDayReadings(QStringList& dayLines)
{
    const auto [a, b] = readingsSection(dayLines);
    // Without a section the day lines stay as they are and nothing is returned. Otherwise only the
    // lines strictly between the markers are moved out, leaving the empty section withDayReadings
    // fills.
    if (a < 0)
        return {};
    const QStringList readings = dayLines.mid(a + 1, b - a - 1);
    dayLines.erase(dayLines.begin() + a + 1, dayLines.begin() + b);
    return readings;
}

QDate dayFileNameDate(const QString& fileName)
{
    if (!fileName.endsWith(QLatin1String(".txt")))
        return {};
    const QString base = fileName.chopped(4);
    const auto date = parseDate(base);
    // The round trip through formatDate accepts only names written exactly as formatDate writes
    // them, so a name parseDate reads in another form is not a day file.
    return date && formatDate(*date) == base ? *date : QDate();
}

QString transferMarker(TransferKind kind, const QString& name)
{
    for (const Keyword& k : kKeywords)
        if (k.kind == kind)
            return QLatin1Char('[') + k.text + name + QLatin1Char(']');
    return {};
}

QString escapeTransferLine(const QString& line)
{
    // Every line markerBrackets accepts, escaped or not, gets one more "[": "[FILE=x]" becomes
    // "[[FILE=x]", and "[[FILE=x]" becomes "[[[FILE=x]". Only real markers therefore keep a single
    // bracket.
    return markerBrackets(line) > 0 ? QLatin1Char('[') + line : line;
}

QString unescapeTransferLine(const QString& line)
{
    // Takes off one bracket only when there are two or more; parseTransferFile never passes a
    // single-bracket line here, because it reads those as markers.
    return markerBrackets(line) > 1 ? line.mid(1) : line;
}

QStringList transferFileLines(const TransferSources& s)
{
    // parseTransferFile requires a header starting "[DATE=", and takes the profile name after the
    // first colon.
    QStringList out{QStringLiteral("[DATE=") + formatDate(s.today) + QStringLiteral(". Профиль: ") +
                    s.profileName + QLatin1Char(']')};
    // Sections are written in this order: profile "*.txt", profile "*.ini", training2 texts,
    // training2 CSVs, templates, then the data files.
    addFiles(out, TransferKind::ProfileFile, s.profileFolder, QStringLiteral("*.txt"), s.fallback);
    addFiles(out, TransferKind::ProfileFile, s.profileFolder, QStringLiteral("*.ini"), s.fallback);
    const QString training = s.profileFolder + QStringLiteral("training2/");
    addFiles(out, TransferKind::WorkoutText, training, QStringLiteral("*.txt"), s.fallback);
    addFiles(out, TransferKind::ProgramCsv, training, QStringLiteral("*.csv"), s.fallback);
    addFiles(out, TransferKind::TemplateCsv, s.templatesFolder, QStringLiteral("*.csv"), s.fallback);
    for (const QLatin1String name : kDataFiles) {
        const QString path = s.dataFolder + name;
        // A missing data file is skipped without a marker, so the reader finds no section for it
        // rather than an empty one.
        if (!QFileInfo::exists(path))
            continue;
        out.append(transferMarker(TransferKind::DataFile, name));
        for (const QString& line : TryToLoadFile(path, s.fallback))
            out.append(escapeTransferLine(line));
    }
    return out;
}

bool parseTransferFile(const QStringList& lines, TransferFile& file)
{
    // The output starts empty, so no sections from an earlier call survive a failed parse.
    file = TransferFile();
    if (lines.isEmpty())
        return false;
    const QString& head = lines.first();
    const QLatin1String open("[DATE=");
    const qsizetype close = head.lastIndexOf(QLatin1Char(']'));
    // lastIndexOf takes the last "]" on the line. "[DATE=]" passes this check with an empty
    // header, which then fails for lack of a colon.
    if (!head.startsWith(open) || close < open.size())
        return false;
    file.header = head.mid(open.size(), close - open.size());
    const qsizetype colon = file.header.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    // Everything after the first colon is the profile, with one leading space dropped:
    // "[DATE=<date>. Профиль: demo]" gives "demo".
    file.profile = file.header.mid(colon + 1);
    if (file.profile.startsWith(QLatin1Char(' ')))
        file.profile.remove(0, 1);

    TransferSection* current = nullptr;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // keywordAt cannot return null here, because markerBrackets already found a keyword at
        // position 1. Lines before the first marker are dropped while current is still null.
        if (markerBrackets(line) == 1) {
            const Keyword* k = keywordAt(line, 1);
            TransferSection section;
            section.kind = k->kind;
            section.name = line.mid(1 + k->text.size());
            // The closing "]" is optional, and only one trailing bracket is removed.
            if (section.name.endsWith(QLatin1Char(']')))
                section.name.chop(1);
            file.sections.append(section);
            // current is taken again after every append, so it points into the list as it is after
            // that append.
            current = &file.sections.last();
        } else if (current) {
            current->lines.append(unescapeTransferLine(line));
        }
    }
    return true;
}

bool isPlainFileName(const QString& name)
{
    // ".." anywhere in the name is refused, so "a..txt" fails as well.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    // Leading or trailing whitespace also fails, as in " a.txt".
    return name.trimmed() == name;
}

QString transferSectionProblem(const TransferSection& section)
{
    // The name is checked before the kind, so an unusable name is reported as such even when its
    // extension would fit.
    if (!isPlainFileName(section.name))
        return QStringLiteral("имя файла недопустимо");
    // The extension is lower-cased, so "Notes.TXT" fits a ProfileFile. A DataFile compares whole
    // names instead, so "userbase.CSV" does not fit.
    const QString ext = extensionOf(section.name);
    bool fits = false;
    switch (section.kind) {
    case TransferKind::ProfileFile:
        fits = ext == QLatin1String("txt") || ext == QLatin1String("ini");
        break;
    case TransferKind::WorkoutText:
        fits = ext == QLatin1String("txt");
        break;
    case TransferKind::ProgramCsv:
    case TransferKind::TemplateCsv:
        fits = ext == QLatin1String("csv");
        break;
    case TransferKind::DataFile:
        for (const QLatin1String name : kDataFiles)
            fits = fits || section.name == name;
        break;
    }
    return fits ? QString() : QStringLiteral("такой файл не переносится");
}

QString transferDestination(const TransferSection& section, const QString& profileFolder,
                            const QString& templatesFolder, const QString& dataFolder)
{
    // The folder is joined to the name as it stands, so each folder needs its trailing "/". The
    // name itself is not checked here.
    switch (section.kind) {
    case TransferKind::ProfileFile:
        return profileFolder + section.name;
    case TransferKind::WorkoutText:
    case TransferKind::ProgramCsv:
        return profileFolder + QStringLiteral("training2/") + section.name;
    case TransferKind::TemplateCsv:
        return templatesFolder + section.name;
    case TransferKind::DataFile:
        return dataFolder + section.name;
    }
    return {};
}

} // namespace kk
