// The statements of the outgoing documents register, each prepared and run over one document on
// the schema: the filter fields, the swapped sending-way bits, sent dates, signature and
// mailing-list conditions, the joins of shown columns and of the data analysis, the detail lists
// and the record statements; search texts carry a quote, and stored keys and journal lists reach
// the text only as integers.
#include "documents/outgoing/register/OutgoingDocumentsQuery.h"

#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "platform/IBParam.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "properties/AddPropertyColumns.h"
#include "support/AddPropertyTestData.h"
#include "support/DocumentQueryFixture.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace dbtest;

namespace {

// The columns refer to the aliases D and AR, so a statement that selects them prepares only if it
// joins both the document and its access rights.
const QString kFields = QStringLiteral("D.OUTGOING_DOC_ID,CAST(D.OUTGOING_DOC_DATE AS DATE),AR.ACCESS_RIGHTS,CURRENT_DATE");

// One document, number 12 of 2026-04-01, answering "ВХ-5/1", content "Відповідь О'Нейлу", signed
// as prepared by Петренко and sent by fax on 2026-04-02 to the correspondent "Міністерство".
class OutgoingQuery : public registertest::DocumentQueryTest<OutgoingDocumentsQuery, TOutgoingDocFilter> {
protected:
    OutgoingQuery() : DocumentQueryTest(kFields, QStringLiteral("OUTGOING")) {}

    // Rows go in by dependency: journal and document type before the document that refers to them,
    // then the signature and the mailing row that need the document's key. The expected row counts
    // below all rest on this one document, so a change to its data changes which cases find it.
    void SetUp() override
    {
        // The base set-up has to run first, because the insert helpers used below belong to the
        // fixture.
        DocumentQueryTest::SetUp();
        journal_ = journal(QStringLiteral("ВЗ"), QStringLiteral("Вихідні"), 2);
        type_ = documentType(QStringLiteral("Лист"));
        // The doubled quote inside the SQL literal stores a single one, О'Нейлу, so the searches
        // with a quote have something real to match. The time of 10:00 puts the document inside
        // its day rather than on the midnight boundary.
        doc_ = insert(QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, "
                                     "OUTGOING_DOC_NUM, DOC_TYPE_ID, INCOMING_DOC_NUM, DOC_CONTENT) VALUES (:J, "
                                     "TIMESTAMP '2026-04-01 10:00', 12, :T, 'ВХ-5/1', 'Відповідь О''Нейлу') "
                                     "RETURNING OUTGOING_DOC_ID"),
                      {journal_, type_});
        // The signature is of type 1. The conditions on type 1 therefore find the document, while
        // those on types 0 and 2 leave it out.
        official_ = officialSigning(doc_, 1);
        correspondent_ = insert(QStringLiteral("INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORG_FULL_NAME) VALUES "
                                               "('Міністерство') RETURNING HIGHER_ORGANIZATION_ID"));
        // Only the fax bit and FAX_DATE are filled, so a sent-date condition can match through its
        // fax part alone. The fax went at noon on 2 April: a start of 2 April finds it, but a stop
        // of 2 April compares with < and does not.
        insert(QStringLiteral("INSERT INTO OUTGOING_MAILING_LIST (OUTGOING_DOC_ID, HIGHER_ORGANIZATION_ID, "
                              "SENDING_TYPES, FAX_NUMBER, FAX_DATE) VALUES (:D, :C, 4, '123', "
                              "TIMESTAMP '2026-04-02 12:00')"),
               {doc_, correspondent_});
        // The journal list is kept as text, the same form as a stored list, which is why one case
        // can append a malformed tail to it.
        query_.LastJournals = QString::number(journal_);
    }

    // Kept as a member because the cases need the generated key both as a filter value and inside
    // the expected text.
    int correspondent_ = 0;
};

using TCase = registertest::TDocumentsCase<OutgoingDocumentsQuery, TOutgoingDocFilter>;

