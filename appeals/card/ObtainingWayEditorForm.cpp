#include "appeals/card/ObtainingWayEditorForm.h"

#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Appealrecords.h"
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
#include <QToolButton>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("ObtainingWayEditor", text)
const ResourceString _strBox = RS("Надходження");
const ResourceString _strDate = RS("Дата");
const ResourceString _strDateHint = RS("Дата документа кореспондента");
const ResourceString _strNumber = RS("Номер");
const ResourceString _strNumberHint = RS("Номер документа кореспондента");
const ResourceString _strOrganization = RS("Кореспондент");
const ResourceString _strOrganizationHint = RS("Кореспондент, від якого надійшов документ");
const ResourceString _strAddress = RS("Адреса кореспондента");
const ResourceString _strAddInfo = RS("Додаткова інформація");
const ResourceString _strAddInfoHint = RS("Додаткова інформація про документ кореспондента");
const ResourceString _strDirectly = RS("Безпосереднє надходження");
const ResourceString _strDirectlyHint =
    RS("Ознака безпосереднього надходження звернення від визначеного кореспондента");
const ResourceString _strObtainingWayAdd = RS("Додавання даних про надходження");
const ResourceString _strObtainingWayView = RS("Перегляд даних про надходження");
const ResourceString _strObtainingWayEdit = RS("Редагування даних про надходження");
const ResourceString _strObtainingWayEM1 = RS("Не вказано номер документа.");
const ResourceString _strObtainingWayEM2 = RS("Не вказана організація, з якої надійшло звернення.");
const ResourceString _strObtainingWayEM3 = RS("Звернення безпосереднє може надійти лише з однієї організації.");
const ResourceString _strObtainingWayEM4 =
    RS("Не зазначена адреса кореспондента. Ви дійсно бажаєте зберегти ці дані?");
const ResourceString _strIncomingDocEM5 = RS("Не визначено кореспондента.");
#undef RS

constexpr int kHelpContext = 51;

TLazyEdit* lazyEdit(QWidget* parent, const char* name, const ResourceString& hint, int maxLength)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

TObtainingWayEditorForm::TObtainingWayEditorForm(TObtainingWayData& data, TIBTransaction* transaction,
                                                 TIBDatabase* database, QWidget* owner)
    : TDocumentItemEditorForm(data, transaction, database, owner), data_(data)
{
    setObjectName(QStringLiteral("ObtainingWayEditorForm"));
    HelpContext = kHelpContext;
    const Variant flag = data_.CORR_ID.GetValue(5);
    handbookOnly_ = !flag.IsEmptyOrNull() && flag.ToInt() != 0;
    buildWindow();

    const bool readOnly = data_.ReadOnly && data_.HasId();
    if (!data_.HasId()) {
        setWindowTitle(_strObtainingWayAdd);
    } else if (readOnly) {
        setWindowTitle(_strObtainingWayView);
        for (TLazyEdit* edit : {DateEdit, NumberEdit, static_cast<TLazyEdit*>(OrganizationEdit), AddressEdit, AddInfoEdit})
            edit->setReadOnly(true);
        OrganizationEdit->SetButtonEnabled(false);
        DirectlyFromBox->SetReadOnly(true);
    } else {
        setWindowTitle(_strObtainingWayEdit);
    }
    offerCommit(!data_.ReadOnly);

    if (freeTextMode()) {
        OrganizationEdit->SetDataNeeded(false);
        OrganizationEdit->SetButtonWidth(0);
        OrganizationEdit->SetDefaultText(QString());
        OrganizationEdit->OnSelectData = nullptr;
        OrganizationEdit->OnAfterSelectData = nullptr;
        OrganizationEdit->SetEditorEnabled(true);
        OrganizationEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
            canSet = OrganizationEditCanSetNextControl();
        };
        OrganizationEdit->installEventFilter(this);
    }
    if (GetApplicationSettings().DateMaskedEdit)
        DateEdit->SetEditMask(DateEditMask);

    if (LocalDataModule && LocalDataModule->Database()) {
        directQuery_ = LocalDataModule->AddQuery(false, true, 0);
        directQuery_->Query()->SetSQLText(DirectWayCountText());
    }
    showData();
}

void TObtainingWayEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    ObtainWayBox = new QGroupBox(_strBox, this);
    ObtainWayBox->setObjectName(QStringLiteral("ObtainWayBox"));
    auto* grid = new QGridLayout(ObtainWayBox);

    DateEdit = lazyEdit(ObtainWayBox, "DateEdit", _strDateHint, 0);
    DateEdit->SetAlignment(taCenter);
    FitDateWidth(*this, {DateEdit});
    NumberEdit = lazyEdit(ObtainWayBox, "NumberEdit", _strNumberHint, 30);
    OrganizationEdit = new TLookUpEdit(ObtainWayBox);
    OrganizationEdit->setObjectName(QStringLiteral("OrganizationEdit"));
    OrganizationEdit->setToolTip(_strOrganizationHint);
    OrganizationEdit->SetTextIndex(1);
    OrganizationEdit->SetDefaultText(QStringLiteral("%"));
    OrganizationEdit->SetDataNeeded(true);
    AddressEdit = lazyEdit(ObtainWayBox, "AddressEdit", _strAddress, 80);
    AddInfoEdit = lazyEdit(ObtainWayBox, "AddInfoEdit", _strAddInfoHint, 100);
    DirectlyFromBox = new TLazyCheckBox(ObtainWayBox);
    DirectlyFromBox->setObjectName(QStringLiteral("DirectlyFromBox"));
    DirectlyFromBox->setText(_strDirectly);
    DirectlyFromBox->setToolTip(_strDirectlyHint);

    const auto label = [this](const ResourceString& text, QWidget* buddy) {
        return BuddyLabel(ObtainWayBox, text, buddy);
    };
    grid->addWidget(label(_strDate, DateEdit), 0, 0);
    grid->addWidget(DateEdit, 1, 0);
    grid->addWidget(label(_strNumber, NumberEdit), 0, 1);
    grid->addWidget(NumberEdit, 1, 1);
    grid->addWidget(label(_strOrganization, OrganizationEdit), 2, 0, 1, 2);
    grid->addWidget(OrganizationEdit, 3, 0, 1, 2);
    grid->addWidget(label(_strAddress, AddressEdit), 4, 0, 1, 2);
    grid->addWidget(AddressEdit, 5, 0, 1, 2);
    grid->addWidget(label(_strAddInfo, AddInfoEdit), 6, 0, 1, 2);
    grid->addWidget(AddInfoEdit, 7, 0, 1, 2);
    grid->addWidget(DirectlyFromBox, 8, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    ChainTabOrder({DateEdit, NumberEdit, OrganizationEdit, AddressEdit, AddInfoEdit, DirectlyFromBox});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ObtainWayBox);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    resize(ScaleValue(420), ScaleValue(290));

    DateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = DateEditCanSetNextControl(); };
    NumberEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = NumberEditCanSetNextControl(); };
    OrganizationEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TCorrespondentsLookUp>(this, Database, edit);
    };
    OrganizationEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        if (!changed)
            return;
        const Variant address = data_.CORR_ID.GetValue(2);
        AddressEdit->setText(address.IsEmptyOrNull() ? QString() : address.ToString());
    };
    OrganizationEdit->OnLookUpDirectory = [this](TLookUpEditData*) { openCorrespondents(); };
}

bool TObtainingWayEditorForm::storedIncomingDoc() const
{
    return data_.INCOMING_DOC_ID != 0;
}

bool TObtainingWayEditorForm::freeTextMode() const
{
    return storedIncomingDoc() && !handbookOnly_;
}

// The owner condition is never left out: a way without a stored owner counts no other way,
// where the count over all documents would refuse the direct flag for no reason.
QString TObtainingWayEditorForm::DirectWayCountText() const
{
    QString owner;
    if (data_.COMPLAINT_ID != 0)
        owner = QStringLiteral("COMPLAINT_ID=") + QString::number(data_.COMPLAINT_ID) + QStringLiteral(" AND");
    else if (data_.INCOMING_DOC_ID != 0)
        owner = QStringLiteral("INCOMING_DOC_ID=") + QString::number(data_.INCOMING_DOC_ID) + QStringLiteral(" AND");
    if (owner.isEmpty())
        return QString();
    const qint64 own = data_.HasId() ? data_.Id.ToInt64() : 0;
    return QStringLiteral("SELECT COUNT(*) AS RESULT FROM OBTAINING_WAYS_VIEW WHERE\n") + owner
           + QStringLiteral("\nOBTAIN_WAY_ID!=") + QString::number(own) + QStringLiteral(" AND IS_PRINTED=1");
}

void TObtainingWayEditorForm::showData()
{
    if (Trunc(data_.CORR_DOC_DATE) != 0)
        DateEdit->setText(DateToStr(data_.CORR_DOC_DATE));
    NumberEdit->setText(data_.CORR_DOC_NUM);
    OrganizationEdit->SetData(&data_.CORR_ID);
    if (!handbookOnly_ && !data_.CORR_ID.HasValue()) {
        const Variant name = data_.CORR_ID.GetValue(1);
        OrganizationEdit->setText(name.IsEmptyOrNull() ? QString() : name.ToString());
    }
    AddressEdit->setText(data_.CORR_ADDRESS);
    AddInfoEdit->setText(data_.ADD_OBTAIN_INFO);
    DirectlyFromBox->setChecked(data_.DIRECTLY != 0);
}

