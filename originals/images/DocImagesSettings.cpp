#include "originals/images/DocImagesSettings.h"

#include "framework/foundation/DBExtRegistry.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

int32_t screenResolution()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    return screen ? int32_t(qRound(screen->logicalDotsPerInch())) : 72;
}

const QString kExtCoder = QStringLiteral("ExtCoder");
const QString kScannerSettings = QStringLiteral("ScannerSettings");

}

TDocImagesSettings::TDocImagesSettings() : ScreenResolution(screenResolution()) {}

void TDocImagesSettings::Load(TBaseRegistryController* store)
{
    if (!store)
        return;
    TDocImagesSettings t;
    const TDocImagesSettings d;
    int32_t level = t.TempCompressionLevel;
    store->ReadIntegerDef(QStringLiteral("ScreenResolution"), t.ScreenResolution, d.ScreenResolution);
    store->ReadBoolDef(QStringLiteral("ImageResample"), t.ImageResample, d.ImageResample);
    store->ReadIntegerDef(QStringLiteral("ImageResampleDelay"), t.ImageResampleDelay, d.ImageResampleDelay);
    store->ReadIntegerDef(QStringLiteral("ImageSizeUnit"), t.ImageSizeUnit, d.ImageSizeUnit);
    store->ReadStringDef(QStringLiteral("TempPathName"), t.TempPathName, d.TempPathName);
    store->ReadIntegerDef(QStringLiteral("TempCompressionLevel"), level, level);
    t.TempCompressionLevel = uint8_t(level);
    store->ReadBoolDef(QStringLiteral("CachedOnlyModifiedImages"), t.CachedOnlyModifiedImages, d.CachedOnlyModifiedImages);
    store->ReadBoolDef(QStringLiteral("UndoBufferInFile"), t.UndoBufferInFile, d.UndoBufferInFile);
    store->ReadIntegerDef(QStringLiteral("MemoryUsageLimit"), t.MemoryUsageLimit, d.MemoryUsageLimit);
    store->ReadStringDef(QStringLiteral("ScannerName"), t.ScannerName, d.ScannerName);
    store->ReadBoolDef(QStringLiteral("ShowBeforeEachScan"), t.ShowBeforeEachScan, d.ShowBeforeEachScan);
    store->ReadBoolDef(QStringLiteral("UseScannerInterface"), t.UseScannerInterface, d.UseScannerInterface);
    store->ReadBoolDef(QStringLiteral("ExportAsMultipageImage"), t.ExportAsMultipageImage, d.ExportAsMultipageImage);
    store->ReadIntegerDef(QStringLiteral("ExportImageFormat"), t.ExportImageFormat, d.ExportImageFormat);
    store->ReadIntegerDef(QStringLiteral("ExportJPEGQuality"), t.ExportJPEGQuality, d.ExportJPEGQuality);
    store->ReadBoolDef(QStringLiteral("ExportJPEGProgressive"), t.ExportJPEGProgressive, d.ExportJPEGProgressive);
    store->ReadIntegerDef(QStringLiteral("ExportTIFFCompression"), t.ExportTIFFCompression, d.ExportTIFFCompression);

    const QString path = store->GetCurrentPath();
    if (store->OpenKey(kExtCoder, false)) {
        const TExtCodecParamsData c;
        TExtCodecParamsData& e = t.ExtCoder;
        store->ReadStringDef(QStringLiteral("EncodeCommand"), e.EncodeEditCommand, c.EncodeEditCommand);
        store->ReadStringDef(QStringLiteral("DecodeCommand"), e.DecodeViewCommand, c.DecodeViewCommand);
        store->ReadStringDef(QStringLiteral("FileExtension"), e.Extension, c.Extension);
        store->ReadIntegerDef(QStringLiteral("JPEGQuality"), e.JPEGQuality, c.JPEGQuality);
        store->ReadBoolDef(QStringLiteral("JPEGProgressive"), e.JPEGProgressive, c.JPEGProgressive);
        store->ReadIntegerDef(QStringLiteral("OriginalImageFormat"), e.OriginalImageFormat, c.OriginalImageFormat);
        store->ReadIntegerDef(QStringLiteral("TIFFCompression"), e.TIFFCompression, c.TIFFCompression);
        store->ReadStringDef(QStringLiteral("WorkPath"), e.WorkFolder, c.WorkFolder);
        store->CloseKey();
        store->OpenKey(path, true);
    }
    store->ReadFloatDef(QStringLiteral("BlackPointThreshold"), t.BlackPointThreshold, d.BlackPointThreshold);
    store->ReadFloatDef(QStringLiteral("WhitePointThreshold"), t.WhitePointThreshold, d.WhitePointThreshold);
    store->ReadFloatDef(QStringLiteral("SkewMaxDeviationAngle"), t.SkewMaxDeviationAngle, d.SkewMaxDeviationAngle);

    if (store->KeyExists(kScannerSettings)) {
        const QString p = store->GetCurrentPath();
        if (store->OpenKey(kScannerSettings, false)) {
            const QString s = store->GetCurrentPath();
            QStringList names;
            store->GetKeyNames(names);
            for (const QString& name : names) {
                if (!store->OpenKey(name, false))
                    continue;
                TScannerSettings scanner;
                scanner.LoadFromStore(store);
                t.ScannerSettings.push_back(scanner);
                store->CloseKey();
                store->OpenKey(s, false);
            }
            store->CloseKey();
            store->OpenKey(p, false);
        }
    }
    *this = t;
}

