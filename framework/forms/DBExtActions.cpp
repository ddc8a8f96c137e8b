/*
 * Keeps the generic actions enabled or disabled to suit the active data window and turns a
 * triggered action into one call on that window. An action enters a list of live actions when
 * constructed, which also starts the updater; a timer and focus changes then run UpdateAll over
 * that list and over the added passes. A trigger refreshes the action first and executes it only
 * if it is still enabled. The action families differ just in the window hook they give to
 * RunWindowHook.
 */
#include "framework/forms/DBExtActions.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/WindowActivation.h"
#include "framework/foundation/Windowservice.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <vector>

namespace {

// Every live action, for the update pass.
TLiveActions<TDBFCustomAction>& LiveActions()
{
    static TLiveActions<TDBFCustomAction> actions;
    return actions;
}

// Runs the update pass on focus changes and, while the application is idle, a few times a
// second, as the class library's action mechanism does.
void EnsureUpdater()
{
    static bool installed = false;
    // Without an application object nothing is marked as installed, so a later action or added
    // pass tries again; after success the timer and the connection are not made a second time.
    if (installed || !qApp)
        return;
    installed = true;
    // The actions follow the active window: one stays active when a dialog over it closes.
    KeepActivationAfterClosing();
    // The application owns the timer, which therefore ends with it; 250 ms gives about four passes
    // a second.
    auto* timer = new QTimer(qApp);
    timer->setInterval(250);
    QObject::connect(timer, &QTimer::timeout, [] { TDBFCustomAction::UpdateAll(); });
    timer->start();
    // A focus change may come from a widget being destroyed, while its window is half gone:
    // the pass runs once the event that moved the focus is over.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        QObject::connect(app, &QApplication::focusChanged, [] {
            // One flag folds a burst of focus changes into a single queued pass. It is cleared
            // before UpdateAll runs, so a focus change caused by the pass itself can queue the
            // next one.
            static bool pending = false;
            if (pending)
                return;
            pending = true;
            QTimer::singleShot(0, qApp, [] {
                pending = false;
                TDBFCustomAction::UpdateAll();
            });
        });
}

} // namespace

// ---- TDBActiveActionsList ----

TDBActiveActionsList::~TDBActiveActionsList() = default;

TDBActiveActionsList& TDBActiveActionsList::Add(TDBActionClass actionClass)
{
    if (!Contains(actionClass))
        classes_.push_back(actionClass);
    return *this;
}

TDBActiveActionsList& TDBActiveActionsList::Add(TDBActionGroup group)
{
    // Goes through the single-class Add, so groups that overlap, such as View and Settings, leave
    // no duplicates.
    for (const TDBActionClass& actionClass : GroupClasses(group))
        Add(actionClass);
    return *this;
}

std::vector<TDBActionClass> TDBActiveActionsList::GroupClasses(TDBActionGroup group)
{
    // Takes the base list by value and appends to that copy, which lets each group be written as a
    // smaller group plus its own classes.
    auto classes = [](std::vector<TDBActionClass> base, std::initializer_list<TDBActionClass> more) {
        base.insert(base.end(), more);
        return base;
    };
    // Groups nest by recursion: Register takes FilteredList, which takes ListWindow, View and
    // Settings, giving 2 + 1 + 1 + 1 classes, and adds 4 of its own for 9 in all.
    switch (group) {
    case TDBActionGroup::Settings:
        return {typeid(TDBFSaveSettings), typeid(TDBFResetSettings)};
    case TDBActionGroup::View:
        return classes(GroupClasses(TDBActionGroup::Settings), {typeid(TDBFRefreshRecords)});
    case TDBActionGroup::FilteredView:
        return classes(GroupClasses(TDBActionGroup::View), {typeid(TDBFClearFilters)});
    case TDBActionGroup::ListWindow:
        return classes(GroupClasses(TDBActionGroup::View), {typeid(TDBFRecordsCount)});
    case TDBActionGroup::RecordList:
        return classes(GroupClasses(TDBActionGroup::ListWindow), {typeid(TDBFRecordActionsList)});
    case TDBActionGroup::FilteredList:
        return classes(GroupClasses(TDBActionGroup::ListWindow), {typeid(TDBFClearFilters)});
    case TDBActionGroup::Register:
        return classes(GroupClasses(TDBActionGroup::FilteredList),
                       {typeid(TDBFRecordActionsList), typeid(TDBFMainButtonsState),
                        typeid(TDBFSaveSettingsAsTemplate), typeid(TDBFFormTemplates)});
    case TDBActionGroup::RecordCommands:
        return {typeid(TDBFEditRecord), typeid(TDBFDeleteRecord)};
    case TDBActionGroup::Printing:
        return {typeid(TDBFPrint), typeid(TDBFPrintPreview)};
    }
    return {};
}

