/*
 * Edits the members of one data group for six kinds of handbook, whose differences sit in a table
 * so that one set of SQL builders serves them all. The constructor finds the kind's row, sets up
 * three list queries and one statement query, and opens the edit scope. Each add or remove action
 * runs its statements through change, which then refreshes the window from the database, whether
 * they succeeded or not. A membership row with a null item column stands for a whole category, one
 * with an id there for a single record. CloseQuery ends the scope and so settles whether the
 * written changes stay.
 */
#include "filters/TreeMultiSelector.h"

#include "filters/Fsr.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/TreeStructure.h"
#include "shell/ApplicationSettings.h"

#include <QAction>

namespace rz::selectors {

// A categorised data kind: its category tree, handbook, membership view and texts.
struct TTreeDataKind {
    // Also serves as the id of the tree's root node and, less one, as the row of
    // Fsr::_strSelectDataCaptions, so a new kind needs a caption row at the matching place.
    std::int32_t Kind;
    const char* SettingsName;
    const char* CategoryView;
    const char* ItemView;
    const char* MembershipView;
    // Column of the membership view that holds the record's id; the list queries and the deletes
    // test it for null to tell whole categories from single records.
    const char* ItemColumn;
    // Addresses rather than texts, so the table does not depend on the string objects being
    // constructed before it.
    const ResourceString* NameCaption;
    const ResourceString* NameHint;
    int CategoryImage; // in use; the next index when not in use
};

} // namespace rz::selectors

namespace {

using rz::selectors::TTreeDataKind;

// The view and column names are spliced into SQL as they stand, so they must be plain identifiers
// of the database.
const TTreeDataKind kKinds[] = {
    {1, "CitizenPickups", "CITIZEN_PICKUP_CATEGORIES_VIEW", "CITIZEN_PICKUPS_VIEW", "TEST_BY_CITIZENPICKUPS_VIEW",
     "CITIZEN_PICKUP_ID", &Fsr::_strOfficialNameCH, &Fsr::_strOfficialNameCHH, 24},
    {2, "Executives", "SELF_EXECUTIVE_CATEGORIES_VIEW", "EXECUTIVES_VIEW", "TEST_BY_SELF_EXECUTIVES_VIEW",
     "EXECUTIVE_ID", &Fsr::_strNameCH, &Fsr::_strExecutiveNameCHH, 26},
    {3, "AccountableOrganizations", "CHILD_EXECUTIVE_CATEGORIES_VIEW", "ACCOUNTABLE_ORGANIZATIONS_VIEW",
     "TEST_BY_CHILD_EXECUTIVES_VIEW", "ACCOUNTABLE_ORGANIZATION_ID", &Fsr::_strNameCH,
     &Fsr::_strAccountableOrganizationNCHH, 36},
    {4, "AdministrativeUnits", "ADMIN_UNIT_CATEGORIES_VIEW", "ADMINISTRATIVE_UNITS_VIEW", "TEST_BY_ADMIN_UNITS_VIEW",
     "ADMIN_UNIT_ID", &Fsr::_strNameCH, &Fsr::_strAdministrativeUnitNCHH, 46},
    {5, "Questions", "QUESTION_CATEGORIES_VIEW", "QUESTIONS_VIEW", "TEST_BY_QUESTIONS_VIEW", "QUESTION_ID",
     &Fsr::_strContentCH, &Fsr::_strQuestionContentCHH, 28},
    {6, "Correspondents", "HIGH_ORG_CATEGORIES_VIEW", "HIGHER_ORGANIZATIONS_VIEW", "TEST_BY_HIGH_ORGS_VIEW",
     "HIGHER_ORGANIZATION_ID", &Fsr::_strNameCH, &Fsr::_strCorrespondentNCHH, 49},
};

const TTreeDataKind* findKind(std::int32_t kind) { return rz::selectors::FindDataKind(kKinds, kind); }

QString name(std::int32_t kind, const char* TTreeDataKind::*field) { return rz::selectors::DataKindName(kKinds, kind, field); }

QString latin(const char* text) { return QString::fromLatin1(text); }

} // namespace

