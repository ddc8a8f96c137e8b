// The base form: creation in two phases, the saved window state (restored, saved by the save
// flags, reset), the MDI child switch, modal execution and the scaling of pixel values.
#include "support/FormTestSupport.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/Helpservice.h"
#include "support/ModalAnswerer.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QTabWidget>
#include <QPushButton>
#include <QTimer>

using namespace formtest;

namespace {

// The query hooks take their kind and flags by type: swapped or plain arguments do not compile.
template <typename Order, typename Kind, typename Conditions>
constexpr bool QueryTextCompiles = requires(TDBExtForm& form, Order order, Kind kind, Conditions conditions) {
    // The call is only checked for validity and never executed, so the answer is a compile-time
    // bool.
    form.BuildQueryText(QString(), order, kind, conditions, TJoins::All, QString());
};
// Both TQueryKind and TQueryOperation are accepted as the kind. The refused cases are plain values
// throughout, order and conditions swapped, and a plain integer for the kind alone. A hook
// loosened to bool or int breaks the build here.
static_assert(QueryTextCompiles<TOrderBy, TQueryKind, TFilterConditions>);
static_assert(QueryTextCompiles<TOrderBy, TQueryOperation, TFilterConditions>);
static_assert(!QueryTextCompiles<bool, std::int32_t, bool>);
static_assert(!QueryTextCompiles<TFilterConditions, TQueryKind, TOrderBy>);
static_assert(!QueryTextCompiles<TOrderBy, std::int32_t, TFilterConditions>);

// Common ground of the window tests: registry hives and default settings of their own, plus
// helpers that write a saved state and read back what a window stored. The members outlive
// TearDown, so a window released there still finds them.
class DBExtFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Positions and sizes below are compared as plain pixel numbers, while windows scale
        // stored values by the screen's resolution. On another resolution the same code would give
        // other numbers, so the test is skipped and not failed.
        if (ScreenPixelsPerInch() != 96)
            GTEST_SKIP() << "the expectations are for a screen of 96 pixels per inch";
        // With centring off, windows stay where the saved state or the test puts them. Tests of
        // centring switch it on before they create the window.
        DefaultFormSettings.AutoCentering = false;
    }
    // Closing a window only schedules its release. Running the pending ones here keeps a window of
    // one test from being freed in the middle of the next.
    void TearDown() override { ProcessReleases(); }

    // Writes a saved state under the sample path.
    void Save(std::initializer_list<std::pair<const char*, int>> values, const QString& mainFilter = {})
    {
        auto store = StoreAt(kSamplePath);
        // A failed assertion in a helper ends the helper, not the test that called it.
        ASSERT_TRUE(store);
        for (const auto& [name, value] : values)
            store->WriteInteger(QString::fromLatin1(name), value);
        // A null string means no filters at all, so the Filters key is not even created; an empty
        // but non-null string would be written. OpenKey moves the store to the Filters key, so it
        // must come after the values of the window itself.
        if (!mainFilter.isNull()) {
            ASSERT_TRUE(store->OpenKey(QStringLiteral("Filters"), true));
            store->WriteString(QStringLiteral("Main"), mainFilter);
            store->WriteString(QStringLiteral("Extended"), QStringLiteral("ext"));
        }
    }
    // The false passed to StoreAt asks for an existing key without creating one, so a missing key
    // answers false and the check itself leaves no trace.
    bool Has(const QString& name, const QString& key = kSamplePath)
    {
        auto store = StoreAt(key, false);
        return store && store->ValueExists(name);
    }
    // Answers -1 when the key does not exist, so a test must not use -1 as an expected stored
    // value.
    int Int(const QString& name, const QString& key = kSamplePath)
    {
        auto store = StoreAt(key, false);
        return store ? store->ReadInteger(name) : -1;
    }

    testsupport::TempRegistry hives;
    DefaultSettingsScope defaults;
};

TEST_F(DBExtFormTest, ConstructionDefaultsAndSaveFlags)
{
    // The log is handed over as a pointer and written to by the window's hooks, so it has to live
    // longer than the window.
    HookLog log;
    auto* form = CreateDBExtForm<SampleForm>(nullptr, false, &log);
    EXPECT_EQ(form->SaveFlags, 0x3F);
    EXPECT_TRUE(form->MainButtonsShown);
    EXPECT_FALSE(form->ClosedByReset);
    EXPECT_EQ(form->ExecResult, 0);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    // No saved key: the window is placed, filters applied, then the first query runs.
    EXPECT_EQ(log.calls, (QStringList{"LoadSettings", "ApplyFilters", "QueryData"}));
    delete form;

    auto* modal = CreateDBExtForm<SampleForm>(nullptr, true);
    EXPECT_FALSE(modal->windowFlags() & Qt::WindowMinimizeButtonHint);
    delete modal;
}

TEST_F(DBExtFormTest, DerivedSetSettingsRunsAfterConstruction)
{
    // The window's own SetSettings override declares its elements: it must be reached even
    // though the base constructor cannot call it.
    auto* form = new SampleForm(nullptr, false);
    // CreateDBExtForm leaves no room between the two phases, so new and CompleteCreation are
    // called separately wherever a field must be set in between. The extra flag adds one bit to
    // the defaults: 0x3F becomes 0x7F.
    form->ExtraFlags = sfExtendedFilters;
    form->CompleteCreation();
    EXPECT_EQ(form->SaveFlags, 0x7F);
    delete form;
}

// A framework window class that adds its share to the base's steps, and an heir whose hooks
// call nothing inherited (SampleForm's do not).
class SteppedForm : public SampleForm {
public:
    // The parts are registered after the base constructor has finished and before CompleteCreation
    // runs the steps, so even the Creating part is in time.
    SteppedForm(HookLog* log, bool failSaving = false)
        : SampleForm(nullptr, false, log), log_(log), failSaving_(failSaving)
    {
        AddStepPart(TFormStep::Creating, [this] { log_->calls << "part:Creating"; });
        AddStepPart(TFormStep::Created, [this] { log_->calls << "part:Created"; });
        // Takes one flag out of the set that the base has just put together. Run before the base,
        // this would have no effect, because the flag would be set again.
        AddStepPart(TFormStep::Settings, [this] { SaveFlags &= ~sfPosition; });
        AddStepPart(TFormStep::BeforeAction, [this] { log_->calls << "part:BeforeAction"; });
        AddStepPart(TFormStep::AfterAction, [this] { log_->calls << "part:AfterAction"; });
        // Asks for hiding on purpose, while DoClose asks for freeing. That the window is gone
        // afterwards shows that the hook's answer replaced this one.
        AddClosingPart([this](TCloseAction& action) {
            log_->calls << "part:Closing";
            action = caHide;
        });
        OnClose = [this](TDBExtForm*, TCloseAction&) { log_->calls << "OnClose"; };
    }
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override
    {
        // Stands for any failure in writing the state; it leaves SaveSettings before the sample's
        // own saving has begun.
        if (failSaving_)
            throw Exception(QStringLiteral("Не вдалося зберегти стан вікна"));
        SampleForm::SaveSettings(flags, store);
    }

protected:
    // Calls nothing inherited, so the parts can't depend on a window class remembering to call its
    // base.
    void DoCreate() override { log_->calls << "DoCreate"; }
    void DoClose(TCloseAction& action) override
    {
        log_->calls << "DoClose";
        action = caFree;
    }

private:
    HookLog* log_;
    bool failSaving_;
};

