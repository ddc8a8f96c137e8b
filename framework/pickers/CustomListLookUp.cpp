/*
 * Runs the flat list window and, when the filter timer ends, repeats the search through that
 * window and accepts a lone match as if the user had chosen it.
 */
#include "framework/pickers/CustomListLookUp.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/ListLookUpForm.h"
#include "framework/pickers/LookUpFormParts.h"
#include "platform/IBQuery.h"

#include <QAction>

#include <algorithm>
#include <memory>

TGridLookUpWindow* TCustomListLookUp::GridWindow() const { return ListForm; }

std::int32_t TCustomListLookUp::ShowLookUpForm(TDBExtForm*, TDBExtForm*& lookUpForm)
{
    return rz::pickers::RunLookUpWindowOf<TListLookUpForm>(this, lookUpForm) != 0 ? 1 : 2;
}

void TCustomListLookUp::InitGrid(TDBExtGrid*) {}

void TCustomListLookUp::AddColumns(TListLookUpAddColumn, TListLookUpForm*) {}

void TCustomListLookUp::AutoRefresh(QObject*)
{
    if (!Settings.AutoRefresh || !ListForm)
        return;
    ListForm->RefreshRecords(Variant(), nullptr, true);
    // The found state is read only after the refresh, so it describes the new search. ListForm is
    // tested again because RefreshRecords has run since the first test.
    if (ListForm && GetFoundState(GetDataSet()) == 1)
        ListForm->acSelect->trigger();
}

void TCustomListLookUp::InitForm(TListLookUpForm*) {}
