/*
 * Runs a statement and keeps its rows in memory as compact copies, reading the cursor only as far
 * as the caller moves or searches. Opening lays out the slots and stores the first row; later rows
 * come through fetchOne, storeRow and buildRow into the arena, and a field read goes back through
 * rowData. The position is current_ with eof_ and bof_, while rows_ and allFetched_ tell how far
 * the fetch has come. Listeners hear of rows added, re-read or reset. Close drops rows and fields
 * together, and also runs when the observed transaction or database ends.
 */
#include "platform/IBQuery.h"

#include "platform/IBError.h"

#include <ibase.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned kVaryingSlot = 8;   // offset and length of the text in the row's tail

// Decides whether the bytes of one column may be stored in the slot of another. CHAR and VARCHAR
// pass for each other at any length, because buildRow measures, cuts or pads the text by our own
// slot. Other types are copied raw and so must agree in type, scale and length.
bool sameStorage(const ibx::FieldDesc& a, const ibx::FieldDesc& b)
{
    const bool textA = a.type == SQL_TEXT || a.type == SQL_VARYING;
    const bool textB = b.type == SQL_TEXT || b.type == SQL_VARYING;
    if (textA || textB)
        return textA && textB;
    return a.type == b.type && a.scale == b.scale && a.length == b.length;
}

// Binds a parameter to a field's value, keeping its exact type.
void assignFromField(TParam& p, const TField& f)
{
    if (f.IsNull()) {
        p.Clear();
        return;
    }
    switch (f.SQLType()) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // The engine gives decimals a negative scale and TParam a positive one: a NUMERIC(9,2)
        // field has scale -2 and is passed as 2. The unscaled integer avoids the rounding of a
        // double.
        p.SetAsNumeric(f.AsUnscaled(), -f.Scale());
        break;
    case SQL_BOOLEAN:
        p.SetAsBoolean(f.AsBoolean());
        break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        p.SetAsFloat(f.AsFloat());
        break;
    case SQL_TYPE_DATE:
        p.SetAsDate(f.AsDateTime());
        break;
    case SQL_TYPE_TIME:
        p.SetAsTime(f.AsDateTime());
        break;
    case SQL_TIMESTAMP:
        p.SetAsDateTime(f.AsDateTime());
        break;
    default:
        // A field in character set 1, or a blob of a subtype other than 1, goes as raw bytes,
        // since a conversion to text could change them. The rest goes as a string.
        if (f.CharSetId() == 1 || (f.IsBlob() && f.SQLSubType() != 1))
            p.SetAsBytes(f.AsBytes());
        else
            p.SetAsString(f.AsString());
        break;
    }
}

}

// Lets fields read any stored row without moving the cursor: RowField sets the row number here,
// and the field then asks FieldData for its bytes.
class TIBQuery::RowView : public ibx::RowSource {
public:
    explicit RowView(const TIBQuery* query) : query_(query) {}
    bool FieldData(int index, const unsigned char*& data, unsigned& length) const override
    {
        return query_->rowData(row, index, data, length);
    }
    QByteArray ReadBlob(const unsigned char* blobId) const override { return query_->ReadBlob(blobId); }
    int row = -1;

private:
    const TIBQuery* query_;
};

TIBQuery::TIBQuery(TIBDatabase* database, TIBTransaction* transaction)
    : statement_(database, transaction), view_(std::make_unique<RowView>(this))
{
}

TIBQuery::~TIBQuery()
{
    // Close goes first, so that the observers are removed and an open query still reports its
    // reset before the listeners hear of its end.
    Close();
    // The loop runs over a copy, because a listener may call RemoveListener from inside the call
    // and so change listeners_ under the loop. The other notifications do the same.
    for (ibx::QueryListener* l : std::vector<ibx::QueryListener*>(listeners_))
        l->QueryDestroyed(this);
}

void TIBQuery::SetDatabase(TIBDatabase* database)
{
    Close();
    statement_.SetDatabase(database);
    // The refresher was built with the old database, and refreshRow makes a new one only when
    // there is none.
    refresher_.reset();
}

void TIBQuery::SetTransaction(TIBTransaction* transaction)
{
    Close();
    statement_.SetTransaction(transaction);
    refresher_.reset();
}

