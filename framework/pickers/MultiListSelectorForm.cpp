#include "framework/pickers/MultiListSelectorForm.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DBExtSimpleTextEdit.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/TextEditDialogParts.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/Dbmsr.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelectorData.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "platform/ResourceString.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const ResourceString _strItemsListBoxDBC{"MultiListSelector", "Перелік варіантів для вибірки"};
const ResourceString _strClearList{"MultiListSelector", "Очистити"};
const ResourceString _strClearListHint{"MultiListSelector", "Очистити перелік варіантів"};

const QString kItemField = QStringLiteral("SEARCHITEM");

constexpr unsigned akAll = akLeft | akTop | akRight | akBottom;

} // namespace

TMultiListSelectorForm::TMultiListSelectorForm(QWidget* owner, TFlexMultiSelectorSettings* settings,
                                               QString* selection)
    : TDBExtForm(owner, false, nullptr, nullptr, settings ? settings->IconIndex : -1, true, nullptr),
      settings_(settings), selection_(selection)
{
    ExecResult = mrCancel; // closing the window is a cancel
    ItemsTable = new TMemTable({{kItemField, MaxItemLength}});
    ItemsTable->Open();
    buildWindow();
    buildActions();
    loadItems();
    // An accepted list goes back to the caller; the dialog is freed however it closes.
    AddClosingPart([this](TCloseAction& action) {
        if (ExecResult == mrOk && selection_)
            *selection_ = ItemsText();
        action = caFree;
    });

    HelpContext = settings_ ? settings_->HelpContext() : 0;
    const bool help = HelpContext != 0;
    // Without a page of its own the button is hidden; F1 still opens the help's contents.
    HelpButton->setVisible(help);
    Constraints.MinWidth = ScaleValue(300);
    Constraints.MinHeight = ClientHeight() - (help ? 0 : HelpButton->y() - CancelButton->y());
    setMinimumSize(Constraints.MinWidth, MinimumClientHeight());
    if (settings_) {
        resize(settings_->SelWinowWidth() - ScaleValue(265) + width(),
               settings_->SelWinowHeight() - ScaleValue(184) + height());
        setWindowTitle(settings_->WindowHeader);
        TDBExtGridColumn* column = ItemsGrid->Columns()[0];
        column->Title.Caption = settings_->ColumnHeader;
        column->Title.Hint = settings_->ColumnHint;
        ItemsGrid->ColumnsChanged(true);
    }
    SupportedActions.Add<TDBFAddRecord>().Add<TDBFRecordsCount>();
}

TMultiListSelectorForm::~TMultiListSelectorForm()
{
    ItemsGrid->SetDataSet(nullptr);
    delete ItemsTable;
}

void TMultiListSelectorForm::buildWindow()
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(SmallFormFont(font()));
    resize(ScaleValue(393), ScaleValue(263));
    auto* anchors = new TControlAnchors(this);

    ItemsListBox = new TLazyGroupBox(this);
    ItemsListBox->setObjectName(QStringLiteral("ItemsListBox"));
    ItemsListBox->setTitle(_strItemsListBoxDBC);
    ItemsListBox->setGeometry(ScaleRect(8, 6, 281, 249));
    anchors->Set(ItemsListBox, akAll);

    ItemsGrid = new TDBExtGrid(ItemsListBox);
    ItemsGrid->setObjectName(QStringLiteral("ItemsGrid"));
    ItemsGrid->setGeometry(ScaleRect(9, 18, 262, 221));
    (new TControlAnchors(ItemsListBox))->Set(ItemsGrid, akAll);
    ItemsGrid->DefaultColWidth = ScaleValue(50);
    ItemsGrid->DefaultSettingsPath = QStringLiteral("Grid");
    ItemsGrid->UseExtendedScrolling = false;
    ItemsGrid->OptionsEh = dghAutoSortMarking;
    ItemsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ItemsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ItemsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ItemsGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ItemsGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    ItemsGrid->viewport()->installEventFilter(this);
    ItemsGrid->AddButtonColumn(kItemField, QString(), QString(), ScaleValue(242), false);
    ItemsGrid->SetDataSet(ItemsTable);

    const auto button = [&](const char* name, int top) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(ScaleRect(299, top, 86, 26));
        b->setAutoDefault(false);
        anchors->Set(b, akTop | akRight);
        return b;
    };
    AddButton = button("AddButton", 12);
    EditButton = button("EditButton", 48);
    DeleteButton = button("DeleteButton", 84);
    ClearButton = button("ClearButton", 120);
    OkButton = button("OkButton", 157);
    CancelButton = button("CancelButton", 193);
    HelpButton = button("HelpButton", 229);
    setFocusProxy(ItemsGrid);
}

