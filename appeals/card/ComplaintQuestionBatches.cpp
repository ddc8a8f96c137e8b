#include "appeals/card/ComplaintQuestionBatches.h"

#include "appeals/card/ComplaintEditorForm.h"

#include "appeals/card/Acsr.h"
#include "appeals/card/ComplaintCardStatements.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Editorssettings.h"
#include "shell/Windowdispatcher.h"
#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <QTabWidget>


#include <algorithm>


using namespace ComplaintCardStatements;

namespace {

// The checks may move between the pages with the page signals blocked: the commands follow the
// page again on the way out.
struct TActionsRefresh {
    std::function<void()> Refresh;
    ~TActionsRefresh() { Refresh(); }
};

} // namespace

bool TComplaintQuestionBatches::mayRun(QAction* command)
{
    card_.updateQuestionActions();
    return card_.PageControl->currentWidget() == card_.QuestionsSheet && command->isEnabled()
           && card_.checkFromQuestions();
}

void TComplaintQuestionBatches::ToExecute()
{
    const TActionsRefresh refresh{[this] { card_.updateQuestionActions(); }};
    if (!mayRun(card_.acToExecute))
        return;
    // An empty list would make an "IN ()" that the server refuses: there is nothing to hand over.
    QString ids = card_.QuestionsGrid->GetSelectedIds();
    if (ids.trimmed().isEmpty()) {
        ShowMessageBox(&card_, Acsr::_strComplaintEM31, MB_OK | MB_ICONERROR);
        return;
    }
    TIBQuery* q = card_.mainQuery_->Query();
    TBatchQuestionToExecuteData batch;
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS RESULT,MIN(MAX_EXECUTE_TERM/DECODE(EXECUTE_TERM_UNITS,0,"
                                     "1.000000,24.000000)) AS TERM,CURRENT_TIMESTAMP AS CTS FROM "
                                     "COMPLAINT_QUESTIONS_VIEW WHERE COMPL_QUESTION_STATE=0")
                      + MakeInCondition(QStringLiteral(" AND"), QStringLiteral("COMPL_QUESTION_ID"), ids));
        q->Open();
        if (q->FieldByName(QStringLiteral("RESULT")).AsInteger() == 0) {
            q->Close();
            ShowMessageBox(&card_, Acsr::_strComplaintEM31, MB_OK | MB_ICONERROR);
            return;
        }
        if (!(card_.rights_ & 0x020u)) {
            q->Close();
            ShowMessageBox(&card_, Acsr::_strDocumentToExecuteAcc, MB_OK | MB_ICONERROR);
            return;
        }
        const TComplaintData& c = *card_.complaint_;
        batch.HIGH_CONTROL = c.HIGH_CONTROL;
        batch.CORR_FIRST_REG_DATE = c.CORR_FIRST_REG_DATE;
        batch.COMPLAINT_DATE = c.COMPLAINT_DATE;
        batch.RegJournalParams = c.RegJournalParams;
        batch.FIRST_OFFICIAL_ID.Assign(c.FIRST_OFFICIAL_ID);
        batch.FIRST_OFFICIAL_DATE = q->FieldByName(QStringLiteral("CTS")).AsDateTime();
        batch.FIRST_OFFICIAL_CREATION_DATE = batch.FIRST_OFFICIAL_DATE;
        // Without a term of any chosen question the editor keeps its own month.
        const Variant term = q->FieldByName(QStringLiteral("TERM")).AsVariant();
        if (!term.IsEmptyOrNull())
            batch.MaxExecuteTerm = term.ToDouble();
        if (c.CORR_MAX_EXECUTE_TERM != 0)
            batch.MaxExecuteTerm = std::min(batch.MaxExecuteTerm, double(c.CORR_MAX_EXECUTE_TERM));
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card_.LocalDataModule, e, kQuestionsContext, &card_, {}, true);
        return;
    }
    if (ShowBatchQuestionToExecuteEditor(batch, &card_, card_.Database) != 1)
        return;
    if (!card_.SetRoradozurOavepoint())
        return;
    ids = card_.QuestionsGrid->GetSelectedIds();
    // The list may have changed under the editor: nothing chosen, nothing written.
    if (ids.trimmed().isEmpty())
        return;
    if (!card_.writeUnderSavepoint(kChangeContext, [&] {
            q->Close();
            q->SetSQLText(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1,FIRST_OFFICIAL_ID="
                                         ":FIRSTOFFICIALID,FIRST_OFFICIAL_DATE=:FIRSTOFFICIALDATE,"
                                         "FIRST_OFFICIAL_CREATION_DATE=:FIRSTOFFICIALCREATIONDATE,"
                                         "DESIRED_CONSIDERATION_DATE=:DESIREDCONSIDERATIONDATE WHERE "
                                         "COMPL_QUESTION_STATE=0")
                          + MakeInCondition(QStringLiteral(" AND"), QStringLiteral("COMPL_QUESTION_ID"), ids));
            q->ParamByName(QStringLiteral("FIRSTOFFICIALID")).SetValue(batch.FIRST_OFFICIAL_ID.Key);
            q->ParamByName(QStringLiteral("FIRSTOFFICIALDATE")).SetAsDateTimeOrNull(batch.FIRST_OFFICIAL_DATE);
            q->ParamByName(QStringLiteral("FIRSTOFFICIALCREATIONDATE")).SetAsDateTimeOrNull(batch.FIRST_OFFICIAL_CREATION_DATE);
            q->ParamByName(QStringLiteral("DESIREDCONSIDERATIONDATE")).SetAsDateTimeOrNull(batch.DESIRED_CONSIDERATION_DATE);
            q->ExecSQL();
        }))
        return;
    card_.complaint_->Changed = true;
    card_.UpdateRoradozurOtate();
    card_.RefreshRecords(Variant(), nullptr, true);
}

