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

#include <QTextStream>

#include <cstdio>

namespace testsupport {

DeskSession::DeskSession()
{
    SetShellMessageBox([](QWidget*, const QString& text, unsigned, int) {
        std::fprintf(stderr, "MESSAGE-BOX: %s\n", text.simplified().toUtf8().constData());
        std::fflush(stderr);
        return IDOK;
    });
}

DeskSession::~DeskSession()
{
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
    const int number = Take(journal, year);
    if (number <= 0)
        return 0;
    bool refused = false;
    TEXIBQuery* card = cards_->AddQuery(false, false, 0);
    card->Transaction()->Params() = AppealCardTransactionParams();
    const bool stored = numbers_.back()->StoreThenRelease(
        [&] {
            TIBQuery* q = card->Query();
            try {
                q->SetSQLText(QStringLiteral(
                    "INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, DECLARANT_NAME) "
                    "VALUES (:JOURNAL, :REGDATE, :NUM, 'Заявник')"));
                q->ParamByName(QStringLiteral("JOURNAL")).SetAsInteger(journal);
                q->ParamByName(QStringLiteral("REGDATE")).SetAsDateTime(EncodeDate(year, 5, 4));
                q->ParamByName(QStringLiteral("NUM")).SetAsInteger(number);
                q->ExecSQL();
                card->Transaction()->Commit();
                return true;
            } catch (const EIBError& e) {
                refused = e.Message().contains(QStringLiteral("UK_RORADOZURO_NUMBER"));
                if (card->Transaction()->InTransaction())
                    card->Transaction()->Rollback();
                if (!refused)
                    std::fprintf(stderr, "MESSAGE-BOX: %s\n", e.Message().simplified().toUtf8().constData());
                return false;
            }
        },
        cards_.get(), Variant(journal), nullptr, true);
    cards_->RemoveQuery(card);
    if (!stored) {
        // The card is left: its number goes back as the card's closing gives it back.
        numbers_.back()->Release(cards_.get(), Variant(journal), nullptr, true);
        return refused ? -number : 0;
    }
    numbers_.pop_back();
    return number;
}

TRecordLock DeskSession::Hold(int appealId)
{
    TEXIBQuery* card = cards_->AddQuery(false, false, 0);
    card->Transaction()->Params() = AppealCardTransactionParams();
    const TRecordLock lock = LockCardRecord(card, AppealLockStatement(), Variant(appealId), cards_.get(), 0, nullptr,
                                            [card] { card->Transaction()->Rollback(); });
    if (lock == TRecordLock::Locked) {
        holds_.push_back(card);
    } else {
        if (card->Transaction()->InTransaction())
            card->Transaction()->Rollback();
        cards_->RemoveQuery(card);
    }
    return lock;
}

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
            answer(number < 0 ? QStringLiteral("refused %1").arg(-number) : QStringLiteral("stored %1").arg(number));
        } else if (command == QLatin1String("hold")) {
            const TRecordLock lock = Hold(first);
            answer(lock == TRecordLock::Locked ? QStringLiteral("locked")
                   : lock == TRecordLock::ReadOnly ? QStringLiteral("readonly") : QStringLiteral("failed"));
        } else if (command == QLatin1String("quit")) {
            break;
        } else {
            answer(QStringLiteral("unknown"));
        }
    }
    return 0;
}

}
