/*
 * Converts an additional property's value between its database row, the fixed storage text and the
 * text the user sees. StoredValueText picks the column by the row's data type and writes it in
 * storage form, StorageToDisplay rewrites such text under the global FormatSettings, and
 * DisplayToValue parses the user's text into a Variant that SameStoredValue can compare with the
 * row. The query must already stand on the row concerned, since nothing here moves it. Text that
 * cannot be parsed ends in refuse, which throws.
 */
#include "properties/AddPropertyValueText.h"

#include "framework/forms/Dbesr.h"
#include "platform/Format.h"
#include "platform/IBQuery.h"

#include <QRegularExpression>

#include <cmath>

namespace rz::addprops {

// Starts from a copy, so the global settings stay as they are. Only the fields set below are
// pinned; the others still follow the user.
TFormatSettings StorageFormSettings()
{
    TFormatSettings s = FormatSettings;
    s.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    s.LongTimeFormat = QStringLiteral("HH:mm:ss");
    s.DateSeparator = u'.';
    s.TimeSeparator = u':';
    s.DecimalSeparator = u'.';
    s.ThousandSeparator = u' ';
    return s;
}

int IntField(const TIBQuery& query, const char* name, int defaultValue)
{
    // FindField needs a non-const query, though the row is only read. A column absent from the
    // query gives the default, just as NULL does.
    TField* f = const_cast<TIBQuery&>(query).FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsInteger() : defaultValue;
}

double FloatField(const TIBQuery& query, const char* name, double defaultValue)
{
    TField* f = const_cast<TIBQuery&>(query).FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsFloat() : defaultValue;
}

QString StrField(const TIBQuery& query, const char* name)
{
    TField* f = const_cast<TIBQuery&>(query).FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsString() : QString();
}

QString ListDelimiter(const TIBQuery& query)
{
    const QString d = StrField(query, "ADD_PROPERTY_LIST_DELIMITER");
    return d.isEmpty() ? QStringLiteral(";") : d;
}

namespace {

bool isNull(const TIBQuery& query, const char* name)
{
    TField* f = const_cast<TIBQuery&>(query).FindField(QString::fromLatin1(name));
    return !f || f->IsNull();
}

TDateTime timestampOf(const TIBQuery& query)
{
    // FieldByName has no check for a missing column, so callers test isNull first, which covers
    // both NULL and absence.
    return const_cast<TIBQuery&>(query).FieldByName(QStringLiteral("TIMESTAMP_DATA")).AsDateTime();
}

QString numberText(double value, const TFormatSettings& settings)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
    return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0, settings);
}

[[noreturn]] void refuse(int dataType)
{
    // A date with time (3) shares the date message; 5 and 6 get the numeric one.
    throw EConvertError(dataType == 2   ? Dbesr::_strTimeFormatError.toString()
                        : dataType <= 3 ? Dbesr::_strDateFormatError.toString()
                                        : Dbesr::_strNumericFormatError.toString());
}

// A number as typed in display form: blanks and thousands separators do not count.
QString bareNumber(QString text)
{
    // The user's separator need not be a plain blank, so both are removed. The decimal separator
    // stays for the parser.
    text.remove(FormatSettings.ThousandSeparator);
    text.remove(u' ');
    return text;
}

} // namespace

QString StoredValueText(const TIBQuery& query, const TFormatSettings& storage, const QString& noValue)
{
    // The data type sits in the low four bits; higher bits are masked off, so 0x25 reads as type
    // 5.
    const int type = IntField(query, "ADD_PROPERTY_ATTRIBUTES", 0) & 0xF;
    switch (type) {
    case 1:
    case 2:
    case 3: {
        if (isNull(query, "TIMESTAMP_DATA"))
            return noValue;
        const TDateTime ts = timestampOf(query);
        if (type == 1)
            return DateToStr(ts, storage);
        if (type == 2)
            return TimeToStr(ts, storage);
        return DateToStr(ts, storage) + u' ' + TimeToStr(ts, storage);
    }
    case 4: return isNull(query, "STRING_DATA") ? noValue : StrField(query, "STRING_DATA");
    case 5: return isNull(query, "INTEGER_DATA") ? noValue : QString::number(IntField(query, "INTEGER_DATA", 0));
    case 6: return isNull(query, "NUMERIC_DATA") ? noValue : numberText(FloatField(query, "NUMERIC_DATA", 0), storage);
    // An unknown type gives empty text, not noValue.
    default: return QString();
    }
}

