#include "framework/pickers/SimpleListHandbookForm.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DialogActions.h"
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

const ResourceString _strFilterBoxDBC{"SimpleListHandbook", "Фільтр"};
const ResourceString _strFindLabel{"SimpleListHandbook", "Знайти"};
const ResourceString _strCloseCaption{"SimpleListHandbook", "Зачинити"};
const ResourceString _strCloseHint{"SimpleListHandbook", "Зачинити поточне вікно"};

constexpr unsigned akAll = akLeft | akTop | akRight | akBottom;

const QString kCountField = QStringLiteral("COUNT(*) AS RESULT");

} // namespace

TSimpleListHandbookForm::TSimpleListHandbookForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                                 std::int32_t iconIndex, std::int32_t windowCode, bool modal,
                                                 TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, transaction, iconIndex, modal, openParams)
{
    setObjectName(QStringLiteral("SimpleListHandbookForm"));
    buildWindow();
    buildActions();
    buildPopupMenu();

    ListGrid->DefaultColWidth = 0;
    WindowCode = windowCode;
    ShowFindButton = true;
    SetShowStateBox(false);
    SetShowFindEdit(false);
    CommitTransactions = true;
    ShowOtherButton = true;
    VerticalButtons = false;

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
        DefineColumns();
        if (ListGrid->RecordIdFieldName.isEmpty())
            ListGrid->RecordIdFieldName = QueryDescription.KeyField;
        piDuplicateRecord->setVisible(SupportedActions.Contains<TDBFDuplicateRecord>());
        piRecordActionsList->setVisible(SupportedActions.Contains<TDBFRecordActionsList>());
        if (!Filters)
            Filters = new TDBSimpleHBFilter(LocalDataModule, Settings.StoreKind != 0);
    });
    AddStepPart(TFormStep::BeforeAction, [this] { releaseButtons(); });
    AddStepPart(TFormStep::AfterAction, [this] { takeButtonsBack(); });
    AddClosingPart([this](TCloseAction&) { FormClosing(); });

    if (LocalDataModule && LocalDataModule->Database()) {
        listQuery_ = LocalDataModule->AddQuery(true, false, 0);
        listQuery_->Transaction()->Params() = QStringList{QStringLiteral("read"), QStringLiteral("read_committed"),
                                                          QStringLiteral("rec_version"), QStringLiteral("nowait")};
        ListGrid->SetDataSet(listQuery_->DataSource()->DataSet());
        WorkQuery = LocalDataModule->AddQuery(false, false, 0);
        WorkQuery->Transaction()->Params() = QStringList{QStringLiteral("write"), QStringLiteral("read_committed"),
                                                         QStringLiteral("rec_version"), QStringLiteral("nowait")};
    }
}

TSimpleListHandbookForm::~TSimpleListHandbookForm()
{
    // The grid and the scroll handler let go of the query before the data holder frees it.
    if (listQuery_) {
        listQuery_->Query()->AfterScroll = nullptr;
        ListGrid->SetDataSet(nullptr);
    }
}

// ---- Building ---------------------------------------------------------------------------------

