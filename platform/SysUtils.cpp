/*
 * Converts dates, times, money and numbers to and from text under a TFormatSettings, and does the
 * calendar and rounding arithmetic behind that. A TDateTime is a double counting days from a base
 * date, with the time of day as its fraction; decoding goes through whole milliseconds, so that
 * date and time agree on rounding. Reading is built on Try functions that report failure by
 * returning false; the StrTo functions wrap them and throw EConvertError, and the Def functions
 * return a fallback instead. Formatting walks a pattern character by character, and money stays in
 * scaled integers except where a double is converted.
 */
#include "platform/SysUtils.h"

#include "platform/ResourceString.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// In the messages that hold %1 it is replaced by the rejected text. The translation is looked up
// when the message is turned into a QString, so an error speaks the language in use when it is
// thrown.
const ResourceString _strInvalidDate{"SysUtils", "«%1» не є правильною датою"};
const ResourceString _strInvalidTime{"SysUtils", "«%1» не є правильним часом"};
const ResourceString _strInvalidDateTime{"SysUtils", "«%1» не є правильною датою й часом"};
const ResourceString _strInvalidFloat{"SysUtils", "«%1» не є правильним числом з рухомою крапкою"};
const ResourceString _strInvalidInteger{"SysUtils", "«%1» не є правильним цілим числом"};
const ResourceString _strInvalidCurrency{"SysUtils", "«%1» не є правильною грошовою сумою"};
const ResourceString _strDateEncodeError{"SysUtils", "Неправильний аргумент для кодування дати"};
const ResourceString _strTimeEncodeError{"SysUtils", "Неправильний аргумент для кодування часу"};
const ResourceString _strCurrencyOverflow{"SysUtils", "Грошова сума поза допустимими межами"};
const ResourceString _strDivByZero{"SysUtils", "Ділення на нуль"};

// Day 0 of a TDateTime: 1899-12-31 is 1, 1900-01-01 is 2 and 1899-12-29 is -1.
const QDate kBaseDate(1899, 12, 30);

// Milliseconds since the base with the sign of the value, rounded; the date part is its
// quotient (toward zero) and the time its absolute remainder, so the fraction of a negative
// value still counts forward from midnight.
// Values beyond any representable day (or not numbers) count as 0.
std::int64_t ToMSecs(TDateTime value) {
    // For -1.25 this gives -108000000 ms: the quotient by a day is -1 (1899-12-29) and the
    // absolute remainder 21600000 ms, which is 06:00 on that day. The bound of 9.0e18 keeps
    // llround inside 64 bits.
    const double ms = value * double(MSecsPerDay);
    if (!std::isfinite(ms) || std::fabs(ms) > 9.0e18)
        return 0;
    return std::llround(ms);
}

}   // namespace

// ---- Format settings -------------------------------------------------------------------------

TFormatSettings TFormatSettings::Ukrainian() {
    // What is not assigned here keeps the defaults of TFormatSettings. Month lists are indexed by
    // month - 1.
    TFormatSettings s;
    s.ShortMonthNames = {u"січ"_qs, u"лют"_qs, u"бер"_qs, u"кві"_qs, u"тра"_qs, u"чер"_qs,
                         u"лип"_qs, u"сер"_qs, u"вер"_qs, u"жов"_qs, u"лис"_qs, u"гру"_qs};
    s.LongMonthNames = {u"січень"_qs, u"лютий"_qs,  u"березень"_qs, u"квітень"_qs,
                        u"травень"_qs, u"червень"_qs, u"липень"_qs, u"серпень"_qs,
                        u"вересень"_qs, u"жовтень"_qs, u"листопад"_qs, u"грудень"_qs};
    // Both day lists start with Sunday, because AppendFormatted indexes them with DayOfWeek - 1.
    s.ShortDayNames = {u"Нд"_qs, u"Пн"_qs, u"Вт"_qs, u"Ср"_qs, u"Чт"_qs, u"Пт"_qs, u"Сб"_qs};
    s.LongDayNames = {u"неділя"_qs, u"понеділок"_qs, u"вівторок"_qs, u"середа"_qs,
                      u"четвер"_qs, u"п'ятниця"_qs, u"субота"_qs};
    return s;
}

// Only the two number separators differ from the Ukrainian settings; names and date patterns stay
// the same. The null thousand separator switches grouping off in Grouped and FormatFloat.
TFormatSettings TFormatSettings::Invariant() {
    TFormatSettings s = Ukrainian();
    s.DecimalSeparator = u'.';
    s.ThousandSeparator = QChar();
    return s;
}

// Filled during static initialisation, so initialisers of globals in other translation units
// cannot count on it being ready.
const TFormatSettings FormatSettings = TFormatSettings::Ukrainian();

// ---- Dates and times -------------------------------------------------------------------------

double Trunc(double value) { return std::trunc(value); }
// The fraction keeps the sign of the value: -1.25 gives -0.25.
double Frac(double value) { return value - std::trunc(value); }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// A month outside 1 to 12 gives 0 days, which also keeps the table index in range.
int DaysInAMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Result is written only on success. The month is tested before DaysInAMonth is asked, and the
// year must lie in 1 to 9999, so 29.02.1900 is refused while 29.02.2000 passes.
bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInAMonth(year, month))
        return false;
    result = double(kBaseDate.daysTo(QDate(year, month, day)));
    return true;
}

// The result is a fraction of a day: 18:00 is 64800000 ms of 86400000, so 0.75. Hour 24 and second
// 60 are refused, which keeps the result below 1.
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60 ||
        msec < 0 || msec >= 1000)
        return false;
    result = double(((hour * 60 + minute) * 60 + second) * 1000 + msec) / MSecsPerDay;
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime r;
    if (!TryEncodeDate(year, month, day, r))
        throw EConvertError(_strDateEncodeError);
    return r;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
    TDateTime r;
    if (!TryEncodeTime(hour, minute, second, msec, r))
        throw EConvertError(_strTimeEncodeError);
    return r;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    const QDate d = DateToQDate(value);
    year = d.year();
    month = d.month();
    day = d.day();
}

