/*
 * Gives record editors their common closing step: CloseQuery passes AcceptCardClosing the derived
 * form's takeOver, run through RunChecks, and a test for changes.
 */
#include "handbooks/editors/RecordEditorForm.h"

#include "framework/foundation/Dbextsimpledatatypes.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "shell/Cardclosing.h"

TRecordEditorForm::TRecordEditorForm(TBaseIdData& record, QWidget* owner, TIBDatabase* database,
                                     TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), record_(record)
{
}

bool TRecordEditorForm::CloseQuery()
{
    // A record without an original id answers false to the second callback, whatever was entered.
    return AcceptCardClosing(
        this, ExecResult, [this] { return rz::editors::RunChecks([this] { return takeOver(); }); },
        [this] { return record_.HasOriginalId() && record_.IsModified(); });
}
