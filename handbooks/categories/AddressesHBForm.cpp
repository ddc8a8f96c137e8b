/*
 * Shows the addresses in a filtered, sortable grid and lets the user add, duplicate, edit, delete,
 * count and print them. The filter controls feed one TAddressesFilter, from which BuildQueryText
 * makes the statement that QueryData runs on listQuery_. Changes go through workQuery_, whose
 * separate write transaction can hold record locks while the editor is open. Each change ends that
 * transaction first and then reloads the list. Without a database both queries stay null, and the
 * loading and changing methods return early.
 */
#include "handbooks/categories/AddressesHBForm.h"

#include "filters/CategoryItemsHandbook.h"
#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/forms/EntryControls.h"
#include "framework/forms/MainButtonsStrip.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/ListGrids.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/categories/AddressesStatements.h"
#include "handbooks/categories/Hcsr.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "reports/engine/Reportsengine.h"
#include "settings/RecordActionsLog.h"
#include "shell/Asr.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Handbookrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kSettingsName = QStringLiteral("AddressesHB");
constexpr int kHelpContext = 43;
// The height the record buttons' strip takes from the window, in design pixels.
constexpr int kMainButtonsHeight = 36;
constexpr int kRecordActionErrorCode = 0x1F014;
constexpr int kReadErrorCode = 0xF013;
constexpr int kUnitsCategoryKind = 4;
constexpr std::uint32_t kExportMask = 0x77FF;

// Transaction parameters shared by the list and the print queries. With read_committed and
// rec_version a reader gets the last committed version of a row that somebody else is changing,
// and nowait means it does not wait for that change to end.
QStringList readParams()
{
    return {QStringLiteral("read"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
            QStringLiteral("nowait")};
}

Variant fieldValue(TIBQuery* q, const char* name)
{
    return q->FieldByName(QString::fromLatin1(name)).Value();
}

QString fieldText(TIBQuery* q, const char* name)
{
    // A database NULL becomes an empty string here, so text fields of the record can be filled
    // without a test of their own.
    const Variant v = fieldValue(q, name);
    return v.IsEmptyOrNull() ? QString() : v.ToString();
}

void bindId(TIBQuery* q, const char* name, const Variant& key)
{
    // An absent key must reach the database as NULL and not as id 0. An address without a parent,
    // for example, has its PARENT parameter cleared, while a parent with key 15 is bound as the
    // integer 15.
    if (key.IsEmptyOrNull())
        q->ParamByName(QString::fromLatin1(name)).Clear();
    else
        q->ParamByName(QString::fromLatin1(name)).SetAsInteger(VarToId(key));
}

} // namespace

// The order matters: the filter must exist before its fields are handed out, and buildWindow must
// have created the look-up edits and the grid before they are connected to the filter and the list
// query.
TAddressesHBForm::TAddressesHBForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                   TDBFormFilter* openParams)
    : TRecordsHandbookForm(owner, database, transaction, 23, modal, openParams)
{
    setObjectName(QStringLiteral("AddressesHBForm"));
    setWindowTitle(Hcsr::_strAddressesHBCaption);
    HelpContext = kHelpContext;
    auto* filter = new TAddressesFilter(LocalDataModule, Settings.StoreKind != 0);
    Filters = filter;
    buildWindow();
    buildActions();
    // Each look-up edit works on a field inside the filter itself, so a picked value needs no
    // copying. The plain AddressEdit has no such link, which is why ValidateFilters and
    // ApplyFilters move its text by hand.
    AdminUnitEdit->SetData(&filter->AdminUnit);
    AddressTypeEdit->SetData(&filter->AddressType);
    ParentAddressEdit->SetData(&filter->ParentAddress);

    if (LocalDataModule && LocalDataModule->Database()) {
        listQuery_ = LocalDataModule->AddQuery(true, false, 0);
        listQuery_->Transaction()->Params() = readParams();
        AddressesGrid->SetDataSet(listQuery_->Query());
        // The work query gets a transaction of its own, so committing or rolling back a change
        // does not end the one that reads the list. With nowait, a row locked by another user
        // raises an error at once instead of blocking the window.
        workQuery_ = LocalDataModule->AddQuery(false, false, 0);
        workQuery_->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                               QStringLiteral("rec_version"), QStringLiteral("nowait")};
    }
    SupportHandbookActions();
    SupportedActions.Add<TDBFSaveSettingsAsTemplate>();
}

