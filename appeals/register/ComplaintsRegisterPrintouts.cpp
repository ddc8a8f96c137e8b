/*
 * Opens the print dialogs of the appeals register and fills in what they need from the window. The
 * document information and the covers share one filling of the cards dialog, while the control
 * cards and the registration card get a bundle of arguments. Covers and control cards first ask
 * mayPrint() and stop when it refuses; their callbacks reach the printer once the dialog runs
 * them. Pointers to the window go along, so it has to outlive the dialogs.
 */
#include "appeals/register/ComplaintsRegisterPrintouts.h"

#include "appeals/register/ComplaintAccountingForm.h"
#include "appeals/register/ComplaintsRegisterPrinting.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/SysUtils.h"
#include "reports/engine/CardsSelector.h"
#include "reports/engine/Periodselectorrep.h"
#include "shell/Clientactions.h"
#include "shell/Reportdialoglaunchers.h"

#include <QAction>

namespace {

// The cards dialog over the register's listed journals, as the document information and the
// affair covers open it.
void fillCardsParams(TComplaintAccountingForm* form, TCardsSelectorParams& params)
{
    FillRegisterCardsParams(params, form, form->RoradozuroGrid, form->LastJournals, QStringLiteral("C"),
                            QStringLiteral("COMPLAINT_ID"), QStringLiteral("COMPLAINT_DATE"), QStringLiteral("COMPLAINT_EMPTY_NUM"));
}

} // namespace

// WriteQuery is wrapped in a lambda, so the base reads the window's member when it calls and not
// the value held during construction.
TComplaintsRegisterPrintouts::TComplaintsRegisterPrintouts(TComplaintAccountingForm& window)
    : TRegisterPrintouts(window, [&window] { return window.WriteQuery; }, &window.OnPrepareReportEngine), w_(window)
{
}

void TComplaintsRegisterPrintouts::ShowReportDialog(TDBActionClass actionClass, TDBFCustomAction* action)
{
    TRegisterPrintoutsBase::ShowReportDialog(actionClass, action,
                                             [this](TCardsSelectorParams& params) { fillCardsParams(&w_, params); });
}

void TComplaintsRegisterPrintouts::MakeAffairCovers()
{
    TComplaintAccountingForm* const w = &w_;
    if (!mayPrint())
        return;
    TCardsSelectorParams params;
    fillCardsParams(w, params);
    // Set after the shared filling, so these values stand whatever it put there.
    params.Caption = w->acMakeAffair->toolTip();
    params.HelpContext = 20;
    params.PrintRoutine = [this](QWidget* dialog, TDBActionClass chosen, const QString& ids) {
        return Printer().PrintAffairCovers(dialog, chosen, ids);
    };
    CreateDBExtForm<TCardsSelectorForm>(w, w->Database, params)->Execute();
}

void TComplaintsRegisterPrintouts::MakeAddControlCards()
{
    TComplaintAccountingForm* const w = &w_;
    if (!mayPrint())
        return;
    TAddControlCardRepArgs args;
    args.Owner = w;
    // Masks, period and flags arrive by reference but are just copied into the choice, so printing
    // leaves the dialog's own values as they were.
    args.Print = [this](QWidget* dialog, TDBActionClass chosen, std::int32_t& stages, std::int32_t& types, TTerm& period,
                        std::int32_t& flags, const QString& ids) {
        TAddControlCardsChoice choice;
        choice.TaskStagesMask = stages;
        choice.TaskTypesMask = types;
        choice.TaskFrom = period.StartTerm;
        choice.TaskTo = period.StopTerm;
        choice.Flags = flags;
        return Printer().PrintAddControlCards(dialog, chosen, choice, IntegerListText(ids));
    };
    args.SetQueryParams = FormQueryParamsFiller(w);
    args.QueryOption = 0;
    args.BuildQueryText = FormQueryTextBuilder(w);
    // Passed by address, so a reader of the pointer sees the journal current at that moment.
    args.CurrentJournal = &w->CurrentJournal;
    args.Grid = w->RoradozuroGrid;
    args.Database = w->Database;
    ShowAddControlCardReport(args);
}

TRegisterCardReportArgs TComplaintsRegisterPrintouts::RegisterCardArgs(TDBActionClass actionClass)
{
    TComplaintAccountingForm* const w = &w_;
    TRegisterCardReportArgs args;
    args.Owner = w;
    args.Database = w->Database;
    args.ActionClass = actionClass;
    args.Grid = w->RoradozuroGrid;
    args.CurrentJournal = &w->CurrentJournal;
    args.BuildQueryText = FormQueryTextBuilder(w);
    args.Flags = 0;
    args.SetQueryParams = FormQueryParamsFiller(w);
    return args;
}
