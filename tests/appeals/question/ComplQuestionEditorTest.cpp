// The question card over an appeal stored in the caller's transaction, as the appeal card opens
// it: the loading per phase and rights, the checks of its groups with their messages, pages and
// focus, the page-change vetoes, the first insertion of a new question, the hand-over with its
// proposed date, the desired-date checks and the earlier appeals of the declarant.
#include "appeals/question/ComplQuestionEditorForm.h"
#include "properties/AddPropertiesEditFrame.h"
#include "appeals/question/RepeatedlyRoradozuroSelectorForm.h"
#include "framework/pickers/LookUpEditData.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbesr.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Editorssettings.h"
#include "tasks/stages/Taskstagedata.h"
#include "filters/Commonlocalfilters.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "appeals/JournalTermLimits.h"
#include "support/AddPropertyTestData.h"
#include "support/CardRun.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/JournalRights.h"
#include "support/OwnTasksClosing.h"
#include "appeals/card/ComplaintCardStatements.h"
#include "support/SchemaTestDatabase.h"
#include "support/TaskCommandProbe.h"
#include "support/TaskTestData.h"
#include "support/TempRegistry.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/Format.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/TaskStagesWindows.h"
#include "framework/forms/DBExtStandardActions.h"
#include "platform/IBQuery.h"
#include "platform/IBField.h"

#include <gtest/gtest.h>

#include <tuple>

#include <QAction>
#include <QSplitter>
#include <QApplication>
#include <QLabel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

// These texts are compared with the collected messages as whole strings, not as patterns, so a
// changed word, stop or blank in a message of the card fails the tests that expect it. Those with
// "Ви дійсно бажаєте" are questions the user can answer with Yes or No; the rest are plain
// refusals with nothing to choose.
const QString kNoQuestion = QStringLiteral("Не вказано код питання.");
const QString kNoContent = QStringLiteral("Не вказано зміст питання.");
const QString kNoClassify =
    QStringLiteral("Не визначено класифікацію порушеного питання за додатковим класифікатором.");
const QString kNoPrevious =
    QStringLiteral("Не вказано індекс попереднього звернення. Ви дійсно бажаєте зберегти введені дані?");
const QString kNoOfficial = QStringLiteral("Не визначено посадову особу, яка здійснює первинний розгляд документа.");
const QString kHandOverBeforeRegistration =
    QStringLiteral("Дата передачі на виконання не повинна бути раніш за дату реєстрації документа.");
const QString kCloseBeforeHandOver = QStringLiteral(
    "Дата зачинення основного контролю по питанню звернення не може бути раніш за дату його передачі на виконання.");
const QString kNoControlType = QStringLiteral("Не визначено варіант перевірки та розгляду.");
const QString kNoResult = QStringLiteral("Не визначено результат розгляду.");
const QString kFinalBeforeMain =
    QStringLiteral("Дата остаточного зачинення не може бути раніш за дату зачинення основного контролю.");
const QString kNoAddTasks =
    QStringLiteral("Не визначено жодного додаткового доручення. Ви дійсно бажаєте зберегти введені дані?");
const QString kDesiredBeforeRegistration =
    QStringLiteral("Бажана дата вирішення не може бути раніш за дату реєстрації звернення.");

using appealtest::TermLimits;

// The keys are written into the rows explicitly instead of being generated, so the fixture and the
// tests can name them without reading them back. Other fixed keys follow the same series (9303 to
// 9305 for control types and results), and a new one has to differ from them within its table.
constexpr int kBaseQuestion = 9301;
constexpr int kOfficial = 9302;

// Holds one appeal, stored in a transaction that is never committed, and the record of it that the
// question card reads. Each test builds its own question over that record, changes rights, limits
// or phase in memory, and shows the card through run(). The card writes into the same transaction,
// so its rows can be counted at once with plain queries and vanish with the rollback in TearDown.
class ComplQuestionCard : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the first run(): it fills the launcher ShowComplQuestionEditor that
        // run() calls. TearDown empties that launcher again by registering an empty function.
        RegisterQuestionCardWindows();
        // The settings are global to the process, so the values found here are kept and put back
        // in TearDown. The tests may then change fields of the defaults freely, as PhaseChanges
        // and GenerateDesiredDate do.
        saved_ = GetApplicationSettings().EditorsSettings.ComplQuestionsEditor;
        auto& defaults = GetApplicationSettings().EditorsSettings.ComplQuestionsEditor;
        // The reserve is taken off the term when a desired date is proposed: with 1 day reserved,
        // a 10-day term gives the registration plus 9 days. The reserve with control differs on
        // purpose, so a proposal that took the wrong one of the two would land on another day.
        defaults.ReservedDays = 1;
        defaults.ReservedDaysWithControl = 2;
        defaults.CalculateFromFirstRegDate = true;
        defaults.GenConsiderationDate = true;
        defaults.CheckRepeatedlyRoradozuro = true;
        dateMask_ = GetApplicationSettings().DateMaskedEdit;
        timeMask_ = GetApplicationSettings().TimeMaskedEdit;
        // Without masks the date and time edits take plain text, so the tests can set a date with
        // setText(DateToStr(...)) and empty a field with clear(). A test that needs the masks
        // switches them on for itself, as the one with DefaultEntryMasks does.
        GetApplicationSettings().DateMaskedEdit = false;
        GetApplicationSettings().TimeMaskedEdit = false;

        database_ = dbtest::Connect(dbtest::SharedSchemaDatabase());
        // Everything from here on, the journal, the official, the appeal and whatever the card
        // writes, goes through this one transaction. It must be the one handed to the card as
        // well, because uncommitted rows are not visible to another transaction.
        tr_ = dbtest::StartTransaction(*database_);
        dbtest::SignInAs(*tr_, 1, true);
        journal_ = dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, "
                                                       "REG_JOURNAL_NAME) VALUES ('ПК', 'Журнал ПК') "
                                                       "RETURNING REG_JOURNAL_ID"))
                       .toInt();
        dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO QUESTIONS (QUESTION_ID, QUESTION_CODE, QUESTION_CONTENT) VALUES (:I, '01.1', 'Базове')"),
                       {kBaseQuestion});
        dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CATEGORY_ID, CITIZEN_PICKUP_CODE, LASTNAME) "
                                            "VALUES (:I, 1, 'ПК1', 'Керівник Тест')"),
                       {kOfficial});
        // Monday 01.03.2027 10:00.
        complaint_.Id = Variant(storeAppeal(1, QStringLiteral("2027-03-01 10:00"), QStringLiteral("Іваненко Петро")));
        complaint_.COMPLAINT_DATE = EncodeDate(2027, 3, 1) + EncodeTime(10, 0, 0, 0);
        complaint_.DECLARANT_NAME = QStringLiteral("Іваненко Петро");
        complaint_.COMPLAINT_KIND = 0;
        complaint_.HIGH_CONTROL = 0;
        // The mask 0x7E6 is the set of rights that let the user change something: 0x400, 0x200,
        // 0x100, 0x80, 0x40, 0x20, 0x4 and 0x2. A user with none of these bits gets the card for
        // viewing only. The tests use 0x2 for the question's fields before the hand-over, 0x4
        // after it, 0x20 for the hand-over, 0x40 for giving tasks and 0x400 for closing.
        complaint_.ACCESS_RIGHTS = 0x7E6;
        complaint_.RegJournalParams.Id = Variant(journal_);
        // The first argument chooses how the term binds: 0 refuses a later date, 1 only asks, 2
        // does not control it. The second is the term, in days unless a third argument of true
        // makes it hours, as in TermLimits(1, 72, true).
        complaint_.RegJournalParams.FTermLimits = TermLimits(0, 30);
    }
    void TearDown() override
    {
        // The rollback comes first, while the connection is still open; it takes back the rows of
        // the test, so the database shared by the tests is left without them.
        tr_->Rollback();
        GetApplicationSettings().EditorsSettings.ComplQuestionsEditor = saved_;
        GetApplicationSettings().DateMaskedEdit = dateMask_;
        GetApplicationSettings().TimeMaskedEdit = timeMask_;
        // The launcher is emptied only after the card has run for the last time, and the pending
        // releases are processed after that, so that no form closed by this test is still waiting
        // to be destroyed when the next one starts.
        ShowComplQuestionEditor.Register({});
        formtest::ProcessReleases();
    }

    // Returns the generated key, which the tests use to hang questions on the appeal. The date is
    // passed as text and converted by the server, so it needs the form "2027-03-01 10:00"; the
    // time matters, because earlier appeals are told from later ones within a day.
    int storeAppeal(int number, const QString& date, const QString& declarant)
    {
        return dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, "
                                                   "COMPLAINT_NUM, DECLARANT_NAME) VALUES (:J, :D, :N, :DN) "
                                                   "RETURNING COMPLAINT_ID"),
                              {journal_, date, number, declarant})
            .toInt();
    }

    // A new question with its base question and wording chosen.
    void fill(TComplQuestionData& question)
    {
        // The question keeps a pointer to the fixture's appeal, so rights, limits and control
        // changed in complaint_ before run() take effect in the card without filling the question
        // again.
        question.SetComplaint(&complaint_);
        question.QUESTION_ID.Key = Variant(kBaseQuestion);
        // The slots of the chosen base question are 0 for its code, 1 for its wording and 2 for
        // its own term in days. The last one is left unset here; the tests of the desired date
        // fill it when they need a term of the base question.
        question.QUESTION_ID.SetValue(0, Variant(QStringLiteral("01.1")));
        question.QUESTION_ID.SetValue(1, Variant(QStringLiteral("Базове")));
        question.COMPL_QUESTION_CONTENT = QStringLiteral("Ремонт даху");
    }
    // A stored question of the key in the filling phase, handed over to the official.
    void storedHandedOver(TComplQuestionData& question, int id, int phase)
    {
        fill(question);
        // A key in the record is all that makes the card treat the question as stored. No row is
        // inserted for keys such as 777 or 785, which is enough for tests that look at the loading
        // or the checks and do not write the question itself.
        question.Id = Variant(id);
        question.COMPL_QUESTION_FILLING_PHASE = phase;
        question.FIRST_OFFICIAL_ID.Key = Variant(kOfficial);
    }

    using TRun = TCardRun;
    // Shows the card; the user does what `act` does, then presses OK (or Cancel), and cancels
    // when the card is still open after that.
    TRun run(TComplQuestionData& question, const std::function<void(TComplQuestionEditorForm*)>& act,
             bool commit = true, const QString& button = QStringLiteral("ОК"))
    {
        return RunCard<TComplQuestionEditorForm>(
            [&] { return ShowComplQuestionEditor(question, nullptr, database_.get(), tr_.get()); },
            [&](TComplQuestionEditorForm* form) {
                act(form);
                // The act may already have closed the card, for example with Ctrl+S; triggering an
                // action on it then would act on a closed form. When a commit is refused the card
                // stays open, and the cancelling that ends the run is left to RunCard.
                if (form->isVisible())
                    (commit ? form->acCommit : form->acCancel)->trigger();
            },
            button);
    }

    // Counts the questions of an appeal inside the caller's transaction, so a question inserted by
    // the card is seen before anything is committed. The fixture's appeal starts without
    // questions, which lets the tests expect exactly 0 or 1.
    int storedQuestions(const QVariant& appeal)
    {
        return dbtest::Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:A"),
                              {appeal})
            .toInt();
    }

    // The order of these two members matters: members are destroyed in reverse order, so the
    // transaction goes before the connection it belongs to.
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
    int journal_ = 0;
    TComplaintData complaint_;
    TComplQuestionEditorDefaults saved_;
    bool dateMask_ = false;
    bool timeMask_ = false;
};

TEST_F(ComplQuestionCard, LoadingPerPhaseAndRights)
{
    // Each row opens the card once with its own phase, rights and kind of appeal. The expectations
    // are computed from these columns rather than listed, so a new row needs no further code: the
    // boxes are ticked by phase > 0, > 1 and > 3, and editing after the final close depends on the
    // right 0x400.
    struct Case {
        const char* name;
        int phase;
        std::uint32_t rights;
        bool highControl;
        int kind;
        bool stored;
    };
    const Case cases[] = {
        {"new question", 0, 0x7E6, false, 0, false},
        {"higher control", 0, 0x7E6, true, 0, false},
        {"phase 4, rights 0x404", 4, 0x404, false, 0, true},
        {"phase 4, rights 0x004", 4, 0x004, false, 0, true},
        {"phase 2, written appeal", 2, 0x7E6, false, 1, true},
        {"no right to commit", 0, 0x001, false, 0, true},
    };
    for (const Case& c : cases) {
        complaint_.ACCESS_RIGHTS = c.rights;
        complaint_.HIGHER_ORG_COUNT = 1;
        // Higher control is set through the method after the count of higher organisations is in
        // place, and it is set back to 0 for the other rows, since complaint_ is shared by all
        // turns of the loop.
        complaint_.SetHighControl(c.highControl ? 1 : 0);
        complaint_.COMPLAINT_KIND = c.kind;
        TComplQuestionData question;
        fill(question);
        // A fresh question starts with its own control on, as the row stored in
        // LeavingTheFirstPageStoresTheQuestionOnce shows. It is switched off here, so that a
        // ticked box can come only from the higher control of the appeal.
        question.SELF_CONTROL = 0;
        question.SetSelfControl(0);
        question.COMPL_QUESTION_FILLING_PHASE = c.phase;
        if (c.stored)
            question.Id = Variant(777);
        // The card is always cancelled here, because one of the cases has no OK to press. The
        // check of SELF_CONTROL after the run therefore shows that the card writes the forced
        // control into the record while loading, not when it is accepted.
        run(question,
            [&](TComplQuestionEditorForm* form) {
                SCOPED_TRACE(c.name);
                // A card that may change nothing says so.
                EXPECT_EQ(form->windowTitle(), (c.stored ? QStringLiteral("Редагування даних про питання")
                                                         : QStringLiteral("Додавання даних про питання"))
                                                   + ((c.rights & 0x7E6) ? QString() : QStringLiteral(" (лише перегляд)")));
                EXPECT_EQ(form->ExecutionCheckBox->isChecked(), c.phase > 0);
                EXPECT_EQ(form->ResultsTabSheet->isEnabled(), c.phase > 0);
                EXPECT_EQ(form->MainCloseCheckBox->isChecked(), c.phase > 1);
                EXPECT_EQ(form->FinalCloseCheckBox->isChecked(), c.phase > 3);
                EXPECT_EQ(form->SelfControlCheckBox->isChecked(), c.highControl);
                EXPECT_EQ(form->SelfControlCheckBox->isEnabled(), !c.highControl);
                EXPECT_EQ(form->acCommit->isVisible(), (c.rights & 0x7E6) != 0);
                // No property is bound to the questions of this new journal, so the properties'
                // page is hidden. Asking for it by its index must fail too, or the keyboard could
                // lead to a page that has no tab.
                EXPECT_FALSE(form->QuestionPages->isTabVisible(TComplQuestionEditorForm::kAddPropertiesPage));
                EXPECT_FALSE(form->SelectQuestionPage(TComplQuestionEditorForm::kAddPropertiesPage));
                // From the main close on, the personal reception box follows the kind of appeal:
                // with kind 0 it can be changed, with kind 1, the written one, it is disabled.
                if (c.phase >= 2) {
                    EXPECT_EQ(form->DirectlyByPersonalReceptionBox->isEnabled(), c.kind == 0);
                }
                if (c.phase == 4) {
                    // After the final close only the last step can be taken back. With rights
                    // 0x404 the texts and the final box stay open for changes; with 0x004 they are
                    // read-only. The hand-over box and the main close box are locked in both
                    // cases, since the phases above them depend on them.
                    const bool editable = (c.rights & 0x400) != 0;
                    EXPECT_EQ(form->ConsiderationContentMemo->isReadOnly(), !editable);
                    EXPECT_EQ(form->ACConsiderationContentMemo->isReadOnly(), !editable);
                    EXPECT_EQ(form->ACControlTypeEdit->isReadOnly(), !editable);
                    EXPECT_TRUE(form->ExecutionCheckBox->ReadOnly());
                    EXPECT_EQ(form->MainCloseCheckBox->ReadOnly(), true);
                    EXPECT_EQ(form->FinalCloseCheckBox->ReadOnly(), !editable);
                }
            },
            false);
        EXPECT_EQ(question.SELF_CONTROL != 0, c.highControl) << c.name;
    }
}

TEST_F(ComplQuestionCard, ClassificationModesAndTimeEdits)
{
    for (int mode : {0, 3}) {
        // The mode of the additional classification lies in bits 2 and 3 of the journal's
        // parameters: mode 3 gives 3 << 2 = 12. Mode 0 hides the edit and its label; mode 3 shows
        // them and makes a value necessary. Bit 6, the keeping of times, stays clear in both
        // turns.
        complaint_.RegJournalParams.FMainBitParams = std::uint32_t(mode) << 2;
        TComplQuestionData question;
        fill(question);
        run(question,
            [&](TComplQuestionEditorForm* form) {
                EXPECT_EQ(form->AddClassifyEdit->isVisibleTo(form), mode != 0) << mode;
                EXPECT_EQ(form->AddClassifyLabel->isVisibleTo(form), mode != 0) << mode;
                EXPECT_EQ(form->AddClassifyEdit->DataNeeded(), mode == 3) << mode;
                // Without times of day the time edits are skipped by Tab.
                EXPECT_FALSE(form->DesiredExecuteTimeEdit->focusPolicy() & Qt::TabFocus);
            },
            false);
    }
}

