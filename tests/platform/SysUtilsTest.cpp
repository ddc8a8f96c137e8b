/*
 * Checks the conversions between numbers, dates and text by comparing their results with fixed
 * values. A date is a double that counts days, with the time of day as its fraction, so encoding,
 * decoding, formatting and reading are tested on the same few values. Currency is tested through
 * its scaled integer, which shows rounding exactly. Where no settings are passed, the expected
 * texts rest on the global format settings that the first test pins, so a change there breaks many
 * later cases. Refused input shows up as an exception, a false result or the caller's default,
 * depending on the function.
 */
#include <gtest/gtest.h>

#include "platform/SysUtils.h"

#include <limits>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

TEST(FormatSettings, PinnedToTheUkrainianDefaults) {
    EXPECT_EQ(FormatSettings.ShortDateFormat, u"dd.MM.yyyy"_qs);
    EXPECT_EQ(FormatSettings.LongTimeFormat, u"H:mm:ss"_qs);
    EXPECT_EQ(FormatSettings.ShortTimeFormat, u"H:mm"_qs);
    EXPECT_EQ(FormatSettings.DateSeparator, u'.');
    EXPECT_EQ(FormatSettings.TimeSeparator, u':');
    EXPECT_EQ(FormatSettings.DecimalSeparator, u',');
    // U+00A0 is the no-break space. The grouped numbers expected further down contain this
    // character, and an ordinary space would not match it.
    EXPECT_EQ(FormatSettings.ThousandSeparator, QChar(0x00A0));
    // Not the two-digit year of Qt's own Ukrainian short date.
    EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 5)), u"05.03.2024"_qs);
}

TEST(DateTime, EncodeAndDecodeAroundTheBaseDate) {
    // Day zero is 30.12.1899, so 1 January 1900, two days later, is 2.0.
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(2024, 3, 5), 45356.0);
    EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_NO_THROW(EncodeDate(2024, 2, 29));

    // Before the base the fraction still counts forward from midnight.
    int y, m, d, hh, mm, ss, ms;
    // The whole part, -1, picks 29.12.1899 and the fraction 0.25 then adds six hours to its
    // midnight. Reading -1.25 as a plain offset would give 18:00 on the 28th instead.
    DecodeDateTime(-1.25, y, m, d, hh, mm, ss, ms);
    EXPECT_EQ(QDate(y, m, d), QDate(1899, 12, 29));
    EXPECT_EQ(QTime(hh, mm, ss, ms), QTime(6, 0));
    EXPECT_EQ(DateTimeToQDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_DOUBLE_EQ(DateTimeFromQDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);

    // A time a hair before midnight rounds up into the next day.
    DecodeDateTime(EncodeDate(2024, 3, 5) + (MSecsPerDay - 0.4) / MSecsPerDay, y, m, d, hh, mm, ss, ms);
    EXPECT_EQ(QDate(y, m, d), QDate(2024, 3, 6));
    EXPECT_EQ(hh + mm + ss + ms, 0);

    // An invalid QDate becomes 0, which is also the value of 30.12.1899, so the number alone does
    // not tell the two apart.
    EXPECT_EQ(DateFromQDate(QDate()), 0.0);
    // One value serves both halves: the date ignores the .75, and the time ignores the 45356 days
    // and turns .75 into 18:00.
    EXPECT_EQ(DateToQDate(45356.75), QDate(2024, 3, 5));
    EXPECT_EQ(TimeToQTime(45356.75), QTime(18, 0));
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 3)), 1);   // a Sunday
    EXPECT_EQ(Trunc(Date()), Date());
    EXPECT_GE(Now(), Date());
}

// Both keep the sign of the value, so the two parts add up to it again: -1.25 splits into -1 and
// -0.25. Rounding down would give -2 and 0.75.
TEST(DateTime, TruncAndFracGoTowardZero) {
    EXPECT_EQ(Trunc(-0.5), 0.0);
    EXPECT_EQ(Trunc(-1.75), -1.0);
    EXPECT_EQ(Trunc(1.75), 1.0);
    EXPECT_DOUBLE_EQ(Frac(-1.25), -0.25);
    EXPECT_DOUBLE_EQ(Frac(45000.25), 0.25);
}

