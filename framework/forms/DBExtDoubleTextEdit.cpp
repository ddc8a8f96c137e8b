/*
 * Runs a modal dialog with two text fields and an optional check box, shaped by a parameter object
 * that also carries the values in and out. The constructor creates the controls at their design
 * places, ties them to the window's size through anchors and ends with Build, which fits texts,
 * rows and widths to the parameters. Validators run when a field is left, before personification
 * and before an accepting close; only that close writes the entries back to Data. The form keeps a
 * pointer to the parameters, so they must outlive it.
 */
#include "framework/forms/DBExtDoubleTextEdit.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/TextEditDialogParts.h"
#include "framework/foundation/Windowservice.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using rz::textdialogs::R;
using rz::textdialogs::S;

TDoubleTextEditParams::TDoubleTextEditParams()
{
    SetDefaults();
}

// Resets the values in Data and the three callbacks along with the appearance, so an object used
// again must be filled anew after this call.
void TDoubleTextEditParams::SetDefaults()
{
    ConfirmChanges = true;
    ShowCheckBox = false;
    CheckBoxCaption.clear();
    SingleRow = false;
    LabelsBeside = false;
    FirstWidthPercent = 50;
    Caption.clear();
    BoxCaption.clear();
    Width = 420;
    HelpTopic = 0;
    FirstLabelCaption.clear();
    FirstReadOnly = false;
    SecondLabelCaption.clear();
    SecondReadOnly = false;
    FirstMaxLength = 0;
    SecondMaxLength = 0;
    FirstEditMask.clear();
    SecondEditMask.clear();
    FirstHint.clear();
    SecondHint.clear();
    FirstAlignment = taLeftJustify;
    SecondAlignment = taLeftJustify;
    Data.Clear();
    OnValidate = nullptr;
    ValidateFunc = nullptr;
    OnPersonify = nullptr;
}

namespace {

// Takes design coordinates and scales them, unlike MoveTo below, which expects coordinates already
// scaled.
QLabel* CreateLabel(QWidget* parent, const char* name, int left, int top)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(S(left), S(top));
    return label;
}

void MoveTo(QWidget* w, int x, int y)
{
    w->move(x, y);
}

} // namespace

TDoubleTextEditForm::TDoubleTextEditForm(QWidget* owner, TDoubleTextEditParams* params)
    : TTextEditDialog(owner, QStringLiteral("DoubleTextEditForm"), 428, 180), params_(params)
{
    auto* anchors = new TControlAnchors(this);

    TextBox = new TLazyGroupBox(this);
    TextBox->setObjectName(QStringLiteral("TextBox"));
    TControlAnchors::Place(TextBox, R(8, 4, 412, 132));
    anchors->Set(TextBox, akLeft | akTop | akRight | akBottom);
    // Made only after TextBox has its place: an anchors object counts growth from the size at its
    // creation, so an earlier one would take the placing itself for growth and stretch the fields.
    auto* boxAnchors = new TControlAnchors(TextBox);

    FirstLabel = CreateLabel(TextBox, "FirstLabel", 10, 18);
    FirstTextEdit = new TLazyEdit(TextBox);
    FirstTextEdit->setObjectName(QStringLiteral("FirstTextEdit"));
    FirstTextEdit->setGeometry(R(10, 32, 392, 21));
    SecondLabel = CreateLabel(TextBox, "SecondLabel", 10, 60);
    SecondTextEdit = new TLazyEdit(TextBox);
    SecondTextEdit->setObjectName(QStringLiteral("SecondTextEdit"));
    SecondTextEdit->setGeometry(R(10, 74, 392, 21));
    CheckBox = new TLazyCheckBox(TextBox);
    CheckBox->setObjectName(QStringLiteral("CheckBox"));
    CheckBox->setGeometry(R(10, 104, 392, 17));
    CheckBox->hide();
    // The labels are not entered, so they keep their position and width when the box is resized.
    boxAnchors->Set(FirstTextEdit, akLeft | akTop | akRight);
    boxAnchors->Set(SecondTextEdit, akLeft | akTop | akRight);
    boxAnchors->Set(CheckBox, akLeft | akTop | akRight);

    CreateButtons(anchors, 147);
    acPersonification->setShortcut(QKeySequence(Qt::Key_F7));

    // The numbers 1, 2 and 3 tell the validator which control is being left; 0 is used elsewhere
    // for the dialog as a whole. A nonzero answer sets canSet to false, and without a validator
    // canSet is left as it came.
    auto leaving = [this](int control) {
        return [this, control](QObject*, bool& canSet) {
            if (HasValidator())
                canSet = Validate(control, false) == 0;
        };
    };
    FirstTextEdit->OnCanSetNextControl = leaving(1);
    SecondTextEdit->OnCanSetNextControl = leaving(2);
    CheckBox->OnCanSetNextControl = leaving(3);

    Build();
}

