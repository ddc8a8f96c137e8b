// The stage changes of chosen pre-records on a database of their own (they commit): the order
// in which numbers are reserved and appeals made, the journal asked only when a registered
// pre-record is among them, the messages when nothing qualifies, a lock held elsewhere refusing
// the whole selection, and an empty choice touching nothing.
#include "appeals/reception/PrerecordStages.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/Appealrecords.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/JournalRights.h"
#include "support/ModalAnswerer.h"
#include "support/PrerecordTestData.h"
#include "support/TempFolder.h"

#include <QDate>
#include <QWidget>

#include <gtest/gtest.h>

using namespace dbtest;
using rz::reception::TStageTransition;

namespace {

class PrerecordStages : public ::testing::Test {
protected:
    void SetUp() override
    {
        database_ = Connect(OwnSchemaDatabase(folder_.path()));
        write([&](TIBTransaction& tr) { data_.Create(tr); });
        work_ = std::make_unique<TIBTransaction>(database_.get());
        work_->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                           QStringLiteral("nowait")};
        query_ = std::make_unique<TIBQuery>(database_.get(), work_.get());
        collected_.Collect(errors_);
    }
    void TearDown() override { collected_.End(); }

    template <class Work> void write(Work&& work)
    {
        auto tr = StartTransaction(*database_);
        dbtest::SignInAs(*tr, 1, true);
        work(*tr);
        tr->Commit();
    }
    int prerecord(int reception, int number)
    {
        int id = 0;
        write([&](TIBTransaction& tr) { id = data_.Prerecord(tr, reception, number, QStringLiteral("Заявник")); });
        return id;
    }
    QVariant value(const QString& sql, const QVariantList& values)
    {
        QVariant v;
        write([&](TIBTransaction& tr) { v = Scalar(tr, sql, values); });
        return v;
    }
    int stage(int id)
    {
        return value(QStringLiteral("SELECT PRERECORD_STATE FROM PRERECORDED_RORADOZURO WHERE PRERECORD_ID=:P"), {id}).toInt();
    }
    int reserved(int id)
    {
        return value(QStringLiteral("SELECT RESERVED_COMPLAINT_NUM FROM PRERECORDED_RORADOZURO_VIEW WHERE PRERECORD_ID=:P"),
                     {id})
            .toInt();
    }
    QStringList change(TStageTransition kind, const QString& ids, bool several = true)
    {
        rz::reception::TStageChangeRequest request;
        request.Owner = &owner_;
        request.Work = query_.get();
        request.Ids = ids;
        request.Several = several;
        request.ChooseJournal = [this](Variant& journal) {
            ++journalAsked_;
            journal = Variant(data_.Journal);
            return chooses_;
        };
        // The user's session as the client registers it.
        if (!work_->Active())
            work_->StartTransaction();
        if (clerk_)
            dbtest::SignInAsClerk(*work_, data_.Journal, *clerk_);
        else
            dbtest::SignInAs(*work_, 1, true);
        return rz::reception::ChangeStage(kind, request);
    }

    testsupport::TempFolder folder_;
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> work_;
    std::unique_ptr<TIBQuery> query_;
    TPrerecordTestData data_;
    QWidget owner_;
    int journalAsked_ = 0;
    bool chooses_ = true;
    const JournalRightsWord* clerk_ = nullptr;  // the user of the changes: the administrator when none
    QStringList errors_;
    testsupport::TCollectedDatabaseErrors collected_;
};

