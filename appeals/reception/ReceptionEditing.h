#pragma once
// What the cards of the personal reception do alike with their texts.
#include <QString>

class TLazyMemo;

namespace rz::reception {

// The text without the blanks that end it (those that begin it stay).
QString TrimmedRight(const QString& text);
// Keeps the memo within the length its column holds, cutting what is typed or pasted beyond.
void LimitMemoLength(TLazyMemo* memo, int length);

} // namespace rz::reception
