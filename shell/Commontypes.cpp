/*
 * Forwards settings paths to GetClientRegistryPath and holds one process-wide pointer to an image
 * list that its owner must keep alive.
 */
#include "shell/Commontypes.h"

#include "shell/Regsettingspaths.h"

QString GetSettingsRegistryPath(std::int32_t, const QString& subPath, bool forReading)
{
    return GetClientRegistryPath(subPath, forReading);
}

namespace {
const QList<QIcon>* commonImages = nullptr;
}

const QList<QIcon>* GetCommonImageList()
{
    return commonImages;
}

void SetCommonImageList(const QList<QIcon>* images)
{
    commonImages = images;
}
