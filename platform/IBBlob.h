#pragma once
// Blobs read and written as devices, a segment at a time, so that a blob of any size passes
// through a buffer of fixed size: a new blob is written in the given transaction and its id then
// bound to a parameter (TParam::SetAsBlobId); a stored blob is read by the id its field gives
// (TField::BlobId). Without a database or a transaction the other's default is taken. A failure
// of the engine closes the device with the engine's message as its error string.
#include <QByteArray>
#include <QIODevice>

#include <memory>

class TIBDatabase;
class TIBTransaction;

namespace ibx {
class ClientStatus;
}
namespace Firebird {
class IBlob;
}

class TIBBlobWriter : public QIODevice {
public:
    // Creates the blob and opens the device for writing; raises EIBError when the engine refuses.
    TIBBlobWriter(TIBDatabase* database, TIBTransaction* transaction);
    ~TIBBlobWriter() override;

    bool isSequential() const override { return true; }
    // Ends the blob; its id is valid from then on.
    void close() override;
    // The 8-byte id of the ended blob; empty before close or after a failure.
    QByteArray Id() const { return failed_ || blob_ ? QByteArray() : id_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    void fail(const QString& message);

    std::unique_ptr<ibx::ClientStatus> status_;
    Firebird::IBlob* blob_ = nullptr;
    QByteArray id_;
    bool failed_ = false;
};

class TIBBlobReader : public QIODevice {
public:
    // Opens the blob of the 8-byte id in the transaction and the device for reading; raises
    // EIBError when the engine refuses.
    TIBBlobReader(TIBDatabase* database, TIBTransaction* transaction, const QByteArray& id);
    ~TIBBlobReader() override;

    // Reads forward only; a seek back to the start opens the blob anew.
    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }
    bool seek(qint64 position) override;
    void close() override;

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void openBlob();
    void closeBlob();

    std::unique_ptr<ibx::ClientStatus> status_;
    TIBDatabase* database_;
    TIBTransaction* transaction_;
    QByteArray id_;
    Firebird::IBlob* blob_ = nullptr;
    qint64 size_ = 0;
    qint64 read_ = 0;   // bytes handed out since the blob was opened
};
