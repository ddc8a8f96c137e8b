// The hard multi-selector box: its check boxes and their layout, the exchange of its state, the
// dialog it opens on its value list, clearing, and where Enter moves the focus.
#include "framework/pickers/HardMultiSelector.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/MultiDataSelectorForm.h"
#include "support/TempDatabase.h"
#include "support/DialogScript.h"
#include "support/ModalAnswerer.h"
#include "support/TempRegistry.h"
#include "SelectorBoxTest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The selection dialogs that come up, answered as the test says.
using Dialogs = DialogScript<TMultiDataSelectorForm>;

// A filter form holding one box over a handbook of declarant categories, and a field after it.
class HardMultiSelector : public SelectorBoxTest<THardMultiSelector> {
protected:
    // The database is built once for the whole suite and shared by its tests. They must leave its
    // rows alone, because several expect the full set of keys to come out as 1,2,3.
    static void SetUpTestSuite()
    {
        db = new testsupport::TempDatabase({
            QStringLiteral("CREATE TABLE CATEGORIES (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40))"),
            QStringLiteral("INSERT INTO CATEGORIES VALUES (1, 'Ветерани')"),
            QStringLiteral("INSERT INTO CATEGORIES VALUES (2, 'Пенсіонери')"),
            QStringLiteral("INSERT INTO CATEGORIES VALUES (3, 'Студенти')"),
        });
    }
    static void TearDownTestSuite()
    {
        // The suite owns the database through this raw pointer. It is freed only after the last
        // test, when each test's box that pointed to it should be gone.
        delete db;
        db = nullptr;
    }
    // The settings name the table and its columns, but no database is attached. A test that wants
    // the dialog to open must call SetIBDatabase itself, and the others rely on its absence.
    void SetUp() override
    {
        BuildForm(QStringLiteral("Категорії заявників"));
        // Keeps the designed size as the minimum, so a layout on the form cannot make the box
        // narrower than the widths the tests add up.
        box->setMinimumSize(box->size());
        THardMultiSelectorSettings& s = box->Settings();
        s.TableName = QStringLiteral("CATEGORIES");
        s.IdFieldName = QStringLiteral("ID");
        s.SearchFieldName = QStringLiteral("NAME");
        s.CanSorted = false;
    }

    // Static because SetUpTestSuite runs before any fixture object exists.
    static testsupport::TempDatabase* db;
};

testsupport::TempDatabase* HardMultiSelector::db = nullptr;

} // namespace

