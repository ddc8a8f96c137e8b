/*
 * Prints cards in two phases. The first reduces the chosen ids to the prepared pre-records of a
 * single journal and ends the work transaction. The second sets up a report engine over two linked
 * queries, the list of cards on the work transaction and their data on a read transaction of its
 * own, and gives PrintTwoSidedCards callbacks that reopen the list, switch the data to the back
 * side and log what was printed. A database error in either phase rolls back, is reported and
 * answers false.
 */
#include "appeals/reception/PrerecordCardsPrinting.h"

#include "appeals/reception/Rcsr.h"
#include "appeals/register/ComplaintsRegisterPrinting.h"
#include "appeals/register/Crsr.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "registers/DocumentIdList.h"
#include "platform/IBQuery.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "reports/engine/Reportsengine.h"
#include "reports/engine/Rsr.h"
#include "shell/ApplicationSettings.h"

#include <QSet>

namespace rz::reception {

namespace {

// The first code reports errors of choosing the cards, the second errors of printing them.
constexpr std::int32_t kListCode = 0x1B01E;
constexpr std::int32_t kCardsCode = 0xB01A;
constexpr std::int32_t kEngineCode = 0xA000;

} // namespace

bool PrintPrerecordCards(const TPrerecordCardsContext& context, QWidget* dialog, TDBActionClass actionClass,
                         const QString& ids)
{
    TIBQuery& pages = *context.WorkQuery->Query();
    TIBTransaction* work = context.WorkQuery->Transaction();
    Variant journal;
    QString cards;
    QStringList items;
    QList<int> chosen;
    // A text that SplitIdList does not accept leaves the list empty and is refused below like an
    // empty choice.
    if (SplitIdList(ids, &items))
        for (const QString& item : items)
            chosen << item.toInt();
    const auto refuse = [&](const QString& message, QWidget* owner = nullptr) {
        ShowMessageBox(owner ? owner : dialog, message, MB_OK | MB_ICONERROR);
        return false;
    };
    // No chosen id prints nothing (an empty list would select every prepared pre-record).
    if (chosen.isEmpty())
        return refuse(Rcsr::_strPrerecordedComplaintEM9);
    try {
        pages.Close();
        // The id condition is prepared on the work transaction, the one this query reads in.
        pages.SetSQLText(QStringLiteral("SELECT C.PRERECORD_ID, C.RESERVED_REG_JOURNAL_ID FROM PRERECORDED_RORADOZURO_VIEW C "
                                        "WHERE C.PRERECORD_STATE=1 AND ")
                         + StoreIdListCondition(work, QStringLiteral("C.PRERECORD_ID"), ids));
        pages.Open();
        // One pass gathers the prepared ids and the different journals. The journal variable ends
        // up with the last row's value, which is the common one, since more than one journal is
        // refused.
        QSet<int> prepared;
        QSet<QString> journals;
        for (; !pages.Eof(); pages.Next()) {
            prepared.insert(pages.Fields(0).AsInteger());
            journals.insert(pages.Fields(1).AsString());
            journal = pages.Fields(1).Value();
        }
        pages.Close();
        CommitIfActive(work);
        // The cards keep the order in which they were chosen, as the list shows them.
        QStringList kept;
        // Drops unprepared ids and repeats but keeps the order: 7,3,7,9 with 3 and 7 prepared
        // gives "7,3".
        for (int id : chosen)
            if (prepared.contains(id) && !kept.contains(QString::number(id)))
                kept << QString::number(id);
        // The message depends on how many were chosen: one for a single pre-record, another for
        // several of which none is prepared.
        if (kept.isEmpty())
            return refuse(chosen.size() < 2 ? Rcsr::_strPrerecordedComplaintEM9 : Rcsr::_strPrerecordedComplaintEM10);
        if (journals.size() > 1)
            return refuse(Rsr::_strMultiJournalReportError, context.Register);
        cards = kept.join(u',');
    } catch (const EIBError& error) {
        pages.Close();
        RollbackIfActive(work);
        ProcessDatabaseError(context.DataModule, error, kListCode, dialog, {}, true);
        return false;
    }

    TRegisterPrintContext printContext;
    printContext.Database = context.Database;
    printContext.DataModule = context.DataModule;
    printContext.WriteQuery = context.WorkQuery;
    printContext.PrepareEngine = context.PrepareEngine;
    TComplaintsRegisterPrinter printer(printContext);
    // Card data is read in a transaction of its own, so the commits and restarts of the work
    // transaction do not touch it.
    TIBTransaction dataTransaction(context.Database);
    dataTransaction.Params() = PrintReadParams();
    TIBQuery data(context.Database, &dataTransaction);
    // ITEM is supplied by the current row of the card list through the master link set below.
    data.SetSQLText(QStringLiteral("SELECT * FROM COMPL$GETPRERECORDTOPPRINTDATA(:ITEM)"));
    const TApplicationSettings& settings = GetApplicationSettings();
    try {
        // Called anew for each pass over the cards. Both queries are closed first, and the work
        // transaction is started if needed, as the first phase has committed it.
        const auto openCards = [&](std::int32_t reverse) {
            pages.Close();
            data.Close();
            if (!work->InTransaction())
                work->StartTransaction();
            OpenCardsList(pages, cards, reverse);
        };
        auto engine = printer.NewEngine(true);
        engine->WindowCode = kEngineCode;
        engine->AddDataSet(QStringLiteral("Cards"), &pages, true);
        engine->DataSet(engine->AddDataSet(QStringLiteral("Data"), &data, true))->SetMasterSource(&pages);
        TTwoSidedCards sides;
        sides.FrontCode = QStringLiteral("RCC1");
        sides.BackCode = QStringLiteral("RCC2");
        sides.Journal = journal;
        sides.Copies = settings.RCCPrintSettings.FormPhaseCopies;
        sides.PrintDialog = settings.RCCPrintSettings.ShowPrintDialog;
        sides.Underside = settings.ACCPrintSettings.PrintUnderside;
        sides.BackReverse = settings.RevercePrintingBottomCards ? 1 : 0;
        sides.OpenCards = openCards;
        // A back side that fails leaves the printed fronts unlogged.
        sides.LogOnlyCompleted = true;
        // The underside has data of its own.
        sides.SetVariables = [&](TReport&, bool back) {
            if (back) {
                // The query is closed before its text changes; the parameter keeps the name ITEM,
                // so the link to the card list holds for the back side too.
                data.Close();
                data.SetSQLText(QStringLiteral("SELECT * FROM COMPL$GETPRERECORDBOTTOMPRINT(:ITEM)"));
            }
        };
        sides.Log = [&] {
            WritePrintedCardsLog(data, pages, openCards,
                                 QStringLiteral("EXECUTE PROCEDURE SYS$INSERTUSERACTIONLOG(NULL,'PRERECORDED_RORADOZURO',8,:ITEM,"
                                                "'РКК - бланк картки, дані про звернення')"));
        };
        const bool result = printer.PrintTwoSidedCards(*engine, dialog, actionClass, sides);
        // The engine keeps pointers to both queries, so it goes before they are closed and their
        // transactions committed. On an error, unwinding has already destroyed it when the handler
        // runs.
        engine.reset();
        pages.Close();
        CommitIfActive(&dataTransaction);
        CommitIfActive(work);
        return result;
    } catch (const EIBError& error) {
        pages.Close();
        data.Close();
        RollbackIfActive(&dataTransaction);
        RollbackIfActive(work);
        ProcessDatabaseError(context.DataModule, error, kCardsCode, dialog, {}, true);
        return false;
    }
}

} // namespace rz::reception
