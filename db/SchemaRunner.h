#pragma once
// Creates a database from the schema scripts through the access layer, with no isql at run
// time. Consecutive definitions share a transaction that is committed before the next row
// change and at the end of each script, so every object exists before rows are written to it.
// A failing statement stops the run with ESchemaScriptError, which names the script, the line
// on which the statement begins and the engine's message; what the engine refuses only at a
// commit is found by running those definitions again one by one.
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QList>
#include <QString>

class TIBDatabase;

namespace db {

extern const ResourceString _strSchemaStatementFailed;
extern const ResourceString _strSchemaScriptsMissing;

// One script of the schema: its file name and its text.
struct SchemaScript {
    QString name;
    QString text;
};

// The failure of one statement of a schema script.
class ESchemaScriptError : public Exception {
public:
    ESchemaScriptError(const QString& scriptName, int line, const QString& reason, int ibErrorCode);

    const QString& ScriptName() const noexcept { return scriptName_; }
    int Line() const noexcept { return line_; }
    // The engine's message for the statement.
    const QString& Reason() const noexcept { return reason_; }
    int IBErrorCode() const noexcept { return ibErrorCode_; }

private:
    QString scriptName_;
    int line_;
    QString reason_;
    int ibErrorCode_;
};

// The scripts compiled into the program, in the order they run (by file name).
QList<SchemaScript> BuiltInSchemaScripts();

// Runs the scripts on a connected database.
void RunSchemaScripts(TIBDatabase& database, const QList<SchemaScript>& scripts);

// Creates the database file at path (which must not exist), owned by the database user that
// every client logs in as, runs the scripts on it and detaches. A failed run drops the file.
void CreateSchemaDatabase(const QString& path, const QList<SchemaScript>& scripts);
void CreateSchemaDatabase(const QString& path);

// The database user every client logs in as.
inline constexpr const char* kDatabaseUserName = "REVIROZE";

}
