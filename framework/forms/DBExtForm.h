#pragma once
// The base of every data window: registers, handbooks, cards, report-parameter dialogs,
// lookups and selectors. It holds the window's database, data holder, filters and settings,
// and a protocol of hooks through which the generic actions and the framework drive the
// window; each window overrides the hooks it needs, the others do nothing. The window restores
// its saved state when it is created, saves it when it closes, shows itself modally or as an MDI
// child of the main window, and frees itself when closed.
//
// Windows are made in two phases through CreateDBExtForm<T>(...): the constructors run first
// and the hooks are called only afterwards, from CompleteCreation, when the most derived class
// is complete. A window declares the elements it may save in its SetSettings override, which
// the second phase runs again once the derived parts exist.
//
// The base drives a window through steps (ApplySettings, BeginAction, EndAction, the creation
// and the closing): each runs the base's own part, then the parts that the framework's window
// classes added with AddStepPart (a base class before its heirs), then the window's hook of the
// same purpose (SetSettings, BeforeAction, AfterAction, DoCreate, DoClose). A hook overridden
// by a window needs no call of the inherited one: nothing of the base's part can be left out.
#include "framework/forms/DBExtActions.h"
#include "framework/foundation/QueryDescription.h"
#include "platform/Variants.h"

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class TBaseRegistryController;
class TDBFormFilter;
class TIBDatabase;
class TIBQuery;
class TIBTransaction;
class TLocalDataModule;
class TDBExtForm;

namespace rz::forms {

// What the window needs of a data grid that it holds (the grid, one of the window's widgets,
// implements it): its column set-up at creation, its saved layout, its save options and the
// widget that takes the focus.
class FormGrid {
public:
    virtual ~FormGrid() = default;
    virtual void InitColumnsDynProps() = 0;
    virtual void LoadGridState(TBaseRegistryController* store) = 0;
    virtual void SaveGridState(unsigned gridFlags, TBaseRegistryController* store) = 0;
    virtual bool SaveColumnsStateOption() const = 0;
    virtual bool SaveSortingStateOption() const = 0;
    virtual QWidget* GridWidget() = 0;
};

// An image list: the icons windows take by index.
using TImageList = QList<QIcon>;

} // namespace rz::forms

// Save-flag bits of a window.
constexpr std::uint8_t sfPosition = 0x01;
constexpr std::uint8_t sfSize = 0x02;
constexpr std::uint8_t sfElements = 0x04;
constexpr std::uint8_t sfGridColumns = 0x08;
constexpr std::uint8_t sfGridSorting = 0x10;
constexpr std::uint8_t sfMainFilters = 0x20;
constexpr std::uint8_t sfExtendedFilters = 0x40;

// The user's form settings: one record for the whole application, copied into each window.
struct TDBExtFormSettings {
    bool AutoCentering = true;
    bool AutoDataQuery = true;
    bool AutoSaveSettings = true;
    const rz::forms::TImageList* ImageList = nullptr; // not owned
    bool SaveExtendedFilters = false;
    bool SaveFormFilters = true;
    bool SaveFormPosition = true;
    bool SaveFormSize = true;
    bool SaveFormElementsState = true;
    bool SeparateFilterClearing = true;
    std::int32_t StoreKind = 0; // 0 the registry; any other value asks for the database

    void SetDefaults() { *this = TDBExtFormSettings(); }
    void Assign(const TDBExtFormSettings& other) { *this = other; }
    // Reads the nine switches from the store's current key (absent ones take their defaults);
    // the image list and the store kind return to their defaults. Nothing for a null store.
    void LoadFromStore(TBaseRegistryController* store);
    // Writes the nine switches; those equal to their defaults are removed from the store.
    void SaveToStore(TBaseRegistryController* store) const;
};

// The settings every new window takes; the application settings keep it current.
extern TDBExtFormSettings DefaultFormSettings;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

// Whole-window size limits; 0 means no limit.
struct TSizeConstraints {
    int MinWidth = 0;
    int MaxWidth = 0;
    int MinHeight = 0;
    int MaxHeight = 0;
};

class TDBExtForm : public QDialog {
    Q_OBJECT
public:
    TDBExtForm(QWidget* owner, bool createDataModule, TIBDatabase* database,
               TIBTransaction* transaction, std::int32_t iconIndex, bool modal,
               TDBFormFilter* openParams);
    ~TDBExtForm() override;

