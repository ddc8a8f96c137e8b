#pragma once
// The records of the remaining handbooks (reception schedule entries of an official, obtaining
// types, analysis group packs and data groups, address types, addresses), of the registration
// journals, of an analysis column of the data export and of the register of received
// statistical reports. Where nothing else is said, every member is copied and compared. See
// shell/Recorddata.h for what every record does.
#include "shell/Categoryrecords.h"
#include "shell/Lookupresultdata.h"
#include "shell/Recorddata.h"

#include <cstdint>
#include <typeindex>

// One reception of an official (PERSONAL_RECEPTION_SCHEDULES); key RECEPTION_SCHEDULE_ID.
class TReceptionScheduleData : public TRecordData<TReceptionScheduleData, TBaseIdData> {
public:
    TVariantLookUpData OBTAIN_TYPE_ID{1};        // OBTAIN_TYPE_NAME
    TOfficialData* Official = nullptr;           // the official card's record, not owned
    QString RECEPTION_COMMENT;                   // parameter COMMENT
    TDateTime RECEPTION_DATE = 0;                // parameter DATE
    QString RECEPTION_PLACE;                     // parameter PLACE
    TTerm RECEPTION_TIME_FROM_TO;                // parameters TIMEFROM, TIMETO: times of day

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::OBTAIN_TYPE_ID);
        Visit(a, b, f, NotCompared, &Record::Official);
        Visit(a, b, f, Compared, &Record::RECEPTION_COMMENT, &Record::RECEPTION_DATE, &Record::RECEPTION_PLACE,
              &Record::RECEPTION_TIME_FROM_TO);
    }
};

// An obtaining type (OBTAINING_TYPES, COMPL$INSOBTAINTYPE(:CODE,:NAME,:RCCNAME,:KINDS)).
class TObtainTypeData : public TRecordData<TObtainTypeData, TBaseIdData> {
public:
    // Bits 0-2 the appeal kinds (oral, written, telegram), bit 3 documents.
    std::int32_t COMPLAINT_KINDS = 0;            // parameter KINDS
    QString OBTAIN_TYPE_RCC_NAME;                // parameter RCCNAME
    QString OBTAIN_TYPE_CODE;                    // parameter CODE
    QString OBTAIN_TYPE_NAME;                    // parameter NAME

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::COMPLAINT_KINDS, &Record::OBTAIN_TYPE_RCC_NAME, &Record::OBTAIN_TYPE_CODE,
              &Record::OBTAIN_TYPE_NAME);
    }
};

// An analysis group pack (ANALYSIS_GROUP_PACKS,
// COMPL$INSANALYSISGROUPPACK(:GROUPNAME,:SECTION,:REPORTID,:BYMAINCLASSIFIER)); Text is
// GROUP_PACK_NAME (parameter GROUPNAME).
// One description of an additional property, as its handbook edits it: the columns of
// ADD_PROPERTIES_INFO. The bounds are NULL when the description has none.
class TAddPropertyInfoData : public TRecordData<TAddPropertyInfoData, TBaseIdData> {
public:
    QString ADD_PROPERTY_NAME;
    QString ADD_PROPERTY_CODE;
    QString ADD_PROPERTY_SHORT_NAME;
    std::int32_t ADD_PROPERTY_ATTRIBUTES = 4;    // the attribute word: a text of free entry
    QString ADD_PROPERTY_FORMAT;
    QString ADD_PROPERTY_COMMENT;
    std::int32_t OBJECT_TYPES_MASK = -1;
    std::int32_t JOURNAL_TYPES_MASK = -1;
    QString ADD_PROPERTY_LIST;
    QString ADD_PROPERTY_SUBSTITUTION_LIST;
    QString ADD_PROPERTY_LIST_DELIMITER;
    Variant MIN_VALUE_CONSTRAINT;
    Variant MAX_VALUE_CONSTRAINT;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::ADD_PROPERTY_NAME, &Record::ADD_PROPERTY_CODE,
              &Record::ADD_PROPERTY_SHORT_NAME, &Record::ADD_PROPERTY_ATTRIBUTES, &Record::ADD_PROPERTY_FORMAT,
              &Record::ADD_PROPERTY_COMMENT, &Record::OBJECT_TYPES_MASK, &Record::JOURNAL_TYPES_MASK,
              &Record::ADD_PROPERTY_LIST, &Record::ADD_PROPERTY_SUBSTITUTION_LIST, &Record::ADD_PROPERTY_LIST_DELIMITER,
              &Record::MIN_VALUE_CONSTRAINT, &Record::MAX_VALUE_CONSTRAINT);
    }
};

