/*
 * Checks the helpers that build SQL search conditions as text and split word lists, mostly by
 * comparing whole result strings with tables of expected ones. The tests go from small pieces to
 * large ones: connectors, quoting and patterns, then LIKE conditions, then searches that split a
 * text and join one LIKE condition per word, and IN conditions cut into groups. Two switches, for
 * case sensitivity and the automatic wildcard, are shared state that the fixture resets around its
 * tests. A connector flag passes by reference through the Add functions and may change only when a
 * condition is really produced. The last test runs generated conditions on a temporary database
 * and reads the engine's plan.
 */
#include <gtest/gtest.h>

#include "framework/foundation/Dsqlservice.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "support/TempDatabase.h"

#include <QProcess>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Every test starts from the initial switches and leaves them so.
class Dsqlservice : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    // Runs even when a fatal assertion ends the test body early, so a switch turned in LikePattern
    // or LikeCondition does not reach the next test.
    void TearDown() override { Reset(); }
    // ConnectorsAndInitialValues reads these same two values back through the getters, so a change
    // of the defaults has to be made in both places.
    static void Reset() {
        SetCaseSensitiveSearch(false);
        SetAutoWildcard(true);
    }
};

const QString Name = u"NAME"_qs;
const QString Id = u"ID"_qs;
// Used for the searches with braces: empty words are dropped, so "{ab}{}{cd}" leaves only ab and
// cd.
constexpr TSplitFlags Both = TSplitFlag::Collapse | TSplitFlag::SkipEmpty;

// Keys from..to joined by ",".
QString Keys(int from, int to) {
    // Keys(1, 3) gives "1,2,3" without a trailing comma or blanks; with from greater than to the
    // loop adds nothing and the result is empty.
    QStringList keys;
    for (int k = from; k <= to; ++k)
        keys.append(QString::number(k));
    return keys.join(u',');
}

// Modes and flags are types of their own: arguments in the wrong order do not compile.
template <typename N, typename G>
constexpr bool InArgumentsCompile =
    requires(N n, G g) { MakeInCondition(QString(), QString(), QString(), n, g); };
// The positive case gives the negative ones their meaning: if the call stopped compiling for
// another reason, such as a changed parameter count, the negated assertions would still hold and
// prove nothing.
static_assert(InArgumentsCompile<TInNegation, TInGroupSize>);
static_assert(!InArgumentsCompile<TInGroupSize, TInNegation>);
// A bare bool together with a bare int is refused in either order, so the types have to be named
// at the call.
static_assert(!InArgumentsCompile<bool, int>);
static_assert(!InArgumentsCompile<int, bool>);
template <typename C, typename W>
constexpr bool LikeArgumentsCompile =
    requires(C c, W w) { MakeLikeCondition(QString(), QString(), c, w, TSqlTrimMode::None); };
static_assert(LikeArgumentsCompile<TSqlCaseMode, TSqlWildcardMode>);
static_assert(!LikeArgumentsCompile<TSqlWildcardMode, TSqlCaseMode>);
static_assert(!LikeArgumentsCompile<int, int>);

}   // namespace

// A connector function returns text and advances the flag: false means that no condition has been
// written yet, and the first call sets it to true. GetWhereOrAnd opens with WHERE, while the AND
// and OR variants open with nothing; from the second call on they return the joining word.
TEST_F(Dsqlservice, ConnectorsAndInitialValues) {
    bool flag = false;
    EXPECT_EQ(GetWhereOrAnd(flag), u" WHERE "_qs);
    EXPECT_TRUE(flag);
    EXPECT_EQ(GetWhereOrAnd(flag), u" AND "_qs);
    // The flag is set back by hand to begin a new chain; left at true, the next call would return
    // " AND " at once.
    flag = false;
    EXPECT_EQ(GetAndConnector(flag), QString());
    EXPECT_EQ(GetAndConnector(flag), u" AND "_qs);
    flag = false;
    EXPECT_EQ(GetOrConnector(flag), QString());
    EXPECT_TRUE(flag);
    EXPECT_EQ(GetOrConnector(flag), u" OR "_qs);
    EXPECT_FALSE(GetCaseSensitiveSearch());
    EXPECT_TRUE(GetAutoWildcard());
    // The patterns and conditions expected further down contain this character and the function
    // name literally, so changing either one means changing those tables too.
    EXPECT_EQ(GetLikeWildcard(), u'%');
    EXPECT_EQ(GetUpperFunctionName(), u"UPPER"_qs);
}