TAddressesHBForm::~TAddressesHBForm()
{
    // The child widgets live longer than this body, because QWidget deletes its children in its
    // own destructor. They are detached from the filter fields and the data set first, so that
    // they keep no pointers to objects that may go before them.
    AdminUnitEdit->SetData(nullptr);
    AddressTypeEdit->SetData(nullptr);
    ParentAddressEdit->SetData(nullptr);
    if (listQuery_)
        AddressesGrid->SetDataSet(nullptr);
}

TAddressesFilter* TAddressesHBForm::AddressesFilter() const
{
    // The cast is unchecked and relies on the constructor having stored a TAddressesFilter in
    // Filters. Code that puts another filter type there would break each caller of this method.
    return static_cast<TAddressesFilter*>(Filters);
}

// ---- Building ---------------------------------------------------------------------------------

void TAddressesHBForm::buildWindow()
{
    setMinimumSize(ScaleValue(480), ScaleValue(300));
    resize(ScaleValue(640), ScaleValue(460));

    FilterBox = new QGroupBox(Hcsr::_strFilterBox, this);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    auto* filterLayout = new QGridLayout(FilterBox);
    const auto lookUp = [this](const char* name) {
        auto* edit = new TLookUpEdit(FilterBox);
        edit->setObjectName(QString::fromLatin1(name));
        edit->SetDefaultText(QStringLiteral("%"));
        return edit;
    };
    AddressEdit = new TLazyEdit(FilterBox);
    AddressEdit->setObjectName(QStringLiteral("AddressEdit"));
    AddressEdit->setText(QStringLiteral("%"));
    AdminUnitEdit = lookUp("AdminUnitEdit");
    AddressTypeEdit = lookUp("AddressTypeEdit");
    ParentAddressEdit = lookUp("ParentAddressEdit");
    FindButton = new QToolButton(FilterBox);
    FindButton->setObjectName(QStringLiteral("FindButton"));
    ClearFilterButton = new QToolButton(FilterBox);
    ClearFilterButton->setObjectName(QStringLiteral("ClearFilterButton"));
    const auto label = [this](const ResourceString& text, QWidget* buddy) {
        return BuddyLabel(FilterBox, text, buddy);
    };
    filterLayout->addWidget(label(Hcsr::_strNameLabel, AddressEdit), 0, 0);
    filterLayout->addWidget(AddressEdit, 0, 1);
    filterLayout->addWidget(label(Hcsr::_strTypeLabel, AddressTypeEdit), 0, 2);
    filterLayout->addWidget(AddressTypeEdit, 0, 3);
    filterLayout->addWidget(FindButton, 0, 4);
    filterLayout->addWidget(label(Hcsr::_strAdminUnitLabel, AdminUnitEdit), 1, 0);
    filterLayout->addWidget(AdminUnitEdit, 1, 1);
    filterLayout->addWidget(label(Hcsr::_strParentLabel, ParentAddressEdit), 1, 2);
    filterLayout->addWidget(ParentAddressEdit, 1, 3);
    filterLayout->addWidget(ClearFilterButton, 1, 4);
    filterLayout->setColumnStretch(1, 1);
    filterLayout->setColumnStretch(3, 1);
    // Tab runs down the left column and then down the right one: name, administrative unit, type,
    // parent.
    ChainTabOrder({AddressEdit, AdminUnitEdit, AddressTypeEdit, ParentAddressEdit});

    // Each handler creates a fresh look-up list and hands it over through the unique_ptr, so the
    // list belongs to whoever raised the event and not to the form.
    AdminUnitEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& l) {
        l = std::make_unique<TAdminUnitsLookUp>(this, Database, edit);
    };
    AddressTypeEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& l) {
        l = std::make_unique<TAddressTypesLookUp>(this, Database, edit);
    };
    ParentAddressEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& l) {
        l = std::make_unique<TAddressesLookUp>(this, Database, edit);
    };
    AddressTypeEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        TDBFormFilter params(nullptr, false);
        // The key is read when the handler runs, not when the window is built, so the handbook of
        // types receives the type chosen at that moment.
        params.Key = AddressesFilter()->AddressType.Key;
        OpenWindowByCode(wcAddressTypes, this, true, &params, nullptr, nullptr, false);
    };
    // The administrative units are kept in the handbook of data by categories.
    AdminUnitEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        OpenCategoryItemsHandbook(this, kUnitsCategoryKind, AddressesFilter()->AdminUnit.Key);
    };

    ListBox = new QGroupBox(Hcsr::_strListBox, this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    AddressesGrid = NewListGrid(ListBox, "AddressesGrid", "RoradozuroGrid", "ADDRESS_ID", QStringLiteral("A.ADDRESS_ID"));
    // The first name is the field the grid shows, the second the qualified expression meant for
    // the SELECT list. Any new column therefore has to exist in the list statement under the alias
    // A.
    const auto column = [this](const char* field, const char* queried, const ResourceString& title,
                               const ResourceString& hint, int width, bool canBeHidden, int sortIndex) {
        TDBExtGridColumn* c = AddressesGrid->AddColumn(QString::fromLatin1(field), title, QString::fromLatin1(queried),
                                                       width);
        c->Title.Hint = hint;
        c->SetCanBeHide(canBeHidden);
        c->SetMgrSortIndex(sortIndex);
        return c;
    };
    // The full name is the one column that cannot be hidden, so the grid keeps at least one
    // column. The short name in the next call starts out hidden but can be switched on.
    column("ADDRESS", "A.ADDRESS", Hcsr::_strFullNameTitle, Hcsr::_strFullNameHint, 284, false, 1);
    column("ADDRESS_NAME", "A.ADDRESS_NAME", Hcsr::_strNameTitle, Hcsr::_strNameHint, 160, true, 2)->SetVisible(false);
    column("ADMIN_UNIT_NAME", "A.ADMIN_UNIT_NAME", Hcsr::_strAdminUnitTitle, Hcsr::_strAdminUnitHint, 140, true, 3);
    column("COMMENT", "A.COMMENT", Hcsr::_strCommentTitle, Hcsr::_strCommentTitle, 156, true, 4);
    (new QVBoxLayout(ListBox))->addWidget(AddressesGrid);

    AddButton = RecordButton("AddButton");
    DuplicateButton = RecordButton("DuplicateButton");
    EditButton = RecordButton("EditButton");
    DeleteButton = RecordButton("DeleteButton");
    CloseButton = RecordButton("CloseButton");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {AddButton, DuplicateButton, EditButton, DeleteButton})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FilterBox);
    layout->addWidget(ListBox, 1);
    layout->addLayout(buttons);
    // The height given here has to match the one used by SetShowMainButtons, because hiding the
    // strip later takes the same amount from the window.
    FitMainButtonsRow(buttons, layout, ScaleValue(kMainButtonsHeight));
}

