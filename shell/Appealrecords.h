#pragma once
// The records of the appeals: the edit request a register hands to a document card, the appeal,
// its question, the hand-over and the closing of several questions at once, and the way an
// appeal or incoming document was obtained. Several defaults come from the editor settings of
// the application settings, read when the record is cleared. See shell/Recorddata.h for what
// every record does.
#include "framework/forms/DBExtActions.h"
#include "shell/Editorssettings.h"
#include "shell/Lookupresultdata.h"
#include "shell/Recorddata.h"
#include "shell/Regjournalworkparams.h"

#include <cstdint>
#include <optional>

// What the appeals and incoming-documents registers hand to their card; the key is the id of
// the document to open (Empty for a new one). The card answers in RefreshMode: 1 a new record
// was stored, 2 an edited one, 0 nothing; -1 the card refused the record after a message, -2 the
// record was deleted by another user, -3 the user may not view it.
class TSimpleDocEditData : public TRecordData<TSimpleDocEditData, TBaseIdData> {
public:
    std::int64_t ACCESS_RIGHTS = -1;     // the row's rights, sign-extended
    std::optional<TDBActionClass> Action;  // the record action that opened the card
    TVariantLookUpData QuestionId{1};    // the question the card shows first
    std::int32_t RefreshMode = 0;
    TVariantLookUpData RegJournal{1};    // the journal chosen in the register

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.ACCESS_RIGHTS, b.ACCESS_RIGHTS, Compared);
        f(a.Action, b.Action, Compared);
        f(a.QuestionId, b.QuestionId, Compared);
        f(a.RefreshMode, b.RefreshMode, Compared);
        f(a.RegJournal, b.RegJournal, Compared);
    }
};

// The registration date and time of a new record from the card's settings: the date of the
// fixed value when useFixedDate, else today; its time when useFixedTime, else the current time
// (the local one, or the server's time a card read).
TDateTime DefaultRegistrationDateTime(std::int32_t useFixedDate, std::int32_t useFixedTime, TDateTime fixed);
TDateTime DefaultRegistrationDateTime(std::int32_t useFixedDate, std::int32_t useFixedTime, TDateTime fixed,
                                      TDateTime now);

// An appeal (RORADOZURO, loaded from COMPL$GETFULLCOMPLAINTINFO, inserted with
// COMPL$INSCOMPLAINT); the appeal card's working copy. A new one takes the defaults of the
// appeal card's editor settings.
class TComplaintData : public TRecordData<TComplaintData, TBaseIdData> {
public:
    TVariantLookUpData ADD_COMPL_CLASSIFY_ID{1};  // ADD_COMPL_CLASSIFY_NAME
    QString ADD_RECEIVE_INFO;
    QString ADDRESS;                             // the declarant's address as typed
    TVariantLookUpData ADMIN_UNIT_ID{1};
    std::int32_t AFFAIR_PAGES_COUNT = 0;
    TAddressLUData ADDRESS_ID;                   // BASE_ADDRESS, BASE_ADMIN_UNIT_ID / _NAME
    double CORR_MAX_EXECUTE_TERM = 0;            // days
    TVariantLookUpData DECLARANT_CATEGORY_ID{4}; // 1: DECLARANT_CATEGORY_FULL_NAME
    std::int32_t DECLARANT_COUNT = CurrentEditorsSettings().ComplaintEditor.DefComplaintType + 1;
    QString DECLARANT_NAME;
    std::int32_t DECLARANT_SEX = 2;              // 0 male, 1 female, 2 not defined
    TVariantLookUpData DECLARANT_SOCIAL_STATUS_ID{1};
    TVariantLookUpData FIRST_OFFICIAL_ID{3};     // 0: FIRST_OFFICIAL_NAME, 2: WHAT_CONSIDER
    TDateTime CORR_FIRST_REG_DATE = 0;
    std::uint8_t HIGH_CONTROL = 0;               // change through SetHighControl
    QString CORR_DOC_NAME;
    std::uint8_t IS_COMPLITE_RECORD = 0;
    // 0 "Усне", 1 "Письмове", 2 "Телеграма".
    std::int32_t COMPLAINT_KIND = CurrentEditorsSettings().ComplaintEditor.DefComplaintKind;
    TDateTime CORR_LAST_REG_DATE = 0;
    // 0 "Пропозиція", 1 "Заява", 2 "Скарга", 3 "Запит".
    std::int32_t COMPLAINT_MODE = CurrentEditorsSettings().ComplaintEditor.DefComplaintMode;
    QString COMPLAINT_NOTE;
    std::int32_t COMPLAINT_NUM = 0;
    TVariantLookUpData OBTAIN_TYPE_ID{3};        // 1: OBTAIN_TYPE_NAME, 2: COMPLAINT_KINDS
    std::int32_t HIGHER_ORG_COUNT = 0;           // change through SetHigherOrgCount
    std::int32_t AuxValue = 0;
    std::int32_t QUESTIONS_BY_CARD = 3;
    // The registration date and time, from the fixed setting or from now, part by part.
    TDateTime COMPLAINT_DATE = DefaultRegistrationDateTime(CurrentEditorsSettings().ComplaintEditor.DefRegDate,
                                                           CurrentEditorsSettings().ComplaintEditor.DefRegTime,
                                                           CurrentEditorsSettings().ComplaintEditor.DefRegDateTime);
    TRegJournalWorkParams RegJournalParams;
    std::int32_t COMPL_STORAGE_TERM = CurrentEditorsSettings().ComplaintEditor.DefStorageTerm;
    QString TELEPHONE;
    std::int32_t COMPLAINT_TALLY_NUM = 0;
    // 0 "Індивідуальне", 1 "Колективне".
    std::int32_t COMPLAINT_TYPE = CurrentEditorsSettings().ComplaintEditor.DefComplaintType;
    TDateTime CREATION_DATE = Now();
    std::int32_t FirstQuestionId = 0;            // the question the card shows first
    std::uint8_t HasProcessedQuestions = 0;
    // The user's effective rights on the appeal; the cleared journal's main rights.
    std::uint32_t ACCESS_RIGHTS = 0;

