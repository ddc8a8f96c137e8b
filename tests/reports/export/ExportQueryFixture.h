#pragma once
// The export grids with their whole catalogues and a filter record, for the tests of the
// statements: only the columns a case names are shown.
#include "filters/Localfilters.h"
#include "framework/grid/DBExtGrid.h"
#include "reports/export/IncomingDocExportColumns.h"
#include "reports/export/IncomingDocExportQuery.h"
#include "reports/export/RoradozuroExportColumns.h"
#include "reports/export/RoradozuroExportQuery.h"
#include "platform/IBQuery.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace exporttest {

using TDeclareColumns = void (*)(TDBExtGrid*, QHash<QString, std::uint32_t>&, const rz::forms::TImageList*,
                                 TIBDatabase* const*);

template <class StatementQuery, class Filter, TDeclareColumns Declare> class CatalogueGrid {
public:
    CatalogueGrid()
    {
        Declare(&grid, tags, nullptr, nullptr);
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
    // The three sets of columns the statements are tried with: a task part's column alone (0),
    // every column of the catalogue (1), the register's number alone (2).
    template <std::size_t N> void ShowSet(int set, const rz::exportdata::TExportColumnDef (&catalogue)[N],
                                          const char* numberField)
    {
        QStringList shown;
        if (set == 1)
            for (const rz::exportdata::TExportColumnDef& def : catalogue)
                shown << QString::fromLatin1(def.Field);
        else if (set == 2)
            shown << QString::fromLatin1(numberField);
        else
            shown << QStringLiteral("TASK_EXECUTIVE_NAME");
        Show(shown);
    }
    TDBExtGridColumn* Column(const char* field) { return grid.FindColumn(QString::fromLatin1(field)); }
    StatementQuery Query(const QString& journals = QStringLiteral("1"))
    {
        StatementQuery q(grid, tags, filter);
        q.Journals = journals;
        return q;
    }
    // The rows the statement of the shown columns selects in the journal, or (count) the
    // number its count statement gives.
    int Rows(TIBDatabase* database, TIBTransaction* transaction, int journal, bool count = false)
    {
        auto q = Query(QString::number(journal));
        TIBQuery query(database, transaction);
        query.SetSQLText(q.BuildQueryText(count ? QStringLiteral("COUNT(*) AS RESULT") : grid.GetQueryFields(), !count,
                                          true, false, QString()));
        query.Open();
        query.FetchAll();
        const int n = count ? query.FieldByName(QStringLiteral("RESULT")).AsInteger() : query.RecordCount();
        query.Close();
        return n;
    }

    TDBExtGrid grid;
    QHash<QString, std::uint32_t> tags;
    Filter filter{nullptr, false};
};

using ExportGrid = CatalogueGrid<rz::exportdata::RoradozuroExportQuery, TComplDataExportFilter,
                                 rz::exportdata::DeclareRoradozuroExportColumns>;
// The same for the incoming documents export.
using IncomingGrid = CatalogueGrid<rz::exportdata::IncomingDocExportQuery, TIncomingDataExportFilter,
                                   rz::exportdata::DeclareIncomingDocExportColumns>;

} // namespace exporttest
