// The kinds and flags of the query hooks, and the list, row refresh and record statements that a
// description of a list query gives.
#include "framework/foundation/QueryDescription.h"

#include "framework/foundation/Dsqlservice.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// Kinds are made from an operation (and a list), never from a bare number or a flag; the flags
// of BuildQueryText are no booleans and cannot change places.
static_assert(!std::is_convertible_v<int, TQueryKind>);
static_assert(!std::is_convertible_v<bool, TQueryKind>);
static_assert(std::is_convertible_v<TQueryOperation, TQueryKind>);
static_assert(!std::is_convertible_v<bool, TOrderBy>);
static_assert(!std::is_convertible_v<TOrderBy, TFilterConditions>);
static_assert(!std::is_convertible_v<TFilterConditions, TJoins>);
// The code keeps the list number in the low 16 bits and the operation above them: row refresh of
// list 2 is 0x10000 + 2 = 0x10002, and `FromCode` takes it apart again.
static_assert(qkList.Code() == 0 && qkRowRefresh.Code() == 0x10000);
static_assert(TQueryKind(TQueryOperation::Update, 0xA).Code() == 0x8000A);
static_assert(TQueryKind::FromCode(0x10002).Operation() == TQueryOperation::RowRefresh);
static_assert(TQueryKind::FromCode(0x10002).List() == 2);
// `RowRefresh` changes the operation and keeps the list number, so list 1 (code 1) becomes
// 0x10001.
static_assert(TQueryKind(TQueryOperation::List, 1).RowRefresh() == TQueryKind::FromCode(0x10001));

// The base description of these tests. It is returned by value, so a test can change its copy
// without touching the others.
TQueryDescription Colours()
{
    TQueryDescription d;
    d.SelectList = u"ID, NAME"_qs;
    d.From = u"COLORS_VIEW"_qs;
    d.KeyField = u"ID"_qs;
    d.OrderBy = u"NAME"_qs;
    d.SearchField = u"NAME"_qs;
    d.InUseCondition = u"DONT_USE=:DONTUSE"_qs;
    return d;
}

