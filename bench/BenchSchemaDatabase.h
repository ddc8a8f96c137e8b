#pragma once
// A new database with the system's schema for the benches that measure its windows and
// procedures, opened by the bench's connection.
#include <QString>

class TIBDatabase;

// Creates the schema database at the path and opens db on it, registered as the bench's user
// (USER_ID 1, with full rights).
void OpenSchemaBenchDatabase(TIBDatabase& db, const QString& path);

// The statement that registers a further connection to such a database (another driver's, a
// peer's) as the bench's user, as the client's registration writes its row.
QString BenchSessionStatement();

// Journal 1 ("Б") with the appeals 1 .. appeals of 2027, five minutes apart, from a thousand
// declarants, each appeal with one question.
void FillBenchAppeals(TIBDatabase& db, int appeals);
