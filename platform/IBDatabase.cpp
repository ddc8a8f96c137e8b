/*
 * Holds one attachment to the embedded engine and winds down what depends on it before it goes.
 * Open and CreateDatabase both go through attach, which turns the text parameters into a parameter
 * block; everywhere else a non-null attachment_ is the sign of being connected. Close, ForceClose
 * and the destructor keep one order: observers let go, kept statements are freed, active
 * transactions are rolled back, and the attachment is detached last. Transactions and observers
 * are plain pointers that the database does not own.
 */
#include "platform/IBDatabase.h"

#include "platform/IBClient.h"
#include "platform/IBTransaction.h"

#include <algorithm>

using namespace Firebird;

TIBDatabase::TIBDatabase() = default;

// BeforeDisconnect is not called here. An engine error ends the orderly part early, and the forced
// release still runs. The transactions are told last, after the rollbacks that need the
// attachment.
TIBDatabase::~TIBDatabase()
{
    if (attachment_) {
        try {
            notifyClosing(true);
            freeKeptStatements();
            // The loop runs over a copy, because a callee may come back through RemoveTransaction
            // and change transactions_.
            for (TIBTransaction* t : std::vector<TIBTransaction*>(transactions_)) {
                if (t->InTransaction())
                    t->Rollback();
            }
        } catch (const EIBError&) {
            // A destructor cannot report; the detach below drops what is left.
        }
        releaseAttachment(true);
    } else {
        notifyClosing(true);
    }
    for (TIBTransaction* t : std::vector<TIBTransaction*>(transactions_))
        t->databaseGone();
}

void TIBDatabase::SetDatabaseName(const QString& name)
{
    // The name is read only while attaching, so a change during an open connection would no longer
    // match the attached file.
    if (attachment_)
        ibx::RaiseClientError(_strIBDatabaseOpen);
    databaseName_ = name;
}

void TIBDatabase::SetDefaultTransaction(TIBTransaction* transaction)
{
    // Null clears the default but leaves the former transaction in the list.
    defaultTransaction_ = transaction;
    if (transaction)
        AddTransaction(transaction);
}

void TIBDatabase::Open()
{
    if (attachment_)
        return;
    // The hook runs after attachment_ is set and can use the connection; an exception from it
    // leaves the database open. CreateDatabase does not call it.
    attach(false);
    if (AfterConnect)
        AfterConnect(this);
}

void TIBDatabase::CreateDatabase()
{
    if (attachment_)
        ibx::RaiseClientError(_strIBDatabaseOpen);
    attach(true);
}

void TIBDatabase::attach(bool create)
{
    IMaster* master = platform::FirebirdMaster();
    ibx::ClientStatus status;
    ThrowStatusWrapper* st = status.get();
    ibx::Guarded([&] {
        IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
        // Disposes of the builder on every way out, including the raise for an unknown parameter
        // below.
        struct Release {
            IXpbBuilder* p;
            ~Release() { p->dispose(); }
        } release{dpb};
        QString config = QStringLiteral("Providers=Engine12");
        for (const QString& line : params_) {
            // Only the first equals sign splits the line, so config=ServerMode=Super gives the
            // name config and the value ServerMode=Super. The name is trimmed and lowered, the
            // value is taken as it stands; without the sign the value is empty.
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            const QString name = (eq < 0 ? line : line.left(eq)).trimmed().toLower();
            const QByteArray value = (eq < 0 ? QString() : line.mid(eq + 1)).toUtf8();
            if (name.isEmpty())
                continue;
            // An unknown name raises before the engine is asked to attach. page_size is skipped
            // when attaching, so one parameter list serves both opening and creating. A nonzero
            // force_write becomes 1, and text that is no number becomes 0.
            if (name == QLatin1String("user_name"))
                dpb->insertString(st, isc_dpb_user_name, value.constData());
            else if (name == QLatin1String("password"))
                dpb->insertString(st, isc_dpb_password, value.constData());
            else if (name == QLatin1String("lc_ctype"))
                dpb->insertString(st, isc_dpb_lc_ctype, value.constData());
            else if (name == QLatin1String("sql_role_name"))
                dpb->insertString(st, isc_dpb_sql_role_name, value.constData());
            else if (name == QLatin1String("page_size") && create)
                dpb->insertInt(st, isc_dpb_page_size, value.toInt());
            else if (name == QLatin1String("page_size"))
                continue;
            else if (name == QLatin1String("force_write"))
                dpb->insertInt(st, isc_dpb_force_write, value.toInt() != 0 ? 1 : 0);
            else if (name == QLatin1String("config"))
                config += QLatin1Char('\n') + QString::fromUtf8(value);
            else
                ibx::RaiseClientError(QString(_strIBInvalidDPBParameter).arg(name));
        }
        // The connection always goes through the embedded engine, never through a server.
        dpb->insertString(st, isc_dpb_config, config.toUtf8().constData());
        if (create) {
            dpb->insertString(st, isc_dpb_set_db_charset, "UTF8");
            dpb->insertInt(st, isc_dpb_sql_dialect, 3);
        }
        IProvider* provider = master->getDispatcher();
        struct ReleaseProvider {
            IProvider* p;
            ~ReleaseProvider() { p->release(); }
        } releaseProvider{provider};
        platform::JoinLockSpace(databaseName_);
        const QByteArray file = databaseName_.toUtf8();
        const unsigned length = dpb->getBufferLength(st);
        // The buffer belongs to dpb, which must therefore outlive the attach call.
        const unsigned char* buffer = dpb->getBuffer(st);
        // The engine is loaded by the attempt, whether it succeeds or not.
        struct Loaded {
            ~Loaded() { platform::EngineLoaded(); }
        } loaded;
        attachment_ = create ? provider->createDatabase(st, file.constData(), length, buffer)
                             : provider->attachDatabase(st, file.constData(), length, buffer);
    });
}

