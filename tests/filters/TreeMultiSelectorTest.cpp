// The analysis data group's tree selector over the schema: whole categories out of the tree
// (never the root), the records of a category in the data panel, removing only the single
// records, the tree kept by record changes and rebuilt by category changes, the state boxes,
// keeping and undoing inside a caller's transaction, and kinds the window does not edit.
#include "filters/TreeMultiSelector.h"

#include "SelectorFixture.h"

#include "filters/Fsr.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/DBTreeView.h"
#include "platform/IBError.h"
#include "support/ModalAnswerer.h"

#include <QAction>
#include <QItemSelectionModel>

#include <iterator>
#include <QApplication>
#include <QDir>
#include <QTest>

using namespace selectortest;

namespace {

// Opens the window on a group, works it through its own actions and reads the stored rows back.
// The tests never delete a window: a closed one is released by a deferred delete that
// ProcessReleases carries out, at the latest in TearDown, while the connection it uses still
// exists.
class TreeMultiSelector : public SelectorDatabase {
protected:
    // Without a transaction the window's accepted changes are committed and any other transaction
    // can see them. With one they stay pending in the caller's transaction. Kind 5 is the question
    // handbook that the rows are checked against.
    TTreeMultiSelector* make(int group, TIBTransaction* transaction = nullptr, int kind = 5)
    {
        auto* form = CreateDBExtForm<TTreeMultiSelector>(nullptr, group, kind, database.get(), transaction);
        form->show();
        // Every branch open, so that every category has its node.
        if (TDBTreeNode* root = form->AvailableCategoriesTree->GetFirstNode())
            root->Expand(true);
        return form;
    }
    // Null means that the category has no node at the moment, which the tests use as their sign
    // that it left the tree. A node found here must not be used after the tree is rebuilt.
    static TDBTreeNode* node(TTreeMultiSelector* f, int id)
    {
        for (TDBTreeNode* n : f->AvailableCategoriesTree->Items())
            if (n->Id.ToInt() == id)
                return n;
        return nullptr;
    }
    // Selects the nodes (Ctrl+clicks), the last one current.
    static void select(TTreeMultiSelector* f, std::initializer_list<int> ids)
    {
        TDBTreeView* tree = f->AvailableCategoriesTree;
        // The current node is set first and with NoUpdate, so that moving it does not touch the
        // selection; the nodes are then selected one by one. The list must not be empty, since its
        // last id is read here.
        tree->setCurrentItem(node(f, *std::prev(ids.end())), 0, QItemSelectionModel::NoUpdate);
        tree->clearSelection();
        for (int id : ids)
            if (TDBTreeNode* n = node(f, id))
                n->setSelected(true);
        // Hands the window the finished selection, so that its actions and data grids answer to
        // the whole set before a test looks at them.
        f->CategoriesTreeChange(tree->Selected());
    }
    // The data panel shown, whatever the saved state of the window said.
    static void showData(TTreeMultiSelector* f)
    {
        // The action switches the panel over, so it is triggered only when the panel is hidden;
        // triggering it on a visible panel would hide it.
        if (!f->ShowDataPanel())
            f->acDataSelector->trigger();
        ASSERT_TRUE(f->ShowDataPanel());
    }
    // Each row is a category and a question, and a null question stands for the whole category.
    // Without a transaction a new one is started, which sees committed rows only; given the
    // caller's transaction, the rows still pending in it are seen too.
    QList<QVariantList> rows(int group, TIBTransaction* tr = nullptr)
    {
        // Declared before the query, so that it is destroyed after it and the query never outlives
        // the transaction it runs on.
        std::unique_ptr<TIBTransaction> own;
        if (!tr) {
            own = dbtest::StartTransaction(*database);
            tr = own.get();
        }
        TIBQuery q(database.get(), tr);
        q.SetSQLText(QStringLiteral("SELECT CATEGORY_ID, QUESTION_ID FROM TEST_BY_QUESTIONS_VIEW WHERE DATA_GROUP_ID=:G "
                                    "ORDER BY QUESTION_ID NULLS FIRST, CATEGORY_ID"));
        q.ParamByName(QStringLiteral("G")).SetAsInteger(group);
        q.Open();
        QList<QVariantList> result;
        for (; !q.Eof(); q.Next())
            result << QVariantList{q.Fields(0).AsInteger(), q.Fields(1).IsNull() ? QVariant() : q.Fields(1).AsInteger()};
        return result;
    }
};

TEST_F(TreeMultiSelector, WholeCategoriesLeaveTheTreeAndTheRootIsNeverAdded)
{
    const int group = newGroup(5, QStringLiteral("Компетенція управління соціального захисту"));
    TTreeMultiSelector* f = make(group);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Компетенція управління соціального захисту"));
    // The passive category shows only with its box ticked.
    ASSERT_NE(node(f, 5), nullptr);
    EXPECT_EQ(node(f, catEducation), nullptr);
    f->CategoryStateBox->setChecked(true);
    f->RefreshRecords(Variant(), nullptr, true);
    EXPECT_NE(node(f, catEducation), nullptr);

    select(f, {5});
    EXPECT_FALSE(f->acSelectCategory->isEnabled()) << "the root alone";
    // With other nodes selected beside the root the action is enabled, and the root is passed over
    // when they are added. Category 503 lies below 500, and taking the child leaves its parent in
    // the tree.
    select(f, {5, catHousing, catPensions});
    ASSERT_TRUE(f->acSelectCategory->isEnabled());
    f->acSelectCategory->trigger();
    EXPECT_EQ(column(f->SelectedCategoriesGrid, QStringLiteral("CATEGORY_NAME")),
              (QStringList{"Житлово-комунальне господарство", "Пенсії"}));
    EXPECT_EQ(node(f, catHousing), nullptr);
    EXPECT_EQ(node(f, catPensions), nullptr);
    EXPECT_NE(node(f, catSocial), nullptr);

    choose(f->SelectedCategoriesGrid, QStringLiteral("CATEGORY_NAME"), {"Пенсії"});
    f->acDeselectCategory->trigger();
    EXPECT_NE(node(f, catPensions), nullptr) << "back in the tree after the rebuild";
    f->SetModalResult(TTreeMultiSelector::mrOk);
    ProcessReleases();
    // Category 503 was given back and the root was never taken, so of the three nodes selected
    // only 501 is stored, with no question.
    EXPECT_EQ(rows(group), (QList<QVariantList>{{catHousing, QVariant()}}));
}

TEST_F(TreeMultiSelector, RecordsOfTheSelectedCategoryAreChosenWithoutRebuildingTheTree)
{
    const int group = newGroup(5);
    // Committed before the window opens, so that the group already has a whole category, which the
    // removal of single records further down must leave alone.
    run(QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUP_MEMBERS (DATA_GROUP_ID, CATEGORY_ID) VALUES (:G, :C)"),
        {group, int(catHousing)});
    TTreeMultiSelector* f = make(group);
    showData(f);
    // Category 500 itself has the questions 1 and 2. Question 5 belongs to its child 503 and is
    // not listed, hence the two rows expected.
    select(f, {catSocial});
    // In use only, until the box is ticked.
    EXPECT_EQ(column(f->AvailableDataGrid, QStringLiteral("NAME")).size(), 2);
    choose(f->AvailableDataGrid, QStringLiteral("NAME"), {"Житлові субсидії"});
    // Kept to be compared by address: a rebuilt tree would have new nodes and would lose the
    // selection, and with it the category whose records the data panel shows.
    TDBTreeNode* before = node(f, catSocial);
    f->acSelectData->trigger();
    EXPECT_EQ(node(f, catSocial), before) << "the same node: the tree was not built again";
    EXPECT_TRUE(before->isSelected());
    EXPECT_EQ(column(f->SelectedDataGrid, QStringLiteral("NAME")), QStringList{"Житлові субсидії"});
    EXPECT_EQ(column(f->AvailableDataGrid, QStringLiteral("NAME")), QStringList{"Призначення державної соціальної допомоги"});

    // Takes the one question still available. With both chosen, nothing is left to select and the
    // action for single records goes off.
    f->acSelectAllData->trigger();
    EXPECT_EQ(column(f->SelectedDataGrid, QStringLiteral("NAME")).size(), 2);
    EXPECT_FALSE(f->acSelectData->isEnabled());
    choose(f->SelectedDataGrid, QStringLiteral("NAME"), {"Житлові субсидії"});
    f->acDeselectData->trigger();
    EXPECT_EQ(column(f->SelectedDataGrid, QStringLiteral("NAME")), QStringList{"Призначення державної соціальної допомоги"});
    // The item rows carry their category; removing all records keeps the whole categories.
    f->SetModalResult(TTreeMultiSelector::mrOk);
    ProcessReleases();
    // Whole categories come first because null questions are sorted to the front, so 501 stands
    // before 500. Question 1 is the record left after question 2 was removed, and it is stored
    // with its category 500.
    EXPECT_EQ(rows(group), (QList<QVariantList>{{catHousing, QVariant()}, {catSocial, 1}}));

    f = make(group);
    showData(f);
    // The group now holds category 501 as a whole and question 1 as a single record; only the
    // second is removed.
    f->acDeselectAllData->trigger();
    EXPECT_TRUE(column(f->SelectedDataGrid, QStringLiteral("NAME")).isEmpty());
    EXPECT_EQ(column(f->SelectedCategoriesGrid, QStringLiteral("CATEGORY_NAME")),
              QStringList{"Житлово-комунальне господарство"});
    f->SetModalResult(TTreeMultiSelector::mrOk);
    ProcessReleases();
    EXPECT_EQ(rows(group), (QList<QVariantList>{{catHousing, QVariant()}}));
}

TEST_F(TreeMultiSelector, InsideTheCallersTransactionCancellingLeavesItAsItWas)
{
    const int group = newGroup(5);
    auto tr = dbtest::StartTransaction(*database);
    // Only the question is given, and the view answers its category as well: question 3 reads back
    // as the pair 501 and 3. The row is not committed, so the window can show it only by working
    // in this same transaction.
    dbtest::Scalar(*tr, QStringLiteral("INSERT INTO TEST_BY_QUESTIONS_VIEW (DATA_GROUP_ID, QUESTION_ID) VALUES (:G, 3)"),
                   {group});
    TTreeMultiSelector* f = make(group, tr.get());
    showData(f);
    EXPECT_EQ(column(f->SelectedDataGrid, QStringLiteral("NAME")), QStringList{"Ремонт покрівлі багатоквартирного будинку"});
    select(f, {catSocial});
    f->acSelectCategory->trigger();
    f->acDeselectAllData->trigger();
    // Closing has to undo both steps, the added category 500 and the removed question 3, and still
    // leave the caller's transaction active with its own pending row.
    f->close(); // the close box
    ProcessReleases();
    EXPECT_EQ(rows(group, tr.get()), (QList<QVariantList>{{catHousing, 3}}));

    f = make(group, tr.get());
    select(f, {catSocial});
    f->acSelectCategory->trigger();
    f->SetModalResult(TTreeMultiSelector::mrOk);
    ProcessReleases();
    // Read on a separate transaction, which sees neither the caller's row nor the window's. After
    // the commit both appear, the whole category 500 first.
    EXPECT_TRUE(rows(group).isEmpty()) << "pending until the caller commits";
    tr->Commit();
    EXPECT_EQ(rows(group), (QList<QVariantList>{{catSocial, QVariant()}, {catHousing, 3}}));
}

// A group's name that cannot be read (its row held by another user, in a caller's transaction
// that does not read past it) is reported and the caption stays as designed; the window still
// edits the group within its own scope, so that cancelling undoes what it did.
TEST_F(TreeMultiSelector, AGroupNameThatCannotBeReadLeavesTheCaptionAndTheWindowWorking)
{
    const int group = newGroup(5, QStringLiteral("Група, що зайнята"));
    auto other = dbtest::Connect(dbtest::SharedSchemaDatabase());
    auto lock = dbtest::StartTransaction(*other);
    // Writes the name back unchanged. The text stays the same, but the row now has an uncommitted
    // version held by the other connection until its rollback.
    dbtest::Scalar(*lock, QStringLiteral("UPDATE ANALYSIS_DATA_GROUPS SET DATA_GROUP_NAME=DATA_GROUP_NAME WHERE DATA_GROUP_ID=:G"),
                   {group});
    auto tr = std::make_unique<TIBTransaction>(database.get());
    // With no_rec_version a read of the held row does not fall back to its last committed version,
    // and with nowait it fails at once. Another choice would read the old name or wait for a lock
    // that this same test releases only later.
    tr->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"), QStringLiteral("no_rec_version"),
                    QStringLiteral("nowait")};
    tr->StartTransaction();

