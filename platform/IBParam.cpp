/*
 * Holds one parameter value as a kind plus whichever of integer_, float_ or data_ that kind uses,
 * and converts it back on request. Each setter passes through set(), which wipes the earlier
 * value, before it fills its own member; AsString, AsInt64 and Value switch on the kind to read
 * it. Exact decimals stay an unscaled integer with a scale, so 12.34 is kept as 1234 with scale 2.
 */
#include "platform/IBParam.h"

#include "platform/IBError.h"

#include <cmath>

// Resets every value member, so no scale, bytes or blob mark of an earlier value survives a change
// of kind. The parameter counts as bound even for Null; code that fills it on its own account has
// to call SetBound(false) afterwards.
void TParam::set(Kind kind)
{
    kind_ = kind;
    bound_ = true;
    integer_ = 0;
    scale_ = 0;
    float_ = 0;
    data_.clear();
    blobId_ = false;
}

void TParam::setInteger(int64_t value, int scale)
{
    set(Kind::Integer);
    integer_ = value;
    scale_ = scale;
}

void TParam::SetAsFloat(double value)
{
    set(Kind::Double);
    float_ = value;
}

void TParam::SetAsDate(TDateTime value)
{
    set(Kind::Date);
    float_ = value;
}

void TParam::SetAsTime(TDateTime value)
{
    set(Kind::Time);
    float_ = value;
}

void TParam::SetAsDateTime(TDateTime value)
{
    set(Kind::DateTime);
    float_ = value;
}

void TParam::SetAsDateTimeOrNull(TDateTime value)
{
    if (value == 0)
        Clear();
    else
        SetAsDateTime(value);
}

void TParam::SetAsString(const QString& value)
{
    set(Kind::String);
    data_ = value.toUtf8();
}

void TParam::SetAsBoolean(bool value)
{
    set(Kind::Boolean);
    integer_ = value ? 1 : 0;
}

void TParam::SetAsBytes(const QByteArray& value)
{
    set(Kind::Bytes);
    data_ = value;
}

void TParam::SetAsBlobId(const QByteArray& id)
{
    set(Kind::Bytes);
    data_ = id;
    // Has to come after set(), which takes the mark away. The kind stays Bytes, so only IsBlobId
    // tells an id from contents.
    blobId_ = true;
}

QString TParam::AsString() const
{
    switch (kind_) {
    case Kind::Null:
        return {};
    case Kind::Integer: {
        if (scale_ <= 0)
            return QString::number(integer_);
        // Padding to scale + 1 digits keeps a digit before the point: 5 with scale 2 becomes 005
        // and then 0.05. The sign is left out until the end, or the zeros would land in front of
        // it.
        QString digits = QString::number(integer_ < 0 ? -integer_ : integer_).rightJustified(scale_ + 1, QLatin1Char('0'));
        digits.insert(digits.size() - scale_, QLatin1Char('.'));
        return integer_ < 0 ? QLatin1Char('-') + digits : digits;
    }
    case Kind::Boolean:
        return QString::number(integer_);
    case Kind::Double:
    case Kind::Date:
    case Kind::Time:
    case Kind::DateTime:
        // 17 significant digits let a double survive the way to text and back. Dates and times
        // come out as their plain number, not as calendar text.
        return QString::number(float_, 'g', 17);
    case Kind::String:
        return QString::fromUtf8(data_);
    case Kind::Bytes:
        return QString::fromLatin1(data_);
    }
    return {};
}

int64_t TParam::AsInt64() const
{
    switch (kind_) {
    case Kind::Integer: {
        int64_t v = integer_;
        // Whole division cuts the decimals off toward zero: 1299 with scale 2 gives 12. The
        // floating kinds below round to the nearest integer instead.
        for (int i = 0; i < scale_; ++i)
            v /= 10;
        return v;
    }
    case Kind::Boolean:
        return integer_;
    case Kind::Double:
    case Kind::Date:
    case Kind::Time:
    case Kind::DateTime:
        return std::llround(float_);
    case Kind::String:
        // Text that is not a whole number, such as 12.5, gives 0.
        return data_.trimmed().toLongLong();
    default:
        return 0;
    }
}

void TParam::SetValue(const Variant& value)
{
    switch (value.VarType()) {
    case varEmpty:
    case varNull:
        Clear();
        break;
    case varSmallint:
    case varInteger:
    case varInt64:
    case varByte:
        SetAsInt64(value.ToInt64());
        break;
    case varDouble:
        SetAsFloat(value.ToDouble());
        break;
    case varCurrency:
        SetAsCurrency(value.ToCurrency());
        break;
    case varDate:
        SetAsDateTime(value.ToDateTime());
        break;
    case varBoolean:
        SetAsBoolean(value.ToBool());
        break;
    case varUString:
        SetAsString(value.ToString());
        break;
    case varBytes:
        SetAsBytes(value.ToBytes());
        break;
    default:
        // No setter has run at this point, so the parameter still has its earlier value when the
        // error is raised.
        ibx::RaiseClientError(QString(_strIBConversionError).arg(name_));
    }
}

Variant TParam::Value() const
{
    switch (kind_) {
    case Kind::Null:
        return Variant::Null();
    case Kind::Integer:
        if (scale_ == 0)
            return Variant::FromInt64(integer_);
        // Currency counts in ten-thousandths, so up to four decimals fit exactly: 1234 with scale
        // 2 is multiplied by 10 twice and becomes 123400. A larger scale goes through a double and
        // can lose digits.
        if (scale_ <= 4) {
            int64_t v = integer_;
            for (int i = scale_; i < 4; ++i)
                v *= 10;
            return Variant(Currency::FromScaled(v));
        }
        return Variant(double(integer_) / std::pow(10.0, scale_));
    case Kind::Double:
        return Variant(float_);
    // All three give the same sort of Variant; only ValueKind still tells which one was set.
    case Kind::Date:
    case Kind::Time:
    case Kind::DateTime:
        return Variant::FromDateTime(float_);
    case Kind::String:
        return Variant(QString::fromUtf8(data_));
    case Kind::Bytes:
        return Variant(data_);
    case Kind::Boolean:
        return Variant(integer_ != 0);
    }
    return Variant::Null();
}