void TIBDatabase::Close()
{
    if (!attachment_)
        return;
    if (BeforeDisconnect)
        BeforeDisconnect(this);
    // Whatever raises from here to the detach leaves attachment_ set, so the database still counts
    // as connected and Close can be called again.
    notifyClosing(false);
    freeKeptStatements();
    for (TIBTransaction* t : std::vector<TIBTransaction*>(transactions_)) {
        if (t->InTransaction())
            t->Rollback();
    }
    releaseAttachment(false);
}

void TIBDatabase::ForceClose()
{
    if (!attachment_)
        return;
    notifyClosing(false);
    freeKeptStatements();
    for (TIBTransaction* t : std::vector<TIBTransaction*>(transactions_)) {
        if (t->InTransaction()) {
            // Each rollback has its own try, so one that fails does not keep the others from being
            // tried.
            try {
                t->Rollback();
            } catch (const EIBError&) {
                // The connection is broken: the transaction is gone with it.
            }
        }
    }
    releaseAttachment(true);
}

void TIBDatabase::SetConnected(bool connected)
{
    if (connected)
        Open();
    else
        Close();
}

bool TIBDatabase::TestConnected()
{
    if (!attachment_)
        return false;
    ibx::ClientStatus status;
    ThrowStatusWrapper* st = status.get();
    try {
        // Only asks: a failed ping leaves attachment_ set, and closing is up to the caller.
        attachment_->ping(st);
        return true;
    } catch (const FbException&) {
        return false;
    }
}

int TIBDatabase::OdsMajorVersion() const
{
    if (!attachment_)
        ibx::RaiseClientError(_strIBDatabaseClosed);
    const unsigned char items[] = {isc_info_ods_version, isc_info_end};
    unsigned char buffer[32] = {};
    ibx::ClientStatus status;
    ThrowStatusWrapper* st = status.get();
    ibx::Guarded([&] { attachment_->getInfo(st, sizeof(items), items, sizeof(buffer), buffer); });
    // The answer: the item, a two-byte length, then the value, little-endian.
    if (buffer[0] != isc_info_ods_version)
        return 0;
    const int length = buffer[1] | (buffer[2] << 8);
    int value = 0;
    // At most four bytes fit the int. A length of 4 with the bytes 12, 0, 0, 0 gives 12.
    for (int i = 0; i < length && i < 4; ++i)
        value |= int(buffer[3 + i]) << (8 * i);
    return value;
}

void TIBDatabase::DropDatabase()
{
    if (!attachment_)
        ibx::RaiseClientError(_strIBDatabaseClosed);
    notifyClosing(false);
    for (TIBTransaction* t : std::vector<TIBTransaction*>(transactions_)) {
        if (t->InTransaction())
            t->Rollback();
    }
    ibx::ClientStatus status;
    ThrowStatusWrapper* st = status.get();
    ibx::Guarded([&] { attachment_->dropDatabase(st); });
    // Reached only when the drop succeeded; a refusal raises above and leaves the database
    // connected.
    attachment_ = nullptr;
}