TDoubleTextEditForm::~TDoubleTextEditForm() = default;

void TDoubleTextEditForm::Build()
{
    TDoubleTextEditParams& p = *params_;
    TDoubleTextData& data = p.Data;
    minWidth_ = S(434);

    // 1. Captions; labels take the width of their text.
    setWindowTitle(p.Caption);
    TextBox->setTitle(p.BoxCaption);
    FirstLabel->setText(p.FirstLabelCaption);
    // The layout steps below read the label widths, so the labels must be fitted to their texts
    // before them.
    FirstLabel->adjustSize();
    SecondLabel->setText(p.SecondLabelCaption);
    SecondLabel->adjustSize();

    // 2. Help and personification buttons.
    ArrangeButtons(p.HelpTopic, static_cast<bool>(p.OnPersonify));
    // 9. The window never gets narrower than its buttons need.
    minWidth_ = std::max(minWidth_, S(p.HelpTopic != 0 ? 299 : 201));

    // 3. One row: its width is known before the row is laid out. A short first field (a date, a
    // code) gets the width its longest text needs in the font at hand, the window growing for it.
    if (p.SingleRow) {
        // TextBox follows the window at once, so the shortage is measured on its real width. If
        // the box is 380 wide and 400 are needed, the window grows by 20 and the box with it.
        rz::textdialogs::SetWindowWidth(this, S(p.Width), minWidth_);
        if (const int shortage = shortFirstFieldBoxWidth() - TextBox->width(); shortage > 0)
            rz::textdialogs::SetWindowWidth(this, std::max(S(p.Width), minWidth_) + shortage, minWidth_);
    }

    // 4. The check box, or a window without its row.
    if (p.ShowCheckBox) {
        CheckBox->show();
        CheckBox->setText(p.CheckBoxCaption);
        CheckBox->setChecked(data.Checked);
    } else {
        CheckBox->hide();
        // Distance from the bottom of the second field to the bottom of the check box, in design
        // units (104 + 17) - (74 + 21) = 26. The window loses that height, and TextBox shrinks
        // with it through its bottom anchor.
        const int rowHeight =
            (CheckBox->y() + CheckBox->height()) - (SecondTextEdit->y() + SecondTextEdit->height());
        TControlAnchors::Resize(this, width(), height() - rowHeight);
    }

    // 5. Layout.
    if (p.SingleRow) {
        LayOutSingleRow();
    } else if (p.LabelsBeside) {
        for (auto [label, edit] : {std::pair{FirstLabel, FirstTextEdit}, std::pair{SecondLabel, SecondTextEdit}}) {
            // The field starts after its label and loses the same amount of width, so its right
            // edge stays put: with a label 60 wide it moves from 10 to 75 and becomes 65 narrower.
            const int shift = S(5) + label->width();
            edit->setGeometry(edit->x() + shift, edit->y(), edit->width() - shift, edit->height());
        }
        MoveTo(FirstTextEdit, FirstTextEdit->x(), S(18));
        MoveTo(FirstLabel, FirstLabel->x(), S(22));
        MoveTo(SecondTextEdit, SecondTextEdit->x(), S(49));
        MoveTo(SecondLabel, SecondLabel->x(), S(53));
        TControlAnchors::Resize(this, width(), height() - S(21));
    }

    // 6. Two rows: the width comes last.
    if (!p.SingleRow)
        rz::textdialogs::SetWindowWidth(this, S(p.Width), minWidth_);

    // 7. The edits.
    auto setUp = [&](TLazyEdit* edit, TAlignment alignment, const QString& mask, const QString& hint, int maxLength,
                     bool readOnly) {
        edit->SetAlignment(alignment);
        edit->SetEditMask(mask);
        edit->setToolTip(hint);
        // A limit of 0 means none was asked for and leaves the edit's own maximum in force.
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        // Data.ReadOnly locks both fields, whatever their own flags say.
        edit->setReadOnly(data.ReadOnly || readOnly);
    };
    setUp(FirstTextEdit, p.FirstAlignment, p.FirstEditMask, p.FirstHint, p.FirstMaxLength, p.FirstReadOnly);
    setUp(SecondTextEdit, p.SecondAlignment, p.SecondEditMask, p.SecondHint, p.SecondMaxLength, p.SecondReadOnly);

    // 8. Menus, place, values.
    AssignEditPopupMenu(this);
    CenterForm(this, true);
    // The texts go in after masks and length limits are set, so the edits take them under the
    // final rules.
    data.ShowTexts(FirstTextEdit, SecondTextEdit);
    acCommit->setEnabled(!data.ReadOnly);
    // Comes last, since the steps above still change the window's size.
    rz::textdialogs::FixSize(this);
}

