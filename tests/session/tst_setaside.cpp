#include "core/setaside.h"
#include "foods/measures.h"
#include "foods/prices.h"
#include "foods/userbase.h"
#include "support/pinnedfile.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"
#include "training/activitybase.h"

#include <QDir>
#include <QTest>

using namespace kk;
using namespace kk::test;

namespace {

const QString kProfile = QStringLiteral("Анна");
const QString kDay = QStringLiteral("Анна/12.12.2026.txt");

QByteArray withNul(const char* text)
{
    QByteArray b(text);
    b.insert(b.size() / 2, QByteArray(3, '\0'));
    return b;
}

// A profile opened by the program's log-in: settings, the day, the products.
struct OpenedProfile {
    WorkspaceFixture f;

    OpenedProfile()
    {
        f.clock.current = QDateTime(QDate(2026, 12, 12), QTime(20, 15, 0));
        f.session.profiles = {kProfile};
        QDir().mkpath(f.dir.path(kProfile));
    }

    TempData& data() { return f.dir; }

    void open() { QCOMPARE(f.ws.login(kProfile, QString(), QDate(2026, 12, 12)), LoginResult::LoggedIn); }

    // What closing the profile and the next edit of the user table, the prices, the
    // measures, the user activities and the weekday plan write.
    void saveAll()
    {
        f.ws.saveProfile(SaveReason::Close);
        saveUserBase(f.ws.products(), f.session.dataFolder);
        savePrices(f.session.dataFolder, f.ws.products().prices);
        writeMeasureFile(generalMeasuresPath(f.session.dataFolder), f.ws.products().measures.general);
        saveUserActivities(f.session.dataFolder,
                           readUserActivities(f.session.dataFolder, FallbackCodepage::Windows1251));
        f.ws.plan().save(f.session.profileFolder());
    }

    QStringList setAsideFiles() const
    {
        QStringList out;
        const QStringList folders{QString(), kProfile + QLatin1Char('/'), kProfile + QStringLiteral("/med/"),
                                  QStringLiteral("data/")};
        for (const QString& folder : folders)
            for (const QString& name :
                 QDir(f.dir.path(folder)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
                if (name.contains(QLatin1String(".unreadable-")))
                    out.append(folder + name);
        return out;
    }
};

} // namespace

class TestSetAside : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unreadableFileIsKept_data();
    void unreadableFileIsKept();
    void readableFilesStay_data();
    void readableFilesStay();
    void namesNeverCollide();
    void droppedLinesAreKept_data();
    void droppedLinesAreKept();
    void droppedLinesAreKeptOncePerContent();
    void fileThatCannotBeMovedIsNeverWrittenOver_data();
    void fileThatCannotBeMovedIsNeverWrittenOver();
};

void TestSetAside::unreadableFileIsKept_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QString binary = QStringLiteral("в файле двоичные данные");
    QTest::newRow("settings with NUL bytes")
        << "Анна/settings.ini" << withNul("Анна\r\n1\r\n170\r\n60\r\n1800\r\n0\r\n0\r\n") << binary;
    QTest::newRow("settings too short to read")
        << "Анна/settings.ini" << QByteArray("Анна\r\n1\r\n170\r\n") << "в файле 3 строк из 98";
    QTest::newRow("column widths with NUL bytes")
        << "Анна/ColWidths2.ini" << withNul("50;60;70\r\n") << binary;
    QTest::newRow("day file with NUL bytes")
        << kDay << withNul("\r\nСыр;30;7;9;0;110;;0;;07:00;;;;;;;;\r\n1%%\r\n") << binary;
    QTest::newRow("day file that says UTF-8 but is not")
        << kDay << QByteArray("\xEF\xBB\xBF\xEA\xEE\xEC\xEC\xE5\xED\xF2\r\n1%%\r\n")
        << "текст в кодировке UTF-8 повреждён";
    QTest::newRow("day file zero-filled by a crash") << kDay << QByteArray(4096, '\0') << binary;
    QTest::newRow("readings with NUL bytes")
        << "Анна/med/12.12.2026.txt" << withNul("08:00;Пульс;70;;\r\n") << binary;
    QTest::newRow("user base with NUL bytes")
        << "userbase.csv" << withNul("Омлет;10;12;2;160;;0;;;;;;\r\n") << binary;
    QTest::newRow("user base with no product line")
        << "userbase.csv" << QByteArray("<html>\r\n<body>\r\n</html>\r\n")
        << "ни одна строка не читается как продукт";
    QTest::newRow("base edits with NUL bytes")
        << "data/redact.csv" << withNul("Гречка;13;3;60;330;50;;\r\n") << binary;
}

