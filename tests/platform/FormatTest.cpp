/*
 * Checks Format against a table of format strings, arguments and expected texts, then the calls
 * that must raise EConvertError. The expected texts use a decimal comma and no-break spaces
 * between thousands, except where invariant settings are passed.
 */
#include <gtest/gtest.h>

#include "platform/Format.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

TEST(Format, SpecifiersAndIndexes) {
    // Some rows show finer rules: precision pads digits without counting the sign, so -7 with
    // "%.3d" gives "-007", and "*" takes the width from the arguments, so 4 and 1 give three
    // blanks and "1".
    struct Case {
        const char* format;
        QList<Variant> args;
        const char* text;
    } cases[] = {
        {"%s = %d", {"ID", 5}, "ID = 5"},
        {"%0:s-%1:s-%0:s", {"a", "b"}, "a-b-a"},
        {"%1:s %s", {"a", "b", "c"}, "b c"},   // after an index the next one follows it
        {"%.8x", {255}, "000000FF"},
        {"%x", {-1}, "FFFFFFFF"},
        {"%x", {Variant::FromInt64(-1)}, "FFFFFFFFFFFFFFFF"},
        {"100%%", {}, "100%"},
        {"[%5d]", {42}, "[   42]"},
        {"[%-5s]", {"ab"}, "[ab   ]"},
        {"[%.3d]", {-7}, "[-007]"},
        {"%.2s", {"abcdef"}, "ab"},
        {"%*d", {4, 1}, "   1"},
        {"%u", {-1}, "4294967295"},
        {"%.2f", {2.5}, "2,50"},
        {"%f", {Variant(Currency::FromScaled(12345))}, "1,23"},
        {"%n", {1234567.5}, "1\u00A0234\u00A0567,50"},
        {"%g", {0.5}, "0,5"},
        {"%e", {1234.5}, "1,23450000000000E+003"},
        {"%s", {Null()}, ""},
        {"%s|%s", {1.5, Variant::FromDateTime(EncodeDate(2024, 3, 5))}, "1,5|05.03.2024"},
        {"Київ: %s", {"Поділ"}, "Київ: Поділ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.format), c.args), QString::fromUtf8(c.text)) << c.format;
    EXPECT_EQ(Format(u"%s, %s"_qs, QStringList{u"a"_qs, u"b"_qs}), u"a, b"_qs);
    EXPECT_EQ(Format(u"%d/%s"_qs, {3, "x"}), u"3/x"_qs);
    // 2.25 lies exactly between 2.2 and 2.3; the even digit is expected.
    EXPECT_EQ(Format(u"%.1f"_qs, {2.25}, TFormatSettings::Invariant()), u"2.2"_qs);
}

TEST(Format, WrongSpecifiersAndArgumentsRaise) {
    // With "x" as the sole argument, these fail in turn for a missing second argument, text for a
    // number, no type letter, an unknown letter and an index out of range.
    for (const char* f : {"%s %s", "%d", "%", "%q", "%5:s"})
        EXPECT_THROW(Format(QString::fromUtf8(f), {"x"}), EConvertError) << f;
    // No silent conversion: a fraction is not rounded for "%d", nor is text parsed for "%f".
    EXPECT_THROW(Format(u"%d"_qs, {2.5}), EConvertError);
    EXPECT_THROW(Format(u"%f"_qs, {"1"}), EConvertError);
    try {
        Format(u"%d"_qs, {"x"});
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"%d"_qs));
    }
}