// Drops the sign before taking the remainder, since the time counts forward from midnight on days
// before the base too. Rounding happens once, in ToMSecs, so a value a hair below midnight moves
// to the next day here and in DecodeDate alike.
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec) {
    std::int64_t ms = ToMSecs(value);
    ms = (ms < 0 ? -ms : ms) % MSecsPerDay;
    msec = int(ms % 1000);
    ms /= 1000;
    second = int(ms % 60);
    ms /= 60;
    minute = int(ms % 60);
    hour = int(ms / 60);
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute,
                    int& second, int& msec) {
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
}

// Qt numbers Monday 1 to Sunday 7; the remainder turns this into Sunday 1, Monday 2 and Saturday
// 7.
int DayOfWeek(TDateTime value) { return DateToQDate(value).dayOfWeek() % 7 + 1; }

TDateTime Now() { return DateTimeFromQDateTime(QDateTime::currentDateTime()); }
TDateTime Date() { return DateFromQDate(QDate::currentDate()); }
TDateTime Time() { return TimeFromQTime(QTime::currentTime()); }

// An invalid date gives 0, which is also the value of the base date, so callers that must tell
// them apart have to test validity first.
TDateTime DateFromQDate(const QDate& value) {
    return value.isValid() ? double(kBaseDate.daysTo(value)) : 0.0;
}

TDateTime TimeFromQTime(const QTime& value) {
    return value.isValid() ? double(value.msecsSinceStartOfDay()) / MSecsPerDay : 0.0;
}

TDateTime DateTimeFromQDateTime(const QDateTime& value) {
    if (!value.isValid())
        return 0.0;
    const double date = DateFromQDate(value.date());
    const double time = TimeFromQTime(value.time());
    // Before the base date the time is subtracted, to match how ToMSecs is split: 1899-12-29 06:00
    // becomes -1 - 0.25 = -1.25. Adding it would give -0.75, which decodes as 18:00 on the base
    // date.
    return date < 0 ? date - time : date + time;
}

// The integer division truncates toward zero, so -0.25 and 0.25 both fall on the base date.
QDate DateToQDate(TDateTime value) {
    return kBaseDate.addDays(ToMSecs(value) / MSecsPerDay);
}

QTime TimeToQTime(TDateTime value) {
    std::int64_t ms = ToMSecs(value);
    ms = (ms < 0 ? -ms : ms) % MSecsPerDay;
    return QTime::fromMSecsSinceStartOfDay(int(ms));
}

QDateTime DateTimeToQDateTime(TDateTime value) {
    return QDateTime(DateToQDate(value), TimeToQTime(value));
}

// ---- FormatDateTime --------------------------------------------------------------------------

