#pragma once
// The starts the benches make: the engine prepared, a temporary folder and a new database in it,
// opened (the table BENCH of so many rows, or the system's schema of the bench's name). Bind a
// start by parts:
//   SchemaBenchRun run("incoming.fdb");
//   auto& [dir, path, db, session] = run;
// or let the bench's main start it: RunSchemaBench(argc, argv, "incoming.fdb", [&](SchemaBenchRun& run) { … }).
#include "BenchDatabase.h"
#include "BenchSchemaDatabase.h"
#include "FirstScreenBench.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBDatabase.h"

#include <QFile>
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

// The settings hives in the folder and the database at the path, made with the schema unless
// it is a kept one opened as it is; answers the session statement, run once more on it for the
// other drivers' connections.
inline QString StartBenchRun(const QTemporaryDir& dir, TIBDatabase& db, const QString& path, bool make)
{
    UseBenchRegistry(dir.path());
    if (make) {
        OpenSchemaBenchDatabase(db, path);
    } else {
        db.SetDatabaseName(path);
        db.Params() = QStringList{QStringLiteral("user_name=REVIROZE"), QStringLiteral("password=bench"),
                                  QStringLiteral("lc_ctype=UTF8")};
        db.Open();
    }
    const QString session = BenchSessionStatement();
    ExecuteBenchStatement(db, session);
    return session;
}

// The benches of windows: the settings hives in the folder as well, and the session statement
// run once more and kept for the other drivers' connections.
struct SchemaBenchRun : PreparedBenchEngine {
    explicit SchemaBenchRun(const char* databaseFile)
        : Path(Dir.filePath(QString::fromLatin1(databaseFile))), Session(StartBenchRun(Dir, Db, Path, true))
    {
    }
    QTemporaryDir Dir;
    QString Path;
    TIBDatabase Db;
    QString Session;
};

// The benches that may keep their filled database between runs: the file the variable names is
// opened as it is when it exists; else the database is made there (in the folder when the
// variable is unset) and Fill says that the bench fills it.
struct KeptSchemaBenchRun : PreparedBenchEngine {
    KeptSchemaBenchRun(const char* variable, const char* databaseFile)
        : Kept(qEnvironmentVariable(variable)),
          Path(Kept.isEmpty() ? Dir.filePath(QString::fromLatin1(databaseFile)) : Kept),
          Fill(Kept.isEmpty() || !QFile::exists(Kept)), Session(StartBenchRun(Dir, Db, Path, Fill))
    {
    }
    QTemporaryDir Dir;
    QString Kept;
    QString Path;
    TIBDatabase Db;
    bool Fill = true;
    QString Session;
};
