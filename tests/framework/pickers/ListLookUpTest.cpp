// The list lookup and its window over a small handbook of cities: Enter in a lookup edit with
// several matches opens the list, a chosen row fills the edit, a reset of the window's
// settings reopens it with the default layout, the state check box, searching with and without
// auto refresh, clearing the filters, an empty search, the close box, sorting by a title click
// and the clamped text index.
#include "framework/pickers/CustomListLookUp.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/ListLookUpForm.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "CitiesHandbook.h"
#include "platform/IBQuery.h"
#include "support/FieldTexts.h"
#include "support/TempDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The lookup's window blocks in a modal loop, so a test queues what the user would do as steps in
// Script; InitForm starts the next step each time a window is about to appear. When Execute
// returns, the test checks the chosen key in city, the text of the edit and the lookup's window
// pointers. Other tests build the window without showing it and call it directly. In both cases
// the lookup has to outlive its window, and whatever the window reads while being built has to be
// set before.
const QString kLookUpPath = QStringLiteral("Software\\RzListLookUpTests\\Lookups\\Cities");

// Rows 4 and 5 are marked as not in use. A search for "Л" therefore finds Львів and Луцьк, and
// Лубни as well once inactive cities are included; "%" finds three cities or all five.
const QStringList kHandbook = {
    QStringLiteral("CREATE TABLE CITIES (ID INTEGER NOT NULL PRIMARY KEY, "
                   "NAME VARCHAR(60) CHARACTER SET UTF8, REGION VARCHAR(60) CHARACTER SET UTF8, "
                   "DONT_USE SMALLINT DEFAULT 0 NOT NULL)"),
    QStringLiteral("INSERT INTO CITIES VALUES (1, 'Київ', 'Київська', 0)"),
    QStringLiteral("INSERT INTO CITIES VALUES (2, 'Львів', 'Львівська', 0)"),
    QStringLiteral("INSERT INTO CITIES VALUES (3, 'Луцьк', 'Волинська', 0)"),
    QStringLiteral("INSERT INTO CITIES VALUES (4, 'Ужгород', 'Закарпатська', 1)"),
    QStringLiteral("INSERT INTO CITIES VALUES (5, 'Лубни', 'Полтавська', 1)"),
};

// The cities handbook as the application's lookups are written: SQL, three columns, copying.
// Each time its window is about to be shown it runs the next step of Script inside the
// window's modal loop; a window left open by a step is cancelled after a while so that a
// failing test ends.
class CitiesListLookUp : public TCustomListLookUp {
public:
    CitiesListLookUp(TDBExtForm* owner, TIBDatabase* database, TLookUpEdit* edit)
        : TCustomListLookUp(owner, database, edit, nullptr)
    {
        // The same key that a test fills in advance to play the part of settings saved earlier.
        SettingsPath = kLookUpPath;
        FormCaption = QStringLiteral("Міста");
        ListCaption = QStringLiteral("Перелік міст");
        StateFilterCaption = QStringLiteral("Показувати міста, що не використовуються");
        HasStateFilter = true;
    }

    // Step n belongs to the n-th showing, counted from 0, so a window reopened within one Execute
    // takes the next step. A showing without a step does nothing until the time limit cancels it.
    std::vector<std::function<void(TListLookUpForm*)>> Script;
    int Shown = 0;
    int Searches = 0;
    QStringList LastSQL;
    // Noted just before each showing, when a saved width has already been applied.
    QList<int> WidthsShown;