namespace {

QString Padded(int value, int digits) {
    return QString::number(value).rightJustified(digits, u'0');
}

// Whether the format asks for a 12-hour clock (an am/pm, a/p or ampm specifier outside quotes).
bool HasAmPm(const QString& f) {
    // Null means outside quotes. Inside them only the same quote character ends the literal, so
    // the other kind is plain text.
    QChar quote;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        const QStringView rest = QStringView(f).mid(i);
        if (rest.startsWith(u"am/pm", Qt::CaseInsensitive) ||
            rest.startsWith(u"a/p", Qt::CaseInsensitive) ||
            rest.startsWith(u"ampm", Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Appends the value to out, following the pattern f. Some specifiers stand for a whole pattern
// from the settings and are expanded by calling this function again; depth stops patterns that
// refer to themselves, such as a short date pattern containing "c", by adding nothing beyond two
// nested levels.
void AppendFormatted(QString& out, const QString& f, TDateTime value, const TFormatSettings& s,
                     int depth) {
    if (depth > 2)
        return;
    int year, month, day, hour, minute, second, msec;
    DecodeDateTime(value, year, month, day, hour, minute, second, msec);
    // Decided for this pattern alone: a nested time pattern looks for its own am/pm mark.
    const bool twelve = HasAmPm(f);
    // The last letter specifier seen. Separators and quoted text leave it alone, so in "hh:mm" the
    // "mm" still follows H and means minutes, while in "hh:mm dd.mm" the second "mm" follows D and
    // means the month.
    QChar lastToken = u' ';
    qsizetype i = 0;
    const qsizetype n = f.size();
    // Length of the run of one letter from i, in either case; it looks ahead without moving i.
    auto count = [&](QChar upper) {
        int c = 1;
        while (i + c < n && f[i + c].toUpper() == upper)
            ++c;
        return c;
    };
    while (i < n) {
        const QChar ch = f[i];
        QChar token = ch.toUpper();
        if (token >= u'A' && token <= u'Z') {
            if (token == u'M' && lastToken == u'H')
                token = u'N';
            lastToken = token;
        }
        switch (token.unicode()) {
        case u'Y': {
            const int c = count(u'Y');
            // One or two letters give the year's last two digits, three or more give four digits.
            out += c <= 2 ? Padded(year % 100, 2) : Padded(year, 4);
            i += c;
            break;
        }
        case u'M': {
            const int c = count(u'M');
            if (c <= 2)
                out += Padded(month, c);
            else if (c == 3)
                out += s.ShortMonthNames.value(month - 1);
            else
                out += s.LongMonthNames.value(month - 1);
            i += c;
            break;
        }
        case u'D': {
            const int c = count(u'D');
            // Zero-based from Sunday, as the name lists are.
            const int dow = DayOfWeek(value) - 1;
            switch (c) {
            case 1:
            case 2: out += Padded(day, c); break;
            case 3: out += s.ShortDayNames.value(dow); break;
            case 4: out += s.LongDayNames.value(dow); break;
            // Five letters insert the short date pattern, and six or more the long one.
            case 5: AppendFormatted(out, s.ShortDateFormat, value, s, depth + 1); break;
            default: AppendFormatted(out, s.LongDateFormat, value, s, depth + 1); break;
            }
            i += c;
            break;
        }
        case u'H': {
            const int c = std::min(count(u'H'), 2);
            int h = hour;
            if (twelve) {
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                h = hour % 12;
                if (h == 0)
                    h = 12;
            }
            out += Padded(h, c);
            i += count(u'H');
            break;
        }
        case u'N': {
            // Counts the letter actually written, because N may have come from an "m" after the
            // hour; counting N there would find a run of one and print "mm" as two separate
            // fields.
            const int c = count(ch.toUpper());
            out += Padded(minute, std::min(c, 2));
            i += c;
            break;
        }
        case u'S': {
            const int c = count(u'S');
            out += Padded(second, std::min(c, 2));
            i += c;
            break;
        }
        case u'Z': {
            const int c = count(u'Z');
            // Fewer than three letters print the milliseconds unpadded: 7 gives "7" for "z" and
            // "007" for "zzz".
            out += Padded(msec, c >= 3 ? 3 : 1);
            i += c;
            break;
        }
        case u'T': {
            const int c = count(u'T');
            AppendFormatted(out, c == 1 ? s.ShortTimeFormat : s.LongTimeFormat, value, s,
                            depth + 1);
            i += c;
            break;
        }
        case u'C': {
            AppendFormatted(out, s.ShortDateFormat, value, s, depth + 1);
            // At exact midnight only the date is written, so a value holding just a date shows no
            // time.
            if (hour || minute || second || msec) {
                out += u' ';
                AppendFormatted(out, s.LongTimeFormat, value, s, depth + 1);
            }
            i += count(u'C');
            break;
        }
        case u'A': {
            const QStringView rest = QStringView(f).mid(i);
            // Noon counts as PM and midnight as AM. For am/pm and a/p the case of the first letter
            // in the pattern sets the case of the output; ampm takes the texts from the settings,
            // and any other "a" is copied as it stands.
            const bool pm = hour >= 12;
            if (rest.startsWith(u"am/pm", Qt::CaseInsensitive)) {
                const bool upper = rest[0].isUpper();
                out += pm ? (upper ? u"PM"_qs : u"pm"_qs) : (upper ? u"AM"_qs : u"am"_qs);
                i += 5;
            } else if (rest.startsWith(u"a/p", Qt::CaseInsensitive)) {
                const bool upper = rest[0].isUpper();
                out += pm ? (upper ? u'P' : u'p') : (upper ? u'A' : u'a');
                i += 3;
            } else if (rest.startsWith(u"ampm", Qt::CaseInsensitive)) {
                out += pm ? s.TimePMString : s.TimeAMString;
                i += 4;
            } else {
                out += ch;
                ++i;
            }
            break;
        }
        case u'/':
            out += s.DateSeparator;
            ++i;
            break;
        case u':':
            out += s.TimeSeparator;
            ++i;
            break;
        case u'\'':
        case u'"': {
            // The literal runs to the next quote of the same kind, or to the end of the pattern
            // when none follows, and is copied without its quotes.
            const qsizetype close = f.indexOf(ch, i + 1);
            const qsizetype end = close < 0 ? n : close;
            out += QStringView(f).mid(i + 1, end - i - 1);
            i = close < 0 ? n : close + 1;
            break;
        }
        default:
            out += ch;
            ++i;
            break;
        }
    }
}

}   // namespace

QString FormatDateTime(const QString& format, TDateTime value, const TFormatSettings& settings) {
    QString out;
    // An empty pattern means "c": the short date, plus the long time unless it is midnight.
    AppendFormatted(out, format.isEmpty() ? u"c"_qs : format, value, settings, 0);
    return out;
}

QString DateToStr(TDateTime value, const TFormatSettings& settings) {
    return FormatDateTime(settings.ShortDateFormat, value, settings);
}

QString TimeToStr(TDateTime value, const TFormatSettings& settings) {
    return FormatDateTime(settings.LongTimeFormat, value, settings);
}

QString DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
    return FormatDateTime(u"c"_qs, value, settings);
}

// ---- Reading dates and times -----------------------------------------------------------------

namespace {

// A cursor over text being read. It holds a view, so the string must outlive it. Char and Number
// skip leading blanks even when they then fail, so a caller trying an optional part saves pos and
// puts it back.
struct Scanner {
    QStringView text;
    qsizetype pos = 0;

    void SkipBlanks() {
        while (pos < text.size() && text[pos] == u' ')
            ++pos;
    }
    bool AtEnd() const { return pos >= text.size(); }
    bool Char(QChar c) {
        SkipBlanks();
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // Up to `maxDigits` decimal digits; `digits` gives how many were read.
    bool Number(int& value, int& digits, int maxDigits = 9) {
        SkipBlanks();
        value = 0;
        digits = 0;
        // Nine digits fit an int, so the value cannot overflow. A digit beyond maxDigits stays
        // unread and makes the next expected character or the end-of-text test fail.
        while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9' && digits < maxDigits) {
            value = value * 10 + (text[pos].unicode() - u'0');
            ++pos;
            ++digits;
        }
        return digits > 0;
    }
};

// The order of day, month and year in the short date form: "DMY", "MDY" or "YMD".
QString DateOrder(const QString& shortDate) {
    // Takes the first appearance of each letter, so "dd.MM.yyyy" gives "DMY". A pattern lacking
    // one of the three falls back to that order as well.
    QString order;
    for (QChar c : shortDate) {
        const QChar u = c.toUpper();
        if ((u == u'D' || u == u'M' || u == u'Y') && !order.contains(u))
            order += u;
    }
    return order.size() == 3 ? order : u"DMY"_qs;
}

// Reads two or three numbers parted by the date separator and assigns them by the order of the
// short date pattern. A separator after the second number commits to a third, so "12.05." is
// refused.
bool ScanDate(Scanner& sc, TDateTime& value, const TFormatSettings& s) {
    int n[3] = {0, 0, 0};
    int len[3] = {0, 0, 0};
    if (!sc.Number(n[0], len[0]) || !sc.Char(s.DateSeparator) || !sc.Number(n[1], len[1]))
        return false;
    int parts = 2;
    const qsizetype keep = sc.pos;
    if (sc.Char(s.DateSeparator)) {
        if (!sc.Number(n[2], len[2]))
            return false;
        parts = 3;
    } else {
        // Gives back the blanks the failed Char skipped, so the scan ends right after the second
        // number.
        sc.pos = keep;
    }
    const QString order = DateOrder(s.ShortDateFormat);
    int year = 0, month = 0, day = 0, yearDigits = 4;
    if (parts == 2) {
        // No year: the current one; day and month in the order of the short date.
        year = QDate::currentDate().year();
        const bool monthFirst = order.indexOf(u'M') < order.indexOf(u'D');
        month = monthFirst ? n[0] : n[1];
        day = monthFirst ? n[1] : n[0];
    } else {
        for (int k = 0; k < 3; ++k) {
            switch (order[k].unicode()) {
            case u'D': day = n[k]; break;
            case u'M': month = n[k]; break;
            default:
                year = n[k];
                yearDigits = len[k];
                break;
            }
        }
        // A year typed with one or two digits goes into the hundred years starting 50 years ago.
        // If the current year is 2030, the window starts at 1980: 80 becomes 1980, while 79
        // becomes 1979, lies below the window and moves to 2079. A year typed as "0079" is taken
        // literally.
        if (year <= 99 && yearDigits <= 2) {
            const int window = QDate::currentDate().year() - 50;
            year += window / 100 * 100;
            if (year < window)
                year += 100;
        }
    }
    return TryEncodeDate(year, month, day, value);
}

// Hour and minute are required; seconds, a fraction of a second and an AM/PM mark are optional.
// Ranges are left to TryEncodeTime at the end.
bool ScanTime(Scanner& sc, TDateTime& value, const TFormatSettings& s) {
    int hour = 0, minute = 0, second = 0, msec = 0, digits = 0;
    if (!sc.Number(hour, digits) || !sc.Char(s.TimeSeparator) || !sc.Number(minute, digits))
        return false;
    qsizetype keep = sc.pos;
    if (sc.Char(s.TimeSeparator)) {
        if (!sc.Number(second, digits))
            return false;
        keep = sc.pos;
        // The fraction may follow the decimal separator of the settings or a point. A mismatch may
        // have skipped blanks, which is why keep was moved past the seconds.
        if (sc.Char(s.DecimalSeparator) || sc.Char(u'.')) {
            if (!sc.Number(msec, digits, 3))
                return false;
            // Scales the digits to milliseconds: ".5" reads 5 with one digit and becomes 500,
            // ".05" becomes 50.
            while (digits++ < 3)
                msec *= 10;
        } else {
            sc.pos = keep;
        }
    } else {
        sc.pos = keep;
    }
    // An optional AM/PM mark.
    sc.SkipBlanks();
    const QStringView rest = sc.text.mid(sc.pos);
    if (rest.startsWith(u"AM", Qt::CaseInsensitive) || rest.startsWith(u"PM", Qt::CaseInsensitive)) {
        // With a mark the hour must be 1 to 12, so "13:00 PM" fails. 12 AM becomes 0 and 12 PM
        // stays 12. The marks are the fixed letters, not the strings in the settings.
        if (hour < 1 || hour > 12)
            return false;
        const bool pm = rest[0].toUpper() == u'P';
        hour = hour % 12 + (pm ? 12 : 0);
        sc.pos += 2;
    }
    return TryEncodeTime(hour, minute, second, msec, value);
}

}   // namespace

namespace {

// The whole text, blanks after it aside, must be what the scan reads.
template <typename Scan>
bool TryScanWhole(const QString& text, TDateTime& value, const TFormatSettings& settings, Scan scan) {
    Scanner sc{text};
    // The scan fills a local, so the caller's value stays untouched when text is left over after a
    // valid beginning.
    TDateTime v;
    if (!scan(sc, v, settings))
        return false;
    sc.SkipBlanks();
    if (!sc.AtEnd())
        return false;
    value = v;
    return true;
}

}   // namespace

bool TryStrToDate(const QString& text, TDateTime& value, const TFormatSettings& settings) {
    return TryScanWhole(text, value, settings, ScanDate);
}

bool TryStrToTime(const QString& text, TDateTime& value, const TFormatSettings& settings) {
    return TryScanWhole(text, value, settings, ScanTime);
}

// Tries a date first, with an optional time after it; only when no date can be read is the whole
// text taken as a time. Once a date has been read, a remainder that is not a time fails the whole
// text.
bool TryStrToDateTime(const QString& text, TDateTime& value, const TFormatSettings& settings) {
    Scanner sc{text};
    TDateTime date = 0;
    if (ScanDate(sc, date, settings)) {
        sc.SkipBlanks();
        if (sc.AtEnd()) {
            value = date;
            return true;
        }
        TDateTime time = 0;
        if (!ScanTime(sc, time, settings))
            return false;
        sc.SkipBlanks();
        if (!sc.AtEnd())
            return false;
        // Same sign rule as in DateTimeFromQDateTime, so that a time on a day before the base
        // decodes to what was typed.
        value = date < 0 ? date - time : date + time;
        return true;
    }
    // Starts over from the text, since the failed date scan may have moved the scanner.
    return TryStrToTime(text, value, settings);
}

// The throwing form of TryStrToDate; StrToTime and StrToDateTime follow the same pattern.
TDateTime StrToDate(const QString& text, const TFormatSettings& settings) {
    TDateTime v;
    if (!TryStrToDate(text, v, settings))
        throw EConvertError(QString(_strInvalidDate).arg(text));
    return v;
}

TDateTime StrToTime(const QString& text, const TFormatSettings& settings) {
    TDateTime v;
    if (!TryStrToTime(text, v, settings))
        throw EConvertError(QString(_strInvalidTime).arg(text));
    return v;
}

TDateTime StrToDateTime(const QString& text, const TFormatSettings& settings) {
    TDateTime v;
    if (!TryStrToDateTime(text, v, settings))
        throw EConvertError(QString(_strInvalidDateTime).arg(text));
    return v;
}

TDateTime StrToDateDef(const QString& text, TDateTime def, const TFormatSettings& settings) {
    TDateTime v;
    return TryStrToDate(text, v, settings) ? v : def;
}

// ---- Money -----------------------------------------------------------------------------------

namespace {

// n / d rounded half away from zero.
__int128 DivRound(__int128 n, __int128 d) {
    // Integer division truncates toward zero, so the quotient is at most one step short. For -7 /
    // 2 it is -3 with remainder -1; twice the remainder's magnitude reaches 2, so the result steps
    // away from zero to -4. The divisor must not be zero; callers test that first.
    __int128 q = n / d;
    __int128 r = n % d;
    if (r < 0)
        r = -r;
    const __int128 ad = d < 0 ? -d : d;
    if (2 * r >= ad)
        q += ((n < 0) != (d < 0)) ? -1 : 1;
    return q;
}

// Tests the range while the number is still 128 bits wide; narrowing first would lose the
// overflow.
Currency CheckedCurrency(__int128 scaled) {
    if (scaled > std::numeric_limits<std::int64_t>::max() ||
        scaled < std::numeric_limits<std::int64_t>::min())
        throw EConvertError(_strCurrencyOverflow);
    return Currency::FromScaled(std::int64_t(scaled));
}

}   // namespace

Currency Currency::FromDouble(double value) {
    const double scaled = std::round(value * Scale);
    // The limit is 2 to the 63rd as a double. It does not fit a signed 64-bit integer itself,
    // hence >= above, whereas its negative does fit, hence < below. NaN and infinity are caught by
    // the first test.
    if (!std::isfinite(scaled) || scaled >= 9.2233720368547758e18 || scaled < -9.2233720368547758e18)
        throw EConvertError(_strCurrencyOverflow);
    return FromScaled(std::int64_t(scaled));
}

Currency operator*(Currency a, Currency b) {
    // The product of two scaled amounts carries Scale twice, so one is divided out: 1.5 * 2 is
    // 15000 * 20000 / 10000 = 30000, or 3. The product can exceed 64 bits, hence the wider type.
    return CheckedCurrency(DivRound(__int128(a.scaled_) * b.scaled_, Currency::Scale));
}

Currency operator/(Currency a, Currency b) {
    // Tested before dividing because DivRound needs a non-zero divisor. The dividend is scaled up
    // once more so that the quotient keeps its decimals: 1 / 3 gives 3333, or 0.3333.
    if (b.scaled_ == 0)
        throw EConvertError(_strDivByZero);
    return CheckedCurrency(DivRound(__int128(a.scaled_) * Currency::Scale, b.scaled_));
}

// Writes the exact amount without grouping and without trailing zeros: 125000 becomes "12,5" with
// a comma as separator, and a whole amount has no decimals.
QString CurrToStr(Currency value, const TFormatSettings& settings) {
    const std::int64_t v = value.Scaled();
    const bool negative = v < 0;
    // Magnitude without overflow for the smallest value.
    const std::uint64_t m = negative ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
    QString text = QString::number(m / Currency::Scale);
    std::uint64_t frac = m % Currency::Scale;
    if (frac) {
        // The width of 4 goes with a Scale of 10000. Padding keeps leading zeros, so a fraction of
        // 500 becomes "0500" and then "05".
        QString digits = QString::number(frac).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += settings.DecimalSeparator + digits;
    }
    return negative ? u'-' + text : text;
}

// Reads plain decimals digit by digit, so no binary rounding touches the amount; only text the
// plain pattern rejects is tried as a floating-point number. Value is written only on success.
bool TryStrToCurr(const QString& text, Currency& value, const TFormatSettings& settings) {
    const QString t = text.trimmed();
    static const QRegularExpression plain(u"^([+-]?)(\\d*)(?:\\.(\\d*))?$"_qs);
    QString normal = t;
    // A point is refused when the settings use another separator; after the replacement, any point
    // in normal therefore stands for the user's separator.
    if (settings.DecimalSeparator != u'.') {
        if (normal.contains(u'.'))
            return false;
        normal.replace(settings.DecimalSeparator, u'.');
    }
    const auto m = plain.match(normal);
    if (!m.hasMatch()) {
        double d;   // an exponent: through a double
        if (!TryStrToFloat(text, d, settings))
            return false;
        // The Try form reports an amount out of range as false, so the exception stops here.
        try {
            value = Currency::FromDouble(d);
        } catch (const EConvertError&) {
            return false;
        }
        return true;
    }
    const QString whole = m.captured(2), frac = m.captured(3);
    // The pattern lets a lone sign, a lone point or an empty text through; without a digit they
    // are no amount.
    if (whole.isEmpty() && frac.isEmpty())
        return false;
    // Keeps toLongLong from overflowing. Fifteen digits times Scale can still exceed 64 bits,
    // which the range test below catches. Leading zeros count toward the fifteen.
    if (whole.size() > 15)
        return false;
    __int128 scaled = __int128(whole.isEmpty() ? 0 : whole.toLongLong()) * Currency::Scale;
    // Brings the decimals to four places: "5" becomes "5000", and "12345" is cut to "1234".
    QString f = frac.left(4).leftJustified(4, u'0');
    scaled += f.toInt();
    // The fifth decimal alone settles the rounding, since an exact half goes up too: "1.23455"
    // gives 12345 + 1 = 12346. The sign is applied afterwards, so negative amounts round away from
    // zero as well.
    if (frac.size() > 4 && frac[4] >= u'5')
        scaled += 1;   // half away from zero on the magnitude
    if (m.captured(1) == u"-")
        scaled = -scaled;
    if (scaled > std::numeric_limits<std::int64_t>::max() ||
        scaled < std::numeric_limits<std::int64_t>::min())
        return false;
    value = Currency::FromScaled(std::int64_t(scaled));
    return true;
}

Currency StrToCurr(const QString& text, const TFormatSettings& settings) {
    Currency c;
    if (!TryStrToCurr(text, c, settings))
        throw EConvertError(QString(_strInvalidCurrency).arg(text));
    return c;
}

// ---- Numbers ---------------------------------------------------------------------------------

int MulDiv(int a, int b, int c) {
    // -1 reports a zero divisor or a result outside int, though it can also be a true quotient.
    // The product is taken in 64 bits and rounded half away from zero: 7 * 3 / 2 gives 11.
    if (c == 0)
        return -1;
    const __int128 q = DivRound(__int128(std::int64_t(a) * b), c);
    if (q > std::numeric_limits<int>::max() || q < std::numeric_limits<int>::min())
        return -1;
    return int(q);
}

namespace {

// The significant digits of |value| rounded to `precision` (trailing zeros dropped) and the
// decimal exponent of the first one.
void Digits(double value, int precision, QString& digits, int& exponent) {
    char buf[64];
    // printf does the rounding and yields one digit, a decimal point, the rest and the exponent:
    // 1234.5 at 15 digits becomes "1.23450000000000e+03", hence digits "12345" and exponent 3. At
    // precision 1 there is no point, which the test e > 2 allows for.
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(value));
    const QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(u'e');
    exponent = s.mid(e + 1).toInt();
    digits = s.left(1) + (e > 2 ? s.mid(2, e - 2) : QString());
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
}

QString Special(double value) {
    if (std::isnan(value))
        return u"NAN"_qs;
    return value < 0 ? u"-INF"_qs : u"INF"_qs;
}

QString Grouped(const QString& whole, QChar separator) {
    if (separator.isNull())
        return whole;
    QString out;
    const qsizetype n = whole.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Puts a separator wherever a multiple of three digits remains: "1234567" is split after
        // the 1 and after the 4.
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += whole[i];
    }
    return out;
}

}   // namespace

