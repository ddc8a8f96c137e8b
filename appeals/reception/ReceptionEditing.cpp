/*
 * Normalises what was typed or picked before it is stored, turning missing keys and empty texts
 * into nulls.
 */
#include "appeals/reception/ReceptionEditing.h"

#include "framework/foundation/Variantservice.h"

namespace rz::reception {

QString TrimmedRight(const QString& text)
{
    // Text made of blanks alone ends with end at 0 and yields an empty string.
    auto end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

Variant KeyOrNull(const Variant& key) { return key.IsEmptyOrNull() ? Variant::Null() : Variant(VarToId(key)); }

Variant TextOrNull(const QString& text) { return text.isEmpty() ? Variant::Null() : Variant(text); }

} // namespace rz::reception
