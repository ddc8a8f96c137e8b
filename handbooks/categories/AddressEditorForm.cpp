#include "handbooks/categories/AddressEditorForm.h"

#include "filters/CategoryItemsHandbook.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/categories/AddressesStatements.h"
#include "handbooks/categories/CategoryEditorControls.h"
#include "handbooks/categories/Hcsr.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Editorlaunchers.h"
#include "shell/Handbookrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kCheckErrorCode = 0x1F017;
constexpr int kAdminUnitsKind = 4;

bool sameId(const Variant& a, const Variant& b)
{
    return !a.IsEmptyOrNull() && !b.IsEmptyOrNull() && a.ToInt64() == b.ToInt64();
}

} // namespace

TAddressEditorForm::TAddressEditorForm(TAddressData& data, QWidget* owner, TIBDatabase* database,
                                       TIBTransaction* transaction)
    : TRecordEditorForm(data, owner, database, transaction), data_(data)
{
    setObjectName(QStringLiteral("AddressEditorForm"));
    buildWindow();
    if (data_.HasId())
        setWindowTitle(data_.BatchEdit ? Hcsr::_strAddressMultipleEdit : Hcsr::_strAddressEdit);
    else {
        setWindowTitle(Hcsr::_strAddressAdd);
        data_.BatchEdit = 0;
    }
    if (LocalDataModule && LocalDataModule->Database()) {
        query_ = LocalDataModule->AddQuery(false, false, 0);
        query_->Transaction()->Params() = {QStringLiteral("read"), QStringLiteral("read_committed"),
                                           QStringLiteral("rec_version"), QStringLiteral("nowait")};
    }
    showData();
    if (data_.BatchEdit) {
        for (QWidget* w : std::initializer_list<QWidget*>{AddressEdit, AdminUnitEdit, TypeEdit, LeftButton, RightButton,
                                                          NoneButton, CommentEdit})
            w->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{AddressEdit, AdminUnitEdit, TypeEdit, CommentEdit}) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, p.color(QPalette::Button));
            w->setPalette(p);
        }
    }
}

TAddressEditorForm::~TAddressEditorForm()
{
    ParentAddressEdit->SetData(nullptr);
    AdminUnitEdit->SetData(nullptr);
    TypeEdit->SetData(nullptr);
}

void TAddressEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    AddressBox = new QGroupBox(Hcsr::_strAddressBox, this);
    AddressBox->setObjectName(QStringLiteral("AddressBox"));
    auto* grid = new QGridLayout(AddressBox);
    const auto lookUp = [this](const char* name, const QString& hint) {
        return rz::editors::NewLookUpEdit(AddressBox, name, hint);
    };
    const auto lazy = [this](const char* name, const QString& hint, int maxLength) {
        return rz::editors::NewEdit(AddressBox, name, hint, maxLength);
    };
    ParentAddressEdit = lookUp("ParentAddressEdit", Hcsr::_strParentHint);
    AddressEdit = lazy("AddressEdit", Hcsr::_strAddressNameHint, 30);
    AdminUnitEdit = lookUp("AdminUnitEdit", Hcsr::_strAdminUnitEditHint);
    TypeEdit = lookUp("TypeEdit", Hcsr::_strTypeEditHint);
    rz::handbooks::BuildPositionBox(AddressBox, Hcsr::_strPositionBox, Hcsr::_strPositionHint, PositionBox, LeftButton, RightButton,
                                    NoneButton);
    CommentEdit = lazy("CommentEdit", Hcsr::_strCommentLabel, 100);

    int row = 0;
    const auto add = [&](const ResourceString& caption, QWidget* edit) {
        auto* label = new QLabel(caption, AddressBox);
        label->setBuddy(edit);
        grid->addWidget(label, row++, 0);
        grid->addWidget(edit, row++, 0);
    };
    add(Hcsr::_strParentLabel, ParentAddressEdit);
    add(Hcsr::_strNameLabel, AddressEdit);
    add(Hcsr::_strAdminUnitLabel, AdminUnitEdit);
    add(Hcsr::_strTypeLabel, TypeEdit);
    grid->addWidget(PositionBox, row++, 0);
    add(Hcsr::_strCommentLabel, CommentEdit);
    ChainTabOrder({ParentAddressEdit, AddressEdit, AdminUnitEdit, TypeEdit, LeftButton, CommentEdit});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AddressBox);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    acAddressEdit = new QAction(this);
    acAddressEdit->setObjectName(QStringLiteral("acAddressEdit"));
    acAddressEdit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    acAddressEdit->setShortcutContext(Qt::WindowShortcut);
    addAction(acAddressEdit);
    connect(acAddressEdit, &QAction::triggered, this, [this] { AddressEdit->setFocus(); });
    resize(ScaleValue(326), ScaleValue(292));

    AddressEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = !AddressEdit->text().trimmed().isEmpty();
        if (!canSet)
            ShowMessageBox(this, Hcsr::_strAddressEM3, MB_OK | MB_ICONERROR, AddressEdit);
    };
    ParentAddressEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TAddressesLookUp>(this, Database, edit);
    };
    // Only a parent or a type taken changes the unit or the side: a list closed with Esc leaves
    // what the clerk set since.
    ParentAddressEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        if (changed)
            ParentAddressEditOnAfterSelectData();
    };
    AdminUnitEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TAdminUnitsLookUp>(this, Database, edit);
    };
    AdminUnitEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        OpenCategoryItemsHandbook(this, kAdminUnitsKind, data_.ADMIN_UNIT_ID.Key);
    };
    TypeEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TAddressTypesLookUp>(this, Database, edit);
    };
    TypeEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        if (changed)
            TypeEditAfterSelectData();
    };
    TypeEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        TDBFormFilter filter(nullptr, false);
        filter.Key = data_.ADDRESS_TYPE_ID.Key;
        OpenWindowByCode(wcAddressTypes, this, true, &filter, nullptr, nullptr, false);
    };
}

void TAddressEditorForm::showData()
{
    AddressEdit->setText(data_.ADDRESS_NAME);
    AdminUnitEdit->SetData(&data_.ADMIN_UNIT_ID);
    TypeEdit->SetData(&data_.ADDRESS_TYPE_ID);
    if (data_.ADDRESS_TYPE_POS == 2)
        NoneButton->setChecked(true);
    else if (data_.ADDRESS_TYPE_POS == 1)
        RightButton->setChecked(true);
    ParentAddressEdit->SetData(&data_.PARENT_ADDRESS_ID);
    CommentEdit->setText(data_.COMMENT);
}

void TAddressEditorForm::ParentAddressEditOnAfterSelectData()
{
    const TTextLUData& unit = data_.PARENT_ADDRESS_ID.AdminUnit;
    if (!data_.PARENT_ADDRESS_ID.HasValue() || !unit.HasValue() || sameId(unit.Key, data_.ADMIN_UNIT_ID.Key))
        return;
    data_.ADMIN_UNIT_ID.Key = unit.Key;
    data_.ADMIN_UNIT_ID.Text = unit.Text;
    AdminUnitEdit->UpdateText();
}

void TAddressEditorForm::TypeEditAfterSelectData()
{
    if (!data_.ADDRESS_TYPE_ID.HasValue() || data_.HasId())
        return;
    switch (data_.ADDRESS_TYPE_ID.Number) {
    case 0: LeftButton->setChecked(true); break;
    case 1: RightButton->setChecked(true); break;
    case 2: NoneButton->setChecked(true); break;
    default: break;
    }
}