TDBActiveActionsList& TDBActiveActionsList::Remove(TDBActionClass actionClass)
{
    // Removing a class that is not listed changes nothing, so a window can add a whole group and
    // then take single commands out.
    classes_.erase(std::remove(classes_.begin(), classes_.end(), actionClass), classes_.end());
    return *this;
}

bool TDBActiveActionsList::Contains(TDBActionClass actionClass) const
{
    return std::find(classes_.begin(), classes_.end(), actionClass) != classes_.end();
}

// ---- TDBFCustomAction ----

TDBFCustomAction::TDBFCustomAction(QObject* owner) : TTargetedAction(owner)
{
    LiveActions().Insert(this);
    EnsureUpdater();
    // User clicks and shortcuts both arrive through this signal, so the recheck and the error
    // handling in triggeredByUser cover both.
    connect(this, &QAction::triggered, this, &TDBFCustomAction::triggeredByUser);
}

// Leaves the list before the base classes are torn down, so that later passes do not reach a dead
// action.
TDBFCustomAction::~TDBFCustomAction() { LiveActions().Erase(this); }

TDBExtForm* TDBFCustomAction::TargetForm() const { return targetForm_.data(); }

void TDBFCustomAction::SetTargetForm(TDBExtForm* form)
{
    // The guarded pointer drops the binding when the window is destroyed.
    targetForm_ = form;
}

bool TDBFCustomAction::HandlesTarget(QObject* target) const
{
    // A bound action refuses other data windows, even the active one.
    if (targetForm_)
        return target == targetForm_.data();
    return qobject_cast<TDBExtForm*>(target) != nullptr;
}

TDBExtForm* TDBFCustomAction::GetTargetForm(QObject* target) const
{
    return qobject_cast<TDBExtForm*>(target);
}

void TDBFCustomAction::UpdateTarget(QObject* target)
{
    TDBExtForm* form = GetTargetForm(target);
    // A target that is no data window gives a null form and disables the action. ActionClass is
    // the run-time type, so a derived action is looked up under its own class and not its base.
    setEnabled(form && form->SupportedActions.Contains(ActionClass()));
}

TDBExtForm* TDBFCustomAction::ActiveDataForm()
{
    QWidget* active = QApplication::activeWindow();
    if (auto* form = qobject_cast<TDBExtForm*>(active))
        return form;
    // When the active top-level window is not itself a data window, the active child of its MDI
    // area is tried; a child whose widget is of another kind still gives null.
    if (QMdiArea* area = MdiAreaOf(active))
        if (QMdiSubWindow* sub = area->activeSubWindow())
            return qobject_cast<TDBExtForm*>(sub->widget());
    return nullptr;
}

QObject* TDBFCustomAction::CurrentTarget() const
{
    if (targetForm_)
        return targetForm_.data();
    return ActiveDataForm();
}

void TDBFCustomAction::triggeredByUser()
{
    // Offered to the target again first: a disabled action does nothing.
    Update();
    if (!isEnabled())
        return;
    // Errors end here as a message, because an exception must not pass through Qt's signal
    // delivery. The owner of the message is looked up after the failure, since the command may
    // have changed which window is active.
    try {
        Execute();
    } catch (const std::exception& error) {
        ShowErrorMessage(ActiveDataForm(), error);
    }
}

namespace {
struct TUpdatePass {
    // Needed because Owner is null both for a pass that never had an owner and for one whose owner
    // was destroyed; only the second counts as gone.
    bool Owned = false;
    QPointer<QObject> Owner;
    std::function<void()> Run;

    bool Gone() const { return Owned && !Owner; }
};

std::vector<TUpdatePass>& UpdatePasses()
{
    static std::vector<TUpdatePass> passes;
    return passes;
}
} // namespace

