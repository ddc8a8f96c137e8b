/*
 * Ties each launcher to the form class it serves through RegisterCard, so that calling code can
 * open an editor by its launcher without including the header of the form behind it.
 */
#include "handbooks/editors/HandbookEditorsWindows.h"

#include "handbooks/editors/CorrespondentEditorForm.h"
#include "handbooks/editors/DocTypeEditorForm.h"
#include "handbooks/editors/ExecutiveEditorForm.h"
#include "handbooks/editors/NomAffairEditorForm.h"
#include "handbooks/editors/QuestionEditorForm.h"
#include "shell/Editorlaunchers.h"

void RegisterHandbookEditors()
{
    ShowCorrespondentEditor.RegisterCard<TCorrespondentEditorForm>();
    ShowDocTypeEditor.RegisterCard<TDocTypeEditorForm>();
    ShowQuestionEditor.RegisterCard<TQuestionEditorForm>();
    ShowExecutiveEditor.RegisterCard<TExecutiveEditorForm>();
    ShowNomAffairEditor.RegisterCard<TNomAffairEditorForm>();
}
