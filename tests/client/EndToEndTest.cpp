// The roads a user takes through the cards, over a database of its own (the register and the
// appeal card commit in transactions of their own), with every window registered as the client
// registers it and every card driven as its user drives it: an appeal added in the register with
// a question added on its questions page and handed over, a task given on the question with an
// executive chosen on the executive card and a ground linked through the parent tasks linker, and
// a change of the task's stage as its executive with an answer; each committed by the appeal
// card's OK, and nothing kept by its Cancel. On the database a fresh machine starts with, the
// handbook rows the registration picks are first made in their own windows.
#include "appeals/card/ComplaintEditorForm.h"
#include "appeals/question/ComplQuestionEditorForm.h"
#include "appeals/reception/OfficialEditorForm.h"
#include "db/DefaultDatabase.h"
#include "appeals/register/ComplaintAccountingForm.h"
#include "framework/analysis/AggregateParamsForm.h"
#include "framework/analysis/AggregatePreviewForm.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/LookUpEdit.h"
#include "reports/export/DataExportSettingsForm.h"
#include "support/ReadBack.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/DBTreeView.h"
#include "handbooks/categories/AddressEditorForm.h"
#include "handbooks/categories/AddressTypeEditorForm.h"
#include "handbooks/categories/AddressesHBForm.h"
#include "handbooks/categories/AdminUnitEditorForm.h"
#include "handbooks/categories/CategoryItemsDragDrop.h"
#include "handbooks/categories/CategoryItemsForm.h"
#include "handbooks/categories/CategoryItemsTree.h"
#include "handbooks/editors/DeclarantCategoryEditorForm.h"
#include "handbooks/editors/DepartmentInfoForm.h"
#include "handbooks/editors/ExecutiveEditorForm.h"
#include "handbooks/editors/ObtainTypeEditorForm.h"
#include "handbooks/editors/QuestionEditorForm.h"
#include "handbooks/editors/RegJournalParamsEditForm.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "platform/Format.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Applicationwindows.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "properties/AddPropertiesEditFrame.h"
#include "support/AddPropertyTestData.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/OwnTasksClosing.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"
#include "tasks/card/ParentTasksLinkerForm.h"
#include "tasks/card/TaskEditorForm.h"
#include "tasks/card/TaskPartEditorForm.h"
#include "tasks/registers/TasksAccForm.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/TaskDocumentEditorForm.h"
#include "tasks/stages/TaskStageEditorForm.h"
#include "tasks/stages/Taskdocumentdata.h"
#include "tasks/stages/Taskeditorlaunchers.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <pwd.h>
#include <unistd.h>

using namespace dbtest;

