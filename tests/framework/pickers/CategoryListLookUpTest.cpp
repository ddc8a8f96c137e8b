// The category list lookup and its window: a small handbook of officers over the executives'
// category tree of the schema. The raised sizes, the categories view on and off with the
// window's geometry and its three saved values, the list following the settled tree, a title
// click that re-queries only the list and F5 that rebuilds the tree, the passive-categories
// box, an incomplete tree description, the clamped text index, the close box, a reset while
// open, and auto refresh taking a single record only from the list that follows the tree.
#include "framework/pickers/CustomCategoryListLookUp.h"
#include "ExecutiveCategoriesTree.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/CategoryLookUpForm.h"
#include "framework/pickers/DBTreeCommands.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "framework/pickers/TreeStructure.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "support/DialogScript.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <memory>

namespace {

// A test builds the lookup, scripts what to do in its window through a callback, then calls
// Execute. The callback runs while the window is open, so it copies what it sees into local
// variables, which the test checks once Execute has returned. The lookup subclass counts list
// queries and tree builds, and the fixture supplies the database, the edit and the data object
// that receives a chosen record. Stored settings have to be written under this registry path
// before the window opens. A script must also close its window, or Execute does not come back.
const QString kLookUpPath = QStringLiteral("Software\\RzCategoryLookUpTests\\Lookups\\Officers");

using Windows = DialogScript<TCategoryLookUpForm>;

// Officers in the executives' categories, as the category lookups of the handbooks are written.
class OfficersLookUp : public TCustomCategoryListLookUp {
public:
    OfficersLookUp(TIBDatabase* database, TLookUpEdit* edit) : TCustomCategoryListLookUp(nullptr, database, edit, nullptr)
    {
        // The tree is described in the constructor, so a test can still spoil the description
        // between make and Execute, as the one with the empty table name does.
        TTreeStructure& s = *TreeStructure();
        DescribeExecutiveCategories(s);
        s.SetStateFiltered(true);
        HasStateFilter = true;
        StateFilterCaption = QStringLiteral("Включаючи невикористовуваних");
        ShowPassiveCategoryBox = true;
        PassiveCategoryCaption = QStringLiteral("Включаючи пасивні категорії");
        FormCaption = QStringLiteral("Посадові особи");
        ListCaption = QStringLiteral("Перелік посадових осіб");
        SettingsPath = kLookUpPath;
    }
    int Searches = 0;
    int TreeBuilds = 0;
    QString LastSQL;

