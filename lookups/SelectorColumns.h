#pragma once
// The columns of the handbook selectors of the filter windows: the state of a record, its code
// (hidden until the user shows it) and its name, and the three columns of the officials.
#include "framework/pickers/HardMultiSelector.h"

#include <QString>

#include <functional>

class ResourceString;
class TDBExtGridColumn;

void StateColumn(TDBExtGridColumn* column, int width);
void CodeColumn(TDBExtGridColumn* column, const char* field, const QString& hint, int width);
void NameColumn(TDBExtGridColumn* column, const char* field, const QString& caption, const QString& hint, int width);
// Column `index` (0 state, 1 code, 2 name) of an officials' selector; scale turns design pixels
// into the screen's.
void OfficialSelectorColumn(int index, TDBExtGridColumn* column, const std::function<int(int)>& scale);

// The columns of a handbook's selector: state, code and name (widths 19, 45, 199), or code and
// name (widths 60, 239); scale turns design pixels into the screen's.
TOnGetColumnSettings StateCodeNameColumns(const ResourceString& codeHint, const ResourceString& nameHint,
                                          std::function<int(int)> scale);
TOnGetColumnSettings CodeNameColumns(const ResourceString& codeHint, const ResourceString& nameHint,
                                     std::function<int(int)> scale);
// The code and name columns of the ways documents come in (widths 45, 180).
TOnGetColumnSettings ObtainingTypeColumns(std::function<int(int)> scale);
// A selector's selection window keeps its settings under the window-settings path of key.
TOnGetSettingsPath SelectorSettingsPath(const char* key);
