/*
 * Carries out the task commands of the appeals register on behalf of its window, whose grids,
 * queries and transaction it uses through a reference and does not own. The commands that open a
 * list build a title, fill a filter on the stack, pass it to OpenWindowByCode and, where the list
 * can alter the register, look at the filter afterwards to decide on a refresh. Reading a title,
 * finding the date limit of originals and handing over share the one WriteQuery, so each step must
 * finish with it before the next begins. Stage lists and stage changes are delegated to rz::tasks
 * through the record taskList builds.
 */
#include "appeals/register/ComplaintsTaskOperations.h"

#include "appeals/register/ComplaintAccountingForm.h"
#include "appeals/register/ComplaintsHandOver.h"
#include "appeals/register/ComplaintsRegisterRows.h"
#include "appeals/register/Crsr.h"
#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "lookups/Disr.h"
#include "lookups/PersonalizedLookUps.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "settings/EMailSendParamsEditorForm.h"
#include "shell/Appealrecords.h"
#include "shell/Asr.h"
#include "shell/Clientactions.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowdispatcher.h"
#include "tasks/registers/RegisterTaskStages.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/Taskeditorlaunchers.h"

#include <QAction>
#include <QApplication>

#include <algorithm>

namespace {

// Puts the titles below under one resource group; undefined right after them so that the short
// name does not spread further.
#define RS(text) ResourceString("ComplaintAccounting", text)
// Task title: %1 is the official, followed by the executive unless left out, %2 the task date.
const ResourceString _strDocTitleTemplate = RS("%1 від %2");
// Appeal title: %1 the kind from the list below, %2 the index, %3 the date, %4 the declarant's
// name and address.
const ResourceString _strDocTitleTemplate22 = RS("%1 %2 від %3, %4");
// COMPLAINT_MODE is used as a zero-based index into these lines, so 2 gives "Скарга"; the order
// must follow the stored codes.
const ResourceString _strComplaintModeList = RS("Пропозиція\r\nЗаява\r\nСкарга\r\nІнформаційний запит");
#undef RS


} // namespace

// Keeps a bare reference, so the window must outlive this object.
TComplaintsTaskOperations::TComplaintsTaskOperations(TComplaintAccountingForm& window) : w_(window) {}

// Recomputes each command's state from the current focus and rows, keeping nothing between calls;
// it must run again after either changes.
void TComplaintsTaskOperations::UpdateActions()
{
    TComplaintAccountingForm* const w = &w_;
    const bool active = w->isActiveWindow();
    const bool appeals = HasRows(w->AppealsQuery);
    const bool inTasks = w->isFocused(w->TasksGrid) && HasRows(w->TasksQuery);
    w->acTaskStagesList->setEnabled(inTasks && IsWindowRegistered(wcTaskStagesList));
    const rz::tasks::TRegisterTaskList tasks = taskList();
    // The row is judged only when the tasks list has the focus and rows, because the && stops
    // before CanChangeTaskStage otherwise; the map name selects the role's permitted changes.
    const auto stageChange = [&](QAction* a, const char* map) { a->setEnabled(inTasks && rz::tasks::CanChangeTaskStage(tasks, map)); };
    stageChange(w->acChangeStageAsExecutive, "CX_EXECUTIVE_TASK_STAGES_MAP");
    stageChange(w->acChangeStageAsManager, "CX_MANAGER_TASK_STAGES_MAP");
    // The fallback of -1 differs from 0, so a state that cannot be read leaves the hand-over
    // disabled.
    w->acToExecute->setEnabled(active && w->isFocused(w->RoradozuroGrid) && appeals && IntOf(w->AppealsQuery->Query(), "COMPL_STATE", -1) == 0 &&
                            ShowBatchQuestionToExecuteEditor.IsRegistered());
    // The answers and materials open the documents of tasks, a window not built yet.
    const bool documents = IsWindowRegistered(wcTaskDocuments);
    // Looks at the list the command would act on: tasks, then questions, otherwise the appeals.
    // ShowTaskDocuments picks its grid in the same order, and the two must stay in step.
    const bool focusedRows = w->isFocused(w->TasksGrid)       ? HasRows(w->TasksQuery)
                             : w->isFocused(w->QuestionsGrid) ? HasRows(w->QuestionsQuery)
                                                        : appeals;
    w->acTaskDocuments->setEnabled(documents && active && focusedRows);
    // Reads the state set on the line above, so the order of these two matters.
    w->acTaskDocumentsII->setEnabled(w->isFocused(w->TasksGrid) && w->acTaskDocuments->isEnabled());
    w->acAllDocMaterials->setEnabled(documents && active && appeals);
}

