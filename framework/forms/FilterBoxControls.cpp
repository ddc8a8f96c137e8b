/*
 * Builds the parts of a filter dialog and reads its date bounds. MakeFilterGroup gives a group its
 * row layout, and the check functions append to that layout, so controls stand in the order of the
 * calls. AddStateCheck puts down an icon and then goes through AddFilterCheck for the box itself.
 */
#include "framework/forms/FilterBoxControls.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "platform/ResourceString.h"

#include <QHBoxLayout>
#include <QLabel>

TLazyGroupBox* MakeFilterGroup(QWidget* parent, const char* name, const ResourceString& caption,
                               const ResourceString& hint)
{
    auto* box = new TLazyGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setTitle(caption);
    box->setToolTip(hint);
    // AddFilterCheck and AddStateCheck reach this layout through group->layout(), so the group
    // needs it before either is called.
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(6, 2, 6, 4);
    return box;
}

TLazyCheckBox* AddFilterCheck(TLazyGroupBox* group, const char* name, const ResourceString& caption,
                              const ResourceString& hint)
{
    TLazyCheckBox* box = AddFilterCheck(group, name, caption);
    // The test is on the hint's source text, not on its translation.
    if (!hint.source().isEmpty())
        box->setToolTip(hint);
    return box;
}

TLazyCheckBox* AddFilterCheck(TLazyGroupBox* group, const char* name, const ResourceString& caption)
{
    auto* box = new TLazyCheckBox(group);
    box->setObjectName(QString::fromLatin1(name));
    box->setText(caption);
    group->layout()->addWidget(box);
    return box;
}

TLazyCheckBox* AddStateCheck(TLazyGroupBox* group, const char* name, const ResourceString& hint,
                             QStyle::StandardPixmap icon)
{
    auto* label = new QLabel(group);
    // The icon comes from the group's style, so it follows the look of the application.
    label->setPixmap(group->style()->standardIcon(icon).pixmap(16, 16));
    label->setToolTip(hint);
    // Added before the check box, so the icon comes first in the row. The label carries the hint
    // as well, so pointing at either of the two shows it.
    group->layout()->addWidget(label);
    static constexpr ResourceString noCaption{"FilterBoxControls", ""};
    return AddFilterCheck(group, name, noCaption, hint);
}

TLazyEdit* MakeFilterDateEdit(QWidget* parent, const char* name, const ResourceString& hint)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMaximumWidth(90);
    return edit;
}

bool CheckFilterDate(QWidget* owner, QLineEdit* edit, TDateTime& date)
{
    // Cleared before the check, so a value left from an earlier call can't pass for this bound.
    date = 0;
    return CheckDateEdit(owner, edit, &date, TAllowEmpty::Yes, nullptr, TClearTime::Yes);
}
