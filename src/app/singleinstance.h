#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace kk {

// One running copy per user: a newer copy asks the older one to save and quit, waits
// until it has gone, then takes its place. Carried by a local socket named after the
// user id that only this user can open; "HANDOVER 1" is the hand-over request, "SHOW" brings the main window
// back, "STATE" is answered with one line saying what the copy is doing (see setState).
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);

    static QString serverName();

    // Asks a running copy to hand over and waits (up to `timeoutMs`) until it has exited.
    // Returns whether a running copy answered.
    static bool requestHandOver(const QString& name, int timeoutMs = 30000);

    // Starts answering later copies.
    bool listen(const QString& name);
    // The answer to "STATE": "STARTING", "SELECTING" while the profile window waits,
    // "OPEN <profile>" once a profile is open.
    void setState(const QString& state) { m_state = state; }

Q_SIGNALS:
    void handOverRequested();
    void showRequested();

private:
    void onConnection();

    QLocalServer* m_server;
    QString m_state = QStringLiteral("STARTING");
};

} // namespace kk
