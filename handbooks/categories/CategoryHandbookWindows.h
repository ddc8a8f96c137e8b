#pragma once
// Registers the windows of the address and category handbooks with the dispatcher: the
// handbook of geonyms, the data-by-categories window and the launchers of the address and
// address-type editors.
void RegisterCategoryHandbookWindows();
