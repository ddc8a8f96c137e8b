#include "appeals/reception/PrerecordCardsPrinting.h"

#include "appeals/reception/Rcsr.h"
#include "appeals/register/ComplaintsRegisterPrinting.h"
#include "appeals/register/Crsr.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "lookups/DocumentIdList.h"
#include "platform/IBQuery.h"
#include "reports/engine/Reportsengine.h"
#include "reports/engine/Rsr.h"
#include "shell/ApplicationSettings.h"

#include <QSet>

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
    QStringList items;
    QList<int> chosen;
    if (SplitIdList(ids, &items))
        for (const QString& item : items)
            chosen << item.toInt();
    const auto refuse = [&](const QString& message) {
        ShowMessageBox(dialog, message, MB_OK | MB_ICONERROR);
        return false;
    };
    // No chosen id prints nothing (an empty list would select every prepared pre-record).
    if (chosen.isEmpty())
        return refuse(Rcsr::_strPrerecordedComplaintEM9);
    try {
        pages.Close();
        pages.SetSQLText(QStringLiteral("SELECT C.PRERECORD_ID, C.RESERVED_REG_JOURNAL_ID FROM PRERECORDED_RORADOZURO_VIEW C "
                                        "WHERE C.PRERECORD_STATE=1 AND ")
                         + StoreIdListCondition(work, QStringLiteral("C.PRERECORD_ID"), ids));
        pages.Open();
        QSet<int> prepared;
        QSet<QString> journals;
        for (; !pages.Eof(); pages.Next()) {
            prepared.insert(pages.Fields(0).AsInteger());
            journals.insert(pages.Fields(1).AsString());
            journal = pages.Fields(1).Value();
        }
        pages.Close();
        commit(work);
        // The cards keep the order in which they were chosen, as the list shows them.
        QStringList kept;
        for (int id : chosen)
            if (prepared.contains(id) && !kept.contains(QString::number(id)))
                kept << QString::number(id);
        if (kept.isEmpty())
            return refuse(chosen.size() < 2 ? Rcsr::_strPrerecordedComplaintEM9 : Rcsr::_strPrerecordedComplaintEM10);
        if (journals.size() > 1)
            return refuse(Rsr::_strMultiJournalReportError);
        cards = kept.join(u',');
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
