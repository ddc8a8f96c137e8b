#pragma once
// The entry controls the dialogs build alike: an edit of a number, a date or a time, its text
// centred, and a list of fixed items, one a line of its text, the first chosen. Each is named,
// with its hint when there is one.
#include <QString>

class QWidget;
class TLazyComboBox;
class TLazyEdit;

TLazyEdit* NewCentredEdit(QWidget* parent, const char* name, const QString& hint = {});
TLazyComboBox* NewItemsBox(QWidget* parent, const char* name, const QString& items, const QString& hint = {});
