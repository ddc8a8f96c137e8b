// The tree lookup and its window over the executives' category tree of the schema: the search
// statement with its flags as a table of cases run on the database, a single match taken
// without a window through the item query, the window's choice rules (leaves only, the root,
// Enter, Ctrl with a double click or on a branch's arrow, Esc), the window opened with
// Ctrl+Enter, its state box and cleared filters, the stored order,
// auto refresh after the last keystroke and the window made again after a reset.
#include "framework/pickers/CustomTreeLookUp.h"
#include "ExecutiveCategoriesTree.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/pickers/DBTreeCommands.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "framework/pickers/TreeLookUpForm.h"
#include "framework/pickers/TreeStructure.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "support/DialogScript.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <set>

namespace {

// The lookup gets this path as its SettingsPath, and the stored-order test writes its value under
// the same path before the window opens. If the two differed, the window would not see the stored
// order.
const QString kLookUpPath = QStringLiteral("Software\\RzTreeLookUpTests\\Lookups\\ExecutiveCategories");

using Windows = DialogScript<TTreeLookUpForm>;

// The executives' categories, as the category tree lookups describe them.
class ExecutiveCategoriesLookUp : public TCustomTreeLookUp {
public:
    ExecutiveCategoriesLookUp(TIBDatabase* database, TLookUpEdit* edit) : TCustomTreeLookUp(nullptr, database, edit, nullptr)
    {
        TTreeStructure& s = *TreeStructure();
        DescribeExecutiveCategories(s);
        // With a state filter, the search carries the condition LT.DONT_USE=:STATE as long as
        // IncludeInactive is false, and the window's FilterCheckBox decides whether unused
        // categories appear in the tree.
        HasStateFilter = true;
        StateFilterCaption = QStringLiteral("Включаючи категорії, які не використовуються");
        FormCaption = QStringLiteral("Категорії виконавців");
        TreeCaption = QStringLiteral("Структура категорій виконавців");
        SettingsPath = kLookUpPath;
    }
    // Counts the calls that reach the override below. The auto refresh test waits for this to
    // leave zero and then checks that it stopped at one.
    int AutoRefreshes = 0;
    // Copies the key and the name from the current row of the query into the edit's data. The cast
    // relies on the edit having been given a TVariantLookUpData, as SetUp does; other data would
    // need another override.
    bool SelectRecord(TIBQuery* q) override
    {
        auto* data = static_cast<TVariantLookUpData*>(Data);
        data->Key = q->FieldByName(QStringLiteral("CATEGORY_ID")).Value();
        data->SetValue(0, q->FieldByName(QStringLiteral("CATEGORY_NAME")).Value());
        return true;
    }
    void AutoRefresh() override
    {
        ++AutoRefreshes;
        TCustomTreeLookUp::AutoRefresh();
    }
};

// Sends a single key press straight to the target, whatever widget has the focus, and no release.
// sendEvent is synchronous and does not take ownership, so the event may live on the stack and its
// effects are in place on return.
void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

class TreeLookUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = dbtest::Connect(dbtest::SharedSchemaDatabase());
        // The ids arrive in a fixed order: Управління, its children Відділ кадрів and Бухгалтерія,
        // then Служби. Бухгалтерія is the one marked as not in use, so it is missing from the
        // results whenever the state filter is on.
        std::tie(management, staff, accounts, services) = AddExecutiveCategories(*database);
        edit->SetData(&data);
    }
    void TearDown() override
    {
        // The lookup goes first, while the edit and the database it was given still exist. No
        // event loop is running here, so objects waiting on deleteLater are released by hand
        // before the rows are removed. The rows must go because the database is shared and the
        // tests compare exact sets of ids.
        lookUp.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RemoveAddedCategories(*database);
    }
    // Puts the typed text into the edit and then builds a lookup over it. A second call in the
    // same test replaces the first lookup and destroys it, so a reference returned earlier must
    // not be used after that.
    ExecutiveCategoriesLookUp& make(const QString& typed)
    {
        edit->setText(typed);
        lookUp = NewDirectoryLookUp<ExecutiveCategoriesLookUp>(database.get(), edit);
        // The short delay goes with the 150 ms pause in the auto refresh test: that pause has to
        // be clearly longer than one delay, or a second search could come after the count was
        // read. Raise both together.
        lookUp->Settings.AutoRefreshDelay = 30;
        return *lookUp;
    }
    // The keys the search finds.
    std::set<int> found(ExecutiveCategoriesLookUp& l)
    {
        std::set<int> ids;
        // A result of zero means no match, and the data set is then left unread. Otherwise the
        // rows are walked from the first one; since they go into a set, neither their order nor a
        // repeated row affects the comparison.
        if (l.RunSearch() == 0)
            return ids;
        TIBQuery* q = l.GetDataSet();
        for (q->First(); !q->Eof(); q->Next())
            ids.insert(q->FieldByName(QStringLiteral("CATEGORY_ID")).AsInteger());
        return ids;
    }
    // Finds the first node whose text equals the name exactly, or returns null. The state box test
    // takes null to mean that a category is filtered out, so it expands the tree before asking;
    // otherwise a closed branch might explain the absence.
    static TDBTreeNode* node(TTreeLookUpForm* w, const QString& name)
    {
        for (TDBTreeNode* n : w->DirectoryTree->Items())
            if (n->Text() == name)
                return n;
        return nullptr;
    }

    // Declared first, so it is set up before the database and the widgets and is destroyed after
    // them. Keep it above the members that may read or write settings.
    testsupport::TempRegistry hives;
    std::unique_ptr<TIBDatabase> database;
    QWidget owner;
    // Created with owner as its parent, so Qt deletes it together with owner and the fixture must
    // not delete it itself.
    TLookUpEdit* edit = new TLookUpEdit(&owner);
    TVariantLookUpData data{1};
    std::unique_ptr<ExecutiveCategoriesLookUp> lookUp;
    int management = 0, staff = 0, accounts = 0, services = 0;
};