QString TTreeMultiSelector::GetMembershipView(std::int32_t dataKind)
{
    return name(dataKind, &TTreeDataKind::MembershipView);
}
QString TTreeMultiSelector::GetItemColumn(std::int32_t dataKind) { return name(dataKind, &TTreeDataKind::ItemColumn); }
QString TTreeMultiSelector::GetCategoryView(std::int32_t dataKind)
{
    return name(dataKind, &TTreeDataKind::CategoryView);
}
QString TTreeMultiSelector::GetItemView(std::int32_t dataKind) { return name(dataKind, &TTreeDataKind::ItemView); }

TTreeMultiSelector::TTreeMultiSelector(QWidget* owner, std::int32_t groupId, std::int32_t dataKind,
                                       TIBDatabase* database, TIBTransaction* transaction)
    : TTreeMutiSelectorForm(owner, true, database, transaction, -1, true, nullptr), GroupId(groupId),
      DataKind(dataKind), kind_(findKind(dataKind))
{
    // A kind without a handbook here has nothing to list: it is refused before any statement.
    if (!kind_)
        throw Exception(QString(Fsr::_strDataKindNotEdited).arg(dataKind));
    SkipTreeRebuild = false;
    SetShowCategoryStateBox(true);
    SetShowCategoryDataStateBox(true);
    resize(ScaleValue(640), height());
    CategoryStateBox->setText(Fsr::_strShortCategoriesCB);
    CategoryStateBox->setToolTip(Fsr::_strShortCategoriesCBH);
    CategoryDataStateBox->setText(Fsr::_strPassiveDataCB);
    CategoryDataStateBox->setToolTip(Fsr::_strPassiveDataCBH);
    AvailableCategoriesTree->TreeStructure()->OnChange = nullptr;

    QAction* itemActions[] = {acSelectData, acSelectAllData, acDeselectData, acDeselectAllData};
    for (int i = 0; i < 4; ++i) {
        // Kinds count from 1 and the captions from 0: kind 3 reads row 2. The index is in range
        // because an unknown kind has already been refused above.
        const QString text = Fsr::_strSelectDataCaptions[DataKind - 1][i];
        itemActions[i]->setText(text);
        itemActions[i]->setToolTip(text);
    }

    // Settled before the transaction is prepared and the scope is built, as both take it: with no
    // caller's transaction the window ends its own, otherwise it works in a savepoint.
    OwnTransaction = transaction == nullptr;
    rz::selectors::TSelectorEditScope::PrepareTransaction(LocalDataModule, OwnTransaction);
    LocalDataModule->CreateQueries(3, true, true, 0);
    for (int i = 0; i < 3; ++i)
        grid(i)->SetDataSet(LocalDataModule->GetQuery(i)->DataSource()->DataSet());
    // A fourth query apart from the three behind the grids, so the caption read, the savepoint
    // statements and the changes do not disturb an open list.
    statementQuery_ = LocalDataModule->AddQuery(false, true, 0);

    AvailableCategoriesTree->SetIBDatabase(Database);
    AvailableCategoriesTree->SetIBTransaction(LocalDataModule->GetTransaction());
    AvailableCategoriesTree->OnChange = [this](QObject*, TDBTreeNode* node) { CategoriesTreeChange(node); };

    TIBQuery* query = statementQuery_->Query();
    // The caption is read in a try block of its own, so a failure here still lets the edit scope
    // be opened below.
    try {
        query->SetSQLText(QStringLiteral("SELECT DATA_GROUP_NAME FROM ANALYSIS_DATA_GROUPS WHERE DATA_GROUP_ID=")
                          + QString::number(GroupId));
        query->Open();
        if (!query->IsEmpty() && !query->FieldByName(QStringLiteral("DATA_GROUP_NAME")).IsNull())
            setWindowTitle(query->FieldByName(QStringLiteral("DATA_GROUP_NAME")).AsString());
        query->Close();
    } catch (const EIBError& error) {
        // The caption stays as designed; the group is still edited.
        reportError(error, false);
    }
    try {
        // Opened before the constructor returns, so no action of the user can write outside it and
        // Undo goes back to the group as it was found.
        scope_ = new rz::selectors::TSelectorEditScope(statementQuery_, QStringLiteral("GroupDataContent"),
                                                       OwnTransaction);
        scope_->Open();
    } catch (const EIBError& error) {
        reportError(error, false);
    }
}

