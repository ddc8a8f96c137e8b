// The stage editor over a schema database, in the test's transaction as a register gives it:
// captions of its modes, the stages it offers, the term edits, the store before the first
// answer and the rewrite at acceptance, the answers added, edited and removed for every part,
// and every way of closing without OK leaving no row behind.
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbesr.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/Format.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Csr.h"
#include "shell/Taskstagesmap.h"
#include "shell/Windowdispatcher.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/CutCells.h"
#include "support/DialogScript.h"
#include "support/DiscardCases.h"
#include "support/FormTestSupport.h"
#include "support/JournalRights.h"
#include "support/ModalAnswerer.h"
#include "support/TaskTestData.h"
#include "tasks/stages/Cesr.h"
#include "tasks/stages/TaskDocumentEditorForm.h"
#include "tasks/stages/TaskStageAnswers.h"
#include "tasks/stages/TaskStageEditorForm.h"
#include "tasks/stages/TaskStagesWindows.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QAction>
#include <QMenu>

using namespace tasktest;

namespace {

class TaskStageEditor : public TaskSchemaTest {
protected:
    void SetUp() override
    {
        TaskSchemaTest::SetUp();
        RegisterTaskStagesWindows();
        dateMask_ = GetApplicationSettings().DateMaskedEdit;
        GetApplicationSettings().DateMaskedEdit = false;
        unconfirmed_.WithoutDeleteConfirmation();
        task_ = AddTask(*tr_, journal_, official_);
        partA_ = AddPart(*tr_, task_, executive_);
        partB_ = AddPart(*tr_, task_, AddExecutive(*tr_, QStringLiteral("Відділ освіти")));
    }
    void TearDown() override
    {
        GetApplicationSettings().DateMaskedEdit = dateMask_;
        unconfirmed_.End();
        ShowTaskDocumentEditor.Register({});
        ShowTaskStageEditor.Register({});
        formtest::ProcessReleases();
        TaskSchemaTest::TearDown();
    }

    // A change of both parts of the task as their executive, prepared as a register would.
    void prepare(TTaskStageData& data, bool asExecutive = true)
    {
        data.FAsExecutive = asExecutive;
        data.FStagesMap = asExecutive ? 0x0E : 0x60;
        data.FStageType = asExecutive ? 1 : 5;
        data.FExecutiveClass = 0;
        data.FActor.Key = Variant(executive_);
        data.FActor.SetValue(0, Variant(QStringLiteral("Відділ звернень")));
        data.FTaskIds = QStringLiteral("%1,%1").arg(task_);
        data.FTaskPartIds = QStringLiteral("%1,%2").arg(partA_).arg(partB_);
        data.FRegJournalIds = QStringLiteral("%1,%1").arg(journal_);
    }

    // The executive's stored stage "В роботі" of the first part, opened for editing.
    void prepareStored(TTaskStageData& data, int stage)
    {
        prepare(data);
        data.FTaskIds = QString::number(task_);
        data.FTaskPartIds = QString::number(partA_);
        data.Id = Variant(stage);
        data.FStageType = 1;
        data.FStageDate = EncodeDate(2027, 3, 10) + EncodeTime(10, 15, 0, 0);
    }

    TTaskStageEditorForm* make(TTaskStageData& data)
    {
        return CreateDBExtForm<TTaskStageEditorForm>(data, nullptr, database_.get(), tr_.get());
    }
    static void act(TTaskStageEditorForm* form, TDBActionClass actionClass)
    {
        try {
            RunBetweenActions(form, [&] { form->DoRecordAction(actionClass, nullptr); });
        } catch (const std::exception& e) {
            ADD_FAILURE() << actionClass.name() << ": " << ErrorMessage(e).toStdString();
        }
    }
    static QStringList items(const TTaskStageEditorForm* form)
    {
        QStringList texts;
        for (int i = 0; i < form->StageBox->count(); ++i)
            texts << form->StageBox->itemText(i);
        return texts;
    }
    int count(const QString& sql) { return dbtest::Scalar(*tr_, sql, {task_}).toInt(); }
    int stageRows() { return StageRows(*tr_, task_); }
    int links() { return count(QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE LINK_TYPE = 301 AND CHILD_TASK_ID = :P1")); }
    int documents()
    {
        return dbtest::Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM TASK_DOCUMENTS WHERE TASK_DOCUMENT_CONTENT "
                                                   "STARTING WITH 'Відповідь на доручення'"))
            .toInt();
    }

    // The answer the user enters in the document editor that the next add opens.
    static std::unique_ptr<DialogScript<TTaskDocumentEditorForm>> answerWith(const QString& content)
    {
        return std::make_unique<DialogScript<TTaskDocumentEditorForm>>([content](TTaskDocumentEditorForm* form) {
            form->DocTypeBox->setCurrentIndex(tdtDraftAnswer);
            form->ContentMemo->setPlainText(content);
            form->acCommit->trigger();
        });
    }