// EncodeDate gives midnight of the day. A term starting on 1 April therefore includes the document
// registered at 10:00 that day, and one starting on 2 April leaves it out.
TDateTime Day(int y, int m, int d) { return EncodeDate(y, m, d); }

// Each case holds a name, a change to the filter or to the query, fragments the statement has to
// contain, fragments it must not contain, and the expected number of rows. The fragments pin down
// the wording of a condition; the row count shows that the server understands it as intended.
TEST_F(OutgoingQuery, DocumentsStatementPerCondition)
{
    // The keys are copied into locals so that the lambdas can capture them by value and the
    // expected fragments can be built from the same numbers.
    const int official = official_;
    const int correspondent = correspondent_;
    const int type = type_;
    const QList<TCase> cases = {
        {"cleared record: access and journal only",
         [](auto&, auto&) {},
         {" WHERE BIN_AND(AR.ACCESS_RIGHTS,1)=1 ", " D.REG_JOURNAL_ID = "},
         {"LIKE", "EXISTS", "COMPL$HASDOCUMENTORIGINALS", "WF$GETOUTGOINGDOCCORRLIST", "S1 ON", " ORDER BY"},
         1},
        {"a malformed stored list keeps its integers only",
         [this](auto&, auto& q) { q.LastJournals = QString::number(journal_) + QStringLiteral(",1) OR (1=1"); },
         {},
         {"OR (1"},
         1},
        {"number of two words, as typed",
         [](auto& f, auto&) { f.DocNumber = QStringLiteral("12  15"); },
         {"(D.OUTGOING_DOC_NUM LIKE '12' OR D.OUTGOING_DOC_NUM LIKE '15')"},
         {"UPPER(D.OUTGOING_DOC_NUM"},
         1},
        {"number without a wildcard matches only itself",
         [](auto& f, auto&) { f.DocNumber = QStringLiteral("1"); },
         {},
         {},
         0},
        {"number with the wildcard matches its beginning",
         [](auto& f, auto&) { f.DocNumber = QStringLiteral("1%"); },
         {},
         {},
         1},
        {"registration term",
         [](auto& f, auto&) {
             // Both bounds are set, so both parameters have to appear. The next case sets only the
             // start and expects no REGSTOPDATE at all, since a parameter for an open bound would
             // have no value to carry.
             f.DocRegTerm.StartTerm = Day(2026, 4, 1);
             f.DocRegTerm.StopTerm = Day(2026, 4, 2);
         },
         {"D.OUTGOING_DOC_DATE>=:REGSTARTDATE", "D.OUTGOING_DOC_DATE<:REGSTOPDATE"},
         {},
         1},
        {"a registration term after the document",
         [](auto& f, auto&) { f.DocRegTerm.StartTerm = Day(2026, 4, 2); },
         {},
         {"REGSTOPDATE"},
         0},
        {"document types of the extended part",
         [type](auto& f, auto&) { f.ExtendedFilter.DocTypes.Selection = QString::number(type); },
         {"D.DOC_TYPE_ID"},
         {},
         1},
        {"nomenclature and classification of the extended part",
         [](auto& f, auto&) {
             // The inserted document fills neither of these columns, so the statement has to
             // prepare and run with both conditions and still find nothing.
             f.ExtendedFilter.NomenclatureTypes.Selection = QStringLiteral("1,2");
             f.ExtendedFilter.AddClassifications.Selection = QStringLiteral("3");
         },
         {"D.NOMENCLATURE_ID", "D.ADD_OUTGOING_DOC_CLASSIFY_ID"},
         {},
         0},
        {"the answered number with a quote, not case-sensitive",
         [](auto& f, auto&) {
             // The delimiters are taken from the settings, so the case holds whatever characters
             // are configured. Two delimited parts make two patterns joined by OR: "вх-5/1"
             // matches the stored "ВХ-5/1" through UPPER, while "О'Н" matches nothing and only
             // shows its quote being doubled. One match is enough for the row.
             const QString left = GetApplicationSettings().MultiSearchLeftDelimiter;
             const QString right = GetApplicationSettings().MultiSearchRightDelimiter;
             f.MainDocNumber = left + QStringLiteral("вх-5/1") + right + left + QStringLiteral("О'Н") + right;
         },
         {"UPPER(D.INCOMING_DOC_NUM)", " OR ", "'О''Н"},
         {},
         1},
        {"content with a quote, one pattern over the whole text",
         [](auto& f, auto&) { f.DocContent = QStringLiteral("%О'Нейлу"); },
         {"D.DOC_CONTENT", "О''Нейлу"},
         {" OR "},
         1},
        {"the extended content replaces the box's",
         [](auto& f, auto&) {
             // "Інше" does not occur in the document, so if the box's text were still applied the
             // row would be lost. The selection is already in the form of a quoted SQL literal,
             // with its inner quote doubled.
             f.DocContent = QStringLiteral("Інше");
             f.ExtendedFilter.DocContent.Selection = QStringLiteral("'Відповідь О''Нейлу'");
         },
         {"D.DOC_CONTENT"},
         {"ІНШЕ"},
         1},
        {"a signature type alone adds nothing",
         [](auto& f, auto&) { f.SignType = 2; },
         {},
         {"OUTGOING_SIGNATURES_LIST_VIEW"},
         1},
        {"prepared by the official chosen from the handbook",
         [official](auto& f, auto&) {
             // The filter numbers the signature kinds one higher than the table does: SignType 2
             // searches SIGNATURE_TYPE 1, and SignType 1 searches SIGNATURE_TYPE 0. The document's
             // signature is of type 1, so this case finds it.
             f.SignType = 2;
             f.Official.Key = official;
         },
         {"S.SIGNATURE_TYPE=1 AND S.OFFICIAL_ID=" + QString::number(official) + ")"},
         {},
         1},
        {"certified by that official",
         [official](auto& f, auto&) {
             // The same official, but SignType 1 becomes stored type 0. He signed only as type 1,
             // so the document is not found, which shows that type and official are tested on the
             // same signature.
             f.SignType = 1;
             f.Official.Key = official;
         },
         {"S.SIGNATURE_TYPE=0 AND S.OFFICIAL_ID="},
         {},
         0},
        {"a stored official key that is no integer is no key",
         [](auto& f, auto&) { f.Official.Key = QStringLiteral("1 OR 1=1"); },
         {},
         {"OR 1", "OUTGOING_SIGNATURES_LIST_VIEW"},
         1},
        {"extended affirmation and agreement: two conditions",
         [](auto& f, auto&) {
             // Affirmations search type 0 and agreements type 2. Both conditions have to hold, and
             // the document has neither kind of signature, so no row is expected. Type 1 must stay
             // out because no executives are selected.
             f.ExtendedFilter.Affirmations.Selection = QStringLiteral("'Петренко Іван'");
             f.ExtendedFilter.Adjustments.Selection = QStringLiteral("'Коваль Олена'");
         },
         {"S.SIGNATURE_TYPE=0 AND ", "S.SIGNATURE_TYPE=2 AND "},
         {"S.SIGNATURE_TYPE=1"},
         0},
        {"extended preparation",
         [](auto& f, auto&) { f.ExtendedFilter.Executives.Selection = QStringLiteral("'Петренко Іван'"); },
         {"S.SIGNATURE_TYPE=1 AND "},
         {},
         1},
        {"by fax: the mailing list's bit 4",
         [](auto& f, auto&) { f.ExtendedFilter.DocSendType = 2; },
         {"OUTGOING_MAILING_LIST_VIEW M", "BIN_AND(M.SENDING_TYPES,4)!=0"},
         {},
         1},
        {"by e-mail: the mailing list's bit 2",
         [](auto& f, auto&) { f.ExtendedFilter.DocSendType = 4; },
         {"BIN_AND(M.SENDING_TYPES,2)!=0"},
         {},
         0},
        {"every sending way alone adds nothing",
         [](auto& f, auto&) { f.ExtendedFilter.DocSendType = 31; },
         {},
         {"OUTGOING_MAILING_LIST_VIEW"},
         1},
        {"every sending way with the correspondent's key",
         [correspondent](auto& f, auto&) {
             // All the bits, 31, restrict nothing by themselves, but once a correspondent is
             // chosen the mask joins his condition. The stored value 4 gives 4 AND 31 = 4, which
             // is not zero, so the row matches.
             f.ExtendedFilter.DocSendType = 31;
             f.Correspondent.Key = correspondent;
         },
         {"M.HIGHER_ORGANIZATION_ID=" + QString::number(correspondent), "BIN_AND(M.SENDING_TYPES,31)!=0"},
         {},
         1},
        {"a correspondent typed with a quote",
         [](auto& f, auto&) { f.Correspondent.SetValue(0, QStringLiteral("Мін'")); },
         {"M.CORRESPONDENT_NAME", "UPPER('Мін''%')"},
         {},
         0},
        {"extended correspondents",
         [](auto& f, auto&) { f.ExtendedFilter.Correspondents.Selection = QStringLiteral("'Міністерство'"); },
         {"M.CORRESPONDENT_NAME"},
         {},
         1},
        {"sent from a date: one part per sending way",
         [](auto& f, auto&) { f.ExtendedFilter.SentDate.StartTerm = Day(2026, 4, 2); },
         {" AND ((BIN_AND(M.SENDING_TYPES,1)!=0 AND M.MAIL_DATE>=:SENTSTARTDATE) OR "
          "(BIN_AND(M.SENDING_TYPES,2)!=0 AND M.EMAIL_DATE>=:SENTSTARTDATE) OR "
          "(BIN_AND(M.SENDING_TYPES,4)!=0 AND M.FAX_DATE>=:SENTSTARTDATE) OR "
          "(BIN_AND(M.SENDING_TYPES,8)!=0 AND M.COURIER_DATE>=:SENTSTARTDATE) OR "
          "(BIN_AND(M.SENDING_TYPES,16)!=0 AND M.OTHER_MAILING_DATE>=:SENTSTARTDATE))"},
         {"SENTSTOPDATE"},
         1},
        {"sent before a date",
         [](auto& f, auto&) { f.ExtendedFilter.SentDate.StopTerm = Day(2026, 4, 2); },
         {"M.FAX_DATE<:SENTSTOPDATE"},
         {"SENTSTARTDATE"},
         0},
        {"originals either way join without a condition",
         [](auto& f, auto&) { f.ExtendedFilter.DocOriginals = 3; },
         {"COMPL$HASDOCUMENTORIGINALS(2,D.OUTGOING_DOC_ID) O ON 1=1"},
         {"O.ORIGINALS"},
         1},
        {"a sorted hidden mailing-list column brings its join",
         [](auto&, auto& q) {
             // The sort names ML although no selected column does. The mask bit has to bring the
             // join, otherwise ORDER BY would refer to an alias the statement does not have. The
             // signature joins have no bit here and must stay out.
             q.JoinMask = 1 | OutgoingDocumentsQuery::kMailingListJoin;
             q.DocumentsOrderBy = QStringLiteral("ORDER BY ML.MAILING_LIST");
         },
         {"WF$GETOUTGOINGDOCCORRLIST(D.OUTGOING_DOC_ID) ML ON 1=1", " ORDER BY ML.MAILING_LIST"},
         {"S1 ON", "S2 ON"},
         1},
        {"users' actions",
         [this](auto&, auto& q) {
             // The query receives only the address of this record, so the record has to outlive
             // the lambda. A member of the fixture does; a local variable here would leave a
             // dangling pointer.
             userActions_.Actions = 1;
             q.UserActions = &userActions_;
         },
         {"D.OUTGOING_DOC_ID"},
         {},
         -1},
    };
    // The fixture's shared cases run after the ones above through the same check. All failures
    // come from one place in the code, so the trace with the case name is what tells them apart.
    for (const TCase& c : cases + sharedCases()) {
        SCOPED_TRACE(c.name);
        checkDocuments(c);
    }
}

