/*
 * Keeps a multi-value text filter as a row of check boxes. The item list and the case switch live
 * in members, while the four flags live only in the boxes, so GetData and SetData gather and
 * spread the state between them. A click on the list box ends in EditSelection, where a dialog
 * works directly on the kept list and settings.
 */
#include "framework/pickers/FlexMultiSelector.h"

#include "framework/foundation/Windowservice.h"
#include "framework/pickers/Dbmsr.h"
#include "framework/pickers/MultiListSelectorForm.h"

#include <exception>

// ---- TFlexMultiSelectorSettings ----------------------------------------------------------------

TFlexMultiSelectorSettings::TFlexMultiSelectorSettings()
    : TSelectorDialogSettings(ScaleByScreenPPI(184, 96), ScaleByScreenPPI(265, 96)),
      CaseSensitive(GetCaseSensitiveSearch())
{
}

// ---- TFlexMultiSelector ----------------------------------------------------------------------

TFlexMultiSelector::TFlexMultiSelector(QWidget* owner) : TMultiSelectorBox(owner)
{
    resize(213, 42);
    selectorBox_ = MakeCheckBox("SelectorBox", Dbmsr::_strItemsList, 10, 60, true, selectorSettings_);
    emptyBox_ = MakeCheckBox("EmptyBox", Dbmsr::_strItemsEmpty, 74, 63, false, emptySettings_);
    allBox_ = MakeCheckBox("AllBox", Dbmsr::_strItemsAll, 74, 35, false, allSettings_);
    asLikeBox_ = MakeCheckBox("AsLikeBox", Dbmsr::_strItemsLike, 75, 48, true, asLikeSettings_);
    excludeBox_ = MakeCheckBox("ExcludeBox", Dbmsr::_strItemsExclude, 130, 75, true, excludeSettings_);
    SetListCheckBox(selectorBox_);
}

void TFlexMultiSelector::SetShowEmptyCheckBox(bool show) { ShowBox(emptyBox_, showEmpty_, show); }
void TFlexMultiSelector::SetShowAllCheckBox(bool show) { ShowBox(allBox_, showAll_, show); }

TFlexMultiSelectorData TFlexMultiSelector::GetData() const
{
    // Flags are read from their boxes whether or not a box is shown.
    TFlexMultiSelectorData data;
    data.Selection = selection_;
    data.AllValues = allBox_->isChecked();
    data.AsLike = asLikeBox_->isChecked();
    data.Empty = emptyBox_->isChecked();
    data.Exclude = excludeBox_->isChecked();
    data.CaseSensitive = settings_.CaseSensitive;
    return data;
}

void TFlexMultiSelector::SetData(const TFlexMultiSelectorData& data)
{
    SetSelection(data.Selection);
    allBox_->setChecked(data.AllValues);
    asLikeBox_->setChecked(data.AsLike);
    emptyBox_->setChecked(data.Empty);
    excludeBox_->setChecked(data.Exclude);
    settings_.CaseSensitive = data.CaseSensitive;
}

void TFlexMultiSelector::EditSelection(QObject*)
{
    // A click toggles "Перелік"; it only ever shows whether a list exists.
    const ClickSuppression suppressed(this);
    // Undoes the toggle of the click and at the same time records whether a list existed before
    // the dialog; the last statement relies on that. An empty list that gains two items compares
    // false with true, so ListEdited gets true; going from two items to three gives false.
    selectorBox_->setChecked(!selection_.isEmpty());
    QWidget* form = OwnerForm();
    if (!form)
        return;
    RunUserAction(form, [&] { CreateDBExtForm<TMultiListSelectorForm>(form, &settings_, &selection_)->Execute(); });
    // The items dialog tells nothing of what it changed: only a list appearing or going counts.
    ListEdited(selectorBox_->isChecked() != !selection_.isEmpty());
}

// SetData also writes the case switch, so clearing replaces settings_.CaseSensitive with that of a
// fresh data object.
void TFlexMultiSelector::ClearData() { SetData(TFlexMultiSelectorData()); }

bool TFlexMultiSelector::EnterStaysInBox(QObject* sender)
{
    if (!selectorBox_->isChecked())
        return false;
    QCheckBox* next = nullptr;
    // Enter moves from the list box to the first optional box in use, else to the pattern box, and
    // from there to the exclude box. From other senders next stays null and the answer is false.
    if (sender == selectorBox_)
        next = showEmpty_ ? emptyBox_ : showAll_ ? allBox_ : asLikeBox_;
    else if (sender == asLikeBox_)
        next = excludeBox_;
    if (next)
        next->setFocus(Qt::TabFocusReason);
    return next != nullptr;
}
