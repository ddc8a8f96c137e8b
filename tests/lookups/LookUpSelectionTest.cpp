// What each lookup copies from a chosen row into each kind of data object and each number of
// values, and what it answers; the rows are literals selected from the database.
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/CommonListLookUps.h"
#include "lookups/ListLookUps.h"
#include "lookups/PersonalizedListLookUps.h"
#include "lookups/RecordBoundLookUps.h"
#include "platform/IBQuery.h"
#include "shell/Lookupresultdata.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <memory>

namespace {

// The data as one line: its key, its values or texts, and the members of its kind.
QString Describe(TLookUpEditData* data)
{
    // The pointer is read without a check, so it has to be set. A key that no look-up has filled
    // prints as nothing, which is why the refused and the "nothing, taken" cases expect "key="
    // with a blank behind it.
    QStringList parts{QStringLiteral("key=") + VarToStr(data->Key)};
    // The casts are separate ifs and not an else chain, because the kinds build on one another:
    // report data with intervals passes the code-and-name cast as well as its own and gives "key=3
    // Ф1/Звіт kind=4". The order of the ifs is the order of the parts in the expected texts, so
    // moving one breaks those cases.
    if (auto* values = dynamic_cast<TVariantLookUpData*>(data)) {
        QStringList texts;
        // A slot is printed whether or not it was filled, so an untouched one still shows between
        // the bars: three slots with just the first filled give "[Пенсіонер||]".
        for (std::int32_t i = 0; i < values->GetCount(); ++i)
            texts << VarToStr(values->GetValue(i));
        parts << QStringLiteral("[") + texts.join(u'|') + QStringLiteral("]");
    }
    if (auto* report = dynamic_cast<TCodeAndNameLUData*>(data))
        parts << report->Code + u'/' + report->Name;
    if (auto* report = dynamic_cast<TStatReportLUData*>(data))
        parts << QStringLiteral("kind=") + QString::number(report->Kind);
    if (auto* text = dynamic_cast<TTextLUData*>(data))
        parts << QStringLiteral("text=") + text->Text;
    if (auto* type = dynamic_cast<TAddressTypeLUData*>(data))
        parts << QStringLiteral("pos=") + QString::number(type->Number);
    // The unit is a data object inside the data, with a key and a text of its own; the row
    // kAddress gives "unit=2/Центральний". The geonym's own text comes from the text cast above.
    if (auto* address = dynamic_cast<TAddressLUData*>(data))
        parts << QStringLiteral("unit=") + VarToStr(address->AdminUnit.Key) + u'/' + address->AdminUnit.Text;
    // Number receives the session and Flag the main-classifier mark, 101 and 1 in the row kPack.
    if (auto* pack = dynamic_cast<TAnalysisGroupPackLUData*>(data))
        parts << QStringLiteral("session=") + QString::number(pack->Number) + QStringLiteral(" main=")
                     + QString::number(pack->Flag);
    return parts.join(u' ');
}

// RDB$DATABASE is Firebird's system table with exactly one row, so a SELECT of literals from it
// yields one row and needs no test data. The aliases are the column names the look-ups read, so
// renaming one here hides the value from its look-up.
const QString kDeclarant = QStringLiteral(
    "SELECT 5 AS DECLARANT_CATEGORY_ID, 'К1' AS DECLARANT_CATEGORY_CODE, 'Пенсіонер' AS CATEGORY_FULL_NAME, "
    "8 AS DECLARANT_SOCIAL_STATUS_ID, 'Непрацюючий' AS SOCIAL_STATUS_NAME FROM RDB$DATABASE");
const QString kReport = QStringLiteral(
    "SELECT 3 AS STAT_REPORT_ID, 'Ф1' AS STAT_REPORT_NUM, 'Звіт' AS STAT_REPORT_COMMENT, 4 AS REP_RECEIVE_INTERVALS "
    "FROM RDB$DATABASE");
const QString kAddress = QStringLiteral(
    "SELECT 6 AS ADDRESS_ID, 'вул. Лісова' AS ADDRESS, 2 AS ADMIN_UNIT_ID, 'Центральний' AS ADMIN_UNIT_NAME "
    "FROM RDB$DATABASE");
const QString kAddressType = QStringLiteral(
    "SELECT 4 AS ADDRESS_TYPE_ID, 'вулиця' AS ADDRESS_TYPE_FULL_NAME, 3 AS ADDRESS_TYPE_POS FROM RDB$DATABASE");
const QString kStatus = QStringLiteral(
    "SELECT 9 AS DECLARANT_SOCIAL_STATUS_ID, 'С2' AS SOCIAL_STATUS_CODE, 'Студент' AS SOCIAL_STATUS_NAME "
    "FROM RDB$DATABASE");
// The date is a string literal and not a DATE, so the expected "01.02.2026" does not depend on how
// dates are turned into text.
const QString kWay = QStringLiteral(
    "SELECT 11 AS OBTAIN_WAY_ID, 'Міськрада' AS HIGHER_ORG_FULL_NAME, '01.02.2026' AS DOC_DATE, "
    "'Петренко' AS HIGHER_ORG_OFFICIAL FROM RDB$DATABASE");
const QString kType = QStringLiteral(
    "SELECT 2 AS OBTAIN_TYPE_ID, 'П' AS OBTAIN_TYPE_CODE, 'Поштою' AS OBTAIN_TYPE_NAME, 3 AS COMPLAINT_KINDS "
    "FROM RDB$DATABASE");
// Two key aliases with the same 7 let one row serve both the question and the appeal
// classification, whose key columns have different names.
const QString kClassify = QStringLiteral(
    "SELECT 7 AS ADD_COMPL_CLASSIFY_ID, 7 AS ADD_CQ_CLASSIFY_ID, 'Житло' AS NAME, 'Ж' AS CODE FROM RDB$DATABASE");
const QString kPack = QStringLiteral(
    "SELECT 12 AS GROUP_PACK_ID, 'Пакет' AS GROUP_PACK_NAME, 101 AS GROUPING_SESSION, 1 AS BY_MAIN_CLASSIFIER "
    "FROM RDB$DATABASE");
const QString kJournal = QStringLiteral(
    "SELECT 1 AS REG_JOURNAL_ID, 'Звернення' AS REG_JOURNAL_NAME, 'ЗВ' AS REG_JOURNAL_CODE, 0 AS REG_JOURNAL_TYPE "
    "FROM RDB$DATABASE");
const QString kFormat = QStringLiteral(
    "SELECT 3 AS DOC_ORIGINAL_FORMAT_ID, 'Документ PDF' AS DOC_ORIGINAL_FORMAT_NAME, 'PDF' AS "
    "DOC_ORIGINAL_FORMAT_EXTENSION, 1 AS DOC_ORIGINAL_FORMAT_TYPE FROM RDB$DATABASE");
// The row has more columns than the three-value case expects: "[Сума|SUM|2]" leaves out the
// format, the short name and the comment.
const QString kProperty = QStringLiteral(
    "SELECT 4 AS ADD_PROPERTY_INFO_ID, 'Сума' AS ADD_PROPERTY_NAME, 'SUM' AS ADD_PROPERTY_CODE, 2 AS "
    "ADD_PROPERTY_ATTRIBUTES, '0.00' AS ADD_PROPERTY_FORMAT, 'Сум.' AS ADD_PROPERTY_SHORT_NAME, 'Грн' AS "
    "ADD_PROPERTY_COMMENT FROM RDB$DATABASE");

using MakeLookUp = std::function<std::unique_ptr<TDirectoryLookUp>(TLookUpEdit*)>;
using MakeData = std::function<std::unique_ptr<TLookUpEditData>()>;

// The arguments are taken and captured by value, since the look-up is built later, when its case
// runs and the edit already holds the data. A pointer passed here is copied as a pointer, so its
// target would have to live until then.
template <class T, class... Args> MakeLookUp Make(Args... args)
{
    return [=](TLookUpEdit* edit) -> std::unique_ptr<TDirectoryLookUp> {
        return NewDirectoryLookUp<T>(nullptr, nullptr, edit, args...);
    };
}

MakeData Values(std::int32_t count)
{
    // Each call makes a new object, so a case starts with empty slots and cannot pass on values
    // left by the one before.
    return [count] { return std::make_unique<TVariantLookUpData>(count); };
}

template <class T> MakeData Kind()
{
    // T needs a default constructor and TLookUpEditData as a base; otherwise the conversion to
    // MakeData does not compile.
    return [] { return std::make_unique<T>(); };
}

struct Case {
    const char* name;
    MakeLookUp lookUp;
    MakeData data;
    // A reference and not a copy: it must name an object that outlives the table, as the constants
    // above do. A QString built inside the braces of a case would be gone before expectSelections
    // reads it.
    const QString& row;
    // The answer expected from SelectRecord. True does not mean that something was copied: geonyms
    // given a value list answer true and leave it empty, while declarant categories given
    // code-and-name data answer false.
    bool result;
    QString copied;
};

class LookUpSelectionTest : public ::testing::Test {
protected:
    testsupport::TempRegistry hives;
    testsupport::TempDatabase db;
    QWidget form;
    // Nothing here deletes the edit: it gets the form as its parent, and a Qt parent deletes its
    // children.
    TLookUpEdit* edit = new TLookUpEdit(&form);
    // Declared after the database because members are destroyed in reverse order: the transaction
    // has to end while its database still exists.
    std::unique_ptr<TIBTransaction> tr = dbtest::StartTransaction(db.database());

