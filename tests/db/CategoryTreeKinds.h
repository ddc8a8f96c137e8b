#pragma once
// The eight category trees as the schema holds them: the key of each tree's root, the view its
// handbook writes through and the procedure that inserts a category into it.

namespace dbtest {

struct CategoryTreeKind {
    int root;
    const char* view;
    const char* insertProcedure;
};

inline constexpr CategoryTreeKind kCategoryTreeKinds[] = {
    {1, "CITIZEN_PICKUP_CATEGORIES_VIEW", "COMPL$INSCITIZENPICKUPCATEGORY"},
    {2, "SELF_EXECUTIVE_CATEGORIES_VIEW", "COMPL$INSSELFEXECUTIVECATEGORY"},
    {3, "CHILD_EXECUTIVE_CATEGORIES_VIEW", "COMPL$INSCHILDEXECUTIVECATEGORY"},
    {4, "ADMIN_UNIT_CATEGORIES_VIEW", "COMPL$INSADMINUNITCATEGORY"},
    {5, "QUESTION_CATEGORIES_VIEW", "COMPL$INSQUESTIONCATEGORY"},
    {6, "HIGH_ORG_CATEGORIES_VIEW", "COMPL$INSHIGHORGCATEGORY"},
    {7, "DOC_TYPES_CATEGORIES_VIEW", "WF$INSDOCTYPECATEGORY"},
    {8, "NOM_OF_AFFAIR_CATEGORIES_VIEW", "WF$INSNOMOFAFFAIRCATEGORY"},
};

}
