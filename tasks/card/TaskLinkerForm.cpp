/*
 * Runs a modal list of link candidates for one task and inserts a link for each row the user
 * chooses. Two queries from the data module share the work: one holds the candidate list, the
 * other runs the insert and the record count. QueryData fills the list, enables the commit action
 * only when there are rows and shows the current candidate's text, which then follows the cursor.
 * Commit makes the list the master source of the insert, so moving the list's cursor is what
 * changes the inserted values. Derived classes supply the insert statement, its own parameters,
 * and an optional list condition.
 */
#include "tasks/card/TaskLinkerForm.h"

#include "framework/forms/ActionGroupsMenu.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "tasks/card/TaskEditorForm.h"
#include "tasks/stages/ListPanes.h"
#include "tasks/stages/Taskdata.h"
#include "framework/forms/SplitterExtents.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kContext = "TaskLinkers";

const ResourceString _strCommit{kContext, "Сформувати"};

} // namespace

// The parts are kept by reference and read again by later queries and by the settings methods, so
// they must outlive the window. The task is kept as a plain pointer and never freed here.
TTaskLinkerForm::TTaskLinkerForm(QWidget* owner, TTaskData* task, TIBDatabase* database, TIBTransaction* transaction,
                                 const TTaskLinkerParts& parts)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), parts_(parts), task_(task)
{
    setObjectName(QString::fromLatin1(parts.ObjectName));
    setWindowTitle(*parts.Caption);
    resize(ScaleValue(640), ScaleValue(440));

    auto* layout = new QVBoxLayout(this);
    Splitter = new QSplitter(Qt::Vertical);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    rz::forms::KeepPanes(Splitter);

    ListBox = NewBoxedPane(ListPanel, parts.ListPanelName, *parts.ListBoxCaption);
    ListBox->setObjectName(QString::fromLatin1(parts.ListBoxName));
    // The resize rules: neither the list nor the content goes below its minimum.
    ListPanel->setMinimumHeight(ScaleValue(parts.ListMinHeight));
    Grid = new TDBExtGrid(ListBox);
    Grid->setObjectName(QString::fromLatin1(parts.GridName));
    Grid->DefaultSettingsPath = QString::fromLatin1(parts.GridName);
    // Several rows can be chosen at once; insertChosen turns each of them into one insert.
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox->layout()->addWidget(Grid);

    ContentBox = NewBoxedPane(ContentPanel, parts.ContentPanelName, *parts.ContentBoxCaption);
    ContentBox->setObjectName(QString::fromLatin1(parts.ContentBoxName));
    ContentPanel->setMinimumHeight(ScaleValue(parts.ContentMinHeight));
    ContentMemo = new TLazyMemo(ContentBox);
    ContentMemo->setObjectName(QString::fromLatin1(parts.ContentMemoName));
    ContentMemo->setReadOnly(true);
    ContentMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Entering the memo paints it as the application marks the active editor.
    ContentMemo->SetChangeFocusedBGColor(GetMarkActiveEditor());
    ContentMemo->SetFocusedBGColor(GetActiveEditorColor());
    ContentBox->layout()->addWidget(ContentMemo);
    Splitter->addWidget(ListPanel);
    Splitter->addWidget(ContentPanel);
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 0);
    // The content starts low; the list takes the rest.
    Splitter->setSizes({ScaleValue(300), ScaleValue(parts.ContentMinHeight)});
    MainPanel = NewMainPanel(this, {Splitter});
    layout->addWidget(MainPanel, 1);

    TakeCommitCancel(this, AddCommitCancel(this, layout));
    acCommit->setText(_strCommit);
    acCommit->setToolTip(*parts.CommitHint);
    // Nothing can be linked until a query has found rows; QueryData switches the action on and off
    // from then on.
    acCommit->setEnabled(false);
    OkButton->setText(_strCommit);
    connect(acCommit, &QAction::triggered, this, [this] { RunUserAction(this, [this] { Commit(); }); });
    // A double click goes through the action's enabled state, so on an empty or failed list it
    // does nothing.
    connect(Grid, &QAbstractItemView::doubleClicked, this, [this] {
        if (acCommit->isEnabled())
            acCommit->trigger();
    });

    // The menu built there contains acCommit, so this has to come after the commit and cancel
    // actions are taken over.
    buildActions();

    // A task of an incoming-documents journal shows that journal's picture, as the card does.
    if (const auto* images = GetApplicationSettings().FormSettings.ImageList;
        task_ && task_->FJournal.FType == 1 && images && images->size() > 56)
        setWindowIcon(images->at(56));
    // The size test guards the fixed index 56: a shorter image list leaves the window with its
    // default icon.
    SupportedActions.Add(TDBActionGroup::ListWindow);
    // Without a data module both queries stay null; QueryData, Commit and the records count then
    // return without doing anything.
    if (LocalDataModule) {
        list_ = LocalDataModule->AddQuery(true, true, 0);
        command_ = LocalDataModule->AddQuery(false, true, 0);
        Grid->SetDataSet(ListQuery());
        // Each move of the list's cursor refreshes the memo. The callback holds this window, which
        // is why the destructor removes it.
        ListQuery()->AfterScroll = [this](TIBQuery*) { showContent(); };
    }
}

