/*
 * Checks a value that carries its type at run time: how it is built, converted, compared,
 * calculated with and passed through QVariant. Many checks look at the resulting type as well as
 * the value, because the type decides the later text, rounding and overflow. Empty and Null are
 * kept apart throughout: Empty converts to zero or empty text, while Null refuses conversion and
 * spreads through arithmetic. Text and date conversions follow the same comma and day-month-year
 * forms as the plain conversion functions, though some rules, such as rounding to an integer,
 * differ.
 */
#include <gtest/gtest.h>

#include "platform/Variants.h"

#include <limits>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Adding the two parts is right only from the base date of 30.12.1899 on, since before it the time
// fraction counts against the sign. The dates passed here are in 2024.
TDateTime At(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
    return EncodeDate(y, m, d) + EncodeTime(hh, mm, ss, 0);
}

}   // namespace

// The type follows the argument, not the size of the number: 3 becomes a Smallint, Integer or
// Int64 depending on how it is passed. An invalid QDate becomes Null, not a date of zero.
TEST(Variant, EachConstructorGivesItsOrdinaryType) {
    struct Case {
        Variant value;
        TVarType type;
    } cases[] = {
        {Variant(), varEmpty},
        {Variant::Null(), varNull},
        {Null(), varNull},
        {Unassigned(), varEmpty},
        {Variant(short(3)), varSmallint},
        {Variant(3), varInteger},
        {Variant::FromInt64(3), varInt64},
        {Variant(std::int64_t(3)), varInt64},
        {Variant(3.0), varDouble},
        {Variant(Currency(3)), varCurrency},
        {Variant::FromDateTime(3.0), varDate},
        {Variant(QDate(2024, 3, 5)), varDate},
        {Variant(QDate()), varNull},
        {Variant(true), varBoolean},
        {Variant("текст"), varUString},
        {Variant(u"текст"_qs), varUString},
        {Variant(QByteArray("\x01\x02")), varBytes},
        {VarArrayOf({1, "x"}), varVariantArray},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.VarType(), c.type) << VarTypeAsText(c.type).toStdString();
    // VarIsClear goes with Empty and is false for Null, so it cannot serve as a test for "no
    // value" of both kinds.
    EXPECT_TRUE(VarIsEmpty(Variant()) && VarIsClear(Variant()) && !VarIsNull(Variant()));
    EXPECT_TRUE(VarIsNull(Null()) && !VarIsEmpty(Null()) && !VarIsClear(Null()));
    EXPECT_EQ(Variant("текст").ToString(), u"текст"_qs);
}

TEST(Variant, TextConvertsToNumbersWhenItIsOne) {
    EXPECT_EQ(Variant("12").ToInt(), 12);
    EXPECT_EQ(Variant(" -12 ").ToInt(), -12);
    EXPECT_EQ(Variant("12").ToInt64(), 12);
    // Both the comma and the dot are accepted here, while StrToCurr and TryStrToFloat with the
    // default settings refuse the dot.
    EXPECT_DOUBLE_EQ(Variant("12,5").ToDouble(), 12.5);
    EXPECT_DOUBLE_EQ(Variant("12.5").ToDouble(), 12.5);
    // The text is read as a number with a fraction first and rounded afterwards, so "12,5" is not
    // an error as it would be for StrToInt.
    EXPECT_EQ(Variant("12,5").ToInt(), 12);   // half to even
    EXPECT_TRUE(Variant("true").ToBool());
    EXPECT_FALSE(Variant("0").ToBool());
    EXPECT_EQ(Variant("1,25").ToCurrency(), Currency::FromScaled(12500));
    EXPECT_DOUBLE_EQ(Variant("05.03.2024 13:04:05").ToDateTime(), At(2024, 3, 5, 13, 4, 5));
}

