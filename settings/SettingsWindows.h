#pragma once
// Registers the settings and administration windows with the window dispatcher: the system
// settings (wcApplicationSettingsEditor), the global parameters (wcGlobalParamsEditor), the
// form-layout templates of a window (wcFormTemplates) and the users' action log of a record
// (wcUserActions). Called once by the client's start-up.
void RegisterSettingsWindows();
