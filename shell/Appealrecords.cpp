#include "shell/Appealrecords.h"

TDateTime DefaultRegistrationDateTime(std::int32_t useFixedDate, std::int32_t useFixedTime, TDateTime fixed)
{
    return DefaultRegistrationDateTime(useFixedDate, useFixedTime, fixed, Now());
}

TDateTime DefaultRegistrationDateTime(std::int32_t useFixedDate, std::int32_t useFixedTime, TDateTime fixed,
                                      TDateTime now)
{
    const TDateTime date = useFixedDate != 0 ? Trunc(fixed) : Trunc(now);
    const TDateTime time = useFixedTime != 0 ? Frac(fixed) : Frac(now);
    return date + time;
}

// ---- TComplaintData ----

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

// ---- TBatchQuestionCloseData ----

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

