/*
 * Shows the log of user actions on one database object: a filter, a list of actions and the
 * details of the current one. The constructor builds the controls and actions, then the queries,
 * and looks up the object's id if only its name is known. Filter values pass from the controls
 * through ValidateFilters into the filter record, from which BuildQueryText makes the statement
 * for both the list and the record count. Moving in the list refreshes the details. objectWide_
 * separates the window of a whole object from that of one deleted record, which this window opens
 * on itself.
 */
#include "settings/UserActionsForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/EntryControls.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/DetachLists.h"
#include "framework/grid/ListGrids.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CommonListLookUps.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "shell/ApplicationSettings.h"
#include "shell/Commonutils.h"
#include "shell/Windowdispatcher.h"
#include "framework/forms/SplitterExtents.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Puts all texts of this window under one resource context; the macro is undefined again after the
// last of them.
#define RS(text) ResourceString("UserActions", text)
const ResourceString _strCaption = RS("Дії користувачів");
const ResourceString _strFilterBox = RS("Філтр");
const ResourceString _strUserLabel = RS("Користувач");
const ResourceString _strTermStartLabel = RS("Термін з");
const ResourceString _strTermStopLabel = RS("по");
const ResourceString _strContentLabel = RS("Деталі");
const ResourceString _strAddBox = RS("Додання");
const ResourceString _strUpdBox = RS("Редагування");
const ResourceString _strDelBox = RS("Видалення");
const ResourceString _strPrintBox = RS("Друк");
const ResourceString _strActionsBox = RS("Перелік дій");
const ResourceString _strDetailBox = RS("Деталізована інфрмація про зміст дії");
const ResourceString _strCloseCaption = RS("Зачинити");
const ResourceString _strCloseHint = RS("Зачинити поточне вікно");
const ResourceString _strOtherActionsCaption = RS("Інші дії");
const ResourceString _strOtherActionsHint = RS("Дії над видаленим записом");
const ResourceString _strDetailsCaption = RS("Деталі");
const ResourceString _strDetailsHint = RS("Показати або сховати деталізовану інформацію");
const ResourceString _strDateTitle = RS("Дата");
const ResourceString _strDateHint = RS("Дата виконання дії");
const ResourceString _strTimeTitle = RS("Час");
const ResourceString _strTimeHint = RS("Час виконання дії");
const ResourceString _strUserTitle = RS("Користувач");
const ResourceString _strUserHint = RS("Користувач системи");
const ResourceString _strActionTitle = RS("Дія");
const ResourceString _strActionHint = RS("Дія");
// The order must match the KeyList of the action column, which pairs codes 1, 2, 4 and 8 with
// these lines by position.
const ResourceString _strActionTypesPL = RS("Додавання\nРедагування\nВидалення\nДрук");
#undef RS

const QString kSettingsName = QStringLiteral("ActionsInfo");
// Both heights are unscaled and go through ScaleValue where they are used.
constexpr int kListMinHeight = 227;
constexpr int kDetailMinHeight = 99;

// The id in the statement: an integer, 0 for none.
QString idText(const Variant& id)
{
    // The result is a plain number, digits with at most a minus sign, so it can be joined into the
    // statement without quoting.
    return QString::number(id.IsEmptyOrNull() ? 0 : id.ToInt64());
}

} // namespace

