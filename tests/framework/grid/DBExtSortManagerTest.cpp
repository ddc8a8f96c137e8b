// The column caption rule and the sort manager's lists, moves and Accept / Cancel.
#include "framework/grid/DBExtColumnCaption.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtSortManager.h"
#include "framework/forms/DBLazyEdit.h"
#include "ManagerListNames.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using rz::gridmgr::ListRow;

TEST(GetColumnMenuCaption, TakesTheFirstNonEmptyText)
{
    TDBExtGridColumns columns(nullptr);
    TDBExtGridColumn* c = columns.Add();
    struct Case { const char* menu; const char* hint; const char* caption; const char* expected; };
    for (const Case& k : {Case{"Меню", "Підказка", "Назва", "Меню"}, Case{"", "Підказка", "Назва", "Підказка"},
                          Case{"", "", "Назва", "Назва"}, Case{"", "", "", "FIELD"}}) {
        c->FieldName = QStringLiteral("FIELD");
        c->MenuFieldName = QString::fromUtf8(k.menu);
        c->Title.Hint = QString::fromUtf8(k.hint);
        c->Title.Caption = QString::fromUtf8(k.caption);
        EXPECT_EQ(GetColumnMenuCaption(c), QString::fromUtf8(k.expected));
    }
    EXPECT_EQ(GetColumnMenuCaption(nullptr), QString());
}

namespace {

class SortManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"A", "B", "C", "D", "E"})
            grid.AddColumn(QString::fromLatin1(name), QString::fromLatin1(name));
        grid.Columns()[1]->Title.SortMarker = smDownEh; // B sorted first, descending
        grid.Columns()[1]->Title.SortIndex = 1;
        grid.Columns()[3]->SetVisible(false);            // D hidden
        grid.Columns()[4]->Title.TitleButton = false;    // E no sort button
        grid.Columns()[4]->Title.SortMarker = smUpEh;
        grid.Columns()[4]->Title.SortIndex = 7;
        form = new TSortManagerForm(nullptr, QStringLiteral("  Реєстр "), &grid, 0);
        form->RefreshRecords(Variant(), nullptr, false);
    }
    void TearDown() override { delete form.data(); }

    QStringList left() const { return ManagerListNames(form->AvailableColumnsGrid->Shown()); }
    QStringList sorted() const { return ManagerListNames(form->SortedColumnsGrid->Shown()); }

    TDBExtGrid grid;
    QPointer<TSortManagerForm> form;
};

} // namespace

TEST_F(SortManagerTest, OpensWithSortButtonColumnsOnly)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Реєстр - менеджер сортування"));
    EXPECT_EQ(left(), (QStringList{"A", "C"})); // D hidden, E no sort button
    EXPECT_EQ(sorted(), (QStringList{"B"}));
    EXPECT_TRUE(form->DownButton->isChecked());
    form->ShowHiddenColumnskBox->setChecked(true);
    EXPECT_EQ(left(), (QStringList{"A", "C"})); // takes effect at the next search
    form->RefreshRecords(Variant(), nullptr, false);
    EXPECT_EQ(left(), (QStringList{"A", "C", "D"}));
    form->FindEdit->setText(QStringLiteral("c"));
    form->RefreshRecords(Variant(), nullptr, false);
    EXPECT_EQ(left(), (QStringList{"C"}));
    form->ClearFilters();
    EXPECT_EQ(form->FindEdit->text(), QStringLiteral("%"));
}

// The box shows the user's option as it stands now, not as it stood when the grid was made.
TEST_F(SortManagerTest, ShowHiddenBoxFollowsTheUsersCurrentOption)
{
    const TDBExtGridSettings saved = DefaultGridSettings;
    for (const bool option : {true, false}) {
        DefaultGridSettings.ShowHiddenColsForSorting = option;
        grid.Options.ShowHiddenColsForSorting = !option;
        TSortManagerForm manager(nullptr, QString(), &grid, 0);
        EXPECT_EQ(manager.ShowHiddenColumnskBox->isChecked(), option);
        manager.RefreshRecords(Variant(), nullptr, false);
        EXPECT_EQ(ManagerListNames(manager.AvailableColumnsGrid->Shown()),
                  option ? (QStringList{"A", "C", "D"}) : (QStringList{"A", "C"}));
    }
    DefaultGridSettings = saved;
}

