#pragma once
// Registers the obtaining ways window (wcObtainWaysAndExtTasksEditor) with the dispatcher and
// the obtaining-way editor with its launcher. Called once by the client's start-up.
void RegisterObtainingWaysWindows();