    QString GetSearchSQL() override
    {
        // Counted at the point where the SQL is asked for, so the difference between two readings
        // is the number of list queries made between them.
        ++Searches;
        LastSQL = QStringLiteral("SELECT ID, NAME, CODE FROM OFFICERS WHERE ") +
                  MakeLikeCondition(QStringLiteral("NAME"), SearchText, TSqlCaseMode::Global, TSqlWildcardMode::Global,
                                    TSqlTrimMode::Both);
        // Of the six officers only Кравець has DONT_USE set, which is why an unrestricted list
        // holds five names.
        if (!IncludeInactive)
            LastSQL += QStringLiteral(" AND DONT_USE=0");
        // The comparison is by equality, so officers of subcategories are not included: the top
        // category, with Id 2, lists Левченко alone although the others sit in categories of their
        // own.
        if (IsCategoriesViewOn())
            LastSQL += QStringLiteral(" AND CATEGORY_ID=") + QString::number(CategoryId);
        return LastSQL;
    }
    QString GetOrderByText() override
    {
        // The base class's order wins when it has one. Ordering by ID otherwise keeps the rows in
        // a fixed sequence.
        const QString order = TCustomCategoryListLookUp::GetOrderByText();
        return order.isEmpty() ? QStringLiteral("ORDER BY ID") : order;
    }
    bool SelectRecord(TIBQuery* q) override
    {
        // The cast relies on the fixture giving the edit a TVariantLookUpData; another data type
        // set there would make it invalid.
        auto* data = static_cast<TVariantLookUpData*>(Data);
        data->Key = q->FieldByName(QStringLiteral("ID")).Value();
        data->SetValue(0, q->FieldByName(QStringLiteral("NAME")).Value());
        return true;
    }
    void AddColumns(TCategoryLookUpAddColumn add, TCategoryLookUpForm* window) override
    {
        // Three columns are added, so the valid text indexes in the window run from 0 to 2; the
        // clamping test depends on that number.
        add(window, 200, QStringLiteral("Назва"), QStringLiteral("NAME"), QStringLiteral("ПІБ посадової особи"), false);
        add(window, 50, QStringLiteral("Код"), QStringLiteral("CODE"), QStringLiteral("Код посадової особи"), true);
        add(window, 40, QStringLiteral("Номер"), QStringLiteral("ID"), QStringLiteral("Номер запису"), true);
    }
    void InitTree(TDBTreeNode* node, TIBQuery*) override
    {
        // Only the node with Id 2 is counted, which gives one count for a whole build of the tree
        // instead of one for each node.
        if (node->Id == Variant(2))
            ++TreeBuilds;
    }
};

// Each test gets its own database file, registry and edit. Members are destroyed in reverse order
// of declaration, so the lookup goes before the database it queries, and the database goes before
// the folder that holds its file.
class CategoryListLookUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test works on a copy, so the tables and rows it adds never reach the shared schema
        // file.
        const QString path = folder.file("categories.fdb");
        QFile::copy(dbtest::SharedSchemaDatabase(), path);
        // QFile::copy carries the source's permissions over to the copy, so a read-only source
        // would otherwise leave a database that cannot be written.
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        database = dbtest::Connect(path);
        // Архів is the passive category.
        std::tie(management, staff, archive, services) = AddExecutiveCategories(*database, QStringLiteral("Архів"));
        // The table is created in a transaction of its own, committed before the inserts below,
        // because Firebird does not let a statement use a new table until its creation is
        // committed.
        execute(QStringLiteral("CREATE TABLE OFFICERS (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(60) COLLATE "
                               "UNICODE_CI, CODE VARCHAR(10), CATEGORY_ID INTEGER, DONT_USE SMALLINT DEFAULT 0)"));
        // The category ids come from the categories added above, so those must exist first. The
        // single officers in staff and at the top level, and the unused one in services, are what
        // the tests tell the lists apart by; Архів has no officers.
        const struct {
            int id;
            const char* name;
            int category;
            int dontUse;
        } rows[] = {{1, "Бойко", management, 0}, {2, "Гнатюк", management, 0}, {3, "Дячук", staff, 0},
                    {4, "Ковальчук", services, 0}, {5, "Кравець", services, 1}, {6, "Левченко", 2, 0}};
        // Each arg call replaces every occurrence of the lowest numbered marker left, so the id
        // fills both the key and the code: the fourth row becomes 4, 'Ковальчук', 'К4', the
        // services id, 0.
        for (const auto& row : rows)
            execute(QStringLiteral("INSERT INTO OFFICERS VALUES (%1, '%2', 'К%1', %3, %4)")
                        .arg(row.id)
                        .arg(QString::fromUtf8(row.name))
                        .arg(row.category)
                        .arg(row.dontUse));
        edit->SetData(&data);
    }
    void TearDown() override
    {
        // The lookup is destroyed first, then deletions still queued are carried out by hand,
        // while the owner widget and the database are alive. Without a running event loop Qt would
        // leave deleteLater requests waiting.
        lookUp.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void execute(const QString& sql)
    {
        // One transaction for each statement, committed at once, so that other transactions
        // started later see the result.
        auto tr = dbtest::StartTransaction(*database);
        dbtest::Scalar(*tr, sql);
        tr->Commit();
    }
    OfficersLookUp& make(const QString& typed = QStringLiteral("%"))
    {
        // The text is set before the lookup is created. The default is the wildcard that matches
        // every name, so a test that types nothing starts from the full list.
        edit->setText(typed);
        lookUp = NewDirectoryLookUp<OfficersLookUp>(database.get(), edit);
        // A short delay keeps the tests that turn AutoRefresh on from waiting long after the text
        // changes.
        lookUp->Settings.AutoRefreshDelay = 20;
        return *lookUp;
    }
    // The overload is chosen by the argument's type: true is written as a boolean, 1 as an
    // integer. A failed ASSERT here leaves only this helper, and the test goes on.
    static void store(const QString& name, bool value)
    {
        TWinRegistryController registry;
        ASSERT_TRUE(registry.OpenKey(kLookUpPath, true));
        registry.WriteBool(name, value);
    }
    static void store(const QString& name, int value)
    {
        TWinRegistryController registry;
        ASSERT_TRUE(registry.OpenKey(kLookUpPath, true));
        registry.WriteInteger(name, value);
    }
    // A missing or closed data set gives an empty list, the same answer as a query without
    // matches.
    static QStringList names(TCategoryLookUpForm* w)
    {
        QStringList result;
        TIBQuery* q = w->DirectoryGrid->DataSet();
        if (!q || !q->Active())
            return result;
        // The data set may have fetched only its first rows, and FetchedCount covers just those,
        // so the rest must be brought in before the loop.
        q->FetchAll();
        for (int row = 0; row < q->FetchedCount(); ++row)
            result << q->RowValue(row, 1).ToString();
        return result;
    }
    // Returns the first node with this text, or null when the tree has none. The
    // passive-categories test uses that null as its proof that a category is hidden.
    static TDBTreeNode* node(TCategoryLookUpForm* w, const QString& name)
    {
        for (TDBTreeNode* n : w->CategoriesTree->Items())
            if (n->Text() == name)
                return n;
        return nullptr;
    }
    // Lets the tree's selection settle and the list follow: on a loaded machine the tree's
    // timer may still be running after the usual pause.
    static void settle(TCategoryLookUpForm* w)
    {
        QTest::qWait(200);
        // Returns as soon as the timer stops and gives up after ten seconds. Giving up is not
        // reported here; it shows only in what the test goes on to check.
        QTest::qWaitFor([w] { return !w->TreeChangeTimer->isActive(); }, 10000);
        QCoreApplication::processEvents();
    }

    testsupport::TempRegistry hives;
    testsupport::TempFolder folder;
    std::unique_ptr<TIBDatabase> database;
    QWidget owner;
    TLookUpEdit* edit = new TLookUpEdit(&owner);
    TVariantLookUpData data{1};
    std::unique_ptr<OfficersLookUp> lookUp;
    int management = 0, staff = 0, archive = 0, services = 0;
};