// The record and grid actions have to be created before the menu is put together, since the menu
// takes them by pointer. AfterAction comes after them too, because it gives the buttons back to
// their actions.
void TAddressesHBForm::buildActions()
{
    acClose = CreateDialogAction(this, "acClose", Hcsr::_strCloseCaption, Hcsr::_strCloseHint,
                                 QKeySequence(Qt::Key_Escape));
    connect(acClose, &QAction::triggered, this, &QWidget::close);
    CreateHandbookActions();
    CreateGridActions(AddressesGrid);
    acDataExport = CreateDialogAction(this, "acDataExport", Hcsr::_strDataExport, Hcsr::_strDataExportHint,
                                      QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E));
    connect(acDataExport, &QAction::triggered, this, [this] { ShowFormGridDataExport(this, AddressesGrid); });
    // The addresses export only while the data export has its dialog.
    acDataExport->setEnabled(IsDataExportSettingsRegistered());

    BindActionButton(CloseButton, acClose);
    AfterAction();

    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("AddressesPopupMenu"));
    menu->addActions({acAddRecord, acDuplicateRecord, acEditRecord, acDeleteRecord});
    menu->addSeparator();
    menu->addAction(acRecordActionsList);
    menu->addSeparator();
    menu->addActions({acRecordsCount, acSelRowsCount});
    menu->addSeparator();
    menu->addActions({acPrint, acPrintPreview});
    menu->addSeparator();
    menu->addAction(acDataExport);
    menu->addSeparator();
    menu->addActions({acSortManager, acColManager});
    menu->addSeparator();
    menu->addAction(acRefreshRecords);
    PopUpGridMenu(this, AddressesGrid, menu, {acColManager, acSortManager, acSelRowsCount}, {});
    // Action states are refreshed as part of the double click, so that acEditRecord is judged by
    // the present state of the list. After a load that found no rows, editing is no longer
    // supported.
    TriggerOnDoubleClick(AddressesGrid, acEditRecord, [] { TDBFCustomAction::UpdateAll(); });
}

