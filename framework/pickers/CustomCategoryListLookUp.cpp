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
    : TDirectoryLookUp(ownerForm, database, edit, transaction), treeStructure_(std::make_unique<TTreeStructure>())
{
    ListHeight = 248;
    ListWidth = 375;
}

TCustomCategoryListLookUp::TCustomCategoryListLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                                     const TLookUpRequest& request, TIBTransaction* transaction)
    : TDirectoryLookUp(ownerForm, database, request, transaction), treeStructure_(std::make_unique<TTreeStructure>())
{
    ListHeight = 248;
    ListWidth = 375;
}

TCustomCategoryListLookUp::~TCustomCategoryListLookUp() = default;

QString TCustomCategoryListLookUp::GetOrderByText()
{
    return TGridLookUpWindow::GridOrderBy(CategoryForm);
}

void TCustomCategoryListLookUp::SetTextIndex(std::int32_t index)
{
    TDirectoryLookUp::SetTextIndex(TGridLookUpWindow::TextIndexWithin(CategoryForm, index));
}

std::int32_t TCustomCategoryListLookUp::ShowLookUpForm(TDBExtForm*, TDBExtForm*& lookUpForm)
{
    const std::int32_t result = rz::pickers::RunLookUpWindow(lookUpForm, [this] {
        std::unique_ptr<TCategoryLookUpForm> window(CreateDBExtForm<TCategoryLookUpForm>(this));
        InitForm(window.get());
        return window.release();
    });
    return result == 1 ? 1 : 2;
}

void TCustomCategoryListLookUp::DataOpened(TIBQuery* dataSet)
{
    if (CategoryForm)
        DoDataOpened(dataSet);
}

void TCustomCategoryListLookUp::InitForm(TCategoryLookUpForm*) {}
void TCustomCategoryListLookUp::InitGrid(TDBExtGrid*) {}
void TCustomCategoryListLookUp::InitTree(TDBTreeNode*, TIBQuery*) {}
void TCustomCategoryListLookUp::AddColumns(TCategoryLookUpAddColumn, TCategoryLookUpForm*) {}

void TCustomCategoryListLookUp::AutoRefresh(QObject*)
{
    if (!Settings.AutoRefresh || !CategoryForm)
        return;
    CategoryForm->AutoRefreshRecords();
}

bool TCustomCategoryListLookUp::IsCategoriesViewOn() const
{
    return CategoryForm && CategoryForm->acCategoriesView->isEnabled() && CategoryForm->acCategoriesView->isChecked();
}
