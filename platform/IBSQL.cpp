/*
 * Runs one SQL statement through the Firebird client interface and exposes its parameters, current
 * row and blobs. syncText() turns the text into parameters, prepare() gets a statement handle and
 * describes the output, buildInput() packs the parameter values into a message, and ExecQuery()
 * opens a cursor for Next() or takes a single result directly. One row is held at a time, in
 * outBuffer_, and fields are given this object as their source of data. Close() ends a run but
 * leaves the statement prepared, while FreeHandle() gives up the statement too.
 */
#include "platform/IBSQL.h"
#include "platform/IBCharSets.h"

#include "platform/IBClient.h"
#include "platform/IBDateTime.h"

#include <algorithm>
#include <cstring>

using namespace Firebird;

namespace {


// Copies bytewise, because a message buffer is plain bytes and p need not be aligned for T.
template <class T>
void store(unsigned char* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

QString utf8(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

}

TIBSQL::TIBSQL(TIBDatabase* database, TIBTransaction* transaction)
    : status_(std::make_unique<ibx::ClientStatus>())
{
    SetDatabase(database);
    SetTransaction(transaction);
}

TIBSQL::~TIBSQL()
{
    closeCursor();
    FreeHandle();
    if (database_)
        database_->RemoveObserver(this);
    if (transaction_)
        transaction_->RemoveObserver(this);
}

void TIBSQL::SetDatabase(TIBDatabase* database)
{
    if (database == database_)
        return;
    // Both calls need the old database_: the statement belongs to its attachment, and FreeHandle()
    // compares preparedDatabase_ with database_ to decide whether an extra observer registration
    // must be taken back.
    Close();
    FreeHandle();
    if (database_)
        database_->RemoveObserver(this);
    database_ = database;
    if (database_)
        database_->AddObserver(this);
}

void TIBSQL::SetTransaction(TIBTransaction* transaction)
{
    if (transaction == transaction_)
        return;
    // Only the run ends here. The prepared statement stays, as the transaction is passed anew at
    // each execution.
    Close();
    if (transaction_)
        transaction_->RemoveObserver(this);
    transaction_ = transaction;
    if (transaction_)
        transaction_->AddObserver(this);
}

void TIBSQL::SetSQLText(const QString& text)
{
    // Nothing is closed or parsed yet; the next syncText() finds the difference from parsedText_
    // and does both.
    sql_ = text.split(QLatin1Char('\n'));
}

void TIBSQL::SetParamCheck(bool check)
{
    if (check != paramCheck_) {
        paramCheck_ = check;
        // The text may be unchanged, so clearing this flag is what makes syncText() parse it again
        // under the new setting.
        parsedValid_ = false;
    }
}

// The database set here wins over the transaction's default one. The result can be null, which
// prepare() and ReadBlob() turn into an error.
TIBDatabase* TIBSQL::effectiveDatabase() const
{
    if (database_)
        return database_;
    return transaction_ ? transaction_->DefaultDatabase() : nullptr;
}

TIBTransaction* TIBSQL::effectiveTransaction() const
{
    if (transaction_)
        return transaction_;
    return database_ ? database_->DefaultTransaction() : nullptr;
}

// Brings parsed_ and params_ in line with the current text, and does nothing while the text is the
// one last parsed. A changed text drops the old statement here. Parameter objects are matched by
// name, ignoring case, and carried over with their values: going from parameters A and B to b and
// C keeps B's object, creates C and drops A.
void TIBSQL::syncText()
{
    const QString text = SQLText();
    if (parsedValid_ && text == parsedText_)
        return;
    Close();
    FreeHandle();
    parsed_ = ibx::ParseSQLParams(text, paramCheck_);
    std::vector<std::unique_ptr<TParam>> params;
    params.reserve(size_t(parsed_.names.size()));
    for (const QString& name : parsed_.names) {
        std::unique_ptr<TParam> kept;
        for (auto& old : params_) {
            // A slot that was already moved from is null, so it is tested before its name is read.
            if (old && old->Name().compare(name, Qt::CaseInsensitive) == 0) {
                kept = std::move(old);
                break;
            }
        }
        params.push_back(kept ? std::move(kept) : std::make_unique<TParam>(name));
    }
    params_ = std::move(params);
    parsedText_ = text;
    parsedValid_ = true;
}

void TIBSQL::Prepare()
{
    prepare(true);
}

// Gets a statement for the current text unless one is already held. takeKept allows one that the
// database stored earlier under the same parsed text; ExecQuery() passes false when such a
// statement has just been refused.
void TIBSQL::prepare(bool takeKept)
{
    syncText();
    if (statement_)
        return;
    if (parsed_.text.trimmed().isEmpty())
        ibx::RaiseClientError(_strIBEmptySQL);
    TIBDatabase* db = effectiveDatabase();
    if (!db)
        ibx::RaiseClientError(_strIBDatabaseNotAssigned);
    TIBTransaction* tr = effectiveTransaction();
    if (!tr)
        ibx::RaiseClientError(_strIBTransactionNotAssigned);
    IAttachment* attachment = db->Attachment();
    ITransaction* handle = tr->Handle();
    ThrowStatusWrapper* st = status_->get();
    IStatement* kept = keepPrepared_ && takeKept ? db->TakeKeptStatement(parsed_.text) : nullptr;
    ibx::Guarded([&] {
        statement_ = kept ? kept
                          : attachment->prepare(st, handle, unsigned(parsed_.text.size()), parsed_.text.constData(),
                                                SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
        statementType_ = int(statement_->getType(st));
        inDescribed_ = statement_->getInputMetadata(st);
        outMeta_ = statement_->getOutputMetadata(st);
    });
    preparedFromKept_ = kept != nullptr;
    preparedDatabase_ = db;
    preparedText_ = parsed_.text;
    // database_ is observed already. A database reached through the transaction needs a
    // registration of its own, so that its closing frees this statement as well; FreeHandle()
    // takes it back.
    if (db != database_)
        db->AddObserver(this);
    describeOutput();
}

void TIBSQL::describeOutput()
{
    ThrowStatusWrapper* st = status_->get();
    fields_.clear();
    fieldNames_.Reset();
    fieldDescs_.clear();
    outOffsets_.clear();
    ibx::Guarded([&] {
        const unsigned count = outMeta_->getCount(st);
        fieldDescs_.resize(count);
        outOffsets_.resize(count);
        for (unsigned i = 0; i < count; ++i) {
            ibx::FieldDesc& d = fieldDescs_[i];
            d.name = utf8(outMeta_->getAlias(st, i));
            d.sqlName = utf8(outMeta_->getField(st, i));
            d.relation = utf8(outMeta_->getRelation(st, i));
            // A column without an alias goes by its field name.
            if (d.name.isEmpty())
                d.name = d.sqlName;
            // In Firebird type codes the low bit only says that null is allowed. Clearing it lets
            // later comparisons use the plain code: 449 becomes 448, which is SQL_VARYING.
            d.type = outMeta_->getType(st, i) & ~1u;
            d.subType = outMeta_->getSubType(st, i);
            d.length = outMeta_->getLength(st, i);
            d.scale = outMeta_->getScale(st, i);
            d.charSet = outMeta_->getCharSet(st, i);
            d.nullable = outMeta_->isNullable(st, i);
            outOffsets_[i] = {outMeta_->getOffset(st, i), outMeta_->getNullOffset(st, i)};
        }
        outBuffer_.assign(outMeta_->getMessageLength(st), 0);
    });
    const ibx::RowSource* source = this;
    // Each field is given the address of its entry in fieldDescs_, so that vector is brought to
    // its final size first; growing it afterwards could move the entries.
    fields_.reserve(fieldDescs_.size());
    for (size_t i = 0; i < fieldDescs_.size(); ++i)
        fields_.emplace_back(&fieldDescs_[i], int(i), source);
}

// Gives up the statement and what was derived from it; with nothing prepared it just resets the
// state. With keepPrepared_ set, the handle goes to the database under its text instead of being
// freed, and a later prepare() can take it up again.
void TIBSQL::FreeHandle()
{
    closeCursor();
    open_ = false;
    eof_ = bof_ = true;
    hasRow_ = false;
    ibx::ReleaseQuietly(inMeta_);
    ibx::ReleaseQuietly(inDescribed_);
    ibx::ReleaseQuietly(outMeta_);
    inWires_.clear();
    if (statement_ && keepPrepared_ && preparedDatabase_) {
        preparedDatabase_->KeepStatement(preparedText_, statement_);
        statement_ = nullptr;
    } else if (statement_) {
        // A successful free() also releases the interface, so the pointer is only cleared. After a
        // failure the reference is still held and must be released here. The client's error goes
        // no further, as the destructor calls this too.
        try {
            statement_->free(status_->get());
            statement_ = nullptr;
        } catch (const FbException&) {
            ibx::ReleaseQuietly(statement_);
        }
    }
    if (preparedDatabase_ && preparedDatabase_ != database_)
        preparedDatabase_->RemoveObserver(this);
    preparedDatabase_ = nullptr;
    statementType_ = 0;
    fields_.clear();
    fieldNames_.Reset();
    fieldDescs_.clear();
    outOffsets_.clear();
}

// Switches keepPrepared_ off for one call so that FreeHandle() really frees the handle. Otherwise
// the refused statement would go back to the database and could be taken again for the same text.
void TIBSQL::discardStatement()
{
    const bool keep = keepPrepared_;
    keepPrepared_ = false;
    FreeHandle();
    keepPrepared_ = keep;
}

// Meaningful only after prepare(): statementType_ is 0 while nothing is prepared, which gives
// false.
bool TIBSQL::IsSelect() const
{
    return statementType_ == isc_info_sql_stmt_select || statementType_ == isc_info_sql_stmt_select_for_upd;
}

// Prepares, binds and runs the statement, then stands on the first row if there is one. The
// transaction checks come before Close(), so a call they refuse leaves an open result alone,
// unless syncText() has just dropped it for a changed text.
void TIBSQL::ExecQuery()
{
    syncText();
    TIBTransaction* tr = effectiveTransaction();
    if (!tr)
        ibx::RaiseClientError(_strIBTransactionNotAssigned);
    if (!tr->InTransaction())
        ibx::RaiseClientError(_strIBTransactionNotActive);
    Close();
    Prepare();
    ITransaction* handle = tr->Handle();
    ThrowStatusWrapper* st = status_->get();
    const auto run = [&] {
        buildInput();
        ibx::Guarded([&] {
            if (IsSelect()) {
                // Rows are requested in the layout of outMeta_, from which outBuffer_ and
                // outOffsets_ were set up.
                cursor_ = statement_->openCursor(st, handle, inMeta_, inBuffer_.data(), outMeta_, 0);
            } else if (statementType_ == isc_info_sql_stmt_exec_procedure && !fields_.empty()) {
                // The single result row is written straight into outBuffer_, without a cursor.
                statement_->execute(st, handle, inMeta_, inBuffer_.data(), outMeta_, outBuffer_.data());
            } else {
                statement_->execute(st, handle, inMeta_, inBuffer_.data(), nullptr, nullptr);
            }
        });
    };
    try {
        run();
    } catch (const EIBError& error) {
        // Only a statement taken from the store gets a second attempt, and only one: an error from
        // the calls below leaves the method. FreeHandle() has released inMeta_ by then, so run()
        // builds the message again for the new statement.
        if (!preparedFromKept_ || !RefusesObsoletePlan(error))
            throw;
        // Prepared before an object under its plan changed: the same text prepared now runs.
        discardStatement();
        prepare(false);
        run();
    }
    const bool select = IsSelect();
    // Set only after a successful run, to remember which transaction the rows and blobs belong to.
    // A default transaction is not observed through transaction_, so it is registered here and
    // Close() undoes that.
    execTransaction_ = tr;
    if (tr != transaction_)
        tr->AddObserver(this);
    open_ = true;
    bof_ = true;
    if (select) {
        // Close() left eof_ true, and Next() would return at once without fetching.
        eof_ = false;
        Next();
    } else {
        // Output fields mean that one row has already been read; without them the result is at its
        // end from the start.
        hasRow_ = !fields_.empty();
        eof_ = !hasRow_;
    }
}

// Works in three passes: choose a wire type for each marker, rebuild the message layout if the
// types differ from the last run, then write null flags and values. The type follows the value
// rather than the column, which leaves conversion to the server; nulls and blobs keep the
// described type.
void TIBSQL::buildInput()
{
    ThrowStatusWrapper* st = status_->get();
    ibx::Guarded([&] {
        const unsigned count = inDescribed_->getCount(st);
        std::vector<Wire> wires(count);
        for (unsigned i = 0; i < count; ++i) {
            // markers leads from a place in the text to its parameter, so several places can share
            // one object. A place without an entry is sent as null.
            const TParam* p = i < parsed_.markers.size() ? params_[size_t(parsed_.markers[i])].get() : nullptr;
            Wire described{inDescribed_->getType(st, i) & ~1u, inDescribed_->getSubType(st, i),
                           inDescribed_->getLength(st, i), inDescribed_->getScale(st, i),
                           inDescribed_->getCharSet(st, i)};
            Wire& w = wires[i];
            if (!p || p->IsNull() || described.type == SQL_BLOB) {
                w = described;
                continue;
            }
            switch (p->ValueKind()) {
            case TParam::Kind::Integer:
                // Firebird scales are negative powers of ten: with Scale() 2 the wire scale is -2,
                // and a stored integer of 1234 is read as 12.34.
                w = {SQL_INT64, 0, 8, -p->Scale(), 0};
                break;
            case TParam::Kind::Double:
                w = {SQL_DOUBLE, 0, 8, 0, 0};
                break;
            case TParam::Kind::Date:
                w = {SQL_TYPE_DATE, 0, 4, 0, 0};
                break;
            case TParam::Kind::Time:
                w = {SQL_TYPE_TIME, 0, 4, 0, 0};
                break;
            case TParam::Kind::DateTime:
                w = {SQL_TIMESTAMP, 0, 8, 0, 0};
                break;
            case TParam::Kind::Boolean:
                // A target not described as boolean gets the value as a short integer instead.
                w = described.type == SQL_BOOLEAN ? Wire{SQL_BOOLEAN, 0, 1, 0, 0} : Wire{SQL_SHORT, 0, 2, 0, 0};
                break;
            case TParam::Kind::String:
            case TParam::Kind::Bytes: {
                // A length that rarely changes lets the message layout be reused.
                unsigned length = unsigned(p->Data().size());
                if (described.type == SQL_TEXT || described.type == SQL_VARYING)
                    length = std::max(length, described.length);
                // Doubling starts at 32, so values of 40 and 60 bytes both give 64 when the
                // described length is no larger. A 5-byte value for a 100-byte text column counts
                // as 100 and gives 128.
                unsigned rounded = 32;
                while (rounded < length)
                    rounded *= 2;
                w = {SQL_VARYING, 0, std::min(rounded, 32765u),
                     0, p->ValueKind() == TParam::Kind::String ? fbcharset::Utf8 : fbcharset::Octets};
                if (length > 32765)
                    w.length = length;
                break;
            }
            case TParam::Kind::Null:
                break;
            }
        }
        // FreeHandle() clears inMeta_ and inWires_, so a new statement starts with a rebuild. With
        // an unchanged layout the buffer keeps its old bytes; the last loop rewrites every null
        // flag, and old data behind a set flag does not count.
        if (!inMeta_ || wires != inWires_) {
            ibx::ReleaseQuietly(inMeta_);
            IMetadataBuilder* builder = inDescribed_->getBuilder(st);
            // Releases the builder even when one of the calls below throws.
            struct Release {
                IMetadataBuilder* p;
                ~Release() { p->release(); }
            } release{builder};
            for (unsigned i = 0; i < count; ++i) {
                const Wire& w = wires[i];
                // The low bit marks the value as nullable, so the same layout can carry a null in
                // a later run.
                builder->setType(st, i, w.type | 1u);
                builder->setSubType(st, i, w.subType);
                builder->setLength(st, i, w.length);
                builder->setScale(st, i, w.scale);
                builder->setCharSet(st, i, w.charSet);
            }
            inMeta_ = builder->getMetadata(st);
            inWires_ = wires;
            inOffsets_.resize(count);
            for (unsigned i = 0; i < count; ++i)
                inOffsets_[i] = {inMeta_->getOffset(st, i), inMeta_->getNullOffset(st, i)};
            inBuffer_.assign(inMeta_->getMessageLength(st), 0);
        }
        for (unsigned i = 0; i < count; ++i) {
            const TParam* p = i < parsed_.markers.size() ? params_[size_t(parsed_.markers[i])].get() : nullptr;
            unsigned char* nullFlag = inBuffer_.data() + inOffsets_[i].null;
            unsigned char* data = inBuffer_.data() + inOffsets_[i].value;
            const Wire& w = inWires_[i];
            if (!p || p->IsNull()) {
                store<int16_t>(nullFlag, -1);
                continue;
            }
            store<int16_t>(nullFlag, 0);
            switch (w.type) {
            case SQL_BLOB:
                // A parameter that holds a blob id passes on the existing blob. Any other value
                // goes into a new blob, with kinds other than strings and bytes written as UTF-8
                // text.
                if (p->IsBlobId()) {
                    if (p->Data().size() != 8)
                        ibx::RaiseClientError(QStringLiteral("Invalid blob id"));
                    std::memcpy(data, p->Data().constData(), 8);
                    break;
                }
                writeBlob(p->ValueKind() == TParam::Kind::String || p->ValueKind() == TParam::Kind::Bytes
                              ? p->Data() : p->AsString().toUtf8(),
                          data);
                break;
            case SQL_INT64:
                store<int64_t>(data, p->IntegerValue());
                break;
            case SQL_DOUBLE:
                store<double>(data, p->FloatValue());
                break;
            case SQL_TYPE_DATE:
                store<int32_t>(data, ibx::ToEngineDateTime(p->FloatValue()).date);
                break;
            case SQL_TYPE_TIME:
                store<uint32_t>(data, ibx::ToEngineDateTime(p->FloatValue()).time);
                break;
            case SQL_TIMESTAMP: {
                const ibx::EngineDateTime t = ibx::ToEngineDateTime(p->FloatValue());
                // A timestamp is two 4-byte parts, the date first and the time at offset 4.
                store<int32_t>(data, t.date);
                store<uint32_t>(data + 4, t.time);
                break;
            }
            case SQL_SHORT:
                store<int16_t>(data, int16_t(p->IntegerValue()));
                break;
            case SQL_BOOLEAN:
                data[0] = p->IntegerValue() ? 1 : 0;
                break;
            case SQL_VARYING: {
                const QByteArray& bytes = p->Data();
                store<uint16_t>(data, uint16_t(bytes.size()));
                std::memcpy(data + 2, bytes.constData(), size_t(bytes.size()));
                break;
            }
            default:
                store<int16_t>(nullFlag, -1);
                break;
            }
        }
    });
}

// Stores the bytes in a new blob and copies its 8-byte id to target. The data goes out in chunks:
// 70000 bytes are sent as 32768, 32768 and 4464. Empty input sends no segment but still creates a
// blob, which is not the same as null. Client errors are left to the Guarded() block in
// buildInput().
void TIBSQL::writeBlob(const QByteArray& bytes, unsigned char* target)
{
    ThrowStatusWrapper* st = status_->get();
    IAttachment* attachment = effectiveDatabase()->Attachment();
    ITransaction* handle = effectiveTransaction()->Handle();
    ISC_QUAD id{};
    IBlob* blob = attachment->createBlob(st, handle, &id, 0, nullptr);
    try {
        constexpr qsizetype chunk = 32768;
        for (qsizetype pos = 0; pos < bytes.size(); pos += chunk)
            blob->putSegment(st, unsigned(std::min(chunk, bytes.size() - pos)), bytes.constData() + pos);
        // A successful close() also releases the interface; the handler below releases it when
        // writing or closing fails.
        blob->close(st);
    } catch (...) {
        blob->release();
        throw;
    }
    std::memcpy(target, &id, sizeof id);
}

// Reads the whole blob into memory. The transaction of the current run is preferred, since the row
// that holds the id came from it. A status object of its own keeps this const read away from
// status_, which the statement calls use.
QByteArray TIBSQL::ReadBlob(const unsigned char* blobId) const
{
    TIBTransaction* tr = execTransaction_ ? execTransaction_ : effectiveTransaction();
    TIBDatabase* db = effectiveDatabase();
    if (!tr || !db)
        ibx::RaiseClientError(_strIBTransactionNotAssigned);
    IAttachment* attachment = db->Attachment();
    ITransaction* handle = tr->Handle();
    ibx::ClientStatus status;
    ThrowStatusWrapper* st = status.get();
    QByteArray result;
    ibx::Guarded([&] {
        ISC_QUAD id;
        std::memcpy(&id, blobId, sizeof id);
        IBlob* blob = attachment->openBlob(st, handle, &id, 0, nullptr);
        try {
            char buffer[32768];
            for (;;) {
                unsigned got = 0;
                const int rc = blob->getSegment(st, sizeof buffer, buffer, &got);
                // Other results carry data, including part of a segment larger than the buffer,
                // whose rest comes with the next call. Errors throw, so they do not reach this
                // test.
                if (rc == IStatus::RESULT_NO_DATA)
                    break;
                result.append(buffer, qsizetype(got));
            }
            blob->close(st);
        } catch (...) {
            blob->release();
            throw;
        }
    });
    return result;
}

// Fetches the next row over the one in outBuffer_. A single row from a procedure has no cursor
// behind it, so the first call after it ends the result.
bool TIBSQL::Next()
{
    if (!cursor_ || eof_) {
        eof_ = true;
        hasRow_ = false;
        return false;
    }
    ThrowStatusWrapper* st = status_->get();
    int rc = 0;
    ibx::Guarded([&] { rc = cursor_->fetchNext(st, outBuffer_.data()); });
    if (rc == IStatus::RESULT_OK) {
        hasRow_ = true;
        bof_ = false;
        return true;
    }
    hasRow_ = false;
    eof_ = true;
    // The cursor goes as soon as the rows run out, but open_ and execTransaction_ stay as they are
    // until Close().
    closeCursor();
    return false;
}

// As with the statement, a successful close() releases the interface itself, and only a failed one
// leaves a reference to release. The client's error is dropped.
void TIBSQL::closeCursor()
{
    if (cursor_) {
        try {
            cursor_->close(status_->get());
            cursor_ = nullptr;
        } catch (const FbException&) {
            ibx::ReleaseQuietly(cursor_);
        }
    }
}

// Ends the run and keeps the statement, so the next ExecQuery() with the same text need not
// prepare again. It can be called with nothing open.
void TIBSQL::Close()
{
    closeCursor();
    open_ = false;
    eof_ = bof_ = true;
    hasRow_ = false;
    if (execTransaction_ && execTransaction_ != transaction_)
        execTransaction_->RemoveObserver(this);
    execTransaction_ = nullptr;
}

// The result -1 means that no statement is prepared.
int64_t TIBSQL::RowsAffected()
{
    if (!statement_)
        return -1;
    ThrowStatusWrapper* st = status_->get();
    return ibx::Guarded([&] { return int64_t(statement_->getAffectedRecords(st)); });
}

// Returns false both for a null value and when there is no current row, leaving data and length
// untouched. The pointer leads into outBuffer_, so it is good only until the next fetch or
// execution. The index is not checked here and must be in range.
bool TIBSQL::FieldData(int index, const unsigned char*& data, unsigned& length) const
{
    if (!hasRow_)
        return false;
    const unsigned char* buffer = outBuffer_.data();
    const Offsets& o = outOffsets_[size_t(index)];
    int16_t isNull;
    std::memcpy(&isNull, buffer + o.null, sizeof isNull);
    if (isNull)
        return false;
    const ibx::FieldDesc& d = fieldDescs_[size_t(index)];
    if (d.type == SQL_VARYING) {
        // A varying value starts with a 2-byte length: "abc" is held as 3 and then three bytes, so
        // data points past the prefix and length is 3. Other types report their declared length,
        // which for fixed-length text includes the padding.
        uint16_t n;
        std::memcpy(&n, buffer + o.value, sizeof n);
        data = buffer + o.value + 2;
        length = n;
    } else {
        data = buffer + o.value;
        length = d.length;
    }
    return true;
}

TField& TIBSQL::Fields(int index)
{
    if (index < 0 || index >= FieldCount())
        ibx::RaiseClientError(QString(_strIBFieldIndexOutOfRange).arg(index));
    return fields_[size_t(index)];
}

// Returns null for an unknown name, where FieldByName() raises an error.
TField* TIBSQL::FindField(const QString& name)
{
    return fieldNames_.Find(fields_, name);
}

TField& TIBSQL::FieldByName(const QString& name)
{
    TField* f = FindField(name);
    if (!f)
        ibx::RaiseClientError(QString(_strIBFieldNotFound).arg(name));
    return *f;
}

// Parsing alone yields the parameters, so they can be counted and filled before a database is
// assigned or anything is prepared.
int TIBSQL::ParamCount()
{
    syncText();
    return int(params_.size());
}

// The reference stays good across a text change only if the new text still has a parameter of that
// name, because syncText() then moves the same object over.
TParam& TIBSQL::Params(int index)
{
    syncText();
    if (index < 0 || index >= int(params_.size()))
        ibx::RaiseClientError(QString(_strIBParamNotFound).arg(index));
    return *params_[size_t(index)];
}

// Returns null for an unknown name; ParamByName() is the variant that raises.
TParam* TIBSQL::FindParam(const QString& name)
{
    syncText();
    for (auto& p : params_) {
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    }
    return nullptr;
}

TParam& TIBSQL::ParamByName(const QString& name)
{
    TParam* p = FindParam(name);
    if (!p)
        ibx::RaiseClientError(QString(_strIBParamNotFound).arg(name));
    return *p;
}

// Only the transaction of the current run matters for the cursor. Close() comes first because it
// compares execTransaction_ with transaction_ to know whether to remove its extra registration.
void TIBSQL::TransactionEnding(TIBTransaction* transaction, bool destroyed)
{
    if (transaction == execTransaction_)
        Close();
    if (destroyed && transaction == transaction_)
        transaction_ = nullptr;
}

// Covers a database reached through the transaction as well as database_ itself. The handles go
// while database_ still has its value, because FreeHandle() compares against it.
void TIBSQL::DatabaseClosing(TIBDatabase* database, bool destroyed)
{
    if (database == preparedDatabase_ || database == effectiveDatabase()) {
        Close();
        FreeHandle();
    }
    if (destroyed && database == database_)
        database_ = nullptr;
}
