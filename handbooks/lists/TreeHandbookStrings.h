#pragma once
// Texts of the category tree handbooks: the window and tree captions of the eight trees, the
// state box, and the questions and warnings of their record commands.
#include "platform/ResourceString.h"

namespace Csr {
// The state box of every tree.
extern const ResourceString _strCategoriesCB;
}

namespace Shsr {
extern const ResourceString _strExecutiveCategoriesDFC;
extern const ResourceString _strExecutiveCategoriesDBC;
extern const ResourceString _strAccountableOrgCategoriesDFC;
extern const ResourceString _strAccountableOrgCategoriesDBC;
extern const ResourceString _strCitezenPikUpCategoriesDFC;
extern const ResourceString _strCitezenPikUpCategoriesDBC;
extern const ResourceString _strQuestionCategoriesDFC;
extern const ResourceString _strQuestionCategoriesDBC;
extern const ResourceString _strAdminUnitCategoriesDFC;
extern const ResourceString _strAdminUnitCategoriesDBC;
extern const ResourceString _strCorrespondentsDFC;
extern const ResourceString _strCorrespondentsDBC;
extern const ResourceString _strDocTypeCategoriesDFC;
extern const ResourceString _strDocTypeCategoriesDBC;
extern const ResourceString _strNomOfAffairCategoriesDFC;
extern const ResourceString _strNomOfAffairCategoriesDBC;
// The delete of one category ("%s" its name) and of several.
extern const ResourceString _strCategoryDC;
extern const ResourceString _strCategoryMDC;
}
