#pragma once
// Registers the appeals register with the window dispatcher under wcComplaintAccounting, so that
// the main menu's "Реєстр звернень" opens it. Called once by the client's start-up.
void RegisterComplaintsRegisterWindows();