// Each refusal or unanswered question of the checks: its message, the page it shows and the
// control it leaves focused.
TEST_F(ComplQuestionCard, CheckRefusals)
{
    using Form = TComplQuestionEditorForm;
    // Each case prepares the record before the card opens and may act in the open card, then asks
    // CheckQuestionData for a range of groups. The ranges used show where the rules sit: 1 is the
    // question itself, 2 the hand-over with its desired date, 4 the main results and 6 the final
    // ones. A range of 1 to 7 must stop at the same place as the narrow one.
    struct Case {
        const char* name;
        std::function<void(TComplQuestionData&)> prepare;
        std::function<void(Form*)> act;
        int first, last;
        QString message;
        int page;
        std::function<QWidget*(Form*)> focus; // null: not checked
    };
    // A question in phase 1 that passes its checks: handed over on 2 March, the day after the
    // registration. Each case then spoils one value, so a single rule is left to refuse.
    const auto handedOver = [](TComplQuestionData& q) {
        q.COMPL_QUESTION_FILLING_PHASE = 1;
        q.Id = Variant(778);
        q.FIRST_OFFICIAL_ID.Key = Variant(kOfficial);
        q.FIRST_OFFICIAL_DATE = EncodeDate(2027, 3, 2);
        q.FIRST_OFFICIAL_CREATION_DATE = q.FIRST_OFFICIAL_DATE;
    };
    // Builds on the handed-over question and closes its main control on 5 March with a control
    // type and a result. The inner lambda is captured by value, which keeps this one usable
    // wherever it is copied into a case.
    const auto mainClosed = [handedOver](TComplQuestionData& q) {
        handedOver(q);
        q.COMPL_QUESTION_FILLING_PHASE = 2;
        q.MAIN_CLOSE_DATE = EncodeDate(2027, 3, 5);
        q.MAIN_COMPL_CONTROL_TYPE_ID.Key = Variant(1);
        q.MAIN_CONSIDERATION_RESULT_ID.Key = Variant(1);
    };
    const Case cases[] = {
        {"no base question, no content", [](TComplQuestionData& q) { q.QUESTION_ID.Clear(false); },
         [](Form* f) { f->ContentMemo->clear(); }, 1, 7, kNoQuestion, 0, [](Form* f) { return f->QuestionCodeEdit; }},
        {"blank content", {}, [](Form* f) { f->ContentMemo->setPlainText(QStringLiteral("  \n\t ")); }, 1, 3,
         kNoContent, 0, [](Form* f) { return f->ContentMemo; }},
        {"classification required", {}, {}, 1, 1, kNoClassify, 0, [](Form* f) { return f->AddClassifyEdit; }},
        {"repeated without the earlier appeal", {},
         [](Form* f) { f->RepeatedlyStateBox->setCurrentIndex(1); }, 1, 1, kNoPrevious, 0, {}},
        {"hand-over without an official",
         [handedOver](TComplQuestionData& q) {
             handedOver(q);
             q.FIRST_OFFICIAL_ID.Clear(false);
         },
         {}, 1, 2, kNoOfficial, 0, [](Form* f) { return f->FirstOfficialEdit; }},
        {"hand-over before the registration day",
         [handedOver](TComplQuestionData& q) {
             handedOver(q);
             // 28 February is one day before the registration of 1 March, so the hand-over is
             // refused; with the untouched 2 March the same question would pass this rule.
             q.FIRST_OFFICIAL_DATE = EncodeDate(2027, 2, 28);
         },
         {}, 1, 2, kHandOverBeforeRegistration, 0, [](Form* f) { return f->FirstOfficialDateEdit; }},
        {"desired date before the registration",
         [handedOver](TComplQuestionData& q) {
             handedOver(q);
             q.DESIRED_CONSIDERATION_DATE = EncodeDate(2027, 2, 20);
         },
         {}, 1, 2, kDesiredBeforeRegistration, 0, {}},
        {"main close before the hand-over",
         [mainClosed](TComplQuestionData& q) {
             mainClosed(q);
             // The main close of 1 March lies before the hand-over of 2 March. The refusal has to
             // bring up the results page, index 1, although the check was started from the first
             // page.
             q.MAIN_CLOSE_DATE = EncodeDate(2027, 3, 1);
         },
         {}, 1, 7, kCloseBeforeHandOver, 1, [](Form* f) { return f->MainControlCloseDateEdit; }},
        {"main close without a control type",
         [mainClosed](TComplQuestionData& q) {
             mainClosed(q);
             q.MAIN_COMPL_CONTROL_TYPE_ID.Clear(false);
         },
         {}, 1, 7, kNoControlType, 1, [](Form* f) { return f->ControlTypeEdit; }},
        {"main close without a result",
         [mainClosed](TComplQuestionData& q) {
             mainClosed(q);
             q.MAIN_CONSIDERATION_RESULT_ID.Clear(false);
         },
         {}, 4, 4, kNoResult, 1, [](Form* f) { return f->ConsiderationResultEdit; }},
        {"additional control without tasks, No",
         [mainClosed](TComplQuestionData& q) {
             mainClosed(q);
             // In phase 3 the additional control is open but the question has no additional task.
             // The card asks whether to save it so, on page 2, and "Ні" counts as a failed check.
             q.COMPL_QUESTION_FILLING_PHASE = 3;
         },
         {}, 1, 7, kNoAddTasks, 2, {}},
        {"final close before the main close",
         [mainClosed](TComplQuestionData& q) {
             mainClosed(q);
             q.COMPL_QUESTION_FILLING_PHASE = 4;
             // The final close of 4 March is compared with the main close of 5 March, not with the
             // hand-over of 2 March, which it would satisfy.
             q.AC_CLOSE_DATE = EncodeDate(2027, 3, 4);
         },
         {}, 6, 6, kFinalBeforeMain, 3, [](Form* f) { return f->FinalAnswerDateEdit; }},
    };
    for (const Case& c : cases) {
        // Mode 3 asks for the additional classification; the other cases give one.
        const bool classifyCase = QString::fromLatin1(c.name).startsWith(QStringLiteral("classification"));
        // The strictest mode is set for every case. The others give a classification, which shows
        // that their own rule refused and not the missing classification, checked in the same
        // first group.
        complaint_.RegJournalParams.FMainBitParams = 3u << 2;
        TComplQuestionData question;
        fill(question);
        if (!classifyCase)
            question.ADD_CQ_CLASSIFY_ID.Key = Variant(1);
        if (c.prepare)
            c.prepare(question);
        // The starting values are the opposite of what the case expects: an answer of true and a
        // page of -1. If the card never opened and the lambda never ran, the expectations would
        // fail instead of passing by chance.
        bool answer = true;
        int page = -1;
        QWidget* expectedFocus = nullptr;
        QWidget* focus = nullptr;
        const TRun r = run(
            question,
            [&](Form* form) {
                if (c.act)
                    c.act(form);
                answer = form->CheckQuestionData(c.first, c.last);
                page = form->QuestionPages->currentIndex();
                // The page, the focus and the expected control are taken while the card is open.
                // After the run the two pointers are only compared with each other and not used to
                // reach the widgets, which may be gone by then.
                focus = form->focusWidget();
                if (c.focus)
                    expectedFocus = c.focus(form);
            },
            false, QStringLiteral("Ні"));
        EXPECT_FALSE(answer) << c.name;
        // The list is compared whole, so a second message, for example from a later group that
        // should not have been reached or from the cancelling, fails the case as well.
        EXPECT_EQ(r.messages, QStringList{c.message}) << c.name;
        EXPECT_EQ(page, c.page) << c.name;
        if (expectedFocus) {
            EXPECT_EQ(focus, expectedFocus) << c.name;
        }
        // A failed check must leave the database alone: the insertion of a new question comes only
        // after its checks passed.
        EXPECT_EQ(storedQuestions(complaint_.Id.ToInt()), 0) << c.name;
    }
}

// Leaving the first page stores a new question once, in the caller's transaction; the range of
// the final results also runs the properties' group, which passes without properties.
TEST_F(ComplQuestionCard, LeavingTheFirstPageStoresTheQuestionOnce)
{
    TComplQuestionData question;
    fill(question);
    // Without a base question the first attempt to leave the page has to be refused. The key is
    // put back inside the card, after that attempt, so one run shows both the veto and the
    // insertion.
    question.QUESTION_ID.Clear(false);
    bool firstRefused = false;
    bool inserted = false;
    const TRun r = run(question, [&](TComplQuestionEditorForm* form) {
        // Without a base question the tab does not change.
        form->QuestionPages->setCurrentIndex(TComplQuestionEditorForm::kResultsPage);
        firstRefused = form->QuestionPages->currentIndex() == TComplQuestionEditorForm::kMainPage;
        question.QUESTION_ID.Key = Variant(kBaseQuestion);
        // The results page is disabled before the hand-over, the additional page is reachable
        // by its key only through the checks of the first page.
        EXPECT_TRUE(form->SelectQuestionPage(TComplQuestionEditorForm::kAddControlPage));
        // By now the first page has passed its checks and the question was inserted. The page
        // changes that follow and the final OK must find it inserted and not add a second row; the
        // count of 1 after the run proves it.
        inserted = form->Inserted();
        EXPECT_TRUE(form->SelectQuestionPage(TComplQuestionEditorForm::kMainPage));
        EXPECT_TRUE(form->SelectQuestionPage(TComplQuestionEditorForm::kAddControlResultPage));
        // Range 6 to 6 covers the final results, which have nothing to check in phase 0, and the
        // group of the properties, which has nothing to check without properties. Both must pass
        // and not refuse for being empty.
        EXPECT_TRUE(form->CheckQuestionData(6, 6));
    });
    EXPECT_TRUE(firstRefused);
    EXPECT_TRUE(inserted);
    EXPECT_EQ(r.messages, QStringList{kNoQuestion});
    ASSERT_EQ(r.result, 1);
    ASSERT_TRUE(question.HasId());
    EXPECT_EQ(storedQuestions(complaint_.Id.ToInt()), 1);
    // The row is read through the caller's transaction by the key that the insertion gave back to
    // the record. Its own control is 1 although the test never set it, which is the value a new
    // question starts with; the phase is 0, because nothing was handed over.
    const QVariantList row = dbtest::FirstRow(
        *tr_, QStringLiteral("SELECT QUESTION_ID, COMPL_QUESTION_CONTENT, REPEATEDLY, SELF_CONTROL, "
                             "COMPL_QUESTION_FILLING_PHASE FROM COMPLAINT_QUESTIONS WHERE COMPL_QUESTION_ID=:I"),
        {question.Id.ToInt()});
    ASSERT_EQ(row.size(), 5);
    EXPECT_EQ(row[0].toInt(), kBaseQuestion);
    EXPECT_EQ(row[1].toString(), QStringLiteral("Ремонт даху"));
    EXPECT_EQ(row[2].toInt(), 0);
    EXPECT_EQ(row[3].toInt(), 1);
    EXPECT_EQ(row[4].toInt(), 0);
}

// The appeal card's road: a new question confirmed with OK is stored by the card; the same with
// Cancel before leaving the first page stores nothing.
TEST_F(ComplQuestionCard, OkStoresNewQuestionCancelDoesNot)
{
    for (const bool commit : {true, false}) {
        TComplQuestionData question;
        fill(question);
        const TRun r = run(question, [](TComplQuestionEditorForm*) {}, commit);
        // With Cancel on an untouched new question no question is asked about discarding it: the
        // result is 2, there are no messages, and the record gets no key.
        EXPECT_EQ(r.result, commit ? 1 : 2);
        EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
        EXPECT_EQ(question.HasId(), commit);
        EXPECT_EQ(storedQuestions(complaint_.Id.ToInt()), commit ? 1 : 0);
        // Takes away the question stored in the first turn, so that the count of 0 expected after
        // Cancel speaks about the second turn alone.
        dbtest::Scalar(*tr_, QStringLiteral("DELETE FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:A"),
                       {complaint_.Id.ToInt()});
    }
}

// A property bound to the questions of the journal: its page shows, and OK stores its value
// with the new question.
TEST_F(ComplQuestionCard, AdditionalPropertiesGoWithTheNewQuestion)
{
    dbtest::SignInAs(*tr_, {}, true);
    // The property's code is built from the journal's key, which is new in each test, so it does
    // not collide with a property that exists already. The property itself is only described here;
    // it belongs to no object until the link below is made.
    const int info = dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, "
                                                         "ADD_PROPERTY_CODE, ADD_PROPERTY_ATTRIBUTES) VALUES "
                                                         "('Кількість', :C, 5) RETURNING ADD_PROPERTY_INFO_ID"),
                                    {QStringLiteral("К%1").arg(journal_)})
                         .toInt();
    // The link ties the property to this journal and to a kind of object: 2 stands for the
    // questions, and the tests of the task lists use 6 for the tasks. Its key is needed twice, to
    // find the editor in the frame and to read the stored value.
    const int link = dbtest::Scalar(*tr_, QStringLiteral("SELECT ADD_PROPERTY_LINK_ID FROM COMPL$INSADDPROPERTYLINK(:J,2,:I,0,"
                                                         "1,-1,NULL,NULL,NULL,0,0,0,0,1,NULL,NULL)"),
                                    {journal_, info})
                         .toInt();
    TComplQuestionData question;
    fill(question);
    const TRun r = run(
        question,
        [&](TComplQuestionEditorForm* card) {
            EXPECT_TRUE(card->QuestionPages->isTabVisible(TComplQuestionEditorForm::kAddPropertiesPage));
            auto* frame = card->findChild<TAddPropertiesEditFrame*>();
            // An ASSERT in this lambda leaves only the lambda: the run goes on, presses OK and
            // returns, so the expectations after it are still evaluated.
            ASSERT_TRUE(frame);
            auto* edit = qobject_cast<TLazyEdit*>(frame->EditorOf(link));
            ASSERT_TRUE(edit);
            edit->setText(QStringLiteral("12"));
        },
        true);
    EXPECT_EQ(r.result, 1);
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
    ASSERT_TRUE(question.HasId());
    // A property's value is kept under the pair of link and object. It can be written only once
    // the question has its key, so this row also shows that the insertion of the question came
    // before the saving of its properties.
    EXPECT_EQ(dbtest::Scalar(*tr_, QStringLiteral("SELECT INTEGER_DATA FROM ADD_PROPERTIES WHERE ADD_PROPERTY_LINK_ID=:L "
                                                  "AND ADD_PROPERTY_OBJECT_ID=:Q"),
                             {link, question.Id.ToInt()})
                  .toInt(),
              12);
}

// A date typed alone in a date-and-time property, with the clerk's usual masks, is taken at its
// midnight.
TEST_F(ComplQuestionCard, ADateAloneInADateAndTimePropertyIsItsMidnight)
{
    // The fixture switched the masks off; this object brings them back for the rest of the test.
    // It is created before the card, so that the editor of the property is built with its mask.
    const proptest::DefaultEntryMasks masks;
    dbtest::SignInAs(*tr_, {}, true);
    const int link = proptest::BindDateTimeProperty(*tr_, journal_, 2, QStringLiteral("ДЧ%1").arg(journal_));
    TComplQuestionData question;
    fill(question);
    const TRun r = run(question, [&](TComplQuestionEditorForm* card) {
        // The helper gets the pages and the properties' sheet along with the frame, because the
        // editor has to be shown before something can be typed into it as the clerk does.
        proptest::TypeIntoProperty(card->QuestionPages, card->AddPropertiesSheet,
                                   card->findChild<TAddPropertiesEditFrame*>(), link, proptest::kDateAlone);
    });
    EXPECT_EQ(r.result, 1);
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
    ASSERT_TRUE(question.HasId());
    EXPECT_EQ(proptest::StoredTimestamp(*tr_, link, question.Id.ToInt()), proptest::kDateAloneMidnight);
}

// The additional properties' access follows the question's phase: the frame is given the phase
// the question opens at and each phase the closing boxes move it to.
TEST_F(ComplQuestionCard, ThePropertiesFollowThePhase)
{
    dbtest::SignInAs(*tr_, {}, true);
    proptest::BindTextProperty(*tr_, journal_, 2, QStringLiteral("Ф%1").arg(journal_));
    for (const int phase : {0, 1, 2, 3, 4}) {
        TComplQuestionData question;
        // The keys run from 790 to 794, one for each phase. Without a key a question would count
        // as new, whatever its phase says.
        storedHandedOver(question, 790 + phase, phase);
        // The value starts at -1, which is no phase, so a frame that was never asked cannot look
        // like one that reported phase 0.
        int shown = -1;
        run(question, [&](TComplQuestionEditorForm* card) {
            auto* frame = card->findChild<TAddPropertiesEditFrame*>();
            ASSERT_TRUE(frame);
            shown = frame->ObjectState();
        }, false, QStringLiteral("Так"));
        EXPECT_EQ(shown, phase) << "opened at phase " << phase;
    }
    TComplQuestionData question;
    storedHandedOver(question, 789, 1);
    question.FIRST_OFFICIAL_DATE = EncodeDate(2027, 3, 2);
    std::vector<int> states;
    run(question, [&](TComplQuestionEditorForm* card) {
        auto* frame = card->findChild<TAddPropertiesEditFrame*>();
        ASSERT_TRUE(frame);
        // The first click closes the main control and moves the question from phase 1 to 2; the
        // second takes it back to 1. The frame is asked after each click, since a frame that
        // learned the phase only on loading would report 1 twice.
        card->MainCloseCheckBox->click();
        states.push_back(frame->ObjectState());
        card->MainCloseCheckBox->click();
        states.push_back(frame->ObjectState());
    }, false, QStringLiteral("Так"));
    // The inner parentheses are needed: without them the comma in the braces would split the
    // macro's argument.
    EXPECT_EQ(states, (std::vector<int>{2, 1}));
}

