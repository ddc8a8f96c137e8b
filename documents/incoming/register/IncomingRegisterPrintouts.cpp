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

bool TIncomingRegisterPrintouts::mayPrint() const
{
    if (!w_.isActiveWindow())
        return false;
    if (!w_.CurrentJournal.HasValue()) {
        ShowMessageBox(&w_, Shsr::_strDontSelectRegJournal, MB_ICONERROR);
        return false;
    }
    return true;
}

TIncomingRegisterPrinter& TIncomingRegisterPrintouts::Printer()
{
    TIncomingDocumentsAccForm* const w = &w_;
    if (!printer_)
        printer_ = std::make_unique<TIncomingRegisterPrinter>(FormPrintContext(w, w->ServiceQuery, &w->OnPrepareReportEngine));
    // The current journal changes while the window lives; the printouts read it when they run.
    printer_->SetCurrentJournal(w->CurrentJournal.Key);
    return *printer_;
}

void TIncomingRegisterPrintouts::ShowReportDialog(TDBActionClass actionClass, TDBFCustomAction* action)
{
    TIncomingDocumentsAccForm* const w = &w_;
    if (!mayPrint())
        return;
    TCardsSelectorParams params;
    FillRegisterCardsParams(params, w, w->DocumentsGrid, w->AdditionalJournals, QStringLiteral("D"),
                            QStringLiteral("INCOMING_DOC_ID"), QStringLiteral("INCOMING_DOC_DATE"), QStringLiteral("INCOMING_DOC_NUM"));
    params.Caption = action ? action->toolTip() : w->acCommonDocInfo->toolTip();
    ShowDocumentReportDialog(w, actionClass, params, action ? action->text() : w->acDocumentsRegistry->text(),
                             [this]() -> TDocumentRegisterPrinter& { return Printer(); });
}

void TIncomingRegisterPrintouts::ShowCardsDialog(TDBActionClass actionClass)
{
    TIncomingDocumentsAccForm* const w = &w_;
    if (!mayPrint())
        return;
    TCardsSelectorParams params;
    FillRegisterCardsParams(params, w, w->DocumentsGrid, QString(), QStringLiteral("D"), QStringLiteral("INCOMING_DOC_ID"),
                            QStringLiteral("INCOMING_DOC_DATE"), QStringLiteral("INCOMING_DOC_NUM"));
    // Numbered cards are those of the current journal among the register's documents.
    params.BaseCondition = QStringLiteral("D.REG_JOURNAL_ID=%1").arg(VarToIntDef(w->CurrentJournal.Key, 0));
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
