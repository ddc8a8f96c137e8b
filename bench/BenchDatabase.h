#pragma once
// The table both speed checks read: BENCH with ten columns of the usual field types and a given
// number of rows, in a new database of a temporary folder.
#include <QString>

class TIBDatabase;

// Runs one statement (parameters are not looked for: ":I" of an EXECUTE BLOCK stays as it is)
// in a transaction of its own and commits it.
void ExecuteBenchStatement(TIBDatabase& db, const QString& sql);
// Creates the database at the path and fills BENCH with rows 1 .. rows.
void CreateBenchDatabase(TIBDatabase& db, const QString& path, int rows);
