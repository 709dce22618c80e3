#include "app/singleinstance.h"

#include "core/instancestate.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace kk {

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), m_server(new QLocalServer(this))
{
    // Only the same user may ask this copy to hand over or show itself.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
}

QString SingleInstance::serverName()
{
    return instanceServerName();
}

bool SingleInstance::requestHandOver(const QString& name, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(2000))
        return false;
    socket.write("HANDOVER 1\n");
    socket.flush();
    socket.waitForBytesWritten(2000);
    // The older copy saves and exits; its end of the socket closes with the process.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::listen(const QString& name)
{
    if (m_server->listen(name))
        return true;
    // A socket left behind by a copy that crashed.
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

void SingleInstance::onConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine().trimmed();
                if (line == "HANDOVER 1")
                    Q_EMIT handOverRequested();
                else if (line == "SHOW")
                    Q_EMIT showRequested();
                else if (line == "STATE")
                    socket->write(m_state.toUtf8() + '\n');
            }
        });
    }
}

} // namespace kk
