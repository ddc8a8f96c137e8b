#pragma once
// What a clerk sees of an extended filter's selector: the boxes shown whole beside its list, and
// for a handbook selector the state box of the selection window that a click on its list box
// opens (its caption, empty when the window shows none).
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/HardMultiSelector.h"
#include "framework/pickers/LineMultiSelectorForm.h"
#include "framework/pickers/MultiDataSelectorForm.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

namespace selectortest {

// The captions of the selector's shown boxes that stand whole within it, sorted.
inline QStringList ShownBoxes(const TMultiSelectorBox* selector)
{
    QStringList shown;
    for (const TLazyCheckBox* box : selector->findChildren<TLazyCheckBox*>())
        if (box->isVisibleTo(selector) && box->geometry().right() < selector->width())
            shown << box->text();
    shown.sort();
    return shown;
}

// The caption of the state box of the selection window the list box opens; the window is
// cancelled.
inline QString StateBoxOfSelection(THardMultiSelector* selector)
{
    QString caption;
    DialogScript<TMultiDataSelectorForm> script([&](TMultiDataSelectorForm* d) {
        if (d->FilterCheckBox && d->FilterCheckBox->isVisible())
            caption = d->FilterCheckBox->text();
        d->acCancel->trigger();
    });
    QTest::mouseClick(selector->SelectorCheckBox(), Qt::LeftButton);
    QApplication::processEvents();
    if (script.Count != 1)
        return QStringLiteral("(no selection window)");
    return caption;
}

} // namespace selectortest
