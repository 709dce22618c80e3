/*
 * Keeps the profile's daily reminders in a five-column text grid and mirrors it to "memo.ini".
 * readReminderLines turns file lines into grid rows on load, and reminderLines turns rows back
 * into lines on save. peresch4 renumbers the time groups in column 4 after each read and before
 * each write. The Reminders object holds the grid of the open profile. Each editing method checks
 * the row, changes one cell or row, and then goes through saved(), which renumbers the groups,
 * writes the file and emits changed().
 */
#include "health/reminders.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/setaside.h"
#include "core/text.h"
#include "health/timegroups.h"

namespace kk {

namespace {

// The row width, taken from ReminderCol::Count so that file lines and grid rows stay in step.
constexpr int kFields = static_cast<int>(ReminderCol::Count);

QString timeText(const QTime& time)
{
    // Zero-padded hours and minutes, e.g. 7:05 gives "07:05".
    return time.toString(QStringLiteral("hh:mm"));
}

} // namespace

void peresch4(TextGrid& memory)
{
    // Times are compared trimmed, so " 08:00" and "08:00" share a group. Example: top to bottom
    // 08:00, 08:00, 21:00 give groups 2, 2, 1.
    numberTimeGroupsUpwards(
        memory, [](const QString& time, const QString& below) { return time.trimmed() != below.trimmed(); });
}

TextGrid makeReminderGrid()
{
    TextGrid g(kFields);
    // Columns 3 and 4 (on flag and group) have empty headers.
    g.appendRow({QStringLiteral("Время"), QStringLiteral("Напоминание"), QStringLiteral("Комментарий"),
                 QString(), QString()});
    return g;
}

ReminderRead readReminderLines(const QStringList& lines)
{
    ReminderRead out;
    for (const QString& line : lines) {
        // Blank lines are dropped without being counted as left out.
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(';'));
        bool extra = false;
        // Only fields past the fifth that hold text count as extra. The ";" that reminderLines
        // writes after the fifth field leaves an empty sixth field, which is not extra.
        for (int i = kFields; i < fields.size(); ++i)
            extra = extra || !fields.at(i).trimmed().isEmpty();
        // A reminder without a time could not be written back.
        if (fields.value(0).trimmed().isEmpty() || extra) {
            ++out.leftOut;
            continue;
        }
        QStringList row;
        for (int i = 0; i < kFields; ++i)
            row.append(fields.value(i));
        // Only the time is trimmed; the other cells stay as read.
        row[0] = row.at(0).trimmed();
        out.grid.appendRow(row);
    }
    // Any group numbers read from the file are replaced by fresh ones.
    peresch4(out.grid);
    return out;
}

QStringList reminderLines(const TextGrid& memory)
{
    QStringList lines;
    // Row 0 is the header; rows without a time are skipped, as readReminderLines would not take
    // them back.
    for (int r = 1; r < memory.rowCount(); ++r) {
        if (memory.cell(r, 0).trimmed().isEmpty())
            continue;
        QString line;
        for (int c = 0; c < kFields; ++c)
            line += storableField(memory.cell(r, c)) + QLatin1Char(';');
        lines.append(line);
    }
    return lines;
}

QStringList reminderSuggestions(const QString& programFolder, const QString& dataFolder)
{
    QStringList names;
    const auto take = [&names](const QString& name) {
        const QString n = name.trimmed();
        // Names are trimmed, and empty or repeated ones are dropped, so a name from med.csv keeps
        // its earlier place.
        if (!n.isEmpty() && !names.contains(n))
            names.append(n);
    };
    for (const QString& line : TryToLoadFile(programFolder + QStringLiteral("data/med.csv")))
        take(getparam(line, 0));
    for (const QString& line : TryToLoadFile(dataFolder + QStringLiteral("usermed.csv")))
        take(line);
    return names;
}

bool writeReminderFile(const QString& profileFolder, const TextGrid& memory, QString* error)
{
    return writeTextFile(Reminders::path(profileFolder), reminderLines(memory), error);
}

