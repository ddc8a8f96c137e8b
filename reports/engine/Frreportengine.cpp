/*
 * Keeps one report ready with its designer, wraps queries as its data sets, and makes or frees
 * export filters as a bit mask asks. Data sets live in a list that owns them while the report is
 * given plain pointers, so they are taken out of the report before they are freed. Filters sit in
 * slots indexed by mask bit, and a change of folder goes out through the process-wide filter list.
 * After printing, the report's own event leads through ReportAfterPrintReport to the notification,
 * which receives the prepared pages as a device that serialises them lazily.
 */
#include "reports/engine/Frreportengine.h"

#include "framework/foundation/Windowservice.h"
#include "platform/report/CsvExport.h"
#include "platform/report/HtmlExport.h"
#include "platform/report/ImageExport.h"
#include "platform/report/OdfExport.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportDesigner.h"
#include "platform/report/ReportExpression.h"
#include "platform/report/ReportResources.h"
#include "platform/report/RtfExport.h"
#include "platform/report/SpreadsheetXmlExport.h"
#include "platform/report/XlsxExport.h"
#include "reports/engine/PDFFRExport.h"

#include <QApplication>
#include <QBuffer>

namespace {

using Factory = std::unique_ptr<TReportExportFilter> (*)(QObject*);

// One instantiation per filter class gives plain function pointers of a single type, so the table
// below can hold them side by side.
template <class T>
std::unique_ptr<TReportExportFilter> make(QObject* owner)
{
    return std::make_unique<T>(owner);
}

// The filter of each mask bit, in the order the filters are made.
const std::pair<int, Factory> kFilters[] = {
    {0, &make<TRtfExportFilter>},   {1, &make<TPDFExportFilter>},  {3, &make<THtmlExportFilter>},
    {4, &make<TXlsxExportFilter>},  {5, &make<TSpreadsheetXmlExportFilter>}, {6, &make<TBmpExportFilter>},
    {7, &make<TJpegExportFilter>},  {9, &make<TTiffExportFilter>}, {8, &make<TGifExportFilter>},
    {10, &make<TCsvExportFilter>},  {13, &make<TOdsExportFilter>}, {14, &make<TOdtExportFilter>},
};

// The prepared pages handed to a notification, written out only when it first reads them: most
// notifications never do, and writing out a register of a thousand rows cost a tenth of its
// printing.
class PagesOnDemand final : public QBuffer {
public:
    // QBuffer keeps a pointer to pages_, so bytes that fill() assigns later are the ones it reads.
    // The buffer must be set before open(), because setBuffer() has no effect on an open device.
    explicit PagesOnDemand(const TReport* report) : report_(report)
    {
        setBuffer(&pages_);
        open(QIODevice::ReadOnly);
    }

    // Without the fill, a receiver that asks for the size first would get 0 and take the report
    // for empty.
    qint64 size() const override
    {
        fill();
        return QBuffer::size();
    }
    bool atEnd() const override
    {
        fill();
        return QBuffer::atEnd();
    }
    qint64 bytesAvailable() const override
    {
        fill();
        return QBuffer::bytesAvailable();
    }
    bool canReadLine() const override
    {
        fill();
        return QBuffer::canReadLine();
    }
    // On the still empty read-only buffer a seek past 0 would fail, so the pages are written out
    // first.
    bool seek(qint64 pos) override
    {
        fill();
        return QBuffer::seek(pos);
    }

protected:
    // Covers a receiver that reads straight away without asking for size or position.
    qint64 readData(char* data, qint64 length) override
    {
        fill();
        return QBuffer::readData(data, length);
    }

private:
    // Const because the const queries above call it, hence the mutable members. The flag, not the
    // emptiness of pages_, marks the work as done, so a result of no bytes is not produced again.
    void fill() const
    {
        if (filled_)
            return;
        filled_ = true;
        pages_ = report_->PreparedPages()->SaveToBytes();
    }

    const TReport* report_;
    mutable QByteArray pages_;
    mutable bool filled_ = false;
};

} // namespace

void CallReportNotify(const TReportNotifyEvent& notify, TReport* report, std::int32_t action, const QString& target)
{
    if (!notify || !report)
        return;
    // The device lives on the stack: the receiver may read it only during the call and must copy
    // whatever it wants to keep.
    PagesOnDemand pages(report);
    notify(action, target, &pages, 0, QString());
}

