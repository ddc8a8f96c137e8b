/*
 * Moves records of one flat handbook in and out of an analysis data group, writing each move as an
 * INSERT or DELETE on the membership view of the group's data kind. The constructor reads that
 * kind from the database, finds its row in kKinds and opens the edit scope; the list and move
 * statements are then put together from the names in that row. QueryData fills both grids from
 * ListQueryText, the moves share StatementQuery, and CloseSelector keeps or undoes what they
 * wrote. kind_ must be set before columns, lists or moves are touched, because they read it
 * directly.
 */
#include "filters/LineMultiSelector.h"

#include "filters/Fsr.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"
#include "shell/ApplicationSettings.h"

#include <QAction>

namespace rz::selectors {

// A flat data kind: its handbook, membership view and columns.
struct TLineDataKind {
    // Matched with the GROUPING_SESSION value of the group's row in ANALYSIS_DATA_GROUPS.
    std::int32_t Kind;
    const char* SettingsName;
    const char* ItemView;
    const char* MembershipView;
    // The record's key as the membership view names it; RecordId is the same key in the handbook
    // view. They differ only for kind 1, CITIZEN_PICKUP_ID against ID, so joins and inserts must
    // use each on its own side.
    const char* ItemColumn;
    const char* RecordId;
    const char* NameColumn;
    // True when the handbook view has a DONT_USE column. Without it neither the state column nor
    // the DONT_USE condition may reach the SQL.
    bool HasState;
    // Held by pointer, so the table stores only addresses and the text is fetched when initColumns
    // builds the columns.
    const ResourceString* NameCaption;
    const ResourceString* NameHint;
};

} // namespace rz::selectors

namespace {

using rz::selectors::TLineDataKind;

// Rows are found by Kind, not by position: the numbers jump from 1 to 101. The view and column
// names go into the SQL unquoted and unchanged, so a new row must spell them as the database does.
const TLineDataKind kKinds[] = {
    {0, "DeclarantCategories", "DECLARANT_CATEGORIES_VIEW", "TEST_BY_DECL_CATEGORIES_VIEW", "DECLARANT_CATEGORY_ID",
     "DECLARANT_CATEGORY_ID", "CATEGORY_FULL_NAME", true, &Fsr::_strDeclarantCategories,
     &Fsr::_strDeclarantCategoriesFNCHH},
    {1, "Officials", "CITIZEN_PICKUPS_VIEW", "TEST_BY_CITIZENPICKUPS_VIEW", "CITIZEN_PICKUP_ID", "ID", "NAME", true,
     &Fsr::_strOfficialNameCH, &Fsr::_strOfficialNameCHH},
    {101, "ObtainingTypes", "OBTAINING_TYPES_VIEW", "TEST_BY_OBTAINING_TYPES_VIEW", "OBTAIN_TYPE_ID", "OBTAIN_TYPE_ID",
     "OBTAIN_TYPE_NAME", false, &Fsr::_strNameCH, &Fsr::_strObtainTypeNameCHH},
    {102, "AddComplClassify", "ADD_COMPL_CLASSIFY_VIEW", "TEST_BY_ADD_COMPL_CLASSIFY_VIEW", "ADD_COMPL_CLASSIFY_ID",
     "ADD_COMPL_CLASSIFY_ID", "NAME", false, &Fsr::_strNameCH, &Fsr::_strAddClassifyCategoryCodeCHH},
    {103, "AddComplQuestionClassify", "ADD_CQ_CLASSIFY_VIEW", "TEST_BY_ADD_CQ_CLASSIFY_VIEW", "ADD_CQ_CLASSIFY_ID",
     "ADD_CQ_CLASSIFY_ID", "NAME", false, &Fsr::_strNameCH, &Fsr::_strAddClassifyCategoryCodeCHH},
    {104, "DeclarantSocialStatuses", "DECLARANT_SOCIAL_STATUSES_VIEW", "TEST_BY_DECL_SOCIAL_STATUS_VIEW",
     "DECLARANT_SOCIAL_STATUS_ID", "DECLARANT_SOCIAL_STATUS_ID", "SOCIAL_STATUS_NAME", true, &Fsr::_strNameCH,
     &Fsr::_strSocialStatusesNCHH},
    {105, "ComplControlTypes", "COMPL_CONTROL_TYPES_VIEW", "TEST_BY_COMPL_CONTROL_TYPE_VIEW", "COMPL_CONTROL_TYPE_ID",
     "COMPL_CONTROL_TYPE_ID", "COMPL_CONTROL_TYPE_NAME", false, &Fsr::_strNameCH, &Fsr::_strComplControlTypesNCHH},
    {106, "ConsiderationResults", "CONSIDERATION_RESULTS_VIEW", "TEST_BY_CONSIDERATION_RES_VIEW",
     "CONSIDERATION_RESULT_ID", "CONSIDERATION_RESULT_ID", "CONSIDERATION_RESULT_NAME", false, &Fsr::_strNameCH,
     &Fsr::_strConsiderationResultsNCHH},
};

// Gives null for a number without a row, which the constructor turns into its refusal.
const TLineDataKind* findKind(std::int32_t kind) { return rz::selectors::FindDataKind(kKinds, kind); }

// The member pointer chooses which text of the row is wanted: name(1, &TLineDataKind::RecordId)
// gives "ID".
QString name(std::int32_t kind, const char* TLineDataKind::*field) { return rz::selectors::DataKindName(kKinds, kind, field); }

} // namespace

