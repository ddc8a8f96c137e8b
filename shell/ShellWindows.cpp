#include "shell/ShellWindows.h"

#include "framework/analysis/AggregatePreviewForm.h"
#include "framework/foundation/Windowservice.h"
#include "shell/Asr.h"
#include "shell/Maindatamodule.h"
#include "shell/Reportdialoglaunchers.h"
#include "shell/Systemversionchecker.h"
#include "shell/Windowdispatcher.h"

namespace {

bool originalsModulePresent(QWidget* owner)
{
    TIBDatabase* database = AppDataModule ? AppDataModule->AppDatabase : nullptr;
    if (CheckProgramUnitVersion(database, QStringLiteral("ORIG2"), 1) == puvEqual)
        return true;
    ShellMessageBox(owner, Asr::_msgModuleFunctionDontExists, MB_OK | MB_ICONWARNING);
    return false;
}

} // namespace

void RegisterShellWindows()
{
    RegisterWindowGuard(wcDocOriginalFormatsHB, originalsModulePresent);
    // The data analysis runs its whole course (parameters, preview, its making anew after a
    // reset) and frees its windows itself.
    ShowAggregatePreview.Register([](const TAggregatePreviewArgs& args) -> TDBExtForm* {
        RunAggregatePreview(args);
        return nullptr;
    });
}
