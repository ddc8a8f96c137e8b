/*
 * Registers TSimpleListHandbooks under the window code of each row of HandbookDescriptors(), so
 * one class serves them all.
 */
#include "handbooks/lists/ListHandbookWindows.h"

#include "handbooks/lists/HandbookDescriptors.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "shell/Windowdispatcher.h"

void RegisterListHandbookWindows()
{
    for (const THandbookDescriptor& row : HandbookDescriptors())
        RegisterWindow(TWindowCode(row.WindowCode), WindowFactoryH<TSimpleListHandbooks>());
}
