/*
 * Edits one mailing-list addressee directly in the caller's item. A table of five row shapes
 * drives the building of the controls, and each built row keeps pointers to its controls and to
 * its text and date fields in the item, so that showing, refreshing and storing are loops over the
 * same rows. The constructor builds the window, fills it from the item and then opens or empties
 * the rows by their boxes. While the dialog is open, ticking a box refills its row. On acceptance
 * takeOver checks the name, asks about duplicates and then stores and checks the rows one by one.
 */
#include "documents/outgoing/card/ListservItemEditorForm.h"

#include "documents/outgoing/card/FreeTextEntry.h"

#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EnglishEntry.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Puts the plain texts under one resource group; the questions in kRows name the same group
// themselves, because the macro is undefined before them.
#define RS(text) ResourceString("ListservItemEditor", text)
const ResourceString _strSendGroup = RS("Дані про відправку");
const ResourceString _strCorrespondent = RS("Кореспондент");
const ResourceString _strAddInfo = RS("Додаткова інформація");
const ResourceString _strSendingTypes = RS("Варіанти відправлення");
const ResourceString _strDocSendListItemAdd = RS("Додавання елемента списку розсилання");
const ResourceString _strDocSendListItemEdit = RS("Редагування елемента списку розсилання");
const ResourceString _strDocSendListItemView = RS("Перегляд елемента списку розсилання");
const ResourceString _strDocSendListItemEM1 = RS("Не визначено кореспондента.");
const ResourceString _strDocSendListItemEM2 = RS("Не зазначений жодний з варіантів відправлення документа.");
const ResourceString _strDocSendListItemEM7 =
    RS("Кореспондент з назвою «%s» вже існує в списку розсилання.\r\nВи дійсно бажаєте внести ці дані?");
const ResourceString _strDocSendListItemEM9 =
    RS("Фактична дата відправки не може бути раніш за дату реєстрації документа.");
const ResourceString _strEMailAddressError = RS("Невірна електронна адреса.");
#undef RS

constexpr int kCorrespondentsKind = 6;

// The rows in the order they are shown and checked, with their texts.
struct TRowShape {
    // A distinct power of two in SENDING_TYPES, so that any combination of ways fits one number:
    // mail 1 and fax 4 are stored as 5.
    std::int32_t bit;
    const char* box;
    const char* caption;
    const char* text;
    // The greatest length of the text entry, in characters.
    int limit;
    const char* textHint;
    const char* date;
    const char* dateHint;
    const char* time;
    const char* timeHint;
    // Asked on acceptance when the row is ticked but its text is empty; any answer but Yes keeps
    // the dialog open.
    ResourceString emptyQuestion;
};
// The position in this table is a key: buildWindow pairs it with the texts and dates arrays and
// with the named control pointers, and takeOver reads kRows[i] beside SendingRows[i]. The bits run
// 1, 4, 2, 8, 16 here, so a row is never found by its bit's rank. Moving a row means moving its
// partners in all these places.
const TRowShape kRows[5] = {
    {1, "ByMailBox", "Поштою", "MailAddressEdit", 80, "Поштова адреса кореспондента", "MailDateEdit",
     "Дата фактичної відправки поштою", "MailTimeEdit", "Час фактичної відправки поштою",
     ResourceString("ListservItemEditor",
                    "Не зазначена поштова адреса кореспондента. Ви дійсно бажаєте зберегти ці дані?")},
    {4, "ByFaxBox", "Факсом", "FaxNumberEdit", 40, "Номер факса кореспондента", "FaxDateEdit",
     "Дата фактичної відправки факсом", "FaxTimeEdit", "Час фактичної відправки факсом",
     ResourceString("ListservItemEditor", "Не зазначений номер факсу кореспондента. Ви дійсно бажаєте зберегти ці дані?")},
    {2, "ByEMailBox", "По E-Mail", "EMailAddressEdit", 60, "Електронна адреса кореспондента", "EMailDateEdit",
     "Дата фактичної відправки електронною поштою", "EMailTimeEdit", "Час фактичної відправки електронною поштою",
     ResourceString("ListservItemEditor",
                    "Не зазначена електронна адреса кореспондента. Ви дійсно бажаєте зберегти ці дані?")},
    {8, "ByCourierBox", "Нарочним", "CourierNameEdit", 80, "Інформація про кур’єра", "CourierDateEdit",
     "Дата фактичної відправки нарочним", "CourierTimeEdit", "Час фактичної відправки нарочним",
     ResourceString("ListservItemEditor", "Не зазначена інформація про кур’єра. Ви дійсно бажаєте зберегти ці дані?")},
    {16, "ByOtherBox", "Інший", "OtherNameEdit", 100, "Інформація про інший спосіб відправлення", "OtherDateEdit",
     "Дата фактичної відправки в інший спосіб", "OtherTimeEdit", "Час фактичної відправки в інший спосіб",
     ResourceString("ListservItemEditor",
                    "Не вказано дані про інший спосіб відправлення документа. Ви дійсно бажаєте зберегти ці дані?")},
};

