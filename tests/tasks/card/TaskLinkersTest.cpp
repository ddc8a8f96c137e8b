// The two linkers of the task card over a schema database, in the test's transaction as the card
// hands it over: a link per chosen row with the code the row gives, none after a failure, the
// ends of a document link; and the server's keeping of the task links whoever writes them.
// Under a real display (RZ_SCREENSHOT_DIR set) both linkers are saved as pictures.
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "shell/Commontypes.h"
#include "shell/Linkrecords.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/TaskTestData.h"
#include "support/Screenshots.h"
#include "support/TypedText.h"
#include "tasks/card/ParentTasksLinkerForm.h"
#include "tasks/card/TaskCardWindows.h"
#include "tasks/card/TaskEditorForm.h"
#include "tasks/card/TaskDocumentsLinkerForm.h"
#include "tasks/stages/Taskdata.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace tasktest;

namespace {

class TaskLinkers : public TaskSchemaTest {
protected:
    void SetUp() override
    {
        TaskSchemaTest::SetUp();
        dbtest::SignInAs(*tr_, 1, true);
        // Tasks, parts and links are written in the action log under the session's user.
        dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                            "VALUES (1, 'linkers-tests', 'Перевірка посилань') MATCHING (USER_ID)"));
        other_ = AddOfficial(*tr_, QStringLiteral("Заступник"));
        appeal_ = scalar(QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                        "DECLARANT_NAME) VALUES (:J, TIMESTAMP '2026-03-10 14:00', :N, 'Заявник') "
                                        "RETURNING COMPLAINT_ID"),
                         {journal_, NextKey()});
        for (int n = 1; n <= 3; ++n)
            questions_[n - 1] = scalar(QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_NUM, "
                                                      "COMPL_QUESTION_CONTENT) VALUES (:A, :N, :C) "
                                                      "RETURNING COMPL_QUESTION_ID"),
                                       {appeal_, n, QStringLiteral("Питання %1").arg(n)});
        context_ = questions_[0];
    }
    void TearDown() override
    {
        formtest::ProcessReleases();
        TaskSchemaTest::TearDown();
    }

    int scalar(const QString& sql, const QVariantList& values = {})
    {
        return dbtest::Scalar(*tr_, sql, values).toInt();
    }
    // A task on the context question (the first one unless a test says so), dated as given, with its context links.
    int taskOnQuestion(int official, const char* date, const QString& content = QStringLiteral("Розглянути"))
    {
        return scalar(QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:J,NULL,:A,:Q,NULL,1,CAST(:D AS TIMESTAMP),:O,"
                                     "NULL,:C,NULL,0,NULL,NULL,NULL,0,0,0)"),
                      {journal_, appeal_, context_, QString::fromLatin1(date), official, content});
    }
    // The task as the card holds it once stored.
    void fill(TTaskData& task, int id)
    {
        task.FJournal.Init(Variant(journal_), QStringLiteral("Журнал"), 0, Variant::Null(), 0, 0xFFFFFFFF, 0, 0,
                           TDateRestriction(), TDateRestriction(), TDateRestriction(), TDateRestriction(),
                           TDateRestriction(), 2);
        task.Id = Variant(id);
        task.SetTaskType(ttMain);
        task.FTaskDate = EncodeDate(2026, 3, 12) + EncodeTime(9, 0, 0, 0);
        task.FDocumentId = Variant(appeal_);
        task.FDocPartId = Variant(context_);
        task.FManager.Key = Variant(official_);
    }
    // The task the linkers work for: a new task of the official on the question, filled into task.
    int childTask(TTaskData& task)
    {
        const int child = taskOnQuestion(official_, "2026-03-12 09:00");
        fill(task, child);
        return child;
    }
    template <class Linker> Linker* make(TTaskData& task)
    {
        ModalAnswerer errors;
        auto* form = CreateDBExtForm<Linker>(nullptr, &task, database_.get(), tr_.get());
        form->show();
        EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join(u'\n').toStdString();
        return form;
    }
    static void select(TDBExtGrid* grid, std::initializer_list<int> rows)
    {
        for (int row : rows)
            grid->selectionModel()->select(grid->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Three earlier tasks of another manager on the same question, a part each.
    void threeCandidates()
    {
        for (int i = 0; i < 3; ++i) {
            candidates_[i] = taskOnQuestion(other_, i == 0 ? "2026-03-10 15:00" : i == 1 ? "2026-03-10 16:00" : "2026-03-10 17:00",
                                            QStringLiteral("Підстава %1").arg(i + 1));
            parts_[i] = AddPart(*tr_, candidates_[i], executive_);
        }
    }
    int linksOf(int task, const QString& types = QStringLiteral("202,203,205"))
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE CHILD_TASK_ID = :T AND LINK_TYPE IN (") + types
                          + QStringLiteral(")"),
                      {task});
    }

    int other_ = 0, appeal_ = 0;
    int questions_[3] = {};
    int context_ = 0;
    int candidates_[3] = {};
    int parts_[3] = {};
};