TEST_F(OutgoingQuery, AllJoinsAndTheExtraCondition)
{
    // The three signature joins differ only in alias and last argument: 1 for S1, 2 for S2 and 4
    // for S3. Spelling out each pair catches two of them being exchanged, which would still
    // prepare and run.
    checkAllJoins({" O ON 1=1", " ML ON 1=1", "(D.OUTGOING_DOC_ID,NULL,1) S1 ON 1=1",
                   "(D.OUTGOING_DOC_ID,NULL,2) S2 ON 1=1", "(D.OUTGOING_DOC_ID,NULL,4) S3 ON 1=1"});
}

// The detail lists are run for their row counts, while the insert and update statements are only
// prepared. The Show flags are switched off step by step on the same query object, so the order of
// the checks matters.
TEST_F(OutgoingQuery, DetailAndRecordStatements)
{
    // The list's own order has to close the statement, after its conditions, which is why the end
    // of the text is checked and not just its presence.
    query_.SignaturesOrderBy = QStringLiteral("ORDER BY SIGNATURE_TYPE");
    const QString signatures =
        query_.BuildQueryText(QStringLiteral("SIGNATURE_ID,SIGNATURE_TYPE"), true, OutgoingDocumentsQuery::kSignatures,
                              false, false, QString());
    EXPECT_TRUE(signatures.endsWith(QStringLiteral(" ORDER BY SIGNATURE_TYPE"))) << signatures.toStdString();
    EXPECT_EQ(rows(signatures), 1);
    // The document's only signature is of the executives' kind, so hiding that kind empties the
    // list even though the other two are still shown.
    query_.ShowExecutives = false;
    EXPECT_EQ(rows(query_.BuildQueryText(QStringLiteral("SIGNATURE_ID"), true, OutgoingDocumentsQuery::kSignatures,
                                         false, false, QString())),
              0);
    // With all three kinds hidden the text has to carry -1 and still be a valid statement that
    // returns nothing. Dropping the condition instead would list the signatures that were meant to
    // be hidden.
    query_.ShowAffirmations = query_.ShowAdjustments = false;
    const QString none = query_.BuildQueryText(QStringLiteral("SIGNATURE_ID"), true, OutgoingDocumentsQuery::kSignatures,
                                               false, false, QString());
    EXPECT_TRUE(none.contains(QStringLiteral("-1"))) << none.toStdString();
    EXPECT_EQ(rows(none), 0);

    EXPECT_EQ(rows(query_.BuildQueryText(QStringLiteral("MAILING_LIST_ID,CORRESPONDENT_NAME,SENDING_TYPES"), true,
                                         OutgoingDocumentsQuery::kMailingList, false, false, QString())),
              1);
    EXPECT_EQ(rows(build(OutgoingDocumentsQuery::kCardData)), 1) << "the document with its journal and rights";

    // Preparing makes the server check the tables, columns and syntax against the schema without
    // any parameter values, so nothing is written to the table.
    for (int kind : {OutgoingDocumentsQuery::kInsertDocument, OutgoingDocumentsQuery::kUpdateDocument}) {
        TIBSQL statement(tr_->DefaultDatabase(), tr_.get());
        statement.SetSQLText(build(kind));
        EXPECT_NO_THROW(statement.Prepare()) << kind;
    }
    // A number outside the known kinds gives an empty text and not an exception, so a caller can
    // test for it.
    EXPECT_TRUE(build(7).isEmpty()) << "an unknown kind";
}

