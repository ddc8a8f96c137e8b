#pragma once
// Resource strings of the lookups over the handbooks of documents (the obtaining types and
// the hints they share with the geonyms) and of the category lookups.
#include "platform/ResourceString.h"

namespace Lusr {
extern const ResourceString _strObtainTypeDFC;
extern const ResourceString _strObtainTypeDBC;
extern const ResourceString _strObtainTypeNameCHH;
extern const ResourceString _strObtainTypeCodeCHH;
extern const ResourceString _strObtainTypeLEM1;
extern const ResourceString _strAdminUnitNameCHH;
extern const ResourceString _strShortCategoriesCB;
extern const ResourceString _strShortCategoriesCBH;
extern const ResourceString _strOfficialDFC;
extern const ResourceString _strOfficialNameLB;
extern const ResourceString _strOfficialCB;
extern const ResourceString _strOfficialNameCH;
extern const ResourceString _strOfficialNameCHH;
extern const ResourceString _strOfficialCodeCHH;
extern const ResourceString _strOfficialLEM1;
extern const ResourceString _strExecutiveDFC;
extern const ResourceString _strExecutiveNameLB;
extern const ResourceString _strExecutiveCB;
extern const ResourceString _strExecutiveNameCHH;
extern const ResourceString _strExecutiveOfficialCH;
extern const ResourceString _strExecutiveOfficialCHH;
extern const ResourceString _strExecutiveCodeCHH;
extern const ResourceString _strExecutiveLEM1;
extern const ResourceString _strQuestionNameDFC;
extern const ResourceString _strQuestionNameLB;
extern const ResourceString _strQuestionNameCB;
extern const ResourceString _strQuestionCodeCHH;
extern const ResourceString _strQuestionNameCH;
extern const ResourceString _strQuestionNameCHH;
extern const ResourceString _strQuestionLEM1;
extern const ResourceString _strAccountableOrgDFC;
extern const ResourceString _strAccountableOrgNameLB;
extern const ResourceString _strAccountableOrgCB;
extern const ResourceString _strAccountableOrgNameCHH;
extern const ResourceString _strAccountableOrgCodeCHH;
extern const ResourceString _strAccountableOrgLEM1;
extern const ResourceString _strAdminUnitDFC;
extern const ResourceString _strAdminUnitLB;
extern const ResourceString _strAdminUnitCodeCHH;
extern const ResourceString _strAdminUnitLEM1;
extern const ResourceString _strCorrespondentsDFC;
extern const ResourceString _strCorrespondentsNameLB;
extern const ResourceString _strCorrespondentsCB;
extern const ResourceString _strCorrespondentsFNCHH;
extern const ResourceString _strCorrespondentsCodeCHH;
extern const ResourceString _strCorrespondentsLEM1;
extern const ResourceString _strDocTypeDFC;
extern const ResourceString _strDocTypeNameLB;
extern const ResourceString _strDocTypeNameCB;
extern const ResourceString _strDocTypeCodeCHH;
extern const ResourceString _strDocTypeNameCHH;
extern const ResourceString _strDocTypeLEM1;
extern const ResourceString _strNomAffairDFC;
extern const ResourceString _strNomAffairNameLB;
extern const ResourceString _strNomAffairNameCB;
extern const ResourceString _strNomAffairCodeCHH;
extern const ResourceString _strNomAffairNameCHH;
extern const ResourceString _strNomAffairLEM1;
// Follows the not-found message of a required look-up over a handbook without a record to choose:
// names the handbook by its window's caption.
extern const ResourceString _strEmptyHandbookLEM;
// The same, when the handbook can be opened from the look-up: asks whether to open it; %1 the
// handbook's caption in quotes with a blank after it, or nothing.
extern const ResourceString _strOpenEmptyHandbookLEQ;
}