    QString GetSearchSQL() override
    {
        ++Searches;
        return citiestest::CitiesSearch(QStringLiteral("ID, NAME, REGION"), SearchText, IncludeInactive);
    }
    // Without a sort chosen in the window the rows are ordered by key, which gives the tests a
    // fixed order to compare with.
    QString GetOrderByText() override
    {
        const QString order = TCustomListLookUp::GetOrderByText();
        return order.isEmpty() ? QStringLiteral("ORDER BY ID") : order;
    }
    bool SelectRecord(TIBQuery* q) override { return citiestest::TakeCity(Data, q); }
    // The order matters to the sorting test: the region is column 2 there.
    void AddColumns(TListLookUpAddColumn add, TListLookUpForm* window) override
    {
        add(window, 120, QStringLiteral("Назва"), QStringLiteral("NAME"), QStringLiteral("Назва міста"), false);
        add(window, 40, QStringLiteral("Код"), QStringLiteral("ID"), QStringLiteral("Код міста"), true);
        add(window, 120, QStringLiteral("Область"), QStringLiteral("REGION"), QStringLiteral("Область"), true);
    }
    void InitForm(TListLookUpForm* window) override
    {
        // The number is taken before the counter goes up, so the first showing runs Script[0].
        const std::size_t step = std::size_t(Shown++);
        WidthsShown << window->width();
        // A step may close the window, and this pointer then becomes null and does not dangle for
        // the callbacks below.
        QPointer<TListLookUpForm> guarded = window;
        // The window is not shown yet at this point. The zero timer lets the step run once the
        // modal loop is turning.
        QTimer::singleShot(0, window, [this, step, guarded] {
            if (guarded && step < Script.size())
                Script[step](guarded);
        });
        // Only a window still visible is reported and cancelled, so a finished test is not
        // affected. Without this, a step that fails to close its window would block the run for
        // good.
        QTimer::singleShot(5000, window, [guarded] {
            if (guarded && guarded->isVisible()) {
                ADD_FAILURE() << "the window stayed open";
                guarded->acCancel->trigger();
            }
        });
    }
};

// The names the window's list shows, in order.
QStringList Names(TListLookUpForm* window)
{
    return testsupport::FieldTexts(window->DirectoryGrid->DataSet(), QStringLiteral("NAME"));
}

void ChooseRow(TListLookUpForm* window, int row)
{
    TDBExtGrid* grid = window->DirectoryGrid;
    // The model hands out rows in portions. The index of a row not yet fetched would be invalid
    // and nothing would become current.
    while (grid->model()->canFetchMore({}))
        grid->model()->fetchMore({});
    grid->setCurrentIndex(grid->model()->index(row, 0));
}

// sendEvent delivers the key directly, so the call returns only when its handling is over,
// including any modal window that the key opens.
void PressKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// The edit and its data come from the base fixture. Each test adds its own lookup over them.
class ListLookUpTest : public citiestest::CitiesEditFixture {
protected:
    ListLookUpTest() : CitiesEditFixture(kHandbook) {}

    // Held by the fixture so that it outlives the windows a test builds from it. Each make()
    // replaces it, and references from an earlier call then become invalid.
    std::unique_ptr<CitiesListLookUp> lookUp;

    // Ties the edit to city, so that the tests can read a choice as city.Key besides the text.
    void SetUp() override { name->SetData(&city); }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    CitiesListLookUp& make(const QString& typed, bool autoRefresh = false)
    {
        name->setText(typed);
        lookUp = NewDirectoryLookUp<CitiesListLookUp>(nullptr, &db.database(), name);
        // Set after creation, so the argument decides and not a stored choice. The delay is cut to
        // 20 ms, which makes a wait of 80 ms long enough to show that no refresh came.
        lookUp->Settings.AutoRefresh = autoRefresh;
        lookUp->Settings.AutoRefreshDelay = 20;
        return *lookUp;
    }
    // A window built for the lookup but not shown; the test frees it.
    std::unique_ptr<TListLookUpForm> window(CitiesListLookUp& owner)
    {
        // The lookup points to this window until it is destroyed, so the window has to go first;
        // the tests declare it after its lookup.
        return std::unique_ptr<TListLookUpForm>(CreateDBExtForm<TListLookUpForm>(&owner));
    }
};