void TSimpleListHandbookForm::buildWindow()
{
    const auto R = [this](int left, int top, int width, int height) { return ScaleRect(left, top, width, height); };
    setFont(SmallFormFont(font()));
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::WindowMinimizeButtonHint);
    resize(ScaleValue(440), ScaleValue(199));
    auto* anchors = new TControlAnchors(this);

    const auto button = [&](const char* name, const QRect& geometry) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(geometry);
        b->setAutoDefault(false);
        anchors->Set(b, 0);
        return b;
    };
    AddButton = button("AddButton", R(8, 166, 75, 26));
    EditButton = button("EditButton", R(93, 166, 86, 26));
    DeleteButton = button("DeleteButton", R(189, 166, 75, 26));
    OtherButton = button("OtherButton", R(274, 166, 75, 26));
    CloseButton = button("CloseButton", R(359, 166, 74, 26));

    FilterBox = new TLazyGroupBox(this);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    FilterBox->setTitle(_strFilterBoxDBC);
    FilterBox->setGeometry(R(8, 4, 424, 70));
    anchors->Set(FilterBox, akLeft | akTop | akRight);
    rz::pickers::TSearchControlsDesign search;
    search.Label = QPoint(10, 23);
    search.Edit = QRect(51, 19, 322, 21);
    search.FindButton = QRect(388, 16, 26, 26);
    search.CheckBox = QRect(10, 46, 363, 17);
    search.EditAnchors = akLeft | akTop | akRight;
    search.FindButtonAnchors = akTop | akRight;
    search.CheckBoxAnchors = akLeft | akTop | akRight;
    const rz::pickers::TSearchControls controls =
        rz::pickers::BuildSearchControls(this, FilterBox, new TControlAnchors(FilterBox), _strFindLabel, search);
    FindLabel = controls.Label;
    FindEdit = controls.Edit;
    FindButton = controls.FindButton;
    StateBox = controls.CheckBox;

    ListGrid = rz::pickers::BuildListBox(this, anchors, QRect(8, 77, 424, 78), akAll, QRect(10, 18, 404, 49),
                                         "ListGrid", ListBox);
    ListGrid->DynamicQueryFields = true;
    ListGrid->viewport()->installEventFilter(this);
    setFocusProxy(ListGrid);
}

void TSimpleListHandbookForm::buildActions()
{
    acRecordsCount = new TDBFRecordsCount(this);
    acActivateDataGrid = new TDBFActivateDataGrid(this);
    acActivateDataGrid->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_L)});
    acRefreshRecords = new TDBFRefreshRecords(this);
    acRefreshRecords->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    acAddRecord = new TDBFAddRecord(this);
    acEditRecord = new TDBFEditRecord(this);
    acDeleteRecord = new TDBFDeleteRecord(this);
    acRecordActionsList = new TDBFRecordActionsList(this);
    acSaveSettings = new TDBFSaveSettings(this);
    acResetSettings = new TDBFResetSettings(this);
    acDuplicateRecord = new TDBFDuplicateRecord(this);
    acClearFilters = new TDBFClearFilters(this);
    acPrint = new TDBFPrint(this);
    acPrint->setVisible(false);
    acPrintPreview = new TDBFPrintPreview(this);
    acPrintPreview->setVisible(false);
    acModifyReport = new TDBFModifyReport(this);
    acModifyReport->setShortcuts({QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_P),
                                  QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_E)});
    acMainButtonsState = new TDBFMainButtonsState(this);
    rz::pickers::AddWindowActions(this, {acRecordsCount, acActivateDataGrid, acRefreshRecords, acAddRecord,
                                         acEditRecord, acDeleteRecord, acRecordActionsList, acSaveSettings,
                                         acResetSettings, acDuplicateRecord, acClearFilters, acPrint, acPrintPreview,
                                         acModifyReport, acMainButtonsState});

    acSort = new TDBGSortAction(this);
    acVisible = new TDBGVisibleAction(this);
    acColManager = new TDBGColManagerAction(this);
    acDataExport = new TDBGDataExportAction(this);
    acSortManager = new TDBGSortManagerAction(this);
    // The grid commands act on the window's one grid.
    rz::pickers::AddGridActions(this, ListGrid, {acSort, acVisible, acColManager, acDataExport, acSortManager});

    acOther = new QAction(this);
    acOther->setObjectName(QStringLiteral("acOther"));
    acOther->setShortcutContext(Qt::WindowShortcut);
    addAction(acOther);
    acClose = new QAction(_strCloseCaption, this);
    acClose->setObjectName(QStringLiteral("acClose"));
    acClose->setToolTip(_strCloseHint);
    acClose->setStatusTip(_strCloseHint);
    acClose->setShortcut(QKeySequence(Qt::Key_Escape));
    acClose->setShortcutContext(Qt::WindowShortcut);
    addAction(acClose);
    connect(acClose, &QAction::triggered, this, [this] { acCloseExecute(); });

    BindActionButton(AddButton, acAddRecord);
    BindActionButton(EditButton, acEditRecord);
    BindActionButton(DeleteButton, acDeleteRecord);
    BindActionButton(OtherButton, acOther);
    OtherButton->setVisible(false);
    BindActionButton(CloseButton, acClose);
    FindButton->setDefaultAction(acRefreshRecords);
    FindButton->setText(QString());
}