QString StorageToDisplay(const QString& text, int dataType, const TFormatSettings& storage)
{
    if (text.isEmpty())
        return text;
    TDateTime v = 0;
    switch (dataType) {
    case 1:
        if (!TryStrToDate(text, v, storage))
            refuse(dataType);
        return DateToStr(v);
    case 2:
        if (!TryStrToTime(text, v, storage))
            refuse(dataType);
        return TimeToStr(v);
    case 3:
        if (!TryStrToDateTime(text, v, storage))
            refuse(dataType);
        return DateToStr(v) + u' ' + TimeToStr(v);
    case 6: {
        double d = 0;
        // The blanks between thousands go before parsing: "1 234.5" reads as 1234.5 and shows as
        // "1234,5" under a decimal comma.
        if (!TryStrToFloat(QString(text).remove(u' '), d, storage))
            refuse(dataType);
        return numberText(d, FormatSettings);
    }
    // Strings and whole numbers pass through unparsed, so a malformed integer is not caught here.
    default: return text;
    }
}

// Parses under the global settings. Unlike StorageToDisplay it has no branch for empty text, so a
// caller that wants NULL for an empty editor must decide that before the call.
Variant DisplayToValue(const QString& text, int dataType)
{
    TDateTime v = 0;
    switch (dataType) {
    case 1:
        if (!TryStrToDate(text, v))
            refuse(dataType);
        return Variant::FromDateTime(v);
    case 2:
        if (!TryStrToTime(text, v))
            refuse(dataType);
        return Variant::FromDateTime(v);
    case 3:
        if (!TryStrToDateTime(text, v))
            refuse(dataType);
        return Variant::FromDateTime(v);
    case 5: {
        int i = 0;
        if (!TryStrToInt(bareNumber(text), i))
            refuse(dataType);
        return Variant(i);
    }
    case 6: {
        double d = 0;
        if (!TryStrToFloat(bareNumber(text), d))
            refuse(dataType);
        return Variant(d);
    }
    default: return Variant(text);
    }
}

bool SameStoredValue(const TIBQuery& query, int dataType, const Variant& value)
{
    const char* column = dataType <= 3 ? "TIMESTAMP_DATA"
                         : dataType == 4 ? "STRING_DATA"
                         : dataType == 5 ? "INTEGER_DATA"
                                         : "NUMERIC_DATA";
    const bool storedNull = isNull(query, column);
    // After this line both sides hold a value; a NULL on one side alone counts as a difference.
    if (storedNull || value.IsNull())
        return storedNull && value.IsNull();
    switch (dataType) {
    case 1:
    case 2:
    case 3:
        // To the millisecond: the engine keeps ten-thousandths, the editors seconds.
        return std::llround(timestampOf(query) * 86400000.0) == std::llround(value.ToDateTime() * 86400000.0);
    case 4: return StrField(query, column) == value.ToString();
    case 5: return IntField(query, column, 0) == value.ToInt();
    // Doubles are compared exactly, with no tolerance.
    default: return FloatField(query, column, 0) == value.ToDouble();
    }
}

QString PropertyNumberPattern(const QString& format, bool integer)
{
    // Allows literal text around exactly one specifier. Any second percent sign fails the match,
    // even a doubled "%%".
    static const QRegularExpression accepted(QStringLiteral("^[^%]*%-?\\d*(\\.\\d*)?[duxefgnmDUXEFGNM][^%]*$"));
    if (format.isEmpty() || !accepted.match(format).hasMatch())
        return QString();
    try {
        // The expression above checks only the shape. This trial run finds a specifier that does
        // not take the type: "%d" with 1.5 throws, and the caller gets an empty pattern.
        if (integer)
            Format(format, {Variant(1)});
        else
            Format(format, {Variant(1.5)});
    } catch (const EConvertError&) {
        return QString();
    }
    return format;
}

QString FormatPropertyNumber(const QString& format, double value, bool integer)
{
    const QString pattern = PropertyNumberPattern(format, integer);
    // The cast drops any fraction, so 7.9 under "%.3u" becomes "007".
    if (!pattern.isEmpty())
        return integer ? Format(pattern, {Variant(int(value))}) : Format(pattern, {Variant(value)});
    return integer ? QString::number(qlonglong(value)) : FloatToStr(value);
}

} // namespace rz::addprops
