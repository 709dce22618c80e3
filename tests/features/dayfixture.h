#pragma once

#include "core/cp1251.h"
#include "core/files.h"
#include "core/text.h"
#include "diary/dayfile.h"
#include "session/workspace.h"
#include "support/fakeservices.h"
#include "support/tempprofile.h"

#include <QSignalSpy>
#include <QStringList>

namespace kk::test {

// The profile "Анна" with day 12.12.2026 open from a day file of the given diary lines
// (18 fields each), activity lines ("name;minutes;kcal;comment;id"), water total and water
// log lines ("08:15;250;"), a water norm of 2000 ml. `edited` records the day owner's announcements from then
// on.
struct DayFixture : FakeServices {
    TempData data;
    Workspace ws{services};
    Session& session = ws.mutableSession();
    std::unique_ptr<QSignalSpy> edited;

    explicit DayFixture(const QStringList& food = {}, const QStringList& activities = {}, int waterMl = 0,
                        const QStringList& water = {})
    {
        session.dataFolder = data.folder();
        session.profile = QStringLiteral("Анна");
        session.settings.waterNorm = 2000;
        clock.current = QDateTime(QDate(2026, 12, 12), QTime(8, 5));
        QStringList lines{QString()};
        lines += food;
        lines +=
            {QStringLiteral("1%%"), QStringLiteral("0"),  QString(), QStringLiteral("0"), QStringLiteral("0"),
             QStringLiteral("0"),   QStringLiteral("2%%")};
        lines += activities;
        lines += {QStringLiteral("3%%"), QStringLiteral("0"), QString::number(waterMl), QStringLiteral("4%%"),
                  QStringLiteral("5%%")};
        lines += water;
        lines += QStringLiteral("6%%");
        data.put(session.profile + QStringLiteral("/12.12.2026.txt"), encodeLines(lines));
        session.dayPath = dayFilePath(session.profileFolder(), QDate(2026, 12, 12));
        ws.reloadDay();
        edited = std::make_unique<QSignalSpy>(&ws.dayDiary(), &DayDiary::edited);
    }

    QStringList fileLines() const { return TryToLoadFile(session.dayPath); }
    // The file's lines after `from` up to `to` (both markers left out).
    QStringList section(const QString& from, const QString& to) const
    {
        const QStringList lines = fileLines();
        const qsizetype a = lines.indexOf(from);
        const qsizetype b = lines.indexOf(to);
        if (a < 0 || b < a)
            return {QStringLiteral("no section ") + from};
        return lines.mid(a + 1, b - a - 1);
    }
    QStringList activityLines() const { return section(QStringLiteral("2%%"), QStringLiteral("3%%")); }
    QStringList waterLines() const { return section(QStringLiteral("5%%"), QStringLiteral("6%%")); }
    // The total of the section "3%%" (its second line).
    QString waterTotal() const { return section(QStringLiteral("3%%"), QStringLiteral("4%%")).value(1); }
    // The names of the diary's lines, before "1%%".
    QStringList foodNames() const
    {
        QStringList names;
        const QStringList lines = fileLines();
        for (qsizetype i = 1; i < lines.size() && lines.at(i) != QLatin1String("1%%"); ++i)
            names << getparam(lines.at(i), 0);
        return names;
    }
};

} // namespace kk::test