void TSimpleListHandbookForm::buildPopupMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // Items of their own that run the actions, so that the window can hide an item while its
    // action (and the action's shortcut) stays.
    const auto item = [this](QAction* action) {
        auto* it = new QAction(PopupMenu);
        const auto show = [it, action] {
            it->setText(action->text());
            it->setIcon(action->icon());
            it->setToolTip(action->toolTip());
            it->setEnabled(action->isEnabled());
            it->setShortcut(action->shortcut());
        };
        show();
        connect(action, &QAction::changed, it, show);
        connect(it, &QAction::triggered, action, [action] { action->trigger(); });
        PopupMenu->addAction(it);
        return it;
    };
    item(acAddRecord);
    piDuplicateRecord = item(acDuplicateRecord);
    item(acEditRecord);
    item(acDeleteRecord);
    PopupMenu->addSeparator();
    piRecordActionsList = item(acRecordActionsList);
    PopupMenu->addSeparator();
    piOther = item(acOther);
    piOther->setVisible(false);
    PopupMenu->addSeparator();
    item(acRecordsCount);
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

    connect(ListGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenuPopup();
        TDBFCustomAction::UpdateAll();
        for (TDBGActions* action : {acSort, acVisible, acColManager, acDataExport, acSortManager})
            action->UpdateTarget(ListGrid);
        PopupMenu->popup(ListGrid->viewport()->mapToGlobal(at));
    });
}

void TSimpleListHandbookForm::bindMainButtons(bool withClose)
{
    BindActionButton(AddButton, acAddRecord);
    BindActionButton(EditButton, acEditRecord);
    if (ShowOtherButton)
        BindActionButton(OtherButton, acOther);
    BindActionButton(DeleteButton, acDeleteRecord);
    if (withClose)
        BindActionButton(CloseButton, acClose);
}

void TSimpleListHandbookForm::releaseButtons()
{
    UnbindActionButton(AddButton);
    UnbindActionButton(EditButton);
    if (OtherButton->isVisibleTo(this))
        UnbindActionButton(OtherButton);
    UnbindActionButton(DeleteButton);
    FindButton->setDefaultAction(nullptr);
    FindButton->removeAction(acRefreshRecords);
}

void TSimpleListHandbookForm::takeButtonsBack()
{
    if (MainButtonsShown)
        bindMainButtons(false);
    if (showFindEdit_ && ShowFindButton) {
        FindButton->setDefaultAction(acRefreshRecords);
        FindButton->setText(QString());
    }
}

// ---- Filter box and layout --------------------------------------------------------------------

void TSimpleListHandbookForm::SetShowStateBox(bool show)
{
    if (show == showStateBox_)
        return;
    showStateBox_ = show;
    StateBox->setVisible(show);
    arrangeFilterBox();
}

void TSimpleListHandbookForm::SetShowFindEdit(bool show)
{
    if (show == showFindEdit_)
        return;
    showFindEdit_ = show;
    FindEdit->setVisible(show);
    arrangeFilterBox();
}

void TSimpleListHandbookForm::arrangeFilterBox()
{
    const bool visible = showFindEdit_ || showStateBox_;
    FilterBox->setVisible(visible);
    const int listBottom = ListBox->y() + ListBox->height();
    int listTop = FilterBox->y();
    if (visible) {
        const int reach = ShowFindButton ? -ScaleValue(15) : FindButton->width();
        FindEdit->resize(FindButton->x() - FindEdit->x() + reach, FindEdit->height());
        FindLabel->setVisible(showFindEdit_);
        StateBox->resize(FindButton->x() - StateBox->x() + reach, StateBox->height());
        if (showFindEdit_)
            StateBox->move(StateBox->x(), FindEdit->y() + FindEdit->height() + ScaleValue(6));
        else
            StateBox->move(StateBox->x(), FindButton->y() + (FindButton->height() - StateBox->height()) / 2);
        FindButton->setVisible(ShowFindButton);
        if (ShowFindButton) {
            FindButton->setDefaultAction(acRefreshRecords);
            FindButton->setText(QString());
        } else {
            FindButton->setDefaultAction(nullptr);
            FindButton->removeAction(acRefreshRecords);
        }
        TControlAnchors::Resize(FilterBox, FilterBox->width(),
                                showFindEdit_ && showStateBox_ ? ScaleValue(70) : ScaleValue(52));
        listTop = FilterBox->y() + FilterBox->height() + ScaleValue(3);
    }
    TControlAnchors::Place(ListBox, QRect(ListBox->x(), listTop, ListBox->width(), listBottom - listTop));
}