TEST_F(TreeLookUpTest, TheSearchFindsTheMatchingRowsBelowTheRootAsItsFlagsAsk)
{
    ExecutiveCategoriesLookUp& l = make(QStringLiteral("%"));
    // One lookup serves the whole table, so the lambda assigns the text and the three flags on
    // each call and no case inherits a setting from the one before. It checks the parts of the
    // statement first and then runs it for the ids.
    const auto expect = [&](const char* name, const QString& text, bool leaves, bool root, bool inactive,
                            std::set<int> ids, bool rootPart, int leafTests, bool state) {
        SCOPED_TRACE(name);
        l.SearchText = text;
        l.LeavesOnly = leaves;
        l.RootSelectable = root;
        l.IncludeInactive = inactive;
        const QString sql = l.GetSearchSQL();
        EXPECT_EQ(sql.contains(QStringLiteral("=:ROOTID AND ")), rootPart) << sql.toStdString();
        // The leaf test is counted, not just looked for: with the root selectable the statement
        // has two parts, and LeavesOnly must put the test into both.
        EXPECT_EQ(sql.count(QStringLiteral("NOT EXISTS(SELECT * FROM SELF_EXECUTIVE_CATEGORIES_VIEW TT")), leafTests);
        EXPECT_EQ(sql.contains(QStringLiteral("LT.DONT_USE=:STATE")), state);
        EXPECT_EQ(found(l), ids);
    };
    // Id 2 is the root, Виконавці. Бухгалтерія is absent because it is not in use; the next case
    // sets IncludeInactive, which drops the state condition and brings it in.
    expect("everything in use", QStringLiteral("%"), false, true, false, {2, management, staff, services}, true, 0, true);
    expect("with the unused", QStringLiteral("%"), false, true, true, {2, management, staff, accounts, services}, true, 0,
           false);
    // The root part is still in the statement, yet id 2 is not found because the root has
    // children. Управління drops out for the same reason, as the parent of staff and accounts.
    expect("leaves only", QStringLiteral("%"), true, true, true, {staff, accounts, services}, true, 2, false);
    expect("no root", QStringLiteral("%"), false, false, false, {management, staff, services}, false, 0, true);
    // The spaces around the text are ignored and case does not matter: "  служ " finds Служби,
    // which begins with a capital letter.
    expect("a lower-case prefix", QStringLiteral("  служ "), false, true, false, {services}, true, 0, true);
    expect("the root's name", QStringLiteral("Викон"), false, true, false, {2}, true, 0, true);
    // An apostrophe in the text must not end a string inside the statement: the search has to run
    // and simply find nothing.
    expect("an apostrophe", QStringLiteral("O'Neil"), false, true, false, {}, true, 0, true);
    expect("a placeholder as text", QStringLiteral("[WHERECOND]"), false, true, false, {}, true, 0, true);

    // Extra conditions narrow both parts; "[]." names each part's row.
    l.TreeStructure()->SetAdditionalConditions(QStringLiteral("[].SORT_ORDER=2"));
    // This case comes last because the condition stays on the tree structure. Rows with another
    // SORT_ORDER, management and staff, drop out, while the root is found too, which shows that
    // the condition is applied to its part with the right row name.
    expect("extra conditions", QStringLiteral("%"), false, true, true, {2, accounts, services}, true, 0, false);
}

