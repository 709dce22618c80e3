// The commands: each opens the profile the way it needs and calls the owners the windows
// call, so that a command does what the window does.
#include "cli/cli.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/nameorder.h"
#include "core/session.h"
#include "core/text.h"
#include "diary/daydiary.h"
#include "diary/diarycolumns.h"
#include "diary/productentry.h"
#include "diary/waterlink.h"
#include "features/csvexchange.h"
#include "features/mealreports.h"
#include "features/statistics.h"
#include "foods/foldednames.h"
#include "foods/poiskgrid.h"
#include "foods/productsearch.h"
#include "session/profilecheck.h"
#include "session/workspace.h"
#include "sync/synchronisation.h"
#include "sync/transferfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace kk::cli {

namespace {

// Results go to stdout as UTF-8, one line per call, while messages and errors go to stderr, so the
// output can be piped on its own.
void printLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

// Used for multi-line reports; a newline is added only when the text does not already end with
// one.
void printText(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stdout);
}

// A missing argument gives an invalid QDate, which Context::open takes as today.
QDate optionalDate(const Invocation& in, int index, const QString& what)
{
    return in.args.size() > index ? typedDate(in.args.at(index), what) : QDate();
}

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// The one of two options that must be given: --out or --in.
struct Direction {
    bool out = false;
    QString path;
};
// out == into catches both cases at once: both options given, or neither given.
Direction outOrIn(const Invocation& in)
{
    const bool out = in.isSet(QStringLiteral("out"));
    const bool into = in.isSet(QStringLiteral("in"));
    if (out == into)
        usageError(QStringLiteral("нужен ровно один из параметров --out ФАЙЛ или --in ФАЙЛ"));
    Direction d{out, in.value(out ? QStringLiteral("out") : QStringLiteral("in"))};
    if (d.path.isEmpty())
        usageError(
            QStringLiteral("--%1: пустое имя файла").arg(out ? QStringLiteral("out") : QStringLiteral("in")));
    // An --in file must exist before any profile is opened. The path is made absolute only after
    // that check, so error messages show the path as typed.
    if (!out && !QFileInfo(d.path).isFile())
        dataProblem(QStringLiteral("--in: файл не найден: ") + d.path);
    d.path = absolute(d.path);
    return d;
}

// A failing OpResult without its own message falls back to the command's generic text.
void failOn(const OpResult& r, const QString& fallback)
{
    if (!r)
        dataProblem(r.message.isEmpty() ? fallback : r.message);
}

int profiles(Context& ctx, const Invocation&)
{
    // Sorted with the program's name collator, so the order matches the profile list rather than
    // plain code-point order.
    QStringList names = listProfiles(ctx.dataFolder());
    const QCollator order = nameCollator();
    std::sort(names.begin(), names.end(),
              [&order](const QString& a, const QString& b) { return order.compare(a, b) < 0; });
    for (const QString& name : names)
        printLine(name);
    return kDone;
}

// Reads the files of one profile, or of every profile and the shared files, as the
// program would; one ";"-separated line per problem: file, line (0: the whole file), text.
int check(Context& ctx, const Invocation& in)
{
    const QString folder = ctx.dataFolder();
    const QList<ProfileFinding> found =
        in.args.isEmpty() ? checkDataFolder(folder) : checkProfile(folder, in.args.first());
    for (const ProfileFinding& f : found)
        printLine(f.file + QLatin1Char(';') + QString::number(f.line) + QLatin1Char(';') + f.problem);
    if (found.isEmpty())
        return kDone;
    // stdout is flushed before the count is written to stderr, so on a shared terminal the finding
    // lines appear before the summary.
    std::fflush(stdout);
    const QByteArray summary = QStringLiteral("Найдено проблем: %1\n").arg(found.size()).toUtf8();
    std::fwrite(summary.constData(), 1, size_t(summary.size()), stderr);
    return kDataProblem;
}

// ---- products