    // An appeal without higher organisations is never under higher control.
    void SetHighControl(std::uint8_t flag);
    // A count of 0 also ends the higher control and forgets the correspondent's document.
    void SetHigherOrgCount(std::int32_t count);

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.ADD_COMPL_CLASSIFY_ID, b.ADD_COMPL_CLASSIFY_ID, Compared);
        f(a.ADD_RECEIVE_INFO, b.ADD_RECEIVE_INFO, Compared);
        f(a.ADDRESS, b.ADDRESS, Compared);
        f(a.ADMIN_UNIT_ID, b.ADMIN_UNIT_ID, Compared);
        f(a.AFFAIR_PAGES_COUNT, b.AFFAIR_PAGES_COUNT, Compared);
        f(a.ADDRESS_ID, b.ADDRESS_ID, Compared);
        f(a.CORR_MAX_EXECUTE_TERM, b.CORR_MAX_EXECUTE_TERM, NotCompared);
        f(a.DECLARANT_CATEGORY_ID, b.DECLARANT_CATEGORY_ID, Compared);
        f(a.DECLARANT_COUNT, b.DECLARANT_COUNT, Compared);
        f(a.DECLARANT_NAME, b.DECLARANT_NAME, Compared);
        f(a.DECLARANT_SEX, b.DECLARANT_SEX, Compared);
        f(a.DECLARANT_SOCIAL_STATUS_ID, b.DECLARANT_SOCIAL_STATUS_ID, Compared);
        f(a.FIRST_OFFICIAL_ID, b.FIRST_OFFICIAL_ID, Compared);
        f(a.CORR_FIRST_REG_DATE, b.CORR_FIRST_REG_DATE, Compared);
        f(a.HIGH_CONTROL, b.HIGH_CONTROL, Compared);
        f(a.CORR_DOC_NAME, b.CORR_DOC_NAME, NotCompared);
        f(a.IS_COMPLITE_RECORD, b.IS_COMPLITE_RECORD, NotCompared);
        f(a.COMPLAINT_KIND, b.COMPLAINT_KIND, Compared);
        f(a.CORR_LAST_REG_DATE, b.CORR_LAST_REG_DATE, Compared);
        f(a.COMPLAINT_MODE, b.COMPLAINT_MODE, Compared);
        f(a.COMPLAINT_NOTE, b.COMPLAINT_NOTE, Compared);
        f(a.COMPLAINT_NUM, b.COMPLAINT_NUM, Compared);
        f(a.OBTAIN_TYPE_ID, b.OBTAIN_TYPE_ID, Compared);
        f(a.HIGHER_ORG_COUNT, b.HIGHER_ORG_COUNT, Compared);
        f(a.AuxValue, b.AuxValue, Compared);
        f(a.QUESTIONS_BY_CARD, b.QUESTIONS_BY_CARD, Compared);
        f(a.COMPLAINT_DATE, b.COMPLAINT_DATE, Compared);
        f(a.RegJournalParams, b.RegJournalParams, NotCompared);
        f(a.COMPL_STORAGE_TERM, b.COMPL_STORAGE_TERM, Compared);
        f(a.TELEPHONE, b.TELEPHONE, Compared);
        f(a.COMPLAINT_TALLY_NUM, b.COMPLAINT_TALLY_NUM, Compared);
        f(a.COMPLAINT_TYPE, b.COMPLAINT_TYPE, Compared);
        f(a.CREATION_DATE, b.CREATION_DATE, NotCompared);
        f(a.FirstQuestionId, b.FirstQuestionId, NotCompared);
        f(a.HasProcessedQuestions, b.HasProcessedQuestions, NotCompared);
        f(a.ACCESS_RIGHTS, b.ACCESS_RIGHTS, NotCompared);
    }
};

