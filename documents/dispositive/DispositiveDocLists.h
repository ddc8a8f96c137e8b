#pragma once
// The five lists of the dispositive card, by list type: 0 affirmation, 1 executives, 2
// adjustment, 3 control (the signature lists) and 4 the mailing list. Each list is read from the
// database for the document's key and changed there at once, in the card's transaction, by the
// record actions of the card: every action first checks the card's header and registers a new
// document, writes one statement, marks the record changed and reads the list again. Ids reach
// the statements only as integers, and every write names the document as well as the item. With
// copy calculation on, the mailing list's changes of copies go into the document's copies.
#include "framework/forms/DBExtActions.h"
#include "framework/grid/DBExtFwd.h"
#include "platform/Variants.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QWidget;
class TBaseIdData;
class TDispositiveDocEditorForm;
class TIBQuery;

class TDispositiveDocLists : public QObject {
    Q_OBJECT
public:
    explicit TDispositiveDocLists(TDispositiveDocEditorForm& card);

    // The sheets in page order (affirmation, control, executives, adjustment, mailing list) with
    // their grids and buttons, put into the card's tab control.
    void Build(QTabWidget* pages);
    // The list queries on the card's transaction, one per grid.
    void MakeQueries();
    void MakeActions();
    // The page of a list type, and the list type of a page (-1 for the additional properties).
    static int PageOf(int listType);
    static int ListTypeOf(int page);
    // The list type of the active tab, -1 when none is (or the additional properties are).
    int ActiveListType() const;

    // "SELECT fields FROM source" of the list type, with the grid's order when ordered; empty for
    // another type.
    QString Statement(const QString& fields, bool ordered, int listType) const;
    // Reads the active tab's list again and places it on key (when given).
    void Query(const Variant& key);
    // The number of items of the active list.
    bool Count(std::int64_t& result);
    void RecordAction(TDBActionClass actionClass);
    // "Додати по шаблону": the items of a chosen template added to the mailing list.
    void FillFromTemplate();
    // The add, edit and delete buttons bound to the actions while the card is active.
    void BindButtons(bool bind);

    std::array<TDBExtGrid*, 5> Grids{};   // by list type
    std::array<QWidget*, 5> Sheets{};     // by page
    QWidget* AddPropertiesSheet = nullptr; // the last page: the additional properties
    QGroupBox* AddPropertiesBox = nullptr;
    std::array<TEXIBQuery*, 5> Queries{}; // by list type
    std::array<std::array<QPushButton*, 3>, 5> Buttons{}; // add, edit, delete, by list type
    TDBFAddRecord* acAddRecord = nullptr;
    TDBFDuplicateRecord* acDuplicateRecord = nullptr;
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFDeleteRecord* acDeleteRecord = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    QAction* acCreateMailingListFromTemplate = nullptr;
    QMenu* PopupMenu = nullptr;

private:
    void buildGrid(int listType, QWidget* box);
    void signatureAction(TDBActionClass actionClass, int listType);
    void mailingAction(TDBActionClass actionClass);
    // The item of the grid's current row, read by the statement (its parameter ID) for a
    // duplicate or an edit; an edited one takes the row's key, is read only without the journal's
    // write right or while the card is not editable, and keeps its values as loaded. False after
    // an error.
    bool readItem(TDBExtGrid* grid, TBaseIdData& item, bool duplicate, bool edit, const QString& sql,
                  const std::function<void(TIBQuery*)>& read);
    // A change (no new key field) or an insert that answers the new key in that field, located.
    bool store(const QString& sql, const QString& newKeyField, const std::function<void(TIBQuery*)>& bind,
               Variant& located);
    void changed(const Variant& locate);
    // The template fill follows the active tab: shown and enabled on the mailing list's alone.
    void offerTemplateFill();
    TEXIBQuery* work() const;

    TDispositiveDocEditorForm& card_;
};