TEST_F(Dsqlservice, AppendSQLPart) {
    // SeparatorBefore adds the separator only when the target already holds text: the steps are
    // "5", "5,7" and "5,7,9", with no leading comma.
    QString keys;
    for (const char* part : {"5", "7", "9"})
        AppendSQLPart(keys, QString::fromUtf8(part), u","_qs, TPartPlacement::SeparatorBefore);
    EXPECT_EQ(keys, u"5,7,9"_qs);
    QString after;
    // SeparatorAfter puts the separator behind the part even when the target was empty, and the
    // returned text equals the target after the change.
    EXPECT_EQ(AppendSQLPart(after, u"5"_qs, u","_qs, TPartPlacement::SeparatorAfter), u"5,"_qs);
    EXPECT_EQ(after, u"5,"_qs);
}

// The trim works on the text inside the quotes, each quote in the text is doubled, and an empty
// text still gives the two quotes of an empty literal. In the table "\tab" is a tab followed by
// ab. The blank after \x01 also ends the hex escape; without it the letters a and b would be read
// as further hex digits.
TEST_F(Dsqlservice, TrimAndQuote) {
    struct Case {
        const char* text;
        TSqlTrimMode trim;
        const char* quoted;
    } cases[] = {
        {"O'Neil", TSqlTrimMode::None, "'O''Neil'"},
        {"a'b'c", TSqlTrimMode::None, "'a''b''c'"},
        {"", TSqlTrimMode::None, "''"},
        {" \tab \n", TSqlTrimMode::None, "' \tab \n'"},
        {" \tab \n", TSqlTrimMode::Left, "'ab \n'"},
        {" \tab \n", TSqlTrimMode::Right, "' \tab'"},
        {"\x01 ab \x1f", TSqlTrimMode::Both, "'ab'"},   // control characters are white space
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteSearchText(QString::fromUtf8(c.text), c.trim), QString::fromUtf8(c.quoted)) << c.text;
}

TEST_F(Dsqlservice, LikePattern) {
    // An empty text still gets the wildcard, so the default pattern matches any text; NoAppend
    // leaves the pattern empty.
    EXPECT_EQ(MakeLikePattern(QString()), u"%"_qs);
    EXPECT_EQ(MakeLikePattern(QString(), TSqlCaseMode::Global, TSqlWildcardMode::NoAppend), QString());
    // A text that already ends in the wildcard gets no second one: "ab%" becomes "AB%" and not
    // "AB%%".
    EXPECT_EQ(MakeLikePattern(u"ab%"_qs), u"AB%"_qs);
    // The upper-casing has to know Unicode; one limited to ASCII would return these letters
    // unchanged.
    EXPECT_EQ(MakeLikePattern(u"київ ґанок"_qs), u"КИЇВ ҐАНОК%"_qs);
    EXPECT_EQ(MakeLikePattern(u"Ab"_qs, TSqlCaseMode::Sensitive), u"Ab%"_qs);
    // The default wildcard mode follows this switch, so "ab" now stays without a wildcard, while
    // an explicit Append overrides the switch.
    SetAutoWildcard(false);
    EXPECT_EQ(MakeLikePattern(u"ab"_qs), u"AB"_qs);
    EXPECT_EQ(MakeLikePattern(u"ab"_qs, TSqlCaseMode::Global, TSqlWildcardMode::Append), u"AB%"_qs);
}

