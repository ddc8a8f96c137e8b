// The input checks of date, time, integer and decimal fields, the edit popup menu and the
// progress bar holder.
#include "framework/forms/Dbecontrolssvc.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbprogressbardirect.h"
#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace {

// TDateTime counts days, and the fraction is the time of day, so half a day is 12:00. The value
// 0.5 is exact in binary, which lets the tests see precisely whether the time survived when a
// check changed the day.
constexpr double kNoon = 0.5;

// The switches and limits of the checks are types of their own: arguments in another order
// (or plain bools and numbers in their place) do not compile.
template <typename A, typename B, typename C, typename D>
constexpr bool DateArgumentsCompile = requires(A a, B b, C c, D d, QWidget* w, TDateTime* t) {
    // The call is only type-checked, never run, so the pointers need no real objects. Because it
    // depends on the template parameters, a call that does not fit yields false instead of
    // stopping the build.
    CheckDateEdit(w, w, t, a, w, b, c, d);
};
// The accepted order has to be asserted too. Without it the negative asserts below would also pass
// if the call failed for an unrelated reason, such as a changed parameter elsewhere in the list.
static_assert(DateArgumentsCompile<TAllowEmpty, TClearTime, QWidget*, TSilent>);
static_assert(!DateArgumentsCompile<TSilent, TClearTime, QWidget*, TAllowEmpty>);
static_assert(!DateArgumentsCompile<TAllowEmpty, TSilent, QWidget*, TClearTime>);
static_assert(!DateArgumentsCompile<bool, bool, QWidget*, bool>);
template <typename A, typename B, typename C>
constexpr bool TimeArgumentsCompile = requires(A a, B b, C c, QWidget* w, TDateTime* t) {
    // Unlike the date check, this one takes no separate control for an empty entry, so the silent
    // switch directly follows the clear switch.
    CheckTimeEdit(w, w, t, a, w, b, c);
};
static_assert(TimeArgumentsCompile<TAllowEmpty, TClearDate, TSilent>);
// The two clear switches are separate types: the time check can drop the day, the date check can
// drop the time, and neither accepts the other's switch.
static_assert(!TimeArgumentsCompile<TAllowEmpty, TClearTime, TSilent>);
static_assert(!TimeArgumentsCompile<TSilent, TClearDate, TAllowEmpty>);
static_assert(!TimeArgumentsCompile<bool, bool, bool>);
// The trailing pack lets one template test the call both with the limits left out and with them
// given.
template <typename A, typename... Rest>
constexpr bool IntegerArgumentsCompile = requires(A a, Rest... rest, QWidget* w, int* n) {
    CheckIntegerEdit(w, w, QString(), n, a, w, rest...);
};
static_assert(IntegerArgumentsCompile<TAllowEmpty>);
static_assert(IntegerArgumentsCompile<TAllowEmpty, TIntegerLimits>);
static_assert(!IntegerArgumentsCompile<bool>);
// Bounds passed as loose values do not compile; they have to arrive together in one
// TIntegerLimits.
static_assert(!IntegerArgumentsCompile<TAllowEmpty, bool, int, bool, QString>);
// The decimal limits are a type of their own, so a fractional bound cannot be handed to the
// integer check and cut down to an int.
static_assert(!IntegerArgumentsCompile<TAllowEmpty, TFloatLimits>);

// Gives midnight at the start of the day. Tests add kNoon where they need a time of day that can
// be lost or kept.
TDateTime Day(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

// A window with a field and a field after it; message boxes are answered and recorded.
class Checks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The title matters: the caption of the message boxes is compared with it later.
        window.setWindowTitle(QStringLiteral("Картка"));
        auto* layout = new QVBoxLayout(&window);
        // The fields are children of the window, which deletes them; the raw pointers in the
        // fixture own nothing.
        edit = new TLazyEdit(&window);
        next = new TLazyEdit(&window);
        empty = new TLazyEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(next);
        layout->addWidget(empty);
        window.show();
        window.activateWindow();
        // A fatal failure in SetUp keeps the test body from running, so no focus expectation is
        // judged in a window that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }

    // Sets both text and focus before the check, so a focus found elsewhere afterwards was moved
    // by this very call. An accepted date should lead to next and an allowed empty entry to empty;
    // two different targets make the two outcomes distinguishable.
    bool Date(const QString& text, TDateTime* value, TAllowEmpty allowEmpty = TAllowEmpty::No,
              TClearTime clearTime = TClearTime::No, TSilent silent = TSilent::No)
    {
        edit->setText(text);
        edit->setFocus();
        return CheckDateEdit(&window, edit, value, allowEmpty, next, clearTime, empty, silent);
    }

    // The list grows over the whole test, so the tests compare its size before and after a call to
    // show that exactly one message, or none, was added.
    QStringList Messages() const { return answerer.Texts(); }

    QWidget window;
    TLazyEdit* edit = nullptr;
    TLazyEdit* next = nullptr;
    TLazyEdit* empty = nullptr;
    ModalAnswerer answerer;
};

} // namespace

