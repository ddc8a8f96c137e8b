// The statements of the pre-registration register, each prepared and run on the schema: the
// department, every filter field (a quote in each search text), the stages, the joins the
// columns ask for, the questions and the executives in both modes, the one-row refresh, the
// full record and its update.
#include "appeals/reception/PrerecordsRegisterQuery.h"

#include "filters/Localfilters.h"
#include "platform/SysUtils.h"
#include "support/PrerecordTestData.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Builds statement texts with TPrerecordsRegisterQuery and runs them on real rows, so both the
// wording and the selected result are checked. SetUp inserts the pre-records in one transaction,
// and TearDown rolls it back, leaving the shared database as it was. query_ reads filter_ whenever
// a text is built, so a test changes the filter or the query's fields and calls build() again.
// ids() and names() bring the selected and the expected keys to the same comma-separated form. The
// aliases here matter: outer selects refer to PRERECORD_ID, and C is the table alias the
// conditions use.
const QString kFields = QStringLiteral("C.PRERECORD_ID AS PRERECORD_ID,C.PRERECORD_STATE AS STATE");

// Three pre-records of the department: О'Нейл (5, at the first reception, with two questions
// given to one executive), Д'Артаньян (17, prepared, at the later one) and Коваль (7, discarded,
// registered a day later); one more of no department.
class RegisterQuery : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The database is shared with other tests, so nothing here may commit.
        database_ = Connect(SharedSchemaDatabase());
        tr_ = StartTransaction(*database_);
        dbtest::SignInAs(*tr_, 1, true);
        data_.Create(*tr_);
        first_ = data_.Prerecord(*tr_, data_.Reception, 5, QStringLiteral("О'Нейл Іван"), QStringLiteral("2027-03-01 09:00"),
                                 QStringLiteral("вул. Д'Арка, 1"));
        second_ = data_.Prerecord(*tr_, data_.LaterReception, 17, QStringLiteral("Д'Артаньян"));
        third_ = data_.Prerecord(*tr_, data_.Reception, 7, QStringLiteral("Коваль"), QStringLiteral("2027-03-02 11:00"));
        // Selecting from the procedure is what runs it: the second pre-record gets a number and
        // moves to the prepared stage, and the discard below works the same way for the third.
        Scalar(*tr_, QStringLiteral("SELECT ISCHANGED FROM COMPL$RESERVECOMPLAINTNUMBER(:P,:J,2027)"),
               {second_, data_.Journal});
        Scalar(*tr_, QStringLiteral("SELECT ISCHANGED FROM COMPL$DISCARDPRERECORD(:P)"), {third_});
        q1_ = data_.Question(*tr_, first_, QStringLiteral("Ремонт даху"));
        q2_ = data_.Question(*tr_, first_, QStringLiteral("Опалення"));
        // Both questions go to the same executive, which lets the executives test tell distinct
        // people from separate errands.
        data_.Errand(*tr_, first_, q1_);
        data_.Errand(*tr_, first_, q2_);
        // The stages are a bit mask in which bit n stands for PRERECORD_STATE n: 15 takes stages 0
        // to 3, 3 takes 0 and 1, and 8 takes only 3, discarded.
        filter_.PrerecordState = 15;
        query_.DepartmentId = data_.Department;
    }
    void TearDown() override { tr_->Rollback(); }

    QString build(int kind, bool withFilters = true, const QString& fields = kFields)
    {
        QString sql;
        // A refused build fails the test but does not stop it; the caller then gets the empty
        // text.
        EXPECT_TRUE(query_.BuildQueryText(fields, true, kind, withFilters, false, QString(), sql));
        return sql;
    }
    // The ids the list statement selects, in its order.
    QString ids(const QString& sql, const QVariantList& values = {})
    {
        // LIST joins with a bare comma, as names() does, and follows the rows as the inner
        // statement delivers them, so the order is compared too. With no rows it is NULL, which
        // becomes an empty string.
        const QVariant list = Scalar(*tr_, QStringLiteral("SELECT LIST(PRERECORD_ID) FROM (") + sql + QLatin1Char(')'),
                                     values);
        return list.toString();
    }
    QString names(std::initializer_list<int> keys)
    {
        QStringList list;
        for (int k : keys)
            list << QString::number(k);
        return list.join(u',');
    }

    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
    TPrerecordTestData data_;
    TPrerecordsFilter filter_{nullptr, false};
    // Constructed over filter_, which therefore has to be declared before it.
    TPrerecordsRegisterQuery query_{filter_};
    int first_ = 0, second_ = 0, third_ = 0, q1_ = 0, q2_ = 0;
};

