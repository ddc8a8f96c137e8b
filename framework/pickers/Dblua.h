#pragma once
// Caption, hint and shortcut text of the action that opens the handbook of the focused lookup
// edit.
#include "platform/ResourceString.h"

namespace Dblua {

extern const ResourceString _strDirectoryCaption;
extern const ResourceString _strDirectoryHint;
extern const ResourceString _strDirectoryShortCut;

} // namespace Dblua