// A question of an appeal (COMPLAINT_QUESTIONS, COMPL$INSCOMPLQUESTION). MAIN_ members are the
// main consideration, AC_ members the additional control. Complaint is the appeal card's own
// record, never a copy; link it with SetComplaint before anything else.
class TComplQuestionData : public TRecordData<TComplQuestionData, TBaseIdData> {
public:
    TVariantLookUpData ADD_CQ_CLASSIFY_ID{1};    // ADD_CQ_CLASSIFY_NAME
    TDateTime AC_CLOSE_DATE = 0;
    TComplaintData* Complaint = nullptr;         // not owned
    std::int32_t COMPL_QUESTION_FILLING_PHASE = 0;
    TVariantLookUpData MAIN_CONSIDERATION_RESULT_ID{1};
    TVariantLookUpData AC_CONSIDERATION_RESULT_ID{1};
    QString MAIN_CONSIDERATION_CONTENT;
    QString AC_CONSIDERATION_CONTENT;
    TVariantLookUpData MAIN_COMPL_CONTROL_TYPE_ID{1};
    TVariantLookUpData AC_COMPL_CONTROL_TYPE_ID{1};
    std::uint8_t DIRECTLY_BY_PERSONAL_RECEPTION = 0;
    TDateTime DESIRED_CONSIDERATION_DATE = 0;
    TVariantLookUpData FIRST_COMPLAINT_ID{1};    // FIRST_COMPLAINT_INDEX
    TVariantLookUpData FIRST_OFFICIAL_ID{1};     // FIRST_OFFICIAL_NAME
    TDateTime FIRST_OFFICIAL_DATE = 0;
    TDateTime FIRST_OFFICIAL_CREATION_DATE = 0;
    TDateTime MAIN_HIGH_ORG_SEND_DATE = 0;
    TDateTime AC_HIGH_ORG_SEND_DATE = 0;
    // 0: QUESTION_CODE, 1: QUESTION_CONTENT, 2: the handbook question's maximum term in days.
    TVariantLookUpData QUESTION_ID{3};
    QString COMPL_QUESTION_CONTENT;
    TDateTime MAIN_CLOSE_DATE = 0;
    std::int32_t REPEATEDLY = 0;
    std::uint8_t SELF_CONTROL = 1;
    std::uint8_t MAIN_VALIDITY = CurrentEditorsSettings().ComplQuestionsEditor.DefValidity;
    std::uint8_t AC_VALIDITY = CurrentEditorsSettings().ComplQuestionsEditor.DefValidity;