TEST_F(RegisterQuery, FilterFieldsSelectTheirPrerecords)
{
    // Fixes the expected order by number: 5, 7, 17, that is first_, third_, second_.
    query_.PrerecordsOrderBy = QStringLiteral("ORDER BY C.REGISTER_NUMBER");
    struct Case {
        const char* name;
        std::function<void(TPrerecordsFilter&)> set;
        std::function<QString()> expected;
    };
    // ids() passes no values, so the search texts stand in the statement as literals and an
    // unescaped quote would break it. In "5 1%" each word is a pattern of its own: 5 finds number
    // 5, 1% finds 17, and 7 matches neither.
    const Case cases[] = {
        {"everything of the department", [](TPrerecordsFilter&) {}, [&] { return names({first_, third_, second_}); }},
        {"the default stages: registered and prepared", [](TPrerecordsFilter& f) { f.PrerecordState = 3; },
         [&] { return names({first_, second_}); }},
        {"discarded only", [](TPrerecordsFilter& f) { f.PrerecordState = 8; }, [&] { return names({third_}); }},
        {"numbers as typed, several words", [](TPrerecordsFilter& f) { f.Number = QStringLiteral("5 1%"); },
         [&] { return names({first_, second_}); }},
        {"a declarant with a quote", [](TPrerecordsFilter& f) { f.Declarant = QStringLiteral("О'Н"); },
         [&] { return names({first_}); }},
        {"an address with a quote", [](TPrerecordsFilter& f) { f.Address = QStringLiteral("%Д'Ар%"); },
         [&] { return names({first_}); }},
        {"a term of one day selects nothing", [](TPrerecordsFilter& f) {
             // The start day is included and the stop day is not, so equal days make an empty
             // range even though a pre-record was registered on 1 March at 09:00.
             f.Registration.StartTerm = EncodeDate(2027, 3, 1);
             f.Registration.StopTerm = EncodeDate(2027, 3, 1);
         },
         [] { return QString(); }},
        {"a term from a day on", [](TPrerecordsFilter& f) { f.Registration.StartTerm = EncodeDate(2027, 3, 2); },
         [&] { return names({third_}); }},
        {"the stop day is not included", [](TPrerecordsFilter& f) { f.Registration.StopTerm = EncodeDate(2027, 3, 2); },
         [&] { return names({first_, second_}); }},
        {"the reception", [&](TPrerecordsFilter& f) { f.Reception.Key = Variant(data_.LaterReception); },
         [&] { return names({second_}); }},
        {"the official", [&](TPrerecordsFilter& f) { f.Official.Key = Variant(data_.Official); },
         [&] { return names({first_, third_, second_}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous case set; otherwise the conditions would pile up. The stages are
        // then opened to all again before the case applies its own.
        filter_.Clear(0xFF, false);
        filter_.PrerecordState = 15;
        c.set(filter_);
        EXPECT_EQ(ids(build(TPrerecordsRegisterQuery::kPrerecords)), c.expected());
    }
}

TEST_F(RegisterQuery, TheTextsOfTheStagesDepartmentAndJoins)
{
    filter_.PrerecordState = 15;
    // With all four stages chosen no condition is written. The equals sign in the searched text
    // matters, because the field list itself contains C.PRERECORD_STATE.
    EXPECT_FALSE(build(0).contains(QStringLiteral("C.PRERECORD_STATE=")));
    filter_.PrerecordState = 3;
    // Mask 3 has bits 0 and 1 set, which gives the two alternatives; the parentheses keep the OR
    // from loosening the other conditions joined by AND.
    EXPECT_TRUE(build(0).contains(QStringLiteral(" AND (C.PRERECORD_STATE=0 OR C.PRERECORD_STATE=1)")));
    EXPECT_TRUE(build(0).contains(QStringLiteral("C.DEPARTMENT_INFO_ID=%1 ").arg(data_.Department)));
    // Department 0 means none and has to become IS NULL, since a comparison with = never matches a
    // NULL column.
    query_.DepartmentId = 0;
    EXPECT_TRUE(build(0).contains(QStringLiteral("C.DEPARTMENT_INFO_ID IS NULL ")));
    EXPECT_EQ(ids(build(0)), QString());
    query_.DepartmentId = data_.Department;
    // Half a day is added to make it noon; the literal must still name the day alone, or
    // pre-records of that morning would drop out.
    filter_.Registration.StartTerm = EncodeDate(2027, 3, 1) + 0.5;
    // The date reaches the text as an SQL literal of the day, whatever the user's format.
    EXPECT_TRUE(build(0).contains(QStringLiteral("C.REGISTER_DATE>='2027-03-01'")));

    EXPECT_FALSE(build(0).contains(QStringLiteral("JOIN")));
    // Each bit of the mask brings one LEFT JOIN, and the fields asked for through A, J and Q need
    // their joins present.
    query_.JoinMask = TPrerecordsRegisterQuery::kRegisterInfoJoin | TPrerecordsRegisterQuery::kQuestionsListJoin
                      | TPrerecordsRegisterQuery::kAddressJoin;
    const QString joined = build(0, true, kFields + QStringLiteral(",A.ADDRESS,J.COMPLAINT_INDEX,Q.QUESTIONSLIST"));
    EXPECT_EQ(joined.count(QStringLiteral("LEFT JOIN")), 3);
    // This pre-record has no number reserved, yet its row must come back: an outer join keeps it
    // where an inner one could lose it.
    const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT COMPLAINT_INDEX, QUESTIONSLIST FROM (") + joined
                                                + QStringLiteral(") WHERE PRERECORD_ID=:P"),
                                      {first_});
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row[1].toString(), QStringLiteral("Ремонт даху; Опалення"));
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COMPLAINT_INDEX FROM (") + joined + QStringLiteral(") WHERE PRERECORD_ID=:P"),
                     {second_})
                  .toString()
                  .left(3),
              QStringLiteral("ОП-"));

    // The refresh of one row keeps the joins, but neither the department, nor the filter, nor an order.
    query_.PrerecordsOrderBy = QStringLiteral("ORDER BY C.REGISTER_NUMBER");
    const QString refresh = build(TPrerecordsRegisterQuery::kRefresh, true, kFields);
    // Ending with the key condition shows that no order follows, although one is set on the query.
    EXPECT_TRUE(refresh.endsWith(QStringLiteral(" WHERE C.PRERECORD_ID=:PRERECORD_ID"))) << refresh.toStdString();
    EXPECT_EQ(refresh.count(QStringLiteral("LEFT JOIN")), 3);
    // The third pre-record is discarded and the mask is still 3, so the list would leave it out;
    // the refresh finds it because it ignores the filter.
    EXPECT_EQ(Scalar(*tr_, refresh, {third_}).toInt(), third_);
}

