/*
 * Implements a value that carries its own type: its conversions, arithmetic, comparison and
 * exchange with QVariant. The active alternative of the stored union, read through VarType, picks
 * the branch taken. The comparisons go through Order and the binary operators through Arithmetic;
 * both sort their operands into kinds and then work in integers, scaled money or doubles,
 * depending on the pair. A conversion that cannot be done raises an error, which Order catches and
 * treats as "not comparable". Empty converts as zero or an empty text, while Null refuses
 * conversion to a number or a text.
 */
#include "platform/Variants.h"

#include "platform/ResourceString.h"

#include <QRegularExpression>

#include <cfenv>
#include <cmath>
#include <limits>

namespace {

const ResourceString _strVarTypeCast{"Variants",
                                     "Не вдалося перетворити варіант типу (%1) на тип (%2)"};
// Takes the text itself as %1, ahead of the two type names, so its arguments are shifted by one
// against the message without a value.
const ResourceString _strVarTypeCastValue{
    "Variants", "Не вдалося перетворити значення «%1» типу (%2) на тип (%3)"};
const ResourceString _strVarOverflow{
    "Variants", "Переповнення під час перетворення варіанта типу (%1) на тип (%2)"};
const ResourceString _strVarInvalidOp{"Variants", "Неприпустима операція над варіантами"};
const ResourceString _strVarDivByZero{"Variants", "Ділення на нуль"};
const ResourceString _strVarBadIndex{"Variants", "Індекс масиву варіантів поза межами"};
const ResourceString _strVarNotArray{"Variants", "Варіант не є масивом"};

}   // namespace

// Access to the representation for the free functions of this unit.
struct VariantAccess {
    static const Variant::Data& Data(const Variant& v) { return v.data_; }
    static Variant::Data& Data(Variant& v) { return v.data_; }
    template <typename T>
    static const T* Get(const Variant& v) {
        return std::get_if<T>(&v.data_);
    }
    static Variant Make(Variant::Data d) {
        Variant v;
        v.data_ = std::move(d);
        return v;
    }
    static Variant Date(TDateTime value) { return Make(Variant::DateValue{value}); }
    static bool IsDate(const Variant& v) { return std::holds_alternative<Variant::DateValue>(v.data_); }
    static const QList<Variant>* Elements(const Variant& v) {
        // The array alternative holds a shared pointer. A null one yields nullptr here just as a
        // non-array does, so callers that must tell the two apart test the alternative as well.
        const auto* a = std::get_if<Variant::Array>(&v.data_);
        return a && *a ? a->get() : nullptr;
    }
};