// The query's own transaction comes first and the database's default one is the fallback; with
// neither, an error is raised. A transaction already active is used as it is.
void TIBQuery::ensureTransaction()
{
    TIBTransaction* tr = statement_.Transaction();
    if (!tr && statement_.Database())
        tr = statement_.Database()->DefaultTransaction();
    if (!tr)
        ibx::RaiseClientError(_strIBTransactionNotAssigned);
    if (!tr->InTransaction())
        tr->StartTransaction();
}

void TIBQuery::Prepare()
{
    ensureTransaction();
    statement_.Prepare();
}

void TIBQuery::SetActive(bool active)
{
    if (active)
        Open();
    else
        Close();
}

void TIBQuery::Open()
{
    // Opening an open query does nothing, so new parameter values take effect only after a Close.
    if (active_)
        return;
    if (BeforeOpen)
        BeforeOpen(this);
    // Runs after BeforeOpen, so that a handler can still set parameters itself; those are then
    // bound and the master leaves them alone.
    paramsFromMaster();
    OpenCursor();
    if (AfterOpen)
        AfterOpen(this);
    scrolled();
}

void TIBQuery::OpenCursor()
{
    ensureTransaction();
    statement_.ExecQuery();
    layout(statement_.FieldDescs());
    active_ = true;
    allFetched_ = false;
    // The statement is asked for the transaction it ran in, which may be the database's default
    // instead of one assigned here. Its end, or the closing of the database, closes this query
    // through the observer calls.
    observedTransaction_ = statement_.ExecTransaction();
    observedTransaction_->AddObserver(this);
    observedDatabase_ = statement_.Database() ? statement_.Database() : observedTransaction_->DefaultDatabase();
    if (observedDatabase_)
        observedDatabase_->AddObserver(this);
    // ExecQuery has fetched the first row already.
    if (statement_.HasRow())
        storeRow(statement_, identity_);
    // A statement that is no SELECT gives one row at most, and a SELECT without a first row has
    // nothing to follow, so both count as fully fetched. Otherwise fetchOne goes on with the
    // second row.
    if (!statement_.HasRow() || !statement_.IsSelect()) {
        allFetched_ = true;
        if (statement_.IsSelect())
            statement_.Close();
    }
    current_ = rows_.empty() ? -1 : 0;
    // The first row is current at once with bof_ set, while eof_ is set only when there are no
    // rows, so a loop that runs Next until Eof sees the first row too.
    bof_ = true;
    eof_ = rows_.empty();
    notifyReset();
}

void TIBQuery::ExecSQL()
{
    // The result set and the execution share one statement_, so an open cursor has to go first.
    Close();
    ensureTransaction();
    paramsFromMaster();
    ExecuteStatement();
}

void TIBQuery::paramsFromMaster()
{
    if (!master_)
        return;
    // A master that is closed or empty, or has no field of the name, gives NULL. For a parameter
    // ID and a master row with ID 7, 7 is bound; once the master stands on 8, the next Open binds
    // 8.
    const bool onRow = master_->Active() && !master_->IsEmpty();
    for (int i = 0; i < statement_.ParamCount(); ++i) {
        TParam& p = statement_.Params(i);
        if (p.Bound())
            continue;
        TField* f = onRow ? master_->FindField(p.Name()) : nullptr;
        if (f)
            assignFromField(p, *f);
        else
            p.Clear();
        // Taken from the row, not set: the next row gives its own.
        p.SetBound(false);
    }
}

void TIBQuery::ExecuteStatement()
{
    statement_.ExecQuery();
    // A row the statement may have returned is not kept.
    statement_.Close();
}

