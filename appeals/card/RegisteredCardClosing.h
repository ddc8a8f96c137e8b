#pragma once
// The closing of the card of a registered document that holds a free number of its journal (an
// appeal, an incoming document), beside the store step of OK it ends with: the close that is
// decided before the entries are checked, and the additional properties stored with a document
// being written.
//
// Guarantees: a card that owns its transaction commits it, with the held number given back in
// it, only after the properties were stored; a refusal of the properties keeps the card open
// with its work; nothing is committed in the caller's transaction.
#include <functional>
#include <optional>

class TAddPropertiesEditFrame;
class TDBExtForm;
class TFreeNumberReservation;
class TIBTransaction;
class Variant;

namespace rz::cards {

// A refused card closes, and so does a card whose user may change nothing (storesNothing), its
// work dropped. A close other than OK asks before the card's work is given up: what was typed,
// or what the card wrote in its transaction meanwhile (`written`), and drops it. Otherwise
// nothing is decided yet: the card's result is left 2 until the store step says 1.
std::optional<bool> DecideRegisteredCardClose(TDBExtForm& card, bool refused, bool storesNothing, bool written,
                                              const std::function<void()>& drop);

// The properties of the document being written (its key id), in its transaction; the own
// transaction (none: the caller's) then gets the held number back in it and is committed. False
// when the properties refused; a database error passes to the caller.
bool StoreWithAddProperties(TAddPropertiesEditFrame* frame, const Variant& id, TFreeNumberReservation& number,
                            const Variant& journal, TIBTransaction* own);

} // namespace rz::cards
