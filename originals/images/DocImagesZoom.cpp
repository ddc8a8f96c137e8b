/*
 * Keeps the image box's scale, the zoom box's text and the checked fit action in step. FMode holds
 * what is in force: 0 a plain scale, 1 the whole image, 2 the width, 3 the original size. A scale
 * change made while FScaleByUser is set ends a fit, so the code's own changes have to run with it
 * cleared. SetFitActions has to come before the fit methods, which use the actions without a null
 * check.
 */
#include "originals/images/DocImagesZoom.h"

#include "framework/forms/ComboBoxKeys.h"
#include "originals/images/ImageBox.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

// Indexed by the zoom box's item, so the order must be that of its first nine lines.
const int kZoomSteps[9] = {500, 400, 300, 200, 150, 100, 75, 50, 25};
// Items of the zoom box after the nine steps.
constexpr int kFitWidthItem = 9;
constexpr int kFitImageItem = 10;
constexpr int kOriginalItem = 11;

} // namespace

// The object is a child of the zoom box and is deleted with it.
TDocImagesZoom::TDocImagesZoom(TImageBox* box, QComboBox* zoomBox, std::function<int()> originalScale)
    : QObject(zoomBox), FBox(box), FZoomBox(zoomBox), FOriginalScale(std::move(originalScale))
{
    // A number typed and left without Enter is not the scale: the box shows the one in force.
    new TComboBoxKeys(
        FZoomBox, [this](QKeyEvent& key) { return zoomBoxKey(key); },
        [this] { FZoomBox->setEditText(QString::number(FBox->Scale()) + u'%'); });
    FBox->installEventFilter(this);
    connect(FZoomBox, &QComboBox::activated, this, [this](int index) { ApplyBox(index); });
    bySystem([this] { ScaleChanged(); });
}

void TDocImagesZoom::SetFitActions(QAction* fitToImage, QAction* fitToWidth, QAction* fitToOriginal)
{
    FFits[0] = fitToImage;
    FFits[1] = fitToWidth;
    FFits[2] = fitToOriginal;
}

void TDocImagesZoom::uncheckFits()
{
    for (QAction* a : FFits)
        if (a)
            a->setChecked(false);
}

// Puts the current mode in force again, for instance after a resize; the original scale is asked
// for afresh each time.
void TDocImagesZoom::Apply()
{
    // The former value is restored at the end, not simply set, because ApplyBox gets here with the
    // flag already cleared and needs it to stay so.
    const bool byUser = FScaleByUser;
    FScaleByUser = false;
    if (FMode == 3) {
        FBox->SetScale(FOriginalScale());
    } else if (FMode == 2) {
        const int width = FBox->Picture().width();
        // The scroll bar's width is taken off even when none is shown, so that its appearance does
        // not cover part of the picture. A box 1000 wide with a frame of 1 and a bar of 17 leaves
        // 981; a picture 2480 wide then gets 98100 / 2480 = 39 per cent, rounded down. An empty
        // picture gets 100, which avoids a division by zero.
        const int room = FBox->width() - 2 * FBox->frameWidth() - FBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        FBox->SetScale(width > 0 ? room * 100 / width : 100);
    } else if (FMode == 1) {
        FBox->SetFitToWindow(true);
    } else {
        ScaleChanged();
    }
    FScaleByUser = byUser;
}

void TDocImagesZoom::ScaleChanged()
{
    FZoomBox->setEditText(QString::number(FBox->Scale()) + u'%');
    // A box that fits the picture to itself changes its scale as it is resized: not the user.
    if (FScaleByUser && !FBox->FitToWindow()) {
        FMode = 0;
        uncheckFits();
    }
}

