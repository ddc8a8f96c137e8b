/*
 * Decodes the bytes of one column in the current row into typed values, and finds columns by name.
 * Value reads start at raw(), which asks the row source for the bytes; integer storage then goes
 * through integerValue, and the caller applies the column's scale. NULL comes back as zero, false,
 * empty or a Null variant, while a type that a reader cannot convert raises an EIBError.
 * TFieldNames builds its two indexes at the first lookup and keeps them until Reset.
 */
#include "platform/IBField.h"
#include "platform/IBCharSets.h"

#include "platform/IBDateTime.h"
#include "platform/IBError.h"


#include <ibase.h>

#include <cmath>
#include <cstring>

namespace {

// The key under which equal names in any letter case meet: each code point case-folded, as the
// case-blind comparison folds them.
QString foldedName(const QString& name)
{
    QString folded(name.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (QChar c : name) {
        const char16_t u = c.unicode();
        // The quick path handles ASCII one unit at a time. The first other character drops that
        // work and folds the whole name by code point, because a surrogate pair can be folded only
        // as a whole.
        if (u >= 0x80) {
            QList<uint> points = name.toUcs4();
            for (uint& p : points)
                p = QChar::toCaseFolded(char32_t(p));
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
        }
        *out++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
    }
    return folded;
}

// The engine pads a CHAR(n) of UTF-8 to 4n bytes; the value is its first n characters.
void cutToCharacters(QString& s, unsigned n)
{
    // Counts code points, as the engine does, while QString counts UTF-16 units: a surrogate pair
    // moves i by two but count by one, so the cut never splits a pair.
    qsizetype i = 0;
    for (unsigned count = 0; i < s.size() && count < n; ++count)
        i += s[i].isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
    s.truncate(i);
}

template <class T>
T load(const unsigned char* p)
{
    // Copying the bytes puts no demand on the alignment of p, which a typed pointer read would.
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

const int64_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000,
                           10000000000LL, 100000000000LL, 1000000000000LL, 10000000000000LL,
                           100000000000000LL, 1000000000000000LL, 10000000000000000LL,
                           100000000000000000LL, 1000000000000000000LL};

int64_t power10(int n)
{
    return n >= 0 && n <= 18 ? kPowers[n] : 1;
}

// unscaled / 10^digits, rounded half away from zero.
int64_t divideRounded(int64_t v, int digits)
{
    if (digits <= 0)
        return v;
    if (digits > 18)
        return 0;
    const int64_t d = power10(digits);
    const int64_t q = v / d;
    const int64_t r = v % d;
    // Division truncates towards zero and the remainder keeps the sign of v. With v = -1250 and
    // digits = 2, q is -12 and r is -50; 100 >= 100, so the result is -13. Since d is at most
    // 10^18, doubling r cannot overflow.
    if (2 * (r < 0 ? -r : r) >= d)
        return v < 0 ? q - 1 : q + 1;
    return q;
}

}

bool TField::IsBlob() const
{
    return desc_->type == SQL_BLOB;
}

bool TField::IsNull() const
{
    return !raw().Present;
}

TField::RawValue TField::raw() const
{
    RawValue value{false, nullptr, 0};
    // Data and Length have meaning only when this gives true, so readers test Present before they
    // touch the bytes.
    value.Present = source_->FieldData(index_, value.Data, value.Length);
    return value;
}

void TField::conversionError() const
{
    // Never returns, which is why the default branches that call it need no value of their own.
    ibx::RaiseClientError(QString(_strIBConversionError).arg(desc_->name));
}

bool TField::integerValue(int64_t& value) const
{
    const auto [present, data, length] = raw();
    // NULL succeeds with 0 before the type is looked at, so the numeric readers that begin here
    // give 0, and AsBoolean false, for a NULL of any type.
    if (!present) {
        value = 0;
        return true;
    }
    switch (desc_->type) {
    case SQL_SHORT:
        value = load<int16_t>(data);
        return true;
    case SQL_LONG:
        value = load<int32_t>(data);
        return true;
    case SQL_INT64:
        value = load<int64_t>(data);
        return true;
    case SQL_BOOLEAN:
        value = data[0] ? 1 : 0;
        return true;
    default:
        return false;
    }
}

QByteArray TField::AsBytes() const
{
    const auto [present, data, length] = raw();
    if (!present)
        return {};
    switch (desc_->type) {
    case SQL_TEXT:
    case SQL_VARYING:
        // The stored bytes go out as they are, with the padding of a CHAR that AsString would cut
        // for UTF-8.
        return QByteArray(reinterpret_cast<const char*>(data), qsizetype(length));
    case SQL_BLOB:
        return source_->ReadBlob(data);
    default:
        return AsString().toUtf8();
    }
}

QByteArray TField::BlobId() const
{
    // The type is tested before NULL, so a column that is not a blob raises even when it holds no
    // value.
    if (desc_->type != SQL_BLOB)
        conversionError();
    const auto [present, data, length] = raw();
    if (!present)
        return {};
    return QByteArray(reinterpret_cast<const char*>(data), 8);
}

QString TField::AsString() const
{
    const auto [present, data, length] = raw();
    if (!present)
        return {};
    switch (desc_->type) {
    case SQL_TEXT:
    case SQL_VARYING: {
        const char* text = reinterpret_cast<const char*>(data);
        // Latin-1 maps each byte to one character and back; decoding arbitrary bytes as UTF-8
        // would replace the invalid ones.
        if (desc_->charSet == fbcharset::Octets)
            return QString::fromLatin1(text, qsizetype(length));
        QString s = QString::fromUtf8(text, qsizetype(length));
        // The declared length is in bytes, four to a character. A CHAR(3) holding "Так" arrives as
        // 6 bytes of letters and 6 spaces, nine characters in all; 12 / 4 = 3 keeps the three
        // letters.
        if (desc_->type == SQL_TEXT && desc_->charSet == fbcharset::Utf8)
            cutToCharacters(s, desc_->length / 4);
        return s;
    }
    case SQL_BLOB: {
        const QByteArray bytes = source_->ReadBlob(data);
        return desc_->subType == 1 && desc_->charSet != fbcharset::Octets ? QString::fromUtf8(bytes)
                                                                        : QString::fromLatin1(bytes);
    }
    // Value must not call AsString for the types listed here, or the two would call each other
    // without end; it does so only for texts and text blobs.
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
    case SQL_BOOLEAN:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP:
        // As the runtime writes the value (decimal comma, its date format).
        return VarToStr(Value());
    default:
        conversionError();
    }
}

int64_t TField::AsInt64() const
{
    int64_t v = 0;
    // NUMERIC(9,2) stores 12.50 as 1250 with scale -2, which gives 13 here; llround below rounds
    // halves away from zero in the same way.
    if (integerValue(v))
        return divideRounded(v, -desc_->scale);
    switch (desc_->type) {
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return std::llround(AsFloat());
    case SQL_TEXT:
    case SQL_VARYING: {
        bool ok = false;
        const QString text = AsString().trimmed();
        // The integer parse comes first because a double cannot hold every 64-bit value exactly.
        // "12.6" fails it and becomes 13 through the double; text that is no number, blank text
        // included, raises.
        const int64_t parsed = text.toLongLong(&ok);
        if (ok)
            return parsed;
        const double d = text.toDouble(&ok);
        if (!ok)
            conversionError();
        return std::llround(d);
    }
    default:
        conversionError();
    }
}

int64_t TField::AsUnscaled() const
{
    int64_t v = 0;
    if (!integerValue(v))
        conversionError();
    return v;
}

int TField::AsInteger() const
{
    return int(AsInt64());
}

double TField::AsFloat() const
{
    int64_t v = 0;
    if (integerValue(v))
        return desc_->scale < 0 ? double(v) / double(power10(-desc_->scale)) : double(v) * double(power10(desc_->scale));
    const auto [present, data, length] = raw();
    if (!present)
        return 0;
    switch (desc_->type) {
    case SQL_FLOAT:
        return double(load<float>(data));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return load<double>(data);
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP:
        // AsFloat hands date types to AsDateTime, which hands floating types back; the two sets
        // must stay apart or the calls would loop.
        return AsDateTime();
    case SQL_TEXT:
    case SQL_VARYING: {
        bool ok = false;
        const double d = AsString().trimmed().toDouble(&ok);
        if (!ok)
            conversionError();
        return d;
    }
    default:
        conversionError();
    }
}

Currency TField::AsCurrency() const
{
    int64_t v = 0;
    if (integerValue(v)) {
        const int digits = -desc_->scale;
        // FromScaled takes the amount in ten-thousandths. 1234 with scale -2 becomes 123400, that
        // is 12.34; 12345678 with scale -6 loses two digits and becomes 123457, that is 12.3457.
        return Currency::FromScaled(digits <= 4 ? v * power10(4 - digits) : divideRounded(v, digits - 4));
    }
    return Currency::FromDouble(AsFloat());
}

Variant TField::Value() const
{
    const auto [present, data, length] = raw();
    if (!present)
        return Variant::Null();
    switch (desc_->type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        int64_t v = 0;
        integerValue(v);
        // Up to four decimals fit Currency exactly; a finer scale would be rounded there, so it
        // goes out as a double.
        if (desc_->scale < 0)
            return -desc_->scale <= 4 ? Variant(AsCurrency()) : Variant(AsFloat());
        if (desc_->type == SQL_SHORT && desc_->scale == 0)
            return Variant(short(v));
        if (desc_->type == SQL_LONG && desc_->scale == 0)
            return Variant(int(v));
        return Variant::FromInt64(desc_->scale == 0 ? v : AsInt64());
    }
    case SQL_BOOLEAN:
        return Variant(data[0] != 0);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return Variant(AsFloat());
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP:
        return Variant::FromDateTime(AsDateTime());
    case SQL_TEXT:
    case SQL_VARYING:
        return desc_->charSet == fbcharset::Octets ? Variant(AsBytes()) : Variant(AsString());
    case SQL_BLOB:
        return desc_->subType == 1 && desc_->charSet != fbcharset::Octets ? Variant(AsString()) : Variant(AsBytes());
    default:
        conversionError();
    }
}

