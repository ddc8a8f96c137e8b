// Creating databases from schema scripts: the built-in scripts make a complete database, and a
// broken statement is reported with its script and line and leaves no file behind.
#include "support/SchemaTestDatabase.h"

#include "db/SchemaInfo.h"
#include "db/SchemaRunner.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace dbtest;

TEST(SchemaRunner, BuiltInScriptsCreateTheCurrentSchema)
{
    // Each assertion reads the finished database through a new connection, so it sees only what
    // the script run committed.
    auto database = Connect(SharedSchemaDatabase());
    EXPECT_EQ(db::DatabaseSchemaVersion(*database), db::kSchemaVersion);

    auto tr = StartTransaction(*database);
    // Firebird keeps names in its system tables as blank-padded CHAR columns, so without TRIM the
    // text would come back longer than the literal. RDB$DATABASE holds exactly one row, which is
    // why it also serves below as the source of single-value selects.
    EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE")).toString(),
              QStringLiteral("UTF8"));
    EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT TRIM(RDB$OWNER_NAME) FROM RDB$RELATIONS "
                                         "WHERE RDB$RELATION_NAME = 'SYS_REG_KEYS'")).toString(),
              QStringLiteral("REVIROZE"));
    // Program units the client checks at start.
    EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT UNIT_VERSION_NUM FROM SYS_PROGRAM_UNITS WHERE UNIT_SYS_CODE=:CODE"),
                     {QStringLiteral("CL004")}).toInt(), 1000);
    EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT UNIT_VERSION_NUM FROM SYS_PROGRAM_UNITS WHERE UNIT_SYS_CODE=:CODE"),
                     {QStringLiteral("ORIG2")}).toInt(), 1);
}

// Users read these descriptions in the messages about records still referenced.
TEST(SchemaRunner, EveryTableHasAUserReadableDescription)
{
    auto database = Connect(SharedSchemaDatabase());
    auto tr = StartTransaction(*database);
    TIBSQL sql(database.get(), tr.get());
    // Lists the user tables that lack a description. System tables are dropped by the flag (null
    // counts as 0) and views by their BLR. Only a row for the table itself counts, one without a
    // part name, and a description made of blanks trims to length 0, so its table is still listed.
    sql.SetSQLText(QStringLiteral(
        "SELECT TRIM(R.RDB$RELATION_NAME) FROM RDB$RELATIONS R "
        "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL "
        "AND NOT EXISTS (SELECT 1 FROM SYS_PHISICAL_OBJECTS_VIEW O "
        "  WHERE UPPER(O.PHIS_OBJECT_NAME) = R.RDB$RELATION_NAME AND O.PHIS_OBJECT_PART_NAME IS NULL "
        "  AND CHAR_LENGTH(TRIM(O.PHIS_OBJECT_DESCRIPTION)) > 0)"));
    sql.ExecQuery();
    // The names are gathered first so that one failing run prints every table still to be
    // described.
    QStringList undescribed;
    for (; !sql.Eof(); sql.Next())
        undescribed << sql.Fields(0).AsString();
    EXPECT_TRUE(undescribed.isEmpty()) << undescribed.join(u' ').toStdString();

    // The lookup of the error handler finds a description by the table's name.
    EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT PHIS_OBJECT_DESCRIPTION FROM SYS_PHISICAL_OBJECTS_VIEW WHERE "
                                         "UPPER(PHIS_OBJECT_NAME)=:TABLENAME AND PHIS_OBJECT_PART_NAME IS NULL"),
                     {QStringLiteral("SYS_USERS")}).toString(),
              QStringLiteral("Користувачі системи"));
}

TEST(SchemaRunner, EveryScriptOfTheFolderIsCompiledIn)
{
    // Both lists are compared in order, not as sets. A script added to the folder but not built in
    // fails here, and so do built-in scripts that stand in another order than the sorted file
    // names.
    const QStringList onDisk = QDir(QStringLiteral(RZ_SCHEMA_SCRIPTS_DIR))
                                   .entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    QStringList compiled;
    for (const db::SchemaScript& script : db::BuiltInSchemaScripts())
        compiled << script.name;
    EXPECT_EQ(compiled, onDisk);
}