TEST_F(ListLookUpTest, EnterWithSeveralMatchesShowsTheListAndTheChosenRowFillsTheEdit)
{
    QStringList seen;
    bool checkBoxShown = false;
    // The edit asks for a lookup only when it needs one, and the handler passes ownership through
    // made. The step is added before that, while the handler still holds the lookup.
    name->OnSelectData = [&](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& made) {
        auto lookUp = NewDirectoryLookUp<CitiesListLookUp>(nullptr, &db.database(), edit);
        lookUp->Script.push_back([&](TListLookUpForm* w) {
            seen = Names(w);
            checkBoxShown = !w->FilterCheckBox->isHidden();
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Міста"));
            EXPECT_EQ(w->ListBox->title(), QStringLiteral("Перелік міст"));
            EXPECT_EQ(w->FilterEdit->text(), QStringLiteral("Л"));
            EXPECT_TRUE(w->acSelect->isEnabled());
            // Row 1 of the two matches is Луцьк with key 3, the values checked at the end.
            ChooseRow(w, 1);
            PressKey(w->DirectoryGrid, Qt::Key_Return);
        });
        made = std::move(lookUp);
    };
    name->setText(QStringLiteral("Л"));
    // Blocks until the step has closed the window, so the locals filled by the step are ready on
    // the next line.
    PressKey(name, Qt::Key_Return);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Львів"), QStringLiteral("Луцьк")}));
    EXPECT_TRUE(checkBoxShown);
    EXPECT_EQ(city.Key, Variant(3));
    EXPECT_EQ(name->text(), QStringLiteral("Луцьк"));
}

TEST_F(ListLookUpTest, ResettingTheSettingsReopensTheWindowWithTheDefaultLayout)
{
    {
        // The inner block ends the registry object before the lookup reads the key.
        TWinRegistryController registry;
        ASSERT_TRUE(registry.OpenKey(kLookUpPath, true));
        registry.WriteInteger(QStringLiteral("ClientWidth"), 520);
    }
    CitiesListLookUp& l = make(QStringLiteral("Л"));
    // The first window only resets its settings. The second one comes from the same Execute call,
    // without the test asking for it.
    l.Script.push_back([](TListLookUpForm* w) { w->acResetSettings->trigger(); });
    l.Script.push_back([](TListLookUpForm* w) {
        // Both pointers must already lead to the new window and not to the one that was reset.
        EXPECT_EQ(w->LookUp()->LookUpForm, w);
        EXPECT_EQ(w->LookUp()->ListForm, w);
        ChooseRow(w, 0);
        w->acSelect->trigger();
    });
    EXPECT_TRUE(l.Execute(false));
    ASSERT_EQ(l.Shown, 2);
    EXPECT_EQ(l.WidthsShown[0], 520);
    // The default width is not fixed here; it only has to be below the 520 saved before the reset.
    EXPECT_LT(l.WidthsShown[1], 520);
    EXPECT_EQ(city.Key, Variant(2));
    EXPECT_EQ(l.ListForm, nullptr);
    EXPECT_EQ(l.LookUpForm, nullptr);
}

TEST_F(ListLookUpTest, HandbookWithoutStateHasNoCheckBoxAndAHigherList)
{
    CitiesListLookUp& withState = make(QStringLiteral("%"));
    auto stated = window(withState);
    CitiesListLookUp plain(nullptr, &db.database(), name);
    // Has to be set before the window is built, since the layout is checked without showing the
    // window.
    plain.HasStateFilter = false;
    auto stateless = window(plain);
    EXPECT_FALSE(stated->FilterCheckBox->isHidden());
    EXPECT_TRUE(stateless->FilterCheckBox->isHidden());
    // The list starts 20 scaled units higher and is taller by the same amount, so it takes the
    // check box's room and its lower edge stays.
    EXPECT_EQ(stateless->ListBox->height() - stated->ListBox->height(), stated->ScaleValue(20));
    EXPECT_EQ(stated->ListBox->y() - stateless->ListBox->y(), stated->ScaleValue(20));
    EXPECT_EQ(stateless->DirectoryGrid->height() - stated->DirectoryGrid->height(), stated->ScaleValue(20));
}

