// The data tree: the level queries it builds (filters, subtree tests, roots, ordering), and on a
// small handbook table the lazily read levels, the placeholders, the search through the
// line-tree query, reopening after a refresh, selection by key, deactivation by a structure
// change, refused expansions, the reading transaction and the road of database errors.
#include "framework/pickers/DBTreeView.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "support/TempDatabase.h"

#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include <cstdlib>

namespace {

// Exposes what the view keeps for its heirs.
class ProbeTreeView : public TDBTreeView {
public:
    using TDBTreeView::DataSet;
    using TDBTreeView::LevelQueryText;
    using TDBTreeView::SubtreeCondition;
};

// The view fills the bracketed marks: the fields become *, the parent becomes the outer row's key
// such as T.ID, and the last becomes " WHERE ..." with its own leading space. The template has a
// space there too, so the expected texts below hold two spaces after LT.
const QString lineTree = QStringLiteral("SELECT [QFIELDS] FROM HB_DESCENDANTS([PARENT_ID]) LT [WHERECOND]");

// Sets the four names a plain level query is built from. Emptying the name field later is enough
// to make the view refuse activation.
void describe(TTreeStructure& s, const QString& table = QStringLiteral("HB"))
{
    s.SetTable(table);
    s.SetIdField(QStringLiteral("ID"));
    s.SetNameField(QStringLiteral("NAME"));
    s.SetParentField(QStringLiteral("PARENT_ID"));
}

// Placeholders are not left out: they come as empty strings, so a closed Beta with children reads
// as "Beta", "".
QStringList texts(const QList<TDBTreeNode*>& nodes)
{
    QStringList result;
    for (const TDBTreeNode* node : nodes)
        result << node->Text();
    return result;
}

// Looks only at column 0 of the top items and opens nothing, so lazily read levels stay unread.
QStringList topTexts(const TDBTreeView& view)
{
    QStringList result;
    for (int i = 0; i < view.topLevelItemCount(); ++i)
        result << view.topLevelItem(i)->text(0);
    return result;
}

// Finds only nodes already read, by exact text, and gives null for a row whose branch was never
// opened. A refresh builds new nodes, so the tests look a node up again instead of keeping the old
// pointer.
TDBTreeNode* findNode(const TDBTreeView& view, const QString& text)
{
    for (TDBTreeNode* node : view.Items())
        if (node->Text() == text)
            return node;
    return nullptr;
}

// The node shows its expand button through one empty child until it is opened.
bool hasPlaceholder(const TDBTreeNode* node)
{
    // The empty text tells the placeholder from a real only child: Delta's single child Epsilon
    // has a name, so an opened Delta does not pass.
    return node->childCount() == 1 && node->child(0)->text(0).isEmpty() && !node->isExpanded();
}

} // namespace

// ---- The level query ---------------------------------------------------------------------------

TEST(DBTreeViewQuery, CategoryLevelReadsAsDocumented)
{
    ProbeTreeView view;
    TTreeStructure& s = *view.TreeStructure();
    s.SetTable(QStringLiteral("SELF_EXECUTIVE_CATEGORIES_VIEW"));
    rz::pickers::DescribeCategoryTree(s);
    // The key 7 never shows in the text; it goes through the :PARENTID parameter. HASCHILD counts
    // the rows whose parent is this row, and with no search set there is no CANEXPAND column.
    EXPECT_EQ(view.LevelQueryText(Variant(7), false),
              QStringLiteral("SELECT T.CATEGORY_ID,T.CATEGORY_NAME,T.PARENT_CATEGORY_ID,T.DONT_USE,(SELECT COUNT(*) "
                             "FROM SELF_EXECUTIVE_CATEGORIES_VIEW TTT WHERE TTT.PARENT_CATEGORY_ID=T.CATEGORY_ID) "
                             "AS HASCHILD FROM SELF_EXECUTIVE_CATEGORIES_VIEW T WHERE "
                             "T.PARENT_CATEGORY_ID=:PARENTID ORDER BY T.SORT_ORDER"));
    // The two markers are set against each other on purpose: if the default descending marker
    // leaked into the user's order, the text would end in DESC.
    view.SortMarker = smUpEh;
    s.SetDefaultOrderMarker(smDownEh);
    EXPECT_TRUE(view.LevelQueryText(Variant(7), false).endsWith(QStringLiteral(" ORDER BY T.CATEGORY_NAME")))
        << "the user's order wins over the default one";
    view.SortMarker = smDownEh;
    EXPECT_TRUE(view.LevelQueryText(Variant(7), false).endsWith(QStringLiteral(" ORDER BY T.CATEGORY_NAME DESC")));
}

