// The extended selection of tasks: the copy of the caller's conditions it shows on both pages,
// the values it hands back on acceptance only (the conditions without a control here cleared),
// cancelling over anything, the date checks that guard the pages, clearing, and the launcher.
#include "tasks/registers/TasksExtendedFilterForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelector.h"
#include "shell/ApplicationSettings.h"
#include "support/Screenshots.h"
#include "support/DialogScript.h"
#include "support/ExtendedFilterTest.h"
#include "support/ModalAnswerer.h"
#include "tasks/registers/TaskRegistersWindows.h"
#include "tasks/stages/Taskeditorlaunchers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

// A form released with deleteLater() exists until its DeferredDelete event is delivered. Sending
// these events by hand lets a test see right after a command whether the form is gone, without
// running an event loop.
void ProcessReleases() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Conditions in both parts, those the dialog has no control for among them.
void FillConditions(TComplexTasksFilter& f)
{
    // The numbers are chosen so that the boxes can tell bits apart: 5 is bits 1 and 4, so the main
    // and other executive boxes are ticked and the additional one between them is not.
    f.TasksPart.ExecutiveTypes = 5;
    f.TasksPart.ExecutiveClass = 2;
    // Main tasks are 2 and additional tasks 8. The bit 4 of subordinate tasks is left free for a
    // test to tick.
    f.TasksPart.TaskTypes = 2 | 8;
    f.TasksPart.TaskSubtypes = 1;
    f.TasksPart.TaskDocuments = 2;
    f.TasksPart.TaskExpired = 1;
    f.TasksPart.TaskManagers.Selection = QStringLiteral("3,7");
    f.TasksPart.TaskContents.Selection = QStringLiteral("'Перевірити%'");
    f.TasksPart.TaskExecuted.StartTerm = 46100;
    f.TasksPart.CurrentStageTerm.StopTerm = 46000; // before its start: taken as typed
    f.TasksPart.CurrentStageTerm.StartTerm = 46050;
    // From here to the end of the task part come the conditions the dialog has no control for.
    // They are filled so that their clearing on acceptance can be seen.
    f.TasksPart.AggregationLevel = 2;
    f.TasksPart.TaskStages = 0x41;
    f.TasksPart.TaskTerm.StartTerm = 45000;
    f.TasksPart.TaskExecute.StopTerm = 45500;
    // Additional control and closed documents. Bit 1, the definition state, stays free for a test
    // to add.
    f.DocsPart.DocumentState = 4 | 8;
    f.DocsPart.ControlType = 1;
    f.DocsPart.DocOriginals = 2;
    f.DocsPart.ObtainingTypes.Selection = QStringLiteral("11");
    f.DocsPart.Correspondents.Selection = QStringLiteral("'Рада'");
}

QString Snapshot(const TComplexTasksFilter& f)
{
    // Puts the fields that FillConditions() sets into one string, so two filters compare at once
    // and a failure prints both. A field filled there but not listed here could be lost without a
    // test failing.
    const auto& t = f.TasksPart;
    const auto& d = f.DocsPart;
    return QStringList{QString::number(t.ExecutiveTypes), QString::number(t.ExecutiveClass), QString::number(t.TaskTypes),
                       QString::number(t.TaskSubtypes), QString::number(t.TaskDocuments), QString::number(t.TaskExpired),
                       t.TaskManagers.Selection, t.TaskContents.Selection, QString::number(t.TaskExecuted.StartTerm),
                       QString::number(t.CurrentStageTerm.StartTerm), QString::number(t.CurrentStageTerm.StopTerm),
                       QString::number(t.AggregationLevel), QString::number(t.TaskStages),
                       QString::number(t.TaskTerm.StartTerm), QString::number(t.TaskExecute.StopTerm),
                       QString::number(d.DocumentState), QString::number(d.ControlType), QString::number(d.DocOriginals),
                       d.ObtainingTypes.Selection, d.Correspondents.Selection}
        .join(u'|');
}

// The filter named caller plays the caller's object. A test fills it before open(), because the
// dialog works on the conditions it finds when it is created.
class TasksExtendedFilterForm : public filtertest::ExtendedFilterTest<TTasksExtendedFilterForm, TComplexTasksFilter> {
protected:
    void open() override { show(CreateDBExtForm<TTasksExtendedFilterForm>(nullptr, &caller, nullptr, nullptr)); }
};

