#pragma once
// Registers the windows of the address and category handbooks with the dispatcher: the
// handbook of geonyms, the data-by-categories window and the launchers of the address,
// address-type, category, accountable organisation and administrative unit editors.
void RegisterCategoryHandbookWindows();
