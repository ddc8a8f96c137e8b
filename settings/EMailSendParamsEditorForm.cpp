/*
 * Lets the user name a sender and a receiver, type a subject and content, and hands back resolved
 * addresses. AskEMailSendParams creates the form, presets it and runs it; closing with result 1
 * goes through CloseQuery, where checkAndResolve fills the address and name strings the opener
 * then reads. The index of ReceiverTypeBox steers the rest: which lookup the receiver edit offers,
 * which kind FindEMail asks for and what the settings keep. ReceiverTypeBoxChange empties the
 * receiver, so code that sets a type must set the key and name after it.
 */
#include "settings/EMailSendParamsEditorForm.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Mailservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/forms/DialogActions.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "filters/CategoryItemsHandbook.h"
#include "lookups/CategoryLookUps.h"
#include "platform/IBError.h"
#include "platform/ResourceString.h"
#include "settings/Msr.h"
#include "shell/Cardclosing.h"
#include "shell/ApplicationSettings.h"

#include <QAction>
#include <QPointer>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const ResourceString _strCaption{"EMailSendParamsEditorForm", "Відправка повідомлення на електронну пошту"};
const ResourceString _strGroup{"EMailSendParamsEditorForm", "Параметри повідомлення"};
const ResourceString _strSender{"EMailSendParamsEditorForm", "Відправник"};
const ResourceString _strSenderHint{"EMailSendParamsEditorForm", "Відправник повідомлення"};
const ResourceString _strReceiver{"EMailSendParamsEditorForm", "Одержувач"};
const ResourceString _strReceiverTypeHint{"EMailSendParamsEditorForm", "Тип одержувача"};
// The lines stand in the order of TReceiverType, because the box index is compared with that enum.
// A translation must keep four lines in the same order.
const ResourceString _strReceiverTypes{"EMailSendParamsEditorForm", "Кореспондент\nВиконавець\nПосадова особа\nДовільна адреса"};
const ResourceString _strReceiverHint{"EMailSendParamsEditorForm", "Одержувач повідомлення"};
const ResourceString _strSubject{"EMailSendParamsEditorForm", "Тема"};
const ResourceString _strSubjectHint{"EMailSendParamsEditorForm", "Тема повідомлення"};
const ResourceString _strContent{"EMailSendParamsEditorForm", "Зміст"};
const ResourceString _strContentHint{"EMailSendParamsEditorForm", "Зміст повідомлення"};
const ResourceString _strSendCaption{"EMailSendParamsEditorForm", "Відіслати"};
const ResourceString _strSendHint{"EMailSendParamsEditorForm", "Відіслати повідомлення"};

// LoadSettings and SaveSettings share these value names; after a rename, values stored under the
// old name are no longer read.
const QString kReceiverType = QStringLiteral("ReceiverType");
const QString kReceiverId = QStringLiteral("ReceiverId");
const QString kReceiverName = QStringLiteral("ReceiverName");

} // namespace

