// The search statements of the handbook lookups as the applied settings make them: LIKE is
// case-sensitive (the columns are case-insensitive instead) and "%" is appended. One table of
// cases per family: the search option, the text index, the passive switch, each class's own
// fields, and an apostrophe in the searched text, which stays inside its literal.
#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/CommonListLookUps.h"
#include "lookups/ListLookUps.h"
#include "lookups/PersonalizedListLookUps.h"
#include "lookups/RecordBoundLookUps.h"
#include "shell/ApplicationSettings.h"
#include "shell/Localization.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <memory>

namespace {

// The LIKE condition of the typed text "Ко'д" on a field.
QString L(const QString& field)
{
    // The apostrophe is doubled, as SQL needs inside a literal, and the "%" stands inside the
    // quotes: the typed Ко'д becomes 'Ко''д%', which matches texts that begin with it.
    return field + QStringLiteral(" LIKE 'Ко''д%'");
}

// The access condition on a record's key, with its tail.
QString Access(const char* id)
{
    // The id is a column with its alias, such as "C.ID", and goes in as the second argument. The
    // names with a colon are query parameters and stay unfilled in the compared text. The closing
    // " AND " lets the next condition follow directly, so this part can never stand last in a
    // statement.
    return QStringLiteral("((SELECT ACCESS_RIGHTS FROM COMM$GETHBACCESSRIGHTS(:AC_DAG,") + QString::fromLatin1(id)
           + QStringLiteral(",NULL,:AC_DEPARTMENT_ID,:AC_ACCESS_MASK,:AC_JOURNAL_ID,:AC_JAG,:AC_PAG,NULL,"
                            ":AC_CHECK_DDA))!=0) AND ");
}

// The members are public because the case lambdas and Check stand outside the class and reach them
// through a reference to the fixture.
class LookUpStatementsTest : public ::testing::Test {
public:
    testsupport::TempRegistry hives;
    QWidget form;
    TLookUpEdit* edit = new TLookUpEdit(&form);
    // Some look-ups choose the searched column by the number of values in the edit's data as well
    // as by the text index, so both sizes are at hand. They belong to the fixture and therefore
    // outlive the look-ups that a case makes.
    TVariantLookUpData one{1};
    TVariantLookUpData two{2};
    TVariantLookUpData* data = &one;  // the edit's data for the next lookup
    // Read while the fixture is constructed, which googletest does before SetUp, so these hold the
    // options as they were before Apply changes them.
    bool savedCase = GetCaseSensitiveSearch();
    bool savedWildcard = GetAutoWildcard();

    void SetUp() override
    {
        // As the client runs: the settings applied, "%" appended to search texts.
        TApplicationSettings& settings = GetApplicationSettings();
        settings.StringSubstituteOnEnd = true;
        // Apply receives the interface language already in use, so applying the settings for a
        // test does not switch it.
        settings.InterfaceLocale = GetInterfaceLanguage();
        settings.Apply();
    }
    void TearDown() override
    {
        // The search options are shared by the whole process, so they are put back after each
        // test; otherwise the "%" would be appended in tests that never asked for it.
        SetCaseSensitiveSearch(savedCase);
        SetAutoWildcard(savedWildcard);
    }

    // A lookup for the edit with the text index and the search option given.
    template <class T, class... Args>
    std::unique_ptr<T> make(std::int32_t textIndex, bool multiField, Args&&... args)
    {
        // The edit shows its data at the text index: the text first, then the index.
        edit->SetTextIndex(0);
        // The data goes in before the text, so the typed text is the last thing written and is
        // what the look-up finds in the edit.
        edit->SetData(data);
        edit->setText(QStringLiteral("Ко'д"));
        // The index may be one the data has no slot for: cases pass -1 and 2 as well, to see which
        // column a look-up falls back to.
        edit->SetTextIndex(textIndex);
        // The result keeps its concrete type T, so a case can set the fields of that class before
        // the pointer is converted to the base that Case expects.
        auto lookUp = NewDirectoryLookUp<T>(nullptr, nullptr, edit, std::forward<Args>(args)...);
        // Set after construction, like the fields the cases change, which works because
        // GetSearchSQL builds the text from the state at the time of its call.
        lookUp->Settings.MultiFieldsSearch = multiField;
        return lookUp;
    }
};

// A case holds a function and not a finished look-up, because all cases share one edit: its data,
// text and index must be set right before that case's statement is built. An empty sql means that
// the look-up gives no statement at all.
struct Case {
    const char* name;
    std::function<std::unique_ptr<TDirectoryLookUp>(LookUpStatementsTest&)> make;
    QString sql;
};

void Check(LookUpStatementsTest& test, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison is exact, spaces and the order of conditions included. The look-up is a
        // temporary that lives until the end of this line, long enough for its statement to be
        // built and converted.
        EXPECT_EQ(c.make(test)->GetSearchSQL().toStdString(), c.sql.toStdString());
        // A case may point data at the two-value list; resetting it here keeps that choice from
        // reaching the next case.
        test.data = &test.one;
    }
}

} // namespace

