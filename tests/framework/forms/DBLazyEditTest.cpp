// The entry controls: focus colour, Enter to the next field, overwrite mode, the apostrophe
// sequence, read-only check box, padded group-box caption and its least size, splitter grab bar,
// checked combo box, the drop-down list made so from the start.
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/TypedChanges.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A shown, active top-level window, so that focus and keys behave as on screen.
void ShowActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    // An ASSERT in a helper returns only from the helper: the test is marked failed but goes on
    // with its next line.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void Focus(QWidget* w)
{
    // A widget gets the real keyboard focus only inside the active window, so ShowActive has to
    // come before this.
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(w->hasFocus());
}

// The insert mode is process-wide: each test that switches it switches it back.
void EnsureInsertMode(bool insert, QWidget* edit)
{
    // The Insert key is the switch, so it is pressed only when the mode differs; an unconditional
    // press would flip a mode that was already right. The edit has to be able to receive keys at
    // this point.
    if (GetInsertMode() != insert)
        QTest::keyClick(edit, Qt::Key_Insert);
    ASSERT_EQ(GetInsertMode(), insert);
}

// The quote key pressed while Ctrl is held down (no Ctrl key event of its own in between).
void CtrlQuote(QWidget* w, int key = Qt::Key_Apostrophe)
{
    // The event carries the key's character as its text as well, so 0x27 gives an apostrophe and
    // 0x0404 gives Є, as a real keyboard layout would.
    const QString text(QChar(static_cast<char16_t>(key)));
    // QTest::keyClick with a modifier sends press and release events for Ctrl too, so the two
    // events are built by hand and sent synchronously.
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier, text);
    QApplication::sendEvent(w, &release);
}

struct Form : QDialog {
    QVBoxLayout* layout = new QVBoxLayout(this);
    template <typename W>
    W* Add()
    {
        // The form is the parent and deletes the control. Qt's tab order follows the order of
        // creation, so the order of Add calls in a test is also the order in which Enter walks the
        // controls.
        auto* w = new W(this);
        layout->addWidget(w);
        return w;
    }
};

} // namespace

TEST(LazyControls, FocusColourComesFromTheSwitchAtConstruction)
{
    // Colour and switch are process-wide, so the old values are kept and put back for the tests
    // that follow.
    const QColor oldColor = GetActiveEditorColor();
    const bool oldMark = GetMarkActiveEditor();
    Form form;
    auto* before = form.Add<TLazyEdit>();
    SetActiveEditorColor(Qt::yellow);
    SetMarkActiveEditor(true);
    auto* after = form.Add<TLazyEdit>();
    auto* memo = form.Add<TLazyMemo>();
    // The old values return before the window is shown, so a yellow background later can only come
    // from what the control took when it was constructed.
    SetActiveEditorColor(oldColor);
    SetMarkActiveEditor(oldMark);
    ShowActive(&form);

    // The plain colour has to be read before this edit gets the focus, since afterwards its
    // palette holds the marking colour.
    const QColor plain = after->palette().color(QPalette::Base);
    Focus(after);
    EXPECT_EQ(after->palette().color(QPalette::Base), QColor(Qt::yellow));
    // Moving the focus checks both halves at once: the control left gets its plain colour back and
    // the one entered is marked.
    Focus(memo);
    EXPECT_EQ(after->palette().color(QPalette::Base), plain);
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(Qt::yellow));
    Focus(before);
    EXPECT_EQ(before->palette().color(QPalette::Base), plain) << "created before the switch";
    EXPECT_EQ(memo->palette().color(QPalette::Base), plain);
}

// The focus colour and its switch set on one control after it was made hold for that control,
// whatever kind of entry it is.
template <class Entry> void expectOwnFocusColour(const char* kind)
{
    SCOPED_TRACE(kind);
    const QColor oldColor = GetActiveEditorColor();
    const bool oldMark = GetMarkActiveEditor();
    // With yellow switched on for everyone, red on the first control shows that its own colour
    // wins, and a plain second control shows that its own switch wins.
    SetActiveEditorColor(Qt::yellow);
    SetMarkActiveEditor(true);
    Form form;
    auto* coloured = form.Add<Entry>();
    auto* switchedOff = form.Add<Entry>();
    SetActiveEditorColor(oldColor);
    SetMarkActiveEditor(oldMark);
    // Both setters run after construction and before the first focus, so the controls must not
    // rely only on the values they were constructed with.
    coloured->SetFocusedBGColor(Qt::red);
    switchedOff->SetChangeFocusedBGColor(false);
    ShowActive(&form);
    // Taken from the control that is never marked and before any focus change made here, so it
    // serves as the unmarked reference.
    const QColor plain = switchedOff->palette().color(QPalette::Base);
    Focus(coloured);
    EXPECT_EQ(coloured->palette().color(QPalette::Base), QColor(Qt::red)) << "its own colour";
    Focus(switchedOff);
    EXPECT_EQ(switchedOff->palette().color(QPalette::Base), plain) << "switched off for it";
}

