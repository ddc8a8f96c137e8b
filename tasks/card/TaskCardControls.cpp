/*
 * Builds two kinds of entry widget, each owned by the Qt parent passed in and findable by its
 * object name; no state is kept between calls, and filling or choosing a value is left to the
 * caller.
 */
#include "tasks/card/TaskCardControls.h"

#include "framework/forms/DBLazyEdit.h"

TLazyEdit* CentredTaskEdit(QWidget* parent, const char* name, const QString& hint)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        edit->setToolTip(hint);
    edit->SetAlignment(taCenter);
    return edit;
}

TLazyComboBox* TaskListBox(QWidget* parent, const char* name, const ResourceString& items)
{
    auto* box = new TLazyComboBox(parent, TComboStyle::DropDownList);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items.Lines());
    return box;
}