namespace {

// Each road is a chain of modal cards driven by nested callbacks: registerAppeal opens the
// register and the appeal card, its callback calls addQuestion, and that one's callback may call
// giveTask or change a stage. A DialogScript is set up before the action that shows its card,
// because the action returns after the card has closed. Results travel outwards through captured
// variables and the small run structs. The fixture shares database_, register_ and keys_; keys_
// and the last journal must be set before a register is created. Checks made through count and
// write use transactions of their own, so they see what was committed.
constexpr int kJournal = 4101;
constexpr int kCategory = 4102;
constexpr int kStatus = 4103;
constexpr int kUnit = 4104;
constexpr int kObtainType = 4105;
constexpr int kOfficial = 4106;
constexpr int kBaseQuestion = 4107;
constexpr int kExecutive = 4108;
// A second row of the same table as kOfficial. earlierTask gives the ground to this official, so
// tasksOf can count the new task and its ground separately.
constexpr int kOtherOfficial = 4109;

// SetUp registers the windows, seeds one row for each lookup the cards need, then adjusts the
// settings and the stored journal. The roads create the register themselves, so a test may still
// call lastJournal or change defaults before its first registerAppeal.
class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterApplicationWindows();
        // The database file lies in this test's own folder. Work committed by one test therefore
        // does not reach the counts of another, and totals such as questions() can cover a whole
        // table.
        database_ = Connect(OwnSchemaDatabase(folder_.path()));
        // The connection's user has every right in every journal.
        {
            // The block ends the sign-in transaction before the rows below are written through
            // transactions of their own.
            auto tr = StartTransaction(*database_);
            SignInAs(*tr, 1, true);
            tr->Commit();
        }
        // Key 1 is the user signed in above. MATCHING makes the statement update that row if it is
        // already there and insert it if not, so it holds in both cases.
        write(QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (1, "
                             "'e2e', 'Наскрізна перевірка') MATCHING (USER_ID)"));
        // The journal's term is not controlled: the task's executive keeps the proposed date.
        write(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                             "REG_JOURNAL_TERM_LIMITS) VALUES (:I, 'НП', 'Журнал звернень', 2)"),
              {kJournal});
        write(QStringLiteral("INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, DECLARANT_CATEGORY_CODE, "
                             "CATEGORY_FULL_NAME) VALUES (:I, 'НП', 'Пенсіонер')"),
              {kCategory});
        write(QStringLiteral("INSERT INTO DECLARANT_SOCIAL_STATUSES (DECLARANT_SOCIAL_STATUS_ID, SOCIAL_STATUS_CODE, "
                             "SOCIAL_STATUS_NAME) VALUES (:I, 'НП', 'Робітник')"),
              {kStatus});
        write(QStringLiteral("INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_ID, ADMIN_UNIT_CODE, ADMIN_UNIT_NAME) VALUES (:I, 'НП', 'Шевченківський район')"),
              {kUnit});
        // The 2 stored in COMPLAINT_KINDS is the same 2 that fillAppeal puts into the lookup as
        // its value 2. The two belong together: change one and the appeal card works with a type
        // that differs from its row.
        write(QStringLiteral("INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_ID, OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME, "
                             "COMPLAINT_KINDS) VALUES (:I, 'НП', 'Поштою', 2)"),
              {kObtainType});
        write(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CATEGORY_ID, CITIZEN_PICKUP_CODE, LASTNAME) VALUES (:I, 1, 'НП1', 'Голова')"),
              {kOfficial});
        write(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CATEGORY_ID, CITIZEN_PICKUP_CODE, LASTNAME) VALUES (:I, 1, 'НП2', 'Заступник')"),
              {kOtherOfficial});
        // Code and content are repeated by hand in addQuestion, which fills the lookup without
        // reading this row. A change here has to be made there too.
        write(QStringLiteral("INSERT INTO QUESTIONS (QUESTION_ID, QUESTION_CODE, QUESTION_CONTENT) VALUES (:I, '01.1', 'Благоустрій')"), {kBaseQuestion});
        // giveTask shows this name on the executive card next to the key; the committed part is
        // checked by the key alone.
        write(QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (:I, 'Відділ звернень')"), {kExecutive});

        prepareSettings();
        lastJournal(kJournal);
    }
    // The cards' settings as the roads need them, put back by TearDown.
    void prepareSettings()
    {
        // The old values are copied before anything is overwritten. A second call in the same test
        // would save the adjusted values as the old ones, and TearDown would then leave them in
        // place for the tests that follow.
        auto& settings = GetApplicationSettings();
        savedAppeal_ = settings.EditorsSettings.ComplaintEditor;
        savedQuestion_ = settings.EditorsSettings.ComplQuestionsEditor;
        savedConfirm_ = settings.Confirmations.DataChanging;
        savedDateMask_ = settings.DateMaskedEdit;
        savedTimeMask_ = settings.TimeMaskedEdit;
        auto& appeal = settings.EditorsSettings.ComplaintEditor;
        // Registered now: the terms proposed from the registration lie ahead of the task's date.
        appeal.DefRegDate = 0;
        appeal.DefRegTime = 0;
        // fillAppeal types no number, while the registration test expects one above 0, so the
        // number has to be calculated.
        appeal.CalculateComplNum = true;
        // The default codes are emptied because fillAppeal chooses the administrative unit, the
        // official and the obtaining type itself, from keys_.
        appeal.DefAdminUnitCode.clear();
        appeal.DefOfficialCode.clear();
        appeal.DefOralOTCode.clear();
        appeal.DefWrittenOTCode.clear();
        auto& question = settings.EditorsSettings.ComplQuestionsEditor;
        // handOver clicks the box and expects a desired date in the editor and in the record
        // without typing one; this setting is what the proposal rests on.
        question.GenConsiderationDate = true;
        question.CheckRepeatedlyRoradozuro = false;
        settings.Confirmations.DataChanging = false;
        settings.DateMaskedEdit = false;
        settings.TimeMaskedEdit = false;
    }
    // The register restores the journal of the last session.
    void lastJournal(int journal)
    {
        // earlierTask passes this key to the stored procedure, so it has to be the journal the
        // register will open on. Setting both here keeps them together.
        keys_.journal = journal;
        auto store = CreateRegistryController(nullptr, false);
        // A failed ASSERT returns from lastJournal alone, and the calling test goes on with the
        // failure recorded.
        ASSERT_TRUE(store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("ComplaintAccounting"), false),
                                   true));
        // The key is stored twice, as a number and as a list in text: journal 4101 gives 4101 and
        // "4101". The values must be written before registerAppeal creates the register, which
        // reads them when it restores its journal.
        store->WriteInteger(QStringLiteral("LastJournalId"), journal);
        store->WriteString(QStringLiteral("LastJournals"), QString::number(journal));
    }
    // The window goes first and the settings come back last. The database is a member and is
    // destroyed after TearDown, so the register has already given up its connection by then.
    void TearDown() override
    {
        if (register_)
            register_->close();
        // register_ is a QPointer: it turns null if closing has already destroyed the window, and
        // deleting null does nothing. A test that opened no register passes through here the same
        // way.
        delete register_.data();
        formtest::ProcessReleases();
        auto& settings = GetApplicationSettings();
        settings.EditorsSettings.ComplaintEditor = savedAppeal_;
        settings.EditorsSettings.ComplQuestionsEditor = savedQuestion_;
        settings.Confirmations.DataChanging = savedConfirm_;
        settings.DateMaskedEdit = savedDateMask_;
        settings.TimeMaskedEdit = savedTimeMask_;
    }

    // A statement of another connection's transaction, committed at once.
    QVariant write(const QString& sql, const QVariantList& values = {})
    {
        // The transaction is new for each call, so the statement sees committed rows and not what
        // an open card has stored so far. To look at a card's pending work, run Scalar on that
        // card's transaction, as the cancel test does.
        auto tr = StartTransaction(*database_);
        const QVariant result = Scalar(*tr, sql, values);
        tr->Commit();
        return result;
    }
    // Also used to fetch one number, such as a key or a year, and not just for COUNT. A query
    // without a row yields 0, because an empty QVariant converts to 0; callers take 0 as "not
    // found".
    int count(const QString& sql, const QVariantList& values = {}) { return write(sql, values).toInt(); }

    // A journal added in the journals' handbook through its editor (the handbook's transaction,
    // committed after OK); its key, the list standing on it.
    int makeJournal()
    {
        // The QPointer covers both outcomes of close() below: the form may still exist or may have
        // been destroyed, and the delete is harmless either way.
        QPointer<TSimpleListHandbooks> journals = CreateDBExtForm<TSimpleListHandbooks>(
            wcRegistrationJournals, nullptr, database_.get(), nullptr, false, nullptr);
        journals->show();
        // Refreshes the enabled state of the actions, which is read on the next line without
        // waiting for the event loop.
        TDBFCustomAction::UpdateAll();
        EXPECT_TRUE(journals->acAddRecord->isEnabled()) << "a user with full rights adds journals";
        ModalAnswerer answers;
        // The script has to exist before acAddRecord is triggered: the editor is modal, and its
        // handler is what fills and closes it while trigger() is still running.
        DialogScript<TRegJournalParamsEditForm> editor([](TRegJournalParamsEditForm* form) {
            form->CodeEdit->setText(QStringLiteral("НЖ"));
            form->NameEdit->setText(QStringLiteral("Новий журнал звернень"));
            // As the other roads' journal: the task's executive keeps the proposed date.
            form->TermLimitationTypeBox->setCurrentIndex(2);
            form->acCommit->trigger();
            // If the editor refuses OK it stays open, and the modal call would not return. Cancel
            // closes it, and the key and count checks below then report the failure.
            if (form->isVisible())
                form->acCancel->trigger();
        });
        journals->acAddRecord->trigger();
        EXPECT_EQ(editor.Count, 1);
        EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
        // The key is read while the list is still open on the added row. The query then asks for
        // this key together with the code, so a list standing on another row fails here and not
        // later in the appeal.
        const int journal = journals->GetCurrentRecordId();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_ID=:P1 AND "
                                       "REG_JOURNAL_CODE='НЖ' AND DEPARTMENT_INFO_ID=1"), {journal}),
                  1)
            << "committed, the list standing on it";
        journals->close();
        delete journals.data();
        formtest::ProcessReleases();
        return journal;
    }

    // The register's add: the appeal card is filled on its main page, goes to the questions page
    // (which stores the appeal), the user does there what onQuestions does, and OK or Cancel.
    struct TAppealRun {
        // How many times the appeal card was shown; the roads expect 1.
        int cards = 0;
        // Stays invalid if the card was not reached, hence the isValid checks in the tests. After
        // Cancel it still holds the key the appeal had inside the rolled-back transaction.
        QVariant id;
        // Texts of the message boxes met on the way, apart from those a nested addQuestion took.
        QStringList messages;
    };
    // onQuestions runs while the appeal card is open on its questions page, so whatever a test
    // wants from the card has to be read there. commit chooses OK or Cancel. button is the caption
    // used to answer message boxes: "ОК" unless a road expects a yes-or-no question.
    TAppealRun registerAppeal(const std::function<void(TComplaintEditorForm*)>& onQuestions, bool commit,
                              const QString& button = QStringLiteral("ОК"))
    {
        TAppealRun r;
        // The register is kept open in register_ after the run so that a test can look at its
        // lists; TearDown closes it.
        register_ = CreateDBExtForm<TComplaintAccountingForm>(nullptr, database_.get(), nullptr, false, nullptr);
        register_->show();
        ModalAnswerer answers(button);
        DialogScript<TComplaintEditorForm> card([&](TComplaintEditorForm* form) {
            fillAppeal(form);
            // Changing the page is what stores the appeal. Questions refer to the appeal by its
            // key, so the key is checked and taken before onQuestions runs.
            form->PageControl->setCurrentWidget(form->QuestionsSheet);
            EXPECT_TRUE(form->Inserted()) << "the appeal is stored on leaving the main page";
            EXPECT_EQ(form->PageControl->currentWidget(), form->QuestionsSheet);
            r.id = form->WorkingRecord().Id.ToInt();
            onQuestions(form);
            // onQuestions may have closed the card already. If it has not, the wanted button is
            // pressed, and if the card refuses OK the second test presses Cancel so that the modal
            // call can end. A refused OK therefore shows up as a missing row or an unexpected
            // message, not as a hanging test.
            if (form->isVisible())
                (commit ? form->acCommit : form->acCancel)->trigger();
            if (form->isVisible())
                form->acCancel->trigger();
        });
        RunBetweenActions(register_.data(),
                          [&] { register_->DoRecordAction(TDBActionClass(typeid(TDBFAddRecord)), nullptr); });
        r.cards = card.Count;
        r.messages = answers.Texts();
        return r;
    }
    // Plain fields are typed into the editors, while lookups get their Key set directly in the
    // card's record, as though a picker had returned it. The keys come from keys_, so the same
    // code serves the seeded rows and those made in the handbooks.
    void fillAppeal(TComplaintEditorForm* card)
    {
        TComplaintData& c = card->WorkingRecord();
        card->DeclarantNameEdit->setText(QStringLiteral("Коваленко Олена"));
        card->DeclarantSexBox->setCurrentIndex(1);
        card->ComplTypeBox->setCurrentIndex(0);
        c.DECLARANT_CATEGORY_ID.Key = Variant(keys_.category);
        c.DECLARANT_SOCIAL_STATUS_ID.Key = Variant(keys_.status);
        // Zero means no geonym was made, and the appeal then carries the typed address alone.
        // Otherwise the lookup gets key and text, and UpdateEditors brings them into the editors
        // before the full address is typed below.
        if (keys_.address != 0) {
            c.ADDRESS_ID.Key = Variant(keys_.address);
            c.ADDRESS_ID.Text = QStringLiteral("вул. Хрещатик");
            c.ADDRESS_ID.UpdateEditors(nullptr);
        }
        card->FullAddressEdit->setText(QStringLiteral("вул. Хрещатик, 10"));
        c.ADMIN_UNIT_ID.Key = Variant(keys_.unit);
        card->ComplKindBox->setCurrentIndex(1);
        c.OBTAIN_TYPE_ID.Key = Variant(keys_.obtainType);
        c.OBTAIN_TYPE_ID.SetValue(2, Variant(2));
        c.FIRST_OFFICIAL_ID.Key = Variant(keys_.official);
        c.FIRST_OFFICIAL_ID.SetValue(0, Variant(QStringLiteral("Голова")));
        // One question is announced, and each road adds exactly one on the questions page. A road
        // that adds a different number needs another value here.
        card->QuesrionsOnCardEdit->setText(QStringLiteral("1"));
    }

    // The questions page's add: the card shows the question card on a cleared question of the
    // appeal under a savepoint of its own, writes back what was accepted and releases the
    // savepoint; anything else is rolled back.
    struct TQuestionRun {
        // The question card's ExecResult: 1 after an accepted OK and 2 after Cancel, as the tests
        // expect; 0 if the card was not shown.
        int result = 0;
        // Filled when the question has a key at the moment its card closes, otherwise invalid.
        QVariant id;
        QStringList messages;
    };
    // Fills the first page, has the question stored, returns to the first page and hands over to
    // act. act therefore starts with a question that has a key, which tasks and grounds need, and
    // with the main page in front. commit and button work as in registerAppeal.
    TQuestionRun addQuestion(TComplaintEditorForm* card, const std::function<void(TComplQuestionEditorForm*)>& act,
                             bool commit, const QString& button = QStringLiteral("ОК"))
    {
        TQuestionRun r;
        // registerAppeal's answerer is alive at the same time, and either of the two may take a
        // box. A test that expects a particular message has to look at the question's and the
        // appeal's lists together.
        ModalAnswerer answers(button);
        DialogScript<TComplQuestionEditorForm> script([&](TComplQuestionEditorForm* form) {
            // Compares addresses: the question card must work on the appeal card's own record and
            // not on a copy, otherwise changes made on one card would be unseen by the other.
            EXPECT_EQ(form->Question().Complaint, &card->WorkingRecord());
            EXPECT_EQ(card->WorkingRecord().ACCESS_RIGHTS, card->Rights()) << "the card's rights, in the record";
            // What the user picks and types on the first page.
            TComplQuestionData& question = form->Question();
            // The picker is bypassed, so its results are supplied here: the key, the code as value
            // 0 and the content as value 1. UpdateEditors then shows them on the card.
            question.QUESTION_ID.Key = Variant(keys_.question);
            question.QUESTION_ID.SetValue(0, Variant(QStringLiteral("01.1")));
            question.QUESTION_ID.SetValue(1, Variant(QStringLiteral("Благоустрій")));
            question.QUESTION_ID.UpdateEditors(nullptr);
            form->ContentMemo->setPlainText(QStringLiteral("Ремонт освітлення вулиці"));
            // Leaving the first page forces the insert, and going back restores the page whose
            // controls act uses, such as the execution box in handOver.
            EXPECT_TRUE(form->SelectQuestionPage(TComplQuestionEditorForm::kAddControlPage));
            EXPECT_TRUE(form->Inserted()) << "stored on leaving the first page";
            EXPECT_TRUE(form->SelectQuestionPage(TComplQuestionEditorForm::kMainPage));
            act(form);
            if (form->isVisible())
                (commit ? form->acCommit : form->acCancel)->trigger();
            if (form->isVisible())
                form->acCancel->trigger();
            // Read inside the handler, after the card has closed but while the form object still
            // exists; after the action returns there may be no form to ask.
            r.result = form->ExecResult;
            if (form->Question().HasId())
                r.id = form->Question().Id.ToInt();
        });
        EXPECT_TRUE(card->acAddQuestion->isEnabled());
        card->acAddQuestion->trigger();
        EXPECT_EQ(script.Count, 1) << "the question card was shown";
        r.messages = answers.Texts();
        return r;
    }

    // The hand-over on the question card: the box checked proposes the desired date.
    static void handOver(TComplQuestionEditorForm* form)
    {
        // click() acts as the user does and emits clicked, which setChecked() would not, so a
        // handler bound to the click runs as well.
        form->ExecutionCheckBox->click();
        // Phase 1 marks the handed-over question. The closing test follows the same field on to 2.
        EXPECT_EQ(form->Question().COMPL_QUESTION_FILLING_PHASE, 1);
        EXPECT_FALSE(form->DesiredExecuteDateEdit->text().trimmed().isEmpty()) << "the proposed date";
        EXPECT_NE(form->Question().DESIRED_CONSIDERATION_DATE, 0);
    }

    // A task given on the question from its main tasks list: the task card adds its first
    // executive on the executive card (the task is inserted first), links a ground through the
    // parent tasks linker (an earlier task on the question, under another manager) and is
    // accepted; without withGround no ground is linked. The task's key, or 0.
    int giveTask(TComplQuestionEditorForm* form, int* groundOut = nullptr, bool withGround = true)
    {
        // Three kinds of card are scripted here: the task card, and inside its handler the
        // executive card and then the linker. ground and task are captured by reference, so both
        // remain 0 if the matching step is not reached.
        int ground = 0;
        // Loads the lists and makes list 0 the current one. DoRecordAction works on the current
        // list, so the add at the end of this method opens a task card because of this choice.
        form->QueryData(nullptr, Variant(), nullptr, true);
        form->SetCurrentList(0);
        int task = 0;
        DialogScript<TTaskEditorForm> script([&](TTaskEditorForm* card) {
            {
                // The surrounding block limits the script's life to this one dialog, so it is gone
                // before the linker is scripted.
                DialogScript<TTaskPartEditorForm> executive([&](TTaskPartEditorForm* part) {
                    // The part refers to the task by key. This is checked inside the nested card
                    // because that is the moment at which the task must already have been
                    // inserted.
                    EXPECT_TRUE(card->Task().HasId()) << "the task is inserted before its first executive";
                    TTaskPartData& data = part->Data();
                    data.TASK_EXECUTIVE_ID.Key = Variant(keys_.executive);
                    data.TASK_EXECUTIVE_ID.SetValue(0, Variant(QStringLiteral("Відділ звернень")));
                    data.TASK_EXECUTIVE_ID.UpdateEditors(nullptr);
                    // The committed part is later looked up with TASK_PART_TYPE=0, the responsible
                    // executive.
                    data.EXECUTIVE_CLASS = 0;
                    part->acCommit->trigger();
                    if (part->isVisible()) {
                        ADD_FAILURE() << "the executive card stayed open";
                        part->acCancel->trigger();
                    }
                });
                RunBetweenActions(card, [&] { card->DoRecordAction(TDBActionClass(typeid(TDBFAddRecord)), nullptr); });
                EXPECT_EQ(executive.Count, 1) << "the executive card was shown";
            }
            // An ASSERT would return from the handler with the modal card still open. So the
            // failure is recorded, the card cancelled and the handler left, with task still 0 for
            // the caller's check.
            if (!card->Task().HasId()) {
                ADD_FAILURE() << "the task is inserted before its first executive";
                card->acCancel->trigger();
                return;
            }
            task = card->Task().Id.ToInt();
            EXPECT_EQ(card->ListQuery(0)->Query()->RecordCount(), 1);
            // A ground needs a second official's row, which exists in the seeded database. The
            // road on the default database passes false and skips this part.
            if (withGround) {
                ground = earlierTask(*card->Transaction, form);
                if (groundOut)
                    *groundOut = ground;
                // After this action the same add command works on the grounds, list 1, where
                // before it worked on the executives, list 0. Without it the add below would not
                // show the linker.
                card->acAdjustment->trigger();
                {
                    DialogScript<TParentTasksLinkerForm> linker([&](TParentTasksLinkerForm* grounds) {
                        TIBQuery* list = grounds->ListQuery();
                        // The loop leaves the query on the ground's row, so Eof afterwards means
                        // it was not offered. With tasks 10 and 12 listed and ground 12, it stops
                        // on the second row and Eof is false.
                        for (list->First(); !list->Eof(); list->Next())
                            if (list->FieldByName(QStringLiteral("TASK_ID")).Value().ToInt() == ground)
                                break;
                        EXPECT_FALSE(list->Eof()) << "the earlier task is offered";
                        // The query was moved directly, not by a click in the grid. The grid is
                        // brought to the same record before OK accepts the selection.
                        grounds->Grid->SyncCurrentRecord();
                        grounds->acCommit->trigger();
                        if (grounds->isVisible()) {
                            ADD_FAILURE() << "the linker stayed open";
                            grounds->acCancel->trigger();
                        }
                    });
                    RunBetweenActions(card, [&] { card->DoRecordAction(TDBActionClass(typeid(TDBFAddRecord)), nullptr); });
                    EXPECT_EQ(linker.Count, 1) << "the linker was shown";
                }
                EXPECT_EQ(card->ListQuery(1)->Query()->RecordCount(), 1) << "the ground is listed";
            }
            card->TaskContentMemo->setPlainText(QStringLiteral("Розглянути та доповісти"));
            card->acCommit->trigger();
            if (card->isVisible()) {
                ADD_FAILURE() << "the task card stayed open";
                card->acCancel->trigger();
            }
        });
        // Starts the chain above: the call returns once the task card has closed, with the handler
        // having run to its end.
        RunBetweenActions(form, [&] { form->DoRecordAction(TDBActionClass(typeid(TDBFAddRecord)), nullptr); });
        EXPECT_EQ(script.Count, 1) << "the task card was shown";
        return task;
    }

    // An earlier task on the stored question under another manager, in the cards' transaction,
    // to serve as a ground: the linker offers the tasks of the same question only. Given once
    // the new task is stored, so that the new one is the question's main task.
    int earlierTask(TIBTransaction& tr, TComplQuestionEditorForm* form)
    {
        // The appeal and the question are stored but not committed, so another transaction could
        // not see them. Being part of the cards' transaction also means that Cancel on the appeal
        // card takes the ground away with the rest. The values stand in the order of the
        // parameters: journal, appeal, question, official.
        return Scalar(tr,
                      QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:P1,NULL,:P2,:P3,NULL,1,"
                                     "TIMESTAMP '2026-05-04 11:00',:P4,NULL,'Попереднє',NULL,0,NULL,NULL,NULL,0,0,0)"),
                      {keys_.journal, form->Question().Complaint->Id.ToInt(), form->Question().Id.ToInt(), keys_.otherOfficial})
            .toInt();
    }

    // An appeal registered with a handed-over question, and the register of tasks shown beside
    // the appeals register.
    std::unique_ptr<TTasksAccForm> registerWithTaskAndOpenTasks()
    {
        // The question is handed over but giveTask is not called, so the register of tasks opens
        // empty. The two tests that use this method count on it: they expect one appeal, one
        // question and no task.
        registerAppeal([&](TComplaintEditorForm* card) { addQuestion(card, handOver, true); }, true);
        auto tasks = std::unique_ptr<TTasksAccForm>(
            CreateDBExtForm<TTasksAccForm>(nullptr, database_.get(), nullptr, false, nullptr));
        tasks->show();
        return tasks;
    }

    // Counts the seeded journal's appeals, whatever keys_.journal holds. A road in a journal of
    // its own has to look up the appeal by key.
    int appeals() { return count(QStringLiteral("SELECT COUNT(*) FROM RORADOZURO WHERE REG_JOURNAL_ID=:P1"), {kJournal}); }
    int reservations()
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM SYS_COMPL_NUMBER_RESERVING WHERE REG_JOURNAL_ID=:P1"), {kJournal});
    }
    int questions() { return count(QStringLiteral("SELECT COUNT(*) FROM COMPLAINT_QUESTIONS")); }
    // Counts by managing official over the whole table, so with several roads in one test the
    // numbers add up.
    int tasksOf(int official)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM TASKS WHERE TASK_OFFICIAL_ID = :P1"), {official});
    }

    // Members are destroyed in reverse order, so database_ goes before the folder that holds its
    // file, and the registry goes last. Keep this order when adding members.
    testsupport::TempRegistry registry_;
    testsupport::TempFolder folder_;
    std::unique_ptr<TIBDatabase> database_;
    QPointer<TComplaintAccountingForm> register_;
    // The handbook rows the cards pick.
    struct TKeys {
        // The defaults are the seeded rows. The road on the default database replaces these keys
        // with those it has made, except otherOfficial, which it leaves unused by giving its task
        // without a ground.
        int journal = kJournal, category = kCategory, status = kStatus, unit = kUnit, obtainType = kObtainType,
            official = kOfficial, question = kBaseQuestion, executive = kExecutive, otherOfficial = kOtherOfficial;
        int address = 0; // a geonym of the handbook, or none

    } keys_;
    // Copies taken by prepareSettings and written back by TearDown. A test may change the editors'
    // defaults after SetUp, as the closing test does, and they are still restored.
    TComplaintEditorDefaults savedAppeal_;
    TComplQuestionEditorDefaults savedQuestion_;
    bool savedConfirm_ = false, savedDateMask_ = false, savedTimeMask_ = false;
};

