#include "shell/Receptionrecords.h"

#include "shell/ApplicationSettings.h"

void TPrerecordComplaintData::Clear()
{
    const TPrerecordEditorDefaults defaults = GetApplicationSettings().EditorsSettings.PrerecordEditor;
    FreeAddressEntry = 0;
    ADD_COMPL_CLASSIFY_ID.Clear(true);
    ADD_RECEIVE_INFO.clear();
    ADDRESS.clear();
    ADMIN_UNIT_ID.Clear(true);
    ADDRESS_ID.Clear(true);
    DECLARANT_CATEGORY_ID.Clear(true);
    DECLARANT_NAME.clear();
    DECLARANT_SEX = 2;
    DECLARANT_SOCIAL_STATUS_ID.Clear(true);
    DEPARTMENT_INFO_ID.Clear(true);
    CITIZEN_PICKUP_ID.Clear(true);
    PrerecordFlag = 0;
    COMPLAINT_MODE = defaults.DefComplaintMode;
    OBTAIN_TYPE_ID.Clear(true);
    QUESTIONS_COUNT = 0;
    RECEPTION_SCHEDULE_ID.Clear(true);
    // The fixed registration date when asked for (with its time of day, as it is kept), else
    // today.
    REGISTER_DATE = defaults.DefRegDate != 0 ? defaults.DefRegDateTime : Date();
    REGISTER_NUMBER = 0;
    SORT_ORDER = 0;
    PRERECORD_STATE = 0;
    TELEPHONE.clear();
    COMPLAINT_TYPE = defaults.DefComplaintType;
    DECLARANT_COUNT = COMPLAINT_TYPE + 1;
    FirstQuestionId = 0;
    ADD_CLASSIFY_REQ = 0;
    TBaseIdData::Clear();
}

void TPrerecordQuestionData::Clear()
{
    ADD_CQ_CLASSIFY_ID.Clear(true);
    ERRANDS.clear();
    QuestionFlag = 0;
    Prerecord = nullptr;
    QUESTION_ID.Clear(true);
    COMPL_QUESTION_CONTENT.clear();
    ADD_CLASSIFY_REQ = 0;
    TBaseIdData::Clear();
}

void TPrerecordExecutiveData::Clear()
{
    ADD_CE_INFO.clear();
    ERRANDS.clear();
    EXECUTIVE_ID.Clear(true);
    Question = nullptr;
    TBaseIdData::Clear();
}

void TTaskPartData::Clear()
{
    EXECUTE_DATE = 0;
    TASK_EXECUTIVE_ID.Clear(true);
    EXECUTIVE_CLASS = 0;
    TASK_EXECUTIVE_TYPE = 0;
    TASK_PART_INFO.clear();
    TASK_PART_PARAMS = 0;
    IS_LINKED = 0;
    Task = nullptr;
    TBaseIdData::Clear();
}
