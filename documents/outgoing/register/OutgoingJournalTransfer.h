#pragma once
// The move of the register's chosen outgoing documents into another journal of outgoing
// documents: the journal transfer described by the outgoing register. The database judges each
// document (WF$CANCHANGEOUTGOINGREGJOURNAL, refusal codes 1 to 7) and moves it
// (WF$CHANGEOUTGOINGREGJOURNAL), maybe under a new number of the target journal.
#include "registers/JournalTransfer.h"

const TJournalTransferDescription& OutgoingJournalTransfer();
