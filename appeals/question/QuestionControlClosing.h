#pragma once
// The statements of the closing of a control of a question (1 main, 2 additional): its own
// tasks still open while their linked documents are closed, which the closing must close or
// cancel first; the close date it proposes, the last execution among the control's executed
// tasks; and the control type and result that the settings name by their codes. Each runs in
// the query given and raises the database's error, except where a default is not found.
#include "platform/SysUtils.h"

#include <QList>
#include <QString>

#include <utility>

class TComplQuestionData;
class TIBQuery;
class Variant;

// Opens, in the query, the task parts (TASK_ID, TASK_PART_ID) of the question's own open tasks
// of the control kind whose documents are closed.
void OpenUnclosedSelfTasks(TIBQuery& query, const Variant& questionId, int subtype);
// The (task, part) pairs of the open query's rows, read to the end; the query is closed.
QList<std::pair<Variant, Variant>> ReadTaskParts(TIBQuery& query);
// The latest execution of the control kind's executed tasks of the question; 0 for none.
TDateTime LastAnswerDate(TIBQuery& query, const Variant& questionId, int subtype);
// Fills the control type and the result of the results of the mask (bit 1 main, bit 2 final)
// from the codes of the editors' settings; a code that finds nothing, or fails, leaves them.
void LoadClosingDefaults(TIBQuery& query, TComplQuestionData& question, int mask);
// The condition over TASK_PARTS_VIEW P that names the given task parts, one term per (task,
// part) pair joined by " OR " in parentheses; a task given as a whole (a Null or empty part)
// is named by "P.TASK_PART_ID IS NULL".
QString TaskPartsCondition(const QList<std::pair<Variant, Variant>>& parts);
