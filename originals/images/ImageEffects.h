#pragma once
// The effects of the viewer on a page image, by the Tag of their action (0 to 16), and the
// canvas operations under them: point transforms, contrast and brightness, inversion, colour
// levels, histograms, the skew search. Each changes the image in place on the calling thread.
#include "originals/images/DocImageData.h"

#include <QRect>

#include <functional>

// Effect codes: the Tags of the viewer's effect actions.
enum TImageEffect {
    ieRotateLeft = 0, ieRotateRight = 1, ieRotate180 = 2, ieMirror = 3, ieFlip = 4,
    ieBrightnessContrast = 5, ieSaturation = 6, ieInvert = 7, ieGray = 8, ieColor = 9,
    ieLevels = 10, ieAutoLevels = 11, ieResize = 12, ieCrop = 13, ieRotate = 14,
    ieSkewCorrect = 15, ieMonochrome = 16,
};

// The action of an effect by its Tag: its name, caption, hint and shortcut. An effect whose
// dialog is not there yet has no name and no action.
struct TEffectAction {
    const char* name;
    const char* caption;
    const char* hint;
    const char* key;
};
extern const TEffectAction ImageEffectActions[17];

// What an effect takes besides the image: the dialog's values, the new size and resolution,
// the selection of a crop, the angle, the thresholds and the largest skew.
struct TEffectValues {
    int Value1 = 0;
    int Value2 = 0;
    int Value3 = 0;
    int Width = 0;
    int Height = 0;
    int Resolution = 0;
    imaging::TResizeFilter Filter = imaging::TResizeFilter::Bicubic;
    QRect Selection;
    double Angle = 0;
    double BlackThreshold = 0.1;
    double WhiteThreshold = 0.1;
    int MaxSkewAngle = 10;
};

// Applies the effect; false when the image is not valid or the effect could not be made.
bool ApplyImageEffect(int tag, TImageDataEx& image, const TEffectValues& values);

using TPointTransform = std::function<TColorFPRec(const TColorFPRec&, float, float, float)>;
// A per-pixel function over a gray or colour image (alpha kept); other formats untouched.
void PointTransform(imaging::TImageData& image, const TPointTransform& transform, float p1, float p2, float p3);
// Contrast and brightness in percent (-100 to 100).
void ModifyContrastBrightness(imaging::TImageData& image, float contrast, float brightness);
void InvertColors(imaging::TImageData& image);
// Black and white point as fractions, the mid point 1 neutral.
void AdjustColorLevels(imaging::TImageData& image, float black, float white, float mid);
// 256 counts of each channel: red, green, blue and gray (0.299 R + 0.587 G + 0.114 B).
struct THistograms {
    int64_t Red[256] = {};
    int64_t Green[256] = {};
    int64_t Blue[256] = {};
    int64_t Gray[256] = {};
};
THistograms Histograms(const imaging::TImageData& image);
// The angle in degrees (counter-clockwise positive) that straightens the lines of a page,
// searched within ±maxAngle; 0 for a page without lines.
double FindSkewAngle(const imaging::TImageData& image, int maxAngle);
