/*
 * Ties the window codes of the task registers to factories and installs the creator of the
 * extended filter form; the forms themselves are built later, when a factory or the creator is
 * called.
 */
#include "tasks/registers/TaskRegistersWindows.h"

#include "shell/Windowdispatcher.h"
#include "tasks/registers/TaskDocumentsForm.h"
#include "tasks/registers/TaskDocumentsRegistryForm.h"
#include "tasks/registers/TaskStagesListForm.h"
#include "tasks/registers/TasksAccForm.h"
#include "tasks/registers/TasksAnalysisForm.h"
#include "tasks/registers/TasksExtendedFilterForm.h"
#include "tasks/stages/Taskeditorlaunchers.h"

void RegisterTaskRegistersWindows()
{
    RegisterWindow(wcTaskStagesList, WindowFactoryS<TTaskStagesListForm>());
    RegisterWindow(wcTaskDocuments, WindowFactoryS<TTaskDocumentsForm>());
    RegisterWindow(wcTaskDocumentsRegistry, WindowFactoryS<TTaskDocumentsRegistryForm>());
    RegisterWindow(wcTasksAcc, WindowFactoryS<TTasksAccForm>());
    RegisterWindow(wcTasksAnalysis, WindowFactoryD<TTasksAnalysisForm>());
    // CreateDBExtForm takes the transaction before the database, the reverse of the lambda's own
    // order. The filter goes in by address, so the form works on the caller's object.
    ShowTasksExtendedFilter.Register([](QWidget* owner, TDBFormFilter& filter, TIBDatabase* database,
                                        TIBTransaction* transaction) -> TDBExtForm* {
        return CreateDBExtForm<TTasksExtendedFilterForm>(owner, &filter, transaction, database);
    });
}
