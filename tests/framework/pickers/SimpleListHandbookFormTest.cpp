// The simple list handbook window, tried through a small heir over a handbook of colours: the
// filter box and window layouts, the main buttons, the record actions following the list, the
// key handed over by the filters, counting, double click, failures and a window without a
// database.
#include "framework/pickers/SimpleListHandbookForm.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Dsqlservice.h"
#include "support/FieldTexts.h"
#include "support/TempDatabase.h"
#include "support/FormTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Drives a real list window over a temporary database and checks its geometry, its SQL and its
// actions. The ColorHandbook heir turns a Layout into the settings made in DefineColumns, lets the
// query run for real, and records record actions and closings instead of acting on them, so a test
// reads counters and lists afterwards. One database serves the whole suite, so a test that changes
// rows of COLORS has to put them back for the tests that follow. Windows are deleted at the end of
// a scope by Owned, or closed and then released by ProcessReleases.
constexpr std::int32_t kWindowCode = 0xF0FE;

// Deletes now what deleteLater has queued. Outside a running event loop such objects would
// otherwise stay alive into the next test.
void ProcessReleases() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// How the heir lays its window out in DefineColumns.
struct Layout {
    // The order of the fields matters: the tests fill this aggregate by position, as in {true,
    // false, true, false, arrange}.
    bool findEdit = true;
    bool stateBox = true;
    bool findButton = true;
    // Adds TDBFDuplicateRecord to the supported actions, which makes its menu item visible.
    bool duplicate = false;
    // Called last in DefineColumns, when the columns exist, so it can measure them before calling
    // ArrangeWindow. Left empty, it is skipped and the window keeps its default arrangement.
    std::function<void(TSimpleListHandbookForm*)> arrange;
};

// The handbook of colours: search by name, the state box shows the colours out of use too.
class ColorHandbook : public TSimpleListHandbookForm {
public:
    // The base constructor runs before layout_ is filled, so DefineColumns, which reads it, must
    // be called after construction; CreateDBExtForm takes care of that. The table name is a
    // parameter so that a test can point the same window at SHADES or at a table that does not
    // exist.
    ColorHandbook(TIBDatabase* database, Layout layout, TDBFormFilter* openParams = nullptr,
                  QString table = QStringLiteral("COLORS"), QWidget* owner = nullptr)
        : TSimpleListHandbookForm(owner, database, nullptr, -1, kWindowCode, false, openParams),
          layout_(std::move(layout))
    {
        setWindowTitle(QStringLiteral("Кольори"));
        // Counts runs of the other action, whether a double click or a direct trigger caused them.
        connect(acOther, &QAction::triggered, this, [this] { ++OtherRuns; });
        // The handbook's query, stated once.
        QueryDescription.SelectList = u"ID, NAME, STATE"_qs;
        // From is the one part of the description that varies between tests. The list, count and
        // refresh statements are all built from it.
        QueryDescription.From = table;
        QueryDescription.KeyField = u"ID"_qs;
        QueryDescription.OrderBy = u"ID"_qs;
        // The field the typed search text is compared with, ignoring case.
        QueryDescription.SearchField = u"NAME"_qs;
        // Joined to the WHERE clause while the state box is unchecked. Colour 4 has STATE 0, so it
        // is listed only once the box is checked.
        QueryDescription.InUseCondition = u"STATE = 1"_qs;
    }

    // Applies the layout switches first, then adds the columns, then runs the arrange hook. ID
    // becomes column 0 and NAME column 1, and the sorting test relies on that index.
    void DefineColumns() override
    {
        if (layout_.duplicate)
            SupportedActions.Add<TDBFDuplicateRecord>();
        ShowFindButton = layout_.findButton;
        SetShowFindEdit(layout_.findEdit);
        SetShowStateBox(layout_.stateBox);
        StateBox->setText(QStringLiteral("Показувати недіючі кольори"));
        acOther->setText(QStringLiteral("Відтінки"));
        AddColumn(60, QStringLiteral("Код"), QStringLiteral("ID"), QStringLiteral("Код кольору"), false);
        AddColumn(150, QStringLiteral("Колір"), QStringLiteral("NAME"), QStringLiteral("Назва кольору"), true);
        if (layout_.arrange)
            layout_.arrange(this);
    }

    // Goes up with each QueryData call, with or without a full rebuild, so a test can tell whether
    // a click led to a requery.
    int Queries = 0;
    int OtherRuns = 0;
    int Closings = 0;
    // Classes of the record actions in the order they ran. Comparing the whole list also catches
    // an action that ran twice.
    QList<TDBActionClass> RecordActions;

