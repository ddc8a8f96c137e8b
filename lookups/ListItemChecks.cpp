/*
 * Runs a caller-bound count query and turns a database error into a reported -1.
 */
#include "lookups/ListItemChecks.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"

namespace rz::lookups {

int CountOtherItems(TDBExtForm* editor, TEXIBQuery* check, std::int32_t code, const std::function<void(TIBQuery& q)>& bind)
{
    TIBQuery& q = *check->Query();
    try {
        // Closed before bind, which may replace the statement or parameters; an open query would
        // still stand on the previous result.
        q.Close();
        bind(q);
        q.Open();
        const int others = q.FieldByName(QStringLiteral("RESULT")).AsInteger();
        q.Close();
        return others;
    } catch (const EIBError& error) {
        q.Close();
        ProcessDatabaseError(editor->LocalDataModule, error, code, editor, {}, true);
        return -1;
    }
}

} // namespace rz::lookups
