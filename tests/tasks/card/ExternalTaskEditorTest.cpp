// The external task card on the task data alone: its checks at acceptance in their order, with
// the lowest task date from the obtaining ways and the correspondent, the date rules with and
// without on-line accounting, what it writes back, and its modes.
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbesr.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "support/CardAcceptance.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/TempRegistry.h"
#include "tasks/card/Cardesr.h"
#include "tasks/card/ExecutiveOptions.h"
#include "tasks/card/ExternalTaskEditorForm.h"
#include "tasks/card/ResolutionTemplates.h"
#include "tasks/card/TaskCardWindows.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/Taskeditorlaunchers.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Made when asked: the date services are not ready while statics are initialised.
TDateTime march10()
{
    return EncodeDate(2026, 3, 10);
}
TDateTime march11At10()
{
    // A TDateTime counts days with the time as a fraction, so this is march10() + 1 + 10/24. The
    // cases below rely on that when they add whole days.
    return EncodeDate(2026, 3, 11) + EncodeTime(10, 0, 0, 0);
}

// Both settings belong to the whole process. They are saved before being changed and restored
// afterwards, so that tests running later see the values they had.
class ExternalTaskEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        dateMask_ = GetApplicationSettings().DateMaskedEdit;
        confirmChange_ = GetApplicationSettings().Confirmations.DataChanging;
        GetApplicationSettings().DateMaskedEdit = false;
        GetApplicationSettings().Confirmations.DataChanging = false;
    }
    void TearDown() override
    {
        GetApplicationSettings().DateMaskedEdit = dateMask_;
        GetApplicationSettings().Confirmations.DataChanging = confirmChange_;
        formtest::ProcessReleases();
    }

    // A new external task of a document whose earliest obtaining way came on 10.03.2026.
    static void fill(TTaskData& task, std::uint32_t bitParams = 0)
    {
        // 0x40 turns on-line accounting on, and dates are then compared with their times; 0 leaves
        // it off.
        task.FJournal.FMainBitParams = bitParams;
        // The values form a valid chain: lowest date 10.03, task 11.03 at 10:00, execution 20.03.
        // A case can therefore break one rule and be sure which message it gets.
        task.FMinTaskDate = march10();
        task.FCorrespondentEditable = true;
        task.FObtainWay.Key = Variant(7);
        task.FObtainWay.SetValue(0, Variant(QStringLiteral("Обласна адміністрація")));
        task.FTaskDate = march11At10();
        task.FManager.SetValue(0, Variant(QStringLiteral("Петренко")));
        task.FContent = QStringLiteral("Розглянути");
        task.FExecuteDate = EncodeDate(2026, 3, 20);
    }

    using TOutcome = cardtest::TAcceptance;
    // Builds the card from the task, lets the act edit it and then tries to accept it. The form
    // exists before the act runs, so the task must be filled beforehand, and whatever the act
    // changes in the task is changed under an open card.
    static TOutcome accept(TTaskData& task, const std::function<void(TExternalTaskEditorForm*)>& act)
    {
        return cardtest::Accept(CreateDBExtForm<TExternalTaskEditorForm>(task, nullptr, nullptr, nullptr), act);
    }

    // Overwritten in SetUp; the initial values are never restored.
    bool dateMask_ = true, confirmChange_ = true;
};

