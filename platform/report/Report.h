#pragma once
// The report object: a template with its options and variables, the data sets it may read,
// the functions the program declared for it, and the pages it prepares from them. It loads and
// saves templates (files and bytes), prepares them on the main thread page by page (serving the
// event loop between pages, so a preview stays live and the build can be stopped), shows them
// in a preview, prints them, and opens its designer. Preparation errors are reported through
// OnReportError and make the preparation fail; they never escape it.
#include "platform/Variants.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportTemplate.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TPreparedReport;
class TReportDataSet;
class TReportDesigner;
class TReportEngine;
class TReportPreview;

enum class TProgressType { Running, Printing, Exporting };

class TReport;
using TReportProgressEvent = std::function<void(TReport* report, TProgressType type, int progress)>;

// The report's variables in their order: values, or texts that are literals of the template's
// script dialect (SetStringVariable of the engine writes those).
class TReportVariables {
public:
    void Set(const QString& name, const Variant& value);
    bool Contains(const QString& name) const;
    Variant Value(const QString& name) const;
    void Remove(const QString& name);
    void Clear();
    int Count() const { return int(items_.size()); }
    const QString& Name(int index) const { return items_[std::size_t(index)].first; }
    const Variant& Value(int index) const { return items_[std::size_t(index)].second; }

private:
    int indexOf(const QString& name) const;
    std::vector<std::pair<QString, Variant>> items_;
};

// A function declared for the templates: "function Name(A: String; B: Integer): Variant".
struct TReportFunction {
    QString Declaration;
    QString Category;
    QString Description;
    QString Name;   // in upper case, from the declaration
};

class TReport : public QObject {
    Q_OBJECT
public:
    explicit TReport(QObject* owner = nullptr);
    ~TReport() override;

    // ---- The template ----
    TReportTemplate& Template() { return template_; }
    const TReportTemplate& Template() const { return template_; }
    TReportOptions& ReportOptions() { return template_.ReportOptions; }
    TPreviewOptions& PreviewOptions() { return template_.PreviewOptions; }
    TPrintOptions& PrintOptions() { return template_.PrintOptions; }
    TEngineOptions& EngineOptions() { return template_.EngineOptions; }
    QString ScriptLanguage() const { return template_.ScriptLanguage; }
    void SetScriptLanguage(const QString& language) { template_.ScriptLanguage = language; }
    // The file the template came from or goes to; may be empty.
    QString FileName;
    // The settings key under which the designer and the preview keep their state.
    QString IniFile;

    // A blank template (one A4 page); the preview's buttons and the variables stay.
    void Clear();
    // The template of the file; with exceptIfNotFound false a missing file answers false and
    // changes nothing. A damaged file raises EReportError and changes nothing.
    bool LoadFromFile(const QString& fileName, bool exceptIfNotFound = false);
    // The template of the bytes (plain or gzip'd XML); raises EReportError and changes nothing
    // for damaged data.
    void LoadFromBytes(const QByteArray& data);
    // The template as bytes, gzip'd when ReportOptions().Compressed is set.
    QByteArray SaveToBytes() const;
    // Raises EReportError when the file cannot be written.
    void SaveToFile(const QString& fileName) const;

    // ---- Data, variables, functions ----
    TReportVariables& Variables() { return variables_; }
    // The data sets the templates may read (not owned).
    void AddEnabledDataSet(TReportDataSet* dataSet);
    void RemoveEnabledDataSet(const QString& userName);
    const QList<TReportDataSet*>& EnabledDataSets() const { return dataSets_; }
    TReportDataSet* FindDataSet(const QString& userName) const;
    void AddFunction(const QString& declaration, const QString& category = {}, const QString& description = {});
    const std::vector<TReportFunction>& Functions() const { return functions_; }
    bool HasFunction(const QString& upperName) const;
    // Answers the declared functions: the name in upper case and the argument values.
    std::function<Variant(const QString& name, const QList<Variant>& arguments)> OnUserFunction;

    // ---- Events ----
    TReportProgressEvent OnProgressStart;
    TReportProgressEvent OnProgress;
    TReportProgressEvent OnProgressStop;
    // The prepared report was sent to a printer.
    std::function<void(TReport* report)> OnAfterPrintReport;
    // A preparation or printing error to show (the default writes a warning to the log).
    std::function<void(const QString& message)> OnReportError;

    // ---- Preparation and output ----
    TPreparedReport* PreparedPages() const { return prepared_.get(); }
    // Prepares the template; false when stopped or failed (the reason went to OnReportError).
    bool PrepareReport(bool clearLastReport = true);
    // Prepares into the preview, which shows the pages as they come; false without a preview.
    bool ShowReport(bool clearLastReport = true);
    // Shows the pages prepared already.
    bool ShowPreparedReport();
    // Prints the prepared pages by the print options (the print dialog when ShowDialog is set);
    // false when cancelled or failed. OnAfterPrintReport follows a print.
    bool Print();
    // Prints earlier pages first, then the prepared pages the print options choose, as one print:
    // the underside of cards that goes into the file holding their front follows the front there
    // instead of replacing it.
    bool PrintAfter(const std::vector<TPreparedPage>& earlier);
    // The prepared pages a print by the print options writes (pages and odd or even chosen), in
    // order, each once.
    std::vector<TPreparedPage> PrintedPages() const;
    // The print dialog: the printer, copies and pages chosen there become the print options
    // (a PDF file chosen there, OutputFileName); false when cancelled.
    bool PrintDialog(QWidget* owner);
    // The printer the last print went to (a file's name when it went into a file).
    QString PrinterName() const { return printerName_; }
    // Opens the designer modally (a default designer when none was given).
    void DesignReport();

    TReportPreview* Preview() const;
    void SetPreview(TReportPreview* preview);
    TReportDesigner* Designer() const;
    void SetDesigner(TReportDesigner* designer);
    // The page (from 1) that the preview shows, for the print dialog's current page.
    int PreviewPageNo = 1;

    // ---- The build ----
    bool Running() const;
    bool FinalPass() const;
    bool Terminated() const { return terminated_; }
    // Stops a running build after the page it is on.
    void Terminate() { terminated_ = true; }

private:
    void reportError(const QString& message);
    // The 1-based numbers of the prepared pages the print options choose.
    QList<int> chosenPages() const;

    TReportTemplate template_;
    TReportVariables variables_;
    QList<TReportDataSet*> dataSets_;
    std::vector<TReportFunction> functions_;
    std::unique_ptr<TPreparedReport> prepared_;
    QPointer<TReportPreview> preview_;
    QPointer<TReportDesigner> designer_;
    TReportEngine* engine_ = nullptr;   // while a build runs
    bool terminated_ = false;
    QString printerName_;
};
