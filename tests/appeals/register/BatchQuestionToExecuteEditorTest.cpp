// The batch hand-over dialog over the caller's record: the default desired date (terms,
// reserves, days of rest), the checks of OK in their order, the term questions, and Cancel.
#include "appeals/register/BatchQuestionToExecuteEditorForm.h"
#include "BatchEditorTest.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Editorssettings.h"
#include "appeals/JournalTermLimits.h"
#include "support/DialogOutcome.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <cstdlib>

namespace {

// Checks the batch hand-over dialog: the desired date it proposes, the order in which OK refuses,
// what it writes to the caller's record, and what a caller then stores. Most tests run without a
// database on a record filled by prepare, and run notes the proposed date before the test touches
// the dialog. The last two tests use the shared schema database: one plays the caller's updates
// inside a transaction that is rolled back, the other lets the dialog look up an official that
// does not exist. A refused OK ends as a Cancel, with the result 2 and the message kept.
const QString kNoOfficial = QStringLiteral("Не визначено посадову особу, яка здійснює первинний розгляд документа.");
const QString kBeforeRegistration =
    QStringLiteral("Дата передачі на виконання не повинна бути раніш за дату реєстрації документа.");
const QString kDesiredBeforeRegistration =
    QStringLiteral("Бажана дата вирішення не може бути раніш за дату реєстрації звернення.");

using appealtest::TermLimits;

class BatchQuestionToExecute
    : public BatchEditorTest<TBatchQuestionToExecuteEditorForm, ShowBatchQuestionToExecuteEditor> {
protected:
    void SetUp() override
    {
        RegisterBatchQuestionToExecuteEditor();
        // A reference into the live settings, so the changes take effect at once; the base class
        // gives the saved copy back after the test.
        auto& defaults = GetApplicationSettings().EditorsSettings.ComplQuestionsEditor;
        // The reserves are days taken off the term: 1 as a rule, 2 under higher control. They
        // differ so that the expected dates show which one was used.
        defaults.ReservedDays = 1;
        defaults.ReservedDaysWithControl = 2;
        // Lets the term run from the correspondent's earlier registration date where the record
        // has one.
        defaults.CalculateFromFirstRegDate = true;
        GetApplicationSettings().DateMaskedEdit = false;
    }
    // The run with the desired date the dialog proposed when it came up.
    struct TRun : TBatchDialogRun {
        QString desiredText;
    };
    TRun run(TBatchQuestionToExecuteData& data, const std::function<void(TBatchQuestionToExecuteEditorForm*)>& act,
             bool commit = true, const QString& button = QStringLiteral("ОК"))
    {
        TRun r;
        // Only the base part of r is assigned here; desiredText is filled through the captured
        // reference while the dialog is open and survives the assignment.
        static_cast<TBatchDialogRun&>(r) = runDialog(
            [&] { return ShowBatchQuestionToExecuteEditor(data, nullptr, nullptr); },
            [&](TBatchQuestionToExecuteEditorForm* form) {
                // Read before act, which may overwrite or clear the proposal.
                r.desiredText = form->DesiredExecuteDateEdit->text();
                act(form);
            },
            commit, button);
        return r;
    }

    // An appeal registered on Monday 01.03.2027 at 10:00, handed over the next day, in a journal
    // without term control; the official is chosen (no database: the preset is taken as it is).
    static void prepare(TBatchQuestionToExecuteData& data)
    {
        data.COMPLAINT_DATE = EncodeDate(2027, 3, 1) + EncodeTime(10, 0, 0, 0);
        data.FIRST_OFFICIAL_DATE = EncodeDate(2027, 3, 2) + EncodeTime(9, 0, 0, 0);
        data.FIRST_OFFICIAL_CREATION_DATE = data.FIRST_OFFICIAL_DATE;
        // The first argument selects the control of terms: in these tests 2 lets a late date pass,
        // 1 asks for confirmation and 0 refuses it. The second is the journal's own term in days.
        data.RegJournalParams.FTermLimits = TermLimits(2, 30);
        // Counted in days and may be a fraction: 1.5 is reported to the user as 36 hours.
        data.MaxExecuteTerm = 10;
    }

};

TEST_F(BatchQuestionToExecute, DefaultDesiredDate)
{
    struct Case {
        const char* name;
        TDateTime complaint;
        double maxTerm;
        bool highControl;
        TDateTime corrFirst;
        TDateTime expected;
    };
    const TDateTime monday = EncodeDate(2027, 3, 1) + EncodeTime(10, 0, 0, 0);
    const TDateTime at10 = EncodeTime(10, 0, 0, 0);
    // The proposal is the start plus the term less the reserve: 1 March + 10 - 1 = 10 March. A day
    // of rest moves it back: 1 March + 6 - 1 is Saturday the 6th, so Friday the 5th. From the
    // correspondent's 26 February, 9 days lead to Sunday 7 March and again to the 5th, now without
    // the hour, as only the day of that date counts. From 20 February with a term of 2 the result
    // falls before the registration, so the registration itself is proposed.
    const Case cases[] = {
        {"10 days, reserve 1: Wednesday next week", monday, 10, false, 0, EncodeDate(2027, 3, 10) + at10},
        {"on a Saturday: the Friday before", monday, 6, false, 0, EncodeDate(2027, 3, 5) + at10},
        {"on a Sunday: the Friday before", monday, 7, false, 0, EncodeDate(2027, 3, 5) + at10},
        {"higher control takes two days", monday, 10, true, 0, EncodeDate(2027, 3, 9) + at10},
        {"24 August: the day before", EncodeDate(2027, 8, 16) + at10, 9, false, 0, EncodeDate(2027, 8, 23) + at10},
        {"reserve equal to the term", monday, 1, false, 0, monday},
        {"from an earlier correspondent's day", monday, 10, false, EncodeDate(2027, 2, 26) + at10,
         EncodeDate(2027, 3, 5)},
        {"never before the registration", monday, 2, false, EncodeDate(2027, 2, 20), monday},
    };
    for (const Case& c : cases) {
        TBatchQuestionToExecuteData data;
        prepare(data);
        data.COMPLAINT_DATE = c.complaint;
        // Moved together with the registration, so the hand-over does not fall before it in the
        // August case.
        data.FIRST_OFFICIAL_DATE = c.complaint;
        data.MaxExecuteTerm = c.maxTerm;
        data.HIGH_CONTROL = c.highControl ? 1 : 0;
        data.CORR_FIRST_REG_DATE = c.corrFirst;
        // A value that no case expects, so a match below shows that the dialog replaced the one it
        // was given.
        data.DESIRED_CONSIDERATION_DATE = EncodeDate(2030, 1, 1);
        const TRun r = run(data, [](TBatchQuestionToExecuteEditorForm*) {}, false);
        EXPECT_EQ(r.result, 2) << c.name;
        // The run was cancelled, yet the record holds the proposal: the dialog writes the default
        // date into it without waiting for OK.
        EXPECT_DOUBLE_EQ(data.DESIRED_CONSIDERATION_DATE, c.expected) << c.name;
        EXPECT_EQ(r.desiredText, DateToStr(c.expected)) << c.name;
    }
}

TEST_F(BatchQuestionToExecute, ChecksOfOk)
{
    struct Case {
        const char* name;
        bool official;
        QString handOver, desired;
        std::uint32_t termLimits;
        double maxTerm;
        QString button;
        QString message; // empty: accepted
    };
    const QString monday = DateToStr(EncodeDate(2027, 3, 1));
    const QString theDayBefore = DateToStr(EncodeDate(2027, 2, 28));
    const QString late = DateToStr(EncodeDate(2027, 3, 20));
    // %1 takes the term and %2 its unit, filled in per case: 10 with days, or 36 with hours for a
    // term of 1.5 days (1.5 * 24).
    const QString beyondQuestion =
        QStringLiteral("Бажана дата вирішення перевищує термін, встановлений для вказаного базового питання "
                       "(%1 %2 від дати реєстрації звернення).\nВи дійсно бажаєте зберегти ці дані?");
    // The latest day allowed is the registration day plus the journal's 15 days: 1 March + 15 = 16
    // March.
    const QString hardLimit = QStringLiteral(
        "Бажана дата вирішення не може бути пізніша за %1 (15 діб від дати реєстрації звернення).")
                                  .arg(DateToStr(EncodeDate(2027, 3, 16)));
    // The late date is 20 March. A term of 10 days ends on 11 March, so control 1 asks and "Ні"
    // keeps the dialog open, while control 2 lets the same date pass. With control 0 the
    // question's 30 days would allow it, but the journal's 15 do not, and answering "Так" does not
    // help. 8 March lies within both terms.
    const Case cases[] = {
        {"no official", false, monday, {}, TermLimits(2, 30), 10, {}, kNoOfficial},
        {"hand-over before the registration", true, theDayBefore, {}, TermLimits(2, 30), 10, {}, kBeforeRegistration},
        {"desired before the registration", true, monday, theDayBefore, TermLimits(2, 30), 10, {},
         kDesiredBeforeRegistration},
        {"no term control", true, monday, late, TermLimits(2, 30), 10, {}, {}},
        {"beyond the question's term, No", true, monday, late, TermLimits(1, 30), 10, QStringLiteral("Ні"),
         beyondQuestion.arg(10).arg(QStringLiteral("діб"))},
        {"beyond a term in hours, No", true, monday, late, TermLimits(1, 30), 1.5, QStringLiteral("Ні"),
         beyondQuestion.arg(36).arg(QStringLiteral("годин"))},
        {"beyond the journal's hard term", true, monday, late, TermLimits(0, 15), 30, QStringLiteral("Так"), hardLimit},
        {"within every term", true, monday, DateToStr(EncodeDate(2027, 3, 8)), TermLimits(0, 15), 10, {}, {}},
    };
    for (const Case& c : cases) {
        TBatchQuestionToExecuteData data;
        prepare(data);
        data.RegJournalParams.FTermLimits = c.termLimits;
        data.MaxExecuteTerm = c.maxTerm;
        // prepare leaves the official empty, so the case without one simply skips this step.
        if (c.official)
            data.FIRST_OFFICIAL_ID.Key = Variant(7);
        const TRun r = run(
            data,
            [&](TBatchQuestionToExecuteEditorForm* form) {
                form->FirstOfficialDateEdit->setText(c.handOver);
                // An empty entry here means that the dialog's own proposal stays in the edit, not
                // that the date is cleared.
                if (!c.desired.isEmpty())
                    form->DesiredExecuteDateEdit->setText(c.desired);
            },
            true, c.button.isEmpty() ? QStringLiteral("ОК") : c.button);
        // After "Ні" the dialog stays open and the script cancels it, so that case counts as
        // refused, with the question itself as the message.
        ExpectAcceptedOrRefused(r.result, r.messages, c.message, c.name);
    }
}

TEST_F(BatchQuestionToExecute, OkCarriesTheEntriesBack)
{
    TBatchQuestionToExecuteData data;
    prepare(data);
    // Without this bit the hour 11:30 typed below would not be expected in the record.
    data.RegJournalParams.FMainBitParams = 1u << 6; // times of day kept
    data.FIRST_OFFICIAL_ID.Key = Variant(7);
    // Kept for comparison: moving the hand-over to 3 March must not move the creation date, which
    // prepare had set to the same moment.
    const TDateTime creation = data.FIRST_OFFICIAL_CREATION_DATE;
    const TRun r = run(data, [](TBatchQuestionToExecuteEditorForm* form) {
        form->FirstOfficialDateEdit->setText(DateToStr(EncodeDate(2027, 3, 3)));
        form->FirstOfficialTimeEdit->setText(QStringLiteral("11:30:00"));
        // Both halves are emptied. OK accepts that, and the record then holds 0, which stands for
        // no date.
        form->DesiredExecuteDateEdit->clear();
        form->DesiredExecuteTimeEdit->clear();
    });
    ASSERT_EQ(r.result, 1) << r.messages.join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(data.FIRST_OFFICIAL_DATE, EncodeDate(2027, 3, 3) + EncodeTime(11, 30, 0, 0));
    EXPECT_DOUBLE_EQ(data.DESIRED_CONSIDERATION_DATE, 0);
    EXPECT_DOUBLE_EQ(data.FIRST_OFFICIAL_CREATION_DATE, creation);
}

TEST_F(BatchQuestionToExecute, CancelSkipsTheChecks)
{
    TBatchQuestionToExecuteData data;
    prepare(data);
    // The unreadable date would be refused by OK; on Cancel it must not bring up a message.
    const TRun r = run(
        data, [](TBatchQuestionToExecuteEditorForm* form) { form->FirstOfficialDateEdit->setText(QStringLiteral("xx")); },
        false);
    EXPECT_EQ(r.result, 2);
    EXPECT_TRUE(r.messages.isEmpty());
}


// "Прийняти" and "Скасувати" carry their pictures beside their captions; "Прийняти" carries
// the help page of accepting.
TEST_F(BatchQuestionToExecute, ButtonsCarryTheirPictures)
{
    TBatchQuestionToExecuteData data;
    prepare(data);
    QStringList buttons;
    int help = 0;
    // Cancelled at the end, so the missing official does not matter here.
    run(data, [&](TBatchQuestionToExecuteEditorForm* form) {
        buttons = commitCancelFaces(form);
        help = form->acCommit->property("HelpContext").toInt();
    }, false);
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Прийняти +"), QStringLiteral("Скасувати +")}));
    EXPECT_EQ(help, 999);
}

// Pictures of the dialog for a look, saved only where RZ_SCREENSHOT_DIR names a folder.
TEST_F(BatchQuestionToExecute, Screenshot)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    TBatchQuestionToExecuteData data;
    prepare(data);
    run(data,
        [](TBatchQuestionToExecuteEditorForm* form) {
            screenshot::Shoot(form, QStringLiteral("BatchQuestionToExecuteEditorForm.png"));
        },
        false);
}

} // namespace