class TGroupPackData : public TRecordData<TGroupPackData, TSimpleTextData> {
public:
    std::uint8_t BY_MAIN_CLASSIFIER = 0;
    std::int32_t GROUPING_SESSION = -1;          // parameter SECTION
    std::int32_t REPORTID = 0;                   // from the handbook window's parameters

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::BY_MAIN_CLASSIFIER, &Record::GROUPING_SESSION, &Record::REPORTID);
    }
};

// An analysis data group (ANALYSIS_DATA_GROUPS,
// COMPL$INSANALYSISDATAGROUP(:GROUPPACKID,:GROUPTYPE,:GROUPNAME,0,:SECTION,:ORDER,:COMMENT));
// Text is DATA_GROUP_NAME (GROUPNAME), SecondText DATA_GROUP_COMMENT (COMMENT).
class TSelectionGroupData : public TRecordData<TSelectionGroupData, TDoubleTextData> {
public:
    std::int32_t GROUPPACKID = 0;                // the owning group pack
    std::int32_t GROUP_TYPE = 1;                 // parameter GROUPTYPE
    std::int32_t SORT_ORDER = 0;                 // parameter ORDER

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::GROUPPACKID, &Record::GROUP_TYPE, &Record::SORT_ORDER);
    }
};

// An address type (ADDRESS_TYPES, COMPL$INSADDRESSTYPE(:FULLNAME,:SHORTNAME,:POSITION)); Text
// is ADDRESS_TYPE_FULL_NAME, SecondText ADDRESS_TYPE_SHORT_NAME.
class TAddressTypeData : public TRecordData<TAddressTypeData, TDoubleTextData> {
public:
    std::int32_t ADDRESS_TYPE_POS = 0;           // parameter POSITION

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::ADDRESS_TYPE_POS);
    }
};

// A geonym of the address handbook (ADDRESSES,
// COMPL$INSADDRESSES(:TYPE_ID,:TYPE_POS,:NAME,:ADMIN_UNIT_ID,:PARENT,:COMMENT)); key
// ADDRESS_ID. The administrative unit is written with the geonym but not compared: a change of
// it alone is stored on OK without the question of changes.
class TAddressData : public TRecordData<TAddressData, TBaseIdData> {
public:
    std::int32_t BatchEdit = 0;                  // several addresses are selected
    TAddressLUData PARENT_ADDRESS_ID;            // parameter PARENT: P_ADDRESS, P_ADMIN_UNIT_ID / _NAME
    TTextLUData ADMIN_UNIT_ID;                   // ADMIN_UNIT_NAME
    TAddressTypeLUData ADDRESS_TYPE_ID;          // parameter TYPE_ID: ADDRESS_TYPE_FULL_NAME
    std::int32_t ADDRESS_TYPE_POS = 0;           // parameter TYPE_POS
    QString ADDRESS_NAME;                        // parameter NAME
    QString COMMENT;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, NotCompared, &Record::BatchEdit, &Record::ADMIN_UNIT_ID);
        Visit(a, b, f, Compared, &Record::PARENT_ADDRESS_ID, &Record::ADDRESS_TYPE_ID, &Record::ADDRESS_TYPE_POS,
              &Record::ADDRESS_NAME, &Record::COMMENT);
    }
};

// The default option bits of a new journal: correspondents and addressees from the handbooks,
// every list "Не обов’язкова" by the handbook's rule, officials limited to the addressee.
inline constexpr std::int32_t DefaultRegJournalBitParams = 0x00A49230;
// Term control hard, in days, a maximum term of 30 days.
inline constexpr std::int32_t DefaultRegJournalTermLimits = 0x000000E8;
// A tab, the date, " - ", the author, a line break, the content.
inline const QString DefaultTaskContentTemplate = QStringLiteral("\t[FULLDATE] - [AUTHOR]\r\n[CONTENT]");