TEST_F(TaskLinkers, ParentLinkerLinksEachChosenRowWithItsCode)
{
    struct Case {
        const char* name;
        int selection;  // 0 the current row only, 1 two selected rows, 2 the whole list
        std::vector<int> linked;
    };
    const Case cases[] = {
        {"current row", 0, {1}},
        {"two selected rows", 1, {0, 2}},
        {"whole list", 2, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a question of its own, so the tasks of the others are no candidates.
        context_ = scalar(QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_NUM) "
                                         "VALUES (:A, :N) RETURNING COMPL_QUESTION_ID"),
                          {appeal_, 10 + c.selection});
        threeCandidates();
        TTaskData task;
        const int child = childTask(task);
        auto* form = make<TParentTasksLinkerForm>(task);
        TIBQuery* list = form->ListQuery();
        ASSERT_EQ(list->RecordCount(), 3);
        EXPECT_TRUE(form->acCommit->isEnabled());
        list->First();
        EXPECT_EQ(list->FieldByName(QStringLiteral("TASK_ID")).Value().ToInt(), candidates_[0]) << "oldest first";
        EXPECT_EQ(form->ContentMemo->toPlainText(), QStringLiteral("Підстава 1"));
        if (c.selection == 0) {
            // The user makes the second row current in the list, which has the focus.
            form->Grid->setCurrentIndex(form->Grid->model()->index(1, 0));
            form->Grid->SyncCurrentRecord();
        } else if (c.selection == 1) {
            select(form->Grid, {0, 2});
        } else {
            form->Grid->SelectAllRows();
        }
        form->Commit();
        EXPECT_EQ(form->ExecResult, 1);
        EXPECT_EQ(linksOf(child), int(c.linked.size()));
        for (int i : c.linked)
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE LINK_TYPE = 202 AND CHILD_TASK_ID = :C "
                                            "AND CHILD_REG_JOURNAL_ID = :J AND PARENT_TASK_ID = :P "
                                            "AND PARENT_TASK_PART_ID = :PP AND PARENT_REG_JOURNAL_ID = :J"),
                             {child, journal_, candidates_[i], parts_[i]}),
                      1)
                << "candidate " << i;
        delete form;
        // Linked ones are offered no more.
        TTaskData again;
        fill(again, child);
        auto* next = make<TParentTasksLinkerForm>(again);
        EXPECT_EQ(next->ListQuery()->RecordCount(), 3 - int(c.linked.size()));
        EXPECT_EQ(next->acCommit->isEnabled(), c.linked.size() < 3);
        delete next;
    }
}

TEST_F(TaskLinkers, ParentLinkerFailureKeepsNoRowAndStaysOpen)
{
    threeCandidates();
    TTaskData task;
    const int child = childTask(task);
    auto* form = make<TParentTasksLinkerForm>(task);
    ASSERT_EQ(form->ListQuery()->RecordCount(), 3);
    form->Grid->SelectAllRows();
    // Someone links the second candidate meanwhile: its insert is refused as a duplicate.
    dbtest::Scalar(*tr_, ParentTaskLinkInsertSQL().replace(QStringLiteral(":LINK_TYPE"), QStringLiteral("202")),
                   {journal_, candidates_[1], parts_[1], journal_, child});
    ModalAnswerer errors;
    form->Commit();
    EXPECT_EQ(errors.Texts().size(), 1) << "the error is shown";
    EXPECT_NE(form->ExecResult, 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(linksOf(child), 1) << "only the link made meanwhile";
    EXPECT_TRUE(form->Grid->updatesEnabled());
    delete form;
}

TEST_F(TaskLinkers, ParentLinkerLeavesCancelledTasksOutUnlessAsked)
{
    threeCandidates();
    // The stage is written in the action log under the session's user.
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                        "VALUES (1, 'linkers-tests', 'Перевірка посилань') MATCHING (USER_ID)"));
    AddStage(*tr_, candidates_[2], parts_[2], 6, false);
    TTaskData task;
    childTask(task);
    auto* form = make<TParentTasksLinkerForm>(task);
    EXPECT_EQ(form->ListQuery()->RecordCount(), 2);
    form->ShowBreakedTasksBox->click();
    EXPECT_EQ(form->ListQuery()->RecordCount(), 3);
    form->ShowBreakedTasksBox->click();
    EXPECT_EQ(form->ListQuery()->RecordCount(), 2);
    delete form;
}