TEST_F(CategoryListLookUpTest, TooSmallSizesAreRaisedInTheLookUpBeforeTheWindowIsSized)
{
    Windows windows([](TCategoryLookUpForm* w) { w->acCancel->trigger(); });
    OfficersLookUp& l = make();
    // These are the defaults, both above the minimums, so the sizes seen after Execute come from
    // the assignments below.
    EXPECT_EQ(l.ListWidth, 375);
    EXPECT_EQ(l.ListHeight, 248);
    l.ListWidth = 100;
    l.TreeWidth = 50;
    l.ListHeight = 20;
    // The scripts need an open window to run in, so every test that uses one sets this first.
    l.AlwaysShowForm = true;
    l.Execute(false);
    // The raised values are written back to the lookup itself: 100 becomes 163, the tree's 50
    // becomes 100 and the height's 20 becomes 70. The tree's width is corrected even though its
    // view is off.
    EXPECT_EQ(l.ListWidth, 163);
    EXPECT_EQ(l.TreeWidth, 100);
    EXPECT_EQ(l.ListHeight, 70);
}

TEST_F(CategoryListLookUpTest, TheViewIsOffByDefaultAndSwitchingItOnWidensTheWindowByTheTreePanel)
{
    int offWidth = 0, onWidth = 0, panel = 0, m = 0;
    bool treeHidden = false, treeFocused = false;
    QStringList listed;
    QString lastSql;
    Windows windows([&](TCategoryLookUpForm* w) {
        offWidth = w->width();
        // One flag joins the whole switched-off state: panel hidden, action and button unchecked,
        // splitter handle disabled, and the grid still usable.
        treeHidden = w->TreePanel->isHidden() && !w->acCategoriesView->isChecked() &&
                     !w->CategoriesViewButton->isChecked() && !w->Splitter->handle(1)->isEnabled() &&
                     w->DirectoryGrid->isEnabled();
        listed = names(w);
        lastSql = static_cast<OfficersLookUp*>(w->LookUp())->LastSQL;
        // Far enough from the screen's left edge for the window to widen to both sides.
        w->move(600, w->y());
        w->CategoriesViewButton->click();
        onWidth = w->width();
        panel = w->TreePanelWidth();
        // The gap between the list box and the categories box inside it, read from their positions
        // so that the width check below can allow for it.
        m = w->CategoriesBox->x() - w->ListBox->x();
        treeFocused = w->focusWidget() == w->CategoriesTree && w->acCategoriesView->isChecked();
        w->acCancel->trigger();
    });
    OfficersLookUp& l = make();
    l.AlwaysShowForm = true;
    l.Execute(false);
    EXPECT_TRUE(treeHidden);
    EXPECT_EQ(listed.size(), 5) << "every officer in use, whatever the category";
    EXPECT_FALSE(lastSql.contains(QStringLiteral("CATEGORY_ID")));
    EXPECT_EQ(m, 5);
    // The window grows by the panel less one margin: with a margin of 5, a panel 250 wide would
    // add 245.
    EXPECT_EQ(onWidth - offWidth, panel - m);
    EXPECT_TRUE(treeFocused);
}

