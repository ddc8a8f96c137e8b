#pragma once
// What stands in for the scanning component: the scanners of the system's scanner access
// (SANE), one of them opened as the source, its settings (pixel type, resolution, the frame in
// inches, the document feeder and duplex where the device has them) and the transfer of
// the sheets it scans. Everything runs on the caller's thread.
#include <QImage>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <vector>

namespace scanning {

// Pixel types, numbered as the scanning standard numbers them.
constexpr int ptBlackWhite = 0;
constexpr int ptGray = 1;
constexpr int ptColor = 2;

struct TScannedImage {
    QImage Image;
    double XResolution = 0;
    double YResolution = 0;
    int PixelType = ptGray;
};

// What a device tells of the sheet it starts to send. Lines is 0 or less when it cannot tell
// the sheet's height before the end (a hand scanner, a feeder that finds the sheet's end).
enum class TSheetFrame { Gray, Rgb, OneColour, Other };
struct TSheetFormat {
    TSheetFrame Frame = TSheetFrame::Gray;
    bool LastFrame = true;
    int BytesPerLine = 0;
    int PixelsPerLine = 0;
    int Lines = 0;
    int Depth = 8;
};
// The largest sheet taken, in bytes: a colour A3 page at 1,200 dots per inch fits.
constexpr std::int64_t MaxSheetBytes = std::int64_t(1) << 30;
// Why a sheet of that format is not taken, in the user's words; empty when it is.
QString SheetRefusal(const TSheetFormat& format);

class TScanSource {
public:
    TScanSource() = default;
    ~TScanSource();
    TScanSource(const TScanSource&) = delete;
    TScanSource& operator=(const TScanSource&) = delete;

    // The names of the scanners, in the order the system lists them.
    static QStringList Sources();

    bool Load(const QString& name);
    void Unload();
    bool Loaded() const { return handle_ != nullptr; }
    QString Name() const { return name_; }

    // What the device offers: its pixel types in ascending order, the resolutions of
    // `standard` it takes, and whether it has a document feeder and duplex scanning.
    std::vector<int> PixelTypes() const;
    std::vector<int> Resolutions(const std::vector<int>& standard) const;
    bool HasFeeder() const;
    bool HasDuplex() const;

    // Each false when the device has no such setting or refuses the value.
    bool SetPixelType(int pixelType);
    bool SetResolution(double dpi);
    // The bed in inches (0 when the device does not tell).
    double PhysicalWidth() const;
    double PhysicalHeight() const;
    bool SetFrame(double left, double top, double right, double bottom);
    // The document feeder as the source; false without one.
    bool SetFeeder(bool on);
    bool SetDuplex(bool on);

    // What a reading of a sheet on another thread shares with the thread that waits for it.
    struct TTransferState {
        std::atomic<std::int64_t> Read{0};
        std::atomic<std::int64_t> Size{0};   // 0 until the device tells it
        std::atomic<bool> Stop{false};        // the sheet is dropped after the current read
    };
    // Scans the next sheet; false when there is none, the device fails (`Error` tells why) or
    // the state's Stop is set.
    bool Acquire(TScannedImage& image, TTransferState* state = nullptr);
    // Ends a transfer under way; the scanner access allows it from any thread, while another
    // one waits in the reading.
    void Cancel();
    QString Error() const { return error_; }

private:
    int optionIndex(const char* name) const;
    double physicalExtent(const char* name) const;
    QStringList textChoices(const char* name) const;
    bool setValue(const char* name, double value);
    bool setText(const char* name, const QString& value);

    void* handle_ = nullptr;
    QString name_;
    QString error_;
};

} // namespace scanning
