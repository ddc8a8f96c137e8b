/*
 * Edits the parameter values of one registered statistical report in a grid, with the selected
 * parameter's comment shown below. A value is written to the database as soon as its cell is
 * posted, so cancelling cannot simply drop the edits. The constructor therefore has a procedure
 * back the values up, and closing without acceptance restores them if something was changed.
 * Accepting posts the cell still being edited, then runs the database's own test of the
 * parameters, and keeps the window open when either refuses. One command query serves the writes,
 * the test, the backup and the record count, so a user of it sets its text anew.
 */
#include "reports/statistics/RegistredStatRepParamsForm.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/FormSettingsStore.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "reports/statistics/StatReportWindowParts.h"
#include "reports/statistics/Stsr.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowcodes.h"
#include "framework/forms/SplitterExtents.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr std::int32_t kWindowCode = wcRegistredStatRepParams;
// A value is written in the register's transaction, so a refused one is told as a write of the register.
constexpr std::int32_t kValueWriteCode = WriteOperationCode(wcStatReportAccounting);
constexpr int kGridMinHeight = 210;
const QString kCommentHeight = QStringLiteral("CommentHeight");

} // namespace

TRegistredStatRepParamsForm::TRegistredStatRepParamsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                                         bool modal, TDBFormFilter* openParams)
    : TReportListForm(owner, database, transaction, modal, openParams,
                      {QStringLiteral("RegistredStatReportParams"), std::uint8_t(sfPosition | sfElements | sfMainFilters), 0,
                       kWindowCode, false})
{
    setObjectName(QStringLiteral("RegistredStatRepParamsForm"));
    setWindowTitle(Stsr::_strRegistredStatReportParams);
    HelpContext = 501;
    // The window works with its own copy of the opening parameters, whose key is the report line,
    // so the opener's key can be emptied on closing without affecting it.
    Filters = new TDBFormFilter(nullptr, false);
    ApplyParamsToFilters(openParams, Filters);

    auto* layout = new QVBoxLayout(this);
    Params = CreateReportListParts(this, QStringLiteral("Параметри звіту"), QStringLiteral("PARAM_ID"), QStringLiteral("Grid"));
    Params.Box->setObjectName(QStringLiteral("ParamsGroupBox"));
    ParamsGrid = Params.Grid;
    ParamsGrid->setObjectName(QStringLiteral("ParamsGrid"));
    ParamsGrid->setToolTip(QStringLiteral("Перелік параметрів звіту"));
    // These fields have no column but are needed in the rows: showComment reads the first and
    // PostValue the second.
    ParamsGrid->DefaultQueriedFields = QStringLiteral("PARAM_COMMENT,STAT_REPORT_STRING_ID");
    ParamsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ParamsGrid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                | QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked);
    ParamsGrid->setMinimumHeight(ScaleValue(kGridMinHeight));
    const auto column = [this](int width, const char* title, const char* field, const char* hint, bool canHide) {
        return AddReportListColumn(this, ParamsGrid, width, QString::fromUtf8(title), QString::fromLatin1(field),
                                   QString::fromUtf8(hint), canHide);
    };
    column(60, "Код", "PARAM_CODE", "Системний код параметра", true)->SetVisible(false);
    column(30, "№", "ORDINAL_PARAM_NUM", "Номер параметра", true)->Alignment = taCenter;
    column(300, "Назва", "PARAM_NAME", "Назва параметра", false);
    auto* value = column(90, "Значення", "CURRENT_PARAM_VALUE", "Значення парамерта", false);
    value->Alignment = taCenter;
    // The value is the one column opened for editing.
    value->ReadOnly = false;
    ParamsGrid->ColumnsChanged(true);
    // A false result refuses the typed text; PostValue has by then told the user why.
    ParamsGrid->OnPostCell = [this](TDBExtGrid*, TDBExtGridColumn*, int, const QString& text) { return PostValue(text); };

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    CommentMemo = new QPlainTextEdit(this);
    CommentMemo->setObjectName(QStringLiteral("CommentMemo"));
    CommentMemo->setReadOnly(true);
    CommentMemo->setFocusPolicy(Qt::NoFocus);
    CommentMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CommentMemo->setToolTip(QStringLiteral("Додаткова інформація про параметр звіту"));
    splitter->addWidget(Params.Box);
    splitter->addWidget(CommentMemo);
    // The list keeps room for a few parameters however far the comment is pulled up.
    rz::forms::KeepPanes(splitter, {ScaleValue(210)});
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({ScaleValue(260), ScaleValue(50)});
    layout->addWidget(splitter, 1);

    TakeCommitCancel(this, AddCardCommitCancel(this, layout));
    Params.acColManager->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M));
    Params.acSortManager->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O));
    BuildReportListMenu(Params, QList<QAction*>{Params.acRecordsCount, nullptr, Params.acSortManager, Params.acColManager,
                                                nullptr, Params.acRefreshRecords});
    resize(ScaleValue(470), ScaleValue(380));

    SupportedActions.Add(TDBActionGroup::ListWindow);
    if (LocalDataModule && LocalDataModule->Database()) {
        list_ = LocalDataModule->AddQuery(true, true, 0);
        ParamsGrid->SetDataSet(list_->DataSource()->DataSet());
        command_ = LocalDataModule->AddQuery(false, true, 0);
        CountQuery = command_;
        connect(ParamsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showComment(); });
        // The values as they were at the opening: what Cancel puts back.
        TIBQuery* q = command_->Query();
        // The second argument picks the direction: 0 saves the current values, 1 in CloseQuery
        // puts them back.
        q->SetSQLText(QStringLiteral("EXECUTE PROCEDURE STAT$BACKUPRESTOREREPPARAMS(:ID,0)"));
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(stringKey());
        q->ExecSQL();
    }
    setFocusProxy(ParamsGrid);
}

