#pragma once
// Stands in for the column and sort manager dialogs while it lives and keeps the help topic each
// was opened with, so that a test reaches the managers by their keys without showing them.
#include "framework/grid/DBExtGridActions.h"

#include <QList>

class GridManagerProbe {
public:
    GridManagerProbe() : savedColumns_(ShowColumnsManager), savedSorts_(ShowSortManager)
    {
        ShowColumnsManager = [this](QWidget*, const QString&, TDBExtGrid*, int help, bool&) {
            Columns << help;
            return 0;
        };
        ShowSortManager = [this](QWidget*, const QString&, TDBExtGrid*, int help, bool&) {
            Sorts << help;
            return 0;
        };
    }
    ~GridManagerProbe()
    {
        ShowColumnsManager = savedColumns_;
        ShowSortManager = savedSorts_;
    }
    GridManagerProbe(const GridManagerProbe&) = delete;
    GridManagerProbe& operator=(const GridManagerProbe&) = delete;

    QList<int> Columns;  // the help topics the column manager was opened with
    QList<int> Sorts;    // and the sort manager

private:
    TGridManagerRunner savedColumns_;
    TGridManagerRunner savedSorts_;
};