TLazyEdit* sendEdit(QWidget* parent, const char* name, const char* hint, int limit)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // The hints are Cyrillic and have to be decoded as UTF-8; the object names are plain Latin.
    edit->setToolTip(QString::fromUtf8(hint));
    // A limit of 0 leaves the entry's own maximum length in force, as the time entries do.
    if (limit > 0)
        edit->setMaxLength(limit);
    return edit;
}

} // namespace

bool IsMailingListEMail(const QString& address)
{
    if (address.contains(QLatin1Char(' ')))
        return false;
    // For "a@b" the position is 1 and the size 3, so 1 < 2 passes; "a@" gives 1 < 1 and fails,
    // "@b" fails on position 0, and an address without "@" fails on -1.
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    return at > 0 && at < address.size() - 1;
}

TListservItemEditorForm::TListservItemEditorForm(TDocSendItemData& data, TIBTransaction* transaction,
                                                 TIBDatabase* database, QWidget* owner)
    : TDocumentItemEditorForm(data, transaction, database, owner), data_(data)
{
    setObjectName(QStringLiteral("ListservItemEditorForm"));
    changeQuestionIcon = MB_ICONQUESTION;
    // Has to come first: the control pointers and SendingRows used below are null until it has
    // run.
    buildWindow();
    const auto& settings = GetApplicationSettings();
    for (const TSendingRow& row : SendingRows) {
        if (settings.DateMaskedEdit)
            row.DateEdit->SetEditMask(DateEditMask);
        if (settings.TimeMaskedEdit)
            row.TimeEdit->SetEditMask(TimeEditMask);
    }
    // The missing id is tested first, so a new item gets the adding title even when it is read
    // only.
    setWindowTitle(!data_.HasId()     ? _strDocSendListItemAdd
                   : data_.ReadOnly ? _strDocSendListItemView
                                    : _strDocSendListItemEdit);
    // Without a data module or its database there is no query, and isDuplicate then answers no
    // instead of failing.
    if (LocalDataModule && LocalDataModule->Database()) {
        duplicateQuery_ = LocalDataModule->AddQuery(false, true, 0);
        // The text is set once because the document and item ids in it are fixed for the dialog's
        // life; only the NAME parameter changes between runs.
        duplicateQuery_->Query()->SetSQLText(DuplicateCountText());
    }
    if (data_.ByHandbook) {
        // Lifts the limit of 100 characters set in buildWindow, which stays in force for a freely
        // typed name.
        CorrespondentEdit->setMaxLength(32767);
        CorrespondentEdit->SetDataNeeded(true);
        CorrespondentEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
            lookUp = std::make_unique<TCorrespondentsLookUp>(this, Database, edit);
        };
    } else {
        // A name typed freely; the handbook is reached by double click or Ctrl+Enter only.
        CorrespondentEdit->SetButtonWidth(0);
        CorrespondentEdit->SetDefaultText(QString());
        CorrespondentEdit->installEventFilter(this);
    }
    const bool readOnly = data_.ReadOnly;
    offerCommit(!readOnly);
    CorrespondentEdit->setReadOnly(readOnly);
    CorrespondentEdit->SetButtonEnabled(!readOnly);
    AddInfoEdit->setReadOnly(readOnly);
    for (const TSendingRow& row : SendingRows) {
        for (TLazyEdit* e : {row.TextEdit, row.DateEdit, row.TimeEdit})
            e->setReadOnly(readOnly);
        row.Box->SetReadOnly(readOnly);
    }
    // The order matters. The entries start enabled, so after showData a ticked row already agrees
    // with its box and UpdateSendingRows leaves its stored values alone, while an unticked row is
    // emptied and disabled. Called the other way round, every row would be disabled before its box
    // was ticked.
    showData();
    UpdateSendingRows();
}

void TListservItemEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    GroupBox = new TLazyGroupBox(this);
    GroupBox->setTitle(_strSendGroup);
    GroupBox->setObjectName(QStringLiteral("GroupBox"));
    auto* grid = new QGridLayout(GroupBox);
    CorrespondentEdit = new TLookUpEdit(GroupBox);
    CorrespondentEdit->setObjectName(QStringLiteral("CorrespondentEdit"));
    CorrespondentEdit->setToolTip(_strCorrespondent);
    CorrespondentEdit->SetDefaultText(QStringLiteral("%"));
    CorrespondentEdit->SetTextIndex(1);
    CorrespondentEdit->setMaxLength(100);
    AddInfoEdit = sendEdit(GroupBox, "AddInfoEdit", "Додаткова інформація про відправку", 60);
    const auto label = [](const ResourceString& text, QWidget* buddy, QWidget* parent) {
        return BuddyLabel(parent, text, buddy);
    };
    grid->addWidget(label(_strCorrespondent, CorrespondentEdit, GroupBox), 0, 0);
    grid->addWidget(CorrespondentEdit, 1, 0);
    grid->addWidget(label(_strAddInfo, AddInfoEdit, GroupBox), 2, 0);
    grid->addWidget(AddInfoEdit, 3, 0);
    SendingTypesBox = new QGroupBox(_strSendingTypes, GroupBox);
    SendingTypesBox->setObjectName(QStringLiteral("SendingTypesBox"));
    auto* rows = new QGridLayout(SendingTypesBox);
    // These pointers lead into the caller's item, in the order of kRows; the item has to outlive
    // the form, which reads and writes through them.
    QString* texts[5] = {&data_.MAIL_ADDRESS, &data_.FAX_NUMBER, &data_.EMAIL_ADDRESS, &data_.COURIER_NAME,
                         &data_.OTHER_MAILING_TYPE};
    TDateTime* dates[5] = {&data_.MAIL_DATE, &data_.FAX_DATE, &data_.EMAIL_DATE, &data_.COURIER_DATE,
                           &data_.OTHER_MAILING_DATE};
    QWidget* previous = AddInfoEdit;
    // At least 75 scaled units, or more when the font needs it: the sample has 11 characters
    // against the 10 a date may take, which leaves a little room.
    const int dateWidth = std::max(ScaleValue(75), fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")));
    for (int i = 0; i < 5; ++i) {
        const TRowShape& shape = kRows[i];
        TSendingRow& row = SendingRows[std::size_t(i)];
        row.Bit = shape.bit;
        row.Box = new TLazyCheckBox(SendingTypesBox);
        row.Box->setObjectName(QString::fromLatin1(shape.box));
        row.Box->setText(QString::fromUtf8(shape.caption));
        row.TextEdit = sendEdit(SendingTypesBox, shape.text, shape.textHint, shape.limit);
        row.DateEdit = sendEdit(SendingTypesBox, shape.date, shape.dateHint, 10);
        row.TimeEdit = sendEdit(SendingTypesBox, shape.time, shape.timeHint, 0);
        row.Text = texts[i];
        row.Date = dates[i];
        for (TLazyEdit* e : {row.DateEdit, row.TimeEdit}) {
            e->setAlignment(Qt::AlignCenter);
            e->setFixedWidth(dateWidth);
        }
        rows->addWidget(row.Box, i, 0);
        rows->addWidget(row.TextEdit, i, 1);
        rows->addWidget(row.DateEdit, i, 2);
        rows->addWidget(row.TimeEdit, i, 3);
        // Carries the tab order along each row and on to the next one: additional information,
        // mail box, its text, date and time, then the fax box and so on.
        for (QWidget* w : {static_cast<QWidget*>(row.Box), static_cast<QWidget*>(row.TextEdit),
                           static_cast<QWidget*>(row.DateEdit), static_cast<QWidget*>(row.TimeEdit)}) {
            setTabOrder(previous, w);
            previous = w;
        }
        // Qt emits clicked for the user's action but not for setChecked, so showData can tick the
        // boxes without setting off a refill of the rows.
        connect(row.Box, &QCheckBox::clicked, this, [this] { UpdateSendingRows(); });
        // A read-only entry lets the focus go unchecked. The date and the time entry work on the
        // same TDateTime, hence the flags asking each check not to clear the other's half.
        row.DateEdit->OnCanSetNextControl = [this, i](QObject*, bool& canSet) {
            const TSendingRow& r = SendingRows[std::size_t(i)];
            canSet = r.DateEdit->isReadOnly()
                     || CheckDateEdit(this, r.DateEdit, r.Date, TAllowEmpty::Yes, nullptr, TClearTime::No);
        };
        row.TimeEdit->OnCanSetNextControl = [this, i](QObject*, bool& canSet) {
            const TSendingRow& r = SendingRows[std::size_t(i)];
            canSet = r.TimeEdit->isReadOnly()
                     || CheckTimeEdit(this, r.TimeEdit, r.Date, TAllowEmpty::Yes, nullptr, TClearDate::No);
        };
    }
    rows->setColumnStretch(1, 1);
    grid->addWidget(SendingTypesBox, 4, 0);
    setTabOrder(CorrespondentEdit, AddInfoEdit);
    // Second names for the controls already held in the rows, picked by position; they follow the
    // order of kRows and own nothing.
    ByMailBox = SendingRows[0].Box;
    MailAddressEdit = SendingRows[0].TextEdit;
    MailDateEdit = SendingRows[0].DateEdit;
    MailTimeEdit = SendingRows[0].TimeEdit;
    ByFaxBox = SendingRows[1].Box;
    FaxNumberEdit = SendingRows[1].TextEdit;
    FaxDateEdit = SendingRows[1].DateEdit;
    FaxTimeEdit = SendingRows[1].TimeEdit;
    ByEMailBox = SendingRows[2].Box;
    EMailAddressEdit = SendingRows[2].TextEdit;
    EMailDateEdit = SendingRows[2].DateEdit;
    EMailTimeEdit = SendingRows[2].TimeEdit;
    ByCourierBox = SendingRows[3].Box;
    CourierNameEdit = SendingRows[3].TextEdit;
    CourierDateEdit = SendingRows[3].DateEdit;
    CourierTimeEdit = SendingRows[3].TimeEdit;
    ByOtherBox = SendingRows[4].Box;
    OtherNameEdit = SendingRows[4].TextEdit;
    OtherDateEdit = SendingRows[4].DateEdit;
    OtherTimeEdit = SendingRows[4].TimeEdit;
    rz::forms::TypeInEnglishWhileFocused(EMailAddressEdit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox);
    addButtons(layout);
    setFixedSize(ScaleValue(581), ScaleValue(335));

    CorrespondentEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = CorrespondentEditCanSetNextControl();
    };
    // The handbook is offered once its window is registered.
    if (IsWindowRegistered(wcCategoryItems))
        CorrespondentEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
            // Opens at the key of the data passed in, or at the item's current addressee when none
            // is passed.
            OpenCategoryItemsHandbook(this, kCorrespondentsKind, data ? data->Key : data_.HIGHER_ORGANIZATION_ID.Key);
        };
}

