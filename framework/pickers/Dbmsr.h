#pragma once
// Texts of the multi-value filter boxes: the captions of their check boxes, the items and
// question of their pop-up menus, and the texts of the search items dialog.
#include "platform/ResourceString.h"

namespace Dbmsr {

extern const ResourceString _strItemsList;
extern const ResourceString _strItemsEmpty;
extern const ResourceString _strItemsAll;
extern const ResourceString _strItemsLike;
extern const ResourceString _strItemsExclude;
extern const ResourceString _strItemsOther;
extern const ResourceString _strEditCaption;
extern const ResourceString _strEditHint;
extern const ResourceString _strClearCaption;
extern const ResourceString _strClearHint;
extern const ResourceString _strClearWarning;
// The bottom buttons of the selection dialogs.
extern const ResourceString _strCommitCaption;
extern const ResourceString _strCommitHint;
extern const ResourceString _strCancelCaption;
extern const ResourceString _strCancelHint;
extern const ResourceString _strHelpCaption;
extern const ResourceString _strHelpHint;
extern const ResourceString _strSearchItem;
extern const ResourceString _strSearchItemAdd;
extern const ResourceString _strSearchItemEdit;
extern const ResourceString _strSearchItemDC;
extern const ResourceString _strSearchItemEM1;
extern const ResourceString _strSearchItemEM2;

} // namespace Dbmsr
