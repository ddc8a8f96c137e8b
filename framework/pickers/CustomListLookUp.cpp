#include "framework/pickers/CustomListLookUp.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/ListLookUpForm.h"
#include "framework/pickers/LookUpFormParts.h"
#include "platform/IBQuery.h"

#include <QAction>

#include <algorithm>
#include <memory>

TCustomListLookUp::TCustomListLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                     TIBTransaction* transaction)
    : TDirectoryLookUp(ownerForm, database, edit, transaction)
{
}

TCustomListLookUp::TCustomListLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                     const TLookUpRequest& request, TIBTransaction* transaction)
    : TDirectoryLookUp(ownerForm, database, request, transaction)
{
}

TCustomListLookUp::~TCustomListLookUp() = default;

QString TCustomListLookUp::GetOrderByText()
{
    return TGridLookUpWindow::GridOrderBy(ListForm);
}

void TCustomListLookUp::SetTextIndex(std::int32_t index)
{
    TDirectoryLookUp::SetTextIndex(TGridLookUpWindow::TextIndexWithin(ListForm, index));
}

std::int32_t TCustomListLookUp::ShowLookUpForm(TDBExtForm*, TDBExtForm*& lookUpForm)
{
    const std::int32_t result = rz::pickers::RunLookUpWindow(lookUpForm, [this] {
        std::unique_ptr<TListLookUpForm> window(CreateDBExtForm<TListLookUpForm>(this));
        InitForm(window.get());
        return window.release();
    });
    return result != 0 ? 1 : 2;
}

void TCustomListLookUp::DataOpened(TIBQuery* dataSet)
{
    if (ListForm)
        DoDataOpened(dataSet);
}

void TCustomListLookUp::InitGrid(TDBExtGrid*) {}

void TCustomListLookUp::AddColumns(TListLookUpAddColumn, TListLookUpForm*) {}

void TCustomListLookUp::AutoRefresh(QObject*)
{
    if (!Settings.AutoRefresh || !ListForm)
        return;
    ListForm->RefreshRecords(Variant(), nullptr, true);
    if (ListForm && GetFoundState(GetDataSet()) == 1)
        ListForm->acSelect->trigger();
}

void TCustomListLookUp::InitForm(TListLookUpForm*) {}
