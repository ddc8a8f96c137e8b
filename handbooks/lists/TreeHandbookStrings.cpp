/*
 * Defines the Ukrainian captions, questions and state box text of the category trees as constant
 * objects; the kind table stores the addresses of the captions. The header has to come first,
 * because a namespace-level const stays local to its file unless an earlier declaration made it
 * extern.
 */
#include "handbooks/lists/TreeHandbookStrings.h"

namespace Csr {
const ResourceString _strCategoriesCB{"Csr", "Включаючи категорії, які не використовуються"};
}

namespace Shsr {
// Puts the namespace name into every entry as its first argument, so the two must stay the same.
#define RS(name, text) const ResourceString name{"Shsr", text}
RS(_strExecutiveCategoriesDFC, "Категорії виконавців");
RS(_strExecutiveCategoriesDBC, "Структура категорій виконавців");
RS(_strAccountableOrgCategoriesDFC, "Категорії підзвітних установ");
RS(_strAccountableOrgCategoriesDBC, "Структура категорій підзвітних установ");
RS(_strCitezenPikUpCategoriesDFC, "Категорії посадових осіб");
RS(_strCitezenPikUpCategoriesDBC, "Структура категорій посадових осіб");
RS(_strQuestionCategoriesDFC, "Категорії базових питань");
RS(_strQuestionCategoriesDBC, "Структура категорій базових питань");
RS(_strAdminUnitCategoriesDFC, "Категорії адміністративних одиниць");
RS(_strAdminUnitCategoriesDBC, "Структура категорій адміністративних одиниць");
RS(_strCorrespondentsDFC, "Категорії кореспондентів");
RS(_strCorrespondentsDBC, "Структура категорій кореспондентів");
RS(_strDocTypeCategoriesDFC, "Категорії документів");
RS(_strDocTypeCategoriesDBC, "Структура категорій документів");
RS(_strNomOfAffairCategoriesDFC, "Категорії справ за номенклатурою");
RS(_strNomOfAffairCategoriesDBC, "Структура категорій справ");
// A reworded text must keep the single %s, which takes the category's name.
RS(_strCategoryDC, "Ви дійсно бажаєте видалити категорію «%s»?");
RS(_strCategoryMDC, "Ви дійсно бажаєте видалити обрані категорії?");
#undef RS
}
