/*
 * Defines two Ukrainian texts and one key combination as ResourceString constants under the name
 * "Dblua".
 */
#include "framework/pickers/Dblua.h"

namespace Dblua {

const ResourceString _strDirectoryCaption{"Dblua", "Довідник"};
const ResourceString _strDirectoryHint{"Dblua", "Довідник, що відповідає полю введення"};
const ResourceString _strDirectoryShortCut{"Dblua", "Ctrl+Alt+H"};

} // namespace Dblua