    // Counts first and then calls the base, so the count includes a query that fails.
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override
    {
        ++Queries;
        TSimpleListHandbookForm::QueryData(filters, key, sender, rebuild);
    }
    // Replaces the editing or deleting of a record by a note of which action was asked for, so no
    // test opens a dialog or changes a row this way.
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*) override { RecordActions << actionClass; }
    void FormClosing() override { ++Closings; }

    // The names the list shows, in order.
    QStringList Names() const { return testsupport::FieldTexts(ListQuery()->Query(), QStringLiteral("NAME")); }
    // Brings the actions up to date before reading the flag. Without UpdateAll the answer could be
    // the state left from before the last change of the list.
    bool Offers(QAction* action)
    {
        TDBFCustomAction::UpdateAll();
        return action->isEnabled();
    }

private:
    Layout layout_;
};

// Each test builds its own window, but the database and its rows carry over from one test to the
// next.
class SimpleListHandbookForm : public ::testing::Test {
protected:
    // Four of the five colours are in use and colour 4 is not, which gives the counts 4 and 5 used
    // below. Three names begin with Б (1, 2 and 4), and only one begins with Бл. SHADES has the
    // same columns but starts empty, for the test of an empty list.
    static void SetUpTestSuite()
    {
        db = new testsupport::TempDatabase({
            QStringLiteral("CREATE TABLE COLORS (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40), STATE SMALLINT)"),
            QStringLiteral("CREATE TABLE SHADES (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40), STATE SMALLINT)"),
            QStringLiteral("INSERT INTO COLORS VALUES (1, 'Білий', 1)"),
            QStringLiteral("INSERT INTO COLORS VALUES (2, 'Блакитний', 1)"),
            QStringLiteral("INSERT INTO COLORS VALUES (3, 'Жовтий', 1)"),
            QStringLiteral("INSERT INTO COLORS VALUES (4, 'Бурий', 0)"),
            QStringLiteral("INSERT INTO COLORS VALUES (5, 'Зелений', 1)"),
        });
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    // Windows released with deleteLater go away here, before the next test starts and while the
    // shared database still exists.
    void TearDown() override { ProcessReleases(); }

    // Returns a window the caller must dispose of: wrap it in Owned, or close it and run
    // ProcessReleases. The opening parameters are passed as a pointer and stay with the caller.
    static ColorHandbook* Make(Layout layout = {}, TDBFormFilter* params = nullptr,
                               const QString& table = QStringLiteral("COLORS"))
    {
        return CreateDBExtForm<ColorHandbook>(&db->database(), std::move(layout), params, table);
    }

    static testsupport::TempDatabase* db;
};

testsupport::TempDatabase* SimpleListHandbookForm::db = nullptr;

// Deletes the window when the scope ends, also when an ASSERT leaves the test early. It is not for
// a window the test closes, because closing queues the window's own deletion and the two would
// collide.
struct Owned {
    explicit Owned(ColorHandbook* f) : form(f) {}
    ~Owned() { delete form; }
    ColorHandbook* operator->() const { return form; }
    ColorHandbook* form;
};

// ---- Layout -----------------------------------------------------------------------------------

TEST_F(SimpleListHandbookForm, FilterBoxFollowsTheSearchEditAndTheStateBox)
{
    // Sizes are in design pixels and are passed through ScaleValue before comparing, so the table
    // holds at other display scales too.
    struct Case {
        const char* name;
        bool findEdit, stateBox, findButton;
        int boxHeight;      // 0: no filter box
        int findEditWidth;  // design pixels, when shown
        int stateTop;       // design pixels, when shown
    };
    // The filter box is 52 high with one control and 70 with both. A state box alone sits at 16 +
    // (26 - 17) / 2 = 20, as the division drops the half. Without the find button the edit widens
    // from 322 to 388 - 51 + 26 = 363.
    const Case cases[] = {
        {"neither", false, false, true, 0, 0, 0},
        {"search edit only", true, false, true, 52, 322, 0},
        {"both", true, true, true, 70, 322, 46},
        {"state box only", false, true, true, 52, 0, 16 + (26 - 17) / 2},
        {"no find button", true, true, false, 70, 388 - 51 + 26, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Owned form(Make({c.findEdit, c.stateBox, c.findButton, false, {}}));
        // The bottom edge stays at 77 + 78 = 155 while the top moves. With a 70 high filter box
        // the list starts at 4 + 70 + 3 = 77 and is 78 high; with 52 it starts at 59 and is 96
        // high; without the box it starts at 4 and is 151 high.
        const int listBottom = form->ScaleValue(77 + 78);
        EXPECT_EQ(form->ListBox->y() + form->ListBox->height(), listBottom) << "the list box keeps its bottom";
        if (!c.boxHeight) {
            EXPECT_FALSE(form->FilterBox->isVisibleTo(form.form));
            EXPECT_EQ(form->ListBox->y(), form->ScaleValue(4));
            continue;
        }
        EXPECT_TRUE(form->FilterBox->isVisibleTo(form.form));
        EXPECT_EQ(form->FilterBox->height(), form->ScaleValue(c.boxHeight));
        EXPECT_EQ(form->ListBox->y(), form->ScaleValue(4 + c.boxHeight + 3));
        EXPECT_EQ(form->FindLabel->isVisibleTo(form.form), c.findEdit);
        EXPECT_EQ(form->FindButton->isVisibleTo(form.form), c.findButton);
        // The button carries its action only while it is shown; a hidden one has no default
        // action.
        EXPECT_EQ(form->FindButton->defaultAction() != nullptr, c.findButton);
        if (c.findEdit) {
            EXPECT_EQ(form->FindEdit->width(), form->ScaleValue(c.findEditWidth));
        }
        if (c.stateBox) {
            EXPECT_EQ(form->StateBox->y(), form->ScaleValue(c.stateTop));
            // Beside an edit of 322 the state box is 322 + 41 = 363 wide, and beside the widened
            // edit 363 + 41 = 404. Alone it is 363 wide, which the zero width in the table
            // selects.
            EXPECT_EQ(form->StateBox->width(), form->ScaleValue(c.findEditWidth ? c.findEditWidth + 41 : 363));
        }
    }
}

TEST_F(SimpleListHandbookForm, ArrangeWindowWithVerticalButtons)
{
    // The first two arguments are the height and the width wanted for the grid, in that order. The
    // third puts the buttons in a column and the fourth shows the other button.
    Owned form(Make({true, false, true, false, [](TSimpleListHandbookForm* f) { f->ArrangeWindow(20, 20, true, false, true); }}));
    const auto S = [&](int v) { return form->ScaleValue(v); };
    // A small grid asked for: the window keeps the size of the button column.
    EXPECT_EQ(form->ClientHeight(), S(4 * (26 + 10) - 10 + 17));
    // A grid of 20 by 20 asks for less than the buttons need, so the lower bounds apply: a height
    // of 4 * 36 - 10 + 17 = 151 and a width of 230.
    EXPECT_EQ(form->ClientWidth(), S(230));
    // What the button column leaves for the list: 230 - 10 - 86 - 16 = 118 design pixels.
    EXPECT_EQ(form->ListBox->width(), S(230 - 10 - 86 - 16));
    EXPECT_EQ(form->ListBox->y() + form->ListBox->height(), form->ClientHeight() - form->ListBox->x());
    EXPECT_EQ(form->FilterBox->width(), form->ListBox->width());
    EXPECT_FALSE(form->OtherButton->isVisibleTo(form.form));
    EXPECT_FALSE(form->piOther->isVisible());
    const int left = S(10) + form->ListBox->x() + form->ListBox->width();
    int top = S(10);
    // The button tops fall at 10, 46, 82 and 118 design pixels. The other button is left out, so
    // Delete moves up into the place after Edit instead of leaving a gap.
    for (QPushButton* b : {form->AddButton, form->EditButton, form->DeleteButton, form->CloseButton}) {
        EXPECT_EQ(b->geometry(), QRect(left, top, form->EditButton->width(), S(26))) << b->objectName().toStdString();
        top += S(26) + S(10);
    }
    EXPECT_TRUE(form->VerticalButtons);

    // A large grid: the window grows until the grid has the size asked.
    Owned big(Make({true, false, true, false, [](TSimpleListHandbookForm* f) { f->ArrangeWindow(300, 400, true, true, true); }}));
    // The size asked for is that of the grid's contents, so the frame on both sides is added to
    // it, and the width also gets room for a vertical scroll bar.
    const int edge = big->ListGrid->frameWidth();
    const int scroll = big->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, big->ListGrid);
    EXPECT_EQ(big->ListGrid->width(), big->ScaleValue(400) + scroll + 2 * edge);
    EXPECT_EQ(big->ListGrid->height(), big->ScaleValue(300) + 2 * edge);
    EXPECT_TRUE(big->OtherButton->isVisibleTo(big.form));
    // Shown, the other button stands between Edit and Delete and pushes Delete down by its own
    // height and a gap of 10.
    EXPECT_EQ(big->OtherButton->y(), big->EditButton->y() + big->EditButton->height() + big->ScaleValue(10));
    EXPECT_EQ(big->DeleteButton->y(), big->OtherButton->y() + big->OtherButton->height() + big->ScaleValue(10));
}

TEST_F(SimpleListHandbookForm, ArrangeWindowWithHorizontalButtonsClosesUpTheRow)
{
    Owned form(Make({true, true, true, false, [](TSimpleListHandbookForm* f) { f->ArrangeWindow(20, 20, false, false, true); }}));
    const auto S = [&](int v) { return form->ScaleValue(v); };
    // The row is checked from Close leftwards, since hiding the other button must leave no hole.
    // Delete lies 85 design pixels left of Close, Edit 96 further and Add another 85, so Add
    // starts 266 left of Close.
    const int close = form->CloseButton->x();
    EXPECT_EQ(form->DeleteButton->x(), close - S(10) - S(75));
    EXPECT_EQ(form->EditButton->x(), form->DeleteButton->x() - S(10) - S(86));
    EXPECT_EQ(form->AddButton->x(), form->EditButton->x() - S(10) - S(75));
    EXPECT_FALSE(form->OtherButton->isVisibleTo(form.form));
    // The list box is as wide as the button row.
    EXPECT_EQ(form->ListBox->width(), form->CloseButton->x() + form->CloseButton->width() - 2 - form->AddButton->x());
    // The list box starts one pixel after Add and is two pixels narrower than the row, so it also
    // ends one pixel before the right edge of Close. These pixels are not scaled.
    EXPECT_EQ(form->AddButton->x(), form->ListBox->x() - 1);
}

TEST_F(SimpleListHandbookForm, MainButtonsToggledTwiceLeaveTheWindowAsItWas)
{
    // The two arrangements give the buttons' space back in different directions, so the round trip
    // is tried for both.
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        Owned form(Make({true, true, true, false,
                         [vertical](TSimpleListHandbookForm* f) { f->ArrangeWindow(150, 300, vertical, true, true); }}));
        const QSize size = form->size();
        const QRect list = form->ListBox->geometry();
        // Refreshes the action's enabled and checked flags, which the two assertions below then
        // read. A trigger on a disabled action would do nothing and the test would prove little.
        form->acMainButtonsState->Update();
        ASSERT_TRUE(form->acMainButtonsState->isEnabled());
        ASSERT_TRUE(form->acMainButtonsState->isChecked());
        form->acMainButtonsState->trigger();
        EXPECT_FALSE(form->MainButtonsShown);
        EXPECT_FALSE(form->AddButton->isVisibleTo(form.form));
        EXPECT_FALSE(form->CloseButton->isVisibleTo(form.form));
        EXPECT_NE(form->size(), size);
        form->acMainButtonsState->trigger();
        EXPECT_TRUE(form->MainButtonsShown);
        // The size must come back exactly. A rounding error in hiding or showing would add up with
        // repeated toggling.
        EXPECT_EQ(form->size(), size);
        EXPECT_EQ(form->ListBox->geometry(), list);
        for (QPushButton* b : {form->AddButton, form->EditButton, form->OtherButton, form->DeleteButton, form->CloseButton})
            EXPECT_TRUE(b->isVisibleTo(form.form)) << b->objectName().toStdString();
    }
}

