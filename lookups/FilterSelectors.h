#pragma once
// The selectors the extended filter windows are made of: a handbook selector over a table or
// view (its list and exclusion boxes, optionally the state box of rows no longer in use, named
// as its handbook names them) and a text selector (list, similar and exclusion boxes, trimmed
// items), each with the caption, hint and selection window the filter gives it; the boxes of
// every value, of empty values and of other values, for a window that offers them; the
// connection of a window's selectors; and the check boxes of a bit mask.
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
class TIBDatabase;
class TIBTransaction;

// The state box of a handbook selector: none, or the one that lets the list include the rows
// no longer in use, in the words of its handbook (passive persons, unused types and items).
enum class TStateBox { None, Passive, Unused };

struct THardSelectorDef {
    const char* Name;
    ResourceString Caption;
    ResourceString Hint;
    const char* TableName;
    const char* IdFieldName;
    const char* SearchFieldName;
    TStateBox StateBox;
    int DisplayedFieldsCount;
    ResourceString WindowHeader;
    int DialogHeight;
    int DialogWidth;
};

THardMultiSelector* HardSelector(QWidget* parent, const THardSelectorDef& definition);
// The boxes of every value and of empty values shown beside the list, and over a handbook the
// box of the other values too.
void ShowEveryValueBoxes(THardMultiSelector* selector);
void ShowEveryValueBoxes(TFlexMultiSelector* selector);
// Every handbook selector of the window reads through the connection with the help of the
// extended selection; every text selector asks as the confirmation settings say.
void ConnectFilterSelectors(QWidget* form, TIBDatabase* database, TIBTransaction* transaction);
TFlexMultiSelector* FlexSelector(QWidget* parent, const char* name, const ResourceString& caption,
                                 const ResourceString& hint, const ResourceString& columnHeader,
                                 const ResourceString& columnHint, const ResourceString& windowHeader);

struct TFlexSelectorDef {
    const char* Name;
    ResourceString Caption;
    ResourceString Hint;
    ResourceString ColumnHeader;
    ResourceString ColumnHint;
    ResourceString WindowHeader;
};

TFlexMultiSelector* FlexSelector(QWidget* parent, const TFlexSelectorDef& definition);

// The boxes of a bit mask, each with its bit.
using TBitBoxes = std::initializer_list<std::pair<QCheckBox*, std::int32_t>>;
void ShowBits(TBitBoxes boxes, std::int32_t value);
std::int32_t ReadBits(TBitBoxes boxes);
