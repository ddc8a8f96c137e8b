// The tree multi-selector dialog, through a small heir over the category views of the schema:
// the executives' tree with its categories chosen into a grid, and in the data panel the
// subcategories of the selected category chosen one by one. Its state boxes, the data panel
// shown from a saved state, the size limits, the double-click and drag rules, the tree's
// commands and the saved elements.
#include "framework/pickers/TreeMutiSelectorForm.h"
#include "ExecutiveCategoriesTree.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/DBTreeView.h"
#include "platform/IBTransaction.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QItemSelectionModel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

namespace {

// Runs the deletions put off with deleteLater at once, since no event loop gets to them between
// the steps of a test.
void ProcessReleases() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

const QString kSettingsPath = QStringLiteral("Software\\RzTests\\TreeSelector");

// Builds the list for an SQL IN clause: {5, 7} gives "5,7". An empty list gives "0" because "IN
// ()" is not valid SQL; as long as no category has the id 0, IN (0) then matches nothing and NOT
// IN (0) leaves nothing out.
QString idList(const QList<int>& ids)
{
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    return texts.isEmpty() ? QStringLiteral("0") : texts.join(u',');
}

// Chooses executives' categories, and subcategories of the selected category in the data panel.
class CategorySelector : public TTreeMutiSelectorForm {
public:
    explicit CategorySelector(TIBDatabase* database)
        : TTreeMutiSelectorForm(nullptr, true, database, nullptr, -1, true, nullptr)
    {
        // The queries must exist before the grids are bound to them. Their places are fixed: 0
        // holds the chosen categories, 1 the available subcategories and 2 the chosen ones. The
        // rest of the class reaches them through the grids.
        LocalDataModule->CreateQueries(3, true, true, 0);
        SelectedCategoriesGrid->SetDataSet(LocalDataModule->GetQuery(0)->DataSource()->DataSet());
        AvailableDataGrid->SetDataSet(LocalDataModule->GetQuery(1)->DataSource()->DataSet());
        SelectedDataGrid->SetDataSet(LocalDataModule->GetQuery(2)->DataSource()->DataSet());
        SetShowCategoryStateBox(true);
        CategoryStateBox->setText(QStringLiteral("Включаючи пасивні"));
        setWindowTitle(QStringLiteral("Формування вибірки за категоріями виконавців"));
    }
    // Runs before the base class is torn down, so the grids let go of their data sets while both
    // the grids and the queries still exist.
    ~CategorySelector() override
    {
        for (TDBExtGrid* grid : {SelectedCategoriesGrid, AvailableDataGrid, SelectedDataGrid})
            grid->SetDataSet(nullptr);
    }

    // Ids in the order they were chosen, without duplicates. The grid shows them sorted by id, so
    // its rows need not follow this order.
    QList<int> Categories;
    // Chosen subcategories, gathered over different parent categories. Selecting another node in
    // the tree changes what is available but leaves this list alone.
    QList<int> Data;
    int Queries = 0;
    QList<int> Accepted;

    void InitCategoriesTree(TDBTreeView* tree) override
    {
        TTreeStructure& s = *tree->TreeStructure();
        DescribeExecutiveCategories(s);
        tree->SetIBDatabase(Database);
        // Reloads the data lists when the selected node changes, but only while the data panel is
        // shown. The tree holds the change back for its delay, so the grids follow a moment later.
        tree->OnChange = [this](QObject*, TDBTreeNode*) {
            if (ShowDataPanel())
                queryData();
        };
    }
    void InitGrids(TDBExtGrid* categories, TDBExtGrid* available, TDBExtGrid* selected) override
    {
        for (TDBExtGrid* grid : {categories, available, selected}) {
            AddColumn(grid, 200, QStringLiteral("Назва"), QStringLiteral("CATEGORY_NAME"), QStringLiteral("Назва категорії"),
                      false);
            // The field named here and the one in the column must be in each statement the class
            // runs. The code also reads rows by position, so CATEGORY_ID has to stay the first
            // column and CATEGORY_NAME the second.
            grid->RecordIdFieldName = QStringLiteral("CATEGORY_ID");
        }
    }
    QString GetSettingsPath(bool) override { return kSettingsPath; }