void TDBFCustomAction::UpdateAll()
{
    LiveActions().UpdateAll();
    std::vector<TUpdatePass>& passes = UpdatePasses();
    // Passes of windows already destroyed are dropped here. One whose owner dies during the loop
    // below is merely skipped and is erased on the next call. The size is read again at each step,
    // so a pass added meanwhile still runs in this round.
    std::erase_if(passes, [](const TUpdatePass& pass) { return pass.Gone(); });
    // By index and on a copy: a pass may add another, or close a window whose pass comes later.
    for (std::size_t i = 0; i < passes.size(); ++i)
        if (!passes[i].Gone())
            std::function<void()>(passes[i].Run)();
}

void TDBFCustomAction::AddUpdatePass(std::function<void()> pass)
{
    EnsureUpdater();
    UpdatePasses().push_back({false, nullptr, std::move(pass)});
}

void TDBFCustomAction::AddUpdatePass(QObject* owner, std::function<void()> pass)
{
    EnsureUpdater();
    // The owner is held by a guarded pointer, so a window need not unregister its pass.
    UpdatePasses().push_back({true, owner, std::move(pass)});
}

bool TDBFCustomAction::RunWindowHook(QObject* target, TWindowHook hook)
{
    TDBExtForm* form = GetTargetForm(target);
    if (!form)
        return false;
    // The hook receives the exact class to choose the command by, and the action itself for access
    // to its properties. The true result says only that the hook was called, not that it did any
    // work.
    RunBetweenActions(form, [&] { (form->*hook)(ActionClass(), this); });
    return true;
}

// ---- families ----

TDBFCustomRecordAction::TDBFCustomRecordAction(QObject* owner) : TDBFCustomAction(owner) {}
TDBFCustomRecordAction::~TDBFCustomRecordAction() = default;

void TDBFCustomRecordAction::ExecuteTarget(QObject* target) { RunWindowHook(target, &TDBExtForm::DoRecordAction); }

TDBFCustomLocalReportAction::TDBFCustomLocalReportAction(QObject* owner) : TDBFCustomAction(owner) {}
TDBFCustomLocalReportAction::~TDBFCustomLocalReportAction() = default;

void TDBFCustomLocalReportAction::ExecuteTarget(QObject* target)
{
    // The hook runs to its end first, so the message can report its result; with no target window
    // nothing is shown.
    if (RunWindowHook(target, &TDBExtForm::DoLocalReportAction))
        ShowResultMessage();
}

void TDBFCustomLocalReportAction::FormatMessage(std::initializer_list<Variant> args)
{
    // Fills in the text only. The message stays unshown until SetMessageReady(true) is called as
    // well.
    FMessageText = Format(Message, args);
}

void TDBFCustomLocalReportAction::FormatMessage(const QList<Variant>& args)
{
    FMessageText = Format(Message, args);
}

void TDBFCustomLocalReportAction::ShowResultMessage()
{
    if (FMessageReady) {
        // Also covers an owner window destroyed since it was set, as the guarded pointer is then
        // null.
        if (!FMessageOwner)
            FMessageOwner = GetMainForm();
        ShowMessageBox(FMessageOwner, FMessageText, MessageType, nullptr, 0);
    }
    // Runs whether or not a message was shown, so text, owner and readiness do not carry over into
    // the next execution; Message and MessageType are kept.
    ResetMessage();
}

void TDBFCustomLocalReportAction::ResetMessage()
{
    FMessageText.clear();
    FMessageOwner = nullptr;
    FMessageReady = false;
}

TDBFCustomReportAction::TDBFCustomReportAction(QObject* owner) : TDBFCustomAction(owner) {}
TDBFCustomReportAction::~TDBFCustomReportAction() = default;

void TDBFCustomReportAction::ExecuteTarget(QObject* target) { RunWindowHook(target, &TDBExtForm::DoReportAction); }

TDBFCustomOtherAction::TDBFCustomOtherAction(QObject* owner) : TDBFCustomAction(owner) {}
TDBFCustomOtherAction::~TDBFCustomOtherAction() = default;

void TDBFCustomOtherAction::ExecuteTarget(QObject* target) { RunWindowHook(target, &TDBExtForm::DoOtherAction); }
