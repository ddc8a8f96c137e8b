// The executive card over a schema database, in the transaction the task card hands it: its
// checks at acceptance in their order with their messages, the database's answers on the chosen
// executive, the date rules with and without on-line accounting, and the options word.
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbesr.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Receptionrecords.h"
#include "support/CardAcceptance.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/TaskTestData.h"
#include "support/TempFolder.h"
#include "tasks/card/Cardesr.h"
#include "tasks/card/ExecutiveOptions.h"
#include "tasks/card/TaskEditorForm.h"
#include "tasks/card/TaskPartEditorForm.h"
#include "tasks/stages/Taskdata.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace tasktest;

namespace {

// A task of the journal dated 11.03.2026 10:00, with its manager.
void fillTask(TTaskData& task, int journal, int manager, int id, std::uint32_t bitParams)
{
    // Of the arguments here only the journal's key and bitParams vary between callers; the
    // restrictions are default-built, so the bound the date tests meet is the task's own moment.
    task.FJournal.Init(Variant(journal), QStringLiteral("Журнал"), 0, Variant::Null(), bitParams, 0xFFFFFFFF, 0, 0,
                       TDateRestriction(), TDateRestriction(), TDateRestriction(), TDateRestriction(),
                       TDateRestriction(), 2);
    task.Id = Variant(id);
    task.FManager.Key = Variant(manager);
    task.FManager.SetValue(0, Variant(QStringLiteral("Голова")));
    // A date and a time of day are added into one value, so a bare 11.03.2026 stands for 0:00 and
    // is earlier than this 10:00 moment. The date cases below rest on that ten-hour gap.
    task.FTaskDate = EncodeDate(2026, 3, 11) + EncodeTime(10, 0, 0, 0);
}

using TOutcome = cardtest::TAcceptance;

// The card is built around the caller's part by reference, so after this returns a test can read
// from that same part what the card stored. The button matters only where the card asks a
// question, as in ResultsOfTheCheck.
TOutcome accept(TTaskPartData& part, TIBDatabase* database, TIBTransaction* tr,
                const std::function<void(TTaskPartEditorForm*)>& act, const QString& button = QStringLiteral("ОК"))
{
    return cardtest::Accept(CreateDBExtForm<TTaskPartEditorForm>(part, nullptr, database, tr), act, button);
}

// Both boxes are overwritten, so leaving the time out empties it instead of keeping what the card
// had put there.
void typeDate(TTaskPartEditorForm* form, const QString& date, const QString& time = QString())
{
    form->ExecuteDateEdit->setText(date);
    form->ExecuteTimeEdit->setText(time);
}

// The two settings changed here are global to the process and outlive a test, hence the saved
// copies: without them the changed values would leak into whatever runs next.
class TaskPartEditor : public TaskSchemaTest {
protected:
    void SetUp() override
    {
        // The base class goes first because AddTask below needs its transaction, journal and
        // official.
        TaskSchemaTest::SetUp();
        dateMask_ = GetApplicationSettings().DateMaskedEdit;
        confirmChange_ = GetApplicationSettings().Confirmations.DataChanging;
        GetApplicationSettings().DateMaskedEdit = false;
        GetApplicationSettings().Confirmations.DataChanging = false;
        // The task is written through the same transaction the cards are given, so the database's
        // check can find it.
        task_ = AddTask(*tr_, journal_, official_);
    }
    void TearDown() override
    {
        GetApplicationSettings().DateMaskedEdit = dateMask_;
        GetApplicationSettings().Confirmations.DataChanging = confirmChange_;
        // Form releases still pending are run before the base class tears down, because those
        // forms were handed its database and transaction.
        formtest::ProcessReleases();
        TaskSchemaTest::TearDown();
    }
    // The part keeps a bare pointer to the task, so the task must outlive the part and the card.
    // Callers declare the task first for that reason. The part's Id stays empty, which makes the
    // card an adding one unless the test sets it.
    void newPart(TTaskPartData& part, TTaskData& task, std::uint32_t bitParams = 0)
    {
        fillTask(task, journal_, official_, task_, bitParams);
        part.Task = &task;
        part.TASK_EXECUTIVE_ID.Key = Variant(executive_);
        part.TASK_EXECUTIVE_ID.SetValue(0, Variant(QStringLiteral("Відділ звернень")));
    }

