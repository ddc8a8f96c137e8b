// The column manager: which columns it lists, the hidden-column rule, search, moves and drags,
// the parameters of a working column, and what Accept and Cancel leave in the grid.
#include "framework/grid/DBExtCellParamsEditor.h"
#include "framework/grid/DBExtColumnsManager.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Windowservice.h"
#include "ManagerListNames.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

using rz::gridmgr::ListRow;

namespace {

// Grid columns Alpha .. Zeta: Beta may not be hidden, Gamma and Epsilon are hidden, Zeta is
// never offered. The manager positions put Epsilon before Gamma, against the collection order.
class ColumnsManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* names[] = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"};
        const int positions[] = {1, 2, 6, 4, 3, 5};
        grid.Columns().Loading = true;
        for (int i = 0; i < 6; ++i) {
            TDBExtGridColumn* c = grid.AddColumn(QString::fromLatin1(names[i]).toUpper(), QString::fromLatin1(names[i]));
            c->SetMgrSortIndex(positions[i]);
        }
        grid.Columns().Loading = false;
        grid.Columns()[1]->SetCanBeHide(false);
        grid.Columns()[2]->SetVisible(false);
        grid.Columns()[4]->SetVisible(false);
        grid.OnColumnCanShowing = [](TDBExtGridColumn* c) { return c->FieldName != QLatin1String("ZETA"); };
        form = new TColumnsManagerForm(nullptr, QStringLiteral("  Реєстр "), &grid, 0);
    }
    void TearDown() override
    {
        delete form.data();
        rz::gridmgr::ShowCellParams = savedCellParams;
    }

    QStringList hidden() const { return ManagerListNames(form->AvailableColumnsGrid->Shown()); }
    QStringList shown() const { return ManagerListNames(form->VisibleColumnsGrid->Shown()); }
    std::vector<int> shownIndexes() const
    {
        std::vector<int> indexes;
        for (const ListRow& row : form->VisibleColumnsGrid->Shown())
            indexes.push_back(row.SortIndex);
        return indexes;
    }
    void search(const char* text)
    {
        form->FindEdit->setText(QString::fromUtf8(text));
        form->RefreshRecords(Variant(), nullptr, false);
    }
    // The grid as the window sees it: captions in column order, with "-" for a hidden column.
    QStringList gridState() const
    {
        QStringList state;
        for (int i = 0; i < grid.Columns().Count(); ++i) {
            const TDBExtGridColumn* c = grid.Columns()[i];
            state << (c->Visible() ? QString() : QStringLiteral("-")) + c->Title.Caption;
        }
        return state;
    }

    TDBExtGrid grid;
    QPointer<TColumnsManagerForm> form;
    rz::gridmgr::CellParamsRunner savedCellParams = rz::gridmgr::ShowCellParams;
};

// The message boxes that are up.
QMessageBox* OpenBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

