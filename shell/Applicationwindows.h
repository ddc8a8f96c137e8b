#pragma once
// Registers the windows of every subsystem with the window dispatcher. The shell only declares
// it: it is defined by the program's top library (client/), the one place that knows all the
// subsystems, and the client's start-up calls it once before the main window is made.
void RegisterApplicationWindows();