void TMultiListSelectorForm::buildActions()
{
    acCommit = CreateDialogAction(this, "acCommit", Dbmsr::_strCommitCaption, Dbmsr::_strCommitHint,
                                  QKeySequence(Qt::CTRL | Qt::Key_S));
    acHelp = CreateDialogAction(this, "acHelp", Dbmsr::_strHelpCaption, Dbmsr::_strHelpHint, QKeySequence(Qt::Key_F1));
    acCancel = CreateDialogAction(this, "acCancel", Dbmsr::_strCancelCaption, Dbmsr::_strCancelHint,
                                  QKeySequence(Qt::Key_Escape));
    acClearList = CreateDialogAction(this, "acClearList", _strClearList, _strClearListHint,
                                     QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    for (QAction* action : {acCommit, acHelp, acCancel, acClearList})
        action->setShortcutContext(Qt::WindowShortcut);

    rz::pickers::NewWindowActions(this, acAddRecord, acEditRecord, acDeleteRecord, acRecordsCount, acActivateDataGrid);
    acSortAction = new TDBGSortAction(this);
    acSortManager = new TDBGSortManagerAction(this);
    rz::pickers::AddGridActions(this, ItemsGrid, {acSortAction, acSortManager});

    BindActionButton(AddButton, acAddRecord);
    BindActionButton(EditButton, acEditRecord);
    BindActionButton(DeleteButton, acDeleteRecord);
    BindActionButton(ClearButton, acClearList);
    BindActionButton(OkButton, acCommit);
    BindActionButton(CancelButton, acCancel);
    BindActionButton(HelpButton, acHelp);

    connect(acCommit, &QAction::triggered, this, [this] { SetModalResult(mrOk); });
    connect(acCancel, &QAction::triggered, this, [this] { SetModalResult(mrCancel); });
    connect(acHelp, &QAction::triggered, this, [this] { rz::textdialogs::ShowHelp(this, HelpContext); });
    connect(acClearList, &QAction::triggered, this, [this] { clearList(); });

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupMenu->addActions({acAddRecord, acEditRecord, acDeleteRecord});
    PopupMenu->addSeparator();
    PopupMenu->addAction(acSortManager);
    PopupMenu->addSeparator();
    PopupMenu->addAction(acRecordsCount);
    PopupMenu->addSeparator();
    PopupMenu->addAction(acClearList);
    connect(ItemsGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu->popup(ItemsGrid->viewport()->mapToGlobal(at)); });
}

void TMultiListSelectorForm::SetModalResult(std::int32_t result)
{
    ExecResult = result;
    if (result != 0)
        close();
}

int TMultiListSelectorForm::MinimumClientHeight() const
{
    return std::max(Constraints.MinHeight, ScaleValue(HelpButton->isHidden() ? 202 : 235));
}

// ---- The items and the selection text --------------------------------------------------------

void TMultiListSelectorForm::loadItems()
{
    if (!selection_ || selection_->isEmpty())
        return;
    ItemsTable->EmptyTable();
    QStringList values;
    SplitWords(*selection_, QStringLiteral(","), {}, &values);
    for (const QString& value : values) {
        // Only a quoted literal loses its quotes; anything else is made one first.
        const QString literal = rz::multisel::CheckStringValue(value);
        const QString item = literal.mid(1, literal.size() - 2).replace(u"''"_qs, u"'"_qs);
        ItemsTable->Append({rz::multisel::RestoreCommas(item)});
    }
    ItemsTable->First();
}

QString TMultiListSelectorForm::ItemsText() const
{
    QString text;
    for (int row = 0; row < ItemsTable->FetchedCount(); ++row) {
        QString item = ItemsTable->RowValue(row, 0).ToString();
        item.replace(u',', rz::multisel::CommaCode());
        AppendSQLPart(text, QuoteSearchText(item, TSqlTrimMode::None), QStringLiteral(","),
                      TPartPlacement::SeparatorBefore);
    }
    return text;
}

QString TMultiListSelectorForm::currentItem() const
{
    if (!ItemsTable->Active() || ItemsTable->RecNo() < 1)
        return {};
    return ItemsTable->Fields(0).AsString();
}

