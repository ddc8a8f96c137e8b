// The flex multi-selector box: its row of check boxes, the exchange of its state, the items
// dialog it opens (OnChange only when the list turns empty or not), clearing, Enter, and the
// settings' limits.
#include "framework/pickers/FlexMultiSelector.h"

#include "framework/pickers/MultiListSelectorForm.h"
#include "platform/MemTable.h"
#include "framework/foundation/Windowservice.h"
#include "support/DialogScript.h"
#include "support/ModalAnswerer.h"
#include "SelectorBoxTest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The selection dialogs that come up, answered as the test says.
using Dialogs = DialogScript<TMultiListSelectorForm>;

// Each test gets its own box on a form from the base fixture. The tests also lean on after, the
// control that follows the box in the Enter order, and on changes, the count of change reports
// that must stay exact.
class FlexMultiSelector : public SelectorBoxTest<TFlexMultiSelector> {
protected:
    void SetUp() override { BuildForm(QStringLiteral("Зміст питань")); }
};

// The edge is exclusive, x plus width, so a neighbour with the usual gap stands at rightOf + 4. A
// box at 10 that is 60 wide ends at 70, which puts the next one at 74.
int rightOf(const QCheckBox* box) { return box->x() + box->width(); }

} // namespace

TEST_F(FlexMultiSelector, CheckBoxesStandInOneRow)
{
    // All width sums further down start from this 213, the width with only "Перелік", "Схожі" and
    // "Виключити" shown.
    EXPECT_EQ(box->size(), QSize(213, 42));
    // These are the designed places, not the result of the layout rule: "Порожні" and "Всі" share
    // 74 while hidden, and "Схожі" stands at 75 although the rule would give 10 + 60 + 4 = 74.
    // Lefts follow the rule only once a box is shown or hidden.
    const struct {
        QCheckBox* box;
        const char* caption;
        int left, width;
        bool shown;
    } boxes[] = {
        {box->SelectorCheckBox(), "Перелік", 10, 60, true}, {box->EmptyCheckBox(), "Порожні", 74, 63, false},
        {box->AllCheckBox(), "Всі", 74, 35, false},         {box->AsLikeCheckBox(), "Схожі", 75, 48, true},
        {box->ExcludeCheckBox(), "Виключити", 130, 75, true},
    };
    for (const auto& b : boxes) {
        EXPECT_EQ(b.box->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.box->x(), b.left) << b.caption;
        EXPECT_EQ(b.box->width(), b.width) << b.caption;
        // isHidden tells whether the box itself was hidden. isVisible would be false for every box
        // at this point, because the form has not been shown.
        EXPECT_EQ(!b.box->isHidden(), b.shown) << b.caption;
        // The design widths were laid out for Tahoma; the fallback face must keep the caption whole.
        const int room = b.width - b.box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b.box) -
                         b.box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b.box);
        // The caption gets what is left of the width after the style's indicator and the gap
        // beside it, so this depends on the running style and font as well as on the designed
        // widths.
        EXPECT_LE(b.box->fontMetrics().horizontalAdvance(b.box->text()), room) << b.caption << " is cut off";
    }

    box->SetShowEmptyCheckBox(true);
    box->SetShowAllCheckBox(true);
    box->SetShowAllCheckBox(true); // no change
    // Each box shown adds its own width and a gap of 4, giving 213 + 67 + 39 = 319. The repeated
    // call must not add the 39 again.
    EXPECT_EQ(box->width(), 213 + 63 + 4 + 35 + 4);
    // The row is now a chain from left to right: 74, then 74 + 63 + 4 = 141, then 141 + 35 + 4 =
    // 180, and 180 + 48 + 4 = 232 for "Виключити".
    EXPECT_EQ(box->EmptyCheckBox()->x(), rightOf(box->SelectorCheckBox()) + 4);
    EXPECT_EQ(box->AllCheckBox()->x(), rightOf(box->EmptyCheckBox()) + 4);
    EXPECT_EQ(box->AsLikeCheckBox()->x(), rightOf(box->AllCheckBox()) + 4);
    EXPECT_EQ(box->ExcludeCheckBox()->x(), rightOf(box->AsLikeCheckBox()) + 4);
    box->SetShowAllCheckBox(false);
    EXPECT_TRUE(box->AllCheckBox()->isHidden());
    // Hiding closes the gap: "Схожі" goes from 180 back to 141 and "Виключити" follows it to 193,
    // while the width drops by the same 39 to 280.
    EXPECT_EQ(box->AsLikeCheckBox()->x(), rightOf(box->EmptyCheckBox()) + 4);
    EXPECT_EQ(box->ExcludeCheckBox()->x(), rightOf(box->AsLikeCheckBox()) + 4);
    EXPECT_EQ(box->width(), 213 + 63 + 4);

    // Shown while the form loads, a box takes its room in the stored width; hiding narrows.
    box->SetLoading(true);
    // Outside loading this call would widen the box to 319. Under SetLoading the width stays 280.
    box->SetShowAllCheckBox(true);
    box->SetLoading(false);
    EXPECT_EQ(box->width(), 213 + 63 + 4);

    TFlexMultiSelectorSettings& s = box->Settings();
    // The default dialog size is given for 96 dots per inch and scaled to the screen, so the
    // expected value must go through the same scaling rather than be a bare 265.
    EXPECT_EQ(s.SelWinowWidth(), ScaleByScreenPPI(265, 96));
    EXPECT_EQ(s.SelWinowHeight(), ScaleByScreenPPI(184, 96));
    EXPECT_EQ(s.CaseSensitive, GetCaseSensitiveSearch());
    s.SetHelpContext(-5); // the limits are those of every selector's dialog settings
    s.SetSelWinowWidth(-1);
    // Values below the limit are raised to it: -5 becomes -1 for the help context, and -1 becomes
    // 0 for the window width.
    EXPECT_EQ(s.HelpContext(), -1);
    EXPECT_EQ(s.SelWinowWidth(), 0);
}

