/*
 * Holds the fixed facts of the list handbooks in one table and finds a row by its window code. The
 * row helper turns one line of literals into a descriptor, build lists the lines, and
 * HandbookDescriptors keeps the finished array for the life of the program. Callers get a constant
 * reference or an index into that same array, so both stay valid once obtained.
 */
#include "handbooks/lists/HandbookDescriptors.h"

#include "handbooks/lists/ListHandbookTexts.h"

namespace {

// Table, view, key, name and state column are neighbouring arguments of one type, so two of them
// swapped would still compile and show up only in the SQL. The duplicate question is a QString,
// unlike the two delete questions, so that a row can pass an empty one. AccessRights and
// AccessParams are not set here and keep their defaults of -1 and 0.
THandbookDescriptor row(std::int32_t code, const char* access, std::int32_t group, const char* table,
                        const char* view, const char* key, const char* name, const char* notUsed,
                        const ResourceString& deleteOne, const ResourceString& deleteMany, const QString& duplicate,
                        const char* settingsKey)
{
    THandbookDescriptor d;
    d.WindowCode = code;
    // The literals are plain ASCII, for which Latin-1 decoding is exact.
    d.AccessCode = QString::fromLatin1(access);
    d.AccessGroup = group;
    d.TableName = QString::fromLatin1(table);
    d.ViewName = QString::fromLatin1(view);
    d.KeyField = QString::fromLatin1(key);
    d.NameField = QString::fromLatin1(name);
    d.NotUsedField = QString::fromLatin1(notUsed);
    // The resource strings become plain text at this point, so the questions keep the wording they
    // had when the table was built.
    d.DeleteConfirm = deleteOne;
    d.DeleteManyConfirm = deleteMany;
    d.DuplicateConfirm = duplicate;
    d.SettingsKey = QString::fromLatin1(settingsKey);
    return d;
}

// The classification handbooks share one set of questions and differ in their codes, access and
// tables. The rows that name DONT_USE (0xF000, 0xF017 and 0xF01F) are the same ones whose windows
// get the state box and the state column in DefineListHandbookColumns; a change to one side needs
// the other.
std::array<THandbookDescriptor, kHandbookDescriptorCount> build()
{
    using namespace Shsr;
    // Stands in the rows of the handbooks that bring no duplicate question.
    const QString none;
    // The array's size is fixed by kHandbookDescriptorCount: a row too many does not compile,
    // while a row too few leaves a default descriptor with window code 0 at the end. A new
    // handbook therefore needs the constant raised with it.
    return {{
        row(0xF010, "SRV005", 0, "ANALYSIS_GROUP_PACKS", "ANALYSIS_GROUP_PACKS_VIEW", "GROUP_PACK_ID",
            "GROUP_PACK_NAME", "", _strPackGroupDC, _strPackGroupMDC, _strPackGroupDupC, "GroupPacksHB"),
        row(0xF011, "", 0, "ANALYSIS_DATA_GROUPS", "ANALYSIS_DATA_GROUPS_VIEW", "DATA_GROUP_ID", "", "",
            _strSelectionGroupDC, _strSelectionGroupMDC, _strSelectionGroupDupC, "GroupPacksItemsHB"),
        row(0xF000, "HB010", 0, "DECLARANT_CATEGORIES", "DECLARANT_CATEGORIES_VIEW", "DECLARANT_CATEGORY_ID",
            "CATEGORY_FULL_NAME", "DONT_USE", _strDeclarantCategoriesDC, _strDeclarantCategoriesMDC,
            _strDeclarantCategoriesDupC, "DeclarantCategoriesHB"),
        row(0xF00E, "HB014", 0x13340000, "RESOLUTION_TEMPLATES", "RESOLUTION_TEMPLATES_VIEW", "RES_TEMPLATE_ID",
            "RES_TEMPLATE_CONTENT", "", _strResolutionTemplatesDC, _strResolutionTemplatesMDC,
            _strResolutionTemplatesDupC, "ResolutionTemplatesHB"),
        row(0xF012, "HB015", 0, "ADDRESS_TYPES", "ADDRESS_TYPES_VIEW", "ADDRESS_TYPE_ID", "ADDRESS_TYPE_FULL_NAME", "",
            _strAddressTypeDC, _strAddressTypeMDC, _strAddressTypeDupC, "AddressTypesHB"),
        row(0xF015, "HB018", 0x13440000, "ADD_COMPL_CLASSIFY", "ADD_COMPL_CLASSIFY_VIEW", "ADD_COMPL_CLASSIFY_ID",
            "NAME", "", _strAddClassifyCategoryDC, _strAddClassifyCategoryMDC, _strAddClassifyCategoryDupC,
            "AddComplClassifyHB"),
        row(0xF017, "HB020", 0, "REGISTRATION_JOURNALS", "REGISTRATION_JOURNALS_VIEW", "REG_JOURNAL_ID",
            "REG_JOURNAL_NAME", "DONT_USE", _strRegJournalDC, _strRegJournalMDC, none, "RegJournalsHB"),
        row(0xF01B, "HB022", 0, "OBTAINING_TYPES", "OBTAINING_TYPES_VIEW", "OBTAIN_TYPE_ID", "OBTAIN_TYPE_NAME", "",
            _strObtainTypeDC, _strObtainTypeMDC, none, "ObtainTypesHB"),
        row(0xF01C, "HB023", 0, "POSTS", "POSTS_VIEW", "POST_ID", "POST_NAME", "", _strPostDC, _strPostMDC, none,
            "PostsHB"),
        row(0xF01E, "HB024", 0x13540000, "ADD_COMPL_QUESTION_CLASSIFY", "ADD_CQ_CLASSIFY_VIEW", "ADD_CQ_CLASSIFY_ID",
            "NAME", "", _strAddClassifyCategoryDC, _strAddClassifyCategoryMDC, _strAddClassifyCategoryDupC,
            "AddComplQuestClassifyHB"),
        row(0xF01F, "HB025", 0, "DECLARANT_SOCIAL_STATUSES", "DECLARANT_SOCIAL_STATUSES_VIEW",
            "DECLARANT_SOCIAL_STATUS_ID", "SOCIAL_STATUS_NAME", "DONT_USE", _strSocialStatusesDC,
            _strSocialStatusesMDC, _strSocialStatusesDupC, "DeclarantSocialStatusesHB"),
        row(0xF020, "HB026", 0, "COMPL_CONTROL_TYPES", "COMPL_CONTROL_TYPES_VIEW", "COMPL_CONTROL_TYPE_ID",
            "COMPL_CONTROL_TYPE_NAME", "", _strComplControlTypesDC, _strComplControlTypesMDC,
            _strComplControlTypesDupC, "ComplControlTypesHB"),
        row(0xF021, "HB027", 0, "CONSIDERATION_RESULTS", "CONSIDERATION_RESULTS_VIEW", "CONSIDERATION_RESULT_ID",
            "CONSIDERATION_RESULT_NAME", "", _strConsiderationResultsDC, _strConsiderationResultsMDC,
            _strConsiderationResultsDupC, "ConsiderationResultsHB"),
        row(0xF022, "HB030", 0x13640000, "ADD_INCOMING_DOC_CLASSIFY", "AID_CLASSIFY_VIEW",
            "ADD_INCOMING_DOC_CLASSIFY_ID", "NAME", "", _strAddClassifyCategoryDC, _strAddClassifyCategoryMDC,
            _strAddClassifyCategoryDupC, "AddIncomingDocClassifyHB"),
        row(0xF023, "HB031", 0x13740000, "ADD_OUTGOING_DOC_CLASSIFY", "AOD_CLASSIFY_VIEW",
            "ADD_OUTGOING_DOC_CLASSIFY_ID", "NAME", "", _strAddClassifyCategoryDC, _strAddClassifyCategoryMDC,
            _strAddClassifyCategoryDupC, "AddOutgoingDocClassifyHB"),
        row(0xF02B, "HB035", 0x13840000, "ADD_DISPOSITIVE_DOC_CLASSIFY", "ADD_DD_CLASSIFY_VIEW",
            "ADD_DISP_DOC_CLASSIFY_ID", "NAME", "", _strAddClassifyCategoryDC, _strAddClassifyCategoryMDC,
            _strAddClassifyCategoryDupC, "AddDispositiveDocClassifyHB"),
        row(0xF02C, "HB036", 0, "MAILING_LISTS_TEMPLATES", "MAILING_LISTS_TEMPLATES_VIEW", "MAILING_LIST_TEMPLATE_ID",
            "MAILING_LIST_TEMPLATE_NAME", "", _strDMLT_DC, _strDMLT_MDC, none, "DispMailingListTemplateHB"),
        row(0xF02D, "", 0, "DISPOSITIVE_MAILING_LIST", "TEMPLATE_MAILING_LIST_VIEW", "DISPOSITIVE_MAILING_LIST_ID",
            "TARGET_NAME", "", Esr::_strDocSendListItemDC, Esr::_strDocSendListItemMDC, none,
            "DispMailingListContentHB"),
        // The descriptions of the additional properties; their writes need full rights, which
        // the database checks.
        row(0xF018, "", 0, "ADD_PROPERTIES_INFO", "ADD_PROPERTIES_INFO_VIEW", "ADD_PROPERTY_INFO_ID",
            "ADD_PROPERTY_NAME", "", _strAddPropertyInfoDC, _strAddPropertyInfoMDC, _strAddPropertyInfoDupC,
            "AddPropertiesInfoHB"),
        // The categories of organisations by the state classifier, which the own organisation,
        // the accountable organisations and the statistical reports' rows are given.
        row(0xF00D, "", 0, "DEPARTMENT_CATEGORIES", "DEPARTMENT_CATEGORIES_VIEW", "DEP_CATEGORY_ID",
            "DEP_CATEGORY_NAME", "", _strDeptCategoryDC, _strDeptCategoryMDC, none, "DeptCategoriesHB"),
    }};
}

} // namespace

const std::array<THandbookDescriptor, kHandbookDescriptorCount>& HandbookDescriptors()
{
    // Built by the first call and only read after that; the language makes this initialisation
    // happen once even when several threads arrive together.
    static const std::array<THandbookDescriptor, kHandbookDescriptorCount> table = build();
    return table;
}

// The result is a position in the table and has nothing to do with the order of the codes: 0xF010
// gives 0, 0xF000 gives 2 and 0xF00D gives 19. The caller must test for -1 before using it as an
// index.
int FindHandbookDescriptor(std::int32_t windowCode)
{
    const auto& table = HandbookDescriptors();
    // A plain scan is enough for a table this short, and it leaves the rows free to stand in any
    // order. Were a code entered twice, the later row would not be reached.
    for (int i = 0; i < kHandbookDescriptorCount; ++i)
        if (table[i].WindowCode == windowCode)
            return i;
    return -1;
}
