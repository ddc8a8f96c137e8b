// The window of the register of overdue appeals: its registration and defaults, the checks
// before a run, the cuts kept under their stored values, the boxes that cannot all go unchecked,
// the ordering editor, its parameters kept and found again, and a print that closes it.
#include "BreachWindowFixture.h"
#include "PrintedReportsTestData.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "reports/engine/Rsr.h"
#include "reports/printed/BreachDocumentsPackage.h"
#include "reports/printed/BreachRoradozuroRepForm.h"
#include "reports/printed/PrintedReportsWindows.h"
#include "shell/ApplicationSettings.h"
#include "shell/Mailserverparams.h"
#include "platform/SysUtils.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/FormTestSupport.h"
#include "support/MailServersFixture.h"
#include "support/ModalAnswerer.h"
#include "support/TaskTestData.h"
#include "support/UpDownKeys.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

namespace {

// Root of this window's stores. The tests append "Empty", "Again", "Unkept" or "Relative" where a
// store must not share its values with the main one.
const QString kKey = QStringLiteral("Software\\RoradozuroTests\\BreachRoradozuro");
// Given to DoOtherAction() to print without the button being clicked.
const TDBActionClass kPrint{typeid(TDBFPrint)};

class BreachWindow : public printedtest::BreachWindowTest<TBreachRoradozuroRepForm> {
protected:
    BreachWindow() : BreachWindowTest(kKey) {}
    QStringList fill(TBreachRoradozuroRepForm* form)
    {
        ModalAnswerer answers;
        EXPECT_FALSE(form->FillParams() && !answers.Texts().isEmpty());
        return answers.Texts();
    }
    // The window shown in relative-terms mode on the caller's parameters, the stop shifted by
    // three units back.
    TBreachRoradozuroRepForm* relativeTerms(TBreachDocParamsData& edited)
    {
        // The form is given the address of the caller's object and writes the edited values back
        // through it, so the object has to outlive the form. An id that is not null makes it a
        // stored record, which is why leaving with changed data brings up a question.
        edited.Id = Variant(7);
        edited.UseStopTermDelta = true;
        edited.Term.StopTerm = -3;
        // The original is saved after the fields above are set, so that only what a test edits
        // later counts as a change.
        edited.SaveOriginal();
        TBreachRoradozuroRepForm* form =
            CreateDBExtForm<TBreachRoradozuroRepForm>(nullptr, journal_.Database.get(), true, &edited);
        forms_.push_back(form);
        form->Params.Assign(edited);
        form->LoadSettings(store().get());
        // The tests of this mode ask which controls are visible, and that has an answer only for a
        // shown window.
        form->show();
        return form;
    }
};

} // namespace

TEST_F(BreachWindow, IsRegisteredAndOpensWithTheDefaults)
{
    // Registration comes first, as the two checks that follow ask for the window codes it enters,
    // that of the documents window among them.
    RegisterPrintedReports();
    EXPECT_TRUE(IsWindowRegistered(wcBreachRoradozuroRep));
    EXPECT_TRUE(IsWindowRegistered(wcBreachDocumentsRep));
    TBreachRoradozuroRepForm* form = open();
    form->LoadSettings(store().get());
    EXPECT_EQ(form->TargetTypeBox->currentIndex(), 0);
    EXPECT_EQ(form->TargetVolumeBox->currentIndex(), 0);
    // The ordering editor opens on its last entry here, at index 10, while the documents window
    // opens on index 0.
    EXPECT_EQ(form->DataBox->currentIndex(), 10);
    // Each box is paired with its expected default, so the loop can report a mismatch by the box's
    // object name.
    const std::pair<TLazyCheckBox*, bool> boxes[] = {
        {form->MainControlBox, true},       {form->MainExecutiveBox, true}, {form->AccomplicesBox, true},
        {form->AddControlBox, false},       {form->NotifyExecutivesBox, false}, {form->HCExistsBox, false},
        {form->PAExistsBox, false},         {form->ExtendedReportBox, false}, {form->ProactiveControlBox, false},
        {form->PersonalReportBox, false},   {form->ShowSubtotalBox, false},   {form->IncludeUnusedBox, false},
    };
    for (const auto& [box, checked] : boxes)
        EXPECT_EQ(box->isChecked(), checked) << box->objectName().toStdString();
    EXPECT_TRUE(form->RoradozuroButton->isChecked());
    // The date is closed for as long as its box is clear. The target has nothing to choose while
    // both combos stand at 0.
    EXPECT_FALSE(form->ProactiveDateEdit->isEnabled());
    EXPECT_FALSE(form->TargetEdit->isEnabled());
    EXPECT_FALSE(form->Actions.acModifyReport->isEnabled());
    EXPECT_EQ(form->acCommit->property("HelpContext").toInt(), 999);
    // Key 1 is the organisation that the statements in these tests use as DEPARTMENT_INFO_ID.
    EXPECT_EQ(form->Params.Department.Key, Variant(1));
}

