// The batch hand-over dialog over the caller's record: the default desired date (terms,
// reserves, days of rest), the checks of OK in their order, the term questions, and Cancel.
#include "appeals/register/BatchQuestionToExecuteEditorForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Editorssettings.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QAction>

namespace {

const QString kNoOfficial = QStringLiteral("Не визначено посадову особу, яка здійснює первинний розгляд документа.");
const QString kBeforeRegistration =
    QStringLiteral("Дата передачі на виконання не повинна бути раніш за дату реєстрації документа.");
const QString kDesiredBeforeRegistration =
    QStringLiteral("Бажана дата вирішення не може бути раніш за дату реєстрації звернення.");

// Term limits: the control type in bits 0-1, hours in bit 2, the term less one from bit 3.
std::uint32_t termLimits(int control, int term, bool hours = false)
{
    return std::uint32_t(control) | (hours ? 4u : 0u) | (std::uint32_t(term - 1) << 3);
}

class BatchQuestionToExecute : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterBatchQuestionToExecuteEditor();
        saved_ = GetApplicationSettings().EditorsSettings.ComplQuestionsEditor;
        auto& defaults = GetApplicationSettings().EditorsSettings.ComplQuestionsEditor;
        defaults.ReservedDays = 1;
        defaults.ReservedDaysWithControl = 2;
        defaults.CalculateFromFirstRegDate = true;
        dateMask_ = GetApplicationSettings().DateMaskedEdit;
        GetApplicationSettings().DateMaskedEdit = false;
    }
    void TearDown() override
    {
        GetApplicationSettings().EditorsSettings.ComplQuestionsEditor = saved_;
        GetApplicationSettings().DateMaskedEdit = dateMask_;
        ShowBatchQuestionToExecuteEditor.Register({});
        formtest::ProcessReleases();
    }

    struct TRun {
        int result = 0;
        QStringList messages;
        QString desiredText;
    };
    TRun run(TBatchQuestionToExecuteData& data, const std::function<void(TBatchQuestionToExecuteEditorForm*)>& act,
             bool commit = true, const QString& button = QStringLiteral("ОК"))
    {
        TRun r;
        ModalAnswerer answers(button);
        DialogScript<TBatchQuestionToExecuteEditorForm> script([&](TBatchQuestionToExecuteEditorForm* form) {
            r.desiredText = form->DesiredExecuteDateEdit->text();
            act(form);
            (commit ? form->acCommit : form->acCancel)->trigger();
            if (form->isVisible())
                form->acCancel->trigger();
        });
        r.result = ShowBatchQuestionToExecuteEditor(data, nullptr, nullptr);
        r.messages = answers.Texts();
        return r;
    }

    // An appeal registered on Monday 01.03.2027 at 10:00, handed over the next day, in a journal
    // without term control; the official is chosen (no database: the preset is taken as it is).
    static void prepare(TBatchQuestionToExecuteData& data)
    {
        data.COMPLAINT_DATE = EncodeDate(2027, 3, 1) + EncodeTime(10, 0, 0, 0);
        data.FIRST_OFFICIAL_DATE = EncodeDate(2027, 3, 2) + EncodeTime(9, 0, 0, 0);
        data.FIRST_OFFICIAL_CREATION_DATE = data.FIRST_OFFICIAL_DATE;
        data.RegJournalParams.FTermLimits = termLimits(2, 30);
        data.MaxExecuteTerm = 10;
    }

    TComplQuestionEditorDefaults saved_;
    bool dateMask_ = false;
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
        data.FIRST_OFFICIAL_DATE = c.complaint;
        data.MaxExecuteTerm = c.maxTerm;
        data.HIGH_CONTROL = c.highControl ? 1 : 0;
        data.CORR_FIRST_REG_DATE = c.corrFirst;
        data.DESIRED_CONSIDERATION_DATE = EncodeDate(2030, 1, 1);
        const TRun r = run(data, [](TBatchQuestionToExecuteEditorForm*) {}, false);
        EXPECT_EQ(r.result, 2) << c.name;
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
    const QString beyondQuestion =
        QStringLiteral("Бажана дата вирішення перевищує термін, встановлений для вказаного базового питання "
                       "(%1 %2 від дати реєстрації звернення).\nВи дійсно бажаєте зберегти ці дані?");
    const QString hardLimit = QStringLiteral(
        "Бажана дата вирішення не може бути пізніша за %1 (15 діб від дати реєстрації звернення).")
                                  .arg(DateToStr(EncodeDate(2027, 3, 16)));
    const Case cases[] = {
        {"no official", false, monday, {}, termLimits(2, 30), 10, {}, kNoOfficial},
        {"hand-over before the registration", true, theDayBefore, {}, termLimits(2, 30), 10, {}, kBeforeRegistration},
        {"desired before the registration", true, monday, theDayBefore, termLimits(2, 30), 10, {},
         kDesiredBeforeRegistration},
        {"no term control", true, monday, late, termLimits(2, 30), 10, {}, {}},
        {"beyond the question's term, No", true, monday, late, termLimits(1, 30), 10, QStringLiteral("Ні"),
         beyondQuestion.arg(10).arg(QStringLiteral("діб"))},
        {"beyond a term in hours, No", true, monday, late, termLimits(1, 30), 1.5, QStringLiteral("Ні"),
         beyondQuestion.arg(36).arg(QStringLiteral("годин"))},
        {"beyond the journal's hard term", true, monday, late, termLimits(0, 15), 30, QStringLiteral("Так"), hardLimit},
        {"within every term", true, monday, DateToStr(EncodeDate(2027, 3, 8)), termLimits(0, 15), 10, {}, {}},
    };
    for (const Case& c : cases) {
        TBatchQuestionToExecuteData data;
        prepare(data);
        data.RegJournalParams.FTermLimits = c.termLimits;
        data.MaxExecuteTerm = c.maxTerm;
        if (c.official)
            data.FIRST_OFFICIAL_ID.Key = Variant(7);
        const TRun r = run(
            data,
            [&](TBatchQuestionToExecuteEditorForm* form) {
                form->FirstOfficialDateEdit->setText(c.handOver);
                if (!c.desired.isEmpty())
                    form->DesiredExecuteDateEdit->setText(c.desired);
            },
            true, c.button.isEmpty() ? QStringLiteral("ОК") : c.button);
        if (c.message.isEmpty()) {
            EXPECT_EQ(r.result, 1) << c.name;
            EXPECT_TRUE(r.messages.isEmpty()) << c.name << ": " << r.messages.join(u'|').toStdString();
        } else {
            EXPECT_EQ(r.result, 2) << c.name;
            EXPECT_EQ(r.messages, QStringList{c.message}) << c.name << ": " << r.messages.join(u'|').toStdString();
        }
    }
}

TEST_F(BatchQuestionToExecute, OkCarriesTheEntriesBack)
{
    TBatchQuestionToExecuteData data;
    prepare(data);
    data.RegJournalParams.FMainBitParams = 1u << 6; // times of day kept
    data.FIRST_OFFICIAL_ID.Key = Variant(7);
    const TDateTime creation = data.FIRST_OFFICIAL_CREATION_DATE;
    const TRun r = run(data, [](TBatchQuestionToExecuteEditorForm* form) {
        form->FirstOfficialDateEdit->setText(DateToStr(EncodeDate(2027, 3, 3)));
        form->FirstOfficialTimeEdit->setText(QStringLiteral("11:30:00"));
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
    const TRun r = run(
        data, [](TBatchQuestionToExecuteEditorForm* form) { form->FirstOfficialDateEdit->setText(QStringLiteral("xx")); },
        false);
    EXPECT_EQ(r.result, 2);
    EXPECT_TRUE(r.messages.isEmpty());
}

} // namespace
