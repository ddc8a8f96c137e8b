/*
 * Carries out the image effects on a page in place, with ApplyImageEffect as the dispatcher. The
 * tonal effects share one route: they form a colour function, eachPixel runs it over the pixels as
 * floats from 0 to 1, and toByte rounds and clamps what comes back, so the functions themselves
 * may overshoot. Automatic levels first measure a histogram, and skew correction first searches
 * for the angle, before either changes the page.
 */
#include "originals/images/ImageEffects.h"

#include <algorithm>
#include <cmath>

using namespace imaging;

// Rows 5, 6 and 10 are brightness and contrast, saturation and levels, the same numbers
// TImageCorrectionParams uses for its Effect. A row inserted earlier would break that match.
const TEffectAction ImageEffectActions[17] = {
    {"acRotateLeft", "Повернути ліворуч", "Повернути зображення ліворуч", ""},
    {"acRotateRight", "Повернути праворуч", "Повернути зображення праворуч", ""},
    {"acRotate180", "Повернути на 180 градусів", "Повернути зображення на 180 градусів", ""},
    {"acMirror", "Відбити по вертикалі", "Відбити зображення по вертикалі", ""},
    {"acFlip", "Відбити по горизонталі", "Відбити зображення по горизонталі", ""},
    {"acBrightnessAndContrast", "Яскравість і контрастність", "Налаштування яскравості і контрастності зображення", ""},
    {"acSaturation", "Кольоровість", "Налаштування кольоровості зображення", "Ctrl+U"},
    {"acInvert", "Інверсія", "Інвертувати зображення", "Ctrl+I"},
    {"acGrayImage", "Градації сірого", "Градації сірого", ""},
    {"acColorImage", "Кольорове", "Кольорове", ""},
    {"acLevels", "Рівні...", "Налаштування рівнів тіні та світла", "Ctrl+L"},
    {"acAutoLevels", "Автоматична тонова корекція", "Автоматичне налаштування рівнів тіні та світла", "Shift+Ctrl+L"},
    {"acResize", "Розмір зображення", "Налаштування розміру зображення", "Ctrl+Alt+I"},
    {"acCrop", "Кадрувати", "Кадрувати зображення", ""},
    {"acRotate", "Довільний поворот", "Довільний поворот зображення", ""},
    {"acSkewCorrect", "Автоматична компенсація нахилу", "Автоматична компенсація нахилу зображення", ""},
    {"acMonochromeImage", "Монохромне", "Монохромне", ""},
};

namespace {

// The clamp carries all overshoot of the colour functions: 1.2 gives 306 and is stored as 255,
// -0.1 is stored as 0, and 0.5 rounds to 128.
uchar toByte(float v)
{
    return uchar(std::clamp(int(std::lround(v * 255)), 0, 255));
}

// Runs `f` over each pixel of a Gray8, R8G8B8 or A8R8G8B8 image as a floating-point colour.
template <class F> void eachPixel(TImageData& image, F&& f)
{
    // Pixels of any other format are left as they are and `f` is not called for them.
    const int w = image.Width(), h = image.Height();
    for (int y = 0; y < h; ++y) {
        uchar* line = image.Pixels.scanLine(y);
        for (int x = 0; x < w; ++x) {
            TColorFPRec c;
            if (image.Format == ifGray8) {
                c.R = c.G = c.B = line[x] / 255.0f;
                c = f(c);
                // The plain average folds the colour back to one value: 0.2, 0.4 and 0.6 become
                // 0.4, stored as 102.
                line[x] = toByte((c.R + c.G + c.B) / 3);
            } else if (image.Format == ifR8G8B8) {
                uchar* p = line + x * 3;
                c.R = p[0] / 255.0f; c.G = p[1] / 255.0f; c.B = p[2] / 255.0f;
                c = f(c);
                p[0] = toByte(c.R); p[1] = toByte(c.G); p[2] = toByte(c.B);
            } else if (image.Format == ifA8R8G8B8) {
                auto* p = reinterpret_cast<QRgb*>(line) + x;
                c.R = qRed(*p) / 255.0f; c.G = qGreen(*p) / 255.0f; c.B = qBlue(*p) / 255.0f;
                c.A = qAlpha(*p) / 255.0f;
                c = f(c);
                *p = qRgba(toByte(c.R), toByte(c.G), toByte(c.B), toByte(c.A));
            }
        }
    }
}

// Runs an operation that needs gray or colour pixels on a bi-level page through Gray8.
template <class F> void throughGray(TImageData& image, F&& f)
{
    // Remembered up front, because the conversion changes image.Format and the way back could not
    // be decided from it.
    const bool binary = image.Format == ifBinary;
    if (binary)
        ConvertImage(image, ifGray8);
    f(image);
    if (binary)
        ConvertImage(image, ifBinary);
}

}

// The three parameters are the same for each pixel; their meaning depends on `transform` alone.
void PointTransform(TImageData& image, const TPointTransform& transform, float p1, float p2, float p3)
{
    eachPixel(image, [&](const TColorFPRec& c) { return transform(c, p1, p2, p3); });
}