TEST_F(LookUpStatementsTest, ListLookUps)
{
    using T = LookUpStatementsTest;
    // The bracket opens here and each case closes it, so that "AND DONT_USE=0" applies to the
    // whole group of OR conditions. Without it, AND would bind to the last OR branch alone and
    // passive rows would come through the others.
    const QString declarant = QStringLiteral("SELECT * FROM DECLARANT_CATEGORIES_VIEW WHERE (");
    Check(*this, {
        {"declarant categories, every field", [](T& t) { return t.make<TDeclarantCategoriesLookUp>(1, true); },
         declarant + L("CATEGORY_FULL_NAME") + " OR " + L("CATEGORY_SHORT_NAME") + " OR "
             + L("DECLARANT_CATEGORY_CODE") + ") AND DONT_USE=0"},
        {"declarant categories, code for index 0", [](T& t) { return t.make<TDeclarantCategoriesLookUp>(0, false); },
         declarant + L("DECLARANT_CATEGORY_CODE") + ") AND DONT_USE=0"},
        {"declarant categories, full name for index 2, passive shown",
         [](T& t) {
             // Index 0 means the code for this look-up, and index 2 falls to the full name.
             auto l = t.make<TDeclarantCategoriesLookUp>(2, false);
             // Showing passive rows drops the DONT_USE condition altogether instead of comparing
             // it with another value.
             l->IncludeInactive = true;
             return l;
         },
         declarant + L("CATEGORY_FULL_NAME") + ")"},
        {"department categories without own units",
         [](T& t) { return t.make<TDeptCategoriesLookUp>(0, true); },
         "SELECT * FROM DEPARTMENT_CATEGORIES_VIEW WHERE " + L("DEP_CATEGORY_NAME") + " AND IS_SELF=0"},
        {"department categories with own units, no window: no order",
         [](T& t) {
             auto l = t.make<TDeptCategoriesLookUp>(0, false);
             // Own units are left out by default through IS_SELF=0; this switch removes the
             // condition, so both kinds are found.
             l->ShowSelf = true;
             return l;
         },
         "SELECT * FROM DEPARTMENT_CATEGORIES_VIEW WHERE " + L("DEP_CATEGORY_NAME")},
        {"statistical reports, comment for a negative index", [](T& t) { return t.make<TStatReportsLookUp>(-1, false); },
         "SELECT * FROM STAT_REPORTS_INFO_VIEW WHERE " + L("STAT_REPORT_COMMENT")},
        {"statistical reports, number for index 0", [](T& t) { return t.make<TStatReportsLookUp>(0, false); },
         "SELECT * FROM STAT_REPORTS_INFO_VIEW WHERE " + L("STAT_REPORT_NUM")},
        {"statistical reports, both", [](T& t) { return t.make<TStatReportsLookUp>(0, true); },
         "SELECT * FROM STAT_REPORTS_INFO_VIEW WHERE " + L("STAT_REPORT_COMMENT") + " OR " + L("STAT_REPORT_NUM")},
        {"geonym types, short name for index 1", [](T& t) { return t.make<TAddressTypesLookUp>(1, false); },
         "SELECT * FROM ADDRESS_TYPES_VIEW WHERE " + L("ADDRESS_TYPE_SHORT_NAME")},
        {"geonyms of the cards",
         [](T& t) {
             auto l = t.make<TAddressesLookUp>(0, true);
             // The switch changes the view that is read, while the condition on ADDRESS stays the
             // same.
             l->UsePopupView = true;
             return l;
         },
         "SELECT * FROM ADDRESSES_POPUP_VIEW WHERE " + L("ADDRESS")},
        {"geonyms of the handbook", [](T& t) { return t.make<TAddressesLookUp>(0, true); },
         "SELECT * FROM ADDRESSES_VIEW WHERE " + L("ADDRESS")},
        {"posts, both in parentheses", [](T& t) { return t.make<TPostsLookUp>(0, true); },
         "SELECT * FROM POSTS_VIEW WHERE (" + L("POST_NAME") + " OR " + L("POST_CODE") + ")"},
        {"posts, the name whatever the index", [](T& t) { return t.make<TPostsLookUp>(1, false); },
         "SELECT * FROM POSTS_VIEW WHERE " + L("POST_NAME")},
        {"social statuses, code for index 1", [](T& t) { return t.make<TSocialStatusLookUp>(1, false); },
         "SELECT * FROM DECLARANT_SOCIAL_STATUSES_VIEW WHERE (" + L("SOCIAL_STATUS_CODE") + ") AND DONT_USE=0"},
        {"control types, both", [](T& t) { return t.make<TComplControlTypeLookUp>(0, true); },
         "SELECT * FROM COMPL_CONTROL_TYPES_VIEW WHERE " + L("COMPL_CONTROL_TYPE_NAME") + " OR "
             + L("COMPL_CONTROL_TYPE_CODE")},
        {"consideration results, code for index 1", [](T& t) { return t.make<TConsiderationResultLookUp>(1, false); },
         "SELECT * FROM CONSIDERATION_RESULTS_VIEW WHERE " + L("CONSIDERATION_RESULT_CODE")},
        {"mailing lists from a request",
         [](T&) {
             // This look-up is made from a request instead of the edit, so the fixture is not
             // used. The expected condition is the same, which shows that the doubled apostrophe
             // and the "%" do not depend on the edit.
             TLookUpRequest request;
             request.SearchText = QStringLiteral("Ко'д");
             return NewDirectoryLookUp<TDispMailingListTemplateLookUp>(nullptr, nullptr, request);
         },
         "SELECT * FROM MAILING_LISTS_TEMPLATES_VIEW WHERE " + L("MAILING_LIST_TEMPLATE_NAME")},
    });
}

