// The two-list selection dialog: moves by action, double click and drop, the search text as its
// filter, the result at closing, what it stores, and its layout rules. The dialog is tried
// through a small heir over a handbook table of colours, as a real selector would use it.
#include "framework/pickers/LineMultiSelectorForm.h"

#include "SelectorFormPictures.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtSortManager.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Helpservice.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Dsqlservice.h"
#include "support/FieldTexts.h"
#include "support/TempDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The tests drive a dialog whose whole result is one list of chosen keys: the move overrides
// change that list, QueryData rebuilds both visible lists from it by SQL, and a test reads the
// outcome from the names shown. The database is shared by the suite and only read by the tests,
// while the closings and the forms still to be deleted belong to a single test. A dialog that
// closes frees itself by a deferred deletion, so it must be handed to released() before TearDown
// deletes whatever is left. Modal windows block the caller, so whatever answers them is put on a
// timer beforehand.
void ProcessReleases() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A copy of how one dialog closed, because the dialog itself is gone by the time a test looks.
// Chosen stays empty unless the result was mrOk.
struct Closing {
    std::int32_t Result;
    TCloseAction Action;
    QStringList Chosen;
};

// A selector of colours by their keys: the chosen keys live in the dialog until it closes.
class ColorSelector : public TLineMultiSelectorForm {
public:
    // Virtual calls made while the base constructor runs do not reach the overrides below, and
    // closings_ and path_ are not set yet. The first query, which Queries already counts when
    // make() returns, therefore has to come after this constructor.
    ColorSelector(TIBDatabase* database, std::vector<Closing>* closings, const QString& settingsPath = {})
        : TLineMultiSelectorForm(nullptr, database, nullptr, -1), closings_(closings), path_(settingsPath)
    {
        setWindowTitle(QStringLiteral("Кольори"));
        // Rows travel between the two lists and both queries select the same ID and NAME, so the
        // lists get the same record key and the same column.
        for (TDBExtGrid* list : {PossibleValuesList, SelectedValuesList}) {
            list->RecordIdFieldName = QStringLiteral("ID");
            // The width of 150 is given unscaled and comes out as ScaleValue(150). The closing
            // false makes a column that the user cannot hide; the search test checks both.
            AddGridColumn(list, QStringLiteral("Колір"), QStringLiteral("NAME"), QStringLiteral("Назва кольору"), 150,
                          false);
        }
        FilterCheckBox->setText(QStringLiteral("Показувати недіючі"));
    }

    // Keys as text, in the order they were moved and not in the order shown: after moving 3 and
    // then 1 it holds "3", "1" while the list shows 1, 3. It gets no duplicates from the moves,
    // since chosen keys are left out of the list they are taken from.
    QStringList Chosen;
    // Counts the runs of QueryData, so that a test can show that a disabled move did not even
    // query again.
    int Queries = 0;

    // Ignores its arguments: the state comes from Chosen and the search edit alone. Only the
    // possible values are filtered by the search text, so a chosen colour stays visible when it
    // does not match.
    void QueryData(TDBFormFilter*, const Variant&, QObject*, bool) override
    {
        ++Queries;
        const QString list = Chosen.join(u',');
        TIBQuery* possible = PossibleValuesList->DataSet();
        TIBQuery* selected = SelectedValuesList->DataSet();
        possible->Close();
        selected->Close();
        // With keys 3 and 1 chosen the condition begins with "ID NOT IN (3,1) AND". With none
        // chosen the term is dropped, because an empty IN list is not valid SQL. The keys come
        // from an integer column and need no quotes.
        possible->SetSQLText(u"SELECT ID, NAME FROM COLORS WHERE "_qs
                             + (list.isEmpty() ? QString() : u"ID NOT IN ("_qs + list + u") AND "_qs)
                             + MakeLikeCondition(u"NAME"_qs, FindEdit->text()) + u" ORDER BY ID"_qs);
        // With nothing chosen "1=0" keeps the statement valid and returns no rows, so the query
        // can still be opened and asked whether it is empty.
        selected->SetSQLText(u"SELECT ID, NAME FROM COLORS WHERE "_qs
                             + (list.isEmpty() ? u"1=0"_qs : u"ID IN ("_qs + list + u")"_qs) + u" ORDER BY ID"_qs);
        possible->Open();
        selected->Open();
        // The moves are enabled from the fresh results, so this has to follow both Open calls. A
        // move is possible only while its source list has rows, and the double click and drop
        // checks below depend on that.
        acMoveToRight->setEnabled(!possible->IsEmpty());
        acMoveAllToRight->setEnabled(!possible->IsEmpty());
        acMoveToLeft->setEnabled(!selected->IsEmpty());
        acMoveAllToLeft->setEnabled(!selected->IsEmpty());
    }
    QString GetSettingsPath(bool) override { return path_; }

