#pragma once
// The base of the lookup windows (the list, category list and tree lookups' windows): the
// controls and actions they all have under the same names, the window's settings under the
// lookup's settings key, the choice (result 1) and the cancel, the find edit's shortcut, the
// auto-refresh switch kept in the lookup's settings, and the filter timer that is armed once
// the window is built and stopped when it closes.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "framework/pickers/LookUpFormParts.h"

#include <QString>

#include <cstdint>

class TDirectoryLookUp;

class TLookUpWindow : public TDBExtForm {
    Q_OBJECT
public:
    // Controls.
    TLazyGroupBox* FilterBox = nullptr;
    QLabel* FilterLabel = nullptr;
    TLazyEdit* FilterEdit = nullptr;
    QToolButton* FindButton = nullptr;
    TLazyCheckBox* FilterCheckBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    rz::pickers::TLookUpFilterTimer* FilterChangeTimer = nullptr;

    // Actions.
    QAction* acSelect = nullptr;
    QAction* acCancel = nullptr;
    QAction* acActivateFilterEdit = nullptr;
    QAction* acAutoRefresh = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;

    // The lookup's key for saving when it has one, else its settings key.
    QString GetSettingsPath(bool forSaving) override;
    // Any change of the find box or the check box: the timer fires the delay after the last one.
    void FilterChange(QObject* sender);


protected:
    explicit TLookUpWindow(TDirectoryLookUp* lookUp);

    // Takes the choice actions and buttons made for the window.
    void TakeChoice(const rz::pickers::TLookUpChoiceActions& choice);
    // Builds the find box of the design on the parent and takes its controls.
    void BuildFilterBox(QWidget* parent, TControlAnchors* anchors, const rz::pickers::TLookUpFilterDesign& design);
    // acSelect closes the window with result 1, acCancel with cancelResult; the find edit's
    // shortcut focuses it; the auto-refresh switch goes into the lookup's settings.
    void ConnectChoice(std::int32_t cancelResult);
    // The settings a lookup window keeps, the filter timer armed once the window is built and
    // stopped when it closes.
    void AddLookUpSteps();
    // A handbook without a state filter: the check box hides, the find box loses its row and the
    // box below it grows upwards by as much.
    void HideStateFilter(QWidget* below);

private:
    TDirectoryLookUp* directory_;
};

// The base of the windows of the list and category list lookups: the box of their list with its
// grid, the commands of the list and of its grid under the same names, and the choice of the
// grid's current row by a double click or Enter.
class TGridLookUpWindow : public TLookUpWindow {
    Q_OBJECT
public:
    // Controls.
    TLazyGroupBox* ListBox = nullptr;
    TDBExtGrid* DirectoryGrid = nullptr;

    // Actions.
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFClearFilters* acClearFilters = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBGActions* acVisible = nullptr;
    TDBGActions* acColManager = nullptr;
    TDBGActions* acSortManager = nullptr;

    // Handlers: a double click chooses the current row, and so does Enter (true when the key
    // was used).
    void DirectoryGridDblClick();
    bool DirectoryGridKeyDown(int key, Qt::KeyboardModifiers shift);

    // What a lookup asks of its window while it exists (null: none): the ORDER BY of its grid,
    // nothing without a window; the index of the text column (never below 0) within the grid's
    // columns.
    static QString GridOrderBy(const TGridLookUpWindow* window);
    static std::int32_t TextIndexWithin(const TGridLookUpWindow* window, std::int32_t index);

protected:
    using TLookUpWindow::TLookUpWindow;

    // The commands of the list (refresh, clear the filters, save and reset the settings, go to
    // the grid) working anywhere in the window, the find button running the refresh, and the
    // grid's commands (the sort action given back, visibility, the column and sort managers)
    // aimed at the grid, which must be built.
    TDBGActions* BuildListActions();
    // The events of the grid (its own and its viewport's) that its handlers take: Enter and a
    // left double click; true when the event was used.
    bool ChoiceGridEvent(QObject* watched, QEvent* event);
};
