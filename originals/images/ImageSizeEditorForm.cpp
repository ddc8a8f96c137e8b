/*
 * Treats five fields as views of one record of pixel width, pixel height and resolution;
 * percentages and printed sizes are computed from it and not stored. A keystroke is tried in
 * eventFilter on the text it would produce, applied to the record by ApplyEditorValue and then let
 * into the field, while changes that come without such a key are applied by EditorChange. Applying
 * a value rewrites the dependent fields from the record but leaves the field being typed in alone.
 * FTyped separates typed text from text the dialog wrote, which decides what CheckEditorValue
 * applies again on Enter or on acceptance.
 */
#include "originals/images/ImageSizeEditorForm.h"

#include "framework/forms/Dbesr.h"
#include "originals/images/DocImagesStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace Disr {
const ResourceString _strImageSizeCaption{"Disr", "Розміри зображення"};
const ResourceString _strImageSizeParams{"Disr", "Параметри зображення"};
const ResourceString _strImageSizeGroup{"Disr", "Розмір зображення"};
const ResourceString _strPrintSizeGroup{"Disr", "Розмір друкованого відбитку"};
const ResourceString _strSizeWidth{"Disr", "Ширина"};
const ResourceString _strSizeHeight{"Disr", "Висота"};
const ResourceString _strSizeResolution{"Disr", "Роздільна здатність"};
const ResourceString _strSizeProportional{"Disr", "Зберігати пропорції "};
const ResourceString _strSizeFilter{"Disr", "Інтерполяція "};
// The order of the lines is the index the code tests: 0 is percent, 1 is pixels.
const ResourceString _strSizePixelUnits{"Disr", "%\nПікселі"};
// The order must match the table in PrintFactor and the unit choice in Rewrite.
const ResourceString _strSizePrintUnits{"Disr", "Дюйми\nМіліметри\nСантиметри"};
const ResourceString _strSizeResolutionUnits{"Disr", "Пікселі/дюйм\nПікселі/см"};
// The index of the chosen line goes into the record's Filter as it is, so reordering the lines
// would change the meaning of the stored number.
const ResourceString _strSizeFilters{"Disr", "За найближчим пікселям\nБілінійна\nБікубічна "};
}

