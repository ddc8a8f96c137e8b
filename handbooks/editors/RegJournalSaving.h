#pragma once
// The core of the registration journal's editor: the checks and gathering of its pages in
// stages numbered by their page tags (1 the main page, 2 the accounting page, 3 the lists of
// officials and mailing, 4 the insert of a new journal, 5 the import page), the insert of a new
// journal in the caller's transaction, and the move to a failing page without asking the page
// change again. Nothing here commits.
class QWidget;
class TRegJournalParamsEditForm;

// The stages up to the tag, or with only set the stage of the tag alone; true when all passed.
bool ReadJournalParams(TRegJournalParamsEditForm& form, int pageTag, bool onlyThisPage);
// Inserts a new journal (a stored one is left alone), checking the main page first unless told
// it was; true when the journal has its key afterwards.
bool SaveRegJournal(TRegJournalParamsEditForm& form, bool validated);
// Brings the page of the tag forward without its page-change check and focuses the control.
void ShowPageAndFocus(TRegJournalParamsEditForm& form, int pageTag, QWidget* control);
