// The simple tree handbook window, tried through a small heir over the executives' category
// tree of the schema: the tree commands and the record actions following the nodes, the
// selected node as the current record, the search edit and the state box, "StateFlag" kept in
// the window's state, a key of the opening parameters selected, the order by name, the main
// buttons hidden and a window without a database.
#include "framework/pickers/SimpleTreeHandbookForm.h"
#include "ExecutiveCategoriesTree.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/pickers/DBTreeCommands.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/TreeStructure.h"
#include "platform/IBTransaction.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

// Runs the tree window over real rows of the schema's category table and checks what its nodes,
// commands and filters do. The heir describes the tree in InitTree, starting from a root chosen by
// the test, and records each action together with the record it would act on. For each test the
// fixture connects, adds four categories below the root and removes them afterwards, so the
// expected names and keys are those of rows it made itself. A branch is read when it is first
// expanded, and many checks depend on which nodes have been read so far.
constexpr std::int32_t kWindowCode = 0xF0FD;
// One path for all windows of this heir, so what one window saves the next one restores.
const QString kSettingsPath = QStringLiteral("Software\\RzTreeHandbookTests\\WindowSettings\\ExecutiveCategories");

void ProcessReleases() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The executives' categories, as the category tree handbook describes them.
class ExecutiveCategoriesHandbook : public TSimpleTreeHandbookForm {
public:
    // Root 2 is the record Виконавці, which becomes the top node. A root that is not in the table
    // gives an empty tree. filterBox_ and root_ are set after the base constructor, so InitTree
    // must not be needed before that.
    ExecutiveCategoriesHandbook(TIBDatabase* database, bool filterBox, TDBFormFilter* openParams = nullptr,
                                int root = 2)
        : TSimpleTreeHandbookForm(nullptr, database, nullptr, -1, kWindowCode, false, openParams),
          filterBox_(filterBox), root_(root)
    {
        setWindowTitle(QStringLiteral("Категорії виконавців"));
    }

    // Describes the data first, then shows the filter controls, and arranges the window last, when
    // it is known which of them take up space.
    void InitTree() override
    {
        TTreeStructure& s = *ListTree->TreeStructure();
        DescribeExecutiveCategories(s, Variant(root_));
        // Hides categories not in use. This holds without the state box as well; the box, when
        // shown and checked, lets them in.
        s.SetStateFiltered(true);
        if (filterBox_) {
            SetShowFindEdit(true);
            SetShowStateBox(true);
            StateBox->setText(QStringLiteral("Включаючи категорії, які не використовуються"));
        }
        ArrangeWindow(200, 300, false, false, true);
    }
    QString GetSettingsPath(bool) override { return kSettingsPath; }
    // Notes the current record at the moment of the action, which shows that the action follows
    // the selected node.
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*) override
    {
        RecordActions << qMakePair(actionClass, GetCurrentRecordId());
    }
    void FormClosing() override { ++Closings; }

    bool Offers(QAction* action)
    {
        TDBFCustomAction::UpdateAll();
        return action->isEnabled();
    }
    // Searches the nodes read so far and returns null for one whose branch has not been expanded
    // or that the filter leaves out. A test that means the second must expand the branch first.
    TDBTreeNode* Node(const QString& name) const
    {
        for (TDBTreeNode* n : ListTree->Items())
            if (n->Text() == name)
                return n;
        return nullptr;
    }
    // The names of the nodes read so far, without the placeholders of unread branches.
    QStringList Shown() const
    {
        // An unread branch holds a placeholder node with empty text, which is left out here.
        QStringList names;
        for (TDBTreeNode* n : ListTree->Items())
            if (!n->Text().isEmpty())
                names << n->Text();
        return names;
    }

    QList<QPair<TDBActionClass, int>> RecordActions;
    int Closings = 0;

private:
    bool filterBox_;
    int root_;
};

