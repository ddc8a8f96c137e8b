/*
 * Edits the parameters of one property column: the kind of object, the property, and whether its
 * substitution is used. The constructor fills the controls from the caller's record, and the
 * property edit works directly on that record's FProperty. The object type and the substitution
 * flag stay in the controls until CloseQuery writes them on confirmation. The chosen type narrows
 * the property lookup, and the property's attributes decide whether the substitution box is
 * available.
 */
#include "properties/AddPropertyColumnParamsEditForm.h"

#include "properties/AddPropertiesEditFrame.h"
#include "properties/AddPropertyColumns.h"
#include "properties/Dapsr.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CommonListLookUps.h"
#include "settings/SettingsDialogParts.h"
#include "tasks/stages/Addpropertycolumndata.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TAddPropertyColumnParamsEditForm::TAddPropertyColumnParamsEditForm(TAddPropertyColumnData& data, QWidget* owner,
                                                                   TIBDatabase* database)
    : TDBExtForm(owner, database != nullptr, database, nullptr, -1, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("AddPropertyColumnParamsEditForm"));
    setWindowTitle(Dapsr::_strColumnParamsCaption);
    auto* layout = new QVBoxLayout(this);
    GroupBox = new QGroupBox(Dapsr::_strParamsGroup, this);
    GroupBox->setObjectName(QStringLiteral("GroupBox"));
    auto* grid = new QGridLayout(GroupBox);
    ObjectLabel = new QLabel(Dapsr::_strObjectLabel, GroupBox);
    ObjectBox = new TLazyComboBox(GroupBox, TComboStyle::DropDownList);
    ObjectBox->setObjectName(QStringLiteral("ObjectBox"));
    ObjectBox->setToolTip(Dapsr::_strObjectBoxHint);
    // The captions must stand in type order, one per line, because the loop below matches them to
    // types 1 to 6 by position.
    ObjectBox->addItems(Dapsr::_strObjectTypes.toString().split(u'\n'));
    PropertyNameLabel = new QLabel(Dapsr::_strPropertyNameLabel, GroupBox);
    PropertyNameEdit = new TLookUpEdit(GroupBox);
    PropertyNameEdit->setObjectName(QStringLiteral("PropertyNameEdit"));
    PropertyNameEdit->setToolTip(Dapsr::_strPropertyNameHint);
    PropertyNameEdit->SetLookUp(true);
    SubstitutionBox = new QCheckBox(Dapsr::_strSubstitutionBox, GroupBox);
    SubstitutionBox->setObjectName(QStringLiteral("SubstitutionBox"));
    grid->addWidget(ObjectLabel, 0, 0);
    grid->addWidget(ObjectBox, 0, 1);
    grid->addWidget(PropertyNameLabel, 1, 0);
    grid->addWidget(PropertyNameEdit, 1, 1);
    grid->addWidget(SubstitutionBox, 2, 0, 1, 2);
    layout->addWidget(GroupBox);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    resize(ScaleValue(380), sizeHint().height());

    // The box keeps the captions of the admitted types, in order.
    for (std::int32_t t = 1; t <= 6; ++t) {
        // The number of types kept so far is also the index of the caption being tested. With mask
        // 36 (bits 2 and 5), type 1 removes index 0, type 2 stays, types 3 and 4 each remove index
        // 1, type 5 stays and type 6 removes index 2, leaving objectTypes_ as {2, 5}.
        if (data_.FObjectTypeMask & (1 << t))
            objectTypes_ << t;
        else
            ObjectBox->removeItem(int(objectTypes_.size()));
    }
    const bool several = objectTypes_.size() >= 2;
    if (!several) {
        // The rows below the box move up into its place, and the dialog gives up that height.
        const int withBox = grid->sizeHint().height();
        ObjectBox->setVisible(false);
        ObjectLabel->setVisible(false);
        // The layout caches its size hint, so it is invalidated before the smaller height is
        // measured against withBox.
        grid->invalidate();
        GroupBox->updateGeometry();
        resize(width(), height() - (withBox - grid->sizeHint().height()));
    } else {
        ObjectBox->setCurrentIndex(int(objectTypes_.indexOf(data_.FObjectType)));
    }
    // indexOf gives -1 when the stored type is not admitted; the first admitted type is taken
    // then. The hidden box needs a current item too, as selectedType reads it.
    if (ObjectBox->currentIndex() < 0 && !objectTypes_.isEmpty())
        ObjectBox->setCurrentIndex(0);

    PropertyNameEdit->SetData(&data_.FProperty);
    if (Database && !data_.FProperty.GetValue(TAddPropertyColumnData::CodeValue).IsEmptyOrNull()) {
        TAddPropertyInfoLookUp lookUp(this, Database, PropertyNameEdit);
        lookUp.ObjectTypeMask = lookUpMask();
        lookUp.JournalTypeMask = data_.FJournalTypeMask;
        lookUp.LoadByKey(data_.FProperty.GetValue(TAddPropertyColumnData::CodeValue), 1, false);
    }
    data_.FProperty.UpdateEditors(nullptr);
    UpdateSubstitutionBox();
    // The tick is restored only after the box's availability is known, so a stored flag does not
    // show for a property that has no substitution.
    SubstitutionBox->setChecked(SubstitutionBox->isEnabled() && data_.FUseSubstitution);

    // Both signals answer the user's action and not setCurrentIndex or setChecked, so filling the
    // dialog cannot clear the stored property.
    connect(ObjectBox, &QComboBox::activated, this, [this] { ObjectBoxChange(); });
    connect(SubstitutionBox, &QCheckBox::clicked, this, [this] { UpdateSubstitutionBox(); });
    // Each selection gets a new lookup, so its mask follows the type chosen at that moment.
    PropertyNameEdit->OnSelectData = [this](TLookUpEdit*, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto properties = std::make_unique<TAddPropertyInfoLookUp>(this, Database, PropertyNameEdit);
        properties->ObjectTypeMask = lookUpMask();
        properties->JournalTypeMask = data_.FJournalTypeMask;
        lookUp = std::move(properties);
    };
    PropertyNameEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        if (changed)
            UpdateSubstitutionBox();
    };
}

