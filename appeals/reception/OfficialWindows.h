#pragma once
// Installs the official card and the editor of one reception of his schedule with their
// launchers, ShowOfficialEditor and ShowReceptionInfoEditor, so that the data by categories adds,
// copies and edits officials; and registers the lists of personal reception under
// wcReceptionListRep. Called once by the client's start-up.
void RegisterOfficialWindows();
