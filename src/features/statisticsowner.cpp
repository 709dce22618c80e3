/*
 * Keeps the last statistics result of the open profile and runs scans either inline (scanNow) or
 * on the global thread pool (rebuild). A background scan reports through a QPromise watched by
 * m_watcher. scanFinished either restarts for a request that came during the scan or hands the
 * result to take, which updates the quick lists, last filled day and status line and emits the
 * signals. Each scan has its own cancel flag, and m_generation, raised by close, drops results of
 * scans started before it.
 */
#include "features/statisticsowner.h"

#include "core/datafolder.h"
#include "core/platform/clock.h"
#include "core/session.h"
#include "core/text.h"
#include "diary/daydiary.h"
#include "diary/dayfile.h"
#include "diary/dayfill.h"
#include "diary/daystore.h"
#include "diary/diaryenv.h"
#include "diary/openday.h"
#include "health/profilecalc.h"
#include "health/profilenorms.h"

#include <QPromise>
#include <QThreadPool>

namespace kk {

Statistics::Statistics(Session& session, DayDiary& diary, ProductBase& products, QStringList& usedActivities,
                       QObject* parent)
    : QObject(parent), m_session(session), m_diary(diary), m_products(products),
      m_usedActivities(usedActivities), m_cancel(std::make_shared<std::atomic<bool>>(false))
{
    // The empty state has the same shape as a scan without days: the header plus one empty row.
    m_result.grid.appendRow(statisticsHeaders());
    m_result.grid.appendRow();
    connect(&m_watcher, &QFutureWatcher<StatsResult>::finished, this, &Statistics::scanFinished);
    // The worker sets the promise's progress maximum at its first report, and the relay passes it
    // along with each value.
    connect(&m_watcher, &QFutureWatcher<StatsResult>::progressValueChanged, this,
            [this](int done) { Q_EMIT progress(done, m_watcher.progressMaximum()); });
}

Statistics::~Statistics()
{
    // The watcher and this object must still exist when the worker finishes, so the destructor
    // cancels and waits.
    m_cancel->store(true);
    m_watcher.waitForFinished();
}

bool Statistics::isOpen() const
{
    return !m_session.profile.isEmpty();
}

StatsRequest Statistics::request(int period, const QDate& from, const QDate& to) const
{
    StatsRequest r;
    r.profileFolder = m_session.profileFolder();
    r.period = period;
    r.from = from;
    r.to = to;
    r.today = m_session.clock.today();
    r.profileWeight = profileNorms(m_session.settings).weight;
    r.dailyNorm = calculateProfile(profileInputs(m_session.settings, ProfileContext())).dailyNorm;
    r.fallback = fallbackCodepage(m_session);
    return r;
}

void Statistics::scanNow(int period, const QDate& from, const QDate& to)
{
    // Runs buildStatistics on the calling thread without progress or cancel; take still drops the
    // result when no profile is open.
    m_period = {period, from, to};
    take(buildStatistics(request(period, from, to)));
}

void Statistics::rebuild(int period, const QDate& from, const QDate& to)
{
    if (!isOpen())
        return;
    m_period = {period, from, to};
    // A running scan is only asked to stop; its finished signal then starts a scan with the
    // m_period just stored, so several quick requests end in one scan of the last.
    if (m_scanning) {
        m_cancel->store(true);
        m_pending = true;
        return;
    }
    startScan();
}

void Statistics::startScan()
{
    m_pending = false;
    // A new flag per scan: the cancelled previous task keeps its own pointer to the old, set flag,
    // while this one starts clear.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_scanGeneration = m_generation;
    const StatsRequest req = request(m_period.days, m_period.from, m_period.to);
    auto promise = std::make_shared<QPromise<StatsResult>>();
    m_watcher.setFuture(promise->future());
    promise->start();
    setScanning(true);
    // The task captures the promise and the flag by shared pointer, so both live until the task
    // ends even after this object has started another scan.
    QThreadPool::globalInstance()->start([promise, req, cancel = m_cancel] {
        StatsResult r = buildStatistics(
            req,
            [&promise](int done, int total) {
                // total is first known inside the scan, so the range is set at the first report;
                // with no files to visit no progress is reported.
                if (done == 1)
                    promise->setProgressRange(0, total);
                promise->setProgressValue(done);
            },
            cancel.get());
        promise->addResult(std::move(r));
        promise->finish();
    });
}

void Statistics::scanFinished()
{
    // A waiting request restarts the scan, and the cancelled result is never taken.
    if (m_pending && isOpen()) {
        startScan();
        return;
    }
    m_pending = false;
    const QFuture<StatsResult> future = m_watcher.future();
    // A scan started before close() carries an older generation, and its result is dropped.
    if (m_scanGeneration == m_generation && future.resultCount() > 0)
        take(future.result());
    setScanning(false);
}

void Statistics::take(StatsResult result)
{
    // A cancelled partial result never replaces the shown one.
    if (!isOpen() || result.cancelled)
        return;
    applyQuickLists(result, m_products, m_usedActivities);
    m_result = std::move(result);
    m_lastFilledDay = m_result.lastFilledDay;
    m_line = statisticsStatus(QString(), m_result);
    Q_EMIT rebuilt();
    Q_EMIT lastFilledDayChanged();
    Q_EMIT lineChanged();
}

void Statistics::setScanning(bool scanning)
{
    if (scanning == m_scanning)
        return;
    m_scanning = scanning;
    Q_EMIT scanningChanged(scanning);
}

OpResult Statistics::commentDay(const QDate& date, const QString& text)
{
    if (!isOpen() || !date.isValid())
        return OpResult::refused();
    // The open day's unsaved entries go into its file before the file is read back.
    if (m_diary.date() == date && !m_diary.save().ok())
        return OpResult::refused(); // the save showed why
    const QString folder = m_session.profileFolder();
    QString error;
    if (!writeDayComment(folder, date, text, fallbackCodepage(m_session), &error))
        return OpResult::refused(writeFailureText(dayFilePath(folder, date), error));
    // The grid gets the same storableField text that was written, so the row matches what a rescan
    // would read.
    const QString stored = storableField(text);
    for (int r = 1; r < m_result.grid.rowCount(); ++r) {
        if (isStatsDayRow(m_result.grid, r) &&
            parseDate(m_result.grid.at(r, static_cast<int>(StatCol::Date))) == date) {
            m_result.grid.setCell(r, static_cast<int>(StatCol::Comment), stored);
            Q_EMIT rowChanged(r);
        }
    }
    Q_EMIT dayFileChanged(date);
    return OpResult::done();
}

OpResult Statistics::deleteDay(const QDate& date)
{
    if (!isOpen() || !date.isValid())
        return OpResult::refused();
    const QString folder = m_session.profileFolder();
    if (!deleteDayFile(folder, date))
        return OpResult::refused(QStringLiteral("Не удалось удалить файл ") + dayFilePath(folder, date));
    // Announced before the rescan so that an open day of that date is read again at once.
    Q_EMIT dayFileChanged(date);
    rebuild(m_period.days, m_period.from, m_period.to);
    return OpResult::done();
}

bool Statistics::fillOpenDayFrom(const QDate& date)
{
    if (!isOpen() || m_session.dayPath.isEmpty() || !date.isValid())
        return false;
    // The day's owner replaces the entries, saves and announces the change.
    return m_diary.fillFrom(dayFilePath(m_session.profileFolder(), date), FillSource::SelectedDay);
}

void Statistics::close()
{
    // Raising the generation drops any scan still running; m_scanning stays set until that scan's
    // finished signal arrives.
    ++m_generation;
    m_cancel->store(true);
    m_pending = false;
    m_result = StatsResult();
    m_result.grid.appendRow(statisticsHeaders());
    m_result.grid.appendRow();
    m_lastFilledDay = QDate();
    m_line.clear();
    Q_EMIT lastFilledDayChanged();
    Q_EMIT lineChanged();
}

} // namespace kk