void TestSetAside::unreadableFileIsKept()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    OpenedProfile p;
    p.data().put(file, bytes);

    p.open();
    const QString aside = file + QStringLiteral(".unreadable-20261212-201500");
    QCOMPARE(p.setAsideFiles(), QStringList{aside});
    QCOMPARE(p.f.prompts.texts(QStringLiteral("error")).size(), 1);
    const QString text = p.f.prompts.texts(QStringLiteral("error")).constFirst();
    QVERIFY2(text.contains(QDir::toNativeSeparators(p.data().path(aside))), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));

    // Later saves write new files beside it and never over it.
    p.saveAll();
    QCOMPARE(p.data().bytes(aside), bytes);
    QVERIFY(p.data().bytes(file) != bytes);
}

void TestSetAside::readableFilesStay_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty settings") << "Анна/settings.ini" << QByteArray();
    QTest::newRow("blank settings lines") << "Анна/settings.ini" << QByteArray("\r\n \r\n");
    QTest::newRow("day file of one line") << kDay << QByteArray("комментарий");
    QTest::newRow("day file in Windows-1251") << kDay << QByteArray("\xEE\xE1\xE5\xE4\r\n1%%\r\n");
    QTest::newRow("blank user base") << "userbase.csv" << QByteArray("\r\n\r\n");
    QTest::newRow("user base of products") << "userbase.csv" << QByteArray("Омлет;10;12;2;160;;0;;;;;;\r\n");
}

void TestSetAside::readableFilesStay()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    OpenedProfile p;
    p.data().put(file, bytes);

    p.open();
    QCOMPARE(p.setAsideFiles(), QStringList());
    QCOMPARE(p.f.prompts.calls.size(), 0);
    QCOMPARE(p.data().bytes(file), bytes);
}

void TestSetAside::namesNeverCollide()
{
    TempData d;
    const QDateTime when(QDate(2026, 12, 12), QTime(20, 15, 0));
    d.put(QStringLiteral("settings.ini"), "a");
    d.put(QStringLiteral("settings.ini.unreadable-20261212-201500"), "b");
    FakePrompts prompts;
    const QString to = setAside(d.path(QStringLiteral("settings.ini")), QStringLiteral("x"), &prompts, when);
    QCOMPARE(to, d.path(QStringLiteral("settings.ini.unreadable-20261212-201500-2")));
    QCOMPARE(d.bytes(QStringLiteral("settings.ini.unreadable-20261212-201500")), QByteArray("b"));
    QCOMPARE(d.bytes(QStringLiteral("settings.ini.unreadable-20261212-201500-2")), QByteArray("a"));
}

