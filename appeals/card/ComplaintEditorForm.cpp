/*
 * Runs the window of one appeal from opening to storing. The constructor builds the controls,
 * takes two queries from the data module and lets construct() fill a single working record by
 * adding, editing or duplicating; that record feeds the controls, and the rights worked out on the
 * way decide what stays editable. Leaving the main page and closing both pass through
 * CheckComplaintData(), which also inserts a new appeal so that its questions have an identifier.
 * All writes share the main query's transaction, which closing either stores or drops together
 * with the reserved number. Question list, checks, batches and linked windows are left to helper
 * objects built on this form.
 */
#include "appeals/card/ComplaintEditorForm.h"

#include "appeals/card/RegisteredCardClosing.h"
#include "lookups/DocumentCardLists.h"
#include "properties/AddPropertiesPage.h"
#include "properties/AddPropertyColumns.h"
#include "properties/Dapsr.h"

#include "appeals/card/Acsr.h"
#include "appeals/card/AddressPickList.h"
#include "appeals/card/ComplaintCardEntries.h"
#include "appeals/card/ComplaintCardStatements.h"
#include "appeals/card/ComplaintChecks.h"
#include "appeals/card/ComplaintLinkedWindows.h"
#include "appeals/card/ComplaintQuestionBatches.h"
#include "appeals/card/ComplaintQuestionsPage.h"
#include "appeals/card/DeclarantSearch.h"
#include "appeals/card/DeclarantAutoCompliteForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/FormSettingsStore.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/foundation/RecordLock.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "lookups/PersonalizedListLookUps.h"
#include "lookups/RegisteredCardStore.h"
#include "platform/Format.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "tasks/card/ResolutionTemplates.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Appealrecords.h"
#include "shell/Cardclosing.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Editorlaunchers.h"
#include "shell/Editorssettings.h"
#include "shell/Systemversionchecker.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "filters/CategoryItemsHandbook.h"
#include "filters/Localfilters.h"
#include "framework/forms/EntryControls.h"
#include "tasks/stages/Taskstagedata.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <QSignalBlocker>

#include <algorithm>

using namespace ComplaintCardStatements;

namespace {

// One parameter to a line, split again by AppealCardTransactionParams(). The pair read_committed
// and rec_version lets the card read the last committed state of rows others are changing, and
// nowait makes a lock conflict an immediate error instead of a frozen window.
const QString kOwnTransaction = QStringLiteral("write\r\nread_committed\r\nrec_version\r\nnowait");

const ResourceString _strMainSheet{"ComplaintEditor", "Загальна інформація"};
const ResourceString _strQuestionsSheet{"ComplaintEditor", "Порушені питання"};
const ResourceString _strAddPropertiesBox{"ComplaintEditor", "Інформація про додаткові реквізити"};
const ResourceString _strDeclarantName{"ComplaintEditor", "ПІБ заявника"};
const ResourceString _strRegTime{"ComplaintEditor", "Час"};
const ResourceString _strFullAddressHint{"ComplaintEditor", "Повна адреса заявника, вказана у зверненні"};
const ResourceString _strDeclarant{"ComplaintEditor", "Загальна інформація про звернення"};
const ResourceString _strSex{"ComplaintEditor", "Стать"};
// The order of these lines is data: comboBox() makes each line an item, and showRecord() selects
// the item by the number stored in the record. Inserting a line in the middle would shift the
// meaning of stored appeals.
const ResourceString _strSexItems{"ComplaintEditor", "Чоловіча\nЖіноча\nНе визначена"};
const ResourceString _strSubject{"ComplaintEditor", "Суб’єкт"};
// The second line must stay at index 1, which ApplyRoradozurOubjectType() and showRecord() test to
// open the count of declarants.
const ResourceString _strSubjectItems{"ComplaintEditor", "Індивідуальне\nКолективне\nАнонімне"};
const ResourceString _strCount{"ComplaintEditor", "Звернулося"};
const ResourceString _strCategory{"ComplaintEditor", "Категорія"};
const ResourceString _strSocialStatus{"ComplaintEditor", "Соціальний статус"};
const ResourceString _strBaseAddress{"ComplaintEditor", "Базова адреса"};
const ResourceString _strAddress{"ComplaintEditor", "Повна адреса"};
const ResourceString _strTelephone{"ComplaintEditor", "Телефон"};
const ResourceString _strAdminUnit{"ComplaintEditor", "Район"};
const ResourceString _strRegistration{"ComplaintEditor", "Дані про надходження"};
const ResourceString _strRegDate{"ComplaintEditor", "Дата"};
const ResourceString _strNumber{"ComplaintEditor", "Номер"};
const ResourceString _strTally{"ComplaintEditor", "Дублет"};
const ResourceString _strKind{"ComplaintEditor", "Тип"};
// Index 0 is the oral kind, which applyDefaults() treats apart from the others when it picks the
// default way of obtaining.
const ResourceString _strKindItems{"ComplaintEditor", "Усне\nПисьмове\nТелеграма"};
const ResourceString _strMode{"ComplaintEditor", "Вид"};
const ResourceString _strModeItems{"ComplaintEditor", "Пропозиція\nЗаява\nСкарга\nЗапит"};
const ResourceString _strObtainType{"ComplaintEditor", "Варіант надходження"};
const ResourceString _strOfficial{"ComplaintEditor", "Адресоване"};
const ResourceString _strObtainedFrom{"ComplaintEditor", "Отримано від"};
const ResourceString _strHighControl{"ComplaintEditor", "В/с контроль"};
const ResourceString _strAddInfo{"ComplaintEditor", "Додаткова інформація"};
const ResourceString _strClassification{"ComplaintEditor", "Додаткова класифікація"};
const ResourceString _strQuestionsOnCard{"ComplaintEditor", "Питань на РКК"};
const ResourceString _strAffairPages{"ComplaintEditor", "Аркушів"};
const ResourceString _strStorageTerm{"ComplaintEditor", "Зберігати"};
// These value names are shared by LoadSettings() and SaveSettings(); changing one leaves what
// users have already stored under it unread.
const QString kCommentHeight = QStringLiteral("CommentHeight");
const QString kAddressesPopupRows = QStringLiteral("AddressesPopupRows");
const QString kAddressesPopupWidth = QStringLiteral("AddressesPopupWidth");
const QString kCorrDocumentWidth = QStringLiteral("CorrDocumentWidth");
const QString kShowCurrentQuestion = QStringLiteral("ShowCurrentQuestion");

// One field of a grid with its label: the label in its column, the field right of it over its
// span of columns (a field without a label stands in the column after the given one).
struct TPlacedField {
    // Null for a field without a label.
    const ResourceString* Label;
    QWidget* Field;
    int Row;
    // The label's column, not the field's. The time field has no label and is given column 1, so
    // it lands in column 2, right beside the date, whose label is in 0 and whose field is in 1.
    int Column;
    // Counts the columns of the field alone, without that of its label.
    int Span;
};

// The sheet is only the first parent of the labels: adding a widget to a grid installed on a group
// box hands the widget over to that box.
void placeFields(QGridLayout* grid, QWidget* sheet, std::initializer_list<TPlacedField> fields)
{
    for (const TPlacedField& f : fields) {
        if (f.Label) {
            grid->addWidget(BuddyLabel(sheet, *f.Label, f.Field), f.Row, f.Column);
        }
        grid->addWidget(f.Field, f.Row, f.Column + 1, 1, f.Span);
    }
}

TLazyEdit* lazyEdit(QWidget* parent, const char* name)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// A look-up field starts out as one that must be filled. Optional fields are relaxed afterwards,
// as buildMainSheet() and applyJournalLayout() do.
TLookUpEdit* lookUpEdit(QWidget* parent, const char* name)
{
    auto* edit = new TLookUpEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetDataNeeded(true);
    edit->SetDefaultText(QStringLiteral("%"));
    return edit;
}

// The items come from one newline-separated text, so an item's index is the position of its line
// and can be kept in the record as it is.
TLazyComboBox* comboBox(QWidget* parent, const char* name, const ResourceString& items)
{
    auto* box = new TLazyComboBox(parent, TComboStyle::DropDownList);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items.toString().split(u'\n'));
    return box;
}

} // namespace

const QString TComplaintEditorForm::SavepointName = QStringLiteral("RoradozurOtate");

