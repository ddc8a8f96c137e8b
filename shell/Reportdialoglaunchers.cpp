#include "shell/Reportdialoglaunchers.h"

#include "framework/grid/DBExtGrid.h"

TCardLauncher<TDBExtForm, const TRegisterCardReportArgs&> ShowRegisterCardReport(TCardShowing::Once);
TCardLauncher<TDBExtForm, const TAddControlCardRepArgs&> ShowAddControlCardReport(TCardShowing::Once);
TCardLauncher<TDBExtForm, QWidget*, const Variant&, TIBDatabase*> ShowComplAnswerNumbering(TCardShowing::Recreated);
TCardLauncher<TDBExtForm, const TAggregatePreviewArgs&> ShowAggregatePreview(TCardShowing::Once);

TAggregatePreviewArgs FormGridAggregateArgs(TDBExtForm* form, TDBExtGrid* grid)
{
    TAggregatePreviewArgs args;
    args.Owner = form;
    args.Database = form->Database;
    args.Grid = grid;
    args.BuildQueryText = FormQueryTextBuilder(form);
    args.QueryKind = TQueryKind::FromCode(ComponentTag(grid));
    args.SetQueryParams = FormQueryParamsFiller(form);
    args.ExportHook = [form](const TDataExportSettingsArgs& request) {
        ShowDataExportSettings(request.Owner ? request.Owner : form, form->Database, nullptr, request.Grid,
                               request.BuildQueryText, request.ExportOptions, request.SetQueryParams);
    };
    return args;
}
