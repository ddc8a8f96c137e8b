/*
 * Declares the texts of the printed reports' dialogs for the forms that show them, while the
 * wording stays in one source file. Including this costs a form no copy of the strings, as the
 * constants are extern and have a single definition. A new text needs a declaration here and a
 * definition there under the same name. C++ sets no order between the initialisers of globals in
 * different source files, so do not read these texts while initialising another global.
 */
#pragma once
// Texts of the printed reports' dialogs.
#include "platform/ResourceString.h"

namespace Prsr {
extern const ResourceString _strRegisterCardCaption;
extern const ResourceString _strParamsBox;
extern const ResourceString _strComponentsBox;
extern const ResourceString _strCardsBox;
// The captions of the four components, this one and those of the appeal, its consideration and its
// execution, are also put in lower case into the users' action log by the registration card
// dialog, so rewording one changes later log entries.
extern const ResourceString _strCardSheet;
extern const ResourceString _strCardSheetHint;
extern const ResourceString _strComplaintInfo;
extern const ResourceString _strComplaintInfoHint;
extern const ResourceString _strConsiderInfo;
extern const ResourceString _strConsiderInfoHint;
extern const ResourceString _strExecutionInfo;
extern const ResourceString _strExecutionInfoHint;
extern const ResourceString _strFirstDirectDate;
extern const ResourceString _strFirstDirectPerson;
extern const ResourceString _strFirstDirectPersonHint;
extern const ResourceString _strExecutivesList;
extern const ResourceString _strExecutivesListAddHint;
extern const ResourceString _strExecutionDate;
extern const ResourceString _strExecutionDateHint;
extern const ResourceString _strTasksFilter;
extern const ResourceString _strCurrentCard;
extern const ResourceString _strCurrentCardHint;
extern const ResourceString _strSelectedCards;
extern const ResourceString _strSelectedCardsHint;
extern const ResourceString _strNumbers;
extern const ResourceString _strNumbersHint;
extern const ResourceString _strCardsList;
extern const ResourceString _strCardsListHint;
// In the registration card dialog these five name the component presets on Alt+1 to Alt+5, in this
// order, and serve as both caption and hint.
extern const ResourceString _strForming;
extern const ResourceString _strExecuting;
extern const ResourceString _strExecuteResults;
extern const ResourceString _strFormingAndExecuting;
extern const ResourceString _strFull;
extern const ResourceString _strAddControlCaption;
extern const ResourceString _strWhatPrintBox;
extern const ResourceString _strMainCard;
extern const ResourceString _strMainCardHint;
extern const ResourceString _strAddCard;
extern const ResourceString _strAddCardHint;
extern const ResourceString _strOnlyFrame;
extern const ResourceString _strOnlyFrameHint;
extern const ResourceString _strFreeNumbersCaption;
extern const ResourceString _strFreeNumbersJournal;
extern const ResourceString _strFreeNumbersJournalHint;
extern const ResourceString _strFirstNum;
extern const ResourceString _strFirstNumHint;
extern const ResourceString _strLastNum;
extern const ResourceString _strLastNumHint;
extern const ResourceString _strYear;
extern const ResourceString _strYearHint;
extern const ResourceString _strColumns;
extern const ResourceString _strColumnsHint;
extern const ResourceString _strFreeNumbersEM1;
extern const ResourceString _strFreeNumbersEM2;
extern const ResourceString _strFreeNumbersEM3;
}