// Levenshtein distance of two short names.
int distance(const QString& a, const QString& b)
{
    // Keeps a single row of the edit table. diagonal holds the previous row's value at j-1 and up
    // holds it at j. Example: "cat" against "cut" ends with row {3,2,2,1}, giving a distance of 1.
    QVector<int> row(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// The names the search found for `name`, then the nearest in both tables.
QStringList closestNames(const ProductBase& base, const TextGrid& poisk, const QString& name, int count)
{
    // Search hits get score -1 so they sort ahead of every table name, since any distance is at
    // least 0. stable_sort keeps the search's own order among hits, and user-table order before
    // shared-table order when distances tie. Distances compare folded texts, but the unfolded
    // names are returned. Duplicates are skipped and the list stops at count, e.g. 5 for eat.
    const QString wanted = foldForSearch(name).trimmed();
    QList<QPair<int, QString>> scored;
    for (int r = 1; r < poisk.rowCount(); ++r)
        if (!poisk.at(r, PoiskCol::Name).isEmpty())
            scored.append({-1, poisk.at(r, PoiskCol::Name)});
    // Rows start at 1 in both tables, and column 0 holds the product name.
    for (const TextGrid* t : {&base.userTable, &base.baseTable})
        for (int r = 1; r < t->rowCount(); ++r) {
            const QString& candidate = t->cell(r, 0);
            if (!candidate.trimmed().isEmpty())
                scored.append({distance(wanted, foldForSearch(candidate)), candidate});
        }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList out;
    for (const auto& [score, candidate] : scored) {
        if (out.size() == count)
            break;
        if (!out.contains(candidate))
            out.append(candidate);
    }
    return out;
}

SearchResult runSearch(Workspace& ws, const QString& text, const QString& chosenKey = {})
{
    SearchRequest request;
    request.text = text;
    request.chosenKey = chosenKey;
    // The profile's choice to leave out the shared base is carried into the search, so results
    // match what that profile's window shows.
    request.noSharedBase = ws.settings().noSharedBase;
    return searchProducts(ws.products(), request);
}

int search(Context& ctx, const Invocation& in)
{
    const QString query = in.args.at(0);
    // Without --limit every row is printed; with it, the value is checked against a range whose
    // top is 1000000.
    const int limit = in.isSet(QStringLiteral("limit"))
                          ? typedCount(in.value(QStringLiteral("limit")), QStringLiteral("--limit"), 1000000)
                          : INT_MAX;
    // An empty query is allowed and lists recently eaten products; one or two characters are
    // refused, because the search starts at three.
    if (query.size() == 1 || query.size() == 2)
        usageError(QStringLiteral("ЗАПРОС «%1»: ищется от 3 символов (пустой запрос — недавно съеденные)")
                       .arg(query));
    // With --profile the profile is opened read-only with every part (ReadAll); without it, the
    // bases are used with a new profile's settings.
    Workspace& ws = in.isSet(QStringLiteral("profile"))
                        ? ctx.open(in.value(QStringLiteral("profile")), QDate(), Access::ReadAll)
                        : ctx.withoutProfile();
    const SearchResult result = runSearch(ws, query);
    int printed = 0;
    // Rows with an empty name are skipped and do not count toward the limit.
    for (int r = 1; r < result.poisk.rowCount() && printed < limit; ++r) {
        const QString name = result.poisk.at(r, PoiskCol::Name);
        if (name.isEmpty())
            continue;
        const QString mark = result.poisk.at(r, PoiskCol::Mark);
        // An empty query labels every row as recent; otherwise the user mark picks the user base
        // and any other mark means the shared base.
        const QString base = query.isEmpty()          ? QStringLiteral("недавние")
                             : mark == kPoiskMarkUser ? QStringLiteral("пользовательская")
                                                      : QStringLiteral("общая");
        printLine(QStringList{name, result.poisk.at(r, PoiskCol::Protein), result.poisk.at(r, PoiskCol::Fat),
                              result.poisk.at(r, PoiskCol::Carbs), result.poisk.at(r, PoiskCol::Kcal),
                              result.poisk.at(r, PoiskCol::GI), base}
                      .join(QLatin1Char(';')));
        ++printed;
    }
    return kDone;
}

// The result row naming `name`: exactly, else the only one equal to it but for case and "ё".
int productRow(const TextGrid& poisk, const QString& name)
{
    // An exact match wins first, even when other rows differ from it only in case or "ё".
    for (int r = 1; r < poisk.rowCount(); ++r)
        if (poisk.at(r, PoiskCol::Name) == name)
            return r;
    const QString folded = foldForSearch(name).trimmed();
    int found = -1;
    for (int r = 1; r < poisk.rowCount(); ++r) {
        if (foldForSearch(poisk.at(r, PoiskCol::Name)).trimmed() != folded)
            continue;
        // The same name repeated in several rows is not ambiguous; the first such row is kept.
        if (found >= 0 && poisk.at(found, PoiskCol::Name) != poisk.at(r, PoiskCol::Name))
            return -1; // two products differ only so: the user must name one
        if (found < 0)
            found = r;
    }
    // -1 when nothing matches. Row 0 is never returned, which is why the caller requires row > 0.
    return found;
}

// The eaten product is saved with the day at once; the rest of what eating changes (the
// recently eaten list, the time of the last meal) the program saves when it closes, so
// the command saves the profile as the window's "Сохранить" does.
int savedAfterEating(Context& ctx, Workspace& ws)
{
    // An error shown while eating ends the command before saving. After a failed save, checkErrors
    // runs again so that the shown message wins over the generic one.
    ctx.checkErrors();
    if (!ws.saveProfile(SaveReason::Explicit)) {
        ctx.checkErrors();
        dataProblem(QStringLiteral("профиль не сохранен"));
    }
    return kDone;
}

int eat(Context& ctx, const Invocation& in)
{
    const QString profile = in.args.at(0);
    const QString name = in.args.at(1).trimmed();
    // The weight and the options are checked before the profile is opened, so a typo never opens
    // the profile for writing.
    const QString grams = typedGrams(in.args.at(2), QStringLiteral("ГРАММ"));
    // Per the option's help text, 00:00 stands for the current time.
    const QTime time = in.isSet(QStringLiteral("time"))
                           ? typedTime(in.value(QStringLiteral("time")), QStringLiteral("--time"))
                           : QTime(0, 0);
    const QDate date = in.isSet(QStringLiteral("date"))
                           ? typedDate(in.value(QStringLiteral("date")), QStringLiteral("--date"))
                           : QDate();
    if (name.isEmpty())
        usageError(QStringLiteral("НАЗВАНИЕ: пустое название продукта"));
    Workspace& ws = ctx.open(profile, date, Access::Write);

    // As on the Meals page: the search finds the name, choosing its row makes it the product.
    const SearchResult found = name.size() > 2 ? runSearch(ws, name) : SearchResult();
    const int row = found.ran ? productRow(found.poisk, name) : -1;
    const std::optional<PoiskChoice> choice = row > 0 ? choosePoiskRow(found.poisk, row) : std::nullopt;
    // The water case applies only when no product row matched, so a product that is really named
    // like water is still eaten as that product.
    if (!choice && name == kWaterName) {
        // Water typed by name with no product of that name: an entry without nutrients,
        // which the diary also logs in the water counter.
        EntryProduct none;
        ProductEntry entry;
        entry.name = name;
        entry.grams = grams;
        entry.picker = time;
        // Zero nutrients are typed in, as if entered by hand; entryTyped then fills the rest of
        // the entry from them with the profile's factors.
        for (QString* value : {&entry.protein, &entry.fat, &entry.carbs})
            *value = QStringLiteral("0");
        entryTyped(entry, none, ws.settings().roundEnergyFactors, ws.settings().breadUnitGrams);
        failOn(ws.dayDiary().eat(entry, none, ws.products().used), QStringLiteral("запись не добавлена"));
        return savedAfterEating(ctx, ws);
    }
    if (!choice)
        dataProblem(
            QStringLiteral("НАЗВАНИЕ: продукт «%1» не найден; похожие: %2")
                .arg(name, closestNames(ws.products(), found.poisk, name, 5).join(QStringLiteral(" | "))));
    // A second search with the chosen key reproduces choosing the row in the window; this is what
    // yields the full product record.
    const SearchResult chosen = runSearch(ws, choice->text, choice->chosenKey);
    if (!chosen.chosen)
        dataProblem(QStringLiteral("НАЗВАНИЕ: продукт «%1» не выбран").arg(choice->text));

    EntryProduct product = entryProductOf(*chosen.chosen, true);
    ProductEntry entry;
    entry.name = choice->text;
    entry.grams = grams;
    entry.picker = time;
    // The entry's values come from the chosen product and the weight, using the profile's
    // bread-unit grams.
    entryForWeight(entry, product, ws.settings().breadUnitGrams);
    failOn(ws.dayDiary().eat(entry, product, ws.products().used), QStringLiteral("запись не добавлена"));
    return savedAfterEating(ctx, ws);
}

// ---- the day

QStringList shownCells(const TextGrid& sg, int row)
{
    // The column order is fixed and matches the field list in the day command's help text.
    QStringList cells;
    for (DiaryCol c :
         {DiaryCol::Time, DiaryCol::Name, DiaryCol::Grams, DiaryCol::Protein, DiaryCol::Fat, DiaryCol::Carbs,
          DiaryCol::Kcal, DiaryCol::GI, DiaryCol::BreadUnits, DiaryCol::GlycLoad, DiaryCol::Comment})
        cells.append(sg.cell(row, colIndex(c)));
    return cells;
}

QString percentLine(const QString& what, double eaten, double norm, int percent)
{
    return QStringList{what, formatNumber(eaten), formatNumber(norm), QString::number(percent)}.join(
        QLatin1Char(';'));
}

int day(Context& ctx, const Invocation& in)
{
    // The date is the optional second argument; without it the day is today.
    const QDate date = optionalDate(in, 1, QStringLiteral("ДАТА"));
    Workspace& ws = ctx.open(in.args.at(0), date, Access::ReadDay);
    const DayDiary& diary = ws.dayDiary();
    // --totals prints a header and four lines: the energy limit stands as the norm for kcal, and
    // each percent is taken from the day summary.
    if (in.isSet(QStringLiteral("totals"))) {
        const DaySummary& s = diary.summary();
        const DayNorms& n = diary.norms();
        printLine(QStringLiteral("Показатель;Съедено;Норма;Процент"));
        printLine(percentLine(QStringLiteral("Ккал"), s.sums.kcal, n.limit, s.percents.kcal));
        printLine(percentLine(QStringLiteral("Белки"), s.sums.protein, n.protein, s.percents.protein));
        printLine(percentLine(QStringLiteral("Жиры"), s.sums.fat, n.fat, s.percents.fat));
        printLine(percentLine(QStringLiteral("Углеводы"), s.sums.carbs, n.carbs, s.percents.carbs));
        return kDone;
    }
    const TextGrid& sg = diary.entries();
    // Every row is printed starting at 0, so the table's header, meal totals and day totals come
    // out as the grid holds them.
    for (int r = 0; r < sg.rowCount(); ++r)
        printLine(shownCells(sg, r).join(QLatin1Char(';')));
    return kDone;
}

int stats(Context& ctx, const Invocation& in)
{
    const bool days = in.isSet(QStringLiteral("days"));
    const bool from = in.isSet(QStringLiteral("from"));
    const bool to = in.isSet(QStringLiteral("to"));
    // --days cannot be combined with either date option.
    if (days && (from || to))
        usageError(QStringLiteral("--days и --from/--to не задаются вместе"));
    const int period =
        days ? typedCount(in.value(QStringLiteral("days")), QStringLiteral("--days"), 99999) : 0;
    const QDate first =
        from ? typedDate(in.value(QStringLiteral("from")), QStringLiteral("--from")) : QDate();
    const QDate last = to ? typedDate(in.value(QStringLiteral("to")), QStringLiteral("--to")) : QDate();
    // A reversed range is refused only when both ends are given; a single --from or --to is left
    // open on the other side.
    if (first.isValid() && last.isValid() && first > last)
        usageError(QStringLiteral("--from %1 позже --to %2").arg(formatDate(first), formatDate(last)));
    Workspace& ws = ctx.open(in.args.at(0), QDate(), Access::ReadDay);
    // Without --days the tab's own period; a period of dates reads every day in it.
    int scanned = period;
    // The number of days is chosen as follows. With --days, N is used. With --from or --to,
    // INT_MAX is used so the dates alone bound the scan. Otherwise the tab's stored period is
    // used, and an unreadable value falls back to kDefaultStatDays. Example: a stored "0" gives 0
    // and then the default below.
    if (!days)
        scanned = from || to ? INT_MAX : parseInt(ws.settings().statDays).value_or(kDefaultStatDays);
    // Guards against a zero or negative count from any of the three sources.
    if (scanned <= 0)
        scanned = kDefaultStatDays;
    ws.statistics().scanNow(scanned, first, last);
    for (const QString& line : statisticsLines(ws.statistics().result().grid))
        printLine(line);
    // After the per-day and average lines comes the tab's summary line with the day count and the
    // weight change.
    printLine(ws.statistics().line());
    return kDone;
}

// ---- files

int exportProfile(Context& ctx, const Invocation& in)
{
    // Export only reads, so ReadDay is enough and the running program may keep the profile open.
    Workspace& ws = ctx.open(in.args.at(0), QDate(), Access::ReadDay);
    failOn(ws.sync().writeTransferFile(absolute(in.args.at(1))),
           QStringLiteral("файл не записан: ") + in.args.at(1));
    // Errors shown during writing end the command with status 1 even when the write itself
    // reported success.
    ctx.checkErrors();
    return kDone;
}

int importProfile(Context& ctx, const Invocation& in)
{
    const QString profile = in.args.at(0);
    const QString path = absolute(in.args.at(1));
    // The file is checked and parsed before the profile is opened, so a bad or foreign file never
    // triggers a log-in, a creation or a backup.
    if (!QFileInfo(path).isFile())
        dataProblem(QStringLiteral("ФАЙЛ: не найден: ") + in.args.at(1));
    // The file names the profile it belongs to; it is unpacked only into that one.
    TransferFile file;
    QFile source(path);
    const bool read = source.open(QIODevice::ReadOnly);
    const QByteArray bytes = read ? source.readAll() : QByteArray();
    // A NUL byte anywhere is taken as "not a transfer file" before the parser runs.
    if (!read || bytes.contains('\0') || !parseTransferFile(decodeLines(bytes), file))
        dataProblem(QStringLiteral("%1: не файл переноса профиля").arg(in.args.at(1)));
    // The name must match exactly; a file is never unpacked into a differently named profile.
    if (file.profile != profile)
        dataProblem(
            QStringLiteral("%1: файл профиля «%2», а не «%3»").arg(in.args.at(1), file.profile, profile));
    // create is true: a missing profile is made, as the help text promises.
    Workspace& ws = ctx.open(profile, QDate(), Access::Write, true);
    // The transfer asks for confirmation; naming the file on the command line counts as the
    // answer, so this question alone is answered yes.
    ctx.prompts().expectQuestion(QStringLiteral("Синхронизировать?"));
    const OpResult done = ws.sync().readTransferFile(path, true);
    failOn(done, QStringLiteral("импорт отменён: ") + in.args.at(1));
    // Refused sections turn the import into a data problem with status 1, listing each refused
    // section.
    if (!ws.sync().refusedSections().isEmpty())
        dataProblem(QStringLiteral("%1: не записаны разделы: %2")
                        .arg(in.args.at(1), ws.sync().refusedSections().join(QStringLiteral(" | "))));
    ctx.checkErrors();
    // The success message goes to stderr, leaving stdout empty.
    printError(ws.sync().transferDoneMessage());
    return kDone;
}

int syncXml(Context& ctx, const Invocation& in)
{
    const Direction d = outOrIn(in);
    // Both directions open with Write access, so the command is refused while the program holds
    // the profile open.
    Workspace& ws = ctx.open(in.args.at(0), QDate(), Access::Write);
    if (d.out) {
        failOn(ws.sync().writeDocument(d.path, 0), QStringLiteral("--out: файл не записан: ") + d.path);
        // Products missing from the base are reported but do not fail the export.
        if (!ws.sync().unknownProducts().isEmpty())
            printError(QStringLiteral("продукты, которых нет в базе: ") +
                       ws.sync().unknownProducts().join(QStringLiteral(" | ")));
    } else {
        failOn(ws.sync().mergeDocument(d.path), QStringLiteral("--in: документ не принят: ") + d.path);
        if (!ws.sync().refusedSections().isEmpty())
            dataProblem(QStringLiteral("--in: не приняты: ") +
                        ws.sync().refusedSections().join(QStringLiteral(" | ")));
    }
    ctx.checkErrors();
    return kDone;
}

int csv(Context& ctx, const Invocation& in)
{
    const QDate date = typedDate(in.args.at(1), QStringLiteral("ДАТА"));
    const Direction d = outOrIn(in);
    if (d.out) {
        // An export reads only the chosen day; canExportRation refuses a day with no products or
        // with more rows than kMaxRationExportRows.
        Workspace& ws = ctx.open(in.args.at(0), date, Access::ReadDay);
        if (!canExportRation(ws.dayDiary().entries()))
            dataProblem(QStringLiteral("ДАТА %1: нечего выгружать (нет продуктов или больше %2 строк)")
                            .arg(formatDate(date))
                            .arg(kMaxRationExportRows));
        failOn(writeRation(ws.dayDiary().entries(), d.path, ws.settings().csvEncoding),
               QStringLiteral("--out: файл не записан: ") + d.path);
    } else {
        // The CSV is read and checked before the profile is opened for writing, so a bad file
        // leaves the day untouched.
        const RationRead read = readRationFile(d.path);
        if (!read.ok())
            dataProblem(QStringLiteral("--in %1: %2").arg(d.path, read.error));
        Workspace& ws = ctx.open(in.args.at(0), date, Access::Write);
        failOn(ws.dayDiary().replaceGrid(read.grid), QStringLiteral("--in: приемы пищи не заменены"));
    }
    ctx.checkErrors();
    return kDone;
}

int report(Context& ctx, const Invocation& in)
{
    const QDate date = typedDate(in.args.at(1), QStringLiteral("ДАТА"));
    const bool forum = in.isSet(QStringLiteral("forum"));
    // forum == html covers both flags given and neither given.
    if (forum == in.isSet(QStringLiteral("html")))
        usageError(QStringLiteral("нужен ровно один из параметров --forum или --html"));
    Workspace& ws = ctx.open(in.args.at(0), date, Access::ReadDay);
    // An empty day is refused with the same message the window shows.
    if (!hasProducts(ws.dayDiary().entries()))
        dataProblem(QStringLiteral("ДАТА %1: ").arg(formatDate(date)) + kEmptyDiaryMessage);
    // The site address is read through the context's store, which returns the program's stored
    // value unless the command changed it in memory.
    const ReportDay shown = reportDay(ws.dayDiary(), ws.settings(), siteAddress(ctx.store()), forum);
    printText(forum ? forumTable(shown) : htmlTable(shown));
    return kDone;
}

QCommandLineOption valueOption(const QString& name, const QString& description, const QString& valueName)
{
    return QCommandLineOption(name, description, valueName);
}

// The commands that read: profiles, products, days and statistics.
QList<Command> readingCommands()
{
    // Each entry gives, in order: name, usage, summary, help body, options, the minimum and
    // maximum count of positional arguments, and the function to run.
    return {
        {QStringLiteral("profiles"),
         QString(),
         QStringLiteral("имена профилей, по одному в строке"),
         QStringLiteral("Выводит имена профилей папки данных, по одному в строке, по алфавиту."),
         {},
         0,
         0,
         profiles},
        {QStringLiteral("search"),
         QStringLiteral("ЗАПРОС"),
         QStringLiteral("поиск продуктов, как на странице \"Приемы пищи\""),
         QStringLiteral("Ищет продукты так же, как поле поиска страницы \"Приемы пищи\": недавно съеденные\n"
                        "выше, затем пользовательская база, названия, начинающиеся с запроса, и\n"
                        "содержащие его (до двух слов). Пустой запрос выводит недавно съеденные.\n"
                        "Строки через \";\": название;белки;жиры;углеводы;ккал;ГИ;база."),
         {valueOption(QStringLiteral("limit"), QStringLiteral("не больше N строк"), QStringLiteral("N")),
          valueOption(QStringLiteral("profile"),
                      QStringLiteral("профиль: его недавно съеденные продукты и настройки баз"),
                      QStringLiteral("ПРОФИЛЬ"))},
         1,
         1,
         search},
        {QStringLiteral("day"),
         QStringLiteral("ПРОФИЛЬ [ДАТА]"),
         QStringLiteral("записи дня с итогами"),
         QStringLiteral("Выводит строки дневника за ДАТУ (дд.мм.гггг, по умолчанию сегодня), как их\n"
                        "показывает таблица: заголовок, записи, итоги приемов пищи и дня.\n"
                        "Поля через \";\": время;продукт;вес;белки;жиры;углеводы;ккал;ГИ;ХЕ;ГН;комментарий."),
         {QCommandLineOption(QStringLiteral("totals"),
                             QStringLiteral("только итоги дня и проценты от норм"))},
         1,
         2,
         day},
        {QStringLiteral("eat"),
         QStringLiteral("ПРОФИЛЬ НАЗВАНИЕ ГРАММ"),
         QStringLiteral("добавить съеденный продукт, как кнопка \"Съесть\""),
         QStringLiteral("Добавляет продукт общей или пользовательской базы весом ГРАММ в дневник,\n"
                        "пересчитывает и сохраняет день, как кнопка \"Съесть\"; вода попадает и в\n"
                        "счетчик воды. Неизвестный продукт не добавляется: выводятся похожие названия."),
         {valueOption(QStringLiteral("time"), QStringLiteral("время приема пищи (00:00 — текущее время)"),
                      QStringLiteral("чч:мм")),
          valueOption(QStringLiteral("date"), QStringLiteral("день (по умолчанию сегодня)"),
                      QStringLiteral("дд.мм.гггг"))},
         3,
         3,
         eat},
        {QStringLiteral("stats"),
         QStringLiteral("ПРОФИЛЬ"),
         QStringLiteral("статистика по дням"),
         QStringLiteral("Выводит строки вкладки \"Статистика\" (дни, затем средние значения) и строку\n"
                        "с числом дней и изменением веса. Без параметров — период, выбранный на вкладке."),
         {valueOption(QStringLiteral("days"), QStringLiteral("последние N дней"), QStringLiteral("N")),
          valueOption(QStringLiteral("from"), QStringLiteral("первый день"), QStringLiteral("дд.мм.гггг")),
          valueOption(QStringLiteral("to"), QStringLiteral("последний день"), QStringLiteral("дд.мм.гггг"))},
         1,
         1,
         stats},
    };
}

// The commands that exchange files with a profile, and the check.
QList<Command> exchangeCommands()
{
    return {
        {QStringLiteral("export"),
         QStringLiteral("ПРОФИЛЬ ФАЙЛ"),
         QStringLiteral("файл переноса профиля"),
         QStringLiteral("Записывает все файлы профиля в один файл переноса."),
         {},
         2,
         2,
         exportProfile},
        {QStringLiteral("import"),
         QStringLiteral("ПРОФИЛЬ ФАЙЛ"),
         QStringLiteral("восстановить профиль из файла переноса"),
         QStringLiteral("Сохраняет резервную копию профиля (data/<имя>.bak), затем записывает файлы\n"
                        "из файла переноса. Файл другого профиля не принимается; разделы, которые\n"
                        "записали бы файлы вне своих папок, отклоняются. Нет профиля — он создается."),
         {},
         2,
         2,
         importProfile},
        {QStringLiteral("sync-xml"),
         QStringLiteral("ПРОФИЛЬ"),
         QStringLiteral("документ синхронизации с телефоном"),
         QStringLiteral("--out записывает документ синхронизации профиля (все дни), --in сохраняет\n"
                        "резервную копию и объединяет документ с профилем."),
         {valueOption(QStringLiteral("out"), QStringLiteral("записать документ в ФАЙЛ"),
                      QStringLiteral("ФАЙЛ")),
          valueOption(QStringLiteral("in"), QStringLiteral("принять документ из ФАЙЛА"),
                      QStringLiteral("ФАЙЛ"))},
         1,
         1,
         syncXml},
        {QStringLiteral("csv"),
         QStringLiteral("ПРОФИЛЬ ДАТА"),
         QStringLiteral("приемы пищи дня в CSV"),
         QStringLiteral("--out выгружает приемы пищи дня в CSV (кодировка из настроек), --in заменяет\n"
                        "ими записи дня."),
         {valueOption(QStringLiteral("out"), QStringLiteral("записать CSV в ФАЙЛ"), QStringLiteral("ФАЙЛ")),
          valueOption(QStringLiteral("in"), QStringLiteral("заменить записи дня CSV из ФАЙЛА"),
                      QStringLiteral("ФАЙЛ"))},
         2,
         2,
         csv},
        {QStringLiteral("report"),
         QStringLiteral("ПРОФИЛЬ ДАТА"),
         QStringLiteral("рацион для форума или HTML"),
         QStringLiteral("Выводит рацион дня: --forum таблицу для форума (BB-код), --html таблицу HTML."),
         {QCommandLineOption(QStringLiteral("forum"), QStringLiteral("таблица для форума")),
          QCommandLineOption(QStringLiteral("html"), QStringLiteral("таблица HTML"))},
         2,
         2,
         report},
        {QStringLiteral("check"),
         QStringLiteral("[ПРОФИЛЬ]"),
         QStringLiteral("проверить файлы профиля или всех профилей"),
         QStringLiteral("Читает все файлы ПРОФИЛЯ (без имени — всех профилей и общие файлы папки данных)\n"
                        "так же, как программа, и ничего не меняет. Для каждого файла, который не\n"
                        "читается, потерял разделы или содержит строки, которые программа отбросит,\n"
                        "выводит строку через \";\": файл (от папки данных);номер строки (0 — весь файл);\n"
                        "что не так. Код выхода 0 — всё в порядке, 1 — найдены проблемы."),
         {},
         0,
         1,
         check},
    };
}

} // namespace

const QList<Command>& commands()
{
    // Built once, on the first call; reading commands come first, then the file commands and the
    // check, which is the order the help lists them.
    static const QList<Command> list = readingCommands() + exchangeCommands();
    return list;
}

} // namespace kk::cli