TEST_F(EndToEnd, AppealRegisteredWithAHandedOverQuestion)
{
    TQuestionRun question;
    const TAppealRun r = registerAppeal(
        [&](TComplaintEditorForm* card) { question = addQuestion(card, handOver, true); }, true);
    EXPECT_EQ(r.cards, 1);
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(question.result, 1);
    EXPECT_TRUE(question.messages.isEmpty()) << question.messages.join(u'|').toStdString();
    ASSERT_TRUE(question.id.isValid());
    ASSERT_TRUE(r.id.isValid());

    EXPECT_EQ(appeals(), 1);
    // The lambda ends its transaction as soon as the row is read, so nothing stays open during the
    // counts that follow.
    const QVariantList appeal = [&] {
        auto tr = StartTransaction(*database_);
        return FirstRow(*tr, QStringLiteral("SELECT COMPLAINT_NUM, EXTRACT(YEAR FROM COMPLAINT_DATE), REG_JOURNAL_ID "
                                            "FROM RORADOZURO WHERE COMPLAINT_ID=:P1"),
                        {r.id});
    }();
    ASSERT_EQ(appeal.size(), 3);
    EXPECT_GT(appeal[0].toInt(), 0) << "a number of its journal and year";
    // DefRegDate is 0, so the card registers the appeal now. The year is compared with the
    // server's and not with a constant, which keeps the test valid from year to year.
    EXPECT_EQ(appeal[1].toInt(), count(QStringLiteral("SELECT EXTRACT(YEAR FROM CURRENT_DATE) FROM RDB$DATABASE")));
    // Exactly one row with this journal, number and year: the number given is not shared with
    // another appeal.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RORADOZURO WHERE REG_JOURNAL_ID=:P1 AND COMPLAINT_NUM=:P2 AND "
                                   "EXTRACT(YEAR FROM COMPLAINT_DATE)=:P3"),
                    {kJournal, appeal[0], appeal[1]}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:P1 AND "
                                   "COMPL_QUESTION_FILLING_PHASE=1 AND FIRST_OFFICIAL_ID=:P2 AND "
                                   "DESIRED_CONSIDERATION_DATE IS NOT NULL AND QUESTION_ID=:P3"),
                    {r.id, kOfficial, kBaseQuestion}),
              1)
        << "one handed-over question";
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(reservations(), 0) << "no reservation left";
    ASSERT_TRUE(register_);
    EXPECT_EQ(register_->AppealsQuery->Query()->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger(), r.id.toInt())
        << "the register stands on the new appeal";
}

