#pragma once
// The column manager: the modal dialog in which the user decides which columns of a data grid
// are shown, in which order, and with which display parameters. It works on a copy of the
// grid's columns; only Accept writes visibility, order and display parameters back, and an
// error while writing them is shown to the user.
#include "framework/grid/DBExtColumnLists.h"
#include "framework/forms/DBExtForm.h"
#include "platform/ResourceString.h"

#include <functional>

class QAction;
class QPushButton;
class TDBExtGrid;
class TDBExtGridColumn;
class TIBQuery;

extern const ResourceString _strColumnsManagerTitleSuffix;
extern const ResourceString _strColumnLeftGrid;

// Where the dialog keeps its own window state (the same for all grids).
void SetColumnsManagerLoadPath(const QString& path);
void SetColumnsManagerSavePath(const QString& path);

class TColumnsManagerForm : public rz::gridmgr::ManagerForm {
    Q_OBJECT
public:
    TColumnsManagerForm(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid, int helpContext);
    ~TColumnsManagerForm() override;

    void RefreshRecords(const Variant& key, QObject* sender, bool rebuild) override;

    void ShowProperties();
    void Commit() override;
    void UpdateMoveActions();

    // Components, under the names of the dialog's layout.
    rz::gridmgr::ColumnList* VisibleColumnsGrid = nullptr;
    QAction* acProperties = nullptr;
    QPushButton* PropertiesButton = nullptr;

protected:
    void ListsChanged() override { UpdateMoveActions(); }

private:
    void buildControls();
    void writeBack();
};

// Shows the dialog for the grid once, modally: QDialog::Accepted when the user accepted;
// closedByReset tells that a reset of its window state closed it. The grid actions' runner.
int RunColumnsManager(QWidget* owner, const QString& captionPrefix, TDBExtGrid* grid, int helpContext,
                      bool& closedByReset);

namespace rz::gridmgr {
// Opens the cell parameters of a working column (owner, the grid's query or null, column);
// the cell parameters dialog by default, replaceable so that tests can answer it.
using CellParamsRunner = std::function<void(QWidget* owner, TIBQuery* dataSet, TDBExtGridColumn* column)>;
extern CellParamsRunner ShowCellParams;
} // namespace rz::gridmgr
