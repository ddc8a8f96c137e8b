#pragma once
// The entry controls the task card and its dialogs build alike: an edit of a date, a time or a
// number, its text centred, and a list of fixed items, one a line of its text (the first
// chosen by the window).
#include "platform/ResourceString.h"

#include <QString>

class QWidget;
class TLazyComboBox;
class TLazyEdit;

TLazyEdit* CentredTaskEdit(QWidget* parent, const char* name, const QString& hint = {});
TLazyComboBox* TaskListBox(QWidget* parent, const char* name, const ResourceString& items);