TEST_F(CategoryListLookUpTest, AStoredViewOpensTheTreeAndTheListFollowsTheFirstCategory)
{
    // The lookup leaves ShowCategoriesTree at its default here, so the tree can appear only
    // because of the stored value.
    store(QStringLiteral("ShowCategoriesTree"), true);
    store(QStringLiteral("CategoriesTreeWidth"), 250);
    store(QStringLiteral("TreeSortOrder"), 1);
    bool shown = false, descent = false;
    int treeWidth = 0;
    QStringList listed, afterSwitchOff;
    QString category;
    Windows windows([&](TCategoryLookUpForm* w) {
        shown = !w->TreePanel->isHidden() && w->acCategoriesView->isChecked() && w->CategoriesViewButton->isChecked();
        treeWidth = w->TreePanelWidth();
        descent = w->TreeCommands->acDescent->isChecked();
        // The list is queried only after the tree's selection has settled, so reading it earlier
        // could give the wrong rows.
        settle(w);
        category = w->CategoriesTree->Selected() ? w->CategoriesTree->Selected()->Text() : QString();
        listed = names(w);
        // Off: the list comes at once, unrestricted.
        w->acCategoriesView->trigger();
        afterSwitchOff = names(w);
        w->acCancel->trigger();
    });
    OfficersLookUp& l = make();
    l.AlwaysShowForm = true;
    l.Execute(false);
    EXPECT_TRUE(shown);
    EXPECT_EQ(treeWidth, 250);
    EXPECT_TRUE(descent);
    EXPECT_EQ(category, QStringLiteral("Виконавці"));
    EXPECT_EQ(listed, QStringList{QStringLiteral("Левченко")});
    EXPECT_EQ(afterSwitchOff.size(), 5);

    // The window's state was saved as it closed: the view off now.
    TWinRegistryController registry;
    ASSERT_TRUE(registry.OpenKey(kLookUpPath, false));
    // Both the variable and the default are true, so only a false really saved in the registry can
    // make the check pass.
    bool stored = true;
    registry.ReadBoolDef(QStringLiteral("ShowCategoriesTree"), stored, true);
    EXPECT_FALSE(stored);
    // The defaults of 0 differ from the expected 1 and 250, so a value that was not saved cannot
    // pass for a saved one.
    std::int32_t order = 0, width = 0;
    registry.ReadIntegerDef(QStringLiteral("TreeSortOrder"), order, 0);
    registry.ReadIntegerDef(QStringLiteral("CategoriesTreeWidth"), width, 0);
    EXPECT_EQ(order, 1);
    EXPECT_EQ(width, 250);
}

