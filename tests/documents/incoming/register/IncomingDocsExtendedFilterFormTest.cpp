// The extended selection of incoming documents through its launcher: acceptance copies the
// dialog's conditions back (the task subtypes cleared, the executive class kept), cancelling and
// a wrong date leave the caller's filter as it was, and clearing reaches only the current page.
#include "documents/incoming/register/IncomingDocsExtendedFilterForm.h"
#include "documents/incoming/register/IncomingRegisterWindows.h"

#include "filters/Localfilters.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/PageChangeVeto.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "support/DialogScript.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/SelectorFaces.h"
#include "support/Screenshots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace dbtest;

namespace {

// Drives the extended selection dialog as a caller would: each test fills a TComplexIncDocFilter,
// hands it to run with a function that works the dialog's controls, and checks the filter once the
// launcher has returned. The launcher blocks while the dialog is open, so the function is queued
// beforehand and runs inside that call. A result of 1 stands for acceptance and 2 for cancelling.
// SetUp registers the launcher and TearDown withdraws it, so no test depends on the registration
// left by another.
class IncomingExtendedFilter : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterIncomingRegisterWindows();
        database_ = Connect(SharedSchemaDatabase());
        // The settings object is shared by the whole application, so the former value is kept here
        // for TearDown to put back; otherwise later tests would run with the changed date edits.
        savedMask_ = GetApplicationSettings().DateMaskedEdit;
        GetApplicationSettings().DateMaskedEdit = false;
    }
    void TearDown() override
    {
        GetApplicationSettings().DateMaskedEdit = savedMask_;
        // The register of another test offers the extended selection only while it is registered.
        ShowIncomingDocsExtendedFilter.Register({});
    }

    // The dialog over the filter, run by the script; its result and the messages shown.
    int run(TComplexIncDocFilter& filter, const std::function<void(TIncomingDocsExtendedFilterForm*)>& act,
            QStringList* messages = nullptr)
    {
        // Both helpers must exist before the launcher is called, since control comes back here
        // only after the dialog has closed.
        ModalAnswerer answers;
        DialogScript<TIncomingDocsExtendedFilterForm> script([&](TIncomingDocsExtendedFilterForm* d) {
            act(d);
            // A function that neither accepts nor cancels, or whose acceptance was refused, leaves
            // the dialog open. Cancelling it here lets the modal call return, and run then gives
            // 2.
            if (d->isVisible())
                d->acCancel->trigger();
        });
        const int result = ShowIncomingDocsExtendedFilter(nullptr, filter, database_.get(), 0);
        // Without this check a dialog that never appeared would skip the function together with
        // the expectations inside it, and the test could pass unnoticed.
        EXPECT_EQ(script.Count, 1);
        if (messages)
            *messages = answers.Texts();
        return result;
    }

    std::unique_ptr<TIBDatabase> database_;
    bool savedMask_ = true;
};

