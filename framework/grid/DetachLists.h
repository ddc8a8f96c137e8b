#pragma once
// A window that shows lists lets go of them before its members go: the data holder frees the
// queries after the window's own destructor, and neither a grid nor a scroll handler of the
// window may reach them then.
#include <initializer_list>

class TDBExtGrid;
class TEXIBQuery;

// Each query made stops calling its scroll handler; the grids let go of their data sets when the
// first query (the one the lists are made with) was made, so that a window refused before its
// lists were built touches nothing.
void DetachLists(std::initializer_list<TEXIBQuery*> queries, std::initializer_list<TDBExtGrid*> grids);