TEST_F(RegisterQuery, QuestionsAndExecutivesInBothModes)
{
    const QString questions = build(TPrerecordsRegisterQuery::kQuestions, true, QStringLiteral("PRERECORDED_QUESTION_ID"));
    EXPECT_TRUE(questions.endsWith(QStringLiteral(" ORDER BY COMPL_QUESTION_NUM")));
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT LIST(PRERECORDED_QUESTION_ID) FROM (") + questions + QLatin1Char(')'),
                     {first_})
                  .toString(),
              names({q1_, q2_}));
    // The whole pre-record: its executive once; per question: the errands of that question.
    const QString fields = QStringLiteral("EXECUTIVE_ID,EXECUTIVE_NAME");
    // Two errands name the same executive, so counting errands would give 2; the count has to
    // follow the DISTINCT of the list. DISTINCT works on the requested fields, so a field that
    // differs by errand would bring the repeats back.
    EXPECT_EQ(Scalar(*tr_, query_.CountText(TPrerecordsRegisterQuery::kExecutives, fields), {first_}).toInt(), 1);
    const QString whole = build(TPrerecordsRegisterQuery::kExecutives, true, fields);
    EXPECT_TRUE(whole.startsWith(QStringLiteral("SELECT DISTINCT ")));
    EXPECT_EQ(FirstRow(*tr_, whole, {first_}).value(1).toString(), QStringLiteral("Відділ житла"));
    query_.ExecutivesByQuestion = true;
    const QString perQuestion = build(TPrerecordsRegisterQuery::kExecutives, true, fields);
    EXPECT_FALSE(perQuestion.contains(QStringLiteral("DISTINCT")));
    // In this mode the statement takes two values, the pre-record first and the question second.
    EXPECT_EQ(Scalar(*tr_, query_.CountText(TPrerecordsRegisterQuery::kExecutives, fields), {first_, q2_}).toInt(), 1);
    EXPECT_EQ(Scalar(*tr_, perQuestion, {first_, q2_}).toInt(), data_.Executive);
}

