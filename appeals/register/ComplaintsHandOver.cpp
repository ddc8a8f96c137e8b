#include "appeals/register/ComplaintsHandOver.h"

#include "appeals/register/ComplaintsRegisterRows.h"
#include "lookups/PersonalizedLookUps.h"
#include "platform/IBQuery.h"
#include "shell/Appealrecords.h"

#include <algorithm>

TComplaintHandOver ReadComplaintHandOver(TIBQuery& query, const Variant& id, TBatchQuestionToExecuteData& data)
{
    TIBQuery* q = &query;
    q->Close();
    q->SetSQLText(QStringLiteral("SELECT COMPLAINT_ID FROM RORADOZURO WHERE COMPLAINT_ID=:ID WITH LOCK"));
    q->ParamByName(QStringLiteral("ID")).SetValue(id);
    q->Open();
    const bool found = !q->IsEmpty();
    q->Close();
    if (!found)
        return TComplaintHandOver::Gone;
    q->SetSQLText(QStringLiteral(
        "SELECT CURRENT_TIMESTAMP AS CTS,C.COMPLAINT_DATE,C.DIRECT_TO_ID,C.HIGH_CONTROL,(SELECT "
        "MIN(W.MAX_EXECUTE_TERM/DECODE(W.EXECUTE_TERM_UNITS,0,1.000000,24.000000)) FROM OBTAINING_WAYS_VIEW W WHERE "
        "W.COMPLAINT_ID=C.COMPLAINT_ID AND IS_PRINTED=1) AS CORR_MAX_EXECUTE_TERM,(SELECT MIN(W.DOC_DATE) FROM "
        "OBTAINING_WAYS_VIEW W WHERE W.COMPLAINT_ID=C.COMPLAINT_ID) AS CORR_FIRST_REG_DATE,Q.*,AR.*,J.* FROM "
        "RORADOZURO_VIEW C LEFT JOIN (SELECT COUNT(*) AS RESULT,MIN(MAX_EXECUTE_TERM/DECODE(EXECUTE_TERM_UNITS,0,"
        "1.000000,24.000000)) AS Q_MAX_EXECUTE_TERM FROM COMPLAINT_QUESTIONS_VIEW CQ WHERE CQ.COMPLAINT_ID=:ID AND "
        "COMPL_QUESTION_STATE=0) Q ON 1=1 LEFT JOIN COMPL$GETCOMPLAINTACCESSRIGHTS(C.REG_JOURNAL_ID,C.COMPLAINT_ID,"
        "C.COMPLAINT_DATE,C.OBTAIN_TYPE_ID,C.DIRECT_TO_ID) AR ON 1=1 LEFT JOIN SYS$GETREGJOURNALPARAMS(C.REG_JOURNAL_ID) "
        "J ON 1=1 WHERE C.COMPLAINT_ID=:ID"));
    q->ParamByName(QStringLiteral("ID")).SetValue(id);
    q->Open();
    if (IntOf(q, "RESULT") == 0)
        return TComplaintHandOver::NoQuestion;
    if (!(IntOf(q, "ACCESS_RIGHTS") & 32))
        return TComplaintHandOver::NoRight;
    const auto value = [q](const char* name) { return q->FieldByName(QString::fromLatin1(name)).Value(); };
    const auto dateOf = [q](const char* name) {
        TField* f = q->FindField(QString::fromLatin1(name));
        return f && !f->IsNull() ? f->AsDateTime() : TDateTime(0);
    };
    // A term is kept with its fraction: one given in hours, under a day, still counts.
    const auto termOf = [q](const char* name) {
        TField* f = q->FindField(QString::fromLatin1(name));
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    data.HIGH_CONTROL = std::uint8_t(IntOf(q, "HIGH_CONTROL"));
    data.CORR_FIRST_REG_DATE = dateOf("CORR_FIRST_REG_DATE");
    data.COMPLAINT_DATE = dateOf("COMPLAINT_DATE");
    data.FIRST_OFFICIAL_ID.Key = value("DIRECT_TO_ID");
    data.FIRST_OFFICIAL_DATE = dateOf("CTS");
    data.FIRST_OFFICIAL_CREATION_DATE = data.FIRST_OFFICIAL_DATE;
    if (const double term = termOf("Q_MAX_EXECUTE_TERM"); term > 0)
        data.MaxExecuteTerm = term;
    if (const double corr = termOf("CORR_MAX_EXECUTE_TERM"); corr > 0)
        data.MaxExecuteTerm = std::min(corr, data.MaxExecuteTerm);
    ReadRegJournalWorkParams(q, data.RegJournalParams);
    q->Close();
    return TComplaintHandOver::Ready;
}

void StoreComplaintHandOver(TIBQuery& query, const Variant& id, const TBatchQuestionToExecuteData& data)
{
    TIBQuery* q = &query;
    const auto setDate = [q](const char* name, TDateTime d) {
        q->ParamByName(QString::fromLatin1(name)).SetAsDateTimeOrNull(d);
    };
    q->SetSQLText(QStringLiteral(
        "UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1,FIRST_OFFICIAL_ID=:FIRSTOFFICIALID,"
        "FIRST_OFFICIAL_DATE=:FIRSTOFFICIALDATE,FIRST_OFFICIAL_CREATION_DATE=:FIRSTOFFICIALCREATIONDATE,"
        "DESIRED_CONSIDERATION_DATE=:DESIREDCONSIDERATIONDATE WHERE COMPLAINT_ID=:ID AND COMPL_QUESTION_FILLING_PHASE=0"));
    q->ParamByName(QStringLiteral("FIRSTOFFICIALID")).SetValue(data.FIRST_OFFICIAL_ID.Key);
    setDate("FIRSTOFFICIALDATE", data.FIRST_OFFICIAL_DATE);
    setDate("FIRSTOFFICIALCREATIONDATE", data.FIRST_OFFICIAL_CREATION_DATE);
    setDate("DESIREDCONSIDERATIONDATE", data.DESIRED_CONSIDERATION_DATE);
    q->ParamByName(QStringLiteral("ID")).SetValue(id);
    q->ExecSQL();
    q->SetSQLText(QStringLiteral("UPDATE RORADOZURO SET COMPLAINT_STATE=COMPLAINT_STATE WHERE COMPLAINT_ID=:ID"));
    q->ParamByName(QStringLiteral("ID")).SetValue(id);
    q->ExecSQL();
}
