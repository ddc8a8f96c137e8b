#pragma once
// The start every bench of the system's windows makes: the engine prepared, a temporary folder
// holding the settings hives and a new schema database of the bench's name, opened and with its
// session registered as the bench's user. Bind it by parts:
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
