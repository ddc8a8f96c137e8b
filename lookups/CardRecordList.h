#pragma once
// The list of records a card keeps beside its own entries (the questions of a pre-record, the
// executives of a pre-recorded question): its grid in a group box beside the add, edit and delete
// buttons; the six record commands of the card with their keys (F6, F4, F8, Ctrl+Shift+I,
// Shift+F3, F5), offered by the card, and the grid's menu of them; a double click that edits the
// row. The list opens with the card's statement of the list and of one row again, and the edit
// and delete commands are offered while it has rows; the count and the deletion of a row run on
// the card's work query. The card keeps its statements (by their kinds), codes and texts and
// passes them in; a database error is told with the card's code and changes nothing else.
#include "framework/grid/DBExtFwd.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

class QAction;
class QMenu;
class QPushButton;
class QString;
class QWidget;
class TIBQuery;
class Variant;

namespace rz::lookups {

// The record commands of a window's list under the names the windows give them.
struct TRecordCommandActions {
    TDBFAddRecord* acAddRecord = nullptr;
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFDeleteRecord* acDeleteRecord = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
};

// Makes the commands, the window's own, with their keys: F6, F4, F8, Shift+F3, Ctrl+Shift+I, F5.
// The window adds them where it wants them to work.
void MakeRecordCommandActions(TDBExtForm* window, TRecordCommandActions& actions);

// The count of a window's rows as the message of its count command: `prepare` gives the query,
// closed before and after, the statement with its RESULT and the parameters. A database error is
// told with the code and leaves no message.
void ReportRowCount(TDBExtForm* window, TIBQuery* query, const std::function<void(TIBQuery*)>& prepare,
                    std::int32_t errorCode, TDBFCustomAction* action);

// The statement (its parameter ID) run over the row of id on the query; a database error goes to
// the caller.
void ExecuteForRow(TIBQuery* query, const QString& sql, const Variant& id);
// The row of id deleted by the statement (its parameter ID) on the work query once the user,
// when the settings ask, agrees to the question; a database error is told with the code over
// the window. False when he said No or it failed.
bool DeleteRowAsked(TDBExtForm* window, TEXIBQuery* work, const QString& question, const QString& sql,
                    const Variant& id, std::int32_t errorCode);

// The list's buttons beside its commands.
struct TCardRecordCommands : TRecordCommandActions {
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
};

class TCardRecordList {
public:
    // The buttons are made in the box, right of the grid, which fills the rest of it and
    // selects one row; the buttons show their commands. pictures alone. The card
    // holds the commands, which must outlive the list.
    TCardRecordList(TDBExtForm* card, TCardRecordCommands& commands, TDBExtGrid* grid, QWidget* box);

    // The buttons run nothing while a command of the card runs, and get their commands back
    // when it has ended.
    void ReleaseButtons() const;
    void BindButtons() const;

    // Opens the list (again when rebuild asks or it is closed) with the statements of the kinds
    // over the grid's fields, or reads the row of key again; the edit and delete commands follow
    // its rows. A database error, told with the code, withdraws them and answers Failed.
    enum class TOpened { Failed, Empty, Rows };
    TOpened Open(TIBQuery* list, const QString& keyField, const Variant& key, bool rebuild, std::int32_t listKind,
              std::int32_t rowKind, std::int32_t errorCode) const;
    // The count of the list's rows as the message of the count command.
    void ReportCount(TEXIBQuery* work, std::int32_t listKind, std::int32_t errorCode, TDBFCustomAction* action) const;
    // The current row deleted by the statement of the kind (parameter ID) once the user, when
    // the settings ask, agrees; false when there was none, he said No, or it failed.
    bool DeleteCurrent(TEXIBQuery* work, std::int32_t deleteKind, const QString& question, std::int32_t errorCode) const;
    // The grid's managers in the list's popup menu, a group of their own between the count and
    // the refresh, in the order given.
    void AddManagers(std::initializer_list<QAction*> managers) const;

private:
    TDBExtForm* card_;
    TCardRecordCommands& commands_;
    TDBExtGrid* grid_;
    QMenu* menu_ = nullptr;
    // The separator before the refresh, where the managers go.
    QAction* refreshGroup_ = nullptr;
};

} // namespace rz::lookups
