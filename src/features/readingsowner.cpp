/*
 * Edits, prints and exports the open day's readings table and summarises readings across the
 * profile's days. Every edit goes through changeReadings, which runs a grid change inside the
 * diary's apply, keeps at least one row below the header, runs peresch3 and saves the day. Row
 * edits check rowHasName first, so the header row 0 and rows without a name are never edited.
 * Separately, collect gathers readings over a date range, and applyFilter rebuilds the statistics
 * and chart points from that collection and the filter, emitting statisticsChanged.
 */
#include "features/readingsowner.h"

#include "core/datafolder.h"
#include "core/files.h"
#include "core/platform/clock.h"
#include "core/platform/prompts.h"
#include "core/session.h"
#include "core/text.h"
#include "diary/daydiary.h"
#include "diary/diaryenv.h"
#include "health/readingnames.h"
#include "health/readings.h"

namespace kk {

namespace {

constexpr int kNameCol = static_cast<int>(DayReadingCol::Name);

} // namespace

QString readingNameMissingText()
{
    return QStringLiteral("Введите название лекарства или измеряемый параметр.");
}

// The statistics start from an empty collection and filter, so they exist before any collect.
Readings::Readings(DayDiary& diary, Session& session, QObject* parent)
    : QObject(parent), m_diary(diary), m_session(session), m_statistics(readingStatistics({}, {}))
{
}

const TextGrid& Readings::grid() const
{
    return m_diary.day().readings;
}

bool Readings::rowHasName(int row) const
{
    const TextGrid& g = grid();
    return row >= 1 && row < g.rowCount() && !g.cell(row, kNameCol).isEmpty();
}

// The time is shown only when readingTimeShown allows it for this row under the showReadingTime
// setting; otherwise the result is empty.
QString Readings::shownTime(int row) const
{
    return readingTimeShown(grid(), row, m_session.settings.showReadingTime)
               ? grid().at(row, DayReadingCol::Time)
               : QString();
}

QString Readings::deleteQuestion(int row) const
{
    return rowHasName(row) ? deleteReadingQuestion(grid().cell(row, kNameCol)) : QString();
}

// With no open day path nothing runs. The change's own return decides whether the grid is padded,
// recounted and saved. Refused is returned both when nothing changed and when the save failed.
OpResult Readings::changeReadings(const std::function<bool(TextGrid&)>& change)
{
    if (m_session.dayPath.isEmpty())
        return OpResult::refused();
    bool changed = false;
    bool saved = true;
    m_diary.apply([&](OpenDay& day, DiaryEnv& env) {
        changed = change(day.readings);
        if (!changed)
            return false;
        if (day.readings.rowCount() < 2)
            day.readings.appendRow();
        peresch3(day.readings);
        saved = saveDay(day, env);
        return true;
    });
    // A failed save was shown where it happened.
    return changed && saved ? OpResult::done() : OpResult::refused();
}

// A missing or 00:00 picked time takes the clock's current time. A new row is appended when only
// the header exists or the last row has a name; otherwise the last unnamed row, such as the empty
// one changeReadings keeps under the header, is reused.
OpResult Readings::record(const QTime& picked, const QString& name, const QString& value,
                          const QString& comment)
{
    const QString kept = storableField(name).trimmed();
    if (kept.isEmpty())
        return OpResult::refused(readingNameMissingText());
    const QTime time = picked.isValid() && picked != QTime(0, 0) ? picked : m_session.clock.now().time();
    return changeReadings([&](TextGrid& med) {
        const int last = med.rowCount() - 1;
        if (last < 1 || !med.cell(last, kNameCol).isEmpty())
            med.appendRow();
        const int row = med.rowCount() - 1;
        med.setRow(row, {formatTime(time), kept, storableField(value).trimmed(),
                         storableField(comment).trimmed(), QString()});
        return true;
    });
}

// Confirmation is asked only for a named row of an open day, and declining refuses without a
// change.
OpResult Readings::deleteRow(int row)
{
    const QString question = deleteQuestion(row);
    if (question.isEmpty() || m_session.dayPath.isEmpty())
        return OpResult::refused();
    if (!m_session.prompts.confirm(question))
        return OpResult::refused();
    return changeReadings([row](TextGrid& med) {
        med.removeRow(row);
        return true;
    });
}

OpResult Readings::setTime(int row, const QTime& time)
{
    if (!rowHasName(row) || !time.isValid())
        return OpResult::refused();
    return changeReadings([&](TextGrid& med) {
        med.set(row, DayReadingCol::Time, formatTime(time));
        return true;
    });
}

OpResult Readings::setValue(int row, const QString& text)
{
    if (!rowHasName(row))
        return OpResult::refused();
    return changeReadings([&](TextGrid& med) {
        med.set(row, DayReadingCol::Value, storableField(text).trimmed());
        return true;
    });
}

OpResult Readings::setComment(int row, const QString& text)
{
    if (!rowHasName(row))
        return OpResult::refused();
    return changeReadings([&](TextGrid& med) {
        med.set(row, DayReadingCol::Comment, storableField(text).trimmed());
        return true;
    });
}

// The header comes from row 0, columns 0-3. Only named rows are printed, with times taken through
// shownTime, so hidden times print blank.
PrintTable Readings::printTable() const
{
    PrintTable table;
    const TextGrid& g = grid();
    table.title = QStringLiteral("Показания за ") + formatDate(m_diary.date());
    for (int c = 0; c < 4; ++c)
        table.header.append(g.cell(0, c));
    for (int r = 1; r < g.rowCount(); ++r)
        if (rowHasName(r))
            table.rows.append({shownTime(r), g.cell(r, 1), g.cell(r, 2), g.cell(r, 3)});
    table.widths = {55, 338, 87, 134};
    return table;
}

OpResult Readings::exportDay(const QString& path) const
{
    QString error;
    if (!writeTextFile(path, readingsExportLines(grid()), &error))
        return OpResult::refused(writeFailureText(path, error));
    return OpResult::done();
}

// Both name files are read with the session's fallback code page. The suggestions merge the
// built-in and user names, and namesChanged is emitted on every load.
void Readings::loadNames()
{
    const FallbackCodepage fallback = fallbackCodepage(m_session);
    m_builtinNames =
        builtinReadingNames(TryToLoadFile(builtinReadingNamesPath(m_session.programFolder), fallback));
    m_userNames = userReadingNames(TryToLoadFile(userReadingNamesPath(m_session.dataFolder), fallback));
    m_names = readingSuggestions(m_builtinNames, m_userNames);
    Q_EMIT namesChanged();
}

// After a successful write the names are reloaded from disk, so the suggestions match what was
// written.
OpResult Readings::saveUserNames(const QStringList& names)
{
    QString error;
    if (!writeUserReadingNames(m_session.dataFolder, names, &error))
        return OpResult::refused(writeFailureText(userReadingNamesPath(m_session.dataFolder), error));
    loadNames();
    return OpResult::done();
}

// Without a profile the collection stays empty. An invalid date leaves that side of the range
// open: an invalid from with a valid to asks for every day up to to.
void Readings::collect(const QDate& from, const QDate& to)
{
    m_collected.clear();
    if (!m_session.profile.isEmpty()) {
        const auto side = [](const QDate& d) { return d.isValid() ? std::optional<QDate>(d) : std::nullopt; };
        m_collected =
            collectReadings(m_session.profileFolder(), side(from), side(to), fallbackCodepage(m_session));
    }
    m_collectedNames = collectedReadingNames(m_collected);
    applyFilter();
}

void Readings::setFilter(const QString& filter)
{
    m_filter = filter;
    applyFilter();
}

void Readings::applyFilter()
{
    m_statistics = readingStatistics(m_collected, m_filter);
    m_points = readingChartPoints(m_statistics, m_filter);
    Q_EMIT statisticsChanged();
}

OpResult Readings::exportStatistics(const QString& path) const
{
    QString error;
    if (!writeTextFile(path, statisticsExportLines(m_statistics), &error))
        return OpResult::refused(writeFailureText(path, error));
    return OpResult::done();
}

// With the collection, names and filter cleared, applyFilter leaves empty statistics and emits
// statisticsChanged.
void Readings::closeStatistics()
{
    m_collected.clear();
    m_collectedNames.clear();
    m_filter.clear();
    applyFilter();
}

} // namespace kk
