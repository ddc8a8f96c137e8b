/*
 * Runs the add, edit and delete commands on a task's three lists inside the card's own
 * transaction. A deletion first needs chosen rows and a confirmation, then looks for links or
 * parts that must stay, and only then executes the statement the window builds for a numeric kind
 * code. The commands share the window's one work query, so its text and parameters last only until
 * the next use. After a change the task is flagged Changed and the sheet is read again, with the
 * id of the added or edited part where there is one.
 */
#include "tasks/card/TaskCardLists.h"

#include "filters/Commonlocalfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "tasks/card/TaskDateRules.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Csr.h"
#include "shell/Editorlaunchers.h"
#include "shell/Esr.h"
#include "shell/Windowdispatcher.h"
#include "tasks/card/Cardesr.h"
#include "tasks/card/ParentTasksLinkerForm.h"
#include "tasks/card/TaskCardChecks.h"
#include "tasks/card/TaskDocumentsLinkerForm.h"
#include "tasks/card/TaskEditorForm.h"
#include "tasks/stages/Taskdata.h"

namespace {

// Drops the task's question links (type 105) that are neither its context question nor a question
// of a task it still has as parent (types 202 and 203). With context question 5, links to
// questions 5, 8 and 9 and one remaining parent linked to 8, only the link to 9 goes.
const QString kGroundsContextClean = QStringLiteral(
    "DELETE FROM LINKS L1 WHERE L1.LINK_TYPE=105 AND L1.CHILD_TASK_ID=:CONTEXTTASKID AND "
    "L1.PARENT_COMPL_QUESTION_ID!=:CONTEXTCOMPQUESTIONID AND NOT EXISTS(SELECT * FROM LINKS L2 INNER JOIN LINKS L3 ON "
    "L3.LINK_TYPE=105 AND L3.CHILD_TASK_ID=L2.PARENT_TASK_ID WHERE L2.LINK_TYPE IN (202,203) AND "
    "L2.CHILD_TASK_ID=:CONTEXTTASKID AND L3.PARENT_COMPL_QUESTION_ID=L1.PARENT_COMPL_QUESTION_ID)");
// Start, commit and rollback must pass this same name to reach the same savepoint.
const QString kGroundsSavepoint = QStringLiteral("TaskLinksState");

// The parameters of the executives' statements from the part the list action passes.
void setPartParams(TIBQuery& q, const TTaskPartData& part, bool inserting)
{
    // A new part is tied to its task, an existing one is found by its own id, so each statement
    // has only one of these two parameters.
    if (inserting)
        q.ParamByName(QStringLiteral("TASKID")).SetValue(part.Task ? part.Task->Id : Variant::Null());
    else
        q.ParamByName(QStringLiteral("TASKPARTID")).SetValue(part.Id);
    // The one executive key goes to one of two parameters and the other is set to null. Class 1
    // with key 12 gives CURATORID 12 and EXECUTIVEID null; any other class gives the reverse, so
    // the two are never both filled.
    const bool curator = part.EXECUTIVE_CLASS == 1;
    q.ParamByName(QStringLiteral("CURATORID")).SetValue(curator ? part.TASK_EXECUTIVE_ID.Key : Variant::Null());
    q.ParamByName(QStringLiteral("EXECUTIVEID")).SetValue(curator ? Variant::Null() : part.TASK_EXECUTIVE_ID.Key);
    q.ParamByName(QStringLiteral("TYPE")).SetAsInteger(part.TASK_EXECUTIVE_TYPE);
    // A part without its own term takes the task's; the date 0 would be a date of 1899.
    q.ParamByName(QStringLiteral("EXECUTEDATE")).SetValue(DateTimeToVariant(part.EXECUTE_DATE));
    q.ParamByName(QStringLiteral("TASKPARTINFO")).SetValue(StrToVariant(part.TASK_PART_INFO));
    q.ParamByName(QStringLiteral("PARAMS")).SetAsInteger(part.TASK_PART_PARAMS);
}

} // namespace

// Only a reference is kept, so the window must outlive this object.
TTaskCardLists::TTaskCardLists(TTaskEditorForm& window) : w_(window) {}