TEST_F(DBExtFormTest, StepsRunTheBasePartsBeforeTheWindowsHooks)
{
    HookLog log;
    auto* form = CreateDBExtForm<SteppedForm>(&log);
    // The Settings part writes nothing to the log; its effect is checked through SaveFlags below.
    EXPECT_EQ(log.calls, (QStringList{"part:Creating", "LoadSettings", "ApplyFilters", "QueryData", "part:Created",
                                      "DoCreate"}));
    EXPECT_EQ(form->SaveFlags, 0x3F & ~sfPosition) << "the base's flags and the class's part, in that order";

    // Applying settings works the flags out afresh, and the class's part has to run again each
    // time, or sfPosition would come back.
    form->ApplySettings(DefaultFormSettings);
    EXPECT_EQ(form->SaveFlags, 0x3F & ~sfPosition);
    log.calls.clear();
    form->BeginAction();
    form->EndAction();
    EXPECT_EQ(log.calls, (QStringList{"part:BeforeAction", "BeforeAction", "part:AfterAction", "AfterAction"}));

    // The close handler, then the parts, then the hook, which has the last word on the action.
    log.calls.clear();
    // QPointer turns null when the object is destroyed, so the release can be checked without
    // touching a dead window.
    QPointer<SteppedForm> alive(form);
    form->close();
    ProcessReleases();
    EXPECT_EQ(log.calls, (QStringList{"OnClose", "part:Closing", "DoClose"}));
    EXPECT_TRUE(alive.isNull());
}

TEST_F(DBExtFormTest, AStateThatCannotBeSavedLeavesTheWindowsOwnClosingIntact)
{
    HookLog log;
    auto* form = CreateDBExtForm<SteppedForm>(&log, true);
    log.calls.clear();
    QPointer<SteppedForm> alive(form);
    // Has to exist before close: the error is shown in a modal message box, which would otherwise
    // hold the test until someone answered it.
    ModalAnswerer answerer;
    form->close();
    ProcessReleases();
    EXPECT_EQ(answerer.Texts(), QStringList{"Не вдалося зберегти стан вікна"});
    EXPECT_EQ(log.calls, (QStringList{"OnClose", "part:Closing", "DoClose"}))
        << "a card's close handler may still have to write its record";
    EXPECT_TRUE(alive.isNull()) << "the window closes all the same";
}

TEST_F(DBExtFormTest, AutoDataQueryOffOpensWithoutQuery)
{
    // Set before the window is created, because the first query belongs to the creation.
    DefaultFormSettings.AutoDataQuery = false;
    HookLog log;
    auto* form = CreateDBExtForm<SampleForm>(nullptr, false, &log);
    EXPECT_FALSE(log.calls.contains("QueryData"));
    delete form;
}

TEST_F(DBExtFormTest, RestoresPositionSizeElementsAndFilters)
{
    Save({{"Left", 110}, {"Top", 120}, {"ClientWidth", 500}, {"ClientHeight", 310}, {"ShowMainButtons", 0}},
         QStringLiteral("abc"));
    auto* form = CreateDBExtForm<SampleForm>(nullptr, false);
    EXPECT_EQ(form->Left(), 110);
    EXPECT_EQ(form->Top(), 120);
    EXPECT_EQ(form->ClientWidth(), 500);
    EXPECT_EQ(form->ClientHeight(), 310);
    EXPECT_FALSE(form->MainButtonsShown);
    EXPECT_EQ(form->Filter()->Main, "abc");
    EXPECT_EQ(form->Filter()->Extended, "ext");
    delete form;
}

TEST_F(DBExtFormTest, RestoringFollowsTheWindowsOwnElements)
{
    // A negative y in pos stands for "the top the window had before the restore". Fields such as
    // border and maxWidth describe the window itself, which can overrule the saved state.
    struct Case {
        const char* name;
        bool modal;
        TFormBorderStyle border;
        int maxWidth;
        bool onlyLeft;
        QPoint pos;
        QSize client;
    };
    const Case cases[] = {
        // Modal windows are put at 30, 40 and never restore a position.
        {"modal", true, bsSizeable, 0, false, {30, 40}, {500, 310}},
        {"dialog border ignores sizes", false, bsDialog, 0, false, {110, 120}, {300, 200}},
        {"maximum width wins", false, bsSizeable, 400, false, {110, 120}, {400, 310}},
        {"left only", false, bsSizeable, 0, true, {110, -1}, {500, 310}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The rows share one registry key and Save only adds or overwrites. Top has to be
            // removed, or the "left only" row would find the value of the row before it.
            auto store = StoreAt(kSamplePath);
            store->DeleteValue(QStringLiteral("Top"));
        }
        Save({{"Left", 110}, {"ClientWidth", 500}, {"ClientHeight", 310}});
        if (!c.onlyLeft)
            Save({{"Top", 120}});
        // Border, constraint and position are set between the two phases, since CompleteCreation
        // does the restoring and must already see them.
        auto* form = new SampleForm(nullptr, c.modal);
        form->SetBorderStyle(c.border);
        form->Constraints.MaxWidth = c.maxWidth;
        // A starting place unlike any saved one. With only Left stored, Left becomes 110 and Top
        // stays as it is here: the two edges are restored separately.
        form->move(7, 9);
        const int resourceTop = form->Top();
        form->CompleteCreation();
        EXPECT_EQ(form->Left(), c.pos.x());
        EXPECT_EQ(form->Top(), c.pos.y() < 0 ? resourceTop : c.pos.y());
        // In the maximum width row 500 is saved and 400 allowed, so the window opens 400 wide
        // while its height of 310 is restored in full. The dialog border keeps the built size of
        // 300 by 200.
        EXPECT_EQ(form->Width(), c.client.width());
        EXPECT_EQ(form->ClientHeight(), c.client.height());
        delete form;
    }
}