    // The second phase of the creation (CreateDBExtForm calls it once): the settings again, the
    // creating parts, then the state restored, the filters applied, the MDI child made and the
    // first query run, then the created parts and DoCreate.
    void CompleteCreation();

    // The steps of the base. ApplySettings: Settings := the settings, SaveFlags gains 0x3F, then
    // the settings parts and SetSettings. BeginAction, before every action and before a modal
    // child window: the parts, then BeforeAction. EndAction, after every action, after a modal
    // child window and on activation: the parts, then AfterAction.
    void ApplySettings(const TDBExtFormSettings& settings);
    void BeginAction();
    void EndAction();
    // Count the actions running in the window (RunBetweenActions). A window closed while one
    // runs (by the user, from the event loop a long report build lets run between its pages)
    // hides at once and is freed only once the outermost action has ended, never under it.
    void EnterActionRun() { ++actionRuns_; }
    void LeaveActionRun();

    // The window's own creation handler, run when the state is about to be restored.
    std::function<void(TDBExtForm*)> OnCreate;
    // The window's own close handler; it may change the close action.
    std::function<void(TDBExtForm*, TCloseAction&)> OnClose;

    TDBActiveActionsList SupportedActions;
    TIBDatabase* Database = nullptr;          // not owned
    TDBFormFilter* OpenParams = nullptr;      // not owned
    TDBExtFormSettings Settings;
    std::uint8_t SaveFlags = 0;
    TDBFormFilter* Filters = nullptr;         // owned; made by derived windows
    TLocalDataModule* LocalDataModule = nullptr; // owned
    bool Modal = false;
    bool ClosedByReset = false;
    bool MainButtonsShown = true;
    TIBTransaction* Transaction = nullptr;    // not owned
    std::int32_t ExecResult = 0;
    // The window's help topic; 0: it has none of its own (the help shows the contents).
    int HelpContext = 0;

    // Shows the window: non-modal ones return at once, modal ones when closed. A modal window
    // frees itself only when the event loop that called Execute runs again, so the caller
    // reads its fields first.
    std::int32_t Execute();
    void SetOpenParams(TDBFormFilter* params);
    // The opening parameters become the window's own copy (Clone), so that they outlive the
    // call that gave them: a window made again after a reset of its settings gets them back.
    void KeepOwnOpenParams();
    std::int32_t GetGridCount() const;
    rz::forms::FormGrid* GetGrid(std::int32_t index) const;
    // The window's grids in the order GetGrid numbers them, found in one pass over its
    // descendants (GetGrid walks them again for every index).
    QList<rz::forms::FormGrid*> Grids() const;
    std::int32_t ScaleValue(std::int32_t value) const;
    // A design rectangle scaled the same way.
    QRect ScaleRect(int left, int top, int width, int height) const;
    std::int32_t UnscaleValue(std::int32_t value) const;
    std::uint8_t GetSaveFlags() const;
    void MaximizeInClientArea();

    // Form properties of the class library the windows are written against.
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TFormStyle FormStyle() const;
    // The control that has the focus when the window opens, modally or in the main window's
    // area; none named: its first entry in tab order.
    QWidget* ActiveControl() const { return activeControl_; }
    void SetActiveControl(QWidget* control);
    TSizeConstraints Constraints;
    bool Scaled = true;
    int PixelsPerInch = 96; // the resolution the window was laid out at
    // Whole-window position and size (the MDI frame for an MDI child), and the client size.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetBounds(int left, int top, int width, int height);
    // The client size; an MDI child changes it through its frame, which lays the window out
    // again, so that the frame and not only the window grows or shrinks, never below the
    // window's least size.
    void ResizeClient(int clientWidth, int clientHeight);
    // The client height changed by the main buttons' strip (in screen pixels): hiding them
    // gives it back as far as the window's least size lets it, showing them takes again what
    // was given (the whole strip when they were hidden before the window showed).
    void ResizeForMainButtons(bool show, int strip);
    // The MDI frame of an MDI child, else null.
    QMdiSubWindow* MdiSubWindow() const;
    bool ShownModally() const { return inModalLoop_; }
    QWidget* OwnerForm() const { return ownerForm_; }
    void Close() { close(); }

