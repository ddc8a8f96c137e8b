#pragma once
// The directory lookup whose window (TCategoryLookUpForm) shows the handbook's list beside a
// tree of the handbook's categories. The categories view can be switched on and off in the
// window; while it is on, the heirs restrict their search to CategoryId, the category
// selected in the tree, and the list follows the tree's selection. The handbook lookups that
// derive from it give the search SQL, the columns, the description of their category table
// (TreeStructure) and the copying of the chosen row; the window itself is generic.
#include "framework/pickers/GridLookUp.h"

#include <QIcon>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class QObject;
class TCategoryLookUpForm;
class TDBExtGrid;
class TDBExtGridColumn;
class TDBTreeNode;
class TTreeStructure;

using TCategoryLookUpAddColumn = TLookUpAddColumnOf<TCategoryLookUpForm>;

class TCustomCategoryListLookUp : public TGridLookUp {
public:
    TCustomCategoryListLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                              TIBTransaction* transaction);
    TCustomCategoryListLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request,
                              TIBTransaction* transaction);
    ~TCustomCategoryListLookUp() override;

    QString PassiveCategoryCaption;             // caption of the window's passive-categories box
    QString PassiveCategoryHint;
    std::int32_t CategoryId = 0;                // the category selected in the window's tree; 0: none
    std::int32_t TreeWidth = 197;               // design pixels
    TCategoryLookUpForm* CategoryForm = nullptr; // the window while it exists; not owned
    bool CategoriesViewDisabled = false;        // the categories view cannot be switched on
    const QList<QIcon>* TreeImages = nullptr;   // not owned
    bool ShowPassiveCategoryBox = false;
    bool ShowCategoriesTree = false;            // the categories view is on when the window opens
    const QList<QIcon>* TreeStateImages = nullptr; // not owned
    // The description of the category table; heirs fill it, the window copies it.
    TTreeStructure* TreeStructure() const { return treeStructure_.get(); }

    // Shows the window (again at once after a reset of its settings); 1 when a record was
    // chosen, else 2.
    std::int32_t ShowLookUpForm(TDBExtForm* ownerForm, TDBExtForm*& lookUpForm) override;

    // The hooks of the category lookups, in the order of their slots.
    // Called after the window is built and before it is shown.
    virtual void InitForm(TCategoryLookUpForm* window);
    // Called while the window is built, before its columns.
    virtual void InitGrid(TDBExtGrid* grid);
    // Called for every node the window's tree builds, on the node's row (node images).
    virtual void InitTree(TDBTreeNode* node, TIBQuery* dataSet);
    // The filter timer's end: with auto refresh on, searches again and takes a single match.
    virtual void AutoRefresh(QObject* sender);
    // The heir calls addColumn once per column, in display order.
    virtual void AddColumns(TCategoryLookUpAddColumn addColumn, TCategoryLookUpForm* window);

    // The window exists and its categories view is on.
    bool IsCategoriesViewOn() const;

protected:
    TGridLookUpWindow* GridWindow() const override;

private:
    std::unique_ptr<TTreeStructure> treeStructure_;
};