// The grid's menu holds the linkers' commands in their groups; the records count follows the
// list's own condition, so cancelled candidates are counted only when shown.
TEST_F(TaskLinkers, LinkersMenuAndRecordsCount)
{
    threeCandidates();
    AddStage(*tr_, candidates_[2], parts_[2], 6, false);
    TTaskData task;
    childTask(task);
    auto* form = make<TParentTasksLinkerForm>(task);
    const QList<QAction*> items = form->PopupMenu->actions();
    const QList<QAction*> expected{form->acCommit,
                                   nullptr,
                                   static_cast<QAction*>(form->acRecordActionsList),
                                   nullptr,
                                   static_cast<QAction*>(form->acRecordsCount),
                                   nullptr,
                                   static_cast<QAction*>(form->acSortManager),
                                   static_cast<QAction*>(form->acColManager),
                                   nullptr,
                                   static_cast<QAction*>(form->acRefreshRecords)};
    ASSERT_EQ(items.size(), expected.size());
    for (int i = 0; i < items.size(); ++i)
        EXPECT_TRUE(expected[i] ? items[i] == expected[i] : items[i]->isSeparator()) << "item " << i;
    EXPECT_FALSE(form->SupportedActions.Contains<TDBFRecordActionsList>()) << "no record state for candidate tasks";
    EXPECT_TRUE(form->SupportedActions.Contains<TDBFRecordsCount>());

    const auto count = [&] {
        form->acRecordsCount->ResetMessage();
        form->DoLocalReportAction(TDBActionClass(typeid(TDBFRecordsCount)), form->acRecordsCount);
        EXPECT_TRUE(form->acRecordsCount->MessageReady());
        return form->acRecordsCount->MessageText();
    };
    EXPECT_EQ(count(), QStringLiteral("Кількість записів: 2"));
    form->ShowBreakedTasksBox->click();
    EXPECT_EQ(count(), QStringLiteral("Кількість записів: 3"));
    form->acRecordsCount->ResetMessage();
    delete form;

    // The documents linker counts what it offers: the two other questions of the appeal.
    auto* documents = make<TTaskDocumentsLinkerForm>(task);
    documents->DoLocalReportAction(TDBActionClass(typeid(TDBFRecordsCount)), documents->acRecordsCount);
    EXPECT_EQ(documents->acRecordsCount->MessageText(), QStringLiteral("Кількість записів: 2"));
    documents->acRecordsCount->ResetMessage();
    delete documents;
}

// Shift+F3 in either linker's list tells the count in a box over the linker itself.
TEST_F(TaskLinkers, RecordsCountBoxIsTheLinkers)
{
    threeCandidates();
    TTaskData task;
    childTask(task);
    const auto shown = [](TTaskLinkerForm* form) {
        ASSERT_TRUE(testsupport::ActivateWindowOf(form));
        form->Grid->setFocus();
        QCoreApplication::processEvents();
        ModalAnswerer answers;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(answers.Texts().size(), 1);
        EXPECT_EQ(answers.Captions().value(0), form->windowTitle());
        delete form;
    };
    shown(make<TParentTasksLinkerForm>(task));
    shown(make<TTaskDocumentsLinkerForm>(task));
}

// Ctrl+Alt+M and Ctrl+Alt+O in either linker's list open the column and the sort manager on
// their own help pages.
TEST_F(TaskLinkers, GridManagersOpenOnTheirHelpPages)
{
    threeCandidates();
    TTaskData task;
    childTask(task);
    QList<int> columns, sorts;
    const TGridManagerRunner savedColumns = ShowColumnsManager, savedSorts = ShowSortManager;
    const auto restore = qScopeGuard([&] {
        ShowColumnsManager = savedColumns;
        ShowSortManager = savedSorts;
    });
    ShowColumnsManager = [&](QWidget*, const QString&, TDBExtGrid*, int help, bool&) {
        columns << help;
        return 0;
    };
    ShowSortManager = [&](QWidget*, const QString&, TDBExtGrid*, int help, bool&) {
        sorts << help;
        return 0;
    };
    const auto managers = [](TTaskLinkerForm* form) {
        ASSERT_TRUE(testsupport::ActivateWindowOf(form));
        form->Grid->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        delete form;
    };
    managers(make<TParentTasksLinkerForm>(task));
    managers(make<TTaskDocumentsLinkerForm>(task));
    EXPECT_EQ(columns, (QList<int>{1013, 1013}));
    EXPECT_EQ(sorts, (QList<int>{1023, 1023}));
}