TEMailSendParamsEditorForm::TEMailSendParamsEditorForm(QWidget* owner, TIBDatabase* database)
    : TDBExtForm(owner, true, database, nullptr, -1, true, nullptr),
      FSenderData(std::make_unique<TVariantLookUpData>(1)),
      FReceiverData(std::make_unique<TVariantLookUpData>(1))
{
    setWindowTitle(_strCaption);
    // The dialog keeps its size between openings, so it is one whose size is restored.
    SetBorderStyle(bsSizeable);
    auto* group = new QGroupBox(_strGroup, this);
    auto* form = new QFormLayout(group);

    SenderEdit = new TLookUpEdit(group);
    SenderEdit->setObjectName(QStringLiteral("SenderEdit"));
    SenderEdit->setToolTip(_strSenderHint);
    SenderEdit->SetDefaultText(QStringLiteral("%"));
    SenderEdit->SetData(FSenderData.get());
    form->addRow(_strSender, SenderEdit);

    ReceiverTypeBox = new TLazyComboBox(group, TComboStyle::DropDownList);
    ReceiverTypeBox->setObjectName(QStringLiteral("ReceiverTypeBox"));
    ReceiverTypeBox->setToolTip(_strReceiverTypeHint);
    ReceiverTypeBox->addItems(_strReceiverTypes.toString().split(u'\n'));
    form->addRow(_strReceiver, ReceiverTypeBox);

    ReceiverEdit = new TLookUpEdit(group);
    ReceiverEdit->setObjectName(QStringLiteral("ReceiverEdit"));
    ReceiverEdit->setToolTip(_strReceiverHint);
    ReceiverEdit->SetData(FReceiverData.get());
    form->addRow(QString(), ReceiverEdit);

    SubjectEdit = new TLazyEdit(group);
    SubjectEdit->setObjectName(QStringLiteral("SubjectEdit"));
    SubjectEdit->setToolTip(_strSubjectHint);
    form->addRow(_strSubject, SubjectEdit);

    ContentMemo = new TLazyMemo(group);
    ContentMemo->setObjectName(QStringLiteral("ContentMemo"));
    ContentMemo->setToolTip(_strContentHint);
    ContentMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    form->addRow(_strContent, ContentMemo);

    acSend = CreateDialogAction(this, "acSend", _strSendCaption, _strSendHint, {});
    acCancel = CreateDialogAction(this, "acCancel", rz::forms::_strCancelCaption, rz::forms::_strCancelHint,
                                  QKeySequence(Qt::Key_Escape));
    CloseWithResults(this, acSend, acCancel);
    acSaveSettings = new TDBFSaveSettings(this);
    acResetSettings = new TDBFResetSettings(this);
    addActions({acSaveSettings, acResetSettings});
    SupportedActions.Add(TDBActionGroup::Settings);
    ExportButton = new QPushButton(this);
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    BindActionButton(ExportButton, acSend);
    BindActionButton(CancelButton, acCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ExportButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    LocalDataModule->CreateQueries(1, false, true, 0);
    FEMailInfoQuery = LocalDataModule->GetQuery(0);
    FEMailInfoQuery->Query()->SetSQLText(QStringLiteral("SELECT * FROM COMPL$GETEMAILINFO(:TYPE,:ID)"));

    connect(ReceiverTypeBox, &QComboBox::currentIndexChanged, this, [this] { ReceiverTypeBoxChange(); });
    // The box chose its first item when the items were added, before the signal was connected, so
    // the receiver edit is set up for that type by hand. The connection waits until here because
    // the handler needs ReceiverEdit to exist.
    ReceiverTypeBoxChange();
}

// The data objects are members and go right after this body, while the edits are child widgets
// that the QWidget base destructor deletes later. Without the detaching they would hold dangling
// pointers in between.
TEMailSendParamsEditorForm::~TEMailSendParamsEditorForm()
{
    // The edits must not outlive the data they show.
    SenderEdit->SetData(nullptr);
    ReceiverEdit->SetData(nullptr);
}

// Switches the receiver edit between a plain text field for typed addresses and a lookup into the
// handbook of the chosen type, then empties the receiver, since a key of one handbook means
// nothing in another.
void TEMailSendParamsEditorForm::ReceiverTypeBoxChange()
{
    const int type = ReceiverTypeBox->currentIndex();
    if (type == rtAnyAddress) {
        ReceiverEdit->SetButtonWidth(0);
        ReceiverEdit->SetDefaultText(QString());
        ReceiverEdit->OnSelectData = nullptr;
        ReceiverEdit->OnLookUpDirectory = nullptr;
    } else {
        ReceiverEdit->SetButtonWidth(ScaleValue(15));
        ReceiverEdit->SetDefaultText(QStringLiteral("%"));
        // The type is read when the lookup is asked for, not when the handler is set, so one
        // handler serves the three handbook types.
        ReceiverEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
            switch (ReceiverTypeBox->currentIndex()) {
            case rtCorrespondent: lookUp = std::make_unique<TCorrespondentsLookUp>(this, Database, edit); break;
            case rtExecutive: lookUp = std::make_unique<TExecutivesLookUp>(this, Database, edit); break;
            case rtOfficial: {
                auto officials = std::make_unique<TOfficialsLookUp>(this, Database, edit);
                officials->SetUseShortName(false);
                lookUp = std::move(officials);
                break;
            }
            default: break;
            }
        };
        // The handbook stands on the receiver shown; nothing is taken back from it.
        ReceiverEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
            const int type = ReceiverTypeBox->currentIndex();
            // Correspondents open category 6, executives 2 and officials 1. These are handbook
            // numbers, not the kinds FindEMail takes.
            OpenCategoryItemsHandbook(this, type == rtCorrespondent ? 6 : type == rtExecutive ? 2 : 1,
                                      data ? data->Key : Variant());
        };
    }
    // This runs on every call, even when the type stays the same, so a caller that wants to keep a
    // receiver must set it afterwards.
    FReceiverData->Clear(true);
    ReceiverEdit->UpdateText();
}

QString TEMailSendParamsEditorForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("EMailSendParamsEditor"), !forSaving);
}

void TEMailSendParamsEditorForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    // Done after the base call, so that these three bits end up clear whatever it put into
    // SaveFlags; the other bits stay as they were.
    SaveFlags &= std::uint8_t(~(0x01 | 0x04 | 0x20));
}

