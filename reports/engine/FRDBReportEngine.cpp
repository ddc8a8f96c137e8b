/*
 * Carries out the print, preview and design actions on a report and stores the templates saved in
 * the designer. The constructor hooks SaveTemplate into the designer, so a save made there comes
 * back to this engine, which sends it to the local file, to table REPORTS through QueryPool, or to
 * the save dialog. A preview goes from ExecuteAction through ShowPreview to ShowReportPreview,
 * whose window builds the report. A database save leaves its outcome in ErrorCode and ErrorText,
 * which GetErrorText turns into a message.
 */
#include "reports/engine/FRDBReportEngine.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "platform/CommonFolders.h"
#include "platform/IBError.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDesigner.h"
#include "platform/report/ReportExportFilter.h"
#include "platform/report/ReportResources.h"
#include "reports/engine/FRReportsPreview.h"
#include "reports/engine/Resr.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Given to the saving transaction before it starts; with nowait, a row locked by another
// transaction raises an error at once instead of holding up the designer.
const QStringList kSaveTransaction{QStringLiteral("write"), QStringLiteral("concurrency"), QStringLiteral("nowait")};

// Qt's save dialog with the filter index chosen in and out.
bool qtTemplateSaveDialog(QWidget* owner, const QString& title, const QString& filter, int& filterIndex, QString& fileName)
{
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    const QStringList filters = rzreport::QtFileFilter(filter).split(QStringLiteral(";;"));
    dialog.setNameFilters(filters);
    // The index counts from 1 and the list from 0, so index 2 selects filters[1]; an index outside
    // the list leaves the dialog's own choice.
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog.selectNameFilter(filters[filterIndex - 1]);
    // A folder without a file name opens with no name proposed; that is how a report with an empty
    // FileName arrives from saveWithDialog.
    const QFileInfo start(fileName);
    if (start.isDir())
        dialog.setDirectory(fileName);
    else {
        dialog.setDirectory(start.path());
        dialog.selectFile(start.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = dialog.selectedFiles().first();
    // A name filter missing from the list gives -1 + 1 = 0, which saveWithDialog takes as
    // uncompressed.
    filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

} // namespace

TDBReportEngine::TTemplateSaveDialog TDBReportEngine::TemplateSaveDialog = &qtTemplateSaveDialog;

TDBReportEngine::TDBReportEngine(QObject* owner, TIBDatabase* database, TIBTransaction* transaction,
                                 const QString& previewReadPath, const QString& previewWritePath,
                                 const QString& designerSettingsPath, const QString& commonReportsFolder,
                                 const QString& reportsFolder, std::uint32_t exportMask)
    : TFRE(owner)
{
    CommonTemplatesFolder = commonReportsFolder;
    QueryPool = database ? new TLocalDataModule(database, transaction, this) : new TLocalDataModule(this);
    Report()->PreviewOptions().Buttons &= ~pbLoad;   // the preview never opens a prepared report from a file
    Designer()->OpenDir = commonReportsFolder;
    PreviewReadPath = previewReadPath;
    PreviewWritePath = previewWritePath;
    if (!designerSettingsPath.isEmpty())
        Report()->IniFile = designerSettingsPath;
    SetExportFilters(exportMask);
    // The handler holds this, so the designer must not save after the engine is gone.
    Designer()->OnSaveReport = [this](TReport* report, bool saveAs) { return SaveTemplate(report, saveAs); };
    SetExportPath(reportsFolder);
}

TDBReportEngine::~TDBReportEngine()
{
    delete QueryPool;
    QueryPool = nullptr;
}

QString TDBReportEngine::GetErrorText() const
{
    // 0 and unknown codes give an empty text; saveToDatabase sets 0, 1 and -1, the last with the
    // exception's message in ErrorText.
    switch (ErrorCode) {
    case 1:
        return Resr::_strNoReportTemplates;
    case 2:
        return Resr::_strReportTemplatesIsEmpty;
    case 3:
        return Resr::_strReportLoadError;
    case -1:
        return ErrorText;
    default:
        return {};
    }
}

bool TDBReportEngine::ExecuteAction(TDBActionClass actionClass, QWidget* ownerForm, TClearLastReport clearLast,
                                    double startTime)
{
    // clearLast and startTime matter to the preview alone; printing prepares the report anew and
    // stops with false when that fails.
    if (actionClass == TDBActionClass(typeid(TDBFPrint))) {
        if (!Report()->PrepareReport(true))
            return false;
        Report()->Print();
        return true;
    }
    if (actionClass == TDBActionClass(typeid(TDBFPrintPreview)))
        return ShowPreview(ownerForm, clearLast, startTime);
    if (actionClass == TDBActionClass(typeid(TDBFModifyReport))) {
        Report()->DesignReport();
        return true;
    }
    return false;
}

bool TDBReportEngine::ShowPreview(QWidget* ownerForm, TClearLastReport clearLast, double startTime)
{
    // The owner is the given form, else the engine's parent when that is a widget, else the main
    // form.
    QWidget* owner = ownerForm;
    if (!owner)
        owner = qobject_cast<QWidget*>(parent());
    if (!owner)
        owner = GetMainForm();
    return ShowReportPreview(owner, Report(), clearLast == TClearLastReport::Yes, startTime, true, true, ExportPath(),
                             PreviewReadPath, PreviewWritePath, false, OnReportNotify);
}

bool TDBReportEngine::ShowPrintDialog(QObject* owner, TReport* report, int currentPage)
{
    if (!report)
        return false;
    // The passed report may be another object than the engine's own, so both get the page number.
    Report()->PreviewPageNo = currentPage;
    report->PreviewPageNo = currentPage;
    QWidget* widget = qobject_cast<QWidget*>(owner);
    return report->PrintDialog(widget ? widget->window() : nullptr);
}

bool TDBReportEngine::saveToFile(TReport* report, const QString& fileName)
{
    const QString folder = QFileInfo(fileName).path();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    report->SaveToFile(fileName);
    // A template saved into the shared reports folder is the office's: a colleague may save over it.
    platform::MakeSharedFile(fileName);
    return true;
}

bool TDBReportEngine::SaveTemplate(TReport* report, bool saveAs)
{
    if (!report)
        return false;
    // With both a file name and a report code there are two places to save to, so the user picks:
    // Yes takes the file, No the REPORTS row, Cancel neither.
    if (!saveAs && !report->FileName.isEmpty() && !ReportCode.isEmpty()) {
        const int answer = ShowMessageBox(QApplication::activeWindow(), Resr::_strTemplateSaveDirection,
                                          MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL)
            return false;
        if (answer == IDYES) {
            report->ReportOptions().Compressed = true;
            return saveToFile(report, report->FileName);
        }
        return saveToDatabase(report);
    }
    if (saveAs || report->FileName.isEmpty())
        return saveWithDialog(report);
    return saveToFile(report, report->FileName);
}

bool TDBReportEngine::saveToDatabase(TReport* report)
{
    TEXIBQuery* query = QueryPool->AddQuery(false, false, 0);
    TIBTransaction* transaction = query->Transaction();
    transaction->Params() = kSaveTransaction;
    TIBQueryEx* q = query->Query();
    try {
        // No row is wanted here, just the column list: when REPORTS has USER_REPORT_TEMPLATE, the
        // update below writes that column instead of REPORT_TEMPLATE.
        q->SetSQLText(QStringLiteral("SELECT * FROM REPORTS WHERE REPORT_SYS_CODE IS NULL"));
        q->Open();
        const bool userColumn = q->FindField(QStringLiteral("USER_REPORT_TEMPLATE")) != nullptr;
        q->Close();
        transaction->Commit();
        q->SetSQLText(QStringLiteral("UPDATE REPORTS SET ") + (userColumn ? QStringLiteral("USER_") : QString())
                      + QStringLiteral("REPORT_TEMPLATE = :TEMPLATE WHERE REPORT_SYS_CODE=:CODE"));
        // The row the template was read from, which may carry the bare code.
        q->ParamByName(QStringLiteral("CODE")).SetAsString(LoadedRowCode.isEmpty() ? ReportCode : LoadedRowCode);
        report->ReportOptions().Compressed = true;
        q->ParamByName(QStringLiteral("TEMPLATE")).SetAsBytes(report->SaveToBytes());
        q->ExecSQL();
        // Kept in a local because the query is given back to the pool before the count is tested.
        const std::int64_t changed = q->RowsAffected();
        transaction->Commit();
        QueryPool->RemoveQuery(query);
        if (changed < 1) {
            // Nothing was saved: the row is gone.
            ErrorCode = 1;
            ShowMessageBox(QApplication::activeWindow(), GetErrorText(), MB_ICONERROR);
            return false;
        }
        ErrorCode = 0;
        return true;
    } catch (const EIBError& e) {
        // The failure may come when no transaction is active, for example between the two commits,
        // so the rollback is conditional.
        if (transaction->InTransaction())
            transaction->Rollback();
        QueryPool->RemoveQuery(query);
        ErrorText = e.Message();
        ErrorCode = -1;
        ProcessDatabaseError(QueryPool, e, WindowCode + 0x10001, QApplication::activeWindow(), nullptr, true);
        return false;
    }
}

bool TDBReportEngine::saveWithDialog(TReport* report)
{
    QString filter = ReportResourceText(QStringLiteral("dsRepFilter"));
    filter += QLatin1Char('|') + ReportResourceText(QStringLiteral("dsComprRepFilter"));
    int index = report->ReportOptions().Compressed ? 2 : 1;
    const QString folder = LastSaveFolder.isEmpty() ? CommonTemplatesFolder : LastSaveFolder;
    // The folder of the old file is dropped: D:/old/sales.fr3, with LastSaveFolder empty and
    // D:/common as CommonTemplatesFolder, is proposed as D:/common/sales.fr3.
    QString fileName = QDir(folder).filePath(QFileInfo(report->FileName).fileName());
    if (!TemplateSaveDialog(QApplication::activeWindow(), Resr::_strSaveReportTemplate, filter, index, fileName))
        return false;
    report->ReportOptions().Compressed = index == 2;
    const QFileInfo chosen(fileName);
    // The last extension is replaced, so sales.may.txt becomes sales.may.fr3; the report keeps
    // this name, and later saves start from it.
    report->FileName = chosen.path() + QLatin1Char('/') + chosen.completeBaseName() + QStringLiteral(".fr3");
    saveToFile(report, report->FileName);
    LastSaveFolder = chosen.path() + QLatin1Char('/');
    return true;
}