TTreeMultiSelector::~TTreeMultiSelector()
{
    // The grids let go of their data sets here because the base part of the form is destroyed
    // after this body; a grid must not be left pointing at a query that goes first.
    for (int i = 0; i < 3; ++i)
        grid(i)->SetDataSet(nullptr);
    // Deleting the scope neither keeps nor undoes anything, since its class declares no
    // destructor; CloseQuery is where it is ended.
    delete scope_;
}

TDBExtGrid* TTreeMultiSelector::grid(int index) const
{
    // This order is the list number used throughout: 0 the chosen categories, 1 the records on
    // offer, 2 the chosen records. The queries, BuildQueryText and QueryData rely on it.
    TDBExtGrid* grids[] = {SelectedCategoriesGrid, AvailableDataGrid, SelectedDataGrid};
    return grids[index];
}

void TTreeMultiSelector::reportError(const EIBError& error, bool show)
{
    ProcessDatabaseError(LocalDataModule, error, 0, this, {}, show);
}

void TTreeMultiSelector::InitCategoriesTree(TDBTreeView* tree)
{
    if (!kind_)
        return;
    TTreeStructure& s = *tree->TreeStructure();
    rz::pickers::DescribeCategoryTree(s);
    s.SetState(Variant(0));
    // The root carries the kind's number as its id. updateSelectCategory and SelectCategory
    // compare against it to keep the root from being added as a category.
    s.SetRootId(Variant(DataKind));
    s.SetShowRoot(true);
    s.SetTable(latin(kind_->CategoryView));
    // The categories that are members as a whole are not offered again.
    s.SetAdditionalConditions(QStringLiteral("NOT EXISTS(SELECT * FROM ") + latin(kind_->MembershipView)
                              + QStringLiteral(" W WHERE W.DATA_GROUP_ID=") + QString::number(GroupId)
                              + QStringLiteral(" AND W.CATEGORY_ID=T.CATEGORY_ID AND W.") + latin(kind_->ItemColumn)
                              + QStringLiteral(" IS NULL)"));
}

void TTreeMultiSelector::InitGrids(TDBExtGrid* categoriesGrid, TDBExtGrid* availableDataGrid,
                                   TDBExtGrid* selectedDataGrid)
{
    const auto state = [this](TDBExtGrid* g) {
        rz::selectors::SetStateColumn(
            AddColumn(g, 19, Fsr::_strStateCH, QStringLiteral("DONT_USE"), Fsr::_strStateCHH, true), ScaleValue(19));
    };
    // BuildQueryText reads this name back as the outer key of list 0, so it must be a column of
    // the category view. SelectedIds and the deletes likewise count on the ids being category ids.
    categoriesGrid->RecordIdFieldName = QStringLiteral("CATEGORY_ID");
    state(categoriesGrid);
    AddColumn(categoriesGrid, 210, Fsr::_strCategoryNameCH, QStringLiteral("CATEGORY_NAME"), Fsr::_strCategoryNameCH,
              false);
    for (TDBExtGrid* g : {availableDataGrid, selectedDataGrid}) {
        g->RecordIdFieldName = QStringLiteral("ID");
        state(g);
        TDBExtGridColumn* code = AddColumn(g, 50, Fsr::_strCodeCH, QStringLiteral("CODE"), Fsr::_strCodeCH, true);
        code->Alignment = taCenter;
        code->AutoFitColWidth = false;
        code->SetVisible(false);
    }
    if (kind_)
        for (TDBExtGrid* g : {availableDataGrid, selectedDataGrid})
            AddColumn(g, 210, *kind_->NameCaption, QStringLiteral("NAME"), *kind_->NameHint, false);
}

