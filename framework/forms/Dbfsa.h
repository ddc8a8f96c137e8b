#pragma once
// Captions, hints and shortcut texts of the generic form actions, and the format of the
// records-count message. A shortcut text is turned into a key combination when the action is
// made, so a translation may change shortcuts too; an empty text means no shortcut.
#include "platform/ResourceString.h"

namespace Dbfsa {

extern const ResourceString _strSearchRecordsCaption;
extern const ResourceString _strSearchRecordsHint;
extern const ResourceString _strSearchRecordsShortCut;
extern const ResourceString _strClearConditionsCaption;
extern const ResourceString _strClearConditionsHint;
extern const ResourceString _strClearConditionsShortCut;
extern const ResourceString _strActivateDataGridCaption;
extern const ResourceString _strActivateDataGridHint;
extern const ResourceString _strActivateDataGridShortCut;
extern const ResourceString _strAdvFilteringCaption;
extern const ResourceString _strAdvFilteringHint;
extern const ResourceString _strAdvFilteringShortCut;
extern const ResourceString _strResetWindowSettingsCaption;
extern const ResourceString _strResetWindowSettingsHint;
extern const ResourceString _strResetWindowSettingsShortCut;
extern const ResourceString _strSaveWindowSettingsCaption;
extern const ResourceString _strSaveWindowSettingsHint;
extern const ResourceString _strSaveWindowSettingsShortCut;
extern const ResourceString _strSaveWindowSettingsTCaption;
extern const ResourceString _strSaveWindowSettingsTHint;
extern const ResourceString _strSaveWindowSettingsTShortCut;
extern const ResourceString _strFormTemplatesCaption;
extern const ResourceString _strFormTemplatesHint;
extern const ResourceString _strFormTemplatesShortCut;
extern const ResourceString _strShowMainButtonsCaption;
extern const ResourceString _strShowMainButtonsHint;
extern const ResourceString _strShowMainButtonsShortCut;
extern const ResourceString _strMaximizedFormSizeCaption;
extern const ResourceString _strMaximizedFormSizeHint;
extern const ResourceString _strMaximizedFormSizeShortCut;
extern const ResourceString _strAddRecordCaption;
extern const ResourceString _strAddRecordHint;
extern const ResourceString _strAddRecordShortCut;
extern const ResourceString _strAddChangesCaption;
extern const ResourceString _strAddChangesHint;
extern const ResourceString _strAddChangesShortCut;
extern const ResourceString _strDuplicateRecordCaption;
extern const ResourceString _strDuplicateRecordHint;
extern const ResourceString _strDuplicateRecordShortCut;
extern const ResourceString _strEditRecordCaption;
extern const ResourceString _strEditRecordHint;
extern const ResourceString _strEditRecordShortCut;
extern const ResourceString _strDeleteRecordCaption;
extern const ResourceString _strDeleteRecordHint;
extern const ResourceString _strDeleteRecordShortCut;
extern const ResourceString _strChangesListCaption;
extern const ResourceString _strChangesListHint;
extern const ResourceString _strChangesListShortCut;
extern const ResourceString _strRecordActionsListCaption;
extern const ResourceString _strRecordActionsListHint;
extern const ResourceString _strRecordActionsListShortCut;
extern const ResourceString _strNumRecordsCaption;
extern const ResourceString _strNumRecordsHint;
extern const ResourceString _strNumRecordsShortCut;
extern const ResourceString _strPrintCaption;
extern const ResourceString _strPrintHint;
extern const ResourceString _strPrintShortCut;
extern const ResourceString _strPrintPreviewCaption;
extern const ResourceString _strPrintPreviewHint;
extern const ResourceString _strPrintPreviewShortCut;
extern const ResourceString _strModifyReportCaption;
extern const ResourceString _strModifyReportHint;
extern const ResourceString _strModifyReportShortCut;

extern const ResourceString _strActivateDataGridAddShortCut;
extern const ResourceString _strModifyReportShortCutII;
extern const ResourceString _strNumRecordsMessage;

} // namespace Dbfsa