TEST(DBTreeViewQuery, SearchNarrowsTheRowItsChildrenAndItsDescendantsAlike)
{
    ProbeTreeView view;
    TTreeStructure& s = *view.TreeStructure();
    describe(s);
    s.SetLineTreeQuery(lineTree);
    // The blanks around the text must be dropped, as the expected conditions hold 'abc' and
    // 'abc%', a match on the start of the name.
    view.SearchStr = QStringLiteral(" abc ");
    // The same test is written for three aliases: T is the row itself, TT its children counted
    // into CANEXPAND, LT the descendants from the procedure. A row passes when it matches or when
    // something below it does, which keeps the path to a match visible. HASCHILD, over TTT, stays
    // unfiltered.
    EXPECT_EQ(view.LevelQueryText(Variant(1), false),
              QStringLiteral("SELECT T.ID,T.NAME,T.PARENT_ID,(SELECT COUNT(*) FROM HB TT WHERE TT.PARENT_ID=T.ID AND "
                             "(((UPPER(TT.NAME) STARTING WITH UPPER('abc') AND UPPER(TT.NAME) LIKE UPPER('abc%'))) OR EXISTS(SELECT * FROM HB_DESCENDANTS(TT.ID) LT  WHERE "
                             "(UPPER(LT.NAME) STARTING WITH UPPER('abc') AND UPPER(LT.NAME) LIKE UPPER('abc%'))))) AS CANEXPAND,(SELECT COUNT(*) FROM HB TTT WHERE "
                             "TTT.PARENT_ID=T.ID) AS HASCHILD FROM HB T WHERE T.PARENT_ID=:PARENTID AND "
                             "(((UPPER(T.NAME) STARTING WITH UPPER('abc') AND UPPER(T.NAME) LIKE UPPER('abc%'))) OR EXISTS(SELECT * FROM HB_DESCENDANTS(T.ID) LT  WHERE "
                             "(UPPER(LT.NAME) STARTING WITH UPPER('abc') AND UPPER(LT.NAME) LIKE UPPER('abc%'))))"));

    // State and extra conditions join every match, each on its own alias.
    s.SetStateField(QStringLiteral("DONT_USE"));
    s.SetStateFiltered(true);
    // The empty brackets stand for the alias of the place where the condition is used. Since this
    // one contains OR, it has to be wrapped in parentheses; otherwise AND would bind tighter and
    // rows with a NULL kind would pass without matching the name or the state.
    s.SetAdditionalConditions(QStringLiteral("[].KIND=1 OR [].kind IS NULL"));
    s.SetAdditionalFields(QStringLiteral("[].SORT_ORDER"));
    const QString sql = view.LevelQueryText(Variant(1), false);
    EXPECT_TRUE(sql.contains(QStringLiteral("(((UPPER(TT.NAME) STARTING WITH UPPER('abc') AND UPPER(TT.NAME) LIKE UPPER('abc%')) AND TT.DONT_USE=:STATE AND (TT.KIND=1 OR TT.kind IS NULL)) OR EXISTS(")));
    EXPECT_TRUE(sql.contains(QStringLiteral(" WHERE (UPPER(LT.NAME) STARTING WITH UPPER('abc') AND UPPER(LT.NAME) LIKE UPPER('abc%')) AND LT.DONT_USE=:STATE AND (LT.KIND=1 OR LT.kind IS NULL))")));
    EXPECT_TRUE(sql.contains(QStringLiteral(" AND (((UPPER(T.NAME) STARTING WITH UPPER('abc') AND UPPER(T.NAME) LIKE UPPER('abc%')) AND T.DONT_USE=:STATE AND (T.KIND=1 OR T.kind IS NULL)) OR EXISTS(")));
    // Extra fields are only read for the row itself, so they take the alias T and follow the
    // counts.
    EXPECT_TRUE(sql.contains(QStringLiteral(" AS HASCHILD,T.SORT_ORDER FROM HB T ")));
}

TEST(DBTreeViewQuery, WithoutALineTreeQueryNothingIsFiltered)
{
    ProbeTreeView view;
    TTreeStructure& s = *view.TreeStructure();
    describe(s);
    s.SetStateField(QStringLiteral("DONT_USE"));
    s.SetStateFiltered(true);
    s.SetAdditionalConditions(QStringLiteral("[].KIND=1"));
    // A search, a state filter and an extra condition are all set, yet the WHERE below holds only
    // the parent test. The state column is still selected, and an empty parent key gives IS NULL
    // with no parameter.
    view.SearchStr = QStringLiteral("ABC");
    EXPECT_EQ(view.LevelQueryText(Variant(), false),
              QStringLiteral("SELECT T.ID,T.NAME,T.PARENT_ID,T.DONT_USE,(SELECT COUNT(*) FROM HB TTT WHERE "
                             "TTT.PARENT_ID=T.ID) AS HASCHILD FROM HB T WHERE T.PARENT_ID IS NULL"));
    // With a line-tree query but nothing to narrow, no filter either.
    s.SetLineTreeQuery(lineTree);
    s.SetStateFiltered(false);
    s.SetAdditionalConditions(QString());
    // A lone wildcard would match any name, so it counts as no search. With the state filter off
    // and the conditions empty, nothing is left to filter by.
    view.SearchStr = QStringLiteral("%");
    EXPECT_FALSE(view.LevelQueryText(Variant(), false).contains(QStringLiteral("CANEXPAND")));
}