TEST(Variant, WrongTextAndNullRaiseTypeCastErrors) {
    const Variant abc("abc");
    // Caught by hand because the message is examined too: it must name the offending text, its
    // type and the wanted type. FAIL leaves the test at once, so the checks below do not run if
    // nothing is thrown.
    try {
        (void)abc.ToInt();
        FAIL() << "no error";
    } catch (const EVariantTypeCastError& e) {
        EXPECT_TRUE(e.Message().contains(u"abc"_qs)) << e.what();
        EXPECT_TRUE(e.Message().contains(u"(UnicodeString)"_qs)) << e.what();
        EXPECT_TRUE(e.Message().contains(u"(Integer)"_qs)) << e.what();
    }
    EXPECT_THROW((void)abc.ToDouble(), EVariantTypeCastError);
    EXPECT_THROW((void)abc.ToDateTime(), EVariantTypeCastError);
    EXPECT_THROW((void)abc.ToBool(), EVariantTypeCastError);
    // Empty text is an error, unlike an Empty variant, which converts to 0.
    EXPECT_THROW((void)Variant("").ToInt(), EVariantTypeCastError);
    EXPECT_THROW((void)Variant("1.2.3").ToDouble(), EVariantTypeCastError);

    const Variant null = Null();
    EXPECT_THROW((void)null.ToInt(), EVariantTypeCastError);
    EXPECT_THROW((void)null.ToInt64(), EVariantTypeCastError);
    EXPECT_THROW((void)null.ToDouble(), EVariantTypeCastError);
    EXPECT_THROW((void)null.ToString(), EVariantTypeCastError);
    EXPECT_THROW((void)null.ToDateTime(), EVariantTypeCastError);
    EXPECT_THROW((void)null.ToBool(), EVariantTypeCastError);
    EXPECT_THROW((void)null.ToCurrency(), Exception);   // the general base catches them all
    EXPECT_THROW((void)VarAsType(null, varInteger), EVariantTypeCastError);
    // VarToStr is the way to get text from a value that may be Null, since ToString throws for it.
    EXPECT_EQ(VarToStr(null), QString());
    EXPECT_EQ(VarAsType(Variant(5), varNull).VarType(), varNull);
}