TEST(Normalizers, ReplaceLooseSeparators)
{
    // An empty result means the text was refused. "1-2-19" becomes "1.2.19", whose 6 characters
    // are enough, while 5 are too few and 11 too many.
    EXPECT_EQ(NormalizeDateText(QStringLiteral("1-2-19")), QStringLiteral("1.2.19"));
    EXPECT_EQ(NormalizeDateText(QStringLiteral("01022019")), QString()) << "no separators";
    // This text has 10 characters, a length that a good date such as 01.02.2019 also has, so only
    // the third separator can be the reason for the refusal.
    EXPECT_EQ(NormalizeDateText(QStringLiteral("1/2/2019/5")), QString()) << "three separators";
    EXPECT_EQ(NormalizeDateText(QStringLiteral("01.02.20199")), QString()) << "11 characters";
    EXPECT_EQ(NormalizeDateText(QStringLiteral("1.2.1")), QString()) << "5 characters";
    EXPECT_EQ(NormalizeTimeText(QStringLiteral("9-5")), QStringLiteral("9:5"));
    EXPECT_EQ(NormalizeTimeText(QStringLiteral("9")), QString());
    EXPECT_EQ(NormalizeTimeText(QStringLiteral("9:5:3:1")), QString());
    EXPECT_EQ(NormalizeNumberText(QStringLiteral("12.5")), QStringLiteral("12,5"));
    // The leading minus stays a sign; only the space between the digits becomes the decimal comma.
    EXPECT_EQ(NormalizeNumberText(QStringLiteral("-1 5")), QStringLiteral("-1,5"));
    // Two separators are refused, so a number written with thousands groups is not accepted.
    EXPECT_EQ(NormalizeNumberText(QStringLiteral("1.000,5")), QString());
    EXPECT_EQ(NormalizeNumberText(QString()), QString());
}

