/*
 * Prints two-sided control cards and affair covers for appeals on top of the shared register
 * printer, which appealsReports() sets up with the appeals' columns, procedures and report codes.
 * Both methods reset ReportPrinted, narrow the given ids by the appeal's state through the
 * window's own query text, show a message when none is left and look at the journals, since the
 * templates are looked up by journal. The list of pages runs in the write query's transaction and
 * the report data in that of the run, so each can be committed without the other. Database errors
 * end in runFailed().
 */
#include "appeals/register/ComplaintsRegisterPrinting.h"

#include "appeals/register/Crsr.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "registers/DocumentIdList.h"
#include "platform/IBError.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "reports/engine/DocumentAddProperty.h"
#include "reports/engine/Reportsengine.h"
#include "reports/engine/Rsr.h"
#include "shell/ApplicationSettings.h"

#include <QCoreApplication>

namespace {

bool isClass(TDBActionClass actionClass, const std::type_info& type) { return actionClass == TDBActionClass(type); }

TDocumentRegisterReports appealsReports()
{
    TDocumentRegisterReports r;
    r.WindowCode = 0xB000;
    r.Alias = QStringLiteral("C");
    r.IdField = QStringLiteral("COMPLAINT_ID");
    r.DateField = QStringLiteral("COMPLAINT_DATE");
    r.NumberOrder = QStringLiteral("C.COMPLAINT_NUM,C.COMPLAINT_TALLY_NUM");
    r.InfoCode = QStringLiteral("CCINFOREP");
    r.InfoUnderFilters = true;
    r.InfoSql = QStringLiteral("SELECT * FROM COMPL$GETCOMPLAINTINFOREPORT(:COMPLAINT_ID)");
    // Built from IdField, which must therefore be set above.
    r.InfoDetails = DocumentTaskInfoDetails(r.IdField);
    r.RegistryCode = QStringLiteral("CCREGREP");
    r.RegistryView = QStringLiteral("RORADOZURO_PRINT_VIEW");
    r.TasksListSql = QStringLiteral("SELECT CONTENT FROM COMPL$GETCOMPLAINTCONTENT(:TYPE,:ELEMENTID,:TEMPLATE)");
    r.ExecutivesListSql =
        QStringLiteral("SELECT EXECUTIVES_LIST FROM COMPL$GETCQEXECUTIVESLIST(:DOCUMENTID,NULL,:FILTER,:TASKDATETEMPLATE)");
    r.QuestionsListSql = QStringLiteral("SELECT QUESTIONSLIST FROM COMPL$GETCOMPLAINTQUESTIONSLIST(:COMPLAINTID)");
    r.QuestionsListDescription = Crsr::_strGetDocumentQuestionsList;
    // Stores the function itself, so the shared printer can turn the dialog's options into the
    // procedure's type.
    r.TasksListType = DocumentTasksListType;
    return r;
}

} // namespace

int DocumentTasksListType(int params)
{
    // Moves the four option bits to the places the procedure expects, with bit 0 of the result set
    // in every case: option bits 0, 1, 2 and 3 become 16, 32, 8 and 128. Options 5 (bits 0 and 2)
    // give 1 + 16 + 8 = 25; higher option bits are ignored.
    return 1 + 16 * (params & 1) + 32 * ((params >> 1) & 1) + 8 * ((params >> 2) & 1) + 128 * ((params >> 3) & 1);
}

TComplaintsRegisterPrinter::TComplaintsRegisterPrinter(TRegisterPrintContext context)
    : TDocumentRegisterPrinter(std::move(context), appealsReports())
{
}

