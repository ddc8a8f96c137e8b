#pragma once
// Registers the task card with its launcher (ShowTaskEditor). Called once by the client's
// start-up.
void RegisterTaskCardWindows();
