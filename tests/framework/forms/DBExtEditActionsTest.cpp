// The case and keyboard-layout actions: what they do to a selection, and what they leave alone
// (the clipboard, an empty selection, a read-only edit).
#include "framework/forms/DBExtEditActions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

// One row of the recoding table: text typed under layout from must read as expected once recoded
// to layout to. The strings are UTF-16 literals, so Cyrillic letters reach QString without
// depending on an 8-bit encoding.
struct RecodeCase {
    const char16_t* text;
    int from;
    int to;
    const char16_t* expected;
};

class Recoding : public ::testing::TestWithParam<RecodeCase> {};

QString Q(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace

TEST_P(Recoding, FollowsTheLayoutTable)
{
    const RecodeCase c = GetParam();
    EXPECT_EQ(RecodeKeyboardLayout(Q(c.text), c.from, c.to), Q(c.expected));
}

using namespace rz::editactions;

// The layouts meet at the physical key. The keys g h b d s n carry п р и в і т in Ukrainian, while
// Russian has ы on the s key, so the first two rows differ in the fifth letter only. Punctuation
// moves too: in the sixth row the Russian comma shares its key with the question mark, hence "12,"
// becomes "12?".
INSTANTIATE_TEST_SUITE_P(Table, Recoding,
    ::testing::Values(
        RecodeCase{u"ghbdsn", lcEnglish, lcUkrainian, u"привіт"},
        RecodeCase{u"ghbdsn", lcEnglish, lcRussian, u"привыт"},
        RecodeCase{u"привіт", lcUkrainian, lcEnglish, u"ghbdsn"},
        RecodeCase{u"s]'S}\"", lcEnglish, lcUkrainian, u"іїєІЇЄ"},
        RecodeCase{u"s]'", lcEnglish, lcRussian, u"ыъэ"},
        // Digits and blanks stay; each position is recoded once (ю from . is not recoded again).
        RecodeCase{u"Ыфв 12, ю.", lcRussian, lcEnglish, u"Sad 12? ./"},
        RecodeCase{u"~`", lcEnglish, lcUkrainian, u"₴'"}));

// Cyrillic letters and digits pass through unchanged in both cases. The last line swaps each Latin
// letter on its own, so aBc becomes AbC while Тт1 stays.
TEST(EditCase, OnlyLatinLettersChange)
{
    EXPECT_EQ(UpperCaseLatin(QStringLiteral("Текст abc")), QStringLiteral("Текст ABC"));
    EXPECT_EQ(LowerCaseLatin(QStringLiteral("ТЕКСТ ABC")), QStringLiteral("ТЕКСТ abc"));
    EXPECT_EQ(ChangeCaseLatin(QStringLiteral("aBc Тт1")), QStringLiteral("AbC Тт1"));
}

// Gives each test a real, active window holding both kinds of edit, because the actions work on
// the edit that has the focus. The edits and the layout are children of the window and go with it.
class EditActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        layout = new QVBoxLayout(&window);
        line = new QLineEdit(&window);
        plain = new QPlainTextEdit(&window);
        layout->addWidget(line);
        layout->addWidget(plain);
        window.show();
        window.activateWindow();
        // A widget becomes the application's focus widget only in an active window; without this
        // wait setFocus would merely be remembered and the actions would find no edit. A failed
        // assertion here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The clipboard is shared with the whole desktop, so its text is put aside and replaced by
        // a marker. An action that rewrote the selection by way of copy and paste would destroy
        // the marker.
        savedClipboard = QApplication::clipboard()->text();
        QApplication::clipboard()->setText(QStringLiteral("буфер користувача"));
    }
    void TearDown() override { QApplication::clipboard()->setText(savedClipboard); }

    QWidget window;
    QVBoxLayout* layout = nullptr;
    QLineEdit* line = nullptr;
    QPlainTextEdit* plain = nullptr;
    QString savedClipboard;
};

