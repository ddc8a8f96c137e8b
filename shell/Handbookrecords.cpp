/*
 * Puts a handbook, journal or report record back into its unfilled state. Each Clear resets the
 * members of its own class one by one and then calls the Clear of its base class, which is left
 * the inherited part. The members are named by hand here and not taken from ForEachMember, so a
 * member added in the header keeps its old value through a Clear until it gets a line here too.
 */
#include "shell/Handbookrecords.h"

void TReceptionScheduleData::Clear()
{
    OBTAIN_TYPE_ID.Clear(true);
    // Only the pointer is dropped: the record does not own the official's data, so nothing is
    // deleted.
    Official = nullptr;
    RECEPTION_COMMENT.clear();
    RECEPTION_DATE = 0;
    RECEPTION_PLACE.clear();
    RECEPTION_TIME_FROM_TO.Clear();
    TBaseIdData::Clear();
}

void TObtainTypeData::Clear()
{
    COMPLAINT_KINDS = 0;
    OBTAIN_TYPE_RCC_NAME.clear();
    OBTAIN_TYPE_CODE.clear();
    OBTAIN_TYPE_NAME.clear();
    TBaseIdData::Clear();
}

void TGroupPackData::Clear()
{
    BY_MAIN_CLASSIFIER = 0;
    GROUPING_SESSION = -1;
    REPORTID = 0;
    TSimpleTextData::Clear();
}

void TSelectionGroupData::Clear()
{
    GROUPPACKID = 0;
    GROUP_TYPE = 1;
    SORT_ORDER = 0;
    TDoubleTextData::Clear();
}

void TAddressTypeData::Clear()
{
    ADDRESS_TYPE_POS = 0;
    TDoubleTextData::Clear();
}

void TAddressData::Clear()
{
    BatchEdit = 0;
    PARENT_ADDRESS_ID.Clear(true);
    ADMIN_UNIT_ID.Clear(true);
    ADDRESS_TYPE_ID.Clear(true);
    ADDRESS_TYPE_POS = 0;
    ADDRESS_NAME.clear();
    COMMENT.clear();
    TBaseIdData::Clear();
}

void TRegJournalData::Clear()
{
    CAN_DOC_IMPORT = 0;
    REG_JOURNAL_CODE.clear();
    REG_JOURNAL_NOTE.clear();
    INDEX_TEMPLATE.clear();
    NUMBER_CALC_TYPE = 0;
    REG_JOURNAL_NAME.clear();
    DEPARTMENT_INFO_ID.Clear(true);
    REG_JOURNAL_TYPE = 0;
    // Date() is read at the moment of clearing, so a journal record created yesterday and cleared
    // today starts today.
    USED_START_STOP_DATE.StartTerm = Date();
    USED_START_STOP_DATE.StopTerm = 0;
    USERS = 0;
    JOURNALS = 0;
    DOCTYPES = 0;
    HIGHER_ORGANIZATION_ID.Clear(true);
    CITIZEN_PICKUP_ID.Clear(true);
    OBTAIN_TYPE_ID.Clear(true);
    REG_JOURNAL_BIT_PARAMS = DefaultRegJournalBitParams;
    REG_JOURNAL_TERM_LIMITS = DefaultRegJournalTermLimits;
    TASK_CONTENT_TEMPLATE = DefaultTaskContentTemplate;
    TBaseIdData::Clear();
}

void TAnalyticalColumnData::Clear()
{
    GroupingLevel = -1;
    GroupId.Clear(true);
    UnknownGroupName.clear();
    TBaseIdData::Clear();
}

void TRegistredStatReportData::Clear()
{
    ACCOUNTABLE_ORGANIZATION_ID.Clear(true);
    REGISTRED_REPORT_NOTE.clear();
    REPORT_PERIOD = 12;
    REGISTER_DATE = 0;
    STAT_REPORT_ID.Clear(true);
    ORGANIZATIONS_COUNT = 0;
    REPORT_YEAR = 0;
    DEPID = 0;
    TBaseIdData::Clear();
}

void TRegistredStatReportStrData::Clear()
{
    ACCOUNTABLE_ORGANIZATION_ID.Clear(true);
    NOT_IDENTIFY = 0;
    ORGANIZATIONS_IN_STRING = 1;
    REPORTID = 0;
    S_CATEGORY_ID.Clear(true);
    TBaseIdData::Clear();
}
