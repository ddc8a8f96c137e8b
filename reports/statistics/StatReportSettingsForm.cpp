/*
 * Shows two lists one above the other, the lower depending on the current row of the upper, and
 * lets a user with the rights change the text of a lower row. The constructor builds the controls
 * first and then, only when the data module has a database, three queries: one for each list and
 * one for writing. Without a database their pointers stay null, so the methods that use them test
 * for that first. QueryData closes and reopens the lists with texts from BuildQueryText, and
 * updateActions then sets the commands to match. Keyboard focus decides which list a refresh or a
 * count is about.
 */
#include "reports/statistics/StatReportSettingsForm.h"

#include "filters/Localfilters.h"
#include "framework/forms/DBExtSimpleTextEdit.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/FormSettingsStore.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/engine/Reportsengine.h"
#include "reports/statistics/StatReportWindowParts.h"
#include "reports/statistics/Stsr.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "framework/forms/SplitterExtents.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr std::int32_t kWindowCode = wcStatReportSettings;
// The change of a signature: a refusal is told as a write refused.
constexpr std::int32_t kSignatureCode = WriteOperationCode(kWindowCode);
// The name the lower pane's height is stored under. Loading and saving share it, so a changed text
// would lose the heights already kept.
const QString kSignaturesHeight = QStringLiteral("SignaturesHeight");
constexpr std::int32_t kSignaturesDefaultHeight = 120;
constexpr std::int32_t kReportsMinHeight = 100;
// The number 1 sets the signatures list apart from the plain qkList of the reports, and the row
// refresh kind is derived from it. BuildQueryText tells them apart by Code().
constexpr TQueryKind kSignatures(TQueryOperation::List, 1);
constexpr TQueryKind kOneSignature = kSignatures.RowRefresh();

} // namespace

