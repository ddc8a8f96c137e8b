// The journal transfer engine over the schema with two connections, driven by a description of
// its own (the appeals' view and procedures under other texts and caller codes): a document the
// other connection holds is refused at once while the rest are moved, each committed as it goes;
// the refusal texts and the caller codes are the description's.
#include "registers/JournalTransfer.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "platform/SysUtils.h"
#include "shell/Lookupresultdata.h"
#include "registers/ActingUser.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TaskTestData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using dbtest::Scalar;

// Builds the same description at every call, so the copy transfer() hands to the engine equals the
// one a test compares ChangeCode and the refusal texts with.
TJournalTransferDescription described()
{
    TJournalTransferDescription d;
    d.View = QStringLiteral("RORADOZURO_VIEW");
    d.KeyField = QStringLiteral("COMPLAINT_ID");
    d.DateField = QStringLiteral("COMPLAINT_DATE");
    d.IndexField = QStringLiteral("COMPLAINT_INDEX");
    d.CheckProcedure = QStringLiteral("COMPL$CANCHANGECOMPLREGJOURNAL");
    d.MoveProcedure = QStringLiteral("COMPL$CHANGECOMPLREGJOURNAL");
    d.TargetJournalTypes = QStringLiteral("0");
    // A list of one text, found under code 1. Codes 0, 2 and -1 have no text here, and the last
    // test expects their refusal to carry the code's number instead.
    d.RefusalTexts = {QStringLiteral("відмова перша")};
    d.ReadCode = 0x7001;
    // Differs from ReadCode, so that the number collected in codes_ tells which of the two steps
    // reported the error.
    d.ChangeCode = 0x17001;
    d.SameJournalText = QStringLiteral("той самий журнал");
    d.QuestionText = QStringLiteral("Перенести до «%1»?");
    d.RenumberedText = QStringLiteral("%1: %2");
    d.ReportCaption = QStringLiteral("Звіт");
    return d;
}

class JournalTransferEngine : public ::testing::Test {
protected:
    JournalTransferEngine() : module_(database_.get(), nullptr, nullptr)
    {
        writeQuery_ = module_.AddQuery(false, false, 0);
        // With nowait an update of a row locked by another transaction fails at once. If it
        // waited, the first test would hang: the lock is given up only after transfer() has
        // returned.
        writeQuery_->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                                QStringLiteral("rec_version"), QStringLiteral("nowait")};
        // Database errors reported during a run leave their caller codes in codes_; an empty list
        // means that nothing was reported this way.
        collected_.Collect(codes_);
        // The sign-in and both journals go into one committed transaction, because the engine and
        // the second connection work in transactions of their own and would not see uncommitted
        // rows.
        auto tr = dbtest::StartTransaction(*database_);
        dbtest::SignInAs(*tr, 1, true);
        source_ = journal(*tr);
        target_ = journal(*tr);
        tr->Commit();
    }
    static int journal(TIBTransaction& tr)
    {
        // Keys of their own: the program's other tests write journals of fixed keys.
        const int key = tasktest::NextKey();
        Scalar(tr, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                  "VALUES (:K, :C, :N)"),
               {key, QStringLiteral("Т%1").arg(key), QStringLiteral("Журнал %1").arg(key)});
        return key;
    }
    // The number and the fixed date, 4 May 2026, come back in the report line of a refused
    // document. With handed set the document also gets a question in phase 1, for which the first
    // test expects the refusal under code 1.
    static int document(TIBTransaction& tr, int journal, int number, bool handed = false)
    {
        const int id = Scalar(tr, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                 "DECLARANT_NAME) VALUES (:J, '2026-05-04 10:00', :N, 'Заявник') "
                                                 "RETURNING COMPLAINT_ID"),
                              {journal, number})
                           .toInt();
        if (handed)
            Scalar(tr, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_FILLING_PHASE, "
                                      "COMPL_QUESTION_CONTENT) VALUES (:A, 1, 'Питання')"),
                   {id});
        return id;
    }
    // The document's journal as a connection of its own reads it: committed changes only.
    int journalOf(int id)
    {
        auto other = dbtest::Connect(dbtest::SharedSchemaDatabase());
        auto tr = dbtest::StartTransaction(*other);
        return Scalar(*tr, QStringLiteral("SELECT REG_JOURNAL_ID FROM RORADOZURO WHERE COMPLAINT_ID=:ID"), {id}).toInt();
    }

    // Runs the engine from source_ to target_ with every dialog answered in advance. The ids are
    // joined with commas, so 12 and 15 are passed as "12,15"; messages, if given, receives the
    // texts of the boxes shown. The report text stays in report_.
    TJournalTransferOutcome transfer(const QList<int>& ids, QStringList* messages = nullptr)
    {
        QStringList keys;
        for (int id : ids)
            keys << QString::number(id);
        TJournalTransferRequest request;
        request.Database = database_.get();
        request.DataModule = &module_;
        request.WriteQuery = writeQuery_;
        request.CurrentJournal = Variant(source_);
        request.SelectedIds = keys.join(u',');
        // Takes the place of the journal choice: true means that a target was chosen, and its Text
        // is what fills %1 in the question.
        request.PickTarget = [this](TTextLUData& target) {
            target.Key = Variant(target_);
            target.Text = QStringLiteral("Ціль");
            return true;
        };
        request.ShowReport = [this](const QString& text) { report_ = text; };
        request.Refresh = [] {};
        // Must exist before the call below, since the question is answered while TransferToJournal
        // is still running.
        ModalAnswerer answers(QStringLiteral("Так"));
        const TJournalTransferOutcome outcome = TransferToJournal(described(), request);
        if (messages)
            *messages = answers.Texts();
        return outcome;
    }

    // Declared before module_, whose constructor takes this pointer. Members are initialised in
    // the order of declaration, so moving it below would pass on a pointer not yet set.
    std::unique_ptr<TIBDatabase> database_ = dbtest::Connect(dbtest::SharedSchemaDatabase());
    TLocalDataModule module_;
    TEXIBQuery* writeQuery_ = nullptr;
    testsupport::TCollectedDatabaseErrors collected_;
    QList<std::int32_t> codes_;
    QString report_;
    int source_ = 0;
    int target_ = 0;
};

} // namespace