// ---- Data -------------------------------------------------------------------------------------

TEST_F(SimpleListHandbookForm, MainButtonsOfAnMdiChildToggleThroughItsFrame)
{
    // Declared before the window, which it owns, and still alive when the closed window is
    // released at the end of the test.
    formtest::MdiHost host;
    host.show();
    ColorHandbook* form = CreateDBExtForm<ColorHandbook>(
        &db->database(),
        Layout{true, true, true, false, [](TSimpleListHandbookForm* f) { f->ArrangeWindow(150, 300, false, true, true); }},
        nullptr, u"COLORS"_qs, &host);
    ASSERT_NE(form->MdiSubWindow(), nullptr);
    form->show();
    const QSize frame = form->MdiSubWindow()->size();
    const QSize client = form->size();
    form->SetShowMainButtons(false);
    // The frame and the window inside it shrink by the same 36 design pixels, so the space around
    // the window does not change. If only one of them were resized, the two would drift apart.
    EXPECT_EQ(form->MdiSubWindow()->height(), frame.height() - form->ScaleValue(36));
    EXPECT_EQ(form->height(), client.height() - form->ScaleValue(36));
    form->SetShowMainButtons(true);
    EXPECT_EQ(form->MdiSubWindow()->size(), frame);
    EXPECT_EQ(form->size(), client);
    // Closing queues the deletion, and ProcessReleases carries it out while the host still exists.
    // That is why the window is held by a plain pointer and not by Owned.
    form->close();
    ProcessReleases();
}