    int task_ = 0;
    bool dateMask_ = true, confirmChange_ = true;
};

TEST_F(TaskPartEditor, ChecksAtAcceptanceInTheirOrder)
{
    // Dates are formatted with the same functions that fill the boxes, so the typed text and the
    // expected messages do not depend on the date format of the machine.
    const QString march12 = DateToStr(EncodeDate(2026, 3, 12));
    const QString march11 = DateToStr(EncodeDate(2026, 3, 11));
    const QString march10 = DateToStr(EncodeDate(2026, 3, 10));
    const QString taskDateTime = DateTimeToStr(EncodeDate(2026, 3, 11) + EncodeTime(10, 0, 0, 0));
    // This executive gets a part of the same task in the database, while the card's own data say
    // nothing of it. Its refusal can therefore come only from the database's answer.
    const int assigned = AddExecutive(*tr_, QStringLiteral("Відділ кадрів"));
    AddPart(*tr_, task_, assigned);
    struct Case {
        const char* name;
        std::uint32_t bitParams;  // 0x40: dates with their time of day
        int executiveClass;
        int person;               // 0 none, -1 the task's manager, else the key
        QString date, time;
        QString message;          // empty: accepted
    };
    // The bound itself is allowed: 11.03 with 10:00:00 equals the task's moment and passes, while
    // 11.03 with no time counts as 0:00 and is refused. With 0x40 an empty time is an error of its
    // own and is not taken as midnight. The manager as curator gets EM7, not the EM3 the card
    // shows for the database's -2, so the card's own check answers first.
    const Case cases[] = {
        {"accepted", 0, 0, executive_, march12, {}, {}},
        {"no executive", 0, 0, 0, march12, {}, Esr::_strTaskPartEM1},
        {"the manager as his own curator", 0, 1, -1, march12, {}, Esr::_strTaskPartEM7},
        {"an executive already assigned, from the database", 0, 0, assigned, march12, {}, Esr::_strTaskPartEM2},
        {"no date", 0, 0, executive_, {}, {}, Dbesr::_strDateFormatError},
        // The moments are compared whether or not the journal keeps times.
        {"the task's own day, before its hour", 0, 0, executive_, march11, {}, Format(Cesr::_strTaskEM6, QStringList{taskDateTime})},
        {"the task's own moment without on-line accounting", 0, 0, executive_, march11, QStringLiteral("10:00:00"), {}},
        {"the day before", 0, 0, executive_, march10, {}, Format(Cesr::_strTaskEM6, QStringList{taskDateTime})},
        {"on-line: an earlier hour of the task's day", 0x40, 0, executive_, march11, QStringLiteral("09:00:00"),
         Format(Cesr::_strTaskEM6, QStringList{taskDateTime})},
        {"on-line: the task's own moment", 0x40, 0, executive_, march11, QStringLiteral("10:00:00"), {}},
        {"on-line: no time", 0x40, 0, executive_, march12, {}, Dbesr::_strTimeFormatError},
    };
    // A new task and part are built on every pass, since an accepted card writes into its part and
    // would carry values over to the next case.
    for (const Case& c : cases) {
        TTaskData task;
        TTaskPartData part;
        newPart(part, task, c.bitParams);
        part.EXECUTIVE_CLASS = c.executiveClass;
        // Only the key is replaced; the name set by newPart stays. The case without an executive
        // thus has a filled name and an empty key, and is still refused: the key decides.
        part.TASK_EXECUTIVE_ID.Key = c.person == 0 ? Variant() : Variant(c.person == -1 ? official_ : c.person);
        const TOutcome outcome = accept(part, database_.get(), tr_.get(), [&](TTaskPartEditorForm* form) {
            typeDate(form, c.date, c.time);
        });
        cardtest::ExpectAcceptedOrRefused(outcome, c.message, c.name);
    }
}

// Enter in "Виконати до" refuses a term before the task's moment (the task's own day is refused
// while the time still stands at 0:00:00): a journal that keeps times names that moment with its
// hour, any other journal the task's date.
TEST_F(TaskPartEditor, EnterInTheDateNamesTheTaskDateAsTheJournalKeepsIt)
{
    // The bound's wording differs from the one at acceptance. There a dates-only journal still
    // gets 11.03.2026 with 10:00 in the message; here it gets the bare date, even when that is the
    // very day typed.
    const struct {
        const char* name;
        std::uint32_t bitParams; // 0x40: dates with their time of day
        TDateTime typed;
        QString bound;
    } cases[] = {
        {"on-line: the task's own day", 0x40, EncodeDate(2026, 3, 11),
         DateTimeToStr(EncodeDate(2026, 3, 11) + EncodeTime(10, 0, 0, 0))},
        {"dates only: the day before", 0, EncodeDate(2026, 3, 10), DateToStr(EncodeDate(2026, 3, 11))},
        {"dates only: the task's own day", 0, EncodeDate(2026, 3, 11), DateToStr(EncodeDate(2026, 3, 11))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTaskData task;
        TTaskPartData part;
        newPart(part, task, c.bitParams);
        // QPointer turns null if the form is destroyed by other means, so the delete at the end of
        // the pass cannot hit a dead object.
        QPointer<TTaskPartEditorForm> form =
            CreateDBExtForm<TTaskPartEditorForm>(part, nullptr, database_.get(), tr_.get());
        form->show();
        form->activateWindow();
        // Without an active window QApplication::focusWidget() returns null, and the key press
        // below would have no target.
        QTest::qWaitForWindowActive(form);
        form->ExecuteDateEdit->setFocus();
        form->ExecuteDateEdit->setText(DateToStr(c.typed));
        {
            // The answerer has to exist before the key press: the message is modal, so keyClick
            // does not return until something closes it. The block ends its work before the focus
            // is checked.
            ModalAnswerer answers;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(answers.Texts(), QStringList{Format(Cesr::_strTaskEM6, QStringList{c.bound})});
        }
        // The form is asked for its own focus widget, which it remembers even when the message box
        // has taken activation from the window.
        EXPECT_EQ(form->focusWidget(), form->ExecuteDateEdit) << "the focus stays in the date";
        // The form is deleted inside the pass, while the part and task it was built on are still
        // alive.
        delete form.data();
    }
}

TEST_F(TaskPartEditor, OptionsWordAndTheManagerBox)
{
    TTaskData task;
    TTaskPartData part;
    newPart(part, task);
    // The word starts with two known options and one bit, 0x100, that has no box on the card.
    // Ticking documents and turning the executive into a co-executive should leave epRefused |
    // epDocuments: the manager bit and 0x100 both go.
    part.TASK_PART_PARAMS = epManage | epRefused | 0x100;
    const TOutcome outcome = accept(part, database_.get(), tr_.get(), [](TTaskPartEditorForm* form) {
        typeDate(form, DateToStr(EncodeDate(2026, 3, 20)));
        EXPECT_TRUE(form->Options->ManageBox->isChecked());
        EXPECT_EQ(form->Options->RefusedBox->toolTip(), QStringLiteral("Виконавець може відмовитися від виконання"))
            << "the executive card's hints name no keys";
        // Index 1 disables the manager box but leaves it ticked, so the stored word cannot be
        // taken from the tick alone; the executive's type has to be considered as well.
        form->ExecutiveTypeBox->setCurrentIndex(1);
        EXPECT_FALSE(form->Options->ManageBox->isEnabled());
        EXPECT_TRUE(form->Options->ManageBox->isChecked()) << "the tick stays on screen";
        form->Options->acSetDocuments->trigger();
        form->Options->acSetManager->trigger();   // disabled: nothing
        // The outer spaces must be gone from the stored note while the one between the words
        // stays.
        form->AddInfoEdit->setText(QStringLiteral("  до обіду  "));
    });
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(part.TASK_PART_PARAMS, epRefused | epDocuments) << "no manager bit for a co-executive, no foreign bits";
    EXPECT_EQ(part.TASK_EXECUTIVE_TYPE, 1);
    EXPECT_EQ(part.TASK_PART_INFO, QStringLiteral("до обіду"));
    // The journal keeps no times, so the stored term is the bare date, equal to 20.03.2026 at
    // 0:00.
    EXPECT_EQ(part.EXECUTE_DATE, EncodeDate(2026, 3, 20));
}

TEST_F(TaskPartEditor, LockedAndViewedParts)
{
    {
        TTaskData task;
        TTaskPartData part;
        newPart(part, task);
        // A filled Id gives the card its edit title; the last card of this test leaves it empty
        // and gets the add title.
        part.Id = Variant(1);
        part.IS_LINKED = 1;
        part.EXECUTE_DATE = EncodeDate(2026, 3, 20);
        QPointer<TTaskPartEditorForm> form = CreateDBExtForm<TTaskPartEditorForm>(part, nullptr, database_.get(), tr_.get());
        EXPECT_EQ(form->windowTitle(), Esr::_strTaskPartEdit.toString());
        EXPECT_TRUE(form->ExecutiveEdit->isReadOnly());
        EXPECT_TRUE(form->ExecuteDateEdit->isReadOnly());
        EXPECT_FALSE(form->AddInfoEdit->isReadOnly()) << "the note stays editable";
        // The combo's change handler runs inside setCurrentIndex, so the index is already back at
        // 0 on the next line. The executive must survive too: on an unlocked card the same change
        // clears it, as the end of this test shows.
        form->ExecutiveClassBox->setCurrentIndex(1);
        EXPECT_EQ(form->ExecutiveClassBox->currentIndex(), 0) << "the class snaps back";
        EXPECT_TRUE(part.TASK_EXECUTIVE_ID.HasValue());
        form->Options->acSetRefused->trigger();
        EXPECT_FALSE(form->Options->RefusedBox->isChecked());
        delete form.data();
    }
    {
        TTaskData task;
        TTaskPartData part;
        newPart(part, task);
        part.Id = Variant(1);
        // The read-only flag outranks the Id: this part has one as well, yet the title is the
        // viewing one and the commit action is hidden and disabled.
        part.ReadOnly = true;
        QPointer<TTaskPartEditorForm> form = CreateDBExtForm<TTaskPartEditorForm>(part, nullptr, database_.get(), tr_.get());
        EXPECT_EQ(form->windowTitle(), Esr::_strTaskPartView.toString());
        EXPECT_FALSE(form->acCommit->isVisible());
        EXPECT_FALSE(form->acCommit->isEnabled());
        delete form.data();
    }
    TTaskData task;
    TTaskPartData part;
    newPart(part, task);
    QPointer<TTaskPartEditorForm> form = CreateDBExtForm<TTaskPartEditorForm>(part, nullptr, database_.get(), tr_.get());
    EXPECT_EQ(form->windowTitle(), Esr::_strTaskPartAdd.toString());
    // The key is cleared in the part at once, before any acceptance, so a key from one handbook is
    // not left to be read as a key of the other.
    form->ExecutiveClassBox->setCurrentIndex(1);
    EXPECT_FALSE(part.TASK_EXECUTIVE_ID.HasValue()) << "curators come from another handbook";
    delete form.data();
}

// The database's own rules, asked as any caller would.
TEST_F(TaskPartEditor, TheCheckProcedureAnswers)
{
    const int curator = AddOfficial(*tr_, QStringLiteral("Куратор"));
    const int part = AddPart(*tr_, task_, curator, 0, 1);
    // The parameters are the task, the part being edited, the task's manager, the curator flag and
    // the person. The question is NULL, which leaves competence out of these answers.
    const QString check = QStringLiteral("SELECT RESULT FROM COMPL$CHECKTASKPARTINFO(:P1,:P2,:P3,:P4,:P5,NULL)");
    // An empty QVariant binds as NULL and stands for a part not yet saved. With a real part key
    // the procedure leaves that part out of its search for duplicates, so saving a part again with
    // the same person is no conflict.
    const auto result = [&](QVariant partId, int isCurator, int person) {
        return dbtest::Scalar(*tr_, check, {task_, partId, official_, isCurator, person}).toInt();
    };
    EXPECT_EQ(result({}, 1, curator), -1) << "the curator is there already";
    EXPECT_EQ(result(part, 1, curator), 0) << "his own part is no other";
    // A person is identified by class and key together: the same number with curator flag 0 means
    // a different handbook, so the part just added does not count against it.
    EXPECT_EQ(result({}, 0, curator), 0) << "an executive of the same key is another person";
    EXPECT_EQ(result({}, 1, official_), -2) << "the manager as his own curator";
    EXPECT_EQ(result({}, 0, executive_), 0);
}

// The competence question: an executive whose competence group lists base questions, by
// themselves or by a category above them, has every other base question outside it.
TEST_F(TaskPartEditor, TheCompetenceOfTheExecutiveIsItsGroupOfBaseQuestions)
{
    // The object is named so that it lives to the end of the test; an unnamed one would be
    // destroyed on this very line.
    dbtest::FullRights admin(*tr_);
    const auto category = [&](const char* name, int parent) {
        return dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) VALUES (:P1, :P2) "
                                                   "RETURNING CATEGORY_ID"),
                              {QString::fromUtf8(name), parent})
            .toInt();
    };
    const int housing = category("Житло", 5);
    // Repairs sits under housing, so the roof question is in housing only through its parent. The
    // last check needs that extra level to show that the search climbs the tree.
    const int repairs = category("Ремонт", housing);
    const int other = category("Інше", 5);
    const auto base = [&](const char* content, int inCategory) {
        return dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO QUESTIONS (CATEGORY_ID, QUESTION_CONTENT) VALUES (:P1, :P2) "
                                                   "RETURNING QUESTION_ID"),
                              {inCategory, QString::fromUtf8(content)})
            .toInt();
    };
    const int roof = base("Ремонт даху", repairs);
    const int heating = base("Опалення", other);
    const int appeal = dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                           "DECLARANT_NAME) VALUES (:P1, TIMESTAMP '2026-03-10 10:00', 1, "
                                                           "'Петренко') RETURNING COMPLAINT_ID"),
                                      {journal_})
                           .toInt();
    // The check takes the key of a question inside an appeal, not of a base question, so each base
    // question is wrapped in one here. An empty argument stores NULL, a question tied to no base
    // question.
    const auto question = [&](QVariant baseQuestion) {
        return dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, QUESTION_ID, "
                                                   "COMPL_QUESTION_CONTENT) VALUES (:P1, :P2, 'Питання') "
                                                   "RETURNING COMPL_QUESTION_ID"),
                              {appeal, baseQuestion})
            .toInt();
    };
    const int onRoof = question(roof);
    const int onHeating = question(heating);
    const int withoutBase = question(QVariant());
    const int group = dbtest::Scalar(*tr_, QStringLiteral("SELECT DATA_GROUP_ID FROM "
                                                          "COMPL$INSANALYSISDATAGROUP(NULL,1,'Відділ звернень',1,5,NULL,NULL)"))
                          .toInt();
    // Only this executive gets the group; the one added next has none and so shows that a missing
    // list restricts nothing.
    dbtest::Scalar(*tr_, QStringLiteral("UPDATE EXECUTIVES SET QUESTIONS_GROUP_ID = :P1 WHERE EXECUTIVE_ID = :P2"),
                   {group, executive_});
    const int unchecked = AddExecutive(*tr_, QStringLiteral("Без компетенції"));
    // A column name cannot be bound as a parameter, so it is put into the text through %1, while
    // the values still go as :P1 and :P2.
    const auto member = [&](const char* column, int value) {
        dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUP_MEMBERS (DATA_GROUP_ID, %1) VALUES (:P1, :P2)")
                                 .arg(QLatin1String(column)),
                       {group, value});
    };
    const auto result = [&](int person, int isCurator, int onQuestion) {
        return dbtest::Scalar(*tr_, QStringLiteral("SELECT RESULT FROM COMPL$CHECKTASKPARTINFO(:P1,NULL,:P2,:P3,:P4,:P5)"),
                              {task_, official_, isCurator, person, onQuestion})
            .toInt();
    };
    // This has to be asked before the first member is added: the group is attached but empty, and
    // an empty group must not put every question outside the competence.
    EXPECT_EQ(result(executive_, 0, onRoof), 0) << "an empty list checks nothing";
    member("ITEM_ID", heating);
    struct Case {
        int person, isCurator, onQuestion, expected;
        const char* what;
    };
    // The list now holds heating alone, so heating gives 0 and roof gives -3. The other rows keep
    // roof or drop one condition for the restriction: no base question, no group, or a curator in
    // place of an executive.
    const Case cases[] = {
        {executive_, 0, onHeating, 0, "a base question of the list"},
        {executive_, 0, onRoof, -3, "a base question outside it"},
        {executive_, 0, withoutBase, 0, "a question without a base question"},
        {unchecked, 0, onRoof, 0, "an executive without a list"},
        {executive_, 1, onRoof, 0, "a curator of the same key"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(result(c.person, c.isCurator, c.onQuestion), c.expected) << c.what;
    // Heating stays in the list and housing joins it. The roof question, -3 a moment ago, becomes
    // 0 by way of repairs and its parent housing.
    member("CATEGORY_ID", housing);
    EXPECT_EQ(result(executive_, 0, onRoof), 0) << "the category above the question's";
    EXPECT_EQ(dbtest::Scalar(*tr_, QStringLiteral("SELECT ONE_RECORD FROM ANALYSIS_DATA_GROUPS WHERE DATA_GROUP_ID = :P1"),
                             {group})
                  .toInt(),
              1);
}

// The card's handling of each answer, over a database of the test's own whose check answers what
// the test asks.
TEST(TaskPartEditorAnswers, ResultsOfTheCheck)
{
    // The folder is declared first and so destroyed last, after the transaction and the connection
    // to the database kept in it. The database is the test's own because the real procedure is
    // about to be replaced.
    testsupport::TempFolder folder;
    auto database = dbtest::Connect(dbtest::OwnSchemaDatabase(folder.path()));
    {
        auto ddl = dbtest::StartTransaction(*database);
        dbtest::Scalar(*ddl, QStringLiteral(
            "CREATE OR ALTER PROCEDURE COMPL$CHECKTASKPARTINFO (TASKID INTEGER, TASKPARTID INTEGER, TASKOFFICIALID INTEGER, "
            "ISCURATOR SMALLINT, EXECUTIVEID INTEGER, QUESTIONID INTEGER) RETURNS (RESULT INTEGER) AS BEGIN "
            "RESULT = CAST(RDB$GET_CONTEXT('USER_SESSION', 'CHECK_RESULT') AS INTEGER); SUSPEND; END"));
        // Firebird makes a changed procedure available once its transaction commits, so the card's
        // transaction is started only afterwards.
        ddl->Commit();
    }
    auto tr = dbtest::StartTransaction(*database);
    struct Case {
        int result;
        QString button;
        bool accepted;
        QString message;
    };
    // Answers -1 and -2 refuse outright, while -3 is a question: the same message leads to
    // acceptance with Так and to refusal with Ні.
    const Case cases[] = {
        {0, QStringLiteral("ОК"), true, {}},
        {-1, QStringLiteral("ОК"), false, Esr::_strTaskPartEM2},
        {-2, QStringLiteral("ОК"), false, Esr::_strTaskPartEM3},
        {-3, QStringLiteral("Так"), true, Esr::_strTaskPartEM4},
        {-3, QStringLiteral("Ні"), false, Esr::_strTaskPartEM4},
    };
    GetApplicationSettings().DateMaskedEdit = false;
    for (const Case& c : cases) {
        // USER_SESSION variables belong to the connection, so the value set here is what the
        // replaced procedure reads when the card calls it on the same connection.
        dbtest::Scalar(*tr, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'CHECK_RESULT', :P1) FROM RDB$DATABASE"),
                       {c.result});
        TTaskData task;
        // The keys 1 to 4 need no rows behind them for the check, because the replaced procedure
        // ignores its arguments.
        fillTask(task, 1, 2, 3, 0);
        TTaskPartData part;
        part.Task = &task;
        part.TASK_EXECUTIVE_ID.Key = Variant(4);
        // The date lies well after the task's moment, so the date rules pass and a message can
        // come only from the database's answer.
        const TOutcome outcome = accept(part, database.get(), tr.get(), [](TTaskPartEditorForm* form) {
            typeDate(form, DateToStr(EncodeDate(2026, 3, 20)));
        }, c.button);
        EXPECT_EQ(!outcome.open && outcome.result == 1, c.accepted) << c.result << " " << c.button.toStdString();
        // value(0) yields an empty string when no message was shown, which is what the accepting
        // case with answer 0 expects.
        EXPECT_EQ(outcome.messages.value(0), c.message) << c.result;
        // Nothing after the refusal: the date checks come after the database's answer.
        EXPECT_EQ(part.TASK_EXECUTIVE_TYPE == 0 && outcome.messages.size() <= 1, true) << c.result;
    }
    GetApplicationSettings().DateMaskedEdit = true;
}

} // namespace