    // Each case's look-up selects its row into its data, which then reads as the case says.
    void expectSelections(const std::vector<Case>& cases, QString (*describe)(TLookUpEditData*))
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            std::unique_ptr<TLookUpEditData> data = c.data();
            // The edit gets a plain pointer while this loop keeps the ownership. It is set before
            // the look-up is made, so the look-up finds its target in the edit from the start.
            edit->SetData(data.get());
            std::unique_ptr<TDirectoryLookUp> lookUp = c.lookUp(edit);
            // A new query for each case, since the statement is appended to its SQL text; a shared
            // one would still hold the previous row's SELECT.
            TIBQuery row(&db.database(), tr.get());
            row.SQL() << c.row;
            row.Open();
            // EXPECT and not ASSERT, so a wrong answer still lets the copied values be compared
            // and the remaining cases run.
            EXPECT_EQ(lookUp->SelectRecord(&row), c.result);
            EXPECT_EQ(describe(data.get()).toStdString(), c.copied.toStdString());
            // The data dies at the end of this pass, so the edit must let go of it first or it
            // would keep a dangling pointer into the next case.
            edit->SetData(nullptr);
        }
    }
};

// The number of values chooses the columns and their order, not just how many are copied.
// Declarant categories put code and name into two slots, the name alone into three, and code,
// name, status key and status name into four. Formats put the name into a single slot but the
// extension first into two.
TEST_F(LookUpSelectionTest, EachKindOfDataReceivesItsValues)
{
    const std::vector<Case> cases = {
        {"declarant categories, two values", Make<TDeclarantCategoriesLookUp>(), Values(2), kDeclarant, true,
         "key=5 [К1|Пенсіонер]"},
        {"declarant categories, three values: the name only", Make<TDeclarantCategoriesLookUp>(), Values(3), kDeclarant,
         true, "key=5 [Пенсіонер||]"},
        {"declarant categories, four values: the social status too", Make<TDeclarantCategoriesLookUp>(), Values(4),
         kDeclarant, true, "key=5 [К1|Пенсіонер|8|Непрацюючий]"},
        {"declarant categories, a text", Make<TDeclarantCategoriesLookUp>(), Kind<TTextLUData>(), kDeclarant, true,
         "key=5 text=Пенсіонер"},
        {"declarant categories, another kind: refused", Make<TDeclarantCategoriesLookUp>(), Kind<TCodeAndNameLUData>(),
         kDeclarant, false, "key= /"},
        {"statistical reports, code and name", Make<TStatReportsLookUp>(), Kind<TCodeAndNameLUData>(), kReport, true,
         "key=3 Ф1/Звіт"},
        {"statistical reports, with the intervals", Make<TStatReportsLookUp>(), Kind<TStatReportLUData>(), kReport, true,
         "key=3 Ф1/Звіт kind=4"},
        {"geonym types, with the position", Make<TAddressTypesLookUp>(), Kind<TAddressTypeLUData>(), kAddressType, true,
         "key=4 text=вулиця pos=3"},
        {"geonyms, with the unit", Make<TAddressesLookUp>(), Kind<TAddressLUData>(), kAddress, true,
         "key=6 text=вул. Лісова unit=2/Центральний"},
        {"geonyms, a value list: nothing, taken", Make<TAddressesLookUp>(), Values(1), kAddress, true, "key= []"},
        {"social statuses, one value", Make<TSocialStatusLookUp>(), Values(1), kStatus, true, "key=9 [Студент]"},
        {"social statuses, two values: the code first", Make<TSocialStatusLookUp>(), Values(2), kStatus, true,
         "key=9 [С2|Студент]"},
        {"correspondents, one value", Make<TObtainWaysLookUp>(nullptr), Values(1), kWay, true, "key=11 [Міськрада]"},
        {"correspondents, three values", Make<TObtainWaysLookUp>(nullptr), Values(3), kWay, true,
         "key=11 [Міськрада|01.02.2026|Петренко]"},
        {"obtaining types, one value", Make<TObtainingTypesLookUp>(), Values(1), kType, true, "key=2 [Поштою]"},
        {"obtaining types, three values", Make<TObtainingTypesLookUp>(), Values(3), kType, true, "key=2 [П|Поштою|3]"},
        {"question classification, one value: the name", Make<TAddCQClassifyLookUp>(), Values(1), kClassify, true,
         "key=7 [Житло]"},
        {"question classification, two values", Make<TAddCQClassifyLookUp>(), Values(2), kClassify, true,
         "key=7 [Житло|Ж]"},
        {"appeal classification never copies the code", Make<TAddComplClassifyLookUp>(), Values(2), kClassify, true,
         "key=7 [Житло|]"},
        {"appeal classification, an official's data", Make<TAddComplClassifyLookUp>(), Kind<TCitizenPickUpLUData>(),
         kClassify, true, "key=7 text=Житло"},
        {"appeal classification, a pre-record's text", Make<TAddComplClassifyLookUp>(), Kind<TTextLUData>(), kClassify,
         true, "key=7 text=Житло"},
        {"packs, two values", Make<TAnalysisGroupPacksLookUp>(QString()), Values(2), kPack, true, "key=12 [Пакет|101]"},
        {"packs, their own data", Make<TAnalysisGroupPacksLookUp>(QString()), Kind<TAnalysisGroupPackLUData>(), kPack,
         true, "key=12 text=Пакет session=101 main=1"},
        {"journals, a text", Make<TRegJournalsLookUp>(QString()), Kind<TTextLUData>(), kJournal, true,
         "key=1 text=Звернення"},
        {"journals, three values", Make<TRegJournalsLookUp>(QString()), Values(3), kJournal, true,
         "key=1 [Звернення|ЗВ|0]"},
        {"formats, one value: the name", Make<TDocOriginalFormatsLookUp>(), Values(1), kFormat, true,
         "key=3 [Документ PDF]"},
        {"formats, two values: the extension first", Make<TDocOriginalFormatsLookUp>(), Values(2), kFormat, true,
         "key=3 [PDF|Документ PDF]"},
        {"properties, three values", Make<TAddPropertyInfoLookUp>(), Values(3), kProperty, true, "key=4 [Сума|SUM|2]"},
    };
    // Describe knows nothing of the official's code, so the appeal classification case with an
    // official's data checks the key and the text alone.
    expectSelections(cases, Describe);
}