// ---- Filters and the list ----------------------------------------------------------------------

bool TAddressesHBForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    // AssignFilterParams gets the first try with the address filter type. The general rule of
    // TDBExtForm runs only when that one reports that it did not take the parameters.
    return AssignFilterParams<TAddressesFilter>(params, filters) || TDBExtForm::ApplyParamsToFilters(params, filters);
}

// Only the address text has to be fetched, without surrounding spaces, because the look-up edits
// write into the filter themselves. The result is always true: no entry is refused here. A filter
// of another type is left untouched.
bool TAddressesHBForm::ValidateFilters(TDBFormFilter* filters)
{
    if (auto* filter = dynamic_cast<TAddressesFilter*>(filters))
        filter->Address = AddressEdit->text().trimmed();
    return true;
}

// The reverse of ValidateFilters. The look-up edits already point at their filter fields and only
// need to redraw their text.
void TAddressesHBForm::ApplyFilters(TDBFormFilter* filters)
{
    if (auto* filter = dynamic_cast<TAddressesFilter*>(filters)) {
        AddressEdit->setText(filter->Address);
        AdminUnitEdit->UpdateText();
        AddressTypeEdit->UpdateText();
        ParentAddressEdit->UpdateText();
    }
}

QString TAddressesHBForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind, TFilterConditions, TJoins,
                                         const QString&)
{
    const TApplicationSettings& settings = GetApplicationSettings();
    // An empty field list stands for the columns of the grid, and any other list is used as it is.
    // Counting passes COUNT(*) AS RESULT without an order, so it runs under the same filter as the
    // list and its number agrees with the rows the list would show. The conditions always come
    // from the form's own filter.
    return rz::handbooks::AddressesListText(*AddressesFilter(), fields.isEmpty() ? AddressesGrid->GetQueryFields() : fields,
                                            orderBy == TOrderBy::With ? AddressesGrid->GetOrderByClause() : QString(),
                                            settings.MultiSearchLeftDelimiter, settings.MultiSearchRightDelimiter);
}

// Reloads the list and then puts the cursor on a wanted record. Painting is off in between, so
// finish has to run on both the normal and the failing path, or the grid would stay frozen.
void TAddressesHBForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool)
{
    if (!listQuery_)
        return;
    TIBQuery* query = listQuery_->Query();
    AddressesGrid->clearSelection();
    AddressesGrid->setUpdatesEnabled(false);
    const auto finish = [this] {
        AddressesGrid->SyncCurrentRecord();
        AddressesGrid->setUpdatesEnabled(true);
    };
    try {
        query->Close();
        // The previous read transaction is ended before the statement is replaced, so it does not
        // stay open from one reload to the next.
        if (listQuery_->Transaction()->Active())
            listQuery_->Transaction()->Commit();
        query->SetSQLText(BuildQueryText(AddressesGrid->GetQueryFields(), TOrderBy::With, qkList, TFilterConditions::With,
                                         TJoins::All, QString()));
        query->Open();
        // With no rows there is nothing to edit, delete or duplicate, so these actions are
        // withdrawn, while adding stays possible. The other branch gives them back once a later
        // load finds rows.
        if (query->IsEmpty())
            SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>().Remove<TDBFDuplicateRecord>();
        else {
            SupportedActions.Add(TDBActionGroup::RecordCommands).Add<TDBFDuplicateRecord>();
            TDBFormFilter* filter = Filters;
            // A key left in the filter wins over the key argument and is used once: it is cleared
            // so that the next reload does not jump back to the same record. If the filter holds
            // key 7 and the argument is 9, this load looks for 7 and ignores 9.
            if (!filter->Key.IsEmpty()) {
                query->Locate(QStringLiteral("ADDRESS_ID"), filter->Key);
                filter->Key = Variant();
            } else if (!key.IsEmpty()) {
                query->Locate(QStringLiteral("ADDRESS_ID"), key);
            }
            // A hidden window takes no focus, so the grid is focused only when the form is already
            // on screen.
            if (isVisible())
                AddressesGrid->setFocus();
        }
    } catch (...) {
        finish();
        // The error goes on to the caller; this handler only restores the grid.
        throw;
    }
    finish();
}

void TAddressesHBForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (CountRequested(actionClass))
        CountRecords(action,
                     BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, qkList,
                                    TFilterConditions::With, TJoins::All, QString()),
                     kReadErrorCode);
}

// ---- Buttons -----------------------------------------------------------------------------------

void TAddressesHBForm::BeforeAction()
{
    // Counterpart of AfterAction: the buttons are let go before an action and taken back after it.
    // A change to the set of buttons has to be made in both methods.
    ReleaseActionButtons(FindButton, ClearFilterButton, DuplicateButton);
}

void TAddressesHBForm::AfterAction()
{
    TakeActionButtonsBack(FindButton, ClearFilterButton, MainButtonsShown, DuplicateButton);
}

void TAddressesHBForm::SetShowMainButtons(bool show)
{
    // A repeated call with the same value must do nothing, since the window height would otherwise
    // be adjusted a second time for a strip that is already shown or hidden.
    if (show == MainButtonsShown)
        return;
    MainButtonsShown = show;
    ShowMainButtonsStrip(this, {AddButton, DuplicateButton, EditButton, DeleteButton, CloseButton}, show,
                         ScaleValue(kMainButtonsHeight));
    // Buttons that become visible again are bound anew, because AfterAction depends on
    // MainButtonsShown, which was false until now.
    if (show)
        AfterAction();
}

QString TAddressesHBForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
}

// ---- Record actions ----------------------------------------------------------------------------

bool TAddressesHBForm::severalPicked() const
{
    // True only for two or more individually picked rows. One picked row counts as a single
    // record, and a selection of the kind gstAll gives false, so deleteRecords tests for that kind
    // itself.
    return AddressesGrid->SelectionType() == gstRecordBookmarks && AddressesGrid->SelectedRows().size() > 1;
}

QString TAddressesHBForm::selectedIds()
{
    return IntegerListText(AddressesGrid->GetSelectedIds());
}

QString TAddressesHBForm::currentIdText()
{
    Variant id;
    AddressesGrid->GetRecordId(id);
    // An empty text means there is no current record; editRecord relies on this to stop early.
    return id.IsEmptyOrNull() ? QString() : QString::number(id.ToInt64());
}

// Runs the lock statement in the work transaction and leaves that transaction open on success,
// because the locks last only as long as it does. The caller must therefore end it with commitWork
// or rollbackWork. One returned row is enough for success, also for a batch. If none comes back,
// the transaction is rolled back, the user is told and the list is reloaded.
bool TAddressesHBForm::lockIds(const QString& ids)
{
    const QString text = rz::handbooks::AddressesLockText(ids);
    if (text.isEmpty() || !workQuery_)
        return false;
    TIBQuery* q = workQuery_->Query();
    q->Close();
    q->SetSQLText(text);
    q->Open();
    const bool locked = !q->IsEmpty();
    q->Close();
    if (!locked) {
        rollbackWork();
        ShowMessageBox(this, Asr::_msgRecordNotExists, MB_OK | MB_ICONWARNING);
        RefreshRecords(Variant(), nullptr, false);
    }
    return locked;
}

bool TAddressesHBForm::LockSelectedRecords()
{
    return lockIds(severalPicked() ? selectedIds() : currentIdText());
}

void TAddressesHBForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    const bool edit = actionClass == TDBActionClass(typeid(TDBFEditRecord));
    const bool remove = actionClass == TDBActionClass(typeid(TDBFDeleteRecord));
    // Only editing and deleting work on several rows. For the other actions the selection is
    // dropped, so they deal with the current record alone.
    if (!edit && !remove)
        AddressesGrid->clearSelection();
    if (!workQuery_)
        return;
    try {
        if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList))) {
            Variant id;
            AddressesGrid->GetRecordId(id);
            ShowRecordActionsLog(this, QStringLiteral("ADDRESSES"), id);
        } else if (remove) {
            deleteRecords();
        } else if (actionClass == TDBActionClass(typeid(TDBFAddRecord))) {
            TAddressData data;
            if (GetApplicationSettings().EditorsSettings.DataAutoComplite) {
                // This call brings the typed address text into the filter before the filter is
                // read. The new record then starts with the unit, type and parent the user is
                // filtering by.
                if (!ValidateFilters(Filters))
                    return;
                const TAddressesFilter& f = *AddressesFilter();
                data.ADMIN_UNIT_ID.Assign(f.AdminUnit);
                data.ADDRESS_TYPE_ID.Assign(f.AddressType);
                // The word position comes with the type, in its Number. A filter type with Number
                // 1 gives the new address position 1, and with no type chosen it is 0.
                data.ADDRESS_TYPE_POS = f.AddressType.HasValue() ? f.AddressType.Number : 0;
                data.PARENT_ADDRESS_ID.Assign(f.ParentAddress);
            }
            insertRecord(data);
        } else if (edit) {
            editRecord(false);
        } else if (actionClass == TDBActionClass(typeid(TDBFDuplicateRecord))) {
            editRecord(true);
        }
    } catch (const EIBError& error) {
        // The rollback comes before the message, so that no record stays locked while the error
        // box waits for the user.
        rollbackWork();
        ProcessDatabaseError(LocalDataModule, error, kRecordActionErrorCode, this, {}, true);
    }
}

void TAddressesHBForm::deleteRecords()
{
    // Selecting the whole list counts as several records too, both for the wording of the question
    // and for the ids that are deleted. The second button, No, is the default, so a stray Enter
    // deletes nothing.
    const bool several = severalPicked() || AddressesGrid->SelectionType() == gstAll;
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(this, several ? Hcsr::_strAddressMDC : Hcsr::_strAddressDC,
                          MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
               != IDYES)
        return;
    const QString text = rz::handbooks::AddressesDeleteText(several ? selectedIds() : currentIdText());
    // With no id to delete the statement text is empty, and the method ends without touching the
    // database.
    if (text.isEmpty())
        return;
    ExecWork(text);
    RefreshRecords(Variant(), nullptr, false);
}

// Expects the work query to be open on the row read by AddressReadText. The parent and its
// administrative unit are filled only when there is a parent, so a top-level address keeps an
// empty one.
void TAddressesHBForm::fillFromRow(TAddressData& data)
{
    TIBQuery* q = workQuery_->Query();
    if (!fieldValue(q, "PARENT_ADDRESS_ID").IsEmptyOrNull()) {
        data.PARENT_ADDRESS_ID.Key = fieldValue(q, "PARENT_ADDRESS_ID");
        data.PARENT_ADDRESS_ID.Text = fieldText(q, "P_ADDRESS");
        data.PARENT_ADDRESS_ID.AdminUnit.Key = fieldValue(q, "P_ADMIN_UNIT_ID");
        data.PARENT_ADDRESS_ID.AdminUnit.Text = fieldText(q, "P_ADMIN_UNIT_NAME");
    }
    data.ADMIN_UNIT_ID.Key = fieldValue(q, "ADMIN_UNIT_ID");
    data.ADMIN_UNIT_ID.Text = fieldText(q, "ADMIN_UNIT_NAME");
    data.ADDRESS_TYPE_ID.Key = fieldValue(q, "ADDRESS_TYPE_ID");
    data.ADDRESS_TYPE_ID.Text = fieldText(q, "ADDRESS_TYPE_FULL_NAME");
    data.ADDRESS_TYPE_POS = VarToIntDef(fieldValue(q, "ADDRESS_TYPE_POS"), 0);
    // The position is kept in two places, on the address and as the Number of its type, and both
    // must agree. A NULL in the database becomes 0 in both.
    data.ADDRESS_TYPE_ID.Number = data.ADDRESS_TYPE_POS;
    data.ADDRESS_NAME = fieldText(q, "ADDRESS_NAME");
    data.COMMENT = fieldText(q, "COMMENT");
}