// Answers no when the item has no document. When it answers yes, a time of midnight is shown as a
// time instead of being left blank.
bool TListservItemEditorForm::keepsTimes() const
{
    return data_.Document && data_.Document->RegJournalParams.UseOnLineAccounting();
}

QString TListservItemEditorForm::DuplicateCountText() const
{
    // A missing document or item id becomes 0. For document 12 and item 7 the text asks for
    // OUTGOING_DOC_ID=12 AND MAILING_LIST_ID!=7, so an edited item is not counted as its own
    // duplicate.
    const int document = data_.Document ? VarToId(data_.Document->Id) : 0;
    const int own = data_.HasId() ? VarToId(data_.Id) : 0;
    // The ids go in as integers, while the name, being user text, stays a parameter. When the
    // upper-case function has no name, only the brackets remain around the column and the
    // statement is still valid.
    return QStringLiteral("SELECT COUNT(*) AS RESULT FROM OUTGOING_MAILING_LIST_VIEW WHERE OUTGOING_DOC_ID=")
           + QString::number(document) + QStringLiteral(" AND MAILING_LIST_ID!=") + QString::number(own)
           + QStringLiteral(" AND ") + GetUpperFunctionName() + QStringLiteral("(CORRESPONDENT_NAME)=:NAME");
}

