#include "framework/foundation/FreeNumberReservation.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DeadHolders.h"
#include "platform/IBParam.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"

#include <utility>

namespace {

constexpr int kDeadHoldersInterval = 10000;

// Its own short transaction, committed at once, so that the reservation is seen by the others
// whatever becomes of the card's work. It never waits: a number that another card is reserving
// at the same moment is passed over for the next one.
QStringList numberTransaction()
{
    return {QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")};
}

// Runs the work in a transaction of its own, committed at once; an error is reported and false.
bool runCommitted(TLocalDataModule* module, std::int32_t errorCode, QObject* owner, bool show,
                  const std::function<void(TIBQuery*)>& run)
{
    TEXIBQuery* own = module->AddQuery(false, false, 0);
    TIBTransaction* tr = own->Transaction();
    tr->Params() = numberTransaction();
    try {
        run(own->Query());
        tr->Commit();
    } catch (const EIBError& e) {
        own->Query()->Close();
        if (tr->InTransaction())
            tr->Rollback();
        module->RemoveQuery(own);
        ProcessDatabaseError(module, e, errorCode, owner, {}, show);
        return false;
    }
    module->RemoveQuery(own);
    return true;
}

} // namespace

TFreeNumberReservation::TFreeNumberReservation(TFreeNumberProcedures procedures, std::int32_t errorCode)
    : procedures_(std::move(procedures)), errorCode_(errorCode)
{
}

std::int32_t TFreeNumberReservation::Take(TLocalDataModule* module, const Variant& journal, std::int32_t year,
                                          QObject* owner, bool show)
{
    // The number held for the year goes with the request: the database keeps it while it is still
    // free and otherwise gives it back and hands out another.
    const bool again = year_ == year;
    if (!again)
        Release(module, journal, owner, show);
    // The take gives back what dead clients held: the engine must have let go of them first. The
    // look at every process costs more the more desks there are, so a desk taking numbers in a
    // quick run looks only now and then.
    ReleaseDeadHolders(module->Database(), kDeadHoldersInterval);
    std::int32_t number = 0;
    const bool taken = runCommitted(module, errorCode_, owner, show, [&](TIBQuery* q) {
        q->SetSQLText(procedures_.Take);
        q->ParamByName(QStringLiteral("JOURNAL")).SetValue(journal);
        q->ParamByName(QStringLiteral("YEAR")).SetAsInteger(year);
        if (again)
            q->ParamByName(QStringLiteral("HELD")).SetAsInteger(number_);
        else
            q->ParamByName(QStringLiteral("HELD")).Clear();
        q->Open();
        number = q->FieldByName(QStringLiteral("FREENUMBER")).AsInteger();
        q->Close();
    });
    if (!taken)
        return again ? number_ : -1;
    number_ = number;
    year_ = year;
    return number_;
}

void TFreeNumberReservation::Hold(std::int32_t number, std::int32_t year)
{
    number_ = number;
    year_ = year;
}

void TFreeNumberReservation::Release(TLocalDataModule* module, const Variant& journal, QObject* owner, bool show)
{
    if (year_ == 0 || !module)
        return;
    const bool released = runCommitted(module, errorCode_, owner, show, [&](TIBQuery* q) {
        q->SetSQLText(procedures_.Release);
        q->ParamByName(QStringLiteral("JOURNAL")).SetValue(journal);
        q->ParamByName(QStringLiteral("YEAR")).SetAsInteger(year_);
        q->ParamByName(QStringLiteral("NUM")).SetAsInteger(number_);
        q->ExecSQL();
    });
    if (!released)
        return;
    year_ = 0;
    number_ = 0;
}

void TFreeNumberReservation::GiveBackIn(TIBTransaction* transaction, const Variant& journal)
{
    if (year_ == 0)
        return;
    TIBSQL q(transaction->DefaultDatabase(), transaction);
    q.SetSQLText(procedures_.Release);
    q.ParamByName(QStringLiteral("JOURNAL")).SetValue(journal);
    q.ParamByName(QStringLiteral("YEAR")).SetAsInteger(year_);
    q.ParamByName(QStringLiteral("NUM")).SetAsInteger(number_);
    q.ExecQuery();
    givenBack_ = true;
}

bool TFreeNumberReservation::StoreThenRelease(const std::function<bool()>& store, TLocalDataModule* module,
                                              const Variant& journal, QObject* owner, bool show)
{
    givenBack_ = false;
    const bool stored = store();
    const bool givenBack = std::exchange(givenBack_, false);
    if (!stored)
        return false;
    if (givenBack) {
        year_ = 0;
        number_ = 0;
    } else {
        Release(module, journal, owner, show);
    }
    return true;
}