    int task_ = 0, partA_ = 0, partB_ = 0;
    bool dateMask_ = true;
    testsupport::TCollectedDatabaseErrors unconfirmed_;  // deletions go without the question
};

TEST_F(TaskStageEditor, ModesAndCaptions)
{
    struct Case {
        const char* name;
        bool stored, readOnly, asExecutive;
        QString actor;
        QString caption;
    };
    const Case cases[] = {
        {"new as executive", false, false, true, {}, Cesr::_strTaskStageAddAsExecutive},
        {"new as manager", false, false, false, QStringLiteral("Голова"),
         Cesr::_strTaskStageAddAsManager.toString() + QStringLiteral(": Голова")},
        {"blank actor name", false, false, true, QStringLiteral("  "), Cesr::_strTaskStageAddAsExecutive},
        {"edit as executive", true, false, true, {}, Cesr::_strTaskStageEditAsExecutive},
        {"edit as manager", true, false, false, {}, Cesr::_strTaskStageEditAsManager},
        {"view", true, true, false, {}, Cesr::_strTaskStageView},
    };
    const int stored = AddStage(*tr_, task_, partA_, 1, true);
    for (const Case& c : cases) {
        TTaskStageData data;
        prepare(data, c.asExecutive);
        data.FActor.SetValue(0, c.actor.isNull() ? Variant() : Variant(c.actor));
        if (c.actor.isNull())
            data.FActor.Clear(false);
        if (c.stored) {
            data.Id = Variant(stored);
            data.FStageType = 1;
            data.FStageDate = Now();
            data.ReadOnly = c.readOnly;
            data.SaveOriginal();
        }
        TTaskStageEditorForm* form = make(data);
        EXPECT_EQ(form->windowTitle(), c.caption) << c.name;
        EXPECT_EQ(form->acCommit->isVisible(), !c.readOnly) << c.name;
        EXPECT_EQ(form->acCommit->property("HelpContext").toInt(), 999) << c.name;
        EXPECT_EQ(form->ResolutionMemo->isReadOnly(), c.readOnly) << c.name;
        EXPECT_EQ(form->StageDateEdit->isReadOnly(), c.readOnly) << c.name;
        EXPECT_EQ(form->SupportedActions.Contains<TDBFAddRecord>(), !c.readOnly) << c.name;
        if (!c.stored) {
            EXPECT_NE(data.FServerTime, 0) << "a new change takes the server's time";
        }
        delete form;
    }
}

TEST_F(TaskStageEditor, OfferedStages)
{
    const QStringList names = Csr::_strTaskStagesList.toString().split(u'\n');
    TTaskStageData fresh;
    prepare(fresh);
    TTaskStageEditorForm* form = make(fresh);
    EXPECT_EQ(items(form), (QStringList{names[1], names[2], names[3]}));
    EXPECT_EQ(form->StageBox->currentIndex(), 0) << "stage 1 selected";
    EXPECT_EQ(form->ItemStageTypes()[2], 3);
    EXPECT_EQ(form->StageTypeItems()[0], -1);
    delete form;

    // A stored stage offers its own stage besides the permitted ones; viewed, only its own.
    const int storedId = AddStage(*tr_, task_, partA_, 1, true);
    for (bool readOnly : {false, true}) {
        TTaskStageData stored;
        prepare(stored);
        stored.Id = Variant(storedId);
        stored.FStageType = 4;
        stored.ReadOnly = readOnly;
        stored.SaveOriginal();
        form = make(stored);
        EXPECT_EQ(items(form), readOnly ? QStringList{names[4]} : (QStringList{names[1], names[2], names[3], names[4]}));
        EXPECT_EQ(form->StageBox->currentText(), names[4]);
        delete form;
    }

    // Close mode: the one close item stands for no stage type at all.
    TTaskStageData closing;
    prepare(closing, false);
    closing.FCloseMode = true;
    closing.FTermChangesMap = 0x7F;
    closing.FNextStageTypes = QStringLiteral("5,6");
    form = make(closing);
    EXPECT_EQ(items(form), QStringList{Csr::_strTaskCloseStages.toString()});
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(form->ItemStageTypes()[std::size_t(i)], -1) << i;
        EXPECT_EQ(form->StageTypeItems()[std::size_t(i)], -1) << i;
    }
    EXPECT_FALSE(form->ExecuteDateEdit->isEnabled()) << "no term in close mode";
    EXPECT_FALSE(form->DocumentsGrid->isEnabled());
    EXPECT_FALSE(form->SupportedActions.Contains<TDBFAddRecord>());
    delete form;

    // Nothing permitted: an empty box, and acceptance is refused with the stage message.
    TTaskStageData none;
    prepare(none);
    none.FStagesMap = 0;
    ModalAnswerer answers;
    DialogScript<TTaskStageEditorForm> script([](TTaskStageEditorForm* f) {
        EXPECT_EQ(f->StageBox->count(), 0);
        EXPECT_EQ(f->StageBox->currentIndex(), -1);
        f->acCommit->trigger();
        f->acCancel->trigger();
    });
    EXPECT_EQ(ShowTaskStageEditor(none, nullptr, database_.get(), tr_.get()), 2);
    EXPECT_EQ(answers.Texts(), QStringList{Cesr::_strTaskStageEM3.toString()});
    EXPECT_EQ(stageRows(), 1) << "only the stored stage above";
}