// An Empty value acts as zero of the type asked for, so as a date it is 0.0, which is the base
// date and not a missing one.
TEST(Variant, EmptyConvertsToZeroAndEmptyText) {
    const Variant e;
    EXPECT_EQ(e.ToInt(), 0);
    EXPECT_EQ(e.ToDouble(), 0.0);
    EXPECT_EQ(e.ToString(), QString());
    EXPECT_FALSE(e.ToBool());
    EXPECT_EQ(e.ToDateTime(), 0.0);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, also when the source is Currency.
// Currency itself rounds halves away from zero when it is made from a double, so the two must not
// be swapped.
TEST(Variant, NumbersConvertByTheRuntimeRules) {
    EXPECT_EQ(Variant(2.5).ToInt(), 2);
    EXPECT_EQ(Variant(3.5).ToInt(), 4);
    EXPECT_EQ(Variant(-2.5).ToInt(), -2);
    EXPECT_EQ(Variant(2.6).ToInt(), 3);
    EXPECT_EQ(Variant(Currency::FromScaled(25000)).ToInt(), 2);
    EXPECT_EQ(Variant(Currency::FromScaled(35000)).ToInt(), 4);
    // True is -1 as an integer, so code that compares the number with 1 would miss it.
    EXPECT_EQ(Variant(true).ToInt(), -1);
    EXPECT_EQ(Variant(true).ToString(), u"True"_qs);
    EXPECT_TRUE(Variant(7).ToBool());
    EXPECT_THROW((void)Variant(1e12).ToInt(), EVariantOverflowError);
    EXPECT_THROW((void)Variant::FromInt64(std::int64_t(1) << 40).ToInt(), EVariantOverflowError);
    // 70000 fits an Integer but exceeds the Smallint limit of 32767. It raises an error and is not
    // cut to its low bits.
    EXPECT_THROW((void)VarAsType(Variant(70000), varSmallint), EVariantOverflowError);
    EXPECT_EQ(VarAsType(Variant("42"), varInteger).VarType(), varInteger);
    EXPECT_EQ(VarAsType(Variant(42), varUString).ToString(), u"42"_qs);
    EXPECT_DOUBLE_EQ(VarAsType(Variant("05.03.2024"), varDate).ToDouble(), At(2024, 3, 5));
}

// Numbers carry at most 15 significant digits, so a third ends after fifteen 3s. A date at
// midnight prints without a time, but one second past midnight is enough to bring it back.
TEST(Variant, TextOfNumbersAndDates) {
    struct Case {
        Variant value;
        const char* text;
    } cases[] = {
        {Variant(12), "12"},
        {Variant::FromInt64(-9000000000LL), "-9000000000"},
        {Variant(1.5), "1,5"},
        {Variant(0.1 + 0.2), "0,3"},
        {Variant(1.0 / 3), "0,333333333333333"},
        {Variant(-1234567.25), "-1234567,25"},
        {Variant(1e20), "1E20"},
        {Variant(Currency::FromScaled(125000)), "12,5"},
        {Variant::FromDateTime(At(2024, 3, 5)), "05.03.2024"},
        {Variant::FromDateTime(At(2024, 3, 5, 13, 4, 5)), "05.03.2024 13:04:05"},
        {Variant(QDateTime(QDate(2024, 12, 31), QTime(0, 0, 1))), "31.12.2024 0:00:01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.ToString(), QString::fromUtf8(c.text));
}

TEST(Variant, EqualityKeepsEmptyAndNullApartAndComparesNumbersByValue) {
    const Variant e, n = Null();
    EXPECT_TRUE(e == Variant());
    EXPECT_TRUE(n == Null());
    EXPECT_FALSE(e == n);
    EXPECT_FALSE(e == Variant(0));
    EXPECT_FALSE(e == Variant(""));
    EXPECT_FALSE(n == Variant(0));
    EXPECT_FALSE(Variant(0) == n);

    // Numeric types do not matter here, only the value, so code that needs the same type must
    // compare VarType as well.
    EXPECT_TRUE(Variant(1) == Variant(1.0));
    EXPECT_TRUE(Variant(short(1)) == Variant::FromInt64(1));
    EXPECT_TRUE(Variant(2) == Variant(Currency(2)));
    EXPECT_TRUE(Variant(0.5) == Variant(Currency::FromScaled(5000)));
    EXPECT_FALSE(Variant(1) == Variant(1.5));
    // Two large integers one apart that the same double would hold.
    EXPECT_FALSE(Variant::FromInt64((std::int64_t(1) << 60) + 1) == Variant::FromInt64(std::int64_t(1) << 60));
    // Text is turned into a number when the other side is one. If it cannot be read, the two are
    // simply unequal and no error is raised, unlike a direct conversion. Two texts are compared
    // with regard to case.
    EXPECT_TRUE(Variant("12") == Variant(12));
    EXPECT_FALSE(Variant("abc") == Variant(12));
    EXPECT_FALSE(Variant("abc") == Variant("ABC"));
    EXPECT_TRUE(Variant(true) == Variant(true));
    EXPECT_TRUE(Variant::FromDateTime(2.0) == Variant(2));
    // Arrays compare element by element with the same rules, so 1 matches 1.0, and a different
    // length makes them unequal.
    EXPECT_TRUE(VarArrayOf({1, "a"}) == VarArrayOf({1.0, "a"}));
    EXPECT_FALSE(VarArrayOf({1, "a"}) == VarArrayOf({1}));

    EXPECT_EQ(VarCompareValue(Variant(1), Variant(2.5)), TVariantRelationship::vrLessThan);
    EXPECT_EQ(VarCompareValue(Variant("b"), Variant("a")), TVariantRelationship::vrGreaterThan);
    EXPECT_EQ(VarCompareValue(Null(), Null()), TVariantRelationship::vrEqual);
    // Not equal here means that there is no order: Null is neither below nor above 1. Sorting code
    // has to place such values itself.
    EXPECT_EQ(VarCompareValue(Null(), Variant(1)), TVariantRelationship::vrNotEqual);
    EXPECT_EQ(VarCompareValue(Variant(), Variant(0)), TVariantRelationship::vrNotEqual);
}

TEST(Variant, ArithmeticForSumsAndAverages) {
    // Empty counts as zero in the first addition, and 2.5 then turns the sum into a Double, which
    // adding the Smallint does not undo: 1 + 2.5 + 3 = 6.5.
    Variant sum;   // a column sum starts Empty
    for (const Variant& v : {Variant(1), Variant(2.5), Variant(short(3))})
        sum += v;
    EXPECT_EQ(sum.VarType(), varDouble);
    EXPECT_DOUBLE_EQ(sum.ToDouble(), 6.5);
    EXPECT_DOUBLE_EQ((sum / Variant(2)).ToDouble(), 3.25);

    const Variant ints = Variant(2) + Variant(3);
    EXPECT_EQ(ints.VarType(), varInteger);
    EXPECT_EQ(ints.ToInt(), 5);
    // A sum too large for Integer moves to Int64 and does not wrap. Int64 has nothing wider to
    // move to, so its overflow throws.
    const Variant big = Variant(std::numeric_limits<int>::max()) + Variant(1);
    EXPECT_EQ(big.VarType(), varInt64);
    EXPECT_EQ(big.ToInt64(), std::int64_t(std::numeric_limits<int>::max()) + 1);
    EXPECT_THROW(Variant::FromInt64(std::numeric_limits<std::int64_t>::max()) + Variant(1),
                 EVariantOverflowError);

    EXPECT_EQ((Variant(7) / Variant(2)).VarType(), varDouble);
    EXPECT_DOUBLE_EQ((Variant(7) / Variant(2)).ToDouble(), 3.5);
    EXPECT_THROW(Variant(1) / Variant(0), EVariantInvalidOpError);
    // One Null operand makes the whole result Null, so a running sum is lost unless Null values
    // are skipped first.
    EXPECT_TRUE(VarIsNull(Variant(1) + Null()));
    EXPECT_TRUE(VarIsNull(Null() * Variant(2)));

    // 1.2345 times 3 is exactly 3.7035 and stays Currency, but mixing in a Double gives a Double
    // and with it binary rounding.
    const Variant money = Variant(Currency::FromScaled(12345)) * Variant(3);
    EXPECT_EQ(money.VarType(), varCurrency);
    EXPECT_EQ(money.ToCurrency(), Currency::FromScaled(37035));
    EXPECT_EQ((Variant(Currency(1)) + Variant(0.5)).VarType(), varDouble);

    // A date plus a number is still a date, while the difference of two dates is a plain count of
    // days.
    const Variant tomorrow = Variant::FromDateTime(At(2024, 3, 5)) + Variant(1);
    EXPECT_EQ(tomorrow.VarType(), varDate);
    EXPECT_EQ(tomorrow.ToString(), u"06.03.2024"_qs);
    const Variant days = Variant::FromDateTime(At(2024, 3, 5)) - Variant::FromDateTime(At(2024, 3, 1));
    EXPECT_EQ(days.VarType(), varDouble);
    EXPECT_DOUBLE_EQ(days.ToDouble(), 4.0);

    // Between two texts + joins them. Multiplying and subtracting convert text to a number, and
    // text that is not one throws.
    EXPECT_EQ((Variant("ab") + Variant("в")).ToString(), u"abв"_qs);
    EXPECT_EQ((Variant("2") * Variant(3)).ToInt(), 6);
    EXPECT_THROW(Variant("x") - Variant(1), EVariantTypeCastError);
    EXPECT_EQ((-Variant(5)).ToInt(), -5);
}

TEST(Variant, ArraysAndBytes) {
    const Variant keys = VarArrayOf({Variant(7), Variant("Київ"), Null()});
    EXPECT_TRUE(VarIsArray(keys));
    // Bounds start at 0 and the high bound is the last valid index, so three elements give 2 and
    // index 3 throws.
    EXPECT_EQ(VarArrayLowBound(keys), 0);
    EXPECT_EQ(VarArrayHighBound(keys), 2);
    EXPECT_EQ(keys[1].ToString(), u"Київ"_qs);
    EXPECT_TRUE(VarIsNull(keys[2]));
    EXPECT_THROW((void)keys[3], EVariantBadIndexError);
    EXPECT_THROW((void)keys.ToInt(), EVariantTypeCastError);
    EXPECT_THROW((void)Variant(1).ArrayCount(), EVariantInvalidOpError);

    // The length is given because the data begins with a zero byte, which would otherwise end it
    // at once. Elements read as unsigned, so 0xFF is 255 and not -1.
    const Variant blob(QByteArray("\x00\xFF", 2));
    EXPECT_EQ(blob.ArrayCount(), 2);
    EXPECT_EQ(blob[1].ToInt(), 255);
    EXPECT_EQ(blob.ToBytes(), QByteArray("\x00\xFF", 2));
    EXPECT_THROW((void)blob.ToString(), EVariantTypeCastError);
}

TEST(Variant, QVariantRoundTrip) {
    const QList<Variant> values = {Variant(),           Null(),
                                   Variant(5),          Variant::FromInt64(1LL << 40),
                                   Variant(2.5),        Variant(true),
                                   Variant("текст"),    Variant(QByteArray("ab")),
                                   Variant::FromDateTime(At(2024, 3, 5, 13, 4, 5)),
                                   VarArrayOf({1, "a"})};
    for (const Variant& v : values) {
        const Variant back = Variant::FromQVariant(v.ToQVariant());
        // The type is checked on its own because equality goes by value and would let an Integer
        // come back as a Double unnoticed.
        EXPECT_EQ(back.VarType(), v.VarType()) << VarTypeAsText(v.VarType()).toStdString();
        EXPECT_TRUE(back == v) << VarTypeAsText(v.VarType()).toStdString();
    }
    EXPECT_FALSE(Variant().ToQVariant().isValid());
    EXPECT_TRUE(Null().ToQVariant().isNull());
    // A QVariant that has the type int but holds no value becomes Null, not an Integer of 0.
    EXPECT_TRUE(VarIsNull(Variant::FromQVariant(QVariant(QMetaType::fromType<int>()))));
}