// Without a transaction from the caller the window works in its own ones, and ownTransaction_
// records that. Every commit in this class depends on that flag, so a caller's transaction is
// never ended here.
TUserActionsForm::TUserActionsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                   TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, modal, openParams),
      ownTransaction_(transaction == nullptr)
{
    setObjectName(QStringLiteral("UserActionsForm"));
    setWindowTitle(_strCaption);
    auto* filter = new TUserActionsFilter;
    Filters = filter;
    const auto* params = dynamic_cast<TUserActionsFilter*>(openParams);
    // Opening without parameters, or with those of another filter type, counts as object-wide. The
    // flag is set once here, and later changes to the filter do not affect it.
    objectWide_ = !params || params->ObjectWide;
    const bool objectWide = objectWide_;

    buildWindow();
    buildActions();
    // buildActions() leaves this action disabled. In the object-wide window it is enabled here and
    // afterwards follows the current row; for one record it stays disabled and its button is
    // hidden.
    acOtherActions->setEnabled(objectWide);
    if (!objectWide)
        OtherActionsButton->setVisible(false);
    if (GetApplicationSettings().DateMaskedEdit) {
        TermStartEdit->SetEditMask(DateEditMask);
        TermStopEdit->SetEditMask(DateEditMask);
    }

    SupportedActions.Add(TDBActionGroup::FilteredList);

    if (LocalDataModule && LocalDataModule->Database()) {
        // The list and the service statements have separate queries, so that a count or an id
        // lookup does not close the rows on display. Without a data module both pointers stay
        // null, which the methods below test.
        listQuery_ = LocalDataModule->AddQuery(true, !ownTransaction_, 0);
        ActionsGrid->SetDataSet(listQuery_->Query());
        serviceQuery_ = LocalDataModule->AddQuery(false, !ownTransaction_, 0);
        if (ownTransaction_) {
            // Only the window's own transactions get parameters; a caller's transaction keeps
            // those it has.
            listQuery_->Transaction()->Params() = {QStringLiteral("read"), QStringLiteral("read_committed"),
                                                   QStringLiteral("rec_version"), QStringLiteral("nowait")};
            serviceQuery_->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                                      QStringLiteral("rec_version"), QStringLiteral("nowait")};
        }
        // Each move to another row refreshes the details and the state of the action for deleted
        // records.
        listQuery_->Query()->AfterScroll = [this](TIBQuery*) { UpdateOtherActions(); };
    }
    // A window of one deleted record neither reads nor writes the saved filter.
    if (!objectWide)
        Settings.SaveFormFilters = false;
    // The lookup needs the service query, so it comes after the queries are created. It is skipped
    // when the opener already supplied the id.
    if (params && params->ObjectId.IsEmptyOrNull())
        findObjectId();
    // The edit works directly on the filter's user. That is why ValidateFilters does not copy the
    // user and ApplyFilters only refreshes the text.
    SystemUserEdit->SetData(&filter->User);
}

TUserActionsForm::~TUserActionsForm()
{
    // As a child widget the edit outlives this destructor body, so its pointer into the filter is
    // cleared first.
    SystemUserEdit->SetData(nullptr);
    // The grid, also destroyed later, must let go of the list query here.
    DetachLists({listQuery_}, {ActionsGrid});
}

TUserActionsFilter* TUserActionsForm::ActionsFilter() const
{
    // The constructor puts a TUserActionsFilter into Filters, which is what makes the static cast
    // valid.
    return static_cast<TUserActionsFilter*>(Filters);
}

// The table's physical object, and its description in the caption, when the opener named the
// table only.
void TUserActionsForm::findObjectId()
{
    // The constructor calls this only after a dynamic cast has confirmed the type of the
    // parameters.
    auto* params = static_cast<TUserActionsFilter*>(OpenParams);
    if (!serviceQuery_)
        return;
    TIBQuery* query = serviceQuery_->Query();
    query->SetSQLText(QStringLiteral("SELECT * FROM SYS$GETPHISOBJECTID(:OBJECT)"));
    query->ParamByName(QStringLiteral("OBJECT")).SetAsString(params->ObjectName);
    query->Open();
    // If the server knows no such object, the id stays empty. idText() writes an empty id as 0.
    if (!query->IsEmpty()) {
        params->ObjectId = query->FieldByName(QStringLiteral("PHIS_OBJECT_ID")).Value();
        const Variant description = query->FieldByName(QStringLiteral("PHIS_OBJECT_DESCRIPTION")).Value();
        if (!description.IsEmptyOrNull())
            setWindowTitle(windowTitle() + QStringLiteral(": ") + description.ToString());
    }
    // The query is closed first, and then the window's own transaction, if one is active, is
    // ended.
    query->Close();
    if (ownTransaction_ && serviceQuery_->Transaction()->Active())
        serviceQuery_->Transaction()->Commit();
}

// ---- Building ---------------------------------------------------------------------------------