TEST(LazyControls, FocusColourSetOnOneControlHoldsForIt)
{
    // Each entry class is run through the same template; the name passed goes into the trace, so a
    // failure tells which kind broke.
    expectOwnFocusColour<TLazyEdit>("edit");
    expectOwnFocusColour<TLazyMemo>("memo");
    expectOwnFocusColour<TLazyComboBox>("combo box");
    expectOwnFocusColour<TLazyCheckedComboBox>("checked combo box");
}

TEST(LazyControls, EnterMovesToTheNextControlOfTheTopForm)
{
    Form form;
    // The first edit sits on a form embedded in the window.
    auto* inner = form.Add<QWidget>();
    auto* innerLayout = new QVBoxLayout(inner);
    // The parent is the inner widget, not the form, so a search limited to the edit's own parent
    // would find no next control.
    auto* first = new TLazyEdit(inner);
    innerLayout->addWidget(first);
    auto* label = form.Add<QLabel>();
    // A QLabel takes no focus by default, so Enter in the first edit has to pass over it and land
    // on the combo box.
    label->setText(QStringLiteral("без фокуса"));
    auto* combo = form.Add<TLazyComboBox>();
    auto* check = form.Add<TLazyCheckBox>();
    auto* memo = form.Add<TLazyMemo>();
    auto* last = form.Add<TLazyEdit>();
    auto* ok = form.Add<QPushButton>();
    // A QDialog clicks its default button when an Enter key reaches it unhandled. The spy
    // therefore counts each Enter that a control let through.
    ok->setDefault(true);
    QSignalSpy clicks(ok, &QPushButton::clicked);
    ShowActive(&form);

    Focus(first);
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(combo->hasFocus());
    // The keypad key has its own code, Key_Enter rather than Key_Return, and must move the focus
    // in the same way.
    QTest::keyClick(combo, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(check->hasFocus());
    QTest::keyClick(check, Qt::Key_Return);
    EXPECT_TRUE(memo->hasFocus());
    // With returns not wanted the memo treats Enter like a single-line edit. The empty text
    // checked below shows that no line break was inserted before the focus moved.
    memo->SetWantReturns(false);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_TRUE(last->hasFocus());
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_EQ(clicks.count(), 0) << "Enter that moved on never reaches the default button";
}

TEST(LazyControls, EnterStaysWhenVetoedOrWhenTheNamedControlCannotTakeIt)
{
    Form form;
    auto* edit = form.Add<TLazyEdit>();
    auto* next = form.Add<TLazyEdit>();
    auto* disabled = form.Add<TLazyEdit>();
    disabled->setEnabled(false);
    auto* ok = form.Add<QPushButton>();
    ok->setDefault(true);
    QSignalSpy clicks(ok, &QPushButton::clicked);
    ShowActive(&form);
    Focus(edit);

    // The handler answers through its reference argument. The veto keeps the focus in place, and
    // the Enter is still used up, as the click count at the end shows.
    edit->OnCanSetNextControl = [](QObject*, bool& canSet) { canSet = false; };
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(edit->hasFocus());

    // The veto is removed first, otherwise the cases below would pass without the named control
    // ever being considered.
    edit->OnCanSetNextControl = nullptr;
    edit->OnGetNextControl = [disabled](QObject*, QWidget*& n) { n = disabled; };
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(edit->hasFocus());

    // Setting the reference to null means that there is nowhere to go. An enabled edit follows in
    // the tab order, so a fallback would be noticed.
    edit->OnGetNextControl = [](QObject*, QWidget*& n) { n = nullptr; };
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(edit->hasFocus()) << "no fallback to the tab order";

    // The button takes the focus from the very Enter that is being handled, and that key must not
    // click it as well.
    edit->OnGetNextControl = [ok](QObject*, QWidget*& n) { n = ok; };
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(ok->hasFocus());
    EXPECT_EQ(clicks.count(), 0);

    // Without the focus the edit does not move it (a window calling after a lookup, say).
    edit->OnGetNextControl = [next](QObject*, QWidget*& n) { n = next; };
    // The focus is on the button now. If the call ignored that, the focus would jump to the second
    // edit named by the handler.
    edit->GoToNextControl();
    EXPECT_TRUE(ok->hasFocus());
}

TEST(LazyControls, MemoEnterBreaksTheLineUnlessShiftOrCtrlIsHeld)
{
    Form form;
    auto* memo = form.Add<TLazyMemo>();
    auto* next = form.Add<TLazyEdit>();
    ShowActive(&form);
    Focus(memo);
    QTest::keyClicks(memo, QStringLiteral("ab"));
    // A new memo takes a plain Enter as text, in contrast to the one whose returns were switched
    // off.
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ab\n"));
    EXPECT_TRUE(memo->hasFocus());
    for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::ShiftModifier}) {
        // Each pass starts from the memo again because the pass before moved the focus away. The
        // text stays at its single line break through both modifiers.
        Focus(memo);
        QTest::keyClick(memo, Qt::Key_Return, modifier);
        EXPECT_TRUE(next->hasFocus());
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("ab\n"));
    }
}