TEST_F(PrerecordStages, NumbersAndAppealsFollowTheReceptionsAndTheirNumbers)
{
    // Chosen in an order of their own: the later reception first, then numbers 2 and 1.
    const int later = prerecord(data_.LaterReception, 1);
    const int second = prerecord(data_.Reception, 2);
    const int first = prerecord(data_.Reception, 1);
    const QString chosen = QStringLiteral("%1,%2,%3").arg(later).arg(second).arg(first);
    const QStringList worked = change(TStageTransition::ToReception, chosen);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    EXPECT_EQ(worked, (QStringList{QString::number(first), QString::number(second), QString::number(later)}));
    EXPECT_EQ(journalAsked_, 1);
    EXPECT_EQ(reserved(second), reserved(first) + 1);
    EXPECT_EQ(reserved(later), reserved(second) + 1);

    // Prepared only: the appeals take the reserved numbers, no journal is asked.
    EXPECT_EQ(change(TStageTransition::ToWork, chosen).size(), 3);
    EXPECT_EQ(journalAsked_, 1);
    const QVariantList appeal = {
        value(QStringLiteral("SELECT A.COMPLAINT_NUM FROM RORADOZURO A JOIN PRERECORDED_RORADOZURO C ON "
                             "C.COMPLAINT_ID=A.COMPLAINT_ID WHERE C.PRERECORD_ID=:P"),
              {later}),
        value(QStringLiteral("SELECT COUNT(*) FROM RORADOZURO_VIEW WHERE REG_JOURNAL_ID=:J"), {data_.Journal})};
    EXPECT_EQ(appeal[0].toInt(), reserved(later));
    EXPECT_EQ(appeal[1].toInt(), 3);
    EXPECT_EQ(stage(later), 2);
    // The appeal made passes its card's checks as a new appeal does: its questions per control
    // card are those the card gives a new appeal (none would be refused at the card's first check).
    EXPECT_EQ(value(QStringLiteral("SELECT MIN(QUESTIONS_BY_CARD) FROM RORADOZURO WHERE REG_JOURNAL_ID=:J"),
                    {data_.Journal})
                  .toInt(),
              TComplaintData().QUESTIONS_BY_CARD);
    // The clerk is told which appeals were made, numbered and dated in the receptions' year.
    const QString indexOfLater =
        value(QStringLiteral("SELECT A.COMPLAINT_INDEX FROM RORADOZURO_VIEW A JOIN PRERECORDED_RORADOZURO C ON "
                             "C.COMPLAINT_ID=A.COMPLAINT_ID WHERE C.PRERECORD_ID=:P"),
              {later})
            .toString();
    const QString all = rz::reception::AppealsMadeText(query_.get(), worked);
    EXPECT_TRUE(all.startsWith(QStringLiteral("Зареєстровано звернення: № "))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("№ %1 від 12.03.2027").arg(indexOfLater))) << all.toStdString();
    EXPECT_EQ(all.count(QStringLiteral("№ ")), 3);
    EXPECT_TRUE(rz::reception::AppealsMadeText(query_.get(), {}).isEmpty());
}