void TIBQuery::Close()
{
    // Close is also called on a query that is not open, by ExecSQL or SetDatabase for instance;
    // the listeners are told of a reset only when there was something to drop.
    const bool wasActive = active_;
    if (observedTransaction_)
        observedTransaction_->RemoveObserver(this);
    if (observedDatabase_)
        observedDatabase_->RemoveObserver(this);
    observedTransaction_ = nullptr;
    observedDatabase_ = nullptr;
    statement_.Close();
    if (refresher_)
        refresher_->Close();
    active_ = false;
    rows_.clear();
    rows_.shrink_to_fit();
    // The entries of rows_ point into the arena, so they are dropped before its memory is.
    arena_.Clear();
    taken_.clear();
    allFetched_ = true;
    current_ = -1;
    eof_ = bof_ = true;
    if (wasActive) {
        // References and pointers got from Fields, FieldByName, FindField or RowField end here and
        // must be fetched anew after the next Open.
        fields_.clear();
        fieldNames_.Reset();
        viewFields_.clear();
        descs_.clear();
        slots_.clear();
        notifyReset();
    }
}

unsigned char* TIBQuery::loadedRow(const std::function<QByteArray(int field)>& value)
{
    // The values are collected first because buildRow asks for each VARCHAR twice, and because the
    // raw pointers it receives need bytes that stay alive until they are copied. An empty array
    // that is not null is stored as an empty value.
    std::vector<QByteArray> values(descs_.size());
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = value(int(i));
    return buildRow([&](int i, const unsigned char*& data, unsigned& length) {
        const QByteArray& bytes = values[size_t(i)];
        if (bytes.isNull())
            return false;
        data = reinterpret_cast<const unsigned char*>(bytes.constData());
        length = unsigned(bytes.size());
        return true;
    });
}

void TIBQuery::LoadRows(const std::vector<ibx::FieldDesc>& descs, int rowCount,
                        const std::function<QByteArray(int row, int field)>& value, int currentRow)
{
    Close();
    layout(descs);
    for (int row = 0; row < rowCount; ++row)
        rows_.push_back(loadedRow([&](int field) { return value(row, field); }));
    active_ = true;
    // No cursor stands behind these rows; the flag keeps fetchOne from asking the statement for
    // more.
    allFetched_ = true;
    current_ = rows_.empty() ? -1 : std::clamp(currentRow, 0, int(rows_.size()) - 1);
    bof_ = current_ <= 0;
    eof_ = rows_.empty();
    notifyReset();
    scrolled();
}

void TIBQuery::AppendLoadedRow(const std::function<QByteArray(int field)>& value)
{
    rows_.push_back(loadedRow(value));
    current_ = int(rows_.size()) - 1;
    bof_ = current_ <= 0;
    eof_ = false;
    // The listeners learn of the row before AfterScroll runs, so a handler finds their views
    // already in step.
    rowsFetched(current_, 1);
    scrolled();
}

// Works out where each field lies in a stored row: null bytes, then slots aligned by their size,
// then the VARCHAR texts from fixedLength_ on. For an INTEGER and a VARCHAR the null bytes are 0
// and 1, the integer starts at 4, the text's slot at 8, and fixedLength_ is 16.
void TIBQuery::layout(const std::vector<ibx::FieldDesc>& descs)
{
    descs_ = descs;
    slots_.clear();
    identity_.clear();
    unsigned pos = unsigned(descs_.size());   // a null byte per field first
    for (size_t i = 0; i < descs_.size(); ++i) {
        const ibx::FieldDesc& d = descs_[i];
        const unsigned size = d.type == SQL_VARYING ? kVaryingSlot : d.length;
        const unsigned align = size >= 8 ? 8 : size >= 4 ? 4 : size >= 2 ? 2 : 1;
        pos = (pos + align - 1) / align * align;
        slots_.push_back({unsigned(i), pos, d.type, d.length});
        pos += size;
        identity_.push_back(int(i));
    }
    fixedLength_ = (pos + 7) / 8 * 8;
    const ibx::RowSource* self = this;
    const ibx::RowSource* view = view_.get();
    fields_.clear();
    fieldNames_.Reset();
    viewFields_.clear();
    fields_.reserve(descs_.size());
    viewFields_.reserve(descs_.size());
    for (size_t i = 0; i < descs_.size(); ++i) {
        // These fields read through the query and so see the current row; those of viewFields_
        // read through the view and see the row set there. Both are given addresses inside descs_,
        // which must not be resized while they exist.
        fields_.emplace_back(&descs_[i], int(i), self);
        viewFields_.emplace_back(&descs_[i], int(i), view);
    }
}

