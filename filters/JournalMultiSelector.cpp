/*
 * Lets a user choose the records of one group type that belong to a registration journal, kept as
 * rows of ACCESS_PARAMS and shown as an available and a chosen list. ShowJournalMultiSelector
 * checks the group type and opens the window, whose constructor finds the type's row in kTables,
 * opens an edit scope and sets up the columns. QueryData fills both grids from ListQueryText, and
 * each move writes to the database at once, inside the scope. CloseSelector then keeps or undoes
 * all the moves together and answers through Params, which must therefore outlive the window.
 */
#include "filters/JournalMultiSelector.h"

#include "filters/Fsr.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"
#include "shell/ApplicationSettings.h"
#include "shell/Handbookrecords.h"

#include <QAction>

// Assigning a fresh object resets every field, so nothing from an earlier use of the same params
// carries over.
void InitJournalSelectorParams(TJournalSelectorParams& params) { params = TJournalSelectorParams(); }

namespace rz::selectors {

// The kind decides what differs beyond names: Handbook lists get a state column and a filter box,
// Reports are narrowed by journal type, and ObtainTypes get neither.
enum class TListKind { Reports, ObtainTypes, Handbook };

// One group type: its view, columns and texts.
struct TJournalGroupTable {
    std::int32_t GroupType;
    TListKind Kind;
    const char* View;
    const char* IdField;
    const char* NameField;
    const char* CodeField;
    // Must be set for every Handbook row, since initColumns dereferences it for them without a
    // test.
    const ResourceString* FilterCaption; // null: the check box is hidden
    const char* SettingsName;
    const ResourceString* NameCaption;
    const ResourceString* CodeHint;
    const ResourceString* NameHint;
};

} // namespace rz::selectors

namespace {

using rz::selectors::TJournalGroupTable;
using rz::selectors::TListKind;
using J = TJournalMultiSelector;

// Holds the addresses of the texts, not copies, so building the table does not depend on the texts
// of the other source file having been constructed first.
const TJournalGroupTable kTables[] = {
    {J::gtStatReports, TListKind::Reports, "REPORTS_SELECTOR_VIEW", "REPORT_ID", "REPORT_NAME", "REPORT_CODE", nullptr,
     "RegJournalStatReports", &Fsr::_strNameCH, &Fsr::_strStatReportsCCHH, &Fsr::_strStatReportsNCHH},
    {J::gtObtainTypes, TListKind::ObtainTypes, "OBTAINING_TYPES_VIEW", "OBTAIN_TYPE_ID", "OBTAIN_TYPE_NAME",
     "OBTAIN_TYPE_CODE", nullptr, "RegJournalObtainTypes", &Fsr::_strNameCH, &Fsr::_strObtainTypeCodeCHH,
     &Fsr::_strObtainTypeNameCHH},
    {J::gtDocumentTypes, TListKind::Handbook, "DOCUMENT_TYPES_VIEW", "ID", "NAME", "CODE", &Fsr::_strUnusedDocumentsCB,
     "RegJournalDocuments", &Fsr::_strNameCH, &Fsr::_strDocumentTypeCodeCHH, &Fsr::_strDocumentTypeNameCHH},
    {J::gtNomenclatures, TListKind::Handbook, "NOMENCLATURE_OF_AFFAIRS_VIEW", "ID", "NAME", "CODE",
     &Fsr::_strUnusedAffairsCB, "RegJournalNomenclatures", &Fsr::_strNameCH, &Fsr::_strAffairCodeCHH,
     &Fsr::_strAffairNameCHH},
    {J::gtQuestions, TListKind::Handbook, "QUESTIONS_VIEW", "ID", "NAME", "CODE", &Fsr::_strUnusedQuestionsCB,
     "RegJournalQuestions", &Fsr::_strContentCH, &Fsr::_strQuestionCodeCHH, &Fsr::_strQuestionContentCHH},
    {J::gtOfficials, TListKind::Handbook, "CITIZEN_PICKUPS_VIEW", "ID", "NAME", "CODE", &Fsr::_strUnusedOfficialsCB,
     "RegJournalOfficials", &Fsr::_strOfficialNameCH, &Fsr::_strOfficialCodeCHH, &Fsr::_strOfficialNameCHH},
    {J::gtExecutives, TListKind::Handbook, "EXECUTIVES_VIEW", "ID", "NAME", "CODE", &Fsr::_strUnusedExecutivesCB,
     "RegJournalExecutives", &Fsr::_strNameCH, &Fsr::_strExecutiveCodeCHH, &Fsr::_strExecutiveNameCHH},
};

const TJournalGroupTable* findTable(std::int32_t groupType)
{
    for (const TJournalGroupTable& t : kTables)
        if (t.GroupType == groupType)
            return &t;
    return nullptr;
}

} // namespace

