#pragma once
// The base of the two-list selection dialogs: a modal data window with the possible values found
// by a search text on the left, the values chosen for a selection on the right, and four move
// actions between them (also by double click and by dragging a row across). The base holds no
// data: its heirs build the two queries in QueryData, add the columns through AddGridColumn,
// enable the move actions after every query, perform the moves in the four selection hooks and
// take the result out in CloseSelector. The base keeps the two lists sharing the width equally,
// refuses widths that would make a list narrower than its minimum, places the move buttons, and
// stores nothing but its size and the lists' columns and sorting.
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/grid/DBExtFwd.h"

#include <QPointer>
#include <QString>

#include <cstdint>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TIBDatabase;
class TIBTransaction;

class TLineMultiSelectorForm : public TDBExtForm {
    Q_OBJECT
public:
    // The dialog's filter: the search text, "%" when empty. Never stored.
    class TLocalFilter : public TDBFormFilter {
    public:
        TLocalFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
        TLocalFilter(const TLocalFilter& other) = default;
        ~TLocalFilter() override;

        QString SearchText;

        void Clear(std::uint8_t extendedToo, bool reload) override;
        void Assign(const TLocalFilter& other);
        TLocalFilter& operator=(const TLocalFilter& other);
        std::unique_ptr<TDBFormFilter> Clone() const override;
    };

    // Modal results.
    static constexpr std::int32_t mrOk = 1;
    static constexpr std::int32_t mrCancel = 2;

    TLineMultiSelectorForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                           std::int32_t iconIndex);
    ~TLineMultiSelectorForm() override;

    // Controls, as the heirs address them.
    TLazyGroupBox* MainSelectionBox = nullptr;
    QLabel* FindLabel = nullptr;
    TLazyEdit* FindEdit = nullptr;
    QToolButton* FindButton = nullptr;
    QToolButton* ClearButton = nullptr;
    TLazyCheckBox* FilterCheckBox = nullptr;
    TLazyGroupBox* LeftSelectionBox = nullptr;
    TLazyGroupBox* RightSelectionBox = nullptr;
    TDBExtGrid* PossibleValuesList = nullptr;
    TDBExtGrid* SelectedValuesList = nullptr;
    QToolButton* MoveToRightBtn = nullptr;
    QToolButton* MoveAllToRightBtn = nullptr;
    QToolButton* MoveToLeftBtn = nullptr;
    QToolButton* MoveAllToLeftBtn = nullptr;
    QPushButton* PropertiesButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QMenu* LeftPopupMenu = nullptr;
    QMenu* RightPopupMenu = nullptr;

    // Actions.
    QAction* acMoveToRight = nullptr;
    QAction* acMoveToLeft = nullptr;
    QAction* acMoveAllToRight = nullptr;
    QAction* acMoveAllToLeft = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acHelp = nullptr;
    QAction* acProperties = nullptr;
    TDBFRefreshRecords* acDBFRefreshRecords = nullptr;
    TDBFClearFilters* acDBFClearFilters = nullptr;
    TDBFSaveSettings* acDBFSaveSettings = nullptr;
    TDBFResetSettings* acDBFResetSettings = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBGActions* acSort = nullptr;
    TDBGActions* acVisible = nullptr;
    TDBGActions* acColManager = nullptr;
    TDBGActions* acSortManager = nullptr;

    // The result the dialog closes with (mrCancel unless the user accepted); setting it closes
    // the dialog.
    std::int32_t ModalResult() const { return ExecResult; }
    void SetModalResult(std::int32_t result);

    bool ShowHelpButton() const { return showHelpButton_; }
    void SetShowHelpButton(bool show);
    bool ShowFilterCheckBox() const { return showFilterCheckBox_; }
    void SetShowFilterCheckBox(bool show);
    // The width the two lists share: the client width less the margins and the button column.
    int AvailableWidth() const;
    // Whether the window may take the (whole-window) width: always while it is being created,
    // afterwards only when both lists keep their minimum widths.
    bool FormCanResize(int newWidth) const;
    // Lays the lists, the search edit and the move buttons out for the present size.
    void FormResize();

    // Drag and drop between the lists: a drop on one list is taken only from the other one
    // while the move towards the target is enabled; the drop runs that move.
    bool AcceptsDrop(QWidget* target, QObject* source) const;
    void DropOn(QWidget* target, QObject* source);

    // The hooks of the base form.
    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    void ApplyFilters(TDBFormFilter* filters) override;

    // The dialog's own hooks.
    // Called as the dialog closes, after the close action was set to free it: the last point
    // at which an heir reads the lists and takes its result (ModalResult tells which).
    virtual void CloseSelector(QObject* sender, TCloseAction& action);
    virtual TDBExtGridColumn* AddGridColumn(TDBExtGrid* grid, const QString& caption, const QString& fieldName,
                                            const QString& hint, int width, bool canBeHidden);
    virtual void DeselectAll();
    virtual void DeselectChosen();
    virtual void SelectAll();
    virtual void SelectChosen();

protected:
    void Activate() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    void runMove(QAction* action, void (TLineMultiSelectorForm::*move)());
    bool listEvent(TDBExtGrid* list, QEvent* event);
    void popupMenu(TDBExtGrid* list, QMenu* menu, const QPoint& at);
    void updateMinimumWidth();

    TLocalFilter* filter_ = nullptr;
    double splitRatio_ = 1.0;
    int splitOffset_ = 0;
    int sideGap_ = 0;
    bool showHelpButton_ = true;
    bool showFilterCheckBox_ = true;
    bool creating_ = true;
};
