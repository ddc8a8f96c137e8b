#pragma once
// The base of the dialogs that choose a selection in two steps: whole categories out of a
// category tree (upper half: the tree of available categories and the grid of chosen ones),
// and, in an optional lower data panel, single records out of a list (the grid of available
// data and the grid of chosen data). The base holds no data logic: an heir gives the tree its
// structure, builds the grids' columns and queries, performs the moves in the six selection
// hooks, enables the selection actions and takes the result when the dialog is accepted. The
// base lays the window out, keeps the category panel at its minimum height (the window cannot
// be made so low that it and the data panel's height no longer fit, shown or not), runs the
// moves by double click and by dragging (the tree selects several nodes and is a drag
// source), expands and sorts the tree, shows the data panel and two optional state boxes, and
// saves those elements with the window's state.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <QString>

#include <cstdint>

class QAction;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;
class TDBTreeNode;
class TDBTreeCommands;
class TDBTreeView;
class TIBQuery;
class TLazySplitter;

class TTreeMutiSelectorForm : public TDBExtForm {
    Q_OBJECT
public:
    static constexpr std::int32_t mrOk = 1;
    static constexpr std::int32_t mrCancel = 2;

    TTreeMutiSelectorForm(QWidget* owner, bool createDataModule, TIBDatabase* database, TIBTransaction* transaction,
                          std::int32_t iconIndex, bool modal, TDBFormFilter* openParams);
    ~TTreeMutiSelectorForm() override;

    // Controls, as the heirs address them.
    QWidget* MainPanel = nullptr;
    TLazySplitter* Splitter = nullptr;
    QWidget* CategoryPanel = nullptr;
    TLazyGroupBox* CategoriesBox = nullptr;
    TLazyGroupBox* AvailableCategoriesBox = nullptr;
    TLazyCheckBox* CategoryStateBox = nullptr;
    TDBTreeView* AvailableCategoriesTree = nullptr;
    TLazyGroupBox* SelectedCategoriesBox = nullptr;
    TDBExtGrid* SelectedCategoriesGrid = nullptr;
    QToolButton* SelectCategoryButton = nullptr;
    QToolButton* DataSelectorButton = nullptr;
    QToolButton* DeselectCategoryButton = nullptr;
    QWidget* DataPanel = nullptr;
    TLazyGroupBox* CategoryDataBox = nullptr;
    TLazyGroupBox* AvailableCategoryDataBox = nullptr;
    TLazyCheckBox* CategoryDataStateBox = nullptr;
    TDBExtGrid* AvailableDataGrid = nullptr;
    TLazyGroupBox* SelectedCategoryDataBox = nullptr;
    TDBExtGrid* SelectedDataGrid = nullptr;
    QToolButton* SelectDataButton = nullptr;
    QToolButton* SelectAllDataButton = nullptr;
    QToolButton* DeselectDataButton = nullptr;
    QToolButton* DeselectAllDataButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QMenu* TreePopupMenu = nullptr;
    QMenu* CategoriesPopupMenu = nullptr;
    QMenu* AvailableDataPopupMenu = nullptr;
    QMenu* SelectedDataPopupMenu = nullptr;

    // Actions.
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acHelp = nullptr;
    QAction* acSelectCategory = nullptr;
    QAction* acDeselectCategory = nullptr;
    QAction* acSelectData = nullptr;
    QAction* acDeselectData = nullptr;
    QAction* acSelectAllData = nullptr;
    QAction* acDeselectAllData = nullptr;
    TDBTreeCommands* TreeCommands = nullptr; // the tree's commands below
    QAction* acExpand = nullptr;
    QAction* acCollapse = nullptr;
    QAction* acExpandAll = nullptr;
    QAction* acCollapseAll = nullptr;
    QAction* acAscend = nullptr;
    QAction* acDescent = nullptr;
    QAction* acUnsorted = nullptr;
    QAction* acDataSelector = nullptr;
    QAction* acActivateTree = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBGActions* acSortAction = nullptr;
    TDBGActions* acVisibleAction = nullptr;
    TDBGActions* acSelRowsCount = nullptr;
    TDBGActions* acColManager = nullptr;
    TDBGActions* acSortManager = nullptr;

    // The result the dialog closes with (mrCancel unless the user accepted); setting it closes
    // the dialog.
    std::int32_t ModalResult() const { return ExecResult; }
    void SetModalResult(std::int32_t result);

    // A column of one of the grids: title centred, a sort button, width in design pixels.
    TDBExtGridColumn* AddColumn(TDBExtGrid* grid, int width, const QString& caption, const QString& fieldName,
                                const QString& hint, bool canBeHidden);
    bool ShowCategoryStateBox() const;
    void SetShowCategoryStateBox(bool show);
    bool ShowCategoryDataStateBox() const;
    void SetShowCategoryDataStateBox(bool show);
    bool ShowDataPanel() const;
    // Showing the data panel queries the data lists.
    void SetShowDataPanel(bool show);
    bool ShowHelpButton() const;
    void SetShowHelpButton(bool show);
    // The height the data panel takes while it is shown, on the screen.
    int DataPanelHeight() const { return dataPanelHeight_; }
    void SetDataPanelHeight(int height);

    // Layout: the widths of the four lists and the column of buttons for the window's width,
    // and the tops of the buttons for the heights of the two panels.
    void FormResize();
    void CategoryPanelResize();
    void DataPanelResize();
    // The lowest height of the window's client area: the category panel's minimum and the data
    // panel's height fit, whether the data panel is shown or not.
    int MinimumClientHeight() const;
    // Whether the data panel may take the height: the category panel keeps its minimum.
    bool DataPanelCanResize(int newHeight) const;

    // Drops on the lists and the tree: each takes a drop only from its partner while the move
    // towards it is enabled; the drop runs that move.
    bool AcceptsDrop(QWidget* target, QObject* source) const;
    void DropOn(QWidget* target, QObject* source);
    // A double click on a node: a leaf is chosen; a node with children only with Ctrl (a plain
    // double click opens or closes it).
    void TreeDoubleClick(TDBTreeNode* node, Qt::KeyboardModifiers modifiers);
    // Expand and collapse follow the selected node.
    void UpdateTreeActions();

    // The hooks of the base form.
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    // The dialog's own hooks; all do nothing in the base.
    virtual void DeselectCategory(QObject* sender);
    virtual void DeselectData(QObject* sender);
    virtual void DeselectAllData(QObject* sender);
    virtual void BuildCategoryNode(TDBTreeNode* node, TIBQuery* dataSet);
    virtual void SelectCategory(QObject* sender);
    virtual void SelectData(QObject* sender);
    virtual void SelectAllData(QObject* sender);
    virtual void InitCategoriesTree(TDBTreeView* tree);
    virtual void InitGrids(TDBExtGrid* categoriesGrid, TDBExtGrid* availableDataGrid, TDBExtGrid* selectedDataGrid);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    void buildMenus();
    void runHook(void (TTreeMutiSelectorForm::*hook)(QObject*), QAction* action);
    void layoutPanel(QWidget* panel);
    void updateMinimumHeight();

    int dataPanelHeight_ = 0;
    bool dataPanelShown_ = true;
};
