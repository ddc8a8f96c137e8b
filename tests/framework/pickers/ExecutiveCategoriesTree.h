#pragma once
// The executives' category tree over the schema, as the pickers' tests describe it: the kind's
// view under its root, with the state field in use and the branch procedure for searches.
#include "framework/pickers/TreeStructure.h"
#include "platform/Variants.h"

#include <QString>

inline void DescribeExecutiveCategories(TTreeStructure& s, const Variant& root = Variant(2))
{
    s.SetTable(QStringLiteral("SELF_EXECUTIVE_CATEGORIES_VIEW"));
    s.SetIdField(QStringLiteral("CATEGORY_ID"));
    s.SetNameField(QStringLiteral("CATEGORY_NAME"));
    s.SetParentField(QStringLiteral("PARENT_CATEGORY_ID"));
    s.SetStateField(QStringLiteral("DONT_USE"));
    s.SetState(Variant(0));
    s.SetLineTreeQuery(QStringLiteral("SELECT [QFIELDS] FROM COMPL$CATEGORIESTOLIST([PARENT_ID]) LT [WHERECOND]"));
    s.SetRootId(root);
    s.SetShowRoot(true);
    s.SetDefaultOrderField(QStringLiteral("SORT_ORDER"));
    s.SetDefaultOrderMarker(smUpEh);
}