bool TJournalMultiSelector::HasGroupTable(std::int32_t groupType) { return findTable(groupType) != nullptr; }

// The params pointer may not be null: the initialiser list already reads its group type. A null
// transaction means that the window works in one of its own, and the edit scope is told so.
TJournalMultiSelector::TJournalMultiSelector(QWidget* owner, TIBTransaction* transaction, TIBDatabase* database,
                                             TJournalSelectorParams* params)
    : TLineMultiSelectorForm(owner, database, transaction, -1), Params(params), table_(findTable(params->GroupType))
{
    SetShowHelpButton(false);
    AvailableGrid = PossibleValuesList;
    ChosenGrid = SelectedValuesList;
    Changed = false;
    OwnTransaction = transaction == nullptr;
    acCommit->setEnabled(!Params->ReadOnly);
    // The order matters: the transaction is prepared first, then the query is added, and the scope
    // is opened on that query. initColumns comes last because it needs both grid pointers.
    rz::selectors::TSelectorEditScope::PrepareTransaction(LocalDataModule, OwnTransaction);
    StatementQuery = LocalDataModule->AddQuery(false, true, 0);
    ScopeName = QStringLiteral("SelectionDataContent");
    scope_ = new rz::selectors::TSelectorEditScope(StatementQuery, ScopeName, OwnTransaction);
    scope_->Open();
    setWindowTitle(Params->Caption);
    if (QAction* action = Params->Action; action && !action->icon().isNull())
        setWindowIcon(action->icon());
    initColumns();
}

TJournalMultiSelector::~TJournalMultiSelector() { delete scope_; }

void TJournalMultiSelector::initColumns()
{
    const TJournalGroupTable* t = table_;
    if (!t)
        return;
    const auto code = QString::fromLatin1(t->CodeField);
    const auto name = QString::fromLatin1(t->NameField);
    const auto id = QString::fromLatin1(t->IdField);
    // Only Handbook rows have a filter caption, so the other kinds hide the box and do not touch
    // the null pointer.
    if (t->Kind != TListKind::Handbook) {
        SetShowFilterCheckBox(false);
        resize(ScaleValue(640), height());
    } else {
        FilterCheckBox->setText(*t->FilterCaption);
        resize(ScaleValue(680), ScaleValue(424));
    }
    for (TDBExtGrid* grid : {AvailableGrid, ChosenGrid}) {
        if (t->Kind == TListKind::Handbook)
            rz::selectors::SetStateColumn(AddGridColumn(grid, Fsr::_strStateCH, QStringLiteral("DONT_USE"),
                                                        Fsr::_strStateCHH, 19, true),
                                          ScaleValue(19));
        TDBExtGridColumn* codeColumn = AddGridColumn(grid, Fsr::_strCodeCH, code, *t->CodeHint,
                                                     t->Kind == TListKind::Reports       ? 80
                                                     : t->Kind == TListKind::ObtainTypes ? 45
                                                                                         : 50,
                                                     true);
        codeColumn->Alignment = taCenter;
        codeColumn->SetVisible(false);
        AddGridColumn(grid, *t->NameCaption, name, *t->NameHint, 20, false);
        grid->RecordIdFieldName = id;
        if (t->Kind == TListKind::Reports)
            grid->DefaultQueriedFields = QStringLiteral("REPORT_TYPE");
    }
}

