#include "appeals/register/AppealsExtendedFilterWindows.h"

#include "appeals/register/ComplExtendedFilterForm.h"
#include "shell/Editorlaunchers.h"

void RegisterAppealsExtendedFilter()
{
    // Both callers pass no transaction: the selectors read through the database alone.
    ShowComplExtendedFilter.Register([](QWidget* owner, TDBFormFilter& filter, TIBDatabase* database,
                                        std::int32_t) -> TDBExtForm* {
        return CreateDBExtForm<TComplExtendedFilterForm>(owner, database, nullptr, &filter);
    });
}