TEST(LazyControls, OverwriteModeReplacesTheCharacterAfterTheCaret)
{
    Form form;
    auto* edit = form.Add<TLazyEdit>();
    auto* memo = form.Add<TLazyMemo>();
    auto* masked = form.Add<TLazyEdit>();
    ShowActive(&form);
    Focus(edit);
    // The mode may have been left either way, so it is brought to insert before the switch itself
    // is tested.
    EnsureInsertMode(true, edit);

    QTest::keyClick(edit, Qt::Key_Insert);   // one edit switches every edit and memo
    EXPECT_FALSE(GetInsertMode());
    edit->setText(QStringLiteral("abc"));
    edit->setCursorPosition(0);
    // The caret stands before "a", so typing replaces that letter and moves on: "abc" becomes
    // "xbc" with the caret at 1.
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(edit->text(), QStringLiteral("xbc"));
    // Backspace still deletes in overwrite mode: the x goes and nothing takes its place, leaving
    // "bc".
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("bc"));
    // Position 2 is the end of "bc". There is no character to replace, so typing there has to
    // lengthen the text.
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_D);
    EXPECT_EQ(edit->text(), QStringLiteral("bcd")) << "appended at the end";

    memo->setPlainText(QStringLiteral("abc"));
    Focus(memo);
    // The memo received no Insert key itself; that it overwrites here shows that the mode is
    // shared with the edit.
    memo->moveCursor(QTextCursor::Start);
    QTest::keyClick(memo, Qt::Key_Y);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ybc"));

    // A masked edit keeps the mask's own typing.
    masked->SetEditMask(QStringLiteral("!99/99/9999;0; "));
    masked->setText(QStringLiteral("01.02.2019"));
    Focus(masked);
    masked->setCursorPosition(0);
    // Only the first digit changes, from 0 to 3, and the rest keeps its place. Removing a further
    // character as a plain edit does would disturb the date.
    QTest::keyClick(masked, Qt::Key_3);
    EXPECT_EQ(masked->text(), QStringLiteral("31.02.2019"));

    // The second press comes from the memo and brings the shared mode back to insert, as the next
    // tests expect.
    QTest::keyClick(memo, Qt::Key_Insert);
    EXPECT_TRUE(GetInsertMode());
}

TEST(LazyControls, ShiftInsertPastesWithoutSwitchingTheMode)
{
    Form form;
    auto* edit = form.Add<TLazyEdit>();
    ShowActive(&form);
    Focus(edit);
    EnsureInsertMode(true, edit);
    // The clipboard belongs to the whole session, so its text is kept and put back at the end.
    // Other clipboard formats are not preserved.
    const QString clipboard = QApplication::clipboard()->text();
    QApplication::clipboard()->setText(QStringLiteral("вставка"));
    // Shift+Insert is a paste shortcut, so the handler has to look at the modifiers before it
    // treats Insert as the mode switch.
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_TRUE(GetInsertMode());
    EXPECT_EQ(edit->text(), QStringLiteral("вставка"));
    QApplication::clipboard()->setText(clipboard);
}