    // With an appeal: under the appeal's higher control the question is under self-control too,
    // and only an oral appeal keeps the question's direct personal reception.
    void SetComplaint(TComplaintData* complaint);
    // 1 whenever the linked appeal is under higher control.
    void SetSelfControl(std::uint8_t flag);
    // With a linked appeal only for an oral one.
    void SetDirectlyByPersonalReception(std::uint8_t flag);

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.ADD_CQ_CLASSIFY_ID, b.ADD_CQ_CLASSIFY_ID, Compared);
        f(a.AC_CLOSE_DATE, b.AC_CLOSE_DATE, Compared);
        f(a.Complaint, b.Complaint, NotCompared);
        f(a.COMPL_QUESTION_FILLING_PHASE, b.COMPL_QUESTION_FILLING_PHASE, Compared);
        f(a.MAIN_CONSIDERATION_RESULT_ID, b.MAIN_CONSIDERATION_RESULT_ID, Compared);
        f(a.AC_CONSIDERATION_RESULT_ID, b.AC_CONSIDERATION_RESULT_ID, Compared);
        f(a.MAIN_CONSIDERATION_CONTENT, b.MAIN_CONSIDERATION_CONTENT, Compared);
        f(a.AC_CONSIDERATION_CONTENT, b.AC_CONSIDERATION_CONTENT, Compared);
        f(a.MAIN_COMPL_CONTROL_TYPE_ID, b.MAIN_COMPL_CONTROL_TYPE_ID, Compared);
        f(a.AC_COMPL_CONTROL_TYPE_ID, b.AC_COMPL_CONTROL_TYPE_ID, Compared);
        f(a.DIRECTLY_BY_PERSONAL_RECEPTION, b.DIRECTLY_BY_PERSONAL_RECEPTION, Compared);
        f(a.DESIRED_CONSIDERATION_DATE, b.DESIRED_CONSIDERATION_DATE, Compared);
        f(a.FIRST_COMPLAINT_ID, b.FIRST_COMPLAINT_ID, Compared);
        f(a.FIRST_OFFICIAL_ID, b.FIRST_OFFICIAL_ID, Compared);
        f(a.FIRST_OFFICIAL_DATE, b.FIRST_OFFICIAL_DATE, Compared);
        f(a.FIRST_OFFICIAL_CREATION_DATE, b.FIRST_OFFICIAL_CREATION_DATE, Compared);
        f(a.MAIN_HIGH_ORG_SEND_DATE, b.MAIN_HIGH_ORG_SEND_DATE, Compared);
        f(a.AC_HIGH_ORG_SEND_DATE, b.AC_HIGH_ORG_SEND_DATE, Compared);
        f(a.QUESTION_ID, b.QUESTION_ID, Compared);
        f(a.COMPL_QUESTION_CONTENT, b.COMPL_QUESTION_CONTENT, Compared);
        f(a.MAIN_CLOSE_DATE, b.MAIN_CLOSE_DATE, Compared);
        f(a.REPEATEDLY, b.REPEATEDLY, Compared);
        f(a.SELF_CONTROL, b.SELF_CONTROL, Compared);
        f(a.MAIN_VALIDITY, b.MAIN_VALIDITY, Compared);
        f(a.AC_VALIDITY, b.AC_VALIDITY, Compared);
    }
};

// Handing the questions of one or more appeals over to execution at once.
class TBatchQuestionToExecuteData : public TRecordData<TBatchQuestionToExecuteData, TBaseIdData> {
public:
    TDateTime DESIRED_CONSIDERATION_DATE = 0;
    TVariantLookUpData FIRST_OFFICIAL_ID{1};
    TDateTime FIRST_OFFICIAL_DATE = Now();
    TDateTime FIRST_OFFICIAL_CREATION_DATE = FIRST_OFFICIAL_DATE; // the same reading of the clock
    TDateTime CORR_FIRST_REG_DATE = 0;
    std::uint8_t HIGH_CONTROL = 0;
    double MaxExecuteTerm = 30.0;                // days
    TDateTime COMPLAINT_DATE = 0;
    TRegJournalWorkParams RegJournalParams;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.DESIRED_CONSIDERATION_DATE, b.DESIRED_CONSIDERATION_DATE, Compared);
        f(a.FIRST_OFFICIAL_ID, b.FIRST_OFFICIAL_ID, Compared);
        f(a.FIRST_OFFICIAL_DATE, b.FIRST_OFFICIAL_DATE, Compared);
        f(a.FIRST_OFFICIAL_CREATION_DATE, b.FIRST_OFFICIAL_CREATION_DATE, Compared);
        f(a.CORR_FIRST_REG_DATE, b.CORR_FIRST_REG_DATE, NotCompared);
        f(a.HIGH_CONTROL, b.HIGH_CONTROL, NotCompared);
        f(a.MaxExecuteTerm, b.MaxExecuteTerm, NotCompared);
        f(a.COMPLAINT_DATE, b.COMPLAINT_DATE, NotCompared);
        f(a.RegJournalParams, b.RegJournalParams, NotCompared);
    }
};

