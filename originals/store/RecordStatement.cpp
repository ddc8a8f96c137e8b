/*
 * Closes the query before replacing its SQL with the text the window builds for the operation.
 */
#include "originals/store/RecordStatement.h"

#include "framework/forms/DBExtForm.h"
#include "platform/IBQuery.h"

void PrepareRecordStatement(TDBExtForm& window, TIBQuery& query, TQueryOperation operation, TRecordParams params)
{
    // One kind serves both calls, so the parameters set match the statement built.
    const TQueryKind kind(operation);
    query.Close();
    query.SetSQLText(window.BuildQueryText(QString(), TOrderBy::Without, kind,
                                           TFilterConditions::Without, TJoins::All, QString()));
    if (params == TRecordParams::Set)
        window.SetQueryParams(&query, kind, Variant(), Variant());
}