// A refused opening does not throw: the form is left built with refused_ set, and QueryData() and
// CloseQuery() look at that flag. The pick list has to be declared in the class ahead of Beep and
// the two popup sizes, because their initialisers read it and members are initialised in the order
// of declaration.
TComplaintEditorForm::TComplaintEditorForm(TSimpleDocEditData& data, QWidget* owner, TIBDatabase* database,
                                           TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr),
      addressPickList_(std::make_unique<TAddressPickList>()), Beep(addressPickList_->Beep),
      AddressPopupRows(addressPickList_->Rows), AddressPopupWidth(addressPickList_->Width),
      page_(std::make_unique<TComplaintQuestionsPage>(*this)), checks_(std::make_unique<TComplaintChecks>(*this)),
      entries_(std::make_unique<TComplaintCardEntries>(*this)), batches_(std::make_unique<TComplaintQuestionBatches>(*this)),
      linkedWindows_(std::make_unique<TComplaintLinkedWindows>(*this)),
      declarantSearch_(std::make_unique<TDeclarantSearch>(*this)), data_(data),
      complaint_(std::make_unique<TComplaintData>()),
      number_(AppealFreeNumberProcedures(), kAddContext)
{
    setObjectName(QStringLiteral("ComplaintEditorForm"));
    HelpContext = 8;
    // Without a transaction from the caller the card has its own. The flag decides later whether
    // the parameters are set here, whether dropping the card rolls work back, and whether
    // ownWork() has a transaction to offer.
    ownTransaction_ = transaction == nullptr;
    buildWindow();
    // The caller reads the outcome from this field. It starts at 0, and the refusals below put a
    // negative code in it.
    data_.RefreshMode = 0;
    if (!LocalDataModule) {
        refused_ = true;
        data_.RefreshMode = -1;
        return;
    }
    // The grid keeps a query to itself, so that the list can stay open while the main query runs
    // the card's other statements.
    questionsQuery_ = LocalDataModule->AddQuery(true, true, 0);
    QuestionsGrid->SetDataSet(questionsQuery_->Query());
    mainQuery_ = LocalDataModule->AddQuery(true, true, 0);
    // Set before construct() runs the first statement, since a transaction keeps the parameters it
    // was started with. A transaction that belongs to the caller keeps his.
    if (ownTransaction_)
        mainQuery_->Transaction()->Params() = AppealCardTransactionParams();
    if (!construct()) {
        refused_ = true;
        return;
    }
    SupportedActions.Add<TDBFRefreshRecords>().Add<TDBFSaveSettings>().Add<TDBFRecordsCount>();
    if (ownTransaction_)
        SupportedActions.Add<TDBFResetSettings>();
    rz::pickers::NewWindowActions(this, acRefreshRecords, acSaveSettings, acResetSettings);
    // The page the card opens on is not one the user leaves: the checks of leaving the main page
    // wait for his own moves.
    pageGuard_ = true;
    PageControl->setCurrentWidget(complaint_->HasId() && page_->HasFirstQuestion() ? QuestionsSheet : MainSheet);
    pageGuard_ = false;
    // pageChanged() returned early under the guard and did not note the page, so the starting page
    // is recorded by hand. Without it the first move of the user would be judged as leaving the
    // wrong page.
    lastPage_ = PageControl->currentIndex();
}

TComplaintEditorForm::~TComplaintEditorForm()
{
    // A card freed without closing (a refusal, an error) holds nothing back either.
    ReleaseFreeComplaintNumber();
    // Child widgets are deleted by the QWidget base after this body has run, so the grid is parted
    // from its data set while both still exist. The query is missing if the data module was.
    if (questionsQuery_)
        QuestionsGrid->SetDataSet(nullptr);
}

