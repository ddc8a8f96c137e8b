#pragma once
// What the generic handbook windows (the flat list and the tree) have alike: the main buttons
// (add, edit, other, delete, close) in a row at the bottom or in a column at the right, the
// optional filter box with a search edit and a state check box, the box holding the window's
// data control, and the layout that ArrangeWindow and the main-buttons switch give them. The
// buttons let go of their actions while an action or a modal child window runs and take them
// back after it. Each heir builds its data box (SetDataBox) in its constructor, before it
// shows or hides the search edit and the state box, and adds its own actions and menu.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <QRect>

#include <cstdint>

class QAbstractScrollArea;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TControlAnchors;
class TIBDatabase;
class TIBTransaction;

class THandbookWindow : public TDBExtForm {
    Q_OBJECT
public:
    // Where the filter box and its state box stand (design pixels); the rest is common.
    struct TFilterDesign {
        int FilterBoxWidth = 424;
        int StateBoxWidth = 363;
    };

    THandbookWindow(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, std::int32_t iconIndex,
                    std::int32_t windowCode, bool modal, TDBFormFilter* openParams, const TFilterDesign& design);
    ~THandbookWindow() override;

    // The window's code: passed with database errors, read by heirs.
    std::int32_t WindowCode = 0;
    // The second query, for the heirs' own statements; null without a database.
    TEXIBQuery* WorkQuery = nullptr;
    bool ShowOtherButton = true;
    bool ShowFindButton = true;
    bool VerticalButtons = false;
    // The design pixels of the row of main buttons, which hiding them gives back.
    int MainButtonsRow = 36;

    bool ShowStateBox() const { return showStateBox_; }
    void SetShowStateBox(bool show);
    bool ShowFindEdit() const { return showFindEdit_; }
    void SetShowFindEdit(bool show);

    // Controls.
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* OtherButton = nullptr;
    QPushButton* CloseButton = nullptr;
    TLazyGroupBox* FilterBox = nullptr;
    QLabel* FindLabel = nullptr;
    TLazyEdit* FindEdit = nullptr;
    QToolButton* FindButton = nullptr;
    TLazyCheckBox* StateBox = nullptr;

    // Actions.
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFAddRecord* acAddRecord = nullptr;
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFDeleteRecord* acDeleteRecord = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFClearFilters* acClearFilters = nullptr;
    TDBFMainButtonsState* acMainButtonsState = nullptr;
    QAction* acOther = nullptr;
    QAction* acClose = nullptr;

    // The window's popup menu, and its items whose visibility the window decides: the other
    // action's, shown with the other button, and the record's actions.
    QMenu* PopupMenu = nullptr;
    QAction* piOther = nullptr;
    QAction* piRecordActionsList = nullptr;

    // Lays the window out: the main buttons in a column (vertical) or a row, with or without
    // the other button, and grows the window so that the client area (or, with sizeFromData,
    // the data control) gets the height and width given in design pixels; the window never
    // shrinks.
    void ArrangeWindow(int height, int width, bool verticalButtons, bool showOtherButton, bool sizeFromData);

    // Hooks of the base form: the opening parameters and the filters of a simple handbook, and
    // the main buttons shown or hidden, the data box taking the freed space.
    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    void SetShowMainButtons(bool show) override;

    void acCloseExecute();

protected:
    // The group box that holds the data control; its top follows the filter box.
    void SetDataBox(TLazyGroupBox* box, QAbstractScrollArea* control);
    TControlAnchors* WindowAnchors() const { return anchors_; }
    // The window's own actions that run on it, their shortcuts working anywhere in it.
    void AddOwnAction(QAction* action);
    // Makes the popup menu with the record items: add, the heir's item after it (its menu item
    // answered; none without it), edit, delete; the record's actions; the other action, hidden.
    QAction* StartPopupMenu(QAction* afterAdd);

private:
    void buildWindow(const TFilterDesign& design);
    void buildActions();
    void arrangeFilterBox();
    // Shows or hides the state box or the find edit (shown: its flag) and arranges the box.
    void showFilterControl(QWidget* control, bool& shown, bool show);
    void applyMinimumSize();
    void bindMainButtons(bool withClose);
    void releaseButtons();
    void takeButtonsBack();

    TControlAnchors* anchors_ = nullptr;
    TLazyGroupBox* dataBox_ = nullptr;
    QAbstractScrollArea* dataControl_ = nullptr;
    bool showStateBox_ = true;
    bool showFindEdit_ = true;
};
