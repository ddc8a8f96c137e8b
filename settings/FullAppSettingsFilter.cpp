/*
 * Bundles a settings record with seven filters and handles them as one filter. The object owns the
 * filters from construction to destruction, and clearing or assigning passes through the record
 * and each of them. LoadFilters and SaveFilters leave the record out and cover the filters alone.
 * A new filter has to be added to the constructor, the destructor, Clear, Assign and both lists.
 */
#include "settings/FullAppSettingsFilter.h"

TFullAppSettingsFilter::TFullAppSettingsFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TDBFormFilter(dataModule, useDatabaseStore),
      CategoryItemsFilter(std::make_unique<TCategoryItemsFilter>(dataModule, useDatabaseStore)),
      RoradozuroFilter(std::make_unique<TRoradozuroFilter>(dataModule, useDatabaseStore)),
      PrerecordsFilter(std::make_unique<TPrerecordsFilter>(dataModule, useDatabaseStore)),
      TasksFilter(std::make_unique<TTasksFilter>(dataModule, useDatabaseStore)),
      DispositiveDocFilter(std::make_unique<TDispositiveDocFilter>(dataModule, useDatabaseStore)),
      IncomeDocumentsFilter(std::make_unique<TIncomeDocumentsFilter>(dataModule, useDatabaseStore)),
      OutgoingDocFilter(std::make_unique<TOutgoingDocFilter>(dataModule, useDatabaseStore))
{
}

// The filters go in the order they were listed, before the record.
TFullAppSettingsFilter::~TFullAppSettingsFilter()
{
    // Without these resets the members would be destroyed in the reverse of their declaration
    // order, after this body.
    CategoryItemsFilter.reset();
    RoradozuroFilter.reset();
    PrerecordsFilter.reset();
    TasksFilter.reset();
    DispositiveDocFilter.reset();
    IncomeDocumentsFilter.reset();
    OutgoingDocFilter.reset();
}

// Both arguments are ignored: the filters are cleared with 0 and false whatever the caller passes.
void TFullAppSettingsFilter::Clear(std::uint8_t, bool)
{
    Settings.SetDefaults();
    CategoryItemsFilter->Clear(0, false);
    RoradozuroFilter->Clear(0, false);
    PrerecordsFilter->Clear(0, false);
    TasksFilter->Clear(0, false);
    DispositiveDocFilter->Clear(0, false);
    IncomeDocumentsFilter->Clear(0, false);
    OutgoingDocFilter->Clear(0, false);
}

TFullAppSettingsFilter& TFullAppSettingsFilter::Assign(const TFullAppSettingsFilter& other)
{
    if (this != &other) {
        Settings = other.Settings;
        // Assigned through the pointers, so each object keeps its own filters and two objects
        // never share one.
        CategoryItemsFilter->Assign(*other.CategoryItemsFilter);
        RoradozuroFilter->Assign(*other.RoradozuroFilter);
        PrerecordsFilter->Assign(*other.PrerecordsFilter);
        TasksFilter->Assign(*other.TasksFilter);
        DispositiveDocFilter->Assign(*other.DispositiveDocFilter);
        IncomeDocumentsFilter->Assign(*other.IncomeDocumentsFilter);
        OutgoingDocFilter->Assign(*other.OutgoingDocFilter);
        TDBFormFilter::Assign(other);
    }
    return *this;
}

void TFullAppSettingsFilter::LoadFilters()
{
    // The element type is spelled out because the pointers have different classes, from which no
    // common type would be deduced. An exception from one filter leaves those after it unloaded.
    for (TDBFormFilter* filter : std::initializer_list<TDBFormFilter*>{
             CategoryItemsFilter.get(), RoradozuroFilter.get(), PrerecordsFilter.get(), TasksFilter.get(),
             DispositiveDocFilter.get(), IncomeDocumentsFilter.get(), OutgoingDocFilter.get()})
        filter->Load(0);
}

void TFullAppSettingsFilter::SaveFilters()
{
    // Same order as in LoadFilters; an exception leaves the later filters unsaved.
    for (TDBFormFilter* filter : std::initializer_list<TDBFormFilter*>{
             CategoryItemsFilter.get(), RoradozuroFilter.get(), PrerecordsFilter.get(), TasksFilter.get(),
             DispositiveDocFilter.get(), IncomeDocumentsFilter.get(), OutgoingDocFilter.get()})
        filter->Save();
}