// Restores the type first and the receiver second, because applying the type clears the receiver.
// With no path or no store the form keeps its defaults.
void TEMailSendParamsEditorForm::LoadSettings(TBaseRegistryController* store)
{
    TDBExtForm::LoadSettings(store);
    const QString path = GetSettingsPath(false);
    // Declared outside the call so that a store handed over through it lives as long as s is used.
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = path.isEmpty() ? nullptr : SettingsStoreAt(store, path, false, own);
    if (!s)
        return;
    std::int32_t type = 0;
    s->ReadIntegerDef(kReceiverType, type, 0);
    // A missing value reads as 0, the correspondent; a stored index outside the list, such as 4
    // with four items, leaves the present choice alone.
    if (type >= 0 && type < ReceiverTypeBox->count()) {
        // The signal is held back so that the change handler runs once, through the direct call
        // below, whether or not the index really changed.
        const QSignalBlocker blocker(ReceiverTypeBox);
        ReceiverTypeBox->setCurrentIndex(type);
    }
    ReceiverTypeBoxChange();
    if (s->ValueExists(kReceiverId))
        FReceiverData->Key = Variant(s->ReadInteger(kReceiverId));
    if (s->ValueExists(kReceiverName)) {
        const QString name = s->ReadString(kReceiverName);
        FReceiverData->SetValue(0, Variant(name));
        // A typed address has no record behind it, so it goes straight into the edit; for the
        // handbook types the edit shows the name from its data.
        if (ReceiverTypeBox->currentIndex() == rtAnyAddress)
            ReceiverEdit->setText(name);
        else
            ReceiverEdit->UpdateText();
    }
}

// Mirrors LoadSettings. Values equal to the default or empty are deleted rather than written, so
// nothing stale is read back next time. Flags of zero write nothing here.
void TEMailSendParamsEditorForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    TDBExtForm::SaveSettings(flags, store);
    const QString path = GetSettingsPath(true);
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = !flags || path.isEmpty() ? nullptr : SettingsStoreAt(store, path, true, own);
    if (!s)
        return;
    const int type = ReceiverTypeBox->currentIndex();
    // Type 0 needs no entry, as LoadSettings falls back to 0 when the value is absent.
    if (type == 0)
        s->DeleteValue(kReceiverType);
    else
        s->WriteInteger(kReceiverType, type);
    if (FReceiverData->HasValue())
        s->WriteInteger(kReceiverId, FReceiverData->Key.ToInt());
    else
        s->DeleteValue(kReceiverId);
    // For a typed address the edit's own text is kept, otherwise the name held in the receiver
    // data. Both travel under ReceiverName, and the stored type tells LoadSettings how to show it.
    QString name;
    if (type == rtAnyAddress)
        name = ReceiverEdit->text().trimmed();
    else if (!FReceiverData->GetValue(0).IsEmptyOrNull())
        name = FReceiverData->GetValue(0).ToString();
    if (name.isEmpty())
        s->DeleteValue(kReceiverName);
    else
        s->WriteString(kReceiverName, name);
}

// The key is set before the database is asked, so the sender counts as chosen even when no name is
// found. The address found here is dropped; checkAndResolve looks it up again.
void TEMailSendParamsEditorForm::SetSender(const Variant& key)
{
    FSenderData->Key = key;
    QString email, name;
    try {
        if (FindEMail(1, key, email, name) && !name.isEmpty())
            FSenderData->SetValue(0, Variant(name));
    } catch (const EIBError&) {
        // The name is only shown: the check on sending reads the database again.
    }
    SenderEdit->UpdateText();
}

void TEMailSendParamsEditorForm::SetReceiver(TReceiverType type, const Variant& key, const QString& name)
{
    {
        const QSignalBlocker blocker(ReceiverTypeBox);
        ReceiverTypeBox->setCurrentIndex(type);
    }
    // Needed before the key and name are set, since it clears both; the blocked signal would not
    // have called it.
    ReceiverTypeBoxChange();
    FReceiverData->Key = key;
    FReceiverData->SetValue(0, Variant(name));
    ReceiverEdit->UpdateText();
}

// Runs the shared query for one person and closes it again, so it can be called repeatedly with
// other parameters. The outputs are written only when an address is found; on false they keep
// their former contents. Database errors pass to the caller: SetSender swallows them, CloseQuery
// reports them.
bool TEMailSendParamsEditorForm::FindEMail(std::int32_t kind, const Variant& id, QString& email, QString& name)
{
    TIBQuery* query = FEMailInfoQuery->Query();
    query->ParamByName(QStringLiteral("TYPE")).SetAsInteger(kind);
    query->ParamByName(QStringLiteral("ID")).SetValue(id);
    query->Open();
    const Variant found = query->FieldByName(QStringLiteral("EMAIL")).Value();
    // No row, a null address and an empty string all count as having no address. A missing full
    // name does not: it gives true with an empty name.
    const bool hasAddress = !query->IsEmpty() && !found.IsEmptyOrNull() && !found.ToString().isEmpty();
    if (hasAddress) {
        const Variant fullName = query->FieldByName(QStringLiteral("FULLNAME")).Value();
        name = fullName.IsEmptyOrNull() ? QString() : fullName.ToString();
        email = found.ToString();
    }
    query->Close();
    // Ends the transaction the reading used, so that it does not stay open while the user goes on
    // with the dialog.
    TIBTransaction* transaction = LocalDataModule->GetTransaction();
    if (transaction->Active())
        transaction->Commit();
    return hasAddress;
}