// The data analysis of the appeals list and of the task list, as the client registers it: the
// command is enabled, the parameters come first, then the preview counts the register's rows (the
// questions of the current appeal among them).
TEST_F(EndToEnd, TheRegistersAnalyseTheirLists)
{
    const std::unique_ptr<TTasksAccForm> tasks = registerWithTaskAndOpenTasks();
    ASSERT_TRUE(register_);
    for (TDBExtGrid* grid : {register_->RoradozuroGrid, register_->QuestionsGrid, tasks->TasksGrid}) {
        TDBGDataAggregateAction action;
        action.UpdateTarget(grid);
        EXPECT_TRUE(action.isEnabled()) << grid->objectName().toStdString();
        // Both scripts are in place before ExecuteTarget, because the parameters and the preview
        // are shown one after the other within that single call.
        DialogScript<TAggregateParamsForm> params([](TAggregateParamsForm* d) { d->acCommit->trigger(); });
        std::vector<int> counts;
        DialogScript<TAggregatePreviewForm> preview([&](TAggregatePreviewForm* f) {
            counts.push_back(f->AggregatesQuery()->FieldByName(QStringLiteral("AGGR_0")).AsInteger());
            f->acClose->trigger();
        });
        action.ExecuteTarget(grid);
        EXPECT_EQ(params.Count, 1);
        // The vector checks two things at once. A preview that did not open gives {}, one that
        // opened twice gives two entries, and both differ from {1} for appeals and questions or
        // {0} for the empty task list.
        EXPECT_EQ(counts, std::vector<int>{grid == tasks->TasksGrid ? 0 : 1})
            << grid->objectName().toStdString();
    }
}