TEST_F(IncomingExtendedFilter, AcceptanceWritesTheCopyBackAndCancelOrAWrongDateLeaveTheFilter)
{
    TComplexIncDocFilter filter(nullptr, false);
    // ControlType 2 must show as ControlNotExistBox checked. The subtypes start at 3 and the
    // executive class at 2, both nonzero, so that clearing the one and keeping the other can be
    // told apart after acceptance.
    filter.DocsPart.ControlType = 2;
    filter.TasksPart.TaskSubtypes = 3;
    filter.TasksPart.ExecutiveClass = 2;
    // The stages are a bit mask: 1 << 6 is 64 and belongs to St06Box, so St00Box has to stay
    // unchecked.
    filter.TasksPart.TaskStages = 1 << 6;

    // Shown as the caller had it; cancelled: nothing changes.
    bool shownControl = false, shownStage = false;
    EXPECT_EQ(run(filter,
                  [&](TIncomingDocsExtendedFilterForm* d) {
                      shownControl = d->ControlNotExistBox->isChecked() && !d->ControlExistBox->isChecked();
                      shownStage = d->St06Box->isChecked() && !d->St00Box->isChecked();
                      EXPECT_EQ(d->St03Box->toolTip(), QStringLiteral("Виконане"));
                      // A change is made before cancelling so that there is something to discard;
                      // had it reached the caller, DocumentState would no longer be 0.
                      d->ClosedBox->setChecked(true);
                      d->acCancel->trigger();
                  }),
              2);
    EXPECT_TRUE(shownControl);
    EXPECT_TRUE(shownStage);
    EXPECT_EQ(filter.DocsPart.DocumentState, 0);

    // A wrong date keeps the dialog open and the filter as it was.
    QStringList messages;
    bool stayedOpen = false;
    EXPECT_EQ(run(
                  filter,
                  [&](TIncomingDocsExtendedFilterForm* d) {
                      d->ClosedBox->setChecked(true);
                      // February has no 31st day, so the text has the form of a date but names
                      // none.
                      d->ExecuteStopEdit->setText(QStringLiteral("31.02.2026"));
                      d->acCommit->trigger();
                      // Read straight after the attempt to accept, because run cancels a dialog
                      // that is still open; that is also why the expected result is 2.
                      stayedOpen = d->isVisible();
                  },
                  &messages),
              2);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(filter.DocsPart.DocumentState, 0);

    // Accepted: every part read back; the subtypes are 0 and the executive class is the caller's.
    EXPECT_EQ(run(filter,
                  [&](TIncomingDocsExtendedFilterForm* d) {
                      d->ClosedBox->setChecked(true);
                      d->DefinitionBox->setChecked(true);
                      d->St01Box->setChecked(true);
                      d->AggregationLevelBox->setCurrentIndex(1);
                      d->ExtTasksBox->setChecked(true);
                      d->OtherExecutiveBox->setChecked(true);
                      d->ClosedStartEdit->setText(QStringLiteral("01.03.2026"));
                      d->CSStopEdit->setText(QStringLiteral("05.03.2026"));
                      d->acCommit->trigger();
                  }),
              1);
    // ClosedBox and DefinitionBox checked together read back as the single value 5.
    EXPECT_EQ(filter.DocsPart.DocumentState, 5);
    // Nobody touched the control boxes in this run, so the 2 has travelled from the filter into
    // the dialog and back.
    EXPECT_EQ(filter.DocsPart.ControlType, 2);
    EXPECT_EQ(filter.DocsPart.Closed.StartTerm, EncodeDate(2026, 3, 1));
    // Bit 6 came with the caller's filter and bit 1 from St01Box, giving 64 + 2 = 66: the dialog
    // adds to the stages it was opened with.
    EXPECT_EQ(filter.TasksPart.TaskStages, (1 << 1) | (1 << 6));
    EXPECT_EQ(filter.TasksPart.AggregationLevel, 1);
    EXPECT_EQ(filter.TasksPart.TaskTypes, 1);
    EXPECT_EQ(filter.TasksPart.ExecutiveTypes, 4);
    // The stop date comes back as the plain date typed, with no day or time added to cover its
    // end.
    EXPECT_EQ(filter.TasksPart.CurrentStageTerm.StopTerm, EncodeDate(2026, 3, 5));
    EXPECT_EQ(filter.TasksPart.TaskSubtypes, 0);
    EXPECT_EQ(filter.TasksPart.ExecutiveClass, 2);
}