TEST_F(TaskStageEditor, TermEditsFollowTheStage)
{
    TTaskStageData executive;
    prepare(executive);
    executive.FTermChangesMap = 0x7F;
    TTaskStageEditorForm* form = make(executive);
    for (int i = 0; i < form->StageBox->count(); ++i) {
        form->StageBox->setCurrentIndex(i);
        EXPECT_FALSE(form->ExecuteDateEdit->isEnabled()) << "an executive never changes the term";
        EXPECT_FALSE(form->ExecuteTimeEdit->isEnabled());
    }
    delete form;

    TTaskStageData manager;
    prepare(manager, false);
    manager.FStagesMap = 0x18;         // stages 3 and 4
    manager.FTermChangesMap = 0x10;    // the move to 4 may change the term
    manager.FStageType = 4;
    manager.FNewExecuteDate = EncodeDate(2027, 5, 1);
    form = make(manager);
    EXPECT_TRUE(form->ExecuteDateEdit->isEnabled());
    EXPECT_TRUE(form->ExecuteTimeEdit->isEnabled());
    EXPECT_EQ(form->ExecuteDateEdit->text(), DateToStr(EncodeDate(2027, 5, 1)));
    form->StageBox->setCurrentIndex(0); // stage 3
    EXPECT_FALSE(form->ExecuteDateEdit->isEnabled());
    EXPECT_TRUE(form->ExecuteDateEdit->text().isEmpty());
    EXPECT_EQ(manager.FNewExecuteDate, 0);
    form->StageBox->setCurrentIndex(1); // stage 4 again: enabled and empty
    EXPECT_TRUE(form->ExecuteDateEdit->isEnabled());
    EXPECT_TRUE(form->ExecuteDateEdit->text().isEmpty());
    delete form;
}

// A term typed but not yet checked with Enter goes too when the manager moves the stage box,
// by keys, to a stage whose move keeps the term; back on the first the edits are empty.
TEST_F(TaskStageEditor, TypedTermGoesWithAStageThatKeepsTheTerm)
{
    TTaskStageData manager;
    prepare(manager, false);
    manager.FStagesMap = 0x18;      // stages 3 and 4
    manager.FTermChangesMap = 0x10; // the move to 4 may change the term
    manager.FStageType = 4;
    bool enabledOutside = true, enabledBack = false;
    QString outside = QStringLiteral("unseen"), back = QStringLiteral("unseen");
    DialogScript<TTaskStageEditorForm> script([&](TTaskStageEditorForm* form) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        QTest::mouseClick(form->ExecuteDateEdit, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), form->ExecuteDateEdit);
        QTest::keyClicks(QApplication::focusWidget(), DateToStr(EncodeDate(2030, 5, 1)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), form->StageBox);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // "Виконане"
        outside = form->ExecuteDateEdit->text();
        enabledOutside = form->ExecuteDateEdit->isEnabled();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // "Доопрацювання"
        back = form->ExecuteDateEdit->text();
        enabledBack = form->ExecuteDateEdit->isEnabled();
        ModalAnswerer answers(QStringLiteral("Так"));
        form->acCancel->trigger();
    });
    ShowTaskStageEditor(manager, nullptr, database_.get(), tr_.get());
    EXPECT_FALSE(enabledOutside);
    EXPECT_EQ(outside, QString());
    EXPECT_TRUE(enabledBack);
    EXPECT_EQ(back, QString());
    EXPECT_EQ(manager.FNewExecuteDate, 0);
}

