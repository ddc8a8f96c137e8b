#include "shell/Appealrecords.h"

#include "shell/ApplicationSettings.h"

TDateTime DefaultRegistrationDateTime(std::int32_t useFixedDate, std::int32_t useFixedTime, TDateTime fixed)
{
    const TDateTime now = Now();
    const TDateTime date = useFixedDate != 0 ? Trunc(fixed) : Trunc(now);
    const TDateTime time = useFixedTime != 0 ? Frac(fixed) : Frac(now);
    return date + time;
}

// ---- TSimpleDocEditData ----

void TSimpleDocEditData::Clear()
{
    ACCESS_RIGHTS = -1;
    Action.reset();
    QuestionId.Clear(true);
    RefreshMode = 0;
    RegJournal.Clear(true);
    TBaseIdData::Clear();
}

// ---- TComplaintData ----

void TComplaintData::Clear()
{
    RegJournalParams.Clear();
    const TComplaintEditorDefaults defaults = GetApplicationSettings().EditorsSettings.ComplaintEditor;

    ADD_COMPL_CLASSIFY_ID.Clear(true);
    ADD_RECEIVE_INFO.clear();
    ADDRESS.clear();
    ADMIN_UNIT_ID.Clear(true);
    ADDRESS_ID.Clear(true);
    DECLARANT_CATEGORY_ID.Clear(true);
    DECLARANT_NAME.clear();
    DECLARANT_SOCIAL_STATUS_ID.Clear(true);
    FIRST_OFFICIAL_ID.Clear(true);
    CORR_DOC_NAME.clear();
    COMPLAINT_NOTE.clear();
    OBTAIN_TYPE_ID.Clear(true);
    TELEPHONE.clear();
    AFFAIR_PAGES_COUNT = 0;
    DECLARANT_SEX = 2;
    CORR_MAX_EXECUTE_TERM = 0;
    CORR_FIRST_REG_DATE = 0;
    CORR_LAST_REG_DATE = 0;

    COMPLAINT_DATE = DefaultRegistrationDateTime(defaults.DefRegDate, defaults.DefRegTime, defaults.DefRegDateTime);

    COMPLAINT_TALLY_NUM = 0;
    COMPLAINT_NUM = 0;
    AuxValue = 0;
    QUESTIONS_BY_CARD = 3;
    IS_COMPLITE_RECORD = 0;
    HIGH_CONTROL = 0;
    COMPLAINT_KIND = defaults.DefComplaintKind;
    COMPLAINT_MODE = defaults.DefComplaintMode;
    HIGHER_ORG_COUNT = 0;

    COMPL_STORAGE_TERM = defaults.DefStorageTerm;
    COMPLAINT_TYPE = defaults.DefComplaintType;
    DECLARANT_COUNT = defaults.DefComplaintType + 1;
    FirstQuestionId = 0;
    CREATION_DATE = Now();
    HasProcessedQuestions = 0;
    ACCESS_RIGHTS = RegJournalParams.FMainAccessRights;
    TBaseIdData::Clear();
}

void TComplaintData::SetHighControl(std::uint8_t flag)
{
    if (flag != HIGH_CONTROL)
        HIGH_CONTROL = (flag != 0 && HIGHER_ORG_COUNT > 0) ? 1 : 0;
}

void TComplaintData::SetHigherOrgCount(std::int32_t count)
{
    if (count == HIGHER_ORG_COUNT)
        return;
    HIGHER_ORG_COUNT = count;
    if (count == 0) {
        HIGH_CONTROL = 0;
        CORR_DOC_NAME.clear();
    }
}

// ---- TComplQuestionData ----

