// The category trees' own procedures: each tree's insert takes a parent of its own tree only,
// and the lock of a category returns its key, nothing for one that is gone, and refuses a
// category another transaction holds.
#include "CategoryTreeKinds.h"
#include "SchemaFixture.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Checks the category procedures against a real database in two ways. One test runs every row of
// kCategoryTreeKinds through its insert procedure inside the fixture's transaction; the other
// commits a category and contends for its lock from two connections, so it has to delete that row
// itself.
class CategoryTreesSchema : public SchemaFixture {};

} // namespace

TEST_F(CategoryTreesSchema, EachTreeInsertsUnderAParentOfItsOwnTreeOnly)
{
    for (const CategoryTreeKind& tree : kCategoryTreeKinds) {
        SCOPED_TRACE(tree.insertProcedure);
        const QString call = QStringLiteral("SELECT CATEGORY_ID FROM %1(:NAME,:SUMMARYNAME,:SORTORDER,:STATE,:PARENT)")
                                 .arg(QString::fromLatin1(tree.insertProcedure));
        // The values follow the placeholders' order, so 0 is the sort order and 1 the state, read
        // back below as DONT_USE.
        const int id = Scalar(*tr_, call, {QStringLiteral("Розділ"), QStringLiteral(""), 0, 1, tree.root}).toInt();
        // The new key serves as a parent further down, so a failure here ends the whole test,
        // later trees included.
        ASSERT_GE(id, 100);
        const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT CATEGORY_NAME, SUMMARY_CATEGORY_NAME, SORT_ORDER, "
                                                               "DONT_USE, TOP_LEVEL_CATEGORY_ID FROM CATEGORIES WHERE "
                                                               "CATEGORY_ID = :ID"),
                                          {id});
        ASSERT_EQ(row.size(), 5);
        EXPECT_EQ(row[0].toString(), QStringLiteral("Розділ"));
        EXPECT_FALSE(row[1].isNull()) << "an empty summary stays a text";
        EXPECT_EQ(row[2].toInt(), 0);
        EXPECT_EQ(row[3].toInt(), 1);
        EXPECT_EQ(row[4].toInt(), tree.root);
        // A parent deeper in the tree is taken, one of another tree or none is refused.
        EXPECT_GE(Scalar(*tr_, call, {QStringLiteral("Підрозділ"), QStringLiteral("Разом"), 2, 0, id}).toInt(), 100);
        // Picks the next tree's root, wrapping at the end: 1 gives 2, 8 gives 1. The 8 must match
        // the number of trees, whose roots run from 1 without gaps.
        const int other = tree.root % 8 + 1;
        EXPECT_THROW(Scalar(*tr_, call, {QStringLiteral("Чужий"), QStringLiteral(""), 0, 0, other}), EIBError);
        EXPECT_THROW(Scalar(*tr_, call, {QStringLiteral("Без батька"), QStringLiteral(""), 0, 0, QVariant()}), EIBError);
    }
}

TEST_F(CategoryTreesSchema, TheLockAnswersTheKeyNothingForAGoneCategoryAndRefusesAHeldOne)
{
    const int id = Scalar(*tr_, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) "
                                               "VALUES ('Замкнена', 2) RETURNING CATEGORY_ID"))
                       .toInt();
    // Another connection can see and lock the row only once it is committed.
    tr_->Commit();
    const QString lock = QStringLiteral("SELECT CATEGORY_ID FROM COMPL$LOCKCATEGORY(:ID)");
    auto tr = StartTransaction(*database_);
    // The lock lasts as long as this transaction, which therefore stays open until the second
    // connection has tried.
    EXPECT_EQ(Scalar(*tr, lock, {id}).toInt(), id);
    EXPECT_FALSE(Scalar(*tr, lock, {999999}).isValid()) << "no row";

    auto other = Connect(SharedSchemaDatabase());
    auto otherTr = StartTransaction(*other);
    try {
        Scalar(*otherTr, lock, {id});
        ADD_FAILURE() << "a held category was locked again";
    } catch (const EIBError& error) {
        // Either code counts as the refusal; an error with any other code fails the test.
        EXPECT_TRUE(error.HasGdsCode(335544336) || error.HasGdsCode(335544345)) << error.what();
    }
    otherTr->Rollback();
    tr->Rollback();
    // Both transactions have ended by now, so the delete meets no held lock.
    auto cleanup = StartTransaction(*database_);
    Scalar(*cleanup, QStringLiteral("DELETE FROM CATEGORIES WHERE CATEGORY_ID = :ID"), {id});
    cleanup->Commit();
}