void TUserActionsForm::buildWindow()
{
    // These are starting values; the end of this method raises the width if the filter row needs
    // more.
    setMinimumSize(ScaleValue(430), ScaleValue(290));
    resize(ScaleValue(560), ScaleValue(440));

    FilterBox = new QGroupBox(_strFilterBox, this);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    auto* filterLayout = new QGridLayout(FilterBox);
    const auto label = [this](const ResourceString& text, QWidget* buddy) {
        return BuddyLabel(FilterBox, text, buddy);
    };
    SystemUserEdit = new TLookUpEdit(FilterBox);
    SystemUserEdit->setObjectName(QStringLiteral("SystemUserEdit"));
    // The percent sign is shown when no user is chosen. BuildQueryText then adds no condition on
    // the user.
    SystemUserEdit->SetDefaultText(QStringLiteral("%"));
    SystemUserEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TSystemUsersLookUp>(this, Database, edit);
    };
    const auto dateEdit = [this](const char* name) {
        auto* edit = new TLazyEdit(FilterBox);
        edit->setObjectName(QString::fromLatin1(name));
        edit->SetAlignment(taCenter);
        edit->setFixedWidth(ScaleValue(80));
        return edit;
    };
    TermStartEdit = dateEdit("TermStartEdit");
    TermStopEdit = dateEdit("TermStopEdit");
    ContentEdit = new TLazyEdit(FilterBox);
    ContentEdit->setObjectName(QStringLiteral("ContentEdit"));
    // The percent sign is the search wildcard for any text; ApplyFilters later replaces it with
    // the filter's own content.
    ContentEdit->setText(QStringLiteral("%"));
    // The user's and the details' fields keep room for a full name and a few words; the window
    // grows to give it.
    for (QWidget* edit : std::initializer_list<QWidget*>{SystemUserEdit, ContentEdit})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("Петренко Іван Васильович"))
                              + ScaleValue(24));

    auto* boxes = new QFrame(FilterBox);
    boxes->setFrameShape(QFrame::StyledPanel);
    auto* boxesLayout = new QHBoxLayout(boxes);
    const auto box = [boxes, boxesLayout](const char* name, const ResourceString& text) {
        auto* b = new QCheckBox(text, boxes);
        b->setObjectName(QString::fromLatin1(name));
        boxesLayout->addWidget(b);
        return b;
    };
    AddBox = box("AddBox", _strAddBox);
    UpdBox = box("UpdBox", _strUpdBox);
    DelBox = box("DelBox", _strDelBox);
    PrintBox = box("PrintBox", _strPrintBox);
    // Each box names the one to tick when it was the last ticked: addition passes to editing,
    // editing to printing, printing to deletion, deletion to addition. The signal is clicked,
    // which Qt does not emit for setChecked(), so filling the boxes from a filter or ticking the
    // next one does not start the chain.
    connect(AddBox, &QCheckBox::clicked, this, [this] { keepOneActionBox(AddBox, UpdBox); });
    connect(UpdBox, &QCheckBox::clicked, this, [this] { keepOneActionBox(UpdBox, PrintBox); });
    connect(PrintBox, &QCheckBox::clicked, this, [this] { keepOneActionBox(PrintBox, DelBox); });
    connect(DelBox, &QCheckBox::clicked, this, [this] { keepOneActionBox(DelBox, AddBox); });
    // eventFilter() watches this box for Enter.
    PrintBox->installEventFilter(this);

    RefreshButton = new QToolButton(FilterBox);
    RefreshButton->setObjectName(QStringLiteral("RefreshButton"));
    ClearButton = new QToolButton(FilterBox);
    ClearButton->setObjectName(QStringLiteral("ClearButton"));

    filterLayout->addWidget(label(_strUserLabel, SystemUserEdit), 0, 0);
    filterLayout->addWidget(SystemUserEdit, 0, 1, 1, 3);
    filterLayout->addWidget(label(_strTermStartLabel, TermStartEdit), 0, 4);
    filterLayout->addWidget(TermStartEdit, 0, 5);
    filterLayout->addWidget(label(_strTermStopLabel, TermStopEdit), 0, 6);
    filterLayout->addWidget(TermStopEdit, 0, 7);
    filterLayout->addWidget(RefreshButton, 0, 8);
    filterLayout->addWidget(label(_strContentLabel, ContentEdit), 1, 0);
    filterLayout->addWidget(ContentEdit, 1, 1, 1, 7);
    filterLayout->addWidget(ClearButton, 1, 8);
    // The action boxes on a row of their own: beside the details' field they left it too narrow.
    filterLayout->addWidget(boxes, 2, 1, 1, 7);
    filterLayout->setColumnStretch(1, 1);

    // The box gets no parent here; adding it to the layout of the main panel gives it one.
    ActionsBox = new QGroupBox(_strActionsBox);
    ActionsBox->setObjectName(QStringLiteral("ActionsBox"));
    ActionsGrid = new TDBExtGrid(ActionsBox);
    ActionsGrid->setObjectName(QStringLiteral("ActionsGrid"));
    ActionsGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ActionsGrid->DefaultSettingsPath = QStringLiteral("Grid");
    // These two fields have no column, yet the code reads them from the current row: RECORD_ID to
    // open the log of a deleted record and ADD_ACTION_INFO for the details. Without them in the
    // query those reads would fail.
    ActionsGrid->DefaultQueriedFields = QStringLiteral("RECORD_ID,ADD_ACTION_INFO");
    ActionsGrid->DynamicQueryFields = true;
    ActionsGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Adds a column with an unscaled width and its place in the sort order, and returns it for
    // further settings.
    const auto column = [this](const char* field, const ResourceString& title, const ResourceString& hint, int width,
                               bool canBeHidden, int sortIndex) {
        TDBExtGridColumn* c = ActionsGrid->AddButtonColumn(QString::fromLatin1(field), title, hint, ScaleValue(width),
                                                           canBeHidden);
        c->SetMgrSortIndex(sortIndex);
        return c;
    };
    column("ACTION_DATE", _strDateTitle, _strDateHint, 70, false, 1)->Alignment = taCenter;
    TDBExtGridColumn* time = column("ACTION_TIME", _strTimeTitle, _strTimeHint, 60, true, 2);
    time->Alignment = taCenter;
    // The hour has no leading zero: five past nine is shown as 9:05:00.
    time->DisplayFormat = QStringLiteral("H:mm:ss");
    column("COMPOSITE_NAME", _strUserTitle, _strUserHint, 154, false, 3);
    TDBExtGridColumn* action = column("ACTION_TYPE", _strActionTitle, _strActionHint, 80, false, 4);
    action->Alignment = taCenter;
    // The codes are matched to the names below by position, so a row with ACTION_TYPE 4 shows the
    // third name, "Видалення".
    action->KeyList = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8")};
    action->PickList = _strActionTypesPL.toString().split(u'\n');
    (new QVBoxLayout(ActionsBox))->addWidget(ActionsGrid);

    auto* mainPanel = new QWidget;
    mainPanel->setObjectName(QStringLiteral("MainPanel"));
    auto* mainLayout = new QVBoxLayout(mainPanel);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(FilterBox);
    mainLayout->addWidget(ActionsBox, 1);
    // Together with the minimum of the detail panel this sets how far the splitter can be moved
    // either way.
    mainPanel->setMinimumHeight(ScaleValue(kListMinHeight));

    DetailPanel = new QWidget;
    DetailPanel->setObjectName(QStringLiteral("DetailPanel"));
    DetailPanel->setMinimumHeight(ScaleValue(kDetailMinHeight));
    auto* detailBox = new QGroupBox(_strDetailBox, DetailPanel);
    DetailMemo = new QTextEdit(detailBox);
    DetailMemo->setObjectName(QStringLiteral("DetailMemo"));
    DetailMemo->setReadOnly(true);
    DetailMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DetailMemo->setTabChangesFocus(false);
    // The memo takes the focus by mouse click only, so Tab passes it by.
    DetailMemo->setFocusPolicy(Qt::ClickFocus);
    // The event filter gives the memo the colour of the active editor while it has the focus.
    DetailMemo->installEventFilter(this);
    (new QVBoxLayout(detailBox))->addWidget(DetailMemo);
    (new QVBoxLayout(DetailPanel))->addWidget(detailBox);
    DetailPanel->layout()->setContentsMargins(0, 0, 0, 0);

    Splitter = new QSplitter(Qt::Vertical, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    rz::forms::KeepPanes(Splitter);
    Splitter->addWidget(mainPanel);
    Splitter->addWidget(DetailPanel);
    // When the window grows, the extra height goes to the list, and the details keep theirs.
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 0);
    Splitter->setSizes({ScaleValue(300), ScaleValue(kDetailMinHeight)});

    OtherActionsButton = new QPushButton(this);
    OtherActionsButton->setObjectName(QStringLiteral("OtherActionsButton"));
    CloseButton = new QPushButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {OtherActionsButton, CloseButton}) {
        // Buttons that are not auto-default are not pressed by Enter in a dialog's other fields.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Splitter, 1);
    layout->addLayout(buttons);
    // The least width is also what the filter needs for its captions, the four action boxes in
    // a row; the window opens at least that wide.
    const int least = std::max(minimumWidth(), layout->minimumSize().width());
    setMinimumWidth(least);
    resize(std::max(width(), least), height());
}

