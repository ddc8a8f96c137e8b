// The statements of the dispositive documents register, each prepared and run over one document
// on the schema: the filter fields, the signature types and masks, the states of validity, the
// addressees, the joins of shown or sorted columns and of the data analysis, the originals, the
// detail lists and the record statements; search texts carry a quote, and stored keys and journal
// lists reach the text only as integers.
#include "documents/dispositive/DispositiveDocumentsQuery.h"

#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "platform/IBParam.h"
#include "platform/IBQuery.h"
#include "platform/IBSQL.h"
#include "platform/SysUtils.h"
#include "shell/Documentrecords.h"
#include "support/DocumentQueryFixture.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace dbtest;

namespace {

// Builds the register's statements from a filter and a query object and runs them on a schema
// database, so that both their text and the number of rows they find are checked. SetUp stores one
// order with its journal, type, controlling signature and mailing row, and the row counts in the
// cases are measured against that one order. Filter cases go through the shared fixture's
// checkDocuments, detail statements are composed with BuildQueryText, and record statements run
// through query(). The keys kept in the fixture must be set before a case list is built, because
// the expected texts and the lambdas copy them.
const QString kDispFields = QStringLiteral("D.DISPOSITIVE_DOC_ID,AR.ACCESS_RIGHTS,CURRENT_DATE");

// One order, number 12 of 2026-04-01, in force since then, content "Наказ О'Нейлу", controlled by
// Петренко, sent to the executive "Відділ кадрів".
class DispositiveQuery : public registertest::DocumentQueryTest<DispositiveDocumentsQuery, TDispositiveDocFilter> {
protected:
    DispositiveQuery() : DocumentQueryTest(kDispFields, QStringLiteral("DISPOSITIVE")) {}

    // After the base SetUp the rows are stored parents first: the journal and the type give the
    // keys of the order, and the order's key then goes into its signature and its mailing row.
    void SetUp() override
    {
        DocumentQueryTest::SetUp();
        journal_ = journal(QStringLiteral("НК"), QStringLiteral("Накази"), 3);
        type_ = documentType(QStringLiteral("Наказ"));
        // The time of 10:00 matters to the registration terms below: the order lies inside a term
        // that stops on 2 April and outside one that stops on 1 April. The doubled quote is stored
        // as a single one. No stop date is given, which leaves the order in force.
        doc_ = insert(QStringLiteral("INSERT INTO DISPOSITIVE_DOCUMENTS (REG_JOURNAL_ID, DISPOSITIVE_DOC_DATE, "
                                     "DISPOSITIVE_DOC_NUM, DOC_TYPE_ID, DOC_CONTENT, DOC_START_DATE) VALUES (:J, "
                                     "TIMESTAMP '2026-04-01 10:00', 12, :T, 'Наказ О''Нейлу', DATE '2026-04-01') "
                                     "RETURNING DISPOSITIVE_DOC_ID"),
                      {journal_, type_});
        // The 3 is the stored signature type of control. The filter box reaches it as SignType 4
        // and the detail list as mask bit 8.
        official_ = officialSigning(doc_, 3);
        executive_ = insert(QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_NAME) VALUES ('Відділ кадрів') "
                                           "RETURNING EXECUTIVE_ID"));
        insert(QStringLiteral("INSERT INTO DISPOSITIVE_MAILING_LIST (DISPOSITIVE_DOC_ID, EXECUTIVE_ID, "
                              "DISPOSITIVE_DOC_COPIES) VALUES (:D, :E, 2)"),
               {doc_, executive_});
        // The register keeps its journals as a comma-separated text. One key is expected to give
        // an equality and several an IN list.
        query_.LastJournals = QString::number(journal_);
    }

    // The register's statement of the kind in a query of the test's transaction.
    std::unique_ptr<TIBQuery> query(int kind)
    {
        // The statement runs in the test's own transaction, so it sees the rows that SetUp stored
        // there. The caller owns the returned query and still has to bind its parameters.
        auto statement = std::make_unique<TIBQuery>();
        statement->SetDatabase(tr_->DefaultDatabase());
        statement->SetTransaction(tr_.get());
        statement->SetSQLText(build(kind));
        return statement;
    }

    int executive_ = 0;
};

