#include "support/WindowRowsPrinted.h"

#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "reports/engine/FRReportInfo.h"
#include "reports/engine/FRReportsPreview.h"
#include "reports/engine/PDFFRExport.h"
#include "reports/engine/Reportsengine.h"
#include "reports/engine/Reportstemplateselector.h"
#include "shell/ApplicationSettings.h"
#include "shell/Reportdialoglaunchers.h"
#include "support/WindowRowMakers.h"

#include <cmath>
#include <tuple>

namespace windowtable {

namespace {

constexpr int kPrintedJournal = 5201;
constexpr int kIncomingJournal = 5203;

// A report of one page with a title, as a template stored in REPORTS reads.
void loadOnePageReport(TReport& report)
{
    report.LoadFromBytes(QStringLiteral("<report scriptLanguage=\"C++Script\"><options name=\"Реєстр обходу\" "
                                        "author=\"Канцелярія\" versionMajor=\"1\"/><page paperWidth=\"210\" "
                                        "paperHeight=\"297\"><reportTitle height=\"30\"><text name=\"Title\" width=\"600\" "
                                        "height=\"30\">Реєстр обходу</text></reportTitle></page></report>")
                             .toUtf8());
}

// The answer numbers of the appeal seeded with its documents, as the appeals register opens them.
void answerNumbering(const TWalkPlace& place)
{
    ShowComplAnswerNumbering(place.Main, Variant(place.Records.value(QStringLiteral("printed.Appeal"))), place.Database);
}

// The preview of a report, as the report engine shows it, over the report built beforehand:
// the window shows its pages at once, and the walk asks its rules of the window, not of a build
// whose event loop runs between the pages.
void reportPreview(const TWalkPlace& place)
{
    TRoradozuroReportEngine engine(nullptr, place.Database, nullptr, AllExportFilters);
    loadOnePageReport(*engine.Report());
    engine.Report()->PrepareReport(true);
    ShowReportPreview(place.Main, engine.Report(), true, -1, true, true, engine.ExportPath(), engine.PreviewReadPath,
                      engine.PreviewWritePath, true, engine.OnReportNotify);
}

// The template designer, as the report engine's design action opens it.
void reportDesigner(const TWalkPlace& place)
{
    TRoradozuroReportEngine engine(nullptr, place.Database, nullptr, AllExportFilters);
    loadOnePageReport(*engine.Report());
    engine.ExecuteAction(TDBActionClass(typeid(TDBFModifyReport)), place.Main, TClearLastReport::Yes, -1);
}

// The information of a report, as the preview's command shows it.
void reportInfo(const TWalkPlace& place)
{
    TReport report;
    loadOnePageReport(report);
    TReportInfoForm info(place.Main, &report);
    info.exec();
}

// The options of the PDF export of a report, as the preview's export asks for them; the walk
// exports nothing.
void pdfExport(const TWalkPlace& place)
{
    TReport report;
    loadOnePageReport(report);
    TPDFExportFilter filter(nullptr);
    filter.ShowModal(&report, place.Main);
}

// The templates of the walk's journal, as the journal's editor opens them in its transaction,
// which the walk rolls back.
void templateSelector(const TWalkPlace& place)
{
    TBaseIdData journal;
    journal.Id = Variant(place.Journal);
    const std::unique_ptr<TIBTransaction> transaction = dbtest::StartTransaction(*place.Database);
    CreateDBExtForm<TReportTemplateSelectorForm>(journal, QStringLiteral("Журнал обходу"), place.Main, place.Database,
                                                 transaction.get())
        ->Execute();
    transaction->Rollback();
}

} // namespace

void AddPrintedRows(std::vector<TWindowRow>& table)
{
    // The print dialogs of the registers' cards: print and preview.
    {
        TWindowRow cards = card("RegisterCardReport", fromRegister(wcComplaintAccounting, typeid(TDBFPrint)), wcmPrint);
        // The phases of the card the components follow.
        cards.Keys = {{QKeySequence(Qt::ALT | Qt::Key_1), QStringLiteral("acForming")},
                      {QKeySequence(Qt::ALT | Qt::Key_2), QStringLiteral("acExecuting")},
                      {QKeySequence(Qt::ALT | Qt::Key_3), QStringLiteral("acExecuteResults")},
                      {QKeySequence(Qt::ALT | Qt::Key_4), QStringLiteral("acFormingAndExecuting")},
                      {QKeySequence(Qt::ALT | Qt::Key_5), QStringLiteral("acFull")}};
        table.push_back(cards);
    }
    // The printing selectors open on their choice of the records to print.
    table.push_back(onEntry(card("AddControlCardRep",
                                 fromRegister(wcComplaintAccounting, QStringLiteral("acMakeAddControlCards")), wcmPrint),
                            "CurrentButton"));
    table.push_back(onEntry(
        card("CardsSelector", fromRegister(wcComplaintAccounting, QStringLiteral("acMakeAffair")), wcmPrint),
        "CurrentButton"));
    {
        TWindowRow incoming = card("IncomingRegisterCard", fromRegister(wcIncomingDocumentsAcc, typeid(TDBFPrint)), wcmPrint);
        incoming.FirstEntry = QStringLiteral("CurrentButton");
        incoming.Keys = {{QKeySequence(Qt::ALT | Qt::Key_1), QStringLiteral("acForming")},
                         {QKeySequence(Qt::ALT | Qt::Key_2), QStringLiteral("acExecuting")},
                         {QKeySequence(Qt::ALT | Qt::Key_3), QStringLiteral("acFull")}};
        table.push_back(incoming);
    }
    {
        // Its list of the appeal's documents, with its columns.
        TWindowRow numbering = card("ComplAnswerNumbering", answerNumbering, wcmPrint | kWindowState);
        numbering.GridCommands = true;
        numbering.SortManager = false;
        table.push_back(numbering);
    }
    // The report engine's windows.
    {
        TWindowRow preview = card("ReportPreview", reportPreview, kWindowState);
        preview.Keys = {{QKeySequence(Qt::CTRL | Qt::Key_P), QStringLiteral("acPrint")},
                        {QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("acSaveReport")},
                        {QKeySequence(Qt::CTRL | Qt::Key_E), QStringLiteral("acExportReport")},
                        {QKeySequence(Qt::CTRL | Qt::Key_F), QStringLiteral("acSearch")},
                        {QKeySequence(Qt::CTRL | Qt::Key_T), QStringLiteral("acOutline")},
                        {QKeySequence(Qt::CTRL | Qt::Key_M), QStringLiteral("acMenu")},
                        {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_I), QStringLiteral("acReportInfo")},
                        {QKeySequence(Qt::Key_F4), QStringLiteral("acEditPage")},
                        {QKeySequence(Qt::Key_F6), QStringLiteral("acAddPage")},
                        {QKeySequence(Qt::Key_F8), QStringLiteral("acDelPage")}};
        // Its preview component hands the focus on to its page area.
        preview.FirstEntry = QStringLiteral("PageArea");
        // The zoom box: three digits at most, "%" only after them; Enter applies the scale, and
        // an empty box shows the page at 100 %.
        preview.ComboTyping = {{QStringLiteral("ZoomBox"), QStringLiteral("1a2b34"), QStringLiteral("123"), true,
                                QStringLiteral("123%"), 123},
                               {QStringLiteral("ZoomBox"), QStringLiteral("12%"), QStringLiteral("12"), false, {}, -1},
                               {QStringLiteral("ZoomBox"), QString(), QString(), true, QStringLiteral("100%"), 100}};
        preview.Scale = [](QWidget* window) {
            auto* view = window->findChild<TReportPreview*>();
            return view ? int(std::lround(view->Zoom() * 100)) : -1;
        };
        // The outline or the thumbnails beside the pages, hidden until asked for; neither collapses.
        preview.Splitters = {{QStringLiteral("OutlineSplitter"), 0, 0}};
        table.push_back(preview);
    }
    {
        TWindowRow info = card("ReportInfo", reportInfo, 0);
        info.FirstEntry = QStringLiteral("CloseButton");
        table.push_back(info);
    }
    table.push_back(onEntry(card("PDFExport", pdfExport, 0), "AllPagesButton"));
    {
        TWindowRow templates = card("ReportTemplateSelector", templateSelector, kListWindow | kWindowState | wcmActivateGrid);
        templates.GridCommands = true;
        templates.FirstEntry = QStringLiteral("ReportsGrid");
        // Its settings path is empty: there is nothing its reset could bring back.
        templates.KeepsState = false;
        templates.Keys = {{QKeySequence(Qt::Key_F7), QStringLiteral("acChangeTemplateType")},
                          {QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("acCommit")}};
        table.push_back(templates);
    }
    table.push_back(card("ReportDesigner", reportDesigner, 0));
}