// A condition that ignores case can have two halves: STARTING WITH carries the fixed text before
// the first wildcard, which an index can serve, and LIKE checks the entire pattern. The search
// text keeps its case here, because the engine's UPPER is applied to both sides.
TEST_F(Dsqlservice, LikeCondition) {
    struct Case {
        const char* text;
        const char* condition;
    } cases[] = {
        {"abc", "(UPPER(NAME) STARTING WITH UPPER('abc') AND UPPER(NAME) LIKE UPPER('abc%'))"},
        {"ab%", "(UPPER(NAME) STARTING WITH UPPER('ab') AND UPPER(NAME) LIKE UPPER('ab%'))"},
        {"a_c", "(UPPER(NAME) STARTING WITH UPPER('a') AND UPPER(NAME) LIKE UPPER('a_c%'))"},
        {"%ab", "UPPER(NAME) LIKE UPPER('%ab%')"},
        {"O'Neil", "(UPPER(NAME) STARTING WITH UPPER('O''Neil') AND UPPER(NAME) LIKE UPPER('O''Neil%'))"},
        {"1) OR (1=1", "(UPPER(NAME) STARTING WITH UPPER('1) OR (1=1') AND UPPER(NAME) LIKE UPPER('1) OR (1=1%'))"},
        {"", "UPPER(NAME) LIKE UPPER('%')"},
        // trim mode 0 keeps the user's blanks
        {" ab ", "(UPPER(NAME) STARTING WITH UPPER(' ab ') AND UPPER(NAME) LIKE UPPER(' ab %'))"},
    };
    // The fixed part ends at the first % or _: "a_c" gives STARTING WITH 'a' beside LIKE 'a_c%'.
    // "%ab" and the empty text have no fixed part, so only the LIKE half is left. The quote in
    // O'Neil has to be doubled in both halves.
    for (const Case& c : cases)
        EXPECT_EQ(MakeLikeCondition(Name, QString::fromUtf8(c.text)), QString::fromUtf8(c.condition)) << c.text;

    // The case-sensitive form compares the column as it is stored and has no STARTING WITH half.
    EXPECT_EQ(MakeLikeCondition(Name, u"abc"_qs, TSqlCaseMode::Sensitive), u"NAME LIKE 'abc%'"_qs);
    // Without the added wildcard the LIKE half does the deciding: STARTING WITH alone would also
    // let "abcd" through.
    EXPECT_EQ(MakeLikeCondition(Name, u"abc"_qs, TSqlCaseMode::Global, TSqlWildcardMode::NoAppend),
              u"(UPPER(NAME) STARTING WITH UPPER('abc') AND UPPER(NAME) LIKE UPPER('abc'))"_qs);
    // The trim comes before both halves are built, so " ab " gives 'ab' in the first and 'ab%' in
    // the second.
    EXPECT_EQ(MakeLikeCondition(Name, u" ab "_qs, TSqlCaseMode::Global, TSqlWildcardMode::Global,
                                TSqlTrimMode::Both),
              u"(UPPER(NAME) STARTING WITH UPPER('ab') AND UPPER(NAME) LIKE UPPER('ab%'))"_qs);
    // The default case mode follows the switch at the time of the call, while an explicit
    // Insensitive overrides it.
    SetCaseSensitiveSearch(true);
    EXPECT_EQ(MakeLikeCondition(Name, u"abc"_qs), u"NAME LIKE 'abc%'"_qs);
    EXPECT_EQ(MakeLikeCondition(Name, u"abc"_qs, TSqlCaseMode::Insensitive),
              u"(UPPER(NAME) STARTING WITH UPPER('abc') AND UPPER(NAME) LIKE UPPER('abc%'))"_qs);
}

