/*
 * Lets a clerk enter or change one pre-record for a personal reception, with its questions in a
 * grid, working on a data object that the caller passes in by reference. Look-up fields change
 * that object as soon as something is chosen, while typed fields reach it when they are checked,
 * on leaving the control or in CheckPrerecordData. The constructor builds and wires the controls,
 * opens the queries, puts defaults into a record without a key and then copies the data to the
 * screen. A new pre-record is inserted once its checks pass, at the latest before its first
 * question is added, because questions need its key. A changed stored one is written here just as
 * a trial that is rolled back. Questions are edited in EditRow on the same work query, under a
 * savepoint that undoes a cancelled edit.
 */
#include "appeals/reception/PrerecordComplaintEditorForm.h"

#include "appeals/card/Acsr.h"
#include "appeals/card/AddressPickList.h"
#include "appeals/card/DeclarantSearch.h"
#include "appeals/reception/PrerecordRow.h"
#include "appeals/reception/Rcsr.h"
#include "appeals/reception/ReceptionEditing.h"
#include "filters/CategoryItemsHandbook.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DigitKeys.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/DocumentCardLists.h"
#include "lookups/ListLookUps.h"
#include "lookups/PersonalizedListLookUps.h"
#include "lookups/RecordBoundLookUps.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Receptionrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <span>

// EditRow sets this savepoint before the question's card opens. The trial write in storeAllowed
// uses a different name, so the two rollbacks stay apart.
const QString TPrerecordComplaintEditorForm::SavepointName = QStringLiteral("PrerecordState");

namespace {

// Puts the texts below under one resource group; the macro is undefined after them so that it does
// not leak into the rest of the file.
#define RS(text) ResourceString("PrerecordComplaintEditor", text)
const ResourceString _strComplaintBox = RS("Дані про попередній запис");
const ResourceString _strQuestionsBox = RS("Перелік порушених питань");
// One item per text line, split by listBox. The position of the chosen item is what gets stored,
// so a translation must keep the number and order of the items: "Скарга" is 2 in COMPLAINT_MODE.
const ResourceString _strModes = RS("Пропозиція\nЗаява\nСкарга\nЗапит");
// Position 1, the collective appeal, is tested by number in fillControls, applyCitizenCount and
// CheckPrerecordData, so the order of these two items is part of the logic.
const ResourceString _strTypes = RS("Індивідуальне\nКолективне");
// Position 2, the undetermined sex, is what makes CheckPrerecordData ask for a confirmation.
const ResourceString _strSexes = RS("Чоловіча\nЖіноча\nНе визначена");
#undef RS

// Codes handed to the database error handler with a failed statement: this one while the
// pre-record has no key, the next one when it has, and the third for deleting a question.
// QuestionWriteErrorCode chooses between the first two by another rule.
constexpr std::int32_t kNewCode = 0x1B01A;
constexpr std::int32_t kStoredCode = 0x1B01B;
constexpr std::int32_t kQuestionDeleteCode = 0x1B01C;
// Names the trial in storeAllowed; its start and both of its rollbacks must use the same name.
const QString kStoreTrial = QStringLiteral("PrerecordStore");
const QString kPopupRows = QStringLiteral("AddressesPopupRows");
const QString kPopupWidth = QStringLiteral("AddressesPopupWidth");

// Kinds of query text for BuildQueryText, which has one branch for each. A code without a branch
// yields an empty text, so a new kind needs both a constant and a case.
constexpr std::int32_t kQuestions = 0;
constexpr std::int32_t kQuestionAgain = 0x10000;
constexpr std::int32_t kQuestionToEdit = 0x20000;
constexpr std::int32_t kQuestionUpdate = 0x80000;
constexpr std::int32_t kQuestionDelete = 0x100000;

// The questions of the pre-record: the list, one again, the deletion with its question and code.
const TPrerecordRows kQuestionRows{QStringLiteral("PRERECORDED_QUESTION_ID"),
                                   QStringLiteral("PRERECORDED_QUESTIONS"),
                                   kQuestions,
                                   kQuestionAgain,
                                   kQuestionDelete,
                                   0,
                                   kQuestionDeleteCode,
                                   &Acsr::_strComplQuestionDC};

// MAX over no rows is NULL and NULL + 1 stays NULL, so COALESCE gives 1 for a reception with no
// pre-records. With the numbers 1, 2 and 5 taken the answer is 6: gaps are not filled. The number
// is merely proposed, not reserved, which is why checkNumberUnique looks again before the record
// is stored.
const QString kNextNumber = QStringLiteral("SELECT COALESCE(MAX(REGISTER_NUMBER) + 1, 1) AS RESULT FROM "
                                           "PRERECORDED_RORADOZURO_VIEW WHERE RECEPTION_SCHEDULE_ID=:ID");

// Makes a list without free typing, owned by the given parent. The items come from one text split
// at line breaks, so the positions follow the order in that text.
TLazyComboBox* listBox(QWidget* parent, const char* name, const ResourceString& items, const QString& hint)
{
    auto* box = new TLazyComboBox(parent, TComboStyle::DropDownList);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items.toString().split(u'\n'));
    box->setToolTip(hint);
    return box;
}

} // namespace

// The card keeps a reference to data, so the caller's object must outlive it. The order of the
// steps below matters: controls exist before they are wired, and defaults go into the data before
// fillControls shows it.
TPrerecordComplaintEditorForm::TPrerecordComplaintEditorForm(TPrerecordComplaintData& data, QWidget* owner,
                                                             TIBDatabase* database, TIBTransaction* transaction)
    : TPrerecordListCard(data, kQuestionRows, owner, database, transaction, QStringLiteral("PrerecordedComplaintEditor")),
      AddressPickList(std::make_unique<TAddressPickList>()), data_(data)
{
    setObjectName(QStringLiteral("PrerecordComplaintEditorForm"));
    buildWindow();
    buildQuestions();
    wireLookUps();
    wireEntry();
    // The value has three meanings in this card: 0 switches the extra classification off, 2 makes
    // CheckPrerecordData demand it, and other values leave it open but optional.
    const bool classified = data_.ADD_CLASSIFY_REQ != 0;
    AddClassificationEdit->setEnabled(classified);
    // The work query with a data source: the earlier declarants are chosen from its rows.
    if (OpenQueries(kQuestionRows.KeyField, true)) {
        // A picked address brings its base address and its administrative unit with it, so the two
        // keys agree with each other. The editors are bound to these members later, in
        // fillControls, and UpdateEditors shows the new values through that binding.
        AddressPickList->OnTake = [this](const TAddressPickList::TPick& pick) {
            data_.ADDRESS_ID.Key = pick.AddressId;
            data_.ADDRESS_ID.Text = pick.Address;
            data_.ADDRESS_ID.UpdateEditors(nullptr);
            data_.ADMIN_UNIT_ID.Key = pick.AdminUnitId;
            data_.ADMIN_UNIT_ID.Text = pick.AdminUnitName;
            data_.ADMIN_UNIT_ID.UpdateEditors(nullptr);
        };
        AddressPickList->TrimmedSearch = true;
        // Attached only when the queries opened. The automatic opening is passed as a function, so
        // the setting is read when the list asks for it and is not fixed at the moment the card
        // opens.
        AddressPickList->Attach(FullAddressEdit, Database, LocalDataModule, kNewCode,
                                [] { return CurrentEditorsSettings().PrerecordEditor.AddressesAutoPopup; });
        AddressPickList->OpenByEnterOrDoubleClick();
    }
    if (GetApplicationSettings().DateMaskedEdit)
        RegisterDateEdit->SetEditMask(DateEditMask);
    // Must come before fillControls, because the defaults are written to data_ and not to the
    // controls.
    if (!data_.HasId())
        fillDefaults();
    SetCardCaption(data_.HasId() ? Rcsr::_strPrerecordedComplaintEdit : Rcsr::_strPrerecordedComplaintAdd);
    fillControls();
    // A prepared pre-record keeps its official and reception; one in work or discarded is only
    // looked at.
    const bool prepared = data_.HasId() && data_.PRERECORD_STATE == 1;
    // With a key and state 1 both fields are locked. A record without a key stays open here
    // whatever its state, since the official and the reception still have to be chosen.
    OfficialEdit->setEnabled(!prepared);
    ReceptionEdit->setEnabled(!prepared);
    // States 0 and 1 can be committed; from 2 upwards the card is for viewing. CloseQuery applies
    // the same limit, so the two must change together.
    acCommit->setEnabled(data_.PRERECORD_STATE < 2);
    // Takes its answer from acCommit, so the line above has to run first.
    SetViewOnly(!acCommit->isEnabled());
}

