#pragma once
// The additional properties on a card's page, as every card hosts them: the frame made with the
// card's database and transaction, its masks from the application settings, the card's cancel
// action, the card's error code, a failing check bringing the page forward, the record's key
// given, and the page shown only when the database has bound properties for the record (then
// the editors are built). The cards of documents call the same.
#include "properties/AddPropertiesEditFrame.h"

class QTabWidget;

struct TAddPropertiesPageParams {
    QWidget* Card = nullptr;           // the owner of the frame and of its messages
    QTabWidget* Pages = nullptr;       // the card's pages
    QWidget* Page = nullptr;           // the page that shows the properties
    QWidget* Box = nullptr;            // the frame's parent on that page
    TIBDatabase* Database = nullptr;
    TIBTransaction* Transaction = nullptr;
    Variant RegJournalId;
    std::int32_t ObjectType = 0;
    TDateTime ObjectDate = 0;
    Variant ObjectId;                  // Null for a new record
    QAction* CancelAction = nullptr;
    std::int32_t ErrorWindowCode = 0;
};

// The masks of the frame's date and time editors, as the application settings switch them on.
// A card's date-and-time editor takes no mask, so that a date typed alone stands for its
// midnight; the preview of the bindings masks it too (when either switch is on).
enum class TDateTimeMask { None, Masked };
void SetAddPropertiesMasks(TAddPropertiesEditFrame* frame, TDateTimeMask dateTime = TDateTimeMask::None);

// The frame, owned by its box; null without a database. The page is hidden unless the frame
// has bound properties.
TAddPropertiesEditFrame* CreateAddPropertiesPage(const TAddPropertiesPageParams& params);

// Whether the card must check and save the frame: it exists and properties are bound.
bool AddPropertiesBound(const TAddPropertiesEditFrame* frame);

// The card's confirmation with the frame: its record inserted (key given), the values checked
// and saved in the card's transaction. True when there is nothing to save or it was saved.
bool SaveAddProperties(TAddPropertiesEditFrame* frame, const Variant& objectId);

// The same for a card whose record counts as changed once its properties' values were: saved,
// documentChanged set when the frame's values were changed (never cleared).
bool SaveAddProperties(TAddPropertiesEditFrame* frame, const Variant& objectId, bool& documentChanged);