void TTaskLinkerForm::buildActions()
{
    // The record's log is available only where the window supports it (the documents linker on a
    // non-empty list).
    rz::pickers::NewWindowActions(this, acSaveSettings, acResetSettings, acRecordsCount, acActivateDataGrid,
                                  acRefreshRecords, acRecordActionsList);
    rz::pickers::NewGridActions(this, Grid, acSort, acVisible, acSortManager, acColManager);
    acColManager->HelpContext = 1013;
    acSortManager->HelpContext = 1023;

    PopupMenu = NewActionGroupsMenu(this, "PopupMenu",
                                    {{acCommit}, {acRecordActionsList}, {acRecordsCount},
                                     {acSortManager, acColManager}, {acRefreshRecords}});
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The action states are brought up to date just before the menu appears, so it doesn't
        // offer an action whose condition has changed since.
        TDBFCustomAction::UpdateAll();
        PopupMenu->popup(Grid->viewport()->mapToGlobal(at));
    });
}

TTaskLinkerForm::~TTaskLinkerForm()
{
    // The queries were obtained from the data module, so every tie to this window is cut while its
    // widgets still exist: the scroll callback that uses the memo, the master source, and the
    // grid's data set. Otherwise a late scroll could reach a destroyed control.
    if (list_)
        ListQuery()->AfterScroll = nullptr;
    if (command_)
        command_->Query()->SetMasterSource(nullptr);
    Grid->SetDataSet(nullptr);
}

// QueryData takes its select list from the grid, so a derived class declares its columns before
// the first query runs.
void TTaskLinkerForm::DeclareColumns(std::span<const TTaskLinkerColumn> columns)
{
    for (const TTaskLinkerColumn& c : columns) {
        const QString field = QString::fromLatin1(c.Field);
        TDBExtGridColumn* column = Grid->AddColumn(field, QString::fromUtf8(c.Title), QString(), c.Width);
        column->Title.Hint = QString::fromUtf8(c.Hint);
        column->SetVisible(c.Shown);
        column->SetCanBeHide(c.CanBeHidden);
        // The format is chosen by the field name's ending alone: a field named TASKDATE would show
        // only its day, while one named TASKTIME would keep the default display.
        if (field.endsWith(QLatin1String("DATE")))
            column->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    }
}

TIBQuery* TTaskLinkerForm::ListQuery() const
{
    return list_ ? list_->Query() : nullptr;
}

QString TTaskLinkerForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind, TFilterConditions, TJoins,
                                        const QString&)
{
    // The same text serves the list and the count; only the field list and the ordering differ.
    // With COUNT(*) AS RESULT it gives SELECT COUNT(*) AS RESULT FROM, the procedure with its five
    // parameters, and the list's condition. That condition is appended as it is, so it must bring
    // its own leading blank. The query kind, filter, join and extra condition arguments have no
    // effect here.
    QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + QString::fromLatin1(parts_.Procedure)
                   + QStringLiteral("(:TASKID,:TASKDATE,:TASKTYPE,:TASKSUBTYPE,:TASKOFFICIALID)") + ListCondition();
    // The count asks for no ordering, so the grid's sort clause is added only for the list itself.
    if (orderBy == TOrderBy::With) {
        const QString order = Grid->GetOrderByClause();
        if (!order.isEmpty())
            text += QStringLiteral(" ") + order;
    }
    return text;
}

