#pragma once
// What the cards of the personal reception do alike with their texts.
#include "platform/Variants.h"

#include <QString>

namespace rz::reception {

// The text without the blanks that end it (those that begin it stay).
QString TrimmedRight(const QString& text);
// A key as the integer it is, or null when it has none.
Variant KeyOrNull(const Variant& key);
// A text, or null when it is empty.
Variant TextOrNull(const QString& text);

} // namespace rz::reception
