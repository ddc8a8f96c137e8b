/*
 * Drives scanners through SANE: lists the devices, opens one, reads and sets its options, and
 * fetches sheets as QImage. Load must succeed before the other calls have an effect; without an
 * open handle optionIndex finds nothing, so setters return false and queries come back empty or 0.
 * The setters go through setValue and setText, which look the option up by its SANE name on each
 * call. Acquire reads one sheet per call, checks it with SheetRefusal before taking data, and
 * leaves the reason for a failure in error_.
 */
#include "platform/scanning/ScanSources.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include "platform/ResourceString.h"

#include <QByteArray>

#include <cmath>
#include <cstring>

namespace scanning {

namespace {

// sane_init runs once, on the first call, and its result is kept for the life of the process; a
// failed start is not tried again.
bool initialised()
{
    static const bool ok = [] {
        SANE_Int version = 0;
        return sane_init(&version, nullptr) == SANE_STATUS_GOOD;
    }();
    return ok;
}

SANE_Handle handleOf(void* h)
{
    return static_cast<SANE_Handle>(h);
}

const ResourceString _strNoLineSize{"ScanSources", "Сканер не повідомив ширину рядка зображення; аркуш не прийнято."};
const ResourceString _strSeparateColours{"ScanSources",
    "Сканер надсилає кольори зображення окремими проходами, а програма приймає лише зображення, "
    "надіслане одним проходом. Оберіть інший режим сканування."};
const ResourceString _strDepth{"ScanSources",
    "Сканер надсилає зображення з глибиною кольору %1 біт, а програма приймає лише 1 або 8 біт "
    "(кольорове зображення лише 8 біт). Оберіть інший режим сканування."};
// The placeholders are filled in SheetRefusal in this order: points per line, bytes per line,
// lines.
const ResourceString _strImplausibleSize{"ScanSources",
    "Сканер повідомив неможливий розмір зображення (%1 точок і %2 байт у рядку, %3 рядків); аркуш не прийнято."};
const ResourceString _strTooLarge{"ScanSources",
    "Зображення зі сканера більше за %1 МБ; зменште роздільну здатність або розмір аркуша."};
const ResourceString _strNoLines{"ScanSources", "Сканер не надіслав жодного рядка зображення."};
const ResourceString _strDeviceError{"ScanSources", "Сканер повідомив про помилку: %1."};

// The widest line taken, in points: far beyond any bed at the highest resolution.
constexpr int kMaxSheetWidth = 100000;

// Copies the SANE parameters into a plain structure, so the checks in SheetRefusal need no SANE
// types. The three single-colour frames become one value, since all of them are refused alike.
TSheetFormat formatOf(const SANE_Parameters& p)
{
    TSheetFormat f;
    f.Frame = p.format == SANE_FRAME_GRAY  ? TSheetFrame::Gray
              : p.format == SANE_FRAME_RGB ? TSheetFrame::Rgb
              : p.format == SANE_FRAME_RED || p.format == SANE_FRAME_GREEN || p.format == SANE_FRAME_BLUE
                  ? TSheetFrame::OneColour
                  : TSheetFrame::Other;
    f.LastFrame = p.last_frame != SANE_FALSE;
    f.BytesPerLine = p.bytes_per_line;
    f.PixelsPerLine = p.pixels_per_line;
    f.Lines = p.lines;
    f.Depth = p.depth;
    return f;
}

QString deviceError(SANE_Status status)
{
    return QString(_strDeviceError).arg(QString::fromUtf8(sane_strstatus(status)));
}

QString tooLarge()
{
    // Shifting by 20 bits turns bytes into whole megabytes: 104857600 would be shown as 100.
    return QString(_strTooLarge).arg(MaxSheetBytes >> 20);
}

}

// Returns the reason why a sheet cannot be taken, or an empty string when it can. The order
// matters: once the first check is passed, both line sizes are above zero, and Acquire relies on
// that when it divides by the bytes per line.
QString SheetRefusal(const TSheetFormat& f)
{
    if (f.BytesPerLine <= 0 || f.PixelsPerLine <= 0)
        return _strNoLineSize;
    if ((f.Frame != TSheetFrame::Gray && f.Frame != TSheetFrame::Rgb) || !f.LastFrame)
        return _strSeparateColours;
    // Eight bits per sample are taken for gray and colour, one bit for gray only.
    if (f.Depth != 8 && !(f.Depth == 1 && f.Frame == TSheetFrame::Gray))
        return QString(_strDepth).arg(f.Depth);
    // The fewest bytes that hold one line: 2550 points take 319 bytes at one bit (rounded up),
    // 2550 in gray and 7650 in colour. A device may send longer, padded lines but not shorter
    // ones. The sums are done in 64 bits so that a huge reported width cannot overflow.
    const std::int64_t needed = f.Depth == 1 ? (std::int64_t(f.PixelsPerLine) + 7) / 8
                                             : std::int64_t(f.PixelsPerLine) * (f.Frame == TSheetFrame::Rgb ? 3 : 1);
    if (f.PixelsPerLine > kMaxSheetWidth || f.BytesPerLine < needed || f.BytesPerLine > MaxSheetBytes)
        return QString(_strImplausibleSize).arg(f.PixelsPerLine).arg(f.BytesPerLine).arg(f.Lines);
    // A device that does not know the height reports no positive line count; this check is then
    // passed over and Acquire applies the limit while reading.
    if (f.Lines > 0 && std::int64_t(f.BytesPerLine) * f.Lines > MaxSheetBytes)
        return tooLarge();
    return QString();
}

TScanSource::~TScanSource()
{
    Unload();
}

// The names returned are the ones Load expects. A failed query gives an empty list, just like a
// system without scanners.
QStringList TScanSource::Sources()
{
    QStringList names;
    const SANE_Device** devices = nullptr;
    if (!initialised() || sane_get_devices(&devices, SANE_TRUE) != SANE_STATUS_GOOD || !devices)
        return names;
    // SANE ends the array with a null pointer and keeps ownership of it, so the names are copied
    // and nothing is freed.
    for (int i = 0; devices[i]; ++i)
        names << QString::fromUtf8(devices[i]->name);
    return names;
}

bool TScanSource::Load(const QString& name)
{
    // The previous device is closed first, so after a failed Load no device is open, not even the
    // old one.
    Unload();
    SANE_Handle handle = nullptr;
    if (!initialised())
        return false;
    const SANE_Status status = sane_open(name.toUtf8().constData(), &handle);
    if (status != SANE_STATUS_GOOD) {
        error_ = QString::fromUtf8(sane_strstatus(status));
        return false;
    }
    handle_ = handle;
    name_ = name;
    return true;
}

// Cancels a scan that may still be running before closing the handle. May be called repeatedly:
// with the handle cleared, the second call finds nothing to close.
void TScanSource::Unload()
{
    if (handle_) {
        sane_cancel(handleOf(handle_));
        sane_close(handleOf(handle_));
    }
    handle_ = nullptr;
    name_.clear();
}

// Finds an option by name, or gives -1. Indexes are not kept between calls, because setting one
// option can make others active or inactive.
int TScanSource::optionIndex(const char* name) const
{
    if (!handle_)
        return -1;
    // Option 0 holds the number of options, so the search starts at 1; a null descriptor marks the
    // end.
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(handleOf(handle_), i);
        if (!d)
            return -1;
        // An option that exists but is inactive or read-only in the present mode counts as absent,
        // which is why mode and source should be set before what depends on them.
        if (d->name && std::strcmp(d->name, name) == 0 && SANE_OPTION_IS_ACTIVE(d->cap) && SANE_OPTION_IS_SETTABLE(d->cap))
            return i;
    }
}