// What the callers do with the record: on OK every question still being formed is handed over
// with the dialog's official and dates and the appeal's state follows through the triggers; on
// Cancel they write nothing and the appeal stays forming.
#include "support/SchemaTestDatabase.h"

namespace {

// Turns 0, the mark for no date, into a database null; formatted as it is, it would be stored as a
// real day in 1899. In this format "nn" is the minutes, "mm" being the month.
QVariant dateParam(TDateTime value)
{
    return value == 0 ? QVariant() : QVariant(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), value));
}

TEST_F(BatchQuestionToExecute, OkHandsTheQuestionsOverCancelWritesNothing)
{
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    // All rows of this test live in this one transaction, which is rolled back at the end, so the
    // shared database stays as other tests expect it.
    auto tr = dbtest::StartTransaction(*database);
    dbtest::SignInAs(*tr, 1, true);
    const int journal = dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, "
                                                           "REG_JOURNAL_NAME) VALUES ('БП', 'Журнал БП') "
                                                           "RETURNING REG_JOURNAL_ID"))
                            .toInt();
    dbtest::Scalar(*tr, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CATEGORY_ID, CITIZEN_PICKUP_CODE, LASTNAME) "
                                       "VALUES (9107, 1, 'БП1', 'Керівник Тест')"));
    // Makes an appeal with two questions still being formed and returns its id. Two questions are
    // needed to see that the hand-over reaches the whole appeal and not just one of them.
    const auto appeal = [&](int number) {
        const int id = dbtest::Scalar(*tr, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, "
                                                          "COMPLAINT_NUM, DECLARANT_NAME) VALUES (:J, "
                                                          "'2027-03-01 10:00', :N, 'Заявник') RETURNING COMPLAINT_ID"),
                                      {journal, number})
                           .toInt();
        for (int i = 0; i < 2; ++i)
            dbtest::Scalar(*tr, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_CONTENT) "
                                               "VALUES (:A, 'Питання')"),
                           {id});
        return id;
    };
    // Stands for the caller. The values are listed in the order of the parameters in the
    // statement, the appeal's id last, and the condition on phase 0 leaves alone questions handed
    // over earlier.
    const auto handOver = [&](int id, TBatchQuestionToExecuteData& data) {
        dbtest::Scalar(*tr,
                       QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1,FIRST_OFFICIAL_ID=:"
                                      "FIRSTOFFICIALID,FIRST_OFFICIAL_DATE=:FIRSTOFFICIALDATE,FIRST_OFFICIAL_CREATION_"
                                      "DATE=:FIRSTOFFICIALCREATIONDATE,DESIRED_CONSIDERATION_DATE=:"
                                      "DESIREDCONSIDERATIONDATE WHERE COMPLAINT_ID=:ID AND "
                                      "COMPL_QUESTION_FILLING_PHASE=0"),
                       {data.FIRST_OFFICIAL_ID.Key.ToInt(), dateParam(data.FIRST_OFFICIAL_DATE),
                        dateParam(data.FIRST_OFFICIAL_CREATION_DATE), dateParam(data.DESIRED_CONSIDERATION_DATE), id});
        // Assigns the state to itself: no value changes by the statement as such, but the update
        // fires the triggers that work out the appeal's state from its questions.
        dbtest::Scalar(*tr, QStringLiteral("UPDATE RORADOZURO SET COMPLAINT_STATE=COMPLAINT_STATE WHERE COMPLAINT_ID=:ID"),
                       {id});
    };
    const auto state = [&](int id) {
        return dbtest::Scalar(*tr, QStringLiteral("SELECT COMPLAINT_STATE FROM RORADOZURO_VIEW WHERE COMPLAINT_ID=:A"),
                              {id})
            .toInt();
    };

    for (const bool commit : {true, false}) {
        const int id = appeal(commit ? 1 : 2);
        TBatchQuestionToExecuteData data;
        prepare(data);
        data.FIRST_OFFICIAL_ID.Key = Variant(9107);
        const TRun r = run(data, [](TBatchQuestionToExecuteEditorForm*) {}, commit);
        ASSERT_EQ(r.result, commit ? 1 : 2) << r.messages.join(u'|').toStdString();
        // The caller's rule: the record is used only when the dialog returned 1. After a Cancel it
        // may already hold the proposed date, which must not be written.
        if (r.result == 1)
            handOver(id, data);
        // One row sums up both questions. A lowest phase of 1 means that neither is still at 0.
        // MIN skips nulls, so a null official after Cancel means that no question has one.
        const QVariantList row = dbtest::FirstRow(
            *tr, QStringLiteral("SELECT COUNT(*), MIN(COMPL_QUESTION_FILLING_PHASE), MIN(FIRST_OFFICIAL_ID), "
                                "CAST(MIN(DESIRED_CONSIDERATION_DATE) AS VARCHAR(24)) FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:A"),
            {id});
        ASSERT_EQ(row.size(), 4);
        EXPECT_EQ(row[0].toInt(), 2);
        if (commit) {
            EXPECT_EQ(row[1].toInt(), 1);
            EXPECT_EQ(row[2].toInt(), 9107);
            // The untouched proposal, 1 March 10:00 + 10 days - 1 of reserve. Only the start is
            // compared, because the text of a timestamp goes on with fractions of a second.
            EXPECT_TRUE(row[3].toString().startsWith(QStringLiteral("2027-03-10 10:00:00"))) << row[3].toString().toStdString();
            EXPECT_EQ(state(id), 1);
        } else {
            EXPECT_EQ(row[1].toInt(), 0);
            EXPECT_TRUE(row[2].isNull());
            EXPECT_EQ(state(id), 0);
        }
    }
    tr->Rollback();
}

// The preset official is read again under the lookup's conditions: one the database does not
// hold arrives cleared, and OK stops at the missing official.
TEST_F(BatchQuestionToExecute, UnknownPresetOfficialArrivesCleared)
{
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    TBatchQuestionToExecuteData data;
    prepare(data);
    data.FIRST_OFFICIAL_ID.Key = Variant(987654);
    // Calls runDialog directly, because run passes no database and the official would then be
    // taken as given.
    const TBatchDialogRun r = runDialog([&] { return ShowBatchQuestionToExecuteEditor(data, nullptr, database.get()); },
                                        [](TBatchQuestionToExecuteEditorForm*) {}, true, QStringLiteral("ОК"));
    // OK was pressed, but the refusal left the dialog open and the script cancelled it, hence 2
    // and not 1.
    EXPECT_EQ(r.result, 2);
    // Cleared in the caller's own record, even though the dialog ended in a Cancel.
    EXPECT_FALSE(data.FIRST_OFFICIAL_ID.HasValue());
    EXPECT_EQ(r.messages, QStringList{kNoOfficial});
}

} // namespace