TEST_F(LookUpStatementsTest, RecordBoundLookUps)
{
    using T = LookUpStatementsTest;
    // The date is turned into text so that the typed text can be compared with it by LIKE. The
    // same expression serves as the selected column and as the searched field, while the bound on
    // today's date uses the raw column.
    const QString date = QStringLiteral("DATETIMETOSTR(P.RECEPTION_DATE, 'DD.MM.YYYY')");
    Check(*this, {
        {"correspondents of an appeal",
         [](T& t) {
             auto l = t.make<TObtainWaysLookUp>(0, true, nullptr);
             // The document's key is required: the case below that leaves it unset expects an
             // empty statement, not the correspondents of all documents.
             l->DocumentId = 15;
             return l;
         },
         "SELECT * FROM OBTAINING_WAYS_VIEW WHERE COMPLAINT_ID=15 AND " + L("HIGHER_ORG_FULL_NAME")},
        {"correspondents of an incoming document",
         [](T& t) {
             auto l = t.make<TObtainWaysLookUp>(0, false, nullptr);
             l->DocumentId = 15;
             // The kind decides which key column the document is compared with: 2 gives
             // INCOMING_DOC_ID=15, whereas the case above, with the kind left alone, gives
             // COMPLAINT_ID=15.
             l->DocumentKind = 2;
             return l;
         },
         "SELECT * FROM OBTAINING_WAYS_VIEW WHERE INCOMING_DOC_ID=15 AND " + L("HIGHER_ORG_FULL_NAME")},
        {"correspondents without a document: nothing", [](T& t) { return t.make<TObtainWaysLookUp>(0, true, nullptr); },
         QString()},
        {"receptions from today on",
         [](T& t) {
             TVariantLookUpData official(1);
             // The official's key limits the receptions: 7 here becomes CITIZEN_PICKUP_ID=7.
             official.Key = 7;
             return t.make<TReceptionsScheduleLookUp>(0, true, &official);
         },
         "SELECT " + date + " AS RECEPTION_DATE_STR, P.* FROM PRS_VIEW P WHERE P.CITIZEN_PICKUP_ID=7 AND " + L(date)
             + " AND P.RECEPTION_DATE>=CURRENT_DATE"},
        {"past receptions too, official without a key",
         [](T& t) {
             // A null official gives the key 0 in the condition, so the statement stays valid and
             // is not widened to the receptions of other officials.
             auto l = t.make<TReceptionsScheduleLookUp>(0, true, nullptr);
             // For receptions the passive switch is about time: it removes the bound
             // RECEPTION_DATE>=CURRENT_DATE, so past ones are found too.
             l->IncludeInactive = true;
             return l;
         },
         "SELECT " + date + " AS RECEPTION_DATE_STR, P.* FROM PRS_VIEW P WHERE P.CITIZEN_PICKUP_ID=0 AND " + L(date)},
    });
}