bool TScanSource::setValue(const char* name, double value)
{
    const int index = optionIndex(name);
    if (index < 0)
        return false;
    const SANE_Option_Descriptor* d = sane_get_option_descriptor(handleOf(handle_), index);
    // SANE's fixed type carries 16 fraction bits, so 215.9 is sent as about 215.9 * 65536. For
    // whole-number options the fraction is cut off: 299.9 becomes 299.
    SANE_Word word = d->type == SANE_TYPE_FIXED ? SANE_FIX(value) : SANE_Word(value);
    if (d->type == SANE_TYPE_BOOL)
        word = value != 0 ? SANE_TRUE : SANE_FALSE;
    return sane_control_option(handleOf(handle_), index, SANE_ACTION_SET_VALUE, &word, nullptr) == SANE_STATUS_GOOD;
}

// Works only for options with a list of allowed strings. The value is matched without regard to
// case, but the device's own spelling is sent.
bool TScanSource::setText(const char* name, const QString& value)
{
    const int index = optionIndex(name);
    if (index < 0)
        return false;
    const SANE_Option_Descriptor* d = sane_get_option_descriptor(handleOf(handle_), index);
    if (d->constraint_type != SANE_CONSTRAINT_STRING_LIST)
        return false;
    for (int i = 0; d->constraint.string_list[i]; ++i) {
        if (QString::fromUtf8(d->constraint.string_list[i]).compare(value, Qt::CaseInsensitive) == 0) {
            // SANE expects a buffer of the option's full size. It starts zero-filled and at most
            // size - 1 bytes are copied, so the text stays terminated.
            QByteArray text(d->size, '\0');
            std::strncpy(text.data(), d->constraint.string_list[i], size_t(d->size) - 1);
            return sane_control_option(handleOf(handle_), index, SANE_ACTION_SET_VALUE, text.data(), nullptr)
                == SANE_STATUS_GOOD;
        }
    }
    return false;
}

