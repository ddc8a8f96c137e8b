#include "framework/foundation/Variantservice.h"

int VarToIntDef(const Variant& value, int def) {
    if (VarIsEmpty(value) || VarIsNull(value))
        return def;
    return value.ToInt();
}

double VarToFloatDef(const Variant& value, double def) {
    if (VarIsEmpty(value) || VarIsNull(value))
        return def;
    return value.ToDouble();
}

QString VarToStrDef(const Variant& value, const QString& def) {
    if (VarIsEmpty(value) || VarIsNull(value))
        return def;
    return value.ToString();
}

TDateTime VarToDateTimeDef(const Variant& value, TDateTime def) {
    if (VarIsEmpty(value) || VarIsNull(value))
        return def;
    return VarAsType(value, varDate).ToDateTime();
}

int VarToId(const Variant& value) { return VarToIntDef(value, 0); }

Variant IdToVariant(int id) {
    Variant result = Null();
    if (id != 0)
        result = Variant(id);
    return result;
}

Variant StrToVariant(const QString& text) {
    Variant result = Null();
    if (!text.isEmpty())
        result = Variant(text);
    return result;
}

Variant DateToVariant(TDateTime date) {
    Variant result = Null();
    if (Trunc(date) != 0)
        result = VarFromDateTime(date);
    return result;
}

Variant TimeToVariant(TDateTime time) {
    Variant result = Null();
    if (time - Trunc(time) != 0)
        result = VarFromDateTime(time);
    return result;
}

Variant DateTimeToVariant(TDateTime dateTime) {
    Variant result = Null();
    if (dateTime != 0)
        result = VarFromDateTime(dateTime);
    return result;
}
