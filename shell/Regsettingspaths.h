#pragma once
// The system's two registry keys: the user's client key, under which every setting of the
// user, of windows, grids, filters and reports lives, and the machine-wide system key with the
// connection settings and the default interface language. The path functions only build text;
// whether the key exists is the caller's concern.
#include <QList>
#include <QString>

class QWidget;

// The base path, then "\" and the sub-key when it is not empty. The flag does not change the
// result.
QString GetClientRegistryPath(const QString& subKey = {}, bool forReading = false);
QString GetSystemRegistryPath(const QString& subKey = {}, bool forReading = false);

// The interface language to use by default: without a list (or with an empty one) the
// program's own language; with a list, "DefaultLocale" of the machine-wide key when it is one
// of the list's languages, else the program's own language. Never fails.
int GetDefaultLocale(const QList<int>* languages = nullptr);

// Tells the user, once for each damage, that the user's settings file was damaged, its
// unreadable settings reset, and where the damaged file is kept (a warning box over the owner).
void ReportDamagedUserSettings(QWidget* owner);
