// The window dispatcher with sample data windows registered under the system's codes: an open
// window brought to the front instead of a second copy, owners searched apart, modal codes,
// re-creation after a settings reset, failing constructors and codes that open nothing.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Windowservice.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Mainappform.h"
#include "shell/Maindatamodule.h"
#include "shell/Windowdispatcher.h"
#include "support/FormTestSupport.h"
#include "support/TempRegistry.h"

#include <QApplication>
#include <QMdiArea>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One entry per run of the sample window's constructor. The key and main value are copied out at
// that moment because the parameters may not outlive the call that opened the window; the raw
// pointer is kept only to be compared.
struct Made {
    bool modal = false;
    TDBFormFilter* params = nullptr;
    Variant key;
    TIBTransaction* transaction = nullptr;
    QString main; // the main value of sample opening parameters
    QWidget* owner = nullptr;
};

// What the sample windows record and how the modal ones close.
struct Script {
    std::vector<Made> made;
    int resetsLeft = 0;      // modal windows that close by a reset before one closes normally
    // Tests compare this with a value taken beforehand, so refreshes made earlier don't matter.
    int refreshes = 0;
    // The last number handed out. Each sample window takes the next one as its result, so the
    // value an open returns tells which window answered.
    int result = 0;
};
// Factories build the windows without access to the fixture, so they reach its record through this
// pointer. Constructors use it unchecked: it must be set before the first window is made and stay
// set until the last is gone.
Script* script = nullptr;

class SampleWindow : public TDBExtForm {
public:
    SampleWindow(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                 TDBFormFilter* params)
        : TDBExtForm(owner, false, database, transaction, -1, modal, params)
    {
        Filters = new TDBFormFilter(nullptr, false);
        // The cast gives null both for no parameters and for a plain TDBFormFilter, so a non-empty
        // main value proves that the derived class arrived.
        const auto* sample = dynamic_cast<const formtest::SampleFilter*>(params);
        script->made.push_back(
            {modal, params, params ? params->Key : Variant(), transaction, sample ? sample->Main : QString(), owner});
        // Pre-increment keeps numbers and records in step: the window that returns 1 is made[0],
        // the one that returns 2 is made[1].
        ExecResult = ++script->result;
    }
    // Counts without calling the base, so a refresh needs no database behind the sample window.
    void RefreshRecords(const Variant&, QObject*, bool) override { ++script->refreshes; }

protected:
    // A modal sample window closes itself, otherwise the modal loop would wait for a user.
    // Modeless ones stay open until the test deals with them.
    void showEvent(QShowEvent* event) override
    {
        TDBExtForm::showEvent(event);
        if (!ShownModally())
            return;
        // The zero timer postpones the close until the event loop runs again, so the window isn't
        // closed inside its own show event. With the window as context, the call is dropped if the
        // window is destroyed first.
        QTimer::singleShot(0, this, [this] {
            // The counter lives in the script because every reset brings a new window. From 2, the
            // first window leaves 1, the second leaves 0, and the third closes normally.
            if (script->resetsLeft > 0) {
                --script->resetsLeft;
                ClosedByReset = true;
            }
            close();
        });
    }
};

// Gives each test a main window, three codes that open sample windows, and a message box that
// records instead of showing.
class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        script = &script_;
        // Answers at once, so an error report can't block the run. The lambda holds this fixture,
        // which is why TearDown must take it out again.
        SetShellMessageBox([this](QWidget* owner, const QString& text, unsigned flags, int) {
            boxes_.push_back({owner, text, flags});
            return IDOK;
        });
        main_ = std::make_unique<TMainAppForm>();
        // A fatal failure here makes the framework skip the test body, so no test runs with a code
        // left unregistered.
        for (TWindowCode code : {wcComplaintAccounting, wcStatReport, wcIncomingDocumentsAcc})
            ASSERT_TRUE(RegisterWindow(code, WindowFactoryS<SampleWindow>()));
    }
    void TearDown() override
    {
        // Empty factories replace whatever the test left behind, including the failing window that
        // one of them registers.
        for (TWindowCode code : {wcComplaintAccounting, wcStatReport, wcIncomingDocumentsAcc})
            RegisterWindow(code, {});
        main_.reset();
        // Windows released with deleteLater die only when this event is delivered. It is forced
        // here while the script and the message hook are still in place.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetShellMessageBox({});
        script = nullptr;
    }

    // The live windows that carry the code.
    int windowsWithCode(int code) const
    {
        // Looks through all widgets of the application, not just the main window's children, so
        // windows of other owners count too. A closed window still awaiting deletion is hidden and
        // left out.
        int n = 0;
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<TDBExtForm*>(w) && ComponentTag(w) == code && !w->isHidden())
                ++n;
        return n;
    }

    struct Box {
        QWidget* owner;
        QString text;
        unsigned flags;
    };
    // Declared first, so it exists before the main window is built and is destroyed after the
    // other members.
    testsupport::TempRegistry registry_;
    Script script_;
    std::vector<Box> boxes_;
    std::unique_ptr<TMainAppForm> main_;
};