// The sample has a one-digit day, month, minute and second, so single and doubled letters give
// different text, and an afternoon hour, so the 12-hour clock shows. The letter m means the month
// unless it follows an hour, while n means minutes. Quoted text is copied as it stands, which is
// why "dd" in quotes survives.
TEST(DateTime, FormatLetters) {
    const TDateTime v = EncodeDate(2024, 3, 5) + EncodeTime(13, 4, 5, 67);
    struct Case {
        const char* format;
        const char* text;
    } cases[] = {
        {"dd.mm.yyyy hh:nn:ss", "05.03.2024 13:04:05"},
        {"d.m.yy", "5.3.24"},
        {"hh:mm", "13:04"},              // minutes right after an hour
        {"yyyy-mm-dd", "2024-03-05"},
        {"dd/mm/yyyy", "05.03.2024"},    // "/" is the date separator
        {"hh:nn:ss.zzz", "13:04:05.067"},
        {"dddd, d mmmm", "вівторок, 5 березень"},
        {"ddd mmm", "Вт бер"},
        {"ddddd", "05.03.2024"},
        {"c", "05.03.2024 13:04:05"},
        {"t", "13:04"},
        {"tt", "13:04:05"},
        {"H:mm:ss", "13:04:05"},         // the hour letter in either case
        {"h:nn am/pm", "1:04 pm"},
        {"'рік' yyyy \"dd\"", "рік 2024 dd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), v), QString::fromUtf8(c.text)) << c.format;
    // With no time of day the text is the date alone; the next check shows the time added when
    // there is one.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), u"05.03.2024"_qs);
    EXPECT_EQ(DateTimeToStr(v), u"05.03.2024 13:04:05"_qs);
    EXPECT_EQ(TimeToStr(0.25), u"6:00:00"_qs);                      // no leading zero of the hour
    EXPECT_EQ(TimeToStr(EncodeTime(0, 5, 9, 0)), u"0:05:09"_qs);
    EXPECT_EQ(FormatDateTime(u"t"_qs, EncodeTime(9, 5, 0, 0)), u"9:05"_qs);
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5) + EncodeTime(9, 5, 0, 0)), u"05.03.2024 9:05:00"_qs);
    EXPECT_EQ(DateToStr(0), u"30.12.1899"_qs);
}

TEST(DateTime, ReadingDates) {
    // Taken from the clock because a date without a year, such as "05.03", is read in the current
    // one.
    const int year = QDate::currentDate().year();
    struct Case {
        const char* text;
        QDate date;   // invalid: refused
    } cases[] = {
        {"05.03.2024", QDate(2024, 3, 5)},
        {" 5.3.2024 ", QDate(2024, 3, 5)},
        {"29.02.2024", QDate(2024, 2, 29)},
        {"05.03", QDate(year, 3, 5)},
        {"05.03.24", QDate(2024, 3, 5)},
        {"31.02.2024", QDate()},
        {"05-03-2024", QDate()},
        {"05.03.2024x", QDate()},
        {"5.13.2024", QDate()},
        {"", QDate()},
        {"abc", QDate()},
    };
    for (const Case& c : cases) {
        // -7 is a marker that no valid case produces. If it is still there after a refusal, the
        // function left the caller's variable alone.
        TDateTime v = -7;
        const bool ok = TryStrToDate(QString::fromUtf8(c.text), v);
        EXPECT_EQ(ok, c.date.isValid()) << c.text;
        if (c.date.isValid()) {
            EXPECT_EQ(DateToQDate(v), c.date) << c.text;
        } else {
            EXPECT_EQ(v, -7) << c.text;
        }
    }
    // A two-digit year falls within the 50 years before and the 49 after the current one.
    const int back = (year - 50) % 100, ahead = (year + 49) % 100;
    // In 2024, for example, back is 74 and must read as 1974, while ahead is 73 and must read as
    // 2073. The padding keeps two digits when the remainder is below 10.
    EXPECT_EQ(DateToQDate(StrToDate(u"01.01."_qs + QString::number(back).rightJustified(2, u'0'))).year(), year - 50);
    EXPECT_EQ(DateToQDate(StrToDate(u"01.01."_qs + QString::number(ahead).rightJustified(2, u'0'))).year(), year + 49);

    EXPECT_THROW(StrToDate(u"31.02.2024"_qs), EConvertError);
    EXPECT_EQ(StrToDateDef(u"x"_qs, 3.0), 3.0);
    EXPECT_DOUBLE_EQ(StrToDateTime(u"05.03.2024 13:04:05"_qs), EncodeDate(2024, 3, 5) + EncodeTime(13, 4, 5, 0));
    EXPECT_DOUBLE_EQ(StrToDateTime(u"05.03.2024 13:04"_qs), EncodeDate(2024, 3, 5) + EncodeTime(13, 4, 0, 0));
    // A time without a date stays on day zero, so the result is just the fraction. Seconds may be
    // left out, but a lone hour after a date is refused below.
    EXPECT_DOUBLE_EQ(StrToDateTime(u"13:04"_qs), EncodeTime(13, 4, 0, 0));
    EXPECT_DOUBLE_EQ(StrToTime(u"13:04:05,5"_qs), EncodeTime(13, 4, 5, 500));
    EXPECT_THROW(StrToTime(u"25:00"_qs), EConvertError);
    EXPECT_THROW(StrToDateTime(u"05.03.2024 13"_qs), EConvertError);
}

