#pragma once
// Resource strings of the personal reception: the pre-registration register, its stages and
// record actions, its control cards, the card of a pre-recorded question and its executives.
#include "platform/ResourceString.h"

namespace Rcsr {
extern const ResourceString _strPrerecordedRoradozuroTitle;
extern const ResourceString _strDontSelectDepartment;
extern const ResourceString _strPrerecordedRoradozurOT1;  // change the stage of one pre-record?
extern const ResourceString _strPrerecordedRoradozurOT2;  // of several?
// Nothing chosen may take the transition: one and several pre-records for each kind 0-3.
extern const ResourceString _strPrerecordedComplaintEM1;
extern const ResourceString _strPrerecordedComplaintEM2;
extern const ResourceString _strPrerecordedComplaintEM3;
extern const ResourceString _strPrerecordedComplaintEM4;
extern const ResourceString _strPrerecordedComplaintEM5;
extern const ResourceString _strPrerecordedComplaintEM6;
extern const ResourceString _strPrerecordAppealIndex;
extern const ResourceString _strPrerecordAppealMade;
extern const ResourceString _strPrerecordAppealsMade;
extern const ResourceString _strPrerecordAppealOpen;
extern const ResourceString _strPrerecordedComplaintEM7;
extern const ResourceString _strPrerecordedComplaintEM8;
extern const ResourceString _strPrerecordedComplaintEM11; // delete refused: one
extern const ResourceString _strPrerecordedComplaintEM12; // several
extern const ResourceString _strPrerecordedComplaintDC;   // delete one?
extern const ResourceString _strPrerecordedComplaintMDC;  // delete several?
extern const ResourceString _strPrerecordedComplaintEM9;  // no control card: one
extern const ResourceString _strPrerecordedComplaintEM10; // several
extern const ResourceString _strNoReceptionOfficial;
extern const ResourceString _strPrerecordedComplaintAdd;
extern const ResourceString _strPrerecordedComplaintEdit;
extern const ResourceString _strNoReceptionDate;         // the card has no reception
extern const ResourceString _strWrongPrerecordNumber;    // a number below 1
extern const ResourceString _strPrerecordNumberTaken;    // %u on %s is registered already
extern const ResourceString _strPrerecordedQuestionAdd;
extern const ResourceString _strPrerecordedQuestionEdit;
extern const ResourceString _strPrerecordedQuestionEM1;  // no base question
extern const ResourceString _strPrerecordedQuestionEM2;  // no wording
extern const ResourceString _strPrerecordedQuestionEM16; // no additional classification
extern const ResourceString _strPrerecordedExecutiveDC;  // delete the executive?
extern const ResourceString _strPrerecordedExecutiveAdd;
extern const ResourceString _strPrerecordedExecutiveEdit;
extern const ResourceString _strPrerecordedExecutiveEM1; // no executive
extern const ResourceString _strPrerecordedExecutiveEM2; // the question has it already: %s      // the reception look-up without an official
} // namespace Rcsr
