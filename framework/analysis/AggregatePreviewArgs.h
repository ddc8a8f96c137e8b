#pragma once
// What a list window hands to the data analysis of one of its grids: the grid, the window's own
// statement and parameter hooks bound to it, and the hooks through which the analysis gives one
// of its own grids back to the window's export. The analysis knows no table of its own: every
// statement it runs wraps the source window's SELECT.
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/QueryDescription.h"

#include <functional>

class QWidget;
class TDBExtGrid;
class TIBDatabase;

// One grid of the analysis handed to the source window: the window showing it, the grid, the
// builder of that grid's statement, the grid's tag and the filler of the statement's parameters.
using TGridDataHook = std::function<void(QWidget* window, TDBExtGrid* grid, const TQueryTextBuilder& buildQueryText,
                                         int gridTag, const TQueryParamsFiller& setQueryParams)>;

struct TAggregatePreviewArgs {
    QWidget* Owner = nullptr;           // the source window
    TIBDatabase* Database = nullptr;
    TDBExtGrid* Grid = nullptr;         // the source grid
    TQueryTextBuilder BuildQueryText;   // the source window's statement
    TQueryKind QueryKind;               // what the source window wants back as the grid tag
    bool ApplyFilters = true;
    bool AllowCopy = true;
    TQueryParamsFiller SetQueryParams;  // may be empty
    TGridDataHook ExportHook;           // may be empty: the preview then exports nothing
    TGridDataHook ModifyReportHook;     // may be empty
};