TEST_F(DBExtFormTest, LeftOnlyIsCentredWithAutoCentering)
{
    MdiHost host;
    host.move(0, 0);
    // Without Top the saved position is incomplete. With centring off the left edge would be kept;
    // with it on, centring wins.
    Save({{"Left", 110}});
    DefaultFormSettings.AutoCentering = true;
    auto* form = CreateDBExtForm<SampleForm>(nullptr, false);
    // Centred over the main window instead of staying at the saved left edge.
    EXPECT_NE(form->Left(), 110);
    delete form;
}

TEST_F(DBExtFormTest, SavesOnCloseByTheEffectiveFlags)
{
    // Each row changes one setting and names the groups of values expected in the registry after
    // closing. The lambdas capture nothing, so they convert to the plain function pointer adjust.
    struct Case {
        const char* name;
        void (*adjust)(TDBExtFormSettings&);
        bool position, size, elements, mainFilter, extendedFilter;
    };
    const Case cases[] = {
        {"defaults", [](TDBExtFormSettings&) {}, true, true, true, true, false},
        {"position off", [](TDBExtFormSettings& s) { s.SaveFormPosition = false; }, false, true, true, true, false},
        {"size off", [](TDBExtFormSettings& s) { s.SaveFormSize = false; }, true, false, true, true, false},
        {"extended on", [](TDBExtFormSettings& s) { s.SaveExtendedFilters = true; }, true, true, true, true, true},
        {"filters off", [](TDBExtFormSettings& s) { s.SaveFormFilters = false; }, true, true, true, false, false},
        {"no autosave", [](TDBExtFormSettings& s) { s.AutoSaveSettings = false; }, false, false, false, false, false},
    };
    // Each round begins by deleting the window's key; values left by an earlier row would
    // otherwise pass for freshly saved ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        { StoreAt(QString())->DeleteKey(kSamplePath); }
        auto* form = new SampleForm(nullptr, false);
        // The window offers to save its extended filters, but that is not enough: the defaults row
        // expects them absent, and only SaveExtendedFilters brings them in.
        form->ExtraFlags = sfExtendedFilters;
        TDBExtFormSettings settings = DefaultFormSettings;
        c.adjust(settings);
        // The settings have to be in place before CompleteCreation, which derives the save flags
        // from them.
        form->Settings = settings;
        form->CompleteCreation();
        // Bounds and filters are changed after the creation, so the numbers checked below can come
        // only from the window's state at closing.
        form->SetBounds(150, 160, 420, 330);
        form->Filter()->Main = QStringLiteral("m");
        form->Filter()->Extended = QStringLiteral("e");
        QPointer<SampleForm> alive(form);
        form->close();
        ProcessReleases();
        EXPECT_TRUE(alive.isNull()) << "a closed window frees itself";
        EXPECT_EQ(Has("Left"), c.position);
        EXPECT_EQ(Has("ClientWidth"), c.size);
        EXPECT_EQ(Has("ShowMainButtons"), c.elements);
        // Filters are kept in a subkey of the window's key, apart from position, size and
        // elements.
        const QString filters = kSamplePath + QStringLiteral("\\Filters");
        EXPECT_EQ(Has("Main", filters), c.mainFilter);
        EXPECT_EQ(Has("Extended", filters), c.extendedFilter);
        if (c.position) {
            EXPECT_EQ(Int("Left"), 150);
        }
        if (c.size) {
            EXPECT_EQ(Int("ClientWidth"), 420);
        }
    }
}

TEST_F(DBExtFormTest, PositionSavedEarlierIsRestoredWithSavingOff)
{
    Save({{"Left", 111}, {"Top", 122}});
    // The setting governs writing only. The old position is still restored, and after the move to
    // 5, 5 the registry keeps 111.
    DefaultFormSettings.SaveFormPosition = false;
    auto* form = CreateDBExtForm<SampleForm>(nullptr, false);
    EXPECT_EQ(form->Left(), 111);
    form->move(5, 5);
    form->close();
    ProcessReleases();
    EXPECT_EQ(Int("Left"), 111);
}

TEST_F(DBExtFormTest, ModalWindowSavesNoPositionAndInvalidFiltersStayOut)
{
    auto* form = CreateDBExtForm<SampleForm>(nullptr, true);
    form->Filter()->Main = QStringLiteral("m");
    auto store = StoreAt(kSamplePath);
    form->Valid = false;
    // Called directly with all six default flags, position included, so the window itself must
    // leave out what does not apply: the position because it is modal, the filters because they
    // are not valid. The size is written all the same.
    form->SaveSettings(0x3F, store.get());
    EXPECT_FALSE(Has("Left"));
    EXPECT_TRUE(Has("ClientWidth"));
    EXPECT_FALSE(Has("Main", kSamplePath + QStringLiteral("\\Filters")));
    // Saving filters moves the store to a subkey. The caller goes on using its store, so it must
    // be back at the path it had.
    EXPECT_EQ(store->GetCurrentPath(), kSamplePath);
    delete form;
}

TEST_F(DBExtFormTest, GridStateFollowsTheGridOptions)
{
    auto* form = new SampleForm(nullptr, false);
    // The grids are made between the two phases, so that CompleteCreation finds both and
    // initialises each once. They are numbered from zero in order of creation, and an index
    // outside 0 to 1 gives a null pointer.
    auto* first = new FakeGrid(form);
    auto* second = new FakeGrid(form);
    form->CompleteCreation();
    EXPECT_EQ(form->GetGridCount(), 2);
    EXPECT_EQ(form->GetGrid(1), second);
    EXPECT_EQ(form->GetGrid(2), nullptr);
    EXPECT_EQ(form->GetGrid(-1), nullptr);
    EXPECT_EQ(first->InitCalls, 1);

    auto store = StoreAt(kSamplePath);
    // Only the sorting flag is passed, and each grid is asked to save exactly once, with 2 as its
    // own flag value.
    form->SaveSettings(sfGridSorting, store.get());
    EXPECT_EQ(first->SavedFlags, (QList<unsigned>{2}));
    EXPECT_EQ(second->SavedFlags, (QList<unsigned>{2}));

    // The bits 0x18 belong to the grids. SaveFlags may hold them, but GetSaveFlags drops them when
    // no grid has its columns or sorting option on.
    EXPECT_EQ(form->GetSaveFlags() & 0x18, 0x18);
    first->ColumnsOption = second->ColumnsOption = false;
    first->SortingOption = second->SortingOption = false;
    EXPECT_EQ(form->GetSaveFlags() & 0x18, 0);
    first->SavedFlags.clear();
    form->close();
    ProcessReleases();
    EXPECT_TRUE(first->SavedFlags.isEmpty()) << "no grid state without the grid options";
}

