#pragma once
// The columns of the dispositive register's three lists, each with the join tag that tells the
// documents statement which source feeds it (1 the documents view, 2 the originals sign, 4 the
// mailing list, 8 … 64 the signature lists of the four types, 256 … 4096 the additional
// properties).
#include <QHash>

class TDBExtGrid;
class TDBExtGridColumn;

void DeclareDispositiveDocumentsColumns(TDBExtGrid* documents, TDBExtGrid* signatures, TDBExtGrid* mailingList,
                                        QHash<const TDBExtGridColumn*, int>& tags);
