#include "shell/Commontypes.h"

#include "shell/Regsettingspaths.h"

QString GetSettingsRegistryPath(bool, const QString& subPath, bool forReading)
{
    return GetClientRegistryPath(subPath, forReading);
}
