#pragma once
// The printed reports' dialogs, registered with the launchers the registers open them through:
// the registration-control cards, the additional-control cards and the answer numbering, and 0xA002, the register of
// free numbers, with the window dispatcher. Called once at the client's start-up.
void RegisterPrintedReports();