void TSimpleListHandbookForm::ArrangeWindow(int height, int width, bool verticalButtons, bool showOtherButton,
                                            bool sizeFromGrid)
{
    const int g = ScaleValue(10);
    VerticalButtons = verticalButtons;
    ShowOtherButton = showOtherButton;
    const int n = showOtherButton ? 5 : 4;

    const int w = ScaleValue(width) + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ListGrid);
    const int edge = ListGrid->frameWidth();
    int dW = 0, dH = 0;
    const auto fromGrid = [&] {
        dW = w + 2 * edge - ListGrid->width();
        dH = ScaleValue(height) + 2 * edge - ListGrid->height();
    };
    if (sizeFromGrid) {
        fromGrid();
    } else {
        dW = w - ClientWidth();
        dH = ScaleValue(height) - ClientHeight();
    }
    const auto setClient = [this](int clientWidth, int clientHeight) { resizeClient(clientWidth, clientHeight); };

    if (verticalButtons) {
        int before = ClientHeight();
        setClient(ClientWidth(), (AddButton->height() + g) * n - g + ScaleValue(17));
        if (!sizeFromGrid)
            dH -= ClientHeight() - before;
        Constraints.MinHeight = Height();

        TControlAnchors::Resize(ListBox, ListBox->width(), ClientHeight() - ListBox->y() - ListBox->x());
        if (sizeFromGrid)
            fromGrid();

        before = ClientWidth();
        setClient(ScaleValue(230), ClientHeight());
        if (!sizeFromGrid)
            dW -= ClientWidth() - before;
        Constraints.MinWidth = Width();

        TControlAnchors::Resize(ListBox, ClientWidth() - g - EditButton->width() - 2 * ListBox->x(),
                                ListBox->height());
        TControlAnchors::Resize(FilterBox, ListBox->width(), FilterBox->height());
        if (sizeFromGrid) {
            const int keepH = dH;
            fromGrid();
            dH = keepH;
        }

        auto* anchors = findChild<TControlAnchors*>(QString(), Qt::FindDirectChildrenOnly);
        const int left = g + ListBox->x() + ListBox->width();
        int top = ScaleValue(10);
        for (QPushButton* b : {AddButton, EditButton, OtherButton, DeleteButton, CloseButton}) {
            if (b == OtherButton && !showOtherButton)
                continue;
            if (b == OtherButton) {
                piOther->setVisible(true);
                b->setVisible(true);
            }
            b->setGeometry(left, top, EditButton->width(), b->height());
            top += b->height() + g;
        }
        for (QPushButton* b : {AddButton, EditButton, OtherButton, DeleteButton, CloseButton})
            if (b != OtherButton || showOtherButton) {
                b->resize(EditButton->width(), b->height());
                if (anchors)
                    anchors->Set(b, akTop | akRight);
            }
    } else {
        if (showOtherButton) {
            piOther->setVisible(true);
            OtherButton->setVisible(true);
        } else {
            DeleteButton->move(CloseButton->x() - g - DeleteButton->width(), DeleteButton->y());
            EditButton->move(DeleteButton->x() - g - EditButton->width(), EditButton->y());
            AddButton->move(EditButton->x() - g - AddButton->width(), AddButton->y());
        }
        if (auto* anchors = findChild<TControlAnchors*>(QString(), Qt::FindDirectChildrenOnly))
            for (QPushButton* b : {AddButton, EditButton, OtherButton, DeleteButton, CloseButton})
                anchors->Set(b, akRight | akBottom);
        Constraints.MinHeight = Height();
        const int before = ClientWidth();
        setClient(ClientWidth() + (CloseButton->x() + CloseButton->width() - 2 - AddButton->x()) - ListBox->width(),
                  ClientHeight());
        dW -= ClientWidth() - before;
        Constraints.MinWidth = Width();
    }

    setClient(ClientWidth() + std::max(dW, 0), ClientHeight() + std::max(dH, 0));
    applyMinimumSize();
}

