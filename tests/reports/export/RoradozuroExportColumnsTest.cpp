// The appeals export catalogue and the parameters of its columns: every column once with its
// join bits, and the analysis, category-level and list parameters saved with the grid's layout
// and read back; a stored value that is no integer leaves the parameter as it was.
#include "ExportQueryFixture.h"

#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/DBExtGridColumns.h"
#include "reports/export/ExportColumnParams.h"
#include "support/TempRegistry.h"

#include <QSet>

#include <gtest/gtest.h>

#include <bit>

using namespace rz::exportdata;
using exporttest::ExportGrid;

namespace {

// Each call opens a controller of its own at the same key, so the save, the tampering and the
// loads below share nothing but the stored values. The relative paths opened later, such as
// Grid\AddParams, start from this key.
std::unique_ptr<TBaseRegistryController> windowKey()
{
    auto store = std::make_unique<TWinRegistryController>();
    store->OpenKey(QStringLiteral("Software\\RzExportTests\\Window"), true);
    return store;
}

} // namespace

// popcount equal to 1 refuses both a column with no join bit and one with several: 4 passes, while
// 0 and 6 (4 and 2 together) fail. Two columns may still carry the same bit, since nothing here
// asks for distinct tags.
TEST(RoradozuroExportCatalogue, EveryColumnOnceWithOneJoinBit)
{
    ExportGrid g;
    // With this count right, and each field below unique and found in the grid, no extra column
    // can hide among the expected ones.
    ASSERT_EQ(g.grid.Columns().Count(), kRoradozuroExportColumnCount);
    QSet<QString> fields;
    for (const TExportColumnDef& def : kRoradozuroExportColumns) {
        const QString field = QString::fromLatin1(def.Field);
        EXPECT_FALSE(fields.contains(field)) << def.Field;
        fields.insert(field);
        EXPECT_EQ(std::popcount(def.Tag), 1) << def.Field;
        // value() gives 0 for a field the map lacks, and 0 cannot equal a tag with one bit set, so
        // a column missing from the map fails here too.
        EXPECT_EQ(g.tags.value(field), def.Tag) << def.Field;
        // This has to be an ASSERT, because the lines below go through the returned pointer.
        ASSERT_NE(g.Column(def.Field), nullptr) << def.Field;
        // Every column with parameters has its dialog and keeps them with the layout.
        const bool params = def.Kind != TExportColumnKind::Plain;
        // The comparison works both ways: a plain column must have neither handler, just as a
        // column with parameters must have both.
        EXPECT_EQ(bool(g.Column(def.Field)->OnChangeDynProps), params) << def.Field;
        EXPECT_EQ(bool(g.Column(def.Field)->OnWriteDynProps), params) << def.Field;
    }
    // The loop above compares the grid with the catalogue, so a wrong bit written in the catalogue
    // would pass it. These pairs name the expected bit outright.
    struct Case {
        const char* field;
        std::uint32_t tag;
    } cases[] = {
        {"REG_JOURNAL_CODE", jb::C},          {"COMPL_QUESTION_NUM", jb::CQ}, {"CORR_FULL_DOC_LIST", jb::FHL},
        {"MANAGERS_LIST", jb::ML},            {"EXECUTIVES_LIST", jb::EL},    {"QUESTIONSLIST", jb::QL},
        {"TASK_EXECUTIVE_CATEGORY_NAME", jb::EC}, {"AN01", jb::AN01},        {"AP1", jb::AP1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.tags.value(QString::fromLatin1(c.field)), c.tag) << c.field;
}

// The blocks depend on their order: the first grid saves, the second reads the values back, and
// only then are some of them overwritten in the store for a third grid to read.
TEST(RoradozuroExportCatalogue, ParametersGoWithTheLayout)
{
    // Declared before the grids, so it is destroyed after them and is in place for every
    // windowKey() call of this test.
    testsupport::TempRegistry hives;
    ExportGrid saved;
    // Each grid here is given the same path, otherwise a later one would not find what this one
    // saved.
    saved.grid.DefaultSettingsPath = QStringLiteral("Grid");
    TDynVarsEh& analysis = saved.Column("AN01")->DynProps;
    // The null is tested with isNull(), since toInt() turns a null value into 0 and could not tell
    // it from a stored 0.
    EXPECT_TRUE(analysis.value(QStringLiteral("GroupId")).isNull());
    EXPECT_EQ(analysis.value(QStringLiteral("GroupingLevel")).toInt(), -1);
    analysis.insert(QStringLiteral("GroupId"), 7);
    analysis.insert(QStringLiteral("GroupName"), QStringLiteral("Теми"));
    analysis.insert(QStringLiteral("GroupingLevel"), 2);
    analysis.insert(QStringLiteral("UnknownGroupName"), QStringLiteral("Інші"));
    EXPECT_EQ(saved.Column("MANAGERS_LIST")->DynProps.value(QStringLiteral("ListParams")).toInt(), kManagersListDefault);
    EXPECT_EQ(saved.Column("EXECUTIVES_LIST")->DynProps.value(QStringLiteral("ListParams")).toInt(),
              kExecutivesListDefault);
    saved.Column("MANAGERS_LIST")->DynProps.insert(QStringLiteral("ListParams"), 1);
    saved.Column("EXECUTIVES_LIST")->DynProps.insert(QStringLiteral("ListParams"), 44);
    saved.Column("ADMIN_UNIT_CATEGORY_NAME")->DynProps.insert(QStringLiteral("Level"), 2);
    // The low two bits hold 3 and the part number sits above them: 3 | (2 << 2) is 11, and part 2
    // is the year, as the expression checked after loading shows.
    saved.Column("COMPLAINT_DATE")->DynProps.insert(QStringLiteral("Parts"), 3 | (2 << 2));
    // The temporary controller lives until the end of the full expression, so the raw pointer
    // stays valid for the whole call.
    saved.grid.SaveGridState(gspColumnsState, windowKey().get());

    {
        SCOPED_TRACE("read back as saved; a pack key of 0 is no pack");
        ExportGrid loaded;
        loaded.grid.DefaultSettingsPath = QStringLiteral("Grid");
        // AN02 had no pack when the layout was saved. The 9 put here before loading must therefore
        // be cleared by the load, not survive it.
        loaded.Column("AN02")->DynProps.insert(QStringLiteral("GroupId"), 9);
        loaded.grid.LoadGridState(windowKey().get());
        const TDynVarsEh& a = loaded.Column("AN01")->DynProps;
        EXPECT_EQ(a.value(QStringLiteral("GroupId")).toInt(), 7);
        EXPECT_EQ(a.value(QStringLiteral("GroupName")).toString(), QStringLiteral("Теми"));
        EXPECT_EQ(a.value(QStringLiteral("GroupingLevel")).toInt(), 2);
        EXPECT_EQ(a.value(QStringLiteral("UnknownGroupName")).toString(), QStringLiteral("Інші"));
        EXPECT_TRUE(loaded.Column("AN02")->DynProps.value(QStringLiteral("GroupId")).isNull());
        EXPECT_EQ(loaded.Column("MANAGERS_LIST")->DynProps.value(QStringLiteral("ListParams")).toInt(), 1);
        EXPECT_EQ(loaded.Column("EXECUTIVES_LIST")->DynProps.value(QStringLiteral("ListParams")).toInt(), 44);
        EXPECT_EQ(loaded.Column("ADMIN_UNIT_CATEGORY_NAME")->DynProps.value(QStringLiteral("Level")).toInt(), 2);
        // The date part is checked through the select expression: loading must apply the parameter
        // to the column as well as keep its number.
        EXPECT_EQ(loaded.Column("COMPLAINT_DATE")->QueryFieldName, QStringLiteral("EXTRACT(YEAR FROM C.COMPLAINT_DATE)"));
    }
    {
        SCOPED_TRACE("texts that are no integers are refused");
        auto store = windowKey();
        ASSERT_TRUE(store->OpenKey(QStringLiteral("Grid\\AddParams"), false));
        // Several of these texts begin with a digit, so a reader content with the leading digits
        // would take 1, 2 and 7. The whole text must be an integer to be accepted.
        store->WriteString(QStringLiteral("ListParamsEL"), QStringLiteral("1) OR (1=1"));
        store->WriteString(QStringLiteral("CategoryLevelAC"), QStringLiteral("2 UNION SELECT"));
        ASSERT_TRUE(store->OpenKey(QStringLiteral("AN01"), false));
        store->WriteString(QStringLiteral("GroupId"), QStringLiteral("7 OR 1=1"));
        store->WriteString(QStringLiteral("GroupingLevel"), QStringLiteral("x"));
        // A fresh grid still has its defaults, so a refused value shows up as the default: null
        // for the pack and -1 for the levels.
        ExportGrid loaded;
        loaded.grid.DefaultSettingsPath = QStringLiteral("Grid");
        loaded.grid.LoadGridState(windowKey().get());
        EXPECT_EQ(loaded.Column("EXECUTIVES_LIST")->DynProps.value(QStringLiteral("ListParams")).toInt(),
                  kExecutivesListDefault);
        EXPECT_EQ(loaded.Column("ADMIN_UNIT_CATEGORY_NAME")->DynProps.value(QStringLiteral("Level")).toInt(), -1);
        EXPECT_TRUE(loaded.Column("AN01")->DynProps.value(QStringLiteral("GroupId")).isNull());
        EXPECT_EQ(loaded.Column("AN01")->DynProps.value(QStringLiteral("GroupingLevel")).toInt(), -1);
        // The managers' value was left alone in the store and still loads as 1, so refused
        // neighbours do not stop the rest from being read.
        EXPECT_EQ(loaded.Column("MANAGERS_LIST")->DynProps.value(QStringLiteral("ListParams")).toInt(), 1);
    }
}

TEST(RoradozuroExportCatalogue, ListOptionsFromTheDialogBoxes)
{
    // The sum is main 1, additional 2, by officials 4, curators 8, executives 16 and cancelled 32.
    // The third row is 1 + 8 + 16 = 25 and the fourth 4 + 32 = 36. For the managers' list only the
    // first two boxes count, so all boxes checked give 3 and not 63.
    struct Case {
        bool managers, main, add, curators, executives, byOfficials, cancelled;
        int value;
    } cases[] = {
        {true, true, true, true, true, true, true, 3},
        {true, false, true, false, false, false, false, 2},
        {false, true, false, true, true, false, false, 25},
        {false, false, false, false, false, true, true, 36},
        {false, true, true, true, true, true, true, 63},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListParamsFromBoxes(c.managers, c.main, c.add, c.curators, c.executives, c.byOfficials, c.cancelled),
                  c.value);
}

// The coded columns select letters: the stored codes decoded in the statement, a state column
// keeping its letters for its pictures.
TEST(RoradozuroExportCatalogue, CodedColumnsSelectTheirLetters)
{
    ExportGrid g;
    // Builds one code and letter pair: letter("1", "Ок", 2) gives 1,CAST('Ок' AS VARCHAR(2)). The
    // code stays a bare number, and the length counts characters, not UTF-8 bytes.
    const auto letter = [](const char* code, const char* text, int length) {
        return QStringLiteral("%1,CAST('%2' AS VARCHAR(%3))").arg(QLatin1String(code), QString::fromUtf8(text)).arg(length);
    };
    // The closing NULL is the DECODE default, so a code outside the listed ones selects null and
    // not a wrong letter.
    struct Case {
        const char* field;
        QString expression;
    } cases[] = {
        {"COMPLAINT_KIND", QStringLiteral("DECODE(C.COMPLAINT_KIND,") + letter("0", "У", 1) + u',' + letter("1", "П", 1) +
                               u',' + letter("2", "Т", 1) + QStringLiteral(",NULL)")},
        {"TASK_SUBTYPE", QStringLiteral("DECODE(DT.TASK_SUBTYPE,") + letter("1", "Ок", 2) + u',' + letter("2", "Дк", 2) +
                             QStringLiteral(",NULL)")},
        {"COMPLAINT_STATE", QStringLiteral("DECODE(C.COMPLAINT_STATE,") + letter("0", "Ф", 1) + u',' + letter("1", "В", 1) +
                                u',' + letter("2", "Д", 1) + u',' + letter("3", "З", 1) + QStringLiteral(",NULL)")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.Column(c.field)->QueryFieldName, c.expression) << c.field;
    EXPECT_TRUE(g.Column("COMPLAINT_KIND")->KeyList.isEmpty());
    // The letters start at index 3 of the key list and must stand in the order of the codes 0 to
    // 3.
    EXPECT_EQ(g.Column("COMPLAINT_STATE")->KeyList.mid(3),
              (QStringList{QStringLiteral("Ф"), QStringLiteral("В"), QStringLiteral("Д"), QStringLiteral("З")}));
    int coded = 0;
    for (const TExportColumnDef& def : kRoradozuroExportColumns)
        if (def.Flags & kCoded) {
            ++coded;
            EXPECT_TRUE(g.Column(def.Field)->QueryFieldName.startsWith(QStringLiteral("DECODE("))) << def.Field;
        }
    // Without a lower bound the loop would also pass if no column carried the flag.
    EXPECT_GT(coded, 20);
}
