/*
 * Makes the window's texts available by name while their wording stays in Shsr.cpp. A name
 * declared here needs a definition there, or its first use fails at link time. Several names also
 * exist in Hcsr, some with other wording: _strNameLabel is "Назва" there and "Назва чи ім'я" here,
 * so qualify them with the namespace wherever both headers are included.
 */
#pragma once
// Texts of the data-by-categories window: its captions, the per-kind titles of its list, and
// the questions it asks before deleting and duplicating a record of each kind.
#include "platform/ResourceString.h"

namespace Shsr {
extern const ResourceString _strCategoryItemsCaption;
extern const ResourceString _strCategoriesBox;
extern const ResourceString _strCategoriesTreeHint;
extern const ResourceString _strShowPassiveCategory;
extern const ResourceString _strShowPassiveCategoryHint;
extern const ResourceString _strFilterBox;
extern const ResourceString _strCodeLabel;
extern const ResourceString _strCodeEditHint;
extern const ResourceString _strNameLabel;
extern const ResourceString _strNameEditHint;
extern const ResourceString _strShowPassiveNames;
extern const ResourceString _strShowPassiveNamesHint;
extern const ResourceString _strDontUseCategories;
extern const ResourceString _strDontUseCategoriesHint;
// The column title is a single letter, so it needs _strDontUseHint beside it to be understood.
extern const ResourceString _strDontUseTitle;
extern const ResourceString _strDontUseHint;
extern const ResourceString _strCodeTitle;
extern const ResourceString _strNameTitle;
extern const ResourceString _strDescriptionTitle;
extern const ResourceString _strPersonalizedTitle;
extern const ResourceString _strPersonalizedHint;
// Holds the one-letter form of the personalized mark; _strPersonifyDataList holds the same in
// words.
extern const ResourceString _strPersonifyDataKeyList;
extern const ResourceString _strPersonifyDataList;
// A sign and not a word: the multiplication cross, which is not the letter x.
extern const ResourceString _strPassiveMark;
extern const ResourceString _strCloseCaption;
extern const ResourceString _strCloseHint;
extern const ResourceString _strRelDirectory;
extern const ResourceString _strRelDirectoryHint;
extern const ResourceString _strPersonification;
extern const ResourceString _strPersonificationHint;
extern const ResourceString _strPrintHint;
extern const ResourceString _strDataExport;

// Per kind, in the order of the kinds.
extern const ResourceString _strOfficialDC;
// The MDC text of a kind is the plural of the DC text before it. A new kind needs both, and a DupC
// text in the last group as well.
extern const ResourceString _strOfficialMDC;
extern const ResourceString _strExecutiveDC;
extern const ResourceString _strExecutiveMDC;
extern const ResourceString _strAccountableOrgDC;
extern const ResourceString _strAccountableOrgMDC;
extern const ResourceString _strAdminUnitDC;
extern const ResourceString _strAdminUnitMDC;
extern const ResourceString _strQuestionDC;
extern const ResourceString _strQuestionMDC;
extern const ResourceString _strCorrespondentsDC;
extern const ResourceString _strCorrespondentsMDC;
extern const ResourceString _strDocTypeDC;
extern const ResourceString _strDocTypeMDC;
extern const ResourceString _strNomAffairDC;
extern const ResourceString _strNomAffairMDC;

// The kinds follow the same order as the delete questions, which makes a missing one easy to
// notice.
extern const ResourceString _strOfficialDupC;
extern const ResourceString _strExecutiveDupC;
extern const ResourceString _strAccountableOrgDupC;
extern const ResourceString _strAdminUnitDupC;
extern const ResourceString _strQuestionDupC;
extern const ResourceString _strCorrespondentsDupC;
extern const ResourceString _strDocTypeDupC;
extern const ResourceString _strNomAffairDupC;
} // namespace Shsr