TEST_F(LookUpStatementsTest, PersonalizedListLookUps)
{
    using T = LookUpStatementsTest;
    const auto access = Access;
    // The access condition ends in " AND ", so the searched text follows at once. When two fields
    // are searched they need their own brackets, or the second OR branch would escape the access
    // check.
    const QString types = QStringLiteral("SELECT * FROM OBTAINING_TYPES_VIEW T WHERE ") + access("T.OBTAIN_TYPE_ID");
    Check(*this, {
        {"obtaining types, both, written appeals",
         [](T& t) {
             auto l = t.make<TObtainingTypesLookUp>(0, true);
             // Keeps the types that share a bit with 8: kinds 12 pass, as 12 AND 8 is 8, while
             // kinds 3 give 0 and are left out. When the field is not set, as in the next case,
             // the condition is missing.
             l->ComplaintKinds = 8;
             return l;
         },
         types + "(" + L("T.OBTAIN_TYPE_NAME") + " OR " + L("T.OBTAIN_TYPE_CODE") + ") AND BIN_AND(T.COMPLAINT_KINDS,8)>0"},
        {"obtaining types, one value: the name for index 0", [](T& t) { return t.make<TObtainingTypesLookUp>(0, false); },
         types + L("T.OBTAIN_TYPE_NAME")},
        {"obtaining types, two values: the code for index 0",
         [](T& t) {
             // Must come before make, which hands this pointer to the edit. With two values, index
             // 0 stands for the code; with one value, as in the case above, the same index stands
             // for the name.
             t.data = &t.two;
             return t.make<TObtainingTypesLookUp>(0, false);
         },
         types + L("T.OBTAIN_TYPE_CODE")},
        {"appeal questions, code for index 1", [](T& t) { return t.make<TAddCQClassifyLookUp>(1, false); },
         "SELECT * FROM ADD_CQ_CLASSIFY_VIEW C WHERE " + access("C.ADD_CQ_CLASSIFY_ID") + L("C.CODE")},
        {"dispositive documents, both", [](T& t) { return t.make<TAddDispositiveDocClassifyLookUp>(0, true); },
         "SELECT * FROM ADD_DD_CLASSIFY_VIEW C WHERE " + access("C.ADD_DISP_DOC_CLASSIFY_ID") + "(" + L("C.NAME") + " OR "
             + L("C.CODE") + ")"},
    });
}