void TTreeMultiSelector::BuildCategoryNode(TDBTreeNode* node, TIBQuery* dataSet)
{
    if (!kind_ || !Settings.ImageList)
        return;
    TField* state = dataSet->FindField(QStringLiteral("DONT_USE"));
    // A missing or null state counts as in use. For kind 1 that gives image 24, and a nonzero
    // DONT_USE gives 25.
    const int image = kind_->CategoryImage + (state && !state->IsNull() && state->AsInteger() != 0 ? 1 : 0);
    // An image list too short for the index leaves the node without an icon instead of reading
    // past its end.
    if (image < Settings.ImageList->size())
        node->setIcon(0, Settings.ImageList->at(image));
}

// Builds the statement of the list numbered in queryKind; the conditions, joins and extra
// condition passed in are not used. For kind 2 and group 7, list 2 reads EXECUTIVES_VIEW D where a
// row W of TEST_BY_SELF_EXECUTIVES_VIEW exists with W.DATA_GROUP_ID=7 and D.ID=W.EXECUTIVE_ID.
QString TTreeMultiSelector::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                           TFilterConditions, TJoins, const QString&)
{
    const QString group = QString::number(GroupId);
    const QString membership = latin(kind_->MembershipView);
    const QString item = latin(kind_->ItemColumn);
    QString text;
    switch (queryKind.List()) {
    case 0:
        // Categories that are members as a whole. Without the null test a category would also
        // appear here when just one of its records had been chosen.
        text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + latin(kind_->CategoryView)
               + QStringLiteral(" T WHERE EXISTS(SELECT * FROM ") + membership + QStringLiteral(" W WHERE W.DATA_GROUP_ID=")
               + group + QStringLiteral(" AND W.") + item + QStringLiteral(" IS NULL AND W.CATEGORY_ID=T.")
               + grid(0)->RecordIdFieldName + QStringLiteral(")");
        break;
    case 1:
        // Records of one category that are not yet members. CATEGORY_ID stays a parameter that
        // QueryData must bind before opening, and records marked DONT_USE appear only while the
        // passive data box is checked.
        text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + latin(kind_->ItemView)
               + QStringLiteral(" D WHERE D.CATEGORY_ID=:CATEGORY_ID AND ")
               + (CategoryDataStateBox->isChecked() ? QString() : QStringLiteral("DONT_USE=0 AND "))
               + QStringLiteral("NOT EXISTS(SELECT * FROM ") + membership + QStringLiteral(" W WHERE W.DATA_GROUP_ID=")
               + group + QStringLiteral(" AND W.CATEGORY_ID=D.CATEGORY_ID AND D.ID=W.") + item + QStringLiteral(")");
        break;
    default:
        // Chosen records from all categories, whatever node is selected in the tree and whatever
        // the state of the passive data box.
        text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + latin(kind_->ItemView)
               + QStringLiteral(" D WHERE EXISTS(SELECT * FROM ") + membership + QStringLiteral(" W WHERE W.DATA_GROUP_ID=")
               + group + QStringLiteral(" AND D.ID=W.") + item + QStringLiteral(")");
        break;
    }
    if (orderBy == TOrderBy::With) {
        const QString order = grid(queryKind.List())->GetOrderByClause();
        if (!order.isEmpty())
            text += QStringLiteral(" ") + order;
    }
    return text;
}

