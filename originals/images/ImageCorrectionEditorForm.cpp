/*
 * Builds a modal editor whose three slider and field pairs drive one tonal correction, previewed
 * on a reduced copy of the page. A slider change reaches BarChanged, which keeps the field in step
 * and restarts a delay timer; when the timer fires, UpdatePreview recomputes the right-hand
 * picture from the untouched copy. Keys typed in a field go the other way: eventFilter works out
 * the text the key would leave, and Judge either moves the slider or has the key swallowed. The
 * sliders hold the real values, and FormCloseQuery copies their positions to the caller's record
 * on commit.
 */
#include "originals/images/ImageCorrectionEditorForm.h"

#include "framework/forms/DBLazyEdit.h"

#include "framework/foundation/Windowservice.h"
#include "originals/images/DocImagesStrings.h"
#include "originals/images/ImageBox.h"
#include "originals/images/ImageEffects.h"
#include "originals/images/TrackBarPositionTip.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QWheelEvent>

#include <cmath>

using namespace imaging;

namespace Disr {
// Ends in a dash because the constructor appends the name of the effect, giving for example
// "Корекція зображення - рівні".
const ResourceString _strCorrectionCaption{"Disr", "Корекція зображення - "};
const ResourceString _strCorrectionParams{"Disr", "Параметри зображення"};
const ResourceString _strCorrectionSource{"Disr", "Оригінальне зображення"};
const ResourceString _strCorrectionDest{"Disr", "Модифіковане зображення"};
const ResourceString _strCorrectionBrightness{"Disr", "Яскравість"};
const ResourceString _strCorrectionContrast{"Disr", "Контрасність"};
const ResourceString _strCorrectionGamma{"Disr", "Гама"};
const ResourceString _strBrightnessAndContrastCaption{"Disr", "яскравість і контрастність"};
const ResourceString _strSaturationCaption{"Disr", "кольоровість"};
const ResourceString _strSaturationLevel{"Disr", "Насиченість"};
const ResourceString _strLevelsCaption{"Disr", "рівні"};
const ResourceString _strLevelsBlackPoint{"Disr", "Рівень тіні"};
const ResourceString _strLevelsWhitePoint{"Disr", "Рівень світла"};
}

// Position 0 gives 1.00, 150 gives 2.00, and the ends -500 and 500 give 0.10 and 10.00, with the
// locale's separator. Judge does the reverse with a logarithm, so the 500 here and the 500 there
// must change together.
QString GammaText(int position)
{
    return QLocale().toString(std::pow(10.0, position / 500.0), 'f', 2);
}