bool TTaskCardLists::deletionConfirmed(int tag, TDBExtGrid* grid, const ResourceString& one,
                                       const ResourceString& many, bool& several)
{
    if (w_.listQueries_[tag]->Query()->IsEmpty())
        return false;
    // Set even when no question is asked, because the callers also choose their refusal texts by
    // it. On an empty list it stays as the caller initialised it.
    several = grid->SeveralRowsChosen();
    // With the setting off the first test is already true and no box appears. The second button,
    // No, is the default, so a stray Enter deletes nothing.
    return !GetApplicationSettings().Confirmations.DeleteRecord
           || ShowMessageBox(&w_, several ? many : one, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

// Reuses the list's own statement with a count as its field, so the condition can name that
// statement's columns and aliases, such as P. The tag of the list serves as the query kind too.
int TTaskCardLists::countOverTask(int tag, const QString& field, const QString& condition)
{
    return w_.workCount(w_.BuildQueryText(QStringLiteral("COUNT(*) AS ") + field, TOrderBy::Without,
                                          TQueryKind::FromCode(tag), TFilterConditions::Without, TJoins::All, condition),
                        field, [this](TIBQuery& q) { q.ParamByName(QStringLiteral("TASKID")).SetValue(w_.task_.Id); });
}

void TTaskCardLists::DeleteExecutives()
{
    bool several = false;
    if (!deletionConfirmed(TTaskEditorForm::ExecutivesTag, w_.ExecutivesGrid, Esr::_strTaskPartDC,
                           Esr::_strTaskPartMDC, several))
        return;
    const QString ids = w_.ExecutivesGrid->GetSelectedIds();
    // The brackets around the OR are needed: AND binds tighter, so without them linked parts
    // outside the selection would count as well. One accepted part among three chosen gives 1, and
    // none of the three is deleted.
    const int locked = countOverTask(TTaskEditorForm::ExecutivesTag, QStringLiteral("RESULT"),
                                     QStringLiteral("(IS_LINKED=1 OR IS_ACCEPT_BY_EXECUTIVE=1) ")
                                         + MakeInCondition(QStringLiteral("AND"), QStringLiteral("P.TASK_PART_ID"), ids));
    if (locked != 0) {
        ShowMessageBox(&w_, several ? Esr::_strTaskPartEM6 : Esr::_strTaskPartEM5, MB_OK | MB_ICONERROR);
        return;
    }
    TIBQuery& q = *w_.workQuery_->Query();
    q.Close();
    q.SetSQLText(w_.BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(TTaskEditorForm::ExecutivesDeleteKind),
                                TFilterConditions::Without, TJoins::All, QString()));
    q.ExecSQL();
    w_.task_.Changed = true;
    // The empty id names no record to return to, as the chosen ones are gone.
    w_.refreshSheet(TTaskEditorForm::ExecutivesTag, Variant());
}

void TTaskCardLists::AddExecutive()
{
    TTaskPartData part;
    part.Task = &w_.task_;
    // Only a task under main control gets a term offered; otherwise the part keeps its initial
    // date.
    if (w_.task_.GetControlKind() == TaskMainControl)
        part.EXECUTE_DATE = OfferedExecuteDate(w_.task_.FTaskDate, w_.ContextDateBounds[cdbMinDesiredConsDate]);
    // Counts the parts of type 0 the task already has. With none the new part keeps its initial
    // type; with one or more the editor opens with type 1.
    const int responsible = countOverTask(TTaskEditorForm::ExecutivesTag, QStringLiteral("EXECUTIVES_CNT"),
                                          QStringLiteral("P.TASK_EXECUTIVE_TYPE=0"));
    if (responsible > 0)
        part.TASK_EXECUTIVE_TYPE = 1;
    // This method writes nothing before the editor returns 1, so any other result just drops the
    // part.
    if (ShowTaskPartEditor(part, &w_, w_.Database, w_.Transaction) != 1)
        return;
    TIBQuery& q = *w_.workQuery_->Query();
    q.Close();
    q.SetSQLText(w_.BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(TTaskEditorForm::ExecutiveInsertKind),
                                TFilterConditions::Without, TJoins::All, QString()));
    setPartParams(q, part, true);
    // Opened rather than executed because the insert returns a row with the new part's id. The id
    // has to be read before Close, and then lets the refreshed list return to the new part.
    q.Open();
    const Variant id = q.FieldByName(QStringLiteral("TASK_PART_ID")).Value();
    q.Close();
    w_.task_.Changed = true;
    w_.refreshSheet(TTaskEditorForm::ExecutivesTag, id);
}

