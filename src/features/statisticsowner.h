#pragma once

#include "core/opresult.h"
#include "features/statistics.h"

#include <QDate>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

namespace kk {

class ProductBase;
class DayDiary;
struct Session;

// The statistics of the open profile: the last scan of its day files (grid, curves, quick
// lists), the last filled day and the status line, and the operations that change a
// recorded day from the statistics. A scan runs off the GUI thread; a newer request
// cancels the running one and a closed profile drops its result.
class Statistics : public QObject {
    Q_OBJECT
public:
    Statistics(Session& session, DayDiary& diary, ProductBase& products, QStringList& usedActivities,
               QObject* parent = nullptr);
    ~Statistics() override;

    // A scan of the newest `period` days with the profile's current weight and daily norm.
    StatsRequest request(int period, const QDate& from = {}, const QDate& to = {}) const;

    // Scans on this thread and takes the result (the log-in scan, a program without a
    // display).
    void scanNow(int period, const QDate& from = {}, const QDate& to = {});
    // Starts a scan off the thread; a running one is cancelled and this request follows it.
    void rebuild(int period, const QDate& from = {}, const QDate& to = {});
    // From a started scan until its result is taken or dropped.
    bool isScanning() const { return m_scanning; }

    const StatsResult& result() const { return m_result; }
    // The newest recorded day other than today: the diary's "Копировать последний
    // заполненный день" copies it.
    const QDate& lastFilledDay() const { return m_lastFilledDay; }
    // "Всего дней: ... | Изменение веса: ..." of the last scan; empty before any.
    const QString& line() const { return m_line; }

    // Writes `text` as the comment (line 0) of the day file of `date`. The open day is
    // saved first when it is that day and is read again afterwards.
    OpResult commentDay(const QDate& date, const QString& text);
    // Deletes the day file of `date` and scans again. The open day of that date is read
    // again, so its entries are not written back by the next save.
    OpResult deleteDay(const QDate& date);
    // "Заполнить приемы пищи из выбранного дня": the open day takes the food of `date`
    // after the question. True when the open day changed.
    bool fillOpenDayFrom(const QDate& date);

    // The profile closes: the running scan is dropped and everything is forgotten.
    void close();

Q_SIGNALS:
    void scanningChanged(bool scanning);
    void progress(int done, int total);
    // A scan's result was taken: result(), lastFilledDay() and line() are new.
    void rebuilt();
    void lastFilledDayChanged();
    void lineChanged();
    // The comment of grid row `row` changed.
    void rowChanged(int row);
    // A day file was rewritten or deleted here: an open day of that date must be read again.
    void dayFileChanged(const QDate& date);

private:
    struct Period {
        int days = kDefaultStatDays;
        QDate from;
        QDate to;
    };
    bool isOpen() const;
    void startScan();
    void scanFinished();
    void take(StatsResult result);
    void setScanning(bool scanning);

    Session& m_session;
    DayDiary& m_diary;
    ProductBase& m_products;
    QStringList& m_usedActivities;

    StatsResult m_result;
    QDate m_lastFilledDay;
    QString m_line;

    Period m_period; // of the last request
    QFutureWatcher<StatsResult> m_watcher;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    bool m_scanning = false;
    bool m_pending = false; // a newer request waits for the cancelled scan to end
    int m_generation = 0;   // a closed profile drops the scans started for it
    int m_scanGeneration = 0;
};

} // namespace kk
