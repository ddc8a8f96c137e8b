/*
 * Runs the card that adds or edits one incoming document, from reading its row to storing or
 * dropping it. The constructor builds the pages and the tasks part; construct() then loads or
 * starts the document, fits the controls to the journal and the rights and shows the values. While
 * the card is open, UpdateControlStates() keeps the controls in step with the transfer and closing
 * boxes, rights_ and hasTasks_. CloseQuery() ends the work by validating and storing, or through
 * dropWork(). The SQL run here shares workQuery_, so a result has to be read out before the next
 * text is set.
 */
#include "documents/incoming/card/IncomingDocEditorForm.h"

#include "appeals/card/Acsr.h"
#include "appeals/card/RegisteredCardClosing.h"
#include "framework/forms/MemoKeys.h"
#include "properties/AddPropertiesPage.h"
#include "appeals/card/ComplaintCardStatements.h"
#include "documents/incoming/card/IncomingCardChecks.h"
#include "documents/incoming/card/IncomingCardPages.h"
#include "framework/forms/EntryControls.h"
#include "documents/incoming/card/IncomingCardStatements.h"
#include "documents/incoming/card/IncomingCardTasks.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "documents/incoming/card/IncomingDesiredDate.h"
#include "documents/incoming/card/IncomingCardEntries.h"
#include "documents/incoming/card/IncomingIncomeList.h"
#include "documents/incoming/card/Idcsr.h"
#include "appeals/question/QuestionControlClosing.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/FormSettingsStore.h"
#include "framework/forms/PageChangeVeto.h"
#include "framework/forms/SplitterExtents.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/RecordLock.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "filters/Commonlocalfilters.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/DocumentCardParts.h"
#include "lookups/Disr.h"
#include "lookups/Lusr.h"
#include "lookups/PersonalizedListLookUps.h"
#include "lookups/RegisteredCardStore.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Appealrecords.h"
#include "shell/Cardclosing.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Documentrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QApplication>
#include <QGridLayout>
#include <QMenu>
#include <QSplitter>
#include <QGroupBox>
#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace IncomingCardStatements;
using namespace Idcsr;
using ComplaintCardStatements::YearOf;

namespace {

// With nowait a row held by another transaction raises an error at once instead of making the card
// wait; rec_version lets reads take the last committed version of such a row.
const QString kOwnTransaction = QStringLiteral("write\r\nread_committed\r\nrec_version\r\nnowait");

const ResourceString _strIncomingDocEdit{"IncomingDocEditor", "Редагування даних про вхідний документ"};
const ResourceString _strIncomingDocAdd{"IncomingDocEditor", "Додавання даних про вхідний документ"};
const ResourceString _strCloseUnclosedSelfDocTasks{
    "IncomingDocEditor",
    "По документу існують незавершені власні доручення. Для зачинення документа необхідно завершити або скасувати ці "
    "доручення. Бажаєте виконати автоматичне завершення/скасування власних незавершених доручень по документу?"};


// A value without whole days writes nothing, so the edit keeps its earlier text: 0.75, a time
// alone, leaves it untouched.
void setDate(TLazyEdit* edit, TDateTime value)
{
    if (Trunc(value) != 0)
        edit->setText(DateToStr(value));
}

// Midnight has a zero fraction and is written only when onLine asks for it: 45000.0 leaves the
// edit alone without it, while 45000.5 writes noon either way.
void setTime(TLazyEdit* edit, TDateTime value, bool onLine)
{
    if (Frac(value) != 0 || onLine)
        edit->setText(TimeToStr(value));
}

} // namespace