// Precision counts significant digits and matters to the general and exponent forms. Digits means
// decimals in the fixed and number forms, but the least width of the exponent in the other two.
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& settings) {
    if (!std::isfinite(value))
        return Special(value);
    precision = std::clamp(precision, 1, 15);
    digits = std::max(digits, 0);
    // Negative zero counts as unsigned, so it prints without a minus.
    const bool negative = std::signbit(value) && value != 0;
    QString out;
    switch (format) {
    case TFloatFormat::ffGeneral: {
        if (value == 0)
            return u"0"_qs;
        QString d;
        int exponent;
        Digits(value, precision, d, exponent);
        // Plain notation covers exponents from -4 to precision - 1. At precision 15, 0.0001 stays
        // plain, while 0.00001 becomes "1E-5" and 1e15 becomes "1E15".
        if (exponent >= precision || exponent < -4) {
            out = d.left(1);
            if (d.size() > 1)
                out += settings.DecimalSeparator + d.mid(1);
            out += u'E';
            if (exponent < 0)
                out += u'-';
            out += QString::number(std::abs(exponent)).rightJustified(digits, u'0');
        } else if (exponent >= 0) {
            // The digits carry no trailing zeros, so 1200 arrives as "12" with exponent 3 and is
            // padded to four places; 123.45 is split after its third digit.
            const int whole = exponent + 1;
            if (d.size() <= whole)
                out = d + QString(whole - d.size(), u'0');
            else
                out = d.left(whole) + settings.DecimalSeparator + d.mid(whole);
        } else {
            // For 0.0012 the exponent is -3, so two zeros go between the separator and "12".
            out = u'0' + QString(settings.DecimalSeparator) + QString(-exponent - 1, u'0') + d;
        }
        break;
    }
    case TFloatFormat::ffExponent: {
        char buf[64];
        // Unlike the general form, this keeps trailing zeros and writes a sign for the exponent:
        // 1234.5 with precision 5 and digits 3 gives "1,2345E+003" with a comma as separator.
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(value));
        const QString s = QString::fromLatin1(buf);
        const qsizetype e = s.indexOf(u'e');
        const int exponent = s.mid(e + 1).toInt();
        out = s.left(1);
        if (e > 2)
            out += settings.DecimalSeparator + s.mid(2, e - 2);
        out += exponent < 0 ? u"E-"_qs : u"E+"_qs;
        out += QString::number(std::abs(exponent)).rightJustified(digits, u'0');
        break;
    }
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber: {
        // Room for the largest double, 309 digits before the point, with the point and up to 18
        // decimals.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*f", std::min(digits, 18), std::fabs(value));
        const QString s = QString::fromLatin1(buf);
        const qsizetype dot = s.indexOf(u'.');
        QString whole = dot < 0 ? s : s.left(dot);
        if (format == TFloatFormat::ffNumber)
            whole = Grouped(whole, settings.ThousandSeparator);
        out = whole;
        if (dot >= 0)
            out += settings.DecimalSeparator + s.mid(dot + 1);
        // "-0,00" is shown without its sign.
        if (!out.contains(QRegularExpression(u"[1-9]"_qs)))
            return out;
        break;
    }
    }
    return negative ? u'-' + out : out;
}

