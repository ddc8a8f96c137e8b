#pragma once
// The window of a category list lookup: the handbook's categories as a tree at the left, the
// list of matching records at the right, a find box with the state check box above the list
// and the button that switches the categories view. While the view is on, the list shows the
// records of the category selected in the tree and follows the selection once it settles
// (100 ms after the last change); F5, the find button and the filter timer rebuild the tree,
// a title click re-queries only the list. Switching the view off hides the tree, narrows the
// window and lists every matching record. The window keeps its size, columns, sorting, the
// view's state, the tree's width and order under the lookup's settings key, never its position
// or filters.
#include "framework/grid/DBExtFwd.h"
#include "framework/pickers/LookUpWindow.h"

#include <QString>

#include <cstdint>

class QAction;
class QMenu;
class QTimer;
class QToolButton;
class QWidget;
class TCustomCategoryListLookUp;
class TDBTreeCommands;
class TDBTreeNode;
class TDBTreeView;
class TLazySplitter;

class TCategoryLookUpForm : public TGridLookUpWindow {
    Q_OBJECT
public:
    explicit TCategoryLookUpForm(TCustomCategoryListLookUp* lookUp);
    // Tells the lookup that its window is gone.
    ~TCategoryLookUpForm() override;

    TCustomCategoryListLookUp* LookUp() const { return lookUp_; }

    // Controls.
    QWidget* MainPanel = nullptr;
    QWidget* TreePanel = nullptr;
    TLazyGroupBox* CategoriesBox = nullptr;
    TLazyCheckBox* ShowPassiveCategory = nullptr;
    TDBTreeView* CategoriesTree = nullptr;
    TLazySplitter* Splitter = nullptr;
    QWidget* ListPanel = nullptr;
    QToolButton* CategoriesViewButton = nullptr;
    QMenu* ListPopupMenu = nullptr;
    QMenu* TreePopupMenu = nullptr;
    QTimer* TreeChangeTimer = nullptr;

    // Actions.
    TDBTreeCommands* TreeCommands = nullptr; // expand, collapse, the tree's order
    TDBGActions* acSort = nullptr;
    QAction* acActivateTree = nullptr;
    QAction* acCategoriesView = nullptr;

    // The column function the lookups' AddColumns receive: a centred sortable title with the
    // caption and hint, the field, the can-be-hidden flag and the width scaled to the screen.
    static TDBExtGridColumn* AddColumn(TCategoryLookUpForm* window, std::int32_t width, const QString& caption,
                                       const QString& fieldName, const QString& hint, bool canBeHidden);

    // Shows or hides the tree, widening or narrowing the window around the list; hiding it
    // lists every matching record again at once.
    void SetCategoriesView(bool show);
    void UpdateTreeActions(TDBTreeNode* node);
    // The auto refresh of the lookup: searches again and takes a single remaining record of
    // the list that this search brings (with the view on, the list that follows the tree).
    void AutoRefreshRecords();
    // The tree panel's width, also while it is hidden.
    int TreePanelWidth() const;

    // The hooks of the base form.
    bool ValidateFilters(TDBFormFilter* filters) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void ClearFilters() override;
    void LoadSettings(TBaseRegistryController* store) override;
    void RefreshRecords(const Variant& key, QObject* sender, bool rebuild) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    // Handlers.
    void CategoriesTreeChange(TDBTreeNode* node);
    void TreeChangeTimerTimer();
    void ListPanelResize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    void fitToLookUp();
    void setTreePanelWidth(int width);
    void updateMinimumWidth();
    // The tree rebuilt with its change told at once, as code rebuilds it.
    void rebuildTree();

    TCustomCategoryListLookUp* lookUp_;
    // Off while the tree-change timer re-queries the list: that refresh must not rebuild the tree.
    bool refreshTree_ = true;
    int listBoxLeft_ = 0;     // the list box's left edge as built
    int listBoxMargin_ = 0;   // its left margin now
    int listBoxTop_ = 0;
    int treePanelWidth_ = 0;
    int treeChangeDelay_ = 50;
    // A single record of the next list query is taken (auto refresh with the view on).
    bool selectSingleAfterList_ = false;
};