TEST(Currency, FixedPointOfFourDecimals) {
    // The value is held as an integer count of ten-thousandths, and halves round away from zero:
    // 1.23456 is 12345.6 units and gives 12346, -0.00005 is -0.5 units and gives -1.
    EXPECT_EQ(Currency::FromDouble(1.23456).Scaled(), 12346);
    EXPECT_EQ(Currency::FromDouble(-0.00005).Scaled(), -1);
    EXPECT_EQ(Currency(3).Scaled(), 30000);
    // 1.5 times 1.5: the raw product 225000000 carries the scale twice, so it is divided by 10000
    // once to give 22500, or 2.25.
    EXPECT_EQ((Currency::FromScaled(15000) * Currency::FromScaled(15000)).Scaled(), 22500);
    EXPECT_EQ((Currency(1) / Currency(3)).Scaled(), 3333);
    EXPECT_EQ((Currency(2) / Currency(3)).Scaled(), 6667);
    EXPECT_THROW(Currency(1) / Currency(), EConvertError);
    EXPECT_THROW(Currency::FromDouble(1e30), EConvertError);
    EXPECT_EQ(CurrToStr(Currency::FromScaled(125000)), u"12,5"_qs);
    EXPECT_EQ(CurrToStr(Currency::FromScaled(-1)), u"-0,0001"_qs);
    EXPECT_EQ(CurrToStr(Currency(3)), u"3"_qs);
    // The lowest 64-bit integer has no positive counterpart, so its text cannot be made by
    // negating the value and putting a minus in front.
    EXPECT_EQ(CurrToStr(Currency::FromScaled(std::numeric_limits<std::int64_t>::min())),
              u"-922337203685477,5808"_qs);
    EXPECT_EQ(StrToCurr(u"12,5"_qs), Currency::FromScaled(125000));
    // -0,00015 is -1.5 units and rounds to -2, the same way as FromDouble. A dot is refused in the
    // next check because the decimal separator is a comma.
    EXPECT_EQ(StrToCurr(u"-0,00015"_qs), Currency::FromScaled(-2));
    EXPECT_THROW(StrToCurr(u"12.5"_qs), EConvertError);
    EXPECT_THROW(StrToCurr(u"abc"_qs), EConvertError);
}

