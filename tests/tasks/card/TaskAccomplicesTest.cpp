// The co-executors window over a schema database, in the caller's transaction: the executives
// of the task other than the caller's, their count, the caption, the originals' document type
// reaching the statement only as an integer, and the stages list of a row with its refresh.
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/FormTestSupport.h"
#include "support/TaskTestData.h"
#include "tasks/card/TaskAccomplicesForm.h"
#include "tasks/card/TaskCardWindows.h"

#include <QAction>
#include <QPointer>

#include <gtest/gtest.h>

using namespace tasktest;

namespace {

// A task with three executives: the caller's own and two others. The window is opened by open()
// and not by SetUp(), so a test can change the rows or the filter first.
class TaskAccomplices : public TaskSchemaTest {
protected:
    void SetUp() override
    {
        // The base class comes first, as the lines below use the transaction, journal, official
        // and executive it provides.
        TaskSchemaTest::SetUp();
        task_ = AddTask(*tr_, journal_, official_);
        own_ = AddPart(*tr_, task_, executive_);
        others_ = {AddPart(*tr_, task_, AddExecutive(*tr_, QStringLiteral("Відділ кадрів"))),
                   AddPart(*tr_, task_, AddOfficial(*tr_, QStringLiteral("Куратор")), 0, 1)};
        // TaskData describes the task for the caption: value 0 is its date, 2 who gave it and 5
        // who carries it out. The filter's own Key is the caller's row, the one the list leaves
        // out.
        filter_.TaskData.Key = Variant(task_);
        filter_.TaskData.SetValue(0, Variant::FromDateTime(EncodeDate(2026, 3, 11)));
        filter_.TaskData.SetValue(2, Variant(QStringLiteral("Голова")));
        filter_.TaskData.SetValue(5, Variant(QStringLiteral("Відділ звернень")));
        filter_.Key = Variant(own_);
    }
    void TearDown() override
    {
        // The form goes before the base class ends the transaction it reads through. QPointer
        // becomes null if the form is already gone, and deleting null does nothing.
        delete form_.data();
        // One test registers a handler that refers to its local variables. It is replaced by an
        // empty one so that no later test can reach them.
        RegisterWindow(wcTaskStagesList, {});
        formtest::ProcessReleases();
        TaskSchemaTest::TearDown();
    }
    void open()
    {
        // The form works in the test's transaction, so it sees rows that were never committed. It
        // also keeps using filter_ after it is opened, so the filter has to outlive it.
        form_ = CreateDBExtForm<TTaskAccomplicesForm>(nullptr, database_.get(), tr_.get(), false, &filter_);
        form_->show();
    }

    TTaskStagesFilter filter_{nullptr, false};
    QPointer<TTaskAccomplicesForm> form_;
    int task_ = 0, own_ = 0;
    QList<int> others_;
};

TEST_F(TaskAccomplices, ListsTheOtherExecutivesAndCountsThem)
{
    open();
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Співвиконавці доручення Голова => Відділ звернень від %1")
                                        .arg(DateToStr(EncodeDate(2026, 3, 11))));
    TIBQuery* q = form_->ListQuery();
    ASSERT_TRUE(q->Active());
    // The task has three rows, and the caller's own is left out.
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_FALSE(q->Locate(QStringLiteral("TASK_PART_ID"), Variant(own_))) << "the caller's own executive is left out";
    for (int part : others_)
        EXPECT_TRUE(q->Locate(QStringLiteral("TASK_PART_ID"), Variant(part)));
    EXPECT_TRUE(form_->acTaskStagesList->isEnabled());

    form_->DoLocalReportAction(TDBActionClass(typeid(TDBFRecordsCount)), form_->acRecordsCount);
    EXPECT_TRUE(form_->acRecordsCount->MessageReady());
    // Only the end of the message is checked: the number must agree with the rows listed, so the
    // count has to leave out the caller's own executive too.
    EXPECT_TRUE(form_->acRecordsCount->MessageText().endsWith(QStringLiteral(" 2")))
        << form_->acRecordsCount->MessageText().toStdString();
    form_->acRecordsCount->ResetMessage();
}

TEST_F(TaskAccomplices, AnEmptyListAndAPlainCaption)
{
    // Without the one who gave the task, the caption stops after its fixed words, even though the
    // date and the executive are still set.
    filter_.TaskData.SetValue(2, Variant());
    // The caller's own row stays, so the list is empty because of the filter and not because the
    // task has no executives. With no row to act on, the stages command is off.
    dbtest::Scalar(*tr_, QStringLiteral("DELETE FROM TASK_PARTS WHERE TASK_ID = :P1 AND TASK_PART_ID <> :P2"), {task_, own_});
    open();
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Співвиконавці доручення "));
    EXPECT_EQ(form_->ListQuery()->RecordCount(), 0);
    EXPECT_FALSE(form_->acTaskStagesList->isEnabled());
}