TEST_F(ListLookUpTest, AutoRefreshSelectsTheLastRemainingRecordAfterTheDelay)
{
    CitiesListLookUp& l = make(QStringLiteral("Л"), true);
    l.Script.push_back([](TListLookUpForm* w) {
        EXPECT_TRUE(w->acAutoRefresh->isChecked());
        // The cursor stands behind the one letter taken over from the edit, so further typing
        // continues it.
        EXPECT_EQ(w->FilterEdit->cursorPosition(), 1);
        w->FilterEdit->setText(QStringLiteral("Лу"));
        // Nothing in this step chooses a row or closes the window. The delayed search finds Луцьк
        // alone, and that single match is taken and ends Execute with true.
        w->FilterEdit->setText(QStringLiteral("Луц"));
    });
    EXPECT_TRUE(l.Execute(false));
    EXPECT_EQ(city.Key, Variant(3));
    EXPECT_EQ(name->text(), QStringLiteral("Луцьк"));
}

TEST_F(ListLookUpTest, WithoutAutoRefreshTypingWaitsForTheRefresh)
{
    CitiesListLookUp& l = make(QStringLiteral("Л"));
    QStringList before, waited, refreshed, cleared, afterClear;
    l.Script.push_back([&](TListLookUpForm* w) {
        before = Names(w);
        w->FilterEdit->setText(QStringLiteral("Луц"));
        // Four times the refresh delay, so an automatic search would have shown up by now.
        QTest::qWait(80);
        waited = Names(w);
        w->acRefreshRecords->trigger();
        refreshed = Names(w);
        // Clearing only resets the filter controls; the next refresh searches everything.
        w->FilterCheckBox->click();
        w->acClearFilters->trigger();
        EXPECT_EQ(w->FilterEdit->text(), QStringLiteral("%"));
        EXPECT_FALSE(w->FilterCheckBox->isChecked());
        QTest::qWait(80);
        cleared = Names(w);
        w->acRefreshRecords->trigger();
        afterClear = Names(w);
        w->acCancel->trigger();
    });
    // Execute stands first because it runs the script; the lists compared below are filled only by
    // then. A cancelled window must not both report success and leave a value.
    EXPECT_FALSE(l.Execute(false) && city.HasValue());
    EXPECT_EQ(before, (QStringList{QStringLiteral("Львів"), QStringLiteral("Луцьк")}));
    EXPECT_EQ(waited, before);
    EXPECT_EQ(refreshed, QStringList{QStringLiteral("Луцьк")});
    EXPECT_EQ(cleared, refreshed);
    // The three cities in use: the check box was ticked and then cleared again, so the inactive
    // ones stay out.
    EXPECT_EQ(afterClear.size(), 3);
}

TEST_F(ListLookUpTest, ClearingFiltersWithAutoRefreshSearchesAgainAfterTheDelay)
{
    CitiesListLookUp& l = make(QStringLiteral("Л"), true);
    QStringList cleared;
    l.Script.push_back([&](TListLookUpForm* w) {
        w->FilterCheckBox->click(); // three matches with Лубни: no single record is taken
        QTRY_COMPARE(Names(w).size(), 3);
        w->acClearFilters->trigger();
        EXPECT_FALSE(w->FilterCheckBox->isChecked());
        // The whole handbook in use, searched again without a refresh.
        const QStringList inUse{QStringLiteral("Київ"), QStringLiteral("Львів"), QStringLiteral("Луцьк")};
        // Both searches give three rows, first Львів, Луцьк and Лубни, then the cities in use. The
        // size alone would not show that the second search has run, so the names are compared.
        QTRY_COMPARE(Names(w), inUse);
        cleared = Names(w);
        w->acCancel->trigger();
    });
    l.Execute(false);
    EXPECT_EQ(cleared, (QStringList{QStringLiteral("Київ"), QStringLiteral("Львів"), QStringLiteral("Луцьк")}));
}