QStringList TScanSource::textChoices(const char* name) const
{
    QStringList choices;
    const int index = optionIndex(name);
    if (index < 0)
        return choices;
    const SANE_Option_Descriptor* d = sane_get_option_descriptor(handleOf(handle_), index);
    if (d->constraint_type == SANE_CONSTRAINT_STRING_LIST)
        for (int i = 0; d->constraint.string_list[i]; ++i)
            choices << QString::fromUtf8(d->constraint.string_list[i]);
    return choices;
}

std::vector<int> TScanSource::PixelTypes() const
{
    const QStringList modes = textChoices(SANE_NAME_SCAN_MODE);
    auto has = [&](const char* mode) { return modes.contains(QString::fromLatin1(mode), Qt::CaseInsensitive); };
    std::vector<int> types;
    bool oneBit = false;
    const int depth = optionIndex(SANE_NAME_BIT_DEPTH);
    if (depth >= 0) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(handleOf(handle_), depth);
        // The first entry of a SANE word list is its length: {2, 1, 8} offers the depths 1 and 8.
        if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST)
            for (int i = 1; i <= d->constraint.word_list[0]; ++i)
                oneBit = oneBit || d->constraint.word_list[i] == 1;
    }
    // Black and white is offered through a line-art mode or through gray at one bit, the same two
    // ways SetPixelType tries.
    if (has(SANE_VALUE_SCAN_MODE_LINEART) || (oneBit && has(SANE_VALUE_SCAN_MODE_GRAY)))
        types.push_back(ptBlackWhite);
    if (has(SANE_VALUE_SCAN_MODE_GRAY))
        types.push_back(ptGray);
    if (has(SANE_VALUE_SCAN_MODE_COLOR))
        types.push_back(ptColor);
    return types;
}

// Keeps those of the given resolutions that the device accepts, in the given order. If the option
// is missing or has neither a range nor a list, the result is empty.
std::vector<int> TScanSource::Resolutions(const std::vector<int>& standard) const
{
    std::vector<int> offered;
    const int index = optionIndex(SANE_NAME_SCAN_RESOLUTION);
    if (index < 0)
        return offered;
    const SANE_Option_Descriptor* d = sane_get_option_descriptor(handleOf(handle_), index);
    auto value = [d](SANE_Word w) { return d->type == SANE_TYPE_FIXED ? SANE_UNFIX(w) : double(w); };
    for (int r : standard) {
        bool taken = false;
        if (d->constraint_type == SANE_CONSTRAINT_RANGE) {
            const double low = value(d->constraint.range->min), high = value(d->constraint.range->max);
            const double step = value(d->constraint.range->quant);
            // With a range from 75 to 600 in steps of 25, 300 is taken (225 is a multiple of 25)
            // and 310 is not (235 leaves 10). A step of 0 means that any value in the range will
            // do.
            taken = r >= low && r <= high && (step <= 0 || std::fmod(r - low, step) == 0);
        } else if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
            for (int i = 1; i <= d->constraint.word_list[0]; ++i)
                taken = taken || value(d->constraint.word_list[i]) == r;
        }
        if (taken)
            offered.push_back(r);
    }
    return offered;
}

bool TScanSource::HasFeeder() const
{
    // Source names differ between devices, so any name containing one of these words counts as a
    // feeder, "ADF Duplex" included.
    for (const QString& source : textChoices(SANE_NAME_SCAN_SOURCE))
        if (source.contains(QStringLiteral("ADF"), Qt::CaseInsensitive)
            || source.contains(QStringLiteral("Feeder"), Qt::CaseInsensitive))
            return true;
    return false;
}