// A refusal does not throw. It leaves a constructed form with refused_ set, the flag that
// QueryData() and CloseQuery() look at later.
TIncomingDocEditorForm::TIncomingDocEditorForm(TSimpleDocEditData& data, QWidget* owner, TIBDatabase* database,
                                               TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data),
      card_(std::make_unique<TIncomingDocData>()), checks_(std::make_unique<TIncomingCardChecks>(*this)),
      number_({QStringLiteral("SELECT * FROM WF$GETFREEINCOMINGNUMBER(:JOURNAL,:YEAR,:HELD)"),
               QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(:JOURNAL,:YEAR,:NUM,NULL)")},
              kAddContext)
{
    setObjectName(QStringLiteral("IncomingDocEditorForm"));
    HelpContext = 55;
    // A transaction passed in stays the caller's; this flag is what ownWork() and recordWork() go
    // by.
    ownTransaction_ = transaction == nullptr;
    TIncomingCardPages::Build(*this);
    entries_ = new TIncomingCardEntries(*this);
    data_.RefreshMode = 0;
    // Without a data module there is no query to work with, so the card stops before the tasks
    // part exists. tasks_ stays null, a state that eventFilter() and UpdateControlStates() test
    // for.
    if (!LocalDataModule) {
        refused_ = true;
        data_.RefreshMode = -1;
        return;
    }
    workQuery_ = LocalDataModule->AddQuery(false, true, 0);
    tasks_ = std::make_unique<TIncomingCardTasks>(*this, std::array<TDBExtGrid*, 3>{TasksGrid, ExecutivesGrid, MainGuiltiesGrid},
                                                  TaskContentMemo);
    tasks_->SetUp();
    BuildTaskActions(this);
    tasks_->BindCommands();
    TasksGrid->installEventFilter(this);
    // Set before construct() runs its statements, because transaction parameters count only from
    // the start of a transaction.
    if (ownTransaction_)
        workQuery_->Transaction()->Params() = kOwnTransaction.split(QStringLiteral("\r\n"));
    if (!construct()) {
        refused_ = true;
        return;
    }
    // Reached only with a loaded document, so a refused card is not given these actions here.
    SupportedActions.Add<TDBFRefreshRecords>().Add<TDBFSaveSettings>().Add<TDBFRecordActionsList>();
    if (ownTransaction_)
        SupportedActions.Add<TDBFResetSettings>();
    pageVeto_->Show(PageControl->indexOf(MainSheet));
}

TIncomingDocEditorForm::~TIncomingDocEditorForm()
{
    // Its event filters read the document, which goes before the controls.
    delete entries_;
    entries_ = nullptr;
    // A card freed without closing (a refusal, an error) holds no number back either.
    if (LocalDataModule && card_)
        number_.Release(LocalDataModule, card_->RegJournalParams.Id, this, false);
}

// ---- The window ---------------------------------------------------------------------------------


// ---- Opening ------------------------------------------------------------------------------------

bool TIncomingDocEditorForm::construct()
{
    // The order below matters. shapeCard() comes before applyDefaults() and showRecord(), since it
    // ties the edits to the fields of card_ that those two fill and show.
    const auto& action = data_.Action;
    const bool adding = action && *action == TDBActionClass(typeid(TDBFAddRecord));
    const bool editing = action && *action == TDBActionClass(typeid(TDBFEditRecord));
    // Only adding and editing open the card; a copy of a document is not offered.
    if (!adding && !editing) {
        data_.RefreshMode = -1;
        return false;
    }
    // openNew() and openExisting() report an ordinary refusal by returning false; a database error
    // arrives as an exception, and RefuseOpening() supplies the answer for it.
    try {
        if (!(adding ? openNew() : openExisting()))
            return false;
    } catch (const EIBError& e) {
        return recordWork().RefuseOpening(e, kReadContext);
    }
    workQuery_->Query()->Close();
    // For a stored document, right 0x1 has to survive the masking in openExisting(). Without it
    // the caller gets -3 in RefreshMode, where an action the card does not offer gives -1.
    if (existing_ && !(rights_ & 1u)) {
        ShowMessageBox(OwnerForm(), Acsr::_strDocumentEditAcc, MB_OK | MB_ICONERROR);
        data_.RefreshMode = -3;
        return false;
    }
    card_->ACCESS_RIGHTS = rights_;
    shapeCard();
    if (!existing_)
        applyDefaults();
    // A number is taken at opening only when the setting asks for it, there is a registration date
    // to take the year from, and no number stands yet.
    if (!existing_ && GetApplicationSettings().EditorsSettings.IncomingDocsEditor.CalculateDocNum
        && Trunc(card_->INCOMING_DOC_DATE) != 0 && card_->INCOMING_DOC_NUM == 0) {
        const std::int32_t number = TakeFreeIncomingNumber(YearOf(card_->INCOMING_DOC_DATE));
        // A negative answer becomes 0, which showRecord() leaves as an empty edit.
        card_->INCOMING_DOC_NUM = number < 0 ? 0 : number;
    }
    showRecord();
    applyReadOnly();
    // ObjectDate falls back on the creation date when there is no registration date. ObjectId is
    // null for a new document; EnsureDocumentInserted() hands the key over once there is one.
    PropertiesFrame = CreateAddPropertiesPage(
        {.Card = this, .Pages = PageControl, .Page = AddPropertiesSheet, .Box = AddPropertiesBox,
         .Database = LocalDataModule->Database(), .Transaction = workQuery_->Transaction(),
         .RegJournalId = card_->RegJournalParams.Id, .ObjectType = aptIncomingDoc,
         .ObjectDate = card_->INCOMING_DOC_DATE != 0 ? card_->INCOMING_DOC_DATE : card_->CREATION_DATE,
         .ObjectId = card_->HasId() ? card_->Id : Null(), .CancelAction = acCancel, .ErrorWindowCode = kReadContext});
    if (PropertiesFrame) {
        PropertiesFrame->SetObjectState(card_->DOC_FILLING_PHASE);
        // Called a second time on purpose: during applyReadOnly() the frame did not exist yet, so
        // its read-only state could not be set there.
        updateRegistrationStates();
    }
    // Cleared last, so that nothing done while opening counts as a change of the way; from here on
    // the correspondent's handler raises it.
    ObtainWayChanged = false;
    return true;
}

// A temporary made anew on each call from the card, its query, the ownership of the transaction
// and the caller's data.
rz::lookups::TRegisteredCardWork TIncomingDocEditorForm::recordWork()
{
    return {this, workQuery_, ownTransaction_, &data_};
}

// Starts a document from the journal alone. One read yields both the journal's parameters and the
// time used for the creation and registration dates, so the two rest on the same clock.
bool TIncomingDocEditorForm::openNew()
{
    TDateTime serverTime = 0;
    if (!ComplaintCardStatements::ReadNewDocumentJournal(workQuery_->Query(), data_.RegJournal.Key,
                                                         card_->RegJournalParams, serverTime)) {
        ShowMessageBox(OwnerForm(), Acsr::_strDocumentAddAcc, MB_OK | MB_ICONERROR);
        data_.RefreshMode = -1;
        return false;
    }
    card_->CREATION_DATE = serverTime;
    const TRegJournalWorkParams& journal = card_->RegJournalParams;
    const auto& settings = GetApplicationSettings().EditorsSettings.IncomingDocsEditor;
    // A journal that fixes the registration to the current time overrides the user's default date
    // and time. For a server time of 45000.6 it gives 45000.6 under on-line accounting and 45000
    // otherwise.
    if (journal.FRegisterDateRestriction.IsFixedToCurrent()) {
        card_->INCOMING_DOC_DATE = journal.UseOnLineAccounting() ? serverTime : Trunc(serverTime);
    } else {
        card_->INCOMING_DOC_DATE =
            DefaultRegistrationDateTime(settings.DefRegDate, settings.DefRegTime, settings.DefRegDateTime, serverTime);
    }
    // A right counts only when both the caller and the journal grant it: 0x26 against 0x07 leaves
    // 0x06.
    rights_ = std::uint32_t(data_.ACCESS_RIGHTS) & journal.FMainAccessRights;
    return true;
}

bool TIncomingDocEditorForm::openExisting()
{
    existing_ = true;
    recordWork().RenewRights(QStringLiteral("INCOMING_DOCUMENTS"), QStringLiteral("INCOMING_DOC_ID"));
    // Whoever may change anything of the document holds it: an unlocked card would write its
    // whole row over another user's work.
    if (std::uint32_t(data_.ACCESS_RIGHTS) & kChangeRights) {
        // Locked before the row is read below, so another transaction cannot change the document
        // between reading and storing. Failed ends the opening, while ReadOnly lets the card open
        // for viewing.
        const TRecordLock lock = LockCardRecord(workQuery_, LockText(), data_.Id, LocalDataModule, kChangeContext,
                                                OwnerForm(), [this] { recordWork().RollbackOwn(); });
        if (lock == TRecordLock::Failed) {
            data_.RefreshMode = -1;
            return false;
        }
        lockRefused_ = lock == TRecordLock::ReadOnly;
    }
    card_->Id = data_.Id;
    TIBQuery* q = workQuery_->Query();
    q->Close();
    q->SetSQLText(Text(kReadDocument));
    SetParams(q, kReadDocument, *card_);
    q->Open();
    if (q->IsEmpty())
        return recordWork().RecordGone();
    ReadDocument(q, *card_);
    // Set before keepStoredWay(), so that the live way and its stored copy start with the same
    // document key.
    card_->OBTAIN_WAY_ID.INCOMING_DOC_ID = card_->Id.ToInt();
    const TField& rights = q->FieldByName(QStringLiteral("ACCESS_RIGHTS"));
    // A document without rights of its own has none beyond those of the row and the journal.
    const std::uint32_t rowRights = rights.IsNull() ? 0u : std::uint32_t(rights.AsInteger());
    // Row, caller and journal each act as a mask, and a right missing from one of the three is
    // lost.
    rights_ = rowRights & std::uint32_t(data_.ACCESS_RIGHTS) & card_->RegJournalParams.FMainAccessRights;
    // Without the lock the change rights go, which makes shapeCard() open the card for viewing
    // only and applyReadOnly() disable OK.
    if (lockRefused_)
        rights_ &= ~kChangeRights;
    // The baselines are taken straight after reading, before a control can alter card_. The copy
    // from keepStoredWay() is the one WayChanged() compares with.
    card_->SaveOriginal();
    keepStoredWay();
    // A document with tasks keeps its transfer.
    q->Close();
    q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS TASKS FROM COMPL$GETDOCUMENTTASKSLIST(2,:DOC_ID,:FIRST_OFFICIAL_ID) T"));
    q->ParamByName(QStringLiteral("DOC_ID")).SetValue(card_->Id);
    q->ParamByName(QStringLiteral("FIRST_OFFICIAL_ID")).SetValue(card_->FIRST_OFFICIAL_ID.Key);
    q->Open();
    // A first answer for updateTransferStates(). UpdateControlStates() replaces it with the tasks
    // list's own once that list's query is open.
    hasTasks_ = q->FieldByName(QStringLiteral("TASKS")).AsInteger() > 0;
    q->Close();
    return true;
}

// Fits the controls to the journal and the settings before a value is shown; the data pointers and
// handbook choices set at its end are what the later filling of the edits draws on.
void TIncomingDocEditorForm::shapeCard()
{
    const TRegJournalWorkParams& journal = card_->RegJournalParams;
    const auto& settings = GetApplicationSettings();
    if (settings.DateMaskedEdit)
        for (TLazyEdit* e : {DocDateEdit, OutgoingDateEdit, FirstOfficialDateEdit, DesiredExecuteDateEdit, CloseDateEdit,
                             OutgoingDocDateEdit})
            e->SetEditMask(DateEditMask);
    if (settings.TimeMaskedEdit)
        for (TLazyEdit* e : {DocTimeEdit, FirstOfficialTimeEdit, DesiredExecuteTimeEdit, CloseTimeEdit})
            e->SetEditMask(TimeEditMask);
    // Mode 0 hides the additional classification, mode 3 shows it and marks it as needed, and
    // another value just shows it.
    const std::int32_t classifyMode = journal.GetAddDocClassifyMode();
    AddClassifyLabel->setVisible(classifyMode != 0);
    AddClassifyEdit->setVisible(classifyMode != 0);
    AddClassifyEdit->SetDataNeeded(classifyMode == 3);
    // Without on-line accounting the Tab key passes over the times, yet a click still reaches
    // them.
    const Qt::FocusPolicy timeFocus = journal.UseOnLineAccounting() ? Qt::StrongFocus : Qt::ClickFocus;
    for (TLazyEdit* e : {DocTimeEdit, FirstOfficialTimeEdit, DesiredExecuteTimeEdit, CloseTimeEdit})
        e->setFocusPolicy(timeFocus);
    // Typed freely, the correspondent and the addressee have no handbook button and no "%"; taken
    // from the handbook, they show its names whole, however long.
    if (!journal.GetIncCorrByHandbook()) {
        CorrespondentEdit->SetButtonWidth(0);
        CorrespondentEdit->SetDefaultText(QString());
    } else {
        CorrespondentEdit->setMaxLength(32767);
    }
    if (!journal.GetAddresseeByHandbook()) {
        DirectToEdit->SetButtonWidth(0);
        DirectToEdit->SetDefaultText(QString());
    } else {
        DirectToEdit->setMaxLength(32767);
    }
    const QString caption =
        (card_->HasId() ? _strIncomingDocEdit : _strIncomingDocAdd).toString() + QStringLiteral(" - ") + journal.FName;
    SetCardCaption(caption);
    SetViewOnly(!(rights_ & kChangeRights));
    TIncomingDocData& d = *card_;
    // The edits keep pointers into card_, so that object has to stay in its place for as long as
    // they are used.
    DocTypeEdit->SetData(&d.DOC_TYPE_ID);
    NomenclatureCodeEdit->SetData(&d.NOMENCLATURE_ID);
    NomenclatureNameEdit->SetData(&d.NOMENCLATURE_ID);
    AddClassifyEdit->SetData(&d.ADD_INCOMING_DOC_CLASSIFY_ID);
    ObtainTypeEdit->SetData(&d.OBTAIN_TYPE_ID);
    DirectToEdit->SetData(&d.DIRECT_TO_ID);
    CorrespondentEdit->SetData(&d.OBTAIN_WAY_ID.CORR_ID);
    FirstOfficialEdit->SetData(&d.FIRST_OFFICIAL_ID);
    wireLookUps();
    entries_->Wire();
}

// The handbook records the editor settings name by their codes; a code that finds nothing leaves
// its field empty, and an addressee typed freely takes the settings' text.
void TIncomingDocEditorForm::applyDefaults()
{
    const auto& settings = GetApplicationSettings().EditorsSettings.IncomingDocsEditor;
    TIncomingDocData& d = *card_;
    // Codes are looked up trimmed and in upper case, so " ab-1 " in the settings is sought as
    // "AB-1".
    const auto code = [](const QString& text) { return Variant(text.trimmed().toUpper()); };
    // One try block spans the defaults: an error in one skips those after it, and what was loaded
    // before it stays.
    try {
        if (!settings.DefDocTypeCode.trimmed().isEmpty()) {
            TDocumentTypesLookUp types(this, Database, DocTypeEdit);
            types.RegJournalParams = d.RegJournalParams;
            // LoadByKey() gets 1 together with a code, as here, and 0 together with a record's
            // key, as in SetTransferForConsideration().
            types.LoadByKey(code(settings.DefDocTypeCode), 1, true);
        }
        if (!settings.DefNomenclatureCode.trimmed().isEmpty()) {
            TNomOfAffairssLookUp affairs(this, Database, NomenclatureCodeEdit);
            affairs.RegJournalParams = d.RegJournalParams;
            affairs.LoadByKey(code(settings.DefNomenclatureCode), 1, true);
        }
        if (!settings.DefObtainTypeCode.trimmed().isEmpty()) {
            TObtainingTypesLookUp types(this, Database, ObtainTypeEdit);
            types.ComplaintKinds = 8;
            types.JournalId = d.RegJournalParams.Id;
            types.LoadByKey(code(settings.DefObtainTypeCode), 1, true);
        }
        // A code in the settings is looked up whether or not the journal takes addressees from the
        // handbook. With the handbook and no code the addressee is left as it is; free entry
        // without a code takes the text from the settings.
        if (d.RegJournalParams.GetAddresseeByHandbook() || !settings.DefDirectToCode.trimmed().isEmpty()) {
            if (!settings.DefDirectToCode.trimmed().isEmpty()) {
                TOfficialsLookUp officials(this, Database, DirectToEdit);
                officials.SetUseShortName(false);
                officials.RegJournalParams = d.RegJournalParams;
                officials.LoadByKey(code(settings.DefDirectToCode), 1, true);
            }
        } else {
            d.DIRECT_TO_ID.SetValue(0, StrToVariant(settings.DefDirectTo));
        }
    } catch (const EIBError&) {
        // A default that cannot be read leaves its field for the user.
    }
}

// The handbook choices of the card, each within the journal's restrictions and the user's rights.
void TIncomingDocEditorForm::wireLookUps()
{
    const TRegJournalWorkParams& journal = card_->RegJournalParams;
    // The handlers make a new look-up on each call and read the journal's parameters from card_ at
    // that moment. They must not capture the local reference, which is gone by then.
    DocTypeEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto types = std::make_unique<TDocumentTypesLookUp>(this, Database, edit);
        types->RegJournalParams = card_->RegJournalParams;
        lookUp = std::move(types);
    };
    const auto cases = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto affairs = std::make_unique<TNomOfAffairssLookUp>(this, Database, edit);
        affairs->RegJournalParams = card_->RegJournalParams;
        lookUp = std::move(affairs);
    };
    NomenclatureCodeEdit->OnSelectData = cases;
    NomenclatureNameEdit->OnSelectData = cases;
    // The code and the name show one choice.
    NomenclatureCodeEdit->OnAfterSelectData = [this](TLookUpEdit*, bool) { NomenclatureNameEdit->UpdateText(); };
    NomenclatureNameEdit->OnAfterSelectData = [this](TLookUpEdit*, bool) { NomenclatureCodeEdit->UpdateText(); };
    AddClassifyEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto classify = std::make_unique<TAddIncomingDocClassifyLookUp>(this, Database, edit);
        classify->JournalId = card_->RegJournalParams.Id;
        lookUp = std::move(classify);
    };
    ObtainTypeEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto types = std::make_unique<TObtainingTypesLookUp>(this, Database, edit);
        types->ComplaintKinds = 8;
        types->JournalId = card_->RegJournalParams.Id;
        lookUp = std::move(types);
    };
    const auto officials = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto list = std::make_unique<TOfficialsLookUp>(this, Database, edit);
        list->SetUseShortName(false);
        list->RegJournalParams = card_->RegJournalParams;
        lookUp = std::move(list);
    };
    // A journal that keeps the consideration with the addressee offers him and his deputies only.
    FirstOfficialEdit->OnSelectData = [this, officials](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        // The shared lambda puts a TOfficialsLookUp into lookUp first, which is what makes the
        // static_cast below valid.
        officials(edit, lookUp);
        auto& list = static_cast<TOfficialsLookUp&>(*lookUp);
        // Filled when the list opens, not when the handler is wired, so an addressee chosen in the
        // meantime is the one that counts.
        list.MainOfficial = std::make_unique<TVariantLookUpData>(card_->DIRECT_TO_ID.GetCount());
        list.MainOfficial->Assign(card_->DIRECT_TO_ID);
    };
    // Typed freely, the addressee and the correspondent are texts of their own.
    if (journal.GetAddresseeByHandbook())
        DirectToEdit->OnSelectData = officials;
    // The two handlers below belong to the handbook; a freely typed correspondent needs neither.
    if (!journal.GetIncCorrByHandbook())
        return;
    CorrespondentEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TCorrespondentsLookUp>(this, Database, edit);
    };
    // Another correspondent brings his address, and the way is to be stored again.
    CorrespondentEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        // Picking the same correspondent again leaves an address that was edited by hand.
        if (!changed)
            return;
        ObtainWayChanged = true;
        // Value 2 of the choice is the correspondent's address. It replaces what the edit held,
        // even when it is empty.
        ShowTextWhole(AddressEdit, VarToStrDef(card_->OBTAIN_WAY_ID.CORR_ID.GetValue(2), QString()), kIncomingAddressLength);
    };
}

