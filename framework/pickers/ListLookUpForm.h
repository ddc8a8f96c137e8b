#pragma once
// The window of a list lookup: a modal data window with a find box, an optional state check
// box and a grid over the lookup's own search query. Its filters are the lookup's search text
// and state; searching runs the lookup's search; a chosen row is the query's current record
// when the window closes with result value 1. With auto refresh on, the list is searched again
// a moment after the user stops typing, and a single remaining record is taken at once. The
// window keeps its size, columns and sorting under the lookup's settings key, never its
// position or filters.
#include "framework/forms/DBExtForm.h"

#include <QPointer>
#include <QString>

#include <cstdint>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TCustomListLookUp;
class TDBExtGrid;
class TDBExtGridColumn;
class TDBFActivateDataGrid;
class TDBFClearFilters;
class TDBFRefreshRecords;
class TDBFResetSettings;
class TDBFSaveSettings;
class TDBGActions;
class TLazyCheckBox;
class TLazyEdit;
class TLazyGroupBox;
namespace rz::pickers {
class TLookUpFilterTimer;
}

class TListLookUpForm : public TDBExtForm {
    Q_OBJECT
public:
    explicit TListLookUpForm(TCustomListLookUp* lookUp);
    // Tells the lookup that its window is gone.
    ~TListLookUpForm() override;

    TCustomListLookUp* LookUp() const { return lookUp_; }

    // Controls.
    TLazyGroupBox* FilterBox = nullptr;
    QLabel* FilterLabel = nullptr;
    TLazyEdit* FilterEdit = nullptr;
    QToolButton* FindButton = nullptr;
    TLazyCheckBox* FilterCheckBox = nullptr;
    TLazyGroupBox* ListBox = nullptr;
    TDBExtGrid* DirectoryGrid = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QMenu* PopupMenu = nullptr;
    rz::pickers::TLookUpFilterTimer* FilterChangeTimer = nullptr;

    // Actions.
    QAction* acSelect = nullptr;
    QAction* acCancel = nullptr;
    TDBGActions* acSorting = nullptr;
    TDBFClearFilters* acClearFilters = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    QAction* acActivateFilterEdit = nullptr;
    QAction* acAutoRefresh = nullptr;
    TDBGActions* acVisible = nullptr;
    TDBGActions* acColManager = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBGActions* acSortManager = nullptr;

    // The column function the lookups' AddColumns receive: title button (sorting by a click),
    // caption, hint, field, the can-be-hidden flag and the width scaled to the screen.
    static TDBExtGridColumn* AddColumn(TListLookUpForm* window, std::int32_t width, const QString& caption,
                                       const QString& fieldName, const QString& hint, bool canBeHidden);

    // The hooks of the base form.
    bool ValidateFilters(TDBFormFilter* filters) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void ClearFilters() override;
    QString GetSettingsPath(bool forSaving) override;
    void ApplyFilters(TDBFormFilter* filters) override;

    // Handlers.
    void acSelectExecute();
    void acCancelExecute();
    void DirectoryGridDblClick();
    // Enter in the grid chooses the current row; true when the key was used.
    bool DirectoryGridKeyDown(int key, Qt::KeyboardModifiers shift);
    void acActivateFilterEditExecute();
    void acAutoRefreshExecute();
    // Any change of the find box or the check box: the timer fires the delay after the last one.
    void FilterChange(QObject* sender);
    void FilterChangeTimerTimer(QObject* lastSender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    void fitToLookUp();

    TCustomListLookUp* lookUp_;
};