TStatReportSettingsForm::TStatReportSettingsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                                 bool modal, TDBFormFilter* openParams)
    : TReportListForm(owner, database, transaction, modal, openParams,
                      {QStringLiteral("StatReports"), std::uint8_t(sfElements | sfMainFilters), 0, kWindowCode})
{
    setObjectName(QStringLiteral("StatReportSettingsForm"));
    setWindowTitle(Stsr::_strSettingsCaption);
    HelpContext = 32;
    Constraints.MinWidth = ScaleValue(292);
    Constraints.MinHeight = ScaleValue(300);
    setMinimumSize(Constraints.MinWidth, Constraints.MinHeight);
    resize(ScaleValue(600), ScaleValue(420));
    auto* layout = new QVBoxLayout(this);
    Splitter = new QSplitter(Qt::Vertical, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Reports = CreateReportListParts(this, Stsr::_strReportsBox, QStringLiteral("STAT_REPORT_ID"), QStringLiteral("ReportsGrid"));
    Signatures = CreateReportListParts(this, Stsr::_strSignaturesBox, QStringLiteral("REP_SIGNATURE_ID"),
                                       QStringLiteral("SignaturesGrid"));
    StatReportsGrid = Reports.Grid;
    SignaturesGrid = Signatures.Grid;
    StatReportsGrid->setObjectName(QStringLiteral("StatReportsGrid"));
    SignaturesGrid->setObjectName(QStringLiteral("SignaturesGrid"));
    Reports.Box->setMinimumHeight(ScaleValue(kReportsMinHeight));
    Signatures.Box->setMinimumHeight(ScaleValue(76));
    Splitter->addWidget(Reports.Box);
    Splitter->addWidget(Signatures.Box);
    // Called once both boxes are in the splitter, as are the stretch factors below, which address
    // the panes by index: 0 is the reports, 1 the signatures.
    rz::forms::KeepPanes(Splitter);
    // The reports fill what the window gives; the signatures keep the height they were given.
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 0);
    Splitter->setSizes({ScaleValue(240), ScaleValue(kSignaturesDefaultHeight)});
    layout->addWidget(Splitter, 1);
    AddReportListColumn(this, StatReportsGrid, 70, QStringLiteral("Дата"), QStringLiteral("START_DATE"),
                        QStringLiteral("Дата впровадження"), true)->Alignment = taCenter;
    auto* code = AddReportListColumn(this, StatReportsGrid, 75, QStringLiteral("Код"), QStringLiteral("STAT_REPORT_NUM"),
                                     QStringLiteral("Системний код звіту"), true);
    code->Alignment = taCenter;
    code->SetVisible(false);
    AddReportListColumn(this, StatReportsGrid, 431, QStringLiteral("Опис"), QStringLiteral("STAT_REPORT_COMMENT"),
                        QStringLiteral("Опис звіту"), false);
    auto* interval = AddReportListColumn(this, StatReportsGrid, 170, QStringLiteral("Період подання"),
                                         QStringLiteral("REP_RECEIVE_INTERVALS"), QStringLiteral("Період подання звіту"), true);
    QStringList keys, texts;
    // KeyList and PickList are matched by position, so both are filled in the same pass: the
    // stored value 3 is looked up as the key "3" and shown as ReceiveIntervalText(3). A new
    // interval needs the bound of the loop raised, or its value has no text here.
    for (int i = 0; i < 7; ++i) {
        keys << QString::number(i);
        texts << Stsr::ReceiveIntervalText(i);
    }
    interval->KeyList = keys;
    interval->PickList = texts;
    interval->SetVisible(false);
    StatReportsGrid->ColumnsChanged(true);
    auto* sigCode = AddReportListColumn(this, SignaturesGrid, 40, QStringLiteral("Код"), QStringLiteral("REP_SIGNATURE_CODE"),
                                        QStringLiteral("Системний код підпису"), true);
    sigCode->Alignment = taCenter;
    sigCode->SetVisible(false);
    AddReportListColumn(this, SignaturesGrid, 250, QStringLiteral("Назва"), QStringLiteral("REP_SIGNATURE_NAME"),
                        QStringLiteral("Назва підпису"), false);
    AddReportListColumn(this, SignaturesGrid, 250, QStringLiteral("Значення"), QStringLiteral("REP_SIGNATURE_CONTENT"),
                        QStringLiteral("Поточне значення підпису"), true);
    SignaturesGrid->ColumnsChanged(true);

    acParams = AddListCommand("acParams", Stsr::_strParams, Stsr::_strParamsHint, QKeySequence(Qt::Key_F7),
                              StatReportsGrid, [this] { acParamsExecute(); });
    acSignature = AddListCommand("acSignature", Stsr::_strSignature, Stsr::_strSignatureHint,
                                 QKeySequence(Qt::SHIFT | Qt::Key_F7), SignaturesGrid, [this] { acSignatureExecute(); });
    acClose = AddCloseCommand(Stsr::_strClose, Stsr::_strCloseHint);
    layout->addLayout(ActionButtonsRow(
        this, {{&ParamsButton, acParams}, {&SignatureButton, acSignature}, {&CloseButton, acClose}}));
    BuildReportListMenu(Reports, acParams);
    BuildReportListMenu(Signatures, acSignature);

    SupportedActions.Add(TDBActionGroup::ListWindow);
    // From here on the code needs a database. If there is none, the three query pointers keep
    // their null defaults and writable_ stays false, which leaves an empty window that still
    // opens.
    if (LocalDataModule && LocalDataModule->Database()) {
        reports_ = AddReportListQuery(this, StatReportsGrid);
        // Passing reports_ ties this list to the current report: its text has the parameter
        // :STAT_REPORT_ID, which QueryData does not set itself.
        signatures_ = AddReportListQuery(this, SignaturesGrid, 2, reports_);
        edit_ = AddWriteQuery();
        // Asked once, at opening; a change of the user's rights while the window is open is not
        // noticed.
        writable_ = StatSettingsWritable(edit_);
        // Another report may have no signatures, or be the first one with some, so the commands
        // are worked out again on each change of row.
        connect(StatReportsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { updateActions(); });
    }
    setFocusProxy(StatReportsGrid);
}

TStatReportSettingsForm::~TStatReportSettingsForm()
{
    // The grids let go of their data sets while grids and queries still exist; the child widgets
    // are deleted only later, by the base class destructors. The dependent list is released first.
    if (reports_) {
        SignaturesGrid->SetDataSet(nullptr);
        StatReportsGrid->SetDataSet(nullptr);
    }
    // A window closed by a reset opens itself again, but a modal one does not.
    if (ClosedByReset && !Modal)
        RecreateWindow(this);
}

