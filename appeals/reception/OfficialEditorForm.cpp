/*
 * Edits one official of the reception handbook on four pages: the official's own fields, the
 * deputies, the reception defaults and the schedule of reception slots. The editors are filled
 * from data_ by showData, and checkFields takes their contents back while testing them.
 * CheckOfficial drives this by level: 1 tests the fields, 2 also inserts a new official, 3 also
 * warns about an empty schedule. Slots and deputies need the official's key, so their commands
 * pass level 2 first and then write to the database at once, while changes to an existing
 * official's own fields are only collected in data_. SetActiveDataGrid names the grid that the
 * shared record commands work on, and the statements other than the grid lists share workQuery_,
 * so each use closes it and sets its text anew.
 */
#include "appeals/reception/OfficialEditorForm.h"

#include "appeals/reception/Ofsr.h"
#include "appeals/reception/ReceptionScheduleGenegatorForm.h"
#include "filters/Commonlocalfilters.h"
#include "filters/LineMultiSelector.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/Dbesr.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/forms/EnglishEntry.h"
#include "framework/forms/EntryControls.h"
#include "framework/forms/MemoKeys.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Mailservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/ListGrids.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "handbooks/categories/EditorChecks.h"
#include "lookups/CardRecordList.h"
#include "lookups/CategoriesLookUp.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/FilterSelectors.h"
#include "lookups/DocumentCardLists.h"
#include "lookups/ListLookUps.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "settings/RecordActionsLog.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Cardclosing.h"
#include "shell/Categoryrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Esr.h"
#include "shell/Handbookrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Context codes of database errors: the checks, the official's insert and the list reads; the
// writes of the grid pages take the insert's code once the card inserted the official itself.
constexpr int kCheckCode = 0x1F00C;
constexpr int kInsertCode = 0x1F008;
constexpr int kWorkCode = 0x1F009;
constexpr int kListCode = 0xF008;

const QString kSettingsName = QStringLiteral("OfficialEditor");
const QString kCount = QStringLiteral("COUNT(*) AS RESULT");
// A selectable procedure: it is opened like a query and returns one row with the key of the new
// official. The parameter names here must match the ones StoreNewOfficial fills one by one.
const QString kInsertOfficial = QStringLiteral(
    "SELECT * FROM COMPL$INSCITIZENPICKUP(NULL,:CATEGORYID,:LASTNAME,:FIRSTNAME,:MIDDLENAME,:CODE,:POSTID,:TELEPHONE,"
    ":EMAIL,:WHAT_CONSIDER,:COMPETENCE,:DEPUTYGROUPID,:DEPUTYOFFICIALID,:TIMEFROM,:TIMETO,:PLACE,:PRERECORD,"
    ":DESCRIPTION,:START_DATE,:STOP_DATE)");

// The statements of the grid pages by their kinds.
constexpr TQueryKind kReadReception{TQueryOperation::ReadRecord};
constexpr TQueryKind kInsertReception{TQueryOperation::Insert};
constexpr TQueryKind kUpdateReception{TQueryOperation::Update};
constexpr TQueryKind kDeleteReception{TQueryOperation::Delete};

using rz::handbooks::RefuseEntry;
using TShown = rz::handbooks::TCheckRefused;
using rz::editors::NewLookUpEdit;
using rz::editors::PlaceCaptioned;

// Copies the whole palette as it is at this moment, so the model has to be painted before the
// widgets that follow it.
void paintLike(QWidget* widget, const QWidget* model) { widget->setPalette(model->palette()); }

// Takes the new background from another role of the widget's own palette, so the colour follows
// the current theme. With QPalette::Button an edit field looks greyed out.
void paintBase(QWidget* widget, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, palette.color(role));
    widget->setPalette(palette);
}

// Last, first and middle name with one space between them. The duplicate check compares this text
// in upper case with NAME of the view, so the order and the single spaces matter. An empty part
// would still leave its space behind.
QString fullName(const TOfficialData& d)
{
    return QStringList{d.LASTNAME, d.FIRSTNAME, d.MIDDLENAME}.join(u' ');
}

} // namespace

// The order of the steps matters: the window creates the grids and buttons, the actions are then
// bound to them, the queries are attached to the grids, and only then is the data shown and the
// state of the pages worked out from it.
TOfficialEditorForm::TOfficialEditorForm(TOfficialData& data, QWidget* owner, TIBDatabase* database,
                                         TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("OfficialEditorForm"));
    buildWindow();
    buildActions();
    // Without a connected data module the three queries are not created. The methods that use them
    // test for null first, so the card then shows its fields but reads no lists. The first two
    // queries belong to the grids and stay open; the third is the scratch query for checks, counts
    // and writes.
    if (LocalDataModule && LocalDataModule->Database()) {
        receptionsQuery_ = LocalDataModule->AddQuery(true, true, 0);
        ReceptionsGrid->SetDataSet(receptionsQuery_->Query());
        deputiesQuery_ = LocalDataModule->AddQuery(true, true, 0);
        DeputiesGrid->SetDataSet(deputiesQuery_->Query());
        workQuery_ = LocalDataModule->AddQuery(false, true, 0);
    }
    if (GetApplicationSettings().DateMaskedEdit) {
        StartTermEdit->SetEditMask(DateEditMask);
        StopTermEdit->SetEditMask(DateEditMask);
    }
    if (GetApplicationSettings().TimeMaskedEdit) {
        ReceptionTimeFromEdit->SetEditMask(TimeEditMask);
        ReceptionTimeToEdit->SetEditMask(TimeEditMask);
    }
    if (data_.HasId())
        SetCardCaption(data_.BatchEdit ? Ofsr::_strOfficialMultipleEdit : Ofsr::_strOfficialEdit);
    else {
        SetCardCaption(Ofsr::_strOfficialAdd);
        // A batch edit changes officials that already exist, so a record without a key is treated
        // as a single new one, whatever the caller had set.
        data_.BatchEdit = 0;
    }
    SupportedActions.Add(TDBActionGroup::View);
    if (!data_.BatchEdit) {
        if (!data_.ReadOnly)
            SupportedActions.Add<TDBFAddRecord>();
        SupportedActions.Add<TDBFRecordsCount>().Add<TDBFRecordActionsList>();
    }
    // The command is created with the others but is neither shown nor enabled on this card.
    acPersonification->setVisible(false);
    acPersonification->setEnabled(false);
    showData();
    if (data_.ReadOnly)
        setReadOnly();
    // Committing and the two commands that write to the database are shut off separately, because
    // setReadOnly reaches only the input fields.
    acCommit->setEnabled(!data_.ReadOnly);
    SetViewOnly(data_.ReadOnly);
    acEditDeputyList->setEnabled(!data_.ReadOnly && !data_.BatchEdit);
    acGenerateSchedule->setEnabled(!data_.ReadOnly && !data_.BatchEdit);
    // The card starts on the main page, which has no grid. This withdraws the add and count
    // commands put in above until a grid page is opened; the list of record actions stays
    // supported.
    SetActiveDataGrid(agNone, false);
    ApplyEditState();
}

// The look-ups point into data_ and the grids at datasets of the data module. The child widgets
// are destroyed by the base class after this body has run, so they are detached here first and
// cannot touch either of them while they go.
TOfficialEditorForm::~TOfficialEditorForm()
{
    CategoryEdit->SetData(nullptr);
    PostEdit->SetData(nullptr);
    DeputyOfficialEdit->SetData(nullptr);
    ReceptionsGrid->SetDataSet(nullptr);
    DeputiesGrid->SetDataSet(nullptr);
}

// ---- The window ---------------------------------------------------------------------------------

namespace {

// The parent owns the field. The length limit keeps the user from typing more than the given
// number of characters.
TLazyEdit* lazyEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    return edit;
}

TLazyMemo* lazyMemo(QWidget* parent, const char* name, int maxLength)
{
    auto* memo = new TLazyMemo(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->SetMaxLength(maxLength);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

// Inside a dialog a push button is auto-default unless told otherwise, and Enter in a field could
// then press it. These buttons start commands on records, so that is switched off.
QPushButton* gridButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// Settings common to both list grids. The key field is always among the queried fields, whichever
// columns the user has hidden, because the row commands and the return to a row after a refresh
// depend on it. Single selection fits commands that act on one row, and the custom menu policy
// leaves the right click to the menus attached in buildActions.
TDBExtGrid* pageGrid(QWidget* parent, const char* name, const char* keyField, const char* settingsKey)
{
    auto* grid = new TDBExtGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->RecordIdFieldName = QString::fromLatin1(keyField);
    grid->DefaultSettingsPath = QString::fromLatin1(settingsKey);
    grid->DefaultQueriedFields = QString::fromLatin1(keyField);
    grid->DynamicQueryFields = true;
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    return grid;
}

} // namespace

void TOfficialEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The order of the tabs is a contract: the pg constants are used as tab indexes, and the
    // arrays of page actions in buildActions follow the same order. A new page has to be entered
    // in all three places.
    PageControl->addTab(buildMainPage(), Ofsr::_strMainPage);
    PageControl->addTab(buildDeputiesPage(), Ofsr::_strDeputyPage);
    PageControl->addTab(buildReceptionPage(), Ofsr::_strReceptionPage);
    PageControl->addTab(buildSchedulePage(), Ofsr::_strSchedulePage);
    // Connected after the tabs are added, since QTabWidget reports a page change when it receives
    // its first tab. At that point the grids' queries do not exist yet.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int page) { pageChanged(page); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    resize(ScaleValue(560), ScaleValue(430));
}

