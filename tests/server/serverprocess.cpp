/*
 * Starts the server binary as a child process on a store, which is a sqlite file in m_dir unless
 * MAVO_TEST_DB names one, and learns its port from the first line of its output. HTTP clients and
 * the account command then use that port and that store. start() stops any earlier process first,
 * kill() expects a started process, and the destructor stops the server.
 */
#include "serverprocess.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace mavo::test {

ServerProcess::ServerProcess()
{
    const QByteArray given = qgetenv("MAVO_TEST_DB");
    m_store = given.isEmpty() ? "sqlite:" + m_dir.filePath(QStringLiteral("server.sqlite")).toStdString()
                              : given.toStdString();
}

ServerProcess::~ServerProcess()
{
    stop();
}

void ServerProcess::stop()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        // The server is asked to end first and is killed only if it is still running after five
        // seconds.
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
}

bool ServerProcess::start(const QStringList& extra)
{
    stop();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Port 0 lets the server pick a free port, which it reports on its first output line.
    QStringList args{QStringLiteral("--db"), QString::fromStdString(m_store), QStringLiteral("--port"),
                     QStringLiteral("0")};
    args += extra;
    m_process->start(QStringLiteral(MAVO_SERVER_BINARY), args);
    if (!m_process->waitForStarted(10000))
        return false;
    QByteArray out;
    // Output can arrive in pieces, so reading continues until a whole line is in.
    while (!out.contains('\n')) {
        if (!m_process->waitForReadyRead(10000))
            return false;
        out += m_process->readAllStandardOutput();
    }
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^listening on (\\d+)\n")).match(QString::fromUtf8(out));
    // If the first line is not "listening on N", the port stays 0 and start() reports failure.
    m_port = m.hasMatch() ? m.captured(1).toInt() : 0;
    return m_port > 0;
}

void ServerProcess::kill()
{
    m_process->kill();
    m_process->waitForFinished(5000);
}

std::unique_ptr<httplib::Client> ServerProcess::client() const
{
    auto c = std::make_unique<httplib::Client>("127.0.0.1", m_port);
    c->set_default_headers({{"User-Agent", "Mavo-Soft"},
                            {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"}});
    c->set_read_timeout(30, 0);
    c->set_write_timeout(30, 0);
    return c;
}

QString ServerProcess::storeFile() const
{
    const QString store = QString::fromStdString(m_store);
    // "sqlite:/t/server.sqlite" gives "/t/server.sqlite"; a store of any other kind gives an empty
    // string.
    return store.startsWith(QLatin1String("sqlite:")) ? store.mid(7) : QString();
}

ServerProcess::Keys ServerProcess::addAccount(const std::string& email) const
{
    QProcess p;
    p.start(QStringLiteral(MAVO_SERVER_BINARY),
            {QStringLiteral("--db"), QString::fromStdString(m_store), QStringLiteral("account"),
             QStringLiteral("add"), QString::fromStdString(email)});
    Keys keys;
    // On a timeout the keys are returned without an exit code or key values filled in.
    if (!p.waitForFinished(20000))
        return keys;
    keys.exitCode = p.exitCode();
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const auto key = [&](const QString& label) {
        // This matches "label: value" anywhere in the output and takes the value up to the next
        // whitespace.
        const QRegularExpressionMatch m = QRegularExpression(label + QStringLiteral(": (\\S+)")).match(out);
        return m.hasMatch() ? m.captured(1).toStdString() : std::string();
    };
    keys.phone = key(QStringLiteral("phone synchronisation key"));
    keys.computer = key(QStringLiteral("computer account key"));
    return keys;
}

std::string unique(const std::string& stem)
{
    // The suffix is a random number below 10^12, so it has at most 12 digits.
    return stem + std::to_string(QRandomGenerator::global()->generate64() % 1000000000000ULL);
}

} // namespace mavo::test
