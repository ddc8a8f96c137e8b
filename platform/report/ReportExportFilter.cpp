/*
 * Drives the export of a prepared report through a filter object and holds the base behaviour that
 * filters share. ExportReport sets the filter up, optionally shows its dialog, resolves the page
 * selection, then calls Start, StartPage, ExportObject, FinishPage and Finish in that order. Page
 * selection and file name live in the filter, so the dialog's answers are the input of the run and
 * the defaults of the next dialog. The collecting filter gathers the pages during the run and
 * hands them over in one call at the end. The free functions turn page lists, dialog filters and
 * report names into usable values.
 */
#include "platform/report/ReportExportFilter.h"

#include "platform/report/Report.h"
#include "platform/report/ReportFileOutput.h"
#include "platform/report/ReportResources.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

#include <set>

namespace {

// The list is created inside the first filter's constructor, so it exists for filters built during
// static initialisation and outlives a static filter, whose destructor still has to remove itself
// here.
QList<TReportExportFilter*>& liveFilters()
{
    static QList<TReportExportFilter*> filters;
    return filters;
}

QString text(const char* key)
{
    return ReportResourceText(QString::fromLatin1(key));
}

} // namespace

namespace rzreport {

TFileDialogFunction OpenFileDialog = [](QWidget* owner, const QString& caption, const QString& start, const QString& filter) {
    return QFileDialog::getOpenFileName(owner, caption, start, filter);
};

// A replaceable function variable: ShowModal calls through it, so assigning another function
// changes the dialog used. An empty result means the user cancelled.
TFileDialogFunction SaveFileDialog = [](QWidget* owner, const QString& caption, const QString& start, const QString& filter) {
    return QFileDialog::getSaveFileName(owner, caption, start, filter);
};

// Accepts numbers and ranges separated by commas, with spaces around them, such as "1-3, 5"; "1-",
// "-3" and "1,,2" fail. Blank text is valid because it selects all pages.
bool ValidPageNumbers(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d+\\s*(-\\s*\\d+\\s*)?)(,\\s*\\d+\\s*(-\\s*\\d+\\s*)?)*$"));
    return text.trimmed().isEmpty() || pattern.match(text).hasMatch();
}

// Returns 1-based numbers in the order typed, without duplicates or pages outside the report. With
// 4 pages, "5,3,1-3" gives 3, 1, 2. Malformed text gives an empty list, which ExportReport treats
// as nothing to export.
QList<int> ParsePageNumbers(const QString& text, int pageCount)
{
    QList<int> pages;
    if (text.trimmed().isEmpty()) {
        for (int i = 1; i <= pageCount; ++i)
            pages << i;
        return pages;
    }
    if (!ValidPageNumbers(text))
        return {};
    std::set<int> seen;
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QStringList ends = item.split(QLatin1Char('-'));
        const int from = ends.value(0).trimmed().toInt();
        const int to = ends.size() > 1 ? ends.value(1).trimmed().toInt() : from;
        // A reversed range such as "5-3" never enters the loop and adds nothing.
        for (int p = from; p <= to; ++p)
            if (p >= 1 && p <= pageCount && seen.insert(p).second)
                pages << p;
    }
    return pages;
}

// Converts "Text|*.txt|Images|*.png;*.jpg" to "Text (*.txt);;Images (*.png *.jpg)". A description
// that already has a parenthesis is kept as it is, so Qt then takes the patterns from that text.
QString QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Parts are read in pairs; a last description without a pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString pattern = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (") + pattern + QLatin1Char(')');
        result << description;
    }
    return result.join(QStringLiteral(";;"));
}

// Tries the report's file name, then its Name option, then a default from the resources. The
// extension is appended unchanged, so it must bring its own dot.
QString ExportFileName(TReport* report, const QString& extension)
{
    QString base;
    if (report && !report->FileName.isEmpty())
        base = QFileInfo(QString(report->FileName).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName();
    if (base.trimmed().isEmpty() && report) {
        base = report->ReportOptions().Name;
        // The name is free text, so control characters and those that file systems reject become
        // underscores: "Q1: 2/3." ends up as "Q1_ 2_3" once the trailing dot is removed.
        for (QChar& c : base)
            if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
                c = QLatin1Char('_');
        base = base.trimmed();
        while (base.endsWith(QLatin1Char('.')))
            base.chop(1);
    }
    if (base.trimmed().isEmpty())
        base = text("ExportDefaultName");
    return base + extension;
}

} // namespace rzreport

