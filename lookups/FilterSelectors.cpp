/*
 * Builds the selectors of a filter window from plain definitions and wires them to the database
 * and the application settings. HardSelector and FlexSelector create a selector with its list and
 * exclusion boxes and write straight into its Settings; ShowEveryValueBoxes then turns on further
 * boxes and widens the selector to hold them. ConnectFilterSelectors finds selectors by walking
 * the form's children, so it has to run after they have been created. ShowBits and ReadBits stand
 * apart and carry a bit mask to check boxes and back.
 */
#include "lookups/FilterSelectors.h"

#include "framework/pickers/Dbmsr.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelector.h"
#include "shell/ApplicationSettings.h"

#include <QCheckBox>

#include <algorithm>

namespace {

const ResourceString _strPassiveRows{"FilterSelectors", "Включаючи пасивні"};
const ResourceString _strUnusedRows{"FilterSelectors", "Включаючи не використовувані"};

} // namespace

THardMultiSelector* HardSelector(QWidget* parent, const THardSelectorDef& d)
{
    auto* selector = new THardMultiSelector(parent);
    selector->setObjectName(QString::fromLatin1(d.Name));
    selector->setTitle(d.Caption);
    selector->setToolTip(d.Hint);
    selector->SelectorBox()->SetCaption(Dbmsr::_strItemsList);
    selector->ExcludeBox()->SetCaption(Dbmsr::_strItemsExclude);
    selector->SetShowAllCheckBox(false);
    selector->SetShowEmptyCheckBox(false);
    selector->SetShowOtherCheckBox(false);
    THardMultiSelectorSettings& s = selector->Settings();
    s.TableName = QString::fromLatin1(d.TableName);
    s.IdFieldName = QString::fromLatin1(d.IdFieldName);
    s.SearchFieldName = QString::fromLatin1(d.SearchFieldName);
    s.DisplayedFieldsCount = d.DisplayedFieldsCount;
    s.CanSorted = true;
    s.IconIndex = -1;
    s.WindowHeader = d.WindowHeader;
    // THardSelectorDef lists DialogHeight before DialogWidth, so a brace-initialised definition
    // gives the height first.
    s.SetSelWinowWidth(d.DialogWidth);
    s.SetSelWinowHeight(d.DialogHeight);
    // With None the state settings keep the values the selector was created with; a value other
    // than None and Passive takes the caption for unused rows.
    if (d.StateBox != TStateBox::None) {
        s.StateFieldName = QStringLiteral("DONT_USE");
        s.ShowStateBox = true;
        s.StateBoxCaption = d.StateBox == TStateBox::Passive ? _strPassiveRows : _strUnusedRows;
    }
    // The size at creation becomes the lower limit, so a layout cannot squeeze the selector below
    // it; FitBoxesRow may raise the width later.
    selector->setMinimumSize(selector->size());
    return selector;
}