// Creates the commands and ties them to buttons, grid and menu, so it must run after
// buildWindow().
void TUserActionsForm::buildActions()
{
    acClose = CreateDialogAction(this, "acClose", _strCloseCaption, _strCloseHint, QKeySequence(Qt::Key_Escape));
    acOtherActions = CreateDialogAction(this, "acOtherActions", _strOtherActionsCaption, _strOtherActionsHint,
                                        QKeySequence(Qt::SHIFT | Qt::Key_F4));
    acOtherActions->setEnabled(false);
    acDetails = CreateDialogAction(this, "acDetails", _strDetailsCaption, _strDetailsHint,
                                   QKeySequence(Qt::CTRL | Qt::Key_D));
    acDetails->setCheckable(true);
    // The check mark starts set because the detail panel starts visible; acDetailsExecute()
    // compares the two.
    acDetails->setChecked(true);
    connect(acClose, &QAction::triggered, this, &QWidget::close);
    // The command runs through RunUserAction, as does the refresh started by Enter in the filter.
    connect(acOtherActions, &QAction::triggered, this, [this] {
        RunUserAction(this, [this] { acOtherActionsExecute(); });
    });
    connect(acDetails, &QAction::triggered, this, [this] { acDetailsExecute(); });

    rz::pickers::NewWindowActions(this, acClearFilters, acResetSettings, acSaveSettings, acRecordsCount,
                                  acRefreshRecords, acActivateDataGrid);
    acClearFilters->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    acRefreshRecords->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    rz::pickers::NewGridActions(this, ActionsGrid, acColManager, acSortManager, acSortAction, acVisibleAction);

    BindActionButton(OtherActionsButton, acOtherActions);
    BindActionButton(CloseButton, acClose);
    // This first call puts the refresh and clear actions on the filter's tool buttons; without it
    // they would stay bare until some action had run.
    AfterAction();

    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ActionsPopupMenu"));
    menu->addAction(acOtherActions);
    menu->addSeparator();
    menu->addAction(acRecordsCount);
    menu->addSeparator();
    menu->addActions({acSortManager, acColManager});
    menu->addSeparator();
    menu->addAction(acDetails);
    menu->addSeparator();
    menu->addAction(acRefreshRecords);
    PopUpGridMenu(this, ActionsGrid, menu, {acColManager, acSortManager}, nullptr);
    // A double click does what the menu item does, but only while the current row is a deletion in
    // an object-wide window.
    connect(ActionsGrid, &QAbstractItemView::doubleClicked, this, [this] {
        if (acOtherActions->isEnabled())
            acOtherActions->trigger();
    });
}

