#pragma once
// The named parameters of a register's statement, set by name. A register builds its conditions
// from the filter, so a name the built statement does not hold is passed over.
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QString>

#include <functional>

class TParam;

using TFindQueryParam = std::function<TParam*(const QString&)>;

class TRegisterQueryParams {
public:
    explicit TRegisterQueryParams(const TFindQueryParam& findParam) : findParam_(findParam) {}

    void DateTime(const char* name, TDateTime value) const;
    // The day alone, without its time.
    void Date(const char* name, TDateTime value) const;
    void Integer(const char* name, int value) const;
    // A record's key, or NULL where the filter names none.
    void Key(const char* name, const Variant& value) const;

private:
    TParam* find(const char* name) const { return findParam_(QString::fromLatin1(name)); }

    const TFindQueryParam& findParam_;
};
