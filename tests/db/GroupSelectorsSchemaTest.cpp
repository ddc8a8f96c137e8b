// What the journal and group selectors write through: every membership view takes inserts and
// deletes of its kind's groups into the one membership table and shows an item's category;
// groups of another kind, repeated members and writers without the right are refused; the
// report selector view lists the common templates only; a group of one record is that record's
// alone.
#include "SchemaFixture.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Each test starts signed in as user 1 with full rights, so that records, groups and members can
// be prepared; a test of lesser rights signs in again or out on the same transaction. Every
// statement goes through tr_, so rows made earlier in a test are visible to its later checks.
class GroupSelectorsSchema : public SchemaFixture {
protected:
    void SetUp() override
    {
        SchemaFixture::SetUp();
        dbtest::SignInAs(*tr_, 1, true);
    }

    // The kind goes into GROUPING_SESSION, the value that decides which view may fill the group.
    // All groups get the same name and are told apart by the returned key only.
    int group(int kind)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUPS (DATA_GROUP_NAME, GROUPING_SESSION) "
                                           "VALUES ('Група', :K) RETURNING DATA_GROUP_ID"),
                      {kind})
            .toInt();
    }
};

TEST_F(GroupSelectorsSchema, EveryMembershipViewWritesItsKindsMembers)
{
    // The view and column names are spliced into the SQL text, because identifiers can't be bound
    // as parameters. Each itemInsert has to return the new record's key, as that key becomes the
    // member.
    struct Kind {
        int kind;
        const char* view;
        const char* column;
        const char* itemInsert; // a record of the handbook, in category 100 for the categorised kinds
    };
    // Category 100 comes before the records that name it. It differs from category 1, which is
    // added below as a member itself, so a category read back from an item row can't be mistaken
    // for that one.
    Scalar(*tr_, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_ID, CATEGORY_NAME, PARENT_CATEGORY_ID) "
                                "VALUES (100, 'Категорія', 1)"));
    const Kind kinds[] = {
        {0, "TEST_BY_DECL_CATEGORIES_VIEW", "DECLARANT_CATEGORY_ID",
         "INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_CODE, CATEGORY_FULL_NAME) VALUES ('1', 'К') "
         "RETURNING DECLARANT_CATEGORY_ID"},
        {1, "TEST_BY_CITIZENPICKUPS_VIEW", "CITIZEN_PICKUP_ID",
         "INSERT INTO CITIZEN_PICKUPS (CATEGORY_ID, LASTNAME) VALUES (100, 'О') RETURNING ID"},
        {2, "TEST_BY_SELF_EXECUTIVES_VIEW", "EXECUTIVE_ID",
         "INSERT INTO EXECUTIVES (CATEGORY_ID, EXECUTIVE_NAME) VALUES (100, 'В') RETURNING ID"},
        {3, "TEST_BY_CHILD_EXECUTIVES_VIEW", "ACCOUNTABLE_ORGANIZATION_ID",
         "INSERT INTO ACCOUNTABLE_ORGANIZATIONS (CATEGORY_ID, ACCOUNTABLE_ORG_NAME) VALUES (100, 'У') RETURNING ID"},
        {4, "TEST_BY_ADMIN_UNITS_VIEW", "ADMIN_UNIT_ID",
         "INSERT INTO ADMINISTRATIVE_UNITS (CATEGORY_ID, ADMIN_UNIT_NAME) VALUES (100, 'А') RETURNING ID"},
        {5, "TEST_BY_QUESTIONS_VIEW", "QUESTION_ID",
         "INSERT INTO QUESTIONS (CATEGORY_ID, QUESTION_CONTENT) VALUES (100, 'П') RETURNING ID"},
        {6, "TEST_BY_HIGH_ORGS_VIEW", "HIGHER_ORGANIZATION_ID",
         "INSERT INTO HIGHER_ORGANIZATIONS (CATEGORY_ID, HIGHER_ORG_FULL_NAME) VALUES (100, 'К') RETURNING ID"},
        {101, "TEST_BY_OBTAINING_TYPES_VIEW", "OBTAIN_TYPE_ID",
         "INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME) VALUES ('1', 'Н') RETURNING OBTAIN_TYPE_ID"},
        {102, "TEST_BY_ADD_COMPL_CLASSIFY_VIEW", "ADD_COMPL_CLASSIFY_ID",
         "INSERT INTO ADD_COMPL_CLASSIFY (ADD_COMPL_CLASSIFY_NAME) VALUES ('Д') RETURNING ADD_COMPL_CLASSIFY_ID"},
        {103, "TEST_BY_ADD_CQ_CLASSIFY_VIEW", "ADD_CQ_CLASSIFY_ID",
         "INSERT INTO ADD_COMPL_QUESTION_CLASSIFY (ADD_CQ_CLASSIFY_NAME) VALUES ('Д') RETURNING ADD_CQ_CLASSIFY_ID"},
        {104, "TEST_BY_DECL_SOCIAL_STATUS_VIEW", "DECLARANT_SOCIAL_STATUS_ID",
         "INSERT INTO DECLARANT_SOCIAL_STATUSES (SOCIAL_STATUS_CODE, SOCIAL_STATUS_NAME) VALUES ('1', 'С') "
         "RETURNING DECLARANT_SOCIAL_STATUS_ID"},
        {105, "TEST_BY_COMPL_CONTROL_TYPE_VIEW", "COMPL_CONTROL_TYPE_ID",
         "INSERT INTO COMPL_CONTROL_TYPES (COMPL_CONTROL_TYPE_CODE, COMPL_CONTROL_TYPE_NAME) VALUES ('1', 'К') "
         "RETURNING COMPL_CONTROL_TYPE_ID"},
        {106, "TEST_BY_CONSIDERATION_RES_VIEW", "CONSIDERATION_RESULT_ID",
         "INSERT INTO CONSIDERATION_RESULTS (CONSIDERATION_RESULT_CODE, CONSIDERATION_RESULT_NAME) VALUES ('1', 'Р') "
         "RETURNING CONSIDERATION_RESULT_ID"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.view);
        const QString view = QString::fromLatin1(k.view);
        const QString column = QString::fromLatin1(k.column);
        // A fresh group and record in each round keep the final count independent of the kinds
        // tried before.
        const int g = group(k.kind);
        const int item = Scalar(*tr_, QString::fromUtf8(k.itemInsert)).toInt();
        Scalar(*tr_, QStringLiteral("INSERT INTO %1 (DATA_GROUP_ID,%2) VALUES (:G,:I)").arg(view, column), {g, item});
        // Kinds 1 to 6 have handbooks with categories, and their views also accept a whole
        // category as a member. Kind 5 thus expects category 100 and one row left at the end, kind
        // 101 expects no category and no rows. A new kind in the table must fit this range or the
        // range must change with it.
        const bool categorised = k.kind >= 1 && k.kind <= 6;
        if (categorised)
            Scalar(*tr_, QStringLiteral("INSERT INTO %1 (DATA_GROUP_ID,CATEGORY_ID) VALUES (:G,1)").arg(view), {g});
        // An item row shows its record's category.
        const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT CATEGORY_ID FROM %1 WHERE DATA_GROUP_ID=:G AND %2=:I")
                                                    .arg(view, column),
                                          {g, item});
        // The size is asserted before row[0] is read; a failure here ends the whole test, not just
        // this kind's round.
        ASSERT_EQ(row.size(), 1);
        // A null category counts as 0, the value expected of the kinds without categories.
        EXPECT_EQ(row[0].isNull() ? 0 : row[0].toInt(), categorised ? 100 : 0);
        // The same member twice, or into a group of another kind, is refused.
        EXPECT_THROW(Scalar(*tr_, QStringLiteral("INSERT INTO %1 (DATA_GROUP_ID,%2) VALUES (:G,:I)").arg(view, column),
                            {g, item}),
                     EIBError);
        // Kind 0 tries a group of kind 1, and every other kind tries a group of kind 0. The group
        // is new and empty, so a repeated member can't be the reason for the refusal.
        EXPECT_THROW(Scalar(*tr_, QStringLiteral("INSERT INTO %1 (DATA_GROUP_ID,%2) VALUES (:G,:I)").arg(view, column),
                            {group(k.kind == 0 ? 1 : 0), item}),
                     EIBError);
        // Only the item row matches: the category row has no item in this column and must survive
        // the delete.
        Scalar(*tr_, QStringLiteral("DELETE FROM %1 WHERE DATA_GROUP_ID=:G AND %2 IN (:I)").arg(view, column), {g, item});
        // The count reads the membership table itself, not the view, which shows that the view's
        // delete reached it. For kinds 1 to 6 the one row left is category 1.
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM ANALYSIS_DATA_GROUP_MEMBERS WHERE DATA_GROUP_ID=:G"),
                         {g})
                      .toInt(),
                  categorised ? 1 : 0);
    }
}