// ---- Filter controls ---------------------------------------------------------------------------

void TUserActionsForm::keepOneActionBox(QCheckBox*, QCheckBox* next)
{
    // Acts only when the click has cleared the last ticked box, so the user cannot leave the
    // filter without a kind of action.
    if (!AddBox->isChecked() && !UpdBox->isChecked() && !DelBox->isChecked() && !PrintBox->isChecked())
        next->setChecked(true);
}

// Serves two widgets: the last action box, for Enter, and the details memo, for its highlight. The
// event is not swallowed in either case and goes on to the base class.
bool TUserActionsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PrintBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter on the last box runs the query, as "Обновити дані" does.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            RunUserAction(this, [this] { RefreshRecords(Variant(), nullptr, true); });
    } else if (watched == DetailMemo && GetMarkActiveEditor()) {
        if (event->type() == QEvent::FocusIn) {
            QPalette palette = DetailMemo->palette();
            // The normal colour is saved before the highlight replaces it, since nothing else
            // keeps it for the way back.
            savedMemoColor_ = palette.color(QPalette::Base);
            palette.setColor(QPalette::Base, GetActiveEditorColor());
            DetailMemo->setPalette(palette);
        } else if (event->type() == QEvent::FocusOut && savedMemoColor_.isValid()) {
            QPalette palette = DetailMemo->palette();
            palette.setColor(QPalette::Base, savedMemoColor_);
            DetailMemo->setPalette(palette);
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}

bool TUserActionsForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    // The base class gets its turn only when the parameters were not taken over as a user actions
    // filter.
    return AssignFilterParams<TUserActionsFilter>(params, filters) || TDBExtForm::ApplyParamsToFilters(params, filters);
}

// Shows a filter record in the controls, the reverse of ValidateFilters. A filter of another type
// is ignored.
void TUserActionsForm::ApplyFilters(TDBFormFilter* filters)
{
    auto* filter = dynamic_cast<TUserActionsFilter*>(filters);
    if (!filter)
        return;
    // The edit already points to the filter's user, so only its text has to be refreshed.
    SystemUserEdit->UpdateText();
    AddBox->setChecked(filter->Actions & uakAddition);
    UpdBox->setChecked(filter->Actions & uakEdit);
    PrintBox->setChecked(filter->Actions & uakPrinting);
    DelBox->setChecked(filter->Actions & uakDeletion);
    filter->ActionsTerm.ShowDates(TermStartEdit, TermStopEdit);
    ContentEdit->setText(filter->Content);
}