// Builds the fields of the official and hangs the checks made while typing on them. The same
// requirements are tested again in checkFields, because a user may commit without ever passing
// through a field.
QWidget* TOfficialEditorForm::buildMainPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("MainPage"));
    auto* grid = new QGridLayout(page);
    CategoryEdit = NewLookUpEdit(page, "CategoryEdit", QString());
    CodeEdit = lazyEdit(page, "CodeEdit", 3);
    CodeEdit->SetAlignment(taCenter);
    LastnameEdit = lazyEdit(page, "LastnameEdit", 25);
    FirstnameEdit = lazyEdit(page, "FirstnameEdit", 25);
    MiddlenameEdit = lazyEdit(page, "MiddlenameEdit", 25);
    TelephoneEdit = lazyEdit(page, "TelephoneEdit", 40);
    StartTermEdit = lazyEdit(page, "StartTermEdit", 10);
    StopTermEdit = lazyEdit(page, "StopTermEdit", 10);
    PostEdit = NewLookUpEdit(page, "PostEdit", QString());
    EMailEdit = lazyEdit(page, "EMailEdit", 60);
    DescriptionMemo = lazyMemo(page, "DescriptionMemo", 1000);
    auto* consider = new QGroupBox(Ofsr::_strConsiderBox, page);
    consider->setObjectName(QStringLiteral("ConsiderBox"));
    auto* considerLayout = new QHBoxLayout(consider);
    VerballyBox = new QCheckBox(Ofsr::_strVerbally, consider);
    VerballyBox->setObjectName(QStringLiteral("VerballyBox"));
    WrittenBox = new QCheckBox(Ofsr::_strWritten, consider);
    WrittenBox->setObjectName(QStringLiteral("WrittenBox"));
    considerLayout->addWidget(VerballyBox);
    considerLayout->addWidget(WrittenBox);

    // A captioned field takes two rows of the grid, so the row numbers go up in twos: 0, 2, 4, 6,
    // 8. The box with the two check marks spans two rows to line up with the e-mail field beside
    // it.
    PlaceCaptioned(grid, page, Ofsr::_strCategory, CategoryEdit, 0, 0, 3);
    PlaceCaptioned(grid, page, Ofsr::_strCode, CodeEdit, 0, 3);
    PlaceCaptioned(grid, page, Ofsr::_strLastname, LastnameEdit, 2, 0);
    PlaceCaptioned(grid, page, Ofsr::_strFirstname, FirstnameEdit, 2, 1, 2);
    PlaceCaptioned(grid, page, Ofsr::_strMiddlename, MiddlenameEdit, 2, 3);
    PlaceCaptioned(grid, page, Ofsr::_strPost, PostEdit, 4, 0, 3);
    PlaceCaptioned(grid, page, Ofsr::_strTelephone, TelephoneEdit, 4, 3);
    PlaceCaptioned(grid, page, Ofsr::_strEMail, EMailEdit, 6, 0, 2);
    grid->addWidget(consider, 6, 2, 2, 2);
    PlaceCaptioned(grid, page, Ofsr::_strComment, DescriptionMemo, 8, 0, 4);
    auto* term = new QHBoxLayout;
    PlaceRange(term, page, Ofsr::_strStartTerm, StartTermEdit, Ofsr::_strStopTerm, StopTermEdit);
    term->addStretch();
    grid->addLayout(term, 10, 0, 1, 4);
    // The spare height goes to the second row of the comment, so the memo grows and the
    // single-line fields keep their height.
    grid->setRowStretch(9, 1);
    // The order is set explicitly because the fields are not created in reading order: the term
    // fields, for one, are created before the post but come last here.
    ChainTabOrder({CategoryEdit, CodeEdit, LastnameEdit, FirstnameEdit, MiddlenameEdit, PostEdit, TelephoneEdit,
                   EMailEdit, VerballyBox, WrittenBox, DescriptionMemo, StartTermEdit, StopTermEdit});

    rz::forms::TypeInEnglishWhileFocused(EMailEdit);
    DescriptionMemo->installEventFilter(this);
    // The verbal box decides whether the reception and schedule pages can be used. The clicked
    // signal comes from the user and not from setChecked, so filling the box in showData does not
    // run this; the constructor calls ApplyEditState itself.
    connect(VerballyBox, &QCheckBox::clicked, this, [this] { ApplyEditState(); });
    rz::editors::RequireTextOnEnter(this, CodeEdit, Ofsr::_strOfficialEM1);
    rz::editors::RequireTextOnEnter(this, LastnameEdit, Ofsr::_strOfficialEM2);
    rz::editors::RequireTextOnEnter(this, FirstnameEdit, Ofsr::_strOfficialEM3);
    rz::editors::RequireTextOnEnter(this, MiddlenameEdit, Ofsr::_strOfficialEM4);
    rz::editors::CheckTermOnEnter(this, StartTermEdit, StopTermEdit, data_.START_STOP_DATE);
    // The look-up asks for its list through this callback and receives ownership of it through the
    // unique_ptr. The list is therefore created when it is needed, not together with the card.
    CategoryEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TCategoriesLookUp>(wcReceptionCategories, this, Database, edit);
    };
    // A handbook's command is offered once its window is registered.
    if (IsWindowRegistered(wcReceptionCategories))
        CategoryEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
            // The key is read when the command runs, so the handbook is given the category chosen
            // at that moment and not the one the card was opened with.
            TDBFormFilter filter(nullptr, false);
            filter.Key = data_.CATEGORY_ID.Key;
            OpenWindowByCode(wcReceptionCategories, this, true, &filter, nullptr, nullptr, false);
        };
    PostEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TPostsLookUp>(this, Database, edit);
    };
    if (IsWindowRegistered(wcPosts))
        PostEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
            TDBFormFilter filter(nullptr, false);
            filter.Key = data_.POST_ID.Key;
            OpenWindowByCode(wcPosts, this, true, &filter, nullptr, nullptr, false);
        };
    return page;
}

// The deputies are shown here but not edited in the grid: the page has one button, and it leads to
// editDeputyList.
QWidget* TOfficialEditorForm::buildDeputiesPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("DeputiesPage"));
    auto* layout = new QVBoxLayout(page);
    DeputiesBox = new QGroupBox(Ofsr::_strDeputiesBox, page);
    DeputiesBox->setObjectName(QStringLiteral("DeputiesBox"));
    layout->addWidget(DeputiesBox);
    auto* boxLayout = new QHBoxLayout(DeputiesBox);
    DeputiesGrid = pageGrid(DeputiesBox, "DeputiesGrid", "ID", "DeputiesGrid");
    // Each column has two names: field is the name in the result set, expression is what goes into
    // the SELECT list. The list joins two views, so the expressions carry the alias O that
    // BuildQueryText gives to the view of officials.
    const auto column = [this](const char* field, const char* expression, const QString& title, const QString& hint,
                               bool shown, bool canHide, int width) {
        TDBExtGridColumn* c =
            DeputiesGrid->AddButtonColumn(QString::fromLatin1(field), title, hint, ScaleValue(width), canHide);
        c->QueryFieldName = QString::fromLatin1(expression);
        c->SetVisible(shown);
        return c;
    };
    TDBExtGridColumn* dontUse =
        column("DONT_USE", "O.DONT_USE", Ofsr::_strDontUseCH, Ofsr::_strDontUseHint, true, true, 19);
    dontUse->Alignment = taCenter;
    // The two lists are matched by position: the stored value 0 is shown as an empty cell and 1 as
    // a cross.
    dontUse->KeyList = QStringList{QStringLiteral("0"), QStringLiteral("1")};
    dontUse->PickList = QStringList{QString(), QStringLiteral("×")};
    column("CODE", "O.CODE", Ofsr::_strCode, Ofsr::_strCodeHint, false, true, 50);
    column("NAME", "O.NAME", Ofsr::_strNameCH, Ofsr::_strNameHint, true, false, 300);
    column("POST_NAME", "O.POST_NAME", Ofsr::_strPost, Ofsr::_strPostHint, false, true, 150);
    column("TELEPHONE", "O.TELEPHONE", Ofsr::_strTelephone, Ofsr::_strTelephoneHint, false, true, 100);
    column("EMAIL", "O.EMAIL", Ofsr::_strEMail, Ofsr::_strEMailHint, false, true, 150);
    // Replaces the plain ID set by pageGrid with the qualified name, as the SELECT list needs it.
    // RecordIdFieldName stays ID, since that is what the column is called in the result.
    DeputiesGrid->DefaultQueriedFields = QStringLiteral("O.ID");
    boxLayout->addWidget(DeputiesGrid, 1);
    auto* buttons = new QVBoxLayout;
    EditDeputiesButton = gridButton(DeputiesBox, "EditDeputiesButton");
    buttons->addWidget(EditDeputiesButton);
    buttons->addStretch();
    boxLayout->addLayout(buttons);
    return page;
}

