/*
 * Runs real server programs as child processes on loopback and reports one as started only while
 * it runs and its ports accept connections. The certificate comes first, because the SMTP servers
 * get its path as an argument and the dovecot configuration names it, so StartSmtp has to precede
 * startDovecot. Each start attempt writes newly picked ports into ports_, where Port() finds them,
 * and hands its process to processes_ for the destructor to end. Error keeps the output of the
 * last failed attempt and is emptied when a later one succeeds. Messages come back through files
 * in folder_, which TakeMessages reads and then deletes.
 */
#include "support/MailServersFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace mailtest {

namespace {

// Ports free at this moment, each a different one. Tests run side by side, so another process
// may still take one before its server binds it: a server that cannot start is started again on
// new ports.
std::vector<int> freePorts(int count)
{
    // Port 0 lets the system choose. The probes all keep listening until the function returns, so
    // no port can be handed out twice; their destruction then releases the ports for the servers.
    std::vector<std::unique_ptr<QTcpServer>> probes;
    std::vector<int> ports;
    for (int i = 0; i < count; ++i) {
        probes.push_back(std::make_unique<QTcpServer>());
        probes.back()->listen(QHostAddress::LocalHost, 0);
        ports.push_back(probes.back()->serverPort());
    }
    return ports;
}

constexpr int kStartAttempts = 5;

// Tries to connect again and again until something accepts. The deadline is checked only between
// tries, each of up to 200 ms plus a 50 ms pause, so the wait can run slightly past timeoutMs.
bool waitForPort(int port, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (socket.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    return false;
}

QString dataFile(const char* name)
{
    // RZ_MAIL_TEST_DATA has to be defined as a string literal by the build, since it is joined to
    // "/" at compile time.
    return QStringLiteral(RZ_MAIL_TEST_DATA "/") + QString::fromLatin1(name);
}

} // namespace

bool MailServers::Start()
{
    return StartSmtp() && startDovecot();
}

bool MailServers::startCertificate()
{
    QProcess openssl;
    // -nodes leaves the key without a passphrase, so the servers can load it unattended; the
    // subjectAltName matches the host name "localhost" that the tests connect to.
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=localhost",
                   "-addext", "subjectAltName=DNS:localhost", "-keyout", folder_.file("key.pem"), "-out",
                   CertificateFile()});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        Error = QStringLiteral("openssl: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
        return false;
    }
    return true;
}

bool MailServers::StartSmtp()
{
    if (!startCertificate())
        return false;
    const QString key = folder_.file("key.pem");
    // Each mode is a process of its own with its own port and folder: "tls" gives the server
    // "smtp-tls" and the folder "messages-smtp-tls".
    for (const char* mode : {"plain", "auth", "starttls", "tls"}) {
        const QString name = QStringLiteral("smtp-") + QString::fromLatin1(mode);
        if (!startPython(name, dataFile("smtp_server.py"),
                         {QString::fromLatin1(mode), kUser, kPassword, CertificateFile(), key, messagesFolder(name)}))
            return false;
    }
    if (!startPython("proxy", dataFile("connect_proxy.py"), {}))
        return false;
    return startPython("proxy-auth", dataFile("connect_proxy.py"), {kProxyUser, kProxyPassword});
}

QString MailServers::messagesFolder(const QString& server) const
{
    return folder_.path() + QStringLiteral("/messages-") + server;
}

std::vector<QJsonObject> MailServers::TakeMessages(const QString& server)
{
    std::vector<QJsonObject> messages;
    QDir folder(messagesFolder(server));
    // Sorted by file name, so the oldest-first order rests on the names the SMTP server script
    // gives its files.
    for (const QString& name : folder.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
        const QString file = folder.filePath(name);
        QProcess reader;
        reader.start(QStringLiteral("/usr/bin/python3"), {dataFile("read_message.py"), file});
        reader.waitForFinished(30000);
        QJsonObject message = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
        // An empty object means the reader printed no usable JSON; its error output then goes to
        // the test in place of the message.
        if (message.isEmpty())
            message.insert(QStringLiteral("error"), QString::fromLocal8Bit(reader.readAllStandardError()));
        // Dropping the four characters of ".eml" gives the envelope's name: "a.eml" goes with
        // "a.json". Without that file the message simply has no "envelope" key.
        const QString envelopeFile = file.chopped(4) + QStringLiteral(".json");
        QFile envelope(envelopeFile);
        if (envelope.open(QIODevice::ReadOnly))
            message.insert(QStringLiteral("envelope"), QJsonDocument::fromJson(envelope.readAll()).object());
        envelope.close();
        QFile::remove(file);
        QFile::remove(envelopeFile);
        messages.push_back(message);
    }
    return messages;
}

bool MailServers::startPython(const QString& name, const QString& script, const QStringList& args)
{
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        ports_[name] = freePorts(1).front();
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(QStringLiteral("/usr/bin/python3"), QStringList{script, QString::number(Port(name))} + args);
        QElapsedTimer timer;
        timer.start();
        // The 20 seconds are one budget for the whole loop: after 12 seconds the next wait lasts
        // at most 8. A process that ends early breaks the loop at once.
        while (timer.elapsed() < 20000 && !process->readAllStandardOutput().contains("READY"))
            if (!process->waitForReadyRead(20000 - int(timer.elapsed())) && process->state() != QProcess::Running)
                break;
        // The running state is tested first, so a dead process costs no wait for its port.
        const bool ready = process->state() == QProcess::Running && waitForPort(Port(name), 5000);
        if (!ready)
            Error = name + QStringLiteral(": ") + QString::fromLocal8Bit(process->readAllStandardError());
        // A failed attempt's process is kept as well, and the destructor ends it.
        processes_.push_back(std::move(process));
        if (ready) {
            Error.clear();
            return true;
        }
    }
    return false;
}