QString TLineMultiSelector::GetItemView(std::int32_t dataKind) { return name(dataKind, &TLineDataKind::ItemView); }
QString TLineMultiSelector::GetMembershipView(std::int32_t dataKind)
{
    return name(dataKind, &TLineDataKind::MembershipView);
}
QString TLineMultiSelector::GetItemColumn(std::int32_t dataKind) { return name(dataKind, &TLineDataKind::ItemColumn); }
QString TLineMultiSelector::GetNameColumn(std::int32_t dataKind) { return name(dataKind, &TLineDataKind::NameColumn); }
QString TLineMultiSelector::GetRecordIdField(std::int32_t dataKind) { return name(dataKind, &TLineDataKind::RecordId); }

// Both exceptions leave before scope_ is allocated. That order matters because a constructor that
// throws never gets its destructor run, so a scope created earlier would not be deleted.
TLineMultiSelector::TLineMultiSelector(QWidget* owner, std::int32_t groupId, TIBDatabase* database,
                                       TIBTransaction* transaction, const QString& caption,
                                       const QString& extraCondition, const QString& markExpression,
                                       bool* changedFlag)
    : TLineMultiSelectorForm(owner, database, transaction, -1), ExtraCondition(extraCondition), GroupId(groupId),
      ChangedFlag(changedFlag), MarkExpression(markExpression)
{
    SetShowHelpButton(false);
    // Without a caller's transaction the window works in its own, and the edit scope gets the same
    // flag so that both agree on whose transaction it is.
    OwnTransaction = transaction == nullptr;
    rz::selectors::TSelectorEditScope::PrepareTransaction(LocalDataModule, OwnTransaction);
    StatementQuery = LocalDataModule->AddQuery(false, true, 0);

    TIBQuery* query = StatementQuery->Query();
    // Stays without a value when the group has no row, when its kind is null or when the read
    // fails first, so all three cases end in the same "not found" exception below.
    Variant kind;
    try {
        query->SetSQLText(QStringLiteral("SELECT GROUPING_SESSION, DATA_GROUP_NAME FROM ANALYSIS_DATA_GROUPS "
                                         "WHERE DATA_GROUP_ID=:ID"));
        query->ParamByName(QStringLiteral("ID")).SetAsInteger(GroupId);
        query->Open();
        if (!query->IsEmpty()) {
            kind = query->FieldByName(QStringLiteral("GROUPING_SESSION")).Value();
            const TField& groupName = query->FieldByName(QStringLiteral("DATA_GROUP_NAME"));
            // The stored group name is only a fallback: a caption from the caller takes
            // precedence.
            if (caption.isEmpty() && !groupName.IsNull())
                setWindowTitle(groupName.AsString());
        }
        query->Close();
    } catch (const EIBError& error) {
        reportError(error, false);
    }
    if (!caption.isEmpty())
        setWindowTitle(caption);
    if (kind.IsNull() || kind.IsEmpty())
        throw Exception(QString(Fsr::_strDataGroupNotFound).arg(GroupId));
    // Set before the lookup so that the refusal can name the number it found.
    DataKind = kind.ToInt();
    kind_ = findKind(DataKind);
    // A kind without a handbook here has no lists to read: it is refused before any of them.
    if (!kind_)
        throw Exception(QString(Fsr::_strDataKindNotEdited).arg(DataKind));

    // The check box controls the DONT_USE condition, so it is hidden for kinds without that
    // column; ListQueryText tests its visibility before its state.
    if (kind_->HasState) {
        FilterCheckBox->setText(Fsr::_strPassiveDataCB);
        FilterCheckBox->setToolTip(Fsr::_strPassiveDataCBH);
    } else {
        SetShowFilterCheckBox(false);
    }
    FilterCheckBox->setChecked(false);
    resize(ScaleValue(640), height() - ScaleValue(6));

    // The scope works through the same StatementQuery as the moves, so it must be opened after the
    // group lookup has closed that query.
    scope_ = new rz::selectors::TSelectorEditScope(StatementQuery, QStringLiteral("GroupDataContent"), OwnTransaction);
    try {
        scope_->Open();
    } catch (const EIBError& error) {
        reportError(error, false);
    }
    initColumns();
}