void TTreeMultiSelector::QueryData(TDBFormFilter*, const Variant&, QObject* sender, bool)
{
    // A move in the tree leaves the chosen categories alone and starts at list 1. With the data
    // panel hidden the range is then 1 to 0, so nothing is read; with it shown, lists 1 and 2 are.
    const int first = sender == AvailableCategoriesTree ? 1 : 0;
    const int last = ShowDataPanel() ? 2 : 0;
    for (int i = first; i <= last; ++i) {
        TDBExtGrid* g = grid(i);
        TIBQuery* query = g->DataSet();
        g->clearSelection();
        // Each list has its own try block, so a failed one stays closed while the next ones are
        // still read.
        try {
            query->Close();
            query->SetSQLText(BuildQueryText(g->GetQueryFields(), TOrderBy::With, TQueryKind(TQueryOperation::List, i),
                                             TFilterConditions::With, TJoins::OfVisibleColumns, QString()));
            if (i == 1) {
                TDBTreeNode* node = AvailableCategoriesTree->Selected();
                // With no node selected the id 0 is bound, so the statement can still be opened.
                query->ParamByName(QStringLiteral("CATEGORY_ID")).SetValue(node ? node->Id : Variant(0));
            }
            query->Open();
        } catch (const EIBError& error) {
            // Before the window is visible the error is passed on with show off.
            reportError(error, isVisible());
        }
    }
    // Active is tested first because a list that failed to open, or was never read with the panel
    // hidden, has no rows to ask about.
    const auto filled = [this](int i) { return grid(i)->DataSet()->Active() && !grid(i)->DataSet()->IsEmpty(); };
    acDeselectCategory->setEnabled(filled(0));
    acSelectData->setEnabled(filled(1));
    acSelectAllData->setEnabled(filled(1));
    acDeselectData->setEnabled(filled(2));
    acDeselectAllData->setEnabled(filled(2));
}

void TTreeMultiSelector::updateSelectCategory()
{
    TDBTreeNode* node = AvailableCategoriesTree->Selected();
    acSelectCategory->setEnabled(node && node->Id.ToInt() != DataKind);
}

void TTreeMultiSelector::RefreshRecords(const Variant& key, QObject* sender, bool rebuild)
{
    // The skip holds for one refresh: it is set by change for record moves and cleared here, so
    // the next refresh rebuilds the tree again unless it is set anew.
    if (SkipTreeRebuild) {
        SkipTreeRebuild = false;
    } else {
        // While this is up, a selection change raised by the rebuild updates the add action but
        // does not query the lists, which would otherwise be read for passing selections.
        RebuildingTree = true;
        AvailableCategoriesTree->TreeStructure()->SetStateFiltered(!CategoryStateBox->isChecked());
        TDBTreeNode* node = AvailableCategoriesTree->Selected();
        // The id is taken before the refresh, as the node itself may not outlive it; a null id
        // stands for no selection.
        const Variant selected = node ? node->Id : Variant();
        AvailableCategoriesTree->RefreshTree(selected);
        updateSelectCategory();
        RebuildingTree = false;
    }
    TTreeMutiSelectorForm::RefreshRecords(key, sender, rebuild);
}

void TTreeMultiSelector::CategoriesTreeChange(TDBTreeNode*)
{
    updateSelectCategory();
    if (!RebuildingTree)
        QueryData(Filters, Variant(), AvailableCategoriesTree, true);
}

// The refresh comes after the catch block, so after a failure the window shows what was really
// written. If the third of five inserts fails, the first two stay in the scope and appear in the
// lists.
template <class Change> void TTreeMultiSelector::change(bool itemChange, Change&& work)
{
    try {
        work(statementQuery_->Query());
    } catch (const EIBError& error) {
        reportError(error, true);
    }
    if (itemChange)
        SkipTreeRebuild = true;
    RefreshRecords(Variant(), nullptr, true);
}

QString TTreeMultiSelector::membershipDelete() const
{
    // Ends right after the group id. Run as it stands it would empty the group, so each caller
    // appends a condition of its own.
    return QStringLiteral("DELETE FROM ") + latin(kind_->MembershipView) + QStringLiteral(" WHERE DATA_GROUP_ID=")
           + QString::number(GroupId);
}

void TTreeMultiSelector::SelectCategory(QObject*)
{
    // The selection may include the root, which is no category: for kind 4 a node with id 4 is
    // passed over and the others are inserted.
    QList<int> ids;
    for (TDBTreeNode* node : AvailableCategoriesTree->Selections())
        if (node->Id.ToInt() != DataKind)
            ids << node->Id.ToInt();
    change(false, [&](TIBQuery* query) {
        // The item column is left out of the insert, which is what makes the row a whole category.
        query->SetSQLText(QStringLiteral("INSERT INTO ") + latin(kind_->MembershipView)
                          + QStringLiteral(" (DATA_GROUP_ID,CATEGORY_ID) VALUES(") + QString::number(GroupId)
                          + QStringLiteral(",:CATEGORY_ID)"));
        rz::selectors::ExecuteForIds(query, QStringLiteral("CATEGORY_ID"), ids);
    });
}

