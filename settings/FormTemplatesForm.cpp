/*
 * Shows the templates of one data window in a grid and lets the user apply, edit, delete or count
 * them. Two queries share the work: readQuery_ feeds the grid, while writeQuery_ counts and
 * changes rows, so the list keeps its place until it is reloaded. Each scroll of the list decides
 * from the current row whether edit and delete are offered. The constructor begins an action on
 * the owning window and DoClose ends it, unless a template was applied, which clears owningWindow_
 * first.
 */
#include "settings/FormTemplatesForm.h"

#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/ActionGroupsMenu.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/DetachLists.h"
#include "framework/grid/ListGrids.h"
#include "framework/forms/MainButtonsStrip.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/ResourceString.h"
#include "settings/FormTemplateSaver.h"
#include "settings/RecordActionsLog.h"
#include "settings/TemplateData.h"
#include "settings/TemplateEditorForm.h"
#include "settings/TemplateStrings.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowcodes.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const ResourceString _strTemplatesBox{"FormTemplates", "Перелік шаблонів"};
const ResourceString _strApplayCaption{"FormTemplates", "Застосувати"};
const ResourceString _strApplayHint{"FormTemplates", "Застосувати поточний шаблон"};
const ResourceString _strCloseCaption{"FormTemplates", "Зачинити"};
const ResourceString _strCloseHint{"FormTemplates", "Зачинити поточне вікно"};
const ResourceString _strTypeTitle{"FormTemplates", "Т"};
const ResourceString _strTypeHint{"FormTemplates", "Тип шаблона"};
const ResourceString _strNameTitle{"FormTemplates", "Назва"};
const ResourceString _strNameHint{"FormTemplates", "Назва шаблона"};
const ResourceString _strScreenTitle{"FormTemplates", "Робочій стіл"};
const ResourceString _strScreenHint{"FormTemplates", "Розміри робочого стола"};
const ResourceString _strOwnerTitle{"FormTemplates", "Власник"};
const ResourceString _strOwnerHint{"FormTemplates", "Власник шаблона"};

// Height of the buttons' row before scaling. The first layout and SetShowMainButtons both use it
// and have to agree.
constexpr int kMainButtonsHeight = 31;


// Runs what the user began with a button; a database error goes to the application's handling,
// any other is shown over the window.
template <class Work> void guarded(TDBExtForm* form, Work&& work)
{
    try {
        work();
    } catch (const EIBError& error) {
        ProcessDatabaseError(form->LocalDataModule, error, wcFormTemplates, form, {}, true);
    } catch (const Exception& error) {
        // An exception with an empty message ends the work without a message box.
        if (!error.Message().isEmpty())
            ShowMessageBox(form, error.Message(), MB_OK | MB_ICONERROR);
    }
}

} // namespace

// The parent is the main form when there is one, otherwise the control. A control that is not a
// TDBExtForm leaves owningWindow_ null: the list then shows the templates without a form code, and
// applying does nothing.
TFormTemplatesForm::TFormTemplatesForm(QWidget* control, TIBTransaction* transaction, TIBDatabase* database)
    : TDBExtForm(GetMainForm() ? GetMainForm() : control, true, database, transaction, -1, true, nullptr),
      owningWindow_(qobject_cast<TDBExtForm*>(control))
{
    setObjectName(QStringLiteral("FormTemplatesForm"));
    // Paired with EndAction in DoClose.
    if (owningWindow_)
        owningWindow_->BeginAction();
    setWindowTitle((control ? control->windowTitle() : QString()) + _strFormTemplateCaption);
    // Has to come before the queries are set up, because the grid they are attached to is made
    // here.
    buildWindow();
    SupportedActions.Add(TDBActionGroup::RecordList).Add<TDBFMainButtonsState>();
    // The list reads in a read-only transaction and changes go through the write one below. With
    // read_committed a reload sees a change only after the write transaction has committed, and
    // nowait makes a lock conflict fail at once instead of waiting.
    readQuery_ = LocalDataModule->AddQuery(true, false, 0);
    readQuery_->Transaction()->Params() = {QStringLiteral("read"), QStringLiteral("read_committed"),
                                           QStringLiteral("rec_version"), QStringLiteral("nowait")};
    readQuery_->Query()->AfterScroll = [this](TIBQuery*) { TemplatesAfterScroll(); };
    TemplatesGrid->SetDataSet(readQuery_->Query());
    writeQuery_ = LocalDataModule->AddQuery(false, false, 0);
    writeQuery_->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                            QStringLiteral("rec_version"), QStringLiteral("nowait")};
}

TFormTemplatesForm::~TFormTemplatesForm()
{
    DetachLists({readQuery_}, {TemplatesGrid});
}

