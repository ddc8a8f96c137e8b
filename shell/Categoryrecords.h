#pragma once
// The records of the category handbooks (officials, executives, correspondents, questions,
// accountable organisations, administrative units, document types, the nomenclature of
// affairs) on their two common bases, the record of a category of any category tree and the
// record of a declarant category or social status. See shell/Recorddata.h for what every
// record does.
#include "shell/Lookupresultdata.h"
#include "shell/Recorddata.h"

#include <cstdint>

// Five access words, which the category handbook window fills from its handbook descriptor
// (the second, fourth and fifth); the records only copy and compare them.
class TBasePersonalizedData : public TRecordData<TBasePersonalizedData, TBaseIdData> {
public:
    std::int32_t AccessWord1 = 0;
    std::int32_t AccessWord2 = 0;
    std::int32_t AccessWord3 = 0;
    std::int32_t AccessWord4 = -1;
    std::int32_t AccessWord5 = 0;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::AccessWord1, &Record::AccessWord2, &Record::AccessWord3, &Record::AccessWord4,
              &Record::AccessWord5);
    }
};

// A record of a handbook by categories: its category, its period of use and, when the card edits
// several selected records at once, BatchEdit 1 with their ids in SelectedIds (","-separated).
class TBaseDataByCategory : public TRecordData<TBaseDataByCategory, TBasePersonalizedData> {
public:
    TVariantLookUpData CATEGORY_ID{1};   // extra value 0: CATEGORY_NAME
    TTerm START_STOP_DATE{Date(), 0};    // START_DATE, STOP_DATE: from today, no stop
    std::int32_t BatchEdit = 0;
    QString SelectedIds;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::CATEGORY_ID, &Record::START_STOP_DATE);
        Visit(a, b, f, NotCompared, &Record::BatchEdit, &Record::SelectedIds);
    }
};

// A record by categories that has a code, a name and a description of its own. The name is
// the parameter FULLNAME of a correspondent and CONTENT of a question; the code is IDENTCODE of
// an accountable organisation.
class TNamedDataByCategory : public TRecordData<TNamedDataByCategory, TBaseDataByCategory> {
public:
    QString CODE;
    QString NAME;
    QString DESCRIPTION;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::CODE, &Record::NAME, &Record::DESCRIPTION);
    }
};

// An organisation of a handbook by categories: how to reach it and who its official is.
class TOrganizationDataByCategory : public TRecordData<TOrganizationDataByCategory, TNamedDataByCategory> {
public:
    QString ADDRESS;
    QString EMAIL;
    QString TELEPHONE;
    QString OFFICIAL_FIRSTNAME;
    QString OFFICIAL_LASTNAME;
    QString OFFICIAL_MIDDLENAME;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::ADDRESS, &Record::EMAIL, &Record::TELEPHONE, &Record::OFFICIAL_FIRSTNAME,
              &Record::OFFICIAL_LASTNAME, &Record::OFFICIAL_MIDDLENAME);
    }
};

// A higher organisation (correspondent): HIGHER_ORGANIZATIONS, COMPL$INSHIGHERORGANIZATION.
class TCorrespondentData : public TRecordData<TCorrespondentData, TOrganizationDataByCategory> {
public:
    QString IDENT_CODE;
    QString SHORT_NAME;
    std::int32_t MAX_EXECUTE_TERM = 0;
    std::int32_t EXECUTE_TERM_UNITS = 0; // 0 days, 1 hours

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::IDENT_CODE, &Record::SHORT_NAME, &Record::MAX_EXECUTE_TERM,
              &Record::EXECUTE_TERM_UNITS);
    }
};

// An official receiving citizens: CITIZEN_PICKUPS, COMPL$INSCITIZENPICKUP.
class TOfficialData : public TRecordData<TOfficialData, TBaseDataByCategory> {
public:
    QString CODE;
    QString OFFICIAL_COMPETENCE;         // parameter COMPETENCE
    Variant DEPUTY_GROUP_ID;
    TCitizenPickUpLUData DEPUTY_OFFICIAL_ID; // Text DEPUTY_FULL_NAME, Number DEPUTY_CONSIDER
    QString DESCRIPTION;
    QString EMAIL;
    QString FIRSTNAME;
    QString LASTNAME;
    QString MIDDLENAME;
    TVariantLookUpData POST_ID{1};       // POST_NAME
    QString RECEPTION_PLACE;
    TTerm RECEPTION_TIME_FROM_TO;        // RECEPTION_TIME_FROM, RECEPTION_TIME_TO: times of day
    QString TELEPHONE;
    std::uint8_t PRERECORD = 0;
    // Bit 0 and bit 1: the two things the official considers; 3 both.
    std::int32_t WHAT_CONSIDER = 3;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::CODE, &Record::OFFICIAL_COMPETENCE, &Record::DEPUTY_GROUP_ID,
              &Record::DEPUTY_OFFICIAL_ID, &Record::DESCRIPTION, &Record::EMAIL, &Record::FIRSTNAME, &Record::LASTNAME,
              &Record::MIDDLENAME, &Record::POST_ID, &Record::RECEPTION_PLACE, &Record::RECEPTION_TIME_FROM_TO,
              &Record::TELEPHONE, &Record::PRERECORD, &Record::WHAT_CONSIDER);
    }
};

