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

// The bits of a document's rights word that let its card change anything of it (the document
// before and after the hand-over, the hand-over, tasks, control and closing): a card whose user
// holds none of them may only be looked at, and stores nothing.
inline constexpr std::uint32_t kDocumentChangeRights = 0x7E6;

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
        Visit(a, b, f, Compared, &Record::ACCESS_RIGHTS, &Record::Action, &Record::QuestionId, &Record::RefreshMode,
              &Record::RegJournal);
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
        Visit(a, b, f, Compared, &Record::ADD_COMPL_CLASSIFY_ID, &Record::ADD_RECEIVE_INFO, &Record::ADDRESS,
              &Record::ADMIN_UNIT_ID, &Record::AFFAIR_PAGES_COUNT, &Record::ADDRESS_ID);
        Visit(a, b, f, NotCompared, &Record::CORR_MAX_EXECUTE_TERM);
        Visit(a, b, f, Compared, &Record::DECLARANT_CATEGORY_ID, &Record::DECLARANT_COUNT, &Record::DECLARANT_NAME,
              &Record::DECLARANT_SEX, &Record::DECLARANT_SOCIAL_STATUS_ID, &Record::FIRST_OFFICIAL_ID,
              &Record::CORR_FIRST_REG_DATE, &Record::HIGH_CONTROL);
        Visit(a, b, f, NotCompared, &Record::CORR_DOC_NAME, &Record::IS_COMPLITE_RECORD);
        Visit(a, b, f, Compared, &Record::COMPLAINT_KIND, &Record::CORR_LAST_REG_DATE, &Record::COMPLAINT_MODE,
              &Record::COMPLAINT_NOTE, &Record::COMPLAINT_NUM, &Record::OBTAIN_TYPE_ID, &Record::HIGHER_ORG_COUNT,
              &Record::AuxValue, &Record::QUESTIONS_BY_CARD, &Record::COMPLAINT_DATE);
        Visit(a, b, f, NotCompared, &Record::RegJournalParams);
        Visit(a, b, f, Compared, &Record::COMPL_STORAGE_TERM, &Record::TELEPHONE, &Record::COMPLAINT_TALLY_NUM,
              &Record::COMPLAINT_TYPE);
        Visit(a, b, f, NotCompared, &Record::CREATION_DATE, &Record::FirstQuestionId, &Record::HasProcessedQuestions,
              &Record::ACCESS_RIGHTS);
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
        Visit(a, b, f, Compared, &Record::ADD_CQ_CLASSIFY_ID, &Record::AC_CLOSE_DATE);
        Visit(a, b, f, NotCompared, &Record::Complaint);
        Visit(a, b, f, Compared, &Record::COMPL_QUESTION_FILLING_PHASE, &Record::MAIN_CONSIDERATION_RESULT_ID,
              &Record::AC_CONSIDERATION_RESULT_ID, &Record::MAIN_CONSIDERATION_CONTENT,
              &Record::AC_CONSIDERATION_CONTENT, &Record::MAIN_COMPL_CONTROL_TYPE_ID, &Record::AC_COMPL_CONTROL_TYPE_ID,
              &Record::DIRECTLY_BY_PERSONAL_RECEPTION, &Record::DESIRED_CONSIDERATION_DATE, &Record::FIRST_COMPLAINT_ID,
              &Record::FIRST_OFFICIAL_ID, &Record::FIRST_OFFICIAL_DATE, &Record::FIRST_OFFICIAL_CREATION_DATE,
              &Record::MAIN_HIGH_ORG_SEND_DATE, &Record::AC_HIGH_ORG_SEND_DATE, &Record::QUESTION_ID,
              &Record::COMPL_QUESTION_CONTENT, &Record::MAIN_CLOSE_DATE, &Record::REPEATEDLY, &Record::SELF_CONTROL,
              &Record::MAIN_VALIDITY, &Record::AC_VALIDITY);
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
        Visit(a, b, f, Compared, &Record::DESIRED_CONSIDERATION_DATE, &Record::FIRST_OFFICIAL_ID,
              &Record::FIRST_OFFICIAL_DATE, &Record::FIRST_OFFICIAL_CREATION_DATE);
        Visit(a, b, f, NotCompared, &Record::CORR_FIRST_REG_DATE, &Record::HIGH_CONTROL, &Record::MaxExecuteTerm,
              &Record::COMPLAINT_DATE, &Record::RegJournalParams);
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
        Visit(a, b, f, NotCompared, &Record::Complaint);
        Visit(a, b, f, Compared, &Record::CONSIDERATION_RESULT_ID, &Record::COMPL_CONTROL_TYPE_ID, &Record::CLOSE_DATE,
              &Record::HIGH_ORG_SEND_DATE);
        Visit(a, b, f, NotCompared, &Record::EXECUTE_DATE);
        Visit(a, b, f, Compared, &Record::VALIDITY, &Record::DIRECTLY_BY_PERSONAL_RECEPTION);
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
        Visit(a, b, f, Compared, &Record::ADD_OBTAIN_INFO, &Record::CORR_ADDRESS);
        Visit(a, b, f, NotCompared, &Record::COMPLAINT_ID);
        Visit(a, b, f, Compared, &Record::CORR_ID, &Record::CORR_DOC_DATE, &Record::CORR_DOC_NUM, &Record::DIRECTLY);
        Visit(a, b, f, NotCompared, &Record::INCOMING_DOC_ID);
    }
};