TEST_F(HardMultiSelector, CheckBoxesLineUpAsTheyAreShown)
{
    EXPECT_EQ(box->size(), QSize(158, 42));
    EXPECT_EQ(box->SelectorCheckBox()->text(), "Перелік");
    EXPECT_EQ(box->ExcludeCheckBox()->text(), "Виключити");
    EXPECT_FALSE(box->SelectorCheckBox()->isHidden());
    EXPECT_FALSE(box->ExcludeCheckBox()->isHidden());
    // The casts give the braced list one element type, which the range loop needs to deduce it.
    for (QCheckBox* hidden : {(QCheckBox*)box->EmptyCheckBox(), (QCheckBox*)box->AllCheckBox(), (QCheckBox*)box->OtherCheckBox()})
        EXPECT_TRUE(hidden->isHidden());

    const auto rightOf = [](QCheckBox* c) { return c->x() + c->width(); };
    box->SetShowEmptyCheckBox(true);
    box->SetShowAllCheckBox(true);
    box->SetShowOtherCheckBox(true);
    box->SetShowOtherCheckBox(true); // no change: nothing moves or widens
    // The sum is 158 + 67 + 39 + 50 = 314, each shown box bringing its width and a gap of 4. A
    // second widening by the repeated call would show up as 364.
    EXPECT_EQ(box->width(), 158 + 63 + 4 + 35 + 4 + 46 + 4);
    EXPECT_EQ(box->EmptyCheckBox()->x(), 74);
    // The chain runs 74, then 74 + 63 + 4 = 141 for "Всі", then 141 + 35 + 4 = 180 for
    // "Виключити", with the other box last in the row.
    EXPECT_EQ(box->AllCheckBox()->x(), rightOf(box->EmptyCheckBox()) + 4);
    EXPECT_EQ(box->ExcludeCheckBox()->x(), rightOf(box->AllCheckBox()) + 4);
    EXPECT_EQ(box->OtherCheckBox()->x(), rightOf(box->ExcludeCheckBox()) + 4);

    box->SetShowAllCheckBox(false);
    EXPECT_TRUE(box->AllCheckBox()->isHidden());
    // Closing the gap moves both followers left by 39, so "Виключити" returns from 180 to 141 and
    // the other box keeps its distance from it.
    EXPECT_EQ(box->ExcludeCheckBox()->x(), rightOf(box->EmptyCheckBox()) + 4);
    EXPECT_EQ(box->OtherCheckBox()->x(), rightOf(box->ExcludeCheckBox()) + 4);
    box->SetShowEmptyCheckBox(false);
    // With both middle boxes hidden, "Виключити" is placed from the right edge of "Перелік", so it
    // does not simply return to its designed left.
    EXPECT_EQ(box->ExcludeCheckBox()->x(), rightOf(box->SelectorCheckBox()) + 4);
    EXPECT_EQ(box->width(), 158 + 46 + 4);

    // While the form loads, showing does not widen (the stored width counts the box); hiding
    // always narrows.
    box->SetLoading(true);
    box->SetShowAllCheckBox(true);
    EXPECT_EQ(box->width(), 158 + 46 + 4);
    box->SetShowAllCheckBox(false);
    box->SetLoading(false);
    // Showing under loading added nothing, but hiding takes its 39 off all the same: 208 becomes
    // 169. Code that shows and hides a box while loading therefore ends up narrower than it began.
    EXPECT_EQ(box->width(), 158 + 46 + 4 - 35 - 4);

    // The check box settings reach their check boxes.
    box->OtherBox()->SetCaption(QStringLiteral("Безпосередньо"));
    box->OtherBox()->SetShowHint(true);
    box->OtherBox()->SetHint(QStringLiteral("Безпосередньо з вказаних організацій"));
    box->OtherBox()->SetWidth(100);
    EXPECT_EQ(box->OtherCheckBox()->text(), "Безпосередньо");
    EXPECT_EQ(box->OtherCheckBox()->toolTip(), "Безпосередньо з вказаних організацій");
    EXPECT_EQ(box->OtherCheckBox()->width(), 100);

    THardMultiSelectorSettings& s = box->Settings();
    s.SetHelpContext(-5);
    s.SetSelWinowHeight(-1);
    s.SetSelWinowWidth(-1);
    // The limits raise a value instead of rejecting it: -5 becomes -1 for the help context, and -1
    // becomes 0 for either window size.
    EXPECT_EQ(s.HelpContext(), -1);
    EXPECT_EQ(s.SelWinowHeight(), 0);
    EXPECT_EQ(s.SelWinowWidth(), 0);
}