TEST_F(DBExtFormTest, GridsLoadTheirStateOnCreation)
{
    // One stored value is enough for the window to find a key at its path and restore from it.
    Save({{"Left", 1}});
    auto* form = new SampleForm(nullptr, false);
    auto* grid = new FakeGrid(form);
    form->CompleteCreation();
    EXPECT_EQ(grid->LoadCalls, 1);
    delete form;
}

TEST_F(DBExtFormTest, PlainResetDeletesTheKeyAndClosesOnlyWhenListed)
{
    Save({{"Left", 110}});
    auto* form = CreateDBExtForm<SampleForm>(nullptr, false);
    QPointer<SampleForm> alive(form);
    // A null store means a reset without a template. The window doesn't list the reset among its
    // supported actions yet, so the call changes nothing and the window stays open.
    form->ResetSettings(nullptr);
    EXPECT_FALSE(form->ClosedByReset);
    EXPECT_TRUE(Has("Left"));

    form->SupportedActions.Add<TDBFResetSettings>();
    form->ResetSettings(nullptr);
    EXPECT_TRUE(form->ClosedByReset);
    // The key goes within the call itself, before the release. The second check, after the
    // release, matters because a normal save on closing would create the key again.
    EXPECT_FALSE(StoreAt(kSamplePath, false)) << "the window's key is gone";
    ProcessReleases();
    EXPECT_TRUE(alive.isNull());
    EXPECT_FALSE(StoreAt(kSamplePath, false)) << "closing after a reset saves nothing";
}

TEST_F(DBExtFormTest, ResetWithATemplateCopiesItOverTheWindowsKey)
{
    const QString templatePath = QStringLiteral("Software\\RzFormTests\\Template");
    {
        auto t = StoreAt(templatePath);
        t->WriteInteger(QStringLiteral("Left"), 222);
    }
    auto* form = CreateDBExtForm<SampleForm>(nullptr, false);
    // The reset first saves the window as it stands, Left 10 and width 300, then copies the
    // template over it. Left is in the template and becomes 222; the width is not and stays 300.
    // No supported action is listed here, so a reset with a template does not need one.
    form->SetBounds(10, 11, 300, 200);
    auto templateStore = StoreAt(templatePath, false);
    form->ResetSettings(templateStore.get());
    EXPECT_TRUE(form->ClosedByReset);
    ProcessReleases();
    EXPECT_EQ(Int("Left"), 222);
    EXPECT_EQ(Int("ClientWidth"), 300) << "the current state was saved before the copy";
}

TEST_F(DBExtFormTest, OpeningParametersTemplateStoreTakesThePlaceOfTheSavedState)
{
    Save({{"Left", 110}, {"Top", 120}});
    const QString templatePath = QStringLiteral("Software\\RzFormTests\\Template");
    auto templateStore = StoreAt(templatePath);
    templateStore->WriteInteger(QStringLiteral("Left"), 333);
    templateStore->WriteInteger(QStringLiteral("Top"), 44);
    SampleFilter params;
    // A borrowed pointer: templateStore keeps the ownership and must live until the window has
    // been created.
    params.TemplateStore = templateStore.get();
    auto* form = CreateDBExtForm<SampleForm>(nullptr, false, nullptr, true, kSamplePath, &params);
    EXPECT_EQ(form->Left(), 333);
    // The window clears the pointer once it has read the template, so the same parameters do not
    // bring it along a second time.
    EXPECT_EQ(params.TemplateStore, nullptr);
    delete form;
}

TEST_F(DBExtFormTest, BecomesAnMdiChildAfterTheRestore)
{
    MdiHost host;
    host.show();
    Save({{"Left", 60}, {"Top", 70}, {"ClientWidth", 400}, {"ClientHeight", 250}});
    auto* form = CreateDBExtForm<SampleForm>(&host, false);
    ASSERT_NE(form->MdiSubWindow(), nullptr);
    // The saved state is restored while the window is still top-level, and only then is it put
    // into the main window's area; the flag records the state at loading.
    EXPECT_FALSE(form->WasMdiChildWhenLoaded);
    EXPECT_EQ(form->FormStyle(), fsMDIChild);
    EXPECT_EQ(form->Left(), 60);
    EXPECT_EQ(form->Top(), 70);
    form->Execute();
    EXPECT_EQ(form->ClientWidth(), 400);
    EXPECT_EQ(form->ClientHeight(), 250);
    // For a child the sub-window is what the user moves, so its place in the area is what gets
    // saved as Left, here 80.
    form->MdiSubWindow()->move(80, 90);
    form->close();
    ProcessReleases();
    EXPECT_EQ(Int("Left"), 80);
    EXPECT_EQ(Int("ClientWidth"), 400);
    EXPECT_TRUE(host.area->subWindowList().isEmpty());

    // A modal window and a window owned by a plain window stay top-level.
    auto* modal = CreateDBExtForm<SampleForm>(&host, true);
    EXPECT_EQ(modal->MdiSubWindow(), nullptr);
    delete modal;
    // The owner decides: only a window of the main-window kind with an area takes children. Under
    // this plain widget the form remains a window of its own.
    QWidget plain;
    auto* topLevel = CreateDBExtForm<SampleForm>(&plain, false);
    EXPECT_EQ(topLevel->MdiSubWindow(), nullptr);
    EXPECT_TRUE(topLevel->isWindow());
    delete topLevel;
}

