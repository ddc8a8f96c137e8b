/*
 * Declares, without their values, the string constants for the editors of five kinds of record,
 * after a block of texts that belongs to no single kind. Every entry is an extern declaration, so
 * an including source gets a name to link against and no object of its own; a new text needs its
 * definition in one source as well. The five blocks follow one pattern: a box caption, labels and
 * hints of the fields, the three Add, Edit and MultipleEdit texts, then the numbered EM texts.
 */
#pragma once
// Texts of the editors of records kept by categories: their captions, labels, hints, checks
// and questions. They join the cards' texts of shell/Esr.h in one namespace.
#include "platform/ResourceString.h"

namespace Esr {
// The frame and the fields several kinds share.
extern const ResourceString _strRecordMaxTermLabel;
extern const ResourceString _strRecordMaxTermHint;
extern const ResourceString _strRecordTermUnitsHint;
extern const ResourceString _strRecordTermUnits;
extern const ResourceString _strRecordCommentLabel;
extern const ResourceString _strRecordStartTermLabel;
extern const ResourceString _strRecordPeriodLabel;
extern const ResourceString _strRecordStopTermLabel;
extern const ResourceString _strRecordStartTermHint;
extern const ResourceString _strRecordStopTermHint;
// The blocks of correspondents, questions and executives have a category hint but no category
// label, which leaves this as the only one here for them. Document types and affairs declare their
// own.
extern const ResourceString _strRecordCategoryLabel;
// One code label serves everywhere, while each of the five kinds has its own code hint. Changing
// this text changes it for every editor that shows it.
extern const ResourceString _strRecordCodeLabel;
extern const ResourceString _strRecordNameLabel;
extern const ResourceString _strRecordShortNameLabel;
extern const ResourceString _strRecordTelephoneLabel;
extern const ResourceString _strRecordEMailLabel;
// No kind's block has an e-mail hint of its own, so a wording that suits one kind only does not
// belong here.
extern const ResourceString _strRecordEMailHint;
extern const ResourceString _strRecordLastNameLabel;
extern const ResourceString _strRecordFirstNameLabel;
extern const ResourceString _strRecordMiddleNameLabel;
extern const ResourceString _strMaxExecutionTermErr;
extern const ResourceString _strEMailAddressError;
extern const ResourceString _strDepartmentInfoEM3;
// Correspondents.
extern const ResourceString _strCorrespondentBox;
extern const ResourceString _strCorrespondentCategoryHint;
extern const ResourceString _strCorrespondentCodeHint;
extern const ResourceString _strCorrespondentFullNameLabel;
extern const ResourceString _strCorrespondentFullNameHint;
extern const ResourceString _strCorrespondentShortNameHint;
extern const ResourceString _strCorrespondentIdentCodeLabel;
extern const ResourceString _strCorrespondentIdentCodeHint;
extern const ResourceString _strCorrespondentLastNameHint;
extern const ResourceString _strCorrespondentFirstNameHint;
extern const ResourceString _strCorrespondentMiddleNameHint;
extern const ResourceString _strCorrespondentTelephoneHint;
extern const ResourceString _strCorrespondentAddressLabel;
extern const ResourceString _strCorrespondentAddressHint;
extern const ResourceString _strCorrespondentAdd;
extern const ResourceString _strCorrespondentEdit;
extern const ResourceString _strCorrespondentMultipleEdit;
extern const ResourceString _strCorrespondentEM1;
extern const ResourceString _strCorrespondentEM2;
extern const ResourceString _strCorrespondentEM3;
// The numbers of this block go from 3 to 5. They are parts of names and not positions, so no text
// can be reached by counting from the first one.
extern const ResourceString _strCorrespondentEM5;
extern const ResourceString _strCorrespondentEM6;
extern const ResourceString _strCorrespondentEM7;
extern const ResourceString _strCorrespondentEM8;
// Document types.
extern const ResourceString _strDocTypeBox;
extern const ResourceString _strDocTypeCategoryLabel;
extern const ResourceString _strDocTypeCategoryHint;
extern const ResourceString _strDocTypeCodeHint;
extern const ResourceString _strDocTypeNameHint;
extern const ResourceString _strDocTypeShortNameHint;
extern const ResourceString _strDocTypeAdd;
extern const ResourceString _strDocTypeEdit;
extern const ResourceString _strDocTypeMultipleEdit;
// The numbering starts again in each block: EM1 here and EM1 of the questions are separate
// constants and need not say similar things.
extern const ResourceString _strDocTypeEM1;
extern const ResourceString _strDocTypeEM2;
extern const ResourceString _strDocTypeEM3;
extern const ResourceString _strDocTypeEM4;
extern const ResourceString _strDocTypeEM5;
// Questions.
extern const ResourceString _strQuestionBox;
extern const ResourceString _strQuestionCategoryHint;
// Questions are labelled by content; unlike the document types, executives and affairs, their
// block has no name hint.
extern const ResourceString _strQuestionContentLabel;
extern const ResourceString _strQuestionContentHint;
extern const ResourceString _strQuestionCodeHint;
extern const ResourceString _strQuestionAdd;
extern const ResourceString _strQuestionEdit;
extern const ResourceString _strQuestionMultipleEdit;
extern const ResourceString _strQuestionEM1;
extern const ResourceString _strQuestionEM2;
extern const ResourceString _strQuestionEM3;
extern const ResourceString _strQuestionEM4;
extern const ResourceString _strQuestionEM5;
extern const ResourceString _strQuestionEM6;
extern const ResourceString _strQuestionEM7;
// Executives.
extern const ResourceString _strExecutiveBox;
extern const ResourceString _strExecutiveCategoryHint;
extern const ResourceString _strExecutiveCodeHint;
extern const ResourceString _strExecutiveNameHint;
extern const ResourceString _strExecutiveAddressLabel;
extern const ResourceString _strExecutiveAddressHint;
extern const ResourceString _strExecutiveTelephoneHint;
extern const ResourceString _strExecutiveQuestionsRef;
extern const ResourceString _strExecutiveQuestionsRefHint;
extern const ResourceString _strExecutiveAdd;
extern const ResourceString _strExecutiveEdit;
extern const ResourceString _strExecutiveMultipleEdit;
extern const ResourceString _strExecutiveEM1;
extern const ResourceString _strExecutiveEM2;
extern const ResourceString _strExecutiveEM3;
extern const ResourceString _strExecutiveEM4;
extern const ResourceString _strExecutiveEM5;
// Affairs of the nomenclature.
extern const ResourceString _strNomAffairBox;
extern const ResourceString _strNomAffairCategoryLabel;
extern const ResourceString _strNomAffairCategoryHint;
extern const ResourceString _strNomAffairCodeHint;
extern const ResourceString _strNomAffairNameHint;
extern const ResourceString _strNomAffairStorageLabel;
extern const ResourceString _strNomAffairStorageHint;
// Only the hint belongs to the affairs; the label of a comment is in the shared block at the top.
extern const ResourceString _strNomAffairCommentHint;
extern const ResourceString _strNomAffairAdd;
extern const ResourceString _strNomAffairEdit;
extern const ResourceString _strNomAffairMultipleEdit;
extern const ResourceString _strNomAffairEM1;
extern const ResourceString _strNomAffairEM2;
extern const ResourceString _strNomAffairEM3;
extern const ResourceString _strNomAffairEM4;
extern const ResourceString _strNomAffairEM5;
extern const ResourceString _strNomAffairEM6;
} // namespace Esr
