#pragma once
// The twenty multi-value selectors of the extended filter of appeals: what each of the fourteen
// handbook selectors lists (view, key, search fields, passive rows, the columns of its dialog)
// and where it keeps its dialog's settings, what each of the six text-list selectors shows,
// and the column layouts the dialogs' grids get. The filter dialog builds the selectors by
// these tables and binds its column and settings-key handlers to them; which filter field each
// selector fills is the dialog's.
#include "platform/ResourceString.h"

#include <QString>

#include <array>
#include <functional>
#include <span>

class QWidget;
class TDBExtGridColumn;
class TFlexMultiSelector;
class THardMultiSelector;
class TIBDatabase;
class TIBTransaction;

namespace rz::complfilter {

// The kinds of column in the selection grids of a handbook selector.
enum class TSelectorColumnKind {
    None,    // the index is not the layout's: the column stays as the dialog built it
    State,   // "DONT_USE", blank for an active row, "×" for a passive one, fixed width
    Code,    // hidden at first, the user may show it
    Name,    // the row's name; may switch on the fitting of the grid's widths
    Manager, // the head's short name, hidden at first
};

struct TSelectorColumnDef {
    TSelectorColumnKind Kind = TSelectorColumnKind::None;
    const char* FieldName = "";
    int Width = 0;                        // design pixels; 0: the kind's own width
    bool FitGrid = false;                 // the whole grid fits its column widths
    const ResourceString* Title = nullptr; // none: the kind's own title
    const ResourceString* Hint = nullptr;
};

// The column layouts of the handbook selectors; the three selectors of officials share one.
enum class TSelectorLayout {
    DeclarantCategories,
    AdminUnits,
    Official,
    HighOrganization,
    Questions,
    Executive,
    DeclarantSocialStatus,
    ObtainingTypes,
    AddComplClassify,
    AddCQClassify,
    ControlType,
    ConsiderationResult,
};

using TSelectorColumnLayout = std::array<TSelectorColumnDef, 4>;
const TSelectorColumnLayout& SelectorColumnLayout(TSelectorLayout layout);

// Sets up the column of that index as the layout says (the width scaled by scale); an index
// the layout does not name leaves the column as it is. Both grids of a dialog get the same.
void SetSelectorColumn(TSelectorLayout layout, int index, TDBExtGridColumn* column,
                       const std::function<int(int)>& scale);

// The pages of the dialog.
enum TFilterPage { fpComplaints = 0, fpQuestions = 1, fpTasks = 2 };

struct THardSelectorConfig {
    const char* Name;
    TFilterPage Page;
    ResourceString Caption;
    ResourceString Hint;
    const char* TableName;
    const char* IdFieldName;
    const char* SearchFieldName;
    bool PassiveRows;                 // rows flagged "DONT_USE" may be included
    int DisplayedFieldsCount;
    ResourceString OtherCaption;
    ResourceString OtherHint;         // empty: none
    ResourceString WindowHeader;
    int DialogWidth;
    int DialogHeight;
    TSelectorLayout Layout;
    const char* SettingsKey;          // below the window-settings key
};

struct TFlexSelectorConfig {
    const char* Name;
    TFilterPage Page;
    ResourceString Caption;
    ResourceString Hint;
    ResourceString ColumnHeader;
    ResourceString ColumnHint;
    ResourceString WindowHeader;
    int DialogWidth;
    int DialogHeight;
    bool Visible;
};

// In the order of the pages' tables.
std::span<const THardSelectorConfig> HardSelectorConfigs();
std::span<const TFlexSelectorConfig> FlexSelectorConfigs();
const THardSelectorConfig& HardSelectorConfig(const char* name);
const TFlexSelectorConfig& FlexSelectorConfig(const char* name);

// Gives a new selector its face and what its dialog lists; the handlers are the form's.
void ConfigureHardSelector(THardMultiSelector* selector, const THardSelectorConfig& config);
void ConfigureFlexSelector(TFlexMultiSelector* selector, const TFlexSelectorConfig& config);

// The settings path of a selector's dialog: the key below the window-settings key of the
// user's settings store, read through when not saving.
QString SelectorSettingsPath(const char* settingsKey, bool forSaving);

} // namespace rz::complfilter
