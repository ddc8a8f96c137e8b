#pragma once
// The columns of the incoming documents register's two lists (documents, the tasks on the
// current one): fields, captions, hints, widths and visibility, the join each column needs (its
// tag, a bit of the register's join mask), and the codes, texts and pictures of the coded columns.
#include <QHash>

class TDBExtGrid;
class TDBExtGridColumn;

void DeclareIncomingRegisterColumns(TDBExtGrid* documents, TDBExtGrid* tasks, QHash<const TDBExtGridColumn*, int>& tags);