// Reads the controls into the filter record. False means that a date was not accepted, but the
// action kinds and the details' text have already been copied by then.
bool TUserActionsForm::ValidateFilters(TDBFormFilter* filters)
{
    auto* filter = dynamic_cast<TUserActionsFilter*>(filters);
    if (!filter)
        return true;
    // The kinds are added up as bits: addition 1 and printing 8 give 9.
    std::uint8_t actions = 0;
    if (AddBox->isChecked())
        actions |= uakAddition;
    if (UpdBox->isChecked())
        actions |= uakEdit;
    if (PrintBox->isChecked())
        actions |= uakPrinting;
    if (DelBox->isChecked())
        actions |= uakDeletion;
    filter->Actions = actions;
    filter->Content = ContentEdit->text();
    // The second date is checked only if the first was accepted, so one attempt reports one wrong
    // date at most. An empty date is allowed and sets no limit in the query.
    return CheckDateEdit(this, TermStartEdit, &filter->ActionsTerm.StartTerm, TAllowEmpty::Yes, nullptr,
                         TClearTime::Yes)
           && CheckDateEdit(this, TermStopEdit, &filter->ActionsTerm.StopTerm, TAllowEmpty::Yes, nullptr,
                            TClearTime::Yes);
}

// ---- Query -------------------------------------------------------------------------------------

QString TUserActionsForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind, TFilterConditions, TJoins,
                                         const QString&)
{
    // The statement is made from the filter record and not from the controls, so what the user
    // typed counts only after ValidateFilters. Without a field list the grid's own fields are
    // selected.
    const TUserActionsFilter& f = *ActionsFilter();
    QString text = QStringLiteral("SELECT ") + (fields.isEmpty() ? ActionsGrid->GetQueryFields() : fields)
                   + QStringLiteral(" FROM SYS_ACTIONS_LOG_VIEW WHERE PHIS_OBJECT_ID=") + idText(f.ObjectId);
    // The user limits the list only when one was chosen; otherwise the actions of all users are
    // shown.
    if (f.User.HasValue())
        text += QStringLiteral(" AND USER_ID=") + idText(f.User.Key);
    const QString record = idText(f.RecordId);
    QStringList kinds;
    // Builds one alternative that ties a kind of action to the filter's record, such as
    // (ACTION_TYPE=2 AND RECORD_ID=12).
    const auto ofRecord = [&record](int kind) {
        return QStringLiteral("(ACTION_TYPE=%1 AND RECORD_ID=").arg(kind) + record + u')';
    };
    // No kind at all counts as the default set, so that the statement always has an alternative.
    const std::uint8_t actions = f.Actions ? f.Actions : std::uint8_t(uakAddition | uakEdit | uakPrinting);
    if (actions & uakAddition)
        kinds << ofRecord(uakAddition);
    if (actions & uakEdit)
        kinds << ofRecord(uakEdit);
    if (actions & uakPrinting)
        kinds << ofRecord(uakPrinting);
    // In the object-wide window deletions are not tied to the record: every deleted record of the
    // object is listed. The other kinds still concern the one record.
    if (actions & uakDeletion)
        kinds << (f.ObjectWide ? QStringLiteral("ACTION_TYPE=4") : ofRecord(uakDeletion));
    // The brackets keep the alternatives together, as AND binds tighter than OR. Object 57 and
    // record 12 with addition and deletion, object-wide, give PHIS_OBJECT_ID=57 AND((ACTION_TYPE=1
    // AND RECORD_ID=12) OR ACTION_TYPE=4).
    text += QStringLiteral(" AND(") + kinds.join(QStringLiteral(" OR ")) + u')';
    // Dates go in as ISO literals, which the server reads whatever the user's date format.
    const TDateTime start = std::trunc(f.ActionsTerm.StartTerm);
    const TDateTime stop = std::trunc(f.ActionsTerm.StopTerm);
    if (start != 0)
        text += QStringLiteral(" AND ACTION_DATE>='") + SqlDateText(start) + u'\'';
    if (stop != 0)
        text += QStringLiteral(" AND ACTION_DATE<'") + SqlDateText(stop) + u'\'';
    // The search covers the first 1024 characters of the details; a word that occurs only further
    // on is not found.
    text += MakeSearchCondition(QStringLiteral(" AND "), QStringLiteral("SUBSTRING(ADD_ACTION_INFO FROM 1 FOR 1024)"),
                                f.Content, TSqlCaseMode::Global, TSqlWildcardMode::Global, TSqlTrimMode::None,
                                TWordSplit::Whole, QString(), QString(), {});
    // The record count asks for no order, since sorting means nothing for a single number.
    if (orderBy == TOrderBy::With) {
        const QString order = ActionsGrid->GetOrderByClause();
        if (!order.isEmpty())
            text += u' ' + order;
    }
    return text;
}

