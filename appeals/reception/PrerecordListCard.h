#pragma once
// What the pre-record card and the card of its question share: a card of one record with the
// list of its rows beside its entries (the questions of a pre-record, the executives of a
// question), each card describing its rows by their key field, the kinds of the statements of
// the list, of one row again and of its deletion, the codes its errors are told with, the table
// their action log is kept under and the question before a deletion.
//
// Guarantees: the list opens on the row asked for (or the one the card shows first); a record
// command runs only when the card lets its rows be worked on (a new record is stored first), and
// a deleted or written row marks the record as changed for the caller; the card closes on OK
// only when its checks pass and asks before giving up a changed stored record; a new record is
// inserted by one statement that answers its id, a database error told with the card's code.
#include "lookups/RecordListCard.h"

#include <QString>

#include <cstdint>
#include <functional>

class ResourceString;
class TBaseIdData;
class TDBFActivateDataGrid;
class TDBFResetSettings;
class TDBFSaveSettings;
class TDBGColManagerAction;
class TDBGSortManagerAction;
class TIBQuery;

struct TPrerecordRows {
    QString KeyField;
    QString LogTable;
    std::int32_t ListKind = 0;
    std::int32_t RowKind = 0;
    std::int32_t DeleteKind = 0;
    // The code the list's reading is told with; 0: the card's record error code.
    std::int32_t ListErrorCode = 0;
    std::int32_t DeleteErrorCode = 0;
    const ResourceString* DeleteQuestion = nullptr;
};

class TPrerecordListCard : public TRecordListCard {
    Q_OBJECT
public:
    // The record and the description stay the caller's.
    TPrerecordListCard(TBaseIdData& record, const TPrerecordRows& rows, QWidget* owner, TIBDatabase* database,
                       TIBTransaction* transaction, const QString& settingsName);

    // The rows' action log, deletion, addition and editing.
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

protected:
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    bool CloseQuery() override;

    // The rows' grid in its box, with the list's part.
    void BuildRows(TDBExtGrid* grid, QWidget* box);
    // The record inserted by the statement, its parameters set by params; its id read from the
    // row the statement answers (field idField). False after a database error, told with the code.
    bool InsertRecord(const QString& statement, const QString& idField, const std::function<void(TIBQuery&)>& params,
                      std::int32_t errorCode);

    // The card's checks by mode (3 those of OK); false keeps the card as it is.
    virtual bool CheckCard(int mode) = 0;
    // Whether the rows may be worked on by the command (the card stores a new record first).
    virtual bool RowsReady(TDBActionClass actionClass) = 0;
    virtual void EditRow(bool add) = 0;
    // A row was written or deleted: the record is changed for its caller.
    virtual void RowsChanged() = 0;
    // The row to stand on once the list is open (the asked one unless the card has its own).
    virtual Variant RowToShow(const Variant& key);

private:
    void showRowLog();
    void deleteRow();

    TBaseIdData& record_;
    const TPrerecordRows& rows_;
    TDBExtGrid* rowsGrid_ = nullptr;
    TDBFSaveSettings* acSaveSettings_ = nullptr;
    TDBFResetSettings* acResetSettings_ = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid_ = nullptr;
    TDBGColManagerAction* acColManager_ = nullptr;
    TDBGSortManagerAction* acSortManager_ = nullptr;
};