// The order matters: the sheets create the controls, the wiring and the question actions then
// connect to them. Nothing here reads the appeal, so the window exists even when the opening is
// refused.
void TComplaintEditorForm::buildWindow()
{
    SetBorderStyle(bsSizeable);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    MainSheet = buildMainSheet();
    QuestionsSheet = page_->Build();
    PageControl->addTab(MainSheet, _strMainSheet);
    PageControl->addTab(QuestionsSheet, _strQuestionsSheet);
    AddPropertiesSheet = new QWidget(PageControl);
    AddPropertiesSheet->setObjectName(QStringLiteral("AddPropertiesSheet"));
    AddPropertiesBox = new QGroupBox(_strAddPropertiesBox, AddPropertiesSheet);
    AddPropertiesBox->setObjectName(QStringLiteral("AddPropertiesBox"));
    (new QVBoxLayout(AddPropertiesSheet))->addWidget(AddPropertiesBox);
    PageControl->addTab(AddPropertiesSheet, Dapsr::_strAddPropertiesSheet);
    // Which properties apply depends on the journal, which is known only after the record has been
    // read. The page therefore starts hidden, and construct() hands it to
    // CreateAddPropertiesPage().
    PageControl->setTabVisible(PageControl->indexOf(AddPropertiesSheet), false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    OriginalsButton = new QPushButton(this);
    OriginalsButton->setObjectName(QStringLiteral("OriginalsButton"));
    // The row of OK and Cancel is the last item of the layout, and the button goes to its left
    // end. Anything added to the layout between AddCommitCancel() and this line would become the
    // last item instead.
    if (auto* row = qobject_cast<QBoxLayout*>(layout->itemAt(layout->count() - 1)->layout()))
        row->insertWidget(0, OriginalsButton);
    resize(ScaleValue(760), ScaleValue(560));
    // Connected after the tabs are in place, because adding the first tab to a QTabWidget already
    // reports a change of page. It also has to come before the second connection to this signal in
    // buildQuestionActions(), as slots run in the order they were connected.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) { pageChanged(index); });
    entries_->WireBoxes();
    entries_->WireLookUps();
    entries_->WireEntry();
    buildQuestionActions();
    entries_->BuildAddressPickList();
}

// Creates the controls into the form's members first and arranges them afterwards. The sheet is a
// child of the form only until buildWindow() adds it as a tab.
QWidget* TComplaintEditorForm::buildMainSheet()
{
    auto* sheet = new QWidget(this);
    sheet->setObjectName(QStringLiteral("MainSheet"));
    auto* grid = new QGridLayout(sheet);
    DeclarantNameEdit = lazyEdit(sheet, "DeclarantNameEdit");
    DeclarantNameEdit->setMaxLength(72);
    DeclarantSexBox = comboBox(sheet, "DeclarantSexBox", _strSexItems);
    ComplTypeBox = comboBox(sheet, "ComplTypeBox", _strSubjectItems);
    CitizenNumEdit = lazyEdit(sheet, "CitizenNumEdit");
    DeclarantCategoryEdit = lookUpEdit(sheet, "DeclarantCategoryEdit");
    SocialStatusEdit = lookUpEdit(sheet, "SocialStatusEdit");
    AddressEdit = lookUpEdit(sheet, "AddressEdit");
    FullAddressEdit = lazyEdit(sheet, "FullAddressEdit");
    FullAddressEdit->setMaxLength(80);
    FullAddressEdit->setToolTip(_strFullAddressHint);
    TelephoneEdit = lazyEdit(sheet, "TelephoneEdit");
    TelephoneEdit->setMaxLength(40);
    AdminUnitEdit = lookUpEdit(sheet, "AdminUnitEdit");
    RegisterDateEdit = lazyEdit(sheet, "RegisterDateEdit");
    RegisterTimeEdit = lazyEdit(sheet, "RegisterTimeEdit");
    NumberEdit = lazyEdit(sheet, "NumberEdit");
    TallyNumberEdit = lazyEdit(sheet, "TallyNumberEdit");
    ComplKindBox = comboBox(sheet, "ComplKindBox", _strKindItems);
    ComplModeBox = comboBox(sheet, "ComplModeBox", _strModeItems);
    ObtainTypeEdit = lookUpEdit(sheet, "ObtainTypeEdit");
    FirstOfficialEdit = lookUpEdit(sheet, "FirstOfficialEdit");
    ObtainedFromBox = new QCheckBox(_strObtainedFrom, sheet);
    ObtainedFromBox->setObjectName(QStringLiteral("ObtainedFromBox"));
    // A click opens the obtaining ways; the box itself shows only whether there are any.
    ObtainedFromBox->setEnabled(IsWindowRegistered(wcObtainWaysAndExtTasksEditor));
    CorrDocumentEdit = lazyEdit(sheet, "CorrDocumentEdit");
    CorrDocumentEdit->setReadOnly(true);
    HighControlBox = new TLazyCheckBox(sheet);
    HighControlBox->setText(_strHighControl);
    HighControlBox->setObjectName(QStringLiteral("HighControlBox"));
    AddInfoEdit = lazyEdit(sheet, "AddInfoEdit");
    AddInfoEdit->setMaxLength(25);
    AddClassificationEdit = lookUpEdit(sheet, "AddClassificationEdit");
    // Undoes the default of lookUpEdit(); applyJournalLayout() makes the field required again for
    // journals that ask for it.
    AddClassificationEdit->SetDataNeeded(false);
    QuesrionsOnCardEdit = lazyEdit(sheet, "QuesrionsOnCardEdit");
    AffairPagesEdit = lazyEdit(sheet, "AffairPagesEdit");
    StorageTermEdit = lazyEdit(sheet, "StorageTermEdit");

    auto label = [sheet](const ResourceString& text, QWidget* buddy) {
        return BuddyLabel(sheet, text, buddy);
    };
    auto* declarant = new QGroupBox(_strDeclarant, sheet);
    auto* d = new QGridLayout(declarant);
    // The grid has three pairs of label and field, in columns 0-1, 2-3 and 4-5. A span of 5
    // therefore fills a row from column 1 to 5, and the district, labelled in column 2 with a span
    // of 3, ends at the same edge.
    placeFields(d, sheet,
                {{&_strDeclarantName, DeclarantNameEdit, 0, 0, 5}, {&_strSex, DeclarantSexBox, 1, 0, 1},
                 {&_strSubject, ComplTypeBox, 1, 2, 1}, {&_strCount, CitizenNumEdit, 1, 4, 1},
                 {&_strCategory, DeclarantCategoryEdit, 2, 0, 5}, {&_strSocialStatus, SocialStatusEdit, 3, 0, 5},
                 {&_strBaseAddress, AddressEdit, 4, 0, 5}, {&_strAddress, FullAddressEdit, 5, 0, 5},
                 {&_strTelephone, TelephoneEdit, 6, 0, 1}, {&_strAdminUnit, AdminUnitEdit, 6, 2, 3}});

    auto* registration = new QGroupBox(_strRegistration, sheet);
    auto* r = new QGridLayout(registration);
    RegisterTimeEdit->setToolTip(_strRegTime);
    // Seven columns here: the date in 1, the time in 2, the number labelled in 3 and standing in
    // 4, the duplicate number labelled in 5 and standing in 6. Fields with a span of 6 and the
    // rows added below with 7 reach the same right edge.
    placeFields(r, sheet,
                {{&_strRegDate, RegisterDateEdit, 0, 0, 1}, {nullptr, RegisterTimeEdit, 0, 1, 1},
                 {&_strNumber, NumberEdit, 0, 3, 1}, {&_strTally, TallyNumberEdit, 0, 5, 1},
                 {&_strKind, ComplKindBox, 1, 0, 2}, {&_strMode, ComplModeBox, 1, 3, 3},
                 {&_strObtainType, ObtainTypeEdit, 2, 0, 6}, {&_strOfficial, FirstOfficialEdit, 3, 0, 6}});
    CorrespondentPanel = new QWidget(sheet);
    CorrespondentPanel->setObjectName(QStringLiteral("CorrespondentPanel"));
    auto* correspondent = new QHBoxLayout(CorrespondentPanel);
    correspondent->setContentsMargins(0, 0, 0, 0);
    correspondent->addWidget(ObtainedFromBox);
    correspondent->addWidget(CorrDocumentEdit, 1);
    r->addWidget(CorrespondentPanel, 4, 0, 1, 7);
    r->addWidget(HighControlBox, 5, 0, 1, 7);
    placeFields(r, sheet, {{&_strAddInfo, AddInfoEdit, 6, 0, 6}});
    // The label is kept in a member, unlike those made by placeFields(), because
    // applyJournalLayout() has to hide it together with its field.
    AddClassificationLabel = label(_strClassification, AddClassificationEdit);
    r->addWidget(AddClassificationLabel, 7, 0);
    r->addWidget(AddClassificationEdit, 7, 1, 1, 6);
    // Three short numbers share one row in a box of their own, so their widths do not depend on
    // the grid's columns.
    auto* attributes = new QHBoxLayout;
    attributes->addWidget(label(_strQuestionsOnCard, QuesrionsOnCardEdit));
    attributes->addWidget(QuesrionsOnCardEdit);
    attributes->addWidget(label(_strAffairPages, AffairPagesEdit));
    attributes->addWidget(AffairPagesEdit);
    attributes->addWidget(label(_strStorageTerm, StorageTermEdit));
    attributes->addWidget(StorageTermEdit);
    r->addLayout(attributes, 8, 0, 1, 7);

    grid->addWidget(declarant, 0, 0);
    grid->addWidget(registration, 1, 0);
    // The empty third row takes the spare height, so the two group boxes stay together at the top.
    grid->setRowStretch(2, 1);
    return sheet;
}

// ---- Opening ------------------------------------------------------------------------------------

bool TComplaintEditorForm::construct()
{
    TIBQuery* q = mainQuery_->Query();
    // The action chooses the way in: adding, editing, and for everything else, a missing action
    // included, duplicating. Each way fills the record, the journal's parameters and rights_, on
    // which all the steps after the try block depend.
    const auto& action = data_.Action;
    try {
        bool ok = false;
        if (action && *action == TDBActionClass(typeid(TDBFAddRecord)))
            ok = openNew();
        else if (action && *action == TDBActionClass(typeid(TDBFEditRecord)))
            ok = openExisting();
        else
            ok = openDuplicate();
        if (!ok)
            return false;
        // The main query is freed here because UpdateRoradozurOtate() runs its own statement on it
        // at the end of the opening.
        q->Close();
        // The question card and the batch windows read the appeal's rights from the record.
        complaint_->ACCESS_RIGHTS = rights_;
    } catch (const EIBError& e) {
        // Database errors of all three ways end here and are reported as errors of reading, except
        // the call that makes a duplicate, which openDuplicate() reports as an addition.
        return work().RefuseOpening(e, kReadContext);
    }
    // Bit 1 of the rights admits the user to a stored appeal at all. A new appeal and a fresh
    // duplicate leave existing_ false and are not put to this test.
    if (existing_ && !(rights_ & 1u)) {
        ShowMessageBox(OwnerForm(), Acsr::_strDocumentEditAcc, MB_OK | MB_ICONERROR);
        data_.RefreshMode = -3;
        return false;
    }
    applyJournalLayout();
    // The identifier decides the caption, so a duplicate, which is stored before its card is
    // shown, carries the caption of an edited appeal.
    const QString caption = (complaint_->HasId() ? Acsr::_strComplaintEdit : Acsr::_strComplaintAdd).toString()
                          + QStringLiteral(" - ") + complaint_->RegJournalParams.FName;
    SetCardCaption(caption);
    // The look-up fields must point into the record before the next two steps: applyDefaults()
    // loads values through these fields, and showRecord() refreshes their text.
    attachLookUps();
    if (!complaint_->HasId())
        applyDefaults();
    showRecord();
    // A new appeal has no identifier to give yet and passes null. Its properties get the
    // identifier when writeAppeal() hands it to StoreWithAddProperties().
    AddPropertiesFrame = CreateAddPropertiesPage(
        {.Card = this, .Pages = PageControl, .Page = AddPropertiesSheet, .Box = AddPropertiesBox,
         .Database = LocalDataModule->Database(), .Transaction = mainQuery_->Transaction(),
         .RegJournalId = complaint_->RegJournalParams.Id, .ObjectType = aptComplaint,
         .ObjectDate = complaint_->COMPLAINT_DATE, .ObjectId = complaint_->HasId() ? complaint_->Id : Null(),
         .CancelAction = acCancel, .ErrorWindowCode = kAddPropertiesContext});
    // Comes last because it narrows what the earlier steps opened: it makes filled fields
    // read-only, closes the count that showRecord() may have enabled and sets the access of the
    // properties page created just above.
    UpdateRoradozurOtate();
    return true;
}

// Bundles what the shared routines of registered cards need to roll back, renew rights or refuse
// an opening. It is made afresh at each call, so it reflects the current members.
rz::lookups::TRegisteredCardWork TComplaintEditorForm::work()
{
    return {this, mainQuery_, ownTransaction_, &data_};
}

// Prepares a new appeal in memory only. No row exists until StoreNewComplaint() or writeAppeal()
// inserts it, so the record has no identifier and construct() goes on to apply the defaults.
bool TComplaintEditorForm::openNew()
{
    adding_ = true;
    TDateTime serverTime = 0;
    if (!ReadNewDocumentJournal(mainQuery_->Query(), data_.RegJournal.Key, complaint_->RegJournalParams, serverTime)) {
        ShowMessageBox(OwnerForm(), Acsr::_strDocumentAddAcc, MB_OK | MB_ICONERROR);
        data_.RefreshMode = -1;
        return false;
    }
    // The time comes from the server, so a wrong clock on the user's computer does not reach the
    // record.
    complaint_->CREATION_DATE = serverTime;
    const auto& settings = GetApplicationSettings().EditorsSettings.ComplaintEditor;
    // For a date fixed to the present and a server time of 14:35, a journal with on-line
    // accounting keeps 14:35, while one that registers by days gets midnight, as Trunc drops the
    // fraction of the day.
    const TRegJournalWorkParams& journal = complaint_->RegJournalParams;
    // A journal that registers at the current time only starts there, as its date is not typed.
    if (journal.FRegisterDateRestriction.IsFixedToCurrent())
        complaint_->COMPLAINT_DATE = journal.UseOnLineAccounting() ? serverTime : Trunc(serverTime);
    else
        complaint_->COMPLAINT_DATE =
            DefaultRegistrationDateTime(settings.DefRegDate, settings.DefRegTime, settings.DefRegDateTime, serverTime);
    // A right counts only if both the caller and the journal grant it: 7 from the caller and 5
    // from the journal leave 5, so the right with the value 2 is gone.
    rights_ = std::uint32_t(data_.ACCESS_RIGHTS) & complaint_->RegJournalParams.FMainAccessRights;
    return true;
}

// Has three outcomes. A failure ends the opening with the code -1; a read-only answer lets the
// card open and leaves a mark, from which openExisting() strips the rights to change; otherwise
// the row stays locked until the transaction ends.
bool TComplaintEditorForm::lockRecord()
{
    const TRecordLock lock = LockCardRecord(
        mainQuery_, AppealLockStatement(), data_.Id,
        LocalDataModule, kChangeContext, OwnerForm(), [this] { work().RollbackOwn(); });
    if (lock == TRecordLock::Failed) {
        data_.RefreshMode = -1;
        return false;
    }
    readOnlyRequest_ = lock == TRecordLock::ReadOnly;
    return true;
}

// Opens a stored appeal. The lock is taken before the row is read, so the values shown are those
// no other card can change while this one holds them.
bool TComplaintEditorForm::openExisting()
{
    existing_ = true;
    // Stands before the first use of ACCESS_RIGHTS, since those rights decide whether a lock is
    // needed at all.
    work().RenewRights(QStringLiteral("RORADOZURO"), QStringLiteral("COMPLAINT_ID"));
    // Whoever may change anything of the appeal holds it (its own fields, or its questions: the
    // hand-over, the desired date, tasks, the closing), so that no second card writes its
    // questions over this one's meanwhile.
    if ((std::uint32_t(data_.ACCESS_RIGHTS) & kDocumentChangeRights) && !lockRecord())
        return false;
    // SetQueryParams() fills the statement from the working record, so the identifier has to be
    // there before it is called.
    complaint_->Id = data_.Id;
    TIBQuery* q = mainQuery_->Query();
    q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kReadAppeal),
                                 TFilterConditions::Without, TJoins::All, QString()));
    SetQueryParams(q, TQueryKind::FromCode(kReadAppeal), Variant(), Variant());
    q->Open();
    // The appeal can have been deleted between its listing and this opening.
    if (q->IsEmpty())
        return work().RecordGone();
    loadAppeal(q);
    loadJournal(q);
    const TField& rights = q->FieldByName(QStringLiteral("ACCESS_RIGHTS"));
    // A null in the row means no restriction of its own: all bits are set, and the caller's and
    // the journal's masks alone decide. With null here, 7 from the caller and 5 from the journal,
    // the result is 5.
    const std::uint32_t rowRights = rights.IsNull() ? ~0u : std::uint32_t(rights.AsInteger());
    rights_ = rowRights & std::uint32_t(data_.ACCESS_RIGHTS) & complaint_->RegJournalParams.FMainAccessRights;
    // A card that could not hold the appeal changes nothing of it, its questions included.
    if (readOnlyRequest_)
        rights_ &= ~kDocumentChangeRights;
    // The snapshot is taken once the row is loaded and before the user can touch it;
    // ownValuesChanged() compares against it at the end. Of the three ways to open, this is the
    // one that takes it.
    complaint_->SaveOriginal();
    return true;
}