TEST_F(TasksExtendedFilterForm, AnEmptyFilterShowsNothingChosen)
{
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Формування розширеної вибірки доручень"));
    EXPECT_EQ(form->PageControl->currentWidget(), form->TasksSheet);
    for (QCheckBox* box : form->findChildren<QCheckBox*>()) {
        // Checks the dialog's own kind of check box and passes over plain ones, which may belong
        // to parts inside other controls.
        if (qobject_cast<TLazyCheckBox*>(box))
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    }
    // A masked date edit shows its separators even when empty, so these are taken out before the
    // text is tested.
    for (TLazyEdit* edit : {form->ExecutedStartEdit, form->ExecutedStopEdit, form->CSStartEdit, form->CSStopEdit})
        EXPECT_TRUE(edit->text().remove(u'/').remove(u'.').trimmed().isEmpty()) << edit->objectName().toStdString();
    EXPECT_TRUE(form->ManagerSelector->GetData().Selection.isEmpty());
    EXPECT_TRUE(form->DocContentSelector->GetData().Selection.isEmpty());
}

// Both pages show the caller's conditions and hand them back as shown; the conditions without a
// control come back cleared, and the caller's object changes only then.
TEST_F(TasksExtendedFilterForm, AcceptingHandsBothPagesBackWithoutTheUncontrolledConditions)
{
    FillConditions(caller);
    open();
    // The boxes are compared with the bits of FillConditions(), unticked neighbours included, so a
    // box wired to the wrong bit is noticed.
    EXPECT_TRUE(form->MainExecutiveBox->isChecked());
    EXPECT_FALSE(form->AddExecutiveBox->isChecked());
    EXPECT_TRUE(form->OtherExecutiveBox->isChecked());
    EXPECT_TRUE(form->OfficialBox->isChecked());
    EXPECT_TRUE(form->MainTasksBox->isChecked());
    EXPECT_TRUE(form->AdditionalTasksBox->isChecked());
    EXPECT_FALSE(form->SubordinateTasksBox->isChecked());
    EXPECT_TRUE(form->DocumentNotExistBox->isChecked());
    EXPECT_TRUE(form->DSAddControlBox->isChecked());
    EXPECT_TRUE(form->DSClosedBox->isChecked());
    EXPECT_FALSE(form->DSDefinitionBox->isChecked());
    EXPECT_TRUE(form->ControlExistBox->isChecked());
    EXPECT_TRUE(form->OriginalsNotExistsBox->isChecked());
    EXPECT_EQ(form->ManagerSelector->GetData().Selection, QStringLiteral("3,7"));
    EXPECT_EQ(form->ObtainingTypesSelector->GetData().Selection, QStringLiteral("11"));

    // One change on each page before accepting, to prove that acceptance reads both pages and not
    // just the one in view.
    form->SubordinateTasksBox->setChecked(true);
    form->acDocumentsSelect->trigger();
    ASSERT_EQ(form->PageControl->currentWidget(), form->DocumentsSheet);
    form->DSDefinitionBox->setChecked(true);
    form->acCommit->trigger();
    // The form is released on acceptance, not deleted on the spot. Without this call the pointer
    // below would still be set.
    ProcessReleases();
    EXPECT_TRUE(form.isNull());

    // The expected result is built from the same conditions plus the two changes: task types 2 + 8
    // + 4 = 14, document states 4 + 8 + 1 = 13. The four fields set to 0 are the ones without a
    // control.
    TComplexTasksFilter expected(nullptr, false);
    FillConditions(expected);
    expected.TasksPart.TaskTypes |= 4;
    expected.DocsPart.DocumentState |= 1;
    expected.TasksPart.AggregationLevel = 0;
    expected.TasksPart.TaskStages = 0;
    expected.TasksPart.TaskTerm.StartTerm = 0;
    expected.TasksPart.TaskExecute.StopTerm = 0;
    EXPECT_EQ(Snapshot(caller), Snapshot(expected));
}

// Cancelling closes whatever the edits hold, by the button or the title bar, reads nothing and
// leaves the caller's object as it was; Esc is not bound to it.
TEST_F(TasksExtendedFilterForm, CancellingClosesOverAWrongDateAndChangesNothing)
{
    FillConditions(caller);
    bool& masked = GetApplicationSettings().DateMaskedEdit;
    // With the mask on, the edit might not take a word as its text. The mask is switched off to
    // get a wrong date into it.
    const bool saved = std::exchange(masked, false);
    // Receives three things: how to read the caller's state, how to spoil a date, and the two ways
    // to close, the cancel command and the window's own close().
    checkCancellingChangesNothing(
        [this] { return Snapshot(caller); },
        [](TTasksExtendedFilterForm* f) { f->CSStopEdit->setText(QStringLiteral("завтра")); },
        {
            [](TTasksExtendedFilterForm* f) { f->acCancel->trigger(); },
            [](TTasksExtendedFilterForm* f) { f->close(); },
        });
    // The setting belongs to the whole application, so it is put back for the tests that run later
    // in the same process.
    masked = saved;
}