TRegistredStatRepParamsForm::~TRegistredStatRepParamsForm()
{
    // The grid lets go of the data set before the query behind it is destroyed.
    if (list_)
        ParamsGrid->SetDataSet(nullptr);
}

// Gives 0 when there are no filters or the key is empty or not a number.
int TRegistredStatRepParamsForm::stringKey() const { return Filters ? VarToIntDef(Filters->Key, 0) : 0; }

// Builds the text for both the list and its record count. The filters and joins asked for are
// ignored, as the rows are limited by the report line alone. The key goes into the text as an
// integer, so it needs no quoting.
QString TRegistredStatRepParamsForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind, TFilterConditions,
                                                    TJoins, const QString&)
{
    QString text = QStringLiteral("SELECT ") + fields
        + QStringLiteral(" FROM REGISTRED_STAT_REPORT_DATA_VIEW WHERE STAT_REPORT_STRING_ID=") + QString::number(stringKey());
    // The grid's clause comes with its own ORDER BY words. When the user has set no sorting, the
    // parameters go by their number.
    if (orderBy == TOrderBy::With) {
        const QString order = ParamsGrid->GetOrderByClause();
        text += order.isEmpty() ? QStringLiteral(" ORDER BY ORDINAL_PARAM_NUM") : QLatin1Char(' ') + order;
    }
    return text;
}

// Reloads the list, returns to the parameter given by the key and leaves the cell cursor in the
// value column, ready for typing.
void TRegistredStatRepParamsForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool)
{
    if (!list_)
        return;
    TReportListReload reload(Params);
    TIBQuery* q = list_->Query();
    try {
        q->Close();
        const QString fields = ParamsGrid->GetQueryFields();
        q->SetSQLText(BuildQueryText(fields, TOrderBy::With, qkList, TFilterConditions::With, TJoins::All, QString()));
        // Rereads a single row after PostValue has written it. It must select the same fields as
        // the list, hence the shared field string.
        q->RefreshSQL() = QStringList{QStringLiteral("SELECT ") + fields
                                      + QStringLiteral(" FROM REGISTRED_STAT_REPORT_DATA_VIEW WHERE "
                                                       "STAT_REPORT_STRING_ID=:STAT_REPORT_STRING_ID AND PARAM_ID=:PARAM_ID")};
        q->SetKeyFields(QStringLiteral("PARAM_ID"));
        q->Open();
    } catch (const EIBError& e) {
        reload.Enable();
        ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, true);
        return;
    }
    // Enabled before the located parameter's list takes the focus: a disabled list cannot.
    reload.Enable();
    // Editing is offered only while there is a parameter to edit.
    if (q->IsEmpty())
        SupportedActions.Remove<TDBFEditRecord>();
    else
        SupportedActions.Add<TDBFEditRecord>();
    if (!q->IsEmpty() && !key.IsEmptyOrNull())
        locate(key);
    ParamsGrid->SyncCurrentRecord();
    if (TDBExtGridColumn* value = ParamsGrid->FindColumn(QStringLiteral("CURRENT_PARAM_VALUE"))) {
        // With no current cell the first row is taken.
        const QModelIndex current = ParamsGrid->currentIndex();
        ParamsGrid->setCurrentIndex(ParamsGrid->model()->index(current.isValid() ? current.row() : 0, value->Index()));
    }
    showComment();
}