namespace {

// Both the fixed size of the two boxes and the reduction factor of the working copy come from
// these, so the copy follows when they change.
constexpr int PreviewBoxWidth = 320;
constexpr int PreviewBoxHeight = 240;

QSlider* bar(QWidget* parent, const char* name, int low, int high, int page, int tick)
{
    auto* b = new QSlider(Qt::Horizontal, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setRange(low, high);
    // eventFilter reads this step back for Page Up and Page Down in the field beside the bar.
    b->setPageStep(page);
    b->setTickInterval(tick);
    b->setTickPosition(QSlider::TicksBelow);
    return b;
}

}

// `params` must not be null and must outlive the dialog, because FormCloseQuery writes through the
// pointer. Its SourceImage may be null: it is read here only, and the working copy then stays
// empty.
TMainImageSettingsEditorForm::TMainImageSettingsEditorForm(QWidget* owner, TImageCorrectionParams* params)
    : TImageDialogBase(owner), FCorrectionParams(params)
{
    setObjectName(QStringLiteral("MainImageSettingsEditorForm"));
    QString caption = Disr::_strCorrectionCaption;
    auto* category = new QGroupBox(Disr::_strCorrectionParams, this);
    category->setObjectName(QStringLiteral("CategoryBox"));
    auto* grid = new QGridLayout(category);
    auto box = [category](const char* name) {
        auto* b = new TImageBox(category);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(PreviewBoxWidth, PreviewBoxHeight);
        b->setStyleSheet(QStringLiteral("background: gray"));
        b->SetFitToWindow(true);
        return b;
    };
    OriginalImageBox = box("OriginalImageBox");
    DestImageBox = box("DestImageBox");
    grid->addWidget(new QLabel(Disr::_strCorrectionSource, category), 0, 0, 1, 2);
    grid->addWidget(new QLabel(Disr::_strCorrectionDest, category), 0, 2);
    grid->addWidget(OriginalImageBox, 1, 0, 1, 2);
    grid->addWidget(DestImageBox, 1, 2);
    // Fills the member pointers passed by reference, so all three rows must exist before the
    // effect-specific code below adjusts or hides them. The event filter on the field is what
    // links typing, wheel and arrow keys to the bar.
    auto row = [&](int r, const ResourceString& text, QLabel*& label, QSlider*& slider, QLineEdit*& edit,
                   const char* barName, const char* editName, int low, int high, int page, int tick) {
        label = new QLabel(text, category);
        slider = bar(category, barName, low, high, page, tick);
        edit = new TLazyEdit(category);
        edit->setObjectName(QString::fromLatin1(editName));
        edit->setAlignment(Qt::AlignCenter);
        edit->setMaximumWidth(70);
        edit->installEventFilter(this);
        grid->addWidget(label, r, 0);
        grid->addWidget(slider, r, 1);
        grid->addWidget(edit, r, 2, Qt::AlignLeft);
    };
    row(2, Disr::_strCorrectionBrightness, FirstEffectLabel, FirstEffectBar, FirstValueEdit, "FirstEffectBar",
        "FirstValueEdit", -200, 200, 10, 10);
    row(3, Disr::_strCorrectionContrast, SecondEffectLabel, SecondEffectBar, SecondValueEdit, "SecondEffectBar",
        "SecondValueEdit", -200, 200, 10, 10);
    row(4, Disr::_strCorrectionGamma, ThirdEffectLabel, ThirdEffectBar, ThirdValueEdit, "ThirdEffectBar",
        "ThirdValueEdit", -500, 500, 50, 25);
    Content()->addWidget(category);

    // The working copy: the page itself when it fits, else twice the size that just fits.
    if (params->SourceImage && TestImage(*params->SourceImage)) {
        const TImageData& page = *params->SourceImage;
        const int border = OriginalImageBox->frameWidth();
        // The larger ratio wins so that both sides fit. With a frame width of 0, a 2480 x 3508
        // page gives max(14.62, 7.75) = 14.62, halved to 7.31, hence a copy of 339 x 480. A ratio
        // below 1 becomes 1 and keeps the page's size.
        double f = std::max(double(page.Height()) / (PreviewBoxHeight - 4 * border),
                            double(page.Width()) / (PreviewBoxWidth - 4 * border));
        f = f < 1 ? 1 : f * 0.5;
        TWaitCursor wait;
        // A very narrow page could round down to 0 pixels on one side, so each side is kept at 1
        // or more.
        const int w = std::max(1, int(page.Width() / f)), h = std::max(1, int(page.Height() / f));
        if (NewImage(w, h, page.Format, FPreviewImage)) {
            // In a palette image the pixels are only indices, so the copy needs the page's table
            // to show the same colours.
            FPreviewImage.Pixels.setColorTable(page.Pixels.colorTable());
            StretchRect(page, page.Pixels.rect(), FPreviewImage, FPreviewImage.Pixels.rect(), TResizeFilter::Bicubic);
        }
    }
    const QImage picture = ToQImage(FPreviewImage);
    OriginalImageBox->SetPicture(picture);
    DestImageBox->SetPicture(picture);

    // Gamma belongs to levels alone. The hidden bar stays alive, since it still receives
    // ThirdValue below and is read on commit.
    if (params->Effect != ieLevels)
        for (QWidget* w : std::initializer_list<QWidget*>{ThirdEffectLabel, ThirdEffectBar, ThirdValueEdit}) {
            w->setEnabled(false);
            w->hide();
        }
    if (params->Effect == ieLevels) {
        caption += Disr::_strLevelsCaption;
        // The ranges are offset by one so that a black point below the white point is possible at
        // either end: black stops at 254, white starts at 1.
        FirstEffectBar->setRange(0, 254);
        FirstEffectBar->setPageStep(5);
        FirstEffectBar->setTickInterval(5);
        FirstEffectLabel->setText(Disr::_strLevelsBlackPoint);
        SecondEffectBar->setRange(1, 255);
        SecondEffectBar->setPageStep(5);
        SecondEffectBar->setTickInterval(5);
        SecondEffectLabel->setText(Disr::_strLevelsWhitePoint);
    } else if (params->Effect == ieSaturation) {
        caption += Disr::_strSaturationCaption;
        FirstEffectLabel->setText(Disr::_strSaturationLevel);
        for (QWidget* w : std::initializer_list<QWidget*>{SecondEffectLabel, SecondEffectBar, SecondValueEdit}) {
            w->setEnabled(false);
            w->hide();
        }
    } else if (params->Effect == ieBrightnessContrast) {
        caption += Disr::_strBrightnessAndContrastCaption;
    }
    setWindowTitle(caption);

    // Single shot together with the restart in BarChanged means that a drag with moves less than
    // 200 ms apart causes one recalculation, after the last move.
    ApplyTimer.setSingleShot(true);
    ApplyTimer.setInterval(200);
    connect(&ApplyTimer, &QTimer::timeout, this, [this] { UpdatePreview(); });
    connect(FirstEffectBar, &QSlider::valueChanged, this, [this] { BarChanged(0); });
    connect(SecondEffectBar, &QSlider::valueChanged, this, [this] { BarChanged(1); });
    connect(ThirdEffectBar, &QSlider::valueChanged, this, [this] { BarChanged(2); });
    // While a thumb is dragged its bar's position shows below the bar.
    for (QSlider* b : {FirstEffectBar, SecondEffectBar, ThirdEffectBar})
        new TTrackBarPositionTip(b, TTrackBarPositionTip::TSide::BelowBar);

    // From here on BarChanged enforces the order of the black and white points.
    FUpdating = false;
    FirstEffectBar->setValue(params->FirstValue);
    // The text is set explicitly because QSlider emits valueChanged only on a real change: a start
    // value of 0 on a bar already at 0 would leave the field empty.
    FirstValueEdit->setText(QString::number(FirstEffectBar->value()));
    SecondEffectBar->setValue(params->SecondValue);
    SecondValueEdit->setText(QString::number(SecondEffectBar->value()));
    ThirdEffectBar->setValue(params->ThirdValue);
    ThirdValueEdit->setText(GammaText(ThirdEffectBar->value()));
    // The pictures above only show the correction: the dialog opens on its first bar.
    FirstEffectBar->setFocus();
}

// Runs on every change of a bar, whether from the mouse, a key, the wheel or Judge. Its own
// setValue calls enter it again; the nested call finds the limit met and goes no further.
void TMainImageSettingsEditorForm::BarChanged(int row)
{
    const bool levels = FCorrectionParams->Effect == ieLevels;
    if (row == 0) {
        // Black stays at least one step below white: with white at 100, a black bar dragged to 120
        // is put back to 99.
        if (levels && !FUpdating && FirstEffectBar->value() > SecondEffectBar->value() - 1)
            FirstEffectBar->setValue(SecondEffectBar->value() - 1);
        // While Judge moves the bar, the field is about to handle the key itself. Rewriting its
        // text now would move the caret and apply the character to the wrong text.
        if (!FTyping)
            FirstValueEdit->setText(QString::number(FirstEffectBar->value()));
    } else if (row == 1) {
        // The mirror case: with black at 100, a white bar pulled to 80 is put back to 101.
        if (levels && !FUpdating && SecondEffectBar->value() < FirstEffectBar->value() + 1)
            SecondEffectBar->setValue(FirstEffectBar->value() + 1);
        if (!FTyping)
            SecondValueEdit->setText(QString::number(SecondEffectBar->value()));
    } else if (!FTyping) {
        ThirdValueEdit->setText(GammaText(ThirdEffectBar->value()));
    }
    // The start values set in the constructor arrive before the dialog is visible, so they start
    // no timer.
    if (isVisible())
        ApplyTimer.start();
}

void TMainImageSettingsEditorForm::UpdatePreview()
{
    // A direct call also cancels a pending refresh, which would only repeat the same work.
    ApplyTimer.stop();
    TImageData work;
    // Each refresh starts from a fresh clone, otherwise corrections would pile up on each other.
    // If cloning fails, the box keeps its last picture.
    if (!CloneImage(FPreviewImage, work))
        return;
    switch (FCorrectionParams->Effect) {
    case ieBrightnessContrast:
        // The second bar is contrast and the first brightness, while the function takes contrast
        // first. Halving maps -200..200 to -100..100, as ApplyImageEffect does for the full page.
        ModifyContrastBrightness(work, SecondEffectBar->value() * 0.5f, FirstEffectBar->value() * 0.5f);
        break;
    case ieSaturation:
        // Dividing by the bar's maximum of 200 gives -1..1: position 50 becomes 0.25.
        PointTransform(work, SaturationTransform, float(FirstEffectBar->value()) / FirstEffectBar->maximum(), 0, 0);
        break;
    case ieLevels:
        AdjustColorLevels(work, FirstEffectBar->value() / 254.0f, SecondEffectBar->value() / 255.0f,
                          float(std::pow(10.0, ThirdEffectBar->value() / 500.0)));
        break;
    default: break;
    }
    DestImageBox->SetPicture(ToQImage(work));
}

// Anything but the first two fields maps to the gamma bar, so callers must pass one of the three;
// eventFilter checks that first.
QSlider* TMainImageSettingsEditorForm::BarOf(QLineEdit* edit) const
{
    return edit == FirstValueEdit ? FirstEffectBar : edit == SecondValueEdit ? SecondEffectBar : ThirdEffectBar;
}

bool TMainImageSettingsEditorForm::Judge(QLineEdit* edit, const QString& candidate)
{
    QSlider* b = BarOf(edit);
    int position = 0;
    if (edit == ThirdValueEdit) {
        bool ok = false;
        double value = QLocale().toDouble(candidate, &ok);
        if (!ok || value > 10.0)
            return false;
        // Small readings are raised to 0.1 instead of refused, so that "0" is accepted on the way
        // to "0.5" and the logarithm never sees zero.
        value = std::max(value, 0.1);
        // "2" gives log10(2) * 500 = 150.5, cut to 150; 0.1 gives exactly the bar's minimum, -500.
        position = int(std::trunc(std::log10(value) * 500));
    } else {
        bool ok = false;
        position = candidate.toInt(&ok);
        if (!ok || position < b->minimum() || position > b->maximum())
            return false;
    }
    // The flag spans just this setValue, which calls BarChanged synchronously; it keeps the text
    // as the user is typing it, such as "2" instead of "2.00".
    FTyping = true;
    b->setValue(position);
    FTyping = false;
    return true;
}

// Returning true swallows the event, returning false lets the field process it. The typed
// character is therefore never inserted here: an accepted key is left to the QLineEdit.
bool TMainImageSettingsEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || (edit != FirstValueEdit && edit != SecondValueEdit && edit != ThirdValueEdit))
        return TImageDialogBase::eventFilter(watched, event);
    QSlider* b = BarOf(edit);
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // One wheel event is one step whatever its angle; QSlider keeps the result within its
        // range, as it does for the arrow and page keys below.
        b->setValue(b->value() + (wheel->angleDelta().y() > 0 ? 1 : -1));
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return TImageDialogBase::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_PageUp: b->setValue(b->value() + b->pageStep()); return true;
    case Qt::Key_PageDown: b->setValue(b->value() - b->pageStep()); return true;
    case Qt::Key_Up: b->setValue(b->value() + 1); return true;
    case Qt::Key_Down: b->setValue(b->value() - 1); return true;
    default: break;
    }
    const QChar separator = QLocale().decimalPoint().front();
    const QChar typed = TypedCharacter(key);
    // Keys that type nothing printable, such as Tab, Home or Ctrl+C, go on to the usual handling.
    if (typed.isNull())
        return TImageDialogBase::eventFilter(watched, event);
    if (IsDeletion(typed)) {
        QString candidate = FieldAfterKey(edit, typed);
        // Deleting the 5 of "-5" leaves a lone minus, which no number parser accepts. It reads as
        // empty, hence 0, so the deletion goes through and the user can type new digits after the
        // sign.
        if (candidate == u'-')
            candidate.clear();
        // Gamma text also needs its trailing separator completed. In levels the white bar starts
        // at 1, so emptying that field reads 0 and is refused.
        return !Judge(edit, edit == ThirdValueEdit || candidate.isEmpty() ? NumberCandidate(candidate) : candidate);
    }
    const bool allowed = typed.isDigit() || (typed == u'-' && edit != ThirdValueEdit)
        || (typed == separator && edit == ThirdValueEdit);
    if (!allowed)
        return true;
    return !Judge(edit, FieldAfterKey(edit, typed));
}

bool TMainImageSettingsEditorForm::FormCloseQuery(int modalResult)
{
    // Nothing is written for any other result, so after a cancel the caller's record still holds
    // its start values.
    if (modalResult == 1) {
        FCorrectionParams->FirstValue = FirstEffectBar->value();
        FCorrectionParams->SecondValue = SecondEffectBar->value();
        FCorrectionParams->ThirdValue = ThirdEffectBar->value();
    }
    return true;
}