// A window closed while minimised keeps the place and size it had before, and comes back there
// inside the main window; a size stored smaller than the window's least (as a minimised window
// left it before) comes back at least at that.
TEST_F(DBExtFormTest, AWindowClosedWhileMinimisedComesBackAsItWasBefore)
{
    MdiHost host;
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    Save({{"Left", 60}, {"Top", 70}, {"ClientWidth", 400}, {"ClientHeight", 250}});
    auto* form = CreateDBExtForm<SampleForm>(&host, false);
    form->Execute();
    QApplication::processEvents();
    form->MdiSubWindow()->showMinimized();
    // Lets the change of window state reach the sub-window and the form before it is checked and
    // the window closed.
    QApplication::processEvents();
    ASSERT_TRUE(form->MdiSubWindow()->isMinimized());
    form->close();
    ProcessReleases();
    EXPECT_EQ(Int("Left"), 60);
    EXPECT_EQ(Int("Top"), 70);
    EXPECT_EQ(Int("ClientWidth"), 400);
    EXPECT_EQ(Int("ClientHeight"), 250);

    // The minimum is set in the constructor, before the restore. The stored 160 by 4 is below it
    // in both directions and must not win over 320 by 180.
    struct LeastForm : SampleForm {
        explicit LeastForm(QWidget* owner) : SampleForm(owner, false) { setMinimumSize(320, 180); }
    };
    // Top 5000 lies far below the area, so this one state tests both the least size and the return
    // into view.
    Save({{"Left", 0}, {"Top", 5000}, {"ClientWidth", 160}, {"ClientHeight", 4}});
    auto* again = CreateDBExtForm<LeastForm>(&host);
    again->Execute();
    QApplication::processEvents();
    const QRect frame = again->MdiSubWindow()->geometry();
    EXPECT_GE(again->ClientWidth(), 320);
    EXPECT_GE(again->ClientHeight(), 180);
    EXPECT_TRUE(host.area->viewport()->rect().contains(frame)) << "inside the main window's area";
    again->close();
    ProcessReleases();
}

// A card or dialog opens with the focus on its first entry in the tab order, past its page tabs
// and command buttons, so that what the user types at once is kept; an entry the window named
// before it showed keeps the focus.
TEST_F(DBExtFormTest, AModalWindowOpensWithTheFocusOnItsFirstEntry)
{
    // The button and the tabs are created before the entries and so come first in the default tab
    // order. Focus given simply to the first widget in that order would land on the button, and
    // the typed text would be lost.
    struct EntriesForm : TDBExtForm {
        explicit EntriesForm(bool nameSecond) : TDBExtForm(nullptr, false, nullptr, nullptr, -1, true, nullptr)
        {
            auto* layout = new QVBoxLayout(this);
            auto* button = new QPushButton(QStringLiteral("Додати"), this);
            auto* pages = new QTabWidget(this);
            auto* page = new QWidget;
            auto* fields = new QVBoxLayout(page);
            First = new QLineEdit(page);
            Second = new QLineEdit(page);
            fields->addWidget(First);
            fields->addWidget(Second);
            pages->addTab(page, QStringLiteral("Основне"));
            layout->addWidget(button);
            layout->addWidget(pages);
            // Naming a focus widget before the window is shown is remembered by Qt and takes
            // effect on showing. The window's own choice of a first entry must not override it.
            if (nameSecond)
                Second->setFocus();
        }
        QLineEdit* First;
        QLineEdit* Second;
    };
    for (bool nameSecond : {false, true}) {
        SCOPED_TRACE(nameSecond ? "the second named" : "none named");
        auto* form = CreateDBExtForm<EntriesForm>(nameSecond);
        QWidget* focused = nullptr;
        QString typed;
        // Execute blocks until the window closes, so the typing has to be queued beforehand and
        // runs inside its event loop. Capturing the locals by reference is sound because Execute
        // returns before they go out of scope.
        QTimer::singleShot(0, form, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(form));
            focused = QApplication::focusWidget();
            if (focused)
                QTest::keyClicks(focused, "Petrenko");
            // Read before closing, while the entries certainly exist.
            typed = (nameSecond ? form->Second : form->First)->text();
            form->close();
        });
        form->Execute();
        EXPECT_EQ(typed, QStringLiteral("Petrenko")) << (focused ? focused->metaObject()->className() : "nothing");
        ProcessReleases();
    }
}

// F1 in a window of its own opens the help at the window's help context, from whichever control
// has the focus; inside the main window the main window's help command answers it instead, and a
// help action of the window's own takes the key first.
TEST_F(DBExtFormTest, F1OpensTheHelpAtTheWindowsContext)
{
    std::vector<int> topics;
    // The handler holds a reference to the local topics, so it is taken off again at the end of
    // the test.
    SetHelpHandler([&topics](int topic) { topics.push_back(topic); });
    // Context 0 leads to the contents topic, and F1 with Shift opens nothing. In the last row -1
    // is only the mark of the window's own action: finding it alone shows that the help handler
    // was not called as well.
    struct Case {
        int context;
        Qt::KeyboardModifiers modifiers;
        bool ownAction;
        std::vector<int> topics;
    };
    const Case cases[] = {
        {8, Qt::NoModifier, false, {8}},
        {0, Qt::NoModifier, false, {HelpContentsTopic}},
        {8, Qt::ShiftModifier, false, {}},
        {8, Qt::NoModifier, true, {-1}},
    };
    for (const Case& c : cases) {
        topics.clear();
        auto* form = CreateDBExtForm<SampleForm>(nullptr, true);
        form->HelpContext = c.context;
        auto* edit = new QLineEdit(form);
        if (c.ownAction) {
            auto* help = new QAction(form);
            help->setShortcut(QKeySequence(Qt::Key_F1));
            form->addAction(help);
            QObject::connect(help, &QAction::triggered, [&topics] { topics.push_back(-1); });
        }
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        edit->setFocus();
        // The key goes to the edit, not to the form. The edit has no use for F1, so the press
        // travels up to the window.
        QTest::keyClick(edit, Qt::Key_F1, c.modifiers);
        EXPECT_EQ(topics, c.topics) << c.context << " " << c.ownAction;
        delete form;
    }

    MdiHost host;
    host.show();
    auto* child = CreateDBExtForm<SampleForm>(&host, false);
    ASSERT_NE(child->MdiSubWindow(), nullptr);
    child->HelpContext = 8;
    topics.clear();
    // The event is sent directly so that its accepted state can be read afterwards. A child must
    // leave it unaccepted; accepting it would keep the key from the main window's help command.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(child, &f1);
    EXPECT_TRUE(topics.empty());
    EXPECT_FALSE(f1.isAccepted());
    child->close();
    SetHelpHandler({});
}

