/*
 * Validates a task card in numbered stages and ends at the first one that fails. Run picks the
 * stages. The private checks read the form's controls and queries, copy accepted values into the
 * task data, and report problems through refuse, which always fails, or warn, which lets the user
 * go on. Storing the task comes before the executives check, because that check finds its rows by
 * the task's id. The database checks share the form's work query, so each result is copied out and
 * the query closed before the next use.
 */
#include "tasks/card/TaskCardChecks.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "properties/AddPropertiesPage.h"
#include "shell/Esr.h"
#include "tasks/card/Cardesr.h"
#include "tasks/card/NextTasksParams.h"
#include "tasks/card/TaskDateRules.h"
#include "tasks/card/TaskEditorForm.h"
#include "tasks/stages/Taskdata.h"

#include <QApplication>
#include <QTabWidget>

#include <cmath>

// MIN and MAX over no rows give NULL, so zero comes to mean "no date" here. Callers test for zero
// before they compare, otherwise a missing date would act as a very early one.
TDateTime DateOrZero(TIBQuery& q, const char* field)
{
    const TField& f = q.FieldByName(QString::fromLatin1(field));
    return f.IsNull() ? TDateTime(0) : f.AsDateTime();
}

int IntOrZero(TIBQuery& q, const char* field)
{
    const TField& f = q.FieldByName(QString::fromLatin1(field));
    return f.IsNull() ? 0 : f.AsInteger();
}

// Both members are references: the checks write straight into the card's own task data, and the
// form must outlive this object.
TTaskCardChecks::TTaskCardChecks(TTaskEditorForm& form) : form_(form), task_(form.Task()) {}

// ---- Checks -----------------------------------------------------------------------------------

bool TTaskCardChecks::later(TDateTime a, TDateTime b) const
{
    return TaskDateLater(task_.FJournal, a, b);
}

QString TTaskCardChecks::dateText(TDateTime value) const
{
    return TaskDateText(task_.FJournal, value);
}

// Returns false in every case, so that a check can show its message and fail in one return
// statement.
bool TTaskCardChecks::refuse(const QString& message, QWidget* focus)
{
    ShowMessageBox(&form_, message, MB_OK | MB_ICONERROR, focus);
    return false;
}

