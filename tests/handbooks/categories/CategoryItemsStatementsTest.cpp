// The statements of the data-by-categories window: the list with its filters and rights, the
// refresh of a row, the chunked delete and batch update, the access check and lock, and the
// record statements of every kind; the list, count, access check and lock also run on a
// database made from the schema.
#include "framework/foundation/Dsqlservice.h"
#include "handbooks/categories/CategoryItemsStatements.h"
#include "platform/IBQuery.h"
#include "support/SchemaTestDatabase.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace rz::handbooks;

namespace {

// Builds a list of consecutive keys: ids(1, 3) is "1,2,3", and a count of 0 gives an empty text.
QString ids(int from, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::number(from + i);
    return list.join(u',');
}

// The plain request that the tests vary: one kind, a short field list, no masks, no passive names,
// and the category taken from the node. The braces delimit the words of a mask, so "{12}{34}"
// holds two.
TCategoryItemsListRequest request(int kind)
{
    TCategoryItemsListRequest r;
    r.Kind = kind;
    r.Fields = QStringLiteral("D.ID,D.CODE,D.NAME,D.DONT_USE,AR.ACCESS_RIGHTS");
    r.LeftDelimiter = QStringLiteral("{");
    r.RightDelimiter = QStringLiteral("}");
    return r;
}

// The kind table keeps its access values between tests; each test starts from the defaults.
class CategoryItemsStatements : public ::testing::Test {
protected:
    // Reset on both sides: before, in case another suite changed the table, and after, so that the
    // access values a test sets here do not reach the next one.
    void SetUp() override { CategoryItemsKinds() = DefaultCategoryItemsKinds(); }
    void TearDown() override { CategoryItemsKinds() = DefaultCategoryItemsKinds(); }
};

} // namespace

TEST_F(CategoryItemsStatements, KindsOwnTheirRootsAndTheirAccessGroups)
{
    const auto& kinds = CategoryItemsKinds();
    // Written out rather than computed, so a shifted entry shows. The values step by 0x00100000
    // from 0x0C940000, which puts the last kind, with the index 7, at 0x0D040000.
    const std::int32_t groups[] = {0x0C940000, 0x0CA40000, 0x0CB40000, 0x0CC40000,
                                   0x0CD40000, 0x0CE40000, 0x0CF40000, 0x0D040000};
    for (int k = 0; k < kCategoryItemsKindCount; ++k) {
        EXPECT_EQ(kinds[k].AccessGroup, groups[k]) << k;
        // The default has every bit set and is no right read from a database.
        EXPECT_EQ(kinds[k].AccessRights, -1) << k;
        // The roots are the categories 1 to 8 and the kinds the indexes 0 to 7, so the root 5
        // gives the kind 4.
        EXPECT_EQ(CategoryItemsKindOfRoot(Variant(k + 1)), k);
    }
    // Values just outside both ends, an ordinary category key and a null all give -1, the mark for
    // no kind.
    for (const Variant& other : {Variant(0), Variant(9), Variant(100), Variant()})
        EXPECT_EQ(CategoryItemsKindOfRoot(other), -1);
    EXPECT_EQ(kinds[cikAdminUnits].CategoriesWindowCode, 0xF014);
    EXPECT_EQ(kinds[cikCorrespondents].HandbookCode, 0xF005);
}