TPrerecordComplaintEditorForm::~TPrerecordComplaintEditorForm() = default;

// Lays the fields out as a grid with up to three pairs of caption and control in a row: captions
// in columns 0, 2 and 4, controls in 1, 3 and 5. Qt's default tab order follows the order in which
// widgets are created, so moving a creation line can change the way the clerk tabs through the
// card.
void TPrerecordComplaintEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    ComplaintBox = new QGroupBox(_strComplaintBox, this);
    ComplaintBox->setObjectName(QStringLiteral("ComplaintBox"));
    // A length of 0 means that no limit is set here, as for the dates and numbers, which are
    // checked by value instead.
    const auto edit = [this](const char* name, const QString& hint, int length = 0, bool centred = false) {
        auto* e = new TLazyEdit(ComplaintBox);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        if (length > 0)
            e->setMaxLength(length);
        if (centred)
            e->SetAlignment(taCenter);
        return e;
    };
    // The argument needed is false for the base address and the extra classification, the two
    // look-ups that CheckPrerecordData can accept empty.
    const auto lookUp = [this](const char* name, const QString& hint, bool needed = true) {
        auto* e = new TLookUpEdit(ComplaintBox);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        e->SetDefaultText(QStringLiteral("%"));
        e->SetDataNeeded(needed);
        return e;
    };
    RegisterDateEdit = edit("RegisterDateEdit", QStringLiteral("Дата реєстрації попереднього запису"), 0, true);
    NumberEdit = edit("NumberEdit", QStringLiteral("Порядковий номер попереднього запису"), 0, true);
    ComplModeBox = listBox(ComplaintBox, "ComplModeBox", _strModes, QStringLiteral("Вид звернення"));
    OfficialEdit = lookUp("OfficialEdit", QStringLiteral("Посадова особа, на прийом до якої здійснюється попередній запис"));
    ReceptionEdit = lookUp("ReceptionEdit", QStringLiteral("Дата проведення особистого прийому"));
    SortOrderEdit = edit("SortOrderEdit", QStringLiteral("Порядок розташування у списку особистого прийому"), 0, true);
    ComplTypeBox = listBox(ComplaintBox, "ComplTypeBox", _strTypes, QStringLiteral("Суб’єкт звернення"));
    CitizenNumEdit = edit("CitizenNumEdit", QStringLiteral("Кількість заявників що звернулися"), 0, true);
    // Length limits such as this one are set on the controls alone: CheckPrerecordData tests the
    // texts for being empty, not for being too long. A change of a column's size in the database
    // has to be followed here.
    DeclarantNameEdit = edit("DeclarantNameEdit", QStringLiteral("Прізвище, ім’я та по батькові заявника"), 72);
    DeclarantSexBox = listBox(ComplaintBox, "DeclarantSexBox", _strSexes, QStringLiteral("Стать заявника"));
    DeclarantCategoryEdit = lookUp("DeclarantCategoryEdit", QStringLiteral("Категорія заявника"));
    SocialStatusEdit = lookUp("SocialStatusEdit", QStringLiteral("Соціальний статус заявника"));
    AddressEdit = lookUp("AddressEdit", QStringLiteral("Базова адреса заявника"), false);
    // The base address takes the focus from a mouse click but is skipped by the Tab key.
    AddressEdit->setFocusPolicy(Qt::ClickFocus);
    FullAddressEdit = edit("FullAddressEdit", QStringLiteral("Повна адреса заявника, вказана у зверненні"), 80);
    AdminUnitEdit = lookUp("AdminUnitEdit", QStringLiteral("Адміністративно-територіальна приналежність заявника"));
    TelephoneEdit = edit("TelephoneEdit", QStringLiteral("Телефон заявника"), 40);
    ObtainTypeEdit = lookUp("ObtainTypeEdit", QStringLiteral("Варіант надходження звернення"));
    AddInfoEdit = edit("AddInfoEdit", QStringLiteral("Ctrl+I - швидкий перехід до редагування додаткової інформації"), 25);
    AddClassificationEdit = lookUp("AddClassificationEdit", QStringLiteral("Додаткова класифікація зверненнь"), false);
    QuestionsGroupBox = new QGroupBox(_strQuestionsBox, ComplaintBox);
    QuestionsGroupBox->setObjectName(QStringLiteral("QuestionsGroupBox"));

    auto* grid = new QGridLayout(ComplaintBox);
    // The span counts the grid columns of the control without its caption. From column 0 a span of
    // 3 fills columns 1 to 3 and leaves 4 and 5 for one more pair, while a span of 5 takes the
    // rest of the row.
    const auto place = [&](const char* caption, QWidget* w, int row, int column, int span = 1) {
        grid->addWidget(BuddyLabel(ComplaintBox, QString::fromUtf8(caption), w), row, column);
        grid->addWidget(w, row, column + 1, 1, span);
    };
    place("Дата", RegisterDateEdit, 0, 0);
    place("Номер", NumberEdit, 0, 2);
    place("Вид", ComplModeBox, 0, 4);
    place("Адресоване", OfficialEdit, 1, 0, 3);
    place("Прийом", ReceptionEdit, 1, 4);
    place("Порядок", SortOrderEdit, 2, 0);
    place("Суб’єкт", ComplTypeBox, 2, 2);
    place("Звернулося", CitizenNumEdit, 2, 4);
    place("ПІБ заявника", DeclarantNameEdit, 3, 0, 3);
    place("Стать", DeclarantSexBox, 3, 4);
    place("Категорія", DeclarantCategoryEdit, 4, 0, 3);
    place("Соціальний статус", SocialStatusEdit, 4, 4);
    place("Базова адреса", AddressEdit, 5, 0, 5);
    place("Повна адреса", FullAddressEdit, 6, 0, 5);
    place("Район", AdminUnitEdit, 7, 0, 3);
    place("Телефон", TelephoneEdit, 7, 4);
    place("Варіант надходження", ObtainTypeEdit, 8, 0, 3);
    place("Додатково", AddInfoEdit, 8, 4);
    place("Додаткова класифікація", AddClassificationEdit, 9, 0, 5);
    // The questions take the full width of all six columns, and the row stretch below gives them
    // the spare height when the window grows.
    grid->addWidget(QuestionsGroupBox, 10, 0, 1, 6);
    grid->setRowStretch(10, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ComplaintBox, 1);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    acCommit->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    acCommit->setProperty("HelpContext", 999);
    FitDateWidth(*this, {RegisterDateEdit});
    for (TLazyEdit* e : {SortOrderEdit, CitizenNumEdit})
        e->setMinimumWidth(ScaleValue(50));
    // Together with columns 3 and 5 above, the three columns of controls now stretch with the same
    // factor while the captions do not.
    grid->setColumnStretch(1, 1);
    resize(ScaleValue(720), ScaleValue(560));
    // The minimum equals the opening size, so the window can grow but not shrink below its layout.
    setMinimumSize(ScaleValue(720), ScaleValue(560));
}

