// The transfer of chosen appeals into another journal over the schema database: refusals,
// renumbering and the report of several appeals, one appeal in message boxes, an appeal
// locked by a card elsewhere refused at once, a missing right that stops the run, and a whole
// large register chosen at once.
#include "registers/DocumentIdList.h"
#include "appeals/register/ComplaintsJournalTransfer.h"
#include "appeals/register/Crsr.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "shell/Lookupresultdata.h"
#include "registers/ActingUser.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TaskTestData.h"

#include <gtest/gtest.h>

namespace {

using dbtest::Scalar;

class JournalTransfer : public ::testing::Test {
protected:
    JournalTransfer() : database_(dbtest::Connect(dbtest::SharedSchemaDatabase())), module_(database_.get(), nullptr, nullptr)
    {
        writeQuery_ = module_.AddQuery(false, false, 0);
        writeQuery_->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                                QStringLiteral("rec_version"), QStringLiteral("nowait")};
        auto tr = dbtest::StartTransaction(*database_);
        dbtest::SignInAs(*tr, 1, true);
        source_ = journal(*tr);
        target_ = journal(*tr);
        tr->Commit();
    }

    int journal(TIBTransaction& tr)
    {
        const int key = tasktest::NextKey();
        return Scalar(tr, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                         "VALUES (:C, :N) RETURNING REG_JOURNAL_ID"),
                      {QStringLiteral("П%1").arg(key), QStringLiteral("Журнал %1").arg(key)})
            .toInt();
    }

    static int appeal(TIBTransaction& tr, int journal, int number, int handedQuestions = 0)
    {
        const int id = Scalar(tr, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                 "DECLARANT_NAME) VALUES (:J, '2026-04-10 10:00', :N, 'Заявник') "
                                                 "RETURNING COMPLAINT_ID"),
                              {journal, number})
                           .toInt();
        for (int i = 0; i < handedQuestions; ++i)
            Scalar(tr, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_FILLING_PHASE, "
                                      "COMPL_QUESTION_CONTENT) VALUES (:A, 1, 'Питання')"),
                   {id});
        return id;
    }

    // The appeal's journal and bare number.
    QVariantList where(int id)
    {
        auto tr = dbtest::StartTransaction(*database_);
        const QVariantList row = dbtest::FirstRow(
            *tr, QStringLiteral("SELECT REG_JOURNAL_ID, COMPLAINT_NUM FROM RORADOZURO WHERE COMPLAINT_ID=:ID"), {id});
        tr->Commit();
        return row;
    }

    struct TRun {
        TJournalTransferOutcome outcome;
        QStringList messages;
        QList<QMessageBox::Icon> icons;
        QString report;
        int refreshes = 0;
    };
    TRun transfer(const QString& ids, int targetJournal, const QString& answer = QStringLiteral("Так"))
    {
        TRun r;
        TJournalTransferRequest request;
        request.Database = database_.get();
        request.DataModule = &module_;
        request.WriteQuery = writeQuery_;
        request.CurrentJournal = Variant(source_);
        request.SelectedIds = ids;
        request.PickTarget = [&](TTextLUData& target) {
            target.Key = Variant(targetJournal);
            target.Text = QStringLiteral("Цільовий");
            return true;
        };
        request.ShowReport = [&](const QString& text) { r.report = text; };
        request.Refresh = [&] { ++r.refreshes; };
        ModalAnswerer answers(answer);
        r.outcome = ChangeRegJournal(request);
        r.messages = answers.Texts();
        r.icons = answers.Icons();
        return r;
    }

    std::unique_ptr<TIBDatabase> database_;
    TLocalDataModule module_;
    TEXIBQuery* writeQuery_ = nullptr;
    int source_ = 0;
    int target_ = 0;
};

const QString kQuestion = QStringLiteral("Увага! Під час перенесення звернень до журналу «Цільовий» їхні реєстраційні "
                                         "номери можуть бути змінені. Ви дійсно бажаєте виконати перенос?");

