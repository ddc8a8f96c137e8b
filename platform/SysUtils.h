#pragma once
// The runtime's general exception, date-time and money types that the whole system shares,
// with the runtime's conversions between them and text. Texts follow the Ukrainian defaults
// of `FormatSettings`, never QLocale's (whose short date "dd.MM.yy" the database misreads).
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

// The general exception of the system: a message text shown to the user as it stands.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const noexcept { return message_; }

private:
    QString message_;
};

// A text that is no number, no date or no time where one is required.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Days since 30.12.1899 in the whole part, the time of day in the fraction; 0 means "not set".
// For days before the base the fraction still counts forward from midnight: -1.25 is
// 29.12.1899 06:00.
using TDateTime = double;

// ---- Format settings -------------------------------------------------------------------------

// The separators and forms that text conversions use. The global `FormatSettings` holds the
// Ukrainian defaults the system expects; functions taking a settings argument let a caller
// use others (a decimal point for SQL text, for example).
struct TFormatSettings {
    QChar DateSeparator = u'.';
    QChar TimeSeparator = u':';
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = QChar(0x00A0);   // non-breaking space
    QString ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    QString LongDateFormat = QStringLiteral("d MMMM yyyy");
    QString ShortTimeFormat = QStringLiteral("H:mm");      // the hour without a leading zero
    QString LongTimeFormat = QStringLiteral("H:mm:ss");
    QString TimeAMString;   // 24-hour clock: no marks
    QString TimePMString;
    QStringList ShortMonthNames;   // 12 names, January first
    QStringList LongMonthNames;
    QStringList ShortDayNames;     // 7 names, Sunday first
    QStringList LongDayNames;

    // The Ukrainian defaults (month and day names included).
    static TFormatSettings Ukrainian();
    // Ukrainian defaults with a decimal point and no thousands separator, for machine texts.
    static TFormatSettings Invariant();
};

// The process-wide settings; pinned to the Ukrainian defaults.
extern const TFormatSettings FormatSettings;

// ---- Dates and times -------------------------------------------------------------------------

constexpr int HoursPerDay = 24;
constexpr int MinsPerDay = 24 * 60;
constexpr int SecsPerDay = 24 * 60 * 60;
constexpr int MSecsPerDay = 24 * 60 * 60 * 1000;

// Whole part truncated toward zero, and what remains (keeps the sign of the value).
double Trunc(double value);
double Frac(double value);

// Raise EConvertError for an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute,
                    int& second, int& msec);
int DayOfWeek(TDateTime value);   // 1 = Sunday … 7 = Saturday
bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);

TDateTime Now();
TDateTime Date();   // today, midnight
TDateTime Time();   // the time of day only

// Qt's types. An invalid QDate/QDateTime gives 0; a null QTime gives 0.
TDateTime DateTimeFromQDateTime(const QDateTime& value);   // local time, as it stands
TDateTime DateFromQDate(const QDate& value);
TDateTime TimeFromQTime(const QTime& value);
QDateTime DateTimeToQDateTime(TDateTime value);
QDate DateToQDate(TDateTime value);
QTime TimeToQTime(TDateTime value);

// Texts. DateToStr gives the short date, TimeToStr the long time, DateTimeToStr the short
// date followed by the long time when the value has a time of day.
QString DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings);
QString TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings);
QString DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings);

// The runtime's format letters (case does not matter): d dd ddd dddd ddddd dddddd, m mm mmm mmmm
// (minutes right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, am/pm a/p ampm,
// "/" (date separator), ":" (time separator), text quoted in '…' or "…".
QString FormatDateTime(const QString& format, TDateTime value,
                       const TFormatSettings& settings = FormatSettings);

// Day, month and year in the order of the short date; a two-digit year falls in the window of
// 50 years around the current one. The time forms take hours and minutes, optionally seconds
// and milliseconds. StrToDateTime takes a date, a time, or a date followed by a time.
bool TryStrToDate(const QString& text, TDateTime& value,
                  const TFormatSettings& settings = FormatSettings);
bool TryStrToTime(const QString& text, TDateTime& value,
                  const TFormatSettings& settings = FormatSettings);
bool TryStrToDateTime(const QString& text, TDateTime& value,
                      const TFormatSettings& settings = FormatSettings);
TDateTime StrToDate(const QString& text, const TFormatSettings& settings = FormatSettings);
TDateTime StrToTime(const QString& text, const TFormatSettings& settings = FormatSettings);
TDateTime StrToDateTime(const QString& text, const TFormatSettings& settings = FormatSettings);
TDateTime StrToDateDef(const QString& text, TDateTime def,
                       const TFormatSettings& settings = FormatSettings);

// ---- Money -----------------------------------------------------------------------------------