    // Reloads what the form shows from the two id lists and the state box; the form's refresh ends
    // up here. The Select and Deselect methods for categories change the list first and then
    // refresh, so the grid never has to be edited by hand.
    void QueryData(TDBFormFilter*, const Variant&, QObject*, bool) override
    {
        ++Queries;
        TTreeStructure& s = *AvailableCategoriesTree->TreeStructure();
        // Set before the tree is refreshed, because the refresh loads the rows under the filter in
        // force. A ticked box means no filter, so passive categories are shown.
        s.SetStateFiltered(!CategoryStateBox->isChecked());
        TDBTreeNode* node = AvailableCategoriesTree->Selected();
        // The id is taken from the node before the refresh replaces the nodes, so that the same
        // category can be selected again. With nothing selected an empty Variant is passed.
        AvailableCategoriesTree->RefreshTree(node ? node->Id : Variant());
        run(SelectedCategoriesGrid,
            u"SELECT CATEGORY_ID, CATEGORY_NAME FROM CATEGORIES_VIEW WHERE CATEGORY_ID IN ("_qs + idList(Categories)
                + u") ORDER BY CATEGORY_ID"_qs);
        if (ShowDataPanel())
            queryData();
        // These come last, once the tree and the list are in their new state. The drop rules
        // depend on the actions: a move whose action is disabled is refused.
        acSelectCategory->setEnabled(AvailableCategoriesTree->SelectionCount() > 0);
        acDeselectCategory->setEnabled(!Categories.isEmpty());
    }
    // Adds the selected nodes, skipping those already chosen, so choosing Управління twice leaves
    // one entry.
    void SelectCategory(QObject*) override
    {
        for (TDBTreeNode* node : AvailableCategoriesTree->Selections())
            if (!Categories.contains(node->Id.ToInt()))
                Categories << node->Id.ToInt();
        RefreshRecords(Variant(), nullptr, true);
    }
    void DeselectCategory(QObject*) override
    {
        for (int id : chosen(SelectedCategoriesGrid))
            Categories.removeAll(id);
        RefreshRecords(Variant(), nullptr, true);
    }
    // Needs no check for duplicates: the available list is queried without the ids already in
    // Data. The ids are collected before the query is opened again, since that replaces the rows
    // they come from.
    void SelectData(QObject*) override
    {
        for (int id : chosen(AvailableDataGrid))
            Data << id;
        queryData();
    }
    void SelectAllData(QObject*) override
    {
        TIBQuery* q = AvailableDataGrid->DataSet();
        // FetchedCount covers just the rows read so far, so without fetching the rest a long list
        // would be taken only in part.
        q->FetchAll();
        for (int row = 0; row < q->FetchedCount(); ++row)
            Data << q->RowValue(row, 0).ToInt();
        queryData();
    }
    void DeselectData(QObject*) override
    {
        for (int id : chosen(SelectedDataGrid))
            Data.removeAll(id);
        queryData();
    }
    // Empties the whole list, including subcategories of categories other than the one selected
    // now.
    void DeselectAllData(QObject*) override
    {
        Data.clear();
        queryData();
    }

protected:
    // Publishes the result only when the form closes with OK: categories first, then data. After
    // Cancel, Accepted stays empty.
    void DoClose(TCloseAction& action) override
    {
        if (ModalResult() == mrOk)
            Accepted = Categories + Data;
    }

private:
    // Gives the grid's query a new text. The query is closed before its statement changes and
    // opened again after, so the grid shows the new rows.
    void run(TDBExtGrid* grid, const QString& sql)
    {
        TIBQuery* q = grid->DataSet();
        q->Close();
        q->SetSQLText(sql);
        q->Open();
    }
    // Fills both data grids. The available one lists the children of the selected node minus what
    // is in Data; the chosen one lists Data whatever node is selected. With no node the parent is
    // 0.
    void queryData()
    {
        TDBTreeNode* node = AvailableCategoriesTree->Selected();
        const int parent = node ? node->Id.ToInt() : 0;
        run(AvailableDataGrid, u"SELECT CATEGORY_ID, CATEGORY_NAME FROM CATEGORIES_VIEW WHERE PARENT_CATEGORY_ID="_qs
                                   + QString::number(parent) + u" AND CATEGORY_ID NOT IN ("_qs + idList(Data)
                                   + u") ORDER BY CATEGORY_ID"_qs);
        run(SelectedDataGrid, u"SELECT CATEGORY_ID, CATEGORY_NAME FROM CATEGORIES_VIEW WHERE CATEGORY_ID IN ("_qs
                                  + idList(Data) + u") ORDER BY CATEGORY_ID"_qs);
        // Selecting depends on what is left under the current category, while deselecting depends
        // on the whole of Data. An empty available list therefore disables the first pair but not
        // the second.
        acSelectData->setEnabled(!AvailableDataGrid->DataSet()->IsEmpty());
        acSelectAllData->setEnabled(acSelectData->isEnabled());
        acDeselectData->setEnabled(!Data.isEmpty());
        acDeselectAllData->setEnabled(!Data.isEmpty());
    }
    // Returns the ids of the selected rows or, if none are selected, of the current record. RecNo
    // counts from 1 and rows from 0, so record 3 is row 2. A closed query gives an empty list.
    QList<int> chosen(TDBExtGrid* grid) const
    {
        QList<int> ids;
        TIBQuery* q = grid->DataSet();
        if (!q->Active())
            return ids;
        QList<int> rows = grid->SelectedRows();
        if (rows.isEmpty() && q->RecNo() > 0)
            rows << q->RecNo() - 1;
        for (int row : rows)
            ids << q->RowValue(row, 0).ToInt();
        return ids;
    }
};

class TreeMutiSelectorForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = dbtest::Connect(dbtest::SharedSchemaDatabase());
        std::tie(management, staff, accounts, services) = AddExecutiveCategories(*database);
    }
    void TearDown() override
    {
        // The pointer is null if the form has already been released, and deleting null does
        // nothing. The form goes before the categories are removed, while the database it uses is
        // still connected.
        delete form.data();
        ProcessReleases();
        RemoveAddedCategories(*database);
    }
    // Creates and shows the form. Saved settings must be written to the registry before this call,
    // as the saved-state test does.
    CategorySelector* make()
    {
        form = CreateDBExtForm<CategorySelector>(database.get());
        form->show();
        return form;
    }
    TDBTreeNode* node(const QString& name) const
    {
        for (TDBTreeNode* n : form->AvailableCategoriesTree->Items())
            if (n->Text() == name)
                return n;
        return nullptr;
    }
    // Reads column 1, the name, from each row of the grid's query. The statements sort by id, so
    // the names come in the order of their ids and not in the order of choice.
    static QStringList names(TDBExtGrid* grid)
    {
        QStringList result;
        TIBQuery* q = grid->DataSet();
        if (!q->Active())
            return result;
        q->FetchAll();
        for (int row = 0; row < q->FetchedCount(); ++row)
            result << q->RowValue(row, 1).ToString();
        return result;
    }
    // Sizes in the tests are written unscaled and go through the form's own scaling, so that the
    // expectations hold at other screen resolutions.
    int S(int value) const { return form->ScaleValue(value); }

    testsupport::TempRegistry registry;
    std::unique_ptr<TIBDatabase> database;
    // A QPointer, because the saved-state test closes the form and releases it before TearDown;
    // the pointer then becomes null instead of dangling.
    QPointer<CategorySelector> form;
    int management = 0, staff = 0, accounts = 0, services = 0;
};

} // namespace

