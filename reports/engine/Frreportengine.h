#pragma once
// The report engine component of the client: one report (A4, the client's preview buttons,
// "C++Script" as its dialect), its designer, the data sets handed to it, the export filters a
// bit mask chooses with one default export folder, and the quoting of text variables. It holds
// no database logic: TDBReportEngine adds the database, TRoradozuroReportEngine the user's
// folders and the template loader, and every print path constructs the last.
#include "platform/Variants.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class TIBQuery;
class TReport;
class TReportDBDataSet;
class TReportDesigner;
class TReportExportFilter;

// Every export filter: RTF, PDF, HTML, XLS, XML, BMP, JPEG, GIF, TIFF, CSV, ODS, ODT.
constexpr std::uint32_t AllExportFilters = 0x77FF;

// Action codes of the report notification.
constexpr std::int32_t rnSavedToFile = 17;
constexpr std::int32_t rnPrinted = 18;

// (action code, target: the printer or the file, the prepared pages, 0, an empty text)
using TReportNotifyEvent =
    std::function<void(std::int32_t action, const QString& target, QIODevice* pages, std::int32_t, const QString&)>;

// Calls the notification (when set) with the report's prepared pages in a memory buffer.
void CallReportNotify(const TReportNotifyEvent& notify, TReport* report, std::int32_t action, const QString& target);

class TFRE : public QObject {
    Q_OBJECT
public:
    explicit TFRE(QObject* owner);
    ~TFRE() override;

    TReport* Report() const { return report_.get(); }
    TReportDesigner* Designer() const { return designer_.get(); }

    // Brings the export filters in line with the mask (a mask equal to the last one changes
    // nothing); then writes the export folder into every live filter of the process.
    virtual void SetExportFilters(std::uint32_t mask);
    std::uint32_t ExportMask() const { return exportMask_; }
    // The filter of a mask bit; null when the bit has none or it is not made.
    TReportExportFilter* ExportFilter(int bit) const;

    // The default folder of every live export filter of the process.
    void SetExportPath(const QString& path);
    const QString& ExportPath() const { return exportPath_; }

    // Wraps the query for the report under the user name ("frxDBDataset" + index + 1 when
    // empty), enabled in the report when asked; answers its index in the engine's list.
    int AddDataSet(const QString& userName, TIBQuery* dataSet, bool enable);
    TReportDBDataSet* DataSet(int index) const;
    int DataSetCount() const { return int(dataSets_.size()); }
    // Removes every data set added from the report and frees it, last first.
    void ClearDataSets();

    // The report variable holds the text as a literal of the report's script dialect.
    void SetStringVariable(const QString& name, const QString& value);

    // The report was printed: the notification with action 18 and the printer's name.
    void ReportAfterPrintReport(TReport* sender);

    TReportNotifyEvent OnReportNotify;

private:
    std::unique_ptr<TReport> report_;
    std::unique_ptr<TReportDesigner> designer_;
    std::vector<std::unique_ptr<TReportDBDataSet>> dataSets_;
    std::vector<std::unique_ptr<TReportExportFilter>> filters_;   // one slot per mask bit
    std::uint32_t exportMask_ = 0;
    QString exportPath_;
};