bool TMultiListSelectorForm::CheckItem(QWidget* dialog, TLazyEdit* edit, int editedRow)
{
    const TSqlTrimMode trim = settings_ ? settings_->Triming : TSqlTrimMode::None;
    const QString text = TrimSearchText(edit->text(), trim);
    if (text != edit->text())
        edit->setText(text);
    const bool emptyAllowed = settings_ && settings_->EmptyAllowed;
    if ((text.isEmpty() && !emptyAllowed) || text.size() > MaxItemLength) {
        ShowMessageBox(dialog, Dbmsr::_strSearchItemEM1, MB_OK | MB_ICONERROR);
        edit->setFocus();
        return false;
    }
    if (settings_ && settings_->OnTextItemValid && settings_->OnTextItemValid(dialog, edit))
        return false;
    const bool caseSensitive = settings_ && settings_->CaseSensitive;
    const QString wanted = caseSensitive ? text : rz::multisel::UpperText(text);
    for (int row = 0; row < ItemsTable->FetchedCount(); ++row) {
        if (row + 1 == editedRow)
            continue;
        const QString item = ItemsTable->RowValue(row, 0).ToString();
        if ((caseSensitive ? item : rz::multisel::UpperText(item)) == wanted) {
            ShowMessageBox(dialog, Format(Dbmsr::_strSearchItemEM2, {Variant(text)}), MB_OK | MB_ICONERROR);
            return false;
        }
    }
    return true;
}

// ---- Hooks of the base form --------------------------------------------------------------------

void TMultiListSelectorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool)
{
    ItemsTable->Close();
    ItemsTable->SortOrder = ItemsGrid->GetOrderByClause().remove(QStringLiteral("ORDER BY "));
    ItemsTable->Open();
    // The key of an item is its text (a title click asks with the form's record id: no item).
    if (!ItemsTable->IsEmpty() && key.IsStr())
        ItemsTable->Locate(kItemField, key);
    ItemsGrid->ShowCurrentRecord();

    const bool hasItems = !ItemsTable->IsEmpty();
    acClearList->setEnabled(hasItems);
    if (hasItems)
        SupportedActions.Add(TDBActionGroup::RecordCommands);
    else
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
    for (TDBFCustomAction* action : std::initializer_list<TDBFCustomAction*>{acAddRecord, acEditRecord, acDeleteRecord,
                                                                            acRecordsCount})
        action->Update();
}

void TMultiListSelectorForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)))
        return;
    auto* report = dynamic_cast<TDBFCustomLocalReportAction*>(action);
    if (!report)
        return;
    report->FormatMessage({Variant::FromInt64(ItemsTable->RecordCount())});
    report->SetMessageOwner(this);
    report->SetMessageReady(true);
}

void TMultiListSelectorForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass == TDBActionClass(typeid(TDBFAddRecord)))
        editItem(true);
    else if (actionClass == TDBActionClass(typeid(TDBFEditRecord)))
        editItem(false);
    else if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord)))
        deleteItem();
}

void TMultiListSelectorForm::editItem(bool adding)
{
    if (!adding && ItemsTable->RecNo() < 1)
        return;
    TTextEditParams params;
    params.Caption = adding ? QString(Dbmsr::_strSearchItemAdd) : QString(Dbmsr::_strSearchItemEdit);
    params.BoxCaption = Dbmsr::_strSearchItem;
    params.Width = UnscaleValue(Width() - ScaleValue(40));
    params.ConfirmChanges = settings_ ? settings_->ChangeConfirm : true;
    const int editedRow = adding ? 0 : ItemsTable->RecNo();
    if (!adding) {
        params.Data.Text = currentItem();
        params.Data.Id = Variant(editedRow);
        params.Data.SaveOriginal();
    }
    params.OnValidate = [this, editedRow](TTextEditForm* dialog, TLazyEdit* edit, TLazyCheckBox*, TCheckedTextData*,
                                          bool) { return CheckItem(dialog, edit, editedRow) ? 0 : 1; };
    if (ShowTextEditDialog(this, &params) != 1)
        return;
    if (adding) {
        ItemsTable->Append({params.Data.Text});
    } else {
        ItemsTable->SetRecNo(editedRow);
        ItemsTable->Edit({params.Data.Text});
    }
    RefreshRecords(Variant(params.Data.Text), nullptr, true);
}

void TMultiListSelectorForm::deleteItem()
{
    if (!ItemsTable->Active() || ItemsTable->RecNo() < 1)
        return;
    if (!settings_ || settings_->DeleteConfirm) {
        const QString question = Format(Dbmsr::_strSearchItemDC, {Variant(currentItem())});
        if (ShowMessageBox(this, question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return;
    }
    ItemsTable->Delete();
    RefreshRecords(Variant(), nullptr, true);
}

void TMultiListSelectorForm::clearList()
{
    if (!acClearList->isEnabled())
        return;
    if (ShowMessageBox(this, Dbmsr::_strClearWarning, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    ItemsTable->EmptyTable();
    RefreshRecords(Variant(), nullptr, true);
}

bool TMultiListSelectorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ItemsGrid->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (acEditRecord->isEnabled())
            acEditRecord->trigger();
        return true;
    }
    return TDBExtForm::eventFilter(watched, event);
}
