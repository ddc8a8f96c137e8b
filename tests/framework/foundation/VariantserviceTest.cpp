/*
 * Checks the conversions between `Variant` and plain values in both directions. Reading gives the
 * default, or 0 for an id, when the variant is empty or Null, and raises `EVariantTypeCastError`
 * when the value cannot be converted. Writing goes the other way: a value that counts as nothing,
 * such as id 0 or an empty string, becomes Null.
 */
#include <gtest/gtest.h>

#include "framework/foundation/Variantservice.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

TEST(Variantservice, ReadingGivesTheDefaultOnlyForEmptyAndNull) {
    EXPECT_EQ(VarToIntDef(Null(), -1), -1);
    EXPECT_EQ(VarToIntDef(Variant(), -1), -1);
    // A stored 0 is a value and wins over the default.
    EXPECT_EQ(VarToIntDef(Variant(0), -1), 0);
    EXPECT_EQ(VarToIntDef(Variant("12"), -1), 12);
    EXPECT_EQ(VarToId(Variant(0)), 0);
    EXPECT_EQ(VarToId(Null()), 0);
    EXPECT_EQ(VarToId(Variant::FromInt64(77)), 77);
    EXPECT_EQ(VarToFloatDef(Null(), 1.5), 1.5);
    EXPECT_EQ(VarToFloatDef(Variant(2.25), 1.5), 2.25);
    EXPECT_EQ(VarToStrDef(Variant(""), u"def"_qs), QString());   // an empty string is a value
    EXPECT_EQ(VarToStrDef(Null(), u"def"_qs), u"def"_qs);
    EXPECT_EQ(VarToStrDef(Variant(), u"def"_qs), u"def"_qs);
    // A fraction is written with a decimal comma.
    EXPECT_EQ(VarToStrDef(Variant(2.5), QString()), u"2,5"_qs);
    EXPECT_EQ(VarToDateTimeDef(Null(), 3.0), 3.0);
    // Dates count in days, so the fraction .75 is 18:00 and must survive the reading.
    EXPECT_EQ(VarToDateTimeDef(Variant::FromDateTime(45000.75), 0), 45000.75);
    // Text is read as day, month, year: 05.03.2024 is 5 March.
    EXPECT_EQ(VarToDateTimeDef(Variant("05.03.2024"), 0), EncodeDate(2024, 3, 5));
}

TEST(Variantservice, ReadingAValueThatIsNoNumberRaises) {
    EXPECT_THROW(VarToIntDef(Variant("abc"), 0), EVariantTypeCastError);
    EXPECT_THROW(VarToId(Variant("abc")), EVariantTypeCastError);
    EXPECT_THROW(VarToFloatDef(Variant("abc"), 0), EVariantTypeCastError);
    // The text has the form of a date, but the calendar has no such day, so it raises too.
    EXPECT_THROW(VarToDateTimeDef(Variant("31.02.2024"), 0), EVariantTypeCastError);
}

TEST(Variantservice, WritingTurnsNothingIntoNull) {
    struct Case {
        const char* name;
        Variant value;
        TVarType type;       // varNull for Null
        double number;       // the value held when not Null
    } cases[] = {
        {"IdToVariant(-5)", IdToVariant(-5), varInteger, -5},
        {"IdToVariant(0)", IdToVariant(0), varNull, 0},
        {"IdToVariant(7)", IdToVariant(7), varInteger, 7},
        {"DateToVariant(0.5)", DateToVariant(0.5), varNull, 0},
        {"DateToVariant(-0.5)", DateToVariant(-0.5), varNull, 0},
        {"DateToVariant(0)", DateToVariant(0), varNull, 0},
        {"DateToVariant(1.0)", DateToVariant(1.0), varDate, 1.0},
        {"DateToVariant(-1.5)", DateToVariant(-1.5), varDate, -1.5},
        {"DateToVariant(45000.75)", DateToVariant(45000.75), varDate, 45000.75},
        {"TimeToVariant(45000.0)", TimeToVariant(45000.0), varNull, 0},
        {"TimeToVariant(0)", TimeToVariant(0), varNull, 0},
        {"TimeToVariant(45000.25)", TimeToVariant(45000.25), varDate, 45000.25},
        {"TimeToVariant(-1.25)", TimeToVariant(-1.25), varDate, -1.25},
        {"DateTimeToVariant(0)", DateTimeToVariant(0.0), varNull, 0},
        {"DateTimeToVariant(0.25)", DateTimeToVariant(0.25), varDate, 0.25},
        {"DateTimeToVariant(45000)", DateTimeToVariant(45000.0), varDate, 45000.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.VarType(), c.type) << c.name;
        if (c.type != varNull) {
            EXPECT_EQ(c.value.ToDouble(), c.number) << c.name;
        }
    }
    EXPECT_TRUE(VarIsNull(StrToVariant(QString())));
    // A blank is text, not an empty string, and is kept untrimmed.
    EXPECT_EQ(StrToVariant(u" "_qs).VarType(), varUString);
    EXPECT_EQ(StrToVariant(u" "_qs).ToString(), u" "_qs);
    EXPECT_EQ(StrToVariant(u"Київ"_qs).ToString(), u"Київ"_qs);
}
