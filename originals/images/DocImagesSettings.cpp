/*
 * Moves the viewer's settings between memory and a registry-like store. Tables pair each stored
 * name with a member, and Load and Save walk the same tables, so reading and writing stay in step.
 * The external coder and the scanners go into subkeys, after which the store is brought back to
 * the key it stood at. A default-built record supplies the defaults on both sides. Scanner records
 * are found by name and handed out as copies, to be given back through SetScannerSettings.
 */
#include "originals/images/DocImagesSettings.h"

#include "framework/foundation/DBExtRegistry.h"
#include "originals/images/StoredFields.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The primary screen can be asked for only under a GUI application, hence the cast first. A
// fractional value is rounded: 95.6 gives 96.
int32_t screenResolution()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    return screen ? int32_t(qRound(screen->logicalDotsPerInch())) : 72;
}

const QString kExtCoder = QStringLiteral("ExtCoder");
const QString kScannerSettings = QStringLiteral("ScannerSettings");

// In the order they are written; the external coder's under its own key between the first ones
// and the thresholds.
const TStoredField<TDocImagesSettings> kImagesFields[] = {
    {"ScreenResolution", &TDocImagesSettings::ScreenResolution},
    {"ImageResample", &TDocImagesSettings::ImageResample},
    {"ImageResampleDelay", &TDocImagesSettings::ImageResampleDelay},
    {"ImageSizeUnit", &TDocImagesSettings::ImageSizeUnit},
    {"TempPathName", &TDocImagesSettings::TempPathName},
    {"TempCompressionLevel", &TDocImagesSettings::TempCompressionLevel},
    {"CachedOnlyModifiedImages", &TDocImagesSettings::CachedOnlyModifiedImages},
    {"UndoBufferInFile", &TDocImagesSettings::UndoBufferInFile},
    {"MemoryUsageLimit", &TDocImagesSettings::MemoryUsageLimit},
    {"ScannerName", &TDocImagesSettings::ScannerName},
    {"ShowBeforeEachScan", &TDocImagesSettings::ShowBeforeEachScan},
    {"UseScannerInterface", &TDocImagesSettings::UseScannerInterface},
    {"ExportAsMultipageImage", TBoolAsNumber<TDocImagesSettings>{&TDocImagesSettings::ExportAsMultipageImage}},
    {"ExportImageFormat", &TDocImagesSettings::ExportImageFormat},
    {"ExportJPEGQuality", &TDocImagesSettings::ExportJPEGQuality},
    {"ExportJPEGProgressive", &TDocImagesSettings::ExportJPEGProgressive},
    {"ExportTIFFCompression", &TDocImagesSettings::ExportTIFFCompression},
};

// The names on the left are the ones in the store and need not match the member, as with
// EncodeCommand. Changing one would leave values already saved under the old name unread.
const TStoredField<TExtCodecParamsData> kExtCoderFields[] = {
    {"EncodeCommand", &TExtCodecParamsData::EncodeEditCommand},
    {"DecodeCommand", &TExtCodecParamsData::DecodeViewCommand},
    {"FileExtension", &TExtCodecParamsData::Extension},
    {"JPEGQuality", &TExtCodecParamsData::JPEGQuality},
    {"JPEGProgressive", &TExtCodecParamsData::JPEGProgressive},
    {"OriginalImageFormat", &TExtCodecParamsData::OriginalImageFormat},
    {"TIFFCompression", &TExtCodecParamsData::TIFFCompression},
    {"WorkPath", &TExtCodecParamsData::WorkFolder},
};

const TStoredField<TDocImagesSettings> kThresholdFields[] = {
    {"BlackPointThreshold", &TDocImagesSettings::BlackPointThreshold},
    {"WhitePointThreshold", &TDocImagesSettings::WhitePointThreshold},
    {"SkewMaxDeviationAngle", &TDocImagesSettings::SkewMaxDeviationAngle},
};

}

// The default is the current screen's own value, so it can differ from one machine to the next,
// unlike the other defaults.
TDocImagesSettings::TDocImagesSettings() : ScreenResolution(screenResolution()) {}

// Everything is read into a fresh record that replaces this one at the end. The scanner list is
// therefore replaced and not added to, and a member that is not stored, such as ExportPdfParams,
// returns to its default.
void TDocImagesSettings::Load(TBaseRegistryController* store)
{
    if (!store)
        return;
    TDocImagesSettings t;
    const TDocImagesSettings d;
    ReadStoredFields(*store, t, d, kImagesFields);
    // There is no scanner's own interface to show: a value left by an older settings file would
    // skip the scan parameters asked before each scan.
    t.UseScannerInterface = false;

    // Remembered because the way back from the subkey is to open this path again.
    const QString path = store->GetCurrentPath();
    if (store->OpenKey(kExtCoder, false)) {
        ReadStoredFields(*store, t.ExtCoder, TExtCodecParamsData(), kExtCoderFields);
        store->CloseKey();
        store->OpenKey(path, true);
    }
    ReadStoredFields(*store, t, d, kThresholdFields);

    if (store->KeyExists(kScannerSettings)) {
        const QString p = store->GetCurrentPath();
        if (store->OpenKey(kScannerSettings, false)) {
            const QString s = store->GetCurrentPath();
            QStringList names;
            store->GetKeyNames(names);
            for (const QString& name : names) {
                // Names are opened relative to the list's key, so that key is opened again after
                // each record. A record that cannot be opened is skipped and the others are still
                // read.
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
    WriteStoredFields(*store, *this, d, kImagesFields);

    const QString path = store->GetCurrentPath();
    if (store->OpenKey(kExtCoder, true)) {
        WriteStoredFields(*store, ExtCoder, d.ExtCoder, kExtCoderFields);
        store->CloseKey();
        store->OpenKey(path, true);
    }
    WriteStoredFields(*store, *this, d, kThresholdFields);

    if (!ScannerSettings.empty()) {
        const QString p = store->GetCurrentPath();
        if (store->OpenKey(kScannerSettings, true)) {
            const QString s = store->GetCurrentPath();
            for (const TScannerSettings& scanner : ScannerSettings) {
                // The key is named by ScannerKeyName and not by the raw scanner name, so Load
                // takes the record's contents from LoadFromStore and uses the key name only for
                // opening.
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

// The comparison is exact, case included. An unknown name adds nothing to the list; the cleared
// record joins it only when it is passed to SetScannerSettings.
TScannerSettings TDocImagesSettings::GetScannerSettings(const QString& name) const
{
    for (const TScannerSettings& scanner : ScannerSettings)
        if (scanner.ScannerName == name)
            return scanner;
    TScannerSettings cleared;
    cleared.ScannerName = name;
    return cleared;
}

// A new record is appended as it stands, and later lookups go by its own ScannerName, so that has
// to equal name. A record obtained from GetScannerSettings under the same name meets this.
void TDocImagesSettings::SetScannerSettings(const QString& name, const TScannerSettings& settings)
{
    for (TScannerSettings& scanner : ScannerSettings)
        if (scanner.ScannerName == name) {
            scanner.Assign(settings);
            return;
        }
    ScannerSettings.push_back(settings);
}