void TIncomingDocEditorForm::showRegistrationDate()
{
    setDate(DocDateEdit, card_->INCOMING_DOC_DATE);
    setTime(DocTimeEdit, card_->INCOMING_DOC_DATE, card_->RegJournalParams.UseOnLineAccounting());
}

// Expects edits that are still empty, as they are at opening: zero dates, a zero number and zero
// page counts write nothing, so an older text would remain.
void TIncomingDocEditorForm::showRecord()
{
    const TIncomingDocData& d = *card_;
    const bool onLine = d.RegJournalParams.UseOnLineAccounting();
    showRegistrationDate();
    // The cast reads the number as unsigned 32 bits, so -2147483648 would show as 2147483648; 0
    // means no number and is not shown.
    if (d.INCOMING_DOC_NUM != 0)
        DocNumberEdit->setText(QString::number(std::uint32_t(d.INCOMING_DOC_NUM)));
    for (TLookUpEdit* e : {DocTypeEdit, NomenclatureCodeEdit, NomenclatureNameEdit, AddClassifyEdit, ObtainTypeEdit,
                           DirectToEdit, CorrespondentEdit, FirstOfficialEdit})
        e->UpdateText();
    const TObtainingWayData& w = d.OBTAIN_WAY_ID;
    // A freely typed entry has a text but no key, so it is put into the edit directly. The text is
    // value 1 for the correspondent and value 0 for the addressee.
    if (w.CORR_ID.Key.IsEmptyOrNull() && !d.RegJournalParams.GetIncCorrByHandbook())
        CorrespondentEdit->setText(VarToStrDef(w.CORR_ID.GetValue(1), QString()));
    if (d.DIRECT_TO_ID.Key.IsEmptyOrNull() && !d.RegJournalParams.GetAddresseeByHandbook())
        DirectToEdit->setText(VarToStrDef(d.DIRECT_TO_ID.GetValue(0), QString()));
    setDate(OutgoingDateEdit, w.CORR_DOC_DATE);
    OutgoingNumEdit->setText(w.CORR_DOC_NUM);
    ShowTextWhole(AddressEdit, w.CORR_ADDRESS, kIncomingAddressLength);
    ShowTextWhole(AddInfoEdit, w.ADD_OBTAIN_INFO, kIncomingAddInfoLength);
    ShowTextWhole(ContentMemo, d.DOC_CONTENT, kIncomingMemoLength);
    AddinsEdit->setText(d.DOC_ATTACHMENT);
    if (d.PAGES_COUNT != 0)
        PagesEdit->setText(QString::number(d.PAGES_COUNT));
    // The boxes are set as the record stands: their handlers must not take it for the user's click.
    const QSignalBlocker blockControl(ControlTypeBox), blockVenality(VenalityInfoBox), blockExecution(ExecutionCheckBox),
        blockClosed(ClosedCheckBox);
    ControlTypeBox->setChecked(d.DOC_CONTROL_TYPE != 0);
    VenalityInfoBox->setChecked(d.VENALITY_INFO != 0);
    // One field feeds two boxes: phase 0 ticks neither, 1 ticks the transfer, and 2 ticks the
    // closing as well, further below.
    ExecutionCheckBox->setChecked(d.DOC_FILLING_PHASE > 0);
    // Under on-line accounting a stored time of midnight shows as a time, as the registration's does.
    setDate(FirstOfficialDateEdit, d.FIRST_OFFICIAL_DATE);
    setTime(FirstOfficialTimeEdit, d.FIRST_OFFICIAL_DATE, onLine && Trunc(d.FIRST_OFFICIAL_DATE) != 0);
    setDate(DesiredExecuteDateEdit, d.DESIRED_CONSIDERATION_DATE);
    setTime(DesiredExecuteTimeEdit, d.DESIRED_CONSIDERATION_DATE, onLine && Trunc(d.DESIRED_CONSIDERATION_DATE) != 0);
    ShowTextWhole(ConsiderationContentMemo, d.CONSIDERATION_CONTENT, kIncomingMemoLength);
    ClosedCheckBox->setChecked(d.DOC_FILLING_PHASE > 1);
    setDate(CloseDateEdit, d.CLOSE_DATE);
    // An empty close date writes no time at all; otherwise on-line accounting would show midnight
    // for a document that is not closed.
    if (Trunc(d.CLOSE_DATE) != 0)
        setTime(CloseTimeEdit, d.CLOSE_DATE, onLine);
    setDate(OutgoingDocDateEdit, d.OUTGOING_DOC_DATE);
    OutgoingDocNumEdit->setText(d.OUTGOING_DOC_NUM);
    FileNumEdit->setText(d.FILE_NUMBER);
    VolumeNumEdit->setText(d.VOLUME_NUMBER);
    if (d.PAGE_NUMBER != 0)
        PageNumEdit->setText(QString::number(d.PAGE_NUMBER));
}