// Each word becomes a LIKE condition of its own, and they are joined with OR inside one outer pair
// of parentheses, so that the group stays together behind an AND. A single word gets the outer
// pair as well, hence the doubled parentheses for "abc". In "x{a}y" the x before the first brace
// is lost, while the y after the last one counts as a word.
TEST_F(Dsqlservice, SearchConditions) {
    struct Case {
        const char* text;
        const char* condition;   // after the connector; empty: none and the flag stays false
    } cases[] = {
        {"abc", "((UPPER(NAME) STARTING WITH UPPER('abc') AND UPPER(NAME) LIKE UPPER('abc%')))"},
        {"{ab}{cd}", "((UPPER(NAME) STARTING WITH UPPER('ab') AND UPPER(NAME) LIKE UPPER('ab%')) OR "
                     "(UPPER(NAME) STARTING WITH UPPER('cd') AND UPPER(NAME) LIKE UPPER('cd%')))"},
        {"{ab}{}{cd}", "((UPPER(NAME) STARTING WITH UPPER('ab') AND UPPER(NAME) LIKE UPPER('ab%')) OR "
                       "(UPPER(NAME) STARTING WITH UPPER('cd') AND UPPER(NAME) LIKE UPPER('cd%')))"},
        {"x{a}y", "((UPPER(NAME) STARTING WITH UPPER('a') AND UPPER(NAME) LIKE UPPER('a%')) OR "
                  "(UPPER(NAME) STARTING WITH UPPER('y') AND UPPER(NAME) LIKE UPPER('y%')))"},
        {"   ", ""},
        {" % ", ""},
        {"", ""},
        {"{}", ""},        // delimiters only: no condition rather than "()"
        {"{}{}", ""},
    };
    // Blanks alone, or blanks around a wildcard as in " % ", count as nothing to search for, just
    // like empty braces.
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text), expected = QString::fromUtf8(c.condition);
        bool flag = false;
        // The connector is passed as a function so that it can be called once the condition is
        // known to exist. Called earlier, it would set the flag, and the next condition would
        // begin with AND in a statement that has no WHERE.
        const QString added = AddSearchCondition(GetWhereOrAnd, flag, Name, text, TSqlCaseMode::Global,
                                                 TSqlWildcardMode::Global, TSqlTrimMode::None,
                                                 TWordSplit::Words, u"{"_qs, u"}"_qs, Both);
        EXPECT_EQ(added, expected.isEmpty() ? QString() : u" WHERE "_qs + expected) << c.text;
        EXPECT_EQ(flag, !expected.isEmpty()) << c.text;
        // Here the connector is finished text and there is no flag; the text is dropped as well
        // when no word is left.
        EXPECT_EQ(MakeSearchCondition(u" AND "_qs, Name, text, TSqlCaseMode::Global,
                                      TSqlWildcardMode::Global, TSqlTrimMode::None,
                                      TWordSplit::Words, u"{"_qs, u"}"_qs, Both),
                  expected.isEmpty() ? QString() : u" AND "_qs + expected)
            << c.text;
    }
    // Without splitting the text is one pattern, braces and all; exact matches for case 1 and
    // wildcard 2.
    EXPECT_EQ(MakeSearchCondition(u"X"_qs, Name, u"{ab}"_qs, TSqlCaseMode::Global, TSqlWildcardMode::Global,
                                  TSqlTrimMode::None, TWordSplit::Whole, u"{"_qs, u"}"_qs, Both),
              u"X(UPPER(NAME) STARTING WITH UPPER('{ab}') AND UPPER(NAME) LIKE UPPER('{ab}%'))"_qs);
    // An empty connector puts nothing before the condition. Without the STARTING WITH half and the
    // added wildcard, each word has to match the whole column value with its case.
    EXPECT_EQ(MakeSearchCondition(QString(), Name, u"{Ab}{Cd}"_qs, TSqlCaseMode::Sensitive,
                                  TSqlWildcardMode::NoAppend, TSqlTrimMode::None, TWordSplit::Words,
                                  u"{"_qs, u"}"_qs, Both),
              u"(NAME LIKE 'Ab' OR NAME LIKE 'Cd')"_qs);
    // After a search with nothing to add the next condition still opens the WHERE.
    bool flag = false;
    AddSearchCondition(GetWhereOrAnd, flag, Name, u"{}"_qs, TSqlCaseMode::Global, TSqlWildcardMode::Global,
                       TSqlTrimMode::None, TWordSplit::Words, u"{"_qs, u"}"_qs, Both);
    // The doubled blanks are expected: " WHERE " brings its own, and an IN condition puts one more
    // on each side of the connector it is given.
    EXPECT_EQ(AddInCondition(GetWhereOrAnd, flag, Id, u"7"_qs), u"  WHERE  ID = 7"_qs);
}

