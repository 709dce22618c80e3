#include "core/instancestate.h"

#include <QDeadlineTimer>
#include <QLocalSocket>

#include <unistd.h>

namespace kk {

QString instanceServerName()
{
    // The user id: names from the environment (USER, the home folder's last part) can be
    // missing or the same for two users, whose copies would then close each other.
    return QStringLiteral("MavoMutex-") + QString::number(::getuid());
}

QString askInstanceState(const QString& name, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return {};
    socket.write("STATE\n");
    socket.flush();
    const QDeadlineTimer deadline(timeoutMs);
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return {};
    }
    return QString::fromUtf8(socket.readLine()).trimmed();
}

QString openProfileOfState(const QString& state)
{
    static const QString open = QStringLiteral("OPEN ");
    return state.startsWith(open) ? state.mid(open.size()) : QString();
}

} // namespace kk