// Four appeals: one moves as it is, one takes a new number, one is handed over, one is open in
// a card of another connection. The report holds a line for each but the first; the locked one
// is refused at once, the others are committed.
TEST_F(JournalTransfer, SeveralAppealsReportRefusalsAndNewNumbers)
{
    auto tr = dbtest::StartTransaction(*database_);
    const int free = appeal(*tr, source_, 1);
    const int clash = appeal(*tr, source_, 2);
    const int handed = appeal(*tr, source_, 3, 1);
    const int locked = appeal(*tr, source_, 4);
    appeal(*tr, target_, 2);
    appeal(*tr, target_, 7);
    tr->Commit();

    auto card = dbtest::Connect(dbtest::SharedSchemaDatabase());
    auto cardTr = dbtest::StartTransaction(*card);
    dbtest::SignInAs(*cardTr, 1, true);
    Scalar(*cardTr, QStringLiteral("SELECT COMPLAINT_ID FROM RORADOZURO WHERE COMPLAINT_ID=:ID WITH LOCK"), {locked});

    const TRun r = transfer(QStringLiteral("%1, %2,%3,%4").arg(free).arg(clash).arg(handed).arg(locked), target_);
    cardTr->Rollback();

    EXPECT_EQ(r.messages, QStringList{kQuestion});
    EXPECT_EQ(r.outcome.Count, 4);
    EXPECT_EQ(r.outcome.Moved, 2);
    EXPECT_FALSE(r.outcome.Aborted);
    EXPECT_EQ(r.refreshes, 1);
    ASSERT_EQ(r.outcome.Lines.size(), 3) << r.report.toStdString();
    EXPECT_EQ(r.report, r.outcome.Lines.join(QLatin1Char('\n')));
    const QString code = Scalar(*dbtest::StartTransaction(*database_),
                                QStringLiteral("SELECT REG_JOURNAL_CODE FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_ID=:J"),
                                {source_})
                             .toString();
    const QString date = DateToStr(EncodeDate(2026, 4, 10));
    EXPECT_TRUE(r.outcome.Lines.contains(
        QStringLiteral("Журнал %1, документ %1-2 від %2: реєстраційний номер документа у цільовому реєстраційному журналі "
                       "змінено на 8.")
            .arg(code, date)))
        << r.report.toStdString();
    EXPECT_TRUE(r.outcome.Lines.contains(
        QStringLiteral("Журнал %1, документ %1-3 від %2: документ переданий на розгляд та виконання.").arg(code, date)));
    EXPECT_TRUE(r.outcome.Lines.contains(
        QStringLiteral("Журнал %1, документ %1-4 від %2: документ редагує інший користувач.").arg(code, date)))
        << r.report.toStdString();
    EXPECT_EQ(where(free), (QVariantList{qlonglong(target_), qlonglong(1)}));
    EXPECT_EQ(where(clash), (QVariantList{qlonglong(target_), qlonglong(8)}));
    EXPECT_EQ(where(handed), (QVariantList{qlonglong(source_), qlonglong(3)}));
    EXPECT_EQ(where(locked), (QVariantList{qlonglong(source_), qlonglong(4)}));
}

// One appeal is told in a message box: a new number as the appeal moved (an information box),
// a refusal, and a lock held elsewhere, which is refused without waiting.
TEST_F(JournalTransfer, OneAppealIsToldInAMessageBox)
{
    auto tr = dbtest::StartTransaction(*database_);
    const int clash = appeal(*tr, source_, 5);
    const int handed = appeal(*tr, source_, 6, 1);
    const int locked = appeal(*tr, source_, 9);
    appeal(*tr, target_, 5);
    tr->Commit();

    TRun r = transfer(QString::number(clash), target_);
    ASSERT_EQ(r.messages.size(), 2);
    EXPECT_EQ(r.messages[1].toStdString(), QStringLiteral("Звернення перенесено до журналу «Цільовий». Його реєстраційний номер у "
                                            "цьому журналі змінено на 6.").toStdString());
    EXPECT_EQ(r.icons.value(1), QMessageBox::Warning);
    EXPECT_EQ(r.outcome.Moved, 1);
    EXPECT_TRUE(r.report.isEmpty());
    EXPECT_EQ(r.refreshes, 1);
    EXPECT_EQ(where(clash), (QVariantList{qlonglong(target_), qlonglong(6)}));

    r = transfer(QString::number(handed), target_);
    ASSERT_EQ(r.messages.size(), 2);
    EXPECT_EQ(r.messages[1].toStdString(), QStringLiteral("Зміна реєстраційного журналу неможлива: документ переданий на розгляд та виконання.").toStdString());
    EXPECT_EQ(r.icons.value(1), QMessageBox::Critical);
    EXPECT_EQ(r.refreshes, 1);

    auto card = dbtest::Connect(dbtest::SharedSchemaDatabase());
    auto cardTr = dbtest::StartTransaction(*card);
    dbtest::SignInAs(*cardTr, 1, true);
    Scalar(*cardTr, QStringLiteral("UPDATE RORADOZURO SET COMPLAINT_NOTE='в картці' WHERE COMPLAINT_ID=:ID"), {locked});
    r = transfer(QString::number(locked), target_);
    cardTr->Rollback();
    ASSERT_EQ(r.messages.size(), 2);
    EXPECT_EQ(r.messages[1].toStdString(), QStringLiteral("Зміна реєстраційного журналу неможлива: документ редагує інший користувач.").toStdString());
    EXPECT_EQ(where(locked), (QVariantList{qlonglong(source_), qlonglong(9)}));
}

