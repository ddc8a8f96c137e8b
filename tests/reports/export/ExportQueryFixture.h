#pragma once
// The export grids with their whole catalogues and a filter record, for the tests of the
// statement: only the columns a case names are shown.
#include "filters/Localfilters.h"
#include "framework/grid/DBExtGrid.h"
#include "reports/export/IncomingDocExportColumns.h"
#include "reports/export/IncomingDocExportQuery.h"
#include "reports/export/RoradozuroExportColumns.h"
#include "reports/export/RoradozuroExportQuery.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace exporttest {

class ExportGrid {
public:
    ExportGrid()
    {
        rz::exportdata::DeclareRoradozuroExportColumns(&grid, tags, nullptr, nullptr);
        grid.DynamicQueryFields = true;
        grid.SelectIDFields = true;
        grid.InitColumnsDynProps();
    }
    // Shows exactly the named columns.
    void Show(const QStringList& fields)
    {
        for (int i = 0; i < grid.Columns().Count(); ++i) {
            TDBExtGridColumn* c = grid.Columns()[i];
            c->SetVisible(fields.contains(c->FieldName));
        }
    }
    TDBExtGridColumn* Column(const char* field) { return grid.FindColumn(QString::fromLatin1(field)); }
    rz::exportdata::RoradozuroExportQuery Query(const QString& journals = QStringLiteral("1"))
    {
        rz::exportdata::RoradozuroExportQuery q(grid, tags, filter);
        q.Journals = journals;
        return q;
    }

    TDBExtGrid grid;
    QHash<QString, std::uint32_t> tags;
    TComplDataExportFilter filter{nullptr, false};
};

// The same for the incoming documents export.
class IncomingGrid {
public:
    IncomingGrid()
    {
        rz::exportdata::DeclareIncomingDocExportColumns(&grid, tags, nullptr, nullptr);
        grid.DynamicQueryFields = true;
        grid.SelectIDFields = true;
        grid.InitColumnsDynProps();
    }
    void Show(const QStringList& fields)
    {
        for (int i = 0; i < grid.Columns().Count(); ++i) {
            TDBExtGridColumn* c = grid.Columns()[i];
            c->SetVisible(fields.contains(c->FieldName));
        }
    }
    TDBExtGridColumn* Column(const char* field) { return grid.FindColumn(QString::fromLatin1(field)); }
    rz::exportdata::IncomingDocExportQuery Query(const QString& journals = QStringLiteral("1"))
    {
        rz::exportdata::IncomingDocExportQuery q(grid, tags, filter);
        q.Journals = journals;
        return q;
    }

    TDBExtGrid grid;
    QHash<QString, std::uint32_t> tags;
    TIncomingDataExportFilter filter{nullptr, false};
};

} // namespace exporttest
