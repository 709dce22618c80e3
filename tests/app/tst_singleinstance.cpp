// The single-instance socket: its name and who may open it.
#include "app/singleinstance.h"
#include "support/testregistry.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <unistd.h>

using namespace kk;

namespace {

// Sets an environment variable (or removes it) for the scope of a test.
class EnvScope {
public:
    EnvScope(const char* name, const std::optional<QByteArray>& value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvScope()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<QByteArray> m_old;
};

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nameIsTheUserId_data();
    void nameIsTheUserId();
    void onlyTheUserOpensTheSocket();
};

void TestSingleInstance::nameIsTheUserId_data()
{
    QTest::addColumn<std::optional<QByteArray>>("user");
    QTest::addColumn<QByteArray>("home");
    // Two users whose homes end in the same folder name, without USER (a session started
    // by a service, a test run) or with the same USER (one copied from another account).
    QTest::newRow("no USER, /home/ivan") << std::optional<QByteArray>() << QByteArray("/home/ivan");
    QTest::newRow("no USER, /srv/ivan") << std::optional<QByteArray>() << QByteArray("/srv/ivan");
    QTest::newRow("USER ivan") << std::optional<QByteArray>("ivan") << QByteArray("/home/ivan");
    QTest::newRow("empty USER, root home") << std::optional<QByteArray>("") << QByteArray("/");
}

void TestSingleInstance::nameIsTheUserId()
{
    QFETCH(std::optional<QByteArray>, user);
    QFETCH(QByteArray, home);
    const EnvScope userScope("USER", user);
    const EnvScope homeScope("HOME", home);
    QCOMPARE(SingleInstance::serverName(), QStringLiteral("MavoMutex-%1").arg(::getuid()));
}

// Another user must not make this copy hand over or show itself.
void TestSingleInstance::onlyTheUserOpensTheSocket()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("MavoMutex-test"));
    SingleInstance instance;
    QVERIFY(instance.listen(path));
    const QFileInfo socket(path);
    QVERIFY(socket.exists());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(socket.permissions() & others, QFile::Permissions());
    QVERIFY(socket.permissions() & QFile::WriteOwner);
}

KK_TEST(TestSingleInstance)
#include "tst_singleinstance.moc"