bool TComplaintsRegisterPrinter::PrintAddControlCards(QWidget* dialog, TDBActionClass actionClass,
                                                      const TAddControlCardsChoice& choice, const QString& ids)
{
    ReportPrinted = false;
    // Without ids the method prints a card tied to no appeal, for the window's current journal;
    // the state and journal checks are then skipped.
    const bool given = !ids.trimmed().isEmpty();
    TIBQuery& pages = *context_.WriteQuery->Query();
    TIBTransaction* pagesTransaction = context_.WriteQuery->Transaction();
    TRun run(*this);
    const TApplicationSettings& settings = GetApplicationSettings();
    try {
        Variant journal = context_.CurrentJournal;
        QString chosenIds;
        pages.Close();
        if (given) {
            // Only appeals in state 2 get a card. The ids are read back from the query, so
            // chosenIds holds those that passed the state test and follows the query's order, not
            // that of the argument.
            const QString condition = StoreIdListCondition(pagesTransaction, QStringLiteral("C.COMPLAINT_ID"), ids);
            pages.SetSQLText(context_.BuildQueryText(QStringLiteral("C.COMPLAINT_ID"), true, 0, true, false,
                                                     condition + QStringLiteral(" AND C.COMPLAINT_STATE=2")));
            context_.SetQueryParams(pages);
            pages.Open();
            if (pages.IsEmpty()) {
                // The query is closed and its transaction ended before the message, so neither
                // stays open while the user reads it.
                pages.Close();
                CommitIfActive(pagesTransaction);
                ShowMessageBox(dialog, DocumentIdCount(ids) < 2 ? Crsr::_strComplaintEM3 : Crsr::_strComplaintEM4, MB_OK | MB_ICONERROR);
                return false;
            }
            for (pages.First(); !pages.Eof(); pages.Next())
                AppendSQLPart(chosenIds, pages.Fields(0).AsString(), QStringLiteral(","), TPartPlacement::SeparatorBefore);
            pages.Close();
            CommitIfActive(pagesTransaction);
            const QString chosen = StoreIdListCondition(pagesTransaction, QStringLiteral("C.COMPLAINT_ID"), chosenIds);
            pages.SetSQLText(context_.BuildQueryText(QStringLiteral("DISTINCT C.REG_JOURNAL_ID"), false, 0, false, false, chosen));
            context_.SetQueryParams(pages);
            pages.Open();
            // All rows are fetched first because the count covers fetched rows only; a second
            // journal could otherwise go unnoticed.
            pages.FetchAll();
            if (pages.FetchedCount() > 1) {
                pages.Close();
                CommitIfActive(pagesTransaction);
                ShowMessageBox(dialog, Rsr::_strMultiJournalReportError, MB_OK | MB_ICONERROR);
                return false;
            }
            // Read before the query closes, and it replaces the current journal: the appeals' own
            // one decides the template and the data.
            journal = pages.FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value();
            pages.Close();
        }
        TIBQuery* data = run.add(QStringLiteral("SELECT * FROM COMPL$GETADDCONTROLPRINTDATA(:REGJOURNALID,:ITEM,:TASKFROMDATE,"
                                                ":TASKTODATE,:TASKSTAGESMASK,:TASKTYPESMASK)"));
        // A null journal is passed as 0.
        data->ParamByName(QStringLiteral("REGJOURNALID")).SetAsInteger(VarToIntDef(journal, 0));
        data->ParamByName(QStringLiteral("TASKFROMDATE")).SetValue(DateTimeToVariant(choice.TaskFrom));
        data->ParamByName(QStringLiteral("TASKTODATE")).SetValue(DateTimeToVariant(choice.TaskTo));
        data->ParamByName(QStringLiteral("TASKSTAGESMASK")).SetAsInteger(choice.TaskStagesMask);
        data->ParamByName(QStringLiteral("TASKTYPESMASK")).SetAsInteger(choice.TaskTypesMask);
        addPropertyQuery_ = run.add(DocumentAddPropertySql());
        // Reopens the page list for either side, with reverse set to 1 when the back sides are to
        // come in the opposite order. Without ids it yields one row with a null ITEM, since the
        // report needs a page to print. It captures locals by reference, so it must not outlive
        // this call.
        const auto openPages = [&](std::int32_t reverse) {
            if (given) {
                OpenCardsList(pages, chosenIds, reverse);
                return;
            }
            pages.Close();
            pages.SetSQLText(QStringLiteral("SELECT CAST(NULL AS INTEGER) AS ITEM FROM RDB$DATABASE"));
            pages.Open();
        };
        openPages(0);
        addPropertyQuery_->Prepare();
        TTwoSidedCards cards;
        cards.FrontCode = QStringLiteral("ADDC1");
        cards.BackCode = QStringLiteral("ADDC2");
        cards.Journal = journal;
        // The reverse side is looked up by the number 2, not by the journal: the row "ADDC2_2"
        // comes before the bare "ADDC2", whatever the journal of the front.
        cards.BackSuffix = Variant(2);
        cards.Copies = settings.ACCPrintSettings.CardsCopies;
        // The setting can suppress the dialog only when ids are given; a card without an appeal
        // always asks.
        cards.PrintDialog = !given || settings.ACCPrintSettings.ShowPrintDialog;
        cards.Underside = settings.ACCPrintSettings.PrintUnderside;
        // The order is turned round only for a list of appeals; a single null row has none.
        cards.BackReverse = given && settings.RevercePrintingBottomCards ? 1 : 0;
        cards.OpenCards = openPages;
        // Bit 0 of Flags serves both sides, bits 1 and 2 only the back. Flags 5 makes IsAddCard
        // true and, on the back, PrintOfficialsList false and PrintToExecuteDates true.
        cards.SetVariables = [&](TReport& report, bool back) {
            report.Variables().Set(QStringLiteral("IsAddCard"), Variant((choice.Flags & 1) != 0));
            if (back) {
                report.Variables().Set(QStringLiteral("PrintOfficialsList"), Variant((choice.Flags & 2) != 0));
                report.Variables().Set(QStringLiteral("PrintToExecuteDates"), Variant((choice.Flags & 4) != 0));
            }
        };
        cards.LogOnlyCompleted = true;
        // Without ids there is no appeal to write to the log, so the callback stays unset.
        if (given)
            cards.Log = [&] {
                WritePrintedCardsLog(*data, pages, openPages,
                                     QStringLiteral("EXECUTE PROCEDURE SYS$INSERTUSERACTIONLOG(NULL,'RORADOZURO',8,:ITEM,'КДК')"));
            };
        return printCards(run, QStringLiteral("Pages"), *data, dialog, actionClass, cards);
    } catch (const EIBError& error) {
        return runFailed(run, dialog, error);
    }
}