TEST_F(RegisterQuery, TheFullRecordAndItsUpdate)
{
    QString record;
    ASSERT_TRUE(query_.BuildQueryText(QString(), false, TPrerecordsRegisterQuery::kRecord, false, false, QString(), record));
    const QVariantList row = FirstRow(*tr_, record, {first_});
    ASSERT_FALSE(row.isEmpty());
    QString update;
    ASSERT_TRUE(query_.BuildQueryText(QString(), false, TPrerecordsRegisterQuery::kUpdate, false, false, QString(), update));
    // The values are bound by position and the key comes last, so a change in the update's column
    // order must be repeated here. The numbers read back, 6, 2, 1 and 3, differ from one another,
    // so swapped columns show up.
    Scalar(*tr_, update,
           {data_.Official, data_.Reception, QStringLiteral("2027-03-01 10:00"), 6, QStringLiteral("О'Нейл Петро"), 0, 1, 2,
            QVariant(), QVariant(), QVariant(), QStringLiteral("вул. Садова, 2"), QVariant(), QVariant(), 0, QVariant(),
            QVariant(), QVariant(), QVariant(), 3, first_});
    const QVariantList saved = FirstRow(*tr_, QStringLiteral("SELECT REGISTER_NUMBER, DECLARANT_NAME, DECLARANT_COUNT, "
                                                             "IS_COMPLITE_RECORD, SORT_ORDER FROM PRERECORDED_RORADOZURO "
                                                             "WHERE PRERECORD_ID=:P"),
                                        {first_});
    // Fatal, because the checks below index into the row.
    ASSERT_EQ(saved.size(), 5);
    EXPECT_EQ(saved[0].toInt(), 6);
    EXPECT_EQ(saved[1].toString(), QStringLiteral("О'Нейл Петро"));
    EXPECT_EQ(saved[2].toInt(), 2);
    EXPECT_EQ(saved[3].toInt(), 1);
    EXPECT_EQ(saved[4].toInt(), 3);
    QString sql = QStringLiteral("untouched");
    // A refused request returns false and leaves the output text alone; the marker text would
    // reveal a cleared or half-written statement.
    EXPECT_FALSE(query_.BuildQueryText(kFields, false, 3, true, false, QString(), sql));
    EXPECT_EQ(sql, QStringLiteral("untouched"));
}

} // namespace