TEST_F(CategoryItemsStatements, ListFollowsTheFilterAndTheKindsRights)
{
    // One change to the plain request, the pieces its statement must contain and those it must
    // not. The first case pins the statement from SELECT to the last condition; the others name
    // the part that differs.
    struct Case {
        const char* name;
        std::function<void(TCategoryItemsListRequest&)> change;
        QStringList present;
        QStringList absent;
    };
    const std::vector<Case> cases = {
        {"defaults", [](auto&) {},
         {"SELECT D.ID,D.CODE,D.NAME,D.DONT_USE,AR.ACCESS_RIGHTS FROM QUESTIONS_VIEW D LEFT JOIN (SELECT "
          "CAST(:BASEACCESSRIGHTS AS ACCESS_RIGHTS) AS ACCESS_RIGHTS FROM RDB$DATABASE) AR ON 1=1 WHERE "
          "D.CATEGORY_ID=:CATEGORYID AND D.DONT_USE=0"},
         {"LIKE", "COMM$GETHBACCESSRIGHTS"}},
        {"regardless of categories", [](auto& r) { r.DontUseCategories = true; },
         {" WHERE D.DONT_USE=0"},
         {":CATEGORYID", "CATEGORY_ID IS NULL"}},
        {"a node without a category", [](auto& r) { r.CategoryIsNull = true; }, {" WHERE CATEGORY_ID IS NULL"}, {}},
        {"passive names too", [](auto& r) { r.ShowPassiveNames = true; }, {}, {"DONT_USE=0"}},
        {"code of two words", [](auto& r) { r.CodeMask = QStringLiteral("{12}{34}"); },
         {"((UPPER(D.CODE) STARTING WITH UPPER('12') AND UPPER(D.CODE) LIKE UPPER('12%')) OR "
          "(UPPER(D.CODE) STARTING WITH UPPER('34') AND UPPER(D.CODE) LIKE UPPER('34%')))"},
         {"UPPER(D.NAME)"}},
        {"a quote in the name", [](auto& r) { r.NameMask = QStringLiteral("O'Ne"); }, {"LIKE UPPER('O''Ne%')"}, {}},
        {"a mask of only %", [](auto& r) { r.CodeMask = QStringLiteral("%"); r.NameMask = QString(); }, {},
         {"LIKE"}},
        {"an extra condition and the order", [](auto& r) {
             // The extra condition is put in brackets, so one that contains an OR stays joined to
             // the rest by AND. The order comes last, after every condition.
             r.ExtraCondition = QStringLiteral("D.ID=1");
             r.OrderBy = QStringLiteral("ORDER BY D.NAME");
         },
         {" AND (D.ID=1) ORDER BY D.NAME"}, {}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh request, so the changes of one do not add up with those of
        // the next.
        TCategoryItemsListRequest r = request(cikQuestions);
        c.change(r);
        // A mask becomes a prefix search: "12" gives STARTING WITH '12' and LIKE '12%', the words
        // of a mask are joined by OR, and a quote is doubled, as in 'O''Ne%'. A mask of only "%"
        // would match everything, so it adds no condition.
        const QString text = CategoryItemsListText(r);
        for (const QString& part : c.present)
            EXPECT_TRUE(text.contains(part)) << c.name << "\n" << text.toStdString();
        for (const QString& part : c.absent)
            EXPECT_FALSE(text.contains(part)) << c.name << "\n" << text.toStdString();
    }
    EXPECT_TRUE(CategoryItemsListText(request(-1)).isEmpty()) << "no node, no statement";

    // This value moves the kind from rights shared by the whole list to rights worked out per
    // record. The change is made in the global table and is undone by TearDown.
    CategoryItemsKinds()[cikQuestions].AccessParams = 1;
    const QString perRecord = CategoryItemsListText(request(cikQuestions));
    // The constant subquery gives way to a procedure called with the record's key, and records
    // whose rights lack the bit 0x01 drop out of the list.
    EXPECT_TRUE(perRecord.contains(QStringLiteral(
        " LEFT JOIN COMM$GETHBACCESSRIGHTS(:HBACCESSGROUP,D.ID,:BASEACCESSRIGHTS) AR ON 1=1 WHERE "
        "BIN_AND(AR.ACCESS_RIGHTS,0x01)!=0 AND D.CATEGORY_ID=:CATEGORYID")))
        << perRecord.toStdString();
}

TEST_F(CategoryItemsStatements, IdListsAreChunkedAndAnEmptyListRunsNothing)
{
    // 2500 keys are split into 1 to 1000, 1001 to 2000 and 2001 to 2500, which makes three IN
    // lists joined by two ORs. Firebird limits the length of an IN list, so a single long one
    // could be refused.
    const QString remove = CategoryItemsDeleteText(cikAccountableOrgs, ids(1, 2500));
    // The bracket opened after WHERE holds the whole chain of ORs together.
    EXPECT_TRUE(remove.startsWith(QStringLiteral("DELETE FROM ACCOUNTABLE_ORGANIZATIONS WHERE (ACCOUNTABLE_ORGANIZATION_ID IN (1,")));
    EXPECT_EQ(remove.count(QStringLiteral(" IN (")), 3);
    EXPECT_EQ(remove.count(QStringLiteral(" OR ")), 2);
    EXPECT_TRUE(remove.contains(QStringLiteral(",1000) OR ACCOUNTABLE_ORGANIZATION_ID IN (1001,")));

    // A single key is compared with = and needs no list.
    EXPECT_EQ(CategoryItemsDeleteText(cikQuestions, QStringLiteral("7")),
              QStringLiteral("DELETE FROM QUESTIONS WHERE QUESTION_ID = 7"));
    EXPECT_EQ(CategoryItemsLockText(cikDocTypes, QStringLiteral("3,4")),
              QStringLiteral("SELECT DOC_TYPE_ID FROM DOCUMENT_TYPES WHERE DOC_TYPE_ID IN (3,4) WITH LOCK"));
    // A batch puts the keys into the text and writes fewer columns: for the executives the
    // category alone.
    EXPECT_EQ(CategoryItemUpdateText(cikExecutives, true, QStringLiteral("5,6")),
              QStringLiteral("UPDATE EXECUTIVES SET CATEGORY_ID=:CATEGORYID WHERE EXECUTIVE_ID IN (5,6)"));
    // Without the batch flag the key is the parameter :ID, so the empty list of keys passed here
    // does not matter.
    EXPECT_TRUE(CategoryItemUpdateText(cikExecutives, false, QString()).endsWith(QStringLiteral(" WHERE EXECUTIVE_ID=:ID")));
    // A null text, a bare comma and something that is not a number all leave no key. The result is
    // no statement at all; a DELETE or UPDATE that merely lost its condition would reach the whole
    // table.
    for (const QString& empty : {QString(), QStringLiteral(","), QStringLiteral("x")}) {
        EXPECT_TRUE(CategoryItemsDeleteText(cikQuestions, empty).isEmpty());
        EXPECT_TRUE(CategoryItemsLockText(cikQuestions, empty).isEmpty());
        EXPECT_TRUE(CategoryItemUpdateText(cikQuestions, true, empty).isEmpty());
        EXPECT_TRUE(CategoryItemsIdCondition(empty).isEmpty());
    }
    // Indexes on either side of the valid 0 to 7 give an empty text as well, instead of reading
    // past the table.
    EXPECT_TRUE(CategoryItemsDeleteText(-1, QStringLiteral("1")).isEmpty());
    EXPECT_TRUE(CategoryItemReadText(8).isEmpty());
}

TEST_F(CategoryItemsStatements, EveryKindHasItsRecordStatements)
{
    // Listed in the order of the kinds, as the loop pairs each entry with the kind of the same
    // index.
    const char* procedures[] = {"COMPL$INSCITIZENPICKUP(",      "COMPL$INSSELFEXECUTIVE(",
                                "COMPL$INSACCOUNTABLEORG(",     "COMPL$INSADMINISTRATIVEUNIT(",
                                "COMPL$INSQUESTION(",           "COMPL$INSHIGHERORGANIZATION(",
                                "WF$INSDOCTYPE(",               "WF$INSNOMENCLATUREOFAFFAIR("};
    for (int k = 0; k < kCategoryItemsKindCount; ++k) {
        const auto& d = CategoryItemsKinds()[k];
        EXPECT_TRUE(CategoryItemReadText(k).contains(QString::fromLatin1(d.ViewName))) << k;
        // A single record is read from the kind's view by the common column ID, whatever the key
        // is called in the table.
        EXPECT_TRUE(CategoryItemReadText(k).endsWith(QStringLiteral("ID=:ID"))) << k;
        EXPECT_TRUE(CategoryItemInsertText(k).startsWith(QStringLiteral("EXECUTE PROCEDURE ") + procedures[k])) << k;
        // The key is the first argument of every procedure, and that is what lets one statement
        // both insert, with NULL, and save, with a key.
        EXPECT_TRUE(CategoryItemInsertText(k).contains(QStringLiteral("(:ID,"))) << k;
        const QString one = CategoryItemUpdateText(k, false, QString());
        EXPECT_TRUE(one.startsWith(QStringLiteral("UPDATE ") + d.TableName + QStringLiteral(" SET CATEGORY_ID=:CATEGORYID")));
        // The update works on the table itself, so here the condition names the table's own key
        // column and not ID.
        EXPECT_TRUE(one.endsWith(QStringLiteral(" WHERE ") + d.KeyField + QStringLiteral("=:ID"))) << k;
    }
}

// ---- On the schema ------------------------------------------------------------------------------

// Every statement of every kind, with the grid's full field list, is answered by the schema: the
// tables hold the columns the record statements write and the views those they read.
TEST_F(CategoryItemsStatements, EveryKindsStatementsPrepareOnTheSchema)
{
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    auto tr = dbtest::StartTransaction(*database);
    for (int k = 0; k < kCategoryItemsKindCount; ++k) {
        TCategoryItemsListRequest r = request(k);
        // The grid's full set of columns, so a view that lacks one of them fails for its kind.
        r.Fields = QStringLiteral("D.ID,D.DONT_USE,D.CODE,D.NAME,D.DESCRIPTION,D.PERSONALIZED,D.CATEGORY_ID,"
                                  "D.START_DATE,D.STOP_DATE,AR.ACCESS_RIGHTS");
        // Both masks and the extra condition are filled in, so the optional parts of the list's
        // text are prepared too and not just its frame.
        r.CodeMask = QStringLiteral("1");
        r.NameMask = QStringLiteral("а");
        r.ExtraCondition = CategoryItemsIdCondition(QStringLiteral("1,2"));
        const QStringList texts = {CategoryItemsAccessText(k),
                                   CategoryItemsListText(r),
                                   CategoryItemsRefreshText(k, r.Fields),
                                   CategoryItemsDeleteText(k, QStringLiteral("1,2")),
                                   CategoryItemsLockText(k, QStringLiteral("1,2")),
                                   CategoryItemReadText(k),
                                   CategoryItemInsertText(k),
                                   CategoryItemUpdateText(k, false, QString()),
                                   CategoryItemUpdateText(k, true, QStringLiteral("1,2"))};
        for (const QString& text : texts) {
            TIBQuery q(database.get(), tr.get());
            q.SetSQLText(text);
            // Preparing makes the server resolve every table, column and procedure without running
            // anything, so the delete and the updates leave the data alone. The message names the
            // kind and the text that failed.
            EXPECT_NO_THROW(q.Prepare()) << k << ": " << text.toStdString();
        }
    }
    tr->Rollback();
}

TEST_F(CategoryItemsStatements, AllKindsAccessInOneStatementGivesEachKindItsOwnRow)
{
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    auto tr = dbtest::StartTransaction(*database);
    // Joins the three access columns into one text, so that a row of the single query and a row of
    // the united one can be compared as strings.
    const auto values = [](TIBQuery& q) {
        return QStringLiteral("%1|%2|%3")
            .arg(q.FieldByName(QStringLiteral("LOGICAL_OBJECT_PARAMS")).AsString(),
                 q.FieldByName(QStringLiteral("LOGICAL_OBJECT_ACCESS_GROUP")).AsString(),
                 q.FieldByName(QStringLiteral("LOGICAL_OBJECT_PRIV")).AsString());
    };
    QStringList own;
    for (int k = 0; k < kCategoryItemsKindCount; ++k) {
        TIBQuery q(database.get(), tr.get());
        q.SetSQLText(CategoryItemsAccessText(k));
        q.ParamByName(QStringLiteral("OBJECTCODE")).SetAsString(QString::fromLatin1(CategoryItemsKinds()[k].AccessCode));
        q.Open();
        // The kind's index goes in front, matching the KIND column of the united statement, and
        // the list comes out in the order 0 to 7.
        own << QString::number(k) + u'|' + values(q);
    }
    TIBQuery all(database.get(), tr.get());
    all.SetSQLText(CategoryItemsAllAccessText());
    // The united statement has a numbered parameter per kind, OBJECTCODE0 to OBJECTCODE7, where
    // the single one has just OBJECTCODE.
    for (int k = 0; k < kCategoryItemsKindCount; ++k)
        all.ParamByName(QStringLiteral("OBJECTCODE") + QString::number(k))
            .SetAsString(QString::fromLatin1(CategoryItemsKinds()[k].AccessCode));
    all.Open();
    QStringList united;
    for (; !all.Eof(); all.Next())
        united << all.FieldByName(QStringLiteral("KIND")).AsString() + u'|' + values(all);
    // The rows of the united statement are compared without relying on the order the server
    // returns them in. Each text starts with a one-digit kind, so sorting gives the same 0 to 7
    // order as the list built above.
    united.sort();
    EXPECT_EQ(united, own);
    EXPECT_EQ(QSet<QString>(own.begin(), own.end()).size(), kCategoryItemsKindCount) << "each kind has its group";
    tr->Rollback();
}

TEST_F(CategoryItemsStatements, ListCountAndAccessCheckRunOnTheSchema)
{
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    auto tr = dbtest::StartTransaction(*database);
    // The category, the organisations and the statements under test share one transaction, so the
    // rows are visible to the queries without a commit and disappear with the rollback at the end.
    const QString category =
        dbtest::Scalar(*tr, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) VALUES ('Т', 3) "
                                           "RETURNING CATEGORY_ID"))
            .toString();
    QStringList orgs;
    // The middle name has a quote in it, for the mask below that has one too.
    for (const char* name : {"Перша", "O'Neil", "Третя"})
        orgs << dbtest::Scalar(*tr, QStringLiteral("INSERT INTO ACCOUNTABLE_ORGANIZATIONS (CATEGORY_ID, DEP_IDENT_CODE, ACCOUNTABLE_ORG_NAME) "
                                                   "VALUES (:P1, '1', :P2) RETURNING ID"),
                               {category, QString::fromUtf8(name)})
                    .toString();
    // Runs a statement with the parameters it happens to have and gives each row as "first
    // field|last field". The statements differ in their parameters, so each is looked up and
    // skipped when it is missing.
    const auto run = [&](const QString& text, std::int32_t rights, std::int32_t mask = 0) {
        TIBQuery q(database.get(), tr.get());
        q.SetSQLText(text);
        if (TParam* p = q.FindParam(QStringLiteral("CATEGORYID")))
            p->SetAsInteger(category.toInt());
        if (TParam* p = q.FindParam(QStringLiteral("HBACCESSGROUP")))
            p->SetAsInteger(CategoryItemsKinds()[cikAccountableOrgs].AccessGroup);
        if (TParam* p = q.FindParam(QStringLiteral("BASEACCESSRIGHTS")))
            p->SetAsInteger(rights);
        if (TParam* p = q.FindParam(QStringLiteral("ACCESSMASK")))
            p->SetAsInteger(mask);
        q.Open();
        // Everything is fetched before the rows are counted: RecordCount then covers the whole
        // result, and a statement with WITH LOCK has reached every row it should lock.
        q.FetchAll();
        QStringList rows;
        for (q.First(); rows.size() < q.RecordCount(); q.Next())
            rows << q.Fields(0).AsString() + u'|' + q.Fields(q.FieldCount() - 1).AsString();
        return rows;
    };
    TCategoryItemsListRequest r = request(cikAccountableOrgs);
    r.NameMask = QStringLiteral("O'N");
    // The mask finds O'Neil alone and, with its quote doubled in the text, does not break the
    // statement.
    EXPECT_EQ(run(CategoryItemsListText(r), 12).size(), 1) << "a quote in the mask";
    r.NameMask = QStringLiteral("%");
    // The list's statement also serves for counting, with the field list replaced. There is one
    // column, so it is both the first and the last, and three records read "3|3".
    r.Fields = QStringLiteral("COUNT(*) AS RESULT");
    EXPECT_EQ(run(CategoryItemsListText(r), -1), QStringList{QStringLiteral("3|3")});

    r.Fields = CategoryItemsAccessCheckFields();
    r.ExtraCondition = CategoryItemsIdCondition(orgs.join(u','));
    // The first number is the records found, the second those lacking the right in the mask.
    // Rights of 9 contain the bit 8, so 0 of 3 lack it; rights of 1 do not, so all 3 do.
    EXPECT_EQ(run(CategoryItemsListText(r), 8 | 1, 8), QStringList{QStringLiteral("3|0")}) << "every record may change";
    EXPECT_EQ(run(CategoryItemsListText(r), 1, 8), QStringList{QStringLiteral("3|3")}) << "none may";
    // One row comes back per record locked, so fewer than three would mean that a key was missed.
    EXPECT_EQ(run(CategoryItemsLockText(cikAccountableOrgs, orgs.join(u',')), 0).size(), 3);

    r.Fields = QStringLiteral("D.ID,AR.ACCESS_RIGHTS");
    r.ExtraCondition.clear();
    TIBQuery refresh(database.get(), tr.get());
    refresh.SetSQLText(CategoryItemsRefreshText(cikAccountableOrgs, r.Fields));
    // A refreshed row is not given its rights by a new check: they are passed in and returned as
    // they are, so 9 in gives 9 out.
    refresh.ParamByName(QStringLiteral("ACCESS_RIGHTS")).SetAsInteger(9);
    refresh.ParamByName(QStringLiteral("ID")).SetAsInteger(orgs[0].toInt());
    refresh.Open();
    EXPECT_EQ(refresh.FieldByName(QStringLiteral("ACCESS_RIGHTS")).AsInteger(), 9) << "the row keeps its rights";
    refresh.Close();

    TIBQuery remove(database.get(), tr.get());
    // The three real keys are followed by 2500 that match no record, 2503 in all, so the delete
    // runs with several IN lists. The count of affected rows must cover them all and still be 3.
    remove.SetSQLText(CategoryItemsDeleteText(cikAccountableOrgs, orgs.join(u',') + u',' + ids(100000, 2500)));
    remove.ExecSQL();
    EXPECT_EQ(remove.RowsAffected(), 3);
    tr->Rollback();
}

