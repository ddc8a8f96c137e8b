#pragma once
// The dialog in which the user keeps the search items of a flex multi-selector: a list of
// texts in an in-memory table, added, edited, deleted, sorted and cleared here, each item
// checked against being empty (unless allowed), longer than 1000 characters, refused by the
// selector's own check, or a duplicate (by the selector's case rule). The dialog reads the
// selector's selection text when it opens and writes it back only when the user accepts.
// The text is the value list of the selections: each item a quoted literal, inner quotes
// doubled, a comma inside an item as the comma code, items joined by ",". A stored value that
// is not a quoted literal is made one before it is read, so no character of it is lost.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <QString>

#include <cstdint>

class QAction;
class QMenu;
class QPushButton;
class TFlexMultiSelectorSettings;
class TMemTable;

class TMultiListSelectorForm : public TDBExtForm {
    Q_OBJECT
public:
    static constexpr std::int32_t mrOk = 1;
    static constexpr std::int32_t mrCancel = 2;
    // The longest item the list holds.
    static constexpr int MaxItemLength = 1000;

    // selection: the selector's text, written when the user accepts.
    TMultiListSelectorForm(QWidget* owner, TFlexMultiSelectorSettings* settings, QString* selection);
    ~TMultiListSelectorForm() override;

    TLazyGroupBox* ItemsListBox = nullptr;
    TDBExtGrid* ItemsGrid = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QMenu* PopupMenu = nullptr;
    // The items: one text field "SEARCHITEM".
    TMemTable* ItemsTable = nullptr;

    QAction* acCommit = nullptr;
    QAction* acHelp = nullptr;
    QAction* acCancel = nullptr;
    QAction* acClearList = nullptr;
    TDBFAddRecord* acAddRecord = nullptr;
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFDeleteRecord* acDeleteRecord = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBGActions* acSortAction = nullptr;
    TDBGActions* acSortManager = nullptr;

    // The result the dialog closes with (mrCancel unless the user accepted); setting it closes
    // the dialog.
    std::int32_t ModalResult() const { return ExecResult; }
    void SetModalResult(std::int32_t result);

    // The selection text the items of the table make, in the table's order.
    QString ItemsText() const;
    // The item check of the text dialog: the edit's text trimmed as the settings say, then
    // refused (with its message on the dialog) when it is empty without EmptyAllowed, longer
    // than MaxItemLength, refused by the settings' own check, or equal to another item than
    // the one on editedRow (from 1; 0 when adding). True accepts.
    bool CheckItem(QWidget* dialog, TLazyEdit* edit, int editedRow);
    // The lowest height the window takes: with the help button or without it.
    int MinimumClientHeight() const;

    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    void loadItems();
    void editItem(bool adding);
    void deleteItem();
    void clearList();
    QString currentItem() const;

    TFlexMultiSelectorSettings* settings_;
    QString* selection_;
};