    // The four overrides change only Chosen. The lists catch up when QueryData runs again, which
    // the tests observe directly after triggering a move.
    void SelectChosen() override { Chosen << keys(PossibleValuesList, false); }
    // Takes the rows of the open query, hence only the colours that match the last search and not
    // the whole table.
    void SelectAll() override { Chosen << keys(PossibleValuesList, true); }
    void DeselectChosen() override
    {
        // The keys are collected before the loop starts, so changing Chosen does not disturb the
        // iteration.
        for (const QString& key : keys(SelectedValuesList, false))
            Chosen.removeAll(key);
    }
    void DeselectAll() override { Chosen.clear(); }
    // Records the close action as it was passed in and leaves it unchanged. Keys that were moved
    // before a cancel are not reported: any result but mrOk stores an empty list.
    void CloseSelector(QObject* sender, TCloseAction& action) override
    {
        EXPECT_EQ(sender, this);
        if (closings_)
            closings_->push_back({ModalResult(), action, ModalResult() == mrOk ? Chosen : QStringList()});
    }

    // The names a list shows, in order.
    static QStringList names(TDBExtGrid* list) { return testsupport::FieldTexts(list->DataSet(), QStringLiteral("NAME")); }

private:
    // Turns rows into keys: all rows, or the selected ones, or the current record when nothing is
    // selected. An empty query gives an empty list, so a move from it changes nothing.
    static QStringList keys(TDBExtGrid* list, bool all)
    {
        TIBQuery* query = list->DataSet();
        // FetchedCount covers only what has been read so far; without fetching the rest first,
        // moving all could leave rows behind.
        query->FetchAll();
        QList<int> rows = list->SelectedRows();
        if (all) {
            rows.clear();
            for (int row = 0; row < query->FetchedCount(); ++row)
                rows << row;
        } else if (rows.isEmpty() && !query->IsEmpty()) {
            // RecNo counts from 1 and rows from 0: on the third record of the full table RecNo is
            // 3, the row is 2 and the key is "3".
            rows << query->RecNo() - 1; // the list's current record
        }
        QStringList result;
        const int field = query->FieldByName(QStringLiteral("ID")).Index();
        for (int row : rows)
            result << query->RowField(row, field).AsString();
        return result;
    }

    // Not owned, and may be null. The vector belongs to the fixture and has to outlive the form,
    // which writes to it on closing.
    std::vector<Closing>* closings_;
    QString path_;
};

