/*
 * Starts the server binary as a child process, with a SQLite store in a temporary directory and
 * port 0. It takes the real port from the "listening on N" line the process prints. `addAccount`
 * runs a second invocation against the same store file and reads the keys from its output. Without
 * MAVO_SERVER_BINARY defined, `start` returns false and `addAccount` returns empty keys. The
 * destructor stops the process before the temporary directory is removed.
 */
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace kk::test {

// The real mavo-server on 127.0.0.1 with a free port and a throw-away SQLite store, for
// the tests of the program's exchange. Built only where the test knows the binary.
class LocalServer {
public:
    struct Keys {
        QString phone;
        QString computer;
    };

    // Asks the process to terminate and kills it if it has not exited within 5 s. The last wait
    // lets the kill take effect before members are destroyed.
    ~LocalServer()
    {
        if (m_process) {
            m_process->terminate();
            if (!m_process->waitForFinished(5000))
                m_process->kill();
            m_process->waitForFinished(2000);
        }
    }

    // False when the binary is missing or did not say it listens.
    bool start(const QStringList& extra = {})
    {
#ifdef MAVO_SERVER_BINARY
        m_process = std::make_unique<QProcess>();
        // Separate channels keep error output out of the standard output that is scanned for the
        // port.
        m_process->setProcessChannelMode(QProcess::SeparateChannels);
        m_process->start(
            QStringLiteral(MAVO_SERVER_BINARY),
            QStringList{QStringLiteral("--db"), store(), QStringLiteral("--port"), QStringLiteral("0")} +
                extra);
        if (!m_process->waitForStarted(5000))
            return false;
        QByteArray out;
        // Reads until the first newline arrives, or gives up after 10 s without output.
        while (!out.contains('\n') && m_process->waitForReadyRead(10000))
            out += m_process->readAllStandardOutput();
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("listening on (\\d+)")).match(QString::fromUtf8(out));
        // No match leaves the port at 0, which makes `start` report failure.
        m_port = m.hasMatch() ? m.captured(1).toInt() : 0;
        return m_port > 0;
#else
        return false;
#endif
    }

    QString address(const QString& scheme = QStringLiteral("http")) const
    {
        return scheme + QStringLiteral("://127.0.0.1:%1").arg(m_port);
    }

    // `account add EMAIL`: the keys it prints once.
    Keys addAccount(const QString& email) const
    {
        Keys keys;
#ifdef MAVO_SERVER_BINARY
        QProcess p;
        p.start(QStringLiteral(MAVO_SERVER_BINARY),
                {QStringLiteral("--db"), store(), QStringLiteral("account"), QStringLiteral("add"), email});
        if (!p.waitForFinished(20000))
            return keys;
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        // Finds the label followed by ": " and returns the next run of non-space characters.
        // "computer account key: abc" gives "abc"; an absent label gives an empty string.
        const auto key = [&](const QString& label) {
            const QRegularExpressionMatch m =
                QRegularExpression(label + QStringLiteral(": (\\S+)")).match(out);
            return m.hasMatch() ? m.captured(1) : QString();
        };
        keys.phone = key(QStringLiteral("phone synchronisation key"));
        keys.computer = key(QStringLiteral("computer account key"));
#endif
        return keys;
    }

private:
    QString store() const
    {
        // The file lies inside `m_dir`, so each LocalServer has its own store, removed with the
        // directory.
        return QStringLiteral("sqlite:") + m_dir.path() + QStringLiteral("/server.sqlite");
    }

    // Declared before `m_process`, so the process pointer is destroyed first and the directory
    // after it.
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};

} // namespace kk::test
