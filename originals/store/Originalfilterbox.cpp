/*
 * Adds a search by original type to a handbook window's filter box and gives the window's own
 * search edit the role of the name search. The widgets are created first without a position, and a
 * later placing step works from the geometry of the find button and the edit, so it needs a window
 * that is already laid out. Another pair of functions detaches the clear-conditions action from
 * its button and attaches it again.
 */
#include "originals/store/Originalfilterbox.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/HandbookWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

TOriginalTypeFilter AddOriginalTypeFilter(THandbookWindow* window, const QString& nameHint)
{
    window->FindEdit->setObjectName(QStringLiteral("NameEdit"));
    window->FindEdit->setToolTip(nameHint);
    window->FindLabel->setText(QStringLiteral("Назва"));
    TOriginalTypeFilter filter;
    filter.Label = new QLabel(QStringLiteral("Тип"), window->FilterBox);
    filter.Label->setObjectName(QStringLiteral("TypeLabel"));
    filter.Box = new QComboBox(window->FilterBox);
    filter.Box->setObjectName(QStringLiteral("TypeBox"));
    filter.Box->setToolTip(QStringLiteral("Тип оригіналу для пошуку"));
    filter.Box->addItems({QStringLiteral("Всі"), QStringLiteral("Образи документів"), QStringLiteral("Файли")});
    // An icon the window already gave the action stays; only an action without one gets the
    // standard reset picture.
    if (window->acClearFilters->icon().isNull())
        window->acClearFilters->setIcon(StandardCommandIcon(window, QStyle::SP_DialogResetButton));
    filter.ClearFilterButton = new QToolButton(window->FilterBox);
    filter.ClearFilterButton->setObjectName(QStringLiteral("ClearFilterButton"));
    TakeClearFilterButtonBack(window, filter);
    return filter;
}

void ReleaseClearFilterButton(const TOriginalTypeFilter& filter)
{
    filter.ClearFilterButton->setDefaultAction(nullptr);
}

void TakeClearFilterButtonBack(THandbookWindow* window, const TOriginalTypeFilter& filter)
{
    filter.ClearFilterButton->setDefaultAction(window->acClearFilters);
    // Setting the default action copies the action's text to the button, so the text is emptied
    // after it, each time.
    filter.ClearFilterButton->setText(QString());
}

void PlaceOriginalTypeFilter(THandbookWindow* window, const TOriginalTypeFilter& filter)
{
    TLazyEdit* edit = window->FindEdit;
    // The clear-conditions button stands just before the find button, of its size.
    const QRect find = window->FindButton->geometry();
    filter.ClearFilterButton->setGeometry(find.translated(-find.width() - window->ScaleValue(4), 0));
    const int right = filter.ClearFilterButton->x() - window->ScaleValue(8);
    const int typeWidth = window->ScaleValue(130);
    const int typeLeft = right - typeWidth;
    filter.Label->adjustSize();
    const int labelLeft = typeLeft - filter.Label->width() - window->ScaleValue(6);
    // The edit takes what is left. At scale 1, with the find button at x 600 and 24 wide, the
    // clear button lands at 572 and the list at 434; a label 30 wide starts at 398, and an edit at
    // x 80 becomes 308 wide.
    edit->resize(labelLeft - window->ScaleValue(10) - edit->x(), edit->height());
    filter.Label->move(labelLeft, edit->y() + (edit->height() - filter.Label->height()) / 2);
    filter.Box->setGeometry(typeLeft, edit->y(), typeWidth, edit->height());
    auto* anchors = new TControlAnchors(window->FilterBox);
    anchors->Set(filter.Label, akTop | akRight);
    anchors->Set(filter.Box, akTop | akRight);
    anchors->Set(filter.ClearFilterButton, akTop | akRight);
}