// Checking the hand-over box stores nothing yet, takes the server's time as the hand-over, and
// proposes the desired date from the terms; unchecking clears them again.
TEST_F(ComplQuestionCard, HandOverProposesTheDesiredDate)
{
    // A hard term of 10 days replaces the 30 of the fixture. The appeal is not under higher
    // control, so the reserve is 1 day and 9 days are added to the registration.
    complaint_.RegJournalParams.FTermLimits = TermLimits(0, 10);
    TComplQuestionData question;
    fill(question);
    question.FIRST_OFFICIAL_ID.Key = Variant(kOfficial);
    QString desiredText;
    const TRun r = run(question, [&](TComplQuestionEditorForm* form) {
        form->ExecutionCheckBox->click();
        EXPECT_EQ(question.COMPL_QUESTION_FILLING_PHASE, 1);
        // The server's time is not known beforehand, so the test can only ask that it was taken,
        // being not 0, and that the date shown and the date of creation start as the same moment.
        EXPECT_NE(question.FIRST_OFFICIAL_CREATION_DATE, 0);
        EXPECT_EQ(question.FIRST_OFFICIAL_DATE, question.FIRST_OFFICIAL_CREATION_DATE);
        // The text is read right after the click, before another date is typed, so it is the
        // proposal and not a value worked out again later.
        desiredText = form->DesiredExecuteDateEdit->text();
        EXPECT_TRUE(form->ResultsTabSheet->isEnabled());
        // The hand-over date is the server's today, later than the registration.
        form->FirstOfficialDateEdit->setText(DateToStr(EncodeDate(2027, 3, 2)));
        question.FIRST_OFFICIAL_ID.Key = Variant(kOfficial);
    });
    // 10 days less a reserve of 1 from Monday 10:00: Wednesday next week, 10:00.
    EXPECT_EQ(desiredText, DateToStr(EncodeDate(2027, 3, 10)));
    // The proposal keeps the time of the registration, 10:00, although the edit for the date shows
    // the day alone. Comparing just the text would miss a lost time of day.
    EXPECT_DOUBLE_EQ(question.DESIRED_CONSIDERATION_DATE, EncodeDate(2027, 3, 10) + EncodeTime(10, 0, 0, 0));
    EXPECT_EQ(r.result, 1) << r.messages.join(u'|').toStdString();

    TComplQuestionData back;
    storedHandedOver(back, 779, 1);
    back.DESIRED_CONSIDERATION_DATE = EncodeDate(2027, 3, 10);
    // Unticking is tried in a second card, opened in phase 1 with a desired date already set. The
    // run ends with Cancel, and "Так" answers the question about discarding; the record still
    // shows the effect of the click, as the card does not restore it.
    run(back, [](TComplQuestionEditorForm* form) { form->ExecutionCheckBox->click(); }, false, QStringLiteral("Так"));
    EXPECT_EQ(back.COMPL_QUESTION_FILLING_PHASE, 0);
    EXPECT_FALSE(back.FIRST_OFFICIAL_ID.HasValue());
    EXPECT_EQ(back.DESIRED_CONSIDERATION_DATE, 0);
}

TEST_F(ComplQuestionCard, GenerateDesiredDate)
{
    // Each case calls GenerateDesiredDate directly and compares the date left in the record. The
    // shortest term that is set wins, the reserve of 1 day is taken off, the time of 10:00 is
    // kept, and a date on a day off moves back to a working day.
    struct Case {
        const char* name;
        bool setting;
        std::uint32_t limits;
        double corrTerm, questionTerm;
        TDateTime stored;
        bool shown;
        TDateTime expected;
    };
    const TDateTime at10 = EncodeTime(10, 0, 0, 0);
    const TDateTime kept = EncodeDate(2027, 4, 1);
    const Case cases[] = {
        {"setting off", false, TermLimits(0, 10), 0, 0, kept, false, kept},
        {"stored date shown", true, TermLimits(0, 10), 0, 0, kept, true, kept},
        {"not controlled: 30 days less 1, on a Tuesday", true, TermLimits(2, 10), 0, 0, 0, false,
         EncodeDate(2027, 3, 30) + at10},
        {"hard 10 days", true, TermLimits(0, 10), 0, 0, 0, false, EncodeDate(2027, 3, 10) + at10},
        {"correspondent's 5 days beat 30 and 15", true, TermLimits(0, 30), 5, 15, 0, false,
         EncodeDate(2027, 3, 5) + at10},
        // 8 March is a public holiday on a Monday: back over it and the Sunday to the Friday.
        {"base question's 8 days beat 30, on a holiday", true, TermLimits(0, 30), 0, 8, 0, false,
         EncodeDate(2027, 3, 5) + at10},
        {"base question's 9 days", true, TermLimits(0, 30), 0, 9, 0, false, EncodeDate(2027, 3, 9) + at10},
        {"reserve equal to the term", true, TermLimits(0, 30), 1, 0, 0, false, EncodeDate(2027, 3, 1) + at10},
    };
    for (const Case& c : cases) {
        GetApplicationSettings().EditorsSettings.ComplQuestionsEditor.GenConsiderationDate = c.setting;
        complaint_.RegJournalParams.FTermLimits = c.limits;
        complaint_.CORR_MAX_EXECUTE_TERM = c.corrTerm;
        TComplQuestionData question;
        fill(question);
        question.QUESTION_ID.SetValue(2, Variant(c.questionTerm));
        question.DESIRED_CONSIDERATION_DATE = c.stored;
        run(question,
            [&](TComplQuestionEditorForm* form) {
                if (!c.shown)
                    form->DesiredExecuteDateEdit->clear();
                form->GenerateDesiredDate();
            },
            false);
        EXPECT_DOUBLE_EQ(question.DESIRED_CONSIDERATION_DATE, c.expected) << c.name;
    }
}

TEST_F(ComplQuestionCard, CheckDesiredDate)
{
    // Each case gives the journal's limit, the base question's own term in days, a desired date
    // and the button that answers every question. The expected messages are listed in their order,
    // because the base question's term is asked about before the journal's term is checked.
    struct Case {
        const char* name;
        std::uint32_t limits;
        double questionTerm;
        TDateTime desired;
        QString button;
        bool answer;
        QStringList messages;
    };
    // This is midnight of the registration day, while the appeal was registered at 10:00. The
    // dates tried lie at least a day away from the limits, so the ten hours do not decide a case.
    const TDateTime reg = EncodeDate(2027, 3, 1);
    // The same term is worded in two ways: one that is no whole number of days is told in hours,
    // 1.5 days being 36, and a whole one in days. Both texts are needed to cover both branches.
    const QString q36 = QStringLiteral("Бажана дата вирішення перевищує термін, встановлений для вказаного базового "
                                       "питання (36 годин від дати реєстрації звернення).\r\nВи дійсно бажаєте "
                                       "зберегти ці дані?");
    const QString q2 = QStringLiteral("Бажана дата вирішення перевищує термін, встановлений для вказаного базового "
                                      "питання (2 діб від дати реєстрації звернення).\r\nВи дійсно бажаєте зберегти "
                                      "ці дані?");
    // The limit named in the message is the registration day plus the term: 1 March plus 10 days
    // is 11 March. The 72 hours of the warning below make 3 days, so its message names 4 March.
    const QString hard = QStringLiteral("Бажана дата вирішення не може бути пізніша за %1 (10 діб від дати реєстрації "
                                        "звернення).")
                             .arg(DateToStr(reg + 10));
    const QString warn = QStringLiteral("Бажана дата вирішення пізніша за %1 (72 годин від дати реєстрації звернення). "
                                        "Ви дійсно бажаєте зберегти ці дані?")
                             .arg(DateToStr(reg + 3));
    const Case cases[] = {
        {"no desired date", TermLimits(0, 10), 2, 0, QStringLiteral("Ні"), true, {}},
        {"before the registration", TermLimits(0, 10), 0, reg - 1, QStringLiteral("ОК"), false,
         {kDesiredBeforeRegistration}},
        {"36 hours asked, No", TermLimits(0, 10), 1.5, reg + 3, QStringLiteral("Ні"), false, {q36}},
        {"2 days asked, Yes, then within the journal", TermLimits(0, 10), 2, reg + 3, QStringLiteral("Так"), true,
         {q2}},
        {"hard journal term refuses after the question", TermLimits(0, 10), 2, reg + 12, QStringLiteral("Так"), false,
         {q2, hard}},
        {"warning journal term of 72 hours asks", TermLimits(1, 72, true), 0, reg + 5, QStringLiteral("Так"), true,
         {warn}},
        {"not controlled: nothing", TermLimits(2, 10), 2, reg + 40, QStringLiteral("Ні"), true, {}},
        // A base question without a term of its own sets no limit of its own.
        {"no base question term", TermLimits(0, 10), 0, reg + 5, QStringLiteral("Ні"), true, {}},
    };
    for (const Case& c : cases) {
        complaint_.RegJournalParams.FTermLimits = c.limits;
        TComplQuestionData question;
        fill(question);
        question.QUESTION_ID.SetValue(2, Variant(c.questionTerm));
        question.DESIRED_CONSIDERATION_DATE = c.desired;
        // Starts as the opposite of the expected answer, so a card that never opened cannot make
        // the case pass.
        bool answer = !c.answer;
        const TRun r = run(
            question, [&](TComplQuestionEditorForm* form) { answer = form->CheckDesiredDate(); }, false, c.button);
        EXPECT_EQ(answer, c.answer) << c.name;
        EXPECT_EQ(r.messages, c.messages) << c.name;
    }
}

// The label flashes only when the declarant has earlier appeals of the same journal and year
// with a primary question (of the same base question), registered up to this appeal.
TEST_F(ComplQuestionCard, EarlierAppealsFlashTheRepeatedState)
{
    // Stores an appeal and one question of it with the same base question as the new one. The last
    // argument says whether that question was itself repeated, in which case it cannot serve as
    // the primary one.
    const auto earlier = [&](int number, const QString& date, const QString& name, int repeatedly) {
        const int id = storeAppeal(number, date, name);
        dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, QUESTION_ID, "
                                            "COMPL_QUESTION_CONTENT, REPEATEDLY) VALUES (:A, :Q, 'П', :R)"),
                       {id, kBaseQuestion, repeatedly});
    };
    // Opens a fresh card, starts the search by hand and tells whether the label began to flash.
    // Every visit also chooses a repeated state and expects the flashing to stop, since the user
    // has then given the answer the label asks for.
    const auto flashes = [&](bool stored = false) {
        TComplQuestionData question;
        fill(question);
        if (stored)
            question.Id = Variant(780);
        bool active = false;
        run(question,
            [&](TComplQuestionEditorForm* form) {
                form->CheckPreviousRoradozuro();
                active = form->RepeatedlyFlashTimer->isActive();
                form->RepeatedlyStateBox->setCurrentIndex(1);
                EXPECT_FALSE(form->RepeatedlyFlashTimer->isActive());
            },
            false);
        return active;
    };
    earlier(10, QStringLiteral("2026-12-30 09:00"), QStringLiteral("Іваненко Петро"), 0); // last year
    earlier(11, QStringLiteral("2027-03-02 09:00"), QStringLiteral("Іваненко Петро"), 0); // later
    earlier(12, QStringLiteral("2027-02-01 09:00"), QStringLiteral("Іваненко Петро"), 1); // repeated only
    earlier(13, QStringLiteral("2027-02-01 09:00"), QStringLiteral("Петренко Іван"), 0);  // someone else
    EXPECT_FALSE(flashes());
    // Registered the same day at 08:00, two hours before the fixture's appeal, with a second blank
    // and a patronymic in the name. It must be found all the same, so the names are not compared
    // letter by letter. The four appeals above each miss exactly one condition.
    earlier(14, QStringLiteral("2027-03-01 08:00"), QStringLiteral("Іваненко  Петро Іванович"), 0);
    EXPECT_TRUE(flashes());
    // The same earlier appeal is there, but for a stored question the label stays quiet: its
    // repeated state was decided when it was entered.
    EXPECT_FALSE(flashes(true));
}

