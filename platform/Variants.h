#pragma once
// The runtime's Variant: the value type of dataset fields and query parameters. It keeps the
// runtime's distinct Empty (never assigned) and Null (the database NULL), the ordinary types of
// the values the system reads and writes, bytes for BLOBs and an array of Variants for lookups
// over several fields, and converts between them by the runtime's standard rules.
//
// Conversion rules, in short:
// - Empty converts to 0, 0.0, false, "" and date 0; Null converts to nothing (EVariantTypeCastError),
//   except through VarToStr, which gives "".
// - Text converts to numbers when it is one (blanks around ignored; decimal comma, a decimal point
//   accepted too), to booleans from "True"/"False" (any case) or a number, to dates by
//   StrToDateTime; anything else raises EVariantTypeCastError naming both types.
// - A double converts to an integer rounded half to even, as the runtime does; out of range raises
//   EVariantOverflowError.
// - True converts to the integer -1 and to the text "True"; numbers convert to true when not 0.
// - Numbers and dates convert to text as FloatToStr / DateTimeToStr do (decimal comma,
//   15 significant digits; "dd.MM.yyyy" followed by " H:mm:ss" when there is a time of day).
#include "platform/SysUtils.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <variant>

using TVarType = std::uint16_t;

constexpr TVarType varEmpty = 0x0000;
constexpr TVarType varNull = 0x0001;
constexpr TVarType varSmallint = 0x0002;
constexpr TVarType varInteger = 0x0003;
constexpr TVarType varDouble = 0x0005;
constexpr TVarType varCurrency = 0x0006;
constexpr TVarType varDate = 0x0007;
constexpr TVarType varBoolean = 0x000B;
constexpr TVarType varVariant = 0x000C;
constexpr TVarType varByte = 0x0011;
constexpr TVarType varInt64 = 0x0014;
constexpr TVarType varUString = 0x0102;
constexpr TVarType varTypeMask = 0x0FFF;
constexpr TVarType varArray = 0x2000;
// Bytes (a BLOB's contents) are an array of varByte; a Variant array is an array of varVariant.
constexpr TVarType varBytes = varArray | varByte;
constexpr TVarType varVariantArray = varArray | varVariant;

// The errors of Variant operations; all are the general Exception with a Ukrainian text.
class EVariantError : public Exception {
public:
    using Exception::Exception;
};
// A value that cannot become the type asked for ("abc" as an integer, Null as anything).
class EVariantTypeCastError : public EVariantError {
public:
    using EVariantError::EVariantError;
};
// A value too large for the type asked for.
class EVariantOverflowError : public EVariantError {
public:
    using EVariantError::EVariantError;
};
// An operation the types do not allow (text minus a date, an index into a non-array...).
class EVariantInvalidOpError : public EVariantError {
public:
    using EVariantError::EVariantError;
};
// An array index out of bounds.
class EVariantBadIndexError : public EVariantError {
public:
    using EVariantError::EVariantError;
};

class Variant {
public:
    Variant() noexcept = default;   // Empty
    Variant(bool value) noexcept : data_(value) {}
    Variant(short value) noexcept : data_(std::int16_t(value)) {}
    Variant(int value) noexcept : data_(std::int32_t(value)) {}
    Variant(long value) noexcept : data_(std::int64_t(value)) {}
    Variant(long long value) noexcept : data_(std::int64_t(value)) {}
    Variant(unsigned int value) noexcept : data_(std::int64_t(value)) {}
    Variant(double value) noexcept : data_(value) {}
    Variant(Currency value) noexcept : data_(value) {}
    Variant(const QString& value) : data_(value) {}
    Variant(const char* utf8) : data_(QString::fromUtf8(utf8)) {}
    Variant(const char16_t* text) : data_(QString::fromUtf16(text)) {}
    Variant(QStringView value) : data_(value.toString()) {}
    Variant(QChar value) : data_(QString(value)) {}
    Variant(const QByteArray& bytes) : data_(bytes) {}
    // Dates: an invalid QDate / QDateTime gives Null, a null QTime gives Null.
    Variant(const QDate& value);
    Variant(const QTime& value);
    Variant(const QDateTime& value);
    // A Variant array; see VarArrayOf.
    explicit Variant(const QList<Variant>& elements);

    static Variant Null() noexcept;
    static Variant Unassigned() noexcept { return Variant(); }
    static Variant FromDateTime(TDateTime value) noexcept;   // varDate
    static Variant FromInt64(std::int64_t value) noexcept { return Variant((long long)value); }
    static Variant FromSmallint(std::int16_t value) noexcept { return Variant(short(value)); }

    TVarType VarType() const noexcept;
    bool IsEmpty() const noexcept { return VarType() == varEmpty; }
    bool IsNull() const noexcept { return VarType() == varNull; }
    bool IsClear() const noexcept { return IsEmpty(); }   // Empty, as VarIsClear
    bool IsEmptyOrNull() const noexcept { return IsEmpty() || IsNull(); }
    bool IsNumeric() const noexcept;   // integers, double, currency (not dates, not booleans)
    bool IsOrdinal() const noexcept;   // smallint, integer, int64, boolean
    bool IsFloat() const noexcept;     // double, currency
    bool IsStr() const noexcept { return VarType() == varUString; }
    bool IsArray() const noexcept { return (VarType() & varArray) != 0; }
    void Clear() noexcept { data_ = std::monostate{}; }