namespace {

// The selector no narrower than the row of its shown boxes, so that none is cut off.
void FitBoxesRow(TMultiSelectorBox* selector)
{
    int right = 0;
    // isHidden is asked, not isVisible, because the children of a window not yet shown are not
    // visible although nobody hid them. Only direct children count: the geometry of a deeper box
    // is relative to its own parent and could not be compared here.
    for (const QCheckBox* box : selector->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (!box->isHidden())
            right = std::max(right, box->geometry().right());
    // The limit only grows. With shown boxes ending at 90 and 210 and a right margin of 9, the row
    // needs 210 + 9 + 6 = 225: a minimum of 200 becomes 225, one of 300 stays.
    selector->setMinimumWidth(std::max(selector->minimumWidth(), right + selector->contentsMargins().right() + 6));
}

} // namespace

// FitBoxesRow comes last because it skips hidden boxes: called before the SetShow calls, it would
// leave the newly shown ones out of the width.
void ShowEveryValueBoxes(THardMultiSelector* selector)
{
    selector->AllBox()->SetCaption(Dbmsr::_strItemsAll);
    selector->EmptyBox()->SetCaption(Dbmsr::_strItemsEmpty);
    selector->OtherBox()->SetCaption(Dbmsr::_strItemsOther);
    selector->SetShowAllCheckBox(true);
    selector->SetShowEmptyCheckBox(true);
    selector->SetShowOtherCheckBox(true);
    FitBoxesRow(selector);
}

void ShowEveryValueBoxes(TFlexMultiSelector* selector)
{
    selector->AllBox()->SetCaption(Dbmsr::_strItemsAll);
    selector->EmptyBox()->SetCaption(Dbmsr::_strItemsEmpty);
    selector->SetShowAllCheckBox(true);
    selector->SetShowEmptyCheckBox(true);
    FitBoxesRow(selector);
}

TFlexMultiSelector* FlexSelector(QWidget* parent, const TFlexSelectorDef& d)
{
    return FlexSelector(parent, d.Name, d.Caption, d.Hint, d.ColumnHeader, d.ColumnHint, d.WindowHeader);
}

// Five neighbouring parameters share the type ResourceString, so swapped arguments still compile;
// the overload taking a definition passes them in this order.
TFlexMultiSelector* FlexSelector(QWidget* parent, const char* name, const ResourceString& caption,
                                 const ResourceString& hint, const ResourceString& columnHeader,
                                 const ResourceString& columnHint, const ResourceString& windowHeader)
{
    auto* selector = new TFlexMultiSelector(parent);
    selector->setObjectName(QString::fromLatin1(name));
    selector->setTitle(caption);
    selector->setToolTip(hint);
    selector->SelectorBox()->SetCaption(Dbmsr::_strItemsList);
    selector->AsLikeBox()->SetCaption(Dbmsr::_strItemsLike);
    selector->ExcludeBox()->SetCaption(Dbmsr::_strItemsExclude);
    selector->SetShowAllCheckBox(false);
    selector->SetShowEmptyCheckBox(false);
    TFlexMultiSelectorSettings& s = selector->Settings();
    s.ColumnHeader = columnHeader;
    s.ColumnHint = columnHint;
    s.WindowHeader = windowHeader;
    s.SetSelWinowWidth(265);
    s.SetSelWinowHeight(264);
    s.Triming = TSqlTrimMode::Both;
    s.IconIndex = -1;
    selector->setMinimumSize(selector->size());
    return selector;
}

// A box is checked when at least one bit of its flag is set: with flags 1, 2 and 4, the value 5
// checks the first and the third.
void ShowBits(TBitBoxes boxes, std::int32_t value)
{
    for (const auto& [box, flag] : boxes)
        box->setChecked((value & flag) != 0);
}

// The result holds only bits that have a box. With flags 1, 2 and 4, a value of 9 shown by
// ShowBits reads back as 1, so a caller with further bits must keep them itself.
std::int32_t ReadBits(TBitBoxes boxes)
{
    std::int32_t value = 0;
    for (const auto& [box, flag] : boxes)
        if (box->isChecked())
            value |= flag;
    return value;
}

void ConnectFilterSelectors(QWidget* form, TIBDatabase* database, TIBTransaction* transaction)
{
    constexpr int kSelectorHelpContext = 1011;
    const TConfirmationSettings& confirmations = GetApplicationSettings().Confirmations;
    // findChildren searches the whole tree below the form, so selectors nested in pages or panels
    // are reached too, while one added after this call stays unconnected.
    for (THardMultiSelector* selector : form->findChildren<THardMultiSelector*>()) {
        selector->SetIBDatabase(database);
        selector->SetIBTransaction(transaction);
        selector->Settings().SetHelpContext(kSelectorHelpContext);
    }
    for (TFlexMultiSelector* selector : form->findChildren<TFlexMultiSelector*>()) {
        selector->Settings().ChangeConfirm = confirmations.DataChanging;
        selector->Settings().DeleteConfirm = confirmations.DeleteRecord;
    }
}