void TTreeMultiSelector::DeselectCategory(QObject*)
{
    const QString ids = rz::selectors::SelectedIdsText(SelectedCategoriesGrid);
    change(false, [&](TIBQuery* query) {
        if (ids.isEmpty())
            return;
        // The null test spares the single records: if category 12 is a member and one of its
        // records is too, removing the category leaves the record's row.
        query->SetSQLText(membershipDelete() + MakeInCondition(QStringLiteral("AND"), QStringLiteral("CATEGORY_ID"), ids)
                          + QStringLiteral(" AND ") + latin(kind_->ItemColumn) + QStringLiteral(" IS NULL"));
        query->ExecSQL();
    });
}

void TTreeMultiSelector::SelectData(QObject*)
{
    const QList<int> ids = rz::selectors::SelectedIds(AvailableDataGrid);
    change(true, [&](TIBQuery* query) {
        query->SetSQLText(QStringLiteral("INSERT INTO ") + latin(kind_->MembershipView) + QStringLiteral(" (DATA_GROUP_ID,")
                          + latin(kind_->ItemColumn) + QStringLiteral(") VALUES(") + QString::number(GroupId)
                          + QStringLiteral(",:DATA_ID)"));
        rz::selectors::ExecuteForIds(query, QStringLiteral("DATA_ID"), ids);
    });
}

void TTreeMultiSelector::SelectAllData(QObject* sender)
{
    AvailableDataGrid->SelectAllRows();
    SelectData(sender);
}

void TTreeMultiSelector::DeselectData(QObject*)
{
    const QString ids = rz::selectors::SelectedIdsText(SelectedDataGrid);
    change(true, [&](TIBQuery* query) {
        // Leaves the lambda alone, so nothing is deleted but the refresh in change still runs.
        if (ids.isEmpty())
            return;
        query->SetSQLText(membershipDelete() + MakeInCondition(QStringLiteral("AND"), latin(kind_->ItemColumn), ids));
        query->ExecSQL();
    });
}

void TTreeMultiSelector::DeselectAllData(QObject*)
{
    // Only the single records: the whole categories stay, and so does the tree.
    change(true, [&](TIBQuery* query) {
        query->SetSQLText(membershipDelete() + QStringLiteral(" AND ") + latin(kind_->ItemColumn)
                          + QStringLiteral(" IS NOT NULL"));
        query->ExecSQL();
    });
}

QString TTreeMultiSelector::GetSettingsPath(bool forSaving)
{
    // Each kind keeps its settings under its own name, for example TreeMultiSelectors\Questions
    // for kind 5.
    if (!kind_)
        return {};
    return GetApplicationSettings().GetWindowSettingsPath(
        QStringLiteral("TreeMultiSelectors\\") + latin(kind_->SettingsName), !forSaving);
}

bool TTreeMultiSelector::CloseQuery()
{
    if (scope_) {
        try {
            // Anything but mrOk undoes the scope, including a close by the window's frame. An
            // error is shown and the window closes all the same.
            if (ModalResult() == mrOk)
                scope_->Keep();
            else
                scope_->Undo();
        } catch (const EIBError& error) {
            reportError(error, true);
        }
    }
    TTreeMutiSelectorForm::CloseQuery();
    return true;
}

void ShowTreeMultiSelector(QWidget* owner, std::int32_t groupId, std::int32_t dataKind, TIBDatabase* database,
                           TIBTransaction* transaction)
{
    // The function runs once for each showing, so after a reset of the settings a new window is
    // built with an edit scope of its own.
    rz::selectors::ShowWhileReset(owner, [&]() -> TDBExtForm* {
        return CreateDBExtForm<TTreeMultiSelector>(owner, groupId, dataKind, database, transaction);
    });
}