// The registration data is open to change before the transfer for consideration with the right
// to register and after it with the right to change it; the state follows the transfer box, so it
// is worked out again on every change of the document's state. A date the journal fixes to the
// current time is never typed.
void TIncomingDocEditorForm::applyReadOnly()
{
    updateTransferStates();
    // One of the change rights is enough for OK. Which controls are open under that right is
    // settled separately in updateTransferStates().
    acCommit->setEnabled((rights_ & kChangeRights) != 0);
    OkButton->setEnabled(acCommit->isEnabled());
}

void TIncomingDocEditorForm::updateRegistrationStates()
{
    const bool transferred = ExecutionCheckBox->isChecked();
    // With right 0x2 alone the data is open until the transfer box is ticked and closes at that
    // moment; with 0x4 alone it opens only then.
    const bool registration = transferred ? (rights_ & 0x4u) != 0 : (rights_ & 0x2u) != 0;
    // The data typed while it was open is still checked and stored after the transfer closes it.
    registrationOpened_ = registrationOpened_ || registration;
    // Once open in this card, the registration counts as opened for good: this flag can go from
    // true to false here, but not back.
    registrationClosed_ = !registrationOpened_;
    const bool dateFixed = card_->RegJournalParams.FRegisterDateRestriction.IsFixedToCurrent();
    for (TLazyEdit* e : {DocDateEdit, DocTimeEdit})
        e->setReadOnly(!registration || dateFixed);
    for (TLazyEdit* e : {DocNumberEdit, OutgoingDateEdit, OutgoingNumEdit, AddressEdit, AddInfoEdit, PagesEdit, AddinsEdit})
        e->setReadOnly(!registration);
    // The handbook button is a control of its own, so it is switched separately from the edit's
    // text.
    for (TLookUpEdit* e : {DocTypeEdit, NomenclatureCodeEdit, NomenclatureNameEdit, AddClassifyEdit, ObtainTypeEdit,
                           DirectToEdit, CorrespondentEdit}) {
        e->setReadOnly(!registration);
        e->Button()->setEnabled(registration);
    }
    ContentMemo->setReadOnly(!registration);
    ControlTypeBox->SetReadOnly(!registration);
    VenalityInfoBox->SetReadOnly(!registration);
    if (PropertiesFrame)
        PropertiesFrame->SetReadOnly(!registration);
}

