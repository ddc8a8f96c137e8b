/*
 * Ties the launchers to the forms they open. The task card alone goes through a factory of its
 * own, because its constructor can end in a refusal, which has to reach the caller as a null
 * window.
 */
#include "tasks/card/TaskCardWindows.h"

#include "shell/Editorlaunchers.h"
#include "shell/Windowdispatcher.h"
#include "tasks/card/ExternalTaskEditorForm.h"
#include "tasks/card/TaskAccomplicesForm.h"
#include "tasks/card/TaskEditorForm.h"
#include "tasks/card/TaskPartEditorForm.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/Taskeditorlaunchers.h"

void RegisterTaskCardWindows()
{
    // A card that could not read its task has told why; the caller reads it as cancelled.
    ShowTaskEditor.Register([](TTaskData& task, QWidget* owner, TIBDatabase* database,
                               TIBTransaction* transaction) -> TDBExtForm* {
        auto* card = CreateDBExtForm<TTaskEditorForm>(task, owner, database, transaction);
        if (!card->Refused())
            return card;
        // The refused card has not been handed to anyone yet, so it is deleted here.
        delete card;
        return nullptr;
    });
    ShowTaskPartEditor.RegisterCard<TTaskPartEditorForm>();
    ShowExternalTaskEditor.RegisterCard<TExternalTaskEditorForm>();
    RegisterWindow(wcTaskAccomplices, WindowFactoryS<TTaskAccomplicesForm>());
}
