#include <gtest/gtest.h>

#include "platform/SystemNames.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

TEST(SystemNames, UserNameComesFromThePasswordDatabaseNotTheEnvironment)
{
    const passwd* entry = getpwuid(geteuid());
    ASSERT_NE(entry, nullptr);
    const QByteArray savedUser = qgetenv("USER");
    const QByteArray savedLogName = qgetenv("LOGNAME");
    qputenv("USER", "somebody-else");
    qputenv("LOGNAME", "somebody-else");
    const QString name = platform::LocalUserName();
    const auto restore = [](const char* variable, const QByteArray& value) {
        value.isNull() ? qunsetenv(variable) : qputenv(variable, value);
    };
    restore("USER", savedUser);
    restore("LOGNAME", savedLogName);
    EXPECT_EQ(name, QString::fromLocal8Bit(entry->pw_name));
}

TEST(SystemNames, SessionOfTheProcessAndOfNoProcess)
{
    EXPECT_EQ(platform::ProcessSessionId(platform::CurrentProcessId()), std::uint32_t(getsid(0)));
    // In a container whose session leader lies outside the pid namespace the kernel answers 0,
    // so the id itself is not checked, only that it is the kernel's own answer.
    // Far above any process id the kernel hands out.
    EXPECT_EQ(platform::ProcessSessionId(0x7FFFFFF0u), 0u);
}

TEST(SystemNames, ComputerAndProgramNames)
{
    EXPECT_FALSE(platform::LocalComputerName().isEmpty());
    EXPECT_EQ(platform::LocalComputerName(), QSysInfo::machineHostName());
    EXPECT_EQ(platform::ProgramFileName(), QStringLiteral("rz_tests_os"));
    EXPECT_TRUE(platform::ProgramFilePath().endsWith(QStringLiteral("/rz_tests_os")));
}