void TFormTemplatesForm::buildWindow()
{
    resize(ScaleValue(460), ScaleValue(300));
    TemplatesBox = new QGroupBox(_strTemplatesBox, this);
    TemplatesGrid = new TDBExtGrid(TemplatesBox);
    TemplatesGrid->setObjectName(QStringLiteral("TemplatesGrid"));
    // Several of the fields listed next have no column of their own, yet editTemplate,
    // applyTemplate and TemplatesAfterScroll read them by name from the current row. Dropping one
    // from the list would break those reads.
    TemplatesGrid->RecordIdFieldName = QStringLiteral("FORM_TEMPLATE_ID");
    // CAN_CHANGE tells the list whether the user may edit or delete the row.
    TemplatesGrid->DefaultQueriedFields =
        QStringLiteral("SCREEN_WIDTH,SCREEN_HEIGHT,TEMPLATE_TYPE,TEMPLATE_ELEMENTS,OWNER_SYS_NAME,CAN_CHANGE");
    TemplatesGrid->DefaultSettingsPath = QStringLiteral("Grid");
    TemplatesGrid->DynamicQueryFields = true;
    TemplatesGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TDBExtGridColumn* type = TemplatesGrid->AddColumn(QStringLiteral("TEMPLATE_TYPE"), _strTypeTitle, QString(), 21);
    type->Title.Hint = _strTypeHint;
    type->Alignment = taCenter;
    // Keys and picked lines pair by position, so a stored 1 shows the second line of the resource.
    // A new type needs a key here and a line in both word lists.
    type->KeyList = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    type->PickList = _strFormTemplateTypePL.Lines();
    // The cell shows a letter; its hint names the type.
    type->OnDataHintShow = [](TDBExtGrid* grid, TDBExtGridColumn* column, int row, TDataHintParams& params,
                              bool& processed) {
        TIBQuery* query = grid->DataSet();
        TField* field = query ? query->FindField(column->FieldName) : nullptr;
        // The row may lie outside what has been fetched so far; processed then stays as it came.
        if (!field || row < 0 || row >= query->FetchedCount())
            return;
        const Variant value = query->RowValue(row, field->Index());
        const QStringList words = _strFormTemplateTypePLH.Lines();
        if (value.IsEmptyOrNull() || value.ToInt() < 0 || value.ToInt() >= words.size())
            return;
        params.HintStr = words.at(value.ToInt());
        processed = true;
    };
    TDBExtGridColumn* name = TemplatesGrid->AddColumn(QStringLiteral("FORM_TEMPLATE_NAME"), _strNameTitle, QStringLiteral("FORM_TEMPLATE_NAME"), 250);
    name->Title.Hint = _strNameHint;
    TDBExtGridColumn* screen = TemplatesGrid->AddColumn(QStringLiteral("SCREEN_SIZE"), _strScreenTitle, QStringLiteral("SCREEN_SIZE"), 90);
    screen->Title.Hint = _strScreenHint;
    screen->Alignment = taCenter;
    screen->SetVisible(false);
    TDBExtGridColumn* owner = TemplatesGrid->AddColumn(QStringLiteral("OWNER_NAME"), _strOwnerTitle, QStringLiteral("OWNER_NAME"), 130);
    owner->Title.Hint = _strOwnerHint;
    (new QVBoxLayout(TemplatesBox))->addWidget(TemplatesGrid);

    acApplayTemplate = CreateDialogAction(this, "acApplayTemplate", _strApplayCaption, _strApplayHint,
                                          QKeySequence(QStringLiteral("Ctrl+S")));
    // Stays disabled until QueryData finds at least one template.
    acApplayTemplate->setEnabled(false);
    acClose = CreateDialogAction(this, "acClose", _strCloseCaption, _strCloseHint, QKeySequence(Qt::Key_Escape));
    rz::pickers::NewWindowActions(this, acEditRecord, acDeleteRecord, acRecordActionsList, acRecordsCount,
                                  acRefreshRecords, acSaveSettings, acResetSettings, acMainButtonsState,
                                  acActivateDataGrid);
    rz::pickers::NewGridActions(this, TemplatesGrid, acSort, acVisible, acSelRowsCount, acColManager, acSortManager);
    // Exceptions are caught inside the slot, because Qt does not support them passing through its
    // event loop.
    connect(acApplayTemplate, &QAction::triggered, this, [this] { guarded(this, [this] { applyTemplate(); }); });
    connect(acClose, &QAction::triggered, this, &QWidget::close);
    // Goes through the action instead of calling editTemplate, so a double click does nothing
    // while edit is disabled.
    connect(TemplatesGrid, &QAbstractItemView::doubleClicked, this, [this] { acEditRecord->trigger(); });
    QMenu* menu = NewActionGroupsMenu(this, "TemplatesPopupMenu",
                                      {{acApplayTemplate, acEditRecord, acDeleteRecord},
                                       {acRecordActionsList},
                                       {acRecordsCount, acSelRowsCount},
                                       {acSortManager, acColManager},
                                       {acRefreshRecords}});
    PopUpGridMenu(this, TemplatesGrid, menu, {acColManager, acSortManager, acSelRowsCount}, {});

    ApplayButton = new QPushButton(this);
    EditButton = new QPushButton(this);
    DeleteButton = new QPushButton(this);
    CloseButton = new QPushButton(this);
    BindActionButton(ApplayButton, acApplayTemplate);
    BindActionButton(EditButton, acEditRecord);
    BindActionButton(DeleteButton, acDeleteRecord);
    BindActionButton(CloseButton, acClose);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {ApplayButton, EditButton, DeleteButton, CloseButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TemplatesBox);
    layout->addLayout(buttons);
    FitMainButtonsRow(buttons, layout, ScaleValue(kMainButtonsHeight));
}

