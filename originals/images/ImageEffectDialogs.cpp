/*
 * Maps an effect number to the dialog that asks for its values and turns the answer into the
 * record the effect reads. A true result means the effect should run; effects without a dialog
 * return it at once.
 */
#include "originals/images/ImageEffectDialogs.h"

#include "originals/images/ImageCorrectionEditorForm.h"
#include "originals/images/ImageRotateEditorForm.h"
#include "originals/images/ImageSizeEditorForm.h"

#include <algorithm>

// `values` is filled only after an accepted dialog, so a cancel leaves the caller's fields as they
// were.
bool AskEffectValues(QWidget* owner, int tag, const TImageDataEx& image, TEffectValues& values)
{
    if (tag == ieBrightnessContrast || tag == ieSaturation || tag == ieLevels) {
        TImageCorrectionParams params;
        params.Effect = tag;
        params.SourceImage = &image.Image;
        // Black 0, white 255 and gamma position 0 (a factor of 1) are the neutral start of levels.
        if (tag == ieLevels)
            params.SecondValue = 255;
        TMainImageSettingsEditorForm dialog(owner, &params);
        // For saturation SecondValue stays 0, so the first value alone decides. In levels the
        // white bar cannot go below 1, so this test never rejects an accepted dialog.
        if (dialog.exec() != 1 || (params.FirstValue == 0 && params.SecondValue == 0))
            return false;
        values.Value1 = params.FirstValue;
        values.Value2 = params.SecondValue;
        values.Value3 = params.ThirdValue;
        return true;
    }
    if (tag == ieResize) {
        TImageResizeParams params;
        params.Width = image.Image.Width();
        params.Height = image.Image.Height();
        params.Resolution = uint16_t(image.XDpi);
        TImageSizeEditorForm dialog(owner, &params);
        if (dialog.exec() != 1)
            return false;
        // A change of resolution alone counts as a change and lets the effect run.
        if (params.Width == image.Image.Width() && params.Height == image.Image.Height()
            && params.Resolution == image.XDpi)
            return false;
        values.Width = params.Width;
        values.Height = params.Height;
        values.Resolution = params.Resolution;
        // The clamp keeps the cast within the filters 0 to 2: 7 becomes 2 and -1 becomes 0.
        values.Filter = imaging::TResizeFilter(std::clamp(params.Filter, 0, 2));
        return true;
    }
    if (tag == ieRotate) {
        TImageRotateEditorForm dialog(owner);
        // An angle that is no number is told after the dialog closed and turns nothing.
        return dialog.exec() == 1 && dialog.Angle(values.Angle);
    }
    return true;
}
