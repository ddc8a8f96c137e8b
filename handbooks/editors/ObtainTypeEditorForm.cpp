/*
 * Builds the obtaining type's card in code, loads the record into it and, when the card is
 * accepted, brings the entries back. The base class calls takeOver on closing; it stores the
 * trimmed entries in data_ and only then asks taken whether the code or the name is in use,
 * because taken reads data_ and not the controls. The document kinds travel as bits of
 * COMPLAINT_KINDS, which the constructor unpacks and takeOver packs again.
 */
#include "handbooks/editors/ObtainTypeEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "handbooks/editors/ListRecordEditorTexts.h"
#include "platform/Format.h"
#include "platform/IBQuery.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Editorlaunchers.h"
#include "shell/Handbookrecords.h"
#include "shell/Windowcodes.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using rz::editors::RefuseEntry;
using rz::editors::RequireText;

TObtainTypeEditorForm::TObtainTypeEditorForm(TObtainTypeData& data, QWidget* owner, TIBDatabase* database,
                                             TIBTransaction* transaction)
    : TRecordEditorForm(data, owner, database, transaction), data_(data)
{
    setObjectName(QStringLiteral("ObtainTypeEditorForm"));
    // Has to precede the loading below: the control pointers are null until the window is built.
    buildWindow();
    setWindowTitle(data_.HasId() ? Esr::_strObtainTypeEdit : Esr::_strObtainTypeAdd);
    TypeNameEdit->setText(data_.OBTAIN_TYPE_NAME);
    TypeCodeEdit->setText(data_.OBTAIN_TYPE_CODE);
    RCCTypeNameEdit->setText(data_.OBTAIN_TYPE_RCC_NAME);
    // The bits follow the order of the list: OralBox 1, WrittenBox 2, WOSignatureBox 4,
    // IncomeDocumentsBox 8. A stored 5 thus ticks OralBox and WOSignatureBox. The list in takeOver
    // has to keep the same order, or records would change their kinds on saving.
    int bit = 1;
    for (TLazyCheckBox* box : {OralBox, WrittenBox, WOSignatureBox, IncomeDocumentsBox}) {
        box->setChecked(data_.COMPLAINT_KINDS & bit);
        bit <<= 1;
    }
    checkQuery_ = rz::editors::CreateCheckQuery(this);
}

void TObtainTypeEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    CategoryBox = new QGroupBox(Lresr::_strObtainTypeBox, this);
    CategoryBox->setObjectName(QStringLiteral("CategoryBox"));
    // Reads CategoryBox when called, so the group box has to exist before the first edit is made.
    // The controls have Qt parents, which delete them; the member pointers own nothing.
    const auto lazy = [this](const char* name, const ResourceString& hint, int maxLength) {
        return rz::editors::NewEdit(CategoryBox, name, hint, maxLength);
    };
    TypeNameEdit = lazy("TypeNameEdit", Lresr::_strTypeNameHint, 50);
    TypeCodeEdit = lazy("TypeCodeEdit", Lresr::_strTypeCodeHint, 2);
    TypeCodeEdit->SetAlignment(taCenter);
    RCCTypeNameEdit = lazy("RCCTypeNameEdit", Lresr::_strRCCTypeNameHint, 50);
    RoradozuroTypeBox = new QGroupBox(Lresr::_strObtainTypeKindsBox, CategoryBox);
    RoradozuroTypeBox->setObjectName(QStringLiteral("RoradozuroTypeBox"));
    const auto box = [](QWidget* parent, const char* name, const ResourceString& caption, const ResourceString& hint) {
        auto* b = new TLazyCheckBox(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        b->setToolTip(hint);
        return b;
    };
    OralBox = box(RoradozuroTypeBox, "OralBox", Lresr::_strOral, Lresr::_strOralHint);
    WrittenBox = box(RoradozuroTypeBox, "WrittenBox", Lresr::_strWritten, Lresr::_strWrittenHint);
    WOSignatureBox = box(RoradozuroTypeBox, "WOSignatureBox", Lresr::_strTelegrams, Lresr::_strTelegramsHint);
    // Sits in the outer box, apart from the other three, yet its state goes into the same mask.
    IncomeDocumentsBox =
        box(CategoryBox, "IncomeDocumentsBox", Lresr::_strIncomeDocuments, Lresr::_strIncomeDocumentsHint);
    auto* kinds = new QHBoxLayout(RoradozuroTypeBox);
    for (TLazyCheckBox* b : {OralBox, WrittenBox, WOSignatureBox})
        kinds->addWidget(b);

    // The label takes its control as buddy, so the edits are created before the grid asks for
    // their labels.
    const auto label = [this](const QString& caption, QWidget* buddy) {
        return BuddyLabel(CategoryBox, caption, buddy);
    };
    auto* grid = new QGridLayout(CategoryBox);
    grid->addWidget(label(Lresr::_strTypeName, TypeNameEdit), 0, 0);
    grid->addWidget(label(Lresr::_strTypeCode, TypeCodeEdit), 0, 1);
    grid->addWidget(TypeNameEdit, 1, 0);
    grid->addWidget(TypeCodeEdit, 1, 1);
    grid->addWidget(label(Lresr::_strRCCTypeName, RCCTypeNameEdit), 2, 0, 1, 2);
    grid->addWidget(RCCTypeNameEdit, 3, 0, 1, 2);
    grid->addWidget(RoradozuroTypeBox, 4, 0, 1, 2);
    grid->addWidget(IncomeDocumentsBox, 5, 0, 1, 2);
    // The name column gets about six sevenths of the width, as the code beside it has two
    // characters at most.
    grid->setColumnStretch(0, 6);
    grid->setColumnStretch(1, 1);
    ChainTabOrder(
        {TypeNameEdit, TypeCodeEdit, RCCTypeNameEdit, OralBox, WrittenBox, WOSignatureBox, IncomeDocumentsBox});

    TakeCommitCancel(this, rz::editors::PlaceBoxAndButtons(this, CategoryBox));
    // The height is taken from the size hint, so this has to follow the layout of the box and the
    // buttons.
    resize(ScaleValue(380), sizeHint().height());

    // On leaving the name or the code only emptiness is checked; the searches for duplicates wait
    // for takeOver, so moving between fields runs no query.
    TypeNameEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = RequireText(this, TypeNameEdit, Esr::_strObtainTypeEM1);
    };
    TypeCodeEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = RequireText(this, TypeCodeEdit, Esr::_strObtainTypeEM2);
    };
}