// The signatures panel comes back at the height the clerk left it at, with the window's size.
void TStatReportSettingsForm::LoadSettings(TBaseRegistryController* store)
{
    // The common settings are loaded first because that call also gives the store the pane's
    // height is read from. An empty result, or flags without sfSize, leaves the sizes set in the
    // constructor.
    const TFormSettingsStore from = LoadFormSettings(*this, store);
    if (from && (SaveFlags & sfSize))
        RestoreSplitterPane(*this, *from, kSignaturesHeight, kSignaturesDefaultHeight, Splitter, kReportsMinHeight,
                            Signatures.Box);
}

void TStatReportSettingsForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    // Here the caller's flags decide, whereas loading goes by the SaveFlags of the window.
    const TFormSettingsStore to = SaveFormSettings(*this, flags, store);
    if (to && (flags & sfSize))
        SaveSplitterPane(*this, *to, kSignaturesHeight, Splitter, Signatures.Box);
}

// Chooses between three texts by the code of the query kind: one signature by its key, the
// signatures of one report, and, for any other kind, the reports. The unnamed arguments for
// conditions, joins and the extra condition have no effect on the text.
QString TStatReportSettingsForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                TFilterConditions, TJoins, const QString&)
{
    // Tested first, since a single row needs no order and returns before the clause is added.
    if (queryKind.Code() == kOneSignature.Code())
        return QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM REPORT_SIGNATURES_VIEW WHERE REP_SIGNATURE_ID=:REP_SIGNATURE_ID");
    const bool signatures = queryKind.Code() == kSignatures.Code();
    QString text = QStringLiteral("SELECT ") + fields
        + (signatures ? QStringLiteral(" FROM REPORT_SIGNATURES_VIEW WHERE STAT_REPORT_ID=:STAT_REPORT_ID")
                      : QStringLiteral(" FROM STAT_REPORTS_INFO_VIEW"));
    // The clause is joined with just a space, so it has to bring its own ORDER BY words. A grid
    // without sorting gives an empty one and the text stays as it is.
    if (orderBy == TOrderBy::With) {
        const QString order = (signatures ? SignaturesGrid : StatReportsGrid)->GetOrderByClause();
        if (!order.isEmpty())
            text += QLatin1Char(' ') + order;
    }
    return text;
}

// The focus may sit on a child of the grid, such as its viewport or a cell editor, hence the test
// for an ancestor. With no focused widget in the application the answer is false, which means the
// reports list.
bool TStatReportSettingsForm::signaturesFocused() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == SignaturesGrid || SignaturesGrid->isAncestorOf(focus));
}

// Null pointers are tested before the queries are asked, so this also works in a window without a
// database, where both commands end up disabled. The signature command needs the right to write as
// well as a row.
void TStatReportSettingsForm::updateActions()
{
    acParams->setEnabled(reports_ && reports_->Query()->Active() && !reports_->Query()->IsEmpty());
    acSignature->setEnabled(writable_ && signatures_ && signatures_->Query()->Active() && !signatures_->Query()->IsEmpty());
}

void TStatReportSettingsForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    if (!reports_)
        return;
    // Read once, before anything is closed, so that closing and reopening agree on the lists
    // concerned. With the focus in the signatures only they are read again, and the reports stay
    // open on their current row.
    const bool withReports = !signaturesFocused();
    try {
        if (withReports) {
            reports_->Query()->Close();
            if (reports_->Transaction()->InTransaction())
                reports_->Transaction()->Commit();
        }
        // The query is closed before its transaction ends, and the commit makes sure that the
        // reopened list is not read in the old transaction.
        signatures_->Query()->Close();
        if (signatures_->Transaction()->InTransaction())
            signatures_->Transaction()->Commit();
        if (withReports)
            reports_->Query()->SetSQLText(BuildQueryText(StatReportsGrid->GetQueryFields(), TOrderBy::With, qkList,
                                                         TFilterConditions::With, TJoins::All, QString()));
        signatures_->Query()->SetSQLText(BuildQueryText(SignaturesGrid->GetQueryFields(), TOrderBy::With, kSignatures,
                                                        TFilterConditions::With, TJoins::All, QString()));
        // The reports open first because the signatures take their report from the current row
        // there.
        if (withReports)
            reports_->Query()->Open();
        signatures_->Query()->Open();
    } catch (const EIBError& e) {
        // An error may leave one or both lists closed, so the commands are disabled to match
        // before the message is shown.
        updateActions();
        ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, isVisible());
        return;
    }
    updateActions();
}

