/*
 * Runs a register's document printouts behind one guard and one printer that is made late.
 * ShowReportDialog checks the window, lets the register fill the dialog's parameters and passes
 * printer() on as a callback. Since printer() sets the journal at each call, code that prints
 * should go through it rather than keep the reference.
 */
#include "reports/engine/RegisterPrintouts.h"

#include "framework/foundation/Windowservice.h"
#include "lookups/Shsr.h"
#include "platform/SysUtils.h"
#include "reports/engine/CardsSelector.h"
#include "registers/JournalRegisterForm.h"
#include "shell/Clientactions.h"

#include <QAction>

// prepare is kept as a bare pointer, so the hook it points to must outlive this object.
TRegisterPrintoutsBase::TRegisterPrintoutsBase(TJournalRegisterForm& window, std::function<TEXIBQuery*()> writeQuery,
                                               const std::function<void(TRoradozuroReportEngine&)>* prepare)
    : window_(window), writeQuery_(std::move(writeQuery)), prepare_(prepare)
{
}

TRegisterPrintoutsBase::~TRegisterPrintoutsBase() = default;

bool TRegisterPrintoutsBase::mayPrint() const
{
    // A command that reaches a window in the background ends silently; only a missing journal is
    // reported.
    if (!window_.isActiveWindow())
        return false;
    if (!window_.CurrentJournal.HasValue()) {
        ShowMessageBox(&window_, Shsr::_strDontSelectRegJournal, MB_ICONERROR);
        return false;
    }
    return true;
}

TDocumentRegisterPrinter& TRegisterPrintoutsBase::printer()
{
    // makePrinter is virtual and could not reach the derived class from the base constructor.
    if (!printer_)
        printer_ = makePrinter(FormPrintContext(&window_, writeQuery_(), prepare_));
    // The current journal changes while the window lives; the printouts read it when they run.
    printer_->SetCurrentJournal(window_.CurrentJournal.Key);
    return *printer_;
}

void TRegisterPrintoutsBase::ShowReportDialog(TDBActionClass actionClass, TDBFCustomAction* action,
                                              const std::function<void(TCardsSelectorParams&)>& fill)
{
    if (!mayPrint())
        return;
    TCardsSelectorParams params;
    fill(params);
    // Set after fill, so a caption given by the register is overwritten.
    params.Caption = action ? action->toolTip() : window_.acCommonDocInfo->toolTip();
    ShowDocumentReportDialog(&window_, actionClass, params, action ? action->text() : window_.acDocumentsRegistry->text(),
                             [this]() -> TDocumentRegisterPrinter& { return printer(); });
}