TEST_F(ColumnsManagerTest, ListsOfferedColumnsAndSearchesTheHiddenOnes)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Реєстр - менеджер стовпців"));
    EXPECT_EQ(shown(), (QStringList{"Alpha", "Beta", "Delta"})); // Zeta is not offered
    EXPECT_EQ(shownIndexes(), (std::vector<int>{1, 2, 3}));
    // Before the first search the hidden list is in the order its rows were appended.
    EXPECT_EQ(hidden(), (QStringList{"Gamma", "Epsilon"}));
    form->RefreshRecords(Variant(), nullptr, false);
    EXPECT_EQ(hidden(), (QStringList{"Epsilon", "Gamma"}));

    search("g%");
    EXPECT_EQ(hidden(), (QStringList{"Gamma"}));
    form->ClearFilters();
    EXPECT_EQ(form->FindEdit->text(), QStringLiteral("%"));
    EXPECT_EQ(hidden(), (QStringList{"Gamma"})); // until the next search
    form->RefreshRecords(Variant(), nullptr, false);
    EXPECT_EQ(hidden(), (QStringList{"Epsilon", "Gamma"}));
    search("  ");
    EXPECT_EQ(hidden(), (QStringList{"Epsilon", "Gamma"}));

    // Add all under a search moves only what the search lists.
    search("g%");
    form->VisibleColumnsGrid->SetCurrentRowNo(1); // after Alpha
    form->MoveAllToRight();
    EXPECT_EQ(shown(), (QStringList{"Alpha", "Gamma", "Beta", "Delta"}));
    EXPECT_EQ(shownIndexes(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(form->acMoveToRight->isEnabled());
    search("%");
    EXPECT_EQ(hidden(), (QStringList{"Epsilon"}));
}

// The hidden list has a sort manager of its own: it opens on the order the list has, and sorts
// the list by name either way or gives it back its own order.
TEST_F(ColumnsManagerTest, TheHiddenListsSortManagerSortsItByName)
{
    QStringList menu;
    for (QAction* a : form->AvailableColumnsGrid->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu, (QStringList{"Додати до відображуваних", "Додати всі до відображуваних", "-", "Менеджер сортування",
                                 "-", "Обновити дані"}));
    EXPECT_EQ(form->acSortManager->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+O")));

    // Delta joins the hidden list, whose own order is not that of the names.
    ASSERT_TRUE(form->VisibleColumnsGrid->LocateColumn(4));
    form->MoveToLeft();
    form->RefreshRecords(Variant(), nullptr, false);
    EXPECT_EQ(hidden(), (QStringList{"Epsilon", "Delta", "Gamma"}));

    const TGridManagerRunner saved = ShowSortManager;
    QList<TSortMarker> offered;
    TSortMarker answer = smDownEh;
    ShowSortManager = [&](QWidget*, const QString&, TDBExtGrid* list, int, bool&) {
        EXPECT_EQ(list->Columns().Count(), 1);
        TDBExtGridColumn* name = list->Columns()[0];
        EXPECT_EQ(name->Title.Caption, QStringLiteral("Назва"));
        offered << name->Title.SortMarker;
        name->Title.SortMarker = answer;
        name->Title.SortIndex = answer == smNoneEh ? 0 : 1;
        return int(QDialog::Accepted);
    };
    form->acSortManager->trigger();
    EXPECT_EQ(hidden(), (QStringList{"Gamma", "Epsilon", "Delta"}));
    answer = smNoneEh;
    form->acSortManager->trigger();
    EXPECT_EQ(hidden(), (QStringList{"Epsilon", "Delta", "Gamma"}));
    // A click on the title is the order the manager opens on next.
    emit form->AvailableColumnsGrid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(hidden(), (QStringList{"Delta", "Epsilon", "Gamma"}));
    answer = smUpEh;
    form->acSortManager->trigger();
    EXPECT_EQ(offered, (QList<TSortMarker>{smNoneEh, smDownEh, smUpEh}));
    EXPECT_EQ(hidden(), (QStringList{"Delta", "Epsilon", "Gamma"}));
    ShowSortManager = saved;
}

TEST_F(ColumnsManagerTest, AColumnThatMayNotBeHiddenStaysShown)
{
    form->RefreshRecords(Variant(), nullptr, false);
    form->VisibleColumnsGrid->SetCurrentRowNo(2); // Beta alone
    form->UpdateMoveActions();
    EXPECT_FALSE(form->acMoveToLeft->isEnabled());
    EXPECT_TRUE(form->acMoveAllToLeft->isEnabled()); // more than one shown row
    form->VisibleColumnsGrid->Highlight(1);          // Alpha and Beta
    form->VisibleColumnsGrid->Highlight(2);
    form->UpdateMoveActions();
    ASSERT_TRUE(form->acMoveToLeft->isEnabled());
    form->acMoveToLeft->trigger();
    EXPECT_EQ(shown(), (QStringList{"Beta", "Delta"}));
    EXPECT_EQ(shownIndexes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(hidden(), (QStringList{"Alpha", "Epsilon", "Gamma"}));
    form->MoveAllToLeft();
    EXPECT_EQ(shown(), (QStringList{"Beta"}));
    EXPECT_EQ(shownIndexes(), (std::vector<int>{1}));

    // With every column free to go, the shown list empties and fills again from 1 in the
    // hidden list's order.
    form->WorkingColumn(2)->SetCanBeHide(true);
    form->MoveAllToLeft();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(form->acProperties->isEnabled());
    form->MoveSelectedColumns(-1); // nothing to move
    form->MoveAllToRight();
    EXPECT_EQ(shown(), (QStringList{"Alpha", "Beta", "Epsilon", "Delta", "Gamma"}));
    EXPECT_EQ(shownIndexes(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(ColumnsManagerTest, DragsFollowTheRules)
{
    auto* visible = form->VisibleColumnsGrid;
    auto* available = form->AvailableColumnsGrid;
    visible->DragStartRow = 1;
    EXPECT_FALSE(visible->CanDrop(visible, 0)); // the title row
    EXPECT_FALSE(visible->CanDrop(visible, 1)); // back onto the start row
    EXPECT_TRUE(visible->CanDrop(visible, 3));
    EXPECT_TRUE(visible->CanDrop(available, 1));
    EXPECT_TRUE(available->CanDrop(visible, 1));
    EXPECT_FALSE(available->CanDrop(available, 1));

    visible->SetCurrentRowNo(1);
    visible->OnDrop(visible, 3); // Alpha two rows down
    EXPECT_EQ(shown(), (QStringList{"Beta", "Delta", "Alpha"}));
    visible->ClearHighlight();
    visible->SetCurrentRowNo(3);
    form->acMoveDown->trigger(); // the last row: nothing
    EXPECT_EQ(shown(), (QStringList{"Beta", "Delta", "Alpha"}));
    available->OnDrop(visible, 1); // Alpha back to the hidden list
    EXPECT_EQ(shown(), (QStringList{"Beta", "Delta"}));
    available->SetCurrentRowNo(1);
    visible->OnDrop(available, 1); // and in again after the current row
    EXPECT_EQ(shown().size(), 3);
}

TEST_F(ColumnsManagerTest, ParametersWorkOnTheCopyAndAcceptWritesItBack)
{
    QWidget* owner = nullptr;
    TDBExtGridColumn* edited = nullptr;
    rz::gridmgr::ShowCellParams = [&](QWidget* o, TIBQuery* dataSet, TDBExtGridColumn* column) {
        owner = o;
        edited = column;
        EXPECT_EQ(dataSet, nullptr);
        column->SetWidth(120);
        column->Color = QColor(Qt::yellow);
        column->DisplayFormat = QStringLiteral("0.00");
        column->WordWrap = true;
        column->DynProps[QStringLiteral("Extra")] = 7;
        column->Title.Caption = QStringLiteral("Нова назва"); // titles are not written back
    };
    // Shown: Alpha, Beta, Delta → Delta, Beta, Alpha → Delta, Beta, Gamma; Alpha hidden.
    form->VisibleColumnsGrid->SetCurrentRowNo(2);
    form->acProperties->trigger();
    ASSERT_EQ(edited, form->WorkingColumn(2));
    EXPECT_EQ(owner, form.data());
    EXPECT_EQ(grid.Columns()[1]->Width(), 64); // the grid is untouched so far
    form->VisibleColumnsGrid->SetCurrentRowNo(3);
    form->MoveSelectedColumns(-2);
    form->VisibleColumnsGrid->ClearHighlight();
    form->VisibleColumnsGrid->SetCurrentRowNo(2); // Alpha now second
    form->MoveSelectedColumns(1);
    ASSERT_EQ(shown(), (QStringList{"Delta", "Beta", "Alpha"}));
    form->VisibleColumnsGrid->OnDoubleClick(Qt::ControlModifier); // Ctrl removes Alpha
    form->AvailableColumnsGrid->LocateColumn(3);
    form->VisibleColumnsGrid->SetCurrentRowNo(2);
    form->MoveToRight(); // Gamma after Beta
    ASSERT_EQ(shown(), (QStringList{"Delta", "Beta", "Gamma"}));
    ASSERT_EQ(hidden(), (QStringList{"Epsilon", "Alpha"})); // no search yet: appended order

    {
        TColumnsManagerForm other(nullptr, QString(), &grid, 0);
        other.VisibleColumnsGrid->SetCurrentRowNo(1);
        other.ShowProperties();
        other.MoveAllToLeft();
        other.Cancel();
        EXPECT_EQ(gridState(), (QStringList{"Alpha", "Beta", "-Gamma", "Delta", "-Epsilon", "Zeta"}));
        EXPECT_EQ(grid.Columns()[0]->Width(), 64);
    }

    form->Commit();
    EXPECT_EQ(form->ExecResult, 1);
    // The shown columns take the places 1, 2, 3 they held, in the shown order; Alpha, Epsilon
    // and Zeta keep theirs.
    EXPECT_EQ(gridState(), (QStringList{"-Alpha", "Delta", "Beta", "Gamma", "-Epsilon", "Zeta"}));
    const TDBExtGridColumn* beta = grid.Columns()[2];
    EXPECT_EQ(beta->Width(), 120);
    EXPECT_EQ(beta->Color, QColor(Qt::yellow));
    EXPECT_EQ(beta->DisplayFormat, QStringLiteral("0.00"));
    EXPECT_TRUE(beta->WordWrap);
    EXPECT_EQ(beta->DynProps.value(QStringLiteral("Extra")).toInt(), 7);
    EXPECT_EQ(beta->Title.Caption, QStringLiteral("Beta"));
}

// By default the parameters open the cell parameters dialog, owned by the manager.
// Disabled while it crashes: the dialog is deleted with a field that still has the focus, and the
// focus change it raises makes the form actions walk the manager's children mid-deletion.
TEST_F(ColumnsManagerTest, ParametersOpenTheCellParamsDialog)
{
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QWidget* parent = nullptr;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TCellParamsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        parent = dialog->parentWidget();
        dialog->reject();
    });
    form->acProperties->trigger();
    EXPECT_EQ(parent, form.data());
}

TEST_F(ColumnsManagerTest, AnErrorWhileWritingBackIsShownAndTheDialogStillAccepts)
{
    grid.Columns().Clear(); // the window rebuilt its columns while the dialog was open
    grid.AddColumn(QStringLiteral("OTHER"), QStringLiteral("Other"));
    const TCursor before = GetScreenCursor();
    QString text;
    TCursor during = crHourGlass;
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [&text, &during, timer] {
        if (QMessageBox* box = OpenBox()) {
            timer->stop();
            text = box->text();
            during = GetScreenCursor();
            box->accept();
        }
    });
    timer->start();
    form->Commit();
    delete timer;
    EXPECT_EQ(text, QString(_strColumnLeftGrid).arg(QStringLiteral("Alpha")));
    EXPECT_NE(during, crHourGlass); // the cursor is back before the message
    EXPECT_EQ(GetScreenCursor(), before);
    EXPECT_EQ(form->ExecResult, 1);
}

TEST_F(ColumnsManagerTest, WithoutAHelpContextTheHelpButtonGivesWay)
{
    TColumnsManagerForm withHelp(nullptr, QString(), &grid, 12);
    for (TColumnsManagerForm* f : {form.data(), &withHelp}) {
        f->resize(600, 400);
        f->layout()->activate();
    }
    EXPECT_TRUE(form->HelpButton->isHidden());
    EXPECT_FALSE(withHelp.HelpButton->isHidden());
    EXPECT_TRUE(form->acHelp->isEnabled());
    const auto lefts = [](const TColumnsManagerForm& f) {
        return std::vector<int>{f.PropertiesButton->x(), f.CommitButton->x(), f.CancelButton->x()};
    };
    const std::vector<int> moved = lefts(*form), kept = lefts(withHelp);
    for (std::size_t i = 0; i < moved.size(); ++i)
        EXPECT_GT(moved[i], kept[i]);
}

// Ctrl+L takes the focus from one list to the other, as in any window with data lists.
TEST_F(ColumnsManagerTest, CtrlLMovesTheFocusBetweenTheLists)
{
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->FindEdit->setFocus();
    QWidget* const expected[] = {form->AvailableColumnsGrid, form->VisibleColumnsGrid, form->AvailableColumnsGrid};
    for (QWidget* list : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), list);
    }
}

// The grid action's runner shows the dialog modally; with the data query on, the hidden list
// is in manager order at once.
TEST_F(ColumnsManagerTest, RunnerShowsTheDialogModally)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Звернення"));
    grid.setParent(&window);
    QString title;
    QStringList listed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TColumnsManagerForm*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        listed = ManagerListNames(dialog->AvailableColumnsGrid->Shown());
        dialog->MoveAllToRight();
        dialog->acCommit->trigger();
    });
    bool closedByReset = true;
    EXPECT_EQ(RunColumnsManager(nullptr, window.windowTitle(), &grid, 0, closedByReset), QDialog::Accepted);
    EXPECT_FALSE(closedByReset);
    EXPECT_EQ(title, QStringLiteral("Звернення - менеджер стовпців"));
    EXPECT_EQ(listed, (QStringList{"Epsilon", "Gamma"}));
    EXPECT_TRUE(grid.Columns()[2]->Visible());
    grid.setParent(nullptr);
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the dialog is saved as a
// picture, to look at its layout and Ukrainian captions.
TEST(ColumnsManager, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    TDBExtGrid grid;
    const char* captions[] = {"Реєстраційний номер", "Дата надходження", "Заявник", "Адреса заявника",
                              "Тематика звернення", "Виконавець", "Термін виконання", "Стан", "Примітка"};
    for (int i = 0; i < 9; ++i) {
        TDBExtGridColumn* c = grid.AddColumn(QStringLiteral("F%1").arg(i), QString::fromUtf8(captions[i]));
        c->SetVisible(i % 3 != 2);
    }
    auto* form = CreateDBExtForm<TColumnsManagerForm>(nullptr, QStringLiteral("Звернення громадян"), &grid, 1);
    form->EndAction();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->VisibleColumnsGrid->SetCurrentRowNo(2);
    form->VisibleColumnsGrid->Highlight(2);
    EXPECT_TRUE(form->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("ColumnsManager.png"))));
    delete form;
}
