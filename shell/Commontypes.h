#pragma once
// Things every card and settings key shares: the settings path builder of the application
// settings and the common image list.
#include <QIcon>
#include <QList>
#include <QString>

#include <cstdint>

// The key of a settings sub-path; the same for the database store (storage kind 1), which names
// its keys by the registry's paths. Neither the storage kind nor the flag changes the result.
QString GetSettingsRegistryPath(std::int32_t storageKind, const QString& subPath, bool forReading);

// The images of the grids' coded columns (stages, overdue terms, originals), which forms and
// cards take by index; null until the main window stores its list, and again once it is gone.
const QList<QIcon>* GetCommonImageList();
void SetCommonImageList(const QList<QIcon>* images);