// The transfer is changed with the right 0x20 on a document that is not closed, and, once the
// document is transferred, only while it has no task; the first official and the dates are open
// while the document is transferred.
void TIncomingDocEditorForm::updateTransferStates()
{
    // What follows is worked out from the two boxes, the rights and hasTasks_, not from the
    // controls' former state, so it may be called repeatedly. The boxes have to be right before
    // the call.
    updateRegistrationStates();
    const bool transferred = ExecutionCheckBox->isChecked();
    // With 0x20 held and the document not closed, a transfer without tasks gives false and its
    // first task turns this to true. An unticked box stays free even when hasTasks_ is set.
    const bool fixed = (rights_ & 0x20u) == 0 || ClosedCheckBox->isChecked() || (transferred && hasTasks_);
    ExecutionCheckBox->SetReadOnly(fixed);
    // When the journal fixes the transfer to the current time, its date and time cannot be typed,
    // while the first official can still be chosen.
    const bool toCurrent = card_->RegJournalParams.FToExecuteDateRestriction.IsFixedToCurrent();
    FirstOfficialEdit->setEnabled(transferred);
    FirstOfficialEdit->setReadOnly(fixed);
    for (TLazyEdit* e : {FirstOfficialDateEdit, FirstOfficialTimeEdit}) {
        e->setEnabled(transferred);
        e->setReadOnly(fixed || toCurrent);
    }
    for (TLazyEdit* e : {DesiredExecuteDateEdit, DesiredExecuteTimeEdit}) {
        e->setEnabled(transferred);
        e->setReadOnly(fixed);
    }
    ConsiderationContentMemo->setEnabled(transferred);
    // The course and results of the execution are the closing's: the database takes them with
    // the right to close only, so no other user types them.
    ConsiderationContentMemo->setReadOnly((rights_ & 0x400u) == 0);
    // Disabling a parent widget disables everything placed on it, so whatever shares the panel
    // with a grid goes with the grid.
    for (QWidget* w : {TasksGrid->parentWidget(), ExecutivesGrid->parentWidget(), static_cast<QWidget*>(TaskContentMemo)})
        w->setEnabled(transferred);
    // Closing: open while the document is transferred, changed with the right 0x400.
    ClosedCheckBox->setEnabled(transferred);
    // A document that is not transferred cannot be closed, so undoing the transfer unticks the
    // closing too. clickGuard_ marks this as the card's own change and not a user's click.
    if (!transferred && ClosedCheckBox->isChecked()) {
        clickGuard_ = true;
        ClosedCheckBox->setChecked(false);
        clickGuard_ = false;
    }
    // Without the transfer these controls are disabled anyway, so the missing right matters only
    // once the document is transferred.
    const bool closingFixed = transferred && (rights_ & 0x400u) == 0;
    ClosedCheckBox->SetReadOnly(closingFixed);
    const bool closed = transferred && ClosedCheckBox->isChecked();
    for (TLazyEdit* e : {CloseDateEdit, CloseTimeEdit, OutgoingDocDateEdit, OutgoingDocNumEdit, FileNumEdit,
                         VolumeNumEdit, PageNumEdit}) {
        e->setEnabled(closed);
        e->setReadOnly(closingFixed);
    }
    MainGuiltiesGrid->parentWidget()->setEnabled(closed);
    // What cannot be filled in yet shows the button face, the rest the window's colour.
    const auto paint = [](bool open, std::initializer_list<QWidget*> controls, std::initializer_list<TDBExtGrid*> grids) {
        // Only the Base role is replaced, in a copy of each control's own palette, so its other
        // colours stay as they were.
        const QColor colour = QApplication::palette().color(open ? QPalette::Base : QPalette::Button);
        for (QWidget* w : controls) {
            QPalette palette = w->palette();
            palette.setColor(QPalette::Base, colour);
            w->setPalette(palette);
        }
        for (TDBExtGrid* grid : grids) {
            QPalette palette = grid->palette();
            palette.setColor(QPalette::Base, colour);
            grid->setPalette(palette);
            // The columns are coloured separately from the grid, so both are set to keep them
            // alike.
            grid->SetColumnsColor(colour);
        }
    };
    paint(transferred,
          {FirstOfficialEdit, FirstOfficialDateEdit, FirstOfficialTimeEdit, DesiredExecuteDateEdit, DesiredExecuteTimeEdit,
           TaskContentMemo, ConsiderationContentMemo},
          {TasksGrid, ExecutivesGrid});
    paint(closed, {CloseDateEdit, CloseTimeEdit, OutgoingDocDateEdit, OutgoingDocNumEdit, FileNumEdit, VolumeNumEdit, PageNumEdit},
          {MainGuiltiesGrid});
}

// Closing needs the document's own task parts completed or cancelled, which the stage editor
// does in one change; the close date becomes the last execution among them. However it ends, the
// controls follow the document's state and the late executives' list takes the record commands.
void TIncomingDocEditorForm::CloseDocument()
{
    closeOwnTasks();
    ClosingStateChanged();
}

// The states come first because updateTransferStates() is what opens or closes the late
// executives' list, which is then made the active one.
void TIncomingDocEditorForm::ClosingStateChanged()
{
    UpdateControlStates();
    if (tasks_)
        tasks_->SetActiveGridMode(TIncomingCardTasks::Guilties);
}

// The closing box is already ticked when this runs. Declining, a failed read of the parts or an
// abandoned stage editor unticks it again; completed parts, or none to complete, leave it ticked.
void TIncomingDocEditorForm::closeOwnTasks()
{
    TIncomingDocData& d = *card_;
    const auto untick = [this] {
        clickGuard_ = true;
        ClosedCheckBox->setChecked(false);
        clickGuard_ = false;
    };
    TIBQuery* q = workQuery_->Query();
    QList<std::pair<Variant, Variant>> parts;
    try {
        q->Close();
        // DISTINCT keeps a part reached through several links from being listed twice. Although
        // the join is a left one, the condition on P drops links whose task has no part, because a
        // comparison with NULL is not true.
        q->SetSQLText(QStringLiteral(
            "SELECT DISTINCT P.TASK_ID, P.TASK_PART_ID FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON "
            "P.TASK_ID=L.CHILD_TASK_ID WHERE L.LINK_TYPE=103 AND P.TASK_STAGE_TYPE<5 AND L.PARENT_INCOMING_DOC_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetValue(d.Id.IsEmptyOrNull() ? Variant(0) : d.Id);
        q->Open();
        // The user is asked only when a part was found. The query stays open during the question,
        // since ReadTaskParts() reads the same result afterwards.
        if (!q->Eof()
            && ShowMessageBox(this, _strCloseUnclosedSelfDocTasks, MB_YESNO | MB_ICONWARNING) != IDYES) {
            q->Close();
            untick();
            return;
        }
        parts = ReadTaskParts(*q);
    } catch (const EIBError& e) {
        q->Close();
        untick();
        ProcessDatabaseError(LocalDataModule, e, 0xB014, this, {}, true);
        return;
    }
    // With nothing to complete, the box stays ticked and the close date is not touched here.
    if (parts.isEmpty())
        return;
    TTaskStageData stage;
    stage.FCloseMode = true;
    // The editor opens only if the preparation succeeded, and an answer other than 1 counts as
    // giving up.
    if (!stage.PrepareTaskStageChange(TaskPartsCondition(parts), parts.size() > 1, LocalDataModule,
                                      LocalDataModule->IndexOfQuery(workQuery_), this, 0xB014)
        || ShowTaskStageEditor(stage, this, Database, workQuery_->Transaction()) != 1) {
        untick();
        return;
    }
    // The stages were written in the card's transaction: Cancel gives them up only when asked.
    if (tasks_)
        tasks_->NoteChange();
    // The lists still show the stages from before the change, so they are read again.
    RefreshRecords(Variant(), nullptr, true);
    try {
        q->Close();
        q->SetSQLText(QStringLiteral(
            "SELECT MAX(S.TASK_STAGE_DATE) AS LAST_ANSWER_DATE FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON "
            "P.TASK_ID=L.CHILD_TASK_ID LEFT JOIN TASK_STAGES_VIEW S ON S.TASK_ID=P.TASK_ID AND "
            "S.TASK_PART_ID=P.TASK_PART_ID WHERE L.LINK_TYPE=103 AND L.PARENT_INCOMING_DOC_ID=:ID AND "
            "P.TASK_STAGE_TYPE=5 AND S.TASK_STAGE_AS_EXECUTIVE=1 AND S.TASK_STAGE_TYPE=3"));
        q->ParamByName(QStringLiteral("ID")).SetValue(d.Id);
        q->Open();
        // MAX over no rows still returns one row, holding NULL. The end-of-data test therefore
        // does not catch a missing date; the IsNull() below does and turns it into 0.
        if (!q->Eof()) {
            const TField& last = q->FieldByName(QStringLiteral("LAST_ANSWER_DATE"));
            d.CLOSE_DATE = last.IsNull() ? 0 : last.AsDateTime();
        }
        q->Close();
    } catch (const EIBError& e) {
        // Unlike the first error path, this one leaves the box ticked: the parts have been
        // completed by now, and only their date could not be read.
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, 0xB014, this, {}, true);
    }
    // An empty date leaves the date's text as it was; the time shows midnight under on-line accounting.
    setDate(CloseDateEdit, d.CLOSE_DATE);
    setTime(CloseTimeEdit, d.CLOSE_DATE, d.RegJournalParams.UseOnLineAccounting());
}

// RDB$DATABASE always holds one row, which makes it fit for evaluating a single expression. The
// argument is written only once the value has been read; false means the error has already been
// shown.
bool TIncomingDocEditorForm::ReadServerTime(TDateTime& time)
{
    TIBQuery* q = workQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT CURRENT_TIMESTAMP AS CTS FROM RDB$DATABASE"));
        q->Open();
        time = q->FieldByName(QStringLiteral("CTS")).AsDateTime();
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, 0xB014, this, {}, true);
        return false;
    }
    return true;
}