// These values are defaults of the official: a new slot and the schedule generator start with the
// place and the hours entered here.
QWidget* TOfficialEditorForm::buildReceptionPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("ReceptionPage"));
    auto* grid = new QGridLayout(page);
    ReceptionTimeFromEdit = lazyEdit(page, "ReceptionTimeFromEdit", 8);
    ReceptionTimeFromEdit->SetAlignment(taCenter);
    ReceptionTimeToEdit = lazyEdit(page, "ReceptionTimeToEdit", 8);
    ReceptionTimeToEdit->SetAlignment(taCenter);
    DeputyOfficialEdit = NewLookUpEdit(page, "DeputyOfficialEdit", QString());
    ReceptionPlaceMemo = lazyMemo(page, "ReceptionPlaceMemo", 100);
    CompetenceMemo = lazyMemo(page, "CompetenceMemo", 200);
    UsePrerecordBox = new QCheckBox(Ofsr::_strUsePrerecord, page);
    UsePrerecordBox->setObjectName(QStringLiteral("UsePrerecordBox"));
    auto* hours = new QHBoxLayout;
    PlaceRange(hours, page, Ofsr::_strReceptionTimeFrom, ReceptionTimeFromEdit, Ofsr::_strTimeTo, ReceptionTimeToEdit);
    hours->addStretch();
    grid->addLayout(hours, 0, 0);
    PlaceCaptioned(grid, page, Ofsr::_strDeputyOfficial, DeputyOfficialEdit, 1, 0);
    PlaceCaptioned(grid, page, Ofsr::_strReceptionPlace, ReceptionPlaceMemo, 3, 0);
    PlaceCaptioned(grid, page, Ofsr::_strCompetence, CompetenceMemo, 5, 0);
    grid->addWidget(UsePrerecordBox, 7, 0);
    for (TLazyMemo* memo : {ReceptionPlaceMemo, CompetenceMemo})
        memo->installEventFilter(this);
    // Runs when the user tries to leave the field: a wrong time keeps the focus in it, an empty
    // one is allowed. The accepted value goes straight into data_, and checkFields repeats the
    // check with the same arguments on commit.
    ReceptionTimeFromEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = CheckTimeEdit(this, ReceptionTimeFromEdit, &data_.RECEPTION_TIME_FROM_TO.StartTerm, TAllowEmpty::Yes,
                               nullptr, TClearDate::Yes);
    };
    ReceptionTimeToEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = CheckTimeEdit(this, ReceptionTimeToEdit, &data_.RECEPTION_TIME_FROM_TO.StopTerm, TAllowEmpty::Yes,
                               nullptr, TClearDate::Yes);
    };
    DeputyOfficialEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto officials = std::make_unique<TOfficialsLookUp>(this, Database, edit);
        officials->SetUseShortName(false);
        officials->WhatConsider = 1;
        // Keeps the official from being chosen as his own deputy: for the key 17 the condition is
        // ID!=17. An official that is not stored yet has no key and cannot appear in the list. The
        // test is made when the list is created, so a key obtained while the card is open counts
        // too.
        if (data_.HasId())
            officials->ExtraCondition = QStringLiteral("ID!=") + QString::number(VarToId(data_.Id));
        lookUp = std::move(officials);
    };
    return page;
}

QWidget* TOfficialEditorForm::buildSchedulePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("SchedulePage"));
    auto* layout = new QHBoxLayout(page);
    ReceptionsGrid = pageGrid(page, "ReceptionsGrid", "RECEPTION_SCHEDULE_ID", "ReceptionsGrid");
    // A fixed column is centred and cannot be hidden by the user. The date and the two times are
    // fixed, the place and the type are not.
    const auto column = [this](const char* field, const QString& title, const QString& hint, bool fixed, int width) {
        TDBExtGridColumn* c =
            ReceptionsGrid->AddButtonColumn(QString::fromLatin1(field), title, hint, ScaleValue(width), !fixed);
        if (fixed)
            c->Alignment = taCenter;
        return c;
    };
    column("RECEPTION_DATE", Ofsr::_strDateCH, Ofsr::_strDateHint, true, 80)->SetMgrSortIndex(1);
    column("RECEPTION_TIME_FROM", Ofsr::_strStartCH, Ofsr::_strStartHint, true, 60)->DisplayFormat = QStringLiteral("hh:nn");
    column("RECEPTION_TIME_TO", Ofsr::_strEndCH, Ofsr::_strEndHint, true, 60)->DisplayFormat = QStringLiteral("hh:nn");
    column("RECEPTION_PLACE", Ofsr::_strPlaceCH, Ofsr::_strPlaceHint, false, 180);
    // Shows the name of the type while its key is found in OBTAIN_TYPE_ID. The column is hidden at
    // first and can be switched on by the user.
    TDBExtGridColumn* type = column("OBTAIN_TYPE_NAME", Ofsr::_strObtainTypeCH, Ofsr::_strObtainTypeHint, false, 150);
    type->IdFieldName = QStringLiteral("OBTAIN_TYPE_ID");
    type->SetVisible(false);
    layout->addWidget(ReceptionsGrid, 1);
    auto* buttons = new QVBoxLayout;
    AddButton = gridButton(page, "AddButton");
    EditButton = gridButton(page, "EditButton");
    DeleteButton = gridButton(page, "DeleteButton");
    for (QPushButton* b : {AddButton, EditButton, DeleteButton})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    return page;
}

// Creates the commands, the two context menus and their links to the grids. It needs the grids and
// buttons of buildWindow, and it ends by binding the buttons, which in turn needs every action to
// exist.
void TOfficialEditorForm::buildActions()
{
    acPersonification = CreateDialogAction(this, "acPersonification", Esr::_strPersonification,
                                           Esr::_strPersonificationHint, QKeySequence());
    // Three parallel arrays in the order of the tabs. An entry moved in one of them has to be
    // moved in the others as well.
    const ResourceString* pageNames[] = {&Ofsr::_strMainPage, &Ofsr::_strDeputyPage, &Ofsr::_strReceptionPage,
                                         &Ofsr::_strSchedulePage};
    const char* pageActions[] = {"acMainPage", "acDeputyPage", "acReceptionPage", "acSchedulePage"};
    QAction** pageSlots[] = {&acMainPage, &acDeputyPage, &acReceptionPage, &acSchedulePage};
    // The shortcut follows from the index: 0 gives Alt+1 for the main page, 2 gives Alt+3 for the
    // reception page. The index is captured by value, so each action keeps its own page after the
    // loop has ended.
    for (int i = 0; i < 4; ++i) {
        *pageSlots[i] = CreateDialogAction(this, pageActions[i], *pageNames[i], *pageNames[i],
                                           QKeySequence(Qt::ALT | (Qt::Key_1 + i)));
        connect(*pageSlots[i], &QAction::triggered, this, [this, i] { showPage(i); });
    }
    acEditDeputyList = CreateDialogAction(this, "acEditDeputyList", Ofsr::_strEditDeputyList,
                                          Ofsr::_strEditDeputyListHint, QKeySequence());
    connect(acEditDeputyList, &QAction::triggered, this, [this] { editDeputyList(); });
    acGenerateSchedule = CreateDialogAction(this, "acGenerateSchedule", Ofsr::_strGenerateSchedule,
                                            Ofsr::_strGenerateScheduleHint, QKeySequence());
    connect(acGenerateSchedule, &QAction::triggered, this, [this] { generateSchedule(); });

    acSaveSettings = new TDBFSaveSettings(this);
    acResetSettings = new TDBFResetSettings(this);
    acDuplicateRecord = new TDBFDuplicateRecord(this);
    rz::lookups::MakeRecordCommandActions(this, *this);
    rz::pickers::AddWindowActions(this, {acSaveSettings, acRefreshRecords, acResetSettings, acAddRecord,
                                         acDuplicateRecord, acEditRecord, acDeleteRecord, acRecordsCount,
                                         acRecordActionsList});
    acSortManager = new TDBGSortManagerAction(this);
    acSortManager->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O));
    acColManager = new TDBGColManagerAction(this);
    acColManager->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M));
    rz::pickers::AddGridActions(this, ReceptionsGrid, {acSortManager, acColManager});

    ReceptionsMenu = new QMenu(this);
    ReceptionsMenu->setObjectName(QStringLiteral("ReceptionsMenu"));
    ReceptionsMenu->addActions({acAddRecord, acDuplicateRecord, acEditRecord, acDeleteRecord});
    ReceptionsMenu->addSeparator();
    ReceptionsMenu->addAction(acGenerateSchedule);
    ReceptionsMenu->addSeparator();
    ReceptionsMenu->addActions({acRecordActionsList, acRecordsCount});
    ReceptionsMenu->addSeparator();
    ReceptionsMenu->addActions({acSortManager, acColManager});
    ReceptionsMenu->addSeparator();
    ReceptionsMenu->addAction(acRefreshRecords);
    DeputiesMenu = new QMenu(this);
    DeputiesMenu->setObjectName(QStringLiteral("DeputiesMenu"));
    DeputiesMenu->addAction(acEditDeputyList);
    DeputiesMenu->addSeparator();
    DeputiesMenu->addAction(acRecordsCount);
    DeputiesMenu->addSeparator();
    DeputiesMenu->addActions({acSortManager, acColManager});
    DeputiesMenu->addSeparator();
    DeputiesMenu->addAction(acRefreshRecords);
    // Both grids share the actions for sorting, columns, counting and refreshing. Which grid a
    // record command means is decided by ActiveDataGrid, not by the menu it was chosen from.
    for (auto [grid, menu] : {std::pair{ReceptionsGrid, ReceptionsMenu}, std::pair{DeputiesGrid, DeputiesMenu}}) {
        PopUpGridMenu(this, grid, menu, {acSortManager, acColManager}, nullptr);
        // The same edit action serves both grids: DoRecordAction opens the selection of deputies
        // on one page and the editor of a slot on the other.
        TriggerOnDoubleClick(grid, acEditRecord, [] { TDBFCustomAction::UpdateAll(); });
    }
    AfterAction();
}

