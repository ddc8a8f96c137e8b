// The statements of the list handbook window: their texts where the connectors, filters and
// codes meet, and every statement of every code prepared (and the readable ones run) on a
// database made from the schema, through the window as it builds them.
#include "framework/foundation/DBExtFormDataModule.h"
#include "handbooks/lists/HandbookDescriptors.h"
#include "handbooks/lists/ListHandbookStatements.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "support/FormTestSupport.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

using namespace rz::lists;

namespace {

// Checks the SQL of the list handbooks on two levels. The text tests build a context by hand from
// a descriptor row, pass it through list() and compare whole strings, so a changed space or a
// swapped condition shows at once. The schema tests create the real window for each descriptor row
// and hand its texts to prepare(), which lets the server judge tables, columns and parameters.
// They share one database per suite, connect anew for each test and roll back what they start, so
// no test depends on rows left by another.
TListStatementContext context(std::int32_t code)
{
    TListStatementContext c;
    c.WindowCode = code;
    // The code must have a descriptor row: the search answers -1 for an unknown one, and the cast
    // would turn that into a huge index.
    c.Row = &HandbookDescriptors()[std::size_t(FindHandbookDescriptor(code))];
    c.GridFields = QStringLiteral("F");
    c.GridOrderBy = QStringLiteral("ORDER BY F");
    c.RecordIdFieldName = c.Row->KeyField;
    return c;
}

// Order and filters are requested whatever the operation, so a text without them shows that the
// operation itself dropped them.
QString list(const TListStatementContext& c, TQueryOperation op = TQueryOperation::List,
             const QString& extra = QString())
{
    return ListHandbookStatement(c, QString(), TOrderBy::With, op, TFilterConditions::With, extra);
}

} // namespace

TEST(ListHandbookStatements, DescriptorRowsAreFoundByTheirCodeOnly)
{
    // The position is pinned as well as the match: 0xF010 comes first although 0xF000 has a row
    // too, so the table is not in code order and must not be searched as if it were.
    EXPECT_EQ(FindHandbookDescriptor(0xF010), 0);
    EXPECT_EQ(FindHandbookDescriptor(0xF02D), 17);
    EXPECT_EQ(FindHandbookDescriptor(0xF00F), -1) << "the dispatcher's code without a handbook";
    // Counts the rows that name a not-used field; giving another handbook such a field changes the
    // 3 expected below.
    int withState = 0;
    for (const THandbookDescriptor& row : HandbookDescriptors())
        withState += row.NotUsedField.isEmpty() ? 0 : 1;
    EXPECT_EQ(withState, 3);
}

TEST(ListHandbookStatements, ListConditionsJoinInOrder)
{
    // One context and the whole text expected from it; extra is the condition a caller adds from
    // outside.
    struct Case {
        std::int32_t code;
        QString mask;
        bool state;
        int reportId;
        QString extra;
        QString expected;
    };
    // A mask of a bare % adds no condition, and neither does x% for 0xF011, which filters by its
    // pack alone. StateFlag true removes the DONT_USE condition. The mask пос% gives a STARTING
    // WITH on пос and a LIKE on the full mask, both inside one pair of brackets, and the extra
    // condition follows in its own brackets with its spaces kept. ReportId 0 becomes IS NULL,
    // while 7 becomes a parameter and its value stays out of the text.
    const QList<Case> cases = {
        {0xF000, QStringLiteral("%"), false, 0, QString(),
         QStringLiteral("SELECT F FROM DECLARANT_CATEGORIES_VIEW WHERE DONT_USE=:DONTUSE ORDER BY F")},
        {0xF000, QString(), true, 0, QString(), QStringLiteral("SELECT F FROM DECLARANT_CATEGORIES_VIEW ORDER BY F")},
        {0xF01C, QStringLiteral("пос%"), false, 0, QStringLiteral(" A=1 "),
         QStringLiteral("SELECT F FROM POSTS_VIEW WHERE (UPPER(POST_NAME) STARTING WITH UPPER('пос') AND "
                        "UPPER(POST_NAME) LIKE UPPER('пос%')) AND ( A=1 ) ORDER BY F")},
        {0xF010, QString(), false, 0, QString(),
         QStringLiteral("SELECT F FROM ANALYSIS_GROUP_PACKS_VIEW WHERE REPORT_ID IS NULL ORDER BY F")},
        {0xF010, QString(), false, 7, QString(),
         QStringLiteral("SELECT F FROM ANALYSIS_GROUP_PACKS_VIEW WHERE REPORT_ID=:REPORTID ORDER BY F")},
        {0xF011, QStringLiteral("x%"), false, 0, QString(),
         QStringLiteral("SELECT F FROM ANALYSIS_DATA_GROUPS_VIEW WHERE GROUP_PACK_ID=:GROUP_PACK_ID ORDER BY F")},
    };
    for (const Case& k : cases) {
        // A fresh context for each case keeps the mask, state or report of one from leaking into
        // the next.
        TListStatementContext c = context(k.code);
        c.SearchMask = k.mask;
        c.StateFlag = k.state;
        c.ReportId = k.reportId;
        EXPECT_EQ(list(c, TQueryOperation::List, k.extra).toStdString(), k.expected.toStdString());
    }
}

