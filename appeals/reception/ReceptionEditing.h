#pragma once
// What the cards of the personal reception do alike with their texts.
#include "platform/Variants.h"

#include <QString>

class QAction;
class QEvent;
class QWidget;

namespace rz::reception {

// The text without the blanks that end it (those that begin it stay).
QString TrimmedRight(const QString& text);
// The keys of a card's last memo: Esc cancels the card, Shift+Tab goes back to the control
// before it. True when the event was one of them (it goes no further).
bool MemoKeyLeavesCard(QEvent* event, QAction* cancel, QWidget* back);
// A key as the integer it is, or null when it has none.
Variant KeyOrNull(const Variant& key);
// A text, or null when it is empty.
Variant TextOrNull(const QString& text);

} // namespace rz::reception