    int errors = 0;
    // The handler is global and the one set here refers to a local counter, so the saved one must
    // be put back before the test ends.
    const TDatabaseErrorEvent saved = DatabaseErrorHandler;
    DatabaseErrorHandler = [&](const EIBError& error, std::int32_t, QObject*, const TDatabaseErrorRaiseProc&, bool) {
        EXPECT_TRUE(IsLockConflict(error)) << error.Message().toStdString();
        ++errors;
        return false;
    };
    // A guarded pointer, because the test later checks that closing really destroyed the window.
    // At least one error is expected and not an exact number, as more than one read may meet the
    // held row.
    QPointer<TTreeMultiSelector> f = make(group, tr.get());
    EXPECT_GE(errors, 1);
    EXPECT_NE(f->windowTitle(), QStringLiteral("Група, що зайнята"));
    // Frees the row before the tree is read again and the group is edited. With the usual handler
    // back in place, later errors are no longer counted here.
    lock->Rollback();
    DatabaseErrorHandler = saved;
    f->RefreshRecords(Variant(), nullptr, true);
    f->AvailableCategoriesTree->GetFirstNode()->Expand(true);
    select(f, {catSocial});
    f->acSelectCategory->trigger();
    EXPECT_EQ(rows(group, tr.get()), (QList<QVariantList>{{catSocial, QVariant()}}));
    f->close();
    ProcessReleases();
    EXPECT_TRUE(f.isNull());
    // The group had no rows at the start, so an empty answer inside the still open transaction
    // shows that the window undid its own insert.
    EXPECT_TRUE(rows(group, tr.get()).isEmpty());
}

