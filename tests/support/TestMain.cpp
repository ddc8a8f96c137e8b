// The one main of every test program: a QApplication on the offscreen platform (unless a
// display is asked for), so widget tests and plain tests run alike. A test program never
// touches the hives and folders of the person running it: unless a test points them elsewhere,
// both registry hives, the common data folder, the user's secrets and the engine's lock folder
// live in a temporary folder of the process.
#include "platform/GroupBoxFrameStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers: the Firebird client keeps its character-set converters for the life of
// the process, which the leak check would take for a leak of every test that connects.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfbclient.so\n";
}
#endif

namespace {

void setDefault(const char* name, const QString& value)
{
    if (!std::getenv(name))
        setenv(name, value.toLocal8Bit().constData(), 1);
}

}

int main(int argc, char** argv)
{
    // CTest lists the tests by running the program without the tests' environment.
    setDefault("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    // Helper processes that a test starts inherit the folder of their parent.
    QTemporaryDir sandbox(QDir::tempPath() + QStringLiteral("/rz-tests-XXXXXX"));
    if (sandbox.isValid()) {
        setDefault("RZ_REGISTRY_USER", sandbox.filePath(QStringLiteral("user.reg")));
        setDefault("RZ_REGISTRY_MACHINE", sandbox.filePath(QStringLiteral("machine.reg")));
        setDefault("RZ_COMMON_APPDATA", sandbox.filePath(QStringLiteral("common")));
        setDefault("RZ_USER_SECRETS", sandbox.filePath(QStringLiteral("secrets")));
        // Databases of a test program are its own: its lock folder needs no other account's.
        if (!std::getenv("FIREBIRD_LOCK") && QDir().mkpath(sandbox.filePath(QStringLiteral("firebird-lock"))))
            setDefault("FIREBIRD_LOCK", sandbox.filePath(QStringLiteral("firebird-lock")));
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The windows under test draw in the program's widget style.
    platform::UseWidgetStyle(platform::WidgetStyleName());
    return RUN_ALL_TESTS();
}