TEST_F(SimpleListHandbookForm, ListsTheHandbookThroughTheHeirsQuery)
{
    Owned form(Make());
    EXPECT_EQ(form->Queries, 1) << "the first query runs at creation";
    // Colour 4 is missing because the state box starts unchecked. The order is that of ID, not of
    // the name.
    EXPECT_EQ(form->Names(), (QStringList{u"Білий"_qs, u"Блакитний"_qs, u"Жовтий"_qs, u"Зелений"_qs}));
    EXPECT_EQ(form->GetCurrentRecordId(), 1);
    // Browsing and changing go through two transactions: the list reads in one of its own, and
    // WorkQuery has one that may write.
    EXPECT_TRUE(form->ListQuery()->Query()->Transaction()->Params().contains(u"read"_qs));
    EXPECT_TRUE(form->WorkQuery->Transaction()->Params().contains(u"write"_qs));

    // Typing and checking the box query nothing by themselves; the refresh below takes both into
    // the filters. The lower case text finds Блакитний, while Білий and Бурий do not begin with
    // it.
    form->FindEdit->setText(u"бл"_qs);
    form->StateBox->setChecked(true);
    form->acRefreshRecords->trigger();
    EXPECT_EQ(form->Names(), QStringList{u"Блакитний"_qs});
    auto* filter = dynamic_cast<TDBSimpleHBFilter*>(form->Filters);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->SearchMask, u"бл"_qs);
    EXPECT_TRUE(filter->StateFlag);

    // Clearing the filters brings the search text and the box back.
    form->acClearFilters->Update();
    form->acClearFilters->trigger();
    // A lone % stands for no search text: the statement then has no condition on NAME.
    EXPECT_EQ(form->FindEdit->text(), u"%"_qs);
    EXPECT_FALSE(form->StateBox->isChecked());
}