// Lets a database procedure make the copy, then reads that copy like a stored appeal. As existing_
// stays false, the card treats it as an addition when it writes, although the row is already in
// the transaction.
bool TComplaintEditorForm::openDuplicate()
{
    work().RenewRights(QStringLiteral("RORADOZURO"), QStringLiteral("COMPLAINT_ID"));
    TIBQuery* q = mainQuery_->Query();
    q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$COMPLAINTDUPLICATE(:ID,0)"));
    q->ParamByName(QStringLiteral("ID")).SetValue(data_.Id);
    // Caught here and not in construct(), so that a failing copy is reported as a failed addition
    // and not as a failed reading.
    try {
        q->Open();
    } catch (const EIBError& e) {
        return work().RefuseOpening(e, kAddContext);
    }
    // The identifier is picked up before the query closes. A procedure that returns no row and one
    // that returns a null identifier are refused alike.
    const Variant copy = q->IsEmpty() ? Variant::Null() : q->FieldByName(QStringLiteral("COMPLAINT_ID")).AsVariant();
    q->Close();
    if (copy.IsEmptyOrNull()) {
        ShowMessageBox(OwnerForm(), Acsr::_strDocumentAddAcc, MB_OK | MB_ICONERROR);
        data_.RefreshMode = -1;
        return false;
    }
    complaint_->Id = copy;
    // The copy is this card's own new appeal: it is stored already, and OK writes it once more.
    inserted_ = true;
    q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kReadAppeal),
                                 TFilterConditions::Without, TJoins::All, QString()));
    SetQueryParams(q, TQueryKind::FromCode(kReadAppeal), Variant(), Variant());
    q->Open();
    if (q->IsEmpty()) {
        q->Close();
        ShowMessageBox(OwnerForm(), Acsr::_strDocumentAddAcc, MB_OK | MB_ICONERROR);
        data_.RefreshMode = -1;
        return false;
    }
    loadAppeal(q);
    loadJournal(q);
    // The copy uses the caller's and the journal's rights only; the rights column of the row,
    // which openExisting() adds to the mask, plays no part.
    rights_ = std::uint32_t(data_.ACCESS_RIGHTS) & complaint_->RegJournalParams.FMainAccessRights;
    // The database reserved the copy's number for this user: the card holds it like its own.
    number_.Hold(complaint_->COMPLAINT_NUM, YearOf(complaint_->COMPLAINT_DATE));
    return true;
}

void TComplaintEditorForm::loadAppeal(TIBQuery* q)
{
    ComplaintCardStatements::ReadComplaint(q, *complaint_, existing_);
    // Passes 0 when the caller named no question to start on.
    page_->OpenFor(data_.QuestionId.Key.IsEmptyOrNull() ? 0 : data_.QuestionId.Key.ToInt());
}

// The journal's parameters come from the same open row as the appeal, so this must run before the
// query is closed.
void TComplaintEditorForm::loadJournal(TIBQuery* q)
{
    ComplaintCardStatements::ReadRegJournal(q, complaint_->RegJournalParams);
}

void TComplaintEditorForm::applyJournalLayout()
{
    const TRegJournalWorkParams& journal = complaint_->RegJournalParams;
    const auto& settings = GetApplicationSettings();
    if (!settings.EditorsSettings.ComplaintEditor.ShowHighOrgForPrint)
        CorrDocumentEdit->hide();
    // Mode 0 takes the additional classification off the card, mode 3 makes it required, and with
    // other modes it is shown but may stay empty.
    if (journal.GetAddDocClassifyMode() == 0) {
        AddClassificationLabel->hide();
        AddClassificationEdit->hide();
    }
    AddClassificationEdit->SetDataNeeded(journal.GetAddDocClassifyMode() == 3);
    if (settings.DateMaskedEdit)
        RegisterDateEdit->SetEditMask(DateEditMask);
    if (settings.TimeMaskedEdit)
        RegisterTimeEdit->SetEditMask(TimeEditMask);
    // ClickFocus takes a field out of the Tab order but leaves it within reach of the mouse.
    // Without on-line accounting the time is of no weight, so Tab passes over it.
    RegisterTimeEdit->setFocusPolicy(journal.UseOnLineAccounting() ? Qt::StrongFocus : Qt::ClickFocus);
    // If the journal takes addresses from the handbook, the base address becomes a required stop
    // of the Tab order and the pick list on the full address is switched off.
    const bool byHandbook = journal.GetDeclAddressByHandbook();
    AddressEdit->setFocusPolicy(byHandbook ? Qt::StrongFocus : Qt::ClickFocus);
    AddressEdit->SetDataNeeded(byHandbook);
    if (byHandbook)
        addressPickList_->SwitchOff();
}

