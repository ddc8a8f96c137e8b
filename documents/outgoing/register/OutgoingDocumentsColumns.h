#pragma once
// The columns of the outgoing documents register's three lists: the documents with the join
// group each column needs (1 the documents view, 2 the originals sign, 4 the mailing list,
// 8, 16 and 32 the signature lists, 256 … 4096 the additional properties), the signatures and
// the mailing list of the current document.
#include <QHash>

class TDBExtGrid;
class TDBExtGridColumn;

void DeclareOutgoingDocumentsColumns(TDBExtGrid* documents, TDBExtGrid* signatures, TDBExtGrid* mailingList,
                                     QHash<const TDBExtGridColumn*, int>& groups);

// The columns of a card's signature list (without the type, one list per type) or of its
// mailing list, all shown.
void DeclareOutgoingItemColumns(TDBExtGrid* grid, bool signatures);
