// The service statements of the task windows over an embedded database: only a window's own
// transaction is committed or rolled back, a database error closes the statement and undoes
// the own work before it is shown under the caller's code, a records count answers its action
// or, after an error, leaves it unanswered, and a statement over one record is committed or its
// error shown.
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/TempDatabase.h"
#include "tasks/registers/ServiceTransaction.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a temporary database with one table, a form over it and a service query, then ends that
// query's transaction through the functions under test. Work is done through insert on the service
// query and judged through committedRows, which counts over a second connection and so sees
// nothing uncommitted. Error codes shown on the way are collected into codes_. The query pointer
// is dropped before the form, and the form goes before the database it was opened on.
class ServiceTransaction : public ::testing::Test {
protected:
    void SetUp() override
    {
        db_ = std::make_unique<testsupport::TempDatabase>(QStringList{QStringLiteral("CREATE TABLE ITEMS (N INTEGER)")});
        form_ = std::make_unique<TDBExtForm>(nullptr, true, &db_->database(), nullptr, -1, false, nullptr);
        service_ = form_->LocalDataModule->AddQuery(false, false, 0);
        SetOwnTransactionParams(form_->LocalDataModule, service_);
        collected_.Collect(codes_);
    }
    void TearDown() override
    {
        collected_.End();
        service_ = nullptr;
        form_.reset();
        db_.reset();
    }

    void insert(int n)
    {
        TIBQuery* q = service_->Query();
        // The query is reused between steps, so it is closed before its text is replaced.
        q->Close();
        q->SetSQLText(QStringLiteral("INSERT INTO ITEMS (N) VALUES (%1)").arg(n));
        q->ExecSQL();
    }
    // The rows another connection sees: only committed work.
    int committedRows()
    {
        // Declared first so that it is destroyed last, after the query and the transaction that
        // use it.
        std::unique_ptr<TIBDatabase> other = db_->connect();
        TIBTransaction tr(other.get());
        tr.StartTransaction();
        TIBQuery q(other.get(), &tr);
        q.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM ITEMS"));
        q.Open();
        const int rows = q.Fields(0).AsInteger();
        q.Close();
        tr.Commit();
        return rows;
    }

    std::unique_ptr<testsupport::TempDatabase> db_;
    std::unique_ptr<TDBExtForm> form_;
    TEXIBQuery* service_ = nullptr;
    testsupport::TCollectedDatabaseErrors collected_;
    QList<std::int32_t> codes_;
};

TEST_F(ServiceTransaction, OnlyTheWindowsOwnTransactionEnds)
{
    insert(1);
    CommitService(service_, false);
    RollbackService(service_, false);
    // Both calls above passed false, so neither may have ended the transaction.
    EXPECT_TRUE(service_->Transaction()->Active()) << "the opener's transaction is the opener's to end";
    CommitService(service_, true);
    EXPECT_FALSE(service_->Transaction()->Active());
    // One row proves that the rollback called with false did not undo the insert.
    EXPECT_EQ(committedRows(), 1);

    insert(2);
    RollbackService(service_, true);
    EXPECT_FALSE(service_->Transaction()->Active());
    // Still 1: row 2 was undone, while row 1 had been committed before.
    EXPECT_EQ(committedRows(), 1);
    // Nothing to end is no error.
    CommitService(service_, true);
    RollbackService(service_, true);
    CommitService(nullptr, true);
}

TEST_F(ServiceTransaction, AnErrorUndoesTheOwnWorkAndIsShownUnderTheCallersCode)
{
    // Left uncommitted on purpose: this is the work that the failing select must take down with
    // it.
    insert(1);
    TIBQuery* q = service_->Query();
    try {
        q->SetSQLText(QStringLiteral("SELECT NOTHING FROM ITEMS"));
        q->Open();
        FAIL() << "the statement names no column";
    } catch (const EIBError& error) {
        // Called inside the handler, while the exception it is given still exists.
        ReportServiceError(form_.get(), service_, true, error, 0xB01F);
    }
    EXPECT_EQ(codes_, QList<std::int32_t>{0xB01F});
    EXPECT_FALSE(q->Active());
    EXPECT_FALSE(service_->Transaction()->Active());
    EXPECT_EQ(committedRows(), 0);
}

TEST_F(ServiceTransaction, ACountAnswersItsActionOrStaysUnanswered)
{
    for (int n : {1, 2, 3})
        insert(n);
    // Committed first, so that the rollback after the second case's error cannot remove the rows.
    CommitService(service_, true);
    struct Case {
        const char* sql;
        bool answered;
    };
    const Case cases[] = {{"SELECT COUNT(*) AS RESULT FROM ITEMS WHERE N>:LOW", true},
                          {"SELECT COUNT(*) AS RESULT FROM NO_SUCH_TABLE", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        codes_.clear();
        TDBFRecordsCount action;
        CountForAction(form_.get(), service_, true, &action, [&c](TIBQuery* q) {
            q->SetSQLText(QString::fromLatin1(c.sql));
            // Only the first statement has LOW. With N above 1, rows 2 and 3 count, giving the 2
            // expected in the message.
            if (TParam* low = q->FindParam(QStringLiteral("LOW")))
                low->SetAsInteger(1);
        }, 0xB020);
        // An error must leave the action without an answer, not with a count of zero.
        EXPECT_EQ(action.MessageReady(), c.answered);
        EXPECT_FALSE(service_->Query()->Active());
        EXPECT_FALSE(service_->Transaction()->Active()) << "committed, or rolled back after the error";
        if (c.answered) {
            EXPECT_TRUE(action.MessageText().contains(u'2')) << action.MessageText().toStdString();
            EXPECT_EQ(action.MessageOwner(), form_.get());
            EXPECT_TRUE(codes_.isEmpty());
        } else {
            EXPECT_EQ(codes_, QList<std::int32_t>{0xB020});
        }
    }
}

TEST_F(ServiceTransaction, AStatementOverOneRecordIsCommittedOrItsErrorShown)
{
    for (int n : {1, 2})
        insert(n);
    CommitService(service_, true);
    struct Case {
        const char* sql;
        bool done;
        int rowsLeft;
    };
    // The cases share the table: the first removes row 2 of the two, the second fails and must
    // leave the remaining row in place.
    const Case cases[] = {{"DELETE FROM ITEMS WHERE N=:ID", true, 1},
                          {"DELETE FROM NO_SUCH_TABLE WHERE N=:ID", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        codes_.clear();
        EXPECT_EQ(ExecuteForRecord(form_.get(), service_, true, QString::fromLatin1(c.sql), Variant(2), 0x1B020), c.done);
        EXPECT_FALSE(service_->Transaction()->Active()) << "committed, or rolled back after the error";
        EXPECT_EQ(committedRows(), c.rowsLeft);
        EXPECT_EQ(codes_, c.done ? QList<std::int32_t>{} : QList<std::int32_t>{0x1B020});
    }
}

} // namespace