void TFormTemplatesForm::DoCreate()
{
    // The first load; the empty key means no row is looked for.
    QueryData(Filters, Variant(), this, false);
}

// The list and the count both take their text from here, which keeps them on the same set of rows.
// The query kind, the conditions and the joins are ignored.
QString TFormTemplatesForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind, TFilterConditions, TJoins,
                                           const QString& extraCondition)
{
    QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM SYS_FORM_TEMPLATES_VIEW WHERE FORM_CODE");
    // Rows without a form code need IS NULL, as a comparison with null by "=" is not true for any
    // row.
    text += owningWindow_ ? QStringLiteral("=") + QuoteSearchText(owningWindow_->GetTemplatesName(), TSqlTrimMode::None)
                          : QStringLiteral(" IS NULL");
    // The brackets keep an OR inside the extra condition from undoing the form test: "A=1 OR B=2"
    // becomes "AND (A=1 OR B=2)".
    if (!extraCondition.trimmed().isEmpty())
        text += QStringLiteral(" AND (") + extraCondition + QStringLiteral(")");
    // The count asks for no order, since it returns a single row.
    if (orderBy == TOrderBy::With) {
        const QString order = TemplatesGrid->GetOrderByClause();
        if (!order.isEmpty())
            text += QStringLiteral(" ") + order;
    }
    return text;
}

void TFormTemplatesForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool)
{
    TemplatesGrid->clearSelection();
    TIBQuery* query = readQuery_->Query();
    // Ends the transaction of the previous load, so that a read transaction does not outlive one
    // filling of the list.
    if (readQuery_->Transaction()->Active())
        readQuery_->Transaction()->Commit();
    query->SetSQLText(BuildQueryText(TemplatesGrid->GetQueryFields(), TOrderBy::With, qkList, TFilterConditions::Without, TJoins::All, QString()));
    query->Open();
    const bool empty = query->IsEmpty();
    offerRecordActions(!empty);
    // Applying needs a row but not the right to change it, so it depends on emptiness alone and
    // CAN_CHANGE plays no part.
    acApplayTemplate->setEnabled(!empty);
    if (!empty) {
        // Returns to a given record after a reload; without a key the cursor stays where opening
        // put it.
        if (!key.IsEmptyOrNull())
            query->Locate(QStringLiteral("FORM_TEMPLATE_ID"), key);
        TemplatesGrid->SyncCurrentRecord();
        // A load made before the window is shown leaves the focus alone.
        if (isVisible())
            TemplatesGrid->setFocus();
    }
}

void TFormTemplatesForm::offerRecordActions(bool offered)
{
    // The whole group is added, but only edit and delete are taken away again. Other commands of
    // the group, once added, stay offered on rows the user may not change.
    if (offered)
        SupportedActions.Add(TDBActionGroup::RecordCommands);
    else
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
    TDBFCustomAction::UpdateAll();
}

void TFormTemplatesForm::TemplatesAfterScroll()
{
    TIBQuery* query = readQuery_->Query();
    // The emptiness test comes first, so CAN_CHANGE is read only when there is a row.
    offerRecordActions(!query->IsEmpty() && query->FieldByName(QStringLiteral("CAN_CHANGE")).AsInteger() == 1);
}

// While an action runs, its buttons do not start another one.
void TFormTemplatesForm::BeforeAction()
{
    EditButton->setEnabled(false);
    DeleteButton->setEnabled(false);
}