TEST_F(SortManagerTest, AddInsertsAfterCurrentAndRemoveRenumbers)
{
    form->AvailableColumnsGrid->SetCurrentRowNo(2); // C
    form->MoveToRight();
    EXPECT_EQ(sorted(), (QStringList{"B", "C"}));
    form->SortedColumnsGrid->SetCurrentRowNo(1);   // after B
    form->AvailableColumnsGrid->SetCurrentRowNo(1); // A
    form->MoveToRight();
    EXPECT_EQ(sorted(), (QStringList{"B", "A", "C"}));
    EXPECT_TRUE(left().isEmpty());
    EXPECT_FALSE(form->acMoveToRight->isEnabled());
    std::vector<int> indexes;
    for (const ListRow& row : form->SortedColumnsGrid->Shown())
        indexes.push_back(row.SortIndex);
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3}));

    form->SortedColumnsGrid->SetCurrentRowNo(1);
    form->MoveToLeft();
    EXPECT_EQ(sorted(), (QStringList{"A", "C"}));
    EXPECT_EQ(form->SortedColumnsGrid->Shown().front().SortIndex, 1);
    form->MoveAllToLeft();
    EXPECT_TRUE(sorted().isEmpty());
    EXPECT_FALSE(form->acMoveUp->isEnabled());
    EXPECT_FALSE(form->UpButton->isEnabled());
    form->MoveAllToRight();
    EXPECT_EQ(sorted(), (QStringList{"A", "B", "C"})); // numbered from 1 in the left list's order
}

TEST_F(SortManagerTest, MoveKeepsGapsAndStopsAtTheEnds)
{
    form->MoveAllToRight(); // B, A, C: A and C after B
    EXPECT_EQ(sorted(), (QStringList{"B", "A", "C"}));
    form->SortedColumnsGrid->SetCurrentRowNo(1);
    form->MoveSelectedColumns(-1); // first row up: nothing
    EXPECT_EQ(sorted(), (QStringList{"B", "A", "C"}));
    form->SortedColumnsGrid->ClearHighlight();
    form->SortedColumnsGrid->Highlight(1); // A (working column 1)
    form->SortedColumnsGrid->Highlight(3); // C
    form->MoveSelectedColumns(1);          // C is last: nothing
    EXPECT_EQ(sorted(), (QStringList{"B", "A", "C"}));
    form->MoveSelectedColumns(-1); // the two rows move up together
    EXPECT_EQ(sorted(), (QStringList{"A", "C", "B"}));
    form->SortedColumnsGrid->ClearHighlight();
    form->SortedColumnsGrid->Highlight(1); // A (1) and B (3): a gap between them
    form->SortedColumnsGrid->Highlight(2);
    form->MoveSelectedColumns(1);
    EXPECT_EQ(sorted(), (QStringList{"A", "C", "B"})); // B is last: nothing
    form->SortedColumnsGrid->ClearHighlight();
    form->SortedColumnsGrid->Highlight(3); // C (2) alone
    form->MoveSelectedColumns(1);
    EXPECT_EQ(sorted(), (QStringList{"A", "B", "C"}));
}

