#pragma once
// The printed reports' dialogs, registered with the launchers the registers open them through:
// the registration-control cards and the additional-control cards. Called once at the client's
// start-up.
void RegisterPrintedReports();