// A state saved by a maximised window or on a larger screen, and a window too large for its
// centring, open with the whole window within reach: in the MDI area, or on the screen.
TEST_F(DBExtFormTest, ARestoredOrCentredWindowLiesWithinTheVisibleArea)
{
    MdiHost host;
    host.show();
    const QRect viewport = host.area->viewport()->rect();
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> saved;
        bool centred;
    };
    // In the first row the client area alone fills the viewport, so with the frame added the
    // window is too large and has to shrink, not just move. The third row stores no position at
    // all, which leaves the placing to the centring.
    const Case mdiCases[] = {
        {"as large as the area, with the frame on top", {{"Left", 0}, {"Top", 0}, {"ClientWidth", viewport.width()},
                                                         {"ClientHeight", viewport.height()}}, false},
        {"beyond the right and bottom edges", {{"Left", 5000}, {"Top", 4000}, {"ClientWidth", 300}, {"ClientHeight", 200}},
         false},
        {"larger than the area and centred", {{"ClientWidth", 3000}, {"ClientHeight", 2000}}, true},
    };
    for (const Case& c : mdiCases) {
        SCOPED_TRACE(c.name);
        // The rows don't all store the same values; without this the centred row would inherit the
        // position of the row before.
        TWinRegistryController().DeleteKey(kSamplePath);
        auto store = StoreAt(kSamplePath);
        for (const auto& [name, value] : c.saved)
            store->WriteInteger(QString::fromLatin1(name), value);
        store.reset();
        DefaultFormSettings.AutoCentering = c.centred;
        auto* form = CreateDBExtForm<SampleForm>(&host, false);
        ASSERT_NE(form->MdiSubWindow(), nullptr);
        form->Execute();
        // The geometry of the sub-window includes its frame, so the caption and borders must lie
        // inside as well.
        EXPECT_TRUE(viewport.contains(form->MdiSubWindow()->geometry()))
            << form->MdiSubWindow()->geometry().x() << "," << form->MdiSubWindow()->geometry().y() << " "
            << form->MdiSubWindow()->width() << "x" << form->MdiSubWindow()->height();
        form->close();
        ProcessReleases();
    }

    // A modal window is centred on the screen by the size it was built with; its layout makes
    // it wider when it shows, and its right edge stays on the screen all the same.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    TWinRegistryController().DeleteKey(kSamplePath);
    DefaultFormSettings.AutoCentering = true;
    auto* dialog = new SampleForm(&host, true);
    auto* layout = new QHBoxLayout(dialog);
    auto* wide = new QWidget(dialog);
    // On a screen 1920 wide this makes the dialog at least 1440 wide. Centred by its built width
    // of 300 it would start at 810 and end at 2250, past the edge, so the place has to be
    // corrected on showing.
    wide->setMinimumSize(screen.width() * 3 / 4, 100);
    layout->addWidget(wide);
    dialog->CompleteCreation();
    dialog->show();
    EXPECT_TRUE(screen.contains(dialog->frameGeometry()))
        << dialog->x() << "," << dialog->y() << " " << dialog->width() << "x" << dialog->height();
    delete dialog;
}

TEST_F(DBExtFormTest, CaptionDoubleClickOnlyFitsASizeableMdiChild)
{
    MdiHost host;
    host.show();
    auto* form = CreateDBExtForm<SampleForm>(&host, false);
    form->Execute();
    // A window that can't be sized by the user must not be resized by the caption either, so the
    // width stays 200.
    form->SetBorderStyle(bsSingle);
    form->SetBounds(10, 10, 200, 150);
    form->HandleCaptionDoubleClick();
    EXPECT_EQ(form->Width(), 200);
    form->SetBorderStyle(bsSizeable);
    form->HandleCaptionDoubleClick();
    // Fitting keeps the left edge at 10 and stretches the window to the main window's width, hence
    // the 10 taken off. It remains a normal window and is not maximised.
    EXPECT_EQ(form->Width(), host.width() - 10);
    EXPECT_FALSE(form->MdiSubWindow()->isMaximized());

    // A real double click on the frame's caption neither maximises nor restores.
    QMdiSubWindow* sub = form->MdiSubWindow();
    // Back to 200 first, otherwise the width reached by the direct call would hide a double click
    // that does nothing.
    form->SetBounds(10, 10, 200, 150);
    // The middle of the sub-window's top margin, the strip where its title bar is drawn.
    const QPoint caption(sub->width() / 2, sub->contentsMargins().top() / 2);
    QMouseEvent click(QEvent::MouseButtonDblClick, caption, sub->mapToGlobal(caption), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // QMdiSubWindow would maximise itself on this event. The expected width shows that the form's
    // own fitting takes its place.
    QApplication::sendEvent(sub, &click);
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(form->Width(), host.width() - 10);
    delete sub;
}

TEST_F(DBExtFormTest, MdiChildrenAreToldWhenTheyLoseAndRegainTheFocus)
{
    MdiHost host;
    host.show();
    HookLog firstLog, secondLog;
    auto* first = CreateDBExtForm<SampleForm>(&host, false, &firstLog, true, QString());
    auto* second = CreateDBExtForm<SampleForm>(&host, false, &secondLog, true, QString());
    first->Execute();
    second->Execute();
    host.area->setActiveSubWindow(first->MdiSubWindow());
    // Creating and showing the windows writes to the logs too. They are emptied once the first
    // window is active, so that only the switch below is recorded.
    firstLog.calls.clear();
    secondLog.calls.clear();
    host.area->setActiveSubWindow(second->MdiSubWindow());
    // Losing the focus counts as the start of an action elsewhere and regaining it as the end, so
    // each window gets exactly one of the two calls.
    EXPECT_EQ(firstLog.calls, (QStringList{"BeforeAction"}));
    EXPECT_EQ(secondLog.calls, (QStringList{"AfterAction"}));
    delete first->MdiSubWindow();
    delete second->MdiSubWindow();
}

TEST_F(DBExtFormTest, ModalExecuteTellsTheCallingWindowAndKeepsFieldsReadable)
{
    HookLog callerLog;
    auto* caller = CreateDBExtForm<SampleForm>(nullptr, false, &callerLog, true, QString());
    callerLog.calls.clear();
    auto* dialog = CreateDBExtForm<SampleForm>(caller, true, nullptr, true, QString());
    QPointer<SampleForm> alive(dialog);
    // Queued before Execute and run in its event loop. Execute returns the ExecResult set here,
    // and the dialog is released only by ProcessReleases, so its fields can be read in between.
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->ExecResult = 1;
        dialog->Close();
    });
    EXPECT_EQ(dialog->Execute(), 1);
    ASSERT_FALSE(alive.isNull()) << "still readable after Execute";
    EXPECT_EQ(dialog->ExecResult, 1);
    EXPECT_EQ(callerLog.calls, (QStringList{"BeforeAction", "AfterAction"}));
    ProcessReleases();
    EXPECT_TRUE(alive.isNull());
    delete caller;

    // Opened from a window inside the main window's area: that window is told, not the main
    // window that is active round it; the card knows it as its owner.
    MdiHost host;
    host.show();
    HookLog childLog;
    auto* child = CreateDBExtForm<SampleForm>(&host, false, &childLog, true, QString());
    child->Execute();
    ASSERT_TRUE(child->MdiSubWindow());
    // Pending activation events are delivered first; coming later, they would put entries of their
    // own into the emptied log.
    QApplication::processEvents();
    childLog.calls.clear();
    auto* card = CreateDBExtForm<SampleForm>(child, true, nullptr, true, QString());
    EXPECT_EQ(card->OwnerForm(), child);
    // A copy of the log taken while the card is open. It proves the order: BeforeAction before the
    // card appears, AfterAction only once it has closed.
    QStringList toldWhileUp;
    QTimer::singleShot(0, card, [&, card] {
        toldWhileUp = childLog.calls;
        card->Close();
    });
    card->Execute();
    EXPECT_EQ(toldWhileUp, QStringList{"BeforeAction"});
    EXPECT_EQ(childLog.calls, (QStringList{"BeforeAction", "AfterAction"}));
    ProcessReleases();
    delete child->MdiSubWindow();

    // Opened from a plain window while no data window is active: nobody is told.
    QWidget plain;
    // The owner is no data window and so has no hooks to call. ExecResult is not set either, and
    // Execute answers 0.
    auto* lone = CreateDBExtForm<SampleForm>(&plain, true, nullptr, true, QString());
    QTimer::singleShot(0, lone, [lone] { lone->Close(); });
    EXPECT_EQ(lone->Execute(), 0);
}

