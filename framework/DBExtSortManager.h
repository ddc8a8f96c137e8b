#pragma once
// The sort manager: the modal dialog in which the user picks the columns by which a data grid
// is sorted, their precedence and their directions. It works on a copy of the grid's columns;
// only Accept writes the sort markers (index and direction) back to the grid.
#include "framework/DBExtColumnLists.h"
#include "framework/DBExtForm.h"
#include "platform/ResourceString.h"

#include <memory>
#include <vector>

class QAction;
class QPushButton;
class QRadioButton;
class QToolButton;
class TDBExtGrid;
class TDBExtGridColumn;
class TDBExtGridColumns;
class TLazyCheckBox;
class TLazyEdit;
class TLazyGroupBox;

extern const ResourceString _strSortManagerTitleSuffix;

// Where the dialog keeps its own window state (the same for all grids).
void SetSortManagerLoadPath(const QString& path);
void SetSortManagerSavePath(const QString& path);

class TSortManagerForm : public TDBExtForm {
    Q_OBJECT
public:
    TSortManagerForm(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid, int helpContext);
    ~TSortManagerForm() override;

    void ClearFilters() override;
    QString GetSettingsPath(bool forSaving) override;
    void RefreshRecords(const Variant& key, QObject* sender, bool rebuild) override;
    void AfterAction() override;
    void SetSettings(const TDBExtFormSettings& settings) override;

    // The dialog's operations (its actions run them).
    void MoveToRight();
    void MoveToLeft();
    void MoveAllToRight();
    void MoveAllToLeft();
    void MoveSelectedColumns(int n);
    void ChangeOrderDirection();
    void Commit();
    void Cancel();
    void UpdateActions();

    // Components, under the names of the dialog's layout.
    TLazyEdit* FindEdit = nullptr;
    TLazyCheckBox* ShowHiddenColumnskBox = nullptr;
    rz::gridmgr::ColumnList* AvailableColumnsGrid = nullptr;
    rz::gridmgr::ColumnList* SortedColumnsGrid = nullptr;
    QRadioButton* UpButton = nullptr;
    QRadioButton* DownButton = nullptr;
    QAction* acMoveToRight = nullptr;
    QAction* acMoveToLeft = nullptr;
    QAction* acMoveUp = nullptr;
    QAction* acMoveDown = nullptr;
    QAction* acMoveAllToRight = nullptr;
    QAction* acMoveAllToLeft = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acHelp = nullptr;
    QAction* acClearFilters = nullptr;
    QAction* acRefreshRecords = nullptr;
    QPushButton* CommitButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;

private:
    void buildControls();
    rz::gridmgr::ListRow leftRow(int column) const;
    TDBExtGridColumn* working(int column) const;
    TDBExtGridColumn* gridColumn(int column) const;
    bool canDropOnLeft(rz::gridmgr::ColumnList* source) const;
    bool canDropOnSorted(rz::gridmgr::ColumnList* source, int row) const;

    TDBExtGrid* grid_;
    std::unique_ptr<TDBExtGridColumns> columns_;
    std::vector<int> gridIds_; // the grid column's collection ID for each working column
    bool updating_ = false;
    int helpContext_ = 0;
    std::vector<QToolButton*> imageButtons_;
};

// Shows the dialog for the grid once, modally: QDialog::Accepted when the user accepted;
// closedByReset tells that a reset of its window state closed it. The grid actions' runner.
int RunSortManager(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid, int helpContext,
                   bool& closedByReset);