// Each show or hide moves only the check boxes that follow the changed one, so a left a form
// stored for any other check box stays where the form put it.
TEST_F(HardMultiSelector, ShowingOrHidingMovesOnlyTheCheckBoxesAfterIt)
{
    // Steps are data, so a case can list any order of shows and hides and the loop below replays
    // them.
    enum Step { ShowEmpty, HideEmpty, ShowAll, HideAll, ShowOther, HideOther };
    struct Case {
        const char* what;
        int storedExclude; // a left the form stored for "Виключити" (0: the designed one)
        std::vector<Step> steps;
        int empty, all, exclude, other;
    };
    // The last four numbers are the lefts expected after all steps, for hidden boxes too. Showing
    // "Всі" leaves it at its own 74 and puts "Виключити" at 74 + 35 + 4 = 113. Hiding it again
    // gives 10 + 61 + 4 = 75, not the designed 74, as the place is computed from the edge of
    // "Перелік".
    const Case cases[] = {
        {"other alone", 0, {ShowOther}, 74, 74, 74, 74 + 79 + 4},
        {"other over a stored exclude", 90, {ShowOther}, 74, 74, 90, 90 + 79 + 4},
        {"other hidden again", 90, {ShowOther, HideOther}, 74, 74, 90, 90 + 79 + 4},
        {"all alone keeps its own left", 0, {ShowAll}, 74, 74, 74 + 35 + 4, 74 + 35 + 4 + 79 + 4},
        {"all hidden again", 0, {ShowAll, HideAll}, 74, 74, 10 + 61 + 4, 10 + 61 + 4 + 79 + 4},
        {"empty, then all", 0, {ShowEmpty, ShowAll}, 74, 74 + 63 + 4, 74 + 63 + 4 + 35 + 4,
         74 + 63 + 4 + 35 + 4 + 79 + 4},
        {"empty hidden again", 0, {ShowEmpty, HideEmpty}, 74, 10 + 61 + 4, 10 + 61 + 4, 10 + 61 + 4 + 79 + 4},
    };
    for (const Case& c : cases) {
        // A fresh selector for each case keeps moves of one case out of the next. It lives on the
        // stack with the form as parent, and is destroyed at the end of the pass, well before the
        // form.
        THardMultiSelector selector(form.get());
        // Zero means that no left was stored, so the designed one stays. A stored 90 must survive
        // showing the other box, which then lands at 90 + 79 + 4 = 173.
        if (c.storedExclude)
            selector.ExcludeBox()->SetLeft(c.storedExclude);
        for (Step step : c.steps) {
            switch (step) {
            case ShowEmpty: selector.SetShowEmptyCheckBox(true); break;
            case HideEmpty: selector.SetShowEmptyCheckBox(false); break;
            case ShowAll: selector.SetShowAllCheckBox(true); break;
            case HideAll: selector.SetShowAllCheckBox(false); break;
            case ShowOther: selector.SetShowOtherCheckBox(true); break;
            case HideOther: selector.SetShowOtherCheckBox(false); break;
            }
        }
        // Hidden boxes are checked as well: in the case "empty hidden again" the never shown "Всі"
        // has moved to 75, since a change shifts the followers whether or not they are visible.
        EXPECT_EQ(selector.EmptyCheckBox()->x(), c.empty) << c.what;
        EXPECT_EQ(selector.AllCheckBox()->x(), c.all) << c.what;
        EXPECT_EQ(selector.ExcludeCheckBox()->x(), c.exclude) << c.what;
        EXPECT_EQ(selector.OtherCheckBox()->x(), c.other) << c.what;
    }
}

TEST_F(HardMultiSelector, StateTravelsAsSelectorData)
{
    THardMultiSelectorData data;
    // The list holds bare keys of the handbook joined by commas, not quoted texts.
    data.Selection = QStringLiteral("1,3");
    data.AllValues = true;
    data.Exclude = true;
    data.OtherCheck = true;
    // Flipped on purpose to show that the box does not carry this field: GetData returns the value
    // of freshly made data, so a caller that needs the flag has to keep it elsewhere.
    data.CaseSensitive = !data.CaseSensitive;
    box->SetData(data);
    EXPECT_TRUE(box->SelectorCheckBox()->isChecked());
    EXPECT_TRUE(box->AllCheckBox()->isChecked()) << "hidden check boxes count too";
    // Loading a state from code is not reported as a change.
    EXPECT_EQ(changes, 0);

    const THardMultiSelectorData back = box->GetData();
    EXPECT_EQ(back.Selection, "1,3");
    EXPECT_TRUE(back.AllValues && back.Exclude && back.OtherCheck);
    EXPECT_FALSE(back.Empty);
    EXPECT_EQ(back.CaseSensitive, THardMultiSelectorData().CaseSensitive) << "as after Clear";

    // The check mark follows the list, so an empty one clears it without a dialog or a question.
    box->SetSelection(QString());
    EXPECT_FALSE(box->SelectorCheckBox()->isChecked());
}

