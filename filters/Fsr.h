#pragma once
// Texts of the journal and group selection windows: column captions and hints, the captions of
// their check boxes and of the tree selector's item commands, and their refusals.
#include "platform/ResourceString.h"

namespace Fsr {

// Columns and boxes the three windows share.
extern const ResourceString _strStateCH;
extern const ResourceString _strStateCHH;
extern const ResourceString _strCodeCH;
extern const ResourceString _strNameCH;
extern const ResourceString _strContentCH;
extern const ResourceString _strOfficialNameCH;
extern const ResourceString _strOfficialNameCHH;
extern const ResourceString _strPassiveDataCB;
extern const ResourceString _strPassiveDataCBH;
extern const ResourceString _strShortCategoriesCB;
extern const ResourceString _strShortCategoriesCBH;
extern const ResourceString _strCategoryNameCH;

// The registration journal's lists.
extern const ResourceString _strStatReportsCCHH;
extern const ResourceString _strStatReportsNCHH;
extern const ResourceString _strObtainTypeCodeCHH;
extern const ResourceString _strObtainTypeNameCHH;
extern const ResourceString _strUnusedDocumentsCB;
extern const ResourceString _strUnusedAffairsCB;
extern const ResourceString _strUnusedQuestionsCB;
extern const ResourceString _strUnusedOfficialsCB;
extern const ResourceString _strUnusedExecutivesCB;
extern const ResourceString _strDocumentTypeCodeCHH;
extern const ResourceString _strDocumentTypeNameCHH;
extern const ResourceString _strAffairCodeCHH;
extern const ResourceString _strAffairNameCHH;
extern const ResourceString _strQuestionCodeCHH;
extern const ResourceString _strQuestionContentCHH;
extern const ResourceString _strOfficialCodeCHH;
extern const ResourceString _strExecutiveCodeCHH;
extern const ResourceString _strExecutiveNameCHH;

// The analysis data groups' lists.
extern const ResourceString _strDeclarantCategories;
extern const ResourceString _strDeclarantCategoriesFNCHH;
extern const ResourceString _strAddClassifyCategoryCodeCHH;
extern const ResourceString _strSocialStatusesNCHH;
extern const ResourceString _strComplControlTypesNCHH;
extern const ResourceString _strConsiderationResultsNCHH;
extern const ResourceString _strAccountableOrganizationNCHH;
extern const ResourceString _strAdministrativeUnitNCHH;
extern const ResourceString _strCorrespondentNCHH;
// "Групи даних виду %1 не редагуються у цьому вікні."
extern const ResourceString _strDataKindNotEdited;
// "Групу даних %1 не знайдено."
extern const ResourceString _strDataGroupNotFound;

// The tree selector's item commands, by data kind 1 to 6: add, add all, remove, remove all.
extern const ResourceString _strSelectDataCaptions[6][4];

} // namespace Fsr
