#pragma once
// The road of the list handbooks whose dialog check writes a new record itself on acceptance
// (classification categories, resolutions): a new record starts the work transaction, an
// edit locks the current row, a duplicate asks first; the row is read, the dialog shown, and
// the record written again with its key (insert-or-save) or updated. Every way out that
// writes nothing rolls the work transaction back, which also takes back a record the check
// inserted; a database error is reported with the window code + 0x10000 (insert) or + 0x10001
// (update).
#include "framework/forms/DBExtActions.h"
#include "framework/foundation/QueryDescription.h"
#include "platform/Variants.h"

#include <functional>

class TBaseIdData;
class TIBQuery;
class TSimpleListHandbooks;

namespace rz::lists {

struct TCheckedRecordRoad {
    TBaseIdData* Data = nullptr;
    TFilterConditions Conditions = TFilterConditions::Without; // of the window's statements
    std::function<void(TIBQuery*)> ReadRow;                     // the read row into the data
    std::function<int(bool stored)> ShowDialog;                 // 1 accepts
    std::function<void(TIBQuery*)> BindValues;                  // the record's values besides ID
    std::function<Variant(TIBQuery*, const Variant&)> InsertedKey; // may be empty: the key stays
};

// Runs the road for add, duplicate or edit; any other class does nothing.
void RunCheckedRecordRoad(TSimpleListHandbooks& window, TDBActionClass actionClass, TCheckedRecordRoad& road);

} // namespace rz::lists