TEST(ListHandbookStatements, RefreshKeepsCodeConditionsButNotFiltersOrOrder)
{
    TListStatementContext c = context(0xF02D);
    c.SearchMask = QStringLiteral("x%");
    // The mask x% and the requested order leave no trace. What remains is the template condition
    // of the code, the extra condition in brackets and last the key, which narrows the refresh to
    // one row.
    EXPECT_EQ(list(c, TQueryOperation::RowRefresh, QStringLiteral("B=2")),
              QStringLiteral("SELECT F FROM TEMPLATE_MAILING_LIST_VIEW WHERE MAILING_LIST_TEMPLATE_ID=:TEMPLATEID AND "
                             "(B=2) AND DISPOSITIVE_MAILING_LIST_ID=:DISPOSITIVE_MAILING_LIST_ID"));
}

TEST(ListHandbookStatements, DeleteNeverRunsWithoutItsCondition)
{
    TListStatementContext c = context(0xF01F);
    // With no ids the text is empty instead of a DELETE without WHERE, which would clear the
    // table.
    EXPECT_EQ(list(c, TQueryOperation::Delete), QString()) << "no row selected";
    c.SelectedIds = QStringLiteral("5");
    // A single id is compared with = and needs no IN list.
    EXPECT_EQ(list(c, TQueryOperation::Delete),
              QStringLiteral("DELETE FROM DECLARANT_SOCIAL_STATUSES WHERE DECLARANT_SOCIAL_STATUS_ID = 5"));
    QStringList many;
    // One id more than a chunk holds: 1001 ids make a list of 1000 and a second list with the one
    // left over, hence two IN lists below.
    for (int i = 1; i <= 1001; ++i)
        many << QString::number(i);
    c.SelectedIds = many.join(u',');
    const QString text = list(c, TQueryOperation::Delete);
    EXPECT_EQ(text.count(QStringLiteral(" IN (")), 2) << "chunks of 1000";
    c.SelectedIds = QStringLiteral("1) OR (1=1");
    EXPECT_FALSE(list(c, TQueryOperation::Delete).contains(QStringLiteral("1=1"))) << "ids reach SQL as integers only";

    // This handbook deletes through a procedure that takes one key. CurrentId 9 goes into the
    // call, and the 10 among the selected ids does not appear.
    TListStatementContext entries = context(0xF02D);
    entries.CurrentId = 9;
    entries.SelectedIds = QStringLiteral("9,10");
    EXPECT_EQ(list(entries, TQueryOperation::Delete),
              QStringLiteral("EXECUTE PROCEDURE WF$DELMAILINGLISTTEMPLATEPART(9)"));
}

TEST(ListHandbookStatements, ModesOutsideTheSixHandbooksGiveNothing)
{
    for (const THandbookDescriptor& row : HandbookDescriptors()) {
        const TListStatementContext c = context(row.WindowCode);
        // Reading, inserting and updating one record have texts for these six codes only. The
        // comparison below works both ways: a missing text for one of the six fails, and so does
        // an unexpected text for another code.
        const bool six = QList<std::int32_t>{0xF00E, 0xF015, 0xF01E, 0xF022, 0xF023, 0xF02B}.contains(row.WindowCode);
        for (TQueryOperation op : {TQueryOperation::ReadRecord, TQueryOperation::Insert, TQueryOperation::Update})
            EXPECT_EQ(list(c, op).isEmpty(), !six) << Qt::hex << row.WindowCode;
    }
}

// Every statement of every code, as the window builds it, against the schema.
class ListHandbookSchema : public ::testing::Test {
protected:
    // The path lives as long as the suite, so the schema is requested once; only the connection is
    // made again for each test.
    static void SetUpTestSuite() { path_ = new QString(dbtest::SharedSchemaDatabase()); }
    static void TearDownTestSuite() { delete path_; }
    void SetUp() override { database_ = dbtest::Connect(*path_); }