class SimpleTreeHandbookForm : public ::testing::Test {
protected:
    // The keys are given by the database and kept for comparison. Staff and accounts lie under
    // management, services beside it, and accounts is not in use.
    void SetUp() override
    {
        database = dbtest::Connect(dbtest::SharedSchemaDatabase());
        std::tie(management, staff, accounts, services) = AddExecutiveCategories(*database);
    }
    // Closed windows are released first, while their connection is still open, and then the added
    // rows are removed so the shared schema database is left as it was found.
    void TearDown() override
    {
        ProcessReleases();
        RemoveAddedCategories(*database);
    }
    // The window belongs to the returned pointer. A test that closes it must release the pointer
    // first, since closing deletes the window too.
    std::unique_ptr<ExecutiveCategoriesHandbook> make(bool filterBox = true, TDBFormFilter* params = nullptr,
                                                      int root = 2)
    {
        return std::unique_ptr<ExecutiveCategoriesHandbook>(
            CreateDBExtForm<ExecutiveCategoriesHandbook>(database.get(), filterBox, params, root));
    }

    testsupport::TempRegistry hives;
    std::unique_ptr<TIBDatabase> database;
    int management = 0, staff = 0, accounts = 0, services = 0;
};

TEST_F(SimpleTreeHandbookForm, TreeCommandsAndRecordActionsFollowTheNodes)
{
    auto form = make();
    TDBTreeCommands& c = *form->TreeCommands;
    // The root opens by itself and shows its two branches; what lies under Управління has not been
    // read yet.
    ASSERT_EQ(form->Shown(), (QStringList{u"Виконавці"_qs, u"Управління"_qs, u"Служби"_qs}));
    EXPECT_EQ(form->GetCurrentRecordId(), 2) << "the first node is selected";
    EXPECT_TRUE(form->Offers(form->acEditRecord));
    EXPECT_TRUE(form->Offers(form->acDeleteRecord));

    // A collapsed branch: expand, and after it collapse.
    form->ListTree->SetSelected(form->Node(u"Управління"_qs));
    // The current record is that of the selected node, so selecting is all a test needs to do to
    // move to another record.
    EXPECT_EQ(form->GetCurrentRecordId(), management);
    EXPECT_TRUE(c.acExpand->isEnabled());
    EXPECT_FALSE(c.acCollapse->isEnabled());
    EXPECT_TRUE(c.acExpandAll->isEnabled());
    EXPECT_TRUE(c.acCollapseAll->isEnabled());
    // Expanding reads the children, so Відділ кадрів exists as a node from here on and can be
    // selected below.
    c.acExpand->trigger();
    EXPECT_FALSE(c.acExpand->isEnabled());
    EXPECT_TRUE(c.acCollapse->isEnabled());
    EXPECT_NE(form->Node(u"Відділ кадрів"_qs), nullptr);
    EXPECT_EQ(form->Node(u"Бухгалтерія"_qs), nullptr) << "not in use";

    // Record actions act on the selected node's record.
    form->ListTree->SetSelected(form->Node(u"Відділ кадрів"_qs));
    form->acEditRecord->trigger();
    form->acDeleteRecord->trigger();
    ASSERT_EQ(form->RecordActions.size(), 2);
    // Both entries carry the key of staff, the selected leaf, and not that of its parent or of the
    // root.
    EXPECT_EQ(form->RecordActions[0], qMakePair(form->acEditRecord->ActionClass(), staff));
    EXPECT_EQ(form->RecordActions[1], qMakePair(form->acDeleteRecord->ActionClass(), staff));
    EXPECT_FALSE(c.acExpand->isEnabled()) << "a leaf";
    EXPECT_FALSE(c.acCollapse->isEnabled());

    c.acCollapseAll->trigger();
    // Collapsing everything closes the root as well, not just the branches below it.
    EXPECT_FALSE(form->Node(u"Виконавці"_qs)->isExpanded());

    // An empty tree: nothing to expand, edit or delete, and no current record.
    auto empty = make(true, nullptr, 99999);
    EXPECT_EQ(empty->ListTree->topLevelItemCount(), 0);
    EXPECT_EQ(empty->GetCurrentRecordId(), 0);
    // With no node there is nothing for the tree commands to work on. Adding stays available,
    // since it needs no selected record.
    for (QAction* a : {empty->TreeCommands->acExpand, empty->TreeCommands->acCollapse,
                       empty->TreeCommands->acExpandAll, empty->TreeCommands->acCollapseAll})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(empty->Offers(empty->acEditRecord));
    EXPECT_FALSE(empty->Offers(empty->acDeleteRecord));
    EXPECT_TRUE(empty->Offers(empty->acAddRecord));
}

