// Expressions and texts of templates: values, operators, functions, fields, variables, the
// literals of the two script dialects, and the faults that must be reported.
#include "platform/report/ReportExpression.h"
#include "platform/report/ReportTemplate.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

// Fields "Data.NAME" and "Data.AMOUNT", variables and one user function.
class Context : public TReportExpressionContext {
public:
    // Keys are matched exactly, in upper case. EMPTY is present but null, which differs from a
    // missing key: a null goes into the expression as a value, while a missing name makes
    // FieldValue throw.
    QHash<QString, Variant> fields{{QStringLiteral("NAME"), QStringLiteral("Петренко")},
                                   {QStringLiteral("AMOUNT"), 12.5},
                                   {QStringLiteral("EMPTY"), Null()}};
    QHash<QString, Variant> variables{{QStringLiteral("StartDate"), VarFromDateTime(EncodeDate(2019, 3, 1))},
                                      {QStringLiteral("Title"), QStringLiteral("Звіт")}};

    // An unknown data set or field throws instead of yielding null, so the MISSING case ends in
    // EReportError while EMPTY still evaluates.
    Variant FieldValue(const QString& dataSet, const QString& field) override
    {
        if (dataSet != QLatin1String("Data") || !fields.contains(field))
            throw EReportError(QStringLiteral("no field"));
        return fields.value(field);
    }
    // Returning false leaves value untouched and reports the name as unknown; the NoSuchVariable
    // case expects that to end in EReportError.
    bool VariableValue(const QString& name, Variant& value) override
    {
        if (!variables.contains(name))
            return false;
        value = variables.value(name);
        return true;
    }
    bool CallFunction(const QString& name, const QList<Variant>& arguments, Variant& result) override
    {
        // The comparison is case-sensitive, yet the case below writes Twice(21), so the name has
        // to arrive here already in upper case. Any other name is declined with false, as
        // Unknown(1) needs.
        if (name != QLatin1String("TWICE"))
            return false;
        // QList::value returns a default-constructed Variant when the list is empty, where
        // indexing would go out of range.
        result = arguments.value(0).ToInt() * 2;
        return true;
    }
    Variant AggregateValue(int) override { return 0; }
};

// Results are compared as report text, not as typed values: 7 / 2 is expected as "3,5" with a
// decimal comma, a comparison as "True" and a null as an empty string. A new Context for each call
// keeps the cases independent.
QString eval(const QString& expression)
{
    Context context;
    return rzreport::ValueToReportText(TReportExpression(expression).Evaluate(context));
}

} // namespace