TEST(DBTreeViewQuery, RootLevelReadsTheRootRowItself)
{
    ProbeTreeView view;
    TTreeStructure& s = *view.TreeStructure();
    describe(s);
    s.SetRootId(Variant(5));
    // The flag asks for the root level. T.ID is tested only when the flag is set and the key
    // equals the root's; with either missing, the query reads children by T.PARENT_ID.
    EXPECT_TRUE(view.LevelQueryText(Variant(5), true).endsWith(QStringLiteral(" FROM HB T WHERE T.ID=:PARENTID")));
    EXPECT_TRUE(view.LevelQueryText(Variant(5), false).endsWith(QStringLiteral(" FROM HB T WHERE T.PARENT_ID=:PARENTID")));
    EXPECT_TRUE(view.LevelQueryText(Variant(6), true).endsWith(QStringLiteral(" FROM HB T WHERE T.PARENT_ID=:PARENTID")))
        << "only the root's own key reads the root row";
    s.SetRootId(Variant::Null());
    EXPECT_TRUE(view.LevelQueryText(Variant::Null(), true).endsWith(QStringLiteral(" FROM HB T WHERE T.PARENT_ID IS NULL")))
        << "a Null root is the whole table";
}

TEST(DBTreeViewQuery, LineTreeTemplateTakesTheConditionAtItsFirstPlaceholder)
{
    struct Case {
        QString lineTree;
        QString subtree;
    };
    const QString cond = QStringLiteral("(UPPER(LT.NAME) STARTING WITH UPPER('abc') AND UPPER(LT.NAME) LIKE UPPER('abc%'))");
    // The AND and OR marks put the condition in one more pair of parentheses, so it joins the
    // template's own WHERE as a unit. Upper and lower case marks work alike. In the third case the
    // WHERE mark takes the condition although [ANDCOND] stands before it, and that mark stays as
    // text. In the fourth there is no mark, so the WHERE goes to the end.
    const Case cases[] = {
        {QStringLiteral("SELECT [QFIELDS] FROM D([PARENT_ID]) LT WHERE LT.KIND=1[ANDCOND]"),
         QStringLiteral("EXISTS(SELECT * FROM D(T.ID) LT WHERE LT.KIND=1 AND (") + cond + QStringLiteral("))")},
        {QStringLiteral("SELECT [qfields] FROM D([parent_id]) LT WHERE LT.KIND=1[orcond]"),
         QStringLiteral("EXISTS(SELECT * FROM D(T.ID) LT WHERE LT.KIND=1 OR (") + cond + QStringLiteral("))")},
        {QStringLiteral("SELECT [QFIELDS] FROM D([PARENT_ID]) LT[ANDCOND][wherecond]"),
         QStringLiteral("EXISTS(SELECT * FROM D(T.ID) LT[ANDCOND] WHERE ") + cond + QStringLiteral(")")},
        {QStringLiteral("SELECT [QFIELDS] FROM D([PARENT_ID]) LT"),
         QStringLiteral("EXISTS(SELECT * FROM D(T.ID) LT WHERE ") + cond + QStringLiteral(")")},
    };
    for (const Case& c : cases) {
        // A new view for each template, so no setting of the case before can reach the next one.
        ProbeTreeView view;
        describe(*view.TreeStructure());
        view.TreeStructure()->SetLineTreeQuery(c.lineTree);
        view.SearchStr = QStringLiteral("abc");
        EXPECT_EQ(view.SubtreeCondition(QStringLiteral("T")), c.subtree) << c.lineTree.toStdString();
    }
}

TEST(DBTreeViewQuery, SearchTextSpellingAPlaceholderStaysText)
{
    ProbeTreeView view;
    describe(*view.TreeStructure());
    view.TreeStructure()->SetLineTreeQuery(lineTree);
    // The text holds two of the template's marks and an apostrophe. Were marks replaced after the
    // text went in, [PARENT_ID] would turn into T.ID inside the literal.
    view.SearchStr = QStringLiteral("[PARENT_ID]'[QFIELDS]");
    // The underscore is a LIKE wildcard, so the STARTING WITH prefix must stop before it, at
    // '[PARENT'. The LIKE pattern keeps the whole text, with the apostrophe doubled and the
    // percent sign added.
    EXPECT_EQ(view.SubtreeCondition(QStringLiteral("T")),
              QStringLiteral("EXISTS(SELECT * FROM HB_DESCENDANTS(T.ID) LT  WHERE (UPPER(LT.NAME) STARTING WITH "
                             "UPPER('[PARENT') AND UPPER(LT.NAME) LIKE UPPER('[PARENT_ID]''[QFIELDS]%')))"));
}

// ---- On a database -----------------------------------------------------------------------------