// A wrong date in either end of the term is named by that end's label, not by the hint the
// two share.
TEST_F(BreachWindow, AWrongTermIsNamedByItsLabel) { expectTheTermNamedByItsLabels(); }

// Reading the stored journal's name keeps no writing transaction open for the dialog's life.
TEST_F(BreachWindow, TheStoredJournalsNameIsReadWithoutAWritingTransaction)
{
    auto tr = dbtest::StartTransaction(*journal_.Database);
    // The type written here is 0, that of the appeals, and the code's number is read from the
    // generator with a step of 0, which leaves the generator where it was.
    const int journal = dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, "
                                                           "REG_JOURNAL_NAME, REG_JOURNAL_TYPE, DEPARTMENT_INFO_ID) "
                                                           "VALUES ('ЗП' || GEN_ID(GEN_REGISTRATION_JOURNALS_ID, 0), "
                                                           "'Звернення з простроченням', 0, 1) RETURNING REG_JOURNAL_ID"))
                            .toInt();
    // The window reads the journal in a transaction of its own, so the row has to be committed
    // before the check starts.
    tr->Commit();
    expectTheStoredJournalReadWithoutAWritingTransaction(journal, QStringLiteral("Звернення з простроченням"));
}

TEST_F(BreachWindow, ChecksBeforeARun)
{
    // One field gives both expectations: an empty message means that FillParams() succeeds
    // silently, any other that it fails with exactly that text.
    struct Case {
        const char* what;
        std::function<void(TBreachRoradozuroRepForm*)> setup;
        QString message;  // empty: accepted
    };
    // The combos are set by index. For example, volume 3 asks for a single executive, type 1 with
    // volume 2 for a group of curators, and type 3 with volume 1 for a category of correspondents;
    // with no target chosen each is refused. Equal dates are refused too, while a stop date with
    // no start is accepted.
    const Case cases[] = {
        {"defaults", nullptr, {}},
        {"equal dates",
         [](auto* f) {
             f->DateFromEdit->setText(QStringLiteral("01.03.2026"));
             f->DateToEdit->setText(QStringLiteral("01.03.2026"));
         },
         Rsr::_strReportTermError},
        {"only a stop date", [](auto* f) { f->DateToEdit->setText(QStringLiteral("01.03.2026")); }, {}},
        {"one executive missing",
         [](auto* f) { f->TargetVolumeBox->setCurrentIndex(3); },
         QStringLiteral("Не визначено виконавця для формування звіту.")},
        {"a group of curators missing",
         [](auto* f) {
             f->TargetTypeBox->setCurrentIndex(1);
             f->TargetVolumeBox->setCurrentIndex(2);
         },
         QStringLiteral("Не визначено групу посадових осіб для формування звіту.")},
        {"a category of correspondents missing",
         [](auto* f) {
             f->TargetTypeBox->setCurrentIndex(3);
             f->TargetVolumeBox->setCurrentIndex(1);
         },
         QStringLiteral("Не визначено категорію кореспондентів для формування звіту.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new window with the defaults loaded, so no choice made by the
        // case before it can bring up the message.
        TBreachRoradozuroRepForm* form = open();
        form->LoadSettings(store().get());
        if (c.setup)
            c.setup(form);
        // The message is modal and would hold the test up, so the answerer has to exist before
        // FillParams() is called.
        ModalAnswerer answers;
        const bool filled = form->FillParams();
        EXPECT_EQ(filled, c.message.isEmpty());
        // The whole list is compared, so a second message after the expected one would fail the
        // case as well.
        EXPECT_EQ(answers.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    // A checked proactive box needs its date.
    TBreachRoradozuroRepForm* form = open();
    // The click opens the date for editing but leaves it empty, and that is enough for the run to
    // be refused with a single message.
    form->ProactiveControlBox->click();
    EXPECT_TRUE(form->ProactiveDateEdit->isEnabled());
    ModalAnswerer answers;
    EXPECT_FALSE(form->FillParams());
    EXPECT_EQ(answers.Texts().size(), 1);
}

TEST_F(BreachWindow, TheCutsKeepTheirStoredValues)
{
    TBreachRoradozuroRepForm* form = open();
    // The last two lines of the combo are stored the other way round: index 2 is kept as 3 and
    // index 3 as 2. Parameters already saved depend on these values, so the combo's index must not
    // be stored in their place.
    const int stored[] = {0, 1, 3, 2};
    for (int index = 0; index < 4; ++index) {
        form->TargetTypeBox->setCurrentIndex(index);
        ASSERT_TRUE(form->FillParams());
        EXPECT_EQ(form->Params.TargetType, stored[index]);
        form->LoadSettings(nullptr);
        TBreachRoradozuroRepForm* again = open();
        again->Params.TargetType = stored[index];
        again->LoadSettings(store(kKey + QStringLiteral("Empty")).get());
        again->Params.TargetType = stored[index];
        // The way back is checked as well: IndexOfTargetType(3) must give 2 and
        // IndexOfTargetType(2) must give 3.
        EXPECT_EQ(TBreachRoradozuroRepForm::IndexOfTargetType(stored[index]), index);
    }
    // With the heads the answers boxes go grey; their state is still kept.
    form->TargetTypeBox->setCurrentIndex(2);
    EXPECT_FALSE(form->PAExistsBox->isEnabled());
    EXPECT_FALSE(form->PANotExistsBox->isEnabled());
    // setChecked() changes a disabled box too, whereas click() would do nothing to it. That makes
    // it possible to check that a grey box's state still reaches the parameters.
    form->PAExistsBox->setChecked(true);
    form->TargetVolumeBox->setCurrentIndex(3);
    EXPECT_FALSE(form->IncludeUnusedBox->isEnabled());
    form->IncludeUnusedBox->setChecked(true);
    // Volume 3 needs a chosen target, or FillParams() would refuse. The key is set after both
    // combos because a change in either of them drops it.
    form->Params.Target.Key = Variant(5);
    ASSERT_TRUE(form->FillParams());
    EXPECT_TRUE(form->Params.GetAnswersExist());
    EXPECT_TRUE(form->Params.GetIncludeUnused());
    // A new choice in either combo drops the chosen target.
    for (TLazyComboBox* box : {form->TargetVolumeBox, form->TargetTypeBox}) {
        form->Params.Target.Key = Variant(5);
        // The new index must differ from the current one, since a combo reports no change when it
        // is set to what it already shows. Here the volume goes from 3 to 1 and the type from 2 to
        // 1; a combo standing at 1 would go to 2.
        box->setCurrentIndex(box->currentIndex() == 1 ? 2 : 1);
        EXPECT_FALSE(form->Params.Target.HasValue());
    }
}

// The persons a report is built for are looked up within the window's organisation: the
// executives and the officials alike carry its department key, with the chosen journal.
TEST_F(BreachWindow, ThePersonsAreLookedUpWithinTheOrganisation)
{
    TBreachRoradozuroRepForm* form = open();
    form->Params.RegJournal.Key = Variant(7);
    // Volume 3 stands for a single target, the case in which one person is looked up.
    form->TargetVolumeBox->setCurrentIndex(3);
    // Index 3, the correspondents, is left out, as it concerns neither executives nor officials.
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        form->TargetTypeBox->setCurrentIndex(type);
        std::unique_ptr<TDirectoryLookUp> lookUp;
        // The handler is called directly, so the look-up is created and handed back through the
        // pointer without its window having to be opened and answered.
        form->TargetEdit->OnSelectData(form->TargetEdit, lookUp);
        auto* persons = dynamic_cast<TPersonalizedCategoryLookUp*>(lookUp.get());
        // The cast gives null for a look-up of another class. The assertion ends the test there,
        // before the pointer is used.
        ASSERT_NE(persons, nullptr);
        EXPECT_EQ(persons->DepartmentId.ToInt(), 1);
    }
}

TEST_F(BreachWindow, TheLastCheckedBoxOfAGroupStays)
{
    struct Case {
        const char* what;
        std::vector<const char*> clicks;
        std::vector<const char*> checked;
    };
    // Clearing the last checked box of a group passes the check on to another box. From the
    // defaults, with the executives and co-executors checked, clearing the executives and then the
    // co-executors leaves the notified ones checked. In the opposite order, clearing the
    // executives brings the co-executors back. Clearing the main control checks the additional
    // one.
    const Case cases[] = {
        {"executives, then co-executors", {"MainExecutiveBox", "AccomplicesBox"}, {"NotifyExecutivesBox"}},
        {"co-executors, then executives", {"AccomplicesBox", "MainExecutiveBox"}, {"AccomplicesBox"}},
        {"main control", {"MainControlBox"}, {"AddControlBox"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBreachRoradozuroRepForm* form = open();
        // The clicks are made one by one in the order listed, because the box that ends up checked
        // depends on which of them was cleared last.
        for (const char* name : c.clicks)
            form->findChild<TLazyCheckBox*>(QString::fromLatin1(name))->click();
        for (const char* name : c.checked)
            EXPECT_TRUE(form->findChild<TLazyCheckBox*>(QString::fromLatin1(name))->isChecked()) << name;
    }
    TBreachRoradozuroRepForm* form = open();
    // This closes the circle: the notified ones are checked first, the other two are cleared
    // without being the last, and clearing the notified ones then hands the check to the
    // executives.
    form->NotifyExecutivesBox->click();
    form->MainExecutiveBox->click();
    form->AccomplicesBox->click();
    form->NotifyExecutivesBox->click();
    EXPECT_TRUE(form->MainExecutiveBox->isChecked());
}

TEST_F(BreachWindow, TheOrderingEditorWritesItsEntries)
{
    TBreachRoradozuroRepForm* form = open();
    // DataBox chooses the entry to edit, and the other two combos show and write that entry's
    // order and position. The choice therefore has to come before them, or the values would go to
    // another entry.
    form->DataBox->setCurrentIndex(4);
    form->OrderBox->setCurrentIndex(2);
    form->SequenceBox->setCurrentIndex(0);
    // The value is order * 65535 + position, here 2 * 65535 + 0 = 131070.
    EXPECT_EQ(form->Params.GetOrdering(4), 2 * 65535);
    form->DataBox->setCurrentIndex(3);
    // Entry 3 has not been touched and still holds 3, which the combos split into order 0 and
    // position 3. Showing it must not write anything into the entry just edited.
    EXPECT_EQ(form->OrderBox->currentIndex(), 0);
    EXPECT_EQ(form->SequenceBox->currentIndex(), 3);
    form->DataBox->setCurrentIndex(4);
    EXPECT_EQ(form->OrderBox->currentIndex(), 2);
    form->acClearOrdering->trigger();
    // After clearing, the editor stands at entry 0, not at entry 10 where the window opened.
    EXPECT_EQ(form->DataBox->currentIndex(), 0);
    EXPECT_EQ(form->OrderBox->currentIndex(), 0);
    EXPECT_EQ(form->SequenceBox->currentIndex(), 0);
    for (int i = 0; i < TBreachDocParamsData::OrderingCount; ++i)
        EXPECT_EQ(form->Params.GetOrdering(i), i);
}

TEST_F(BreachWindow, ParametersRoundTripOnlyWhenReportSettingsAreKept)
{
    TBreachRoradozuroRepForm* form = open();
    form->DateFromEdit->setText(QStringLiteral("01.02.2026"));
    form->DateToEdit->setText(QStringLiteral("01.03.2026"));
    // A checked box with no date would make FillParams() refuse, so the date is given on the next
    // line.
    form->ProactiveControlBox->click();
    form->ProactiveDateEdit->setText(QStringLiteral("10.03.2026"));
    // The boxes are clicked before the target type is set to 2, because that type disables the
    // answers boxes and a click on a disabled box has no effect.
    for (TLazyCheckBox* box : {form->HCExistsBox, form->PANotExistsBox, form->ExtendedReportBox, form->ShowSubtotalBox,
                               form->NotifyExecutivesBox, form->PersonalReportBox})
        box->click();
    form->ComplQuestionsButton->setChecked(true);
    form->TargetTypeBox->setCurrentIndex(2);
    // Entry 7 gets order 1 and position 2. Its bytes are looked for in the saved data below.
    form->DataBox->setCurrentIndex(7);
    form->OrderBox->setCurrentIndex(1);
    form->SequenceBox->setCurrentIndex(2);
    ASSERT_TRUE(form->FillParams());
    auto first = store();
    form->SaveSettings(0xFF, first.get());
    // Eleven entries of four bytes each make the 44 bytes of the stored ordering.
    QByteArray ordering(44, '\0');
    ASSERT_EQ(first->ReadBinaryData(QStringLiteral("Ordering"), ordering.data(), 44), 44);
    // Entry 7 starts at byte 7 * 4 = 28, and its lowest byte comes first.
    EXPECT_EQ(ordering.mid(28, 4), QByteArray::fromHex("01000100"));  // entry 7: 65535 + 2 = 0x10001

    TBreachRoradozuroRepForm* again = open();
    again->LoadSettings(first.get());
    EXPECT_EQ(again->DateFromEdit->text(), QStringLiteral("01.02.2026"));
    EXPECT_EQ(again->TargetTypeBox->currentIndex(), 2);
    EXPECT_TRUE(again->ComplQuestionsButton->isChecked());
    // Loading has to do more than check the proactive box: the date beside it must be open for
    // editing, as it is after a click.
    EXPECT_TRUE(again->ProactiveDateEdit->isEnabled());
    ASSERT_TRUE(again->FillParams());
    // FillParams() has just written the loaded controls back, so equality here covers the way from
    // the store to the controls and on to the parameters.
    EXPECT_TRUE(again->Params.IsEqual(form->Params));
    // The loaded window is saved under another key, so the names found there are its own and not
    // left over from the first save.
    auto second = store(kKey + QStringLiteral("Again"));
    again->SaveSettings(0xFF, second.get());
    QStringList names, againNames;
    first->GetValueNames(names);
    second->GetValueNames(againNames);
    // Both lists are sorted since only the set of names matters, not the order in which the store
    // lists them.
    names.sort();
    againNames.sort();
    EXPECT_EQ(names, againNames);
    QByteArray bytes(44, '\0');
    second->ReadBinaryData(QStringLiteral("Ordering"), bytes.data(), 44);
    EXPECT_EQ(bytes, ordering);

    // From here on report settings are not kept, and that has to work both ways. The load is given
    // a store that holds type index 2, so finding index 0 shows that the store was passed over;
    // the save has to leave its key without a single value.
    GetApplicationSettings().SaveReportSettings = false;
    TBreachRoradozuroRepForm* unkept = open();
    unkept->LoadSettings(first.get());
    EXPECT_EQ(unkept->TargetTypeBox->currentIndex(), 0);
    auto third = store(kKey + QStringLiteral("Unkept"));
    unkept->SaveSettings(0xFF, third.get());
    QStringList none;
    third->GetValueNames(none);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(BreachWindow, APrintClosesTheWindowWhenAsked)
{
    journal_.MakeJournalOfTheOrganisation();
    auto tr = dbtest::StartTransaction(*journal_.Database);
    const int executive = tasktest::AddExecutive(*tr, QStringLiteral("Відділ вікна"));
    // The next call does not take this transaction, so the executive has to be committed before a
    // task can be given to him.
    tr->Commit();
    journal_.AddTaskOnAppeal(journal_.AddAppeal(41, QStringLiteral("Заявник вікна")), executive, -5);
    testsupport::TempFolder out;
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing);
        // The setting is changed before the window is opened, and each pass has a new window and
        // its own output file.
        GetApplicationSettings().CloseRepSettingsAfterPrint = closing;
        TBreachRoradozuroRepForm* form = open();
        // Without this the window would count as not visible in both passes, and the check at the
        // end could not tell a closed window from one never shown.
        form->show();
        form->Params.RegJournal.Key = Variant(journal_.Journal);
        const QString file = out.file(closing ? QStringLiteral("c.pdf") : QStringLiteral("o.pdf"));
        // The file name is copied into the hook, which runs during the print. With the dialog off
        // and a file named, the print goes through with nobody to answer.
        form->Package()->OnPrepareReportEngine = [file](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = file;
        };
        ModalAnswerer answers;
        form->DoOtherAction(kPrint, nullptr);
        EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
        // The register is checked in both passes, so a window that closed without printing would
        // not pass.
        EXPECT_TRUE(printedtest::PdfText(file).contains(QStringLiteral("Заявник вікна")));
        formtest::ProcessReleases();
        EXPECT_EQ(form->isVisible(), !closing);
    }
}

// A shift of the relative terms is a read-only number: digits typed into it change nothing, its
// arrow keys do.
TEST_F(BreachWindow, AShiftChangesOnlyByItsArrows)
{
    TBreachDocParamsData edited;
    TBreachRoradozuroRepForm* form = relativeTerms(edited);
    form->activateWindow();
    // Key presses go to the active window, so the test waits for the activation and stops here if
    // it does not come.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // The shift is open for editing because relativeTerms() sets UseStopTermDelta. On a disabled
    // control the arrows would do nothing, and the check below would be about something else.
    ASSERT_TRUE(form->StopTermDelta.UpDown->isEnabled());
    // The shift starts at -3, stays at -3 through the typed digits and becomes -2 after one step
    // up.
    EXPECT_EQ(formtest::TypeThenStepUp(form->StopTermDelta.UpDown), (std::array<int, 3>{-3, -3, -2}));
}

TEST_F(BreachWindow, RelativeTermsModeEditsShiftsAndWritesThemBack)
{
    TBreachDocParamsData edited;
    // The units are set before relativeTerms() saves the original, so they count as stored data
    // and not as an edit.
    edited.StopTermUnits = 2;
    TBreachRoradozuroRepForm* form = relativeTerms(edited);
    // In this mode the window edits a record and prints nothing: the box of shifts and the OK
    // button are shown, while the print and help buttons and the date edits are hidden.
    EXPECT_TRUE(form->ReportTermsBox->isVisible());
    EXPECT_TRUE(form->OkButton->isVisible());
    EXPECT_FALSE(form->Actions.PrintButton->isVisible());
    EXPECT_FALSE(form->HelpButton->isVisible());
    EXPECT_FALSE(form->DateFromEdit->isVisible());
    // One target type fewer is offered than in the ordinary window, where the tests use indexes 0
    // to 3.
    EXPECT_EQ(form->TargetTypeBox->count(), 3);
    EXPECT_TRUE(form->StopTermDelta.UseBox->isChecked());
    EXPECT_EQ(form->StopTermDelta.UpDown->value(), -3);
    EXPECT_EQ(form->StopTermDelta.UnitsBox->currentIndex(), 2);
    // A shift can be edited only while its use box is checked: the stop came in with it set, the
    // start without.
    EXPECT_TRUE(form->StopTermDelta.UpDown->isEnabled());
    EXPECT_FALSE(form->StartTermDelta.UpDown->isEnabled());

    form->StartTermDelta.UseBox->click();
    // The read-only state keeps typed digits out but does not bind setValue(), so the test can set
    // the shift directly.
    form->StartTermDelta.UpDown->setValue(-30);
    form->ProactiveTermDelta.UseBox->click();
    form->ProactiveTermDelta.UpDown->setValue(5);
    // Units are chosen for the proactive shift only. Those of the start shift are left alone and
    // are expected below as 1.
    form->ProactiveTermDelta.UnitsBox->setCurrentIndex(0);
    // Changed data of a stored record: "No" leaves with the cancel result, the values written.
    ModalAnswerer answers(QStringLiteral("Ні"));
    form->acCommit->trigger();
    EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Дані було змінено. Ви дійсно бажаєте прийняти зміни?")});
    EXPECT_EQ(form->ExecResult, 2);
    // The checks read the caller's object and not the form's Params, so they show that the values
    // were written back through the address given to the form.
    EXPECT_TRUE(edited.UseStartTermDelta);
    EXPECT_EQ(edited.Term.StartTerm, -30);
    EXPECT_EQ(edited.StartTermUnits, 1);
    EXPECT_TRUE(edited.GetProactive());
    // In this mode the field holds a shift, here 5, and not a calendar date.
    EXPECT_EQ(edited.ProactiveDate, 5);
    EXPECT_EQ(edited.ProactiveTermUnits, 0);
    // Nothing of this mode goes into the settings store.
    auto saved = store(kKey + QStringLiteral("Relative"));
    form->SaveSettings(0xFF, saved.get());
    QStringList none;
    saved->GetValueNames(none);
    EXPECT_TRUE(none.isEmpty());
}

// ---- The mailing of the registers to the test's own SMTP servers ------------------------------

TEST_F(BreachWindow, TheEMailCommandServesEveryCutAndIsHiddenInRelativeTermsMode)
{
    TBreachRoradozuroRepForm* form = open();
    form->show();
    for (int index = 0; index < 4; ++index) {
        form->TargetTypeBox->setCurrentIndex(index);
        // The handler is called by hand because the first pass sets the index the combo already
        // has, which reports no change. This way it runs for each of the four types.
        form->TargetTypeBoxChange(true);
        EXPECT_TRUE(form->acEMail->isEnabled()) << index;
    }
    EXPECT_TRUE(form->SendButton->isVisible());
    TBreachDocParamsData edited;
    // The form is created directly, without relativeTerms(): the address of the parameters is
    // enough to put it in this mode, with no shift in use.
    TBreachRoradozuroRepForm* relative =
        CreateDBExtForm<TBreachRoradozuroRepForm>(nullptr, journal_.Database.get(), true, &edited);
    forms_.push_back(relative);
    // The window is shown first, so the hidden button below is due to the mode and not to a window
    // that was never opened.
    relative->show();
    EXPECT_FALSE(relative->acEMail->isVisible());
    EXPECT_FALSE(relative->acEMail->isEnabled());
    EXPECT_FALSE(relative->SendButton->isVisible());
}

// The server judges the addresses the handbooks keep: the department's and an executive's with
// a "+" in the name go out as they are kept, and an executive's list goes to each of its
// addresses in one message.
TEST_F(BreachWindow, TheHandbooksAddressesAreSentAsGivenForTheServerToJudge)
{
    mailtest::MailServers servers;
    ASSERT_TRUE(servers.StartSmtp()) << servers.Error.toStdString();
    journal_.MakeJournalOfTheOrganisation();
    journal_.Exec(QStringLiteral("UPDATE DEPARTMENT_INFO SET COMPL_EMAIL = 'office+zvern@rada.ua' WHERE DEPARTMENT_INFO_ID = 1"));
    auto tr = dbtest::StartTransaction(*journal_.Database);
    const int plus = tasktest::AddExecutive(*tr, QStringLiteral("Відділ звернень"));
    const int pair = tasktest::AddExecutive(*tr, QStringLiteral("Відділ кадрів"));
    // The statements below run outside this transaction and would not find the new executives
    // before the commit.
    tr->Commit();
    const QString update = QStringLiteral("UPDATE EXECUTIVES SET EMAIL = :M WHERE EXECUTIVE_ID = :E");
    journal_.Exec(update, {QStringLiteral("a+b@rada.ua"), plus});
    // Two addresses are kept in one field, separated by a comma, the second with a bare host name
    // for its domain.
    journal_.Exec(update, {QStringLiteral("first@rada.ua,second@localhost"), pair});
    journal_.AddTaskOnAppeal(journal_.AddAppeal(61, QStringLiteral("Заявник перший")), plus, -5);
    journal_.AddTaskOnAppeal(journal_.AddAppeal(62, QStringLiteral("Заявник другий")), pair, -5);
    TMailServerParams& smtp = GetApplicationSettings().SMTPParams;
    smtp.Server = QStringLiteral("localhost");
    smtp.Port = servers.Port(QStringLiteral("smtp-auth"));
    smtp.SetUser(mailtest::kUser);
    smtp.SetPassword(mailtest::kPassword);
    TBreachRoradozuroRepForm* form = open();
    form->show();
    form->Params.RegJournal.Key = Variant(journal_.Journal);
    // A real mouse click is sent to the button, so the window has to be on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QStringList texts;
    {
        // The answer confirms the question that lists the addressees. The block ends the
        // answerer's life, so its texts are copied out before that.
        ModalAnswerer answers(QStringLiteral("Так"));
        QTest::mouseClick(form->SendButton, Qt::LeftButton);
        texts = answers.Texts();
    }
    ASSERT_EQ(texts.size(), 2) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("Відділ звернень <a+b@rada.ua> (1)"))) << texts[0].toStdString();
    // The result counts messages, not addresses: two are sent, though they go to three addresses.
    EXPECT_EQ(texts[1], QStringLiteral("Відправлено: 2. Пропущено (немає електронної адреси): 0. Не відправлено: 0."));
    QList<QJsonArray> receivers;
    for (const QJsonObject& m : servers.TakeMessages(QStringLiteral("smtp-auth"))) {
        EXPECT_EQ(m["envelope"]["from"].toString(), QStringLiteral("office+zvern@rada.ua"));
        receivers << m["envelope"]["to"].toArray();
    }
    // The lists are compared in the order of sending. The second message carries both of its
    // addresses in one envelope.
    EXPECT_EQ(receivers, (QList<QJsonArray>{QJsonArray({"a+b@rada.ua"}), QJsonArray({"first@rada.ua", "second@localhost"})}));

    // A line break in the department's address would be a command of its own: nothing is sent.
    journal_.Exec(QStringLiteral("UPDATE DEPARTMENT_INFO SET COMPL_EMAIL = 'office@rada.ua' || ASCII_CHAR(13) || "
                                 "ASCII_CHAR(10) || 'RCPT TO:<spy@rada.ua>' WHERE DEPARTMENT_INFO_ID = 1"));
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        // The same window is used again, so the department's address has to be read anew from the
        // database at each mailing.
        QTest::mouseClick(form->SendButton, Qt::LeftButton);
        texts = answers.Texts();
    }
    // One text is all that appears: the refusal comes in place of the question about the
    // addressees, and no result line follows it.
    EXPECT_EQ(texts, QStringList{QStringLiteral(
                         "Заголовок або адреса повідомлення містить керуючі символи. Повідомлення не відправлене.")});
    // The messages of the first mailing were taken above, so one found here could only come from
    // this click.
    EXPECT_TRUE(servers.TakeMessages(QStringLiteral("smtp-auth")).empty());
}

TEST_F(BreachWindow, EachExecutiveWithAnAddressGetsHisOwnRegister)
{
    mailtest::MailServers servers;
    ASSERT_TRUE(servers.StartSmtp()) << servers.Error.toStdString();
    journal_.MakeJournalOfTheOrganisation();
    journal_.Exec(QStringLiteral("UPDATE DEPARTMENT_INFO SET COMPL_EMAIL = 'office@rada.ua' WHERE DEPARTMENT_INFO_ID = 1"));
    auto tr = dbtest::StartTransaction(*journal_.Database);
    // Both executives get an overdue task, but only the first is given an address. The second has
    // to be listed and counted as passed over, not as failed.
    const int withMail = tasktest::AddExecutive(*tr, QStringLiteral("Відділ пошти"));
    const int withoutMail = tasktest::AddExecutive(*tr, QStringLiteral("Відділ без адреси"));
    tr->Commit();
    journal_.Exec(QStringLiteral("UPDATE EXECUTIVES SET EMAIL = 'post@rada.ua' WHERE EXECUTIVE_ID = :E"), {withMail});
    journal_.AddTaskOnAppeal(journal_.AddAppeal(51, QStringLiteral("Заявник листа")), withMail, -5);
    journal_.AddTaskOnAppeal(journal_.AddAppeal(52, QStringLiteral("Заявник чужий")), withoutMail, -5);
    TMailServerParams& smtp = GetApplicationSettings().SMTPParams;
    // The port is missing here on purpose of the cases below, each of which sets that of its own
    // server.
    smtp.Server = QStringLiteral("localhost");
    smtp.SetUser(mailtest::kUser);
    smtp.SetPassword(mailtest::kPassword);
    testsupport::TempFolder out;

    struct Case {
        const char* name;
        const char* server;
        QStringList texts;  // after the addressees' list
        int messages;
    };
    // With authentication offered, one register is sent and one passed over. The plain server
    // offers none although a user and password are set, so the connection error is shown first,
    // and the same register is then counted as not sent: 0 sent, 1 passed over, 1 failed.
    const Case cases[] = {
        {"sent", "smtp-auth", {QStringLiteral("Відправлено: 1. Пропущено (немає електронної адреси): 1. Не відправлено: 0.")}, 1},
        {"no authentication offered", "smtp-plain",
         {QStringLiteral("Помилка при під’єднанні до поштового сервера"),
          QStringLiteral("Відправлено: 0. Пропущено (немає електронної адреси): 1. Не відправлено: 1.")},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        smtp.Port = servers.Port(QString::fromLatin1(c.server));
        TBreachRoradozuroRepForm* form = open();
        form->show();
        form->Params.RegJournal.Key = Variant(journal_.Journal);
        QStringList texts;
        {
            ModalAnswerer answers(QStringLiteral("Так"));
            form->acEMail->trigger();
            texts = answers.Texts();
        }
        // The list of addressees comes before the texts of the case, hence the extra one here and
        // the shift by one in the loop below. The assertion guards those indexes.
        ASSERT_EQ(texts.size(), 1 + c.texts.size()) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts[0].contains(QStringLiteral("Відділ пошти <post@rada.ua> (1)"))) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains(QStringLiteral("Відділ без адреси <немає електронної адреси> (1)")));
        // Only the beginning is compared, which leaves room for the details that may follow the
        // connection error.
        for (int i = 0; i < c.texts.size(); ++i)
            EXPECT_TRUE(texts[i + 1].startsWith(c.texts[i])) << texts[i + 1].toStdString();
        const std::vector<QJsonObject> got = servers.TakeMessages(QString::fromLatin1(c.server));
        ASSERT_EQ(int(got.size()), c.messages);
        // The case without messages ends here, as front() of an empty vector must not be called.
        if (!c.messages)
            continue;
        const QJsonObject& m = got.front();
        EXPECT_EQ(m["envelope"]["to"].toArray(), QJsonArray({"post@rada.ua"}));
        // The envelope holds the bare address, while the header puts the executive's name before
        // it.
        EXPECT_EQ(m["headers"]["to"][0].toString(), QStringLiteral("Відділ пошти <post@rada.ua>"));
        // The day is taken when the check is made, so the subject would differ if midnight passed
        // between the sending and this line.
        EXPECT_EQ(m["headers"]["subject"][0].toString(),
                  QStringLiteral("Реєстр звернень з порушенням термінів виконання станом на ") + DateToStr(Date()));
        const QJsonArray attachments = m["attachments"].toArray();
        ASSERT_EQ(attachments.size(), 1);
        EXPECT_EQ(attachments[0]["name"].toString(), QStringLiteral("Реєстр.pdf"));
        QFile pdf(out.file(QStringLiteral("register.pdf")));
        pdf.open(QIODevice::WriteOnly);
        // The attachment is base64 text and has to be decoded into a file, because PdfText() reads
        // from a path.
        pdf.write(QByteArray::fromBase64(attachments[0]["data"].toString().toLatin1()));
        pdf.close();
        const QString text = printedtest::PdfText(pdf.fileName());
        EXPECT_TRUE(text.contains(QStringLiteral("Заявник листа"))) << text.toStdString();
        // The other executive's appeal is overdue in the same journal, so its absence shows that
        // the register was cut down to the addressee.
        EXPECT_FALSE(text.contains(QStringLiteral("Заявник чужий")));
    }
}
