// The directory lookup over a small handbook of cities: the only match is taken, records not in
// use are searched when nothing else matches, text that matches nothing opens the whole
// handbook, the window's answers, the key while the window is open, database errors, and the
// lookup options with the per-lookup auto refresh kept in the registry.
#include "framework/pickers/DirectoryLookUp.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "CitiesHandbook.h"
#include "support/ModalAnswerer.h"
#include "support/TempDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Runs lookups against a temporary database of cities, with the lookup window replaced by a
// scripted answer. Text goes in through the name edit or through a bare request. Execute then
// searches, and the tests follow its path from the list of searches, the number of window shows
// and the key left in the city. Two edits are bound to that one city, so a change of the value, or
// the lack of one, shows in both. The last two tests leave the cities aside and check how the
// options pass between the global default, one lookup and a temporary registry.
const QString kLookUpPath = QStringLiteral("Software\\RzLookUpTests\\Lookups\\Cities");

// The names are picked for their prefixes: "Ужг" finds just record 4, which is not in use; "Лу"
// finds 3 in use and 5 not in use; "Л" finds 2 and 3 in use. Changing a name or a state changes
// which path several tests take.
const QStringList kHandbook = {
    QStringLiteral("CREATE TABLE CITIES (ID INTEGER NOT NULL PRIMARY KEY, "
                   "NAME VARCHAR(60) CHARACTER SET UTF8, DONT_USE SMALLINT DEFAULT 0 NOT NULL)"),
    QStringLiteral("INSERT INTO CITIES VALUES (1, 'Київ', 0)"),
    QStringLiteral("INSERT INTO CITIES VALUES (2, 'Львів', 0)"),
    QStringLiteral("INSERT INTO CITIES VALUES (3, 'Луцьк', 0)"),
    QStringLiteral("INSERT INTO CITIES VALUES (4, 'Ужгород', 1)"),
    QStringLiteral("INSERT INTO CITIES VALUES (5, 'Лубни', 1)"),
};

// The cities handbook lookup; its window is scripted: it answers WindowAnswer and, when that
// is 1, searches again as the window does and stands on the city named Choose.
class CitiesLookUp : public TDirectoryLookUp {
public:
    using TDirectoryLookUp::TDirectoryLookUp;

    // A value other than 1 is handed back at once, with no search and no choice; the tests use 2
    // as a cancelled window.
    std::int32_t WindowAnswer = 2;
    QString Choose;
    // Breaks the searches for typed text, with or without the records not in use, but spares "%",
    // so the whole handbook can still be read after the failures.
    bool BrokenTypedSearch = false;
    // Breaks just the searches widened to the records not in use; the plain search for the same
    // text still works.
    bool BrokenInactiveSearch = false;

    QStringList Searches; // search text, "+" when records not in use were included
    int WindowShows = 0;
    Variant KeyWhileShown;
    int NotFounds = 0;

    QString GetSearchSQL() override
    {
        // Logged before the broken cases are decided, so a search that fails in the engine still
        // has its place in the list.
        Searches << SearchText + (IncludeInactive ? QStringLiteral("+") : QString());
        if ((BrokenTypedSearch && SearchText != QStringLiteral("%")) || (BrokenInactiveSearch && IncludeInactive))
            return QStringLiteral("SELECT ID FROM NO_SUCH_TABLE");
        return citiestest::CitiesSearch(QStringLiteral("ID, NAME"), SearchText, IncludeInactive);
    }
    QString GetOrderByText() override { return QStringLiteral("ORDER BY ID"); }
    bool SelectRecord(TIBQuery* q) override { return citiestest::TakeCity(Data, q); }
    std::int32_t ShowLookUpForm(TDBExtForm*, TDBExtForm*&) override
    {
        ++WindowShows;
        // The key is copied before the scripted choice, so it tells what the lookup had done to
        // the value by the time the window opened. Data is null when the lookup was made from a
        // request without it.
        KeyWhileShown = Data ? Data->Key : Variant();
        if (WindowAnswer != 1)
            return WindowAnswer;
        RunSearch();
        // Choose has to name a city within the current search, since the answer of Locate is not
        // looked at and 1 is returned either way.
        GetDataSet()->Locate(QStringLiteral("NAME"), Choose);
        return 1;
    }
    void NotFound() override { ++NotFounds; }
};

class DirectoryLookUpTest : public citiestest::CitiesEditFixture {
protected:
    DirectoryLookUpTest() : CitiesEditFixture(kHandbook) {}