namespace {

QString fixed(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

}

// The record is held by pointer and changed while the user types, so it must outlive the dialog.
// The sizes at opening are copied because they remain the base of percentages and proportions
// after the record has changed.
TImageSizeEditorForm::TImageSizeEditorForm(QWidget* owner, TImageResizeParams* params)
    : TImageDialogBase(owner), FParams(params), FInitialWidth(params->Width), FInitialHeight(params->Height)
{
    setObjectName(QStringLiteral("ImageSizeEditorForm"));
    setWindowTitle(Disr::_strImageSizeCaption);
    ParamsBox = new QGroupBox(Disr::_strImageSizeParams, this);
    ParamsBox->setObjectName(QStringLiteral("ParamsBox"));
    auto* box = new QVBoxLayout(ParamsBox);
    auto* sizeGroup = new QGroupBox(Disr::_strImageSizeGroup, ParamsBox);
    auto* printGroup = new QGroupBox(Disr::_strPrintSizeGroup, ParamsBox);
    auto* sizeGrid = new QGridLayout(sizeGroup);
    auto* printGrid = new QGridLayout(printGroup);
    auto edit = [this](QWidget* parent, const char* name) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setAlignment(Qt::AlignCenter);
        e->installEventFilter(this);
        // textEdited is emitted for the user's changes but not for setText, so text written by
        // Rewrite is not taken for typing.
        connect(e, &QLineEdit::textEdited, this, [this, e] { EditorChange(e); });
        return e;
    };
    auto units = [](QWidget* parent, const char* name, const ResourceString& items, int index) {
        auto* b = new QComboBox(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->addItems(items.Lines());
        b->setCurrentIndex(index);
        return b;
    };
    ImageWidthEdit = edit(sizeGroup, "ImageWidthEdit");
    ImageWidthUnitsBox = units(sizeGroup, "ImageWidthUnitsBox", Disr::_strSizePixelUnits, 1);
    ImageHeightEdit = edit(sizeGroup, "ImageHeightEdit");
    ImageHeightUnitsBox = units(sizeGroup, "ImageHeightUnitsBox", Disr::_strSizePixelUnits, 1);
    sizeGrid->addWidget(new QLabel(Disr::_strSizeWidth, sizeGroup), 0, 0);
    sizeGrid->addWidget(ImageWidthEdit, 0, 1);
    sizeGrid->addWidget(ImageWidthUnitsBox, 0, 2);
    sizeGrid->addWidget(new QLabel(Disr::_strSizeHeight, sizeGroup), 1, 0);
    sizeGrid->addWidget(ImageHeightEdit, 1, 1);
    sizeGrid->addWidget(ImageHeightUnitsBox, 1, 2);
    PrintWidthEdit = edit(printGroup, "PrintWidthEdit");
    PrintWidthUnitsBox = units(printGroup, "PrintWidthUnitsBox", Disr::_strSizePrintUnits, 1);
    PrintHeightEdit = edit(printGroup, "PrintHeightEdit");
    PrintHeightUnitsBox = units(printGroup, "PrintHeightUnitsBox", Disr::_strSizePrintUnits, 1);
    ResolutionEdit = edit(printGroup, "ResolutionEdit");
    ResolutionUnitsBox = units(printGroup, "ResolutionUnitsBox", Disr::_strSizeResolutionUnits, 0);
    printGrid->addWidget(new QLabel(Disr::_strSizeWidth, printGroup), 0, 0);
    printGrid->addWidget(PrintWidthEdit, 0, 1);
    printGrid->addWidget(PrintWidthUnitsBox, 0, 2);
    printGrid->addWidget(new QLabel(Disr::_strSizeHeight, printGroup), 1, 0);
    printGrid->addWidget(PrintHeightEdit, 1, 1);
    printGrid->addWidget(PrintHeightUnitsBox, 1, 2);
    printGrid->addWidget(new QLabel(Disr::_strSizeResolution, printGroup), 2, 0);
    printGrid->addWidget(ResolutionEdit, 2, 1);
    printGrid->addWidget(ResolutionUnitsBox, 2, 2);
    ProportionalCheckBox = new QCheckBox(Disr::_strSizeProportional, ParamsBox);
    ProportionalCheckBox->setObjectName(QStringLiteral("ProportionalCheckBox"));
    ProportionalCheckBox->setChecked(true);
    FilterBox = units(ParamsBox, "FilterBox", Disr::_strSizeFilters, 2);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(new QLabel(Disr::_strSizeFilter, ParamsBox));
    filterRow->addWidget(FilterBox, 1);
    box->addWidget(sizeGroup);
    box->addWidget(printGroup);
    box->addWidget(ProportionalCheckBox);
    box->addLayout(filterRow);
    Content()->addWidget(ParamsBox);

    // Coupled unit boxes: the pair shows one unit; the texts follow, the record stays.
    auto couple = [this](QComboBox* a, QComboBox* b) {
        // Each box of a pair drives the other. This ends by itself, because setting a box to the
        // index it already has emits no signal.
        connect(a, &QComboBox::currentIndexChanged, this, [this, b](int index) {
            b->setCurrentIndex(index);
            RewriteAll();
        });
    };
    couple(ImageWidthUnitsBox, ImageHeightUnitsBox);
    couple(ImageHeightUnitsBox, ImageWidthUnitsBox);
    couple(PrintWidthUnitsBox, PrintHeightUnitsBox);
    couple(PrintHeightUnitsBox, PrintWidthUnitsBox);
    connect(ResolutionUnitsBox, &QComboBox::currentIndexChanged, this, [this] { RewriteAll(); });

    // Must come after all fields and unit boxes exist, since Rewrite reads the boxes to format the
    // fields.
    RewriteAll();
    FilterBox->setCurrentIndex(FParams->Filter);
    FAppliedByKey = false;
}

TImageSizeEditorForm::Edit TImageSizeEditorForm::EditOf(QLineEdit* edit) const
{
    if (edit == ImageWidthEdit)
        return Edit::Width;
    if (edit == ImageHeightEdit)
        return Edit::Height;
    if (edit == PrintWidthEdit)
        return Edit::PrintWidth;
    if (edit == PrintHeightEdit)
        return Edit::PrintHeight;
    return Edit::Resolution;
}

QLineEdit* TImageSizeEditorForm::EditFor(Edit edit) const
{
    // Indexed by the enum's value, so this order must follow the declaration of Edit; FTyped is
    // indexed the same way.
    QLineEdit* const edits[] = {ImageWidthEdit, ImageHeightEdit, PrintWidthEdit, PrintHeightEdit, ResolutionEdit};
    return edits[int(edit)];
}

bool TImageSizeEditorForm::IsPixelEdit(QLineEdit* edit) const
{
    return (edit == ImageWidthEdit && ImageWidthUnitsBox->currentIndex() == 1)
        || (edit == ImageHeightEdit && ImageHeightUnitsBox->currentIndex() == 1);
}

double TImageSizeEditorForm::PrintFactor(QComboBox* box) const
{
    // Units per inch, by box index. The clamp also covers -1, the index of a combo box with no
    // selection.
    const double factors[] = {1, 25.4, 2.54};
    return factors[std::clamp(box->currentIndex(), 0, 2)];
}

bool TImageSizeEditorForm::Parse(QLineEdit* edit, const QString& text, double& value) const
{
    bool ok = false;
    // Pixels are whole numbers, so a text with a decimal separator fails here, while the other
    // fields take one in the locale's form.
    if (IsPixelEdit(edit))
        value = double(text.toLongLong(&ok));
    else
        value = QLocale().toDouble(text, &ok);
    return ok;
}

// Formats one field from the record in the unit its box shows. The previous FUpdating is put back
// at the end instead of false, so a call made during another update does not end that update
// early.
void TImageSizeEditorForm::Rewrite(QLineEdit* edit)
{
    const bool wasUpdating = FUpdating;
    FUpdating = true;
    const int r = FParams->Resolution;
    auto print = [&](int n, QComboBox* box) {
        // Without a resolution there is no printed size, and the division below would be by zero,
        // so the field is left blank.
        if (r == 0)
            return QString();
        const int unit = box->currentIndex();
        // For example, 600 pixels at 300 per inch give 2.000 inches, 50.80 millimetres or 5.080
        // centimetres.
        return unit == 0 ? fixed(double(n) / r, 3) : unit == 1 ? fixed(n * 25.4 / r, 2) : fixed(n * 2.54 / r, 3);
    };
    auto pixels = [&](int n, int initial, QComboBox* box) {
        if (box->currentIndex() == 1)
            return QString::number(n);
        // The percentage is of the size at opening: 500 pixels of an initial 2000 show 25.0. An
        // initial size of zero shows 100 to avoid dividing by it.
        return initial == 0 ? fixed(100.0, 1) : fixed(n * 100.0 / initial, 1);
    };
    switch (EditOf(edit)) {
    case Edit::Width: edit->setText(pixels(FParams->Width, FInitialWidth, ImageWidthUnitsBox)); break;
    case Edit::Height: edit->setText(pixels(FParams->Height, FInitialHeight, ImageHeightUnitsBox)); break;
    case Edit::PrintWidth: edit->setText(print(FParams->Width, PrintWidthUnitsBox)); break;
    case Edit::PrintHeight: edit->setText(print(FParams->Height, PrintHeightUnitsBox)); break;
    case Edit::Resolution:
        edit->setText(ResolutionUnitsBox->currentIndex() == 0 ? QString::number(r) : fixed(r / 2.54, 3));
        break;
    }
    // The text now comes from the record, so CheckEditorValue will not apply its rounded form
    // back.
    FTyped[int(EditOf(edit))] = false;
    FUpdating = wasUpdating;
}

void TImageSizeEditorForm::RewriteAll()
{
    for (QLineEdit* edit : {ImageWidthEdit, ImageHeightEdit, PrintWidthEdit, PrintHeightEdit, ResolutionEdit})
        Rewrite(edit);
}

// Puts one field's value into the record, derives the other dimension when proportions are kept,
// then rewrites the fields that depend on them. Zero leaves the record as it was, so a size
// passing through 0 during typing does not wipe out the last usable one.
void TImageSizeEditorForm::ApplyEditorValue(QLineEdit* edit, double value)
{
    if (value == 0)
        return;
    const bool keep = ProportionalCheckBox->isChecked();
    const int iw = std::max(1, FInitialWidth), ih = std::max(1, FInitialHeight);
    std::vector<Edit> dependents;
    switch (EditOf(edit)) {
    case Edit::Width:
        if (ImageWidthUnitsBox->currentIndex() == 1) {
            FParams->Width = int32_t(value);
            // The ratio comes from the opening sizes, not the current ones, so cuts do not add up
            // over many keystrokes. With 2000 by 1000 at opening, a width of 333 gives 333 * 1000
            // / 2000 = 166. The product is taken in 64 bits because two pixel counts can overflow
            // 32.
            if (keep)
                FParams->Height = int32_t(int64_t(FParams->Width) * FInitialHeight / iw);
        } else {
            FParams->Width = int32_t(value * FInitialWidth / 100);
            // Taken from the typed percentage and not from the width just cut to whole pixels, so
            // both dimensions scale by the same factor.
            if (keep)
                FParams->Height = int32_t(value * FInitialHeight / 100);
        }
        // The edited field is not in its own list: rewriting it would replace the text under the
        // user's cursor. The same holds for the other cases.
        dependents = keep ? std::vector{Edit::PrintWidth, Edit::Height, Edit::PrintHeight} : std::vector{Edit::PrintWidth};
        break;
    case Edit::Height:
        if (ImageHeightUnitsBox->currentIndex() == 1) {
            FParams->Height = int32_t(value);
            if (keep)
                FParams->Width = int32_t(int64_t(FParams->Height) * FInitialWidth / ih);
        } else {
            FParams->Height = int32_t(value * FInitialHeight / 100);
            if (keep)
                FParams->Width = int32_t(value * FInitialWidth / 100);
        }
        dependents = keep ? std::vector{Edit::PrintHeight, Edit::Width, Edit::PrintWidth} : std::vector{Edit::PrintHeight};
        break;
    case Edit::PrintWidth:
        // Adding 0.5 before the cut rounds to the nearest pixel: 100 millimetres at 300 per inch
        // is 1181.10, stored as 1181.
        FParams->Width = int32_t(value * FParams->Resolution / PrintFactor(PrintWidthUnitsBox) + 0.5);
        if (keep)
            FParams->Height = int32_t(int64_t(FParams->Width) * FInitialHeight / iw);
        dependents = keep ? std::vector{Edit::Width, Edit::Height, Edit::PrintHeight} : std::vector{Edit::Width};
        break;
    case Edit::PrintHeight:
        FParams->Height = int32_t(value * FParams->Resolution / PrintFactor(PrintHeightUnitsBox) + 0.5);
        if (keep)
            FParams->Width = int32_t(int64_t(FParams->Height) * FInitialWidth / ih);
        dependents = keep ? std::vector{Edit::Height, Edit::Width, Edit::PrintWidth} : std::vector{Edit::Height};
        break;
    case Edit::Resolution: {
        // Cut to a whole number per inch: 118 per centimetre is 299.72, so 299. The 118,110 the
        // dialog shows for 300 is not applied again unless typed (see CheckEditorValue).
        const double perInch = ResolutionUnitsBox->currentIndex() == 0 ? value : value * 2.54;
        // The clamp keeps the resolution from becoming 0, which would blank the printed sizes, and
        // within the range of the 16-bit field.
        FParams->Resolution = uint16_t(std::clamp(std::trunc(perInch), 1.0, 65535.0));
        double printWidth = 0, printHeight = 0;
        const QLocale locale;
        // A new resolution keeps the printed size and changes the pixels, so the size is read from
        // the print fields as they stand. A printed width of 100 millimetres at 150 per inch gives
        // 591 pixels.
        printWidth = locale.toDouble(PrintWidthEdit->text());
        printHeight = locale.toDouble(PrintHeightEdit->text());
        FParams->Width = int32_t(printWidth * FParams->Resolution / PrintFactor(PrintWidthUnitsBox) + 0.5);
        FParams->Height = int32_t(printHeight * FParams->Resolution / PrintFactor(PrintHeightUnitsBox) + 0.5);
        dependents = {Edit::Width, Edit::Height};
        break;
    }
    }
    for (Edit d : dependents)
        Rewrite(EditFor(d));
}

// Checks a field's text on Enter or on acceptance, and applies it only if the user typed it. On
// false the error has been shown and the record is unchanged.
bool TImageSizeEditorForm::CheckEditorValue(QLineEdit* edit)
{
    double value = 0;
    if (!Parse(edit, edit->text(), value)) {
        ShowInputError(Dbesr::_strNumericFormatError, edit);
        return false;
    }
    // What the dialog wrote itself is in the record already: applying its rounded text again
    // would move the value (300 per inch shown as 118,110 per centimetre is 299.9994).
    if (FTyped[int(EditOf(edit))])
        ApplyEditorValue(edit, value);
    return true;
}

void TImageSizeEditorForm::EditorChange(QLineEdit* edit)
{
    if (FUpdating)
        return;
    // Marked before the test below, so a change already applied by the key filter counts as typed
    // too.
    FTyped[int(EditOf(edit))] = true;
    // eventFilter has applied this key's value already; the flag is used up here so that the next
    // change without a key, such as a paste from the context menu, is applied.
    if (FAppliedByKey) {
        FAppliedByKey = false;
        return;
    }
    double value = 0;
    if (Parse(edit, edit->text(), value))
        ApplyEditorValue(edit, value);
}

bool TImageSizeEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || event->type() != QEvent::KeyPress)
        return TImageDialogBase::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter accepts the field and moves on only if its text is valid. The key is swallowed
        // either way, so it does not reach the dialog.
        if (CheckEditorValue(edit))
            focusNextChild();
        return true;
    }
    // The separator only in a percent edit; the printed sizes and the resolution take digits.
    const bool percent = (edit == ImageWidthEdit && ImageWidthUnitsBox->currentIndex() == 0)
        || (edit == ImageHeightEdit && ImageHeightUnitsBox->currentIndex() == 0);
    const TNumberKey number = NumberKey(key, percent);
    if (number.Typed.isNull() || number.Refused)
        return number.Refused;
    QString after = FieldAfterKey(edit, number.Typed);
    // A deletion may leave a text that is not yet a number, so it is judged through
    // NumberCandidate. A pixel field goes that way only when it is emptied.
    if (IsDeletion(number.Typed))
        after = after.isEmpty() || !IsPixelEdit(edit) ? NumberCandidate(after) : after;
    double value = 0;
    if (!Parse(edit, after, value)) {
        // The refused key will not change the field, so no textEdited follows to use up the flag.
        FAppliedByKey = false;
        return true;
    }
    // The record changes before the field does. Returning false then lets the key in, and the
    // textEdited it causes finds the flag set.
    ApplyEditorValue(edit, value);
    FAppliedByKey = true;
    return false;
}

// The sizes are mostly in the record already; this pass checks the texts and applies typed ones
// again. Applying one field clears the typed mark of its dependents, so those later in the loop
// are checked but not applied from rounded text.
bool TImageSizeEditorForm::FormCloseQuery(int)
{
    FParams->Filter = FilterBox->currentIndex();
    const bool keep = ProportionalCheckBox->isChecked();
    for (QLineEdit* edit : {ImageWidthEdit, ImageHeightEdit, PrintWidthEdit, PrintHeightEdit, ResolutionEdit}) {
        // With proportions kept a height follows from the width, and a typed height has already
        // rewritten the width fields, so checking the widths is enough.
        if (keep && (edit == ImageHeightEdit || edit == PrintHeightEdit))
            continue;
        if (!CheckEditorValue(edit))
            return false;
    }
    return true;
}
