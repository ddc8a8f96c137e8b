/*
 * Prints the registration-control cards and gives the shared register printer the codes and SQL
 * texts of this register. The constructor hands the base class one descriptor filled by
 * incomingReports. PrintRegisterCards checks the phase and the id list, finds the journal whose
 * templates apply, opens the data queries and passes printCards a set-up with callbacks that open
 * the card list and write the log. The journal lookup and the card list share one query object, so
 * the lookup is closed and its transaction committed before the cards are opened.
 */
#include "documents/incoming/register/IncomingRegisterPrinting.h"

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

namespace {

TDocumentRegisterReports incomingReports()
{
    TDocumentRegisterReports r;
    r.WindowCode = 0xB014;
    r.Alias = QStringLiteral("D");
    r.IdField = QStringLiteral("INCOMING_DOC_ID");
    r.DateField = QStringLiteral("INCOMING_DOC_DATE");
    r.NumberOrder = QStringLiteral("D.INCOMING_DOC_NUM");
    r.InfoCode = QStringLiteral("IDCINFOREP");
    r.InfoSql = QStringLiteral("SELECT * FROM WF$GETINCOMINGDOCINFOREPORT(:INCOMING_DOC_ID)");
    // Derived from IdField, which therefore has to be filled before this line.
    r.InfoDetails = DocumentTaskInfoDetails(r.IdField);
    r.RegistryCode = QStringLiteral("IDCREGREP");
    r.RegistryView = QStringLiteral("INCOMING_DOCUMENTS_PRINT_VIEW");
    r.TasksListSql = QStringLiteral("SELECT CONTENT FROM WF$GETINCOMINGDOCCONTENT(:TYPE,:ELEMENTID,:TEMPLATE)");
    r.ExecutivesListSql =
        QStringLiteral("SELECT EXECUTIVES_LIST FROM WF$GETINCDOCEXECUTIVESLIST(:DOCUMENTID,:FILTER,:TASKDATETEMPLATE)");
    // Stored as a function and not called here, because the type depends on the params of each
    // request.
    r.TasksListType = IncomingTasksListType;
    return r;
}

} // namespace

// Bit 1 of params is ignored and 0x0C is always present. Params 5 gives 0x0C + 0x40 + 0x20 = 0x6C;
// params 8 gives 0x0C + 0x80 = 0x8C.
int IncomingTasksListType(int params)
{
    return 0x0C + 0x40 * (params & 1) + 0x20 * ((params >> 2) & 1) + 0x80 * ((params >> 3) & 1);
}

// Bit n of the phase selects entry n of the table, so the table order must follow the phase bits.
// Phase 6 skips the blank and yields the general data and the resolutions, separated by a comma.
QString IncomingCardsLogText(std::int32_t phase)
{
    static const char* const components[] = {"Бланк картки", "Загальні дані про документ", "Резолюції по документу"};
    QString text;
    for (int bit = 0; bit < 3; ++bit)
        if (phase & (1 << bit))
            AppendSQLPart(text, QString::fromUtf8(components[bit]).toLower(), QStringLiteral(", "), TPartPlacement::SeparatorBefore);
    return QStringLiteral("РКК - ") + text;
}

TIncomingRegisterPrinter::TIncomingRegisterPrinter(TRegisterPrintContext context)
    : TDocumentRegisterPrinter(std::move(context), incomingReports())
{
}

