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


namespace rz::forms {
// A shortcut text ("Ctrl+Alt+C", "Alt+Ctrl+Shift+P") as a key combination; empty for none.
QKeySequence ShortCutFromText(const QString& text);
}

// Runs the window's query again (no BeforeAction or AfterAction).
class TDBFRefreshRecords : public TDBFCustomAction {
    Q_OBJECT
public:
    explicit TDBFRefreshRecords(QObject* owner = nullptr);
    ~TDBFRefreshRecords() override;
    void ExecuteTarget(QObject* target) override;
};

// Clears the window's filters; enabled only for a window with a filters object.
class TDBFClearFilters : public TDBFCustomAction {
    Q_OBJECT
public:
    explicit TDBFClearFilters(QObject* owner = nullptr);
    ~TDBFClearFilters() override;
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;
};

// Moves the focus to the next grid of the window (Shift: the previous); enabled whenever the
// window has a grid that can take the focus, whatever it lists.
class TDBFActivateDataGrid : public TDBFCustomAction {
    Q_OBJECT
public:
    explicit TDBFActivateDataGrid(QObject* owner = nullptr);
    ~TDBFActivateDataGrid() override;
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;
};

// The extended filter; its icon tells whether one is active.
class TDBFAdvFiltering : public TDBFCustomAction {
    Q_OBJECT
public:
    explicit TDBFAdvFiltering(QObject* owner = nullptr);
    ~TDBFAdvFiltering() override;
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
class TDBFResetSettings : public TDBFCustomAction {
    Q_OBJECT
public:
    explicit TDBFResetSettings(QObject* owner = nullptr);
    ~TDBFResetSettings() override;
    void ExecuteTarget(QObject* target) override;
};

// Saves the elements of the window's state that the user picks.
class TDBFSaveSettings : public TDBFCustomAction {
    Q_OBJECT
public:
    explicit TDBFSaveSettings(QObject* owner = nullptr);
    ~TDBFSaveSettings() override;
    void ExecuteTarget(QObject* target) override;
};

// Saves the window's layout as a template; needs TDBFSaveSettings listed too and a templates
// name.
class TDBFSaveSettingsAsTemplate : public TDBFCustomAction {
    Q_OBJECT
public:
    explicit TDBFSaveSettingsAsTemplate(QObject* owner = nullptr);
    ~TDBFSaveSettingsAsTemplate() override;
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;
};

// The window's templates; needs a templates name.
class TDBFFormTemplates : public TDBFCustomAction {
    Q_OBJECT
public:
    explicit TDBFFormTemplates(QObject* owner = nullptr);
    ~TDBFFormTemplates() override;
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;
};

// Shows or hides the window's main buttons; checked while they are shown.
class TDBFMainButtonsState : public TDBFCustomAction {
    Q_OBJECT
public:
    explicit TDBFMainButtonsState(QObject* owner = nullptr);
    ~TDBFMainButtonsState() override;
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;
};

// Fits a sizeable MDI child to the main window; its SupportedActions are not asked.
class TDBFMaximizedFormSize : public TDBFCustomAction {
    Q_OBJECT
public:
    explicit TDBFMaximizedFormSize(QObject* owner = nullptr);
    ~TDBFMaximizedFormSize() override;
    void UpdateTarget(QObject* target) override;
    void ExecuteTarget(QObject* target) override;
};

class TDBFAddRecord : public TDBFCustomRecordAction {
    Q_OBJECT
public:
    explicit TDBFAddRecord(QObject* owner = nullptr);
    ~TDBFAddRecord() override;
};

class TDBFAddChanges : public TDBFCustomRecordAction {
    Q_OBJECT
public:
    explicit TDBFAddChanges(QObject* owner = nullptr);
    ~TDBFAddChanges() override;
};

class TDBFDuplicateRecord : public TDBFCustomRecordAction {
    Q_OBJECT
public:
    explicit TDBFDuplicateRecord(QObject* owner = nullptr);
    ~TDBFDuplicateRecord() override;
};

class TDBFEditRecord : public TDBFCustomRecordAction {
    Q_OBJECT
public:
    explicit TDBFEditRecord(QObject* owner = nullptr);
    ~TDBFEditRecord() override;
};

class TDBFDeleteRecord : public TDBFCustomRecordAction {
    Q_OBJECT
public:
    explicit TDBFDeleteRecord(QObject* owner = nullptr);
    ~TDBFDeleteRecord() override;
};

class TDBFChangesList : public TDBFCustomRecordAction {
    Q_OBJECT
public:
    explicit TDBFChangesList(QObject* owner = nullptr);
    ~TDBFChangesList() override;
};

class TDBFRecordActionsList : public TDBFCustomRecordAction {
    Q_OBJECT
public:
    explicit TDBFRecordActionsList(QObject* owner = nullptr);
    ~TDBFRecordActionsList() override;
};

class TDBFRecordsCount : public TDBFCustomLocalReportAction {
    Q_OBJECT
public:
    explicit TDBFRecordsCount(QObject* owner = nullptr);
    ~TDBFRecordsCount() override;
};

class TDBFPrint : public TDBFCustomOtherAction {
    Q_OBJECT
public:
    explicit TDBFPrint(QObject* owner = nullptr);
    ~TDBFPrint() override;
};

class TDBFPrintPreview : public TDBFCustomOtherAction {
    Q_OBJECT
public:
    explicit TDBFPrintPreview(QObject* owner = nullptr);
    ~TDBFPrintPreview() override;
};

class TDBFModifyReport : public TDBFCustomOtherAction {
    Q_OBJECT
public:
    explicit TDBFModifyReport(QObject* owner = nullptr);
    ~TDBFModifyReport() override;
};