// The shape follows the number of values: one gives = or !=, several give one list, and more than
// the group size gives several lists joined with OR. The negated form puts NOT before the whole
// parenthesis, since NOT IN lists joined with OR would accept a key that is missing from just one
// of them.
TEST_F(Dsqlservice, InConditions) {
    // Group sizes 0 and -1 both lead to groups of 1000, so keys 1 to 2500 fall into 1 to 1000,
    // 1001 to 2000 and 2001 to 2500.
    const QString first = Keys(1, 1000), next = Keys(1001, 2000), last = Keys(2001, 2500);
    // The table covers both sides of a group border: 1000 keys stay in one list and 2000 make
    // exactly two, with no empty third. With size 3 the fourth value opens a list of its own,
    // "(4)". A comma inside quotes does not separate values, so 'a,b' is one value.
    struct Case {
        QString values;
        TInNegation negation;
        int groupSize;
        QString condition;   // after the leading blank
    } cases[] = {
        {u"7"_qs, TInNegation::In, 0, u"WHERE ID = 7"_qs},
        {u"7"_qs, TInNegation::NotIn, 0, u"WHERE ID != 7"_qs},
        {u" 7"_qs, TInNegation::In, 0, u"WHERE ID =  7"_qs},   // the values as passed
        {u"1,2,3"_qs, TInNegation::In, 0, u"WHERE ID IN (1,2,3)"_qs},
        {u"1,2,3"_qs, TInNegation::NotIn, 0, u"WHERE ID NOT IN (1,2,3)"_qs},
        {u"'O''Neil','a,b'"_qs, TInNegation::In, 0, u"WHERE ID IN ('O''Neil','a,b')"_qs},
        {u"-5,1.5"_qs, TInNegation::In, 0, u"WHERE ID IN (-5,1.5)"_qs},
        {Keys(1, 2500), TInNegation::In, 0,
         u"WHERE (ID IN ("_qs + first + u") OR ID IN ("_qs + next + u") OR ID IN ("_qs + last + u"))"_qs},
        {Keys(1, 2500), TInNegation::NotIn, -1,
         u"WHERE NOT (ID IN ("_qs + first + u") OR ID IN ("_qs + next + u") OR ID IN ("_qs + last + u"))"_qs},
        {Keys(1, 2000), TInNegation::In, 0,
         u"WHERE (ID IN ("_qs + first + u") OR ID IN ("_qs + next + u"))"_qs},
        {Keys(1, 1000), TInNegation::In, 0, u"WHERE ID IN ("_qs + first + u")"_qs},
        {u"1,2,3"_qs, TInNegation::In, 3, u"WHERE ID IN (1,2,3)"_qs},
        {u"1,2,3,4"_qs, TInNegation::In, 3, u"WHERE (ID IN (1,2,3) OR ID IN (4))"_qs},
        {u"1, 2,3"_qs, TInNegation::In, 2, u"WHERE (ID IN (1, 2) OR ID IN (3))"_qs},
    };
    // Cutting the values to 40 characters keeps the lists of thousands of keys out of the failure
    // message.
    for (const Case& c : cases)
        EXPECT_EQ(MakeInCondition(u"WHERE"_qs, Id, c.values, c.negation, TInGroupSize(c.groupSize)),
                  u' ' + c.condition)
            << c.values.left(40).toStdString();

    EXPECT_EQ(MakeInCondition(u" AND "_qs, Id, u"1,2"_qs), u"  AND  ID IN (1,2)"_qs);
    // White space alone is an empty list. The connector is dropped too, because "IN ()" is not
    // valid SQL and a lone WHERE would break the statement.
    EXPECT_EQ(MakeInCondition(u"WHERE"_qs, Id, u" \t "_qs), QString());
    bool flag = false;
    EXPECT_EQ(AddInCondition(GetWhereOrAnd, flag, Id, u"  "_qs), QString());
    EXPECT_FALSE(flag);
    // The blank list before left the flag at false, so this first real condition opens the WHERE
    // and the one after it joins with AND.
    EXPECT_EQ(AddInCondition(GetWhereOrAnd, flag, Id, u"1,2"_qs, TInNegation::NotIn), u"  WHERE  ID NOT IN (1,2)"_qs);
    EXPECT_EQ(AddInCondition(GetWhereOrAnd, flag, Id, u"3"_qs), u"  AND  ID = 3"_qs);
}

