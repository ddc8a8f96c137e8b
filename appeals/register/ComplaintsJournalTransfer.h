#pragma once
// The move of the register's chosen appeals into another registration journal: the journal
// transfer described by the appeals register. The database judges each appeal
// (COMPL$CANCHANGECOMPLREGJOURNAL) and moves it (COMPL$CHANGECOMPLREGJOURNAL), maybe under a new
// number of the target journal; the target is one of the appeal journals.
#include "registers/JournalTransfer.h"

// The appeals register's description of its transfer.
const TJournalTransferDescription& ComplaintsJournalTransfer();

// The appeals' transfer as the register's command runs it.
TJournalTransferOutcome ChangeRegJournal(const TJournalTransferRequest& request);

// The reason text of a refusal code of COMPL$CANCHANGECOMPLREGJOURNAL (1 to 9; any other
// names the code).
QString ChangeRegJournalRefusal(int code);