std::int32_t TAddPropertyColumnParamsEditForm::selectedType() const
{
    const int i = ObjectBox->currentIndex();
    return i >= 0 && i < objectTypes_.size() ? objectTypes_[i] : 0;
}

// Uses the same bit layout as FObjectTypeMask: type 3 gives 8, and no selection gives 0.
std::int32_t TAddPropertyColumnParamsEditForm::lookUpMask() const
{
    const std::int32_t type = selectedType();
    return type > 0 ? (1 << type) : 0;
}

void TAddPropertyColumnParamsEditForm::ObjectBoxChange()
{
    // A property chosen for one kind of object is never kept for another.
    data_.FProperty.Clear(true);
    // With the property cleared, HasValue is expected to fail and the substitution box to become
    // disabled.
    UpdateSubstitutionBox();
}

void TAddPropertyColumnParamsEditForm::UpdateSubstitutionBox()
{
    const Variant attributes = data_.FProperty.GetValue(TAddPropertyColumnData::AttributesValue);
    // Only editor kind 2 allows substitution. Attributes 0x25 give (0x25 >> 4) & 7 = 2 and enable
    // the box; missing attributes count as 0, kind 0, and disable it. The tick itself is left as
    // it was.
    SubstitutionBox->setEnabled(data_.FProperty.HasValue() &&
                                rz::addprops::EditorKind(attributes.IsEmptyOrNull() ? 0 : attributes.ToInt()) == 2);
}

bool TAddPropertyColumnParamsEditForm::CloseQuery()
{
    if (ExecResult == 1) {
        // With no admitted types selectedType would return 0, so the record keeps its own type.
        if (!objectTypes_.isEmpty())
            data_.FObjectType = selectedType();
        // A disabled box may still carry a tick from an earlier property, hence the test of both
        // states.
        data_.FUseSubstitution = SubstitutionBox->isEnabled() && SubstitutionBox->isChecked();
    }
    return true;
}

bool RunAddPropertyColumnParamsDialog(TAddPropertyColumnData& data, QWidget* owner, TIBDatabase* database)
{
    // The column-parameters dialog that raised the edit is a plain dialog: owned by it, this one
    // stands over it, centred on it.
    auto* form = CreateDBExtForm<TAddPropertyColumnParamsEditForm>(data, owner && owner->isWindow() ? owner : nullptr,
                                                                   database);
    // The result 1 is the same value on which CloseQuery writes to the record, so true means the
    // type and flag were taken over.
    const int result = form->Execute();
    // The record may go before the released dialog: its edit lets go of the data now.
    return result == 1;
}
