#include "handbooks/categories/AccountableOrgEditorForm.h"

#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DigitKeys.h"
#include "framework/forms/EnglishEntry.h"
#include "framework/forms/EntryControls.h"
#include "framework/forms/MemoKeys.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Mailservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/categories/EditorChecks.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "lookups/CategoriesLookUp.h"
#include "lookups/ListLookUps.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Editorlaunchers.h"
#include "shell/Esr.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCheckErrorCode = 0xF00A + 0x10004;
constexpr int kInsertErrorCode = 0xF00A + 0x10000;
constexpr int kIdentCodeLength = 8;

const QString kCountText =
    QStringLiteral("SELECT COUNT(*) AS RESULT FROM ACCOUNTABLE_ORGANIZATIONS_VIEW WHERE ID!=:ID AND ");
const QString kInsertText = QStringLiteral(
    "SELECT * FROM COMPL$INSACCOUNTABLEORG(NULL,:IDENTCODE,:NAME,:DEPCATEGORYID,:CATEGORYID,:ADDRESS,:TELEPHONE,"
    ":EMAIL,:LASTNAME,:FIRSTNAME,:MIDDLENAME,:DESCRIPTION,:ISPASSIVE)");

void greyLike(QWidget* widget, const QWidget* model)
{
    widget->setEnabled(model->isEnabled());
    widget->setPalette(model->palette());
}

} // namespace

using rz::handbooks::RefuseEntry;

TAccountableOrgEditorForm::TAccountableOrgEditorForm(TAccountableOrgData& data, QWidget* owner, TIBDatabase* database,
                                                     TIBTransaction* transaction)
    : TRecordEditorForm(data, owner, database, transaction), data_(data)
{
    setObjectName(QStringLiteral("AccountableOrgEditorForm"));
    buildWindow();
    if (LocalDataModule && LocalDataModule->Database())
        query_ = LocalDataModule->AddQuery(false, true, 0);
    if (data_.HasId())
        setWindowTitle(data_.BatchEdit == 1 ? Esr::_strAccountableOrgMultipleEdit : Esr::_strAccountableOrgEdit);
    else {
        setWindowTitle(Esr::_strAccountableOrgAdd);
        data_.BatchEdit = 0;
    }
    acPersonification->setEnabled(false);
    acPersonification->setVisible(false);
    PersonificationButton->setVisible(false);
    showData();
    if (data_.ReadOnly) {
        for (TLazyEdit* edit : {IdentCodeEdit, NameEdit, AddressEdit, TelephoneEdit, LastnameEdit, FirstnameEdit,
                                MiddlenameEdit, EMailEdit})
            edit->setReadOnly(true);
        SelfCategoryEdit->setReadOnly(true);
        StateCategoryEdit->setReadOnly(true);
        SelfCategoryEdit->SetButtonEnabled(false);
        StateCategoryEdit->SetButtonEnabled(false);
        DescriptionMemo->setReadOnly(true);
        DontUseBox->setAttribute(Qt::WA_TransparentForMouseEvents);
        DontUseBox->setFocusPolicy(Qt::NoFocus);
        acCommit->setEnabled(false);
    }
    if (data_.BatchEdit) {
        IdentCodeEdit->setEnabled(false);
        QPalette grey = IdentCodeEdit->palette();
        grey.setColor(QPalette::Base, grey.color(QPalette::Button));
        IdentCodeEdit->setPalette(grey);
        for (QWidget* w : std::initializer_list<QWidget*>{NameEdit, AddressEdit, TelephoneEdit, EMailEdit, LastnameEdit,
                                                          FirstnameEdit, MiddlenameEdit, DescriptionMemo})
            greyLike(w, IdentCodeEdit);
    }
}

TAccountableOrgEditorForm::~TAccountableOrgEditorForm()
{
    SelfCategoryEdit->SetData(nullptr);
    StateCategoryEdit->SetData(nullptr);
}

void TAccountableOrgEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    OrganizationBox = new QGroupBox(Esr::_strAccountableOrgBox, this);
    OrganizationBox->setObjectName(QStringLiteral("OrganizationBox"));
    auto* grid = new QGridLayout(OrganizationBox);
    const auto lookUp = [this](const char* name, const QString& hint) {
        return rz::editors::NewLookUpEdit(OrganizationBox, name, hint);
    };
    const auto lazy = [this](const char* name, const QString& hint, int maxLength) {
        return rz::editors::NewEdit(OrganizationBox, name, hint, maxLength);
    };
    SelfCategoryEdit = lookUp("SelfCategoryEdit", Esr::_strAccountableOrgSelfCategoryHint);
    IdentCodeEdit = lazy("IdentCodeEdit", Esr::_strAccountableOrgIdentCodeHint, kIdentCodeLength);
    IdentCodeEdit->SetAlignment(taCenter);
    NameEdit = lazy("NameEdit", Esr::_strAccountableOrgNameHint, 150);
    AddressEdit = lazy("AddressEdit", Esr::_strAccountableOrgAddressHint, 60);
    TelephoneEdit = lazy("TelephoneEdit", Esr::_strAccountableOrgTelephoneHint, 40);
    LastnameEdit = lazy("LastnameEdit", Esr::_strAccountableOrgLastNameHint, 25);
    FirstnameEdit = lazy("FirstnameEdit", Esr::_strAccountableOrgFirstNameHint, 25);
    MiddlenameEdit = lazy("MiddlenameEdit", Esr::_strAccountableOrgMiddleNameHint, 25);
    StateCategoryEdit = lookUp("StateCategoryEdit", Esr::_strAccountableOrgStateCategoryHint);
    EMailEdit = lazy("EMailEdit", Esr::_strAccountableOrgEMailHint, 60);
    DescriptionMemo = new TLazyMemo(OrganizationBox);
    DescriptionMemo->setObjectName(QStringLiteral("DescriptionMemo"));
    DescriptionMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DescriptionMemo->SetMaxLength(1000);
    DontUseBox = new QCheckBox(Esr::_strAccountableOrgDontUse, OrganizationBox);
    DontUseBox->setObjectName(QStringLiteral("DontUseBox"));
    DontUseBox->setToolTip(Esr::_strAccountableOrgDontUseHint);

    int row = 0;
    const auto add = [&](const ResourceString& caption, QWidget* edit, int column, int span) {
        rz::editors::PlaceCaptioned(grid, OrganizationBox, caption, edit, row, column, span);
    };
    add(Esr::_strAccountableOrgSelfCategory, SelfCategoryEdit, 0, 2);
    add(Esr::_strAccountableOrgIdentCode, IdentCodeEdit, 2, 1);
    row += 2;
    add(Esr::_strAccountableOrgName, NameEdit, 0, 3);
    row += 2;
    add(Esr::_strAccountableOrgAddress, AddressEdit, 0, 2);
    add(Esr::_strAccountableOrgTelephone, TelephoneEdit, 2, 1);
    row += 2;
    add(Esr::_strAccountableOrgLastName, LastnameEdit, 0, 1);
    add(Esr::_strAccountableOrgFirstName, FirstnameEdit, 1, 1);
    add(Esr::_strAccountableOrgMiddleName, MiddlenameEdit, 2, 1);
    row += 2;
    add(Esr::_strAccountableOrgStateCategory, StateCategoryEdit, 0, 2);
    add(Esr::_strAccountableOrgEMail, EMailEdit, 2, 1);
    row += 2;
    add(Esr::_strAccountableOrgComment, DescriptionMemo, 0, 3);
    row += 2;
    grid->addWidget(DontUseBox, row, 0, 1, 3);
    ChainTabOrder({SelfCategoryEdit, IdentCodeEdit, NameEdit, AddressEdit, TelephoneEdit, LastnameEdit, FirstnameEdit,
                   MiddlenameEdit, StateCategoryEdit, EMailEdit, DescriptionMemo, DontUseBox});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(OrganizationBox);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    acPersonification = new QAction(Esr::_strPersonification, this);
    acPersonification->setObjectName(QStringLiteral("acPersonification"));
    acPersonification->setToolTip(Esr::_strPersonificationHint);
    PersonificationButton = new QPushButton(Esr::_strPersonification, this);
    PersonificationButton->setObjectName(QStringLiteral("PersonificationButton"));
    resize(ScaleValue(470), ScaleValue(400));

    IdentCodeEdit->installEventFilter(this);
    DescriptionMemo->installEventFilter(this);
    rz::forms::TypeInEnglishWhileFocused(EMailEdit);
    IdentCodeEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = IdentCodeEdit->text().trimmed().size() == kIdentCodeLength;
        if (!canSet)
            RefuseEntry(this, Esr::_strAccountableOrgEM3, IdentCodeEdit);
    };
    NameEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = !NameEdit->text().trimmed().isEmpty();
        if (!canSet)
            RefuseEntry(this, Esr::_strAccountableOrgEM4, NameEdit);
    };
    SelfCategoryEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TCategoriesLookUp>(wcAccountableOrgsCategories, this, Database, edit);
    };
    SelfCategoryEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        TDBFormFilter filter(nullptr, false);
        filter.Key = data_.CATEGORY_ID.Key;
        OpenWindowByCode(wcAccountableOrgsCategories, this, true, &filter, nullptr, nullptr, false);
    };
    StateCategoryEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto categories = std::make_unique<TDeptCategoriesLookUp>(this, Database, edit);
        categories->ShowSelf = true;
        lookUp = std::move(categories);
    };
    StateCategoryEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        OpenListHandbook(this, wcDepartmentCategories, data_.DEP_CATEGORY_ID.Key);
    };
}

