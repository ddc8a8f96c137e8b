/*
 * Edits one address type in a small dialog that works directly on the caller's record. The
 * constructor builds the controls and fills them from that record. takeOver carries the values
 * back once both names are present and nameIsTaken finds no duplicate of the full name. The query
 * made at the end of the constructor serves that one test. RegisterAddressTypeEditor ties the
 * class to its launcher, so code that opens the dialog does not need to know the class.
 */
#include "handbooks/categories/AddressTypeEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "handbooks/categories/AddressesStatements.h"
#include "handbooks/categories/CategoryEditorControls.h"
#include "handbooks/categories/Hcsr.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Editorlaunchers.h"
#include "shell/Handbookrecords.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kWindowCode = 0xF012;

} // namespace

// buildWindow has to run before the fields are filled, because the edits and radio buttons are
// null until then. ADDRESS_TYPE_POS picks the button: 0 checks LeftButton, 1 checks RightButton
// and any other value checks NoneButton.
TAddressTypeEditorForm::TAddressTypeEditorForm(TAddressTypeData& data, QWidget* owner, TIBDatabase* database,
                                               TIBTransaction* transaction)
    : TRecordEditorForm(data, owner, database, transaction), data_(data)
{
    setObjectName(QStringLiteral("AddressTypeEditorForm"));
    buildWindow();
    setWindowTitle(data_.HasId() ? Hcsr::_strAddressTypeEdit : Hcsr::_strAddressTypeAdd);
    FullNameEdit->setText(data_.Text);
    ShortNameEdit->setText(data_.SecondText);
    (data_.ADDRESS_TYPE_POS == 1 ? RightButton : data_.ADDRESS_TYPE_POS != 0 ? NoneButton : LeftButton)->setChecked(true);
    query_ = rz::editors::CreateCheckQuery(this);
}

QString TAddressTypeEditorForm::CountText() const
{
    return rz::handbooks::AddressTypeDuplicateCountText(VarToId(data_.Id));
}

void TAddressTypeEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    TypeBox = new QGroupBox(Hcsr::_strAddressTypeBox, this);
    TypeBox->setObjectName(QStringLiteral("TypeBox"));
    auto* grid = new QGridLayout(TypeBox);
    FullNameEdit = rz::editors::NewEdit(TypeBox, "FullNameEdit", QString(), 20);
    ShortNameEdit = rz::editors::NewEdit(TypeBox, "ShortNameEdit", QString(), 10);
    auto* fullLabel = new QLabel(Hcsr::_strTypeFullName, TypeBox);
    fullLabel->setToolTip(Hcsr::_strTypeFullNameHint);
    fullLabel->setBuddy(FullNameEdit);
    auto* shortLabel = new QLabel(Hcsr::_strTypeShortName, TypeBox);
    shortLabel->setToolTip(Hcsr::_strTypeShortNameHint);
    shortLabel->setBuddy(ShortNameEdit);
    // PositionBox and its three buttons are still null here and are created through these
    // arguments, so this call must come before PositionBox is put into the grid.
    rz::handbooks::BuildPositionBox(TypeBox, Hcsr::_strTypePositionBox, Hcsr::_strTypePositionHint, PositionBox, LeftButton, RightButton,
                                    NoneButton);
    grid->addWidget(fullLabel, 0, 0);
    grid->addWidget(FullNameEdit, 1, 0);
    grid->addWidget(shortLabel, 0, 1);
    grid->addWidget(ShortNameEdit, 1, 1);
    grid->addWidget(PositionBox, 2, 0, 1, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TypeBox);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    resize(ScaleValue(287), ScaleValue(164));

    rz::editors::RequireTextOnEnter(this, FullNameEdit, Hcsr::_strAddressTypeEM1);
    rz::editors::RequireTextOnEnter(this, ShortNameEdit, Hcsr::_strAddressTypeEM2);
}

bool TAddressTypeEditorForm::nameIsTaken(const QString& name)
{
    // The name is bound in upper case to match without regard to letter case, and a count of one
    // or more means it is taken. CountText builds the statement from the record's own id.
    return rz::editors::CountResult(query_, this, kWindowCode, CountText(), [&name](TIBQuery* q) {
               q->ParamByName(QStringLiteral("NAME")).SetAsString(name.toUpper());
           }) >= 1;
}

// data_ is written only after every check has passed, so a refused entry leaves the caller's
// record as it was. The database is asked last, when both texts are known to be present.
bool TAddressTypeEditorForm::takeOver()
{
    if (!rz::editors::RequireText(this, FullNameEdit, Hcsr::_strAddressTypeEM1))
        return false;
    const QString fullName = FullNameEdit->text().trimmed();
    if (!rz::editors::RequireText(this, ShortNameEdit, Hcsr::_strAddressTypeEM2))
        return false;
    const QString shortName = ShortNameEdit->text().trimmed();
    // NoneButton is not passed: it is the choice that remains when neither of these two is
    // checked.
    const int position = rz::handbooks::CheckedPosition(LeftButton, RightButton);
    if (nameIsTaken(fullName))
        return rz::editors::RefuseEntry(this, Hcsr::_strAddressTypeEM3, FullNameEdit);
    data_.Text = fullName;
    data_.SecondText = shortName;
    data_.ADDRESS_TYPE_POS = position;
    return true;
}


void RegisterAddressTypeEditor()
{
    ShowAddressTypeEditor.Register(
        [](TAddressTypeData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction) -> TDBExtForm* {
            return CreateDBExtForm<TAddressTypeEditorForm>(data, owner, database, transaction);
        });
}