// The data export of the appeals list, the questions list and the task list, as the client
// registers it: the command is enabled and the dialog writes each list's rows (the questions
// list its question, by its own statement).
TEST_F(EndToEnd, TheRegistersExportTheirLists)
{
    const std::unique_ptr<TTasksAccForm> tasks = registerWithTaskAndOpenTasks();
    ASSERT_TRUE(register_);
    for (TDBExtGrid* grid : {register_->RoradozuroGrid, register_->QuestionsGrid, tasks->TasksGrid}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        TDBGDataExportAction action;
        // Sets the action's enabled state for this grid; read without it, isEnabled would say
        // nothing about the grid.
        action.UpdateTarget(grid);
        EXPECT_TRUE(action.isEnabled());
        // The grid's object name makes the file name, so each list writes its own workbook in the
        // test's folder and a file left by the previous list cannot satisfy the check.
        const QString file = folder_.file(grid->objectName() + QStringLiteral(".xlsx"));
        DialogScript<TDataExportSettingsForm> dialog([&](TDataExportSettingsForm* d) {
            // Keeps the dialog from opening the finished file in another program during the test.
            d->OpenAfterExportBox->setChecked(false);
            d->FileNameEdit->setText(file);
            EXPECT_TRUE(d->acExportExecute());
        });
        action.ExecuteTarget(grid);
        EXPECT_EQ(dialog.Count, 1);
        ASSERT_TRUE(QFileInfo::exists(file));
        // Four lines above the records.
        EXPECT_EQ(testsupport::PythonOnFile(QStringLiteral("import sys, openpyxl\nprint(openpyxl.load_workbook(sys.argv[1]).active.max_row)"),
                                            file),
                  QString::number(grid == tasks->TasksGrid ? 4 : 5));
    }
}

// A journal added in the journals' handbook through its editor (the handbook's transaction,
// committed after OK), an appeal registered in it with a handed-over question, and the group
// closing that a user with full rights is offered on the card; the own organisation's form opens
// by its window code.
TEST_F(EndToEnd, AJournalMadeInItsEditorTakesAnAppealWhoseQuestionsCanBeClosed)
{
    const int journal = makeJournal();
    ASSERT_NE(journal, 0);
    // Replaces the journal SetUp stored. It has to come before registerAppeal, since the register
    // picks its journal when it is created.
    lastJournal(journal);

    TQuestionRun question;
    bool closingOffered = false;
    const TAppealRun r = registerAppeal(
        [&](TComplaintEditorForm* card) {
            question = addQuestion(card, handOver, true);
            // Read while the appeal card is open and after the question exists; once
            // registerAppeal returns, the card is gone.
            closingOffered = card->acGroupQuestionsClose->isEnabled();
        },
        true);
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(question.result, 1);
    EXPECT_TRUE(closingOffered);
    ASSERT_TRUE(r.id.isValid());
    // Fetches the journal's key through count, so an appeal that was not committed gives 0 and
    // fails against the journal.
    EXPECT_EQ(count(QStringLiteral("SELECT REG_JOURNAL_ID FROM RORADOZURO WHERE COMPLAINT_ID=:P1"), {r.id}), journal);

    // The dispatcher knows the own organisation's form; here it is made on the test's database.
    EXPECT_TRUE(IsWindowRegistered(wcDepartmentInfo));
    QPointer<TDepartmentInfoForm> own = CreateDBExtForm<TDepartmentInfoForm>(nullptr, database_.get(), nullptr);
    own->show();
    EXPECT_EQ(own->windowTitle(), QStringLiteral("Власна організація"));
    own->acCancel->trigger();
    formtest::ProcessReleases();
}

// The same road on the database a fresh machine starts with, as the client makes it and logs in
// to it: every handbook row the registration picks is made in its handbook's window through its
// editor, as its user makes it there.
class EndToEndOnADefaultDatabase : public EndToEnd {
protected:
    // Replaces the base SetUp without calling it. No rows are seeded and no journal is stored, so
    // the test has to make its rows and call lastJournal before it opens the register.
    void SetUp() override
    {
        RegisterApplicationWindows();
        const QString path = folder_.file(QStringLiteral("Database/roradozuro.fdb"));
        ASSERT_TRUE(db::EnsureDefaultDatabase(path));
        // Connects without signing in a user. The account is registered by the procedure below,
        // through the name of the account the test runs under.
        database_ = ConnectWithoutUser(path);
        // The running account, the database's first user, is registered as the client registers it.
        const passwd* pw = getpwuid(geteuid());
        // getpwuid returns null when the account has no entry, and pw_name is read a few lines
        // further on.
        ASSERT_TRUE(pw);
        auto tr = StartTransaction(*database_);
        const QVariantList registered = FirstRow(
            *tr, QStringLiteral("SELECT * FROM SYS$INSERTCONNECTION(:COMPUTERNAME,:OSSESSIONID,:OSUSERNAME,:APPNAME)"),
            {QStringLiteral("host"), 1, QString::fromLocal8Bit(pw->pw_name), QStringLiteral("roradozuro")});
        // Committed before the check, so the windows, which use transactions of their own, find
        // the connection registered.
        tr->Commit();
        // value(1) yields an empty QVariant if the procedure returned fewer columns, so a short
        // row fails the comparison and does not crash.
        ASSERT_EQ(registered.value(1).toInt(), 1);
        prepareSettings();
    }