void TListservItemEditorForm::showData()
{
    CorrespondentEdit->SetData(&data_.HIGHER_ORGANIZATION_ID);
    // A freely typed name has no key and is kept as value 1 of the look-up data, so it is put into
    // the entry separately.
    if (!data_.HIGHER_ORGANIZATION_ID.HasValue() && !data_.ByHandbook)
        CorrespondentEdit->setText(VarToStr(data_.HIGHER_ORGANIZATION_ID.GetValue(1)));
    AddInfoEdit->setText(data_.ADD_SEND_INFO);
    const bool times = keepsTimes();
    for (const TSendingRow& row : SendingRows) {
        row.Box->setChecked((data_.SENDING_TYPES & row.Bit) != 0);
        row.TextEdit->setText(*row.Text);
        // The whole part of a TDateTime is the day and the fraction the time of day: 45000.5 fills
        // both entries, 45000 only the date unless the journal keeps times, and 0 leaves the date
        // blank.
        if (Trunc(*row.Date) != 0)
            row.DateEdit->setText(DateToStr(*row.Date));
        if (Frac(*row.Date) != 0 || times)
            row.TimeEdit->setText(TimeToStr(*row.Date));
    }
}

void TListservItemEditorForm::UpdateSendingRows()
{
    const TDateTime registered = data_.Document ? data_.Document->OUTGOING_DOC_DATE : 0;
    const bool times = Frac(registered) != 0 || keepsTimes();
    const TVariantLookUpData& addressee = data_.HIGHER_ORGANIZATION_ID;
    for (const TSendingRow& row : SendingRows) {
        const bool ticked = row.Box->isChecked();
        // The enabled state of the text entry remembers the box's previous state. Equal values
        // mean the row has not changed, so ticking one box does not overwrite what was typed in
        // the others.
        if (ticked == row.TextEdit->isEnabled())
            continue;
        // Cleared in both directions: a row unticked and ticked again starts from the defaults
        // below, not from its earlier text. Only the entries change here; the item's fields follow
        // in takeOver.
        for (TLazyEdit* e : {row.TextEdit, row.DateEdit, row.TimeEdit}) {
            e->clear();
            e->setEnabled(ticked);
        }
        if (!ticked)
            continue;
        // Only an addressee with a key offers an address: value 2 for the mail row and value 3 for
        // the e-mail row. The other three texts start empty.
        if (addressee.HasValue() && row.Bit == 1)
            row.TextEdit->setText(VarToStr(addressee.GetValue(2)));
        if (addressee.HasValue() && row.Bit == 2)
            row.TextEdit->setText(VarToStr(addressee.GetValue(3)));
        if (Trunc(registered) != 0)
            row.DateEdit->setText(DateToStr(registered));
        // The time has to accompany the date when the registration has one: for a document
        // registered at 45000.5 a bare date of 45000 would count as earlier, and takeOver refuses
        // such a date.
        if (times)
            row.TimeEdit->setText(TimeToStr(registered));
    }
}

bool TListservItemEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops a handled event here, before the entry itself sees it; everything else
    // goes on to the base form.
    if (watched == CorrespondentEdit
        && HandleFreeTextLookUpEvent(this, CorrespondentEdit, event, [this](const QString& text) { RunCorrespondentLookUp(text); }))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}

void TListservItemEditorForm::RunCorrespondentLookUp(const QString& searchText)
{
    // The event filter is installed for a read-only item too, so the look-up has to be refused
    // here.
    if (data_.ReadOnly)
        return;
    rz::documents::RunFreeTextLookUp(CorrespondentEdit, data_.HIGHER_ORGANIZATION_ID, searchText,
                                     [this](const TLookUpRequest& request) {
                                         TCorrespondentsLookUp lookUp(this, Database, request);
                                         return lookUp.Execute(false);
                                     });
    // Set whether or not a choice was made, so that leaving a still empty entry right after the
    // look-up brings no message; the leave check clears it.
    LookUpDone = true;
}

bool TListservItemEditorForm::CorrespondentEditCanSetNextControl()
{
    return rz::documents::FreeTextEntryFilled(this, CorrespondentEdit, data_.HIGHER_ORGANIZATION_ID, data_.ByHandbook,
                                              LookUpDone, _strDocSendListItemEM1);
}

bool TListservItemEditorForm::isDuplicate()
{
    if (!duplicateQuery_)
        return false;
    TIBQuery* q = duplicateQuery_->Query();
    // Value 1 holds the name for a handbook record and for a free name alike; takeOver has to
    // store a typed name there before calling this.
    const QString name = VarToStr(data_.HIGHER_ORGANIZATION_ID.GetValue(1));
    // The column compares without regard to case already; the name is upper-cased only for the
    // upper-case function.
    const bool upper = !GetUpperFunctionName().isEmpty();
    // Closed before the parameter is set, so that each call runs the count afresh with the current
    // name.
    q->Close();
    q->ParamByName(QStringLiteral("NAME")).SetValue(Variant(upper ? name.toUpper() : name));
    q->Open();
    const int count = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
    q->Close();
    return count >= 1;
}