TEST(LazyControls, CtrlQuoteTwiceTypesTheUkrainianApostrophe)
{
    Form form;
    auto* edit = form.Add<TLazyEdit>();
    auto* memo = form.Add<TLazyMemo>();
    ShowActive(&form);
    Focus(edit);
    const QString apostrophe(QChar(0x2019));

    CtrlQuote(edit);
    // The first press types nothing by itself; the second completes the pair and gives one
    // character, U+2019, not two.
    CtrlQuote(edit);
    EXPECT_EQ(edit->text(), apostrophe);

    edit->clear();
    CtrlQuote(edit);
    QTest::keyClick(edit, Qt::Key_A);
    // This press finds the earlier one cancelled by the letter, so it begins a new pair. The next
    // press completes it, and "a" becomes "a" plus the apostrophe.
    CtrlQuote(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("a")) << "another key in between breaks the sequence";
    CtrlQuote(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("a") + apostrophe);

    edit->setReadOnly(true);
    // The apostrophe is inserted by code, not by ordinary typing, so the sequence has to respect
    // the read-only state by itself.
    CtrlQuote(edit);
    CtrlQuote(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("a") + apostrophe) << "a read-only edit takes no apostrophe";

    // On the Ukrainian layout the same key gives Є.
    Focus(memo);
    CtrlQuote(memo, 0x0404);
    CtrlQuote(memo, 0x0404);
    EXPECT_EQ(memo->toPlainText(), apostrophe);
}

// A read-only box is as enabled as an open one; the user's click and Space reach neither its
// value nor its clicked handlers, so the window has no change of the user to ask about.
TEST(LazyControls, ReadOnlyCheckBoxIgnoresClickAndSpaceButNotCode)
{
    Form form;
    auto* box = form.Add<TLazyCheckBox>();
    box->setText(QStringLiteral("Контроль"));
    int clicks = 0;
    // QCheckBox emits clicked for a user's action but not for setChecked(), so this count leaves
    // out changes made by code.
    QObject::connect(box, &QCheckBox::clicked, [&clicks] { ++clicks; });
    // Watching begins before any input is sent, so the check for typed changes covers the refused
    // click and Space as well.
    TTypedChanges::Watch(&form);
    ShowActive(&form);
    Focus(box);
    box->SetReadOnly(true);
    // The layout may stretch the box beyond its caption, where a click has no effect. A point 6
    // pixels from the left at half height aims at the indicator.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(TTypedChanges::Typed(&form));
    // Read-only holds back the user only; a value set by the program still gets through.
    box->setChecked(true);
    EXPECT_TRUE(box->isChecked());
    box->SetReadOnly(false);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    // The two come from the Space and the click after the box was opened again. The refused inputs
    // and setChecked() add none.
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(TTypedChanges::Typed(&form));
}

TEST(LazyControls, GroupBoxPadsOnlyAPaintedCaption)
{
    TLazyGroupBox box;
    box.setTitle(QStringLiteral("Період"));
    // One space is added on each side for painting, while title() goes on returning the text that
    // was set.
    EXPECT_EQ(box.PaintedCaption(), QStringLiteral(" Період "));
    box.grab();   // painting leaves the caption as it was
    EXPECT_EQ(box.title(), QStringLiteral("Період"));
    box.setTitle(QStringLiteral("   "));
    // A blank caption is not padded, so three spaces stay three. An empty one likewise stays
    // empty, or a gap would be painted with no text in it.
    EXPECT_EQ(box.PaintedCaption(), QStringLiteral("   "));
    box.setTitle(QString());
    EXPECT_EQ(box.PaintedCaption(), QString());
    box.setTitle(QStringLiteral("Період"));
    box.SetAddCaptionMargin(false);
    EXPECT_EQ(box.PaintedCaption(), QStringLiteral("Період"));
}