    // One record added in an open window by its add action through the editor the window shows;
    // the editor is filled by fill and accepted. Nothing is asked on the way but the question
    // given, answered yes.
    template <class TEditor>
    void add(QAction* action, const std::function<void(TEditor*)>& fill, const QString& asked = {})
    {
        // The answerer says yes to whatever is asked, and the check at the end compares the texts
        // with what was expected. A question too many, a different one or a missing one fails
        // there.
        ModalAnswerer answers(QStringLiteral("Так"));
        DialogScript<TEditor> editor([&](TEditor* e) {
            fill(e);
            e->acCommit->trigger();
            if (e->isVisible())
                e->acCancel->trigger();
        });
        TDBFCustomAction::UpdateAll();
        // Leaves add alone, not the calling method. The caller then reads whatever record its list
        // stands on, and an empty list gives key 0 to the test.
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        EXPECT_EQ(editor.Count, 1);
        EXPECT_EQ(answers.Texts(), asked.isEmpty() ? QStringList() : QStringList{asked});
    }

    // A record of one kind of the data by categories, added in the kind's own category; its key.
    template <class TEditor>
    int addByCategory(int kind, const std::function<void(TEditor*)>& fill, const QString& asked = {})
    {
        QPointer<TCategoryItemsForm> form =
            CreateDBExtForm<TCategoryItemsForm>(nullptr, database_.get(), nullptr, false, nullptr);
        EXPECT_TRUE(form);
        // ASSERT macros return without a value and do not compile in a method that returns int. So
        // EXPECT records the failure and 0 tells the test that no row was made.
        if (!form)
            return 0;
        form->show();
        // Selects the node whose Id equals kind before adding, since the category decides which
        // editor the add action shows. The test uses 1 for the official, 2 for the executive, 4
        // for the administrative unit and 5 for the question.
        for (TDBTreeNode* node : form->CategoriesTree->Items())
            if (node->Id == Variant(kind))
                form->CategoriesTree->SetSelected(node);
        add<TEditor>(form->acAddRecord, fill, asked);
        Variant id;
        // The key is taken from the grid before the form is closed. An empty or null value becomes
        // 0 below, which the test rejects.
        form->ListGrid->GetRecordId(id);
        form->close();
        delete form.data();
        formtest::ProcessReleases();
        return id.IsEmptyOrNull() ? 0 : id.ToInt();
    }

    // A record added in a list handbook; its key.
    template <class TEditor>
    int addInList(TWindowCode code, const std::function<void(TEditor*)>& fill)
    {
        // The window code decides which handbook this shared form shows, so TEditor has to be the
        // editor of that handbook; with another type the script would not meet its dialog and
        // Count would stay 0.
        QPointer<TSimpleListHandbooks> form =
            CreateDBExtForm<TSimpleListHandbooks>(code, nullptr, database_.get(), nullptr, false, nullptr);
        EXPECT_TRUE(form);
        if (!form)
            return 0;
        form->show();
        add<TEditor>(form->acAddRecord, fill);
        const int id = form->GetCurrentRecordId();
        form->close();
        delete form.data();
        formtest::ProcessReleases();
        return id;
    }
};

// The order of the steps matters: the unit and the address type come before the geonym that refers
// to them, and the rows and the journal before the appeal that picks them.
TEST_F(EndToEndOnADefaultDatabase, HandbookRowsMadeInTheirWindowsServeAnAppealWithAQuestionAndATask)
{
    const QString start = QStringLiteral("01.01.2024");
    keys_.official = addByCategory<TOfficialEditorForm>(1, [&](TOfficialEditorForm* e) {
        e->CodeEdit->setText(QStringLiteral("НП1"));
        e->LastnameEdit->setText(QStringLiteral("Голова"));
        e->FirstnameEdit->setText(QStringLiteral("Петро"));
        e->MiddlenameEdit->setText(QStringLiteral("Петрович"));
        e->StartTermEdit->setText(start);
    });
    keys_.executive = addByCategory<TExecutiveEditorForm>(2, [&](TExecutiveEditorForm* e) {
        e->CodeEdit->setText(QStringLiteral("В1"));
        e->NameEdit->setText(QStringLiteral("Відділ звернень"));
        e->StartTermEdit->setText(start);
    });
    // The population is left empty on purpose, so the editor asks for confirmation. The text has
    // to match word for word, since add compares it with the messages met.
    keys_.unit = addByCategory<TAdminUnitEditorForm>(4, [&](TAdminUnitEditorForm* e) {
        e->CodeEdit->setText(QStringLiteral("01"));
        e->NameEdit->setText(QStringLiteral("Шевченківський район"));
        e->StartTermEdit->setText(start);
    }, QStringLiteral("Не визначено населення адміністративної одиниці. Ви дійсно бажаєте внести ці дані?"));
    keys_.question = addByCategory<TQuestionEditorForm>(5, [&](TQuestionEditorForm* e) {
        e->CodeEdit->setText(QStringLiteral("01.1"));
        e->ContentEdit->setText(QStringLiteral("Благоустрій"));
        e->StartTermEdit->setText(start);
    });
    keys_.status = addInList<TDeclarantCategoryEditorForm>(wcDeclarantSocialStatuses, [&](TDeclarantCategoryEditorForm* e) {
        e->FullNameEdit->setText(QStringLiteral("Робітник"));
        e->ShortNameEdit->setText(QStringLiteral("роб."));
        e->CodeEdit->setText(QStringLiteral("Р1"));
    });
    keys_.category = addInList<TDeclarantCategoryEditorForm>(wcDeclarantCategories, [&](TDeclarantCategoryEditorForm* e) {
        e->FullNameEdit->setText(QStringLiteral("Пенсіонер"));
        e->ShortNameEdit->setText(QStringLiteral("пенс."));
        e->CodeEdit->setText(QStringLiteral("П1"));
        e->StartTermEdit->setText(start);
    });
    keys_.obtainType = addInList<TObtainTypeEditorForm>(wcObtainingTypes, [](TObtainTypeEditorForm* e) {
        e->TypeNameEdit->setText(QStringLiteral("Поштою"));
        e->TypeCodeEdit->setText(QStringLiteral("П"));
        e->WrittenBox->setChecked(true);
    });
    // A geonym of the handbook, of a type made in the types' handbook.
    const int street = addInList<TAddressTypeEditorForm>(wcAddressTypes, [](TAddressTypeEditorForm* e) {
        e->FullNameEdit->setText(QStringLiteral("вулиця"));
        e->ShortNameEdit->setText(QStringLiteral("вул."));
    });
    // The geonym below is given this key as its type, so going on with 0 would fail further from
    // the cause.
    ASSERT_NE(street, 0);
    {
        QPointer<TAddressesHBForm> geonyms =
            CreateDBExtForm<TAddressesHBForm>(nullptr, database_.get(), nullptr, false, nullptr);
        ASSERT_TRUE(geonyms);
        geonyms->show();
        add<TAddressEditorForm>(geonyms->acAddRecord, [&](TAddressEditorForm* e) {
            e->AddressEdit->setText(QStringLiteral("Хрещатик"));
            // The keys are set without the pickers. The method that follows a choice in the type's
            // picker is therefore called by hand, so that the editor takes notice of the new type.
            e->AdminUnitEdit->Data()->Key = Variant(keys_.unit);
            e->TypeEdit->Data()->Key = Variant(street);
            e->TypeEditAfterSelectData();
        });
        geonyms->close();
        delete geonyms.data();
        formtest::ProcessReleases();
    }
    // Read from the database by name, type and unit and not from the window. This also shows that
    // the geonym was committed with both references; without such a row the result is 0 and the
    // loop below stops the test.
    keys_.address = count(QStringLiteral("SELECT ADDRESS_ID FROM ADDRESSES WHERE ADDRESS_NAME='Хрещатик' AND "
                                         "ADDRESS_TYPE_ID=:P1 AND ADMIN_UNIT_ID=:P2"),
                          {street, keys_.unit});
    // The failure message gives the index in this list: "row 3", for example, is the
    // administrative unit.
    const std::vector<int> made{keys_.address, keys_.official, keys_.executive, keys_.unit, keys_.question,
                                keys_.status, keys_.category, keys_.obtainType};
    for (std::size_t i = 0; i < made.size(); ++i)
        ASSERT_NE(made[i], 0) << "row " << i << " made, the window standing on it";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CITIZEN_PICKUPS WHERE CITIZEN_PICKUP_ID=:P1 AND LASTNAME='Голова'"),
                    {keys_.official}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM EXECUTIVES WHERE EXECUTIVE_ID=:P1"), {keys_.executive}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM QUESTIONS WHERE QUESTION_ID=:P1"), {keys_.question}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ADMINISTRATIVE_UNITS WHERE ADMIN_UNIT_ID=:P1"), {keys_.unit}), 1);

    const int journal = makeJournal();
    ASSERT_NE(journal, 0);
    lastJournal(journal);

    int task = 0;
    bool closingOffered = false;
    TQuestionRun question;
    // Three levels deep: the appeal card holds the question card, which holds the task card. The
    // question is handed over before the task is given, as on the other roads with a task.
    const TAppealRun r = registerAppeal(
        [&](TComplaintEditorForm* card) {
            question = addQuestion(
                card,
                [&](TComplQuestionEditorForm* form) {
                    handOver(form);
                    task = giveTask(form, nullptr, false);
                },
                true);
            closingOffered = card->acGroupQuestionsClose->isEnabled();
        },
        true);
    EXPECT_EQ(r.cards, 1);
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(question.result, 1) << question.messages.join(u'|').toStdString();
    EXPECT_TRUE(closingOffered) << "group closing on the appeal card";
    ASSERT_TRUE(r.id.isValid());
    ASSERT_NE(task, 0);
    // Compares each key chosen on the appeal card in one statement, so a lookup that lost its
    // value on the way gives 0 rows.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RORADOZURO WHERE COMPLAINT_ID=:P1 AND REG_JOURNAL_ID=:P2 AND "
                                   "ADMIN_UNIT_ID=:P3 AND DECLARANT_CATEGORY_ID=:P4 AND DECLARANT_SOCIAL_STATUS_ID=:P5 AND OBTAIN_TYPE_ID=:P6 "
                                   "AND ADDRESS_ID=:P7"),
                    {r.id, journal, keys_.unit, keys_.category, keys_.status, keys_.obtainType, keys_.address}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:P1 AND QUESTION_ID=:P2 AND "
                                   "FIRST_OFFICIAL_ID=:P3"),
                    {r.id, keys_.question, keys_.official}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TASK_PARTS WHERE TASK_ID=:P1 AND EXECUTIVE_ID=:P2"),
                    {task, keys_.executive}),
              1);
}

