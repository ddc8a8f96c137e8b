#pragma once
// Resource strings of the task stages: the refusals of a change of stage and of the checks of
// the stage editor; the key lists of the documents that the task lists show.
#include "platform/ResourceString.h"

namespace Cesr {
extern const ResourceString _strTaskStageEM1;   // the stage date earlier than %s
extern const ResourceString _strTaskStageEM2;   // the stage date later than %s
extern const ResourceString _strTaskStageEM3;   // no stage chosen
extern const ResourceString _strTaskStageEM4;   // the new term earlier than %s
extern const ResourceString _strTaskStageEM5;   // the new term later than %s
extern const ResourceString _strTaskStageEM6;   // the text of the stage missing
extern const ResourceString _strTaskStageEM7;   // no result document
extern const ResourceString _strTaskStageChangeEM1;  // no rights as manager
extern const ResourceString _strTaskStageChangeEM2;  // no rights as executive
extern const ResourceString _strTaskStageChangeEM3;  // several managers
extern const ResourceString _strTaskStageChangeEM4;  // several executives
extern const ResourceString _strTaskDocumentsClosed; // every linked document closed
extern const ResourceString _strCloseUnclosedSelfDocTasksEM1;
extern const ResourceString _strTaskStageIdListError; // a list item not an identifier
// Captions of the stage editor.
extern const ResourceString _strTaskStageView;
extern const ResourceString _strTaskStageEditAsExecutive;
extern const ResourceString _strTaskStageEditAsManager;
extern const ResourceString _strTaskStageAddAsExecutive;
extern const ResourceString _strTaskStageAddAsManager;
// The answer documents of a stage and their editor.
extern const ResourceString _strExecutiveAnswerEdit;
extern const ResourceString _strExecutiveAnswerAdd;
extern const ResourceString _strExecutiveAnswerEM1;  // no number
extern const ResourceString _strExecutiveAnswerEM2;  // no author
extern const ResourceString _strExecutiveAnswerEM5;  // no content
extern const ResourceString _strExecutiveAnswerDC;   // delete one
extern const ResourceString _strExecutiveAnswerMDC;  // delete several
// The documents a task answers, as the task card and the task documents registry list them,
// one short text a line: the kinds of their journals, their states and the originals mark.
extern const ResourceString _strRegJournalTypeKeyList;
extern const ResourceString _strDocStatesKeyList;
extern const ResourceString _strDocStatesList;
extern const ResourceString _strComplaintHasOriginals;
}
