#pragma once
// The database a fresh machine starts with. When no file stands at the path, one is made from
// the built-in schema scripts and the operating-system account that runs the program is
// registered in it as the first user, with full rights, so the first start passes the
// connection registration. A file that exists is never touched: the new database is made under
// a temporary name beside it and renamed into place only when complete, so a crash leaves no
// half-made file at the real path, and a file another start put there first wins. The
// temporary files of a start that died on the way are removed by the next one; those of a start
// still at work are left alone (every start creating holds a shared lock on the folder, and only
// a start that gets the folder to itself removes them).
#include "db/SchemaRunner.h"
#include "platform/ResourceString.h"

#include <QString>

class TIBDatabase;

namespace db {

extern const ResourceString _strDatabaseFolderNotCreated;
extern const ResourceString _strDatabaseFolderNotWritable;
extern const ResourceString _strDatabaseNotPlaced;

// The data folder's "Database/roradozuro.fdb": where the client looks for its database when
// the machine's settings name none. The data folder is the common application data folder
// followed by "Veltrano/Roradozuro/Solovar".
QString DefaultDatabasePath();

// Returns true when it created the database, false when a file was already there.
// Raises ESchemaScriptError, EIBError or Exception when the database cannot be made; a folder
// that cannot be made or written, and the engine's known file errors, are an Exception whose
// message says where and why.
bool EnsureDefaultDatabase(const QString& path);
// The same from the given scripts.
bool EnsureDefaultDatabase(const QString& path, const QList<SchemaScript>& scripts);

// Registers loginName as an active user with full rights in a connected database; the
// composite name is displayName, or the login when that is empty.
void RegisterFullRightsUser(TIBDatabase& database, const QString& loginName,
                            const QString& displayName);

}
