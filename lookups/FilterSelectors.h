#pragma once
// The selectors the extended filter windows are made of: a handbook selector over a table or
// view (its list and exclusion boxes only, optionally the state box of passive rows) and a text
// selector (list, similar and exclusion boxes, trimmed items), each with the caption, hint and
// selection window the filter gives it; and the check boxes of a bit mask.
#include "platform/ResourceString.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

class QCheckBox;
class QWidget;
class TIBDatabase;
class TIBTransaction;
class TFlexMultiSelector;
class THardMultiSelector;

struct THardSelectorDef {
    const char* Name;
    ResourceString Caption;
    ResourceString Hint;
    const char* TableName;
    const char* IdFieldName;
    const char* SearchFieldName;
    bool PassiveRows;
    int DisplayedFieldsCount;
    ResourceString WindowHeader;
    int DialogHeight;
    int DialogWidth;
};

THardMultiSelector* HardSelector(QWidget* parent, const THardSelectorDef& definition);
TFlexMultiSelector* FlexSelector(QWidget* parent, const char* name, const ResourceString& caption,
                                 const ResourceString& hint, const ResourceString& columnHeader,
                                 const ResourceString& columnHint, const ResourceString& windowHeader);

// The selectors inside window: the handbook ones read through database and transaction with
// the help context of their selection window, the text ones confirm changes and deletions as
// the application's confirmations say.
void ConnectFilterSelectors(QWidget* window, TIBDatabase* database, TIBTransaction* transaction, int helpContext);

// The boxes of a bit mask, each with its bit.
using TBitBoxes = std::initializer_list<std::pair<QCheckBox*, std::int32_t>>;
void ShowBits(TBitBoxes boxes, std::int32_t value);
std::int32_t ReadBits(TBitBoxes boxes);