TEST_F(LookUpStatementsTest, CommonListLookUps)
{
    using T = LookUpStatementsTest;
    const QString journals = QStringLiteral("SELECT * FROM REG_JOURNALS_SELECT_VIEW");
    // Both fields in brackets, since the journal cases join them to further conditions by AND.
    const QString journalText = "(" + L("REG_JOURNAL_NAME") + " OR " + L("REG_JOURNAL_CODE") + ")";
    const QString properties = QStringLiteral("SELECT * FROM ADD_PROPERTIES_INFO_VIEW I ");
    const QString formats = QStringLiteral("SELECT * FROM DOC_ORIGINAL_FORMATS_VIEW WHERE ");
    // The lists of sessions, data types and journal types go into IN(...) as text, without quotes.
    // A session list that is not made of numbers gives an empty statement, and an empty list
    // simply leaves the condition out. A window code is a quoted literal instead, so its
    // apostrophe is doubled: F'1 becomes 'F''1'.
    Check(*this, {
        {"active users", [](T& t) { return t.make<TSystemUsersLookUp>(0, true); },
         "SELECT USER_ID,IS_ACTIVE,COMPOSITE_NAME FROM SYS_USERS_VIEW WHERE " + L("COMPOSITE_NAME") + " AND IS_ACTIVE=1"},
        {"disabled users too",
         [](T& t) {
             auto l = t.make<TSystemUsersLookUp>(0, true);
             l->IncludeInactive = true;
             return l;
         },
         "SELECT USER_ID,IS_ACTIVE,COMPOSITE_NAME FROM SYS_USERS_VIEW WHERE " + L("COMPOSITE_NAME")},
        {"user groups", [](T& t) { return t.make<TSystemUserGroupsLookUp>(0, true); },
         "SELECT SYS_USERS_GROUP_ID,SYS_USERS_GROUP_NAME FROM SYS_USER_GROUPS_VIEW WHERE " + L("SYS_USERS_GROUP_NAME")},
        {"system objects", [](T& t) { return t.make<TSystemObjectsLookUp>(0, true); },
         "SELECT PHIS_OBJECT_ID, PHIS_OBJECT_DESCRIPTION FROM SYS_PHISICAL_OBJECTS_VIEW WHERE PHIS_OBJECT_DESCRIPTION "
         "IS NOT NULL AND " + L("PHIS_OBJECT_DESCRIPTION")},
        {"packs of every session", [](T& t) { return t.make<TAnalysisGroupPacksLookUp>(0, true, QString()); },
         "SELECT GROUP_PACK_ID,GROUP_PACK_NAME,GROUPING_SESSION,BY_MAIN_CLASSIFIER FROM ANALYSIS_GROUP_PACKS_VIEW WHERE "
             + L("GROUP_PACK_NAME")},
        {"packs of one session, not by the main classifier",
         [](T& t) {
             auto l = t.make<TAnalysisGroupPacksLookUp>(0, true, QStringLiteral("5"));
             // Adds BY_MAIN_CLASSIFIER=0. Left alone, as in the neighbouring cases, the field adds
             // no condition and both sorts of packs are found.
             l->ShowMainClassifierPacks = false;
             return l;
         },
         "SELECT GROUP_PACK_ID,GROUP_PACK_NAME,GROUPING_SESSION,BY_MAIN_CLASSIFIER FROM ANALYSIS_GROUP_PACKS_VIEW WHERE "
             + L("GROUP_PACK_NAME") + " AND BY_MAIN_CLASSIFIER=0 AND GROUPING_SESSION IN(5)"},
        {"packs of the export's sessions",
         [](T& t) { return t.make<TAnalysisGroupPacksLookUp>(0, true, QStringLiteral("0,1,2,4,5,101,102,103,104,105,106")); },
         "SELECT GROUP_PACK_ID,GROUP_PACK_NAME,GROUPING_SESSION,BY_MAIN_CLASSIFIER FROM ANALYSIS_GROUP_PACKS_VIEW WHERE "
             + L("GROUP_PACK_NAME") + " AND GROUPING_SESSION IN(0,1,2,4,5,101,102,103,104,105,106)"},
        {"packs of sessions that are not numbers: nothing",
         [](T& t) { return t.make<TAnalysisGroupPacksLookUp>(0, true, QStringLiteral("1) OR (1=1")); }, QString()},
        {"templates of a window code with an apostrophe",
         [](T& t) { return t.make<TFormTemplatesLookUp>(0, true, QStringLiteral("F'1")); },
         "SELECT FORM_TEMPLATE_ID,FORM_TEMPLATE_NAME,TEMPLATE_TYPE,OWNER_NAME FROM SYS_FORM_TEMPLATES_VIEW WHERE "
             + L("FORM_TEMPLATE_NAME") + " AND FORM_CODE='F''1'"},
        {"data types of a list", [](T& t) { return t.make<TTransferredDataTypesLookUp>(0, true, QStringLiteral("1,2")); },
         "SELECT TRANSFERRED_DATA_TYPE_ID,TRANSFERRED_DATA_TYPE_NAME FROM SYS_TDT_VIEW WHERE "
             + L("TRANSFERRED_DATA_TYPE_NAME") + " AND TRANSFERRED_DATA_TYPE_ID IN(1,2)"},
        {"journals, nothing set", [](T& t) { return t.make<TRegJournalsLookUp>(0, true, QString()); },
         journals + " WHERE DONT_USE=0 AND " + journalText},
        {"journals, passive shown",
         [](T& t) {
             auto l = t.make<TRegJournalsLookUp>(0, true, QString());
             l->IncludeInactive = true;
             return l;
         },
         journals + " WHERE " + journalText},
        {"journals of a department and types without one, by code",
         [](T& t) {
             auto l = t.make<TRegJournalsLookUp>(1, false, QStringLiteral("0,1"));
             // The department, the type list and the excluded journal each add a condition of
             // their own, in this fixed order and ahead of DONT_USE and the text; the case with
             // nothing set has none of the three.
             l->DepartmentId = 3;
             l->ExcludedJournalId = 9;
             return l;
         },
         journals + " WHERE DEPARTMENT_INFO_ID=3 AND REG_JOURNAL_TYPE IN(0,1) AND REG_JOURNAL_ID!=9 AND DONT_USE=0 AND "
             + L("REG_JOURNAL_CODE")},
        {"journals by name for index 2", [](T& t) { return t.make<TRegJournalsLookUp>(2, false, QString()); },
         journals + " WHERE DONT_USE=0 AND " + L("REG_JOURNAL_NAME")},
        {"properties that apply to every type",
         [](T& t) { return t.make<TAddPropertyInfoLookUp>(0, true); },
         properties + "LEFT JOIN COMPL$ADDPROPERTYINFOFILTER(I.ADD_PROPERTY_INFO_ID,-1,-1) F ON 1=1  WHERE ("
             + L("I.ADD_PROPERTY_NAME") + " OR " + L("I.ADD_PROPERTY_CODE") + ") AND F.RESULT=1"},
        {"properties of a dialog without object types, by code",
         [](T& t) {
             auto l = t.make<TAddPropertyInfoLookUp>(1, false);
             // Zero is not the same as unset: the procedure gets 0 here, but -1 in the case above
             // where the masks were left alone. The journal mask is passed before the object mask,
             // hence "5,0".
             l->ObjectTypeMask = 0;
             l->JournalTypeMask = 5;
             return l;
         },
         properties + "LEFT JOIN COMPL$ADDPROPERTYINFOFILTER(I.ADD_PROPERTY_INFO_ID,5,0) F ON 1=1  WHERE "
             + L("I.ADD_PROPERTY_CODE") + " AND F.RESULT=1"},
        {"every property",
         [](T& t) {
             auto l = t.make<TAddPropertyInfoLookUp>(0, false);
             // Without the filter both the join and its F.RESULT=1 must go, as the alias F no
             // longer exists. The two spaces before WHERE come from joining the two parts and
             // belong to the expected text.
             l->UseInfoFilter = false;
             return l;
         },
         properties + " WHERE " + L("I.ADD_PROPERTY_NAME")},
        {"formats of files",
         [](T& t) {
             auto l = t.make<TDocOriginalFormatsLookUp>(0, true);
             l->FormatType = 1;
             return l;
         },
         formats + "(" + L("DOC_ORIGINAL_FORMAT_NAME") + " OR " + L("DOC_ORIGINAL_FORMAT_EXTENSION")
             + ") AND DOC_ORIGINAL_FORMAT_TYPE=1 AND UNUSED_FORMAT=0"},
        {"formats, one value: by name", [](T& t) { return t.make<TDocOriginalFormatsLookUp>(0, false); },
         formats + L("DOC_ORIGINAL_FORMAT_NAME") + " AND UNUSED_FORMAT=0"},
        {"formats, two values and index 0: by extension, passive too",
         [](T& t) {
             t.data = &t.two;
             auto l = t.make<TDocOriginalFormatsLookUp>(0, false);
             // A null format type means no condition on the type, whereas 1 in the case above adds
             // DOC_ORIGINAL_FORMAT_TYPE=1.
             l->FormatType = Variant::Null();
             l->IncludeInactive = true;
             return l;
         },
         formats + L("DOC_ORIGINAL_FORMAT_EXTENSION")},
        {"formats, two values and index 1: by name",
         [](T& t) {
             t.data = &t.two;
             // With two values the slots are extension and name, so index 1 searches the name and
             // index 0 the extension, in step with the order in which a chosen row is copied.
             return t.make<TDocOriginalFormatsLookUp>(1, false);
         },
         formats + L("DOC_ORIGINAL_FORMAT_NAME") + " AND UNUSED_FORMAT=0"},
    });
}