TLineMultiSelector::~TLineMultiSelector() { delete scope_; }

// The one way out for database errors. The moves ask for a message, the constructor does not, and
// a requery asks for one only while the window is visible.
void TLineMultiSelector::reportError(const EIBError& error, bool show)
{
    ProcessDatabaseError(LocalDataModule, error, 0, this, {}, show);
}

// The width is set again after the base has made the column, so the passed value holds whatever
// the base did with it.
TDBExtGridColumn* TLineMultiSelector::AddGridColumn(TDBExtGrid* grid, const QString& caption, const QString& fieldName,
                                                    const QString& hint, int width, bool canBeHidden)
{
    TDBExtGridColumn* column = TLineMultiSelectorForm::AddGridColumn(grid, caption, fieldName, hint, width, canBeHidden);
    column->SetWidth(width);
    return column;
}

void TLineMultiSelector::initColumns()
{
    // Both grids read the same handbook view, so they get the same columns and the same record
    // key; only the WHERE clause separates them.
    for (TDBExtGrid* grid : {PossibleValuesList, SelectedValuesList}) {
        if (kind_->HasState)
            rz::selectors::SetStateColumn(
                AddGridColumn(grid, Fsr::_strStateCH, QStringLiteral("DONT_USE"), Fsr::_strStateCHH, 20, false),
                ScaleValue(19));
        AddGridColumn(grid, *kind_->NameCaption, QString::fromLatin1(kind_->NameColumn), *kind_->NameHint, 20, false);
        grid->RecordIdFieldName = QString::fromLatin1(kind_->RecordId);
    }
    // Installed only with a mark expression, because only then does the query return MARKED. The
    // left list computes the column too, but only members on the right are coloured.
    if (!MarkExpression.isEmpty())
        SelectedValuesList->OnGetCellParams = [](TDBExtGrid* grid, TDBExtGridColumn*, int row, TGridCellParams& params) {
            TIBQuery* data = grid->DataSet();
            if (!data || !data->Active() || data->IsEmpty())
                return;
            TField* marked = data->FindField(QStringLiteral("MARKED"));
            // The grid may ask about a row that is not fetched yet; such a row keeps its normal
            // colour. The value is taken by row number, as the current record is not necessarily
            // the one being painted.
            if (marked && row < data->FetchedCount()) {
                const TField& value = data->RowField(row, marked->Index());
                if (!value.IsNull() && value.AsInteger() == 1)
                    params.FontColor = Qt::red;
            }
        };
}

