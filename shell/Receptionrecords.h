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
        Visit(a, b, f, NotCompared, &Record::FreeAddressEntry);
        Visit(a, b, f, Compared, &Record::ADD_COMPL_CLASSIFY_ID, &Record::ADD_RECEIVE_INFO, &Record::ADDRESS,
              &Record::ADMIN_UNIT_ID, &Record::ADDRESS_ID, &Record::DECLARANT_CATEGORY_ID, &Record::DECLARANT_COUNT,
              &Record::DECLARANT_NAME, &Record::DECLARANT_SEX, &Record::DECLARANT_SOCIAL_STATUS_ID,
              &Record::DEPARTMENT_INFO_ID, &Record::CITIZEN_PICKUP_ID);
        Visit(a, b, f, NotCompared, &Record::PrerecordFlag);
        Visit(a, b, f, Compared, &Record::COMPLAINT_MODE, &Record::OBTAIN_TYPE_ID, &Record::QUESTIONS_COUNT,
              &Record::RECEPTION_SCHEDULE_ID, &Record::REGISTER_DATE, &Record::REGISTER_NUMBER, &Record::SORT_ORDER);
        Visit(a, b, f, NotCompared, &Record::PRERECORD_STATE);
        Visit(a, b, f, Compared, &Record::TELEPHONE, &Record::COMPLAINT_TYPE);
        Visit(a, b, f, NotCompared, &Record::FirstQuestionId, &Record::ADD_CLASSIFY_REQ);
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
        Visit(a, b, f, Compared, &Record::ADD_CQ_CLASSIFY_ID, &Record::ERRANDS);
        Visit(a, b, f, NotCompared, &Record::QuestionFlag, &Record::Prerecord);
        Visit(a, b, f, Compared, &Record::QUESTION_ID, &Record::COMPL_QUESTION_CONTENT);
        Visit(a, b, f, NotCompared, &Record::ADD_CLASSIFY_REQ);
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
        Visit(a, b, f, Compared, &Record::ADD_CE_INFO, &Record::ERRANDS, &Record::EXECUTIVE_ID);
        Visit(a, b, f, NotCompared, &Record::Question);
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
        Visit(a, b, f, Compared, &Record::EXECUTE_DATE, &Record::TASK_EXECUTIVE_ID, &Record::EXECUTIVE_CLASS,
              &Record::TASK_EXECUTIVE_TYPE, &Record::TASK_PART_INFO, &Record::TASK_PART_PARAMS);
        Visit(a, b, f, NotCompared, &Record::IS_LINKED, &Record::Task);
    }
};