    TLookUpEdit* id = new TLookUpEdit(&form);

    void SetUp() override
    {
        name->SetData(&city);
        // The second edit shows value 1, which choose() fills with the key. Its text thus tells
        // whether an edit other than the one searched from was refreshed.
        id->SetTextIndex(1);
        id->SetData(&city);
    }
    // Sets the city as if it had been picked earlier: the key, both values, then the texts of the
    // edits. Called after lookUpFor() it replaces the typed text in the edit, but the lookup goes
    // on with the text it was made with.
    void choose(int key, const QString& text)
    {
        city.Key = key;
        city.SetValue(0, text);
        city.SetValue(1, key);
        city.UpdateEditors(nullptr);
    }
    // Both edits bound again to the city, now wanting a value.
    void needData()
    {
        // Unbound first, so that the flag is already on when the city is bound again.
        name->SetData(nullptr);
        id->SetData(nullptr);
        name->SetDataNeeded(true);
        id->SetDataNeeded(true);
        name->SetData(&city);
        id->SetData(&city);
    }
    // A lookup for the name edit, with the typed text.
    std::unique_ptr<CitiesLookUp> lookUpFor(const QString& typed, bool stateFilter = true)
    {
        // The text has to be in the edit before the lookup is made, because the lookup takes its
        // search text from the edit at that moment.
        name->setText(typed);
        auto lookUp = NewDirectoryLookUp<CitiesLookUp>(nullptr, &db.database(), name, nullptr);
        lookUp->HasStateFilter = stateFilter;
        return lookUp;
    }
};

TEST_F(DirectoryLookUpTest, EnterTakesTheOnlyMatchIntoEveryEditOfTheData)
{
    int runs = 0;
    // The handler just supplies the lookup; the edit runs it, as the test itself never calls
    // Execute. The typed "льв" finds "Львів", so the search ignores case.
    name->OnSelectData = [&](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        ++runs;
        lookUp = NewDirectoryLookUp<CitiesLookUp>(nullptr, &db.database(), edit, nullptr);
    };
    name->setText(QStringLiteral("льв"));
    EXPECT_FALSE(city.HasValue());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(name, &enter);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(city.Key, Variant(2));
    EXPECT_EQ(name->text(), QStringLiteral("Львів"));
    EXPECT_EQ(id->text(), QStringLiteral("2"));
}

TEST_F(DirectoryLookUpTest, OnlyInactiveMatchIsTakenAndInactiveStaysIncluded)
{
    auto lookUp = lookUpFor(QStringLiteral("Ужг"));
    EXPECT_TRUE(lookUp->Execute(false));
    EXPECT_EQ(city.Key, Variant(4));
    EXPECT_TRUE(lookUp->IncludeInactive);
    // The first search finds no city in use, the second one, widened, finds record 4. One match is
    // enough to skip the window.
    EXPECT_EQ(lookUp->Searches, (QStringList{QStringLiteral("Ужг"), QStringLiteral("Ужг+")}));
    EXPECT_EQ(lookUp->WindowShows, 0);
    EXPECT_EQ(lookUp->SearchText, QStringLiteral("Ужг"));
    EXPECT_EQ(id->text(), QStringLiteral("4"));
}

TEST_F(DirectoryLookUpTest, TextMatchingNothingOpensTheWholeHandbook)
{
    auto lookUp = lookUpFor(QStringLiteral("Xyz"));
    EXPECT_FALSE(lookUp->Execute(false)); // the window was cancelled
    // Three steps: the typed text, the same text with the records not in use, then "%" without
    // them again, so the widening is undone before the whole handbook opens. The cancelled window
    // adds no fourth search.
    EXPECT_EQ(lookUp->Searches,
              (QStringList{QStringLiteral("Xyz"), QStringLiteral("Xyz+"), QStringLiteral("%")}));
    EXPECT_EQ(lookUp->WindowShows, 1);
    // The "%" was used for the search alone; the typed text is back afterwards.
    EXPECT_EQ(lookUp->SearchText, QStringLiteral("Xyz"));
}

TEST_F(DirectoryLookUpTest, HandbookOfOneRecordHasItTakenAtOnce)
{
    db.execute(QStringLiteral("DELETE FROM CITIES WHERE ID <> 3"));
    // Without the state filter "Xyz" is not tried again with the records not in use. The search
    // falls back to "%", which finds one record, and that is taken without a window.
    auto lookUp = lookUpFor(QStringLiteral("Xyz"), false);
    EXPECT_TRUE(lookUp->Execute(false));
    EXPECT_EQ(city.Key, Variant(3));
    EXPECT_EQ(lookUp->WindowShows, 0);
    EXPECT_EQ(name->text(), QStringLiteral("Луцьк"));
}

