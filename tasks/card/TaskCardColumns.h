#pragma once
// The columns of the task card's three lists: the executives of the task, its grounds (links to
// base and previous tasks) and its linked documents, with their record id fields, the fields
// always queried, titles, hints and the texts of their key columns.
class TDBExtGrid;

void DeclareTaskCardColumns(TDBExtGrid* executives, TDBExtGrid* grounds, TDBExtGrid* documents);
// The columns of the co-executors window's list.
void DeclareTaskAccomplicesColumns(TDBExtGrid* accomplices);
