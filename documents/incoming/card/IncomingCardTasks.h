#pragma once
// The tasks of the incoming document card: its tasks list, the executives of the current task
// and the executives who were late with its finished tasks; the record commands the card offers
// for the list that holds the focus; the count, the lock of the current task; and the adding,
// editing and deleting of tasks through the task card. All of it runs in the card's transaction;
// one task card's work sits under the savepoint "IncDocTaskState", which is kept when the task
// card stored a change and rolled back to otherwise, also when the task card failed.
#include "framework/forms/DBExtActions.h"
#include "framework/grid/DBExtFwd.h"
#include "tasks/stages/TaskStageChange.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QWidget;
class TIBQuery;
class TIncomingDocEditorForm;
class Variant;

// The tasks beside the executives of the current task, with the task buttons and the task's
// content below, built into the card's page.
void BuildTaskPanes(TIncomingDocEditorForm& card, QWidget* sheet);

class TIncomingCardTasks {
public:
    // The lists, and the value that names none of them.
    enum TList : int { Tasks = 0, Executives = 1, Guilties = 2, NoList = 4 };
    // Statement kinds beyond the lists': the one-row refreshes and the deletion of chosen tasks.
    static constexpr std::int32_t kTaskRow = 0x10000;
    static constexpr std::int32_t kExecutiveRow = 0x10001;
    static constexpr std::int32_t kDeleteTasks = 0x100000;

    TIncomingCardTasks(TIncomingDocEditorForm& card, const std::array<TDBExtGrid*, 3>& grids, TLazyMemo* content);
    ~TIncomingCardTasks();

    // The columns, and three queries of the card's data module as the lists' data sets.
    void SetUp();
    // The card's task commands, buttons, menus and the page and focus moves they follow.
    void BindCommands();
    // The record commands follow the list that holds the focus; the task buttons stand for the tasks.
    void FocusMoved(QWidget* now);
    // After every allowed change of the page, by a tab, the keys or the card's page commands.
    void PageEntered(int page);
    // The change of stage and the course of a part, enabled as the focused list's row allows.
    void UpdateStageActions();
    TDBExtGrid* Grid(int list) const;
    TIBQuery* Query(int list) const;

    // The statement of a kind; empty for a kind the lists do not have, and for a deletion
    // without a chosen task.
    QString BuildQueryText(const QString& fields, bool ordered, std::int32_t kind, const QString& extraCondition) const;
    void SetQueryParams(TIBQuery* query, std::int32_t kind) const;

    // The lists of the page: built and opened anew with `rebuild` (on the task of the key when
    // there is one), else the current rows read again.
    void QueryData(int page, const Variant& key, bool rebuild);
    // The record commands offered for the list, as the document's state allows.
    void SetActiveGridMode(int mode);
    int ActiveGridMode() const { return mode_; }
    bool HasTasks() const;
    // Why no task can be given on the document now; empty when one can.
    QString NoTaskReason() const;
    // The rows of the active list; the executives are those of the current task.
    std::int64_t Count(TIBQuery& query) const;
    // Locks the current task in the card's transaction; false once told why.
    bool LockCurrentTask();
    // The record commands: the action log, adding, editing and deleting a task.
    void DoRecordAction(TDBActionClass actionClass);
    // The change of stage of the focused list's current row as manager or executive, and the
    // course of the focused part; whether each may run now.
    bool ChangeStateAllowed(bool asExecutive, QWidget* focus) const;
    void ChangeState(bool asExecutive);
    bool StagesListAllowed(int page) const;
    void ShowStagesList();
    // Work on the tasks changed the database since the card opened.
    bool Changed() const { return changed_; }
    // The card changed the tasks itself (the closing of the document's own parts).
    void NoteChange() { changed_ = true; }
    const TTaskStateSavepoint& Savepoint() const { return savepoint_; }

private:
    void reopenExecutives();
    // A database error of a task command is shown here; any other failure goes on to the caller's box.
    void runCommand(const std::function<void()>& command);
    void showActionsLog();
    void deleteTasks();
    void editTask(bool adding);
    TEXIBQuery* work() const;

    TIncomingDocEditorForm& card_;
    std::array<TDBExtGrid*, 3> grids_;
    std::array<TEXIBQuery*, 3> queries_{};
    TLazyMemo* content_;
    TTaskStateSavepoint savepoint_{QStringLiteral("IncDocTaskState")};
    int mode_ = NoList;
    bool changed_ = false;
};