// A list the database refuses leaves the window open on no rows, its stages command off, and is
// told under the window's own code.
TEST_F(TaskAccomplices, AListTheDatabaseRefusesIsToldUnderTheWindowsCode)
{
    // Opened on good data first, so that the command is seen to go from on to off.
    open();
    ASSERT_TRUE(form_->acTaskStagesList->isEnabled());
    QList<std::int32_t> codes;
    // In place before the refresh, to catch the report. It is declared after codes and so
    // destroyed before the list it fills.
    testsupport::TCollectedDatabaseErrors collected;
    collected.Collect(codes);
    // The key is compared with an integer column, and this text cannot be converted, so the
    // database refuses the statement.
    filter_.Key = Variant(QStringLiteral("не число"));
    EXPECT_NO_THROW(form_->RefreshRecords(Variant(), form_, false));
    // Exactly one report is expected, and no exception may leave RefreshRecords().
    EXPECT_EQ(codes, QList<std::int32_t>{wcTaskAccomplices});
    EXPECT_FALSE(form_->acTaskStagesList->isEnabled());
    EXPECT_FALSE(HasRows(form_->ListQuery()));
    EXPECT_TRUE(form_->isVisible());
}

// Every column of the co-executors, the executive's name too, may be hidden by the user.
TEST_F(TaskAccomplices, EveryColumnMayBeHidden)
{
    open();
    for (const char* field : {"TASK_EXECUTIVE_NAME", "EXECUTE_DATE", "TASK_STAGE_TYPE"})
        EXPECT_TRUE(FindExtColumn(form_->AccomplicesGrid, QString::fromLatin1(field))->CanBeHide()) << field;
}

TEST_F(TaskAccomplices, TheOriginalsDocumentTypeIsAnIntegerOrOne)
{
    open();
    TDBExtGridColumn* originals = FindExtColumn(form_->AccomplicesGrid, QStringLiteral("ORIGINALS"));
    // The end of the joined call as it must stand in the statement, with the document type as its
    // last argument.
    const QString join = QStringLiteral("P.CURRENT_TASK_STAGE_ID,%1) TDO");
    EXPECT_FALSE(form_->BuildQueryText(QStringLiteral("*"), TOrderBy::Without, qkList, TFilterConditions::With,
                                       TJoins::All, QString())
                     .contains(QStringLiteral("TDO"))) << "joined only while shown";
    originals->SetVisible(true);
    struct Case {
        QVariant value;
        int type;
    };
    // Only a text that is an integer as a whole is used; a missing value, a word or a longer text
    // gives 1. The statement is built from the number and never from the text.
    const Case cases[] = {{QVariant(), 1}, {QStringLiteral("2"), 2}, {QStringLiteral("1) TDO ON 1=1 --"), 1},
                          {QStringLiteral("abc"), 1}};
    for (const Case& c : cases) {
        // The first case removes the property altogether, because a column without it must work as
        // well.
        if (c.value.isValid())
            originals->DynProps.insert(QStringLiteral("TaskDocumentType"), c.value);
        else
            originals->DynProps.remove(QStringLiteral("TaskDocumentType"));
        EXPECT_EQ(form_->OriginalsDocumentType(), c.type) << c.value.toString().toStdString();
        EXPECT_TRUE(form_->BuildQueryText(QStringLiteral("*"), TOrderBy::Without, qkList, TFilterConditions::With,
                                          TJoins::All, QString())
                        .contains(join.arg(c.type)));
    }
    // So far the statement was only compared as text. Here the database runs it, and the same two
    // rows show that the join neither drops nor repeats any.
    form_->RefreshRecords(Variant(), form_, true);
    EXPECT_EQ(form_->ListQuery()->RecordCount(), 2) << "the list is read with the originals too";
}

TEST_F(TaskAccomplices, TheStagesOfARowAndTheRefresh)
{
    RegisterTaskCardWindows();
    EXPECT_TRUE(IsWindowRegistered(wcTaskAccomplices));
    open();
    TIBQuery* q = form_->ListQuery();
    ASSERT_TRUE(q->Locate(QStringLiteral("TASK_PART_ID"), Variant(others_[0])));
    // Locate() moves the query only; the grid has to follow, so that the command acts on this row.
    form_->AccomplicesGrid->SyncCurrentRecord();
    Variant task, part;
    bool header = false, limited = false;
    TIBTransaction* transaction = nullptr;
    RegisterWindow(wcTaskStagesList, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        auto* f = static_cast<TTaskStagesFilter*>(a.OpenParams);
        task = f->TaskData.Key;
        part = f->TaskData.GetValue(7);
        header = f->LoadTaskHeader;
        limited = f->LimitedMode;
        transaction = a.Transaction;
        f->Changed = true;
        return formtest::ClosedWindow();
    });
    // Another executive comes meanwhile: the changed stages list makes the window read again.
    AddPart(*tr_, task_, AddExecutive(*tr_, QStringLiteral("Юридичний відділ")));
    // trigger() runs the whole command before it returns, so the copied values can be checked at
    // once.
    form_->acTaskStagesList->trigger();
    EXPECT_EQ(task.ToInt(), task_);
    EXPECT_EQ(part.ToInt(), others_[0]);
    EXPECT_TRUE(header);
    EXPECT_TRUE(limited) << "no removal and no change of stage from here";
    EXPECT_EQ(transaction, tr_.get());
    // The two rows from before and the one added: without Changed taken into account the list
    // would still show 2.
    EXPECT_EQ(form_->ListQuery()->RecordCount(), 3);
}

} // namespace