// The checks of Enter in the date fields: what may stay empty, and the close dates against the
// hand-over and the main close, as whole days unless the journal keeps times.
TEST_F(ComplQuestionCard, DateFieldRules)
{
    using Form = TComplQuestionEditorForm;
    struct Case {
        const char* name;
        bool times, highControl;
        std::function<bool(Form*)> enter;
        bool passes;
        QString message;
    };
    // The date field emptied and Enter pressed in it.
    const auto emptied = [](auto edit, bool (Form::*enter)()) {
        return [edit, enter](Form* f) {
            (f->*edit)->clear();
            return (f->*enter)();
        };
    };
    // The main control closed at 09:00 of the hand-over day, before the hand-over at 10:30.
    const QString day = DateToStr(EncodeDate(2027, 3, 2));
    const auto closedOnTheHandOverDay = [day](Form* f) {
        f->MainControlCloseDateEdit->setText(day);
        f->MainControlCloseTimeEdit->setText(QStringLiteral("09:00:00"));
        // The time check stands first, and && stops at its refusal. The date check is then not
        // called, and the message is told once, as the case with times expects.
        return f->MainControlCloseTimeEditCanSetNextControl() && f->MainControlCloseDateEditCanSetNextControl();
    };
    // The card opens in phase 4 for every case, with the hand-over on 2 March at 10:30 and the
    // main close on 4 March. With whole days, 2 March 09:00 is not earlier than the hand-over;
    // with times it is earlier by an hour and a half and is refused.
    const Case cases[] = {
        {"empty main close date", false, false,
         emptied(&Form::MainControlCloseDateEdit, &Form::MainControlCloseDateEditCanSetNextControl), false,
         Dbesr::_strDateFormatError},
        {"days: closed earlier on the hand-over day", false, false, closedOnTheHandOverDay, true, {}},
        {"times: closed earlier on the hand-over day", true, false, closedOnTheHandOverDay, false, kCloseBeforeHandOver},
        {"final close before the main close", false, false,
         [](Form* f) {
             f->FinalAnswerDateEdit->setText(DateToStr(EncodeDate(2027, 3, 3)));
             return f->FinalAnswerDateEditCanSetNextControl();
         },
         false, kFinalBeforeMain},
        {"empty sending date without higher control", false, false,
         emptied(&Form::HighOrgSendDateEdit, &Form::HighOrgSendDateEditCanSetNextControl), true, {}},
        {"empty sending date under higher control", false, true,
         emptied(&Form::HighOrgSendDateEdit, &Form::HighOrgSendDateEditCanSetNextControl), false,
         Dbesr::_strDateFormatError},
        {"empty final sending date", false, true,
         emptied(&Form::FinalHighOrgSendDateEdit, &Form::FinalHighOrgSendDateEditCanSetNextControl), true, {}},
    };
    for (const Case& c : cases) {
        // Bit 6 of the journal's parameters makes it keep times of day. The other bits stay 0, so
        // the additional classification does not take part in these cases.
        complaint_.RegJournalParams.FMainBitParams = c.times ? (1u << 6) : 0u;
        complaint_.HIGHER_ORG_COUNT = 1;
        complaint_.SetHighControl(c.highControl ? 1 : 0);
        TComplQuestionData question;
        storedHandedOver(question, 782, 4);
        question.FIRST_OFFICIAL_DATE = EncodeDate(2027, 3, 2) + EncodeTime(10, 30, 0, 0);
        question.MAIN_CLOSE_DATE = EncodeDate(2027, 3, 4);
        // The opposite of the expected value again, so that the lambda has to run for the case to
        // pass.
        bool passes = !c.passes;
        const TRun r = run(question, [&](Form* form) { passes = c.enter(form); }, false);
        EXPECT_EQ(passes, c.passes) << c.name;
        EXPECT_EQ(r.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
    }
}

// A pick of another base question replaces a wording that came from the previous one or an
// empty one, and keeps a wording the user typed.
TEST_F(ComplQuestionCard, BaseQuestionPickSetsTheWording)
{
    struct Case {
        const char* name;
        QString memo;
        QString expected;
    };
    const Case cases[] = {
        {"the previous base question's wording", QStringLiteral("Базове"), QStringLiteral("Нове базове")},
        {"empty", QString(), QStringLiteral("Нове базове")},
        {"typed by the user", QStringLiteral("Своїми словами"), QStringLiteral("Своїми словами")},
    };
    for (const Case& c : cases) {
        TComplQuestionData question;
        fill(question);
        QString memo;
        run(question,
            [&](TComplQuestionEditorForm* form) {
                // The wording in the card is set first, so that each case starts from its own
                // text, while the record still holds "Базове" as the wording of the base question.
                form->ContentMemo->setPlainText(c.memo);
                std::unique_ptr<TDirectoryLookUp> lookUp;
                // Plays a pick step by step without opening the directory: the selecting handler
                // runs while the old base question is still in the record, then the record gets
                // the new wording, and the closing handler decides about the memo. With the order
                // changed, the old wording could no longer be told from a text typed by the user.
                form->QuestionCodeEdit->OnSelectData(form->QuestionCodeEdit, lookUp);
                question.QUESTION_ID.SetValue(1, Variant(QStringLiteral("Нове базове")));
                form->QuestionCodeEditAfterSelectData(true);
                memo = form->ContentMemo->toPlainText();
            },
            false);
        EXPECT_EQ(memo, c.expected) << c.name;
    }
}

// Combo boxes are never read-only: without the right to change the question, the repeated
// state goes back to the record's.
TEST_F(ComplQuestionCard, RepeatedStateGoesBackWhenReadOnly)
{
    // The right 0x020 is the hand-over alone. It lies within the mask of changes, so the card is
    // not a view-only one, yet the fields of the question itself are read-only.
    complaint_.ACCESS_RIGHTS = 0x020;
    TComplQuestionData question;
    fill(question);
    question.Id = Variant(783);
    int shown = -1;
    run(question,
        [&](TComplQuestionEditorForm* form) {
            EXPECT_TRUE(form->QuestionCodeEdit->isReadOnly());
            // The box accepts the choice for a moment and is then set back to the record's state,
            // so the index is read straight after setting it. The record has to keep 0 as well, or
            // the refused choice would be written with the question.
            form->RepeatedlyStateBox->setCurrentIndex(2);
            shown = form->RepeatedlyStateBox->currentIndex();
        },
        false);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(question.REPEATEDLY, 0);
}

// A stored question changed in the card asks before it is accepted: No closes it as cancelled
// although its checks passed, Yes accepts it.
TEST_F(ComplQuestionCard, ChangedStoredQuestionAsksBeforeClosing)
{
    GetApplicationSettings().Confirmations.DataChanging = true;
    for (const QString& button : {QStringLiteral("Ні"), QStringLiteral("Так")}) {
        TComplQuestionData question;
        fill(question);
        question.Id = Variant(784);
        // Keeps a copy of the values to compare with later. Without it there is nothing to find
        // the change against; the edit in the card below then makes the question differ from the
        // copy.
        question.SaveOriginal();
        const TRun r = run(
            question, [](TComplQuestionEditorForm* form) { form->ContentMemo->setPlainText(QStringLiteral("Інше")); },
            true, button);
        EXPECT_EQ(r.messages, QStringList{Dbesr::_strChangeDataConfirm.toString()}) << button.toStdString();
        // Both runs press OK and get the same question. "Ні" ends in 2, the result of a cancelled
        // card, so the caller does not write the question; "Так" ends in 1.
        EXPECT_EQ(r.result, button == QStringLiteral("Так") ? 1 : 2) << button.toStdString();
    }
}

// A stored question whose only change is a value of its additional properties: the value is
// saved before the question of changes and makes the question count as changed, which is what
// makes the appeal card keep it.
TEST_F(ComplQuestionCard, APropertyAloneChangedMakesAStoredQuestionChanged)
{
    GetApplicationSettings().Confirmations.DataChanging = true;
    const int link = proptest::BindTextProperty(*tr_, journal_, 2, QStringLiteral("ВП%1").arg(journal_));
    TComplQuestionData question;
    fill(question);
    // The first visit stores the question with an ordinary OK, so that the second one works on a
    // row that really exists: the property's value needs a real question to belong to.
    ASSERT_EQ(run(question, [](TComplQuestionEditorForm*) {}).result, 1);
    ASSERT_TRUE(question.HasId());
    // As the appeal card reads a stored question for its card.
    question.Changed = false;
    question.SaveOriginal();
    const TRun r = run(
        question,
        [&](TComplQuestionEditorForm* card) {
            proptest::TypeIntoProperty(card->QuestionPages, card->AddPropertiesSheet,
                                       card->findChild<TAddPropertiesEditFrame*>(), link, QStringLiteral("A12"));
            // Ctrl+S goes to the widget that has the focus, the editor of the property with the
            // value just typed. The key is used on purpose instead of OK: the focus does not leave
            // the editor first, so the card has to take the unfinished entry itself.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        },
        true, QStringLiteral("Так"));
    EXPECT_EQ(r.messages, QStringList{Dbesr::_strChangeDataConfirm.toString()});
    EXPECT_EQ(r.result, 1);
    // The question's own fields are the same as before. The mark has to come from the saving of
    // the property, and without it the caller would take the question as unchanged.
    EXPECT_TRUE(question.IsModified()) << "the saved value did not mark the question";
    EXPECT_EQ(proptest::StoredTextValue(*tr_, link, question.Id.ToInt()).toString(), QStringLiteral("A12"));
}

// A value of the additional properties that the server refuses to write, on a new question as on
// a stored one: the refusal is told as a refused operation of the card, and the card stays open.
TEST_F(ComplQuestionCard, ARefusedPropertyWriteIsToldAsARefusedOperationOfTheCard)
{
    const int link = proptest::BindTextProperty(*tr_, journal_, 2, QStringLiteral("ВЗ%1").arg(journal_));
    TComplQuestionData stored;
    fill(stored);
    ASSERT_EQ(run(stored, [](TComplQuestionEditorForm*) {}).result, 1);
    ASSERT_TRUE(stored.HasId());
    stored.Changed = false;
    stored.SaveOriginal();
    for (const bool isStored : {false, true}) {
        SCOPED_TRACE(isStored ? "stored" : "new");
        TComplQuestionData fresh;
        fill(fresh);
        // A reference, so that both turns share the code below: the first works on a question that
        // is not yet in the database, the second on the one stored above.
        TComplQuestionData& question = isStored ? stored : fresh;
        QList<std::int32_t> codes;
        bool stays = false;
        run(
            question,
            [&](TComplQuestionEditorForm* card) {
                proptest::TypeIntoProperty(card->QuestionPages, card->AddPropertiesSheet,
                                           card->findChild<TAddPropertiesEditFrame*>(), link, QStringLiteral("A12"));
                // The server now takes the property as read only.
                dbtest::Scalar(*tr_, QStringLiteral("UPDATE ADD_PROPERTIES_LINKS SET ADD_PROPERTY_STATES=1 "
                                                    "WHERE ADD_PROPERTY_LINK_ID=:L"),
                               {link});
                // Collects the codes of database errors into the list for as long as it lives,
                // that is, to the end of this lambda. The cancelling of the card that follows is
                // no longer within its reach.
                testsupport::TCollectedDatabaseErrors collected;
                collected.Collect(codes);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
                stays = card->isVisible();
            },
            false, QStringLiteral("Так"));
        // Both turns must give exactly this one code, the same that a refused deletion of a stored
        // question's task gives.
        EXPECT_EQ(codes, QList<std::int32_t>{0x1B000});
        EXPECT_TRUE(stays);
        // Opens the link for changes again, so that the second turn can type its value as the
        // first one did.
        dbtest::Scalar(*tr_, QStringLiteral("UPDATE ADD_PROPERTIES_LINKS SET ADD_PROPERTY_STATES=-1 "
                                            "WHERE ADD_PROPERTY_LINK_ID=:L"),
                       {link});
    }
}

// Closing a control without open own tasks of the question goes on at once.
TEST_F(ComplQuestionCard, ClosingWithoutOpenOwnTasks)
{
    TComplQuestionData question;
    storedHandedOver(question, 785, 1);
    question.FIRST_OFFICIAL_DATE = EncodeDate(2027, 3, 2);
    bool closes = false;
    const TRun r = run(
        question,
        [&](TComplQuestionEditorForm* form) {
            // The argument chooses the control: 1 is the main one. The question has no tasks at
            // all, so the call must return true without asking. The click after it goes the same
            // way from the box itself.
            closes = form->CloseUnclosedSelfTasks(1);
            form->MainCloseCheckBox->click();
        },
        false, QStringLiteral("Так"));
    EXPECT_TRUE(closes);
    // Only the cancel of the ticked box asks.
    EXPECT_EQ(r.messages, QStringList{Dbesr::_strDiscardDataConfirm.toString()});
    // The card was cancelled, but the record keeps the phase reached by the click. Whoever opened
    // the card has to look at its result before using the record.
    EXPECT_EQ(question.COMPL_QUESTION_FILLING_PHASE, 2);
}

// The closing boxes move the phase: the main close proposes the defaults found by code (case
// and blanks aside) and, without finished tasks, today as its date; reopening clears the results
// but keeps the validity; a refused check of the additional control reverts its box.
TEST_F(ComplQuestionCard, PhaseChanges)
{
    const int type = dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO COMPL_CONTROL_TYPES (COMPL_CONTROL_TYPE_ID, "
                                                         "COMPL_CONTROL_TYPE_CODE, COMPL_CONTROL_TYPE_NAME) VALUES "
                                                         "(9303, 'ВМ1', 'Вивчено на місці') RETURNING "
                                                         "COMPL_CONTROL_TYPE_ID"))
                         .toInt();
    auto& defaults = GetApplicationSettings().EditorsSettings.ComplQuestionsEditor;
    // The blanks around the code and its small letters must not stop it from matching 'ВМ1'. The
    // default for the result names a code that is not there, which leaves the result empty instead
    // of failing the close.
    defaults.DefControlType = QStringLiteral(" вм1 ");
    defaults.DefConsiderationResult = QStringLiteral("НЕМАЄ");
    defaults.DefValidity = 0;
    TComplQuestionData question;
    storedHandedOver(question, 786, 1);
    // The record starts with a validity of 1 while the default is 0, so the 0 found after the
    // close shows that the default was really applied.
    question.MAIN_VALIDITY = 1;
    question.FIRST_OFFICIAL_DATE = EncodeDate(2027, 3, 2);
    // A copy of what matters after one click. The card and the record go on changing, so each
    // state has to be taken at once and judged after the run.
    struct TStep {
        int phase;
        Variant controlType;
        bool result;
        std::uint8_t validity;
        QString typeText;
        TDateTime closeDate;
    };
    std::vector<TStep> steps;
    const auto step = [&](TComplQuestionEditorForm* form) {
        steps.push_back({question.COMPL_QUESTION_FILLING_PHASE, question.MAIN_COMPL_CONTROL_TYPE_ID.Key,
                         question.MAIN_CONSIDERATION_RESULT_ID.HasValue(), question.MAIN_VALIDITY,
                         form->ControlTypeEdit->text(), question.MAIN_CLOSE_DATE});
    };
    const TRun r = run(
        question,
        [&](TComplQuestionEditorForm* form) {
            form->MainCloseCheckBox->click();
            step(form);
            // Ticking the additional control first checks the main results. No result was chosen,
            // so the check refuses with its message, the box goes back and the phase stays 2.
            form->IsAddControlBox->click();
            step(form);
            EXPECT_FALSE(form->IsAddControlBox->isChecked());
            form->MainCloseCheckBox->click();
            step(form);
        },
        false, QStringLiteral("Так"));
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].phase, 2);
    EXPECT_EQ(steps[0].controlType.ToInt(), type);
    EXPECT_EQ(steps[0].typeText, QStringLiteral("Вивчено на місці"));
    EXPECT_FALSE(steps[0].result);
    EXPECT_EQ(steps[0].validity, 0);
    // The proposed close date may carry a time, so its day alone is compared with today. The
    // record itself ends with 0, because the third step reopened the main control and cleared the
    // date.
    EXPECT_EQ(Trunc(steps[0].closeDate), Date());
    EXPECT_EQ(question.MAIN_CLOSE_DATE, 0);
    // The additional control's check of the main results refuses: no result was chosen.
    EXPECT_EQ(steps[1].phase, 2);
    // Then only the cancel of the ticked boxes asks.
    EXPECT_EQ(r.messages.size(), 2) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(r.messages.value(1), Dbesr::_strDiscardDataConfirm.toString());
    EXPECT_EQ(steps[2].phase, 1);
    EXPECT_TRUE(steps[2].controlType.IsEmptyOrNull());
    EXPECT_EQ(steps[2].validity, 0);
}

// Handing the question over starts its main control: the tasks list offers the adding at once,
// and taking the hand-over back withdraws the commands again.
TEST_F(ComplQuestionCard, HandingOverOffersTheTasksOfTheMainControl)
{
    // All eleven right bits are set, which includes 0x40, the right to give tasks. Without it the
    // adding would not be offered in any phase.
    complaint_.ACCESS_RIGHTS = 0x7FF;
    TComplQuestionData question;
    fill(question);
    bool before = true, handedOver = false, taken = true;
    run(question,
        [&](TComplQuestionEditorForm* form) {
            before = form->SupportedActions.Contains<TDBFAddRecord>();
            form->ExecutionCheckBox->click();
            ASSERT_EQ(question.COMPL_QUESTION_FILLING_PHASE, 1);
            // The state of the actions is normally refreshed when the application is idle. It is
            // forced here, since the test reads isEnabled() straight after the click.
            TDBFCustomAction::UpdateAll();
            handedOver = form->acAddRecord->isEnabled();
            form->ExecutionCheckBox->click();
            TDBFCustomAction::UpdateAll();
            taken = form->acAddRecord->isEnabled();
        },
        false);
    EXPECT_FALSE(before);
    EXPECT_TRUE(handedOver);
    EXPECT_FALSE(taken);
}

// The savepoint of task changes lies in the caller's transaction: rolling back to it takes back
// what was written after it, the question's insertion here, and nothing before it.
TEST_F(ComplQuestionCard, TaskStateSavepointInTheCallersTransaction)
{
    TComplQuestionData question;
    fill(question);
    bool set = false;
    run(question,
        [&](TComplQuestionEditorForm* form) {
            // Setting the savepoint twice must succeed both times: a second change of tasks in the
            // same card sets it again under the same name.
            set = form->SetTaskStateSavepoint() && form->SetTaskStateSavepoint();
            EXPECT_EQ(form->SavepointName(), QStringLiteral("ComplTaskState"));
            EXPECT_TRUE(form->InsertComplQuestion(false));
            EXPECT_TRUE(form->ClearTasksAutoGenState(1));
        },
        false);
    EXPECT_TRUE(set);
    EXPECT_TRUE(question.HasId());
    EXPECT_EQ(storedQuestions(complaint_.Id.ToInt()), 1);
    // The savepoint is still there after the card was closed, because the transaction belongs to
    // the caller. Going back to it removes the question inserted after it, while the appeal stored
    // in SetUp stays.
    dbtest::Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT ComplTaskState"));
    EXPECT_EQ(storedQuestions(complaint_.Id.ToInt()), 0);
    EXPECT_EQ(dbtest::Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM RORADOZURO WHERE COMPLAINT_ID=:A"),
                             {complaint_.Id.ToInt()})
                  .toInt(),
              1);
}

// The condition is built from pairs of task and part. A pair without a part must become IS NULL: a
// comparison with = NULL is true for no row in SQL, so whole tasks would silently drop out of the
// list.
TEST(ComplQuestionTaskParts, WholeTasksAreNamedWithoutParts)
{
    EXPECT_EQ(TaskPartsCondition({{Variant(5), Variant(7)}, {Variant(6), Variant()}}),
              QStringLiteral("((P.TASK_ID=5 AND P.TASK_PART_ID=7) OR (P.TASK_ID=6 AND P.TASK_PART_ID IS NULL))"));
}

