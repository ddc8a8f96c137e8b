/*
 * Ties the window's code to a factory of its form, then has the other editor register itself.
 */
#include "appeals/card/ObtainingWaysWindows.h"

#include "appeals/card/ObtainingWayEditorForm.h"
#include "appeals/card/ObtainingWaysForm.h"
#include "shell/Windowdispatcher.h"

void RegisterObtainingWaysWindows()
{
    RegisterWindow(wcObtainWaysAndExtTasksEditor, WindowFactoryS<TObtainWaysAndExtTasksEditorForm>());
    RegisterObtainingWayEditor();
}