TEST_F(EndToEnd, CancelOnTheQuestionCardKeepsNoQuestionAndOnTheAppealCardNothing)
{
    TQuestionRun question;
    // Starts at -1 so that a handler that did not run is not mistaken for a count of 0.
    int kept = -1;
    registerAppeal(
        [&](TComplaintEditorForm* card) {
            question = addQuestion(card, handOver, false);
            // Read through the card's own transaction while the card is open: the appeal is not
            // committed yet, and count would find nothing whether or not the cancelled question
            // had been taken back.
            kept = Scalar(*card->LocalDataModule->GetTransaction(),
                          QStringLiteral("SELECT COUNT(*) FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:P1"),
                          {card->WorkingRecord().Id.ToInt()})
                       .toInt();
        },
        true);
    EXPECT_EQ(question.result, 2);
    EXPECT_EQ(kept, 0) << "the cancelled question card keeps no question";
    EXPECT_EQ(questions(), 0);

    // The second run reverses the buttons: the question is accepted and the appeal cancelled, so
    // the question has to disappear with the appeal's transaction.
    const TAppealRun r = registerAppeal(
        [&](TComplaintEditorForm* card) { question = addQuestion(card, handOver, true); }, false);
    EXPECT_EQ(question.result, 1);
    // Counts over both runs. The first appeal is therefore expected to be absent as well: its one
    // question was cancelled, and it is not stored although that run pressed OK.
    EXPECT_EQ(appeals(), 0) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(questions(), 0);
    EXPECT_EQ(reservations(), 0);
}

// The clerk opens a question already stored again and fills in only its additional property:
// what the question card accepted is committed with the appeal, not taken back with the
// question card's savepoint as an unchanged question.
TEST_F(EndToEnd, APropertyAloneTypedInAStoredQuestionIsCommittedWithTheAppeal)
{
    int link = 0;
    {
        auto tr = StartTransaction(*database_);
        // The property is bound to the journal and committed before the register opens, so the
        // question card finds it when it builds its page of properties.
        link = proptest::BindTextProperty(*tr, kJournal, 2, QStringLiteral("ЕП"));
        tr->Commit();
    }
    QVariant questionId;
    int edited = 0;
    const TAppealRun r = registerAppeal(
        [&](TComplaintEditorForm* card) {
            questionId = addQuestion(card, handOver, true).id;
            // A second script for the same kind of card. The one inside addQuestion ended with
            // that call, so this handler receives the reopened card.
            DialogScript<TComplQuestionEditorForm> script([&](TComplQuestionEditorForm* form) {
                proptest::TypeIntoProperty(form->QuestionPages, form->AddPropertiesSheet,
                                           form->findChild<TAddPropertiesEditFrame*>(), link, QStringLiteral("A12"));
                // The shortcut goes to the widget that has the focus, so the card is accepted
                // while the property's editor may still hold the typed value. Triggering acCommit
                // directly would not cover that path.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
                EXPECT_FALSE(form->isVisible()) << "the question card stayed open";
            });
            card->acEditQuestion->trigger();
            edited = script.Count;
        },
        true);
    EXPECT_EQ(edited, 1);
    ASSERT_TRUE(questionId.isValid()) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(write(QStringLiteral("SELECT STRING_DATA FROM ADD_PROPERTIES WHERE ADD_PROPERTY_LINK_ID=:P1 AND "
                                   "ADD_PROPERTY_OBJECT_ID=:P2"),
                    {link, questionId})
                  .toString(),
              QStringLiteral("A12"))
        << r.messages.join(u'|').toStdString();
}