// One consideration result given to all questions of an appeal at once.
class TBatchQuestionCloseData : public TRecordData<TBatchQuestionCloseData, TBaseIdData> {
public:
    TComplaintData* Complaint = nullptr;         // not owned
    TVariantLookUpData CONSIDERATION_RESULT_ID{1}; // CONSIDERATION_RESULT_NAME
    TVariantLookUpData COMPL_CONTROL_TYPE_ID{1};   // COMPL_CONTROL_TYPE_NAME
    TDateTime CLOSE_DATE = 0;                    // the answer given
    TDateTime HIGH_ORG_SEND_DATE = 0;            // sent to the higher organisation
    TDateTime EXECUTE_DATE = 0;                  // the appeal's hand-over for execution, read only
    std::uint8_t VALIDITY = CurrentEditorsSettings().ComplQuestionsEditor.DefValidity;
    std::uint8_t DIRECTLY_BY_PERSONAL_RECEPTION = 0;

    // With an appeal, only an oral one keeps the direct personal reception.
    void SetComplaint(TComplaintData* complaint);
    void SetDirectlyByPersonalReception(std::uint8_t flag);

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.Complaint, b.Complaint, NotCompared);
        f(a.CONSIDERATION_RESULT_ID, b.CONSIDERATION_RESULT_ID, Compared);
        f(a.COMPL_CONTROL_TYPE_ID, b.COMPL_CONTROL_TYPE_ID, Compared);
        f(a.CLOSE_DATE, b.CLOSE_DATE, Compared);
        f(a.HIGH_ORG_SEND_DATE, b.HIGH_ORG_SEND_DATE, Compared);
        f(a.EXECUTE_DATE, b.EXECUTE_DATE, NotCompared);
        f(a.VALIDITY, b.VALIDITY, Compared);
        f(a.DIRECTLY_BY_PERSONAL_RECEPTION, b.DIRECTLY_BY_PERSONAL_RECEPTION, Compared);
    }
};

// How an appeal or an incoming document was obtained (OBTAINING_WAYS, COMPL$INSOBTAININGWAY).
class TObtainingWayData : public TRecordData<TObtainingWayData, TBaseIdData> {
public:
    QString ADD_OBTAIN_INFO;
    QString CORR_ADDRESS;
    std::int32_t COMPLAINT_ID = 0;               // the owning appeal, 0 none
    TVariantLookUpData CORR_ID{6};               // 0: CORR_NAME; 5 is 1 when cleared
    TDateTime CORR_DOC_DATE = 0;
    QString CORR_DOC_NUM;
    std::uint8_t DIRECTLY = 0;
    std::int32_t INCOMING_DOC_ID = 0;            // the owning incoming document, 0 none

    TObtainingWayData() { CORR_ID.SetValue(5, 1); }

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.ADD_OBTAIN_INFO, b.ADD_OBTAIN_INFO, Compared);
        f(a.CORR_ADDRESS, b.CORR_ADDRESS, Compared);
        f(a.COMPLAINT_ID, b.COMPLAINT_ID, NotCompared);
        f(a.CORR_ID, b.CORR_ID, Compared);
        f(a.CORR_DOC_DATE, b.CORR_DOC_DATE, Compared);
        f(a.CORR_DOC_NUM, b.CORR_DOC_NUM, Compared);
        f(a.DIRECTLY, b.DIRECTLY, Compared);
        f(a.INCOMING_DOC_ID, b.INCOMING_DOC_ID, NotCompared);
    }
};
