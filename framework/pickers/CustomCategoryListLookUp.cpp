/*
 * Runs the category window and reports its outcome to the lookup as 1 or 2. The window is reached
 * only through CategoryForm, which is null while none exists, so code that uses it tests the
 * pointer first. The init and column hooks are empty here, so an heir overrides just those it
 * needs.
 */
#include "framework/pickers/CustomCategoryListLookUp.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/CategoryLookUpForm.h"
#include "framework/pickers/LookUpFormParts.h"
#include "framework/pickers/TreeStructure.h"
#include "platform/IBQuery.h"

#include <QAction>

#include <algorithm>
#include <memory>

TCustomCategoryListLookUp::TCustomCategoryListLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                                     TIBTransaction* transaction)
    : TGridLookUp(ownerForm, database, edit, transaction), treeStructure_(std::make_unique<TTreeStructure>())
{
    // Both constructors set the same default size, so change them together. An heir's constructor
    // body runs later and can still override it.
    ListHeight = 248;
    ListWidth = 375;
}

TCustomCategoryListLookUp::TCustomCategoryListLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                                     const TLookUpRequest& request, TIBTransaction* transaction)
    : TGridLookUp(ownerForm, database, request, transaction), treeStructure_(std::make_unique<TTreeStructure>())
{
    ListHeight = 248;
    ListWidth = 375;
}

TCustomCategoryListLookUp::~TCustomCategoryListLookUp() = default;

TGridLookUpWindow* TCustomCategoryListLookUp::GridWindow() const { return CategoryForm; }

std::int32_t TCustomCategoryListLookUp::ShowLookUpForm(TDBExtForm*, TDBExtForm*& lookUpForm)
{
    return rz::pickers::RunLookUpWindowOf<TCategoryLookUpForm>(this, lookUpForm) == 1 ? 1 : 2;
}

void TCustomCategoryListLookUp::InitForm(TCategoryLookUpForm*) {}
void TCustomCategoryListLookUp::InitGrid(TDBExtGrid*) {}
void TCustomCategoryListLookUp::InitTree(TDBTreeNode*, TIBQuery*) {}
void TCustomCategoryListLookUp::AddColumns(TCategoryLookUpAddColumn, TCategoryLookUpForm*) {}

void TCustomCategoryListLookUp::AutoRefresh(QObject*)
{
    if (!Settings.AutoRefresh || !CategoryForm)
        return;
    // Taking a single match is left to the window, because with the categories view on the list is
    // refilled only after the tree's selection settles.
    CategoryForm->AutoRefreshRecords();
}

bool TCustomCategoryListLookUp::IsCategoriesViewOn() const
{
    // A checked action that is disabled counts as off.
    return CategoryForm && CategoryForm->acCategoriesView->isEnabled() && CategoryForm->acCategoriesView->isChecked();
}