TEST_F(SimpleListHandbookForm, ListCountAndRefreshStatementsComeFromTheOneDescription)
{
    Owned form(Make());
    // Joins the lines of a statement with spaces, so the comparison does not depend on how the
    // text is split into lines.
    const auto text = [](QStringList& sql) { return sql.join(u' '); };
    struct Case {
        QString search;
        bool state;
        QString where;
    };
    // The four cases cover each condition alone, both together and none, where the word WHERE must
    // vanish as well.
    const Case cases[] = {
        {u"%"_qs, false, u" WHERE STATE = 1"_qs},
        {u"%"_qs, true, QString()},
        {u"бл"_qs, true, u" WHERE (UPPER(NAME) STARTING WITH UPPER('бл') AND UPPER(NAME) LIKE UPPER('бл%'))"_qs},
        {u"бл"_qs, false,
         u" WHERE (UPPER(NAME) STARTING WITH UPPER('бл') AND UPPER(NAME) LIKE UPPER('бл%')) AND STATE = 1"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search.toStdString() + (c.state ? " with the unused" : ""));
        form->FindEdit->setText(c.search);
        form->StateBox->setChecked(c.state);
        // An empty key with a full rebuild makes the form read the edit and the box again and
        // write a new statement.
        form->RefreshRecords(Variant(), nullptr, true);
        TIBQuery* list = form->ListQuery()->Query();
        EXPECT_EQ(text(list->SQL()), u"SELECT ID, NAME, STATE FROM COLORS"_qs + c.where + u" ORDER BY ID"_qs);
        // The refresh statement selects by key alone, without the filter, so a row that no longer
        // matches the search can still be read again.
        EXPECT_EQ(text(list->RefreshSQL()), u"SELECT ID, NAME, STATE FROM COLORS WHERE ID=:ID"_qs);
        TDBFRecordsCount count;
        form->DoLocalReportAction(count.ActionClass(), &count);
        // The count uses the same WHERE as the list and drops ORDER BY, so the number agrees with
        // the rows shown. WorkQuery keeps its text after the count has run.
        EXPECT_EQ(text(form->WorkQuery->Query()->SQL()), u"SELECT COUNT(*) AS RESULT FROM COLORS"_qs + c.where);
    }

    // Sorted by a grid column, the list takes the grid's order; the count and the refresh keep
    // none.
    TDBExtGridColumn* name = form->ListGrid->Columns()[1];
    // Stands in for a click on the column title. The marker on NAME replaces the ORDER BY ID of
    // the description with NAME DESC at the next rebuild. The search text and the unchecked box
    // are still those of the last case above.
    name->Title.SortMarker = smDownEh;
    form->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(text(form->ListQuery()->Query()->SQL()),
              u"SELECT ID, NAME, STATE FROM COLORS WHERE (UPPER(NAME) STARTING WITH UPPER('бл') AND "
              u"UPPER(NAME) LIKE UPPER('бл%')) AND STATE = 1 ORDER BY NAME DESC"_qs);
    EXPECT_EQ(text(form->ListQuery()->Query()->RefreshSQL()), u"SELECT ID, NAME, STATE FROM COLORS WHERE ID=:ID"_qs);

    // The key and the statement of the current record come from the same description.
    form->FindEdit->setText(u"%"_qs);
    // Makes record 3 current. GetBaseSQL then writes that key into its statement as a value,
    // unlike the refresh statement, which has a parameter.
    form->RefreshRecords(Variant(3), nullptr, true);
    QString key, record;
    form->GetKeyFieldName(key);
    form->GetBaseSQL(record);
    EXPECT_EQ(key, u"ID"_qs);
    EXPECT_EQ(form->ListGrid->RecordIdFieldName, u"ID"_qs);
    EXPECT_EQ(record, u"SELECT * FROM COLORS WHERE ID=3"_qs);
}

