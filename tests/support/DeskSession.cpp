/*
 * Plays a clerk's desk without windows: takes appeal numbers, stores appeals under them and holds
 * record locks, driven by text commands read from standard input. Connect must succeed before the
 * other calls, since they work through the data module it creates. A taken number waits at the
 * back of a shared list until its appeal is stored, so taking and storing can be separate steps.
 * Each card gets a query and transaction of its own, and a held card keeps its transaction open
 * until the session is destroyed.
 */
#include "support/DeskSession.h"

#include "appeals/card/ComplaintEditorForm.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBParam.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/Maindatamodule.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace testsupport {

DeskSession::DeskSession()
{
    // Message boxes are answered OK at once, so none waits for a user. Their text goes to the
    // error stream, as standard output carries the command answers.
    SetShellMessageBox([](QWidget*, const QString& text, unsigned, int) {
        std::fprintf(stderr, "MESSAGE-BOX: %s\n", text.simplified().toUtf8().constData());
        std::fflush(stderr);
        return IDOK;
    });
}

DeskSession::~DeskSession()
{
    // Order matters: held queries and reservations go while the data module they work through
    // still exists, and that module goes before the client whose database it was given.
    for (TEXIBQuery* hold : holds_)
        cards_->RemoveQuery(hold);
    numbers_.clear();
    cards_.reset();
    client_.reset();
    SetShellMessageBox({});
}

bool DeskSession::Connect()
{
    client_ = std::make_unique<TAppDataModule>();
    if (!client_->ConnectDatabase())
        return false;
    cards_ = std::make_unique<TLocalDataModule>(client_->AppDatabase, nullptr, nullptr);
    return true;
}

int DeskSession::Take(int journal, int year)
{
    // The reservation joins the list even when the take fails, so TakeAgain can retry on it.
    // Earlier reservations stay held.
    numbers_.push_back(std::make_unique<TFreeNumberReservation>(AppealFreeNumberProcedures(), 0));
    return TakeAgain(journal, year);
}

int DeskSession::TakeAgain(int journal, int year)
{
    if (numbers_.empty())
        return -1;
    return numbers_.back()->Take(cards_.get(), Variant(journal), year, nullptr, true);
}

int DeskSession::Register(int journal, int year)
{
    return Take(journal, year) <= 0 ? 0 : StoreTaken(journal, year);
}

namespace {

// The card's insert of an appeal, in the card's own transaction, as the card gives its number
// back in it; false with the error's text.
bool insertAppeal(TEXIBQuery* card, int journal, int year, int number, QString& error,
                  const std::function<void()>& beforeCommit = {})
{
    TIBQuery* q = card->Query();
    try {
        q->SetSQLText(QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                     "DECLARANT_NAME) VALUES (:JOURNAL, :REGDATE, :NUM, 'Заявник')"));
        q->ParamByName(QStringLiteral("JOURNAL")).SetAsInteger(journal);
        q->ParamByName(QStringLiteral("REGDATE")).SetAsDateTime(EncodeDate(year, 5, 4));
        q->ParamByName(QStringLiteral("NUM")).SetAsInteger(number);
        q->ExecSQL();
        // Runs between insert and commit, so what it does in the card's transaction is committed
        // or rolled back together with the appeal.
        if (beforeCommit)
            beforeCommit();
        card->Transaction()->Commit();
        return true;
    } catch (const EIBError& e) {
        if (card->Transaction()->InTransaction())
            card->Transaction()->Rollback();
        error = e.Message();
        return false;
    }
}

}

int DeskSession::StoreTaken(int journal, int year)
{
    if (numbers_.empty() || !numbers_.back()->Held())
        return 0;
    // Copied now because the number is still needed after the reservation has been released or
    // removed.
    const int number = numbers_.back()->Number();
    QString error;
    TEXIBQuery* card = cards_->AddQuery(false, false, 0);
    card->Transaction()->Params() = AppealCardTransactionParams();
    TFreeNumberReservation& held = *numbers_.back();
    const bool stored = held.StoreThenRelease(
        [&] {
            return insertAppeal(card, journal, year, number, error, [&] { held.GiveBackIn(card->Transaction(), Variant(journal)); });
        },
        cards_.get(), Variant(journal), nullptr, true);
    cards_->RemoveQuery(card);
    if (!stored) {
        // A number already used is told by the constraint's name in the error text and returned
        // negated: a refused 17 gives -17. Any other failure is reported and gives 0.
        const bool refused = error.contains(QStringLiteral("UK_RORADOZURO_NUMBER"));
        if (!refused)
            std::fprintf(stderr, "MESSAGE-BOX: %s\n", error.simplified().toUtf8().constData());
        // The card is left: its number goes back as the card's closing gives it back.
        numbers_.back()->Release(cards_.get(), Variant(journal), nullptr, true);
        return refused ? -number : 0;
    }
    // Removed only after a successful store; after a failure the released reservation stays at the
    // back for another take.
    numbers_.pop_back();
    return number;
}