void TAccountableOrgEditorForm::showData()
{
    SelfCategoryEdit->SetData(&data_.CATEGORY_ID);
    StateCategoryEdit->SetData(&data_.DEP_CATEGORY_ID);
    IdentCodeEdit->setText(data_.CODE);
    NameEdit->setText(data_.NAME);
    AddressEdit->setText(data_.ADDRESS);
    TelephoneEdit->setText(data_.TELEPHONE);
    EMailEdit->setText(data_.EMAIL);
    LastnameEdit->setText(data_.OFFICIAL_LASTNAME);
    FirstnameEdit->setText(data_.OFFICIAL_FIRSTNAME);
    MiddlenameEdit->setText(data_.OFFICIAL_MIDDLENAME);
    DescriptionMemo->setPlainText(data_.DESCRIPTION);
    DontUseBox->setChecked(data_.DONT_USE != 0);
}

// The code takes digits only; in the comment Esc cancels the dialog and Shift+Tab goes to OK.
bool TAccountableOrgEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == IdentCodeEdit) {
            if (TypesNonDigit(key))
                return true;
        } else if (watched == DescriptionMemo && LeaveMemoByKey(event, acCancel, OkButton, Qt::BacktabFocusReason)) {
            return true;
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}

int TAccountableOrgEditorForm::count(const QString& condition, const QString& name, const QString& value)
{
    if (!query_)
        return 0;
    TIBQuery* q = query_->Query();
    q->Close();
    q->SetSQLText(kCountText + condition);
    q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(data_.Id));
    q->ParamByName(name).SetAsString(value);
    return rz::handbooks::QueryResult(query_, LocalDataModule, kCheckErrorCode, this);
}