TReportExportFilter::TReportExportFilter(QObject* owner) : QObject(owner)
{
    liveFilters().append(this);
}

TReportExportFilter::~TReportExportFilter()
{
    liveFilters().removeAll(this);
}

const QList<TReportExportFilter*>& TReportExportFilter::ExportFilters()
{
    return liveFilters();
}

QString TReportExportFilter::GetDescription() const
{
    return descriptionKey_.isEmpty() ? QString() : ReportResourceText(descriptionKey_);
}

// FilterDesc is looked up once, here, while the description keeps only its key and is looked up at
// each GetDescription call.
void TReportExportFilter::SetKind(const char* filterKey, const QString& defaultExt, const char* descriptionKey)
{
    FilterDesc = ReportResourceText(QString::fromLatin1(filterKey));
    DefaultExt = defaultExt;
    descriptionKey_ = QString::fromLatin1(descriptionKey);
}

// Needs a target, either a non-blank file name or a stream; otherwise ExportReport stops before
// the first page. An override that skips this call loses the check.
bool TReportExportFilter::Start()
{
    return !FileName.trimmed().isEmpty() || Stream;
}

void TReportExportFilter::StartPage(const TPreparedPage&, int) {}
void TReportExportFilter::ExportObject(const TPreparedObject&) {}
void TReportExportFilter::FinishPage(const TPreparedPage&, int) {}
void TReportExportFilter::Finish() {}

// For output of several files: "/out/page.png" with number 3 becomes "/out/page_3.png". A single
// file keeps its name.
QString TReportExportFilter::numberedFileName(int number, bool several) const
{
    if (!several)
        return FileName;
    const QFileInfo info(FileName);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('_') + QString::number(number) + suffix;
}

// Keeps the present name if it was not chosen in the dialog, or was chosen for a report of the
// same name. For another report only the folder is kept, so one report's export is not offered
// under the name of the previous one.
QString TReportExportFilter::offeredFileName(TReport* report) const
{
    if (FileName.isEmpty())
        return rzreport::ExportFileName(report, DefaultExt);
    const QString name = report ? report->ReportOptions().Name : QString();
    if (!chosenFor_ || *chosenFor_ == name)
        return FileName;
    return QFileInfo(FileName).dir().filePath(rzreport::ExportFileName(report, DefaultExt));
}

void TReportExportFilter::chooseFileName(TReport* report, const QString& chosen)
{
    FileName = chosen;
    chosenFor_ = report ? report->ReportOptions().Name : QString();
}