TEST_F(EditActions, RewriteTheSelectionInPlaceAndUndoTakesItBack)
{
    line->setText(QStringLiteral("Ми ghbdsn ok"));
    line->setFocus();
    // "Ми " takes positions 0 to 2, so start 3 and length 6 select exactly ghbdsn and leave the
    // words on both sides as a check.
    line->setSelection(3, 6);
    TEditDecodeEngToUkr action;
    EXPECT_EQ(action.text(), QStringLiteral("Англійська -> Українська"));
    EXPECT_EQ(action.toolTip(), QStringLiteral("Декодувати український текст, набраний англійськими літерами"));
    EXPECT_TRUE(action.shortcut().isEmpty());
    action.trigger();
    EXPECT_EQ(line->text(), QStringLiteral("Ми привіт ok"));
    // The rewritten text must stay selected, so that another action can follow on the same words.
    EXPECT_EQ(line->selectedText(), QStringLiteral("привіт"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("буфер користувача"));
    // One undo has to bring back the whole text, so the replacement must form a single undo step.
    // setText clears the undo history, which leaves the action as the only thing to take back.
    line->undo();
    EXPECT_EQ(line->text(), QStringLiteral("Ми ghbdsn ok"));

    plain->setPlainText(QStringLiteral("Текст abc"));
    plain->setFocus();
    plain->selectAll();
    TEditUpperCase upper;
    upper.trigger();
    EXPECT_EQ(plain->toPlainText(), QStringLiteral("Текст ABC"));
    plain->undo();
    EXPECT_EQ(plain->toPlainText(), QStringLiteral("Текст abc"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("буфер користувача"));
}

TEST_F(EditActions, NothingHappensWithoutSelectionOnReadOnlyOrUnfocusedEdits)
{
    const std::unique_ptr<TEditAction> actions[] = {
        std::make_unique<TEditUpperCase>(), std::make_unique<TEditLowerCase>(), std::make_unique<TEditChangeCase>(),
        std::make_unique<TEditDecodeRusToEng>(), std::make_unique<TEditDecodeRusToUkr>(),
        std::make_unique<TEditDecodeEngToRus>(), std::make_unique<TEditDecodeEngToUkr>(),
        std::make_unique<TEditDecodeUkrToRus>(), std::make_unique<TEditDecodeUkrToEng>()};

    line->setText(QStringLiteral("abc"));
    line->setFocus();
    // The caret stands between a and b, where any text inserted by mistake would show up inside
    // abc.
    line->setCursorPosition(1);
    for (const auto& a : actions)
        a->trigger();
    EXPECT_EQ(line->text(), QStringLiteral("abc")) << "no selection: nothing pasted at the caret";

    line->setReadOnly(true);
    // A read-only edit can still hold a selection, so here it is the read-only state alone that
    // must stop the nine actions.
    line->selectAll();
    for (const auto& a : actions)
        a->trigger();
    EXPECT_EQ(line->text(), QStringLiteral("abc"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("буфер користувача"));

    // An action bound to another control leaves the focused edit alone.
    line->setReadOnly(false);
    line->selectAll();
    TEditUpperCase bound;
    // The focus and the selection are in line, but the action is bound to plain: Execute answers
    // false and must not fall back to the focused edit. Bound to line, the same action answers
    // true and rewrites it.
    bound.SetControl(plain);
    EXPECT_FALSE(bound.Execute());
    EXPECT_EQ(line->text(), QStringLiteral("abc"));
    bound.SetControl(line);
    EXPECT_TRUE(bound.Execute());
    EXPECT_EQ(line->text(), QStringLiteral("ABC"));
}

// Each of the nine commands carries its own caption and makes its own change of the selection.
TEST_F(EditActions, EachCommandHasItsCaptionAndItsRewriting)
{
    // Holding a unique_ptr makes a row movable but not copyable, which is why the loop below takes
    // the rows by reference.
    struct Case {
        std::unique_ptr<TEditAction> action;
        const char* caption;
        const char* typed;
        const char* rewritten;
    };
    // Mixed case in "aB" tells the three case commands apart: AB, ab and Ab. With "ab",
    // upper-casing and swapping would give the same result. The layout rows use the s key, which
    // is ы in Russian and і in Ukrainian.
    Case cases[] = {
        {std::make_unique<TEditUpperCase>(), "Усі прописні", "aB", "AB"},
        {std::make_unique<TEditLowerCase>(), "Усі рядкові", "aB", "ab"},
        {std::make_unique<TEditChangeCase>(), "Змінити регістр", "aB", "Ab"},
        {std::make_unique<TEditDecodeRusToEng>(), "Російська -> Англійська", "ы", "s"},
        {std::make_unique<TEditDecodeRusToUkr>(), "Російська -> Українська", "ы", "і"},
        {std::make_unique<TEditDecodeEngToRus>(), "Англійська -> Російська", "s", "ы"},
        {std::make_unique<TEditDecodeEngToUkr>(), "Англійська -> Українська", "s", "і"},
        {std::make_unique<TEditDecodeUkrToRus>(), "Українська -> Російська", "і", "ы"},
        {std::make_unique<TEditDecodeUkrToEng>(), "Українська -> Англійська", "і", "s"},
    };
    line->setFocus();
    for (Case& c : cases) {
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.caption));
        line->setText(QString::fromUtf8(c.typed));
        // setText drops the selection, so it has to be made anew for each command.
        line->selectAll();
        c.action->trigger();
        EXPECT_EQ(line->text(), QString::fromUtf8(c.rewritten)) << c.caption;
    }
}
