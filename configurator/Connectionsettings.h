#pragma once
// The database connection of the whole system, as the configurator keeps it under the
// machine-wide system key (HKEY_LOCAL_MACHINE):
//   "Connections"            "DatabaseName"  the path of the database file the client opens
//   "Connections\Databases"  "ItemsCount"    the number of recent databases
//                            "Item0" ...     the recent databases, the last saved first
// At most five recent databases are written; as many as "ItemsCount" announces are read.
// The client reads "DatabaseName" alone, at its next start.
#include <QString>
#include <QStringList>

class TRegistry;
class TSettingsForm;

// The data folder shared by the users of the machine, made when missing; the program's folder
// when it cannot be made. The same folder as the client's.
QString GetCommonDataFolder();
// Where the client looks for its database when none is configured.
QString GetDefaultDatabaseName();

// Fills the window's database name box: the stored path (the equal item of the list chosen
// when there is one, letters compared without regard to case) or the default path, and the
// list of recent databases. A missing key or value is no error; a value of the wrong type
// raises ERegistryException.
void LoadConnectionSettings(TSettingsForm* form);

// Writes the box's text unchanged as "DatabaseName" and the list of recent databases: a typed
// path goes first, an item chosen from the list swaps places with the first item. False after a
// failure, which has been shown to the user; nothing is written when the machine-wide key
// cannot be written, and the box keeps what it held.
bool SaveConnectionSettings(TSettingsForm* form);

// Fills the list from "ItemsCount" and "Item0" ... of the key open in the registry; a missing
// item is passed over. Nothing happens without a registry or a list.
void ReadRegistryStringList(TRegistry* registry, QStringList* list);

// Writes at most maxCount entries as "Item0" ..., deletes the items of a longer old list and
// sets "ItemsCount". False, with nothing written, without a registry or a list.
bool WriteRegistryStringList(TRegistry* registry, const QStringList* list, int maxCount);