// The record's own id is excluded, otherwise saving an unchanged type would find itself as a
// duplicate; for id 7 the condition starts with OBTAIN_TYPE_ID !=7. The id is written into the
// text as a number, while the code or name stays a parameter for taken to fill.
QString TObtainTypeEditorForm::CountText(bool byCode) const
{
    return QStringLiteral("SELECT COUNT(*) AS RESULT FROM OBTAINING_TYPES_VIEW WHERE OBTAIN_TYPE_ID !=")
           + QString::number(VarToId(data_.Id)) + QStringLiteral("\nAND ") + GetUpperFunctionName()
           + (byCode ? QStringLiteral("(OBTAIN_TYPE_CODE)=:CODE") : QStringLiteral("(OBTAIN_TYPE_NAME)=:NAME"));
}

bool TObtainTypeEditorForm::taken(bool byCode)
{
    return rz::editors::CountResult(checkQuery_, this, wcObtainingTypes, CountText(byCode),
                                    [&](TIBQuery* q) {
                                        // The statement has either :CODE or :NAME, so only the
                                        // matching one is set. The value is put in upper case here
                                        // because CountText applies the upper-case function to the
                                        // column; both sides have to agree for letter case not to
                                        // matter.
                                        if (byCode)
                                            q->ParamByName(QStringLiteral("CODE"))
                                                .SetAsString(data_.OBTAIN_TYPE_CODE.toUpper());
                                        else
                                            q->ParamByName(QStringLiteral("NAME"))
                                                .SetAsString(data_.OBTAIN_TYPE_NAME.toUpper());
                                    })
           >= 1;
}

// Entries are stored one by one as they pass, so a refusal further down leaves the earlier ones in
// data_. Returning false refuses the entries.
bool TObtainTypeEditorForm::takeOver()
{
    if (!RequireText(this, TypeNameEdit, Esr::_strObtainTypeEM1))
        return false;
    data_.OBTAIN_TYPE_NAME = TypeNameEdit->text().trimmed();
    if (!RequireText(this, TypeCodeEdit, Esr::_strObtainTypeEM2))
        return false;
    data_.OBTAIN_TYPE_CODE = TypeCodeEdit->text().trimmed();
    data_.OBTAIN_TYPE_RCC_NAME = RCCTypeNameEdit->text().trimmed();
    // Packs the boxes with the bit order used for loading: OralBox and IncomeDocumentsBox ticked
    // give 1 | 8 = 9, and no tick at all gives 0, which is refused below.
    int kinds = 0, bit = 1;
    for (TLazyCheckBox* box : {OralBox, WrittenBox, WOSignatureBox, IncomeDocumentsBox}) {
        if (box->isChecked())
            kinds |= bit;
        bit <<= 1;
    }
    data_.COMPLAINT_KINDS = kinds;
    if (kinds == 0)
        return RefuseEntry(this, Esr::_strObtainTypeEM5, OralBox);
    // The code is tested before the name because its refusal is final; the user is not asked about
    // a name while the code still has to change.
    if (taken(true))
        return RefuseEntry(this, Format(Esr::_strObtainTypeEM4, QStringList{data_.OBTAIN_TYPE_CODE}), TypeCodeEdit);
    // The box appears only for a taken name. Its second button is the default, so pressing Enter
    // at once answers No, and any answer but Yes keeps the entry from being accepted.
    if (taken(false)
        && ShowMessageBox(this, Format(Esr::_strObtainTypeEM3, QStringList{data_.OBTAIN_TYPE_NAME}),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, TypeNameEdit)
               != IDYES)
        return false;
    return true;
}


// Ties the form class to the launcher, so code that opens the card through ShowObtainTypeEditor
// need not name the class.
void RegisterObtainTypeEditor() { ShowObtainTypeEditor.RegisterCard<TObtainTypeEditorForm>(); }
