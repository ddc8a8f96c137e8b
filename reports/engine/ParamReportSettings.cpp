/*
 * Shows a window listing the reports that have additional parameters and opens the parameters
 * editor for the selected one. The constructor builds the grid, commands and queries; QueryData
 * then fills the grid with the text from BuildQueryText and decides whether the editor may be
 * opened. acParamsExecute passes the current row's key and name to the editor. All of them share
 * listQuery_, which stays null without a database, and the methods that use it check for that
 * first.
 */
#include "reports/engine/ParamReportSettings.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "platform/IBError.h"
#include "platform/ResourceString.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/engine/Reportsengine.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("ParamReportSettings", text)
const ResourceString _strCaption = RS("Настроювання параметризованих звітів");
const ResourceString _strBox = RS("Перелік звітів, що мають додаткові параметри");
const ResourceString _strCodeCH = RS("Код");
const ResourceString _strCodeCHH = RS("Системний код звіту");
const ResourceString _strNameCH = RS("Назва");
const ResourceString _strNameCHH = RS("Назва звіту");
const ResourceString _strVersionCH = RS("Версія");
const ResourceString _strVersionCHH = RS("Версія звіту");
const ResourceString _strParams = RS("Параметри");
const ResourceString _strParamsHint = RS("Параметри звіту та їх настроювання");
const ResourceString _strClose = RS("Зачинити");
const ResourceString _strCloseHint = RS("Зачинити вікно");
#undef RS

// Database errors of this window go with the code of the parameters editor.
constexpr std::int32_t kErrorCode = wcReportParams;
// The same code serves twice: above as the error code, here as the window to look up and open.
constexpr TWindowCode kParamsEditor = wcReportParams;

} // namespace

// ---- The window -------------------------------------------------------------------------------------

TParamReportSettingsForm::TParamReportSettingsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                                   bool modal, TDBFormFilter* openParams)
    : TReportListForm(owner, database, transaction, modal, openParams,
                      {QStringLiteral("ReportSettings"), std::uint8_t(sfElements | sfMainFilters), sfPosition, kErrorCode})
{
    setObjectName(QStringLiteral("ParamReportSettingsForm"));
    setWindowTitle(_strCaption);
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::WindowMinimizeButtonHint);
    Constraints.MinWidth = ScaleValue(330);
    Constraints.MinHeight = ScaleValue(200);
    setMinimumSize(Constraints.MinWidth, Constraints.MinHeight);
    resize(ScaleValue(560), ScaleValue(320));
    auto* layout = new QVBoxLayout(this);
    // REPORT_ID is named as the list's key; acParamsExecute later asks the grid for the record id
    // and hands it to the editor.
    List = CreateReportListParts(this, _strBox, QStringLiteral("REPORT_ID"), QStringLiteral("Grid"));
    ReportsGrid = List.Grid;
    layout->addWidget(List.Box, 1);
    AddReportListColumn(this, ReportsGrid, 70, _strCodeCH, QStringLiteral("REPORT_SYS_CODE"), _strCodeCHH, true)->SetVisible(false);
    AddReportListColumn(this, ReportsGrid, 370, _strNameCH, QStringLiteral("REPORT_NAME"), _strNameCHH, false);
    AddReportListColumn(this, ReportsGrid, 65, _strVersionCH, QStringLiteral("REPORT_VERSION"), _strVersionCHH, true)->Alignment = taCenter;
    // Called once all columns have been added, so the grid takes them up together.
    ReportsGrid->ColumnsChanged(true);

    // The command has to exist before the button row and the menu below, which are both built from
    // it.
    acParams = AddListCommand("acParams", _strParams, _strParamsHint, QKeySequence(Qt::Key_F7), ReportsGrid,
                              [this] { acParamsExecute(); });
    acClose = AddCloseCommand(_strClose, _strCloseHint);
    layout->addLayout(ActionButtonsRow(this, {{&ParamsButton, acParams}, {&CloseButton, acClose}}));
    BuildReportListMenu(List, acParams);

    SupportedActions.Add(TDBActionGroup::ListWindow);
    // Without a data module or database the window still opens, but with an empty grid: listQuery_
    // stays null and QueryData returns at once.
    if (LocalDataModule && LocalDataModule->Database()) {
        listQuery_ = LocalDataModule->AddQuery(true, true, 0);
        // The parameters are set before a query is opened, as they apply when a transaction
        // starts.
        LocalDataModule->GetTransaction()->Params() = rzreports::ReadTransactionParams();
        ReportsGrid->SetDataSet(listQuery_->DataSource()->DataSet());
        CountQuery = LocalDataModule->AddQuery(false, false, 0);
        CountQuery->Transaction()->Params() = rzreports::ReadTransactionParams();
    }
    setFocusProxy(ReportsGrid);
    SetActiveControl(ReportsGrid);
}

