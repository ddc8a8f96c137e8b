#pragma once
// The move of the register's chosen incoming documents into another registration journal: the
// journal transfer described by the incoming register. The database judges each document
// (WF$CANCHANGEINCOMEINGREGJOURNAL) and moves it (WF$CHANGEINCOMEINGREGJOURNAL), maybe under a
// new number of the target journal; the target is one of the incoming journals.
#include "registers/JournalTransfer.h"

const TJournalTransferDescription& IncomingJournalTransfer();
