/*
 * Gives the appeal card one shared set of named texts, so that its sources refer to a constant
 * rather than repeat the wording. Everything here is a declaration: each constant needs exactly
 * one definition in a source file, with the same namespace and type, or the uses of it fail to
 * link. Without extern, a const at namespace scope would be a separate object in each source that
 * includes this header.
 */
#pragma once
// Resource strings of the appeal card: its captions and the refusals of its checks.
#include "platform/ResourceString.h"

namespace Acsr {
extern const ResourceString _strComplaintEdit;        // "Редагування даних про звернення"
extern const ResourceString _strComplaintAdd;         // "Додавання даних про звернення"
extern const ResourceString _strDocumentAddAcc;
extern const ResourceString _strDocumentEditAcc;
extern const ResourceString _strComplaintEM1;
extern const ResourceString _strComplaintEM2;
extern const ResourceString _strComplaintEM3;
extern const ResourceString _strComplaintEM4;
extern const ResourceString _strComplaintEM5;
extern const ResourceString _strComplaintEM6;
extern const ResourceString _strComplaintEM7;
extern const ResourceString _strComplaintEM8;
extern const ResourceString _strComplaintEM9;
extern const ResourceString _strComplaintEM10;
extern const ResourceString _strComplaintEM11;
extern const ResourceString _strComplaintEM12;
extern const ResourceString _strComplaintEM13;
extern const ResourceString _strComplaintEM14;
// The numbering goes from 14 straight to 16, so a number in a name is not a position in the list.
extern const ResourceString _strComplaintEM16;
extern const ResourceString _strComplaintEM17;
extern const ResourceString _strComplaintEM18;
extern const ResourceString _strComplaintEM19;
extern const ResourceString _strComplaintEM20;
extern const ResourceString _strComplaintEM21;
extern const ResourceString _strComplaintEM22;
extern const ResourceString _strComplaintEM23;
extern const ResourceString _strComplaintEM24;
extern const ResourceString _strComplaintEM25;
extern const ResourceString _strComplaintEM26;
extern const ResourceString _strComplaintEM27;
extern const ResourceString _strComplaintEM28;
extern const ResourceString _strComplaintEM29;
extern const ResourceString _strComplaintEM30;
extern const ResourceString _strComplaintEM31;
extern const ResourceString _strComplaintEM32;
extern const ResourceString _strDocumentToExecuteAcc;
extern const ResourceString _strCloseUnclosedSelfDocTasks;
// From here several captions come in pairs, the text itself and the same name with Hint; a change
// of meaning in one usually concerns the other.
extern const ResourceString _strToExecute;
extern const ResourceString _strToExecuteHint;
extern const ResourceString _strGroupQuestionsClose;
extern const ResourceString _strGroupQuestionsCloseHint;
extern const ResourceString _strReceivedFrom;
extern const ResourceString _strComplQuestionDupC;
extern const ResourceString _strComplQuestionDC;
// EM22 and EM23 exist under the prefix _strComplaint too. They are different constants, and mixing
// up the prefixes still compiles.
extern const ResourceString _strComplQuestionEM22;
extern const ResourceString _strComplQuestionEM23;
extern const ResourceString _strTaskDocuments;
extern const ResourceString _strTaskDocumentsHint;
extern const ResourceString _strTasks;
extern const ResourceString _strTasksHint;
extern const ResourceString _strOriginals;
extern const ResourceString _strOriginalsHint;
extern const ResourceString _strConfirmEnteredData;  // a line break, then the question
// Takes four strings in this order, the third after "від"; a changed count or order of the places
// has to be matched wherever the template is filled.
extern const ResourceString _strDocTitleTemplate22;   // "%s %s від %s, %s"
extern const ResourceString _strComplaintModeList;
extern const ResourceString _strRegisterDocDateEM1;
extern const ResourceString _strRegisterDocDateEM2;
extern const ResourceString _strDocObtainTypeEM1;
}
