#pragma once
// Resource strings of the task stages: the refusals of a change of stage and of the checks of
// the stage editor.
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
}