// A dialog that ends itself by done() or accept() answers that result from Execute; a close the
// window refuses leaves the result it had.
TEST_F(DBExtFormTest, DoneAndAcceptEndAModalWindowWithTheirResult)
{
    for (const int result : {1, 2}) {
        SCOPED_TRACE(result);
        auto* dialog = CreateDBExtForm<SampleForm>(nullptr, true, nullptr, true, QString());
        QTimer::singleShot(0, dialog, [dialog, result] {
            // Makes the window refuse to close. accept must then leave it visible with ExecResult
            // 0, or Execute would later report a result from an attempt that failed.
            dialog->Valid = false;
            dialog->accept();
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(dialog->ExecResult, 0) << "a refused close";
            dialog->Valid = true;
            // accept stands for result 1 in Qt, while done passes any number. done is virtual, so
            // the call through the QDialog pointer still reaches the window's own handling.
            if (result == 1)
                dialog->accept();
            else
                static_cast<QDialog*>(dialog)->done(result);
        });
        EXPECT_EQ(dialog->Execute(), result);
        ProcessReleases();
    }
}

TEST_F(DBExtFormTest, RefreshAndClearFiltersFollowTheirRules)
{
    HookLog log;
    auto* form = CreateDBExtForm<SampleForm>(nullptr, false, &log, true, QString());
    log.calls.clear();
    form->Valid = false;
    // With filters that are not valid the refresh stops before any hook: nothing is applied and
    // nothing queried.
    form->RefreshRecords(Variant(), nullptr, true);
    EXPECT_TRUE(log.calls.isEmpty());
    form->Valid = true;

    form->ClearFilters();
    // The setting decides the argument given to the filter's clearing: 0 while separate clearing
    // is on, as by default, and 1 when it is off. The filters are applied again after both calls.
    form->Settings.SeparateFilterClearing = false;
    form->ClearFilters();
    EXPECT_EQ(form->Filter()->ClearCalls, (QList<std::uint8_t>{0, 1}));
    EXPECT_EQ(log.calls.count("ApplyFilters"), 2);
    delete form;
}

TEST_F(DBExtFormTest, OpeningParametersOfAnOpenWindowRequery)
{
    HookLog log;
    auto* form = CreateDBExtForm<SampleForm>(nullptr, false, &log, true, QString());
    log.calls.clear();
    SampleFilter params;
    params.Key = 42;
    // The window keeps the pointer itself, so params must live as long as it is set, while the key
    // is passed on to the window's own filters. A null pointer starts no query.
    form->SetOpenParams(&params);
    EXPECT_EQ(form->OpenParams, &params);
    EXPECT_EQ(form->Filters->Key.ToInt(), 42);
    EXPECT_EQ(log.calls, (QStringList{"ApplyFilters", "QueryData"}));
    log.calls.clear();
    form->SetOpenParams(nullptr);
    EXPECT_TRUE(log.calls.isEmpty());
    delete form;
}

TEST_F(DBExtFormTest, InvalidFiltersKeepTheWindowOpen)
{
    auto* form = CreateDBExtForm<SampleForm>(nullptr, false, nullptr, true, QString());
    QPointer<SampleForm> alive(form);
    form->show();
    form->Valid = false;
    // close answers false when the window refuses, and no release may be queued then: the window
    // must survive ProcessReleases and still be able to close later.
    EXPECT_FALSE(form->close());
    ProcessReleases();
    ASSERT_FALSE(alive.isNull());
    form->Valid = true;
    EXPECT_TRUE(form->close());
    ProcessReleases();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(DBExtFormTest, AValueOfTheWrongTypeFailsTheCreation)
{
    {
        auto store = StoreAt(kSamplePath);
        store->WriteString(QStringLiteral("Left"), QStringLiteral("far"));
    }
    // Text where a number is expected is not replaced by a default. The exception leaves the
    // creation, and the caller gets no window.
    EXPECT_THROW(CreateDBExtForm<SampleForm>(nullptr, false), Exception);
}

TEST_F(DBExtFormTest, ScalingUsesTheNearestInteger)
{
    auto* form = CreateDBExtForm<SampleForm>(nullptr, false, nullptr, true, QString());
    EXPECT_EQ(form->ScaleValue(30), 30);
    // With 96 pixels per inch on the screen the factor is 96 / 64 = 1.5. Then 25 gives 37.5,
    // rounded to 38, and back 38 / 1.5 = 25.3 gives 25 again.
    form->PixelsPerInch = 64; // the screen has 1.5 times the design resolution
    EXPECT_EQ(form->ScaleValue(25), 38);
    EXPECT_EQ(form->UnscaleValue(38), 25);
    form->Scaled = false;
    EXPECT_EQ(form->ScaleValue(25), 25);
    delete form;
}

TEST_F(DBExtFormTest, StoredGeometryIsInDesignPixels)
{
    Save({{"Left", 100}, {"Top", 100}, {"ClientWidth", 200}, {"ClientHeight", 100}});
    auto* form = new SampleForm(nullptr, false);
    // Set before the restore, which multiplies by 1.5: Left 100 opens at 150 and width 200 at 300.
    // Closing divides again, so repeated opening and closing doesn't make the window creep or
    // grow.
    form->PixelsPerInch = 64;
    form->CompleteCreation();
    EXPECT_EQ(form->Left(), 150);
    EXPECT_EQ(form->ClientWidth(), 300);
    form->close();
    ProcessReleases();
    EXPECT_EQ(Int("Left"), 100);
    EXPECT_EQ(Int("ClientWidth"), 200);
}

TEST_F(DBExtFormTest, IconIsTakenOnlyForAValidIndex)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const rz::forms::TImageList images{QIcon(red)};
    // A pointer to a local list; it is set back to null below, before the list is destroyed.
    DefaultFormSettings.ImageList = &images;
    struct IconForm : TDBExtForm {
        explicit IconForm(int index) : TDBExtForm(nullptr, false, nullptr, nullptr, index, false, nullptr) {}
    };
    for (int index : {-1, 1}) {
        // CompleteCreation is not called on these forms, so the icon must already be taken by the
        // constructor. The list has one image, which puts -1 and 1 just outside either end.
        IconForm form(index);
        EXPECT_TRUE(form.windowIcon().cacheKey() != images[0].cacheKey()) << index;
    }
    IconForm form(0);
    // Copies of a QIcon share their cache key, so equal keys mean the very icon from the list and
    // not a similar one.
    EXPECT_EQ(form.windowIcon().cacheKey(), images[0].cacheKey());
    DefaultFormSettings.ImageList = nullptr;
}

