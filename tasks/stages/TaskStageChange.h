#pragma once
// The steps a tasks list of a card or register takes around a change of stage, and around any
// window that writes tasks or stages for it: the window's savepoint on its service query, the
// lock of the task, the row read again and compared with the one the list shows (another user
// may have moved it on), then the stage editor, after which the savepoint is kept when the
// change was stored and rolled back to otherwise. Whatever fails inside is rolled back to
// before it is told, so a refused or failed change leaves the tasks and their stages as they
// were, and the savepoint's flag is clear after every run.
#include <QString>

#include <functional>

class EIBError;
class QWidget;
class TEXIBQuery;
class TIBQuery;
class Variant;

class TTaskStateSavepoint {
public:
    // The savepoint of that name on the query's transaction; with wholeTransaction the query's
    // own transaction stands for it (a window that works in a transaction of its own).
    explicit TTaskStateSavepoint(QString name, bool wholeTransaction = false);

    void SetQuery(TEXIBQuery* query) { query_ = query; }
    void SetWholeTransaction(bool whole) { whole_ = whole; }
    const QString& Name() const { return name_; }
    bool IsSet() const { return set_; }

    // Each raises the database's error. Start does nothing while the savepoint is set; Keep and
    // Undo clear the flag even when they fail.
    void Start();
    void Keep();
    void Undo();

    // Runs the step inside the savepoint, set first when it is not: kept when the step answers
    // true, rolled back to when it answers false. A step that raises is rolled back to quietly
    // and its exception goes on. A failure of the savepoint itself (setting it, keeping it, the
    // rollback after a refusal) goes to `tell`, after a quiet rollback, and the run answers false.
    bool Run(const std::function<bool()>& step, const std::function<void(const EIBError&)>& tell);

private:
    void undoQuietly();

    QString name_;
    bool whole_;
    TEXIBQuery* query_ = nullptr;
    bool set_ = false;
};

// Locks the task for the query's transaction until it ends (COMPL$LOCKTASK); a task that is
// gone is told to the owner and answers false. Another user's lock raises the database's error.
bool LockTask(TIBQuery& query, const Variant& taskId, QWidget* owner);

// A row read again before its stage changes, against the row the list shows.
enum class TStageRowState {
    Unchanged,    // the same stage and the same map of stages that may be chosen
    Changed,      // another user moved it on; some stage may still be chosen
    Unchangeable, // another user moved it on; no stage may be chosen any more
};
TStageRowState CompareStageRows(TIBQuery& shown, TIBQuery& fresh, const QString& mapField);
