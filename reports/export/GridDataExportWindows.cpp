/*
 * Supplies the export settings dialog by registering a factory that builds the form; the lambda
 * captures nothing, so each form depends only on the arguments passed in.
 */
#include "reports/export/GridDataExportWindows.h"

#include "reports/export/DataExportSettingsForm.h"
#include "shell/Windowdispatcher.h"

void RegisterGridDataExportWindows()
{
    RegisterDataExportSettingsDialog([](const TDataExportSettingsArgs& a) -> TDBExtForm* {
        return CreateDBExtForm<TDataExportSettingsForm>(a.Owner, a.Database, a.Transaction, a.Grid, a.BuildQueryText,
                                                        a.ExportOptions, a.SetQueryParams, a.ExportsFolder,
                                                        a.ExportResult);
    });
}