// Moves the record, the edits and the box together, so that none of them shows a transfer the
// others do not have. It then brings the remaining controls into line through
// UpdateControlStates().
void TIncomingDocEditorForm::SetTransferForConsideration(bool on)
{
    TIncomingDocData& d = *card_;
    // Touches the box only when it differs, so the call works both after a user's click has
    // already changed it and when code asks for the transfer.
    const auto setBox = [this](bool checked) {
        if (ExecutionCheckBox->isChecked() == checked)
            return;
        clickGuard_ = true;
        ExecutionCheckBox->setChecked(checked);
        clickGuard_ = false;
    };
    if (on) {
        TDateTime now = 0;
        if (!ReadServerTime(now)) {
            // Nothing in the record has changed at this point, so putting the box back is all the
            // undoing needed.
            setBox(false);
            UpdateControlStates();
            return;
        }
        // One reading of the clock serves both dates, so they start equal.
        d.FIRST_OFFICIAL_CREATION_DATE = now;
        d.FIRST_OFFICIAL_DATE = now;
        setDate(FirstOfficialDateEdit, now);
        setTime(FirstOfficialTimeEdit, now, d.RegJournalParams.UseOnLineAccounting());
        const auto& settings = GetApplicationSettings().EditorsSettings.IncomingDocsEditor;
        if (settings.SetFirstOfficial && (d.DIRECT_TO_ID.HasValue() || !settings.DefFirstOfficialCode.isEmpty())) {
            TLookUpRequest request;
            // The look-up writes straight into the record's field and not through an edit, so the
            // edits showing that field are refreshed by UpdateEditors() below.
            request.Data = &d.FIRST_OFFICIAL_ID;
            TOfficialsLookUp officials(this, Database, request);
            officials.SetUseShortName(false);
            officials.RegJournalParams = d.RegJournalParams;
            officials.MainOfficial = std::make_unique<TVariantLookUpData>(d.DIRECT_TO_ID.GetCount());
            officials.MainOfficial->Assign(d.DIRECT_TO_ID);
            // The document's own addressee comes first as first official; the code from the
            // settings is used only when there is none.
            if (d.DIRECT_TO_ID.HasValue())
                officials.LoadByKey(d.DIRECT_TO_ID.Key, 0, true);
            else
                officials.LoadByKey(Variant(settings.DefFirstOfficialCode), 1, true);
            if (d.FIRST_OFFICIAL_ID.HasValue())
                d.FIRST_OFFICIAL_ID.UpdateEditors(nullptr);
        }
        setBox(true);
        // The tasks list offers its record commands at once, wherever the focus is.
        if (tasks_)
            tasks_->SetActiveGridMode(TIncomingCardTasks::Tasks);
        ProposeDesiredDate();
    } else {
        d.FIRST_OFFICIAL_ID.Clear(true);
        d.DESIRED_CONSIDERATION_DATE = 0;
        d.FIRST_OFFICIAL_CREATION_DATE = 0;
        d.FIRST_OFFICIAL_DATE = 0;
        // Emptied by hand, because setDate() and setTime() leave the old text standing when the
        // value is empty.
        for (TLazyEdit* e : {FirstOfficialDateEdit, FirstOfficialTimeEdit, DesiredExecuteDateEdit, DesiredExecuteTimeEdit})
            e->clear();
        setBox(false);
        if (tasks_)
            tasks_->SetActiveGridMode(TIncomingCardTasks::NoList);
    }
    UpdateControlStates();
    if (ExecutionCheckBox->isEnabled())
        ExecutionCheckBox->setFocus();
}

namespace {

// Reads a term in days from one value of a handbook choice. No choice, an index past its values or
// a term whose integer reading is 0 all give 0, which the proposal takes for no term; otherwise a
// fraction is kept.
double termOf(const TVariantLookUpData& data, std::int32_t index)
{
    if (!data.HasValue() || index >= data.GetCount())
        return 0;
    const Variant v = data.GetValue(index);
    return VarToIntDef(v, 0) == 0 ? 0 : v.ToDouble();
}

} // namespace

// Works only when the setting asks for it and the date edit is blank, so a date already there,
// typed or proposed earlier, is left alone.
void TIncomingDocEditorForm::ProposeDesiredDate()
{
    TIncomingDocData& d = *card_;
    if (!GetApplicationSettings().EditorsSettings.IncomingDocsEditor.GenExecutionDate
        || !DesiredExecuteDateEdit->text().trimmed().isEmpty())
        return;
    const TRegJournalWorkParams& journal = d.RegJournalParams;
    TIBQuery* q = workQuery_->Query();
    Variant earliestTask;
    try {
        q->Close();
        q->SetSQLText(QStringLiteral(
            "SELECT (SELECT MIN(DOC_DATE) FROM OBTAINING_WAYS_VIEW WHERE INCOMING_DOC_ID=:DOCID) AS D1, "
            "(SELECT MIN(EXECUTE_DATE) FROM COMPL$GETDOCUMENTTASKSLIST(2,:DOCID,NULL,3,1) WHERE TASK_DATE<:DOCDATE ) "
            "AS D2 FROM RDB$DATABASE"));
        q->ParamByName(QStringLiteral("DOCID")).SetValue(d.Id.IsEmptyOrNull() ? Variant(0) : d.Id);
        // The time is cut off: for a registration at 45000.6 the bound is 45000, so a task counts
        // only when dated before the registration day.
        q->ParamByName(QStringLiteral("DOCDATE")).SetValue(Variant::FromDateTime(Trunc(d.INCOMING_DOC_DATE)));
        q->Open();
        if (!q->FieldByName(QStringLiteral("D2")).IsNull())
            earliestTask = Variant::FromDateTime(q->FieldByName(QStringLiteral("D2")).AsDateTime());
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kChangeContext, this, {}, true);
        return;
    }
    // An earlier task's date is used only if it lies after the registration. Registered at 45000,
    // a task due at 45010 gives 45010 and no terms are weighed; one due at 44990 leads to the
    // terms.
    if (!earliestTask.IsEmptyOrNull() && earliestTask.ToDouble() > d.INCOMING_DOC_DATE) {
        d.DESIRED_CONSIDERATION_DATE = earliestTask.ToDouble();
    } else {
        TIncomingDesiredTerms terms;
        terms.Registered = d.INCOMING_DOC_DATE;
        terms.JournalTermDays = journal.GetTermDays();
        terms.TermLimitationType = journal.GetTermLimitationType();
        // The term is value 4 of a correspondent but value 2 of a document type and of a case.
        terms.CorrespondentTermDays = termOf(d.OBTAIN_WAY_ID.CORR_ID, 4);
        terms.DocTypeTermDays = termOf(d.DOC_TYPE_ID, 2);
        terms.CaseTermDays = termOf(d.NOMENCLATURE_ID, 2);
        terms.KeepsTimes = journal.UseOnLineAccounting();
        // With a journal term of 30, a type term of 10 and no others, a registration at 45000
        // gives 45010, or an earlier day if that is a day of rest.
        d.DESIRED_CONSIDERATION_DATE = ProposeIncomingDesiredDate(terms);
    }
    // Both edits are cleared first, because a date without a time part would otherwise leave an
    // old time standing beside the new date.
    DesiredExecuteDateEdit->clear();
    DesiredExecuteTimeEdit->clear();
    setDate(DesiredExecuteDateEdit, d.DESIRED_CONSIDERATION_DATE);
    setTime(DesiredExecuteTimeEdit, d.DESIRED_CONSIDERATION_DATE, journal.UseOnLineAccounting());
}