// Sets up the grid before handing it over: the columns must exist before FindExtColumn looks for
// them, and BuildRows comes last, when the grid is complete. The field names must be columns of
// PRERECORDED_QUESTIONS_VIEW, from which BuildQueryText reads the list.
void TPrerecordComplaintEditorForm::buildQuestions()
{
    QuestionsGrid = new TDBExtGrid(QuestionsGroupBox);
    QuestionsGrid->setObjectName(QStringLiteral("QuestionsGrid"));
    // The same key field as in kQuestionRows. EditRow gets the id of the current question through
    // it.
    QuestionsGrid->RecordIdFieldName = QStringLiteral("PRERECORDED_QUESTION_ID");
    QuestionsGrid->DefaultSettingsPath = QStringLiteral("QuestionsGrid");
    QuestionsGrid->DynamicQueryFields = true;
    struct Col {
        const char* field;
        const char* caption;
        const char* hint;
        int width;
        bool visible;
        bool centred;
        int sortPosition;   // 0: the sort manager's own order
    };
    // Field names are plain Latin text, captions and hints are Ukrainian in UTF-8, hence the two
    // different conversions in the loop. The two classification columns start hidden.
    const Col columns[] = {
        {"COMPL_QUESTION_NUM", "№", "Порядковий номер питання", 30, true, true, 0},
        {"QUESTION_CODE", "Код", "Код базового питання", 56, true, true, 1},
        {"COMPL_QUESTION_CONTENT", "Зміст питання", "Зміст порушеного питання", 501, true, false, 2},
        {"ADD_CQ_CLASSIFY_CODE", "Код ДК", "Код за додатковою класифікацією", 60, false, true, 22},
        {"ADD_CQ_CLASSIFY_NAME", "Назва ДК", "Назва за додатковою класифікацією", 200, false, false, 23},
    };
    for (const Col& c : columns) {
        TDBExtGridColumn* column =
            QuestionsGrid->AddColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.caption), QString(), c.width);
        column->Title.Hint = QString::fromUtf8(c.hint);
        column->SetVisible(c.visible);
        if (c.centred)
            column->Alignment = taCenter;
        if (c.sortPosition)
            column->SetMgrSortIndex(c.sortPosition);
    }
    // A code keeps its width however long the codes of the list are.
    FindExtColumn(QuestionsGrid, QStringLiteral("QUESTION_CODE"))->AutoFitColWidth = false;
    FindExtColumn(QuestionsGrid, QStringLiteral("COMPL_QUESTION_CONTENT"))->SetCanBeHide(false);
    BuildRows(QuestionsGrid, QuestionsGroupBox);
}

// Connects each look-up field with two actions: OnSelectData creates the list to choose from,
// OnLookUpDirectory opens the handbook behind it. Where one choice affects other fields,
// OnAfterSelectData does that, and its handlers leave at once when the choice did not change.
void TPrerecordComplaintEditorForm::wireLookUps()
{
    // Makes a handler that opens the handbook window with the given code. The code is captured by
    // value because the handler runs long after this method has returned.
    const auto listHandbook = [this](TWindowCode code) {
        return [this, code](TLookUpEditData* data) {
            TDBFormFilter params(nullptr, false);
            // Without data the key stays unset, so the handbook opens without a record to stand
            // on.
            if (data)
                params.Key = data->Key;
            OpenWindowByCode(code, this, true, &params, nullptr, nullptr, false);
        };
    };
    OfficialEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto officials = std::make_unique<TOfficialsLookUp>(this, Database, edit);
        officials->WhatConsider = 1;
        officials->ExtraCondition = QStringLiteral("PRERECORD=1");
        // Read when the list is opened, so it follows the department that data_ holds at that
        // moment.
        officials->DepartmentId = data_.DEPARTMENT_INFO_ID.Key;
        lookUp = std::move(officials);
    };
    OfficialEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        OpenCategoryItemsHandbook(this, 1, data ? data->Key : Variant(), nullptr);
    };
    // Another official empties the reception.
    OfficialEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        // Choosing the same official again keeps the reception that was already chosen.
        if (!changed)
            return;
        // The receptions offered are those of one official, so a reception left from the former
        // one would join the pre-record to somebody else's schedule.
        data_.RECEPTION_SCHEDULE_ID.Clear(true);
        ReceptionEdit->UpdateText();
    };
    ReceptionEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        // Without an official there is no schedule to list. The handler leaves lookUp empty and
        // sends the focus to the field that has to be filled first.
        if (!data_.CITIZEN_PICKUP_ID.HasValue()) {
            ShowMessageBox(this, Rcsr::_strNoReceptionOfficial, MB_ICONERROR, OfficialEdit);
            return;
        }
        TVariantLookUpData official(1);
        official.Key = data_.CITIZEN_PICKUP_ID.Key;
        official.SetValue(0, Variant(data_.CITIZEN_PICKUP_ID.Text));
        lookUp = std::make_unique<TReceptionsScheduleLookUp>(this, Database, edit, &official);
    };
    // The receptions are kept in the official's card: his handbook opens on him.
    ReceptionEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        OpenCategoryItemsHandbook(this, 1, data_.CITIZEN_PICKUP_ID.Key, nullptr);
    };
    // A new pre-record numbers itself in the reception chosen, unless the clerk typed a number.
    ReceptionEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        // Four conditions stop the numbering: nothing changed, the pre-record already has its key,
        // the setting is off, or the reception is empty.
        if (!changed || data_.HasId() || !CurrentEditorsSettings().PrerecordEditor.CalculateRegNum
            || !data_.RECEPTION_SCHEDULE_ID.HasValue())
            return;
        const QString typed = NumberEdit->text().trimmed();
        // A number is replaced only if the box is empty or still shows the last proposal. After a
        // proposal of 6, another reception recomputes it; if the clerk changed it to 8, the 8
        // stays.
        if (!typed.isEmpty() && typed != proposedNumber_)
            return;
        // ComputeNumber wants this flag for the key handler; here its result is not needed.
        bool handled = false;
        ComputeNumber(handled);
        proposedNumber_ = NumberEdit->text().trimmed();
    };
    DeclarantCategoryEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TDeclarantCategoriesLookUp>(this, Database, edit);
    };
    DeclarantCategoryEdit->OnLookUpDirectory = listHandbook(wcDeclarantCategories);
    // A new pre-record without a status takes the one of its category.
    DeclarantCategoryEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        // Values 2 and 3 of the chosen category carry the key and the name of the social status
        // that goes with it.
        const Variant status = data_.DECLARANT_CATEGORY_ID.GetValue(2);
        // A status the clerk has already chosen is kept, and a category without a status changes
        // nothing.
        if (!changed || data_.HasId() || data_.DECLARANT_SOCIAL_STATUS_ID.HasValue() || status.IsEmptyOrNull())
            return;
        data_.DECLARANT_SOCIAL_STATUS_ID.Key = status;
        data_.DECLARANT_SOCIAL_STATUS_ID.SetValue(0, data_.DECLARANT_CATEGORY_ID.GetValue(3));
        SocialStatusEdit->UpdateText();
    };
    SocialStatusEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TSocialStatusLookUp>(this, Database, edit);
    };
    SocialStatusEdit->OnLookUpDirectory = listHandbook(wcDeclarantSocialStatuses);
    // A base address is offered only from the geonyms the cards may still take.
    AddressEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto addresses = std::make_unique<TAddressesLookUp>(this, Database, edit);
        addresses->UsePopupView = true;
        lookUp = std::move(addresses);
    };
    AddressEdit->OnLookUpDirectory = listHandbook(wcAddressesHB);
    // A base address chosen for a new pre-record begins its full address and gives its unit.
    AddressEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        // For a stored pre-record the base address can be changed without touching the full
        // address that was written down for it.
        if (!changed || !data_.ADDRESS_ID.HasValue() || data_.HasId())
            return;
        // The text ends in a comma and a space with the cursor behind them, so the clerk can go
        // straight on with the rest of the address. What stood in the box before is replaced.
        FullAddressEdit->setText(data_.ADDRESS_ID.Text + QStringLiteral(", "));
        FullAddressEdit->setCursorPosition(int(FullAddressEdit->text().size()));
        data_.ADMIN_UNIT_ID.Key = data_.ADDRESS_ID.AdminUnit.Key;
        data_.ADMIN_UNIT_ID.Text = data_.ADDRESS_ID.AdminUnit.Text;
        AdminUnitEdit->UpdateText();
    };
    AdminUnitEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TAdminUnitsLookUp>(this, Database, edit);
    };
    AdminUnitEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        OpenCategoryItemsHandbook(this, 4, data ? data->Key : Variant(), nullptr);
    };
    ObtainTypeEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto types = std::make_unique<TObtainingTypesLookUp>(this, Database, edit);
        // Limits the list to the same kind that fillDefaults filters by and that
        // CheckPrerecordData tests as bit 1, so a type offered here should not be refused at the
        // end.
        types->ComplaintKinds = 1;
        lookUp = std::move(types);
    };
    ObtainTypeEdit->OnLookUpDirectory = listHandbook(wcObtainingTypes);
    AddClassificationEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TAddComplClassifyLookUp>(this, Database, edit);
    };
    AddClassificationEdit->OnLookUpDirectory = listHandbook(wcAddComplClassify);
}

