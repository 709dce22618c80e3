#pragma once
// A real mavo-server process on 127.0.0.1 with an ephemeral port, over the store named by
// MAVO_TEST_DB (default: a SQLite file in a temporary folder).

#include <httplib.h>

#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace mavo::test {

class ServerProcess {
public:
    ServerProcess();
    ~ServerProcess();

    // Starts the server with extra arguments; false when it did not say it listens.
    bool start(const QStringList& extra = {});
    // SIGTERM, waiting for the end.
    void stop();
    // SIGKILL, as a crash or power loss would stop it.
    void kill();
    int port() const { return m_port; }
    std::unique_ptr<httplib::Client> client() const;
    // The store, as given to --db.
    const std::string& store() const { return m_store; }
    // The file of a SQLite store; empty for other back-ends.
    QString storeFile() const;

    // `account add EMAIL`: the printed phone and computer keys; empty on failure.
    struct Keys {
        std::string phone;
        std::string computer;
        int exitCode = -1;
    };
    Keys addAccount(const std::string& email) const;

private:
    QTemporaryDir m_dir;
    std::string m_store;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};

// A name no earlier run has used, so tests can share one store.
std::string unique(const std::string& stem);

} // namespace mavo::test
