#include "registers/RegisterQueryParams.h"

#include "platform/IBParam.h"

void TRegisterQueryParams::DateTime(const char* name, TDateTime value) const
{
    if (TParam* p = find(name))
        p->SetAsDateTime(value);
}

void TRegisterQueryParams::Date(const char* name, TDateTime value) const
{
    if (TParam* p = find(name))
        p->SetAsDate(value);
}

void TRegisterQueryParams::Integer(const char* name, int value) const
{
    if (TParam* p = find(name))
        p->SetAsInteger(value);
}

void TRegisterQueryParams::Key(const char* name, const Variant& value) const
{
    TParam* p = find(name);
    if (!p)
        return;
    if (value.IsEmptyOrNull())
        p->Clear();
    else
        p->SetAsInt64(value.ToInt64());
}