TEST_F(SimpleTreeHandbookForm, SearchAndStateBoxNarrowTheTreeAtTheNextRefresh)
{
    auto form = make();
    // The text matches Бухгалтерія alone, which is not in use. The state filter therefore removes
    // the one match, and no parents are shown without it.
    form->FindEdit->setText(u"Бухг"_qs);
    form->RefreshRecords(Variant(), nullptr, true);
    EXPECT_TRUE(form->Shown().isEmpty()) << "the match is not in use";
    form->StateBox->setChecked(true);
    form->RefreshRecords(Variant(), nullptr, true);
    // Reads the branches that are still closed; otherwise the match would be missing from the
    // names.
    form->ListTree->FullExpand();
    // The parents of a match stay, since the path to it has to be visible. Відділ кадрів and
    // Служби do not match and are gone.
    EXPECT_EQ(form->Shown(), (QStringList{u"Виконавці"_qs, u"Управління"_qs, u"Бухгалтерія"_qs}));
    auto* filter = dynamic_cast<TDBSimpleHBFilter*>(form->Filters);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->SearchMask, u"Бухг"_qs);
    EXPECT_TRUE(filter->StateFlag);

    // Without the boxes shown their texts do not reach the tree.
    auto plain = make(false);
    // The controls exist even when hidden and can hold values. The filter has to ask whether they
    // are shown, or the user would see a narrowed tree with no sign of why.
    plain->FindEdit->setText(u"Бухг"_qs);
    plain->StateBox->setChecked(true);
    plain->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(plain->Shown(), (QStringList{u"Виконавці"_qs, u"Управління"_qs, u"Служби"_qs}));
}

TEST_F(SimpleTreeHandbookForm, StateFlagIsKeptWithTheFiltersAndRestored)
{
    {
        auto form = make();
        form->StateBox->setChecked(true);
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(kSettingsPath, true));
        // Saving the size alone must leave the flag out; it belongs to the main filters and is
        // written with them.
        form->SaveSettings(sfSize, &store);
        EXPECT_FALSE(store.ValueExists(u"StateFlag"_qs)) << "only with the filters";
        form->SaveSettings(sfMainFilters, &store);
        bool flag = false;
        EXPECT_TRUE(store.ReadBoolDef(u"StateFlag"_qs, flag, false));
        EXPECT_TRUE(flag);
    }
    // The first window is gone by now, so the checked box can come from nowhere but the saved
    // settings. They are applied before the first reading of the tree, which already includes the
    // unused categories.
    auto again = make();
    EXPECT_TRUE(again->StateBox->isChecked());
    EXPECT_NE(again->Node(u"Управління"_qs), nullptr);
    again->ListTree->FullExpand();
    EXPECT_NE(again->Node(u"Бухгалтерія"_qs), nullptr) << "records not in use appear";

    // A hidden box does not reach the tree, whatever it was given.
    auto withoutBox = make(false);
    // The saved flag is still true here, so this also shows that a restored value has no effect
    // while the box is hidden.
    withoutBox->ListTree->FullExpand();
    EXPECT_EQ(withoutBox->Node(u"Бухгалтерія"_qs), nullptr);
}

TEST_F(SimpleTreeHandbookForm, KeyOfTheOpeningParametersIsSelectedOnceAndConsumed)
{
    TDBSimpleHBFilter params(nullptr, false);
    // Services is not the first node, so finding it current proves that the key was used.
    params.Key = Variant(services);
    auto form = make(true, &params);
    EXPECT_EQ(form->GetCurrentRecordId(), services);
    EXPECT_TRUE(form->Filters->Key.IsEmpty());
    // The key was used up by the first reading, so this refresh has nothing to look for and
    // selects the root.
    form->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(form->GetCurrentRecordId(), 2) << "the next refresh starts at the first node";
    form->RefreshRecords(Variant(management), nullptr, true);
    EXPECT_EQ(form->GetCurrentRecordId(), management) << "a key given by the caller";
}