TEST(LazyControls, SplitterGrabBarDots)
{
    const QList<QPoint> upright = rz::lazy::GrabBarDots(QRect(0, 0, 5, 100), true);
    // Five dots stand 3 pixels apart around half the length: 100 / 2 = 50, so they run from 50 - 6
    // = 44 to 50 + 6 = 56, at x = 2 in the 5-pixel width.
    EXPECT_EQ(upright, (QList<QPoint>{{2, 44}, {2, 47}, {2, 50}, {2, 53}, {2, 56}}));
    const QList<QPoint> lying = rz::lazy::GrabBarDots(QRect(0, 0, 100, 5), false);
    // The same numbers with the axes swapped, for a handle that lies flat.
    EXPECT_EQ(lying, (QList<QPoint>{{44, 2}, {47, 2}, {50, 2}, {53, 2}, {56, 2}}));

    // The painted handle: a dark pixel at each dot, the lightened colour beside it.
    TLazySplitter splitter(Qt::Horizontal);
    splitter.setHandleWidth(5);
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    splitter.resize(200, 100);
    splitter.show();
    // QSplitter keeps handle 0 hidden at the edge; the one between the two widgets has index 1.
    QSplitterHandle* handle = splitter.handle(1);
    // The pixel positions below hold only for this size, so the test stops here if the style gives
    // another.
    ASSERT_EQ(handle->size(), QSize(5, 100));
    const QImage image = handle->grab().toImage();
    const QRgb shadow = handle->palette().color(QPalette::Dark).rgb();
    EXPECT_EQ(image.pixel(2, 44), shadow);
    EXPECT_EQ(image.pixel(2, 56), shadow);
    EXPECT_NE(image.pixel(3, 45), shadow);
    // The same pixel that was dark a moment ago shows that the dots are gone after the switch.
    splitter.SetShowGrabBar(false);
    EXPECT_NE(handle->grab().toImage().pixel(2, 44), shadow);
}

TEST(LazyControls, CheckedComboTextAndMasks)
{
    TLazyCheckedComboBox combo;
    combo.addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    int clicks = 0;
    combo.OnCheckClick = [&](QObject* sender) {
        EXPECT_EQ(sender, &combo);
        ++clicks;
    };
    EXPECT_EQ(combo.GetCheckedText(), QString());
    combo.SetChecked(0, true);
    combo.SetChecked(2, true);
    EXPECT_EQ(combo.GetCheckedText(), QStringLiteral("A, C"));
    EXPECT_EQ(combo.GetCheckedCount(), 2);
    std::int32_t mask = 0;
    // The second argument is the bit of the first item. Items 0 and 2 go to bits 2 and 4, so the
    // mask is 4 + 16 = 20.
    combo.GetCheckedMask(mask, 2);
    EXPECT_EQ(mask, 20);
    std::int64_t wide = 0;
    // From bit 40 the same two items take bits 40 and 42, which need the 64-bit form.
    combo.GetCheckedMask64(wide, 40);
    EXPECT_EQ(wide, (std::int64_t(1) << 40) | (std::int64_t(1) << 42));

    // The count starts afresh, so earlier ticks do not enter into the check below.
    clicks = 0;
    combo.SetCheckedMask(1, 0);
    // Three calls for three items, although only C changes: A was already ticked and B already
    // clear. A handler must not take a call as proof of a change.
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(combo.GetCheckedText(), QStringLiteral("A"));

    combo.addItems({QStringLiteral("D"), QStringLiteral("E")});
    combo.SetChecked(3, true);
    // Starting at bit 30, item 0 reads bit 30 and item 1 reads bit 31, the sign bit. A is cleared
    // and B is ticked; D would need bit 33, so it keeps its tick.
    combo.SetCheckedMask(std::int32_t(0x80000000u), 30);   // bit 31 only
    EXPECT_FALSE(combo.IsChecked(0));
    EXPECT_TRUE(combo.IsChecked(1));
    EXPECT_TRUE(combo.IsChecked(3)) << "items beyond bit 31 stay";
    // The mask is preset to -1, so any write would show; with first bit 32 the call leaves the
    // variable alone.
    mask = -1;
    combo.GetCheckedMask(mask, 32);
    EXPECT_EQ(mask, -1) << "a first bit above 31 is ignored";
}

