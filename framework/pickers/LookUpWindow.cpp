/*
 * Gives lookup windows their common behaviour on top of the lookup that opened them. A derived
 * window first fills the member pointers with TakeChoice and BuildFilterBox; ConnectChoice and
 * BuildListActions use them without checking. FilterChangeTimer has to be set before the steps
 * added by AddLookUpSteps run. In the grid window, Enter and a double click trigger acSelect, so
 * they end in the same handler as the OK button.
 */
#include "framework/pickers/LookUpWindow.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpFormParts.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

// The lookup is borrowed, not owned: it must not be null and has to outlive the window, which
// reads its paths and writes its settings.
TLookUpWindow::TLookUpWindow(TDirectoryLookUp* lookUp)
    : TDBExtForm(lookUp->OwnerForm, false, nullptr, nullptr, -1, true, nullptr), directory_(lookUp)
{
}

// With SettingsPath A and SaveSettingsPath B, settings load from A and save to B; with an empty
// SaveSettingsPath both use A.
QString TLookUpWindow::GetSettingsPath(bool forSaving)
{
    if (forSaving && !directory_->SaveSettingsPath.isEmpty())
        return directory_->SaveSettingsPath;
    return directory_->SettingsPath;
}

void TLookUpWindow::FilterChange(QObject* sender)
{
    FilterChangeTimer->Change(sender);
}

void TLookUpWindow::TakeChoice(const rz::pickers::TLookUpChoiceActions& choice)
{
    acSelect = choice.acSelect;
    acCancel = choice.acCancel;
    acActivateFilterEdit = choice.acActivateFilterEdit;
    acAutoRefresh = choice.acAutoRefresh;
    OkButton = choice.OkButton;
    CancelButton = choice.CancelButton;
}

void TLookUpWindow::BuildFilterBox(QWidget* parent, TControlAnchors* anchors,
                                   const rz::pickers::TLookUpFilterDesign& design)
{
    const rz::pickers::TLookUpFilterBox filter = rz::pickers::BuildLookUpFilterBox(this, parent, anchors, design);
    FilterBox = filter.FilterBox;
    FilterLabel = filter.FilterLabel;
    FilterEdit = filter.FilterEdit;
    FindButton = filter.FindButton;
    FilterCheckBox = filter.FilterCheckBox;
}

void TLookUpWindow::ConnectChoice(std::int32_t cancelResult)
{
    connect(acSelect, &QAction::triggered, this, [this] {
        // The result is set before close(), so whatever runs during closing already finds it.
        ExecResult = 1;
        close();
    });
    connect(acCancel, &QAction::triggered, this, [this, cancelResult] {
        ExecResult = cancelResult;
        close();
    });
    connect(acActivateFilterEdit, &QAction::triggered, this, [this] { FilterEdit->setFocus(Qt::ShortcutFocusReason); });
    connect(acAutoRefresh, &QAction::triggered, this,
            [this] { directory_->Settings.AutoRefresh = acAutoRefresh->isChecked(); });
}

void TLookUpWindow::AddLookUpSteps()
{
    AddStepPart(TFormStep::Settings, [this] { rz::pickers::KeepLookUpWindowSettings(this); });
    AddStepPart(TFormStep::Created, [this] {
        // Text set while the window was being built, such as the wildcard in the find edit, has
        // therefore not started a search.
        FilterChangeTimer->Armed = true;
        EndAction();
    });
    // A search after closing would act on a window that is going.
    AddClosingPart([this](TCloseAction&) { FilterChangeTimer->stop(); });
}

// Call it once at most: each call takes another 20 design pixels off the find box.
void TLookUpWindow::HideStateFilter(QWidget* below)
{
    FilterCheckBox->setVisible(false);
    const int step = ScaleValue(20);
    TControlAnchors::Resize(FilterBox, FilterBox->width(), FilterBox->height() - step);
    const QRect box = below->geometry();
    // The top goes up by step and the height grows by step, so the bottom edge stays: at scale 1,
    // y 80 with height 200 becomes y 60 with height 220, still ending at 280.
    TControlAnchors::Place(below, QRect(box.x(), box.y() - step, box.width(), box.height() + step));
}

void TGridLookUpWindow::DirectoryGridDblClick()
{
    // Going through the action means that a disabled acSelect also blocks the double click.
    acSelect->trigger();
}

bool TGridLookUpWindow::DirectoryGridKeyDown(int key, Qt::KeyboardModifiers)
{
    // Qt reports the main key as Key_Return and the keypad one as Key_Enter. Modifiers are not
    // looked at.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    acSelect->trigger();
    return true;
}

QString TGridLookUpWindow::GridOrderBy(const TGridLookUpWindow* window)
{
    return window ? window->DirectoryGrid->GetOrderByClause() : QString();
}

// With 3 columns, index 5 becomes 2 and -1 becomes 0; with no columns the answer is 0. Without a
// window only the lower bound applies, so 5 stays 5.
std::int32_t TGridLookUpWindow::TextIndexWithin(const TGridLookUpWindow* window, std::int32_t index)
{
    if (index < 0)
        index = 0;
    if (window) {
        const std::int32_t columns = window->DirectoryGrid->Columns().Count();
        if (index >= columns)
            index = std::max(columns - 1, 0);
    }
    return index;
}

TDBGActions* TGridLookUpWindow::BuildListActions()
{
    rz::pickers::NewWindowActions(this, acRefreshRecords, acClearFilters, acSaveSettings, acResetSettings,
                                  acActivateDataGrid);
    acRefreshRecords->setIcon(StandardCommandIcon(this, QStyle::SP_BrowserReload));
    acClearFilters->setIcon(StandardCommandIcon(this, QStyle::SP_DialogResetButton));
    FindButton->setDefaultAction(acRefreshRecords);

    TDBGActions* sort = new TDBGSortAction(this);
    acVisible = new TDBGVisibleAction(this);
    acColManager = new TDBGColManagerAction(this);
    acSortManager = new TDBGSortManagerAction(this);
    rz::pickers::AddGridActions(this, DirectoryGrid, {sort, acVisible, acColManager, acSortManager});
    for (TDBGActions* action : {sort, acVisible, acColManager, acSortManager})
        action->UpdateTarget(DirectoryGrid);
    // No member keeps the sort action, so the caller gets it here; the window is its parent.
    return sort;
}

bool TGridLookUpWindow::ChoiceGridEvent(QObject* watched, QEvent* event)
{
    if (watched == DirectoryGrid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return DirectoryGridKeyDown(key->key(), key->modifiers());
    }
    // Mouse events of a scroll area arrive at its viewport, while key presses go to the grid
    // itself, hence the two watched objects.
    if (watched == DirectoryGrid->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        DirectoryGridDblClick();
        return true;
    }
    return false;
}