bool TComplaintsRegisterPrinter::PrintAffairCovers(QWidget* dialog, TDBActionClass actionClass, const QString& ids)
{
    ReportPrinted = false;
    TIBQuery& pages = *context_.WriteQuery->Query();
    TIBTransaction* pagesTransaction = context_.WriteQuery->Transaction();
    TRun run(*this);
    const TApplicationSettings& settings = GetApplicationSettings();
    try {
        pages.Close();
        const QString condition = StoreIdListCondition(pagesTransaction, QStringLiteral("C.COMPLAINT_ID"), ids);
        // Leaves before a query text is built, as the state test below begins with AND and needs a
        // condition in front of it.
        if (condition.isEmpty())
            return false;
        // The lowest state allowed comes from a global parameter, and is 3 when the parameter is
        // absent or null. With the parameter at 4, an appeal in state 3 gets no cover.
        const QString extra = condition + QStringLiteral(" AND C.COMPLAINT_STATE>=COALESCE((SELECT PARAM_INT_VALUE FROM "
                                                         "SYS_GLOBAL_PARAMS WHERE GLOBAL_PARAM_NAME='AFFAIRDATEBYCOMPLPHASE'),3)");
        // A single id cannot span journals, so the check is run for longer lists only.
        if (DocumentIdCount(ids) > 1 && !journalsOf(dialog, extra, false)) {
            CommitIfActive(pagesTransaction);
            return false;
        }
        pages.SetSQLText(context_.BuildQueryText(QStringLiteral("C.REG_JOURNAL_ID,C.COMPLAINT_ID"), true, 0, false, false, extra));
        context_.SetQueryParams(pages);
        pages.Open();
        // The common way out once the pages are open: closes them, commits the run's transaction
        // and then the pages' one, and hands the given result back. An exit that bypassed it would
        // leave both transactions to others.
        const auto finish = [&](bool result) {
            pages.Close();
            CommitIfActive(&run.transaction);
            CommitIfActive(pagesTransaction);
            return result;
        };
        if (pages.IsEmpty()) {
            finish(false);
            ShowMessageBox(dialog, DocumentIdCount(ids) < 2 ? Crsr::_strComplaintEM1 : Crsr::_strComplaintEM2, MB_OK | MB_ICONERROR);
            return false;
        }
        pages.FetchAll();
        // Back to the first row after fetching all, because the template is looked up by the
        // current row's journal.
        pages.First();
        TIBQuery* data = run.add(QStringLiteral("SELECT * FROM COMPL$GETAFFAIRPRINTDATA(:COMPLAINT_ID)"));
        addPropertyQuery_ = run.add(DocumentAddPropertySql());
        data->Prepare();
        addPropertyQuery_->Prepare();
        auto engine = NewEngine(true);
        engine->AddDataSet(QStringLiteral("Pages"), &pages, true);
        // The pages are the master of the data query, whose parameter COMPLAINT_ID bears the name
        // of the master's column, so the data follow the page being printed.
        engine->DataSet(engine->AddDataSet(QStringLiteral("Data"), data, true))->SetMasterSource(&pages);
        if (!loaded(*engine, dialog, QStringLiteral("CAFF"), pages.FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value(),
                    DefaultTemplateMode))
            return finish(false);
        TReport& report = *engine->Report();
        const bool printing = isClass(actionClass, typeid(TDBFPrint));
        // The copies are set for printing and preview alike, and before the print dialog, which is
        // given this report.
        if (printing || isClass(actionClass, typeid(TDBFPrintPreview)))
            report.PrintOptions().Copies = settings.AffairPrintSettings.CardsCopies;
        if (printing) {
            if (settings.AffairPrintSettings.ShowPrintDialog && !engine->ShowPrintDialog(dialog, &report, 1))
                return finish(false);
            // The question has been asked above or is switched off in the settings, so the report
            // must not ask again.
            report.PrintOptions().ShowDialog = false;
        }
        if (!execute(*engine, actionClass))
            return finish(false);
        // A preview closed without printing leaves no log entry.
        if (ReportPrinted) {
            data->Close();
            // Transaction parameters take effect when a transaction starts, so the one used for
            // reading is ended before the writing ones are set. The pages belong to the other
            // transaction and stay open for the loop.
            CommitIfActive(&run.transaction);
            run.transaction.Params() = PrintWriteParams();
            data->SetSQLText(QStringLiteral(
                "EXECUTE PROCEDURE SYS$INSERTUSERACTIONLOG(NULL,'RORADOZURO',8,:COMPLAINT_ID,'Обкладинка справи')"));
            // Writes one log entry for each cover's appeal; finish() then commits them together.
            for (pages.First(); !pages.Eof(); pages.Next()) {
                data->ParamByName(QStringLiteral("COMPLAINT_ID")).SetValue(pages.FieldByName(QStringLiteral("COMPLAINT_ID")).Value());
                data->ExecSQL();
            }
        }
        return finish(true);
    } catch (const EIBError& error) {
        return runFailed(run, dialog, error);
    }
}
