/*
 * Turns queries and report templates into a register's printouts. PrintDocumentInfo and
 * PrintDocumentsRegistry each open a TRun, which owns the queries and their read transaction, add
 * data sets to an engine from NewEngine, load the template and run the chosen action. While the
 * engine runs, the template's scripts call back into ReportUserFunction, which answers from the
 * queries the run has placed in the printer's pointers, so a printer serves one run at a time.
 * RunTwoSidedCards drives the front and underside of cards and relies on the printed flag that the
 * engine's notification raises. The free functions at the end connect a register's form and
 * dialogs to the printer.
 */
#include "reports/engine/DocumentRegisterPrinter.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/HRTimer.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "registers/DocumentIdList.h"
#include "platform/IBError.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "reports/engine/CardsSelector.h"
#include "reports/engine/DocumentAddProperty.h"
#include "reports/engine/Periodselectorrep.h"
#include "reports/engine/Reportsengine.h"
#include "shell/Clientactions.h"
#include "shell/Windowdispatcher.h"
#include "reports/engine/Rsr.h"

#include <QCoreApplication>

namespace {

// A stopwatch started before a report's data is prepared, where the counter can be read.
struct TPreparationTime {
    THRTimer timer;
    // The initializer reads timer, so this member has to stay declared after it.
    bool started = timer.Available && timer.StartTimer();
    // Answers -1.0 when the counter is not available or did not start, which is the value execute
    // takes as not measured.
    double Elapsed() { return started ? timer.ReadTimer() : -1.0; }
};

}

// The dialog pointer is kept in the report's error handler after this returns, so the dialog has
// to outlive the engine's last action.
bool LoadRegisterTemplate(TRoradozuroReportEngine& engine, QWidget* dialog, const QString& code, const Variant& suffix,
                          int mode)
{
    if (engine.LoadTemplate(code, suffix, mode)) {
        // A preparation or preview error reaches the user over the dialog, not only the log.
        engine.Report()->OnReportError = [dialog](const QString& message) { ShowMessageBox(dialog, message, MB_OK | MB_ICONERROR); };
        return true;
    }
    // A load can fail without a text; the caller then gets false and the user sees no message.
    const QString text = engine.GetErrorText();
    if (!text.isEmpty())
        ShowMessageBox(dialog, text, MB_OK | MB_ICONERROR);
    return false;
}

