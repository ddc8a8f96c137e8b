#pragma once
// The stages of the tasks listed under a document register's current document, as the registers
// of appeals and of incoming documents work them: whether a change of stage may be offered for
// the focused task row, the course of execution of the current task, and the change of stage of
// the chosen tasks as manager or executive. The change is prepared in the register's write
// transaction, which holds its locks while the stage editor is open; it is committed only after
// a stored change and rolled back otherwise (also when the editor fails).
#include "framework/grid/DBExtFwd.h"

#include <cstdint>

class TIBQuery;
class TTaskData;

namespace rz::tasks {

struct TRegisterTaskList {
    TDBExtForm* Window = nullptr;
    TDBExtGrid* Grid = nullptr;       // the tasks list
    TEXIBQuery* Tasks = nullptr;      // its query
    TEXIBQuery* Master = nullptr;     // the row whose tasks it lists (its parameters' source)
    TEXIBQuery* WriteQuery = nullptr; // the register's query with the write transaction
    std::int32_t CallerCode = 0;
    std::int32_t TasksKind = 2;       // the register's statement kind of the tasks list
    // The appeals register offers the change for two or more chosen rows whatever the current
    // row, prepares it over its own tasks statement and takes any chosen row for a batch; the
    // incoming register follows the current row, reads the chosen task parts themselves and
    // takes a batch from two rows on.
    bool ThroughRegisterStatement = false;
};

// Whether a change of stage with the map (CX_EXECUTIVE_TASK_STAGES_MAP or
// CX_MANAGER_TASK_STAGES_MAP) may be offered: the stage editor is there and the current row
// allows it (or, through the register's statement, two or more rows are chosen).
bool CanChangeTaskStage(const TRegisterTaskList& list, const char* map);

// The course of execution of the current task; the register is re-read when it changed there.
void ShowTaskStages(const TRegisterTaskList& list);

// The change of stage of the chosen tasks (the current one without a choice).
void ChangeTaskStage(const TRegisterTaskList& list, bool asExecutive);

// The current task part in the external task card, read-only; the write transaction it was read
// in ends without a change.
void ShowTaskReadOnly(const TRegisterTaskList& list);

// What the external task card shows of a task part row: the manager, the correspondent, the
// task's flags, date and content, the executive's type, flags and term.
void ReadExternalTaskRow(TIBQuery* row, TTaskData& data);

} // namespace rz::tasks
