/*
 * Checks the dialog in which a grid's columns are picked for grouping and for aggregating. The
 * fixture owns the source grid and the two result lists and hands the dialog pointers to them; a
 * test sets these up, calls open(), then works through the dialog's lists, actions and edits
 * without running it modally. The dialog keeps rows of its own, so the result lists change at the
 * commit, not while columns are moved about. TearDown() deletes the window before the members it
 * points to.
 */
#include "framework/analysis/AggregateParamsForm.h"

#include "AnalysisFixture.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Helpservice.h"
#include "platform/MemTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace analysistest;

namespace {

using TList = TAggregateParamsForm::TList;

// The helpers count rows in two ways: select() takes model rows from 0, setCurrent() takes record
// numbers from 1. The first row is {0} for the one and 1 for the other.
class AggregateParams : public ::testing::Test {
protected:
    // What the dialog reads at its start, such as entries already in the result lists, has to be
    // set before this call. The window gets no owner, so a test that opens a second one deletes
    // the first itself; form_ can keep track of only one.
    void open()
    {
        form_ = CreateDBExtForm<TAggregateParamsForm>(nullptr, &source_.db.database(), source_.grid,
                                                      source_.catalogue.get(), &grouping_, &aggregating_, QString(),
                                                      QString());
    }
    void TearDown() override { delete form_.data(); }