// Esc, bound to no command, closes nothing: the dialog stays open, and what was set in it with it.
TEST_F(TasksExtendedFilterForm, EscKeepsTheDialogWithWhatWasSet)
{
    open();
    form->activateWindow();
    // The key goes to the focus widget, and there is one only once the window is active. Both are
    // asserted, since a key sent nowhere would make the test pass without proving anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Had Esc closed the dialog, its deletion would be carried out here and the next check would
    // see it.
    ProcessReleases();
    ASSERT_FALSE(form.isNull()) << "Esc closed the dialog";
    EXPECT_TRUE(form->isVisible());
}

TEST_F(TasksExtendedFilterForm, AWrongDateHoldsThePageAndTheAcceptance)
{
    FillConditions(caller);
    const QString before = Snapshot(caller);
    bool& masked = GetApplicationSettings().DateMaskedEdit;
    // The mask is off just while the form is created and restored at once, so an assertion that
    // ends the test early cannot leave the setting changed. The edits keep the mode they were
    // created with, which is why "abc" can be entered afterwards.
    const bool saved = std::exchange(masked, false);
    open();
    masked = saved;
    EXPECT_TRUE(form->acCancel->shortcut().isEmpty());
    form->ExecutedStopEdit->setText(QStringLiteral("abc"));
    {
        // Answers the message boxes, which would otherwise block the test, and keeps their texts.
        // Three attempts follow, and three equal messages are expected, so one attempt must not
        // complain twice.
        ModalAnswerer answers;
        form->acDocumentsSelect->trigger();
        EXPECT_EQ(form->PageControl->currentIndex(), 0);
        // Changes the tab directly, past the command, as a click on the tab does. The date check
        // has to bring the first page back by this way too.
        form->PageControl->setCurrentIndex(1);
        EXPECT_EQ(form->PageControl->currentIndex(), 0);
        form->acCommit->trigger();
        ProcessReleases();
        // Ends the test if the form is gone, because the next line uses it.
        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(answers.Texts(),
                  QStringList({"Невірний формат дати", "Невірний формат дати", "Невірний формат дати"}));
    }
    EXPECT_EQ(Snapshot(caller), before);
    // An empty date is a valid one, so the page can be left again.
    form->ExecutedStopEdit->clear();
    form->acDocumentsSelect->trigger();
    EXPECT_EQ(form->PageControl->currentWidget(), form->DocumentsSheet);
    // A refused acceptance is no acceptance: the title bar then cancels.
    form->close();
    ProcessReleases();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(Snapshot(caller), before);
}

TEST_F(TasksExtendedFilterForm, ClearingTheDocumentsPageLeavesTheTaskPart)
{
    FillConditions(caller);
    open();
    // acClear works on the page in view, so the documents page has to be opened before it.
    form->acDocumentsSelect->trigger();
    form->acClear->trigger();
    EXPECT_FALSE(form->DSClosedBox->isChecked());
    EXPECT_TRUE(form->ObtainingTypesSelector->GetData().Selection.isEmpty());
    EXPECT_TRUE(form->OfficialBox->isChecked());
    form->acCommit->trigger();
    ProcessReleases();
    EXPECT_EQ(caller.DocsPart.DocumentState, 0);
    EXPECT_TRUE(caller.DocsPart.Correspondents.Selection.isEmpty());
    EXPECT_EQ(caller.TasksPart.ExecutiveClass, 2);
    EXPECT_EQ(caller.TasksPart.TaskManagers.Selection, QStringLiteral("3,7"));

    // A second dialog over the result of the first, which still holds the task part. Clearing
    // everything and accepting must leave no active condition.
    open();
    form->acClearAll->trigger();
    form->acCommit->trigger();
    ProcessReleases();
    EXPECT_FALSE(caller.IsActive());
}

TEST_F(TasksExtendedFilterForm, Screenshots)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    FillConditions(caller);
    open();
    screenshot::ShootPages(form.data(), form->PageControl, QStringLiteral("TasksExtendedFilterForm"));
}

TEST(TasksExtendedFilterLauncher, OpensTheDialogAndAnswersItsResult)
{
    // The launcher is a replaceable global function, empty until the windows are registered.
    RegisterTaskRegistersWindows();
    ASSERT_TRUE(ShowTasksExtendedFilter.IsRegistered());
    TComplexTasksFilter filter(nullptr, false);
    // The helper gets a call of the launcher, a change to make in the dialog, and the field in
    // which that change must arrive.
    filtertest::CheckLauncherAnswers<TTasksExtendedFilterForm>(
        [&] { return ShowTasksExtendedFilter(nullptr, filter, nullptr, nullptr); },
        [](TTasksExtendedFilterForm* f) { f->ExecutiveBox->setChecked(true); }, filter.TasksPart.ExecutiveClass);
    // Empties the launcher again, so that later tests in this process do not open the real dialog
    // through it.
    ShowTasksExtendedFilter.Register({});
}

} // namespace