// Together with the test above this fixes the rule that the tree opens when either the lookup or
// the stored value asks for it; a stored false does not override the lookup.
TEST_F(CategoryListLookUpTest, AStoredFalseNeverHidesATreeTheLookUpShows)
{
    store(QStringLiteral("ShowCategoriesTree"), false);
    bool shown = false;
    Windows windows([&](TCategoryLookUpForm* w) {
        shown = !w->TreePanel->isHidden();
        w->acCancel->trigger();
    });
    OfficersLookUp& l = make();
    l.AlwaysShowForm = true;
    l.ShowCategoriesTree = true;
    l.Execute(false);
    EXPECT_TRUE(shown);
}

TEST_F(CategoryListLookUpTest, TheListFollowsTheSettledTreeATitleClickQueriesOnlyTheListAndF5RebuildsTheTree)
{
    int perChange = 0, perTitleClick = 0, treeBuildsOnTitle = 0, treeBuildsOnF5 = 0, listsOnF5 = 0;
    QStringList servicesList;
    QString keptCategory;
    Windows windows([&](TCategoryLookUpForm* w) {
        auto* l = static_cast<OfficersLookUp*>(w->LookUp());
        settle(w);
        w->TreeCommands->acExpandAll->trigger();
        // The count starts after the opening query and the expansion, so neither is charged to the
        // selection changes.
        int before = l->Searches;
        // Keys held down: three changes, one list query once the selection settles.
        w->CategoriesTree->SetSelected(node(w, QStringLiteral("Управління")));
        w->CategoriesTree->SetSelected(node(w, QStringLiteral("Відділ кадрів")));
        w->CategoriesTree->SetSelected(node(w, QStringLiteral("Служби")));
        settle(w);
        perChange = l->Searches - before;
        // Кравець is in this category too but is out of use, so Ковальчук is the only name left.
        servicesList = names(w);

        before = l->Searches;
        int builds = l->TreeBuilds;
        // Passing the grid as the second argument stands for a title click. The count is read
        // straight after the call, with no settling, so the list must be queried within it.
        w->RefreshRecords(Variant(), w->DirectoryGrid, true);
        perTitleClick = l->Searches - before;
        treeBuildsOnTitle = l->TreeBuilds - builds;

        before = l->Searches;
        builds = l->TreeBuilds;
        w->acRefreshRecords->trigger();
        // The rebuilt tree selects a category again, and the list follows once that settles.
        // Exactly one query is expected in all, so the refresh must not query the list a second
        // time on its own.
        settle(w);
        treeBuildsOnF5 = l->TreeBuilds - builds;
        listsOnF5 = l->Searches - before;
        keptCategory = w->CategoriesTree->Selected()->Text();
        w->acCancel->trigger();
    });
    OfficersLookUp& l = make();
    l.AlwaysShowForm = true;
    l.ShowCategoriesTree = true;
    l.Execute(false);
    EXPECT_EQ(perChange, 1);
    EXPECT_EQ(servicesList, QStringList{QStringLiteral("Ковальчук")});
    EXPECT_EQ(perTitleClick, 1);
    EXPECT_EQ(treeBuildsOnTitle, 0);
    EXPECT_EQ(treeBuildsOnF5, 1);
    EXPECT_EQ(listsOnF5, 1);
    EXPECT_EQ(keptCategory, QStringLiteral("Служби"));
}