const QStringList& PrintReadParams()
{
    // Built once and shared by reference. With nowait a lock conflict raises an error at once
    // instead of blocking the dialog, and rec_version reads the last committed version of a row
    // that another transaction is changing.
    static const QStringList params{QStringLiteral("read"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                    QStringLiteral("nowait")};
    return params;
}

const QStringList& PrintWriteParams()
{
    // Differs from the read set only in its first word; a transaction started with "read" would
    // refuse the log entries.
    static const QStringList params{QStringLiteral("write"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                    QStringLiteral("nowait")};
    return params;
}

int DocumentIdCount(const QString& ids)
{
    // Counts the items SplitIdList finds, so "12,15,20" gives 3. PrintDocumentInfo uses the count
    // to decide whether the one-journal check is needed.
    QStringList items;
    SplitIdList(ids, &items);
    return int(items.size());
}

void CommitIfActive(TIBTransaction* transaction)
{
    // Accepts null and a transaction that is not started, so cleanup code can call it without
    // knowing how far the work got.
    if (transaction && transaction->InTransaction())
        transaction->Commit();
}

void RollbackIfActive(TIBTransaction* transaction)
{
    if (transaction && transaction->InTransaction())
        transaction->Rollback();
}

std::vector<TDocumentInfoDetail> DocumentTaskInfoDetails(const QString& idField)
{
    // With idField "COMPLAINT_ID" the first statement ends in (:REG_JOURNAL_TYPE,:COMPLAINT_ID,1),
    // its parameters named after fields of the master row. TasksData leaves Master at -1 and so
    // follows DocData; TaskPartsData has 0, the position of TasksData in this list. A register
    // that puts details of its own in front has to shift that index.
    return {{QStringLiteral("TasksData"), QStringLiteral("SELECT * FROM COMPL$GETDOCTASKSREPORT(:REG_JOURNAL_TYPE,:%1,1)").arg(idField)},
            {QStringLiteral("TaskPartsData"), QStringLiteral("SELECT * FROM COMPL$GETDOCTASKPARTSREPORT(:TASK_ID,:TASK_TYPE)"), 0}};
}

void OpenCardsList(TIBQuery& cards, const QString& ids, std::int32_t reverse)
{
    // Closed first, because the statement text is replaced and the same query is opened again for
    // each side of the cards.
    cards.Close();
    cards.SetSQLText(QStringLiteral("SELECT * FROM SYS$GETINTEGERLISTITEMS(:CARDSIDSTR,',',:REVERSE)"));
    cards.ParamByName(QStringLiteral("CARDSIDSTR")).SetAsString(ids);
    cards.ParamByName(QStringLiteral("REVERSE")).SetAsInteger(reverse);
    cards.Open();
}

// Leaves the entries in the statement's transaction, which is still running on return; ending it
// is the caller's part. The statement must have a transaction assigned.
void WritePrintedCardsLog(TIBQuery& statement, TIBQuery& cards, const std::function<void(std::int32_t reverse)>& openCards,
                          const QString& logSql, const std::function<void(TIBQuery&)>& bind)
{
    // Both queries are closed and the running transaction is ended before its parameters change: a
    // transaction's access mode is fixed when it starts, so the write mode applies only from the
    // next start.
    cards.Close();
    statement.Close();
    CommitIfActive(statement.Transaction());
    statement.Transaction()->Params() = PrintWriteParams();
    statement.SetSQLText(logSql);
    // Parameters that are the same for the whole list are bound once here; the loop below changes
    // only ITEM.
    if (bind)
        bind(statement);
    // Reopens the list that was closed above, with 0 for the list's own order. An empty list
    // writes no entry.
    openCards(0);
    for (cards.First(); !cards.Eof(); cards.Next()) {
        statement.ParamByName(QStringLiteral("ITEM")).SetValue(cards.Fields(0).Value());
        statement.ExecSQL();
    }
}

// The constructor also empties the remembered script answers, so a new printout does not show
// values read for an earlier one.
TDocumentRegisterPrinter::TRun::TRun(TDocumentRegisterPrinter& printer) : printer_(printer), transaction(printer.context_.Database)
{
    transaction.Params() = PrintReadParams();
    printer_.answers_.clear();
}

TDocumentRegisterPrinter::TRun::~TRun()
{
    // The printer's pointers refer to queries owned by this run. They are cleared before the
    // queries are freed, so a script call outside a run finds null and gets an Empty answer
    // instead of reaching a freed query.
    printer_.addPropertyQuery_ = nullptr;
    printer_.questionsListQuery_ = nullptr;
    printer_.tasksListQuery_ = nullptr;
    printer_.executivesListQuery_ = nullptr;
    printer_.signaturesQuery_ = nullptr;
    printer_.mailingListQuery_ = nullptr;
    printer_.answers_.clear();
    // The queries go before the rollback because they work on this transaction. After a path that
    // has already committed, the rollback finds nothing active and does nothing.
    queries.clear();
    RollbackIfActive(&transaction);
}

// The returned pointer stays valid when more queries are added: the vector may move its
// unique_ptrs, but the queries themselves stay where they are. The run keeps ownership.
TIBQuery* TDocumentRegisterPrinter::TRun::add(const QString& sql)
{
    queries.push_back(std::make_unique<TIBQuery>(printer_.context_.Database, &transaction));
    queries.back()->SetSQLText(sql);
    return queries.back().get();
}

TDocumentRegisterPrinter::TDocumentRegisterPrinter(TRegisterPrintContext context, TDocumentRegisterReports reports)
    : context_(std::move(context)), reports_(std::move(reports))
{
}

TDocumentRegisterPrinter::~TDocumentRegisterPrinter() = default;

// The callbacks set here capture this, so the printer has to outlive the engine it returns.
std::unique_ptr<TRoradozuroReportEngine> TDocumentRegisterPrinter::NewEngine(bool withNotification)
{
    auto engine = std::make_unique<TRoradozuroReportEngine>(nullptr, context_.Database, nullptr, AllExportFilters);
    engine->WindowCode = reports_.WindowCode;
    engine->Report()->OnUserFunction = [this](const QString& name, const QList<Variant>& arguments) {
        return ReportUserFunction(name, arguments);
    };
    AddDocumentAddPropertyFunction(*engine->Report());
    // The same emptiness tests stand in addEveryPrintoutFunctions. Keep the two in step: a
    // function declared here without its query there would answer Empty to the scripts.
    if (!reports_.SignaturesSql.isEmpty())
        engine->Report()->AddFunction(QStringLiteral("function GetDocumentSignaturesList(DocumentId: Integer; SignTypes: Integer; "
                                                     "NameFormat: String; MaxItems: Integer): String"),
                                      Rsr::_strAddDocProperties, Rsr::_strGetDocumentSignaturesList);
    if (!reports_.MailingListSql.isEmpty())
        engine->Report()->AddFunction(QStringLiteral("function GetDocumentListserv(DocumentId: Integer): String"),
                                      Rsr::_strAddDocProperties, Rsr::_strGetDocumentListserv);
    // Without this handler nothing raises ReportPrinted while the engine prints, so an engine
    // meant for PrintTwoSidedCards is made with true.
    if (withNotification)
        engine->OnReportNotify = [this](std::int32_t action, const QString& target, QIODevice* pages, std::int32_t flag,
                                        const QString& text) { ReportPrintNotification(action, target, pages, flag, text); };
    return engine;
}

// Has to run before the engine's action, since the scripts reach these queries through the
// printer's pointers.
void TDocumentRegisterPrinter::addEveryPrintoutFunctions(TRun& run)
{
    addPropertyQuery_ = run.add(DocumentAddPropertySql());
    if (!reports_.SignaturesSql.isEmpty())
        signaturesQuery_ = run.add(reports_.SignaturesSql);
    if (!reports_.MailingListSql.isEmpty())
        mailingListQuery_ = run.add(reports_.MailingListSql);
}

bool TDocumentRegisterPrinter::loaded(TRoradozuroReportEngine& engine, QWidget* dialog, const QString& code,
                                      const Variant& suffix, int mode)
{
    return LoadRegisterTemplate(engine, dialog, code, suffix, mode);
}

bool TDocumentRegisterPrinter::execute(TRoradozuroReportEngine& engine, TDBActionClass actionClass, double elapsed)
{
    // The hook runs after the template is loaded and directly before the action, so what it sets
    // on the engine is not replaced by the load.
    if (context_.PrepareEngine)
        context_.PrepareEngine(engine);
    return engine.ExecuteAction(actionClass, nullptr, TClearLastReport::Yes, elapsed);
}

bool TDocumentRegisterPrinter::PrintTwoSidedCards(TRoradozuroReportEngine& engine, QWidget* dialog, TDBActionClass actionClass,
                                                  const TTwoSidedCards& cards)
{
    // ReportPrinted is passed by reference: the notification raises the same variable that
    // RunTwoSidedCards lowers and reads around each side.
    return RunTwoSidedCards(engine, dialog, actionClass, cards, ReportPrinted, context_.PrepareEngine);
}

// The pages query has to be open on the cards' list already, or be opened by cards.OpenCards,
// since nothing here opens it.
bool TDocumentRegisterPrinter::printCards(TRun& run, const QString& pagesName, TIBQuery& data, QWidget* dialog,
                                          TDBActionClass actionClass, const TTwoSidedCards& cards)
{
    TIBQuery& pages = *context_.WriteQuery->Query();
    auto engine = NewEngine(true);
    engine->AddDataSet(pagesName, &pages, true);
    // With the pages as its master, Data follows the current card, so the query can take its
    // parameters from the page row.
    engine->DataSet(engine->AddDataSet(QStringLiteral("Data"), &data, true))->SetMasterSource(&pages);
    const bool result = PrintTwoSidedCards(*engine, dialog, actionClass, cards);
    // The engine's data sets refer to both queries, so the engine is destroyed before the pages
    // are closed and the transactions committed.
    engine.reset();
    pages.Close();
    CommitIfActive(&run.transaction);
    CommitIfActive(context_.WriteQuery->Transaction());
    return result;
}

bool TDocumentRegisterPrinter::runFailed(TRun& run, QWidget* dialog, const EIBError& error)
{
    // The pages are closed and both transactions rolled back before the error is shown, so none
    // stays open while the user reads the message.
    context_.WriteQuery->Query()->Close();
    RollbackIfActive(&run.transaction);
    databaseError(dialog, error);
    return false;
}

bool RunTwoSidedCards(TRoradozuroReportEngine& engine, QWidget* dialog, TDBActionClass actionClass, const TTwoSidedCards& cards,
                      bool& printed, const std::function<void(TRoradozuroReportEngine&)>& prepare)
{
    TReport& report = *engine.Report();
    // Compares with the exact class TDBFPrint; a preview or an export is not printing here and
    // skips the printer dialog and the stop for unprinted cards.
    const bool printing = actionClass == TDBActionClass(typeid(TDBFPrint));
    // The file the front was printed into and the pages it holds there: an underside bound for
    // the same file (it takes the front's print options) is written after them, not over them.
    QString frontFile;
    std::vector<TPreparedPage> frontPages;
    // One side's action, with whether it reached a printer.
    const auto runSide = [&](bool back) {
        // The flag is lowered so that this side is judged alone, then joined with the earlier
        // value. When the front printed and the underside did not, SidePrinted is not called for
        // the underside, yet printed ends as true and the log is still due.
        const bool before = printed;
        printed = false;
        // Called before the output file name is read, because the hook may decide where the print
        // goes.
        if (prepare)
            prepare(engine);
        const QString file = report.PrintOptions().OutputFileName;
        bool ran = false;
        // Applies only to an underside going to the very file that holds the front; a real printer
        // has an empty file name and takes the ordinary action below.
        if (back && printing && !file.isEmpty() && file == frontFile) {
            ran = report.PrepareReport(true);
            if (ran)
                report.PrintAfter(frontPages);
        } else {
            ran = engine.ExecuteAction(actionClass, nullptr, TClearLastReport::Yes, -1.0);
        }
        // Remembered only for a front that was really printed to a file. After a cancelled front,
        // frontFile stays empty and the underside is run as usual.
        if (!back && printing && printed && !file.isEmpty()) {
            frontFile = file;
            frontPages = report.PrintedPages();
        }
        if (printed && cards.SidePrinted)
            cards.SidePrinted(back);
        printed = before || printed;
        return ran;
    };
    const auto copiesAndDialog = [&] {
        // The copies are set before the dialog, so the dialog opens with the cards' number and the
        // user can still change it.
        if (printing || actionClass == TDBActionClass(typeid(TDBFPrintPreview)))
            report.PrintOptions().Copies = cards.Copies;
        if (!printing)
            return true;
        // A cancelled dialog stops the run before this side is printed.
        if (cards.PrintDialog && !engine.ShowPrintDialog(dialog, &report, 1))
            return false;
        // Pending events, such as repaints after the dialog has closed, are handled before the
        // printing starts.
        QCoreApplication::processEvents();
        // The choice has been made by now, so the print action must not ask a second time.
        report.PrintOptions().ShowDialog = false;
        return true;
    };
    // Every exit after a side that reached a printer writes the log, or only a completed run
    // where the cards ask so.
    const auto finish = [&](bool result) {
        // If the front printed and the underside's template then fails to load, result is false:
        // the log is written by default and left out with LogOnlyCompleted. With no printed side
        // there is no log either way.
        if (printed && cards.Log && (result || !cards.LogOnlyCompleted))
            cards.Log();
        return result;
    };
    if (cards.Front) {
        // Returns directly instead of through finish, since no side has run and there is nothing
        // to log.
        if (!LoadRegisterTemplate(engine, dialog, cards.FrontCode, cards.Journal, DefaultTemplateMode))
            return false;
        // Applied after the load, because the options belong to the report and would otherwise be
        // the loaded template's. The copies are set again further down, so a kept number does not
        // override cards.Copies.
        if (cards.KeptOptions && cards.KeptOptions->has_value())
            report.PrintOptions() = **cards.KeptOptions;
        if (cards.SetVariables)
            cards.SetVariables(report, false);
        cards.OpenCards(0);
        if (!copiesAndDialog())
            return false;
        if (!runSide(false))
            return finish(false);
        // Saved after the front has run, so the next run starts with the printer and settings the
        // user picked in the dialog.
        if (cards.KeptOptions)
            *cards.KeptOptions = report.PrintOptions();
        // Checked before the turn-over question, so the user is not asked to turn sheets that were
        // not printed.
        if (printing && cards.StopUnlessPrinted && !printed)
            return finish(cards.UnprintedResult);
        // Declining to turn the stack counts as a completed run: the answer is true and the log is
        // written even with LogOnlyCompleted.
        if (!cards.Underside || ShowMessageBox(dialog, Rsr::_msgOverturnPage, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
            return finish(true);
    }
    // Copied before the underside's template is loaded into the same report, and put back after
    // it, so the underside goes to the same printer with the same settings.
    const TPrintOptions front = report.PrintOptions();
    // The underside belongs to the same journal as the front: its template is looked up with the
    // journal as suffix too, unless the cards give it a suffix of its own.
    if (!LoadRegisterTemplate(engine, dialog, cards.BackCode, cards.BackSuffix.value_or(cards.Journal), cards.BackMode))
        return finish(false);
    if (cards.SetVariables)
        cards.SetVariables(report, true);
    report.PrintOptions() = front;
    // BackReverse lets the underside take the cards in the opposite order: a front printed as 1,
    // 2, 3 can be followed by 3, 2, 1 for a turned stack.
    cards.OpenCards(cards.BackReverse);
    // An underside printed alone has had no copies set and no dialog shown yet; after a front,
    // both are already in the restored options.
    if (!cards.Front && !copiesAndDialog())
        return finish(false);
    if (cards.Front && printing) {
        QCoreApplication::processEvents();
        report.PrintOptions().ShowDialog = false;
    }
    return finish(runSide(true));
}

// Rolls back only the write query's transaction; the run's own is left to runFailed or to the end
// of TRun. A code of 0 falls back to the register's window code.
void TDocumentRegisterPrinter::databaseError(QWidget* dialog, const EIBError& error, std::int32_t code)
{
    RollbackIfActive(context_.WriteQuery->Transaction());
    ProcessDatabaseError(context_.DataModule, error, code != 0 ? code : reports_.WindowCode, dialog, {}, true);
}

bool TDocumentRegisterPrinter::journalsOf(QWidget* dialog, const QString& condition, bool withFilters)
{
    TIBQuery& q = *context_.WriteQuery->Query();
    q.Close();
    // With the alias "C" this asks for COUNT(DISTINCT C.REG_JOURNAL_ID), without an order because
    // a single number comes back.
    q.SetSQLText(context_.BuildQueryText(QStringLiteral("COUNT(DISTINCT %1) AS RESULT").arg(field(QStringLiteral("REG_JOURNAL_ID"))),
                                         false, 0, withFilters, false, condition));
    context_.SetQueryParams(q);
    q.Open();
    // A count of 0 or 1 passes. When the condition admits no document at all, PrintDocumentInfo
    // notices it later by its empty pages.
    const bool several = !q.IsEmpty() && q.Fields(0).AsInteger() > 1;
    q.Close();
    if (several)
        ShowMessageBox(dialog, Rsr::_strMultiJournalReportError, MB_OK | MB_ICONERROR);
    return !several;
}

// Uses two transactions: the chosen ids and the pages go through the write query, the document's
// data through the run. The run is declared outside the try block, so it is still alive when an
// error is handled and is freed after the engine.
bool TDocumentRegisterPrinter::PrintDocumentInfo(QWidget* dialog, TDBActionClass actionClass, const QString& chosen)
{
    ReportPrinted = false;
    // Only the integers of the choice reach the statements; a choice without any prints nothing.
    const QString ids = IntegerListText(chosen);
    TIBQuery& pages = *context_.WriteQuery->Query();
    TRun run(*this);
    // The step that fails names itself to the error's handler.
    std::int32_t code = reports_.JournalsCheckCode;
    try {
        // The list is stored through the write query's transaction, the same one in which the
        // journal check and the pages statement then use the condition.
        const QString condition = StoreIdListCondition(context_.WriteQuery->Transaction(), field(reports_.IdField), ids);
        if (condition.isEmpty())
            return false;
        // A single document cannot belong to several journals, so the extra query is made only
        // from two ids on.
        if (DocumentIdCount(ids) > 1 && !journalsOf(dialog, condition, reports_.InfoUnderFilters)) {
            CommitIfActive(context_.WriteQuery->Transaction());
            return false;
        }
        code = reports_.PagesCode;
        pages.SetSQLText(context_.BuildQueryText(field(QStringLiteral("REG_JOURNAL_ID")) + QLatin1Char(',') + field(reports_.IdField),
                                                 true, 0, reports_.InfoUnderFilters, false, condition));
        context_.SetQueryParams(pages);
        pages.Open();
        // From here on an error is reported under the window's code, as databaseError replaces 0
        // with it.
        code = 0;
        if (pages.IsEmpty()) {
            pages.Close();
            CommitIfActive(context_.WriteQuery->Transaction());
            return false;
        }
        TIBQuery* doc = run.add(reports_.InfoSql);
        // Filled in the order of InfoDetails, so that a detail's Master index finds its query
        // here.
        std::vector<TIBQuery*> details;
        for (const TDocumentInfoDetail& detail : reports_.InfoDetails)
            details.push_back(run.add(detail.Sql));
        TIBQuery* user = run.add(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
        addEveryPrintoutFunctions(run);
        TPreparationTime preparation;
        // Preparing every query now, those of the script functions included, makes the server
        // reject a faulty statement before an engine or template is loaded.
        for (const auto& q : run.queries)
            q->Prepare();
        user->Open();
        auto engine = NewEngine(true);
        engine->AddDataSet(QStringLiteral("Pages"), &pages, true);
        engine->DataSet(engine->AddDataSet(QStringLiteral("DocData"), doc, true))->SetMasterSource(&pages);
        for (std::size_t i = 0; i < details.size(); ++i) {
            const TDocumentInfoDetail& detail = reports_.InfoDetails[i];
            // A detail with Master -1 follows the document; one with Master 0 follows the first
            // detail, as the task parts follow the tasks.
            engine->DataSet(engine->AddDataSet(detail.Name, details[i], true))
                ->SetMasterSource(detail.Master < 0 ? doc : details[std::size_t(detail.Master)]);
        }
        engine->AddDataSet(QStringLiteral("UserInfo"), user, true);
        pages.First();
        // The first page's journal can stand for all pages, because documents of several journals
        // were turned away above. It is the suffix that picks the template.
        const Variant journal = pages.FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value();
        bool result = false;
        // The stopwatch is read only after the template has loaded, so the elapsed time covers
        // preparing the queries and loading the template.
        if (loaded(*engine, dialog, reports_.InfoCode, journal, DefaultTemplateMode))
            result = execute(*engine, actionClass, preparation.Elapsed());
        engine.reset();
        pages.Close();
        CommitIfActive(context_.WriteQuery->Transaction());
        return result;
    } catch (const EIBError& error) {
        // The engine has already been destroyed by the unwinding, so the pages can be closed
        // before databaseError rolls back their transaction.
        pages.Close();
        databaseError(dialog, error, code);
        return false;
    }
}

// Takes documents from start up to but not including stop, so today and tomorrow at midnight give
// exactly today's. It reads only through the run's transaction and leaves the write query alone.
// SetCurrentJournal has to be called beforehand.
bool TDocumentRegisterPrinter::PrintDocumentsRegistry(QWidget* dialog, TDBActionClass actionClass, TDateTime start,
                                                      TDateTime stop)
{
    ReportPrinted = false;
    TRun run(*this);
    try {
        TIBQuery* header = run.add(QStringLiteral("SELECT * FROM COMPL$GETDOCSREGISTRYHEADERINFO(:REGJOURNALID)"));
        header->ParamByName(QStringLiteral("REGJOURNALID")).SetValue(context_.CurrentJournal);
        header->Open();
        // A journal without a header row counts as 0, which leads to the order by day below.
        const int params = header->IsEmpty() ? 0 : VarToIntDef(header->FieldByName(QStringLiteral("REG_JOURNAL_PARAMS")).Value(), 0);
        const QString date = field(reports_.DateField);
        // With bit 64 set the rows follow the full date and time; otherwise the time is cut off
        // and NumberOrder decides within a day. For number 7 at 10:00 and number 8 at 09:00 the
        // first gives 8, 7 and the second 7, 8.
        const QString order = (params & 64) ? date : QStringLiteral("CAST(%1 AS DATE)").arg(date);
        const QString a = reports_.Alias;
        TIBQuery* data = run.add(QStringLiteral("SELECT %1.* FROM %2 %1 WHERE %1.REG_JOURNAL_ID=:REGJOURNALID AND "
                                                "%3>=:STARTDATE AND %3<:STOPDATE ORDER BY %4,%5")
                                     .arg(a, reports_.RegistryView, date, order, reports_.NumberOrder));
        data->ParamByName(QStringLiteral("REGJOURNALID")).SetValue(context_.CurrentJournal);
        data->ParamByName(QStringLiteral("STARTDATE")).SetAsDateTime(start);
        data->ParamByName(QStringLiteral("STOPDATE")).SetAsDateTime(stop);
        TIBQuery* user = run.add(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
        // The header is left out because it is already open: its parameters were needed to build
        // the data statement.
        std::vector<TIBQuery*> prepared{data, user};
        // The pointer set here also decides below whether the function is declared to the
        // template, and in askUserFunction whether it is answered.
        if (!reports_.QuestionsListSql.isEmpty())
            prepared.push_back(questionsListQuery_ = run.add(reports_.QuestionsListSql));
        if (!reports_.TasksListSql.isEmpty())
            prepared.push_back(tasksListQuery_ = run.add(reports_.TasksListSql));
        if (!reports_.ExecutivesListSql.isEmpty())
            prepared.push_back(executivesListQuery_ = run.add(reports_.ExecutivesListSql));
        // Marks where the queries of the common functions begin, so the loop adds just those to
        // the list and none of the earlier ones twice.
        const std::size_t before = run.queries.size();
        addEveryPrintoutFunctions(run);
        for (std::size_t i = before; i < run.queries.size(); ++i)
            prepared.push_back(run.queries[i].get());
        TPreparationTime preparation;
        for (TIBQuery* q : prepared)
            q->Prepare();
        data->Open();
        user->Open();
        auto engine = NewEngine(false);
        const QString category = Rsr::_strAddDocProperties;
        if (questionsListQuery_)
            engine->Report()->AddFunction(QStringLiteral("function GetDocumentQuestionsList(DocumentId: Integer): String"),
                                          category, reports_.QuestionsListDescription);
        if (tasksListQuery_)
            engine->Report()->AddFunction(QStringLiteral("function GetDocumentTasksList(DocumentId: Integer; TasksTemplate: String = ''; "
                                                         "Params: Integer = 1): String"),
                                          category, Rsr::_strGetDocumentTasksList);
        if (executivesListQuery_)
            engine->Report()->AddFunction(QStringLiteral("function GetDocumentExecutivesList(DocumentId: Integer; Params: Integer = 25; "
                                                         "TaskDateFormat: String = ''): String"),
                                          category, Rsr::_strGetDocumentExecutivesList);
        engine->AddDataSet(QStringLiteral("Header"), header, true);
        engine->AddDataSet(QStringLiteral("Data"), data, true);
        engine->AddDataSet(QStringLiteral("UserInfo"), user, true);
        if (!loaded(*engine, dialog, reports_.RegistryCode, context_.CurrentJournal, DefaultTemplateMode))
            return false;
        // Set after the load, since the variables belong to the loaded report. Only these shown
        // values lose their time: a start of 14:30 appears as that day's midnight, while the query
        // still compares with 14:30.
        engine->Report()->Variables().Set(QStringLiteral("StartDate"), Variant(TDateTime(Trunc(start))));
        engine->Report()->Variables().Set(QStringLiteral("StopDate"), Variant(TDateTime(Trunc(stop))));
        return execute(*engine, actionClass, preparation.Elapsed());
    } catch (const EIBError& error) {
        // Rolled back here rather than left to the run's end, so the transaction is not open while
        // the error is shown.
        RollbackIfActive(&run.transaction);
        ProcessDatabaseError(context_.DataModule, error, reports_.WindowCode, dialog, {}, true);
        return false;
    }
}

// Repeated calls with equal arguments are answered from memory until the run ends. An Empty answer
// is remembered too; a call that throws is not.
Variant TDocumentRegisterPrinter::ReportUserFunction(const QString& name, const QList<Variant>& arguments)
{
    QString key = name;
    // Each argument adds a separator, its type and its text. The type keeps an integer 5 apart
    // from the text "5", and the separator keeps ("1", "23") apart from ("12", "3"). An Empty or
    // Null argument adds only the separator, so it differs from an empty string.
    for (const Variant& a : arguments)
        key += QChar(0x1F) + (a.IsEmptyOrNull() ? QString() : QString::number(int(a.VarType())) + u':' + a.ToString());
    if (const auto known = answers_.constFind(key); known != answers_.constEnd())
        return *known;
    const Variant answer = askUserFunction(name, arguments);
    answers_.insert(key, answer);
    return answer;
}

// A name counts only while its query exists in the current run; otherwise the call falls through
// to the Empty answer at the end.
Variant TDocumentRegisterPrinter::askUserFunction(const QString& name, const QList<Variant>& arguments)
{
    // Arguments the script left out are read as Empty, so a short list does not run past its end.
    const auto argument = [&](int index) { return index < arguments.size() ? arguments[index] : Variant(); };
    // Takes one column of the first row, or Empty without rows, and closes the query so that the
    // next call can set new parameters.
    const auto first = [](TIBQuery* query, const QString& column) {
        query->Open();
        const Variant value = query->IsEmpty() ? Variant() : query->FieldByName(column).Value();
        query->Close();
        return value;
    };
    if (name == QLatin1String("GETDOCUMENTQUESTIONSLIST") && questionsListQuery_) {
        questionsListQuery_->ParamByName(QStringLiteral("COMPLAINTID")).SetValue(argument(0));
        return first(questionsListQuery_, QStringLiteral("QUESTIONSLIST"));
    }
    if (name == QLatin1String("GETDOCUMENTTASKSLIST") && tasksListQuery_) {
        tasksListQuery_->ParamByName(QStringLiteral("ELEMENTID")).SetValue(argument(0));
        tasksListQuery_->ParamByName(QStringLiteral("TEMPLATE")).SetValue(StrToVariant(VarToStrDef(argument(1), QString())));
        // A register that gives TasksListSql must give TasksListType as well, because calling an
        // empty std::function throws. A missing or non-numeric third argument counts as 1.
        tasksListQuery_->ParamByName(QStringLiteral("TYPE")).SetAsInteger(reports_.TasksListType(VarToIntDef(argument(2), 1)));
        return first(tasksListQuery_, QStringLiteral("CONTENT"));
    }
    if (name == QLatin1String("GETDOCUMENTEXECUTIVESLIST") && executivesListQuery_) {
        executivesListQuery_->ParamByName(QStringLiteral("DOCUMENTID")).SetValue(argument(0));
        executivesListQuery_->ParamByName(QStringLiteral("FILTER")).SetValue(argument(1));
        executivesListQuery_->ParamByName(QStringLiteral("TASKDATETEMPLATE"))
            .SetValue(StrToVariant(VarToStrDef(argument(2), QString())));
        return first(executivesListQuery_, QStringLiteral("EXECUTIVES_LIST"));
    }
    if (name == QLatin1String("GETDOCUMENTLISTSERV") && mailingListQuery_) {
        mailingListQuery_->ParamByName(QStringLiteral("DOCUMENTID")).SetValue(argument(0));
        return first(mailingListQuery_, QStringLiteral("MAILING_LIST"));
    }
    if (name == QLatin1String("GETDOCUMENTSIGNATURESLIST") && signaturesQuery_) {
        signaturesQuery_->ParamByName(QStringLiteral("DOCUMENTID")).SetValue(argument(0));
        signaturesQuery_->ParamByName(QStringLiteral("FILTER")).SetValue(argument(1));
        signaturesQuery_->ParamByName(QStringLiteral("NAMEFORMAT")).SetValue(argument(2));
        signaturesQuery_->ParamByName(QStringLiteral("MAXITEMS")).SetValue(argument(3));
        return first(signaturesQuery_, QStringLiteral("SIGNATURES_LIST"));
    }
    if (name == QLatin1String("GETDOCUMENTADDPROPERTY") && addPropertyQuery_)
        return DocumentAddPropertyValue(*addPropertyQuery_, arguments);
    return {};
}

void TDocumentRegisterPrinter::ReportPrintNotification(std::int32_t action, const QString&, QIODevice*, std::int32_t flag,
                                                       const QString&)
{
    // This only raises the flag; the print callbacks and each side of a card run lower it
    // themselves.
    if (action == rnPrinted && flag == 0)
        ReportPrinted = true;
}

// CurrentJournal is not filled here and has to be set on the printer before the registry is
// printed. The callbacks hold the form by pointer, so the form must outlive the context.
TRegisterPrintContext FormPrintContext(TDBExtForm* form, TEXIBQuery* writeQuery,
                                       const std::function<void(TRoradozuroReportEngine&)>* prepare)
{
    TRegisterPrintContext context;
    context.Register = form;
    context.Database = form->Database;
    context.DataModule = form->LocalDataModule;
    context.WriteQuery = writeQuery;
    context.BuildQueryText = [form](const QString& fields, bool order, int kind, bool filters, bool allJoins,
                                    const QString& extra) {
        return form->BuildQueryText(fields, order ? TOrderBy::With : TOrderBy::Without, TQueryKind::FromCode(kind),
                                    filters ? TFilterConditions::With : TFilterConditions::Without,
                                    allJoins ? TJoins::All : TJoins::OfVisibleColumns, extra);
    };
    context.SetQueryParams = [form](TIBQuery& q) { form->SetQueryParams(&q, qkList, Variant(), Variant()); };
    // The pointer is captured, not the function behind it: a hook the register assigns later is
    // still found, and an empty one is skipped at each call. The pointed-to function must live as
    // long as the context.
    if (prepare)
        context.PrepareEngine = [prepare](TRoradozuroReportEngine& engine) {
            if (*prepare)
                (*prepare)(engine);
        };
    return context;
}

void FillRegisterCardsParams(TCardsSelectorParams& params, TDBExtForm* form, TDBExtGrid* grid, const QString& journals,
                             const QString& alias, const QString& idField, const QString& dateField,
                             const QString& numberField)
{
    InitCardsSelectorParams(params);
    const QString list = IntegerListText(journals);
    const QString field = alias + QStringLiteral(".REG_JOURNAL_ID");
    // With alias "C" and no journals the condition becomes C.REG_JOURNAL_ID IS NULL rather than
    // being left out, which would offer the documents of every journal.
    params.BaseCondition = list.isEmpty() ? field + QStringLiteral(" IS NULL") : MakeInCondition(QString(), field, list);
    params.Grid = grid;
    params.DateField = dateField;
    params.IdField = idField;
    params.NumberField = numberField;
    params.Alias = alias;
    params.QueryTextBuilder = FormQueryTextBuilder(form);
    params.QueryParamsSetter = FormQueryParamsFiller(form);
    params.QueryFlags = qkList;
}

// Command classes other than these two open nothing. For the cards dialog the caller's record is
// changed: its PrintRoutine is replaced.
void ShowDocumentReportDialog(TDBExtForm* form, TDBActionClass actionClass, TCardsSelectorParams& cards,
                              const QString& registryCaption, const std::function<TDocumentRegisterPrinter&()>& printer)
{
    if (actionClass == TDBActionClass(typeid(TDBFCommonDocInfo))) {
        // The printer getter is copied into the callback and called at each print, so the dialog
        // does not hold on to a printer from the moment it was opened.
        cards.PrintRoutine = [printer](QWidget* dialog, TDBActionClass chosen, const QString& ids) {
            return printer().PrintDocumentInfo(dialog, chosen, ids);
        };
        CreateDBExtForm<TCardsSelectorForm>(form, form->Database, cards)->Execute();
    } else if (actionClass == TDBActionClass(typeid(TDBFDocumentsRegistry))) {
        TReportPeriodParams params;
        InitReportPeriodParams(params);
        params.Caption = registryCaption;
        params.PrintRoutine = [printer](QWidget* dialog, TDBActionClass chosen, const TTerm& period) {
            return printer().PrintDocumentsRegistry(dialog, chosen, period.StartTerm, period.StopTerm);
        };
        params.Period.StartTerm = Date();
        // The registry excludes the stop itself, so tomorrow's midnight makes the preset period
        // cover the whole of today and nothing after it.
        params.Period.StopTerm = Date() + 1;
        CreateDBExtForm<TReportPeriodForm>(form, params)->Execute();
    }
}