TEST_F(GroupSelectorsSchema, WritersWithoutTheRightAreRefused)
{
    // The group is made while user 1 is still signed in, so only the member writes below run under
    // lesser rights.
    const int g = group(0);
    dbtest::SignInAs(*tr_, {}, false);
    // A registered user changes members, but only an administrator a journal's access parameters.
    Scalar(*tr_, QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUP_MEMBERS (DATA_GROUP_ID, ITEM_ID) VALUES (:G, 1)"), {g});
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("INSERT INTO ACCESS_PARAMS (ACCESS_PARAM_GROUP_TYPE, REG_JOURNAL_ID, "
                                             "RECORD_ID) VALUES (217579526, 1, 1)")),
                 EIBError);
    // The member inserted above is still in the group, so the refused delete has a row to act on.
    SignOut(*tr_);
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("DELETE FROM ANALYSIS_DATA_GROUP_MEMBERS WHERE DATA_GROUP_ID=:G"), {g}),
                 EIBError);
}

// An executive's competence and an official's deputies: a copy of the record gets a copy of its
// group, a record that goes takes its group along, and a pack's group stays shared.
TEST_F(GroupSelectorsSchema, AGroupOfOneRecordIsThatRecordsAlone)
{
    // The parameter tells whether the group belongs to one record (1) or is shared (0). The fixed
    // 5 is the kind of question groups, which lets TEST_BY_QUESTIONS_VIEW fill it.
    const QString insertGroup = QStringLiteral("SELECT DATA_GROUP_ID FROM COMPL$INSANALYSISDATAGROUP(NULL,1,'Група',:P1,5,NULL,NULL)");
    const int own = Scalar(*tr_, insertGroup, {1}).toInt();
    const int shared = Scalar(*tr_, insertGroup, {0}).toInt();
    const int question = Scalar(*tr_, QStringLiteral("INSERT INTO QUESTIONS (QUESTION_CONTENT) VALUES ('Житло') RETURNING QUESTION_ID"))
                             .toInt();
    Scalar(*tr_, QStringLiteral("INSERT INTO TEST_BY_QUESTIONS_VIEW (DATA_GROUP_ID, QUESTION_ID) VALUES (:P1, :P2)"),
           {own, question});
    const QString insertExecutive =
        QStringLiteral("SELECT EXECUTIVE_ID FROM COMPL$INSSELFEXECUTIVE(NULL,NULL,:P1,'1',NULL,NULL,NULL,NULL,NULL,NULL,:P2,"
                       "NULL,CURRENT_DATE,NULL)");
    // The group is read back from the stored row, since the executive may end up with another
    // group than the one passed in.
    const auto groupOf = [&](int executive) {
        return Scalar(*tr_, QStringLiteral("SELECT QUESTIONS_GROUP_ID FROM EXECUTIVES WHERE EXECUTIVE_ID = :P1"), {executive})
            .toInt();
    };
    const auto members = [&](int group) {
        return Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM TEST_BY_QUESTIONS_VIEW WHERE DATA_GROUP_ID = :P1"), {group})
            .toInt();
    };
    const auto exists = [&](int group) {
        return Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM ANALYSIS_DATA_GROUPS WHERE DATA_GROUP_ID = :P1"), {group})
                   .toInt()
               == 1;
    };
    const int first = Scalar(*tr_, insertExecutive, {QStringLiteral("Перший"), own}).toInt();
    EXPECT_EQ(groupOf(first), own) << "the record that made it keeps it";
    // The same group is passed a second time, but it already has its executive, so this one must
    // receive a new group with the same single question.
    const int copy = Scalar(*tr_, insertExecutive, {QStringLiteral("Копія"), own}).toInt();
    const int copied = groupOf(copy);
    EXPECT_NE(copied, own);
    EXPECT_EQ(members(copied), 1) << "the copy lists what the first did";
    Scalar(*tr_, QStringLiteral("DELETE FROM TEST_BY_QUESTIONS_VIEW WHERE DATA_GROUP_ID = :P1"), {copied});
    EXPECT_EQ(members(own), 1) << "a change of the copy's list leaves the first's";
    // The update names the first executive's group again. The copy must get yet another group, and
    // the one it held until now, emptied above, must disappear rather than stay without a record.
    Scalar(*tr_, QStringLiteral("UPDATE EXECUTIVES SET QUESTIONS_GROUP_ID = :P1 WHERE EXECUTIVE_ID = :P2"), {own, copy});
    EXPECT_NE(groupOf(copy), own) << "an update takes no other record's group either";
    EXPECT_FALSE(exists(copied)) << "the group the copy left";

    const int one = Scalar(*tr_, insertExecutive, {QStringLiteral("Один"), shared}).toInt();
    const int two = Scalar(*tr_, insertExecutive, {QStringLiteral("Два"), shared}).toInt();
    EXPECT_EQ(groupOf(one), groupOf(two)) << "a group of no one record is shared";
    // Both holders of the shared group go at once, and the group must outlive even its last user.
    Scalar(*tr_, QStringLiteral("DELETE FROM EXECUTIVES WHERE EXECUTIVE_ID IN (:P1, :P2)"), {one, two});
    EXPECT_TRUE(exists(shared));
    Scalar(*tr_, QStringLiteral("DELETE FROM EXECUTIVES WHERE EXECUTIVE_ID = :P1"), {first});
    EXPECT_FALSE(exists(own)) << "the executive takes his own group along";

    // Kind 1 is that of officials' groups, and the 1 before it again makes the group one record's
    // own.
    const int deputies = Scalar(*tr_, QStringLiteral("SELECT DATA_GROUP_ID FROM COMPL$INSANALYSISDATAGROUP(NULL,1,'З',1,1,NULL,NULL)"))
                             .toInt();
    // RETURNING gives the group the row really received, so no second query is needed to see
    // whether it was replaced.
    const QString official = QStringLiteral("INSERT INTO CITIZEN_PICKUPS (LASTNAME, DEPUTY_GROUP_ID) VALUES (:P1, :P2) "
                                            "RETURNING DEPUTY_GROUP_ID");
    EXPECT_EQ(Scalar(*tr_, official, {QStringLiteral("Коваль"), deputies}).toInt(), deputies);
    EXPECT_NE(Scalar(*tr_, official, {QStringLiteral("Коваленко"), deputies}).toInt(), deputies);
}

