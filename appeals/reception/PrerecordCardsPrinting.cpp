#include "appeals/reception/PrerecordCardsPrinting.h"

#include "appeals/reception/Rcsr.h"
#include "appeals/register/ComplaintsRegisterPrinting.h"
#include "appeals/register/Crsr.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "lookups/DocumentIdList.h"
#include "platform/IBQuery.h"
#include "reports/engine/Reportsengine.h"
#include "shell/ApplicationSettings.h"

namespace rz::reception {

namespace {

constexpr std::int32_t kListCode = 0x1B01E;
constexpr std::int32_t kCardsCode = 0xB01A;
constexpr std::int32_t kEngineCode = 0xA000;

void rollback(TIBTransaction* transaction)
{
    if (transaction && transaction->InTransaction())
        transaction->Rollback();
}

void commit(TIBTransaction* transaction)
{
    if (transaction && transaction->InTransaction())
        transaction->Commit();
}

} // namespace

bool PrintPrerecordCards(const TPrerecordCardsContext& context, QWidget* dialog, TDBActionClass actionClass,
                         const QString& ids)
{
    TIBQuery& pages = *context.WorkQuery->Query();
    TIBTransaction* work = context.WorkQuery->Transaction();
    Variant journal;
    QString cards;
    try {
        pages.Close();
        const QString order = context.Grid ? context.Grid->GetOrderByClause() : QString();
        pages.SetSQLText(QStringLiteral("SELECT LIST(DISTINCT RESERVED_REG_JOURNAL_ID) AS REG_JOURNAL_ID, LIST(PRERECORD_ID) "
                                        "AS WORK_LIST FROM (SELECT C.RESERVED_REG_JOURNAL_ID,C.PRERECORD_ID FROM "
                                        "PRERECORDED_RORADOZURO_VIEW C WHERE C.PRERECORD_STATE=1")
                         + MakeInCondition(QStringLiteral("AND"), QStringLiteral("C.PRERECORD_ID"), ids) + u' ' + order
                         + u')');
        if (!work->InTransaction())
            work->StartTransaction();
        pages.Open();
        const TField& list = pages.FieldByName(QStringLiteral("WORK_LIST"));
        if (list.IsNull()) {
            pages.Close();
            commit(work);
            QStringList chosen;
            SplitIdList(ids, &chosen);
            ShowMessageBox(dialog, chosen.size() < 2 ? Rcsr::_strPrerecordedComplaintEM9 : Rcsr::_strPrerecordedComplaintEM10,
                           MB_OK | MB_ICONERROR);
            return false;
        }
        const QString journals = pages.FieldByName(QStringLiteral("REG_JOURNAL_ID")).AsString();
        if (journals.contains(u',')) {
            pages.Close();
            commit(work);
            ShowMessageBox(dialog, Crsr::_strMultiJournalReportError, MB_OK | MB_ICONERROR);
            return false;
        }
        journal = pages.FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value();
        cards = list.AsString();
        pages.Close();
    } catch (const EIBError& error) {
        pages.Close();
        rollback(work);
        ProcessDatabaseError(context.DataModule, error, kListCode, dialog, {}, true);
        return false;
    }

    TRegisterPrintContext printContext;
    printContext.Database = context.Database;
    printContext.DataModule = context.DataModule;
    printContext.WriteQuery = context.WorkQuery;
    printContext.PrepareEngine = context.PrepareEngine;
    TComplaintsRegisterPrinter printer(printContext);
    TIBTransaction dataTransaction(context.Database);
    dataTransaction.Params() = {QStringLiteral("read"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                QStringLiteral("nowait")};
    TIBQuery data(context.Database, &dataTransaction);
    data.SetSQLText(QStringLiteral("SELECT * FROM COMPL$GETPRERECORDTOPPRINTDATA(:ITEM)"));
    const TApplicationSettings& settings = GetApplicationSettings();
    try {
        TCardSides sides;
        sides.Dialog = dialog;
        sides.ActionClass = actionClass;
        sides.PagesName = QStringLiteral("Cards");
        sides.Pages = &pages;
        sides.PagesTransaction = work;
        sides.OpenPages = [&](int reverse) {
            pages.Close();
            data.Close();
            if (!work->InTransaction())
                work->StartTransaction();
            pages.SetSQLText(QStringLiteral("SELECT * FROM SYS$GETINTEGERLISTITEMS(:CARDSLIST,',',:REVERSE)"));
            pages.ParamByName(QStringLiteral("CARDSLIST")).SetAsString(cards);
            pages.ParamByName(QStringLiteral("REVERSE")).SetAsInteger(reverse);
            pages.Open();
        };
        sides.DataName = QStringLiteral("Data");
        sides.Data = &data;
        sides.DataTransaction = &dataTransaction;
        sides.FrontCode = QStringLiteral("RCC1");
        sides.FrontMode = DefaultTemplateMode;
        sides.BackCode = QStringLiteral("RCC2");
        sides.BackData = QStringLiteral("SELECT * FROM COMPL$GETPRERECORDBOTTOMPRINT(:ITEM)");
        sides.Journal = journal;
        sides.Copies = settings.RCCPrintSettings.FormPhaseCopies;
        sides.PrintDialog = settings.RCCPrintSettings.ShowPrintDialog;
        sides.PrintUnderside = settings.ACCPrintSettings.PrintUnderside;
        sides.ReverseBack = settings.RevercePrintingBottomCards;
        sides.LogStatement = QStringLiteral("EXECUTE PROCEDURE SYS$INSERTUSERACTIONLOG(NULL,'PRERECORDED_RORADOZURO',8,:ITEM,"
                                            "'РКК - бланк картки, дані про звернення')");
        sides.WindowCode = kEngineCode;
        sides.OpenPages(0);
        return printer.PrintCardSides(sides);
    } catch (const EIBError& error) {
        pages.Close();
        data.Close();
        rollback(&dataTransaction);
        rollback(work);
        ProcessDatabaseError(context.DataModule, error, kCardsCode, dialog, {}, true);
        return false;
    }
}

} // namespace rz::reception