void TSimpleListHandbookForm::resizeClient(int clientWidth, int clientHeight)
{
    // An MDI child grows through its frame, which lays the window out again.
    if (QMdiSubWindow* sub = MdiSubWindow()) {
        sub->resize(sub->width() + clientWidth - ClientWidth(), sub->height() + clientHeight - ClientHeight());
        if (size() != QSize(clientWidth, clientHeight))
            TControlAnchors::Resize(this, clientWidth, clientHeight);
        return;
    }
    TControlAnchors::Resize(this, clientWidth, clientHeight);
}

void TSimpleListHandbookForm::applyMinimumSize()
{
    const int frameW = Width() - ClientWidth(), frameH = Height() - ClientHeight();
    setMinimumSize(std::max(0, Constraints.MinWidth - frameW), std::max(0, Constraints.MinHeight - frameH));
}

TDBExtGridColumn* TSimpleListHandbookForm::AddColumn(int width, const QString& caption, const QString& fieldName,
                                                     const QString& hint, bool canBeHidden)
{
    return ListGrid->AddButtonColumn(fieldName, caption, hint, ScaleValue(width), canBeHidden);
}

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

void TSimpleListHandbookForm::GetKeyFieldName(QString& text) { text = QueryDescription.KeyField; }
void TSimpleListHandbookForm::DefineColumns() {}
void TSimpleListHandbookForm::FormClosing() {}

void TSimpleListHandbookForm::UpdateRecordActions(TIBQuery* dataSet)
{
    const bool empty = !dataSet || !dataSet->Active() || dataSet->IsEmpty();
    const bool duplicate = piDuplicateRecord->isVisible();
    if (empty) {
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
        if (duplicate)
            SupportedActions.Remove<TDBFDuplicateRecord>();
    } else {
        SupportedActions.Add<TDBFEditRecord>().Add<TDBFDeleteRecord>();
        if (duplicate)
            SupportedActions.Add<TDBFDuplicateRecord>();
    }
    for (TDBFCustomAction* action : std::initializer_list<TDBFCustomAction*>{acEditRecord, acDeleteRecord,
                                                                             acDuplicateRecord})
        action->Update();
}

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

bool TSimpleListHandbookForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    auto* source = dynamic_cast<TDBSimpleHBFilter*>(params);
    auto* target = dynamic_cast<TDBSimpleHBFilter*>(filters);
    if (source && target) {
        *target = *source;
        return true;
    }
    return TDBExtForm::ApplyParamsToFilters(params, filters);
}

bool TSimpleListHandbookForm::ValidateFilters(TDBFormFilter* filters)
{
    if (auto* filter = dynamic_cast<TDBSimpleHBFilter*>(filters)) {
        filter->SearchMask = FindEdit->text();
        filter->StateFlag = StateBox->isChecked();
    }
    return true;
}

void TSimpleListHandbookForm::ApplyFilters(TDBFormFilter* filters)
{
    if (auto* filter = dynamic_cast<TDBSimpleHBFilter*>(filters)) {
        FindEdit->setText(filter->SearchMask);
        StateBox->setChecked(filter->StateFlag);
    }
}