// Turns the codes from the user's settings into values of a new appeal. Blank codes are skipped,
// and since construct() calls this only without an identifier, empty fields of a stored or copied
// appeal are not filled in.
void TComplaintEditorForm::applyDefaults()
{
    const auto& settings = GetApplicationSettings().EditorsSettings.ComplaintEditor;
    TComplaintData& c = *complaint_;
    const QString unitCode = settings.DefAdminUnitCode.trimmed().toUpper();
    if (!unitCode.isEmpty()) {
        // The grid's query is borrowed while no list is open in it, and it is closed again on each
        // way out, because the question list needs it afterwards.
        TIBQuery* q = questionsQuery_->Query();
        q->SetSQLText(QStringLiteral("SELECT FIRST 1 ID,NAME FROM ADMINISTRATIVE_UNITS_VIEW WHERE DONT_USE=:CLOSED AND "
                                     "UPPER(CODE)=:CODE ORDER BY STOP_DATE DESC"));
        try {
            // Units still in use are tried first, and disused ones only if none has the code.
            // Within a pass the unit with the latest stop date wins.
            for (int closed : {0, 1}) {
                q->ParamByName(QStringLiteral("CLOSED")).SetAsInteger(closed);
                q->ParamByName(QStringLiteral("CODE")).SetAsString(unitCode);
                q->Open();
                if (!q->IsEmpty()) {
                    c.ADMIN_UNIT_ID.Key = q->FieldByName(QStringLiteral("ID")).AsVariant();
                    c.ADMIN_UNIT_ID.SetValue(0, q->FieldByName(QStringLiteral("NAME")).AsVariant());
                    q->Close();
                    break;
                }
                q->Close();
            }
        } catch (const EIBError&) {
            // A default that cannot be read leaves the field for the user.
            q->Close();
        }
    }
    // Kind 0 has a default code of its own; the other kinds share the one for written appeals.
    const QString typeCode = (c.COMPLAINT_KIND == 0 ? settings.DefOralOTCode : settings.DefWrittenOTCode).trimmed();
    if (!typeCode.isEmpty()) {
        TObtainingTypesLookUp types(this, Database, ObtainTypeEdit);
        // Gives the kinds 0, 1 and 2 the values 1, 2 and 4; doubling alone would give 0 for the
        // first. The formula fits just these three: a kind of 3 would give 6, not 8.
        types.ComplaintKinds = c.COMPLAINT_KIND == 0 ? 1 : 2 * c.COMPLAINT_KIND;
        types.JournalId = c.RegJournalParams.Id;
        types.PAG = Variant(QStringLiteral("0x12DC0004,0x12DC0033"));
        types.LoadByKey(Variant(typeCode.toUpper()), 1, true);
    }
    const QString officialCode = settings.DefOfficialCode.trimmed();
    if (!officialCode.isEmpty()) {
        TOfficialsLookUp officials(this, Database, FirstOfficialEdit);
        officials.SetUseShortName(false);
        // The kinds count from 0 and this setting from 1, so kind 0 is passed as 1.
        officials.WhatConsider = c.COMPLAINT_KIND + 1;
        officials.RegJournalParams = c.RegJournalParams;
        officials.PAG = Variant(QStringLiteral("0x0C9C0002,0x0C9C0036"));
        officials.LoadByKey(Variant(officialCode.toUpper()), 1, true);
    }
    // A number is reserved only if the settings ask for it, the date is known, since numbers run
    // by year, and the record has none yet.
    if (settings.CalculateComplNum && Trunc(c.COMPLAINT_DATE) != 0 && c.COMPLAINT_NUM == 0) {
        c.COMPLAINT_NUM = TakeFreeComplaintNumber(YearOf(c.COMPLAINT_DATE));
        // A failed reservation is never shown nor kept as the number: the user types one.
        if (c.COMPLAINT_NUM == -1)
            c.COMPLAINT_NUM = 0;
    }
}

// The fields receive pointers into the working record, so what the user picks lands there without
// a copying step. The record therefore has to stay the same object for as long as the card is
// open.
void TComplaintEditorForm::attachLookUps()
{
    TComplaintData& c = *complaint_;
    FirstOfficialEdit->SetData(&c.FIRST_OFFICIAL_ID);
    DeclarantCategoryEdit->SetData(&c.DECLARANT_CATEGORY_ID);
    DeclarantCategoryEdit->SetTextIndex(1);
    SocialStatusEdit->SetData(&c.DECLARANT_SOCIAL_STATUS_ID);
    AdminUnitEdit->SetData(&c.ADMIN_UNIT_ID);
    ObtainTypeEdit->SetData(&c.OBTAIN_TYPE_ID);
    ObtainTypeEdit->SetTextIndex(1);
    AddressEdit->SetData(&c.ADDRESS_ID);
    AddClassificationEdit->SetData(&c.ADD_COMPL_CLASSIFY_ID);
}

void TComplaintEditorForm::showRecord()
{
    TComplaintData& c = *complaint_;
    // A date whose whole part is 0 means that none is set, and both fields stay blank.
    if (Trunc(c.COMPLAINT_DATE) != 0) {
        RegisterDateEdit->setText(DateToStr(c.COMPLAINT_DATE));
        RegisterTimeEdit->setText(TimeToStr(c.COMPLAINT_DATE));
    }
    // Zero stands for a number not given, so the field is left empty for the user.
    if (c.COMPLAINT_NUM > 0)
        NumberEdit->setText(QString::number(c.COMPLAINT_NUM));
    if (c.COMPLAINT_TALLY_NUM > 0)
        TallyNumberEdit->setText(QString::number(c.COMPLAINT_TALLY_NUM));
    ComplKindBox->setCurrentIndex(c.COMPLAINT_KIND);
    {
        // Setting the index must not look like a choice of the user, or the handling of that
        // choice could replace the stored count of declarants.
        const QSignalBlocker block(ComplTypeBox);
        ComplTypeBox->setCurrentIndex(c.COMPLAINT_TYPE);
    }
    CitizenNumEdit->setText(QString::number(c.DECLARANT_COUNT));
    // Enabling the count before the call below is what preserves its text. For a collective appeal
    // of 15 the field is already enabled, so ApplyRoradozurOubjectType() sees nothing to switch
    // and 15 stays instead of becoming 2.
    CitizenNumEdit->setEnabled(c.COMPLAINT_TYPE == 1);
    ApplyRoradozurOubjectType();
    ComplModeBox->setCurrentIndex(c.COMPLAINT_MODE);
    for (TLookUpEdit* edit : {FirstOfficialEdit, DeclarantCategoryEdit, SocialStatusEdit, AdminUnitEdit, ObtainTypeEdit,
                              AddressEdit, AddClassificationEdit})
        edit->UpdateText();
    DeclarantNameEdit->setText(c.DECLARANT_NAME);
    DeclarantSexBox->setCurrentIndex(c.DECLARANT_SEX);
    // The stored address is the card's own text: the pick list does not open over it.
    addressPickList_->SetText(c.ADDRESS);
    TelephoneEdit->setText(c.TELEPHONE);
    ObtainedFromBox->setChecked(c.HIGHER_ORG_COUNT > 0);
    CorrDocumentEdit->setText(c.CORR_DOC_NAME);
    HighControlBox->setChecked(c.HIGH_CONTROL != 0);
    HighControlBox->setEnabled(c.HIGHER_ORG_COUNT > 0);
    AddInfoEdit->setText(c.ADD_RECEIVE_INFO);
    QuesrionsOnCardEdit->setText(QString::number(c.QUESTIONS_BY_CARD));
    // A zero leaves the pages and the storage term blank, whereas the questions on the card above
    // are shown even as 0.
    if (c.AFFAIR_PAGES_COUNT != 0)
        AffairPagesEdit->setText(QString::number(c.AFFAIR_PAGES_COUNT));
    if (c.COMPL_STORAGE_TERM != 0)
        StorageTermEdit->setText(QString::number(c.COMPL_STORAGE_TERM));
    NoteMemo->setPlainText(c.COMPLAINT_NOTE);
}

// The enabled state of the count serves as the memory of the previous choice. Going from
// individual to anonymous changes nothing; going to collective opens the field with 2, and coming
// back closes it with 1. Enabling the field elsewhere would upset this test.
void TComplaintEditorForm::ApplyRoradozurOubjectType()
{
    const bool collective = ComplTypeBox->currentIndex() == 1;
    if (CitizenNumEdit->isEnabled() == collective)
        return;
    CitizenNumEdit->setEnabled(collective);
    CitizenNumEdit->setText(collective ? QStringLiteral("2") : QStringLiteral("1"));
}

