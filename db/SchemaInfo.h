#pragma once
// Version of the schema that the scripts of this folder create, and the version a database
// records (table SYS_SCHEMA_VERSION).
class TIBDatabase;

namespace db {
inline constexpr int kSchemaVersion = 1;

// The highest version the connected database records; 0 when it records none. Raises EIBError
// when the table cannot be read.
int DatabaseSchemaVersion(TIBDatabase& database);
}