// Goes through the same number_ object that dropWork() and the destructor release, so a number
// taken here can be given back.
std::int32_t TIncomingDocEditorForm::TakeFreeIncomingNumber(std::int32_t year)
{
    return number_.Take(LocalDataModule, card_->RegJournalParams.Id, year, this, true);
}

// ---- Checks -------------------------------------------------------------------------------------

bool TIncomingDocEditorForm::ValidateCardData(int firstStep, int lastStep)
{
    return checks_->ValidateCardData(firstStep, lastStep);
}

bool TIncomingDocEditorForm::CheckDesiredDateTerm() { return checks_->CheckDesiredDateTerm(); }

// Gives the document a key while the card is still open, for records that must refer to it. A
// document that has a key passes at once, so repeated calls do not insert it twice. Pass validated
// as true only when the first check has already been made.
bool TIncomingDocEditorForm::EnsureDocumentInserted(bool validated)
{
    if (card_->HasId())
        return true;
    if (!validated && !ValidateCardData(1, 1))
        return false;
    TIBQuery* q = workQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(Text(kInsertDocument));
        SetParams(q, kInsertDocument, *card_);
        // Opened and not just executed, because the statement returns the new key as a row.
        q->Open();
        card_->Id = q->FieldByName(QStringLiteral("INCOMING_DOC_ID")).AsVariant();
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kAddContext, this, {}, true);
        return false;
    }
    // The frame was created with a null key for a new document and needs the real one before its
    // values can refer to it.
    if (PropertiesFrame)
        PropertiesFrame->SetObjectId(card_->Id);
    documentInserted_ = true;
    return true;
}

bool TIncomingDocEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the tasks goes on to the executives of the current one, not to the card's OK.
    if (watched == TasksGrid && event->type() == QEvent::KeyPress && tasks_ && tasks_->HasTasks()) {
        // Qt reports the main Return key and the keypad's Enter as two different keys, so both are
        // tested.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ExecutivesGrid->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // From the content memo the focus can go on to AddInfoEdit; for the consideration memo no next
    // control is named.
    if ((watched == ContentMemo || watched == ConsiderationContentMemo)
        && LeaveMemoByKey(event, acCancel, watched == ContentMemo ? AddInfoEdit : nullptr, Qt::OtherFocusReason))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}

void TIncomingDocEditorForm::acIncomeListExecute()
{
    TIncomingIncomeList::Run(*this);
}

bool TIncomingDocEditorForm::SwitchToPage(int index)
{
    return pageVeto_->Select(index);
}

// ---- Storing and closing ------------------------------------------------------------------------

bool TIncomingDocEditorForm::storeDocument()
{
    // Writes in the order way, document, property values. Returning false keeps the card open, and
    // the error has been shown by then if it came from the database.
    TIncomingDocData& d = *card_;
    TIBQuery* q = workQuery_->Query();
    try {
        q->Close();
        // The way goes first, while the document stands as its registration was judged: a
        // transfer stored with it must not make the unchanged registration look like a change
        // after the transfer.
        storeWay(*q);
        // The choice goes by existing_ and not by the key: a document that
        // EnsureDocumentInserted() stored earlier has a key, yet is still saved with the insert
        // statement.
        const std::int32_t documentStatement = existing_ ? kUpdateDocument : kInsertDocument;
        q->SetSQLText(Text(documentStatement));
        SetParams(q, documentStatement, d);
        if (existing_) {
            q->ExecSQL();
        } else {
            q->Open();
            d.Id = q->FieldByName(QStringLiteral("INCOMING_DOC_ID")).AsVariant();
            q->Close();
        }
        // The values go with the document, in its transaction; a refusal keeps the card open.
        if (!rz::cards::StoreWithAddProperties(PropertiesFrame, d.Id, number_, card_->RegJournalParams.Id, ownWork()))
            return false;
    } catch (const EIBError& e) {
        q->Close();
        // The card stays open with its entries and its number; a document inserted before the
        // failure keeps its key, so that the next try saves that row again instead of a second.
        ProcessDatabaseError(LocalDataModule, e, existing_ ? kChangeContext : kAddContext, this, {}, true);
        return false;
    }
    return true;
}

// Without a stored way there is something to write only when the correspondent has a key or a
// name. With one, the way is compared with the copy from keepStoredWay(), and a missing copy
// counts as a change.
bool TIncomingDocEditorForm::WayChanged() const
{
    TObtainingWayData& w = card_->OBTAIN_WAY_ID;
    if (w.Id.IsEmptyOrNull())
        return !w.CORR_ID.Key.IsEmptyOrNull() || !w.CORR_ID.GetText(1).isEmpty();
    return !storedWay_ || !w.IsEqual(*storedWay_);
}

// Only a way that changed is written: its row is judged by the right to change the registration,
// which a user who only hands the document over does not hold.
void TIncomingDocEditorForm::storeWay(TIBQuery& q)
{
    // Errors are left to storeDocument(), whose try block surrounds the call; it has also closed
    // the query that is given a new text here.
    TObtainingWayData& w = card_->OBTAIN_WAY_ID;
    if (!WayChanged())
        return;
    const bool hasWay = !w.Id.IsEmptyOrNull();
    const std::int32_t wayStatement = hasWay ? kUpdateWay : kInsertWay;
    q.SetSQLText(Text(wayStatement));
    SetParams(&q, wayStatement, *card_);
    if (hasWay) {
        q.ExecSQL();
    } else {
        q.Open();
        // With the key kept, another attempt after a later failure finds a stored way and does not
        // insert a second one.
        w.Id = q.FieldByName(QStringLiteral("OBTAIN_WAY_ID")).AsVariant();
        q.Close();
    }
    // Renewing the copy at once keeps the way just written from counting as changed on the next
    // attempt.
    keepStoredWay();
}

// Keeps a separate object, allocated once and then filled again, so that edits of the live way can
// be told from what was stored.
void TIncomingDocEditorForm::keepStoredWay()
{
    if (!storedWay_)
        storedWay_ = std::make_unique<TObtainingWayData>();
    storedWay_->Assign(card_->OBTAIN_WAY_ID);
}

// Null stands for a transaction that belongs to the caller.
TIBTransaction* TIncomingDocEditorForm::ownWork() const
{
    return ownTransaction_ ? workQuery_->Transaction() : nullptr;
}

// The way out without storing: the number is released, the card's work is rolled back and
// RefreshMode is set to 0. It also serves as the drop step handed to the shared closing functions.
void TIncomingDocEditorForm::dropWork()
{
    number_.Release(LocalDataModule, card_->RegJournalParams.Id, this, isVisible());
    recordWork().RollbackOwn();
    data_.RefreshMode = 0;
}

bool TIncomingDocEditorForm::CloseQuery()
{
    // Only a user who may change nothing of the document closes without a word: the transfer, the
    // tasks and the closing are stored as the rights allow, whether the registration is open or not.
    // What the task commands wrote in the card's transaction is given up by Cancel only when asked.
    const bool written = tasks_ && tasks_->Changed();
    // There are three answers: true lets the card close, false keeps it open, and an empty
    // optional goes on to checking and storing.
    if (const std::optional<bool> decided =
            rz::cards::DecideRegisteredCardClose(*this, refused_, ReadOnly(), written, [this] { dropWork(); }))
        return *decided;
    // All steps run before anything more is written, where the early insert in
    // EnsureDocumentInserted() asks for step 1 only.
    if (!ValidateCardData(1, 7))
        return false;
    // Property values written count as a change of the document, asked about and stored with it.
    if (existing_ && !SaveAddProperties(PropertiesFrame, card_->Id, card_->Changed))
        return false;
    // Tested after the property values are saved, because those count as a change; asked earlier,
    // a card altered only there would be dropped as untouched. A new document never leaves this
    // way.
    if (existing_ && !card_->IsModified() && !tasks_->Changed()) {
        dropWork();
        return true;
    }
    // Storing and dropping are passed as callbacks that capture the card, so the shared function
    // decides which of them runs while the card keeps the statements.
    return rz::lookups::StoreRegisteredCard({.Card = this, .Number = &number_, .JournalId = &card_->RegJournalParams.Id,
                                             .Existing = existing_, .Store = [this] { return storeDocument(); },
                                             .Drop = [this] { dropWork(); }, .DocumentId = &card_->Id, .Data = &data_});
}

