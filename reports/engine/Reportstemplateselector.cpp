/*
 * Lists a journal's report templates through a stored procedure and lets the user switch the
 * current row by a second one. Two queries share the work: listQuery_ feeds the grid and
 * commandQuery_ runs the switches, and BuildQueryText supplies the SQL of both. QueryData opens or
 * refreshes the list, acChangeTemplateTypeExecute sets the savepoint once and runs a switch, and
 * CloseQuery settles that savepoint by the dialog's result. The flag savepoint_ ties the last two
 * together: it is true just while there is a savepoint to release or roll back.
 */
#include "reports/engine/Reportstemplateselector.h"

#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "platform/IBError.h"
#include "platform/ResourceString.h"
#include "reports/engine/ReportDialogParts.h"
#include "shell/Esr.h"
#include "shell/Windowcodes.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The macro binds each text to this unit's key and is undefined after the last one, so other code
// can't pick up the key.
#define RS(text) ResourceString("Reportstemplateselector", text)
const ResourceString _strCaption = RS(" - шаблони звітів");
const ResourceString _strBox = RS("Перелік шаблонів");
const ResourceString _strNameCH = RS("Назва шаблону");
const ResourceString _strNameCHH = RS("Назва шаблону звіту");
const ResourceString _strTypeCH = RS("Тип");
const ResourceString _strTypeCHH = RS("Тип шаблона");
const ResourceString _strCodeCH = RS("Код");
const ResourceString _strCodeCHH = RS("Код персонального шаблона");
const ResourceString _strCommon = RS("Загальний");
const ResourceString _strPersonal = RS("Персональний");
const ResourceString _strChange = RS("Змінити тип");
const ResourceString _strChangeHint = RS("Змінити тип шаблона");
#undef RS

// Passed to the base form and to each database-error report of this window.
constexpr std::int32_t kWindowCode = wcRegistrationJournals;
// The switch of a journal's personal copy of a template.
constexpr TQueryKind kSwitchStatement{TQueryOperation::Update};
// Starting, releasing and rolling back must name the same savepoint, so all three take it from
// here.
const QString kSavepoint = QStringLiteral("ReportTemplatesState");

} // namespace

TReportTemplateSelectorForm::TReportTemplateSelectorForm(TBaseIdData& journal, const QString& journalName, QWidget* owner,
                                                         TIBDatabase* database, TIBTransaction* transaction)
    : TReportListForm(owner, database, transaction, true, nullptr, {QString(), 0, 0, kWindowCode, false}), journal_(journal)
{
    setObjectName(QStringLiteral("ReportTemplateSelectorForm"));
    setWindowTitle(journalName + _strCaption);
    SetBorderStyle(bsDialog);
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    resize(ScaleValue(520), ScaleValue(300));
    auto* layout = new QVBoxLayout(this);
    List = CreateReportListParts(this, _strBox, QStringLiteral("MAIN_REPORT_ID"), QStringLiteral("ReportsGrid"));
    ReportsGrid = List.Grid;
    // These two fields have no column of their own, but the switch reads both from the current
    // row, so the list has to select them.
    ReportsGrid->DefaultQueriedFields = QStringLiteral("REPORT_ID,REG_JOURNAL_ID");
    ReportsGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(List.Box, 1);
    AddReportListColumn(this, ReportsGrid, 250, _strNameCH, QStringLiteral("MAIN_REPORT_NAME"), _strNameCHH, false);
    TDBExtGridColumn* type = AddReportListColumn(this, ReportsGrid, 100, _strTypeCH, QStringLiteral("PERSONAL_REPORT"),
                                                 _strTypeCHH, false);
    // Keys and captions pair by position: a PERSONAL_REPORT of 0 shows the first caption and 1 the
    // second, so the two lists must keep the same order and length.
    type->KeyList = QStringList{QStringLiteral("0"), QStringLiteral("1")};
    type->PickList = QStringList{_strCommon, _strPersonal};
    AddReportListColumn(this, ReportsGrid, 120, _strCodeCH, QStringLiteral("REPORT_SYS_CODE"), _strCodeCHH, true);
    ReportsGrid->ColumnsChanged(true);

    std::tie(acCommit, acCancel) = CreateCommitCancelActions(this);
    acChangeTemplateType = CreateDialogAction(this, "acChangeTemplateType", _strChange, _strChangeHint, QKeySequence(Qt::Key_F7));
    // Nothing is loaded yet; updateChangeAction enables the action once the list holds a row.
    acChangeTemplateType->setEnabled(false);
    CloseWithResults(this, acCommit, acCancel);
    connect(acChangeTemplateType, &QAction::triggered, this, [this] { acChangeTemplateTypeExecute(); });
    layout->addLayout(ActionButtonsRow(this, {{&OkButton, acCommit, "OkButton"}, {&CancelButton, acCancel}}));
    // The record-state item of other lists is not offered here.
    BuildReportListMenu(List, acChangeTemplateType);

    SupportedActions.Add(TDBActionGroup::ListWindow);
    // Without a database both queries stay null, and the methods that use the list return early or
    // leave the action disabled.
    if (LocalDataModule && LocalDataModule->Database()) {
        listQuery_ = LocalDataModule->AddQuery(true, true, 0);
        // The key that QueryData locates a row by; the row refresh statement filters on the same
        // field.
        listQuery_->Query()->SetKeyFields(QStringLiteral("MAIN_REPORT_ID"));
        ReportsGrid->SetDataSet(listQuery_->DataSource()->DataSet());
        commandQuery_ = LocalDataModule->AddQuery(false, true, 0);
        CountQuery = commandQuery_;
    }
    setFocusProxy(ReportsGrid);
}