TEST_F(FlexMultiSelector, StateTravelsAsSelectorData)
{
    TFlexMultiSelectorData data;
    data.Selection = QStringLiteral("'вода','світло'");
    data.AsLike = true;
    data.Exclude = true;
    data.Empty = true;
    data.OtherCheck = true;
    // Flipping the default makes the round trip meaningful: a box that ignored this field would
    // give the default back and fail the check.
    data.CaseSensitive = !data.CaseSensitive;
    box->SetData(data);
    EXPECT_TRUE(box->SelectorCheckBox()->isChecked());
    EXPECT_TRUE(box->AsLikeCheckBox()->isChecked());
    EXPECT_TRUE(box->EmptyCheckBox()->isChecked()) << "hidden boxes hold their state too";
    EXPECT_EQ(box->Settings().CaseSensitive, data.CaseSensitive);
    // Setting the state from code is silent; changes are reported for edits made in the dialog.
    EXPECT_EQ(changes, 0);
    const TFlexMultiSelectorData back = box->GetData();
    EXPECT_EQ(back.Selection, data.Selection);
    EXPECT_TRUE(back.AsLike && back.Exclude && back.Empty);
    EXPECT_FALSE(back.AllValues);
    EXPECT_FALSE(back.OtherCheck) << "the box has no free flag";
    EXPECT_EQ(back.CaseSensitive, data.CaseSensitive);

    // The same text leaves "Перелік" alone; another one sets it without a dialog.
    box->SelectorCheckBox()->setChecked(false);
    // The text equals the one already held, so the call leaves the check mark cleared by hand as
    // it is, even though the list is not empty.
    box->SetSelection(data.Selection);
    EXPECT_FALSE(box->SelectorCheckBox()->isChecked());
    box->SetSelection(QStringLiteral("'x'"));
    EXPECT_TRUE(box->SelectorCheckBox()->isChecked());
    // An empty list takes the check mark away, so for a text that differs from the held one the
    // mark follows whether the list holds anything.
    box->SetSelection(QString());
    EXPECT_FALSE(box->SelectorCheckBox()->isChecked());
    EXPECT_EQ(changes, 0);
}