template <class Get>
unsigned char* TIBQuery::buildRow(Get&& get)
{
    // The first pass adds up the VARCHAR lengths, so that the row takes one allocation; the second
    // copies. get is therefore called twice for such a field and must answer the same both times.
    size_t tail = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const unsigned char* data;
        unsigned length;
        if (slots_[i].type == SQL_VARYING && get(int(i), data, length))
            tail += length;
    }
    unsigned char* row = arena_.Allocate(fixedLength_ + tail);
    uint32_t tailPos = fixedLength_;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        const unsigned char* data;
        unsigned length;
        const bool present = get(int(i), data, length);
        // The slot of a NULL field is left unfilled, so a reader has to check this byte before it
        // looks at the slot.
        row[i] = present ? 0 : 1;
        if (!present)
            continue;
        if (slot.type == SQL_VARYING) {
            // The offset counts from the start of the row. With a fixed part of 16 bytes, a first
            // text abc gets offset 16 and length 3, and the next text starts at 19.
            std::memcpy(row + slot.value, &tailPos, 4);
            std::memcpy(row + slot.value + 4, &length, 4);
            std::memcpy(row + tailPos, data, length);
            tailPos += length;
        } else {
            // A CHAR slot of 5 bytes turns abc into abc and two spaces, and cuts a longer text to
            // 5. A short value of another type is filled up with zero bytes.
            const unsigned copy = std::min(length, slot.length);
            std::memcpy(row + slot.value, data, copy);
            if (copy < slot.length)
                std::memset(row + slot.value + copy, slot.type == SQL_TEXT ? ' ' : 0, slot.length - copy);
        }
    }
    return row;
}

unsigned char* TIBQuery::storeRow(const TIBSQL& source, const std::vector<int>& map)
{
    // map[i]: the source's field for our field i, or -1 for none (stored as NULL).
    const unsigned char* msg = source.MessageBuffer();
    const auto& descs = source.FieldDescs();
    unsigned char* row = buildRow([&](int i, const unsigned char*& data, unsigned& length) {
        const int s = map[size_t(i)];
        if (s < 0)
            return false;
        // The message has a 16-bit flag for each field, and anything but 0 means NULL.
        int16_t isNull;
        std::memcpy(&isNull, msg + source.NullOffset(s), sizeof isNull);
        if (isNull)
            return false;
        data = msg + source.ValueOffset(s);
        const ibx::FieldDesc& d = descs[size_t(s)];
        // In the engine's message a VARCHAR starts with its length in 16 bits. Only that many
        // bytes are passed on, which is how the unused rest of the column stays out of the stored
        // row.
        if (d.type == SQL_VARYING) {
            uint16_t n;
            std::memcpy(&n, data, sizeof n);
            data += 2;
            length = n;
        } else {
            length = d.length;
        }
        return true;
    });
    rows_.push_back(row);
    return row;
}

// False stands for NULL and also for a row outside the buffer, so a field read without a current
// row counts as NULL. Otherwise data points into the arena and holds until Close; index is not
// checked here.
bool TIBQuery::rowData(int row, int index, const unsigned char*& data, unsigned& length) const
{
    if (row < 0 || size_t(row) >= rows_.size())
        return false;
    const unsigned char* r = rows_[size_t(row)];
    if (r[index])
        return false;
    const Slot& slot = slots_[size_t(index)];
    if (slot.type == SQL_VARYING) {
        uint32_t off, n;
        std::memcpy(&off, r + slot.value, 4);
        std::memcpy(&n, r + slot.value + 4, 4);
        data = r + off;
        length = n;
    } else {
        data = r + slot.value;
        length = slot.length;
    }
    return true;
}

bool TIBQuery::FieldData(int index, const unsigned char*& data, unsigned& length) const
{
    return rowData(current_, index, data, length);
}

QByteArray TIBQuery::ReadBlob(const unsigned char* blobId) const
{
    return statement_.ReadBlobOf(blobId);
}