// Checks a field when the focus is about to leave it, and keeps the focus there if the value is
// wrong. Numbers and the date are written to data_ by the same helpers. CheckPrerecordData repeats
// these checks, because a card can be committed without visiting each field.
void TPrerecordComplaintEditorForm::wireEntry()
{
    const auto integer = [this](TLazyEdit* edit, int* value, TAllowEmpty empty, const TIntegerLimits& limits) {
        return CheckIntegerEdit(this, edit, QStringLiteral("%u"), value, empty, nullptr, limits);
    };
    RegisterDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = CheckDateEdit(this, RegisterDateEdit, &data_.REGISTER_DATE, TAllowEmpty::No, nullptr, TClearTime::No);
    };
    NumberEdit->OnCanSetNextControl = [this, integer](QObject*, bool& canSet) {
        // The limit 0 is exclusive, so 1 is the lowest number accepted and 0 is refused with the
        // given message.
        canSet = integer(NumberEdit, &data_.REGISTER_NUMBER, TAllowEmpty::No,
                         TIntegerLimits{.CheckMin = true, .MinValue = 0, .MinInclusive = false,
                                        .MinMessage = Rcsr::_strWrongPrerecordNumber});
    };
    CitizenNumEdit->OnCanSetNextControl = [this, integer](QObject*, bool& canSet) {
        // The limit 1 is exclusive, so a collective appeal needs at least 2 declarants, the number
        // applyCitizenCount starts with.
        canSet = integer(CitizenNumEdit, &data_.DECLARANT_COUNT, TAllowEmpty::No,
                         TIntegerLimits{.CheckMin = true, .MinValue = 1, .MinInclusive = false,
                                        .MinMessage = Acsr::_strComplaintEM3});
    };
    SortOrderEdit->OnCanSetNextControl = [this, integer](QObject*, bool& canSet) {
        // An empty order is allowed. A zero stands for "no order": fillControls leaves the box
        // empty for it and InsertPrerecord stores NULL.
        canSet = integer(SortOrderEdit, &data_.SORT_ORDER, TAllowEmpty::Yes, {});
    };
    DeclarantNameEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        // A name made of spaces counts as empty.
        canSet = !DeclarantNameEdit->text().trimmed().isEmpty();
        if (!canSet)
            ShowMessageBox(this, Acsr::_strComplaintEM4, MB_ICONERROR, DeclarantNameEdit);
    };
    FullAddressEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        // While the address list is open the focus stays without a message, since the clerk is
        // still choosing. The message is for an empty address with the list closed.
        canSet = !AddressPickList->IsShown() && !FullAddressEdit->text().trimmed().isEmpty();
        if (!canSet && !AddressPickList->IsShown())
            ShowMessageBox(this, Acsr::_strComplaintEM5, MB_ICONERROR, FullAddressEdit);
    };
    for (TLazyEdit* e : {NumberEdit, CitizenNumEdit, SortOrderEdit, DeclarantNameEdit})
        e->installEventFilter(this);
    // The signal activated comes from a choice by the user and not from setCurrentIndex, so
    // fillControls can show a stored collective appeal without its count being reset.
    connect(ComplTypeBox, &QComboBox::activated, this, [this] { applyCitizenCount(); });
}

// Only digits and deleting reach the numbers; Ctrl+Enter in the number computes it; Enter in the
// declarant's name of a new pre-record (Ctrl+Enter in any) offers the earlier declarants of the
// organisation.
bool TPrerecordComplaintEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == DeclarantNameEdit) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        // Both the main Enter key and the one on the keypad count. Without a work query there is
        // nothing to search with, and the key is treated as an ordinary one.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && WorkQuery
            && (ctrl || (CurrentEditorsSettings().PrerecordEditor.DeclAutoCompliteByDef && !data_.HasId()))) {
            // The search gets pointers to the card's own controls and to members of data_, so a
            // declarant found can be put straight into the card.
            TDeclarantSearchCard search;
            search.Owner = this;
            search.Query = WorkQuery;
            search.ScopeField = QStringLiteral("DEPARTMENT_INFO_ID");
            search.ScopeKey = rz::reception::KeyOrNull(data_.DEPARTMENT_INFO_ID.Key);
            search.ErrorCode = RecordErrorCode();
            search.NameEdit = DeclarantNameEdit;
            search.SexBox = DeclarantSexBox;
            search.FullAddressEdit = FullAddressEdit;
            search.TelephoneEdit = TelephoneEdit;
            search.Category = &data_.DECLARANT_CATEGORY_ID;
            search.Status = &data_.DECLARANT_SOCIAL_STATUS_ID;
            search.Address = &data_.ADDRESS_ID;
            search.SetAdminUnit = [this](const Variant& unit, const QString& name) {
                data_.ADMIN_UNIT_ID.Key = unit;
                data_.ADMIN_UNIT_ID.Text = name;
                data_.ADMIN_UNIT_ID.UpdateEditors(nullptr);
            };
            bool handled = false;
            SearchEarlierDeclarants(search, ctrl, handled);
            // True swallows the key; false lets the name box receive it as usual.
            return handled;
        }
        return TDBExtForm::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress
        && (watched == NumberEdit || watched == CitizenNumEdit || watched == SortOrderEdit)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == NumberEdit && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & Qt::ControlModifier)) {
            bool handled = false;
            ComputeNumber(handled);
            // For a pre-record with a key ComputeNumber does nothing and leaves the flag false, so
            // the key goes on to the box.
            return handled;
        }
        // Swallows the key before the box sees it. This covers typing; the value itself is checked
        // when the field is left and again before storing.
        if (TypesNonDigit(key))
            return true;
    }
    return TDBExtForm::eventFilter(watched, event);
}

// Puts the next free number of the chosen reception into the box. The flag handled becomes true
// when a message was shown, so that the key does not act a second time; after a successful count
// it stays as it was.
void TPrerecordComplaintEditorForm::ComputeNumber(bool& handled)
{
    // A stored pre-record keeps the number it was given.
    if (data_.HasId())
        return;
    if (!data_.RECEPTION_SCHEDULE_ID.HasValue()) {
        ShowMessageBox(this, Rcsr::_strNoReceptionDate, MB_ICONERROR, ReceptionEdit);
        handled = true;
        return;
    }
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        q->SetSQLText(kNextNumber);
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(data_.RECEPTION_SCHEDULE_ID.Key));
        q->Open();
        // Goes to the control and not to data_: the number reaches the data when the field is
        // checked, as if it had been typed.
        NumberEdit->setText(q->FieldByName(QStringLiteral("RESULT")).AsString());
        q->Close();
    } catch (const EIBError& error) {
        // Closes the query before the error is shown, so that the shared work query is free for
        // the next statement.
        q->Close();
        ProcessDatabaseError(LocalDataModule, error, RecordErrorCode(), this, {}, true);
        handled = true;
    }
}

