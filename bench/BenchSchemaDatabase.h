#pragma once
// A new database with the system's schema for the benches that measure its windows and
// procedures, opened by the bench's connection.
#include <QString>

class TIBDatabase;

// Creates the schema database at the path and opens db on it.
void OpenSchemaBenchDatabase(TIBDatabase& db, const QString& path);
