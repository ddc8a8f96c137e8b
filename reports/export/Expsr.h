#pragma once
// Texts of the data export: the export windows, their journals, the letters of its coded
// columns and the column parameter dialogs.
#include "platform/ResourceString.h"

namespace Expsr {
extern const ResourceString _strComplDataExportTitle;
extern const ResourceString _strDontSelectRegJournals;
extern const ResourceString _strFilterBox;
extern const ResourceString _strRegistrationFrom;
extern const ResourceString _strTo;
extern const ResourceString _strConsiderationFrom;
extern const ResourceString _strTermHint;
extern const ResourceString _strConsiderationHint;
extern const ResourceString _strComplExportBox;
extern const ResourceString _strIncomingExportBox;
extern const ResourceString _strIncomingDataExportTitle;
extern const ResourceString _strExecutionFrom;
extern const ResourceString _strExecutionHint;
extern const ResourceString _strExportBoxHint;
extern const ResourceString _strExportButton;
extern const ResourceString _strAggregateButton;
extern const ResourceString _strAggregateHint;
extern const ResourceString _strCloseButton;
extern const ResourceString _strRegJournalAction;
extern const ResourceString _strRegJournalActionHint;
extern const ResourceString _strRecordsCountMessage;

// Letters of the coded columns, one a line in code order, and the texts of their pictures.
extern const ResourceString _strComplaintKindKeyList;
extern const ResourceString _strComplQuestionRepeatedlyKeyList;
extern const ResourceString _strRoradozurOtagesKeyList;
extern const ResourceString _strRoradozurOtagesList;
extern const ResourceString _strComplaintExecutionOverdue;
extern const ResourceString _strComplQuestionExecutionOverdue;
extern const ResourceString _strTaskMCExecutionOverdue;
extern const ResourceString _strTaskACExecutionOverdue;
extern const ResourceString _strOverdueFlag;
extern const ResourceString _strIncomingOverdueFlag; // the incoming documents export's set flag

// The column parameter dialogs.
extern const ResourceString _strColumnParamsCaption;
extern const ResourceString _strParamsBox;
extern const ResourceString _strGroupPack;
extern const ResourceString _strUnknownGroup;
extern const ResourceString _strGroupingLevel;
extern const ResourceString _strOriginalLevel;
extern const ResourceString _strCommit;
extern const ResourceString _strCommitHint;
extern const ResourceString _strCancel;
extern const ResourceString _strCancelHint;
extern const ResourceString _strByMainControl;
extern const ResourceString _strByAddControl;
extern const ResourceString _strCurators;
extern const ResourceString _strExecutives;
extern const ResourceString _strByExecutiveOfficials;
extern const ResourceString _strIncludeCancelledTasks;
} // namespace Expsr