// For kind 101 and group 5 the right list becomes SELECT fields FROM OBTAINING_TYPES_VIEW D WHERE
// EXISTS (SELECT * FROM TEST_BY_OBTAINING_TYPES_VIEW T WHERE T.OBTAIN_TYPE_ID=D.OBTAIN_TYPE_ID AND
// T.DATA_GROUP_ID=5). The left list puts NOT before EXISTS, so no record can stand in both.
QString TLineMultiSelector::ListQueryText(int list) const
{
    TDBExtGrid* grid = list == 0 ? PossibleValuesList : SelectedValuesList;
    const QString itemColumn = QString::fromLatin1(kind_->ItemColumn);
    QString text = QStringLiteral("SELECT ") + grid->GetQueryFields();
    // The parentheses keep the caller's expression one column. It can refer to the handbook row
    // through the alias D.
    if (!MarkExpression.isEmpty())
        text += QStringLiteral(",(") + MarkExpression + QStringLiteral(") AS MARKED");
    text += QStringLiteral(" FROM ") + QString::fromLatin1(kind_->ItemView) + QStringLiteral(" D WHERE ");
    if (list == 0)
        text += QStringLiteral("NOT ");
    text += QStringLiteral("EXISTS (SELECT * FROM ") + QString::fromLatin1(kind_->MembershipView) + QStringLiteral(" T WHERE T.")
            + itemColumn + QStringLiteral("=D.") + QString::fromLatin1(kind_->RecordId)
            + QStringLiteral(" AND T.DATA_GROUP_ID=") + QString::number(GroupId) + QStringLiteral(")");
    // Search text, state and the caller's condition narrow only the left list. Members are listed
    // whole, so a passive one can still be seen and removed.
    if (list == 0) {
        if (ShowFilterCheckBox() && !FilterCheckBox->isChecked())
            text += QStringLiteral(" AND D.DONT_USE=0");
        text += QStringLiteral(" AND ")
                + MakeLikeCondition(QStringLiteral("D.") + QString::fromLatin1(kind_->NameColumn), FindEdit->text(),
                                    TSqlCaseMode::Global, TSqlWildcardMode::Global, TSqlTrimMode::Both)
                + QStringLiteral(" ");
        // Joined without parentheses, so a caller whose condition has OR at its top level must
        // bracket it himself.
        if (!ExtraCondition.isEmpty())
            text += QStringLiteral(" AND ") + ExtraCondition + QStringLiteral(" ");
    }
    return text + grid->GetOrderByClause();
}

void TLineMultiSelector::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    rz::selectors::RequeryTwoLists(
        PossibleValuesList, SelectedValuesList,
        [this](int list, TIBQuery* query) { query->SetSQLText(ListQueryText(list)); },
        [this](const EIBError& error) { reportError(error, isVisible()); }, true, acMoveToRight, acMoveAllToRight,
        acMoveToLeft, acMoveAllToLeft);
}

// Each kind has its own settings, for example under LineMultiSelectors\Officials for kind 1. With
// no kind found there is no name to build the path from, so it stays empty.
QString TLineMultiSelector::GetSettingsPath(bool forSaving)
{
    if (!kind_)
        return {};
    return GetApplicationSettings().GetWindowSettingsPath(
        QStringLiteral("LineMultiSelectors\\") + QString::fromLatin1(kind_->SettingsName), !forSaving);
}

// Only ever raises the flag, so a later move that touches no rows cannot hide an earlier one that
// did. Lowering it is left to CloseSelector.
void TLineMultiSelector::noteTouched(int rows)
{
    if (ChangedFlag && rows > 0)
        *ChangedFlag = true;
}

// For statements without parameters. A database error passes through to the calling move, which
// reports it, and then the flag is not raised.
void TLineMultiSelector::execute(const QString& text)
{
    TIBQuery* query = StatementQuery->Query();
    query->SetSQLText(text);
    query->ExecSQL();
    noteTouched(int(query->RowsAffected()));
}