bool TComplaintQuestionBatches::closeOwnMainTasks()
{
    TIBQuery* q = card_.mainQuery_->Query();
    QStringList terms;
    q->Close();
    q->SetSQLText(QStringLiteral("SELECT DISTINCT P.TASK_ID ,P.TASK_PART_ID FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON "
                                 "P.TASK_ID=L.CHILD_TASK_ID WHERE L.LINK_TYPE=104 AND L.PARENT_COMPLAINT_ID=:ID AND "
                                 "P.TASK_SUBTYPE=1 AND P.TASK_STAGE_TYPE<5"));
    q->ParamByName(QStringLiteral("ID")).SetValue(card_.complaint_->Id);
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const Variant part = q->FieldByName(QStringLiteral("TASK_PART_ID")).AsVariant();
        // A row of the whole task has no part: it is named as such, not by an empty value.
        terms << QStringLiteral("(P.TASK_ID=%1 AND %2)")
                     .arg(q->FieldByName(QStringLiteral("TASK_ID")).AsInteger())
                     .arg(part.IsEmptyOrNull() ? QStringLiteral("P.TASK_PART_ID IS NULL")
                                               : QStringLiteral("P.TASK_PART_ID=%1").arg(part.ToInt()));
    }
    q->Close();
    if (terms.isEmpty())
        return true;
    if (ShowMessageBox(&card_, Acsr::_strCloseUnclosedSelfDocTasks, MB_YESNO | MB_ICONWARNING) != IDYES)
        return false;
    TTaskStageData stage;
    stage.FCloseMode = true;
    const QString condition = QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    if (!stage.PrepareTaskStageChange(condition, terms.size() > 1, card_.LocalDataModule,
                                      card_.LocalDataModule->IndexOfQuery(card_.mainQuery_), &card_, kReadContext, QString(), false))
        return false;
    return ShowTaskStageEditor(stage, &card_, card_.Database, card_.mainQuery_->Transaction()) == 1;
}