// Must follow the same focus test as SetCountParams, which fills the parameter that only the
// signatures text has.
TQueryKind TStatReportSettingsForm::CountedList() const
{
    return signaturesFocused() ? kSignatures : qkList;
}

void TStatReportSettingsForm::SetCountParams(TIBQuery* query)
{
    if (!signaturesFocused())
        return;
    // Without a current report the key falls back to 0 instead of failing on a null value.
    Variant kind;
    StatReportsGrid->GetRecordId(kind);
    query->ParamByName(QStringLiteral("STAT_REPORT_ID")).SetAsInteger(VarToIntDef(kind, 0));
}

void TStatReportSettingsForm::acParamsExecute()
{
    if (!acParams->isEnabled() || !reports_ || reports_->Query()->IsEmpty())
        return;
    TReportParamsSelectFilter filter;
    Variant id;
    StatReportsGrid->GetRecordId(id);
    filter.Key = id;
    filter.ReportName = reports_->Query()->FieldByName(QStringLiteral("STAT_REPORT_COMMENT")).AsString();
    filter.ReportKind = 0;
    OpenWindowByCode(wcReportParams, this, true, &filter, nullptr, nullptr, false);
}

// Reads the signature afresh from its table, lets the user edit it in a dialog and writes it back
// by key. The ways out after the read close the query and end the transaction, so the next edit
// starts clean.
void TStatReportSettingsForm::acSignatureExecute()
{
    // The action follows the signatures list: without a current line there is nothing to edit.
    if (!writable_ || !signatures_ || !signatures_->Query()->Active() || signatures_->Query()->IsEmpty())
        return;
    Variant id;
    SignaturesGrid->GetRecordId(id);
    if (id.IsEmptyOrNull())
        return;
    TIBTransaction* transaction = edit_->Transaction();
    TIBQuery* q = edit_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT * FROM REPORT_SIGNATURES WHERE REP_SIGNATURE_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(id.ToInt());
        q->Open();
        // The line can have been deleted since the list was read. There is then nothing to edit,
        // and the method ends without a message.
        if (q->IsEmpty()) {
            q->Close();
            transaction->Rollback();
            return;
        }
        TTextEditParams params;
        params.Caption = q->FieldByName(QStringLiteral("REP_SIGNATURE_NAME")).AsString();
        params.BoxCaption = Stsr::_strContent;
        // The limit comes from the row itself: a REP_SIGNATURE_LENGTH of 60 gives the dialog a
        // MaxLength of 60.
        params.MaxLength = q->FieldByName(QStringLiteral("REP_SIGNATURE_LENGTH")).AsInteger();
        params.Data.Id = id;
        params.Data.Text = q->FieldByName(QStringLiteral("REP_SIGNATURE_CONTENT")).AsString();
        // The values are copied into params by now, so the query is free to take the UPDATE text.
        // The transaction is ended by the branches below, not here.
        q->Close();
        if (ShowTextEditDialog(this, &params) == 1) {
            q->SetSQLText(QStringLiteral("UPDATE REPORT_SIGNATURES SET REP_SIGNATURE_CONTENT=:CONTENT WHERE REP_SIGNATURE_ID=:ID"));
            const QString text = params.Data.Text;
            // SQL keeps an empty string and NULL apart, so an emptied text needs Clear and not an
            // empty value.
            if (text.isEmpty())
                q->ParamByName(QStringLiteral("CONTENT")).Clear();
            else
                q->ParamByName(QStringLiteral("CONTENT")).SetAsString(text);
            q->ParamByName(QStringLiteral("ID")).SetAsInteger(id.ToInt());
            q->ExecSQL();
            transaction->Commit();
            // Only after the commit, because the list reads in a transaction of its own and could
            // not see the change before it.
            RefreshRecords(id, SignaturesGrid, false);
        } else if (transaction->InTransaction()) {
            transaction->Rollback();
        }
    } catch (const EIBError& e) {
        // The transaction is ended before the message appears, so that it does not stay open while
        // the user reads it.
        q->Close();
        if (transaction->InTransaction())
            transaction->Rollback();
        ProcessDatabaseError(LocalDataModule, e, kSignatureCode, this, nullptr, true);
    }
}
