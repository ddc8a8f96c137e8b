// What each lookup copies from a chosen row into each kind of data object and each number of
// values, and what it answers; the rows are literals selected from the database.
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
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
    QStringList parts{QStringLiteral("key=") + VarToStr(data->Key)};
    if (auto* values = dynamic_cast<TVariantLookUpData*>(data)) {
        QStringList texts;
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
    if (auto* address = dynamic_cast<TAddressLUData*>(data))
        parts << QStringLiteral("unit=") + VarToStr(address->AdminUnit.Key) + u'/' + address->AdminUnit.Text;
    if (auto* pack = dynamic_cast<TAnalysisGroupPackLUData*>(data))
        parts << QStringLiteral("session=") + QString::number(pack->Number) + QStringLiteral(" main=")
                     + QString::number(pack->Flag);
    return parts.join(u' ');
}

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
const QString kWay = QStringLiteral(
    "SELECT 11 AS OBTAIN_WAY_ID, 'Міськрада' AS HIGHER_ORG_FULL_NAME, '01.02.2026' AS DOC_DATE, "
    "'Петренко' AS HIGHER_ORG_OFFICIAL FROM RDB$DATABASE");
const QString kType = QStringLiteral(
    "SELECT 2 AS OBTAIN_TYPE_ID, 'П' AS OBTAIN_TYPE_CODE, 'Поштою' AS OBTAIN_TYPE_NAME, 3 AS COMPLAINT_KINDS "
    "FROM RDB$DATABASE");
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
const QString kProperty = QStringLiteral(
    "SELECT 4 AS ADD_PROPERTY_INFO_ID, 'Сума' AS ADD_PROPERTY_NAME, 'SUM' AS ADD_PROPERTY_CODE, 2 AS "
    "ADD_PROPERTY_ATTRIBUTES, '0.00' AS ADD_PROPERTY_FORMAT, 'Сум.' AS ADD_PROPERTY_SHORT_NAME, 'Грн' AS "
    "ADD_PROPERTY_COMMENT FROM RDB$DATABASE");

using MakeLookUp = std::function<std::unique_ptr<TDirectoryLookUp>(TLookUpEdit*)>;
using MakeData = std::function<std::unique_ptr<TLookUpEditData>()>;

template <class T, class... Args> MakeLookUp Make(Args... args)
{
    return [=](TLookUpEdit* edit) -> std::unique_ptr<TDirectoryLookUp> {
        return NewDirectoryLookUp<T>(nullptr, nullptr, edit, args...);
    };
}

MakeData Values(std::int32_t count)
{
    return [count] { return std::make_unique<TVariantLookUpData>(count); };
}

template <class T> MakeData Kind()
{
    return [] { return std::make_unique<T>(); };
}

struct Case {
    const char* name;
    MakeLookUp lookUp;
    MakeData data;
    const QString& row;
    bool result;
    QString copied;
};

class LookUpSelectionTest : public ::testing::Test {
protected:
    testsupport::TempRegistry hives;
    testsupport::TempDatabase db;
    QWidget form;
    TLookUpEdit* edit = new TLookUpEdit(&form);
    std::unique_ptr<TIBTransaction> tr = dbtest::StartTransaction(db.database());
};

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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TLookUpEditData> data = c.data();
        edit->SetData(data.get());
        std::unique_ptr<TDirectoryLookUp> lookUp = c.lookUp(edit);
        TIBQuery row(&db.database(), tr.get());
        row.SQL() << c.row;
        row.Open();
        EXPECT_EQ(lookUp->SelectRecord(&row), c.result);
        EXPECT_EQ(Describe(data.get()).toStdString(), c.copied.toStdString());
        edit->SetData(nullptr);
    }
}

} // namespace
