/*
 * Turns a typed list into SQL in one pass from left to right: BuildPrintNumbersCondition asks
 * ReadPrintNumberItem for one item at a time and appends a bracketed comparison for each. The item
 * record carries the place in the text between calls, and its Closing flag, set against that of
 * the item before, tells a single number from the start or end of a range.
 */
#include "reports/engine/Printnumberinterpretator.h"

#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QRegularExpression>

namespace {

const ResourceString _strNotANumber{"Printnumberinterpretator", "«%1» не є правильним цілим числом"};

// A decimal integer of 32 bits (the runtime's conversion would also take hexadecimal).
std::int32_t decimal(const QString& text)
{
    // In "7 .2018" the part before the dot is "7 " and is refused here, since only the item as a
    // whole was trimmed.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(text).hasMatch())
        throw EConvertError(QString(_strNotANumber).arg(text));
    return StrToInt(text);
}

}

bool ReadPrintNumberItem(const QString& list, TPrintNumberItem& item)
{
    if (item.Position >= list.size())
        return false;
    int end = item.Position;
    while (end < list.size() && list[end] != QLatin1Char(',') && list[end] != QLatin1Char('-'))
        ++end;
    const QString text = list.mid(item.Position, end - item.Position).trimmed();
    // "1,,3" and a list starting with "-" stop here as malformed, while "1," already stops at the
    // length check above.
    if (text.isEmpty())
        return false;
    const int dot = int(text.indexOf(QLatin1Char('.')));
    if (dot >= 0) {
        item.Number = decimal(text.left(dot));
        int year = 0, month = 0, day = 0;
        // The year of 1 January of the year text, by the user's short date (two-digit years expand).
        DecodeDate(StrToDate(QStringLiteral("1.1.") + text.mid(dot + 1)), year, month, day);
        item.Year = year;
    } else {
        item.Number = decimal(text);
        int year = 0, month = 0, day = 0;
        DecodeDate(Date(), year, month, day);
        item.Year = year;
    }
    const bool atEnd = end >= list.size();
    item.Closing = atEnd || list[end] == QLatin1Char(',');
    // The next item starts here: in "3-5" the separator is at index 1, so the position becomes 2.
    item.Position = atEnd ? -1 : end + 1;
    return true;
}

bool BuildPrintNumbersCondition(const QString& list, QString& condition, const QString& alias,
                                const QString& numberColumn, const QString& dateColumn)
{
    if (list.trimmed().isEmpty())
        return false;
    QString a = alias;
    if (!a.isEmpty() && !a.endsWith(QLatin1Char('.')))
        a += QLatin1Char('.');
    QString result;
    TPrintNumberItem item;
    // Nothing comes before the first item, so it counts as closed and may open a range.
    bool previousClosed = true;
    for (;;) {
        if (!ReadPrintNumberItem(list, item))
            return false;
        if (!previousClosed && !item.Closing)
            return false;   // a range end followed by "-"
        const bool endsRange = item.Closing && !previousClosed;
        if (!result.isEmpty())
            result += endsRange ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
        if (!item.Closing)
            result += QLatin1Char('(');
        // "1, 3-5" gives the operators =, >= and <=, joined as (=1) OR ((>=3) AND (<=5)).
        const QString op = !item.Closing ? QStringLiteral(">=") : endsRange ? QStringLiteral("<=") : QStringLiteral("=");
        // The upper bound is exclusive: 2018 gives >= 1.1.2018 and < 1.1.2019, so a time late on
        // 31 December still matches. The first arg() fills %1 to %3 and each later one the lowest
        // number left, so their order matters.
        result += QStringLiteral("(%1%2%3%4 AND %1%5>='1.1.%6' AND %1%5<'1.1.%7')")
                      .arg(a, numberColumn, op)
                      .arg(item.Number)
                      .arg(dateColumn)
                      .arg(item.Year)
                      .arg(item.Year + 1);
        if (endsRange)
            result += QLatin1Char(')');
        if (item.Position == -1) {
            condition = result;
            return true;
        }
        previousClosed = item.Closing;
    }
}
