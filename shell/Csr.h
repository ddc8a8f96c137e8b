#pragma once
// Common resource strings of both programs: registry paths, titles and status-bar texts.
#include "platform/ResourceString.h"

namespace Csr {
extern const ResourceString _strApplicationTitle;
extern const ResourceString _strModuleName;
extern const ResourceString _strMainFormCaption;
extern const ResourceString _strRegistryClientPath;
extern const ResourceString _strRegistrySystemPath;
extern const ResourceString _strRegistryClientDBPath;
extern const ResourceString _strServerTypeLocal;
extern const ResourceString _strStatusServer;
extern const ResourceString _strUserSettingsDamaged;   // the copy of the damaged file

// Task texts: lists hold one text a line, in code order.
extern const ResourceString _strTaskTypesKeyList;            // task types 0-3
extern const ResourceString _strTaskSubtypesKeyList;         // control kinds 1-2
extern const ResourceString _strTaskStagesList;              // stages 0-6 of a task
extern const ResourceString _strTaskPartStagesList;          // the same for one executive
extern const ResourceString _strTaskStagesKeyList;
// The codes of an appeal's subject type, mode and the declarant's sex, and the letters and texts
// of a pre-record's stages (registered, prepared, in work, discarded, shown as their images stand:
// discarded first).
extern const ResourceString _strComplaintTypeKeyList;
extern const ResourceString _strComplaintModeKeyList;
extern const ResourceString _strGenderKeyList;
extern const ResourceString _strPrerecordComplStagesKeyList;
extern const ResourceString _strPrerecordComplStagesList;
extern const ResourceString _strTaskCloseStages;             // stages 5 and 6 together
extern const ResourceString _strTaskExecutiveClassesKeyList; // executive, curator, correspondent
extern const ResourceString _strTaskDocumentTypesKeyList;    // answer, draft answer
extern const ResourceString _strTaskLinkTypesKeyList;        // links 301 and 302 of task documents
extern const ResourceString _strTaskDocumentIsLocked;
extern const ResourceString _strDocumentHasOriginals;
extern const ResourceString _strTaskExecutiveTypesKeyList;   // executive types 0-2
extern const ResourceString _strTaskExecutionOverdue;
extern const ResourceString _strTaskSelfExecutionOverdue;
extern const ResourceString _strTaskExtExecutionOverdue;
extern const ResourceString _strTaskDocumentsHaveOriginals;
extern const ResourceString _strIncomingDocStagesKeyList;    // stages 0-2 of an incoming document
extern const ResourceString _strIncomingDocStagesList;
// Column captions, hints and check boxes that many handbooks share.
extern const ResourceString _strStateCH;
extern const ResourceString _strStateCHH;
extern const ResourceString _strPassiveDataCBH;
extern const ResourceString _strCodeCH;
extern const ResourceString _strNameCH;
extern const ResourceString _strFullNameCH;
extern const ResourceString _strShortNameCH;
extern const ResourceString _strAddressCH;
extern const ResourceString _strDateCH;
extern const ResourceString _strNumberCH;
extern const ResourceString _strCommentCH;
extern const ResourceString _strCommentCHH;
}