// Each default is looked up on its own; one that fails leaves its field as it was.
void TPrerecordComplaintEditorForm::fillDefaults()
{
    // Without the work query the new card simply opens without defaults.
    if (!WorkQuery)
        return;
    const TPrerecordEditorDefaults& defaults = CurrentEditorsSettings().PrerecordEditor;
    TIBQuery* q = WorkQuery->Query();
    // Finds one default by the code kept in the settings. With byUse the statement has a :CLOSED
    // parameter and may run twice; without it there is a :FILTER parameter and a single run. The
    // function take copies the row found and runs while the query is still open.
    const auto lookUp = [&](const QString& sql, const QString& code, bool byUse, const std::function<void()>& take) {
        if (code.trimmed().isEmpty())
            return;
        try {
            // The passes are a named array: a conditional between two initializer lists leaves
            // the loop a range whose arrays died with the full expression.
            static constexpr bool passes[] = {false, true};
            // The first pass looks among the entries in use, the second among those marked
            // DONT_USE. If a code exists solely on a closed entry, the first pass is empty and the
            // second one takes it.
            for (bool closed : std::span<const bool>(passes, byUse ? 2 : 1)) {
                q->Close();
                q->SetSQLText(sql);
                // The code is trimmed and put into upper case here, and the statements do the same
                // to their column, so the case in the settings does not matter.
                q->ParamByName(QStringLiteral("CODE")).SetAsString(code.trimmed().toUpper());
                if (byUse)
                    q->ParamByName(QStringLiteral("CLOSED")).SetAsInteger(closed ? 1 : 0);
                else
                    q->ParamByName(QStringLiteral("FILTER")).SetAsInteger(1);
                q->Open();
                if (!q->IsEmpty()) {
                    take();
                    break;
                }
            }
            q->Close();
        } catch (const EIBError&) {
            // The error is not shown: a default is a convenience, and the clerk can still fill the
            // field by hand.
            q->Close();
        }
    };
    const QString upper = GetUpperFunctionName();
    // FIRST 1 with the descending stop date decides between several units that share one code.
    lookUp(QStringLiteral("SELECT FIRST 1 ID,NAME FROM ADMINISTRATIVE_UNITS_VIEW WHERE DONT_USE=:CLOSED AND ") + upper
               + QStringLiteral("(CODE)=:CODE ORDER BY STOP_DATE DESC"),
           defaults.DefAdminUnitCode, true, [&] {
               data_.ADMIN_UNIT_ID.Key = q->FieldByName(QStringLiteral("ID")).Value();
               data_.ADMIN_UNIT_ID.Text = q->FieldByName(QStringLiteral("NAME")).AsString();
           });
    lookUp(QStringLiteral("SELECT OBTAIN_TYPE_ID,OBTAIN_TYPE_NAME,COMPLAINT_KINDS FROM OBTAINING_TYPES_VIEW WHERE "
                          "UPPER(OBTAIN_TYPE_CODE)=:CODE AND BIN_AND(COMPLAINT_KINDS,:FILTER)>0"),
           defaults.DefObtainTypeCode, false, [&] {
               data_.OBTAIN_TYPE_ID.Key = q->FieldByName(QStringLiteral("OBTAIN_TYPE_ID")).Value();
               // Value 1 is the name, which fillControls chooses for display with SetTextIndex(1).
               // Value 2 is the set of kinds that CheckPrerecordData tests; without it a default
               // type would be refused there.
               data_.OBTAIN_TYPE_ID.SetValue(1, q->FieldByName(QStringLiteral("OBTAIN_TYPE_NAME")).Value());
               data_.OBTAIN_TYPE_ID.SetValue(2, q->FieldByName(QStringLiteral("COMPLAINT_KINDS")).Value());
           });
    // An official given by the caller goes before the one from the settings.
    if (!data_.CITIZEN_PICKUP_ID.HasValue())
        lookUp(QStringLiteral("SELECT FIRST 1 ID,CODE,SHORTNAME,WHAT_CONSIDER FROM CITIZEN_PICKUPS_VIEW WHERE "
                              "DONT_USE=:CLOSED AND ")
                   + upper + QStringLiteral("(CODE)=:CODE ORDER BY STOP_DATE DESC"),
               defaults.DefOfficialCode, true, [&] {
                   data_.CITIZEN_PICKUP_ID.Key = q->FieldByName(QStringLiteral("ID")).Value();
                   data_.CITIZEN_PICKUP_ID.Text = q->FieldByName(QStringLiteral("SHORTNAME")).AsString();
                   data_.CITIZEN_PICKUP_ID.SecondText = q->FieldByName(QStringLiteral("CODE")).AsString();
                   data_.CITIZEN_PICKUP_ID.Number = q->FieldByName(QStringLiteral("WHAT_CONSIDER")).AsInteger();
               });
    // A number is proposed only for a reception that is already known and if the caller has not
    // set one.
    if (defaults.CalculateRegNum && data_.RECEPTION_SCHEDULE_ID.HasValue() && data_.REGISTER_NUMBER == 0) {
        try {
            q->Close();
            q->SetSQLText(kNextNumber);
            q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(data_.RECEPTION_SCHEDULE_ID.Key));
            q->Open();
            // Unlike ComputeNumber this writes to data_, because the controls are filled
            // afterwards. The order in the reception list starts equal to the number.
            data_.REGISTER_NUMBER = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
            data_.SORT_ORDER = data_.REGISTER_NUMBER;
            q->Close();
        } catch (const EIBError&) {
            q->Close();
        }
    }
}

// Copies data_ to the controls and binds the look-ups to its members. A zero date, number or order
// is shown as an empty box, not as a value.
void TPrerecordComplaintEditorForm::fillControls()
{
    // Trunc drops the time of day, so a value with no whole day counts as no date.
    if (Trunc(data_.REGISTER_DATE) != 0)
        RegisterDateEdit->setText(DateToStr(data_.REGISTER_DATE));
    if (data_.REGISTER_NUMBER != 0)
        NumberEdit->setText(QString::number(data_.REGISTER_NUMBER));
    if (data_.SORT_ORDER != 0)
        SortOrderEdit->setText(QString::number(data_.SORT_ORDER));
    ComplTypeBox->setCurrentIndex(data_.COMPLAINT_TYPE);
    CitizenNumEdit->setText(QString::number(data_.DECLARANT_COUNT));
    // This enabled state is also how applyCitizenCount knows which type was set before, so it has
    // to match the type from the start.
    CitizenNumEdit->setEnabled(data_.COMPLAINT_TYPE == 1);
    ComplModeBox->setCurrentIndex(data_.COMPLAINT_MODE);
    // The look-ups work on the members of data_ themselves, which is why later changes in the
    // handlers need no more than an UpdateText or UpdateEditors to appear.
    OfficialEdit->SetData(&data_.CITIZEN_PICKUP_ID);
    ReceptionEdit->SetData(&data_.RECEPTION_SCHEDULE_ID);
    DeclarantCategoryEdit->SetData(&data_.DECLARANT_CATEGORY_ID);
    // The category shows its value 1, while most of the others keep their standard text.
    DeclarantCategoryEdit->SetTextIndex(1);
    SocialStatusEdit->SetData(&data_.DECLARANT_SOCIAL_STATUS_ID);
    AdminUnitEdit->SetData(&data_.ADMIN_UNIT_ID);
    AddressEdit->SetData(&data_.ADDRESS_ID);
    ObtainTypeEdit->SetData(&data_.OBTAIN_TYPE_ID);
    ObtainTypeEdit->SetTextIndex(1);
    AddClassificationEdit->SetData(&data_.ADD_COMPL_CLASSIFY_ID);
    for (TLookUpEdit* e : {OfficialEdit, ReceptionEdit, DeclarantCategoryEdit, SocialStatusEdit, AdminUnitEdit, AddressEdit,
                           ObtainTypeEdit, AddClassificationEdit})
        e->UpdateText();
    DeclarantNameEdit->setText(data_.DECLARANT_NAME);
    {
        // Filling the box is not typing: its signals are held back so that nothing listening to
        // the address reacts while the card opens.
        const QSignalBlocker blocker(FullAddressEdit);
        FullAddressEdit->setText(data_.ADDRESS);
    }
    TelephoneEdit->setText(data_.TELEPHONE);
    AddInfoEdit->setText(data_.ADD_RECEIVE_INFO);
    DeclarantSexBox->setCurrentIndex(data_.DECLARANT_SEX);
}

