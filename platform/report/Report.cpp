/*
 * Ties together the life of a report: a template is loaded or designed, an engine builds prepared
 * pages from it and the enabled data sets, and those pages are shown in a preview or drawn to a
 * printer or PDF file. The template also carries the print options, which the print dialog changes
 * and printing reads. The engine exists only during a build, and the pointer to it doubles as the
 * sign that one is running. Failures of building and printing go to the error handler and a false
 * result, while loading and saving throw.
 */
#include "platform/report/Report.h"

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportDesigner.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportExportFilter.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportResources.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtDebug>

// ---- Variables ------------------------------------------------------------------------------------

int TReportVariables::indexOf(const QString& name) const
{
    // Names are compared without regard to case in a linear search; -1 means not found.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Overwrites the value of a name already present, which keeps its place and its first spelling:
// setting "total" after "Total" leaves one entry named "Total".
void TReportVariables::Set(const QString& name, const Variant& value)
{
    const int i = indexOf(name);
    if (i >= 0)
        items_[std::size_t(i)].second = value;
    else
        items_.emplace_back(name, value);
}

bool TReportVariables::Contains(const QString& name) const
{
    return indexOf(name) >= 0;
}

// An unknown name gives an empty Variant, so only Contains can tell it from a variable that holds
// an empty value.
Variant TReportVariables::Value(const QString& name) const
{
    const int i = indexOf(name);
    return i >= 0 ? items_[std::size_t(i)].second : Variant();
}

void TReportVariables::Remove(const QString& name)
{
    const int i = indexOf(name);
    if (i >= 0)
        items_.erase(items_.begin() + i);
}

void TReportVariables::Clear()
{
    items_.clear();
}

// ---- The report -----------------------------------------------------------------------------------

TReport::TReport(QObject* owner)
    : QObject(owner), template_(TReportTemplate::Blank()), prepared_(std::make_unique<TPreparedReport>())
{
}

// The preview can outlive the report and must not keep pointing at it.
TReport::~TReport()
{
    if (preview_)
        preview_->SetReport(nullptr);
}

TReportPreview* TReport::Preview() const
{
    return preview_;
}

TReportDesigner* TReport::Designer() const
{
    return designer_;
}

void TReport::SetPreview(TReportPreview* preview)
{
    if (preview_ == preview)
        return;
    // The new preview is stored before either one is told, so if SetReport comes back into this
    // method, the test at the top ends the round. The old preview is released only if it still
    // shows this report; it may have been given another one meanwhile.
    TReportPreview* old = preview_;
    preview_ = preview;
    if (old && old->Report() == this)
        old->SetReport(nullptr);
    if (preview && preview->Report() != this)
        preview->SetReport(this);
}

void TReport::SetDesigner(TReportDesigner* designer)
{
    designer_ = designer;
}

// Resets the template and file name but keeps the preview options. Prepared pages, variables, data
// sets and functions stay as they are.
void TReport::Clear()
{
    const TPreviewOptions preview = template_.PreviewOptions;
    template_ = TReportTemplate::Blank();
    template_.PreviewOptions = preview;
    FileName.clear();
}

// A missing file gives false unless the caller asks for an exception; a file that exists but
// cannot be opened, is too large or holds bad data throws in either case.
bool TReport::LoadFromFile(const QString& fileName, bool exceptIfNotFound)
{
    QFile file(fileName);
    if (!file.exists()) {
        if (exceptIfNotFound)
            throw EReportError(ReportResourceText(QStringLiteral("ErrRead")).arg(fileName, file.errorString()));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(ReportResourceText(QStringLiteral("ErrRead")).arg(fileName, file.errorString()));
    // The file is read whole: one past the bound of a template is refused before it costs the memory.
    if (file.size() > TReportTemplate::MaxBytes())
        throw EReportError(ReportResourceText(QStringLiteral("ErrTemplate"))
                               .arg(QStringLiteral("файл більший за %1 МБ").arg(TReportTemplate::MaxBytes() >> 20)));
    LoadFromBytes(file.readAll());
    // Set only after the template was accepted, so a failed load keeps the name that belongs to
    // the current template.
    FileName = fileName;
    return true;
}

void TReport::LoadFromBytes(const QByteArray& data)
{
    // Parsed into a local first: if this throws, the current template stays whole. The kept
    // options must be copied over before the move replaces the template they come from.
    TReportTemplate loaded = TReportTemplate::FromBytes(data);
    // The preview's buttons and a print into a file are the program's choice, not the template's.
    loaded.PreviewOptions.Buttons = template_.PreviewOptions.Buttons;
    loaded.PrintOptions.OutputFileName = template_.PrintOptions.OutputFileName;
    template_ = std::move(loaded);
}

QByteArray TReport::SaveToBytes() const
{
    return template_.ToBytes();
}

void TReport::SaveToFile(const QString& fileName) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(SaveToBytes()) < 0 || !file.commit())
        throw EReportError(ReportResourceText(QStringLiteral("ErrWrite")).arg(fileName, file.errorString()));
}