void TSimpleListHandbookForm::QueryData(TDBFormFilter* filters, const Variant& key, QObject*, bool rebuild)
{
    if (!LocalDataModule || !LocalDataModule->Database() || !listQuery_)
        return;
    TIBQuery* query = listQuery_->Query();
    TIBTransaction* transaction = listQuery_->Transaction();
    ListGrid->setUpdatesEnabled(false);
    bool refreshed = false;

    // What follows the query runs also after a failed one, on the closed list.
    const auto finish = [&] {
        query->AfterScroll = [this](TIBQuery* dataSet) { DataAfterScroll(dataSet); };
        UpdateRecordActions(query);
        const QString keyField = keyFieldName();
        if (query->Active() && !query->IsEmpty() && !refreshed && !keyField.isEmpty()) {
            if (filters && !filters->Key.IsEmpty()) {
                query->Locate(keyField, filters->Key);
                filters->Key = Variant();
            } else if (!key.IsEmpty()) {
                query->Locate(keyField, key);
            }
        }
        DataAfterScroll(query);
        ListGrid->SyncCurrentRecord();
        ListGrid->setUpdatesEnabled(true);
        if (isVisible())
            ListGrid->setFocus();
    };

    try {
        if (rebuild) {
            if (transaction->Active() && CommitTransactions)
                transaction->Commit();
            if (ListGrid->selectionMode() == QAbstractItemView::ExtendedSelection
                || ListGrid->selectionMode() == QAbstractItemView::MultiSelection)
                ListGrid->clearSelection();
            query->Close();
            query->SetSQLText(
                BuildQueryText(QString(), TOrderBy::With, qkList, TFilterConditions::With, TJoins::All, QString()));
            query->RefreshSQL() = QStringList{BuildQueryText(QString(), TOrderBy::Without, qkRowRefresh,
                                                             TFilterConditions::With, TJoins::All, QString())};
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
        finish();
        throw;
    }
    finish();
}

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
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)))
        return;
    auto* report = dynamic_cast<TDBFCustomLocalReportAction*>(action);
    if (!ValidateFilters(Filters))
        return;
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
    if (report) {
        report->SetMessageReady(true);
        report->SetMessageOwner(this);
    }
}

void TSimpleListHandbookForm::SetShowMainButtons(bool show)
{
    if (show == MainButtonsShown)
        return;
    const int b = VerticalButtons ? ScaleValue(96) : ScaleValue(36);
    const int sign = show ? 1 : -1;
    // The minimum size moves with the buttons, so that hiding them can shrink the window and
    // showing them again gives back the former size.
    if (VerticalButtons && Constraints.MinWidth)
        Constraints.MinWidth = std::max(0, Constraints.MinWidth + sign * b);
    if (!VerticalButtons && Constraints.MinHeight)
        Constraints.MinHeight = std::max(0, Constraints.MinHeight + sign * b);
    applyMinimumSize();
    if (VerticalButtons) {
        resizeClient(ClientWidth() + sign * b, ClientHeight());
        TControlAnchors::Resize(ListBox, ListBox->width() - sign * b, ListBox->height());
        TControlAnchors::Resize(FilterBox, FilterBox->width() - sign * b, FilterBox->height());
    } else {
        resizeClient(ClientWidth(), ClientHeight() + sign * b);
        TControlAnchors::Resize(ListBox, ListBox->width(), ListBox->height() - sign * b);
    }
    if (show) {
        bindMainButtons(true);
    } else {
        for (QPushButton* button : {AddButton, EditButton, OtherButton, DeleteButton, CloseButton})
            button->setVisible(false);
    }
    MainButtonsShown = show;
}

// ---- Event handlers ----------------------------------------------------------------------------

void TSimpleListHandbookForm::acCloseExecute() { close(); }

void TSimpleListHandbookForm::ListGridDblClick(Qt::KeyboardModifiers modifiers)
{
    if (ShowOtherButton && (modifiers & Qt::ControlModifier)) {
        if (acOther->isEnabled())
            acOther->trigger();
        return;
    }
    acEditRecord->Update();
    if (acEditRecord->isEnabled())
        acEditRecord->trigger();
}

void TSimpleListHandbookForm::PopupMenuPopup() { piDataExport->setVisible(bool(ListGrid->OnDataExport)); }

bool TSimpleListHandbookForm::eventFilter(QObject* watched, QEvent* event)
{
    if (ListGrid && watched == ListGrid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            RunUserAction(this, [&] { ListGridDblClick(mouse->modifiers()); });
            return true;
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}