// The static database lives for the whole suite, while closings and open start empty for each test
// because the fixture is built anew.
class LineMultiSelectorForm : public ::testing::Test {
protected:
    // The keys run from 1 without gaps, so in the unfiltered list row n holds key n + 1. Exactly
    // two names begin with "Б" and one with "Ж", which the search test counts on.
    static void SetUpTestSuite()
    {
        db = new testsupport::TempDatabase({
            QStringLiteral("CREATE TABLE COLORS (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40))"),
            QStringLiteral("INSERT INTO COLORS VALUES (1, 'Білий')"),
            QStringLiteral("INSERT INTO COLORS VALUES (2, 'Блакитний')"),
            QStringLiteral("INSERT INTO COLORS VALUES (3, 'Жовтий')"),
            QStringLiteral("INSERT INTO COLORS VALUES (4, 'Зелений')"),
            QStringLiteral("INSERT INTO COLORS VALUES (5, 'Червоний')"),
        });
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    // Forms are deleted here while the closings vector still exists. One that has already freed
    // itself must no longer be in open, or it would be deleted twice.
    void TearDown() override
    {
        for (ColorSelector* form : open)
            delete form;
        ProcessReleases();
    }

    // Registers the form for TearDown, so a test that ends early leaks nothing. The first query
    // has already run when the form is returned.
    ColorSelector* make(const QString& settingsPath = {})
    {
        auto* form = CreateDBExtForm<ColorSelector>(&db->database(), &closings, settingsPath);
        open.push_back(form);
        return form;
    }
    // Lets the dialog free itself after closing; it is then no longer the test's to delete.
    void released(ColorSelector* form)
    {
        // Only the pointer value is compared. The form leaves the vector before the posted
        // deletion is delivered, so no dangling pointer stays behind.
        std::erase(open, form);
        ProcessReleases();
    }
    // The list's rows fetched into the view, as showing it does once the event loop runs.
    static void fetchRows(TDBExtGrid* list) { selectortest::FetchAllRows(list); }
    // Row counts from 0 within the list as it is now shown, so the same number can mean another
    // colour after a move.
    static void choose(TDBExtGrid* list, int row)
    {
        fetchRows(list);
        list->selectRow(row);
    }
    // visualRect answers in viewport coordinates, so the click has to be sent to the list's
    // viewport and not to the list.
    static QPoint rowPoint(TDBExtGrid* list, int row)
    {
        fetchRows(list);
        return list->visualRect(list->model()->index(row, 0)).center();
    }

    static testsupport::TempDatabase* db;
    std::vector<Closing> closings;
    std::vector<ColorSelector*> open;
};

testsupport::TempDatabase* LineMultiSelectorForm::db = nullptr;

// In key order, the order both queries ask for, so it can be compared with either list when that
// list holds everything.
const QStringList kAll = {"Білий", "Блакитний", "Жовтий", "Зелений", "Червоний"};

} // namespace

TEST_F(LineMultiSelectorForm, AGridCommandRunsOnceOnTheListOfItsMenuOrFocus)
{
    ColorSelector* f = make();
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    // Every sort manager that comes up is counted and closed.
    int opened = 0;
    // trigger() does not return while the manager is shown modally, so the answer has to come from
    // a timer running inside the manager's own event loop.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&opened] {
        auto* manager = qobject_cast<TSortManagerForm*>(QApplication::activeModalWidget());
        // The timer may tick again before the manager has closed. The property marks a window
        // already counted, so opened counts windows and not ticks.
        if (manager && !manager->property("rzAnswered").toBool()) {
            manager->setProperty("rzAnswered", true);
            ++opened;
            // Closing is put off to the next turn of the loop, with the manager as context, so the
            // call is dropped if the manager has gone by then.
            QTimer::singleShot(0, manager, [manager] { manager->close(); });
        }
    });
    answer.start(5);

    f->SelectedValuesList->setFocus();
    f->acSortManager->Update(); // as the framework's update pass does
    ASSERT_TRUE(f->acSortManager->isEnabled());
    f->acSortManager->trigger();
    EXPECT_EQ(opened, 1) << "one manager for one command";
    // With no list bound to it the command takes the focused one, and running it must not leave a
    // binding behind.
    EXPECT_EQ(f->acSortManager->Grid(), nullptr);

    // From a list's menu the command acts on that list, whatever has the focus.
    f->FindEdit->setFocus();
    PopupGridMenu(f->LeftPopupMenu, f->PossibleValuesList, {f->acSort, f->acVisible, f->acColManager, f->acSortManager},
                  f->mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(f->acSortManager->Grid(), f->PossibleValuesList);
    EXPECT_TRUE(f->acSortManager->isEnabled());
    // The menu is hidden before the command runs, so the binding to the list has to outlast the
    // menu.
    f->LeftPopupMenu->hide();
    f->acSortManager->trigger();
    EXPECT_EQ(opened, 2);
    // Lets the event loop turn before the check, so the binding may be released by a posted event
    // and not necessarily within trigger().
    QTest::qWait(20);
    EXPECT_EQ(f->acSortManager->Grid(), nullptr) << "afterwards the commands follow the focus again";
}