// Built anew for each call, so the rz::tasks functions get the window's present grids and queries
// and its error caller code.
rz::tasks::TRegisterTaskList TComplaintsTaskOperations::taskList() const
{
    TComplaintAccountingForm* const w = &w_;
    return {w, w->TasksGrid, w->TasksQuery, w->QuestionsQuery, w->WriteQuery, ComplaintsCallerCode, 2, true};
}

void TComplaintsTaskOperations::ShowStagesList()
{
    rz::tasks::ShowTaskStages(taskList());
}

void TComplaintsTaskOperations::ChangeStage(QAction* action)
{
    rz::tasks::ChangeTaskStage(taskList(), ComponentTag(action) == 1);
}

// Works on the focused question, or on the whole appeal when the focus is anywhere else, the tasks
// list included.
void TComplaintsTaskOperations::ShowTasks(QAction* action)
{
    TComplaintAccountingForm* const w = &w_;
    if (!w->isActiveWindow() || !HasRows(w->AppealsQuery))
        return;
    const bool question = w->isFocused(w->QuestionsGrid) && HasRows(w->QuestionsQuery);
    QString title;
    // Without a title nothing is opened: the list was empty or the error has already been shown.
    if (!w->GetDocumentTitle(title, question ? w->QuestionsGrid : w->RoradozuroGrid, nullptr, nullptr, false))
        return;
    TIBQuery* a = w->AppealsQuery->Query();
    TTasksFilter filter(w->LocalDataModule, false);
    filter.DirectFrom = ComponentTag(action);
    filter.OpenMode = 1;
    filter.Document.Key = a->FieldByName(QStringLiteral("COMPLAINT_ID")).Value();
    // The document's values go by position: 0 the title, 1 a zero, 2 the question, 3 the journal.
    // Position 2 is filled only for a question, which is what separates it from a whole appeal.
    filter.Document.SetValue(0, Variant(title));
    filter.Document.SetValue(1, Variant(0));
    if (question) {
        w->RoradozuroGrid->clearSelection();
        filter.Document.SetValue(2, w->QuestionsQuery->Query()->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).Value());
    }
    filter.Document.SetValue(3, a->FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value());
    OpenWindowByCode(wcTasksAcc, w, true, &filter, nullptr, nullptr, false);
    // The opened list reports through Changed; the register is reread only if something was
    // altered there.
    if (filter.Changed) {
        w->update();
        w->RefreshRecords(Variant(), nullptr, true);
    }
}

// The focused grid decides what the documents belong to: a question (object type 3), an appeal
// (4), or a task row, for which ChooseTaskRowAnswers fills the filter.
void TComplaintsTaskOperations::ShowTaskDocuments(QAction* action)
{
    TComplaintAccountingForm* const w = &w_;
    if (!w->isActiveWindow())
        return;
    // One handler serves two actions. For the whole task the title also leaves out the executive,
    // since it then speaks of no single one.
    const bool wholeTask = action == w->acTaskDocumentsII;
    TDBExtGrid* grid = w->isFocused(w->TasksGrid) ? w->TasksGrid : w->isFocused(w->QuestionsGrid) ? w->QuestionsGrid : w->RoradozuroGrid;
    QString title;
    if (!w->GetDocumentTitle(title, grid, nullptr, nullptr, wholeTask))
        return;
    TTaskDocumentsFilter filter(w->LocalDataModule, false);
    if (grid == w->QuestionsGrid) {
        filter.ObjectType = 3;
        filter.ObjectData.Key = w->QuestionsQuery->Query()->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).Value();
    } else if (grid == w->TasksGrid) {
        w->TasksGrid->clearSelection();
        ChooseTaskRowAnswers(filter, *w->TasksQuery->Query(), wholeTask);
    } else {
        filter.ObjectType = 4;
        filter.ObjectData.Key = w->AppealsQuery->Query()->FieldByName(QStringLiteral("COMPLAINT_ID")).Value();
    }
    filter.ObjectData.SetValue(0, Variant(title));
    OpenWindowByCode(wcTaskDocuments, w, true, &filter, nullptr, nullptr, false);
    if (filter.Changed)
        w->RefreshRecords(Variant(), w, false);
}