void TOfficialEditorForm::AfterAction()
{
    BindActionButton(AddButton, acAddRecord);
    BindActionButton(EditButton, acEditRecord);
    BindActionButton(DeleteButton, acDeleteRecord);
    BindActionButton(EditDeputiesButton, acEditDeputyList);
}

// The three look-ups are given pointers into data_ and work on it directly, which is why
// checkFields never copies a category or a deputy back. The other editors receive copies, and
// their text reaches data_ through the checks.
void TOfficialEditorForm::showData()
{
    CategoryEdit->SetData(&data_.CATEGORY_ID);
    PostEdit->SetData(&data_.POST_ID);
    DeputyOfficialEdit->SetData(&data_.DEPUTY_OFFICIAL_ID);
    CodeEdit->setText(data_.CODE);
    LastnameEdit->setText(data_.LASTNAME);
    FirstnameEdit->setText(data_.FIRSTNAME);
    MiddlenameEdit->setText(data_.MIDDLENAME);
    TelephoneEdit->setText(data_.TELEPHONE);
    EMailEdit->setText(data_.EMAIL);
    DescriptionMemo->setPlainText(data_.DESCRIPTION);
    // WHAT_CONSIDER is a set of bits: 1 ticks the verbal box, 2 the written one, 3 both, 0
    // neither.
    ShowBits({{VerballyBox, 1}, {WrittenBox, 2}}, data_.WHAT_CONSIDER);
    data_.START_STOP_DATE.ShowDates(StartTermEdit, StopTermEdit);
    ReceptionPlaceMemo->setPlainText(data_.RECEPTION_PLACE);
    data_.RECEPTION_TIME_FROM_TO.ShowTimes(ReceptionTimeFromEdit, ReceptionTimeToEdit, false);
    CompetenceMemo->setPlainText(data_.OFFICIAL_COMPETENCE);
    UsePrerecordBox->setChecked(data_.PRERECORD != 0);
}

// Fields and memos are made read-only instead of disabled, so their text can still be selected and
// scrolled.
void TOfficialEditorForm::setReadOnly()
{
    for (TLazyEdit* edit : {CodeEdit, LastnameEdit, FirstnameEdit, MiddlenameEdit, TelephoneEdit, StartTermEdit,
                            StopTermEdit, EMailEdit, ReceptionTimeFromEdit, ReceptionTimeToEdit})
        edit->setReadOnly(true);
    // A read-only look-up could still change its value through its button, so the button is
    // disabled as well.
    for (TLookUpEdit* edit : {CategoryEdit, PostEdit, DeputyOfficialEdit}) {
        edit->setReadOnly(true);
        edit->SetButtonEnabled(false);
    }
    for (TLazyMemo* memo : {DescriptionMemo, ReceptionPlaceMemo, CompetenceMemo})
        memo->setReadOnly(true);
    // A QCheckBox has no read-only mode. Letting the mouse pass through and refusing the focus
    // blocks both ways of toggling it and keeps its normal look.
    for (QCheckBox* box : {VerballyBox, WrittenBox, UsePrerecordBox}) {
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
    }
}

// Works out from BatchEdit and the verbal box which pages and fields can be used, and colours them
// to match. It derives everything afresh from the current state, so it may be called again at any
// time; the constructor, LoadSettings and a click on the verbal box do so.
void TOfficialEditorForm::ApplyEditState()
{
    const bool batch = data_.BatchEdit != 0;
    CodeEdit->setEnabled(!batch);
    QWidget* reception = PageControl->widget(pgReception);
    QWidget* schedule = PageControl->widget(pgSchedule);
    // In a batch edit the category is the one field left open on the main page. This matches
    // checkFields, which tests the category and passes over the personal fields in that mode.
    if (batch) {
        // The code field is painted first because it is the model for the fields in the loop
        // below.
        paintBase(CodeEdit, QPalette::Button);
        for (QWidget* w : std::initializer_list<QWidget*>{LastnameEdit, FirstnameEdit, MiddlenameEdit, TelephoneEdit,
                                                          EMailEdit, DescriptionMemo, PostEdit, VerballyBox,
                                                          WrittenBox, StartTermEdit, StopTermEdit}) {
            w->setEnabled(false);
            paintLike(w, CodeEdit);
        }
    }
    // Reception hours and slots make sense only for an official who receives people in person, and
    // for one official at a time. The page and its tab are disabled together, so the page cannot
    // be entered by its tab either.
    const bool receptions = !batch && VerballyBox->isChecked();
    reception->setEnabled(receptions);
    PageControl->setTabEnabled(pgReception, receptions);
    schedule->setEnabled(receptions);
    PageControl->setTabEnabled(pgSchedule, receptions);
    UsePrerecordBox->setEnabled(receptions);
    paintBase(ReceptionPlaceMemo, receptions ? QPalette::Window : QPalette::Button);
    // An empty palette removes the colour set on the memo and lets it inherit the usual one again.
    if (receptions)
        ReceptionPlaceMemo->setPalette(QPalette());
    // The place memo, now in its final colours, is the model for the rest of the two pages, so
    // this loop has to stay after the lines that paint it.
    for (QWidget* w : std::initializer_list<QWidget*>{ReceptionTimeFromEdit, ReceptionTimeToEdit, CompetenceMemo,
                                                      DeputyOfficialEdit, ReceptionsGrid})
        paintLike(w, ReceptionPlaceMemo);
    PageControl->widget(pgDeputies)->setEnabled(!batch);
    PageControl->setTabEnabled(pgDeputies, !batch);
    paintLike(DeputiesGrid, CodeEdit);
}

// Esc in the memos cancels the card; Shift+Tab in the comment goes to the start of the term.
bool TOfficialEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only the comment passes a field to go back to; the two other memos pass null. Returning true
    // keeps the key from reaching the memo itself.
    if ((watched == DescriptionMemo || watched == ReceptionPlaceMemo || watched == CompetenceMemo)
        && LeaveMemoByKey(event, acCancel, watched == DescriptionMemo ? StartTermEdit : nullptr, Qt::BacktabFocusReason))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}

void TOfficialEditorForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    // Only the two grids' columns and sort orders are kept.
    Settings.AutoDataQuery = true;
    // The operator ~ works on int, so the result is cut back to the eight bits of the flags. Flags
    // that are not listed stay as the base class set them.
    SaveFlags &= std::uint8_t(~(sfPosition | sfSize | sfElements | sfMainFilters));
}

QString TOfficialEditorForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
}

void TOfficialEditorForm::LoadSettings(TBaseRegistryController* store)
{
    // The state of the pages is worked out again after the base class has loaded, so that the data
    // of the official and not the stored settings have the last word on what is enabled.
    TDBExtForm::LoadSettings(store);
    ApplyEditState();
}