// Stores the next row of the cursor without telling the listeners; the caller announces it through
// rowsFetched, once for a whole batch. It loops because a row already listed by TakeRow is dropped
// and the one after it read instead.
bool TIBQuery::fetchOne()
{
    while (!allFetched_) {
        if (!statement_.Next()) {
            allFetched_ = true;
            break;
        }
        storeRow(statement_, identity_);
        // A row taken ahead of the cursor is listed where it was taken.
        if (!taken_.isEmpty() && taken_.remove(rowKey(FetchedCount() - 1, takenKeyFields_))) {
            // The row was stored last, so this removes it. Its key has left taken_ as well, and
            // once that set is empty no more keys are built for fetched rows.
            rows_.pop_back();
            continue;
        }
        return true;
    }
    return false;
}

int TIBQuery::FetchMore(int count)
{
    const int first = FetchedCount();
    int got = 0;
    while (got < count && fetchOne())
        ++got;
    // The whole batch is one message: asking for 100 rows with 30 left reports and returns 30.
    rowsFetched(first, got);
    return got;
}

void TIBQuery::rowsFetched(int first, int count)
{
    if (count <= 0)
        return;
    for (ibx::QueryListener* l : std::vector<ibx::QueryListener*>(listeners_))
        l->RowsFetched(this, first, count);
}

void TIBQuery::FetchAll()
{
    FetchMore(INT_MAX);
}

void TIBQuery::scrolled()
{
    if (AfterScroll)
        AfterScroll(this);
}

void TIBQuery::First()
{
    if (!active_)
        ibx::RaiseClientError(_strIBQueryClosed);
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    scrolled();
}

void TIBQuery::Next()
{
    if (!active_)
        ibx::RaiseClientError(_strIBQueryClosed);
    // Stored rows are used before the cursor is asked. When no row is left, the position stays on
    // the last one and only eof_ changes, without AfterScroll.
    if (size_t(current_ + 1) < rows_.size() || FetchMore(1) == 1) {
        ++current_;
        bof_ = false;
        eof_ = false;
        scrolled();
    } else {
        eof_ = true;
    }
}

void TIBQuery::Prior()
{
    if (!active_)
        ibx::RaiseClientError(_strIBQueryClosed);
    // Stepping from the second row to the first leaves bof_ false; only a further call, which
    // finds no row before it, sets it.
    if (current_ > 0) {
        --current_;
        bof_ = false;
        eof_ = false;
        scrolled();
    } else {
        bof_ = true;
    }
}

void TIBQuery::Last()
{
    if (!active_)
        ibx::RaiseClientError(_strIBQueryClosed);
    FetchAll();
    current_ = int(rows_.size()) - 1;
    // Set at once here, whereas Next sets it only when it tries to go past the last row.
    eof_ = true;
    bof_ = rows_.empty();
    scrolled();
}

int TIBQuery::MoveBy(int distance)
{
    int moved = 0;
    // Each step is a full Next or Prior, so AfterScroll runs for every row passed. A step that
    // hits the end is not counted: from row 3 of 5, a distance of 10 returns 2 and one of -10
    // returns -2.
    while (distance > 0 && !(Next(), eof_)) {
        --distance;
        ++moved;
    }
    while (distance < 0 && !(Prior(), bof_)) {
        ++distance;
        --moved;
    }
    return moved;
}

void TIBQuery::SetRecNo(int recNo)
{
    if (!active_)
        ibx::RaiseClientError(_strIBQueryClosed);
    while (recNo > FetchedCount() && FetchMore(1) == 1) {
    }
    // A number out of range leaves the position alone without an error, though rows fetched on the
    // way stay. GotoBookmark relies on this when it compares RecNo afterwards.
    if (recNo < 1 || recNo > FetchedCount())
        return;
    current_ = recNo - 1;
    bof_ = eof_ = false;
    scrolled();
}

int TIBQuery::RecordCount()
{
    // A closed query gives 0 here, whereas the moves raise an error for it.
    if (!active_)
        return 0;
    FetchAll();
    return FetchedCount();
}

TField& TIBQuery::Fields(int index)
{
    if (index < 0 || index >= FieldCount())
        ibx::RaiseClientError(QString(_strIBFieldIndexOutOfRange).arg(index));
    return fields_[size_t(index)];
}

