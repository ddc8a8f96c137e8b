/*
 * Prints the outgoing register through the shared document printer, which gets the statements,
 * columns and template codes of outgoing documents from one description. The registration cards
 * have their own path: the chosen ids are stored, read back in the list's order and joined to one
 * text, then both sides are printed from that text. Reading the ids and printing them are separate
 * steps with separate error handling, as the print run exists only in the second.
 */
#include "documents/outgoing/register/OutgoingRegisterPrinting.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "registers/DocumentIdList.h"
#include "platform/IBError.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "reports/engine/Reportsengine.h"
#include "shell/ApplicationSettings.h"

namespace {

// The code of an error reading the chosen documents.
constexpr std::int32_t kReadCode = 0x1B019;

// The window code is the one value that varies; the rest is fixed for outgoing documents. The
// journal check and the page reading share one error code.
TDocumentRegisterReports outgoingReports(std::int32_t windowCode)
{
    TDocumentRegisterReports r;
    r.WindowCode = windowCode;
    r.JournalsCheckCode = kReadCode;
    r.PagesCode = kReadCode;
    r.Alias = QStringLiteral("D");
    r.IdField = QStringLiteral("OUTGOING_DOC_ID");
    r.DateField = QStringLiteral("OUTGOING_DOC_DATE");
    r.NumberOrder = QStringLiteral("D.OUTGOING_DOC_NUM");
    r.InfoCode = QStringLiteral("ODCINFOREP");
    r.InfoSql = QStringLiteral("SELECT * FROM WF$GETOUTGOINGDOCINFOREPORT(:OUTGOING_DOC_ID)");
    r.InfoDetails = {{QStringLiteral("ListservData"), QStringLiteral("SELECT * FROM WF$GETOUTGOINGLISTSERVREPORT(:OUTGOING_DOC_ID)")}};
    r.RegistryCode = QStringLiteral("ODCREGREP");
    r.RegistryView = QStringLiteral("OUTGOING_DOCUMENTS_PRINT_VIEW");
    r.SignaturesSql =
        QStringLiteral("SELECT SIGNATURES_LIST FROM WF$GETDOCUMENTSIGNATURESLIST(:DOCUMENTID,NULL,:FILTER,:MAXITEMS,:NAMEFORMAT)");
    r.MailingListSql = QStringLiteral("SELECT MAILING_LIST FROM WF$GETOUTGOINGDOCCORRLIST(:DOCUMENTID)");
    return r;
}

} // namespace

TOutgoingRegisterPrinter::TOutgoingRegisterPrinter(TRegisterPrintContext context, std::int32_t windowCode)
    : TDocumentRegisterPrinter(std::move(context), outgoingReports(windowCode))
{
}

TOutgoingRegisterPrinter::~TOutgoingRegisterPrinter() = default;

// Returns false when nothing was chosen, the journals' check stops it, no document is left or the
// database fails; otherwise the result is that of the shared card printing.
bool TOutgoingRegisterPrinter::PrintRegisterCards(QWidget* dialog, TDBActionClass actionClass, const QString& chosen)
{
    // Reset before the early returns, so that a result of the run before is not taken for this
    // one.
    ReportPrinted = false;
    const QString ids = IntegerListText(chosen);
    const TApplicationSettings& settings = GetApplicationSettings();
    const TCardsPrintSettings& print = settings.RCCOutPrintSettings;
    TIBQuery& pages = *context_.WriteQuery->Query();
    TIBTransaction* pagesTransaction = context_.WriteQuery->Transaction();
    Variant journal;
    QString cards;
    try {
        pages.Close();
        // The condition stands for the whole choice in the statement below; an empty one means
        // there is nothing to print.
        const QString condition = StoreIdListCondition(pagesTransaction, field(reports_.IdField), ids);
        if (condition.isEmpty())
            return false;
        // The journals are compared only for several documents, since a single one cannot mix
        // them.
        if (DocumentIdCount(ids) > 1 && !journalsOf(dialog, condition, false)) {
            CommitIfActive(pagesTransaction);
            return false;
        }
        // The cards in the order of the register's list.
        pages.SetSQLText(context_.BuildQueryText(field(QStringLiteral("REG_JOURNAL_ID")) + u',' + field(reports_.IdField), true,
                                                 0, false, false, condition));
        context_.SetQueryParams(pages);
        pages.Open();
        // The journal of the first row goes for the whole run. The field order is that of the
        // statement above: 0 the journal, 1 the document.
        if (!pages.IsEmpty())
            journal = pages.Fields(0).Value();
        // Rows 7, 3 and 9 give "7,3,9", the order in which the sides are printed and the log is
        // written.
        for (pages.First(); !pages.Eof(); pages.Next())
            AppendSQLPart(cards, pages.Fields(1).AsString(), QStringLiteral(","), TPartPlacement::SeparatorBefore);
        pages.Close();
        // The register's own conditions apply as well, so a choice that is not empty may still
        // leave no rows.
        if (cards.isEmpty()) {
            CommitIfActive(pagesTransaction);
            return false;
        }
    } catch (const EIBError& error) {
        pages.Close();
        RollbackIfActive(pagesTransaction);
        ProcessDatabaseError(context_.DataModule, error, kReadCode, dialog, {}, true);
        return false;
    }
    TRun run(*this);
    try {
        TIBQuery* data = run.add(QStringLiteral("SELECT * FROM WF$GETOUTGOINGDOCPRINTDATA(:ITEM)"));
        addEveryPrintoutFunctions(run);
        // Prepared before the printing starts, so that a faulty statement fails before any page is
        // out.
        for (const auto& q : run.queries)
            q->Prepare();
        // The front, the back and the log open the same list of cards through this one function.
        // It refers to local variables, so it must not be kept after this method returns.
        const auto openCards = [&](std::int32_t reverse) { OpenCardsList(pages, cards, reverse); };
        TTwoSidedCards sides;
        sides.FrontCode = QStringLiteral("RCC5");
        sides.BackCode = QStringLiteral("RCC6");
        sides.Journal = journal;
        sides.Copies = print.CardsCopies;
        sides.PrintDialog = print.ShowPrintDialog;
        sides.Underside = print.PrintUnderside;
        sides.BackReverse = settings.RevercePrintingBottomCards ? 1 : 0;
        sides.StopUnlessPrinted = true;
        // A back side that fails leaves the printed fronts unlogged.
        sides.LogOnlyCompleted = true;
        sides.UnprintedResult = settings.CloseRepSettingsAfterPrint;
        // The address of a member, which is how the options chosen for one run are still there for
        // the next.
        sides.KeptOptions = &cardPrintOptions_;
        sides.OpenCards = openCards;
        sides.Log = [&] {
            WritePrintedCardsLog(*data, pages, openCards,
                                 QStringLiteral("EXECUTE PROCEDURE SYS$INSERTUSERACTIONLOG(NULL,'OUTGOING_DOCUMENTS',8,:ITEM,'РКК')"));
        };
        return printCards(run, QStringLiteral("Cards"), *data, dialog, actionClass, sides);
    } catch (const EIBError& error) {
        return runFailed(run, dialog, error);
    }
}