QString FloatToStr(double value, const TFormatSettings& settings) {
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0.3.
    return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0, settings);
}

// ---- FormatFloat -----------------------------------------------------------------------------

namespace {

// The sections of a number format, split at ";" outside quotes.
QStringList FloatFormatSections(const QString& format) {
    // Starts with one section, so the result is not empty even for an empty format. Quotes stay in
    // the sections, because the later passes must recognise literals again.
    QStringList sections(1);
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections << QString();
            continue;
        }
        sections.last() += c;
    }
    return sections;
}

// Whether an exponent form ("E+", "E-", "e+", "e-") starts at i.
bool ExponentAt(const QString& s, qsizetype i) {
    return (s[i] == u'E' || s[i] == u'e') && i + 1 < s.size() &&
           (s[i + 1] == u'+' || s[i + 1] == u'-');
}

// What one section asks of the number. Everything after the exponent form is text.
struct FloatSection {
    int wholePlaces = 0;   // digit placeholders before the decimal point
    int minWhole = 0;      // of them, those from the first "0" on
    int fracPlaces = 0;    // digit placeholders after the point
    int minFrac = 0;       // of them, those up to the last "0"
    bool thousands = false;
    bool scientific = false;
};

FloatSection ScanFloatSection(const QString& s) {
    FloatSection r;
    int firstZero = -1;
    bool afterPoint = false;
    QChar quote;
    // Ends at the exponent form, so the zeros after "E+" are not counted as digit places.
    // "#,##0.00#" gives 4 whole places with at least 1 shown, 3 decimals with at least 2 shown,
    // and grouping.
    for (qsizetype i = 0; i < s.size() && !r.scientific; ++i) {
        const QChar c = s[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                ++r.fracPlaces;
                if (c == u'0')
                    r.minFrac = r.fracPlaces;
            } else {
                if (c == u'0' && firstZero < 0)
                    firstZero = r.wholePlaces;
                ++r.wholePlaces;
            }
        } else if (c == u'.') {
            afterPoint = true;
        } else if (c == u',') {
            // A comma switches grouping on wherever it stands before the point; after the point it
            // changes nothing.
            r.thousands = r.thousands || !afterPoint;
        } else if (ExponentAt(s, i)) {
            r.scientific = true;
        }
    }
    // Places after the first "0" are required even when written "#": "0##" asks for three digits.
    r.minWhole = firstZero < 0 ? 0 : r.wholePlaces - firstZero;
    return r;
}

