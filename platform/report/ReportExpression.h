#pragma once
// The expressions of report templates and the texts that embed them. An expression is data, not
// code: literals, data fields (<Data."FULL_NAME"> or Data."FULL_NAME"), variables (<StartDate>),
// the system variables (<Page>, <Page#>, <TotalPages#>, <Line#>, <Date>, <Time>), arithmetic,
// comparisons, and, or, not, and calls of the built-in functions (IIF, FormatFloat,
// FormatDateTime, DateToStr, Copy, Trim, UpperCase …), of the aggregates SUM, COUNT, AVG, MIN,
// MAX over a data band, and of the functions the program declared for its reports. Nothing is
// ever executed that the template did not spell as one of these.
//
// A text embeds expressions in square brackets: "Всього: [SUM(<Data."AMOUNT">)]"; "[[" stands for
// a bracket of its own.
#include "platform/Variants.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace rzreport {
struct ExprNode;
}

// What an expression reads while it is evaluated.
class TReportExpressionContext {
public:
    virtual ~TReportExpressionContext() = default;
    // The field's value in the data set's current row; raises EReportError when either is unknown.
    virtual Variant FieldValue(const QString& dataSet, const QString& field) = 0;
    // A variable or system variable; false when the name is none.
    virtual bool VariableValue(const QString& name, Variant& value) = 0;
    // A function of the program (name in upper case); false when none is declared by that name.
    virtual bool CallFunction(const QString& upperName, const QList<Variant>& arguments, Variant& result) = 0;
    // The value so far of the aggregate with the slot the engine gave it.
    virtual Variant AggregateValue(int slot) = 0;
};

// One aggregate call of an expression: the function (SUM, COUNT, AVG, MIN, MAX), the band it
// runs over (its second argument; empty: the band the engine decides) and its slot, which the
// engine assigns.
struct TReportAggregate {
    QString Function;
    QString Band;
    const rzreport::ExprNode* Argument = nullptr;  // null for COUNT without an argument
    int* Slot = nullptr;
};

class TReportExpression {
public:
    // Parses the text; raises EReportError with the position of the fault.
    explicit TReportExpression(const QString& text);
    ~TReportExpression();
    TReportExpression(TReportExpression&&) noexcept;
    TReportExpression& operator=(TReportExpression&&) noexcept;

    const QString& Text() const { return text_; }
    Variant Evaluate(TReportExpressionContext& context) const;
    // The aggregate calls, for the engine to give them slots.
    std::vector<TReportAggregate> Aggregates() const;
    // The expression reads the system variable (letter case ignored).
    bool UsesName(const QString& name) const;

    static Variant EvaluateArgument(const TReportAggregate& aggregate, TReportExpressionContext& context);

private:
    QString text_;
    std::unique_ptr<rzreport::ExprNode> root_;
};

// A text with embedded expressions.
class TReportTextTemplate {
public:
    explicit TReportTextTemplate(const QString& text);
    ~TReportTextTemplate();
    TReportTextTemplate(TReportTextTemplate&&) noexcept;
    TReportTextTemplate& operator=(TReportTextTemplate&&) noexcept;

    bool HasExpressions() const;
    // The literal parts and the values of the expressions, each value turned into text by the
    // formatter.
    template <class Formatter>
    QString Evaluate(TReportExpressionContext& context, Formatter&& format) const
    {
        QString result;
        for (const Part& part : parts_)
            result += part.expression ? format(part.expression->Evaluate(context)) : part.literal;
        return result;
    }
    std::vector<TReportAggregate> Aggregates() const;
    bool UsesName(const QString& name) const;

private:
    struct Part {
        QString literal;
        std::unique_ptr<TReportExpression> expression;
    };
    std::vector<Part> parts_;
};

namespace rzreport {

// The value as a report prints it: Null and Empty as "", booleans as "True"/"False", dates
// without a time of day as dates, numbers by FloatToStr. A display format "n:<FormatFloat
// format>", "d:<FormatDateTime format>" or "t:<text>" (unchanged) applies to values it fits.
QString ValueToReportText(const Variant& value, const QString& displayFormat = {});
// The literal of a text in the script dialect ("C++Script": double quotes with \\ \" and
// control characters escaped; "PascalScript": single quotes doubled; any other: unchanged),
// and the text a literal stands for (anything that is no literal of the dialect stays as it is).
QString QuoteForDialect(const QString& value, const QString& dialect);
QString UnquoteForDialect(const QString& literal, const QString& dialect);
// Whether a report takes the value as true: not Null or Empty, a text other than "", "0" and
// "False" (any case), else the value as a boolean, which raises for a value that is none.
bool ValueIsTrue(const Variant& value);

}