// Starts from a card that would be accepted and spoils one thing per case. The edit receives the
// task as well as the form, because some checks read the task at acceptance: clearing the
// obtaining way's key after the card is built is still noticed.
TEST_F(ExternalTaskEditor, ChecksAtAcceptanceInTheirOrder)
{
    using Edit = std::function<void(TTaskData&, TExternalTaskEditorForm*)>;
    // DateToStr drops the time of day, so cases that need a time set the separate time field.
    const auto date = [](TLazyEdit* edit, TDateTime value) { edit->setText(DateToStr(value)); };
    struct Case {
        const char* name;
        std::uint32_t bitParams;
        Edit edit;
        QString message;  // empty: accepted
    };
    const Case cases[] = {
        {"accepted", 0, [](TTaskData&, TExternalTaskEditorForm*) {}, {}},
        {"no correspondent", 0, [](TTaskData& t, TExternalTaskEditorForm*) { t.FObtainWay.Key = Variant(); },
         Cesr::_strTaskEM23},
        {"no task date", 0, [](TTaskData&, TExternalTaskEditorForm* f) { f->TaskDateEdit->clear(); },
         Dbesr::_strDateFormatError},
        {"the task date on the lowest date", 0,
         [&](TTaskData&, TExternalTaskEditorForm* f) { date(f->TaskDateEdit, march10()); }, {}},
        {"a day before the lowest date", 0,
         [&](TTaskData&, TExternalTaskEditorForm* f) { date(f->TaskDateEdit, march10() - 1); },
         Format(Cesr::_strTaskEM2, QStringList{DateToStr(march10())})},
        {"the correspondent's later document date bounds it", 0,
         [&](TTaskData& t, TExternalTaskEditorForm* f) {
             // Value 1 of the obtaining way is the correspondent's date, here 15.03. The task date
             // 11.03 passes the task's own lowest date of 10.03 but not this later one, so the
             // message names 15.03.
             t.FObtainWay.SetValue(1, Variant::FromDateTime(march10() + 5));
             date(f->TaskDateEdit, march10() + 1);
         },
         Format(Cesr::_strTaskEM2, QStringList{DateToStr(march10() + 5)})},
        {"on-line: the bound with its time", 0x40,
         [&](TTaskData& t, TExternalTaskEditorForm* f) {
             // The task is dated 10.03 at 09:00 against a bound of 10.03 at 15:00. By day alone
             // this would pass; on-line it is refused, and the message carries the time.
             t.FMinTaskDate = march10() + EncodeTime(15, 0, 0, 0);
             date(f->TaskDateEdit, march10());
             f->TaskTimeEdit->setText(QStringLiteral("09:00:00"));
         },
         Format(Cesr::_strTaskEM2, QStringList{DateTimeToStr(march10() + EncodeTime(15, 0, 0, 0))})},
        {"no author", 0, [](TTaskData&, TExternalTaskEditorForm* f) { f->AuthorEdit->setText(QStringLiteral("  ")); },
         Cesr::_strTaskEM4},
        {"no content", 0, [](TTaskData&, TExternalTaskEditorForm* f) { f->TaskContentMemo->setPlainText(QStringLiteral(" \n")); },
         Cesr::_strTaskEM5},
        {"execution the day before the task", 0,
         [&](TTaskData&, TExternalTaskEditorForm* f) { date(f->ExecuteDateEdit, march10()); },
         Format(Cesr::_strTaskEM6, QStringList{DateToStr(march11At10())})},
        {"execution on the task's day, without on-line accounting", 0,
         [&](TTaskData&, TExternalTaskEditorForm* f) { date(f->ExecuteDateEdit, march10() + 1); }, {}},
        {"on-line: execution an hour before the task", 0x40,
         [&](TTaskData&, TExternalTaskEditorForm* f) {
             // Execution at 09:00 against a task at 10:00 on 11.03. The previous case accepts the
             // same day because without on-line accounting only the days are compared.
             date(f->ExecuteDateEdit, march10() + 1);
             f->ExecuteTimeEdit->setText(QStringLiteral("09:00:00"));
         },
         Format(Cesr::_strTaskEM6, QStringList{DateTimeToStr(march11At10())})},
        {"on-line: an hour before the task typed over a later one", 0x40,
         [&](TTaskData& t, TExternalTaskEditorForm* f) {
             // The stored 12:00 would satisfy the rule against a task at 10:00. The refusal shows
             // that the typed 09:00 is what gets compared, not the value still held by the task.
             t.FExecuteDate = march10() + 1 + EncodeTime(12, 0, 0, 0);
             date(f->ExecuteDateEdit, march10() + 1);
             f->ExecuteTimeEdit->setText(QStringLiteral("09:00:00"));
         },
         Format(Cesr::_strTaskEM6, QStringList{DateTimeToStr(march11At10())})},
        {"on-line: no execution time", 0x40, [](TTaskData&, TExternalTaskEditorForm* f) { f->ExecuteTimeEdit->clear(); },
         Dbesr::_strTimeFormatError},
    };
    for (const Case& c : cases) {
        // A fresh task per case, since an accepted card writes into it and would spoil the next
        // one.
        TTaskData task;
        fill(task, c.bitParams);
        // The inner lambda passes on the very task the form was built from, so edits to either
        // side meet in the same check.
        const TOutcome outcome = accept(task, [&](TExternalTaskEditorForm* form) { c.edit(task, form); });
        cardtest::ExpectAcceptedOrRefused(outcome, c.message, c.name);
    }
}