// Both lists share one SELECT and differ by the NOT before EXISTS: list 0 shows the records with
// no ACCESS_PARAMS row for this journal and group type, the other list those that have one. The
// further conditions apply to list 0 alone, so a chosen record stays visible and removable even
// when it is out of use or does not match the search.
QString TJournalMultiSelector::ListQueryText(int list) const
{
    const TJournalGroupTable* t = table_;
    if (!t)
        return {};
    TDBExtGrid* grid = list == 0 ? AvailableGrid : ChosenGrid;
    QString text = QStringLiteral("SELECT ") + grid->GetQueryFields() + QStringLiteral(" FROM ")
                   + QString::fromLatin1(t->View) + QStringLiteral(" T WHERE ") + (list == 0 ? QStringLiteral("NOT ") : QString())
                   + QStringLiteral("EXISTS(SELECT * FROM ACCESS_PARAMS P WHERE "
                                    "P.ACCESS_PARAM_GROUP_TYPE=:ACCESS_PARAM_GROUP_TYPE AND "
                                    "P.REG_JOURNAL_ID=:REG_JOURNAL_ID AND P.RECORD_ID=T.")
                   + QString::fromLatin1(t->IdField) + QStringLiteral(")");
    if (list == 0) {
        if (t->Kind == TListKind::Handbook && ShowFilterCheckBox() && !FilterCheckBox->isChecked())
            text += QStringLiteral(" AND (T.DONT_USE=0)");
        // REG_JOURNAL_TYPE of the view is a bit mask. For journal type 3 the shift gives 8, so a
        // report with mask 10 is offered (10 and 8 share bit 3), while one with mask 5 is not.
        if (t->Kind == TListKind::Reports)
            text += QStringLiteral(" AND (T.REPORT_TYPE=0 AND BIN_AND(T.REG_JOURNAL_TYPE, BIN_SHL(1,:JOURNAL_TYPE))!=0)");
        const QString search = MakeSearchCondition(QStringLiteral("AND "), QStringLiteral("T.") + QString::fromLatin1(t->NameField),
                                                   FindEdit->text(), TSqlCaseMode::Global, TSqlWildcardMode::Global,
                                                   TSqlTrimMode::Both, TWordSplit::Whole, QString(), QString(),
                                                   TSplitFlags());
        if (!search.isEmpty())
            text += QStringLiteral(" ") + search;
    }
    return text + QStringLiteral(" ") + grid->GetOrderByClause();
}

void TJournalMultiSelector::reportError(const EIBError& error, bool show)
{
    ProcessDatabaseError(LocalDataModule, error, 0, this, {}, show);
}

void TJournalMultiSelector::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    if (!table_)
        return;
    rz::selectors::RequeryTwoLists(
        AvailableGrid, ChosenGrid,
        [this](int list, TIBQuery* query) {
            // The SQL text has to be set before the parameters, because fillParams looks them up
            // in the query by name.
            query->SetSQLText(ListQueryText(list));
            fillParams(query);
        },
        [this](const EIBError& error) { reportError(error, isVisible()); }, !Params->ReadOnly, acMoveToRight,
        acMoveAllToRight, acMoveToLeft, acMoveAllToLeft);
}

// Each group type has a path of its own, such as LineMultiSelectors\RegJournalQuestions, so the
// lists do not share settings.
QString TJournalMultiSelector::GetSettingsPath(bool forSaving)
{
    const TJournalGroupTable* t = table_;
    if (!t)
        return {};
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("LineMultiSelectors\\")
                                                              + QString::fromLatin1(t->SettingsName),
                                                          !forSaving);
}

void TJournalMultiSelector::fillParams(TIBQuery* query) { SetQueryParams(query, qkList, Variant(), Variant()); }

void TJournalMultiSelector::SetQueryParams(TIBQuery* query, TQueryKind, const Variant&, const Variant&)
{
    // One routine serves statements with different parameters: a name that the SQL lacks gives
    // null from FindParam and is skipped. JOURNAL_TYPE, for example, occurs just in the query of
    // available reports.
    if (TRegJournalData* journal = Params->Journal) {
        if (TParam* p = query->FindParam(QStringLiteral("REG_JOURNAL_ID")))
            p->SetValue(journal->Id);
        if (TParam* p = query->FindParam(QStringLiteral("JOURNAL_TYPE")))
            p->SetAsInteger(journal->REG_JOURNAL_TYPE);
        if (TParam* p = query->FindParam(QStringLiteral("JOURNAL_OWNER_ID")))
            p->SetValue(journal->DEPARTMENT_INFO_ID.Key);
    }
    if (TParam* p = query->FindParam(QStringLiteral("ACCESS_PARAM_GROUP_TYPE")))
        p->SetAsInteger(Params->GroupType);
}

