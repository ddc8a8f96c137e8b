#pragma once
// The task part of a document register's extended selection, shared by the registers of appeals
// and of incoming documents: whether it restricts the list, the sub-select over the tasks linked
// to the document that a document must have one of, and the values of its parameters; the
// register of tasks words its people and terms with the same conditions. Every value reaches
// the statement as a bound parameter or a fixed text of its own.
#include "platform/SysUtils.h"

#include <QString>
#include <QStringList>

#include <functional>

class TExtTasksFilter;
class TIBQuery;
class TParam;
class TTerm;
class Variant;

// The parameters of a statement set by name, as the registers' query builders set them: a name
// the statement does not have is passed over, since one builder serves several statements.
class TNamedParams {
public:
    explicit TNamedParams(const std::function<TParam*(const QString&)>& findParam) : findParam_(findParam) {}
    void Date(const char* name, TDateTime value) const;
    void Integer(const char* name, int value) const;
    // An empty or null key sets the parameter to NULL.
    void Key(const char* name, const Variant& value) const;

private:
    const std::function<TParam*(const QString&)>& findParam_;
};

namespace DocumentTaskConditions {

// ") L LEFT JOIN TASK_PARTS_VIEW P ON …": the task parts of the links selected before it.
const QString& TaskPartsOfLinksJoin();
// "LEFT JOIN COMPL$GETTASKEXECUTIVEGUILT(…) G ON 1=1 ".
const QString& ExecutiveGuiltJoin();

// Whether any condition of the task part is chosen.
bool Restricts(const TExtTasksFilter& tasks);

// "SELECT * FROM (" + links + ") L LEFT JOIN TASK_PARTS_VIEW P … G ON 1=1 " and the conditions of
// the task part on P and G, the first one after " WHERE ".
QString TasksSubSelect(const TExtTasksFilter& tasks, const QString& links);

// "(P.CURATOR_ID … OR P.EXECUTIVE_ID …)" over the curators and executives chosen; empty when
// neither is.
QString CuratorsOrExecutives(const TExtTasksFilter& tasks);
// The conditions of a term on field, its bounds bound as param + "STARTDATE" and param +
// "STOPDATE"; none for a bound not set (a time of day alone is no bound).
QStringList TermConditions(const TTerm& term, const QString& field, const QString& param);

// Sets each parameter of the task part the statement has.
void SetParams(const TExtTasksFilter& tasks, const std::function<TParam*(const QString&)>& findParam);

// The creation of the cooperative tasks before a document register reads its lists, on query
// (its statement and parameters set, not opened): over the shown journals and the parent
// journals of the current one's access parameters, the list passed whole however long; or over
// one document of a kind (3 an appeal, 4 an incoming document; an empty id passes NULL).
void PrepareJournalsCooperativeTasks(TIBQuery& query, const QString& journals, const Variant& currentJournal);
void PrepareDocumentCooperativeTasks(TIBQuery& query, int kind, const Variant& document);

}
