#pragma once
// Registers the eighteen list handbook codes with the window dispatcher; called once at start-up.
void RegisterListHandbookWindows();
