// The column caption rule and the sort manager's lists, moves and Accept / Cancel.
#include "framework/grid/DBExtColumnCaption.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtSortManager.h"
#include "framework/forms/DBLazyEdit.h"
#include "ManagerListNames.h"

#include <QAction>
#include <QPointer>
#include <QRadioButton>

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
