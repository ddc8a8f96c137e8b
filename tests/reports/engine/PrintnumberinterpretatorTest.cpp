// The list of card numbers as a condition: the worked examples, the faults that answer false,
// the texts that raise the conversion error, and the current year as of today.
#include "platform/SysUtils.h"
#include "reports/engine/Printnumberinterpretator.h"

#include <gtest/gtest.h>

namespace {

// Compares the exact SQL text made from a typed list of card numbers with text spelled out here.
// An item without a year means the current year, so the expected conditions take it from today's
// date and not from a constant. The tests separate three outcomes: a condition, a false answer
// that leaves the output alone, and a raised conversion error.
int thisYear()
{
    int y = 0, m = 0, d = 0;
    DecodeDate(Date(), y, m, d);
    return y;
}

// The condition of one item as the interpreter writes it, with alias "C.".
QString one(const char* op, int n, int year, const QString& alias = QStringLiteral("C."))
{
    // The year is a half-open interval: for 2018 the date runs from '1.1.2018' up to but not
    // including '1.1.2019', so 31 December counts whatever its time of day.
    return QStringLiteral("(%1COMPLAINT_EMPTY_NUM%2%3 AND %1COMPLAINT_DATE>='1.1.%4' AND %1COMPLAINT_DATE<'1.1.%5')")
        .arg(alias, QLatin1String(op))
        .arg(n)
        .arg(year)
        .arg(year + 1);
}

bool build(const QString& list, QString& out, const QString& alias = QStringLiteral("C"))
{
    return BuildPrintNumbersCondition(list, out, alias, QStringLiteral("COMPLAINT_EMPTY_NUM"), QStringLiteral("COMPLAINT_DATE"));
}

} // namespace

TEST(Printnumberinterpretator, ListsBecomeConditions)
{
    const int y = thisYear();
    // A two-digit year is read as 20xx, so "5.18" equals "5.2018". A range becomes two conditions
    // in parentheses. Its ends are not swapped, so "7-3" keeps its order, and a year belongs only
    // to the end it is written at: in "5-6.2018" the 5 stays in the current year.
    const std::pair<const char*, QString> cases[] = {
        {"5", one("=", 5, y)},
        {"5.2018", one("=", 5, 2018)},
        {"5.18", one("=", 5, 2018)},
        {"3-7", QLatin1Char('(') + one(">=", 3, y) + QStringLiteral(" AND ") + one("<=", 7, y) + QLatin1Char(')')},
        {"1, 3-5, 7.2018", one("=", 1, y) + QStringLiteral(" OR (") + one(">=", 3, y) + QStringLiteral(" AND ")
                               + one("<=", 5, y) + QStringLiteral(") OR ") + one("=", 7, 2018)},
        {"  12  ", one("=", 12, y)},
        {"1 , 2", one("=", 1, y) + QStringLiteral(" OR ") + one("=", 2, y)},
        {"007", one("=", 7, y)},
        {"7-3", QLatin1Char('(') + one(">=", 7, y) + QStringLiteral(" AND ") + one("<=", 3, y) + QLatin1Char(')')},
        {"5-6.2018", QLatin1Char('(') + one(">=", 5, y) + QStringLiteral(" AND ") + one("<=", 6, 2018) + QLatin1Char(')')},
    };
    for (const auto& [list, expected] : cases) {
        QString out = QStringLiteral("untouched");
        EXPECT_TRUE(build(QString::fromUtf8(list), out)) << list;
        EXPECT_EQ(out, expected) << list;
    }
    QString out;
    // An alias given with its dot yields the same text as one without; an empty alias yields bare
    // column names.
    ASSERT_TRUE(build(QStringLiteral("5"), out, QStringLiteral("C.")));
    EXPECT_EQ(out, one("=", 5, y));
    ASSERT_TRUE(build(QStringLiteral("5"), out, QString()));
    EXPECT_EQ(out, one("=", 5, y, QString()));
}

TEST(Printnumberinterpretator, MalformedListsAnswerFalse)
{
    for (const char* list : {"", "   ", "5,", "5, ", ",5", "5,,6", "5,-6", "5-", "-", "1-2-3", "5 ,"}) {
        QString out = QStringLiteral("untouched");
        EXPECT_FALSE(build(QString::fromUtf8(list), out)) << list;
        // The caller's text has to survive a false answer unchanged.
        EXPECT_EQ(out, QStringLiteral("untouched")) << list;
    }
}

TEST(Printnumberinterpretator, UnconvertibleTextsRaise)
{
    // Here the separators are in order but a piece is no number, or is too large for an int as
    // 99999999999 is; this raises and is not answered with false.
    for (const char* list : {"1 2", ".", ".5", "5.", "5.2.3", "99999999999", "abc", "$10", "5.20x8", "1,x"}) {
        QString out;
        EXPECT_THROW(build(QString::fromUtf8(list), out), EConvertError) << list;
    }
}

TEST(Printnumberinterpretator, ItemsAreReadOneByOne)
{
    TPrintNumberItem item;
    const QString list = QStringLiteral("4-9.2017,11");
    ASSERT_TRUE(ReadPrintNumberItem(list, item));
    EXPECT_EQ(item.Number, 4);
    EXPECT_FALSE(item.Closing);
    // Position tells the next call where to go on in the same list. Counted from 0, the 9 stands
    // at index 2 and the 11 at index 9, and -1 says that nothing follows. The same item therefore
    // has to be passed to each call.
    EXPECT_EQ(item.Position, 2);
    ASSERT_TRUE(ReadPrintNumberItem(list, item));
    EXPECT_EQ(item.Number, 9);
    EXPECT_EQ(item.Year, 2017);
    EXPECT_TRUE(item.Closing);
    EXPECT_EQ(item.Position, 9);
    ASSERT_TRUE(ReadPrintNumberItem(list, item));
    EXPECT_EQ(item.Number, 11);
    EXPECT_EQ(item.Position, -1);
}