TEST_F(CategoryItemsStatements, InsertOrSaveTwiceLeavesOneRow)
{
    // For each table, the two calls of the same procedure: one that creates a record and one that
    // saves it under another name. Apart from the key and the name the arguments are equal.
    struct Case {
        const char* table;
        const char* insert; // the procedure with NULL as the key and the name as :P1
        const char* save;   // the same with the key as :P1 and the name as :P2
    };
    const Case cases[] = {
        {"QUESTIONS", "SELECT QUESTION_ID FROM COMPL$INSQUESTION(NULL, 5, :P1, '1', 30, 0, NULL, CURRENT_DATE, NULL)",
         "SELECT QUESTION_ID FROM COMPL$INSQUESTION(:P1, 5, :P2, '1', 30, 0, NULL, CURRENT_DATE, NULL)"},
        {"ADMINISTRATIVE_UNITS",
         "SELECT ADMIN_UNIT_ID FROM COMPL$INSADMINISTRATIVEUNIT(NULL, 4, :P1, '1', NULL, CURRENT_DATE, NULL)",
         "SELECT ADMIN_UNIT_ID FROM COMPL$INSADMINISTRATIVEUNIT(:P1, 4, :P2, '1', NULL, CURRENT_DATE, NULL)"},
        {"ACCOUNTABLE_ORGANIZATIONS",
         "SELECT ACCOUNTABLE_ORGANIZATION_ID FROM COMPL$INSACCOUNTABLEORG(NULL, '1', :P1, NULL, 3, NULL, NULL, NULL, "
         "NULL, NULL, NULL, NULL, 0)",
         "SELECT ACCOUNTABLE_ORGANIZATION_ID FROM COMPL$INSACCOUNTABLEORG(:P1, '1', :P2, NULL, 3, NULL, NULL, NULL, "
         "NULL, NULL, NULL, NULL, 0)"},
        {"HIGHER_ORGANIZATIONS",
         "SELECT HIGHER_ORGANIZATION_ID FROM COMPL$INSHIGHERORGANIZATION(NULL, 6, :P1, 'k', '1', NULL, NULL, NULL, "
         "NULL, NULL, NULL, NULL, 0, 0, NULL, CURRENT_DATE, NULL)",
         "SELECT HIGHER_ORGANIZATION_ID FROM COMPL$INSHIGHERORGANIZATION(:P1, 6, :P2, 'k', '1', NULL, NULL, NULL, "
         "NULL, NULL, NULL, NULL, 0, 0, NULL, CURRENT_DATE, NULL)"},
        {"DOCUMENT_TYPES", "SELECT DOC_TYPE_ID FROM WF$INSDOCTYPE(NULL, 7, '1', :P1, NULL, 0, 0, NULL, CURRENT_DATE, NULL)",
         "SELECT DOC_TYPE_ID FROM WF$INSDOCTYPE(:P1, 7, '1', :P2, NULL, 0, 0, NULL, CURRENT_DATE, NULL)"},
        {"NOMENCLATURE_OF_AFFAIRS",
         "SELECT NOMENCLATURE_ID FROM WF$INSNOMENCLATUREOFAFFAIR(NULL, 8, '1', :P1, 0, 0, 5, NULL, CURRENT_DATE, NULL)",
         "SELECT NOMENCLATURE_ID FROM WF$INSNOMENCLATUREOFAFFAIR(:P1, 8, '1', :P2, 0, 0, 5, NULL, CURRENT_DATE, NULL)"},
        {"EXECUTIVES",
         "SELECT EXECUTIVE_ID FROM COMPL$INSSELFEXECUTIVE(NULL, 2, :P1, '1', NULL, NULL, NULL, 'A', 'B', NULL, NULL, "
         "NULL, CURRENT_DATE, NULL)",
         "SELECT EXECUTIVE_ID FROM COMPL$INSSELFEXECUTIVE(:P1, 2, :P2, '1', NULL, NULL, NULL, 'A', 'B', NULL, NULL, "
         "NULL, CURRENT_DATE, NULL)"},
    };
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    auto tr = dbtest::StartTransaction(*database);
    for (const Case& c : cases) {
        const QVariant key = dbtest::Scalar(*tr, QString::fromUtf8(c.insert), {QStringLiteral("перше")});
        // Without a key the save below would be a second insert, so the test stops here.
        ASSERT_TRUE(key.isValid()) << c.table;
        // Getting the same key back shows that the procedure found the existing record. The two
        // counts then show that the row was renamed and not joined by another.
        EXPECT_EQ(dbtest::Scalar(*tr, QString::fromUtf8(c.save), {key, QStringLiteral("друге")}), key) << c.table;
        const QString count = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = :P1").arg(QString::fromLatin1(c.table));
        EXPECT_EQ(dbtest::Scalar(*tr, count, {QStringLiteral("перше")}).toInt(), 0) << c.table;
        EXPECT_EQ(dbtest::Scalar(*tr, count, {QStringLiteral("друге")}).toInt(), 1) << c.table;
    }
    // An official is checked apart from the table above, because the name goes in as three
    // arguments and there is no single one to replace. The view builds both forms from them: the
    // full name, and the surname with initials.
    const QVariant official = dbtest::Scalar(
        *tr, QStringLiteral("SELECT CITIZEN_PICKUP_ID FROM COMPL$INSCITIZENPICKUP(NULL, 1, 'Коваль', 'Іван', "
                            "'Петрович', '1', NULL, NULL, NULL, 3, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, "
                            "CURRENT_DATE, NULL)"));
    EXPECT_EQ(dbtest::FirstRow(*tr, QStringLiteral("SELECT NAME, SHORTNAME FROM CITIZEN_PICKUPS_VIEW WHERE ID = :P1"),
                               {official}),
              (QVariantList{QStringLiteral("Коваль Іван Петрович"), QStringLiteral("Коваль І.П.")}));
    // The schema database is shared with other tests, so the records made here are taken back.
    tr->Rollback();
}
