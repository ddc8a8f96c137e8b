#pragma once
// The sort manager: the modal dialog in which the user picks the columns by which a data grid
// is sorted, their precedence and their directions. It works on a copy of the grid's columns;
// only Accept writes the sort markers (index and direction) back to the grid.
#include "framework/grid/DBExtColumnLists.h"
#include "framework/forms/DBExtForm.h"
#include "platform/ResourceString.h"

class QRadioButton;
class TDBExtGrid;
class TLazyCheckBox;

extern const ResourceString _strSortManagerTitleSuffix;

// Where the dialog keeps its own window state (the same for all grids).
void SetSortManagerLoadPath(const QString& path);
void SetSortManagerSavePath(const QString& path);

class TSortManagerForm : public rz::gridmgr::ManagerForm {
    Q_OBJECT
public:
    TSortManagerForm(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid, int helpContext);
    ~TSortManagerForm() override;

    void RefreshRecords(const Variant& key, QObject* sender, bool rebuild) override;

    void ChangeOrderDirection();
    void Commit() override;
    void UpdateActions();

    // Components, under the names of the dialog's layout.
    TLazyCheckBox* ShowHiddenColumnskBox = nullptr;
    rz::gridmgr::ColumnList* SortedColumnsGrid = nullptr;
    QRadioButton* UpButton = nullptr;
    QRadioButton* DownButton = nullptr;

protected:
    void ListsChanged() override { UpdateActions(); }

private:
    void buildControls();

    bool updating_ = false;
};

// Shows the dialog for the grid once, modally: QDialog::Accepted when the user accepted;
// closedByReset tells that a reset of its window state closed it. The grid actions' runner.
int RunSortManager(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid, int helpContext,
                   bool& closedByReset);