namespace {

// Alpha ─ Beta ─ Abc target        Delta ─ Epsilon        Zeta (not in use)
//       └ Gamma
const QStringList handbook = {
    QStringLiteral("CREATE TABLE HB (ID INTEGER NOT NULL PRIMARY KEY, PARENT_ID INTEGER, NAME VARCHAR(60), "
                   "DONT_USE SMALLINT DEFAULT 0 NOT NULL, SORT_ORDER INTEGER)"),
    QStringLiteral("CREATE PROCEDURE HB_DESCENDANTS (ROOT INTEGER) RETURNS (ID INTEGER, PARENT_ID INTEGER, "
                   "NAME VARCHAR(60), DONT_USE SMALLINT) AS BEGIN "
                   "FOR WITH RECURSIVE D AS (SELECT H.ID, H.PARENT_ID, H.NAME, H.DONT_USE FROM HB H WHERE "
                   "H.PARENT_ID = :ROOT UNION ALL SELECT H.ID, H.PARENT_ID, H.NAME, H.DONT_USE FROM HB H "
                   "JOIN D ON H.PARENT_ID = D.ID) SELECT ID, PARENT_ID, NAME, DONT_USE FROM D "
                   "INTO :ID, :PARENT_ID, :NAME, :DONT_USE DO SUSPEND; END"),
    QStringLiteral("INSERT INTO HB VALUES (1, NULL, 'Alpha', 0, 3)"),
    QStringLiteral("INSERT INTO HB VALUES (2, 1, 'Beta', 0, 1)"),
    QStringLiteral("INSERT INTO HB VALUES (3, 2, 'Abc target', 0, 1)"),
    QStringLiteral("INSERT INTO HB VALUES (4, 1, 'Gamma', 0, 2)"),
    QStringLiteral("INSERT INTO HB VALUES (5, NULL, 'Delta', 0, 2)"),
    QStringLiteral("INSERT INTO HB VALUES (6, 5, 'Epsilon', 0, 1)"),
    QStringLiteral("INSERT INTO HB VALUES (7, NULL, 'Zeta', 1, 1)"),
};

class DBTreeView : public ::testing::Test {
protected:
    // The order of these members matters: they are destroyed from last to first, so the view goes
    // before the database it is bound to, and the reference to its structure can only be taken
    // once the view exists.
    testsupport::TempDatabase db{handbook};
    ProbeTreeView view;
    TTreeStructure& s = *view.TreeStructure();

    void SetUp() override
    {
        describe(s);
        // Ordering by key makes the row order definite: Alpha 1, Delta 5, Zeta 7 at the top, and
        // Beta 2 before Gamma 4 below Alpha.
        s.SetDefaultOrderField(QStringLiteral("ID"));
        s.SetDefaultOrderMarker(smUpEh);
        // Binding alone does not fill the inactive view; the tests start the reading themselves,
        // so they can first change the structure or the search.
        view.SetIBDatabase(&db.database());
    }
};

} // namespace

TEST_F(DBTreeView, RefreshReadsTheTopLevelWithPlaceholdersWhereRowsHaveChildren)
{
    // The view was never activated by hand; a refresh does that as well.
    view.RefreshTree();
    EXPECT_TRUE(view.Active());
    EXPECT_EQ(topTexts(view), (QStringList{"Alpha", "Delta", "Zeta"}));
    TDBTreeNode* alpha = findNode(view, QStringLiteral("Alpha"));
    TDBTreeNode* zeta = findNode(view, QStringLiteral("Zeta"));
    EXPECT_TRUE(hasPlaceholder(alpha));
    EXPECT_TRUE(alpha->HasChild);
    EXPECT_EQ(alpha->Id, Variant(1));
    EXPECT_TRUE(alpha->ParentId.IsNull());
    EXPECT_EQ(zeta->childCount(), 0);
    EXPECT_FALSE(zeta->HasChild);
    EXPECT_EQ(view.Selected(), alpha) << "without a key the first node";
    // Three rows and the two placeholders under Alpha and Delta; Zeta has no children and so no
    // placeholder.
    EXPECT_EQ(view.NodeCount(), 5);

    // Opening a node reads its level; by code and by the control alike.
    alpha->Expand(false);
    EXPECT_TRUE(alpha->isExpanded());
    EXPECT_EQ(texts({alpha->Item(0), alpha->Item(1)}), (QStringList{"Beta", "Gamma"}));
    EXPECT_EQ(alpha->Item(0)->ParentId, Variant(1));
    EXPECT_TRUE(hasPlaceholder(alpha->Item(0)));
    TDBTreeNode* delta = findNode(view, QStringLiteral("Delta"));
    delta->setExpanded(true);
    ASSERT_EQ(delta->childCount(), 1);
    EXPECT_EQ(delta->Item(0)->Text(), QStringLiteral("Epsilon"));
    EXPECT_EQ(delta->Item(0)->Level(), 1);

    // Collapsing keeps the children; opening again reads them anew.
    db.execute(QStringLiteral("INSERT INTO HB VALUES (8, 5, 'Eta', 0, 9)"));
    delta->Collapse(false);
    EXPECT_EQ(delta->childCount(), 1);
    delta->Expand(false);
    EXPECT_EQ(delta->childCount(), 2);
}

