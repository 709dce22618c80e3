/*
 * Keeps the open profile's measurement table: rows of a date and sixteen value cells held as text
 * in m_rows, copied into m_grid for display and stored in "zamer.ini" as ";"-separated lines.
 * readMeasureLines and measureLines convert between file lines and rows, while measureValue and
 * measurePoint check typed and stored values. Whole-table operations (saveMeasurement, deleteRow,
 * replaceAll, sortByDate) change m_rows and go through saved(), which writes the file and
 * republishes; editCell only marks m_edited and republishes, leaving the write to saveIfEdited.
 * Captions and the add-at-top choice live in the session's settings, not in this file.
 */
#include "health/measurements.h"

#include "core/datafolder.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/setaside.h"
#include "core/text.h"

#include <algorithm>
#include <limits>

namespace kk {

namespace {

const NumberSyntax kValueSyntax{3, 1, false};

QStringList emptyRow()
{
    // Seventeen empty strings: the shape every row in m_rows keeps, so at(0) to at(16) are always
    // in range.
    return QStringList(kMeasureFields);
}

// A date cell that is not a date sorts as the earliest.
qint64 dateKey(const QString& cell)
{
    // Julian day numbers order dates by time, so a day in February sorts after one in January of
    // the same year, unlike the dd.mm.yyyy text would.
    const std::optional<QDate> d = parseDate(cell.trimmed());
    // Unreadable dates get the smallest key, so they lead an ascending sort and trail a descending
    // one.
    return d && d->isValid() ? d->toJulianDay() : std::numeric_limits<qint64>::min();
}

} // namespace

const QStringList& measureCaptionItems()
{
    static const QStringList items = {
        QStringLiteral("Талия"),     QStringLiteral("Грудь"),     QStringLiteral("Предплечье"),
        QStringLiteral("Живот"),     QStringLiteral("Шея"),       QStringLiteral("Плечи"),
        QStringLiteral("Л. бицепс"), QStringLiteral("П. бицепс"), QStringLiteral("Л. бедро"),
        QStringLiteral("П. бедро"),  QStringLiteral("Л. голень"), QStringLiteral("П. голень"),
        QStringLiteral("Ягодицы"),   QStringLiteral("% жира"),    QStringLiteral("Мой вес")};
    return items;
}

const QStringList& defaultMeasureCaptions()
{
    static const QStringList captions = {QStringLiteral("Талия"),     QStringLiteral("Грудь"),
                                         QStringLiteral("Живот"),     QStringLiteral("Шея"),
                                         QStringLiteral("Ягодицы"),   QStringLiteral("Плечи"),
                                         QStringLiteral("П. бицепс"), QStringLiteral("Л. бицепс"),
                                         QStringLiteral("П. бедро"),  QStringLiteral("Л. бедро"),
                                         QStringLiteral("П. голень"), QStringLiteral("Л. голень"),
                                         QStringLiteral("% жира"),    QString(),
                                         QStringLiteral("Мой вес"),   QString()};
    return captions;
}

std::optional<QString> measureValue(const QString& typed)
{
    const QString text = typed.trimmed();
    // Empty input and a zero both give an empty cell, so a zero is never stored as a number.
    if (text.isEmpty())
        return QString();
    if (checkNumberEntry(text, kValueSyntax) != NumberEntry::Complete)
        return std::nullopt;
    const std::optional<double> value = parseNumber(text);
    if (!value || *value < 0 || *value > kMeasureMax)
        return std::nullopt;
    if (*value == 0)
        return QString();
    return formatNumber(*value);
}

std::optional<double> measurePoint(const QString& cell)
{
    const std::optional<double> value = parseNumber(cell.trimmed());
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!value || !(*value >= 0 && *value <= kMeasureMax))
        return std::nullopt;
    return value;
}

MeasureRead readMeasureLines(const QStringList& lines)
{
    MeasureRead out;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(';'));
        // A blank date could not be written back: the line counts as left out.
        if (getparam(line, 0).trimmed().isEmpty() || fields.size() > kMeasureFields) {
            ++out.leftOut;
            continue;
        }
        QStringList row = emptyRow();
        for (int i = 0; i < kMeasureFields; ++i)
            row[i] = getparam(line, i);
        out.rows.append(row);
    }
    return out;
}

QStringList measureLines(const QList<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& row : rows) {
        // Rows without a date are dropped here; any other row is written with exactly 17 fields,
        // value(i) giving empty text for cells the row lacks.
        if (row.value(0).trimmed().isEmpty())
            continue;
        QStringList fields;
        for (int i = 0; i < kMeasureFields; ++i)
            fields.append(storableField(row.value(i)));
        lines.append(fields.join(QLatin1Char(';')));
    }
    return lines;
}