// Rounds significant digits (the first of weight 10^exponent, no trailing zeros) to `count`
// digits, half away from zero; the digits that remain carry no trailing zeros, and none remain
// when the number rounds to zero.
void RoundDigits(QString& digits, int& exponent, int count) {
    if (digits.size() <= count)
        return;
    // Count may be 0 or negative when the number is smaller than the last place shown. At 0 the
    // first digit still decides, so 0.6 without decimals becomes 1; below 0 nothing remains.
    const bool up = count >= 0 && digits[count] >= u'5';
    digits.truncate(std::max(count, 0));
    if (up) {
        // Carries over nines: "996" cut to two digits leaves "99", which empties and becomes "1"
        // with the exponent raised by one, so 9.96 shows as 10.0.
        while (!digits.isEmpty() && digits.endsWith(u'9'))
            digits.chop(1);
        if (digits.isEmpty()) {
            digits = u"1"_qs;
            ++exponent;
        } else {
            digits.back() = QChar(digits.back().unicode() + 1);
        }
    }
    while (digits.endsWith(u'0'))
        digits.chop(1);
}

}   // namespace

// Works in two passes: the number is first rounded to the places its section offers and split into
// whole and frac, then the section is walked again and its placeholders are replaced by those
// digits. Rounding up front lets a carry, as from 9.99 to 10, reach the whole part before anything
// is written.
QString FormatFloat(const QString& format, double value, const TFormatSettings& settings) {
    auto general = [&] { return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0, settings); };
    if (!std::isfinite(value))
        return general();
    const QStringList sections = FloatFormatSections(format);
    int index = 0;
    // The section follows the value before rounding. A missing or empty second or third section
    // leaves negatives or zero to the first; if the chosen one is empty too, the general form is
    // used.
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty())
        index = 1;
    else if (value == 0 && sections.size() > 2 && !sections[2].isEmpty())
        index = 2;
    const QString& s = sections[index];
    if (s.isEmpty())
        return general();
    const FloatSection f = ScanFloatSection(s);

    // The digits before and after the point, without leading and trailing zeros.
    QString whole, frac;
    int exponent = 0;   // of the exponent form
    if (value != 0) {
        QString digits;
        int first;   // the first digit's weight is 10^first
        Digits(value, 15, digits, first);
        if (f.scientific) {
            // For 12345 under "0.00E+00" three digits remain, "123" with first 4; one of them goes
            // before the point, so the exponent is 4 and the text reads 1.23E+04. More whole
            // places lower the exponent: "00.0E+0" gives 12.3E+3.
            RoundDigits(digits, first, std::max(f.wholePlaces + f.fracPlaces, 1));
            exponent = first - f.wholePlaces + 1;
            whole = digits.left(f.wholePlaces).leftJustified(f.wholePlaces, u'0');
            frac = digits.mid(f.wholePlaces);
        } else {
            // The count reaches down to the last decimal place: 1234.567 with two decimals has
            // first 3, so 3 + 1 + 2 = 6 digits remain, "123457". RoundDigits may raise first, so
            // it is read afresh below.
            RoundDigits(digits, first, first + 1 + f.fracPlaces);
            if (digits.isEmpty()) {
                // rounds to zero
            } else if (first >= 0) {
                // Numbers from 10 to the 18th up ignore the section and use the general form. The
                // test follows rounding, since a carry can reach this size.
                if (first >= 18)
                    return general();
                whole = digits.left(first + 1).leftJustified(first + 1, u'0');
                frac = digits.mid(first + 1);
            } else {
                // Restores the zeros after the point: 0.05 has first -2, so one zero goes before
                // the "5".
                frac = QString(-first - 1, u'0') + digits;
            }
        }
    }
    // The minus is added only for the first section; a negative section supplies its own sign, if
    // any. A number that rounded to zero shows none.
    const bool minus = value < 0 && index == 0 && !(whole.isEmpty() && frac.isEmpty());
    // Pads to the places the section requires. This comes after the sign is settled, as the
    // padding zeros would make a rounded-away number look non-zero.
    whole = whole.rightJustified(f.minWhole, u'0');
    frac = frac.leftJustified(f.minFrac, u'0');

    QString out;
    if (minus)
        out += u'-';
    const qsizetype wl = whole.size();
    auto putWhole = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k) {
            out += whole[k];
            const qsizetype place = wl - k;   // 1 for the units
            // A separator follows a digit when a multiple of three whole digits remains after it.
            // Places are counted on the padded text, so required leading zeros are grouped too.
            if (f.thousands && !settings.ThousandSeparator.isNull() && place > 1 &&
                (place - 1) % 3 == 0)
                out += settings.ThousandSeparator;
        }
    };
    int wholeIndex = 0, fracIndex = 0;
    bool afterPoint = false, exponentDone = false;
    QChar quote;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (exponentDone) {
            out += c;
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                // Zeros required by the section are already in frac, so a placeholder past its end
                // is an optional one and writes nothing.
                if (fracIndex < frac.size())
                    out += frac[fracIndex];
                ++fracIndex;
            } else {
                // The first placeholder takes every digit of its place and above.
                const qsizetype place = f.wholePlaces - wholeIndex;
                // Extra digits are not lost: 1234 under "0" has place 1 and length 4, so the range
                // is 0 to 4 and the whole number is written here. When the number is shorter than
                // the places offered, the end falls to 0 or below and nothing is written until a
                // later placeholder reaches its digits.
                if (wholeIndex == 0)
                    putWhole(0, std::max<qsizetype>(wl - place + 1, 0));
                else if (place <= wl)
                    putWhole(wl - place, wl - place + 1);
                ++wholeIndex;
            }
        } else if (c == u'.') {
            if (!afterPoint) {
                afterPoint = true;
                // A section such as ".00" has no whole placeholder, so the whole digits are
                // written just before the separator.
                if (f.wholePlaces == 0)
                    putWhole(0, wl);
                // With no decimals to show, the separator is dropped as well: 5 under "#.##" gives
                // "5".
                if (!frac.isEmpty())
                    out += settings.DecimalSeparator;
            }
        } else if (c == u',') {
            // a switch, not a character
        } else if (f.scientific && ExponentAt(s, i)) {
            out += c;
            // With "E+" a sign is written for zero and positive exponents too, with "E-" just for
            // negative ones. The zeros that follow give the least width of the exponent, up to 4.
            const bool always = s[i + 1] == u'+';
            ++i;
            int places = 0;
            while (i + 1 < s.size() && s[i + 1] == u'0') {
                ++places;
                ++i;
            }
            if (exponent < 0)
                out += u'-';
            else if (always)
                out += u'+';
            out += QString::number(std::abs(exponent)).rightJustified(std::min(places, 4), u'0');
            // From here on digits, points and commas are copied as text; quotes still delimit
            // literals.
            exponentDone = true;
        } else {
            out += c;
        }
    }
    return out;
}

