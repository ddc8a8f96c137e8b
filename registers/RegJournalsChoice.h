#pragma once
// The choice of a register's additional registration journals: a multi-selector over the
// readable journals of the given types other than the current one, its columns and settings
// path shared by every register that works over several journals; the description of a journal
// selector for other windows, with a settings path of their own or none.
#include <QString>

class TDBExtForm;
class THardMultiSelector;
class TDBExtGridColumn;
class TIBDatabase;

namespace rz::lookups {

// Shows the selector with journals (comma-separated ids) as the selection. On confirmation the
// list holds the chosen ids, integers only, with currentId appended when missing, and the
// result is true; cancelling leaves the list as it was. journalTypes is a fixed list of type
// numbers ("0" or "0,1").
bool ChooseAdditionalRegJournals(TDBExtForm* owner, TIBDatabase* database, const QString& currentId,
                                 const QString& journalTypes, QString& journals);

// Describes the journal selector: the journals of REG_JOURNALS_SELECT_VIEW under the further
// conditions, with the state box, the columns below and the header. The dialog keeps its state
// under the window-settings path of settingsName; with an empty name it keeps none.
void DescribeRegJournalSelector(THardMultiSelector& selector, const TDBExtForm* owner, const QString& addConditions,
                                const QString& header, const QString& settingsName);

// Runs the selector's dialog on the selection (comma-separated ids, edited in place), again when
// its settings were reset; true when it was confirmed.
bool RunRegJournalSelector(TDBExtForm* owner, TIBDatabase* database, THardMultiSelector& selector, QString& selection);

// The columns of both grids of the journal selector: state, code (hidden), name.
void SetRegJournalSelectorColumn(const TDBExtForm* owner, int index, TDBExtGridColumn* column);

} // namespace rz::lookups