    // Conversions by the rules above; failures raise the EVariant… errors.
    int ToInt() const;
    std::int64_t ToInt64() const;
    double ToDouble() const;
    bool ToBool() const;
    QString ToString() const;
    TDateTime ToDateTime() const;   // a cast to varDate
    Currency ToCurrency() const;
    QByteArray ToBytes() const;     // bytes as they stand, text as UTF-8; Empty gives none
    // The value converted to the given ordinary type (varEmpty and varNull allowed); as VarAsType.
    Variant AsType(TVarType type) const;

    // Array access (Variant arrays and bytes); the low bound is 0.
    int ArrayCount() const;
    Variant operator[](int index) const;   // a byte of bytes comes as varByte → varInteger
    QList<Variant> ArrayElements() const;  // of bytes: each as an integer

    // Qt's QVariant: Empty ↔ invalid QVariant, Null ↔ a null QVariant of no type
    // (QVariant::fromValue(nullptr)); dates as QDateTime; bytes as QByteArray; arrays as
    // QVariantList. Other QVariant types are converted to text where they can be.
    QVariant ToQVariant() const;
    static Variant FromQVariant(const QVariant& value);

    // Empty equals only Empty and Null only Null; numbers (and dates) compare by value across
    // integer, currency and double types; text compares exactly; text against a number
    // compares as numbers when the text is one, else unequal; booleans compare as booleans.
    friend bool operator==(const Variant& a, const Variant& b) noexcept;
    friend bool operator!=(const Variant& a, const Variant& b) noexcept { return !(a == b); }

    // Null in either gives Null; Empty counts as 0 (for + also as "", and Empty + Empty stays
    // Empty); text with text joins
    // with +; integers stay integers (widening to int64 when they overflow), double with
    // anything gives double, currency with an integer or currency gives currency, a date plus
    // or minus a number gives a date; / always gives a double and raises
    // EVariantInvalidOpError (division by zero) when the divisor is 0.
    friend Variant operator+(const Variant& a, const Variant& b);
    friend Variant operator-(const Variant& a, const Variant& b);
    friend Variant operator*(const Variant& a, const Variant& b);
    friend Variant operator/(const Variant& a, const Variant& b);
    Variant operator-() const;
    Variant& operator+=(const Variant& b) { return *this = *this + b; }
    Variant& operator-=(const Variant& b) { return *this = *this - b; }
    Variant& operator*=(const Variant& b) { return *this = *this * b; }
    Variant& operator/=(const Variant& b) { return *this = *this / b; }

private:
    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };
    struct DateValue {
        TDateTime value;
    };
    using Array = std::shared_ptr<const QList<Variant>>;
    using Data = std::variant<std::monostate, NullTag, std::int16_t, std::int32_t, std::int64_t,
                              double, Currency, DateValue, bool, QString, QByteArray, Array>;
    Data data_;

    friend struct VariantAccess;
};

// ---- The runtime's free functions ------------------------------------------------------------

inline TVarType VarType(const Variant& v) noexcept { return v.VarType(); }
inline bool VarIsEmpty(const Variant& v) noexcept { return v.IsEmpty(); }
inline bool VarIsNull(const Variant& v) noexcept { return v.IsNull(); }
inline bool VarIsClear(const Variant& v) noexcept { return v.IsClear(); }
inline bool VarIsNumeric(const Variant& v) noexcept { return v.IsNumeric(); }
inline bool VarIsOrdinal(const Variant& v) noexcept { return v.IsOrdinal(); }
inline bool VarIsFloat(const Variant& v) noexcept { return v.IsFloat(); }
inline bool VarIsStr(const Variant& v) noexcept { return v.IsStr(); }
inline bool VarIsArray(const Variant& v) noexcept { return v.IsArray(); }
inline Variant Null() noexcept { return Variant::Null(); }
inline Variant Unassigned() noexcept { return Variant(); }
inline Variant VarAsType(const Variant& v, TVarType type) { return v.AsType(type); }
inline Variant VarFromDateTime(TDateTime value) noexcept { return Variant::FromDateTime(value); }
inline TDateTime VarToDateTime(const Variant& v) { return v.ToDateTime(); }
// Text of the value; Null and Empty give "".
QString VarToStr(const Variant& v);
// A Variant array of the given elements (low bound 0), as for a lookup over several fields.
Variant VarArrayOf(const QList<Variant>& elements);
inline int VarArrayLowBound(const Variant&, int = 1) { return 0; }
int VarArrayHighBound(const Variant& v, int dim = 1);   // count - 1
// The type's name as the runtime spells it ("Integer", "UnicodeString", "Null"...).
QString VarTypeAsText(TVarType type);

enum class TVariantRelationship { vrEqual, vrLessThan, vrGreaterThan, vrNotEqual };
// Ordering of two values: Empty and Null are equal to themselves and vrNotEqual to anything else;
// numbers and dates by value, text by code units, booleans false < true. Values of types that
// do not compare give vrNotEqual.
TVariantRelationship VarCompareValue(const Variant& a, const Variant& b) noexcept;
inline bool VarSameValue(const Variant& a, const Variant& b) noexcept { return a == b; }
