#pragma once
// The last step of OK on the card of a registered document that holds a free number of its
// journal (an appeal, an incoming document), once its entries have passed their checks: a stored
// document that changed is kept only when the user agrees (asked when the settings ask for
// confirmations of changes): No closes the card without it, Cancel keeps the card open. The
// document is stored before the number goes back; a stored one is handed to the register to
// show, as new (1) or changed (2), and the card closes with OK.
// Also the work of such a card on its record while it opens.
#include <cstdint>
#include <functional>

class EIBError;
class TDBExtForm;
class TEXIBQuery;
class TFreeNumberReservation;
class TSimpleDocEditData;
class QString;
class Variant;

namespace rz::lookups {

struct TRegisteredCardStore {
    TDBExtForm* Card = nullptr;
    TFreeNumberReservation* Number = nullptr;
    const Variant* JournalId = nullptr;
    bool Existing = false;
    // Writes the document; false keeps the card open with its work and its number.
    std::function<bool()> Store;
    // Drops the card's work when the user keeps the document as it was.
    std::function<void()> Drop;
    // The document's key, read once it is stored.
    const Variant* DocumentId = nullptr;
    TSimpleDocEditData* Data = nullptr;
};

// True when the card may close.
bool StoreRegisteredCard(const TRegisteredCardStore& store);

// The card's query on its record, in the card's own transaction or in the caller's, which stays
// the caller's to end. A refused opening closes the query, rolls the own transaction back and
// tells the user why, with the refresh mode of the refusal: -1 for a database error, -2 for a
// record that is gone. Both answer false.
struct TRegisteredCardWork {
    TDBExtForm* Card = nullptr;
    TEXIBQuery* Query = nullptr;
    bool Own = false;
    TSimpleDocEditData* Data = nullptr;

    void RollbackOwn() const;
    // Puts the user's rights in the journal of the stored record (its key in Data, the key field
    // of the table given) as they stand now in place of those of the register's row: a change of
    // his rights counts from the next card he opens, though the register read its rows before.
    // A record that is gone keeps the row's, and its reading then tells that it is gone. A
    // database error is raised.
    void RenewRights(const QString& table, const QString& keyField) const;
    bool RefuseOpening(const EIBError& e, std::int32_t context) const;
    bool RecordGone() const;
};

} // namespace rz::lookups