// An executive: EXECUTIVES, COMPL$INSSELFEXECUTIVE.
class TExecutiveData : public TRecordData<TExecutiveData, TOrganizationDataByCategory> {
public:
    std::int32_t QUESTIONS_GROUP_ID = 0; // parameter QGID
    std::int32_t QREFCOUNT = 0;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::QUESTIONS_GROUP_ID, &Record::QREFCOUNT);
    }
};

// A question of the questions handbook: QUESTIONS, COMPL$INSQUESTION. MAX_Q_EXEC_TERM is the
// by-law term read with the question to check its own term against; the card does not edit it,
// so it is copied but not compared.
class TQuestionData : public TRecordData<TQuestionData, TNamedDataByCategory> {
public:
    std::int32_t MAX_EXECUTE_TERM = 30;
    std::int32_t EXECUTE_TERM_UNITS = 0; // 0 days, 1 hours
    std::int32_t MAX_Q_EXEC_TERM = 30;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::MAX_EXECUTE_TERM, &Record::EXECUTE_TERM_UNITS);
        Visit(a, b, f, NotCompared, &Record::MAX_Q_EXEC_TERM);
    }
};

// An accountable organisation: ACCOUNTABLE_ORGANIZATIONS, COMPL$INSACCOUNTABLEORG.
class TAccountableOrgData : public TRecordData<TAccountableOrgData, TOrganizationDataByCategory> {
public:
    std::uint8_t DONT_USE = 0;           // parameter ISPASSIVE
    TVariantLookUpData DEP_CATEGORY_ID{1}; // DEP_CATEGORY_NAME

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::DONT_USE, &Record::DEP_CATEGORY_ID);
    }
};

// An administrative unit: ADMINISTRATIVE_UNITS, COMPL$INSADMINISTRATIVEUNIT; its code, name and
// description are all it has.
class TAdministrativeUnitData : public TRecordData<TAdministrativeUnitData, TNamedDataByCategory> {
public:
    template <class A, class B, class F> static void ForEachMember(A&, B&, F&&) {}
};

// A document type: DOCUMENT_TYPES, WF$INSDOCTYPE.
class TDocTypeData : public TRecordData<TDocTypeData, TNamedDataByCategory> {
public:
    std::int32_t MAX_EXECUTE_TERM = 0;
    QString SHORT_NAME;
    std::int32_t EXECUTE_TERM_UNITS = 0;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::MAX_EXECUTE_TERM, &Record::SHORT_NAME, &Record::EXECUTE_TERM_UNITS);
    }
};

// An affair of the nomenclature: NOMENCLATURE_OF_AFFAIRS, WF$INSNOMENCLATUREOFAFFAIR.
class TNomAffairData : public TRecordData<TNomAffairData, TNamedDataByCategory> {
public:
    std::int32_t MAX_EXECUTE_TERM = 0;
    std::int32_t STORAGE_TERM = 0;
    std::int32_t EXECUTE_TERM_UNITS = 0;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::MAX_EXECUTE_TERM, &Record::STORAGE_TERM, &Record::EXECUTE_TERM_UNITS);
    }
};

// A category of any category tree (inserted with the tree's own procedure: NAME, SUMMARYNAME,
// SORTORDER, STATE, PARENT).
class TCategoryData : public TRecordData<TCategoryData, TBaseIdData> {
public:
    QString NAME;
    std::uint8_t STATE = 0;
    TTextLUData PARENT;                  // key the parent category, Text its name
    std::int32_t SORT_ORDER = 0;         // parameter SORTORDER
    QString SUMMARY_CATEGORY_NAME;       // parameter SUMMARYNAME

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::NAME, &Record::STATE, &Record::PARENT, &Record::SORT_ORDER,
              &Record::SUMMARY_CATEGORY_NAME);
    }
};

// A declarant category (DECLARANT_CATEGORIES, RecordKind 0) or a declarant social status
// (DECLARANT_SOCIAL_STATUSES, RecordKind 1); the social status of a category is used for kind 0
// only.
class TDeclarantCategoryData : public TRecordData<TDeclarantCategoryData, TBaseIdData> {
public:
    QString CODE;                        // DECLARANT_CATEGORY_CODE or SOCIAL_STATUS_CODE
    std::int32_t RecordKind = 0;
    TVariantLookUpData SOCIAL_STATUS_ID{1}; // SOCIAL_STATUS_NAME
    QString FULLNAME;                    // CATEGORY_FULL_NAME or SOCIAL_STATUS_NAME
    QString SHORTNAME;                   // CATEGORY_SHORT_NAME or SOCIAL_STATUS_SHORT_NAME
    TTerm USED_START_STOP_DATE{Date(), 0}; // USED_START_DATE, USED_STOP_DATE: from today, no stop

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::CODE);
        Visit(a, b, f, NotCompared, &Record::RecordKind);
        Visit(a, b, f, Compared, &Record::SOCIAL_STATUS_ID, &Record::FULLNAME, &Record::SHORTNAME,
              &Record::USED_START_STOP_DATE);
    }
};
