/*
 * Shows the records of one query in a grid and keeps the window's commands in step with what the
 * grid holds. The constructor builds the controls, actions and menu and makes two queries:
 * listQuery_ feeds the grid, WorkQuery runs the separate count. Columns and filters are set up
 * later, in the Creating step. QueryData is the centre: it takes its statements from
 * BuildQueryText, opens or refreshes the list, then updates the record actions, places the cursor
 * and calls the scroll hook. CommitTransactions decides whether the window may end the
 * transactions it reads in, and QueryData and the count both obey it.
 */
#include "framework/pickers/SimpleListHandbookForm.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DialogActions.h"
#include "framework/grid/DetachLists.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBError.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QAction>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>

namespace {

// Anchoring to all four sides makes a control grow with its parent instead of keeping its size.
constexpr unsigned akAll = akLeft | akTop | akRight | akBottom;

// The alias is part of the contract: DoLocalReportAction reads the count back from a field named
// RESULT.
const QString kCountField = QStringLiteral("COUNT(*) AS RESULT");

} // namespace

// The three build calls depend on each other. The grid must exist before the grid actions are
// bound to it, and the actions before the menu takes them as items. Without a database listQuery_
// stays null, which the methods that use it check for.
TSimpleListHandbookForm::TSimpleListHandbookForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                                 std::int32_t iconIndex, std::int32_t windowCode, bool modal,
                                                 TDBFormFilter* openParams)
    : THandbookWindow(owner, database, transaction, iconIndex, windowCode, modal, openParams, TFilterDesign{})
{
    setObjectName(QStringLiteral("SimpleListHandbookForm"));
    buildWindow();
    buildActions();
    buildPopupMenu();

    ListGrid->DefaultColWidth = 0;
    ShowFindButton = true;
    SetShowStateBox(false);
    SetShowFindEdit(false);
    CommitTransactions = true;
    ShowOtherButton = true;
    VerticalButtons = false;

    // Editing and deleting are left out here because they need a record; UpdateRecordActions adds
    // them once the list has one.
    SupportedActions.Add<TDBFRefreshRecords>()
        .Add<TDBFActivateDataGrid>()
        .Add<TDBFSaveSettings>()
        .Add<TDBFClearFilters>()
        .Add<TDBFAddRecord>()
        .Add<TDBFRecordsCount>()
        .Add<TDBFMainButtonsState>();

    // The heir's part of the construction runs once the heir is complete: its columns must
    // stand before the base form loads the grid's saved layout.
    AddStepPart(TFormStep::Creating, [this] {
        // DefineColumns is virtual: called straight from the constructor it would resolve to the
        // empty body of this class, not to the heir's.
        DefineColumns();
        // Only fills a gap, so a name the heir set in DefineColumns wins over the key field.
        if (ListGrid->RecordIdFieldName.isEmpty())
            ListGrid->RecordIdFieldName = QueryDescription.KeyField;
        // Read after DefineColumns, so an heir can still add or remove the two actions there. The
        // visibility of the duplicate item is later used by UpdateRecordActions as the record of
        // this choice.
        piDuplicateRecord->setVisible(SupportedActions.Contains<TDBFDuplicateRecord>());
        piRecordActionsList->setVisible(SupportedActions.Contains<TDBFRecordActionsList>());
        // A filter object that is already there is kept. BuildQueryText takes conditions only from
        // a TDBSimpleHBFilter, so another kind of filter adds none to the statement.
        if (!Filters)
            Filters = new TDBSimpleHBFilter(LocalDataModule, Settings.StoreKind != 0);
    });
    AddClosingPart([this](TCloseAction&) { FormClosing(); });

    if (LocalDataModule && LocalDataModule->Database()) {
        listQuery_ = LocalDataModule->AddQuery(true, false, 0);
        // Read committed with rec_version reads the last committed version of a row even while
        // another transaction is changing it, and nowait reports a lock conflict at once instead
        // of hanging the window.
        listQuery_->Transaction()->Params() = QStringList{QStringLiteral("read"), QStringLiteral("read_committed"),
                                                          QStringLiteral("rec_version"), QStringLiteral("nowait")};
        ListGrid->SetDataSet(listQuery_->DataSource()->DataSet());
        // The count has a query of its own, so running it neither closes the list nor moves its
        // cursor.
        WorkQuery = LocalDataModule->AddQuery(false, false, 0);
        WorkQuery->Transaction()->Params() = QStringList{QStringLiteral("write"), QStringLiteral("read_committed"),
                                                         QStringLiteral("rec_version"), QStringLiteral("nowait")};
    }
}

