// The card task filter over a caller's masks and period: what it shows at opening, the checks of
// accepting in their order, what it writes back (bits outside its boxes carried through), and
// that cancelling leaves the caller's values alone.
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbesr.h"
#include "platform/SysUtils.h"
#include "reports/engine/Rsr.h"
#include "shell/ApplicationSettings.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "tasks/registers/CardTasksFilterForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <cstdlib>
#include <functional>

namespace {

// Drives the modal filter dialog with a scripted user and checks what it does to the caller's
// variables. The run helper sets up the message answerer and the script first, then opens the form
// with exec; inside it the script applies the test's act, triggers accept or cancel and records
// whether the form is still visible. The tests pass their masks and period by pointer and compare
// their own variables afterwards. The fixture turns the global masked date setting off around each
// test.
class CardTasksFilter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings object outlives the test, so the old value is kept and put back in
        // TearDown. Otherwise one test's setting would carry over into whatever runs next.
        masked_ = GetApplicationSettings().DateMaskedEdit;
        GetApplicationSettings().DateMaskedEdit = false;
    }
    void TearDown() override
    {
        GetApplicationSettings().DateMaskedEdit = masked_;
        formtest::ProcessReleases();
    }

    struct TRun {
        QStringList messages;
        bool stayedOpen = false;
        QString focused;
    };
    // Opens the dialog on the caller's values; the user does what `act` does and presses
    // `button` (acCommit or acCancel); a dialog still open after that is cancelled.
    TRun run(TTerm* term, std::int32_t* types, std::int32_t* stages, const std::function<void(TCardTasksFilterForm*)>& act,
             bool accept = true)
    {
        TRun r;
        // Must exist before exec, which does not return until the dialog closes; a refusal message
        // raised inside it would otherwise wait for a real user.
        ModalAnswerer answers;
        DialogScript<TCardTasksFilterForm> script([&](TCardTasksFilterForm* form) {
            act(form);
            (accept ? form->acCommit : form->acCancel)->trigger();
            // A form still visible after its accept action has refused the input. The focused
            // control is read before the cancel closes the form, and without that cancel exec
            // would not return.
            if (form->isVisible()) {
                r.stayedOpen = true;
                r.focused = formtest::FocusedName(form);
                form->acCancel->trigger();
            }
        });
        auto* form = new TCardTasksFilterForm(nullptr, term, types, stages);
        form->exec();
        r.messages = answers.Texts();
        return r;
    }

    bool masked_ = true;
};

TEST_F(CardTasksFilter, OpensOnTheCallersValuesOrAllOfThem)
{
    TCardTasksFilterForm* seen = nullptr;
    int types = 0, stages = 0;
    QString start, stop;
    auto look = [&](TCardTasksFilterForm* form) {
        seen = form;
        types = form->TaskTypesBox->GetCheckedCount();
        stages = form->TaskStagesBox->GetCheckedCount();
        start = form->TasksStartEdit->text();
        stop = form->TasksStopEdit->text();
    };
    // With no period and no masks given, the dialog opens with all three types and all seven
    // stages checked.
    run(nullptr, nullptr, nullptr, look, false);
    EXPECT_TRUE(seen);
    EXPECT_EQ(types, 3);
    EXPECT_EQ(stages, 7);
    EXPECT_TRUE(start.isEmpty());

    std::int32_t callerTypes = 1 | 4;     // bit 0 outside the box, and subordinate tasks
    std::int32_t callerStages = 1 | 32;   // assigned and completed
    TTerm term;
    // StopTerm keeps its default, which the dialog must show as an empty edit and not as a date.
    term.StartTerm = EncodeDate(2027, 2, 1);
    std::vector<bool> typeItems, stageItems;
    run(&term, &callerTypes, &callerStages, [&](TCardTasksFilterForm* form) {
        for (int i = 0; i < form->TaskTypesBox->count(); ++i)
            typeItems.push_back(form->TaskTypesBox->IsChecked(i));
        for (int i = 0; i < form->TaskStagesBox->count(); ++i)
            stageItems.push_back(form->TaskStagesBox->IsChecked(i));
        start = form->TasksStartEdit->text();
        stop = form->TasksStopEdit->text();
    }, false);
    // Mask 5 is 1 + 4: bit 4 checks the second item, while bit 1 has no item and shows nowhere.
    EXPECT_EQ(typeItems, (std::vector<bool>{false, true, false}));
    // Stage item i stands for bit 1 << i, so 33 = 1 + 32 checks items 0 and 5.
    EXPECT_EQ(stageItems, (std::vector<bool>{true, false, false, false, false, true, false}));
    EXPECT_EQ(start, DateToStr(EncodeDate(2027, 2, 1)));
    EXPECT_TRUE(stop.isEmpty());
}

