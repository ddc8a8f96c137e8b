#pragma once
// Registers the outgoing document card and its item editors with their launchers; called once
// at start-up.
void RegisterOutgoingCardWindows();