// Every query built by BuildQueryText needs these five values, and they are read from the task at
// that moment, so a repeated query follows the task's current state. A task must be given.
void TTaskLinkerForm::SetQueryParams(TIBQuery* query, TQueryKind, const Variant&, const Variant&)
{
    query->ParamByName(QStringLiteral("TASKID")).SetValue(task_->Id);
    query->ParamByName(QStringLiteral("TASKDATE")).SetAsDateTime(task_->FTaskDate);
    query->ParamByName(QStringLiteral("TASKTYPE")).SetAsInteger(int(task_->GetTaskType()));
    query->ParamByName(QStringLiteral("TASKSUBTYPE")).SetAsInteger(task_->GetControlKind());
    query->ParamByName(QStringLiteral("TASKOFFICIALID")).SetValue(task_->FManager.Key);
}

void TTaskLinkerForm::setListControlsEnabled(bool enabled)
{
    Grid->setUpdatesEnabled(enabled);
    ContentMemo->setUpdatesEnabled(enabled);
}

// A failed write is reported under a code derived from the card's window code, a failed read under
// the window code itself.
void TTaskLinkerForm::reportDatabaseError(const EIBError& error, bool write)
{
    ProcessDatabaseError(LocalDataModule, error, write ? WriteOperationCode(TaskEditorWindowCode) : TaskEditorWindowCode,
                         this, {}, true);
}

void TTaskLinkerForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    TIBQuery* list = ListQuery();
    if (!list)
        return;
    // The selection holds row positions of the old result. Kept over a new query, the same
    // positions could stand for other candidates, and insertChosen would link those.
    Grid->clearSelection();
    setListControlsEnabled(false);
    try {
        list->Close();
        list->SetSQLText(BuildQueryText(Grid->GetQueryFields(), TOrderBy::With, TQueryKind::FromCode(0),
                                        TFilterConditions::With, TJoins::All, QString()));
        SetQueryParams(list, TQueryKind::FromCode(0), Variant(), Variant());
        list->Open();
    } catch (const EIBError& e) {
        // Painting is switched back on before the error is shown, and commit is disabled because
        // there is no open list to choose from.
        setListControlsEnabled(true);
        acCommit->setEnabled(false);
        reportDatabaseError(e);
        return;
    }
    Grid->SyncCurrentRecord();
    // The list takes the focus, also from the first query made before the window shows: the
    // window then opens on its list, not on the read-only content below it.
    Grid->setFocus();
    setListControlsEnabled(true);
    acCommit->setEnabled(!list->IsEmpty());
    showContent();
    // The hook runs last, when the list is open, the commit action is set and the content is
    // shown, so an override can adjust any of them. It is not reached after a failed query.
    ListQueried();
}

void TTaskLinkerForm::showContent()
{
    TIBQuery* list = ListQuery();
    const QString field = QString::fromLatin1(parts_.ContentField);
    // An empty list, or a result without the content field, clears the memo so that no text of an
    // earlier candidate remains.
    ContentMemo->setPlainText(HasRows(list) && list->FindField(field)
                                  ? VarToStr(list->FieldByName(field).Value())
                                  : QString());
}

// The insert must be prepared, with the list as its master source, before this is called: each
// ExecSQL takes its values from the row the list stands on. Database errors pass through to
// Commit, which also turns painting back on if a loop was cut short.
void TTaskLinkerForm::insertChosen(TIBQuery& insert)
{
    TIBQuery* list = ListQuery();
    const TGridSelectionType selection = Grid->SelectionType();
    // Bookmark selection with no rows in it falls through to the last branch, so the current row
    // is linked.
    if (selection == gstRecordBookmarks && !Grid->SelectedRows().isEmpty()) {
        const QList<int> rows = Grid->SelectedRows();
        setListControlsEnabled(false);
        for (int row : rows) {
            // Grid rows count from 0 and record numbers from 1: selected rows 0 and 3 move the
            // list to records 1 and 4 and give two inserts.
            list->SetRecNo(row + 1);
            insert.ExecSQL();
        }
        setListControlsEnabled(true);
    } else if (selection == gstAll) {
        setListControlsEnabled(false);
        for (list->First(); !list->Eof(); list->Next())
            insert.ExecSQL();
        setListControlsEnabled(true);
    } else {
        insert.ExecSQL();
    }
}