TEST_F(CardTasksFilter, AcceptsOnlyWhenEveryCheckPasses)
{
    const TDateTime feb1 = EncodeDate(2027, 2, 1), mar5 = EncodeDate(2027, 3, 5);
    struct Case {
        const char* name;
        std::function<void(TCardTasksFilterForm*)> act;
        bool accept;
        std::int32_t types, stages;   // written back (start: types 15, stages 0x80 | 127, feb1..mar5)
        TDateTime start, stop;
        // Empty means that no message may appear; otherwise exactly this one must, with the form
        // left open and the focus on the named control.
        QString message;
        QString focused;
    };
    const auto uncheckAll = [](TLazyCheckedComboBox* box) {
        for (int i = 0; i < box->count(); ++i)
            box->SetChecked(i, false);
    };
    // Refused cases expect the starting values: the script cancels after the refusal, and nothing
    // may have been written before all checks passed.
    const Case cases[] = {
        {"unchanged", [](auto*) {}, true, 15, 0xFF, feb1, mar5, {}, {}},
        {"bits outside the boxes survive",
         [](TCardTasksFilterForm* f) {
             // Item 0 is bit 2, so 15 becomes 13 and bit 1, which has no item, is carried through.
             f->TaskTypesBox->SetChecked(0, false);
             // Item 6 is bit 0x40: 0xFF becomes 0xBF, with 0x80 kept from the caller.
             f->TaskStagesBox->SetChecked(6, false);
         },
         true, 13, 0xBF, feb1, mar5, {}, {}},
        {"no type", [&](TCardTasksFilterForm* f) { uncheckAll(f->TaskTypesBox); }, true, 15, 0xFF, feb1, mar5,
         Rsr::_strRegisterCardsEM5, "TaskTypesBox"},
        {"no stage, types wrong too: types first",
         [&](TCardTasksFilterForm* f) {
             // Both boxes fail here, yet a single message about the types is expected: the checks
             // stop at the first failure, and types come before stages.
             uncheckAll(f->TaskStagesBox);
             uncheckAll(f->TaskTypesBox);
         },
         true, 15, 0xFF, feb1, mar5, Rsr::_strRegisterCardsEM5, "TaskTypesBox"},
        {"no stage", [&](TCardTasksFilterForm* f) { uncheckAll(f->TaskStagesBox); }, true, 15, 0xFF, feb1, mar5,
         Rsr::_strRegisterCardsEM6, "TaskStagesBox"},
        {"bad start", [](TCardTasksFilterForm* f) { f->TasksStartEdit->setText(QStringLiteral("1.2")); }, true, 15, 0xFF,
         feb1, mar5, Dbesr::_strDateFormatError, "TasksStartEdit"},
        {"bad stop, one separator", [](TCardTasksFilterForm* f) { f->TasksStopEdit->setText(QStringLiteral("01.032027")); },
         true, 15, 0xFF, feb1, mar5, Dbesr::_strDateFormatError, "TasksStopEdit"},
        {"both dates empty",
         [](TCardTasksFilterForm* f) {
             f->TasksStartEdit->clear();
             f->TasksStopEdit->clear();
         },
         true, 15, 0xFF, 0, 0, {}, {}},
        {"start after stop",
         [&](TCardTasksFilterForm* f) {
             // The order of the two dates is not checked: the reversed period is accepted and
             // written back as typed.
             f->TasksStartEdit->setText(DateToStr(mar5));
             f->TasksStopEdit->setText(DateToStr(feb1));
         },
         true, 15, 0xFF, mar5, feb1, {}, {}},
        {"cancel after changes",
         [&](TCardTasksFilterForm* f) {
             f->TaskTypesBox->SetChecked(1, false);
             f->TasksStartEdit->clear();
         },
         false, 15, 0xFF, feb1, mar5, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int32_t types = 15, stages = 0xFF;
        TTerm term;
        term.StartTerm = feb1;
        term.StopTerm = mar5;
        const TRun r = run(&term, &types, &stages, c.act, c.accept);
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(stages, c.stages);
        EXPECT_EQ(term.StartTerm, c.start);
        EXPECT_EQ(term.StopTerm, c.stop);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join('|').toStdString();
        } else {
            EXPECT_EQ(r.messages, QStringList{c.message});
            EXPECT_TRUE(r.stayedOpen);
            EXPECT_EQ(r.focused, c.focused);
        }
    }
}

TEST_F(CardTasksFilter, EnterInADateTakesItAtOnceOnlyWhenValid)
{
    std::int32_t types = 14, stages = 127;
    TTerm term;
    QStringList seen;
    const TRun r = run(&term, &types, &stages, [&](TCardTasksFilterForm* f) {
        f->TasksStartEdit->setText(QStringLiteral("xx"));
        // The first call must turn this to false. It is not reset before the second call, so
        // "moved" there proves that the handler itself sets it to true for a valid date.
        bool canSet = true;
        f->TasksStartEdit->OnCanSetNextControl(f->TasksStartEdit, canSet);
        seen << (canSet ? "moved" : "kept");
        f->TasksStartEdit->setText(DateToStr(EncodeDate(2027, 4, 9)));
        f->TasksStartEdit->OnCanSetNextControl(f->TasksStartEdit, canSet);
        seen << (canSet ? "moved" : "kept");
    }, true);
    EXPECT_EQ(seen, (QStringList{"kept", "moved"}));
    // The one message comes from the first call; neither the valid date nor the final accept adds
    // another.
    EXPECT_EQ(r.messages, QStringList{Dbesr::_strDateFormatError.toString()});
    EXPECT_EQ(term.StartTerm, EncodeDate(2027, 4, 9));
}

TEST_F(CardTasksFilter, Screenshot)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    std::int32_t types = 2 | 4, stages = 1 | 2 | 8;
    TTerm term;
    term.StartTerm = EncodeDate(2027, 1, 1);
    auto* form = new TCardTasksFilterForm(nullptr, &term, &types, &stages);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_TRUE(form->grab().save(screenshot::Target("card-tasks-filter.png")));
    form->close();
}

}