// A registration journal (REGISTRATION_JOURNALS, SYS$INSREGJOURNAL). The two bit sets are laid
// out as the journal's working parameters read them.
class TRegJournalData : public TRecordData<TRegJournalData, TBaseIdData> {
public:
    std::uint8_t CAN_DOC_IMPORT = 0;             // parameter CANIMPORT
    QString REG_JOURNAL_CODE;                    // parameter CODE
    QString REG_JOURNAL_NOTE;                    // parameter NOTE
    QString INDEX_TEMPLATE = QStringLiteral("$D-$n"); // parameter TEMPLATE: the date, a dash, the number
    std::int32_t NUMBER_CALC_TYPE = 0;           // parameter NUMGENTYPE
    QString REG_JOURNAL_NAME;                    // parameter NAME
    TTextLUData DEPARTMENT_INFO_ID;              // parameter DEPID: DEP_FULL_NAME
    std::int32_t REG_JOURNAL_TYPE = 0;           // parameter TYPE
    TTerm USED_START_STOP_DATE{Date(), 0};       // parameters STARTDATE, STOPDATE: from today
    std::int32_t USERS = 0;
    std::int32_t JOURNALS = 0;
    std::int32_t DOCTYPES = 0;
    TTextLUData HIGHER_ORGANIZATION_ID;          // parameter CORRESPONDENT: CORRESPONDENT
    TCitizenPickUpLUData CITIZEN_PICKUP_ID;      // parameter CITIZENPICKUP: CPNAME, WHAT_CONSIDER
    TVariantLookUpData OBTAIN_TYPE_ID{1};        // OBTAIN_TYPE_NAME
    std::int32_t REG_JOURNAL_BIT_PARAMS = DefaultRegJournalBitParams;   // parameter BITPARAMS
    std::int32_t REG_JOURNAL_TERM_LIMITS = DefaultRegJournalTermLimits; // parameter TERMLIMITS
    QString TASK_CONTENT_TEMPLATE = DefaultTaskContentTemplate; // parameter TASKCONTENTTEMPLATE

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::CAN_DOC_IMPORT, &Record::REG_JOURNAL_CODE, &Record::REG_JOURNAL_NOTE,
              &Record::INDEX_TEMPLATE, &Record::NUMBER_CALC_TYPE, &Record::REG_JOURNAL_NAME,
              &Record::DEPARTMENT_INFO_ID, &Record::REG_JOURNAL_TYPE, &Record::USED_START_STOP_DATE, &Record::USERS,
              &Record::JOURNALS, &Record::DOCTYPES, &Record::HIGHER_ORGANIZATION_ID, &Record::CITIZEN_PICKUP_ID,
              &Record::OBTAIN_TYPE_ID, &Record::REG_JOURNAL_BIT_PARAMS, &Record::REG_JOURNAL_TERM_LIMITS,
              &Record::TASK_CONTENT_TEMPLATE);
    }
};

// The grouping of one analysis column of the data export, kept in the column's dynamic
// properties "GroupId", "GroupName", "GroupingSection", "GroupingLevel", "UnknownGroupName".
class TAnalyticalColumnData : public TRecordData<TAnalyticalColumnData, TBaseIdData> {
public:
    std::int32_t GroupingLevel = -1;
    TAnalysisGroupPackLUData GroupId;            // key GroupId, Text GroupName, Number GroupingSection
    QString UnknownGroupName;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::GroupingLevel, &Record::GroupId, &Record::UnknownGroupName);
    }
};

