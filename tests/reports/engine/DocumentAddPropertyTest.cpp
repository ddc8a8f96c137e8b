// The parts every register's printouts share: the value of an additional property by its data
// type (or its substitution text), and the templates' function over the schema's procedure.
#include "framework/foundation/Variantservice.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "reports/engine/DocumentAddProperty.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

namespace {

// One row the way COMPL$GETADDPROPERTYDATA answers it, with a value in every data column.
const QString kRow = QStringLiteral(
    "SELECT CAST(:A AS INTEGER) AS ADD_PROPERTY_ATTRIBUTES, CAST('2026-04-01 10:30' AS TIMESTAMP) AS TIMESTAMP_DATA, "
    "CAST('текст' AS VARCHAR(20)) AS STRING_DATA, CAST(7 AS INTEGER) AS INTEGER_DATA, "
    "CAST(2.5 AS NUMERIC(9,2)) AS NUMERIC_DATA, CAST('заміна' AS VARCHAR(20)) AS SUBSTITUTION_DATA FROM RDB$DATABASE");

TEST(DocumentAddProperty, AnAdditionalPropertyIsReadByItsDataType)
{
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    auto tr = dbtest::StartTransaction(*database);
    struct Case {
        Variant attributes;
        bool substitution;
        const char* column;   // nullptr: no value
    } cases[] = {
        {1, false, "TIMESTAMP_DATA"},   {2, false, "TIMESTAMP_DATA"},    {3, false, "TIMESTAMP_DATA"},
        {4, false, "STRING_DATA"},      {5, false, "INTEGER_DATA"},      {6, false, "NUMERIC_DATA"},
        {0, false, nullptr},            {7, false, nullptr},             {Variant(), true, nullptr},
        {0x24, true, "SUBSTITUTION_DATA"}, {0x24, false, "STRING_DATA"}, {0x15, true, "INTEGER_DATA"},
        {0x35, true, "INTEGER_DATA"},
    };
    TIBQuery q(database.get(), tr.get());
    q.SetSQLText(kRow);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << VarToStrDef(c.attributes, QStringLiteral("null")).toStdString() << " subst "
                                        << c.substitution);
        q.ParamByName(QStringLiteral("A")).SetValue(c.attributes);
        q.Open();
        const Variant value = AddPropertyValue(q, c.substitution);
        if (c.column) {
            EXPECT_EQ(VarToStrDef(value, QString()),
                      VarToStrDef(q.FieldByName(QString::fromLatin1(c.column)).Value(), QString()));
            EXPECT_FALSE(value.IsEmptyOrNull());
        } else {
            EXPECT_TRUE(value.IsEmptyOrNull());
        }
        q.Close();
    }
    // No row: no value.
    q.SetSQLText(kRow + QStringLiteral(" WHERE 1=0"));
    q.ParamByName(QStringLiteral("A")).SetValue(4);
    q.Open();
    EXPECT_TRUE(AddPropertyValue(q, false).IsEmptyOrNull());
    q.Close();
}

TEST(DocumentAddProperty, TheTemplatesFunctionBindsItsArgumentsAndClosesItsQuery)
{
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    auto tr = dbtest::StartTransaction(*database);
    TIBQuery q(database.get(), tr.get());
    q.SetSQLText(DocumentAddPropertySql());
    const QList<QList<Variant>> calls = {
        {QStringLiteral("AP1"), 1, 0, 5, true},
        {QStringLiteral("O'K"), 1, 0, 5},   // a quote reaches the procedure as a value
        {},                                 // missing arguments are nulls
    };
    for (const QList<Variant>& arguments : calls) {
        EXPECT_TRUE(DocumentAddPropertyValue(q, arguments).IsEmptyOrNull());   // the schema keeps no values
        EXPECT_FALSE(q.Active());
    }
}

} // namespace