TEST_F(ListLookUpTest, EmptySearchCannotBeChosenAndTheCloseBoxChoosesNothing)
{
    CitiesListLookUp& l = make(QStringLiteral("Л"));
    TDBExtForm* held = nullptr;
    l.Script.push_back([&](TListLookUpForm* w) {
        w->FilterEdit->setText(QStringLiteral("Щ"));
        w->acRefreshRecords->trigger();
        EXPECT_FALSE(w->acSelect->isEnabled());
        // With no record to take, Enter must leave the window open, which the next line checks
        // before the close box is used.
        PressKey(w->DirectoryGrid, Qt::Key_Return);
        EXPECT_TRUE(w->isVisible());
        w->close();
    });
    // Closing without a choice answers 2, and no window is handed back through held.
    EXPECT_EQ(l.ShowLookUpForm(nullptr, held), 2);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(l.ListForm, nullptr);
    EXPECT_EQ(l.Shown, 1);
}

TEST_F(ListLookUpTest, TitleClickSortsTheSearchAndTheTextIndexIsClamped)
{
    CitiesListLookUp& l = make(QStringLiteral("Л"));
    // The limit is applied only while a window exists. Later, with the window built, 7 becomes 2
    // and -1 becomes 0.
    l.SetTextIndex(7);
    EXPECT_EQ(l.TextIndex, 7); // no window: stored as given
    auto w = window(l);
    EXPECT_EQ(Names(w.get()), (QStringList{QStringLiteral("Львів"), QStringLiteral("Луцьк")}));
    w->DirectoryGrid->TitleClick(2, false); // by region: Волинська first
    EXPECT_TRUE(l.GetOrderByText().startsWith(QStringLiteral("ORDER BY ")));
    // Ordered by region, Волинська precedes Львівська, so the two cities swap places. The new
    // search runs within the title click.
    EXPECT_EQ(Names(w.get()), (QStringList{QStringLiteral("Луцьк"), QStringLiteral("Львів")}));

    l.SetTextIndex(7);
    EXPECT_EQ(l.TextIndex, 2);
    l.SetTextIndex(-1);
    EXPECT_EQ(l.TextIndex, 0);
    w.reset();
    EXPECT_EQ(l.ListForm, nullptr);
    // The sort lived in the window, so without it the text falls back to the order by key.
    EXPECT_EQ(l.GetOrderByText(), QStringLiteral("ORDER BY ID"));
}

TEST_F(ListLookUpTest, AutoRefreshChoiceIsKeptForTheLookup)
{
    {
        CitiesListLookUp& l = make(QStringLiteral("Л"));
        l.Script.push_back([](TListLookUpForm* w) {
            // make() switched auto refresh off, so this turns it on. Cancelling the window right
            // after must not undo the choice.
            w->acAutoRefresh->trigger();
            w->acCancel->trigger();
        });
        l.Execute(false);
        EXPECT_TRUE(l.Settings.AutoRefresh);
        // The first lookup is destroyed, so the second can know the choice only from what was
        // stored.
        lookUp.reset();
    }
    // Created without make(), which would overwrite the stored choice with its own argument.
    auto again = NewDirectoryLookUp<CitiesListLookUp>(nullptr, &db.database(), name);
    auto w = window(*again);
    EXPECT_TRUE(w->acAutoRefresh->isChecked());
}

using ListLookUpForm = ListLookUpTest;

TEST_F(ListLookUpForm, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    CitiesListLookUp& l = make(QStringLiteral("%"));
    // The window searches while it is being built, so the flag has to be set before window() for
    // the inactive cities to appear.
    l.IncludeInactive = true;
    auto w = window(l);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    ChooseRow(w.get(), 1);
    w->EndAction();
    EXPECT_TRUE(w->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("ListLookUpForm.png"))));
}

} // namespace