TField* TIBQuery::FindField(const QString& name)
{
    return fieldNames_.Find(fields_, name);
}

TField& TIBQuery::FieldByName(const QString& name)
{
    TField* f = FindField(name);
    if (!f)
        ibx::RaiseClientError(QString(_strIBFieldNotFound).arg(name));
    return *f;
}

const TField& TIBQuery::RowField(int row, int field) const
{
    if (field < 0 || field >= int(viewFields_.size()))
        ibx::RaiseClientError(QString(_strIBFieldIndexOutOfRange).arg(field));
    // The view is shared, so the next RowField or RowValue call turns fields handed out earlier to
    // its own row: read the value before asking for another. A row outside the buffer reads as
    // NULL.
    view_->row = row;
    return viewFields_[size_t(field)];
}

Variant TIBQuery::RowValue(int row, int field) const
{
    return RowField(row, field).Value();
}

// Gives the columns in the order of the names, ignoring case and outer spaces: with columns NAME
// and ID, the text ID; name gives 1 and 0. Of columns with equal names the first is taken, and an
// unknown name raises an error.
std::vector<int> TIBQuery::fieldIndexes(const QString& names) const
{
    std::vector<int> indexes;
    for (const QString& raw : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = raw.trimmed();
        int found = -1;
        for (size_t i = 0; i < descs_.size(); ++i) {
            if (descs_[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                found = int(i);
                break;
            }
        }
        if (found < 0)
            ibx::RaiseClientError(QString(_strIBFieldNotFound).arg(name));
        indexes.push_back(found);
    }
    return indexes;
}

QByteArray TIBQuery::rowKey(int row, const std::vector<int>& keys) const
{
    QByteArray key;
    for (int k : keys) {
        const unsigned char* data;
        unsigned length;
        if (rowData(row, k, data, length)) {
            // The length before the bytes keeps neighbouring values apart: without it, ab with c
            // and a with bc would give the same key. The leading 1 or 0 tells an empty text from
            // NULL.
            key.append('\1');
            key.append(reinterpret_cast<const char*>(&length), sizeof length);
            key.append(reinterpret_cast<const char*>(data), qsizetype(length));
        } else {
            key.append('\0');
        }
    }
    return key;
}

TBookmark TIBQuery::GetBookmark() const
{
    TBookmark b;
    if (current_ < 0)
        return b;
    b.recNo = current_ + 1;
    // The key is made of the stored bytes, so it can be compared after Close has dropped the row
    // itself.
    if (!keyFields_.isEmpty())
        b.key = rowKey(current_, fieldIndexes(keyFields_));
    return b;
}

bool TIBQuery::GotoBookmark(const TBookmark& bookmark)
{
    if (!active_ || !bookmark.IsValid())
        return false;
    // Without a key only the number counts, and RecNo shows whether SetRecNo could reach it.
    if (bookmark.key.isEmpty()) {
        SetRecNo(bookmark.recNo);
        return RecNo() == bookmark.recNo;
    }
    const std::vector<int> keys = fieldIndexes(keyFields_);
    // The row is most likely where it was; look there first.
    const int guess = bookmark.recNo - 1;
    if (guess < FetchedCount() && rowKey(guess, keys) == bookmark.key) {
        SetRecNo(guess + 1);
        return true;
    }
    // The search starts at the first row and fetches as it goes, so looking for a row that is gone
    // reads the whole result set. KeyFields must be the same as when the bookmark was taken, or
    // the keys cannot match.
    for (int row = 0;; ++row) {
        if (row >= FetchedCount() && FetchMore(1) == 0)
            return false;
        if (rowKey(row, keys) == bookmark.key) {
            SetRecNo(row + 1);
            return true;
        }
    }
}

bool TIBQuery::Locate(const QString& fields, const Variant& values, int reach)
{
    if (!active_)
        ibx::RaiseClientError(_strIBQueryClosed);
    const std::vector<int> indexes = fieldIndexes(fields);
    QList<Variant> wanted;
    // Several fields take a variant array with one element for each, in the order of the names; a
    // single field can take a plain value.
    if (values.IsArray() && values.VarType() == varVariantArray)
        wanted = values.ArrayElements();
    else
        wanted.append(values);
    if (size_t(wanted.size()) != indexes.size())
        ibx::RaiseClientError(QString(_strIBFieldNotFound).arg(fields));
    // The rows read on the way are announced once, at the end: a view told of each row alone
    // would spend far longer on the news than the search on the rows.
    const int first = FetchedCount();
    if (reach < 0)
        reach = locateReach_;
    int row = 0;
    bool found = false;
    for (;; ++row) {
        // The reach limits only newly read rows, counted from first. With 50 rows stored, a reach
        // of 20 stops at 70, and a reach of 0 searches just the 50.
        if (row >= FetchedCount() && ((reach >= 0 && FetchedCount() - first >= reach) || !fetchOne()))
            break;
        bool match = true;
        for (size_t k = 0; k < indexes.size() && match; ++k) {
            const Variant v = RowValue(row, indexes[k]);
            const Variant& w = wanted[qsizetype(k)];
            // A NULL field is matched by Null and by Empty alike, which is why it is tested apart
            // from the comparison of values.
            match = (v.IsNull() && w.IsEmptyOrNull()) || v == w;
        }
        if (match) {
            found = true;
            break;
        }
    }
    // Rows read without a match stay in the buffer and are announced too. This comes before
    // SetRecNo, so the listeners know the row before AfterScroll runs.
    rowsFetched(first, FetchedCount() - first);
    if (found)
        SetRecNo(row + 1);
    return found;
}

void TIBQuery::Refresh()
{
    if (!active_)
        ibx::RaiseClientError(_strIBQueryClosed);
    if (current_ >= 0 && !refreshSQL_.join(QString()).trimmed().isEmpty()) {
        refreshRow();
        return;
    }
    // The bookmark has to be taken before Close, which drops the row its key is built from.
    const TBookmark mark = GetBookmark();
    Close();
    Open();
    // Open has put the query on its first row. When the key is not found, the old number is used,
    // limited to the rows there are: from row 8 with 5 rows left it goes to row 5.
    if (mark.IsValid() && !GotoBookmark(mark) && !mark.key.isEmpty()) {
        // The row is gone: stay near where it was.
        SetRecNo(std::min(mark.recNo, RecordCount()));
    }
}

void TIBQuery::refreshRow()
{
    if (!refresher_)
        refresher_ = std::make_unique<TIBSQL>(statement_.Database(), statement_.Transaction());
    // The text is handed over on each call, so a change of RefreshSQL since the last refresh takes
    // effect.
    refresher_->SQL() = refreshSQL_;
    ensureTransaction();
    for (int i = 0; i < refresher_->ParamCount(); ++i) {
        TParam& p = refresher_->Params(i);
        TField* f = FindField(p.Name());
        // A field that really bears the prefixed name is preferred; only without one does OLD_ID
        // take the value of ID.
        if (!f && p.Name().startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive))
            f = FindField(p.Name().mid(4));
        if (f) {
            assignFromField(p, *f);
            continue;
        }
        // A condition of the list itself (a report, a template) keeps the list's own value, or
        // the row re-read would no longer qualify.
        if (TParam* own = statement_.FindParam(p.Name()); own && own->Bound())
            p.SetValue(own->Value());
    }
    refresher_->ExecQuery();
    const int index = current_;
    if (refresher_->HasRow()) {
        const auto& src = refresher_->FieldDescs();
        const std::vector<int> map = columnMap(src);
        // Fields the refresh statement does not give keep their values.
        const unsigned char* msg = refresher_->MessageBuffer();
        TIBSQL& r = *refresher_;
        // A new row is built and its pointer replaces the old one, whose bytes stay in the arena
        // until Close. That is why the function below can still take missing fields from the row
        // being replaced.
        rows_[size_t(index)] = buildRow([&](int i, const unsigned char*& data, unsigned& length) {
            const int j = map[size_t(i)];
            if (j < 0)
                return rowData(index, i, data, length);
            int16_t isNull;
            std::memcpy(&isNull, msg + r.NullOffset(j), sizeof isNull);
            if (isNull)
                return false;
            data = msg + r.ValueOffset(j);
            if (src[size_t(j)].type == SQL_VARYING) {
                uint16_t n;
                std::memcpy(&n, data, sizeof n);
                data += 2;
                length = n;
            } else {
                length = src[size_t(j)].length;
            }
            return true;
        });
        refresher_->Close();
        for (ibx::QueryListener* l : std::vector<ibx::QueryListener*>(listeners_))
            l->RowRefreshed(this, index, false);
    } else {
        refresher_->Close();
        // The row no longer qualifies: it leaves the buffer.
        rows_.erase(rows_.begin() + index);
        for (ibx::QueryListener* l : std::vector<ibx::QueryListener*>(listeners_))
            l->RowRefreshed(this, index, true);
        // The following row has moved up to the same index, so current_ changes only when the last
        // stored row was removed. Then one more row is fetched, or the position steps back: with 5
        // rows, all fetched, losing the fifth takes current_ from 4 to 3.
        if (current_ >= FetchedCount() && FetchMore(1) == 0)
            current_ = FetchedCount() - 1;
        eof_ = current_ < 0;
    }
    scrolled();
}

