#include "framework/pickers/LookUpWindow.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpFormParts.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>

TLookUpWindow::TLookUpWindow(TDirectoryLookUp* lookUp)
    : TDBExtForm(lookUp->OwnerForm, false, nullptr, nullptr, -1, true, nullptr), directory_(lookUp)
{
}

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

void TLookUpWindow::DirectoryGridDblClick()
{
    acSelect->trigger();
}

bool TLookUpWindow::DirectoryGridKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    acSelect->trigger();
    return true;
}

bool TLookUpWindow::ChoiceGridEvent(QAbstractScrollArea* grid, QObject* watched, QEvent* event)
{
    if (watched == grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return DirectoryGridKeyDown(key->key(), key->modifiers());
    }
    if (watched == grid->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        DirectoryGridDblClick();
        return true;
    }
    return false;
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

void TLookUpWindow::ConnectChoice(std::int32_t cancelResult)
{
    connect(acSelect, &QAction::triggered, this, [this] {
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
        FilterChangeTimer->Armed = true;
        EndAction();
    });
    // A search after closing would act on a window that is going.
    AddClosingPart([this](TCloseAction&) { FilterChangeTimer->stop(); });
}