// A real change of page runs on through currentChanged into pageChanged, so opening a grid page
// from code reads its list just as a click on the tab does.
void TOfficialEditorForm::showPage(int page)
{
    if (PageControl->currentIndex() != page)
        PageControl->setCurrentIndex(page);
}

void TOfficialEditorForm::pageChanged(int page)
{
    // The main and reception pages have no grid and give agNone, which turns the record commands
    // off. The list is read again on every visit, since the key or the deputy group may have been
    // created on another page in the meantime.
    SetActiveDataGrid(page == pgDeputies ? agDeputies : page == pgSchedule ? agSchedule : agNone, true);
}

// ---- The checks and the insert ----------------------------------------------------------------

int TOfficialEditorForm::countOf(const QString& text, const std::function<void(TIBQuery*)>& bind)
{
    // Without the work query the answer is 0. The checks for duplicates take that as nothing
    // found, while the check for a permitted update, which expects 1, takes it as a refusal.
    if (!workQuery_)
        return 0;
    // The text is set before bind is called because the parameters exist only once the statement
    // is known. The statement has to return its number in a column named RESULT, or be a procedure
    // whose result the helper can read the same way.
    TIBQuery* q = workQuery_->Query();
    q->Close();
    q->SetSQLText(text);
    bind(q);
    return rz::handbooks::QueryResult(workQuery_, LocalDataModule, kCheckCode, this);
}

