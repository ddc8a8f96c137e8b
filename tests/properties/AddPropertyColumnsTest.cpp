// The spare columns that show additional properties: what a column shows and sums for each kind
// of property, its parameters kept in the settings store and found again by code, and the join
// it gives the register's statement.
#include "properties/AddPropertyColumns.h"

#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/DBExtGrid.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Dates and times can be compared but not added up, so their columns keep just these two
// functions.
constexpr TColumnSummaryFunctions kMinMax = SummarySet(csfMin) | SummarySet(csfMax);
constexpr TColumnSummaryFunctions kAll =
    SummarySet(csfSum) | SummarySet(csfMin) | SummarySet(csfAvg) | SummarySet(csfStdDev) | SummarySet(csfMax);

// One column is given the parameters of each case in turn, and its query field, summary functions
// and caption are compared. The field is the column's own name, AP1, used as the join's alias,
// followed by the data column of the property's type.
TEST(AddPropertyColumn, ShowsAndSumsByTheKindOfProperty)
{
    struct TCase {
        const char* name;
        QVariant property;
        int attributes;
        bool substitution;
        const char* field;
        TColumnSummaryFunctions summaries;
        const char* caption;
    };
    // The type sits in the low bits and the editor kind from bit 4 up, so 5 | (2 << 4) is an
    // integer list. Only a list obeys the substitution switch: its texts come from
    // SUBSTITUTION_DATA and cannot be summed, while a plain entry with the switch on still shows
    // INTEGER_DATA. Without a name the short name is ignored too, and the column gets the default
    // caption.
    const QList<TCase> cases = {
        {"no property", QVariant(), 5, false, "''", 0, "Додатковий реквізит"},
        {"date", QStringLiteral("Дата"), 1, false, "AP1.TIMESTAMP_DATA", kMinMax, "Кор"},
        {"time", QStringLiteral("Час"), 3, false, "AP1.TIMESTAMP_DATA", kMinMax, "Кор"},
        {"text", QStringLiteral("Шифр"), 4, false, "AP1.STRING_DATA", 0, "Кор"},
        {"integer", QStringLiteral("Кількість"), 5, false, "AP1.INTEGER_DATA", kAll, "Кор"},
        {"number", QStringLiteral("Сума"), 6, false, "AP1.NUMERIC_DATA", kAll, "Кор"},
        {"list, values", QStringLiteral("Вид"), 5 | (2 << 4), false, "AP1.INTEGER_DATA", kAll, "Кор"},
        {"list, texts", QStringLiteral("Вид"), 5 | (2 << 4), true, "AP1.SUBSTITUTION_DATA", 0, "Кор"},
        {"entry ignores texts", QStringLiteral("Вид"), 5, true, "AP1.INTEGER_DATA", kAll, "Кор"},
    };
    TDBExtGrid grid;
    TDBExtGridColumn* column = grid.AddColumn(QStringLiteral("AP1"), QStringLiteral("AP1"), QStringLiteral("''"));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Restored for each case, because the column is shared and a text property leaves it with
        // no functions at all.
        column->SummaryFunctions = kAll;
        TDynVarsEh props;
        // Sets the defaults first, so that a case states only the parameters it changes.
        InitAddPropertyColumnParams(props);
        props[QStringLiteral("Name")] = c.property;
        props[QStringLiteral("ShortName")] = QStringLiteral("Кор");
        props[QStringLiteral("Attributes")] = c.attributes;
        props[QStringLiteral("UseSubstitution")] = c.substitution;
        ApplyAddPropertyColumnParams(column, props);
        EXPECT_EQ(column->QueryFieldName, QString::fromLatin1(c.field));
        EXPECT_EQ(column->SummaryFunctions, c.summaries);
        EXPECT_EQ(column->Title.Caption, QString::fromUtf8(c.caption));
    }
}