TEST_F(DBTreeView, OwnReadingTransactionIsCommittedAfterEveryLevelAGivenOneIsNot)
{
    view.RefreshTree();
    ASSERT_NE(view.DataSet(), nullptr);
    // The view's own transaction ends after the top level and again after an opened one, so a tree
    // left on screen does not hold a transaction open.
    EXPECT_FALSE(view.DataSet()->Transaction()->InTransaction());
    findNode(view, QStringLiteral("Alpha"))->Expand(false);
    EXPECT_FALSE(view.DataSet()->Transaction()->InTransaction());

    TIBTransaction shared(&db.database());
    view.SetIBTransaction(&shared);
    EXPECT_EQ(view.DataSet()->Transaction(), &shared);
    // Nothing here starts the shared transaction, so it is the refresh that does, and it then
    // leaves it running.
    view.RefreshTree();
    EXPECT_TRUE(shared.InTransaction()) << "the caller's transaction is the caller's to end";
    EXPECT_EQ(topTexts(view), (QStringList{"Alpha", "Delta", "Zeta"}));
    shared.Rollback();
}

TEST_F(DBTreeView, SearchListsMatchesAndTheirAncestorsOnly)
{
    s.SetLineTreeQuery(lineTree);
    view.SearchStr = QStringLiteral("abc");
    // Alpha does not match "abc" itself. It is listed because the procedure, called with its key
    // 1, returns "Abc target" two levels down.
    view.RefreshTree();
    ASSERT_EQ(topTexts(view), QStringList{"Alpha"}) << "Delta and Zeta have no match below them";
    TDBTreeNode* alpha = view.GetFirstNode();
    EXPECT_TRUE(hasPlaceholder(alpha));
    alpha->Expand(false);
    ASSERT_EQ(alpha->childCount(), 1) << "Gamma has no match";
    TDBTreeNode* beta = alpha->Item(0);
    EXPECT_EQ(beta->Text(), QStringLiteral("Beta"));
    beta->Expand(false);
    ASSERT_EQ(beta->childCount(), 1);
    EXPECT_EQ(beta->Item(0)->Text(), QStringLiteral("Abc target"));

    // A match with children outside the search still shows only what matches below it.
    db.execute(QStringLiteral("INSERT INTO HB VALUES (9, 3, 'Omega', 0, 1)"));
    view.RefreshTree();
    TDBTreeNode* target = findNode(view, QStringLiteral("Abc target"));
    ASSERT_NE(target, nullptr) << "reopened";
    EXPECT_EQ(target->childCount(), 0) << "CANEXPAND, not HASCHILD, decides under a filter";
    EXPECT_TRUE(target->HasChild);

    // The state filter drops Zeta, which is not in use.
    view.SearchStr.clear();
    view.FullCollapse();
    s.SetStateField(QStringLiteral("DONT_USE"));
    s.SetStateFiltered(true);
    // Gives :STATE its value: rows with DONT_USE 0 pass and Zeta's 1 does not. The filter works
    // here only because the line-tree query set at the start of the test is still in place.
    s.SetState(Variant(0));
    view.RefreshTree();
    EXPECT_EQ(topTexts(view), (QStringList{"Alpha", "Delta"}));
}

TEST_F(DBTreeView, FullExpandAfterASearchOpensEveryLevel)
{
    s.SetLineTreeQuery(lineTree);
    view.SetFullExpandIfSearch(true);
    view.SearchStr = QStringLiteral("%");
    view.RefreshTree();
    EXPECT_FALSE(view.GetFirstNode()->isExpanded()) << "no search, no full expansion";
    view.FullCollapse();
    view.SearchStr = QStringLiteral("abc");
    view.RefreshTree();
    // The items come with a parent before its children. Delta's branch is absent, as it has no
    // match.
    EXPECT_EQ(texts(view.Items()), (QStringList{"Alpha", "Beta", "Abc target"}));
    EXPECT_TRUE(findNode(view, QStringLiteral("Beta"))->isExpanded());

    view.SearchStr.clear();
    // A refresh reopens what was open, so the branches left by the search are closed first;
    // otherwise they could hide whether the full build opens them by itself.
    view.FullCollapse();
    view.SetFullExpandedBuild(true); // refreshes an active view
    EXPECT_EQ(texts(view.Items()), (QStringList{"Alpha", "Beta", "Abc target", "Gamma", "Delta", "Epsilon", "Zeta"}));
}

TEST_F(DBTreeView, RootWithAndWithoutItsOwnRow)
{
    // The top level is now the row with key 1, not the rows without a parent, so Delta and Zeta
    // are out of reach.
    s.SetRootId(Variant(1));
    s.SetShowRoot(true);
    view.RefreshTree();
    ASSERT_EQ(topTexts(view), QStringList{"Alpha"});
    EXPECT_TRUE(view.GetFirstNode()->isExpanded()) << "the root opens after a fresh build";
    // The empty text is Beta's placeholder: only the root is opened, not the levels below it.
    EXPECT_EQ(texts(view.Items()), (QStringList{"Alpha", "Beta", "", "Gamma"}));

    // Without its row the tree starts at the children of key 1, and the first of them, Beta, stays
    // closed.
    s.SetShowRoot(false);
    view.RefreshTree();
    EXPECT_EQ(topTexts(view), (QStringList{"Beta", "Gamma"}));
    EXPECT_FALSE(view.GetFirstNode()->isExpanded());
}