void TFormTemplatesForm::AfterAction()
{
    // The state comes from the actions and is not simply set to true, because the current row may
    // be one the user may not change.
    EditButton->setEnabled(acEditRecord->isEnabled());
    DeleteButton->setEnabled(acDeleteRecord->isEnabled());
}

void TFormTemplatesForm::SetShowMainButtons(bool show)
{
    // A repeated call with the same value must stop here, or the strip would be shown or hidden a
    // second time.
    if (show == MainButtonsShown)
        return;
    MainButtonsShown = show;
    ShowMainButtonsStrip(this, {ApplayButton, EditButton, DeleteButton, CloseButton}, show,
                         ScaleValue(kMainButtonsHeight));
    // Returning buttons take the state of edit and delete from the actions again.
    if (show)
        AfterAction();
}

QString TFormTemplatesForm::GetSettingsPath(bool forSaving)
{
    // The flag passed on is the reverse of forSaving: true when the settings are loaded.
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("FormTemplates"), !forSaving);
}

void TFormTemplatesForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)))
        return;
    // The class test above is what makes this downcast valid.
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    TIBQuery* query = writeQuery_->Query();
    // Counting through writeQuery_ leaves the grid's open query and its current row alone.
    query->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, qkList, TFilterConditions::Without, TJoins::All, QString()));
    query->Open();
    report->FormatMessage({Variant::FromInt64(query->FieldByName(QStringLiteral("RESULT")).AsInt64())});
    query->Close();
    // The count is only a read, but it too started a transaction, which ends here.
    writeQuery_->Transaction()->Commit();
    report->SetMessageReady(true);
    report->SetMessageOwner(this);
}

void TFormTemplatesForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // Deleting works on the selected rows, so the selection has to survive until deleteTemplates
    // reads it. The other commands work on the current row.
    if (actionClass != TDBActionClass(typeid(TDBFDeleteRecord)))
        TemplatesGrid->clearSelection();
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList))) {
        Variant id;
        if (!readQuery_->Query()->IsEmpty() && !TemplatesGrid->GetRecordId(id).IsEmptyOrNull())
            ShowRecordActionsLog(this, QStringLiteral("SYS_FORM_TEMPLATES"), id);
    } else if (actionClass == TDBActionClass(typeid(TDBFEditRecord)))
        editTemplate();
    else if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord)))
        deleteTemplates();
}

// Fills the template data from the current row, lets the editor change it and writes back the name
// and the type. An empty list or a cancelled editor changes nothing.
void TFormTemplatesForm::editTemplate()
{
    TIBQuery* query = readQuery_->Query();
    if (query->IsEmpty())
        return;
    TTemplateData data;
    data.Form = owningWindow_;
    TemplatesGrid->GetRecordId(data.Id);
    data.TemplateName = query->FieldByName(QStringLiteral("FORM_TEMPLATE_NAME")).AsString();
    // The mask is applied before narrowing to eight bits, so bits outside the known elements do
    // not reach the editor.
    data.Elements = std::uint8_t(query->FieldByName(QStringLiteral("TEMPLATE_ELEMENTS")).AsInteger() & TemplateElementsMask);
    data.TemplateType = query->FieldByName(QStringLiteral("TEMPLATE_TYPE")).AsInteger();
    data.OwnerSysName = query->FieldByName(QStringLiteral("OWNER_SYS_NAME")).AsString();
    data.ScreenWidth = query->FieldByName(QStringLiteral("SCREEN_WIDTH")).AsInteger();
    data.ScreenHeight = query->FieldByName(QStringLiteral("SCREEN_HEIGHT")).AsInteger();
    // Has to stand after the last field is filled and before the editor can change any of them.
    data.SaveOriginal();
    if (ShowTemplateEditor(&data, this, Database, nullptr) != 1)
        return;
    TIBQuery* write = writeQuery_->Query();
    // The elements and the screen size stay as stored: they describe the saved window state, which
    // an edit here does not record anew.
    write->SetSQLText(
        QStringLiteral("UPDATE SYS_FORM_TEMPLATES SET FORM_TEMPLATE_NAME=:NAME,TEMPLATE_TYPE=:TYPE WHERE FORM_TEMPLATE_ID=:ID"));
    write->ParamByName(QStringLiteral("NAME")).SetAsString(data.TemplateName);
    write->ParamByName(QStringLiteral("TYPE")).SetAsInteger(data.TemplateType);
    write->ParamByName(QStringLiteral("ID")).SetValue(data.Id);
    write->ExecSQL();
    writeQuery_->Transaction()->Commit();
    // Reloading after the commit matters, because the list's transaction sees committed changes
    // only.
    RefreshRecords(data.Id, this, false);
}

