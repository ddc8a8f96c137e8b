/*
 * Declares the texts without their values, so rewording one in Hcsr.cpp does not recompile the
 * windows that include this header. The namespace keeps them apart from Shsr, which reuses names
 * such as _strFilterBox and _strCloseHint, in the first case with another wording. Names with a
 * leading underscore are reserved in the global namespace, which is one more reason to keep them
 * inside this one.
 */
#pragma once
// Texts of the handbook of geonyms and of its address and address-type editors.
#include "platform/ResourceString.h"

namespace Hcsr {
// The handbook window.
extern const ResourceString _strAddressesHBCaption;
extern const ResourceString _strFilterBox;
extern const ResourceString _strListBox;
extern const ResourceString _strNameLabel;
extern const ResourceString _strAdminUnitLabel;
extern const ResourceString _strTypeLabel;
extern const ResourceString _strParentLabel;
extern const ResourceString _strFullNameTitle;
extern const ResourceString _strFullNameHint;
extern const ResourceString _strNameTitle;
extern const ResourceString _strNameHint;
extern const ResourceString _strAdminUnitTitle;
extern const ResourceString _strAdminUnitHint;
extern const ResourceString _strCommentTitle;
extern const ResourceString _strCloseCaption;
extern const ResourceString _strCloseHint;
// Asked about several geonyms; _strAddressDC asks about one.
extern const ResourceString _strAddressMDC;
extern const ResourceString _strAddressDC;
extern const ResourceString _strAddressDupC;
// Carries a %1 mark, so it has to be formatted with a count before it is shown.
extern const ResourceString _strAddressReparentSkipped;
extern const ResourceString _strDataExport;
extern const ResourceString _strDataExportHint;
// The address editor.
extern const ResourceString _strAddressBox;
extern const ResourceString _strParentHint;
extern const ResourceString _strAddressNameHint;
extern const ResourceString _strAdminUnitEditHint;
extern const ResourceString _strTypeEditHint;
extern const ResourceString _strPositionBox;
extern const ResourceString _strPositionHint;
// This text and the next two name the choices for the type's place: left of the name, right of it,
// or left out.
extern const ResourceString _strLeft;
extern const ResourceString _strRight;
extern const ResourceString _strNone;
extern const ResourceString _strCommentLabel;
extern const ResourceString _strAddressMultipleEdit;
extern const ResourceString _strAddressEdit;
extern const ResourceString _strAddressAdd;
extern const ResourceString _strAddressEM1;
extern const ResourceString _strAddressEM2;
extern const ResourceString _strAddressEM3;
// A question that needs an answer, while the other messages of this group are plain statements.
extern const ResourceString _strAddressEM4;
extern const ResourceString _strAddressEM5;
extern const ResourceString _strAddressEM6;
extern const ResourceString _strAddressEM7;
// The address type editor.
extern const ResourceString _strAddressTypeBox;
extern const ResourceString _strTypeFullName;
extern const ResourceString _strTypeFullNameHint;
extern const ResourceString _strTypeShortName;
extern const ResourceString _strTypeShortNameHint;
extern const ResourceString _strTypePositionBox;
extern const ResourceString _strTypePositionHint;
extern const ResourceString _strAddressTypeEdit;
extern const ResourceString _strAddressTypeAdd;
extern const ResourceString _strAddressTypeEM1;
extern const ResourceString _strAddressTypeEM2;
extern const ResourceString _strAddressTypeEM3;
} // namespace Hcsr
