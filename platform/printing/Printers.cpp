/*
 * Lists the system's printers once, on first use of the shared instance, and wraps each in an
 * object that opens its QPrinter only when a call needs it. Paper, size, margins and resolution
 * are read back from that QPrinter, so what SetPrintParams or the setup dialog changes is what the
 * getters then report. A job runs from BeginDoc to EndDoc or Abort over one painter, which Canvas
 * lends out.
 */
#include "platform/printing/Printers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <stdexcept>

namespace printing {

int TPrinter::PaperNameToNumber(const QString& name) const
{
    for (const TPaper& p : Papers())
        if (p.Name == name)
            return p.Number;
    // SetPrintParams takes 0 as "keep the current size", so an unknown name changes no paper.
    return 0;
}

int TPrinter::PaperIndex(int number) const
{
    const std::vector<TPaper> papers = Papers();
    for (size_t i = 0; i < papers.size(); ++i)
        if (papers[i].Number == number)
            return int(i);
    return -1;
}

namespace {

// Shifts Qt's ids up by one, so id 0 becomes 1 and 0 stays free for an unknown paper;
// SetPrintParams shifts back.
int numberOf(const QPageSize& size)
{
    return size.id() == QPageSize::Custom ? UserPaper : int(size.id()) + 1;
}

// A printer of the system's printing service through Qt.
class TSystemPrinter : public TPrinter {
public:
    explicit TSystemPrinter(const QPrinterInfo& info) : info_(info) {}

    QString Name() const override { return info_.printerName(); }
    std::vector<TPaper> Papers() const override
    {
        std::vector<TPaper> papers;
        for (const QPageSize& size : info_.supportedPageSizes())
            papers.push_back({size.name(), numberOf(size)});
        return papers;
    }
    int Paper() const override { return numberOf(device().pageLayout().pageSize()); }
    double PaperWidth() const override { return full().width(); }
    double PaperHeight() const override { return full().height(); }
    double LeftMargin() const override { return borders().left(); }
    double TopMargin() const override { return borders().top(); }
    double RightMargin() const override { return borders().right(); }
    double BottomMargin() const override { return borders().bottom(); }
    QPoint DPI() const override { return {device().resolution(), device().resolution()}; }
    int Orientation() const override { return device().pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0; }
    void SetPrintParams(int paper, double width, double height, int orientation, int copies) override
    {
        QPrinter& p = device();
        // Width and height count for the user-defined paper alone: a listed number brings its own
        // size, and 0 or less leaves the size as it is.
        if (paper == UserPaper)
            p.setPageSize(QPageSize(QSizeF(width, height), QPageSize::Millimeter));
        else if (paper > 0)
            p.setPageSize(QPageSize(QPageSize::PageSizeId(paper - 1)));
        p.setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
        p.setCopyCount(copies);
    }
    void PropertiesDlg(QWidget* owner) override
    {
        QPageSetupDialog dialog(&device(), owner);
        dialog.exec();
    }
    bool UpdateDeviceCaps() override
    {
        if (device().resolution() > 0)
            return true;
        QMessageBox::critical(QApplication::activeWindow(), QString(), QStringLiteral("Вибраний принтер недійсний"));
        return false;
    }
    // Looks at the pointer and not through device(), which would create the printer it asks about.
    bool Initialized() const override { return printer_ != nullptr; }
    void Init() override { device(); }
    void SetTitle(const QString& title) override { device().setDocName(title); }
    void BeginDoc() override
    {
        if (!painter_.begin(&device()))
            throw std::runtime_error("the printer cannot start the job");
    }
    void BeginPage() override {}
    QPainter* Canvas() override { return &painter_; }
    void EndPage() override {}
    void EndDoc() override
    {
        if (!painter_.end())
            throw std::runtime_error("the printer did not finish the job");
    }
    void Abort() override
    {
        // Aborting before Init opens nothing, as device() is not used. The run is aborted before
        // the painter ends, because ending the painter is how EndDoc completes a job.
        if (printer_)
            printer_->abort();
        if (painter_.isActive())
            painter_.end();
    }

private:
    // Opens the printer at the first call and keeps it, so settings last from call to call. The
    // const getters come through here too, hence the mutable member.
    QPrinter& device() const
    {
        if (!printer_) {
            printer_ = std::make_unique<QPrinter>(info_, QPrinter::HighResolution);
            printer_->setFullPage(false);
        }
        return *printer_;
    }
    QRectF full() const { return device().pageLayout().fullRect(QPageLayout::Millimeter); }
    QMarginsF borders() const
    {
        // A copy of the layout, so the change of units does not reach the printer.
        QPageLayout layout = device().pageLayout();
        layout.setUnits(QPageLayout::Millimeter);
        return layout.minimumMargins();
    }

    QPrinterInfo info_;
    mutable std::unique_ptr<QPrinter> printer_;
    // Declared after printer_ and so destroyed before it: a painter must not outlive the device it
    // draws on.
    QPainter painter_;
};

}

TPrinters::TPrinters()
{
    const QString byDefault = QPrinterInfo::defaultPrinterName();
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        // The size before the append is the index this printer gets: a default found third gives
        // 2.
        if (info.printerName() == byDefault)
            index_ = int(printers_.size());
        printers_.push_back(std::make_unique<TSystemPrinter>(info));
    }
    if (index_ < 0 && !printers_.empty())
        index_ = 0;
}

TPrinters& TPrinters::Instance()
{
    static TPrinters printers;
    return printers;
}

QStringList TPrinters::Printers() const
{
    QStringList names;
    for (const auto& p : printers_)
        names << p->Name();
    return names;
}

void TPrinters::SetPrinterIndex(int index)
{
    // An index outside the list is ignored and the current printer stays.
    if (index >= 0 && index < int(printers_.size()))
        index_ = index;
}

TPrinter* TPrinters::Printer() const
{
    return index_ >= 0 && index_ < int(printers_.size()) ? printers_[size_t(index_)].get() : nullptr;
}

void TPrinters::Assign(std::vector<std::unique_ptr<TPrinter>> printers)
{
    // The former printers are destroyed here, so pointers taken earlier from Printer() end with
    // them.
    printers_ = std::move(printers);
    index_ = printers_.empty() ? -1 : 0;
}

} // namespace printing