namespace {
// A window whose state cannot be written when it closes.
class UnsavableForm : public SampleForm {
public:
    using SampleForm::SampleForm;
    void SaveSettings(std::uint8_t, TBaseRegistryController*) override
    {
        throw Exception(QStringLiteral("Немає доступу до параметрів вікна"));
    }
};
} // namespace

TEST_F(DBExtFormTest, AnErrorWhileSavingTheStateIsShownAndTheWindowStillCloses)
{
    for (bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "modal" : "not modal");
        // Held by QPointer because the window frees itself after closing; in the modal case the
        // timer's lambda keeps a copy of this pointer.
        QPointer<UnsavableForm> form = CreateDBExtForm<UnsavableForm>(nullptr, modal);
        ModalAnswerer answerer;
        if (modal) {
            QTimer::singleShot(0, form, [form] { form->close(); });
            form->Execute();
        } else {
            // Not being modal, the window returns from Execute at once and can be closed from
            // here. The modal one blocks, so its closing had to be queued.
            form->Execute();
            form->close();
        }
        EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("Немає доступу до параметрів вікна")});
        // The window may already have been released at this point, so the pointer is tested before
        // isVisible is called.
        EXPECT_FALSE(form && form->isVisible());
        ProcessReleases();
        EXPECT_TRUE(form.isNull()) << "the window frees itself";
    }
}

TEST_F(DBExtFormTest, TheSettingsPathIsComparedWithoutItsOuterBackslashes)
{
    // Saved once under the plain path; each spelling below must lead to this same state, with one
    // or two backslashes at either end.
    Save({{"Left", 110}, {"Top", 120}}, QStringLiteral("abc"));
    for (const QString& path : {kSamplePath, QStringLiteral("\\") + kSamplePath, kSamplePath + QStringLiteral("\\"),
                                QStringLiteral("\\\\") + kSamplePath + QStringLiteral("\\\\")}) {
        SCOPED_TRACE(path.toStdString());
        auto* form = CreateDBExtForm<SampleForm>(nullptr, false, nullptr, true, path);
        EXPECT_EQ(form->Left(), 110);
        EXPECT_EQ(form->Top(), 120);
        EXPECT_EQ(form->Filter()->Main, QStringLiteral("abc"));
        delete form;
    }
}

TEST(DBExtFormSettingsTest, StoreKeepsOnlyValuesThatDifferFromTheDefaults)
{
    // A plain TEST without the fixture, so it needs hives of its own, made before the first store
    // is opened.
    testsupport::TempRegistry hives;
    auto store = StoreAt(QStringLiteral("Software\\RzFormTests\\Settings"));
    TDBExtFormSettings loaded;
    // Both fields start away from their defaults. Loading from a store without values must set
    // them back, not leave them as they were.
    loaded.StoreKind = 1;
    loaded.AutoDataQuery = false;
    loaded.LoadFromStore(store.get());
    EXPECT_TRUE(loaded.AutoDataQuery);
    EXPECT_EQ(loaded.StoreKind, 0);

    TDBExtFormSettings changed;
    changed.SaveExtendedFilters = true;
    changed.SeparateFilterClearing = false;
    changed.SaveToStore(store.get());
    QStringList names;
    store->GetValueNames(names);
    // The names are sorted because the order in which a store lists them is not part of the check.
    names.sort();
    EXPECT_EQ(names, (QStringList{"SaveExtendedFilters", "SeparateFilterClearing"}));
    TDBExtFormSettings back;
    back.LoadFromStore(store.get());
    EXPECT_TRUE(back.SaveExtendedFilters);
    EXPECT_FALSE(back.SeparateFilterClearing);

    // Saving the defaults has to delete the two values written before. Merely skipping defaults
    // would leave them in the store, and the next load would bring the old settings back.
    TDBExtFormSettings().SaveToStore(store.get());
    // names still holds two entries from above, so an empty result also shows that GetValueNames
    // replaces the list and doesn't append to it.
    store->GetValueNames(names);
    EXPECT_TRUE(names.isEmpty());
}

} // namespace

TEST_F(DBExtFormTest, AWindowClosedDuringItsOwnActionIsFreedOnlyAfterIt)
{
    // A long action lets the event loop run (a report build does between its pages); the user
    // closes the window meanwhile. It hides at once and lives until the outermost action ends.
    auto* form = CreateDBExtForm<SampleForm>(nullptr, false, nullptr, true, QString());
    form->show();
    QPointer<SampleForm> alive(form);
    bool aliveThroughout = true;
    // The actions are nested, so the window has to count them: the end of the inner one must not
    // free a window that the outer one still uses.
    RunBetweenActions(form, [&] {
        RunBetweenActions(form, [&] {
            // Fires during the first processEvents below, so the close arrives while both actions
            // are running.
            QTimer::singleShot(0, form, [form] { form->Close(); });
            for (int page = 0; page < 3; ++page) {
                QCoreApplication::processEvents();
                aliveThroughout = aliveThroughout && !alive.isNull();
            }
        });
        // The inner action is over here. Another turn of the event loop gives a release queued too
        // early the chance to run and be noticed.
        QCoreApplication::processEvents();
        aliveThroughout = aliveThroughout && !alive.isNull();
        EXPECT_FALSE(form->isVisible());
    });
    EXPECT_TRUE(aliveThroughout);
    ProcessReleases();
    EXPECT_TRUE(alive.isNull());
}
