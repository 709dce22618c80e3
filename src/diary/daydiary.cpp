#include "diary/daydiary.h"

#include "core/session.h"
#include "core/text.h"
#include "diary/daygrids.h"
#include "diary/diarycells.h"
#include "diary/diarycolumns.h"
#include "diary/diarydelete.h"
#include "diary/diarysort.h"
#include "diary/entryfields.h"
#include "diary/productentry.h"

#include <QFileInfo>

namespace kk {

DayDiary::DayDiary(Session& session, QObject* parent) : QObject(parent), m_session(session), m_env(session) {}

DayDiary::~DayDiary() = default;

bool DayDiary::hasDayFile() const
{
    return !m_session.dayPath.isEmpty();
}

bool DayDiary::apply(const std::function<bool(OpenDay&, DiaryEnv&)>& change)
{
    if (!change || !change(m_day, m_env))
        return false;
    announce();
    return true;
}

bool DayDiary::change(const std::function<bool()>& run)
{
    if (!run())
        return false;
    announce();
    return true;
}

void DayDiary::announce()
{
    if (m_env.lastSave.status == DaySaveStatus::ProfileFolderFailed) {
        m_env.lastSave = DaySaveResult();
        Q_EMIT profileFolderFailed();
    }
    Q_EMIT edited();
}

DayLoadResult DayDiary::openAtLogIn(const QDate& date, const DayNorms& norms)
{
    m_day.date = date;
    m_env.norms = norms;
    const DayLoadResult r = loadDay(m_day, m_env, m_session.dayPath);
    m_day.loadedDate = formatDate(m_day.date);
    return r;
}

bool DayDiary::openDate(const QDate& date, const WeekdayNormsFn& plan,
                        const std::function<void(OpenDay&, DiaryEnv&)>& prepare)
{
    if (!date.isValid() || !changeDay(m_day, m_env, date, plan).loaded)
        return false;
    if (prepare)
        prepare(m_day, m_env);
    Q_EMIT opened();
    return true;
}

bool DayDiary::reload()
{
    if (!hasDayFile())
        return false;
    loadDay(m_day, m_env, m_session.dayPath);
    Q_EMIT opened();
    return true;
}

void DayDiary::close(const QTime& now)
{
    m_day.reset(now);
    m_day.loadedDate.clear();
}

DaySaveResult DayDiary::writeFile()
{
    if (!hasDayFile()) {
        DaySaveResult none;
        none.status = DaySaveStatus::NoDay;
        return none;
    }
    return savedata(m_day, m_session.dayPath, m_session.dataFolder, m_session.profile);
}

DaySaveResult DayDiary::save()
{
    return saveOpenDay(m_session, m_day);
}

void DayDiary::setNorms(const DayNorms& norms)
{
    m_env.norms = norms;
}

void DayDiary::recalculate()
{
    kk::recalculate(m_day, m_env);
}

OpResult DayDiary::eat(ProductEntry& entry, EntryProduct& product, UsedProducts& used)
{
    if (!change([&] { return addProductEntry(m_day, m_env, entry, product, used); }))
        return OpResult::refused();
    return OpResult::done();
}

bool DayDiary::deleteSelected(int currentRow)
{
    return change([&] { return deleteSelectedEntries(m_day, m_env, currentRow); });
}

bool DayDiary::deleteEntry(int row)
{
    return change([&] { return deleteEntryAsked(m_day, m_env, row); });
}

bool DayDiary::deleteAll()
{
    return change([&] { return deleteAllEntries(m_day, m_env); });
}

void DayDiary::undo()
{
    change([&] {
        undoDiaryChange(m_day, m_env);
        return true;
    });
}

bool DayDiary::setEntryGrams(int row, int grams, const TextGrid& base, const TextGrid& user)
{
    return change([&] { return setEntryWholeGrams(m_day, m_env, row, grams, base, user); });
}

bool DayDiary::setEntryTime(int row, const QTime& time, bool wholeMeal)
{
    return change([&] { return kk::setEntryTime(m_day, m_env, row, time, wholeMeal); });
}

bool DayDiary::setEntryText(int row, int column, const QString& text)
{
    return change([&] { return setEntryComment(m_day, m_env, row, column, text); });
}

bool DayDiary::toggleEntryMark(int row, int column)
{
    return change([&] { return kk::toggleEntryMark(m_day, m_env, row, column); });
}

void DayDiary::sortByColumn(int column, bool& ascending)
{
    change([&] {
        sortByHeader(m_day, m_env, column, ascending);
        return true;
    });
}

int DayDiary::paste(const QString& text, PasteTime mode, int currentRow, const QTime& picker)
{
    int pasted = 0;
    change([&] {
        pasted = pasteEntries(m_day, m_env, text, mode, currentRow, picker);
        return pasted > 0;
    });
    return pasted;
}

bool DayDiary::cut(int currentRow, Clipboard& clipboard)
{
    return change([&] { return cutEntry(m_day, m_env, currentRow, clipboard); });
}

TemplateStatus DayDiary::loadMealTemplate(const QString& name, const QTime& picker)
{
    TemplateStatus status = TemplateStatus::Cancelled;
    change([&] {
        status = kk::loadMealTemplate(m_day, m_env, name, picker);
        return status == TemplateStatus::Done;
    });
    return status;
}

QString DayDiary::mealTemplatesFolder() const
{
    return kk::mealTemplatesFolder(m_session);
}

TemplateStatus DayDiary::saveMealTemplate(const QString& name)
{
    return kk::saveMealTemplate(m_day, m_session, name);
}

TemplateStatus DayDiary::deleteMealTemplate(const QString& name)
{
    return deleteTemplate(m_session, mealTemplatesFolder(), name);
}

TemplateStatus DayDiary::renameMealTemplate(const QString& oldName, const QString& typed, QString* newName)
{
    return kk::renameMealTemplate(m_session, oldName, typed, newName);
}

bool DayDiary::fillFrom(const QString& sourcePath, FillSource source)
{
    if (sourcePath.isEmpty() || (hasDayFile() && QFileInfo(sourcePath) == QFileInfo(m_session.dayPath)))
        return false;
    return change([&] { return fillFromDay(m_day, m_env, sourcePath, source); });
}

OpResult DayDiary::replaceGrid(const TextGrid& grid)
{
    if (!hasDayFile() || grid.rowCount() == 0)
        return OpResult::refused();
    change([&] {
        TextGrid sg(colIndex(DiaryCol::Count));
        for (int r = 0; r < grid.rowCount(); ++r)
            sg.appendRow(grid.row(r).mid(0, colIndex(DiaryCol::Count)));
        m_day.sg = sg;
        recalcAndSave(m_day, m_env);
        return true;
    });
    return OpResult::done();
}

bool DayDiary::setComment(const QString& text)
{
    if (!hasDayFile())
        return false;
    return change([&] {
        setDayComment(m_day, m_env, text);
        return true;
    });
}

WeightChange DayDiary::setWeight(const QString& text)
{
    WeightChange r;
    if (!hasDayFile() || text == m_day.weight)
        return r;
    change([&] {
        r.today = setDayWeight(m_day, m_env, text);
        r.changed = true;
        return true;
    });
    return r;
}

bool DayDiary::copy(int currentRow, Clipboard& clipboard)
{
    return copyEntries(m_day.sg, currentRow, clipboard);
}

bool DayDiary::toggleSelection(int row)
{
    if (!isEntry(m_day.sg, row))
        return false;
    kk::toggleSelection(m_day.sg, row);
    return true;
}

bool DayDiary::clearSelection()
{
    bool any = false;
    for (int r = 1; r < m_day.sg.rowCount() && !any; ++r)
        any = isMarked(m_day.sg, r);
    if (any)
        clearMarks(m_day.sg);
    return any;
}

} // namespace kk