// Report 801 has no main report and no journal, while 802 is derived from 801 for journal 5; only
// the first may be listed.
TEST_F(GroupSelectorsSchema, TheReportSelectorListsCommonTemplatesOnly)
{
    Scalar(*tr_, QStringLiteral("INSERT INTO REPORTS (REPORT_ID, REPORT_SYS_CODE, REPORT_NAME, REG_JOURNAL_TYPE) "
                                "VALUES (801, 'STAT_1', 'Статистичний звіт', 3)"));
    Scalar(*tr_, QStringLiteral("INSERT INTO REPORTS (REPORT_ID, REPORT_SYS_CODE, REPORT_NAME, MAIN_REPORT_ID, "
                                "REG_JOURNAL_ID) VALUES (802, 'STAT_1_5', 'Статистичний звіт', 801, 5)"));
    // Both keys are asked for, so a count of 1 means the view itself left one out, and MIN then
    // names the one that remained. The pattern is in lower case while the stored names begin with
    // a capital, so the view's name column must match regardless of case, or the count would be 0.
    const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT COUNT(*), MIN(REPORT_CODE) FROM REPORTS_SELECTOR_VIEW "
                                                           "WHERE REPORT_ID IN (801, 802) AND REPORT_NAME LIKE 'статист%'"));
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row[0].toInt(), 1);
    EXPECT_EQ(row[1].toString(), "STAT_1");
}

} // namespace