TEST_F(TreeLookUpTest, WithoutALineTreeQueryNothingIsSearched)
{
    ExecutiveCategoriesLookUp& l = make(QStringLiteral("%"));
    // The search statement is built from the line tree query, so an empty one gives an empty
    // statement. The item statement does not depend on it.
    l.TreeStructure()->SetLineTreeQuery(QString());
    EXPECT_TRUE(l.GetSearchSQL().isEmpty());
    EXPECT_FALSE(l.GetItemSQL(nullptr).isEmpty()) << "the item is still read by its key";
}

TEST_F(TreeLookUpTest, ASingleMatchIsTakenWithoutAWindowThroughTheItemQuery)
{
    // This script should never run. If a window did open, it would be cancelled instead of
    // blocking the test, and Count would show it.
    Windows windows([](TTreeLookUpForm* w) { w->acCancel->trigger(); });
    ExecutiveCategoriesLookUp& l = make(QStringLiteral("відділ"));
    EXPECT_TRUE(l.Execute(false));
    EXPECT_EQ(windows.Count, 0);
    // SelectedId is kept by the lookup itself, while data.Key is filled by SelectRecord from the
    // row that the item query returned. Both must name the same category.
    EXPECT_EQ(l.SelectedId, Variant(staff));
    EXPECT_EQ(data.Key, Variant(staff));
    EXPECT_EQ(data.GetValue(0).ToString(), QStringLiteral("Відділ кадрів"));
    EXPECT_EQ(l.GetItemSQL(nullptr), QStringLiteral("SELECT CATEGORY_ID,CATEGORY_NAME,PARENT_CATEGORY_ID,DONT_USE "
                                                    "FROM SELF_EXECUTIVE_CATEGORIES_VIEW WHERE CATEGORY_ID=:ID"));
}

TEST_F(TreeLookUpTest, TheWindowOffersOnlyTheNodesTheLookUpAllowsAndEnterChoosesOne)
{
    // The script only records what it sees, and the checks follow after Execute. The flags start
    // as false, so a window that never opened would fail the test.
    bool rootRefused = false, branchRefused = false, leafAllowed = false;
    QString caption, boxCaption;
    Windows windows([&](TTreeLookUpForm* w) {
        caption = w->windowTitle();
        boxCaption = w->TreeBox->title();
        w->DirectoryTree->SetSelected(node(w, QStringLiteral("Виконавці")));
        rootRefused = !w->acSelect->isEnabled();
        w->DirectoryTree->SetSelected(node(w, QStringLiteral("Управління")));
        branchRefused = !w->acSelect->isEnabled();
        w->DirectoryTree->SetSelected(node(w, QStringLiteral("Служби")));
        leafAllowed = w->acSelect->isEnabled();
        // Enter acts on the node selected last, Служби, which is allowed. It also closes the
        // window, so Execute can return.
        Press(w->DirectoryTree, Qt::Key_Return);
    });
    ExecutiveCategoriesLookUp& l = make(QStringLiteral("%"));
    // With leaves only and no root, "%" still matches two categories in use, staff and services. A
    // single match would be taken without a window and the script would not run.
    l.LeavesOnly = true;
    l.RootSelectable = false;
    EXPECT_TRUE(l.Execute(false));
    EXPECT_EQ(windows.Count, 1);
    EXPECT_EQ(caption, QStringLiteral("Категорії виконавців"));
    EXPECT_EQ(boxCaption, QStringLiteral("Структура категорій виконавців"));
    EXPECT_TRUE(rootRefused);
    EXPECT_TRUE(branchRefused) << "a branch whose children the filter hides is a branch still";
    EXPECT_TRUE(leafAllowed);
    EXPECT_EQ(data.Key, Variant(services));
}