bool writeMeasureFile(const QString& profileFolder, const QList<QStringList>& rows, QString* error)
{
    return writeTextFile(Measurements::path(profileFolder), measureLines(rows), error);
}

Measurements::Measurements(Session& session, QObject* parent) : QObject(parent), m_session(session) {}

QString Measurements::path(const QString& profileFolder)
{
    return profileFolder + QStringLiteral("zamer.ini");
}

void Measurements::load()
{
    const QString file = path(m_session.profileFolder());
    const SetAsideTo to{&m_session.prompts, m_session.clock.now()};
    const MeasureRead read = readMeasureLines(loadOrSetAside(file, fallbackCodepage(m_session), to));
    // Loading resets the edit flag and the sort direction, so the first sortByDate after it sorts
    // ascending.
    m_rows = read.rows;
    m_edited = false;
    m_ascending = true;
    if (read.leftOut > 0)
        keepDroppedLines(file, read.leftOut, to);
    publish();
}

void Measurements::close()
{
    m_rows.clear();
    m_edited = false;
    m_ascending = true;
    publish();
}

const QString& Measurements::cell(int row, int col) const
{
    // Out-of-range coordinates get a reference to one static empty string, so the returned
    // reference is always valid.
    static const QString none;
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= kMeasureFields)
        return none;
    return m_rows.at(row).at(col);
}

QStringList Measurements::captions() const
{
    // A profile without captions shows the usual ones until one is changed.
    const QStringList& stored = m_session.settings.measureSelectors;
    // An all-empty stored list, an empty one included, means the defaults; otherwise the stored
    // list is cut or padded to sixteen, so ten stored names get six empty captions after them.
    if (std::all_of(stored.cbegin(), stored.cend(), [](const QString& c) { return c.isEmpty(); }))
        return defaultMeasureCaptions();
    QStringList out = stored.mid(0, kMeasureValues);
    while (out.size() < kMeasureValues)
        out.append(QString());
    return out;
}

void Measurements::setCaption(int column, const QString& text)
{
    if (column < 0 || column >= kMeasureValues)
        return;
    // Taken from captions() rather than the stored list, so the first change on a profile without
    // captions stores all sixteen defaults with the one changed, after which the defaults are no
    // longer used as fallback.
    QStringList captions = this->captions();
    const QString caption = storableField(text);
    if (captions.at(column) == caption)
        return;
    captions[column] = caption;
    m_session.settings.measureSelectors = captions; // written with the profile's settings
    publish();
}

bool Measurements::addAtTop() const
{
    return m_session.settings.addAtTop;
}

void Measurements::setAddAtTop(bool top)
{
    if (m_session.settings.addAtTop == top)
        return;
    m_session.settings.addAtTop = top;
    publish();
}

std::optional<QString> Measurements::write()
{
    const QString file = path(m_session.profileFolder());
    QString error;
    if (!writeMeasureFile(m_session.profileFolder(), m_rows, &error)) {
        m_edited = true; // the next save tries again
        return writeFailureText(file, error);
    }
    m_edited = false;
    return std::nullopt;
}

void Measurements::publish()
{
    // The grid is rebuilt from m_rows each time, so it never keeps rows of an earlier state.
    m_grid.clear();
    for (const QStringList& row : m_rows)
        m_grid.appendRow(row);
    Q_EMIT changed();
}

OpResult Measurements::saved()
{
    const std::optional<QString> error = write();
    // Publishes even after a failed write, so the grid shows m_rows, which may then differ from
    // the file.
    publish();
    return error ? OpResult::refused(*error) : OpResult::done();
}

OpResult Measurements::saveMeasurement(const QDate& date, const QStringList& typed)
{
    if (!date.isValid())
        return OpResult::refused(QStringLiteral("Неверная дата замера"));
    QStringList row = emptyRow();
    row[0] = formatDate(date);
    // The first unacceptable value refuses the whole measurement before m_rows is touched;
    // typed.value(i) makes a short list count its missing values as empty.
    for (int i = 0; i < kMeasureValues; ++i) {
        const std::optional<QString> value = measureValue(typed.value(i));
        if (!value)
            return OpResult::refused(QStringLiteral("Значение \"%1\" не подходит: нужно число от 0 до 999,9")
                                         .arg(typed.value(i).trimmed()));
        row[i + 1] = *value;
    }
    int found = -1;
    // The loop keeps the last match, so when the table already holds a date twice only the later
    // row is replaced. The stored date is trimmed before it is compared with the formatted new
    // one.
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows.at(r).at(0).trimmed() == row.at(0))
            found = r;
    if (found >= 0) {
        if (!m_session.prompts.confirm(QStringLiteral("Замер за ") + row.at(0) +
                                       QStringLiteral(" уже добавлен, заменить?")))
            return OpResult::refused();
        m_rows[found] = row;
    } else if (addAtTop()) {
        m_rows.prepend(row);
    } else {
        m_rows.append(row);
    }
    return saved();
}

