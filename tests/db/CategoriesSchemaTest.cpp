// The category trees: one table with the eight roots, the root of every category kept by the
// triggers (also for a subtree that moves), the per-tree views the handbooks write through,
// the procedure that lists a branch, and the obtaining types the selectors list.
#include "CategoryTreeKinds.h"
#include "SchemaFixture.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Builds small category trees in the fixture's open transaction and compares what the views,
// triggers and procedures of the database answer. A test first inserts its rows and keeps the
// generated keys, then makes its later statements and expected lists from those keys. Nothing is
// committed here, so the helpers read through the same transaction as the writes, otherwise they
// would miss the new rows. A refused statement comes back as EIBError and leaves the transaction
// usable, which lets a test continue after an expected failure.
class CategoriesSchema : public SchemaFixture {
protected:
    // Gives back the key read from RETURNING. The root is not passed in, so the database has to
    // find it from the parent. An EIBError is not caught here: the cases with a wrong parent wait
    // for it.
    int add(const QString& name, int parent)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) "
                                           "VALUES (:NAME, :PARENT) RETURNING CATEGORY_ID"),
                      {name, parent})
            .toInt();
    }
    // The first column of every row.
    QList<int> ids(const QString& sql, const QVariantList& values = {})
    {
        // Bound to tr_, so rows the test has just written are seen.
        TIBSQL q(database_.get(), tr_.get());
        q.SetSQLText(sql);
        // Values go in by position and as integers; a text would become 0 in toLongLong(), so text
        // conditions are written into the SQL itself. Null needs its own branch for the same
        // reason: it would arrive as 0, while the branch procedure gives null a meaning of its
        // own.
        for (int i = 0; i < values.size(); ++i) {
            if (values[i].isNull())
                q.Params(i).Clear();
            else
                q.Params(i).SetAsInt64(values[i].toLongLong());
        }
        q.ExecQuery();
        QList<int> result;
        // Eof is asked before the first read, so a query without rows gives an empty list.
        for (; !q.Eof(); q.Next())
            result << q.Fields(0).AsInteger();
        return result;
    }
    // Reads the stored root through the common view, which works for a category of any of the
    // trees.
    int topLevel(int id)
    {
        return Scalar(*tr_, QStringLiteral("SELECT TOP_LEVEL_CATEGORY_ID FROM CATEGORIES_VIEW WHERE CATEGORY_ID=:ID"),
                      {id})
            .toInt();
    }
};

} // namespace

TEST_F(CategoriesSchema, EachKindViewListsItsRootWithItsSubtree)
{
    QList<int> added;
    // Rows of the earlier kinds stay in the table while the next kind is checked. The exact list
    // of three keys therefore also shows that a view lets nothing in from another tree. The order
    // is root, child, grandchild because the roots have the keys 1 to 8 and the generated keys
    // grow.
    for (const CategoryTreeKind& kind : kCategoryTreeKinds) {
        const int child = add(QStringLiteral("Розділ %1").arg(kind.root), kind.root);
        const int grandChild = add(QStringLiteral("Підрозділ %1").arg(kind.root), child);
        EXPECT_EQ(ids(QStringLiteral("SELECT CATEGORY_ID FROM %1 ORDER BY CATEGORY_ID").arg(kind.view)),
                  QList<int>({kind.root, child, grandChild}))
            << kind.view;
        EXPECT_EQ(topLevel(grandChild), kind.root);
        added << child << grandChild;
    }
    EXPECT_GE(added.first(), 100) << "new categories take keys from 100";
    // Eight roots, and a child and a grandchild for each of the eight kinds: 8 + 2 * 8 = 24. A new
    // kind changes both numbers.
    EXPECT_EQ(ids(QStringLiteral("SELECT COUNT(*) FROM CATEGORIES_VIEW")).value(0), 8 + 16);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT CATEGORY_NAME FROM CATEGORIES_VIEW WHERE CATEGORY_ID=2")).toString(),
              QStringLiteral("Виконавці"));
    // The roots are the only categories without a parent.
    EXPECT_EQ(ids(QStringLiteral("SELECT CATEGORY_ID FROM CATEGORIES WHERE PARENT_CATEGORY_ID IS NULL "
                                 "ORDER BY CATEGORY_ID")),
              QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    // Zero is a value, not null, so this case meets the check that the parent exists; the next one
    // leaves the parent out and meets the rule that only the roots go without one.
    EXPECT_THROW(add(QStringLiteral("Без батька"), 0), EIBError) << "a parent that does not exist";
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME) VALUES ('Без батька')")), EIBError);
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("UPDATE CATEGORIES SET PARENT_CATEGORY_ID=2 WHERE CATEGORY_ID=1")),
                 EIBError)
        << "a root stays a root";
}

