/*
 * Connects the register window to its printer by turning the window's grid, journals and database
 * into dialog parameters. Both dialogs get their card parameters from FillRegisterCardsParams, one
 * over the listed journals and the other narrowed to the current journal. The cards dialog calls
 * back into the printer with the user's choice.
 */
#include "documents/incoming/register/IncomingRegisterPrintouts.h"

#include "documents/incoming/register/IncomingDocumentsAccForm.h"
#include "documents/incoming/register/IncomingRegisterQuery.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/SysUtils.h"
#include "reports/engine/CardsSelector.h"
#include "documents/incoming/register/IncomingRegisterPrinting.h"
#include "documents/incoming/register/IncomingRegisterCardForm.h"
#include "reports/engine/Periodselectorrep.h"
#include "shell/Clientactions.h"

#include <QAction>

// The lambda captures the window argument and not w_, because the base class is constructed before
// w_ is bound. It reads ServiceQuery each time it is called.
TIncomingRegisterPrintouts::TIncomingRegisterPrintouts(TIncomingDocumentsAccForm& window)
    : TRegisterPrintouts(window, [&window] { return window.ServiceQuery; }, &window.OnPrepareReportEngine), w_(window)
{
}

void TIncomingRegisterPrintouts::ShowReportDialog(TDBActionClass actionClass, TDBFCustomAction* action)
{
    TRegisterPrintoutsBase::ShowReportDialog(actionClass, action, [this](TCardsSelectorParams& params) {
        FillRegisterCardsParams(params, &w_, w_.DocumentsGrid, w_.AdditionalJournals, QStringLiteral("D"),
                                QStringLiteral("INCOMING_DOC_ID"), QStringLiteral("INCOMING_DOC_DATE"),
                                QStringLiteral("INCOMING_DOC_NUM"));
    });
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