TReportTemplateSelectorForm::~TReportTemplateSelectorForm()
{
    // This body runs before the base classes are destroyed, so the grid is detached from the data
    // set while the grid still exists.
    if (listQuery_)
        ReportsGrid->SetDataSet(nullptr);
}

// Picks the statement by query kind. With fields "REPORT_ID" the list text is "SELECT REPORT_ID
// FROM COMPL$GETPERSONALREPORTSLIST(:REG_JOURNAL_ID)", followed by the grid's order when asked
// for; the row refresh adds a key condition instead, and the switch ignores the fields. Filters,
// joins and the extra condition have no effect here, and other kinds give an empty text.
QString TReportTemplateSelectorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                    TFilterConditions, TJoins, const QString&)
{
    const QString list = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM COMPL$GETPERSONALREPORTSLIST(:REG_JOURNAL_ID)");
    if (queryKind == qkList)
        return orderBy == TOrderBy::With ? list + QLatin1Char(' ') + ReportsGrid->GetOrderByClause() : list;
    if (queryKind == qkRowRefresh)
        return list + QStringLiteral(" WHERE MAIN_REPORT_ID=:MAIN_REPORT_ID");
    if (queryKind == kSwitchStatement)
        return QStringLiteral("EXECUTE PROCEDURE COMPL$CHANGEREPPERSONALSTATE(:MAIN_REPORT_ID,:REG_JOURNAL_ID,:REPORT_ID)");
    return QString();
}

// Fills the journal's id for the list kind alone; the switch takes its parameters from the current
// row instead.
void TReportTemplateSelectorForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    if (queryKind == qkList && query)
        query->ParamByName(QStringLiteral("REG_JOURNAL_ID")).SetValue(journal_.Id);
}

// A switch needs a current row, so a closed or empty list disables the action.
void TReportTemplateSelectorForm::updateChangeAction()
{
    acChangeTemplateType->setEnabled(listQuery_ && listQuery_->Query()->Active() && !listQuery_->Query()->IsEmpty());
}