// Takes the current appeal whatever list has the focus. TaskDocumentsList set to false is what
// sets this apart from the appeal case of ShowTaskDocuments, and no refresh follows.
void TComplaintsTaskOperations::ShowAllMaterials()
{
    TComplaintAccountingForm* const w = &w_;
    QString title;
    if (!w->isActiveWindow() || !w->GetDocumentTitle(title, w->RoradozuroGrid, nullptr, nullptr, false))
        return;
    TTaskDocumentsFilter filter(w->LocalDataModule, false);
    filter.TaskDocumentsList = false;
    filter.ObjectType = 4;
    filter.ObjectData.Key = w->AppealsQuery->Query()->FieldByName(QStringLiteral("COMPLAINT_ID")).Value();
    filter.ObjectData.SetValue(0, Variant(title));
    OpenWindowByCode(wcTaskDocuments, w, true, &filter, nullptr, nullptr, false);
}

void TComplaintsTaskOperations::ShowTaskReadOnly()
{
    rz::tasks::ShowTaskReadOnly(taskList());
}

void TComplaintsTaskOperations::ShowOriginals()
{
    TComplaintAccountingForm* const w = &w_;
    if (!w->isActiveWindow())
        return;
    if (!w->OriginalsModulePresent) {
        ShowMessageBox(w, Asr::_msgModuleFunctionDontExists, MB_ICONWARNING);
        return;
    }
    // WriteQuery is needed twice below, for the title with its access rights and for the date
    // limit.
    if (!HasRows(w->AppealsQuery) || !w->WriteQuery)
        return;
    w->RoradozuroGrid->clearSelection();
    TDocOriginalsFilter filter(w->LocalDataModule, false);
    filter.MailFiller = AskEMailSendParams;
    QString title;
    std::int32_t rights = 0;
    // One read supplies the caption's title, the kind of appeal as the document text and the
    // rights that decide on editing.
    if (!w->GetDocumentTitle(title, w->RoradozuroGrid, &filter.DocumentText, &rights, false))
        return;
    TIBQuery* appeals = w->AppealsQuery->Query();
    filter.DocumentKind = 0;
    filter.DocumentId = appeals->FieldByName(QStringLiteral("COMPLAINT_ID")).Value();
    filter.Caption = Format(Disr::_strDocOriginalCaption, QStringList{title});
    // Either bit, 2 or 4, permits changes: rights of 1 give 1 & 6 = 0 and a read-only list, rights
    // of 3 give 2 and an editable one.
    filter.ReadOnly = (rights & (2 | 4)) == 0;
    // Bit 2 without bit 4 permits changes only from a date on. Rights of 2 or 3 enter here; 4 or 6
    // skip the queries and set no limit.
    if ((rights & 2) && !(rights & 4)) {
        // Originals may be changed only from the last hand-over or task on.
        TIBQuery* q = w->WriteQuery->Query();
        try {
            q->Close();
            // Takes the latest first official date among the appeal's questions whose filling
            // phase is above 0. With no such question MAX still returns a row, holding null, hence
            // the IsNull test below; 0.0 then stands for no date.
            q->SetSQLText(w->BuildQueryText(QStringLiteral("MAX(Q.FIRST_OFFICIAL_DATE) AS RESULT"), TOrderBy::Without,
                                         TQueryKind::FromCode(1), TFilterConditions::Without, TJoins::All,
                                         QStringLiteral("Q.COMPL_QUESTION_FILLING_PHASE>0")));
            // The statement's parameters come from the current appeal's row, so they must be bound
            // after the text is set and before opening.
            BindFromRow(q, appeals);
            q->Open();
            TDateTime limit = q->IsEmpty() || q->FieldByName(QStringLiteral("RESULT")).IsNull()
                                  ? 0.0
                                  : q->FieldByName(QStringLiteral("RESULT")).AsDateTime();
            q->Close();
            // Tasks are consulted only if a question gave a date; otherwise the limit stays 0.
            if (limit != 0.0) {
                q->SetSQLText(QStringLiteral("SELECT MAX(P.TASK_DATE) AS RESULT FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON "
                                             "P.TASK_ID=L.CHILD_TASK_ID WHERE L.LINK_TYPE=104 AND "
                                             "L.PARENT_COMPLAINT_ID=:COMPLAINT_ID"));
                q->ParamByName(QStringLiteral("COMPLAINT_ID")).SetValue(filter.DocumentId);
                q->Open();
                TField& task = q->FieldByName(QStringLiteral("RESULT"));
                // The later date wins: a question dated day 10 and a task dated day 12 give day
                // 12, while an appeal without linked tasks keeps day 10.
                if (!q->IsEmpty() && !task.IsNull())
                    limit = std::max(limit, task.AsDateTime());
                q->Close();
            }
            filter.ReferenceDate = limit;
            filter.EditableSince = limit;
            // Ends the transaction before the originals window opens, so it is not held for as
            // long as the user works there.
            if (w->WriteQuery->Transaction()->Active())
                w->WriteQuery->Transaction()->Commit();
        } catch (const EIBError& error) {
            // The work is rolled back before the message appears, so no transaction waits for the
            // user to close it.
            w->rollbackWork();
            ProcessDatabaseError(w->LocalDataModule, error, ComplaintsCallerCode, w, {}, true);
            return;
        }
    }
    OpenWindowByCode(wcDocOriginalsList, w, true, &filter, nullptr, nullptr, false);
    if (OriginalsMarkIsStale(filter, appeals)) {
        w->update();
        w->RefreshRecords(filter.DocumentId, w, false);
    }
}