// Loads the part afresh from the view instead of trusting the grid's row, lets the editor change
// it, and writes it back only if something differs.
void TTaskCardLists::EditExecutive()
{
    if (w_.listQueries_[TTaskEditorForm::ExecutivesTag]->Query()->IsEmpty())
        return;
    TTaskPartData part;
    part.Task = &w_.task_;
    TIBQuery& q = *w_.workQuery_->Query();
    q.Close();
    q.SetSQLText(QStringLiteral("SELECT * FROM TASK_PARTS_VIEW WHERE TASK_ID=:TASKID AND TASK_PART_ID=:TASKPARTID"));
    q.ParamByName(QStringLiteral("TASKID")).SetValue(w_.task_.Id);
    w_.ExecutivesGrid->GetRecordId(part.Id);
    q.ParamByName(QStringLiteral("TASKPARTID")).SetValue(part.Id);
    q.Open();
    // The part may have gone since the list was read; the command then ends without a message.
    if (q.IsEmpty()) {
        q.Close();
        return;
    }
    part.EXECUTIVE_CLASS = IntOrZero(q, "EXECUTIVE_CLASS");
    part.TASK_EXECUTIVE_ID.Key = q.FieldByName(QStringLiteral("TASK_EXECUTIVE_ID")).Value();
    part.TASK_EXECUTIVE_ID.SetValue(0, q.FieldByName(QStringLiteral("TASK_EXECUTIVE_NAME")).Value());
    part.TASK_EXECUTIVE_TYPE = IntOrZero(q, "TASK_EXECUTIVE_TYPE");
    part.EXECUTE_DATE = DateOrZero(q, "EXECUTE_DATE");
    part.TASK_PART_PARAMS = IntOrZero(q, "TASK_PART_PARAMS");
    part.TASK_PART_INFO = VarToStr(q.FieldByName(QStringLiteral("TASK_PART_INFO")).Value());
    // Either flag alone sets the mark: linked 0 and accepted 1 give 1.
    part.IS_LINKED = IntOrZero(q, "IS_LINKED") == 1 || IntOrZero(q, "IS_ACCEPT_BY_EXECUTIVE") == 1 ? 1 : 0;
    // A read-only or locked task still opens the editor, with the part marked read-only.
    part.ReadOnly = w_.task_.ReadOnly || w_.task_.FLocked;
    // The same query later carries the update, so the read is finished before the editor opens.
    q.Close();
    // Must come after the last field is loaded, or the loaded values would themselves count as
    // changes in IsModified.
    part.SaveOriginal();
    if (ShowTaskPartEditor(part, &w_, w_.Database, w_.Transaction) != 1 || !part.IsModified())
        return;
    q.SetSQLText(w_.BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(TTaskEditorForm::ExecutiveUpdateKind),
                                TFilterConditions::Without, TJoins::All, QString()));
    setPartParams(q, part, false);
    q.ExecSQL();
    w_.task_.Changed = true;
    w_.refreshSheet(TTaskEditorForm::ExecutivesTag, part.Id);
}

void TTaskCardLists::DeleteGrounds()
{
    bool several = false;
    if (!deletionConfirmed(TTaskEditorForm::GroundsTag, w_.ParentTasksGrid, Cesr::_strTaskLinkDC,
                           Cesr::_strTaskLinkMDC, several))
        return;
    // A single chosen link of type 205 refuses the whole deletion, whatever the other chosen rows
    // are.
    const int cyclic = countOverTask(
        TTaskEditorForm::GroundsTag, QStringLiteral("RESULT"),
        MakeInCondition(QString(), QStringLiteral("LINK_ID"), w_.ParentTasksGrid->GetSelectedIds()).trimmed()
            + QStringLiteral(" AND LINK_TYPE = 205"));
    if (cyclic != 0) {
        ShowMessageBox(&w_, several ? Cesr::_strTaskEM24 : Cesr::_strTaskEM25, MB_OK | MB_ICONERROR);
        return;
    }
    // The savepoint makes the two deletions below stand or fall together, without touching earlier
    // work in the card's transaction.
    w_.workQuery_->StartTransaction(kGroundsSavepoint, false);
    TIBQuery& q = *w_.workQuery_->Query();
    try {
        q.Close();
        q.SetSQLText(w_.BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(TTaskEditorForm::GroundsDeleteKind),
                                    TFilterConditions::Without, TJoins::All, QString()));
        q.ExecSQL();
        // Runs after the links are deleted, since the cleaning judges by the parents that remain.
        // The context question must not be null: a comparison with null is never true in SQL, so
        // the statement would then match nothing.
        if (w_.task_.FJournal.FType == 0 && w_.task_.GetTaskType() > ttMain && !w_.task_.FDocPartId.IsEmptyOrNull()) {
            q.SetSQLText(kGroundsContextClean);
            q.ParamByName(QStringLiteral("CONTEXTTASKID")).SetValue(w_.task_.Id);
            q.ParamByName(QStringLiteral("CONTEXTCOMPQUESTIONID")).SetValue(w_.task_.FDocPartId);
            q.ExecSQL();
        }
        w_.workQuery_->Commit(kGroundsSavepoint, false);
    } catch (const EIBError&) {
        // A failure of the rollback itself is swallowed so that the caller gets the first error:
        // the throw below rethrows the outer exception. Changed and the refresh are then skipped.
        try {
            q.Close();
            w_.workQuery_->Rollback(kGroundsSavepoint, false);
        } catch (const EIBError&) {
        }
        throw;
    }
    w_.task_.Changed = true;
    w_.refreshSheet(TTaskEditorForm::GroundsTag, Variant());
}

