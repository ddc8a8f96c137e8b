#pragma once
// Registers the eight category tree handbook windows with the dispatcher.
void RegisterTreeHandbookWindows();
