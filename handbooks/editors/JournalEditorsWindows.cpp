/*
 * Registers the TDepartmentInfoForm factory under wcDepartmentInfo and leaves the journal editor's
 * launcher to RegisterRegJournalParamsEditor.
 */
#include "handbooks/editors/JournalEditorsWindows.h"

#include "handbooks/editors/DepartmentInfoForm.h"
#include "handbooks/editors/RegJournalParamsEditForm.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

void RegisterJournalEditors()
{
    RegisterWindow(wcDepartmentInfo, WindowFactoryDT<TDepartmentInfoForm>());
    RegisterRegJournalParamsEditor();
}