TEST_F(TaskLinkers, ParentLinkerOpensCentredOnTheCard)
{
    TTaskData task;
    childTask(task);
    QWidget card;
    card.setGeometry(700, 350, 900, 700);
    card.show();
    ModalAnswerer errors;
    auto* form = CreateDBExtForm<TParentTasksLinkerForm>(&card, &task, database_.get(), tr_.get());
    const QPoint offset = form->frameGeometry().center() - card.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    delete form;
}

TEST_F(TaskLinkers, DocumentsLinkerLinksQuestionsInTheTasksJournal)
{
    const int task = taskOnQuestion(official_, "2026-03-12 09:00");
    TTaskData data;
    fill(data, task);
    auto* form = make<TTaskDocumentsLinkerForm>(data);
    TIBQuery* list = form->ListQuery();
    ASSERT_EQ(list->RecordCount(), 2) << "the other two questions of the appeal";
    // The two kinds of linkable documents by their short names, here and in the card's list.
    TTaskEditorForm* card = CreateDBExtForm<TTaskEditorForm>(data, nullptr, database_.get(), tr_.get());
    for (TDBExtGrid* grid : {form->Grid, card->DocumentsGrid}) {
        const TDBExtGridColumn* type = FindExtColumn(grid, QStringLiteral("REG_JOURNAL_TYPE"));
        EXPECT_EQ(type->DisplayText(QStringLiteral("0")), QStringLiteral("Зв"));
        EXPECT_EQ(type->DisplayText(QStringLiteral("3")), QStringLiteral("Вх"));
    }
    delete card;
    EXPECT_TRUE(form->SupportedActions.Contains<TDBFRecordActionsList>());
    list->First();
    EXPECT_EQ(list->FieldByName(QStringLiteral("LINK_TYPE")).Value().ToInt(), LinkCode(TLinkType::QuestionTask));
    EXPECT_EQ(list->FieldByName(QStringLiteral("REG_JOURNAL_TYPE")).Value().ToInt(), 0);
    EXPECT_EQ(form->ContentMemo->toPlainText(), QStringLiteral("Питання 2"));
    form->Commit();
    EXPECT_EQ(form->ExecResult, 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM LINKS WHERE LINK_TYPE = 105 AND CHILD_TASK_ID = :T "
                                    "AND CHILD_REG_JOURNAL_ID = :J AND PARENT_REG_JOURNAL_ID = :J "
                                    "AND PARENT_COMPLAINT_ID = :A AND PARENT_COMPL_QUESTION_ID = :Q "
                                    "AND PARENT_INCOMING_DOC_ID IS NULL"),
                     {task, journal_, appeal_, questions_[1]}),
              1);
    delete form;
    // All questions linked: nothing is offered and the record state is unavailable.
    dbtest::Scalar(*tr_, TaskDocumentLinkInsertSQL(),
                   {105, journal_, appeal_, questions_[2], QVariant(), journal_, task});
    auto* empty = make<TTaskDocumentsLinkerForm>(data);
    EXPECT_EQ(empty->ListQuery()->RecordCount(), 0);
    EXPECT_FALSE(empty->acCommit->isEnabled());
    EXPECT_FALSE(empty->SupportedActions.Contains<TDBFRecordActionsList>());
    delete empty;
}

