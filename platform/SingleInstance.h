#pragma once
// Keeps a program to one running instance per user. The first start holds a lock file and
// listens on a local socket named after the instance name and the user; a later start finds
// the lock held, asks the running instance over the socket to bring its window to the front,
// and is told to exit. A lock or socket left behind by a crashed instance does not block the
// next start: the lock of a dead process is taken over and the stale socket name removed.
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;
class QWidget;

namespace platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `name` is the instance name ("RoradozuroWFMutex"); the user's id is added to it.
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the first instance: it now owns the name until it is destroyed and
    // emits `activationRequested` whenever a later start asks. False when another instance
    // runs: it has been asked to activate its window (when it answers) and this start should
    // end. Calling it again after it returned true returns true.
    bool acquire();

    bool isPrimary() const { return primary_; }

    // The socket name used for the instance name (name, "-", user id).
    static QString serverName(const QString& name);
    // The lock file used for the instance name (in $XDG_RUNTIME_DIR, else the temporary folder).
    static QString lockFilePath(const QString& name);

    // Brings a window to the front: restores it when minimised, raises and activates it.
    static void bringToFront(QWidget* window);

signals:
    // A later start asked this instance to bring its main window to the front.
    void activationRequested();

private:
    void acceptConnections();
    void readRequest(QLocalSocket* socket);
    bool askRunningInstance();

    QString name_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    bool primary_ = false;
};

}