TEST_F(DirectoryLookUpTest, EmptyHandbookEndsAsNothing)
{
    db.execute(QStringLiteral("DELETE FROM CITIES"));
    choose(1, QStringLiteral("Київ"));
    auto free = lookUpFor(QStringLiteral("Київ"));
    // An empty handbook with no value demanded counts as a success: the city is cleared, both the
    // key and the texts, and NotFound is called once. With DataNeeded on, the same search below
    // answers false, though the value is emptied there too.
    EXPECT_TRUE(free->Execute(false));
    EXPECT_FALSE(city.HasValue());
    EXPECT_EQ(name->text(), QStringLiteral("%"));
    EXPECT_EQ(free->NotFounds, 1);
    EXPECT_EQ(free->WindowShows, 0);

    needData();
    choose(1, QStringLiteral("Київ"));
    auto needed = lookUpFor(QStringLiteral("Київ"));
    EXPECT_FALSE(needed->Execute(false));
    EXPECT_FALSE(city.HasValue());
    EXPECT_EQ(id->text(), QStringLiteral("1")); // not refreshed
    EXPECT_EQ(needed->NotFounds, 1);
}

TEST_F(DirectoryLookUpTest, ActiveAndInactiveMatchOpenTheWindowUnlessStateIsIgnored)
{
    auto strict = lookUpFor(QStringLiteral("Лу"));
    // Now the single match in use is checked against the records not in use: "Лу" finds 3, then 3
    // and 5 together, so the user has to choose. The lenient lookup below keeps the default and
    // takes 3 directly.
    strict->Settings.IgnoreStateOnAutoSearch = false;
    strict->WindowAnswer = 1;
    strict->Choose = QStringLiteral("Луцьк");
    EXPECT_TRUE(strict->Execute(false));
    EXPECT_EQ(strict->WindowShows, 1);
    // The check widened the search for a moment; the window opens with the records not in use left
    // out again.
    EXPECT_FALSE(strict->IncludeInactive);
    EXPECT_EQ(city.Key, Variant(3));

    auto lenient = lookUpFor(QStringLiteral("Лу"));
    // Both lookups end on record 3, so the first result is cleared to make sure that the key comes
    // from the second run.
    city.Clear(true);
    EXPECT_TRUE(lenient->Execute(false));
    EXPECT_EQ(lenient->WindowShows, 0);
    EXPECT_EQ(city.Key, Variant(3));
}

TEST_F(DirectoryLookUpTest, AlwaysShowFormKeepsTheOldKeyWhileTheWindowIsOpen)
{
    auto lookUp = lookUpFor(QStringLiteral("Луц"));
    choose(1, QStringLiteral("Київ"));
    // "Луц" has one match, which would be taken at once without this flag. The cancelled run still
    // answers true, because the old key 1 remains a valid value.
    lookUp->AlwaysShowForm = true;
    EXPECT_TRUE(lookUp->Execute(false)); // cancelled, the old value stays
    EXPECT_EQ(lookUp->WindowShows, 1);
    EXPECT_EQ(lookUp->KeyWhileShown, Variant(1));
    EXPECT_EQ(city.Key, Variant(1));
}

TEST_F(DirectoryLookUpTest, SeveralMatchesByEnterEmptyTheKeyBeforeTheWindow)
{
    // Cancelled with DataNeeded off: the edits are cleared.
    auto free = lookUpFor(QStringLiteral("Л"));
    choose(1, QStringLiteral("Київ"));
    EXPECT_FALSE(free->Execute(false));
    EXPECT_EQ(free->WindowShows, 1);
    // Unlike the AlwaysShowForm case, the key is already gone when the window opens, so cancelling
    // leaves no value to fall back on and Execute answers false.
    EXPECT_TRUE(free->KeyWhileShown.IsEmpty());
    EXPECT_EQ(name->text(), QStringLiteral("%"));
    EXPECT_EQ(id->text(), QStringLiteral("%"));

    // Cancelled with DataNeeded on: the edits keep their old text, the key is gone.
    needData();
    auto needed = lookUpFor(QStringLiteral("Л"));
    choose(1, QStringLiteral("Київ"));
    EXPECT_FALSE(needed->Execute(false));
    EXPECT_TRUE(city.Key.IsEmpty());
    EXPECT_EQ(id->text(), QStringLiteral("1"));
}