using TDispCase = registertest::TDocumentsCase<DispositiveDocumentsQuery, TDispositiveDocFilter>;

TEST_F(DispositiveQuery, DocumentsStatementPerCondition)
{
    // The keys are copied into locals so that the lambdas below can take them by value without
    // capturing the fixture.
    const int official = official_;
    const int type = type_;
    const int executive = executive_;
    // Each case holds its name, the change to filter and query, the fragments the text must
    // contain, those it must not contain, and the number of rows found. DocState is a set of bits
    // in which bit n stands for state n: 1 | 4 gives the states 0 and 2, the cleared record keeps
    // state 1, and both 0 and 7 give no condition at all.
    const QList<TDispCase> cases = {
        {"cleared record: access, journal and the state in force",
         [](auto&, auto&) {},
         {" WHERE BIN_AND(AR.ACCESS_RIGHTS,1)=1 ", " D.REG_JOURNAL_ID = ", "(D.DOC_STATE=1)"},
         {"LIKE", "EXISTS", "COMPL$HASDOCUMENTORIGINALS", "WF$GETDISPOSITIVEDOCEXECLIST", "S1 ON", " ORDER BY"},
         1},
        {"several journals, a malformed stored list keeps its integers only",
         [this](auto&, auto& q) { q.LastJournals = QString::number(journal_) + QStringLiteral(",7,1) OR (1=1"); },
         {"D.REG_JOURNAL_ID IN ("},
         {"OR (1"},
         1},
        {"number of two words, as typed",
         [](auto& f, auto&) { f.DocNumber = QStringLiteral("12  15"); },
         {"(D.DISPOSITIVE_DOC_NUM LIKE '12' OR D.DISPOSITIVE_DOC_NUM LIKE '15')"},
         {"UPPER(D.DISPOSITIVE_DOC_NUM"},
         1},
        {"the wildcard alone is no number",
         [](auto& f, auto&) { f.DocNumber = QStringLiteral("%"); },
         {},
         {"DISPOSITIVE_DOC_NUM LIKE"},
         1},
        {"registration term, the stop date excluded",
         [](auto& f, auto&) {
             // The start is compared with >= and the stop with <. The order of 1 April, 10:00, is
             // therefore found by the term from 1 to 2 April, while the next case, which stops on
             // 1 April at midnight, finds nothing.
             f.DocRegTerm.StartTerm = EncodeDate(2026, 4, 1);
             f.DocRegTerm.StopTerm = EncodeDate(2026, 4, 2);
         },
         {"D.DISPOSITIVE_DOC_DATE>=:REGSTARTDATE", "D.DISPOSITIVE_DOC_DATE<:REGSTOPDATE"},
         {},
         1},
        {"a term that stops on the registration day",
         [](auto& f, auto&) { f.DocRegTerm.StopTerm = EncodeDate(2026, 4, 1); },
         {},
         {"REGSTARTDATE"},
         0},
        {"the type chosen in the box as an integer",
         [type](auto& f, auto&) { f.DocType.Key = type; },
         {"D.DOC_TYPE_ID=" + QString::number(type)},
         {},
         1},
        {"a stored type key that is no integer is no key",
         [](auto& f, auto&) { f.DocType.Key = QStringLiteral("1 OR 1=1"); },
         {},
         {"OR 1=1", "D.DOC_TYPE_ID="},
         1},
        {"the extended types replace the box's",
         [type](auto& f, auto&) {
             // The box is given a key the order does not have. The one row found therefore shows
             // that the extended selection took the place of the box and was not joined to it.
             f.DocType.Key = type + 1;
             f.ExtendedFilter.DocTypes.Selection = QString::number(type);
         },
         {"D.DOC_TYPE_ID"},
         {"D.DOC_TYPE_ID=" + QString::number(type + 1)},
         1},
        {"nomenclature and classification of the extended part",
         [](auto& f, auto&) {
             // The order has neither a nomenclature case nor a classification, so both conditions
             // appear in the text and no row is found.
             f.ExtendedFilter.NomenclatureTypes.Selection = QStringLiteral("1,2");
             f.ExtendedFilter.AddClassifications.Selection = QStringLiteral("3");
         },
         {"D.NOMENCLATURE_ID", "D.ADD_DISP_DOC_CLASSIFY_ID"},
         {},
         0},
        {"content with a quote",
         [](auto& f, auto&) { f.DocContent = QStringLiteral("%О'Нейлу"); },
         {"D.DOC_CONTENT", "О''Нейлу"},
         {},
         1},
        {"a signature type alone adds nothing",
         [](auto& f, auto&) { f.SignType = 4; },
         {},
         {"DISP_SIGNATURES_LIST_VIEW"},
         1},
        {"control by the official of the handbook",
         [official](auto& f, auto&) {
             // The box counts signature types from one and the table from zero: 4 becomes
             // SIGNATURE_TYPE=3. The official of the order signed with that type, hence one row.
             f.SignType = 4;
             f.Official.Key = official;
         },
         {"S.SIGNATURE_TYPE=3 AND S.OFFICIAL_ID=" + QString::number(official) + ")"},
         {},
         1},
        {"prepared by that official",
         [official](auto& f, auto&) {
             // The same official under box value 2 becomes SIGNATURE_TYPE=1. He has no such
             // signature on the order, so the key alone is not enough to find it.
             f.SignType = 2;
             f.Official.Key = official;
         },
         {"S.SIGNATURE_TYPE=1 AND S.OFFICIAL_ID="},
         {},
         0},
        {"extended control and affirmation: two conditions, the box ignored",
         [official](auto& f, auto&) {
             // The official's key is set as well, to show that it leaves no trace in the text once
             // an extended selection is given. Both selections must hold together, and the order
             // has no affirming signature, so nothing is found although its control matches.
             f.Official.Key = official;
             f.ExtendedFilter.Control.Selection = QStringLiteral("'Петренко Іван'");
             f.ExtendedFilter.Affirmations.Selection = QStringLiteral("'Коваль Олена'");
         },
         {"S.SIGNATURE_TYPE=0 AND ", "S.SIGNATURE_TYPE=3 AND "},
         {"S.OFFICIAL_ID"},
         0},
        {"extended control alone",
         [](auto& f, auto&) { f.ExtendedFilter.Control.Selection = QStringLiteral("'Петренко Іван'"); },
         {"S.SIGNATURE_TYPE=3 AND "},
         {},
         1},
        {"every state is no condition",
         [](auto& f, auto&) { f.DocState = 7; },
         {},
         {"D.DOC_STATE"},
         1},
        {"no state is no condition",
         [](auto& f, auto&) { f.DocState = 0; },
         {},
         {"D.DOC_STATE"},
         1},
        {"two states joined by OR",
         [](auto& f, auto&) { f.DocState = 1 | 4; },
         {"(D.DOC_STATE=0 OR D.DOC_STATE=2)"},
         {},
         0},
        {"addressees of the extended part",
         [executive](auto& f, auto&) { f.ExtendedFilter.Addressee.Selection = QString::number(executive); },
         {"EXISTS(SELECT * FROM DISPOSITIVE_MAILING_LIST_VIEW L WHERE L.DISPOSITIVE_DOC_ID=D.DISPOSITIVE_DOC_ID AND "
          "(  L.EXECUTIVE_ID = "},
         {"[L."},
         1},
        {"originals either way join without a condition",
         [](auto& f, auto&) { f.ExtendedFilter.DocOriginals = 3; },
         {"COMPL$HASDOCUMENTORIGINALS(3,D.DISPOSITIVE_DOC_ID) O ON 1=1"},
         {"O.ORIGINALS"},
         1},
        {"a sorted hidden control column brings its join only",
         [](auto&, auto& q) {
             // Sorting by S4.SIGNATURES_LIST needs the S4 join even when the column is not shown.
             // Without its bit in the mask the statement would name an alias that is not joined.
             q.JoinMask = 1 | DispositiveDocumentsQuery::kControlJoin;
             q.DocumentsOrderBy = QStringLiteral("ORDER BY S4.SIGNATURES_LIST");
         },
         {"WF$GETDOCUMENTSIGNATURESLIST(NULL,D.DISPOSITIVE_DOC_ID,8) S4 ON 1=1", " ORDER BY S4.SIGNATURES_LIST"},
         {"S1 ON", "S2 ON", "S3 ON", " ML ON"},
         1},
        {"the mailing list and the preparation shown",
         [](auto&, auto& q) { q.JoinMask = 1 | DispositiveDocumentsQuery::kMailingListJoin | DispositiveDocumentsQuery::kExecutivesJoin; },
         {"WF$GETDISPOSITIVEDOCEXECLIST(D.DISPOSITIVE_DOC_ID) ML ON 1=1",
          "WF$GETDOCUMENTSIGNATURESLIST(NULL,D.DISPOSITIVE_DOC_ID,2) S2 ON 1=1"},
         {"S4 ON"},
         1},
        {"users' actions",
         [this](auto&, auto& q) {
             // The query keeps a pointer to the record, so a field of the fixture is used here,
             // which outlives the lambda.
             userActions_.Actions = 1;
             q.UserActions = &userActions_;
         },
         {"D.DISPOSITIVE_DOC_ID"},
         {},
         -1},
    };
    // The cases common to the document registers run after the register's own through the same
    // check. The trace names the case in a failure raised inside the shared code.
    for (const TDispCase& c : cases + sharedCases()) {
        SCOPED_TRACE(c.name);
        // Nor does the refresh keep the state of validity.
        EXPECT_FALSE(checkDocuments(c).contains(QStringLiteral("DOC_STATE")));
    }
}