bool TScanSource::HasDuplex() const
{
    return textChoices(SANE_NAME_SCAN_SOURCE).contains(QStringLiteral("ADF Duplex"), Qt::CaseInsensitive);
}

bool TScanSource::SetPixelType(int pixelType)
{
    // Indexed by the pixel type, so the order must match the pt constants.
    const char* modes[] = {SANE_VALUE_SCAN_MODE_LINEART, SANE_VALUE_SCAN_MODE_GRAY, SANE_VALUE_SCAN_MODE_COLOR};
    if (pixelType < 0 || pixelType > 2)
        return false;
    // The mode goes first, as the depth option may be settable only in some modes. The result of
    // setting the depth is ignored, since a device without that option can still scan in the
    // chosen mode.
    if (setText(SANE_NAME_SCAN_MODE, QString::fromLatin1(modes[pixelType]))) {
        setValue(SANE_NAME_BIT_DEPTH, 8);
        return true;
    }
    // Devices without a line-art mode give black and white as one-bit gray.
    return pixelType == ptBlackWhite && setText(SANE_NAME_SCAN_MODE, QString::fromLatin1(SANE_VALUE_SCAN_MODE_GRAY))
        && setValue(SANE_NAME_BIT_DEPTH, 1);
}

bool TScanSource::SetResolution(double dpi)
{
    return setValue(SANE_NAME_SCAN_RESOLUTION, dpi);
}

// The largest value the named corner option takes, in inches; 0 when the device does not
// give it as a range in millimetres.
double TScanSource::physicalExtent(const char* name) const
{
    const int index = optionIndex(name);
    if (index < 0)
        return 0;
    const SANE_Option_Descriptor* d = sane_get_option_descriptor(handleOf(handle_), index);
    if (d->constraint_type != SANE_CONSTRAINT_RANGE)
        return 0;
    const double max = d->type == SANE_TYPE_FIXED ? SANE_UNFIX(d->constraint.range->max) : d->constraint.range->max;
    // 215.9 mm gives 8.5 inches. Limits in another unit, such as pixels, cannot be converted here
    // and give 0.
    return d->unit == SANE_UNIT_MM ? max / 25.4 : 0;
}

double TScanSource::PhysicalWidth() const
{
    return physicalExtent(SANE_NAME_SCAN_BR_X);
}

double TScanSource::PhysicalHeight() const
{
    return physicalExtent(SANE_NAME_SCAN_BR_Y);
}

bool TScanSource::SetFrame(double left, double top, double right, double bottom)
{
    // The bottom-right corner first, so the top-left one never passes it.
    bool ok = setValue(SANE_NAME_SCAN_BR_X, right * 25.4);
    // The setter stands before "&& ok" so that it runs even when an earlier one failed; all four
    // edges are tried and ok tells whether all were taken.
    ok = setValue(SANE_NAME_SCAN_BR_Y, bottom * 25.4) && ok;
    ok = setValue(SANE_NAME_SCAN_TL_X, left * 25.4) && ok;
    ok = setValue(SANE_NAME_SCAN_TL_Y, top * 25.4) && ok;
    return ok;
}

bool TScanSource::SetFeeder(bool on)
{
    if (!on)
        return setText(SANE_NAME_SCAN_SOURCE, QStringLiteral("Flatbed"));
    // Tries the long name first, then the short one; it fails if the device lists neither.
    return setText(SANE_NAME_SCAN_SOURCE, QStringLiteral("Automatic Document Feeder"))
        || setText(SANE_NAME_SCAN_SOURCE, QStringLiteral("ADF"));
}

bool TScanSource::SetDuplex(bool on)
{
    return setText(SANE_NAME_SCAN_SOURCE, on ? QStringLiteral("ADF Duplex") : QStringLiteral("ADF Front"));
}