// Rereads the row from the database instead of trusting the grid. On success the query is closed
// and the transaction committed, so callers can use WriteQuery again at once; a caller must not
// have unfinished work in it.
bool TComplaintsTaskOperations::GetDocumentTitle(QString& title, TDBExtGrid* grid, QString* typeText,
                                                 std::int32_t* accessRights, bool withoutExecutive)
{
    TComplaintAccountingForm* const w = &w_;
    // A null grid means the focused one. Whatever is not the tasks grid, no grid at all included,
    // gets the appeal's title.
    if (!grid)
        grid = qobject_cast<TDBExtGrid*>(QApplication::focusWidget());
    if (!w->WriteQuery)
        return false;
    TIBQuery* q = w->WriteQuery->Query();
    const bool task = grid == w->TasksGrid;
    try {
        q->Close();
        if (task) {
            if (!HasRows(w->TasksQuery))
                return false;
            // The constant 0 as ACCESS_RIGHTS lets the shared code below read the same column for
            // tasks and appeals. The CAST gives the parameter a type, which Firebird needs to test
            // it for null; a null part matches every part of the task.
            q->SetSQLText(QStringLiteral("SELECT P.TASK_OFFICIAL")
                          + (withoutExecutive ? QString() : QStringLiteral("||' => '||P.TASK_EXECUTIVE_NAME"))
                          + QStringLiteral(" AS TASK_FROM, P.TASK_DATE, 0 AS ACCESS_RIGHTS FROM TASK_PARTS_VIEW P WHERE "
                                           "P.TASK_ID=:TASK_ID AND (CAST(:TASK_PART_ID AS TASK_PART_ID) IS NULL OR "
                                           "P.TASK_PART_ID=:TASK_PART_ID)"));
            q->ParamByName(QStringLiteral("TASK_ID")).SetValue(w->TasksQuery->Query()->FieldByName(QStringLiteral("TASK_ID")).Value());
            Variant part;
            w->TasksGrid->GetRecordId(part);
            // A row without a part identifier is bound as null, which switches the part condition
            // off.
            q->ParamByName(QStringLiteral("TASK_PART_ID")).SetValue(part.IsEmpty() ? Variant::Null() : part);
        } else {
            if (!HasRows(w->AppealsQuery))
                return false;
            // The LEFT JOIN on 1=1 keeps the appeal's row even when the rights procedure returns
            // nothing, so a title can still be built.
            q->SetSQLText(QStringLiteral(
                "SELECT AR.ACCESS_RIGHTS, C.COMPLAINT_MODE, C.COMPLAINT_INDEX, C.COMPLAINT_DATE, "
                "C.DECLARANT_NAME||', '||C.ADDRESS AS DOC_INFO FROM RORADOZURO_VIEW C LEFT JOIN "
                "COMPL$GETCOMPLAINTACCESSRIGHTS(C.REG_JOURNAL_ID,C.COMPLAINT_ID,C.COMPLAINT_DATE,C.OBTAIN_TYPE_ID,"
                "C.DIRECT_TO_ID) AR ON 1=1 WHERE C.COMPLAINT_ID=:ID"));
            Variant id;
            w->RoradozuroGrid->GetRecordId(id);
            q->ParamByName(QStringLiteral("ID")).SetValue(id);
        }
        q->Open();
        if (q->IsEmpty()) {
            q->Close();
            return false;
        }
        // A null date becomes empty text instead of the text of day zero.
        const auto date = [q](const char* name) {
            TField& f = q->FieldByName(QString::fromLatin1(name));
            return f.IsNull() ? QString() : DateToStr(f.Value().ToDateTime());
        };
        if (task) {
            // With the official "A" and the executive "B" the result reads "A => B від" and the
            // date; withoutExecutive leaves just "A" before it.
            title = QString(_strDocTitleTemplate).arg(q->FieldByName(QStringLiteral("TASK_FROM")).AsString(), date("TASK_DATE"));
        } else {
            const QString type = ResourceLines(_strComplaintModeList).value(IntOf(q, "COMPLAINT_MODE"));
            title = QString(_strDocTitleTemplate22)
                        .arg(type, q->FieldByName(QStringLiteral("COMPLAINT_INDEX")).AsString(), date("COMPLAINT_DATE"),
                             q->FieldByName(QStringLiteral("DOC_INFO")).AsString());
            // A question's title is its appeal's title plus the question's text in quotes; a
            // missing text leaves an empty pair of quotes.
            if (grid == w->QuestionsGrid) {
                TField* content = HasRows(w->QuestionsQuery)
                                      ? w->QuestionsQuery->Query()->FindField(QStringLiteral("COMPL_QUESTION_CONTENT"))
                                      : nullptr;
                title += QStringLiteral(", \"") + (content && !content->IsNull() ? content->AsString() : QString()) + u'"';
            }
            // Filled for appeals and questions only; a task title leaves the caller's text as it
            // was.
            if (typeText)
                *typeText = type;
        }
        if (accessRights)
            *accessRights = IntOf(q, "ACCESS_RIGHTS", -1);
        q->Close();
        if (w->WriteQuery->Transaction()->Active())
            w->WriteQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        w->rollbackWork();
        ProcessDatabaseError(w->LocalDataModule, error, ComplaintsCallerCode, w, {}, true);
        return false;
    }
    return true;
}

