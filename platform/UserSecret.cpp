#include "platform/UserSecret.h"

#include "platform/KnownFolders.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kSecretBytes = 32;

bool validSecret(const QByteArray& text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return hex.match(QString::fromLatin1(text)).hasMatch();
}

QByteArray randomSecret()
{
    QByteArray bytes(kSecretBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes.toHex();
}

QByteArray readSecret(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.read(128).trimmed();
    return validSecret(text) ? text : QByteArray();
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return ::fsync(fd) == 0;
}

// Makes the file with a fresh secret unless another process made it first; the secret the
// file holds afterwards.
QByteArray createSecret(const QString& folder, const QString& path)
{
    if (!QDir().mkpath(folder))
        return {};
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    const QByteArray secret = randomSecret();
    // Written under a private temporary name and linked into place, so a reader never sees a
    // half-written file and two makers agree on the first.
    const QString temporary = path + QStringLiteral(".%1.tmp").arg(::getpid());
    const int fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return {};
    const bool written = writeAll(fd, secret + '\n');
    ::close(fd);
    // The link fails when another process was first, or when a damaged file is in the way,
    // which is replaced.
    if (written && ::link(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0
        && readSecret(path).isEmpty())
        ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData());
    ::unlink(QFile::encodeName(temporary).constData());
    return readSecret(path);
}

} // namespace

QString UserSecretsFolder()
{
    const QString overridden = qEnvironmentVariable("RZ_USER_SECRETS");
    if (QDir::isAbsolutePath(overridden))
        return QDir::cleanPath(overridden);
    return UserDataHomeFolder() + QStringLiteral("/veltrano/secrets");
}

QByteArray UserSecret(const QString& name)
{
    static QMap<QString, QByteArray> processSecrets;
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plainName.match(name).hasMatch())
        return {};
    const QString folder = UserSecretsFolder();
    const QString path = folder + u'/' + name;
    QByteArray secret = readSecret(path);
    if (secret.isEmpty())
        secret = createSecret(folder, path);
    if (!secret.isEmpty())
        return secret;
    QByteArray& fallback = processSecrets[path];
    if (fallback.isEmpty())
        fallback = randomSecret();
    return fallback;
}

}