TEST_F(SimpleListHandbookForm, RecordActionsFollowAnEmptyOrFilledList)
{
    // The table is shared by the suite, so the test makes sure it starts empty.
    db->execute(u"DELETE FROM SHADES"_qs);
    for (bool duplicate : {false, true}) {
        SCOPED_TRACE(duplicate ? "with duplicating" : "without duplicating");
        Owned form(Make({true, true, true, duplicate, {}}, nullptr, u"SHADES"_qs));
        EXPECT_EQ(form->piDuplicateRecord->isVisible(), duplicate);
        // Adding needs no current row, so it is offered on an empty list. Editing, deleting and
        // duplicating each need one, and duplicating is refused here even where it is supported.
        EXPECT_TRUE(form->Offers(form->acAddRecord));
        EXPECT_FALSE(form->Offers(form->acEditRecord));
        EXPECT_FALSE(form->Offers(form->acDeleteRecord));
        EXPECT_FALSE(form->Offers(form->acDuplicateRecord));
        EXPECT_FALSE(form->EditButton->isEnabled());

        db->execute(u"INSERT INTO SHADES VALUES (1, 'Бежевий', 1)"_qs);
        // The window does not see the inserted row until a rebuild; after it the first row is
        // current and the actions become available.
        form->RefreshRecords(Variant(), nullptr, true);
        EXPECT_TRUE(form->Offers(form->acEditRecord));
        EXPECT_TRUE(form->Offers(form->acDeleteRecord));
        EXPECT_EQ(form->Offers(form->acDuplicateRecord), duplicate);
        EXPECT_TRUE(form->EditButton->isEnabled());
        form->acEditRecord->trigger();
        EXPECT_EQ(form->RecordActions, QList<TDBActionClass>{TDBActionClass(typeid(TDBFEditRecord))});
        // Empties the table again for the second pass, which must start without rows and inserts
        // the same key 1.
        db->execute(u"DELETE FROM SHADES"_qs);
    }
}

TEST_F(SimpleListHandbookForm, KeyOfTheFiltersIsLocatedOnceAndConsumed)
{
    // Declared before the window, so the parameters outlive it.
    TDBSimpleHBFilter params(nullptr, false);
    params.Key = Variant(3);
    Owned form(Make({}, &params));
    EXPECT_EQ(form->GetCurrentRecordId(), 3) << "the key of the opening parameters";
    // The key is cleared once it has been used. Left in place, it would pull each later refresh
    // back to record 3.
    EXPECT_TRUE(form->Filters->Key.IsEmpty());
    form->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(form->GetCurrentRecordId(), 1) << "the next requery starts at the first row";

    // A key given by the caller; a key not in the list leaves the first row.
    form->RefreshRecords(Variant(5), nullptr, true);
    EXPECT_EQ(form->GetCurrentRecordId(), 5);
    // Colour 4 exists but is not in use, so it is not in the list. A key that is not found is no
    // error: the first row becomes current.
    form->RefreshRecords(Variant(4), nullptr, true);
    EXPECT_EQ(form->GetCurrentRecordId(), 1);
}

TEST_F(SimpleListHandbookForm, RequeryWithKeyRereadsOnlyTheCurrentRow)
{
    Owned form(Make());
    // Puts the list on record 2. The refresh further down passes the same key, which is the case
    // where one row is enough.
    form->RefreshRecords(Variant(2), nullptr, true);
    ASSERT_EQ(form->GetCurrentRecordId(), 2);
    ASSERT_EQ(form->Names().size(), 4); // every row fetched
    db->execute(u"UPDATE COLORS SET NAME = 'Синій' WHERE ID = 2"_qs);
    db->execute(u"INSERT INTO COLORS VALUES (6, 'Червоний', 1)"_qs);
    // Without a rebuild the current row alone is read again. The new name of record 2 shows up,
    // but the inserted record 6 does not.
    form->RefreshRecords(Variant(2), nullptr, false);
    EXPECT_EQ(form->ListQuery()->Query()->FieldByName(u"NAME"_qs).AsString(), u"Синій"_qs);
    EXPECT_EQ(form->Names().size(), 4) << "no new rows without a full requery";
    form->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(form->Names().size(), 5);
    // Puts the colours back as the suite created them, since later tests count on five rows and
    // their names.
    db->execute(u"UPDATE COLORS SET NAME = 'Блакитний' WHERE ID = 2"_qs);
    db->execute(u"DELETE FROM COLORS WHERE ID = 6"_qs);
}

