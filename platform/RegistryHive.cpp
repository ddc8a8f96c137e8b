#include "platform/RegistryHive.h"

#include "platform/RegistryExportFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rz::registry {

namespace {

std::function<void()>& beforeRenameHook()
{
    static std::function<void()> hook;
    return hook;
}

QString systemError(const QString& what)
{
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

constexpr mode_t kMachineHiveMode = 0664;

// Holds an exclusive flock on the hive's lock file for its lifetime.
class HiveLock {
public:
    explicit HiveLock(const QString& lockPath, mode_t mode)
    {
        fd_ = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, mode);
        if (fd_ < 0)
            return;
        // The mode without the process's file-creation mask; refused on another's lock, which
        // already has it.
        [[maybe_unused]] const int changed = ::fchmod(fd_, mode);
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~HiveLock()
    {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_UN);
            ::close(fd_);
        }
    }
    bool held() const { return fd_ >= 0; }
    HiveLock(const HiveLock&) = delete;
    HiveLock& operator=(const HiveLock&) = delete;

private:
    int fd_ = -1;
};

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

}

Hive& Hive::get(HiveId id)
{
    static Hive user(HiveId::CurrentUser);
    static Hive machine(HiveId::LocalMachine);
    return id == HiveId::CurrentUser ? user : machine;
}

void Hive::resetAll()
{
    get(HiveId::CurrentUser).reset();
    get(HiveId::LocalMachine).reset();
}

void Hive::setBeforeRenameHook(std::function<void()> hook)
{
    beforeRenameHook() = std::move(hook);
}

Hive::~Hive()
{
    if (!pending_.isEmpty()) {
        QString error;
        if (!save(&error))
            qWarning("registry: unsaved changes of %s lost: %s", qPrintable(path_), qPrintable(error));
    }
}

void Hive::reset()
{
    path_.clear();
    encodedPath_.clear();
    ++generation_;
    loaded_ = false;
    damaged_ = false;
    damagedCopy_.clear();
    newCopies_.clear();
    stamp_ = FileStamp{};
    root_ = Key{};
    pending_.clear();
}

QString Hive::rootName() const
{
    return id_ == HiveId::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER")
                                      : QStringLiteral("HKEY_LOCAL_MACHINE");
}

QString Hive::filePath()
{
    if (!path_.isEmpty())
        return path_;
    const char* variable = id_ == HiveId::CurrentUser ? "RZ_REGISTRY_USER" : "RZ_REGISTRY_MACHINE";
    path_ = qEnvironmentVariable(variable);
    if (!path_.isEmpty())
        return path_;
    if (id_ == HiveId::LocalMachine)
        path_ = QStringLiteral("/var/lib/veltrano/machine.reg");
    else {
        QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (config.isEmpty() || !QDir::isAbsolutePath(config))
            config = QDir::homePath() + QStringLiteral("/.config");
        path_ = config + QStringLiteral("/veltrano/user.reg");
    }
    return path_;
}

bool Hive::writable()
{
    const QFileInfo file(filePath());
    if (file.exists())
        return file.isFile() && ::access(QFile::encodeName(file.absoluteFilePath()).constData(), W_OK) == 0
               && ::access(QFile::encodeName(file.absolutePath()).constData(), W_OK | X_OK) == 0;
    QString folder = file.absolutePath();
    while (!QFileInfo::exists(folder)) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return false;
        folder = parent;
    }
    return QFileInfo(folder).isDir()
           && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