int TDoubleTextEditForm::shortFirstFieldBoxWidth() const
{
    const TDoubleTextEditParams& p = *params_;
    // Only limits of 1 to 10 characters count as short. Otherwise the answer 0 makes the shortage
    // in Build negative, and the window is not widened.
    if (p.FirstMaxLength <= 0 || p.FirstMaxLength > 10 || p.FirstWidthPercent <= 0)
        return 0;
    // Digits are the widest characters such fields hold; the edit's frame and margins come on top.
    const int field = FirstTextEdit->fontMetrics().horizontalAdvance(QString(p.FirstMaxLength, u'0')) + S(10);
    const int labels = p.LabelsBeside ? FirstLabel->width() + SecondLabel->width() + S(10) : 0;
    // Inverts the width formula of LayOutSingleRow, so the two must be changed together. For a
    // field of 80 at 20 percent with labels taking 90, the box needs 400 + 90 + 30 = 520; there,
    // 20 percent of 520 - 90 - 30 is 80 again.
    return static_cast<int>(std::ceil(field * 100.0 / p.FirstWidthPercent)) + labels + S(30);
}

void TDoubleTextEditForm::LayOutSingleRow()
{
    const TDoubleTextEditParams& p = *params_;
    const bool beside = p.LabelsBeside;
    // Must be measured before anything moves, as the code below changes these positions. In design
    // units it is 74 - 18 = 56 with labels beside the fields and 60 - 18 = 42 with labels above.
    const int rowHeight = beside ? SecondTextEdit->y() - FirstLabel->y() : SecondLabel->y() - FirstLabel->y();
    const int w1 = FirstLabel->width();
    const int w2 = SecondLabel->width();
    const int labels = beside ? w1 + w2 + S(10) : 0;
    const int boxWidth = TextBox->width();
    // The 30 is a margin of 10 at each side and a gap of 10 between the fields. A box of 412 at 50
    // percent with labels above gives 191 to each field: the first spans 10 to 201, the second 211
    // to 402.
    const int firstWidth = static_cast<int>(p.FirstWidthPercent / 100.0 * (boxWidth - labels - S(30)));

    const bool firstVisible = firstWidth > 0;
    FirstTextEdit->setVisible(firstVisible);
    FirstLabel->setVisible(firstVisible);
    if (firstVisible) {
        FirstTextEdit->resize(firstWidth, FirstTextEdit->height());
        if (beside)
            MoveTo(FirstTextEdit, FirstTextEdit->x() + S(5) + w1, FirstTextEdit->y());
        const int rest = boxWidth - S(30) - firstWidth;
        // At 100 percent the first field takes all the shared width, the rest equals the labels'
        // share, and the second field is hidden with its label.
        if (rest > labels) {
            const int secondLeft = S(20) + firstWidth + labels;
            SecondTextEdit->setGeometry(secondLeft, SecondTextEdit->y(), rest - labels, SecondTextEdit->height());
            MoveTo(SecondLabel, beside ? secondLeft - (w2 + S(5)) : secondLeft, SecondLabel->y());
        } else {
            // The first field also takes over the room kept for the second label and its gaps, so
            // it ends 10 before the right edge of the box.
            if (beside)
                FirstTextEdit->resize(FirstTextEdit->width() + w2 + S(15), FirstTextEdit->height());
            SecondTextEdit->hide();
            SecondLabel->hide();
        }
    } else if (beside) {
        // With the first field hidden, the second label moves to the left margin and its field
        // fills the line after it, keeping its right edge. With labels above, the second field
        // already spans the whole line.
        MoveTo(SecondLabel, S(10), SecondLabel->y());
        SecondTextEdit->setGeometry(S(15) + w2, SecondTextEdit->y(), SecondTextEdit->width() - (S(5) + w2),
                                    SecondTextEdit->height());
    }

    if (beside) {
        MoveTo(FirstTextEdit, FirstTextEdit->x(), S(18));
        MoveTo(SecondTextEdit, SecondTextEdit->x(), S(18));
        MoveTo(FirstLabel, FirstLabel->x(), S(22));
        MoveTo(SecondLabel, SecondLabel->x(), S(22));
    } else {
        MoveTo(SecondLabel, SecondLabel->x(), FirstLabel->y());
        MoveTo(SecondTextEdit, SecondTextEdit->x(), FirstTextEdit->y());
    }
    // Both fields now share one line, so the window gives up the height of the second.
    TControlAnchors::Resize(this, width(), height() - rowHeight);
}