// Blanks around the number are ignored, but grouping separators are refused. Value is written only
// on success.
bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& settings) {
    QString t = text.trimmed();
    if (settings.DecimalSeparator != u'.') {
        if (t.contains(u'.'))
            return false;
        t.replace(settings.DecimalSeparator, u'.');
    }
    static const QRegularExpression number(
        u"^[+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?$"_qs);
    if (!number.match(t).hasMatch())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Catches numbers too large for a double, such as "1e999".
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

double StrToFloat(const QString& text, const TFormatSettings& settings) {
    double v;
    if (!TryStrToFloat(text, v, settings))
        throw EConvertError(QString(_strInvalidFloat).arg(text));
    return v;
}

double StrToFloatDef(const QString& text, double def, const TFormatSettings& settings) {
    double v;
    return TryStrToFloat(text, v, settings) ? v : def;
}

// Accepts leading blanks, a sign and then decimal digits, or hexadecimal ones after "$" or "0x".
// Trailing blanks are refused, and value is written only on success.
bool TryStrToInt64(const QString& text, std::int64_t& value) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Refuses an empty text, a lone sign and a prefix without digits.
    if (i >= n)
        return false;
    unsigned __int128 acc = 0;
    for (; i < n; ++i) {
        // digitValue also recognises digits of other scripts, so the test below 128 limits them to
        // ASCII; otherwise the subtraction would give a wrong number.
        const int d = QChar(text[i]).digitValue() >= 0 && text[i].unicode() < 128
                          ? text[i].unicode() - u'0'
                      : (base == 16 && text[i].toUpper() >= u'A' && text[i].toUpper() <= u'F')
                          ? text[i].toUpper().unicode() - u'A' + 10
                          : -1;
        if (d < 0 || d >= base)
            return false;
        acc = acc * base + d;
        // Tested after each digit, so the 128-bit accumulator cannot overflow however long the
        // text is. The limit is the unsigned one, because hexadecimal may use all 64 bits.
        if (acc > (unsigned __int128)std::numeric_limits<std::uint64_t>::max())
            return false;
    }
    if (base == 16) {
        // Hexadecimal spells the bit pattern: $FFFFFFFFFFFFFFFF is -1.
        const std::uint64_t bits = std::uint64_t(acc);
        value = negative ? -std::int64_t(bits) : std::int64_t(bits);
        return true;
    }
    // The negative side reaches one further: -9223372036854775808 is valid, its positive twin is
    // not. The negation is done in 128 bits for the same reason.
    const unsigned __int128 limit =
        negative ? (unsigned __int128)std::numeric_limits<std::int64_t>::max() + 1
                 : (unsigned __int128)std::numeric_limits<std::int64_t>::max();
    if (acc > limit)
        return false;
    value = negative ? std::int64_t(-(__int128)acc) : std::int64_t(acc);
    return true;
}

