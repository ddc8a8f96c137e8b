/*
 * Ties two window codes to the factories of their forms, then clears temporary files of originals
 * that have not been modified for a day.
 */
#include "originals/store/OriginalsWindows.h"

#include "originals/store/DocOriginalFormatsHBForm.h"
#include "originals/store/DocOriginalsListForm.h"
#include "originals/store/Originaltempfiles.h"
#include "shell/Windowdispatcher.h"

void RegisterOriginalsWindows()
{
    RegisterWindow(wcDocOriginalsList, WindowFactoryS<TDocOriginalsListForm>());
    RegisterWindow(wcDocOriginalFormatsHB, WindowFactoryS<TDocOriginalFormatsHBForm>());
    RemoveStaleOriginalTempFiles();
}
