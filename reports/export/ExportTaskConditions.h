#pragma once
// The conditions the extended selection of tasks gives both export statements: the external
// tasks through an EXISTS over the document's task list, the own tasks in line on the joined
// tasks and parts (or inside an EXISTS over the document's links when neither is joined), the
// two joined by " OR ". An own-task condition without items asks only that the row has a task,
// so no empty "()" is ever written. The join of a category's parent at the level its column
// asks, which both statements write.
#include <QString>

class TDBExtGrid;
class TExtTasksFilter;

namespace rz::exportdata {

// The join of an executive's guilt, as the statements and the subqueries write it.
extern const char* const kGuiltJoin;

// Where the task conditions stand in the statement.
struct TTaskConditionsScope {
    QString ExternalTasks;     // the external task list with its alias P: "COMPL$GETDOCUMENTTASKSLIST(...) P"
    QString OwnLinks;          // the links of the row's document to its own tasks, alias L
    bool Subtypes = false;     // the kind of control is asked of the task
    int PartStagesLevel = 1;   // the aggregation level from which the parts' stages are tested
    bool JoinsTasks = false;   // DT is joined
    bool JoinsParts = false;   // DTP is joined
    bool JoinsGuilt = false;   // G is joined
    // The incoming documents' statement: the own tasks' items in its order (contents before
    // managers; a part's guilt and linked documents before its executives), and without G joined
    // the guilt tested by an EXISTS over its procedure, which a second row of it cannot break.
    bool GuiltExists = false;
};

// "(" external EXISTS " OR " own-task condition ")", each part as the task types ask; empty when
// the filter sets no task condition.
QString TaskGroupCondition(const TExtTasksFilter& t, const TTaskConditionsScope& scope);

// "LEFT JOIN COMPL$GETPARENTCATEGORYINFO(<fieldText><level>) <alias> ON 1=1 ", the level the
// "Level" parameter of the grid's column of that name (-1 without it).
QString CategoryLevelJoin(const TDBExtGrid& grid, const char* fieldText, const char* columnName, const char* alias);

} // namespace rz::exportdata