TEST_F(FlexMultiSelector, OnChangeOnlyWhenTheListTurnsEmptyOrNot)
{
    box->Settings().WindowHeader = QStringLiteral("Формування вибірки за змістом питань");
    {
        // Cancelled: "Перелік" as before, nothing told.
        Dialogs cancel([](TMultiListSelectorForm* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Формування вибірки за змістом питань");
            // The row goes into the dialog's table only. Cancelling must keep it out of the box's
            // selection, which the checks after the block confirm.
            dialog->ItemsTable->Append({QStringLiteral("вода")});
            dialog->acCancel->trigger();
        });
        // A click toggles the check box before any handler runs, so after a cancelled dialog the
        // box has to put the mark back to match its still empty list.
        box->SelectorCheckBox()->click();
        // The count is read straight after the click, so the dialog must have opened and closed
        // within it.
        EXPECT_EQ(cancel.Count, 1);
    }
    EXPECT_FALSE(box->SelectorCheckBox()->isChecked());
    EXPECT_TRUE(box->Selection().isEmpty());
    EXPECT_EQ(changes, 0);
    ProcessReleases();

    // Runs one whole edit: opens the dialog from the menu item, replaces its rows by the given
    // items and commits. The script must stay alive until trigger returns, as it answers the
    // dialog from inside that call.
    const auto accept = [this](const QStringList& items) {
        Dialogs script([&items](TMultiListSelectorForm* dialog) {
            // Rows from the box's current list would otherwise remain, and the accepted list would
            // be more than the items asked for.
            dialog->ItemsTable->EmptyTable();
            for (const QString& item : items)
                dialog->ItemsTable->Append({item});
            dialog->acCommit->trigger();
        });
        box->EditItem()->trigger();
        EXPECT_EQ(script.Count, 1);
        ProcessReleases();
    };
    accept({QStringLiteral("вода")});
    // The dialog holds bare texts; the selection holds them as quoted literals joined by commas,
    // so вода comes back as 'вода'.
    EXPECT_EQ(box->Selection(), "'вода'");
    EXPECT_TRUE(box->SelectorCheckBox()->isChecked());
    EXPECT_EQ(changes, 1);
    // One item is replaced by two others, so the list differs but is non-empty before and after,
    // and the count stays at 1.
    accept({QStringLiteral("газ"), QStringLiteral("світло")});
    EXPECT_EQ(box->Selection(), "'газ','світло'");
    EXPECT_EQ(changes, 1) << "a list that stays not empty tells nothing";
    accept({});
    EXPECT_TRUE(box->Selection().isEmpty());
    EXPECT_FALSE(box->SelectorCheckBox()->isChecked());
    // The steps are empty to one item (1), one to two items (still 1), and two items to none (2).
    EXPECT_EQ(changes, 2);

    // Without an owning form nothing opens.
    TFlexMultiSelector lonely;
    // The script is only a safety net: should a dialog open after all, it is cancelled instead of
    // blocking the test, and the count gives it away.
    Dialogs none([](TMultiListSelectorForm* dialog) { dialog->acCancel->trigger(); });
    lonely.SelectorCheckBox()->click();
    // Gives the event loop time to bring up a dialog whose opening was merely queued; without the
    // wait a late one would slip past the zero count.
    QTest::qWait(20);
    EXPECT_EQ(none.Count, 0);
    EXPECT_FALSE(lonely.SelectorCheckBox()->isChecked());
}

TEST_F(FlexMultiSelector, ClearingAsksFirst)
{
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        box->ClearItem()->trigger();
        // With an empty list the question is skipped altogether, so the prepared "Так" is never
        // used.
        EXPECT_TRUE(answers.Texts().isEmpty()) << "nothing to clear";
    }
    TFlexMultiSelectorData data;
    data.Selection = QStringLiteral("'a'");
    data.AsLike = true;
    data.AllValues = true;
    // Set to the opposite of the global switch, so that the check after clearing can tell a real
    // reset from a value left alone.
    data.CaseSensitive = !GetCaseSensitiveSearch();
    box->SetData(data);
    {
        ModalAnswerer answers(QStringLiteral("Ні"));
        box->ClearItem()->trigger();
        // This must be an ASSERT, since the next line indexes the list of texts and would read
        // past its end if no question had come up.
        ASSERT_EQ(answers.Texts().size(), 1);
        EXPECT_EQ(answers.Texts()[0], "Ви дійсно бажаєте очистити перелік вариантів для формування вибірки?");
        EXPECT_EQ(box->Selection(), "'a'");
    }
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        box->ClearItem()->trigger();
    }
    const TFlexMultiSelectorData cleared = box->GetData();
    EXPECT_TRUE(cleared.Selection.isEmpty());
    // Clearing resets the flags along with the list, including "Всі" and "Порожні", whose check
    // boxes are hidden in this test.
    EXPECT_FALSE(cleared.AsLike || cleared.AllValues || cleared.Exclude || cleared.Empty);
    EXPECT_EQ(box->Settings().CaseSensitive, GetCaseSensitiveSearch()) << "the global switch again";
    // The list went from 'a' to empty, yet nothing is reported: the rule about turning empty holds
    // for the dialog, not for the clear item.
    EXPECT_EQ(changes, 0);
}