// Moves both the query and the grid to a parameter; one not found leaves the position as it was.
void TRegistredStatRepParamsForm::locate(const Variant& paramId)
{
    TIBQuery* q = list_->Query();
    if (!q->Locate(QStringLiteral("PARAM_ID"), paramId))
        return;
    ParamsGrid->SyncCurrentRecord();
    // RecNo counts from 1 and the model's rows from 0, so record 3 is row 2.
    if (TDBExtGridColumn* value = ParamsGrid->FindColumn(QStringLiteral("CURRENT_PARAM_VALUE")))
        ParamsGrid->setCurrentIndex(ParamsGrid->model()->index(q->RecNo() - 1, value->Index()));
    if (isVisible())
        ParamsGrid->setFocus();
}

void TRegistredStatRepParamsForm::showComment()
{
    TIBQuery* q = list_ ? list_->Query() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) {
        CommentMemo->clear();
        return;
    }
    // The query is moved to the grid's row first, since the comment is read from the query's
    // current record. A row beyond the fetched ones is left alone.
    const QModelIndex current = ParamsGrid->currentIndex();
    if (current.isValid() && current.row() < q->FetchedCount())
        q->SetRecNo(current.row() + 1);
    CommentMemo->setPlainText(q->FieldByName(QStringLiteral("PARAM_COMMENT")).AsString());
}

// Checks the typed text and writes it at once. Blank text counts as 0, text that is not a number
// or is below zero is refused, and 0 itself is accepted.
bool TRegistredStatRepParamsForm::PostValue(const QString& text)
{
    QString typed = text.trimmed();
    if (typed.isEmpty())
        typed = QStringLiteral("0");
    double value = 0;
    if (!TryStrToFloat(NormalizeNumberText(typed), value)) {
        // CloseQuery gets no result from PostEdit and learns of a refusal through this flag, so
        // every failing path here sets it.
        postFailed_ = true;
        ShowMessageBox(this, Stsr::_strParamEM1, MB_ICONERROR);
        return false;
    }
    if (value < 0) {
        postFailed_ = true;
        ShowMessageBox(this, Stsr::_strRegistredStatReportParamEM1, MB_ICONERROR);
        return false;
    }
    TIBQuery* row = list_->Query();
    TIBQuery* q = command_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("UPDATE REGISTRED_STAT_REPORT_DATA SET CURRENT_PARAM_VALUE=:CURRENT_PARAM_VALUE WHERE "
                                     "STAT_REPORT_STRING_ID=:STAT_REPORT_STRING_ID AND PARAM_ID=:PARAM_ID"));
        q->ParamByName(QStringLiteral("CURRENT_PARAM_VALUE")).SetAsFloat(value);
        // The keys come from the grid's current record, which is the row being edited.
        q->ParamByName(QStringLiteral("STAT_REPORT_STRING_ID")).SetAsInteger(row->FieldByName(QStringLiteral("STAT_REPORT_STRING_ID")).AsInteger());
        q->ParamByName(QStringLiteral("PARAM_ID")).SetAsInteger(row->FieldByName(QStringLiteral("PARAM_ID")).AsInteger());
        q->ExecSQL();
        // Shows the value as the database stored it.
        row->Refresh();
    } catch (const EIBError& e) {
        postFailed_ = true;
        ProcessDatabaseError(LocalDataModule, e, kValueWriteCode, this, nullptr, true);
        return false;
    }
    // Set only after a successful write: it decides whether cancelling has anything to restore.
    Changed = true;
    return true;
}