// The first answer stores the stage rows of both parts, the answer is linked to each, edited and
// removed again; OK rewrites the rows with the final entries.
TEST_F(TaskStageEditor, AnswersOfEveryPartAndTheFinalRewrite)
{
    TTaskStageData data;
    prepare(data);
    ModalAnswerer answers(QStringLiteral("Так"));
    QString firstRows;
    DialogScript<TTaskStageEditorForm> script([&](TTaskStageEditorForm* form) {
        form->ResolutionMemo->setPlainText(QStringLiteral("Взято в роботу"));
        EXPECT_EQ(stageRows(), 0) << "nothing written before the first answer";
        {
            auto editor = answerWith(QStringLiteral("Відповідь на доручення"));
            act(form, TDBActionClass(typeid(TDBFAddRecord)));
            EXPECT_EQ(editor->Count, 1);
        }
        EXPECT_TRUE(form->StageSavepointSet());
        EXPECT_EQ(stageRows(), 2);
        EXPECT_EQ(documents(), 1);
        EXPECT_EQ(links(), 2) << "one 301 link per part";
        EXPECT_EQ(form->DocumentsGrid->DataSet()->RecordCount(), 1);
        EXPECT_EQ(testsupport::CutCells(form->DocumentsGrid,
                                        {QStringLiteral("TASK_DOCUMENT_DATE"), QStringLiteral("CREATION_DATE")})
                      .join(u'|')
                      .toStdString(),
                  "")
            << "the answer's dates show whole";
        EXPECT_TRUE(data.Changed);
        firstRows = data.FNewStageIds;

        // The editor opens the answer as stored and the change goes into its row.
        {
            DialogScript<TTaskDocumentEditorForm> editor([](TTaskDocumentEditorForm* f) {
                EXPECT_EQ(f->ContentMemo->toPlainText(), QStringLiteral("Відповідь на доручення"));
                f->ContentMemo->setPlainText(QStringLiteral("Відповідь на доручення, уточнена"));
                f->acCommit->trigger();
            });
            act(form, TDBActionClass(typeid(TDBFEditRecord)));
            EXPECT_EQ(editor.Count, 1);
        }
        EXPECT_EQ(dbtest::Scalar(*tr_, QStringLiteral("SELECT MAX(TASK_DOCUMENT_CONTENT) FROM TASK_DOCUMENTS WHERE "
                                                      "TASK_DOCUMENT_CONTENT STARTING WITH 'Відповідь на доручення'"))
                      .toString(),
                  QStringLiteral("Відповідь на доручення, уточнена"));

        // A second answer, then the first removed: its links go from both rows, the document stays.
        {
            auto editor = answerWith(QStringLiteral("Відповідь на доручення, друга"));
            act(form, TDBActionClass(typeid(TDBFAddRecord)));
        }
        EXPECT_EQ(links(), 4);
        form->DocumentsGrid->DataSet()->First();
        form->DocumentsGrid->SyncCurrentRecord();
        act(form, TDBActionClass(typeid(TDBFDeleteRecord)));
        EXPECT_EQ(links(), 2);
        EXPECT_EQ(documents(), 2);
        EXPECT_EQ(stageRows(), 2) << "no further rows after the first store";

        form->ResolutionMemo->setPlainText(QStringLiteral("Виконується"));
        form->acCommit->trigger();
    });
    EXPECT_EQ(ShowTaskStageEditor(data, nullptr, database_.get(), tr_.get()), 1);
    EXPECT_EQ(answers.Texts(), QStringList{Dbesr::_strChangeDataConfirm.toString()}) << "only for the changed answer";
    EXPECT_EQ(data.FNewStageIds, firstRows);
    EXPECT_EQ(stageRows(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TASK_STAGES WHERE TASK_ID = :P1 AND TASK_STAGE_CONTENT = 'Виконується'")), 2)
        << "the rows carry the final text";
    EXPECT_EQ(PartStage(*tr_, partA_), 1);
    EXPECT_EQ(PartStage(*tr_, partB_), 1);
    EXPECT_EQ(links(), 2);
}

// Cancel, the close box and a reset of the settings all roll back what the dialog wrote.
TEST_F(TaskStageEditor, ClosingWithoutOkLeavesNoRow)
{
    for (const char* way : {"cancel", "close box", "reset"}) {
        TTaskStageData data;
        prepare(data);
        int shown = 0;
        DialogScript<TTaskStageEditorForm> script([&](TTaskStageEditorForm* form) {
            if (++shown > 1) { // made again after the reset
                form->acCancel->trigger();
                return;
            }
            {
                auto editor = answerWith(QStringLiteral("Відповідь на доручення"));
                act(form, TDBActionClass(typeid(TDBFAddRecord)));
            }
            EXPECT_EQ(links(), 2) << way;
            // The answer added is given up on purpose.
            ModalAnswerer answers(QStringLiteral("Так"));
            if (std::string(way) == "cancel")
                form->acCancel->trigger();
            else if (std::string(way) == "close box")
                form->close();
            else
                form->acResetSettings->trigger();
        });
        EXPECT_EQ(ShowTaskStageEditor(data, nullptr, database_.get(), tr_.get()), 2) << way;
        EXPECT_EQ(stageRows(), 0) << way;
        EXPECT_EQ(links(), 0) << way;
        EXPECT_EQ(documents(), 0) << way;
        EXPECT_TRUE(data.Id.IsEmptyOrNull()) << way;
        EXPECT_TRUE(data.FNewStageIds.isEmpty()) << way;
    }
}

// Done with documents required: the check comes at OK only, after the rows are stored, and they
// stay inside the savepoint until the user gives a document or cancels.
TEST_F(TaskStageEditor, DoneWantsItsDocumentsAtOk)
{
    TTaskStageData data;
    prepare(data);
    data.FStageType = 3;
    data.FPartFlags = TaskPartDocumentsRequired;
    ModalAnswerer answers;
    DialogScript<TTaskStageEditorForm> script([&](TTaskStageEditorForm* form) {
        EXPECT_TRUE(form->CheckAndStore(2)) << "step 2 does not ask for documents";
        form->acCommit->trigger();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(stageRows(), 2);
        {
            auto editor = answerWith(QStringLiteral("Відповідь на доручення"));
            act(form, TDBActionClass(typeid(TDBFAddRecord)));
        }
        form->acCommit->trigger();
    });
    EXPECT_EQ(ShowTaskStageEditor(data, nullptr, database_.get(), tr_.get()), 1);
    EXPECT_EQ(answers.Texts(), QStringList{Cesr::_strTaskStageEM7.toString()});
    EXPECT_EQ(PartStage(*tr_, partA_), 3);
    EXPECT_EQ(links(), 2);
}


// The resolution is the memo's text without the blanks and control characters around it: a
// memo of nothing else is no text where the stage wants one, and the rows carry the text alone.
TEST_F(TaskStageEditor, TheResolutionLosesTheBlanksAndControlCharactersAroundIt)
{
    {
        TTaskStageData data;
        prepare(data);
        data.FStageType = 2;
        ModalAnswerer answers;
        DialogScript<TTaskStageEditorForm> script([&](TTaskStageEditorForm* form) {
            form->ResolutionMemo->setPlainText(QStringLiteral("\x01\x1B \t\n\x02"));
            EXPECT_FALSE(form->CheckAndStore(2));
            form->acCancel->trigger();
        });
        EXPECT_EQ(ShowTaskStageEditor(data, nullptr, database_.get(), tr_.get()), 2);
        EXPECT_EQ(answers.Texts().value(0), Cesr::_strTaskStageEM6.toString());
        EXPECT_EQ(stageRows(), 0);
    }
    TTaskStageData data;
    prepare(data);
    DialogScript<TTaskStageEditorForm> script([&](TTaskStageEditorForm* form) {
        form->ResolutionMemo->setPlainText(QStringLiteral("\x01 Взято\tв роботу\x1F\n"));
        form->acCommit->trigger();
    });
    EXPECT_EQ(ShowTaskStageEditor(data, nullptr, database_.get(), tr_.get()), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TASK_STAGES WHERE TASK_ID = :P1 AND "
                                   "TASK_STAGE_CONTENT = 'Взято' || ASCII_CHAR(9) || 'в роботу'")),
              2);
}
}