TEST_F(Dispatcher, AnOpenWindowIsBroughtToTheFrontAndOwnersAreSearchedApart)
{
    QWidget* first = nullptr;
    // The arguments after the owner are the modal request, the opening parameters, the
    // transaction, where to put the window, and whether errors stay silent.
    EXPECT_EQ(OpenWindowByCode(wcComplaintAccounting, main_.get(), false, nullptr, nullptr, &first, false), 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ComponentTag(first), wcComplaintAccounting);
    EXPECT_EQ(static_cast<TDBExtForm*>(first)->FormStyle(), fsMDIChild);
    EXPECT_FALSE(script_.made.back().modal);

    // A second register becomes the active MDI window; asking for the first brings it back.
    ASSERT_EQ(OpenWindowByCode(wcIncomingDocumentsAcc, main_.get(), false, nullptr, nullptr, nullptr, false), 2);
    QWidget* again = nullptr;
    EXPECT_EQ(OpenWindowByCode(wcComplaintAccounting, main_.get(), false, nullptr, nullptr, &again, false), 1);
    EXPECT_EQ(again, first);
    // Still two constructions: the repeated request built nothing.
    EXPECT_EQ(script_.made.size(), 2u);
    EXPECT_EQ(main_->MdiArea->activeSubWindow(), static_cast<TDBExtForm*>(first)->MdiSubWindow());

    // New opening parameters reach the open window, which refreshes; it keeps its own copy of
    // them, not the caller's record, beyond the call.
    TDBFormFilter params(nullptr, false);
    params.Key = Variant(std::int32_t(7));
    const int refreshes = script_.refreshes;
    // Modal is asked for here, yet the open window answers with its own result 1: the search for
    // an open window comes before the modal request takes effect.
    EXPECT_EQ(OpenWindowByCode(wcComplaintAccounting, main_.get(), true, &params, nullptr, nullptr, false), 1);
    EXPECT_EQ(script_.refreshes, refreshes + 1);
    auto* form = static_cast<TDBExtForm*>(first);
    EXPECT_EQ(form->Filters->Key, Variant(std::int32_t(7)));
    ASSERT_NE(form->OpenParams, nullptr);
    EXPECT_NE(form->OpenParams, &params);
    EXPECT_EQ(form->OpenParams->Key, Variant(std::int32_t(7)));
    EXPECT_EQ(script_.made.size(), 2u);

    // The same code with another owner is another window.
    auto* card = CreateDBExtForm<SampleWindow>(nullptr, nullptr, nullptr, false, nullptr);
    QWidget* second = nullptr;
    EXPECT_EQ(OpenWindowByCode(wcComplaintAccounting, card, false, nullptr, nullptr, &second, false), 4);
    EXPECT_NE(second, first);
    EXPECT_EQ(windowsWithCode(wcComplaintAccounting), 2);
    // The window goes before the card that owns it, so neither pointer can be left to an object
    // already destroyed through its owner.
    delete second;
    delete card;
}

TEST_F(Dispatcher, AModalCodeIsModalWhateverTheCallerAsksAndIsNotHandedOut)
{
    QWidget* out = nullptr;
    EXPECT_EQ(OpenWindowByCode(wcStatReport, main_.get(), false, nullptr, nullptr, &out, false), 1);
    // The modal window has already closed when the call returns, so the caller gets its result but
    // no pointer.
    EXPECT_EQ(out, nullptr);
    ASSERT_EQ(script_.made.size(), 1u);
    EXPECT_TRUE(script_.made[0].modal);

    // A code of the caller's choice is modal when asked, and then not handed out either.
    EXPECT_EQ(OpenWindowByCode(wcComplaintAccounting, main_.get(), true, nullptr, nullptr, &out, false), 2);
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(script_.made[1].modal);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windowsWithCode(wcComplaintAccounting), 0);
}

