/*
 * Gives the standard form commands their texts, their enabled state and their effect.
 * SetCommandTexts fills an action from a table keyed by command kind. The UpdateTarget methods
 * derive the enabled state, and for some actions the icon or check mark, from the form that
 * GetTargetForm finds for the target. The ExecuteTarget methods look the form up again, do nothing
 * without one, and otherwise leave most of the work to the form. Grid activation and the saving of
 * settings carry the most logic here.
 */
#include "framework/forms/DBExtStandardActions.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/forms/DBExtSaveElementsSelector.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/forms/Dbfsa.h"
#include "framework/foundation/Windowservice.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QWidget>

#include <memory>

QKeySequence rz::forms::ShortCutFromText(const QString& text)
{
    // PortableText reads key names in the same spelling on every platform, so the shortcut strings
    // do not depend on native key names.
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

namespace {

// Caption, hint and shortcuts of an action from its resource strings.
void SetTexts(QAction* action, const QString& caption, const QString& hint, const QString& shortCut,
              const QString& secondary = QString())
{
    action->setText(caption);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    // The first sequence in the list is the action's primary shortcut, so the main one is added
    // before the secondary one.
    QList<QKeySequence> keys;
    if (!shortCut.isEmpty())
        keys.append(rz::forms::ShortCutFromText(shortCut));
    if (!secondary.isEmpty())
        keys.append(rz::forms::ShortCutFromText(secondary));
    // Replaces the whole list, so repeated calls do not pile up shortcuts. With both strings
    // empty, the action ends up with none.
    action->setShortcuts(keys);
}

// What the user reads of a command: its caption, hint and shortcut, and a second shortcut where
// it has one.
struct TCommandTexts {
    // The entries refer to the resource strings instead of copying them, so building the table
    // does not read strings that another source file may not have initialised yet. The second
    // shortcut is a pointer because it may be absent, which a reference cannot express.
    TDBFCommandKind Kind;
    const ResourceString& Caption;
    const ResourceString& Hint;
    const ResourceString& ShortCut;
    const ResourceString* SecondShortCut;
};

// One row per kind: the search stops at the first match, so a duplicate row would have no effect.
const TCommandTexts kCommandTexts[] = {
    {TDBFCommandKind::RefreshRecords, Dbfsa::_strSearchRecordsCaption, Dbfsa::_strSearchRecordsHint, Dbfsa::_strSearchRecordsShortCut, nullptr},
    {TDBFCommandKind::ClearFilters, Dbfsa::_strClearConditionsCaption, Dbfsa::_strClearConditionsHint, Dbfsa::_strClearConditionsShortCut, nullptr},
    {TDBFCommandKind::ActivateDataGrid, Dbfsa::_strActivateDataGridCaption, Dbfsa::_strActivateDataGridHint, Dbfsa::_strActivateDataGridShortCut, &Dbfsa::_strActivateDataGridAddShortCut},
    {TDBFCommandKind::AdvFiltering, Dbfsa::_strAdvFilteringCaption, Dbfsa::_strAdvFilteringHint, Dbfsa::_strAdvFilteringShortCut, nullptr},
    {TDBFCommandKind::ResetSettings, Dbfsa::_strResetWindowSettingsCaption, Dbfsa::_strResetWindowSettingsHint, Dbfsa::_strResetWindowSettingsShortCut, nullptr},
    {TDBFCommandKind::SaveSettings, Dbfsa::_strSaveWindowSettingsCaption, Dbfsa::_strSaveWindowSettingsHint, Dbfsa::_strSaveWindowSettingsShortCut, nullptr},
    {TDBFCommandKind::SaveSettingsAsTemplate, Dbfsa::_strSaveWindowSettingsTCaption, Dbfsa::_strSaveWindowSettingsTHint, Dbfsa::_strSaveWindowSettingsTShortCut, nullptr},
    {TDBFCommandKind::FormTemplates, Dbfsa::_strFormTemplatesCaption, Dbfsa::_strFormTemplatesHint, Dbfsa::_strFormTemplatesShortCut, nullptr},
    {TDBFCommandKind::MainButtonsState, Dbfsa::_strShowMainButtonsCaption, Dbfsa::_strShowMainButtonsHint, Dbfsa::_strShowMainButtonsShortCut, nullptr},
    {TDBFCommandKind::MaximizedFormSize, Dbfsa::_strMaximizedFormSizeCaption, Dbfsa::_strMaximizedFormSizeHint, Dbfsa::_strMaximizedFormSizeShortCut, nullptr},
    {TDBFCommandKind::AddRecord, Dbfsa::_strAddRecordCaption, Dbfsa::_strAddRecordHint, Dbfsa::_strAddRecordShortCut, nullptr},
    {TDBFCommandKind::AddChanges, Dbfsa::_strAddChangesCaption, Dbfsa::_strAddChangesHint, Dbfsa::_strAddChangesShortCut, nullptr},
    {TDBFCommandKind::DuplicateRecord, Dbfsa::_strDuplicateRecordCaption, Dbfsa::_strDuplicateRecordHint, Dbfsa::_strDuplicateRecordShortCut, nullptr},
    {TDBFCommandKind::EditRecord, Dbfsa::_strEditRecordCaption, Dbfsa::_strEditRecordHint, Dbfsa::_strEditRecordShortCut, nullptr},
    {TDBFCommandKind::DeleteRecord, Dbfsa::_strDeleteRecordCaption, Dbfsa::_strDeleteRecordHint, Dbfsa::_strDeleteRecordShortCut, nullptr},
    {TDBFCommandKind::ChangesList, Dbfsa::_strChangesListCaption, Dbfsa::_strChangesListHint, Dbfsa::_strChangesListShortCut, nullptr},
    {TDBFCommandKind::RecordActionsList, Dbfsa::_strRecordActionsListCaption, Dbfsa::_strRecordActionsListHint, Dbfsa::_strRecordActionsListShortCut, nullptr},
    {TDBFCommandKind::RecordsCount, Dbfsa::_strNumRecordsCaption, Dbfsa::_strNumRecordsHint, Dbfsa::_strNumRecordsShortCut, nullptr},
    {TDBFCommandKind::Print, Dbfsa::_strPrintCaption, Dbfsa::_strPrintHint, Dbfsa::_strPrintShortCut, nullptr},
    {TDBFCommandKind::PrintPreview, Dbfsa::_strPrintPreviewCaption, Dbfsa::_strPrintPreviewHint, Dbfsa::_strPrintPreviewShortCut, nullptr},
    {TDBFCommandKind::ModifyReport, Dbfsa::_strModifyReportCaption, Dbfsa::_strModifyReportHint, Dbfsa::_strModifyReportShortCut, &Dbfsa::_strModifyReportShortCutII},
};

} // namespace

// The strings are converted to text at the time of this call. A kind without a row leaves the
// action as it was.
void rz::forms::SetCommandTexts(QAction* action, TDBFCommandKind kind)
{
    for (const TCommandTexts& texts : kCommandTexts)
        if (texts.Kind == kind) {
            SetTexts(action, texts.Caption, texts.Hint, texts.ShortCut,
                     texts.SecondShortCut ? QString(*texts.SecondShortCut) : QString());
            return;
        }
}

// Without the checkable property, the setChecked() call in UpdateTarget would have no effect.
TDBFMainButtonsState::TDBFMainButtonsState(QObject* owner) : TDBFCommandAction(owner) { setCheckable(true); }

TDBFRecordsCount::TDBFRecordsCount(QObject* owner) : TDBFCommandAction(owner)
{
    Message = Dbfsa::_strNumRecordsMessage;
}
// ---- enabling and executing ----

namespace {

// A null form counts as unsupported. Callers rely on this and dereference the form once the result
// is true.
bool Supports(const TDBExtForm* form, const TDBFCustomAction* action)
{
    return form && form->SupportedActions.Contains(action->ActionClass());
}

// Accepts a null grid and a grid without a widget. isVisible() is also false when a parent is
// hidden, so a grid on a tab page that is not showing is passed over.
bool CanFocusGrid(rz::forms::FormGrid* grid)
{
    QWidget* widget = grid ? grid->GridWidget() : nullptr;
    return widget && widget->isVisible() && widget->isEnabled()
           && widget->focusPolicy() != Qt::NoFocus;
}

} // namespace

void TDBFRefreshRecords::ExecuteTarget(QObject* target)
{
    if (TDBExtForm* form = GetTargetForm(target))
        form->RefreshRecords(Variant(), form, true);
}

void TDBFClearFilters::UpdateTarget(QObject* target)
{
    TDBExtForm* form = GetTargetForm(target);
    // Support alone is not enough: the form must also have a Filters object to clear.
    setEnabled(Supports(form, this) && form->Filters);
}

void TDBFClearFilters::ExecuteTarget(QObject* target)
{
    if (TDBExtForm* form = GetTargetForm(target))
        form->ClearFilters();
}

void TDBFActivateDataGrid::UpdateTarget(QObject* target)
{
    bool enabled = false;
    // One grid that can take the focus is enough. The assignment inside the condition keeps the
    // last result, so enabled is true after the break and false if every grid failed or there was
    // none.
    if (TDBExtForm* form = GetTargetForm(target))
        for (rz::forms::FormGrid* grid : form->Grids())
            if ((enabled = CanFocusGrid(grid)))
                break;
    setEnabled(enabled);
}

// Moves the focus to the next grid, or to the previous one while Shift is held, wrapping around at
// the ends. It first lists the grid indexes in the order to try, then focuses the first one that
// can take it. With three grids and grid 1 current, the order is 2, 0, 1, and with Shift 0, 2, 1.
// With no current grid it is 0, 1, 2, and with Shift 2, 1, 0.
void TDBFActivateDataGrid::ExecuteTarget(QObject* target)
{
    TDBExtForm* form = GetTargetForm(target);
    if (!form)
        return;
    const QList<rz::forms::FormGrid*> grids = form->Grids();
    const int n = int(grids.size());
    // The current grid: the one whose widget holds the window's focus.
    int current = -1;
    // The focus may sit on a child of the grid widget, such as a cell editor, so the loop below
    // also accepts descendants.
    QWidget* focused = form->focusWidget();
    for (int i = 0; i < n && current < 0; ++i) {
        QWidget* widget = grids[i]->GridWidget();
        if (widget && focused && (focused == widget || widget->isAncestorOf(focused)))
            current = i;
    }
    std::vector<int> order;
    if (QApplication::keyboardModifiers() & Qt::ShiftModifier) {
        // With no current grid, starting from n makes the backward loop begin at the last grid and
        // cover them all, so the wrap-around part is not needed.
        const int i = current < 0 ? n : current;
        for (int k = i - 1; k >= 0; --k)
            order.push_back(k);
        // Wraps from the last grid down to the current one, which is tried last.
        if (current >= 0)
            for (int k = n - 1; k >= i; --k)
                order.push_back(k);
    } else if (current < 0) {
        for (int k = 0; k < n; ++k)
            order.push_back(k);
    } else {
        for (int k = current + 1; k < n; ++k)
            order.push_back(k);
        // The current grid closes the list, so it is chosen again only when no other grid can take
        // the focus.
        for (int k = 0; k <= current; ++k)
            order.push_back(k);
    }
    for (int k : order) {
        rz::forms::FormGrid* grid = grids[k];
        // Grids that cannot take the focus are skipped. If none can, the focus stays where it is.
        if (CanFocusGrid(grid)) {
            grid->GridWidget()->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

void TDBFAdvFiltering::UpdateTarget(QObject* target)
{
    TDBExtForm* form = GetTargetForm(target);
    const bool enabled = Supports(form, this);
    setEnabled(enabled);
    const int shown = imageIndex_;
    // The enabled test comes first because it also guarantees a form to ask. An unsupported
    // command shows the passive picture.
    imageIndex_ = enabled && form->IsExtendedFilterActive() ? ActiveImageIndex : PassiveImageIndex;
    // The picture changes with the index only: every change repaints the buttons showing it.
    if (Images && imageIndex_ != shown)
        setIcon(imageIndex_ >= 0 && imageIndex_ < Images->size() ? Images->at(imageIndex_) : QIcon());
}

void TDBFAdvFiltering::ExecuteTarget(QObject* target)
{
    TDBExtForm* form = GetTargetForm(target);
    if (!form)
        return;
    // The filters are applied only when ShowExtendedFilter() returns true. Otherwise the records
    // are left as they are.
    RunBetweenActions(form, [form] {
        if (form->ShowExtendedFilter())
            form->ApplyFilters(form->Filters);
    });
}

void TDBFResetSettings::ExecuteTarget(QObject* target)
{
    if (TDBExtForm* form = GetTargetForm(target))
        form->ResetSettings(nullptr);
}

// Presets the selector from the form's flags, lets the user change the ticks, and passes the
// resulting mask to the form with an open store. Nothing is written if the dialog is not accepted,
// the settings path is empty, or the store is missing or cannot open the key.
void TDBFSaveSettings::ExecuteTarget(QObject* target)
{
    TDBExtForm* form = GetTargetForm(target);
    if (!form)
        return;
    // The form is the dialog's parent, but the unique_ptr deletes the dialog when this method
    // ends, so selectors do not gather under a long-lived form.
    std::unique_ptr<TSaveElementsSelectorForm> dialog(new TSaveElementsSelectorForm(form));
    // The two masks play different parts: SaveFlags decides which boxes can be changed,
    // GetSaveFlags() which are ticked. With 0x07 and 0x05, position, size and window elements are
    // enabled, but only position and elements are ticked.
    const std::uint8_t own = form->SaveFlags;
    const std::uint8_t effective = form->GetSaveFlags();
    for (const auto& [box, flag] : dialog->FlagBoxes()) {
        box->setEnabled(own & flag);
        box->setChecked(effective & flag);
    }
    // setChecked() does not emit clicked, so the state of OK has to be worked out by hand after
    // the presets.
    dialog->PositionBoxClick(nullptr);
    RunBetweenActions(form, [form, &dialog] {
        if (dialog->exec() != QDialog::Accepted)
            return;
        // Rebuilds the mask from the ticks. Position, size and data ordering give 0x01 | 0x02 |
        // 0x10 = 0x13.
        std::uint8_t flags = 0;
        for (const auto& [box, flag] : dialog->FlagBoxes())
            if (box->isChecked())
                flags |= flag;
        const QString path = form->GetSettingsPath(true);
        if (!path.isEmpty()) {
            // The store is owned here and lent to SaveSettings as a raw pointer, which is valid
            // only until this block ends.
            std::unique_ptr<TBaseRegistryController> store = form->CreateSettingsStore();
            if (store && store->OpenKey(path, true))
                form->SaveSettings(flags, store.get());
        }
    });
}

void TDBFSaveSettingsAsTemplate::UpdateTarget(QObject* target)
{
    TDBExtForm* form = GetTargetForm(target);
    // A form must support plain saving as well as saving as a template, and must also have a
    // templates name.
    setEnabled(form && form->SupportedActions.Contains<TDBFSaveSettings>()
               && form->SupportedActions.Contains<TDBFSaveSettingsAsTemplate>()
               && !form->GetTemplatesName().isEmpty());
}

void TDBFSaveSettingsAsTemplate::ExecuteTarget(QObject* target)
{
    if (TDBExtForm* form = GetTargetForm(target))
        form->SaveSettingsAsTemplate();
}

void TDBFFormTemplates::UpdateTarget(QObject* target)
{
    TDBExtForm* form = GetTargetForm(target);
    // Supports() has to stay on the left: it is false for a null form, and the name is then not
    // asked for.
    setEnabled(Supports(form, this) && !form->GetTemplatesName().isEmpty());
}

void TDBFFormTemplates::ExecuteTarget(QObject* target)
{
    if (TDBExtForm* form = GetTargetForm(target))
        form->ShowFormTemplates();
}

void TDBFMainButtonsState::UpdateTarget(QObject* target)
{
    TDBExtForm* form = GetTargetForm(target);
    const bool enabled = Supports(form, this);
    setEnabled(enabled);
    // An unsupported command is shown unticked, and MainButtonsShown is not read through a null
    // form.
    setChecked(enabled && form->MainButtonsShown);
}

void TDBFMainButtonsState::ExecuteTarget(QObject* target)
{
    if (TDBExtForm* form = GetTargetForm(target))
        form->ShowMainButtons(!isChecked());
}

void TDBFMaximizedFormSize::UpdateTarget(QObject* target)
{
    TDBExtForm* form = GetTargetForm(target);
    // Depends on the window itself, not on SupportedActions: it must be a sizeable MDI child that
    // is not shown modally.
    setEnabled(form && form->FormStyle() == fsMDIChild && form->BorderStyle() == bsSizeable
               && !form->ShownModally());
}

void TDBFMaximizedFormSize::ExecuteTarget(QObject* target)
{
    TDBExtForm* form = GetTargetForm(target);
    if (!form)
        return;
    // The size is set before centring, because the centred position depends on the final size.
    FitToMainForm(form, 5, 5);
    CenterForm(form, false);
}
