#pragma once
// The small controls the filter dialogs are made of: a titled group whose boxes stand in a row,
// a check box in such a group, a state box without a caption beside the icon of its state, and
// the date edit of a term's bound with its check.
#include "platform/SysUtils.h"

#include <QStyle>

class QLineEdit;
class QWidget;
class ResourceString;
class TLazyCheckBox;
class TLazyEdit;
class TLazyGroupBox;

TLazyGroupBox* MakeFilterGroup(QWidget* parent, const char* name, const ResourceString& caption,
                               const ResourceString& hint);
// An empty hint leaves the box without a tool tip.
TLazyCheckBox* AddFilterCheck(TLazyGroupBox* group, const char* name, const ResourceString& caption,
                              const ResourceString& hint);
TLazyCheckBox* AddFilterCheck(TLazyGroupBox* group, const char* name, const ResourceString& caption);
TLazyCheckBox* AddStateCheck(TLazyGroupBox* group, const char* name, const ResourceString& hint,
                             QStyle::StandardPixmap icon);
// A centred edit of one date of a term, of the width of a date.
TLazyEdit* MakeFilterDateEdit(QWidget* parent, const char* name, const ResourceString& hint);
// Reads the bound: an empty edit is no bound (0), a date keeps no time of day; a wrong date is
// said to the user and refused.
bool CheckFilterDate(QWidget* owner, QLineEdit* edit, TDateTime& date);
