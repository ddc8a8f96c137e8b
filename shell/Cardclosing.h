#pragma once
// The close of a record card: Cancel, Esc and the close box close at once, unless the user typed
// into the card and keeps it open when asked; OK closes only once
// the card has taken its entries over, and a stored record that changed is kept only when the
// user says so (the question is asked when the user's settings ask for it).
#include "framework/foundation/Windowservice.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// Whether a card closed without storing may go: what the user typed into it is lost only when
// he says so (the question is asked when the user's settings ask for confirmations of changes).
bool ConfirmDiscardTyped(QWidget* card);
// The same for a window whose changes are not only typed (pages added to a viewer, say): the
// caller tells whether it changed.
bool ConfirmDiscardChanges(QWidget* card, bool changed);

// What the user answered on a stored record's changes as the card is accepted: keep them (also
// when his settings ask no confirmations), close without them, or stay in the card.
enum class TChangesAnswer { Keep, Drop, Stay };
TChangesAnswer AskChangesKept(QWidget* card);

// `execResult` is the card's result: 1 when OK was pressed. `takeOver` checks and copies the
// entries into the record (false keeps the card open, its result 2 until it is pressed again);
// `storedAndChanged` is asked after it. Yes keeps the changes (result 1), No closes without them
// (result 2), Cancel keeps the card open. The question carries the icon given.
bool AcceptCardClosing(QWidget* card, std::int32_t& execResult, const std::function<bool()>& takeOver,
                       const std::function<bool()>& storedAndChanged, unsigned icon = MB_ICONWARNING);

// The same with the question the card chooses once its entries are taken over: an empty text
// asks nothing and keeps them; a text is asked with Yes, No and Cancel as above.
bool AcceptCardClosingAsked(QWidget* card, std::int32_t& execResult, const std::function<bool()>& takeOver,
                            const std::function<QString()>& question, unsigned icon = MB_ICONWARNING);
