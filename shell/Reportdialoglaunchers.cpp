/*
 * Defines the dialog launchers and ties a grid's export and analysis events to a form. The binding
 * function installs the handlers; an analysis event builds a fresh argument record from the form
 * and opens the preview with it. That record carries an export hook of its own, which leads from
 * the preview to the export dialog. The handlers hold plain pointers to form and grid, so both
 * must still exist when an event fires.
 */
#include "shell/Reportdialoglaunchers.h"

#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "shell/Windowdispatcher.h"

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
    // The export of either grid of the preview: the dialog's statements are those of the grid's
    // own tag, whatever kind the dialog asks for.
    if (IsDataExportSettingsRegistered())
        args.ExportHook = [form](QWidget* window, TDBExtGrid* grid, const TQueryTextBuilder& buildQueryText, int gridTag,
                                 const TQueryParamsFiller& setQueryParams) {
            // The kind passed in is left unnamed and dropped in favour of gridTag. Both captures
            // are copies, so the wrapper does not depend on the hook's parameters still existing
            // when it runs.
            const TQueryTextBuilder gridStatement = [buildQueryText, gridTag](
                                                        const QString& fields, TOrderBy orderBy, TQueryKind,
                                                        TFilterConditions conditions, TJoins joins, const QString& extra) {
                return buildQueryText(fields, orderBy, TQueryKind::FromCode(gridTag), conditions, joins, extra);
            };
            ShowDataExportSettings(window ? window : form, form->Database, nullptr, grid, gridStatement, 0,
                                   setQueryParams);
        };
    return args;
}

void BindFormGridDataHandlers(TDBExtForm* form, TDBExtGrid* grid, std::int32_t errorCode)
{
    // Tested once, at binding: a grid bound before the export is registered keeps the handler it
    // had and has to be bound again later.
    if (IsDataExportSettingsRegistered())
        grid->OnDataExport = [form, grid](QObject*) {
            if (form->ValidateFilters(form->Filters))
                ShowFormGridDataExport(form, grid);
        };
    if (ShowAggregatePreview.IsRegistered())
        grid->OnDataAggregate = [form, grid, errorCode](QObject*) {
            RunUserAction(form, [form, grid, errorCode] {
                if (!form->ValidateFilters(form->Filters))
                    return;
                // Only database errors are caught here, where errorCode is known; others pass on
                // to RunUserAction.
                try {
                    ShowAggregatePreview(FormGridAggregateArgs(form, grid));
                } catch (const EIBError& error) {
                    ProcessDatabaseError(form->LocalDataModule, error, errorCode, form, {}, true);
                }
            });
        };
}