// The question's tasks as its card lists them: two main tasks (the first with two executives)
// and one of the additional control, linked to a stored question.
class ComplQuestionTasks : public ComplQuestionCard {
protected:
    void SetUp() override
    {
        ComplQuestionCard::SetUp();
        questionId_ = dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, QUESTION_ID, "
                                                          "COMPL_QUESTION_CONTENT, REPEATEDLY) VALUES (:A, :Q, 'П', 0) "
                                                          "RETURNING COMPL_QUESTION_ID"),
                                     {complaint_.Id.ToInt(), kBaseQuestion})
                          .toInt();
        first_ = addTask(1);
        tasktest::AddPart(*tr_, first_, tasktest::AddExecutive(*tr_, QStringLiteral("Виконавець 1")));
        tasktest::AddPart(*tr_, first_, tasktest::AddExecutive(*tr_, QStringLiteral("Виконавець 2")));
        second_ = addTask(1);
        tasktest::AddPart(*tr_, second_, tasktest::AddExecutive(*tr_, QStringLiteral("Виконавець 3")));
        // The parameters are bits: 1 alone makes a task of the main control, and 8 added to it
        // makes one of the additional control.
        additional_ = addTask(1 | 8);
    }
    void TearDown() override
    {
        // The tests register lambdas that refer to their own local variables. The launcher has to
        // be emptied before those could be called again, and before the common part of the fixture
        // is taken down.
        ShowTaskEditor.Register({});
        ComplQuestionCard::TearDown();
    }

    int addTask(int params)
    {
        const int task = tasktest::AddTask(*tr_, journal_, kOfficial, params);
        // Link type 105 ties a task to a question. It is this row that brings the task into the
        // card's lists; a task stored without it would not be listed.
        dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPL_QUESTION_ID, CHILD_TASK_ID) "
                                            "VALUES (105, :Q, :T)"),
                       {questionId_, task});
        return task;
    }
    int tasksOfQuestion()
    {
        // The join with TASKS counts only links whose task still exists, so the number goes down
        // when a task is deleted and comes back when the deletion is rolled back.
        return dbtest::Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM LINKS L JOIN TASKS T ON T.TASK_ID=L.CHILD_TASK_ID "
                                                   "WHERE L.LINK_TYPE=105 AND L.PARENT_COMPL_QUESTION_ID=:Q"),
                              {questionId_})
            .toInt();
    }
    void prepare(TComplQuestionData& question, int phase = 1)
    {
        // The phase is put into the record only; the row keeps the phase it was inserted with. The
        // card works from the record, so each test can choose a phase without an update.
        storedHandedOver(question, questionId_, phase);
        question.FIRST_OFFICIAL_DATE = EncodeDate(2027, 3, 2);
        question.DESIRED_CONSIDERATION_DATE = EncodeDate(2027, 3, 20);
    }
    // Opens the lists at once instead of leaving it to the card's own moment, so that a test can
    // read them in its next line. With an empty key the list starts on its first task; with a key
    // it stands on that task.
    static void open(TComplQuestionEditorForm* form) { form->QueryData(nullptr, Variant(), nullptr, true); }
    // The card shown and active with its lists open while the clerk acts; cancelled afterwards.
    void runActive(TComplQuestionData& question, const std::function<void(TComplQuestionEditorForm*)>& act)
    {
        run(question,
            [&](TComplQuestionEditorForm* form) {
                form->activateWindow();
                // Focus, keys and double clicks reach the widgets only while the window is active.
                // Waiting for it keeps these tests from depending on how quickly the window system
                // answers.
                ASSERT_TRUE(QTest::qWaitForWindowActive(form));
                open(form);
                act(form);
            },
            false);
    }
    // "Видалити" on the second task of the open card's list.
    static void deleteSecondTask(TComplQuestionEditorForm* form)
    {
        open(form);
        // The step to the second task is taken in the query, and the current list is named
        // explicitly, because a record action works on the current row of the current list.
        // Opening the lists first puts the cursor on the first task, so one step is enough.
        form->ListQuery(0)->Next();
        form->SetCurrentList(0);
        form->DoRecordAction(typeid(TDBFDeleteRecord), nullptr);
    }
    static bool offers(TComplQuestionEditorForm* form, TDBActionClass action)
    {
        return form->SupportedActions.Contains(action);
    }

    int questionId_ = 0;
    int first_ = 0;
    int second_ = 0;
    int additional_ = 0;
};

TEST_F(ComplQuestionTasks, ListsFollowTheMasterRow)
{
    TComplQuestionData question;
    prepare(question);
    run(question,
        [&](TComplQuestionEditorForm* form) {
            open(form);
            // The lists are known by number: 0 main tasks, 1 their executives, 2 the guilty, 3
            // additional tasks, 4 their executives. The number 6 means that no list is current.
            TIBQuery* tasks = form->ListQuery(0);
            TIBQuery* executives = form->ListQuery(1);
            ASSERT_TRUE(tasks->Active());
            // The question has three tasks, but the additional one does not belong in this list.
            // The executives follow the current task without another call: 2 for the first task, 1
            // after the step to the second.
            EXPECT_EQ(tasks->RecordCount(), 2);
            EXPECT_EQ(tasks->FieldByName(QStringLiteral("TASK_ID")).AsInteger(), first_);
            EXPECT_EQ(executives->RecordCount(), 2);
            tasks->Next();
            EXPECT_EQ(tasks->FieldByName(QStringLiteral("TASK_ID")).AsInteger(), second_);
            EXPECT_EQ(executives->RecordCount(), 1);
            EXPECT_EQ(executives->FieldByName(QStringLiteral("TASK_EXECUTIVE_NAME")).AsString(),
                      QStringLiteral("Виконавець 3"));
            EXPECT_EQ(form->CountTasks(1), 2);
            EXPECT_EQ(form->CountTasks(2), 1);
            // Reopened at a key, the list stands on that task.
            form->QueryData(nullptr, Variant(second_), nullptr, true);
            EXPECT_EQ(tasks->FieldByName(QStringLiteral("TASK_ID")).AsInteger(), second_);
        },
        false);
}

// The record actions follow the list, the phase and the right to create tasks every time.
TEST_F(ComplQuestionTasks, RecordActionsPerListPhaseAndRights)
{
    // The columns add, edit and count are what the card must offer for the list. Deleting is
    // expected wherever editing is, and therefore has no column of its own.
    struct Case {
        const char* name;
        int phase;
        std::uint32_t rights;
        int list;
        bool add, edit, count;
    };
    const Case cases[] = {
        {"main tasks under main control", 1, 0x7E6, 0, true, true, true},
        {"main tasks without the right to create", 1, 0x7A6, 0, false, true, true},
        {"main tasks after the main control", 2, 0x7E6, 0, false, true, true},
        {"main executives", 1, 0x7E6, 1, true, true, true},
        {"main executives after the main control", 2, 0x7E6, 1, false, true, true},
        {"additional executives under the additional control", 3, 0x7E6, 4, true, true, true},
        {"guilties before the close", 1, 0x7E6, 2, false, false, false},
        {"guilties after the close", 2, 0x7E6, 2, false, false, true},
        {"additional tasks before the additional control", 2, 0x7E6, 3, false, false, false},
        {"additional tasks under the additional control", 3, 0x7E6, 3, true, true, true},
        {"no list", 1, 0x7E6, 6, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        complaint_.ACCESS_RIGHTS = c.rights;
        TComplQuestionData question;
        prepare(question, c.phase);
        run(question,
            [&](TComplQuestionEditorForm* form) {
                // The lists from 3 to 5 lie on the page of the additional control, so that page is
                // brought up first. The current list is then set by number, which takes the focus
                // out of the test.
                if (c.list >= 3 && c.list < 6)
                    form->QuestionPages->setCurrentIndex(TComplQuestionEditorForm::kAddControlPage);
                open(form);
                form->SetCurrentList(c.list);
                EXPECT_EQ(form->CurrentList(), c.list);
                EXPECT_EQ(offers(form, typeid(TDBFAddRecord)), c.add);
                EXPECT_EQ(offers(form, typeid(TDBFEditRecord)), c.edit);
                EXPECT_EQ(offers(form, typeid(TDBFDeleteRecord)), c.edit);
                EXPECT_EQ(offers(form, typeid(TDBFRecordsCount)), c.count);
            },
            false);
    }
}

// Shift+F3 in the tasks list tells the count in a box over the card.
TEST_F(ComplQuestionTasks, TheTasksCountIsToldOverTheCard)
{
    complaint_.ACCESS_RIGHTS = 0x7FF;
    TComplQuestionData question;
    prepare(question);
    QString title;
    const TCardRun r = run(
        question,
        [&](TComplQuestionEditorForm* form) {
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form));
            open(form);
            form->MainTasksGrid->setFocus();
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, Qt::ShiftModifier);
            QApplication::processEvents();
            title = form->windowTitle();
        },
        false);
    ASSERT_FALSE(r.messages.isEmpty());
    // The start of the text is compared without the number, and the caption of the box must be the
    // title of the card, which shows who told it.
    EXPECT_TRUE(r.messages[0].startsWith(QStringLiteral("Кількість записів: "))) << r.messages[0].toStdString();
    EXPECT_EQ(r.captions.value(0), title);
}

// A user with full rights (every right bit) gives tasks from the tasks list: its menu holds the
// record commands with their keys, F6 adds, F4 and a double click edit, in the tasks and in the
// executives list alike, and leaving the lists for the card's buttons takes the commands away.
TEST_F(ComplQuestionTasks, TaskListsOfferTheRecordCommandsByMenuKeysAndDoubleClick)
{
    int added = 0;
    int edited = 0;
    // Stands in for the task card and only counts the calls: a task with a key is being edited,
    // one without it added. The conditional picks the counter itself, so the increment goes to the
    // right one. Returning no form means there is no card to show, and the action ends as
    // cancelled.
    ShowTaskEditor.Register([&](TTaskData& task, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        ++(task.HasId() ? edited : added);
        return nullptr;
    });
    complaint_.ACCESS_RIGHTS = 0x7FF;
    TComplQuestionData question;
    prepare(question);
    runActive(question,
        [&](TComplQuestionEditorForm* form) {
            const QList<QAction*> menu = form->TasksPopupMenu->actions();
            for (QAction* action : std::initializer_list<QAction*>{
                     form->acAddRecord, form->acEditRecord, form->acDeleteRecord, form->acChangeStageAsManager,
                     form->acRecordActionsList, form->acRecordsCount, form->acSortManager, form->acColManager,
                     form->acRefreshRecords})
                EXPECT_TRUE(menu.contains(action)) << action->objectName().toStdString();
            EXPECT_TRUE(form->ExecutivesPopupMenu->actions().contains(form->acChangeStageAsExecutive));
            EXPECT_EQ(form->acAddRecord->shortcut(), QKeySequence(Qt::Key_F6));
            EXPECT_EQ(form->acEditRecord->shortcut(), QKeySequence(Qt::Key_F4));
            EXPECT_EQ(form->acDeleteRecord->shortcut(), QKeySequence(Qt::Key_F8));

            form->MainTasksGrid->setFocus();
            // The change of focus tells the card which list is current, and the actions are
            // refreshed after that. Without these two steps the checks below could read the state
            // from before the focus came.
            QApplication::processEvents();
            TDBFCustomAction::UpdateAll();
            EXPECT_EQ(form->CurrentList(), 0);
            EXPECT_TRUE(form->acAddRecord->isEnabled());
            EXPECT_TRUE(form->acEditRecord->isEnabled());
            EXPECT_TRUE(form->acDeleteRecord->isEnabled());
            // The running totals are part of the check: F6 makes 1 added, F4 and the double click
            // make 2 edited, F4 in the executives list makes 3 edited and F6 there 2 added. A key
            // that fired twice would show in the next line.
            QTest::keyClick(form->MainTasksGrid, Qt::Key_F6);
            EXPECT_EQ(added, 1);
            QTest::keyClick(form->MainTasksGrid, Qt::Key_F4);
            EXPECT_EQ(edited, 1);
            const QRect row = form->MainTasksGrid->visualRect(form->MainTasksGrid->model()->index(0, 1));
            QTest::mouseClick(form->MainTasksGrid->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(form->MainTasksGrid->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseRelease(form->MainTasksGrid->viewport(), Qt::LeftButton, {}, row.center());
            EXPECT_EQ(edited, 2);

            form->MainExecutivesGrid->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(form->CurrentList(), 1);
            QTest::keyClick(form->MainExecutivesGrid, Qt::Key_F4);
            EXPECT_EQ(edited, 3);
            QTest::keyClick(form->MainExecutivesGrid, Qt::Key_F6);
            EXPECT_EQ(added, 2) << "the executives list adds a task as its tasks list does";

            form->findChild<QWidget*>(QStringLiteral("CancelButton"))->setFocus();
            QApplication::processEvents();
            // A button belongs to no list, so the current list becomes 6 and the commands go away.
            // Otherwise F8 pressed on the Cancel button would still reach a task.
            TDBFCustomAction::UpdateAll();
            EXPECT_EQ(form->CurrentList(), 6);
            EXPECT_FALSE(form->acAddRecord->isEnabled());
        });
}

// Both tasks lists join a property only for a spare column they show, which brings each task's value.
TEST_F(ComplQuestionTasks, TheTasksListsShowABoundPropertyInTheirSpareColumns)
{
    const QString code = QStringLiteral("ТП%1").arg(journal_);
    // The kind 6 binds the property to the tasks, and the same kind goes with each stored value.
    // The main and the additional task get different texts, so a value taken from the wrong task
    // would be noticed.
    const int link = proptest::BindTextProperty(*tr_, journal_, 6, code);
    proptest::StoreTextValue(*tr_, link, 6, first_, QStringLiteral("основне"));
    proptest::StoreTextValue(*tr_, link, 6, additional_, QStringLiteral("додаткове"));
    TComplQuestionData question;
    prepare(question, 3);
    run(question,
        [&](TComplQuestionEditorForm* form) {
            for (const auto& [list, grid, task, value] :
                 {std::tuple{0, form->MainTasksGrid, first_, "основне"},
                  std::tuple{3, form->AddTasksGrid, additional_, "додаткове"}}) {
                SCOPED_TRACE(list);
                EXPECT_FALSE(FindExtColumn(grid, QStringLiteral("AP3"))->Visible());
                if (list == 3)
                    form->QuestionPages->setCurrentIndex(TComplQuestionEditorForm::kAddControlPage);
                open(form);
                TIBQuery* q = form->ListQuery(list);
                // The spare column is hidden at first, and the query must not mention the function
                // that reads properties. After the column is shown and the list opened again it
                // appears exactly once, so other spare columns that stay hidden cost nothing.
                EXPECT_FALSE(q->SQL().join(u' ').contains(QStringLiteral("GETADDPROPERTYDATA")));
                proptest::ShowTextPropertyColumn(grid, QStringLiteral("AP3"), code, 6);
                open(form);
                EXPECT_EQ(q->SQL().join(u' ').count(QStringLiteral("GETADDPROPERTYDATA")), 1);
                // Goes to the task by its key, so that the value is compared with the right one
                // whatever the order of the list.
                ASSERT_TRUE(q->Locate(QStringLiteral("TASK_ID"), Variant(task)));
                EXPECT_EQ(q->FieldByName(QStringLiteral("AP3")).AsString(), QString::fromUtf8(value));
            }
        },
        false);
}

// The lists show the codes of their coded columns by their letters and pictures, and the task
// content below them is that of the current task.
TEST_F(ComplQuestionTasks, TaskListsShowTheirCodesAndTheCurrentTasksContent)
{
    dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASKS SET TASK_CONTENT='Перевірити дах' WHERE TASK_ID=:T"), {second_});
    TComplQuestionData question;
    prepare(question);
    run(question,
        [&](TComplQuestionEditorForm* form) {
            open(form);
            // Reads the first row of the column bound to the given field, through the model as the
            // grid itself draws it. A field without a column gives an empty value, which fails the
            // comparison that follows.
            const auto cell = [](TDBExtGrid* grid, const char* field, int role = Qt::DisplayRole) {
                for (int c = 0; c < grid->Columns().Count(); ++c)
                    if (grid->Columns()[c]->FieldName == QLatin1String(field))
                        return grid->model()->index(0, c).data(role);
                return QVariant();
            };
            TIBQuery* tasks = form->ListQuery(0);
            TIBQuery* executives = form->ListQuery(1);
            EXPECT_EQ(cell(form->MainTasksGrid, "TASK_TYPE").toString(), QStringLiteral("О"));
            const int type = executives->FieldByName(QStringLiteral("TASK_EXECUTIVE_TYPE")).AsInteger();
            EXPECT_EQ(cell(form->MainExecutivesGrid, "TASK_EXECUTIVE_TYPE").toString(),
                      QStringLiteral("ВСД").mid(type, 1));
            // The stage is its picture, at its key's place in the common image list, with its name
            // for a hint.
            const int stage = executives->FieldByName(QStringLiteral("TASK_STAGE_TYPE")).AsInteger();
            EXPECT_EQ(FindExtColumn(form->MainExecutivesGrid, QStringLiteral("TASK_STAGE_TYPE"))
                          ->KeyList.indexOf(QString::number(stage)),
                      8 + stage);
            EXPECT_EQ(cell(form->MainExecutivesGrid, "TASK_STAGE_TYPE", Qt::ToolTipRole).toString(),
                      QStringLiteral("Призначене"));
            EXPECT_EQ(form->MainTaskContentMemo->toPlainText(), QStringLiteral("Розглянути"));
            tasks->Next();
            EXPECT_EQ(form->MainTaskContentMemo->toPlainText(), QStringLiteral("Перевірити дах"));
            // Reads the lists again with the last argument false. Whichever task is current after
            // that, the memo has to show the content of that one and not keep the text from
            // before.
            form->QueryData(nullptr, Variant(), nullptr, false);
            EXPECT_EQ(form->MainTaskContentMemo->toPlainText(),
                      tasks->FieldByName(QStringLiteral("TASK_CONTENT")).AsString());
            // Every column is wide enough for its caption and its values.
            for (TDBExtGrid* grid : {form->MainTasksGrid, form->MainExecutivesGrid}) {
                const QFontMetrics metrics(grid->horizontalHeader()->font());
                for (int c = 0; c < grid->Columns().Count(); ++c) {
                    const TDBExtGridColumn* column = grid->Columns()[c];
                    // A sample date written in the column's own format gives the width that its
                    // values need. Columns without a format are measured by their caption alone,
                    // and 6 pixels are left beside the text.
                    const QString date = FormatDateTime(column->DisplayFormat, EncodeDate(2027, 12, 17));
                    const int needed =
                        std::max(metrics.horizontalAdvance(column->Title.Caption),
                                 column->DisplayFormat.isEmpty() ? 0 : metrics.horizontalAdvance(date));
                    EXPECT_GE(column->Width(), needed + 6) << column->FieldName.toStdString();
                }
            }
        },
        false);
}

// A task that an executive accepted, and a task of a journal where the user may not delete,
// stay; the schema refuses that delete too; a deletable task goes and the question counts as
// changed.
TEST_F(ComplQuestionTasks, DeletionChecksRefuseAndDelete)
{
    // The question before deleting is switched off, so that the messages collected here are just
    // the refusals. It is switched on again at the end, because the setting is shared by the whole
    // process.
    GetApplicationSettings().Confirmations.DeleteRecord = false;
    dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASKS SET IS_ACCEPT_BY_EXECUTIVE=1 WHERE TASK_ID=:T"), {first_});
    TComplQuestionData question;
    prepare(question);
    TRun r = run(question,
                 [&](TComplQuestionEditorForm* form) {
                     open(form);
                     form->SetCurrentList(0);
                     // The list stands on its first task, the one accepted just above, so the
                     // card's own check refuses before anything is sent to the server. All three
                     // tasks stay, and the question does not count as changed.
                     form->DoRecordAction(typeid(TDBFDeleteRecord), nullptr);
                 },
                 false);
    EXPECT_EQ(r.messages,
              QStringList{QStringLiteral("Обране доручення вже прийняте до виконання та не може бути видалено.")});
    EXPECT_EQ(tasksOfQuestion(), 3);
    EXPECT_FALSE(question.Changed);

    // Without the right to delete in the journal.
    dbtest::SignInAs(*tr_, {}, false);
    // The user and his rights in the journal are written as an administrator, because the session
    // itself is now signed in without full rights. Both statements update a row that exists
    // already, so they do not depend on what the database held before.
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                        "VALUES (1, 'question-tests', 'Перевірка питань') MATCHING (USER_ID)"));
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                                        "VALUES (1, :J, 7) MATCHING (USER_ID, REG_JOURNAL_ID)"),
                   {journal_});
    r = run(question,
            [&](TComplQuestionEditorForm* form) { deleteSecondTask(form); },
            false);
    EXPECT_EQ(r.messages, QStringList{QStringLiteral("Ви не маєте права на видалення обраного доручення.")});
    EXPECT_EQ(tasksOfQuestion(), 3);
    dbtest::Scalar(*tr_, QStringLiteral("SAVEPOINT BEFORE_DELETE"));
    // Sends the same deletion past the card, straight to the server, which has to refuse it too.
    // The savepoint around it brings the transaction back to a known state, and the test can go on
    // with it.
    EXPECT_ANY_THROW(dbtest::Scalar(*tr_, QStringLiteral("DELETE FROM TASKS WHERE TASK_ID=:T"), {second_}));
    dbtest::Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT BEFORE_DELETE"));
    EXPECT_EQ(tasksOfQuestion(), 3);

    // Signed in with full rights again, the same step that was refused now goes through: the list
    // keeps 1 main task, and the question keeps 2 of its 3.
    dbtest::SignInAs(*tr_, {}, true);
    r = run(question,
            [&](TComplQuestionEditorForm* form) {
                deleteSecondTask(form);
                EXPECT_EQ(form->ListQuery(0)->RecordCount(), 1);
            },
            false);
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(tasksOfQuestion(), 2);
    EXPECT_TRUE(question.Changed);
    GetApplicationSettings().Confirmations.DeleteRecord = true;
}

