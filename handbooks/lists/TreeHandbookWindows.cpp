/*
 * Registers one window class under the code of every table row, so a new kind needs no change
 * here.
 */
#include "handbooks/lists/TreeHandbookWindows.h"

#include "handbooks/lists/SimpleTreeHandbooks.h"
#include "handbooks/lists/TreeHandbookKinds.h"
#include "shell/Windowdispatcher.h"

void RegisterTreeHandbookWindows()
{
    for (const TTreeHandbookKind& kind : TreeHandbookKinds())
        RegisterWindow(TWindowCode(kind.WindowCode), WindowFactoryH<TSimpleTreeHandbooks>());
}