// The documents linker draws the state and originals marks with the pictures of the common
// image list, each state at its own picture; both columns stay hidden.
TEST_F(TaskLinkers, DocumentsLinkerMarksArePicturesOfTheCommonImages)
{
    const int task = taskOnQuestion(official_, "2026-03-12 09:00");
    TTaskData data;
    fill(data, task);
    static const QList<QIcon> images(16, QIcon());
    const QList<QIcon>* saved = GetCommonImageList();
    SetCommonImageList(&images);
    auto* form = make<TTaskDocumentsLinkerForm>(data);
    SetCommonImageList(saved);
    struct Case {
        const char* field;
        QString shown;  // what the server returns for the key
        int picture;
    };
    for (const Case& c : {Case{"DOC_STATE", QStringLiteral("Ф"), 3}, Case{"DOC_STATE", QStringLiteral("З"), 6},
                          Case{"ORIGINALS", QStringLiteral("√"), 7}}) {
        SCOPED_TRACE(c.field);
        const TDBExtGridColumn* column = FindExtColumn(form->Grid, QString::fromLatin1(c.field));
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->ImageList, &images);
        EXPECT_EQ(column->KeyList.indexOf(c.shown), c.picture);
        EXPECT_FALSE(column->Visible());
    }
    EXPECT_EQ(form->ListQuery()->RecordCount(), 2);
    delete form;
}

// The server keeps the task links whoever writes them: one of a kind between the same ends
// (a whole task and a part of it are different ends), and only with the right on the journal.
TEST_F(TaskLinkers, ServerKeepsTaskLinksUniqueAndChecksTheRight)
{
    const int parent = taskOnQuestion(other_, "2026-03-10 15:00");
    const int part = AddPart(*tr_, parent, executive_);
    const int child = taskOnQuestion(official_, "2026-03-12 09:00");
    const QString insert = ParentTaskLinkInsertSQL();
    const auto link = [&](QVariant parentPart) {
        dbtest::Scalar(*tr_, insert, {202, journal_, parent, parentPart, journal_, child});
    };
    link(QVariant());
    link(part);
    EXPECT_THROW(link(QVariant()), EIBError) << "the whole task twice";
    EXPECT_THROW(link(part), EIBError) << "the part twice";
    EXPECT_THROW(dbtest::Scalar(*tr_, TaskDocumentLinkInsertSQL(),
                                {105, journal_, appeal_, questions_[0], QVariant(), journal_, child}),
                 EIBError)
        << "the context question again";
    EXPECT_EQ(linksOf(child), 2);

    // A user without the right to change the journal's tasks.
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                        "VALUES (900002, 'links-tests', 'Перегляд') MATCHING (USER_ID)"));
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                                        "VALUES (900002, :J, 1)"),
                   {journal_});
    dbtest::SignInAs(*tr_, 900002, false);
    EXPECT_THROW(dbtest::Scalar(*tr_, TaskDocumentLinkInsertSQL(),
                                {105, journal_, appeal_, questions_[1], QVariant(), journal_, child}),
                 EIBError);
}

// The card's add on its grounds sheet opens the parent linker on the card's task and
// transaction; what it links the card lists.
TEST_F(TaskLinkers, CardAddsGroundsThroughTheLinker)
{
    threeCandidates();
    const int child = taskOnQuestion(official_, "2026-03-12 09:00");
    AddPart(*tr_, child, executive_);
    RegisterTaskCardWindows();
    TTaskData task;
    task.Id = Variant(child);
    TTaskEditorForm* card = nullptr;
    {
        ModalAnswerer errors;
        card = CreateDBExtForm<TTaskEditorForm>(task, nullptr, database_.get(), tr_.get());
        card->show();
        ASSERT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join(u'\n').toStdString();
    }
    card->acAdjustment->trigger();
    ASSERT_TRUE(card->SupportedActions.Contains<TDBFAddRecord>());
    int shown = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* linker = qobject_cast<TParentTasksLinkerForm*>(QApplication::activeModalWidget())) {
            ++shown;
            linker->Grid->SelectAllRows();
            linker->Commit();
        }
    });
    answer.start(5);
    RunBetweenActions(card, [&] { card->DoRecordAction(TDBActionClass(typeid(TDBFAddRecord)), nullptr); });
    answer.stop();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(linksOf(child), 3);
    EXPECT_EQ(card->ListQuery(1)->Query()->RecordCount(), 3) << "the grounds list shows them";
    EXPECT_TRUE(task.Changed);
    delete card;
}

TEST_F(TaskLinkers, Screenshots)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    threeCandidates();
    TTaskData task;
    childTask(task);
    TDBExtForm* forms[] = {make<TParentTasksLinkerForm>(task), make<TTaskDocumentsLinkerForm>(task)};
    const char* names[] = {"parent-tasks-linker.png", "task-documents-linker.png"};
    for (int i = 0; i < 2; ++i) {
        forms[i]->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(forms[i]));
        QTest::qWait(200);
        EXPECT_TRUE(forms[i]->grab().save(screenshot::Target(QString::fromLatin1(names[i]))));
        delete forms[i];
    }
}

} // namespace