void TDocImagesSettings::Save(TBaseRegistryController* store) const
{
    if (!store)
        return;
    const TDocImagesSettings d;
    store->WriteIntegerDef(QStringLiteral("ScreenResolution"), ScreenResolution, d.ScreenResolution);
    store->WriteBoolDef(QStringLiteral("ImageResample"), ImageResample, d.ImageResample);
    store->WriteIntegerDef(QStringLiteral("ImageResampleDelay"), ImageResampleDelay, d.ImageResampleDelay);
    store->WriteIntegerDef(QStringLiteral("ImageSizeUnit"), ImageSizeUnit, d.ImageSizeUnit);
    store->WriteStringDef(QStringLiteral("TempPathName"), TempPathName, d.TempPathName);
    store->WriteIntegerDef(QStringLiteral("TempCompressionLevel"), TempCompressionLevel, d.TempCompressionLevel);
    store->WriteBoolDef(QStringLiteral("CachedOnlyModifiedImages"), CachedOnlyModifiedImages, d.CachedOnlyModifiedImages);
    store->WriteBoolDef(QStringLiteral("UndoBufferInFile"), UndoBufferInFile, d.UndoBufferInFile);
    store->WriteIntegerDef(QStringLiteral("MemoryUsageLimit"), MemoryUsageLimit, d.MemoryUsageLimit);
    store->WriteStringDef(QStringLiteral("ScannerName"), ScannerName, d.ScannerName);
    store->WriteBoolDef(QStringLiteral("ShowBeforeEachScan"), ShowBeforeEachScan, d.ShowBeforeEachScan);
    store->WriteBoolDef(QStringLiteral("UseScannerInterface"), UseScannerInterface, d.UseScannerInterface);
    store->WriteIntegerDef(QStringLiteral("ExportAsMultipageImage"), ExportAsMultipageImage ? 1 : 0,
                           d.ExportAsMultipageImage ? 1 : 0);
    store->WriteIntegerDef(QStringLiteral("ExportImageFormat"), ExportImageFormat, d.ExportImageFormat);
    store->WriteIntegerDef(QStringLiteral("ExportJPEGQuality"), ExportJPEGQuality, d.ExportJPEGQuality);
    store->WriteBoolDef(QStringLiteral("ExportJPEGProgressive"), ExportJPEGProgressive, d.ExportJPEGProgressive);
    store->WriteIntegerDef(QStringLiteral("ExportTIFFCompression"), ExportTIFFCompression, d.ExportTIFFCompression);

    const QString path = store->GetCurrentPath();
    if (store->OpenKey(kExtCoder, true)) {
        const TExtCodecParamsData& c = d.ExtCoder;
        const TExtCodecParamsData& e = ExtCoder;
        store->WriteStringDef(QStringLiteral("EncodeCommand"), e.EncodeEditCommand, c.EncodeEditCommand);
        store->WriteStringDef(QStringLiteral("DecodeCommand"), e.DecodeViewCommand, c.DecodeViewCommand);
        store->WriteStringDef(QStringLiteral("FileExtension"), e.Extension, c.Extension);
        store->WriteIntegerDef(QStringLiteral("JPEGQuality"), e.JPEGQuality, c.JPEGQuality);
        store->WriteBoolDef(QStringLiteral("JPEGProgressive"), e.JPEGProgressive, c.JPEGProgressive);
        store->WriteIntegerDef(QStringLiteral("OriginalImageFormat"), e.OriginalImageFormat, c.OriginalImageFormat);
        store->WriteIntegerDef(QStringLiteral("TIFFCompression"), e.TIFFCompression, c.TIFFCompression);
        store->WriteStringDef(QStringLiteral("WorkPath"), e.WorkFolder, c.WorkFolder);
        store->CloseKey();
        store->OpenKey(path, true);
    }
    store->WriteFloatDef(QStringLiteral("BlackPointThreshold"), BlackPointThreshold, d.BlackPointThreshold);
    store->WriteFloatDef(QStringLiteral("WhitePointThreshold"), WhitePointThreshold, d.WhitePointThreshold);
    store->WriteFloatDef(QStringLiteral("SkewMaxDeviationAngle"), SkewMaxDeviationAngle, d.SkewMaxDeviationAngle);

    if (!ScannerSettings.empty()) {
        const QString p = store->GetCurrentPath();
        if (store->OpenKey(kScannerSettings, true)) {
            const QString s = store->GetCurrentPath();
            for (const TScannerSettings& scanner : ScannerSettings) {
                if (!store->OpenKey(ScannerKeyName(scanner.ScannerName), true))
                    continue;
                scanner.SaveToStore(store);
                store->CloseKey();
                store->OpenKey(s, false);
            }
            store->CloseKey();
            store->OpenKey(p, false);
        }
    }
}

TScannerSettings TDocImagesSettings::GetScannerSettings(const QString& name) const
{
    for (const TScannerSettings& scanner : ScannerSettings)
        if (scanner.ScannerName == name)
            return scanner;
    TScannerSettings cleared;
    cleared.ScannerName = name;
    return cleared;
}

void TDocImagesSettings::SetScannerSettings(const QString& name, const TScannerSettings& settings)
{
    for (TScannerSettings& scanner : ScannerSettings)
        if (scanner.ScannerName == name) {
            scanner.Assign(settings);
            return;
        }
    ScannerSettings.push_back(settings);
}