    // The hooks, in the order of their slots.
    virtual bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters);
    // The opening parameters copied into the filters when both are of the window's filter
    // class; answers whether they were (a window's ApplyParamsToFilters asks its base else).
    template <class Filter> static bool AssignFilterParams(TDBFormFilter* params, TDBFormFilter* filters)
    {
        auto* source = dynamic_cast<Filter*>(params);
        auto* target = dynamic_cast<Filter*>(filters);
        if (!source || !target)
            return false;
        if (source != target)
            target->Assign(*source);
        return true;
    }
    virtual bool ValidateFilters(TDBFormFilter* filters);
    // "SELECT " + the fields (the grid's when none are given) + the window's FROM, joins and
    // WHERE for the statement of that kind; with the filters' conditions, every join and the
    // ORDER BY as the flags ask, and a non-blank extra condition in parentheses.
    virtual QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                   TFilterConditions conditions, TJoins joins, const QString& extraCondition);
    virtual void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild);
    virtual void BeforeAction();
    virtual void ClearFilters();
    virtual void ShowFormTemplates();
    virtual bool IsExtendedFilterActive();
    virtual std::int32_t GetCurrentRecordId();
    virtual std::unique_ptr<TBaseRegistryController> CreateSettingsStore();
    // The store a window's own settings are read from, or written to when forSaving: the given
    // one, else a store of the window's own kept in own and opened at GetSettingsPath(forSaving),
    // its key made only for saving; null when that cannot be opened.
    TBaseRegistryController* SettingsStoreOrOwn(TBaseRegistryController* given, bool forSaving,
                                                std::unique_ptr<TBaseRegistryController>& own);
    // The given store, else a store of the window's own kept in own and opened at path (its key
    // made when make); null when path is empty or the key cannot be opened.
    TBaseRegistryController* SettingsStoreAt(TBaseRegistryController* given, const QString& path, bool make,
                                             std::unique_ptr<TBaseRegistryController>& own);
    virtual QString GetTemplatesName();
    virtual QString GetSettingsPath(bool forSaving);
    virtual void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action);
    virtual bool LockSelectedRecords();
    virtual void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action);
    virtual void LoadSettings(TBaseRegistryController* store);
    virtual void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action);
    virtual void RefreshRecords(const Variant& key, QObject* sender, bool rebuild);
    virtual void ReservedHook();
    virtual void DoReportAction(TDBActionClass actionClass, TDBFCustomAction* action);
    virtual void ResetSettings(TBaseRegistryController* templateStore);
    virtual void AfterAction();
    virtual bool ShowExtendedFilter();
    virtual void SetSettings(const TDBExtFormSettings& settings);
    virtual void ApplyFilters(TDBFormFilter* filters);
    // Fills the parameters of the window's query of that kind.
    virtual void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1,
                                const Variant& value2);
    // Shows or hides the main buttons: SetShowMainButtons runs only when the state changes,
    // and MainButtonsShown then holds the new state whatever the window's hook stored. The
    // framework's command and the restored state go through here.
    void ShowMainButtons(bool show);
    virtual void SetShowMainButtons(bool show);
    virtual void SaveSettings(std::uint8_t flags, TBaseRegistryController* store);
    virtual void SaveSettingsAsTemplate();

    // The caption double click: no data window maximises by it.
    void HandleCaptionDoubleClick() { MaximizeInClientArea(); }

    // The caption of a card over one record, and whether the card may change nothing of it:
    // another card holds the record, or the user's rights allow no change. Both causes read the
    // same: a card that may change nothing shows its view caption (the card's own caption with
    // the mark "(лише перегляд)" when it has none of its own), and each SetViewOnly shows the
    // caption again as the state now stands.
    void SetCardCaption(const QString& caption, const QString& viewCaption = QString());
    void SetViewOnly(bool viewOnly);
    bool ViewOnly() const { return viewOnly_; }

protected:
    // The steps a window class adds its part to, and when they run.
    enum class TFormStep {
        Creating,     // in the second phase, before the state is restored
        Created,      // in the second phase, after the first query
        Settings,     // in ApplySettings, after the settings are copied
        BeforeAction, // in BeginAction
        AfterAction,  // in EndAction
    };
    // Adds a part to a step: a framework window class's own share of it, which its heirs'
    // hooks cannot leave out. Parts run in the order they were added.
    void AddStepPart(TFormStep step, std::function<void()> part);
    // Adds a part to the closing, after the state is saved and the close handler ran; it may
    // change the close action.
    void AddClosingPart(std::function<void(TCloseAction&)> part);

    // The hooks of the creation and the closing, run last in their steps. DoClose may change
    // the close action.
    virtual void DoCreate();
    virtual bool CloseQuery();
    virtual void DoClose(TCloseAction& action);
    // Activation and deactivation, after EndAction and after BeginAction.
    virtual void Activate();
    virtual void Deactivate();
    // On activation, when the window was shown and left and its records were not read again
    // meanwhile: what others changed in the while may be shown (base: nothing).
    virtual void ReturnedTo();

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    // F1 that no control and no action of the window took opens the help at the window's help
    // context, as the main window's F1 does for its data windows. Enter that a value field left
    // to the window moves on to the next entry instead of pressing the default button.
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    // Closes the window with the result that Execute then answers (accept() gives 1).
    void done(int result) override;