bool TIncomingRegisterPrinter::PrintRegisterCards(QWidget* dialog, TDBActionClass actionClass, const TIncomingCardsChoice& choice,
                                                  const QString& ids)
{
    // Cleared before the checks, so a refused call does not keep the result of an earlier
    // printout.
    ReportPrinted = false;
    const std::int32_t phase = choice.Phase & 7;
    if (phase == 0) {
        ShowMessageBox(dialog, Rsr::_strRegisterCardsEM1, MB_OK | MB_ICONERROR);
        return false;
    }
    // The cards' list goes to the server as one text, as long as it may be.
    if (ids.size() > 8096) {
        ShowMessageBox(dialog, Rsr::_strRegisterCardsEM4, MB_OK | MB_ICONERROR);
        return false;
    }
    TIBQuery& pages = *context_.WriteQuery->Query();
    TIBTransaction* pagesTransaction = context_.WriteQuery->Transaction();
    // Declared outside the try block because the handler below needs it too.
    TRun run(*this);
    const TApplicationSettings& settings = GetApplicationSettings();
    const TRegCardPrintSettings& print = settings.RCCIncPrintSettings;
    try {
        pages.Close();
        // The cards' journal, whose own templates are preferred; several selected cards must share it.
        const QString condition = StoreIdListCondition(pagesTransaction, QStringLiteral("D.INCOMING_DOC_ID"), ids);
        // Without a condition the lookup would not be limited to the chosen cards, so the method
        // stops here, with no message.
        if (condition.isEmpty())
            return false;
        pages.SetSQLText(context_.BuildQueryText(QStringLiteral("DISTINCT D.REG_JOURNAL_ID"), false, 0, false, false, condition));
        context_.SetQueryParams(pages);
        pages.Open();
        // FetchedCount counts only the rows read so far, so all are fetched before it is compared
        // with 1. DISTINCT leaves one row per journal, which makes a second row mean mixed
        // journals.
        pages.FetchAll();
        const bool several = pages.FetchedCount() > 1;
        // The value is copied out before the query closes. An empty result, or a choice without
        // journal templates, leaves a null Variant.
        const Variant journal = pages.IsEmpty() || !choice.JournalTemplates
                                    ? Variant()
                                    : pages.FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value();
        pages.Close();
        CommitIfActive(pagesTransaction);
        if (several) {
            ShowMessageBox(dialog, Rsr::_strMultiJournalReportError, MB_OK | MB_ICONERROR);
            return false;
        }
        TIBQuery* data = run.add(QStringLiteral("SELECT * FROM WF$GETINCOMINGDOCPRINTDATA(:ITEM,:PHASE,:TASKFROMDATE,:TASKTODATE,"
                                                ":TASKSTAGESMASK,:TASKTYPESMASK)"));
        data->ParamByName(QStringLiteral("PHASE")).SetAsInteger(phase);
        data->ParamByName(QStringLiteral("TASKFROMDATE")).SetValue(DateTimeToVariant(choice.TaskFrom));
        data->ParamByName(QStringLiteral("TASKTODATE")).SetValue(DateTimeToVariant(choice.TaskTo));
        data->ParamByName(QStringLiteral("TASKSTAGESMASK")).SetAsInteger(choice.TaskStagesMask);
        data->ParamByName(QStringLiteral("TASKTYPESMASK")).SetAsInteger(choice.TaskTypesMask);
        addPropertyQuery_ = run.add(DocumentAddPropertySql());
        addPropertyQuery_->Prepare();
        const auto openCards = [&](std::int32_t reverse) { OpenCardsList(pages, ids, reverse); };
        TTwoSidedCards cards;
        cards.FrontCode = QStringLiteral("RCC3");
        cards.BackCode = QStringLiteral("RCC4");
        cards.Journal = journal;
        // Phases 2 and 3 take the forming copies and phases 4 and 7 the execution copies, both
        // with the configured print dialog. The remaining phases 1, 5 and 6 print one copy and
        // always ask for the dialog.
        switch (phase) {
        case 2: case 3: cards.Copies = print.FormPhaseCopies; cards.PrintDialog = print.ShowPrintDialog; break;
        case 4: case 7: cards.Copies = print.ExecutePhaseCopies; cards.PrintDialog = print.ShowPrintDialog; break;
        default: cards.Copies = 1; cards.PrintDialog = true; break;
        }
        // The underside needs both the blank (bit 0) and the setting: phase 3 can have one, phase
        // 6 cannot.
        cards.Underside = (phase & 1) && print.PrintUnderside;
        cards.BackReverse = settings.RevercePrintingBottomCards ? 1 : 0;
        cards.StopUnlessPrinted = true;
        // A back side that fails leaves the printed fronts unlogged.
        cards.LogOnlyCompleted = true;
        cards.OpenCards = openCards;
        // A blank printed alone (phase 1) carries no document data, so it gets no log callback.
        if (phase & 6)
            cards.Log = [&] {
                WritePrintedCardsLog(*data, pages, openCards,
                                     QStringLiteral("EXECUTE PROCEDURE SYS$INSERTUSERACTIONLOG(NULL,'INCOMING_DOCUMENTS',8,:ITEM,:INFO)"),
                                     [phase](TIBQuery& log) {
                                         log.ParamByName(QStringLiteral("INFO")).SetAsString(IncomingCardsLogText(phase));
                                     });
            };
        return printCards(run, QStringLiteral("Cards"), *data, dialog, actionClass, cards);
    } catch (const EIBError& error) {
        // Only database errors are handled here; any other exception passes on to the caller.
        return runFailed(run, dialog, error);
    }
}