QString TIncomingDocEditorForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("IncomingDocEditor"), !forSaving);
}

// ---- Tasks --------------------------------------------------------------------------------------

void TIncomingDocEditorForm::UpdateStageActions()
{
    if (tasks_)
        tasks_->UpdateStageActions();
}

void TIncomingDocEditorForm::UpdateControlStates()
{
    // The list is asked only while its query is open. Until then the count from openExisting()
    // stands, since a list not loaded yet would look like no tasks and free the transfer.
    if (tasks_ && tasks_->Query(TIncomingCardTasks::Tasks) && tasks_->Query(TIncomingCardTasks::Tasks)->Active())
        hasTasks_ = tasks_->HasTasks();
    // Comes before the properties and the commands, because it can untick the closing box that
    // they are judged by.
    updateTransferStates();
    // The properties open as the document stands: forming, transferred or closed.
    if (PropertiesFrame)
        PropertiesFrame->SetObjectState(!ExecutionCheckBox->isChecked() ? 0 : ClosedCheckBox->isChecked() ? 2 : 1);
    // Setting the same mode again is not idle: it works out the offered commands anew for the
    // document's changed state.
    if (tasks_)
        tasks_->SetActiveGridMode(tasks_->ActiveGridMode());
    TDBFCustomAction::UpdateAll();
    UpdateStageActions();
}

void TIncomingDocEditorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool rebuild)
{
    // A card refused by construct() has a tasks part but no document to list tasks for, so a
    // refresh that reaches it is ignored.
    if (!tasks_ || refused_)
        return;
    // The execution page is 1 and the results page 2; whichever other page is current counts as 0.
    const int page = PageControl->currentWidget() == ExecutionSheet ? 1 : PageControl->currentWidget() == ResultsSheet ? 2 : 0;
    // A list that fails to load is told; the record commands still follow the lists as they are.
    try {
        tasks_->QueryData(page, key, rebuild);
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, 0xB014, this, {}, true);
        tasks_->SetActiveGridMode(tasks_->ActiveGridMode());
    }
}

void TIncomingDocEditorForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (tasks_)
        tasks_->DoRecordAction(actionClass);
}

void TIncomingDocEditorForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    // The count of records is the only local report answered here, and others are passed over
    // silently. The cast below relies on this test.
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !tasks_)
        return;
    try {
        auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
        // The count is taken before the message is marked ready, so a database error leaves the
        // report without a ready message.
        report->FormatMessage({Variant::FromInt64(tasks_->Count(*workQuery_->Query()))});
        report->SetMessageOwner(this);
        report->SetMessageReady(true);
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, 0xB014, this, {}, true);
    }
}

// ---- Settings -----------------------------------------------------------------------------------

void TIncomingDocEditorForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    // Cleared after the base call, which could otherwise set these flags again. The mask keeps the
    // bits of 0xDA, so 0xFF becomes 0xDA.
    SaveFlags &= std::uint8_t(~(0x01 | 0x04 | 0x20));
}

void TIncomingDocEditorForm::LoadSettings(TBaseRegistryController* store)
{
    // The splitter positions go with the window's size and are read only under sfSize. Their names
    // have to match those in SaveSettings(), which stores the values through the reverse scaling.
    const TFormSettingsStore s = LoadFormSettings(*this, store);
    if (s && (GetSaveFlags() & sfSize))
        extents_->Read(*s.operator->(), {{"GridsHeight", Splitter}, {"TasksWidth", GridsSplitter}},
                       [this](int v) { return ScaleValue(v); });
}

void TIncomingDocEditorForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    // Here the flags of this call decide whether the positions are written, while loading goes by
    // the form's own save flags.
    const TFormSettingsStore s = SaveFormSettings(*this, flags, store);
    if (s && (flags & sfSize))
        extents_->Write(*s.operator->(), {{"GridsHeight", Splitter}, {"TasksWidth", GridsSplitter}},
                        [this](int v) { return UnscaleValue(v); });
}

// ---- Originals ----------------------------------------------------------------------------------

void TIncomingDocEditorForm::acOriginalsExecute()
{
    // The whole card is checked first, which stores a new document: its originals refer to it.
    if (!ValidateCardData(1, 7))
        return;
    if (!rz::lookups::DocumentOriginalsAvailable(this, LocalDataModule->Database()))
        return;
    const TIncomingDocData& d = *card_;
    TDocOriginalsFilter filter;
    filter.DocumentKind = 1;
    filter.DocumentId = d.Id;
    const QString typeName = VarToStrDef(d.DOC_TYPE_ID.GetValue(1), QString());
    TIBQuery* q = workQuery_->Query();
    try {
        // The index is read from the database by the document's key, as card_ supplies only the
        // number, which goes along as the alternative.
        const QString index = rz::lookups::DocumentIndexOrNumber(
            q, QStringLiteral("SELECT INCOMING_DOC_INDEX FROM INCOMING_DOCUMENTS_VIEW WHERE INCOMING_DOC_ID=:ID"),
            VarToId(d.Id), d.INCOMING_DOC_NUM);
        const QString title = Format(QStringLiteral("%s %s від %s, %s"),
                                     {Variant(typeName), Variant(index),
                                      Variant(DateToStr(d.INCOMING_DOC_DATE)),
                                      Variant(VarToStrDef(d.OBTAIN_WAY_ID.CORR_ID.GetValue(1), QString()))});
        filter.Caption = Format(Disr::_strDocOriginalCaption, {Variant(title)});
        filter.DefaultName = typeName;
        // 0x6 joins rights 0x2 and 0x4, those that open the registration before and after the
        // transfer; having either one lets the user change originals.
        filter.ReadOnly = !(rights_ & 0x6u);
        // Who may change the document only until its transfer keeps the originals stored before it.
        if ((rights_ & 0x2u) && !(rights_ & 0x4u) && d.DOC_FILLING_PHASE > 0) {
            q->SetSQLText(QStringLiteral("SELECT MAX(P.TASK_DATE) AS RESULT FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON "
                                         "P.TASK_ID=L.CHILD_TASK_ID WHERE L.LINK_TYPE=103 AND L.PARENT_INCOMING_DOC_ID=:ID"));
            q->ParamByName(QStringLiteral("ID")).SetValue(d.Id);
            q->Open();
            // With no linked task MAX gives NULL, and the transfer date is used in its place.
            const TField* last = q->FindField(QStringLiteral("RESULT"));
            const TDateTime tasks = last && !last->IsNull() ? last->AsDateTime() : d.FIRST_OFFICIAL_DATE;
            // Transferred at 45000 with the last task dated 45003, the limit is 45003. A last task
            // dated before the transfer cannot pull the limit below 45000.
            filter.EditableSince = std::max(d.FIRST_OFFICIAL_DATE, tasks);
            q->Close();
        }
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, 0xB014, this, {}, true);
        return;
    }
    // The filter is a local passed by address and read again right after, so the window has to be
    // finished with it when this call returns. It works in the card's transaction, where a newly
    // inserted document is visible.
    OpenWindowByCode(wcDocOriginalsList, this, true, &filter, workQuery_->Transaction(), nullptr, false);
    // Marks the document as changed, so that closing does not treat a card altered only in its
    // originals as untouched.
    if (filter.Changed)
        card_->Changed = true;
}