void TComplaintEditorForm::UpdateRoradozurOtate()
{
    // Stays false for an appeal not yet stored and picks the right that counts below. With rights
    // of 2 the fields are open until the first hand-over, with 4 only from then on, with 6
    // throughout.
    bool handedOver = false;
    if (complaint_->HasId() && mainQuery_) {
        // Asked through the main query, the statement also sees what this card has written in its
        // transaction but not yet committed.
        TIBQuery* q = mainQuery_->Query();
        try {
            q->Close();
            // The highest state of the questions selects the access of the appeal's properties.
            q->SetSQLText(QStringLiteral("SELECT COALESCE(SUM(IIF(COMPL_QUESTION_FILLING_PHASE>0,1,0)),0) AS CNT, "
                                         "COALESCE(MAX(COMPL_QUESTION_STATE),0) AS TOP_STATE FROM COMPLAINT_QUESTIONS "
                                         "WHERE COMPLAINT_ID=:ID"));
            q->ParamByName(QStringLiteral("ID")).SetValue(complaint_->Id);
            q->Open();
            // Over no rows SUM and MAX give null, which COALESCE turns into 0, so an appeal
            // without questions counts as not handed over.
            handedOver = q->FieldByName(QStringLiteral("CNT")).AsInteger() > 0;
            questionsTopState_ = q->FieldByName(QStringLiteral("TOP_STATE")).AsInteger();
            q->Close();
        } catch (const EIBError& e) {
            q->Close();
            ProcessDatabaseError(LocalDataModule, e, kReadContext, this, {}, isVisible());
        }
    }
    // The right to change registered appeals serves until the first hand-over, the right to
    // change handed-over appeals from then on: neither stands in for the other.
    readOnly_ = handedOver ? !(rights_ & 4u) : !(rights_ & 2u);
    if (AddPropertiesFrame) {
        AddPropertiesFrame->SetReadOnly(readOnly_);
        AddPropertiesFrame->SetObjectState(questionsTopState_);
    }
    // A general pass over the sheet, including the fields inside its group boxes. The lines after
    // it set single controls differently and must stay after it, or this loop would overwrite
    // them.
    for (QWidget* control : MainSheet->findChildren<QWidget*>()) {
        // The pages of the affair can be typed with either right to change, 2 or 4, whatever the
        // hand-over state. The correspondent's document is never typed at all.
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setReadOnly(edit == AffairPagesEdit ? !(rights_ & 6u) : readOnly_ || edit == CorrDocumentEdit);
        else if (qobject_cast<QCheckBox*>(control) && control != HighControlBox)
            control->setEnabled(control == ObtainedFromBox ? IsWindowRegistered(wcObtainWaysAndExtTasksEditor) : !readOnly_);
    }
    // The higher control needs a higher organisation; an appeal the user may not change shows it read-only.
    HighControlBox->setEnabled(complaint_->HIGHER_ORG_COUNT > 0);
    HighControlBox->SetReadOnly(readOnly_);
    for (TLookUpEdit* edit : MainSheet->findChildren<TLookUpEdit*>())
        edit->SetButtonEnabled(!readOnly_);
    // The addressee stays as the questions were handed over with it, and a registration date
    // fixed to the current time is not typed.
    FirstOfficialEdit->setReadOnly(readOnly_ || handedOver);
    // The button is closed with the field, since picking from the list would change the addressee
    // just as typing does.
    FirstOfficialEdit->SetButtonEnabled(!readOnly_ && !handedOver);
    const bool dateFixed = complaint_->RegJournalParams.FRegisterDateRestriction.IsFixedToCurrent();
    for (TLazyEdit* edit : {RegisterDateEdit, RegisterTimeEdit})
        edit->setReadOnly(readOnly_ || dateFixed);
    NoteMemo->setReadOnly(readOnly_);
    // Only ever closes the field. Whether it is open depends on the subject, and opening it here
    // would make ApplyRoradozurOubjectType() take the appeal for a collective one.
    if (readOnly_)
        CitizenNumEdit->setEnabled(false);
    paintCorrDocument();
    // A card whose own fields are read-only still stores what its questions' cards wrote (a
    // hand-over, tasks, a closing) and the pages of the affair: only a user who may change
    // nothing at all has no OK, since it would only look like a save.
    if (acCommit)
        acCommit->setEnabled((rights_ & kDocumentChangeRights) != 0);
    SetViewOnly(readOnly_);
    page_->UpdateRecordActions();
}

void TComplaintEditorForm::paintCorrDocument()
{
    // The correspondent's document reads as a blank face while the appeal names none.
    QPalette palette = CorrDocumentEdit->palette();
    // Both colours are read from the application's palette, so the field follows its theme and
    // regains the normal background as soon as a document is named.
    palette.setColor(QPalette::Base, QApplication::palette().color(CorrDocumentEdit->text().trimmed().isEmpty()
                                                                       ? QPalette::Button
                                                                       : QPalette::Base));
    CorrDocumentEdit->setPalette(palette);
}

// ---- Statements ---------------------------------------------------------------------------------

QString TComplaintEditorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                             TFilterConditions, TJoins joins, const QString&)
{
    // The filter conditions and the last argument have no influence on the text. Sorting is added
    // only when asked for, and then by the columns the grid is ordered by.
    const bool ordered = orderBy == TOrderBy::With;
    const std::int32_t code = queryKind.Code();
    // Only the two statements that read questions get the joins of the property columns shown in
    // the grid; for the others the text is empty.
    const QString propertyJoins =
        code == kQuestions || code == kQuestionRow
            ? BuildShownAddPropertyJoins(QuestionsGrid, 3, joins == TJoins::All, QStringLiteral("Q.REG_JOURNAL_ID"),
                                         QStringLiteral("Q.COMPL_QUESTION_ID"))
            : QString();
    return ComplaintCardStatements::Text(code, fields, ordered, ordered ? QuestionsGrid->GetOrderByClause() : QString(),
                                         propertyJoins);
}

// The values come from the working record, with value1 passed along beside it, so the record must
// be up to date before the call. The second value is ignored.
void TComplaintEditorForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant&)
{
    ComplaintCardStatements::SetParams(query, queryKind.Code(), *complaint_, value1);
}

// Reads the question list again and then sets the actions, in that order, because some of them
// depend on whether the list has rows. A refused card has nothing to read.
void TComplaintEditorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    if (refused_ || !questionsQuery_)
        return;
    page_->Read(key, rebuild);
    acTaskDocumentsUpdate();
    page_->UpdateRecordActions();
}

// Qt sends this event at each showing of the window, not only at the first. The base handles it
// before the questions page is told.
void TComplaintEditorForm::showEvent(QShowEvent* event)
{
    TDBExtForm::showEvent(event);
    page_->CardShown();
}

QString TComplaintEditorForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("ComplaintEditor"), !forSaving);
}

// Applies the sizes only if the size flag is set, and leaves the present value alone when a stored
// one is missing or, for the popup and the panel, not positive. Lengths are stored unscaled and
// are scaled here, while the number of rows is a plain count.
void TComplaintEditorForm::LoadSettings(TBaseRegistryController* store)
{
    const TFormSettingsStore s = LoadFormSettings(*this, store);
    if (!s)
        return;
    if (!(GetSaveFlags() & sfSize))
        return;
    std::int32_t height = 0;
    if (s->ValueExists(kCommentHeight) && s->ReadIntegerDef(kCommentHeight, height, 0))
        CommentBox->setFixedHeight(std::max(ScaleValue(height), CommentBox->minimumHeight()));
    std::int32_t value = 0;
    if (s->ValueExists(kAddressesPopupRows) && s->ReadIntegerDef(kAddressesPopupRows, value, 7) && value > 0)
        AddressPopupRows = value;
    if (s->ValueExists(kAddressesPopupWidth) && s->ReadIntegerDef(kAddressesPopupWidth, value, 0) && value > 0)
        AddressPopupWidth = ScaleValue(value);
    // The lower limit keeps a width stored under other conditions from cutting off the contents of
    // the panel.
    if (s->ValueExists(kCorrDocumentWidth) && s->ReadIntegerDef(kCorrDocumentWidth, value, 0) && value > 0)
        CorrespondentPanel->setFixedWidth(std::max(ScaleValue(value), CorrespondentPanel->minimumSizeHint().width()));
    // A stored true switches the option on; a false or missing value leaves it as it is.
    bool current = false;
    if (s->ValueExists(kShowCurrentQuestion) && s->ReadBoolDef(kShowCurrentQuestion, current, false) && current)
        acShowCurrentQuestion->setChecked(true);
}

// The counterpart of LoadSettings(): each value written here is read there under the same name,
// with UnscaleValue matching ScaleValue, so a change on one side needs the other.
void TComplaintEditorForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    const TFormSettingsStore s = SaveFormSettings(*this, flags, store);
    if (!s)
        return;
    if (!(flags & sfSize))
        return;
    s->WriteInteger(kCommentHeight, UnscaleValue(CommentBox->height()));
    s->WriteInteger(kAddressesPopupRows, AddressPopupRows);
    // If no popup width has been set, the present width of the address field is stored in its
    // place.
    s->WriteInteger(kAddressesPopupWidth,
                    UnscaleValue(AddressPopupWidth > 0 ? AddressPopupWidth : FullAddressEdit->width()));
    s->WriteInteger(kCorrDocumentWidth, UnscaleValue(CorrespondentPanel->width()));
    s->WriteBoolDef(kShowCurrentQuestion, acShowCurrentQuestion->isChecked(), false);
}

// The base runs first, because the two changes below adjust what it has put in place. The card
// reads its data by itself, and position, elements and main filters are taken out of what gets
// saved.
void TComplaintEditorForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    Settings.AutoDataQuery = true;
    SaveFlags &= std::uint8_t(~(sfPosition | sfElements | sfMainFilters));
}

// ---- Free numbers -------------------------------------------------------------------------------

QStringList AppealCardTransactionParams()
{
    return kOwnTransaction.split(QStringLiteral("\r\n"));
}

QString AppealLockStatement()
{
    // WITH LOCK keeps the row locked until the transaction ends. Together with nowait, a second
    // card asking for the same appeal gets an error at once instead of waiting.
    return QStringLiteral("SELECT COMPLAINT_ID FROM RORADOZURO WHERE COMPLAINT_ID=:ID WITH LOCK");
}