TEST_F(SimpleListHandbookForm, CountsTheRowsOfTheCurrentFilter)
{
    Owned form(Make());
    struct Case {
        QString search;
        bool state;
        QString message;
    };
    // The letter б with the unused included finds Білий, Блакитний and Бурий, hence 3. In the last
    // case the typed quote stays part of the search text, which no name begins with, hence 0.
    const Case cases[] = {
        {u"%"_qs, false, u"Кількість записів: 4"_qs},
        {u"%"_qs, true, u"Кількість записів: 5"_qs},
        {u"б"_qs, true, u"Кількість записів: 3"_qs},
        {u"ж'; DELETE FROM COLORS; --"_qs, true, u"Кількість записів: 0"_qs},
    };
    for (const Case& c : cases) {
        form->FindEdit->setText(c.search);
        form->StateBox->setChecked(c.state);
        TDBFRecordsCount count;
        // No refresh comes before the count, so it has to read the edit and the box itself rather
        // than the filters of the last query.
        form->DoLocalReportAction(count.ActionClass(), &count);
        EXPECT_EQ(count.MessageText(), c.message) << c.search.toStdString();
        EXPECT_TRUE(count.MessageReady());
        EXPECT_EQ(count.MessageOwner(), form.form);
        EXPECT_FALSE(form->WorkQuery->Transaction()->Active()) << "committed after counting";
    }
    // The state box is still checked from the last case, so an untouched table gives all five
    // colours.
    form->FindEdit->setText(u"%"_qs);
    form->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(form->Names().size(), 5) << "typed search text changes no statement";
}