namespace {

using VA = VariantAccess;

// Never returns, which is why the switch branches that end in this call need no return or break
// after it. Text is quoted in the message because the value explains the failure better than its
// type. The three arguments go into one arg() call, so a "%1" inside the text is not taken for a
// placeholder.
[[noreturn]] void CastError(const Variant& v, TVarType to) {
    if (const QString* s = VA::Get<QString>(v))
        throw EVariantTypeCastError(QString(_strVarTypeCastValue)
                                        .arg(*s, VarTypeAsText(v.VarType()), VarTypeAsText(to)));
    throw EVariantTypeCastError(
        QString(_strVarTypeCast).arg(VarTypeAsText(v.VarType()), VarTypeAsText(to)));
}

[[noreturn]] void Overflow(const Variant& v, TVarType to) {
    throw EVariantOverflowError(
        QString(_strVarOverflow).arg(VarTypeAsText(v.VarType()), VarTypeAsText(to)));
}

// Rounded half to even, as the runtime rounds a float to an integer.
double RoundEven(double value) {
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and then restored for the caller. 2.5 gives 2 and 3.5 gives 4.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(mode);
    return r;
}

const TFormatSettings& PointSettings() {
    // Built at the first call and kept, so the conversions that fall back to a decimal point do
    // not build the settings each time.
    static const TFormatSettings settings = TFormatSettings::Invariant();
    return settings;
}

// A number written in text: blanks around ignored, the decimal comma of FormatSettings or a
// decimal point.
bool TextToFloat(const QString& text, double& value) {
    // The comma is tried first and the point second, so "1,5" and "1.5" both give 1.5.
    if (TryStrToFloat(text, value))
        return true;
    return TryStrToFloat(text, value, PointSettings());
}

bool TextToInt64(const QString& text, std::int64_t& value) {
    // TryStrToInt64 accepts leading blanks but nothing after the number, so the trim is what lets
    // "12 " pass. Hexadecimal forms pass too: "$1F" is 31.
    return TryStrToInt64(text.trimmed(), value);
}

bool TextToCurrency(const QString& text, Currency& value) {
    return TryStrToCurr(text, value) || TryStrToCurr(text, value, PointSettings());
}

std::int64_t DoubleToInt64(const Variant& v, double d, TVarType to) {
    const double r = RoundEven(d);
    // The literal is 2^63. The largest 64-bit integer has no exact double, so the upper bound is
    // excluded with >=, while -2^63 itself fits and is allowed. The test must come before the
    // cast, which is undefined for a value out of range; isfinite also stops NaN, which would pass
    // both comparisons.
    if (!std::isfinite(r) || r >= 9.2233720368547758e18 || r < -9.2233720368547758e18)
        Overflow(v, to);
    return std::int64_t(r);
}

// The numeric kinds arithmetic and comparison work on.
enum class Kind { Integral, Currency, Double, Date, Boolean, Text, Other };

// Reduces the type to what the operators need to know. The three integer widths become one kind;
// Empty, Null and arrays fall to Other, and callers deal with them before or apart from the
// numeric paths.
Kind KindOf(const Variant& v) {
    switch (v.VarType()) {
    case varSmallint:
    case varInteger:
    case varInt64: return Kind::Integral;
    case varCurrency: return Kind::Currency;
    case varDouble: return Kind::Double;
    case varDate: return Kind::Date;
    case varBoolean: return Kind::Boolean;
    case varUString: return Kind::Text;
    default: return Kind::Other;
    }
}

// Text turned into the number it spells: an integer when it is one, else a double.
bool TextToNumber(const QString& text, Variant& out) {
    // The integer reading goes first, so "12" becomes an Int64 and stays exact, while "1,5"
    // becomes a Double. On failure `out` is left untouched.
    std::int64_t i;
    if (TextToInt64(text, i)) {
        out = Variant::FromInt64(i);
        return true;
    }
    double d;
    if (TextToFloat(text, d)) {
        out = Variant(d);
        return true;
    }
    return false;
}

// Takes the exact result in 128 bits and picks the type that holds it. Without a 64-bit operand,
// 2147483647 + 1 widens to the Int64 2147483648 instead of wrapping; with one (`wide`), even a
// small result stays Int64. Two Smallints give an Integer. Past 64 bits it raises, naming the type
// of the left operand.
Variant IntegralResult(__int128 value, const Variant& a, bool wide) {
    if (!wide && value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max())
        return Variant(int(value));
    if (value >= std::numeric_limits<std::int64_t>::min() &&
        value <= std::numeric_limits<std::int64_t>::max())
        return Variant::FromInt64(std::int64_t(value));
    Overflow(a, varInt64);
}

}   // namespace

// ---- Construction ----------------------------------------------------------------------------

Variant::Variant(const QDate& value) {
    // An invalid date becomes Null. DateFromQDate alone would turn it into 0, which could no
    // longer be told from a stored zero. The time and date-time constructors follow the same rule.
    if (value.isValid())
        data_ = DateValue{DateFromQDate(value)};
    else
        data_ = NullTag{};
}

Variant::Variant(const QTime& value) {
    if (value.isValid())
        data_ = DateValue{TimeFromQTime(value)};
    else
        data_ = NullTag{};
}

Variant::Variant(const QDateTime& value) {
    if (value.isValid())
        data_ = DateValue{DateTimeFromQDateTime(value)};
    else
        data_ = NullTag{};
}

// The list is held as a shared constant, so copies of the Variant can share one list without one
// copy changing it for another.
Variant::Variant(const QList<Variant>& elements)
    : data_(std::make_shared<const QList<Variant>>(elements)) {}

Variant Variant::Null() noexcept {
    Variant v;
    v.data_ = NullTag{};
    return v;
}

Variant Variant::FromDateTime(TDateTime value) noexcept {
    Variant v;
    // TDateTime is just another name for double, so the DateValue wrapper is what marks the number
    // as a date. Without it the value would report itself as a Double.
    v.data_ = DateValue{value};
    return v;
}

TVarType Variant::VarType() const noexcept {
    // Indexed by the position of the active alternative. The entries must stay in the order in
    // which the alternatives of the stored union are declared; adding or moving one there means
    // changing this table as well.
    static constexpr TVarType types[] = {varEmpty,    varNull, varSmallint, varInteger,
                                         varInt64,    varDouble, varCurrency, varDate,
                                         varBoolean,  varUString, varBytes,  varVariantArray};
    return types[data_.index()];
}