TEST_F(CategoriesSchema, HandbooksUpdateAndDeleteThroughTheViews)
{
    // The chain starts as 2 > parent > id. The update below writes 2 as the parent of id, so
    // afterwards both lie directly under the root and parent has no child left.
    const int parent = add(QStringLiteral("Управління"), 2);
    const int id = add(QStringLiteral("Відділ"), parent);
    // The statement of the tree handbook, as it writes an executives' category.
    Scalar(*tr_, QStringLiteral("UPDATE SELF_EXECUTIVE_CATEGORIES_VIEW SET CATEGORY_NAME=:NAME,SUMMARY_CATEGORY_NAME="
                                ":SUMMARYNAME,DONT_USE=:STATE,PARENT_CATEGORY_ID=:PARENT,SORT_ORDER=:SORTORDER "
                                "WHERE CATEGORY_ID=:ID"),
           {QStringLiteral("Відділ кадрів"), QStringLiteral("Кадри"), 1, 2, 7, id});
    // Read from the table and not from the view, to show that the view passed each written column
    // on to the stored row.
    EXPECT_EQ(FirstRow(*tr_, QStringLiteral("SELECT CATEGORY_NAME, SUMMARY_CATEGORY_NAME, DONT_USE, PARENT_CATEGORY_ID, "
                                            "SORT_ORDER FROM CATEGORIES WHERE CATEGORY_ID=:ID"),
                       {id}),
              QVariantList({QStringLiteral("Відділ кадрів"), QStringLiteral("Кадри"), 1, 2, 7}));
    // The name is found without regard to letter case, Cyrillic too.
    EXPECT_EQ(ids(QStringLiteral("SELECT CATEGORY_ID FROM SELF_EXECUTIVE_CATEGORIES_VIEW WHERE CATEGORY_NAME LIKE 'ВІДДІЛ%'")),
              QList<int>({id}));

    // A category with a subcategory cannot go; the table's description names it to the user.
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("DELETE FROM CATEGORIES_VIEW WHERE CATEGORY_ID=:ID"), {2}), EIBError);
    // The category is a leaf of this view's tree, so neither the subcategory rule nor the tree
    // filter stops the deletion.
    Scalar(*tr_, QStringLiteral("DELETE FROM SELF_EXECUTIVE_CATEGORIES_VIEW WHERE CATEGORY_ID=:ID"), {id});
    EXPECT_TRUE(ids(QStringLiteral("SELECT CATEGORY_ID FROM CATEGORIES WHERE CATEGORY_ID=:ID"), {id}).isEmpty());
    // A view deletes only the categories of its own tree.
    Scalar(*tr_, QStringLiteral("DELETE FROM QUESTION_CATEGORIES_VIEW WHERE CATEGORY_ID=:ID"), {parent});
    // The parent lost its child in the update above, so a subcategory cannot be what kept it. It
    // belongs to tree 2, the question view shows tree 5, and the deletion simply matched no row:
    // no error is raised.
    EXPECT_EQ(ids(QStringLiteral("SELECT CATEGORY_ID FROM CATEGORIES WHERE CATEGORY_ID=:ID"), {parent}), QList<int>({parent}));
    // The condition on an empty part name picks the description of the table as a whole.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT PHIS_OBJECT_DESCRIPTION FROM SYS_PHISICAL_OBJECTS_VIEW WHERE "
                                          "UPPER(PHIS_OBJECT_NAME)=:TABLENAME AND PHIS_OBJECT_PART_NAME IS NULL"),
                     {QStringLiteral("CATEGORIES")}).toString(),
              QStringLiteral("Категорії довідників"));
}