TEST_F(HardMultiSelector, DialogEditsTheListAndOnlyAChangeIsReported)
{
    // Without a database a click keeps the list check box as it was and opens nothing.
    Dialogs cancel([](TMultiDataSelectorForm* dialog) { dialog->acCancel->trigger(); });
    // The click toggles the mark first; as no dialog can open, the box has to take it back.
    box->SelectorCheckBox()->click();
    EXPECT_FALSE(box->SelectorCheckBox()->isChecked());
    EXPECT_FALSE(box->Editable());
    // Lets a queued dialog appear, so that the zero count also rules out one that opens after the
    // click has returned.
    QTest::qWait(20);
    EXPECT_EQ(cancel.Count, 0);

    box->SetIBDatabase(&db->database());
    // Editable turns true as soon as a database is attached; no table is opened for it.
    EXPECT_TRUE(box->Editable());
    box->SetSelection(QStringLiteral("2"));
    box->SelectorCheckBox()->click(); // and cancelled
    // The script has been alive since the start of the test, so this 1 also confirms that the
    // earlier click without a database opened nothing.
    EXPECT_EQ(cancel.Count, 1);
    // The click had unchecked the mark. After the cancel it is set again because the list still
    // holds 2.
    EXPECT_TRUE(box->SelectorCheckBox()->isChecked());
    EXPECT_EQ(box->Selection(), "2");
    EXPECT_EQ(changes, 0);
    ProcessReleases();
}

TEST_F(HardMultiSelector, AcceptedDialogWritesTheListBack)
{
    box->SetIBDatabase(&db->database());
    QString seen;
    {
        Dialogs accept([&seen](TMultiDataSelectorForm* dialog) {
            // Read before any move, this is the list the dialog was opened with, and it must match
            // the box's empty selection.
            seen = dialog->WorkingList();
            // Moving everything to the right chooses all three rows of the table, which is why the
            // accepted list reads 1,2,3.
            dialog->acMoveAllToRight->trigger();
            dialog->acCommit->trigger();
        });
        box->SelectorCheckBox()->click();
        EXPECT_EQ(accept.Count, 1);
    }
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(box->Selection(), "1,2,3");
    EXPECT_TRUE(box->SelectorCheckBox()->isChecked());
    EXPECT_EQ(changes, 1);
    ProcessReleases();

    // Accepting the list unchanged reports nothing; the menu item opens the dialog as well.
    {
        Dialogs unchanged([](TMultiDataSelectorForm* dialog) { dialog->acCommit->trigger(); });
        box->EditItem()->trigger();
        EXPECT_EQ(unchanged.Count, 1);
    }
    EXPECT_EQ(box->Selection(), "1,2,3");
    // The count stays at 1 because the accepted text equals the held one. Here a report depends on
    // the list differing, not on its turning empty or non-empty.
    EXPECT_EQ(changes, 1);
    ProcessReleases();

    // A dialog that cannot be made is reported; the list stays.
    box->Settings().TableName = QStringLiteral("NO_SUCH_TABLE");
    // Catches the error message that would otherwise wait for a user and block the test.
    ModalAnswerer answers;
    box->EditItem()->trigger();
    ASSERT_EQ(answers.Texts().size(), 1);
    // The message must name the table, so that a wrong setting can be recognised from the text
    // alone.
    EXPECT_TRUE(answers.Texts()[0].contains("NO_SUCH_TABLE")) << answers.Texts()[0].toStdString();
    EXPECT_EQ(box->Selection(), "1,2,3");
    EXPECT_EQ(changes, 1);

    // Without a database again, editing is off.
    box->SetIBDatabase(nullptr);
    EXPECT_FALSE(box->Editable());
}