TDateTime TField::AsDateTime() const
{
    const auto [present, data, length] = raw();
    if (!present)
        return 0;
    switch (desc_->type) {
    case SQL_TYPE_DATE:
        return ibx::FromEngineDateTime(load<int32_t>(data), 0);
    case SQL_TYPE_TIME:
        // A time column has no date of its own, so the fixed day 15018 stands in for it.
        return ibx::FromEngineDateTime(15018, load<uint32_t>(data));
    case SQL_TIMESTAMP:
        // A timestamp is two 4-byte parts, the date first and the time of day after it.
        return ibx::FromEngineDateTime(load<int32_t>(data), load<uint32_t>(data + 4));
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return AsFloat();
    default:
        conversionError();
    }
}

bool TField::AsBoolean() const
{
    int64_t v = 0;
    // Tests the unscaled integer, so 0.4 stored as 4 with scale -1 is true, where a rounded
    // AsInt64 would give 0.
    if (integerValue(v))
        return v != 0;
    switch (desc_->type) {
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return AsFloat() != 0;
    case SQL_TEXT:
    case SQL_VARYING: {
        const QString text = AsString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        // Blank text counts as false. Other text must be a number: "0" is false, "2.5" true, and
        // "yes" raises.
        if (text.isEmpty() || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const double d = text.toDouble(&ok);
        if (!ok)
            conversionError();
        return d != 0;
    }
    default:
        conversionError();
    }
}

TField* TFieldNames::Find(std::vector<TField>& fields, const QString& name)
{
    // The indexes hold positions in fields, so a changed list needs Reset before the next lookup,
    // or old positions would be used.
    if (!built_) {
        byFolded_.reserve(qsizetype(fields.size()));
        byName_.reserve(qsizetype(fields.size()));
        for (size_t i = 0; i < fields.size(); ++i) {
            const QString key = foldedName(fields[i].FieldName());
            if (!byFolded_.contains(key))
                byFolded_.insert(key, int(i));
            // Stores the position of the first field with the same folded name, not the field's
            // own. With columns "ID" and "id" both spellings lead to position 0, so the quick
            // lookup agrees with the folded one.
            if (!byName_.contains(fields[i].FieldName()))
                byName_.insert(fields[i].FieldName(), byFolded_.value(key));
        }
        built_ = true;
    }
    // Names are mostly asked for as they were written: those are found without folding.
    auto found = byName_.constFind(name);
    if (found == byName_.cend()) {
        found = byFolded_.constFind(foldedName(name));
        if (found == byFolded_.cend())
            return nullptr;
    }
    // The pointer leads into the caller's vector and lasts only until that vector reallocates or
    // is cleared.
    return size_t(*found) < fields.size() ? &fields[size_t(*found)] : nullptr;
}
