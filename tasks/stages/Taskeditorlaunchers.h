#pragma once
// The launchers of the common task dialogs: the external task card, the task document editor,
// the task stage editor and the extended filter of the task register. Each dialog's subsystem
// registers its constructor at start-up; an unregistered launcher opens nothing and answers 2
// (see shell/Editorlaunchers.h). The caller owns the record; the dialog edits it in place.
#include "shell/Editorlaunchers.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/Taskdocumentdata.h"
#include "tasks/stages/Taskstagedata.h"

// The stage editor is shown again on the same record while it closes to apply a reset of its
// settings. An error of the program's exception class while it is made or shown is told in an
// error box owned by the owner form and answers 2, so the caller stores nothing; any other
// exception reaches the caller.
class TTaskStageEditorLauncher : public TRecordCardLauncher<TTaskStageData> {
public:
    using Base = TRecordCardLauncher<TTaskStageData>;
    using Base::Base;
    int operator()(TTaskStageData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction) const;
};

// (owner form, the register's filter record, database, transaction or none) -> modal result.
using TTasksExtendedFilterLauncher = TCardLauncher<TDBExtForm, QWidget*, TDBFormFilter&, TIBDatabase*, TIBTransaction*>;

extern TRecordCardLauncher<TTaskData> ShowExternalTaskEditor;
extern TRecordCardLauncher<TTaskDocumentData> ShowTaskDocumentEditor;
extern TTaskStageEditorLauncher ShowTaskStageEditor;
extern TTasksExtendedFilterLauncher ShowTasksExtendedFilter;