Reminders::Reminders(Session& session, QObject* parent) : QObject(parent), m_session(session) {}

QString Reminders::path(const QString& profileFolder)
{
    return profileFolder + QStringLiteral("memo.ini");
}

void Reminders::load()
{
    const QString file = path(m_session.profileFolder());
    const SetAsideTo to{&m_session.prompts, m_session.clock.now()};
    // The file is read, or set aside through the prompts with the clock's time, before the grid is
    // replaced.
    const ReminderRead read = readReminderLines(loadOrSetAside(file, fallbackCodepage(m_session), to));
    m_grid = read.grid;
    if (read.leftOut > 0)
        keepDroppedLines(file, read.leftOut, to);
    Q_EMIT changed();
}

void Reminders::close()
{
    // Back to the header row alone.
    m_grid = makeReminderGrid();
    Q_EMIT changed();
}

bool Reminders::isReminder(int row) const
{
    return row >= 1 && row < m_grid.rowCount();
}

bool Reminders::isOn(int row) const
{
    // Only the text "1" counts as on; any other text counts as off.
    return isReminder(row) && m_grid.at(row, ReminderCol::On).trimmed() == QLatin1String("1");
}

bool Reminders::showsTime(int row) const
{
    if (!isReminder(row))
        return false;
    // Group numbers equal only between neighbouring rows with the same time, so a change of number
    // from the row above starts a new time.
    return row == 1 || m_grid.at(row, ReminderCol::Group) != m_grid.at(row - 1, ReminderCol::Group);
}

OpResult Reminders::saved()
{
    // Renumbering comes first, so the written file and the grid agree.
    peresch4(m_grid);
    // Without an open profile nothing is written, yet the change is announced and reported as
    // done.
    if (m_session.profile.isEmpty()) {
        Q_EMIT changed();
        return OpResult::done();
    }
    const QString folder = m_session.profileFolder();
    QString error;
    const bool ok = writeReminderFile(folder, m_grid, &error);
    Q_EMIT changed();
    // A failed write is refused with a message that names the file.
    return ok ? OpResult::done() : OpResult::refused(writeFailureText(path(folder), error));
}

OpResult Reminders::add(const QTime& picked, const QString& text, const QString& comment)
{
    const QString name = storableField(text).trimmed();
    if (name.isEmpty())
        return OpResult::refused(QStringLiteral("Введите название лекарства или измеряемый параметр."));
    // An invalid time or exactly 00:00 counts as no pick and takes the current time.
    const QTime time = picked.isValid() && picked != QTime(0, 0) ? picked : m_session.clock.now().time();
    m_grid.appendRow(
        {timeText(time), name, storableField(comment).trimmed(), QStringLiteral("1"), QString()});
    return saved();
}

OpResult Reminders::remove(int row)
{
    if (!isReminder(row))
        return OpResult::refused();
    // Declining the question refuses and leaves the grid unchanged.
    if (!m_session.prompts.confirm(QStringLiteral("Удалить \"") + m_grid.at(row, ReminderCol::Text) +
                                   QStringLiteral("\"?")))
        return OpResult::refused();
    m_grid.removeRow(row);
    return saved();
}

OpResult Reminders::toggle(int row)
{
    if (!isReminder(row))
        return OpResult::refused();
    // Any text other than "1" becomes "1".
    m_grid.set(row, ReminderCol::On, isOn(row) ? QStringLiteral("0") : QStringLiteral("1"));
    return saved();
}

OpResult Reminders::setComment(int row, const QString& comment)
{
    if (!isReminder(row))
        return OpResult::refused();
    m_grid.set(row, ReminderCol::Comment, storableField(comment).trimmed());
    return saved();
}

OpResult Reminders::setTime(int row, const QTime& time)
{
    if (!isReminder(row) || !time.isValid())
        return OpResult::refused();
    m_grid.set(row, ReminderCol::Time, timeText(time));
    return saved();
}

} // namespace kk