TEST_F(JournalTransferEngine, ARowTheOtherConnectionHoldsIsRefusedTheRestMovedEachCommitted)
{
    auto tr = dbtest::StartTransaction(*database_);
    const int first = document(*tr, source_, 1);
    const int held = document(*tr, source_, 2);
    const int handed = document(*tr, source_, 3, true);
    const int last = document(*tr, source_, 4);
    // Committed before the second connection starts, or its update would find no row to lock.
    tr->Commit();

    auto card = dbtest::Connect(dbtest::SharedSchemaDatabase());
    auto cardTr = dbtest::StartTransaction(*card);
    dbtest::SignInAs(*cardTr, 1, true);
    // The update is left uncommitted, which keeps the row locked for as long as cardTr is open. It
    // has to stay open throughout the transfer, and the rollback then drops the note.
    Scalar(*cardTr, QStringLiteral("UPDATE RORADOZURO SET COMPLAINT_NOTE='у картці' WHERE COMPLAINT_ID=:ID"), {held});
    QStringList messages;
    const TJournalTransferOutcome outcome = transfer({first, held, handed, last}, &messages);
    // Still held: what was moved is visible to others, so each move was committed on its own.
    EXPECT_EQ(journalOf(first), target_);
    // This document comes after both refused ones, so its move shows that a refusal does not end
    // the run.
    EXPECT_EQ(journalOf(last), target_);
    cardTr->Rollback();

    // One question covers all four documents, and the refusals open no box of their own: they go
    // to the report.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Перенести до «Ціль»?")});
    EXPECT_EQ(outcome.Count, 4);
    EXPECT_EQ(outcome.Moved, 2);
    EXPECT_FALSE(outcome.Aborted);
    EXPECT_TRUE(outcome.Refreshed);
    EXPECT_EQ(report_, outcome.Lines.join(u'\n'));
    // Four documents less two moved leave two lines. The two endings checked below differ, so
    // finding each once accounts for the whole report. The size is asserted first, with the report
    // printed on failure.
    ASSERT_EQ(outcome.Lines.size(), 2) << report_.toStdString();
    // Formatted by the program's own function, so the expected text follows the date format in
    // force.
    const QString date = DateToStr(EncodeDate(2026, 5, 4));
    // Compares endings alone, as the start of a line precedes the document's number and is not
    // fixed by this test.
    const auto told = [&](const QString& ending) {
        return std::count_if(outcome.Lines.begin(), outcome.Lines.end(),
                             [&](const QString& line) { return line.endsWith(ending); });
    };
    EXPECT_EQ(told(QStringLiteral("-2 від %1: документ редагує інший користувач.").arg(date)), 1) << report_.toStdString();
    EXPECT_EQ(told(QStringLiteral("-3 від %1: відмова перша.").arg(date)), 1) << report_.toStdString();
    EXPECT_EQ(journalOf(held), source_);
    EXPECT_EQ(journalOf(handed), source_);
    // Neither the lock conflict nor the procedure's refusal counts as a reported database error;
    // both are ordinary outcomes of a run.
    EXPECT_TRUE(codes_.isEmpty());
}

TEST_F(JournalTransferEngine, TheDescriptionsTextsAndCallerCodes)
{
    const TJournalTransferDescription d = described();
    EXPECT_EQ(d.Refusal(1), QStringLiteral("відмова перша"));
    for (int code : {0, 2, -1})
        EXPECT_TRUE(d.Refusal(code).contains(QString::number(code))) << code;

    // A user without the right to change the document: the run stops with the move's code.
    auto tr = dbtest::StartTransaction(*database_);
    const int readOnly = journal(*tr);
    const int notMine = document(*tr, readOnly, 5);
    // The user gets 3 for the source and the target but 1 for the journal the document stands in,
    // so what stops the run is that journal and not the other two.
    const int user = tasktest::AddUserWithRights(*tr, QStringLiteral("engine"), {{source_, 3}, {readOnly, 1}, {target_, 3}});
    tr->Commit();
    // Comes after the commit, as the user and his rights must be visible to the new transaction.
    // The administrator need not be signed in again: the connection belongs to this test's
    // fixture.
    registertest::ActAs(*database_, user, false);
    const TJournalTransferOutcome outcome = transfer({notMine});
    EXPECT_TRUE(outcome.Aborted);
    // Exactly one code, and not ReadCode: the run got past the reading and failed at the change.
    EXPECT_EQ(codes_, QList<std::int32_t>{d.ChangeCode});
    EXPECT_EQ(journalOf(notMine), readOnly);
}