namespace {

// A stored stage: accepted unchanged it writes nothing; changed, the question decides, and with
// the confirmation off the row is rewritten without one.
TEST_F(TaskStageEditor, ExistingStageIsRewrittenOnlyWhenChanged)
{
    const int stored = AddStage(*tr_, task_, partA_, 1, true);
    const bool confirm = GetApplicationSettings().Confirmations.DataChanging;
    struct Case {
        const char* name;
        QString text;   // what the user leaves in the memo
        bool confirmation;
        QString button;
        int result;
        QString stored; // the row's text afterwards
        int questions;
    };
    const Case cases[] = {
        {"unchanged", QStringLiteral("Взято в роботу"), true, QStringLiteral("Так"), 1, QStringLiteral("Взято в роботу"), 0},
        {"changed, no", QStringLiteral("Уточнено"), true, QStringLiteral("Ні"), 2, QStringLiteral("Взято в роботу"), 1},
        {"changed, yes", QStringLiteral("Уточнено"), true, QStringLiteral("Так"), 1, QStringLiteral("Уточнено"), 1},
        {"changed, not asked", QStringLiteral("Ще раз"), false, QStringLiteral("Так"), 1, QStringLiteral("Ще раз"), 0},
    };
    dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASK_STAGES SET TASK_STAGE_CONTENT = 'Взято в роботу' WHERE TASK_STAGE_ID = :P1"),
                   {stored});
    for (const Case& c : cases) {
        GetApplicationSettings().Confirmations.DataChanging = c.confirmation;
        TTaskStageData data;
        prepareStored(data, stored);
        data.FContent = dbtest::Scalar(*tr_, QStringLiteral("SELECT TASK_STAGE_CONTENT FROM TASK_STAGES WHERE TASK_STAGE_ID = :P1"),
                                       {stored}).toString();
        data.SaveOriginal();
        ModalAnswerer answers(c.button);
        DialogScript<TTaskStageEditorForm> script([&](TTaskStageEditorForm* form) {
            form->ResolutionMemo->setPlainText(c.text);
            form->acCommit->trigger();
        });
        EXPECT_EQ(ShowTaskStageEditor(data, nullptr, database_.get(), tr_.get()), c.result) << c.name;
        EXPECT_EQ(answers.Texts().size(), c.questions) << c.name;
        EXPECT_EQ(dbtest::Scalar(*tr_, QStringLiteral("SELECT TASK_STAGE_CONTENT FROM TASK_STAGES WHERE TASK_STAGE_ID = :P1"),
                                 {stored}).toString(),
                  c.stored)
            << c.name;
        EXPECT_EQ(data.Id.ToInt(), stored) << "an existing stage keeps its key";
    }
    GetApplicationSettings().Confirmations.DataChanging = confirm;
    EXPECT_EQ(stageRows(), 1) << "an existing stage never inserts";
}

}