TSimpleListHandbookForm::~TSimpleListHandbookForm()
{
    // The grid and the scroll handler let go of the query before the data holder frees it.
    DetachLists({listQuery_}, {ListGrid});
}

// Replaces both queries, so a pointer taken from ListQuery() before this call must not be used
// after it. The new list query is closed and has no text until QueryData runs with rebuild set.
// The transaction parameters set in the constructor are not applied again, since the transaction
// here belongs to the holder.
void TSimpleListHandbookForm::UseHolderTransaction()
{
    if (!LocalDataModule || !LocalDataModule->Database() || !listQuery_)
        return;
    // The grid lets go first, because the query it shows is removed two lines below.
    ListGrid->SetDataSet(nullptr);
    LocalDataModule->RemoveQuery(WorkQuery);
    LocalDataModule->RemoveQuery(listQuery_);
    listQuery_ = LocalDataModule->AddQuery(true, true, 0);
    ListGrid->SetDataSet(listQuery_->DataSource()->DataSet());
    WorkQuery = LocalDataModule->AddQuery(false, true, 0);
    // From here on QueryData and the count neither commit nor roll back, which would end the
    // caller's work halfway.
    CommitTransactions = false;
}

// ---- Building ---------------------------------------------------------------------------------

void TSimpleListHandbookForm::buildWindow()
{
    ListGrid = rz::pickers::BuildListBox(this, WindowAnchors(), QRect(8, 77, 424, 78), akAll, QRect(10, 18, 404, 49),
                                         "ListGrid", ListBox);
    ListGrid->DynamicQueryFields = true;
    ListGrid->UseMultiTitle = true;
    ListGrid->VTitleMargin = ScaleValue(5);
    // A scroll area receives its mouse events on the viewport, not on itself, so the filter for
    // double clicks has to sit there.
    ListGrid->viewport()->installEventFilter(this);
    setFocusProxy(ListGrid);
    SetActiveControl(ListGrid);
    SetDataBox(ListBox, ListGrid);
}

void TSimpleListHandbookForm::buildActions()
{
    rz::pickers::NewWindowActions(this, acRecordsCount, acActivateDataGrid, acDuplicateRecord, acPrint, acPrintPreview,
                                  acModifyReport);
    acPrint->setVisible(false);
    acPrintPreview->setVisible(false);
    // These are two alternative shortcuts, either of which triggers the action, not one chord of
    // two strokes.
    acModifyReport->setShortcuts({QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_P),
                                  QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_E)});

    acSort = new TDBGSortAction(this);
    acVisible = new TDBGVisibleAction(this);
    acColManager = new TDBGColManagerAction(this);
    acDataExport = new TDBGDataExportAction(this);
    acSortManager = new TDBGSortManagerAction(this);
    // The grid commands act on the window's one grid.
    rz::pickers::AddGridActions(this, ListGrid, {acSort, acVisible, acColManager, acDataExport, acSortManager});
}

// Items appear in the order of the calls. The print items are made but hidden; the export item is
// decided anew at each opening by PopupMenuPopup.
void TSimpleListHandbookForm::buildPopupMenu()
{
    piDuplicateRecord = StartPopupMenu(acDuplicateRecord);
    const auto item = [this](QAction* action) { return rz::pickers::AddMenuItem(PopupMenu, action); };
    piRecordsCount = item(acRecordsCount);
    PopupMenu->addSeparator();
    item(acPrint)->setVisible(false);
    item(acPrintPreview)->setVisible(false);
    PopupMenu->addSeparator();
    piDataExport = item(acDataExport);
    PopupMenu->addSeparator();
    item(acSortManager);
    item(acColManager);
    PopupMenu->addSeparator();
    item(acRefreshRecords);

    // Everything is brought up to date just before the menu opens, so the items show the state of
    // that moment. The list of actions is built at each opening, so acSelRowsCount is included
    // once AddSelRowsCount has made it and skipped as null until then. The point comes in viewport
    // coordinates, hence the mapping through the viewport.
    connect(ListGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenuPopup();
        TDBFCustomAction::UpdateAll();
        for (TDBGActions* action : {acSort, acVisible, acColManager, acDataExport, acSortManager, acSelRowsCount})
            if (action)
                action->UpdateTarget(ListGrid);
        PopupMenu->popup(ListGrid->viewport()->mapToGlobal(at));
    });
}