// The second button, No, is the default, so pressing Enter by habit does not accept the doubtful
// data. Any answer but Yes counts as a refusal.
bool TTaskCardChecks::warn(const QString& message)
{
    return ShowMessageBox(&form_, message + Esr::_strConfirmEnteredData.toString(),
                          MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

// The sheet is brought to the front before the focus is set, so the focus lands on a control the
// user can see.
void TTaskCardChecks::showExecutives(QWidget* focus)
{
    form_.PageControl->setCurrentIndex(TTaskEditorForm::ExecutivesTag);
    if (focus)
        focus->setFocus();
}

// Values are copied into the task while they are checked, so after a failure the task may already
// hold the new type and date.
bool TTaskCardChecks::checkHeader()
{
    // Types count from 1 and box entries from 0: the first entry gives type 1. With nothing
    // selected the index is -1 and the type becomes 0.
    task_.SetTaskType(std::uint32_t(form_.TypeBox->currentIndex() + 1));
    if (!task_.FManager.HasValue())
        return refuse(Cesr::_strTaskEM4, form_.AuthorEdit);
    const bool online = task_.FJournal.UseOnLineAccounting();
    // A read-only date is not read back from the controls, and the bounds below are not applied to
    // it.
    if (!form_.TaskDateEdit->isReadOnly()) {
        if (!CheckDateEdit(&form_, form_.TaskDateEdit, &task_.FTaskDate, TAllowEmpty::No, nullptr, TClearTime::No))
            return false;
        // The time may stay empty when the journal does not use on-line accounting, or when there
        // is no date part for it to belong to. Date and time are read into the same field one
        // after the other, hence the flags that keep each step from clearing the other's half.
        const bool emptyTime = !online || Trunc(task_.FTaskDate) == 0;
        if (!CheckTimeEdit(&form_, form_.TaskTimeEdit, &task_.FTaskDate, emptyTime ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr,
                           TClearDate::No))
            return false;
        // A zero bound means there is no such date to respect; otherwise the task may not be dated
        // before it.
        const TDateTime registered = form_.ContextDateBounds[cdbMaxDocDate];
        if (registered != 0 && later(registered, task_.FTaskDate))
            return refuse(Cesr::_strTaskEM7, form_.TaskDateEdit);
        const TDateTime considered = form_.ContextDateBounds[cdbMaxFirstOfficialDate];
        if (considered != 0 && later(considered, task_.FTaskDate))
            return refuse(Cesr::_strTaskEM15, form_.TaskDateEdit);
        const TDateRestriction& r = task_.FJournal.FTaskDateRestriction;
        // Without on-line accounting the creation time is cut off, so both limits below fall on
        // whole days.
        const TDateTime created = online ? task_.FCreationDate : Trunc(task_.FCreationDate);
        if (r.HasLowerLimit()) {
            // Say the task was created on the 10th at 15:00 and the lower limit is 0.5 days. With
            // on-line accounting the bound is the 10th at 03:00; without it the limit rounds up to
            // 1 and the bound is the 9th at midnight.
            const TDateTime bound = created - (online ? r.LowerLimitDays() : std::ceil(r.LowerLimitDays()));
            // A plain comparison is enough here: without times of day the bound is a midnight, and
            // no time on that day lies below it.
            if (bound > task_.FTaskDate)
                return refuse(Format(Cesr::_strTaskEM2.toString(), {Variant(dateText(bound))}), form_.TaskDateEdit);
        }
        if (r.HasUpperLimit()) {
            // With the same creation time and an upper limit of 1.5 days, the bound is the 12th at
            // 03:00 with on-line accounting, and the whole of the 12th without it.
            const TDateTime bound = created + (online ? r.UpperLimitDays() : std::ceil(r.UpperLimitDays()));
            // Without times of day the whole last day is allowed.
            if (later(task_.FTaskDate, bound))
                return refuse(Format(Cesr::_strTaskEM3.toString(), {Variant(dateText(bound))}), form_.TaskDateEdit);
        }
    }
    // Looks for another main task of the same manager and control kind on the same document or
    // document part; one is enough to refuse.
    if (task_.GetTaskType() == ttMain) {
        const bool incoming = task_.FJournal.FType == 1;
        int count = 0;
        try {
            count = form_.workCount(
                QStringLiteral("SELECT COUNT(*) AS RESULT FROM COMPL$GETDOCUMENTTASKSLIST(:TARGETTYPE,:DOCID,NULL,:TASKSUBTYPE) "
                               "WHERE TASK_ID!=:TASKID AND TASK_TYPE=1 AND TASK_OFFICIAL_ID=:OFFICIALID"),
                QStringLiteral("RESULT"), [this, incoming](TIBQuery& q) {
                    // The target type and the id bound next must change together: 2 goes with the
                    // document, 1 with the document part.
                    q.ParamByName(QStringLiteral("TARGETTYPE")).SetAsInteger(incoming ? 2 : 1);
                    q.ParamByName(QStringLiteral("DOCID")).SetValue(incoming ? task_.FDocumentId : task_.FDocPartId);
                    // A task without an id binds 0, not NULL. In SQL a comparison with NULL is
                    // never true, so NULL would drop every row and the count would always be 0.
                    q.ParamByName(QStringLiteral("TASKID")).SetAsInteger(task_.HasId() ? int(task_.Id.ToInt64()) : 0);
                    q.ParamByName(QStringLiteral("TASKSUBTYPE")).SetAsInteger(task_.GetControlKind());
                    q.ParamByName(QStringLiteral("OFFICIALID")).SetValue(task_.FManager.Key);
                });
        } catch (const EIBError& e) {
            // checkExecutives uses the same work query, so a failure must not leave it open.
            form_.workQuery_->Query()->Close();
            form_.reportDatabaseError(e);
            return false;
        }
        if (count != 0) {
            ShowMessageBox(&form_, Format(Cesr::_strTaskEM14.toString(), {Variant(VarToStr(task_.FManager.GetValue(0)))}),
                           MB_OK | MB_ICONERROR);
            showExecutives(form_.AuthorEdit);
            return false;
        }
    }
    // With nothing selected the index is -1, which the unsigned cast would turn into 4294967295;
    // the floor of 0 prevents that.
    task_.SetPreviousTasksStageChange(std::uint32_t(std::max(0, form_.ChangePreviousTasksStageBox->currentIndex())));
    return true;
}

// Goes from the executives to the content, the grounds and last the terms, as the terms are
// compared with dates gathered on the way. The execution date and content are stored in the task
// before the later checks, so they stay changed if one of those fails.
bool TTaskCardChecks::checkExecutives()
{
    const auto taskId = [this](TIBQuery& q) { q.ParamByName(QStringLiteral("TASKID")).SetValue(task_.Id); };
    TIBQuery& q = *form_.workQuery_->Query();
    const bool online = task_.FJournal.UseOnLineAccounting();
    TDateTime maxExecuteDate = 0;
    try {
        q.Close();
        // The executives list's own query is reused with aggregates in place of its fields, and
        // without filter conditions. Stage 6 is left out of ACTIVE_CNT and the dates but not of
        // the other counts. Three executives of types 0, 1, 1 with terms on the 10th, 30th and
        // 20th, the second in stage 6, give 3 executives, 1 answerable, 2 active and the 20th as
        // the latest term.
        q.SetSQLText(form_.BuildQueryText(
            QStringLiteral("COUNT(*) AS EXECUTIVES_CNT, COALESCE(SUM(CASE WHEN TASK_EXECUTIVE_TYPE=0 THEN 1 ELSE 0 END),0) AS "
                           "ANSWERABLE_CNT, COALESCE(SUM(CASE WHEN TASK_STAGE_TYPE!=6 THEN 1 ELSE 0 END), 0) AS ACTIVE_CNT, "
                           "MIN(CASE WHEN TASK_STAGE_TYPE!=6 THEN EXECUTE_DATE ELSE NULL END) AS MIN_EXECUTE_DATE, "
                           "MAX(CASE WHEN TASK_STAGE_TYPE!=6 THEN EXECUTE_DATE ELSE NULL END) AS MAX_EXECUTE_DATE"),
            TOrderBy::Without, TQueryKind::FromCode(TTaskEditorForm::ExecutivesTag), TFilterConditions::Without, TJoins::All, QString()));
        taskId(q);
        q.Open();
    } catch (const EIBError& e) {
        q.Close();
        form_.reportDatabaseError(e);
        return false;
    }
    const int executives = IntOrZero(q, "EXECUTIVES_CNT");
    const int active = IntOrZero(q, "ACTIVE_CNT");
    const int answerable = IntOrZero(q, "ANSWERABLE_CNT");
    maxExecuteDate = DateOrZero(q, "MAX_EXECUTE_DATE");
    q.Close();
    // Tested before the active count, which is also 0 for an empty list and would bring up the
    // wrong message.
    if (executives == 0) {
        refuse(Cesr::_strTaskEM8);
        showExecutives(form_.ExecutivesGrid);
        return false;
    }
    if (active == 0) {
        refuse(Cesr::_strTaskEM10);
        showExecutives(form_.ExecutivesGrid);
        return false;
    }
    // Exactly one executive of type 0 passes silently; none, or more than one, only needs the
    // user's consent.
    if (answerable == 0) {
        if (!warn(Cesr::_strTaskEM9)) {
            showExecutives(form_.ExecutivesGrid);
            return false;
        }
    } else if (answerable > 1 && !warn(Cesr::_strTaskEM22)) {
        showExecutives(form_.ExecutivesGrid);
        return false;
    }
    task_.FExecuteDate = maxExecuteDate;
    QString content = form_.TaskContentMemo->toPlainText();
    // Content made up of spaces and line breaks alone shrinks to nothing here and is refused below
    // as empty.
    while (!content.isEmpty() && content.back().isSpace())
        content.chop(1);
    task_.FContent = content;
    if (content.isEmpty()) {
        refuse(Cesr::_strTaskEM5);
        showExecutives(form_.TaskContentMemo);
        return false;
    }
    TIBQuery* grounds = form_.listQueries_[TTaskEditorForm::GroundsTag]->Query();
    const bool noGrounds = !HasRows(grounds);
    TDateTime lowestParentExecuteDate = 0;
    try {
        // Depends on the order of the type constants: any type placed from ttSubordinate upwards
        // cannot do without a ground.
        if (noGrounds && task_.GetTaskType() >= ttSubordinate) {
            refuse(Cesr::_strTaskEM11);
            form_.showGrounds();
            return false;
        }
        if (noGrounds && task_.GetTaskType() == ttMain) {
            const int available = form_.workCount(
                QStringLiteral("SELECT COUNT(*) AS RESULT FROM COMPL$GETAVAILABLETASKPARENTS(:TASKID,:TASKDATE,:TASKTYPE,"
                               ":TASKSUBTYPE,:TASKOFFICIALID)"),
                QStringLiteral("RESULT"), [this](TIBQuery& p) {
                    p.ParamByName(QStringLiteral("TASKID")).SetValue(task_.Id);
                    p.ParamByName(QStringLiteral("TASKDATE")).SetAsDateTime(task_.FTaskDate);
                    p.ParamByName(QStringLiteral("TASKTYPE")).SetAsInteger(int(task_.GetTaskType()));
                    p.ParamByName(QStringLiteral("TASKSUBTYPE")).SetAsInteger(task_.GetControlKind());
                    p.ParamByName(QStringLiteral("TASKOFFICIALID")).SetValue(task_.FManager.Key);
                });
            // A main task may stand without grounds, so this is a question and not an error. Yes
            // opens the grounds and ends the check as failed so the user can choose one; No
            // carries on.
            if (available != 0 && ShowMessageBox(&form_, Cesr::_strTaskEM13, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
                form_.showGrounds();
                return false;
            }
        } else if (!noGrounds) {
            // Two parents dated the 3rd and 7th, with terms on the 20th and 15th, give the 7th and
            // the 15th: the task may not be dated before the 7th, and a subordinate task's terms
            // may not pass the 15th. If the second parent is in stage 6, its term drops out and
            // the limit is the 20th, but its date still counts.
            q.Close();
            q.SetSQLText(form_.BuildQueryText(QStringLiteral("MAX(TASK_DATE) AS MAX_PARENT_TASK_DATE, "
                                                       "MIN(IIF(TASK_STAGE_TYPE!=6,TASK_EXECUTE_DATE,NULL)) AS MIN_PARENT_EXECUTE_DATE"),
                                        TOrderBy::Without, TQueryKind::FromCode(TTaskEditorForm::GroundsTag), TFilterConditions::Without,
                                        TJoins::All, QString()));
            taskId(q);
            q.Open();
            const TDateTime latestParent = DateOrZero(q, "MAX_PARENT_TASK_DATE");
            lowestParentExecuteDate = DateOrZero(q, "MIN_PARENT_EXECUTE_DATE");
            q.Close();
            if (latestParent != 0 && later(latestParent, task_.FTaskDate)) {
                refuse(task_.GetTaskType() == ttSubordinate ? Cesr::_strTaskEM17 : Cesr::_strTaskEM16);
                showExecutives(form_.TaskDateEdit);
                return false;
            }
        }
        if (task_.FJournal.FType == 0 && task_.GetTaskType() >= ttSubordinate && !task_.FDocPartId.IsEmptyOrNull()) {
            // L1 leads from this task to its parent tasks and L2 from each parent to its question.
            // The count is 0 when no parent belongs to the question this task stands on.
            const int context = form_.workCount(
                QStringLiteral("SELECT COUNT(*) AS RESULT FROM LINKS L1 INNER JOIN LINKS L2 ON L2.LINK_TYPE=105 AND "
                               "L2.CHILD_TASK_ID=L1.PARENT_TASK_ID WHERE L1.LINK_TYPE IN (202,203,205) AND "
                               "L1.CHILD_TASK_ID=:CONTEXTTASKID AND L2.PARENT_COMPL_QUESTION_ID=:CONTEXTCOMPQUESTIONID"),
                QStringLiteral("RESULT"), [this](TIBQuery& p) {
                    p.ParamByName(QStringLiteral("CONTEXTTASKID")).SetValue(task_.Id);
                    p.ParamByName(QStringLiteral("CONTEXTCOMPQUESTIONID")).SetValue(task_.FDocPartId);
                });
            if (context == 0) {
                refuse(Cesr::_strTaskEM12);
                form_.showGrounds();
                return false;
            }
        }
    } catch (const EIBError& e) {
        q.Close();
        form_.reportDatabaseError(e);
        return false;
    }
    if (task_.GetControlKind() == TaskMainControl) {
        const TDateTime desired = form_.ContextDateBounds[cdbMinDesiredConsDate];
        if (desired != 0 && later(maxExecuteDate, desired)
            && !warn(Format(Cesr::_strTaskEM19.toString(), {Variant(dateText(desired))}))) {
            showExecutives(form_.ExecutivesGrid);
            return false;
        }
        const int control = task_.FJournal.GetTermLimitationType();
        // Without a registration date there is nothing to count the journal's term from.
        const TDateTime registered = form_.ContextDateBounds[cdbMinDocDate];
        if (control != 2 && registered != 0) {
            // Registration on 1 March with a term of 30 days gives 31 March as the limit. The
            // limit is reckoned in days, while the message quotes the term in the journal's own
            // unit, hours or days.
            const TDateTime limit = registered + task_.FJournal.GetTermDays();
            if (later(maxExecuteDate, limit)) {
                const QString message = Format(
                    Cesr::_strTaskEM20.toString(),
                    {Variant(task_.FJournal.GetMaxExecutionTerm()),
                     Variant((task_.FJournal.GetTermUnitsFlag() == 1 ? Esr::_strTermInHours : Esr::_strTermInDays).toString()),
                     Variant(dateText(limit))});
                // The limitation type sets how strict the term is: 2 has already skipped the test,
                // 1 lets the user accept the excess, and any other value refuses it.
                const bool accepted = control == 1 ? warn(message) : refuse(message);
                if (!accepted) {
                    showExecutives(form_.ExecutivesGrid);
                    return false;
                }
            }
        }
    }
    // Zero means there are no grounds, or none outside stage 6 with a term, so there is nothing to
    // exceed.
    if (task_.GetTaskType() == ttSubordinate && lowestParentExecuteDate != 0
        && later(maxExecuteDate, lowestParentExecuteDate)) {
        refuse(Format(Cesr::_strTaskEM21.toString(),
                      {Variant(dateText(online ? lowestParentExecuteDate : Trunc(lowestParentExecuteDate)))}));
        showExecutives(form_.ExecutivesGrid);
        return false;
    }
    return true;
}

bool TTaskCardChecks::checkNextTasks()
{
    if (form_.NextTasksFrame->StoreControls())
        return true;
    // Changing the sheet can move the focus, so the control that has it after StoreControls is
    // remembered and given the focus again.
    QWidget* focus = QApplication::focusWidget();
    if (form_.PageControl->currentIndex() != TTaskEditorForm::NextTasksTag) {
        form_.PageControl->setCurrentIndex(TTaskEditorForm::NextTasksTag);
        if (focus)
            focus->setFocus();
    }
    return false;
}

bool TTaskCardChecks::Run(int stage, bool only)
{
    // Run(3, false) goes through stages 1, 2 and 3; Run(3, true) does stage 3 alone and relies on
    // the earlier ones having been passed before.
    const auto runs = [stage, only](int k) { return stage == k || (!only && k < stage); };
    if (runs(1) && !checkHeader())
        return false;
    if (stage < 2)
        return true;
    // Must come before stage 3, whose queries are bound to the task's id.
    if (runs(2) && !form_.StoreNewTask(true))
        return false;
    if (stage < 3)
        return true;
    if (runs(3) && !checkExecutives())
        return false;
    if (stage < 4)
        return true;
    if (runs(4) && !checkNextTasks())
        return false;
    // Needs no early return before it, as runs(5) is false for stage 4. The frame is asked to
    // check its data only once it is bound.
    if (runs(5) && AddPropertiesBound(form_.AddPropertiesFrame) && !form_.AddPropertiesFrame->CheckData())
        return false;
    return true;
}