TEST(ReportExpression, ValuesOperatorsAndFunctions)
{
    // Null acts by its partner: with a string it adds nothing, with a number the result stays
    // null. Copy and Pos count characters from 1, not UTF-8 bytes, so 'р' in 'Звіт про' is at 7.
    // The thousands separator is a no-break space, U+00A0.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"7 div 2", "3"},
        {"7 mod 2", "1"},
        {"7 / 2", "3,5"},
        {"-<Data.\"AMOUNT\"> + 1", "-11,5"},
        {"'Пан ' + <Data.\"NAME\">", "Пан Петренко"},
        {"\"a\\\"b\"", "a\"b"},
        {"'It''s'", "It's"},
        {"'Сторінка ' + 3", "Сторінка 3"},
        {"<Data.\"EMPTY\"> + 'x'", "x"},
        {"<Data.\"EMPTY\"> + 1", ""},
        {"Data.\"AMOUNT\" >= 12.5", "True"},
        {"<Data.\"NAME\"> = 'Петренко' and not (1 > 2)", "True"},
        {"1 <> 1 or 2 == 2", "True"},
        {"IIF(<Data.\"AMOUNT\"> > 10, 'багато', 'мало')", "багато"},
        {"FormatFloat('#,##0.00', 1234.5)", "1\u00A0234,50"},
        {"FormatDateTime('dd.mm.yyyy', <StartDate>)", "01.03.2019"},
        {"DateToStr(StartDate)", "01.03.2019"},
        {"Copy('Україна', 2, 3)", "кра"},
        {"UpperCase(Trim('  їжак '))", "ЇЖАК"},
        {"Length(<Title>)", "4"},
        {"Pos('р', 'Звіт про')", "7"},
        {"IsNull(<Data.\"EMPTY\">)", "True"},
        {"Twice(21)", "42"},
        {"YearOf(<StartDate>)", "2019"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(eval(QString::fromUtf8(expression)), QString::fromUtf8(expected)) << expression;
}

TEST(ReportExpression, FaultsAreReportErrors)
{
    const char* const faults[] = {
        "1 +",                      // incomplete
        "(1 + 2",                   // unclosed parenthesis
        "'unterminated",            // unclosed string
        "<Data.\"NAME\"",           // unclosed reference
        "Unknown(1)",               // undeclared function
        "NoSuchVariable",           // unknown variable
        "<Data.\"MISSING\">",       // unknown field
        "1 div 0",                  // division by zero
        "StrToInt('abc')",          // conversion
        "IIF(1, 2)",                // wrong number of arguments
        "SUM(1, 2)",                // a band name must be a name
    };
    for (const char* fault : faults) {
        Context context;
        // Construction and evaluation both sit inside the macro, so a fault may surface while
        // parsing or while evaluating. An exception of an unrelated type still fails the case.
        EXPECT_THROW(TReportExpression(QString::fromUtf8(fault)).Evaluate(context), EReportError) << fault;
    }
}

TEST(ReportExpression, TextsEmbedExpressions)
{
    Context context;
    // The callback turns each embedded value into text; the literal parts around the brackets do
    // not need it.
    const auto text = [&](const char* source) {
        return TReportTextTemplate(QString::fromUtf8(source)).Evaluate(context, [](const Variant& v) {
            return rzreport::ValueToReportText(v);
        });
    };
    EXPECT_EQ(text("Шановний [<Data.\"NAME\">]!"), QStringLiteral("Шановний Петренко!"));
    // A doubled "[[" stands for one literal bracket, and the "]" after it is plain text because no
    // expression is open. Only [1+1] is evaluated.
    EXPECT_EQ(text("[[не вираз] [1+1]"), QStringLiteral("[не вираз] 2"));
    // Brackets within a string literal do not close the expression, so the scan for "]" must
    // follow the quotes.
    EXPECT_EQ(text("[IIF(1 > 0, '[так]', 'ні')]"), QStringLiteral("[так]"));
    EXPECT_FALSE(TReportTextTemplate(QStringLiteral("без виразів")).HasExpressions());
    // Evaluate is not called here: the unclosed bracket must be detected by the constructor.
    EXPECT_THROW(TReportTextTemplate(QStringLiteral("[1 + 2")), EReportError);
    // The name is found in the second expression without any context, and its trailing # is part
    // of it.
    EXPECT_TRUE(TReportTextTemplate(QStringLiteral("[<Page#>] з [<TotalPages#>]")).UsesName(QStringLiteral("TotalPages#")));
}

TEST(ReportExpression, DisplayFormats)
{
    EXPECT_EQ(rzreport::ValueToReportText(1234.5, QStringLiteral("n:#,##0.00")), QStringLiteral("1\u00A0234,50"));
    EXPECT_EQ(rzreport::ValueToReportText(VarFromDateTime(EncodeDate(2020, 1, 2)), QStringLiteral("d:yyyy-mm-dd")),
              QStringLiteral("2020-01-02"));
    // A numeric format leaves text that is not a number unchanged, and the next check expects an
    // empty string for null rather than 0.00.
    EXPECT_EQ(rzreport::ValueToReportText(QStringLiteral("текст"), QStringLiteral("n:0.00")), QStringLiteral("текст"));
    EXPECT_EQ(rzreport::ValueToReportText(Null(), QStringLiteral("n:0.00")), QString());
    // The fraction of a date value is the time of day, so 0.5 is noon. With no format given, both
    // date and time are shown.
    EXPECT_EQ(rzreport::ValueToReportText(VarFromDateTime(EncodeDate(2020, 1, 2) + 0.5)), QStringLiteral("02.01.2020 12:00:00"));
}

// The literal of a value ends only where the value ends, whatever the value holds.
TEST(ReportExpression, DialectLiterals)
{
    struct Case {
        const char* value;
        const char* cpp;
        const char* pascal;
    };
    const Case cases[] = {
        {"", "\"\"", "''"},
        {"просто", "\"просто\"", "'просто'"},
        {"a\"b", "\"a\\\"b\"", "'a\"b'"},
        {"C:\\dir\\", "\"C:\\\\dir\\\\\"", "'C:\\dir\\'"},
        {"end\\\"", "\"end\\\\\\\"\"", "'end\\\"'"},
        {"рядок\nдругий\tтаб", "\"рядок\\nдругий\\tтаб\"", "'рядок\nдругий\tтаб'"},
        {"O'Brien", "\"O'Brien\"", "'O''Brien'"},
    };
    for (const Case& c : cases) {
        const QString value = QString::fromUtf8(c.value);
        EXPECT_EQ(rzreport::QuoteForDialect(value, QStringLiteral("C++Script")), QString::fromUtf8(c.cpp)) << c.value;
        // Quoting and then unquoting must give back the exact value. The differing letter case of
        // the dialect names checks that they are matched without regard to case.
        EXPECT_EQ(rzreport::UnquoteForDialect(rzreport::QuoteForDialect(value, QStringLiteral("c++script")),
                                              QStringLiteral("C++SCRIPT")), value) << c.value;
        EXPECT_EQ(rzreport::QuoteForDialect(value, QStringLiteral("PascalScript")), QString::fromUtf8(c.pascal)) << c.value;
        EXPECT_EQ(rzreport::UnquoteForDialect(rzreport::QuoteForDialect(value, QStringLiteral("PascalScript")),
                                              QStringLiteral("pascalscript")), value) << c.value;
        // A dialect other than these two gets the value back without quotes or escapes.
        EXPECT_EQ(rzreport::QuoteForDialect(value, QStringLiteral("BasicScript")), value);
    }
    // Control characters other than line breaks and tabs are escaped too.
    EXPECT_EQ(rzreport::QuoteForDialect(QString(QChar(1)), QStringLiteral("C++Script")), QStringLiteral("\"\\x01\""));
    // What is no literal stays as it is: a variable is never taken for code.
    EXPECT_EQ(rzreport::UnquoteForDialect(QStringLiteral("\"a\" + \"b\""), QStringLiteral("C++Script")),
              QStringLiteral("\"a\" + \"b\""));
    // The text starts and ends with an apostrophe, but the second one already closes the first
    // literal. Stripping just the outer pair would leave a' + 'b, so the whole text must come back
    // unchanged.
    EXPECT_EQ(rzreport::UnquoteForDialect(QStringLiteral("'a' + 'b'"), QStringLiteral("PascalScript")),
              QStringLiteral("'a' + 'b'"));
}