TEST_F(TreeMultiSelector, KindsOutsideTheCategorisedHandbooksAreRefused)
{
    for (int kind : {0, 7, 101}) {
        SCOPED_TRACE(kind);
        // Made before the call, so that the message is answered while it is shown, and anew for
        // each kind, so that its texts hold exactly one refusal.
        ModalAnswerer answerer;
        ShowTreeMultiSelector(nullptr, newGroup(kind), kind, database.get(), nullptr);
        EXPECT_EQ(answerer.Texts(), QStringList{QString(Fsr::_strDataKindNotEdited).arg(kind)});
    }
    EXPECT_TRUE(TTreeMultiSelector::GetMembershipView(7).isEmpty());
    EXPECT_EQ(TTreeMultiSelector::GetMembershipView(3), "TEST_BY_CHILD_EXECUTIVES_VIEW");
}

TEST_F(TreeMultiSelector, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    const int group = newGroup(5, QStringLiteral("Питання компетенції управління соціального захисту"));
    run(QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUP_MEMBERS (DATA_GROUP_ID, CATEGORY_ID) VALUES (:G, :C)"),
        {group, int(catHousing)});
    // Adds question 5 as a single record beside the whole category 501, so that both grids of
    // chosen items have something to show in the picture.
    run(QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUP_MEMBERS (DATA_GROUP_ID, ITEM_ID) VALUES (:G, 5)"), {group});
    TTreeMultiSelector* f = make(group);
    showData(f);
    select(f, {catSocial});
    f->activateWindow();
    // Lets the event loop run, so that the window is laid out and painted before it is grabbed.
    QTest::qWait(150);
    EXPECT_TRUE(f->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("TreeMultiSelector.png"))));
    f->close();
}

} // namespace