void TSimpleListHandbookForm::AddSelRowsCount()
{
    acSelRowsCount = new TDBGSelRowsCountAction(this);
    rz::pickers::AddGridActions(this, ListGrid, {acSelRowsCount});
    // Takes the item that follows the records count, which in the menu built here is a separator,
    // so the new item lands between the two. Past the end value() gives null, and insertAction
    // then appends.
    QAction* after = PopupMenu->actions().value(PopupMenu->actions().indexOf(piRecordsCount) + 1);
    PopupMenu->insertAction(after, rz::pickers::AddMenuItem(PopupMenu, acSelRowsCount));
}

TDBExtGridColumn* TSimpleListHandbookForm::AddColumn(int width, const QString& caption, const QString& fieldName,
                                                     const QString& hint, bool canBeHidden)
{
    return ListGrid->AddButtonColumn(fieldName, caption, hint, ScaleValue(width), canBeHidden);
}

// Each visible column counts one pixel more than its width: two visible columns of 100 and 50
// screen pixels give 101 + 51 = 152. For design pixels each width is unscaled before the pixel is
// added, so the extra pixel itself is not scaled.
int TSimpleListHandbookForm::GetColumnsWidth(bool inScreenPixels) const
{
    int sum = 0;
    const TDBExtGridColumns& columns = ListGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        if (!columns[i]->Visible())
            continue;
        const int width = columns[i]->Width();
        sum += (inScreenPixels ? width : UnscaleValue(width)) + 1;
    }
    return sum;
}

// ---- The window's own hooks -----------------------------------------------------------------------

void TSimpleListHandbookForm::DataAfterScroll(TIBQuery*) {}

void TSimpleListHandbookForm::GetBaseSQL(QString& text)
{
    text = QueryDescription.RecordStatement(GetCurrentRecordId());
}

// An override changes the field used to locate records and to read the current id. The grid's
// default record-id field is taken from QueryDescription.KeyField directly and does not follow it.
void TSimpleListHandbookForm::GetKeyFieldName(QString& text) { text = QueryDescription.KeyField; }
void TSimpleListHandbookForm::DefineColumns() {}
void TSimpleListHandbookForm::FormClosing() {}

// Must run after each change between an empty and a filled list; QueryData calls it on every path
// past its first check. A missing or closed query counts as empty.
void TSimpleListHandbookForm::UpdateRecordActions(TIBQuery* dataSet)
{
    const bool empty = !dataSet || !dataSet->Active() || dataSet->IsEmpty();
    // The supported set cannot tell whether the window offers duplication, since an empty list
    // takes the action out of it. The menu item's visibility, set once at creation, remembers
    // that, so the action returns with the first record only where it was offered.
    const bool duplicate = piDuplicateRecord->isVisible();
    if (empty) {
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
        if (duplicate)
            SupportedActions.Remove<TDBFDuplicateRecord>();
    } else {
        SupportedActions.Add(TDBActionGroup::RecordCommands);
        if (duplicate)
            SupportedActions.Add<TDBFDuplicateRecord>();
    }
    // Stands after the branches above so that it also takes away what a non-empty list has just
    // added.
    if (RecordsViewOnly)
        SupportedActions.Remove<TDBFAddRecord>()
            .Remove<TDBFEditRecord>()
            .Remove<TDBFDeleteRecord>()
            .Remove<TDBFDuplicateRecord>();
    // The set alone does not change the actions; each has to be told to look at it again.
    for (TDBFCustomAction* action : std::initializer_list<TDBFCustomAction*>{acAddRecord, acEditRecord, acDeleteRecord,
                                                                             acDuplicateRecord})
        action->Update();
}

