#pragma once
// The executives' category tree over the schema, as the pickers' tests describe it: the kind's
// view under its root, with the state field in use and the branch procedure for searches; and
// the categories the tests put under it in the shared database, committed and removed again.
#include "framework/pickers/TreeStructure.h"
#include "platform/IBTransaction.h"
#include "platform/Variants.h"
#include "support/SchemaTestDatabase.h"

#include <QString>

#include <tuple>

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

// A category with its parent, state and order in the caller's transaction; answers its key.
inline int AddCategory(TIBTransaction& tr, const QString& name, int parent, int dontUse, int order)
{
    return dbtest::Scalar(tr, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID, DONT_USE, "
                                             "SORT_ORDER) VALUES (:N, :P, :D, :O) RETURNING CATEGORY_ID"),
                          {name, parent, dontUse, order})
        .toInt();
}

// Commits Виконавці ─ Управління ─ Відділ кадрів, <unused> (not in use)
//                    └ Служби
// and answers the keys of Управління, Відділ кадрів, <unused> and Служби.
inline std::tuple<int, int, int, int> AddExecutiveCategories(TIBDatabase& database,
                                                             const QString& unused = QStringLiteral("Бухгалтерія"))
{
    auto tr = dbtest::StartTransaction(database);
    const int management = AddCategory(*tr, QStringLiteral("Управління"), 2, 0, 1);
    const int staff = AddCategory(*tr, QStringLiteral("Відділ кадрів"), management, 0, 1);
    const int passive = AddCategory(*tr, unused, management, 1, 2);
    const int services = AddCategory(*tr, QStringLiteral("Служби"), 2, 0, 2);
    tr->Commit();
    return {management, staff, passive, services};
}

// Removes the categories the tests added (the schema's own keys stay under 100).
inline void RemoveAddedCategories(TIBDatabase& database)
{
    auto tr = dbtest::StartTransaction(database);
    dbtest::Scalar(*tr, QStringLiteral("DELETE FROM CATEGORIES WHERE PARENT_CATEGORY_ID >= 100"));
    dbtest::Scalar(*tr, QStringLiteral("DELETE FROM CATEGORIES WHERE CATEGORY_ID >= 100"));
    tr->Commit();
}
