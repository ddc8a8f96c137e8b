/*
 * Checks how lists of grouping and aggregating columns turn into SQL, from the expression of a
 * single aggregate up to the whole GROUP BY statement. Two statements are nested: the source
 * statement names its table A and gives plain field names, and the outer one reads it under the
 * name SRC. BuildAggregateColumns has to run first, because it fills both the result grid and the
 * GROUP BY text from which the statement is then put together. Some tests compare text, the others
 * run the statements on the temporary database of the source and compare the rows with sums worked
 * out from its eight rows.
 */
#include "framework/analysis/AggregateQuery.h"

#include "AnalysisFixture.h"
#include "platform/IBField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace analysistest;

namespace {

// A new object is made for every test, so each starts with a freshly filled table and an open
// transaction. The tests pass groupBy_ to BuildAggregateColumns to be filled, and aggregateText
// reads it, so calling them in the other order would give a statement without its grouping.
class AggregateQuery : public ::testing::Test {
protected:
    // The aggregate statement of the result grid's columns over the source statement, built for
    // the lists, in the source's transaction.
    QString aggregateText(TDBExtGrid& result, const TGroupingColumns& grouping, const TAggregatingColumns& entries,
                          bool withOrder = true,
                          const std::function<QString(const QString&)>& build = [](const QString& fields) {
                              // The inner statement is asked for without ORDER BY and without an
                              // extra condition. Sorting belongs to the outer statement, which
                              // takes it from the result grid.
                              return Source::Build(fields, false, QString());
                          })
    {
        // The select list and the source fields must come from the same lists: the outer statement
        // reads SRC.NUM only if the inner one has given A.NUM AS NUM.
        return AggregateQueryText(result.GetQueryFields(), build(DerivedSourceFields(grouping, entries)), groupBy_,
                                  withOrder, result.GetOrderByClause());
    }
    // Runs a statement that gives one number in a field named RESULT. The statements made here
    // name it so themselves, and the text of GroupsCountText is read by the same name.
    int count(const QString& sql, const std::function<void(TIBQuery&)>& bind = {})
    {
        TIBQuery q(&source_.db.database(), source_.tr.get());
        q.SetSQLText(sql);
        // Parameters are known only once the text is set, and their values must be there before
        // Open, so the binding has its place between the two.
        if (bind)
            bind(q);
        q.Open();
        return q.FieldByName(QStringLiteral("RESULT")).AsInteger();
    }

