#pragma once

#include "core/files.h"
#include "core/scramble.h"
#include "core/session.h"
#include "core/text.h"
#include "diary/dayfile.h"
#include "diary/diaryenv.h"
#include "foods/baseloader.h"
#include "modeltesters.h"
#include "session/workspace.h"
#include "support/fakeservices.h"
#include "support/tempprofile.h"
#include "ui/meals/MealsPage.h"

#include <QHash>
#include <QTest>

#include <memory>

namespace kk::test {

// A day file: comment, food lines (18 fields each), the sections with the weight.
// `water` holds the water log's lines ("13:30;250;") and `waterMl` their total.
inline QByteArray dayFile(const QString& comment, const QStringList& food, const QString& weight = QString(),
                          int waterMl = 0, const QStringList& water = {})
{
    QStringList lines{comment};
    lines += food;
    lines += {QStringLiteral("1%%"),    QStringLiteral("0"),   weight,
              QStringLiteral("0"),      QStringLiteral("0"),   QStringLiteral("0"),
              QStringLiteral("2%%"),    QStringLiteral("3%%"), QStringLiteral("0"),
              QString::number(waterMl), QStringLiteral("4%%"), QStringLiteral("5%%")};
    lines += water;
    lines += QStringLiteral("6%%");
    return encodeLines(lines);
}

// The profile "Анна" in a throw-away data folder with the small fixture bases loaded,
// norms 2000 kcal, 100 g protein, 70 g fat, 250 g carbohydrates, the clock at 12.12.2026
// 12:00, and the Meals page over it (created by openPage).
struct MealsFixture : FakeServices {
    TempData data;
    Workspace ws{services};
    Session& session = ws.mutableSession();
    std::unique_ptr<MealsPage> page;

    MealsFixture()
    {
        session.dataFolder = data.folder();
        session.profile = QStringLiteral("Анна");
        session.settings.waterNorm = 2000;
        QHash<QString, QByteArray> bases;
        for (const char* name : {"ru_base", "en_base"}) {
            const QString file = QLatin1String(name) == QLatin1String("ru_base")
                                     ? QStringLiteral("ru_small.csv")
                                     : QStringLiteral("en_small.csv");
            bases.insert(QLatin1String(name),
                         scrambleBase(decodeLines(fixtureBytes(QStringLiteral("foods/") + file))));
        }
        LoadBaseOptions o;
        o.dataFolder = data.folder();
        o.source = [bases](const QString& name) { return bases.value(name); };
        loadbase(ws.products(), o);
    }

    QString dayRelative(const QDate& date) const
    {
        return session.profile + QLatin1Char('/') + dayFileDate(date) + QStringLiteral(".txt");
    }
    void putDay(const QDate& date, const QByteArray& bytes) const { data.put(dayRelative(date), bytes); }
    QByteArray dayBytes(const QDate& date) const { return data.bytes(dayRelative(date)); }

    // Opens `date` as the log-in does, then creates and shows the page.
    void openPage(const QDate& date = QDate(2026, 12, 12))
    {
        session.dayPath = dayFilePath(session.profileFolder(), date);
        ws.dayDiary().openAtLogIn(date, {2000, 100, 70, 250});
        page = std::make_unique<MealsPage>(ws);
        page->resize(1140, 700);
        testModelsUnder(page.get());
        Q_EMIT ws.profileOpened();
        page->show();
        page->activateWindow();
        if (!QTest::qWaitForWindowActive(page.get()))
            qWarning("the page did not become active");
    }
};

} // namespace kk::test
