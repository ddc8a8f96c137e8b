/*
 * Runs a modal editor for one line of text and an optional check box, working directly on the
 * caller's parameter structure. The constructor creates the controls, and Build() then fits them
 * to the parameters. Validation is shared by three paths: leaving a control, personification and
 * closing. Only the closing path passes true as the validator's last argument. Edited values reach
 * Data through the callback that CloseQuery hands to StoreEntries.
 */
#include "framework/forms/DBExtSimpleTextEdit.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/TextEditDialogParts.h"
#include "framework/foundation/Windowservice.h"

#include <QAction>
#include <QPushButton>

using rz::textdialogs::S;

TTextEditParams::TTextEditParams()
{
    // The structure can be reused: SetDefaults() gives a used one the same state as a new one,
    // including dropped handlers and cleared Data. Its values repeat the member initialisers in
    // the header, so change both together.
    SetDefaults();
}

void TTextEditParams::SetDefaults()
{
    ConfirmChanges = true;
    ShowCheckBox = false;
    Caption.clear();
    BoxCaption.clear();
    EditMask.clear();
    Width = 400;
    CheckBoxCaption.clear();
    HelpTopic = 0;
    MaxLength = 0;
    PasswordChar = 0;
    Data.Clear();
    OnValidate = nullptr;
    OnPersonify = nullptr;
}

// The form keeps the params pointer without owning it, and the structure must outlive the dialog.
// It must not be null, since Build() dereferences it at once.
TTextEditForm::TTextEditForm(QWidget* owner, TTextEditParams* params)
    : TTextEditDialog(owner, QStringLiteral("TextEditForm"), 428, 126), params_(params)
{
    auto* anchors = new TControlAnchors(this);

    EditBox = new TLazyGroupBox(this);
    EditBox->setObjectName(QStringLiteral("EditBox"));
    TControlAnchors::Place(EditBox, rz::textdialogs::R(8, 4, 412, 78));
    anchors->Set(EditBox, akLeft | akTop | akRight | akBottom);
    auto* boxAnchors = new TControlAnchors(EditBox);

    DataEdit = new TLazyEdit(EditBox);
    DataEdit->setObjectName(QStringLiteral("DataEdit"));
    DataEdit->setGeometry(rz::textdialogs::R(10, 20, 392, 21));
    boxAnchors->Set(DataEdit, akLeft | akTop | akRight);

    CheckBox = new TLazyCheckBox(EditBox);
    CheckBox->setObjectName(QStringLiteral("CheckBox"));
    CheckBox->setGeometry(rz::textdialogs::R(10, 50, 392, 17));
    CheckBox->hide();
    boxAnchors->Set(CheckBox, akLeft | akTop | akRight);

    CreateButtons(anchors, 93);

    // Both controls share one check, because the validator looks at the text and the tick
    // together.
    auto canLeave = [this](QObject*, bool& canSet) { CanLeaveControl(canSet); };
    DataEdit->OnCanSetNextControl = canLeave;
    CheckBox->OnCanSetNextControl = canLeave;

    // Must come last: Build() uses the edit, the check box and the commit action, which have to
    // exist by then.
    Build();
}

TTextEditForm::~TTextEditForm() = default;

void TTextEditForm::Build()
{
    TTextEditParams& p = *params_;
    TCheckedTextData& data = p.Data;
    minWidth_ = S(434);

    // 1. The application's edit menu.
    AssignEditPopupMenu(this);

    // 2. The check box, or a window without its row.
    if (p.ShowCheckBox) {
        CheckBox->show();
        CheckBox->setText(p.CheckBoxCaption);
        CheckBox->setChecked(data.Checked);
        CheckBox->SetReadOnly(data.ReadOnly);
    } else {
        CheckBox->hide();
        // The row is the distance between the bottom edges of the two controls. In design units
        // that is (50 + 17) - (20 + 21) = 26, so the window height goes from 126 to 100.
        const int rowHeight = (CheckBox->y() + CheckBox->height()) - (DataEdit->y() + DataEdit->height());
        TControlAnchors::Resize(this, width(), height() - rowHeight);
    }

    // 3. and 4. Help and personification buttons.
    ArrangeButtons(p.HelpTopic, static_cast<bool>(p.OnPersonify));

    // 5. Width and place.
    rz::textdialogs::SetWindowWidth(this, S(p.Width), minWidth_);
    CenterForm(this, true);

    // 6. Captions.
    setWindowTitle(p.Caption);
    EditBox->setTitle(p.BoxCaption);

    // 7. The edit.
    if (p.MaxLength > 0)
        DataEdit->setMaxLength(p.MaxLength);
    if (p.PasswordChar != 0)
        DataEdit->setEchoMode(QLineEdit::Password);
    // The mask and the length limit are set before the text, so the initial text is entered under
    // both.
    DataEdit->SetEditMask(p.EditMask);
    if (!data.Text.isEmpty())
        DataEdit->setText(data.Text);
    DataEdit->setReadOnly(data.ReadOnly);

    // 8. A read-only record cannot be accepted.
    acCommit->setEnabled(!data.ReadOnly);
    // The size is fixed last, after the row removal and the width change have settled it.
    rz::textdialogs::FixSize(this);
}

// Cancel (2) passes straight through, without validation or storing. A refusal by the validator
// returns 0, which is neither OK nor cancel, and StoreEntries is then not reached.
int TTextEditForm::CloseQuery(int modalResult)
{
    if (modalResult == 2)
        return 2;
    TTextEditParams& p = *params_;
    if (p.OnValidate && Refused(p.OnValidate(this, DataEdit, CheckBox, &p.Data, true), DataEdit, visibleCheckBox()))
        return 0;
    // The callback holds local references, so it is valid only during this call. A hidden check
    // box stores false, whatever Data.Checked held before.
    return StoreEntries(p.Data, p.ConfirmChanges, modalResult, [&] {
        p.Data.Text = DataEdit->text();
        p.Data.Checked = !CheckBox->isHidden() && CheckBox->isChecked();
    });
}

// Leaves canSet untouched when there is no validator or it answers 0. Answers 1 and 2 block the
// move and direct the focus to the edit or to the check box.
void TTextEditForm::CanLeaveControl(bool& canSet)
{
    TTextEditParams& p = *params_;
    if (!p.OnValidate)
        return;
    const int answer = p.OnValidate(this, DataEdit, CheckBox, &p.Data, false);
    if (answer == 1) {
        canSet = false;
        if (!DataEdit->hasFocus())
            DataEdit->setFocus();
    } else if (answer == 2) {
        canSet = false;
        if (!CheckBox->isHidden())
            CheckBox->setFocus();
    }
}

void TTextEditForm::Personify()
{
    TTextEditParams& p = *params_;
    if (!p.OnPersonify)
        return;
    // Validation runs first, so the personification handler is not called on entries the validator
    // refuses. A form without a validator goes straight to the handler.
    if (p.OnValidate && Refused(p.OnValidate(this, DataEdit, CheckBox, &p.Data, false), DataEdit, visibleCheckBox()))
        return;
    p.OnPersonify(this, DataEdit, CheckBox, &p.Data, acPersonification);
}

QWidget* TTextEditForm::visibleCheckBox() const
{
    // isHidden() reports an explicit hide(), whereas isVisible() would also be false while the
    // window itself is not yet shown.
    return CheckBox->isHidden() ? nullptr : CheckBox;
}

int ShowTextEditDialog(QWidget* owner, TTextEditParams* params)
{
    // Null parameters give the cancel result, so a caller that tests for 1 needs no separate case.
    if (!params)
        return 2;
    TTextEditForm form(owner, params);
    return form.exec();
}