// Checks and reads the appeal, shows the editor and stores the choice in one transaction that
// stays open while the editor is shown. Every path that stores nothing has to end that
// transaction, or the appeal stays locked for others.
void TComplaintsTaskOperations::HandOver()
{
    if (!w_.isActiveWindow() || !w_.isFocused(w_.RoradozuroGrid) || !HasRows(w_.AppealsQuery))
        return;
    w_.RoradozuroGrid->clearSelection();
    const Variant id = w_.AppealsQuery->Query()->FieldByName(QStringLiteral("COMPLAINT_ID")).Value();
    TIBQuery* q = w_.WriteQuery->Query();
    TBatchQuestionToExecuteData data;
    try {
        const TComplaintHandOver check = ReadComplaintHandOver(*q, id, data);
        if (check != TComplaintHandOver::Ready) {
            // Rolled back before the message, so the lock is not held while the user reads it.
            w_.rollbackWork();
            // The appeal no longer exists, so the whole list is reread instead of one row.
            if (check == TComplaintHandOver::Gone) {
                ShowMessageBox(&w_, Asr::_msgRecordNotExists, MB_ICONWARNING);
                w_.RefreshRecords(Variant(), nullptr, true);
            } else {
                ShowMessageBox(&w_, check == TComplaintHandOver::NoQuestion ? Crsr::_strComplaintEM31
                                                                              : Crsr::_strDocumentToExecuteAcc,
                               MB_ICONERROR);
            }
            return;
        }
    } catch (const EIBError& error) {
        w_.failWork(error, ComplaintsCallerCode);
        return;
    }
    // Paired with AfterAction on the returns below and on the rethrow; a new exit needs the same
    // call.
    w_.BeforeAction();
    int result = 0;
    try {
        result = ShowBatchQuestionToExecuteEditor(data, &w_, w_.Database);
    } catch (...) {
        // The appeal's lock must not outlive a failed editor.
        w_.rollbackWork();
        w_.AfterAction();
        throw;
    }
    // Only a result of 1 confirms the choice; any other drops the lock and stores nothing.
    if (result != 1) {
        w_.rollbackWork();
        w_.AfterAction();
        return;
    }
    try {
        StoreComplaintHandOver(*q, id, data);
        // The commit stands inside the try, so a failure here is reported like a failed store and
        // the list is not refreshed as if it had succeeded.
        w_.WriteQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        w_.AfterAction();
        w_.failWork(error, 0x1B001);
        return;
    }
    w_.RefreshRecords(Variant(), &w_, false);
    w_.AfterAction();
}