bool TListservItemEditorForm::takeOver()
{
    TVariantLookUpData& addressee = data_.HIGHER_ORGANIZATION_ID;
    const QString name = CorrespondentEdit->text().trimmed();
    // A name of blanks counts as empty. With the handbook, text alone is not enough: the addressee
    // must also have a key.
    if (name.isEmpty() || (data_.ByHandbook && !addressee.HasValue())) {
        ShowMessageBox(this, _strDocSendListItemEM1, MB_OK | MB_ICONERROR, CorrespondentEdit);
        return false;
    }
    if (!addressee.HasValue())
        addressee.SetValue(1, Variant(name));
    try {
        // The question comes only for a duplicate, with No as the default button; any answer but
        // Yes returns to the dialog before the sending fields are touched.
        if (isDuplicate()
            && ShowMessageBox(this, Format(_strDocSendListItemEM7, {addressee.GetValue(1)}),
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, CorrespondentEdit) != IDYES)
            return false;
    } catch (const EIBError& e) {
        // An exception skips the closing at the end of isDuplicate, so the query is closed here
        // before the error is shown.
        duplicateQuery_->Query()->Close();
        ProcessDatabaseError(LocalDataModule, e, 0, this, {}, true);
        return false;
    }
    data_.ADD_SEND_INFO = AddInfoEdit->text().trimmed();
    // Rebuilt from 0 on each attempt: after a refused one, the bit of a box unticked since must
    // not survive. The fields are stored while the checks still run, and a later refusal does not
    // put the old values back.
    data_.SENDING_TYPES = 0;
    const TDateTime registered = data_.Document ? data_.Document->OUTGOING_DOC_DATE : 0;
    for (std::size_t i = 0; i < SendingRows.size(); ++i) {
        const TSendingRow& row = SendingRows[i];
        *row.Text = row.TextEdit->text().trimmed();
        // UpdateSendingRows has emptied this row's entries, so its text is stored empty; the date
        // field is not touched by that and is reset here.
        if (!row.Box->isChecked()) {
            *row.Date = 0;
            continue;
        }
        data_.SENDING_TYPES |= row.Bit;
        // An empty address is let through to the question below, which allows it on a Yes.
        if (row.Bit == 2 && !row.Text->isEmpty() && !IsMailingListEMail(*row.Text)) {
            ShowMessageBox(this, _strEMailAddressError, MB_OK | MB_ICONERROR, row.TextEdit);
            return false;
        }
        if (row.Text->isEmpty()
            && ShowMessageBox(this, kRows[i].emptyQuestion, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, row.TextEdit)
                   != IDYES)
            return false;
        // The date is checked first, and the time only once the date has passed; both go into the
        // same field, which the comparison below then reads as a whole.
        if (!CheckDateEdit(this, row.DateEdit, row.Date, TAllowEmpty::Yes, nullptr, TClearTime::No)
            || !CheckTimeEdit(this, row.TimeEdit, row.Date, TAllowEmpty::Yes, nullptr, TClearDate::No))
            return false;
        // A value of 0 means no date was given and is accepted. The comparison includes the time:
        // with a registration at 45000.5, a sending at 45000.25 is refused and one at 45000.5
        // accepted. Without a document the bound is 0.
        if (*row.Date != 0 && *row.Date < registered) {
            ShowMessageBox(this, _strDocSendListItemEM9, MB_OK | MB_ICONERROR, row.DateEdit);
            return false;
        }
    }
    // Tested after the loop, when all the ticked bits have been gathered; the focus goes to the
    // first row's box.
    if (data_.SENDING_TYPES == 0) {
        ShowMessageBox(this, _strDocSendListItemEM2, MB_OK | MB_ICONERROR, ByMailBox);
        return false;
    }
    for (const TSendingRow& row : SendingRows) {
        // This pass covers the unticked rows as well and checks against a copy, so the dates
        // stored above stay as they are.
        TDateTime value = *row.Date;
        if (!CheckDateEdit(this, row.DateEdit, &value, TAllowEmpty::Yes, nullptr, TClearTime::No)
            || !CheckTimeEdit(this, row.TimeEdit, &value, TAllowEmpty::Yes, nullptr, TClearDate::No))
            return false;
    }
    return true;
}

void RegisterListservItemEditor()
{
    RegisterItemEditor<TListservItemEditorForm>(ShowListservItemEditor);
}
