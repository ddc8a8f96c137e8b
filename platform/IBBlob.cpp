/*
 * Streams blobs between QIODevice and the engine in pieces of at most kSegment bytes. Both devices
 * first settle on a database and an active transaction, then hold the open engine blob in blob_;
 * while that is null no transfer is possible. The writer learns its id at creation but gives it
 * out only once close has succeeded; the reader counts the bytes taken in read_ and reopens the
 * blob to go back. Engine errors raise from the constructors, while reading, writing and seeking
 * report them through an error string and a failing result.
 */
#include "platform/IBBlob.h"

#include "platform/IBClient.h"
#include "platform/IBDatabase.h"
#include "platform/IBTransaction.h"

#include <algorithm>
#include <cstring>

using namespace Firebird;

namespace {

// The engine takes at most this much in one segment.
constexpr qint64 kSegment = 32767;

// Either may be left out, as for a statement: the other's default is taken.
void requireConnection(TIBDatabase*& database, TIBTransaction*& transaction)
{
    // Both pointers are references, so the caller gets the resolved pair; the reader passes its
    // members and needs them again whenever it reopens the blob. Given neither, both stay null and
    // the call raises.
    if (!database && transaction)
        database = transaction->DefaultDatabase();
    if (!transaction && database)
        transaction = database->DefaultTransaction();
    if (!database || !transaction)
        ibx::RaiseClientError(_strIBTransactionNotAssigned);
    // As a query does, an idle transaction is started.
    if (!transaction->InTransaction())
        transaction->StartTransaction();
}

QString messageOf(const EIBError& e)
{
    return e.Message();
}

}

TIBBlobWriter::TIBBlobWriter(TIBDatabase* database, TIBTransaction* transaction)
    : status_(std::make_unique<ibx::ClientStatus>())
{
    requireConnection(database, transaction);
    ThrowStatusWrapper* st = status_->get();
    ISC_QUAD id{};
    ibx::Guarded([&] { blob_ = database->Attachment()->createBlob(st, transaction->Handle(), &id, 0, nullptr); });
    id_ = QByteArray(reinterpret_cast<const char*>(&id), sizeof id);
    QIODevice::open(QIODevice::WriteOnly);
}

TIBBlobWriter::~TIBBlobWriter()
{
    if (blob_) {
        // A blob never ended is dropped with its transaction.
        ibx::ReleaseQuietly(blob_);
        failed_ = true;
    }
}

void TIBBlobWriter::fail(const QString& message)
{
    // A failure is final: blob_ becomes null, so later writes return -1, and failed_ keeps Id
    // empty.
    failed_ = true;
    setErrorString(message);
    ibx::ReleaseQuietly(blob_);
}

qint64 TIBBlobWriter::writeData(const char* data, qint64 size)
{
    if (!blob_)
        return -1;
    try {
        ThrowStatusWrapper* st = status_->get();
        ibx::Guarded([&] {
            // 70000 bytes go out as segments of 32767, 32767 and 4466; a size of 0 sends none.
            for (qint64 pos = 0; pos < size; pos += kSegment)
                blob_->putSegment(st, unsigned(std::min(kSegment, size - pos)), data + pos);
        });
    } catch (const EIBError& e) {
        fail(messageOf(e));
        return -1;
    }
    return size;
}

void TIBBlobWriter::close()
{
    if (blob_) {
        try {
            ThrowStatusWrapper* st = status_->get();
            ibx::Guarded([&] { blob_->close(st); });
            // A successful close gives up the interface, so the pointer is only cleared; after a
            // failed one, fail still has to release it.
            blob_ = nullptr;
        } catch (const EIBError& e) {
            fail(messageOf(e));
        }
    }
    QIODevice::close();
}

TIBBlobReader::TIBBlobReader(TIBDatabase* database, TIBTransaction* transaction, const QByteArray& id)
    : status_(std::make_unique<ibx::ClientStatus>()), database_(database), transaction_(transaction), id_(id)
{
    requireConnection(database_, transaction_);
    if (id_.size() != int(sizeof(ISC_QUAD)))
        ibx::RaiseClientError(QStringLiteral("Invalid blob id"));
    openBlob();
    // The blob's whole length, so that a reader can size what it fills.
    ThrowStatusWrapper* st = status_->get();
    const unsigned char items[] = {isc_info_blob_total_length};
    unsigned char answer[32] = {};
    ibx::Guarded([&] { blob_->getInfo(st, sizeof items, items, sizeof answer, answer); });
    if (answer[0] == isc_info_blob_total_length) {
        // The answer is the item, a two-byte length and the value, all low byte first. A length of
        // 4 with the bytes 16, 39, 0, 0 gives 39 * 256 + 16 = 10000.
        const int length = answer[1] | (answer[2] << 8);
        qint64 value = 0;
        for (int i = length - 1; i >= 0; --i)
            value = (value << 8) | answer[3 + i];
        size_ = value;
    }
    // Unbuffered keeps QIODevice from reading ahead, so read_ stays in step with what the caller
    // has taken.
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

TIBBlobReader::~TIBBlobReader()
{
    closeBlob();
}

void TIBBlobReader::openBlob()
{
    ThrowStatusWrapper* st = status_->get();
    ISC_QUAD id;
    std::memcpy(&id, id_.constData(), sizeof id);
    ibx::Guarded([&] { blob_ = database_->Attachment()->openBlob(st, transaction_->Handle(), &id, 0, nullptr); });
    read_ = 0;
}

void TIBBlobReader::closeBlob()
{
    if (!blob_)
        return;
    try {
        ThrowStatusWrapper* st = status_->get();
        ibx::Guarded([&] { blob_->close(st); });
        blob_ = nullptr;
    } catch (const EIBError&) {
        ibx::ReleaseQuietly(blob_);
    }
}

bool TIBBlobReader::seek(qint64 position)
{
    if (position < 0 || position > size_)
        return false;
    try {
        // Going back means starting over: from 10000 to 9000 the blob is reopened and 4096, 4096
        // and 808 bytes are read and dropped. A reopen that failed leaves blob_ null, and the next
        // seek tries again.
        if (position < read_ || !blob_) {
            closeBlob();
            openBlob();
        }
        char skipped[4096];
        while (read_ < position) {
            const qint64 got = readData(skipped, std::min<qint64>(sizeof skipped, position - read_));
            if (got <= 0)
                return false;
        }
    } catch (const EIBError& e) {
        setErrorString(messageOf(e));
        return false;
    }
    return QIODevice::seek(position);
}

qint64 TIBBlobReader::readData(char* data, qint64 size)
{
    if (!blob_)
        return -1;
    qint64 total = 0;
    try {
        ThrowStatusWrapper* st = status_->get();
        ibx::Guarded([&] {
            while (total < size) {
                unsigned got = 0;
                const int rc = blob_->getSegment(st, unsigned(std::min(kSegment, size - total)), data + total, &got);
                total += got;
                // Only the end of the blob stops the loop early; the end of a segment does not, so
                // callers never see segment boundaries.
                if (rc == IStatus::RESULT_NO_DATA)
                    break;
            }
        });
    } catch (const EIBError& e) {
        setErrorString(messageOf(e));
        return -1;
    }
    read_ += total;
    return total;
}

void TIBBlobReader::close()
{
    closeBlob();
    QIODevice::close();
}