// Serves both editing and duplicating. Editing locks first and reads afterwards, so the values in
// the dialog cannot be changed by others until the transaction ends. Duplicating leaves the source
// row as it is and takes no lock. In a batch the current record supplies the values the dialog
// starts with.
void TAddressesHBForm::editRecord(bool duplicate)
{
    const QString current = currentIdText();
    if (current.isEmpty())
        return;
    const bool several = !duplicate && severalPicked();
    // The ids of a batch are taken before anything can change the grid's selection.
    const QString ids = several ? selectedIds() : current;
    if (duplicate) {
        if (GetApplicationSettings().Confirmations.DuplicateRecord
            && ShowMessageBox(this, Hcsr::_strAddressDupC, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
    } else if (!lockIds(ids)) {
        return;
    }
    TAddressData data;
    TIBQuery* q = workQuery_->Query();
    q->Close();
    q->SetSQLText(rz::handbooks::AddressReadText(current.toLongLong()));
    q->Open();
    // The duplicate path has not checked that the row still exists, so it may turn out here that
    // another user has deleted it.
    if (q->IsEmpty()) {
        rollbackWork();
        ShowMessageBox(this, Asr::_msgRecordNotExists, MB_OK | MB_ICONWARNING);
        RefreshRecords(Variant(), nullptr, false);
        return;
    }
    fillFromRow(data);
    q->Close();
    if (duplicate) {
        // The values are already in data, so the transaction ends here and does not stay open
        // while the user fills in the copy.
        commitWork();
        insertRecord(data);
        return;
    }
    data.Id = Variant::FromInt64(current.toLongLong());
    data.BatchEdit = several ? 1 : 0;
    // The editor works in the transaction that holds the locks. Any result but 1 means the user
    // gave up; this method has written nothing by then, and the commit merely releases the locks.
    if (ShowAddressEditor(data, this, LocalDataModule->Database(), workQuery_->Transaction()) != 1) {
        commitWork();
        return;
    }
    updateRecord(data, ids);
}

void TAddressesHBForm::updateRecord(TAddressData& data, const QString& ids)
{
    TIBQuery* q = workQuery_->Query();
    int refused = 0;
    q->Close();
    if (data.BatchEdit) {
        // The loop rule keeps some geonyms from the new parent: they are counted first, in the
        // transaction that holds their locks, so the user learns how many stayed where they were.
        q->SetSQLText(rz::handbooks::AddressesRefusedParentText(ids));
        bindId(q, "PARENT", data.PARENT_ADDRESS_ID.Key);
        q->Open();
        refused = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("RESULT")).AsInteger();
        q->Close();
        // A batch changes the parent and nothing else; the other values in data are not written.
        // With five ids of which two are refused, the message at the end reports 2.
        q->SetSQLText(rz::handbooks::AddressesReparentText(ids));
        bindId(q, "PARENT", data.PARENT_ADDRESS_ID.Key);
    } else {
        q->SetSQLText(rz::handbooks::AddressUpdateText());
        bindId(q, "PARENT", data.PARENT_ADDRESS_ID.Key);
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(data.Id));
        q->ParamByName(QStringLiteral("NAME")).SetAsString(data.ADDRESS_NAME);
        bindId(q, "TYPE_ID", data.ADDRESS_TYPE_ID.Key);
        q->ParamByName(QStringLiteral("TYPE_POS")).SetAsInteger(data.ADDRESS_TYPE_POS);
        bindId(q, "ADMIN_UNIT_ID", data.ADMIN_UNIT_ID.Key);
        q->ParamByName(QStringLiteral("COMMENT")).SetValue(StrToVariant(data.COMMENT));
    }
    q->ExecSQL();
    commitWork();
    // The reload and the message follow the commit: the list can then read the new values, and no
    // lock is held while the message box is open.
    RefreshRecords(data.Id, nullptr, false);
    if (refused > 0)
        ShowMessageBox(this, Hcsr::_strAddressReparentSkipped.toString().arg(refused), MB_OK | MB_ICONWARNING);
}

