#pragma once
// The preparation of a report: the template's bands laid out on pages, data bands repeated for
// the rows of their data sets (nested bands for the details of each row, groups by a changing
// condition, headers and footers with their aggregates), page headers and footers, the title
// and the summary, and the outline. It runs on the main thread and serves the event loop after
// every page; a report that reads the page count runs twice (the first pass counts the pages).
// Errors of the template or of the data raise EReportError naming the object.
#include "platform/report/ReportExpression.h"

class TReport;

class TReportEngine : public TReportExpressionContext {
public:
    explicit TReportEngine(TReport& report);
    ~TReportEngine() override;
    TReportEngine(const TReportEngine&) = delete;
    TReportEngine& operator=(const TReportEngine&) = delete;

    // Prepares into the report's prepared pages; false when the report was terminated.
    bool Run();
    bool Running() const { return running_; }
    bool FinalPass() const { return finalPass_; }

    Variant FieldValue(const QString& dataSet, const QString& field) override;
    bool VariableValue(const QString& name, Variant& value) override;
    bool CallFunction(const QString& upperName, const QList<Variant>& arguments, Variant& result) override;
    Variant AggregateValue(int slot) override;

    // The template compiled for one build.
    struct Compiled;

private:
    class Pass;

    TReport& report_;
    std::unique_ptr<Compiled> compiled_;
    Pass* pass_ = nullptr;
    bool running_ = false;
    bool finalPass_ = false;
};
