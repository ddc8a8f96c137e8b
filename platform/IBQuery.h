#pragma once
// A buffered result set over a statement: rows are fetched when the caller moves onto them
// (or asks for the count), so a large table opens at once; fetched rows stay and can be walked
// both ways. Rows are kept as compact copies of the engine's message (texts without their
// padding), decoded only when a field is read. A row can be re-read through a refresh
// statement, and a bookmark finds its row again after the query was run anew, as long as the
// row's key (KeyFields) is still there.
#include "platform/IBRowArena.h"
#include "platform/IBSQL.h"
#include "platform/Variants.h"

#include <QSet>

#include <functional>
#include <memory>
#include <vector>

class TIBQuery;

namespace ibx {

// Told of changes of the buffered rows (the grid model listens).
class QueryListener {
public:
    // Opened, closed or run anew: everything may have changed.
    virtual void QueryReset(TIBQuery* query) = 0;
    // Rows [first, first + count) were fetched and appended.
    virtual void RowsFetched(TIBQuery* query, int first, int count) = 0;
    // The row at index was re-read (removed when it no longer qualifies).
    virtual void RowRefreshed(TIBQuery* query, int index, bool removed) = 0;
    // The query is being destroyed.
    virtual void QueryDestroyed(TIBQuery* query) = 0;

protected:
    ~QueryListener() = default;
};

}

// Where a record was: its key values when the query has KeyFields, else its number.
struct TBookmark {
    int recNo = 0;
    QByteArray key;
    bool IsValid() const { return recNo > 0; }
};

class TIBQuery : private ibx::RowSource, private ibx::TransactionObserver, private ibx::DatabaseObserver {
public:
    explicit TIBQuery(TIBDatabase* database = nullptr, TIBTransaction* transaction = nullptr);
    virtual ~TIBQuery();
    TIBQuery(const TIBQuery&) = delete;
    TIBQuery& operator=(const TIBQuery&) = delete;

    TIBDatabase* Database() const { return statement_.Database(); }
    void SetDatabase(TIBDatabase* database);
    TIBTransaction* Transaction() const { return statement_.Transaction(); }
    void SetTransaction(TIBTransaction* transaction);

    QStringList& SQL() { return statement_.SQL(); }
    void SetSQLText(const QString& text) { statement_.SetSQLText(text); }
    // See TIBSQL::SetKeepPrepared.
    void SetKeepPrepared(bool keep) { statement_.SetKeepPrepared(keep); }
    // The statement that re-reads the current row; its parameters take the values of the
    // current row's fields of the same names (a prefix "OLD_" is allowed).
    QStringList& RefreshSQL() { return refreshSQL_; }
    // Fields (separated by ";") that identify a row, for bookmarks and refreshes.
    const QString& KeyFields() const { return keyFields_; }
    void SetKeyFields(const QString& fields) { keyFields_ = fields; }
    // The output fields of the prepared statement (after Prepare, before any Open).
    const std::vector<ibx::FieldDesc>& PreparedFields() const { return statement_.FieldDescs(); }

    // The query whose current row gives, at each Open and ExecSQL, the value of every parameter
    // the caller did not set (a field of the same name); a parameter set by the caller keeps its
    // value. Not owned; null for none.
    TIBQuery* MasterSource() const { return master_; }
    void SetMasterSource(TIBQuery* master) { master_ = master; }

    int ParamCount() { return statement_.ParamCount(); }
    TParam& Params(int index) { return statement_.Params(index); }
    TParam& ParamByName(const QString& name) { return statement_.ParamByName(name); }
    TParam* FindParam(const QString& name) { return statement_.FindParam(name); }

    void Prepare();
    // Starts the transaction when it is not active; runs the SELECT and fetches the first row.
    void Open();
    void Close();
    bool Active() const { return active_; }
    void SetActive(bool active);
    // Runs a statement without a result set (starting the transaction when needed).
    void ExecSQL();
    int64_t RowsAffected() { return statement_.RowsAffected(); }

    bool IsEmpty() const { return rows_.empty(); }
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    void First();
    void Next();
    void Prior();
    // Fetches every row.
    void Last();
    int MoveBy(int distance);
    // 1 for the first row; 0 without a current row.
    int RecNo() const { return current_ + 1; }
    void SetRecNo(int recNo);
    // Fetches every row to count them.
    int RecordCount();
    int FetchedCount() const { return int(rows_.size()); }
    bool AllFetched() const { return allFetched_; }
    // Fetches up to count more rows; returns how many came.
    int FetchMore(int count);
    void FetchAll();

    int FieldCount() const { return int(fields_.size()); }
    TField& Fields(int index);
    TField& FieldByName(const QString& name);
    TField* FindField(const QString& name);
    // The value of a field in any fetched row (index from 0), for views over the rows.
    Variant RowValue(int row, int field) const;
    const TField& RowField(int row, int field) const;

