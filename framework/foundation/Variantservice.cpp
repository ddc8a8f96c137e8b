#include "framework/foundation/Variantservice.h"

namespace {

// An empty or NULL value reads as the caller's default.
bool IsBlank(const Variant& value) { return VarIsEmpty(value) || VarIsNull(value); }

} // namespace

int VarToIntDef(const Variant& value, int def) { return IsBlank(value) ? def : value.ToInt(); }

double VarToFloatDef(const Variant& value, double def) { return IsBlank(value) ? def : value.ToDouble(); }

QString VarToStrDef(const Variant& value, const QString& def) { return IsBlank(value) ? def : value.ToString(); }

TDateTime VarToDateTimeDef(const Variant& value, TDateTime def)
{
    return IsBlank(value) ? def : VarAsType(value, varDate).ToDateTime();
}

int VarToId(const Variant& value) { return VarToIntDef(value, 0); }

// The values that mean "none" (a zero id, an empty text, a zero date, time or moment) become NULL.
Variant IdToVariant(int id) { return id != 0 ? Variant(id) : Null(); }

Variant StrToVariant(const QString& text) { return !text.isEmpty() ? Variant(text) : Null(); }

Variant DateToVariant(TDateTime date) { return Trunc(date) != 0 ? VarFromDateTime(date) : Null(); }

Variant TimeToVariant(TDateTime time) { return time - Trunc(time) != 0 ? VarFromDateTime(time) : Null(); }

Variant DateTimeToVariant(TDateTime dateTime) { return dateTime != 0 ? VarFromDateTime(dateTime) : Null(); }