void TestSetAside::droppedLinesAreKept_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("dropped"); // the line the next save leaves out
    QTest::addColumn<int>("count");

    const QByteArray cheese("Сыр;30;7;9;0;110;;0;;07:00;;;;;;;;");
    QTest::newRow("day file: kcal that are not a number")
        << kDay << "\r\n" + cheese + "\r\nХлеб;50;4;1;25;много;;0;;08:00;;;;;;;;\r\n1%%\r\n"
        << QByteArray("Хлеб") << 1;
    QTest::newRow("day file: no time, and a time that is not one")
        << kDay
        << "\r\nЧай;200;0;0;0;2;;0;;;;;;;;;;\r\n" + cheese + "\r\nКофе;100;0;0;0;2;;0;;утром;;;;;;;;\r\n"
        << QByteArray("Чай") << 2;
    QTest::newRow("day file: lines after the last section")
        << kDay << "\r\n" + cheese + "\r\n1%%\r\n110\r\n\r\n7\r\n9\r\n0\r\n6%%\r\nлишнее\r\n\r\nещё\r\n"
        << QByteArray("лишнее") << 2;
    QTest::newRow("user base: a line that is no product")
        << "userbase.csv" << QByteArray("junk\r\nОмлет;10;12;2;160;;0;;;;;;\r\n") << QByteArray("junk") << 1;
    QTest::newRow("prices: a price without a name")
        << "data/prices.ini" << QByteArray(";45\r\nМолоко;80\r\n") << QByteArray(";45") << 1;
    QTest::newRow("measures: a measure without a name")
        << "meri.csv" << QByteArray(" ;200\r\nСтакан;250\r\n") << QByteArray(";200") << 1;
    QTest::newRow("measures: more after the weight")
        << "meri.csv" << QByteArray("Стакан;250;с горкой\r\nЛожка;15;\r\n") << QByteArray("горкой") << 1;

    // The day's sections: what the readers cannot take, and lines none of them looks at.
    const QByteArray totals("1%%\r\n110\r\n\r\n7\r\n9\r\n0\r\n");
    QTest::newRow("day file: an activity beyond the burner's bounds")
        << kDay
        << "\r\n" + cheese + "\r\n" + totals +
               "2%%\r\nМинус;10;-1000;;\r\nБег;30;280;;\r\n3%%\r\n280\r\n0\r\n4%%\r\n5%%\r\n6%%\r\n"
        << QByteArray("Минус") << 1;
    QTest::newRow("day file: an activity without a name")
        << kDay
        << "\r\n" + cheese + "\r\n" + totals +
               "2%%\r\n;45;350;вечером;\r\n3%%\r\n0\r\n0\r\n4%%\r\n5%%\r\n6%%\r\n"
        << QByteArray("вечером") << 1;
    QTest::newRow("day file: water that is not a number")
        << kDay << "\r\n" + cheese + "\r\n" + totals + "2%%\r\n3%%\r\n0\r\nмного\r\n4%%\r\n5%%\r\n6%%\r\n"
        << QByteArray("много") << 1;
    QTest::newRow("day file: water without a time, a reading without a time")
        << kDay
        << "\r\n" + cheese + "\r\n" + totals +
               "2%%\r\n3%%\r\n0\r\n0\r\n4%%\r\n;Пульс;70;;\r\n5%%\r\n;333;\r\n08:00;200;\r\n6%%\r\n"
        << QByteArray("333") << 2;
    QTest::newRow("day file: a section that never ends")
        << kDay << "\r\n" + cheese + "\r\n" + totals + "2%%\r\nБег;30;280;;\r\nПлавание;20;150;;\r\n"
        << QByteArray("Плавание") << 2;
    QTest::newRow("day file: more lines after the totals")
        << kDay
        << "\r\n" + cheese + "\r\n" + totals +
               "лишнее\r\n2%%\r\n3%%\r\n0\r\n0\r\nещё\r\n4%%\r\n5%%\r\n6%%\r\n"
        << QByteArray("лишнее") << 2;
    QTest::newRow("readings file: a reading without a time")
        << "Анна/med/12.12.2026.txt" << QByteArray(";Пульс;70;;\r\n08:00;Давление;120/80;;\r\n")
        << QByteArray("Пульс") << 1;
    QTest::newRow("weekday plan: a line past Sunday and more after a limit")
        << "Анна/chered.ini"
        << QByteArray("100;50;200;1700;лишнее\r\n\r\n\r\n\r\n\r\n\r\n90;60;180;1500\r\n80;40;150;1200\r\n")
        << QByteArray("1200") << 2;
    QTest::newRow("column widths: a width that is not a number")
        << "Анна/ColWidths2.ini" << QByteArray("268;47;широко;47;51;3;25\r\n64;64;64;64;64;64;64;\r\n")
        << QByteArray("широко") << 1;
    QTest::newRow("column widths: more widths than columns, and a seventh line")
        << "Анна/ColWidths2.ini"
        << QByteArray("268;47;50;47;51;3;25;99\r\n\r\n\r\n\r\n\r\n400\r\n300;200\r\n")
        << QByteArray("300;200") << 2;
    QTest::newRow("user activities: an activity without a name")
        << "userburn.csv" << QByteArray("Бег;10\r\n;12,9\r\n") << QByteArray(";12,9") << 1;
}

void TestSetAside::droppedLinesAreKept()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, dropped);
    QFETCH(int, count);
    OpenedProfile p;
    p.data().put(file, bytes);

    p.open();
    // The readable lines are in use; the whole file is kept beside it before any save.
    const QString kept = file + QStringLiteral(".unreadable-20261212-201500");
    QCOMPARE(p.setAsideFiles(), QStringList{kept});
    QCOMPARE(p.data().bytes(kept), bytes);
    QCOMPARE(p.data().bytes(file), bytes);
    const QStringList errors = p.f.prompts.texts(QStringLiteral("error"));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QDir::toNativeSeparators(p.data().path(file))),
             qPrintable(errors.first()));
    QVERIFY2(errors.first().contains(QStringLiteral("строк: %1").arg(count)), qPrintable(errors.first()));
    QVERIFY2(errors.first().contains(QDir::toNativeSeparators(p.data().path(kept))),
             qPrintable(errors.first()));

    // Saved without the line; the kept copy stays as it was.
    p.saveAll();
    QVERIFY(!p.data().bytes(file).contains(dropped));
    QCOMPARE(p.data().bytes(kept), bytes);
    QCOMPARE(p.f.prompts.texts(QStringLiteral("error")).size(), 1);
}

