// The batch closing dialog over the caller's record: its checks in their order, the answer
// against the appeal's hand-over as the journal keeps its dates, the higher control, the
// personal reception an appeal forbids, and Cancel without checks.
#include "appeals/register/BatchQuestionCloseEditorForm.h"
#include "BatchEditorTest.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbesr.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "support/DialogOutcome.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <cstdlib>
#include <QCheckBox>

namespace {

// Runs the batch closing dialog as its user would and compares what comes back in the caller's
// record. prepare fills a record that needs only a closing date to be accepted; each test then
// changes the record, the appeal or the entries to reach one check. run goes through the shared
// runDialog and adds the state of the personal reception box. A result of 1 means accepted and 2
// cancelled, and a refused OK also ends in 2 because the script then cancels the dialog.
const QString kBeforeHandOver = QStringLiteral(
    "Дата зачинення основного контролю по питанню звернення не може бути раніш за дату його передачі на виконання.");
const QString kNoControlType = QStringLiteral("Не визначено варіант перевірки та розгляду.");
const QString kNoResult = QStringLiteral("Не визначено результат розгляду.");

class BatchQuestionClose : public BatchEditorTest<TBatchQuestionCloseEditorForm, ShowBatchQuestionCloseEditor> {
protected:
    void SetUp() override
    {
        // Needed before each test, since the TearDown of the base class empties the launcher
        // again.
        RegisterBatchQuestionCloseEditor();
        // Both masks are off, the mode in which the tests put empty text, "ab" and "99/99" into
        // the edits.
        GetApplicationSettings().DateMaskedEdit = false;
        GetApplicationSettings().TimeMaskedEdit = false;
    }
    // The run with the personal reception box as the dialog came up.
    struct TRun : TBatchDialogRun {
        // Starts as true, so a test that expects false passes only if the dialog came up and
        // reported the box disabled.
        bool personalEnabled = true;
        bool personalChecked = false;
    };
    TRun run(TBatchQuestionCloseData& data, const std::function<void(TBatchQuestionCloseEditorForm*)>& act,
             bool commit = true)
    {
        TRun r;
        // Assigns only the base part of r, the result and the messages. The two box fields are
        // written through the captured reference while the dialog runs, and the assignment
        // afterwards leaves them alone.
        static_cast<TBatchDialogRun&>(r) = runDialog(
            [&] { return ShowBatchQuestionCloseEditor(data, nullptr, nullptr, nullptr); },
            [&](TBatchQuestionCloseEditorForm* form) {
                // Read before act, because a test may tick the box itself.
                r.personalEnabled = form->DirectlyByPersonalReceptionBox->isEnabled();
                r.personalChecked = form->DirectlyByPersonalReceptionBox->isChecked();
                act(form);
            },
            commit, QStringLiteral("ОК"));
        return r;
    }

    // An oral appeal handed over on 10.03.2027 at 14:00, with both look-ups chosen.
    void prepare(TBatchQuestionCloseData& data, bool times)
    {
        complaint_.COMPLAINT_KIND = 0;
        complaint_.HIGH_CONTROL = 0;
        // Bit 6, the value 64, makes the journal keep times of day; with 0 only the days count.
        complaint_.RegJournalParams.FMainBitParams = times ? (1u << 6) : 0u;
        // The record is given a pointer, so changes that a test makes to complaint_ after prepare
        // still reach the dialog. The object has to outlive the run, which it does as a member of
        // the fixture.
        data.SetComplaint(&complaint_);
        // Date and time add up to one number, whole days plus a fraction: 14:00 adds 14/24, about
        // 0.583.
        data.EXECUTE_DATE = EncodeDate(2027, 3, 10) + EncodeTime(14, 0, 0, 0);
        data.COMPL_CONTROL_TYPE_ID.Key = Variant(3);
        data.CONSIDERATION_RESULT_ID.Key = Variant(5);
    }