// Tests the fields in order and stops at the first refusal. Each value is written to data_ just
// before its test, so after a refusal data_ already holds the new contents of the fields tested so
// far. It may throw TShown, which CheckOfficial turns into false; call it through that method.
bool TOfficialEditorForm::checkFields(int level)
{
    // Opens the page before the message, so that the field to correct is visible and can take the
    // focus. It returns false in any case, which lets the checks report and leave in one
    // statement.
    const auto refuse = [this](int page, const QString& message, QWidget* focus) {
        showPage(page);
        RefuseEntry(this, message, focus);
        return false;
    };
    if (!data_.CATEGORY_ID.HasValue())
        return refuse(pgMain, Ofsr::_strOfficialEM5, CategoryEdit);
    // The look-up has already said why the typed post was not taken.
    if (!data_.BatchEdit && !PostEdit->isReadOnly() && !PostEdit->ResolveTypedText()) {
        showPage(pgMain);
        PostEdit->setFocus();
        return false;
    }
    // In a batch edit these fields are disabled and do not describe any single official, so they
    // are neither read nor tested.
    if (!data_.BatchEdit) {
        data_.CODE = CodeEdit->text().trimmed();
        if (data_.CODE.isEmpty())
            return refuse(pgMain, Ofsr::_strOfficialEM1, CodeEdit);
        data_.LASTNAME = LastnameEdit->text().trimmed();
        if (data_.LASTNAME.isEmpty())
            return refuse(pgMain, Ofsr::_strOfficialEM2, LastnameEdit);
        data_.FIRSTNAME = FirstnameEdit->text().trimmed();
        if (data_.FIRSTNAME.isEmpty())
            return refuse(pgMain, Ofsr::_strOfficialEM3, FirstnameEdit);
        data_.MIDDLENAME = MiddlenameEdit->text().trimmed();
        if (data_.MIDDLENAME.isEmpty())
            return refuse(pgMain, Ofsr::_strOfficialEM4, MiddlenameEdit);
        data_.TELEPHONE = TelephoneEdit->text().trimmed();
        data_.EMAIL = EMailEdit->text().trimmed();
        if (!data_.EMAIL.isEmpty() && !IsValidEMail(data_.EMAIL, TEMailCheck::List))
            return refuse(PageControl->currentIndex(), Ofsr::_strEMailAddressError, EMailEdit);
        // The reverse of ShowBits in showData: with both boxes ticked the value is 3, with the
        // written one alone it is 2.
        data_.WHAT_CONSIDER = ReadBits({{VerballyBox, 1}, {WrittenBox, 2}});
        data_.DESCRIPTION = DescriptionMemo->toPlainText().trimmed();
        TTerm& term = data_.START_STOP_DATE;
        // The start of the term is required, the end may be left empty. An empty end is stored as
        // 0, and the tests below read that as a term without an end. The stop date is not looked
        // at while the start is refused.
        if (!CheckDateEdit(this, StartTermEdit, &term.StartTerm, TAllowEmpty::No, nullptr, TClearTime::Yes)
            || !CheckDateEdit(this, StopTermEdit, &term.StopTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes))
            return false;
        // The integer part of a date value counts days, so the cast asks whether there is an end
        // date at all. Equal dates are refused too: a term from 10 May to 10 May is an error, to
        // 11 May is accepted.
        if (int(term.StopTerm) != 0 && term.StartTerm >= term.StopTerm)
            return refuse(pgMain, Esr::_strTermError, StartTermEdit);
        // Looks for another official with the same code, in any letter case, whose term overlaps
        // this one. The end date itself does not count as used: if a code is held until 1 June, a
        // term starting on 1 June is accepted and one starting on 31 May is refused. The
        // official's own record is left out by its key.
        QString codeText = QStringLiteral("SELECT COUNT(*) AS RESULT FROM CITIZEN_PICKUPS_VIEW WHERE ID!=:ID AND ")
                           + QStringLiteral("UPPER(CODE)=:CODE AND (STOP_DATE IS NULL OR STOP_DATE>:START_DATE)");
        // With an end date, officials who start on or after it do not clash. For a term without an
        // end this limit is left out, and everyone who starts later clashes as well.
        if (int(term.StopTerm) != 0)
            codeText += QStringLiteral("\nAND START_DATE<:STOP_DATE");
        const int id = VarToId(data_.Id);
        const int sameCode = countOf(codeText, [&](TIBQuery* q) {
            q->ParamByName(QStringLiteral("ID")).SetAsInteger(id);
            q->ParamByName(QStringLiteral("CODE")).SetAsString(data_.CODE.toUpper());
            q->ParamByName(QStringLiteral("START_DATE")).SetAsDate(term.StartTerm);
            // The parameter is in the text only when the term has an end, so it is looked up with
            // FindParam and skipped when absent.
            if (TParam* stop = q->FindParam(QStringLiteral("STOP_DATE")))
                stop->SetAsDate(term.StopTerm);
        });
        if (sameCode >= 1)
            return refuse(pgMain, Format(Ofsr::_strOfficialEM6, QStringList{data_.CODE}), CodeEdit);
        // Namesakes are possible, so unlike a repeated code this only asks, with No as the default
        // button. Officials marked as no longer used are not counted.
        const int sameName = countOf(QStringLiteral("SELECT COUNT(*) AS RESULT FROM CITIZEN_PICKUPS_VIEW WHERE ID!=:ID AND ")
                                         + QStringLiteral("DONT_USE=0 AND UPPER(NAME)=:NAME"),
                                     [&](TIBQuery* q) {
                                         q->ParamByName(QStringLiteral("ID")).SetAsInteger(id);
                                         q->ParamByName(QStringLiteral("NAME")).SetAsString(fullName(data_).toUpper());
                                     });
        if (sameName >= 1
            && ShowMessageBox(this, Format(Ofsr::_strOfficialEM7, QStringList{fullName(data_)}),
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
                   != IDYES) {
            showPage(pgMain);
            LastnameEdit->setFocus();
            return false;
        }
        // For an official who is already stored the database decides whether the new set of bits
        // is allowed. Only the answer 1 lets the card go on. A new official has nothing that could
        // depend on the old value.
        if (data_.HasId()) {
            const int canUpdate =
                countOf(QStringLiteral("SELECT * FROM COMPL$CANUPDATECITIZENPICKUP(:ID,:WHAT_CONSIDER)"), [&](TIBQuery* q) {
                    q->ParamByName(QStringLiteral("ID")).SetAsInteger(id);
                    q->ParamByName(QStringLiteral("WHAT_CONSIDER")).SetAsInteger(data_.WHAT_CONSIDER);
                });
            if (canUpdate != 1)
                return refuse(pgMain, Ofsr::_strOfficialEM8, VerballyBox->isChecked() ? WrittenBox : VerballyBox);
        }
        data_.RECEPTION_PLACE = ReceptionPlaceMemo->toPlainText().trimmed();
        TTerm& hours = data_.RECEPTION_TIME_FROM_TO;
        if (!CheckTimeEdit(this, ReceptionTimeFromEdit, &hours.StartTerm, TAllowEmpty::Yes, nullptr, TClearDate::Yes)
            || !CheckTimeEdit(this, ReceptionTimeToEdit, &hours.StopTerm, TAllowEmpty::Yes, nullptr, TClearDate::Yes))
            return false;
        // Times are fractions of a day: 09:00 is 0.375 and 18:00 is 0.75, so plain comparison
        // works. Equal hours are refused, and without an end time the test is skipped.
        if (hours.StopTerm != 0 && hours.StartTerm >= hours.StopTerm)
            return refuse(pgReception, Ofsr::_strOfficialEM9, ReceptionTimeToEdit);
        data_.OFFICIAL_COMPETENCE = CompetenceMemo->toPlainText().trimmed();
        data_.PRERECORD = UsePrerecordBox->isChecked() ? 1 : 0;
    }
    // The fields have just been tested, so true is passed to keep StoreNewOfficial from running
    // the checks a second time. This must come before the next step, which counts the slots by the
    // official's key.
    if (level >= 2 && !StoreNewOfficial(true))
        return false;
    // Prerecording needs slots to record people for. The user may still go on with an empty
    // schedule, but No is the default answer and leads to the schedule page.
    if (level >= 3 && data_.PRERECORD) {
        const int receptions =
            countOf(BuildQueryText(kCount, TOrderBy::Without, qkList, TFilterConditions::Without, TJoins::All, QString()),
                    [&](TIBQuery* q) { q->ParamByName(QStringLiteral("OFFICIALID")).SetAsInteger(VarToId(data_.Id)); });
        if (receptions == 0
            && ShowMessageBox(this, Ofsr::_strOfficialEM10, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
            showPage(pgSchedule);
            ReceptionsGrid->setFocus();
            return false;
        }
    }
    return true;
}

// The way into the checks for closing and for the grid commands. A read-only card passes without
// being tested or stored, so its lists and slots can still be viewed. A TShown exception means the
// check was refused and simply becomes false.
bool TOfficialEditorForm::CheckOfficial(int level)
{
    if (data_.ReadOnly)
        return true;
    try {
        return checkFields(level);
    } catch (const TShown&) {
        return false;
    }
}

// Gives a new official a key ahead of the commit, because slots and deputy groups refer to it.
// Once there is a key the call returns true at once, so callers need not ask whether the official
// is new. With checked false it tests the fields itself at level 1, which does not lead back here.
bool TOfficialEditorForm::StoreNewOfficial(bool checked)
{
    if (data_.HasId())
        return true;
    if (!checked && !CheckOfficial(1))
        return false;
    if (!workQuery_)
        return false;
    TIBQuery* q = workQuery_->Query();
    // A false result means the statement did not go through; the flag below then stays as it was
    // and the calling command is dropped.
    if (!rz::lookups::RunCardListStatement(this, q, kInsertCode, [&](TIBQuery*) {
        q->SetSQLText(kInsertOfficial);
        const auto set = [q](const char* name, const Variant& value) {
            q->ParamByName(QString::fromLatin1(name)).SetValue(value);
        };
        set("CATEGORYID", data_.CATEGORY_ID.Key);
        set("LASTNAME", Variant(data_.LASTNAME));
        set("FIRSTNAME", Variant(data_.FIRSTNAME));
        set("MIDDLENAME", Variant(data_.MIDDLENAME));
        set("CODE", Variant(data_.CODE));
        set("POSTID", data_.POST_ID.Key);
        set("TELEPHONE", StrToVariant(data_.TELEPHONE));
        set("EMAIL", StrToVariant(data_.EMAIL));
        set("WHAT_CONSIDER", Variant(data_.WHAT_CONSIDER));
        set("COMPETENCE", StrToVariant(data_.OFFICIAL_COMPETENCE));
        set("DEPUTYGROUPID", data_.DEPUTY_GROUP_ID);
        set("DEPUTYOFFICIALID", data_.DEPUTY_OFFICIAL_ID.Key);
        set("TIMEFROM", TimeToVariant(data_.RECEPTION_TIME_FROM_TO.StartTerm));
        set("TIMETO", TimeToVariant(data_.RECEPTION_TIME_FROM_TO.StopTerm));
        set("PLACE", StrToVariant(data_.RECEPTION_PLACE));
        set("PRERECORD", Variant(data_.PRERECORD ? 1 : 0));
        set("DESCRIPTION", StrToVariant(data_.DESCRIPTION));
        set("START_DATE", Variant::FromDateTime(data_.START_STOP_DATE.StartTerm));
        set("STOP_DATE", DateToVariant(data_.START_STOP_DATE.StopTerm));
        // Opened, not executed, since the procedure hands back the new key in its result row. From
        // here on HasId is true and further checks treat the official as a stored one.
        q->Open();
        data_.Id = q->FieldByName(QStringLiteral("CITIZEN_PICKUP_ID")).Value();
        // A copied official written with his source's deputies got a group of his own from the
        // database: his list is edited there from now on, never in the source's.
        if (!data_.DEPUTY_GROUP_ID.IsEmptyOrNull()) {
            q->Close();
            q->SetSQLText(QStringLiteral("SELECT DEPUTY_GROUP_ID FROM CITIZEN_PICKUPS WHERE CITIZEN_PICKUP_ID=:ID"));
            q->ParamByName(QStringLiteral("ID")).SetValue(data_.Id);
            q->Open();
            data_.DEPUTY_GROUP_ID = q->FieldByName(QStringLiteral("DEPUTY_GROUP_ID")).Value();
        }
    }))
        return false;
    // From now on workErrorCode reports failures of the grid pages under the code of the insert.
    OfficialInserted = true;
    return true;
}

bool TOfficialEditorForm::CloseQuery()
{
    // Closing asks for level 3: the fields, the insert of a new official and the question about an
    // empty schedule. The second callback tells whether an official that had a key from the start
    // has been modified.
    return AcceptCardClosing(this, ExecResult, [this] { return CheckOfficial(3); },
                             [this] { return data_.HasOriginalId() && data_.IsModified(); });
}

// ---- The grid pages ---------------------------------------------------------------------------

TEXIBQuery* TOfficialEditorForm::gridQuery(int index) const
{
    // Null for agNone and also when the queries were not created; callers have to test for it.
    return index == agSchedule ? receptionsQuery_ : index == agDeputies ? deputiesQuery_ : nullptr;
}

TDBExtGrid* TOfficialEditorForm::grid(int index) const
{
    return index == agSchedule ? ReceptionsGrid : index == agDeputies ? DeputiesGrid : nullptr;
}

int TOfficialEditorForm::workErrorCode() const { return OfficialInserted ? kInsertCode : kWorkCode; }

// The single source of the statements for both grids and for the slot commands, chosen by
// operation and grid. Filters, joins and the extra condition do not affect the text here. A kind
// that is not listed gives an empty string, which QueryData relies on for the deputies.
QString TOfficialEditorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                            TFilterConditions, TJoins, const QString& extraCondition)
{
    QString text;
    // The same text serves the grid and the counting, depending on whether fields holds the grid's
    // columns or COUNT(*). The order clause is added on request, because a count has no use for
    // it.
    if (queryKind == TQueryKind(TQueryOperation::List, agSchedule)) {
        text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM PRS_VIEW WHERE ")
               + QStringLiteral("CITIZEN_PICKUP_ID=:OFFICIALID");
        if (orderBy == TOrderBy::With)
            text += u' ' + ReceptionsGrid->GetOrderByClause();
    } else if (queryKind == TQueryKind(TQueryOperation::RowRefresh, agSchedule)) {
        text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM PRS_VIEW WHERE ")
               + QStringLiteral("RECEPTION_SCHEDULE_ID=:RECEPTION_SCHEDULE_ID");
    } else if (queryKind == TQueryKind(TQueryOperation::List, agDeputies)) {
        // The left join keeps a line of the group even if the view has no matching official; its
        // columns are then null.
        text = QStringLiteral("SELECT ") + fields
               + QStringLiteral(" FROM TEST_BY_CITIZENPICKUPS_VIEW L LEFT JOIN CITIZEN_PICKUPS_VIEW O ON "
                                "O.ID=L.CITIZEN_PICKUP_ID WHERE L.DATA_GROUP_ID=:DEPUTYDATAGROUPID");
        if (orderBy == TOrderBy::With)
            text += u' ' + DeputiesGrid->GetOrderByClause();
    } else if (queryKind == kReadReception) {
        // Adds the name of the type to the row, since the slot's own table holds only the key and
        // the editor shows the name.
        text = QStringLiteral("SELECT PRS.*,OT.OBTAIN_TYPE_NAME FROM PERSONAL_RECEPTION_SCHEDULES PRS LEFT JOIN "
                              "OBTAINING_TYPES_VIEW OT ON OT.OBTAIN_TYPE_ID=PRS.OBTAIN_TYPE_ID WHERE "
                              "PRS.RECEPTION_SCHEDULE_ID=:ID");
    } else if (queryKind == kInsertReception) {
        // Insert and update use the same names for the values, so editReception binds them once
        // for both. They differ in the key: the insert takes CITIZENPICKUPID and returns the key
        // of the new slot, the update takes the slot's own ID and returns nothing.
        text = QStringLiteral("SELECT * FROM COMPL$INSPRS(:CITIZENPICKUPID,:DATE,:TIMEFROM,:TIMETO,:OBTAINTYPEID,:PLACE,"
                              ":COMMENT)");
    } else if (queryKind == kUpdateReception) {
        text = QStringLiteral("UPDATE PERSONAL_RECEPTION_SCHEDULES SET RECEPTION_DATE=:DATE,RECEPTION_TIME_FROM=:TIMEFROM,"
                              "RECEPTION_TIME_TO=:TIMETO,OBTAIN_TYPE_ID=:OBTAINTYPEID,RECEPTION_PLACE=:PLACE,"
                              "RECEPTION_COMMENT=:COMMENT WHERE RECEPTION_SCHEDULE_ID=:ID");
    } else if (queryKind == kDeleteReception) {
        text = QStringLiteral("DELETE FROM PERSONAL_RECEPTION_SCHEDULES WHERE RECEPTION_SCHEDULE_ID=:ID");
    }
    (void)extraCondition;
    return text;
}

// Makes a grid the target of the record commands and adjusts which commands are supported. With
// refresh it starts a new reading of the list; without it, it judges by the list as it stands.
void TOfficialEditorForm::SetActiveDataGrid(int index, bool refresh)
{
    ActiveDataGrid = index;
    if (index == agNone) {
        SupportedActions.Remove<TDBFRefreshRecords>()
            .Remove<TDBFAddRecord>()
            .Remove<TDBFEditRecord>()
            .Remove<TDBFDuplicateRecord>()
            .Remove<TDBFDeleteRecord>()
            .Remove<TDBFRecordsCount>();
        return;
    }
    SupportedActions.Add<TDBFRefreshRecords>().Add<TDBFRecordsCount>();
    // The row commands cannot be settled before the list is read. QueryData calls back with
    // refresh false once the list is open, and that call does the rest without starting another
    // reading.
    if (refresh) {
        RefreshRecords(Variant(), this, true);
        return;
    }
    const bool editable = !data_.ReadOnly && !data_.BatchEdit;
    // The deputies are changed as a whole in a selection window, so adding, duplicating and
    // deleting make no sense here. Edit opens that window and needs no current row, so an empty
    // list does not disable it.
    if (index == agDeputies) {
        SupportedActions.Remove<TDBFAddRecord>().Remove<TDBFDuplicateRecord>().Remove<TDBFDeleteRecord>();
        if (editable)
            SupportedActions.Add<TDBFEditRecord>();
        else
            SupportedActions.Remove<TDBFEditRecord>();
        return;
    }
    if (editable)
        SupportedActions.Add<TDBFAddRecord>();
    else
        SupportedActions.Remove<TDBFAddRecord>();
    TIBQuery* q = receptionsQuery_ ? receptionsQuery_->Query() : nullptr;
    // With no row to act on, only adding remains, and that only on an editable card.
    if (!q || !q->Active() || q->IsEmpty()) {
        SupportedActions.Remove<TDBFDuplicateRecord>().Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
        return;
    }
    // Edit stays available on a read-only card: editReception then opens the slot read-only and
    // leaves before writing.
    SupportedActions.Add<TDBFEditRecord>();
    if (editable)
        SupportedActions.Add<TDBFDuplicateRecord>().Add<TDBFDeleteRecord>();
    else
        SupportedActions.Remove<TDBFDuplicateRecord>().Remove<TDBFDeleteRecord>();
}

// Reads the list of the active grid. With rebuild, or on the first reading, the statement is
// composed anew from the grid's columns and sort order; otherwise the existing one is opened again
// with fresh parameters.
void TOfficialEditorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    TEXIBQuery* query = gridQuery(ActiveDataGrid);
    TDBExtGrid* view = grid(ActiveDataGrid);
    if (!query || !view)
        return;
    TIBQuery* q = query->Query();
    // Repainting is stopped while the dataset is closed and opened. Both the normal and the error
    // path have to switch it on again.
    view->setUpdatesEnabled(false);
    try {
        if (rebuild || !q->Active()) {
            q->Close();
            const TQueryKind kind(TQueryOperation::List, ActiveDataGrid);
            q->SetSQLText(BuildQueryText(view->GetQueryFields(), TOrderBy::With, kind, TFilterConditions::With,
                                         TJoins::All, QString()));
            const QString refresh = BuildQueryText(view->GetQueryFields(), TOrderBy::Without, kind.RowRefresh(),
                                                   TFilterConditions::With, TJoins::All, QString());
            // The deputies have no statement for refreshing a single row; the empty text then
            // becomes an empty list instead of one blank line.
            q->RefreshSQL() = refresh.isEmpty() ? QStringList() : QStringList{refresh};
            SetQueryParams(q, kind, Variant(), Variant());
            q->Open();
        } else {
            // The official may have got his key since the list was read.
            q->Close();
            SetQueryParams(q, TQueryKind(TQueryOperation::List, ActiveDataGrid), Variant(), Variant());
            q->Open();
        }
    } catch (const EIBError& error) {
        // After a failed reading there is no reliable current row, so the commands that need one
        // are withdrawn. Refreshing stays supported and can be tried again.
        view->SyncCurrentRecord();
        view->setUpdatesEnabled(true);
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDuplicateRecord>().Remove<TDBFDeleteRecord>();
        ProcessDatabaseError(LocalDataModule, error, kListCode, this, {}, true);
        return;
    }
    view->SyncCurrentRecord();
    view->setUpdatesEnabled(true);
    // Has to run after the opening, since the supported commands depend on whether the list has
    // rows.
    SetActiveDataGrid(ActiveDataGrid, false);
    if (!q->IsEmpty()) {
        // After a slot was added or changed its key is passed along, and the cursor returns to
        // that row. An empty key leaves the cursor where the opening put it.
        if (!key.IsEmptyOrNull())
            q->Locate(view->RecordIdFieldName == QStringLiteral("ID") ? QStringLiteral("ID") : view->RecordIdFieldName,
                      key);
        // The grid takes the focus only while its own page is in front, so a reading started from
        // elsewhere does not pull the focus away.
        if (isVisible() && PageControl->currentIndex() == (ActiveDataGrid == agSchedule ? pgSchedule : pgDeputies))
            view->setFocus();
    }
}