TEST_F(SortManagerTest, AcceptWritesMarkersAndCancelWritesNothing)
{
    form->AvailableColumnsGrid->SetCurrentRowNo(1); // A
    form->SortedColumnsGrid->SetCurrentRowNo(0);
    form->MoveToRight();
    // Both rows selected, set ascending.
    form->SortedColumnsGrid->Highlight(1);
    form->SortedColumnsGrid->Highlight(2);
    form->UpButton->setChecked(true);
    form->ChangeOrderDirection();
    EXPECT_EQ(form->SortedColumnsGrid->HighlightedCount(), 0);

    {
        TSortManagerForm other(nullptr, QString(), &grid, 0);
        other.MoveAllToLeft();
        other.Cancel();
        EXPECT_EQ(grid.Columns()[1]->Title.SortMarker, smDownEh);
        EXPECT_EQ(grid.Columns()[1]->Title.SortIndex, 1);
    }

    form->Commit();
    EXPECT_EQ(form->ExecResult, 1);
    const TDBExtGridColumns& c = grid.Columns();
    EXPECT_EQ(c[0]->Title.SortMarker, smUpEh);
    EXPECT_EQ(c[0]->Title.SortIndex, 1);
    EXPECT_EQ(c[1]->Title.SortMarker, smUpEh);
    EXPECT_EQ(c[1]->Title.SortIndex, 2);
    EXPECT_EQ(c[2]->Title.SortMarker, smNoneEh);
    EXPECT_EQ(c[3]->Title.SortMarker, smNoneEh);
    EXPECT_EQ(c[4]->Title.SortMarker, smUpEh); // no sort button: untouched
    EXPECT_EQ(c[4]->Title.SortIndex, 7);
    EXPECT_FALSE(c[3]->Visible());
}

// The left list has a sort manager of its own (Ctrl+Alt+O there, or its menu by the mouse): it
// opens on the list's own order over the list's titles and sorts the list as it is told.
TEST_F(SortManagerTest, TheLeftListsSortManagerSortsItFromTheKeyAndTheMenu)
{
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->AvailableColumnsGrid->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(left(), (QStringList{"A", "C"}));
    // The hidden D joins at the next search, which the accepted sort manager runs.
    QTest::mouseClick(form->ShowHiddenColumnskBox, Qt::LeftButton, {},
                      QPoint(8, form->ShowHiddenColumnskBox->height() / 2));
    QTest::mouseClick(form->AvailableColumnsGrid->viewport(), Qt::LeftButton, {},
                      form->AvailableColumnsGrid->visualRect(form->AvailableColumnsGrid->model()->index(0, 1)).center());
    ASSERT_EQ(QApplication::focusWidget(), form->AvailableColumnsGrid);
    ASSERT_TRUE(form->ShowHiddenColumnskBox->isChecked());

    const TGridManagerRunner saved = ShowSortManager;
    QStringList titles;
    int runs = 0;
    int pick = 1; // the title the stand-in for the clerk sorts by, and which way
    TSortMarker way = smDownEh;
    ShowSortManager = [&](QWidget*, const QString&, TDBExtGrid* list, int, bool&) {
        ++runs;
        titles.clear();
        for (int i = 0; i < list->Columns().Count(); ++i) {
            TDBExtGridColumn* c = list->Columns()[i];
            titles << c->Title.Caption + (c->Title.SortMarker == smNoneEh ? QString() : QStringLiteral("*"));
        }
        for (int i = 0; i < list->Columns().Count(); ++i) {
            list->Columns()[i]->Title.SortMarker = i == pick ? way : smNoneEh;
            list->Columns()[i]->Title.SortIndex = i == pick ? 1 : 0;
        }
        return int(QDialog::Accepted);
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(titles, (QStringList{"С", "Назва"}));
    EXPECT_EQ(left(), (QStringList{"D", "C", "A"}));

    // By state, ascending: the hidden column first, the shown ones in their own order.
    pick = 0;
    way = smUpEh;
    // The menu, opened by the right button over the list, offers it between its own separators.
    QStringList menu;
    QTimer::singleShot(0, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : popup->actions())
                menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
            QAction* sortManager = nullptr;
            for (QAction* a : popup->actions())
                if (a->text() == QStringLiteral("Менеджер сортування"))
                    sortManager = a;
            if (sortManager)
                QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(sortManager).center());
            else
                popup->close();
        }
    });
    QWidget* viewport = form->AvailableColumnsGrid->viewport();
    const QPoint at(5, 5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &click);
    QApplication::processEvents();
    EXPECT_EQ(menu, (QStringList{"Додати до сортування", "Додати всі до сортування", "-", "Менеджер сортування", "-",
                                 "Обновити дані"}));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(titles, (QStringList{"С", "Назва*"})) << "it opens on the order the list has";
    EXPECT_EQ(left(), (QStringList{"D", "A", "C"}));
    ShowSortManager = saved;
}