bool MailServers::startDovecot()
{
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        // All four ports come from one call, which guarantees that they differ; separate calls
        // could return the same one again.
        const std::vector<int> ports = freePorts(4);
        ports_[QStringLiteral("pop3")] = ports[0];
        ports_[QStringLiteral("pop3s")] = ports[1];
        ports_[QStringLiteral("imap")] = ports[2];
        ports_[QStringLiteral("imaps")] = ports[3];
        if (startDovecotOnce()) {
            Error.clear();
            return true;
        }
    }
    return false;
}

// Makes one attempt with the ports already in ports_, rewriting the configuration for them. The
// certificate must exist by now.
bool MailServers::startDovecotOnce()
{
    const QString root = folder_.path() + QStringLiteral("/dovecot");
    QDir().mkpath(root + QStringLiteral("/run"));
    QDir().mkpath(root + QStringLiteral("/mail"));
    // As root the servers run under the package's own accounts; otherwise under the caller's.
    const bool asRoot = geteuid() == 0;
    const passwd* internal = asRoot ? getpwnam("dovecot") : getpwuid(geteuid());
    const passwd* login = asRoot ? getpwnam("dovenull") : getpwuid(geteuid());
    if (!internal || !login) {
        Error = QStringLiteral("dovecot: no accounts for the servers");
        return false;
    }
    QFile users(root + QStringLiteral("/users"));
    users.open(QIODevice::WriteOnly);
    users.write((kUser + QStringLiteral(":{PLAIN}") + kPassword + QStringLiteral("\n")).toUtf8());
    users.close();
    // The first arg call fills %1 to %5 together; each later one replaces the lowest marker left,
    // so their order must follow %6 to %11: the uid goes to %6, the "pop3s" port to %11. %u is no
    // marker for Qt and reaches dovecot as its user name variable. The "<" before %2 and %3 makes
    // dovecot read the file's content.
    const QString config = QStringLiteral(R"(base_dir = %1/run
state_dir = %1/state
log_path = %1/log
instance_name = rz-mail-test
protocols = imap pop3
listen = 127.0.0.1
ssl = yes
ssl_cert = <%2
ssl_key = <%3
disable_plaintext_auth = no
auth_mechanisms = plain login
auth_failure_delay = 0
login_trusted_networks = 127.0.0.0/8
default_internal_user = %4
default_login_user = %5
first_valid_uid = 1
passdb {
  driver = passwd-file
  args = scheme=PLAIN username_format=%u %1/users
}
userdb {
  driver = static
  args = uid=%6 gid=%7 home=%1/mail/%u
}
mail_location = maildir:%1/mail/%u
service imap-login {
  inet_listener imap {
    port = %8
  }
  inet_listener imaps {
    port = %9
    ssl = yes
  }
}
service pop3-login {
  inet_listener pop3 {
    port = %10
  }
  inet_listener pop3s {
    port = %11
    ssl = yes
  }
}
service stats {
  inet_listener http {
    port = 0
  }
}
)")
                               .arg(root, CertificateFile(), folder_.file("key.pem"),
                                    QString::fromLocal8Bit(internal->pw_name), QString::fromLocal8Bit(login->pw_name))
                               .arg(internal->pw_uid)
                               .arg(internal->pw_gid)
                               .arg(Port("imap"))
                               .arg(Port("imaps"))
                               .arg(Port("pop3"))
                               .arg(Port("pop3s"));
    QFile file(root + QStringLiteral("/dovecot.conf"));
    file.open(QIODevice::WriteOnly);
    file.write(config.toUtf8());
    file.close();
    // The servers read their files under their own accounts.
    QProcess chmod;
    // Has to come after the files are written and before dovecot starts. The capital X adds search
    // permission to folders without making plain files executable.
    chmod.start(QStringLiteral("chmod"), {"-R", "a+rwX", folder_.path()});
    chmod.waitForFinished();

    auto process = std::make_unique<QProcess>();
    // -F keeps dovecot in the foreground, so this QProcess is the master itself and a later
    // terminate reaches it.
    process->start(QStringLiteral("/usr/sbin/dovecot"), {"-F", "-c", root + QStringLiteral("/dovecot.conf")});
    bool ready = process->waitForStarted(5000);
    for (const char* name : {"pop3", "pop3s", "imap", "imaps"})
        ready = ready && waitForPort(Port(name), 10000);
    // A port taken by another process answers too, while the server that could not bind it ends.
    ready = ready && !process->waitForFinished(200);
    if (!ready) {
        // log_path sends dovecot's messages to this file, so the error needs it besides the
        // standard error output.
        QFile log(root + QStringLiteral("/log"));
        log.open(QIODevice::ReadOnly);
        Error = QStringLiteral("dovecot: ") + QString::fromLocal8Bit(process->readAllStandardError())
                + QString::fromLocal8Bit(log.readAll());
    }
    if (!ready) {
        // The next attempt uses the same base_dir, so this process has to be gone before it.
        process->kill();
        process->waitForFinished(2000);
    }
    processes_.push_back(std::move(process));
    return ready;
}

MailServers::~MailServers()
{
    for (auto& process : processes_) {
        // terminate lets dovecot's master stop its own children; kill is the fallback after 5
        // seconds. folder_ still exists here, since members are destroyed only after this body.
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(2000);
        }
    }
}

} // namespace mailtest