// Serves both lists and their counts: each text contains one of the two parameters, and the one
// that is absent is skipped. Without a deputy group NULL is bound, and since a comparison with
// NULL is never true in SQL, the list comes out empty.
void TOfficialEditorForm::SetQueryParams(TIBQuery* query, TQueryKind, const Variant&, const Variant&)
{
    if (TParam* official = query->FindParam(QStringLiteral("OFFICIALID")))
        official->SetValue(IdToVariant(VarToId(data_.Id)));
    if (TParam* group = query->FindParam(QStringLiteral("DEPUTYDATAGROUPID")))
        group->SetValue(data_.DEPUTY_GROUP_ID.IsEmpty() ? Variant::Null() : data_.DEPUTY_GROUP_ID);
}

// Counts the rows of the active grid with the same condition as its list. It runs on the work
// query, so the grid's dataset stays open on its current row.
void TOfficialEditorForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || ActiveDataGrid == agNone || !workQuery_)
        return;
    rz::lookups::ReportRowCount(this, workQuery_->Query(), [&](TIBQuery* q) {
        const TQueryKind kind(TQueryOperation::List, ActiveDataGrid);
        q->SetSQLText(BuildQueryText(kCount, TOrderBy::Without, kind, TFilterConditions::With, TJoins::All, QString()));
        SetQueryParams(q, kind, Variant(), Variant());
    }, workErrorCode(), action);
}

// The key of the slot under the cursor; the variant stays empty if the grid supplies none.
Variant TOfficialEditorForm::currentReception() const
{
    Variant id;
    ReceptionsGrid->GetRecordId(id);
    return id;
}

// Sends a record command to the method for the active grid. The deputies come first because
// editDeputyList makes its own checks.
void TOfficialEditorForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (ActiveDataGrid == agDeputies) {
        if (actionClass == TDBActionClass(typeid(TDBFEditRecord)))
            editDeputyList();
        return;
    }
    // A slot needs the key of its official, so a new official is tested and stored before any
    // command of the schedule runs. If the user is refused there, the command is dropped.
    if (ActiveDataGrid != agSchedule || !workQuery_ || !CheckOfficial(2))
        return;
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList)))
        showReceptionActions();
    else if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord)))
        deleteReception();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRecord))
             || actionClass == TDBActionClass(typeid(TDBFDuplicateRecord))
             || actionClass == TDBActionClass(typeid(TDBFEditRecord)))
        editReception(actionClass);
}