TEST_F(Checks, DateIsWrittenBackInTheShortFormAndKeepsItsTimeOfDay)
{
    TDateTime value = Day(2000, 1, 1) + kNoon;
    // Only the day is replaced: noon on 1 January 2000 becomes noon on 1 February 2019. The
    // two-digit year 19 is read as 2019.
    EXPECT_TRUE(Date(QStringLiteral("1-2-19"), &value));
    EXPECT_EQ(edit->text(), QStringLiteral("01.02.2019"));
    EXPECT_DOUBLE_EQ(value, Day(2019, 2, 1) + kNoon);
    EXPECT_EQ(window.focusWidget(), next);

    value = Day(2000, 1, 1) + kNoon;
    EXPECT_TRUE(Date(QStringLiteral("1-2-19"), &value, TAllowEmpty::No, TClearTime::Yes));
    EXPECT_DOUBLE_EQ(value, Day(2019, 2, 1));

    // The value pointer may be null; the text is still checked, trimmed and written back.
    EXPECT_TRUE(Date(QStringLiteral(" 5.6.2020 "), nullptr));
    EXPECT_EQ(edit->text(), QStringLiteral("05.06.2020"));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(Checks, WrongDatesAreReportedAndTheFieldKeepsItsText)
{
    struct Case {
        QString text;
        QString message;
    };
    // The first four rows fail on their form, where NormalizeDateText returns nothing. The last
    // two have two separators and a fitting length, so they get past that step and fail only when
    // read as a date: February has no day 31, and "1..2019" has no month.
    const Case cases[] = {
        {QStringLiteral("01022019"), QStringLiteral("Невірний формат дати")},
        {QStringLiteral("1/2/2019/5"), QStringLiteral("Невірний формат дати")},
        {QStringLiteral("01.02.20199"), QStringLiteral("Невірний формат дати")},
        {QString(), QStringLiteral("Невірний формат дати")},
        {QStringLiteral("31.02.2019"), QStringLiteral("Невірна дата")},
        {QStringLiteral("1..2019"), QStringLiteral("Невірна дата")},
    };
    for (const Case& c : cases) {
        // A refused entry still changes the value. It goes from 2000-01-01 12:00 to 0.5, so a
        // caller that needs the old date after a failure must keep its own copy.
        TDateTime value = Day(2000, 1, 1) + kNoon;
        const qsizetype before = Messages().size();
        EXPECT_FALSE(Date(c.text, &value)) << c.text.toStdString();
        // Fatal on purpose: without a new message, the next line would compare the message of the
        // previous row, or call last() on an empty list.
        ASSERT_EQ(Messages().size(), before + 1) << c.text.toStdString();
        EXPECT_EQ(Messages().last(), c.message) << c.text.toStdString();
        EXPECT_EQ(edit->text(), c.text);
        EXPECT_DOUBLE_EQ(value, kNoon) << "only the time of day is left";
        EXPECT_EQ(window.focusWidget(), edit) << "the focus goes back to the wrong field";
    }
    EXPECT_EQ(answerer.Captions().last(), QStringLiteral("Картка"));
}

TEST_F(Checks, EmptyMaskedAndSilentDates)
{
    TDateTime value = Day(2000, 1, 1) + kNoon;
    // An allowed empty entry is a success that clears the day. The time of day goes as well only
    // with TClearTime::Yes, as the second call shows.
    EXPECT_TRUE(Date(QString(), &value, TAllowEmpty::Yes));
    EXPECT_DOUBLE_EQ(value, kNoon);
    EXPECT_EQ(window.focusWidget(), empty) << "an empty entry goes to the empty control";
    value = Day(2000, 1, 1) + kNoon;
    EXPECT_TRUE(Date(QString(), &value, TAllowEmpty::Yes, TClearTime::Yes));
    EXPECT_DOUBLE_EQ(value, 0.0);

    // A masked field showing only its template counts as empty.
    edit->SetEditMask(QStringLiteral("!99/99/9999;0; "));
    edit->clear();
    edit->setFocus();
    // Called directly because the helper would set a text and pass a control for empty entries.
    // With null in that place the focus falls back to next.
    EXPECT_TRUE(CheckDateEdit(&window, edit, &value, TAllowEmpty::Yes, next, TClearTime::No, nullptr, TSilent::No));
    EXPECT_EQ(window.focusWidget(), next);
    EXPECT_TRUE(Date(QStringLiteral("01.02.2019"), &value));
    EXPECT_EQ(edit->text(), QStringLiteral("01.02.2019"));
    // The mask is taken off so that the entries below are typed into a plain field again.
    edit->SetEditMask(QString());

    // Silent: no message, no focus change, success or not.
    EXPECT_FALSE(Date(QStringLiteral("31.02.2019"), &value, TAllowEmpty::No, TClearTime::No, TSilent::Yes));
    // The helper put the focus on edit just before this accepted call, so finding it there
    // afterwards shows that a silent date check does not move on to next. The silent time check
    // behaves differently.
    EXPECT_TRUE(Date(QStringLiteral("1.2.2019"), &value, TAllowEmpty::No, TClearTime::No, TSilent::Yes));
    EXPECT_EQ(window.focusWidget(), edit);
    EXPECT_TRUE(Messages().isEmpty());
    // Without a field the check returns false, even where an empty entry is allowed.
    EXPECT_FALSE(CheckDateEdit(&window, nullptr, &value, TAllowEmpty::Yes, next, TClearTime::No, nullptr, TSilent::No));
}

TEST_F(Checks, TimeIsWrittenBackInTheLongForm)
{
    TDateTime value = Day(2019, 2, 1) + kNoon;
    edit->setText(QStringLiteral("9-5"));
    EXPECT_TRUE(CheckTimeEdit(&window, edit, &value, TAllowEmpty::No, next, TClearDate::No, TSilent::No));
    // The hour keeps a single digit while minutes and seconds are padded to two, and missing
    // seconds are written as 00.
    EXPECT_EQ(edit->text(), QStringLiteral("9:05:00"));
    // Most times of day have no exact binary fraction, hence the tolerance. 1e-9 of a day is about
    // 0.09 milliseconds, far below the one second the field can show.
    EXPECT_NEAR(value, Day(2019, 2, 1) + EncodeTime(9, 5, 0, 0), 1e-9);
    EXPECT_EQ(window.focusWidget(), next);

    edit->setText(QStringLiteral("9:5:3"));
    EXPECT_TRUE(CheckTimeEdit(&window, edit, &value, TAllowEmpty::No, nullptr, TClearDate::Yes, TSilent::No));
    EXPECT_NEAR(value, EncodeTime(9, 5, 3, 0), 1e-9) << "day 0";

    // No separator and three separators are both errors of form. "25:00" below has the right form
    // and fails only as a time, which gives the other message.
    for (const QString& text : {QStringLiteral("9"), QStringLiteral("9:5:3:1")}) {
        edit->setText(text);
        EXPECT_FALSE(CheckTimeEdit(&window, edit, &value, TAllowEmpty::No, next, TClearDate::No, TSilent::No));
        EXPECT_EQ(Messages().last(), QStringLiteral("Невірний формат часу"));
    }
    edit->setText(QStringLiteral("25:00"));
    EXPECT_FALSE(CheckTimeEdit(&window, edit, &value, TAllowEmpty::No, next, TClearDate::No, TSilent::No));
    EXPECT_EQ(Messages().last(), QStringLiteral("Невірний час"));
    EXPECT_EQ(edit->text(), QStringLiteral("25:00"));

    // Silent still moves the focus on after an accepted entry.
    edit->setFocus();
    edit->clear();
    const qsizetype shown = Messages().size();
    // Here the focus does move to next although the check is silent; only the messages are
    // suppressed. Keep this difference from the date check when changing either of them.
    EXPECT_TRUE(CheckTimeEdit(&window, edit, &value, TAllowEmpty::Yes, next, TClearDate::No, TSilent::Yes));
    EXPECT_EQ(window.focusWidget(), next);
    edit->setText(QStringLiteral("x"));
    EXPECT_FALSE(CheckTimeEdit(&window, edit, &value, TAllowEmpty::No, next, TClearDate::No, TSilent::Yes));
    EXPECT_EQ(Messages().size(), shown);
}

TEST_F(Checks, Integers)
{
    struct Case {
        QString text;
        bool accepted;
        QString message;   // shown when refused
        QString written;   // when accepted
        int value;
    };
    // A minus is accepted only in front, and a plus or a comma not at all. 2147483648 is one more
    // than the largest 32-bit int, so its form is right but the number is not. A lone "-" and an
    // empty text also count as wrong numbers here, whereas the decimal check reports an empty text
    // as a wrong format.
    const Case cases[] = {
        {QStringLiteral("-5"), true, {}, QStringLiteral("-5"), -5},
        {QStringLiteral(" 007 "), true, {}, QStringLiteral("7"), 7},
        {QStringLiteral("5-"), false, QStringLiteral("Невірний формат числа"), {}, 0},
        {QStringLiteral("+5"), false, QStringLiteral("Невірний формат числа"), {}, 0},
        {QStringLiteral("1,5"), false, QStringLiteral("Невірний формат числа"), {}, 0},
        {QStringLiteral("2147483648"), false, QStringLiteral("Невірне число"), {}, 0},
        {QStringLiteral("-"), false, QStringLiteral("Невірне число"), {}, 0},
        {QString(), false, QStringLiteral("Невірне число"), {}, 0},
    };
    for (const Case& c : cases) {
        // 99 is no row's expected result, so the 0 found after a refusal shows that the check
        // wrote it.
        int value = 99;
        edit->setText(c.text);
        const qsizetype before = Messages().size();
        EXPECT_EQ(CheckIntegerEdit(&window, edit, QString(), &value, TAllowEmpty::No, next), c.accepted) << c.text.toStdString();
        EXPECT_EQ(value, c.value) << c.text.toStdString();
        if (c.accepted) {
            EXPECT_EQ(edit->text(), c.written);
            EXPECT_EQ(Messages().size(), before);
        } else {
            ASSERT_EQ(Messages().size(), before + 1) << c.text.toStdString();
            EXPECT_EQ(Messages().last(), c.message) << c.text.toStdString();
            EXPECT_EQ(edit->text(), c.text);
        }
    }
    int value = 0;
    edit->setText(QStringLiteral("7"));
    // The pattern shapes only the text written back: "%.3d" asks for at least three digits, so 7
    // is shown as 007.
    EXPECT_TRUE(CheckIntegerEdit(&window, edit, QStringLiteral("%.3d"), &value, TAllowEmpty::No, nullptr));
    EXPECT_EQ(edit->text(), QStringLiteral("007"));
    edit->clear();
    EXPECT_TRUE(CheckIntegerEdit(&window, edit, QString(), &value, TAllowEmpty::Yes, next));
    EXPECT_EQ(window.focusWidget(), next);
}

TEST_F(Checks, BoundsAndZero)
{
    const QString low = QStringLiteral("Замале"), high = QStringLiteral("Завелике"), zero = QStringLiteral("Нуль");
    int value = 0;
    // The bounds stay at 1 and 10 while the switches vary. Designated initializers must follow the
    // order in which the members of the limits type are declared, so reordering that type breaks
    // this call.
    auto check = [&](const QString& text, bool minInclusive, bool maxInclusive, bool checkZero) {
        edit->setText(text);
        return CheckIntegerEdit(&window, edit, QString(), &value, TAllowEmpty::No, nullptr,
                                {.CheckMin = true,
                                 .MinValue = 1,
                                 .MinInclusive = minInclusive,
                                 .MinMessage = low,
                                 .CheckMax = true,
                                 .MaxValue = 10,
                                 .MaxInclusive = maxInclusive,
                                 .MaxMessage = high,
                                 .CheckZero = checkZero,
                                 .ZeroMessage = zero});
    };
    EXPECT_TRUE(check(QStringLiteral("1"), true, true, false));
    // An exclusive bound refuses the bound itself: 1 is accepted with MinInclusive and too small
    // without it. The same holds for 10 at the upper end.
    EXPECT_FALSE(check(QStringLiteral("1"), false, true, false));
    EXPECT_EQ(Messages().last(), low);
    EXPECT_TRUE(check(QStringLiteral("10"), true, true, false));
    EXPECT_FALSE(check(QStringLiteral("10"), true, false, false));
    EXPECT_EQ(Messages().last(), high);
    // 0 breaks two rules at once, being zero and below 1. The zero message has to win, so the
    // order of the two tests inside the check matters.
    EXPECT_FALSE(check(QStringLiteral("0"), true, true, true));
    EXPECT_EQ(Messages().last(), zero) << "zero before the lower bound";
    EXPECT_EQ(value, 0);

    double number = 0;
    edit->setText(QStringLiteral("0,5"));
    // 0.5 is exact in binary, so the entry equals the bound and is refused only because the bound
    // is exclusive.
    EXPECT_FALSE(CheckFloatEdit(&window, edit, QString(), &number, TAllowEmpty::No, nullptr,
                                {.CheckMin = true, .MinValue = 0.5, .MinInclusive = false, .MinMessage = low}));
    EXPECT_EQ(Messages().last(), low);
}

TEST_F(Checks, Decimals)
{
    double value = 9;
    edit->setText(QStringLiteral("12.5"));
    EXPECT_TRUE(CheckFloatEdit(&window, edit, QString(), &value, TAllowEmpty::No, next));
    EXPECT_EQ(edit->text(), QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(value, 12.5);
    EXPECT_EQ(window.focusWidget(), next);

    edit->setText(QStringLiteral("-3"));
    // The pattern is written in printf style with a point, yet the field gets a decimal comma:
    // "-3,00".
    EXPECT_TRUE(CheckFloatEdit(&window, edit, QStringLiteral("%.2f"), &value, TAllowEmpty::No, nullptr));
    EXPECT_EQ(edit->text(), QStringLiteral("-3,00"));
    // A pattern that does not fit its argument is the caller's error, not a wrong entry.
    EXPECT_THROW(CheckFloatEdit(&window, edit, QStringLiteral("%d"), &value, TAllowEmpty::No, nullptr), EConvertError);

    struct Case {
        QString text;
        QString message;
    };
    // The first two rows give nothing in NormalizeNumberText and are errors of form. "-" and "1-2"
    // get through it and fail when converted.
    const Case refused[] = {
        {QStringLiteral("1.000,5"), QStringLiteral("Невірний формат числа")},
        {QString(), QStringLiteral("Невірний формат числа")},
        {QStringLiteral("-"), QStringLiteral("Невірне число")},
        {QStringLiteral("1-2"), QStringLiteral("Невірне число")},
    };
    for (const Case& c : refused) {
        // Set anew for each row, so that a 0.0 left by the previous refusal cannot pass for the
        // result of this one.
        value = 9;
        edit->setText(c.text);
        EXPECT_FALSE(CheckFloatEdit(&window, edit, QString(), &value, TAllowEmpty::No, nullptr)) << c.text.toStdString();
        EXPECT_EQ(Messages().last(), c.message) << c.text.toStdString();
        EXPECT_EQ(value, 0.0);
        EXPECT_EQ(edit->text(), c.text);
    }
}

// A field that tells what it is (the label naming it, else its hint) is named under every message
// of its check, an empty required one says that it is missing, and the focus goes back to it.
TEST_F(Checks, NamedFieldsAreNamedUnderTheirMessages)
{
    // The ampersand marks the shortcut letter and the colon ends the caption; neither may appear
    // in the name shown, which is «Кількість аркушів».
    auto* label = new QLabel(QStringLiteral("&Кількість аркушів:"), &window);
    window.layout()->addWidget(label);
    using Check = std::function<bool()>;
    TDateTime value = 0;
    int number = 0;
    double decimal = 0;
    // The four checks take different arguments. Wrapping them in one signature lets a single table
    // mix them, and leaving out the silent switch lets their messages appear.
    const Check date = [&] { return CheckDateEdit(&window, edit, &value, TAllowEmpty::No, next, TClearTime::No); };
    const Check time = [&] { return CheckTimeEdit(&window, edit, &value, TAllowEmpty::No, next, TClearDate::No); };
    const Check integer = [&] { return CheckIntegerEdit(&window, edit, QString(), &number, TAllowEmpty::No, next); };
    const Check real = [&] { return CheckFloatEdit(&window, edit, QString(), &decimal, TAllowEmpty::No, next); };
    struct Case {
        const char* name;
        QString hint;
        bool byLabel;
        QString text;
        Check check;
        QString message;
        QString detail;
    };
    const QString day = QStringLiteral("Дата реєстрації"), hour = QStringLiteral("Час реєстрації");
    // The detail depends on text and name. An empty or blank entry gives the "not filled in"
    // sentence, any other wrong entry just names the field, and a field with neither label nor
    // hint gives no detail. In the last row both are present and the label wins over the hint,
    // which there describes a shortcut rather than the field.
    const Case cases[] = {
        {"an empty date", day, false, QString(), date, QStringLiteral("Невірний формат дати"),
         QStringLiteral("Не заповнено поле «Дата реєстрації».")},
        {"an empty time", hour, false, QStringLiteral("  "), time, QStringLiteral("Невірний формат часу"),
         QStringLiteral("Не заповнено поле «Час реєстрації».")},
        {"hours alone", hour, false, QStringLiteral("14"), time, QStringLiteral("Невірний формат часу"),
         QStringLiteral("Поле «Час реєстрації».")},
        {"an empty count named by its label", QString(), true, QString(), integer, QStringLiteral("Невірне число"),
         QStringLiteral("Не заповнено поле «Кількість аркушів».")},
        {"an empty decimal", QStringLiteral("Сума"), false, QString(), real, QStringLiteral("Невірний формат числа"),
         QStringLiteral("Не заповнено поле «Сума».")},
        {"a wrong date", day, false, QStringLiteral("1/2/2019/5"), date, QStringLiteral("Невірний формат дати"),
         QStringLiteral("Поле «Дата реєстрації».")},
        {"a field that tells nothing", QString(), false, QString(), date, QStringLiteral("Невірний формат дати"), QString()},
        {"a hint beside the label naming it", QStringLiteral("Ctrl+Shift+T – фільтр за терміном реєстрації"), true,
         QStringLiteral("1/2/2019/5"), date, QStringLiteral("Невірний формат дати"), QStringLiteral("Поле «Кількість аркушів».")},
    };
    for (const Case& c : cases) {
        edit->setToolTip(c.hint);
        // Hint and buddy are set on every pass, null included, so a name from one row does not
        // leak into the next.
        label->setBuddy(c.byLabel ? edit : nullptr);
        edit->setText(c.text);
        // The focus starts on another field; otherwise finding it on edit afterwards would not
        // show that the check brought it back.
        next->setFocus();
        const qsizetype before = Messages().size();
        EXPECT_FALSE(c.check()) << c.name;
        ASSERT_EQ(Messages().size(), before + 1) << c.name;
        EXPECT_EQ(Messages().last(), c.message) << c.name;
        EXPECT_EQ(answerer.Details().last(), c.detail) << c.name;
        EXPECT_EQ(window.focusWidget(), edit) << c.name;
    }
    // An optional field left empty is no error, named or not.
    edit->setToolTip(hour);
    edit->clear();
    const qsizetype before = Messages().size();
    EXPECT_TRUE(CheckTimeEdit(&window, edit, &value, TAllowEmpty::Yes, next, TClearDate::No));
    EXPECT_TRUE(CheckIntegerEdit(&window, edit, QString(), &number, TAllowEmpty::Yes, next));
    EXPECT_EQ(Messages().size(), before);
}

TEST(EditPopupMenu, OwnMenusStayAndCheckedCombosGetNone)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* group = new TLazyGroupBox(&form);
    // Nested one level deeper than the others, so the assignment has to walk into containers and
    // not just over the form's direct children.
    auto* inGroup = new TLazyEdit(group);
    auto* own = new TLazyEdit(&form);
    auto* memo = new TLazyMemo(&form);
    auto* combo = new TLazyComboBox(&form);
    auto* checked = new TLazyCheckedComboBox(&form);
    for (QWidget* w : std::initializer_list<QWidget*>{group, own, memo, combo, checked})
        layout->addWidget(w);
    QMenu editMenu, ownMenu;
    SetControlPopupMenu(own, &ownMenu);

    // The edit menu is shared by the whole program. It is saved here and put back before the
    // expectations, so later tests do not meet a pointer to this test's local menu.
    QMenu* const previous = GetEditPopupMenu();
    SetEditPopupMenu(nullptr);
    AssignEditPopupMenu(&form);
    EXPECT_EQ(GetControlPopupMenu(inGroup), nullptr) << "no edit menu: the control's own";
    SetEditPopupMenu(&editMenu);
    AssignEditPopupMenu(&form);
    SetEditPopupMenu(previous);

    EXPECT_EQ(GetControlPopupMenu(inGroup), &editMenu);
    EXPECT_EQ(GetControlPopupMenu(memo), &editMenu);
    EXPECT_EQ(GetControlPopupMenu(combo), &editMenu);
    // The editor inside a combo box is a child widget too, so the walk must leave it out.
    EXPECT_EQ(GetControlPopupMenu(combo->lineEdit()), nullptr) << "the combo box shows it, not its editor";
    EXPECT_EQ(GetControlPopupMenu(own), &ownMenu);
    EXPECT_EQ(GetControlPopupMenu(checked), nullptr);
    // With this policy Qt emits customContextMenuRequested instead of opening the line edit's
    // built-in menu, which is what lets the assigned menu appear.
    EXPECT_EQ(inGroup->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST(ProgressBarDirect, IgnoresEverythingWithoutABar)
{
    TProgressBarDirect holder;
    // Values set without a bar are dropped, not stored for later: both getters return 0
    // afterwards, and the maximum is set again once a bar is there.
    holder.SetMax(200);
    holder.SetPosition(5);
    holder.SetVisible(true);
    EXPECT_FALSE(holder.IsAssigned());
    EXPECT_EQ(holder.GetMax(), 0);
    EXPECT_EQ(holder.GetPosition(), 0);

    // The test owns the bar and the holder only refers to it, so the bar can be destroyed while
    // the holder lives on.
    auto bar = std::make_unique<QProgressBar>();
    holder.SetProgressBar(bar.get());
    holder.SetMax(200);
    // A new QProgressBar starts at -1, one below its minimum. Setting 0 first makes the step of
    // one end at 1.
    holder.SetPosition(0);
    holder.SetPosition(holder.GetPosition() + 1);
    EXPECT_EQ(holder.GetMax(), 200);
    EXPECT_EQ(holder.GetPosition(), 1);
    bar.reset();
    EXPECT_FALSE(holder.IsAssigned()) << "a destroyed bar is no bar";
    // Nothing is expected in words here; the call just has to do nothing now that the bar is gone.
    holder.SetPosition(2);
}
