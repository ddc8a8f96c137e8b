/*
 * Calls the registration function of each editor in turn; a further editor of this group needs its
 * include and its call here.
 */
#include "handbooks/editors/ListRecordEditorsWindows.h"

#include "handbooks/editors/DeclarantCategoryEditorForm.h"
#include "handbooks/editors/GroupEditorForm.h"
#include "handbooks/editors/GroupPackEditorForm.h"
#include "handbooks/editors/ObtainTypeEditorForm.h"

void RegisterListRecordEditors()
{
    RegisterDeclarantCategoryEditor();
    RegisterObtainTypeEditor();
    RegisterGroupPackEditor();
    RegisterGroupEditor();
}