TEST_F(CategoryListLookUpTest, ThePassiveBoxShowsPassiveCategoriesAndClearingTheFiltersHidesThemAgain)
{
    bool hiddenFirst = false, shownTicked = false, hiddenCleared = false;
    Windows windows([&](TCategoryLookUpForm* w) {
        settle(w);
        w->TreeCommands->acExpandAll->trigger();
        // The box must be visible while Архів is absent; otherwise the test could pass on a lookup
        // that does not offer the choice.
        hiddenFirst = !node(w, QStringLiteral("Архів")) && !w->ShowPassiveCategory->isHidden();
        w->ShowPassiveCategory->setChecked(true);
        w->acRefreshRecords->trigger();
        // The tree is expanded again after each refresh, so a category not found is really absent
        // and not merely inside a closed branch.
        w->TreeCommands->acExpandAll->trigger();
        shownTicked = node(w, QStringLiteral("Архів")) != nullptr;
        w->acClearFilters->trigger();
        w->acRefreshRecords->trigger();
        w->TreeCommands->acExpandAll->trigger();
        hiddenCleared = !w->ShowPassiveCategory->isChecked() && !node(w, QStringLiteral("Архів"));
        w->acCancel->trigger();
    });
    OfficersLookUp& l = make();
    l.AlwaysShowForm = true;
    l.ShowCategoriesTree = true;
    l.Execute(false);
    EXPECT_TRUE(hiddenFirst);
    EXPECT_TRUE(shownTicked);
    EXPECT_TRUE(hiddenCleared);
}

TEST_F(CategoryListLookUpTest, AnIncompleteTreeDescriptionLeavesAPlainList)
{
    bool disabled = false;
    int listed = 0;
    Windows windows([&](TCategoryLookUpForm* w) {
        // The key is pressed before the checks, so a tree panel that it managed to open would fail
        // the test.
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        disabled = !w->acCategoriesView->isEnabled() && !w->CategoriesViewButton->isEnabled() &&
                   w->TreePanel->isHidden();
        listed = int(names(w).size());
        w->acCancel->trigger();
    });
    OfficersLookUp& l = make();
    l.AlwaysShowForm = true;
    l.ShowCategoriesTree = true;
    // An empty table name makes the description incomplete. The view then stays off although
    // ShowCategoriesTree is true, and the SQL gets no category condition, hence the five names.
    l.TreeStructure()->SetTable(QString());
    l.Execute(false);
    EXPECT_TRUE(disabled);
    EXPECT_EQ(listed, 5);
}

TEST_F(CategoryListLookUpTest, TheTextIndexIsClampedToTheWindowsColumnsAndTheCloseBoxChoosesNothing)
{
    OfficersLookUp& l = make();
    l.SetTextIndex(7);
    EXPECT_EQ(l.TextIndex, 7) << "without a window the index is kept";
    int high = 0, low = 0;
    Windows windows([&](TCategoryLookUpForm* w) {
        // With a window open the index is kept within its three columns: 7 becomes 2 and -1
        // becomes 0.
        w->LookUp()->SetTextIndex(7);
        high = w->LookUp()->TextIndex;
        w->LookUp()->SetTextIndex(-1);
        low = w->LookUp()->TextIndex;
        w->close();
    });
    l.AlwaysShowForm = true;
    TDBExtForm* shown = nullptr;
    // ShowLookUpForm is called directly, not through Execute, to see its own result: closing the
    // window by its close box gives 2.
    EXPECT_EQ(l.ShowLookUpForm(nullptr, shown), 2);
    EXPECT_EQ(high, 2);
    EXPECT_EQ(low, 0);
}

TEST_F(CategoryListLookUpTest, AResetWhileOpenMakesTheWindowAgainWithItsDefaultLayout)
{
    QList<int> widths;
    QList<bool> trees;
    Windows windows([&](TCategoryLookUpForm* w) {
        widths << w->width();
        trees << !w->TreePanel->isHidden();
        // The same script runs for both windows, and the number of widths recorded tells them
        // apart. The first switches the view on and resets; the second, made by that reset, only
        // cancels.
        if (widths.size() == 1) {
            w->acCategoriesView->trigger();
            w->acResetSettings->trigger();
        } else {
            w->acCancel->trigger();
        }
    });
    OfficersLookUp& l = make();
    l.AlwaysShowForm = true;
    l.Execute(false);
    // Stops the test here if the second window never came, since the next line reads the second
    // width.
    ASSERT_EQ(windows.Count, 2);
    EXPECT_EQ(widths[1], widths[0]);
    // The second false shows that the view switched on just before the reset was not carried over
    // to the new window.
    EXPECT_EQ(trees, (QList<bool>{false, false}));
}

