#pragma once
// The face of each list handbook, made once while its window is created: the captions, the
// find edit's hint and the state box, the grid's columns with their widths, alignments and
// value lists, the other command of the three handbooks that have one, the print commands of
// the group packs, the window's size and buttons, its supported actions and help context. A
// window code without a case gets no columns and keeps the base window's face.
class TSimpleListHandbooks;
class TDBExtGrid;
class TDBExtGridColumn;
struct TDataHintParams;

namespace rz::lists {

void DefineListHandbookColumns(TSimpleListHandbooks& window);

// The cell hint of the one-letter columns (a geonym type's position, a group's type): the
// value's full word.
void ListGridDataHintShow(TSimpleListHandbooks& window, TDBExtGrid* grid, TDBExtGridColumn* column, int row,
                          TDataHintParams& params, bool& processed);

} // namespace rz::lists