// A delete that the server refuses after the card's checks passed (the task is also bound to an
// incoming document that is not open for changes) is told with the code of a question already
// stored, though not by this card, and the tasks are kept.
TEST_F(ComplQuestionTasks, ARefusedDeleteOfAStoredQuestionsTaskIsToldAsSuch)
{
    dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_INCOMING_DOC_ID, CHILD_TASK_ID) "
                                        "VALUES (103, -1, :T)"),
                   {second_});
    testsupport::TCollectedDatabaseErrors collected;
    collected.WithoutDeleteConfirmation();
    // The code is what tells the operation apart: it must be the one for a stored question, as
    // this question came into the card with its key. The row itself is kept, since the server
    // refused the whole deletion.
    QList<std::int32_t> codes;
    collected.Collect(codes);
    TComplQuestionData question;
    prepare(question);
    const TRun r = run(question, [&](TComplQuestionEditorForm* form) { deleteSecondTask(form); }, false);
    EXPECT_EQ(codes, QList<std::int32_t>{0x1B000}) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(tasksOfQuestion(), 3);
    EXPECT_FALSE(question.Changed);
}

// Editing a task that is gone tells so and opens no task card; a task card that is cancelled
// takes back what it wrote; an accepted one keeps it and the list stands on the task.
TEST_F(ComplQuestionTasks, TaskCardUnderTheSavepoint)
{
    int cards = 0;
    bool accept = false;
    int written = 0;
    // This double writes a task into the transaction before it returns, as a real card may do.
    // What becomes of that task then depends only on how the card ended: no form means cancelled,
    // and a form is closed by the script below with a result of its own.
    ShowTaskEditor.Register([&](TTaskData& task, QWidget* owner, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        ++cards;
        EXPECT_EQ(task.FDocPartId, Variant(questionId_));
        written = addTask(1);
        task.Id = Variant(written);
        task.FContent = QStringLiteral("Нове доручення");
        if (!accept)
            return nullptr;
        auto* card = new formtest::SampleForm(owner, true, nullptr, false);
        card->setObjectName(QStringLiteral("TaskCardDouble"));
        return card;
    });
    TComplQuestionData question;
    prepare(question);

    TRun r = run(question,
                 [&](TComplQuestionEditorForm* form) {
                     open(form);
                     // The task is deleted after the list was opened, so the list still shows it.
                     // The editing has to look for it anew; no card may open, and 0 calls of the
                     // double prove it.
                     dbtest::Scalar(*tr_, QStringLiteral("DELETE FROM TASKS WHERE TASK_ID=:T"), {first_});
                     form->SetCurrentList(0);
                     form->DoRecordAction(typeid(TDBFEditRecord), nullptr);
                 },
                 false);
    EXPECT_EQ(cards, 0);
    EXPECT_EQ(r.messages, QStringList{QStringLiteral("Обраний запис був видалений іншим користувачем або став недосяжним.")});

    r = run(question,
            [&](TComplQuestionEditorForm* form) {
                open(form);
                form->SetCurrentList(0);
                form->DoRecordAction(typeid(TDBFAddRecord), nullptr);
                // The savepoint is gone after the action, whichever way it ended. One left behind
                // would let a later rollback take back more than its own change.
                EXPECT_FALSE(form->SavepointSet());
            },
            false);
    EXPECT_EQ(cards, 1);
    // Of the 3 tasks one was deleted in the first run, which leaves 2. The task written by the
    // cancelled card must not raise this number; the accepted one below brings it to 3.
    EXPECT_EQ(tasksOfQuestion(), 2) << "the cancelled card's task is taken back";

    accept = true;
    r = run(question,
            [&](TComplQuestionEditorForm* form) {
                open(form);
                form->SetCurrentList(0);
                // Closes the double with the result 1 as soon as it is shown. The check of the
                // name is needed, because the question card has the same base class and could be
                // met by the script as well.
                DialogScript<TDBExtForm> card([](TDBExtForm* dialog) {
                    if (dialog->objectName() == QStringLiteral("TaskCardDouble")) {
                        dialog->ExecResult = 1;
                        dialog->close();
                    }
                });
                form->DoRecordAction(typeid(TDBFAddRecord), nullptr);
                EXPECT_FALSE(form->SavepointSet());
                // After an accepted card the list is read again and stands on the new task, so the
                // clerk sees what he has just given.
                EXPECT_EQ(form->ListQuery(0)->FieldByName(QStringLiteral("TASK_ID")).AsInteger(), written);
            },
            false);
    EXPECT_EQ(cards, 2);
    EXPECT_EQ(tasksOfQuestion(), 3);
    EXPECT_TRUE(question.Changed);
}

// The task card gets the task's control as inactive once that control is over, and opens
// read-only for an appeal without the right to create tasks.
TEST_F(ComplQuestionTasks, EditedTaskCarriesControlAndReadOnlyFlags)
{
    struct Case {
        const char* name;
        int phase;
        std::uint32_t rights;
        int list;
        bool inactive, readOnly;
    };
    // The main control is over from phase 2 on, so a main task is passed as inactive in phases 2
    // and 3, while in phase 3 an additional task is still active. The right 0x40 decides about
    // read-only apart from that.
    const Case cases[] = {
        {"main task under main control", 1, 0x7E6, 0, false, false},
        {"main task after the main control", 2, 0x7E6, 0, true, false},
        {"main task under additional control", 3, 0x7E6, 0, true, false},
        {"additional task under additional control", 3, 0x7E6, 3, false, false},
        {"appeal without the right to create tasks", 1, 0x7A6, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int cards = 0;
        ShowTaskEditor.Register([&](TTaskData& task, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
            ++cards;
            // These checks run inside the launcher, on the very record the task card would
            // receive. The counter makes sure that they were reached at all.
            EXPECT_EQ(task.FControlInactive, c.inactive);
            EXPECT_EQ(task.ReadOnly, c.readOnly);
            EXPECT_EQ(task.GetControlKind(), c.list == 3 ? TaskAdditionalControl : TaskMainControl);
            return nullptr;
        });
        complaint_.ACCESS_RIGHTS = c.rights;
        TComplQuestionData question;
        prepare(question, c.phase);
        if (c.phase > 1) {
            // A main control that is closed has its date, its control type and its result; without
            // them the checks of the main results would refuse a question in these phases.
            question.MAIN_CLOSE_DATE = EncodeDate(2027, 3, 10);
            question.MAIN_COMPL_CONTROL_TYPE_ID.Key = Variant(1);
            question.MAIN_CONSIDERATION_RESULT_ID.Key = Variant(1);
        }
        const TRun r = run(question,
                           [&](TComplQuestionEditorForm* form) {
                               if (c.list == 3)
                                   form->QuestionPages->setCurrentIndex(TComplQuestionEditorForm::kAddControlPage);
                               open(form);
                               form->SetCurrentList(c.list);
                               form->DoRecordAction(typeid(TDBFEditRecord), nullptr);
                           },
                           false);
        EXPECT_EQ(cards, 1) << r.messages.join(u'|').toStdString();
    }
    complaint_.ACCESS_RIGHTS = 0x7E6;
}

// The window keeps where its splitters stand, in design pixels; a width below the tasks' minimum
// comes back as that minimum.
TEST_F(ComplQuestionCard, LayoutValuesRoundTrip)
{
    testsupport::TempRegistry registry;
    auto store = formtest::StoreAt(QStringLiteral("Software\\RzQuestionCardTest"));
    ASSERT_TRUE(store);
    // The size of the first pane along the splitter's own direction, the width for one that lies
    // across and the height for one that goes down. It is the one value for each splitter that the
    // settings keep.
    const auto first = [](QSplitter* s) {
        return s->orientation() == Qt::Horizontal ? s->widget(0)->width() : s->widget(0)->height();
    };
    TComplQuestionData question;
    fill(question);
    std::map<QString, std::int32_t> saved;
    run(question,
        [&](TComplQuestionEditorForm* form) {
            form->resize(form->ScaleValue(900), form->ScaleValue(700));
            QApplication::processEvents();
            const QList<int> down = form->MainPageSplitter->sizes();
            // The two sizes add up to what the splitter had before, so nothing is left to share
            // out and the first pane gets the height asked for. The values are given in design
            // pixels and scaled for the screen.
            form->MainPageSplitter->setSizes({form->ScaleValue(220), down.value(0) + down.value(1) - form->ScaleValue(220)});
            const QList<int> across = form->MainTasksGridsPanel->sizes();
            form->MainTasksGridsPanel->setSizes(
                {form->ScaleValue(300), across.value(0) + across.value(1) - form->ScaleValue(300)});
            QApplication::processEvents();
            form->SaveSettings(sfPosition, store.get());
            // Saving the position alone must not touch the splitters: their sizes mean something
            // only together with the size of the window.
            EXPECT_FALSE(store->ValueExists(QStringLiteral("TopQuestionHeight"))) << "only with the window size";
            form->SaveSettings(sfSize, store.get());
            for (const char* name : {"TopQuestionHeight", "MainGridsHeight", "MainTasksWidth"}) {
                std::int32_t value = -1;
                EXPECT_TRUE(store->ReadIntegerDef(QString::fromLatin1(name), value, -1)) << name;
                saved[QString::fromLatin1(name)] = value;
            }
            // The additional control's page never showed: it has nothing to tell.
            EXPECT_FALSE(store->ValueExists(QStringLiteral("AddGridsHeight")));
            EXPECT_FALSE(store->ValueExists(QStringLiteral("AddTasksWidth")));
            EXPECT_EQ(saved[QStringLiteral("TopQuestionHeight")], form->UnscaleValue(first(form->MainPageSplitter)));
        },
        false);
    // A difference of 2 pixels is allowed, as the values go through scaling to the screen and back
    // and may be rounded on the way.
    EXPECT_NEAR(saved[QStringLiteral("TopQuestionHeight")], 220, 2);
    EXPECT_NEAR(saved[QStringLiteral("MainTasksWidth")], 300, 2);

    store->WriteInteger(QStringLiteral("TopQuestionHeight"), 180);
    store->WriteInteger(QStringLiteral("MainGridsHeight"), 160);
    // A width of 20 is less than the box of the tasks can have. The splitter must come back at the
    // minimum of the box, wide enough for its title, and not at the stored number.
    store->WriteInteger(QStringLiteral("MainTasksWidth"), 20);
    store->WriteInteger(QStringLiteral("AddTasksWidth"), 20);
    store->WriteInteger(QStringLiteral("AddGridsHeight"), 140);
    run(question,
        [&](TComplQuestionEditorForm* form) {
            form->resize(form->ScaleValue(900), form->ScaleValue(700));
            QApplication::processEvents();
            // The settings apply the sizes only to a window that is marked as keeping them, so the
            // flag has to be set before they are loaded.
            form->SaveFlags |= sfSize;
            form->LoadSettings(store.get());
            QApplication::processEvents();
            EXPECT_NEAR(form->UnscaleValue(first(form->MainPageSplitter)), 180, 2);
            EXPECT_NEAR(form->UnscaleValue(first(form->MainGridsSplitter)), 160, 2);
            EXPECT_EQ(first(form->MainTasksGridsPanel), form->MainTasksBox->minimumWidth());
            EXPECT_GT(form->MainTasksBox->width(),
                      form->MainTasksBox->fontMetrics().horizontalAdvance(form->MainTasksBox->title()));
            // A page not shown yet keeps its values until it shows, and for saving.
            form->SaveSettings(sfSize, store.get());
            // The page of the additional control has not been shown yet, so its splitters have no
            // sizes of their own. Saving must write the loaded 140 again; sizes read from a hidden
            // page would overwrite what the user had chosen.
            std::int32_t kept = 0;
            store->ReadIntegerDef(QStringLiteral("AddGridsHeight"), kept, 0);
            EXPECT_EQ(kept, 140);
            form->QuestionPages->setTabVisible(TComplQuestionEditorForm::kAddControlPage, true);
            // The sheet is shown directly, past the checks that a change of page would run. Its
            // splitters take the kept values at that moment, with the same minimum for a width of
            // 20.
            form->AddControlTabSheet->show();
            QApplication::processEvents();
            ASSERT_TRUE(form->AddGridsSplitter->isVisible());
            EXPECT_NEAR(form->UnscaleValue(first(form->AddGridsSplitter)), 140, 2);
            EXPECT_EQ(first(form->AddTasksGridsPanel), form->AddTasksBox->minimumWidth());
        },
        false);
}

// From the tasks grid only the manager changes a stage, for every part of the task at once; what
// a failing stage editor wrote is taken back with the task savepoint before its error is told.
// The hint of an executive's stage, as the hover shows it: the stage's full name, and below it
// the stage's content, kept up twice as long as a hint without it.
TEST_F(ComplQuestionTasks, TheStageHintAddsTheStagesContent)
{
    // The smallest part key of the first task. The task has two parts, and the hint has to come
    // from the row of this one, which the loop below looks up.
    const int part = dbtest::Scalar(*tr_, QStringLiteral("SELECT FIRST 1 TASK_PART_ID FROM TASK_PARTS WHERE TASK_ID=:T "
                                                         "ORDER BY TASK_PART_ID"),
                                    {first_})
                         .toInt();
    const int stage = tasktest::AddStage(*tr_, first_, part, 1, true);
    dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASK_STAGES SET TASK_STAGE_CONTENT='Зміст етапу' WHERE TASK_STAGE_ID=:S"),
                   {stage});
    TComplQuestionData question;
    prepare(question);
    QString hint;
    int timeout = 0, plainTimeout = 0;
    runActive(question, [&](TComplQuestionEditorForm* form) {
        TDBExtGrid* grid = form->MainExecutivesGrid;
        // The column is made visible before the lists are opened, so that their query already
        // brings what the hint needs, and a cell is there to point at.
        FindExtColumn(grid, QStringLiteral("TASK_STAGE_TYPE"))->SetVisible(true);
        open(form);
        TIBQuery* parts = form->ListQuery(1);
        int row = 0;
        // Counts the rows up to the part that has the stage; the row of the grid is the position
        // in the query. If the part is not found the loop ends at the end of the data, which the
        // next check reports.
        for (parts->First(); !parts->Eof() && parts->FieldByName(QStringLiteral("TASK_PART_ID")).AsInteger() != part;
             parts->Next())
            ++row;
        ASSERT_FALSE(parts->Eof());
        const int column = grid->Columns().IndexOf(FindExtColumn(grid, QStringLiteral("TASK_STAGE_TYPE")));
        const auto hover = [&](int r, int c, int& shownFor) {
            const QPoint at = grid->visualRect(grid->model()->index(r, c)).center();
            QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
            QApplication::sendEvent(grid->viewport(), &help);
            TDataHintParams params;
            grid->DataHintAt(at, params);
            shownFor = params.HideTimeout;
            // Where tooltips can be shown, the text on the screen is taken; otherwise the text
            // that the grid would pass. The time comes from the grid in both cases, since a
            // visible tooltip does not tell it.
            return QToolTip::isVisible() ? QToolTip::text() : params.HintStr;
        };
        hint = hover(row, column, timeout);
        // The hover over the name gives a hint without stage content. Its time is the measure for
        // the other one, so the test holds whatever the usual time is.
        hover(row, grid->Columns().IndexOf(FindExtColumn(grid, QStringLiteral("TASK_EXECUTIVE_NAME"))), plainTimeout);
        QToolTip::hideText();
    });
    EXPECT_EQ(hint, QStringLiteral("В роботі\nЗміст етапу"));
    EXPECT_EQ(timeout, 2 * plainTimeout);
}