// A collective appeal counts its declarants (two at least), an individual one counts one; a
// stored count stays while the type does not change.
void TPrerecordComplaintEditorForm::applyCitizenCount()
{
    const bool collective = ComplTypeBox->currentIndex() == 1;
    // The enabled state of the count tells the former type. With 5 collective declarants, choosing
    // "collective" again returns here and keeps the 5; going to individual and back gives 1 and
    // then 2.
    if (CitizenNumEdit->isEnabled() == collective)
        return;
    CitizenNumEdit->setEnabled(collective);
    CitizenNumEdit->setText(collective ? QStringLiteral("2") : QStringLiteral("1"));
}

// A pre-record with its key was stored before the card opened or by the card itself.
std::int32_t TPrerecordComplaintEditorForm::RecordErrorCode() const { return data_.HasId() ? kStoredCode : kNewCode; }

std::int32_t TPrerecordComplaintEditorForm::QuestionWriteErrorCode() const
{
    // Looks at what this card did and not at the key. After the card has inserted a pre-record,
    // RecordErrorCode already reports a stored one, while errors in writing its questions still
    // count as those of a new one.
    return prerecordInserted_ ? kNewCode : kStoredCode;
}

// Counts the other pre-records with this number in the same department and reception. It reads
// REGISTER_NUMBER from data_, so the number box must have been checked before. False means either
// a clash, shown with the number and the reception, or a statement that failed.
bool TPrerecordComplaintEditorForm::checkNumberUnique()
{
    TIBQuery* q = WorkQuery->Query();
    int clashes = 0;
    if (!rz::lookups::RunCardListStatement(this, q, RecordErrorCode(), [&](TIBQuery*) {
        q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS RESULT FROM PRERECORDED_RORADOZURO_VIEW WHERE "
                                     "DEPARTMENT_INFO_ID=:DEPARTMENT AND PRERECORD_ID!=:PRERECORD AND "
                                     "RECEPTION_SCHEDULE_ID=:SCHEDULE AND REGISTER_NUMBER=:NUMBER"));
        q->ParamByName(QStringLiteral("DEPARTMENT")).SetValue(rz::reception::KeyOrNull(data_.DEPARTMENT_INFO_ID.Key));
        // The pre-record's own id is left out, or a stored one would clash with itself.
        q->ParamByName(QStringLiteral("PRERECORD")).SetAsInteger(VarToId(data_.Id));
        q->ParamByName(QStringLiteral("SCHEDULE")).SetAsInteger(VarToId(data_.RECEPTION_SCHEDULE_ID.Key));
        q->ParamByName(QStringLiteral("NUMBER")).SetAsInteger(data_.REGISTER_NUMBER);
        q->Open();
        clashes = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
    }))
        return false;
    if (clashes == 0)
        return true;
    ShowMessageBox(this,
                   Format(Rcsr::_strPrerecordNumberTaken,
                          {Variant(data_.REGISTER_NUMBER), Variant(data_.RECEPTION_SCHEDULE_ID.GetText(0))}),
                   MB_ICONERROR, NumberEdit);
    return false;
}

// Checks the card from top to bottom and copies the typed fields to data_ on the way. It stops at
// the first refusal, with the focus on that field; what was copied before stays in data_. Mode 1
// checks the fields alone, mode 2 also inserts a new pre-record, and other modes further demand a
// question and a successful trial write.
bool TPrerecordComplaintEditorForm::CheckPrerecordData(int mode)
{
    // Shows the message and returns false, so that each check below can be a single return.
    const auto refuse = [this](const QString& message, QWidget* focus) {
        ShowMessageBox(this, message, MB_ICONERROR, focus);
        return false;
    };
    if (!data_.CITIZEN_PICKUP_ID.HasValue())
        return refuse(Rcsr::_strNoReceptionOfficial, OfficialEdit);
    if (!data_.RECEPTION_SCHEDULE_ID.HasValue())
        return refuse(Rcsr::_strNoReceptionDate, ReceptionEdit);
    if (!CheckDateEdit(this, RegisterDateEdit, &data_.REGISTER_DATE, TAllowEmpty::No, nullptr, TClearTime::No))
        return false;
    if (!CheckIntegerEdit(this, NumberEdit, QStringLiteral("%u"), &data_.REGISTER_NUMBER, TAllowEmpty::No, nullptr,
                          TIntegerLimits{.CheckMin = true, .MinValue = 0, .MinInclusive = false,
                                         .MinMessage = Rcsr::_strWrongPrerecordNumber}))
        return false;
    // Comes after the number check, which has just put the typed number into data_, and after the
    // reception is known to be chosen.
    if (!checkNumberUnique())
        return false;
    if (!CheckIntegerEdit(this, SortOrderEdit, QStringLiteral("%u"), &data_.SORT_ORDER, TAllowEmpty::Yes, nullptr))
        return false;
    data_.DECLARANT_NAME = DeclarantNameEdit->text().trimmed();
    if (data_.DECLARANT_NAME.isEmpty())
        return refuse(Acsr::_strComplaintEM4, DeclarantNameEdit);
    data_.DECLARANT_SEX = DeclarantSexBox->currentIndex();
    data_.COMPLAINT_TYPE = ComplTypeBox->currentIndex();
    if (data_.COMPLAINT_TYPE == 1) {
        if (!CheckIntegerEdit(this, CitizenNumEdit, QStringLiteral("%u"), &data_.DECLARANT_COUNT, TAllowEmpty::No, nullptr,
                              TIntegerLimits{.CheckMin = true, .MinValue = 1, .MinInclusive = false,
                                             .MinMessage = Acsr::_strComplaintEM3}))
            return false;
    } else {
        // An individual appeal counts one declarant whatever the disabled box shows.
        data_.DECLARANT_COUNT = 1;
        // Position 2 is the undetermined sex. If the setting asks for it, the clerk must confirm,
        // with "No" as the default button; a collective appeal is not asked.
        if (data_.DECLARANT_SEX == 2 && CurrentEditorsSettings().PrerecordEditor.DeclSexControl
            && ShowMessageBox(this, Acsr::_strComplaintEM23, MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2,
                              DeclarantSexBox)
                   != IDYES)
            return false;
    }
    if (!data_.DECLARANT_CATEGORY_ID.HasValue())
        return refuse(Acsr::_strComplaintEM7, DeclarantCategoryEdit);
    if (!data_.DECLARANT_SOCIAL_STATUS_ID.HasValue())
        return refuse(Acsr::_strComplaintEM22, SocialStatusEdit);
    data_.ADDRESS = FullAddressEdit->text().trimmed();
    if (data_.ADDRESS.isEmpty())
        return refuse(Acsr::_strComplaintEM5, FullAddressEdit);
    data_.TELEPHONE = TelephoneEdit->text().trimmed();
    if (!data_.ADMIN_UNIT_ID.HasValue())
        return refuse(Acsr::_strComplaintEM8, AdminUnitEdit);
    data_.COMPLAINT_MODE = ComplModeBox->currentIndex();
    if (!data_.OBTAIN_TYPE_ID.HasValue())
        return refuse(Acsr::_strDocObtainTypeEM1, ObtainTypeEdit);
    // Bit 1 of the kinds must be set: 3 (binary 11) passes, 2 (binary 10) is refused, and a
    // missing value counts as 0 and is refused too.
    if (!(VarToIntDef(data_.OBTAIN_TYPE_ID.GetValue(2), 0) & 1))
        return refuse(Acsr::_strComplaintEM20, ObtainTypeEdit);
    data_.ADD_RECEIVE_INFO = AddInfoEdit->text().trimmed();
    if (data_.ADD_CLASSIFY_REQ == 2 && !data_.ADD_COMPL_CLASSIFY_ID.HasValue())
        return refuse(Acsr::_strComplaintEM29, AddClassificationEdit);
    // InsertPrerecord calls this method with mode 1. Returning before the insertion below is what
    // keeps the two from calling each other without end.
    if (mode == 1)
        return true;
    // The fields have just been checked, so true skips a second check. For a pre-record with a key
    // this returns at once.
    if (!InsertPrerecord(true))
        return false;
    if (mode == 2)
        return true;
    // At least one question is required. A new pre-record refused here has been inserted and has
    // its key, so the next attempt does not insert it again.
    if (!ListQuery || !ListQuery->Query()->Active() || ListQuery->Query()->IsEmpty())
        return refuse(Acsr::_strComplaintEM9, QuestionsGrid);
    return storeAllowed();
}