TEST_F(DBTreeView, LoneTopNodeOpensWhenTheRootIsShown)
{
    // Leaves Alpha as the only row without a parent. Epsilon remains in the table but points to a
    // missing parent, so no level reads it. No root key is set: one top node and the shown root
    // are enough.
    db.execute(QStringLiteral("DELETE FROM HB WHERE PARENT_ID IS NULL AND ID <> 1"));
    s.SetShowRoot(true);
    view.RefreshTree();
    EXPECT_TRUE(view.GetFirstNode()->isExpanded());
}

TEST_F(DBTreeView, RefreshReopensLevelByLevelAndSkipsWhatIsGone)
{
    view.RefreshTree();
    findNode(view, QStringLiteral("Alpha"))->Expand(false);
    findNode(view, QStringLiteral("Beta"))->Expand(false);
    // Key 3 lies two levels down and can be selected only because Alpha and Beta are reopened,
    // from the top down, before the selection is made.
    view.RefreshTree(Variant(3));
    EXPECT_TRUE(findNode(view, QStringLiteral("Alpha"))->isExpanded());
    EXPECT_TRUE(findNode(view, QStringLiteral("Beta"))->isExpanded());
    EXPECT_EQ(view.Selected(), findNode(view, QStringLiteral("Abc target")));

    db.execute(QStringLiteral("DELETE FROM HB WHERE ID = 3"));
    db.execute(QStringLiteral("DELETE FROM HB WHERE ID = 2"));
    // Beta was open but its row is gone, so its place is passed over without an error, and key 4
    // is found in the reopened Alpha. The empty text in the list below is Delta's placeholder.
    view.RefreshTree(Variant(4));
    EXPECT_TRUE(findNode(view, QStringLiteral("Alpha"))->isExpanded());
    EXPECT_EQ(texts(view.Items()), (QStringList{"Alpha", "Gamma", "Delta", "", "Zeta"}));
    EXPECT_EQ(view.Selected(), findNode(view, QStringLiteral("Gamma")));
}

TEST_F(DBTreeView, KeyUnderACollapsedBranchSelectsTheFirstNode)
{
    view.RefreshTree();
    // Nothing is open, so the row with key 3 is not loaded. The refresh does not open branches to
    // reach a key and falls back to the first node, while key 5 below is on the top level and is
    // found.
    view.RefreshTree(Variant(3));
    EXPECT_EQ(view.Selected(), view.GetFirstNode());
    view.RefreshTree(Variant(5));
    EXPECT_EQ(view.Selected(), findNode(view, QStringLiteral("Delta")));
}

TEST_F(DBTreeView, StructureChangeEmptiesAnActiveTreeUnlessLoading)
{
    view.RefreshTree();
    s.SetTable(QStringLiteral("HB"));
    EXPECT_TRUE(view.Active()) << "an equal value is no change";
    s.SetTable(QStringLiteral("OTHER"));
    EXPECT_FALSE(view.Active());
    EXPECT_EQ(view.NodeCount(), 0);

    // Putting the right table back does not refill the tree; it has to be activated again.
    s.SetTable(QStringLiteral("HB"));
    view.SetActive(true);
    ASSERT_EQ(view.NodeCount(), 5);
    view.Loading = true;
    // A real change this time, but while loading it neither deactivates the view nor drops its
    // nodes.
    s.SetDefaultOrderMarker(smDownEh);
    EXPECT_TRUE(view.Active());
    EXPECT_EQ(view.NodeCount(), 5);
    view.Loading = false;
}

TEST_F(DBTreeView, ActivationNeedsACompleteStructureAndADatabase)
{
    view.SetIBDatabase(nullptr);
    // The activation is refused quietly: the view stays inactive and nothing is thrown.
    view.SetActive(true);
    EXPECT_FALSE(view.Active());
    view.RefreshTree();
    EXPECT_EQ(view.NodeCount(), 0) << "without a database nothing is read";

    // While loading, an activation waits for the database, which then builds the tree.
    view.Loading = true;
    view.SetActive(true);
    EXPECT_TRUE(view.Active());
    view.SetIBDatabase(&db.database());
    view.Loading = false;
    EXPECT_EQ(topTexts(view), (QStringList{"Alpha", "Delta", "Zeta"}));

    // The database is bound again, so only the missing name field can stop the activation.
    s.SetNameField(QString());
    view.SetActive(true);
    EXPECT_FALSE(view.Active());
}

TEST_F(DBTreeView, ExpansionRefusedOrWithoutADatabaseLeavesTheNodeClosed)
{
    view.RefreshTree();
    TDBTreeNode* alpha = findNode(view, QStringLiteral("Alpha"));
    int asked = 0;
    // The handler is asked once the placeholder has given way to Beta and Gamma, so it can look at
    // the children before it refuses. It is asked on both roads, by Expand and by the control.
    view.OnExpanding = [&](QObject* sender, TDBTreeNode* node, bool& allow) {
        ++asked;
        EXPECT_EQ(sender, &view);
        EXPECT_EQ(node, alpha);
        EXPECT_EQ(node->childCount(), 2) << "asked after the level was read";
        allow = false;
    };
    alpha->Expand(false);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(alpha->isExpanded());
    alpha->setExpanded(true); // as a click does
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(alpha->isExpanded()) << "the control's own expansion is undone";
    // The handler expects only Alpha and refers to this test's locals, so it is taken off before
    // Delta is tried.
    view.OnExpanding = nullptr;

    view.SetIBDatabase(nullptr);
    // Four nodes in Alpha's branch, counting Beta's placeholder, two in Delta's with its own, and
    // Zeta.
    EXPECT_EQ(view.NodeCount(), 7) << "unbinding keeps the nodes";
    TDBTreeNode* delta = findNode(view, QStringLiteral("Delta"));
    // The level cannot be read, so the placeholder must survive; without it the node would lose
    // its expand button and could not be tried again.
    delta->Expand(false);
    EXPECT_FALSE(delta->isExpanded());
    EXPECT_TRUE(hasPlaceholder(delta));
    delta->setExpanded(true);
    EXPECT_FALSE(delta->isExpanded());
    EXPECT_TRUE(hasPlaceholder(delta));
}