// Goes through the virtual hook. If an override leaves the text empty, QueryData skips locating.
QString TSimpleListHandbookForm::keyFieldName()
{
    QString name;
    GetKeyFieldName(name);
    return name;
}

// ---- Hooks of the base form -------------------------------------------------------------------

QString TSimpleListHandbookForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                TFilterConditions conditions, TJoins, const QString& extraCondition)
{
    // The grid's columns and sorting are read at each call, so a changed layout or order takes
    // effect at the next rebuild. For a count the caller passes its own select list in Fields.
    TQueryRequest request;
    request.Fields = fields;
    request.OrderBy = orderBy;
    request.ExtraCondition = extraCondition;
    request.GridFields = ListGrid->GetQueryFields();
    request.GridOrderBy = ListGrid->GetOrderByClause();
    if (conditions == TFilterConditions::With)
        if (auto* filter = dynamic_cast<TDBSimpleHBFilter*>(Filters))
            request.FilterConditions = QueryDescription.FilterConditions(filter->SearchMask, filter->StateFlag);
    return QueryDescription.Statement(queryKind, request);
}

// Takes one of four ways: rebuild writes the statements again and reopens; no key opens a closed
// list and leaves an open one alone; a key with an open list and a row statement re-reads just the
// current row; a key with a closed list opens it.
void TSimpleListHandbookForm::QueryData(TDBFormFilter* filters, const Variant& key, QObject*, bool rebuild)
{
    if (!LocalDataModule || !LocalDataModule->Database() || !listQuery_)
        return;
    TIBQuery* query = listQuery_->Query();
    TIBTransaction* transaction = listQuery_->Transaction();
    // Painting stays off while the list closes and reopens. Only finish turns it on again, so
    // every way out from here has to pass through finish.
    ListGrid->setUpdatesEnabled(false);
    bool refreshed = false;

    // What follows the query runs also after a failed one, on the closed list.
    const auto finish = [&] {
        query->AfterScroll = [this](TIBQuery* dataSet) { DataAfterScroll(dataSet); };
        UpdateRecordActions(query);
        // A row refresh leaves the cursor where it is, so nothing is located then. Otherwise the
        // filters' key goes before the caller's: with 42 in the filters and 7 as key, the cursor
        // is sent to 42 and 7 is ignored. The filters' key is cleared once tried, found or not, so
        // the next query does not jump back to it.
        const QString keyField = keyFieldName();
        bool located = false;
        if (query->Active() && !query->IsEmpty() && !refreshed && !keyField.isEmpty()) {
            if (filters && !filters->Key.IsEmpty()) {
                located = query->Locate(keyField, filters->Key);
                filters->Key = Variant();
            } else if (!key.IsEmpty()) {
                located = query->Locate(keyField, key);
            }
        }
        DataAfterScroll(query);
        // The row found is the grid's current one too, or the grid takes the query back to its own.
        if (located)
            ListGrid->ShowCurrentRecord();
        else
            ListGrid->SyncCurrentRecord();
        ListGrid->setUpdatesEnabled(true);
        if (isVisible())
            ListGrid->setFocus();
    };

    try {
        if (rebuild) {
            // Ends the former read before the new one starts; skipped where the transaction
            // belongs to the caller.
            if (transaction->Active() && CommitTransactions)
                transaction->Commit();
            // In the multiple-selection modes the picked rows belong to the list about to be
            // closed, so they are dropped before it goes.
            if (ListGrid->selectionMode() == QAbstractItemView::ExtendedSelection
                || ListGrid->selectionMode() == QAbstractItemView::MultiSelection)
                ListGrid->clearSelection();
            query->Close();
            query->SetSQLText(
                BuildQueryText(QString(), TOrderBy::With, qkList, TFilterConditions::With, TJoins::All, QString()));
            // A non-empty text here is what lets a later call with a key refresh one row instead
            // of reading the whole list.
            query->RefreshSQL() = QStringList{BuildQueryText(QString(), TOrderBy::Without, qkRowRefresh,
                                                             TFilterConditions::With, TJoins::All, QString())};
            // Parameters belong to the statement just set and need their values before Open.
            SetQueryParams(query, qkList, Variant(), Variant());
            query->Open();
        } else if (key.IsEmpty()) {
            if (!query->Active())
                query->Open();
        } else if (!query->RefreshSQL().join(QString()).trimmed().isEmpty() && query->Active()) {
            query->Refresh();
            refreshed = true;
        } else if (!query->Active()) {
            query->Open();
        }
    } catch (const EIBError& error) {
        // An exception thrown inside a handler is not caught by the catch (...) beside it, so this
        // inner try is needed to run finish when closing, rolling back or reporting the error
        // throws in turn.
        try {
            query->Close();
            if (transaction->Active() && CommitTransactions)
                transaction->Rollback();
            ProcessDatabaseError(LocalDataModule, error, WindowCode, this, TDatabaseErrorRaiseProc(), isVisible());
        } catch (...) {
            finish();
            throw;
        }
    } catch (...) {
        // Errors of other kinds are not reported here: the window is made usable again and the
        // exception goes on to the caller.
        finish();
        throw;
    }
    // Reached after success and after a database error that was reported without throwing. It lies
    // outside the try, so an exception from finish does not start finish a second time.
    finish();
}