// Checks the normalising done on the way back, then that a cancel writes nothing.
TEST_F(ExternalTaskEditor, WritesWhatWasEnteredOnlyWhenAccepted)
{
    TTaskData task;
    fill(task);
    // This 0x40 is a bit of the executive parameters, unrelated to the journal's on-line bit.
    // Neither it nor epManage may remain in the word written at the end.
    task.FExecutiveParams = epManage | 0x40;
    const TOutcome outcome = accept(task, [](TExternalTaskEditorForm* form) {
        EXPECT_EQ(form->windowTitle(), Cesr::_strTaskAdd.toString());
        EXPECT_TRUE(form->Options->ManageBox->isChecked());
        // The outer spaces here and in the content are trimmed when written back.
        form->AuthorEdit->setText(QStringLiteral("  Іваненко "));
        form->TaskContentMemo->setPlainText(QStringLiteral("  Вжити заходів  "));
        // Type 1 is the co-executive. Choosing it disables the manager box, and the ticked
        // epManage must not reach the stored word.
        form->ExecutiveTypeBox->setCurrentIndex(1);
        EXPECT_FALSE(form->Options->ManageBox->isEnabled());
        // The boxes' hints name the keys that tick them.
        const std::pair<QWidget*, const char*> hints[] = {
            {form->Options->RefusedBox, "Виконавець може відмовитися від виконання (Alt+1)"},
            {form->Options->ManageBox, "Відповідальний виконавець може керувати співвиконавцями по дорученню (Alt+2)"},
            {form->Options->TextReportBox, "Виконавець повинен надати текстовий звіт (Alt+3)"},
            {form->Options->DocumentsBox, "Виконавець повинен підготувати документи (Alt+4)"}};
        for (const auto& [box, hint] : hints)
            EXPECT_EQ(box->toolTip(), QString::fromUtf8(hint));
        // Goes through the action that the hint's Alt+3 names; it ticks the text report, the only
        // bit expected afterwards.
        form->Options->acSetTextReport->trigger();
        form->ExecuteDateEdit->setText(DateToStr(EncodeDate(2026, 3, 25)));
    });
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(task.FManager.GetValue(0).ToString(), QStringLiteral("Іваненко"));
    EXPECT_EQ(task.FContent, QStringLiteral("Вжити заходів"));
    EXPECT_EQ(task.FExecutiveType, 1);
    EXPECT_EQ(task.FExecutiveParams, epTextReport) << "no manager bit for a co-executive, nothing foreign";
    EXPECT_EQ(task.FExecuteDate, EncodeDate(2026, 3, 25));

    TTaskData cancelled;
    fill(cancelled);
    QPointer<TExternalTaskEditorForm> form = CreateDBExtForm<TExternalTaskEditorForm>(cancelled, nullptr, nullptr, nullptr);
    form->show();
    form->TaskContentMemo->setPlainText(QStringLiteral("Інше"));
    // Leaves the content empty, a state that acceptance refuses, to show that cancelling is not
    // held up by the checks.
    form->TaskContentMemo->clear();
    form->acCancel->trigger();
    EXPECT_EQ(cancelled.FContent, QStringLiteral("Розглянути")) << "a cancel takes nothing, whatever the fields hold";
    // Through the QPointer this is harmless even if the form has already gone, because deleting
    // null does nothing.
    delete form.data();
}

TEST_F(ExternalTaskEditor, ChoosingTheCorrespondentFillsOnlyEmptyFields)
{
    TTaskData task;
    fill(task);
    // Without a date and an author the card opens with both fields empty, which is the condition
    // for filling them.
    task.FTaskDate = 0;
    task.FManager.SetValue(0, Variant());
    QPointer<TExternalTaskEditorForm> form = CreateDBExtForm<TExternalTaskEditorForm>(task, nullptr, nullptr, nullptr);
    // Value 1 is the correspondent's date and value 2 the author's name. They are set after the
    // form is built, and the selection handler is then called directly, without opening a picker.
    task.FObtainWay.SetValue(1, Variant::FromDateTime(march10()));
    task.FObtainWay.SetValue(2, Variant(QStringLiteral("Сидоренко")));
    form->CorrespondentEdit->OnAfterSelectData(form->CorrespondentEdit, true);
    EXPECT_EQ(form->TaskDateEdit->text(), DateToStr(march10()));
    EXPECT_EQ(form->AuthorEdit->text(), QStringLiteral("Сидоренко"));
    // Both fields now hold something else, so the second call has to leave 13.03 and the typed
    // name alone, although the correspondent still offers 10.03 and another author.
    form->TaskDateEdit->setText(DateToStr(march10() + 3));
    form->AuthorEdit->setText(QStringLiteral("Петренко"));
    form->CorrespondentEdit->OnAfterSelectData(form->CorrespondentEdit, true);
    EXPECT_EQ(form->TaskDateEdit->text(), DateToStr(march10() + 3));
    EXPECT_EQ(form->AuthorEdit->text(), QStringLiteral("Петренко"));
    delete form.data();
    // Neither a lowest date nor a correspondent's date: no bound.
    TTaskData free;
    // The pointer is reused; it became null when the previous form was deleted.
    form = CreateDBExtForm<TExternalTaskEditorForm>(free, nullptr, nullptr, nullptr);
    // Zero stands for no bound.
    EXPECT_EQ(form->LowestTaskDate(), 0.0);
    delete form.data();
}

