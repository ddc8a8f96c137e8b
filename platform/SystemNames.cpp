/*
 * Asks the operating system for the names and numbers that identify this machine, user, session
 * and program. The functions share no state, so their order does not matter, and failures come
 * back as an empty text or 0.
 */
#include "platform/SystemNames.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <limits.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace platform {

QString LocalComputerName()
{
    // The zeroed buffer is one byte longer than the size passed on, so a host name cut to fit
    // still ends in a zero.
    char buffer[HOST_NAME_MAX + 1] = {};
    if (gethostname(buffer, sizeof buffer - 1) != 0)
        return {};
    return QString::fromLocal8Bit(buffer);
}

std::uint32_t CurrentProcessId()
{
    return static_cast<std::uint32_t>(getpid());
}

std::uint32_t ProcessSessionId(std::uint32_t processId)
{
    const pid_t session = getsid(static_cast<pid_t>(processId));
    return session < 0 ? 0 : static_cast<std::uint32_t>(session);
}

QString LocalUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is reported as success with a null result, so both are tested.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return {};
    return QString::fromLocal8Bit(found->pw_name);
}

QString ProgramFilePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // Before the application object exists the kernel still knows the program's file.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString ProgramFileName()
{
    return QFileInfo(ProgramFilePath()).fileName();
}

}