void TObtainingWayEditorForm::openCorrespondents()
{
    OpenCategoryItemsHandbook(this, 6, data_.CORR_ID.Key);
}

bool TObtainingWayEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == OrganizationEdit
        && HandleFreeTextLookUpEvent(this, OrganizationEdit, event, [this](const QString& text) { RunFreeTextLookUp(text); }))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}

void TObtainingWayEditorForm::RunFreeTextLookUp(const QString& searchText)
{
    if (data_.ReadOnly)
        return;
    TLookUpRequest request;
    request.DataNeeded = false;
    request.Data = &data_.CORR_ID;
    request.TextIndex = 0;
    request.SearchText = searchText;
    const Variant before = data_.CORR_ID.Key;
    const QString text = OrganizationEdit->text();
    {
        TCorrespondentsLookUp lookUp(this, Database, request);
        if (!lookUp.Execute(false)) {
            OrganizationEdit->setText(text);
        } else {
            const Variant after = data_.CORR_ID.Key;
            const bool same = before.IsEmptyOrNull() ? after.IsEmptyOrNull()
                                                     : !after.IsEmptyOrNull() && before.ToInt64() == after.ToInt64();
            if (!same) {
                const Variant address = data_.CORR_ID.GetValue(2);
                AddressEdit->setText(address.IsEmptyOrNull() ? QString() : address.ToString());
            }
        }
    }
    correspondentLookedUp_ = true;
}

bool TObtainingWayEditorForm::DateEditCanSetNextControl()
{
    return CheckDateEdit(this, DateEdit, &data_.CORR_DOC_DATE, storedIncomingDoc() ? TAllowEmpty::Yes : TAllowEmpty::No,
                         nullptr, TClearTime::Yes);
}

bool TObtainingWayEditorForm::NumberEditCanSetNextControl()
{
    if (storedIncomingDoc() || !NumberEdit->text().trimmed().isEmpty())
        return true;
    ShowMessageBox(this, _strObtainingWayEM1, MB_OK | MB_ICONERROR, NumberEdit);
    return false;
}

bool TObtainingWayEditorForm::OrganizationEditCanSetNextControl()
{
    const bool filled = !OrganizationEdit->text().trimmed().isEmpty();
    if (!filled && !correspondentLookedUp_)
        ShowMessageBox(this, _strIncomingDocEM5, MB_OK | MB_ICONERROR, OrganizationEdit);
    correspondentLookedUp_ = false;
    return filled;
}

int TObtainingWayEditorForm::otherDirectWays()
{
    if (!directQuery_ || directQuery_->Query()->SQL().join(QString()).trimmed().isEmpty())
        return 0;
    TIBQuery* q = directQuery_->Query();
    q->Close();
    q->Open();
    const int count = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("RESULT")).AsInteger();
    q->Close();
    return count;
}

bool TObtainingWayEditorForm::takeOver()
{
    if (!DateEditCanSetNextControl())
        return false;
    const QString number = NumberEdit->text().trimmed();
    if (number.isEmpty() && !storedIncomingDoc()) {
        ShowMessageBox(this, _strObtainingWayEM1, MB_OK | MB_ICONERROR, NumberEdit);
        return false;
    }
    data_.CORR_DOC_NUM = number;
    const QString organization = OrganizationEdit->text().trimmed();
    const bool hasCorrespondent =
        data_.CORR_ID.HasValue() || (!handbookOnly_ && !organization.isEmpty() && organization != QStringLiteral("%"));
    if (!hasCorrespondent) {
        ShowMessageBox(this, _strObtainingWayEM2, MB_OK | MB_ICONERROR, OrganizationEdit);
        return false;
    }
    if (!data_.CORR_ID.HasValue())
        data_.CORR_ID.SetValue(1, Variant(organization));
    data_.CORR_ADDRESS = AddressEdit->text().trimmed();
    if (storedIncomingDoc() && data_.CORR_ADDRESS.isEmpty()
        && ShowMessageBox(this, _strObtainingWayEM4, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, AddressEdit) != IDYES)
        return false;
    data_.ADD_OBTAIN_INFO = AddInfoEdit->text().trimmed();
    data_.DIRECTLY = DirectlyFromBox->isChecked() ? 1 : 0;
    if (data_.DIRECTLY && otherDirectWays() >= 1) {
        ShowMessageBox(this, _strObtainingWayEM3, MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void RegisterObtainingWayEditor() { RegisterItemEditor<TObtainingWayEditorForm>(ShowObtainingWayEditor); }