// Returns 0 for every case without a usable key: no query, a closed or empty list, an unknown key
// field or a null value.
std::int32_t TSimpleListHandbookForm::GetCurrentRecordId()
{
    if (!listQuery_)
        return 0;
    TIBQuery* query = listQuery_->Query();
    if (!query->Active() || query->IsEmpty())
        return 0;
    TField* field = query->FindField(keyFieldName());
    return field && !field->IsNull() ? field->AsInteger() : 0;
}

void TSimpleListHandbookForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    // The class is compared exactly, so only the records count is handled here and other actions
    // pass without effect.
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)))
        return;
    auto* report = dynamic_cast<TDBFCustomLocalReportAction*>(action);
    if (!ValidateFilters(Filters))
        return;
    // Counts with the same filter conditions and parameters as the list. The value is copied out
    // before the query closes, and the transaction is committed only after that.
    if (WorkQuery) {
        TIBQuery* query = WorkQuery->Query();
        query->Close();
        query->SetSQLText(
            BuildQueryText(kCountField, TOrderBy::Without, qkList, TFilterConditions::With, TJoins::All, QString()));
        SetQueryParams(query, qkList, Variant(), Variant());
        query->Open();
        const std::int64_t count = query->FieldByName(QStringLiteral("RESULT")).AsInt64();
        query->Close();
        if (report)
            report->FormatMessage({Variant::FromInt64(count)});
        if (CommitTransactions && WorkQuery->Transaction()->Active())
            WorkQuery->Transaction()->Commit();
    }
    // The action may be of another type, in which case the cast gave null and the count has
    // nowhere to be shown.
    if (report) {
        report->SetMessageReady(true);
        report->SetMessageOwner(this);
    }
}

// ---- Event handlers ----------------------------------------------------------------------------

void TSimpleListHandbookForm::ListGridDblClick(Qt::KeyboardModifiers modifiers)
{
    // Ctrl with a disabled other action does nothing; it does not fall back to editing.
    if (ShowOtherButton && (modifiers & Qt::ControlModifier)) {
        if (acOther->isEnabled())
            acOther->trigger();
        return;
    }
    // The enabled state may date from an earlier record, so it is worked out again before it is
    // trusted.
    acEditRecord->Update();
    if (acEditRecord->isEnabled())
        acEditRecord->trigger();
}

// Asked at each opening because a handler can be given to the grid at any time after the menu was
// built.
void TSimpleListHandbookForm::PopupMenuPopup() { piDataExport->setVisible(bool(ListGrid->OnDataExport)); }

bool TSimpleListHandbookForm::eventFilter(QObject* watched, QEvent* event)
{
    // ListGrid is null until buildWindow has set it, and the window may filter other objects too,
    // so both are checked first.
    if (ListGrid && watched == ListGrid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            RunUserAction(this, [&] { ListGridDblClick(mouse->modifiers()); });
            // The click is consumed, so the grid does not also act on it. Other buttons and other
            // events go on to the base form.
            return true;
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}
