#pragma once

#include "core/opresult.h"
#include "core/textgrid.h"
#include "health/watercounter.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace kk {

class DayDiary;
struct Session;

// One drink of the counter takes at most this many millilitres, either way.
inline constexpr int kMaxDrinkMl = 10000;

// The owner of the open day's water counter: the log watersg, the day's total against the
// water norm and the four quick amounts. Its operations change the day through the day's
// owner, which saves it and announces the change with DayDiary::edited().
class Water : public QObject {
    Q_OBJECT
public:
    Water(DayDiary& diary, Session& session, QObject* parent = nullptr);

    const TextGrid& log() const;
    int totalMl() const;
    int norm() const;
    // "Вода: 400 мл.\nЛимит: 2000".
    QString panelText() const;
    // The texts of the quick-amount fields st1 to st4.
    QStringList quickAmounts() const;
    // "Удалить 200 мл. воды?" for a log row with a time; empty for any other row.
    QString deleteQuestion(int row) const;

    // Logs `ml` at the clock's time. Refused without an open day or beyond kMaxDrinkMl.
    OpResult drink(int ml);
    // A quick-amount button pressed with its field's value (empty: nullopt). An empty glass
    // field does nothing: refused without words.
    OpResult drinkQuick(WaterAmount which, std::optional<double> value);
    // Removes log row `row` and every diary entry "Вода" of its time; the total loses the
    // row's volume (a volume that is not a number counts 0).
    OpResult deleteRow(int row);
    // "Обнулить": an empty log and a total of 0; the diary keeps its entries.
    OpResult reset();
    // Keeps the quick-amount fields' texts in the settings, saved with the profile.
    void setQuickAmounts(const QStringList& texts);

private:
    bool dayOpen() const;

    DayDiary& m_diary;
    Session& m_session;
};

} // namespace kk