OpResult Measurements::deleteRow(int row)
{
    // A row without a date is refused like an index out of range, without asking.
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).at(0).trimmed().isEmpty())
        return OpResult::refused();
    if (!m_session.prompts.confirm(QStringLiteral("Удалить замер от \"") + m_rows.at(row).at(0) +
                                   QStringLiteral("\"?")))
        return OpResult::refused();
    m_rows.removeAt(row);
    return saved();
}

OpResult Measurements::replaceAll(const QStringList& captions, const QList<QStringList>& rows)
{
    QStringList names;
    // Every caption and cell passes through storableField and each row is padded or cut to 17
    // cells, so m_rows keeps its shape whatever the import holds. Rows with a blank date stay in
    // memory but are not written.
    for (int k = 0; k < kMeasureValues; ++k)
        names << storableField(captions.value(k));
    QList<QStringList> table;
    for (const QStringList& row : rows) {
        QStringList cells = emptyRow();
        for (int c = 0; c < kMeasureFields; ++c)
            cells[c] = storableField(row.value(c));
        table << cells;
    }
    m_session.settings.measureSelectors = names; // written with the profile's settings
    m_rows = table;
    return saved();
}

OpResult Measurements::sortByDate()
{
    // The flag flips before sorting, so calls alternate: ascending first, then descending, then
    // ascending again. stable_sort keeps rows with equal keys in their order.
    const bool ascending = m_ascending;
    m_ascending = !m_ascending;
    std::stable_sort(m_rows.begin(), m_rows.end(), [ascending](const QStringList& a, const QStringList& b) {
        const qint64 ka = dateKey(a.at(0));
        const qint64 kb = dateKey(b.at(0));
        return ascending ? ka < kb : kb < ka;
    });
    // Every cell is stored trimmed once sorted, before the save.
    for (QStringList& row : m_rows)
        for (QString& cell : row)
            cell = cell.trimmed();
    return saved();
}

OpResult Measurements::editCell(int row, int col, const QString& text)
{
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= kMeasureFields)
        return OpResult::refused();
    QString value;
    if (col == 0) {
        // A row keeps a date: one without it would not be written.
        const std::optional<QDate> date = parseDate(text.trimmed());
        if (!date || !date->isValid())
            return OpResult::refused(QStringLiteral("Введите дату в виде дд.мм.гггг"));
        // A date typed in another readable form is stored in the formatted form.
        value = formatDate(*date);
    } else {
        const std::optional<QString> number = measureValue(text);
        if (!number)
            return OpResult::refused(QStringLiteral("Введите число от 0 до 999,9"));
        value = *number;
    }
    // An unchanged value changes nothing: m_edited stays as it was and changed() is not emitted.
    if (m_rows.at(row).at(col) == value)
        return OpResult::done();
    m_rows[row][col] = value;
    // Nothing is written here; m_edited leaves the write to saveIfEdited.
    m_edited = true;
    publish();
    return OpResult::done();
}

std::optional<QString> Measurements::saveIfEdited()
{
    if (!m_edited)
        return std::nullopt;
    const std::optional<QString> error = write();
    publish();
    return error;
}

QList<MeasureCurve> Measurements::curves() const
{
    const QStringList names = captions();
    QList<MeasureCurve> out;
    // Every value column gets a curve, even one with no points.
    for (int k = 0; k < kMeasureValues; ++k)
        out.append({names.at(k), {}, {}, {}});
    const int n = static_cast<int>(m_rows.size());
    for (int i = 0; i < n; ++i) {
        // Rows are taken newest first: with add-at-top the table order, otherwise reversed. Three
        // rows appended oldest first give row 2 for i 0.
        const QStringList& row = m_rows.at(addAtTop() ? i : n - 1 - i);
        for (int k = 0; k < kMeasureValues; ++k) {
            if (const std::optional<double> v = measurePoint(row.at(k + 1))) {
                out[k].values.append(*v);
                out[k].dates.append(row.at(0));
                // positions records i, so a curve whose value is missing in the second row of that
                // order gets positions 0 and 2 and lines up with the other curves.
                out[k].positions.append(i);
            }
        }
    }
    return out;
}

QStringList Measurements::curveDates() const
{
    QStringList out;
    const int n = static_cast<int>(m_rows.size());
    for (int i = 0; i < n; ++i)
        out.append(m_rows.at(addAtTop() ? i : n - 1 - i).at(0));
    return out;
}

} // namespace kk
