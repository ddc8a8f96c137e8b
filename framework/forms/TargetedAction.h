#pragma once
// The base of the framework's command families (the data windows' commands, the grid commands,
// the look-up edit's handbook command): an action that does not know what it acts on. Each family
// says where its target is now (the window, grid or edit it is bound to, else the active or
// focused one), which targets it takes, how a target enables it and what it does there; the
// offer and the run over the current target are the same for all of them.
#include <QAction>

#include <set>

class TTargetedAction : public QAction {
    Q_OBJECT
public:
    using QAction::QAction;

    // The target the action would be offered now; null when there is none.
    virtual QObject* CurrentTarget() const = 0;
    virtual bool HandlesTarget(QObject* target) const = 0;
    // Sets Enabled (and for some actions Checked or the icon) for the target.
    virtual void UpdateTarget(QObject* target) = 0;
    // Runs the action on the target.
    virtual void ExecuteTarget(QObject* target) = 0;

    // Offers the action to its current target: without one it takes, the action is disabled.
    void Update();
    // Executes the action on its current target; answers false when no target took it.
    // Exceptions of the target's hooks pass to the caller.
    bool Execute();
};

// One command of a family's table as a class of its own: the family's command action made with
// the command's kind.
template <class TCommandAction, auto Kind> class TCommandActionOf : public TCommandAction {
public:
    explicit TCommandActionOf(QObject* owner = nullptr) : TCommandAction(owner, Kind) {}
};

// The live actions of one family, for its update pass: an action destroyed while the pass runs
// (by another action's update) is passed over.
template <class TAction> class TLiveActions {
public:
    void Insert(TAction* action) { actions_.insert(action); }
    void Erase(TAction* action) { actions_.erase(action); }

    void UpdateAll() const
    {
        const std::set<TAction*> actions = actions_;
        for (TAction* action : actions)
            if (actions_.count(action))
                action->Update();
    }

private:
    std::set<TAction*> actions_;
};
