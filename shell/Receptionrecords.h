#pragma once
// The records of the pre-registration of citizens for personal reception (the pre-record, its
// questions, the errands of a question to executives) and of the executives of a task (task
// parts). See shell/Recorddata.h for what every record does.
#include "shell/Editorssettings.h"
#include "shell/Lookupresultdata.h"
#include "shell/Recorddata.h"

#include <cstdint>

class TTaskData;

// A citizen's pre-record for personal reception (PRERECORDED_RORADOZURO); key PRERECORD_ID.
// A new one takes the defaults of the pre-record card's editor settings. ADD_CLASSIFY_REQ tells whether the additional classification is required (from the row, or
// for a new pre-record from the global parameter 'ADDCOMPLCLASSIFYREQ'); with FreeAddressEntry
// the card lets the address be typed freely.
// The registration date of a new pre-record: the fixed setting when asked for, else today.
TDateTime DefaultPrerecordRegisterDate();

class TPrerecordComplaintData : public TRecordData<TPrerecordComplaintData, TBaseIdData> {
public:
    std::uint8_t FreeAddressEntry = 0;
    TTextLUData ADD_COMPL_CLASSIFY_ID;           // ADD_COMPL_CLASSIFY_NAME
    QString ADD_RECEIVE_INFO;
    QString ADDRESS;
    TTextLUData ADMIN_UNIT_ID;                   // ADMIN_UNIT_NAME
    TAddressLUData ADDRESS_ID;                   // BASE_ADDRESS, BASE_ADMIN_UNIT_ID / _NAME
    TVariantLookUpData DECLARANT_CATEGORY_ID{4}; // 1: CATEGORY_FULL_NAME
    std::int32_t DECLARANT_COUNT = CurrentEditorsSettings().PrerecordEditor.DefComplaintType + 1;
    QString DECLARANT_NAME;
    std::int32_t DECLARANT_SEX = 2;
    TVariantLookUpData DECLARANT_SOCIAL_STATUS_ID{1}; // SOCIAL_STATUS_NAME
    TVariantLookUpData DEPARTMENT_INFO_ID{1};
    TCitizenPickUpLUData CITIZEN_PICKUP_ID;      // Text SHORTNAME, Number WHAT_CONSIDER
    std::uint8_t PrerecordFlag = 0;
    std::int32_t COMPLAINT_MODE = CurrentEditorsSettings().PrerecordEditor.DefComplaintMode;
    TVariantLookUpData OBTAIN_TYPE_ID{3};        // 1: OBTAIN_TYPE_NAME, 2: COMPLAINT_KINDS
    std::int32_t QUESTIONS_COUNT = 0;
    TVariantLookUpData RECEPTION_SCHEDULE_ID{1}; // RECEPTION_DATE_STR
    TDateTime REGISTER_DATE = DefaultPrerecordRegisterDate();
    std::int32_t REGISTER_NUMBER = 0;
    std::int32_t SORT_ORDER = 0;
    std::int32_t PRERECORD_STATE = 0;
    QString TELEPHONE;
    std::int32_t COMPLAINT_TYPE = CurrentEditorsSettings().PrerecordEditor.DefComplaintType;
    std::int32_t FirstQuestionId = 0;            // the pre-recorded question focused in the register
    std::int32_t ADD_CLASSIFY_REQ = 0;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.FreeAddressEntry, b.FreeAddressEntry, NotCompared);
        f(a.ADD_COMPL_CLASSIFY_ID, b.ADD_COMPL_CLASSIFY_ID, Compared);
        f(a.ADD_RECEIVE_INFO, b.ADD_RECEIVE_INFO, Compared);
        f(a.ADDRESS, b.ADDRESS, Compared);
        f(a.ADMIN_UNIT_ID, b.ADMIN_UNIT_ID, Compared);
        f(a.ADDRESS_ID, b.ADDRESS_ID, Compared);
        f(a.DECLARANT_CATEGORY_ID, b.DECLARANT_CATEGORY_ID, Compared);
        f(a.DECLARANT_COUNT, b.DECLARANT_COUNT, Compared);
        f(a.DECLARANT_NAME, b.DECLARANT_NAME, Compared);
        f(a.DECLARANT_SEX, b.DECLARANT_SEX, Compared);
        f(a.DECLARANT_SOCIAL_STATUS_ID, b.DECLARANT_SOCIAL_STATUS_ID, Compared);
        f(a.DEPARTMENT_INFO_ID, b.DEPARTMENT_INFO_ID, Compared);
        f(a.CITIZEN_PICKUP_ID, b.CITIZEN_PICKUP_ID, Compared);
        f(a.PrerecordFlag, b.PrerecordFlag, NotCompared);
        f(a.COMPLAINT_MODE, b.COMPLAINT_MODE, Compared);
        f(a.OBTAIN_TYPE_ID, b.OBTAIN_TYPE_ID, Compared);
        f(a.QUESTIONS_COUNT, b.QUESTIONS_COUNT, Compared);
        f(a.RECEPTION_SCHEDULE_ID, b.RECEPTION_SCHEDULE_ID, Compared);
        f(a.REGISTER_DATE, b.REGISTER_DATE, Compared);
        f(a.REGISTER_NUMBER, b.REGISTER_NUMBER, Compared);
        f(a.SORT_ORDER, b.SORT_ORDER, Compared);
        f(a.PRERECORD_STATE, b.PRERECORD_STATE, NotCompared);
        f(a.TELEPHONE, b.TELEPHONE, Compared);
        f(a.COMPLAINT_TYPE, b.COMPLAINT_TYPE, Compared);
        f(a.FirstQuestionId, b.FirstQuestionId, NotCompared);
        f(a.ADD_CLASSIFY_REQ, b.ADD_CLASSIFY_REQ, NotCompared);
    }
};