void ModifyContrastBrightness(TImageData& image, float contrast, float brightness)
{
    // The factor is squared around mid-grey: contrast 0 gives 1, 100 gives 4, and -100 gives 0,
    // which flattens everything to one tone. At contrast 100 a value of 0.75 becomes 0.25 * 4 +
    // 0.5 = 1.5 and ends as white.
    const float k = ((contrast + 100) / 100) * ((contrast + 100) / 100);
    const float b = brightness / 100;
    eachPixel(image, [&](TColorFPRec c) {
        c.R = (c.R - 0.5f) * k + 0.5f + b;
        c.G = (c.G - 0.5f) * k + 0.5f + b;
        c.B = (c.B - 0.5f) * k + 0.5f + b;
        return c;
    });
}

void InvertColors(TImageData& image)
{
    // A bytewise complement would invert the alpha as well and make opaque pixels transparent, so
    // this format inverts its colour channels only.
    if (image.Format == ifA8R8G8B8) {
        image.Pixels.invertPixels(QImage::InvertRgb);
        return;
    }
    for (int y = 0; y < image.Height(); ++y) {
        uchar* line = image.Pixels.scanLine(y);
        // Complementing whole bytes serves packed formats too: in a bi-level line one byte flips
        // eight pixels.
        const int64_t bytes = FormatLineBytes(image.Format, image.Width());
        for (int64_t i = 0; i < bytes; ++i)
            line[i] = uchar(~line[i]);
    }
}

// Stretches black..white to 0..1 and bends it by 1 / mid, so a mid above 1 lightens. With black
// 0.2, white 0.8 and mid 2, an input of 0.5 gives 0.5 and then its square root, 0.707, stored as
// 180.
void AdjustColorLevels(TImageData& image, float black, float white, float mid)
{
    // A mid of 0 counts as no bend, and equal black and white points get a tiny range, so neither
    // division is by zero.
    const float gamma = mid == 0 ? 1 : 1 / mid;
    const float range = white - black == 0 ? 1e-6f : white - black;
    // Cutting off at the black point also keeps a negative base out of pow, which would give NaN
    // for a fractional exponent.
    auto level = [&](float c) { return c <= black ? 0.0f : float(std::pow((c - black) / range, gamma)); };
    eachPixel(image, [&](TColorFPRec c) {
        c.R = level(c.R);
        c.G = level(c.G);
        c.B = level(c.B);
        return c;
    });
}

THistograms Histograms(const TImageData& image)
{
    THistograms h;
    // One 32-bit layout lets a single loop read every source format. The grey weights add up to 1,
    // so a grey pixel of 90 is counted at 90.
    QImage rgb = image.Pixels.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = line[x];
            ++h.Red[qRed(p)];
            ++h.Green[qGreen(p)];
            ++h.Blue[qBlue(p)];
            ++h.Gray[std::clamp(int(std::lround(0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p))), 0, 255)];
        }
    }
    return h;
}

// Returns degrees within -maxAngle..maxAngle in steps of 0.25, or 0 when the image is invalid, the
// limit is below 1 or too little is dark.
double FindSkewAngle(const TImageData& image, int maxAngle)
{
    if (!TestImage(image) || maxAngle < 1)
        return 0;
    // A reduced dark mask: the lines of text are the dark pixels.
    TImageData small = image;
    ConvertImage(small, ifGray8);
    const int longest = std::max(small.Width(), small.Height());
    // The search visits every dark pixel for each angle, so the size is limited: 2480 x 3508
    // becomes 565 x 800.
    if (longest > 800)
        ResizeImage(small, std::max(1, small.Width() * 800 / longest), std::max(1, small.Height() * 800 / longest),
                    TResizeFilter::Bilinear);
    std::vector<QPointF> dark;
    for (int y = 0; y < small.Height(); ++y) {
        const uchar* line = small.Pixels.constScanLine(y);
        for (int x = 0; x < small.Width(); ++x)
            if (line[x] < 128)
                dark.emplace_back(x, y);
    }
    if (dark.size() < 10)
        return 0;
    // The angle at which the dark pixels fall into the sharpest rows (largest sum of squares
    // of the row counts of a projection).
    const double cx = small.Width() / 2.0, cy = small.Height() / 2.0;
    // The diagonal is the longest extent a turned page can have, so the projection fits at any
    // angle.
    const int rows = int(std::hypot(small.Width(), small.Height())) + 2;
    double bestAngle = 0, bestScore = -1;
    std::vector<int> counts(static_cast<size_t>(rows));
    for (double a = -maxAngle; a <= maxAngle + 1e-9; a += 0.25) {
        const double r = a * M_PI / 180, s = std::sin(r), c = std::cos(r);
        std::fill(counts.begin(), counts.end(), 0);
        for (const QPointF& p : dark) {
            const int row = int(std::lround((p.y() - cy) * c + (p.x() - cx) * s + rows / 2.0));
            if (row >= 0 && row < rows)
                ++counts[size_t(row)];
        }
        double score = 0;
        // Squares reward concentration: four dark pixels in one row score 16, but two in each of
        // two rows score 8.
        for (int n : counts)
            score += double(n) * n;
        // Equal scores go to the angle nearer 0, so a page without a clear direction is not turned
        // for nothing.
        if (score > bestScore + 1e-9 || (std::fabs(score - bestScore) <= 1e-9 && std::fabs(a) < std::fabs(bestAngle))) {
            bestScore = score;
            bestAngle = a;
        }
    }
    return bestAngle;
}

