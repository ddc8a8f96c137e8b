#pragma once
// The choice of a register's additional registration journals: a multi-selector over the
// readable journals of the given types other than the current one, its columns and settings
// path shared by every register that works over several journals.
#include <QString>

class TDBExtForm;
class TDBExtGridColumn;
class TIBDatabase;

namespace rz::lookups {

// Shows the selector with journals (comma-separated ids) as the selection. On confirmation the
// list holds the chosen ids, integers only, with currentId appended when missing, and the
// result is true; cancelling leaves the list as it was. journalTypes is a fixed list of type
// numbers ("0" or "0,1").
bool ChooseAdditionalRegJournals(TDBExtForm* owner, TIBDatabase* database, const QString& currentId,
                                 const QString& journalTypes, QString& journals);

// The columns of both grids of the journal selector: state, code (hidden), name.
void SetRegJournalSelectorColumn(const TDBExtForm* owner, int index, TDBExtGridColumn* column);

} // namespace rz::lookups
