#pragma once
// The working copy that the system settings dialog edits: the whole application settings record
// and the default filter states of seven registers. The dialog never touches the live settings
// until it is confirmed; the holder itself is never stored under a key of its own.
#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/Dbextfilters.h"
#include "shell/ApplicationSettings.h"

#include <memory>

class TFullAppSettingsFilter : public TDBFormFilter {
public:
    TApplicationSettings Settings;
    std::unique_ptr<TCategoryItemsFilter> CategoryItemsFilter;
    std::unique_ptr<TRoradozuroFilter> RoradozuroFilter;
    std::unique_ptr<TPrerecordsFilter> PrerecordsFilter;
    std::unique_ptr<TTasksFilter> TasksFilter;
    std::unique_ptr<TDispositiveDocFilter> DispositiveDocFilter;
    std::unique_ptr<TIncomeDocumentsFilter> IncomeDocumentsFilter;
    std::unique_ptr<TOutgoingDocFilter> OutgoingDocFilter;

    TFullAppSettingsFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    ~TFullAppSettingsFilter() override;

    // The defaults of the record and the main group of every filter, whatever the groups asked;
    // nothing is loaded.
    void Clear(std::uint8_t groups, bool reload) override;
    TFullAppSettingsFilter& Assign(const TFullAppSettingsFilter& other);

    // Each filter from (or into) its own settings key, main group.
    void LoadFilters();
    void SaveFilters();
};