std::vector<int> TIBQuery::columnMap(const std::vector<ibx::FieldDesc>& source) const
{
    // With our fields ID, NAME, NOTE and a source of NAME, ID the map is 1, 0, -1. The callers
    // treat -1 differently: refreshRow keeps the old value, TakeRow stores NULL.
    std::vector<int> map(descs_.size(), -1);
    for (size_t i = 0; i < descs_.size(); ++i) {
        for (size_t j = 0; j < source.size(); ++j) {
            if (source[j].name.compare(descs_[i].name, Qt::CaseInsensitive) != 0)
                continue;
            if (!sameStorage(descs_[i], source[j]))
                ibx::RaiseClientError(QString(_strIBRefreshMismatch).arg(descs_[i].name));
            map[i] = int(j);
            break;
        }
    }
    return map;
}

void TIBQuery::TakeRow(const TIBQuery& source, const QString& keyFields)
{
    if (!active_)
        ibx::RaiseClientError(_strIBQueryClosed);
    // A source without a current row has nothing to give, and this query stays as it is.
    if (!source.active_ || source.current_ < 0)
        return;
    const std::vector<int> keys = fieldIndexes(keyFields);
    const std::vector<int> map = columnMap(source.descs_);
    const int from = source.current_;
    const QByteArray key = source.rowKey(from, source.fieldIndexes(keyFields));
    // Only rows already stored are compared, nothing is fetched; if the row is among them, it is
    // just made current.
    for (int row = 0; row < FetchedCount(); ++row) {
        if (rowKey(row, keys) == key) {
            SetRecNo(row + 1);
            return;
        }
    }
    rows_.push_back(buildRow([&](int i, const unsigned char*& data, unsigned& length) {
        const int j = map[size_t(i)];
        return j >= 0 && source.rowData(from, j, data, length);
    }));
    const int row = FetchedCount() - 1;
    // Once all rows are fetched the cursor cannot bring this one again, so nothing is noted. The
    // key columns are kept once for all of taken_, so calls made while rows are still to come must
    // use the same keyFields.
    if (!allFetched_) {
        takenKeyFields_ = keys;
        taken_.insert(rowKey(row, keys));
    }
    rowsFetched(row, 1);
    SetRecNo(row + 1);
}

void TIBQuery::AddListener(ibx::QueryListener* listener)
{
    // A listener added twice is told once. Listeners are not owned and must remove themselves
    // before they are destroyed.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void TIBQuery::RemoveListener(ibx::QueryListener* listener)
{
    std::erase(listeners_, listener);
}

void TIBQuery::notifyReset()
{
    for (ibx::QueryListener* l : std::vector<ibx::QueryListener*>(listeners_))
        l->QueryReset(this);
}

// The buffered rows go together with the transaction they were read in, however it ends. Close
// removes this observer while the notification is still running.
void TIBQuery::TransactionEnding(TIBTransaction* transaction, bool)
{
    if (transaction == observedTransaction_)
        Close();
}

void TIBQuery::DatabaseClosing(TIBDatabase* database, bool)
{
    if (database == observedDatabase_)
        Close();
}
