#pragma once
// The stage rights of a task part as its row reads them (the stages its executive and manager may
// set, the stages whose setting may change the term, and the date restrictions of both), put into
// the parameters of the part's course of execution. A NULL map or restriction allows nothing.
class TIBQuery;
class TTaskStagesFilter;

// The current row of query must hold EXECUTIVE_TASK_STAGES_MAP, EXECUTIVE_TS_DATE_RESTRICTION,
// MANAGER_TASK_STAGES_MAP, MANAGER_TERM_CHANGES_MAP and MANAGER_TS_DATE_RESTRICTION.
void ReadTaskStageRights(TIBQuery* query, TTaskStagesFilter& filter);
