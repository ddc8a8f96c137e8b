#pragma once
// The export protocol of prepared reports. An export filter shows its options and asks for a
// file (ShowModal), then is driven page by page: Start, and for each exported page StartPage,
// ExportObject for each of its objects and FinishPage, then Finish. Every live filter of the
// process stands in one list, in the order of creation, so every preview can offer them all;
// a filter enters the list when it is made and leaves it when it is destroyed.
#include "platform/report/PreparedReport.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;
class QWidget;
class TReport;

class TReportExportFilter : public QObject {
    Q_OBJECT
public:
    explicit TReportExportFilter(QObject* owner = nullptr);
    ~TReportExportFilter() override;

    // Every live filter, in the order of creation.
    static const QList<TReportExportFilter*>& ExportFilters();

    // The name of the export in menus.
    virtual QString GetDescription() const;
    // The options dialog, then the file dialog; 1 to export, 2 to cancel. The base offers the
    // pages and opening after the export, then the save dialog.
    virtual int ShowModal(TReport* report, QWidget* owner);
    // Begins an export; false stops it before any page.
    virtual bool Start();
    virtual void StartPage(const TPreparedPage& page, int index);
    virtual void ExportObject(const TPreparedObject& object);
    virtual void FinishPage(const TPreparedPage& page, int index);
    virtual void Finish();
    // The filter of dot-matrix printing, which the export menus leave out.
    virtual bool IsDotMatrix() const { return false; }

    // Options and state of one export.
    QString FileName;
    QString DefaultPath;
    QString DefaultExt;      // ".pdf"
    QString FilterDesc;      // "Файл PDF (*.pdf)|*.pdf"
    QString PageNumbers;     // "" all, else "1,3,5-12"
    bool CurPage = false;    // only the page the preview shows
    int CurPageNo = 1;       // that page, from 1
    bool ShowDialog = true;
    bool OverwritePrompt = true;
    bool SlaveExport = false;
    bool OpenAfterExport = false;
    bool ExportNotPrintable = false;
    QIODevice* Stream = nullptr;
    // The report of the export in progress (set by ExportReport).
    TReport* Report = nullptr;

protected:
    // The file of the export, or of the n-th of several (page images): "name.ext" or "name_n.ext".
    QString numberedFileName(int number, bool several) const;
    // Opens the written file in the system's viewer when asked to.
    void openResult(const QString& fileName) const;
    // The file the save dialog offers for the report: the one chosen last for the same report,
    // else the report's own name (in the folder of the last file), so that the back side of a
    // card is not offered the front side's file to overwrite.
    QString offeredFileName(TReport* report) const;
    // Keeps the file chosen in the save dialog as the one of this report.
    void chooseFileName(TReport* report, const QString& chosen);
    // The kind of export, by the keys of the report's texts: the file dialog's filter, the
    // extension and the name in menus (which GetDescription gives).
    void SetKind(const char* filterKey, const QString& defaultExt, const char* descriptionKey);

private:
    QString descriptionKey_;
    // The report whose export chose FileName; null while FileName comes from the caller.
    std::optional<QString> chosenFor_;
};

// A filter that writes its document at the end: it keeps the exported pages with their
// objects and hands them to WriteDocument in Finish.
class TPageCollectingExportFilter : public TReportExportFilter {
    Q_OBJECT
public:
    using TReportExportFilter::TReportExportFilter;

    bool Start() override;
    void StartPage(const TPreparedPage& page, int index) override;
    void ExportObject(const TPreparedObject& object) override;
    void Finish() override;

protected:
    // Writes the document (to FileName or Stream); raises EReportError when it cannot.
    virtual void WriteDocument(const std::vector<TPreparedPage>& pages) = 0;
    // Writes the bytes to the stream, or to the file (replacing it whole or not at all).
    void writeOutput(const QByteArray& bytes) const;

private:
    std::vector<TPreparedPage> pages_;
};

namespace rzreport {

// The 1-based page numbers of a list such as "1,3,5-12" that lie within the count, in the
// list's order, each once; an empty list gives every page. A malformed list gives none.
QList<int> ParsePageNumbers(const QString& text, int pageCount);
// True when the list is well formed ("", or numbers and ranges separated by commas).
bool ValidPageNumbers(const QString& text);
// A dialog filter "Desc (*.a)|*.a|Desc2|*.b" in the form of Qt's file dialogs.
QString QtFileFilter(const QString& filter);
// The file an export's save dialog offers, without a folder: the report's file name, or for a
// report that has none (a template from the database) the report's name with the characters a
// file name cannot hold replaced, or a general name; with the extension. Never the extension
// alone.
QString ExportFileName(TReport* report, const QString& extension);
// The file dialogs of the report layer (the preview's open and save, the exports' save); the
// defaults are Qt's, a test puts its own answers in. Each gets the owner, the caption, the
// initial folder or file and the Qt filter, and answers the chosen file or "" for a cancel.
using TFileDialogFunction = std::function<QString(QWidget* owner, const QString& caption, const QString& start,
                                                  const QString& filter)>;
extern TFileDialogFunction OpenFileDialog;
extern TFileDialogFunction SaveFileDialog;

}

// Runs the export of the report's prepared pages through the filter: the options and file
// dialogs when its ShowDialog is set (a cancel answers false), then the protocol over the
// chosen pages. Errors of writing raise EReportError.
bool ExportReport(TReport* report, TReportExportFilter* filter, QWidget* owner, int currentPage = 1);