    TBookmark GetBookmark() const;
    // Moves to the bookmarked row; false (the position left as it was) when it is gone.
    bool GotoBookmark(const TBookmark& bookmark);
    // Moves to the first row whose fields (separated by ";") equal the values; false when none.
    // With a reach of 0 or more, at most that many rows beyond those fetched are read on the way;
    // without one (-1) the bound is the query's LocateReach.
    bool Locate(const QString& fields, const Variant& values, int reach = -1);
    // The bound of a Locate given none (-1, the default: the rows up to the last). A list run
    // anew in another order sets it while its window goes back to the row it stood on, so that a
    // row far away in the new order is not sought through the whole list.
    int LocateReach() const { return locateReach_; }
    void SetLocateReach(int reach) { locateReach_ = reach; }
    // Puts the current row of source (a query with the same columns) after the rows fetched so
    // far and makes it current; when the cursor comes to the row of the same keyFields, it passes
    // over it, so that the row is listed once. For a list of no defined order, whose row of a key
    // is shown without reading every row before it.
    void TakeRow(const TIBQuery& source, const QString& keyFields);
    // Re-reads the current row through RefreshSQL, or runs the query anew and goes back to the
    // current row (by KeyFields, else by its number).
    void Refresh();

    std::function<void(TIBQuery*)> BeforeOpen;
    std::function<void(TIBQuery*)> AfterOpen;
    std::function<void(TIBQuery*)> AfterScroll;

    void AddListener(ibx::QueryListener* listener);
    void RemoveListener(ibx::QueryListener* listener);

protected:
    // The steps that heirs wrap (a wait cursor, for instance). OpenCursor starts the
    // transaction when needed, runs the SELECT and fetches the first row.
    virtual void OpenCursor();
    virtual void ExecuteStatement();

    // For heirs whose rows are held in memory instead of coming from a statement: the fields
    // as described and rowCount rows, value(row, field) giving a value's bytes (a null array
    // for NULL; texts as UTF-8), all of them fetched, the current row given (from 0, -1 for
    // none). The query is open afterwards and its listeners are told of a reset.
    void LoadRows(const std::vector<ibx::FieldDesc>& descs, int rowCount,
                  const std::function<QByteArray(int row, int field)>& value, int currentRow);
    // One more such row after the last, made the current one; the listeners are told of a row
    // fetched, so that a view over many rows added one by one is not laid out anew each time.
    // The query must be open with its fields laid out by LoadRows.
    void AppendLoadedRow(const std::function<QByteArray(int field)>& value);

private:
    struct Slot {
        unsigned null;
        unsigned value;
        unsigned type;
        unsigned length;
    };
    // A view of one stored row, for the fields of RowField.
    class RowView;

    bool FieldData(int index, const unsigned char*& data, unsigned& length) const override;
    QByteArray ReadBlob(const unsigned char* blobId) const override;
    void TransactionEnding(TIBTransaction* transaction, bool destroyed) override;
    void DatabaseClosing(TIBDatabase* database, bool destroyed) override;

    bool rowData(int row, int index, const unsigned char*& data, unsigned& length) const;
    void layout(const std::vector<ibx::FieldDesc>& descs);
    bool fetchOne();
    // Tells the listeners of the rows just read.
    void rowsFetched(int first, int count);
    // Builds a stored row from get(field, data, length) -> present, texts without padding
    // rules of the source (a CHAR is padded or cut to its slot).
    template <class Get>
    unsigned char* buildRow(Get&& get);
    unsigned char* loadedRow(const std::function<QByteArray(int field)>& value);
    unsigned char* storeRow(const TIBSQL& source, const std::vector<int>& map);
    QByteArray rowKey(int row, const std::vector<int>& keys) const;
    std::vector<int> fieldIndexes(const QString& names) const;
    void refreshRow();
    // Where each of our fields is among the source's (by name, -1 for none); a field of another
    // storage is refused.
    std::vector<int> columnMap(const std::vector<ibx::FieldDesc>& source) const;
    void scrolled();
    void notifyReset();
    void ensureTransaction();
    void paramsFromMaster();

    TIBSQL statement_;
    TIBQuery* master_ = nullptr;
    std::unique_ptr<TIBSQL> refresher_;
    QStringList refreshSQL_;
    QString keyFields_;
    bool active_ = false;
    TIBTransaction* observedTransaction_ = nullptr;
    TIBDatabase* observedDatabase_ = nullptr;

    std::vector<Slot> slots_;
    unsigned fixedLength_ = 0;
    ibx::RowArena arena_;
    std::vector<unsigned char*> rows_;
    std::vector<int> identity_;
    // The keys of the rows taken ahead of the cursor (TakeRow), passed over when it comes to them.
    std::vector<int> takenKeyFields_;
    QSet<QByteArray> taken_;
    bool allFetched_ = true;
    int locateReach_ = -1;
    int current_ = -1;
    bool eof_ = true;
    bool bof_ = true;

    std::vector<ibx::FieldDesc> descs_;
    std::vector<TField> fields_;
    TFieldNames fieldNames_;
    std::unique_ptr<RowView> view_;
    std::vector<TField> viewFields_;
    std::vector<ibx::QueryListener*> listeners_;
};
