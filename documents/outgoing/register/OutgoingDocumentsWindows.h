#pragma once
// The outgoing documents register made known to the window dispatcher under its window code,
// and its extended selection to its launcher.
void RegisterOutgoingDocumentsWindows();
