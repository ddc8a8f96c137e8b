#pragma once
// A new database with the system's schema for the benches that measure its windows and
// procedures, opened by the bench's connection.
#include <QString>

class TIBDatabase;

// Creates the schema database at the path and opens db on it.
void OpenSchemaBenchDatabase(TIBDatabase& db, const QString& path);
// Journal 1 ("Б") with the appeals 1 .. appeals of 2027, five minutes apart, from a thousand
// declarants, each appeal with one question.
void FillBenchAppeals(TIBDatabase& db, int appeals);