// Dates and booleans are not counted as numeric here, although both convert to numbers and take
// part in arithmetic.
bool Variant::IsNumeric() const noexcept {
    switch (VarType()) {
    case varSmallint:
    case varInteger:
    case varInt64:
    case varDouble:
    case varCurrency: return true;
    default: return false;
    }
}

bool Variant::IsOrdinal() const noexcept {
    switch (VarType()) {
    case varSmallint:
    case varInteger:
    case varInt64:
    case varBoolean: return true;
    default: return false;
    }
}

bool Variant::IsFloat() const noexcept {
    // Currency counts as a float because it can have decimals, although it is stored as a scaled
    // integer.
    return VarType() == varDouble || VarType() == varCurrency;
}

// ---- Conversions -----------------------------------------------------------------------------

std::int64_t Variant::ToInt64() const {
    switch (VarType()) {
    case varEmpty: return 0;
    case varSmallint: return *std::get_if<std::int16_t>(&data_);
    case varInteger: return *std::get_if<std::int32_t>(&data_);
    case varInt64: return *std::get_if<std::int64_t>(&data_);
    case varDouble: return DoubleToInt64(*this, *std::get_if<double>(&data_), varInt64);
    case varDate: return DoubleToInt64(*this, std::get_if<DateValue>(&data_)->value, varInt64);
    case varBoolean: return *std::get_if<bool>(&data_) ? -1 : 0;
    case varCurrency: {
        const std::int64_t s = std::get_if<Currency>(&data_)->Scaled();
        // Rounds half to even in integers, without a detour through double. 2,5 is stored as
        // 25000: q = 2, r = 5000, twice = 10000, an exact half with q even, so the result is 2.
        // With 3,5 q is 3, odd, and the result is 4. The step takes its sign from s because q may
        // be 0: -0,75 has q = 0 and must become -1.
        std::int64_t q = s / Currency::Scale;
        const std::int64_t r = s % Currency::Scale;
        const std::int64_t twice = 2 * (r < 0 ? -r : r);
        if (twice > Currency::Scale || (twice == Currency::Scale && (q % 2 != 0)))
            q += s < 0 ? -1 : 1;
        return q;
    }
    case varUString: {
        const QString& s = *std::get_if<QString>(&data_);
        // An integer text is read directly, since large values would lose digits in a double.
        // Other numbers are rounded: "2,5" gives 2.
        std::int64_t i;
        if (TextToInt64(s, i))
            return i;
        double d;
        if (TextToFloat(s, d))
            return DoubleToInt64(*this, d, varInt64);
        CastError(*this, varInt64);
    }
    default: CastError(*this, varInt64);
    }
}

int Variant::ToInt() const {
    const TVarType t = VarType();
    // Text, Null and arrays are checked here before ToInt64 gets them, because its own error would
    // name Int64 as the target. The parsed values are discarded and ToInt64 reads the text again.
    if (t == varUString) {
        // Name the type asked for in the message.
        const QString& s = *std::get_if<QString>(&data_);
        std::int64_t i;
        double d;
        if (!TextToInt64(s, i) && !TextToFloat(s, d))
            CastError(*this, varInteger);
    } else if (t == varNull || (t & varArray)) {
        CastError(*this, varInteger);
    }
    const std::int64_t v = ToInt64();
    // The value is fetched in 64 bits and checked before narrowing, so 3000000000 raises an
    // overflow instead of wrapping to a negative number.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Overflow(*this, varInteger);
    return int(v);
}

double Variant::ToDouble() const {
    switch (VarType()) {
    case varEmpty: return 0.0;
    case varSmallint: return *std::get_if<std::int16_t>(&data_);
    case varInteger: return *std::get_if<std::int32_t>(&data_);
    case varInt64: return double(*std::get_if<std::int64_t>(&data_));
    case varDouble: return *std::get_if<double>(&data_);
    case varDate: return std::get_if<DateValue>(&data_)->value;
    case varBoolean: return *std::get_if<bool>(&data_) ? -1.0 : 0.0;
    case varCurrency: return std::get_if<Currency>(&data_)->ToDouble();
    case varUString: {
        double d;
        if (TextToFloat(*std::get_if<QString>(&data_), d))
            return d;
        CastError(*this, varDouble);
    }
    default: CastError(*this, varDouble);
    }
}