TEST_F(TreeMutiSelectorForm, OpensWithTheTreeItsStateBoxAndTheDataPanelHidden)
{
    make();
    EXPECT_FALSE(form->ShowDataPanel());
    EXPECT_TRUE(form->DataPanel->isHidden());
    EXPECT_FALSE(form->DataSelectorButton->isChecked());
    EXPECT_TRUE(form->HelpButton->isHidden());
    EXPECT_TRUE(form->CategoryDataStateBox->isHidden());
    EXPECT_EQ(form->AvailableCategoriesTree->ChangeDelay(), 50);
    // The root with its first level; the passive category is left out while the box is clear.
    TDBTreeNode* root = form->AvailableCategoriesTree->GetFirstNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text(), "Виконавці");
    EXPECT_TRUE(root->isExpanded());
    // Opened before the search for its child, so that a missing Бухгалтерія is due to the filter.
    // The refresh below reloads the tree, which is why the branch is opened again.
    node(QStringLiteral("Управління"))->Expand(false);
    EXPECT_EQ(node(QStringLiteral("Бухгалтерія")), nullptr);
    form->CategoryStateBox->setChecked(true);
    form->acRefreshRecords->trigger();
    node(QStringLiteral("Управління"))->Expand(false);
    EXPECT_NE(node(QStringLiteral("Бухгалтерія")), nullptr);

    // The state box takes its 24 pixels from the tree once, and gives them back.
    const QRect shown = form->AvailableCategoriesTree->geometry();
    form->SetShowCategoryStateBox(true);
    EXPECT_EQ(form->AvailableCategoriesTree->geometry(), shown);
    form->SetShowCategoryStateBox(false);
    EXPECT_EQ(form->AvailableCategoriesTree->y(), shown.y() - S(24));
    EXPECT_EQ(form->AvailableCategoriesTree->height(), shown.height() + S(24));
    // Called twice on purpose: the second call must not move the grid down again, so its top stays
    // at 42 scaled pixels.
    form->SetShowCategoryDataStateBox(true);
    form->SetShowCategoryDataStateBox(true);
    EXPECT_FALSE(form->CategoryDataStateBox->isHidden());
    EXPECT_EQ(form->AvailableDataGrid->y(), S(42));

    // The tree's commands follow the selected node; sorting rebuilds the tree by name.
    form->AvailableCategoriesTree->SetSelected(node(QStringLiteral("Служби")));
    // Called directly, so the actions match the new selection without waiting for the tree's
    // change delay to pass.
    form->UpdateTreeActions();
    EXPECT_FALSE(form->acExpand->isEnabled()) << "a leaf";
    EXPECT_TRUE(form->acExpandAll->isEnabled());
    form->acDescent->trigger();
    EXPECT_TRUE(form->acDescent->isChecked());
    EXPECT_EQ(form->AvailableCategoriesTree->SortMarker, smDownEh);
    // Fetched again because the sort has rebuilt the tree, and the node held before must no longer
    // be used.
    root = form->AvailableCategoriesTree->GetFirstNode();
    QStringList top;
    for (int i = 0; i < root->childCount(); ++i)
        top << root->Item(i)->Text();
    EXPECT_EQ(top, (QStringList{"Управління", "Служби"}));
}