TEST_F(CategoriesSchema, AMovedCategoryCarriesItsSubtreeToTheNewRoot)
{
    // The tree is 2 > a > b > c, with the sibling directly under 2 as the control that must not
    // move.
    const int a = add(QStringLiteral("A"), 2);
    const int b = add(QStringLiteral("B"), a);
    const int c = add(QStringLiteral("C"), b);
    const int sibling = add(QStringLiteral("D"), 2);

    Scalar(*tr_, QStringLiteral("UPDATE SELF_EXECUTIVE_CATEGORIES_VIEW SET PARENT_CATEGORY_ID=5 WHERE CATEGORY_ID=:ID"), {a});
    // Only the parent of a was written. That b and c answer 5 as well shows that the change of
    // root runs down through more than one level.
    for (int id : {a, b, c})
        EXPECT_EQ(topLevel(id), 5) << id;
    EXPECT_EQ(topLevel(sibling), 2);
    // The two lists together show that the branch was moved and not copied: it appears under 5 and
    // is gone from 2. The view used for the update no longer shows the row it has just changed.
    EXPECT_EQ(ids(QStringLiteral("SELECT CATEGORY_ID FROM QUESTION_CATEGORIES_VIEW ORDER BY CATEGORY_ID")),
              QList<int>({5, a, b, c}));
    EXPECT_EQ(ids(QStringLiteral("SELECT CATEGORY_ID FROM SELF_EXECUTIVE_CATEGORIES_VIEW ORDER BY CATEGORY_ID")),
              QList<int>({2, sibling}));

    // Within a tree the root stays; a root written by hand is put right.
    Scalar(*tr_, QStringLiteral("UPDATE CATEGORIES SET PARENT_CATEGORY_ID=:P WHERE CATEGORY_ID=:ID"), {a, c});
    // The step from b to a keeps c in tree 5, and leaves both b and c directly below a.
    EXPECT_EQ(topLevel(c), 5);
    // The statement is accepted, but the 3 does not stay: the root is worked out again from the
    // parent, which leads to 5.
    Scalar(*tr_, QStringLiteral("UPDATE CATEGORIES SET TOP_LEVEL_CATEGORY_ID=3 WHERE CATEGORY_ID=:ID"), {b});
    EXPECT_EQ(topLevel(b), 5);

    // Below itself or its own subtree a category would leave every tree: refused, nothing moves.
    for (int below : {a, b}) {
        // Covers a below itself and a below its child b. Either would make a ring without a way up
        // to a root.
        EXPECT_THROW(Scalar(*tr_, QStringLiteral("UPDATE CATEGORIES SET PARENT_CATEGORY_ID=:P WHERE CATEGORY_ID=:ID"),
                            {below, a}),
                     EIBError)
            << below;
    }
    // The parent is still the 5 from the first move, so the refused updates left no trace.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT PARENT_CATEGORY_ID FROM CATEGORIES WHERE CATEGORY_ID=:ID"), {a}).toInt(), 5);
}

