#include "platform/CommonFolders.h"

#include <QDir>

namespace platform {

QString AbsolutePathFromEnvironment(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
}

QString CommonAppDataFolder()
{
    const QString overridden = AbsolutePathFromEnvironment("RZ_COMMON_APPDATA");
    return QDir::cleanPath(overridden.isEmpty() ? QStringLiteral("/var/lib") : overridden);
}

}
