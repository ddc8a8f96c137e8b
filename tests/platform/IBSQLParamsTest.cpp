// Named parameters: which ":NAME" in a statement text are parameters, and what the engine gets.
#include "platform/IBParam.h"
#include "platform/IBSQLParams.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* sql;
    const char* text;
    QStringList names;
    std::vector<int> markers;
};

class ParseSQLParamsTest : public ::testing::TestWithParam<Case> {};

TEST_P(ParseSQLParamsTest, FindsParametersOutsideQuotesAndComments)
{
    const Case& c = GetParam();
    const ibx::ParsedSQL parsed = ibx::ParseSQLParams(QString::fromUtf8(c.sql));
    EXPECT_EQ(parsed.text, QByteArray(c.text));
    EXPECT_EQ(parsed.names, c.names);
    EXPECT_EQ(parsed.markers, c.markers);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseSQLParamsTest,
    ::testing::Values(
        Case{"SELECT * FROM T WHERE A=:A AND B=:b_2", "SELECT * FROM T WHERE A=? AND B=?", {"A", "b_2"}, {0, 1}},
        // One name used twice is one parameter bound at both places, whatever its case.
        Case{"UPDATE T SET X=:DATA WHERE X!=:data OR Y=:ID", "UPDATE T SET X=? WHERE X!=? OR Y=?",
             {"DATA", "ID"}, {0, 0, 1}},
        Case{"SELECT ':A', 'it''s :B' FROM T WHERE C=:C", "SELECT ':A', 'it''s :B' FROM T WHERE C=?", {"C"}, {0}},
        Case{"SELECT \"X:Y\" FROM T -- :D\nWHERE /* :E */ F=:F", "SELECT \"X:Y\" FROM T -- :D\nWHERE /* :E */ F=?",
             {"F"}, {0}},
        Case{"SELECT q'{:G}' FROM T WHERE H = :H", "SELECT q'{:G}' FROM T WHERE H = ?", {"H"}, {0}},
        Case{"SELECT :ІМЯ FROM T", "SELECT ? FROM T", {QString::fromUtf8("ІМЯ")}, {0}},
        Case{"SELECT A FROM T WHERE B = : C OR D = :1", "SELECT A FROM T WHERE B = : C OR D = :1", {}, {}},
        // Definitions keep ":NAME" for the local variables of their bodies.
        Case{"CREATE PROCEDURE P (A INT) AS BEGIN X = :A; END", "CREATE PROCEDURE P (A INT) AS BEGIN X = :A; END", {}, {}},
        Case{"  -- c\n execute block as declare v int; begin v = :v; end",
             "  -- c\n execute block as declare v int; begin v = :v; end", {}, {}}));

TEST(ParseSQLParams, ParamCheckOffLeavesTheText)
{
    const ibx::ParsedSQL parsed = ibx::ParseSQLParams(QStringLiteral("SELECT :A FROM T"), false);
    EXPECT_EQ(parsed.text, QByteArray("SELECT :A FROM T"));
    EXPECT_TRUE(parsed.names.isEmpty());
}

// The records keep "no date" as the zero date: it goes to the engine as NULL, a real date as it is.
TEST(ParamValues, ZeroDateTimeIsNull)
{
    TParam param(QStringLiteral("D"));
    param.SetAsDateTime(46000.5);
    param.SetAsDateTimeOrNull(0);
    EXPECT_TRUE(param.IsNull());
    EXPECT_TRUE(param.Bound());
    param.SetAsDateTimeOrNull(46000.5);
    EXPECT_EQ(param.ValueKind(), TParam::Kind::DateTime);
    EXPECT_EQ(param.FloatValue(), 46000.5);
}

}
