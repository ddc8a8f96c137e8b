#pragma once
// The generic commands of the data windows. An action does not know the window it acts on: it
// takes the active data window (or the one it is bound to) as its target, enables itself when
// that window lists the action's exact class, and on execution calls one hook of the window
// with its own class, so that one window method serves a whole family of actions. Enabling is
// recomputed by an update pass over all live actions (on focus changes, on a short timer while
// the application is idle, and on demand through Update).
#include "framework/forms/TargetedAction.h"
#include "platform/Variants.h"

#include <QAction>
#include <QPointer>
#include <QWidget>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <typeindex>
#include <typeinfo>
#include <vector>

class TDBExtForm;

// An action class identity, as a window lists it among its supported actions.
using TDBActionClass = std::type_index;

// The standard commands a kind of window supports, so that a window names its kind and adds
// only its own commands.
enum class TDBActionGroup {
    Settings,     // save and reset the window's settings
    View,         // refresh and Settings: a window over data
    FilteredView, // View and clearing the filters: a look-up, a selector, a parameters window
    ListWindow,   // View and the count of records
    RecordList,   // ListWindow and the log of a record's actions: a card's or a window's list
    FilteredList, // ListWindow and clearing the filters
    Register,     // FilteredList, the record's actions, the main buttons and the form templates
    RecordCommands, // edit and delete the current record
    Printing,     // print and preview
};

// The action classes a window supports; each class stands in it at most once. Membership is by
// exact class: a derived action class must be listed itself.
class TDBActiveActionsList {
public:
    TDBActiveActionsList() = default;
    virtual ~TDBActiveActionsList();

    TDBActiveActionsList& Add(TDBActionClass actionClass);
    TDBActiveActionsList& Add(TDBActionGroup group);
    TDBActiveActionsList& Remove(TDBActionClass actionClass);
    bool Contains(TDBActionClass actionClass) const;

    template <class TAction> TDBActiveActionsList& Add() { return Add(TDBActionClass(typeid(TAction))); }
    template <class TAction> TDBActiveActionsList& Remove() { return Remove(TDBActionClass(typeid(TAction))); }
    template <class TAction> bool Contains() const { return Contains(TDBActionClass(typeid(TAction))); }

    int Count() const { return int(classes_.size()); }

    // The classes a group stands for.
    static std::vector<TDBActionClass> GroupClasses(TDBActionGroup group);

private:
    std::vector<TDBActionClass> classes_;
};

// The base of every generic form action.
class TDBFCustomAction : public TTargetedAction {
    Q_OBJECT
public:
    explicit TDBFCustomAction(QObject* owner = nullptr);
    ~TDBFCustomAction() override;

    // A window the action is bound to; null: the action follows the active data window. The
    // binding is dropped when the window is destroyed.
    TDBExtForm* TargetForm() const;
    void SetTargetForm(TDBExtForm* form);

    // With a bound window: the target is that window; without: the target is a data window.
    bool HandlesTarget(QObject* target) const override;
    // The target when it is a data window, else null.
    virtual TDBExtForm* GetTargetForm(QObject* target) const;
    // Enabled when the window lists the action's class.
    void UpdateTarget(QObject* target) override;

    // The exact class of this action, as windows list it.
    TDBActionClass ActionClass() const { return TDBActionClass(typeid(*this)); }

    // The bound window, else the active data window; null when there is none.
    QObject* CurrentTarget() const override;

    // One update pass over every live action, then the passes other action families added.
    static void UpdateAll();
    static void AddUpdatePass(std::function<void()> pass);
    // A pass over one window's own commands: it runs while the owner lives and is dropped with it.
    static void AddUpdatePass(QObject* owner, std::function<void()> pass);

    // The active data window: the active top-level window when it is one, else the active MDI
    // child of the active main window; null when no data window is active.
    static TDBExtForm* ActiveDataForm();

protected:
    // A family's hook of the window (DoRecordAction and the like).
    using TWindowHook = void (TDBExtForm::*)(TDBActionClass actionClass, TDBFCustomAction* action);
    // Runs the hook of the target window with this action between BeforeAction and AfterAction;
    // answers false, doing nothing, when the target is no data window.
    bool RunWindowHook(QObject* target, TWindowHook hook);

private:
    void triggeredByUser();

    QPointer<TDBExtForm> targetForm_;
};

// Record actions: the window's DoRecordAction between BeforeAction and AfterAction.
class TDBFCustomRecordAction : public TDBFCustomAction {
    Q_OBJECT
public:
    explicit TDBFCustomRecordAction(QObject* owner = nullptr);
    ~TDBFCustomRecordAction() override;
    void ExecuteTarget(QObject* target) override;
};

// Local report actions: the window's DoLocalReportAction computes a result and prepares the
// message that the action shows afterwards.
class TDBFCustomLocalReportAction : public TDBFCustomAction {
    Q_OBJECT
public:
    explicit TDBFCustomLocalReportAction(QObject* owner = nullptr);
    ~TDBFCustomLocalReportAction() override;
    void ExecuteTarget(QObject* target) override;

    // Format text of the result message.
    QString Message;
    // Message-box flags of the result message.
    std::uint32_t MessageType = 0x40;

    // The result message := Format of Message with the arguments; a mismatch raises the
    // format error.
    void FormatMessage(std::initializer_list<Variant> args);
    void FormatMessage(const QList<Variant>& args);
    // Shows a waiting message (owner: the main window when none was set), then resets it.
    void ShowResultMessage();
    void ResetMessage();

    QString MessageText() const { return FMessageText; }
    QWidget* MessageOwner() const { return FMessageOwner; }
    void SetMessageOwner(QWidget* owner) { FMessageOwner = owner; }
    bool MessageReady() const { return FMessageReady; }
    void SetMessageReady(bool ready) { FMessageReady = ready; }

private:
    QString FMessageText;
    QPointer<QWidget> FMessageOwner;
    bool FMessageReady = false;
};

// Report actions: the window's DoReportAction.
class TDBFCustomReportAction : public TDBFCustomAction {
    Q_OBJECT
public:
    explicit TDBFCustomReportAction(QObject* owner = nullptr);
    ~TDBFCustomReportAction() override;
    void ExecuteTarget(QObject* target) override;
};

// Other actions: the window's DoOtherAction.
class TDBFCustomOtherAction : public TDBFCustomAction {
    Q_OBJECT
public:
    explicit TDBFCustomOtherAction(QObject* owner = nullptr);
    ~TDBFCustomOtherAction() override;
    void ExecuteTarget(QObject* target) override;
};
