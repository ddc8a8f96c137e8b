/*
 * Runs a change of stage inside a savepoint and supplies the task lock and the row comparison that
 * go with it. Run goes through Start, the step and then Keep or Undo, all on the query given by
 * SetQuery, which must be set first. The set_ flag is the state they share, and it makes a
 * repeated Start do nothing.
 */
#include "tasks/stages/TaskStageChange.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "shell/Asr.h"

namespace {

std::int64_t intOf(TField& field)
{
    return field.IsNull() ? 0 : field.AsInt64();
}

} // namespace

TTaskStateSavepoint::TTaskStateSavepoint(QString name, bool wholeTransaction)
    : name_(std::move(name)), whole_(wholeTransaction)
{
}

void TTaskStateSavepoint::Start()
{
    if (set_)
        return;
    query_->StartTransaction(name_, whole_);
    set_ = true;
}

void TTaskStateSavepoint::Keep()
{
    // Cleared before the commit: were it still set after a failure, the next Start would return at
    // once and its step would run without a new savepoint.
    set_ = false;
    query_->Commit(name_, whole_);
}

void TTaskStateSavepoint::Undo()
{
    set_ = false;
    query_->Rollback(name_, whole_);
}

void TTaskStateSavepoint::undoQuietly()
{
    try {
        Undo();
    } catch (const EIBError&) {
        // The failure being told matters more than this one.
    }
}

bool TTaskStateSavepoint::Run(const std::function<bool()>& step, const std::function<void(const EIBError&)>& tell)
{
    try {
        Start();
    } catch (const EIBError& e) {
        tell(e);
        return false;
    }
    bool accepted = false;
    try {
        accepted = step();
    } catch (...) {
        // Whatever the step wrote before it failed is taken back before the failure is told.
        undoQuietly();
        throw;
    }
    try {
        if (accepted)
            Keep();
        else
            Undo();
    } catch (const EIBError& e) {
        // A failed Keep has already cleared the flag, but Undo does not look at it, so the
        // rollback is still sent.
        undoQuietly();
        tell(e);
        return false;
    }
    return accepted;
}

bool LockTask(TIBQuery& query, const Variant& taskId, QWidget* owner)
{
    query.Close();
    query.SetSQLText(QStringLiteral("SELECT * FROM COMPL$LOCKTASK(:TASKID)"));
    query.ParamByName(QStringLiteral("TASKID")).SetValue(taskId);
    try {
        query.Open();
    } catch (...) {
        query.Close();
        throw;
    }
    const bool locked = !query.Eof() && !query.FieldByName(QStringLiteral("TASK_ID")).IsNull();
    query.Close();
    if (!locked)
        ShowMessageBox(owner, Asr::_msgRecordNotExists, MB_OK | MB_ICONWARNING);
    return locked;
}

TStageRowState CompareStageRows(TIBQuery& shown, TIBQuery& fresh, const QString& mapField)
{
    const QString stage = QStringLiteral("TASK_STAGE_TYPE");
    // Tested first, so a row whose empty map has not changed is Unchanged, not Unchangeable. A
    // move from stage 2 to 3 gives Unchangeable with a fresh map of 0 and Changed with 8.
    if (intOf(fresh.FieldByName(stage)) == intOf(shown.FieldByName(stage))
        && intOf(fresh.FieldByName(mapField)) == intOf(shown.FieldByName(mapField)))
        return TStageRowState::Unchanged;
    return intOf(fresh.FieldByName(mapField)) != 0 ? TStageRowState::Changed : TStageRowState::Unchangeable;
}