bool TAddressEditorForm::runChecks(bool& duplicate, int& loop)
{
    duplicate = false;
    loop = 0;
    if (!query_)
        return true;
    TIBQuery* q = query_->Query();
    try {
        const TAddressLUData& parent = data_.PARENT_ADDRESS_ID;
        q->Close();
        q->SetSQLText(rz::handbooks::AddressDuplicateCountText(parent.HasValue(), VarToId(parent.Key)));
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(data_.Id));
        q->ParamByName(QStringLiteral("ADMINUNITID")).SetAsInteger(VarToId(data_.ADMIN_UNIT_ID.Key));
        q->ParamByName(QStringLiteral("TYPEID")).SetAsInteger(VarToId(data_.ADDRESS_TYPE_ID.Key));
        q->ParamByName(QStringLiteral("ADDRESS")).SetAsString(data_.ADDRESS_NAME.toUpper());
        q->Open();
        duplicate = !q->IsEmpty() && q->FieldByName(QStringLiteral("RESULT")).AsInteger() > 0;
        q->Close();
        if (!duplicate && data_.HasId() && parent.HasValue()) {
            q->SetSQLText(rz::handbooks::AddressLoopBackText());
            q->ParamByName(QStringLiteral("ADDRESSID")).SetAsInteger(VarToId(data_.Id));
            q->ParamByName(QStringLiteral("PARENTADDRESSID")).SetAsInteger(VarToId(parent.Key));
            q->Open();
            loop = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("RESULT")).AsInteger();
            q->Close();
        }
        if (query_->Transaction()->Active())
            query_->Transaction()->Commit();
        return true;
    } catch (const EIBError& error) {
        q->Close();
        if (query_->Transaction()->Active())
            query_->Transaction()->Rollback();
        ProcessDatabaseError(LocalDataModule, error, kCheckErrorCode, this, {}, true);
        return false;
    }
}

bool TAddressEditorForm::takeOver()
{
    const QString name = AddressEdit->text().trimmed();
    if (name.isEmpty()) {
        ShowMessageBox(this, Hcsr::_strAddressEM3, MB_OK | MB_ICONERROR, AddressEdit);
        return false;
    }
    if (!data_.ADMIN_UNIT_ID.HasValue()) {
        ShowMessageBox(this, Hcsr::_strAddressEM1, MB_OK | MB_ICONERROR, AdminUnitEdit);
        return false;
    }
    if (!data_.ADDRESS_TYPE_ID.HasValue()) {
        ShowMessageBox(this, Hcsr::_strAddressEM2, MB_OK | MB_ICONERROR, TypeEdit);
        return false;
    }
    const int position = rz::handbooks::CheckedPosition(LeftButton, RightButton);
    const TAddressLUData& parent = data_.PARENT_ADDRESS_ID;
    if (parent.HasValue() && !sameId(parent.AdminUnit.Key, data_.ADMIN_UNIT_ID.Key)
        && ShowMessageBox(this, Hcsr::_strAddressEM4, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, AdminUnitEdit) != IDYES)
        return false;
    data_.ADDRESS_NAME = name;
    data_.ADDRESS_TYPE_POS = position;
    data_.COMMENT = CommentEdit->text().trimmed();
    if (data_.BatchEdit)
        return true;
    bool duplicate = false;
    int loop = 0;
    if (!runChecks(duplicate, loop))
        return false;
    if (duplicate) {
        ShowMessageBox(this, Hcsr::_strAddressEM5, MB_OK | MB_ICONERROR, AddressEdit);
        return false;
    }
    if (loop == -2 || loop == -1) {
        ShowMessageBox(this, loop == -2 ? Hcsr::_strAddressEM7 : Hcsr::_strAddressEM6, MB_OK | MB_ICONERROR,
                       ParentAddressEdit);
        return false;
    }
    return true;
}


void RegisterAddressEditor()
{
    ShowAddressEditor.Register(
        [](TAddressData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction) -> TDBExtForm* {
            return CreateDBExtForm<TAddressEditorForm>(data, owner, database, transaction);
        });
}