TEST_F(ComplQuestionTasks, StageChangesThroughTheStageEditor)
{
    QString taskIds;
    QString partIds;
    bool fail = false;
    // Stands in for the stage editor: it keeps the keys it was given, writes into the first task
    // and then either fails or returns a form for the script to accept. The writing comes before
    // the failure, so there is something that has to be taken back.
    ShowTaskStageEditor.Register([&](TTaskStageData& stage, QWidget* owner, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        taskIds = stage.FTaskIds;
        partIds = stage.FTaskPartIds;
        EXPECT_FALSE(stage.FAsExecutive);
        EXPECT_NE(stage.FStagesMap, 0u);
        dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASKS SET TASK_CONTENT='Змінено' WHERE TASK_ID=:T"), {first_});
        if (fail)
            throw Exception(QStringLiteral("Не вдалося записати етап."));
        auto* editor = new formtest::SampleForm(owner, true, nullptr, false);
        editor->setObjectName(QStringLiteral("StageEditorDouble"));
        return editor;
    });
    const auto content = [&] {
        return dbtest::Scalar(*tr_, QStringLiteral("SELECT TASK_CONTENT FROM TASKS WHERE TASK_ID=:T"), {first_}).toString();
    };
    TComplQuestionData question;
    prepare(question);
    TRun r = run(question,
                 [&](TComplQuestionEditorForm* form) {
                     open(form);
                     form->MainTasksGrid->setFocus();
                     form->SetCurrentList(0);
                     EXPECT_TRUE(form->ChangeStateAllowed(form->acChangeStageAsManager));
                     // In the tasks list the clerk acts as the manager; the command for the
                     // executive is not allowed there. ChangeStateExecute below then covers the
                     // parts of the task together.
                     EXPECT_FALSE(form->ChangeStateAllowed(form->acChangeStageAsExecutive));
                     DialogScript<TDBExtForm> editor([](TDBExtForm* dialog) {
                         if (dialog->objectName() == QStringLiteral("StageEditorDouble")) {
                             dialog->ExecResult = 1;
                             dialog->close();
                         }
                     });
                     form->ChangeStateExecute(form->acChangeStageAsManager);
                     EXPECT_FALSE(form->SavepointSet());
                 },
                 false);
    const QStringList parts = partIds.split(u',');
    // The marker %1 is replaced in both places by one call of arg, so the text is the key of the
    // first task twice: one entry for each of its two parts, side by side with the two part keys.
    EXPECT_EQ(taskIds, QStringLiteral("%1,%1").arg(first_));
    EXPECT_EQ(parts.size(), 2);
    EXPECT_TRUE(question.Changed);
    EXPECT_EQ(content(), QStringLiteral("Змінено"));

    // The text is put back before the failing run, so that "Розглянути" found after it means that
    // the editor's change was undone.
    dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASKS SET TASK_CONTENT='Розглянути' WHERE TASK_ID=:T"), {first_});
    fail = true;
    question.Changed = false;
    r = run(question,
            [&](TComplQuestionEditorForm* form) {
                open(form);
                form->MainTasksGrid->setFocus();
                form->SetCurrentList(0);
                form->ChangeStateExecute(form->acChangeStageAsManager);
                EXPECT_FALSE(form->SavepointSet());
            },
            false);
    // The error of the editor reaches the user as one message, and the savepoint has taken back
    // its writing. The question is not marked as changed, for nothing of it is left.
    EXPECT_EQ(r.messages, QStringList{QStringLiteral("Не вдалося записати етап.")});
    EXPECT_EQ(content(), QStringLiteral("Розглянути"));
    EXPECT_FALSE(question.Changed);

    // In phase 3 the main control is over, so not even the manager may change the stage of its
    // tasks.
    question.COMPL_QUESTION_FILLING_PHASE = 3;
    run(question,
        [&](TComplQuestionEditorForm* form) {
            open(form);
            form->MainTasksGrid->setFocus();
            form->SetCurrentList(0);
            EXPECT_FALSE(form->ChangeStateAllowed(form->acChangeStageAsManager));
        },
        false);
    ShowTaskStageEditor.Register({});
}

// The change of stage follows the task the clerk clicks, not the one the focus came to first:
// a click from a task locked by a child task to an open one gives the key its command, and a
// click the other way takes it away.
TEST_F(ComplQuestionTasks, TheStageChangeFollowsTheClickedTaskToItsKey)
{
    dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASKS SET IS_LOCKED_BY_CHILD=1 WHERE TASK_ID=:T"), {second_});
    for (const bool toLocked : {true, false}) {
        SCOPED_TRACE(toLocked ? "open to locked" : "locked to open");
        cardtest::TaskCommandProbe probe;
        bool offeredAtFirst = false, offeredAfterClick = false;
        TComplQuestionData question;
        prepare(question);
        runActive(question,
            [&](TComplQuestionEditorForm* form) {
                TIBQuery* tasks = form->ListQuery(0);
                const auto rowOf = [tasks](int task) {
                    EXPECT_TRUE(tasks->Locate(QStringLiteral("TASK_ID"), Variant(task)));
                    // The numbers of records begin with 1 and the rows of the grid with 0, hence
                    // the 1 taken off here and added again below. Looking for a task also moves
                    // the list, so the starting row is set after both rows are known.
                    return tasks->RecNo() - 1;
                };
                const int lockedRow = rowOf(second_), openRow = rowOf(first_);
                tasks->SetRecNo((toLocked ? openRow : lockedRow) + 1);
                form->MainTasksGrid->ShowCurrentRecord();
                // The focus comes only when the list already stands on the starting task, which
                // makes the first answer belong to it. The click that follows then changes the row
                // but not the focus.
                form->MainTasksGrid->setFocus();
                QApplication::processEvents();
                offeredAtFirst = form->acChangeStageAsManager->isEnabled();
                const int clicked = toLocked ? lockedRow : openRow;
                cardtest::ClickGridRow(form->MainTasksGrid, clicked);
                QApplication::processEvents();
                EXPECT_EQ(tasks->RecNo() - 1, clicked);
                offeredAfterClick = form->acChangeStageAsManager->isEnabled();
                // The key is pressed in both turns. On the locked task it must do nothing, so 0
                // editors are opened; on the open one it opens 1.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
                QApplication::processEvents();
            });
        EXPECT_EQ(offeredAtFirst, toLocked);
        EXPECT_EQ(offeredAfterClick, !toLocked);
        EXPECT_EQ(probe.StageEditors, toLocked ? 0 : 1);
    }
}

// A task that another connection can see, committed before the card's transaction begins, with
// a journal and an official of its own; the other connection stands for another user.
class ComplQuestionHeldTask : public ComplQuestionTasks {
protected:
    void SetUp() override
    {
        // The task is stored and committed through a connection of its own. This commit lies
        // outside the transaction that the fixture rolls back, so the task stays in the shared
        // database with its own journal and official, and the tests find it by the key kept in
        // held_.
        other_ = dbtest::Connect(dbtest::SharedSchemaDatabase());
        auto tr = dbtest::StartTransaction(*other_);
        held_ = tasktest::AddTask(*tr, tasktest::AddJournal(*tr), tasktest::AddOfficial(*tr, QStringLiteral("Голова")));
        tasktest::AddPart(*tr, held_, tasktest::AddExecutive(*tr, QStringLiteral("Виконавець 4")));
        tr->Commit();
        // Called last on purpose: the card's transaction starts in there, and the task has to be
        // committed by then to be seen in it.
        ComplQuestionTasks::SetUp();
    }
    std::unique_ptr<TIBDatabase> other_;
    int held_ = 0;
};

// A question card over an appeal that another user holds can store nothing: it offers no change
// of stage by menu or key, shows the course of execution and the task card only to read, and
// leaves the task free: another user (a second connection) still takes it while the card is open.
TEST_F(ComplQuestionHeldTask, AViewOnlyCardOffersNoStageChangeAndLeavesTheTaskFree)
{
    auto& other = other_;
    const int held = held_;
    // The committed task is tied to the question inside the card's transaction, so the link,
    // unlike the task, is gone after the rollback.
    dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPL_QUESTION_ID, CHILD_TASK_ID) VALUES (105, :Q, :T)"),
                   {questionId_, held});
    cardtest::TaskCommandProbe probe;
    // The appeal card clears every right of change when another user holds the appeal.
    complaint_.ACCESS_RIGHTS = 0x1;
    TComplQuestionData question;
    prepare(question);
    bool offered = true;
    QString otherLock;
    runActive(question,
        [&](TComplQuestionEditorForm* form) {
            ASSERT_TRUE(form->ViewOnly());
            ASSERT_TRUE(form->ListQuery(0)->Locate(QStringLiteral("TASK_ID"), Variant(held)));
            form->MainTasksGrid->ShowCurrentRecord();
            // Presses the task commands in the tasks list and in the executives list, each at its
            // row, and tells whether a change of stage was offered anywhere. The probe has counted
            // what opened: no stage editor, one course of execution and one task card, both to
            // read.
            offered = cardtest::PressTaskCommands(form->acChangeStageAsManager, form->acChangeStageAsExecutive,
                                                  {{form->MainTasksGrid, form->ListQuery(0)->RecNo() - 1},
                                                   {form->MainExecutivesGrid, 0}});
            auto tr = dbtest::StartTransaction(*other);
            // An attempt to take the task from the second connection while the card is still open;
            // an empty text means that nothing stood in the way. The rollback gives the task free
            // again.
            otherLock = tasktest::TakeTaskRefusal(*tr, held);
            tr->Rollback();
        });
    EXPECT_FALSE(offered);
    EXPECT_EQ(probe.StageEditors, 0);
    EXPECT_EQ(probe.StagesReadOnly, QList<bool>{true});
    EXPECT_EQ(probe.TasksReadOnly, QList<bool>{true});
    EXPECT_TRUE(otherLock.isEmpty()) << otherLock.toStdString();
}

// Closing the main control of a question with open own tasks asks to finish them, and "Так"
// cancels every open part of the question's main tasks through the stage editor as their manager
// before the question closes; the additional task stays as it is. A clerk who may close the
// control but not change tasks (0x421) is told so, and the question stays open with its tasks.
TEST_F(ComplQuestionTasks, ClosingTheMainControlFinishesTheQuestionsOwnTasks)
{
    RegisterTaskStagesWindows();
    // Counts the parts of the question's main tasks that stand in one of the given stages. The
    // codes 0 to 4 are used for open parts and 6 for cancelled ones; the condition on the subtype
    // leaves the additional task out.
    const auto parts = [&](const QString& stages) {
        return dbtest::Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM LINKS L JOIN TASK_PARTS_VIEW P ON "
                                                   "P.TASK_ID=L.CHILD_TASK_ID WHERE L.LINK_TYPE=105 AND "
                                                   "L.PARENT_COMPL_QUESTION_ID=:Q AND P.TASK_SUBTYPE=1 AND "
                                                   "P.TASK_STAGE_TYPE IN (%1)")
                                        .arg(stages),
                              {questionId_})
            .toInt();
    };
    for (const tasktest::TClosingClerk& clerk : tasktest::ClosingClerks()) {
        SCOPED_TRACE(clerk.Word.name);
        // The appeal card's savepoint around the question card is not here: each clerk starts
        // from the open tasks again.
        dbtest::Scalar(*tr_, QStringLiteral("SAVEPOINT RZ_CLERK"));
        dbtest::SignInAsClerk(*tr_, journal_, clerk.Word);
        // The rights in the record must agree with those written to the database: the card decides
        // by the record what it offers, while the server judges the writing by its own.
        complaint_.ACCESS_RIGHTS = clerk.Word.fullRights ? 0x7FFu : std::uint32_t(clerk.Word.rights);
        TComplQuestionData question;
        prepare(question);
        int editors = 0, phase = -1, open = -1, cancelled = -1, additional = -1;
        bool ticked = false;
        const TRun r = run(
            question,
            [&](TComplQuestionEditorForm* form) {
                ASSERT_TRUE(form->SelectQuestionPage(TComplQuestionEditorForm::kResultsPage));
                ASSERT_FALSE(form->MainCloseCheckBox->ReadOnly());
                // Accepts the stage editor in place of the clerk and counts how often it was
                // opened. It is created after the page was reached and lives until the lambda
                // ends, so the count is read while it is there.
                const tasktest::TAcceptedStageEditor editor;
                form->MainCloseCheckBox->click();
                editors = editor.Count();
                ticked = form->MainCloseCheckBox->isChecked();
                phase = question.COMPL_QUESTION_FILLING_PHASE;
                // Counted while the card is open, right after the click, so the numbers show what
                // the closing itself did, before the run cancels the card.
                open = parts(QStringLiteral("0,1,2,3,4"));
                cancelled = parts(QStringLiteral("6"));
                additional = tasktest::StageRows(*tr_, additional_);
            },
            false, QStringLiteral("Так"));
        tasktest::ExpectAskedAndRefusedUnlessFinished(r.messages, clerk);
        // One editor finishes all three parts together. A clerk without the right to change tasks
        // gets none; his box goes back, the phase stays 1 and all 3 parts are still open.
        EXPECT_EQ(editors, clerk.Finishes ? 1 : 0);
        EXPECT_EQ(ticked, clerk.Finishes);
        EXPECT_EQ(phase, clerk.Finishes ? 2 : 1);
        EXPECT_EQ(open, clerk.Finishes ? 0 : 3) << "the three parts of the two main tasks";
        EXPECT_EQ(cancelled, clerk.Finishes ? 3 : 0);
        EXPECT_EQ(additional, 0);
        dbtest::Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT RZ_CLERK"));
    }
    ShowTaskStageEditor.Register({});
}