bool TAccountableOrgEditorForm::ValidateData(bool store)
{
    if (!data_.CATEGORY_ID.HasValue()) {
        RefuseEntry(this, Esr::_strAccountableOrgEM1, SelfCategoryEdit);
        return false;
    }
    data_.DONT_USE = DontUseBox->isChecked() ? 1 : 0;
    if (data_.BatchEdit) {
        if (!data_.DEP_CATEGORY_ID.HasValue()) {
            RefuseEntry(this, Esr::_strAccountableOrgEM2, StateCategoryEdit);
            return false;
        }
        return !store || InsertRecord(true);
    }
    const QString code = IdentCodeEdit->text().trimmed();
    if (code.size() != kIdentCodeLength) {
        RefuseEntry(this, Esr::_strAccountableOrgEM3, IdentCodeEdit);
        return false;
    }
    data_.CODE = code;
    const QString name = NameEdit->text().trimmed();
    if (name.isEmpty()) {
        RefuseEntry(this, Esr::_strAccountableOrgEM4, NameEdit);
        return false;
    }
    data_.NAME = name;
    if (!data_.DEP_CATEGORY_ID.HasValue()) {
        RefuseEntry(this, Esr::_strAccountableOrgEM2, StateCategoryEdit);
        return false;
    }
    data_.ADDRESS = AddressEdit->text().trimmed();
    data_.TELEPHONE = TelephoneEdit->text().trimmed();
    data_.EMAIL = EMailEdit->text().trimmed();
    if (!data_.EMAIL.isEmpty() && !IsValidEMail(data_.EMAIL, TEMailCheck::List)) {
        RefuseEntry(this, Esr::_strAccountableOrgEM5, EMailEdit);
        return false;
    }
    data_.OFFICIAL_LASTNAME = LastnameEdit->text().trimmed();
    data_.OFFICIAL_FIRSTNAME = FirstnameEdit->text().trimmed();
    data_.OFFICIAL_MIDDLENAME = MiddlenameEdit->text().trimmed();
    data_.DESCRIPTION = DescriptionMemo->toPlainText().trimmed();
    if (count(QStringLiteral("UPPER(CODE)=:CODE AND DONT_USE=0"), QStringLiteral("CODE"), data_.CODE.toUpper()) > 0) {
        RefuseEntry(this, Format(Esr::_strAccountableOrgEM6, QStringList{data_.CODE}), IdentCodeEdit);
        return false;
    }
    if (count(QStringLiteral("UPPER(NAME)=:NAME AND DONT_USE=0"), QStringLiteral("NAME"), data_.NAME.toUpper()) >= 1
        && ShowMessageBox(this, Format(Esr::_strAccountableOrgEM7, QStringList{data_.NAME}),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, NameEdit)
               != IDYES)
        return false;
    return !store || InsertRecord(true);
}

bool TAccountableOrgEditorForm::InsertRecord(bool validated)
{
    if (data_.HasId())
        return true;
    if (!validated && !ValidateData(false))
        return false;
    if (!query_)
        return false;
    TIBQuery* q = query_->Query();
    try {
        q->Close();
        q->SetSQLText(kInsertText);
        q->ParamByName(QStringLiteral("IDENTCODE")).SetValue(StrToVariant(data_.CODE));
        q->ParamByName(QStringLiteral("NAME")).SetValue(StrToVariant(data_.NAME));
        q->ParamByName(QStringLiteral("DEPCATEGORYID")).SetValue(data_.DEP_CATEGORY_ID.Key);
        q->ParamByName(QStringLiteral("CATEGORYID")).SetValue(data_.CATEGORY_ID.Key);
        q->ParamByName(QStringLiteral("ADDRESS")).SetValue(StrToVariant(data_.ADDRESS));
        q->ParamByName(QStringLiteral("TELEPHONE")).SetValue(StrToVariant(data_.TELEPHONE));
        q->ParamByName(QStringLiteral("EMAIL")).SetValue(StrToVariant(data_.EMAIL));
        q->ParamByName(QStringLiteral("LASTNAME")).SetValue(StrToVariant(data_.OFFICIAL_LASTNAME));
        q->ParamByName(QStringLiteral("FIRSTNAME")).SetValue(StrToVariant(data_.OFFICIAL_FIRSTNAME));
        q->ParamByName(QStringLiteral("MIDDLENAME")).SetValue(StrToVariant(data_.OFFICIAL_MIDDLENAME));
        q->ParamByName(QStringLiteral("DESCRIPTION")).SetValue(StrToVariant(data_.DESCRIPTION));
        q->ParamByName(QStringLiteral("ISPASSIVE")).SetAsInteger(data_.DONT_USE ? 1 : 0);
        q->Open();
        data_.Id = q->FieldByName(QStringLiteral("ACCOUNTABLE_ORGANIZATION_ID")).Value();
        q->Close();
        return true;
    } catch (const EIBError& error) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, error, kInsertErrorCode, this, {}, true);
        return false;
    }
}


void RegisterAccountableOrgEditor()
{
    ShowAccountableOrgEditor.RegisterCard<TAccountableOrgEditorForm>();
}