// The product is formed in 64 bits, so the largest int times 2 over 2 comes back intact. A zero
// divisor and a result too large for int both return -1, which is also an ordinary quotient, so
// callers cannot take -1 alone as proof of failure.
TEST(Numbers, MulDivRoundsHalfAwayFromZeroOverA64BitProduct) {
    struct Case {
        int a, b, c, result;
    } cases[] = {
        {10, 3, 4, 8},     // 7.5
        {-10, 3, 4, -8},
        {10, 3, -4, -8},
        {5, 1, 3, 2},      // 1.67
        {7, 1, 3, 2},      // 2.33
        {96, 120, 96, 120},
        {std::numeric_limits<int>::max(), 2, 2, std::numeric_limits<int>::max()},
        {1, 1, 0, -1},
        {std::numeric_limits<int>::max(), 2, 1, -1},   // the result does not fit
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

// Rounding to 15 digits hides binary noise, so 0.1 + 0.2 prints as 0,3. The exponent form starts
// at the sixteenth whole digit and below 0.0001, and trailing zeros are dropped.
TEST(Numbers, FloatTextHasFifteenSignificantDigitsAndTheDecimalComma) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {1.5, "1,5"},
        {-1.5, "-1,5"},
        {0.1, "0,1"},
        {0.1 + 0.2, "0,3"},
        {2.0 / 3, "0,666666666666667"},
        {100, "100"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1,23456789012346E15"},
        {1e20, "1E20"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1,5E-7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStr(c.value), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(FloatToStr(1.5, TFormatSettings::Invariant()), u"1.5"_qs);
    EXPECT_EQ(FloatToStrF(1234567.891, TFloatFormat::ffNumber, 15, 2),
              QString::fromUtf8("1\u00A0234\u00A0567,89"));
    // The 4 is the number of significant digits, turning 1.23456 into 1,235, and the 3 is the
    // least number of exponent digits.
    EXPECT_EQ(FloatToStrF(1234.56, TFloatFormat::ffExponent, 4, 3), u"1,235E+003"_qs);
    EXPECT_EQ(FloatToStrF(-0.001, TFloatFormat::ffFixed, 15, 2), u"0,00"_qs);
}

TEST(Numbers, FormatFloatReadsDisplayFormats) {
    const QString nb(QChar(0x00A0));
    struct Case {
        const char* format;
        double value;
        QString text;
    } cases[] = {
        {"#,##0.00", 1234567.891, "1" + nb + "234" + nb + "567,89"},
        {"#,##0.00", -1234.5, "-1" + nb + "234,50"},
        {"#,##0.00", 0, "0,00"},
        {"#,##0", 999.5, "1" + nb + "000"},      // rounding carries into a new group
        {"#,##0", 12, "12"},
        {"0.###", 1.5, "1,5"},
        {"0.###", 2, "2"},                       // no separator without decimals
        {"0.###", 0.1235, "0,124"},              // half away from zero
        {"0.00", 2.675, "2,68"},                 // on the 15 significant digits, not the binary value
        {"0.00", -0.004, "0,00"},                // no minus for a value that rounds to zero
        {"0.00", 0.005, "0,01"},
        {"#.##", 0.5, ",5"},
        {"#", 0.4, ""},
        {"000", 7, "007"},
        {"#0.0#", 3, "3,0"},
        {"000-00", 12345, "123-45"},             // text between placeholders stays in place
        {"0 'грн'", 15.4, "15 грн"},
        {"0.00;(0.00);'нуль'", -3.5, "(3,50)"},  // a negative section: no minus sign of its own
        {"0.00;(0.00);'нуль'", 0, "нуль"},
        {"0.00;;'нуль'", -3.5, "-3,50"},         // an empty section falls back to the first
        {"0.00E+00", 1234.5, "1,23E+03"},
        {"0.00E+00", 0.00012345, "1,23E-04"},
        {"00.0e-0", 1234.5, "12,3e2"},
        {"0.0E+00", 9.96, "1,0E+01"},            // rounding moves the exponent
        {"0.00E+00", 0, "0,00E+00"},
        {"", 1.5, "1,5"},                        // empty: the general form
        {"0", 1e20, "1E20"},                     // too many whole digits: the general form
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.format), c.value), c.text)
            << c.format << " " << c.value;
    // The comma in the format asks for groups, but the invariant settings produce no separator
    // between them.
    EXPECT_EQ(FormatFloat(u"#,##0.00"_qs, 1234.5, TFormatSettings::Invariant()), u"1234.50"_qs);
}

TEST(Numbers, ReadingNumbers) {
    double d = 0;
    EXPECT_TRUE(TryStrToFloat(u" 1,5 "_qs, d));
    EXPECT_EQ(d, 1.5);
    EXPECT_TRUE(TryStrToFloat(u"-2,5E3"_qs, d));
    EXPECT_EQ(d, -2500);
    EXPECT_TRUE(TryStrToFloat(u"1.5"_qs, d, TFormatSettings::Invariant()));
    // Text that is infinite, not a number or too large for a double is refused like any other bad
    // text, and so is a space between digits.
    for (const char* bad : {"1.5", "1,5,5", "", "abc", "inf", "nan", "1e999", "1 000"})
        EXPECT_FALSE(TryStrToFloat(QString::fromUtf8(bad), d)) << bad;
    EXPECT_THROW(StrToFloat(u"x"_qs), EConvertError);
    EXPECT_EQ(StrToFloatDef(u"x"_qs, 2.5), 2.5);

    struct Case {
        const char* text;
        // None of the texts stands for 7, so a 7 can only mean a refusal. Hexadecimal input fills
        // the 32-bit pattern, which makes $FFFFFFFF -1, whereas decimal 2147483648 is one past the
        // largest int and is refused. A leading space is accepted, a trailing one is not.
        int value;   // StrToIntDef with default 7
    } cases[] = {
        {"12", 12},      {" -12", -12},   {"+3", 3},          {"$FF", 255},
        {"0x10", 16},    {"$FFFFFFFF", -1}, {"12x", 7},       {"12 ", 7},
        {"", 7},         {"1,5", 7},      {"2147483648", 7},  {"-2147483648", std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrToIntDef(QString::fromUtf8(c.text), 7), c.value) << c.text;
    EXPECT_THROW(StrToInt(u"abc"_qs), EConvertError);
    EXPECT_EQ(StrToInt64(u"9000000000"_qs), 9000000000LL);
    EXPECT_EQ(IntToStr(-42), u"-42"_qs);
    // The second argument is a minimum width: it pads 255 to 00FF but does not cut 1234. A
    // negative value shows the two's complement of its own type, so an int gives 8 digits and a
    // 64-bit integer 16.
    EXPECT_EQ(IntToHex(255, 4), u"00FF"_qs);
    EXPECT_EQ(IntToHex(-1, 8), u"FFFFFFFF"_qs);
    EXPECT_EQ(IntToHex(0x1234, 1), u"1234"_qs);
    EXPECT_EQ(IntToHex(std::int64_t(-1), 4), u"FFFFFFFFFFFFFFFF"_qs);
}