TEST_F(LookUpStatementsTest, CategoryLookUps)
{
    using T = LookUpStatementsTest;
    const QString officials =
        QStringLiteral("SELECT C.ID,C.CODE,C.SHORTNAME,C.DONT_USE FROM CITIZEN_PICKUPS_VIEW C WHERE ") + Access("C.ID");
    // Comparing with the mask itself asks for all of its bits, unlike the ">0" used for obtaining
    // types, where one shared bit is enough. With a mask of 3, a value of 1 fails and 3 or 7
    // passes.
    const QString considers = QStringLiteral(" AND BIN_AND(C.WHAT_CONSIDER,:WHATCONSIDER)=:WHATCONSIDER");
    // Lets through the main official himself or a member of his deputy group: the subquery finds
    // his row as MO and looks for C.ID among the members of MO.DEPUTY_GROUP_ID. The outer brackets
    // keep the OR apart from the conditions around it.
    const QString mainOfficial = QStringLiteral(
        "(C.ID=:MAINOFFICIALID OR EXISTS(SELECT * FROM CITIZEN_PICKUPS_VIEW MO INNER JOIN TEST_BY_CITIZENPICKUPS_VIEW L "
        "ON L.DATA_GROUP_ID=MO.DEPUTY_GROUP_ID AND L.CITIZEN_PICKUP_ID=C.ID WHERE MO.ID=:MAINOFFICIALID)) AND ");
    // A journal that keeps the first officials to the addressee and his deputies (bit 23).
    const auto journal = [](TOfficialsLookUp& l, bool restricts) {
        // Between the two variants just the flags argument changes, bit 23 set or all bits clear,
        // so a difference in the statement can come from that bit alone.
        l.RegJournalParams.Init(Variant(5), QStringLiteral("Звернення"), 0, Variant::Null(),
                                restricts ? 1u << 23 : 0u, 0, 0.0, 0.0, {}, {}, {}, {}, {}, 0);
    };
    const QString executives =
        QStringLiteral("SELECT E.ID,E.CODE,E.NAME,E.OFFICIAL,E.DONT_USE FROM EXECUTIVES_VIEW E WHERE ") + Access("E.ID");
    const auto executiveFields = [](std::uint8_t bits) {
        // This writes to the shared settings, so the value stays for the cases that follow until
        // another call changes it.
        GetApplicationSettings().ExecutiveCmpositSearch = bits;
    };
    Check(*this, {
        {"officials, short names, both fields", [](T& t) { return t.make<TOfficialsLookUp>(0, true); },
         officials + "(" + L("C.SHORTNAME") + " OR " + L("C.CODE") + ")" + considers + " AND C.DONT_USE=0"},
        {"officials, full names, the code for index 1, passive too",
         [](T& t) {
             auto l = t.make<TOfficialsLookUp>(1, false);
             // Full names replace C.SHORTNAME by C.NAME in the column list too, not just in the
             // search; index 1 still searches the code.
             l->SetUseShortName(false);
             l->IncludeInactive = true;
             return l;
         },
         QStringLiteral("SELECT C.ID,C.CODE,C.NAME,C.DONT_USE FROM CITIZEN_PICKUPS_VIEW C WHERE ") + Access("C.ID")
             + L("C.CODE") + considers},
        {"officials, the name for index 2, the caller's condition",
         [](T& t) {
             auto l = t.make<TOfficialsLookUp>(2, false);
             // The caller's condition goes last and in brackets of its own, so an OR inside it
             // could not loosen the conditions before it.
             l->ExtraCondition = QStringLiteral("PRERECORD=1");
             return l;
         },
         officials + L("C.SHORTNAME") + considers + " AND C.DONT_USE=0 AND (PRERECORD=1)"},
        {"officials, journal, addressee and the journal's rule: the main official and deputies",
         [journal](T& t) {
             auto l = t.make<TOfficialsLookUp>(0, false);
             journal(*l, true);
             // The main-official rule needs three things together: a journal, its bit 23 and an
             // addressee with a key. The three cases that follow this one each take away one of
             // them and expect the plain statement.
             l->MainOfficial->Key = Variant(17);
             return l;
         },
         officials + mainOfficial + L("C.SHORTNAME") + considers + " AND C.DONT_USE=0"},
        {"officials, no addressee: no main-official rule",
         [journal](T& t) {
             auto l = t.make<TOfficialsLookUp>(0, false);
             journal(*l, true);
             return l;
         },
         officials + L("C.SHORTNAME") + considers + " AND C.DONT_USE=0"},
        {"officials, a journal without the rule",
         [journal](T& t) {
             auto l = t.make<TOfficialsLookUp>(0, false);
             journal(*l, false);
             l->MainOfficial->Key = Variant(17);
             return l;
         },
         officials + L("C.SHORTNAME") + considers + " AND C.DONT_USE=0"},
        {"officials, an addressee without a journal",
         [](T& t) {
             auto l = t.make<TOfficialsLookUp>(0, false);
             l->MainOfficial->Key = Variant(17);
             return l;
         },
         officials + L("C.SHORTNAME") + considers + " AND C.DONT_USE=0"},
        {"executives, every field by the default setting",
         [executiveFields](T& t) {
             executiveFields(7);
             return t.make<TExecutivesLookUp>(0, true);
         },
         executives + "(" + L("E.CODE") + " OR " + L("E.NAME") + " OR " + L("E.OFFICIAL") + ") AND E.DONT_USE=0"},
        {"executives, the name and the head",
         [executiveFields](T& t) {
             // 6 is 7 without the lowest bit, and the code disappears from the search: that bit
             // stands for E.CODE, the other two for the name and the head.
             executiveFields(6);
             return t.make<TExecutivesLookUp>(0, true);
         },
         executives + "(" + L("E.NAME") + " OR " + L("E.OFFICIAL") + ") AND E.DONT_USE=0"},
        {"executives, a stored 0 counts as every field",
         [executiveFields](T& t) {
             // With 0 no field would be left to search and the brackets would be empty, so it is
             // treated like 7.
             executiveFields(0);
             return t.make<TExecutivesLookUp>(0, true);
         },
         executives + "(" + L("E.CODE") + " OR " + L("E.NAME") + " OR " + L("E.OFFICIAL") + ") AND E.DONT_USE=0"},
        {"executives, the code for index 1", [](T& t) { return t.make<TExecutivesLookUp>(1, false); },
         executives + L("E.CODE") + " AND E.DONT_USE=0"},
        {"questions, the code for index 0", [](T& t) { return t.make<TQuestionsLookUp>(0, false); },
         "SELECT Q.ID,Q.CODE,Q.NAME,Q.DONT_USE FROM QUESTIONS_VIEW Q WHERE " + Access("Q.ID") + L("Q.CODE")
             + " AND Q.DONT_USE=0"},
        {"questions, both", [](T& t) { return t.make<TQuestionsLookUp>(1, true); },
         "SELECT Q.ID,Q.CODE,Q.NAME,Q.DONT_USE FROM QUESTIONS_VIEW Q WHERE " + Access("Q.ID") + "(" + L("Q.NAME")
             + " OR " + L("Q.CODE") + ") AND Q.DONT_USE=0"},
        {"accountable organisations, the name for index 0, passive too",
         [](T& t) {
             auto l = t.make<TAccountableOrgsLookUp>(0, false);
             l->IncludeInactive = true;
             return l;
         },
         "SELECT A.ID,A.CODE,A.NAME,A.DONT_USE FROM ACCOUNTABLE_ORGANIZATIONS_VIEW A WHERE " + Access("A.ID")
             + L("A.NAME")},
        {"administrative units, the code for index 0", [](T& t) { return t.make<TAdminUnitsLookUp>(0, false); },
         "SELECT U.ID,U.CODE,U.NAME,U.DONT_USE FROM ADMINISTRATIVE_UNITS_VIEW U WHERE " + Access("U.ID") + L("U.CODE")
             + " AND U.DONT_USE=0"},
        {"administrative units, the name for index 1", [](T& t) { return t.make<TAdminUnitsLookUp>(1, false); },
         "SELECT U.ID,U.CODE,U.NAME,U.DONT_USE FROM ADMINISTRATIVE_UNITS_VIEW U WHERE " + Access("U.ID") + L("U.NAME")
             + " AND U.DONT_USE=0"},
        {"correspondents, the code for a negative index", [](T& t) { return t.make<TCorrespondentsLookUp>(-1, false); },
         "SELECT H.ID,H.CODE,H.NAME,H.DONT_USE FROM HIGHER_ORGANIZATIONS_VIEW H WHERE " + Access("H.ID") + L("H.CODE")
             + " AND H.DONT_USE=0"},
        {"document types, both", [](T& t) { return t.make<TDocumentTypesLookUp>(0, true); },
         "SELECT D.ID,D.CODE,D.NAME,D.DONT_USE FROM DOCUMENT_TYPES_VIEW D WHERE " + Access("D.ID") + "(" + L("D.NAME")
             + " OR " + L("D.CODE") + ") AND D.DONT_USE=0"},
        {"nomenclature, the name for index 1", [](T& t) { return t.make<TNomOfAffairssLookUp>(1, false); },
         "SELECT A.ID,A.CODE,A.NAME,A.DONT_USE FROM NOMENCLATURE_OF_AFFAIRS_VIEW A WHERE " + Access("A.ID")
             + L("A.NAME") + " AND A.DONT_USE=0"},
    });
    // TearDown restores just the two search options, so the executives' setting is put back here
    // by hand; otherwise the last value written above would reach later tests.
    GetApplicationSettings().ExecutiveCmpositSearch = 7;
}

TEST_F(LookUpStatementsTest, OfficialsListWidthFollowsShortNames)
{
    auto l = make<TOfficialsLookUp>(0, true);
    // The width is compared with its starting value, so the test does not depend on what the
    // default width is.
    const int base = l->ListWidth;
    EXPECT_TRUE(l->UseShortName());
    l->SetUseShortName(false);
    EXPECT_EQ(l->ListWidth, base + 40);
    l->SetUseShortName(false);
    // The width changes only when the setting really changes; adding 40 on each call would give
    // base + 80 here.
    EXPECT_EQ(l->ListWidth, base + 40) << "a second switch to full names changes nothing";
    l->SetUseShortName(true);
    // Going back to short names takes the same 40 off again, so switching to and fro does not make
    // the list drift wider.
    EXPECT_EQ(l->ListWidth, base);
    EXPECT_EQ(l->WhatConsider, 3);
}

