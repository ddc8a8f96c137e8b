/*
 * Defines the shared launcher objects and turns a program exception from the stage editor into an
 * error box and an answer.
 */
#include "tasks/stages/Taskeditorlaunchers.h"

#include "framework/foundation/Windowservice.h"

TRecordCardLauncher<TTaskData> ShowExternalTaskEditor(TCardShowing::Once);
TRecordCardLauncher<TTaskDocumentData> ShowTaskDocumentEditor(TCardShowing::Once);
TTaskStageEditorLauncher ShowTaskStageEditor(TCardShowing::Recreated);
TTasksExtendedFilterLauncher ShowTasksExtendedFilter(TCardShowing::Once);

int TTaskStageEditorLauncher::operator()(TTaskStageData& data, QWidget* owner, TIBDatabase* database,
                                         TIBTransaction* transaction) const
{
    try {
        return TRecordCardLauncher<TTaskStageData>::operator()(data, owner, database, transaction);
    } catch (const Exception& e) {
        // The answer matches that of an unregistered launcher, so callers handle both failures in
        // one branch.
        ShowMessageBox(owner, e.Message(), MB_OK | MB_ICONERROR);
        return 2;
    }
}
