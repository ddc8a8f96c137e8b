#pragma once
// Enter in the declarant's name of a new appeal (Ctrl+Enter in any that may change) offers the
// declarants registered before in the journal whose names begin with the typed words, the most
// frequent first; the one chosen fills the declarant's fields of the card. The pre-record card
// searches the same way among the declarants of its organisation.
#include "framework/grid/DBExtFwd.h"
#include "platform/Variants.h"

#include <QString>

#include <cstdint>
#include <functional>

class QComboBox;
class QKeyEvent;
class TAddressLUData;
class TComplaintEditorForm;
class TVariantLookUpData;

// The card's fields the chosen declarant fills, and where the earlier ones are searched.
struct TDeclarantSearchCard {
    TDBExtForm* Owner = nullptr;
    TEXIBQuery* Query = nullptr;       // on the card's transaction
    QString ScopeField;                // the column of DECLARANT_AUTO_COMPLITE_VIEW that bounds the search
    Variant ScopeKey;
    std::int32_t ErrorCode = 0;
    TLazyEdit* NameEdit = nullptr;
    QComboBox* SexBox = nullptr;
    TLazyEdit* FullAddressEdit = nullptr;
    TLazyEdit* TelephoneEdit = nullptr;
    TVariantLookUpData* Category = nullptr; // value 1 the full name
    TVariantLookUpData* Status = nullptr;   // value 0 the name
    TAddressLUData* Address = nullptr;
    std::function<void(const Variant& key, const QString& name)> SetAdminUnit;
};

// The search for the typed name; handled: the key goes no further (with Ctrl when nothing was
// chosen, and after an error, which is shown under the card's code).
void SearchEarlierDeclarants(const TDeclarantSearchCard& card, bool ctrl, bool& handled);

class TDeclarantSearch {
public:
    explicit TDeclarantSearch(TComplaintEditorForm& card) : card_(card) {}
    // handled: the key goes no further (with Ctrl when nothing was chosen, and after an error).
    void NameKey(QKeyEvent* event, bool& handled);

private:
    TComplaintEditorForm& card_;
};