// The filter and the mailing list number two sending ways differently: fax is 2 in the filter and
// 4 in the list, e-mail the other way round. The other bits are equal on both sides.
TEST(OutgoingSendingWays, FaxAndEMailSwapPlaces)
{
    // With both swapped bits set the value does not change, so 6 stays 6 and 31 stays 31. The last
    // pair shows the swap leaving a neighbouring bit alone: 2 + 16 = 18 becomes 4 + 16 = 20.
    struct {
        int filter, list;
    } const cases[] = {{0, 0}, {1, 1}, {2, 4}, {4, 2}, {6, 6}, {8, 8}, {16, 16}, {31, 31}, {2 | 16, 4 | 16}};
    for (const auto& c : cases)
        EXPECT_EQ(OutgoingDocumentsQuery::MailingListSendingTypes(c.filter), c.list) << c.filter;
}

// A property bound to the journal's documents reaches the list through the join of its spare
// column, only while the column is shown (its join bit) or all joins are asked for.
TEST_F(OutgoingQuery, ASpareColumnBringsTheBoundPropertyOfTheDocument)
{
    // The quote in the code checks that the join text escapes it; unescaped, it would end the
    // literal early and the statement would not prepare.
    const QString code = QStringLiteral("ВП'1");
    // The property is first bound to the journal, and the binding's result is then used to store
    // the value for the document. The same 4 appears as ObjectType in the join below; with
    // different numbers the join would not find the value.
    proptest::StoreTextValue(*tr_, proptest::BindTextProperty(*tr_, journal_, 4, code), 4, doc_,
                             QStringLiteral("справа 9"));
    // Index 3 is the fourth spare column, hence the alias AP4. Journal and document are passed as
    // columns of D, so the property is looked up for each row's own journal and document.
    query_.PropertyJoins[3] = AddPropertyJoinText({{QStringLiteral("Code"), code}, {QStringLiteral("ObjectType"), 4}},
                                                  QStringLiteral("AP4"), QStringLiteral("D.REG_JOURNAL_ID"),
                                                  QStringLiteral("D.OUTGOING_DOC_ID"));
    // Reads the property through the refresh statement for one document. It uses query_ by
    // reference, so the JoinMask set between the two calls below takes effect in the second.
    const auto shown = [&](bool allJoins) {
        TIBSQL statement(tr_->DefaultDatabase(), tr_.get());
        statement.SetSQLText(query_.BuildQueryText(QStringLiteral("AP4.STRING_DATA"), false,
                                                   OutgoingDocumentsQuery::kRefresh, false, allJoins, QString()));
        statement.Prepare();
        // The query sets its own parameters through this lookup by name; the document's key is
        // bound separately afterwards.
        query_.SetQueryParams([&](const QString& name) { return statement.FindParam(name); });
        statement.ParamByName(QStringLiteral("OUTGOING_DOC_ID")).SetAsInteger(doc_);
        statement.ExecQuery();
        // "none" tells a statement without rows from a property with an empty value. The text is
        // copied before Close, while the row is still current.
        const QString value = statement.Eof() ? QStringLiteral("none") : statement.Fields(0).AsString();
        statement.Close();
        return value;
    };
    // Before the bit is set, the documents statement must not call the property function, so a
    // hidden column costs the list nothing.
    EXPECT_FALSE(build(OutgoingDocumentsQuery::kDocuments).contains(QStringLiteral("GETADDPROPERTYDATA")));
    EXPECT_EQ(shown(true), QStringLiteral("справа 9"));
    // 2048 is the bit of the fourth spare column. The call after it passes false for all joins, so
    // only this bit can bring the value.
    query_.JoinMask = 1 | 2048;
    EXPECT_EQ(shown(false), QStringLiteral("справа 9"));
    // One occurrence exactly: the join has to be there, and a second copy would repeat the alias
    // AP4.
    EXPECT_EQ(build(OutgoingDocumentsQuery::kDocuments).count(QStringLiteral("GETADDPROPERTYDATA")), 1);
}

} // namespace
