/*
 * Keeps one constant row for each category tree and finds a row by its window code. Window
 * registration walks the whole table, and a tree window holds a reference to its row, so the rows
 * have to stay in place while the program runs.
 */
#include "handbooks/lists/TreeHandbookKinds.h"

#include "handbooks/lists/TreeHandbookStrings.h"
#include "shell/Windowcodes.h"

const std::array<TTreeHandbookKind, 8>& TreeHandbookKinds()
{
    // Built on the first call and kept until exit. The row count is part of the type: a ninth row
    // does not compile until the 8 is raised here and in the header, while a missing one would
    // leave a zeroed row with null captions that registration would still walk.
    static const std::array<TTreeHandbookKind, 8> kinds{{
        {wcExecutiveCategories, &Shsr::_strExecutiveCategoriesDFC, &Shsr::_strExecutiveCategoriesDBC,
         "SELF_EXECUTIVE_CATEGORIES_VIEW", 2, "SelfExecutiveCategoriesHB", 26, "COMPL$INSSELFEXECUTIVECATEGORY"},
        {wcAccountableOrgsCategories, &Shsr::_strAccountableOrgCategoriesDFC, &Shsr::_strAccountableOrgCategoriesDBC,
         "CHILD_EXECUTIVE_CATEGORIES_VIEW", 3, "ChildExecutiveCategoriesHB", 36, "COMPL$INSCHILDEXECUTIVECATEGORY"},
        {wcReceptionCategories, &Shsr::_strCitezenPikUpCategoriesDFC, &Shsr::_strCitezenPikUpCategoriesDBC,
         "CITIZEN_PICKUP_CATEGORIES_VIEW", 1, "CitizenPickUpCategoriesHB", 24, "COMPL$INSCITIZENPICKUPCATEGORY"},
        {wcQuestionCategories, &Shsr::_strQuestionCategoriesDFC, &Shsr::_strQuestionCategoriesDBC,
         "QUESTION_CATEGORIES_VIEW", 5, "QuestionCategoriesHB", 28, "COMPL$INSQUESTIONCATEGORY"},
        {wcAdminUnitCategories, &Shsr::_strAdminUnitCategoriesDFC, &Shsr::_strAdminUnitCategoriesDBC,
         "ADMIN_UNIT_CATEGORIES_VIEW", 4, "AdminUnitCategoriesHB", 46, "COMPL$INSADMINUNITCATEGORY"},
        {wcHighOrgCategories, &Shsr::_strCorrespondentsDFC, &Shsr::_strCorrespondentsDBC,
         "HIGH_ORG_CATEGORIES_VIEW", 6, "HighOrgCategoriesHB", 49, "COMPL$INSHIGHORGCATEGORY"},
        {wcDocTypeCategories, &Shsr::_strDocTypeCategoriesDFC, &Shsr::_strDocTypeCategoriesDBC,
         "DOC_TYPES_CATEGORIES_VIEW", 7, "DocTypeCategoriesHB", 53, "WF$INSDOCTYPECATEGORY"},
        {wcNomAffairCategories, &Shsr::_strNomOfAffairCategoriesDFC, &Shsr::_strNomOfAffairCategoriesDBC,
         "NOM_OF_AFFAIR_CATEGORIES_VIEW", 8, "NomOfAffairCategoriesHB", 58, "WF$INSNOMOFAFFAIRCATEGORY"},
    }};
    return kinds;
}

const TTreeHandbookKind* FindTreeHandbookKind(std::int32_t windowCode)
{
    // The first match wins, so a window code must occur in one row only. The question categories
    // code, for instance, yields the row with root 5 and images 28 and 29. The pointer leads into
    // the static table and is never freed by the caller.
    for (const TTreeHandbookKind& kind : TreeHandbookKinds())
        if (kind.WindowCode == windowCode)
            return &kind;
    return nullptr;
}
