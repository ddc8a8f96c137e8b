#include "shell/Commontypes.h"

#include "shell/Regsettingspaths.h"

QString GetSettingsRegistryPath(std::int32_t, const QString& subPath, bool forReading)
{
    return GetClientRegistryPath(subPath, forReading);
}