TFreeNumberProcedures AppealFreeNumberProcedures()
{
    // The first statement takes a free number and the second gives one back. Both name the journal
    // and the year, so a number has to be returned under the year it was taken for.
    return {QStringLiteral("SELECT * FROM SYS$GETFREECOMPLNUMBER(:JOURNAL,:YEAR,NULL,:HELD)"),
            QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(:JOURNAL,:YEAR,:NUM,NULL)")};
}

// Answers -1 when no number could be reserved. A caller must not store that value, which is why
// applyDefaults() turns it into 0.
std::int32_t TComplaintEditorForm::TakeFreeComplaintNumber(std::int32_t year)
{
    return number_.Take(LocalDataModule, complaint_->RegJournalParams.Id, year, this, isVisible());
}

// Runs twice for a card that is dropped and then destroyed, once from dropWork() and once from the
// destructor.
void TComplaintEditorForm::ReleaseFreeComplaintNumber()
{
    number_.Release(LocalDataModule, complaint_->RegJournalParams.Id, this, isVisible());
}

// Key presses are offered to the entry handling first; one it takes goes no further, and
// everything else follows the base's way.
bool TComplaintEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && entries_ && entries_->KeyPress(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}

// ---- Checks -------------------------------------------------------------------------------------

bool TComplaintEditorForm::CheckComplaintData(int firstStep, int lastStep)
{
    // Runs the steps from firstStep to lastStep and stops at the first that fails: 1 the main
    // page, 2 the insertion of a new appeal, 3 the questions, 4 the properties. Leaving the main
    // page asks for 1 to 2, leaving the properties for 4 alone, closing for 1 to 4.
    if (firstStep == 1 && !checks_->CheckMainPage())
        return false;
    // Passes true because step 1 has been dealt with by now. This step writes to the database, so
    // a range that includes it is more than a check.
    if (firstStep <= 2 && 2 <= lastStep && !StoreNewComplaint(true))
        return false;
    if (firstStep <= 3 && 3 <= lastStep && !checks_->CheckQuestions())
        return false;
    if (firstStep <= 4 && 4 <= lastStep && AddPropertiesBound(AddPropertiesFrame) && !AddPropertiesFrame->CheckData())
        return false;
    return true;
}

// Inserts the appeal early, within the transaction, so that questions can refer to it. It does
// nothing once an identifier exists, so repeated passes through step 2 insert one row.
bool TComplaintEditorForm::StoreNewComplaint(bool skipValidation)
{
    if (complaint_->HasId())
        return true;
    // The range 1 to 1 ends before the step that calls this method, so the two do not call each
    // other without end.
    if (!skipValidation && !CheckComplaintData(1, 1))
        return false;
    TIBQuery* q = mainQuery_->Query();
    if (!rz::lookups::RunCardListStatement(this, q, kAddContext, [&](TIBQuery*) {
        q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(kInsertAppeal),
                                     TFilterConditions::Without, TJoins::All, QString()));
        SetQueryParams(q, TQueryKind::FromCode(kInsertAppeal), Variant(), Variant());
        // The statement is opened, not executed, because it returns the identifier of the new row.
        q->Open();
        complaint_->Id = q->FieldByName(QStringLiteral("COMPLAINT_ID")).AsVariant();
    }))
        return false;
    // existing_ stays false, so writeAppeal() still takes the way of an addition at OK, now with a
    // record that knows its identifier.
    inserted_ = true;
    return true;
}

void TComplaintEditorForm::BeforeAction()
{
    // While an action or a child window runs, the question buttons run nothing of their own.
    for (QPushButton* button : {AddButton, EditButton, DeleteButton})
        UnbindActionButton(button);
}

// Restores what BeforeAction() took away. Each call of that one needs this one after it, or the
// three buttons stay without their actions.
void TComplaintEditorForm::AfterAction()
{
    BindActionButton(AddButton, acAddQuestion);
    BindActionButton(EditButton, acEditQuestion);
    BindActionButton(DeleteButton, acDeleteQuestion);
}

// The answer is the state of the query after the attempt, so a caller can go by it alone; an error
// has already been shown to the user.
bool TComplaintEditorForm::SetRoradozurOavepoint()
{
    try {
        mainQuery_->SetSavepoint(SavepointName);
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, kReadContext, this, {}, true);
    }
    return mainQuery_->SavepointSet();
}

// The tab has already switched when the signal arrives, so the method steps back to the page being
// left, checks it there and moves on only if it passes. A refusal can then focus a control that is
// really visible.
void TComplaintEditorForm::pageChanged(int index)
{
    // Set while the card itself switches pages; lastPage_ is then not updated here but by the code
    // that set the guard.
    if (pageGuard_)
        return;
    const int left = lastPage_;
    lastPage_ = index;
    if (left == PageControl->indexOf(AddPropertiesSheet) && !readOnly_) {
        // The blocker keeps the two switches below from calling this method again.
        const QSignalBlocker block(PageControl);
        PageControl->setCurrentIndex(left);
        if (!CheckComplaintData(4, 4)) {
            lastPage_ = left;
            return;
        }
        PageControl->setCurrentIndex(index);
        return;
    }
    if (left != PageControl->indexOf(MainSheet) || readOnly_)
        return;
    const QSignalBlocker block(PageControl);
    PageControl->setCurrentIndex(left);
    // Passing these steps also inserts a new appeal, so it has an identifier by the time the next
    // page is shown. On refusal lastPage_ returns to the main page, and the next attempt to leave
    // is checked again.
    if (!CheckComplaintData(1, 2)) {
        lastPage_ = left;
        return;
    }
    PageControl->setCurrentIndex(index);
    updateQuestionActions();
    // A new appeal stored just now lists its questions.
    QueryData(nullptr, Variant(), nullptr, true);
}

// ---- Closing ------------------------------------------------------------------------------------

bool TComplaintEditorForm::writeAppeal()
{
    TIBQuery* q = mainQuery_->Query();
    try {
        q->Close();
        const std::int32_t mode = existing_ ? kUpdateAppeal : kInsertAppeal;
        // An appeal whose own values stand as loaded is not written again: its questions' work is
        // already in the transaction, and a user who may not change the appeal may still store
        // it (a rewrite of the same values could differ from the stored row in an empty text).
        if (existing_ && !ownValuesChanged())
            return rz::cards::StoreWithAddProperties(AddPropertiesFrame, complaint_->Id, number_,
                                                     complaint_->RegJournalParams.Id, ownWork());
        q->SetSQLText(BuildQueryText(QString(), TOrderBy::Without, TQueryKind::FromCode(mode),
                                     TFilterConditions::Without, TJoins::All, QString()));
        SetQueryParams(q, TQueryKind::FromCode(mode), Variant(), Variant());
        // The update returns nothing and is executed; the insertion returns the identifier and is
        // opened, with the query closed again before the properties are stored.
        if (existing_) {
            q->ExecSQL();
        } else {
            q->Open();
            complaint_->Id = q->FieldByName(QStringLiteral("COMPLAINT_ID")).AsVariant();
            q->Close();
        }
        // The values go with the appeal, in its transaction; a refusal keeps the card open.
        if (!rz::cards::StoreWithAddProperties(AddPropertiesFrame, complaint_->Id, number_, complaint_->RegJournalParams.Id,
                                               ownWork()))
            return false;
    } catch (const EIBError& e) {
        // The taken number is recognised by the name of the constraint in the error text, which
        // must match the name in the database. Any other error gets the general report below.
        q->Close();
        // Two cards that took the same typed number: the second one learns it here, and keeps
        // its entries and its reservation.
        if (e.Message().contains(QStringLiteral("UK_RORADOZURO_NUMBER"))) {
            data_.RefreshMode = -1;
            return checks_->Refuse(MainSheet,
                          Format(Acsr::_strComplaintEM2,
                                 {Variant(complaint_->COMPLAINT_NUM), Variant(YearOf(complaint_->COMPLAINT_DATE))}),
                          NumberEdit);
        }
        data_.RefreshMode = -1;
        ProcessDatabaseError(LocalDataModule, e, checks_->ErrorCode(), this, {}, true);
        return false;
    }
    return true;
}

bool TComplaintEditorForm::ownValuesChanged() const
{
    const TComplaintData* original = complaint_->GetOriginal();
    // Without a snapshot there is nothing to compare with, so the values count as changed and are
    // written.
    if (!original)
        return true;
    // Works on a copy whose Changed flag is levelled with the snapshot's, so that the flag alone
    // cannot make the two differ. If only property values were edited, Changed may be true while
    // the fields are equal, and the appeal's own row is not rewritten.
    TComplaintData values;
    values.Assign(*complaint_);
    values.Changed = original->Changed;
    return !values.IsEqual(*original);
}

// Null when the transaction belongs to the caller.
TIBTransaction* TComplaintEditorForm::ownWork() const
{
    return ownTransaction_ ? mainQuery_->Transaction() : nullptr;
}

// Gives up the card's uncommitted work. The savepoint is forgotten after the rollback because it
// ends with it, and the code goes back to 0 so that a -1 left by a failed write is not taken for
// the outcome. The main query is missing if the data module was.
void TComplaintEditorForm::dropWork()
{
    ReleaseFreeComplaintNumber();
    if (mainQuery_) {
        work().RollbackOwn();
        mainQuery_->ForgetSavepoint();
    }
    data_.RefreshMode = 0;
}

