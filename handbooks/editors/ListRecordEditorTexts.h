#pragma once
// Texts of the editors of the list handbooks' records: declarant categories and social
// statuses, obtaining types, analysis group packs and their selection groups. The namespaces
// are those of the texts elsewhere in the program, so a text is named the same wherever it is
// used.
#include "platform/ResourceString.h"

namespace Esr {
// Declarant categories and social statuses.
extern const ResourceString _strDeclarantCategoriesEC;
extern const ResourceString _strDeclarantCategoriesAC;
extern const ResourceString _strSocialStatusEC;
extern const ResourceString _strSocialStatusAC;
extern const ResourceString _strDeclarantCategoriesEM1;
extern const ResourceString _strDeclarantCategoriesEM2;
extern const ResourceString _strDeclarantCategoriesEM3;
extern const ResourceString _strDeclarantCategoriesEM4;
extern const ResourceString _strDeclarantCategoriesEM5;
extern const ResourceString _strSocialStatusEM1;
extern const ResourceString _strSocialStatusEM2;
extern const ResourceString _strSocialStatusEM3;
extern const ResourceString _strSocialStatusEM4;
extern const ResourceString _strSocialStatusEM5;
// Obtaining types.
extern const ResourceString _strObtainTypeEdit;
extern const ResourceString _strObtainTypeAdd;
extern const ResourceString _strObtainTypeEM1;
extern const ResourceString _strObtainTypeEM2;
extern const ResourceString _strObtainTypeEM3;
extern const ResourceString _strObtainTypeEM4;
extern const ResourceString _strObtainTypeEM5;
// Selection groups and group packs.
extern const ResourceString _strSelectionGroupEdit;
extern const ResourceString _strSelectionGroupAdd;
extern const ResourceString _strSelectionGroupEM1;
extern const ResourceString _strSelectionGroupEM2;
extern const ResourceString _strGroupPackEdit;
extern const ResourceString _strGroupPackAdd;
extern const ResourceString _strGroupPackEM1;
extern const ResourceString _strGroupPackEM2;
extern const ResourceString _strGroupPackEM3;
extern const ResourceString _strGroupPackCM1;
} // namespace Esr

namespace Shsr {
extern const ResourceString _strDeclarantCategories;
extern const ResourceString _strSocialStatus;
extern const ResourceString _strSocialStatusesNCHH;
extern const ResourceString _strSocialStatusesCodeCHH;
extern const ResourceString _strSocialStatusesCodeSNCHH;
} // namespace Shsr

// The labels and hints of the controls.
namespace Lresr {
// Declarant categories and social statuses.
extern const ResourceString _strFullName;
extern const ResourceString _strShortName;
extern const ResourceString _strCode;
extern const ResourceString _strSocialStatusLabel;
extern const ResourceString _strTermFrom;
extern const ResourceString _strTermTo;
extern const ResourceString _strCategoryFullNameHint;
extern const ResourceString _strCategoryShortNameHint;
extern const ResourceString _strCategoryCodeHint;
extern const ResourceString _strCategorySocialStatusHint;
extern const ResourceString _strStartTermHint;
extern const ResourceString _strStopTermHint;
// Obtaining types.
extern const ResourceString _strObtainTypeBox;
extern const ResourceString _strObtainTypeKindsBox;
extern const ResourceString _strOral;
extern const ResourceString _strOralHint;
extern const ResourceString _strWritten;
extern const ResourceString _strWrittenHint;
extern const ResourceString _strTelegrams;
extern const ResourceString _strTelegramsHint;
extern const ResourceString _strIncomeDocuments;
extern const ResourceString _strIncomeDocumentsHint;
extern const ResourceString _strTypeName;
extern const ResourceString _strTypeNameHint;
extern const ResourceString _strTypeCode;
extern const ResourceString _strTypeCodeHint;
extern const ResourceString _strRCCTypeName;
extern const ResourceString _strRCCTypeNameHint;
// Selection groups.
extern const ResourceString _strGroupBox;
extern const ResourceString _strGroupName;
extern const ResourceString _strGroupNameHint;
extern const ResourceString _strGroupTypeBox;
extern const ResourceString _strHeader;
extern const ResourceString _strData;
extern const ResourceString _strResult;
extern const ResourceString _strSortOrder;
extern const ResourceString _strSortOrderHint;
extern const ResourceString _strComment;
extern const ResourceString _strCommentHint;
// Group packs.
extern const ResourceString _strPackBox;
extern const ResourceString _strPackName;
extern const ResourceString _strGroupingType;
extern const ResourceString _strByMainClassifier;
extern const ResourceString _strByMainClassifierHint;
// The grouping types, one a line, in the order of the list.
extern const ResourceString _strGroupingTypes;
} // namespace Lresr