TEST_F(SimpleTreeHandbookForm, DescendingOrderRereadsTheTreeAndKeepsOpenBranches)
{
    auto form = make();
    // Brings Бухгалтерія in, so that Управління has two children whose order can change.
    form->StateBox->setChecked(true);
    form->RefreshRecords(Variant(), nullptr, true);
    // Opened before sorting: its children appear in the lists below only if the branch is opened
    // again after the tree is read anew.
    form->Node(u"Управління"_qs)->Expand(false);
    form->TreeCommands->acDescent->trigger();
    EXPECT_EQ(form->ListTree->SortMarker, smDownEh);
    EXPECT_EQ(form->Shown(),
              (QStringList{u"Виконавці"_qs, u"Управління"_qs, u"Відділ кадрів"_qs, u"Бухгалтерія"_qs, u"Служби"_qs}));
    form->TreeCommands->acUnsorted->trigger();
    // For these rows the unsorted order equals the descending one. The ascending order below is
    // the one that swaps both pairs, on the upper and on the lower level.
    EXPECT_EQ(form->Shown(),
              (QStringList{u"Виконавці"_qs, u"Управління"_qs, u"Відділ кадрів"_qs, u"Бухгалтерія"_qs, u"Служби"_qs}));
    form->TreeCommands->acAscend->trigger();
    EXPECT_EQ(form->Shown(),
              (QStringList{u"Виконавці"_qs, u"Служби"_qs, u"Управління"_qs, u"Бухгалтерія"_qs, u"Відділ кадрів"_qs}));
}

TEST_F(SimpleTreeHandbookForm, HiddenMainButtonsGiveTheirRowToTheTreeBox)
{
    auto form = make();
    const QRect box = form->TreeBox->geometry();
    const int height = form->height();
    form->SetShowMainButtons(false);
    // The window gets lower by the height of the button row, 36 design pixels, while the tree box
    // keeps its place and size.
    EXPECT_EQ(form->height(), height - form->ScaleValue(36));
    EXPECT_EQ(form->TreeBox->geometry(), box) << "the box reaches where the buttons were";
    EXPECT_FALSE(form->AddButton->isVisibleTo(form.get()));
    form->SetShowMainButtons(true);
    EXPECT_EQ(form->height(), height);
    EXPECT_EQ(form->TreeBox->geometry(), box);
    // Showing the main buttons again must respect the arrangement, which left the other button
    // out.
    EXPECT_FALSE(form->OtherButton->isVisibleTo(form.get())) << "arranged without it";
}

TEST_F(SimpleTreeHandbookForm, WithoutDatabaseTheTreeStaysEmpty)
{
    std::unique_ptr<ExecutiveCategoriesHandbook> form(CreateDBExtForm<ExecutiveCategoriesHandbook>(nullptr, true));
    EXPECT_EQ(form->WorkQuery, nullptr);
    EXPECT_EQ(form->ListTree->topLevelItemCount(), 0);
    EXPECT_FALSE(form->Offers(form->acEditRecord));
    EXPECT_EQ(form->GetCurrentRecordId(), 0);
    EXPECT_TRUE(form->piRecordActionsList->isVisible());
    form->show();
    form->acClose->trigger();
    EXPECT_EQ(form->Closings, 1);
    // The closed window has queued its own deletion. The pointer gives it up first, or the window
    // would be deleted a second time at the end of the test.
    form.release();
    ProcessReleases();
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the window is saved as a
// picture, to look at its layout and Ukrainian captions.
TEST_F(SimpleTreeHandbookForm, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    auto form = make();
    // Opens one branch so the picture shows three levels of the tree.
    form->Node(u"Управління"_qs)->Expand(false);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(50);
    EXPECT_TRUE(form->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(u"SimpleTreeHandbookForm.png"_qs)));
}

} // namespace