namespace {

// A database error of an answer action reaches the handler under the stage editor's code and
// ends the action: here the answer and its link are held by another user.
TEST_F(TaskStageEditor, AnswerErrorsAreReportedUnderTheEditorsCode)
{
    const int stage = AddStage(*tr_, task_, partA_, 1, true);
    const int document = dbtest::Scalar(*tr_, QStringLiteral("SELECT TASK_DOCUMENT_ID FROM COMPL$INSTASKDOCUMENT(NULL,NULL,1,NULL,"
                                                             "NULL,'Відповідь на доручення',NULL,:P1,NULL,NULL,NULL,NULL,NULL)"),
                                        {executive_})
                             .toInt();
    dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_TASK_ID, CHILD_TASK_PART_ID, CHILD_TASK_STAGE_ID, "
                                        "PARENT_TASK_DOCUMENT_ID) VALUES (301, :P1, :P2, :P3, :P4)"),
                   {task_, partA_, stage, document});
    tr_->Commit();
    tr_->StartTransaction();
    THolder holder = HoldElsewhere(QStringLiteral("UPDATE TASK_DOCUMENTS SET TASK_DOCUMENT_COMMENT = 'x' WHERE TASK_DOCUMENT_ID = :P1"),
                                   {document});
    dbtest::Scalar(*holder.transaction, QStringLiteral("UPDATE LINKS SET LINK_TYPE = 301 WHERE PARENT_TASK_DOCUMENT_ID = :P1"),
                   {document});

    QList<std::int32_t> codes;
    testsupport::TCollectedDatabaseErrors errors;
    errors.Collect(codes);
    TTaskStageData data;
    prepareStored(data, stage);
    data.SaveOriginal();
    ModalAnswerer answers(QStringLiteral("Так"));
    DialogScript<TTaskStageEditorForm> script([&](TTaskStageEditorForm* form) {
        ASSERT_EQ(form->DocumentsGrid->DataSet()->RecordCount(), 1);
        {
            DialogScript<TTaskDocumentEditorForm> editor([](TTaskDocumentEditorForm* f) {
                f->ContentMemo->setPlainText(QStringLiteral("Відповідь на доручення, уточнена"));
                f->acCommit->trigger();
            });
            act(form, TDBActionClass(typeid(TDBFEditRecord)));
        }
        act(form, TDBActionClass(typeid(TDBFDeleteRecord)));
        EXPECT_EQ(form->DocumentsGrid->DataSet()->RecordCount(), 1) << "the answer stays listed";
        form->acCancel->trigger();
    });
    EXPECT_EQ(ShowTaskStageEditor(data, nullptr, database_.get(), tr_.get()), 2);
    errors.End();
    // Both were writes of the answers: the edit's update and the removal of its links.
    EXPECT_EQ(codes, (QList<std::int32_t>{0x1B01E, 0x1B01E}));
    EXPECT_FALSE(data.Changed);
    holder.transaction->Rollback();
    // The committed rows of this test go with their task.
    tr_->Rollback();
    tr_->StartTransaction();
    dbtest::Scalar(*tr_, QStringLiteral("DELETE FROM TASK_DOCUMENTS WHERE TASK_DOCUMENT_ID = :P1"), {document});
    dbtest::Scalar(*tr_, QStringLiteral("DELETE FROM TASKS WHERE TASK_ID = :P1"), {task_});
    tr_->Commit();
}

}

namespace {

// A stage is stored by a clerk who may change the task, here an own task of the journal: with the
// right to give tasks (0x40) he stores the stage of both parts with their answer. Any other clerk
// who reaches the stage card (the preparation of the change refuses him before it) has his rows
// refused by the server, told as a write he may not do each time the card tries to store them,
// and nothing is written; the typed text is given up only after a question.
class TaskStageEditorRights : public TaskStageEditor, public ::testing::WithParamInterface<dbtest::JournalRightsWord> {
protected:
    void SetUp() override
    {
        TaskStageEditor::SetUp();
        dbtest::SignInAsClerk(*tr_, journal_, GetParam());
        errors_.Collect(refusals_);
    }
    void TearDown() override
    {
        errors_.End();
        TaskStageEditor::TearDown();
    }
    QStringList refusals_;
    testsupport::TCollectedDatabaseErrors errors_;
};

TEST_P(TaskStageEditorRights, TheStageIsStoredByAClerkWhoMayChangeTheTask)
{
    const bool may = dbtest::Holds(GetParam(), 0x40);
    for (const bool accept : {false, true}) {
        TTaskStageData data;
        prepare(data);
        bool offered = false;
        DialogScript<TTaskStageEditorForm> script([&](TTaskStageEditorForm* form) {
            offered = form->acCommit->isEnabled() && !form->ResolutionMemo->isReadOnly();
            form->ResolutionMemo->setFocus();
            QTest::keyClicks(form->ResolutionMemo, QStringLiteral("In work"));
            if (accept) {
                auto editor = answerWith(QStringLiteral("Відповідь на доручення"));
                act(form, TDBActionClass(typeid(TDBFAddRecord)));
            }
            (accept ? form->acCommit : form->acCancel)->trigger();
            if (accept && !may) {
                EXPECT_TRUE(form->isVisible()) << "the card stays open with what was typed";
                form->acCancel->trigger();
            }
        });
        ModalAnswerer answers(QStringLiteral("Так"));
        const bool stored = accept && may;
        EXPECT_EQ(ShowTaskStageEditor(data, nullptr, database_.get(), tr_.get()), stored ? 1 : 2);
        EXPECT_TRUE(offered);
        EXPECT_EQ(answers.Texts(), stored ? QStringList{} : QStringList{DiscardQuestion()}) << accept;
        EXPECT_EQ(stageRows(), stored ? 2 : 0);
        EXPECT_EQ(links(), stored ? 2 : 0);
    }
    EXPECT_EQ(PartStage(*tr_, partA_), may ? 1 : 0);
    EXPECT_EQ(PartStage(*tr_, partB_), may ? 1 : 0);
    // Refused at the answer's "Додати" and again at "Прийняти".
    ASSERT_EQ(refusals_.size(), may ? 0 : 2) << refusals_.join(u'\n').toStdString();
    for (const QString& refusal : refusals_)
        EXPECT_TRUE(refusal.contains(QStringLiteral("E_TASK_NO_PRIVILEGE"))) << refusal.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Clerks, TaskStageEditorRights, ::testing::ValuesIn(dbtest::ClerkRightsWords()),
                         dbtest::RightsWordName);

} // namespace

