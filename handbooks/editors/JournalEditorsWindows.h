#pragma once
// Installs the handbook editors of this library: the own organisation's form under its window
// code and the registration journal's editor with its launcher.
void RegisterJournalEditors();
