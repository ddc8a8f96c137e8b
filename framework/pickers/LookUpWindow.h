#pragma once
// The base of the lookup windows (the list, category list and tree lookups' windows): the
// controls and actions they all have under the same names, the window's settings under the
// lookup's settings key, the choice (result 1) and the cancel, the find edit's shortcut, the
// auto-refresh switch kept in the lookup's settings, and the filter timer that is armed once
// the window is built and stopped when it closes.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <QString>

class QAction;
class QLabel;
class QPushButton;
class QToolButton;
class TDirectoryLookUp;
namespace rz::pickers {
class TLookUpFilterTimer;
struct TLookUpChoiceActions;
} // namespace rz::pickers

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
    // acSelect closes the window with result 1, acCancel with cancelResult; the find edit's
    // shortcut focuses it; the auto-refresh switch goes into the lookup's settings.
    void ConnectChoice(std::int32_t cancelResult);
    // The settings a lookup window keeps, the filter timer armed once the window is built and
    // stopped when it closes.
    void AddLookUpSteps();

private:
    TDirectoryLookUp* directory_;
};