TEST(QueryDescription, ListAndRowRefreshFromOneDescription)
{
    TQueryDescription fixed = Colours();
    fixed.Conditions = {u"KIND=:KIND"_qs};
    TQueryDescription joined = Colours();
    // With no columns of its own, the description takes them from the request's `GridFields`.
    joined.SelectList.clear();
    joined.From = u"COLORS C LEFT JOIN SHADES S ON S.ID=C.SHADE_ID"_qs;
    // The alias stays in the compared column but not in the parameter name: the condition becomes
    // `C.ID=:ID`.
    joined.KeyField = u"C.ID"_qs;

    struct Case {
        const char* name;
        TQueryDescription description;
        // Fills in a fresh request. A plain function pointer is enough because the lambdas below
        // capture nothing.
        void (*ask)(TQueryRequest&);
        QString list;
        QString refresh;
    };
    const Case cases[] = {
        {"bare", Colours(), [](TQueryRequest&) {}, u"SELECT ID, NAME FROM COLORS_VIEW"_qs,
         u"SELECT ID, NAME FROM COLORS_VIEW WHERE ID=:ID"_qs},
        {"default order", Colours(), [](TQueryRequest& r) { r.OrderBy = TOrderBy::With; },
         u"SELECT ID, NAME FROM COLORS_VIEW ORDER BY NAME"_qs, u"SELECT ID, NAME FROM COLORS_VIEW WHERE ID=:ID"_qs},
        {"the grid's order first", Colours(),
         [](TQueryRequest& r) {
             r.OrderBy = TOrderBy::With;
             // `GridOrderBy` carries the whole clause with its keywords, while the description's
             // `OrderBy` holds the column alone.
             r.GridOrderBy = u"ORDER BY ID DESC"_qs;
         },
         u"SELECT ID, NAME FROM COLORS_VIEW ORDER BY ID DESC"_qs, u"SELECT ID, NAME FROM COLORS_VIEW WHERE ID=:ID"_qs},
        {"filters and extra", Colours(),
         [](TQueryRequest& r) {
             // Filter conditions narrow the list but are left out of the row refresh; the extra
             // condition goes into both statements.
             r.FilterConditions = {u"STATE=1"_qs};
             // The OR shows why the extra condition is put in parentheses. Without them, `STATE=1
             // AND ID>5 OR ID<2` would also let in rows with ID 1 whatever their state.
             r.ExtraCondition = u"ID>5 OR ID<2"_qs;
         },
         u"SELECT ID, NAME FROM COLORS_VIEW WHERE STATE=1 AND (ID>5 OR ID<2)"_qs,
         u"SELECT ID, NAME FROM COLORS_VIEW WHERE (ID>5 OR ID<2) AND ID=:ID"_qs},
        {"fixed conditions everywhere", fixed,
         [](TQueryRequest& r) {
             // The order is asked for once for both statements, yet only the list gets it. The
             // fixed condition comes before the filter in the list and before the key in the
             // refresh.
             r.OrderBy = TOrderBy::With;
             r.FilterConditions = {u"STATE=1"_qs};
         },
         u"SELECT ID, NAME FROM COLORS_VIEW WHERE KIND=:KIND AND STATE=1 ORDER BY NAME"_qs,
         u"SELECT ID, NAME FROM COLORS_VIEW WHERE KIND=:KIND AND ID=:ID"_qs},
        {"caller's fields", Colours(), [](TQueryRequest& r) { r.Fields = u"COUNT(*) AS RESULT"_qs; },
         u"SELECT COUNT(*) AS RESULT FROM COLORS_VIEW"_qs, u"SELECT COUNT(*) AS RESULT FROM COLORS_VIEW WHERE ID=:ID"_qs},
        {"the grid's columns, a key with an alias", joined, [](TQueryRequest& r) { r.GridFields = u"C.ID,C.NAME"_qs; },
         u"SELECT C.ID,C.NAME FROM COLORS C LEFT JOIN SHADES S ON S.ID=C.SHADE_ID"_qs,
         u"SELECT C.ID,C.NAME FROM COLORS C LEFT JOIN SHADES S ON S.ID=C.SHADE_ID WHERE C.ID=:ID"_qs},
        {"blank extra ignored", Colours(), [](TQueryRequest& r) { r.ExtraCondition = u"  "_qs; },
         u"SELECT ID, NAME FROM COLORS_VIEW"_qs, u"SELECT ID, NAME FROM COLORS_VIEW WHERE ID=:ID"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQueryRequest request;
        c.ask(request);
        // Both statements come from the same request, so each case also shows which parts of it a
        // row refresh ignores.
        EXPECT_EQ(c.description.Statement(qkList, request), c.list);
        EXPECT_EQ(c.description.Statement(qkRowRefresh, request), c.refresh);
    }
}

TEST(QueryDescription, KindsItDoesNotDescribeGiveNoStatement)
{
    const TQueryDescription colours = Colours();
    // A kind that the description cannot serve gives an empty text, not an exception, so a caller
    // has to test for emptiness.
    EXPECT_TRUE(colours.Statement(TQueryOperation::Delete, {}).isEmpty());
    EXPECT_TRUE(colours.Statement(TQueryOperation::ReadRecord, {}).isEmpty());
    EXPECT_TRUE(TQueryDescription().Statement(qkList, {}).isEmpty()) << "no FROM";
    TQueryDescription keyless = colours;
    // The key is needed only where one row is picked: the list still works without it, while the
    // row refresh and the record statement come out empty.
    keyless.KeyField.clear();
    EXPECT_FALSE(keyless.Statement(qkList, {}).isEmpty());
    EXPECT_TRUE(keyless.Statement(qkRowRefresh, {}).isEmpty()) << "no row to refresh by";
    EXPECT_TRUE(keyless.RecordStatement(7).isEmpty());
}

TEST(QueryDescription, FilterConditionsOfTheSearchAndTheStateBox)
{
    // The expected texts depend on these two settings, which live outside the description: the
    // search is wrapped in `UPPER` and a `%` is added after the typed text.
    SetCaseSensitiveSearch(false);
    SetAutoWildcard(true);
    const TQueryDescription colours = Colours();
    struct Case {
        QString search;
        bool withUnused;
        QStringList conditions;
    };
    // A lone `%` or blanks count as no search. `withUnused` set to true drops the in-use
    // condition. A quote in the search is doubled, so о'к is written as 'о''к' and cannot end the
    // SQL string early.
    const Case cases[] = {
        {u"%"_qs, false, {u"DONT_USE=:DONTUSE"_qs}},
        {u"  "_qs, true, {}},
        {u"бі"_qs, true, {u"(UPPER(NAME) STARTING WITH UPPER('бі') AND UPPER(NAME) LIKE UPPER('бі%'))"_qs}},
        {u"о'к"_qs, false,
         {u"(UPPER(NAME) STARTING WITH UPPER('о''к') AND UPPER(NAME) LIKE UPPER('о''к%'))"_qs, u"DONT_USE=:DONTUSE"_qs}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colours.FilterConditions(c.search, c.withUnused), c.conditions) << c.search.toStdString();
    EXPECT_TRUE(TQueryDescription().FilterConditions(u"бі"_qs, false).isEmpty()) << "no columns to filter";
}

TEST(QueryDescription, RecordStatementReadsEveryColumnOfOneRecord)
{
    TQueryDescription d = Colours();
    // The record number is written into the text as a literal, unlike the `:ID` parameter of the
    // row refresh, and `*` takes the place of `SelectList`.
    EXPECT_EQ(d.RecordStatement(12), u"SELECT * FROM COLORS_VIEW WHERE ID=12"_qs);
    d.Conditions = {u"KIND=2"_qs};
    // Zero is an ordinary key value here and still gives a statement; the fixed conditions go
    // before the key.
    EXPECT_EQ(d.RecordStatement(0), u"SELECT * FROM COLORS_VIEW WHERE KIND=2 AND ID=0"_qs);
}

} // namespace