// The selector lists the earlier appeals of the journal and year up to the registration (the
// same day's earlier ones too) with their questions that are not repeated, filters them, and
// writes the chosen one into the edit's data.
TEST_F(ComplQuestionCard, RepeatedAppealsSelector)
{
    const auto earlier = [&](int number, const QString& date, const QString& name, int repeatedly,
                             const QString& content = QStringLiteral("Ремонт")) {
        const int id = storeAppeal(number, date, name);
        dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, QUESTION_ID, "
                                            "COMPL_QUESTION_CONTENT, REPEATEDLY) VALUES (:A, :Q, :C, :R)"),
                       {id, kBaseQuestion, content, repeatedly});
        return id;
    };
    // The appeal was registered on 1 March 2027 at 10:00. The first is from the year before, the
    // second an hour too late, the third has only a repeated question and the last belongs to
    // someone else, so the numbers 23 and 24 are what the list starts with.
    earlier(20, QStringLiteral("2026-12-30 09:00"), QStringLiteral("Іваненко Петро"), 0); // last year
    earlier(21, QStringLiteral("2027-03-01 11:00"), QStringLiteral("Іваненко Петро"), 0); // later that day
    earlier(22, QStringLiteral("2027-02-01 09:00"), QStringLiteral("Іваненко Петро"), 1); // repeated only
    const int sameDay = earlier(23, QStringLiteral("2027-03-01 08:00"), QStringLiteral("Іваненко Петро"), 0);
    const int february = earlier(24, QStringLiteral("2027-02-10 09:00"), QStringLiteral("Іваненко Петро"), 0,
                                 QStringLiteral("Освітлення"));
    earlier(25, QStringLiteral("2027-02-11 09:00"), QStringLiteral("Петренко Іван"), 0);
    TComplQuestionData question;
    fill(question);
    // Without a base question the selector is not narrowed by one, and the filters tried below
    // work on the contents and the declarant alone.
    question.QUESTION_ID.Clear(false);
    TVariantLookUpData previous(1);
    QString title, label;
    DialogScript<TRepeatedlyRoradozuroSelectorForm> script([&](TRepeatedlyRoradozuroSelectorForm* form) {
        title = form->windowTitle();
        TIBQuery* appeals = form->AppealsQuery();
        QList<int> listed;
        for (appeals->First(); !appeals->Eof(); appeals->Next())
            listed << appeals->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger();
        // Sorted by key, so that the comparison does not depend on the order of the list. The
        // appeal of the same day was stored first and has the smaller key.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, (QList<int>{sameDay, february}));
        EXPECT_TRUE(form->acSelect->isEnabled());
        // The filter's two buttons show the pictures of the search and of its clearing; the
        // clearing empties the filter and leaves the lists to the next search.
        for (QPushButton* button : {form->FindButton, form->ClearFilterButton})
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        form->ClearFilterButton->click();
        EXPECT_EQ(form->DeclarantEdit->text(), QStringLiteral("%"));
        // Clearing resets the edits but does not search, so the 2 appeals stay. The search with
        // "%" then brings 3, the appeal of the other declarant among them.
        EXPECT_EQ(form->AppealsQuery()->RecordCount(), 2);
        form->FindButton->click();
        EXPECT_EQ(form->AppealsQuery()->RecordCount(), 3) << "every declarant's earlier appeals";
        form->ContentEdit->setText(QStringLiteral("Освіт%"));
        form->RefreshRecords(Variant(), form, true);
        ASSERT_EQ(form->AppealsQuery()->RecordCount(), 1);
        EXPECT_EQ(form->QuestionsQuery()->RecordCount(), 1);
        EXPECT_EQ(form->QuestionsQuery()->FieldByName(QStringLiteral("COMPL_QUESTION_CONTENT")).AsString(),
                  QStringLiteral("Освітлення"));
        form->DeclarantEdit->setText(QStringLiteral("Петренко%"));
        form->RefreshRecords(Variant(), form, true);
        // The filter on "Освіт%" is still in force, and the other declarant has no such question,
        // so nothing is left to choose and the selecting is disabled.
        EXPECT_FALSE(form->acSelect->isEnabled());
        form->DeclarantEdit->setText(QStringLiteral("%"));
        // Every column of both lists reads its expression, the declarant's category among them.
        for (TDBExtGrid* grid : {form->RoradozuroGrid, form->QuestionsGrid})
            for (int i = 0; i < grid->Columns().Count(); ++i)
                grid->Columns()[i]->SetVisible(true);
        form->RefreshRecords(Variant(), form, true);
        ASSERT_TRUE(form->AppealsQuery()->Active());
        EXPECT_NE(form->AppealsQuery()->FindField(QStringLiteral("CATEGORY_SHORT_NAME")), nullptr);
        EXPECT_NE(form->QuestionsQuery()->FindField(QStringLiteral("ADD_OVERDUE_DAYS")), nullptr);
        EXPECT_TRUE(static_cast<bool>(form->CodeEdit->OnLookUpDirectory)) << "the base questions' handbook button";
        // The picture is saved only when the variable names a directory; the short wait lets the
        // window finish drawing.
        if (const char* dir = std::getenv("RZ_SCREENSHOT_DIR")) {
            QTest::qWait(150);
            EXPECT_TRUE(form->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("question-selector.png"))));
        }
        // With "%" for the declarant and "Освіт%" for the content one appeal is left, that of
        // February. It is the current one, and its key is what the test expects in the edit's
        // data.
        form->acSelect->trigger();
    });
    TComplQuestionEditorForm* card = nullptr;
    run(question,
        [&](TComplQuestionEditorForm* form) {
            card = form;
            label = form->PreviousComplaintLabel->text();
            // The selector is called directly, as the edit of the earlier appeal would call it. It
            // takes the declarant and the registration from the question and writes the choice
            // into the data given here, so the question itself stays as it is.
            TRepeatedlyRoradozuroLookUp lookUp(form, database_.get(), form->PreviousComplaintEdit, tr_.get());
            lookUp.Question = &question;
            lookUp.Data = &previous;
            lookUp.Execute(false);
        },
        false);
    EXPECT_EQ(script.Count, 1);
    // The mark of the access key is taken out before comparing, as it can stand at any letter of
    // the caption.
    EXPECT_EQ(label.remove(u'&'), QStringLiteral("Попереднє"));
    EXPECT_TRUE(title.startsWith(QStringLiteral("Попередні звернення: Іваненко Петро, "))) << title.toStdString();
    EXPECT_EQ(previous.Key, Variant(february));
    EXPECT_FALSE(previous.GetValue(0).ToString().isEmpty());
}

// However the clerk asks for the list (the edit's button, a double click, Ctrl+Enter), the
// selector's index filter starts with the edit's text, not with the wildcard of the whole list.
TEST_F(ComplQuestionCard, SelectorStartsWithTheEditsText)
{
    const int earlier = storeAppeal(7, QStringLiteral("2027-02-10 09:00"), QStringLiteral("Іваненко Петро"));
    dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, QUESTION_ID, "
                                        "COMPL_QUESTION_CONTENT, REPEATEDLY) VALUES (:A, :Q, 'Ремонт', 0)"),
                   {earlier, kBaseQuestion});
    // The index is made by the view from the journal and the number, so it is read back instead of
    // being put together here. It serves as the text of the edit and as the pattern expected in
    // the filter.
    const QString index = dbtest::Scalar(*tr_, QStringLiteral("SELECT COMPLAINT_INDEX FROM RORADOZURO_VIEW WHERE "
                                                              "COMPLAINT_ID=:A"),
                                         {earlier})
                              .toString();
    ASSERT_FALSE(index.isEmpty());
    const std::vector<std::pair<const char*, std::function<void(TLookUpEdit*)>>> ways = {
        {"button",
         [](TLookUpEdit* edit) {
             for (QAbstractButton* b : edit->findChildren<QAbstractButton*>())
                 if (b->isVisible())
                     QTest::mouseClick(b, Qt::LeftButton);
         }},
        {"double click", [](TLookUpEdit* edit) { QTest::mouseDClick(edit, Qt::LeftButton); }},
        {"Ctrl+Enter",
         [](TLookUpEdit*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier); }},
    };
    for (const auto& [way, ask] : ways) {
        SCOPED_TRACE(way);
        TComplQuestionData question;
        fill(question);
        // The state is set to repeated, with the key and the text of the earlier appeal, so the
        // edit has something to show and to start the selector with.
        question.REPEATEDLY = 1;
        question.FIRST_COMPLAINT_ID.Key = Variant(earlier);
        question.FIRST_COMPLAINT_ID.SetValue(0, Variant(index));
        QStringList patterns;
        DialogScript<TRepeatedlyRoradozuroSelectorForm> script([&](TRepeatedlyRoradozuroSelectorForm* form) {
            patterns << form->ComplNumEdit->text();
            // Closed with Cancel, since only the text it started with matters here. The list of
            // patterns has to hold exactly one entry, so a way that opened the selector twice
            // would fail.
            form->acCancel->trigger();
        });
        QString shown;
        run(question,
            [&](TComplQuestionEditorForm* form) {
                form->PreviousComplaintEdit->setFocus();
                QApplication::processEvents();
                shown = form->PreviousComplaintEdit->text();
                ask(form->PreviousComplaintEdit);
                // Gives the events time to be handled, in case the selector is opened after the
                // click or the key has returned.
                QTest::qWait(50);
            },
            false);
        EXPECT_EQ(shown, index);
        EXPECT_EQ(patterns, QStringList{index});
    }
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the card's pages are saved as
// pictures.
TEST_F(ComplQuestionCard, Screenshots)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    const QDir dir(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR")));
    // Classification mode 1 and the keeping of times are switched on, so that the pictures show
    // these fields as well.
    complaint_.RegJournalParams.FMainBitParams = (1u << 2) | (1u << 6);
    TComplQuestionData question;
    storedHandedOver(question, 781, 2);
    question.FIRST_OFFICIAL_ID.SetValue(0, Variant(QStringLiteral("Керівник Тест")));
    question.FIRST_OFFICIAL_DATE = EncodeDate(2027, 3, 2) + EncodeTime(9, 15, 0, 0);
    question.DESIRED_CONSIDERATION_DATE = EncodeDate(2027, 3, 10) + EncodeTime(10, 0, 0, 0);
    question.MAIN_CLOSE_DATE = EncodeDate(2027, 3, 9) + EncodeTime(12, 0, 0, 0);
    question.MAIN_COMPL_CONTROL_TYPE_ID.Key = Variant(1);
    question.MAIN_COMPL_CONTROL_TYPE_ID.SetValue(0, Variant(QStringLiteral("Перевірено на місці")));
    question.MAIN_CONSIDERATION_RESULT_ID.Key = Variant(1);
    question.MAIN_CONSIDERATION_RESULT_ID.SetValue(0, Variant(QStringLiteral("Задоволено")));
    question.MAIN_CONSIDERATION_CONTENT = QStringLiteral("Дах відремонтовано");
    run(question,
        [&](TComplQuestionEditorForm* form) {
            // The question is in phase 2 with all values of its main close, and moving through the
            // four pages has to pass their checks. The index is compared after each step, so a
            // refused change would not save the same page under another name.
            for (int page = 0; page < 4; ++page) {
                form->QuestionPages->setCurrentIndex(page);
                QTest::qWait(150);
                EXPECT_EQ(form->QuestionPages->currentIndex(), page);
                EXPECT_TRUE(form->grab().save(dir.filePath(QStringLiteral("question-card-%1.png").arg(page))));
            }
        },
        false);
}

} // namespace

// The question card as each clerk of the office works in it, his rights in the journal written as
// an administrator writes them (the word with the right to see, without which the appeal card
// opens no question): a question at registration and a handed-over one, read as the appeal card
// reads them. The card's caption says when the user may change nothing (and then it has no OK);
// its own fields follow the change rights before and after the hand-over, the hand-over box the
// right to hand over, the closing box the right to close, the tasks the right to give them. What
// the user does within his rights is accepted, and the appeal card's write of it is refused by
// nothing in the database.
class ComplQuestionCardRights : public ComplQuestionCard, public ::testing::WithParamInterface<dbtest::JournalRightsWord> {};

TEST_P(ComplQuestionCardRights, EachClerkDoesWhatHisRightsAllow)
{
    const dbtest::JournalRightsWord& word = GetParam();
    const int type = dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO COMPL_CONTROL_TYPES (COMPL_CONTROL_TYPE_ID, "
                                                         "COMPL_CONTROL_TYPE_CODE, COMPL_CONTROL_TYPE_NAME) VALUES "
                                                         "(9304, 'ВМ2', 'Вивчено на місці') RETURNING COMPL_CONTROL_TYPE_ID"))
                         .toInt();
    const int result = dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO CONSIDERATION_RESULTS (CONSIDERATION_RESULT_ID, "
                                                           "CONSIDERATION_RESULT_CODE, CONSIDERATION_RESULT_NAME) VALUES "
                                                           "(9305, 'ВР2', 'Вирішено') RETURNING CONSIDERATION_RESULT_ID"))
                           .toInt();
    // Stores a question in phase 0 or 1. The official, the hand-over and the desired date are
    // given only for the handed-over one and are NULL otherwise, so each row is consistent with
    // its phase.
    const auto stored = [&](int phase) {
        return dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, QUESTION_ID, "
                                                   "COMPL_QUESTION_CONTENT, COMPL_QUESTION_FILLING_PHASE, FIRST_OFFICIAL_ID, "
                                                   "FIRST_OFFICIAL_DATE, DESIRED_CONSIDERATION_DATE) VALUES (:A, :Q, "
                                                   "'Ремонт даху', :P, :O, :D, :W) RETURNING COMPL_QUESTION_ID"),
                              {complaint_.Id.ToInt(), kBaseQuestion, phase, phase > 0 ? QVariant(kOfficial) : QVariant(),
                               phase > 0 ? QVariant(QStringLiteral("2027-03-02 10:00")) : QVariant(),
                               phase > 0 ? QVariant(QStringLiteral("2027-03-20 10:00")) : QVariant()})
            .toInt();
    };
    // Both questions are stored before the clerk signs in, so his rights do not limit the
    // preparation but only what he does afterwards.
    const int registered = stored(0);
    const int handed = stored(1);
    dbtest::SignInAsClerk(*tr_, journal_, {word.name, word.rights | 1, word.fullRights});
    // The right to see, bit 1, is added to every set, in the database and in the record alike.
    // Full rights are written out as all eleven bits.
    const std::uint32_t r = word.fullRights ? 0x7FFu : std::uint32_t(word.rights | 1);
    complaint_.ACCESS_RIGHTS = r;
    complaint_.FIRST_OFFICIAL_ID.Key = Variant(kOfficial);
    TIBQuery q(database_.get(), tr_.get());
    for (const int id : {registered, handed}) {
        const int phase = id == handed ? 1 : 0;
        SCOPED_TRACE(phase ? "handed over" : "at registration");
        TComplQuestionData question;
        question.SetComplaint(&complaint_);
        // Reads the row into the record with the statement the appeal card itself uses, and then
        // keeps the copy. Whatever differs from it later is a change made in the card.
        ComplaintCardStatements::ReadComplQuestion(&q, Variant(id), question);
        question.SaveOriginal();
        // What the clerk can do depends on the phase: before the hand-over his fields need 0x2 and
        // the next step 0x20, after it 0x4 and 0x400. The expected phase and wording at the end
        // are worked out from these three values.
        const bool handOver = phase == 0 && (r & 0x20u);
        const bool close = phase == 1 && (r & 0x400u);
        const bool own = (r & (phase == 0 ? 2u : 4u)) != 0;
        const TRun run_ = run(
            question,
            [&](TComplQuestionEditorForm* form) {
                EXPECT_EQ(form->windowTitle().endsWith(QStringLiteral("(лише перегляд)")), !(r & 0x7E6u))
                    << form->windowTitle().toStdString();
                EXPECT_EQ(form->acCommit->isVisible(), (r & 0x7E6u) != 0);
                EXPECT_EQ(form->ContentMemo->isReadOnly(), !own);
                EXPECT_EQ(form->ExecutionCheckBox->ReadOnly(), !(r & 0x20u));
                if (phase == 1) {
                    EXPECT_EQ(form->MainCloseCheckBox->ReadOnly(), !(r & 0x400u));
                    // The lists are opened before the actions are asked for, as the adding of a
                    // task is offered for the current list of the handed-over question and depends
                    // on the right 0x40.
                    form->QueryData(nullptr, Variant(), nullptr, true);
                    form->SetCurrentList(0);
                    EXPECT_EQ(form->SupportedActions.Contains(typeid(TDBFAddRecord)), (r & 0x40u) != 0);
                }
                if (own)
                    form->ContentMemo->setPlainText(QStringLiteral("Ремонт даху і стін"));
                if (handOver) {
                    form->ExecutionCheckBox->click();
                    form->FirstOfficialDateEdit->setText(DateToStr(EncodeDate(2027, 3, 2)));
                    // The official is put into the record after the click, without opening the
                    // directory; the check of the hand-over refuses a question without one. The
                    // typed date keeps the result from depending on the day the test runs.
                    question.FIRST_OFFICIAL_ID.Key = Variant(kOfficial);
                }
                if (close) {
                    form->MainCloseCheckBox->click();
                    // These values are what the checks of the main results ask for, and they come
                    // after the click that closes the control. 3 March is not before the hand-over
                    // of 2 March.
                    question.MAIN_COMPL_CONTROL_TYPE_ID.Key = Variant(type);
                    question.MAIN_CONSIDERATION_RESULT_ID.Key = Variant(result);
                    form->MainControlCloseDateEdit->setText(DateToStr(EncodeDate(2027, 3, 3)));
                }
            },
            (r & 0x7E6u) != 0, QStringLiteral("Так"));
        EXPECT_EQ(run_.result, (r & 0x7E6u) ? 1 : 2) << run_.messages.join(u'|').toStdString();
        // A clerk whose rights let him change nothing in this phase still gets 1 from OK, but the
        // record is the same as before. There is nothing to write then, and the row is not
        // compared.
        if (run_.result != 1 || !question.IsModified())
            continue;
        // The appeal card writes the accepted question back in the same transaction.
        EXPECT_NO_THROW(ComplaintCardStatements::WriteComplQuestion(&q, question));
        EXPECT_EQ(dbtest::Scalar(*tr_, QStringLiteral("SELECT COMPL_QUESTION_FILLING_PHASE || '|' || "
                                                      "COMPL_QUESTION_CONTENT FROM COMPLAINT_QUESTIONS WHERE "
                                                      "COMPL_QUESTION_ID=:Q"),
                                 {id})
                      .toString(),
                  QString::number(phase + (handOver || close ? 1 : 0)) + QStringLiteral("|")
                      + (own ? QStringLiteral("Ремонт даху і стін") : QStringLiteral("Ремонт даху")));
    }
}

// The sets of rights come from a common list, and each run is named after its set, so a failure
// names the clerk it belongs to. A set added to that list is tested here without a change.
INSTANTIATE_TEST_SUITE_P(Clerks, ComplQuestionCardRights, ::testing::ValuesIn(dbtest::ClerkRightsWords()),
                         dbtest::RightsWordName);
