#pragma once

#include <QObject>

class QSocketNotifier;

namespace kk {

// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the event loop, so the open
// profile is saved when the desktop session or a terminal ends the program.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);

Q_SIGNALS:
    void quitRequested();

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace kk
