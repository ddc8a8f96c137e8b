#pragma once
// A statement run directly on the engine: prepare, bind the named parameters, execute; for a
// SELECT a forward cursor whose first row is current right after ExecQuery, for EXECUTE
// PROCEDURE the output row. No rows are buffered: the fields read the message buffer of the
// row just fetched. The statement's transaction must be active.
#include "platform/IBDatabase.h"
#include "platform/IBField.h"
#include "platform/IBParam.h"
#include "platform/IBSQLParams.h"
#include "platform/IBTransaction.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace ibx {
class ClientStatus;
}
namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
}

class TIBSQL : private ibx::RowSource, private ibx::TransactionObserver, private ibx::DatabaseObserver {
public:
    explicit TIBSQL(TIBDatabase* database = nullptr, TIBTransaction* transaction = nullptr);
    virtual ~TIBSQL();
    TIBSQL(const TIBSQL&) = delete;
    TIBSQL& operator=(const TIBSQL&) = delete;

    // Without a database the transaction's default database is used; without a transaction the
    // database's default transaction.
    TIBDatabase* Database() const { return database_; }
    void SetDatabase(TIBDatabase* database);
    TIBTransaction* Transaction() const { return transaction_; }
    void SetTransaction(TIBTransaction* transaction);

    // The statement text as lines; a change is seen at the next use (parameters keep the values
    // of the names that stay).
    QStringList& SQL() { return sql_; }
    const QStringList& SQL() const { return sql_; }
    void SetSQLText(const QString& text);
    QString SQLText() const { return sql_.join(QLatin1Char('\n')); }
    // Off: ":NAME" is never a parameter.
    bool ParamCheck() const { return paramCheck_; }
    void SetParamCheck(bool check);

    void Prepare();
    bool Prepared() const { return statement_ != nullptr; }
    void FreeHandle();
    // On: the prepared statement goes to its connection when it is let go, and the next
    // statement of the same text there takes it instead of preparing anew (for texts that
    // windows run at each opening). A kept statement that the engine refuses because an object
    // under its plan changed meanwhile (an index made inactive) is prepared anew and run once more.
    void SetKeepPrepared(bool keep) { keepPrepared_ = keep; }

    void ExecQuery();
    void Close();
    // Fetches the next row; false (and Eof) when there is none.
    bool Next();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool Open() const { return open_; }
    // The engine's statement type (isc_info_sql_stmt_select, …); 0 before Prepare.
    int StatementType() const { return statementType_; }
    bool IsSelect() const;
    // Rows inserted, updated or deleted by the last execution.
    int64_t RowsAffected();

    int FieldCount() const { return int(fields_.size()); }
    TField& Fields(int index);
    TField& FieldByName(const QString& name);
    TField* FindField(const QString& name);

    int ParamCount();
    TParam& Params(int index);
    // Raises when the statement has no parameter of that name.
    TParam& ParamByName(const QString& name);
    TParam* FindParam(const QString& name);

    // The layer's own: the output layout, for the buffered query.
    const std::vector<ibx::FieldDesc>& FieldDescs() const { return fieldDescs_; }
    const unsigned char* MessageBuffer() const { return outBuffer_.data(); }
    unsigned ValueOffset(int index) const { return outOffsets_[size_t(index)].value; }
    unsigned NullOffset(int index) const { return outOffsets_[size_t(index)].null; }
    bool HasRow() const { return hasRow_; }
    QByteArray ReadBlobOf(const unsigned char* blobId) const { return ReadBlob(blobId); }
    TIBTransaction* ExecTransaction() const { return execTransaction_; }

private:
    struct Offsets {
        unsigned value;
        unsigned null;
    };
    struct Wire {
        unsigned type;
        int subType;
        unsigned length;
        int scale;
        unsigned charSet;
        bool operator==(const Wire&) const = default;
    };

    bool FieldData(int index, const unsigned char*& data, unsigned& length) const override;
    QByteArray ReadBlob(const unsigned char* blobId) const override;
    void TransactionEnding(TIBTransaction* transaction, bool destroyed) override;
    void DatabaseClosing(TIBDatabase* database, bool destroyed) override;

    // Prepares the text, taking a statement its connection kept when allowed.
    void prepare(bool takeKept);
    // Lets the prepared statement go without keeping it.
    void discardStatement();
    void syncText();
    TIBDatabase* effectiveDatabase() const;
    TIBTransaction* effectiveTransaction() const;
    void describeOutput();
    void buildInput();
    void writeBlob(const QByteArray& bytes, unsigned char* target);
    void closeCursor();

    std::unique_ptr<ibx::ClientStatus> status_;
    TIBDatabase* database_ = nullptr;
    TIBTransaction* transaction_ = nullptr;
    QStringList sql_;
    bool paramCheck_ = true;
    QString parsedText_;
    bool parsedValid_ = false;
    ibx::ParsedSQL parsed_;
    std::vector<std::unique_ptr<TParam>> params_;

    bool keepPrepared_ = false;
    bool preparedFromKept_ = false;
    QByteArray preparedText_;
    TIBDatabase* preparedDatabase_ = nullptr;
    TIBTransaction* execTransaction_ = nullptr;
    Firebird::IStatement* statement_ = nullptr;
    Firebird::IResultSet* cursor_ = nullptr;
    int statementType_ = 0;

    Firebird::IMessageMetadata* inDescribed_ = nullptr;
    Firebird::IMessageMetadata* inMeta_ = nullptr;
    std::vector<Wire> inWires_;
    std::vector<Offsets> inOffsets_;
    std::vector<unsigned char> inBuffer_;

    Firebird::IMessageMetadata* outMeta_ = nullptr;
    std::vector<ibx::FieldDesc> fieldDescs_;
    std::vector<Offsets> outOffsets_;
    std::vector<TField> fields_;
    TFieldNames fieldNames_;
    std::vector<unsigned char> outBuffer_;

    bool open_ = false;
    bool eof_ = true;
    bool bof_ = true;
    bool hasRow_ = false;
};