// Returns false for an invalid image, an unknown effect or a step that reports failure. Positive
// angles turn left, as the two quarter turns show.
bool ApplyImageEffect(int tag, TImageDataEx& page, const TEffectValues& v)
{
    TImageData& image = page.Image;
    if (!TestImage(image))
        return false;
    switch (tag) {
    case ieRotateLeft: return RotateImage(image, 90);
    case ieRotateRight: return RotateImage(image, -90);
    case ieRotate180: return RotateImage(image, 180);
    case ieMirror: return MirrorImage(image);
    case ieFlip: return FlipImage(image);
    case ieBrightnessContrast:
        ModifyContrastBrightness(image, v.Value2 * 0.5f, v.Value1 * 0.5f);
        return true;
    case ieSaturation:
        // 200 is the end of the saturation bar, so this gives the same -1..1 as the preview.
        PointTransform(image, SaturationTransform, v.Value1 / 200.0f, 0, 0);
        return true;
    case ieInvert:
        InvertColors(image);
        return true;
    case ieGray:
        page.ColorClass = ccGray;
        return ConvertImage(image, ifGray8);
    case ieColor:
        page.ColorClass = ccColor;
        return ConvertImage(image, ifR8G8B8);
    case ieLevels:
        AdjustColorLevels(image, v.Value1 / 255.0f, v.Value2 / 255.0f, float(std::pow(10.0, v.Value3 / 500.0)));
        return true;
    case ieAutoLevels: {
        const THistograms h = Histograms(image);
        float low = 0, high = 1;
        if (image.Format == ifGray8) {
            FindAutoLevels(h.Gray, low, high, float(v.BlackThreshold), float(v.WhiteThreshold));
            AdjustColorLevels(image, low, high, 1);
        } else {
            // Each channel gets its own limits, with index 0 for blue, 1 for green and 2 for red.
            // LevelsTransform receives only zeros as parameters, so all three sets must be stored
            // before PointTransform runs.
            FindAutoLevels(h.Blue, low, high, float(v.BlackThreshold), float(v.WhiteThreshold));
            SetLevelsParams(0, low, high, 1);
            FindAutoLevels(h.Green, low, high, float(v.BlackThreshold), float(v.WhiteThreshold));
            SetLevelsParams(1, low, high, 1);
            FindAutoLevels(h.Red, low, high, float(v.BlackThreshold), float(v.WhiteThreshold));
            SetLevelsParams(2, low, high, 1);
            PointTransform(image, LevelsTransform, 0, 0, 0);
        }
        return true;
    }
    case ieResize:
        // With an unchanged size the pixels are not resampled, and only the resolution is updated.
        if ((v.Width != image.Width() || v.Height != image.Height())
            && !ResizeImage(image, v.Width, v.Height, v.Filter))
            return false;
        // A resolution of 0 keeps the page's own; any other value is set for both axes.
        if (v.Resolution > 0)
            page.XDpi = page.YDpi = v.Resolution;
        return true;
    case ieCrop: {
        // A selection dragged up or to the left has negative sides, hence normalized(). In a 100 x
        // 100 image a 50 x 50 selection at (80, 80) is cut to 20 x 20, and one wholly outside
        // fails.
        const QRect rect = v.Selection.normalized().intersected(image.Pixels.rect());
        if (rect.isEmpty())
            return false;
        TImageData part;
        if (!NewImage(rect.width(), rect.height(), image.Format, part))
            return false;
        part.Pixels.setColorTable(image.Pixels.colorTable());
        CopyRect(image, rect, part, 0, 0);
        // The page is replaced only after the copy, since it is the source until then.
        image = part;
        return true;
    }
    case ieRotate:
        return RotateImage(image, v.Angle);
    case ieSkewCorrect: {
        const double angle = FindSkewAngle(image, v.MaxSkewAngle);
        // The found tilt is turned back by its opposite: 2.5 becomes a rotation by -2.5. An angle
        // of 0 leaves the page alone and still counts as success.
        if (angle != 0)
            throughGray(image, [&](TImageData& work) { RotateImage(work, -angle); });
        return true;
    }
    case ieMonochrome:
        page.ColorClass = ccBlackWhite;
        return ConvertImage(image, ifBinary);
    default:
        return false;
    }
}
