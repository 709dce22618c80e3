#pragma once

#include "core/session.h"
#include "diary/dayfile.h"
#include "diary/diarycolumns.h"
#include "diary/diaryenv.h"
#include "diary/openday.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/tempprofile.h"

#include <QStringList>

namespace kk::test {

// Text from a UTF-8 literal or a QString, for compact tables.
struct Txt {
    Txt(const char* c) : s(QString::fromUtf8(c)) {}
    Txt(const QString& q) : s(q) {}
    operator QString() const { return s; }
    QString s;
};

inline QStringList L(std::initializer_list<Txt> items)
{
    QStringList out;
    for (const Txt& t : items)
        out.append(t.s);
    return out;
}

// A diary row: time, name, grams, protein, fat, carbohydrates, kcal and optional cells.
inline QStringList entry(Txt time, Txt name, Txt grams, Txt p, Txt f, Txt c, Txt kcal, Txt gi = "",
                         Txt breadUnits = "0")
{
    QStringList row(colIndex(DiaryCol::Count));
    row[0] = time;
    row[1] = name;
    row[2] = grams;
    row[3] = p;
    row[4] = f;
    row[5] = c;
    row[6] = kcal;
    row[7] = gi;
    row[8] = breadUnits;
    return row;
}

// An open day of the profile "Анна" in a throw-away data folder, with fake prompts and a
// clock at 12.12.2026 12:00.
struct DiaryFixture {
    TempData data;
    FakeStore store;
    FakePrompts prompts;
    FakeClock clock;
    Session session{store, prompts, clock};
    OpenDay day;
    DiaryEnv env{session};

    DiaryFixture()
    {
        session.dataFolder = data.folder();
        session.profile = QStringLiteral("Анна");
        env.norms = {2000, 100, 70, 250};
    }

    QString profileFile(const QString& name) const { return session.profileFile(name); }

    // Makes `date` the current day and loads it.
    void open(const QDate& date)
    {
        session.dayPath = dayFilePath(session.profileFolder(), date);
        loadDay(day, env, session.dayPath);
    }

    void putDay(const QDate& date, const QByteArray& bytes) const
    {
        data.put(session.profile + QLatin1Char('/') + dayFileDate(date) + QStringLiteral(".txt"), bytes);
    }

    // The entries' cells of column c, top to bottom.
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 1; r < day.sg.rowCount(); ++r)
            if (!day.sg.cell(r, 0).isEmpty())
                out.append(day.sg.cell(r, c));
        return out;
    }

    int rowOf(const QString& name) const
    {
        for (int r = 1; r < day.sg.rowCount(); ++r)
            if (day.sg.cell(r, 1) == name)
                return r;
        return -1;
    }
};

} // namespace kk::test
