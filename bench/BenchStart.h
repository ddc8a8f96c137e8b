#pragma once
// The starts the benches make: the engine prepared, a temporary folder and a new database in it,
// opened (the table BENCH of so many rows, or the system's schema of the bench's name). Bind a
// start by parts:
//   SchemaBenchRun run("incoming.fdb");
//   auto& [dir, path, db, session] = run;
#include "BenchDatabase.h"
#include "BenchSchemaDatabase.h"
#include "FirstScreenBench.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBDatabase.h"

#include <QTemporaryDir>

// The engine is prepared before the folder and the database exist.
struct PreparedBenchEngine {
    PreparedBenchEngine() { platform::PrepareFirebirdEnvironment(); }
};

// The table BENCH of rows 1 .. rows in "bench.fdb".
struct BenchTableDatabase : PreparedBenchEngine {
    explicit BenchTableDatabase(int rows) { CreateBenchDatabase(Db, Dir.filePath(QStringLiteral("bench.fdb")), rows); }
    QTemporaryDir Dir;
    TIBDatabase Db;
};

// The schema database alone, for the benches of parts that read no settings.
struct SchemaBenchDatabase : PreparedBenchEngine {
    explicit SchemaBenchDatabase(const char* databaseFile) : Path(Dir.filePath(QString::fromLatin1(databaseFile)))
    {
        OpenSchemaBenchDatabase(Db, Path);
    }
    QTemporaryDir Dir;
    QString Path;
    TIBDatabase Db;
};

// The benches of windows: the settings hives in the folder as well, and the session statement
// run once more and kept for the other drivers' connections.
struct SchemaBenchRun : PreparedBenchEngine {
    explicit SchemaBenchRun(const char* databaseFile)
    {
        UseBenchRegistry(Dir.path());
        Path = Dir.filePath(QString::fromLatin1(databaseFile));
        OpenSchemaBenchDatabase(Db, Path);
        Session = BenchSessionStatement();
        ExecuteBenchStatement(Db, Session);
    }
    QTemporaryDir Dir;
    QString Path;
    TIBDatabase Db;
    QString Session;
};
