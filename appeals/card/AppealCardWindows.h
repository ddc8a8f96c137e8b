#pragma once
// The appeal card's registration: the card behind the launcher ShowComplaintEditor.
void RegisterAppealCardWindows();