// Used for new and duplicated records alike; clearing the id makes a copy count as new. The editor
// gets no transaction, since there is no row to lock, and the insert starts only after the user
// has accepted.
void TAddressesHBForm::insertRecord(TAddressData& data)
{
    data.Id = Variant();
    if (ShowAddressEditor(data, this, LocalDataModule->Database(), nullptr) != 1)
        return;
    TIBQuery* q = workQuery_->Query();
    q->Close();
    q->SetSQLText(rz::handbooks::AddressInsertText());
    bindId(q, "TYPE_ID", data.ADDRESS_TYPE_ID.Key);
    q->ParamByName(QStringLiteral("TYPE_POS")).SetAsInteger(data.ADDRESS_TYPE_POS);
    q->ParamByName(QStringLiteral("NAME")).SetAsString(data.ADDRESS_NAME);
    bindId(q, "ADMIN_UNIT_ID", data.ADMIN_UNIT_ID.Key);
    bindId(q, "PARENT", data.PARENT_ADDRESS_ID.Key);
    q->ParamByName(QStringLiteral("COMMENT")).SetValue(StrToVariant(data.COMMENT));
    // The insert is opened like a query because it returns the id of the new row. That id has to
    // be read before the query is closed, and it then lets the reloaded list find the record.
    q->Open();
    data.Id = q->FieldByName(QStringLiteral("ADDRESS_ID")).Value();
    q->Close();
    commitWork();
    RefreshRecords(data.Id, nullptr, false);
}

// ---- Printing ----------------------------------------------------------------------------------

void TAddressesHBForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass != TDBActionClass(typeid(TDBFPrint)) && actionClass != TDBActionClass(typeid(TDBFPrintPreview)))
        return;
    if (!LocalDataModule || !LocalDataModule->Database())
        return;
    // Printing uses two queries of its own and reads the whole print view in a fixed order, so the
    // filter and sorting of the grid have no effect on the paper and the list query is not
    // disturbed.
    TEXIBQuery* data = LocalDataModule->AddQuery(false, false, 0);
    TEXIBQuery* user = LocalDataModule->AddQuery(false, false, 0);
    // Both ways out of the print need the same cleanup: close, end the read transaction, then
    // remove the query. The lambda must run once only, as the queries are gone afterwards.
    const auto release = [&] {
        for (TEXIBQuery* q : {data, user}) {
            q->Query()->Close();
            if (q->Transaction()->Active())
                q->Transaction()->Commit();
        }
        LocalDataModule->RemoveQuery(user);
        LocalDataModule->RemoveQuery(data);
    };
    try {
        for (TEXIBQuery* q : {data, user})
            q->Transaction()->Params() = readParams();
        data->Query()->SetSQLText(QStringLiteral("SELECT * FROM ADDRESSES_PRINT_VIEW ORDER BY ADDRESS_NAME, TYPE_NAME"));
        user->Query()->SetSQLText(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
        data->Query()->Open();
        user->Query()->Open();
        // The engine lives inside the try block and is destroyed before release runs, on success
        // as well as after a database error. The data sets it refers to therefore outlast it.
        TRoradozuroReportEngine engine(this, LocalDataModule->Database(), nullptr, kExportMask);
        engine.WindowCode = wcAddressesHB;
        engine.AddDataSet(QStringLiteral("Data"), data->Query(), true);
        engine.AddDataSet(QStringLiteral("UserInfo"), user->Query(), true);
        if (!engine.LoadTemplate(QStringLiteral("ADDRHB"), DefaultTemplateMode, 3)) {
            // A template that fails to load without an error text ends the print silently.
            const QString text = engine.GetErrorText();
            if (!text.isEmpty())
                ShowMessageBox(this, text, MB_ICONERROR);
        } else {
            engine.ExecuteAction(actionClass, nullptr, TClearLastReport::Yes, -1.0);
        }
    } catch (const EIBError& error) {
        release();
        ProcessDatabaseError(LocalDataModule, error, kReadErrorCode, this, {}, true);
        return;
    }
    // The handbook stays open after the print: closing after a print is a rule of the report
    // settings dialogs only.
    release();
}