TEST_F(Dispatcher, CodesWithoutAWindowOpenNothing)
{
    // Registration is refused for these codes, so TearDown has nothing to clear for them. Opening
    // returns 0, which no sample window does, since their numbers start at 1.
    for (TWindowCode code : {0xF005, 0xB001, 0xA004, 0x1234, 0x0000}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(RegisterWindow(code, WindowFactoryS<SampleWindow>()));
        EXPECT_EQ(WindowCodeMode(code), TWindowMode::None);
        EXPECT_EQ(OpenWindowByCode(code, main_.get(), false, nullptr, nullptr, nullptr, false), 0);
    }
    // A code of the system whose subsystem has not registered its window.
    EXPECT_EQ(OpenWindowByCode(wcTasksAcc, main_.get(), false, nullptr, nullptr, nullptr, false), 0);
    EXPECT_TRUE(script_.made.empty());
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(Dispatcher, CommandGuardsStandBesideTheirCodes)
{
    EXPECT_FALSE(RegisterWindowGuard(0xF005, [](QWidget*) { return false; })) << "a code the system lacks";
    EXPECT_TRUE(WindowCommandAllowed(wcComplaintAccounting, main_.get())) << "no guard: allowed";

    QWidget* asked = nullptr;
    bool answer = false;
    // The guard reads the answer by reference, so the test can change its mind without registering
    // it again. It must be removed before these locals go out of scope.
    ASSERT_TRUE(RegisterWindowGuard(wcComplaintAccounting, [&](QWidget* owner) {
        asked = owner;
        return answer;
    }));
    EXPECT_FALSE(WindowCommandAllowed(wcComplaintAccounting, main_.get()));
    EXPECT_EQ(asked, main_.get());
    answer = true;
    EXPECT_TRUE(WindowCommandAllowed(wcComplaintAccounting, main_.get()));
    // A guard is the command's rule: the dispatcher itself still opens the window.
    answer = false;
    EXPECT_EQ(OpenWindowByCode(wcComplaintAccounting, main_.get(), false, nullptr, nullptr, nullptr, false), 1);
    ASSERT_TRUE(RegisterWindowGuard(wcComplaintAccounting, {}));
    // The answer is still false here, so being allowed shows that the empty guard really removed
    // the old one.
    EXPECT_TRUE(WindowCommandAllowed(wcComplaintAccounting, main_.get()));
}

TEST_F(Dispatcher, AModalWindowClosedByAResetIsShownAgainWithTheSameArguments)
{
    TDBFormFilter params(nullptr, false);
    params.Key = Variant(std::int32_t(2));
    auto* transaction = reinterpret_cast<TIBTransaction*>(0x1000); // passed on, never used
    script_.resetsLeft = 2;
    // Two windows close by reset and the third normally, so the call returns 3, the result of the
    // last one only.
    EXPECT_EQ(OpenWindowByCode(wcStatReport, main_.get(), false, &params, transaction, nullptr, false), 3);
    ASSERT_EQ(script_.made.size(), 3u);
    for (const Made& m : script_.made) {
        EXPECT_TRUE(m.modal);
        // The modal call blocks while the caller's record is alive, so every re-creation gets the
        // same pointer, unlike an open modeless window, which keeps a copy.
        EXPECT_EQ(m.params, &params);
        EXPECT_EQ(m.key, Variant(std::int32_t(2)));
        EXPECT_EQ(m.transaction, transaction);
    }
}

TEST_F(Dispatcher, AModelessWindowIsRecreatedWithItsOwnValues)
{
    QWidget* out = nullptr;
    ASSERT_EQ(OpenWindowByCode(wcIncomingDocumentsAcc, main_.get(), false, nullptr, nullptr, &out, false), 1);
    auto* old = static_cast<TDBExtForm*>(out);
    // Sample windows set this themselves only when modal, so the test plays the reset for a
    // modeless one.
    old->ClosedByReset = true;
    EXPECT_EQ(RecreateWindow(old), 2);
    // The old window loses its code, so a later search by code can only find its replacement. The
    // object itself still exists and is closed by the test below.
    EXPECT_EQ(ComponentTag(old), 0);
    EXPECT_TRUE(old->isHidden());
    ASSERT_EQ(script_.made.size(), 2u);
    EXPECT_FALSE(script_.made[1].modal);
    EXPECT_EQ(windowsWithCode(wcIncomingDocumentsAcc), 1);
    old->close();
}

// A window opened from a register inside the main window belongs to that register: asked for
// again from it, it comes to the front, and made again after a reset it still belongs to it.
TEST_F(Dispatcher, AWindowOpenedFromARegisterInTheMainWindowStaysTheRegisters)
{
    QWidget* reg = nullptr;
    ASSERT_EQ(OpenWindowByCode(wcComplaintAccounting, main_.get(), false, nullptr, nullptr, &reg, false), 1);
    ASSERT_EQ(static_cast<TDBExtForm*>(reg)->FormStyle(), fsMDIChild);
    QWidget* out = nullptr;
    ASSERT_EQ(OpenWindowByCode(wcIncomingDocumentsAcc, reg, false, nullptr, nullptr, &out, false), 2);
    QWidget* again = nullptr;
    EXPECT_EQ(OpenWindowByCode(wcIncomingDocumentsAcc, reg, false, nullptr, nullptr, &again, false), 2);
    EXPECT_EQ(again, out);
    ASSERT_EQ(script_.made.size(), 2u);

    auto* old = static_cast<TDBExtForm*>(out);
    old->ClosedByReset = true;
    RecreateWindow(old);
    ASSERT_EQ(script_.made.size(), 3u);
    // The owner passed to the new constructor must be the register, not the main window around it.
    EXPECT_EQ(script_.made.back().owner, reg);
    old->close();
}

TEST_F(Dispatcher, AModelessWindowIsRecreatedWithItsOwnCopyOfItsOpeningParameters)
{
    QWidget* out = nullptr;
    {
        // The caller's parameters live only as long as its call.
        formtest::SampleFilter params;
        params.Key = Variant(std::int32_t(7));
        params.Main = QStringLiteral("Київ");
        ASSERT_EQ(OpenWindowByCode(wcIncomingDocumentsAcc, main_.get(), false, &params, nullptr, &out, false), 1);
    }
    auto* old = static_cast<TDBExtForm*>(out);
    // The second round re-creates a window that was itself re-created, so the copy of the
    // parameters has to be handed on each time. The constructions then number 2 and 3.
    for (int round = 1; round <= 2; ++round) {
        old->ClosedByReset = true;
        QWidget* again = nullptr;
        RecreateWindow(old);
        ASSERT_EQ(script_.made.size(), size_t(round + 1));
        const Made& made = script_.made.back();
        ASSERT_NE(made.params, nullptr) << round;
        EXPECT_EQ(made.key, Variant(std::int32_t(7))) << round;
        EXPECT_EQ(made.main, QStringLiteral("Київ")) << "a copy of the caller's own class, round " << round;
        old->close();
        // Asking for the code again fetches the replacement's pointer. If this built another
        // window instead, the count checked in the next round would be off.
        OpenWindowByCode(wcIncomingDocumentsAcc, main_.get(), false, nullptr, nullptr, &again, true);
        ASSERT_NE(again, nullptr);
        old = static_cast<TDBExtForm*>(again);
    }
    old->close();
}

// A data window that counts the hooks run around what it asks for.
class ExportingWindow : public TDBExtForm {
public:
    explicit ExportingWindow(QWidget* owner) : TDBExtForm(owner, false, nullptr, nullptr, -1, false, nullptr) {}
    void BeforeAction() override { hooks << QStringLiteral("before"); }
    void AfterAction() override { hooks << QStringLiteral("after"); }
    QStringList hooks;
};

TEST_F(Dispatcher, TheDataExportDialogIsShownOnTheExportsFolderBetweenTheOwnersHooks)
{
    ExportingWindow owner(main_.get());
    TDBExtGrid* grid = reinterpret_cast<TDBExtGrid*>(0x2000); // passed on, never used
    const auto show = [&] {
        ShowDataExportSettings(&owner, nullptr, nullptr, grid,
                               [](const QString& fields, auto&&...) { return QStringLiteral("SELECT ") + fields; },
                               5, TQueryParamsFiller());
    };
    // Without the data export nothing is shown.
    show();
    EXPECT_TRUE(owner.hooks.isEmpty());

    TDataExportSettingsArgs seen;
    // The dialog writes into the owner's hook list, which puts its creation and the two hooks in
    // one sequence.
    RegisterDataExportSettingsDialog([&](const TDataExportSettingsArgs& args) -> TDBExtForm* {
        seen = args;
        owner.hooks << QStringLiteral("dialog");
        // Modal, so it closes itself once shown and the call under test can return.
        return CreateDBExtForm<SampleWindow>(args.Owner, args.Database, args.Transaction, true, nullptr);
    });
    show();
    // The registered lambda refers to locals of this test, so it is removed before the checks, one
    // of which can leave the function early.
    RegisterDataExportSettingsDialog({});
    EXPECT_EQ(seen.Owner, &owner);
    EXPECT_EQ(seen.Grid, grid);
    EXPECT_EQ(seen.ExportOptions, 5);
    EXPECT_EQ(seen.ExportsFolder, TApplicationSettings::GetExportsFolder());
    ASSERT_TRUE(seen.BuildQueryText);
    EXPECT_EQ(seen.BuildQueryText(QStringLiteral("A"), {}, {}, {}, {}, QString()), QStringLiteral("SELECT A"));
    EXPECT_FALSE(seen.SetQueryParams);
    // The dialog is built first; the hooks then enclose only its showing.
    EXPECT_EQ(owner.hooks, QStringList({QStringLiteral("dialog"), QStringLiteral("before"), QStringLiteral("after")}));
}

// The questions list of a register is the grid tagged 1: its export asks for that list.
TEST_F(Dispatcher, AWindowsGridExportsTheListOfTheGridsTag)
{
    ExportingWindow owner(main_.get());
    TDBExtGrid grid(&owner);
    SetComponentTag(&grid, 1);
    // Differs from the grid's tag, so the test also fails if the dialog is never asked for.
    int seen = -1;
    RegisterDataExportSettingsDialog([&](const TDataExportSettingsArgs& args) -> TDBExtForm* {
        seen = args.ExportOptions;
        // Only the arguments matter here; with no dialog returned there is nothing to show.
        return nullptr;
    });
    ShowFormGridDataExport(&owner, &grid);
    RegisterDataExportSettingsDialog({});
    EXPECT_EQ(seen, 1);
}

// Throws after the base is complete, so the base is destroyed again during unwinding. It never
// raises the script's result, which therefore serves as a switch: 0 gives a message, anything else
// an empty one.
struct FailingWindow : TDBExtForm {
    FailingWindow(QWidget* owner, TIBDatabase*, TIBTransaction*, bool modal, TDBFormFilter*)
        : TDBExtForm(owner, false, nullptr, nullptr, -1, modal, nullptr)
    {
        throw Exception(script->result == 0 ? QStringLiteral("Немає доступу до реєстру") : QString());
    }
};

TEST_F(Dispatcher, AFailingWindowIsReportedOverTheOwnerUnlessSilent)
{
    ASSERT_TRUE(RegisterWindow(wcComplaintAccounting, WindowFactoryS<FailingWindow>()));
    EXPECT_EQ(OpenWindowByCode(wcComplaintAccounting, main_.get(), false, nullptr, nullptr, nullptr, false), wrException);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].owner, main_.get());
    EXPECT_EQ(boxes_[0].text, QStringLiteral("Немає доступу до реєстру"));
    EXPECT_EQ(boxes_[0].flags, MB_OK | MB_ICONERROR);

    // Cleared once, so the final check covers both the silent call and the one with an empty
    // message.
    boxes_.clear();
    EXPECT_EQ(OpenWindowByCode(wcComplaintAccounting, main_.get(), false, nullptr, nullptr, nullptr, true), wrException);
    script_.result = 1; // an empty message
    EXPECT_EQ(OpenWindowByCode(wcComplaintAccounting, main_.get(), false, nullptr, nullptr, nullptr, false), wrException);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(windowsWithCode(wcComplaintAccounting), 0);
}

} // namespace