TEST_F(IncomingExtendedFilter, ClearingReachesTheCurrentPageOnlyAndAltKeysChangeThePage)
{
    TComplexIncDocFilter filter(nullptr, false);
    // One condition for each page: VenalityInfo 1 shows as VenalityInfoExistBox among the
    // documents, TaskExpired 2 as ExpiredNoBox among the tasks.
    filter.DocsPart.VenalityInfo = 1;
    filter.TasksPart.TaskExpired = 2;
    EXPECT_EQ(run(filter,
                  [&](TIncomingDocsExtendedFilterForm* d) {
                      EXPECT_EQ(d->PageControl->currentWidget(), d->DocumentsSheet);
                      // Only the assigned key is compared; the page is then changed by triggering
                      // the action, so the test needs no keyboard focus.
                      EXPECT_EQ(d->acTasksSelect->shortcut(), QKeySequence(Qt::ALT | Qt::Key_2));
                      d->acTasksSelect->trigger();
                      EXPECT_EQ(d->PageControl->currentWidget(), d->TasksSheet);
                      // The page has to be changed first, as this action works on whichever page
                      // is current.
                      d->acClear->trigger();
                      EXPECT_FALSE(d->ExpiredNoBox->isChecked());
                      EXPECT_TRUE(d->VenalityInfoExistBox->isChecked()) << "the other page keeps its conditions";
                      d->acDocumentsSelect->trigger();
                      EXPECT_EQ(d->PageControl->currentWidget(), d->DocumentsSheet);
                      d->acCommit->trigger();
                  }),
              1);
    EXPECT_EQ(filter.DocsPart.VenalityInfo, 1);
    // The dialog was accepted from the documents page, yet the cleared tasks page was read back
    // too: TaskExpired went from 2 to 0.
    EXPECT_EQ(filter.TasksPart.TaskExpired, 0);
    // The second run starts from the filter the first one wrote, where VenalityInfo is still 1, so
    // clearing all has a condition to remove.
    EXPECT_EQ(run(filter,
                  [&](TIncomingDocsExtendedFilterForm* d) {
                      d->acClearAll->trigger();
                      EXPECT_FALSE(d->VenalityInfoExistBox->isChecked());
                      d->acCommit->trigger();
                  }),
              1);
    EXPECT_FALSE(filter.IsActive());
}

// The selectors show their lists and the exclusion (the texts the similar ones too) and no box
// of all, empty or other values; the types and the nomenclature include the rows no longer
// used under the handbooks' own words, the persons of the tasks the passive ones.
TEST_F(IncomingExtendedFilter, SelectorsShowTheirBoxesAndNameTheirUnusedRows)
{
    const QStringList texts{QStringLiteral("Виключити"), QStringLiteral("Перелік"), QStringLiteral("Схожі")};
    const QStringList handbook{QStringLiteral("Виключити"), QStringLiteral("Перелік")};
    const QString unused = QStringLiteral("Включаючи не використовувані");
    const QString passive = QStringLiteral("Включаючи пасивні");
    const struct {
        const char* selector;
        // A reference to one of the lists above, which therefore have to outlive the table.
        const QStringList& boxes;
        QString stateBox;
    } cases[] = {
        {"DocumentTypesSelector", handbook, unused}, {"NomenclatureSelector", handbook, unused},
        {"ObtainingTypesSelector", handbook, {}},    {"DocContentSelector", texts, {}},
        {"ManagerSelector", handbook, passive},      {"CuratorSelector", handbook, passive},
        {"ExecutiveSelector", handbook, passive},
    };
    TComplexIncDocFilter filter(nullptr, false);
    run(filter, [&](TIncomingDocsExtendedFilterForm* d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.selector);
            auto* selector = d->findChild<TMultiSelectorBox*>(QString::fromLatin1(c.selector));
            // A fatal failure leaves only this lambda; run still cancels the dialog and the
            // launcher returns.
            ASSERT_NE(selector, nullptr);
            // Selectors of the tasks page are hidden until it is current. The loop never switches
            // back, so the table must list the selectors of the documents page first.
            if (!selector->isVisible())
                d->acTasksSelect->trigger();
            EXPECT_EQ(selectortest::ShownBoxes(selector), c.boxes);
            // The state box is compared only for selectors of this class; for others the table's
            // last column is not looked at.
            if (auto* hard = qobject_cast<THardMultiSelector*>(selector))
                EXPECT_EQ(selectortest::StateBoxOfSelection(hard), c.stateBox);
        }
    });
}

TEST_F(IncomingExtendedFilter, Screenshot)
{
    const QString folder = qEnvironmentVariable("RZ_SCREENSHOT_DIR");
    // The pictures are made on request only, so an ordinary run reports this test as skipped.
    if (folder.isEmpty())
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    TComplexIncDocFilter filter(nullptr, false);
    run(filter, [&](TIncomingDocsExtendedFilterForm* d) {
        screenshot::ShootPages(d, d->PageControl, QStringLiteral("incoming-extended-filter"));
    });
}

} // namespace