// The members the category lookups fill beyond the common ones.
QString DescribeCategoryData(TLookUpEditData* data)
{
    // The common part comes first and the extra members are appended, so the expected texts below
    // begin just as those of Describe do.
    QString text = Describe(data);
    if (auto* official = dynamic_cast<TCitizenPickUpLUData*>(data))
        text += QStringLiteral(" code=") + official->SecondText + QStringLiteral(" considers=")
                + QString::number(official->Number);
    // An official's data with the post also passes the cast above, so "code=" and "considers="
    // precede "post=". The post is itself a value list: its key is the post's key and its slot 0
    // the post's name.
    if (auto* ext = dynamic_cast<TExtCitizenPickUpLUData*>(data))
        text += QStringLiteral(" post=") + VarToStr(ext->Post.Key) + u'/' + VarToStr(ext->Post.GetValue(0))
                + QStringLiteral(" tel=") + ext->PostText;
    if (auto* org = dynamic_cast<TAccountableOrgLUData*>(data))
        text += QStringLiteral(" category=") + VarToStr(org->Category.Key) + u'/' + org->Category.Text;
    return text;
}

// SHORTNAME and NAME differ on purpose of the check: the expected "Петренко П." shows that the
// short name is what an official's look-up copies when nothing else is set.
const QString kOfficial = QStringLiteral(
    "SELECT 7 AS ID, '15' AS CODE, 'Петренко П.' AS SHORTNAME, 'Петренко Петро' AS NAME, 3 AS WHAT_CONSIDER, "
    "'2-34' AS TELEPHONE, 1 AS POST_ID, 'Начальник' AS POST_NAME FROM RDB$DATABASE");
