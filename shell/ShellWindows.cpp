#include "shell/ShellWindows.h"

#include "framework/foundation/Windowservice.h"
#include "shell/Asr.h"
#include "shell/Maindatamodule.h"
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
}