// What stops before anything is judged: the current journal as the target, No to the question,
// and appeals all in the target already (nothing happens, no refresh).
TEST_F(JournalTransfer, NothingToDo)
{
    auto tr = dbtest::StartTransaction(*database_);
    const int there = appeal(*tr, target_, 11);
    const int here = appeal(*tr, source_, 11);
    tr->Commit();

    TRun r = transfer(QString::number(here), source_);
    EXPECT_EQ(r.messages, QStringList{QStringLiteral("Не можна здійснити перенос звернень в поточний журнал.")});
    r = transfer(QString::number(here), target_, QStringLiteral("Ні"));
    EXPECT_EQ(r.messages, QStringList{kQuestion});
    EXPECT_EQ(r.refreshes, 0);
    r = transfer(QString::number(there), target_);
    EXPECT_EQ(r.outcome.Count, 0);
    EXPECT_EQ(r.refreshes, 0);
    EXPECT_EQ(where(here), (QVariantList{qlonglong(source_), qlonglong(11)}));
}

// A refusal code the client has no text for names the code.
TEST_F(JournalTransfer, RefusalTexts)
{
    EXPECT_EQ(ChangeRegJournalRefusal(4), QStringLiteral("ви не маєте права доступу до цільового реєстраційного журналу"));
    EXPECT_EQ(ChangeRegJournalRefusal(9),
              QStringLiteral("посадова особа, якій адресовано документ, недоступна для цільового реєстраційного журналу"));
    for (int code : {10, -2, 100})
        EXPECT_TRUE(ChangeRegJournalRefusal(code).contains(QString::number(code))) << code;
}

// A user who may not change one of the chosen appeals: the run stops at the database's refusal
// with its message; what was moved before stays moved; no report, no refresh.
TEST_F(JournalTransfer, AMissingRightStopsTheRun)
{
    auto tr = dbtest::StartTransaction(*database_);
    const int readOnly = journal(*tr);
    const int mine = appeal(*tr, source_, 21);
    const int notMine = appeal(*tr, readOnly, 22);
    const int user = tasktest::AddUserWithRights(*tr, QStringLiteral("mover"), {{source_, 3}, {readOnly, 1}, {target_, 3}});
    tr->Commit();
    registertest::ActAs(*database_, user, false);

    const TRun r = transfer(QStringLiteral("%1,%2").arg(mine).arg(notMine), target_);
    registertest::ActAs(*database_, 1, true);
    EXPECT_TRUE(r.outcome.Aborted);
    EXPECT_EQ(r.refreshes, 0);
    EXPECT_TRUE(r.report.isEmpty());
    EXPECT_EQ(r.messages.size(), 2) << r.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(where(notMine), (QVariantList{qlonglong(readOnly), qlonglong(22)}));
}

// A whole large register chosen: thousands of identifiers (and some of appeals that are gone)
// reach the server as one bound list; every appeal is moved.
TEST_F(JournalTransfer, ALongListOfAppeals)
{
    auto tr = dbtest::StartTransaction(*database_);
    QStringList ids;
    for (int i = 0; i < 1200; ++i)
        ids << QString::number(appeal(*tr, source_, 1000 + i));
    tr->Commit();
    ids << QStringLiteral("2147483000") << QStringLiteral("2147483001");

    const TRun r = transfer(ids.join(QLatin1Char(',')), target_);
    EXPECT_EQ(r.outcome.Count, 1200);
    EXPECT_EQ(r.outcome.Moved, 1200);
    EXPECT_TRUE(r.outcome.Lines.isEmpty());
    tr = dbtest::StartTransaction(*database_);
    EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM RORADOZURO WHERE REG_JOURNAL_ID=:J"), {target_}).toInt(), 1200);
    // A list that is not of integers never reaches a statement.
    EXPECT_FALSE(SplitIdList(QStringLiteral("1,2) OR (1=1")));
    EXPECT_THROW(StoreIdListCondition(tr.get(), QStringLiteral("ID"), QStringLiteral("1,x")), Exception);
    EXPECT_TRUE(StoreIdListCondition(tr.get(), QStringLiteral("ID"), QStringLiteral(" , ")).isEmpty());
    tr->Commit();
}

} // namespace