TEST_F(ExternalTaskEditor, ViewingChangesNothing)
{
    TTaskData task;
    fill(task);
    // The title depends on two things: a task without an Id is being added, one with an Id is
    // edited, and ReadOnly turns that into viewing.
    task.Id = Variant(5);
    task.ReadOnly = true;
    task.FExecutiveParams = epRefused;
    QPointer<TExternalTaskEditorForm> form = CreateDBExtForm<TExternalTaskEditorForm>(task, nullptr, nullptr, nullptr);
    EXPECT_EQ(form->windowTitle(), Cesr::_strTaskView.toString());
    EXPECT_FALSE(form->acCommit->isVisible());
    // The cast below is unchecked, so whatever is added to this list has to be a TLazyEdit.
    for (QWidget* w : std::initializer_list<QWidget*>{form->TaskDateEdit, form->AuthorEdit, form->ExecuteDateEdit,
                                                      form->CorrespondentEdit})
        EXPECT_TRUE(static_cast<TLazyEdit*>(w)->isReadOnly()) << w->objectName().toStdString();
    EXPECT_TRUE(form->TaskContentMemo->isReadOnly());
    // The box is changed from code here; the card answers by putting index 0 back.
    form->ExecutiveTypeBox->setCurrentIndex(2);
    EXPECT_EQ(form->ExecutiveTypeBox->currentIndex(), 0) << "the type snaps back";
    // The box was ticked from epRefused. Triggering its shortcut action must not untick it in a
    // card that is only viewed.
    form->Options->acSetRefused->trigger();
    EXPECT_TRUE(form->Options->RefusedBox->isChecked());
    delete form.data();

    // An edited task keeps its correspondent unless the caller lets it be chosen.
    TTaskData edited;
    fill(edited);
    edited.Id = Variant(6);
    // Locks the correspondent alone; the task date beside it stays editable.
    edited.FCorrespondentEditable = false;
    form = CreateDBExtForm<TExternalTaskEditorForm>(edited, nullptr, nullptr, nullptr);
    EXPECT_EQ(form->windowTitle(), Cesr::_strTaskEdit.toString());
    EXPECT_TRUE(form->CorrespondentEdit->isReadOnly());
    EXPECT_FALSE(form->TaskDateEdit->isReadOnly());
    delete form.data();
}

TEST_F(ExternalTaskEditor, TheLauncherOpensTheCard)
{
    // The launcher is a hook that has to be registered before it can be called.
    RegisterTaskCardWindows();
    ASSERT_TRUE(ShowExternalTaskEditor.IsRegistered());
    TTaskData task;
    fill(task);
    ModalAnswerer answers;
    // The launcher blocks until the card closes and hands out no pointer to it. The timer is
    // therefore started first and finds the visible card among the top-level windows from inside
    // that wait.
    QTimer::singleShot(50, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TExternalTaskEditorForm*>(w); form && form->isVisible())
                form->acCommit->trigger();
    });
    // 1 is the result of an accepted card, the same value the acceptance test expects.
    EXPECT_EQ(ShowExternalTaskEditor(task, nullptr, nullptr, nullptr), 1);
}

// The templates' list keeps its width (in design units) and rows with the window's size.
TEST_F(ExternalTaskEditor, TheTemplatesListKeepsItsSizeWithTheWindow)
{
    // Declared before the store is opened, so the settings below go to a temporary registry.
    testsupport::TempRegistry registry;
    auto store = formtest::StoreAt(QStringLiteral("Software\\RzExternalTaskTest"));
    ASSERT_TRUE(store);
    TTaskData task;
    fill(task);
    QPointer<TExternalTaskEditorForm> form = CreateDBExtForm<TExternalTaskEditorForm>(task, nullptr, nullptr, nullptr);
    // The list works in scaled pixels while the store keeps design units. If ScaleValue(240) gives
    // 360, the stored width must still be 240, so that it fits a screen with another scale.
    form->Templates->ListWidth = form->ScaleValue(240);
    form->Templates->ListRows = 9;
    form->SaveSettings(sfSize, store.get());
    std::int32_t width = 0, rows = 0;
    // The default is 0, so a value that was never written fails the comparisons below.
    store->ReadIntegerDef(QStringLiteral("RLBWidth"), width, 0);
    store->ReadIntegerDef(QStringLiteral("RLBRows"), rows, 0);
    EXPECT_EQ(width, 240);
    EXPECT_EQ(rows, 9);
    delete form.data();

    // A new form knows nothing of the sizes set on the first one, so what it shows after loading
    // came from the store.
    form = CreateDBExtForm<TExternalTaskEditorForm>(task, nullptr, nullptr, nullptr);
    form->LoadSettings(store.get());
    EXPECT_EQ(form->Templates->ListWidth, form->ScaleValue(240));
    EXPECT_EQ(form->Templates->ListRows, 9);
    delete form.data();
}

} // namespace