namespace {

// The links of an answer take one integer per part from every list, or the change's key while
// its rows are not listed; anything else raises before a statement is built.
TEST(TaskStageAnswerLinks, IntegersPerPart)
{
    TTaskStageData data;
    data.Id = Variant(70);
    data.FRegJournalIds = QStringLiteral("3,NULL");
    data.FTaskIds = QStringLiteral("11,12");
    data.FTaskPartIds = QStringLiteral("21,NULL");
    QList<TAnswerLink> links = AnswerLinks(data);
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].task.ToInt(), 11);
    EXPECT_EQ(links[0].part.ToInt(), 21);
    EXPECT_TRUE(links[1].part.IsNull()) << "a whole task";
    EXPECT_TRUE(links[1].journal.IsNull());
    EXPECT_EQ(links[1].stage.ToInt(), 70);
    data.FNewStageIds = QStringLiteral("81,82");
    links = AnswerLinks(data);
    EXPECT_EQ(links[1].stage.ToInt(), 82);
    for (const QString& faulty : {QStringLiteral("81,82 OR 1=1"), QStringLiteral("81,NULL")}) {
        data.FNewStageIds = faulty;
        EXPECT_THROW(AnswerLinks(data), Exception) << faulty.toStdString();
    }
}

// The link commands wait for the registry of task documents; the registry gets the change's
// lists after the stage rows are stored, and what it linked is read again.
TEST_F(TaskStageEditor, LinkCommandsOpenTheRegistryWithTheChange)
{
    TTaskStageData data;
    prepare(data);
    RegisterWindow(wcTaskDocumentsRegistry, {});
    {
        DialogScript<TTaskStageEditorForm> withoutRegistry([](TTaskStageEditorForm* form) {
            EXPECT_FALSE(form->acAddLinkToSelf->isEnabled());
            EXPECT_FALSE(form->acAddLinkToChild->isEnabled());
            EXPECT_FALSE(form->LinksMenu->actions().value(1)->isEnabled()) << "the menu entry follows its action";
            form->acCancel->trigger();
        });
        ShowTaskStageEditor(data, nullptr, database_.get(), tr_.get());
    }

    struct TOpened {
        int LinkMode, LinkTargetKind;
        Variant key;
        std::array<QString, 4> LinkTexts;
    };
    QList<TOpened> opened;
    RegisterWindow(wcTaskDocumentsRegistry, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        const auto* f = static_cast<TTaskDocumentsRegFilter*>(a.OpenParams);
        opened.append({f->LinkMode, f->LinkTargetKind, f->LinkTarget.Key, f->LinkTexts});
        EXPECT_EQ(a.Transaction, tr_.get()) << "the editor's transaction";
        return formtest::ClosedWindow(1);
    });
    TTaskStageData one;
    prepare(one);
    one.FTaskIds = QString::number(task_);
    one.FTaskPartIds = QString::number(partA_);
    one.FRegJournalIds = QString::number(journal_);
    DialogScript<TTaskStageEditorForm> script([&](TTaskStageEditorForm* form) {
        // The documents' menu offers both under its submenu "Додати посилання".
        EXPECT_TRUE(form->DocumentsGrid->actions().contains(form->LinksMenu->menuAction()));
        EXPECT_FALSE(form->DocumentsGrid->actions().contains(form->acAddLinkToSelf));
        // The menu names the second more fully than its action does; its entry runs the action.
        QStringList entries;
        for (const QAction* a : form->LinksMenu->actions())
            entries << a->text();
        EXPECT_EQ(entries, (QStringList{QStringLiteral("На власний документ"), QStringLiteral("На документ з підлеглих доручень")}));
        ASSERT_EQ(form->LinksMenu->actions().size(), 2);
        EXPECT_EQ(form->LinksMenu->actions().at(0), form->acAddLinkToSelf);
        QAction* childEntry = form->LinksMenu->actions().at(1);
        EXPECT_TRUE(childEntry->isEnabled());
        EXPECT_EQ(form->LinksMenu->menuAction()->toolTip(), QStringLiteral("Додання посилань на існуючі документи"));
        EXPECT_EQ(form->acAddLinkToChild->text(), QStringLiteral("На документ підлеглих доручень"));
        EXPECT_TRUE(form->acAddLinkToSelf->isEnabled());
        EXPECT_TRUE(form->acAddLinkToChild->isEnabled()) << "one task";
        form->acAddLinkToSelf->trigger();
        childEntry->trigger();
        form->acCancel->trigger();
    });
    ShowTaskStageEditor(one, nullptr, database_.get(), tr_.get());
    RegisterWindow(wcTaskDocumentsRegistry, {});
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].LinkMode, 1);
    EXPECT_EQ(opened[0].LinkTargetKind, 0) << "the executive's own documents";
    EXPECT_EQ(opened[0].key.ToInt(), executive_);
    EXPECT_EQ(opened[0].LinkTexts[1], QString::number(task_));
    EXPECT_FALSE(opened[0].LinkTexts[3].isEmpty()) << "the stage rows were stored first";
    EXPECT_EQ(opened[1].LinkTargetKind, 4) << "the subordinate tasks of the part";
    EXPECT_EQ(opened[1].key.ToInt(), partA_);
    EXPECT_TRUE(one.Changed);
}