// With force the interface is released when detaching fails, so attachment_ is null afterwards
// whatever the engine answered.
void TIBDatabase::releaseAttachment(bool force)
{
    ibx::ClientStatus status;
    ThrowStatusWrapper* st = status.get();
    try {
        attachment_->detach(st);
        attachment_ = nullptr;
    } catch (const FbException& e) {
        if (!force) {
            // Leave the attachment as it is, so the caller may retry or force it closed.
            ibx::RaiseStatusError(e.getStatus());
        }
        ibx::ReleaseQuietly(attachment_);
    }
}

namespace {

// Enough for the statements of a few windows opened again and again.
constexpr std::size_t kKeptStatements = 48;

// A successful free gives up the interface; only after a failed one is it released here. The
// pointer is a copy, so the caller must drop its own.
void freeStatement(IStatement* statement)
{
    ibx::ClientStatus status;
    try {
        statement->free(status.get());
    } catch (const FbException&) {
        ibx::ReleaseQuietly(statement);
    }
}

} // namespace

IStatement* TIBDatabase::TakeKeptStatement(const QByteArray& text)
{
    // Searches from the latest kept back to the oldest.
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
        if (it->text == text) {
            IStatement* statement = it->statement;
            // A reverse iterator's base lies one element past the one it shows, so the base of the
            // next one is this very entry. For the last entry that is end() - 1.
            kept_.erase(std::next(it).base());
            return statement;
        }
    }
    return nullptr;
}

// Takes over the statement: it is kept, or freed at once when there is no connection. The same
// text may be kept more than once, since Take removes a single entry.
void TIBDatabase::KeepStatement(const QByteArray& text, IStatement* statement)
{
    if (!statement)
        return;
    if (!attachment_) {
        freeStatement(statement);
        return;
    }
    kept_.push_back({text, statement});
    // The 49th statement pushes out the oldest, which stands at the front.
    if (kept_.size() > kKeptStatements) {
        freeStatement(kept_.front().statement);
        kept_.erase(kept_.begin());
    }
}

void TIBDatabase::freeKeptStatements()
{
    // Cleared first: a statement freed here must not be kept again meanwhile.
    std::vector<KeptStatement> kept;
    kept.swap(kept_);
    for (const KeptStatement& k : kept)
        freeStatement(k.statement);
}

void TIBDatabase::notifyClosing(bool destroyed)
{
    for (ibx::DatabaseObserver* o : std::vector<ibx::DatabaseObserver*>(observers_))
        o->DatabaseClosing(this, destroyed);
}

TIBTransaction* TIBDatabase::Transactions(int index) const
{
    if (index < 0 || index >= TransactionCount())
        ibx::RaiseClientError(QString(_strIBFieldIndexOutOfRange).arg(index));
    return transactions_[size_t(index)];
}

void TIBDatabase::AddTransaction(TIBTransaction* transaction)
{
    if (!transaction || std::find(transactions_.begin(), transactions_.end(), transaction) != transactions_.end())
        return;
    // Listed before the transaction is told, so that a call back into AddTransaction finds it and
    // returns instead of recursing.
    transactions_.push_back(transaction);
    if (transaction->DefaultDatabase() != this)
        transaction->AddDatabase(this);
}

void TIBDatabase::RemoveTransaction(TIBTransaction* transaction)
{
    // Erased first for the same reason: a call back from RemoveDatabase then finds nothing left to
    // erase.
    std::erase(transactions_, transaction);
    if (defaultTransaction_ == transaction)
        defaultTransaction_ = nullptr;
    if (transaction && transaction->DefaultDatabase() == this)
        transaction->RemoveDatabase(this);
}

IAttachment* TIBDatabase::Attachment() const
{
    // Raises instead of returning null, so callers can use the result directly.
    if (!attachment_)
        ibx::RaiseClientError(_strIBDatabaseClosed);
    return attachment_;
}

void TIBDatabase::AddObserver(ibx::DatabaseObserver* observer)
{
    // An observer added twice is still told once.
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void TIBDatabase::RemoveObserver(ibx::DatabaseObserver* observer)
{
    std::erase(observers_, observer);
}
