// Splitting schema scripts into statements as isql reads them.
#include "db/SqlScript.h"

#include <gtest/gtest.h>

using db::SplitSqlScript;
using db::SqlStatement;

namespace {

// The name becomes the suffix of the generated test's name, so it must be unique and free of
// blanks and punctuation.
struct SplitCase {
    const char* name;
    const char* script;
    // The text is expected without its terminator. The line counts from 1 and is where the
    // statement itself starts, after any comments and blank lines before it.
    std::vector<std::pair<const char*, int>> expected;  // text and line of each statement
};

class SqlScriptSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SqlScriptSplit, GivesStatementsWithTheirLines)
{
    const SplitCase& c = GetParam();
    const QList<SqlStatement> statements = SplitSqlScript(QString::fromUtf8(c.script));
    // Stops the test on a different count, since the loop indexes both lists by the same position.
    ASSERT_EQ(statements.size(), qsizetype(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(statements[qsizetype(i)].text.toStdString(), c.expected[i].first) << "statement " << i;
        EXPECT_EQ(statements[qsizetype(i)].line, c.expected[i].second) << "statement " << i;
    }
}

const SplitCase kCases[] = {
    {"Plain", "CREATE TABLE A (ID INTEGER);\nCREATE TABLE B (ID INTEGER);\n",
     {{"CREATE TABLE A (ID INTEGER)", 1}, {"CREATE TABLE B (ID INTEGER)", 2}}},
    {"LeadingCommentsAndBlankLines", "-- header; with a semicolon\n\n/* block;\n comment */\nSELECT 1 FROM RDB$DATABASE;",
     {{"SELECT 1 FROM RDB$DATABASE", 5}}},
    {"TerminatorInsideQuotes", "INSERT INTO T VALUES ('a;b', 'it''s;');\nSELECT \"x;y\" FROM T;",
     {{"INSERT INTO T VALUES ('a;b', 'it''s;')", 1}, {"SELECT \"x;y\" FROM T", 2}}},
    {"TerminatorInsideTrailingComment", "SELECT 1 -- not the end;\nFROM RDB$DATABASE;",
     {{"SELECT 1 -- not the end;\nFROM RDB$DATABASE", 1}}},
    {"QuotedTextOverLines", "INSERT INTO T VALUES ('one\ntwo;');\nSELECT 2 FROM T;",
     {{"INSERT INTO T VALUES ('one\ntwo;')", 1}, {"SELECT 2 FROM T", 3}}},
    {"SetTerm",
     "SET TERM ^ ;\nCREATE PROCEDURE P AS\nBEGIN\n  EXIT;\nEND^\n\nSET TERM ; ^\nSELECT 1 FROM RDB$DATABASE;\n",
     {{"CREATE PROCEDURE P AS\nBEGIN\n  EXIT;\nEND", 2}, {"SELECT 1 FROM RDB$DATABASE", 8}}},
    {"SetTermLowerCaseLongTerminator", "set term !! ;\nEXECUTE BLOCK AS BEGIN EXIT; END!!\nset term ; !!\n",
     {{"EXECUTE BLOCK AS BEGIN EXIT; END", 2}}},
    {"CommitDropped", "CREATE TABLE A (ID INTEGER);\nCOMMIT;\ncommit work;\nINSERT INTO A VALUES (1);",
     {{"CREATE TABLE A (ID INTEGER)", 1}, {"INSERT INTO A VALUES (1)", 4}}},
    {"LastStatementWithoutTerminator", "SELECT 1 FROM RDB$DATABASE;\nSELECT 2 FROM RDB$DATABASE\n",
     {{"SELECT 1 FROM RDB$DATABASE", 1}, {"SELECT 2 FROM RDB$DATABASE", 2}}},
    {"OnlyComments", "-- nothing\n/* at all */\n;\n", {}},
};

// The case with only comments expects an empty list: a terminator with nothing but comments before
// it makes no statement.
INSTANTIATE_TEST_SUITE_P(Cases, SqlScriptSplit, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}