// Adds one ACCESS_PARAMS row for each selected id. Group type and journal are set once by
// fillParams, and ExecuteForIds supplies the ID parameter.
void TJournalMultiSelector::SelectChosen()
{
    const QList<int> ids = rz::selectors::SelectedIds(AvailableGrid);
    TIBQuery* query = StatementQuery->Query();
    try {
        query->SetSQLText(QStringLiteral("INSERT INTO ACCESS_PARAMS(ACCESS_PARAM_GROUP_TYPE,REG_JOURNAL_ID,RECORD_ID) "
                                         "VALUES(:ACCESS_PARAM_GROUP_TYPE,:REG_JOURNAL_ID,:ID)"));
        fillParams(query);
        rz::selectors::ExecuteForIds(query, QStringLiteral("ID"), ids);
    } catch (const EIBError& error) {
        reportError(error, true);
    }
    AvailableGrid->clearSelection();
    Changed = true;
}

// Works through the grid's selection, so it adds what the available list holds; records kept out
// by the filter box or the search are not added.
void TJournalMultiSelector::SelectAll()
{
    AvailableGrid->SelectAllRows();
    SelectChosen();
}

// Covers the whole group of this journal: DeselectChosen narrows it with an id condition,
// DeselectAll runs it as it stands.
QString TJournalMultiSelector::deleteText() const
{
    return QStringLiteral("DELETE FROM ACCESS_PARAMS WHERE REG_JOURNAL_ID=:REG_JOURNAL_ID "
                          "AND ACCESS_PARAM_GROUP_TYPE=:ACCESS_PARAM_GROUP_TYPE");
}

void TJournalMultiSelector::DeselectChosen()
{
    const QString ids = rz::selectors::SelectedIdsText(ChosenGrid);
    // With nothing selected no statement runs; without an id condition the delete would empty the
    // whole group.
    if (!ids.isEmpty()) {
        TIBQuery* query = StatementQuery->Query();
        try {
            query->SetSQLText(deleteText() + MakeInCondition(QStringLiteral("AND"), QStringLiteral("RECORD_ID"), ids));
            fillParams(query);
            query->ExecSQL();
        } catch (const EIBError& error) {
            reportError(error, true);
        }
    }
    ChosenGrid->clearSelection();
    Changed = true;
}

// Unlike SelectAll it needs no grid selection: one statement removes all the group's rows for this
// journal.
void TJournalMultiSelector::DeselectAll()
{
    TIBQuery* query = StatementQuery->Query();
    try {
        query->SetSQLText(deleteText());
        fillParams(query);
        query->ExecSQL();
    } catch (const EIBError& error) {
        reportError(error, true);
    }
    Changed = true;
}

void TJournalMultiSelector::CloseSelector(QObject*, TCloseAction&)
{
    try {
        // Any result but OK undoes the inserts and deletes made since the constructor opened the
        // scope, so the caller is told of no changes.
        if (ModalResult() != mrOk) {
            Params->Changes = false;
            scope_->Undo();
            return;
        }
        // The count is optional and skipped when the caller gave no place for it. It is taken from
        // the table after the moves, so it includes them.
        if (Params->AllowedCount) {
            TIBQuery* query = StatementQuery->Query();
            query->Close();
            query->SetSQLText(QStringLiteral("SELECT COUNT(*) AS RESULT FROM ACCESS_PARAMS P "
                                             "WHERE P.ACCESS_PARAM_GROUP_TYPE=:ACCESS_PARAM_GROUP_TYPE "
                                             "AND P.REG_JOURNAL_ID=:REG_JOURNAL_ID"));
            fillParams(query);
            query->Open();
            *Params->AllowedCount = query->FieldByName(QStringLiteral("RESULT")).AsInteger();
            query->Close();
        }
        scope_->Keep();
        Params->Changes = Changed;
    } catch (const EIBError& error) {
        reportError(error, true);
    }
}

int ShowJournalMultiSelector(QWidget* owner, TJournalSelectorParams& params, TIBDatabase* database,
                             TIBTransaction* transaction)
{
    // An unknown group type answers like a cancelled window, with no window made and no edit scope
    // opened.
    if (!TJournalMultiSelector::HasGroupTable(params.GroupType))
        return TLineMultiSelectorForm::mrCancel;
    return rz::selectors::ShowWhileReset(owner, [&]() -> TDBExtForm* {
        return CreateDBExtForm<TJournalMultiSelector>(owner, transaction, database, &params);
    });
}