// Reopens the list with the current filter and the grid's current fields and order.
void TUserActionsForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    if (!listQuery_)
        return;
    TIBQuery* query = listQuery_->Query();
    ActionsGrid->setUpdatesEnabled(false);
    // This must run on success and on failure alike: without it the grid would stay with its
    // painting switched off. It also brings the details and the action into line with the new
    // current row.
    const auto finish = [&] {
        ActionsGrid->SyncCurrentRecord();
        ActionsGrid->setUpdatesEnabled(true);
        UpdateOtherActions();
    };
    try {
        // The old rows are closed before the commit, and the reopened list then reads in a new
        // transaction of the window's own.
        query->Close();
        if (ownTransaction_ && listQuery_->Transaction()->Active())
            listQuery_->Transaction()->Commit();
        query->SetSQLText(BuildQueryText(ActionsGrid->GetQueryFields(), TOrderBy::With, qkList,
                                         TFilterConditions::With, TJoins::All, QString()));
        query->Open();
        // The focus moves to the list only if there is a row to stand on and the window is already
        // on screen.
        if (!query->IsEmpty() && isVisible())
            ActionsGrid->setFocus();
    } catch (...) {
        // The grid is repaired first, and the error then goes on to the caller.
        finish();
        throw;
    }
    finish();
}

void TUserActionsForm::UpdateOtherActions()
{
    TIBQuery* query = listQuery_ ? listQuery_->Query() : nullptr;
    // The tests run left to right, so an absent or closed query is never asked for its fields.
    const bool rows = query && query->Active() && !query->IsEmpty();
    // Only a deletion has a record of its own to open from here. In the window of one record the
    // action keeps the disabled state it got at the start.
    if (objectWide_)
        acOtherActions->setEnabled(rows && query->FieldByName(QStringLiteral("ACTION_TYPE")).AsInteger() == uakDeletion);
    showDetailText();
    AdjustRichEditZoom(DetailMemo, ScreenPixelsPerInch(), PixelsPerInch, 100, 85);
}

// The memo follows the current row of the list.
void TUserActionsForm::showDetailText()
{
    TIBQuery* query = listQuery_ ? listQuery_->Query() : nullptr;
    // With no current row the memo is cleared, so that no details of an earlier row remain.
    if (query && query->Active() && !query->IsEmpty())
        DetailMemo->setPlainText(query->FieldByName(QStringLiteral("ADD_ACTION_INFO")).AsString());
    else
        DetailMemo->clear();
}

// Answers only the record count. ValidateFilters takes over what stands in the controls now, so
// the number follows the filter as typed, even if the list has not been refreshed since.
void TUserActionsForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !serviceQuery_ || !ValidateFilters(Filters))
        return;
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    TIBQuery* query = serviceQuery_->Query();
    // The count uses the same conditions as the list, which is why both go through BuildQueryText.
    query->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, qkList,
                                     TFilterConditions::With, TJoins::All, QString()));
    query->Open();
    // The count always returns one row; its value is read before the query closes.
    report->FormatMessage({Variant::FromInt64(query->FieldByName(QStringLiteral("RESULT")).AsInt64())});
    query->Close();
    if (ownTransaction_ && serviceQuery_->Transaction()->Active())
        serviceQuery_->Transaction()->Commit();
    report->SetMessageReady(true);
    report->SetMessageOwner(this);
}

// ---- Commands ----------------------------------------------------------------------------------

void TUserActionsForm::acOtherActionsExecute()
{
    TIBQuery* query = listQuery_ ? listQuery_->Query() : nullptr;
    // The state is tested again here, since the row is read below and an empty list has none.
    if (!acOtherActions->isEnabled() || !query || !query->Active() || query->IsEmpty())
        return;
    // The new window gets a copy of this filter, narrowed to the record of the current row, so
    // this window's own filter stays as it is.
    TUserActionsFilter deleted;
    deleted.Assign(*ActionsFilter());
    deleted.RecordId = query->FieldByName(QStringLiteral("RECORD_ID")).Value();
    // This switches the new window to its one-record form: the button for other actions is hidden,
    // and deletions are tied to the record like the other kinds.
    deleted.ObjectWide = false;
    OpenWindowByCode(wcUserActions, this, true, &deleted, nullptr, nullptr, false);
}

