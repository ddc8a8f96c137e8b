#pragma once
// The columns of the appeals register's three lists (appeals, their questions, the tasks on
// them): fields, captions, widths and visibility, the join each column needs (its tag, a bit of
// the register's join mask), and the codes, texts and pictures of the coded columns.
#include <QHash>

class TDBExtGrid;
class TDBExtGridColumn;

// Declares the columns of the three grids; tags receives each column's join tag.
void DeclareComplaintsRegisterColumns(TDBExtGrid* appeals, TDBExtGrid* questions, TDBExtGrid* tasks,
                                      QHash<const TDBExtGridColumn*, int>& tags);