void TComplQuestionData::Clear()
{
    const std::uint8_t validity = GetApplicationSettings().EditorsSettings.ComplQuestionsEditor.DefValidity;
    ADD_CQ_CLASSIFY_ID.Clear(true);
    AC_CLOSE_DATE = 0;
    Complaint = nullptr;
    COMPL_QUESTION_FILLING_PHASE = 0;
    MAIN_CONSIDERATION_RESULT_ID.Clear(true);
    AC_CONSIDERATION_RESULT_ID.Clear(true);
    MAIN_CONSIDERATION_CONTENT.clear();
    AC_CONSIDERATION_CONTENT.clear();
    MAIN_COMPL_CONTROL_TYPE_ID.Clear(true);
    AC_COMPL_CONTROL_TYPE_ID.Clear(true);
    DIRECTLY_BY_PERSONAL_RECEPTION = 0;
    DESIRED_CONSIDERATION_DATE = 0;
    FIRST_COMPLAINT_ID.Clear(true);
    FIRST_OFFICIAL_ID.Clear(true);
    FIRST_OFFICIAL_DATE = 0;
    FIRST_OFFICIAL_CREATION_DATE = 0;
    MAIN_HIGH_ORG_SEND_DATE = 0;
    AC_HIGH_ORG_SEND_DATE = 0;
    QUESTION_ID.Clear(true);
    COMPL_QUESTION_CONTENT.clear();
    MAIN_CLOSE_DATE = 0;
    REPEATEDLY = 0;
    SELF_CONTROL = 1;
    MAIN_VALIDITY = validity;
    AC_VALIDITY = validity;
    TBaseIdData::Clear();
}

void TComplQuestionData::SetComplaint(TComplaintData* complaint)
{
    if (complaint == Complaint)
        return;
    Complaint = complaint;
    if (!Complaint)
        return;
    SELF_CONTROL = (SELF_CONTROL != 0 || Complaint->HIGH_CONTROL != 0) ? 1 : 0;
    if (Complaint->COMPLAINT_KIND != 0)
        DIRECTLY_BY_PERSONAL_RECEPTION = 0;
}

void TComplQuestionData::SetSelfControl(std::uint8_t flag)
{
    SELF_CONTROL = (Complaint && Complaint->HIGH_CONTROL != 0) ? 1 : flag;
}

void TComplQuestionData::SetDirectlyByPersonalReception(std::uint8_t flag)
{
    DIRECTLY_BY_PERSONAL_RECEPTION = Complaint ? ((flag != 0 && Complaint->COMPLAINT_KIND == 0) ? 1 : 0) : flag;
}

// ---- TBatchQuestionToExecuteData ----

void TBatchQuestionToExecuteData::Clear()
{
    DESIRED_CONSIDERATION_DATE = 0;
    FIRST_OFFICIAL_ID.Clear(true);
    const TDateTime now = Now();
    FIRST_OFFICIAL_DATE = now;
    FIRST_OFFICIAL_CREATION_DATE = now;
    CORR_FIRST_REG_DATE = 0;
    HIGH_CONTROL = 0;
    MaxExecuteTerm = 30.0;
    COMPLAINT_DATE = 0;
    RegJournalParams.Clear();
    TBaseIdData::Clear();
}

// ---- TBatchQuestionCloseData ----

void TBatchQuestionCloseData::Clear()
{
    Complaint = nullptr;
    CONSIDERATION_RESULT_ID.Clear(true);
    COMPL_CONTROL_TYPE_ID.Clear(true);
    CLOSE_DATE = 0;
    HIGH_ORG_SEND_DATE = 0;
    VALIDITY = GetApplicationSettings().EditorsSettings.ComplQuestionsEditor.DefValidity;
    DIRECTLY_BY_PERSONAL_RECEPTION = 0;
    TBaseIdData::Clear();
}

void TBatchQuestionCloseData::SetComplaint(TComplaintData* complaint)
{
    if (complaint == Complaint)
        return;
    Complaint = complaint;
    if (Complaint && Complaint->COMPLAINT_KIND != 0)
        DIRECTLY_BY_PERSONAL_RECEPTION = 0;
}

void TBatchQuestionCloseData::SetDirectlyByPersonalReception(std::uint8_t flag)
{
    DIRECTLY_BY_PERSONAL_RECEPTION = Complaint ? ((flag != 0 && Complaint->COMPLAINT_KIND == 0) ? 1 : 0) : flag;
}

// ---- TObtainingWayData ----

void TObtainingWayData::Clear()
{
    ADD_OBTAIN_INFO.clear();
    CORR_ADDRESS.clear();
    COMPLAINT_ID = 0;
    CORR_ID.Clear(true);
    CORR_ID.SetValue(5, 1);
    CORR_DOC_DATE = 0;
    CORR_DOC_NUM.clear();
    DIRECTLY = 0;
    INCOMING_DOC_ID = 0;
    TBaseIdData::Clear();
}