void TFormTemplatesForm::deleteTemplates()
{
    TIBQuery* query = readQuery_->Query();
    if (query->IsEmpty())
        return;
    // Chooses the wording of the question only; the ids come from the selection in either case.
    const bool several = TemplatesGrid->SeveralRowsChosen();
    // With confirmations turned off the deletion starts at once. When the question is asked, No is
    // the default button.
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(this, several ? _strFormTemplateMDC : _strFormTemplateDC,
                          MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    const QString chosen = TemplatesGrid->GetSelectedIds();
    if (chosen.isEmpty())
        return;
    // Only the templates the user may change go, each with its stored state.
    TIBQuery* write = writeQuery_->Query();
    // The right to change is tested here for each chosen row, because edit and delete are offered
    // by the current row alone. If 3, 5 and 8 are chosen and 5 may not be changed, the list
    // becomes 3 and 8. The DELETE below has no such test and relies on it.
    write->SetSQLText(QStringLiteral("SELECT FORM_TEMPLATE_ID FROM SYS_FORM_TEMPLATES_VIEW")
                      + MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("FORM_TEMPLATE_ID"), chosen)
                      + QStringLiteral(" AND CAN_CHANGE=1"));
    write->Open();
    QStringList deleted;
    for (; !write->Eof(); write->Next())
        deleted << write->FieldByName(QStringLiteral("FORM_TEMPLATE_ID")).AsString();
    // The same query object runs the DELETE next, so the ids are collected first and the cursor is
    // closed.
    write->Close();
    if (!deleted.isEmpty()) {
        write->SetSQLText(QStringLiteral("DELETE FROM SYS_FORM_TEMPLATES")
                          + MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("FORM_TEMPLATE_ID"), deleted.join(u',')));
        write->ExecSQL();
        // The stored states are removed before the commit, so an error among them leaves the
        // commit unreached.
        TFBRegistryController store(Database);
        const QString code = owningWindow_ ? owningWindow_->GetTemplatesName() : QString();
        // The path is built from the form code and the id, as TFormTemplateSaver builds it when
        // saving.
        for (const QString& id : deleted)
            store.DeleteKey(FormTemplateSettingsPath(code, Variant(id)));
    }
    // Also needed when nothing was deleted, since the SELECT alone started the transaction.
    writeQuery_->Transaction()->Commit();
    RefreshRecords(Variant(), this, false);
}

// Both questions come before anything changes, so refusing the first or cancelling the second
// leaves the window and the list as they were. After that the list hides, the window takes the
// stored state and the list closes.
void TFormTemplatesForm::applyTemplate()
{
    TIBQuery* query = readQuery_->Query();
    if (query->IsEmpty() || !owningWindow_)
        return;
    const int elements = query->FieldByName(QStringLiteral("TEMPLATE_ELEMENTS")).AsInteger();
    const int width = query->FieldByName(QStringLiteral("SCREEN_WIDTH")).AsInteger();
    const int height = query->FieldByName(QStringLiteral("SCREEN_HEIGHT")).AsInteger();
    // The screen matters only when the template holds a position or a size. One saved at 1920 by
    // 1080 asks on a 1280 by 1024 screen, because 1280 is below 1920, but not on 1920 by 1200.
    if ((elements & (sfPosition | sfSize)) && (CurrentScreenWidth() < width || CurrentScreenHeight() < height)
        && ShowMessageBox(this, _strFormTemplateCM2.toString().arg(width).arg(height),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    Variant id;
    TemplatesGrid->GetRecordId(id);
    // Yes saves the window's present state as a template first, No goes straight on, and any other
    // answer leaves the list open.
    switch (ShowMessageBox(this, _strFormTemplateCM3, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        owningWindow_->SaveSettingsAsTemplate();
        break;
    case IDNO:
        break;
    default:
        return;
    }
    hide();
    TDBExtForm* window = owningWindow_;
    window->repaint();
    {
        // The inner block ends the store and the wait cursor before the list closes.
        TFBRegistryController store(Database);
        TWaitCursor wait;
        store.OpenKey(FormTemplateSettingsPath(window->GetTemplatesName(), id), true);
        store.SetShowWaitCursor(false);
        window->ResetSettings(&store);
    }
    // The window opens again in the template's state: closing the list must not touch it.
    owningWindow_ = nullptr;
    close();
}

void TFormTemplatesForm::DoClose(TCloseAction&)
{
    // Null when a template was applied, when the window has been destroyed meanwhile, which
    // QPointer notices, or when the list was opened without a data window.
    if (owningWindow_)
        owningWindow_->EndAction();
}