void SeedPrintedRecords(TWalkPlace& place)
{
    auto tr = dbtest::StartTransaction(*place.Database);
    // An appeal of a journal of its own, with two documents it answers.
    dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                       "VALUES (:I, 'ДВ', 'Друк обходу')"),
                   {kPrintedJournal});
    const int appeal = dbtest::Scalar(*tr, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                          "DECLARANT_NAME) VALUES (:J, '2026-04-10 10:00', 7, 'Відповідач') "
                                                          "RETURNING COMPLAINT_ID"),
                                       {kPrintedJournal})
                           .toInt();
    for (const char* number : {"А-1", "Б-2"})
        dbtest::Scalar(*tr, QStringLiteral("INSERT INTO OBTAINING_WAYS (COMPLAINT_ID, DOC_DATE, DOC_NUM, CORRESPONDENT_NAME, "
                                           "IS_PRINTED) VALUES (:A, '2026-04-01', :N, 'Кореспондент', 1)"),
                       {appeal, QString::fromUtf8(number)});
    // A template the journals may keep a copy of their own of.
    dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REPORTS (REPORT_ID, REPORT_SYS_CODE, REPORT_NAME, PERSONALIZABLE) "
                                       "VALUES (5202, 'WALKRCC', 'Картка обходу', 1)"));
    // Two reports whose parameters the settings of the parametrised reports list.
    for (const auto& [report, code, name] : {std::tuple{5203, "WALKPR1", "Звіт з параметром"},
                                             std::tuple{5204, "WALKPR2", "Другий звіт з параметром"}}) {
        dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REPORTS (REPORT_ID, REPORT_SYS_CODE, REPORT_NAME) VALUES (:I, :C, :N)"),
                       {report, QString::fromLatin1(code), QString::fromUtf8(name)});
        dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REPORT_PARAMS_INFO (REPORT_ID, ORDINAL_PARAM_NUM, REPORT_PARAM_TYPE, "
                                           "PARAM_NAME) VALUES (:R, 1, 0, 'Підписант')"),
                       {report});
    }
    // A journal of incoming documents with a document, whose card the incoming register prints.
    dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                       "REG_JOURNAL_TYPE) VALUES (:I, 'ДВХ', 'Вхідні друку', 1)"),
                   {kIncomingJournal});
    dbtest::Scalar(*tr, QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, INCOMING_DOC_NUM, "
                                       "DOC_FILLING_PHASE, DOC_CONTENT, DOC_TYPE_ID, NOMENCLATURE_ID) VALUES (:J, "
                                       "CURRENT_TIMESTAMP, 1, 1, 'Лист', 5106, 5107)"),
                   {kIncomingJournal});
    tr->Commit();
    place.Records.insert(QStringLiteral("printed.Appeal"), appeal);
    // The incoming register opens on that journal.
    auto store = CreateRegistryController(nullptr, false);
    if (store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("IncomingDocAccounting"), false), true)) {
        store->WriteInteger(QStringLiteral("LastJournalId"), kIncomingJournal);
        store->WriteString(QStringLiteral("LastJournals"), QString::number(kIncomingJournal));
    }
}

} // namespace windowtable
