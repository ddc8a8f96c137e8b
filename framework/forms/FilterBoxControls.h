#pragma once
// The small controls the filter dialogs are made of: a titled group whose boxes stand in a row,
// a check box in such a group, and a state box without a caption beside the icon of its state.
#include <QStyle>

class QWidget;
class ResourceString;
class TLazyCheckBox;
class TLazyGroupBox;

TLazyGroupBox* MakeFilterGroup(QWidget* parent, const char* name, const ResourceString& caption,
                               const ResourceString& hint);
// An empty hint leaves the box without a tool tip.
TLazyCheckBox* AddFilterCheck(TLazyGroupBox* group, const char* name, const ResourceString& caption,
                              const ResourceString& hint);
TLazyCheckBox* AddFilterCheck(TLazyGroupBox* group, const char* name, const ResourceString& caption);
TLazyCheckBox* AddStateCheck(TLazyGroupBox* group, const char* name, const ResourceString& hint,
                             QStyle::StandardPixmap icon);