    // Holds the table, the source grid and the transaction in which the statements of these tests
    // run, except for the deviation test, which uses one of its own.
    Source source_;
    QString groupBy_;
};

// Compares the text for single aggregates without running it. The column's type matters for the
// average alone, and the distinct flag reaches every function here except deviation and error.
TEST_F(AggregateQuery, ExpressionOfEachFunctionOverEachType)
{
    struct Case {
        TDBExtGridColumn* column;
        int function;
        bool distinct;
        const char* text;
        // Whether the expression is expected to convert its argument to double precision, as
        // reported through the last parameter of AggregateExpression.
        bool casts;
    };
    // The part common to deviation and error: the root of n*sum(x*x) - sum(x)*sum(x), with the
    // opening of the division. The two differ in the divisor alone. The CASE gives 0 for a group
    // of one value or none, where n - 1 would make the divisor zero or put a negative number under
    // its root.
    const QString dev = QStringLiteral(
        "CASE WHEN COUNT(A.NUM)>1 THEN SQRT(MAXVALUE(0, SUM(CAST(A.NUM AS DOUBLE PRECISION)*CAST(A.NUM AS DOUBLE "
        "PRECISION))*COUNT(A.NUM)-SUM(CAST(A.NUM AS DOUBLE PRECISION))*SUM(CAST(A.NUM AS DOUBLE PRECISION))))/");
    // STATE has no query name in the source grid, so it appears bare, without the A prefix. An
    // average over the integer NUM or the NUMERIC PRICE is cast, so that 5 and 6 give 5.5 and not
    // a value cut to the column's own precision; AMOUNT is a double already and stays as it is.
    const Case cases[] = {
        {source_.num, afCount, false, "COUNT(A.NUM)", false},
        {source_.num, afCount, true, "COUNT(DISTINCT A.NUM)", false},
        {source_.state, afCount, false, "COUNT(STATE)", false},
        {source_.date, afMinimum, false, "MIN(A.REG_DATE)", false},
        {source_.name, afMaximum, true, "MAX(DISTINCT A.NAME)", false},
        {source_.price, afSum, true, "SUM(DISTINCT A.PRICE)", false},
        {source_.amount, afAverage, false, "AVG(A.AMOUNT)", false},
        {source_.amount, afAverage, true, "AVG(DISTINCT A.AMOUNT)", false},
        {source_.num, afAverage, false, "AVG(CAST(A.NUM AS DOUBLE PRECISION))", true},
        {source_.price, afAverage, true, "AVG(DISTINCT CAST(A.PRICE AS DOUBLE PRECISION))", true},
    };
    for (const Case& c : cases) {
        // Starts from the opposite of the expected answer, so the function has to write the flag
        // in both cases; a flag left untouched fails the check.
        bool casts = !c.casts;
        EXPECT_EQ(AggregateExpression(*Entry(c.column, c.function, c.distinct), source_.catalogue.get(), &casts),
                  QString::fromUtf8(c.text))
            << c.text;
        EXPECT_EQ(casts, c.casts) << c.text;
    }
    // Deviation and error: every term in double precision, the counts over all values (the
    // distinct flag does not apply), never the root of a negative residue.
    for (bool distinct : {false, true}) {
        // The same text is expected for both values of distinct. The flag for casts is left out
        // here, which the function must accept.
        EXPECT_EQ(AggregateExpression(*Entry(source_.num, afDeviation, distinct), source_.catalogue.get()),
                  dev + QStringLiteral("(SQRT(COUNT(A.NUM)*(COUNT(A.NUM) - 1))) ELSE 0 END"));
        EXPECT_EQ(AggregateExpression(*Entry(source_.num, afError, distinct), source_.catalogue.get()),
                  dev + QStringLiteral("(COUNT(A.NUM)*SQRT((COUNT(A.NUM) - 1))) ELSE 0 END"));
    }
}

// Follows two builds into one grid: first with empty lists, then with two grouping columns and
// five aggregates. The source columns are altered in between, to see what the result takes over
// from them and what it does not.
TEST_F(AggregateQuery, ResultColumnsCaptionsAndGroupBy)
{
    TDBExtGrid result;
    TAggregatingColumns none;
    // With nothing to group or aggregate the result is a single COUNT(*) column numbered 0, and
    // the GROUP BY text is empty, so the whole source forms one group.
    BuildAggregateColumns(&result, {}, none, source_.catalogue.get(), groupBy_);
    ASSERT_EQ(result.Columns().Count(), 1);
    EXPECT_EQ(result.Columns()[0]->FieldName, QStringLiteral("AGGR_0"));
    EXPECT_EQ(result.Columns()[0]->QueryFieldName, QStringLiteral("COUNT(*)"));
    EXPECT_EQ(result.Columns()[0]->Title.Caption, QStringLiteral("Кількість"));
    EXPECT_EQ(result.Columns()[0]->Title.Hint, QStringLiteral("Кількість записів"));
    EXPECT_EQ(result.Columns()[0]->Alignment, taLeftJustify) << "only the count's title is centred, not its cells";
    EXPECT_TRUE(groupBy_.isEmpty());

    // The sort mark and the hidden state are set on the source columns before the build, because
    // the result columns are made from them at that moment.
    source_.journal->Title.SortMarker = smUpEh;
    source_.journal->Title.SortIndex = 1;
    source_.state->SetVisible(false);
    TAggregatingColumns entries;
    // The one entry here with a caption of its own; the others fall back to the caption of their
    // source column, as the titles checked below show.
    entries.push_back(Entry(source_.num, afAverage, false, QStringLiteral("Середнє")));
    entries.push_back(Entry(source_.amount, afAverage));
    entries.push_back(Entry(source_.date, afMinimum));
    entries.push_back(Entry(source_.num, afMaximum));
    entries.push_back(Entry(source_.journal == nullptr ? source_.num : source_.name, afError));
    // The grid still holds the COUNT(*) column of the first build. Seven columns afterwards, two
    // for grouping and five aggregates, mean that a build replaces what was there.
    BuildAggregateColumns(&result, {source_.journal, source_.state}, entries, source_.catalogue.get(), groupBy_);
    // A column with an id field is grouped by both its text and its id, so that the id can stand
    // in the select list as well. The names carry SRC because the grouping is done over the source
    // statement and not over its table.
    EXPECT_EQ(groupBy_, QStringLiteral("SRC.JOURNAL,SRC.JOURNAL_ID,SRC.STATE"));
    ASSERT_EQ(result.Columns().Count(), 7);
    const TDBExtGridColumn* journal = result.Columns()[0];
    EXPECT_EQ(journal->IdFieldName, QStringLiteral("SRC.JOURNAL_ID"));
    // The mark set on the source's journal column must not come along, or the result would be
    // sorted in a way nobody chose for it.
    EXPECT_EQ(journal->Title.SortMarker, smNoneEh);
    EXPECT_TRUE(result.Columns()[1]->Visible()) << "a grouped column hidden in the source is shown";
    struct Expected {
        const char* field;
        int width;
        const char* format;
        TAlignment alignment;
    };
    // NUM is 40 wide in the source and its aggregates are 60, while the widths 60, 80 and 100 are
    // kept, so narrow columns are widened to 60. The format with three decimals goes to the
    // average of an integer column and to the error; the average of AMOUNT, a double, gets none.
    const Expected expected[] = {{"AGGR_1", 60, "0.000", taLeftJustify},
                                 {"AGGR_2", 60, "", taLeftJustify},
                                 {"AGGR_3", 80, "", taCenter},
                                 {"AGGR_4", 60, "", taLeftJustify},
                                 {"AGGR_5", 100, "0.000", taLeftJustify}};
    // The aggregates follow the two grouping columns, so AGGR_1 is at index 2. Their numbers start
    // at 1, while AGGR_0 belongs to the lone count.
    for (int i = 0; i < 5; ++i) {
        const TDBExtGridColumn* c = result.Columns()[2 + i];
        EXPECT_EQ(c->FieldName, QString::fromLatin1(expected[i].field));
        EXPECT_EQ(c->Width(), expected[i].width) << expected[i].field;
        EXPECT_EQ(c->DisplayFormat, QString::fromLatin1(expected[i].format)) << expected[i].field;
        EXPECT_EQ(c->Alignment, expected[i].alignment) << expected[i].field;
        EXPECT_EQ(c->SummaryFunctions, 0x1F);
    }
    EXPECT_EQ(result.Columns()[2]->Title.Caption, QStringLiteral("Середнє"));
    EXPECT_EQ(result.Columns()[3]->Title.Caption, QStringLiteral("Сума"));
    // The select list: the id once, each grouping column by its name in the source statement, each
    // aggregate as AGGR_n; the source statement gives each column once, by its name.
    result.SelectIDFields = true;
    // The id stands first because SelectIDFields is on. The long expression of the error is taken
    // from its own column, since its text is checked by the first test; what matters here is its
    // place and the name AGGR_5.
    EXPECT_EQ(result.GetQueryFields(),
              QStringLiteral("SRC.JOURNAL_ID,SRC.JOURNAL AS JOURNAL,SRC.STATE AS STATE,"
                             "AVG(CAST(SRC.NUM AS DOUBLE PRECISION)) AS AGGR_1,"
                             "AVG(SRC.AMOUNT) AS AGGR_2,MIN(SRC.REG_DATE) AS AGGR_3,MAX(SRC.NUM) AS AGGR_4,")
                  + result.Columns()[6]->QueryFieldName + QStringLiteral(" AS AGGR_5"));
    // NUM is used by two entries, the average and the maximum, yet is listed once, since a
    // repeated name in the inner statement would make SRC.NUM ambiguous. STATE needs no AS, its
    // expression being the name already.
    EXPECT_EQ(DerivedSourceFields({source_.journal, source_.state}, entries),
              QStringLiteral("A.JOURNAL AS JOURNAL,A.JOURNAL_ID AS JOURNAL_ID,STATE,A.NUM AS NUM,A.AMOUNT AS AMOUNT,"
                             "A.REG_DATE AS REG_DATE,A.NAME AS NAME"));
    // A select needs at least one field even when no column is asked for, so a constant stands in
    // and COUNT(*) still has its rows to count.
    EXPECT_EQ(DerivedSourceFields({}, none), QStringLiteral("1 AS AGGR_ROW"));
}

// Groups by journal and state over the rows, the NULL journal included: their counts, sums and
// averages; then the rows of each group through its condition and parameters, and the counts.
TEST_F(AggregateQuery, GroupsAndTheirRowsOnTheDatabase)
{
    TDBExtGrid result;
    result.SelectIDFields = true;
    TAggregatingColumns entries;
    entries.push_back(Entry(source_.num, afCount));
    entries.push_back(Entry(source_.num, afSum));
    entries.push_back(Entry(source_.num, afAverage));
    entries.push_back(Entry(source_.amount, afDeviation));
    const TGroupingColumns grouping = {source_.journal, source_.state};
    BuildAggregateColumns(&result, grouping, entries, source_.catalogue.get(), groupBy_);
    // The sort is set on the result's STATE column, after the build that made it. It puts the
    // single group of state 1 in front, which the checks by index below rely on.
    result.Columns()[1]->Title.SortMarker = smDownEh;
    result.Columns()[1]->Title.SortIndex = 1;
    const QString text = aggregateText(result, grouping, entries);
    // The outer ORDER BY names the column through SRC, and the journal, which has no mark, takes
    // no part in it.
    EXPECT_TRUE(text.endsWith(QStringLiteral(") SRC GROUP BY SRC.JOURNAL,SRC.JOURNAL_ID,SRC.STATE ORDER BY SRC.STATE DESC")))
        << text.toStdString();

    TIBQuery groups(&source_.db.database(), source_.tr.get());
    groups.SetSQLText(text);
    groups.Open();
    // One row of the result, copied out so that the checks can be made after the query has moved
    // on.
    struct Group {
        QString journal;
        int state, count, sum;
        double average;
    };
    std::vector<Group> got;
    int total = 0;
    for (; !groups.Eof(); groups.Next()) {
        got.push_back({groups.FieldByName(QStringLiteral("JOURNAL")).AsString(),
                       groups.FieldByName(QStringLiteral("STATE")).AsInteger(),
                       groups.FieldByName(QStringLiteral("AGGR_1")).AsInteger(),
                       groups.FieldByName(QStringLiteral("AGGR_2")).AsInteger(),
                       groups.FieldByName(QStringLiteral("AGGR_3")).AsFloat()});
        // The condition is made for the row the query stands on. A NULL journal needs IS NULL,
        // because a comparison with NULL by the equals sign matches no row; its parameter then
        // disappears from the text, and the binding has to manage without it.
        const QString condition = OriginalRowsCondition(grouping, &groups);
        const bool nullJournal = groups.FieldByName(QStringLiteral("JOURNAL_ID")).IsNull();
        EXPECT_EQ(condition, nullJournal ? QStringLiteral("A.JOURNAL_ID IS NULL AND STATE=:STATE")
                                         : QStringLiteral("A.JOURNAL_ID=:JOURNAL_ID AND STATE=:STATE"));
        // Counts the source rows behind this group by the same condition and values a user would
        // open them with. The count must agree with the one the aggregate statement gave.
        const int rows = count(Source::Build(QStringLiteral("COUNT(*) AS RESULT"), false, condition),
                               [&](TIBQuery& q) { BindOriginalRowsParams(grouping, &groups, &q); });
        EXPECT_EQ(rows, got.back().count) << condition.toStdString();
        total += rows;
    }
    // Every row of the table falls into one group and none is counted twice: 1 + 3 + 2 + 2 = 8.
    EXPECT_EQ(total, 8);
    ASSERT_EQ(got.size(), 4u);
    // State 1 comes first by the descending sort and holds row 4 alone, hence a count of 1 and a
    // sum of 4.
    EXPECT_EQ(got[0].state, 1);
    EXPECT_EQ(got[0].count, 1);
    EXPECT_EQ(got[0].sum, 4);
    // The three groups of state 0 may come in any order, as only the state is sorted, so they are
    // looked up by journal. The NULL journal is read as an empty string.
    std::map<QString, std::tuple<int, int, double>> zero;
    for (std::size_t i = 1; i < got.size(); ++i)
        zero[got[i].journal] = {got[i].count, got[i].sum, got[i].average};
    // Numbers 1, 2, 3 give 6 and 2.0; 5 and 6 give 11 and 5.5; 7 and 8 give 15 and 7.5. These
    // averages are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(zero[QStringLiteral("Перший")], std::make_tuple(3, 6, 2.0));
    EXPECT_EQ(zero[QStringLiteral("Другий")], std::make_tuple(2, 11, 5.5));
    EXPECT_EQ(zero[QString()], std::make_tuple(2, 15, 7.5));

    // The statement is wrapped without its ORDER BY, which has no bearing on the number of groups.
    EXPECT_EQ(count(GroupsCountText(aggregateText(result, grouping, entries, false))), 4);
    // With no group set the terms keep their parameters, unbound: no row matches.
    EXPECT_EQ(OriginalRowsCondition(grouping, nullptr), QStringLiteral("A.JOURNAL_ID=:JOURNAL_ID AND STATE=:STATE"));
    EXPECT_EQ(count(Source::Build(QStringLiteral("COUNT(*) AS RESULT"), false, OriginalRowsCondition(grouping, nullptr))),
              0);
    // Without grouping columns there is nothing to restrict, and the source's builder leaves out
    // WHERE for an empty condition.
    EXPECT_TRUE(OriginalRowsCondition({}, &groups).isEmpty());
}

// A list whose statement is a UNION of selects is grouped as any other: the GROUP BY stands
// over the whole of it, never over its last select alone.
TEST_F(AggregateQuery, AListOfAUnionIsGroupedAsAWhole)
{
    TDBExtGrid result;
    result.SelectIDFields = true;
    TAggregatingColumns entries;
    entries.push_back(Entry(source_.num, afSum));
    const TGroupingColumns grouping = {source_.journal};
    BuildAggregateColumns(&result, grouping, entries, source_.catalogue.get(), groupBy_);
    // Both selects take the same field list, as a union needs matching columns. The text has no
    // parentheses of its own, so the outer statement must enclose it as a whole.
    const auto twoSelects = [](const QString& fields) {
        return QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM T A WHERE A.STATE=0 UNION ALL SELECT ")
               + fields + QStringLiteral(" FROM T A WHERE A.STATE=1");
    };
    TIBQuery groups(&source_.db.database(), source_.tr.get());
    groups.SetSQLText(aggregateText(result, grouping, entries, true, twoSelects));
    groups.Open();
    std::map<QString, int> sums;
    for (; !groups.Eof(); groups.Next())
        sums[groups.FieldByName(QStringLiteral("JOURNAL")).AsString()] =
            groups.FieldByName(QStringLiteral("AGGR_1")).AsInteger();
    // The first journal has 1 + 2 + 3 = 6 from the first select and 4 from the second. The single
    // sum of 10 appears only if the rows of both are grouped together.
    EXPECT_EQ(sums, (std::map<QString, int>{{QString(), 15}, {QStringLiteral("Другий"), 11}, {QStringLiteral("Перший"), 10}}));
    groups.Close();
    EXPECT_EQ(count(GroupsCountText(aggregateText(result, grouping, entries, false, twoSelects))), 3);
}

// Deviation and error of values whose squares do not fit or do not cancel exactly: 0, where a
// sum of squares in integers overflows and a rounding residue is negative.
TEST_F(AggregateQuery, DeviationAndErrorOfEqualValuesAreZero)
{
    // Group 1 holds five equal values, group 2 the values 1 to 5. The square of 2000000000 is 4e18
    // and still fits a 64-bit integer, but five of them make 2e19, which does not; 0.7 has no
    // exact binary form, so its terms may leave a small residue.
    source_.db.execute(QStringLiteral("CREATE TABLE V (G INTEGER, X_INT INTEGER, X_DOUBLE DOUBLE PRECISION)"));
    for (int i = 0; i < 5; ++i)
        source_.db.execute({QStringLiteral("INSERT INTO V VALUES (1, 2000000000, 0.7)"),
                            QStringLiteral("INSERT INTO V VALUES (2, %1, %1)").arg(i + 1)});
    TDBExtGrid values;
    TDBExtGridColumn* xInt = values.AddColumn(QStringLiteral("X_INT"));
    TDBExtGridColumn* xDouble = values.AddColumn(QStringLiteral("X_DOUBLE"));
    // The source's own transaction was started before table V existed, so the values are read
    // through another one.
    TIBTransaction tr;
    tr.SetDefaultDatabase(&source_.db.database());
    // For 1 to 5 the sum is 15 and the sum of squares 55, so the numerator is the root of 5*55 -
    // 15*15 = 50. Divided by the root of 5*4 it gives the deviation, the root of 2.5; divided by 5
    // times the root of 4 it gives the error, the root of 0.5.
    for (auto [column, function, group, expected] :
         {std::tuple{xInt, afDeviation, 1, 0.0}, std::tuple{xInt, afError, 1, 0.0},
          std::tuple{xDouble, afDeviation, 1, 0.0}, std::tuple{xDouble, afError, 1, 0.0},
          std::tuple{xInt, afDeviation, 2, std::sqrt(2.5)}, std::tuple{xDouble, afError, 2, std::sqrt(0.5)}}) {
        TIBQuery q(&source_.db.database(), &tr);
        // No catalogue is passed: deviation and error cast their terms whatever the column's type,
        // so the type need not be looked up.
        q.SetSQLText(QStringLiteral("SELECT ") + AggregateExpression(*Entry(column, function), nullptr) +
                     QStringLiteral(" AS R FROM V WHERE G=") + QString::number(group));
        q.Open();
        EXPECT_NEAR(q.FieldByName(QStringLiteral("R")).AsFloat(), expected, 1e-9) << q.SQL().join(' ').toStdString();
        q.Close();
    }
}

} // namespace
