// The message box (captions, return codes, parent and caption, a second box while one is up),
// the cursor stack, centring and sizing over the main window, resolution scaling and the
// owner form.
#include "framework/foundation/Windowservice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>

namespace {

// The message boxes that are up, newest last.
QList<QMessageBox*> OpenBoxes()
{
    // Qt also lists top-level widgets that are hidden, so visibility has to be tested.
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

QStringList Captions(QMessageBox* box)
{
    QStringList captions;
    for (QAbstractButton* button : box->buttons())
        captions << button->text();
    return captions;
}

// The text must match exactly, with any `&` included: "&Continue" is found, "Continue" is not.
// Gives null when there is no such button.
QAbstractButton* ButtonWithText(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Runs the action on the box once it is up (the one with the given text, when a text is
// given), from the event loop of the box itself.
void WhenBoxIsUp(std::function<void(QMessageBox*)> action, const QString& text = {})
{
    // `ShowMessageBox` does not return while its box is up, so the action has to be arranged
    // before the call. The timer then looks for the box every 10 ms from inside the box's event
    // loop.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action, text] {
        for (QMessageBox* box : OpenBoxes()) {
            if (!text.isEmpty() && box->text() != text)
                continue;
            // Stopped before the action runs, because the action may open another box whose event
            // loop would fire this timer again. The deletion is put off because the timer is still
            // in the middle of its own signal.
            timer->stop();
            timer->deleteLater();
            action(box);
            return;
        }
    });
    timer->start();
}

// One set of Windows message box flags with the expected outcome. The flags add up: 0x134 is 0x4
// (Yes and No) + 0x30 (warning icon) + 0x100 (second button is the default).
struct BoxCase {
    unsigned flags;
    QStringList captions;
    QString press;     // caption of the button to press, empty for Escape
    int expected;
};

// Lets a failed case print its flags in hex; `std::dec` puts the stream back, since the number
// base would otherwise stick.
void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << "flags 0x" << std::hex << c.flags << std::dec << " press \""
        << (c.press.isEmpty() ? std::string("Esc") : c.press.toStdString()) << '"';
}

class MessageBoxCaptions : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxCaptions, ShowsUkrainianCaptionsAndReturnsTheWindowsCode)
{
    const BoxCase c = GetParam();
    QStringList seen;
    // Capturing locals by reference works because the action runs while `ShowMessageBox` is still
    // on the stack.
    WhenBoxIsUp([&](QMessageBox* box) {
        // Taken before a button closes the box. If the wanted caption is missing, the box is
        // rejected below, so the test fails on its checks and does not hang.
        seen = Captions(box);
        if (c.press.isEmpty())
            QTest::keyClick(box, Qt::Key_Escape);
        else if (QAbstractButton* button = ButtonWithText(box, c.press))
            button->click();
        else
            box->reject();
    });
    const int result = ShowMessageBox(nullptr, "Повідомлення", c.flags);
    EXPECT_EQ(seen, c.captions);
    EXPECT_EQ(result, c.expected);
}

// Escape answers with IDOK when OK is the only button and with IDCANCEL when there is a Cancel
// button. A box with Yes and No alone ignores Escape and has its own test below.
INSTANTIATE_TEST_SUITE_P(
    Flags, MessageBoxCaptions,
    ::testing::Values(
        BoxCase{0x10, {"ОК"}, "ОК", IDOK},
        BoxCase{0x10, {"ОК"}, "", IDOK},
        BoxCase{0x124, {"Так", "Ні"}, "Так", IDYES},
        BoxCase{0x134, {"Так", "Ні"}, "Ні", IDNO},
        BoxCase{0x33, {"Так", "Ні", "Скасувати"}, "", IDCANCEL},
        BoxCase{0x23, {"Так", "Ні", "Скасувати"}, "Ні", IDNO},
        BoxCase{0x41, {"ОК", "Скасувати"}, "Скасувати", IDCANCEL},
        BoxCase{0x2, {"Перервати", "Повторити", "Пропустити"}, "Пропустити", IDIGNORE},
        BoxCase{0x5, {"Повторити", "Скасувати"}, "Повторити", IDRETRY},
        BoxCase{0x6, {"Скасувати", "&Try Again", "&Continue"}, "&Continue", IDCONTINUE},
        BoxCase{0x4000, {"ОК", "Допомога"}, "ОК", IDOK}));