    // Prepares one statement on the window's own work query and, if run is set, opens it too.
    // Statements that would write, or that need the values of a record, are passed with run false.
    // A database error becomes a recorded failure, so the caller goes on to the next statement.
    void prepare(TSimpleListHandbooks* w, const QString& text, const char* what, bool run)
    {
        SCOPED_TRACE(QStringLiteral("%1 %2: %3").arg(w->WindowCode, 0, 16).arg(QLatin1String(what), text).toStdString());
        // A fatal assertion leaves only this method; the loop in the test continues with the next
        // text.
        ASSERT_FALSE(text.isEmpty());
        TIBQuery* q = w->WorkQuery->Query();
        try {
            // The same query serves all statements of a window, so it is closed before its text is
            // replaced.
            q->Close();
            q->SetSQLText(text);
            q->Prepare();
            if (run) {
                // The window binds the parameters it knows; the loop then gives 0 to those of the
                // four names that exist in this text and are still unbound. The query can then be
                // opened without a chosen record, template, pack or report.
                w->SetQueryParams(q, qkList, Variant(), Variant());
                for (const char* name : {"ID", "TEMPLATEID", "GROUP_PACK_ID", "REPORTID"})
                    if (TParam* p = q->FindParam(QString::fromLatin1(name)); p && !p->Bound())
                        p->SetAsInteger(0);
                q->Open();
                q->Close();
            }
        } catch (const Exception& e) {
            ADD_FAILURE() << e.Message().toStdString();
        }
        // Reached after a failure as well: a transaction left open here would carry over into the
        // next statement.
        if (w->WorkQuery->Transaction()->Active())
            w->WorkQuery->Transaction()->Rollback();
    }

    static inline QString* path_ = nullptr;
    std::unique_ptr<TIBDatabase> database_;
};

TEST_F(ListHandbookSchema, EveryCodesStatementsPrepare)
{
    for (const THandbookDescriptor& row : HandbookDescriptors()) {
        // Declared inside the loop, so each window is destroyed before the next is made and before
        // the fixture drops the connection it uses.
        std::unique_ptr<TSimpleListHandbooks> w;
        try {
            w.reset(CreateDBExtForm<TSimpleListHandbooks>(row.WindowCode, nullptr, database_.get(), nullptr, true,
                                                          nullptr));
        } catch (const Exception& e) {
            // A window that cannot be created is reported with its code, and the remaining codes
            // are still checked.
            ADD_FAILURE() << std::hex << row.WindowCode << ": " << e.Message().toStdString();
            continue;
        }
        // Goes through the window rather than the bare builder, so its real fields and joins take
        // part. The cast relies on TQueryOperation and TQueryKind having the same numbers for the
        // same operations.
        const auto text = [&](TQueryOperation op, const QString& fields = QString()) {
            return w->BuildQueryText(fields, TOrderBy::With, TQueryKind(op), TFilterConditions::With, TJoins::All,
                                     QString());
        };
        prepare(w.get(), text(TQueryOperation::List), "list", true);
        prepare(w.get(), text(TQueryOperation::RowRefresh), "refresh", false);
        // The given field list replaces the grid's columns, while filters and order are requested
        // as for the list.
        prepare(w.get(), text(TQueryOperation::List, QStringLiteral("COUNT(*) AS RESULT")), "count", true);
        QString base;
        w->GetBaseSQL(base);
        if (row.WindowCode != 0xF00E)
            prepare(w.get(), base, "record", true);
        // Taken from the window, not from the context() helper above, whose column F exists in no
        // view.
        rz::lists::TListStatementContext c = w->StatementContext();
        prepare(w.get(), rz::lists::ListHandbookLockRecordText(c), "lock", true);
        prepare(w.get(), rz::lists::ListHandbookLockRowsText(c), "lock rows", true);
        // Without ids the delete text could be empty and prepare() would report it. The statement
        // is not run, so these keys need not exist.
        c.SelectedIds = QStringLiteral("1,2");
        prepare(w.get(), rz::lists::ListHandbookStatement(c, QString(), TOrderBy::Without, TQueryOperation::Delete,
                                                          TFilterConditions::Without, QString()),
                "delete", false);
        // The window is asked whether it has record statements, so the six codes are not listed
        // again here. Insert and update are prepared only, as no record supplies their values.
        if (!text(TQueryOperation::ReadRecord).isEmpty()) {
            prepare(w.get(), text(TQueryOperation::ReadRecord), "read", true);
            prepare(w.get(), text(TQueryOperation::Insert), "insert", false);
            prepare(w.get(), text(TQueryOperation::Update), "update", false);
        }
    }
}

TEST_F(ListHandbookSchema, ACodeWithoutAHandbookIsRefused)
{
    // The refusal must come from the creation itself; a window without a descriptor row would have
    // no table to read.
    EXPECT_THROW(CreateDBExtForm<TSimpleListHandbooks>(0xF00F, nullptr, database_.get(), nullptr, true, nullptr),
                 Exception);
}

