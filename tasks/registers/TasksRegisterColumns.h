#pragma once
// The columns of the register of tasks' three lists (the task parts, the co-executors of the
// current task and the documents it is linked with): fields and the expressions that read them,
// captions, widths and visibility, the join each column needs (its tag, a bit of the register's
// join mask), and the codes, texts and pictures of the coded columns.
class TDBExtGrid;

void DeclareTasksRegisterColumns(TDBExtGrid* tasks, TDBExtGrid* accomplices, TDBExtGrid* documents);