bool TComplaintEditorForm::CloseQuery()
{
    // Settles the cases that need no checks, knowing whether the card was refused, whether the
    // user may change anything and whether something was changed. An empty answer means that the
    // card has to be checked and stored below.
    if (const std::optional<bool> decided = rz::cards::DecideRegisteredCardClose(
            *this, refused_, !(rights_ & kDocumentChangeRights), complaint_->Changed, [this] { dropWork(); }))
        return *decided;
    if (!CheckComplaintData(1, 4))
        return false;
    // Property values written count as a change of the appeal, asked about and stored with it.
    if (existing_ && !SaveAddProperties(AddPropertiesFrame, complaint_->Id, complaint_->Changed))
        return false;
    // With nothing to store, OK still counts as accepted: the transaction is dropped, which also
    // ends the lock of a card with its own transaction, and the window closes.
    if (existing_ && !complaint_->IsModified()) {
        dropWork();
        ExecResult = 1;
        return true;
    }
    // The order of storing is left to the shared routine, which gets writeAppeal() and dropWork()
    // as callbacks. A false answer keeps the card open with its entries.
    return rz::lookups::StoreRegisteredCard({.Card = this, .Number = &number_, .JournalId = &complaint_->RegJournalParams.Id,
                                             .Existing = existing_, .Store = [this] { return writeAppeal(); },
                                             .Drop = [this] { dropWork(); }, .DocumentId = &complaint_->Id, .Data = &data_});
}

// ---- Questions handed over and closed together; the linked windows ------------------------------

void TComplaintEditorForm::buildQuestionActions()
{
    acToExecute = CreateDialogAction(this, "acToExecute", Acsr::_strToExecute, Acsr::_strToExecuteHint,
                                     QKeySequence(QStringLiteral("Ctrl+E")));
    acGroupQuestionsClose = CreateDialogAction(this, "acGroupQuestionsClose", Acsr::_strGroupQuestionsClose,
                                               Acsr::_strGroupQuestionsCloseHint, QKeySequence(Qt::Key_F7));
    acReceivedFrom = CreateDialogAction(this, "acReceivedFrom", Acsr::_strReceivedFrom, Acsr::_strReceivedFrom,
                                        QKeySequence(QStringLiteral("Ctrl+R")));
    connect(acToExecute, &QAction::triggered, this, [this] { acToExecuteExecute(); });
    connect(acGroupQuestionsClose, &QAction::triggered, this, [this] { acGroupQuestionsCloseExecute(); });
    connect(acReceivedFrom, &QAction::triggered, this, [this] { acReceivedFromExecute(); });
    // Reacts to clicked and not to toggled, so setting the mark in showRecord() does not open the
    // window.
    connect(ObtainedFromBox, &QCheckBox::clicked, this, [this] { acReceivedFromExecute(); });
    acTaskDocuments = CreateDialogAction(this, "acTaskDocuments", Acsr::_strTaskDocuments, Acsr::_strTaskDocumentsHint,
                                         QKeySequence(Qt::Key_F9));
    acTasks = CreateDialogAction(this, "acTasks", Acsr::_strTasks, Acsr::_strTasksHint,
                                 QKeySequence(QStringLiteral("Ctrl+F9")));
    acOriginals = CreateDialogAction(this, "acOriginals", Acsr::_strOriginals, Acsr::_strOriginalsHint,
                                     QKeySequence(Qt::Key_F12));
    // Replaces the single key given at creation, which is why F12 is named once more beside
    // Ctrl+O.
    acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(QStringLiteral("Ctrl+O"))});
    connect(acTaskDocuments, &QAction::triggered, this, [this] { acTaskDocumentsExecute(); });
    connect(acTasks, &QAction::triggered, this, [this] { acTasksExecute(); });
    connect(acOriginals, &QAction::triggered, this, [this] { acOriginalsExecute(); });
    BindActionButton(OriginalsButton, acOriginals);
    // With this policy Qt builds the grid's context menu from the actions added to it, in the
    // order of the lines below.
    QuestionsGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    QuestionsGrid->addAction(acToExecute);
    QuestionsGrid->addAction(acGroupQuestionsClose);
    QuestionsGrid->addAction(acTaskDocuments);
    QuestionsGrid->addAction(acTasks);
    // Runs after pageChanged(), which was connected earlier and may have taken the user back, so
    // the actions follow the page that is really shown.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { updateQuestionActions(); });
    updateQuestionActions();
}

// Checks the card before a command that starts from the questions, up to the step the caller
// names; from step 2 on, a new appeal is inserted as well. If a check fails, the page it brought
// forward stays in front.
bool TComplaintEditorForm::checkFromQuestions(int lastStep)
{
    // The checks show the main page; passed, the user is back on the page he acted from.
    QWidget* page = PageControl->currentWidget();
    // Without the guard, each switch of page made by the checks would start the checks for leaving
    // a page inside the ones already running.
    pageGuard_ = true;
    const bool passed = CheckComplaintData(1, lastStep);
    if (passed) {
        PageControl->setCurrentWidget(page);
        lastPage_ = PageControl->currentIndex();
    }
    pageGuard_ = false;
    updateQuestionActions();
    return passed;
}

void TComplaintEditorForm::updateQuestionActions()
{
    if (!acToExecute)
        return;
    // Both batch commands need this page and two rights at once: 0x004 with 0x020 for handing
    // over, 0x004 with 0x400 for closing. Rights of 0x024 enable the first and not the second.
    const bool questions = PageControl->currentWidget() == QuestionsSheet;
    // The emptiness of the list is looked at when the action runs, not here.
    acToExecute->setEnabled(questions && (rights_ & 0x004u) && (rights_ & 0x020u));
    acGroupQuestionsClose->setEnabled(questions && (rights_ & 0x004u) && (rights_ & 0x400u));
    acReceivedFrom->setEnabled(IsWindowRegistered(wcObtainWaysAndExtTasksEditor));
    // The originals belong to a subsystem of their own: the command waits for its window.
    acOriginals->setEnabled(IsWindowRegistered(wcDocOriginalsList));
    acTaskDocumentsUpdate();
}

// Unlike the batch commands, these two depend on the list having rows, so QueryData() calls this
// after each reading. The query is tested for being open before it is asked whether it is empty.
void TComplaintEditorForm::acTaskDocumentsUpdate()
{
    if (!acTaskDocuments)
        return;
    TIBQuery* questions = questionsQuery_ ? questionsQuery_->Query() : nullptr;
    const bool listed = PageControl->currentWidget() == QuestionsSheet && questions && questions->Active()
                        && !questions->IsEmpty();
    acTaskDocuments->setEnabled(listed && IsWindowRegistered(wcTaskDocuments));
    acTasks->setEnabled(listed && IsWindowRegistered(wcTasksAcc));
}

// Runs a write of the card under the savepoint already set and releases it; a database error
// takes the write back to the savepoint and is reported under `context` before false is answered.
bool TComplaintEditorForm::writeUnderSavepoint(std::int32_t context, const std::function<void()>& write)
{
    return mainQuery_->WriteUnderSavepoint(
        write, [&](const EIBError& e) { ProcessDatabaseError(LocalDataModule, e, context, this, {}, true); });
}

void TComplaintEditorForm::dropSavepoint()
{
    mainQuery_->DropSavepoint();
}

// ---- Questions through the question card ----------------------------------------------------------

void TComplaintEditorForm::ChangeCommentState()
{
    page_->ChangeCommentState();
}

void TComplaintEditorForm::QuestionRecordAction(TQuestionAction action)
{
    page_->RecordAction(action);
}

void TComplaintEditorForm::DeleteQuestion()
{
    page_->Delete();
}

void TComplaintEditorForm::ShowQuestionActions()
{
    page_->ShowActions();
}

// Counting the records is the only report action handled here; others are ignored.
void TComplaintEditorForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass == TDBActionClass(typeid(TDBFRecordsCount)))
        page_->Count(action);
}

bool TComplaintEditorForm::BuildDocumentTitle(QString& title)
{
    return linkedWindows_->BuildDocumentTitle(title);
}

void TComplaintEditorForm::acToExecuteExecute()
{
    batches_->ToExecute();
}

void TComplaintEditorForm::acGroupQuestionsCloseExecute()
{
    batches_->GroupClose();
}

void TComplaintEditorForm::acReceivedFromExecute()
{
    linkedWindows_->ReceivedFrom();
}

void TComplaintEditorForm::acTaskDocumentsExecute()
{
    linkedWindows_->TaskDocuments();
}

void TComplaintEditorForm::acTasksExecute()
{
    linkedWindows_->Tasks();
}

void TComplaintEditorForm::acOriginalsExecute()
{
    linkedWindows_->Originals();
}

// Passes the framework's record actions on to the questions page, and only while that page is in
// front, so that adding or deleting cannot hit a question the user does not see. An action of a
// class not listed does nothing beyond clearing the selection.
void TComplaintEditorForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (PageControl->currentWidget() != QuestionsSheet)
        return;
    QuestionsGrid->clearSelection();
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList)))
        page_->ShowActions();
    else if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord)))
        page_->Delete();
    else if (actionClass == TDBActionClass(typeid(TDBFAddRecord)))
        page_->RecordAction(TQuestionAction::Add);
    else if (actionClass == TDBActionClass(typeid(TDBFEditRecord)))
        page_->RecordAction(TQuestionAction::Edit);
    else if (actionClass == TDBActionClass(typeid(TDBFDuplicateRecord)))
        page_->RecordAction(TQuestionAction::Duplicate);
}
