#pragma once
// Whether the connection's application user has full rights. The office-wide data (the
// journals, the users and their rights, the own organisation, the global parameters, the formats
// of originals) are written by such users only: the database refuses the others' writes, and
// the windows of those data open read-only for them.
class TIBDatabase;

// Asked of the database in a short read transaction of its own; a database that is not there
// or does not answer gives no full rights.
bool CurrentUserHasFullRights(TIBDatabase* database);