// Fetches the next sheet. False with an empty error_ means that there was nothing to report: no
// device open, a stop, or an empty feeder. After a good sheet the scan is not cancelled, so the
// next call can go on with the feeder's following sheet.
bool TScanSource::Acquire(TScannedImage& image, TTransferState* state)
{
    error_.clear();
    if (!handle_)
        return false;
    const auto stopped = [state] { return state && state->Stop.load(); };
    SANE_Handle h = handleOf(handle_);
    // A stop requested beforehand keeps the device from starting at all.
    SANE_Status status = stopped() ? SANE_STATUS_CANCELLED : sane_start(h);
    if (status == SANE_STATUS_CANCELLED || stopped()) {
        sane_cancel(h);
        return false;
    }
    if (status != SANE_STATUS_GOOD) {
        // An empty feeder is the normal end of a stack, so it leaves no error.
        if (status != SANE_STATUS_NO_DOCS)
            error_ = deviceError(status);
        return false;
    }
    SANE_Parameters p{};
    // SANE guarantees exact parameters only once the scan has started; before that they are
    // estimates.
    status = sane_get_parameters(h, &p);
    if (status != SANE_STATUS_GOOD) {
        error_ = deviceError(status);
        sane_cancel(h);
        return false;
    }
    error_ = SheetRefusal(formatOf(p));
    if (!error_.isEmpty()) {
        sane_cancel(h);
        return false;
    }
    // A device that cannot tell the sheet's height sends lines to the sheet's end; its height
    // comes from the bytes.
    const std::int64_t expected = p.lines > 0 ? std::int64_t(p.bytes_per_line) * p.lines : 0;
    // A size of 0 tells whoever watches the progress that the total is unknown.
    if (state)
        state->Size = expected;
    QByteArray data;
    data.reserve(qsizetype(expected));
    QByteArray buffer(65536, '\0');
    for (;;) {
        SANE_Int length = 0;
        // A read may return fewer bytes than the buffer holds, and its blocks need not end at a
        // line's end; hence everything is gathered in data and split into lines afterwards.
        status = sane_read(h, reinterpret_cast<SANE_Byte*>(buffer.data()), SANE_Int(buffer.size()), &length);
        if (status == SANE_STATUS_EOF)
            break;
        if (status == SANE_STATUS_CANCELLED || stopped()) {
            sane_cancel(h);
            return false;
        }
        if (status != SANE_STATUS_GOOD) {
            error_ = deviceError(status);
            sane_cancel(h);
            return false;
        }
        // Tested before appending, so data never grows past the limit, even when the device gave
        // no height or sends more than it announced.
        if (data.size() + length > MaxSheetBytes) {
            error_ = tooLarge();
            sane_cancel(h);
            return false;
        }
        data.append(buffer.constData(), length);
        if (state)
            state->Read = data.size();
    }
    // The height comes from the bytes received, not from the announced lines. An incomplete last
    // line is dropped: 10500 bytes at 1000 per line give 10 lines.
    const int width = p.pixels_per_line, height = int(data.size() / p.bytes_per_line);
    if (height == 0) {
        error_ = _strNoLines;
        return false;
    }
    QImage picture;
    if (p.format == SANE_FRAME_RGB && p.depth == 8) {
        picture = QImage(width, height, QImage::Format_RGB888);
        image.PixelType = ptColor;
    } else if (p.format == SANE_FRAME_GRAY && p.depth == 8) {
        picture = QImage(width, height, QImage::Format_Grayscale8);
        image.PixelType = ptGray;
    } else if (p.format == SANE_FRAME_GRAY && p.depth == 1) {
        picture = QImage(width, height, QImage::Format_Mono);
        picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});   // 1 is black
        image.PixelType = ptBlackWhite;
    }
    // SheetRefusal lets through only the three formats handled above, so a null picture here means
    // that QImage could not allocate the memory.
    if (picture.isNull()) {
        error_ = tooLarge();
        return false;
    }
    // QImage pads its lines to multiples of 4 bytes and the device may pad its own differently, so
    // lines are copied one by one, up to the shorter length: a colour line of 7650 bytes goes into
    // one of 7652.
    const int bytes = std::min<int>(p.bytes_per_line, int(picture.bytesPerLine()));
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), data.constData() + qsizetype(y) * p.bytes_per_line, size_t(bytes));
    image.Image = picture;
    SANE_Word dpi = 0;
    const int index = optionIndex(SANE_NAME_SCAN_RESOLUTION);
    // The resolution is read back because a device may round the value it was given. If it cannot
    // be read, the image keeps the resolution it came with.
    if (index >= 0 && sane_control_option(h, index, SANE_ACTION_GET_VALUE, &dpi, nullptr) == SANE_STATUS_GOOD) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(h, index);
        image.XResolution = image.YResolution = d->type == SANE_TYPE_FIXED ? SANE_UNFIX(dpi) : dpi;
    }
    return true;
}

// Ends a running scan but leaves the device open. A read in progress then finishes with
// SANE_STATUS_CANCELLED, which Acquire returns as false without an error.
void TScanSource::Cancel()
{
    if (handle_)
        sane_cancel(handleOf(handle_));
}

} // namespace scanning
