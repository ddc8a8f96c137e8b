#pragma once
// The image work settings of the viewer (TDocImagesSettings): how pages are shown, where and
// how they go to temporary files, the scanner and its settings, the export format with its
// parameters and external codec, the limits of the automatic corrections. Kept in the store's
// current key, the codec under "ExtCoder" and each scanner under "ScannerSettings\<name>"; a
// value at its default is left out.
#include "originals/images/ExtCodecParams.h"
#include "originals/images/ImagePdfPage.h"
#include "originals/images/ScannerSettings.h"

#include <QString>

#include <cstdint>
#include <vector>

class TBaseRegistryController;

// Export formats.
constexpr int32_t efPDF = 0;
constexpr int32_t efBMP = 1;
constexpr int32_t efJPEG = 2;
constexpr int32_t efTIFF = 3;
constexpr int32_t efExternal = 4;

struct TDocImagesSettings {
    int32_t ScreenResolution;
    bool ImageResample = true;
    int32_t ImageResampleDelay = 100;
    int32_t ImageSizeUnit = 3;   // 0 inches, 1 millimetres, 2 centimetres, 3 pixels
    QString TempPathName;
    uint8_t TempCompressionLevel = 1;
    bool CachedOnlyModifiedImages = true;
    bool UndoBufferInFile = false;
    int32_t MemoryUsageLimit = 10;
    QString ScannerName;
    std::vector<TScannerSettings> ScannerSettings;
    bool ShowBeforeEachScan = false;
    bool UseScannerInterface = false;
    bool ExportAsMultipageImage = true;
    int32_t ExportImageFormat = efJPEG;
    int32_t ExportJPEGQuality = 85;
    bool ExportJPEGProgressive = false;
    TPdfImageParams ExportPdfParams;   // never stored
    int32_t ExportTIFFCompression = 1;
    TExtCodecParamsData ExtCoder;
    double BlackPointThreshold = 0.10;
    double WhitePointThreshold = 0.10;
    double SkewMaxDeviationAngle = 10.0;

    // ScreenResolution from the screen (72 without one).
    TDocImagesSettings();

    // Nothing happens without a store; the store stays at its key.
    void Load(TBaseRegistryController* store);
    void Save(TBaseRegistryController* store) const;
    // A copy of the scanner's record, or a cleared one carrying the name.
    TScannerSettings GetScannerSettings(const QString& name) const;
    void SetScannerSettings(const QString& name, const TScannerSettings& settings);
};