// The name becomes the suffix of the generated test's name, so it must be unique and made of
// letters, digits or underscores. The line counts from 1 within the broken script alone, not
// across the scripts run before it.
struct BrokenCase {
    const char* name;
    const char* script;
    int line;
};

class BrokenScript : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenScript, NamesScriptAndLineAndLeavesNoFile)
{
    testsupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("broken.fdb"));
    // The first script is valid and leaves table A with one row, ID 1. The broken scripts build on
    // that row, and the error has to name the second script although the first one ran before it.
    const QList<db::SchemaScript> scripts = {
        {QStringLiteral("010-first.sql"), QStringLiteral("CREATE TABLE A (ID INTEGER);\nINSERT INTO A VALUES (1);\n")},
        {QStringLiteral("020-second.sql"), QString::fromUtf8(GetParam().script)},
    };
    // FAIL returns from the test at once, so the check for a leftover file runs only after the
    // expected error was caught.
    try {
        db::CreateSchemaDatabase(path, scripts);
        FAIL() << "the broken statement was accepted";
    } catch (const db::ESchemaScriptError& e) {
        EXPECT_EQ(e.ScriptName(), QStringLiteral("020-second.sql"));
        EXPECT_EQ(e.Line(), GetParam().line);
        EXPECT_NE(e.IBErrorCode(), 0);
        EXPECT_FALSE(e.Reason().isEmpty());
        EXPECT_TRUE(e.Message().contains(QStringLiteral("020-second.sql"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(e.Reason()));
    }
    // Checked after the exception has unwound the run, when the half-made database must already be
    // gone.
    EXPECT_FALSE(QFileInfo::exists(path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScript,
    ::testing::Values(
        // Refused as the statement runs, after a PSQL block and comments with terminators.
        BrokenCase{"WhenRun",
                   "-- a comment; with a semicolon\n"
                   "SET TERM ^ ;\n"
                   "CREATE PROCEDURE P RETURNS (N INTEGER) AS\n"
                   "BEGIN\n"
                   "  SELECT COUNT(*) FROM A INTO :N;\n"
                   "  SUSPEND;\n"
                   "END^\n"
                   "SET TERM ; ^\n"
                   "\n"
                   "CREATE TABLE B (\n"
                   "  ID INTEGR);\n"
                   "CREATE TABLE C (ID INTEGER);\n",
                   10},
        // Refused only when the definitions are committed: the index meets duplicate rows.
        BrokenCase{"WhenCommitted",
                   "INSERT INTO A VALUES (1);\n"
                   "CREATE TABLE B (ID INTEGER);\n"
                   "CREATE UNIQUE INDEX UK_A ON A (ID);\n"
                   "CREATE TABLE C (ID INTEGER);\n",
                   3}),
    [](const auto& info) { return std::string(info.param.name); });

// Objects are committed as they are made, so later statements of the run can use them.
TEST(SchemaRunner, LaterStatementsUseWhatEarlierOnesMade)
{
    testsupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("chain.fdb"));
    // Each statement needs the one before it. Firebird lets data statements use a new table only
    // once its definition is committed, so a run that committed at the end would already fail at
    // the INSERT. The row starts as 7, the view reads 7, and the UPDATE stores 7 + 1 = 8.
    db::CreateSchemaDatabase(path, {{QStringLiteral("x.sql"),
                                     QStringLiteral("CREATE TABLE A (ID INTEGER);\n"
                                                    "INSERT INTO A VALUES (7);\n"
                                                    "CREATE VIEW V AS SELECT ID FROM A;\n"
                                                    "UPDATE A SET ID = (SELECT ID FROM V) + 1;\n")}});
    auto database = Connect(path);
    auto tr = StartTransaction(*database);
    EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT ID FROM V")).toInt(), 8);
}
