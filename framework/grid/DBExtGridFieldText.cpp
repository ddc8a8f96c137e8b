#include "framework/grid/DBExtGridFieldText.h"

#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/Format.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"

#include <algorithm>

namespace {

// Firebird's type codes of the columns a result set describes (the null flag stripped).
constexpr unsigned kSqlVarying = 448;
constexpr unsigned kSqlText = 452;
constexpr unsigned kSqlDouble = 480;
constexpr unsigned kSqlFloat = 482;
constexpr unsigned kSqlLong = 496;
constexpr unsigned kSqlShort = 500;
constexpr unsigned kSqlTimestamp = 510;
constexpr unsigned kSqlDFloat = 530;
constexpr unsigned kSqlTime = 560;
constexpr unsigned kSqlDate = 570;
constexpr unsigned kSqlInt64 = 580;

bool isIntegerType(unsigned type) { return type == kSqlShort || type == kSqlLong || type == kSqlInt64; }
bool isFloatType(unsigned type) { return type == kSqlDouble || type == kSqlFloat || type == kSqlDFloat; }
bool isNumericType(unsigned type) { return isIntegerType(type) || isFloatType(type); }

QString quoted(const QString& text)
{
    QString result = text;
    result.replace(u'\'', QStringLiteral("''"));
    return u'\'' + result + u'\'';
}

// A number as SQL reads it: "." as the decimal separator, no grouping.
QString numberLiteral(const TField& field)
{
    if (isFloatType(field.SQLType()))
        return QString::number(field.AsFloat(), 'g', 17);
    const std::int64_t unscaled = field.AsUnscaled();
    const int scale = -field.Scale();
    if (scale <= 0)
        return QString::number(unscaled);
    const bool negative = unscaled < 0;
    QString digits = QString::number(negative ? -(unscaled) : unscaled);
    if (digits.size() <= scale)
        digits = QString(scale - digits.size() + 1, u'0') + digits;
    digits.insert(digits.size() - scale, u'.');
    return negative ? u'-' + digits : digits;
}

QStringList textLines(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = t.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The items of a SELECT list: split at the commas outside parentheses and quotes.
QStringList selectItems(const QString& list)
{
    QStringList items;
    int depth = 0;
    bool inQuote = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list.at(i);
        if (c == u'\'')
            inQuote = !inQuote;
        else if (inQuote)
            continue;
        else if (c == u'(')
            ++depth;
        else if (c == u')')
            depth = std::max(depth - 1, 0);
        else if (c == u',' && depth == 0) {
            items << list.mid(start, i - start);
            start = i + 1;
        }
    }
    items << list.mid(start);
    return items;
}

bool isDateTimeType(unsigned type) { return type == kSqlDate || type == kSqlTime || type == kSqlTimestamp; }

bool readsAsInt32(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

} // namespace

namespace rz::grid {

bool IsNumericSqlType(unsigned type) { return isNumericType(type); }
bool IsTimeSqlType(unsigned type) { return type == kSqlTime; }
bool IsDateSqlType(unsigned type) { return type == kSqlDate; }
bool IsTimestampSqlType(unsigned type) { return type == kSqlTimestamp; }
QStringList SelectListItems(const QString& list) { return selectItems(list); }

} // namespace rz::grid

QString GridCellText(const TDBExtGridColumn& column, const TField& field)
{
    const auto text = [&]() -> QString {
        if (field.IsNull())
            return {};
        if (column.OnGetText)
            return column.OnGetText(field);
        const unsigned type = field.SQLType();
        // A time of day is shown alone: the day a time field carries is no date of the record.
        if (column.KeyList.isEmpty() && column.DisplayFormat.isEmpty() && type == kSqlTime)
            return TimeToStr(field.AsDateTime());
        if (!column.KeyList.isEmpty() || column.DisplayFormat.isEmpty())
            return column.DisplayText(field.AsString());
        if (isNumericType(type))
            return FormatFloat(column.DisplayFormat, field.AsFloat());
        if (isDateTimeType(type))
            return FormatDateTime(column.DisplayFormat, field.AsDateTime());
        return field.AsString();
    }();
    return text.isEmpty() ? column.EmptyText : text;
}

void SetLookupColumnLists(TDBExtGridColumn* column, const QString& keyTexts, const QString& pickTexts,
                          bool clearKeys, const rz::forms::TImageList* images)
{
    if (!column)
        return;
    if (!column->KeyList.join(QString()).trimmed().isEmpty()) {
        const QStringList texts = textLines(keyTexts);
        const QStringList picks = textLines(pickTexts);
        int j = 0;
        int k = 0;
        QString expression;
        for (int i = 0; i < column->KeyList.size(); ++i) {
            const QString key = column->KeyList.at(i);
            if (key.isEmpty())
                continue;
            if (!column->DontQueriedField && j < texts.size()) {
                const QString text = texts.at(j);
                const QString keyLiteral = readsAsInt32(key) ? key : quoted(key);
                // A cast to VARCHAR(0) is refused by the server: an empty text takes one character.
                const auto length = std::max<qsizetype>(text.size(), 1);
                AppendSQLPart(expression,
                              QStringLiteral("%1,CAST(%2 AS VARCHAR(%3))").arg(keyLiteral, quoted(text)).arg(length),
                              QStringLiteral(","), TPartPlacement::SeparatorBefore);
                if (!clearKeys)
                    column->KeyList[i] = text;
                ++j;
            }
            if (!clearKeys && k < picks.size()) {
                while (column->PickList.size() <= i)
                    column->PickList << QString();
                column->PickList[i] = picks.at(k);
                ++k;
            }
        }
        if (!expression.isEmpty()) {
            const QString base = column->QueryFieldName.isEmpty() ? column->FieldName : column->QueryFieldName;
            column->QueryFieldName = QStringLiteral("DECODE(%1,%2,NULL)").arg(base, expression);
        }
        if (clearKeys)
            column->KeyList.clear();
    }
    if (images) {
        column->ImageList = images;
        if (TDBExtGrid* grid = column->Collection() ? column->Collection()->Grid() : nullptr)
            grid->viewport()->update();
    }
}

void SetLookupColumnTexts(TDBExtGridColumn* column, const QString& texts)
{
    SetLookupColumnLists(column, texts, QString(), true, nullptr);
}

QString FieldValueToSQLText(const TField& field)
{
    if (field.IsNull())
        return {};
    const unsigned type = field.SQLType();
    if (isNumericType(type))
        return numberLiteral(field);
    switch (type) {
    case kSqlText:
    case kSqlVarying:
        return quoted(field.AsString());
    case kSqlDate:
        return quoted(SqlDateText(field.AsDateTime()));
    case kSqlTime:
        return quoted(SqlTimeText(field.AsDateTime()));
    case kSqlTimestamp:
        return quoted(SqlDateText(field.AsDateTime()) + u' ' + SqlTimeText(field.AsDateTime(), true));
    default:
        return {};
    }
}


QString ExtractFieldAlias(const QString& item)
{
    // The alias follows the last AS outside parentheses and quotes: an expression may hold casts
    // of its own ("DECODE(S,0,CAST('Ф' AS VARCHAR(1)),NULL) AS STATE").
    int as = -1;
    int depth = 0;
    bool quoted = false;
    for (int i = 0; i < item.size(); ++i) {
        const QChar c = item[i];
        if (c == u'\'')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'(')
            ++depth;
        else if (c == u')')
            depth = std::max(depth - 1, 0);
        else if (depth == 0 && c.isSpace() && item.mid(i, 4).compare(QStringLiteral(" AS "), Qt::CaseInsensitive) == 0)
            as = i;
    }
    if (as >= 0)
        return item.mid(as + 4).trimmed();
    const int dot = item.indexOf(u'.');
    if (dot >= 0)
        return item.mid(dot + 1).trimmed();
    return item.trimmed();
}


QString FormatSecondsAsTime(std::int64_t s)
{
    const QString t(FormatSettings.TimeSeparator);
    const std::int64_t hours = (s % 86400) / 3600;
    const std::int64_t minutes = (s % 3600) / 60;
    const std::int64_t seconds = s % 60;
    QString text = s > 86399 ? QString::number(s / 86400) + t : QString();
    return text + Format(QStringLiteral("%0:.2u%3:s%1:.2u%3:s%2:.2u"),
                         {Variant::FromInt64(hours), Variant::FromInt64(minutes), Variant::FromInt64(seconds), Variant(t)});
}
