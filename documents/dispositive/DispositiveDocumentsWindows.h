#pragma once
// Registers the dispositive documents register with the window dispatcher.
void RegisterDispositiveDocumentsWindows();