// The chain is 6 > a > b > c, with one category in tree 7 as a stranger. By default the procedure
// leaves out the category it starts from, and the branch search near the end depends on this: c
// matches 'C%' but has nothing below it, so 6, a and b are listed and c is not. With the flag 1
// the start is included, so the last join counts b and c.
TEST_F(CategoriesSchema, TheBranchProcedureAnswersOneInputTheFlagAndNull)
{
    const int a = add(QStringLiteral("A"), 6);
    const int b = add(QStringLiteral("B"), a);
    const int c = add(QStringLiteral("C"), b);
    const int other = add(QStringLiteral("E"), 7);

    EXPECT_EQ(ids(QStringLiteral("SELECT CATEGORY_ID FROM COMPL$CATEGORIESTOLIST(:ID) ORDER BY CATEGORY_ID"), {a}),
              QList<int>({b, c}));
    EXPECT_EQ(ids(QStringLiteral("SELECT CATEGORY_ID FROM COMPL$CATEGORIESTOLIST(:ID,1) ORDER BY CATEGORY_ID"), {a}),
              QList<int>({a, b, c}));
    // A flag of 0 answers like a missing flag, and a root may be the start: 6 itself is left out
    // and the category of tree 7 does not appear.
    EXPECT_EQ(ids(QStringLiteral("SELECT CATEGORY_ID FROM COMPL$CATEGORIESTOLIST(:ID,0) ORDER BY CATEGORY_ID"), {6}),
              QList<int>({a, b, c}));
    EXPECT_TRUE(ids(QStringLiteral("SELECT CATEGORY_ID FROM COMPL$CATEGORIESTOLIST(:ID)"), {c}).isEmpty());
    // ids() clears the parameter for the null QVariant. Null asks for all trees, and here the
    // roots are in the answer too, as the comparison with the whole table shows.
    const QList<int> all = ids(QStringLiteral("SELECT CATEGORY_ID FROM COMPL$CATEGORIESTOLIST(:ID) ORDER BY CATEGORY_ID"),
                               {QVariant()});
    EXPECT_EQ(all, ids(QStringLiteral("SELECT CATEGORY_ID FROM CATEGORIES ORDER BY CATEGORY_ID")));
    EXPECT_TRUE(all.contains(other));

    // The columns of the views, as the trees and reports read them.
    EXPECT_EQ(FirstRow(*tr_, QStringLiteral("SELECT CATEGORY_NAME, PARENT_CATEGORY_ID, DONT_USE, SORT_ORDER, "
                                            "TOP_LEVEL_CATEGORY_ID FROM COMPL$CATEGORIESTOLIST(:ID) "
                                            "WHERE CATEGORY_ID=:C"),
                       {a, c}),
              QVariantList({QStringLiteral("C"), b, 0, 0, 6}));
    // The tree's branch search: a candidate node with a match below it.
    EXPECT_EQ(ids(QStringLiteral("SELECT T.CATEGORY_ID FROM HIGH_ORG_CATEGORIES_VIEW T WHERE EXISTS(SELECT * FROM "
                                 "COMPL$CATEGORIESTOLIST(T.CATEGORY_ID) LT WHERE UPPER(LT.CATEGORY_NAME) LIKE 'C%' "
                                 "AND LT.DONT_USE=0) ORDER BY T.CATEGORY_ID")),
              QList<int>({6, a, b}));
    // The join of the reports.
    EXPECT_EQ(ids(QStringLiteral("SELECT COUNT(*) FROM CATEGORIES_VIEW X INNER JOIN COMPL$CATEGORIESTOLIST(:ID,1) C "
                                 "ON C.CATEGORY_ID=X.CATEGORY_ID"),
                  {b}),
              QList<int>({2}));
}

TEST_F(CategoriesSchema, ObtainingTypesAnswerTheSelectorsStatements)
{
    // The kinds are a bit mask, so one type can serve several kinds of complaint.
    const auto addType = [this](const QString& code, const QString& name, int kinds) {
        return Scalar(*tr_, QStringLiteral("INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME, "
                                           "COMPLAINT_KINDS) VALUES (:C, :N, :K) RETURNING OBTAIN_TYPE_ID"),
                      {code, name, kinds})
            .toInt();
    };
    // The masks are chosen around the filter with 7: 2 and 1 share a bit with it and pass, while 8
    // AND 7 is 0, so the document type is dropped even where its key is asked for. In the SQL
    // below, arg() replaces %1 and %2 but leaves the % of LIKE, as no digit follows it.
    const int post = addType(QStringLiteral("П"), QStringLiteral("Поштою"), 2);
    const int person = addType(QStringLiteral("О"), QStringLiteral("Особисто"), 1);
    const int document = addType(QStringLiteral("Д"), QStringLiteral("Документ"), 8);
    // The two lists of the selection dialog, as it builds them.
    EXPECT_EQ(ids(QStringLiteral("SELECT OBTAIN_TYPE_ID FROM OBTAINING_TYPES_VIEW WHERE OBTAIN_TYPE_ID NOT IN(%1) AND "
                                 "(BIN_AND(COMPLAINT_KINDS,7)!=0) AND(UPPER(OBTAIN_TYPE_NAME) LIKE 'ПОШ%')")
                      .arg(document)),
              QList<int>({post}));
    EXPECT_EQ(ids(QStringLiteral("SELECT OBTAIN_TYPE_ID FROM OBTAINING_TYPES_VIEW WHERE OBTAIN_TYPE_ID IN(%1,%2) AND "
                                 "(BIN_AND(COMPLAINT_KINDS,7)!=0) ORDER BY OBTAIN_TYPE_ID")
                      .arg(person)
                      .arg(document)),
              QList<int>({person}));
    // The pattern is in small letters and the stored name begins with a capital, so the column
    // itself must compare without regard to case.
    EXPECT_EQ(ids(QStringLiteral("SELECT OBTAIN_TYPE_ID FROM OBTAINING_TYPES_VIEW WHERE OBTAIN_TYPE_NAME LIKE 'особ%'")),
              QList<int>({person}));
    EXPECT_GT(post, 0);
}