// Without rebuild the open query is just refreshed and the key is not used. With rebuild the SQL
// is composed again from the grid's present fields and order, and the cursor then goes to the key.
void TReportTemplateSelectorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (!listQuery_)
        return;
    TIBQueryEx* q = listQuery_->Query();
    try {
        if (!rebuild) {
            q->Refresh();
            updateChangeAction();
            return;
        }
        // The box is disabled during the reload; the success path and the error handler each
        // enable it again, so a new exit from here must do so too.
        List.Box->setEnabled(false);
        q->Close();
        const QString fields = ReportsGrid->GetQueryFields();
        q->SetSQLText(BuildQueryText(fields, TOrderBy::With, qkList, TFilterConditions::With, TJoins::All, QString()));
        // Uses the same field list as the main statement, so a refreshed row has the same columns
        // as the rest.
        q->RefreshSQL() = QStringList{
            BuildQueryText(fields, TOrderBy::Without, qkRowRefresh, TFilterConditions::With, TJoins::All, QString())};
        SetQueryParams(q, qkList, Variant(), Variant());
        q->Open();
        if (!q->IsEmpty() && !key.IsEmpty())
            q->Locate(QStringLiteral("MAIN_REPORT_ID"), key);
    } catch (const EIBError& e) {
        List.Box->setEnabled(true);
        updateChangeAction();
        ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, true);
        return;
    }
    List.Box->setEnabled(true);
    updateChangeAction();
    // Before the window is shown the focus is left to the proxy set in the constructor.
    if (isVisible())
        ReportsGrid->setFocus();
}

void TReportTemplateSelectorForm::acChangeTemplateTypeExecute()
{
    // The method is public and can be called without the action, so the enabled state is checked
    // here as well.
    if (!listQuery_ || !acChangeTemplateType->isEnabled())
        return;
    TIBQueryEx* list = listQuery_->Query();
    const Variant personal = list->FieldByName(QStringLiteral("REPORT_ID")).Value();
    // A null REPORT_ID gets a plain question. A filled one gets a warning with No as the default
    // button, so pressing Enter at once changes nothing.
    if (personal.IsNull()) {
        if (ShowMessageBox(this, Esr::_strRegJournalEM11, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    } else if (ShowMessageBox(this, Esr::_strRegJournalEM9, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
        return;
    }
    // Later switches reuse the first savepoint, so one rollback undoes them all. The flag is set
    // after the start succeeds; otherwise CloseQuery would try to settle a savepoint that was
    // never made.
    if (!savepoint_) {
        try {
            commandQuery_->StartTransaction(kSavepoint, false);
        } catch (const EIBError& e) {
            ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, true);
            return;
        }
        savepoint_ = true;
    }
    TIBQueryEx* command = commandQuery_->Query();
    try {
        // The same query object runs every switch, so it is closed before its text is replaced.
        command->Close();
        command->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, kSwitchStatement, TFilterConditions::With, TJoins::All,
                                           QString()));
        // The parameters take the values of the current row, as a query bound to the list would.
        for (const char* name : {"MAIN_REPORT_ID", "REG_JOURNAL_ID", "REPORT_ID"})
            command->ParamByName(QString::fromLatin1(name)).SetValue(list->FieldByName(QString::fromLatin1(name)).Value());
        command->ExecSQL();
        list->Refresh();
    } catch (const EIBError& e) {
        // The savepoint stays set after a failed switch, and the earlier switches still wait for
        // CloseQuery to keep or undo them.
        ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, true);
    }
    updateChangeAction();
}

// With no switch tried there is nothing to settle and the base class decides alone. Otherwise
// result 1 releases the savepoint, and any other result rolls it back.
bool TReportTemplateSelectorForm::CloseQuery()
{
    if (!savepoint_)
        return TReportListForm::CloseQuery();
    try {
        if (ExecResult == 1) {
            commandQuery_->Commit(kSavepoint, false);
            // Set after the release succeeds, so a failed one does not mark the journal.
            journal_.Changed = true;
        } else {
            commandQuery_->Rollback(kSavepoint, false);
        }
    } catch (const EIBError& e) {
        // The window stays, so the user can try again or cancel.
        ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, true);
        return false;
    }
    // Cleared only on success: after an error the next close attempt settles the same savepoint
    // again, and after a normal close a new switch starts a new one.
    savepoint_ = false;
    return TReportListForm::CloseQuery();
}