// A received statistical report (REGISTRED_STAT_REPORTS, STAT$INSREGISTREDSTATREPORT); key
// REGISTRED_STAT_REPORT_ID. A new report gets its department and today's date from the register.
class TRegistredStatReportData : public TRecordData<TRegistredStatReportData, TBaseIdData> {
public:
    TAccountableOrgLUData ACCOUNTABLE_ORGANIZATION_ID; // parameter ORGANIZATION: CODE, NAME
    QString REGISTRED_REPORT_NOTE;               // parameter NOTE
    std::int32_t REPORT_PERIOD = 12;             // parameter PERIOD
    TDateTime REGISTER_DATE = 0;                 // parameter DATE
    TStatReportLUData STAT_REPORT_ID;            // STAT_REPORT_NUM, STAT_REPORT_COMMENT, REP_RECEIVE_INTERVALS
    std::int32_t ORGANIZATIONS_COUNT = 0;
    std::int32_t REPORT_YEAR = 0;                // parameter YEAR
    std::int32_t DEPID = 0;                      // the department

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::ACCOUNTABLE_ORGANIZATION_ID, &Record::REGISTRED_REPORT_NOTE,
              &Record::REPORT_PERIOD, &Record::REGISTER_DATE, &Record::STAT_REPORT_ID);
        Visit(a, b, f, NotCompared, &Record::ORGANIZATIONS_COUNT);
        Visit(a, b, f, Compared, &Record::REPORT_YEAR);
        Visit(a, b, f, NotCompared, &Record::DEPID);
    }
};

// One line of a received statistical report (REGISTRED_STAT_REPORT_STRS,
// STAT$INSREGISTREDSTATREPORTSTR); key STAT_REPORT_STRING_ID.
class TRegistredStatReportStrData : public TRecordData<TRegistredStatReportStrData, TBaseIdData> {
public:
    // Parameter ORGANIZATIONID: DEP_IDENT_CODE, ACCOUNTABLE_ORG_NAME, O_CATEGORY_ID / _NAME.
    TAccountableOrgLUData ACCOUNTABLE_ORGANIZATION_ID;
    std::uint8_t NOT_IDENTIFY = 0;               // parameter NOTIDENTIFY
    std::int32_t ORGANIZATIONS_IN_STRING = 1;    // parameter ORGANIZATIONS
    std::int32_t REPORTID = 0;                   // the owning report
    TTextLUData S_CATEGORY_ID;                   // S_CATEGORY_NAME

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::ACCOUNTABLE_ORGANIZATION_ID, &Record::NOT_IDENTIFY,
              &Record::ORGANIZATIONS_IN_STRING);
        Visit(a, b, f, NotCompared, &Record::REPORTID);
        Visit(a, b, f, Compared, &Record::S_CATEGORY_ID);
    }
};

// A binding of an additional property to a registration journal and a kind of object
// (ADD_PROPERTIES_LINKS); key ADD_PROPERTY_LINK_ID. ObjectType: 1 appeal, 2 question of an
// appeal, 3 incoming, 4 outgoing, 5 dispositive document, 6 task. The binding's editor reports in
// EditResult: 1 a new binding stored, 2 the binding changed, 0 nothing stored, -2 the binding had
// vanished; -1 a database error (while loading: its launcher answers 2 without showing it).
class TAddPropertyLinkData : public TRecordData<TAddPropertyLinkData, TBaseIdData> {
public:
    TVariantLookUpData AddPropertyInfo{3};   // ADD_PROPERTY_INFO_ID: name, code, attribute word
    std::int32_t EditLines = 1;
    QString Hint;                            // ADD_PROPERTY_COMMENT
    std::int32_t Width = 0;                  // 0: no maximum
    std::int32_t MinWidth = 0;
    QString LabelName;                       // ADD_PROPERTY_NAME of the binding
    std::int32_t LabelPosition = 0;          // 0 above, 1 below, 2 left, 3 right, 4 none
    bool SingleLine = false;
    std::int32_t SortOrder = 0;              // 0: none
    std::int32_t UsageType = 0;              // 0 optional, 1 desirable, 2 mandatory
    TTerm Term{Date(), 0};                   // USED_START_DATE, USED_STOP_DATE (0: open)
    std::int32_t RegJournalId = 0;
    std::int32_t ObjectType = 0;
    std::type_index RecordAction = typeid(void);  // the add or the edit action's class
    std::int32_t EditResult = 0;
    bool HasValues = false;                  // values exist: the property stays
    std::int32_t WindowCode = 0;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::AddPropertyInfo, &Record::EditLines, &Record::Hint, &Record::Width,
              &Record::MinWidth, &Record::LabelName, &Record::LabelPosition, &Record::SingleLine, &Record::SortOrder,
              &Record::UsageType, &Record::Term);
        Visit(a, b, f, NotCompared, &Record::RegJournalId, &Record::ObjectType, &Record::RecordAction,
              &Record::EditResult, &Record::HasValues, &Record::WindowCode);
    }
};
