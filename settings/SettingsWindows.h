#pragma once
// Registers the settings and administration windows with the window dispatcher: the global
// parameters (0xB013). Called once by the client's start-up.
void RegisterSettingsWindows();