TEST_F(SimpleListHandbookForm, DoubleClickEditsOrWithCtrlRunsTheOtherAction)
{
    Owned form(Make({true, true, true, false, [](TSimpleListHandbookForm* f) { f->ArrangeWindow(150, 300, false, true, true); }}));
    // The handler is first called directly with the modifiers, which checks the choice between the
    // two actions without a mouse or a visible window.
    form->ListGridDblClick(Qt::NoModifier);
    form->ListGridDblClick(Qt::ControlModifier);
    // One entry after two calls: the call with Ctrl ran the other action in place of editing, not
    // in addition to it.
    EXPECT_EQ(form->RecordActions, QList<TDBActionClass>{TDBActionClass(typeid(TDBFEditRecord))});
    EXPECT_EQ(form->OtherRuns, 1);

    // A real double click on a row.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.form));
    // visualRect gives viewport coordinates, so the click below must go to the viewport and not to
    // the grid itself.
    const QRect cell = form->ListGrid->visualRect(form->ListGrid->model()->index(0, 0));
    QTest::mouseDClick(form->ListGrid->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
    EXPECT_EQ(form->OtherRuns, 2);
    // Ctrl is let go: the application would keep it held for the tests that follow.
    QTest::keyRelease(form->ListGrid->viewport(), Qt::Key_Control);

    // Without the other button Ctrl changes nothing.
    Owned plain(Make({true, true, true, false, [](TSimpleListHandbookForm* f) { f->ArrangeWindow(150, 300, false, false, true); }}));
    plain->ListGridDblClick(Qt::ControlModifier);
    EXPECT_EQ(plain->OtherRuns, 0);
    // With the other button hidden its action is out of reach too, and Ctrl with a double click
    // edits the record as usual.
    EXPECT_EQ(plain->RecordActions.size(), 1);
}

TEST_F(SimpleListHandbookForm, FindButtonRefreshesAfterAnyActionWithTheMainButtonsHidden)
{
    Owned form(Make());
    form->SetShowMainButtons(false);
    form->BeginAction();
    // While an action runs the button is unbound from its action, so a click has nothing to start.
    EXPECT_EQ(form->FindButton->defaultAction(), nullptr);
    const int before = form->Queries;
    form->FindButton->click();
    EXPECT_EQ(form->Queries, before) << "no action while another one runs";
    form->EndAction();
    // EndAction binds the controls again, but it must not bring back the main buttons the user has
    // hidden.
    EXPECT_FALSE(form->AddButton->isVisibleTo(form.form));
    form->FindButton->click();
    EXPECT_EQ(form->Queries, before + 1);
    // QToolButton takes over the text of its default action whenever one is set, so binding it
    // again must leave the caption empty as before.
    EXPECT_TRUE(form->FindButton->text().isEmpty());

    // With the buttons shown they are bound again after the action.
    form->SetShowMainButtons(true);
    // Brings Add into its enabled state first. Otherwise the click during the action could fail
    // for the wrong reason.
    TDBFCustomAction::UpdateAll();
    form->BeginAction();
    form->AddButton->click();
    EXPECT_TRUE(form->RecordActions.isEmpty());
    form->EndAction();
    form->AddButton->click();
    EXPECT_EQ(form->RecordActions, QList<TDBActionClass>{TDBActionClass(typeid(TDBFAddRecord))});
}

TEST_F(SimpleListHandbookForm, FailedQueryGoesToTheErrorHandlerAndLeavesAnEmptyList)
{
    // The initial values differ from the ones expected, so the checks cannot pass unless the
    // handler was really called.
    struct Seen {
        int calls = 0;
        std::int32_t code = 0;
        bool show = true;
    } seen;
    // The handler is global, so it is saved here and put back at the end for the tests that
    // follow.
    const TDatabaseErrorEvent saved = DatabaseErrorHandler;
    DatabaseErrorHandler = [&seen](const EIBError&, std::int32_t code, QObject*, const TDatabaseErrorRaiseProc&,
                                   bool show) {
        ++seen.calls;
        seen.code = code;
        seen.show = show;
        return false;
    };
    {
        // The query of a missing table fails while the window is being created. The inner scope
        // deletes the window before the handler is restored, so whatever it reports on the way out
        // still arrives here.
        Owned form(Make({}, nullptr, u"NO_SUCH_TABLE"_qs));
        EXPECT_EQ(seen.calls, 1);
        // The code given to the constructor comes back with the error, which lets the handler tell
        // which window failed.
        EXPECT_EQ(seen.code, kWindowCode);
        EXPECT_FALSE(seen.show) << "the window is not visible yet";
        EXPECT_FALSE(form->ListQuery()->Query()->Active());
        EXPECT_FALSE(form->ListQuery()->Transaction()->Active()) << "rolled back";
        EXPECT_FALSE(form->Offers(form->acEditRecord));
        EXPECT_FALSE(form->Offers(form->acDeleteRecord));
        // Zero means that there is no current record.
        EXPECT_EQ(form->GetCurrentRecordId(), 0);
    }
    DatabaseErrorHandler = saved;
}

TEST_F(SimpleListHandbookForm, WithoutDatabaseNothingIsQueried)
{
    Owned form(CreateDBExtForm<ColorHandbook>(nullptr, Layout{}));
    EXPECT_EQ(form->ListQuery(), nullptr);
    EXPECT_EQ(form->WorkQuery, nullptr);
    EXPECT_EQ(form->GetCurrentRecordId(), 0);
    // The filters do not depend on a database and are created anyway, so code that reads them
    // needs no check for this case.
    EXPECT_NE(dynamic_cast<TDBSimpleHBFilter*>(form->Filters), nullptr);
    EXPECT_FALSE(form->Offers(form->acEditRecord));
    TDBFRecordsCount count;
    form->DoLocalReportAction(count.ActionClass(), &count);
    // The action is marked as answered even though nothing was counted, so whoever waits for the
    // message is not kept waiting.
    EXPECT_TRUE(count.MessageReady()) << "answered, without a number";
    EXPECT_TRUE(count.MessageText().isEmpty());
}

TEST_F(SimpleListHandbookForm, ClosingRunsFormClosingAndPopupShowsExportOnlyWithAnExporter)
{
    // A plain pointer, since the window is closed at the end of the test and released by
    // ProcessReleases.
    ColorHandbook* form = Make();
    // The visibility of the menu items is worked out each time the menu opens, so the call is
    // repeated after the exporter is set.
    form->PopupMenuPopup();
    EXPECT_FALSE(form->piDataExport->isVisible());
    form->ListGrid->OnDataExport = [](QObject*) {};
    form->PopupMenuPopup();
    EXPECT_TRUE(form->piDataExport->isVisible());
    EXPECT_FALSE(form->piRecordActionsList->isVisible());

    form->show();
    form->acClose->trigger();
    // Read before ProcessReleases, while the closed window still exists.
    EXPECT_EQ(form->Closings, 1);
    ProcessReleases();
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the window is saved as a
// picture, to look at its layout and Ukrainian captions.
TEST_F(SimpleListHandbookForm, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    for (bool vertical : {false, true}) {
        // The grid is made as wide as its columns. GetColumnsWidth can be asked here because the
        // hook runs after the columns are added.
        Owned form(Make({true, true, true, false, [vertical](TSimpleListHandbookForm* f) {
                             f->ArrangeWindow(140, f->GetColumnsWidth(false), vertical, true, true);
                         }}));
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.form));
        // Lets the window finish painting before it is grabbed.
        QTest::qWait(50);
        const QString name = vertical ? u"SimpleListHandbookFormVertical.png"_qs : u"SimpleListHandbookForm.png"_qs;
        EXPECT_TRUE(form->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name)));
    }
}

} // namespace
