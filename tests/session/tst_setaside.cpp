#include "core/setaside.h"
#include "foods/userbase.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"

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

    // What closing the profile and the next edit of the user table write.
    void saveAll()
    {
        f.ws.saveProfile(SaveReason::Close);
        saveUserBase(f.ws.products, f.session.dataFolder);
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
    QTest::newRow("user base with one product among junk")
        << "userbase.csv" << QByteArray("junk\r\nОмлет;10;12;2;160;;0;;;;;;\r\n");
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

KK_TEST(TestSetAside)
#include "tst_setaside.moc"
