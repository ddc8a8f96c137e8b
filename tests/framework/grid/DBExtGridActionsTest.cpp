// The grid actions: enabling, the sorting and visible-columns menus, the selected-rows count,
// the manager protocol around the window's hooks, and the export and analysis events.
#include "framework/grid/DBExtGridActions.h"
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/Dbga.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"

#include "support/ModalAnswerer.h"
#include "support/TempDatabase.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A data window that records its hooks instead of querying.
class HookForm : public TDBExtForm {
public:
    HookForm() : TDBExtForm(nullptr, false, nullptr, nullptr, -1, false, nullptr)
    {
        Grid = new TDBExtGrid(this);
        // Tests reach these columns by position: 0 NAME, 1 AMOUNT, 2 HIDDEN, 3 PLAIN. A new one
        // goes at the end, and it also changes the caption lists the menu tests expect.
        Grid->AddColumn("NAME", "Ім'я");
        Grid->AddColumn("AMOUNT", "Сума");
        Grid->AddColumn("HIDDEN", "Прихований")->SetVisible(false);
        Grid->AddColumn("PLAIN", "Без кнопки")->Title.TitleButton = false;
    }
    void BeforeAction() override { Calls << "before"; }
    void AfterAction() override { Calls << "after"; }
    void RefreshRecords(const Variant&, QObject* sender, bool rebuild) override
    {
        // Writes "refresh:grid" when the sender is this form's own grid and a rebuild is asked
        // for. Any other pair of arguments gives "refresh:other", so one string comparison checks
        // both.
        Calls << QString("refresh:%1").arg(sender == Grid && rebuild ? "grid" : "other");
    }
    std::int32_t GetCurrentRecordId() override { return 0; }

    TDBExtGrid* Grid;
    // Grows through the whole test in call order. A test that checks several steps clears it
    // between them, or compares it again to show that nothing was added.
    QStringList Calls;
};