TEST_F(DBTreeView, EveryRowPassesThroughOnBuildNodeWithItsExtraFields)
{
    s.SetAdditionalFields(QStringLiteral("[].SORT_ORDER"));
    QStringList seen;
    view.OnBuildNode = [&](TDBTreeNode* node, TIBQuery* row) {
        seen << node->Text() + u'=' + row->FieldByName(QStringLiteral("SORT_ORDER")).AsString();
    };
    view.RefreshTree();
    // The node already has its text when the handler runs. Only rows are passed, not the two
    // placeholders, and the levels not yet opened are not read at all.
    EXPECT_EQ(seen, (QStringList{"Alpha=3", "Delta=2", "Zeta=1"}));

    // The default order, then the user's.
    s.SetDefaultOrderField(QStringLiteral("SORT_ORDER"));
    view.RefreshTree();
    EXPECT_EQ(topTexts(view), (QStringList{"Zeta", "Delta", "Alpha"}));
    // Names in descending order give the same sequence as SORT_ORDER 1, 2, 3, so this step alone
    // cannot tell the two orders apart; the ascending one after it can.
    view.SortMarker = smDownEh;
    view.RefreshTree();
    EXPECT_EQ(topTexts(view), (QStringList{"Zeta", "Delta", "Alpha"}));
    view.SortMarker = smUpEh;
    view.RefreshTree();
    EXPECT_EQ(topTexts(view), (QStringList{"Alpha", "Delta", "Zeta"}));
}

TEST(DBTreeViewDatabase, QuotedNameColumnIsReadWithoutItsQuotes)
{
    testsupport::TempDatabase db{{
        QStringLiteral("CREATE TABLE Q (ID INTEGER, PID INTEGER, \"Caption\" VARCHAR(20))"),
        QStringLiteral("INSERT INTO Q VALUES (1, NULL, 'Один')"),
        QStringLiteral("INSERT INTO Q VALUES (2, 1, 'Два')"),
    }};
    ProbeTreeView view;
    TTreeStructure& s = *view.TreeStructure();
    s.SetTable(QStringLiteral("Q"));
    s.SetIdField(QStringLiteral("ID"));
    // The quotes keep the mixed case of the column in the SQL and must stay in the query, but the
    // result names the field Caption, so the value has to be looked up without them.
    s.SetNameField(QStringLiteral("\"Caption\""));
    s.SetParentField(QStringLiteral("PID"));
    view.SetIBDatabase(&db.database());
    view.RefreshTree();
    EXPECT_TRUE(view.LevelQueryText(Variant(), false).startsWith(QStringLiteral("SELECT T.ID,T.\"Caption\",T.PID,")));
    ASSERT_EQ(topTexts(view), QStringList{QStringLiteral("Один")});
    view.GetFirstNode()->Expand(false);
    EXPECT_EQ(view.GetFirstNode()->Item(0)->Text(), QStringLiteral("Два"));
}

TEST_F(DBTreeView, DatabaseErrorGoesToTheHandlerWithTheWindowCode)
{
    s.SetLineTreeQuery(QStringLiteral("SELECT [QFIELDS] FROM NO_SUCH_PROCEDURE([PARENT_ID]) LT [WHERECOND]"));
    // The broken procedure is part of the query only while there is a search; without this text
    // the refresh would succeed.
    view.SearchStr = QStringLiteral("abc");
    view.ModuleId = 0xF012;

    // Without a handler, on a view nobody sees, the error travels to the caller.
    EXPECT_THROW(view.RefreshTree(), EIBError);
    EXPECT_EQ(view.NodeCount(), 0);
    EXPECT_TRUE(view.updatesEnabled()) << "the update bracket is closed on the way out";

    int code = -1;
    bool shown = true;
    // The lambda takes the caller's code from ModuleId and returns false, after which the refresh
    // ends normally instead of throwing.
    DatabaseErrorHandler = [&](const EIBError&, std::int32_t callerCode, QObject*, const TDatabaseErrorRaiseProc&,
                               bool showMessage) {
        code = callerCode;
        shown = showMessage;
        return false;
    };
    view.RefreshTree();
    // The handler outlives this test and refers to its locals, so it is removed before anything is
    // checked.
    DatabaseErrorHandler = nullptr;
    EXPECT_EQ(code, 0xF012);
    EXPECT_FALSE(shown) << "the view is not visible";
    EXPECT_TRUE(view.Active());
    EXPECT_EQ(view.NodeCount(), 0);
}