// Runs the stored check and goes through its findings. Type 1 is an error and stops at once;
// another type is put as a question, where Yes stops to correct and No goes on. A question
// answered No followed by an error thus ends in the error message. True means nothing stopped the
// check.
bool TRegistredStatRepParamsForm::TestParams()
{
    TIBQuery* q = command_->Query();
    Variant stopped;
    int errorType = 0;
    QString text;
    bool stop = false;
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT * FROM STAT$TESTSTATREPORTPARAMS(:STRID)"));
        q->ParamByName(QStringLiteral("STRID")).SetAsInteger(stringKey());
        q->Open();
        for (; !q->Eof(); q->Next()) {
            errorType = q->FieldByName(QStringLiteral("ERRORTYPE")).AsInteger();
            text = q->FieldByName(QStringLiteral("ERRORTEXT")).AsString();
            TField& param = q->FieldByName(QStringLiteral("ERRORPARAMID"));
            // A finding may name no parameter; the grid then gets the focus without moving. The
            // values are kept in locals because the query is closed before they are used.
            stopped = param.IsNull() ? Variant() : param.Value();
            if (errorType == 1 || ShowMessageBox(this, text, MB_YESNO | MB_ICONQUESTION) == IDYES) {
                stop = true;
                break;
            }
        }
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, true);
        return false;
    }
    if (!stop)
        return true;
    if (errorType == 1)
        ShowMessageBox(this, text, MB_ICONERROR);
    if (!stopped.IsEmptyOrNull())
        locate(stopped);
    ParamsGrid->setFocus();
    return false;
}

// Decides whether the window may close. An ExecResult of 1 means acceptance, anything else
// cancels.
bool TRegistredStatRepParamsForm::CloseQuery()
{
    if (ExecResult != 1) {
        // Without a successful write the values are still those of the opening, so the restore is
        // skipped. If the restore fails the error is shown and the window closes all the same.
        if (Changed && command_) {
            TIBQuery* q = command_->Query();
            try {
                q->Close();
                q->SetSQLText(QStringLiteral("EXECUTE PROCEDURE STAT$BACKUPRESTOREREPPARAMS(:ID,1)"));
                q->ParamByName(QStringLiteral("ID")).SetAsInteger(stringKey());
                q->ExecSQL();
            } catch (const EIBError& e) {
                ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, true);
            }
        }
        ExecResult = 2;
        return true;
    }
    // Cleared first, or a refusal from an earlier edit would block this closing. PostEdit then
    // writes the cell still open for editing before the check reads the stored values.
    postFailed_ = false;
    ParamsGrid->PostEdit();
    if (postFailed_ || !command_ || !TestParams()) {
        // Back to cancelled, so that closing the window next by other means restores the values
        // instead of accepting them.
        ExecResult = 2;
        return false;
    }
    ExecResult = 1;
    // An empty key lets the opener tell an acceptance that changed nothing from one that did.
    if (!Changed && OpenParams)
        OpenParams->Key = Variant();
    return true;
}

void TRegistredStatRepParamsForm::LoadSettings(TBaseRegistryController* store)
{
    const TFormSettingsStore from = LoadFormSettings(*this, store);
    if ((SaveFlags & sfSize) && from && from->ValueExists(kCommentHeight)) {
        // Adding the memo to the splitter made the splitter its parent, which the cast relies on.
        auto* splitter = static_cast<QSplitter*>(CommentMemo->parentWidget());
        const QList<int> sizes = splitter->sizes();
        const int comment = ScaleValue(from->ReadInteger(kCommentHeight));
        // The list gets what the comment leaves, but not less than its minimum. At scale 1, sizes
        // 260 and 50 with a stored 80 give 230 and 80; a stored 150 gives 210 and 150, and the
        // splitter fits the excess into its real height.
        splitter->setSizes({qMax(ScaleValue(kGridMinHeight), sizes.value(0) + sizes.value(1) - comment), comment});
    }
}

// Does nothing when no flags are given, or when there is neither a store nor a settings path to
// open one from.
void TRegistredStatRepParamsForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    if (flags == 0 || (!store && GetSettingsPath(true).isEmpty()))
        return;
    TReportListForm::SaveSettings(flags, store);
    if (!(flags & sfSize))
        return;
    // Holds the store opened here when the caller passed none, and releases it on return.
    std::unique_ptr<TBaseRegistryController> own;
    // The height is saved without screen scaling and scaled again on loading, so it suits a screen
    // with another scale: 75 pixels at 150% are stored as 50.
    if (TBaseRegistryController* to = SettingsStoreOrOwn(store, true, own))
        to->WriteInteger(kCommentHeight, UnscaleValue(CommentMemo->height()));
}

