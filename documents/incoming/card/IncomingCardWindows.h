#pragma once
// The incoming document card's registration: the launcher that the incoming documents register
// opens for adding and editing.
void RegisterIncomingCardWindows();
