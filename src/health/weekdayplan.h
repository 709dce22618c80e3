#pragma once

#include "health/nutrientshares.h"

#include "core/files.h"
#include "core/kcalfactors.h"
#include "core/textgrid.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace kk {

class Prompts;

enum class PlanCol { Day = 0, Protein = 1, Fat = 2, Carbs = 3, Limit = 4 };

// One weekday's norms when its row is complete.
struct PlanDay {
    QString limitText;
    double limit = 0;
    double protein = 0;
    double fat = 0;
    double carbs = 0;
};

// The weekday grid of the norms window and its file "chered.ini": rows 1..7 are Monday to
// Sunday, columns protein, fat, carbohydrates and limit in whole numbers.
class WeekdayPlan {
public:
    static const QString kFileName;
    static const QString kFileFilter;

    WeekdayPlan();

    const TextGrid& grid() const { return m_grid; }
    TextGrid& grid() { return m_grid; }
    QString cell(int day, PlanCol col) const { return m_grid.at(day, col); }
    void setCell(int day, PlanCol col, const QString& text) { m_grid.set(day, col, text); }

    // Line i fills row i + 1; lines past Sunday are ignored, missing lines leave their rows.
    void readLines(const QStringList& lines);
    QStringList toLines() const;
    // The lines that readLines cannot hold in full (past Sunday, or with more after the
    // limit): toLines no longer has them.
    static int linesLeftOut(const QStringList& lines);

    // Replaces the grid by the profile's file; a profile without one starts empty. Returns
    // linesLeftOut of the file.
    int load(const QString& profileFolder, FallbackCodepage fallback = FallbackCodepage::Windows1251);
    static QString path(const QString& profileFolder);
    bool save(const QString& profileFolder, QString* error = nullptr) const;

    // "Очистить все дни одним кликом".
    void clearAll();
    // sgKeyUp, after a key in the grid: every row's limit from its grams (empty cells count 0).
    void recalcLimits(KcalFactors factors);

    // Grams typed into a weekday's protein, fat or carbohydrate cell: whole grams or an empty
    // cell (surrounding blanks dropped). Anything else, another cell or a row outside Monday
    // to Sunday is refused and changes nothing; accepted grams recalculate every limit.
    bool typeGrams(int day, PlanCol col, const QString& text, KcalFactors factors);
    // A limit typed into a weekday's "Лимит" cell: the day's grams follow from `shares` and
    // the limit is then recalculated from the grams, so the row stays consistent. An empty
    // cell empties the row. Refused like typed grams when not whole kilocalories, or when
    // the shares give no grams.
    bool typeLimit(int day, const QString& text, const Shares& shares, KcalFactors factors);

    // The norms for the date's weekday; nullopt when its row has an empty or unreadable cell.
    std::optional<PlanDay> dayFor(const QDate& date) const;

private:
    TextGrid m_grid;
};

// "Экспортировать" and "Импортировать": ask for a file, write or read the plan lines.
// False when cancelled or failed; a failed write or read is shown through the prompts.
bool exportWeekdayPlan(const WeekdayPlan& plan, Prompts& prompts);
bool importWeekdayPlan(WeekdayPlan& plan, Prompts& prompts);

} // namespace kk