// The register writes a changed stored pre-record only once the card has closed. The card tries
// that write first, under a savepoint taken back at once, so that a write the database refuses
// is told while the card still holds what was typed, in the words the register would use.
bool TPrerecordComplaintEditorForm::storeAllowed()
{
    // Without an original id or without changes there is no update to try.
    if (!data_.HasOriginalId() || !data_.IsModified())
        return true;
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        WorkQuery->StartTransaction(kStoreTrial, false);
        try {
            // The statement and its parameters come from shared helpers and not from text written
            // here, so a new field has to be added there.
            q->SetSQLText(PrerecordUpdateText());
            SetPrerecordParams(*q, data_);
            q->ExecSQL();
        } catch (const EIBError&) {
            q->Close();
            // The trial is taken back before the error goes on to the outer handler, so nothing of
            // it is left while the message is on the screen.
            WorkQuery->Rollback(kStoreTrial, false);
            throw;
        }
        // A successful trial is undone as well: it answers whether the update would be accepted,
        // and the lasting write comes later.
        WorkQuery->Rollback(kStoreTrial, false);
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, kStoredCode, this, {}, true);
        return false;
    }
    return true;
}

// Stores a pre-record that has no key yet; with a key it is a successful no-op, so callers need
// not ask first. Callers that have not run the checks pass false, and the fields are then checked
// and copied to data_ here.
bool TPrerecordComplaintEditorForm::InsertPrerecord(bool validated)
{
    if (data_.HasId())
        return true;
    if (!validated && !CheckPrerecordData(1))
        return false;
    const auto params = [this](TIBQuery& q) {
        // Sets parameters by name. The names must match those in the procedure call below letter
        // for letter, odd spellings such as ADDRECIVEINFO included.
        const auto set = [&q](const char* name, const Variant& value) {
            q.ParamByName(QString::fromLatin1(name)).SetValue(value);
        };
        set("DEPARTMENTID", rz::reception::KeyOrNull(data_.DEPARTMENT_INFO_ID.Key));
        set("OFFICIALID", rz::reception::KeyOrNull(data_.CITIZEN_PICKUP_ID.Key));
        set("SCHEDULEID", rz::reception::KeyOrNull(data_.RECEPTION_SCHEDULE_ID.Key));
        set("DATE", Variant::FromDateTime(data_.REGISTER_DATE));
        set("NUMBER", Variant(data_.REGISTER_NUMBER));
        set("NAME", Variant(data_.DECLARANT_NAME));
        set("SEX", Variant(data_.DECLARANT_SEX));
        set("TYPE", Variant(data_.COMPLAINT_TYPE));
        set("DECLARANTCOUNT", Variant(data_.DECLARANT_COUNT));
        set("CATEGORYID", rz::reception::KeyOrNull(data_.DECLARANT_CATEGORY_ID.Key));
        set("SOCIALSTATUSID", rz::reception::KeyOrNull(data_.DECLARANT_SOCIAL_STATUS_ID.Key));
        set("ADDRESSID", rz::reception::KeyOrNull(data_.ADDRESS_ID.Key));
        set("ADDRESS", Variant(data_.ADDRESS));
        set("TELEPHONE", rz::reception::TextOrNull(data_.TELEPHONE));
        set("ADMINUNITID", rz::reception::KeyOrNull(data_.ADMIN_UNIT_ID.Key));
        set("MODE", Variant(data_.COMPLAINT_MODE));
        set("OBTAINTYPEID", rz::reception::KeyOrNull(data_.OBTAIN_TYPE_ID.Key));
        set("ADDRECIVEINFO", rz::reception::TextOrNull(data_.ADD_RECEIVE_INFO));
        set("ADDCOMPLCLASSIFYID", rz::reception::KeyOrNull(data_.ADD_COMPL_CLASSIFY_ID.Key));
        set("NOTE", Variant::Null());
        set("SORTORDER", data_.SORT_ORDER == 0 ? Variant::Null() : Variant(data_.SORT_ORDER));
    };
    // The procedure is read with SELECT because it returns a row, whose PRERECORD_ID column holds
    // the new key.
    if (!InsertRecord(QStringLiteral("SELECT * FROM COMPL$INSPRERECORDERCOMPLAINT(:DEPARTMENTID,:OFFICIALID,:SCHEDULEID,"
                                     ":DATE,:NUMBER,:NAME,:SEX,:TYPE,:DECLARANTCOUNT,:CATEGORYID,:SOCIALSTATUSID,"
                                     ":ADDRESSID,:ADDRESS,:TELEPHONE,:ADMINUNITID,:MODE,:OBTAINTYPEID,:ADDRECIVEINFO,"
                                     ":ADDCOMPLCLASSIFYID,:NOTE,:SORTORDER)"),
                      QStringLiteral("PRERECORD_ID"), params, kNewCode))
        return false;
    // Remembered for QuestionWriteErrorCode, since the key alone no longer shows that the
    // pre-record is new.
    prerecordInserted_ = true;
    return true;
}

// Gives the statement for each kind of query on the questions. The list and the single row use the
// requested fields; the other kinds have a fixed text, so EditRow passes empty fields. The order
// matters for the list alone.
QString TPrerecordComplaintEditorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                      TFilterConditions, TJoins, const QString&)
{
    switch (queryKind.Code()) {
    case kQuestions: {
        // The key goes into the text as a number made by VarToId, not as a parameter, so the list
        // statement can be opened as it stands.
        QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM PRERECORDED_QUESTIONS_VIEW WHERE PRERECORD_ID=")
                       + QString::number(VarToId(data_.Id));
        if (orderBy == TOrderBy::With) {
            // The order set in the grid is used if there is one, otherwise the number of the
            // question.
            const QString order = QuestionsGrid->GetOrderByClause();
            text += order.isEmpty() ? QStringLiteral(" ORDER BY COMPL_QUESTION_NUM") : u' ' + order;
        }
        return text;
    }
    case kQuestionAgain:
        // The parameter has the name of the key field, while the editing and deleting statements
        // below use :ID.
        return QStringLiteral("SELECT ") + fields
               + QStringLiteral(" FROM PRERECORDED_QUESTIONS_VIEW WHERE PRERECORDED_QUESTION_ID=:PRERECORDED_QUESTION_ID");
    case kQuestionToEdit:
        // The left joins keep a question that has no classification. The global parameter is
        // joined by its name alone, so its value comes with the question's row and is NULL when
        // the parameter does not exist; EditRow tests for that.
        return QStringLiteral("SELECT C.*,Q.CODE AS QUESTION_CODE,Q.NAME AS QUESTION_CONTENT,AC.NAME AS "
                              "ADD_CQ_CLASSIFY_NAME,PR1.PARAM_INT_VALUE AS ADD_CLASSIFY_REQ FROM PRERECORDED_QUESTIONS C "
                              "LEFT JOIN QUESTIONS_VIEW Q ON Q.ID=C.QUESTION_ID LEFT JOIN ADD_CQ_CLASSIFY_VIEW AC ON "
                              "AC.ADD_CQ_CLASSIFY_ID=C.ADD_CQ_CLASSIFY_ID LEFT JOIN SYS_GLOBAL_PARAMS PR1 ON "
                              "PR1.GLOBAL_PARAM_NAME='ADDCQCLASSIFYREQ' WHERE C.PRERECORDED_QUESTION_ID=:ID");
    case kQuestionUpdate:
        return QStringLiteral("UPDATE PRERECORDED_QUESTIONS SET QUESTION_ID=:QUESTIONID,COMPL_QUESTION_CONTENT=:CONTENT,"
                              "ADD_CQ_CLASSIFY_ID=:ADDCLASSIFYID,ERRANDS=:ERRANDS WHERE PRERECORDED_QUESTION_ID=:ID");
    case kQuestionDelete:
        return QStringLiteral("DELETE FROM PRERECORDED_QUESTIONS WHERE PRERECORDED_QUESTION_ID=:ID");
    default:
        // An unknown kind gives an empty text.
        return QString();
    }
}

