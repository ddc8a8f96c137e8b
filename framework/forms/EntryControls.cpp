#include "framework/forms/EntryControls.h"

#include "framework/forms/DBLazyEdit.h"

#include <QLabel>

TLazyEdit* NewCentredEdit(QWidget* parent, const char* name, const QString& hint)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        edit->setToolTip(hint);
    edit->SetAlignment(taCenter);
    return edit;
}

TLazyComboBox* NewItemsBox(QWidget* parent, const char* name, const QString& items, const QString& hint)
{
    auto* box = new TLazyComboBox(parent, TComboStyle::DropDownList);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(QString(items).remove(u'\r').split(u'\n'));
    box->setCurrentIndex(0);
    if (!hint.isEmpty())
        box->setToolTip(hint);
    return box;
}

QLabel* BuddyLabel(QWidget* parent, const QString& caption, QWidget* buddy, const QString& name)
{
    auto* label = new QLabel(caption, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

void ChainTabOrder(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}