TEST(MessageBox, OkIsCyrillic)
{
    // The Cyrillic letters look just like the Latin ones, so the caption is compared by code
    // points.
    EXPECT_EQ(QString(_strMsgBoxOk), QString::fromUtf16(u"\u041E\u041A"));
}

TEST(MessageBox, EscapeDoesNotCloseAYesNoBox)
{
    bool stillUp = false;
    WhenBoxIsUp([&](QMessageBox* box) {
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        // Read before the click that ends the box: neither Escape nor closing the window may get
        // past a question that has no Cancel.
        stillUp = box->isVisible();
        ButtonWithText(box, "Ні")->click();
    });
    EXPECT_EQ(ShowMessageBox(nullptr, "Питання", 0x24), IDNO);
    EXPECT_TRUE(stillUp);
}

TEST(MessageBox, DefaultButtonFollowsTheFlags)
{
    QString defaultCaption;
    WhenBoxIsUp([&](QMessageBox* box) {
        // The 0x100 in the flags makes the second button the default, so Return answers No and not
        // Yes.
        if (QPushButton* button = box->defaultButton())
            defaultCaption = button->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(ShowMessageBox(nullptr, "Видалити?", 0x134), IDNO);
    EXPECT_EQ(defaultCaption, "Ні");
}

TEST(MessageBox, UnknownButtonSetShowsNothing)
{
    // Button sets run from 0 to 5 in the low digit, with 6 for the Try Again set; 7 is none of
    // them. No `WhenBoxIsUp` is used, as its timer would stay alive and act on the box of a later
    // test.
    EXPECT_EQ(ShowMessageBox(nullptr, "x", 0x7), 0);
    EXPECT_TRUE(OpenBoxes().isEmpty());
}

TEST(MessageBox, ParentAndCaptionComeFromTheOwner)
{
    QWidget owner;
    owner.setWindowTitle("Звернення громадян");
    // Starts with a value other than null, so the null expected first proves that the action
    // really ran.
    QWidget* parentSeen = &owner;
    QString captionSeen;
    // Used for three boxes in turn. Each `WhenBoxIsUp` serves one box only, so it is called again
    // before each `ShowMessageBox`.
    auto capture = [&](QMessageBox* box) {
        parentSeen = box->parentWidget();
        captionSeen = box->windowTitle();
        box->buttons().first()->click();
    };

    // An invisible owner: the box stands alone but keeps the owner's caption.
    WhenBoxIsUp(capture);
    ShowMessageBox(&owner, "x", 0x40);
    EXPECT_EQ(parentSeen, nullptr);
    EXPECT_EQ(captionSeen, "Звернення громадян");

    owner.show();
    QLineEdit* edit = new QLineEdit("Прізвище", &owner);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    edit->show();
    WhenBoxIsUp(capture);
    ShowMessageBox(&owner, "x", 0x40);
    EXPECT_EQ(parentSeen, &owner);

    // A control that is not a window gives its text.
    WhenBoxIsUp(capture);
    ShowMessageBox(edit, "x", 0x10);
    // The caption comes from the control, but the parent is the window that contains it.
    EXPECT_EQ(parentSeen, &owner);
    EXPECT_EQ(captionSeen, "Прізвище");

    // Without an owner, the application's title; it is not Qt's display name, which the window
    // system would add to the caption of every window.
    qApp->setProperty("ApplicationTitle", QStringLiteral("Роботи"));
    WhenBoxIsUp(capture);
    ShowMessageBox(nullptr, "x", 0x10);
    EXPECT_EQ(captionSeen, "Роботи");
    // An unset display name falls back to the application name, so equality here means that
    // nothing has set it.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    // The property sits on the shared application object and would otherwise reach later tests.
    qApp->setProperty("ApplicationTitle", QVariant());
}

TEST(MessageBox, FocusControlGetsTheFocusAfterwards)
{
    QWidget owner;
    auto* first = new QLineEdit(&owner);
    auto* second = new QLineEdit(&owner);
    owner.show();
    first->setFocus();
    WhenBoxIsUp([](QMessageBox* box) { box->buttons().first()->click(); });
    ShowMessageBox(&owner, "Невірне значення", 0x10, second);
    // `focusWidget` gives the child that the window remembers as focused, which holds even when
    // the window is not the active one.
    EXPECT_EQ(owner.focusWidget(), second);

    // A control that cannot take the focus is left alone.
    first->setFocus();
    // A disabled control cannot take the focus, so it has to stay where it was before the box.
    second->setEnabled(false);
    WhenBoxIsUp([](QMessageBox* box) { box->buttons().first()->click(); });
    ShowMessageBox(&owner, "Невірне значення", 0x10, second);
    EXPECT_EQ(owner.focusWidget(), first);
}

TEST(MessageBox, SecondBoxWhileOneIsUpIsShownToo)
{
    // No button code is -1, so a second box that never appeared would be noticed.
    int inner = -1;
    WhenBoxIsUp([&](QMessageBox* outerBox) {
        // A timer's notice arrives while the first box waits for the user.
        WhenBoxIsUp([](QMessageBox* box) { ButtonWithText(box, "ОК")->click(); },
                    "Роботу завершено");
        inner = ShowMessageBox(nullptr, "Роботу завершено", 0x40);
        // Reached only after the inner call has returned, so the first box stays open beneath the
        // second the whole time.
        ButtonWithText(outerBox, "Так")->click();
    }, "Зберегти?");
    const int outer = ShowMessageBox(nullptr, "Зберегти?", 0x124);
    EXPECT_EQ(inner, IDOK);
    EXPECT_EQ(outer, IDYES);
}

// The cursor and its stack are shared by the whole process, so each test starts from and returns
// to the default cursor.
class CursorStack : public ::testing::Test {
protected:
    void SetUp() override { SetScreenCursor(crDefault); }
    void TearDown() override
    {
        // More than any test here pushes, so the stack ends up empty. The cursor is set afterwards
        // because popping brings back whatever was on screen before the first push.
        PopCursor(100);
        SetScreenCursor(crDefault);
    }
};

TEST_F(CursorStack, RepeatedPushIsAbsorbed)
{
    PushCursor(crHourGlass);
    PushCursor(crHourGlass);
    // Two pushes of one cursor need two pops: the first leaves the hourglass, the second brings
    // back the default.
    PopCursor(1);
    EXPECT_EQ(GetScreenCursor(), crHourGlass);
    PopCursor(1);
    EXPECT_EQ(GetScreenCursor(), crDefault);
    // Back at the default, no Qt override cursor may remain, or it would hide the cursors of the
    // widgets.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(CursorStack, PushOfTheCursorOnScreenWithAnEmptyStackMakesAnEntry)
{
    // `SetScreenCursor` changes the cursor without a push. The first push then saves the hourglass
    // although it changes nothing on screen, so both pops below lead back to the hourglass.
    SetScreenCursor(crHourGlass);
    PushCursor(crHourGlass);
    PushCursor(crSQLWait);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    PopCursor(1);
    EXPECT_EQ(GetScreenCursor(), crHourGlass);
    PopCursor(1);
    EXPECT_EQ(GetScreenCursor(), crHourGlass);
    // The stack is gone: further pops change nothing.
    SetScreenCursor(crSQLWait);
    PopCursor(1);
    EXPECT_EQ(GetScreenCursor(), crSQLWait);
}

TEST_F(CursorStack, CountBelowOneUndoesOnePush)
{
    // Counts of 0 and -3 act as 1: the SQL cursor goes, the hourglass stays, and one more pop
    // reaches the default.
    for (int count : {0, -3}) {
        PushCursor(crHourGlass);
        PushCursor(crSQLWait);
        PopCursor(count);
        EXPECT_EQ(GetScreenCursor(), crHourGlass) << count;
        PopCursor(1);
        EXPECT_EQ(GetScreenCursor(), crDefault) << count;
    }
}

TEST_F(CursorStack, PopBeyondThePushesRestoresTheFirstCursor)
{
    SetScreenCursor(crArrow);
    PushCursor(crHourGlass);
    PushCursor(crSQLWait);
    // Five pops against two pushes stop at the arrow, the cursor from before the first push.
    PopCursor(5);
    EXPECT_EQ(GetScreenCursor(), crArrow);
    // The surplus pops leave no debt behind: the next push and pop work as a normal pair.
    PushCursor(crHourGlass);
    PopCursor(1);
    EXPECT_EQ(GetScreenCursor(), crArrow);
}

TEST_F(CursorStack, WaitCursorPopsOnException)
{
    try {
        // The destructor pops the cursor while the exception unwinds the block, so no handler has
        // to do it.
        TWaitCursor wait(crSQLWait);
        EXPECT_EQ(GetScreenCursor(), crSQLWait);
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(GetScreenCursor(), crDefault);
}

TEST(MulDiv, RoundsHalfAwayFromZero)
{
    using rz::windows::MulDiv;
    EXPECT_EQ(MulDiv(100, 120, 96), 125);
    EXPECT_EQ(MulDiv(1, 96, 192), 1);
    EXPECT_EQ(MulDiv(-1, 96, 192), -1);
    EXPECT_EQ(MulDiv(10, 144, 96), 15);
    EXPECT_EQ(MulDiv(7, 96, 144), 5);  // 4.67
    EXPECT_EQ(MulDiv(100000, 100000, 100000), 100000);  // no overflow in between
    EXPECT_EQ(MulDiv(5, 96, 0), -1);
}

TEST(ScreenScaling, StoredValuesFollowTheScreenResolution)
{
    // The cases are built from the real resolution, so they hold on any screen. A size of 200
    // stored at twice the screen's resolution is shown as 100.
    const int ppi = ScreenPixelsPerInch();
    ASSERT_GT(ppi, 0);
    EXPECT_EQ(ScaleByScreenPPI(200, ppi), 200);
    EXPECT_EQ(ScaleByScreenPPI(200, 2 * ppi), 100);
    EXPECT_EQ(UnscaleByScreenPPI(100, 2 * ppi), 200);
    // With a screen of 144, 640 stored at 96 becomes 960 and goes back to 640.
    EXPECT_EQ(UnscaleByScreenPPI(ScaleByScreenPPI(640, 96), 96), 640);
}

// A main window of 1000 x 700 whose margins take 30 at the top and 20 at the bottom, leaving 650
// of height. The margins are global and are changed through the returned pointer.
class MainFormGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.resize(1000, 700);
        main.move(50, 40);
        *GetMainFormMargins() = {30, 20, 0, 0};
        SetMainForm(&main);
    }
    void TearDown() override
    {
        // The main form is a member of this fixture, so the global pointer to it must be cleared
        // before it is destroyed.
        SetMainForm(nullptr);
        *GetMainFormMargins() = {};
    }
    QWidget main;
};

TEST_F(MainFormGeometry, CentresAnMdiChildInTheClientArea)
{
    QMdiArea area(&main);
    area.resize(1000, 650);
    QWidget* form = new QWidget;
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->resize(400, 300);
    CenterForm(form, false);
    // The sub-window around the form is what moves: x = (1000 - 400 - 2) / 2 = 299, y = (650 - 300
    // - 2) / 2 = 174. The position is relative to the area, so the top margin is not added.
    EXPECT_EQ(sub->pos(), QPoint((1000 - 400 - 2) / 2, (700 - 30 - 20 - 300 - 2) / 2));
}

TEST_F(MainFormGeometry, CentresATopLevelWindowOnTheScreen)
{
    main.show();
    QWidget form;
    form.resize(400, 300);
    CenterForm(&form, true);
    // A top-level form is placed in screen coordinates, so the main window's origin, the top
    // margin and 2 pixels are added. A frame of 400 x 300 lands at 301, 206 from that origin.
    const QPoint origin = main.mapToGlobal(QPoint(0, 0));
    const QSize size = form.frameGeometry().size();
    EXPECT_EQ(form.frameGeometry().topLeft(),
              QPoint((1000 - size.width() - 2) / 2 + origin.x() + 2,
                     (700 - 30 - 20 - size.height() - 2) / 2 + 30 + origin.y() + 2));
}

TEST_F(MainFormGeometry, FormLargerThanTheClientAreaGoesToZero)
{
    QMdiArea area(&main);
    QWidget* form = new QWidget;
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->resize(1200, 300);
    CenterForm(form, false);
    // Centring a width of 1200 would give x = -101, which is raised to 0 to keep the left edge
    // reachable; y is still 174.
    EXPECT_EQ(sub->pos(), QPoint(0, (700 - 30 - 20 - 300 - 2) / 2));
}

TEST_F(MainFormGeometry, FitsAChildToTheClientAreaLessTheMargins)
{
    QMdiArea area(&main);
    QWidget* form = new QWidget;
    QMdiSubWindow* sub = area.addSubWindow(form);
    *GetMainFormMargins() = {30, 20, 4, 6};
    FitToMainForm(form, 5, 5);
    // The 5 given to the call counts on both sides, and the margins come off as well: 1000 - 10 -
    // 4 - 6 = 980 wide and 700 - 10 - 30 - 20 = 640 high.
    EXPECT_EQ(sub->size(), QSize(1000 - 10 - 4 - 6, 700 - 10 - 30 - 20));
}

TEST_F(MainFormGeometry, NothingHappensWithoutAMainForm)
{
    SetMainForm(nullptr);
    QWidget form;
    form.setGeometry(7, 8, 100, 100);
    CenterForm(&form, true);
    FitToMainForm(&form, 5, 5);
    EXPECT_EQ(form.geometry(), QRect(7, 8, 100, 100));
}

TEST(OwnerForm, FindsTheFormAlongTheOwners)
{
    QWidget form;
    QWidget* panel = new QWidget(&form);
    QLineEdit* edit = new QLineEdit(panel);
    QObject* helper = new QObject(edit);
    EXPECT_EQ(GetOwnerForm(&form), &form);
    // The search climbs from a plain object through the line edit and the panel up to the form.
    EXPECT_EQ(GetOwnerForm(helper), &form);

    QMdiArea area;
    QWidget* child = new QWidget;
    area.addSubWindow(child);
    QLineEdit* childEdit = new QLineEdit(child);
    // In an MDI area it stops at the form itself and goes no further up to the sub-window or the
    // area.
    EXPECT_EQ(GetOwnerForm(childEdit), child);

    QObject orphan;
    EXPECT_EQ(GetOwnerForm(&orphan), nullptr);
    EXPECT_EQ(GetOwnerForm(nullptr), nullptr);
}

// A window's pending paints are done at once, the child that asked for one included; a window
// with none pending is not painted again.
TEST(PaintPendingUpdates, PaintsWhatIsPendingAndNothingMore)
{
    // Counts its paint events, so a test can tell a repaint from none.
    struct Counted : QWidget {
        using QWidget::QWidget;
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    };
    QWidget window;
    auto* child = new Counted(&window);
    child->resize(50, 50);
    window.resize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Lets the paints of the first showing finish, so that they do not count as pending below.
    QApplication::processEvents();
    const int before = child->paints;
    PaintPendingUpdates(child);
    EXPECT_EQ(child->paints, before);
    // `update` only schedules a paint. No event loop runs before the check, so the one extra paint
    // must come from `PaintPendingUpdates`.
    child->update();
    PaintPendingUpdates(child);
    EXPECT_EQ(child->paints, before + 1);
    // A null widget is accepted and ignored.
    PaintPendingUpdates(nullptr);
}

} // namespace
