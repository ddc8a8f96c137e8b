/*
 * Opens the user actions window on a single record, handing the table name and the record key over
 * in a TUserActionsFilter.
 */
#include "settings/RecordActionsLog.h"

#include "filters/Commonlocalfilters.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

void ShowRecordActionsLog(QWidget* owner, const QString& table, const Variant& recordId, TIBTransaction* transaction)
{
    TUserActionsFilter filter;
    filter.ObjectName = table;
    filter.RecordId = recordId;
    // The filter is a local passed by address, so it is valid only until this function returns.
    OpenWindowByCode(wcUserActions, owner, true, &filter, transaction, nullptr, false);
}