// The CAST gives the null column a string type. The case expects a null telephone to arrive as an
// empty text, "tel=" with nothing behind it.
const QString kOfficialNoPhone = QStringLiteral(
    "SELECT 7 AS ID, '15' AS CODE, 'Петренко П.' AS SHORTNAME, 1 AS WHAT_CONSIDER, CAST(NULL AS VARCHAR(20)) AS "
    "TELEPHONE, 1 AS POST_ID, 'Начальник' AS POST_NAME FROM RDB$DATABASE");
const QString kExecutive = QStringLiteral("SELECT 8 AS ID, 'В1' AS CODE, 'Відділ' AS NAME FROM RDB$DATABASE");
// With units 1 the term is in hours and reaches the data in days: 36 / 24 = 1.5.
const QString kQuestionHours = QStringLiteral(
    "SELECT 9 AS ID, '01' AS CODE, 'Житло' AS NAME, 36 AS MAX_EXECUTE_TERM, 1 AS EXECUTE_TERM_UNITS FROM RDB$DATABASE");
// The same 36 with null units is already in days and is copied unchanged.
const QString kQuestionDays = QStringLiteral(
    "SELECT 9 AS ID, '01' AS CODE, 'Житло' AS NAME, 36 AS MAX_EXECUTE_TERM, CAST(NULL AS INTEGER) AS "
    "EXECUTE_TERM_UNITS FROM RDB$DATABASE");
