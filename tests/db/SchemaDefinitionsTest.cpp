// Every object of the schema is defined once, in its final form: a reader of the scripts finds
// a table, view, procedure or trigger in one place and never has to know which of several
// definitions runs last. A definition is a CREATE, CREATE OR ALTER or RECREATE of the object, and
// an ALTER of a view's, procedure's, trigger's or function's body restates it too. Only an empty
// first form that a cycle of procedures needs may be followed by the object's body, and such an
// object is named in the check.
#include "db/SchemaRunner.h"
#include "db/SqlScript.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// "KIND NAME" of the objects declared empty first and given their body once later, because
// procedures that call each other need one of them to exist first, or because the lists of an
// earlier area read a record of a later one (the incoming document a task is given on). A
// procedure that calls only itself is created whole.
const QStringList kStubbedObjects = {QStringLiteral("PROCEDURE WF$GETINCOMINGDOCBRIEF")};

// "KIND NAME" of the object a statement defines, or an empty text. Tables and views share their
// names, as generators and sequences do.
QString definedObject(const QString& statement)
{
    static const QRegularExpression head(
        QStringLiteral("^(CREATE\\s+OR\\s+ALTER|RECREATE|CREATE|ALTER)\\s+"
                       "(?:UNIQUE\\s+)?(?:(?:ASC|ASCENDING|DESC|DESCENDING)\\s+)?"
                       "(TABLE|VIEW|PROCEDURE|TRIGGER|EXCEPTION|GENERATOR|SEQUENCE|DOMAIN|INDEX|FUNCTION)\\s+"
                       "(\"[^\"]+\"|[A-Z0-9_$]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = head.match(statement);
    if (!m.hasMatch())
        return {};
    const QString verb = m.captured(1).toUpper();
    QString kind = m.captured(2).toUpper();
    // ALTER TABLE, ALTER SEQUENCE, ALTER INDEX… change an object without restating it.
    if (verb == u"ALTER" && kind != u"VIEW" && kind != u"PROCEDURE" && kind != u"TRIGGER" && kind != u"FUNCTION")
        return {};
    if (kind == u"VIEW")
        kind = QStringLiteral("TABLE");
    else if (kind == u"GENERATOR")
        kind = QStringLiteral("SEQUENCE");
    QString name = m.captured(3);
    name = name.startsWith(u'"') ? name.mid(1, name.size() - 2) : name.toUpper();
    return kind + u' ' + name;
}

// The objects defined more than once, each as "KIND NAME: script:line, script:line"; a stubbed
// object only when defined more than twice.
QStringList restatedObjects(const QList<db::SchemaScript>& scripts, const QStringList& stubbed)
{
    QMap<QString, QStringList> places;
    for (const db::SchemaScript& script : scripts) {
        for (const db::SqlStatement& statement : db::SplitSqlScript(script.text)) {
            const QString object = definedObject(statement.text);
            if (object.isEmpty())
                continue;
            places[object] << script.name + u':' + QString::number(statement.line);
        }
    }
    QStringList restated;
    for (auto it = places.cbegin(); it != places.cend(); ++it) {
        if (it.value().size() > (stubbed.contains(it.key()) ? 2 : 1))
            restated << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    }
    return restated;
}

}

TEST(SchemaDefinitions, EveryObjectOfTheBuiltInScriptsIsDefinedOnce)
{
    const QList<db::SchemaScript> scripts = db::BuiltInSchemaScripts();
    ASSERT_FALSE(scripts.isEmpty());
    const QStringList restated = restatedObjects(scripts, kStubbedObjects);
    EXPECT_TRUE(restated.isEmpty()) << restated.join(u'\n').toStdString();

    // A stub named above that is no longer restated is a stale exception that would let a later
    // restatement through.
    const QStringList withoutStubs = restatedObjects(scripts, {});
    for (const QString& object : kStubbedObjects) {
        const bool stubbed = std::any_of(withoutStubs.cbegin(), withoutStubs.cend(),
                                         [&](const QString& r) { return r.startsWith(object + u':'); });
        EXPECT_TRUE(stubbed) << object.toStdString();
    }
}

struct DefinitionCase {
    const char* name;
    const char* first;   // text of 010-a.sql
    const char* second;  // text of 020-b.sql
    const char* restated;  // the report, empty when none
};

class SchemaDefinitionCheck : public ::testing::TestWithParam<DefinitionCase> {};

TEST_P(SchemaDefinitionCheck, FindsTheRestatements)
{
    const DefinitionCase& c = GetParam();
    const QList<db::SchemaScript> scripts = {
        {QStringLiteral("010-a.sql"), QString::fromUtf8(c.first)},
        {QStringLiteral("020-b.sql"), QString::fromUtf8(c.second)},
    };
    const QStringList stubbed = {QStringLiteral("PROCEDURE P")};
    EXPECT_EQ(restatedObjects(scripts, stubbed).join(u'\n'), QString::fromUtf8(c.restated));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SchemaDefinitionCheck,
    ::testing::Values(
        DefinitionCase{"ViewRestatedLater",
                       "CREATE TABLE T (ID INTEGER);\nCREATE VIEW V AS SELECT ID FROM T;\n",
                       "\ncreate or alter view v as select id from t;\n",
                       "TABLE V: 010-a.sql:2, 020-b.sql:2"},
        DefinitionCase{"ProcedureBodyAlteredLater",
                       "SET TERM ^ ;\nCREATE PROCEDURE Q AS BEGIN EXIT; END^\nSET TERM ; ^\n",
                       "SET TERM ^ ;\nALTER PROCEDURE Q AS BEGIN SUSPEND; END^\nSET TERM ; ^\n",
                       "PROCEDURE Q: 010-a.sql:2, 020-b.sql:2"},
        DefinitionCase{"IndexAndSequenceUnderTheirOtherWords",
                       "CREATE UNIQUE DESC INDEX IX ON T (ID);\nCREATE GENERATOR G;\n",
                       "CREATE INDEX IX ON T (ID);\nCREATE SEQUENCE G;\n",
                       "INDEX IX: 010-a.sql:1, 020-b.sql:1\nSEQUENCE G: 010-a.sql:2, 020-b.sql:2"},
        // A table changed without being restated, and names met only in comments and texts.
        DefinitionCase{"ChangesCommentsAndTextsAreNoDefinitions",
                       "CREATE TABLE T (ID INTEGER);\nCREATE SEQUENCE G;\n",
                       "ALTER TABLE T ADD N INTEGER;\nALTER SEQUENCE G RESTART WITH 5;\n"
                       "-- CREATE TABLE T (ID INTEGER);\n/* CREATE VIEW V AS SELECT 1 FROM T; */\n"
                       "INSERT INTO T (ID) VALUES (1);\nCOMMENT ON TABLE T IS 'CREATE TABLE T';\n",
                       ""},
        DefinitionCase{"StubGivenItsBodyInALaterScript",
                       "SET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN EXIT; END^\nSET TERM ; ^\n",
                       "SET TERM ^ ;\nALTER PROCEDURE P AS BEGIN EXECUTE PROCEDURE P; END^\nSET TERM ; ^\n",
                       ""},
        DefinitionCase{"StubRestatedAfterItsBody",
                       "SET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN EXIT; END^\n"
                       "ALTER PROCEDURE P AS BEGIN EXECUTE PROCEDURE P; END^\nSET TERM ; ^\n",
                       "SET TERM ^ ;\nCREATE OR ALTER PROCEDURE P AS BEGIN SUSPEND; END^\nSET TERM ; ^\n",
                       "PROCEDURE P: 010-a.sql:2, 010-a.sql:3, 020-b.sql:2"},
        DefinitionCase{"TwiceInOneScript",
                       "CREATE TABLE T (ID INTEGER);\nCREATE VIEW V AS SELECT ID FROM T;\n"
                       "RECREATE VIEW V AS SELECT ID + 1 AS ID FROM T;\n",
                       "",
                       "TABLE V: 010-a.sql:2, 010-a.sql:3"}),
    [](const auto& info) { return std::string(info.param.name); });
