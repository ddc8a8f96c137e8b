#pragma once
// Registers the outgoing document card with its launcher; called once at start-up.
void RegisterOutgoingCardWindows();