TEST_F(ListHandbookSchema, UniqueNamesAndInsertOrSave)
{
    // A bare connection, which becomes the application's user 1 below.
    auto bare = dbtest::ConnectWithoutUser(*path_);
    auto tr = dbtest::StartTransaction(*bare);
    // Answers true if the statement raised an error. A statement that succeeds stays in the open
    // transaction, and the later checks for equal names count on seeing its row.
    const auto refused = [&](const QString& sql, const QVariantList& values) {
        try {
            dbtest::Scalar(*tr, sql, values);
        } catch (const Exception&) {
            return true;
        }
        return false;
    };
    const QString type = QStringLiteral("INSERT INTO ADDRESS_TYPES (ADDRESS_TYPE_FULL_NAME) VALUES (:P1)");
    // A connection without an application user writes no list handbook.
    EXPECT_TRUE(refused(type, {QStringLiteral("Алея-тест")}));
    // The procedure needs an application user just as the plain insert does.
    EXPECT_TRUE(refused(QStringLiteral("SELECT * FROM COMPL$INSRESOLUTIONTEMPLATE(NULL, 'Без користувача')"), {}));
    dbtest::SignInAs(*tr, 1);
    EXPECT_FALSE(refused(type, {QStringLiteral("Узвіз-тест")}));
    EXPECT_TRUE(refused(type, {QStringLiteral("УЗВІЗ-ТЕСТ")})) << "the same name in another case";

    const QString pack = QStringLiteral("INSERT INTO ANALYSIS_GROUP_PACKS (GROUP_PACK_NAME, REPORT_ID) VALUES (:P1, :P2)");
    // Packs without a report share one set of names, so the second insert fails on letter case
    // alone; the third passes because its report is 7.
    EXPECT_FALSE(refused(pack, {QStringLiteral("Пакет-тест"), QVariant()}));
    EXPECT_TRUE(refused(pack, {QStringLiteral("пакет-тест"), QVariant()}));
    EXPECT_FALSE(refused(pack, {QStringLiteral("Пакет-тест"), 7})) << "another report may have it";

    // Saved again with its key, a resolution stays one row; another with its text is refused.
    const int id = dbtest::Scalar(*tr, QStringLiteral("SELECT RES_TEMPLATE_ID FROM COMPL$INSRESOLUTIONTEMPLATE(NULL, "
                                                      "'Резолюція-тест')")).toInt();
    // The key from the first call goes back in with a new text: the same key must return, which
    // means an update and not a second row.
    EXPECT_EQ(dbtest::Scalar(*tr, QStringLiteral("SELECT RES_TEMPLATE_ID FROM COMPL$INSRESOLUTIONTEMPLATE(:P1, "
                                                 "'Резолюція-тест 2')"), {id}).toInt(), id);
    // The prefix fits both the old and the new text, so a count of 1 shows that the new one
    // replaced the old.
    EXPECT_EQ(dbtest::Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM RESOLUTION_TEMPLATES WHERE RES_TEMPLATE_CONTENT "
                                                 "STARTING WITH 'Резолюція-тест'")).toInt(), 1);
    // A NULL key asks for a new row, and the text differs from the stored one only in case.
    EXPECT_TRUE(refused(QStringLiteral("SELECT * FROM COMPL$INSRESOLUTIONTEMPLATE(NULL, :P1)"),
                        {QStringLiteral("РЕЗОЛЮЦІЯ-ТЕСТ 2")}));

    // The documents' classifications take the code first; their views show CODE and NAME.
    const int category = dbtest::Scalar(*tr, QStringLiteral("SELECT ADD_INCOMING_DOC_CLASSIFY_ID FROM "
                                                            "WF$INSAIDCLASSIFY(NULL, 'К1', 'Категорія')")).toInt();
    // Called with the existing key, so К1 and its name are overwritten; the view below must show
    // К2.
    dbtest::Scalar(*tr, QStringLiteral("SELECT * FROM WF$INSAIDCLASSIFY(:P1, 'К2', 'Категорія 2')"), {category});
    EXPECT_EQ(dbtest::FirstRow(*tr, QStringLiteral("SELECT CODE, NAME FROM AID_CLASSIFY_VIEW WHERE "
                                                   "ADD_INCOMING_DOC_CLASSIFY_ID = :P1"), {category}),
              (QVariantList{QStringLiteral("К2"), QStringLiteral("Категорія 2")}));
    dbtest::SignOut(*tr);
    // Takes back all rows written above, since the database is shared with the other tests of the
    // suite.
    tr->Rollback();
}
