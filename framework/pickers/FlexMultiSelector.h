#pragma once
// The filter box of the extended filters for free search texts (contents, names, addresses).
// A row of check boxes says whether a list of search items exists ("Перелік"; a click opens
// the items dialog), whether a record must match all of them ("Всі"), whether they are
// compared as patterns ("Схожі"), whether empty fields match too ("Порожні") and whether the
// whole condition is negated ("Виключити"). The owner exchanges the state as a
// TFlexMultiSelectorData and hears through OnChange when the list turns empty or not empty.
// TFlexMultiSelectorSettings carries the texts, size and rules of the items dialog.
#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/FlexMultiSelectorData.h"
#include "framework/pickers/HardMultiSelector.h"

#include <QString>

#include <functional>

class TLazyEdit;

// An extra check of a search item: (the item's text dialog, its edit) -> true to refuse the
// item; the check shows its own message.
using TTextItemValidator = std::function<bool(QWidget* form, TLazyEdit* edit)>;

class TFlexMultiSelectorSettings : public TSelectorDialogSettings {
public:
    // The dialog's size defaults to 265 x 184 scaled to the screen.
    TFlexMultiSelectorSettings();

    // Items are compared as they are (also when the dialog looks for a duplicate item).
    bool CaseSensitive = false;
    // The item dialog asks before it accepts a changed text; deleting an item asks first.
    bool ChangeConfirm = true;
    bool DeleteConfirm = true;
    QString ColumnHeader;
    QString ColumnHint;
    // An empty item may be entered.
    bool EmptyAllowed = false;
    TTextItemValidator OnTextItemValid;
    // How an entered item is trimmed.
    TSqlTrimMode Triming = TSqlTrimMode::None;
};

class TFlexMultiSelector : public TMultiSelectorBox {
    Q_OBJECT
public:
    explicit TFlexMultiSelector(QWidget* owner = nullptr);

    TCheckBoxSettings* AsLikeBox() const { return asLikeSettings_; }
    TLazyCheckBox* AsLikeCheckBox() const { return asLikeBox_; }

    bool ShowAllCheckBox() const { return showAll_; }
    void SetShowAllCheckBox(bool show);
    bool ShowEmptyCheckBox() const { return showEmpty_; }
    void SetShowEmptyCheckBox(bool show);

    TFlexMultiSelectorSettings& Settings() { return settings_; }
    const TFlexMultiSelectorSettings& Settings() const { return settings_; }

    // The list and the four flags; the case switch from the settings; OtherCheck cleared.
    TFlexMultiSelectorData GetData() const;
    // The list, the flags and the settings' case switch; raises no OnChange.
    void SetData(const TFlexMultiSelectorData& data);

    // Opens the items dialog on the list; OnChange when the list turned empty or not empty.
    void EditSelection(QObject* sender) override;

protected:
    void ClearData() override;
    bool EnterStaysInBox(QObject* sender) override;

private:

    TLazyCheckBox* asLikeBox_ = nullptr;
    TCheckBoxSettings* asLikeSettings_ = nullptr;
    TFlexMultiSelectorSettings settings_;
    bool showAll_ = false;
    bool showEmpty_ = false;
};
