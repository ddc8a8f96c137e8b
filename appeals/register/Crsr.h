#pragma once
// Resource strings of the appeals register's transfer of appeals to another journal (what only
// appeals say; the transfer's own texts are its engine's) and of its printouts (document information, documents registry, additional-control cards, affair covers).
#include "platform/ResourceString.h"

namespace Crsr {
// The transfer.
extern const ResourceString _strComplaintEM5;            // the target is the current journal
extern const ResourceString _strComplaintEM6;            // the question before the transfer (%1: the target)
extern const ResourceString _strComplaintEM7;            // the title of the report window
// The refusal codes of the database only appeals have (the others are Shsr's).
extern const ResourceString _strChangeRegJournalEM6;
extern const ResourceString _strChangeRegJournalEM10;
// One appeal moved with a new number (%1: the target's name, %2: the number).
extern const ResourceString _strChangeRegJournalMovedRenumbered;

// The hand-over of an appeal for consideration.
extern const ResourceString _strComplaintEM31;          // no question of the appeal in registration
extern const ResourceString _strDocumentToExecuteAcc;   // no right to hand the appeal over

// The printouts.
extern const ResourceString _strComplaintEM1;   // one appeal: no affair cover at this state
extern const ResourceString _strComplaintEM2;   // several appeals: no affair cover for any
extern const ResourceString _strComplaintEM3;   // one appeal: not under additional control
extern const ResourceString _strComplaintEM4;   // several appeals: none under additional control
extern const ResourceString _strGetDocumentQuestionsList;
// The printouts' texts every document register shares, under the names the appeals' code uses.
extern const ResourceString& _strMultiJournalReportError;
extern const ResourceString& _msgOverturnPage;
}