bool Variant::ToBool() const {
    switch (VarType()) {
    case varEmpty: return false;
    case varBoolean: return *std::get_if<bool>(&data_);
    case varUString: {
        // The words are tried before the number, ignoring case and surrounding blanks. Other text
        // must spell a number, where nonzero is true: "0" is false and "0,5" is true.
        const QString s = std::get_if<QString>(&data_)->trimmed();
        if (s.compare(u"True", Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(u"False", Qt::CaseInsensitive) == 0)
            return false;
        double d;
        if (TextToFloat(s, d))
            return d != 0;
        CastError(*this, varBoolean);
    }
    case varNull: CastError(*this, varBoolean);
    default:
        if (IsArray())
            CastError(*this, varBoolean);
        // Compares the scaled integer with zero, so no conversion to double is needed; 0,0001 is
        // stored as 1 and is true.
        if (VarType() == varCurrency)
            return std::get_if<Currency>(&data_)->Scaled() != 0;
        return ToDouble() != 0;
    }
}

// Numbers and dates are written with the process-wide FormatSettings, so 1.5 gives "1,5". Null
// raises here; VarToStr is the variant that turns it into an empty text. Byte and Variant arrays
// raise too.
QString Variant::ToString() const {
    switch (VarType()) {
    case varEmpty: return QString();
    case varSmallint:
    case varInteger:
    case varInt64: return QString::number(ToInt64());
    case varDouble: return FloatToStr(*std::get_if<double>(&data_));
    case varCurrency: return CurrToStr(*std::get_if<Currency>(&data_));
    case varDate: return DateTimeToStr(std::get_if<DateValue>(&data_)->value);
    case varBoolean: return *std::get_if<bool>(&data_) ? u"True"_qs : u"False"_qs;
    case varUString: return *std::get_if<QString>(&data_);
    default: CastError(*this, varUString);
    }
}

TDateTime Variant::ToDateTime() const {
    switch (VarType()) {
    case varNull: CastError(*this, varDate);
    case varUString: {
        const QString& s = *std::get_if<QString>(&data_);
        TDateTime d;
        if (TryStrToDateTime(s, d))
            return d;
        CastError(*this, varDate);
    }
    default:
        if (IsArray())
            CastError(*this, varDate);
        // Numbers are taken as a count of days, so 1.5 is noon on 31.12.1899. Empty gives 0, the
        // date that is "not set".
        return ToDouble();
    }
}

Currency Variant::ToCurrency() const {
    switch (VarType()) {
    case varEmpty: return Currency();
    case varSmallint:
    case varInteger:
    case varBoolean: return Currency(int(ToInt64()));
    case varInt64: {
        const std::int64_t v = *std::get_if<std::int64_t>(&data_);
        // Checked before multiplying by 10000, because the signed product could overflow. The
        // largest whole amount that passes is 922337203685477.
        if (v > std::numeric_limits<std::int64_t>::max() / Currency::Scale ||
            v < std::numeric_limits<std::int64_t>::min() / Currency::Scale)
            Overflow(*this, varCurrency);
        return Currency::FromScaled(v * Currency::Scale);
    }
    case varCurrency: return *std::get_if<Currency>(&data_);
    case varUString: {
        Currency c;
        if (TextToCurrency(*std::get_if<QString>(&data_), c))
            return c;
        CastError(*this, varCurrency);
    }
    case varDouble:
    case varDate:
        // FromDouble reports a value out of range as EConvertError. It is translated so that
        // callers see the same overflow error as from the other numeric conversions.
        try {
            return Currency::FromDouble(ToDouble());
        } catch (const EConvertError&) {
            Overflow(*this, varCurrency);
        }
    default: CastError(*this, varCurrency);
    }
}

QByteArray Variant::ToBytes() const {
    switch (VarType()) {
    case varEmpty: return QByteArray();
    case varBytes: return *std::get_if<QByteArray>(&data_);
    case varUString: return std::get_if<QString>(&data_)->toUtf8();
    default: CastError(*this, varBytes);
    }
}

Variant Variant::AsType(TVarType type) const {
    // Empty and Null as targets are served first and succeed from whatever type the value has; its
    // content is dropped.
    switch (type) {
    case varEmpty: return Variant();
    case varNull: return Null();
    default: break;
    }
    if (VarType() == type)
        return *this;
    switch (type) {
    case varSmallint: {
        // ToInt64 would refuse Null and arrays as well, but its message would name Int64 instead
        // of Smallint.
        if (IsNull() || IsArray())
            CastError(*this, varSmallint);
        const std::int64_t v = ToInt64();
        if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
            Overflow(*this, varSmallint);
        return FromSmallint(std::int16_t(v));
    }
    case varInteger: return Variant(ToInt());
    case varInt64: return FromInt64(ToInt64());
    case varDouble: return Variant(ToDouble());
    case varCurrency: return Variant(ToCurrency());
    case varDate: return FromDateTime(ToDateTime());
    case varBoolean: return Variant(ToBool());
    case varUString: return Variant(ToString());
    case varBytes: return Variant(ToBytes());
    // Reached for a target such as a Variant array when the value is not already of that type: a
    // single value is not wrapped into an array.
    default: throw EVariantInvalidOpError(_strVarInvalidOp);
    }
}

// ---- Arrays ----------------------------------------------------------------------------------

int Variant::ArrayCount() const {
    // Bytes are counted as an array of their own. An array alternative with a null list has no
    // elements and counts 0, while a value that is no array raises.
    if (const QByteArray* b = std::get_if<QByteArray>(&data_))
        return int(b->size());
    if (const QList<Variant>* e = VA::Elements(*this))
        return int(e->size());
    if (std::holds_alternative<Array>(data_))
        return 0;
    throw EVariantInvalidOpError(_strVarNotArray);
}

Variant Variant::operator[](int index) const {
    const int count = ArrayCount();
    // This check also protects the dereference below: with a null list the count is 0, so every
    // index is refused before Elements can return nullptr into the access.
    if (index < 0 || index >= count)
        throw EVariantBadIndexError(_strVarBadIndex);
    // The cast through an unsigned byte keeps elements in 0 to 255; a byte FF reads as 255, not
    // -1.
    if (const QByteArray* b = std::get_if<QByteArray>(&data_))
        return Variant(int(std::uint8_t(b->at(index))));
    return VA::Elements(*this)->at(index);
}

QList<Variant> Variant::ArrayElements() const {
    if (const QByteArray* b = std::get_if<QByteArray>(&data_)) {
        QList<Variant> out;
        out.reserve(b->size());
        for (char c : *b)
            out.append(Variant(int(std::uint8_t(c))));
        return out;
    }
    if (const QList<Variant>* e = VA::Elements(*this))
        return *e;
    if (std::holds_alternative<Array>(data_))
        return {};
    throw EVariantInvalidOpError(_strVarNotArray);
}

// ---- QVariant --------------------------------------------------------------------------------

QVariant Variant::ToQVariant() const {
    switch (VarType()) {
    case varEmpty: return QVariant();
    // A null pointer value makes a QVariant that is valid yet null. FromQVariant relies on this to
    // tell Null from Empty, which travels as an invalid QVariant.
    case varNull: return QVariant::fromValue(nullptr);
    case varSmallint: return QVariant(int(*std::get_if<std::int16_t>(&data_)));
    case varInteger: return QVariant(int(*std::get_if<std::int32_t>(&data_)));
    case varInt64: return QVariant(qlonglong(*std::get_if<std::int64_t>(&data_)));
    case varDouble: return QVariant(*std::get_if<double>(&data_));
    // QVariant receives a plain double, so money that goes through it and back returns as a
    // Double, not as Currency.
    case varCurrency: return QVariant(std::get_if<Currency>(&data_)->ToDouble());
    case varDate: return QVariant(DateTimeToQDateTime(std::get_if<DateValue>(&data_)->value));
    case varBoolean: return QVariant(*std::get_if<bool>(&data_));
    case varUString: return QVariant(*std::get_if<QString>(&data_));
    case varBytes: return QVariant(*std::get_if<QByteArray>(&data_));
    default: {
        QVariantList list;
        // Each element is converted in turn, so nested arrays become nested lists.
        for (const Variant& e : ArrayElements())
            list.append(e.ToQVariant());
        return list;
    }
    }
}

Variant Variant::FromQVariant(const QVariant& value) {
    // Validity must be tested before null, because an invalid QVariant is null too and Empty would
    // otherwise come back as Null.
    if (!value.isValid())
        return Variant();
    if (value.isNull())
        return Null();
    switch (value.metaType().id()) {
    case QMetaType::Bool: return Variant(value.toBool());
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UShort: return FromSmallint(std::int16_t(value.toInt()));
    case QMetaType::Int: return Variant(value.toInt());
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong: return FromInt64(value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double: return Variant(value.toDouble());
    case QMetaType::QDate: return Variant(value.toDate());
    case QMetaType::QTime: return Variant(value.toTime());
    case QMetaType::QDateTime: return Variant(value.toDateTime());
    case QMetaType::QByteArray: return Variant(value.toByteArray());
    case QMetaType::QVariantList: {
        QList<Variant> elements;
        for (const QVariant& e : value.toList())
            elements.append(FromQVariant(e));
        return Variant(elements);
    }
    case QMetaType::QStringList: {
        QList<Variant> elements;
        for (const QString& e : value.toStringList())
            elements.append(Variant(e));
        return Variant(elements);
    }
    // Types without a case of their own are taken over as whatever text QVariant can make of them.
    default: return Variant(value.toString());
    }
}

// ---- Comparison ------------------------------------------------------------------------------

namespace {

// Three-way order of two values that compare; std::nullopt when they do not.
std::optional<int> Order(const Variant& a, const Variant& b) {
    const TVarType ta = a.VarType(), tb = b.VarType();
    // Empty equals Empty and Null equals Null, but neither compares with the other or with a
    // value. Settling this first keeps both away from the conversions below.
    if (ta == varEmpty || tb == varEmpty || ta == varNull || tb == varNull) {
        if (ta == tb)
            return 0;
        return std::nullopt;
    }
    // Arrays are either equal or not comparable; they have no smaller and larger. The types must
    // match, then the sizes, then each pair of elements by ==, so the Integer 1 and the Double 1
    // match inside two arrays.
    if (a.IsArray() || b.IsArray()) {
        if (ta != tb)
            return std::nullopt;
        if (ta == varBytes) {
            const QByteArray x = a.ToBytes(), y = b.ToBytes();
            return x == y ? std::optional<int>(0) : std::nullopt;
        }
        const QList<Variant> x = a.ArrayElements(), y = b.ArrayElements();
        if (x.size() != y.size())
            return std::nullopt;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!(x[i] == y[i]))
                return std::nullopt;
        return 0;
    }
    Kind ka = KindOf(a), kb = KindOf(b);
    if (ka == Kind::Text && kb == Kind::Text) {
        // Two texts are compared as texts, case included, even when both spell numbers: "10" comes
        // before "9".
        const int c = QString::compare(*VA::Get<QString>(a), *VA::Get<QString>(b));
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    try {
        // A boolean on either side turns the other into a boolean, so True equals 5 and "0" equals
        // False. The difference of the two gives -1, 0 or 1, with False before True.
        if (ka == Kind::Boolean || kb == Kind::Boolean) {
            const bool x = a.ToBool(), y = b.ToBool();
            return int(x) - int(y);
        }
        // Text against a number or a date: as the other kind; a text that is no number is
        // not ordered against a number.
        const auto asKind = [](const Variant& text, Kind other, Variant& value) {
            if (other != Kind::Date)
                return TextToNumber(*VA::Get<QString>(text), value);
            value = Variant::FromDateTime(text.ToDateTime());
            return true;
        };
        Variant na = a, nb = b;
        // Two texts were settled above, so at most one of these two blocks converts. The kind is
        // taken again afterwards, because "12" becomes Integral and "1,5" Double, and that decides
        // the path below.
        if (ka == Kind::Text) {
            if (!asKind(a, kb, na))
                return std::nullopt;
            ka = KindOf(na);
        }
        if (kb == Kind::Text) {
            if (!asKind(b, ka, nb))
                return std::nullopt;
            kb = KindOf(nb);
        }
        if (ka == Kind::Integral && kb == Kind::Integral) {
            const std::int64_t x = na.ToInt64(), y = nb.ToInt64();
            return x < y ? -1 : x > y ? 1 : 0;
        }
        if ((ka == Kind::Integral || ka == Kind::Currency) &&
            (kb == Kind::Integral || kb == Kind::Currency)) {
            // Both sides are brought to ten-thousandths, so money and integers compare exactly: 5
            // becomes 50000 and equals the amount 5,0000. The 128 bits are needed since a 64-bit
            // integer times 10000 can exceed 64 bits.
            const auto scaled = [](const Variant& v) -> __int128 {
                if (const Currency* c = VA::Get<Currency>(v))
                    return c->Scaled();
                return __int128(v.ToInt64()) * Currency::Scale;
            };
            const __int128 x = scaled(na), y = scaled(nb);
            return x < y ? -1 : x > y ? 1 : 0;
        }
        const double x = na.ToDouble(), y = nb.ToDouble();
        // NaN has no place in an order. Without this test both comparisons below would be false
        // and NaN would count as equal to every number.
        if (std::isnan(x) || std::isnan(y))
            return std::nullopt;
        return x < y ? -1 : x > y ? 1 : 0;
    } catch (const EVariantError&) {
        // A failed conversion, such as a text that is no date set against a date, means "not
        // comparable" rather than an error for the caller.
        return std::nullopt;
    }
}

}   // namespace

bool operator==(const Variant& a, const Variant& b) noexcept {
    // False covers both "different" and "not comparable", so a != b does not imply that one of
    // them is smaller.
    const std::optional<int> o = Order(a, b);
    return o && *o == 0;
}

TVariantRelationship VarCompareValue(const Variant& a, const Variant& b) noexcept {
    const std::optional<int> o = Order(a, b);
    if (!o)
        return TVariantRelationship::vrNotEqual;
    if (*o == 0)
        return TVariantRelationship::vrEqual;
    if (a.IsArray() || a.IsEmptyOrNull())
        return TVariantRelationship::vrNotEqual;
    return *o < 0 ? TVariantRelationship::vrLessThan : TVariantRelationship::vrGreaterThan;
}

// ---- Arithmetic ------------------------------------------------------------------------------

namespace {

enum class Op { Add, Sub, Mul, Div };

// A Variant ready for arithmetic: Empty as the integer 0, booleans as -1 and 0, text as the
// number it spells.
Variant Operand(const Variant& v) {
    switch (KindOf(v)) {
    // Goes through ToInt64, so True enters a sum as -1: True + 3 is 2.
    case Kind::Boolean: return Variant(int(v.ToInt64()));
    case Kind::Text: {
        Variant n;
        if (!TextToNumber(*VA::Get<QString>(v), n))
            CastError(v, varDouble);
        return n;
    }
    case Kind::Other:
        if (v.IsEmpty())
            return Variant(0);
        throw EVariantInvalidOpError(_strVarInvalidOp);
    default: return v;
    }
}

Variant Arithmetic(const Variant& a0, const Variant& b0, Op op) {
    // Null is tested before arrays, so Null combined with an array gives Null instead of raising.
    if (a0.IsNull() || b0.IsNull())
        return Variant::Null();
    if (a0.IsArray() || b0.IsArray())
        throw EVariantInvalidOpError(_strVarInvalidOp);
    // Plus joins when both sides are text, or one is text and the other Empty: "2" + "3" is "23".
    // With a number on one side the text is read as a number: "2" + 3 is 5, an Int64 because
    // TextToNumber yields that type. Two Empty values stay Empty. The other operators always read
    // text as numbers.
    if (op == Op::Add) {
        const bool ta = a0.IsStr() || a0.IsEmpty(), tb = b0.IsStr() || b0.IsEmpty();
        if (a0.IsEmpty() && b0.IsEmpty())
            return Variant();
        if (ta && tb)
            return Variant(a0.ToString() + b0.ToString());
    }
    const Variant a = Operand(a0), b = Operand(b0);
    const Kind ka = KindOf(a), kb = KindOf(b);
    // Division always works in double, for integers and money too: 7 / 2 is 3.5. The divisor is
    // tested after conversion, so Empty, False and "0" raise the same error as 0.
    if (op == Op::Div) {
        const double y = b.ToDouble();
        if (y == 0)
            throw EVariantInvalidOpError(_strVarDivByZero);
        return Variant(a.ToDouble() / y);
    }
    if (ka == Kind::Integral && kb == Kind::Integral) {
        // The product of two 64-bit integers fits in 128 bits, so the exact result exists before
        // IntegralResult checks its range.
        const __int128 x = a.ToInt64(), y = b.ToInt64();
        const bool wide = a.VarType() == varInt64 || b.VarType() == varInt64;
        const __int128 r = op == Op::Add ? x + y : op == Op::Sub ? x - y : x * y;
        return IntegralResult(r, a, wide);
    }
    // At least one side is money here, since two integers returned above. An integer next to it is
    // brought to Currency for adding and subtracting, and the result stays Currency.
    if ((ka == Kind::Currency || ka == Kind::Integral) &&
        (kb == Kind::Currency || kb == Kind::Integral)) {
        try {
            const Currency x = a.ToCurrency(), y = b.ToCurrency();
            if (op == Op::Mul) {
                // An integer factor is exact; two amounts round to four decimals.
                if (ka == Kind::Integral || kb == Kind::Integral) {
                    // Just one factor may carry the scale, or the product would be 10000 times too
                    // large. For 3 * 1,25 this is 3 * 12500 = 37500, which is 3,75 without
                    // rounding.
                    const __int128 r = __int128(ka == Kind::Integral ? a.ToInt64() : x.Scaled()) *
                                       (kb == Kind::Integral ? b.ToInt64() : y.Scaled());
                    if (r > std::numeric_limits<std::int64_t>::max() ||
                        r < std::numeric_limits<std::int64_t>::min())
                        Overflow(a, varCurrency);
                    return Variant(Currency::FromScaled(std::int64_t(r)));
                }
                // Two amounts need the scale divided out again, and that is where rounding comes
                // in: 1,5 * 0,3333 is 15000 * 3333 / 10000 = 4999,5, rounded to 5000, which is
                // 0,5.
                return Variant(x * y);
            }
            // The sum is formed in 128 bits and checked, because Currency's own + and - do not
            // test for overflow.
            const __int128 r = op == Op::Add ? __int128(x.Scaled()) + y.Scaled()
                                             : __int128(x.Scaled()) - y.Scaled();
            if (r > std::numeric_limits<std::int64_t>::max() ||
                r < std::numeric_limits<std::int64_t>::min())
                Overflow(a, varCurrency);
            return Variant(Currency::FromScaled(std::int64_t(r)));
        } catch (const EConvertError&) {
            Overflow(a, varCurrency);
        }
    }
    const double x = a.ToDouble(), y = b.ToDouble();
    const double r = op == Op::Add ? x + y : op == Op::Sub ? x - y : x * y;
    // A date moved by a number of days stays a date; the difference of two dates is a number.
    if ((op == Op::Add || op == Op::Sub) && ((ka == Kind::Date) != (kb == Kind::Date)) &&
        !(op == Op::Sub && kb == Kind::Date))
        return Variant::FromDateTime(r);
    return Variant(r);
}

}   // namespace

Variant operator+(const Variant& a, const Variant& b) { return Arithmetic(a, b, Op::Add); }
Variant operator-(const Variant& a, const Variant& b) { return Arithmetic(a, b, Op::Sub); }
Variant operator*(const Variant& a, const Variant& b) { return Arithmetic(a, b, Op::Mul); }
Variant operator/(const Variant& a, const Variant& b) { return Arithmetic(a, b, Op::Div); }

Variant Variant::operator-() const {
    if (IsNull())
        return Null();
    // Subtracting from the Integer 0 reuses the rules of Arithmetic: money stays Currency, True
    // becomes 1, "5" becomes the Int64 -5, and a date becomes a plain Double. The lowest Integer,
    // -2147483648, widens to Int64.
    return Variant(0) - *this;
}

// ---- Free functions --------------------------------------------------------------------------

QString VarToStr(const Variant& v) { return v.IsNull() ? QString() : v.ToString(); }

Variant VarArrayOf(const QList<Variant>& elements) { return Variant(elements); }

int VarArrayHighBound(const Variant& v, int dim) {
    // Arrays have one dimension, numbered 1; another number counts as a bad index. An empty array
    // gives -1, so a loop from 0 to the bound does not run.
    if (dim != 1)
        throw EVariantBadIndexError(_strVarBadIndex);
    return v.ArrayCount() - 1;
}

QString VarTypeAsText(TVarType type) {
    switch (type) {
    case varEmpty: return u"Empty"_qs;
    case varNull: return u"Null"_qs;
    case varSmallint: return u"Smallint"_qs;
    case varInteger: return u"Integer"_qs;
    case varInt64: return u"Int64"_qs;
    case varDouble: return u"Double"_qs;
    case varCurrency: return u"Currency"_qs;
    case varDate: return u"Date"_qs;
    case varBoolean: return u"Boolean"_qs;
    case varUString: return u"UnicodeString"_qs;
    case varBytes: return u"Array Byte"_qs;
    case varVariantArray: return u"Array Variant"_qs;
    // A type without a name still gets a readable text for error messages, its code in at least
    // four hexadecimal digits.
    default: return u"$"_qs + IntToHex(int(type), 4);
    }
}