TEST(LazyControls, CheckedComboListStaysOpenWhileTicking)
{
    Form form;
    auto* combo = form.Add<TLazyCheckedComboBox>();
    combo->addItems({QStringLiteral("Перший"), QStringLiteral("Другий")});
    ShowActive(&form);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // Row positions are valid only once the pop-up has been laid out, so this comes after the
    // wait. They are in viewport coordinates, which is where the click is sent.
    const QPoint second = view->visualRect(combo->model()->index(1, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
    EXPECT_TRUE(combo->IsChecked(1));
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(combo->GetCheckedText(), QStringLiteral("Другий"));
    // A second click on the same row takes the tick off, which is possible only because the first
    // one left the list open.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
    EXPECT_FALSE(combo->IsChecked(1));
    // Space acts on the current row, so the first row is made current before the key is sent.
    view->setCurrentIndex(combo->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_TRUE(combo->IsChecked(0));
    combo->hidePopup();
}

namespace {

// What the user meets of a combo box: its state, its size, its picture, its list's and the list
// pop-up's.
struct ComboLook {
    bool editable = false;
    bool inputMethod = false;
    QComboBox::InsertPolicy insert = QComboBox::InsertAtBottom;
    Qt::FocusPolicy focus = Qt::NoFocus;
    QSize size, hint, least;
    Qt::ScrollBarPolicy listScrollBar = Qt::ScrollBarAsNeeded;
    QByteArray delegate;
    // LookOf leaves shownList null, and two null images compare equal. The list picture counts
    // only where the caller has filled it in.
    QImage picture, shownList;
};

ComboLook LookOf(QComboBox* combo)
{
    ComboLook look;
    // A line edit left behind counts as editable too, so a box that only claims not to be editable
    // would be noticed.
    look.editable = combo->isEditable() || combo->lineEdit();
    look.inputMethod = combo->testAttribute(Qt::WA_InputMethodEnabled);
    look.insert = combo->insertPolicy();
    look.focus = combo->focusPolicy();
    look.size = combo->size();
    look.hint = combo->sizeHint();
    look.least = combo->minimumSizeHint();
    look.listScrollBar = combo->view()->verticalScrollBarPolicy();
    // The two boxes have separate delegate objects, so their class names are compared instead of
    // the pointers.
    look.delegate = combo->view()->itemDelegate()->metaObject()->className();
    // grab() also renders a widget that was never shown, which lets the boxes be compared before
    // any window is open.
    look.picture = combo->grab().toImage();
    return look;
}

void ExpectSameLook(const ComboLook& a, const ComboLook& b, const char* when)
{
    EXPECT_EQ(a.editable, b.editable) << when;
    EXPECT_EQ(a.inputMethod, b.inputMethod) << when;
    EXPECT_EQ(a.insert, b.insert) << when;
    EXPECT_EQ(a.focus, b.focus) << when;
    EXPECT_EQ(a.size, b.size) << when;
    EXPECT_EQ(a.hint, b.hint) << when;
    EXPECT_EQ(a.least, b.least) << when;
    EXPECT_EQ(a.listScrollBar, b.listScrollBar) << when;
    EXPECT_EQ(a.delegate, b.delegate) << when;
    // QImage compares size and pixel content, so a difference of one pixel in the drawn box fails
    // the check.
    EXPECT_TRUE(a.picture == b.picture) << when;
    EXPECT_TRUE(a.shownList == b.shownList) << when;
}

} // namespace

TEST(LazyControls, DropDownListIsTheBoxMadeEditableAndThenNot)
{
    // Before: every drop-down list was made editable by the constructor and then not by its window.
    QStringList items;
    for (int i = 0; i < 30; ++i)
        items << QStringLiteral("Пункт %1").arg(i);
    // Both parents are never shown and hold one box each, so neither box's size is affected by the
    // other.
    QWidget before, after;
    auto* old = new TLazyComboBox(&before);
    old->setEditable(false);
    auto* made = new TLazyComboBox(&after, TComboStyle::DropDownList);
    // Compared once empty and again when filled, since the entries influence the size hint and the
    // current text changes the picture.
    ExpectSameLook(LookOf(old), LookOf(made), "made");
    for (QComboBox* combo : {static_cast<QComboBox*>(old), static_cast<QComboBox*>(made)}) {
        combo->addItems(items);
        combo->setCurrentIndex(12);
    }
    ExpectSameLook(LookOf(old), LookOf(made), "filled");

    // Shown in a window and dropped down, the list is the same.
    const auto shown = [&items](TComboStyle style, bool thenNot) {
        // The window and its combo box end with each call; the look returned holds copies, so the
        // two runs can be compared afterwards.
        QDialog window;
        auto* layout = new QVBoxLayout(&window);
        auto* combo = new TLazyComboBox(&window, style);
        if (thenNot)
            combo->setEditable(false);
        combo->addItems(items);
        combo->setCurrentIndex(12);
        layout->addWidget(combo);
        window.resize(300, 200);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        ComboLook look = LookOf(combo);
        combo->showPopup();
        // The list view sits inside a pop-up window of its own, so the picture is taken of that
        // whole window, frame and scroll bar included.
        QWidget* popup = combo->view()->window();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(popup));
        look.shownList = popup->grab().toImage();
        combo->hidePopup();
        return look;
    };
    ExpectSameLook(shown(TComboStyle::DropDown, true), shown(TComboStyle::DropDownList, false), "shown");
    // If a drop-down were not editable to begin with, setEditable(false) above would change
    // nothing and the comparison would prove little.
    EXPECT_TRUE(TLazyComboBox().isEditable()) << "a drop-down is editable";
}

TEST(LazyControls, GroupBoxLeastSizeFollowsItsTitleFontAndLayout)
{
    // The least size a group box keeps is Qt's own for its title, font, flat look and layout.
    const auto expectQtsSize = [](TLazyGroupBox& box, const char* when) {
        // A plain QGroupBox is given the same properties and asked for its size, so the expected
        // value follows the style and font of the machine.
        QGroupBox plain;
        plain.setTitle(box.title());
        plain.setFont(box.font());
        plain.setFlat(box.isFlat());
        plain.setCheckable(box.isCheckable());
        if (QLayout* own = box.layout()) {
            auto* layout = new QVBoxLayout(&plain);
            // Only widgets standing directly in the layout are copied, each as a label with the
            // same minimum size; nested layouts and spacers are passed over.
            for (int i = 0; i < own->count(); ++i)
                if (QWidget* w = own->itemAt(i)->widget()) {
                    auto* label = new QLabel(&plain);
                    label->setMinimumSize(w->minimumSize());
                    layout->addWidget(label);
                }
        }
        EXPECT_EQ(box.minimumSizeHint(), plain.minimumSizeHint()) << when;
    };
    TLazyGroupBox box;
    box.setTitle(QStringLiteral("Перелік звітів"));
    expectQtsSize(box, "titled");
    // Asked twice with nothing changed between, the answer has to stay the same.
    EXPECT_EQ(box.minimumSizeHint(), box.minimumSizeHint());
    // The same box is used throughout, after its size has been asked for. A kept size that was not
    // renewed for one of these changes would fail at that step.
    box.setTitle(QStringLiteral("Рядки статистичного звіту за рік"));
    expectQtsSize(box, "a longer title");
    QFont larger = box.font();
    larger.setPointSize(larger.pointSize() + 6);
    box.setFont(larger);
    expectQtsSize(box, "a larger font");
    box.setFlat(true);
    box.setCheckable(true);
    expectQtsSize(box, "flat and checkable");
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(&box);
    label->setMinimumSize(600, 300);
    layout->addWidget(label);
    expectQtsSize(box, "with a layout");
    // The label grows in width and shrinks in height with no change to the box itself, so the new
    // size has to come through the layout.
    label->setMinimumSize(900, 50);
    expectQtsSize(box, "its layout grown");
}

// A memo with a maximum length takes no character past it, typed or pasted in the middle; what
// stood before stays, and a longer text set by the program is cut at its end.
TEST(LazyControls, MemoTakesNoMoreThanItsMaximumLength)
{
    Form form;
    auto* memo = form.Add<TLazyMemo>();
    ShowActive(&form);
    memo->setPlainText(QStringLiteral("абвгд"));
    // Five characters under a limit of 6 leave room for exactly one more.
    memo->SetMaxLength(6);
    Focus(memo);
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(2);
    memo->setTextCursor(cursor);
    // The x goes in at position 2 and fills the memo; y and z are refused instead of pushing out
    // the last letter, and the caret stays at 3.
    QTest::keyClicks(memo, QStringLiteral("xyz"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("абxвгд"));
    EXPECT_EQ(memo->textCursor().position(), 3);
    memo->selectAll();
    // The selected six characters are replaced, so all six places are free again. The line break
    // counts as one, and "1234", the break and "6" fill them.
    memo->insertPlainText(QStringLiteral("1234\n6789"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("1234\n6"));
    memo->setPlainText(QString(10, u'я'));
    EXPECT_EQ(memo->toPlainText(), QString(6, u'я'));
    // Lowering the limit cuts the text already there, from six characters to three.
    memo->SetMaxLength(3);
    EXPECT_EQ(memo->toPlainText(), QString(3, u'я'));
    // Zero lifts the limit; taken literally it would leave no room for any text.
    memo->SetMaxLength(0);
    memo->setPlainText(QString(10, u'я'));
    EXPECT_EQ(memo->toPlainText().size(), 10) << "no limit";
}