void TTaskCardLists::DeleteDocumentLinks()
{
    TIBQuery* list = w_.listQueries_[TTaskEditorForm::DocumentsTag]->Query();
    bool several = false;
    if (!deletionConfirmed(TTaskEditorForm::DocumentsTag, w_.DocumentsGrid, Cesr::_strTaskDocLinkDC,
                           Cesr::_strTaskDocLinkMDC, several))
        return;
    if (!several) {
        const TField& type = list->FieldByName(QStringLiteral("REG_JOURNAL_TYPE"));
        const Variant part = list->FieldByName(QStringLiteral("DOC_PART_ID")).Value();
        const Variant document = list->FieldByName(QStringLiteral("DOC_ID")).Value();
        // A null type counts as 0 here but as 1 in the incoming test, so such a row can only match
        // as a question. With a null type, part 41 and context question 41 the deletion is
        // refused. The null tests stand before ToInt64, so only filled keys are converted.
        const bool question = (type.IsNull() ? 0 : type.AsInteger()) == 0 && !w_.task_.FDocPartId.IsEmptyOrNull()
                              && !part.IsEmptyOrNull() && part.ToInt64() == w_.task_.FDocPartId.ToInt64();
        const bool incoming = (type.IsNull() ? 1 : type.AsInteger()) == 3 && !w_.task_.FDocumentId.IsEmptyOrNull()
                              && !document.IsEmptyOrNull() && document.ToInt64() == w_.task_.FDocumentId.ToInt64();
        if (question || incoming) {
            ShowMessageBox(&w_, Cesr::_strTaskEM18, MB_OK | MB_ICONERROR);
            return;
        }
    }
    TIBQuery& q = *w_.workQuery_->Query();
    q.Close();
    q.SetSQLText(w_.BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(TTaskEditorForm::DocumentLinksDeleteKind),
                                TFilterConditions::Without, TJoins::All, QString()));
    // Journal type 1 passes the task's document, any other type its question.
    q.ParamByName(QStringLiteral("DOCID")).SetValue(w_.task_.FJournal.FType == 1 ? w_.task_.FDocumentId : w_.task_.FDocPartId);
    q.ExecSQL();
    w_.task_.Changed = true;
    // The date bounds depend on the linked documents, so they are computed again once the links
    // have changed.
    w_.RecomputeContextDateBounds();
    w_.refreshSheet(TTaskEditorForm::DocumentsTag, Variant());
}

void TTaskCardLists::AddDocumentLink()
{
    TIBQuery* grounds = w_.listQueries_[TTaskEditorForm::GroundsTag]->Query();
    // A task of a type above ttMain needs a ground before any document; without one the user is
    // told so and taken to the grounds.
    if ((!HasRows(grounds)) && w_.task_.GetTaskType() > ttMain) {
        ShowMessageBox(&w_, w_.task_.GetTaskType() == ttSubordinate ? Cesr::_strTaskEM11 : Cesr::_strTaskEM12,
                       MB_OK | MB_ICONERROR);
        w_.showGrounds();
        return;
    }
    TIBQuery* documents = w_.listQueries_[TTaskEditorForm::DocumentsTag]->Query();
    // A list without rows may simply not have been read yet, so it is read before the linker
    // opens.
    if (!HasRows(documents))
        w_.refreshSheet(TTaskEditorForm::DocumentsTag, Variant());
    if (runLinker<TTaskDocumentsLinkerForm>()) {
        w_.task_.Changed = true;
        w_.RecomputeContextDateBounds();
        w_.refreshSheet(TTaskEditorForm::DocumentsTag, Variant());
    }
}

void TTaskCardLists::AddGrounds()
{
    if (runLinker<TParentTasksLinkerForm>()) {
        w_.task_.Changed = true;
        w_.refreshSheet(TTaskEditorForm::GroundsTag, Variant());
    }
}

// Defined in this source file, so it can be instantiated only here, for the two linkers above.
template <class Linker> bool TTaskCardLists::runLinker()
{
    // Shown again while it closes to apply a reset of its settings.
    for (;;) {
        auto* form = CreateDBExtForm<Linker>(&w_, &w_.task_, w_.Database, w_.Transaction);
        // Becomes null if the form is destroyed while it runs; the reset is then taken as false
        // and deleting the null pointer does nothing.
        QPointer<Linker> shown(form);
        const bool accepted = form->Execute() == 1;
        const bool reset = shown && shown->ClosedByReset;
        delete shown.data();
        // The answer of a round closed by a reset is discarded; only the last round decides the
        // result.
        if (!reset)
            return accepted;
    }
}
