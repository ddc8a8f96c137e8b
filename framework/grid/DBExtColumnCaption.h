#pragma once
// The caption under which a grid column is listed in menus and in the column and sort
// managers: the most descriptive of its texts that is not empty.
#include <QString>

class TDBExtGridColumn;

// MenuFieldName, else the title's hint, else the title's caption, else the field name.
QString GetColumnMenuCaption(const TDBExtGridColumn* column);