private:
    struct StepPart {
        TFormStep step;
        std::function<void()> part;
    };
    void runParts(TFormStep step);
    void copySettings(const TDBExtFormSettings& settings);
    void restoreState();
    // The frame's place and size and the window's own size as a restore gives them back: while
    // the window is minimised, those it had before.
    bool minimised() const;
    void noteNormalGeometry();
    QRect normalFrame() const;
    QSize normalClientSize() const;
    void saveStateOnClose();
    void closeWindow(TCloseAction& action);
    void hideMdiFrame(QMdiSubWindow* sub);
    // Frees the closed window once the event loop runs again; a window closed in its modal loop
    // waits for the loop to end, so that its caller still reads it (ClosedByReset, its result).
    void freeWhenDone();
    // Centres the window, and once more by its real size when it first shows.
    void centre();
    void becomeMdiChild(QMdiArea* area);
    static TDBExtForm* callingForm(QWidget* owner);
    void setActive(bool active);

    std::vector<StepPart> parts_;
    std::vector<std::function<void(TCloseAction&)>> closingParts_;
    std::unique_ptr<TDBFormFilter> ownOpenParams_;
    TFormBorderStyle borderStyle_ = bsSizeable;
    QPointer<QWidget> ownerForm_;
    QPointer<QWidget> activeControl_;
    bool activatedOnce_ = false;
    bool created_ = false;
    bool inModalLoop_ = false;
    int mainButtonsStripGiven_ = -1; // none measured
    bool active_ = false;
    // Left while shown, and not read again since.
    bool awayUnread_ = false;
    bool closing_ = false;
    int actionRuns_ = 0;
    bool freeAfterActions_ = false;
    bool freeAfterModalLoop_ = false;
    bool centreOnShow_ = false;
    QString cardCaption_;
    QString viewCaption_;
    bool viewOnly_ = false;
    // Where the centring put the window; a window that then moves itself off that place (the
    // log of a deleted record beside its parent's) keeps the offset when it is centred again.
    QPoint centredAt_;
    QRect normalFrame_;
    QSize normalClient_;
};

// A data window's statement hook and parameter hook, bound to a window: what the tools that
// work over another window's query (the data export, the analysis) call back.
template <class Hook> struct TBoundHook;
template <class R, class C, class... A> struct TBoundHook<R (C::*)(A...)> {
    using type = std::function<R(A...)>;
};
using TQueryTextBuilder = TBoundHook<decltype(&TDBExtForm::BuildQueryText)>::type;
using TQueryParamsFiller = TBoundHook<decltype(&TDBExtForm::SetQueryParams)>::type;

// Makes a data window: the constructor, then the second phase (state, filters, MDI, first
// query). A window whose creation raises is freed and the exception passes on.
template <class T, class... Args> T* CreateDBExtForm(Args&&... args)
{
    T* form = new T(std::forward<Args>(args)...);
    try {
        form->CompleteCreation();
    } catch (...) {
        delete form;
        throw;
    }
    return form;
}

// Runs the work between the window's BeginAction and EndAction; EndAction runs also when the
// work raises, and the exception passes on. Without a window the work runs alone.
// A window closed during the work is freed after it (EnterActionRun).
template <class Work> void RunBetweenActions(TDBExtForm* form, Work&& work)
{
    if (!form) {
        std::forward<Work>(work)();
        return;
    }
    struct TRun {
        TDBExtForm* form;
        ~TRun() { form->LeaveActionRun(); }
    };
    form->EnterActionRun();
    const TRun run{form};
    form->BeginAction();
    try {
        std::forward<Work>(work)();
    } catch (...) {
        form->EndAction();
        throw;
    }
    form->EndAction();
}

// The MDI area of a main window (its central widget), or null when the widget is none.
QMdiArea* MdiAreaOf(QWidget* mainWindow);