// A reception ahead in this year: the appeal made for it is dated the day it was made.
TEST_F(PrerecordStages, AnAppealMadeAheadOfItsReceptionIsDatedToday)
{
    int ahead = 0;
    write([&](TIBTransaction& tr) {
        ahead = Scalar(tr, QStringLiteral("INSERT INTO PERSONAL_RECEPTION_SCHEDULES (CITIZEN_PICKUP_ID, RECEPTION_DATE) "
                                          "VALUES (:O, IIF(EXTRACT(MONTH FROM CURRENT_DATE) = 12 AND EXTRACT(DAY FROM "
                                          "CURRENT_DATE) = 31, CURRENT_DATE, CURRENT_DATE + 1)) RETURNING RECEPTION_SCHEDULE_ID"),
                       {data_.Official})
                    .toInt();
    });
    const int id = prerecord(ahead, 1);
    ASSERT_EQ(change(TStageTransition::ToWork, QString::number(id), false).size(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM RORADOZURO A JOIN PRERECORDED_RORADOZURO C ON "
                                   "C.COMPLAINT_ID=A.COMPLAINT_ID WHERE C.PRERECORD_ID=:P AND "
                                   "CAST(A.COMPLAINT_DATE AS DATE)=CURRENT_DATE AND A.COMPLAINT_DATE<>CURRENT_DATE"),
                    {id})
                  .toInt(),
              1);
    const QString index =
        value(QStringLiteral("SELECT A.COMPLAINT_INDEX FROM RORADOZURO_VIEW A JOIN PRERECORDED_RORADOZURO C ON "
                             "C.COMPLAINT_ID=A.COMPLAINT_ID WHERE C.PRERECORD_ID=:P"),
              {id})
            .toString();
    EXPECT_EQ(rz::reception::AppealsMadeText(query_.get(), {QString::number(id)}),
              QStringLiteral("Зареєстровано звернення № %1 від %2.")
                  .arg(index, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
}

TEST_F(PrerecordStages, TheJournalIsAskedOnlyForRegisteredOnesAndLeavingItChangesNothing)
{
    const int registered = prerecord(data_.Reception, 1);
    const int prepared = prerecord(data_.Reception, 2);
    ASSERT_EQ(change(TStageTransition::ToReception, QString::number(prepared), false).size(), 1);
    ASSERT_EQ(journalAsked_, 1);
    chooses_ = false;
    EXPECT_TRUE(change(TStageTransition::ToWork, QStringLiteral("%1,%2").arg(registered).arg(prepared)).isEmpty());
    EXPECT_EQ(journalAsked_, 2);
    EXPECT_EQ(stage(registered), 0);
    EXPECT_EQ(stage(prepared), 1);
    // Discarding and the return ask for none.
    EXPECT_EQ(change(TStageTransition::ToDiscard, QString::number(prepared)).size(), 1);
    EXPECT_EQ(change(TStageTransition::ToRegister, QString::number(prepared)).size(), 1);
    EXPECT_EQ(journalAsked_, 2);
    EXPECT_EQ(reserved(prepared), 0);
}

TEST_F(PrerecordStages, NothingThatQualifiesIsToldForOneOrSeveral)
{
    const int registered = prerecord(data_.Reception, 1);
    struct Case {
        TStageTransition kind;
        bool several;
        QString message;
    };
    const Case cases[] = {
        {TStageTransition::ToRegister, false,
         QStringLiteral("Для обраного запису не можна виконати повернення реєстраційного номера.")},
        {TStageTransition::ToRegister, true,
         QStringLiteral("Для жодного з обраних записів не можна виконати повернення реєстраційного номера.")},
    };
    for (const Case& c : cases) {
        ModalAnswerer answerer;
        EXPECT_TRUE(change(c.kind, QString::number(registered), c.several).isEmpty());
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_EQ(answerer.Texts()[0], c.message);
    }
    // An empty choice reads nothing and says nothing.
    ModalAnswerer answerer;
    EXPECT_TRUE(change(TStageTransition::ToDiscard, QString()).isEmpty());
    EXPECT_TRUE(answerer.Texts().isEmpty());
    EXPECT_EQ(stage(registered), 0);
}

TEST_F(PrerecordStages, ALockHeldElsewhereRefusesTheWholeSelection)
{
    const int free = prerecord(data_.Reception, 1);
    const int locked = prerecord(data_.Reception, 2);
    auto other = Connect(database_->DatabaseName());
    auto held = StartTransaction(*other);
    Scalar(*held, QStringLiteral("SELECT PRERECORD_ID FROM PRERECORDED_RORADOZURO WHERE PRERECORD_ID=:P WITH LOCK"),
           {locked});
    EXPECT_TRUE(change(TStageTransition::ToDiscard, QStringLiteral("%1,%2").arg(free).arg(locked)).isEmpty());
    held->Rollback();
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_TRUE(errors_[0].startsWith(QStringLiteral("1b01a "))) << errors_[0].toStdString();
    EXPECT_EQ(stage(free), 0);
    EXPECT_EQ(stage(locked), 0);
    EXPECT_FALSE(work_->Active());
}

// Each clerk of the office: a number is reserved and a pre-record discarded with the right to
// register in an appeals journal of its department; without it both are refused as a write the
// user may not do, and nothing changes.
class PrerecordStagesRights : public PrerecordStages, public ::testing::WithParamInterface<JournalRightsWord> {};

TEST_P(PrerecordStagesRights, TheStagesChangeWithTheRightToRegisterOnly)
{
    const JournalRightsWord& word = GetParam();
    const bool registers = word.fullRights || (word.rights & 2) != 0;
    clerk_ = &word;
    struct Case {
        const char* name;
        TStageTransition kind;
        int changed;  // the stage it takes
    } cases[] = {{"a number reserved", TStageTransition::ToReception, 1}, {"discarded", TStageTransition::ToDiscard, 3}};
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = prerecord(data_.Reception, ++number);
        const QStringList worked = change(c.kind, QString::number(id), false);
        EXPECT_EQ(worked, registers ? QStringList{QString::number(id)} : QStringList());
        EXPECT_EQ(stage(id), registers ? c.changed : 0);
        if (registers) {
            EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(errors_.size(), 1);
            EXPECT_TRUE(errors_[0].startsWith(QStringLiteral("1b01a "))) << "told as a write refused: "
                                                                         << errors_[0].toStdString();
        }
        errors_.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Words, PrerecordStagesRights, ::testing::ValuesIn(ClerkRightsWords()), RightsWordName);

} // namespace