void TReportExportFilter::openResult(const QString& fileName) const
{
    if (OpenAfterExport && !fileName.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

// Returns 1 to go on and 2 on cancel. Page options are stored before the file dialog opens, so
// they persist even when that second dialog is cancelled.
int TReportExportFilter::ShowModal(TReport* report, QWidget* owner)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(text("ExportCaption").arg(GetDescription()));
    auto* layout = new QVBoxLayout(&dialog);
    auto* pagesBox = new QGroupBox(text("ExportPages"), &dialog);
    auto* pagesLayout = new QVBoxLayout(pagesBox);
    auto* hint = new QLabel(text("ExportNumbersHint"), pagesBox);
    hint->setWordWrap(true);
    auto* all = new QRadioButton(text("ExportAll"), pagesBox);
    auto* current = new QRadioButton(text("ExportCurrent"), pagesBox);
    auto* numbers = new QRadioButton(text("ExportNumbers"), pagesBox);
    auto* numbersEdit = new QLineEdit(PageNumbers, pagesBox);
    pagesLayout->addWidget(hint);
    pagesLayout->addWidget(all);
    pagesLayout->addWidget(current);
    pagesLayout->addWidget(numbers);
    pagesLayout->addWidget(numbersEdit);
    (PageNumbers.isEmpty() ? all : numbers)->setChecked(true);
    numbersEdit->setEnabled(numbers->isChecked());
    QObject::connect(numbers, &QRadioButton::toggled, numbersEdit, &QLineEdit::setEnabled);
    layout->addWidget(pagesBox);
    auto* openBox = new QCheckBox(text("ExportOpenAfter"), &dialog);
    openBox->setChecked(OpenAfterExport);
    layout->addWidget(openBox);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(text("Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(text("Cancel"), QDialogButtonBox::RejectRole);
    // Malformed page numbers keep the dialog open with the text selected for correction. The check
    // is skipped when another choice is active, since the text is then not used.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (numbers->isChecked() && !rzreport::ValidPageNumbers(numbersEdit->text())) {
            numbersEdit->setFocus();
            numbersEdit->selectAll();
            return;
        }
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return 2;
    CurPage = current->isChecked();
    PageNumbers = numbers->isChecked() ? numbersEdit->text().trimmed() : QString();
    OpenAfterExport = openBox->isChecked();
    // A slave export ends here with its FileName untouched, without asking for one.
    if (SlaveExport)
        return 1;
    QString start = offeredFileName(report);
    // DefaultPath replaces only the folder of the offered name.
    if (!DefaultPath.isEmpty())
        start = QDir(DefaultPath).filePath(QFileInfo(start).fileName());
    const QString chosen = rzreport::SaveFileDialog(owner, text("ExportSaveAs"), start, rzreport::QtFileFilter(FilterDesc));
    if (chosen.isEmpty())
        return 2;
    // A name typed without a suffix gets the default one, so "sales" with ".pdf" becomes
    // "sales.pdf".
    chooseFileName(report, !DefaultExt.isEmpty() && QFileInfo(chosen).suffix().isEmpty() ? chosen + DefaultExt : chosen);
    return 1;
}

bool TPageCollectingExportFilter::Start()
{
    pages_.clear();
    return TReportExportFilter::Start();
}

void TPageCollectingExportFilter::StartPage(const TPreparedPage& page, int)
{
    // The copy keeps the page's properties but starts without objects, so that it ends up holding
    // just those that ExportReport passes on after its printable check.
    TPreparedPage copy = page;
    copy.Objects.clear();
    pages_.push_back(std::move(copy));
}

void TPageCollectingExportFilter::ExportObject(const TPreparedObject& object)
{
    if (!pages_.empty())
        pages_.back().Objects.push_back(object);
}

void TPageCollectingExportFilter::Finish()
{
    // Moving the pages to a local leaves the filter empty before writing begins, and frees them
    // even if WriteDocument throws.
    std::vector<TPreparedPage> pages;
    pages.swap(pages_);
    WriteDocument(pages);
    if (!Stream)
        openResult(FileName);
}

void TPageCollectingExportFilter::writeOutput(const QByteArray& bytes) const
{
    rzreport::WriteReportOutput(bytes, FileName, Stream);
}

// Returns false when there is nothing to export, the dialog is cancelled, no page is selected or
// Start refuses. currentPage is 1-based.
bool ExportReport(TReport* report, TReportExportFilter* filter, QWidget* owner, int currentPage)
{
    if (!report || !filter || report->PreparedPages()->IsEmpty())
        return false;
    filter->Report = report;
    filter->CurPageNo = currentPage;
    // Clears the filter's report pointer on every way out, exceptions included, so it cannot
    // dangle once the report is gone.
    struct Reset {
        TReportExportFilter* f;
        ~Reset() { f->Report = nullptr; }
    } reset{filter};
    if (filter->ShowDialog && filter->ShowModal(report, owner) != 1)
        return false;
    const TPreparedReport& prepared = *report->PreparedPages();
    QList<int> pages;
    // The current page wins over any page numbers; it is clamped, so 0 exports page 1.
    if (filter->CurPage)
        pages = {std::clamp(currentPage, 1, prepared.Count())};
    else
        pages = rzreport::ParsePageNumbers(filter->PageNumbers, prepared.Count());
    // Start comes after the page check, so an empty selection never begins an output.
    if (pages.isEmpty() || !filter->Start())
        return false;
    for (int number : pages) {
        const TPreparedPage& page = prepared.Page(number - 1);
        // The selection counts from 1, while Page and the filter's hooks get the index from 0.
        filter->StartPage(page, number - 1);
        for (const TPreparedObject& object : page.Objects)
            if (object.Printable || filter->ExportNotPrintable)
                filter->ExportObject(object);
        filter->FinishPage(page, number - 1);
    }
    filter->Finish();
    return true;
}
