/*
 * Declares text constants that are defined elsewhere, so that the dialogs and checks using them
 * share one wording each and can name it without carrying the text themselves. The declarations
 * hold no order of their own: a constant is reached by its name, and the groups below merely keep
 * related names together.
 */
#pragma once
// Resource strings of the additional properties: the frame's checks, the binding editor and its
// preview, the column parameters dialogs.
#include "platform/ResourceString.h"

namespace Dapsr {
// The word extern is needed here: a const object at namespace scope is otherwise local to its
// source file, and a declaration without an initializer would then try to define a separate object
// in each file that includes the header. With it, a name used in the program needs exactly one
// definition, inside this same namespace; a missing one shows up at link time, not when a user of
// the header is compiled.
extern const ResourceString _strAddPropertyDataEM1;
extern const ResourceString _strAddPropertyDataEM2;
extern const ResourceString _strAddPropertyDataEM3;
extern const ResourceString _strAddPropertyDataEM4;
extern const ResourceString _strAddPropertyDataEM5;
extern const ResourceString _strAddPropertyDataEM6;
extern const ResourceString _strAddPropertyDataEM7;
extern const ResourceString _strConfirmEnteredData;
// The numbering starts again at 1 for each prefix, so the whole name, not the number, tells
// _strAddPropertyLinkEM1 from _strAddPropertyDataEM1.
extern const ResourceString _strAddPropertyLinkEM1;
extern const ResourceString _strAddPropertyLinkEM2;
extern const ResourceString _strAddPropertyLinkEM3;
extern const ResourceString _strAddPropertyLinkCheckOK;
extern const ResourceString _strAddPropertiesSheet;
extern const ResourceString _strAddPropertyInfo;
extern const ResourceString _strColumnParamsCaption;
extern const ResourceString _strParamsGroup;
extern const ResourceString _strObjectLabel;
extern const ResourceString _strObjectBoxHint;
extern const ResourceString _strObjectTypes;
extern const ResourceString _strPropertyNameLabel;
extern const ResourceString _strPropertyNameHint;
extern const ResourceString _strSubstitutionBox;
extern const ResourceString _strTimeStampParts;
extern const ResourceString _strTimeStampPartNames;
extern const ResourceString _strPartLabel;
extern const ResourceString _strLevelLabel;
extern const ResourceString _strLevelOriginal;
extern const ResourceString _strPreviewCaption;
extern const ResourceString _strTestCaption;
extern const ResourceString _strTestHint;
extern const ResourceString _strCloseCaption;
extern const ResourceString _strCloseHint;
// The editor of a property's description.
extern const ResourceString _strInfoEditCaption;
extern const ResourceString _strInfoAddCaption;
extern const ResourceString _strInfoName;
extern const ResourceString _strInfoCode;
extern const ResourceString _strInfoShortName;
extern const ResourceString _strInfoComment;
extern const ResourceString _strInfoDataType;
extern const ResourceString _strInfoDataTypes;
extern const ResourceString _strInfoEditorKind;
extern const ResourceString _strInfoEditorKinds;
extern const ResourceString _strInfoAlignment;
extern const ResourceString _strInfoAlignments;
extern const ResourceString _strInfoFormat;
extern const ResourceString _strInfoMultiLine;
extern const ResourceString _strInfoWantReturns;
extern const ResourceString _strInfoWantTabs;
extern const ResourceString _strInfoList;
extern const ResourceString _strInfoSubstitutionList;
extern const ResourceString _strInfoDelimiter;
extern const ResourceString _strInfoCheckMin;
extern const ResourceString _strInfoCheckMax;
extern const ResourceString _strInfoObjectTypes;
extern const ResourceString _strInfoObjectTypeNames;
extern const ResourceString _strInfoJournalTypes;
extern const ResourceString _strInfoJournalTypeNames;
// A third series with its own numbering; a new constant takes the next free number, since
// renumbering would silently give existing users another text.
extern const ResourceString _strInfoEM1;
extern const ResourceString _strInfoEM2;
extern const ResourceString _strInfoEM3;
extern const ResourceString _strInfoEM4;
extern const ResourceString _strInfoEM5;
extern const ResourceString _strInfoEM6;
extern const ResourceString _strInfoEM7;
extern const ResourceString _strInfoEM8;
extern const ResourceString _strInfoEM9;
extern const ResourceString _strInfoEM10;
} // namespace Dapsr
