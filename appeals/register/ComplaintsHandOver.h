#pragma once
// The hand-over of an appeal's questions in registration for consideration, as the register
// runs it around the hand-over editor: the appeal locked (the caller's write transaction holds
// the lock until it ends) and read with its questions' terms, access rights and journal
// parameters into the editor's data, and after the editor the questions handed over. Database
// errors pass to the caller, who rolls the transaction back.
#include "platform/Variants.h"

class TBatchQuestionToExecuteData;
class TIBQuery;

enum class TComplaintHandOver {
    Ready,       // the data is filled: the editor may open
    Gone,        // the appeal no longer exists
    NoQuestion,  // no question of the appeal is in registration
    NoRight,     // the user may not hand the appeal over
};

TComplaintHandOver ReadComplaintHandOver(TIBQuery& query, const Variant& id, TBatchQuestionToExecuteData& data);
// The questions in registration handed over as the editor left the data (not committed).
void StoreComplaintHandOver(TIBQuery& query, const Variant& id, const TBatchQuestionToExecuteData& data);