// The keys move like this: 3 by the action, 1 by the double click, 3 back by the drop, then
// everything right and everything left again. Each stage starts from the rows the previous one
// left.
TEST_F(LineMultiSelectorForm, ValuesMoveByActionsDoubleClicksAndDrops)
{
    ColorSelector* f = make();
    f->show();
    // The first query runs at creation; only adding is possible with nothing chosen.
    EXPECT_EQ(ColorSelector::names(f->PossibleValuesList), kAll);
    EXPECT_TRUE(f->acMoveToRight->isEnabled());
    EXPECT_FALSE(f->acMoveToLeft->isEnabled());
    // The first argument is the widget dropped on and the second the list dragged from. With
    // nothing chosen there is nothing to drag back, so the drop is refused.
    EXPECT_FALSE(f->AcceptsDrop(f->PossibleValuesList, f->SelectedValuesList));

    choose(f->PossibleValuesList, 2);
    f->acMoveToRight->trigger();
    EXPECT_EQ(ColorSelector::names(f->SelectedValuesList), QStringList{"Жовтий"});
    EXPECT_EQ(ColorSelector::names(f->PossibleValuesList).size(), 4);

    // A double click on a list moves its row across; a drop is taken only from the other list.
    QTest::mouseDClick(f->PossibleValuesList->viewport(), Qt::LeftButton, {}, rowPoint(f->PossibleValuesList, 0));
    EXPECT_EQ(ColorSelector::names(f->SelectedValuesList), (QStringList{"Білий", "Жовтий"}));
    EXPECT_TRUE(f->AcceptsDrop(f->PossibleValuesList, f->SelectedValuesList));
    EXPECT_TRUE(f->AcceptsDrop(f->SelectedValuesList, f->PossibleValuesList));
    EXPECT_FALSE(f->AcceptsDrop(f->SelectedValuesList, f->SelectedValuesList));
    EXPECT_FALSE(f->AcceptsDrop(f->PossibleValuesList, f->FindEdit));
    // The selected list shows keys 1 and 3, so row 1 is key 3, and dropping it back leaves "Білий"
    // alone.
    choose(f->SelectedValuesList, 1);
    f->DropOn(f->PossibleValuesList, f->SelectedValuesList);
    EXPECT_EQ(ColorSelector::names(f->SelectedValuesList), QStringList{"Білий"});

    f->acMoveAllToRight->trigger();
    EXPECT_EQ(ColorSelector::names(f->SelectedValuesList), kAll);
    EXPECT_FALSE(f->acMoveToRight->isEnabled());
    EXPECT_FALSE(f->acMoveAllToRight->isEnabled());
    // Disabled moves ignore keys, double clicks and drops: nothing is queried again.
    const int queries = f->Queries;
    // The list is empty and has no row to aim at, so a fixed point inside the viewport is clicked.
    QTest::mouseDClick(f->PossibleValuesList->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    f->DropOn(f->SelectedValuesList, f->PossibleValuesList);
    f->acMoveToRight->trigger();
    EXPECT_EQ(f->Queries, queries);
    EXPECT_FALSE(f->AcceptsDrop(f->SelectedValuesList, f->PossibleValuesList));

    f->acMoveAllToLeft->trigger();
    EXPECT_EQ(ColorSelector::names(f->PossibleValuesList), kAll);
    EXPECT_TRUE(ColorSelector::names(f->SelectedValuesList).isEmpty());

    // The speed buttons show images only once an action is over.
    f->EndAction();
    for (QToolButton* button : {f->FindButton, f->ClearButton, f->MoveToRightBtn, f->MoveAllToRightBtn,
                                f->MoveToLeftBtn, f->MoveAllToLeftBtn}) {
        EXPECT_TRUE(button->text().isEmpty());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
}

TEST_F(LineMultiSelectorForm, SearchTextIsTheWindowsFilter)
{
    ColorSelector* f = make();
    // Columns that heirs add are scaled, titled and kept visible.
    TDBExtGridColumn* column = f->PossibleValuesList->Columns()[0];
    EXPECT_EQ(column->FieldName, "NAME");
    EXPECT_EQ(column->Title.Hint, "Назва кольору");
    EXPECT_EQ(column->Width(), f->ScaleValue(150));
    EXPECT_FALSE(column->CanBeHide());

    // Typed without a wildcard, the letter still finds both names that begin with it.
    f->FindEdit->setText(QStringLiteral("Б"));
    EXPECT_TRUE(f->acDBFRefreshRecords->Execute());
    EXPECT_EQ(ColorSelector::names(f->PossibleValuesList), (QStringList{"Білий", "Блакитний"}));
    auto* filter = dynamic_cast<TLineMultiSelectorForm::TLocalFilter*>(f->Filters);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->SearchText, "Б");

    // Clearing puts "%" back into the edit; the lists wait for the next search.
    f->ClearFilters();
    EXPECT_EQ(f->FindEdit->text(), "%");
    EXPECT_EQ(ColorSelector::names(f->PossibleValuesList).size(), 2);

    // Opening parameters: a search filter sets the text and searches; any other filter takes
    // the inherited path and leaves the text alone.
    TLineMultiSelectorForm::TLocalFilter params(nullptr, false);
    params.SearchText = QStringLiteral("Ж%");
    // No refresh follows this call: setting the parameters has to run the search by itself.
    f->SetOpenParams(&params);
    EXPECT_EQ(f->FindEdit->text(), "Ж%");
    EXPECT_EQ(ColorSelector::names(f->PossibleValuesList), QStringList{"Жовтий"});
    TDBFormFilter other(nullptr, false);
    other.Key = Variant(7);
    f->SetOpenParams(&other);
    EXPECT_EQ(f->FindEdit->text(), "Ж%");
    EXPECT_EQ(f->Filters->Key.ToInt(), 7);

    params.Clear(0, false);
    EXPECT_EQ(params.SearchText, "%");
}

TEST_F(LineMultiSelectorForm, ResultIsTakenAtClosingAndTheDialogFreesItself)
{
    // Shown modally, the dialog answers how it was closed.
    ColorSelector* accepted = make();
    choose(accepted->PossibleValuesList, 1);
    accepted->acMoveToRight->trigger();
    // Queued before Execute, which blocks until the dialog closes; the commit then runs inside the
    // modal loop.
    QTimer::singleShot(0, accepted, [accepted] { accepted->acCommit->trigger(); });
    EXPECT_EQ(accepted->Execute(), TLineMultiSelectorForm::mrOk);
    released(accepted);

    ColorSelector* cancelled = make();
    cancelled->acMoveAllToRight->trigger();
    cancelled->acCancel->trigger();
    released(cancelled);

    ColorSelector* closed = make();
    closed->close();
    released(closed);

    ASSERT_EQ(closings.size(), 3u);
    EXPECT_EQ(closings[0].Result, TLineMultiSelectorForm::mrOk);
    // Row 1 of the full list is key 2, reported as text.
    EXPECT_EQ(closings[0].Chosen, QStringList{"2"});
    for (const Closing& c : closings)
        EXPECT_EQ(c.Action, caFree);
    // The cancel action and a plain close give the same result, so a caller cannot tell them
    // apart.
    EXPECT_EQ(closings[1].Result, TLineMultiSelectorForm::mrCancel);
    EXPECT_EQ(closings[2].Result, TLineMultiSelectorForm::mrCancel);
}

TEST_F(LineMultiSelectorForm, StoresOnlyItsSizeAndTheListsLayout)
{
    testsupport::TempRegistry hives;
    // The defaults are global and read when a form is created, so they are put back directly after
    // make() and later tests do not see the changes.
    const TDBExtFormSettings saved = DefaultFormSettings;
    DefaultFormSettings.SetDefaults();
    DefaultFormSettings.SaveExtendedFilters = true;
    // Both switches are off here and yet must be on in the form, which shows that the dialog sets
    // them itself whatever the defaults say.
    DefaultFormSettings.AutoCentering = false;
    DefaultFormSettings.AutoDataQuery = false;
    const QString path = QStringLiteral("Software\\RzLineSelector\\Colors");
    ColorSelector* f = make(path);
    DefaultFormSettings = saved;

    EXPECT_TRUE(f->Settings.AutoCentering);
    EXPECT_TRUE(f->Settings.AutoDataQuery);
    EXPECT_EQ(f->Queries, 1);
    // Removing the three permitted flags must leave nothing. The check forbids any other flag but
    // does not require these three to be set.
    EXPECT_EQ(f->GetSaveFlags() & ~(sfSize | sfGridColumns | sfGridSorting), 0);
    // Gives the dialog a filter that could be stored, so that the missing "Filters" key below
    // means something.
    f->FindEdit->setText(QStringLiteral("Ч"));
    f->close();
    released(f);

    TWinRegistryController store;
    ASSERT_TRUE(store.OpenKey(path, false));
    EXPECT_TRUE(store.ValueExists("ClientWidth"));
    EXPECT_TRUE(store.ValueExists("ClientHeight"));
    for (const char* name : {"Left", "Top", "ShowMainButtons"})
        EXPECT_FALSE(store.ValueExists(name)) << name;
    EXPECT_FALSE(store.KeyExists("Filters"));
}

TEST_F(LineMultiSelectorForm, ListsShareTheWidthAndKeepTheirMinimum)
{
    ColorSelector* f = make();
    if (f->ScaleValue(100) != 100)
        GTEST_SKIP() << "the layout figures are given at 96 dots per inch";
    // The form is never shown in this test, so the layout step is called by hand after each change
    // of width.
    const auto layOut = [f](int width) {
        TControlAnchors::Resize(f, width, f->height());
        f->FormResize();
    };
    for (int width : {494, 495, 640, 701}) {
        layOut(width);
        const int available = width - 82;
        ASSERT_EQ(f->AvailableWidth(), available);
        // Width 494 leaves 412, split into 206 and 206; width 495 leaves 413, split into 207 and
        // 206.
        const int left = (available + 1) / 2; // an odd width gives the left list the larger half
        EXPECT_EQ(f->LeftSelectionBox->width(), left) << width;
        EXPECT_EQ(f->RightSelectionBox->width(), available - left) << width;
        // Both outer margins stay equal, and the move buttons stand in the gap between.
        EXPECT_EQ(f->MainSelectionBox->width() - (f->RightSelectionBox->x() + f->RightSelectionBox->width()),
                  f->LeftSelectionBox->x());
        EXPECT_EQ(f->MoveToRightBtn->x(), f->LeftSelectionBox->x() + left + 10);
        EXPECT_EQ(f->MoveAllToLeftBtn->x(), f->MoveToRightBtn->x());
        // Rounded up: a list 191 wide asks for 286.5 and gets an edit of 287.
        EXPECT_EQ(f->FindEdit->width(), int(std::ceil(1.5 * f->PossibleValuesList->width())));
    }

    // Narrower than both minimum widths and the gap between them is refused.
    const int frame = f->Width() - f->ClientWidth();
    // FormCanResize takes the outer width, so the frame is added to the client width. A client
    // width of 434 is the least accepted and 433 is refused.
    EXPECT_TRUE(f->FormCanResize(82 + 352 + frame));
    EXPECT_FALSE(f->FormCanResize(82 + 351 + frame));
    // This resizes without asking FormCanResize. An even split of 300 - 82 would give 109 each, so
    // the layout itself has to hold the minimum widths.
    layOut(300);
    EXPECT_GE(f->LeftSelectionBox->width(), 166);
    EXPECT_GE(f->RightSelectionBox->width(), 176);
}

TEST_F(LineMultiSelectorForm, HelpButtonAndFilterCheckBoxMoveTheirNeighbours)
{
    ColorSelector* f = make();
    if (f->ScaleValue(100) != 100)
        GTEST_SKIP() << "the layout figures are given at 96 dots per inch";
    f->FormResize();
    const int ok = f->OkButton->x(), cancel = f->CancelButton->x(), properties = f->PropertiesButton->x();
    const int d = 10 + f->HelpButton->width();
    // Called twice on purpose of the check below: a repeated call must change nothing, or the
    // buttons would end up 2 * d to the right.
    f->SetShowHelpButton(false);
    f->SetShowHelpButton(false);
    // isHidden reports an explicit hide. isVisible would be false for each control here, because
    // the form itself is not shown.
    EXPECT_TRUE(f->HelpButton->isHidden());
    EXPECT_EQ(f->OkButton->x(), ok + d);
    EXPECT_EQ(f->CancelButton->x(), cancel + d);
    EXPECT_EQ(f->PropertiesButton->x(), properties + d);
    f->SetShowHelpButton(true);
    f->SetShowHelpButton(true);
    EXPECT_EQ(f->OkButton->x(), ok);
    EXPECT_FALSE(f->HelpButton->isHidden());
    EXPECT_TRUE(f->PropertiesButton->isHidden()) << "its action is hidden";

    // With the check box the lists start under it; the move buttons follow the lists' height.
    struct Tops {
        // The tops are kept in the order right, all right, left, all left, which the expected
        // vectors follow.
        int listTop, listHeight, tops[4];
    };
    const auto read = [f] {
        return Tops{f->LeftSelectionBox->y(), f->PossibleValuesList->height(),
                    {f->MoveToRightBtn->y(), f->MoveAllToRightBtn->y(), f->MoveToLeftBtn->y(), f->MoveAllToLeftBtn->y()}};
    };
    const Tops shown = read();
    EXPECT_EQ(shown.listHeight, 239);
    EXPECT_EQ(std::vector<int>(shown.tops, shown.tops + 4), (std::vector<int>{127, 157, 228, 258}));
    f->SetShowFilterCheckBox(false);
    // The button tops are read after a layout pass. The last two checks of the test do without
    // one, so the lists' top and height must follow the switch at once.
    f->FormResize();
    const Tops hidden = read();
    EXPECT_TRUE(f->FilterCheckBox->isHidden());
    EXPECT_EQ(hidden.listTop, shown.listTop - 21);
    EXPECT_EQ(hidden.listHeight, shown.listHeight + 21);
    EXPECT_EQ(f->RightSelectionBox->y(), hidden.listTop);
    EXPECT_EQ(f->SelectedValuesList->height(), hidden.listHeight);
    // The list begins 21 higher and is 21 taller, so its lower edge stays. The upper pair moves
    // down by 8 and the lower pair up by 13, while the buttons within a pair remain 30 apart.
    EXPECT_EQ(std::vector<int>(hidden.tops, hidden.tops + 4), (std::vector<int>{135, 165, 215, 245}));
    f->SetShowFilterCheckBox(true);
    EXPECT_EQ(f->LeftSelectionBox->y(), shown.listTop);
    EXPECT_EQ(f->PossibleValuesList->height(), shown.listHeight);
}

TEST_F(LineMultiSelectorForm, Screenshot)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    ColorSelector* f = make();
    choose(f->PossibleValuesList, 2);
    f->acMoveToRight->trigger();
    // Key 3 has left the list, which now holds 1, 2, 4 and 5, so row 3 is key 5.
    choose(f->PossibleValuesList, 3);
    f->acMoveToRight->trigger();
    selectortest::ShootSelectorForm(f, QStringLiteral("LineMultiSelectorForm.png"));
}

// Hiding the help button leaves F1 its help.
TEST_F(LineMultiSelectorForm, F1OpensTheHelpWhenItsButtonIsHidden)
{
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        QList<int> topics;
        // The handler is global and refers to a local list, so it is taken away again before the
        // list goes out of scope at the end of the pass.
        SetHelpHandler([&topics](int topic) { topics << topic; });
        ColorSelector* form = make();
        form->HelpContext = 7;
        form->SetShowHelpButton(shown);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        EXPECT_EQ(form->HelpButton->isVisibleTo(form), shown);
        QWidget* focused = QApplication::focusWidget();
        // The key goes to the focused widget, as a real one would, and has to find its way up to
        // the form. The topic must arrive exactly once.
        QTest::keyClick(focused ? focused : form, Qt::Key_F1);
        SetHelpHandler({});
        EXPECT_EQ(topics, QList<int>{7});
    }
}