bool DeskSession::StoreBare(int journal, int year, int number)
{
    QString error;
    TEXIBQuery* card = cards_->AddQuery(false, false, 0);
    card->Transaction()->Params() = AppealCardTransactionParams();
    const bool stored = insertAppeal(card, journal, year, number, error);
    cards_->RemoveQuery(card);
    return stored;
}

TRecordLock DeskSession::Hold(int appealId)
{
    TEXIBQuery* card = cards_->AddQuery(false, false, 0);
    card->Transaction()->Params() = AppealCardTransactionParams();
    const TRecordLock lock = LockCardRecord(card, AppealLockStatement(), Variant(appealId), cards_.get(), 0, nullptr,
                                            [card] { card->Transaction()->Rollback(); });
    // The query is kept with its transaction open, because ending the transaction would drop the
    // record lock.
    if (lock == TRecordLock::Locked) {
        holds_.push_back(card);
    } else {
        if (card->Transaction()->InTransaction())
            card->Transaction()->Rollback();
        cards_->RemoveQuery(card);
    }
    return lock;
}

// Answers one command per line, flushing each answer so that a reader at the other end of a pipe
// gets it at once. Missing or non-numeric arguments count as 0, and the end of input stops the
// loop as "quit" does.
int DeskSession::Serve()
{
    QTextStream in(stdin);
    const auto answer = [](const QString& text) {
        std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
    };
    answer(QStringLiteral("ready"));
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString command = words.value(0);
        const int first = words.value(1).toInt();
        const int second = words.value(2).toInt();
        if (command == QLatin1String("take")) {
            answer(QStringLiteral("number %1").arg(Take(first, second)));
        } else if (command == QLatin1String("again")) {
            answer(QStringLiteral("number %1").arg(TakeAgain(first, second)));
        } else if (command == QLatin1String("register")) {
            const int number = Register(first, second);
            // Register's -17 becomes "refused 17"; "stored 0" means that nothing was stored.
            answer(number < 0 ? QStringLiteral("refused %1").arg(-number) : QStringLiteral("stored %1").arg(number));
        } else if (command == QLatin1String("hold")) {
            const TRecordLock lock = Hold(first);
            answer(lock == TRecordLock::Locked ? QStringLiteral("locked")
                   : lock == TRecordLock::ReadOnly ? QStringLiteral("readonly") : QStringLiteral("failed"));
        } else if (command == QLatin1String("run")) {
            // "run 3 2026 10 bare" works on journal 3 and year 2026 for 10 seconds without
            // reservations; leaving out the last word takes a number for each appeal.
            const bool bare = words.value(4) == QLatin1String("bare");
            const qint64 seconds = words.value(3).toLongLong();
            QStringList takes;
            int count = 0, refused = 0;
            QElapsedTimer timer;
            timer.start();
            while (timer.elapsed() < seconds * 1000) {
                if (bare) {
                    // Numbers run from 1, and a failed store leaves the count as it was, so the
                    // same number is tried again.
                    count += StoreBare(first, second, count + 1) ? 1 : 0;
                    continue;
                }
                const qint64 before = timer.nsecsElapsed();
                const int number = Take(first, second);
                // Only the take is timed, in whole microseconds: 2500000 ns is listed as 2500.
                // Failed takes are listed too.
                takes << QString::number((timer.nsecsElapsed() - before) / 1000);
                const int stored = number > 0 ? StoreTaken(first, second) : 0;
                count += stored > 0 ? 1 : 0;
                // A result of 0 enters neither count, so the two may add up to less than the
                // number of takes.
                refused += stored < 0 ? 1 : 0;
            }
            answer(QStringLiteral("done %1 %2").arg(count).arg(refused));
            answer(QStringLiteral("takes ") + takes.join(QLatin1Char(',')));
        } else if (command == QLatin1String("quit")) {
            break;
        } else {
            answer(QStringLiteral("unknown"));
        }
    }
    return 0;
}

}