void TComplaintQuestionBatches::GroupClose()
{
    const TActionsRefresh refresh{[this] { card_.updateQuestionActions(); }};
    if (!mayRun(card_.acGroupQuestionsClose))
        return;
    TIBQuery* q = card_.mainQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS RESULT FROM COMPLAINT_QUESTIONS_VIEW WHERE COMPLAINT_ID=:ID "
                                     "AND COMPL_QUESTION_STATE=1"));
        q->ParamByName(QStringLiteral("ID")).SetValue(card_.complaint_->Id);
        q->Open();
        const int under = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
        q->Close();
        if (under == 0) {
            ShowMessageBox(&card_, Acsr::_strComplaintEM17, MB_OK | MB_ICONERROR);
            return;
        }
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card_.LocalDataModule, e, kQuestionsContext, &card_, {}, true);
        return;
    }
    if (!card_.SetRoradozurOavepoint())
        return;
    try {
        if (!closeOwnMainTasks()) {
            card_.dropSavepoint();
            return;
        }
    } catch (const EIBError& e) {
        q->Close();
        card_.dropSavepoint();
        ProcessDatabaseError(card_.LocalDataModule, e, kReadContext, &card_, {}, true);
        return;
    }
    TBatchQuestionCloseData batch;
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("EXECUTE PROCEDURE COMPL$CLEARTASKSAUTOGENSTATE(0,:ID,1)"));
        q->ParamByName(QStringLiteral("ID")).SetValue(card_.complaint_->Id);
        q->ExecSQL();
    } catch (const EIBError& e) {
        q->Close();
        card_.dropSavepoint();
        ProcessDatabaseError(card_.LocalDataModule, e, kQuestionsContext, &card_, {}, true);
        return;
    }
    batch.SetComplaint(card_.complaint_.get());
    const TComplQuestionEditorDefaults& defaults = GetApplicationSettings().EditorsSettings.ComplQuestionsEditor;
    // The default codes are looked up as the handbooks keep them, whatever the case typed.
    const auto byCode = [&](const QString& code, const char* table, const char* id, const char* name,
                            const char* codeField, TVariantLookUpData& target) {
        if (code.trimmed().isEmpty())
            return;
        try {
            q->Close();
            q->SetSQLText(QStringLiteral("SELECT FIRST 1 %1,%2 FROM %3 WHERE UPPER(%4)=:CODE")
                              .arg(QLatin1String(id), QLatin1String(name), QLatin1String(table),
                                   QLatin1String(codeField)));
            q->ParamByName(QStringLiteral("CODE")).SetValue(Variant(code.trimmed().toUpper()));
            q->Open();
            if (!q->Eof()) {
                target.Key = q->FieldByName(QLatin1String(id)).AsVariant();
                target.SetValue(0, q->FieldByName(QLatin1String(name)).AsVariant());
            }
            q->Close();
        } catch (const EIBError&) {
            q->Close();
        }
    };
    byCode(defaults.DefControlType, "COMPL_CONTROL_TYPES_VIEW", "COMPL_CONTROL_TYPE_ID", "COMPL_CONTROL_TYPE_NAME",
           "COMPL_CONTROL_TYPE_CODE", batch.COMPL_CONTROL_TYPE_ID);
    byCode(defaults.DefConsiderationResult, "CONSIDERATION_RESULTS_VIEW", "CONSIDERATION_RESULT_ID",
           "CONSIDERATION_RESULT_NAME", "CONSIDERATION_RESULT_CODE", batch.CONSIDERATION_RESULT_ID);
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT MAX(EXECUTED) AS EXECUTED FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON "
                                     "P.TASK_ID=L.CHILD_TASK_ID WHERE L.LINK_TYPE=104 AND L.PARENT_COMPLAINT_ID=:ID AND "
                                     "P.TASK_SUBTYPE=1"));
        q->ParamByName(QStringLiteral("ID")).SetValue(card_.complaint_->Id);
        q->Open();
        const Variant executed = q->FieldByName(QStringLiteral("EXECUTED")).AsVariant();
        if (!executed.IsEmptyOrNull())
            batch.CLOSE_DATE = q->FieldByName(QStringLiteral("EXECUTED")).AsDateTime();
        q->Close();
    } catch (const EIBError&) {
        q->Close();
    }
    if (ShowBatchQuestionCloseEditor(batch, &card_, card_.Database, card_.LocalDataModule->GetTransaction()) != 1) {
        card_.dropSavepoint();
        return;
    }
    if (!card_.writeUnderSavepoint(kChangeContext, [&] {
            q->Close();
            q->SetSQLText(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=2,MAIN_CLOSE_DATE="
                                         ":MAINCLOSEDATE,COMPL_CONTROL_TYPE_ID=:COMPLCONTROLTYPEID,CONSIDERATION_RESULT_ID="
                                         ":CONSIDERATIONRESULTID,VALIDITY=:VALIDITY,HIGH_ORG_SEND_DATE=:HIGHORGSENDDATE,"
                                         "DIRECTLY_BY_PERSONAL_RECEPTION=:DIRECTLY WHERE COMPLAINT_ID=:ID AND "
                                         "COMPL_QUESTION_STATE=1"));
            q->ParamByName(QStringLiteral("ID")).SetValue(card_.complaint_->Id);
            q->ParamByName(QStringLiteral("MAINCLOSEDATE")).SetAsDateTimeOrNull(batch.CLOSE_DATE);
            q->ParamByName(QStringLiteral("COMPLCONTROLTYPEID")).SetValue(batch.COMPL_CONTROL_TYPE_ID.Key);
            q->ParamByName(QStringLiteral("CONSIDERATIONRESULTID")).SetValue(batch.CONSIDERATION_RESULT_ID.Key);
            q->ParamByName(QStringLiteral("VALIDITY")).SetAsInteger(batch.VALIDITY != 0 ? 1 : 0);
            q->ParamByName(QStringLiteral("DIRECTLY")).SetAsInteger(batch.DIRECTLY_BY_PERSONAL_RECEPTION != 0 ? 1 : 0);
            if (Trunc(batch.HIGH_ORG_SEND_DATE) == 0)
                q->ParamByName(QStringLiteral("HIGHORGSENDDATE")).SetValue(Variant::Null());
            else
                q->ParamByName(QStringLiteral("HIGHORGSENDDATE")).SetAsDateTime(batch.HIGH_ORG_SEND_DATE);
            q->ExecSQL();
        }))
        return;
    card_.complaint_->Changed = true;
    card_.RefreshRecords(Variant(), nullptr, true);
}
