/*
 * Gives the list handbook code one shared object for each message and caption. These are
 * declarations only, so a name that is used but defined nowhere compiles and then fails at link
 * time. ListHandbookValidators.cpp uses the objects in two ways: it keeps their addresses in
 * tables of messages, and it turns them into QString when a message is shown. They therefore have
 * to stay objects with a lasting address, not macros or functions that return a temporary.
 */
#pragma once
// Texts of the list handbook window: the questions before deleting and duplicating, the
// captions, list titles and search hints of the eighteen handbooks, their column titles and
// hints, and the captions of their record dialogs. The namespaces are those of the texts
// elsewhere in the program, so a text is named the same wherever it is used.
#include "handbooks/editors/ListRecordEditorTexts.h"
#include "lookups/Shsr.h"
#include "platform/ResourceString.h"

namespace Shsr {
// The extern matters beside const: a const object at namespace scope has internal linkage in C++,
// so the names could not be shared between source files without it. The file that defines them
// must see these declarations or repeat extern, otherwise its definitions stay local to it and the
// users do not link.
extern const ResourceString _strPackGroupDC;
extern const ResourceString _strPackGroupMDC;
extern const ResourceString _strPackGroupDupC;
extern const ResourceString _strSelectionGroupDC;
extern const ResourceString _strSelectionGroupMDC;
extern const ResourceString _strSelectionGroupDupC;
extern const ResourceString _strDeclarantCategoriesDC;
extern const ResourceString _strDeclarantCategoriesMDC;
extern const ResourceString _strDeclarantCategoriesDupC;
extern const ResourceString _strResolutionTemplatesDC;
extern const ResourceString _strResolutionTemplatesMDC;
extern const ResourceString _strResolutionTemplatesDupC;
extern const ResourceString _strAddressTypeDC;
extern const ResourceString _strAddressTypeMDC;
extern const ResourceString _strAddressTypeDupC;
extern const ResourceString _strAddClassifyCategoryDC;
extern const ResourceString _strAddClassifyCategoryMDC;
extern const ResourceString _strAddClassifyCategoryDupC;
// The journals, obtain types and posts have two texts in this run where the other handbooks have
// three. _strObtainTypeDupC and _strPostDupC are declared near the end of the namespace; no DupC
// text is declared for the journals.
extern const ResourceString _strRegJournalDC;
extern const ResourceString _strRegJournalMDC;
extern const ResourceString _strObtainTypeDC;
extern const ResourceString _strObtainTypeMDC;
extern const ResourceString _strPostDC;
extern const ResourceString _strPostMDC;
extern const ResourceString _strSocialStatusesDC;
extern const ResourceString _strSocialStatusesMDC;
extern const ResourceString _strSocialStatusesDupC;
extern const ResourceString _strComplControlTypesDC;
extern const ResourceString _strComplControlTypesMDC;
extern const ResourceString _strComplControlTypesDupC;
extern const ResourceString _strConsiderationResultsDC;
extern const ResourceString _strConsiderationResultsMDC;
extern const ResourceString _strConsiderationResultsDupC;
extern const ResourceString _strDMLT_DC;
extern const ResourceString _strDMLT_MDC;
extern const ResourceString _strDMLT_DupC;
// This run is uneven, so code that picks a text by handbook has to allow for an absent one: the
// selection groups have no SH text, the journals no DFC text, and the declarant categories,
// address types and classifications have the SH text alone.
extern const ResourceString _strDeclarantCategoriesSH;
extern const ResourceString _strResolutionTemplatesDFC;
extern const ResourceString _strResolutionTemplatesDBC;
extern const ResourceString _strResolutionTemplatesSH;
// The prefix can change its number from one run to the next: _strPackGroupDC above,
// _strPackGroupsDFC here. A name cannot be formed from another just by swapping the ending.
extern const ResourceString _strPackGroupsDFC;
extern const ResourceString _strPackGroupsDBC;
extern const ResourceString _strPackGroupsSH;
extern const ResourceString _strSelectionGroupsDFC;
extern const ResourceString _strSelectionGroupsDBC;
extern const ResourceString _strAddressTypesSH;
extern const ResourceString _strAddClassifyCategorySH;
extern const ResourceString _strRegJournalsDBC;
extern const ResourceString _strRegJournalsSH;
extern const ResourceString _strPostDFC;
extern const ResourceString _strPostDBC;
extern const ResourceString _strPostSH;
extern const ResourceString _strSocialStatusesDFC;
extern const ResourceString _strSocialStatusesDBC;
extern const ResourceString _strSocialStatusesSH;
extern const ResourceString _strComplControlTypesDFC;
extern const ResourceString _strComplControlTypesDBC;
extern const ResourceString _strComplControlTypesSH;
extern const ResourceString _strConsiderationResultsDFC;
extern const ResourceString _strConsiderationResultsDBC;
extern const ResourceString _strConsiderationResultsSH;
extern const ResourceString _strDMLT_DFC;
extern const ResourceString _strDMLT_DBC;
extern const ResourceString _strDMLT_SH;
// DMLT and DMLTC are separate sets whose prefixes differ by one letter.
// CheckMailingListTemplateName takes its two messages from DMLT.
extern const ResourceString _strDMLTC_DFC;
extern const ResourceString _strDMLTC_DBC;
extern const ResourceString _strDeclarantCategoriesCodeCHH;
extern const ResourceString _strDeclarantCategoriesSSCH;
extern const ResourceString _strDeclarantCategoriesSSCHH;
extern const ResourceString _strResolutionContentCHH;
extern const ResourceString _strPackGroupMCCH;
extern const ResourceString _strPackGroupMCCHH;
extern const ResourceString _strPackGroupNameCHH;
extern const ResourceString _strPackGroupsOA;
extern const ResourceString _strPackGroupsOAH;
// Names in CH and CHH differ by one letter and have the same type, as do those in PL and PLH, so a
// mix-up between them compiles without a warning and shows only on the screen.
extern const ResourceString _strSelectionGroupTypeCH;
extern const ResourceString _strSelectionGroupTypeCHH;
extern const ResourceString _strSelectionGroupTypePL;
extern const ResourceString _strSelectionGroupTypePLH;
extern const ResourceString _strSelectionGroupNameCHH;
extern const ResourceString _strSelectionGroupOrderCH;
extern const ResourceString _strSelectionGroupOrderCHH;
extern const ResourceString _strSelectionGroupsOA;
extern const ResourceString _strSelectionGroupsOAH;
extern const ResourceString _strAddressTypeFullNameCHH;
extern const ResourceString _strAddressTypeShortNameCHH;
extern const ResourceString _strAddressTypePosCH;
extern const ResourceString _strAddressTypePosCHH;
extern const ResourceString _strAddressTypePosPL;
extern const ResourceString _strAddressTypePosPLH;
extern const ResourceString _strRegJournalTypeCH;
extern const ResourceString _strRegJournalTypeCHH;
extern const ResourceString _strRegJournalTemplateCH;
extern const ResourceString _strRegJournalTemplateCHH;
extern const ResourceString _strPostNameCHH;
extern const ResourceString _strPostCodeCHH;
extern const ResourceString _strComplControlTypesNCHH;
extern const ResourceString _strComplControlTypesCodeCHH;
extern const ResourceString _strConsiderationResultsNCHH;
extern const ResourceString _strConsiderationResultsCodeCHH;
extern const ResourceString _strDMLT_NCHH;
extern const ResourceString _strDMLT_OA;
extern const ResourceString _strDMLT_OAH;
extern const ResourceString _strDMLTC_TargetNCH;
extern const ResourceString _strDMLTC_TargetNCHH;
extern const ResourceString _strDMLTC_CopiesCH;
extern const ResourceString _strDMLTC_CopiesCHH;
extern const ResourceString _strComplControlTypeBox;
extern const ResourceString _strComplControlTypeAdd;
extern const ResourceString _strComplControlTypeEdit;
extern const ResourceString _strConsiderationResultBox;
extern const ResourceString _strConsiderationResultAdd;
extern const ResourceString _strConsiderationResultEdit;
extern const ResourceString _strTextNameLabel;
extern const ResourceString _strTextCodeLabel;
extern const ResourceString _strDMLTNameLabel;
extern const ResourceString _strDMLTAdd;
extern const ResourceString _strDMLTEdit;
extern const ResourceString _strResolutionTemplateLabel;
extern const ResourceString _strResolutionTemplateAdd;
extern const ResourceString _strResolutionTemplateEdit;
extern const ResourceString _strIncorrectFilterType;
extern const ResourceString _strListHandbookUnknownCode;
// The checks of the short records' texts, and the dialogs of the classifications and posts.
extern const ResourceString _strComplControlTypeEM1;
// In the two-text sets the number fixes the meaning: EM1 the name is empty, EM2 the name is taken,
// EM3 the code is empty, EM4 the code is taken. TNameAndCode::Messages holds them in that order at
// indexes 0 to 3, so exchanging two texts shows the wrong message without any compile error. EM2
// and EM4 get the typed text in place of %s: a text "%s is in use" and the name Head give "Head is
// in use".
extern const ResourceString _strComplControlTypeEM2;
extern const ResourceString _strComplControlTypeEM3;
extern const ResourceString _strComplControlTypeEM4;
extern const ResourceString _strConsiderationResultEM1;
extern const ResourceString _strConsiderationResultEM2;
extern const ResourceString _strConsiderationResultEM3;
extern const ResourceString _strConsiderationResultEM4;
extern const ResourceString _strPostEM1;
extern const ResourceString _strPostEM2;
extern const ResourceString _strPostEM3;
extern const ResourceString _strPostEM4;
// Numbered as the sets above, but CheckClassifyTexts names these four directly instead of going
// through a TNameAndCode table.
extern const ResourceString _strAddClassifyCategoryEM1;
extern const ResourceString _strAddClassifyCategoryEM2;
extern const ResourceString _strAddClassifyCategoryEM3;
extern const ResourceString _strAddClassifyCategoryEM4;
// A handbook with one text needs two messages: EM1 for an empty name and EM2, with %s for the
// name, for one that is taken. The department category pair below is used in the same way.
extern const ResourceString _strDMLT_EM1;
extern const ResourceString _strDMLT_EM2;
// CheckResolutionTemplate shows both of these as they stand. Nothing is put into EM2, so a %s in
// it would reach the user literally.
extern const ResourceString _strResolutionTemplatesEM1;
extern const ResourceString _strResolutionTemplatesEM2;
extern const ResourceString _strAddClassifyCategory;
extern const ResourceString _strAddClassifyCategoryEC;
extern const ResourceString _strAddClassifyCategoryAC;
extern const ResourceString _strPost;
extern const ResourceString _strPostEdit;
extern const ResourceString _strPostAdd;
extern const ResourceString _strPostDupC;
extern const ResourceString _strObtainTypeDupC;
// From here to the end of the namespace the texts are grouped by handbook, not by kind of text as
// in the runs above.
extern const ResourceString _strAddPropertyInfoDC;
extern const ResourceString _strAddPropertyInfoMDC;
extern const ResourceString _strAddPropertyInfoDupC;
extern const ResourceString _strAddPropertyInfoSH;
extern const ResourceString _strAddPropertyTypeCH;
extern const ResourceString _strAddPropertyTypeCHH;
extern const ResourceString _strAddPropertyTypesList;
extern const ResourceString _strAddPropertyKindCH;
extern const ResourceString _strAddPropertyKindCHH;
extern const ResourceString _strAddPropertyKindsList;
extern const ResourceString _strAddPropertyShortNameCHH;
extern const ResourceString _strAddPropertyCommentCHH;
extern const ResourceString _strDeptCategoryDC;
extern const ResourceString _strDeptCategoryMDC;
extern const ResourceString _strDeptCategoriesSH;
extern const ResourceString _strDeptCategoryAdd;
extern const ResourceString _strDeptCategoryEdit;
extern const ResourceString _strDeptCategoryEM1;
extern const ResourceString _strDeptCategoryEM2;
}

namespace Esr {
// The namespace is part of the name: a text declared here has to be defined in Esr too, and the
// same identifier in Shsr would be a different object.
extern const ResourceString _strDocSendListItemDC;
extern const ResourceString _strDocSendListItemMDC;
}

namespace Lusr {
// The one text of the obtain types that is outside Shsr; their DC, MDC and DupC texts are declared
// there.
extern const ResourceString _strObtainTypeSH;
}

namespace Csr {
extern const ResourceString _strContentCH;
// The list of journal types is in Csr, while the similar _strAddPropertyTypesList and
// _strAddPropertyKindsList are in Shsr.
extern const ResourceString _strRegJournalTypesList;
}