TEST_F(TreeMutiSelectorForm, CategoriesAndDataAreChosenByDoubleClickAndDrop)
{
    make();
    TDBTreeView* tree = form->AvailableCategoriesTree;
    // A plain double click on a parent opens or closes it; with Ctrl, or on a leaf, it chooses.
    tree->SetSelected(node(QStringLiteral("Управління")));
    form->TreeDoubleClick(tree->Selected(), {});
    EXPECT_TRUE(form->Categories.isEmpty());
    form->TreeDoubleClick(tree->Selected(), Qt::ControlModifier);
    EXPECT_EQ(form->Categories, QList<int>{management});
    tree->SetSelected(node(QStringLiteral("Служби")));
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->Selected()).center());
    // Names come sorted by id, and Управління was added before Служби.
    EXPECT_EQ(names(form->SelectedCategoriesGrid), (QStringList{"Управління", "Служби"}));

    // Drops: each list takes only its partner's rows, and only while that move is enabled.
    EXPECT_TRUE(form->AcceptsDrop(form->SelectedCategoriesGrid, tree));
    EXPECT_TRUE(form->AcceptsDrop(tree, form->SelectedCategoriesGrid));
    EXPECT_FALSE(form->AcceptsDrop(form->SelectedCategoriesGrid, form->AvailableDataGrid));
    EXPECT_FALSE(form->AcceptsDrop(form->SelectedDataGrid, tree));
    EXPECT_FALSE(form->AcceptsDrop(form->OkButton, tree));
    form->SelectedCategoriesGrid->setFocus();
    // Row 0 is Управління, the lower id, so dropping the grid's selection on the tree takes that
    // category back and leaves Служби.
    form->SelectedCategoriesGrid->selectionModel()->setCurrentIndex(form->SelectedCategoriesGrid->model()->index(0, 0),
                                                                    QItemSelectionModel::ClearAndSelect
                                                                        | QItemSelectionModel::Rows);
    form->DropOn(tree, form->SelectedCategoriesGrid);
    EXPECT_EQ(form->Categories, QList<int>{services});
    form->acDeselectCategory->setEnabled(false);
    EXPECT_FALSE(form->AcceptsDrop(tree, form->SelectedCategoriesGrid));
    form->DropOn(tree, form->SelectedCategoriesGrid);
    EXPECT_EQ(form->Categories, QList<int>{services}) << "a disabled move ignores drops";

    // The data panel lists the subcategories of the selected category.
    form->acDataSelector->trigger();
    ASSERT_TRUE(form->ShowDataPanel());
    tree->SetSelected(node(QStringLiteral("Управління")));
    // The data follow the tree once its change delay is over.
    for (int i = 0; i < 200 && !form->AvailableDataGrid->DataSet()->SQL().join(u' ').contains(QString::number(management)); ++i)
        QTest::qWait(10);
    EXPECT_EQ(names(form->AvailableDataGrid), (QStringList{"Відділ кадрів", "Бухгалтерія"}));
    // Row 1 is Бухгалтерія. The click makes the row current before the double click chooses it, so
    // Data receives accounts and not the first row.
    const QPoint second = form->AvailableDataGrid->visualRect(form->AvailableDataGrid->model()->index(1, 0)).center();
    QTest::mouseClick(form->AvailableDataGrid->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(form->AvailableDataGrid->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(form->Data, QList<int>{accounts});
    EXPECT_TRUE(form->AcceptsDrop(form->AvailableDataGrid, form->SelectedDataGrid));
    // Once accounts is chosen, Відділ кадрів is the one row left in the available list, so this
    // drop adds staff after it.
    form->DropOn(form->SelectedDataGrid, form->AvailableDataGrid);
    EXPECT_EQ(form->Data, (QList<int>{accounts, staff}));
    form->acCommit->trigger();
    EXPECT_EQ(form->Accepted, (QList<int>{services, accounts, staff}));
}

TEST_F(TreeMutiSelectorForm, SizeLimitsKeepTheCategoryPanel)
{
    make();
    // The parts add up to 405 unscaled pixels: 174 for the category panel, 188 for the data panel,
    // 3 between them and 40 more. The later checks measure from this sum.
    const int lowest = S(40 + 174 + 3 + 188);
    EXPECT_EQ(form->MinimumClientHeight(), lowest) << "the data panel's height counts while it is hidden";
    form->resize(form->width(), 100);
    EXPECT_EQ(form->height(), lowest);

    form->acDataSelector->trigger();
    EXPECT_TRUE(form->DataSelectorButton->isChecked());
    EXPECT_EQ(form->DataPanel->height(), S(188));
    EXPECT_GE(form->CategoryPanel->height(), S(174));
    // At the lowest height there is nothing to spare, so growing the data panel by even one unit
    // would push the category panel below 174. With 100 more in the form, growth by 100 is allowed
    // and by 101 refused.
    EXPECT_FALSE(form->DataPanelCanResize(form->DataPanel->height() + S(1)));
    form->resize(form->width(), lowest + S(100));
    EXPECT_TRUE(form->DataPanelCanResize(form->DataPanel->height() + S(100)));
    EXPECT_FALSE(form->DataPanelCanResize(form->DataPanel->height() + S(101)));
    form->SetDataPanelHeight(S(260));
    EXPECT_EQ(form->DataPanel->height(), S(260));
    EXPECT_GE(form->CategoryPanel->height(), S(174));
    // The minimum follows the data panel's height: going from 188 to 260 raises it by 72, from 405
    // to 477.
    EXPECT_EQ(form->MinimumClientHeight(), lowest + S(260 - 188));
    form->acDataSelector->trigger();
    EXPECT_TRUE(form->DataPanel->isHidden());
    form->resize(form->width(), 100);
    EXPECT_EQ(form->height(), lowest + S(260 - 188)) << "also while it is hidden";

    // An odd width gives both halves the same truncated width; the buttons stand between them.
    form->resize(S(625) + 1, form->height());
    const int half = (form->width() - S(78)) / 2;
    EXPECT_EQ(form->AvailableCategoriesBox->width(), half);
    EXPECT_EQ(form->SelectedCategoriesBox->width(), half);
    EXPECT_EQ(form->SelectedCategoryDataBox->x(), form->SelectedCategoriesBox->x());
    EXPECT_GT(form->SelectCategoryButton->x(), form->AvailableCategoriesBox->geometry().right());
    EXPECT_LT(form->SelectCategoryButton->geometry().right(), form->SelectedCategoriesBox->x());
    form->resize(100, form->height());
    EXPECT_EQ(form->width(), S(441));
}

TEST_F(TreeMutiSelectorForm, SavedStateOpensTheDataPanel)
{
    {
        // The block closes the store before the form is made and reads the values.
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(kSettingsPath, true));
        store.WriteBool(QStringLiteral("ShowDataPanel"), true);
        store.WriteInteger(QStringLiteral("DataPanelHeight"), 230);
        store.WriteBool(QStringLiteral("CategoryStateFlag"), true);
    }
    make();
    EXPECT_TRUE(form->ShowDataPanel());
    EXPECT_TRUE(form->DataSelectorButton->isChecked());
    EXPECT_TRUE(form->acDataSelector->isChecked());
    EXPECT_TRUE(form->AvailableDataGrid->DataSet()->Active()) << "the data lists were queried";
    // The height is stored unscaled and scaled on loading: 230 in the registry becomes S(230) on
    // the screen, and 230 is what closing writes back.
    EXPECT_EQ(form->DataPanel->height(), S(230));
    EXPECT_TRUE(form->CategoryStateBox->isChecked());
    EXPECT_GE(form->height(), S(40 + 174 + 3 + 230));

    // Closing stores the elements again.
    form->CategoryStateBox->setChecked(false);
    form->acDataSelector->trigger();
    form->acCancel->trigger();
    // Completes the form's release before the registry is read, so that whatever closing stores is
    // already there.
    ProcessReleases();
    TWinRegistryController store;
    ASSERT_TRUE(store.OpenKey(kSettingsPath, false));
    // Both the variable and the default passed below are true, so a value that was not stored
    // would read as true and fail the check.
    bool flag = true;
    store.ReadBoolDef(QStringLiteral("ShowDataPanel"), flag, true);
    EXPECT_FALSE(flag);
    store.ReadBoolDef(QStringLiteral("CategoryStateFlag"), flag, true);
    EXPECT_FALSE(flag);
    std::int32_t height = 0;
    store.ReadIntegerDef(QStringLiteral("DataPanelHeight"), height, 0);
    // The panel was hidden when the form closed, yet its height is kept for the next time it is
    // shown.
    EXPECT_EQ(height, 230);
    EXPECT_FALSE(store.ValueExists(QStringLiteral("Left"))) << "the position is never stored";
}

TEST_F(TreeMutiSelectorForm, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    make();
    // Added straight to the list without a refresh, so the grid shows it only after RefreshRecords
    // further down.
    form->Categories << services;
    form->acDataSelector->trigger();
    form->AvailableCategoriesTree->SetSelected(node(QStringLiteral("Управління")));
    // Longer than the tree's change delay of 50, so the selection has taken effect in the data
    // lists before the refresh.
    QTest::qWait(100);
    form->RefreshRecords(Variant(), nullptr, true);
    form->activateWindow();
    QTest::qWait(100);
    EXPECT_TRUE(form->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("TreeMutiSelectorForm.png"))));
}