const QString kOrg = QStringLiteral(
    "SELECT 4 AS ACCOUNTABLE_ORGANIZATION_ID, '123' AS DEP_IDENT_CODE, 'Школа' AS ACCOUNTABLE_ORG_NAME, "
    "2 AS DEP_CATEGORY_ID, 'Установи' AS DEP_CATEGORY_NAME FROM RDB$DATABASE");
const QString kUnit = QStringLiteral("SELECT 1 AS ID, 'Центральний' AS NAME, '01' AS CODE FROM RDB$DATABASE");
// Units 0 count as days too, like null: the fifth value stays 10.
const QString kCorrespondent = QStringLiteral(
    "SELECT 5 AS ID, 'К' AS CODE, 'Облрада' AS NAME, 'вул. Лісова' AS ADDRESS, 'rada@oblrada' AS EMAIL, "
    "10 AS MAX_EXECUTE_TERM, 0 AS EXECUTE_TERM_UNITS FROM RDB$DATABASE");
// 48 hours become 2 days in the document type's third slot. The nomenclature case reuses this row,
// where one value takes the name.
const QString kDocType = QStringLiteral(
    "SELECT 6 AS ID, 'Л' AS CODE, 'Лист' AS NAME, 48 AS MAX_EXECUTE_TERM, 1 AS EXECUTE_TERM_UNITS FROM RDB$DATABASE");

