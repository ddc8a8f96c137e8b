#include "documents/incoming/register/IncomingRegisterPrintouts.h"

#include "documents/incoming/register/IncomingDocumentsAccForm.h"
#include "documents/incoming/register/IncomingRegisterQuery.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "lookups/Shsr.h"
#include "platform/SysUtils.h"
#include "reports/engine/CardsSelector.h"
#include "documents/incoming/register/IncomingRegisterPrinting.h"
#include "documents/incoming/register/IncomingRegisterCardForm.h"
#include "reports/engine/Periodselectorrep.h"
#include "shell/Clientactions.h"

#include <QAction>

TIncomingRegisterPrintouts::TIncomingRegisterPrintouts(TIncomingDocumentsAccForm& window) : w_(window) {}

TIncomingRegisterPrintouts::~TIncomingRegisterPrintouts() = default;

TIncomingRegisterPrinter& TIncomingRegisterPrintouts::Printer()
{
    TIncomingDocumentsAccForm* const w = &w_;
    if (!printer_) {
        TRegisterPrintContext context;
        context.Register = w;
        context.Database = w->Database;
        context.DataModule = w->LocalDataModule;
        context.WriteQuery = w->ServiceQuery;
        context.BuildQueryText = [w](const QString& fields, bool order, int kind, bool filters, bool allJoins,
                                     const QString& extra) {
            return w->BuildQueryText(fields, order ? TOrderBy::With : TOrderBy::Without, TQueryKind::FromCode(kind),
                                     filters ? TFilterConditions::With : TFilterConditions::Without,
                                     allJoins ? TJoins::All : TJoins::OfVisibleColumns, extra);
        };
        context.SetQueryParams = [w](TIBQuery& q) { w->SetQueryParams(&q, qkList, Variant(), Variant()); };
        context.PrepareEngine = [w](TRoradozuroReportEngine& engine) {
            if (w->OnPrepareReportEngine)
                w->OnPrepareReportEngine(engine);
        };
        printer_ = std::make_unique<TIncomingRegisterPrinter>(context);
    }
    // The current journal changes while the window lives; the printouts read it when they run.
    printer_->SetCurrentJournal(w->CurrentJournal.Key);
    return *printer_;
}

void TIncomingRegisterPrintouts::ShowReportDialog(TDBActionClass actionClass, TDBFCustomAction* action)
{
    TIncomingDocumentsAccForm* const w = &w_;
    if (!w->isActiveWindow())
        return;
    if (!w->CurrentJournal.HasValue()) {
        ShowMessageBox(w, Shsr::_strDontSelectRegJournal, MB_ICONERROR);
        return;
    }
    if (actionClass == TDBActionClass(typeid(TDBFCommonDocInfo))) {
        TCardsSelectorParams params;
        InitCardsSelectorParams(params);
        const QString journals = IntegerListText(w->AdditionalJournals);
        params.BaseCondition = journals.isEmpty() ? QStringLiteral("D.REG_JOURNAL_ID IS NULL")
                                                  : MakeInCondition(QString(), QStringLiteral("D.REG_JOURNAL_ID"), journals);
        params.Grid = w->DocumentsGrid;
        params.DateField = QStringLiteral("INCOMING_DOC_DATE");
        params.IdField = QStringLiteral("INCOMING_DOC_ID");
        params.NumberField = QStringLiteral("INCOMING_DOC_NUM");
        params.Alias = QStringLiteral("D");
        params.Caption = action ? action->toolTip() : w->acCommonDocInfo->toolTip();
        params.QueryTextBuilder = [w](const QString& fields, TOrderBy orderBy, TQueryKind kind, TFilterConditions conditions,
                                      TJoins joins, const QString& extra) {
            return w->BuildQueryText(fields, orderBy, kind, conditions, joins, extra);
        };
        params.QueryParamsSetter = [w](TIBQuery* query, TQueryKind kind, const Variant& v1, const Variant& v2) {
            w->SetQueryParams(query, kind, v1, v2);
        };
        params.QueryFlags = qkList;
        params.PrintRoutine = [this](QWidget* dialog, TDBActionClass chosen, const QString& ids) {
            return Printer().PrintDocumentInfo(dialog, chosen, ids);
        };
        CreateDBExtForm<TCardsSelectorForm>(w, w->Database, params)->Execute();
    } else if (actionClass == TDBActionClass(typeid(TDBFDocumentsRegistry))) {
        TReportPeriodParams params;
        InitReportPeriodParams(params);
        params.Caption = action ? action->text() : w->acDocumentsRegistry->text();
        params.PrintRoutine = [this](QWidget* dialog, TDBActionClass chosen, const TTerm& period) {
            return Printer().PrintDocumentsRegistry(dialog, chosen, period.StartTerm, period.StopTerm);
        };
        params.Period.StartTerm = Date();
        params.Period.StopTerm = Date() + 1;
        CreateDBExtForm<TReportPeriodForm>(w, params)->Execute();
    }
}

void TIncomingRegisterPrintouts::ShowCardsDialog(TDBActionClass actionClass)
{
    TIncomingDocumentsAccForm* const w = &w_;
    if (!w->isActiveWindow())
        return;
    if (!w->CurrentJournal.HasValue()) {
        ShowMessageBox(w, Shsr::_strDontSelectRegJournal, MB_ICONERROR);
        return;
    }
    TCardsSelectorParams params;
    InitCardsSelectorParams(params);
    // Numbered cards are those of the current journal among the register's documents.
    params.BaseCondition = QStringLiteral("D.REG_JOURNAL_ID=%1").arg(VarToIntDef(w->CurrentJournal.Key, 0));
    params.Grid = w->DocumentsGrid;
    params.DateField = QStringLiteral("INCOMING_DOC_DATE");
    params.IdField = QStringLiteral("INCOMING_DOC_ID");
    params.NumberField = QStringLiteral("INCOMING_DOC_NUM");
    params.Alias = QStringLiteral("D");
    params.QueryTextBuilder = [w](const QString& fields, TOrderBy orderBy, TQueryKind kind, TFilterConditions conditions,
                                  TJoins joins, const QString& extra) {
        return w->BuildQueryText(fields, orderBy, kind, conditions, joins, extra);
    };
    params.QueryParamsSetter = [w](TIBQuery* query, TQueryKind kind, const Variant& v1, const Variant& v2) {
        w->SetQueryParams(query, kind, v1, v2);
    };
    params.QueryFlags = qkList;
    auto* dialog = CreateDBExtForm<TIncomingRegisterCardForm>(
        w, w->Database, params,
        [this](QWidget* owner, TDBActionClass chosen, const TIncomingCardsChoice& choice, const QString& ids) {
            return Printer().PrintRegisterCards(owner, chosen, choice, ids);
        });
    if (w->OnCardsDialog)
        w->OnCardsDialog(*dialog);
    // The print command opens the dialog ready for a print, the preview command for a preview.
    (actionClass == TDBActionClass(typeid(TDBFPrintPreview)) ? dialog->Actions.PreviewButton : dialog->Actions.PrintButton)
        ->setDefault(true);
    dialog->Execute();
}
