#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QWidget>

#include <unistd.h>

namespace platform {

namespace {

// What a later start sends; anything else on the socket is ignored.
const QByteArray kActivateRequest = QByteArrayLiteral("activate\n");
constexpr int kConnectWaitMs = 2000;

QString RuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && QDir(runtime).exists())
        return runtime;
    return QDir::tempPath();
}

}

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), name_(name)
{
}

SingleInstance::~SingleInstance()
{
    if (server_)
        server_->close();
    if (lock_)
        lock_->unlock();
}

QString SingleInstance::serverName(const QString& name)
{
    return name + u'-' + QString::number(geteuid());
}

QString SingleInstance::lockFilePath(const QString& name)
{
    return RuntimeFolder() + u'/' + serverName(name) + QStringLiteral(".lock");
}

bool SingleInstance::acquire()
{
    if (primary_)
        return true;
    auto lock = std::make_unique<QLockFile>(lockFilePath(name_));
    // Only a dead owner makes a lock stale, never its age: a client runs for days.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        askRunningInstance();
        return false;
    }
    lock_ = std::move(lock);
    primary_ = true;

    // Holding the lock, any socket of that name is a leftover of a crashed instance.
    const QString socketName = serverName(name_);
    QLocalServer::removeServer(socketName);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    // Without the socket this instance still runs; later starts then only find the lock and
    // exit without activating anything, as when the running window cannot be found.
    server_->listen(socketName);
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        readRequest(socket);   // what arrived with the connection
    }
}

void SingleInstance::readRequest(QLocalSocket* socket)
{
    // One short request per connection; a peer that sends more is cut off.
    if (socket->bytesAvailable() > kActivateRequest.size() * 4) {
        socket->abort();
        return;
    }
    if (!socket->canReadLine())
        return;
    const QByteArray line = socket->readLine();
    socket->disconnectFromServer();
    if (line == kActivateRequest)
        emit activationRequested();
}

bool SingleInstance::askRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(serverName(name_));
    if (!socket.waitForConnected(kConnectWaitMs))
        return false;
    socket.write(kActivateRequest);
    const bool sent = socket.waitForBytesWritten(kConnectWaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectWaitMs);
    return sent;
}

void SingleInstance::bringToFront(QWidget* window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    else if (!window->isVisible())
        return;   // not shown yet (still starting): nothing to activate
    window->raise();
    window->activateWindow();
}

}
