#pragma once
// Registers the settings and administration windows with the window dispatcher: the global
// parameters (wcGlobalParamsEditor) and the form-layout templates of a window
// (wcFormTemplates). Called once by the client's start-up.
void RegisterSettingsWindows();