// The procedure takes its arguments from the register's row, so the join needs no condition of its
// own and uses 1=1. Being a left join, it keeps the row when the property has no data.
TEST(AddPropertyColumn, JoinsItsPropertyByCodeAndObjectType)
{
    TDBExtGrid grid;
    TDBExtGridColumn* column = grid.AddColumn(QStringLiteral("AP2"));
    InitAddPropertyColumnParams(column->DynProps);
    const QString journal = QStringLiteral("C.REG_JOURNAL_ID");
    const QString object = QStringLiteral("C.COMPLAINT_ID");
    // A column with default parameters still gets its join, with a NULL code and object type 0, so
    // the alias exists in the statement.
    EXPECT_EQ(BuildAddPropertyJoinSQL(&grid, QStringLiteral("AP2"), journal, object),
              QStringLiteral(" LEFT JOIN COMPL$GETADDPROPERTYDATA(NULL,C.REG_JOURNAL_ID,0,C.COMPLAINT_ID) AP2 ON 1=1"));
    // The apostrophe in the code must be doubled to stay inside the SQL literal: О'Ш is written as
    // 'О''Ш'.
    column->DynProps[QStringLiteral("Code")] = QStringLiteral("О'Ш");
    column->DynProps[QStringLiteral("ObjectType")] = 2;
    EXPECT_EQ(BuildAddPropertyJoinSQL(&grid, QStringLiteral("AP2"), journal, object),
              QStringLiteral(" LEFT JOIN COMPL$GETADDPROPERTYDATA('О''Ш',C.REG_JOURNAL_ID,2,C.COMPLAINT_ID) AP2 ON 1=1"));
    // The grid has no column AP9; the result is the same neutral join, under the name asked for.
    EXPECT_EQ(BuildAddPropertyJoinSQL(&grid, QStringLiteral("AP9"), journal, object),
              QStringLiteral(" LEFT JOIN COMPL$GETADDPROPERTYDATA(NULL,C.REG_JOURNAL_ID,0,C.COMPLAINT_ID) AP9 ON 1=1"));
}

// Written under the column's field name, the code, the object type and the texts switch bring the
// property back from the handbook; a property the window's masks do not admit is not taken.
TEST(AddPropertyColumn, ParametersComeBackFromTheStoreByCode)
{
    // Declared first and so destroyed last: the stores opened below work while these hives exist.
    testsupport::TempRegistry hives;
    auto database = Connect(SharedSchemaDatabase());
    // Descriptions are written by an administrator.
    FullRights admin(*database);
    auto tr = StartTransaction(*database);
    Scalar(*tr, QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_SHORT_NAME, "
                               "ADD_PROPERTY_CODE, ADD_PROPERTY_ATTRIBUTES, OBJECT_TYPES_MASK, JOURNAL_TYPES_MASK) "
                               "VALUES ('Вид розгляду', 'Вид', 'ВР-С', :A, 2, 1)"),
           {5 | (2 << 4)});
    // The reading below is given the connection and not this transaction, so the description has
    // to be committed to be found. For the same reason a rollback cannot remove it, and the test
    // deletes it at the end.
    tr->Commit();

    TDBExtGrid grid;
    TDBExtGridColumn* column = grid.AddColumn(QStringLiteral("AP3"), QString(), QStringLiteral("''"));
    TDynVarsEh props;
    InitAddPropertyColumnParams(props);
    props[QStringLiteral("Code")] = QStringLiteral("ВР-С");
    props[QStringLiteral("ObjectType")] = 1;
    props[QStringLiteral("UseSubstitution")] = true;
    {
        // The store is closed with this block, so the cases read back what was kept, through a
        // store of their own.
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(QStringLiteral("\\Software\\Test\\Columns"), true));
        WriteAddPropertyColumnParams(column, props, &store);
    }
    struct TCase {
        const char* name;
        std::int32_t objects;
        std::int32_t journals;
        const char* field;
    };
    // An object type takes the mask bit of its number: type 1 is 1 << 1 = 2, which the first case
    // admits, while 4 stands for type 2. The property is described for objects 2 and journals 1,
    // and missing either mask is enough to refuse it.
    for (const TCase& c : QList<TCase>{{"admitted", 2, 1, "AP3.SUBSTITUTION_DATA"},
                                       {"other objects", 4, 1, "''"},
                                       {"other journals", 2, 2, "''"}}) {
        SCOPED_TRACE(c.name);
        // The column is reused, so the field set by the admitted case has to be cleared or the
        // refused ones would seem to have found it.
        column->QueryFieldName = QStringLiteral("''");
        TDynVarsEh read;
        InitAddPropertyColumnParams(read);
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(QStringLiteral("\\Software\\Test\\Columns"), false));
        // The reading also applies what it found: the field and the caption are checked without a
        // separate call to apply them.
        ReadAddPropertyColumnParams(nullptr, column, read, &store, database.get(), c.objects, c.journals);
        EXPECT_EQ(column->QueryFieldName, QString::fromLatin1(c.field));
        if (column->QueryFieldName != QStringLiteral("''")) {
            EXPECT_EQ(read.value(QStringLiteral("Name")).toString(), QStringLiteral("Вид розгляду"));
            EXPECT_EQ(read.value(QStringLiteral("ObjectType")).toInt(), 1);
            EXPECT_TRUE(read.value(QStringLiteral("UseSubstitution")).toBool());
            EXPECT_EQ(column->Title.Caption, QStringLiteral("Вид"));
        }
    }
    auto cleanup = StartTransaction(*database);
    Scalar(*cleanup, QStringLiteral("DELETE FROM ADD_PROPERTIES_INFO WHERE ADD_PROPERTY_CODE='ВР-С'"));
    cleanup->Commit();
}