void TDocImagesZoom::ApplyBox(int index)
{
    QString text = FZoomBox->currentText().trimmed();
    if (index < 0) {
        // A typed text equal to an item acts as that item: "150%" becomes index 4. "120%" matches
        // none, loses its sign below and is set as 120.
        const int exact = FZoomBox->findText(text);
        if (exact >= 0)
            index = exact;
    }
    // An emptied box means the whole image.
    if (index < 0 && (text.isEmpty() || text == u"%"))
        index = kFitImageItem;
    FScaleByUser = false;
    if (index == kFitWidthItem) {
        FitToWidth();
    } else if (index == kFitImageItem) {
        FitToImage();
    } else if (index == kOriginalItem) {
        FitToOriginal();
    } else {
        FMode = 0;
        uncheckFits();
        if (index >= 0 && index < 9) {
            FBox->SetScale(kZoomSteps[index]);
        } else {
            if (text.endsWith(u'%'))
                text.chop(1);
            FBox->SetScale(std::clamp(text.toInt(), TImageBox::MinScale, TImageBox::MaxScale));
        }
    }
    FScaleByUser = true;
    FBox->setFocus();
}

// The action is checked before the early return, so that choosing a fit already in force cannot
// leave it unchecked. The other two fits do the same.
void TDocImagesZoom::FitToImage()
{
    FFits[0]->setChecked(true);
    if (FMode == 1)
        return;
    FMode = 1;
    bySystem([this] { FBox->SetFitToWindow(true); });
}

void TDocImagesZoom::FitToWidth()
{
    FFits[1]->setChecked(true);
    if (FMode == 2)
        return;
    FMode = 2;
    Apply();
}

void TDocImagesZoom::FitToOriginal()
{
    FFits[2]->setChecked(true);
    if (FMode == 3)
        return;
    FMode = 3;
    Apply();
}

// The explicit ScaleChanged runs after bySystem, to refresh the text and let a user's zoom uncheck
// the fits.
void TDocImagesZoom::ZoomIn()
{
    FMode = 0;
    bySystem([this] { FBox->ZoomIn(); });
    ScaleChanged();
}

void TDocImagesZoom::ZoomOut()
{
    FMode = 0;
    bySystem([this] { FBox->ZoomOut(); });
    ScaleChanged();
}

void TDocImagesZoom::SetOwnScale(int scale)
{
    FMode = 0;
    bySystem([this, scale] { FBox->SetScale(scale); });
}

bool TDocImagesZoom::eventFilter(QObject* watched, QEvent* event)
{
    // The width fit follows the box when the window or a splitter changes its width.
    if (watched == FBox && event->type() == QEvent::Resize && FMode == 2)
        Apply();
    return QObject::eventFilter(watched, event);
}

bool TDocImagesZoom::zoomBoxKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        QString text = FZoomBox->currentText();
        if (!text.isEmpty() && text != u"%") {
            // Reads the digits before the first per cent sign: "3000" becomes "1600%" and "0"
            // becomes "1%" before ApplyBox takes the text.
            const int number = text.left(text.indexOf(u'%') < 0 ? text.size() : text.indexOf(u'%')).toInt();
            if (number < 1)
                FZoomBox->setEditText(QStringLiteral("1%"));
            else if (number > 1600)
                FZoomBox->setEditText(QStringLiteral("1600%"));
        }
        ApplyBox();
        return true;
    }
    // Shortcuts, Backspace and keys without a printable character, such as the arrows, pass on to
    // the edit. The empty text is tested first, because the next test reads its first character.
    if ((key.modifiers() & Qt::ControlModifier) || key.key() == Qt::Key_Backspace || key.text().isEmpty()
        || !key.text()[0].isPrint())
        return false;
    QLineEdit* edit = FZoomBox->lineEdit();
    // A typed character replaces the selection, so it lands at the selection's start: with "00"
    // selected in "100%" that is 1, wherever the cursor stands. The result is negated: a refused
    // character gives true, as the handled Enter does.
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return !ZoomKeyAccepted(edit->text(), edit->cursorPosition(), start, int(edit->selectedText().size()), key.text()[0]);
}