Hive::FileStamp Hive::stampOfFile()
{
    struct stat st {};
    FileStamp s;
    // Every use of the tree checks the file: the path is encoded once.
    if (encodedPath_.isEmpty())
        encodedPath_ = QFile::encodeName(filePath());
    if (::stat(encodedPath_.constData(), &st) != 0)
        return s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctimeNs = std::int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

void Hive::refresh()
{
    if (!loaded_ || stampOfFile() != stamp_)
        reload();
}

void Hive::reload()
{
    Key fresh;
    FileStamp stamp;
    damaged_ = false;
    damagedCopy_.clear();
    QFile file(filePath());
    if (file.open(QIODevice::ReadOnly)) {
        struct stat st {};
        if (::fstat(file.handle(), &st) == 0) {
            stamp.exists = true;
            stamp.device = st.st_dev;
            stamp.inode = st.st_ino;
            stamp.size = st.st_size;
            stamp.mtimeNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
            stamp.ctimeNs = std::int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
        }
        const QByteArray bytes = file.readAll();
        const QStringList problems = parseExportFile(bytes, rootName(), fresh,
                                                     fileTimeFromMSecs(stamp.mtimeNs / 1000000));
        if (!problems.isEmpty()) {
            damaged_ = true;
            qWarning("registry: %s: %s", qPrintable(path_), qPrintable(problems.join(QStringLiteral("; "))));
            keepDamagedCopy(bytes);
        }
    } else if (file.exists()) {
        damaged_ = true;
        stamp = stampOfFile();
        qWarning("registry: cannot read %s: %s", qPrintable(path_), qPrintable(file.errorString()));
    }
    const std::uint64_t now = fileTimeNow();
    for (const Change& change : pending_)
        applyChange(fresh, change, now);
    root_ = std::move(fresh);
    stamp_ = stamp;
    loaded_ = true;
    ++generation_;
}

Key& Hive::root()
{
    refresh();
    return root_;
}

bool Hive::apply(const QList<Change>& changes, bool saveNow, QString* error)
{
    refresh();
    const std::uint64_t now = fileTimeNow();
    ++generation_;
    for (const Change& change : changes) {
        applyChange(root_, change, now);
        pending_.append(change);
    }
    if (!saveNow && !savesAtOnce())
        return true;
    if (save(error))
        return true;
    pending_.remove(pending_.size() - changes.size(), changes.size());
    reload();
    return false;
}

bool Hive::save(QString* error)
{
    if (pending_.isEmpty())
        return true;
    QString reason;
    const QString path = filePath();
    const mode_t mode = id_ == HiveId::CurrentUser ? 0600 : kMachineHiveMode;
    bool ok = QDir().mkpath(QFileInfo(path).absolutePath());
    if (!ok)
        reason = QStringLiteral("cannot create the folder of %1").arg(path);
    if (ok) {
        HiveLock lock(path + QStringLiteral(".lock"), mode);
        ok = lock.held();
        if (!ok)
            reason = systemError(QStringLiteral("cannot lock %1.lock").arg(path));
        else {
            // Another process may have saved since we read: our changes go on top of its file.
            if (stampOfFile() != stamp_)
                reload();
            ok = writeFile(&reason);
            if (ok)
                pending_.clear();
        }
    }
    if (!ok && error)
        *error = reason;
    return ok;
}

void Hive::keepDamagedCopy(const QByteArray& bytes)
{
    const QString path = filePath();
    for (int n = 1; n <= 1000; ++n) {
        const QString copy = path + QStringLiteral(".damaged") + (n > 1 ? QStringLiteral(".%1").arg(n) : QString());
        QFile file(copy);
        if (file.open(QIODevice::ReadOnly)) {
            // This damage was kept already, by this process or another.
            if (file.size() == bytes.size() && file.readAll() == bytes) {
                damagedCopy_ = copy;
                return;
            }
            continue;
        }
        if (QFileInfo::exists(copy))
            continue;
        // Made only when no other process made it first; readable by whom the hive is.
        const mode_t mode = id_ == HiveId::CurrentUser ? 0600 : kMachineHiveMode;
        const int fd = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            qWarning("%s", qPrintable(systemError(QStringLiteral("registry: cannot keep %1").arg(copy))));
            return;
        }
        const bool written = (id_ == HiveId::CurrentUser || ::fchmod(fd, mode) == 0) && writeAll(fd, bytes)
                             && ::fsync(fd) == 0;
        if (::close(fd) != 0 || !written) {
            ::unlink(QFile::encodeName(copy).constData());
            qWarning("registry: cannot write %s", qPrintable(copy));
            return;
        }
        damagedCopy_ = copy;
        newCopies_ << copy;
        return;
    }
}

bool Hive::rewriteDamaged(QString* error)
{
    refresh();
    if (!damaged_)
        return true;
    if (!pending_.isEmpty())
        return save(error);
    QString reason;
    const QString path = filePath();
    HiveLock lock(path + QStringLiteral(".lock"), id_ == HiveId::CurrentUser ? 0600 : kMachineHiveMode);
    bool ok = lock.held();
    if (!ok)
        reason = systemError(QStringLiteral("cannot lock %1.lock").arg(path));
    else {
        if (stampOfFile() != stamp_)
            reload();
        ok = !damaged_ || writeFile(&reason);
    }
    if (!ok && error)
        *error = reason;
    return ok;
}

QStringList Hive::takeDamagedCopies()
{
    refresh();
    return std::exchange(newCopies_, {});
}

bool Hive::writeFile(QString* error)
{
    const QString path = filePath();
    // Temporary files are only written under the lock, so any found now were left by a writer
    // that died before its rename.
    const QFileInfo file(path);
    QDir folder = file.absoluteDir();
    for (const QString& stale : folder.entryList({file.fileName() + QStringLiteral(".tmp-*")}, QDir::Files))
        folder.remove(stale);
    const QByteArray bytes = writeExportFile(root_, rootName());
    QByteArray temp = QFile::encodeName(path + QStringLiteral(".tmp-XXXXXX"));
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        *error = systemError(QStringLiteral("cannot create a temporary file beside %1").arg(path));
        return false;
    }
    bool ok = (id_ == HiveId::CurrentUser || ::fchmod(fd, kMachineHiveMode) == 0) && writeAll(fd, bytes)
              && ::fsync(fd) == 0;
    if (!ok)
        *error = systemError(QStringLiteral("cannot write %1").arg(QFile::decodeName(temp)));
    if (::close(fd) != 0 && ok) {
        ok = false;
        *error = systemError(QStringLiteral("cannot write %1").arg(QFile::decodeName(temp)));
    }
    if (ok && beforeRenameHook())
        beforeRenameHook()();
    if (ok && damaged_ && damagedCopy_.isEmpty()) {
        // Lines we could not read would be lost by the rewrite: the file as it was is kept.
        QFile old(path);
        if (old.open(QIODevice::ReadOnly))
            keepDamagedCopy(old.readAll());
        ok = !damagedCopy_.isEmpty();
        if (!ok)
            *error = QStringLiteral("cannot keep a copy of the unreadable %1").arg(path);
    }
    if (ok && ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0) {
        ok = false;
        *error = systemError(QStringLiteral("cannot replace %1").arg(path));
    }
    if (!ok) {
        ::unlink(temp.constData());
        return false;
    }
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    stamp_ = stampOfFile();
    damaged_ = false;
    return true;
}

}