// The values enter the statement as text, so each element has to be a number or a quoted string,
// and anything else throws. The refused inputs include names, NULL, empty elements at the start,
// in the middle and at the end, an unclosed quote, and two numbers without a comma.
TEST_F(Dsqlservice, InValuesMustBeLiterals) {
    for (const char* bad : {"1) OR (1=1", "1;DROP TABLE X", "NAME", "1,,2", "1,2,", ",1", "'abc",
                            "'a'b'", "1 2", "NULL", "7,"}) {
        EXPECT_THROW(MakeInCondition(u"WHERE"_qs, Id, QString::fromUtf8(bad)), Exception) << bad;
        bool flag = false;
        // The exception has to come before the connector is called: with the flag still false, a
        // caller that catches it can open the WHERE with its next condition.
        EXPECT_THROW(AddInCondition(GetWhereOrAnd, flag, Id, QString::fromUtf8(bad)), Exception) << bad;
        EXPECT_FALSE(flag) << bad;
    }
    try {
        MakeInCondition(u"WHERE"_qs, Id, u"1,X"_qs);
        // Reached only when nothing was thrown; FAIL returns from the test without throwing, so
        // the handler below does not run.
        FAIL();
    } catch (const Exception& e) {
        // The message names the refused element X and not merely the whole list "1,X".
        EXPECT_TRUE(e.Message().contains(u"«X»"_qs)) << e.what();
    }
}