TParamReportSettingsForm::~TParamReportSettingsForm()
{
    // The grid lets go of the data set first, so that it does not refer to the query while the
    // window is taken down.
    if (listQuery_)
        ReportsGrid->SetDataSet(nullptr);
    // A window closed by a reset of its state opens anew.
    if (ClosedByReset && !Modal)
        RecreateWindow(this);
}

// Only the field list and the ordering shape the text; the query kind, filter and join arguments
// are not used, as the view is read whole. Fields "REPORT_NAME" with TOrderBy::With give "SELECT
// REPORT_NAME FROM REPORTS_WITH_SETTINGS_VIEW", a space and the grid's own order clause.
QString TParamReportSettingsForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind,
                                                 TFilterConditions, TJoins, const QString&)
{
    QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM REPORTS_WITH_SETTINGS_VIEW");
    if (orderBy == TOrderBy::With)
        text += QLatin1Char(' ') + ReportsGrid->GetOrderByClause();
    return text;
}

void TParamReportSettingsForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    if (!listQuery_)
        return;
    TReportListReload reload(List);
    TIBTransaction* transaction = listQuery_->Transaction();
    try {
        // A transaction left from the last reading is ended first, so the list is read again in a
        // new one. This stands inside the try, so a failed commit is handled like a failed query.
        if (transaction->InTransaction())
            transaction->Commit();
        TIBQueryEx* q = listQuery_->Query();
        q->Close();
        q->SetSQLText(BuildQueryText(ReportsGrid->GetQueryFields(), TOrderBy::With, qkList, TFilterConditions::With, TJoins::All, QString()));
        q->Open();
        // The editor can be opened only when there is a row to open it for and its window is
        // registered.
        acParams->setEnabled(!q->IsEmpty() && IsWindowRegistered(kParamsEditor));
    } catch (const EIBError& e) {
        // The transaction is closed and the command disabled before the error is reported, so
        // nothing is left half open while a message may be showing.
        if (transaction->InTransaction())
            transaction->Rollback();
        acParams->setEnabled(false);
        reload.Enable();
        ProcessDatabaseError(LocalDataModule, e, kErrorCode, this, nullptr, isVisible());
        return;
    }
}

void TParamReportSettingsForm::acParamsExecute()
{
    // The query must be open, because the record id and the report name are read from its current
    // row.
    if (!acParams->isEnabled() || !listQuery_ || !listQuery_->Query()->Active())
        return;
    TReportParamsSelectFilter filter;
    Variant id;
    ReportsGrid->GetRecordId(id);
    filter.Key = id;
    TField* name = listQuery_->Query()->FindField(QStringLiteral("REPORT_NAME"));
    // A missing name field gives an empty name and does not stop the editor from opening; the key
    // identifies the report.
    filter.ReportName = name ? name->AsString() : QString();
    filter.ReportKind = 1;
    // The filter is a local object passed by address, so the pointer is valid only until this
    // method returns.
    OpenWindowByCode(kParamsEditor, this, true, &filter, nullptr, nullptr, false);
}