void TestSetAside::droppedLinesAreKeptOncePerContent()
{
    TempData d;
    FakePrompts prompts;
    const QDateTime when(QDate(2026, 12, 12), QTime(20, 15, 0));
    const QString path = d.path(QStringLiteral("userbase.csv"));
    d.put(QStringLiteral("userbase.csv"), "junk\r\n");
    QVERIFY(keepDroppedLines(path, 1, {&prompts, when}));
    QVERIFY(keepDroppedLines(path, 1, {&prompts, when.addSecs(60)}));
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(QDir(d.folder()).entryList({QStringLiteral("userbase.csv.*")}),
             QStringList{QStringLiteral("userbase.csv.unreadable-20261212-201500")});
    // Other content is kept again, under a name of its own.
    d.put(QStringLiteral("userbase.csv"), "more junk\r\n");
    QVERIFY(keepDroppedLines(path, 1, {&prompts, when}));
    QCOMPARE(prompts.calls.size(), 2);
    QCOMPARE(d.bytes(QStringLiteral("userbase.csv.unreadable-20261212-201500-2")),
             QByteArray("more junk\r\n"));
    // Nothing dropped, nothing kept.
    d.put(QStringLiteral("userbase.csv"), "other\r\n");
    QVERIFY(keepDroppedLines(path, 0, {&prompts, when}));
    QCOMPARE(prompts.calls.size(), 2);
}

void TestSetAside::fileThatCannotBeMovedIsNeverWrittenOver_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("day file") << kDay << withNul("\r\nСыр;30;7;9;0;110;;0;;07:00;;;;;;;;\r\n1%%\r\n");
    // The day has no readings: its save would remove the file.
    QTest::newRow("readings file") << "Анна/med/12.12.2026.txt" << withNul("08:00;Пульс;70;;\r\n");
    QTest::newRow("user base") << "userbase.csv" << withNul("Омлет;10;12;2;160;;0;;;;;;\r\n");
}

void TestSetAside::fileThatCannotBeMovedIsNeverWrittenOver()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    OpenedProfile p;
    p.data().put(file, bytes);
    p.data().put(QStringLiteral("copy_userbase.csv"), "Омлет;10;12;2;160;;0;;;;;;\r\n");
    {
        PinnedFile pin(p.data().path(file));
        if (!pin.ok())
            QSKIP("files cannot be made immutable here");
        p.open();
    }
    QCOMPARE(p.setAsideFiles(), QStringList());
    QCOMPARE(p.f.prompts.texts(QStringLiteral("error")).size(), 1);

    // It can be written again, but it is not: every save is refused and says why.
    p.f.ws.saveProfile(SaveReason::Close);
    if (file == QLatin1String("userbase.csv")) {
        // Nor is the copy of the previous user base replaced by it.
        QString error;
        QVERIFY(!saveUserBase(p.f.ws.products(), p.f.session.dataFolder, &error));
        QVERIFY2(error.contains(QStringLiteral("не будет перезаписан")), qPrintable(error));
        QCOMPARE(p.data().bytes(QStringLiteral("copy_userbase.csv")),
                 QByteArray("Омлет;10;12;2;160;;0;;;;;;\r\n"));
    } else {
        const QStringList errors = p.f.prompts.texts(QStringLiteral("error"));
        QCOMPARE(errors.size(), 2);
        QVERIFY2(errors.last().contains(QStringLiteral("не будет перезаписан")), qPrintable(errors.last()));
    }
    QCOMPARE(p.data().bytes(file), bytes);

    // Moved by the user: the next save writes the file anew.
    QVERIFY(QFile::rename(p.data().path(file), p.data().path(file + QStringLiteral(".old"))));
    p.saveAll();
    QCOMPARE(p.data().bytes(file + QStringLiteral(".old")), bytes);
    if (file != QStringLiteral("Анна/med/12.12.2026.txt"))
        QVERIFY(QFileInfo::exists(p.data().path(file)));
}

KK_TEST(TestSetAside)
#include "tst_setaside.moc"