TEST_F(DirectoryLookUpTest, ShowAllKeepsTheKeyWhileTheWindowIsOpenAndTakesTheChoice)
{
    choose(1, QStringLiteral("Київ"));
    auto lookUp = lookUpFor(QStringLiteral("Київ"));
    // Set by hand to ask for the whole handbook. After the run SearchText is the text the lookup
    // was made with, neither this "%" nor the name of the chosen city.
    lookUp->SearchText = QStringLiteral("%");
    lookUp->WindowAnswer = 1;
    lookUp->Choose = QStringLiteral("Луцьк");
    EXPECT_TRUE(lookUp->Execute(true));
    EXPECT_EQ(lookUp->KeyWhileShown, Variant(1));
    EXPECT_EQ(city.Key, Variant(3));
    EXPECT_EQ(name->text(), QStringLiteral("Луцьк"));
    EXPECT_EQ(lookUp->SearchText, QStringLiteral("Київ"));
}

TEST_F(DirectoryLookUpTest, DatabaseErrorOfASearchGoesToTheHandlerAndCountsAsNothing)
{
    QList<std::int32_t> codes;
    // The handler is global and the replacement refers to locals of this test, so the old one has
    // to be put back before they go out of scope.
    const TDatabaseErrorEvent saved = DatabaseErrorHandler;
    DatabaseErrorHandler = [&](const EIBError&, std::int32_t code, QObject*, const TDatabaseErrorRaiseProc&,
                               bool show) {
        codes << code;
        EXPECT_FALSE(show); // no window is shown yet
        return false;
    };
    db.execute(QStringLiteral("DELETE FROM CITIES WHERE ID <> 2"));
    auto lookUp = lookUpFor(QStringLiteral("Льв"));
    lookUp->WindowCode = 0xF000;
    // "Льв" and its widened search both fail and count as empty, so the lookup reaches "%". Each
    // failure reports the WindowCode given above.
    lookUp->BrokenTypedSearch = true;
    EXPECT_TRUE(lookUp->Execute(false));
    DatabaseErrorHandler = saved;
    // Both typed searches failed; the whole handbook holds one city, which is taken.
    EXPECT_EQ(codes, (QList<std::int32_t>{0xF000, 0xF000}));
    EXPECT_EQ(city.Key, Variant(2));
}

TEST_F(DirectoryLookUpTest, AFailedStateRecheckTakesTheRecordFoundAgain)
{
    int errors = 0;
    const TDatabaseErrorEvent saved = DatabaseErrorHandler;
    DatabaseErrorHandler = [&](const EIBError&, std::int32_t, QObject*, const TDatabaseErrorRaiseProc&, bool) {
        ++errors;
        return false;
    };
    // Catches message windows, so the test can also check that none appeared.
    ModalAnswerer answerer;
    auto lookUp = lookUpFor(QStringLiteral("Луц"));
    lookUp->Settings.IgnoreStateOnAutoSearch = false;
    lookUp->BrokenInactiveSearch = true;
    // The re-check with the records not in use fails and leaves the query empty; the record
    // is searched again before it is taken, never read from the failed query.
    EXPECT_TRUE(lookUp->Execute(false));
    DatabaseErrorHandler = saved;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(lookUp->Searches, (QStringList{QStringLiteral("Луц"), QStringLiteral("Луц+"), QStringLiteral("Луц")}));
    EXPECT_EQ(lookUp->WindowShows, 0);
    EXPECT_EQ(city.Key, Variant(3));
    EXPECT_EQ(name->text(), QStringLiteral("Луцьк"));
    EXPECT_TRUE(answerer.Texts().isEmpty());
}

TEST_F(DirectoryLookUpTest, RequestWithoutDataTakesNothing)
{
    TLookUpRequest request;
    request.SearchText = QStringLiteral("Київ");
    CitiesLookUp one(nullptr, &db.database(), request, nullptr);
    // "Київ" has exactly one match, but without Data there is nowhere to put it, so the run fails.
    EXPECT_FALSE(one.Execute(false));

    request.SearchText = QStringLiteral("%");
    db.execute(QStringLiteral("DELETE FROM CITIES"));
    CitiesLookUp none(nullptr, &db.database(), request, nullptr);
    // With nothing to find, the answer depends on DataNeeded alone: true when it is off, false
    // when it is on.
    EXPECT_TRUE(none.Execute(false));
    request.DataNeeded = true;
    CitiesLookUp needed(nullptr, &db.database(), request, nullptr);
    EXPECT_FALSE(needed.Execute(false));
}