bool TryStrToInt(const QString& text, int& value) {
    std::int64_t v;
    if (!TryStrToInt64(text, v))
        return false;
    // The text has already been parsed, so a "$" or "x" in it can only be the prefix.
    const bool hex = text.contains(u'$') || text.contains(u'x', Qt::CaseInsensitive);
    // A hexadecimal number of up to 32 bits is taken as a bit pattern: $80000000 gives
    // -2147483648, whereas the decimal 2147483648 fails the range test below.
    if (hex && v >= 0 && v <= 0xFFFFFFFFLL) {
        value = int(std::uint32_t(v));   // $FFFFFFFF is -1 as well
        return true;
    }
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = int(v);
    return true;
}

// The throwing form; text that is no integer and an integer too large for int give the same error.
int StrToInt(const QString& text) {
    int v;
    if (!TryStrToInt(text, v))
        throw EConvertError(QString(_strInvalidInteger).arg(text));
    return v;
}

std::int64_t StrToInt64(const QString& text) {
    std::int64_t v;
    if (!TryStrToInt64(text, v))
        throw EConvertError(QString(_strInvalidInteger).arg(text));
    return v;
}

// A number out of range yields the default too, not just malformed text.
int StrToIntDef(const QString& text, int def) {
    int v;
    return TryStrToInt(text, v) ? v : def;
}

std::int64_t StrToInt64Def(const QString& text, std::int64_t def) {
    std::int64_t v;
    return TryStrToInt64(text, v) ? v : def;
}

QString IntToStr(std::int64_t value) { return QString::number(value); }

QString IntToHex(int value, int digits) {
    // The unsigned cast writes the two's-complement pattern, so -1 gives "FFFFFFFF" rather than a
    // minus sign. Digits is a least width: 255 at 4 gives "00FF", and longer results are not cut.
    return QString::number(std::uint32_t(value), 16).toUpper().rightJustified(digits, u'0');
}

QString IntToHex64(std::int64_t value, int digits) {
    // Widens to 64 bits, so a negative number gives sixteen digits here.
    return QString::number(std::uint64_t(value), 16).toUpper().rightJustified(digits, u'0');
}