// The originals command opens the originals list of the current answer in the editor's transaction; a change of
// them marks the stage as changed, and the answer's row is read again only when its mark no longer fits the
// number of originals.
TEST_F(TaskStageEditor, OriginalsCommandOpensTheListOfTheAnswer)
{
    TTaskStageData data;
    prepare(data);
    struct TOpened {
        int Kind;
        QString Id, DefaultName;
        bool ReadOnly;
    };
    QList<TOpened> opened;
    int originalsLeft = 0;
    RegisterWindow(wcDocOriginalsList, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        auto* f = static_cast<TDocOriginalsFilter*>(a.OpenParams);
        opened.append({f->DocumentKind, f->DocumentId.ToString(), f->DefaultName, f->ReadOnly});
        EXPECT_EQ(a.Transaction, tr_.get()) << "the editor's transaction";
        f->Changed = true;
        f->OriginalsCount = originalsLeft;
        return formtest::ClosedWindow(1);
    });
    DialogScript<TTaskStageEditorForm> script([&](TTaskStageEditorForm* form) {
        EXPECT_TRUE(form->OriginalsAvailable());
        EXPECT_FALSE(form->acOriginals->isEnabled()) << "no answer yet";
        FindExtColumn(form->DocumentsGrid, QStringLiteral("ORIGINALS"))->SetVisible(true);
        {
            auto editor = answerWith(QStringLiteral("Відповідь на доручення"));
            act(form, TDBActionClass(typeid(TDBFAddRecord)));
        }
        ASSERT_TRUE(form->acOriginals->isEnabled());
        TIBQuery* list = form->DocumentsGrid->DataSet();
        ASSERT_NE(list->FindField(QStringLiteral("ORIGINALS")), nullptr);
        // What the row shows of its answer, once read again.
        dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASK_DOCUMENTS SET TASK_DOCUMENT_CONTENT = 'Відповідь на доручення, "
                                            "уточнена' WHERE TASK_DOCUMENT_ID = :P1"),
                       {list->FieldByName(QStringLiteral("TASK_DOCUMENT_ID")).AsInteger()});
        auto shown = [&] { return list->FieldByName(QStringLiteral("TASK_DOCUMENT_CONTENT")).AsString(); };
        data.Changed = false;
        form->acOriginals->trigger();
        EXPECT_TRUE(data.Changed);
        EXPECT_EQ(shown(), QStringLiteral("Відповідь на доручення")) << "no originals, no mark: the row is not read";
        originalsLeft = 1;
        form->acOriginals->trigger();
        EXPECT_EQ(shown(), QStringLiteral("Відповідь на доручення, уточнена")) << "a mark to show: the row is read again";
        ModalAnswerer answers(QStringLiteral("Так"));
        form->acCancel->trigger();
    });
    ShowTaskStageEditor(data, nullptr, database_.get(), tr_.get());
    RegisterWindow(wcDocOriginalsList, {});
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].Kind, 4);
    EXPECT_FALSE(opened[0].Id.isEmpty());
    EXPECT_EQ(opened[0].DefaultName, QStringLiteral("Проект відповіді"));
    EXPECT_FALSE(opened[0].ReadOnly);
}

}

namespace {

// Cancel after the user typed the resolution asks before his typing is lost; "Ні" keeps the
// dialog with what he typed. Nothing is asked when the dialog was only filled by the program or
// his settings ask no confirmation of changes; no stage row stays in any case.
TEST_F(TaskStageEditor, CancelAfterTypingAsksBeforeTheTypingIsLost)
{
    const bool confirmations = GetApplicationSettings().Confirmations.DataChanging;
    const QString question = DiscardQuestion();
    for (const TDiscardCase& c : DiscardCases()) {
        GetApplicationSettings().Confirmations.DataChanging = c.confirm;
        TTaskStageData data;
        prepare(data);
        QStringList shown;
        bool closed = false;
        QString kept;
        DialogScript<TTaskStageEditorForm> script([&](TTaskStageEditorForm* form) {
            if (c.typed) {
                form->ResolutionMemo->setFocus();
                QTest::keyClicks(form->ResolutionMemo, QStringLiteral("Draft"));
            } else
                form->ResolutionMemo->setPlainText(QStringLiteral("Draft"));
            {
                ModalAnswerer answers(QString::fromUtf8(c.answer));
                form->acCancel->trigger();
                shown = answers.Texts();
            }
            closed = !form->isVisible();
            if (!closed) {
                kept = form->ResolutionMemo->toPlainText();
                GetApplicationSettings().Confirmations.DataChanging = false;
                form->acCancel->trigger();
            }
        });
        EXPECT_EQ(ShowTaskStageEditor(data, nullptr, database_.get(), tr_.get()), 2) << c.name;
        EXPECT_EQ(closed, c.closed) << c.name;
        EXPECT_EQ(shown.contains(question), c.asked) << c.name << ": " << shown.join('|').toStdString();
        if (!c.closed)
            EXPECT_TRUE(kept.endsWith(QStringLiteral("Draft"))) << c.name << ": " << kept.toStdString();
        EXPECT_EQ(stageRows(), 0) << c.name;
    }
    GetApplicationSettings().Confirmations.DataChanging = confirmations;
}

} // namespace