// A pre-recorded question (PRERECORDED_QUESTIONS); ADD_CLASSIFY_REQ from 'ADDCQCLASSIFYREQ'
// for a new question.
class TPrerecordQuestionData : public TRecordData<TPrerecordQuestionData, TBaseIdData> {
public:
    TVariantLookUpData ADD_CQ_CLASSIFY_ID{1};    // parameter ADDCLASSIFYID; ADD_CQ_CLASSIFY_NAME
    QString ERRANDS;
    std::uint8_t QuestionFlag = 0;
    TPrerecordComplaintData* Prerecord = nullptr; // the owning pre-record, not owned
    TVariantLookUpData QUESTION_ID{3};           // 0: QUESTION_CODE, 1: QUESTION_CONTENT
    QString COMPL_QUESTION_CONTENT;              // parameter CONTENT
    std::int32_t ADD_CLASSIFY_REQ = 0;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.ADD_CQ_CLASSIFY_ID, b.ADD_CQ_CLASSIFY_ID, Compared);
        f(a.ERRANDS, b.ERRANDS, Compared);
        f(a.QuestionFlag, b.QuestionFlag, NotCompared);
        f(a.Prerecord, b.Prerecord, NotCompared);
        f(a.QUESTION_ID, b.QUESTION_ID, Compared);
        f(a.COMPL_QUESTION_CONTENT, b.COMPL_QUESTION_CONTENT, Compared);
        f(a.ADD_CLASSIFY_REQ, b.ADD_CLASSIFY_REQ, NotCompared);
    }
};

// An errand of a pre-recorded question to an executive (PRERECORDED_ERRANDS); key
// PRERECORDED_ERRAND_ID.
class TPrerecordExecutiveData : public TRecordData<TPrerecordExecutiveData, TBaseIdData> {
public:
    QString ADD_CE_INFO;                         // parameter ADDINFO
    QString ERRANDS;
    TTextLUData EXECUTIVE_ID;                    // EXECUTIVE_NAME
    TPrerecordQuestionData* Question = nullptr;  // the owning question, not owned

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.ADD_CE_INFO, b.ADD_CE_INFO, Compared);
        f(a.ERRANDS, b.ERRANDS, Compared);
        f(a.EXECUTIVE_ID, b.EXECUTIVE_ID, Compared);
        f(a.Question, b.Question, NotCompared);
    }
};

// One executive of a task (TASK_PARTS, COMPL$INSTASKPART); key TASKPARTID. A new executive of
// the task card gets TASK_EXECUTIVE_TYPE 1.
class TTaskPartData : public TRecordData<TTaskPartData, TBaseIdData> {
public:
    TDateTime EXECUTE_DATE = 0;
    TVariantLookUpData TASK_EXECUTIVE_ID{1};     // TASK_EXECUTIVE_NAME
    std::int32_t EXECUTIVE_CLASS = 0;
    std::int32_t TASK_EXECUTIVE_TYPE = 0;
    QString TASK_PART_INFO;
    std::int32_t TASK_PART_PARAMS = 0;
    std::uint8_t IS_LINKED = 0;
    TTaskData* Task = nullptr;                   // the task card's task, not owned

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.EXECUTE_DATE, b.EXECUTE_DATE, Compared);
        f(a.TASK_EXECUTIVE_ID, b.TASK_EXECUTIVE_ID, Compared);
        f(a.EXECUTIVE_CLASS, b.EXECUTIVE_CLASS, Compared);
        f(a.TASK_EXECUTIVE_TYPE, b.TASK_EXECUTIVE_TYPE, Compared);
        f(a.TASK_PART_INFO, b.TASK_PART_INFO, Compared);
        f(a.TASK_PART_PARAMS, b.TASK_PART_PARAMS, Compared);
        f(a.IS_LINKED, b.IS_LINKED, NotCompared);
        f(a.Task, b.Task, NotCompared);
    }
};
