#pragma once
// The columns of the pre-registration register's three lists (pre-records, their questions, the
// executives): fields, captions, widths and visibility, the join each pre-record column needs
// (its tag, a bit of the register's join mask), and the codes, texts and pictures of the coded
// columns.
#include <QHash>

class TDBExtGrid;
class TDBExtGridColumn;

// Declares the columns of the three grids; tags receives each pre-record column's join tag.
void DeclarePrerecordsRegisterColumns(TDBExtGrid* prerecords, TDBExtGrid* questions, TDBExtGrid* executives,
                                      QHash<const TDBExtGridColumn*, int>& tags);