TEST_F(DBTreeView, FailureOfAClickedExpansionEndsAsAMessageAndTheNodeStaysClosed)
{
    view.RefreshTree();
    // Set only after the top level is built, so the failure strikes while the level of an opened
    // node is being read.
    view.OnBuildNode = [](TDBTreeNode*, TIBQuery*) { throw EIBError(-902, 335544344, QStringLiteral("I/O error")); };
    TDBTreeNode* alpha = findNode(view, QStringLiteral("Alpha"));
    EXPECT_THROW(alpha->Expand(false), EIBError) << "code that expands hears of the failure itself";

    // Must exist before the expansion, because a modal message holds up setExpanded until it is
    // answered. An error on this road is shown and not thrown, since exceptions must not pass
    // through Qt's event handling.
    ModalAnswerer answerer;
    TDBTreeNode* delta = findNode(view, QStringLiteral("Delta"));
    delta->setExpanded(true); // as a click does
    EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("I/O error")});
    EXPECT_FALSE(delta->isExpanded());
}

TEST_F(DBTreeView, SelectionChangesAreToldOnceTheyHaveSettled)
{
    QList<Variant> told;
    view.OnChange = [&](QObject* sender, TDBTreeNode* node) {
        EXPECT_EQ(sender, &view);
        told << (node ? node->Id : Variant());
    };
    // Without a delay every change is told at once, also those of a rebuild.
    view.RefreshTree(Variant(5));
    ASSERT_FALSE(told.isEmpty());
    // Only the last entry is checked, as the rebuild may tell of other nodes on its way to key 5.
    EXPECT_EQ(told.last(), Variant(5));

    // With a delay, quick changes are told once, for the node selected at the end.
    view.SetChangeDelay(50);
    told.clear();
    view.SetSelected(findNode(view, QStringLiteral("Alpha")));
    view.SetSelected(findNode(view, QStringLiteral("Zeta")));
    EXPECT_TRUE(told.isEmpty());
    // The wait is well over the 50 ms delay, so a slow machine does not fail the test, and a
    // second report would show up in the list.
    QTest::qWait(120);
    EXPECT_EQ(told, QList<Variant>{Variant(7)});

    // A node freed before the delay is over is never told.
    told.clear();
    view.SetSelected(findNode(view, QStringLiteral("Delta")));
    view.RefreshTree(Variant(1));
    // Ending the delay while a change is still waiting must neither lose that change nor tell it
    // twice.
    view.SetChangeDelay(0);
    QTest::qWait(120);
    EXPECT_EQ(told, QList<Variant>{Variant(1)});
}

TEST_F(DBTreeView, SeveralNodesAreSelectedAndDraggedTogether)
{
    EXPECT_FALSE(view.MultiSelect());
    view.RefreshTree();
    EXPECT_EQ(view.SelectionCount(), 1) << "the current node alone";
    view.SetMultiSelect(true);
    view.SetDragSource(true);
    EXPECT_TRUE(view.DragSource());
    view.resize(300, 200);
    view.show();
    // The clicks need real positions, so the view has to be on screen and laid out before item
    // rectangles are asked for.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Item rectangles are in the viewport's coordinates, so the click goes to the viewport and not
    // to the view.
    const auto click = [this](const QString& name, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers,
                          view.visualItemRect(findNode(view, name)).center());
    };
    click(QStringLiteral("Alpha"), {});
    // Alpha's hidden placeholder lies between the two ends in the tree but must not join the
    // range.
    click(QStringLiteral("Delta"), Qt::ShiftModifier);
    EXPECT_EQ(texts(view.Selections()), (QStringList{"Alpha", "Delta"})) << "a range of the shown nodes only";
    click(QStringLiteral("Zeta"), Qt::ControlModifier);
    EXPECT_EQ(texts(view.Selections()), (QStringList{"Alpha", "Delta", "Zeta"}));
    // Control with a click works as a switch: it added Zeta above and takes the already selected
    // Delta out here.
    click(QStringLiteral("Delta"), Qt::ControlModifier);
    EXPECT_EQ(texts(view.Selections()), (QStringList{"Alpha", "Zeta"}));
    EXPECT_EQ(TDBCustomTreeView::DragMimeType, "application/x-rz-tree-nodes");
}

TEST_F(DBTreeView, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    db.execute(QStringLiteral("UPDATE HB SET NAME = 'Управління соціального захисту' WHERE ID = 2"));
    db.execute(QStringLiteral("UPDATE HB SET NAME = 'Відділ звернень громадян' WHERE ID = 3"));
    // The key selected next is on the third level and its parents were never opened, so the full
    // build is what makes it loadable.
    view.SetFullExpandedBuild(true);
    view.RefreshTree(Variant(3));
    view.resize(320, 220);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The folder comes from the environment in the local encoding. A missing or read-only folder
    // makes save return false and fails the test.
    EXPECT_TRUE(view.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("DBTreeView.png"))));
}