// An id list from outside reaches SQL only as the integers it holds.
TEST_F(Dsqlservice, IntegerListText) {
    // Unlike MakeInCondition, this function drops what is not a decimal integer instead of
    // throwing. Numbers are written anew, so "+8" gives 8 and "007" gives 7. In "1) OR (1=1,5" the
    // first element is everything up to the comma; it goes as a whole and 5 remains.
    const struct {
        const char* list;
        const char* text;
    } cases[] = {
        {"", ""},
        {"7", "7"},
        {" 1, 2 ,3", "1,2,3"},
        {"1,,2,", "1,2"},
        {"1) OR (1=1,5", "5"},
        {"NULL,-4,0x10,+8", "-4,8"},
        {"007", "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntegerListText(QString::fromUtf8(c.list)), QString::fromUtf8(c.text)) << c.list;
}

TEST_F(Dsqlservice, SplitWords) {
    // Without flags a leading or doubled delimiter gives an empty word, but one at the very end
    // opens none: "a,b," has two words. Collapse turns ",,a" into ",a", which still begins with an
    // empty word, while SkipEmpty leaves only a.
    struct Case {
        const char* text;
        const char* delimiter;
        const char* right;
        TSplitFlags flags;
        QStringList words;
    } cases[] = {
        {"a,,b", ",", "", {}, {u"a"_qs, u""_qs, u"b"_qs}},
        {"a,,b", ",", "", TSplitFlag::SkipEmpty, {u"a"_qs, u"b"_qs}},
        {"a,,b", ",", "", TSplitFlag::Collapse, {u"a"_qs, u"b"_qs}},
        {",a", ",", "", {}, {u""_qs, u"a"_qs}},
        {"a,", ",", "", {}, {u"a"_qs}},
        {"a,b,", ",", "", {}, {u"a"_qs, u"b"_qs}},
        {",,a", ",", "", {}, {u""_qs, u""_qs, u"a"_qs}},
        {",,a", ",", "", TSplitFlag::Collapse, {u""_qs, u"a"_qs}},
        {",,a", ",", "", TSplitFlag::SkipEmpty, {u"a"_qs}},
        {"", ",", "", {}, {}},
        {"abc", "", "", {}, {u"abc"_qs}},
        {"a; b", "; ", "", {}, {u"a"_qs, u"b"_qs}},
        {"aXxXb", "x", "", TSplitFlag::Collapse, {u"a"_qs, u"b"_qs}},   // collapsing ignores case
        {"aXb", "x", "", {}, {u"aXb"_qs}},                               // searching does not
        {"{ab}{cd}", "{", "}", {}, {u"ab"_qs, u"cd"_qs}},
        {"x{a}y{b}z", "{", "}", {}, {u"a"_qs, u"b"_qs, u"z"_qs}},
        {"{ab", "{", "}", {}, {u"{ab"_qs}},
        {"abc", "{", "}", {}, {u"abc"_qs}},
        {"{}{a}", "{", "}", {}, {u""_qs, u"a"_qs}},
        {"{}{a}", "{", "}", TSplitFlag::SkipEmpty, {u"a"_qs}},
        {"{{a}}", "{", "}", TSplitFlag::Collapse, {u"a"_qs}},
        {"a,b", ",", ",", {}, {u"a"_qs, u"b"_qs}},   // equal delimiters: plain mode
    };
    // With two different delimiters a word lies between a left and a right one. Text before or
    // between the pairs is lost, the rest after the last pair is a word, and "{ab", where no pair
    // closes, comes back whole with its brace.
    for (const Case& c : cases) {
        // The entry put in beforehand shows that words are appended to the list; the returned
        // count covers the new words alone.
        QStringList list{u"before"_qs};
        const int count = SplitWordsQuoted(QString::fromUtf8(c.text), QString::fromUtf8(c.delimiter),
                                           QString::fromUtf8(c.right), c.flags, &list);
        EXPECT_EQ(count, c.words.size()) << c.text;
        EXPECT_EQ(list, QStringList{u"before"_qs} + c.words) << c.text;
    }
    EXPECT_EQ(SplitWords(u"a,b,"_qs, u","_qs), 2);
}

TEST_F(Dsqlservice, WordLookups) {
    const QString abcd = u"a,b,c,d"_qs;
    // Words are counted from 0, and an index past the end or below 0 gives an empty text.
    EXPECT_EQ(GetWord(abcd, 2, u","_qs), u"c"_qs);
    EXPECT_EQ(GetWord(abcd, 4, u","_qs), QString());
    EXPECT_EQ(GetWord(abcd, -1, u","_qs), QString());
    QStringList held{u"x"_qs};
    // The words are appended behind x and the index is taken in the joined list: x is 0 and a is
    // 1, so the answer is a and not b.
    EXPECT_EQ(GetWord(abcd, 1, u","_qs, {}, &held), u"a"_qs);   // entries held before count
    EXPECT_EQ(GetWordQuoted(u"{ab}{cd}"_qs, 1, u"{"_qs, u"}"_qs), u"cd"_qs);

    struct Case {
        const char* text;
        int start, count;
        const char* range;
    } cases[] = {
        {"a,b,c,d", 1, 2, "b,c"}, {"a,b,c,d", 2, -1, "c,d"}, {"a,b,c,d", 1, 10, "b,c,d"},
        {"a,,b", 0, 2, "a,,"},    {"a,b,c,d", 4, 1, ""},     {"a,b,c,d", 0, -2, ""},
        {"a,b,c,d", 0, 0, ""},
    };
    // A count of -1 takes everything from start to the end and a count that is too large is cut,
    // while 0 and -2 give nothing. In "a,,b" the first two words are a and an empty one, and the
    // range "a,," keeps both commas.
    for (const Case& c : cases)
        EXPECT_EQ(GetWordRange(QString::fromUtf8(c.text), c.start, c.count, u","_qs), QString::fromUtf8(c.range))
            << c.text << " " << c.start << " " << c.count;
    EXPECT_EQ(GetWordRangeQuoted(u"{a}{b}{c}"_qs, 1, -1, u"{"_qs, u"}"_qs), u"{b}{c}"_qs);
    QStringList walked;
    // The list receives the words of the range alone, not a, which was passed over to reach it.
    GetWordRange(abcd, 1, 2, u","_qs, {}, &walked);
    EXPECT_EQ(walked, (QStringList{u"b"_qs, u"c"_qs}));

    // Whole words are compared without regard to case, also beyond ASCII; "ab" is merely a part of
    // "abc" and is not found.
    EXPECT_TRUE(WordExists(u"abc,def"_qs, u"ABC"_qs, u","_qs));
    EXPECT_TRUE(WordExists(u"київ,львів"_qs, u"ЛЬВІВ"_qs, u","_qs));
    EXPECT_FALSE(WordExists(u"abc,def"_qs, u"ab"_qs, u","_qs));
    EXPECT_TRUE(WordExistsQuoted(u"{ab}{cd}"_qs, u"cd"_qs, u"{"_qs, u"}"_qs));
}

namespace {

// A search on a database: the text stays one literal whatever it holds, the engine upper-cases
// both sides alike (the program's upper case of "ß" is "SS", the engine's keeps it), and the
// index on the upper-cased column serves a text that does not begin with a wildcard.
TEST(DsqlserviceOnADatabase, TheEngineUpperCasesBothSidesAndTheIndexServesTheSearch)
{
    // The index is computed from UPPER(NAME), the same expression the condition puts on its left
    // side; with another expression the engine could not use the index for it.
    testsupport::TempDatabase db({u"CREATE TABLE PEOPLE (NAME VARCHAR(60))"_qs,
                                  u"CREATE INDEX IX_PEOPLE_NAME_UPPER ON PEOPLE COMPUTED BY (UPPER(NAME))"_qs,
                                  u"INSERT INTO PEOPLE VALUES ('Straße 5')"_qs, u"INSERT INTO PEOPLE VALUES ('Ґанок')"_qs,
                                  u"INSERT INTO PEOPLE VALUES ('O''Neil')"_qs, u"INSERT INTO PEOPLE VALUES ('1) OR (1=1')"_qs});
    TIBTransaction tr(&db.database());
    tr.StartTransaction();
    TIBSQL q(&db.database(), &tr);
    const struct {
        const char* text;
        int found;
        bool indexed;
    } cases[] = {
        {"straße", 1, true}, {"STRASSE", 0, true}, {"ґан", 1, true}, {"o'n", 1, true},
        {"1) OR (1=1", 1, true}, {"%нок", 1, false}, {"s_r", 1, true}, {"x", 0, true},
    };
    // Use of the index depends on the condition and not on the rows found: "STRASSE" and "x" find
    // nothing and are still served by it. "s_r" finds 'Straße 5' with S as its fixed start, while
    // "%нок" has no fixed start and finds its row without the index.
    for (const auto& c : cases) {
        const QString condition = MakeLikeCondition(Name, QString::fromUtf8(c.text), TSqlCaseMode::Insensitive);
        const QString select = u"SELECT COUNT(*) FROM PEOPLE WHERE "_qs + condition;
        q.SetSQLText(select);
        q.ExecQuery();
        // COUNT(*) returns one row even when nothing matches, so the field can be read without a
        // check for the end.
        EXPECT_EQ(q.Fields(0).AsInteger(), c.found) << c.text;
        q.Close();
        QProcess isql;
        // The character set has to agree with toUtf8 and fromUtf8 below, or letters such as ґ and
        // ß would not survive the way in and out.
        isql.start(u"/usr/bin/isql-fb"_qs, {u"-q"_qs, u"-ch"_qs, u"UTF8"_qs, u"-u"_qs, u"SYSDBA"_qs, db.path()});
        ASSERT_TRUE(isql.waitForStarted());
        // PLANONLY makes the tool print the plan without running the statement, which is the very
        // text that was counted above.
        isql.write((u"SET PLANONLY ON;\n"_qs + select + u";\n"_qs).toUtf8());
        // The tool reads statements until its input ends; with the channel left open it would go
        // on waiting, and the call below would run to its limit of 60 seconds.
        isql.closeWriteChannel();
        isql.waitForFinished(60000);
        // Both streams are joined, so an error from the tool also shows up in the failure message.
        const QString plan = QString::fromUtf8(isql.readAllStandardOutput() + isql.readAllStandardError());
        EXPECT_EQ(plan.contains(u"INDEX (IX_PEOPLE_NAME_UPPER)"_qs), c.indexed) << c.text << ": " << plan.toStdString();
    }
}

} // namespace