TEST_F(HardMultiSelector, AResetOfTheDialogsStateOpensItAgain)
{
    box->SetIBDatabase(&db->database());
    // Gives the dialog a settings path of its own, for the state that the reset action deals with.
    box->OnGetSettingsPath = [](QString& path, bool) { path = QStringLiteral("Software\\RzMultiData\\Categories"); };
    int shown = 0;
    // One script answers both dialogs and tells them apart by the counter: the first is reset, the
    // second is accepted.
    Dialogs script([&shown](TMultiDataSelectorForm* dialog) {
        if (++shown == 1) {
            dialog->acDBFResetSettings->trigger();
            // The reset already closes this dialog, so the moves and the commit below must be left
            // to its successor.
            return;
        }
        dialog->acMoveAllToRight->trigger();
        dialog->acCommit->trigger();
    });
    box->SelectorCheckBox()->click();
    EXPECT_EQ(shown, 2) << "the dialog closed by the reset comes back";
    EXPECT_EQ(box->Selection(), "1,2,3");
    // Two dialogs were shown, but the single click counts as one edit and is reported once.
    EXPECT_EQ(changes, 1);
    ProcessReleases();
}

TEST_F(HardMultiSelector, ADialogResetWhileOpenOpensAgainAndOnlyAnAcceptedOneWrites)
{
    testsupport::TempRegistry registry;
    box->SetIBDatabase(&db->database());
    box->OnGetSettingsPath = [](QString& path, bool) { path = QStringLiteral("Software\\RzTests\\MultiSelectors"); };
    box->SetSelection(QStringLiteral("2"));
    // Clicks the list box once and goes through two dialogs: the first is changed and then reset,
    // the second is left to the given handler. Returns the list each dialog started with, so a
    // caller can see whether anything leaked from one to the other.
    const auto run = [this](std::function<void(TMultiDataSelectorForm*)> second) {
        QStringList seen;
        int dialogs = 0;
        Dialogs script([&](TMultiDataSelectorForm* dialog) {
            // Noted before the moves, so it shows what the dialog was given and not what the
            // script did to it.
            seen << dialog->WorkingList();
            if (++dialogs == 1) {
                // Moves made in a dialog that is then reset leave nothing behind.
                dialog->acMoveAllToRight->trigger();
                dialog->acDBFResetSettings->trigger();
            } else {
                second(dialog);
            }
        });
        box->SelectorCheckBox()->click();
        // Checked inside the helper, so both runs prove that a reset leads to exactly one new
        // dialog.
        EXPECT_EQ(dialogs, 2) << "the reset dialog is opened again at once";
        ProcessReleases();
        return seen;
    };
    EXPECT_EQ(run([](TMultiDataSelectorForm* dialog) {
                  // Empties the chosen side and then cancels, so a dialog that wrote its moves
                  // straight to the box would lose the 2.
                  dialog->acMoveAllToLeft->trigger();
                  dialog->acCancel->trigger();
              }),
              (QStringList{"2", "2"}))
        << "each dialog starts from the box's list";
    // The first dialog had moved to 1,2,3 and the second to nothing; neither result may reach the
    // box, because neither dialog was accepted.
    EXPECT_EQ(box->Selection(), "2");
    EXPECT_TRUE(box->SelectorCheckBox()->isChecked());
    EXPECT_EQ(changes, 0);

    run([](TMultiDataSelectorForm* dialog) {
        dialog->acMoveAllToRight->trigger();
        dialog->acCommit->trigger();
    });
    EXPECT_EQ(box->Selection(), "1,2,3");
    // The count covers both runs: none from the cancelled one and one from the accepted one, with
    // no extra report for the reset.
    EXPECT_EQ(changes, 1);
}

TEST_F(HardMultiSelector, ClearingAsksFirst)
{
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        box->ClearItem()->trigger(); // the list check box is clear: nothing to ask
        EXPECT_TRUE(answers.Texts().isEmpty());
    }
    THardMultiSelectorData data;
    data.Selection = QStringLiteral("1,2");
    data.Exclude = true;
    data.Empty = true;
    box->SetData(data);
    {
        ModalAnswerer answers(QStringLiteral("Ні"));
        box->ClearItem()->trigger();
        // Stops the test if no question came up, since the next line reads the first text.
        ASSERT_EQ(answers.Texts().size(), 1);
        EXPECT_EQ(answers.Texts()[0], "Ви дійсно бажаєте очистити перелік вариантів для формування вибірки?");
        EXPECT_EQ(box->Selection(), "1,2");
    }
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        box->ClearItem()->trigger();
        EXPECT_EQ(answers.Texts().size(), 1);
    }
    const THardMultiSelectorData cleared = box->GetData();
    EXPECT_TRUE(cleared.Selection.isEmpty());
    // The flags go together with the list, so no leftover "Виключити" or "Порожні" can shape a
    // later condition.
    EXPECT_FALSE(cleared.Exclude || cleared.Empty);
    EXPECT_FALSE(box->SelectorCheckBox()->isChecked());
    // Clearing from the menu empties the list without a change report. A form that must react to
    // it cannot rely on the change handler.
    EXPECT_EQ(changes, 0);
}