    QStringList names(TList list) const
    {
        QStringList out;
        for (const auto& row : form_->Rows(list))
            out << row.Name;
        return out;
    }
    void select(TList list, std::initializer_list<int> rows)
    {
        TDBExtGrid* grid = form_->Grid(list);
        // Without this, rows chosen by an earlier step would be moved or removed along with the
        // new ones.
        grid->clearSelection();
        for (int r : rows)
            grid->selectionModel()->select(grid->model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    void setCurrent(TList list, int recNo)
    {
        form_->Table(list)->SetRecNo(recNo);
        form_->Grid(list)->ShowCurrentRecord();
    }
    // Adds the available columns of those captions, one after another, at the end of the list.
    void add(bool aggregating, const QStringList& captions)
    {
        const TList available = aggregating ? TAggregateParamsForm::ltToAggregates : TAggregateParamsForm::ltToGroups;
        const TList chosen = aggregating ? TAggregateParamsForm::ltAggregating : TAggregateParamsForm::ltGrouping;
        for (const QString& caption : captions) {
            // Looked up anew for each caption, since an added column can leave the available list
            // and shift the rows below it: with Журнал gone, Стан stands at row 0 instead of 1.
            const int row = int(names(available).indexOf(caption));
            // An ASSERT leaves only this helper: on an unknown caption the test is marked as
            // failed but goes on after add().
            ASSERT_GE(row, 0) << caption.toStdString();
            select(available, {row});
            // New columns go in after the current chosen row, so the last one is made current to
            // append. With three rows chosen that is record 3; an empty list has no record to go
            // to.
            if (!form_->Rows(chosen).empty())
                setCurrent(chosen, int(form_->Rows(chosen).size()));
            aggregating ? form_->AddToAggregating() : form_->AddToGrouping();
        }
    }

    Source source_;
    TGroupingColumns grouping_;
    TAggregatingColumns aggregating_;
    QPointer<TAggregateParamsForm> form_;
};

TEST_F(AggregateParams, OffersEveryColumnButSubqueriesAndRefusedOnes)
{
    source_.grid->OnColumnCanShowing = [this](TDBExtGridColumn* c) { return c != source_.price; };
    open();
    const QStringList offered = {"Журнал", "Стан", "Номер", "Сума", "Дата", "Назва"};
    EXPECT_EQ(names(TAggregateParamsForm::ltToGroups), offered) << "hidden columns are offered too";
    EXPECT_EQ(names(TAggregateParamsForm::ltToAggregates), offered);
    EXPECT_TRUE(form_->Rows(TAggregateParamsForm::ltGrouping).empty());
    EXPECT_TRUE(form_->AggregatingPageActive() == false);
    EXPECT_EQ(form_->GrpFindEdit->text(), QStringLiteral("%"));
    EXPECT_FALSE(form_->acRemoveFromGrouping->isEnabled());
    EXPECT_FALSE(form_->FunctionBox->isEnabled());
    // The second text has the letters of both SELECT and FROM, but not as words of their own, so a
    // plain search for them would take a column name for a subquery.
    EXPECT_TRUE(TAggregateParamsForm::IsSubQueryExpression(QStringLiteral("(select X from Y)")));
    EXPECT_FALSE(TAggregateParamsForm::IsSubQueryExpression(QStringLiteral("SELECTED_FROM")));
}

TEST_F(AggregateParams, AddingRemovingAndMovingKeepTheOrderAndTheInvariants)
{
    open();
    add(false, {"Журнал", "Стан", "Номер"});
    EXPECT_EQ(names(TAggregateParamsForm::ltGrouping), (QStringList{"Журнал", "Стан", "Номер"}));
    // With the first row current, two more come right after it, whatever was chosen.
    setCurrent(TAggregateParamsForm::ltGrouping, 1);
    select(TAggregateParamsForm::ltToGroups, {0, 1}); // Сума, Ціна
    form_->AddToGrouping();
    EXPECT_EQ(names(TAggregateParamsForm::ltGrouping), (QStringList{"Журнал", "Сума", "Ціна", "Стан", "Номер"}));
    // SortIndex runs from 1 without gaps, so the two rows put in the middle push Стан from 2 to 4
    // and Номер from 3 to 5.
    int n = 0;
    for (const auto& row : form_->Rows(TAggregateParamsForm::ltGrouping))
        EXPECT_EQ(row.SortIndex, ++n);
    EXPECT_EQ(names(TAggregateParamsForm::ltToGroups), (QStringList{"Дата", "Назва"}));
    EXPECT_EQ(names(TAggregateParamsForm::ltToAggregates), (QStringList{"Дата", "Назва"}));

    // Moves: the first row up and a selection ending on the last row down change nothing; rows 2
    // and 3 up by one give 2, 3, 1 of the former places.
    const QStringList before = names(TAggregateParamsForm::ltGrouping);
    select(TAggregateParamsForm::ltGrouping, {0});
    form_->MoveChosenColumns(-1, false);
    // Of the five rows these are the last two. Row 4 has no place below it, so row 3 stays as
    // well: the selection moves as one block or not at all.
    select(TAggregateParamsForm::ltGrouping, {3, 4});
    form_->MoveChosenColumns(1, false);
    EXPECT_EQ(names(TAggregateParamsForm::ltGrouping), before);
    select(TAggregateParamsForm::ltGrouping, {1, 2});
    form_->MoveChosenColumns(-1, false);
    EXPECT_EQ(names(TAggregateParamsForm::ltGrouping), (QStringList{"Сума", "Ціна", "Журнал", "Стан", "Номер"}));
    // A drag from grid row 1 to grid row 4 moves three places down; from row 3 to 7, not at all.
    TDBExtGrid* grid = form_->Grid(TAggregateParamsForm::ltGrouping);
    select(TAggregateParamsForm::ltGrouping, {0});
    // Stands for the row where the mouse began the drag. The drop is then worth 4 - 1 = 3 places:
    // model row 0 goes to row 3 and the rows between close up.
    form_->FDragStartRow = 1;
    // Refused on the row the drag began on, where nothing would move, and on row 0, above the
    // first data row.
    EXPECT_FALSE(form_->AcceptsDrag(grid, grid, 1));
    EXPECT_FALSE(form_->AcceptsDrag(grid, grid, 0));
    form_->DropOn(grid, grid, 4);
    EXPECT_EQ(names(TAggregateParamsForm::ltGrouping), (QStringList{"Ціна", "Журнал", "Стан", "Сума", "Номер"}));
    select(TAggregateParamsForm::ltGrouping, {2});
    // 7 - 3 = 4 places down from model row 2 would be row 6, past the last row 4, so the list
    // stays as it is instead of moving as far as it can.
    form_->FDragStartRow = 3;
    form_->DropOn(grid, grid, 7);
    EXPECT_EQ(names(TAggregateParamsForm::ltGrouping), (QStringList{"Ціна", "Журнал", "Стан", "Сума", "Номер"}));

    // Removing puts the column back into both available lists at its manager place.
    select(TAggregateParamsForm::ltGrouping, {1, 3});
    // The target grid comes first, the source second. Model rows 1 and 3 are Журнал and Сума.
    form_->DropOn(form_->Grid(TAggregateParamsForm::ltToGroups), grid, 1);
    EXPECT_EQ(names(TAggregateParamsForm::ltGrouping), (QStringList{"Ціна", "Стан", "Номер"}));
    EXPECT_EQ(names(TAggregateParamsForm::ltToGroups), (QStringList{"Журнал", "Сума", "Дата", "Назва"}));
    EXPECT_EQ(names(TAggregateParamsForm::ltToAggregates), (QStringList{"Журнал", "Сума", "Дата", "Назва"}));
    // A drop onto the chosen list from another page's list is refused.
    EXPECT_FALSE(form_->AcceptsDrag(grid, form_->Grid(TAggregateParamsForm::ltToAggregates), 1));
}

// An entry is a column with a function, a distinct flag and a title, and one column can have
// several entries. Changes in the boxes go into the row of the current record at once, without a
// commit.
TEST_F(AggregateParams, AggregatingEntriesFunctionsAndTitles)
{
    open();
    form_->SetActivePage(true);
    add(true, {"Номер", "Номер", "Дата"});
    const auto rows = form_->Rows(TAggregateParamsForm::ltAggregating);
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        EXPECT_EQ(row.Function, afCount);
        EXPECT_FALSE(row.Distinct);
    }
    EXPECT_EQ(rows[0].Caption, QStringLiteral("Номер"));
    // An aggregated column is no longer offered for grouping, still for aggregating.
    EXPECT_FALSE(names(TAggregateParamsForm::ltToGroups).contains(QStringLiteral("Номер")));
    EXPECT_TRUE(names(TAggregateParamsForm::ltToAggregates).contains(QStringLiteral("Номер")));

    // Three functions for a date or a text, seven for a number, by the field's type.
    for (auto [row, items] : {std::pair{1, 7}, std::pair{3, 3}}) {
        setCurrent(TAggregateParamsForm::ltAggregating, row);
        form_->UpdateCalculationParams();
        EXPECT_EQ(form_->FunctionBox->count(), items) << row;
    }
    setCurrent(TAggregateParamsForm::ltAggregating, 1);
    form_->UpdateCalculationParams();
    form_->FunctionBox->setCurrentIndex(form_->FunctionBox->findText(QStringLiteral("Середнє")));
    form_->ColumnNameEdit->setText(QStringLiteral("  Середній номер  "));
    EXPECT_EQ(form_->Rows(TAggregateParamsForm::ltAggregating)[0].Function, afAverage);
    EXPECT_EQ(form_->Rows(TAggregateParamsForm::ltAggregating)[0].Caption, QStringLiteral("Середній номер"));
    // Typed key by key, a blank between words stays where it was typed.
    form_->ColumnNameEdit->clear();
    // The row's caption is trimmed while the clerk types. Were the trimmed text written back into
    // the edit, the blank after the first word would vanish as soon as it was typed, and the
    // result would be Останнядата.
    for (const QChar ch : QStringLiteral("Остання дата")) {
        QKeyEvent press(QEvent::KeyPress, ch == u' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(form_->ColumnNameEdit, &press);
    }
    EXPECT_EQ(form_->ColumnNameEdit->text(), QStringLiteral("Остання дата"));
    EXPECT_EQ(form_->Rows(TAggregateParamsForm::ltAggregating)[0].Caption, QStringLiteral("Остання дата"));
    // Deviation counts every value: its distinct flag is not offered.
    form_->FunctionBox->setCurrentIndex(afDeviation);
    EXPECT_FALSE(form_->DistinctBox->isEnabled());
    form_->FunctionBox->setCurrentIndex(afSum);
    EXPECT_TRUE(form_->DistinctBox->isEnabled());

    // Removing one of two entries of a column keeps it from the groups; removing the other
    // brings it back.
    select(TAggregateParamsForm::ltAggregating, {0});
    form_->RemoveFromAggregating();
    EXPECT_FALSE(names(TAggregateParamsForm::ltToGroups).contains(QStringLiteral("Номер")));
    // Row 0 is now the second Номер entry, the first one having gone.
    select(TAggregateParamsForm::ltAggregating, {0});
    form_->RemoveFromAggregating();
    EXPECT_TRUE(names(TAggregateParamsForm::ltToGroups).contains(QStringLiteral("Номер")));
    EXPECT_EQ(names(TAggregateParamsForm::ltAggregating), QStringList{"Дата"});
}

TEST_F(AggregateParams, SearchFiltersTheAvailableListByName)
{
    open();
    struct Case {
        const char* text;
        bool wildcard;
        const char* filter;
        QStringList shown;
    };
    // A lone % or blanks give no filter. Other text is put in upper case, the automatic wildcard
    // adds a % at the end, and a quote is doubled to stay inside the literal. So на finds names
    // that begin with it, %на also those that hold it further on, and дат without the wildcard
    // would need a name of just those three letters.
    const Case cases[] = {
        {"%", true, "", {"Журнал", "Стан", "Номер", "Сума", "Ціна", "Дата", "Назва"}},
        {"  ", true, "", {"Журнал", "Стан", "Номер", "Сума", "Ціна", "Дата", "Назва"}},
        {"дата", true, "UPPER(NAME) LIKE 'ДАТА%'", {"Дата"}},
        {"на", true, "UPPER(NAME) LIKE 'НА%'", {"Назва"}},
        {"%на", true, "UPPER(NAME) LIKE '%НА%'", {"Журнал", "Ціна", "Назва"}},
        {"дат", false, "UPPER(NAME) LIKE 'ДАТ'", {}},
        {"о'н", true, "UPPER(NAME) LIKE 'О''Н%'", {}},
    };
    // The setting outlives the test, so its old value is put back after the loop.
    const bool wildcard = GetAutoWildcard();
    for (const Case& c : cases) {
        SetAutoWildcard(c.wildcard);
        form_->GrpFindEdit->setText(QString::fromUtf8(c.text));
        form_->RefreshRecords(Variant(), nullptr, true);
        EXPECT_EQ(form_->FilterText(false), QString::fromUtf8(c.filter)) << c.text;
        EXPECT_EQ(names(TAggregateParamsForm::ltToGroups), c.shown) << c.text;
        EXPECT_EQ(form_->acAddToGrouping->isEnabled(), !c.shown.isEmpty()) << c.text;
    }
    SetAutoWildcard(wildcard);
    // Clearing only puts "%" into the edit; the list stays filtered until the next search.
    form_->ClearFilters();
    EXPECT_EQ(form_->GrpFindEdit->text(), QStringLiteral("%"));
    // The last case, о'н, matched nothing; a filter renewed by the clearing would show all seven
    // columns.
    EXPECT_TRUE(names(TAggregateParamsForm::ltToGroups).isEmpty());
}

TEST_F(AggregateParams, CommitRewritesTheListsAndCancelLeavesThem)
{
    // A column already in one list at the start is held back from the other page's offer: Номер
    // from the groups, Стан from the aggregates.
    grouping_ = {source_.state};
    aggregating_.push_back(Entry(source_.num, afSum, true, QStringLiteral("Разом")));
    open();
    EXPECT_EQ(names(TAggregateParamsForm::ltGrouping), QStringList{"Стан"});
    EXPECT_FALSE(names(TAggregateParamsForm::ltToGroups).contains(QStringLiteral("Номер")));
    EXPECT_FALSE(names(TAggregateParamsForm::ltToAggregates).contains(QStringLiteral("Стан")));
    add(false, {"Журнал"});
    select(TAggregateParamsForm::ltAggregating, {0});
    form_->RemoveFromAggregating();
    form_->acCancel->trigger();
    EXPECT_EQ(form_->ModalResult(), TAggregateParamsForm::mrCancel);
    // Both changes made in the dialog are dropped: Журнал was not added, and the removed entry is
    // still there.
    EXPECT_EQ(grouping_, (TGroupingColumns{source_.state}));
    ASSERT_EQ(aggregating_.size(), 1u);
    EXPECT_EQ(aggregating_[0]->Caption, QStringLiteral("Разом"));
    delete form_.data();

    open();
    add(false, {"Журнал"});
    form_->acCommit->trigger();
    EXPECT_EQ(form_->ModalResult(), TAggregateParamsForm::mrOk);
    EXPECT_EQ(grouping_, (TGroupingColumns{source_.state, source_.journal}));
    ASSERT_EQ(aggregating_.size(), 1u);
    EXPECT_EQ(aggregating_[0]->Column, source_.num);
    EXPECT_EQ(aggregating_[0]->Function, afSum);
    EXPECT_TRUE(aggregating_[0]->Distinct);
}

} // namespace

namespace {

// The lists and their buttons at the design size and at a size tall enough for the buttons to
// spread: the chosen lists are wider than the available ones, the aggregating buttons stand
// higher than their grouping twins, the move buttons beside the chosen list and all inside
// their box.
TEST_F(AggregateParams, ListsAndButtonsFollowTheWindowsSize)
{
    open();
    static_cast<QWidget*>(form_.data())->show();
    // The pixel values below hold at the design density only, so another scale stops the test
    // here.
    ASSERT_EQ(form_->ScaleValue(100), 100);
    struct Tops {
        int add, remove, moveUp, moveDown;
    };
    // From 615 to 700 the window gains 85 pixels and each list 42, so the chosen one stays 32
    // wider than the other. In the taller grouping box the gap from add to move down grows from 30
    // to 67, while move up and add stay 50 apart.
    const struct {
        QSize size;
        int available, chosen;
        Tops grouping, aggregating;
    } cases[] = {
        {{615, 412}, 241, 273, {131, 211, 81, 161}, {94, 174, 56, 118}},
        {{700, 560}, 283, 315, {172, 289, 122, 239}, {135, 252, 97, 196}},
    };
    // A button is known by the tooltip of its action, which has to be unique within the box. Null
    // when none has it, which the ASSERT below catches.
    const auto buttonOf = [](QWidget* box, QAction* action) {
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->toolTip() == action->toolTip())
                return b;
        return static_cast<QPushButton*>(nullptr);
    };
    int chosenRightMargin = -1;
    for (const auto& c : cases) {
        form_->resize(c.size);
        QApplication::processEvents();
        ASSERT_EQ(form_->size(), c.size);
        for (bool aggregating : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " aggregating "
                                            << aggregating);
            QWidget* box = aggregating ? form_->AggregatingGroupBox : form_->GroupingGroupBox;
            TDBExtGrid* available =
                form_->Grid(aggregating ? TAggregateParamsForm::ltToAggregates : TAggregateParamsForm::ltToGroups);
            TDBExtGrid* chosen =
                form_->Grid(aggregating ? TAggregateParamsForm::ltAggregating : TAggregateParamsForm::ltGrouping);
            const QRect chosenBox = chosen->parentWidget()->geometry();
            EXPECT_EQ(available->parentWidget()->width(), c.available);
            EXPECT_EQ(chosenBox.width(), c.chosen);
            // Taken in the first pass and compared in all four, so both boxes must leave the same
            // margin at both sizes.
            if (chosenRightMargin < 0)
                chosenRightMargin = box->width() - chosenBox.x() - chosenBox.width();
            EXPECT_EQ(box->width() - chosenBox.x() - chosenBox.width(), chosenRightMargin) << "right edge kept";
            const Tops& tops = aggregating ? c.aggregating : c.grouping;
            QPushButton* add = buttonOf(box, aggregating ? form_->acAddToAggregating : form_->acAddToGrouping);
            QPushButton* remove =
                buttonOf(box, aggregating ? form_->acRemoveFromAggregating : form_->acRemoveFromGrouping);
            QPushButton* up = buttonOf(box, aggregating ? form_->acAggMoveUp : form_->acGrpMoveUp);
            QPushButton* down = buttonOf(box, aggregating ? form_->acAggMoveDown : form_->acGrpMoveDown);
            ASSERT_TRUE(add && remove && up && down);
            EXPECT_EQ(add->y(), tops.add);
            EXPECT_EQ(remove->y(), tops.remove);
            EXPECT_EQ(up->y(), tops.moveUp);
            EXPECT_EQ(down->y(), tops.moveDown);
            const int availableRight = available->parentWidget()->geometry().right();
            // QRect::right() is x + width - 1, the last pixel covered, so the button may begin on
            // the very next one.
            EXPECT_GT(add->x(), availableRight);
            EXPECT_LT(add->geometry().right(), chosenBox.x());
            EXPECT_EQ(remove->x(), add->x());
            const int chosenGridRight = chosenBox.x() + chosen->x() + chosen->width();
            for (QPushButton* move : {up, down}) {
                EXPECT_EQ(move->x(), chosenGridRight + 8);
                EXPECT_LE(move->geometry().right(), box->width() - 4) << "inside the box";
            }
        }
    }
}

// The dialog has no help of its own: F1 opens no help there.
TEST_F(AggregateParams, F1OpensNoHelp)
{
    std::vector<int> topics;
    SetHelpHandler([&topics](int topic) { topics.push_back(topic); });
    open();
    static_cast<QWidget*>(form_.data())->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    QTest::keyClick(form_->ColumnNameEdit, Qt::Key_F1);
    QTest::keyClick(form_->Grid(TAggregateParamsForm::ltToGroups), Qt::Key_F1);
    EXPECT_TRUE(topics.empty());
    // The handler refers to the local vector, so it is taken off before that goes out of scope.
    SetHelpHandler({});
}

} // namespace