// The column takes its name from ItemColumn and the parameter from RecordId: for kind 1 and group
// 5 the text ends in (DATA_GROUP_ID,CITIZEN_PICKUP_ID) VALUES(5,:ID). It is set once and run again
// for each id.
void TLineMultiSelector::SelectChosen()
{
    const QList<int> ids = rz::selectors::SelectedIds(PossibleValuesList);
    TIBQuery* query = StatementQuery->Query();
    const QString recordId = QString::fromLatin1(kind_->RecordId);
    try {
        query->SetSQLText(QStringLiteral("INSERT INTO ") + QString::fromLatin1(kind_->MembershipView)
                          + QStringLiteral("(DATA_GROUP_ID,") + QString::fromLatin1(kind_->ItemColumn)
                          + QStringLiteral(") VALUES(") + QString::number(GroupId) + QStringLiteral(",:") + recordId
                          + QStringLiteral(")"));
        // The first failing insert ends the loop. Rows inserted before it stay and are already
        // noted, until the window closes and keeps or undoes them.
        for (int id : ids) {
            query->ParamByName(recordId).SetAsInteger(id);
            query->ExecSQL();
            noteTouched(int(query->RowsAffected()));
        }
    } catch (const EIBError& error) {
        reportError(error, true);
    }
    PossibleValuesList->clearSelection();
}

// Works through the grid's selection, so it adds the records the left list shows under its current
// filters, not the whole handbook.
void TLineMultiSelector::SelectAll()
{
    PossibleValuesList->SelectAllRows();
    SelectChosen();
}

void TLineMultiSelector::DeselectChosen()
{
    const QString ids = rz::selectors::SelectedIdsText(SelectedValuesList);
    // With nothing selected no statement is built, so this DELETE is never sent without ids to
    // limit it.
    if (!ids.isEmpty()) {
        try {
            // In lists of at most a thousand, so that any number of members can be removed at once.
            execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(kind_->MembershipView)
                    + QStringLiteral(" WHERE DATA_GROUP_ID=") + QString::number(GroupId)
                    + MakeInCondition(QStringLiteral("AND"), QString::fromLatin1(kind_->ItemColumn), ids));
        } catch (const EIBError& error) {
            reportError(error, true);
        }
    }
    SelectedValuesList->clearSelection();
}

// Deletes by group number alone, without looking at the rows or selection of the right grid.
void TLineMultiSelector::DeselectAll()
{
    try {
        execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(kind_->MembershipView)
                + QStringLiteral("\nWHERE DATA_GROUP_ID=") + QString::number(GroupId));
    } catch (const EIBError& error) {
        reportError(error, true);
    }
}

void TLineMultiSelector::CloseSelector(QObject*, TCloseAction&)
{
    // Only a close that gives the moves up tells the caller nothing changed: when keeping them
    // fails, the rows they wrote still stand in the caller's transaction for him to read again.
    const bool accepted = ModalResult() == mrOk;
    try {
        if (accepted)
            scope_->Keep();
        else
            scope_->Undo();
    } catch (const EIBError& error) {
        reportError(error, true);
    }
    // Undone moves count as no change even though noteTouched has raised the flag. After an
    // accepted close it stays as the moves left it, so accepting without a move does not raise it.
    if (!accepted && ChangedFlag)
        *ChangedFlag = false;
}

void ShowLineMultiSelector(QWidget* owner, std::int32_t groupId, TIBDatabase* database, TIBTransaction* transaction,
                           const QString& caption, const QString& extraCondition, const QString& markExpression,
                           bool* changedFlag)
{
    // A new window is made on each pass, so the constructor reads the group again and opens a new
    // edit scope after a settings reset.
    rz::selectors::ShowWhileReset(owner, [&]() -> TDBExtForm* {
        return CreateDBExtForm<TLineMultiSelector>(owner, groupId, database, transaction, caption, extraCondition,
                                                   markExpression, changedFlag);
    });
}