TEST_F(DispositiveQuery, AllJoinsAndTheExtraCondition)
{
    // The four signature joins differ in their mask argument alone, 1, 2, 4 and 8, which are the
    // bits of signature types 0 to 3 for S1 to S4.
    checkAllJoins({" O ON 1=1", " ML ON 1=1", "(NULL,D.DISPOSITIVE_DOC_ID,1) S1 ON 1=1",
                   "(NULL,D.DISPOSITIVE_DOC_ID,2) S2 ON 1=1", "(NULL,D.DISPOSITIVE_DOC_ID,4) S3 ON 1=1",
                   "(NULL,D.DISPOSITIVE_DOC_ID,8) S4 ON 1=1"});
}

TEST_F(DispositiveQuery, DetailStatementsFollowTheSignatureMasks)
{
    // Bit n of the mask selects signature type n: 8 gives type 3, and 2 | 8 gives the list 1,3.
    // One bit is written as an equality and several as IN. Mask 0 must still give a valid
    // statement, so it compares with -1 and finds nothing. The order carries a type 3 signature,
    // so a row comes back just where bit 8 is set.
    struct {
        int mask;
        const char* types;
        int rows;
    } const cases[] = {{8, "SIGNATURE_TYPE = 3", 1}, {1, "SIGNATURE_TYPE = 0", 0}, {2 | 8, "IN (1,3)", 1},
                       {1 | 2 | 4, "IN (0,1,2)", 0}, {0, "-1", 0}};
    query_.SignaturesOrderBy = QStringLiteral("ORDER BY SIGNATURE_TYPE");
    for (const auto& c : cases) {
        // BuildQueryText reads the mask from the query object and not from its arguments, so it
        // has to be set before each call.
        query_.SignatureTypes = c.mask;
        const QString sql = query_.BuildQueryText(QStringLiteral("SIGNATURE_ID,SIGNATURE_TYPE"), true,
                                                  DispositiveDocumentsQuery::kSignatures, false, false, QString());
        EXPECT_TRUE(sql.contains(QLatin1String(c.types))) << c.mask << " " << sql.toStdString();
        EXPECT_TRUE(sql.endsWith(QStringLiteral(" ORDER BY SIGNATURE_TYPE")));
        EXPECT_EQ(rows(sql), c.rows) << c.mask;
    }
    EXPECT_EQ(rows(query_.BuildQueryText(QStringLiteral("DISPOSITIVE_MAILING_LIST_ID,TARGET_NAME,DISPOSITIVE_DOC_COPIES"),
                                         true, DispositiveDocumentsQuery::kMailingList, false, false, QString())),
              1);
    EXPECT_TRUE(build(7).isEmpty()) << "an unknown kind";
}

