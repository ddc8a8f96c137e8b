#pragma once
// The generic actions of the data windows' menus and tool bars: record commands, counting,
// refreshing and clearing the filters, the extended filter, the window state and its
// templates, the main buttons, the window size, printing. Each takes its caption, hint and
// shortcut from the resource strings, enables itself for the active data window that lists
// its exact class (with the exceptions noted below), and calls the window's hook.
#include "framework/forms/DBExtActions.h"

#include <QIcon>
#include <QKeySequence>
#include <QList>


// The generic commands, each one action class; their captions, hints and shortcuts stand in
// one table of the unit.
enum class TDBFCommandKind {
    RefreshRecords, ClearFilters, ActivateDataGrid, AdvFiltering, ResetSettings, SaveSettings,
    SaveSettingsAsTemplate, FormTemplates, MainButtonsState, MaximizedFormSize, AddRecord, AddChanges,
    DuplicateRecord, EditRecord, DeleteRecord, ChangesList, RecordActionsList, RecordsCount, Print,
    PrintPreview, ModifyReport
};

namespace rz::forms {
// A shortcut text ("Ctrl+Alt+C", "Alt+Ctrl+Shift+P") as a key combination; empty for none.
QKeySequence ShortCutFromText(const QString& text);
// The command's caption, hint (tool tip and status tip) and shortcuts on the action.
void SetCommandTexts(QAction* action, TDBFCommandKind kind);
}

// An action of one family (record, local report, other, or a window command of its own)
// carrying one command's texts; the family decides what the command does.
template <class TFamily, TDBFCommandKind Kind> class TDBFCommandAction : public TFamily {
public:
    explicit TDBFCommandAction(QObject* owner = nullptr) : TFamily(owner) { rz::forms::SetCommandTexts(this, Kind); }
};

template <TDBFCommandKind Kind> using TDBFWindowCommand = TDBFCommandAction<TDBFCustomAction, Kind>;

// Runs the window's query again (no BeforeAction or AfterAction).
class TDBFRefreshRecords : public TDBFWindowCommand<TDBFCommandKind::RefreshRecords> {
public:
    using TDBFCommandAction::TDBFCommandAction;
    void ExecuteTarget(QObject* target) override;
};

// Clears the window's filters; enabled only for a window with a filters object.
class TDBFClearFilters : public TDBFWindowCommand<TDBFCommandKind::ClearFilters> {
public:
    using TDBFCommandAction::TDBFCommandAction;
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;
};

// Moves the focus to the next grid of the window (Shift: the previous); enabled whenever the
// window has a grid that can take the focus, whatever it lists.
class TDBFActivateDataGrid : public TDBFWindowCommand<TDBFCommandKind::ActivateDataGrid> {
public:
    using TDBFCommandAction::TDBFCommandAction;
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;
};

// The extended filter; its icon tells whether one is active.
class TDBFAdvFiltering : public TDBFWindowCommand<TDBFCommandKind::AdvFiltering> {
public:
    using TDBFCommandAction::TDBFCommandAction;
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;

    int ActiveImageIndex = -1;
    int PassiveImageIndex = -1;
    // The image list the indices refer to (not owned); may be null.
    const QList<QIcon>* Images = nullptr;
    // The index the action shows now.
    int ImageIndex() const { return imageIndex_; }

private:
    int imageIndex_ = -1;
};

// Deletes the window's saved state and closes the window.
class TDBFResetSettings : public TDBFWindowCommand<TDBFCommandKind::ResetSettings> {
public:
    using TDBFCommandAction::TDBFCommandAction;
    void ExecuteTarget(QObject* target) override;
};

// Saves the elements of the window's state that the user picks.
class TDBFSaveSettings : public TDBFWindowCommand<TDBFCommandKind::SaveSettings> {
public:
    using TDBFCommandAction::TDBFCommandAction;
    void ExecuteTarget(QObject* target) override;
};

// Saves the window's layout as a template; needs TDBFSaveSettings listed too and a templates
// name.
class TDBFSaveSettingsAsTemplate : public TDBFWindowCommand<TDBFCommandKind::SaveSettingsAsTemplate> {
public:
    using TDBFCommandAction::TDBFCommandAction;
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;
};

// The window's templates; needs a templates name.
class TDBFFormTemplates : public TDBFWindowCommand<TDBFCommandKind::FormTemplates> {
public:
    using TDBFCommandAction::TDBFCommandAction;
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;
};

// Shows or hides the window's main buttons; checked while they are shown.
class TDBFMainButtonsState : public TDBFWindowCommand<TDBFCommandKind::MainButtonsState> {
public:
    explicit TDBFMainButtonsState(QObject* owner = nullptr);
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;
};

// Fits a sizeable MDI child to the main window; its SupportedActions are not asked.
class TDBFMaximizedFormSize : public TDBFWindowCommand<TDBFCommandKind::MaximizedFormSize> {
public:
    using TDBFCommandAction::TDBFCommandAction;
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;
};

// The record commands: the window's DoRecordAction with the action.
class TDBFAddRecord : public TDBFCommandAction<TDBFCustomRecordAction, TDBFCommandKind::AddRecord> { using TDBFCommandAction::TDBFCommandAction; };
class TDBFAddChanges : public TDBFCommandAction<TDBFCustomRecordAction, TDBFCommandKind::AddChanges> { using TDBFCommandAction::TDBFCommandAction; };
class TDBFDuplicateRecord : public TDBFCommandAction<TDBFCustomRecordAction, TDBFCommandKind::DuplicateRecord> { using TDBFCommandAction::TDBFCommandAction; };
class TDBFEditRecord : public TDBFCommandAction<TDBFCustomRecordAction, TDBFCommandKind::EditRecord> { using TDBFCommandAction::TDBFCommandAction; };
class TDBFDeleteRecord : public TDBFCommandAction<TDBFCustomRecordAction, TDBFCommandKind::DeleteRecord> { using TDBFCommandAction::TDBFCommandAction; };
class TDBFChangesList : public TDBFCommandAction<TDBFCustomRecordAction, TDBFCommandKind::ChangesList> { using TDBFCommandAction::TDBFCommandAction; };
class TDBFRecordActionsList : public TDBFCommandAction<TDBFCustomRecordAction, TDBFCommandKind::RecordActionsList> { using TDBFCommandAction::TDBFCommandAction; };

// The count of the window's records, shown in the count message.
class TDBFRecordsCount : public TDBFCommandAction<TDBFCustomLocalReportAction, TDBFCommandKind::RecordsCount> {
public:
    explicit TDBFRecordsCount(QObject* owner = nullptr);
};

// Printing, its preview and the change of the report: the window's DoOtherAction.
class TDBFPrint : public TDBFCommandAction<TDBFCustomOtherAction, TDBFCommandKind::Print> { using TDBFCommandAction::TDBFCommandAction; };
class TDBFPrintPreview : public TDBFCommandAction<TDBFCustomOtherAction, TDBFCommandKind::PrintPreview> { using TDBFCommandAction::TDBFCommandAction; };
class TDBFModifyReport : public TDBFCommandAction<TDBFCustomOtherAction, TDBFCommandKind::ModifyReport> { using TDBFCommandAction::TDBFCommandAction; };