// The card opened from the register on one of its questions stands on it once.
Variant TPrerecordComplaintEditorForm::RowToShow(const Variant& key)
{
    if (data_.FirstQuestionId == 0)
        return key;
    const Variant first(data_.FirstQuestionId);
    // Cleared before it is returned, so later openings of the list go back to the key they were
    // asked for.
    data_.FirstQuestionId = 0;
    QuestionsGrid->setFocus();
    return first;
}

void TPrerecordComplaintEditorForm::LoadCardSettings(TBaseRegistryController& s)
{
    // The size of the address list belongs to the window sizes and is restored only when these are
    // kept.
    if (!(GetSaveFlags() & sfSize))
        return;
    std::int32_t value = 0;
    // A missing, zero or negative value leaves the number of rows the list already has.
    if (s.ValueExists(kPopupRows) && s.ReadIntegerDef(kPopupRows, value, 7) && value > 0)
        AddressPickList->Rows = value;
    // Widths are stored without the screen's scale and scaled on reading. If the scale were 1.5, a
    // list 600 wide would be stored as 400 and open 400 wide on a screen with scale 1.
    if (s.ValueExists(kPopupWidth) && s.ReadIntegerDef(kPopupWidth, value, 0) && value > 0)
        AddressPickList->Width = ScaleValue(value);
}

void TPrerecordComplaintEditorForm::SaveCardSettings(std::uint8_t flags, TBaseRegistryController& s)
{
    if (!(flags & sfSize))
        return;
    s.WriteInteger(kPopupRows, AddressPickList->Rows);
    // A width of 0 means that none was set for the list; the width of the address box is stored in
    // its place.
    s.WriteInteger(kPopupWidth, UnscaleValue(AddressPickList->Width > 0 ? AddressPickList->Width : FullAddressEdit->width()));
}

// A question is added or edited only for a stored pre-record: it is checked and, when new,
// stored first.
bool TPrerecordComplaintEditorForm::RowsReady(TDBActionClass actionClass)
{
    // Adding and editing are recognised by the class of the action. Other actions, deletion among
    // them, go on without checking the card's fields.
    const bool writes = actionClass == TDBActionClass(typeid(TDBFAddRecord))
                        || actionClass == TDBActionClass(typeid(TDBFEditRecord));
    // Mode 2 stores the pre-record but does not ask for a question yet, as the first one is just
    // about to be added.
    return !writes || CheckPrerecordData(2);
}

bool TPrerecordComplaintEditorForm::CheckCard(int mode) { return CheckPrerecordData(mode); }

// The record's state flag: a pre-record whose questions were written is changed for the
// register, even when none of its own fields is.
void TPrerecordComplaintEditorForm::RowsChanged()
{
    data_.PrerecordFlag = 1;
    data_.Changed = true;
}

// The question's card runs under the savepoint: kept when it was accepted with a change, else
// everything it wrote (its executives too) is undone.
void TPrerecordComplaintEditorForm::EditRow(bool add)
{
    TPrerecordQuestionData question;
    // Gives the question's card access to the pre-record it belongs to.
    question.Prerecord = &data_;
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        if (!add) {
            Variant id;
            QuestionsGrid->GetRecordId(id);
            // With no current row there is nothing to edit.
            if (id.IsEmptyOrNull())
                return;
            q->SetSQLText(BuildQueryText({}, TOrderBy::Without, TQueryKind::FromCode(kQuestionToEdit),
                                         TFilterConditions::Without, TJoins::OfVisibleColumns, {}));
            q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(id));
            q->Open();
            question.Id = Variant(VarToId(id));
            question.QUESTION_ID.Key = q->FieldByName(QStringLiteral("QUESTION_ID")).Value();
            question.QUESTION_ID.SetValue(0, q->FieldByName(QStringLiteral("QUESTION_CODE")).Value());
            question.QUESTION_ID.SetValue(1, q->FieldByName(QStringLiteral("QUESTION_CONTENT")).Value());
            question.COMPL_QUESTION_CONTENT = q->FieldByName(QStringLiteral("COMPL_QUESTION_CONTENT")).AsString();
            question.ADD_CQ_CLASSIFY_ID.Key = q->FieldByName(QStringLiteral("ADD_CQ_CLASSIFY_ID")).Value();
            question.ADD_CQ_CLASSIFY_ID.SetValue(0, q->FieldByName(QStringLiteral("ADD_CQ_CLASSIFY_NAME")).Value());
            question.ERRANDS = q->FieldByName(QStringLiteral("ERRANDS")).AsString();
            // NULL means the parameter is not set; the question then keeps its initial value.
            if (!q->FieldByName(QStringLiteral("ADD_CLASSIFY_REQ")).IsNull())
                question.ADD_CLASSIFY_REQ = q->FieldByName(QStringLiteral("ADD_CLASSIFY_REQ")).AsInteger();
            q->Close();
            // Must follow the last loaded field, because IsModified is asked below whether the
            // user changed something against this state.
            question.SaveOriginal();
        } else {
            // A new question has no row that could bring the global parameter along, so it is read
            // by itself.
            q->SetSQLText(QStringLiteral("SELECT PARAM_INT_VALUE AS ADD_CLASSIFY_REQ FROM SYS_GLOBAL_PARAMS WHERE "
                                         "GLOBAL_PARAM_NAME='ADDCQCLASSIFYREQ'"));
            q->Open();
            if (!q->IsEmpty() && !q->FieldByName(QStringLiteral("ADD_CLASSIFY_REQ")).IsNull())
                question.ADD_CLASSIFY_REQ = q->FieldByName(QStringLiteral("ADD_CLASSIFY_REQ")).AsInteger();
            q->Close();
        }
        // Set after the reading is finished and before the card opens, so that it covers what the
        // card writes.
        WorkQuery->SetSavepoint(SavepointName);
    } catch (const EIBError& error) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, error, QuestionWriteErrorCode(), this, {}, true);
        return;
    }
    const int result = ShowPrerecordCQEditor(question, this, Database, Transaction);
    // Acceptance alone is not enough: there must be a change, and the question must have a key,
    // because the statement below updates by that key.
    if (result != 1 || !question.IsModified() || !question.HasId()) {
        WorkQuery->DropSavepoint();
        return;
    }
    // A new question is also written by an update: by this point it has its key, so no insertion
    // is needed here.
    const bool written = WorkQuery->WriteUnderSavepoint(
        [&] {
            q->Close();
            q->SetSQLText(BuildQueryText({}, TOrderBy::Without, TQueryKind::FromCode(kQuestionUpdate),
                                         TFilterConditions::Without, TJoins::OfVisibleColumns, {}));
            q->ParamByName(QStringLiteral("QUESTIONID")).SetValue(rz::reception::KeyOrNull(question.QUESTION_ID.Key));
            q->ParamByName(QStringLiteral("CONTENT")).SetAsString(question.COMPL_QUESTION_CONTENT);
            q->ParamByName(QStringLiteral("ADDCLASSIFYID")).SetValue(rz::reception::KeyOrNull(question.ADD_CQ_CLASSIFY_ID.Key));
            q->ParamByName(QStringLiteral("ERRANDS")).SetValue(rz::reception::TextOrNull(question.ERRANDS));
            q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(question.Id));
            q->ExecSQL();
        },
        [this](const EIBError& error) {
            ProcessDatabaseError(LocalDataModule, error, QuestionWriteErrorCode(), this, {}, true);
        });
    // After a failed write the pre-record is not marked as changed and the list is not read again.
    if (!written)
        return;
    RowsChanged();
    // Reads the list again for this question's key and passes on whether the question is new.
    RefreshRecords(question.Id, this, add);
}

bool TPrerecordComplaintEditorForm::CloseQuery()
{
    // A pre-record in state 2 or higher may be looked at but not closed with acceptance, whatever
    // way the result 1 was reached. Closing with another result goes through the usual checks.
    if (ExecResult == 1 && data_.PRERECORD_STATE >= 2)
        return false;
    return TPrerecordListCard::CloseQuery();
}