bool TDoubleTextEditForm::HasValidator() const
{
    return params_->OnValidate || params_->ValidateFunc;
}

int TDoubleTextEditForm::Validate(int control, bool closing)
{
    TDoubleTextEditParams& p = *params_;
    // OnValidate takes precedence, and ValidateFunc is not called when both are set. With neither,
    // the answer is 0, meaning accepted.
    if (p.OnValidate)
        return p.OnValidate(this, FirstTextEdit, SecondTextEdit, CheckBox, control, &p.Data, closing);
    if (p.ValidateFunc)
        return p.ValidateFunc(this, FirstTextEdit, SecondTextEdit, CheckBox, control, &p.Data, closing);
    return 0;
}

int TDoubleTextEditForm::CloseQuery(int modalResult)
{
    // Cancelling skips validation and storing, so Data keeps what it held.
    if (modalResult == 2)
        return 2;
    TDoubleTextEditParams& p = *params_;
    // Control 0 with closing set asks for a check of the whole dialog; a refusal returns before
    // anything is stored.
    if (HasValidator() && Refused(Validate(0, true), FirstTextEdit, SecondTextEdit))
        return 0;
    return StoreEntries(p.Data, p.ConfirmChanges, modalResult, [&] {
        p.Data.Text = FirstTextEdit->text().trimmed();
        p.Data.SecondText = SecondTextEdit->text().trimmed();
        // A check box that was not offered gives false, even if Data.Checked was true before.
        // isHidden looks at the control's own state, while isVisible would also depend on the
        // window being shown.
        p.Data.Checked = !CheckBox->isHidden() && CheckBox->isChecked();
    });
}

void TDoubleTextEditForm::Personify()
{
    TDoubleTextEditParams& p = *params_;
    if (!p.OnPersonify)
        return;
    // Same whole-dialog check as on closing but with closing false, so a validator can tell the
    // two apart; refused entries do not reach the callback.
    if (HasValidator() && Refused(Validate(0, false), FirstTextEdit, SecondTextEdit))
        return;
    p.OnPersonify(this, FirstTextEdit, SecondTextEdit, CheckBox, &p.Data, acPersonification);
}

int ShowDoubleTextEditDialog(QWidget* owner, TDoubleTextEditParams* params)
{
    // Missing parameters answer 2, the same result as a cancelled dialog, so callers need no
    // separate case.
    if (!params)
        return 2;
    // The form lives only for this call; after an accepted close the caller reads the entries from
    // params->Data.
    TDoubleTextEditForm form(owner, params);
    return form.exec();
}