TFRE::TFRE(QObject* owner) : QObject(owner), report_(std::make_unique<TReport>()), designer_(std::make_unique<TReportDesigner>())
{
    setObjectName(QStringLiteral("FRE"));
    // One slot for each bit of the 32-bit mask, so a bit number is used directly as an index.
    filters_.resize(32);
    TReport& r = *report_;
    r.SetScriptLanguage(QStringLiteral("C++Script"));
    r.EngineOptions().MaxMemSize = 10000000;
    r.PreviewOptions().Buttons = pbPrint | pbLoad | pbSave | pbExport | pbZoom | pbFind | pbOutline | pbPageSetup
                               | pbTools | pbEdit | pbNavigator;
    r.PreviewOptions().Zoom = 1.0;
    r.PreviewOptions().ZoomMode = zmPageWidth;
    r.PrintOptions().Printer = ReportResourceText(QStringLiteral("DefaultPrinter"));
    r.SetDesigner(designer_.get());
    r.OnAfterPrintReport = [this](TReport* sender) { ReportAfterPrintReport(sender); };
    // The reasons a preparation fails are shown to the user where the report was asked for.
    r.OnReportError = [](const QString& message) { ShowMessageBox(QApplication::activeWindow(), message, MB_ICONERROR); };
}

TFRE::~TFRE()
{
    // Members are destroyed in reverse order, so the data sets would go before the report that
    // still points to them; clearing here unregisters them first.
    ClearDataSets();
}

void TFRE::SetExportFilters(std::uint32_t mask)
{
    if (mask == exportMask_)
        return;
    // Only differences are acted on: going from mask 0x3 to 0x2 frees the filter of bit 0 and
    // keeps the existing object of bit 1. Bits without a table row, such as 2, are ignored.
    for (const auto& [bit, factory] : kFilters) {
        const bool wanted = mask & (1u << bit);
        auto& slot = filters_[std::size_t(bit)];
        if (wanted && !slot)
            slot = factory(this);
        else if (!wanted && slot)
            slot.reset();
    }
    exportMask_ = mask;
    for (TReportExportFilter* filter : TReportExportFilter::ExportFilters())
        filter->DefaultPath = exportPath_;
}

TReportExportFilter* TFRE::ExportFilter(int bit) const
{
    return bit >= 0 && bit < int(filters_.size()) ? filters_[std::size_t(bit)].get() : nullptr;
}

void TFRE::SetExportPath(const QString& path)
{
    exportPath_ = path;
    for (TReportExportFilter* filter : TReportExportFilter::ExportFilters())
        filter->DefaultPath = path;
}

int TFRE::AddDataSet(const QString& userName, TIBQuery* dataSet, bool enable)
{
    const int index = int(dataSets_.size());
    auto wrapped = std::make_unique<TReportDBDataSet>(dataSet);
    wrapped->UserName = userName.isEmpty() ? QStringLiteral("frxDBDataset%1").arg(index + 1) : userName;
    // Registered before the move below, which empties wrapped. The pointer stays valid when the
    // vector grows, since only the owning pointers move.
    if (enable)
        report_->AddEnabledDataSet(wrapped.get());
    dataSets_.push_back(std::move(wrapped));
    return index;
}

TReportDBDataSet* TFRE::DataSet(int index) const
{
    return index >= 0 && index < int(dataSets_.size()) ? dataSets_[std::size_t(index)].get() : nullptr;
}

void TFRE::ClearDataSets()
{
    while (!dataSets_.empty()) {
        // The name is read from the data set itself, so this has to come before pop_back() frees
        // it.
        report_->RemoveEnabledDataSet(dataSets_.back()->UserName);
        dataSets_.pop_back();
    }
}

void TFRE::SetStringVariable(const QString& name, const QString& value)
{
    // The value is quoted for the language in force now; changing the script language later does
    // not requote it.
    report_->Variables().Set(name, rzreport::QuoteForDialect(value, report_->ScriptLanguage()));
}

void TFRE::ReportAfterPrintReport(TReport* sender)
{
    // A null sender falls back to the engine's own report, as CallReportNotify would otherwise
    // drop the notification.
    CallReportNotify(OnReportNotify, sender ? sender : report_.get(), rnPrinted, report_->PrinterName());
}