TEST_F(DirectoryLookUpTest, LookUpWithoutSearchSqlFindsNothing)
{
    name->setText(QStringLiteral("Київ"));
    choose(1, QStringLiteral("Київ"));
    // The base class itself, with no GetSearchSQL of its own, finds nothing even though "Київ" is
    // in the handbook. No value is demanded, so the run succeeds and the city is emptied.
    TDirectoryLookUp bare(nullptr, &db.database(), name, nullptr);
    EXPECT_TRUE(bare.Execute(false));
    EXPECT_FALSE(city.HasValue());
}

TEST(DirectoryLookUpSettings, LoadTakesDefaultsForMissingValues)
{
    testsupport::TempRegistry hives;
    TWinRegistryController store;
    ASSERT_TRUE(store.OpenKey(QStringLiteral("Software\\RzLookUpTests\\LookupSettings"), true));
    store.WriteInteger(QStringLiteral("AutoRefreshDelay"), 500);
    TDirectoryLookUpSettings settings;
    // These three are set against their defaults first, so the checks show that loading resets a
    // missing value instead of keeping what the object held.
    settings.AutoRefresh = true;
    settings.MultiFieldsSearch = false;
    settings.IgnoreStateOnAutoSearch = false;
    settings.LoadFromStore(&store);
    EXPECT_FALSE(settings.AutoRefresh);
    EXPECT_EQ(settings.AutoRefreshDelay, 500);
    EXPECT_TRUE(settings.MultiFieldsSearch);
    EXPECT_TRUE(settings.IgnoreStateOnAutoSearch);

    settings.SetDefaults();
    settings.AutoRefreshDelay = 300;
    settings.SaveToStore(&store);
    EXPECT_EQ(store.ReadInteger(QStringLiteral("AutoRefreshDelay")), 300);
    // A setting equal to its default leaves no value in the store.
    EXPECT_FALSE(store.ValueExists(QStringLiteral("AutoRefresh")));
}

TEST(DirectoryLookUpSettings, AutoRefreshOfALookUpLivesInTheRegistry)
{
    testsupport::TempRegistry hives;
    const TDirectoryLookUpSettings saved = DefaultDirectoryLookUpSettings();
    DefaultDirectoryLookUpSettings().SetDefaults();
    DefaultDirectoryLookUpSettings().AutoRefreshDelay = 700;
    {
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(kLookUpPath, true));
        store.WriteBool(QStringLiteral("AutoRefresh"), true);
    }
    struct PathLookUp : TDirectoryLookUp {
        // The path is set in the constructor because NewDirectoryLookUp reads the stored switch
        // before it hands the lookup over.
        PathLookUp() : TDirectoryLookUp(nullptr, nullptr, TLookUpRequest(), nullptr) { SettingsPath = kLookUpPath; }
    };
    {
        auto lookUp = NewDirectoryLookUp<PathLookUp>();
        EXPECT_TRUE(lookUp->Settings.AutoRefresh);
        EXPECT_EQ(lookUp->Settings.AutoRefreshDelay, 700); // the rest from the global default
        // Written when the lookup is freed at the end of this block. As false equals the global
        // default, the stored true is removed rather than overwritten.
        lookUp->Settings.AutoRefresh = false; // the window's switch
    }
    TWinRegistryController store;
    ASSERT_TRUE(store.OpenKey(kLookUpPath, false));
    EXPECT_FALSE(store.ValueExists(QStringLiteral("AutoRefresh"))); // equal to the default

    // A lookup freed before its run began has not read the user's choice: it writes nothing
    // over it.
    store.WriteBool(QStringLiteral("AutoRefresh"), true);
    {
        // Built directly, not through NewDirectoryLookUp, so the stored true is not read and the
        // switch still shows false.
        PathLookUp unfinished;
        EXPECT_FALSE(unfinished.Settings.AutoRefresh);
    }
    TWinRegistryController again;
    ASSERT_TRUE(again.OpenKey(kLookUpPath, false));
    EXPECT_TRUE(again.ReadBool(QStringLiteral("AutoRefresh")));
    DefaultDirectoryLookUpSettings() = saved;
}

} // namespace