void TOfficialEditorForm::showReceptionActions()
{
    TIBQuery* q = receptionsQuery_->Query();
    if (!q->Active() || q->IsEmpty())
        return;
    ShowRecordActionsLog(this, QStringLiteral("PERSONAL_RECEPTION_SCHEDULES"), currentReception(),
                         LocalDataModule->GetTransaction());
}

void TOfficialEditorForm::deleteReception()
{
    // The question depends on the user's settings; when asked, No is the default button.
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(this, Ofsr::_strPRSDC, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    TIBQuery* q = workQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, kDeleteReception, TFilterConditions::Without,
                                     TJoins::All, QString()));
        q->ParamByName(QStringLiteral("ID")).SetValue(currentReception());
        q->ExecSQL();
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, workErrorCode(), this, {}, true);
        return;
    }
    // The slot is already gone from the database, so the card is marked as changed only now, after
    // the statement has succeeded. The list is read again with its existing statement and no row
    // to return to.
    data_.Changed = true;
    RefreshRecords(Variant(), this, false);
}

// Handles adding, duplicating and editing a slot in three steps: fill the entry, show the editor,
// write the result. A duplicate is loaded like an edit but written like an addition.
void TOfficialEditorForm::editReception(TDBActionClass actionClass)
{
    const bool adding = actionClass == TDBActionClass(typeid(TDBFAddRecord));
    const bool editing = actionClass == TDBActionClass(typeid(TDBFEditRecord));
    TReceptionScheduleData entry;
    entry.Official = &data_;
    entry.ReadOnly = data_.ReadOnly;
    TIBQuery* q = workQuery_->Query();
    const Variant row = adding ? Variant() : currentReception();
    // A new slot starts with the place and hours of the card. They were taken into data_ by the
    // checks that DoRecordAction ran, so they include what the user has just typed.
    if (adding) {
        entry.RECEPTION_PLACE = data_.RECEPTION_PLACE;
        entry.RECEPTION_TIME_FROM_TO = data_.RECEPTION_TIME_FROM_TO;
    } else {
        if (!editing && GetApplicationSettings().Confirmations.DuplicateRecord
            && ShowMessageBox(this, Ofsr::_strPRSDupC, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
        // The row is read from the table and not from the grid, which has no column for the
        // comment. It also picks up changes made since the list was read.
        try {
            q->Close();
            q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, kReadReception, TFilterConditions::Without,
                                         TJoins::All, QString()));
            q->ParamByName(QStringLiteral("ID")).SetValue(row);
            q->Open();
            const auto field = [q](const char* name) { return q->FieldByName(QString::fromLatin1(name)).Value(); };
            entry.RECEPTION_COMMENT = VarToStrDef(field("RECEPTION_COMMENT"), QString());
            // A null date or time becomes 0, which the entry uses as its empty value.
            entry.RECEPTION_DATE = VarToDateTimeDef(field("RECEPTION_DATE"), 0);
            entry.RECEPTION_TIME_FROM_TO.StartTerm = VarToDateTimeDef(field("RECEPTION_TIME_FROM"), 0);
            entry.RECEPTION_TIME_FROM_TO.StopTerm = VarToDateTimeDef(field("RECEPTION_TIME_TO"), 0);
            entry.OBTAIN_TYPE_ID.Key = field("OBTAIN_TYPE_ID");
            entry.OBTAIN_TYPE_ID.SetValue(0, field("OBTAIN_TYPE_NAME"));
            entry.RECEPTION_PLACE = VarToStrDef(field("RECEPTION_PLACE"), QString());
            q->Close();
        } catch (const EIBError& error) {
            q->Close();
            ProcessDatabaseError(LocalDataModule, error, workErrorCode(), this, {}, true);
            return;
        }
        // A duplicate gets no key, so it remains a new slot for the editor and for the statement
        // below.
        if (editing)
            entry.Id = row;
    }
    // Nothing is written unless the editor was confirmed. The second test ends a read-only viewing
    // here, whatever the editor returned.
    if (ShowReceptionInfoEditor(entry, this, LocalDataModule->Database(), LocalDataModule->GetTransaction()) != 1
        || entry.ReadOnly)
        return;
    // The row to return to after the refresh: the edited one, or after an insert the new slot,
    // whose key replaces this value below.
    Variant key = row;
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, editing ? kUpdateReception : kInsertReception,
                                     TFilterConditions::Without, TJoins::All, QString()));
        if (editing)
            q->ParamByName(QStringLiteral("ID")).SetValue(row);
        else
            q->ParamByName(QStringLiteral("CITIZENPICKUPID")).SetValue(data_.Id);
        q->ParamByName(QStringLiteral("DATE")).SetAsDate(entry.RECEPTION_DATE);
        q->ParamByName(QStringLiteral("TIMEFROM")).SetAsTime(entry.RECEPTION_TIME_FROM_TO.StartTerm);
        q->ParamByName(QStringLiteral("TIMETO")).SetAsTime(entry.RECEPTION_TIME_FROM_TO.StopTerm);
        q->ParamByName(QStringLiteral("OBTAINTYPEID")).SetValue(entry.OBTAIN_TYPE_ID.Key);
        q->ParamByName(QStringLiteral("PLACE")).SetValue(StrToVariant(entry.RECEPTION_PLACE));
        q->ParamByName(QStringLiteral("COMMENT")).SetValue(StrToVariant(entry.RECEPTION_COMMENT));
        // The update has no result and is executed. The insert procedure returns a row, so it is
        // opened, the new key is read, and the query is closed again for its next user.
        if (editing) {
            q->ExecSQL();
        } else {
            q->Open();
            key = q->FieldByName(ReceptionsGrid->RecordIdFieldName).Value();
            q->Close();
        }
    } catch (const EIBError& error) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, error, workErrorCode(), this, {}, true);
        return;
    }
    data_.Changed = true;
    RefreshRecords(key, this, false);
}

// Edits the official's deputies, which are kept as lines of a data group. The official is stored
// first, because both the name of a new group and the condition for the selection are made from
// his key.
void TOfficialEditorForm::editDeputyList()
{
    if (data_.ReadOnly || data_.BatchEdit || !workQuery_ || !CheckOfficial(2))
        return;
    // The group is created on the first edit and not with the official, so an official without
    // deputies may have none.
    if (data_.DEPUTY_GROUP_ID.IsEmptyOrNull()) {
        TIBQuery* q = workQuery_->Query();
        if (!rz::lookups::RunCardListStatement(this, q, workErrorCode(), [&](TIBQuery*) {
            q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$INSANALYSISDATAGROUP(NULL,1,:NAME,1,1,NULL,NULL)"));
            // The group is named after the official's key: for the key 42 the name is the text 42.
            q->ParamByName(QStringLiteral("NAME")).SetAsString(QString::number(VarToId(data_.Id)));
            q->Open();
            data_.DEPUTY_GROUP_ID = q->FieldByName(QStringLiteral("DATA_GROUP_ID")).Value();
        }))
            return;
        // The card counts as changed as soon as the group exists, even if no deputies are then
        // selected.
        data_.Changed = true;
    }
    bool changed = false;
    const QString caption = DeputiesBox->title().trimmed() + QStringLiteral(" - ") + fullName(data_);
    // The condition keeps the official out of his own list of deputies: for the key 42 it is
    // D.ID!=42. The window reports through the flag whether the lines were changed, and the list
    // is read again only in that case.
    ShowLineMultiSelector(this, VarToId(data_.DEPUTY_GROUP_ID), LocalDataModule->Database(),
                          LocalDataModule->GetTransaction(), caption,
                          QStringLiteral("D.ID!=") + QString::number(VarToId(data_.Id)), QString(), &changed);
    if (changed) {
        data_.Changed = true;
        RefreshRecords(Variant(), this, false);
    }
}

void TOfficialEditorForm::generateSchedule()
{
    // The generator works for a stored official, so a new one is tested and inserted here before
    // its window opens.
    if (data_.ReadOnly || data_.BatchEdit || !CheckOfficial(2))
        return;
    TReceptionScheduleData entry;
    entry.Official = &data_;
    // The place and hours of the card are the starting values for the generated slots.
    entry.RECEPTION_PLACE = data_.RECEPTION_PLACE;
    entry.RECEPTION_TIME_FROM_TO = data_.RECEPTION_TIME_FROM_TO;
    // Freed here whether or not its closing asked to free it later.
    const QPointer<TReceptionScheduleGenegatorForm> generator(CreateDBExtForm<TReceptionScheduleGenegatorForm>(
        entry, this, LocalDataModule->Database(), LocalDataModule->GetTransaction()));
    const int result = generator->Execute();
    // If the form was already destroyed when it closed, the QPointer is null and the delete does
    // nothing.
    delete generator.data();
    // Confirming the window is not enough: the list is read again and the card marked as changed
    // only if the generator has set Changed in the entry as well.
    if (result == 1 && entry.Changed) {
        data_.Changed = true;
        RefreshRecords(Variant(), this, false);
    }
}
