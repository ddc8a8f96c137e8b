#include "shell/Applicationwindows.h"

#include "settings/SettingsWindows.h"

void RegisterApplicationWindows()
{
    RegisterSettingsWindows();
}
