#pragma once
// Doubles of the data export dialog and the data analysis window for the tests of a register's
// lists, registered for the life of the object: the export records what it was given; the
// analysis records the query kind, hands its export on as the real window may, and fails with a
// lock conflict while Fail is set.
#include "framework/analysis/AggregatePreviewArgs.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/Reportdialoglaunchers.h"
#include "shell/Windowdispatcher.h"

#include <QList>

namespace testsupport {

class GridDataDoubles {
public:
    GridDataDoubles()
    {
        RegisterDataExportSettingsDialog([this](const TDataExportSettingsArgs& a) -> TDBExtForm* {
            Exports << a;
            return nullptr;
        });
        ShowAggregatePreview.Register([this](const TAggregatePreviewArgs& args) -> TDBExtForm* {
            Kind = args.QueryKind.Code();
            if (Fail)
                throw EIBError(-901, 335544345, QStringLiteral("lock conflict on no wait transaction"));
            if (args.ExportHook)
                args.ExportHook(args.Owner, args.Grid, args.BuildQueryText, 0, args.SetQueryParams);
            return nullptr;
        });
    }
    ~GridDataDoubles()
    {
        ShowAggregatePreview.Register({});
        RegisterDataExportSettingsDialog({});
    }
    GridDataDoubles(const GridDataDoubles&) = delete;
    GridDataDoubles& operator=(const GridDataDoubles&) = delete;

    // The first column of what an export's statement (the list's kind, its filters, all joins)
    // gives for the select list, with the export's parameters.
    static QList<int> Exported(const TDataExportSettingsArgs& exported, TIBDatabase* database, const QString& fields)
    {
        TIBTransaction tr(database);
        tr.StartTransaction();
        TIBQuery q(database, &tr);
        q.SetSQLText(exported.BuildQueryText(fields, TOrderBy::With, TQueryKind::FromCode(0), TFilterConditions::With,
                                             TJoins::All, QString()));
        exported.SetQueryParams(&q, TQueryKind::FromCode(0), Variant(), Variant());
        q.Open();
        QList<int> ids;
        for (; !q.Eof(); q.Next())
            ids << q.Fields(0).AsInteger();
        q.Close();
        tr.Commit();
        return ids;
    }

    QList<TDataExportSettingsArgs> Exports;
    int Kind = -1;
    bool Fail = false;
};

} // namespace testsupport
