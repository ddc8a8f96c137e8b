#include "platform/IBEvents.h"

#include "platform/IBClient.h"

#include <ibase.h>

#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace Firebird;

namespace {

// The engine takes at most 15 names in one request.
constexpr int kNamesPerQueue = 15;

// What the engine's thread may touch: whom to tell, guarded against the owner going away.
struct Relay {
    std::mutex mutex;
    TIBEvents* owner = nullptr;
    std::function<void(const QByteArray&)> deliver;   // runs on the owner's thread
    // The engine's first answer gives the counts so far. It is taken by the registering call
    // itself: handed over later, it could already hold posts committed in between, which
    // would then be lost as part of the baseline.
    std::condition_variable baselineReady;
    bool awaitingBaseline = true;
    bool baselineArrived = false;
    QByteArray baseline;
};

class Callback : public IEventCallbackImpl<Callback, ThrowStatusWrapper> {
public:
    explicit Callback(std::shared_ptr<Relay> relay) : relay_(std::move(relay)) {}

    void addRef() override { ++refs_; }
    int release() override
    {
        if (--refs_ == 0) {
            delete this;
            return 0;
        }
        return 1;
    }
    void eventCallbackFunction(unsigned length, const ISC_UCHAR* events) override
    {
        const QByteArray counts(reinterpret_cast<const char*>(events), qsizetype(length));
        std::lock_guard lock(relay_->mutex);
        if (relay_->awaitingBaseline) {
            relay_->awaitingBaseline = false;
            relay_->baselineArrived = true;
            relay_->baseline = counts;
            relay_->baselineReady.notify_all();
            return;
        }
        if (!relay_->owner)
            return;
        std::shared_ptr<Relay> relay = relay_;
        QMetaObject::invokeMethod(
            relay_->owner,
            [relay, counts] {
                if (relay->deliver)
                    relay->deliver(counts);
            },
            Qt::QueuedConnection);
    }

private:
    std::shared_ptr<Relay> relay_;
    std::atomic<int> refs_{1};
};

QByteArray eventBlock(const QStringList& names)
{
    QByteArray epb;
    epb.append(char(1));   // EPB_version1
    for (const QString& name : names) {
        const QByteArray bytes = name.toUtf8().left(255);
        epb.append(char(bytes.size()));
        epb.append(bytes);
        epb.append(4, '\0');
    }
    return epb;
}

// The counts of an event block, in the order of its names.
std::vector<uint32_t> blockCounts(const QByteArray& epb)
{
    std::vector<uint32_t> counts;
    for (qsizetype i = 1; i < epb.size();) {
        const int n = static_cast<unsigned char>(epb[i]);
        i += 1 + n;
        if (i + 4 > epb.size())
            break;
        uint32_t c = 0;
        for (int k = 3; k >= 0; --k)
            c = (c << 8) | static_cast<unsigned char>(epb[i + k]);
        counts.push_back(c);
        i += 4;
    }
    return counts;
}

}

struct TIBEvents::Queue {
    QStringList names;
    QByteArray block;
    std::shared_ptr<Relay> relay = std::make_shared<Relay>();
    Callback* callback = nullptr;
    IEvents* handle = nullptr;
    bool baseline = true;   // the first answer gives the counts so far, not new posts
};

TIBEvents::TIBEvents(QObject* parent) : QObject(parent) {}

TIBEvents::~TIBEvents()
{
    UnRegisterEvents();
    if (database_)
        database_->RemoveObserver(this);
}

void TIBEvents::SetDatabase(TIBDatabase* database)
{
    if (database == database_)
        return;
    UnRegisterEvents();
    if (database_)
        database_->RemoveObserver(this);
    database_ = database;
    if (database_)
        database_->AddObserver(this);
}

void TIBEvents::RegisterEvents()
{
    UnRegisterEvents();
    if (!database_ || !database_->Connected())
        ibx::RaiseClientError(_strIBEventsNoDatabase);
    try {
        for (qsizetype i = 0; i < events_.size(); i += kNamesPerQueue) {
            auto q = std::make_shared<Queue>();
            q->names = events_.mid(i, kNamesPerQueue);
            q->block = eventBlock(q->names);
            q->relay->owner = this;
            Queue* raw = q.get();
            q->relay->deliver = [this, raw](const QByteArray& counts) { delivered(raw, counts); };
            q->callback = new Callback(q->relay);
            queues_.push_back(q);
            queue(raw);
            takeBaseline(raw);
        }
    } catch (...) {
        UnRegisterEvents();
        throw;
    }
}

void TIBEvents::takeBaseline(Queue* q)
{
    QByteArray counts;
    {
        std::unique_lock lock(q->relay->mutex);
        q->relay->baselineReady.wait_for(lock, std::chrono::seconds(10),
                                         [&] { return q->relay->baselineArrived; });
        // Without an answer in time the late one comes the ordinary way and still counts as
        // the baseline.
        q->relay->awaitingBaseline = false;
        if (!q->relay->baselineArrived)
            return;
        counts = q->relay->baseline;
    }
    delivered(q, counts);
}

void TIBEvents::queue(Queue* q)
{
    ibx::ClientStatus status;
    ThrowStatusWrapper* st = status.get();
    IAttachment* attachment = database_->Attachment();
    ibx::Guarded([&] {
        q->handle = attachment->queEvents(st, q->callback, unsigned(q->block.size()),
                                          reinterpret_cast<const unsigned char*>(q->block.constData()));
    });
}

void TIBEvents::delivered(Queue* q, const QByteArray& counts)
{
    // The answer carries the engine's counts; report what grew and ask for the next change.
    const std::vector<uint32_t> before = blockCounts(q->block);
    const std::vector<uint32_t> after = blockCounts(counts);
    const bool baseline = q->baseline;
    q->baseline = false;
    if (counts.size() == q->block.size())
        q->block = counts;
    ibx::ReleaseQuietly(q->handle);
    if (database_ && database_->Connected()) {
        try {
            queue(q);
        } catch (const EIBError&) {
            // Nobody waits for this call to report to: the names of this request stay silent
            // until the events are registered again.
        }
    }
    if (baseline)
        return;
    const QStringList names = q->names;
    for (size_t i = 0; i < after.size() && i < before.size() && qsizetype(i) < names.size(); ++i) {
        if (after[i] > before[i]) {
            const int grown = int(after[i] - before[i]);
            emit EventAlert(names[qsizetype(i)], grown);
            if (OnEventAlert)
                OnEventAlert(names[qsizetype(i)], grown);
        }
    }
}

void TIBEvents::UnRegisterEvents()
{
    for (auto& q : queues_) {
        {
            std::lock_guard lock(q->relay->mutex);
            q->relay->owner = nullptr;
            q->relay->deliver = nullptr;
        }
        if (q->handle) {
            ibx::ClientStatus status;
            try {
                q->handle->cancel(status.get());
                q->handle = nullptr;
            } catch (const FbException&) {
                ibx::ReleaseQuietly(q->handle);
            }
        }
        if (q->callback)
            q->callback->release();
        q->callback = nullptr;
    }
    queues_.clear();
}

void TIBEvents::DatabaseClosing(TIBDatabase* database, bool destroyed)
{
    if (database != database_)
        return;
    UnRegisterEvents();
    if (destroyed)
        database_ = nullptr;
}
