#pragma once
// Things every card and settings key shares: the edit masks of date and time fields, the
// settings path builder of the application settings and the common image list.
#include <QIcon>
#include <QList>
#include <QString>

#include <cstdint>

// In the platform's edit-mask syntax: separators are not part of the text, an empty position
// shows as a blank.
inline constexpr const char* DateEditMask = "!99/99/9999;0; ";
inline constexpr const char* TimeEditMask = "!99:99:99;0; ";
inline constexpr const char* DateTimeEditMask = "!99/99/9999 !99:99:99;0; ";

// The key of a settings sub-path; the same for the database store (storage kind 1), which names
// its keys by the registry's paths. Neither the storage kind nor the flag changes the result.
QString GetSettingsRegistryPath(std::int32_t storageKind, const QString& subPath, bool forReading);

// The images of the grids' coded columns (stages, overdue terms, originals), which forms and
// cards take by index; null until the main window stores its list, and again once it is gone.
const QList<QIcon>* GetCommonImageList();
void SetCommonImageList(const QList<QIcon>* images);
