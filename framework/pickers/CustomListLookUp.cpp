#include "framework/pickers/CustomListLookUp.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/ListLookUpForm.h"
#include "platform/IBQuery.h"

#include <QAction>
#include <QPointer>

#include <algorithm>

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
    if (ListForm)
        return ListForm->DirectoryGrid->GetOrderByClause();
    return QString();
}

void TCustomListLookUp::SetTextIndex(std::int32_t index)
{
    if (index < 0)
        index = 0;
    if (ListForm) {
        const std::int32_t columns = ListForm->DirectoryGrid->Columns().Count();
        if (index >= columns)
            index = std::max(columns - 1, 0);
    }
    TDirectoryLookUp::SetTextIndex(index);
}

std::int32_t TCustomListLookUp::ShowLookUpForm(TDBExtForm*, TDBExtForm*& lookUpForm)
{
    for (;;) {
        QPointer<TListLookUpForm> window = CreateDBExtForm<TListLookUpForm>(this);
        std::int32_t result = 0;
        bool reset = false;
        try {
            InitForm(window);
            lookUpForm = window;
            result = window->Execute();
            lookUpForm = nullptr;
            reset = window && window->ClosedByReset;
        } catch (...) {
            lookUpForm = nullptr;
            delete window.data();
            throw;
        }
        // The window has only asked to be freed; it goes now, before the lookup reads its query.
        delete window.data();
        if (!reset)
            return result != 0 ? 1 : 2;
    }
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