TEST_F(DispositiveQuery, RecordStatementsReadInsertAndUpdate)
{
    // The card statement is first run through the plain TIBSQL with its parameter addressed by
    // position. Further down the same statement is opened as a TIBQuery with the parameter named
    // ID.
    TIBSQL card(tr_->DefaultDatabase(), tr_.get());
    card.SetSQLText(build(DispositiveDocumentsQuery::kCardData));
    card.Prepare();
    card.Params(0).SetAsInteger(doc_);
    card.ExecQuery();
    ASSERT_FALSE(card.Eof()) << "the document with its journal and rights";
    card.Close();

    // The stop term is left unset on purpose, because the first write checks how an absent date is
    // stored.
    TDispositiveDocData data;
    data.RegJournalParams.Id = journal_;
    data.DISPOSITIVE_DOC_DATE = EncodeDate(2026, 5, 4);
    data.DISPOSITIVE_DOC_NUM = 40;
    data.DOC_CONTENT = QStringLiteral("Про відпустку");
    data.PAGES_COUNT = 2;
    data.DOC_START_STOP_DATE.StartTerm = EncodeDate(2026, 5, 5);
    data.DISPOSITIVE_DOC_COPIES = 3;
    // Each call builds a fresh statement of the kind and binds the record as it stands at that
    // moment, since data is captured by reference. Changes made to data between two calls
    // therefore reach the second one.
    const auto write = [&](int kind) {
        auto statement = query(kind);
        DispositiveDocumentsQuery::SetDocumentParams(*statement, data);
        statement->ExecSQL();
    };
    write(DispositiveDocumentsQuery::kInsertDocument);
    // The new key is looked up by the document number. Number 40 is free for this, as the order of
    // SetUp has 12.
    const int id = Scalar(*tr_, QStringLiteral("SELECT DISPOSITIVE_DOC_ID FROM DISPOSITIVE_DOCUMENTS WHERE DISPOSITIVE_DOC_NUM=40"))
                       .toInt();
    ASSERT_GT(id, 0);
    EXPECT_TRUE(Scalar(*tr_, QStringLiteral("SELECT DOC_STOP_DATE FROM DISPOSITIVE_DOCUMENTS WHERE DISPOSITIVE_DOC_ID=:ID"), {id})
                    .isNull())
        << "no stop date is stored as none";

    // The record has no key until now. The update is given the one found above, together with a
    // stop date and a changed number of copies.
    data.Id = id;
    data.DOC_START_STOP_DATE.StopTerm = EncodeDate(2026, 6, 1);
    data.DISPOSITIVE_DOC_COPIES = 5;
    write(DispositiveDocumentsQuery::kUpdateDocument);
    auto statement = query(DispositiveDocumentsQuery::kCardData);
    TIBQuery& read = *statement;
    read.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
    read.Open();
    TDispositiveDocData back;
    // ReadDocument takes its values from the current row, so the query must be open before the
    // call.
    DispositiveDocumentsQuery::ReadDocument(read, back);
    EXPECT_EQ(back.Id.ToInt(), id);
    EXPECT_EQ(back.DISPOSITIVE_DOC_NUM, 40);
    EXPECT_EQ(back.DISPOSITIVE_DOC_COPIES, 5);
    EXPECT_EQ(back.DOC_CONTENT, QStringLiteral("Про відпустку"));
    // The dates are compared as whole days, which leaves out any fraction of a day in the value
    // read back.
    EXPECT_EQ(std::int64_t(back.DOC_START_STOP_DATE.StopTerm), std::int64_t(EncodeDate(2026, 6, 1)));
    // The test sets no such field in the record, so the mark must come with the writing itself.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT IS_COMPLITE_RECORD FROM DISPOSITIVE_DOCUMENTS WHERE DISPOSITIVE_DOC_ID=:ID"),
                     {id})
                  .toInt(),
              1);
}

} // namespace