// The 1.5 goes through VarToStr in the expected text as well, so the case holds whatever decimal
// separator that conversion uses. The order of the slots differs between look-ups: executives put
// the name before the code, questions and administrative units the code before the name.
TEST_F(LookUpSelectionTest, CategoryLookUpsFillEachKindOfData)
{
    const std::vector<Case> cases = {
        {"officials, a value list of six", Make<TOfficialsLookUp>(), Values(6), kOfficial, true,
         "key=7 [Петренко П.|15|3|2-34|1|Начальник]"},
        {"officials, one value", Make<TOfficialsLookUp>(), Values(1), kOfficial, true, "key=7 [Петренко П.]"},
        {"officials, a text", Make<TOfficialsLookUp>(), Kind<TTextLUData>(), kOfficial, true, "key=7 text=Петренко П."},
        {"officials, an official's data", Make<TOfficialsLookUp>(), Kind<TCitizenPickUpLUData>(), kOfficial, true,
         "key=7 text=Петренко П. code=15 considers=3"},
        {"officials, with the post and no telephone", Make<TOfficialsLookUp>(), Kind<TExtCitizenPickUpLUData>(),
         kOfficialNoPhone, true, "key=7 text=Петренко П. code=15 considers=1 post=1/Начальник tel="},
        {"officials, another kind: nothing, taken", Make<TOfficialsLookUp>(), Kind<TCodeAndNameLUData>(), kOfficial, true,
         "key= /"},
        {"executives, a text", Make<TExecutivesLookUp>(), Kind<TTextLUData>(), kExecutive, true, "key=8 text=Відділ"},
        {"executives, two values", Make<TExecutivesLookUp>(), Values(2), kExecutive, true, "key=8 [Відділ|В1]"},
        {"questions, a term in hours", Make<TQuestionsLookUp>(), Values(3), kQuestionHours, true,
         "key=9 [01|Житло|" + VarToStr(Variant(1.5)) + "]"},
        {"questions, a term in days", Make<TQuestionsLookUp>(), Values(3), kQuestionDays, true, "key=9 [01|Житло|36]"},
        {"questions, a text: nothing, taken", Make<TQuestionsLookUp>(), Kind<TTextLUData>(), kQuestionDays, true,
         "key= text="},
        {"accountable organisations, with the category", Make<TAccountableOrgsLookUp>(), Kind<TAccountableOrgLUData>(),
         kOrg, true, "key=4 123/Школа category=2/Установи"},
        {"accountable organisations, code and name", Make<TAccountableOrgsLookUp>(), Kind<TCodeAndNameLUData>(), kOrg,
         true, "key=4 123/Школа"},
        {"administrative units, one value", Make<TAdminUnitsLookUp>(), Values(1), kUnit, true, "key=1 [Центральний]"},
        {"administrative units, two values", Make<TAdminUnitsLookUp>(), Values(2), kUnit, true,
         "key=1 [01|Центральний]"},
        {"correspondents, five values", Make<TCorrespondentsLookUp>(), Values(5), kCorrespondent, true,
         "key=5 [К|Облрада|вул. Лісова|rada@oblrada|10]"},
        {"correspondents, one value", Make<TCorrespondentsLookUp>(), Values(1), kCorrespondent, true, "key=5 [Облрада]"},
        {"document types, three values", Make<TDocumentTypesLookUp>(), Values(3), kDocType, true, "key=6 [Л|Лист|2]"},
        {"nomenclature, one value", Make<TNomOfAffairssLookUp>(), Values(1), kDocType, true, "key=6 [Лист]"},
    };
    expectSelections(cases, DescribeCategoryData);
}

} // namespace