void TTaskLinkerForm::Commit()
{
    TIBQuery* list = ListQuery();
    if (!command_ || !HasRows(list))
        return;
    const QString savepoint = QString::fromLatin1(SavepointName);
    try {
        // The savepoint lies inside the transaction the card handed over, so undoing this commit
        // leaves the card's earlier writes in place. If it can't be set, nothing has been written
        // yet and the window simply stays open.
        command_->StartTransaction(savepoint, false);
    } catch (const EIBError& e) {
        reportDatabaseError(e);
        return;
    }
    TIBQuery& insert = *command_->Query();
    try {
        insert.Close();
        insert.SetMasterSource(list);
        insert.SetSQLText(InsertSQL());
        insert.Prepare();
        // These parameters are set once for the whole run, after the statement is prepared;
        // between rows only the values from the list change.
        SetInsertParams(insert);
        insertChosen(insert);
        command_->Commit(savepoint, false);
    } catch (const EIBError& e) {
        // None of this commit's rows stays; the user may choose again.
        try {
            // An error of the rollback itself is swallowed so that the user is told the one that
            // stopped the insert.
            command_->Rollback(savepoint, false);
        } catch (const EIBError&) {
        }
        // The command query is shared with the records count, so the list must not remain its
        // master source after a commit, whether it failed or succeeded.
        insert.SetMasterSource(nullptr);
        setListControlsEnabled(true);
        reportDatabaseError(e, true);
        return;
    }
    insert.SetMasterSource(nullptr);
    // The result is set before close, so the closing code and the caller already see an accepted
    // window.
    ExecResult = 1;
    close();
}

void TTaskLinkerForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    // Only the records count is handled here. It runs on the command query, so the open list keeps
    // its cursor and selection.
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !command_)
        return;
    TIBQuery& q = *command_->Query();
    int count = 0;
    try {
        q.Close();
        q.SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, TQueryKind::FromCode(0),
                                    TFilterConditions::With, TJoins::All, QString()));
        SetQueryParams(&q, TQueryKind::FromCode(0), Variant(), Variant());
        q.Open();
        count = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("RESULT")).Value().ToInt();
        q.Close();
    } catch (const EIBError& e) {
        q.Close();
        reportDatabaseError(e);
        return;
    }
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    // The message is marked ready only after a successful count; after a database error the method
    // has already returned.
    report->FormatMessage({count});
    report->SetMessageOwner(this);
    report->SetMessageReady(true);
}

QString TTaskLinkerForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QString::fromLatin1(parts_.SettingsKey), !forSaving);
}

void TTaskLinkerForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    // This follows the base call so that the settings just taken over can't turn the automatic
    // query off.
    Settings.AutoDataQuery = true;
    // The window is placed anew each time; its filters are none.
    SaveFlags &= std::uint8_t(~(sfPosition | sfMainFilters));
}

void TTaskLinkerForm::LoadSettings(TBaseRegistryController* store)
{
    TDBExtForm::LoadSettings(store);
    if (!store || !(SaveFlags & sfSize))
        return;
    const QString key = QString::fromLatin1(parts_.ContentHeightKey);
    std::int32_t value = 0;
    // A missing, unreadable, zero or negative height leaves the sizes set by the constructor.
    if (store->ValueExists(key) && store->ReadIntegerDef(key, value, 0) && value > 0) {
        // The stored height is in unscaled units and is raised to the panel's minimum if it is
        // smaller. With a total height of 440, a content height of 150 and a lower list minimum,
        // the list gets 290. The form's height stands in when the splitter has not been laid out
        // yet and is still smaller.
        const int content = std::max(ScaleValue(value), ContentPanel->minimumHeight());
        const int total = std::max(Splitter->height(), height());
        Splitter->setSizes({std::max(total - content, ListPanel->minimumHeight()), content});
    }
}

void TTaskLinkerForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    TDBExtForm::SaveSettings(flags, store);
    if (!store || flags == 0 || !(flags & sfSize))
        return;
    // The height is stored unscaled, so that LoadSettings can scale it again for the display in
    // use: at a scale of 150 percent, 180 pixels are stored as 120.
    store->WriteInteger(QString::fromLatin1(parts_.ContentHeightKey), UnscaleValue(ContentPanel->height()));
}