TEST_F(EndToEnd, TaskGivenOnTheQuestionIsCommittedWithItsExecutiveAndLinks)
{
    // The order counts: both runs share one database, and the cancelled run is checked against
    // what the first one left. After it the totals must still be 1 and not 2.
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "appeal card OK" : "appeal card Cancel");
        int task = 0;
        int ground = 0;
        QVariant questionId;
        const TAppealRun r = registerAppeal(
            [&](TComplaintEditorForm* card) {
                const TQuestionRun q = addQuestion(
                    card,
                    [&](TComplQuestionEditorForm* form) {
                        handOver(form);
                        task = giveTask(form, &ground);
                        // Giving a task alters no field of the question itself, yet the question
                        // has to count as changed so that its card's work is kept and not rolled
                        // back with the savepoint.
                        EXPECT_TRUE(form->Question().Changed);
                    },
                    true);
                questionId = q.id;
                EXPECT_EQ(q.result, 1) << q.messages.join(u'|').toStdString();
            },
            commit);
        EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
        ASSERT_NE(task, 0);
        if (!commit) {
            EXPECT_EQ(appeals(), 1) << "only the first road's appeal";
            EXPECT_EQ(tasksOf(kOfficial), 1) << "only the first road's task";
            EXPECT_EQ(tasksOf(kOtherOfficial), 1) << "only the first road's ground";
            // The cancelled run's task had a key while its card was open, so links and parts can
            // be searched by it; none may be left.
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE CHILD_TASK_ID=:P1"), {task}), 0);
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TASK_PARTS WHERE TASK_ID=:P1"), {task}), 0);
            continue;
        }
        EXPECT_EQ(tasksOf(kOfficial), 1);
        EXPECT_EQ(tasksOf(kOtherOfficial), 1) << "the ground";
        // The same statement shape is used for the three links of the task: 104 to the appeal, 105
        // to the question and 202 to the ground. The last two also check which parent the link
        // names.
        const QString links = QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE CHILD_TASK_ID=:P1 AND LINK_TYPE=:P2");
        EXPECT_EQ(count(links, {task, 104}), 1) << "the appeal";
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE CHILD_TASK_ID=:P1 AND LINK_TYPE=105 AND "
                                       "PARENT_COMPL_QUESTION_ID=:P2"),
                        {task, questionId}),
                  1)
            << "the question";
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE CHILD_TASK_ID=:P1 AND LINK_TYPE=202 AND "
                                       "PARENT_TASK_ID=:P2"),
                        {task, ground}),
                  1)
            << "the ground";
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TASK_PARTS WHERE TASK_ID=:P1 AND EXECUTIVE_ID=:P2 AND "
                                       "TASK_PART_TYPE=0"),
                        {task, kExecutive}),
                  1)
            << "the executive, responsible";
        EXPECT_EQ(write(QStringLiteral("SELECT TASK_CONTENT FROM TASKS WHERE TASK_ID=:P1"), {task}).toString(),
                  QStringLiteral("Розглянути та доповісти"));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TASKS WHERE TASK_ID=:P1 AND TASK_OFFICIAL_ID=:P2"),
                        {task, kOfficial}),
                  1)
            << "the question's first official manages it";
    }
}

TEST_F(EndToEnd, StageChangedAsExecutiveWithAnAnswerIsCommitted)
{
    int task = 0;
    int editors = 0;
    registerAppeal(
        [&](TComplaintEditorForm* card) {
            const TQuestionRun q = addQuestion(
                card,
                [&](TComplQuestionEditorForm* form) {
                    handOver(form);
                    task = giveTask(form);
                    // Reloads the lists with the new task as the current one. Focus and list 1
                    // then point the card at the executives of that task, whose stage is to be
                    // changed.
                    form->QueryData(nullptr, Variant(task), nullptr, true);
                    form->MainExecutivesGrid->setFocus();
                    form->SetCurrentList(1);
                    // A failed ASSERT leaves just this callback; addQuestion then closes the
                    // question card, so the road still ends.
                    ASSERT_TRUE(form->ChangeStateAllowed(form->acChangeStageAsExecutive));
                    DialogScript<TTaskStageEditorForm> editor([&](TTaskStageEditorForm* stage) {
                        ++editors;
                        stage->ResolutionMemo->setPlainText(QStringLiteral("Взято в роботу"));
                        {
                            // The answer is added from inside the stage editor and before its OK,
                            // so that accepting the stage stores the document and its link
                            // together with the new stage.
                            DialogScript<TTaskDocumentEditorForm> answer([](TTaskDocumentEditorForm* document) {
                                document->DocTypeBox->setCurrentIndex(tdtDraftAnswer);
                                document->ContentMemo->setPlainText(QStringLiteral("Відповідь заявнику"));
                                document->acCommit->trigger();
                            });
                            RunBetweenActions(stage, [&] {
                                stage->DoRecordAction(TDBActionClass(typeid(TDBFAddRecord)), nullptr);
                            });
                            EXPECT_EQ(answer.Count, 1);
                        }
                        stage->acCommit->trigger();
                        if (stage->isVisible()) {
                            ADD_FAILURE() << "the stage editor stayed open";
                            stage->acCancel->trigger();
                        }
                    });
                    form->ChangeStateExecute(form->acChangeStageAsExecutive);
                },
                true);
            EXPECT_EQ(q.result, 1) << q.messages.join(u'|').toStdString();
        },
        true);
    EXPECT_EQ(editors, 1);
    ASSERT_NE(task, 0);
    // The number of parts is the measure for the next two checks: one part means one stage row and
    // one answer link.
    const int parts = count(QStringLiteral("SELECT COUNT(*) FROM TASK_PARTS WHERE TASK_ID=:P1"), {task});
    EXPECT_EQ(parts, 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TASK_STAGES WHERE TASK_ID=:P1"), {task}), parts)
        << "one stage row per part, committed";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE LINK_TYPE=301 AND CHILD_TASK_ID=:P1"), {task}), parts)
        << "one answer link per part";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TASK_DOCUMENTS WHERE TASK_DOCUMENT_CONTENT='Відповідь заявнику'")),
              1);
}

// A question closed on its card while its task is open: the card asks, the stage editor cancels
// the task's part as its manager, and the appeal card's OK commits the closed question with the
// cancelled task.
TEST_F(EndToEnd, ClosingAQuestionWithItsOpenTaskCancelsTheTaskAndCommitsBoth)
{
    write(QStringLiteral("INSERT INTO COMPL_CONTROL_TYPES (COMPL_CONTROL_TYPE_CODE, COMPL_CONTROL_TYPE_NAME) VALUES "
                         "('НП', 'Вивчено на місці')"));
    write(QStringLiteral("INSERT INTO CONSIDERATION_RESULTS (CONSIDERATION_RESULT_CODE, CONSIDERATION_RESULT_NAME) VALUES "
                         "('НП', 'Вирішено')"));
    // Set after SetUp has saved the old defaults and before the question card opens. The code
    // matches the two rows inserted above, so closing finds a control type and a result without
    // the test picking them.
    auto& defaults = GetApplicationSettings().EditorsSettings.ComplQuestionsEditor;
    defaults.DefControlType = QStringLiteral("НП");
    defaults.DefConsiderationResult = QStringLiteral("НП");
    int task = 0, editors = 0;
    TQuestionRun q;
    const TAppealRun r = registerAppeal(
        [&](TComplaintEditorForm* card) {
            q = addQuestion(
                card,
                [&](TComplQuestionEditorForm* form) {
                    handOver(form);
                    task = giveTask(form, nullptr, false);
                    ASSERT_TRUE(form->SelectQuestionPage(TComplQuestionEditorForm::kResultsPage));
                    // Has to be a named object that lives through the click: it accepts the stage
                    // editor that opens while click() is running.
                    const tasktest::TAcceptedStageEditor editor;
                    form->MainCloseCheckBox->click();
                    editors = editor.Count();
                    // The box stays checked only if closing went through; the count above shows
                    // that the stage editor was really part of it.
                    EXPECT_TRUE(form->MainCloseCheckBox->isChecked());
                },
                true, QStringLiteral("Так"));
        },
        true, QStringLiteral("Так"));
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(q.result, 1);
    // Both cards' answers wait for boxes: whichever came first took the question.
    EXPECT_EQ(q.messages + r.messages, QStringList{tasktest::UnclosedOwnTasksQuestion()});
    ASSERT_NE(task, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TASK_PARTS WHERE TASK_ID=:P1 AND TASK_STAGE_TYPE=6"), {task}), 1)
        << "the part cancelled, committed";
    // The phase moves from 1, set by the hand-over, to 2 for the closed question. Together with
    // the check above this shows that one OK committed both.
    EXPECT_EQ(count(QStringLiteral("SELECT COMPL_QUESTION_FILLING_PHASE FROM COMPLAINT_QUESTIONS WHERE "
                                   "COMPL_QUESTION_ID=:P1"),
                    {q.id}),
              2);
}

} // namespace