void TUserActionsForm::acDetailsExecute()
{
    // isVisibleTo() tells whether the panel would show if the form did, so the comparison also
    // holds while the form is still hidden, as when settings are loaded before showing.
    if (acDetails->isChecked() != DetailPanel->isVisibleTo(this))
        showDetail(acDetails->isChecked());
}

void TUserActionsForm::showDetail(bool show)
{
    DetailPanel->setVisible(show);
}

// While an action runs, the filter's image buttons start nothing.
void TUserActionsForm::BeforeAction()
{
    // Clearing the default action does not take the action off the button in Qt, so it is removed
    // separately.
    RefreshButton->setDefaultAction(nullptr);
    RefreshButton->removeAction(acRefreshRecords);
    ClearButton->setDefaultAction(nullptr);
    ClearButton->removeAction(acClearFilters);
}

void TUserActionsForm::AfterAction()
{
    RefreshButton->setDefaultAction(acRefreshRecords);
    // Setting a default action copies its text to the button; the text is emptied again to leave
    // the icon alone.
    RefreshButton->setText(QString());
    ClearButton->setDefaultAction(acClearFilters);
    ClearButton->setText(QString());
}

// ---- Settings ----------------------------------------------------------------------------------

QString TUserActionsForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
}

void TUserActionsForm::LoadSettings(TBaseRegistryController* store)
{
    // With neither a store from the caller nor a path of its own the window has nowhere to read
    // from.
    if (!store && GetSettingsPath(false).isEmpty())
        return;
    // The base class goes first, as the shift below starts from the position it has restored.
    TDBExtForm::LoadSettings(store);
    // The log of a deleted record stands a little off its parent's place.
    if (!objectWide_)
        SetBounds(Left() + ScaleValue(30), Top() + ScaleValue(30), Width(), Height());
    // The window of one deleted record ends here, because its constructor turned the saving of
    // filters off.
    if (!Settings.SaveFormFilters)
        return;
    // Holds a store made for this call, if the caller gave none, and frees it on return; s may
    // point into it and must not be kept.
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = SettingsStoreOrOwn(store, false, own);
    if (!s)
        return;
    // The path is remembered because opening the filter key below moves the store away from it.
    const QString path = s->GetCurrentPath();
    const std::uint8_t flags = GetSaveFlags();
    // A missing value leaves the panel visible; only a stored false hides it.
    if ((flags & sfElements) && s->ValueExists(QStringLiteral("ShowDetail")) && !s->ReadBool(QStringLiteral("ShowDetail"))) {
        acDetails->setChecked(false);
        // setChecked() does not emit triggered, so the command is called directly to hide the
        // panel.
        acDetailsExecute();
    }
    std::int32_t height = 0;
    if ((flags & sfSize) && s->ReadIntegerDef(QStringLiteral("DetailHeight"), height, 0)) {
        // The height is stored unscaled: a stored 100 becomes 150 on a screen scaled by 1.5.
        const int detail = ScaleValue(height);
        // The list gets what the details leave, but never less than its scaled minimum. At scale 1
        // a splitter of 500 with details of 120 is divided into 380 and 120.
        Splitter->setSizes({std::max(Splitter->height() - detail, ScaleValue(kListMinHeight)), detail});
        // SaveSettings reads the panel's own height, so that is set as well as the splitter's
        // division.
        DetailPanel->resize(DetailPanel->width(), detail);
    }
    if (s->OpenKey(QStringLiteral("Filters"), false)) {
        Filters->LoadFromStore(s, 1);
        s->CloseKey();
        // The store goes back to the window's key, as the caller may go on using it.
        s->OpenKey(path, false);
        ApplyFilters(Filters);
    }
}

void TUserActionsForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    // Nothing is written when no part was asked for or there is no path to save under.
    if (!flags || GetSettingsPath(true).isEmpty())
        return;
    TDBExtForm::SaveSettings(flags, store);
    if (!SupportedActions.Contains<TDBFSaveSettings>())
        return;
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = SettingsStoreOrOwn(store, true, own);
    if (!s)
        return;
    // Unscaling undoes the ScaleValue of LoadSettings, so that the stored height suits screens of
    // another scale.
    if (flags & sfSize)
        s->WriteInteger(QStringLiteral("DetailHeight"), UnscaleValue(DetailPanel->height()));
    // The panel is asked relative to the form, so a form already hidden while closing does not
    // store the details as hidden.
    if (flags & sfElements)
        s->WriteBool(QStringLiteral("ShowDetail"), DetailPanel->isVisibleTo(this));
}