TEST_F(TreeLookUpTest, ACtrlDoubleClickChoosesABranchAsItStandsAndEscCancels)
{
    bool stayedClosed = false;
    int round = 0;
    Windows windows([&](TTreeLookUpForm* w) {
        // The same script serves both windows. The first call sees 0 and goes on to the double
        // click; the second sees 1 and presses Escape.
        if (round++ == 1) {
            QTest::keyClick(w, Qt::Key_Escape);
            return;
        }
        TDBTreeNode* branch = node(w, QStringLiteral("Управління"));
        const QRect at = w->DirectoryTree->visualItemRect(branch);
        // Item views receive mouse events on their viewport, so the position is in viewport
        // coordinates and the event is sent there, not to the tree itself.
        QMouseEvent click(QEvent::MouseButtonDblClick, at.center(), w->DirectoryTree->viewport()->mapToGlobal(at.center()),
                          Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(w->DirectoryTree->viewport(), &click);
        stayedClosed = !branch->isExpanded();
    });
    ExecutiveCategoriesLookUp& l = make(QStringLiteral("%"));
    EXPECT_TRUE(l.Execute(false));
    EXPECT_TRUE(stayedClosed);
    EXPECT_EQ(data.Key, Variant(management));

    // Without this the key from the first choice would still be there, and the last check could
    // not tell a cancelled window from a chosen category.
    data.Clear(false);
    ExecutiveCategoriesLookUp& again = make(QStringLiteral("%"));
    again.DataNeeded = true;
    EXPECT_FALSE(again.Execute(false));
    EXPECT_EQ(windows.Count, 2);
    EXPECT_FALSE(data.HasValue());
}

// The window opened with Ctrl+Enter shows its tree open although Ctrl is still down; there,
// Ctrl+click on a branch's arrow neither opens nor closes it.
TEST_F(TreeLookUpTest, CtrlEnterOpensTheTreeAndCtrlClicksLeaveABranchAsItIs)
{
    bool rootOpen = false, closedStays = false, opens = false, openStays = false;
    Windows windows([&](TTreeLookUpForm* w) {
        TDBTreeView* tree = w->DirectoryTree;
        TDBTreeNode* root = node(w, QStringLiteral("Виконавці"));
        rootOpen = root && root->isExpanded();
        TDBTreeNode* branch = node(w, QStringLiteral("Управління"));
        if (branch) {
            // The arrow is drawn in the indentation to the left of the item: with the item
            // starting at 40 and an indentation of 20, the click lands at x = 30. The rectangle is
            // read again for each click because opening a branch can move the rows.
            const auto clickArrow = [&](Qt::KeyboardModifiers modifiers) {
                const QRect r = tree->visualItemRect(branch);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers,
                                  QPoint(r.left() - tree->indentation() / 2, r.center().y()));
            };
            clickArrow(Qt::ControlModifier);
            closedStays = !branch->isExpanded();
            clickArrow(Qt::NoModifier);
            opens = branch->isExpanded();
            clickArrow(Qt::ControlModifier);
            openStays = branch->isExpanded();
        }
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // The edit asks for its lookup through this handler and receives it in a unique_ptr, so this
    // test leaves the fixture's own lookUp empty.
    edit->OnSelectData = [this](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& made) {
        made = NewDirectoryLookUp<ExecutiveCategoriesLookUp>(database.get(), e);
    };
    owner.show();
    owner.activateWindow();
    // The focus widget is set only while a window is active, so without this wait the key below
    // could be sent to a null widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    edit->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(windows.Count, 1);
    EXPECT_TRUE(rootOpen) << "the root is open as at every load";
    EXPECT_TRUE(closedStays);
    EXPECT_TRUE(opens) << "the click is on the arrow";
    EXPECT_TRUE(openStays);
    EXPECT_FALSE(data.HasValue());
}

TEST_F(TreeLookUpTest, TheStateBoxAndClearedFiltersDecideWhetherUnusedCategoriesShow)
{
    bool hiddenFirst = false, shownTicked = false, hiddenCleared = false;
    QString textCleared;
    Windows windows([&](TTreeLookUpForm* w) {
        // The tree is expanded after each load so that Бухгалтерія, a child of Управління, would
        // be found if the filter let it through.
        w->TreeCommands->acExpandAll->trigger();
        hiddenFirst = !node(w, QStringLiteral("Бухгалтерія"));
        w->FilterCheckBox->setChecked(true);
        w->acDBFRefreshRecords->trigger();
        w->TreeCommands->acExpandAll->trigger();
        shownTicked = node(w, QStringLiteral("Бухгалтерія")) != nullptr;
        w->FilterEdit->setText(QStringLiteral("Бух"));
        // Clearing the filters sets the text back to "%", not to an empty string, and unticks the
        // box. The refresh after it then hides the unused category again.
        w->acDBFClearFilters->trigger();
        textCleared = w->FilterEdit->text();
        w->acDBFRefreshRecords->trigger();
        w->TreeCommands->acExpandAll->trigger();
        hiddenCleared = !node(w, QStringLiteral("Бухгалтерія")) && !w->FilterCheckBox->isChecked();
        w->acCancel->trigger();
    });
    ExecutiveCategoriesLookUp& l = make(QStringLiteral("%"));
    l.Execute(false);
    EXPECT_TRUE(hiddenFirst);
    EXPECT_TRUE(shownTicked);
    EXPECT_EQ(textCleared, QStringLiteral("%"));
    EXPECT_TRUE(hiddenCleared);
}

TEST_F(TreeLookUpTest, AStoredDescendingOrderOpensTheTreeByNameDescending)
{
    {
        // The inner block ends the controller's life, and with it the hold on the key, before the
        // lookup is made and reads the value.
        TWinRegistryController registry;
        ASSERT_TRUE(registry.OpenKey(kLookUpPath, true));
        registry.WriteInteger(QStringLiteral("TreeSortOrder"), 1);
    }
    QStringList order;
    bool descentChecked = false;
    Windows windows([&](TTreeLookUpForm* w) {
        descentChecked = w->TreeCommands->acDescent->isChecked();
        TDBTreeNode* root = w->DirectoryTree->GetFirstNode();
        for (int i = 0; i < root->Count(); ++i)
            order << root->Item(i)->Text();
        w->acCancel->trigger();
    });
    make(QStringLiteral("%")).Execute(false);
    EXPECT_TRUE(descentChecked);
    EXPECT_EQ(order, (QStringList{QStringLiteral("Управління"), QStringLiteral("Служби")}));
}

TEST_F(TreeLookUpTest, AutoRefreshSearchesOnceAfterTheLastKeystroke)
{
    // Starts at -1 so that a script that never ran differs from one that counted no refresh.
    int refreshes = -1;
    QStringList shown;
    Windows windows([&](TTreeLookUpForm* w) {
        auto* l = static_cast<ExecutiveCategoriesLookUp*>(w->LookUp());
        // The three changes follow one another without returning to the event loop, so no timer
        // can fire between them and only the last text, "Слу", is searched.
        w->FilterEdit->setText(QStringLiteral("С"));
        w->FilterEdit->setText(QStringLiteral("Сл"));
        w->FilterEdit->setText(QStringLiteral("Слу"));
        // The search comes once the delay has passed (later on a loaded machine); a second one
        // would come within another delay.
        QTest::qWaitFor([l] { return l->AutoRefreshes > 0; }, 10000);
        QTest::qWait(150);
        refreshes = l->AutoRefreshes;
        // The tree keeps the root above the match although the root's own name does not begin with
        // "Слу".
        for (TDBTreeNode* n : w->DirectoryTree->Items())
            shown << n->Text();
        w->acCancel->trigger();
    });
    ExecutiveCategoriesLookUp& l = make(QStringLiteral("%"));
    l.Settings.AutoRefresh = true;
    l.Execute(false);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Виконавці"), QStringLiteral("Служби")}));
}

TEST_F(TreeLookUpTest, AResetWhileOpenMakesTheWindowAgainAtOnceWithItsDefaultSize)
{
    QList<int> widths;
    int treeWidth = 0;
    Windows windows([&](TTreeLookUpForm* w) {
        widths << w->width();
        treeWidth = w->DirectoryTree->width();
        if (widths.size() == 1) {
            // The window is made wider before the reset. If it was W wide, the reset happens at W
            // + 120, so finding W again in the second window shows that the default size came back
            // and the current one was not carried over.
            w->resize(w->width() + 120, w->height());
            w->acResetSettings->trigger();
        } else {
            w->acCancel->trigger();
        }
    });
    ExecutiveCategoriesLookUp& l = make(QStringLiteral("%"));
    l.ListWidth = 300;
    l.Execute(false);
    // An assertion that stops the test, because widths[1] below exists only if the script ran
    // twice.
    ASSERT_EQ(windows.Count, 2);
    EXPECT_EQ(widths[1], widths[0]);
    EXPECT_EQ(treeWidth, 300) << "the lookup's width is the tree's, in screen pixels";
    EXPECT_EQ(l.TreeForm, nullptr);
}

TEST_F(TreeLookUpTest, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    bool saved = false;
    Windows windows([&](TTreeLookUpForm* w) {
        w->TreeCommands->acExpandAll->trigger();
        w->DirectoryTree->SetSelected(node(w, QStringLiteral("Відділ кадрів")));
        w->activateWindow();
        // Gives the event loop time to lay out and paint the window before it is grabbed.
        QTest::qWait(100);
        saved = w->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("TreeLookUpForm.png")));
        w->acCancel->trigger();
    });
    make(QStringLiteral("%")).Execute(false);
    EXPECT_TRUE(saved);
}

} // namespace
