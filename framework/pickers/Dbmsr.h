#pragma once
// Texts of the multi-value filter boxes: the captions of their check boxes and the items and
// question of their pop-up menus.
#include "platform/ResourceString.h"

namespace Dbmsr {

extern const ResourceString _strItemsList;
extern const ResourceString _strItemsEmpty;
extern const ResourceString _strItemsAll;
extern const ResourceString _strItemsExclude;
extern const ResourceString _strItemsOther;
extern const ResourceString _strEditCaption;
extern const ResourceString _strEditHint;
extern const ResourceString _strClearCaption;
extern const ResourceString _strClearHint;
extern const ResourceString _strClearWarning;

} // namespace Dbmsr