// Null and a pointer already in the list are ignored. Two different data sets with the same user
// name can both be added; FindDataSet then returns the one added first.
void TReport::AddEnabledDataSet(TReportDataSet* dataSet)
{
    if (dataSet && !dataSets_.contains(dataSet))
        dataSets_.append(dataSet);
}

void TReport::RemoveEnabledDataSet(const QString& userName)
{
    // Runs backwards because removeAt moves the later entries down. All entries with the name
    // leave the list; the data sets themselves are not deleted.
    for (int i = dataSets_.size() - 1; i >= 0; --i)
        if (dataSets_[i]->UserName.compare(userName, Qt::CaseInsensitive) == 0)
            dataSets_.removeAt(i);
}

TReportDataSet* TReport::FindDataSet(const QString& userName) const
{
    for (TReportDataSet* ds : dataSets_)
        if (ds->UserName.compare(userName, Qt::CaseInsensitive) == 0)
            return ds;
    return nullptr;
}

// The upper-cased name is the key: "function MonthName(M: Integer): String" is stored under
// MONTHNAME, and declaring it again replaces the entry instead of adding a second. A declaration
// in which no name is found is keyed by its whole trimmed text.
void TReport::AddFunction(const QString& declaration, const QString& category, const QString& description)
{
    // "function Name(...)" or "procedure Name(...)": the name is the word before "(" or ":".
    static const QRegularExpression pattern(QStringLiteral("^\\s*(?:function|procedure)?\\s*([\\w]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(declaration);
    const QString name = match.hasMatch() ? match.captured(1).toUpper() : declaration.trimmed().toUpper();
    for (TReportFunction& f : functions_)
        if (f.Name == name) {
            f = {declaration, category, description, name};
            return;
        }
    functions_.push_back({declaration, category, description, name});
}

// Compares exactly, so the caller must pass the name in upper case already.
bool TReport::HasFunction(const QString& upperName) const
{
    for (const TReportFunction& f : functions_)
        if (f.Name == upperName)
            return true;
    return false;
}

bool TReport::Running() const
{
    return engine_ && engine_->Running();
}

// True as well when no build is running.
bool TReport::FinalPass() const
{
    return !engine_ || engine_->FinalPass();
}

void TReport::reportError(const QString& message)
{
    if (OnReportError)
        OnReportError(message);
    else
        qWarning().noquote() << message;
}

// Builds the pages with an engine that lives on this call's stack. With clearLastReport false the
// pages already there are kept. Returns what the engine's run returned, or false after an error,
// which is reported and not thrown on.
bool TReport::PrepareReport(bool clearLastReport)
{
    // Tested before anything is cleared, so a second call from within a build cannot take away the
    // pages being built.
    if (engine_)
        return false;   // a build is running already (the event loop runs between its pages)
    if (clearLastReport)
        prepared_->Clear();
    terminated_ = false;
    TReportEngine engine(*this);
    engine_ = &engine;
    bool done = false;
    try {
        done = engine.Run();
    } catch (const EReportError& e) {
        // Reset before the error is reported, so that a handler sees Running as false and may
        // start a new build.
        engine_ = nullptr;
        reportError(e.Message());
        return false;
    } catch (const Exception& e) {
        engine_ = nullptr;
        reportError(e.Message());
        return false;
    }
    engine_ = nullptr;
    if (preview_)
        preview_->ReportFinished();
    return done;
}

bool TReport::ShowReport(bool clearLastReport)
{
    if (!preview_)
        return false;
    // Attached before the build so that the preview can follow the pages as they are added. The
    // result says only that there is a preview; whether the build succeeded is not passed on.
    preview_->SetReport(this);
    PrepareReport(clearLastReport);
    return true;
}

bool TReport::ShowPreparedReport()
{
    if (!preview_)
        return false;
    preview_->SetReport(this);
    preview_->ReportFinished();
    return true;
}

// Fills the dialog from the template's print options and writes the choices back only when it is
// accepted; cancelling leaves them untouched. Nothing is printed here.
bool TReport::PrintDialog(QWidget* owner)
{
    TPrintOptions& options = template_.PrintOptions;
    // At least 1, so the dialog gets a valid range even for a report without pages.
    const int count = std::max(1, prepared_->Count());
    QPrinter printer(QPrinter::HighResolution);
    const QString defaultName = ReportResourceText(QStringLiteral("DefaultPrinter"));
    if (!options.OutputFileName.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(options.OutputFileName);
    } else if (!options.Printer.isEmpty() && options.Printer != defaultName) {
        printer.setPrinterName(options.Printer);
    }
    printer.setCopyCount(std::max(1, options.Copies));
    printer.setCollateCopies(options.Collate);
    QPrintDialog dialog(&printer, owner ? owner : QApplication::activeWindow());
    dialog.setMinMax(1, count);
    dialog.setFromTo(1, count);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // PrintAfter prints to a file whenever a file name is set, so choosing a real printer must
    // clear it. When a file is chosen, the printer's name stays as it was.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        options.OutputFileName = printer.outputFileName();
    } else {
        options.OutputFileName.clear();
        options.Printer = printer.printerName().isEmpty() ? defaultName : printer.printerName();
    }
    options.Copies = printer.copyCount();
    options.Collate = printer.collateCopies();
    // The choice is kept as text: pages 2 to 5 become "2-5", and the current page becomes its
    // number, held within the report, so 9 of 4 pages gives "4".
    if (printer.printRange() == QPrinter::PageRange)
        options.PageNumbers = QStringLiteral("%1-%2").arg(printer.fromPage()).arg(printer.toPage());
    else if (printer.printRange() == QPrinter::CurrentPage)
        options.PageNumbers = QString::number(std::clamp(PreviewPageNo, 1, count));
    else
        options.PageNumbers.clear();
    return true;
}

QList<int> TReport::chosenPages() const
{
    const TPrintOptions& options = template_.PrintOptions;
    QList<int> chosen;
    // Page numbers count from 1. Odd and even go by the page's number in the report, not its place
    // in the selection: "2-5" with Odd leaves 3 and 5.
    for (int p : rzreport::ParsePageNumbers(options.PageNumbers, prepared_->Count()))
        if ((options.PrintPages == TPrintPages::All) || (options.PrintPages == TPrintPages::Odd && p % 2 == 1)
            || (options.PrintPages == TPrintPages::Even && p % 2 == 0))
            chosen << p;
    return chosen;
}

// Returns copies, which stay valid when the report is prepared anew and can then be passed to
// PrintAfter as the earlier pages.
std::vector<TPreparedPage> TReport::PrintedPages() const
{
    std::vector<TPreparedPage> pages;
    for (int p : chosenPages())
        pages.push_back(prepared_->Page(p - 1));
    return pages;
}

bool TReport::Print()
{
    return PrintAfter({});
}

// Prints the earlier pages and then this report's chosen ones as one job. False means nothing to
// print, a cancelled dialog, an unknown printer or a device that would not start.
bool TReport::PrintAfter(const std::vector<TPreparedPage>& earlier)
{
    if (prepared_->IsEmpty())
        return false;
    // A reference, so what the dialog writes into the template is what the lines below read.
    TPrintOptions& options = template_.PrintOptions;
    if (options.ShowDialog && !PrintDialog(nullptr))
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // Puts the origin at the corner of the paper instead of the printable area, matching page
    // coordinates that count from the page's edge.
    printer.setFullPage(true);
    const QString defaultName = ReportResourceText(QStringLiteral("DefaultPrinter"));
    const bool toFile = !options.OutputFileName.isEmpty();
    if (toFile) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(options.OutputFileName);
    } else if (!options.Printer.isEmpty() && options.Printer != defaultName) {
        // The name may come from a template made on another machine, so it is looked up first and
        // an unknown one is reported.
        const QPrinterInfo info = QPrinterInfo::printerInfo(options.Printer);
        if (info.isNull()) {
            reportError(ReportResourceText(QStringLiteral("ErrPrinter")).arg(options.Printer));
            return false;
        }
        printer.setPrinterName(info.printerName());
    }
    printer.setCopyCount(std::max(1, options.Copies));
    printer.setCollateCopies(options.Collate);
    // Holds pointers into earlier and into the prepared pages, so neither may change until the
    // last page is drawn.
    std::vector<const TPreparedPage*> chosen;
    for (const TPreparedPage& page : earlier)
        chosen.push_back(&page);
    for (int p : chosenPages())
        chosen.push_back(&prepared_->Page(p - 1));
    // The earlier pages alone are not printed: at least one page of this report must be chosen.
    if (chosen.size() == earlier.size())
        return false;
    // A device that does not make copies itself gets every copy page by page.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, options.Copies);
    std::vector<const TPreparedPage*> order;
    // For pages A and B in two copies, collating gives A B A B, otherwise A A B B.
    if (options.Collate) {
        for (int c = 0; c < copies; ++c)
            order.insert(order.end(), chosen.begin(), chosen.end());
    } else {
        for (const TPreparedPage* p : chosen)
            for (int c = 0; c < copies; ++c)
                order.push_back(p);
    }
    // Page sizes are given upright with the orientation apart. A page of 1123 by 794 pixels is
    // about 297 by 210 mm; it is wider than high, so it becomes 210 by 297 with Landscape.
    const auto layoutOf = [](const TPreparedPage& page) {
        const QSizeF mm(page.Width * 25.4 / 96, page.Height * 25.4 / 96);
        const bool landscape = mm.width() > mm.height();
        const QPageSize size(landscape ? mm.transposed() : mm, QPageSize::Millimeter);
        return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    };
    // Set before the painter begins, because begin opens the first page. For the same reason the
    // loop calls newPage only from the second page on, each time after setting that page's layout.
    printer.setPageLayout(layoutOf(*order.front()));
    QPainter painter;
    if (!painter.begin(&printer)) {
        reportError(ReportResourceText(QStringLiteral("ErrPrint")));
        return false;
    }
    if (OnProgressStart)
        OnProgressStart(this, TProgressType::Printing, 0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const TPreparedPage& page = *order[i];
        if (i > 0) {
            printer.setPageLayout(layoutOf(page));
            printer.newPage();
        }
        painter.save();
        // Turns pixels at 96 per inch into device dots: at 1200 dots per inch the factor is 12.5.
        // Save and restore keep the factors of successive pages from multiplying.
        const double scale = printer.resolution() / 96.0;
        painter.scale(scale, scale);
        rzreport::DrawPage(painter, page, true);
        painter.restore();
        if (OnProgress)
            OnProgress(this, TProgressType::Printing, int(i) + 1);
    }
    painter.end();
    if (OnProgressStop)
        OnProgressStop(this, TProgressType::Printing, int(order.size()));
    // For output to a file this is the printer named in the options, or the file's name when none
    // but the default is named.
    printerName_ = toFile ? (options.Printer.isEmpty() || options.Printer == defaultName ? options.OutputFileName : options.Printer)
                          : (printer.printerName().isEmpty() ? defaultName : printer.printerName());
    if (OnAfterPrintReport)
        OnAfterPrintReport(this);
    return true;
}

void TReport::DesignReport()
{
    if (designer_) {
        designer_->Design(this);
        return;
    }
    // Without a designer of its own the report uses a temporary one, destroyed on return, so
    // Design has to be finished with it by then.
    TReportDesigner designer(nullptr);
    designer.Design(this);
}