// Separators become "-", so one list comparison checks the captions, their order and where the
// separators stand.
QStringList captions(const QMenu& menu)
{
    QStringList out;
    for (QAction* a : menu.actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// A table T (ID, NAME) with the given rows, open in a query, and a grid of an owner window
// that the test binds to it.
struct NamesTable {
    explicit NamesTable(const QStringList& inserts)
        : db(QStringList{QStringLiteral("CREATE TABLE T (ID INTEGER, NAME VARCHAR(20))")} + inserts)
    {
        query.SetSQLText("SELECT ID, NAME FROM T");
        query.Open();
    }
    // The order of these members matters. The transaction and the query take the address of this
    // database, so it has to be built before them and destroyed after them.
    testsupport::TempDatabase db;
    TIBTransaction transaction{&db.database()};
    TIBQuery query{&db.database(), &transaction};
    QWidget owner;
    // Owned by the owner widget above, which is destroyed before the query because it is declared
    // after it.
    TDBExtGrid* grid = new TDBExtGrid(&owner);
};

// Gives the first item with exactly this caption, or null. The callers use the result at once, so
// they compare the menu's captions beforehand.
QAction* item(const QMenu& menu, const QString& caption)
{
    for (QAction* a : menu.actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

TEST(DBExtGridActions, TextsAndShortcuts)
{
    TDBGColManagerAction colManager;
    EXPECT_EQ(colManager.text(), "Менеджер стовпців");
    EXPECT_EQ(colManager.shortcut(), QKeySequence("Ctrl+Alt+M"));
    TDBGSortAction sort;
    EXPECT_EQ(sort.text(), "Сортування");
    EXPECT_TRUE(sort.shortcut().isEmpty());
    EXPECT_EQ(TDBGDataAggregateAction().shortcut(), QKeySequence("Ctrl+Alt+A"));
}

TEST(DBExtGridActions, EnablingFollowsTheGrid)
{
    HookForm form;
    TDBExtGrid* g = form.Grid;
    TDBGSortAction sort;
    TDBGSortManagerAction sortManager;
    TDBGVisibleAction visible;
    TDBGSelRowsCountAction selRows;
    TDBGDataExportAction exportAction;
    TDBGDataAggregateAction aggregate;
    QWidget notAGrid;

    // UpdateTarget is called directly with the grid, so this test needs neither a shown window nor
    // the focus.
    sort.UpdateTarget(g);
    sortManager.UpdateTarget(g);
    visible.UpdateTarget(g);
    exportAction.UpdateTarget(g);
    EXPECT_TRUE(sort.isEnabled());
    EXPECT_TRUE(sortManager.isEnabled());
    EXPECT_TRUE(visible.isEnabled());
    // The form's grid has no OnDataExport handler here, and the export action stays disabled. The
    // aggregate action below is checked after its handler is set.
    EXPECT_FALSE(exportAction.isEnabled());

    g->OptionsEh = 0;
    sort.UpdateTarget(g);
    sortManager.UpdateTarget(g);
    EXPECT_FALSE(sort.isEnabled());
    EXPECT_FALSE(sortManager.isEnabled());

    g->OptionsEh = dghAutoSortMarking;
    // One column that may not be hidden is merely greyed in the menu (see VisibleColumnsMenu). The
    // action itself goes off here, where no column may be hidden.
    for (int i = 0; i < g->Columns().Count(); ++i)
        g->Columns()[i]->SetCanBeHide(false);
    visible.UpdateTarget(g);
    EXPECT_FALSE(visible.isEnabled());

    g->setSelectionMode(QAbstractItemView::SingleSelection);
    selRows.UpdateTarget(g);
    EXPECT_FALSE(selRows.isEnabled());
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    selRows.UpdateTarget(g);
    EXPECT_TRUE(selRows.isEnabled());

    g->OnDataAggregate = [](QObject*) {};
    aggregate.UpdateTarget(g);
    EXPECT_TRUE(aggregate.isEnabled());
    // The action was enabled a moment ago, so this shows that a widget which is not a grid turns
    // it off instead of leaving the earlier state.
    aggregate.UpdateTarget(&notAGrid);
    EXPECT_FALSE(aggregate.isEnabled());
    EXPECT_TRUE(sort.HandlesTarget(g));
    EXPECT_FALSE(sort.HandlesTarget(&notAGrid));
}

TEST(DBExtGridActions, SortingMenu)
{
    HookForm form;
    TDBExtGrid* g = form.Grid;
    g->Columns()[1]->Title.SortMarker = smDownEh;
    TDBGSortAction sort;
    QMenu menu;
    // A leftover item: its absence from the captions below shows that the menu is emptied before
    // it is filled.
    menu.addAction("старий пункт");
    sort.ActionComponent = &menu;
    sort.ExecuteTarget(g);
    EXPECT_EQ(sort.Grid(), g);
    // HIDDEN is left out because it is not visible, PLAIN because its title has no button.
    EXPECT_EQ(captions(menu), (QStringList{"Ім'я", "Сума", "-", "Відключити сортування"}));

    QMenu* amount = item(menu, "Сума")->menu();
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(captions(*amount), (QStringList{"По зростанню", "По убуванню", "Без сортування"}));
    EXPECT_TRUE(item(*amount, "По убуванню")->isChecked());
    EXPECT_FALSE(item(*amount, "По зростанню")->isChecked());

    // Choosing a direction sets the marker and re-runs the window's query once.
    item(*item(menu, "Ім'я")->menu(), "По зростанню")->trigger();
    EXPECT_EQ(g->Columns()[0]->Title.SortMarker, smUpEh);
    // The list is compared whole, so a second refresh for the same choice would fail here.
    EXPECT_EQ(form.Calls, QStringList{"refresh:grid"});

    // Hidden columns with a title button are listed when the option asks for them.
    g->Options.ShowHiddenColsForSorting = true;
    // Fills the same menu again. PLAIN stays out although it is visible: the option brings in
    // hidden columns, not those without a title button.
    sort.ExecuteTarget(g);
    EXPECT_EQ(captions(menu), (QStringList{"Ім'я", "Сума", "Прихований", "-", "Відключити сортування"}));

    form.Calls.clear();
    // One item has to clear the markers of all four columns, the one chosen in the menu included,
    // with a single refresh.
    item(menu, "Відключити сортування")->trigger();
    for (int i = 0; i < g->Columns().Count(); ++i)
        EXPECT_EQ(g->Columns()[i]->Title.SortMarker, smNoneEh);
    EXPECT_EQ(form.Calls, QStringList{"refresh:grid"});

    // Without a menu as the executing component nothing happens.
    QWidget notAMenu;
    sort.ActionComponent = &notAMenu;
    sort.ExecuteTarget(g);
    // Five is what the previous filling left: three columns, the separator and the item that turns
    // sorting off. The menu was not touched.
    EXPECT_EQ(captions(menu).size(), 5);
}

TEST(DBExtGridActions, VisibleColumnsMenu)
{
    HookForm form;
    TDBExtGrid* g = form.Grid;
    g->Columns()[0]->MenuFieldName = "Назва в меню";
    g->Columns()[1]->SetCanBeHide(false);
    // A column for which this handler returns false is not listed, so PLAIN is missing below,
    // while the hidden column is listed unchecked.
    g->OnColumnCanShowing = [](TDBExtGridColumn* c) { return c->FieldName != "PLAIN"; };
    TDBGVisibleAction visible;
    QMenu menu;
    visible.ActionComponent = &menu;
    visible.ExecuteTarget(g);
    EXPECT_EQ(captions(menu), (QStringList{"Назва в меню", "Сума", "Прихований"}));
    EXPECT_FALSE(item(menu, "Сума")->isEnabled());
    EXPECT_FALSE(item(menu, "Прихований")->isChecked());

    // Showing a column of a grid with dynamic query fields re-runs the query; hiding does not.
    g->DynamicQueryFields = true;
    item(menu, "Прихований")->trigger();
    EXPECT_TRUE(g->Columns()[2]->Visible());
    EXPECT_EQ(form.Calls, QStringList{"refresh:grid"});
    item(menu, "Назва в меню")->trigger();
    EXPECT_FALSE(g->Columns()[0]->Visible());
    // Calls was not cleared after the first trigger. The same single entry means that hiding the
    // column added no refresh.
    EXPECT_EQ(form.Calls, QStringList{"refresh:grid"});
}

TEST(DBExtGridActions, ManagerRunsBetweenTheHooks)
{
    HookForm form;
    std::vector<int> results;
    int runs = 0;
    // Replaces a hook that lives outside the test. The lambda holds references to the test's
    // locals, so the hook is set back to null before the test ends.
    ShowColumnsManager = [&](QWidget*, const QString&, TDBExtGrid* grid, int, bool& closedByReset) {
        EXPECT_EQ(grid, form.Grid);
        // Scripted answers, one for each opening; a negative one stands for a dialog closed by a
        // reset. With at(), an opening beyond the script throws instead of reading past the end.
        const int r = results.at(std::size_t(runs++));
        closedByReset = r < 0;
        return r < 0 ? int(QDialog::Rejected) : r;
    };
    TDBGColManagerAction manager;

    results = {QDialog::Accepted};
    manager.ExecuteTarget(form.Grid);
    EXPECT_EQ(form.Calls, (QStringList{"before", "after", "refresh:grid"}));

    // Closed by a reset: opened again; Cancel changes nothing in the window.
    form.Calls.clear();
    runs = 0;
    results = {-1, QDialog::Rejected};
    manager.ExecuteTarget(form.Grid);
    EXPECT_EQ(runs, 2);
    // With -1 and then Rejected the dialog opens twice: BeforeAction runs once, AfterAction after
    // each closing, and no refresh follows the Cancel.
    EXPECT_EQ(form.Calls, (QStringList{"before", "after", "after"}));

    // An error inside the dialog propagates after AfterAction.
    form.Calls.clear();
    // The return type has to be written out: a lambda that only throws would be deduced as
    // returning void, which does not fit a hook that returns int.
    ShowColumnsManager = [](QWidget*, const QString&, TDBExtGrid*, int, bool&) -> int {
        throw Exception("збій");
    };
    EXPECT_THROW(manager.ExecuteTarget(form.Grid), Exception);
    EXPECT_EQ(form.Calls, (QStringList{"before", "after"}));
    ShowColumnsManager = nullptr;
}

// The manager's caption starts with the title of the window the grid stands in, whether the grid
// is the window's own child or stands in a panel of it, and whether the title was set before or
// after the grid was built; a grid outside any data window takes its top window's title.
TEST(DBExtGridActions, ManagerCaptionTakesTheTitleOfTheGridsWindow)
{
    QString prefix;
    ShowColumnsManager = [&](QWidget*, const QString& captionPrefix, TDBExtGrid*, int, bool&) {
        prefix = captionPrefix;
        return int(QDialog::Rejected);
    };
    TDBGColManagerAction manager;

    HookForm form;
    auto* panel = new QWidget(&form);
    auto* inPanel = new TDBExtGrid(panel);
    form.setWindowTitle(QStringLiteral("Реєстр звернень"));
    for (TDBExtGrid* grid : {form.Grid, inPanel}) {
        // Emptied before each run, so the second grid cannot pass on the caption left by the
        // first.
        prefix.clear();
        manager.ExecuteTarget(grid);
        EXPECT_EQ(prefix, QStringLiteral("Реєстр звернень"));
    }

    QWidget top;
    top.setWindowTitle(QStringLiteral("Перегляд"));
    auto* loose = new TDBExtGrid(new QWidget(&top));
    manager.ExecuteTarget(loose);
    // The prefix still held the other window's title before this run, so a manager that was not
    // called would fail here too.
    EXPECT_EQ(prefix, QStringLiteral("Перегляд"));
    ShowColumnsManager = nullptr;
}

TEST(DBExtGridActions, TriggeringRunsOnTheBoundOrFocusedGridAndShowsItsError)
{
    HookForm form;
    int runs = 0;
    ShowColumnsManager = [&](QWidget*, const QString&, TDBExtGrid* grid, int, bool&) {
        EXPECT_EQ(grid, form.Grid);
        ++runs;
        return int(QDialog::Rejected);
    };
    TDBGColManagerAction manager;

    // No grid bound and none in focus: disabled, and a trigger does nothing.
    manager.Update();
    EXPECT_FALSE(manager.isEnabled());
    manager.trigger();
    // The counting hook is already in place, so zero shows that the trigger did not reach the
    // manager.
    EXPECT_EQ(runs, 0);

    // The grid that has the focus.
    form.show();
    form.activateWindow();
    // A widget gets the application's focus only in the active window, so the test waits for
    // activation before it calls setFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Grid->setFocus();
    QCoreApplication::processEvents();
    manager.Update();
    EXPECT_TRUE(manager.isEnabled());
    manager.trigger();
    EXPECT_EQ(runs, 1);

    // A bound grid, whatever has the focus; an error is shown, not thrown through the event.
    form.Grid->clearFocus();
    manager.SetGrid(form.Grid);
    manager.Update();
    EXPECT_TRUE(manager.isEnabled());
    ShowColumnsManager = [](QWidget*, const QString&, TDBExtGrid*, int, bool&) -> int { throw Exception("збій"); };
    QString shown;
    // Queued before the trigger because the message box blocks inside it. The box's own event loop
    // runs this timer, which reads the text and accepts the box, and so lets trigger() return.
    QTimer::singleShot(0, [&shown] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                shown = box->text();
                box->accept();
            }
    });
    EXPECT_NO_THROW(manager.trigger());
    // An empty text here would mean that no message box was visible when the timer ran.
    EXPECT_EQ(shown, QStringLiteral("збій"));
    ShowColumnsManager = nullptr;
}

TEST(DBExtGridActions, ExportAndAnalysisRaiseTheEvents)
{
    HookForm form;
    QStringList raised;
    form.Grid->OnDataExport = [&](QObject* s) { raised << (s == form.Grid ? "export" : "?"); };
    form.Grid->OnDataAggregate = [&](QObject* s) { raised << (s == form.Grid ? "aggregate" : "?"); };
    // ExecuteTarget is called without UpdateTarget before it, so this checks the raising of the
    // event and its sender apart from enabling.
    TDBGDataExportAction().ExecuteTarget(form.Grid);
    TDBGDataAggregateAction().ExecuteTarget(form.Grid);
    EXPECT_EQ(raised, (QStringList{"export", "aggregate"}));
}

TEST(DBExtGridActions, SelectedRowsCount)
{
    NamesTable table({"INSERT INTO T VALUES (1, 'A')", "INSERT INTO T VALUES (2, 'B')", "INSERT INTO T VALUES (3, 'C')",
                      "INSERT INTO T VALUES (4, 'D')"});
    TIBQuery& query = table.query;
    TDBExtGrid* grid = table.grid;
    grid->AddColumn("NAME", "Ім'я");
    grid->SetDataSet(&query);
    // Fetches the rest of the rows first: the model has no valid index for a row it has not
    // fetched, and selecting row 3 would then do nothing.
    while (grid->model()->canFetchMore({}))
        grid->model()->fetchMore({});

    ModalAnswerer answerer;
    TDBGSelRowsCountAction count;
    // Run once with nothing selected, which gives the 0 in the expected texts. Rows 0, 1 and 3
    // then give 3, so a gap in the selection is not counted.
    count.ExecuteTarget(grid);
    for (int row : {0, 1, 3})
        grid->selectionModel()->select(grid->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    count.ExecuteTarget(grid);
    EXPECT_EQ(answerer.Texts(), (QStringList{"Кількість обраних рядків: 0", "Кількість обраних рядків: 3"}));
    // Unbinds the grid while the query still exists.
    grid->SetDataSet(nullptr);
}

TEST(DBExtGridActions, SelectedRowsCountOfTheWholeList)
{
    // Ctrl+A chooses the whole list, rows not yet fetched included: all of them are counted.
    QStringList inserts;
    for (int i = 1; i <= 300; ++i)
        inserts << QString("INSERT INTO T VALUES (%1, 'N%1')").arg(i);
    // Unlike the test above, this one does not fetch the rows itself, so the count cannot rest on
    // the test having loaded them.
    NamesTable table(inserts);
    TDBExtGrid* grid = table.grid;
    grid->AddColumn("NAME", "Ім'я");
    grid->SetDataSet(&table.query);
    table.owner.show();
    table.owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table.owner));
    grid->setFocus();
    QApplication::processEvents();
    // The key goes to the widget that really has the focus, as a key press would, and not straight
    // to the grid object.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // Makes sure the grid is in its whole-list mode. Otherwise the count below would be checking a
    // selection of single rows.
    ASSERT_EQ(grid->SelectionType(), gstAll);

    ModalAnswerer answerer;
    TDBGSelRowsCountAction count;
    count.ExecuteTarget(grid);
    EXPECT_EQ(answerer.Texts(), (QStringList{"Кількість обраних рядків: 300"}));
    grid->SetDataSet(nullptr);
}

TEST(DBExtGridActions, TitleMenu)
{
    NamesTable table({"INSERT INTO T VALUES (1, 'A')"});
    TIBQuery& query = table.query;
    TDBExtGrid* grid = table.grid;
    // The text column NAME has several summary bits set, yet its title menu shows no summary item
    // below. The integer column ID shows two, for its two functions.
    grid->AddColumn("NAME", "Ім'я")->SummaryFunctions = 0x1F;
    TDBExtGridColumn* id = grid->AddColumn("ID", "Код");
    id->SummaryFunctions = SummarySet(csfSum) | SummarySet(csfAvg);
    grid->SetDataSet(&query);
    QMenu* menu = grid->TitleMenu();
    ASSERT_NE(menu, nullptr);
    // Taken once and used after each PrepareGridTitleMenu: the call adjusts these same items by
    // showing, hiding and enabling them, so the positions hold throughout the test.
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 15);
    auto visibleSummaries = [&] {
        QList<int> out;
        for (int i : {0, 2, 3, 5, 6})
            if (items[i]->isVisible())
                out << i;
        return out;
    };

    PrepareGridTitleMenu(grid, menu, 0);
    EXPECT_TRUE(visibleSummaries().isEmpty());
    EXPECT_TRUE(items[10]->isEnabled());
    EXPECT_EQ(items[10]->menu()->actions().size(), 3);

    PrepareGridTitleMenu(grid, menu, 1);
    EXPECT_EQ(visibleSummaries(), (QList<int>{0, 5}));
    EXPECT_EQ(items[0]->objectName(), "pmnuAgregate0");
    // The number in the object name is not the position in the menu: item 3 carries the name
    // ending in 4.
    EXPECT_EQ(items[3]->objectName(), "pmnuAgregate4");

    // Sorting from the title menu sets the marker of the column the menu was opened for.
    int raised = 0;
    grid->OnSortMarkingChanged = [&](QObject*) { ++raised; };
    // The menu was last prepared for column 1, so the second sorting item marks ID as descending
    // and the grid raises its event once.
    items[10]->menu()->actions()[1]->trigger();
    EXPECT_EQ(id->Title.SortMarker, smDownEh);
    EXPECT_EQ(raised, 1);

    grid->OptionsEh = 0;
    id->SetCanBeHide(false);
    // Prepared again because the states are worked out at that moment: without options the sorting
    // item goes off, and the hiding item follows the column's own permission.
    PrepareGridTitleMenu(grid, menu, 1);
    EXPECT_FALSE(items[10]->isEnabled());
    EXPECT_FALSE(items[13]->isEnabled());

    // Preparing for column 0 moves the target from ID to NAME, which may be hidden, so item 13
    // works again and hides NAME.
    PrepareGridTitleMenu(grid, menu, 0);
    items[13]->trigger();
    EXPECT_FALSE(grid->Columns()[0]->Visible());
    grid->SetDataSet(nullptr);
}

} // namespace