// A fixed-point amount with four decimals, kept as a 64-bit count of ten-thousandths.
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() noexcept = default;
    constexpr Currency(int units) noexcept : scaled_(std::int64_t(units) * Scale) {}
    static constexpr Currency FromScaled(std::int64_t scaled) noexcept {
        Currency c;
        c.scaled_ = scaled;
        return c;
    }
    // Rounded to four decimals, half away from zero; raises EConvertError out of range.
    static Currency FromDouble(double value);

    constexpr std::int64_t Scaled() const noexcept { return scaled_; }
    double ToDouble() const noexcept { return double(scaled_) / Scale; }

    friend constexpr Currency operator+(Currency a, Currency b) noexcept { return FromScaled(a.scaled_ + b.scaled_); }
    friend constexpr Currency operator-(Currency a, Currency b) noexcept { return FromScaled(a.scaled_ - b.scaled_); }
    friend constexpr Currency operator-(Currency a) noexcept { return FromScaled(-a.scaled_); }
    friend Currency operator*(Currency a, Currency b);   // rounded half away from zero
    friend Currency operator/(Currency a, Currency b);   // rounded half away from zero; b = 0 raises
    Currency& operator+=(Currency b) noexcept { scaled_ += b.scaled_; return *this; }
    Currency& operator-=(Currency b) noexcept { scaled_ -= b.scaled_; return *this; }
    friend constexpr bool operator==(Currency a, Currency b) noexcept = default;
    friend constexpr auto operator<=>(Currency a, Currency b) noexcept = default;

private:
    std::int64_t scaled_ = 0;
};

// Up to four decimals with trailing zeros dropped ("12,5", "-0,0001", "3").
QString CurrToStr(Currency value, const TFormatSettings& settings = FormatSettings);
bool TryStrToCurr(const QString& text, Currency& value,
                  const TFormatSettings& settings = FormatSettings);
Currency StrToCurr(const QString& text, const TFormatSettings& settings = FormatSettings);

// ---- Numbers (the runtime's Format takes Variants: see platform/Format.h) ----------------

// a * b / c with a 64-bit intermediate, rounded half away from zero; -1 when c is 0 (the
// platform's answer for a division by zero).
int MulDiv(int a, int b, int c);

// 15 significant digits, no exponent unless the number needs more than 15 digits before the
// decimal separator or is smaller than 0,0001 ("1,5", "0,1", "0,0001", "1E20", "1,5E-7").
QString FloatToStr(double value, const TFormatSettings& settings = FormatSettings);
// The runtime's float forms: ffGeneral (shortest of fixed and exponent, `precision` significant
// digits, exponent with at least `digits` digits), ffExponent ("1,2345E+003": `precision`
// significant digits, signed exponent of at least `digits` digits), ffFixed (`digits` decimals),
// ffNumber (ffFixed with thousands separators). Precision is taken between 1 and 15.
enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& settings = FormatSettings);
// The runtime's number display formats ("#,##0.00", "0.###", "0.00E+00"): "0" a digit always
// shown, "#" a digit shown when significant, the first "." the place of the decimal separator
// (shown only with decimals after it), "," anywhere before it: thousands separators; "E+" or
// "E-" (either case) followed by zeros: exponent form with at least that many exponent digits
// ("E+" always signs the exponent, "E-" only when negative); text in '…' or "…" and any other
// character as it stands. Up to three sections separated by ";" serve positive, negative and
// zero values; an empty or missing one falls back to the first, which then puts a minus sign
// before a negative value (none when it rounds to zero). Digits are the value's 15 significant
// ones, rounded half away from zero. An empty format or first section, and numbers of more than
// 18 whole digits outside the exponent form, give FloatToStrF(ffGeneral, 15, 0).
QString FormatFloat(const QString& format, double value,
                    const TFormatSettings& settings = FormatSettings);
// Leading and trailing blanks are ignored; the decimal separator of the settings, an optional
// exponent. Neither INF nor NAN is a number.
bool TryStrToFloat(const QString& text, double& value,
                   const TFormatSettings& settings = FormatSettings);
double StrToFloat(const QString& text, const TFormatSettings& settings = FormatSettings);
double StrToFloatDef(const QString& text, double def,
                     const TFormatSettings& settings = FormatSettings);

// Decimal with an optional sign, or hexadecimal after "$" or "0x"; leading blanks are ignored,
// anything after the number is not.
bool TryStrToInt(const QString& text, int& value);
bool TryStrToInt64(const QString& text, std::int64_t& value);
int StrToInt(const QString& text);   // EConvertError when not an integer
std::int64_t StrToInt64(const QString& text);
int StrToIntDef(const QString& text, int def);
std::int64_t StrToInt64Def(const QString& text, std::int64_t def);
QString IntToStr(std::int64_t value);
// Upper-case hexadecimal padded with zeros to `digits`; negative values as two's complement
// of 32 bits (64 for the 64-bit overload).
QString IntToHex(int value, int digits);
QString IntToHex64(std::int64_t value, int digits);
template <typename T>
    requires(sizeof(T) == 8 && std::is_integral_v<T>)
QString IntToHex(T value, int digits) { return IntToHex64(std::int64_t(value), digits); }
