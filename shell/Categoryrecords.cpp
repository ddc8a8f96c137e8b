/*
 * Puts handbook records back to the values of a new record. Each Clear sets the fields of its own
 * level and ends with the Clear of a base, so the shared fields are reset in one place. The record
 * types by category go straight to TBaseDataByCategory::Clear, which is why they also reset the
 * code, name, description and address fields they inherit from the classes between. A field added
 * to one of those classes has to be reset in each record type derived from it.
 */
#include "shell/Categoryrecords.h"

void TBasePersonalizedData::Clear()
{
    AccessWord1 = 0;
    AccessWord2 = 0;
    AccessWord3 = 0;
    // The one access word whose empty value is -1 and not 0.
    AccessWord4 = -1;
    AccessWord5 = 0;
    TBaseIdData::Clear();
}

void TBaseDataByCategory::Clear()
{
    CATEGORY_ID.Clear(true);
    // Date() is read at each call, so a record cleared after midnight starts on the new day.
    START_STOP_DATE.StartTerm = Date();
    START_STOP_DATE.StopTerm = 0;
    // Reset together with the id list, so a reused record does not stay in batch mode for an
    // earlier selection.
    BatchEdit = 0;
    SelectedIds.clear();
    TBasePersonalizedData::Clear();
}

void TCorrespondentData::Clear()
{
    ADDRESS.clear();
    CODE.clear();
    DESCRIPTION.clear();
    EMAIL.clear();
    OFFICIAL_FIRSTNAME.clear();
    NAME.clear();
    IDENT_CODE.clear();
    SHORT_NAME.clear();
    OFFICIAL_LASTNAME.clear();
    MAX_EXECUTE_TERM = 0;
    OFFICIAL_MIDDLENAME.clear();
    TELEPHONE.clear();
    EXECUTE_TERM_UNITS = 0;
    TBaseDataByCategory::Clear();
}

void TOfficialData::Clear()
{
    CODE.clear();
    OFFICIAL_COMPETENCE.clear();
    DEPUTY_GROUP_ID.Clear();
    DEPUTY_OFFICIAL_ID.Clear(true);
    DESCRIPTION.clear();
    EMAIL.clear();
    FIRSTNAME.clear();
    LASTNAME.clear();
    MIDDLENAME.clear();
    POST_ID.Clear(true);
    RECEPTION_PLACE.clear();
    RECEPTION_TIME_FROM_TO.Clear();
    TELEPHONE.clear();
    PRERECORD = 0;
    // Both bits set, 1 + 2 = 3: a new official considers both things.
    WHAT_CONSIDER = 3;
    TBaseDataByCategory::Clear();
}

void TExecutiveData::Clear()
{
    ADDRESS.clear();
    CODE.clear();
    DESCRIPTION.clear();
    EMAIL.clear();
    OFFICIAL_FIRSTNAME.clear();
    OFFICIAL_LASTNAME.clear();
    OFFICIAL_MIDDLENAME.clear();
    NAME.clear();
    QUESTIONS_GROUP_ID = 0;
    QREFCOUNT = 0;
    TELEPHONE.clear();
    TBaseDataByCategory::Clear();
}

void TQuestionData::Clear()
{
    CODE.clear();
    NAME.clear();
    DESCRIPTION.clear();
    // With the units at 0 below, this is 30 days, equal to the by-law term set after it.
    MAX_EXECUTE_TERM = 30;
    EXECUTE_TERM_UNITS = 0;
    MAX_Q_EXEC_TERM = 30;
    TBaseDataByCategory::Clear();
}

void TAccountableOrgData::Clear()
{
    ADDRESS.clear();
    DONT_USE = 0;
    DESCRIPTION.clear();
    EMAIL.clear();
    OFFICIAL_FIRSTNAME.clear();
    CODE.clear();
    OFFICIAL_LASTNAME.clear();
    OFFICIAL_MIDDLENAME.clear();
    NAME.clear();
    DEP_CATEGORY_ID.Clear(true);
    TELEPHONE.clear();
    TBaseDataByCategory::Clear();
}

void TAdministrativeUnitData::Clear()
{
    CODE.clear();
    DESCRIPTION.clear();
    NAME.clear();
    TBaseDataByCategory::Clear();
}

void TDocTypeData::Clear()
{
    CODE.clear();
    DESCRIPTION.clear();
    MAX_EXECUTE_TERM = 0;
    NAME.clear();
    SHORT_NAME.clear();
    EXECUTE_TERM_UNITS = 0;
    TBaseDataByCategory::Clear();
}

void TNomAffairData::Clear()
{
    CODE.clear();
    DESCRIPTION.clear();
    MAX_EXECUTE_TERM = 0;
    NAME.clear();
    STORAGE_TERM = 0;
    EXECUTE_TERM_UNITS = 0;
    TBaseDataByCategory::Clear();
}

void TCategoryData::Clear()
{
    NAME.clear();
    STATE = 0;
    PARENT.Clear(true);
    SORT_ORDER = 0;
    SUMMARY_CATEGORY_NAME.clear();
    TBaseIdData::Clear();
}

void TDeclarantCategoryData::Clear()
{
    CODE.clear();
    // Clearing always gives a declarant category, so a caller that wants a social status has to
    // set 1 after this call.
    RecordKind = 0;
    SOCIAL_STATUS_ID.Clear(true);
    FULLNAME.clear();
    SHORTNAME.clear();
    USED_START_STOP_DATE.StartTerm = Date();
    USED_START_STOP_DATE.StopTerm = 0;
    TBaseIdData::Clear();
}