TEST_F(HardMultiSelector, EnterMovesTheFocusOn)
{
    form->show();
    form->activateWindow();
    // Focus can only be observed in an active window, so the test stops here if the platform does
    // not activate it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Focuses the widget and presses Enter; the caller then reads where the focus went. An
    // unchanged focus means the move was refused.
    const auto enterOn = [](QWidget* widget) {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
    };

    // A checked list box leads to its flags: the first shown of "Всі", "Порожні", else
    // "Виключити".
    box->SetSelection(QStringLiteral("1"));
    enterOn(box->SelectorCheckBox());
    EXPECT_EQ(QApplication::focusWidget(), box->ExcludeCheckBox());
    box->SetShowEmptyCheckBox(true);
    enterOn(box->SelectorCheckBox());
    EXPECT_EQ(QApplication::focusWidget(), box->EmptyCheckBox());
    box->SetShowAllCheckBox(true);
    enterOn(box->SelectorCheckBox());
    // "Всі" wins over "Порожні" although it stands to its right, so the Enter order is not the
    // order in the row.
    EXPECT_EQ(QApplication::focusWidget(), box->AllCheckBox());

    // Any other check box moves on to the next control.
    box->SetNextControl(after);
    enterOn(box->ExcludeCheckBox());
    EXPECT_EQ(QApplication::focusWidget(), after);

    // A handler that names none keeps the focus, NextControl notwithstanding; one that
    // forbids the move keeps it too.
    box->OnGetNextControl = [](QObject*, QWidget*& next) { next = nullptr; };
    enterOn(box->ExcludeCheckBox());
    EXPECT_EQ(QApplication::focusWidget(), box->ExcludeCheckBox());
    // Removed before the next check, otherwise the null it yields would hold the focus and hide
    // whether the veto works.
    box->OnGetNextControl = nullptr;
    box->OnCanSetNextControl = [](QObject*, bool& allow) { allow = false; };
    enterOn(box->AllCheckBox());
    EXPECT_EQ(QApplication::focusWidget(), box->AllCheckBox());
    // The veto has to go as well, or the clear list box below could not move on.
    box->OnCanSetNextControl = nullptr;

    // A clear list box moves on too; the next control is forgotten when it goes.
    box->SetSelection(QString());
    enterOn(box->SelectorCheckBox());
    EXPECT_EQ(QApplication::focusWidget(), after);
    // The box holds only a plain reference to this control and must drop it when the control dies;
    // a stale pointer would be used at the next Enter.
    delete after;
    // The fixture's own pointer is reset too, so nothing later touches the deleted control.
    after = nullptr;
    EXPECT_EQ(box->NextControl(), nullptr);
}

TEST_F(HardMultiSelector, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    box->SetShowEmptyCheckBox(true);
    box->SetShowOtherCheckBox(true);
    box->OtherBox()->SetCaption(QStringLiteral("Безпосередньо"));
    box->OtherBox()->SetWidth(100);
    box->SetShowOtherCheckBox(false);
    box->SetShowOtherCheckBox(true);
    // Taken after the boxes are shown, so the minimum covers the widened row and not the designed
    // 158.
    box->setMinimumSize(box->size());
    // Set directly, which needs neither a database nor a dialog and still checks "Перелік" for the
    // picture.
    box->SetSelection(QStringLiteral("1,2"));
    box->SetExcludeChecked(true);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(form->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("HardMultiSelector.png"))));
}