TEST_F(CategoryListLookUpTest, AutoRefreshWithTheViewOnTakesASingleRecordOnlyFromTheListThatFollowsTheTree)
{
    QStringList oldList;
    bool stayedOpen = false;
    Windows windows([&](TCategoryLookUpForm* window) {
        // Waiting lets a window that closed free itself.
        QPointer<TCategoryLookUpForm> w = window;
        settle(w);
        w->TreeCommands->acExpandAll->trigger();
        // This category has one officer, Дячук, so the list already holds a single record that a
        // hasty auto refresh could take.
        w->CategoriesTree->SetSelected(node(w, QStringLiteral("Відділ кадрів")));
        settle(w);
        oldList = names(w);
        // The old list holds one record; the list that follows the rebuilt tree holds none.
        w->FilterEdit->setText(QStringLiteral("Бой"));
        settle(w);
        stayedOpen = w && w->isVisible();
        if (stayedOpen)
            w->acCancel->trigger();
    });
    // Collects the text of any message box, so the check below also proves that the empty result
    // raised none.
    ModalAnswerer boxes;
    OfficersLookUp& l = make();
    l.AlwaysShowForm = true;
    l.ShowCategoriesTree = true;
    l.Settings.AutoRefresh = true;
    l.Execute(false);
    EXPECT_EQ(boxes.Texts(), QStringList());
    EXPECT_EQ(oldList, QStringList{QStringLiteral("Дячук")});
    EXPECT_TRUE(stayedOpen) << "a record of the list before the new search is never taken";
    // The data object must stay empty: neither the search nor the cancelling afterwards may store
    // a record.
    EXPECT_FALSE(data.HasValue());
}

TEST_F(CategoryListLookUpTest, AutoRefreshWithTheViewOffTakesTheSingleMatchOfTheNewList)
{
    Windows windows([&](TCategoryLookUpForm* window) {
        // Waiting lets a window that closed free itself.
        QPointer<TCategoryLookUpForm> w = window;
        // Only Ковальчук contains these letters, so the new list has one row, the officer with ID
        // 4, and the window is expected to close by itself with that key.
        w->FilterEdit->setText(QStringLiteral("Ков"));
        // A loaded machine may take a while over the search that follows the last keystroke.
        for (int waited = 0; waited < 3000 && w && w->isVisible(); waited += 50)
            QTest::qWait(50);
        // After about three seconds the window is cancelled, so that Execute returns and the test
        // fails instead of hanging.
        if (w && w->isVisible()) {
            ADD_FAILURE() << "the single match was not taken";
            w->acCancel->trigger();
        }
    });
    OfficersLookUp& l = make();
    l.AlwaysShowForm = true;
    l.Settings.AutoRefresh = true;
    EXPECT_TRUE(l.Execute(false));
    EXPECT_EQ(data.Key, Variant(4));
}

TEST_F(CategoryListLookUpTest, Screenshot)
{
    // This local name hides the fixture's temporary folder; the picture goes to the directory
    // named by the environment variable, and without it the test is skipped before any window
    // opens.
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    bool saved = false;
    Windows windows([&](TCategoryLookUpForm* w) {
        settle(w);
        w->TreeCommands->acExpandAll->trigger();
        w->CategoriesTree->SetSelected(node(w, QStringLiteral("Управління")));
        settle(w);
        w->activateWindow();
        // Gives the activated window time to repaint before it is captured.
        QTest::qWait(100);
        // QPixmap's save returns false when the file cannot be written, for instance because the
        // directory does not exist, and the test then fails.
        saved = w->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("CategoryLookUpForm.png")));
        w->acCancel->trigger();
    });
    OfficersLookUp& l = make();
    l.AlwaysShowForm = true;
    l.ShowCategoriesTree = true;
    l.Execute(false);
    EXPECT_TRUE(saved);
}

} // namespace