// Columns read while a window reads its settings share one look-up: each still comes back with its
// own property, and one whose code is gone takes nothing of the column read before it.
TEST(AddPropertyColumn, ColumnsReadTogetherTakeEachTheirOwnProperty)
{
    testsupport::TempRegistry hives;
    auto database = Connect(SharedSchemaDatabase());
    FullRights admin(*database);
    auto tr = StartTransaction(*database);
    // The two rows differ in type, 4 for text and 6 for a number, so a mix-up between columns
    // shows in the data column as well as in the caption.
    for (const char* values : {"('Вид розгляду', 'Вид', 'СП-1', 4, 2, 1)", "('Сума позову', 'Сума', 'СП-2', 6, 2, 1)"})
        Scalar(*tr, QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_SHORT_NAME, "
                                   "ADD_PROPERTY_CODE, ADD_PROPERTY_ATTRIBUTES, OBJECT_TYPES_MASK, JOURNAL_TYPES_MASK) "
                                   "VALUES ") + QString::fromUtf8(values));
    tr->Commit();

    struct TCase {
        const char* field;
        const char* code;
        const char* queried;
        const char* caption;
    };
    // The order matters: AP2 has a code with no description and stands between two that are found,
    // so anything left over from AP1 would show in it. AP4 repeats the code of AP1 in lower case
    // and must find the same property.
    const QList<TCase> cases = {{"AP1", "СП-1", "AP1.STRING_DATA", "Вид"},
                                {"AP2", "СП-9", "''", "Додатковий реквізит"},
                                {"AP3", "СП-2", "AP3.NUMERIC_DATA", "Сума"},
                                {"AP4", "сп-1", "AP4.STRING_DATA", "Вид"}};
    TDBExtGrid grid;
    {
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(QStringLiteral("\\Software\\Test\\Shared"), true));
        for (const TCase& c : cases) {
            TDBExtGridColumn* column = grid.AddColumn(QString::fromLatin1(c.field), QString(), QStringLiteral("''"));
            TDynVarsEh props;
            InitAddPropertyColumnParams(props);
            props[QStringLiteral("Code")] = QString::fromUtf8(c.code);
            props[QStringLiteral("ObjectType")] = 1;
            WriteAddPropertyColumnParams(column, props, &store);
        }
    }
    {
        // The look-up is shared while this object lives, so it is made before the first column is
        // read and outlasts the loop.
        TAddPropertyColumnsReading reading;
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(QStringLiteral("\\Software\\Test\\Shared"), false));
        for (const TCase& c : cases) {
            TDBExtGridColumn* column = grid.FindColumn(QString::fromLatin1(c.field));
            // Fresh parameters for each column, so a property that was not found leaves the
            // defaults and not its neighbour's values.
            TDynVarsEh read;
            InitAddPropertyColumnParams(read);
            ReadAddPropertyColumnParams(nullptr, column, read, &store, database.get(), 2, 1);
            // Applied even when nothing was found: without a name, AP2 falls back to the empty
            // literal and the default caption.
            ApplyAddPropertyColumnParams(column, read);
            SCOPED_TRACE(c.field);
            EXPECT_EQ(column->QueryFieldName, QString::fromLatin1(c.queried));
            EXPECT_EQ(column->Title.Caption, QString::fromUtf8(c.caption));
        }
    }
    // The inserting transaction ended with its commit, so the descriptions are removed in a new
    // one, which is committed too.
    auto cleanup = StartTransaction(*database);
    Scalar(*cleanup, QStringLiteral("DELETE FROM ADD_PROPERTIES_INFO WHERE ADD_PROPERTY_CODE IN ('СП-1', 'СП-2')"));
    cleanup->Commit();
}

} // namespace