TEST_F(FlexMultiSelector, EnterMovesThroughTheBoxesAndOn)
{
    form->show();
    form->activateWindow();
    // Keyboard focus exists only in an active window; without this wait focusWidget could return
    // null and each check below would fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    box->SetNextControl(after);
    // Returns the widget that holds the focus after Enter. Getting the same widget back means that
    // the move was refused.
    const auto enterOn = [](QWidget* widget) {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(enterOn(box->SelectorCheckBox()), after) << "no list: on to the next control";
    box->SetSelection(QStringLiteral("'a'"));
    // With a list present, Enter goes to the first shown flag. "Порожні" and "Всі" are still
    // hidden, so that is "Схожі".
    EXPECT_EQ(enterOn(box->SelectorCheckBox()), box->AsLikeCheckBox());
    EXPECT_EQ(enterOn(box->AsLikeCheckBox()), box->ExcludeCheckBox());
    EXPECT_EQ(enterOn(box->ExcludeCheckBox()), after);
    box->SetShowAllCheckBox(true);
    EXPECT_EQ(enterOn(box->SelectorCheckBox()), box->AllCheckBox());
    box->SetShowEmptyCheckBox(true);
    // "Порожні" comes before "Всі" when both are shown, which matches their order in the row.
    EXPECT_EQ(enterOn(box->SelectorCheckBox()), box->EmptyCheckBox());
    // Not every flag leads to its neighbour: "Схожі" goes to "Виключити", but "Всі" leaves the box
    // although "Схожі" is shown right after it.
    EXPECT_EQ(enterOn(box->AllCheckBox()), after);
    // The handler can veto the move through its reference argument; the focus then stays where
    // Enter was pressed.
    box->OnCanSetNextControl = [](QObject*, bool& allow) { allow = false; };
    EXPECT_EQ(enterOn(box->ExcludeCheckBox()), box->ExcludeCheckBox());
}

TEST_F(FlexMultiSelector, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    box->SetShowEmptyCheckBox(true);
    // Fixes the widened size as the minimum, so that a layout cannot squeeze the row once the form
    // is shown.
    box->setMinimumSize(box->size());
    box->SetSelection(QStringLiteral("'опалення','водопостачання','ремонт") + QChar(1) + QChar(2) + QStringLiteral(" доріг'"));
    box->AsLikeCheckBox()->setChecked(true);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QDir out(QString::fromLocal8Bit(folder));
    EXPECT_TRUE(form->grab().save(out.filePath(QStringLiteral("FlexMultiSelector.png"))));

    TFlexMultiSelectorSettings& s = box->Settings();
    s.WindowHeader = QStringLiteral("Формування вибірки за змістом питань");
    s.ColumnHeader = QStringLiteral("Зміст питання");
    s.SetSelWinowHeight(264);
    // The dialog is given a pointer to this local copy, so the copy has to outlive it. The delete
    // at the end of the test sees to that.
    QString selection = box->Selection();
    // Made directly instead of through a click, since show returns at once and leaves the test
    // free to grab the picture, whereas the click path runs the dialog to its end.
    auto* dialog = CreateDBExtForm<TMultiListSelectorForm>(form.get(), &s, &selection);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dialog->activateWindow();
    QTest::qWait(50);
    EXPECT_TRUE(dialog->grab().save(out.filePath(QStringLiteral("MultiListSelectorForm.png"))));
    delete dialog;
}