    TComplaintData complaint_;
};

TEST_F(BatchQuestionClose, ChecksInTheirOrder)
{
    struct Case {
        const char* name;
        bool times, highControl, controlType, result;
        QString date, time, sent;
        QString message; // empty: accepted
    };
    const QString handOverDay = DateToStr(EncodeDate(2027, 3, 10));
    const QString dayBefore = DateToStr(EncodeDate(2027, 3, 9));
    const QString sent = DateToStr(EncodeDate(2027, 3, 12));
    // The hand-over is at 14:00 on the 10th. In day mode the hour is ignored, so 09:00 that day is
    // accepted, and "ab" as the time goes unnoticed while the day before is refused. With times,
    // 13:00 is refused and 15:00 accepted, and a wrong time is reported before the dates are
    // compared. Where both look-ups are empty, only the missing control type is named.
    const Case cases[] = {
        {"no date", false, false, true, true, {}, {}, {}, Dbesr::_strDateFormatError},
        {"day mode, the day of the hand-over", false, false, true, true, handOverDay, {}, {}, {}},
        {"day mode, an earlier hour of that day", false, false, true, true, handOverDay, QStringLiteral("09:00:00"),
         {}, {}},
        {"day mode, the day before", false, false, true, true, dayBefore, {}, {}, kBeforeHandOver},
        {"day mode, the day before with a wrong time", false, false, true, true, dayBefore, QStringLiteral("ab"), {},
         kBeforeHandOver},
        {"times, before the hand-over's hour", true, false, true, true, handOverDay, QStringLiteral("13:00:00"), {},
         kBeforeHandOver},
        {"times, after the hand-over's hour", true, false, true, true, handOverDay, QStringLiteral("15:00:00"), {},
         {}},
        {"times, no time", true, false, true, true, handOverDay, {}, {}, Dbesr::_strTimeFormatError},
        {"times, the day before with a wrong time", true, false, true, true, dayBefore, QStringLiteral("ab"), {},
         Dbesr::_strTimeError},
        {"no control type, no result", false, false, false, false, handOverDay, {}, {}, kNoControlType},
        {"no result", false, false, true, false, handOverDay, {}, {}, kNoResult},
        {"higher control without the sending date", false, true, true, true, handOverDay, {}, {},
         Dbesr::_strDateFormatError},
        {"higher control with the sending date", false, true, true, true, handOverDay, {}, sent, {}},
    };
    for (const Case& c : cases) {
        TBatchQuestionCloseData data;
        prepare(data, c.times);
        // Set after prepare, which puts HIGH_CONTROL back to 0, and set in each pass because all
        // cases share complaint_. The count is 1 throughout, so HIGH_CONTROL alone decides whether
        // the sending date is demanded.
        complaint_.HIGHER_ORG_COUNT = 1;
        complaint_.HIGH_CONTROL = c.highControl ? 1 : 0;
        if (!c.controlType)
            data.COMPL_CONTROL_TYPE_ID.Clear(true);
        if (!c.result)
            data.CONSIDERATION_RESULT_ID.Clear(true);
        const TRun r = run(data, [&](TBatchQuestionCloseEditorForm* form) {
            form->ReciveDateEdit->setText(c.date);
            form->ReciveTimeEdit->setText(c.time);
            form->HighOrgSendDateEdit->setText(c.sent);
        });
        // An empty message stands for acceptance. For a refusal the script has cancelled the
        // dialog that stayed open, so the text tells it apart from a plain Cancel.
        ExpectAcceptedOrRefused(r.result, r.messages, c.message, c.name);
    }
}

TEST_F(BatchQuestionClose, TakesOverTheEntries)
{
    TBatchQuestionCloseData data;
    // With times on, as the hour 10:15 is to arrive in the record.
    prepare(data, true);
    const TRun r = run(data, [](TBatchQuestionCloseEditorForm* form) {
        form->ReciveDateEdit->setText(DateToStr(EncodeDate(2027, 3, 11)));
        form->ReciveTimeEdit->setText(QStringLiteral("10:15:00"));
        form->HighOrgSendDateEdit->setText(DateToStr(EncodeDate(2027, 3, 12)));
        form->ValidityBox->setCurrentIndex(1);
        form->DirectlyByPersonalReceptionBox->setChecked(true);
    });
    ASSERT_EQ(r.result, 1);
    EXPECT_DOUBLE_EQ(data.CLOSE_DATE, EncodeDate(2027, 3, 11) + EncodeTime(10, 15, 0, 0));
    // The sending date is taken over although HIGH_CONTROL is 0: it is optional then, not dropped.
    EXPECT_DOUBLE_EQ(data.HIGH_ORG_SEND_DATE, EncodeDate(2027, 3, 12));
    EXPECT_EQ(data.VALIDITY, 1);
    EXPECT_EQ(data.DIRECTLY_BY_PERSONAL_RECEPTION, 1);
}

// A written appeal forbids the flag: the box is disabled and the record comes back without it.
TEST_F(BatchQuestionClose, WrittenAppealDropsPersonalReception)
{
    TBatchQuestionCloseData data;
    prepare(data, false);
    // Starts as 1, so the 0 at the end shows that the dialog took the flag away.
    data.DIRECTLY_BY_PERSONAL_RECEPTION = 1;
    // Comes after prepare, which makes the appeal an oral one.
    complaint_.COMPLAINT_KIND = 1;
    const TRun r = run(data, [](TBatchQuestionCloseEditorForm* form) {
        form->ReciveDateEdit->setText(DateToStr(EncodeDate(2027, 3, 11)));
    });
    ASSERT_EQ(r.result, 1);
    EXPECT_FALSE(r.personalEnabled);
    EXPECT_FALSE(r.personalChecked);
    EXPECT_EQ(data.DIRECTLY_BY_PERSONAL_RECEPTION, 0);
}

TEST_F(BatchQuestionClose, CancelSkipsTheChecks)
{
    TBatchQuestionCloseData data;
    prepare(data, true);
    const TRun r = run(
        data, [](TBatchQuestionCloseEditorForm* form) { form->ReciveDateEdit->setText(QStringLiteral("99/99")); },
        false);
    EXPECT_EQ(r.result, 2);
    EXPECT_TRUE(r.messages.isEmpty());
    // The record keeps its initial 0: the unreadable entry is neither reported nor written back.
    EXPECT_DOUBLE_EQ(data.CLOSE_DATE, 0);
}


// "Прийняти" and "Скасувати" carry their pictures beside their captions; "Прийняти" carries
// the help page of accepting.
TEST_F(BatchQuestionClose, ButtonsCarryTheirPictures)
{
    TBatchQuestionCloseData data;
    prepare(data, true);
    QStringList buttons;
    int help = 0;
    run(data, [&](TBatchQuestionCloseEditorForm* form) {
        buttons = commitCancelFaces(form);
        // The help number is stored as a dynamic property of the action; were it missing, toInt
        // would give 0 and the check below would fail.
        help = form->acCommit->property("HelpContext").toInt();
    }, false);
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Прийняти +"), QStringLiteral("Скасувати +")}));
    EXPECT_EQ(help, 999);
}

// Pictures of the dialog for a look, saved only where RZ_SCREENSHOT_DIR names a folder.
TEST_F(BatchQuestionClose, Screenshot)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    TBatchQuestionCloseData data;
    prepare(data, true);
    // Preset in the record, where the other tests type the closing date into the dialog.
    data.CLOSE_DATE = EncodeDate(2027, 3, 11) + EncodeTime(10, 15, 0, 0);
    run(data, [](TBatchQuestionCloseEditorForm* form) { screenshot::Shoot(form, QStringLiteral("BatchQuestionCloseEditorForm.png")); },
        false);
}

} // namespace