// Checks sender, receiver and subject in that order and stops at the first refusal, putting the
// focus on the edit concerned. The addresses and names are stored in the form's fields along the
// way, so they are complete only when this returns true.
bool TEMailSendParamsEditorForm::checkAndResolve()
{
    const auto refuse = [this](const QString& text, QWidget* focus) {
        ShowMessageBox(this, text, MB_OK | MB_ICONERROR, focus);
        return false;
    };
    if (!FSenderData->HasValue())
        return refuse(Msr::_strSendDlgEM1, SenderEdit);
    if (!FindEMail(1, FSenderData->Key, FSenderEMail, FSenderName))
        return refuse(Msr::_strNoSenderEMail, SenderEdit);
    const int type = ReceiverTypeBox->currentIndex();
    if (type == rtAnyAddress) {
        // An earlier attempt may have resolved a handbook name and then been stopped at the
        // subject question; clearing it keeps that name from being paired with a typed address.
        FReceiverName.clear();
        FReceiverEMail = ReceiverEdit->text().trimmed();
        if (FReceiverEMail.isEmpty())
            return refuse(Msr::_strNoReceiverEMail, ReceiverEdit);
        // Checked as a list, so several addresses may be typed in the one field.
        if (!IsValidEMail(FReceiverEMail, TEMailCheck::List))
            return refuse(Msr::_strSendDlgEM3, ReceiverEdit);
    } else {
        if (!FReceiverData->HasValue())
            return refuse(Msr::_strSendDlgEM2, ReceiverEdit);
        // Kind 1 is the sender, so receiver types are shifted by two: correspondent 0 becomes 2,
        // executive 1 becomes 3, official 2 becomes 4. A new handbook type must fit this shift.
        if (!FindEMail(type + 2, FReceiverData->Key, FReceiverEMail, FReceiverName))
            return refuse(Msr::_strNoReceiverEMail, ReceiverEdit);
    }
    // A blank subject, spaces included, is allowed but must be confirmed. No is the default
    // button, and any answer but Yes keeps the dialog open.
    if (SubjectEdit->text().trimmed().isEmpty()
        && ShowMessageBox(this, Msr::_strSendDlgEM4, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, ReceiverEdit) != IDYES)
        return false;
    return true;
}

// Result 1 means the user chose to send; any other result is treated as cancelling and normalised
// to 2.
bool TEMailSendParamsEditorForm::CloseQuery()
{
    if (ExecResult != 1) {
        ExecResult = 2;
        // The message the user typed is lost only when he says so.
        return ConfirmDiscardTyped(this);
    }
    // Set back to cancelled until the checks pass, so a refusal or a database error does not leave
    // an accepted result on a form that stays open.
    ExecResult = 2;
    try {
        if (!checkAndResolve())
            return false;
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, 0, this, {}, true);
        return false;
    }
    ExecResult = 1;
    return true;
}

// The reference parameters are written only after acceptance, so a cancelled dialog leaves the
// caller's values untouched, and a reopening after a reset starts from the same subject and text.
bool AskEMailSendParams(QWidget* listWindow, TMailServerParams& server, QString& senderOrganization,
                        QString& senderAddress, QString& receiverName, QString& receiverAddresses, QString& subject,
                        QString& text)
{
    // The cast gives null when the opener is not a TDBExtForm; the dialog is then created without
    // a database.
    auto* list = qobject_cast<TDBExtForm*>(listWindow);
    QPointer<TEMailSendParamsEditorForm> form;
    std::int32_t result = 0;
    // A reset of the dialog's state closes it; it opens again at once with its defaults.
    do {
        form = CreateDBExtForm<TEMailSendParamsEditorForm>(listWindow, list ? list->Database : nullptr);
        form->SetSender(Variant(1));
        form->SubjectEdit->setText(subject);
        form->ContentMemo->setPlainText(text);
        result = form->Execute();
    } while (form && form->ClosedByReset);
    // The pointer is guarded because the form may be destroyed while it runs; its fields can be
    // read only if it still exists.
    if (result != 1 || !form)
        return false;
    server = GetApplicationSettings().SMTPParams;
    senderOrganization = form->FSenderName;
    senderAddress = form->FSenderEMail;
    receiverName = form->FReceiverName;
    receiverAddresses = form->FReceiverEMail;
    subject = form->SubjectEdit->text();
    text = form->ContentMemo->toPlainText();
    return true;
}
