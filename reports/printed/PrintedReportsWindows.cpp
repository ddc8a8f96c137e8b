/*
 * Connects the printed report dialogs to the places that open them, so it must run before any of
 * these is launched. Dialogs about one record go to launcher objects that pass its id; the rest
 * are registered under window codes.
 */
#include "reports/printed/PrintedReportsWindows.h"

#include "reports/printed/AddControlCardRepForm.h"
#include "reports/printed/BreachDocumentsRepForm.h"
#include "reports/printed/BreachRoradozuroRepForm.h"
#include "reports/printed/ComplAnswerNumberingForm.h"
#include "reports/printed/FreeNumbersForm.h"
#include "reports/printed/RegisterCardReportForm.h"
#include "framework/foundation/Windowservice.h"
#include "platform/SysUtils.h"
#include "shell/Reportdialoglaunchers.h"
#include "shell/Windowdispatcher.h"

void RegisterPrintedReports()
{
    ShowRegisterCardReport.RegisterCard<TRegisterCardReportForm>();
    ShowAddControlCardReport.RegisterCard<TAddControlCardRepForm>();
    // An appeal that cannot be read is told over the register, and no dialog opens.
    ShowComplAnswerNumbering.Register([](QWidget* owner, const Variant& id, TIBDatabase* database) -> TDBExtForm* {
        // The constructor reads the appeal and raises if it cannot, so the exception is turned
        // into a message here.
        try {
            return CreateDBExtForm<TComplAnswerNumberingForm>(owner, id, database);
        } catch (const Exception& error) {
            ShowMessageBox(owner, error.Message(), MB_ICONERROR);
            return nullptr;
        }
    });
    // These dialogs need no record id: the free numbers form, for one, is built from an owner and
    // a database alone.
    RegisterWindow(wcFreeNumbers, WindowFactoryD<TFreeNumbersForm>());
    RegisterWindow(wcBreachRoradozuroRep, WindowFactoryD<TBreachRoradozuroRepForm>());
    RegisterWindow(wcBreachDocumentsRep, WindowFactoryD<TBreachDocumentsRepForm>());
}
